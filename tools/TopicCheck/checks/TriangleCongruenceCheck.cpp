/*
 * Reads two drawn triangles with their marks and decides which congruence methods those marks
 * prove. readFigure turns the drawing into a MarkedTrianglePair: corners first, then arcs,
 * brackets, ticks and letters, each matched to the corners by position. The pair tries all six
 * ways of matching the vertices and collects the methods that hold under each. A question is
 * either a bare figure asking for the method, or a method above a figure asking for the part still
 * needed. read finds out which kind it is and stores the pair, the proven methods and the named
 * method, and isRight relies on that state.
 */
#include "TriangleCongruenceCheck.h"

#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

using namespace MarkedAngles;
using Given = MarkedTrianglePair::Given;

namespace {

// Marks are short strokes beside lines many times longer.
const double kLongestMark = 300;
// A letter stands this near its point.
const double kLetterReach = 250;

// The position in this table is the code that methodsOf passes to add, so the order must stay in
// step with it. Entry 0 is the choice that is right when nothing is proven.
const char* const kMethods[9] = {
    "Not enough information", "SSS", "SAS", "AAS", "ASA", "HL", "LL", "HA", "LA"};

Point pointOf(const MPoint& p)
{
    return Point{p.x, p.y};
}

// Corners computed separately for the two triangles may differ slightly, so points are compared by
// distance and not for equality.
bool samePoint(const Point& a, const Point& b)
{
    return distance(a, b) < kSameTriangleCorner;
}

int next(int i)
{
    return (i + 1) % 3;
}

// Adding 2 steps back by one without going negative: 0 gives 2.
int previous(int i)
{
    return (i + 2) % 3;
}

// The pointers belong to the figure that was read and must not be used after it is gone.
struct Drawn
{
    std::vector<const MPolygon*> triangles;
    std::vector<const MSimpleArc*> arcs;
    std::vector<Line> strokes;
    std::vector<const MLabel*> labels;
};

// Sorts the figure's elements by kind, going down into nested shapes.
void collect(const MShape& shape, Drawn& drawn)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* arc = dynamic_cast<const MSimpleArc*>(element)) {
            drawn.arcs.push_back(arc);
        } else if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element)) {
            const Line line{pointOf(segment->startPoint()), pointOf(segment->endPoint())};
            // Longer segments are dropped, so that a drawn line is not taken for a tick or half a
            // bracket.
            if (distance(line.a, line.b) < kLongestMark)
                drawn.strokes.push_back(line);
        } else if (auto* label = dynamic_cast<const MLabel*>(element)) {
            drawn.labels.push_back(label);
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            // A polygon is searched as well as recorded, because marks and letters may be elements
            // of the triangle itself.
            if (auto* polygon = dynamic_cast<const MPolygon*>(inner)) {
                if (polygon->sideCount() == 3)
                    drawn.triangles.push_back(polygon);
            }
            collect(*inner, drawn);
        }
    }
}

// Whether the direction lies inside the angle of triangle t at vertex v.
bool inAngle(const MarkedTrianglePair& pair, int t, int v, double direction)
{
    const Point& at = pair.vertex[t][v];
    // A direction between the two rays splits the angle, so the two gaps add up to the whole. With
    // rays at 0 and 60, a direction of 20 gives 20 + 40 = 60 and lies inside, while 80 gives 80 +
    // 20 = 100 and does not.
    const double a = directionOf(at, pair.vertex[t][next(v)]);
    const double b = directionOf(at, pair.vertex[t][previous(v)]);
    const double whole = directionGap(a, b);
    return std::fabs(directionGap(a, direction) + directionGap(direction, b) - whole) <
           kWholeDegrees;
}

// The two rays of triangle t at vertex v.
std::array<double, 2> raysOf(const MarkedTrianglePair& pair, int t, int v)
{
    const Point& at = pair.vertex[t][v];
    // The ray towards the next vertex comes first. Triangles may be drawn in opposite senses, so
    // callers compare the rays in both orders.
    return {directionOf(at, pair.vertex[t][next(v)]), directionOf(at, pair.vertex[t][previous(v)])};
}

