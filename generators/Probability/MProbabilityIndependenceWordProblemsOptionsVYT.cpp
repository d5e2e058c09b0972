/*
 * Describes four integer options by range and difficulty level and builds the dialog that edits
 * them. The constructor makes three columns of radio buttons and keeps one handle per group, and
 * exchangeData pairs each handle with its option by button index. The order of the buttons in a
 * group therefore has to follow the values of the matching enum in the header.
 */
#include "MProbabilityIndependenceWordProblemsOptionsVYT.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

// Medium differs from Easy only in complexity, which rises from DetermineKind to
// KindAndProbability; Hard also moves numberOfEvents to MoreThanTwoEvents. The multipleChoice row
// names no value for any level.
const TopicOptionTable<MProbabilityIndependenceWordProblemsValues>&
MProbabilityIndependenceWordProblemsValues::optionTable()
{
    using V = MProbabilityIndependenceWordProblemsValues;
    //   option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::eventsKind, 0, 2, {EitherKind, EitherKind, EitherKind}},
        {&V::numberOfEvents, 0, 2, {TwoEvents, TwoEvents, MoreThanTwoEvents}},
        {&V::complexity, 0, 2, {DetermineKind, KindAndProbability, KindAndProbability}},
    };
    // Static like rows, because the caller receives a reference that must outlive this call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

namespace {

QGroupBox* radioColumn(QBoxLayout* row, const QString& title, const char* objectName)
{
    auto* group = new QGroupBox(title);
    group->setObjectName(QString::fromLatin1(objectName));
    // Constructing the layout with the group as parent installs it there, so no pointer to it is
    // kept.
    new QVBoxLayout(group);
    row->addWidget(group);
    return group;
}

} // namespace

MProbabilityIndependenceWordProblemsOptionsVYT::MProbabilityIndependenceWordProblemsOptionsVYT(
    QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MProbabilityIndependenceWordProblemsOptionsVYT"));
    // The lines below use m_form, so they run only when a form is wanted; otherwise the three
    // button handles keep their null initial values.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    // The three groups sit side by side inside "Options"; the form's own complexity group stays
    // empty and hidden.
    m_form->complexityGroup->hide();
    auto* row = new QHBoxLayout;
    QGroupBox* events = radioColumn(row, tr("Events"), "groupBox_Events");
    m_events = m_form->addRadioGroup(events, "buttonGroup_Events",
                                     {"IDC_INDEPENDENT", "IDC_DEPENDENT", "IDC_EITHERKIND"},
                                     {tr("Independent"), tr("Dependent"), tr("Either")});
    QGroupBox* number = radioColumn(row, tr("Number of Events"), "groupBox_NumberOfEvents");
    m_numberOfEvents = m_form->addRadioGroup(number, "buttonGroup_NumberOfEvents",
                                             {"IDC_TWO", "IDC_MORETHANTWO", "IDC_EITHERNUMBER"},
                                             {tr("Two"), tr("More than two"), tr("Either")});
    QGroupBox* complexity = radioColumn(row, tr("Complexity"), "groupBox_EventsComplexity");
    m_complexity = m_form->addRadioGroup(
        complexity, "buttonGroup_Complexity", {"IDC_DETERMINE", "IDC_FINDPROBABILITY", "IDC_BOTH"},
        {tr("Determine if events are independent or dependent"),
         tr("Find the probability of the compound event"), tr("Both")});
    // QLayout itself has no addLayout, hence the cast, which is unchecked and relies on the form
    // giving optionsGroup a box layout. Adding the row also hands it, and the parentless group
    // boxes in it, over to that group.
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(row);
    setWindowTitle(tr("Probability of Independent and Dependent Events, Word Problems"));
    resize(862, 416);
    setupCommonControls();
}

void MProbabilityIndependenceWordProblemsOptionsVYT::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    // The index is the stored value: "Dependent", the second button, stands for 1, which is
    // DependentEvents.
    exchangeRadioIndex(dx, m_events, eventsKind);
    exchangeRadioIndex(dx, m_numberOfEvents, numberOfEvents);
    exchangeRadioIndex(dx, m_complexity, complexity);
}
