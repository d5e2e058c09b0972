// The topic "Permutations": saved options and their normalising, presets and texts, the three
// kinds of question with every answer and wrong choice worked out again from what the question
// shows (listed items, the count expression, the word), the word table and the two letter
// counts, and the options dialog on its real widgets.
#include "MPermutationsGenerator.h"
#include "MPermutationsOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"
#include "WordArrangements.h"

#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace {

const char kClass[] = "MPermutationsGenerator";
const int kCode = MPermutationsGenerator::kTopicCode;

using V = MPermutationsValues;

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
    // The values in order are version, multiple choice, size position, complexity, with
    // expressions and repeat letters. Going through the loader rather than the setters lets a test
    // put in values outside the legal range.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

// A null item, or one that holds no plain text, reads as an empty string, so a wrong kind of item
// shows up as a failed comparison in the caller instead of a null dereference.
QString plain(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

// "5,040" read back; false unless the digits are grouped by three with commas.
bool readCount(const QString& text, long long& value)
{
    // The leading group holds at most three digits and every later group needs its comma, so
    // "5,040" matches and "5040" does not. A leading minus is accepted because an expression's
    // value or a wrong choice may be negative.
    static const QRegularExpression grouped(QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})*$"));
    if (!grouped.match(text).hasMatch())
        return false;
    // The text is copied first because remove() edits the string in place. "5,040" becomes "5040"
    // and then 5040.
    value = QString(text).remove(',').toLongLong();
    return true;
}

// Reads choice number index as a count. The choice must be one single item with a properly grouped
// number; otherwise a failure is recorded and 0 is returned, so the caller carries on with its
// remaining checks.
long long choiceCount(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    long long value = 0;
    EXPECT_EQ(1, choice.count());
    EXPECT_TRUE(choice.count() == 1 && readCount(plain(choice.itemAt(0)), value))
        << plain(choice.itemAt(0)).toStdString();
    return value;
}

// Multiplies r falling factors in 64-bit integers: (5, 2) gives 5 * 4 = 20. With r = 0 the loop
// does not run and the result is 1.
long long exactPermutations(long long n, long long r)
{
    long long v = 1;
    for (long long k = 0; k < r; ++k)
        v *= n - k;
    return v;
}

// Multiplying before dividing keeps every division exact, because after step k the value is itself
// the binomial of n - r + k over k. For (5, 2) the steps are 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
long long exactCombinations(long long n, long long r)
{
    long long v = 1;
    for (long long k = 1; k <= r; ++k)
        v = v * (n - r + k) / k;
    return v;
}

// The count a word's letters give: the places of each letter chosen in turn among those left.
long long distinctOrders(const QString& word)
{
    // BANANA holds A three times, B once and N twice. The A's take 3 of 6 places in 20 ways, B
    // takes 1 of the 3 left in 3 ways, the N's fill the last 2 in 1 way, and 20 * 3 * 1 = 60. No
    // factorial of the word's length is needed, so this is a check independent of a factorial
    // formula.
    std::map<QChar, int> letters;
    for (QChar ch : word)
        ++letters[ch];
    long long count = 1;
    int left = word.size();
    for (const auto& letter : letters) {
        count *= exactCombinations(left, letter.second);
        left -= letter.second;
    }
    return count;
}

