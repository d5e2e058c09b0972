/*
 * Holds the saved options of the topic as a table of ranges and level values, and builds the
 * dialog that edits them. The constructor lays the controls out on the shared form, exchangeData
 * ties them to the option fields, and updateDependentControls switches them on or off by the
 * chosen complexity. Radio choices are exchanged as an index, so the order in which buttons are
 * listed fixes the meaning of the stored number. The format is also a rule on the values
 * themselves: once the sides are examined it falls back to integers.
 */
#include "MInequalitiesOneTriangleOptions.h"

#include "MDataExchange.h"
#include "MInequalitiesOneTriangleGenerator.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

// The three level values of a row must fit those of the other rows. Hard pairs numberFormat 1 with
// complexity 0, so its fractions stand; with complexity 1, keepFormatForSides would turn them into
// integers.
const TopicOptionTable<MInequalitiesOneTriangleValues>&
MInequalitiesOneTriangleValues::optionTable()
{
    using V = MInequalitiesOneTriangleValues;
    // A size position outside the slider keeps its own largest number (13).
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize, 0, 9, {3, 3, 0}, TopicOutOfRange::Keep},
        {&V::numberFormat, 0, 2, {0, 0, 1}},
        {&V::givenAs, 0, 1, {0, 0, 1}},
        {&V::useUnits, 0, 1, {0, 0, 0}},
        {&V::omitAngle, 0, 1, {0, 0, 0}},
        {&V::complexity, 0, 1, {0, 1, 0}},
        {&V::ordering, 0, 1, {0, 1, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

void MInequalitiesOneTriangleValues::keepFormatForSides()
{
    // The earlier format is overwritten and not remembered, so switching back to examining angles
    // starts from integers.
    if (complexity == 1)
        numberFormat = 0;
}

MInequalitiesOneTriangleOptions::MInequalitiesOneTriangleOptions(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MInequalitiesOneTriangleOptions"));
    // Without a form the option values still exist, but the control pointers stay null, so
    // whatever touches a control needs a dialog built with its form.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_form->optionsGroup->layout()->setObjectName(QStringLiteral("verticalLayout_5"));
    m_range = m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "rangeLabel");
    m_form->rangeLabel->setObjectName(QStringLiteral("IDC_RANGE"));

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto* formatGroup = new QGroupBox(tr("Number Format"));
    formatGroup->setObjectName(QStringLiteral("groupBox_Number_Format"));
    // A layout constructed with a widget installs itself on that widget, which is why the pointer
    // is dropped and the next line reaches it through layout().
    new QVBoxLayout(formatGroup);
    formatGroup->layout()->setObjectName(QStringLiteral("verticalLayout_4"));
    row->addWidget(formatGroup);
    m_formats[0] = m_form->addRadioGroup(formatGroup, "buttonGroup46",
                                         {"IDC_INTEGERS", "IDC_FRACTIONS", "IDC_DECIMALS"},
                                         {tr("Integers"), tr("Fractions"), tr("Decimals")});
    // addRadioGroup returns a single button, so the other two are found by the object names listed
    // in that call. Change a name there and here together, or the pointer is null when
    // updateDependentControls uses it.
    m_formats[1] = formatGroup->findChild<QAbstractButton*>(QStringLiteral("IDC_FRACTIONS"));
    m_formats[2] = formatGroup->findChild<QAbstractButton*>(QStringLiteral("IDC_DECIMALS"));

    auto* givenColumn = new QVBoxLayout;
    givenColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    auto* givenGroup = new QGroupBox(tr("Given"));
    givenGroup->setObjectName(QStringLiteral("groupBox_Given"));
    new QVBoxLayout(givenGroup);
    givenGroup->layout()->setObjectName(QStringLiteral("verticalLayout_2"));
    givenColumn->addWidget(givenGroup);
    // The expanding spacer takes up the spare height, keeping the two Given buttons at the top
    // beside the three format buttons.
    givenColumn->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addLayout(givenColumn);
    m_given = m_form->addRadioGroup(givenGroup, "buttonGroup47", {"IDC_DIAGRAM", "IDC_RADIO6"},
                                    {tr("Diagram"), tr("Description")});
    // QLayout itself has no addLayout. The cast is unchecked and relies on the options group
    // having a box layout.
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(row);
    m_units = m_form->addCheckBox(m_form->optionsGroup, "IDC_CHECK1", tr("Use units"));
    m_omit = m_form->addCheckBox(m_form->optionsGroup, "IDC_CHECK2",
                                 tr("Omit one angle measure sometimes"));

    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_form->complexityGroup->layout()->setObjectName(QStringLiteral("verticalLayout"));
    m_complexity =
        m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup48", {"IDC_ANGLES", "IDC_SIDES"},
                              {tr("Examine angle measures, given side lengths"),
                               tr("Examine side lengths, given angle measures")});
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_form->complexityGroup->layout()->addWidget(line);
    m_ordering = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup49", {"IDC_MINMAX", "IDC_ORDER"},
        {tr("Find the largest and smallest"), tr("Order from least to greatest")});
    setWindowTitle(tr("Inequalities in One Triangle"));
    setupCommonControls();
}

void MInequalitiesOneTriangleOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_range, numberSize);
    exchangeRadioIndex(dx, m_formats[0], numberFormat);
    exchangeRadioIndex(dx, m_given, givenAs);
    exchangeCheckBox(dx, m_units, useUnits);
    exchangeCheckBox(dx, m_omit, omitAngle);
    exchangeRadioIndex(dx, m_complexity, complexity);
    exchangeRadioIndex(dx, m_ordering, ordering);
}

void MInequalitiesOneTriangleOptions::updateDependentControls()
{
    showNumberSize(MInequalitiesOneTriangleGenerator::maxNumber(numberSize), false);
    // Size, format and units describe side lengths, so they are live only while sides are given;
    // leaving out an angle makes sense only while angles are given.
    const bool sidesGiven = complexity == 0;
    m_units->setEnabled(sidesGiven);
    m_form->rangeLabel->setEnabled(sidesGiven);
    m_range->setEnabled(sidesGiven);
    for (QAbstractButton* format : m_formats)
        format->setEnabled(sidesGiven);
    m_omit->setEnabled(!sidesGiven);
    if (!sidesGiven) {
        keepFormatForSides();
        // The value is already 0 here; checking the button makes the disabled group show it too.
        m_formats[0]->setChecked(true);
    }
}
