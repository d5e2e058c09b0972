/*
 * Builds the dialog for one topic and ties its controls to four option values. The table gives
 * each value its range and presets, the constructor creates the controls, exchangeData pairs them
 * with the values, and updateDependentControls shows the largest number for the current slider
 * position. exchangeData works through m_form, m_integers and m_steps, so it needs a form that the
 * constructor has built.
 */
#include "MRightTriangleSimilarityOptions.h"

#include "LargestNumberForSize.h"
#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

const TopicOptionTable<MRightTriangleSimilarityValues>&
MRightTriangleSimilarityValues::optionTable()
{
    using V = MRightTriangleSimilarityValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {1, 2, 7}, TopicOutOfRange::Keep},
        {&V::integersOnly, 0, 1, {1, 1, 0}},
        {&V::steps, 0, 2, {0, 1, 2}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MRightTriangleSimilarityOptions::MRightTriangleSimilarityOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MRightTriangleSimilarityOptions"));
    // Without a form the object still holds its option values, but m_integers and m_steps stay
    // null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_4");
    m_integers = m_form->addCheckBox(m_form->optionsGroup, "IDC_INTEGERS", tr("Integers only"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The order of the buttons is the order of the values: two-step is the second button and steps
    // = 1. A button put in the middle would change what saved values mean.
    m_steps = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup6", {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3"},
        {tr("Find missing length, one-step"), tr("Find missing length, two-step"),
         tr("Find missing length, three-step")});
    setWindowTitle(tr("Right Triangles and Similarity"));
    setupCommonControls();
}

void MRightTriangleSimilarityOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeCheckBox(dx, m_integers, integersOnly);
    exchangeRadioIndex(dx, m_steps, steps);
}

void MRightTriangleSimilarityOptions::updateDependentControls()
{
    showNumberSize(largestNumberForSize(numberSize), false);
}
