// The topic "Permutation or combination word problems": saved options, presets and texts, every
// scenario's wording with the numbers it shows, the counts worked out again from those numbers,
// the answer forms of the three complexities and the two-choice questions, and the options
// dialog on its real widgets.
#include "MCombinatoricsWordProblemsGenerator.h"
#include "MCombinatoricsWordProblemsOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

// Checks the topic by a second route instead of trusting the numbers the generator reports. The
// text shown is flattened to one line, matched against a table of wordings, and its n and r are
// read back from the printed digits or words. The count is then worked out afresh from those two
// numbers and compared with the answer choice. Options are compared as the saved integer list,
// both after loading and after a run of the dialog. Random draws start from fixed seeds, so the
// bounds on how often something occurs are tested on repeatable samples.
const char kClass[] = "MCombinatoricsWordProblemsGenerator";
const int kCode = MCombinatoricsWordProblemsGenerator::kTopicCode;
using Scenario = MCombinatoricsWordProblemsGenerator::Scenario;

using V = MCombinatoricsWordProblemsValues;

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

// An item that is null or holds no plain text reads as an empty string, which simplified() in
// textOf then drops from the joined result.
QString plain(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

// Goes down into vertical lists line by line, so a statement wrapped over several lines comes back
// as one line that the patterns can match. Parts are joined by a blank and runs of blanks are
// collapsed. The joining can therefore put a blank between two items that print side by side,
// which callers comparing exact text must allow for.
QString textOf(const MMathList& list)
{
    QStringList parts;
    for (int i = 0; i < list.count(); ++i) {
        if (const MVerticalList* lines = list.itemAt(i)->verticalList()) {
            for (int k = 0; k < lines->count(); ++k)
                parts << textOf(*lines->lineAt(k));
        } else {
            parts << plain(list.itemAt(i));
        }
    }
    return parts.join(' ').simplified();
}

// Takes a number as digits or as a lower-case word: "12" gives 12, and "three" stands at index 2
// and gives 3. An unknown word has index -1 and so gives 0, which the range check on r or the
// comparison with the scenario's own numbers then reports.
int numberIn(const QString& text)
{
    static const QStringList kWords = {"one",    "two",    "three",  "four",     "five",
                                       "six",    "seven",  "eight",  "nine",     "ten",
                                       "eleven", "twelve", "thirteen"};
    bool digits = false;
    const int value = text.toInt(&digits);
    return digits ? value : kWords.indexOf(text) + 1;
}

// Multiplies the r factors n, n-1, ... first and divides by 2 to r only afterwards. In that order
// each integer division is exact, because the product is r! times the final count. For n = 5 and r
// = 3 the product is 60, the permutation count; dividing by 2 and then by 3 gives 30 and 10, the
// combination count.
long long exactCount(bool combination, long long n, long long r)
{
    long long v = 1;
    for (long long k = 0; k < r; ++k)
        v *= n - k;
    if (combination) {
        for (long long k = 2; k <= r; ++k)
            v /= k;
    }
    return v;
}

// Every scenario as its text reads (blanks collapsed): n is capture nAt, r capture rAt (0 for
// the fixed r; -1 for r = n; -2 for n less the skipped number in capture 1).
struct Wording
{
    bool combination;
    // The scenario's number on its own side: permutations and combinations each count from 1, so
    // it identifies a scenario only together with the flag above. Several rows share a number
    // where the wording changes with r.
    int number;
    const char* pattern;
    // Capture groups count from 1. This one can be higher than rAt, since some texts name the
    // chosen number before the total.
    int nAt;
    int rAt;
    // Read only when rAt is 0, for texts that list the roles or medals without giving their
    // number; the other rows leave it 0.
    int fixedR;
};

// Each pattern is anchored at both ends, so an extra or missing word leaves the text unmatched.
// Patterns hold single blanks and therefore need text that has been through simplified(). A new or
// reworded scenario in the generator needs its row here, or the tests that read texts stop at the
// null wording.
const Wording kWordings[] = {
    {false, 1, "^A group of (\\d+) people are going to run a race\\. The top three runners earn gold, silver, and bronze medals\\.$", 1, 0, 3},
    {false, 2, "^The student body of (\\d+) students wants to elect a president and vice president\\.$", 1, 0, 2},
    {false, 2, "^The student body of (\\d+) students wants to elect a president, vice president, and secretary\\.$", 1, 0, 3},
    {false, 2, "^The student body of (\\d+) students wants to elect a president, vice president, secretary, and treasurer\\.$", 1, 0, 4},
    {false, 3, "^\\w+ and \\w+ are planning trips to (two) countries this year\\. There are (\\d+) countries they would like to visit\\. One trip will be one week long and the other two weeks\\.$", 2, 1, 0},
    {false, 3, "^\\w+ and \\w+ are planning trips to (three) countries this year\\. There are (\\d+) countries they would like to visit\\. One trip will be one week long, another two days, and the other two weeks\\.$", 2, 1, 0},
    {false, 3, "^\\w+ and \\w+ are planning trips to (four) countries this year\\. There are (\\d+) countries they would like to visit\\. One trip will be one week long, another two days, another two weeks, and the other a month\\.$", 2, 1, 0},
    {false, 4, "^\\w+ has homework in (\\w+) subjects\\. (?:He|She) is deciding what order to complete them in\\.$", 1, -1, 0},
    {false, 5, "^There are (\\d+) (?:politicians|people|athletes|students) at a meeting\\. They each give a Valentine's Day card to everyone else\\. How many cards were given\\?$", 1, 0, 2},
    {false, 6, "^There are (\\d+) applicants for two jobs: computer programmer and software tester\\.$", 1, 0, 2},
    {false, 6, "^There are (\\d+) applicants for three jobs: computer programmer, software tester, and manager\\.$", 1, 0, 3},
    {false, 6, "^There are (\\d+) applicants for four jobs: Computer Programmer, Software Tester, Manager, and Systems Engineer\\.$", 1, 0, 4},
    {false, 7, "^A team of (\\d+) (?:dodgeball|soccer|basketball|lacrosse|field hockey|softball) players needs to choose a captain and co-captain\\.$", 1, 0, 2},
    {false, 8, "^You are setting the combination on a (\\w+)-digit lock\\. You want to use the numbers (?:381|3817|38175|109|1096|10962|123|1234|12345|624|6241|62413) but don't care what order they are in\\.$", 1, -1, 0},
    {false, 9, "^The batting order for (\\w+) players on a (\\d+) person team\\.$", 2, 1, 0},
    {true, 1, "^A group of (\\d+) people are going to run a race\\. The top (\\d+) finishers advance to the finals\\.$", 1, 2, 0},
    {true, 2, "^The student body of (\\d+) students wants to elect (\\w+) representatives\\.$", 1, 2, 0},
    {true, 3, "^\\w+ and \\w+ are planning trips to (\\w+) countries this year\\. There are (\\d+) countries they would like to visit\\. They are deciding which countries to skip\\.$", 2, -2, 0},
    {true, 4, "^(\\d+) out of (\\d+) students will ride in a car instead of a van$", 2, 1, 0},
    {true, 5, "^A group of (\\d+) people need to take an elevator to the top floor\\. They will go in groups of (\\w+)\\. They are deciding who will take the elevator on its second trip\\.$", 1, 2, 0},
    {true, 6, "^\\w+ has homework assignments in (\\w+) subjects\\. (?:He|She) only has time to do (\\w+) of them\\.$", 1, 2, 0},
    {true, 7, "^There are (\\d+) (?:politicians|people|athletes|students) at a meeting\\. They each shake hands with everyone else\\. How many handshakes were there\\?$", 1, 0, 2},
    {true, 8, "^There are (\\d+) applicants for (\\w+) (?:Computer Programmer|Software Tester|Manager|Systems Engineer) positions\\.$", 1, 2, 0},
    {true, 9, "^A team of (\\d+) (?:dodgeball|soccer|basketball|lacrosse|field hockey|softball) players needs to choose (\\w+) players to refill the water cooler\\.$", 1, 2, 0},
    {true, 10, "^Selecting which (\\w+) players will be in the batting order on a (\\d+) person team\\.$", 2, 1, 0},
};

// The wording the text reads as, with the n and r it shows; null when none.
const Wording* readWording(const QString& text, int& n, int& r)
{
    // The first matching row wins. When none matches, n and r keep the values the caller gave
    // them.
    for (const Wording& w : kWordings) {
        const QRegularExpressionMatch m = QRegularExpression(w.pattern).match(text);
        if (!m.hasMatch())
            continue;
        // n has to be read before r, because two of the cases below derive r from it. Homework in
        // "five" subjects gives n = 5 and r = 5. Trips to "four" out of 9 countries, with the
        // skipped ones being chosen, give r = 9 - 4 = 5.
        n = numberIn(m.captured(w.nAt));
        if (w.rAt > 0)
            r = numberIn(m.captured(w.rAt));
        else if (w.rAt == 0)
            r = w.fixedR;
        else if (w.rAt == -1)
            r = n;
        else
            r = n - numberIn(m.captured(1));
        return &w;
    }
    return nullptr;
}

} // namespace

