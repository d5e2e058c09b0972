/*
 * Turns a drawn figure into points, lines and marks, then judges statements about it by the marks
 * and by the coordinates. read() tells the two question layouts apart and calls readFigure(),
 * which collects the parts, groups the marks, ties the letters to places and counts the facts, in
 * that order because each step uses what the earlier ones stored. isMarked() asks whether the
 * marks give a fact, truthFault() whether the coordinates bear it out; neither implies the other.
 * isRight() and answerFormFault() rely on the members a successful read() has left behind.
 */
#include "GeometricDiagramsCheck.h"

#include "Distances.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MGeometricDiagramsGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MVerticalList.h"
#include "Tolerances.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Colour alone tells a mark from the figure's own lines: a segment of this colour is taken as a
// tick, one of any other colour as a drawn line.
const int kMarkColour = 255;
// Both tolerances limit a difference in the figure's own measures: lengths in drawing units,
// angles in degrees.
const double kLengthTolerance = 0.01;
const double kAngleTolerance = 0.1;
// Marks of one fact stand close together: ticks 70 apart, arrowheads 115, at the most.
const double kClusterReach = 160;

// isRight() compares these texts with the whole trimmed choice, so the wording must match the
// choices exactly.
const QString kGiven = QStringLiteral("Given by the diagram");
const QString kNotGiven = QStringLiteral("Not given by the diagram");

// Degrees, -180 .. 180, of the direction from a to b.
double heading(const MPoint& a, const MPoint& b)
{
    return std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
}

// 0 .. 180: the angle at the vertex between the arms.
double angleAt(const MPoint& arm1, const MPoint& vertex, const MPoint& arm2)
{
    // Headings jump from 180 to -180, so the plain difference may be the reflex angle: 170 and
    // -170 differ by 340, which the next step turns into 20.
    double d = std::fabs(heading(vertex, arm1) - heading(vertex, arm2));
    if (d > 180)
        d = 360 - d;
    return d;
}

// 0 .. 90: the angle between two lines.
double lineAngle(const MPoint& p1, const MPoint& q1, const MPoint& p2, const MPoint& q2)
{
    // The remainder by 180 drops the direction of each line: headings 5 and 178 differ by 173,
    // which folds to 7, and opposite headings give 0.
    double d = std::fmod(std::fabs(heading(p1, q1) - heading(p2, q2)), 180.0);
    if (d > 90)
        d = 180 - d;
    return d;
}

// Distance from p to the infinite line through a and b, and p's parameter along a -> b.
double lineDistance(const MPoint& p, const MPoint& a, const MPoint& b, double* t = nullptr)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // Without a length there is no direction to measure along. The distance to the single point is
    // returned and t is not written, so callers set it beforehand.
    if (length < 1e-9)
        return distance(p, a);
    // The parameter is 0 at a and 1 at b; values outside that range lie beyond the ends.
    if (t)
        *t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (length * length);
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

// Solves a + t(b - a) = c + u(d - c) for two segments. Parallel segments give false even when they
// overlap, and out is written only on success.
bool crossing(const MPoint& a, const MPoint& b, const MPoint& c, const MPoint& d, MPoint& out)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double cross = rx * sy - ry * sx;
    if (std::fabs(cross) < 1e-9)
        return false;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / cross;
    const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / cross;
    // The small slack keeps crossings that fall exactly on an end, as where one side stops on
    // another, from being lost to rounding.
    if (t < -1e-6 || t > 1 + 1e-6 || u < -1e-6 || u > 1 + 1e-6)
        return false;
    out = MPoint(a.x + t * rx, a.y + t * ry);
    return true;
}

bool isRed(const MGeometryElement& element)
{
    return element.style().colorRef() == kMarkColour;
}

// The text of one item in the form the token pattern of parseFactStatement() reads. A shape yields
// its mark-up from the name, without the prefix; for other items the plain text is used only when
// the input text is empty.
QString itemText(const MMathObject& item)
{
    if (const MShape* shape = item.shape()) {
        const QString name = QString::fromUtf8(shape->name().text());
        const QString markUp = QStringLiteral("ManualEdit=");
        // The congruence sign is the one notation without mark-up.
        return name.startsWith(markUp) ? name.mid(markUp.size()) : QStringLiteral("\u2245");
    }
    QString text = QString::fromUtf8(item.inputText().text());
    if (text.isEmpty() && item.plainText())
        text = QString::fromUtf8(item.plainText()->text());
    return text;
}

