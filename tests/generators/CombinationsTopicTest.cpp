// The topic "Combinations": saved options and their normalising, presets and texts, listings
// and counts with every answer and wrong choice worked out again from what the question shows,
// the ordered counts among the wrong choices (never wrapped past 31 bits), and the options
// dialog on its real widgets.
#include "MCombinationsGenerator.h"
#include "MCombinationsOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

// Checks the combinations topic from the outside: a set is built by class name, given options or
// saved bytes, and made to produce questions. The helpers then read the displayed text, columns
// and expression trees back into numbers and strings. Expected results are computed here, by bit
// masks for listings and exact products for counts, so an error in the generator is not repeated
// in the expectation. Wrong choices are held against the same computed values. Fixed seeds keep
// each run's questions the same, and several tests also record what was drawn, so that a check
// cannot pass merely because its case never came up.
const char kClass[] = "MCombinationsGenerator";
const int kCode = MCombinationsGenerator::kTopicCode;

using V = MCombinationsValues;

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

// Gives an empty string for a null item or one that holds no plain text, so callers can compare or
// match the result without testing for null first.
QString plain(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

// "5,040" read back; false unless the digits are grouped by three with commas.
bool readCount(const QString& text, long long& value)
{
    // The first group has one to three digits and each later one exactly three, so "5,040" and
    // "-12" match while "5040" and "50,40" do not.
    static const QRegularExpression grouped(QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})*$"));
    if (!grouped.match(text).hasMatch())
        return false;
    // The commas are removed from a copy, because toLongLong would not accept them and the
    // caller's text is const. On a mismatch above, value is left as the caller set it.
    value = QString(text).remove(',').toLongLong();
    return true;
}

// Reads one choice that must consist of a single grouped number. If it does not, a test failure is
// recorded and 0 is returned, so the calling loop carries on.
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

// n (n - 1) ... (n - r + 1), held at 2^62 once it passes it.
long long exactPermutations(long long n, long long r)
{
    // The limit is tested by division before multiplying, so the product itself never overflows.
    // Once held at 2^62 the value stays there: a later factor of 2 or more hits the limit again,
    // and a factor of 1 leaves it unchanged. Needs r no greater than n, or n - k reaches zero and
    // the division fails.
    long long v = 1;
    for (long long k = 0; k < r; ++k)
        v = v > (1LL << 62) / (n - k) ? (1LL << 62) : v * (n - k);
    return v;
}

// The same product as 32-bit arithmetic that wraps would leave it.
qint32 wrappedPermutations(long long n, long long r)
{
    // Unsigned multiplication wraps modulo 2^32 by definition, where signed overflow would be
    // undefined. For 24 taken 8 at a time the true product 29,654,190,720 leaves 3,884,386,944,
    // which read as signed is -410,580,352.
    quint32 v = 1;
    for (long long k = 0; k < r; ++k)
        v *= quint32(n - k);
    return qint32(v);
}

long long exactCombinations(long long n, long long r)
{
    // After step k, v is the number of ways to take k from n - r + k, so each division is exact
    // and no rounding creeps in. For n = 5, r = 2: 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10. With r = 0
    // the loop is skipped and the result is 1.
    long long v = 1;
    for (long long k = 1; k <= r; ++k)
        v = v * (n - r + k) / k;
    return v;
}

