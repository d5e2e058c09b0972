/*
 * Holds the option table, the rules between options and the dialog for them. The constructor hands
 * captions to m_controls, which builds the boxes; exchangeData then addresses these boxes by
 * position, and updateDependentControls brings the values into line before showing them. The order
 * of the captions is thus tied to the indexes used in exchangeData.
 */
#include "MProbabilityIndependentDependentOptionsVYT.h"

#include "MDataExchange.h"
#include "MTopicOptionsForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

// The levels step through the three kinds of question, one each, and only Hard turns on the
// complement and union rules. The rows of the two independence rules name no value for any level.
const TopicOptionTable<MProbabilityIndependentDependentValues>&
MProbabilityIndependentDependentValues::optionTable()
{
    using V = MProbabilityIndependentDependentValues;
    // option, low .. high, {Easy, Medium, Hard}
    static constexpr TopicOption<V> rows[] = {
        {&V::multipleChoice, 0, 1},
        {&V::useDecimals, 0, 1},
        {&V::symbolNotation, 0, 1},
        {&V::questionKind, 0, 2, {DetermineIndependent, FindIndependent, FindDependent}},
        {&V::multiplicationRule, 0, 1},
        {&V::conditionalRule, 0, 1},
        {&V::allowComplement, 0, 1, {0, 0, 1}},
        {&V::allowUnion, 0, 1, {0, 0, 1}},
    };
    static constexpr TopicOptionTable<V> table{1, rows};
    return table;
}

// Passing through FindDependent loses the earlier choice: with only conditionalRule on, both
// become 0, and a later return to another kind turns on multiplicationRule instead.
void MProbabilityIndependentDependentValues::applyConsistencyRules()
{
    if (questionKind == FindDependent) {
        multiplicationRule = 0;
        conditionalRule = 0;
    } else if (!multiplicationRule && !conditionalRule) {
        multiplicationRule = 1;
    }
}

MProbabilityIndependentDependentOptionsVYT::MProbabilityIndependentDependentOptionsVYT(
    QWidget* parent)
    : MTopicOptionsOf(parent)
{
    setObjectName(QStringLiteral("MProbabilityIndependentDependentOptionsVYT"));
    if (!formWanted())
        return;
    resize(862, 477);
    m_form->setupUi(this);
    m_form->optionsGroup->setTitle(tr("Options"));
    TwoEventOptionsForm::Captions captions;
    captions.rulesTitle = tr("Rules for independent events");
    // Position 0 is the multiplication rule and 1 the conditional one; exchangeData and showRules
    // rely on this order.
    captions.rules = {{"checkBoxMultiplication", tr("P(A and B) = P(A)P(B)")},
                      {"checkBoxConditional", tr("P(A|B) = P(A)")}};
    captions.additionalRules = {{"checkBoxAllowComplement", tr("P(not A) = 1 - P(A)")},
                                {"checkBoxAllowUnion", tr("P(A or B) = P(A) + P(B) - P(A and B)")}};
    captions.complexityNames =
        QStringList{"radioButtonDetermineIndependent", "radioButtonFindProbabilityIndependent",
                    "radioButtonFindProbabilityAny"};
    captions.complexityCaptions =
        QStringList{tr("Determine if two events are independent"),
                    tr("Find the missing probability for two independent events"),
                    tr("Find the missing probability for two dependent events")};
    m_controls.build(*m_form, captions, tr("Numbers"), tr("Notation"),
                     tr("Allow problems with additional rules"), tr("Complexity"),
                     {tr("Fractions"), tr("Decimals")}, {tr("And, or, not"), tr("∩, U, c")});
    setWindowTitle(tr("Probability of Independent and Dependent Events"));
    setupCommonControls();
}

void MProbabilityIndependentDependentOptionsVYT::exchangeData(MDataExchange& dx)
{
    exchangeCommon(dx, multipleChoice);
    m_controls.exchangeFormatAndKind(dx, *this);
    // Guards the fixed indexes below. If the constructor returned before build, there are no boxes
    // to exchange and the rule options keep their values.
    if (m_controls.rules.size() == 2 && m_controls.additionalRules.size() == 2) {
        exchangeCheckBox(dx, m_controls.rules[0], multiplicationRule);
        exchangeCheckBox(dx, m_controls.rules[1], conditionalRule);
        exchangeCheckBox(dx, m_controls.additionalRules[0], allowComplement);
        exchangeCheckBox(dx, m_controls.additionalRules[1], allowUnion);
    }
}

void MProbabilityIndependentDependentOptionsVYT::updateDependentControls()
{
    // Must run first, so that showRules receives corrected values: with both boxes cleared for an
    // independent-events question, it is passed {1, 0} and the multiplication box comes back on.
    applyConsistencyRules();
    m_controls.showRules({multiplicationRule, conditionalRule}, questionKind != FindDependent);
}
