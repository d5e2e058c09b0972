// The topic "Probability of independent and dependent events": saved options and their
// normalising, presets and texts, the lines each kind of question may show, the two words of a
// decide question, the five values of a find question in one number format, the identity values
// and the options dialog on its real widgets. The answers themselves are worked out again from
// the statements by the topic check.
#include "MProbabilityIndependentDependentGeneratorVYT.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"
#include "TwoEventTopicLines.h"

#include "MException.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Checks one topic generator from the outside: each test builds a fresh set, makes questions from
// a fixed seed and reads back the option list, the texts, the statement lines and the choices.
// setWith and loadedWith are the two ways in, by named option or by raw saved list. Statements are
// split into pairs of events and value, so a test can compare which events a line shows and what
// stands beside them. The last test drives the real dialog instead; its clicks must be registered
// before the dialog is run, and their results are read after it returns.
const char kClass[] = "MProbabilityIndependentDependentGeneratorVYT";
const int kCode = MProbabilityIndependentDependentGeneratorVYT::kTopicCode;

using V = MProbabilityIndependentDependentValues;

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
    // The numbers go into the saved bytes as given, out of range or not, so a difference seen
    // afterwards comes from the loading. A load that throws passes straight through to the calling
    // test.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

// Looks at the written form only. "3/20" and a whole number such as "1" pass; "0.15" fails at the
// point, and a sign fails too.
bool isFraction(const QString& value)
{
    // Static, so the pattern is built once and reused for each line and choice tested.
    static const QRegularExpression form(QStringLiteral("^\\d+(/\\d+)?$"));
    return form.match(value).hasMatch();
}

// The counterpart of isFraction: "0.15" passes and "3/20" fails. Whole numbers pass both, so a
// lone "1" cannot tell the two formats apart. A digit is needed before the point, so ".5" fails.
bool isDecimal(const QString& value)
{
    static const QRegularExpression form(QStringLiteral("^\\d+(\\.\\d+)?$"));
    return form.match(value).hasMatch();
}

} // namespace

TEST(ProbabilityIndependentDependentTopic, OptionsPresetsAndNormalising)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    // Stops the test here on null, because the next check dereferences the set.
    ASSERT_NE(nullptr, set);
    // version, multiple choice, decimals, notation, question type, multiplication rule,
    // conditional rule, complement, union
    EXPECT_EQ(topicInts({1, 0, 0, 0, 0, 1, 0, 0, 0}), set->optionsData());
    // The presets are made with answer format 8, which is why the second number is 1 in each row
    // although the defaults above have 0 there.
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 0, 0, 0, 1, 0, 0, 0}},
                  {TopicStart::Medium, {1, 1, 0, 0, 1, 1, 0, 0, 0}},
                  // Dependent events use no rule for independent ones.
                  {TopicStart::Hard, {1, 1, 0, 0, 2, 0, 0, 1, 1}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }
    // Row two shows the clamping: 5 becomes 1, -3 becomes 0, 9 becomes 1 and question type 7
    // becomes 2. Type 2 then clears both rules, so 4 and 4 end as 0 and 0. Row three has no rule
    // at all for type 0, and multiplication is switched on. Row four keeps multiplication off,
    // since the conditional rule alone is enough.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {{1, 5, -3, 9, 7, 4, 4, -1, 3}, {1, 1, 0, 1, 2, 0, 0, 0, 1}},
        {{1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1, 0, 0, 0}},
        {{1, 0, 0, 0, 1, 0, 1, 0, 0}, {1, 0, 0, 0, 1, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> loaded = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), loaded->optionsData());
        // Position 0 is the version, so position 1 is multiple choice: 1 goes with format 8 and 0
        // with format 9.
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        // A normalised list must also be usable, so a few questions are made from each one and
        // their shape is checked.
        for (const auto& question : makeTopicQuestions(*loaded, 6, 13)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0, 0, 0, 1, 0, 0, 0}))),
                 MLoadingFutureVersionException);
    // The refused load must leave the set as it was, still at its defaults.
    EXPECT_EQ(topicInts({1, 0, 0, 0, 0, 1, 0, 0, 0}), future->optionsData());

    // Only 8 and 9 switch the format.
    std::unique_ptr<MGenerator> switched = makeTopicSet(kClass);
    // The order matters: 10 is tried while multiple choice is still 0, then 8 on the same set
    // turns it to 1. Trying 8 first would leave 1 in place and change what the check on 10 shows.
    switched->setAnswerFormat(10);
    EXPECT_EQ(topicInts({1, 0, 0, 0, 0, 1, 0, 0, 0}), switched->optionsData());
    switched->setAnswerFormat(8);
    EXPECT_EQ(topicInts({1, 1, 0, 0, 0, 1, 0, 0, 0}), switched->optionsData());
}

