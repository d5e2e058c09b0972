/*
 * Turns a prompt and a statement into a question kind, a side count and two flags, convex and
 * regular, and judges answers against those alone. readQuestion fills these members, from the
 * corners when the statement is a drawing and from the name when it is text. It has to return true
 * before isRight or answerFormFault means anything. A drawing passes through corners, which chains
 * loose segments into an ordered ring; isConvex and isRegular rely on that order.
 */
#include "PolygonBasicsCheck.h"

#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Corners meet to well within this; the figure is thousands of units wide.
const double kSameCorner = 1e-3;

// The position in this table is the question kind used throughout: 0 name, 1 convexity, 2
// regularity, 3 interior angle, 4 exterior angle, 5 angle sum. Reordering it means changing
// isRight, angleAnswer and readQuestion too, and a new entry needs the loop limit in kindOfPrompt
// raised.
const char* const kPromptStarts[] = {
    "Write the name of each polygon",
    "State if each polygon is concave or convex",
    "State if each polygon is regular or not",
    "Find the measure of one interior angle in each regular polygon",
    "Find the measure of one exterior angle in each regular polygon",
    "Find the interior angle sum for each polygon",
};

// The Greek names from 3 sides up; an empty entry has none.
const char* const kGreekNames[] = {"",         "",        "",         "triangle", "quadrilateral",
                                   "pentagon", "hexagon", "heptagon", "octagon",  "nonagon",
                                   "decagon",  "",        "dodecagon"};
// The index is the side count, so the 13 entries cover 0 to 12 sides, and the blanks keep the
// later names in place.
const int kGreekCount = int(sizeof(kGreekNames) / sizeof(kGreekNames[0]));

// The sign gives the direction of the turn at b, and zero means straight on. For (0,0), (1,0),
// (1,1) it is 1 * 1 - 0 * 0 = 1.
double cross(const PolygonBasicsCheck::Corner& a, const PolygonBasicsCheck::Corner& b,
             const PolygonBasicsCheck::Corner& c)
{
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

double length(const PolygonBasicsCheck::Corner& a, const PolygonBasicsCheck::Corner& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The angle between the two sides at b, 0 .. 180.
double cornerAngle(const PolygonBasicsCheck::Corner& a, const PolygonBasicsCheck::Corner& b,
                   const PolygonBasicsCheck::Corner& c)
{
    // atan2 of the cross and dot products needs no division by the side lengths. Sides (1,0) and
    // (0,1) give atan2(1, 0), which is 90 degrees. A reflex corner of 270 degrees also comes out
    // as 90, so callers must settle convexity first.
    const double ux = a.x - b.x, uy = a.y - b.y, vx = c.x - b.x, vy = c.y - b.y;
    return std::fabs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy)) * 180 / M_PI;
}

bool near(const MarkedAngles::Point& p, const MarkedAngles::Point& q)
{
    return MarkedAngles::distance(p, q) < kSameCorner;
}

} // namespace

int PolygonBasicsCheck::kindOfPrompt(const QString& prompt)
{
    // Matching the start is enough, so the colon and any rounding instruction after it make no
    // difference.
    for (int kind = 0; kind < 6; ++kind) {
        if (prompt.startsWith(QLatin1String(kPromptStarts[kind])))
            return kind;
    }
    return -1;
}

std::vector<PolygonBasicsCheck::Corner> PolygonBasicsCheck::corners(const MShape& figure,
                                                                    QString& fault)
{
    return corners(MarkedAngles::drawnLines(figure, 0), fault);
}

