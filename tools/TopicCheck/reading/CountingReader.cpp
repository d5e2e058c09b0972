/*
 * Parses the counts, expressions and listings that counting questions show, and computes the
 * matching values and lines independently. Text is read through plain(), and the integer products
 * of the counting functions go through times(), whose -1 marks a result out of range and carries
 * through later products. The readers return false on the first thing that does not fit, while
 * evaluateCount walks an expression tree from its leaves up. expectedLines builds the full listing
 * that a shown one can be compared with.
 */
#include "CountingReader.h"

#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QMap>
#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace CountingReader {

namespace {

const QString kGap = QStringLiteral("    ");

// A null item, or one without plain text, reads as an empty string, so callers can compare the
// result without a null test.
QString plain(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

// A product that stays below 2^62, or -1.
qint64 times(qint64 a, qint64 b)
{
    // Dividing the limit tests the product before it is formed, so the multiplication cannot
    // overflow. A negative operand gives -1, which lets an earlier -1 pass through a chain of
    // calls.
    const qint64 limit = qint64(1) << 62;
    if (a < 0 || b < 0 || (b != 0 && a > limit / b))
        return -1;
    return a * b;
}

} // namespace

qint64 permutations(int n, int r)
{
    if (n < 0 || r < 0 || r > n)
        return -1;
    qint64 value = 1;
    // For n = 5 and r = 2 this multiplies 5 and 4 to get 20; r = 0 leaves the empty product, 1.
    for (int k = 0; k < r && value >= 0; ++k)
        value = times(value, n - k);
    return value;
}

qint64 combinations(int n, int r)
{
    if (n < 0 || r < 0 || r > n)
        return -1;
    // After step k the value is (n - r + k) choose k, a whole number.
    qint64 value = 1;
    // For 5 choose 2 the value goes 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10. Multiplying before
    // dividing is what keeps each division exact. The loop stops at -1 so that the marker is never
    // divided.
    for (int k = 1; k <= r && value >= 0; ++k) {
        value = times(value, n - r + k);
        if (value >= 0)
            value /= k;
    }
    return value;
}

qint64 wordArrangements(const QString& word)
{
    QMap<QChar, int> counts;
    for (const QChar c : word)
        ++counts[c];
    int free = word.size();
    qint64 value = 1;
    // For "LEVEL" the counts are E 2, L 2 and V 1, which gives 10 * 3 * 1 = 30. Upper and lower
    // case count as different letters, and an empty word gives 1.
    for (const int m : counts) {
        value = times(value, combinations(free, m));
        free -= m;
    }
    return value;
}

bool readCount(const QString& text, qint64& value)
{
    // Without a comma at most three digits match, so "5040" is refused and "5,040" is read.
    static const QRegularExpression grouped(QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})*$"));
    if (!grouped.match(text).hasMatch())
        return false;
    const QString digits = QString(text).remove(QLatin1Char(','));
    // No leading zero unless the count is 0 itself.
    if (digits.startsWith(QLatin1String("-0")) || (digits.size() > 1 && digits.startsWith('0')))
        return false;
    bool ok = false;
    // The pattern sets no limit on the number of groups, so a number too large for 64 bits is
    // caught here.
    value = digits.toLongLong(&ok);
    return ok;
}

bool readCountChoice(const MMathList& choice, qint64& value)
{
    return choice.count() == 1 && readCount(plain(choice.itemAt(0)), value);
}

QString countFormFault(const MMathList& answer)
{
    qint64 value = 0;
    if (readCountChoice(answer, value))
        return QString();
    return QStringLiteral("not one count with thousands commas: ") +
           (answer.count() == 1 ? plain(answer.itemAt(0))
                                : QStringLiteral("%1 items").arg(answer.count()));
}

bool evaluateCount(const MExpression& e, int countKind, qint64& value, QString& fault)
{
    int counts = 0;
    // A std::function, because the lambda has to call itself for the operands.
    std::function<bool(const MExpression&, qint64&)> walk = [&](const MExpression& node,
                                                                qint64& out) -> bool {
        if (node.kind == MExpression::TermLeaf) {
            double number = 0;
            if (!node.isIntegerConstant() || !node.evaluate(number)) {
                fault = QStringLiteral("a term that is no whole number");
                return false;
            }
            out = qint64(std::llround(number));
            return true;
        }
        // Operands are evaluated before the node's own kind is looked at, so a count nested inside
        // another is also added to the total.
        const int children = node.children.count();
        std::vector<qint64> parts;
        for (int i = 0; i < children; ++i) {
            qint64 part = 0;
            if (!node.children.at(i) || !walk(*node.children.at(i), part))
                return false;
            parts.push_back(part);
        }
        if (node.kind == MExpression::Permutations || node.kind == MExpression::Combinations) {
            if (node.kind != countKind) {
                fault = QStringLiteral("the other counting notation");
                return false;
            }
            // The operand count is tested first, so both parts exist when they are read. The upper
            // bound comes before the values are narrowed to int.
            if (children != 2 || parts[0] > 1000 || parts[1] > 1000) {
                fault = QStringLiteral("a count of no two small whole numbers");
                return false;
            }
            ++counts;
            out = node.kind == MExpression::Permutations
                      ? permutations(int(parts[0]), int(parts[1]))
                      : combinations(int(parts[0]), int(parts[1]));
            if (out < 0) {
                fault = QStringLiteral("a count of r > n");
                return false;
            }
            return true;
        }
        // Stops a sum or product without operands, which would otherwise yield 0 or 1.
        if (children < 1) {
            fault = QStringLiteral("an expression kind %1 with no operands").arg(node.kind);
            return false;
        }
        if (node.kind == MExpression::Sum) {
            out = 0;
            for (qint64 part : parts)
                out += part;
            return true;
        }
        if (node.kind == MExpression::Product) {
            out = 1;
            for (qint64 part : parts)
                out = times(out, part);
            // A negative factor ends here too, since times() gives -1 for it just as for a product
            // that is too large.
            if (out < 0) {
                fault = QStringLiteral("a product out of range");
                return false;
            }
            return true;
        }
        if (node.kind == MExpression::Quotient && children == 2) {
            // The zero test has to come first, as the remainder by zero is undefined. 60 over 3
            // gives 20, while 7 over 2 is refused.
            if (parts[1] == 0 || parts[0] % parts[1] != 0) {
                fault = QStringLiteral("a quotient that is no whole number");
                return false;
            }
            out = parts[0] / parts[1];
            return true;
        }
        fault = QStringLiteral("an expression kind %1 a count does not hold").arg(node.kind);
        return false;
    };
    if (!walk(e, value))
        return false;
    // A bare 20 has no counting node and is refused even where its value would be right.
    if (counts != 1) {
        fault = QStringLiteral("%1 counting nodes").arg(counts);
        return false;
    }
    return true;
}

