// The topic "Probability of mutually exclusive events": saved options and their normalising,
// presets and texts, the two words of a decide question and the line that shows the relation,
// the forms each kind of question draws and how often, the answer 0 of forms 7 and 8 among
// nonzero wrong values, and the options dialog on its real widgets. The answers themselves are
// worked out again from the statements by the topic check.
#include "MProbabilityMutuallyExclusiveGeneratorVYT.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"
#include "TwoEventTopicLines.h"

#include "MException.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Checks a generator through what it saves and prints: sets are built from named options or raw
// saved lists, questions are made from fixed seeds, and their lines, choices and form numbers are
// compared with tables. Several tests count over many questions, because forms and answers are
// drawn at random and one question shows little. The value 0 gets special care, since it is what
// marks exclusive events in an intersection or conditional line. The dialog test registers its
// clicks first, then runs the dialog and reads the saved options last.
const char kClass[] = "MProbabilityMutuallyExclusiveGeneratorVYT";
const int kCode = MProbabilityMutuallyExclusiveGeneratorVYT::kTopicCode;

using V = MProbabilityMutuallyExclusiveValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    // Starts from the defaults, where the addition rule is already on; a test that wants it off
    // has to say so.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// A set read from a saved list by position (the table's version, then each option in saved
// order): for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    // Loads over a fresh default set, so nothing from an earlier case can show through.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

} // namespace

TEST(ProbabilityMutuallyExclusiveTopic, OptionsPresetsAndNormalising)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // version, multiple choice, decimals, notation, question type, addition rule, intersection
    // rule, conditional rule, complement
    EXPECT_EQ(topicInts({1, 0, 0, 0, 0, 1, 0, 0, 0}), set->optionsData());
    // In the Hard row all three rules are 0, as question type 2 uses none of them.
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 0, 0, 0, 1, 0, 0, 0}},
                  {TopicStart::Medium, {1, 1, 0, 0, 1, 1, 0, 0, 0}},
                  {TopicStart::Hard, {1, 1, 0, 0, 2, 0, 0, 0, 1}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }
    // Row two is clamped to the ends: -2 becomes 0, 4 and 2 become 1, type 9 becomes 2 and
    // complement 5 becomes 1. The three rules were valid but are cleared because of type 2. Row
    // three has no rule for type 1, so addition comes back; row four keeps its conditional rule
    // alone.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {{1, -2, 4, 2, 9, 1, 1, 1, 5}, {1, 0, 1, 1, 2, 0, 0, 0, 1}},
        {{1, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 1, 0, 0, 0}},
        {{1, 0, 0, 0, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 0, 0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> loaded = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), loaded->optionsData());
        // Taken from the normalised list, not the stored one: in row two multiple choice is stored
        // as -2 but ends as 0, which means format 9.
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        for (const auto& question : makeTopicQuestions(*loaded, 6, 13)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // Only the first number differs from the default list, so the version is what causes the
    // refusal.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0, 0, 0, 1, 0, 0, 0}))),
                 MLoadingFutureVersionException);

    const struct
    {
        int questionKind;
        const char* directions;
        const char* title;
    } texts[] = {
        {0, "Determine if events [A] and [B] are mutually exclusive.",
         "Determining if Mutually Exclusive"},
        {1, "Events [A] and [B] are mutually exclusive.  Find the missing probability.",
         "Probability of Mutually Exclusive Events"},
        {2, "Find the missing probability.", "Probability of Non-Mutually Exclusive Events"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.title);
        // A new set for each question type, so the texts cannot depend on the type tested before.
        std::unique_ptr<MGenerator> made = setWith({{&V::questionKind, t.questionKind}});
        const auto questions = makeTopicQuestions(*made, 1, 7);
        ASSERT_NE(nullptr, questions[0]);
        EXPECT_STREQ(t.directions, made->topicDirections().text());
        EXPECT_STREQ(t.title, made->description().text());
        EXPECT_EQ(800, questions[0]->spaceTrailing());
    }
}

