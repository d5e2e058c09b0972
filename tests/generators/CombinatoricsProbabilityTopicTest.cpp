// The topic "Probability with permutations and combinations": saved options, presets and texts,
// the problem kinds each option makes, the wrong choices in the form of the question's kind and
// distinct from the answer in value, the percentages with their signs, and the options dialog on
// its real widgets. The catalogue's stories are counted again in the topic's check.
#include "MCombinatoricsProbabilityGeneratorVYT.h"
#include "MCombinatoricsProbabilityOptionsVYT.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MApproximation.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

const char kClass[] = "MCombinatoricsProbabilityGeneratorVYT";
const int kCode = MCombinatoricsProbabilityGeneratorVYT::kTopicCode;

using V = MCombinatoricsProbabilityValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// A set read from a saved list by position (the table's version, then each option in saved
// order): for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

// The problem type 0..4 a question was made as, from its identity values.
int problemTypeOf(const MExpQuestion& q)
{
    switch (q.idConst(2)) {
    case 0:
    case 1:
        return 0;
    case 3:
        return q.idConst(3) == 0 ? 1 : 2;
    default:
        return q.idConst(3) == 0 ? 3 : 4;
    }
}

struct ShownChoice
{
    bool approximate = false;
    int numerator = 0;
    int denominator = 0;
    double percent = 0;
};

// A choice as the fraction, the sign and the percentage it shows.
bool readChoice(const MExpQuestion& q, int index, ShownChoice& out)
{
    MMathList choice;
    q.getChoice(index, choice);
    if (choice.count() != 2 || !choice.itemAt(0) || !choice.itemAt(1)->plainText() ||
        QString::fromUtf8(choice.itemAt(1)->plainText()->text()) != QLatin1String("%"))
        return false;
    const MEquation* relation = choice.itemAt(0)->approximation();
    out.approximate = relation != nullptr;
    if (!relation)
        relation = choice.itemAt(0)->equation();
    if (!relation)
        return false;
    const MExpression left = relation->leftSide();
    return left.kind == MExpression::Quotient && left.children.count() == 2 &&
           left.children.at(0)->getInteger(out.numerator) &&
           left.children.at(1)->getInteger(out.denominator) &&
           relation->rightSide().evaluate(out.percent);
}

} // namespace

TEST(CombinatoricsProbabilityTopic, OptionsPresetsAndTexts)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 0}), set->optionsData());
    EXPECT_EQ(MCombinatoricsProbabilityGeneratorVYT::kSpaceTrailing, set->spaceTrailing());
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 0}},
                  {TopicStart::Medium, {1, 1, 1}},
                  {TopicStart::Hard, {1, 1, 3}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }
    // Damaged values come back in range.
    EXPECT_EQ(topicInts({1, 1, 5}), loadedWith({1, 4, 9})->optionsData());
    EXPECT_EQ(topicInts({1, 0, 0}), loadedWith({1, -2, -1})->optionsData());
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 1}))),
                 MLoadingFutureVersionException);

    std::unique_ptr<MGenerator> made = setWith({{&V::multipleChoice, 1}, {&V::questionKind, 5}});
    const auto questions = makeTopicQuestions(*made, 3, 5);
    for (const auto& q : questions) {
        ASSERT_NE(nullptr, q);
        EXPECT_TRUE(topicQuestionShapeFaults(*q, kCode, 8).isEmpty());
        EXPECT_EQ(1000, q->spaceTrailing());
    }
    EXPECT_STREQ("Find the probability of each event.", made->topicDirections().text());
    EXPECT_STREQ("Probability with Combinatorics", made->description().text());
}