// The value a shown count expression stands for, and the n and r of its permutation node.
long long shownValue(const MExpression& e, long long& n, long long& r)
{
    if (e.kind == MExpression::Permutations) {
        double a = 0, b = 0;
        e.children.at(0)->evaluate(a);
        e.children.at(1)->evaluate(b);
        // evaluate() delivers doubles, so the operands are rounded back to integers before the
        // exact product is formed.
        n = qRound64(a);
        r = qRound64(b);
        return exactPermutations(n, r);
    }
    if (e.kind == MExpression::TermLeaf) {
        double v = 0;
        e.evaluate(v);
        return qRound64(v);
    }
    // Anything that is neither a permutation nor a leaf is taken as a binary operator. Both sides
    // are worked out before the kind is examined, left side first.
    EXPECT_EQ(2, e.children.count());
    const long long a = shownValue(*e.children.at(0), n, r);
    const long long b = shownValue(*e.children.at(1), n, r);
    switch (e.kind) {
    case MExpression::Sum:
        return a + b;
    case MExpression::Product:
        return a * b;
    case MExpression::Quotient:
        // A quotient must come out whole; a remainder would be lost by the integer division below
        // and the comparison with the printed answer would mean nothing.
        EXPECT_EQ(0, a % b);
        return a / b;
    // A kind of node that this walk cannot evaluate fails the test with its number, so a new
    // operator in the questions has to be added here too.
    default:
        ADD_FAILURE() << "kind " << e.kind;
        return 0;
    }
}

// A listing as columns of lines, each line its items joined.
std::vector<QStringList> columnsOf(const MMathList& listing)
{
    std::vector<QStringList> columns;
    for (int i = 0; i < listing.count(); ++i) {
        const MMathObject* item = listing.itemAt(i);
        // Columns stand at even positions and four-space separators at odd ones, so three columns
        // make a list of five items. Separators are checked and dropped, which leaves one entry
        // per column for the caller to count.
        if (i % 2 == 1) {
            EXPECT_EQ(QStringLiteral("    "), plain(item));
            continue;
        }
        QStringList lines;
        const MVerticalList* column = item->verticalList();
        EXPECT_NE(nullptr, column);
        // EXPECT_NE does not stop the function, so the loop condition tests the pointer again. An
        // item that is not a vertical list yields an empty column after the recorded failure.
        for (int k = 0; column && k < column->count(); ++k) {
            QString line;
            const MMathList* row = column->lineAt(k);
            for (int j = 0; j < row->count(); ++j)
                line += plain(row->itemAt(j));
            lines << line;
        }
        columns.push_back(lines);
    }
    return columns;
}

// "1, 2, 3, taken two at a time": the items and r.
QStringList listedItems(const MMathList& statement, int& r, bool& taken)
{
    static const QStringList kWords = {"one", "two", "three", "four", "five", "six"};
    QStringList items;
    taken = false;
    for (int i = 0; i < statement.count(); ++i) {
        const QString text = plain(statement.itemAt(i));
        // The phrase brings its own leading comma and sits where a separator would, at an odd
        // position, so it has to be tried before the even and odd rule. In "1, 2, 3, taken two at
        // a time" it is item 5, after three numbers and two separators.
        static const QRegularExpression takenPart(QStringLiteral("^, taken (\\w+) at a time$"));
        const QRegularExpressionMatch m = takenPart.match(text);
        if (m.hasMatch()) {
            taken = true;
            // "two" has index 1 and gives r = 2. A word outside the list has index -1 and gives r
            // = 0, which disagrees with the question's packed n and r in the listing test.
            r = kWords.indexOf(m.captured(1)) + 1;
        } else if (i % 2 == 0) {
            items << text;
        } else {
            EXPECT_EQ(QStringLiteral(", "), text);
        }
    }
    if (!taken)
        r = items.size();
    return items;
}

