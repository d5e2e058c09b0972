/*
 * Holds the difficulty defaults and the angle-bisector preset of the proportional-parts topic, and
 * builds the dialog that edits its options. exchangeData ties each option to its control, and
 * updateDependentControls refreshes the displayed largest number and the diagram selection. The
 * diagram flags are separate check boxes, so several types can be on at once, and the generator
 * picks one of them for each question.
 */
#include "MProportionalPartsOptions.h"

#include "LargestNumberForSize.h"
#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

// Easy draws only angle bisectors with numeric answers, Hard only the two parallel figures with x.
// The slider defaults 1, 2 and 4 stand for largest numbers 8, 10 and 14.
const TopicOptionTable<MProportionalPartsValues>& MProportionalPartsValues::optionTable()
{
    using V = MProportionalPartsValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {1, 2, 4}, TopicOutOfRange::Keep},
        {&V::useParallelSegment, 0, 1, {0, 1, 1}},
        {&V::useParallelLines, 0, 1, {0, 1, 1}},
        {&V::useAngleBisector, 0, 1, {1, 1, 0}},
        {&V::complexity, 0, 1, {0, 0, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MProportionalPartsValues>& MProportionalPartsOptions::presetClasses()
{
    using V = MProportionalPartsValues;
    // The preset fixes just the three diagram flags; number size and complexity are not in its
    // list.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MTriangleAngleBisectorTheoremGenerator",
         {{&V::useParallelSegment, 0}, {&V::useParallelLines, 0}, {&V::useAngleBisector, 1}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

MProportionalPartsOptions::MProportionalPartsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MProportionalPartsOptions"));
    // Returning here skips the creation of the controls, which is why updateDependentControls
    // tests m_parallelSegment before using it.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_5");
    auto* diagrams = new QGroupBox(tr("Diagram Type"), m_form->optionsGroup);
    diagrams->setObjectName(QStringLiteral("groupBox_Diagram_Type"));
    diagrams->setLayout(new QVBoxLayout);
    m_form->optionsGroup->layout()->addWidget(diagrams);
    m_parallelSegment = m_form->addCheckBox(
        diagrams, "IDC_CHECK1", tr("Triangle with an extra segment parallel to a side"));
    m_parallelLines = m_form->addCheckBox(diagrams, "IDC_CHECK2",
                                          tr("Three parallel lines and two transversals"));
    m_angleBisector =
        m_form->addCheckBox(diagrams, "IDC_CHECK3", tr("Triangle with an angle bisector"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // Button order gives the stored value: 0 for Numeric, 1 for Solve for x.
    m_complexity =
        m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup7", {"IDC_RADIO1", "IDC_RADIO2"},
                              {tr("Numeric"), tr("Solve for x")});
    setWindowTitle(tr("Proportional Parts"));
    setupCommonControls();
}

void MProportionalPartsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeCheckBox(dx, m_parallelSegment, useParallelSegment);
    exchangeCheckBox(dx, m_parallelLines, useParallelLines);
    exchangeCheckBox(dx, m_angleBisector, useAngleBisector);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

void MProportionalPartsOptions::updateDependentControls()
{
    showNumberSize(largestNumberForSize(numberSize), false);
    keepConsistent();
    // Runs after keepConsistent, so that a parallel segment switched on there also shows as
    // checked. The box is never cleared here.
    if (m_parallelSegment && useParallelSegment)
        m_parallelSegment->setChecked(true);
}
