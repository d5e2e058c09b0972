/*
 * Supplies the limits and difficulty presets of the five segment options, and the dialog that
 * edits them. The constructor builds the controls, exchangeData ties each control to its value,
 * and updateDependentControls turns the slider position into the length on display. The values
 * belong to the options object itself, which the generator reads when it makes a question.
 */
#include "MSegmentAdditionOptions.h"

#include "MDataExchange.h"
#include "MSegmentAdditionGenerator.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

// By the triples, Medium means size position 3, diagram, more than three points and completely
// numeric; Hard means position 9, description, and a measurement found by first solving for x.
const TopicOptionTable<MSegmentAdditionValues>& MSegmentAdditionValues::optionTable()
{
    using V = MSegmentAdditionValues;
    // A size position outside the slider gives the largest length 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {1, 3, 9}, TopicOutOfRange::Keep},
        {&V::givenMode, 0, 1, {0, 0, 1}},
        {&V::complexity, 0, 1, {0, 1, 1}},
        {&V::questionKind, 0, 2, {0, 0, 2}},
    };
    // Static storage keeps both the rows and the table alive after the return, since callers
    // receive a reference.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MSegmentAdditionOptions::MSegmentAdditionOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MSegmentAdditionOptions"));
    // Without a form the object still carries its option values, but the three button pointers
    // stay null.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    // The 9 matches the upper limit of numberSize in optionTable; change them together.
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_7");
    m_form->optionsGroup->setTitle(tr("Options"));
    auto* givenRow = new QHBoxLayout;
    auto* givenGroup = new QGroupBox(tr("Given"));
    givenGroup->setObjectName(QStringLiteral("groupBox_Given"));
    // Constructing the layout with the group as its parent installs it, so the group already has
    // one when addRadioGroup receives it.
    new QVBoxLayout(givenGroup);
    givenRow->addWidget(givenGroup);
    givenRow->addStretch();
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(givenRow);
    m_given = m_form->addRadioGroup(givenGroup, "buttonGroup16", {"IDC_DIAGRAM", "IDC_DESCRIPTION"},
                                    {tr("Diagram"), tr("Description")});
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_points = m_form->addRadioGroup(complexity, "buttonGroup17", {"IDC_THREE", "IDC_MORE"},
                                     {tr("Three points"), tr("More than three points")});
    auto* line = new QFrame(complexity);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    static_cast<QBoxLayout*>(complexity->layout())->addWidget(line);
    m_kind = m_form->addRadioGroup(complexity, "buttonGroup18",
                                   {"IDC_NUMERIC", "IDC_SOLVE", "IDC_TWOSTEP"},
                                   {tr("Completely numeric"), tr("Solve for x"),
                                    tr("Find measurement by first solving for x")});
    setWindowTitle(tr("Segment Addition"));
    setupCommonControls();
}

// Radio values are indexes in the order the labels were given: questionKind 1 is "Solve for x".
// Reordering the buttons would change what saved sets mean.
void MSegmentAdditionOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_given, givenMode);
    exchangeRadioIndex(dx, m_points, complexity);
    exchangeRadioIndex(dx, m_kind, questionKind);
}

void MSegmentAdditionOptions::updateDependentControls()
{
    showNumberSize(MSegmentAdditionGenerator::sizeForPosition(numberSize), false);
}