int numberFromWord(const QString& word)
{
    static const QStringList kWords = {
        QStringLiteral("one"),      QStringLiteral("two"),       QStringLiteral("three"),
        QStringLiteral("four"),     QStringLiteral("five"),      QStringLiteral("six"),
        QStringLiteral("seven"),    QStringLiteral("eight"),     QStringLiteral("nine"),
        QStringLiteral("ten"),      QStringLiteral("eleven"),    QStringLiteral("twelve"),
        QStringLiteral("thirteen"), QStringLiteral("fourteen"),  QStringLiteral("fifteen"),
        QStringLiteral("sixteen"),  QStringLiteral("seventeen"), QStringLiteral("eighteen"),
        QStringLiteral("nineteen"), QStringLiteral("twenty")};
    // indexOf gives -1 for an unknown word, which becomes 0. The match is case-sensitive, so "One"
    // gives 0 as well.
    return kWords.indexOf(word) + 1;
}

bool readListingStatement(const MMathList& statement, QStringList& items, int& r, bool& takenShown,
                          QString& fault)
{
    items.clear();
    takenShown = false;
    const int count = statement.count();
    int end = count;
    static const QRegularExpression taken(QStringLiteral("^, taken ([a-z]+) at a time$"));
    const QRegularExpressionMatch m =
        count > 0 ? taken.match(plain(statement.itemAt(count - 1))) : QRegularExpressionMatch();
    // The closing phrase is one item with its own leading comma. For "1, 2, 3, taken two at a
    // time" the statement has six items, end becomes 5 and r becomes 2. An unknown number word
    // sets r to 0, which the range test below refuses.
    if (m.hasMatch()) {
        takenShown = true;
        r = numberFromWord(m.captured(1));
        --end;
    }
    for (int i = 0; i < end; ++i) {
        const QString text = plain(statement.itemAt(i));
        if (i % 2 == 1) {
            if (text != QLatin1String(", ")) {
                fault = QStringLiteral("the items are not separated by commas");
                return false;
            }
            continue;
        }
        if (text.isEmpty() || items.contains(text)) {
            fault = QStringLiteral("an empty or repeated item \"%1\"").arg(text);
            return false;
        }
        items << text;
    }
    // Items stand at even positions and separators at odd ones, so an even end means an empty list
    // or one that closes with a separator.
    if (end % 2 == 0 || items.size() < 2) {
        fault = QStringLiteral("no list of items");
        return false;
    }
    if (!takenShown)
        r = items.size();
    if (r < 1 || r > items.size()) {
        fault = QStringLiteral("taken %1 at a time from %2 items").arg(r).arg(items.size());
        return false;
    }
    return true;
}

bool readListing(const MMathList& choice, std::vector<std::vector<Line>>& columns)
{
    columns.clear();
    for (int i = 0; i < choice.count(); ++i) {
        const MMathObject* item = choice.itemAt(i);
        // Columns stand at even positions and gaps at odd ones.
        if (i % 2 == 1) {
            if (plain(item) != kGap)
                return false;
            continue;
        }
        const MVerticalList* column = item ? item->verticalList() : nullptr;
        if (!column)
            return false;
        std::vector<Line> lines;
        for (int k = 0; k < column->count(); ++k) {
            const MMathList* row = column->lineAt(k);
            Line line;
            for (int j = 0; j < row->count(); ++j)
                line << plain(row->itemAt(j));
            lines.push_back(line);
        }
        columns.push_back(lines);
    }
    // An even count means that the choice is empty or ends in a gap.
    return choice.count() % 2 == 1;
}

std::vector<Line> expectedLines(const QStringList& items, int r, bool ordered)
{
    std::vector<Line> lines;
    Line chosen;
    std::vector<bool> used(size_t(items.size()), false);
    // Depth-first search that undoes each pick after its recursive call. For A, B, C and r = 2 the
    // ordered run gives AB, AC, BA, BC, CA, CB. The unordered run starts after the last pick and
    // gives AB, AC, BC.
    std::function<void(int)> extend = [&](int from) {
        // With r = 0 this yields one empty line; with r above the item count it is never reached
        // and the result is empty.
        if (chosen.size() == r) {
            lines.push_back(chosen);
            return;
        }
        for (int i = ordered ? 0 : from; i < items.size(); ++i) {
            if (used[size_t(i)])
                continue;
            used[size_t(i)] = true;
            chosen << items[i];
            extend(i + 1);
            chosen.removeLast();
            used[size_t(i)] = false;
        }
    };
    extend(0);
    return lines;
}

} // namespace CountingReader
