/*
 * Sets the legal range and difficulty presets of the three options, builds the dialog's two radio
 * groups, and moves values between those controls and the members. The radio groups work by index,
 * so the order of the buttons, the enum values and the ranges in the table have to agree.
 */
#include "MProbabilityMutuallyExclusiveWordProblemsOptionsVYT.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

const TopicOptionTable<MProbabilityMutuallyExclusiveWordProblemsValues>&
MProbabilityMutuallyExclusiveWordProblemsValues::optionTable()
{
    using V = MProbabilityMutuallyExclusiveWordProblemsValues;
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::eventsKind, 0, 2, {EitherKind, EitherKind, EitherKind}},
        {&V::complexity, 0, 2, {DecideKind, FindProbability, DecideKindAndFindProbability}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MProbabilityMutuallyExclusiveWordProblemsOptionsVYT::
    MProbabilityMutuallyExclusiveWordProblemsOptionsVYT(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MProbabilityMutuallyExclusiveWordProblemsOptionsVYT"));
    // Without a form the constructor ends here, and both radio group pointers keep their null
    // defaults.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    auto* events = new QGroupBox(tr("Events"));
    events->setObjectName(QStringLiteral("groupBox_Events"));
    // The layout installs itself on the group box through its parent argument, so the pointer need
    // not be kept.
    new QVBoxLayout(events);
    // Button positions stand for EventsKind values: the third button, index 2, is EitherKind.
    // Reordering the buttons alone would change what a stored value means.
    m_eventsKind = m_form->addRadioGroup(
        events, "buttonGroup_Events", {"IDC_EXCLUSIVE", "IDC_NOTEXCLUSIVE", "IDC_EITHER"},
        {tr("Mutually exclusive"), tr("Not mutually exclusive"), tr("Either")});
    // The cast is unchecked, so the form's options group must have a box layout. Adding the widget
    // also gives the parentless group box its parent.
    static_cast<QBoxLayout*>(options->layout())->addWidget(events);
    QGroupBox* complexity = m_form->complexityGroup;
    complexity->setTitle(tr("Complexity"));
    m_complexity = m_form->addRadioGroup(
        complexity, "buttonGroup_Complexity", {"IDC_DETERMINE", "IDC_PROBABILITY", "IDC_BOTH"},
        {tr("Determine if events are mutually exclusive"),
         tr("Find the probability of the compound event"), tr("Both")});
    setWindowTitle(tr("Probability of Mutually Exclusive Events, Word Problems"));
    setupCommonControls();
}

void MProbabilityMutuallyExclusiveWordProblemsOptionsVYT::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_eventsKind, eventsKind);
    exchangeRadioIndex(dx, m_complexity, complexity);
}
