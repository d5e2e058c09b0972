/*
 * Defines the saved values of the radical division topic, with their bounds and presets, and
 * builds the dialog that edits most of them. The constructor creates the controls, exchangeData
 * pairs them with the members, and updateDependentControls shows the number behind the slider
 * position. That number comes from the generator's own sizeForPosition, so the label and the drawn
 * numbers agree.
 */
#include "MDivideRadicalsOptions.h"

#include "MDataExchange.h"
#include "MDivideRadicalsGenerator.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

const TopicOptionTable<MDivideRadicalsValues>& MDivideRadicalsValues::optionTable()
{
    using V = MDivideRadicalsValues;
    // A size position outside the slider gives 13; a complexity outside 0..3 would select no
    // builder. Quotients over a binomial (2, 3) and letters or absolute values have no control.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 10, {2, 4, 2}, TopicOutOfRange::Keep},
        {&V::withVariables, 0, 1, {0, 0, 0}},
        {&V::absoluteValues, 0, 1, {0, 0, 0}},
        {&V::complexity, 0, 3, {0, 0, 1}},
        {&V::coefficientMode, 0, 2, {1, 1, 1}},
        {&V::mustMultiply, 0, 1, {0, 1, 1}},
    };
    // Version 1 has no seventh value: rationalizing then never requires multiplying.
    static constexpr TopicOlderVersion older[] = {{1, 6, {0}}};
    // The older entry counts the first six rows, so mustMultiply has to stay seventh. A row put
    // before it would shift what a version 1 set is read into.
    static constexpr TopicOptionTable<V> table{2, rows, older};
    return table;
}

MDivideRadicalsOptions::MDivideRadicalsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MDivideRadicalsOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->addSizeOfNumbersRow(10, tr("Size of numbers:"), "label_5");
    m_form->optionsGroup->setTitle(tr("Options"));
    auto* row = new QHBoxLayout;
    auto* coefficientsGroup = new QGroupBox(tr("Radicals have coefficients"));
    coefficientsGroup->setObjectName(QStringLiteral("groupBox_Radicals_have_coefficients"));
    // The layout installs itself on the group box, which then owns it, so no pointer is kept.
    new QVBoxLayout(coefficientsGroup);
    row->addWidget(coefficientsGroup);
    // The button order gives the codes 0, 1 and 2 that coefficientSwitch reads as never, half the
    // time and always.
    m_coefficients = m_form->addRadioGroup(coefficientsGroup, "buttonGroup10",
                                           {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS"},
                                           {tr("Never"), tr("Sometimes"), tr("Always")});
    m_mustMultiply = new QCheckBox(tr("Rationalizing requires multiplying"));
    m_mustMultiply->setObjectName(QStringLiteral("IDC_MUSTMULT"));
    row->addWidget(m_mustMultiply, 0, Qt::AlignTop);
    // The group box and the check box were created without a parent; adding their row to this
    // installed layout gives them one.
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(row);
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The two buttons stand for complexity 0 and 1, in that order.
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup11", {"IDC_MONOMIALMONOMIAL", "IDC_BINOMIALMONOMIAL"},
        {tr("Monomial over monomial"), tr("Binomial over monomial")});
    setWindowTitle(tr("Dividing Radical Expressions"));
    setupCommonControls();
}

void MDivideRadicalsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeRadioIndex(dx, m_coefficients, coefficientMode);
    exchangeCheckBox(dx, m_mustMultiply, mustMultiply);
}

void MDivideRadicalsOptions::updateDependentControls()
{
    // Position 0 shows 3 and position 10 shows 100, so the user sees the largest number and not
    // the slider position.
    showNumberSize(MDivideRadicalsGenerator::sizeForPosition(numberSize));
}