// One spelling for names that mean the same thing. In an angle only the outer letters may change
// places, as the vertex must stay in the middle: CBA becomes ABC. Two letters are sorted, so BA
// becomes AB.
QString canonicalName(const QString& name)
{
    QString n = name;
    if (n.size() == 3) {
        if (n[0] > n[2]) {
            const QChar first = n[0];
            n[0] = n[2];
            n[2] = first;
        }
        return n;
    }
    std::sort(n.begin(), n.end());
    return n;
}

// Makes restatements of a fact equal: "DC = BA" and "AB = CD" both give "AB = CD". The relation is
// part of the key, so the same names under another relation stay distinct.
QString canonicalKey(const DiagramFact& fact)
{
    QStringList names;
    for (const QString& name : fact.names)
        names << canonicalName(name);
    std::sort(names.begin(), names.end());
    return names.join(QStringLiteral(" ") + fact.relation + QStringLiteral(" "));
}

// The first item that is a shape wins; null when there is none.
const MShape* figureIn(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemAt(i) && list.itemAt(i)->shape())
            return list.itemAt(i)->shape();
    }
    return nullptr;
}

// The list counts only when it is the sole item; anything beside it gives null.
const MVerticalList* verticalListIn(const MMathList& list)
{
    if (list.count() != 1 || !list.itemAt(0))
        return nullptr;
    return list.itemAt(0)->verticalList();
}

} // namespace

// The first relation found decides how the key is split: "l || m || n" gives "||" and three names.
// Without a relation the fact is left untouched; with a wrong number of names it has already been
// overwritten.
bool parseFactKey(const QString& key, DiagramFact& fact)
{
    static const QRegularExpression relation(QStringLiteral(" (=|perp|\\|\\|) "));
    const QRegularExpressionMatch m = relation.match(key);
    if (!m.hasMatch())
        return false;
    fact.relation = m.captured(1);
    fact.names = key.split(QStringLiteral(" ") + fact.relation + QStringLiteral(" "));
    return fact.names.size() >= 2 && fact.names.size() <= 4;
}

bool parseFactStatement(const MMathList& statement, DiagramFact& fact)
{
    QString text;
    for (int i = 0; i < statement.count(); ++i) {
        if (statement.itemAt(i))
            text += itemText(*statement.itemAt(i));
    }
    // The bracketed form has to come before the single small letter; otherwise the letters of
    // "segment" or "angle" would each be read as the name of a line.
    static const QRegularExpression token(QStringLiteral(
        "\\[(segment|line|ray|angle) ([A-Z]{2,3})\\]|(\u2245)|(\u22A5)|(\\|\\|)|([a-z])"));
    fact = DiagramFact();
    // A set, so the repeated sign of a chain such as l || m || n counts once, while two different
    // signs leave two entries and the statement is refused.
    QSet<QString> signs;
    auto it = token.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(2).isEmpty())
            fact.names << m.captured(2);
        else if (!m.captured(3).isEmpty())
            signs << QStringLiteral("=");
        else if (!m.captured(4).isEmpty())
            signs << QStringLiteral("perp");
        else if (!m.captured(5).isEmpty())
            signs << QStringLiteral("||");
        else
            fact.names << m.captured(6);
    }
    if (signs.size() != 1 || fact.names.size() < 2 || fact.names.size() > 4)
        return false;
    fact.relation = *signs.begin();
    return true;
}

// Starts from a fresh object, so nothing of an earlier figure remains; this also resets the
// question's members, which read() has to allow for.
bool GeometricDiagramsCheck::readFigure(const MShape& figure, QString& fault)
{
    *this = GeometricDiagramsCheck();
    FigureParts parts;
    collectParts(figure, parts);
    m_ticks = clusterMarks(parts.tickCentres);
    m_arrows = clusterMarks(parts.arrowCentres);
    if (!nameLetters(parts.labels, pointCandidates(parts.dots), fault))
        return false;
    m_markedFacts = countMarkedFacts();
    // Tested last, so a figure refused only for its overlapping labels has already had its letters
    // and marks read.
    if (figure.labelsOverlap(0, false)) {
        fault = QStringLiteral("two labels of the figure overlap");
        return false;
    }
    return true;
}