// Every arrangement of r of the items, by brute force over all orderings of all of them.
std::set<QString> arrangements(const QStringList& items, int r)
{
    // Positions are permuted rather than the items themselves. next_permutation visits every
    // ordering only when it starts from the ascending one, and the filling loop guarantees that
    // whatever order the items are shown in.
    std::vector<int> order(size_t(items.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Each prefix of r items turns up once for every ordering of the rest, and the set folds these
    // together: 4 items taken 2 at a time give 24 orderings but 12 distinct lines. Lines are
    // joined without separators, as in columnsOf, so the two can be compared directly.
    std::set<QString> out;
    do {
        QString line;
        for (int k = 0; k < r; ++k)
            line += items[order[size_t(k)]];
        out.insert(line);
    } while (std::next_permutation(order.begin(), order.end()));
    return out;
}

} // namespace

TEST(PermutationsTopic, OptionsPresetsAndNormalising)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // version, answer format, size position, complexity, with expressions, repeat letters
    EXPECT_EQ(topicInts({1, 0, 4, 1, 0, 1}), set->optionsData());
    // Every preset is asked for in format 8, multiple choice, which is why the second saved value
    // is 1 in each row while it is 0 in the defaults above.
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 0, 0, 0, 0}},
                  {TopicStart::Medium, {1, 1, 6, 1, 1, 1}},
                  {TopicStart::Hard, {1, 1, 9, 2, 1, 2}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }

    // Each value is clamped on its own to its nearest bound, as the second row shows: 12 to 9, 7
    // to 2, 3 to 1 and -1 to 0. The last row does the same from the other side.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 7, 2, 1, 2}, {1, 1, 7, 2, 1, 2}},
        {{1, 0, 12, 7, 3, -1}, {1, 0, 9, 2, 1, 0}},
        // The list kind's slider ends at 3.
        {{1, 0, 6, 0, 0, 1}, {1, 0, 3, 0, 0, 1}},
        {{1, 3, -4, -2, 0, 9}, {1, 1, 0, 0, 0, 2}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> loaded = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), loaded->optionsData());
        // The second saved value is the multiple choice flag; it decides whether the questions
        // must have the shape of format 8 or of format 9.
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        // Clamped options must also be usable, so questions are made from each loaded set and
        // their shape is checked.
        for (const auto& question : makeTopicQuestions(*loaded, 6, 11)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    // A version above the known one has its own exception, distinct from the one for a list that
    // ends too early. The values after the version are valid ones, so only the version can cause
    // the throw.
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 4, 1, 0, 1}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 4}))),
                 MArchiveException);
}