std::vector<PolygonBasicsCheck::Corner>
PolygonBasicsCheck::corners(const std::vector<MarkedAngles::Line>& lines, QString& fault)
{
    using MarkedAngles::Point;
    // This also guards lines[0] below against an empty list.
    if (lines.size() < 3) {
        fault = QStringLiteral("the figure draws %1 segments").arg(lines.size());
        return {};
    }
    std::vector<Corner> out;
    std::vector<bool> used(lines.size(), false);
    // The first segment fixes both the starting corner and the direction of the walk.
    used[0] = true;
    const Point start = lines[0].a;
    Point end = lines[0].b;
    out.push_back(Corner{start.x, start.y});
    // Each pass uses up one segment, so the walk ends. With segments AB, CB and CA it starts at A
    // with its end at B, takes CB and moves to C, then takes CA and is back at A, giving the
    // corners A, B, C.
    while (!near(end, start)) {
        bool found = false;
        for (size_t i = 0; i < lines.size() && !found; ++i) {
            if (used[i])
                continue;
            if (near(lines[i].a, end) || near(lines[i].b, end)) {
                out.push_back(Corner{end.x, end.y});
                // A segment may be stored in either direction, so the walk goes on to whichever
                // end is not the meeting point.
                end = near(lines[i].a, end) ? lines[i].b : lines[i].a;
                used[i] = true;
                found = true;
            }
        }
        if (!found) {
            fault = QStringLiteral("the sides do not close at (%1, %2)").arg(end.x).arg(end.y);
            return {};
        }
    }
    // Segments left over mean that something besides this ring is drawn. A first segment of no
    // length also ends here, since it closes at once with a single corner.
    if (out.size() != lines.size()) {
        fault = QStringLiteral("%1 segments, of which %2 close the polygon")
                    .arg(lines.size())
                    .arg(out.size());
        return {};
    }
    return out;
}

bool PolygonBasicsCheck::isConvex(const std::vector<Corner>& c)
{
    const size_t n = c.size();
    int left = 0, right = 0;
    for (size_t i = 0; i < n; ++i) {
        // The indexes wrap round, so the turns at the last corner and at the first are counted
        // too. A straight corner counts for neither direction.
        const double turn = cross(c[i], c[(i + 1) % n], c[(i + 2) % n]);
        if (turn > 0)
            ++left;
        else if (turn < 0)
            ++right;
    }
    return n >= 3 && (left == 0 || right == 0);
}

bool PolygonBasicsCheck::isRegular(const std::vector<Corner>& c)
{
    const size_t n = c.size();
    // Convexity comes first because cornerAngle cannot tell a reflex corner from an ordinary one.
    // The size test keeps c[0], c[1] and c[n - 1] within range.
    if (n < 3 || !isConvex(c))
        return false;
    const double side = length(c[0], c[1]);
    const double angle = cornerAngle(c[n - 1], c[0], c[1]);
    for (size_t i = 0; i < n; ++i) {
        // The allowance for lengths is a fraction of the first side, so it grows with the figure,
        // while the one for angles is a fixed number of degrees.
        if (std::fabs(length(c[i], c[(i + 1) % n]) - side) > kSameDrawnLength * side)
            return false;
        if (std::fabs(cornerAngle(c[i], c[(i + 1) % n], c[(i + 2) % n]) - angle) >
            kSameExactDegrees)
            return false;
    }
    return true;
}

int PolygonBasicsCheck::sidesOfName(const QString& name)
{
    for (int n = 0; n < kGreekCount; ++n) {
        if (kGreekNames[n][0] && name == QLatin1String(kGreekNames[n]))
            return n;
    }
    static const QRegularExpression gon(QStringLiteral("^(\\d+)-gon$"));
    const QRegularExpressionMatch m = gon.match(name);
    // "11-gon" gives 11. Digits too large for an int give 0, the same as no name.
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QStringList PolygonBasicsCheck::namesOf(int sides)
{
    QStringList names;
    if (sides >= 0 && sides < kGreekCount && kGreekNames[sides][0])
        names << QLatin1String(kGreekNames[sides]);
    // A count without a Greek name falls back to the number form, so 11 gives "11-gon" alone and 7
    // gives "heptagon" and "7-gon".
    if (names.isEmpty() || sides == 7 || sides == 12)
        names << QStringLiteral("%1-gon").arg(sides);
    return names;
}

// The sides must not be 0 for kinds 3 and 4; readQuestion lets through nothing under 3. For 7
// sides and kind 3, 900 / 7 = 128.571 becomes 1285.71, rounds to 1286 and returns 128.6.
double PolygonBasicsCheck::angleAnswer(int kind, int sides)
{
    double value = 0;
    if (kind == 3)
        value = (sides - 2) * 180.0 / sides;
    else if (kind == 4)
        value = 360.0 / sides;
    else
        value = (sides - 2) * 180.0;
    return std::round(value * 10) / 10;
}

bool PolygonBasicsCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    return readQuestion(QString::fromUtf8(question.prompt().text()), question.statement(), fault);
}