void GeometricDiagramsCheck::collectParts(const MShape& shape, FigureParts& parts)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(element)) {
            parts.labels.push_back(
                {QString::fromUtf8(label->content().plainText().text()).trimmed(),
                 label->anchor()});
        } else if (const auto* group = dynamic_cast<const MShape*>(element)) {
            // A bracket has to be recognised before descending into the group: its two red strokes
            // would otherwise be collected as ticks.
            if (!readBracket(*group))
                collectParts(*group, parts);
        } else if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(element)) {
            // A tick is kept as its midpoint, which is what the grouping and the test against a
            // line work with.
            if (isRed(*segment))
                parts.tickCentres.push_back(
                    MPoint((segment->startPoint().x + segment->endPoint().x) / 2,
                           (segment->startPoint().y + segment->endPoint().y) / 2));
            else
                m_segments.push_back({segment->startPoint(), segment->endPoint()});
        } else if (const auto* arc = dynamic_cast<const MSimpleArc*>(element)) {
            // An arc is reduced to its centre and middle direction, brought into -180 .. 180: from
            // 300 to 400 the middle is 350, stored as -10. Arcs of other colours are passed over.
            if (isRed(*arc))
                // The arcs run counter-clockwise from the start angle to the end angle.
                m_arcs.push_back(
                    {arc->center(),
                     std::remainder((arc->startAngle() + arc->endAngle()) / 2, 360.0)});
        } else if (const auto* polygon = dynamic_cast<const MSimplePolygon*>(element)) {
            if (!isRed(*polygon))
                continue;
            // The mean of the corners stands for the whole arrowhead.
            MPoint sum(0, 0), p;
            const int n = polygon->pointCount();
            for (int k = 0; k < n; ++k) {
                polygon->pointAt(k, p);
                sum.x += p.x / n;
                sum.y += p.y / n;
            }
            parts.arrowCentres.push_back(sum);
        } else if (const auto* dot = dynamic_cast<const MPointElement*>(element)) {
            parts.dots.push_back(dot->location());
        }
    }
}

// Accepts a group only when it is exactly two red segments with ends less than 1 unit apart.
bool GeometricDiagramsCheck::readBracket(const MShape& group)
{
    // A red pair of strokes meeting at a corner: a right-angle bracket.
    if (!isRed(group) || group.count() != 2)
        return false;
    const auto* p1 = dynamic_cast<const MSimpleLineSegment*>(group.elementAt(0));
    const auto* p2 = dynamic_cast<const MSimpleLineSegment*>(group.elementAt(1));
    if (!p1 || !p2)
        return false;
    // The strokes share one end: the bracket's corner.
    const MPoint e1[2] = {p1->startPoint(), p1->endPoint()};
    const MPoint e2[2] = {p2->startPoint(), p2->endPoint()};
    for (int i1 = 0; i1 < 2; ++i1) {
        for (int i2 = 0; i2 < 2; ++i2) {
            if (distance(e1[i1], e2[i2]) < 1) {
                // dir1 and dir2 are the far ends of the strokes, points and not vectors;
                // bracketAt() takes each direction from the corner to them.
                m_brackets.push_back({e1[i1], e1[1 - i1], e2[1 - i2]});
                return true;
            }
        }
    }
    return false;
}

// Each mark without a group founds one, which then takes in every mark within reach of any member.
// Arrowheads at 0, 115 and 230 form one cluster of three: the outer two are too far apart, but the
// middle one links them.
std::vector<GeometricDiagramsCheck::Cluster>
GeometricDiagramsCheck::clusterMarks(const std::vector<MPoint>& centres)
{
    // Marks of one fact: single-linkage groups of nearby centres.
    std::vector<int> group(centres.size(), -1);
    int groups = 0;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        if (group[i] >= 0)
            continue;
        group[i] = groups;
        // Passes repeat until one adds nothing, since a mark skipped early may lie near one that
        // joined later.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t j = 0; j < centres.size(); ++j) {
                if (group[j] >= 0)
                    continue;
                for (std::size_t k = 0; k < centres.size(); ++k) {
                    if (group[k] == groups && distance(centres[j], centres[k]) < kClusterReach) {
                        group[j] = groups;
                        grew = true;
                        break;
                    }
                }
            }
        }
        ++groups;
    }
    std::vector<Cluster> out(groups);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        Cluster& c = out[group[i]];
        c.centre.x += centres[i].x;
        c.centre.y += centres[i].y;
        ++c.count;
    }
    // Every group has at least its founder, so the count is never 0 here.
    for (Cluster& c : out) {
        c.centre.x /= c.count;
        c.centre.y /= c.count;
    }
    return out;
}