// Each option makes its kind of problem; "Any" makes all five kinds, each about as often.
// The wrong choices take the form of the kind made: one chance in a count for a single right
// selection, a power of two below for fair trials.
TEST(CombinatoricsProbabilityTopic, ProblemKindsAndTheirWrongChoices)
{
    for (int option = 0; option <= 5; ++option) {
        SCOPED_TRACE(option);
        std::unique_ptr<MGenerator> set =
            setWith({{&V::multipleChoice, 1}, {&V::questionKind, option}});
        std::map<int, int> types;
        std::set<int> modes;
        for (const auto& q :
             makeTopicQuestions(*set, option == 5 ? 150 : 40, quint32(option + 11))) {
            ASSERT_NE(nullptr, q);
            ASSERT_TRUE(topicQuestionShapeFaults(*q, kCode, 8).isEmpty());
            const int type = problemTypeOf(*q);
            ++types[type];
            if (type == 2 || type == 4)
                modes.insert(q->idConst(3));
            std::set<long long> values;
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                ShownChoice c;
                ASSERT_TRUE(readChoice(*q, i, c)) << i;
                ASSERT_GT(c.denominator, c.numerator);
                ASSERT_GT(c.numerator, 0);
                // Distinct in value: no two fractions of these sizes are closer than 1e-11.
                EXPECT_TRUE(values.insert(std::llround(1e11 * c.numerator / c.denominator)).second);
                if (i == q->answerIndex())
                    continue;
                if (type == 0) {
                    EXPECT_EQ(1, c.numerator);
                }
                if (type == 1 || type == 2) {
                    EXPECT_EQ(0, c.denominator & (c.denominator - 1)) << c.denominator;
                }
            }
        }
        if (option < 5) {
            EXPECT_EQ(1u, types.size());
            EXPECT_EQ(option, types.begin()->first);
        } else {
            ASSERT_EQ(5u, types.size());
            for (const auto& t : types)
                EXPECT_GT(t.second, 15) << t.first;
        }
        if (option == 2 || option == 4) {
            EXPECT_EQ((std::set<int>{1, 2}), modes);
        }
    }
}

// The percentage to a thousandth: "=" when that is the exact value, "≈" when it is rounded.
TEST(CombinatoricsProbabilityTopic, PercentagesShowTheirSign)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1}, {&V::questionKind, 5}});
    int exact = 0, rounded = 0;
    for (const auto& q : makeTopicQuestions(*set, 60, 23)) {
        ASSERT_NE(nullptr, q);
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
            ShownChoice c;
            ASSERT_TRUE(readChoice(*q, i, c));
            const long long scaled = 100000LL * c.numerator;
            const bool isExact = scaled % c.denominator == 0;
            const long long thousandths = (2 * scaled + c.denominator) / (2LL * c.denominator);
            EXPECT_EQ(!isExact, c.approximate) << c.numerator << "/" << c.denominator;
            EXPECT_NEAR(double(thousandths) / 1000, c.percent, 1e-9);
            (isExact ? exact : rounded) += 1;
        }
    }
    EXPECT_GT(exact, 10);
    EXPECT_GT(rounded, 10);
}

TEST(CombinatoricsProbabilityTopic, OrderedAndUnorderedSelectionsAreDifferentQuestions)
{
    std::set<int> kinds;
    threadSrand(8);
    for (int i = 0; i < 60; ++i) {
        CString text;
        MExpression answer;
        qint32 ids[6] = {};
        ASSERT_TRUE(i % 2 ? MCombinatoricsProbabilityGeneratorVYT::makeOneCorrectOrderedProblem(
                                text, answer, ids)
                          : MCombinatoricsProbabilityGeneratorVYT::makeOneCorrectUnorderedProblem(
                                text, answer, ids));
        EXPECT_EQ(i % 2 ? 0 : 1, ids[1]);
        kinds.insert(ids[1]);
        // One chance in the count, kept as 1 over the whole count.
        ASSERT_EQ(MExpression::Quotient, answer.kind);
        EXPECT_TRUE(answer.children.at(0)->equalsInteger(1));
        EXPECT_EQ(0, ids[4]);
        EXPECT_EQ(0, ids[5]);
    }
    EXPECT_EQ(2u, kinds.size());
}

TEST(CombinatoricsProbabilityTopic, DialogExchangesItsControls)
{
    std::unique_ptr<MGenerator> set = setWith({});
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    whenSamplesShown(dialog, [&] {
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_OFATYPEATLEASTMOST"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_EQ(QStringLiteral("Probability with Combinations and Permutations"),
              dialog->windowTitle());
    EXPECT_EQ(QStringLiteral("Find probability of"),
              dialog->findChild<QGroupBox*>(QStringLiteral("groupBox_Complexity"))->title());
    EXPECT_EQ(topicInts({1, 1, 4}), set->optionsData());
}