TEST(CombinatoricsWordProblemsTopic, OptionsPresetsAndTexts)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // The order of the saved list is version, multiple choice, complexity, question kind. The
    // defaults are thus free response, complexity 1 and both kinds mixed.
    EXPECT_EQ(topicInts({1, 0, 1, 2}), set->optionsData());
    // The presets differ only in complexity, and not in rising order: Easy asks for the word,
    // Medium for the number, Hard for both.
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 0, 2}},
                  {TopicStart::Medium, {1, 1, 2, 2}},
                  {TopicStart::Hard, {1, 1, 1, 2}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }
    // Values out of range are brought to the nearest end when loaded: -1 to 0, 7 to 2 and -3 to 0.
    EXPECT_EQ(topicInts({1, 0, 2, 0}), loadedWith({1, -1, 7, -3})->optionsData());
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // The three options are the valid defaults, so the version 2 in front is what must raise the
    // exception.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 1, 2}))),
                 MLoadingFutureVersionException);

    const struct
    {
        int complexity;
        const char* directions;
        const char* title;
    } texts[] = {
        {0, "State if each scenario involves a permutation or a combination.",
         "Identifying Permutations & Combinations"},
        {1,
         "State if each scenario involves a permutation or a combination.  Then find the number "
         "of possibilities.",
         "Identifying and Calculating Permutations & Combinations"},
        {2, "Find the number of possibilities in each scenario.",
         "Calculating Permutations & Combinations"},
    };
    for (const auto& t : texts) {
        std::unique_ptr<MGenerator> made = setWith({{&V::complexity, t.complexity}});
        ASSERT_NE(nullptr, makeTopicQuestions(*made, 1, 3)[0]);
        // Compared character for character, including the two blanks between the sentences of the
        // complexity 1 directions.
        EXPECT_STREQ(t.directions, made->topicDirections().text());
        EXPECT_STREQ(t.title, made->description().text());
    }

    // The count is passed for complexity 0 as well and must not appear in the answer. The last row
    // has two thousands separators.
    const struct
    {
        int complexity;
        bool combination;
        int count;
        const char* shown;
    } answers[] = {{0, false, 5040, "Permutation"},
                   {0, true, 5040, "Combination"},
                   {1, false, 5040, "Permutation; 5,040"},
                   {1, true, 12, "Combination; 12"},
                   {2, true, 1961256, "1,961,256"}};
    for (const auto& a : answers) {
        const MMathList list =
            MCombinatoricsWordProblemsGenerator::formatAnswer(a.complexity, a.combination, a.count);
        QString text;
        // Items are joined with nothing between them, unlike in textOf, so the blank after the
        // semicolon must come from the answer itself.
        for (int i = 0; i < list.count(); ++i)
            text += plain(list.itemAt(i));
        EXPECT_EQ(QString::fromLatin1(a.shown), text);
    }
}

