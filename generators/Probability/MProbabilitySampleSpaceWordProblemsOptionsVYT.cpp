/*
 * Sets the ranges and presets of the sample space options, builds the dialog and keeps its two
 * radio groups consistent. Many stages go only with finding the number of outcomes, so
 * updateDependentControls moves the complexity button and locks that group. Values pass between
 * controls and members by button index, which ties the button order to the enum values.
 */
#include "MProbabilitySampleSpaceWordProblemsOptionsVYT.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpacerItem>

const TopicOptionTable<MProbabilitySampleSpaceWordProblemsValues>&
MProbabilitySampleSpaceWordProblemsValues::optionTable()
{
    using V = MProbabilitySampleSpaceWordProblemsValues;
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::stages, 0, 2, {OneStage, TwoStages, ManyStages}},
        {&V::complexity, 0, 1, {RepresentSampleSpace, RepresentSampleSpace, FindNumberOfOutcomes}},
    };
    // The presets respect the same pairing: Hard is ManyStages with FindNumberOfOutcomes, while
    // Easy and Medium represent the sample space of one and two stages.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MProbabilitySampleSpaceWordProblemsOptionsVYT::MProbabilitySampleSpaceWordProblemsOptionsVYT(
    QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MProbabilitySampleSpaceWordProblemsOptionsVYT"));
    // With no form wanted, the control pointers stay null, which updateDependentControls checks
    // for.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    resize(862, 383);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    // The stages sit in a row of the options group with a spacer to their right.
    auto* stagesRow = new QHBoxLayout;
    auto* stages = new QGroupBox(tr("Number of Stages"));
    stages->setObjectName(QStringLiteral("groupBoxStages"));
    new QVBoxLayout(stages);
    m_stages =
        m_form->addRadioGroup(stages, "buttonGroup_Stages", {"oneStage", "twoStages", "manyStages"},
                              {tr("One"), tr("Two"), tr("Many")});
    stagesRow->addWidget(stages);
    stagesRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The row is built without a parent and gets its owner here. The cast is unchecked and needs
    // the options group to have a box layout.
    static_cast<QBoxLayout*>(options->layout())->addLayout(stagesRow);

    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setObjectName(QStringLiteral("groupBoxComplexity"));
    complexity->setTitle(tr("Complexity"));
    m_complexity = m_form->addRadioGroup(
        complexity, "buttonGroup_Complexity",
        {"complexityRepresentSampleSpace", "complexityFindNumberOfOutcomesInSampleSpace"},
        {tr("Represent the sample space"),
         tr("Find the number of possible outcomes in the sample space")});
    // The lookup must follow addRadioGroup, which creates the button, and must use the same object
    // name as in the list above; otherwise it finds null and the forced choice is skipped.
    m_findNumber =
        findChild<QRadioButton*>(QStringLiteral("complexityFindNumberOfOutcomesInSampleSpace"));
    setWindowTitle(tr("Sample Spaces and The Fundamental Counting Principle"));
    setupCommonControls();
}

void MProbabilitySampleSpaceWordProblemsOptionsVYT::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_stages, stages);
    exchangeRadioIndex(dx, m_complexity, complexity);
}

// Runs between reading the controls and reading them again, so a forced complexity reaches the
// members.
void MProbabilitySampleSpaceWordProblemsOptionsVYT::updateDependentControls()
{
    if (!m_complexity)
        return;
    const bool many = stages == ManyStages;
    // Only the button is changed, not the complexity member: with stages 2 and complexity 0, the
    // second button is checked and the next reading brings 1 into the member.
    if (many && complexity == RepresentSampleSpace && m_findNumber)
        m_findNumber->setChecked(true);
    // Going back to one or two stages unlocks the group but leaves the forced button checked, as
    // the earlier choice is not remembered.
    m_complexity->setEnabled(!many);
}