bool sameDirection(double a, double b)
{
    return directionGap(a, b) < kWholeDegrees;
}

// The side of triangle 2 between its vertices a and b.
int sideBetween(int a, int b)
{
    // Side k runs from vertex k to the next one. For 0 and 2, the vertex after 0 is 1, so the
    // answer is 2, the side from 2 back to 0. The two vertices must differ.
    return next(a) == b ? a : b;
}

// Entry k of a row is the vertex of the second triangle matched to vertex k of the first. All six
// orders are listed, so turned and mirrored triangles are covered.
const std::array<std::array<int, 3>, 6> kCorrespondences = {
    {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};

// The methods the known parts prove: side k known, angle at vertex k known, and whether the
// angle at vertex r is right in both triangles.
QStringList methodsOf(const bool side[3], const bool angle[3], const bool right[3])
{
    QStringList methods;
    // Several positions can prove the same method, so a name is added once.
    auto add = [&methods](int code) {
        const QString name = QString::fromLatin1(kMethods[code]);
        if (!methods.contains(name))
            methods << name;
    };
    if (side[0] && side[1] && side[2])
        add(1);
    for (int k = 0; k < 3; ++k) {
        // Side k joins vertices k and k + 1; side k - 1 ends at vertex k.
        if (side[k] && side[previous(k)] && angle[k])
            add(2);
        // Side k lies between the angles at k and k + 1, which is what sets this case apart from
        // the next.
        if (angle[k] && angle[next(k)] && side[k])
            add(4);
        // The side must be one of the two not between the angles: for angles 0 and 1 that is side
        // 1 or side 2. Two sides with an angle not between them, or three angles, add nothing
        // here.
        if (angle[k] && angle[next(k)] && (side[next(k)] || side[previous(k)]))
            add(3);
    }
    for (int r = 0; r < 3; ++r) {
        if (!right[r])
            continue;
        // The side after r joins the other two vertices, so it lies opposite the right angle; with
        // r = 0 it is side 1, from vertex 1 to vertex 2. Sides r and r - 1 are the legs.
        const bool hypotenuse = side[next(r)];
        const bool leg = side[r] || side[previous(r)];
        const bool acute = angle[next(r)] || angle[previous(r)];
        if (hypotenuse && leg)
            add(5);
        // knownParts counts a right angle as a known angle too, so two legs prove both SAS and LL.
        if (side[r] && side[previous(r)])
            add(6);
        if (hypotenuse && acute)
            add(7);
        if (leg && acute)
            add(8);
    }
    return methods;
}

// What a choice says, item by item, without the typed form's brackets.
QString textOf(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemAt(i))
            text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    }
    // Removing the brackets and collapsing the spaces lets a choice be compared directly with the
    // plain method names.
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return text.simplified();
}

} // namespace

// An angle is right by its own bracket or by what a bracket in the other triangle implies at the
// same point.
bool MarkedTrianglePair::rightAt(int t, int v) const
{
    if (bracket[t][v])
        return true;
    // Vertical to a bracketed angle of the other triangle, or a straight line with one.
    const int other = 1 - t;
    const auto own = raysOf(*this, t, v);
    for (int w = 0; w < 3; ++w) {
        if (!bracket[other][w] || !samePoint(vertex[t][v], vertex[other][w]))
            continue;
        const auto theirs = raysOf(*this, other, w);
        // Vertical to it.
        if ((sameDirection(own[0] + 180, theirs[0]) && sameDirection(own[1] + 180, theirs[1])) ||
            (sameDirection(own[0] + 180, theirs[1]) && sameDirection(own[1] + 180, theirs[0])))
            return true;
        // One ray in common and the other two pointing opposite ways make a straight line. With
        // own rays at 0 and 90 and bracketed rays at 90 and 180, the ray at 90 is shared and the
        // rest form the line, leaving 180 - 90 = 90.
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                if (sameDirection(own[i], theirs[j]) &&
                    sameDirection(own[1 - i], theirs[1 - j] + 180))
                    return true;
            }
        }
    }
    return false;
}

