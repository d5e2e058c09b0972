/*
 * Holds the ranges and level presets of the multi-step Pythagorean options, turns a slider
 * position into a largest number, and builds the dialog that edits the values. The constructor
 * creates the controls, exchangeData ties them to the option members, and updateDependentControls
 * shows the number behind the current slider position.
 */
#include "MMultistepPythagoreanOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "TopicQuestions.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

// The level presets 2, 4 and 6 for the size give the largest numbers 10, 14 and 20. Complexity may
// be 3, any kind, but no level selects it.
const TopicOptionTable<MMultistepPythagoreanValues>& MMultistepPythagoreanValues::optionTable()
{
    using V = MMultistepPythagoreanValues;
    // A size position outside the slider keeps its meaning: the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::complexity, 0, 3, {TwoSteps, TwoStepsHarder, ThreeSteps}},
        {&V::numberSize, 0, 9, {2, 4, 6}, TopicOutOfRange::Keep},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

int multistepPythagoreanLargestNumber(int numberSize)
{
    // Position 1 gives 9, not 10: the two smallest sizes differ by one.
    return sizeOfNumbers(numberSize, {8, 9, 10, 12, 14, 16, 20, 50, 100, 200});
}

MMultistepPythagoreanOptions::MMultistepPythagoreanOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MMultistepPythagoreanOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_7");
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The captions must stay in the order of the Complexity enum, because exchangeData exchanges
    // the index of the button as the value itself.
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup11",
        {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3", "IDC_RADIO4"},
        {tr("Two steps"), tr("Two steps, harder"), tr("Three steps"), tr("Any of the above")});
    setWindowTitle(tr("Multi-step Pythagorean Theorem Problems"));
    setupCommonControls();
}

void MMultistepPythagoreanOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeSlider(dx, m_form->numRange, numberSize);
}

void MMultistepPythagoreanOptions::updateDependentControls()
{
    showNumberSize(multistepPythagoreanLargestNumber(numberSize), false);
}
