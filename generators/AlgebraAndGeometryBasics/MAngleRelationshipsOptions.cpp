/*
 * Holds the option rules for a topic on seven angle relationships and builds the dialog that edits
 * them. Two static tables give the ranges, difficulty presets and named preset classes, while the
 * dialog lays out its controls and ties each one to an option member. Relationship codes 1 to 7
 * link the two sides: a code picks the option through relationshipSwitch and the check box at
 * index code - 1. Both sides rely on at least one relationship staying on, which
 * keepOneRelationship restores.
 */
#include "MAngleRelationshipsOptions.h"

#include "MAngleRelationshipsGenerator.h"
#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

// The rows hold pointers to members rather than values, so one shared table serves every options
// object.
const TopicOptionTable<MAngleRelationshipsValues>& MAngleRelationshipsValues::optionTable()
{
    using V = MAngleRelationshipsValues;
    // The Easy preset names the relationships at one point only; the others add the transversal
    // pairs. A size position outside the slider keeps its own largest number (13).
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::numberSize,
         0,
         9,
         {TopicPresetValues::kNotPreset, TopicPresetValues::kNotPreset, 2},
         TopicOutOfRange::Keep},
        {&V::questionKind, 0, 2, {0, 1, 2}},
        {&V::simpleDiagrams, 0, 1, {1, 0, 0}},
        {&V::useComplementary, 0, 1, {1, 1, 1}},
        {&V::useLinearPair, 0, 1, {1, 1, 1}},
        {&V::useVertical, 0, 1, {1, 1, 1}},
        {&V::useAdjacent, 0, 1, {1, 1, 1}},
        {&V::useAlternateInterior, 0, 1, {0, 1, 1}},
        {&V::useCorresponding, 0, 1, {0, 1, 1}},
        {&V::useAlternateExterior, 0, 1, {0, 1, 1}},
    };
    // Static like the rows, because the caller receives a reference that must outlive this call.
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MAngleRelationshipsValues>& MAngleRelationshipsOptions::presetClasses()
{
    using V = MAngleRelationshipsValues;
    // Each entry fixes the question kind, the diagram style and all seven switches, with exactly
    // one switch on. It leaves multipleChoice and numberSize unmentioned.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MComplementaryAnglesGenerator",
         {{&V::questionKind, 1},
          {&V::simpleDiagrams, 0},
          {&V::useComplementary, 1},
          {&V::useLinearPair, 0},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0},
          {&V::useAlternateInterior, 0},
          {&V::useCorresponding, 0},
          {&V::useAlternateExterior, 0}}},
        {"MLinearPairAnglesGenerator",
         {{&V::questionKind, 1},
          {&V::simpleDiagrams, 0},
          {&V::useComplementary, 0},
          {&V::useLinearPair, 1},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0},
          {&V::useAlternateInterior, 0},
          {&V::useCorresponding, 0},
          {&V::useAlternateExterior, 0}}},
        {"MVerticalAnglesGenerator",
         {{&V::questionKind, 2},
          {&V::simpleDiagrams, 0},
          {&V::useComplementary, 0},
          {&V::useLinearPair, 0},
          {&V::useVertical, 1},
          {&V::useAdjacent, 0},
          {&V::useAlternateInterior, 0},
          {&V::useCorresponding, 0},
          {&V::useAlternateExterior, 0}}},
        {"MAdjacentAnglesGenerator",
         {{&V::questionKind, 1},
          {&V::simpleDiagrams, 0},
          {&V::useComplementary, 0},
          {&V::useLinearPair, 0},
          {&V::useVertical, 0},
          {&V::useAdjacent, 1},
          {&V::useAlternateInterior, 0},
          {&V::useCorresponding, 0},
          {&V::useAlternateExterior, 0}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

qint32* MAngleRelationshipsValues::relationshipSwitch(int code)
{
    // The cast to const selects the other overload; without it this function would call itself
    // without end. Casting const away again is valid because this object is not const here.
    return const_cast<qint32*>(
        static_cast<const MAngleRelationshipsValues*>(this)->relationshipSwitch(code));
}

const qint32* MAngleRelationshipsValues::relationshipSwitch(int code) const
{
    // The one place that maps codes to members. A new code also needs the loops that stop at 7,
    // the m_switches array and the dialog's box list extended.
    switch (code) {
    case 1:
        return &useComplementary;
    case 2:
        return &useLinearPair;
    case 3:
        return &useVertical;
    case 4:
        return &useAdjacent;
    case 5:
        return &useAlternateInterior;
    case 6:
        return &useCorresponding;
    case 7:
        return &useAlternateExterior;
    default:
        return nullptr;
    }
}

bool MAngleRelationshipsValues::anyRelationshipOn() const
{
    for (int code = 1; code <= 7; ++code) {
        // Dereferenced without a null test, which holds only while the loop stays within codes 1
        // to 7.
        if (*relationshipSwitch(code) != 0)
            return true;
    }
    return false;
}

void MAngleRelationshipsValues::keepOneRelationship()
{
    if (!anyRelationshipOn())
        useComplementary = 1;
}

MAngleRelationshipsOptions::MAngleRelationshipsOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MAngleRelationshipsOptions"));
    // Leaving here keeps the control pointers null, so later code that touches a box directly must
    // test it first.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    m_range = m_form->addSizeOfNumbersRow(9, tr("Size of numbers:"), "label_1");

    auto* relationships = new QGroupBox(tr("Relationships to use"));
    relationships->setObjectName(QStringLiteral("groupBox_Relationships_to_use"));
    auto* grid = new QGridLayout(relationships);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // The boxes in the form's two columns; m_switches keeps them by relationship code.
    struct Box
    {
        const char* name;
        const char* caption;
        int code;
    };
    // In display order, not code order. QT_TR_NOOP only marks the captions for translation; tr
    // looks them up when the boxes are made.
    static const Box boxes[7] = {
        {"IDC_SUPPLEMENTARY", QT_TR_NOOP("Linear pair"), 2},
        {"IDC_ADJACENT", QT_TR_NOOP("Adjacent"), 4},
        {"IDC_COMPLEMENTARY", QT_TR_NOOP("Complementary"), 1},
        {"IDC_ALTINTERIOR", QT_TR_NOOP("Alternate interior"), 5},
        {"IDC_VERTICAL", QT_TR_NOOP("Vertical"), 3},
        {"IDC_CORRESPONDING", QT_TR_NOOP("Corresponding"), 6},
        {"IDC_ALTEXTERIOR", QT_TR_NOOP("Alternate exterior"), 7},
    };
    for (int i = 0; i < 7; ++i) {
        auto* box = new QCheckBox(tr(boxes[i].caption), relationships);
        box->setObjectName(QString::fromLatin1(boxes[i].name));
        // Fills row by row: i = 3, "Alternate interior", lands in row 1, column 1, and i = 6
        // stands alone in row 3.
        grid->addWidget(box, i / 2, i % 2);
        // The first box shown has code 2, so it is stored at index 1.
        m_switches[boxes[i].code - 1] = box;
    }
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addWidget(relationships);
    m_simple = m_form->addCheckBox(m_form->optionsGroup, "IDC_SIMPLE", tr("Simple diagrams"));

    m_form->complexityGroup->setTitle(tr("Complexity"));
    // The button order must match the questionKind values 0, 1 and 2, which the presets also use:
    // the vertical angles preset stores 2, "Solve for x".
    m_kind = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup7", {"IDC_NAME", "IDC_MEASURE", "IDC_VALUE"},
        {tr("Name the relationship"), tr("Find a measurement"), tr("Solve for x")});
    setWindowTitle(tr("Angle Relationships"));
    setupCommonControls();
}

void MAngleRelationshipsOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeSlider(dx, m_form->numRange, numberSize);
    exchangeRadioIndex(dx, m_kind, questionKind);
    exchangeCheckBox(dx, m_simple, simpleDiagrams);
    for (int code = 1; code <= 7; ++code)
        exchangeCheckBox(dx, m_switches[code - 1], *relationshipSwitch(code));
}

void MAngleRelationshipsOptions::updateDependentControls()
{
    showNumberSize(MAngleRelationshipsGenerator::sizeForPosition(numberSize));
    // The last box cannot be cleared: complementary angles come back on.
    if (!anyRelationshipOn()) {
        // The option is set before the box, so anything reacting to the box's toggled signal
        // already finds a relationship on. Index 0 is code 1, the same switch keepOneRelationship
        // turns on.
        keepOneRelationship();
        if (m_switches[0])
            m_switches[0]->setChecked(true);
    }
}
