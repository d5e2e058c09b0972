/*
 * Holds the limits, difficulty presets and dialog of the Pythagorean theorem options. The
 * constructor builds the controls, exchangeData links them to the option values, and
 * updateDependentControls shows the largest number that the slider position stands for. The
 * generator reads the same values and the same size function. Radio buttons are exchanged by
 * index, so their order on the form has to match the enums.
 */
#include "MPythagoreanTheoremOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "TopicQuestions.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

// Through pythagoreanLargestNumber the size positions 2, 4 and 8 mean numbers up to 12, 16 and
// 100. Easy is thus an integer find-side figure without units, and Hard a classification of
// radical lengths given as text.
const TopicOptionTable<MPythagoreanTheoremValues>& MPythagoreanTheoremValues::optionTable()
{
    using V = MPythagoreanTheoremValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {2, 4, 8}, TopicOutOfRange::Keep},
        {&V::numberFormat, 0, 2, {Integers, Radicals, Radicals}},
        {&V::givenForm, 0, 1, {Diagram, Diagram, Text}},
        {&V::useUnits, 0, 1, {0, 1, 1}},
        {&V::complexity, 0, 2, {FindSide, FindSide, Classify}},
    };
    // Static storage keeps the returned reference valid after the call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MPythagoreanTheoremValues>& MPythagoreanTheoremOptions::presetClasses()
{
    using V = MPythagoreanTheoremValues;
    // Each class differs from the plain topic in one preset value: complexity 1 is IsRight and 2
    // is Classify. Saved files refer to these names, so renaming an entry would cut them off from
    // it.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MPythagoreanTheoremConverseExtension", {{&V::complexity, 1}}},
        {"MPythagoreanTheoremCategorizeExtension", {{&V::complexity, 2}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

int pythagoreanLargestNumber(int numberSize)
{
    // Ten entries for the slider positions 0 to 9: position 4 gives 16 and position 7 jumps to 50.
    return sizeOfNumbers(numberSize, {8, 10, 12, 14, 16, 18, 20, 50, 100, 200});
}

MPythagoreanTheoremOptions::MPythagoreanTheoremOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MPythagoreanTheoremOptions"));
    // Without a form no controls are made and the control pointers stay null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    // The 9 is the slider's last position and must agree with the numberSize row in optionTable
    // and with the ten sizes above.
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_6");
    auto* row = new QHBoxLayout;
    auto* formatGroup = new QGroupBox(tr("Number Format"));
    formatGroup->setObjectName(QStringLiteral("groupBox_Number_Format"));
    // A layout constructed with a widget installs itself on that widget, which then owns it.
    new QVBoxLayout(formatGroup);
    row->addWidget(formatGroup);
    // The button order Integers, Decimals, Radicals gives the indices 0, 1, 2 of NumberFormat.
    m_numberFormat = m_form->addRadioGroup(formatGroup, "buttonGroup8",
                                           {"IDC_INTEGERS", "IDC_DECIMALS", "IDC_RADICALS"},
                                           {tr("Integers"), tr("Decimals"), tr("Radicals")});
    auto* givenGroup = new QGroupBox(tr("Given"));
    givenGroup->setObjectName(QStringLiteral("groupBox_Given"));
    new QVBoxLayout(givenGroup);
    row->addWidget(givenGroup);
    m_given = m_form->addRadioGroup(givenGroup, "buttonGroup9", {"IDC_DIAGRAM", "IDC_TEXT"},
                                    {tr("Diagram"), tr("Text")});
    // addLayout exists on QBoxLayout but not on QLayout, hence the cast; it needs the options
    // group to have a box layout. The row gets its parent here, and its group boxes with it.
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(row);
    m_units = m_form->addCheckBox(m_form->optionsGroup, "IDC_UNITS", tr("Use units"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // Same order as Complexity: FindSide, IsRight, Classify.
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup10", {"IDC_SIDE", "IDC_STATE", "IDC_TYPE"},
        {tr("Find a missing side"), tr("State if lengths form a right triangle"),
         tr("State if lengths for an acute, obtuse, or right triangle")});
    setWindowTitle(tr("The Pythagorean Theorem and its Converse"));
    setupCommonControls();
}

// Pairs each control with its option field; the radio groups store the index of the chosen button.
void MPythagoreanTheoremOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_numberFormat, numberFormat);
    exchangeRadioIndex(dx, m_given, givenForm);
    exchangeCheckBox(dx, m_units, useUnits);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

void MPythagoreanTheoremOptions::updateDependentControls()
{
    // Uses the generator's own size function, so the number shown is the one questions are drawn
    // with.
    showNumberSize(pythagoreanLargestNumber(numberSize), false);
}
