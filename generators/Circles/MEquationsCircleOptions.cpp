/*
 * Defines the topic's four options and ties them to a dialog. optionTable holds their ranges and
 * defaults, the constructor builds the controls, exchangeData links those controls to the option
 * members, and updateDependentControls keeps the origin option off for the quadrant kind. The
 * controls are built only when a form is wanted, so the option values have to work without them.
 */
#include "MEquationsCircleOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QSpacerItem>

const TopicOptionTable<MEquationsCircleValues>& MEquationsCircleValues::optionTable()
{
    using V = MEquationsCircleValues;
    // A "Given" index outside the list is brought to its nearer end, so a damaged file still
    // names a kind of question.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::given, 0, GivenCount - 1, {CenterRadius, CenterCircumference, EndpointsOfDiameter}},
        {&V::avoidFractions, 0, 1, {1, 0, 0}},
        {&V::centerAtOrigin, 0, 1, {0, 0, 0}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MEquationsCircleOptions::MEquationsCircleOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MEquationsCircleOptions"));
    // Without a form the three control pointers stay null and just the values are in use.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* optionsGroup = m_form->optionsGroup;
    optionsGroup->setTitle(tr("Options"));
    optionsGroup->layout()->setObjectName(QStringLiteral("verticalLayout_2"));
    m_avoidFractions =
        m_form->addCheckBox(optionsGroup, "IDC_NICENUMBERS", tr("Avoid fractions and radicals"));
    m_centerAtOrigin = m_form->addCheckBox(optionsGroup, "IDC_CENTER", tr("Center at origin"));

    QGroupBox* givenGroup = m_form->complexityGroup;
    givenGroup->setObjectName(QStringLiteral("groupBox_Given_"));
    givenGroup->setTitle(tr("Given"));
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_given = new QComboBox;
    m_given->setObjectName(QStringLiteral("IDC_GIVENCOMBO"));
    // A position in this list is the value stored in given, so the entries must keep the order of
    // the Given enum.
    m_given->addItems({tr("Translation / Equation in Standard Form"), tr("Center / Radius"),
                       tr("Center / Area"), tr("Center / Circumference"),
                       tr("Center / Point on Circle"), tr("Center / Tangent line"),
                       tr("Quadrant of Center / Tangent lines"), tr("Endpoints of Diameter"),
                       tr("Three Points on Circle"), tr("A graph")});
    m_given->setCurrentIndex(given);
    row->addWidget(m_given);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The cast is valid only while the group's layout is a box layout.
    static_cast<QBoxLayout*>(givenGroup->layout())->addLayout(row);
    setWindowTitle(tr("Equations of Circles"));
    setupCommonControls();
}

void MEquationsCircleOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeComboIndex(dx, m_given, given);
    exchangeCheckBox(dx, m_avoidFractions, avoidFractions);
    exchangeCheckBox(dx, m_centerAtOrigin, centerAtOrigin);
}

void MEquationsCircleOptions::updateDependentControls()
{
    const bool quadrantGiven = given == QuadrantTangentLines;
    // The value is cleared before the control is tested for null, so the rule holds without a form
    // too.
    if (quadrantGiven)
        centerAtOrigin = 0;
    if (!m_centerAtOrigin)
        return;
    if (quadrantGiven) {
        // Signals are blocked so that unchecking the box from code does not set off the handlers
        // of its change signals.
        const QSignalBlocker blocker(m_centerAtOrigin);
        m_centerAtOrigin->setChecked(false);
    }
    m_centerAtOrigin->setEnabled(!quadrantGiven);
}