TEST(CombinatoricsWordProblemsTopic, EveryScenarioReadsAsItsWordingWithItsNumbers)
{
    std::set<std::pair<bool, int>> seen;
    threadSrand(41);
    for (int i = 0; i < 1500; ++i) {
        // Alternating the two makers gives each 750 draws, enough for the check below that every
        // scenario number turns up.
        const bool combination = i % 2 == 1;
        const Scenario s = combination
                               ? MCombinatoricsWordProblemsGenerator::makeCombinationScenario()
                               : MCombinatoricsWordProblemsGenerator::makePermutationScenario();
        const QString text = QString::fromUtf8(s.text.text()).simplified();
        int n = 0, r = 0;
        const Wording* w = readWording(text, n, r);
        ASSERT_NE(nullptr, w) << text.toStdString();
        EXPECT_EQ(combination, w->combination) << text.toStdString();
        EXPECT_EQ(w->number, s.number) << text.toStdString();
        EXPECT_EQ(s.n, n) << text.toStdString();
        EXPECT_EQ(s.r, r) << text.toStdString();
        EXPECT_LE(r, n) << text.toStdString();
        EXPECT_GE(r, 1) << text.toStdString();
        // The flag belongs in the key because the numbers 1 to 9 occur on both sides.
        seen.insert({combination, s.number});
        // Scenario 4 of the selections never ends with a full stop.
        if (combination && s.number == 4) {
            EXPECT_FALSE(text.endsWith('.'));
        }
    }
    // Nine permutation and ten combination scenarios. Numbers are counted here, not table rows, so
    // the three rows of permutation 2 add one between them.
    EXPECT_EQ(19u, seen.size());
}

