/*
 * Describes the options of the radical products in one table of ranges and presets and builds the
 * dialog that edits them. The constructor creates the controls, exchangeData ties them to the
 * stored values, and updateDependentControls turns the slider position into the number shown to
 * the user. exchangeData does not touch an option that has no control, so such a value changes
 * only through presets or saved data.
 */
#include "MMultiplyRadicalsOptions.h"

#include "MDataExchange.h"
#include "MMultiplyRadicalsGenerator.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

const TopicOptionTable<MMultiplyRadicalsValues>& MMultiplyRadicalsValues::optionTable()
{
    using V = MMultiplyRadicalsValues;
    // A size position outside the slider gives 13; a complexity outside 0..2 would select no
    // builder. Products of two binomials (2) and letters or absolute values have no control.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 10, {2, 2, 4}, TopicOutOfRange::Keep},
        {&V::coefficientMode, 0, 2, {0, 1, 2}},
        {&V::withVariables, 0, 1, {0, 0, 0}},
        {&V::absoluteValues, 0, 1, {0, 0, 0}},
        {&V::complexity, 0, 2, {0, 1, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MMultiplyRadicalsOptions::MMultiplyRadicalsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MMultiplyRadicalsOptions"));
    // Without a form the object is only a holder of option values: no control is created and both
    // radio group pointers stay null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->addSizeOfNumbersRow(10, tr("Size of numbers:"), "label_4");
    m_form->optionsGroup->setTitle(tr("Options"));
    auto* coefficientsGroup = new QGroupBox(tr("Radicals have coefficients"));
    coefficientsGroup->setObjectName(QStringLiteral("groupBox_Radicals_have_coefficients"));
    new QVBoxLayout(coefficientsGroup);
    m_form->optionsGroup->layout()->addWidget(coefficientsGroup);
    m_coefficients = m_form->addRadioGroup(coefficientsGroup, "buttonGroup8",
                                           {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS"},
                                           {tr("Never"), tr("Sometimes"), tr("Always")});
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The position of a button is the stored number, Monomial x Monomial 0 and Monomial x Binomial
    // 1, so reordering the buttons would change the meaning of saved options.
    m_complexity =
        m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup9", {"IDC_MONMON", "IDC_MONBI"},
                              {tr("Monomial x Monomial"), tr("Monomial x Binomial")});
    setWindowTitle(tr("Multiplying Radical Expressions"));
    setupCommonControls();
}

void MMultiplyRadicalsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_coefficients, coefficientMode);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

// Shows the largest number that can be drawn, taken from the generator's own function so that
// dialog and questions agree, rather than the bare slider position.
void MMultiplyRadicalsOptions::updateDependentControls()
{
    showNumberSize(MMultiplyRadicalsGenerator::sizeForPosition(numberSize));
}
