/*
 * Defines the ranges and preset values of the parallel lines options, the rules that keep them
 * consistent, and the dialog that edits them. A relationship code from 0 to 5 ties the parts
 * together: relationshipSwitch turns it into a member, and the check boxes are created, exchanged
 * and refreshed in the same order. The rules work on the values alone and need no widgets.
 * updateDependentControls runs them on the dialog's own members, then writes the outcome to the
 * boxes.
 */
#include "MParallelLinesOptions.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

// Easy pairs kind 0 with four relationships on, above the two that naming needs, and Medium and
// Hard use kinds 2 and 3, which still allow vertical and adjacent. The consistency rules therefore
// leave these three columns as they stand.
const TopicOptionTable<MParallelLinesValues>& MParallelLinesValues::optionTable()
{
    using V = MParallelLinesValues;
    // Easy names the relationships between the lines, Medium solves for x, Hard finds the bold
    // angle after x in diagrams with distractors.
    //   option, low .. high, {Easy, Medium, Hard}, outside the range
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::terminology, 0, 2, {0, 0, 0}},
        {&V::useCorresponding, 0, 1, {1, 1, 1}},
        {&V::useAltInterior, 0, 1, {1, 1, 1}},
        {&V::useAltExterior, 0, 1, {1, 1, 1}},
        {&V::useConsecInterior, 0, 1, {1, 1, 1}},
        {&V::useVertical, 0, 1, {0, 1, 1}},
        {&V::useAdjacent, 0, 1, {0, 1, 1}},
        {&V::simpleDiagrams, 0, 1, {1, 1, 0}},
        {&V::questionKind, 0, kQuestionKinds - 1, {0, 2, 3}, TopicOutOfRange::Default},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

const TopicPresetClasses<MParallelLinesValues>& MParallelLinesOptions::presetClasses()
{
    using V = MParallelLinesValues;
    // The three consecutive interior classes differ in terminology alone, and only the last class
    // fixes questionKind. A preset with one relationship can still gain a second: the first class
    // with kind 0 counts 1 where 2 are needed, so applyConsistencyRules turns alternate interior
    // on as well.
    static constexpr TopicPresetClass<V> classes[] = {
        {"MCorrespondingAnglesGenerator",
         {{&V::useCorresponding, 1},
          {&V::useAltInterior, 0},
          {&V::useAltExterior, 0},
          {&V::useConsecInterior, 0},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0}}},
        {"MAltInteriorAnglesGenerator",
         {{&V::useCorresponding, 0},
          {&V::useAltInterior, 1},
          {&V::useAltExterior, 0},
          {&V::useConsecInterior, 0},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0}}},
        {"MAltExteriorAnglesGenerator",
         {{&V::useCorresponding, 0},
          {&V::useAltInterior, 0},
          {&V::useAltExterior, 1},
          {&V::useConsecInterior, 0},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0}}},
        {"MConsecutiveInteriorAnglesGenerator",
         {{&V::terminology, 0},
          {&V::useCorresponding, 0},
          {&V::useAltInterior, 0},
          {&V::useAltExterior, 0},
          {&V::useConsecInterior, 1},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0}}},
        {"MSameSideInteriorAnglesGenerator",
         {{&V::terminology, 1},
          {&V::useCorresponding, 0},
          {&V::useAltInterior, 0},
          {&V::useAltExterior, 0},
          {&V::useConsecInterior, 1},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0}}},
        {"MCoInteriorAnglesGenerator",
         {{&V::terminology, 2},
          {&V::useCorresponding, 0},
          {&V::useAltInterior, 0},
          {&V::useAltExterior, 0},
          {&V::useConsecInterior, 1},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0}}},
        {"MProveParallelGenerator",
         {{&V::useCorresponding, 1},
          {&V::useAltInterior, 1},
          {&V::useAltExterior, 1},
          {&V::useConsecInterior, 1},
          {&V::useVertical, 0},
          {&V::useAdjacent, 0},
          {&V::questionKind, 4}}},
    };
    static constexpr TopicPresetClasses<V> list{classes};
    return list;
}