// The same place may appear several times, as where two sides share a corner; this does no harm,
// since nameLetters() only looks for the best one.
std::vector<MPoint> GeometricDiagramsCheck::pointCandidates(const std::vector<MPoint>& dots) const
{
    // Where a point can stand: ends of drawn lines, dots, crossings.
    std::vector<MPoint> candidates = dots;
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        candidates.push_back(m_segments[i].a);
        candidates.push_back(m_segments[i].b);
        for (std::size_t j = i + 1; j < m_segments.size(); ++j) {
            MPoint x;
            if (crossing(m_segments[i].a, m_segments[i].b, m_segments[j].a, m_segments[j].b, x))
                candidates.push_back(x);
        }
    }
    return candidates;
}

// A line counts when the point is less than 0.5 units off it and between its ends, the ends
// included; extensions beyond the ends do not count.
int GeometricDiagramsCheck::linesThrough(const MPoint& p) const
{
    int n = 0;
    for (const Segment& s : m_segments) {
        double t = 0;
        if (lineDistance(p, s.a, s.b, &t) < 0.5 && t > -1e-6 && t < 1 + 1e-6)
            ++n;
    }
    return n;
}

bool GeometricDiagramsCheck::nameLetters(const std::vector<Label>& labels,
                                         const std::vector<MPoint>& candidates, QString& fault)
{
    // Of candidates within 15 units of each other the one more lines pass through is the point
    // (an extension starts 10 units inside its side).
    for (const Label& label : labels) {
        // Longer texts name neither a point nor a line.
        if (label.text.size() != 1)
            continue;
        const QChar c = label.text[0];
        if (c.isUpper()) {
            const MPoint* best = nullptr;
            for (const MPoint& p : candidates) {
                // The small margin lets the earlier candidate keep its place when two distances
                // differ only by rounding.
                if (!best || distance(p, label.anchor) < distance(*best, label.anchor) - 1e-9)
                    best = &p;
            }
            // With no candidate the letter stays unknown without a fault here; a statement that
            // uses it fails later, when its point is looked up.
            if (!best)
                continue;
            MPoint chosen = *best;
            int chosenSupport = linesThrough(chosen);
            for (const MPoint& p : candidates) {
                // Measured from the nearest candidate, not from the one chosen so far, so the
                // choice cannot wander away step by step.
                if (distance(p, *best) < 15 && linesThrough(p) > chosenSupport) {
                    chosen = p;
                    chosenSupport = linesThrough(p);
                }
            }
            if (m_points.contains(label.text)) {
                fault = QStringLiteral("the letter %1 names two points").arg(label.text);
                return false;
            }
            m_points.insert(label.text, chosen);
        } else if (c.isLower()) {
            const Segment* best = nullptr;
            double bestDistance = 0;
            for (const Segment& s : m_segments) {
                // Shorter segments cannot carry a line letter, however close the label stands to
                // them.
                if (distance(s.a, s.b) < 1000)
                    continue;
                // The distance is to the infinite line, so a label set beyond the end of its line
                // still finds it.
                const double d = lineDistance(label.anchor, s.a, s.b);
                if (!best || d < bestDistance) {
                    best = &s;
                    bestDistance = d;
                }
            }
            if (best)
                m_lines.insert(label.text, *best);
        }
    }
    return true;
}