// Turning both rays by 180 must give the rays of the other angle: 20 and 80 become 200 and 260.
// Either ray may match either, since the order depends on how each triangle is drawn.
bool MarkedTrianglePair::vertical(int v1, int v2) const
{
    if (!samePoint(vertex[0][v1], vertex[1][v2]))
        return false;
    const auto first = raysOf(*this, 0, v1);
    const auto second = raysOf(*this, 1, v2);
    return (sameDirection(first[0] + 180, second[0]) && sameDirection(first[1] + 180, second[1])) ||
           (sameDirection(first[0] + 180, second[1]) && sameDirection(first[1] + 180, second[0]));
}

bool MarkedTrianglePair::sharedSide(int k1, int k2) const
{
    // The ends are compared both ways round, because the two triangles may run along the common
    // side in opposite directions.
    const Point a = vertex[0][k1];
    const Point b = vertex[0][next(k1)];
    const Point c = vertex[1][k2];
    const Point d = vertex[1][next(k2)];
    return (samePoint(a, c) && samePoint(b, d)) || (samePoint(a, d) && samePoint(b, c));
}

namespace {

// Fills in what is known to be equal when vertex k of the first triangle corresponds to map[k] of
// the second. Marks, shared parts and the extra parts in given all count alike.
void knownParts(const MarkedTrianglePair& pair, const std::array<int, 3>& map,
                const std::vector<Given>& given, bool side[3], bool angle[3], bool right[3])
{
    for (int k = 0; k < 3; ++k) {
        // Side k corresponds to the side between the images of its two ends, which need not have
        // the same number.
        const int j = sideBetween(map[k], map[next(k)]);
        const Given asSide{false, k, j};
        // The count must be above zero, or two unmarked sides would pass as equal. Otherwise equal
        // counts mean equal sides, so one tick does not match two.
        side[k] = (pair.ticks[0][k] > 0 && pair.ticks[0][k] == pair.ticks[1][j]) ||
                  pair.sharedSide(k, j) ||
                  std::find(given.begin(), given.end(), asSide) != given.end();
        // Both angles must be right. This comes before the angle itself, which uses the result.
        right[k] = pair.rightAt(0, k) && pair.rightAt(1, map[k]);
        const Given asAngle{true, k, map[k]};
        angle[k] = (pair.arcs[0][k] > 0 && pair.arcs[0][k] == pair.arcs[1][map[k]]) || right[k] ||
                   pair.vertical(k, map[k]) ||
                   std::find(given.begin(), given.end(), asAngle) != given.end();
    }
}

} // namespace

QStringList MarkedTrianglePair::provenMethods(const std::vector<Given>& given) const
{
    QStringList methods;
    // Each correspondence is judged by itself and only the resulting names are merged. Mixing
    // parts known under different correspondences could prove a method that none of them supports.
    for (const auto& map : kCorrespondences) {
        bool side[3], angle[3], right[3];
        knownParts(*this, map, given, side, angle, right);
        for (const QString& method : methodsOf(side, angle, right)) {
            if (!methods.contains(method))
                methods << method;
        }
    }
    return methods;
}

// Returns one list for each correspondence, holding every single part that would make the method
// hold if it were added alone.
std::vector<std::vector<Given>> MarkedTrianglePair::completions(const QString& method) const
{
    std::vector<std::vector<Given>> all;
    for (const auto& map : kCorrespondences) {
        std::vector<Given> completing;
        for (bool isAngle : {false, true}) {
            for (int k = 0; k < 3; ++k) {
                const Given single{isAngle, k,
                                   isAngle ? map[k] : sideBetween(map[k], map[next(k)])};
                bool side[3], angle[3], right[3];
                // The candidate is tried by itself on top of the marks. If the marks already
                // proved the method, every candidate would seem to complete it, which is why read
                // refuses such a figure.
                knownParts(*this, map, {single}, side, angle, right);
                if (methodsOf(side, angle, right).contains(method))
                    completing.push_back(single);
            }
        }
        // An empty list is kept as well; isRight passes over it.
        all.push_back(completing);
    }
    return all;
}