qint32* MParallelLinesValues::relationshipSwitch(int code)
{
    // The cast to const picks the other overload; without it this function would call itself
    // forever. Casting the result back is sound because the object is not const here.
    return const_cast<qint32*>(
        static_cast<const MParallelLinesValues*>(this)->relationshipSwitch(code));
}

const qint32* MParallelLinesValues::relationshipSwitch(int code) const
{
    // These codes are also the indexes of m_switches and of the name and caption arrays in the
    // constructor, so a reordering has to be made in all of them. Loops that dereference the
    // result stay within 0..5 and so never meet the null.
    switch (code) {
    case 0:
        return &useCorresponding;
    case 1:
        return &useAltInterior;
    case 2:
        return &useAltExterior;
    case 3:
        return &useConsecInterior;
    case 4:
        return &useVertical;
    case 5:
        return &useAdjacent;
    default:
        return nullptr;
    }
}

int MParallelLinesValues::relationshipsOn() const
{
    int on = 0;
    // Any nonzero switch counts as one, so the result is a number of relationships and not a sum
    // of stored values.
    for (int code = 0; code < kRelationships; ++code)
        on += *relationshipSwitch(code) != 0 ? 1 : 0;
    return on;
}

void MParallelLinesValues::applyConsistencyRules()
{
    // A vertical or adjacent pair lies at one crossing: it says nothing about two lines.
    if (questionKind > 3) {
        // Clearing comes before the count. With kind 4 and just vertical and adjacent on, both go
        // off, the count is 0, and corresponding is switched on below.
        useVertical = 0;
        useAdjacent = 0;
    }
    // Naming needs a wrong name to offer; every other kind needs a pair to draw.
    int on = relationshipsOn();
    const int least = questionKind == 0 ? 2 : 1;
    if (on >= least)
        return;
    // For kinds other than 0 this point is reached with nothing on, so this step alone is enough.
    if (!useCorresponding) {
        useCorresponding = 1;
        ++on;
    }
    // Reached with one relationship on when corresponding was the sole one, or when none was on at
    // first. Had vertical been the sole one, corresponding would have made two and alternate
    // interior would stay off.
    if (questionKind == 0 && !useAltInterior && on < 2)
        useAltInterior = 1;
}

