// The topic "Probability of independent and dependent events, word problems": saved options,
// presets and texts, the answer forms, the identity values that tell questions apart, the two
// choices of the kind-only questions, the wrong choices taken from other stories, and the
// options dialog on its real widgets.
#include "MProbabilityIndependenceWordProblemsGeneratorVYT.h"
#include "MProbabilityIndependenceWordProblemsOptionsVYT.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MApproximation.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

namespace {

const char kClass[] = "MProbabilityIndependenceWordProblemsGeneratorVYT";
using Generator = MProbabilityIndependenceWordProblemsGeneratorVYT;
const int kCode = Generator::kTopicCode;

using V = MProbabilityIndependenceWordProblemsValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// Saved options: version, multipleChoice, eventsKind, numberOfEvents, complexity.
// A set read from a saved list by position (the table's version, then each option in saved
// order): for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

QString plain(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

QString sideText(const MExpression& side)
{
    return QString::fromUtf8(side.text(0).text());
}

// "word", "word;   left = right", "left ~ right": the items as a reader sees them.
QString shown(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (const MApproximation* a = item->approximation())
            text += sideText(a->leftSide()) + " ~ " + sideText(a->rightSide());
        else if (const MEquation* e = item->equation())
            text += sideText(e->leftSide()) + " = " + sideText(e->rightSide());
        else
            text += plain(item);
    }
    return text;
}

QString choiceShown(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return shown(choice);
}

} // namespace

TEST(IndependenceWordProblemsTopic, OptionsPresetsAndTexts)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 2, 0, 0}), set->optionsData());
    EXPECT_EQ(Generator::kSpaceTrailing, set->spaceTrailing());
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 2, 0, 0}},
                  {TopicStart::Medium, {1, 1, 2, 0, 2}},
                  {TopicStart::Hard, {1, 1, 2, 1, 2}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }
    // Values from a damaged file come back into range.
    EXPECT_EQ(topicInts({1, 0, 2, 2, 0}), loadedWith({1, -1, 7, 5, -3})->optionsData());
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 2, 0, 0}))),
                 MLoadingFutureVersionException);

    const struct
    {
        int complexity;
        const char* directions;
        const char* description;
    } texts[] = {
        {0, "Determine whether the scenario involves independent or dependent events.",
         "Determining Independence, Word Problems"},
        {1, "Find the probability.", "Probability and Independence, Word Problems"},
        {2,
         "Determine whether the scenario involves independent or dependent events.  Then find "
         "the probability.",
         "Probability and Independence, Word Problems"},
    };
    for (const auto& t : texts) {
        std::unique_ptr<MGenerator> made =
            setWith({{&V::numberOfEvents, 2}, {&V::complexity, t.complexity}});
        const auto questions = makeTopicQuestions(*made, 1, 3);
        ASSERT_NE(nullptr, questions[0]);
        EXPECT_EQ(Generator::kSpaceTrailing, questions[0]->spaceTrailing());
        EXPECT_STREQ(t.directions, made->topicDirections().text());
        EXPECT_STREQ(t.description, made->description().text());
    }
}

// The probability is the reduced fraction, "=" its decimal when that has at most three places,
// else "≈" its value in thousandths (half a thousandth rounding up).
TEST(IndependenceWordProblemsTopic, AnswerForms)
{
    const struct
    {
        int complexity;
        bool dependent;
        const char* probability;
        const char* expected;
    } cases[] = {
        {0, true, "13/52*12/51", "Dependent"},
        {0, false, "1/4", "Independent"},
        {1, false, "1/2*1/2", "\\frac14 = 0.25"},
        {1, false, "13/52*13/52", "\\frac1{16} ~ 0.063"},
        {1, true, "3/6*3/5", "\\frac3{10} = 0.3"},
        {1, false, "(1/4)^5", "\\frac1{1024} ~ 0.001"},
        {2, true, "13/52*12/51", "Dependent;   \\frac1{17} ~ 0.059"},
    };
    for (const auto& c : cases) {
        MExpression value(c.probability);
        value.simplify();
        EXPECT_EQ(QString::fromLatin1(c.expected),
                  shown(Generator::formatAnswer(c.complexity, c.dependent, value)))
            << c.probability;
    }
}