// Equal counts of one kind of mark are one fact: four segments with one, one, two and two ticks
// give the set {1, 2}, so two facts. Ticks, arrowheads and arcs have separate sets, so a double
// tick and a double arrowhead are counted apart.
int GeometricDiagramsCheck::countMarkedFacts() const
{
    // One fact per tick, arrowhead and arc count in use, and one per bracket.
    QSet<int> tickCounts, arrowCounts, arcCounts;
    for (const Cluster& c : m_ticks)
        tickCounts << c.count;
    for (const Cluster& c : m_arrows)
        arrowCounts << c.count;
    std::vector<std::pair<Arc, int>> angles;
    for (const Arc& arc : m_arcs) {
        bool found = false;
        // Arcs with nearly the same centre and middle direction mark the same angle, and their
        // number is that angle's count. The remainder makes 179 and -179 two degrees apart instead
        // of 358.
        for (auto& a : angles) {
            if (distance(a.first.centre, arc.centre) < 2 &&
                std::fabs(std::remainder(a.first.middleDegrees - arc.middleDegrees, 360.0)) < 3) {
                ++a.second;
                found = true;
                break;
            }
        }
        if (!found)
            angles.push_back({arc, 1});
    }
    for (const auto& a : angles)
        arcCounts << a.second;
    return tickCounts.size() + arrowCounts.size() + arcCounts.size() + int(m_brackets.size());
}

bool GeometricDiagramsCheck::pointOf(const QString& letter, MPoint& out) const
{
    if (!m_points.contains(letter))
        return false;
    out = m_points.value(letter);
    return true;
}

// A two-letter name needs only its two points, not a segment drawn between them. A three-letter
// name gives false. After a failure p may already be set.
bool GeometricDiagramsCheck::lineOf(const QString& name, MPoint& p, MPoint& q) const
{
    if (name.size() == 1) {
        if (!m_lines.contains(name))
            return false;
        p = m_lines.value(name).a;
        q = m_lines.value(name).b;
        return true;
    }
    return name.size() == 2 && pointOf(name.left(1), p) && pointOf(name.mid(1, 1), q);
}

// The first name decides whether "=" compares angles or lengths. The fact must have at least one
// name, which both parsers ensure by asking for two.
QString GeometricDiagramsCheck::truthFault(const DiagramFact& fact) const
{
    const QString what = fact.text();
    if (fact.relation == QLatin1String("=")) {
        std::vector<double> values;
        const bool angles = fact.names.first().size() == 3;
        for (const QString& name : fact.names) {
            MPoint a, b, c;
            if (angles) {
                if (name.size() != 3 || !pointOf(name.left(1), a) || !pointOf(name.mid(1, 1), b) ||
                    !pointOf(name.mid(2, 1), c))
                    return what + QStringLiteral(": a point is not in the figure");
                values.push_back(angleAt(a, b, c));
            } else {
                // A small letter names a line without ends, so it has no length to compare and is
                // refused even if the line is known.
                if (!lineOf(name, a, b) || name.size() != 2)
                    return what + QStringLiteral(": a point is not in the figure");
                values.push_back(distance(a, b));
            }
        }
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        // The whole spread is tested, not neighbouring values: lengths 100, 100.008 and 100.016
        // fail, though each step is within 0.01.
        if (*high - *low > (angles ? kAngleTolerance : kLengthTolerance))
            return what + QStringLiteral(": drawn %1 against %2").arg(*low).arg(*high);
        return QString();
    }
    // For perp and || each pair of names is tested, so a chain of parallels is checked throughout
    // and not only between neighbours.
    for (int i = 0; i < fact.names.size(); ++i) {
        for (int j = i + 1; j < fact.names.size(); ++j) {
            MPoint p1, q1, p2, q2;
            if (!lineOf(fact.names[i], p1, q1) || !lineOf(fact.names[j], p2, q2))
                return what + QStringLiteral(": a line is not in the figure");
            const double between = lineAngle(p1, q1, p2, q2);
            const double wanted = fact.relation == QLatin1String("perp") ? 90 : 0;
            if (std::fabs(between - wanted) > kAngleTolerance)
                return what + QStringLiteral(": the lines meet at %1 degrees").arg(between);
        }
    }
    return QString();
}

// The number of ticks in the one cluster on the segment, 0 for none and -1 for several. If B lies
// on AC and both AB and BC carry ticks, AC gets -1: the marks belong to its parts.
int GeometricDiagramsCheck::ticksOn(const QString& segment) const
{
    MPoint a, b;
    if (segment.size() != 2 || !lineOf(segment, a, b))
        return 0;
    int found = 0, count = 0;
    for (const Cluster& c : m_ticks) {
        double t = 0;
        // The cluster has to stand between the ends as well as near the line, so ticks on a
        // further stretch of the same line are not credited to this segment.
        if (lineDistance(c.centre, a, b, &t) < kOnMarkedLine && t > 0.01 && t < 0.99) {
            ++found;
            count = c.count;
        }
    }
    return found == 1 ? count : (found > 1 ? -1 : 0);
}

