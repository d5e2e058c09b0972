/*
 * Declares the value ranges and difficulty presets of the topic's options, builds the controls
 * that edit them, and moves values between the two. The constructor creates the widgets and keeps
 * pointers to those needed later; exchangeData pairs these with the option members, and
 * updateDependentControls then fits the step buttons to the unit. Radio choices are stored as
 * zero-based positions, so the order in which buttons are created decides what a stored number
 * means.
 */
#include "MMeasuringLengthOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

// Preset columns work together across rows: Easy sets unitKind 1 and nearestIndex 0, centimeters
// to 1 cm; Medium sets 2 and 1, millimeters to 1 mm; Hard sets 0 and 2, inches to 1/32 inch.
const TopicOptionTable<MMeasuringLengthValues>& MMeasuringLengthValues::optionTable()
{
    using V = MMeasuringLengthValues;
    // A metric unit has two steps; the generator brings a loaded third step to the finer one.
    // The presets leave the rotated segments alone.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},           {&V::unitKind, 0, 2, {1, 2, 0}},
        {&V::nearestIndex, 0, 2, {0, 1, 2}},  {&V::wholePage, 0, 1, {0, 0, 1}},
        {&V::stateMaxError, 0, 1, {0, 1, 1}}, {&V::statePercentError, 0, 1, {0, 1, 1}},
        {&V::rotateSegments, 0, 1},
    };
    // Static because the function returns a reference, which must stay valid after the call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

MMeasuringLengthOptions::MMeasuringLengthOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MMeasuringLengthOptions"));
    // Without a form the widget pointers keep their null initial values, while the option members
    // still hold their defaults.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    auto* row = new QHBoxLayout;
    auto* unitsGroup = new QGroupBox(tr("Units"));
    unitsGroup->setObjectName(QStringLiteral("groupBox_Units"));
    new QVBoxLayout(unitsGroup);
    row->addWidget(unitsGroup);
    // Inches must stay first: updateDependentControls takes unitKind 0 as inches and any other
    // value as metric.
    m_unit = m_form->addRadioGroup(unitsGroup, "buttonGroup13",
                                   {"IDC_INCHES", "IDC_CENTIMETERS", "IDC_MILLIMETERS"},
                                   {tr("Inches"), tr("Centimeters"), tr("Millimeters")});
    auto* nearestGroup = new QGroupBox(tr("Measure to nearest"));
    nearestGroup->setObjectName(QStringLiteral("groupBox_Measure_to_nearest"));
    new QVBoxLayout(nearestGroup);
    row->addWidget(nearestGroup);
    m_nearest = m_form->addRadioGroup(nearestGroup, "buttonGroup14",
                                      {"IDC_OPTION1", "IDC_OPTION2", "IDC_OPTION3"},
                                      {tr("1/8 inch"), tr("1/16 inch"), tr("1/32 inch")});
    auto* optionsLayout = static_cast<QBoxLayout*>(m_form->optionsGroup->layout());
    // The two group boxes were made without a parent; adding their row to the installed layout
    // puts them under optionsGroup, which then owns them.
    optionsLayout->addLayout(row);
    const QList<QAbstractButton*> steps = nearestGroup->findChildren<QAbstractButton*>();
    // The array follows creation order, so m_nearestButtons[i] is the button for nearestIndex i.
    for (int i = 0; i < 3; ++i)
        m_nearestButtons[i] = steps.value(i);
    auto* sizeGroup = new QGroupBox(tr("Problem size"));
    sizeGroup->setObjectName(QStringLiteral("groupBox_Problem_size"));
    new QVBoxLayout(sizeGroup);
    optionsLayout->addWidget(sizeGroup);
    m_size = m_form->addRadioGroup(sizeGroup, "buttonGroup15", {"IDC_HALF", "IDC_WHOLE"},
                                   {tr("Max of 3 inches / 7 cm wide (half page)"),
                                    tr("Max of 7 inches / 18 cm wide (whole page)")});
    m_rotate = m_form->addCheckBox(m_form->optionsGroup, "IDC_ROTATE",
                                   tr("Include rotated line segments"));
    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_form->addLabel(m_form->complexityGroup, "label_6",
                     tr("Find the length of each line segment"));
    m_maxError = m_form->addCheckBox(m_form->complexityGroup, "IDC_ERRORAmount",
                                     tr("And state the maximum error"));
    m_percentError = m_form->addCheckBox(m_form->complexityGroup, "IDC_ERRORPERCENT",
                                         tr("And state the maximum percent of error"));
    setWindowTitle(tr("Measuring Length"));
    setupCommonControls();
}

void MMeasuringLengthOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_unit, unitKind);
    exchangeRadioIndex(dx, m_nearest, nearestIndex);
    exchangeRadioIndex(dx, m_size, wholePage);
    exchangeCheckBox(dx, m_maxError, stateMaxError);
    exchangeCheckBox(dx, m_percentError, statePercentError);
    exchangeCheckBox(dx, m_rotate, rotateSegments);
}

// Decides from the unitKind member, not from the buttons, so the member must already hold the
// current choice.
void MMeasuringLengthOptions::updateDependentControls()
{
    // A metric unit has two steps; a third step selected moves to the finer one.
    if (unitKind != 0) {
        if (nearestIndex == 2) {
            // Value and button change together: 1/32 inch (index 2) becomes 1 mm (index 1), and no
            // hidden button stays selected.
            nearestIndex = 1;
            m_nearestButtons[1]->setChecked(true);
        }
        m_nearestButtons[2]->setEnabled(true);
        m_nearestButtons[2]->hide();
        m_nearestButtons[0]->setText(tr("1 cm"));
        m_nearestButtons[1]->setText(tr("1 mm"));
    } else {
        // Going back to inches restores the third button and all three texts, since the metric
        // branch changed them; nearestIndex stays, so 1 mm turns into 1/16 inch.
        m_nearestButtons[2]->setEnabled(true);
        m_nearestButtons[2]->show();
        m_nearestButtons[0]->setText(tr("1/8 inch"));
        m_nearestButtons[1]->setText(tr("1/16 inch"));
        m_nearestButtons[2]->setText(tr("1/32 inch"));
    }
}
