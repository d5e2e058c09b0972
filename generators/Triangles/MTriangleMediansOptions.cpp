/*
 * Holds the limits and difficulty presets of the four options and builds the dialog page that
 * edits them. The constructor adds the topic's rows and radio groups to a shared form,
 * exchangeData passes values between those controls and the option fields, and
 * updateDependentControls shows the length that the slider position stands for.
 */
#include "MTriangleMediansOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"
#include "MTriangleMediansGenerator.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

const TopicOptionTable<MTriangleMediansValues>& MTriangleMediansValues::optionTable()
{
    using V = MTriangleMediansValues;
    // A size position outside the slider gives the largest length 13; a kind or complexity no
    // builder knows is clamped.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {1, 3, 6}, TopicOutOfRange::Keep},
        {&V::findLength, 0, 2, {0, 2, 2}},
        {&V::complexity, 0, 2, {0, 1, 2}},
    };
    // Static storage keeps the rows and the table alive, so the reference handed out stays valid.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MTriangleMediansOptions::MTriangleMediansOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MTriangleMediansOptions"));
    // Without a form the object still carries its option values, and both radio group pointers
    // stay null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_7");
    m_form->optionsGroup->setTitle(tr("Options"));
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // Button order carries meaning: the index of the chosen button is the stored findLength, 0
    // side, 1 median, 2 either.
    m_findLength = m_form->addRadioGroup(
        complexity, "buttonGroup42", {"IDC_SIDE", "IDC_MEDIAN", "IDC_ANY"},
        {tr("Find the length of a side, or part of"), tr("Find the length of a median, or part of"),
         tr("Any of the above")});
    auto* line = new QFrame(complexity);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The cast is unchecked, so the group must keep a box layout. Adding the line before the next
    // radio group puts it between the two.
    static_cast<QBoxLayout*>(complexity->layout())->addWidget(line);
    m_complexity = m_form->addRadioGroup(complexity, "buttonGroup43",
                                         {"IDC_NUMERIC", "IDC_ALGEBRAIC", "IDC_TWOSTEP"},
                                         {tr("Completely numeric"), tr("Solve for x"),
                                          tr("Find measurement by first solving for x")});
    setWindowTitle(tr("Medians of a Triangle"));
    setupCommonControls();
}

void MTriangleMediansOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_findLength, findLength);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

void MTriangleMediansOptions::updateDependentControls()
{
    // The length comes from the generator's table, so there is no second copy here to keep in
    // step.
    showNumberSize(MTriangleMediansGenerator::largestNumberFor(numberSize), false);
}
