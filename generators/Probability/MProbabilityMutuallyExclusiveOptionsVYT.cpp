/*
 * Defines the ranges, levels and mutual constraints of the options for mutually exclusive events,
 * and the dialog that edits them. Captions go into m_controls in a fixed order, and the values are
 * later exchanged with the resulting boxes by index. Whenever the dependent controls are updated,
 * the constraints are applied to the values before the rule boxes are shown.
 */
#include "MProbabilityMutuallyExclusiveOptionsVYT.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

// Hard is the only level that allows complements, and it asks about events that are not mutually
// exclusive. None of the three exclusivity rules has a value for a level, so their rows give just
// the range.
const TopicOptionTable<MProbabilityMutuallyExclusiveValues>&
MProbabilityMutuallyExclusiveValues::optionTable()
{
    using V = MProbabilityMutuallyExclusiveValues;
    // option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::useDecimals, 0, 1},
        {&V::symbolNotation, 0, 1},
        {&V::questionKind, 0, 2, {DetermineExclusive, FindExclusive, FindNotExclusive}},
        {&V::additionRule, 0, 1},
        {&V::intersectionRule, 0, 1},
        {&V::conditionalRule, 0, 1},
        {&V::allowComplement, 0, 1, {0, 0, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

void MProbabilityMutuallyExclusiveValues::applyConsistencyRules()
{
    // These rules hold only for exclusive events, so all three are cleared. For the other kinds an
    // empty choice falls back to the addition rule, while a choice such as intersection and
    // conditional together is left alone.
    if (questionKind == FindNotExclusive) {
        additionRule = 0;
        intersectionRule = 0;
        conditionalRule = 0;
    } else if (!additionRule && !intersectionRule && !conditionalRule) {
        additionRule = 1;
    }
}

MProbabilityMutuallyExclusiveOptionsVYT::MProbabilityMutuallyExclusiveOptionsVYT(QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MProbabilityMutuallyExclusiveOptionsVYT"));
    // Leaving here means build is never called, which is why exchangeData checks the number of
    // boxes before it indexes them.
    if (!formWanted())
        return;
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    TwoEventOptionsForm::Captions captions;
    captions.rulesTitle = tr("Rules for mutually exclusive events");
    // The order addition, intersection, conditional is repeated in exchangeData and in the list
    // given to showRules; a change here has to be made in both.
    captions.rules = {{"checkBoxAddition", tr("P(A or B) = P(A) + P(B)")},
                      {"checkBoxIntersection", tr("P(A and B) = 0")},
                      {"checkBoxConditional", tr("P(A|B) = 0")}};
    captions.additionalRules = {{"checkBoxAllowComplement", tr("P(not A) = 1 - P(A)")}};
    captions.complexityNames =
        QStringList{"radioButtonDetermineExclusive", "radioButtonFindProbabilityExclusive",
                    "radioButtonFindProbabilityNotExclusive"};
    captions.complexityCaptions =
        QStringList{tr("Determine if two events are mutually exclusive"),
                    tr("Find the missing probability for two mutually exclusive events"),
                    tr("Find the missing probability for two non-mutually exclusive events")};
    m_controls.build(*m_form, captions, tr("Numbers"), tr("Notation"),
                     tr("Allow problems with additional rules"), tr("Complexity"),
                     {tr("Fractions"), tr("Decimals")}, {tr("And, or, not"), tr("∩, U, c")});
    setWindowTitle(tr("Probability of Mutually Exclusive Events"));
    setupCommonControls();
}

void MProbabilityMutuallyExclusiveOptionsVYT::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    m_controls.exchangeFormatAndKind(dx, *this);
    // Three rules and one additional rule are expected, matching the captions. If a caption is
    // added without changing these counts, none of the four boxes is exchanged any more.
    if (m_controls.rules.size() == 3 && m_controls.additionalRules.size() == 1) {
        exchangeCheckBox(dx, m_controls.rules[0], additionRule);
        exchangeCheckBox(dx, m_controls.rules[1], intersectionRule);
        exchangeCheckBox(dx, m_controls.rules[2], conditionalRule);
        exchangeCheckBox(dx, m_controls.additionalRules[0], allowComplement);
    }
}

void MProbabilityMutuallyExclusiveOptionsVYT::updateDependentControls()
{
    applyConsistencyRules();
    // The second argument is false for FindNotExclusive, the kind for which the line above has
    // just set all three values to 0.
    m_controls.showRules({additionRule, intersectionRule, conditionalRule},
                         questionKind != FindNotExclusive);
}