TEST(PermutationsTopic, DirectionsTitlesAndTrailingSpace)
{
    // Options left out stay at the defaults, so the rows without a complexity are calculation
    // questions and the rows without multipleChoice ask for a written answer. A written listing
    // gets 2000 of trailing space and a multiple choice one 400.
    const struct
    {
        std::initializer_list<TopicOptionSetting<V>> options;
        const char* directions;
        const char* title;
        int trailing;
    } cases[] = {
        {{{&V::numberSize, 1}, {&V::complexity, 0}},
         "List all possible permutations.",
         "List Permutations (10 - 19)",
         2000},
        {{{&V::numberSize, 3}, {&V::complexity, 0}},
         "List all possible permutations.",
         "List Permutations (30+)",
         2000},
        {{{&V::multipleChoice, 1}, {&V::numberSize, 1}, {&V::complexity, 0}},
         "List all possible permutations.",
         "List Permutations (10 - 19)",
         400},
        {{{&V::numberSize, 7}}, "Evaluate each expression.", "Calculating nPr (Size 12)", 1300},
        {{{&V::numberSize, 9}, {&V::withExpressions, 1}},
         "Evaluate each expression.",
         "Calculating nPr (Size 20) + Expressions",
         1300},
        {{{&V::numberSize, 0}, {&V::complexity, 2}},
         "Find the number of unique permutations of the letters in each word.",
         "Permutations of Words (Size 3)",
         1300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<MGenerator> set = setWith(c.options);
        const auto questions = makeTopicQuestions(*set, 1, 7);
        ASSERT_NE(nullptr, questions[0]);
        EXPECT_STREQ(c.directions, set->topicDirections().text());
        EXPECT_STREQ(c.title, set->description().text());
        // The question and its set must report the same trailing space, so both are compared with
        // the one expected value.
        EXPECT_EQ(c.trailing, questions[0]->spaceTrailing());
        EXPECT_EQ(c.trailing, set->spaceTrailing());
    }
}

TEST(PermutationsTopic, ListingsHoldEveryArrangementOnceInColumnsByFirstItem)
{
    // size position -> the (n, r) it may draw
    const std::map<int, std::set<std::pair<int, int>>> sizes = {
        {0, {{2, 2}, {3, 2}, {3, 3}}},
        {1, {{4, 2}}},
        {2, {{4, 3}, {4, 4}, {5, 2}}},
        {3, {{6, 2}}},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.first);
        // Gathers the drawn pairs over both formats. The final comparison is for equality, so a
        // listed pair that is not drawn in these 80 questions fails just as an unlisted one does.
        std::set<std::pair<int, int>> seen;
        for (int format : {8, 9}) {
            std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, format == 8},
                                                       {&V::numberSize, size.first},
                                                       {&V::complexity, 0}});
            for (const auto& q : makeTopicQuestions(*set, 40, quint32(size.first * 10 + format))) {
                ASSERT_NE(nullptr, q);
                EXPECT_TRUE(topicQuestionShapeFaults(*q, kCode, format).isEmpty());
                int r = 0;
                bool taken = false;
                const QStringList items = listedItems(q->statement(), r, taken);
                const int n = items.size();
                seen.insert({n, r});
                // The "taken" phrase must appear exactly when fewer than all items are arranged.
                EXPECT_EQ(taken, r < n);
                // The question's identity packs both numbers into one constant: 4 items taken 2 at
                // a time give 4002.
                EXPECT_EQ(n * 1000 + r, q->idConst(3));
                const std::set<QString> wanted = arrangements(items, r);
                MMathList answer;
                q->getChoice(q->answerIndex(), answer);
                const std::vector<QStringList> columns = columnsOf(answer);
                ASSERT_EQ(size_t(n), columns.size());
                // A multiset keeps repeated lines, so an arrangement printed twice makes the
                // comparison with the brute-force set fail instead of vanishing.
                std::multiset<QString> shown;
                for (int k = 0; k < n; ++k) {
                    for (const QString& line : columns[size_t(k)]) {
                        // Columns must come in the order in which the statement lists the items,
                        // since column k is held against item k.
                        EXPECT_TRUE(line.startsWith(items[k]));
                        shown.insert(line);
                    }
                }
                EXPECT_EQ(std::multiset<QString>(wanted.begin(), wanted.end()), shown);
                if (format != 8)
                    continue;
                // The answer and at most the two wrong listings; none of those right.
                EXPECT_LE(q->numChoices(), 3);
                EXPECT_GE(q->numChoices(), 2);
                for (int i = 0; i < q->numChoices(); ++i) {
                    if (i == q->answerIndex())
                        continue;
                    MMathList choice;
                    q->getChoice(i, choice);
                    // Wrong listings are compared without regard to the order of lines or columns,
                    // so a mere reshuffle of the right answer counts as right and fails.
                    std::multiset<QString> lines;
                    for (const QStringList& column : columnsOf(choice))
                        lines.insert(column.begin(), column.end());
                    EXPECT_NE(shown, lines);
                }
            }
        }
        EXPECT_EQ(size.second, seen);
    }
}

TEST(PermutationsTopic, TwoItemsOfferOnlyTheCombinationListing)
{
    // (2, 2): the shortened answer equals the combination listing and is refused.
    std::unique_ptr<MGenerator> set =
        setWith({{&V::multipleChoice, 1}, {&V::numberSize, 0}, {&V::complexity, 0}});
    int pairs = 0;
    for (const auto& q : makeTopicQuestions(*set, 60, 5)) {
        ASSERT_NE(nullptr, q);
        // 2002 is the packed n = 2, r = 2. Position 0 also draws (3, 2) and (3, 3), which are
        // passed over here.
        if (q->idConst(3) != 2002)
            continue;
        ++pairs;
        EXPECT_EQ(2, q->numChoices());
        EXPECT_EQ(2, q->maxChoices());
    }
    // Guards against a run that drew no such pair and therefore checked nothing.
    EXPECT_GT(pairs, 0);
}