TEST(ProbabilityMutuallyExclusiveTopic, DecideQuestionsShowTheRelationInTheirLastLine)
{
    // form -> the events of its last line
    const std::map<int, QString> lastLines = {{1, "AorB"}, {2, "AandB"}, {3, "A|B"}};
    // The addition rule is not named because it is on by default; with the other two switched on,
    // all three forms can be drawn.
    std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                               {&V::intersectionRule, 1},
                                               {&V::conditionalRule, 1},
                                               {&V::allowComplement, 1}});
    std::map<int, int> forms;
    std::map<QString, int> answers;
    for (const auto& q : makeTopicQuestions(*set, 150, 5)) {
        ASSERT_NE(nullptr, q);
        EXPECT_EQ(QStringList(), topicQuestionShapeFaults(*q, kCode, 8));
        const int form = q->idConst(1);
        ++forms[form];
        EXPECT_EQ(2, q->numChoices());
        const std::set<QString> shown = {twoEventChoice(*q, 0), twoEventChoice(*q, 1)};
        EXPECT_EQ((std::set<QString>{"Mutually exclusive", "Not mutually exclusive"}), shown);
        const QString answer = twoEventChoice(*q, q->answerIndex());
        ++answers[answer];
        const QList<TwoEventLine> lines = twoEventLines(q->statement());
        ASSERT_EQ(3, lines.size());
        // Guards the lookup below, where at() would throw for a form missing from the map.
        ASSERT_EQ(1u, lastLines.count(form));
        EXPECT_EQ(lastLines.at(form), lines.last().events);
        // P(A and B) = 0 and P(A|B) = 0 exactly for exclusive events.
        if (form == 2 || form == 3) {
            // Compares two yes-or-no answers, so it fails both when exclusive events show a
            // nonzero value and when other events show 0. Form 1 is left out because a union has
            // no such sign: with P(A) = 0.3 and P(B) = 0.4, exclusive events give 0.7 and a union
            // of 0.6 means they overlap.
            EXPECT_EQ(answer == QLatin1String("Mutually exclusive"),
                      lines.last().value == QLatin1String("0"));
        }
    }
    // Since each form was found in the map above, three different ones means all of 1, 2 and 3
    // were drawn.
    EXPECT_EQ(3u, forms.size());
    // Each answer must be right at least 46 times in 150, well below an even 75, so chance
    // variation has room but a strong lean to one side fails.
    EXPECT_GT(answers["Mutually exclusive"], 45);
    EXPECT_GT(answers["Not mutually exclusive"], 45);
}

TEST(ProbabilityMutuallyExclusiveTopic, FindQuestionsDrawTheirFormsInProportion)
{
    // With all three rules on, forms 4 to 6 together are as likely as form 7 and as form 8.
    std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                               {&V::questionKind, 1},
                                               {&V::intersectionRule, 1},
                                               {&V::conditionalRule, 1}});
    std::map<int, int> forms;
    // Divides evenly: 450 / 3 = 150 questions for each of the three groups, and 150 / 3 = 50 for
    // each of forms 4, 5 and 6.
    const int count = 450;
    for (const auto& q : makeTopicQuestions(*set, count, 8)) {
        ASSERT_NE(nullptr, q);
        EXPECT_EQ(QStringList(), topicQuestionShapeFaults(*q, kCode, 8));
        const int form = q->idConst(1);
        ++forms[form];
        const QList<TwoEventLine> lines = twoEventLines(q->statement());
        // Complement is off here, so "notA" and "notB" may not appear; "?" stands in the value and
        // does not affect this check.
        for (const TwoEventLine& line : lines)
            EXPECT_TRUE(QStringList({"A", "B", "AandB", "AorB", "A|B"}).contains(line.events));
        // Forms 4 to 6 are only counted; the checks on the answer 0 below do not apply to them.
        if (form != 7 && form != 8)
            continue;
        // The answer is 0; the four wrong values are other probabilities, never 0.
        EXPECT_EQ(QStringLiteral("0"), twoEventChoice(*q, q->answerIndex()));
        for (int i = 0; i < 5; ++i) {
            if (i != q->answerIndex()) {
                EXPECT_NE(QStringLiteral("0"), twoEventChoice(*q, i));
            }
        }
    }
    // Allows 25 to 75 for an expected 50. The spread of such a count is about 7, so this is nearly
    // four times as wide, yet it would still catch a form drawn as often as form 7.
    for (int form : {4, 5, 6})
        EXPECT_NEAR(count / 9.0, forms[form], 25) << form;
    // Allows 110 to 190 for an expected 150, about four times the spread of 10.
    for (int form : {7, 8})
        EXPECT_NEAR(count / 3.0, forms[form], 40) << form;
    // Reading with [] above would add a missing form with count 0, so a missing form is caught by
    // the lower limits, and this size rules out a sixth one.
    EXPECT_EQ(5u, forms.size());
}