namespace {

// Each arc counts in the angle it stands in, centred on that angle's vertex.
bool readArcs(const std::vector<const MSimpleArc*>& arcs, MarkedTrianglePair& pair, QString& fault)
{
    for (const MSimpleArc* arc : arcs) {
        const Point centre = pointOf(arc->center());
        // Adding 720 before taking the remainder keeps the sweep positive when the arc crosses
        // zero. From 350 to 20 it is 390 mod 360 = 30, and the middle is 350 + 15 = 365.
        double sweep = std::fmod(arc->endAngle() - arc->startAngle() + 720.0, 360.0);
        const double middle = arc->startAngle() + sweep / 2;
        bool placed = false;
        for (int t = 0; t < 2 && !placed; ++t) {
            for (int v = 0; v < 3 && !placed; ++v) {
                // At a point shared by both triangles the centre fits more than one angle, so the
                // direction of the arc's middle decides which one it marks.
                if (samePoint(centre, pair.vertex[t][v]) && inAngle(pair, t, v, middle)) {
                    // Arcs are counted, since knownParts treats angles as equal when their counts
                    // agree.
                    ++pair.arcs[t][v];
                    placed = true;
                }
            }
        }
        if (!placed) {
            fault = QStringLiteral("an arc in no angle of the triangles");
            return false;
        }
    }
    return true;
}

// Two strokes meeting at an end are a bracket, the corner of a square at a vertex; used marks
// the strokes that make brackets.
bool readBrackets(const std::vector<Line>& strokes, MarkedTrianglePair& pair,
                  std::vector<bool>& used, QString& fault)
{
    for (size_t i = 0; i < strokes.size(); ++i) {
        // The inner loop ends once stroke i has found its partner, so each stroke belongs to at
        // most one bracket.
        for (size_t j = i + 1; j < strokes.size() && !used[i]; ++j) {
            if (used[j])
                continue;
            const Line& p = strokes[i];
            const Line& q = strokes[j];
            Point corner, a, b;
            // Strokes may be drawn in either direction, so all four pairings of ends are tried.
            // Strokes that do not meet are left for readTicks.
            if (samePoint(p.b, q.b)) {
                corner = p.b, a = p.a, b = q.a;
            } else if (samePoint(p.a, q.a)) {
                corner = p.a, a = p.b, b = q.b;
            } else if (samePoint(p.a, q.b)) {
                corner = p.a, a = p.b, b = q.a;
            } else if (samePoint(p.b, q.a)) {
                corner = p.b, a = p.a, b = q.b;
            } else {
                continue;
            }
            // This is the fourth corner of the square, where the triangle's vertex must be. With
            // the corner at (10, 10) and the far ends at (10, 0) and (0, 10) it comes to (0, 0).
            const Point at{a.x + b.x - corner.x, a.y + b.y - corner.y};
            bool placed = false;
            for (int t = 0; t < 2 && !placed; ++t) {
                for (int v = 0; v < 3 && !placed; ++v) {
                    // Besides standing at the vertex, the bracket must open into this triangle's
                    // angle and its arms must be 90 degrees apart as seen from the vertex.
                    if (samePoint(at, pair.vertex[t][v]) &&
                        inAngle(pair, t, v, directionOf(at, corner)) &&
                        std::fabs(directionGap(directionOf(at, a), directionOf(at, b)) - 90) <
                            kWholeDegrees) {
                        pair.bracket[t][v] = true;
                        placed = true;
                    }
                }
            }
            // Two strokes that meet but fit no angle are a fault and are not tried again as ticks.
            if (!placed) {
                fault = QStringLiteral("a right-angle bracket in no right angle");
                return false;
            }
            used[i] = used[j] = true;
        }
    }
    return true;
}

// The strokes that make no bracket are ticks across a side near its middle.
bool readTicks(const std::vector<Line>& strokes, const std::vector<bool>& used,
               MarkedTrianglePair& pair, QString& fault)
{
    for (size_t i = 0; i < strokes.size(); ++i) {
        if (used[i])
            continue;
        const Line& tick = strokes[i];
        const Point middle{(tick.a.x + tick.b.x) / 2, (tick.a.y + tick.b.y) / 2};
        bool placed = false;
        // The search goes on after a match, so a tick on a side common to both triangles is
        // counted for each of them.
        for (int t = 0; t < 2; ++t) {
            for (int k = 0; k < 3; ++k) {
                const Line side{pair.vertex[t][k], pair.vertex[t][next(k)]};
                // The position along the side is a fraction of its length, 0.5 being the middle.
                const double along = distance(side.a, middle) / distance(side.a, side.b);
                // The fraction comes from a distance and has no sign, so a point 0.3 of a length
                // before the start would also give 0.3. Its distance to the far end is then 1.3
                // lengths, which the last condition rejects.
                if (distanceToLine(middle, side) < 2 && along > 0.2 && along < 0.8 &&
                    distance(side.b, middle) < distance(side.a, side.b)) {
                    ++pair.ticks[t][k];
                    placed = true;
                }
            }
        }
        if (!placed) {
            fault = QStringLiteral("a tick on no side of the triangles");
            return false;
        }
    }
    return true;
}

// Letters: one per drawn point, nearer to it than to any other point.
bool readLetters(const std::vector<const MLabel*>& labels, MarkedTrianglePair& pair, QString& fault)
{
    // Points common to both triangles are listed once: six points for separate triangles, five
    // with a shared vertex and four with a shared side.
    std::vector<Point> points;
    for (int t = 0; t < 2; ++t) {
        for (int v = 0; v < 3; ++v) {
            if (std::none_of(points.begin(), points.end(),
                             [&](const Point& p) { return samePoint(p, pair.vertex[t][v]); }))
                points.push_back(pair.vertex[t][v]);
        }
    }
    std::vector<QString> letters(points.size());
    for (const MLabel* label : labels) {
        const QString text = StatementReader::labelText(*label);
        Point centre;
        if (text.size() != 1 || !text.at(0).isUpper() || !labelCentre(*label, centre)) {
            fault = QStringLiteral("a label that is no vertex letter: ") + text;
            return false;
        }
        size_t nearest = 0;
        for (size_t p = 1; p < points.size(); ++p) {
            if (distance(points[p], centre) < distance(points[nearest], centre))
                nearest = p;
        }
        // A second letter at the same point is refused along with one too far away.
        if (distance(points[nearest], centre) > kLetterReach || !letters[nearest].isEmpty()) {
            fault = QStringLiteral("letter %1 stands at no point of its own").arg(text);
            return false;
        }
        letters[nearest] = text;
    }
    // A shared point passes its letter to both triangles. Points without a letter are no fault
    // here, because read decides whether letters are needed.
    for (int t = 0; t < 2; ++t) {
        for (int v = 0; v < 3; ++v) {
            for (size_t p = 0; p < points.size(); ++p) {
                if (samePoint(points[p], pair.vertex[t][v]) && !letters[p].isEmpty())
                    pair.letter[t][v] = letters[p].at(0);
            }
        }
    }
    return true;
}

} // namespace