TEST(PermutationsTopic, CountsAreExactWithinTheSizeBoundsAndPrintedWithCommas)
{
    // size position -> the largest n; the count before any expression lies in
    // P(10, s / 2) / 45 .. P(10, s / 2).
    const int largest[] = {4, 5, 6, 7, 8, 9, 10, 12, 15, 20};
    for (int position = 0; position < 10; ++position) {
        SCOPED_TRACE(position);
        const int s = largest[position];
        const long long most = exactPermutations(10, s / 2);
        const long long least = most / 45;
        for (int withExpressions : {0, 1}) {
            std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                                       {&V::numberSize, position},
                                                       {&V::withExpressions, withExpressions}});
            for (const auto& q : makeTopicQuestions(*set, 30, quint32(position + 1))) {
                ASSERT_NE(nullptr, q);
                ASSERT_TRUE(topicQuestionShapeFaults(*q, kCode, 8).isEmpty());
                const MMathList statement = q->statement();
                ASSERT_EQ(1, statement.count());
                const MExpression* e = statement.itemAt(0)->expression();
                ASSERT_NE(nullptr, e);
                // The zeros matter if no permutation node is found: P(0, 0) is 1, which lies under
                // the least bound at every position, so such a question fails the check below.
                long long n = 0, r = 0;
                const long long value = shownValue(*e, n, r);
                EXPECT_LE(n, s);
                EXPECT_GE(exactPermutations(n, r), least);
                EXPECT_LE(exactPermutations(n, r), most);
                // The bounds apply to the bare permutation count, while the answer must equal the
                // whole expression around it.
                EXPECT_EQ(value, choiceCount(*q, q->answerIndex()));
                if (!withExpressions) {
                    EXPECT_EQ(MExpression::Permutations, e->kind);
                }
                for (int i = 0; i < q->numChoices(); ++i) {
                    const long long wrong = choiceCount(*q, i);
                    if (i != q->answerIndex()) {
                        EXPECT_NE(value, wrong);
                    }
                    // Wrong choices may go below zero only when the answer itself is not positive,
                    // which the expression around the count can bring about.
                    EXPECT_GE(wrong, value > 0 ? 0 : -1000000);
                }
            }
        }
    }
}

TEST(PermutationsTopic, TheUnorderedCountIsTheFirstWrongChoice)
{
    // Size position 0: P(n, r) for r = 2 is twice C(n, r); C(n, r) stands among the choices
    // whenever it differs from the answer.
    std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1}, {&V::numberSize, 3}});
    int checked = 0;
    for (const auto& q : makeTopicQuestions(*set, 40, 21)) {
        ASSERT_NE(nullptr, q);
        const MMathList statement = q->statement();
        const MExpression* e = statement.itemAt(0)->expression();
        long long n = 0, r = 0;
        const long long value = shownValue(*e, n, r);
        // P(n, r) is r! times C(n, r), so 7 taken 3 at a time gives 210 ordered and 35 unordered.
        // The two coincide only for r of 0 or 1, where the unordered count could not serve as a
        // wrong choice.
        const long long unordered = exactCombinations(n, r);
        if (unordered == value)
            continue;
        bool found = false;
        for (int i = 0; i < 5; ++i)
            found = found || choiceCount(*q, i) == unordered;
        EXPECT_TRUE(found) << n << " " << r;
        ++checked;
    }
    // At least 31 of the 40 questions have to reach the check, so the skip above cannot hollow out
    // the test.
    EXPECT_GT(checked, 30);
}

