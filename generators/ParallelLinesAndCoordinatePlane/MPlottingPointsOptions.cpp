/*
 * Defines the ranges and level values of the six options, the rules by which one option forces
 * another, and the dialog that edits them. The constructor builds the controls, exchangeData ties
 * them to the inherited value members, and updateDependentControls runs the rules on the members
 * before making the controls agree. Radio choices are stored as positions within a button group,
 * so the order in which buttons are created must match the numbers used by the table and the
 * rules.
 */
#include "MPlottingPointsOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpacerItem>

const TopicOptionTable<MPlottingPointsValues>& MPlottingPointsValues::optionTable()
{
    using V = MPlottingPointsValues;
    // A range outside the three keeps its meaning (5 units) through applyDialogRules.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::rangeChoice, 0, 2, {0, 1, 2}, TopicOutOfRange::Keep},
        {&V::numPointsChoice, 0, 3, {0, 2, 3}},
        {&V::giveGraph, 0, 1, {0, 1, 1}},
        {&V::firstQuadrantOnly, 0, 1, {0, 0, 0}},
        {&V::questionKind, 0, 2, {0, 1, 2}},
    };
    // The table refers to rows, and callers get a reference to the table, so both are static and
    // outlive the call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

// No rule reads a field that another rule writes, so their order does not matter and a second run
// changes nothing. With multipleChoice 1, numPointsChoice 3 and questionKind 2, the result is one
// point with giveGraph 1.
void MPlottingPointsValues::applyDialogRules()
{
    // A stored 7 becomes 0, which is 5 units; clamping it to the nearer end would have given 2,
    // which is 20 units.
    if (rangeChoice < 0 || rangeChoice > 2)
        rangeChoice = 0;
    if (multipleChoice == 1)
        numPointsChoice = 0;
    if (questionKind == 0)
        firstQuadrantOnly = 0;
    if (questionKind == 2)
        giveGraph = 1;
}

namespace {

// The button is created without a parent and gets one when its layout places it in a widget. The
// button group does not own it; it only makes the choice exclusive and fixes the button's index by
// the order of these calls.
QRadioButton* addRadio(QButtonGroup* buttons, const char* name, const QString& caption)
{
    auto* radio = new QRadioButton(caption);
    radio->setObjectName(QString::fromLatin1(name));
    buttons->addButton(radio);
    return radio;
}

} // namespace

MPlottingPointsOptions::MPlottingPointsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MPlottingPointsOptions"));
    // Without a form the widget pointers stay null and only the option values are usable;
    // updateDependentControls tests m_numberGroup for this case.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    QGroupBox* options = m_form->optionsGroup;
    options->setTitle(tr("Options"));
    // The cast is unchecked, so the form's options group must keep a box layout.
    auto* column = static_cast<QBoxLayout*>(options->layout());

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(36);
    auto* rangeGroup = new QGroupBox(tr("Range of points"));
    rangeGroup->setObjectName(QStringLiteral("IDC_RANGESTATIC"));
    auto* rangeColumn = new QVBoxLayout(rangeGroup);
    rangeColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* ranges = new QButtonGroup(this);
    ranges->setObjectName(QStringLiteral("rangeGroup"));
    // Only the first button is kept, because the exchange finds the choice from it. The order 5,
    // 10, 20 gives the indices 0, 1, 2 of rangeChoice.
    m_range = addRadio(ranges, "IDC_FIVEUNITS", tr("5 units"));
    rangeColumn->addWidget(m_range);
    rangeColumn->addWidget(addRadio(ranges, "IDC_TENUNITS", tr("10 units")));
    rangeColumn->addWidget(addRadio(ranges, "IDC_20UNITS", tr("20 units")));
    row->addWidget(rangeGroup);

    auto* numberColumn = new QVBoxLayout;
    numberColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    m_numberGroup = new QGroupBox(tr("Number of points"));
    m_numberGroup->setObjectName(QStringLiteral("IDC_NUMBERSTATIC"));
    auto* grid = new QGridLayout(m_numberGroup);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto* counts = new QButtonGroup(this);
    counts->setObjectName(QStringLiteral("numPointsGroup"));
    // The radio index is the creation order, not the grid position: "5" is index 2.
    m_numPoints[0] = addRadio(counts, "IDC_ONE", tr("1"));
    m_numPoints[1] = addRadio(counts, "IDC_THREE", tr("3"));
    m_numPoints[2] = addRadio(counts, "IDC_FIVE", tr("5"));
    m_numPoints[3] = addRadio(counts, "IDC_TEN", tr("10"));
    grid->addWidget(m_numPoints[0], 0, 0);
    grid->addWidget(m_numPoints[1], 1, 0);
    grid->addWidget(m_numPoints[2], 0, 1);
    grid->addWidget(m_numPoints[3], 1, 1);
    numberColumn->addWidget(m_numberGroup);
    numberColumn->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed));
    row->addLayout(numberColumn);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Item 2 is the expanding spacer, after the range group and the number column, so spare width
    // goes there and the groups stay at the left.
    row->setStretch(2, 1);
    column->addLayout(row);
    m_giveGraph = m_form->addCheckBox(options, "IDC_GIVEGRAPH", tr("Provide a graph"));
    m_firstQuadrantOnly =
        m_form->addCheckBox(options, "IDC_FIRSTQUADRANTONLY", tr("First quadrant only"));

    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The names and captions run in parallel and in the order of questionKind: 0 quadrant or axis,
    // 1 plot, 2 coordinates.
    m_kind = m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup_Complexity",
                                   {"IDC_STATEQUADRANT", "IDC_PLOT", "IDC_STATECOORDINATES"},
                                   {tr("State the quadrant or axis that point is on"),
                                    tr("Plot one or more points"),
                                    tr("State the coordinates of one or more points")});
    setWindowTitle(tr("Points on the Coordinate Plane"));
    setupCommonControls();
}

void MPlottingPointsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_range, rangeChoice);
    exchangeRadioIndex(dx, m_numPoints[0], numPointsChoice);
    exchangeCheckBox(dx, m_giveGraph, giveGraph);
    exchangeCheckBox(dx, m_firstQuadrantOnly, firstQuadrantOnly);
    exchangeRadioIndex(dx, m_kind, questionKind);
}

void MPlottingPointsOptions::updateDependentControls()
{
    // The rules run before the widget test, so the members are corrected even when the dialog has
    // no controls.
    applyDialogRules();
    if (!m_numberGroup)
        return;
    // The disabled controls keep the forced values visible.
    const bool severalPoints = multipleChoice != 1;
    // Checking "1" unchecks the other buttons of the exclusive group. The earlier count is not
    // remembered, so leaving multiple choice keeps one point until the user picks again.
    if (!severalPoints)
        m_numPoints[0]->setChecked(true);
    m_numberGroup->setEnabled(severalPoints);
    for (QAbstractButton* button : m_numPoints)
        button->setEnabled(severalPoints);
    if (questionKind == 0)
        m_firstQuadrantOnly->setChecked(false);
    m_firstQuadrantOnly->setEnabled(questionKind != 0);
    if (questionKind == 2)
        m_giveGraph->setChecked(true);
    m_giveGraph->setEnabled(questionKind != 2);
}