// The value a shown count expression stands for, and the n and r of its combination node.
long long shownValue(const MExpression& e, long long& n, long long& r)
{
    // The combination node ends the recursion and is the one place where n and r are set; a tree
    // without such a node leaves both as the caller had them.
    if (e.kind == MExpression::Combinations) {
        double a = 0, b = 0;
        e.children.at(0)->evaluate(a);
        e.children.at(1)->evaluate(b);
        n = qRound64(a);
        r = qRound64(b);
        return exactCombinations(n, r);
    }
    // A leaf contributes its rounded value and does not touch n or r.
    if (e.kind == MExpression::TermLeaf) {
        double v = 0;
        e.evaluate(v);
        return qRound64(v);
    }
    // Every remaining kind is treated as binary. Both sides are worked out before the switch, so n
    // and r are found whichever side holds the combination.
    EXPECT_EQ(2, e.children.count());
    const long long a = shownValue(*e.children.at(0), n, r);
    const long long b = shownValue(*e.children.at(1), n, r);
    switch (e.kind) {
    case MExpression::Sum:
        return a + b;
    case MExpression::Product:
        return a * b;
    case MExpression::Quotient:
        // Integer division would hide a remainder, so a quotient that does not come out whole is
        // reported here.
        EXPECT_EQ(0, a % b);
        return a / b;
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
        // Columns sit at even positions with a four-space item between them, so the odd positions
        // are checked as spacing and not returned as columns.
        if (i % 2 == 1) {
            EXPECT_EQ(QStringLiteral("    "), plain(item));
            continue;
        }
        QStringList lines;
        const MVerticalList* column = item->verticalList();
        // A missing column is recorded as a failure and still yields an empty list of lines,
        // because the loop below tests the pointer again.
        EXPECT_NE(nullptr, column);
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
    // The position in this list plus one is the number: "two" is at index 1 and gives r = 2. A
    // word that is not listed gives index -1 and so r = 0.
    static const QStringList kWords = {"one", "two", "three", "four", "five", "six"};
    QStringList items;
    taken = false;
    for (int i = 0; i < statement.count(); ++i) {
        const QString text = plain(statement.itemAt(i));
        static const QRegularExpression takenPart(QStringLiteral("^, taken (\\w+) at a time$"));
        const QRegularExpressionMatch m = takenPart.match(text);
        // The phrase is looked for before the even and odd test because its position depends on
        // the number of items. For "1, 2, 3, taken two at a time" the items are at 0, 2 and 4, the
        // separators at 1 and 3, and the phrase at 5.
        if (m.hasMatch()) {
            taken = true;
            r = kWords.indexOf(m.captured(1)) + 1;
        } else if (i % 2 == 0) {
            items << text;
        } else {
            EXPECT_EQ(QStringLiteral(", "), text);
        }
    }
    // Without the phrase, the whole list counts as one selection of all its items.
    if (!taken)
        r = items.size();
    return items;
}

// Every selection of r of the items, each written in the items' order, by running through all
// subsets of the items as bit masks.
std::set<QString> selections(const QStringList& items, int r)
{
    std::set<QString> out;
    // Bit i of the mask says whether item i is taken, and scanning i upwards keeps the items'
    // order. For items 1, 2, 3 and r = 2, the masks 3, 5 and 6 qualify and give "12", "13" and
    // "23". The work doubles with each item, which is fine for lists this short.
    for (int mask = 0; mask < (1 << items.size()); ++mask) {
        QString line;
        int taken = 0;
        for (int i = 0; i < items.size(); ++i) {
            if (mask & (1 << i)) {
                line += items[i];
                ++taken;
            }
        }
        if (taken == r)
            out.insert(line);
    }
    return out;
}

} // namespace

TEST(CombinationsTopic, OptionsPresetsAndNormalising)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // version, answer format, size position, complexity, with expressions
    EXPECT_EQ(topicInts({1, 0, 4, 1, 0}), set->optionsData());
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 1, 0, 0}},
                  {TopicStart::Medium, {1, 1, 6, 1, 0}},
                  {TopicStart::Hard, {1, 1, 9, 1, 1}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }
    // Out-of-range values are moved to the nearest limit: size 12 becomes 9, -4 becomes 0, and
    // answer format 5 becomes 1. The size limit depends on the complexity, so with complexity 0 a
    // size of 7 comes back as 3.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 8, 1, 1}, {1, 1, 8, 1, 1}},
        {{1, 0, 12, 2, 3}, {1, 0, 9, 1, 1}},
        {{1, 0, 7, 0, 0}, {1, 0, 3, 0, 0}},
        {{1, 5, -4, -2, -1}, {1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> loaded = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), loaded->optionsData());
        // Entry 1 is the answer format, just after the version. Questions are expected in shape 8
        // when it is 1 and in shape 9 otherwise.
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        // Repaired options must also be usable, so questions are made from them and not just
        // compared as numbers.
        for (const auto& question : makeTopicQuestions(*loaded, 6, 13)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    // A list with version 2, newer than the 1 this topic saves, must be refused and not read as if
    // it were known.
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 4, 1, 0}))),
                 MLoadingFutureVersionException);
    // A list that ends before all options are read must raise an archive error, not fall back on
    // defaults for the rest.
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0}))),
                 MArchiveException);

    // The space below a question depends on both options: an open listing gets 2000, a
    // multiple-choice listing 400, and a calculation 1300.
    const struct
    {
        std::initializer_list<qint32> stored;
        const char* directions;
        const char* title;
        int trailing;
    } texts[] = {
        {{1, 0, 2, 0, 0}, "List all possible combinations.", "List Combinations (20 - 29)", 2000},
        {{1, 1, 0, 0, 0}, "List all possible combinations.", "List Combinations (1 - 9)", 400},
        {{1, 0, 7, 1, 0}, "Evaluate each expression.", "Calculating nCr (Size 15)", 1300},
        {{1, 0, 9, 1, 1}, "Evaluate each expression.",
         "Calculating nCr (Size 25) + Expressions of", 1300},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.title);
        std::unique_ptr<MGenerator> made = loadedWith(t.stored);
        const auto questions = makeTopicQuestions(*made, 1, 7);
        ASSERT_NE(nullptr, questions[0]);
        EXPECT_STREQ(t.directions, made->topicDirections().text());
        EXPECT_STREQ(t.title, made->description().text());
        EXPECT_EQ(t.trailing, questions[0]->spaceTrailing());
    }
}

