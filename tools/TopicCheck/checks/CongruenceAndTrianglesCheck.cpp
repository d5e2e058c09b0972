/*
 * Checks questions on congruent triangles, where the order of letters in two names says which
 * corners correspond. The directions select one of three kinds: name a corresponding part, pick
 * the marked figure, or write the statement for a figure. read stores what that kind needs (the
 * expected part, the two names, or a copy of the figure), and isRight judges a choice against it,
 * so read must succeed first. Both figure kinds rest on marksPairNames, which finds the named
 * triangles in the drawing and compares their arcs and ticks position by position.
 */
#include "CongruenceAndTrianglesCheck.h"

#include "FigureLeaves.h"
#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "StatementReader.h"

#include <QRegularExpression>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using MarkedAngles::Point;
using MarkedAngles::distanceToSegment;

// Lines shorter than this are marks.
const double kMarkLength = 400;

struct Arc
{
    Point centre;
    double radius = 0;
    double middleDegrees = 0;
};

// The drawing sorted by role but not yet tied to triangles; marksPairNames does that from the
// positions.
struct Parts
{
    std::vector<std::pair<Point, Point>> sides;
    std::vector<Point> tickMiddles;
    std::vector<Arc> arcs;
    std::vector<std::pair<QString, Point>> letters;
};