int GeometricDiagramsCheck::arrowsOn(const QString& line) const
{
    MPoint a, b;
    if (!lineOf(line, a, b))
        return 0;
    int found = 0, count = 0;
    for (const Cluster& c : m_arrows) {
        // Unlike ticks, arrowheads count anywhere along the infinite line, because parallelism
        // belongs to the line and not to a stretch of it.
        if (lineDistance(c.centre, a, b) < kOnMarkedLine) {
            ++found;
            count = c.count;
        }
    }
    return found == 1 ? count : (found > 1 ? -1 : 0);
}

// The number of arcs inside the angle, 0 for none or an unknown point, and -1 when the arcs point
// in different directions and so mark different parts of it.
int GeometricDiagramsCheck::arcsIn(const QString& angle) const
{
    MPoint a, v, b;
    if (angle.size() != 3 || !pointOf(angle.left(1), a) || !pointOf(angle.mid(1, 1), v) ||
        !pointOf(angle.mid(2, 1), b))
        return 0;
    // The start is the arm from which the angle opens counter-clockwise, whatever the order of the
    // letters. With arms at 30 and 80 the span is 50: from 30 it reaches 80, so 30 is the start;
    // from 80 it would reach 130, so the other arm, 30, is taken.
    const double ha = heading(v, a);
    const double span = angleAt(a, v, b);
    // Counter-clockwise from arm a when arm b lies that way, else from arm b.
    const double start =
        std::fabs(std::remainder(ha + span - heading(v, b), 360.0)) < 1e-6 ? ha : heading(v, b);
    int count = 0;
    double middle = 0;
    for (const Arc& arc : m_arcs) {
        if (distance(arc.centre, v) > 2)
            continue;
        // The 720 keeps the value positive before the remainder: start 170 and middle -175 give
        // 375, so the arc's middle lies 15 degrees into the angle.
        double along = std::fmod(arc.middleDegrees - start + 720.0, 360.0);
        // Only the middle of the arc is tested, and it has to lie more than half a degree inside
        // both arms.
        if (along <= 0.5 || along >= span - 0.5)
            continue;
        if (count > 0 && std::fabs(std::remainder(arc.middleDegrees - middle, 360.0)) > 3)
            return -1;
        middle = arc.middleDegrees;
        ++count;
    }
    return count;
}

bool GeometricDiagramsCheck::bracketAt(const QString& first, const QString& second) const
{
    MPoint p1, q1, p2, q2;
    if (!lineOf(first, p1, q1) || !lineOf(second, p2, q2))
        return false;
    // Where the two lines meet.
    const double rx = q1.x - p1.x, ry = q1.y - p1.y, sx = q2.x - p2.x, sy = q2.y - p2.y;
    const double cross = rx * sy - ry * sx;
    if (std::fabs(cross) < 1e-9)
        return false;
    // t is not limited to 0 .. 1: the meeting point may lie beyond the named points, as the names
    // stand for infinite lines here.
    const double t = ((p2.x - p1.x) * sy - (p2.y - p1.y) * sx) / cross;
    const MPoint meet(p1.x + t * rx, p1.y + t * ry);
    for (const Bracket& b : m_brackets) {
        // The bracket's corner stands off the vertex, inside the angle, so it is looked for in a
        // neighbourhood of the meeting point.
        if (distance(b.corner, meet) > 200)
            continue;
        const double a1 = lineAngle(b.corner, b.dir1, p1, q1);
        const double a2 = lineAngle(b.corner, b.dir2, p2, q2);
        const double b1 = lineAngle(b.corner, b.dir1, p2, q2);
        const double b2 = lineAngle(b.corner, b.dir2, p1, q1);
        // Either stroke may follow either line, so both pairings are tried. lineAngle() ignores
        // direction, so the bracket may sit in any of the four corners of the crossing.
        if ((a1 < 1 && a2 < 1) || (b1 < 1 && b2 < 1))
            return true;
    }
    return false;
}

