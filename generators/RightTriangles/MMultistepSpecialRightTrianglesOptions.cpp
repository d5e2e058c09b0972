/*
 * Holds the ranges and level presets of the special right triangle options, the rule that keeps
 * one pair of triangles enabled, and the dialog that edits them. Both the dialog and the generator
 * call that rule, so neither is left with nothing to draw. The slider position is stored as it is
 * and becomes a largest number only through largestNumberFor.
 */
#include "MMultistepSpecialRightTrianglesOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "TopicQuestions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSlider>

// Each level leaves at least one pair on: Easy two 45-45-90 triangles, Medium one of each, Hard
// both other choices. Their size positions 1, 3 and 5 give the largest numbers 5, 10 and 14, and
// Easy has no radicals in the given length.
const TopicOptionTable<MMultistepSpecialRightTrianglesValues>&
MMultistepSpecialRightTrianglesValues::optionTable()
{
    using V = MMultistepSpecialRightTrianglesValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {1, 3, 5}, TopicOutOfRange::Keep},
        {&V::useTwo45, 0, 1, {1, 0, 0}},
        {&V::useTwo30, 0, 1, {0, 0, 1}},
        {&V::useOneOfEach, 0, 1, {0, 1, 1}},
        {&V::radicalsInGiven, 0, 1, {0, 1, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

void keepOnePairOfTriangles(MMultistepSpecialRightTrianglesValues& values)
{
    if (!values.useTwo45 && !values.useTwo30 && !values.useOneOfEach)
        values.useTwo45 = 1;
}

int MMultistepSpecialRightTrianglesOptions::largestNumberFor(int position)
{
    return sizeOfNumbers(position, {3, 5, 8, 10, 12, 14, 20, 50, 100, 200});
}

MMultistepSpecialRightTrianglesOptions::MMultistepSpecialRightTrianglesOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MMultistepSpecialRightTrianglesOptions"));
    // Without a form the check box pointers stay null, which is why updateDependentControls tests
    // one before using it.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    // The last position, 9, must agree with the range in optionTable and with the ten sizes in
    // largestNumberFor.
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_9");
    m_radicals = m_form->addCheckBox(m_form->optionsGroup, "IDC_RADICALSINGIVEN",
                                     tr("Can include radicals in given value"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_two45 =
        m_form->addCheckBox(m_form->complexityGroup, "IDC_CHECK1", tr("Two 45-45-90 triangles"));
    m_two30 =
        m_form->addCheckBox(m_form->complexityGroup, "IDC_CHECK2", tr("Two 30-60-90 triangles"));
    m_oneOfEach =
        m_form->addCheckBox(m_form->complexityGroup, "IDC_CHECK3", tr("One of each kind"));
    setWindowTitle(tr("Multi-step Special Right Triangles Problems"));
    setupCommonControls();
}

void MMultistepSpecialRightTrianglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeCheckBox(dx, m_two45, useTwo45);
    exchangeCheckBox(dx, m_two30, useTwo30);
    exchangeCheckBox(dx, m_oneOfEach, useOneOfEach);
    exchangeCheckBox(dx, m_radicals, radicalsInGiven);
}

void MMultistepSpecialRightTrianglesOptions::updateDependentControls()
{
    showNumberSize(largestNumberFor(numberSize), false);
    // The box changes on the widget; the exchange that follows carries it to the member.
    keepOnePairOfTriangles(*this);
    // Only this box needs setting, since the rule changes no other value.
    if (m_two45)
        m_two45->setChecked(useTwo45 != 0);
}