// Expects a fresh pair, as the readers add to its counts and do not reset them.
bool TriangleCongruenceCheck::readFigure(const MShape& figure, MarkedTrianglePair& pair,
                                         QString& fault)
{
    Drawn drawn;
    collect(figure, drawn);
    if (drawn.triangles.size() != 2) {
        fault = QStringLiteral("%1 triangles drawn").arg(drawn.triangles.size());
        return false;
    }
    for (int t = 0; t < 2; ++t) {
        // The polygon numbers its vertices from 1, the pair from 0.
        for (int v = 0; v < 3; ++v)
            pair.vertex[t][v] = pointOf(drawn.triangles[size_t(t)]->vertex(v + 1));
    }
    std::vector<bool> used(drawn.strokes.size(), false);
    // The order matters: readBrackets marks the strokes it uses, and readTicks takes the rest as
    // ticks. The chain stops at the first fault, so its message is kept.
    return readArcs(drawn.arcs, pair, fault) && readBrackets(drawn.strokes, pair, used, fault) &&
           readTicks(drawn.strokes, used, pair, fault) && readLetters(drawn.labels, pair, fault);
}

bool TriangleCongruenceCheck::readCongruences(const MMathList& choice,
                                              const MarkedTrianglePair& pair,
                                              std::vector<Given>& out)
{
    out.clear();
    const QString text = textOf(choice);
    // Finds names such as "segment AB" or "angle ABC"; the word break at the end rejects names of
    // more than three letters.
    static const QRegularExpression partName(QStringLiteral("(segment|angle) ([A-Z]{1,3})\\b"));
    QStringList kinds;
    QStringList names;
    auto it = partName.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        kinds << m.captured(1);
        names << m.captured(2);
    }
    const int alternatives = text.contains(QLatin1String(" or ")) ? 2 : 1;
    // Each congruence names two parts, so one statement needs two names and two joined by "or"
    // need four.
    if (names.size() != 2 * alternatives)
        return false;
    // The part of triangle t that the name names; -1 unless exactly one.
    auto resolve = [&pair](int t, const QString& kind, const QString& name) {
        int found = -1;
        int matches = 0;
        for (int k = 0; k < 3; ++k) {
            bool match = false;
            if (kind == QLatin1String("segment") && name.size() == 2) {
                // A segment may be named from either end, so AB and BA are the same side.
                const QString ends = QString(pair.letter[t][k]) + pair.letter[t][next(k)];
                match = ends == name || ends == QString(name.at(1)) + name.at(0);
            } else if (kind == QLatin1String("angle") && name.size() == 1) {
                match = pair.letter[t][k] == name.at(0);
                // One letter is no name for an angle at a point both triangles share.
                for (int w = 0; w < 3 && match; ++w)
                    match = !samePoint(pair.vertex[t][k], pair.vertex[1 - t][w]);
            } else if (kind == QLatin1String("angle") && name.size() == 3) {
                // In a name of three letters the middle one is the vertex, and the outer two may
                // come in either order.
                const QChar a = pair.letter[t][previous(k)];
                const QChar b = pair.letter[t][next(k)];
                match = pair.letter[t][k] == name.at(1) && ((a == name.at(0) && b == name.at(2)) ||
                                                            (b == name.at(0) && a == name.at(2)));
            }
            if (match) {
                found = k;
                ++matches;
            }
        }
        // No match and several matches both count as failure, so an ambiguous name is not resolved
        // to a guess.
        return matches == 1 ? found : -1;
    };
    for (int a = 0; a < alternatives; ++a) {
        const QString& kind = kinds[2 * a];
        if (kinds[2 * a + 1] != kind)
            return false;
        // The first name must belong to the first triangle and the second name to the second. On
        // failure the output may be partly filled, so callers go by the returned value.
        const int first = resolve(0, kind, names[2 * a]);
        const int second = resolve(1, kind, names[2 * a + 1]);
        if (first < 0 || second < 0)
            return false;
        out.push_back(Given{kind == QLatin1String("angle"), first, second});
    }
    return true;
}