TEST(CombinatoricsWordProblemsTopic, AnswersAreCountedFromTheScenarioShown)
{
    for (int complexity : {0, 1, 2}) {
        for (int kind : {0, 1, 2}) {
            // The trace reads as two digits: 12 is complexity 1 with question kind 2.
            SCOPED_TRACE(complexity * 10 + kind);
            std::unique_ptr<MGenerator> set = setWith(
                {{&V::multipleChoice, 1}, {&V::complexity, complexity}, {&V::questionKind, kind}});
            int combinations = 0, questions = 0;
            // The seed runs from 1 to 9 over the nine settings, so each setting draws from a seed
            // of its own.
            for (const auto& q : makeTopicQuestions(*set, 40, quint32(complexity * 3 + kind + 1))) {
                ASSERT_NE(nullptr, q);
                ASSERT_TRUE(topicQuestionShapeFaults(*q, kCode, 8).isEmpty());
                const QString text = textOf(q->statement());
                int n = 0, r = 0;
                const Wording* w = readWording(text, n, r);
                ASSERT_NE(nullptr, w) << text.toStdString();
                combinations += w->combination;
                ++questions;
                const long long count = exactCount(w->combination, n, r);
                const QString word = w->combination ? "Combination" : "Permutation";
                QString grouped = QString::number(count);
                // Commas go in from the right, so the positions still to come are not shifted:
                // 1961256 becomes 1961,256 and then 1,961,256. A count of three digits or fewer
                // starts at position 0 or below and stays as it is.
                for (int at = grouped.size() - 3; at > 0; at -= 3)
                    grouped.insert(at, ',');
                const QString expected = complexity == 0   ? word
                                         : complexity == 1 ? word + "; " + grouped
                                                           : grouped;
                MMathList answer;
                q->getChoice(q->answerIndex(), answer);
                // Removing every blank and putting one back after the semicolon undoes the blanks
                // textOf adds between items, so "Combination ; 12" compares as "Combination; 12".
                EXPECT_EQ(expected, textOf(answer).remove(' ').replace(";", "; "));
                if (complexity == 0) {
                    // Exactly the two words.
                    EXPECT_EQ(2, q->numChoices());
                    // A set ignores the order of the choices, and two equal choices would shrink
                    // it to one word and fail the comparison.
                    std::set<QString> words;
                    for (int i = 0; i < 2; ++i) {
                        MMathList choice;
                        q->getChoice(i, choice);
                        words.insert(textOf(choice));
                    }
                    EXPECT_EQ((std::set<QString>{"Combination", "Permutation"}), words);
                }
            }
            // Kind 0 asks only for permutations, kind 1 only for combinations.
            if (kind == 0) {
                EXPECT_EQ(0, combinations);
            }
            if (kind == 1) {
                EXPECT_EQ(questions, combinations);
            }
            // Kind 2 mixes them. With 40 questions the combinations must number more than 8 and
            // fewer than 32, so neither side may nearly vanish.
            if (kind == 2) {
                EXPECT_GT(combinations, questions / 5);
                EXPECT_LT(combinations, questions - questions / 5);
            }
        }
    }
}

TEST(CombinatoricsWordProblemsTopic, StatementsWrapAtTheNarrowWidth)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::complexity, 2}, {&V::questionKind, 0}});
    int wrapped = 0;
    for (const auto& q : makeTopicQuestions(*set, 20, 9)) {
        ASSERT_NE(nullptr, q);
        const MMathList statement = q->statement();
        // A wrapped statement is a single item holding a vertical list of two or more lines; a
        // list of one line does not count. The bound below asks for at least 11 of the 20, leaving
        // room for short texts.
        if (statement.count() == 1 && statement.itemAt(0)->verticalList() &&
            statement.itemAt(0)->verticalList()->count() > 1)
            ++wrapped;
    }
    EXPECT_GT(wrapped, 10);
}

TEST(CombinatoricsWordProblemsTopic, DialogExchangesItsControls)
{
    std::unique_ptr<MGenerator> set = setWith({});
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    // The clicks are handed over before runOptionsDialog is called, as they act on the dialog
    // while it is being shown. The ok click stays last so that it accepts the settings made before
    // it.
    whenSamplesShown(dialog, [&] {
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_COMBINATIONS"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_STATE"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_EQ(QStringLiteral("Combinations vs Permutations"), dialog->windowTitle());
    // Each option now differs from its default in {1, 0, 1, 2}, so a control that failed to write
    // its value back would show. The quantity typed in is not part of this list.
    EXPECT_EQ(topicInts({1, 1, 0, 1}), set->optionsData());
}