TEST(ProbabilityMutuallyExclusiveTopic, EventsThatAreNotExclusiveNeverShowAZeroIntersection)
{
    // The rule switches do not matter here: both sets make the same questions.
    std::unique_ptr<MGenerator> withRules = setWith({{&V::useDecimals, 1},
                                                     {&V::symbolNotation, 1},
                                                     {&V::questionKind, 2},
                                                     {&V::intersectionRule, 1},
                                                     {&V::conditionalRule, 1},
                                                     {&V::allowComplement, 1}});
    // Addition is switched off by name and the other two rules are off by default, so this set
    // asks for no rule while the first asks for all three.
    std::unique_ptr<MGenerator> without = setWith({{&V::useDecimals, 1},
                                                   {&V::symbolNotation, 1},
                                                   {&V::questionKind, 2},
                                                   {&V::additionRule, 0},
                                                   {&V::allowComplement, 1}});
    // Type 2 clears the rules in both sets. Because the lists are equal, questions are made from
    // only one of the sets below.
    EXPECT_EQ(withRules->optionsData(), without->optionsData());
    std::set<int> forms;
    std::set<QString> events;
    for (const auto& q : makeTopicQuestions(*withRules, 120, 12)) {
        ASSERT_NE(nullptr, q);
        // Format 9, because multiple choice was left at its default of 0.
        EXPECT_EQ(QStringList(), topicQuestionShapeFaults(*q, kCode, 9));
        forms.insert(q->idConst(1));
        for (const TwoEventLine& line : twoEventLines(q->statement())) {
            events.insert(line.events);
            // An intersection that is asked for shows "?" and passes as well; only a printed 0
            // fails.
            if (line.events == QStringLiteral("A∩B")) {
                EXPECT_NE(QStringLiteral("0"), line.value);
            }
        }
    }
    EXPECT_EQ((std::set<int>{9, 10, 11}), forms);
    // Exact match over all 120 questions: the complements have to appear, and no "A|B" line may,
    // although the conditional rule was requested.
    EXPECT_EQ((std::set<QString>{"A", "B", "A∩B", "A∪B", "A^c", "B^c"}), events);
}

TEST(ProbabilityMutuallyExclusiveTopic, DialogRuleBoxesFollowTheQuestionKind)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    dialog->setExampleCount(1);
    // Set inside the dialog's callback and checked after the dialog has closed.
    bool greyed = false, enabledAgain = false, retickedAtOnce = false;
    whenSamplesShown(dialog, [&] {
        auto* addition = dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxAddition"));
        auto* intersection = dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxIntersection"));
        auto* conditional = dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxConditional"));
        // Hard switches to the type that uses no rules. Addition is ticked until then, so finding
        // it cleared shows that the preset did it.
        dialog->findChild<QPushButton*>(QStringLiteral("hard"))->click();
        greyed = !addition->isEnabled() && !intersection->isEnabled() &&
                 !conditional->isEnabled() && !addition->isChecked();
        dialog->findChild<QPushButton*>(QStringLiteral("medium"))->click();
        // Medium needs a rule again and brings back addition alone.
        enabledAgain = addition->isEnabled() && addition->isChecked() && !intersection->isChecked();
        // Clicks the only ticked rule, which must stay ticked.
        addition->click();
        retickedAtOnce = addition->isChecked();
        // Comes after the reading above, since with a second rule ticked the addition box would no
        // longer be the last one.
        intersection->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(4);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_EQ(QStringLiteral("Probability of Mutually Exclusive Events"), dialog->windowTitle());
    EXPECT_TRUE(greyed);
    EXPECT_TRUE(enabledAgain);
    EXPECT_TRUE(retickedAtOnce);
    // Medium gives type 1 with addition, and the later click adds the intersection rule.
    // Complement is 0 again although Hard had been chosen first, and multiple choice is still 0
    // after both presets.
    EXPECT_EQ(topicInts({1, 0, 0, 0, 1, 1, 1, 0, 0}), set->optionsData());
}