bool PolygonBasicsCheck::readQuestion(const QString& prompt, const MMathList& statement,
                                      QString& fault)
{
    // Members are overwritten as the reading goes on, so after a false return they may be a mix of
    // old and new.
    m_kind = kindOfPrompt(prompt);
    if (m_kind < 0) {
        fault = QStringLiteral("the prompt asks nothing of a polygon: ") + prompt;
        return false;
    }
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    if (!item) {
        fault = QStringLiteral("the statement is not one item");
        return false;
    }
    if (const MShape* figure = item->shape()) {
        const std::vector<Corner> drawn = corners(*figure, fault);
        if (drawn.empty())
            return false;
        m_sides = int(drawn.size());
        m_convex = isConvex(drawn);
        m_regular = isRegular(drawn);
    } else {
        // "regular 11-gon" sets the flag, loses its first 8 characters and leaves "11-gon" for
        // sidesOfName, which does not know the prefix.
        QString text = StatementReader::choiceText(statement).trimmed();
        m_regular = text.startsWith(QLatin1String("regular "));
        if (m_regular)
            text = text.mid(8);
        m_sides = sidesOfName(text);
        // A polygon named in words is taken as drawn the usual way: convex when regular.
        m_convex = m_regular;
        // Besides the 0 of an unknown name, this stops "1-gon" and "2-gon", which the number form
        // would accept.
        if (m_sides < 3) {
            fault = QStringLiteral("the statement names no polygon: ") + text;
            return false;
        }
        if (m_kind == 1 || m_kind == 2) {
            fault = QStringLiteral("a named polygon shows neither its corners nor its sides");
            return false;
        }
    }
    // One angle follows from the side count only when all angles are equal. The angle sum does not
    // need that, so kind 5 passes.
    if ((m_kind == 3 || m_kind == 4) && !m_regular) {
        fault = QStringLiteral("one angle of a polygon that is not regular is asked for");
        return false;
    }
    return true;
}

bool PolygonBasicsCheck::isRight(const MMathList& choice) const
{
    const QString text = StatementReader::choiceText(choice).trimmed();
    switch (m_kind) {
    case 0:
        // Either name of a seven- or twelve-sided polygon is right.
        return namesOf(m_sides).contains(text);
    case 1:
        return text == QLatin1String(m_convex ? "convex" : "concave");
    case 2:
        return text == QLatin1String(m_regular ? "regular" : "not regular");
    default: {
        // The degree sign is optional here; answerFormFault is what insists on it.
        QString number = text;
        number.remove(QChar(0x00B0));
        bool ok = false;
        const double value = number.trimmed().toDouble(&ok);
        // The comparison is with the rounded value, so for 360 / 7 the text 51.4 is right and the
        // closer 51.43 is wrong.
        return ok && std::fabs(value - angleAnswer(m_kind, m_sides)) < 1e-6;
    }
    }
}

QString PolygonBasicsCheck::answerFormFault(const MMathList& answer) const
{
    if (m_kind < 3)
        return QString();
    // A whole number without a decimal point, else one decimal, then the degree sign.
    static const QRegularExpression shown(QStringLiteral("^\\d+(\\.[1-9])?\\s*\u00B0$"));
    const QString text = StatementReader::choiceText(answer).trimmed();
    // "120.0°" fails because the decimal may not be 0, and "51.43°" because only one decimal may
    // follow the point.
    if (!shown.match(text).hasMatch())
        return QStringLiteral("not a measure to the tenth in degrees: ") + text;
    return QString();
}
