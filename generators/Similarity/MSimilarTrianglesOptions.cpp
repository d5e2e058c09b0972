/*
 * Builds the dialog that edits the similar-triangles options and tabulates the range and
 * difficulty presets of those options. The constructor creates the controls, exchangeData pairs
 * each option with its control, and updateDependentControls enables controls from the stored
 * values. The three must stay in step: the slider's top position and the radio button ids have to
 * match the ranges in the table.
 */
#include "MSimilarTrianglesOptions.h"

#include "LargestNumberForSize.h"
#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSlider>

const TopicOptionTable<MSimilarTrianglesValues>& MSimilarTrianglesValues::optionTable()
{
    using V = MSimilarTrianglesValues;
    // A size position outside the slider gives the largest number 13.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {2, 4, 8}, TopicOutOfRange::Keep},
        {&V::allowOverlap, 0, 1, {0, 1, 1}},
        {&V::questionKind, 0, 2, {0, 1, 2}},
        {&V::stateReason, 0, 1, {0, 1, 0}},
        {&V::completeStatement, 0, 1, {0, 1, 0}},
        {&V::unknownInTwoPlaces, 0, 1, {0, 1, 1}},
    };
    // Rows and table are static, so the returned reference stays valid after the call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MSimilarTrianglesOptions::MSimilarTrianglesOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MSimilarTrianglesOptions"));
    // When no form is wanted, the control pointers keep their null defaults, which is why
    // updateDependentControls tests them before use.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    // The 9 matches the upper end of the numberSize row in the option table.
    m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_3");
    m_allowOverlap = m_form->addCheckBox(m_form->optionsGroup, "IDC_ALLOWOVERLAP",
                                         tr("Allow sides of triangles to overlap"));
    m_harder = m_form->addCheckBox(m_form->optionsGroup, "IDC_HARDER",
                                   tr("Resulting proportion can have unknown in two places"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The two boxes of the similarity test stand indented under its button.
    m_kind = m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup5", {"IDC_SIMILAR"},
                                   {tr("Determine if two triangles are similar")});
    m_reason =
        m_form->addCheckBox(m_form->complexityGroup, "IDC_REASON", tr("And state the reason"));
    m_statement = m_form->addCheckBox(m_form->complexityGroup, "IDC_STATEMENT",
                                      tr("And complete the similarity statement"));
    for (QCheckBox* box : {m_reason, m_statement})
        box->setContentsMargins(20, 0, 0, 0);
    // These two buttons are made by hand, after the check boxes, so that the boxes come between
    // the first button and these two in the layout.
    auto* value = new QRadioButton(tr("Find the missing segment length"), m_form->complexityGroup);
    value->setObjectName(QStringLiteral("IDC_VALUE"));
    auto* solve = new QRadioButton(tr("Solve for x"), m_form->complexityGroup);
    solve->setObjectName(QStringLiteral("IDC_SOLVE"));
    if (QButtonGroup* group = m_kind->group()) {
        // The ids are the questionKind values: 1 for the missing length, 2 for solving for x.
        group->addButton(value, 1);
        group->addButton(solve, 2);
    }
    m_form->complexityGroup->layout()->addWidget(value);
    m_form->complexityGroup->layout()->addWidget(solve);
    setWindowTitle(tr("Similar Triangles"));
    setupCommonControls();
}

// A new option needs a line here as well as a row in the option table.
void MSimilarTrianglesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeCheckBox(dx, m_allowOverlap, allowOverlap);
    exchangeRadioIndex(dx, m_kind, questionKind);
    exchangeCheckBox(dx, m_reason, stateReason);
    exchangeCheckBox(dx, m_statement, completeStatement);
    exchangeCheckBox(dx, m_harder, unknownInTwoPlaces);
}

// Works from the stored values, not from the widgets, so they must be current when it runs. With
// questionKind 1 and allowOverlap 1, the harder box is enabled and the reason and statement boxes
// are disabled. Disabling a box leaves its check mark, and so its option, unchanged.
void MSimilarTrianglesOptions::updateDependentControls()
{
    showNumberSize(largestNumberForSize(numberSize), false);
    if (m_reason)
        m_reason->setEnabled(questionKind == 0);
    if (m_statement)
        m_statement->setEnabled(questionKind == 0);
    if (m_harder)
        m_harder->setEnabled(questionKind > 0 && allowOverlap != 0);
}