bool TriangleCongruenceCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    const MMathList statement = question.statement();
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    const MShape* figure = item ? item->shape() : nullptr;
    // Clears what an earlier question left behind before the kind of this one is known.
    m_secondKind = false;
    m_method.clear();
    if (!figure && item && item->verticalList()) {
        const MVerticalList& lines = *item->verticalList();
        // The second kind has three lines: the method stands in the first and the figure in the
        // third. The middle line is not examined.
        if (lines.count() == 3 && lines.lineAt(2)->count() == 1 && lines.lineAt(2)->itemAt(0)) {
            m_secondKind = true;
            m_method = textOf(*lines.lineAt(0));
            figure = lines.lineAt(2)->itemAt(0)->shape();
        }
    }
    if (!figure) {
        fault = QStringLiteral("the statement is neither a figure nor a method over a figure");
        return false;
    }
    // Starts from an empty pair so that marks of an earlier figure are not added to these.
    m_pair = MarkedTrianglePair();
    if (!readFigure(*figure, m_pair, fault))
        return false;
    std::array<double, 3> sides[2];
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < 3; ++k)
            sides[t][size_t(k)] = distance(m_pair.vertex[t][k], m_pair.vertex[t][next(k)]);
        // Sorting makes the comparison independent of where each triangle's numbering starts and
        // in which sense it runs. Three equal side lengths are enough for congruence.
        std::sort(sides[t].begin(), sides[t].end());
    }
    for (size_t k = 0; k < 3; ++k) {
        if (std::fabs(sides[0][k] - sides[1][k]) > 0.01) {
            fault = QStringLiteral("the triangles drawn are not congruent");
            return false;
        }
    }
    bool lettered = false;
    for (int t = 0; t < 2; ++t) {
        for (int v = 0; v < 3; ++v)
            lettered = lettered || !m_pair.letter[t][v].isNull();
    }
    // Needed for both kinds: as the answer to the first, and to make sure the second still lacks
    // something.
    m_proven = m_pair.provenMethods();
    if (!m_secondKind) {
        // A question of the first kind refers to no parts by name, so letters there are refused;
        // the second kind needs one at every vertex.
        if (lettered) {
            fault = QStringLiteral("the method question carries letters");
            return false;
        }
        return true;
    }
    for (int t = 0; t < 2; ++t) {
        for (int v = 0; v < 3; ++v) {
            if (m_pair.letter[t][v].isNull()) {
                fault = QStringLiteral("a vertex without its letter");
                return false;
            }
        }
    }
    // Compared with the eight real methods, so "Not enough information" is not accepted as a
    // method to complete.
    if (!QStringList({"SSS", "SAS", "AAS", "ASA", "HL", "LL", "HA", "LA"}).contains(m_method)) {
        fault = QStringLiteral("the statement names no method: ") + m_method;
        return false;
    }
    if (m_proven.contains(m_method)) {
        fault = QStringLiteral("the marks already prove ") + m_method;
        return false;
    }
    return true;
}