TEST(ProbabilityIndependentDependentTopic, DirectionsTitlesAndTrailingSpace)
{
    const struct
    {
        int questionKind;
        const char* directions;
        const char* title;
    } texts[] = {
        {0, "Determine if events [A] and [B] are independent.", "Determining Independence"},
        {1, "Events [A] and [B] are independent.  Find the missing probability.",
         "Probability of Independent Events"},
        {2, "Find the missing probability.", "Probability of Dependent Events"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.title);
        // Only the question type is set, so the texts are those of the default options for that
        // type.
        std::unique_ptr<MGenerator> set = setWith({{&V::questionKind, t.questionKind}});
        EXPECT_EQ(800, set->spaceTrailing());
        const auto questions = makeTopicQuestions(*set, 1, 7);
        ASSERT_NE(nullptr, questions[0]);
        // Compares the characters, not the pointers, so the square brackets and the two spaces
        // after a full stop count as part of the expected text.
        EXPECT_STREQ(t.directions, set->topicDirections().text());
        EXPECT_STREQ(t.title, set->description().text());
        EXPECT_EQ(800, questions[0]->spaceTrailing());
    }
}

TEST(ProbabilityIndependentDependentTopic, DecideQuestionsOfferTheTwoWords)
{
    // With one rule on, the form is fixed and so is its last line: multiplication gives form 1 and
    // "AandB", the conditional rule form 2 and "A|B". With both on either form may come, so
    // lastLine is null and that check is skipped. The last row also turns on complement and union,
    // yet expects the same two forms.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::set<int> forms;
        // The events of the last line of every problem, where the rule fixes it.
        const char* lastLine;
    } cases[] = {
        {{1, 1, 0, 0, 0, 1, 0, 0, 0}, {1}, "AandB"},
        {{1, 1, 0, 0, 0, 0, 1, 0, 0}, {2}, "A|B"},
        {{1, 1, 0, 0, 0, 1, 1, 0, 0}, {1, 2}, nullptr},
        {{1, 0, 1, 1, 0, 1, 1, 1, 1}, {1, 2}, nullptr},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = loadedWith(c.stored);
        std::set<int> forms;
        std::map<QString, int> answers;
        for (const auto& q : makeTopicQuestions(*set, 60, 3)) {
            ASSERT_NE(nullptr, q);
            const int format = c.stored.begin()[1] ? 8 : 9;
            EXPECT_EQ(QStringList(), topicQuestionShapeFaults(*q, kCode, format));
            // Identity value 1 is the number of the form the question was drawn from.
            forms.insert(q->idConst(1));
            EXPECT_EQ(2, q->numChoices());
            EXPECT_EQ(2, q->maxChoices());
            // A set, because the two words may stand in either order.
            const std::set<QString> shown = {twoEventChoice(*q, 0), twoEventChoice(*q, 1)};
            EXPECT_EQ((std::set<QString>{"Independent", "Dependent"}), shown);
            ++answers[twoEventChoice(*q, q->answerIndex())];
            const QList<TwoEventLine> lines = twoEventLines(q->statement());
            // Must be an assertion that stops the test: the call to last() below needs a line to
            // be there.
            ASSERT_EQ(3, lines.size());
            // A decide question gives all three values; a "?" belongs to the find questions.
            for (const TwoEventLine& line : lines)
                EXPECT_NE(QStringLiteral("?"), line.value);
            if (c.lastLine) {
                EXPECT_EQ(QString::fromUtf8(c.lastLine), lines.last().events);
            }
        }
        // Equality works both ways: each listed form has to turn up within the 60 questions, and
        // no other form may.
        EXPECT_EQ(c.forms, forms);
        // Each word must be the right answer at least 16 times in 60, which leaves at most 44 for
        // the other. An answer that leaned heavily to one side would fail here.
        EXPECT_GT(answers["Independent"], 15);
        EXPECT_GT(answers["Dependent"], 15);
    }
}