MParallelLinesOptions::MParallelLinesOptions(QWidget* parent) : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MParallelLinesOptions"));
    // Returning here leaves the control pointers null, which updateDependentControls tests for.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    auto* panes = new QHBoxLayout;
    panes->setObjectName(QStringLiteral("horizontalLayout"));
    // The cast is unchecked: the form's options group must have a box layout.
    static_cast<QBoxLayout*>(m_form->optionsGroup->layout())->addLayout(panes);

    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_4"));
    column->setSpacing(12);
    panes->addLayout(column);
    auto* terminology = new QGroupBox(tr("Terminology"), m_form->optionsGroup);
    terminology->setObjectName(QStringLiteral("groupBox_Terminology"));
    auto* terminologyLayout = new QVBoxLayout(terminology);
    terminologyLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    terminologyLayout->setSpacing(0);
    // Button order gives the terminology value, 0 to 2, and must match the words in
    // updateDependentControls.
    m_terminology = m_form->addRadioGroup(
        terminology, "buttonGroup10", {"IDC_CONSECUTIVE", "IDC_SAMESIDE", "IDC_COINTERIOR"},
        {tr("Consecutive interior"), tr("Same-side interior"), tr("Co-interior")});
    column->addWidget(terminology);
    // Despite the object name, a checked box means simple diagrams: it is exchanged with
    // simpleDiagrams directly, not inverted.
    m_simple = new QCheckBox(tr("Simple diagrams only"), m_form->optionsGroup);
    m_simple->setObjectName(QStringLiteral("IDC_DISTRACTORS"));
    column->addWidget(m_simple);
    column->addSpacerItem(new QSpacerItem(20, 29, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* relationships = new QGroupBox(tr("Relationships to use"), m_form->optionsGroup);
    relationships->setObjectName(QStringLiteral("groupBox_Relationships_to_use"));
    auto* relationshipLayout = new QVBoxLayout(relationships);
    relationshipLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    relationshipLayout->setSpacing(3);
    static const char* const names[kRelationships] = {"IDC_CORRESPONDING", "IDC_ALTINT",
                                                      "IDC_ALTEXT",        "IDC_CONSECINT",
                                                      "IDC_VERTICAL",      "IDC_ADJACENT"};
    // QT_TR_NOOP only marks the captions for translation; tr looks them up when the boxes are
    // made.
    static const char* const captions[kRelationships] = {
        QT_TR_NOOP("Corresponding"),      QT_TR_NOOP("Alternate interior"),
        QT_TR_NOOP("Alternate exterior"), QT_TR_NOOP("Consecutive interior"),
        QT_TR_NOOP("Vertical"),           QT_TR_NOOP("Adjacent")};
    for (int code = 0; code < kRelationships; ++code)
        m_switches[code] = m_form->addCheckBox(relationships, names[code], tr(captions[code]));
    panes->addWidget(relationships);

    m_form->complexityGroup->setTitle(tr("Complexity"));
    // Button order gives questionKind, 0 to 5, so the last two captions are the kinds that exclude
    // vertical and adjacent.
    m_kind = m_form->addRadioGroup(
        m_form->complexityGroup, "buttonGroup11",
        {"IDC_RADIO11", "IDC_RADIO12", "IDC_RADIO13", "IDC_RADIO14", "IDC_RADIO15", "IDC_RADIO16"},
        {tr("Name the relationship"), tr("Given parallel lines, find the missing angle"),
         tr("Given parallel lines, find the value of x"),
         tr("Given parallel lines, find the angle measure after solving for x"),
         tr("State the angle measure that makes the lines parallel"),
         tr("State the value of x that makes the lines parallel")});
    setWindowTitle(tr("Parallel Lines"));
    resize(897, 535);
    setupCommonControls();
}

void MParallelLinesOptions::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    exchangeRadioIndex(dx, m_terminology, terminology);
    for (int code = 0; code < kRelationships; ++code)
        exchangeCheckBox(dx, m_switches[code], *relationshipSwitch(code));
    exchangeCheckBox(dx, m_simple, simpleDiagrams);
    exchangeRadioIndex(dx, m_kind, questionKind);
}

void MParallelLinesOptions::updateDependentControls()
{
    // One box stands for all six, since the constructor creates them together.
    QCheckBox* consecutive = m_switches[3];
    if (!consecutive)
        return;
    static const char* const words[3] = {QT_TR_NOOP("Consecutive interior"),
                                         QT_TR_NOOP("Same-side interior"),
                                         QT_TR_NOOP("Co-interior")};
    // An index outside the three wordings leaves the caption unchanged.
    if (terminology >= 0 && terminology <= 2)
        consecutive->setText(tr(words[terminology]));
    // Must run before the loop, which copies the corrected members to the boxes. Going from kind 4
    // back to 2 enables vertical and adjacent again, but they stay unchecked because their members
    // were set to 0.
    applyConsistencyRules();
    // The limit has to agree with the questionKind test in applyConsistencyRules, or a box could
    // be enabled that the rules keep clearing.
    const bool pairAtOneCrossingAllowed = questionKind <= 3;
    for (int code = 0; code < kRelationships; ++code) {
        // setChecked emits no clicked signal, so the rules do not run again on their own change.
        m_switches[code]->setChecked(*relationshipSwitch(code) != 0);
        if (code >= 4)
            m_switches[code]->setEnabled(pairAtOneCrossingAllowed);
    }
}
