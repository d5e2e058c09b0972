/*
 * Gives the ranges and level defaults of the midsegment options, and builds the dialog that edits
 * them. The constructor makes the controls, exchangeData pairs each one with its value, and
 * updateDependentControls brings values and controls back into agreement with the chosen
 * complexity.
 */
#include "MMidsegmentTriangleOptions.h"

#include "MDataExchange.h"
#include "MMidsegmentTriangleGenerator.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

const TopicOptionTable<MMidsegmentTriangleValues>& MMidsegmentTriangleValues::optionTable()
{
    using V = MMidsegmentTriangleValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {0, 3, 9}, TopicOutOfRange::Keep},
        {&V::complexity, 0, 3, {0, 2, 3}},
        {&V::extraInfo, 0, 1, {0, 0, 1}},
    };
    // Static like the rows, so the reference returned stays valid after the call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MMidsegmentTriangleOptions::MMidsegmentTriangleOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MMidsegmentTriangleOptions"));
    // Without a form m_extra and m_complexity stay null, which is why m_extra is tested before use
    // further down.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_5");
    m_extra = m_form->addCheckBox(m_form->optionsGroup, "IDC_EXTRA", tr("Provide extra information"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The button order is the meaning of complexity: the first button stands for 0, the last for
    // 3. Reordering them would change what saved values select.
    m_complexity = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup38",
        {"IDC_PARALLEL", "IDC_NUMERIC", "IDC_SOLVE", "IDC_TWO_STEP"},
        {tr("Name a parallel segment"), tr("Find a segment length, completely numeric"),
         tr("Solve for x"), tr("Find a segment length by solving for x")});
    setWindowTitle(tr("Midsegment of a Triangle"));
    setupCommonControls();
}

void MMidsegmentTriangleOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeCheckBox(dx, m_extra, extraInfo);
}

void MMidsegmentTriangleOptions::updateDependentControls()
{
    showNumberSize(MMidsegmentTriangleGenerator::largestNumber(numberSize), false);
    keepConsistent();
    const bool lengths = complexity != 0;
    if (m_extra) {
        // Disabling alone would leave the tick showing while keepConsistent has already set
        // extraInfo to 0. The tick does not come back when a length problem is chosen again.
        if (!lengths)
            m_extra->setChecked(false);
        m_extra->setEnabled(lengths);
    }
    if (m_form->rangeLabel)
        m_form->rangeLabel->setEnabled(lengths);
    if (m_form->numRange)
        m_form->numRange->setEnabled(lengths);
}