// Identity values: the kind, the story's number, the number-of-events option as set (not as
// drawn), and the story's two counts only when a probability is asked.
TEST(IndependenceWordProblemsTopic, IdentityValuesFollowTheOptions)
{
    for (int numberOfEvents : {0, 1, 2}) {
        for (int complexity : {0, 1, 2}) {
            SCOPED_TRACE(numberOfEvents * 10 + complexity);
            std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                                       {&V::numberOfEvents, numberOfEvents},
                                                       {&V::complexity, complexity}});
            bool countsSeen = false;
            for (const auto& q : makeTopicQuestions(*set, 30, quint32(7 + complexity))) {
                ASSERT_NE(nullptr, q);
                ASSERT_TRUE(topicQuestionShapeFaults(*q, kCode, 8).isEmpty());
                MMathList answer;
                q->getChoice(q->answerIndex(), answer);
                if (complexity != 1) {
                    EXPECT_EQ(q->idConst(1) == 1 ? "Dependent" : "Independent",
                              plain(answer.itemAt(0)));
                }
                EXPECT_GE(q->idConst(2), 1);
                EXPECT_LE(q->idConst(2), 19);
                EXPECT_EQ(numberOfEvents, q->idConst(3));
                if (complexity == 0) {
                    EXPECT_EQ(0, q->idConst(4));
                    EXPECT_EQ(0, q->idConst(5));
                }
                countsSeen = countsSeen || q->idConst(4) != 0;
                EXPECT_EQ(0, q->idConst(6));
            }
            EXPECT_EQ(complexity != 0, countsSeen);
        }
    }
}

// Independent two-event stories, kind only: always "Independent" against "Dependent", and since
// the counts do not tell questions apart the set holds at most one question per story.
TEST(IndependenceWordProblemsTopic, KindOnlyQuestionsOfferTheTwoWords)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1}, {&V::eventsKind, 0}});
    std::set<int> stories;
    for (const auto& q : makeTopicQuestions(*set, 40, 11)) {
        if (!q)
            continue;
        ASSERT_TRUE(topicQuestionShapeFaults(*q, kCode, 8).isEmpty());
        EXPECT_EQ(2, q->numChoices());
        EXPECT_EQ(2, q->maxChoices());
        EXPECT_EQ(QStringLiteral("Independent"), choiceShown(*q, q->answerIndex()));
        EXPECT_EQ(QStringLiteral("Dependent"), choiceShown(*q, 1 - q->answerIndex()));
        EXPECT_EQ(0, q->idConst(1));
        stories.insert(q->idConst(2));
    }
    EXPECT_GT(stories.size(), 10u);
    EXPECT_LE(stories.size(), 19u);

    std::unique_ptr<MGenerator> easy = makeTopicSet(kClass, TopicStart::Easy, 8);
    for (const auto& q : makeTopicQuestions(*easy, 10, 5)) {
        ASSERT_NE(nullptr, q);
        std::set<QString> words{choiceShown(*q, 0), choiceShown(*q, 1)};
        EXPECT_EQ((std::set<QString>{"Dependent", "Independent"}), words);
    }
    EXPECT_STREQ("Determine whether the scenario involves independent or dependent events.",
                 easy->topicDirections().text());
}

// Wrong choices are answers of other stories: whatever the options, their kind is drawn anew, so
// with independent events only a wrong choice may still say "Dependent"; and no wrong choice
// repeats the answer.
TEST(IndependenceWordProblemsTopic, WrongChoicesComeFromOtherStories)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                               {&V::eventsKind, 0},
                                               {&V::numberOfEvents, 1},
                                               {&V::complexity, 2}});
    int otherWord = 0;
    for (const auto& q : makeTopicQuestions(*set, 20, 23)) {
        ASSERT_NE(nullptr, q);
        ASSERT_TRUE(topicQuestionShapeFaults(*q, kCode, 8).isEmpty());
        EXPECT_EQ(5, q->maxChoices());
        const QString answer = choiceShown(*q, q->answerIndex());
        EXPECT_TRUE(answer.startsWith("Independent;   ")) << answer.toStdString();
        for (int i = 0; i < 5; ++i) {
            const QString choice = choiceShown(*q, i);
            EXPECT_TRUE(choice.contains(";   \\frac")) << choice.toStdString();
            if (i != q->answerIndex()) {
                EXPECT_NE(answer, choice);
                otherWord += choice.startsWith("Dependent");
            }
        }
    }
    EXPECT_GT(otherWord, 0);
}

TEST(IndependenceWordProblemsTopic, StatementsWrapAtTheNarrowWidth)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::numberOfEvents, 1}, {&V::complexity, 1}});
    int wrapped = 0;
    for (const auto& q : makeTopicQuestions(*set, 20, 9)) {
        ASSERT_NE(nullptr, q);
        const MMathList statement = q->statement();
        if (statement.count() == 1 && statement.itemAt(0)->verticalList() &&
            statement.itemAt(0)->verticalList()->count() > 1)
            ++wrapped;
    }
    EXPECT_GT(wrapped, 5);
}

TEST(IndependenceWordProblemsTopic, DialogExchangesItsControls)
{
    std::unique_ptr<MGenerator> set = setWith({});
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    whenSamplesShown(dialog, [&] {
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_DEPENDENT"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_EITHERNUMBER"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_FINDPROBABILITY"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_EQ(QStringLiteral("Probability of Independent and Dependent Events, Word Problems"),
              dialog->windowTitle());
    EXPECT_EQ(topicInts({1, 1, 1, 2, 1}), set->optionsData());
}
