/*
 * Sets the limits and level presets of the topic's three options and builds the dialog with its
 * two radio groups. exchangeData ties each group to its option by button position, so the buttons
 * must follow the order of the Kind and Complexity enums.
 */
#include "MCombinatoricsWordProblemsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

// Medium asks for the count alone and Hard for kind and count, so the levels do not follow the
// numeric order of Complexity. All three levels set questionKind to Both.
const TopicOptionTable<MCombinatoricsWordProblemsValues>&
MCombinatoricsWordProblemsValues::optionTable()
{
    using V = MCombinatoricsWordProblemsValues;
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::complexity, 0, 2, {StateKind, CountOnly, StateKindAndCount}},
        {&V::questionKind, 0, 2, {Both, Both, Both}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MCombinatoricsWordProblemsOptions::MCombinatoricsWordProblemsOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MCombinatoricsWordProblemsOptions"));
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    auto* type = new QGroupBox(tr("Type"));
    type->setObjectName(QStringLiteral("groupBox_Type"));
    // A new group box has no layout; constructing one with the box as parent installs it there.
    new QVBoxLayout(type);
    m_kind = m_form->addRadioGroup(type, "buttonGroup_Type",
                                   {"IDC_PERMUTATIONS", "IDC_COMBINATIONS", "IDC_BOTH"},
                                   {tr("Permutations"), tr("Combinations"), tr("Both")});
    // The cast is unchecked and relies on the form giving optionsGroup a box layout. Adding the
    // box also gives it a parent, which then owns it.
    static_cast<QBoxLayout*>(options->layout())->addWidget(type);
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    // State-and-solve sits in the middle because StateKindAndCount is 1 and CountOnly is 2.
    m_complexity = m_form->addRadioGroup(
        complexity, "buttonGroup_Complexity", {"IDC_STATE", "IDC_STATESOLVE", "IDC_SOLVE"},
        {tr("State if combination or permutation"),
         tr("State if combination or permutation and solve the problem"),
         tr("Just solve the problem")});
    setWindowTitle(tr("Combinations vs Permutations"));
    setupCommonControls();
}

void MCombinatoricsWordProblemsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeRadioIndex(dx, m_kind, questionKind);
}