// The figure's segments as sides (long) and ticks (short), its arcs and its lettered labels.
Parts partsOf(const MShape& shape)
{
    FigureLeaves leaves;
    collectLeaves(shape, leaves);
    Parts parts;
    for (const MSimpleLineSegment* segment : leaves.segments) {
        const Point a{segment->startPoint().x, segment->startPoint().y};
        const Point b{segment->endPoint().x, segment->endPoint().y};
        // Length alone separates the two roles, and a segment of exactly kMarkLength counts as a
        // side. A tick is kept as its midpoint, which is enough to find the side it stands on.
        if (MarkedAngles::distance(a, b) >= kMarkLength)
            parts.sides.push_back({a, b});
        else
            parts.tickMiddles.push_back(Point{(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
    for (const MLabel* label : leaves.labels) {
        Point centre;
        if (MarkedAngles::labelCentre(*label, centre))
            parts.letters.push_back({StatementReader::labelText(*label).trimmed(), centre});
    }
    // The mean of the two angles is the direction in which the arc is later probed: an arc from 30
    // to 90 degrees gives 60.
    for (const MSimpleArc* arc : leaves.arcs)
        parts.arcs.push_back(Arc{Point{arc->center().x, arc->center().y}, arc->radius(),
                                 (arc->startAngle() + arc->endAngle()) / 2});
    return parts;
}

// Twice the signed area of the triangle o, a, b. The sign tells on which side of the line from o
// through a the point b lies, and 0 means all three are in line.
double cross(const Point& o, const Point& a, const Point& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The point must lie on the same side of all three edges. Both signs are accepted because the
// corners come in the order of the name, which may run either way round. A point on an edge gives
// 0 and counts as outside.
bool inside(const Point& p, const Point t[3])
{
    const double d1 = cross(t[0], t[1], p), d2 = cross(t[1], t[2], p), d3 = cross(t[2], t[0], p);
    return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

QString listText(const MMathList& list)
{
    return QString::fromUtf8(list.inputText().text());
}

// The pointer is reached through the list's own item, so a caller that wants to keep the figure
// has to clone it.
const MShape* soleShape(const MMathList& list)
{
    return list.count() == 1 && list.itemAt(0) ? list.itemAt(0)->shape() : nullptr;
}

} // namespace

// Needs exactly two triangle tags, and leaves both names untouched otherwise. Their order and the
// order of their letters are kept, since they carry the correspondence.
bool readCongruenceNames(const MMathList& list, QString& name1, QString& name2)
{
    static const QRegularExpression triangle(QStringLiteral("\\[triangle ([A-Z]{3})\\]"));
    QStringList names;
    auto it = triangle.globalMatch(listText(list));
    while (it.hasNext())
        names << it.next().captured(1);
    if (names.size() != 2)
        return false;
    name1 = names[0];
    name2 = names[1];
    return true;
}

// A false return has two meanings. When the figure cannot be read against the names, fault is set;
// when it can be read but its marks do not pair the letters, fault is left as it was.
bool marksPairNames(const MShape& figure, const QString& name1, const QString& name2,
                    QString& fault)
{
    const Parts parts = partsOf(figure);
    std::vector<Point> corners;
    for (const auto& side : parts.sides) {
        for (const Point& end : {side.first, side.second}) {
            bool known = false;
            // Sides meeting at a corner each bring their own end point, so ends less than 1 apart
            // are merged. Two separate triangles have 12 ends and give 6 corners.
            for (const Point& c : corners)
                known = known || MarkedAngles::distance(c, end) < 1;
            if (!known)
                corners.push_back(end);
        }
    }
    // Each letter names the corner its label stands nearest.
    auto cornerOf = [&](QChar letter, Point& at) {
        int found = 0;
        for (const auto& label : parts.letters) {
            if (label.first != QString(letter) || corners.empty())
                continue;
            ++found;
            at = corners[0];
            for (const Point& c : corners)
                if (MarkedAngles::distance(c, label.second) <
                    MarkedAngles::distance(at, label.second))
                    at = c;
        }
        // The letter must be on exactly one label; with two labels of the same letter the corner
        // would be ambiguous.
        return found == 1;
    };
    // t[k][i] is the corner named by letter i of name k, so equal i means corresponding corners in
    // everything below.
    Point t[2][3];
    const QString names[2] = {name1, name2};
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 3; ++i) {
            // The length is tested first because the letter is then taken by index.
            if (names[k].size() != 3 || !cornerOf(names[k][i], t[k][i])) {
                fault = QStringLiteral("letter %1 of %2 is not on the figure once")
                            .arg(i + 1)
                            .arg(names[k]);
                return false;
            }
        }
        // Refuses corners that are in line, and names whose letters fall on the same corner, where
        // the product is 0.
        if (std::fabs(cross(t[k][0], t[k][1], t[k][2])) < 1000) {
            fault = QStringLiteral("%1 names no triangle").arg(names[k]);
            return false;
        }
    }
    int arcs[2][3] = {{0, 0, 0}, {0, 0, 0}};
    for (const Arc& arc : parts.arcs) {
        const double radians = arc.middleDegrees * M_PI / 180;
        // The centre alone cannot tell whose angle an arc marks when the triangles share a corner.
        // The probe lies just within the arc on its middle direction and must fall inside the
        // triangle. Centre (0, 0), radius 100 and 60 degrees put it at about (45, 78).
        const Point probe{arc.centre.x + 0.9 * arc.radius * std::cos(radians),
                          arc.centre.y + 0.9 * arc.radius * std::sin(radians)};
        int owners = 0;
        for (int k = 0; k < 2; ++k) {
            for (int i = 0; i < 3; ++i) {
                if (MarkedAngles::distance(arc.centre, t[k][i]) < 1 && inside(probe, t[k])) {
                    ++arcs[k][i];
                    ++owners;
                }
            }
        }
        // None means the arc marks no angle of the named triangles; two means it would count for
        // both, so its owner cannot be told.
        if (owners != 1) {
            fault = QStringLiteral("an arc lies in %1 of the named angles").arg(owners);
            return false;
        }
    }
    int ticks[2][3] = {{0, 0, 0}, {0, 0, 0}};
    for (const Point& tick : parts.tickMiddles) {
        int owners = 0;
        for (int k = 0; k < 2; ++k) {
            for (int i = 0; i < 3; ++i) {
                // Side i runs from corner i to the next one, and the remainder takes side 2 from
                // the third letter back to the first.
                if (distanceToSegment(tick, t[k][i], t[k][(i + 1) % 3]) < 40) {
                    ++ticks[k][i];
                    ++owners;
                }
            }
        }
        // Unlike an arc, a tick may have more than one owner, so that a tick on a side common to
        // both triangles counts for each of them.
        if (owners == 0) {
            fault = QStringLiteral("a mark stands on no named side");
            return false;
        }
    }
    for (int k = 0; k < 2; ++k) {
        // Three different arc counts, such as 1, 2 and 3, fix the pairing of the corners. With 1,
        // 1 and 2 two corners could be swapped and the arcs would still agree.
        if (arcs[k][0] == arcs[k][1] || arcs[k][1] == arcs[k][2] || arcs[k][0] == arcs[k][2]) {
            fault =
                QStringLiteral("the angles of %1 are not told apart by their arcs").arg(names[k]);
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        // If ABC has 1, 2 and 3 arcs and D, E and F have the same in turn, DEF agrees, but EDF
        // reads 2, 1, 3 and fails.
        if (arcs[0][i] != arcs[1][i] || ticks[0][i] != ticks[1][i])
            return false;
    }
    return true;
}

// Carries each letter over by its position: with ABC and DEF, part AC becomes DF. A letter that is
// not in the first name gives an empty string, which read takes as a refusal.
QString CongruenceAndTrianglesCheck::correspondingPart(const QString& part, const QString& name1,
                                                       const QString& name2)
{
    QString mapped;
    for (const QChar c : part) {
        const int at = name1.indexOf(c);
        if (at < 0 || at >= name2.size())
            return QString();
        mapped += name2[at];
    }
    return mapped;
}

bool CongruenceAndTrianglesCheck::read(const MExpQuestion& question, const MGenerator& set,
                                       QString& fault)
{
    const QString directions = QString::fromUtf8(set.topicDirections().text());
    if (directions.startsWith(QLatin1String("Complete each congruence statement")))
        m_kind = NamePart;
    else if (directions.startsWith(QLatin1String("Mark the angles and sides")))
        m_kind = MarkDiagram;
    else if (directions.startsWith(QLatin1String("Write a statement")))
        m_kind = WriteStatement;
    else {
        fault = QStringLiteral("the directions name no kind: ") + directions;
        return false;
    }
    const MMathList statement = question.statement();
    if (m_kind == WriteStatement) {
        const MShape* shown = soleShape(statement);
        if (!shown) {
            fault = QStringLiteral("the statement is not one figure");
            return false;
        }
        // The figure is reached through the local statement, which ends with this call, so a copy
        // is kept for isRight. No names are stored, because several statements can be right for
        // one figure.
        m_figure.reset(shown->clone());
        return true;
    }
    if (!readCongruenceNames(statement, m_name1, m_name2)) {
        fault = QStringLiteral("the statement names no two triangles: ") + listText(statement);
        return false;
    }
    if (m_kind == MarkDiagram)
        return true;
    static const QRegularExpression asked(QStringLiteral("\\[(segment|angle) ([A-Z]{1,3})\\]"));
    // The last segment or angle tag is taken as the asked part; earlier ones are passed over, and
    // triangle tags do not match.
    QRegularExpressionMatch last;
    auto it = asked.globalMatch(listText(statement));
    while (it.hasNext())
        last = it.next();
    if (!last.hasMatch()) {
        fault = QStringLiteral("the statement asks for no part");
        return false;
    }
    m_partKind = last.captured(1);
    QString part = last.captured(2);
    // An angle in three letters has its corner in the middle, so ABC is reduced to B and is
    // handled like a one-letter angle.
    if (m_partKind == QLatin1String("angle") && part.size() == 3)
        part = part.mid(1, 1);
    // After that reduction a segment must have two letters and an angle one. The comparison
    // refuses both mismatches, a segment of one or three letters and an angle of two.
    if ((m_partKind == QLatin1String("segment")) != (part.size() == 2)) {
        fault = QStringLiteral("the asked part is malformed: ") + last.captured(0);
        return false;
    }
    m_expected = correspondingPart(part, m_name1, m_name2);
    if (m_expected.isEmpty()) {
        fault = QStringLiteral("the asked part is not of the first triangle");
        return false;
    }
    return true;
}

bool CongruenceAndTrianglesCheck::isRight(const MMathList& choice) const
{
    if (m_kind == MarkDiagram) {
        const MShape* figure = soleShape(choice);
        QString fault;
        return figure && marksPairNames(*figure, m_name1, m_name2, fault);
    }
    if (m_kind == WriteStatement) {
        QString name1, name2, fault;
        // Judged by the marks, not against one fixed wording: if ABC with DEF is right, so is BCA
        // with EFD, since both names are turned alike.
        return m_figure && readCongruenceNames(choice, name1, name2) &&
               marksPairNames(*m_figure, name1, name2, fault);
    }
    static const QRegularExpression part(QStringLiteral("^\\[(segment|angle) ([A-Z]{1,3})\\]$"));
    const QRegularExpressionMatch m = part.match(listText(choice).trimmed());
    if (!m.hasMatch() || m.captured(1) != m_partKind)
        return false;
    const QString letters = m.captured(2);
    // A segment may be named from either end, so DF and FD are both right.
    if (m_partKind == QLatin1String("segment"))
        return letters.size() == 2 && letters.contains(m_expected[0]) &&
               letters.contains(m_expected[1]);
    // With ABC and ADE, angle A corresponds to angle A, and the lone letter is refused because it
    // could mean either triangle's angle; DAE is accepted.
    if (letters.size() == 1)
        // One letter names the angle only where no other triangle has a corner of that name.
        return letters == m_expected && !m_name1.contains(letters[0]);
    // The corner must be the middle letter: for corner E of DEF, both DEF and FED pass, while EDF
    // names the angle at D.
    if (letters.size() != 3 || letters[1] != m_expected[0])
        return false;
    // The arms run to the other two corners of triangle 2.
    return letters[0] != letters[2] && m_name2.contains(letters[0]) &&
           m_name2.contains(letters[2]) && letters[0] != m_expected[0] &&
           letters[2] != m_expected[0];
}
