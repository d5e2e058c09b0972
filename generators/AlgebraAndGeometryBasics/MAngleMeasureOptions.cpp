/*
 * Defines the option limits, the preset and the ray lengths of the topic, and runs its dialog. The
 * ray combo box is the one control whose items depend on another option: fillRayChoices rebuilds
 * it when the question kind changes, and both exchangeData and updateDependentControls go through
 * it. rayIndex must fit the kind, so it is lowered before the box is refilled after a change of
 * kind.
 */
#include "MAngleMeasureOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

const TopicOptionTable<MAngleMeasureValues>& MAngleMeasureValues::optionTable()
{
    using V = MAngleMeasureValues;
    // A step, a ray or an angle range outside its table has no meaning of its own: it takes the
    // default, so a damaged file never divides by a missing step. The generator then lowers
    // "None" to "1 inch" for measuring, as the dialog does.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::angleStep, 0, 3, {3, 1, 0}, TopicOutOfRange::Default},
        {&V::rayIndex, 0, 4, {1, 2, 2}, TopicOutOfRange::Default},
        {&V::angleTypes, 0, 2, {2, 2, 2}, TopicOutOfRange::Default},
        {&V::complexity, 0, 1, {1, 0, 0}, TopicOutOfRange::Default},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MAngleMeasureValues>& MAngleMeasureOptions::presetClasses()
{
    using V = MAngleMeasureValues;
    // The preset is this same topic started with 2 inch rays and set to measuring.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MMeasuringAnglesGenerator", {{&V::rayIndex, 1}, {&V::complexity, 1}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

int MAngleMeasureOptions::rayLength(int rayIndex)
{
    // Index 1 gives 2880 units, which is 2 inches; an index outside the table gives 2160, the
    // length of the default index 2. The generator reads 0 as a sign to draw no ray.
    static const int lengths[5] = {3600, 2880, 2160, 1440, 0};
    return rayIndex >= 0 && rayIndex < 5 ? lengths[rayIndex] : lengths[2];
}

MAngleMeasureOptions::MAngleMeasureOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MAngleMeasureOptions"));
    // Without a form no control exists, and the member pointers stay null; fillRayChoices checks
    // for that.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    auto* row = new QHBoxLayout;
    auto* stepGroup = new QGroupBox(tr("Angles are"));
    stepGroup->setObjectName(QStringLiteral("groupBox_Angles_are_"));
    // A layout constructed with a widget as parent installs itself there and is owned by it, so
    // the pointer need not be kept.
    new QVBoxLayout(stepGroup);
    row->addWidget(stepGroup);
    m_step = m_form->addRadioGroup(
        stepGroup, "buttonGroup19", {"IDC_ANY", "IDC_TWO", "IDC_FIVE", "IDC_TEN"},
        {tr("Any angle"), tr("Multiples of 2°"), tr("Multiples of 5°"), tr("Multiples of 10°")});

    auto* column = new QVBoxLayout;
    auto* rayRow = new QHBoxLayout;
    m_rayLabel = new QLabel(tr("Provide a ray:"));
    m_rayLabel->setObjectName(QStringLiteral("IDC_RAYSTATIC"));
    m_rayCombo = new QComboBox;
    m_rayCombo->setObjectName(QStringLiteral("IDC_RAYCOMBO"));
    rayRow->addWidget(m_rayLabel);
    rayRow->addWidget(m_rayCombo);
    column->addLayout(rayRow);
    auto* typesGroup = new QGroupBox(tr("Angle types"));
    typesGroup->setObjectName(QStringLiteral("groupBox_Angle_types"));
    new QVBoxLayout(typesGroup);
    column->addWidget(typesGroup);
    m_types = m_form->addRadioGroup(typesGroup, "buttonGroup20",
                                    {"IDC_ACUTE", "IDC_OBTUSE", "IDC_EITHER"},
                                    {tr("Just acute"), tr("Just obtuse"), tr("Either")});
    row->addLayout(column);
    // addLayout belongs to QBoxLayout, not QLayout. The cast is unchecked, so the form's options
    // group must have a box layout.
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(row);

    m_form->complexityGroup->setTitle(tr("Complexity"));
    m_kind = m_form->addRadioGroup(m_form->complexityGroup, "buttonGroup21",
                                   {"IDC_DRAW", "IDC_MEASURE"},
                                   {tr("Draw an angle"), tr("Measure an angle")});
    // The box gets its drawing items before the common setup runs, which also moves m_filledKind
    // from -1 to 0.
    fillRayChoices(0);
    m_rayCombo->setCurrentIndex(0);
    setWindowTitle(tr("Drawing and Measuring Angles"));
    setupCommonControls();
}

void MAngleMeasureOptions::fillRayChoices(int kind)
{
    if (!m_rayCombo)
        return;
    // Clearing, filling and selecting would each emit index changes, and a connected slot could
    // react to a half-filled list.
    const QSignalBlocker blocker(m_rayCombo);
    // The items are rebuilt just when the kind differs from the one held; otherwise the call
    // merely selects the index again.
    if (kind != m_filledKind) {
        m_rayCombo->clear();
        if (kind == 0) {
            m_rayLabel->setText(tr("Provide a ray:"));
            m_rayCombo->addItems({tr("2.5 inches long"), tr("2 inches long"),
                                  tr("1.5 inches long"), tr("1 inch long"), tr("None")});
        } else {
            m_rayLabel->setText(tr("Angle size:"));
            m_rayCombo->addItems(
                {tr("2.5 inches"), tr("2 inches"), tr("1.5 inches"), tr("1 inch")});
        }
        m_filledKind = kind;
    }
    // The selection is clamped to the items present, so index 4 among the four measuring sizes
    // selects 3. rayIndex itself is not changed here.
    m_rayCombo->setCurrentIndex(qBound(0, int(rayIndex), m_rayCombo->count() - 1));
}

void MAngleMeasureOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_step, angleStep);
    // Written to the controls, the combo box first gets the items of the kind being written, so
    // "None" of a drawing set is never looked for among the measuring sizes.
    if (!dx.toMembers)
        fillRayChoices(complexity == 0 ? 0 : 1);
    exchangeComboIndex(dx, m_rayCombo, rayIndex);
    exchangeRadioIndex(dx, m_types, angleTypes);
    exchangeRadioIndex(dx, m_kind, complexity);
}

void MAngleMeasureOptions::updateDependentControls()
{
    const int kind = complexity == 0 ? 0 : 1;
    // Lowering comes before the refill, which selects by rayIndex. "None" (4) becomes 3 when
    // measuring is chosen and does not return to 4 by itself when drawing is chosen again.
    if (rayIndex > highestRayIndex(kind))
        rayIndex = highestRayIndex(kind);
    fillRayChoices(kind);
}