TEST(ProbabilityIndependentDependentTopic, FindQuestionsShowTheirFormsLinesAndFiveValues)
{
    // For type 1 the rules choose the forms: multiplication gives 3 to 5, the conditional rule 6
    // to 9, and both together 3 to 9. Type 2 gives 10 to 15 with both rules off. Complement and
    // union add events to the lines but no forms. The last row uses the symbol notation, so
    // "AandB" becomes "A∩B" and "notA" becomes "A^c".
    const struct
    {
        std::initializer_list<qint32> stored;
        std::set<int> forms;
        // Every line's events must be among these.
        std::set<QString> events;
    } cases[] = {
        {{1, 1, 0, 0, 1, 1, 0, 0, 0}, {3, 4, 5}, {"A", "B", "AandB"}},
        {{1, 1, 1, 0, 1, 0, 1, 0, 0}, {6, 7, 8, 9}, {"A", "B", "A|B", "B|A"}},
        {{1, 1, 0, 0, 2, 0, 0, 0, 0}, {10, 11, 12, 13, 14, 15}, {"A", "B", "AandB", "A|B", "B|A"}},
        {{1, 0, 1, 0, 2, 0, 0, 1, 1},
         {10, 11, 12, 13, 14, 15},
         {"A", "B", "AandB", "A|B", "B|A", "notA", "notB", "AorB"}},
        {{1, 1, 0, 1, 1, 1, 1, 1, 1},
         {3, 4, 5, 6, 7, 8, 9},
         {"A", "B", "A∩B", "A|B", "B|A", "A^c", "B^c", "A∪B"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = loadedWith(c.stored);
        // Position 2 of the saved list is the decimals switch; it decides which of the two form
        // checks applies to lines and choices alike.
        const bool decimals = c.stored.begin()[2] != 0;
        std::set<int> forms;
        std::set<QString> seen;
        for (const auto& q : makeTopicQuestions(*set, 80, 11)) {
            ASSERT_NE(nullptr, q);
            const int format = c.stored.begin()[1] ? 8 : 9;
            EXPECT_EQ(QStringList(), topicQuestionShapeFaults(*q, kCode, format));
            forms.insert(q->idConst(1));
            EXPECT_EQ(0, q->idConst(5));
            EXPECT_EQ(0, q->idConst(6));
            const QList<TwoEventLine> lines = twoEventLines(q->statement());
            // At least two given values and the one asked for; a statement may have more lines
            // than that.
            ASSERT_GE(lines.size(), 3);
            for (int i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(1u, c.events.count(lines[i].events)) << lines[i].events.toStdString();
                seen.insert(lines[i].events);
                // Says two things at once: the last line is the "?", and no line before it is.
                EXPECT_EQ(i == lines.size() - 1, lines[i].value == QLatin1String("?"));
                // The last line is left out because "?" is neither a fraction nor a decimal.
                if (i < lines.size() - 1) {
                    EXPECT_TRUE(decimals ? isDecimal(lines[i].value) : isFraction(lines[i].value))
                        << lines[i].value.toStdString();
                }
            }
            // Five distinct values, all in the statement's number format, free response too.
            std::set<QString> choices;
            for (int i = 0; i < 5; ++i) {
                const QString choice = twoEventChoice(*q, i);
                choices.insert(choice);
                EXPECT_TRUE(decimals ? isDecimal(choice) : isFraction(choice))
                    << choice.toStdString();
            }
            // The set holds the choices as written, so a repeated text would bring the size below
            // five.
            EXPECT_EQ(5u, choices.size());
        }
        EXPECT_EQ(c.forms, forms);
        // Together the 80 questions must show each listed kind of line at least once. The check
        // inside the loop alone would still pass if, say, the complement lines had stopped
        // appearing.
        EXPECT_EQ(c.events, seen);
    }
}

TEST(ProbabilityIndependentDependentTopic, SameFormAndProbabilitiesAreTheSameQuestion)
{
    // Complement lines change the wording, not the identity: the identity values are the topic
    // code, the form, three fingerprints and two zeros.
    std::unique_ptr<MGenerator> set = setWith({{&V::questionKind, 1}, {&V::allowComplement, 1}});
    // Maps the seven identity values of a question to the different statement texts seen with
    // them.
    std::map<std::vector<int>, std::set<QString>> wordings;
    // So many questions are made so that some identities come up more than once; without repeats
    // there would be nothing to compare.
    for (const auto& q : makeTopicQuestions(*set, 400, 21)) {
        ASSERT_NE(nullptr, q);
        std::vector<int> ids;
        for (int i = 0; i < 7; ++i)
            ids.push_back(q->idConst(i));
        EXPECT_EQ(kCode, ids[0]);
        wordings[ids].insert(QString::fromUtf8(q->statement().plainText().text()));
    }
    // Counts the identities with two or more texts. The same text seen twice stays one entry in
    // its set and adds nothing.
    int repeated = 0;
    for (const auto& w : wordings)
        repeated += w.second.size() > 1 ? 1 : 0;
    EXPECT_GT(repeated, 0);
}

TEST(ProbabilityIndependentDependentTopic, DialogRuleBoxesFollowTheQuestionKind)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    dialog->setExampleCount(1);
    // The clicks only record what they see in these flags. They live outside the lambda, which
    // holds them by reference, and are checked once the dialog has returned.
    bool greyedWhenDependent = false, clearedWhenDependent = false;
    bool enabledAgain = false, multiplicationAgain = false, retickedAtOnce = false;
    bool hardPicksDependent = false;
    whenSamplesShown(dialog, [&] {
        auto* multiplication =
            dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxMultiplication"));
        auto* conditional = dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxConditional"));
        // Multiplication is ticked by default and conditional is not. Ticking it first makes both
        // boxes start ticked, so finding them cleared later means something.
        conditional->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("radioButtonFindProbabilityAny"))
            ->click();
        greyedWhenDependent = !multiplication->isEnabled() && !conditional->isEnabled();
        clearedWhenDependent = !multiplication->isChecked() && !conditional->isChecked();
        dialog->findChild<QAbstractButton*>(QStringLiteral("radioButtonDetermineIndependent"))
            ->click();
        enabledAgain = multiplication->isEnabled() && conditional->isEnabled();
        // Going back to a type that needs a rule restores multiplication only; the conditional
        // tick made earlier is not remembered.
        multiplicationAgain = multiplication->isChecked() && !conditional->isChecked();
        // Multiplication is now the only rule ticked, so the click that would clear it has to
        // leave it ticked.
        multiplication->click();
        retickedAtOnce = multiplication->isChecked();
        dialog->findChild<QPushButton*>(QStringLiteral("hard"))->click();
        hardPicksDependent =
            dialog->findChild<QAbstractButton*>(QStringLiteral("radioButtonFindProbabilityAny"))
                ->isChecked() &&
            dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxAllowComplement"))->isChecked() &&
            dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxAllowUnion"))->isChecked() &&
            !multiplication->isEnabled();
        // Format and notation are clicked after the preset, so that the preset cannot undo them
        // before the dialog is accepted.
        dialog->findChild<QAbstractButton*>(QStringLiteral("radioButtonFormatDecimals"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("radioButtonNotationSymbols"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_EQ(QStringLiteral("Probability of Independent and Dependent Events"),
              dialog->windowTitle());
    EXPECT_TRUE(greyedWhenDependent);
    EXPECT_TRUE(clearedWhenDependent);
    EXPECT_TRUE(enabledAgain);
    EXPECT_TRUE(multiplicationAgain);
    EXPECT_TRUE(retickedAtOnce);
    EXPECT_TRUE(hardPicksDependent);
    // The list follows the clicks: decimals 1 and symbols 1 from the two radio buttons, then type
    // 2, rules 0 and 0, complement 1 and union 1 from the preset. Multiple choice is still 0, as
    // neither the preset nor any other click changed it.
    EXPECT_EQ(topicInts({1, 0, 1, 1, 2, 0, 0, 1, 1}), set->optionsData());
}