TEST(PermutationsTopic, WordCountsAndTheTable)
{
    // The right count divides the factorial of the length by the factorial of each letter's tally;
    // the values of the miscount match dividing by the tally itself. BANANA gives 720 / (3! * 2!)
    // = 60 against 720 / (3 * 2) = 120. The two agree while no letter occurs more than twice, as
    // in LETTER. The twelve different letters of AMBIDEXTROUS give 12!, which still fits a 32-bit
    // int, while 13! would not.
    const struct
    {
        const char* word;
        int count;
        int miscount;
    } words[] = {
        {"BANANA", 60, 120},
        {"LETTER", 180, 180},
        {"AMBIDEXTROUS", 479001600, 479001600},
        {"MISSISSIPPI", 34650, 1247400},
        {"CAT", 6, 6},
        {"EEE", 1, 2},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        EXPECT_EQ(w.count, WordArrangements::countWordArrangements(w.word));
        EXPECT_EQ(w.miscount, WordArrangements::miscountWordArrangements(w.word));
    }
    // Every list holds words of its length with (or without) a repeated letter, each once.
    std::set<QString> all;
    for (int length = 3; length <= 12; ++length) {
        for (bool repeated : {false, true}) {
            int count = 0;
            const char* const* list = WordArrangements::wordsOf(length, repeated, count);
            ASSERT_NE(nullptr, list);
            EXPECT_GE(count, 15);
            for (int i = 0; i < count; ++i) {
                const QString word = QString::fromLatin1(list[i]);
                EXPECT_EQ(length, word.size()) << list[i];
                // A set of the letters is smaller than the word exactly when some letter repeats,
                // and that must agree with the list the word came from.
                EXPECT_EQ(repeated, word.size() != QSet<QChar>(word.begin(), word.end()).size())
                    << list[i];
                EXPECT_TRUE(all.insert(word).second) << list[i];
                // Both counts are taken on the upper-case form, so a capital and a small letter
                // are tallied as the same letter.
                CString upper(list[i]);
                upper.toUpper();
                EXPECT_EQ(distinctOrders(word.toUpper()),
                          WordArrangements::countWordArrangements(upper))
                    << list[i];
            }
        }
    }
    int none = 0;
    // Lengths end at 12; beyond that there is no list and the result is null, so a caller has to
    // test it before reading words.
    EXPECT_EQ(nullptr, WordArrangements::wordsOf(13, false, none));
    // Asked for size 14, pickWord still returns a word that keeps the repeat rule, though not the
    // length: SPAGHETTI repeats its T and SOFTWARE repeats nothing.
    EXPECT_STREQ("SPAGHETTI", WordArrangements::pickWord(true, 14).text());
    EXPECT_STREQ("SOFTWARE", WordArrangements::pickWord(false, 14).text());
}

TEST(PermutationsTopic, WordQuestionsFollowLengthAndRepeatOptions)
{
    // A size position stands for a span of word lengths, for example 6 to 8 letters at position 4.
    // Repeat value 0 allows no repeated letter, 1 mixes both sorts and 2 demands a repeat.
    const struct
    {
        int position;
        int repeat;
        int shortest, longest;
    } cases[] = {{0, 0, 3, 4}, {0, 2, 3, 4}, {4, 1, 6, 8}, {9, 0, 11, 12}, {9, 2, 11, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position * 10 + c.repeat);
        std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                                   {&V::numberSize, c.position},
                                                   {&V::complexity, 2},
                                                   {&V::wordsRepeatLetters, c.repeat}});
        int repeatedWords = 0, questions = 0;
        for (const auto& q : makeTopicQuestions(*set, 40, quint32(c.position + c.repeat + 1))) {
            ASSERT_NE(nullptr, q);
            ASSERT_TRUE(topicQuestionShapeFaults(*q, kCode, 8).isEmpty());
            const MMathList statement = q->statement();
            ASSERT_EQ(1, statement.count());
            const QString word = plain(statement.itemAt(0));
            EXPECT_GE(word.size(), c.shortest);
            EXPECT_LE(word.size(), c.longest);
            EXPECT_EQ(word, word.toUpper());
            std::set<QChar> letters(word.begin(), word.end());
            const long long count = distinctOrders(word);
            const bool repeated = int(letters.size()) < word.size();
            // The bool adds 0 or 1, so this tallies the words with a repeated letter.
            repeatedWords += repeated;
            ++questions;
            EXPECT_EQ(count, choiceCount(*q, q->answerIndex())) << word.toStdString();
            if (c.repeat != 1) {
                // One comparison covers both strict settings: with 2 the word must repeat a
                // letter, with 0 it must not.
                EXPECT_EQ(c.repeat == 2, repeated);
            }
            // No wrong count wraps below zero, even beside 479,001,600.
            for (int i = 0; i < q->numChoices(); ++i)
                EXPECT_GE(choiceCount(*q, i), 0);
        }
        if (c.repeat == 1) {
            // The mixed setting has to favour repeated letters without excluding the others, so
            // between 21 and 39 of the 40 words must have one.
            EXPECT_GT(repeatedWords, questions / 2);
            EXPECT_LT(repeatedWords, questions);
        }
    }
}