TEST(CombinationsTopic, ListingsHoldEverySelectionOnceInColumns)
{
    // size position -> the (n, r) it may draw
    const std::map<int, std::set<std::pair<int, int>>> sizes = {
        {0, {{2, 2}, {3, 2}, {3, 3}}},
        {1, {{4, 2}}},
        {2, {{4, 3}, {4, 4}, {5, 2}}},
        {3, {{6, 2}}},
    };
    // The size label "20 - 29" of position 2 fits the ordered counts, not the listed ones: 4 taken
    // 3 and 4 taken 4 give 24 and 5 taken 2 gives 20, while the listings hold 4, 1 and 10 lines.
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.first);
        // Collects the pairs drawn in both answer formats. The comparison after the loops fails on
        // a pair outside the table and equally on a listed pair that never came up.
        std::set<std::pair<int, int>> seen;
        for (int format : {8, 9}) {
            std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, format == 8},
                                                       {&V::numberSize, size.first},
                                                       {&V::complexity, 0}});
            for (const auto& q : makeTopicQuestions(*set, 60, quint32(size.first * 10 + format))) {
                ASSERT_NE(nullptr, q);
                EXPECT_TRUE(topicQuestionShapeFaults(*q, kCode, format).isEmpty());
                int r = 0;
                bool taken = false;
                const QStringList items = listedItems(q->statement(), r, taken);
                const int n = items.size();
                seen.insert({n, r});
                // The phrase is required even when all items are taken, as with 3 taken 3.
                EXPECT_TRUE(taken);
                const std::set<QString> wanted = selections(items, r);
                MMathList answer;
                q->getChoice(q->answerIndex(), answer);
                const std::vector<QStringList> columns = columnsOf(answer);
                // Column height is n - 1, but at least 1. The 10 selections of 5 taken 2 fill
                // columns of 4, 4 and 2; all but the last must be full.
                const int per = n - 1 > 1 ? n - 1 : 1;
                // A multiset keeps repeats, so a selection listed twice fails the comparison
                // below, which a plain set would let through.
                std::multiset<QString> shown;
                for (size_t k = 0; k < columns.size(); ++k) {
                    if (k + 1 < columns.size())
                        EXPECT_EQ(per, columns[k].size());
                    else
                        EXPECT_LE(columns[k].size(), per);
                    shown.insert(columns[k].begin(), columns[k].end());
                }
                EXPECT_EQ(std::multiset<QString>(wanted.begin(), wanted.end()), shown);
                if (format != 8)
                    continue;
                EXPECT_LE(q->numChoices(), 3);
                EXPECT_GE(q->numChoices(), 2);
                for (int i = 0; i < q->numChoices(); ++i) {
                    if (i == q->answerIndex())
                        continue;
                    MMathList choice;
                    q->getChoice(i, choice);
                    // Lines are compared without regard to order or columns, so a wrong choice
                    // must differ in content and not just in how the same selections are arranged.
                    std::multiset<QString> lines;
                    for (const QStringList& column : columnsOf(choice))
                        lines.insert(column.begin(), column.end());
                    EXPECT_NE(shown, lines);
                }
                // Two items: the shortened ordered listing equals the answer and is refused.
                if (n == 2) {
                    EXPECT_EQ(2, q->numChoices());
                }
            }
        }
        EXPECT_EQ(size.second, seen);
    }
}