bool TriangleCongruenceCheck::isRight(const MMathList& choice) const
{
    if (!m_secondKind) {
        const QString text = textOf(choice);
        // This choice is right exactly when the marks prove nothing; any other text must be one of
        // the proven methods.
        if (text == QLatin1String(kMethods[0]))
            return m_proven.isEmpty();
        return m_proven.contains(text);
    }
    std::vector<Given> stated;
    if (!readCongruences(choice, m_pair, stated))
        return false;
    // The statement must agree with a single correspondence as a whole.
    for (const std::vector<Given>& completing : m_pair.completions(m_method)) {
        // The sizes must match, so an answer that leaves out a possible part is not right. With
        // the angles at 0 and 1 known, AAS can be completed by side 1 or side 2, and the answer
        // has to name both.
        if (completing.empty() || completing.size() != stated.size())
            continue;
        if (std::all_of(stated.begin(), stated.end(), [&](const Given& g) {
                return std::find(completing.begin(), completing.end(), g) != completing.end();
            }))
            return true;
    }
    return false;
}

QString TriangleCongruenceCheck::answerFormFault(const MMathList& answer) const
{
    // The first kind has no form to check, because its answer is just the name of a method.
    if (!m_secondKind)
        return QString();
    std::vector<Given> stated;
    if (!readCongruences(answer, m_pair, stated))
        return QStringLiteral("the answer names no parts of the triangles: ") + textOf(answer);
    return QString();
}