TEST(PermutationsTopic, DialogRescalesItsSliderAndEnablesByKind)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::numberSize, 6}});
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    int listMaximum = -1, listPosition = -1;
    QString listLabel, calcLabel;
    // Each variable starts at a value the checks further down reject, so the test fails if the
    // steps inside the dialog are not carried out.
    bool repeatEnabledForCalc = true, repeatEnabledForWords = false, expressionsForWords = true;
    // The steps are registered before the dialog is run and act while it is open. They only record
    // what they see, and the expectations are checked after it has closed.
    whenSamplesShown(dialog, [&] {
        auto* slider = dialog->findChild<QSlider*>(QStringLiteral("numRange"));
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("rangeLabel"));
        auto* repeat = dialog->findChild<QGroupBox*>(QStringLiteral("groupBox_WordsRepeatLetters"));
        auto* expressions = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_EXPRESSIONS"));
        // The label and the group box must be read before the first click, because choosing
        // another kind changes both. Position 6 stands for a largest n of 10 in the calculation
        // kind.
        calcLabel = label->text();
        repeatEnabledForCalc = repeat->isEnabled();
        // The new maximum is 3, so the position is scaled from 6 of 9 to 6 * 3 / 9 = 2 of 3. Label
        // and value are read straight after the click and before the next one rescales them.
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_LISTALL"))->click();
        listMaximum = slider->maximum();
        listPosition = slider->value();
        listLabel = label->text();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_WORDS"))->click();
        repeatEnabledForWords = repeat->isEnabled();
        expressionsForWords = expressions->isEnabled();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_REPEATALWAYS"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        // Accepting comes last, since it ends the dialog and stores the choices made above.
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_EQ(QStringLiteral("Permutations"), dialog->windowTitle());
    EXPECT_EQ(QStringLiteral("10"), calcLabel);
    EXPECT_FALSE(repeatEnabledForCalc);
    // 6 of 9 becomes 2 of 3; back at the words kind 2 of 3 becomes 6 of 9.
    EXPECT_EQ(3, listMaximum);
    EXPECT_EQ(2, listPosition);
    EXPECT_EQ(QStringLiteral("20 - 29"), listLabel);
    EXPECT_TRUE(repeatEnabledForWords);
    EXPECT_FALSE(expressionsForWords);
    // The saved list shows every click: multiple choice 1, position 6 after the trip to the list
    // kind and back, words kind 2, expressions 0 and repeat 2.
    EXPECT_EQ(topicInts({1, 1, 6, 2, 0, 2}), set->optionsData());

    // A reopened list set shows its position on the list kind's slider.
    std::unique_ptr<MGenerator> list = setWith({{&V::numberSize, 2}, {&V::complexity, 0}});
    int shownMaximum = -1;
    whenSamplesShown(list->optionsDialog(), [&] {
        QDialog* d = list->optionsDialog();
        shownMaximum = d->findChild<QSlider*>(QStringLiteral("numRange"))->maximum();
        d->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        d->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    list->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_EQ(3, shownMaximum);
    // Accepting without touching the slider must leave position 2 as it was, so opening the dialog
    // on a list set does not scale the stored value a second time.
    EXPECT_EQ(topicInts({1, 0, 2, 0, 0, 1}), list->optionsData());
}