TEST(CombinationsTopic, CountsAreExactWithinTheSizeBoundsAndPrintedWithCommas)
{
    // size position -> the largest n; the count before any expression lies in
    // C(24, s / 2) / 10 .. C(24, s / 2), whatever n (up to 25) is drawn.
    const int largest[] = {4, 5, 6, 7, 8, 9, 10, 15, 20, 25};
    for (int position = 0; position < 10; ++position) {
        SCOPED_TRACE(position);
        // Half of the size is taken by integer division, so sizes 4 and 5 share C(24, 2) = 276 and
        // the range 27 to 276. Size 25 uses C(24, 12) = 2,704,156, with 270,415 as its lower
        // bound.
        const long long most = exactCombinations(24, largest[position] / 2);
        for (int withExpressions : {0, 1}) {
            // Complexity is not set here because its default, 1, already gives calculations and
            // not listings.
            std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                                       {&V::numberSize, position},
                                                       {&V::withExpressions, withExpressions}});
            for (const auto& q : makeTopicQuestions(*set, 30, quint32(position + 31))) {
                ASSERT_NE(nullptr, q);
                ASSERT_TRUE(topicQuestionShapeFaults(*q, kCode, 8).isEmpty());
                const MMathList statement = q->statement();
                ASSERT_EQ(1, statement.count());
                const MExpression* e = statement.itemAt(0)->expression();
                ASSERT_NE(nullptr, e);
                long long n = 0, r = 0;
                const long long value = shownValue(*e, n, r);
                EXPECT_LE(n, 25);
                // The bounds apply to the combination node alone; the surrounding expression may
                // move the final value outside them.
                EXPECT_GE(exactCombinations(n, r), most / 10);
                EXPECT_LE(exactCombinations(n, r), most);
                EXPECT_EQ(value, choiceCount(*q, q->answerIndex()));
                for (int i = 0; i < 5; ++i) {
                    const long long shown = choiceCount(*q, i);
                    if (i != q->answerIndex()) {
                        EXPECT_NE(value, shown);
                    }
                    // A positive answer must not have a negative choice beside it, which would
                    // give itself away. When the answer is zero or negative, choices may go down
                    // to -1,000,000.
                    EXPECT_GE(shown, value > 0 ? 0 : -1000000);
                }
            }
        }
    }
}

TEST(CombinationsTopic, OrderedCountsBeyondThirtyOneBitsOfferNoChoice)
{
    // At size 25 many pairs (24 taken 10 at a time) have an ordered count past 31 bits: no
    // choice then shows a wrapped one. Where it fits, the ordered count is among the choices.
    std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1}, {&V::numberSize, 9}});
    int overflowing = 0, fitting = 0;
    for (const auto& q : makeTopicQuestions(*set, 60, 17)) {
        ASSERT_NE(nullptr, q);
        const MMathList statement = q->statement();
        long long n = 0, r = 0;
        shownValue(*statement.itemAt(0)->expression(), n, r);
        // The exact product decides which branch applies. Among pairs within the size bounds, 24
        // taken 7 gives 1,744,364,160 and fits in 31 bits, while 24 taken 8 gives 29,654,190,720
        // and does not.
        const long long ordered = exactPermutations(n, r);
        std::set<long long> shown;
        for (int i = 0; i < 5; ++i)
            shown.insert(choiceCount(*q, i));
        if (ordered > 2147483647LL) {
            ++overflowing;
            // The wrapped product is looked for both as a signed and as an unsigned number, since
            // either reading could end up printed.
            EXPECT_EQ(0u, shown.count(wrappedPermutations(n, r)));
            EXPECT_EQ(0u, shown.count(quint32(wrappedPermutations(n, r))));
        } else {
            ++fitting;
            EXPECT_EQ(1u, shown.count(ordered)) << n << " " << r;
        }
    }
    // Both branches must really have been taken, or the checks above would prove nothing.
    EXPECT_GT(overflowing, 10);
    EXPECT_GT(fitting, 0);
}

TEST(CombinationsTopic, DialogRescalesItsSlider)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::numberSize, 6}, {&V::withExpressions, 1}});
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    // The starting values differ from the expected ones, so the checks at the end fail if the
    // callback never runs.
    int listMaximum = -1, listPosition = -1;
    QString listLabel, calcLabel;
    bool expressionsForList = true;
    // The callback has to be registered before the dialog is run. It copies widget states into
    // locals at each stage, because later clicks change them and the checks come after the dialog
    // has finished.
    whenSamplesShown(dialog, [&] {
        auto* slider = dialog->findChild<QSlider*>(QStringLiteral("numRange"));
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("rangeLabel"));
        // Read before the click on the listing option, while the slider still has the calculation
        // scale, where position 6 stands for size 10.
        calcLabel = label->text();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_LISTALL"))->click();
        listMaximum = slider->maximum();
        listPosition = slider->value();
        listLabel = label->text();
        expressionsForList =
            dialog->findChild<QCheckBox*>(QStringLiteral("IDC_EXPRESSIONS"))->isEnabled();
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_EQ(QStringLiteral("Combinations"), dialog->windowTitle());
    EXPECT_EQ(QStringLiteral("10"), calcLabel);
    EXPECT_EQ(3, listMaximum);
    // The position is scaled and not cut off: 6 of 9 becomes 2 of 3, where clamping would have
    // given 3.
    EXPECT_EQ(2, listPosition);
    EXPECT_EQ(QStringLiteral("20 - 29"), listLabel);
    EXPECT_FALSE(expressionsForList);
    // The expressions option keeps its 1 although its check box was disabled, so switching to
    // listings does not discard the earlier setting.
    EXPECT_EQ(topicInts({1, 1, 2, 0, 1}), set->optionsData());
}