bool GeometricDiagramsCheck::isMarked(const DiagramFact& fact) const
{
    if (fact.relation == QLatin1String("perp"))
        return fact.names.size() == 2 && bracketAt(fact.names[0], fact.names[1]);
    // Holds -1 until the first name has set the count that the others must equal.
    int shared = -1;
    for (const QString& name : fact.names) {
        int n = 0;
        if (fact.relation == QLatin1String("||"))
            n = arrowsOn(name);
        else
            n = name.size() == 3 ? arcsIn(name) : ticksOn(name);
        // Refuses both 0, no marks, and -1, marks that cannot be assigned to this name alone.
        if (n <= 0 || (shared >= 0 && n != shared))
            return false;
        shared = n;
    }
    return true;
}

// The layout decides the kind: a vertical list holds the figure and one asked fact (kind 0),
// anything else is a figure whose choices list facts (kind 1).
bool GeometricDiagramsCheck::read(const MExpQuestion& question, const MGenerator& set,
                                  QString& fault)
{
    const MMathList& statement = question.statement();
    const MShape* figure = nullptr;
    const MVerticalList* list = verticalListIn(statement);
    MMathList asked;
    if (list) {
        m_kind = 0;
        if (list->count() != 3 || !list->lineAt(0) || !list->lineAt(2)) {
            fault = QStringLiteral("the statement is not the figure, a blank line and a fact");
            return false;
        }
        figure = figureIn(*list->lineAt(0));
        asked = *list->lineAt(2);
    } else {
        m_kind = 1;
        figure = figureIn(statement);
    }
    if (!figure) {
        fault = QStringLiteral("no figure");
        return false;
    }
    // readFigure() resets the whole object, m_kind included, so the kind is carried across the
    // call; the wanted number and the asked fact are set only afterwards for the same reason.
    const int kind = m_kind;
    if (!readFigure(*figure, fault))
        return false;
    m_kind = kind;
    // The index counts from 0, so index 2 asks for three facts. For another generator m_wanted
    // stays 0 and the number of facts is not tested.
    if (const auto* topic = dynamic_cast<const MGeometricDiagramsGenerator*>(&set))
        m_wanted = topic->piecesIndex + 1;
    if (m_wanted > 0 && m_markedFacts != m_wanted) {
        fault =
            QStringLiteral("the marks give %1 facts, %2 wanted").arg(m_markedFacts).arg(m_wanted);
        return false;
    }
    if (m_kind == 0) {
        if (!parseFactStatement(asked, m_asked)) {
            fault = QStringLiteral("the asked statement cannot be read");
            return false;
        }
        m_askedMarked = isMarked(m_asked);
        // Truth is required only of a marked statement; an unmarked one is simply "not given",
        // whether or not the coordinates happen to agree.
        const QString truth = m_askedMarked ? truthFault(m_asked) : QString();
        if (!truth.isEmpty()) {
            fault = QStringLiteral("marked but not true: ") + truth;
            return false;
        }
    }
    return true;
}

bool GeometricDiagramsCheck::isRight(const MMathList& choice) const
{
    if (m_kind == 0) {
        const QString text = QString::fromUtf8(choice.plainText().text()).trimmed();
        return text == (m_askedMarked ? kGiven : kNotGiven);
    }
    const MVerticalList* list = verticalListIn(choice);
    // The list must have as many lines as the marks give facts, so a choice with only some of the
    // facts is not right even if each line is.
    if (!list || list->count() != m_markedFacts)
        return false;
    QSet<QString> seen;
    for (int i = 0; i < list->count(); ++i) {
        DiagramFact fact;
        if (!list->lineAt(i) || !parseFactStatement(*list->lineAt(i), fact))
            return false;
        if (!isMarked(fact) || !truthFault(fact).isEmpty())
            return false;
        const QString key = canonicalKey(fact);
        // The canonical key exposes a repeated fact: "AB = CD" and "DC = BA" count as one, so a
        // list cannot reach the required length by restating a line.
        if (seen.contains(key))
            return false;
        seen << key;
    }
    return true;
}

// Applies only to the kind that lists facts and only when a number is wanted; otherwise the form
// is accepted with an empty text.
QString GeometricDiagramsCheck::answerFormFault(const MMathList& answer) const
{
    if (m_kind == 1 && m_wanted > 0) {
        const MVerticalList* list = verticalListIn(answer);
        if (!list || list->count() != m_wanted)
            return QStringLiteral("the answer does not list the wanted number of facts");
    }
    return QString();
}
