/*
 * Turns the comma-separated numbers of a statement into the expected answer and compares choices
 * with it. readStatement has to succeed first, directly or through read, because it sets m_range,
 * which decides whether isRight and answerFormFault expect a range or Yes/No. Choices are first
 * turned into text; ranges are then compared by their parsed bounds, Yes and No as exact strings.
 */
#include "TriangleInequalityCheck.h"

#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MarkedAngles.h"
#include "StatementReader.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>

bool TriangleInequalityCheck::parseRange(const QString& text, int& lower, int& upper)
{
    // The anchors let nothing stand before or after the range, and only whole numbers around a
    // lower-case x match: "5 < x < 13" gives 5 and 13, "5 to 13" fails and leaves both bounds
    // untouched.
    static const QRegularExpression chained(
        QStringLiteral("^(-?\\d+)\\s*<\\s*x\\s*<\\s*(-?\\d+)$"));
    const QRegularExpressionMatch m = chained.match(text.simplified());
    if (!m.hasMatch())
        return false;
    lower = m.captured(1).toInt();
    upper = m.captured(2).toInt();
    return true;
}

bool TriangleInequalityCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return readStatement(StatementReader::choiceText(question.statement()), fault);
}

bool TriangleInequalityCheck::readStatement(const QString& text, QString& fault)
{
    const QStringList parts = text.split(QLatin1Char(','));
    std::vector<long long> sides;
    for (const QString& part : parts) {
        bool ok = false;
        const long long value = part.trimmed().toLongLong(&ok);
        // An empty piece fails the conversion too, so "3,,4" or a trailing comma is refused.
        if (!ok || value <= 0) {
            fault = QStringLiteral("the statement is no list of lengths: ") + text;
            return false;
        }
        sides.push_back(value);
    }
    if (sides.size() == 2) {
        m_range = true;
        // The absolute difference makes the order of the lengths irrelevant: "9, 4" and "4, 9"
        // both give 5 and 13.
        m_lower = int(std::llabs(sides[0] - sides[1]));
        m_upper = int(sides[0] + sides[1]);
        return true;
    }
    if (sides.size() == 3) {
        m_range = false;
        // The lengths come in any order, so each one has to be tested as the longest: for 2, 3, 5
        // only the last comparison fails, 5 < 5.
        m_triangle = sides[0] < sides[1] + sides[2] && sides[1] < sides[0] + sides[2] &&
                     sides[2] < sides[0] + sides[1];
        return true;
    }
    fault = QStringLiteral("the statement gives %1 lengths").arg(sides.size());
    return false;
}

bool TriangleInequalityCheck::isRight(const MMathList& choice) const
{
    const QString text = StatementReader::choiceText(choice);
    if (!m_range)
        return text == QLatin1String(m_triangle ? "Yes" : "No");
    int lower = 0, upper = 0;
    // Text that is no range counts as a wrong choice.
    return parseRange(text, lower, upper) && lower == m_lower && upper == m_upper;
}

QString TriangleInequalityCheck::answerFormFault(const MMathList& answer) const
{
    const QString text = StatementReader::choiceText(answer);
    int lower = 0, upper = 0;
    if (m_range && !parseRange(text, lower, upper))
        return QStringLiteral("no range lower < x < upper: ") + text;
    if (!m_range && text != QLatin1String("Yes") && text != QLatin1String("No"))
        return QStringLiteral("neither Yes nor No: ") + text;
    return QString();
}
