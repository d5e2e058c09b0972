/*
 * Judges the answers of permutation and combination questions by working them out again from the
 * statement. The exact text of the directions decides whether a question asks for a listing or a
 * count, and reading it stores either the expected lines or one number. Choices are then compared
 * with that state, so a read must have succeeded before any choice is judged. CountingReader does
 * the parsing and the arithmetic; the code here picks the kind and settles when two listings are
 * equal.
 */
#include "CountingCheck.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QRegularExpression>

#include <algorithm>

using CountingReader::Line;

namespace {

// These are compared whole with the set's directions, so any change in the topic's wording, even a
// full stop, makes readStatement refuse the question.
const char kEvaluate[] = "Evaluate each expression.";
const char kListPermutations[] = "List all possible permutations.";
const char kListCombinations[] = "List all possible combinations.";
const char kWords[] = "Find the number of unique permutations of the letters in each word.";

} // namespace

bool CountingCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    return readQuestion(QString::fromUtf8(set.topicDirections().text()), question.statement(),
                        fault);
}

bool CountingCheck::readQuestion(const QString& directions, const MMathList& statement,
                                 QString& fault)
{
    // The directions are stored first because readStatement chooses the kind by them. Clearing the
    // items, lines and count lets one check object read several questions in turn.
    m_directions = directions;
    m_items.clear();
    m_lines.clear();
    m_count = 0;
    return readStatement(statement, fault);
}

bool CountingCheck::readStatement(const MMathList& statement, QString& fault)
{
    // Only the listing text of this check's own topic matches; the other topic's text falls
    // through to the unknown directions at the end.
    if (m_directions == QLatin1String(m_ordered ? kListPermutations : kListCombinations)) {
        m_kind = Kind::Listing;
        bool takenShown = false;
        if (!CountingReader::readListingStatement(statement, m_items, m_r, takenShown, fault))
            return false;
        // Arrangements of all the items name no count taken; selections always do.
        const bool takenWanted = !m_ordered || m_r < m_items.size();
        // For example, permutations of A and B "taken two at a time" are refused, since 2 of 2
        // items are all of them, while A, B, C taken two at a time must say so.
        if (takenShown != takenWanted) {
            fault = takenShown ? QStringLiteral("all items arranged, yet \"taken\" is shown")
                               : QStringLiteral("no \"taken at a time\" where it belongs");
            return false;
        }
        // Stored in the form that compared gives, so isRight can use a plain ==.
        m_lines = compared(CountingReader::expectedLines(m_items, m_r, m_ordered));
        return true;
    }
    m_kind = Kind::Count;
    if (m_directions == QLatin1String(kEvaluate)) {
        // A null item stands for an empty statement as well as for one with several items, so one
        // test below covers both.
        const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
        if (!item || !item->expression()) {
            fault = QStringLiteral("the statement is not one expression");
            return false;
        }
        return CountingReader::evaluateCount(*item->expression(),
                                             m_ordered ? MExpression::Permutations
                                                       : MExpression::Combinations,
                                             m_count, fault);
    }
    if (m_ordered && m_directions == QLatin1String(kWords)) {
        const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
        const QString word =
            item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
        // From 3 to 12 capitals and nothing else. An item without plain text gives an empty word,
        // which fails here too. The largest count, 12 different letters, is 12! = 479001600.
        static const QRegularExpression capitals(QStringLiteral("^[A-Z]{3,12}$"));
        if (!capitals.match(word).hasMatch()) {
            fault = QStringLiteral("the statement is no word in capitals: ") + word;
            return false;
        }
        m_count = CountingReader::wordArrangements(word);
        return true;
    }
    fault = QStringLiteral("unknown directions: ") + m_directions;
    return false;
}

// Puts lines into one standard order for comparing. In a selection the items are sorted too, so
// "BA" equals "AB"; in an arrangement their order is the answer and stays. Repeated lines are
// kept, so a listing with one line twice and another left out is still wrong.
std::vector<Line> CountingCheck::compared(std::vector<Line> lines) const
{
    if (!m_ordered) {
        for (Line& line : lines) {
            std::sort(line.begin(), line.end(), [this](const QString& a, const QString& b) {
                return m_items.indexOf(a) < m_items.indexOf(b);
            });
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

bool CountingCheck::isRight(const MMathList& choice) const
{
    if (m_kind == Kind::Count) {
        qint64 value = 0;
        return CountingReader::readCountChoice(choice, value) && value == m_count;
    }
    std::vector<std::vector<Line>> columns;
    if (!CountingReader::readListing(choice, columns))
        return false;
    // The columns are joined, as their layout has no part in whether the lines are right;
    // answerFormFault judges it separately.
    std::vector<Line> lines;
    for (const std::vector<Line>& column : columns)
        lines.insert(lines.end(), column.begin(), column.end());
    return compared(lines) == m_lines;
}

QString CountingCheck::answerFormFault(const MMathList& answer) const
{
    if (m_kind == Kind::Count)
        return CountingReader::countFormFault(answer);
    std::vector<std::vector<Line>> columns;
    if (!CountingReader::readListing(answer, columns))
        return QStringLiteral("not columns of lines with gaps between them");
    const int n = m_items.size();
    if (m_ordered) {
        // One column per first item, in the items' order.
        if (int(columns.size()) != n)
            return QStringLiteral("%1 columns for %2 items").arg(columns.size()).arg(n);
        for (int k = 0; k < n; ++k) {
            for (const Line& line : columns[size_t(k)]) {
                // The empty test comes first, because first() needs a line with at least one item.
                if (line.isEmpty() || line.first() != m_items[k])
                    return QStringLiteral("column %1 holds a line not starting with %2")
                        .arg(k + 1)
                        .arg(m_items[k]);
            }
        }
        return QString();
    }
    // Columns of n - 1 lines (one line for two items), only the last one shorter.
    const size_t per = size_t(n - 1 > 1 ? n - 1 : 1);
    // With 4 items taken two at a time the 6 lines stand as 3 and 3; with 5 items the 10 lines
    // stand as 4, 4 and 2. An empty column is a fault even in last place.
    for (size_t k = 0; k < columns.size(); ++k) {
        const size_t lines = columns[k].size();
        if (lines > per || (k + 1 < columns.size() && lines != per) || lines == 0)
            return QStringLiteral("column %1 has %2 lines, not %3").arg(k + 1).arg(lines).arg(per);
    }
    return QString();
}
