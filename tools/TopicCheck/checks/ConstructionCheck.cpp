/*
 * Judges a geometric construction by measuring the drawn answer against the given figure, with the
 * set's title deciding which construction is tested. One read() pulls the two shapes and the title
 * out of a question. The other offers the title to the specialised checks first, then sorts both
 * shapes into Drawn lists and passes them, wrapped in Judged, through copiedLength,
 * onSegmentOrAngle and inTriangle until one gives a verdict. It also stores the element count of
 * both shapes, which isRight() compares with an answer choice, so read() has to run before
 * isRight().
 */
#include "ConstructionCheck.h"

#include "AltitudesConstructionCheck.h"
#include "AnglesConstructionCheck.h"
#include "CirclesConstructionCheck.h"
#include "FigureLeaves.h"
#include "MConstructionGenerator.h"
#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MediansConstructionCheck.h"
#include "TrianglesConstructionCheck.h"
#include "WideWorkStyle.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int kWhite = 0xFFFFFF;
// A colorRef keeps red in its low byte, so this is red 200 with no green or blue.
constexpr int kRed = 0x0000C8;
constexpr double kAnswerKeySize = 2880;
// A scaled drawing's extent is measured in whole units, each piece's rounded on its own.
constexpr int kRoundingRoom = 4;

struct Pt
{
    double x = 0;
    double y = 0;
};

Pt pt(const MPoint& p)
{
    return {p.x, p.y};
}
Pt operator-(Pt a, Pt b)
{
    return {a.x - b.x, a.y - b.y};
}
Pt operator+(Pt a, Pt b)
{
    return {a.x + b.x, a.y + b.y};
}
Pt operator*(Pt a, double k)
{
    return {a.x * k, a.y * k};
}
double dot(Pt a, Pt b)
{
    return a.x * b.x + a.y * b.y;
}
double cross(Pt a, Pt b)
{
    return a.x * b.y - a.y * b.x;
}
double norm(Pt a)
{
    return std::hypot(a.x, a.y);
}
double dist(Pt a, Pt b)
{
    return norm(a - b);
}

struct Seg
{
    Pt a;
    Pt b;
    double length() const { return dist(a, b); }
    Pt dir() const { return b - a; }
    Pt mid() const { return (a + b) * 0.5; }
};

// Distance of p from the line through s.
double lineDistance(const Seg& s, Pt p)
{
    // A segment of zero length has no direction, so the distance to its single point is returned
    // instead of dividing by zero.
    const double l = s.length();
    return l > 0 ? std::fabs(cross(s.dir(), p - s.a)) / l : dist(s.a, p);
}
// Distance of p from the segment s.
double segmentDistance(const Seg& s, Pt p)
{
    const double l2 = dot(s.dir(), s.dir());
    if (l2 <= 0)
        return dist(s.a, p);
    // The clamp keeps the foot of the perpendicular on the segment. For s from (0,0) to (10,0) and
    // p = (13,4) the raw value 1.3 becomes 1, and the result is the distance 5 to the end (10,0).
    const double t = std::clamp(dot(p - s.a, s.dir()) / l2, 0.0, 1.0);
    return dist(s.a + s.dir() * t, p);
}
// |sin| and |cos| of the angle between two segments.
double sinBetween(const Seg& s, const Seg& t)
{
    // Both segments need a length above zero here and in cosBetween, as the product of the lengths
    // is the divisor.
    return std::fabs(cross(s.dir(), t.dir())) / (s.length() * t.length());
}
double cosBetween(const Seg& s, const Seg& t)
{
    return std::fabs(dot(s.dir(), t.dir())) / (s.length() * t.length());
}
// Where the line of t crosses s, as a parameter along s; false when parallel.
bool crossingOn(const Seg& s, const Seg& t, double& at)
{
    // With s from (0,0) to (10,0) and t from (4,-2) to (4,2), d is 40, at is 16/40 = 0.4 and u is
    // 20/40 = 0.5. A segment of zero length also gives d = 0 and is turned away before the
    // divisions.
    const double d = cross(s.dir(), t.dir());
    if (std::fabs(d) < 1e-12)
        return false;
    at = cross(t.a - s.a, t.dir()) / d;
    // u is the place along t, and it has to fall between t's ends, give or take rounding. The
    // place along s is not limited here, so a caller that needs the crossing inside s has to test
    // at itself.
    const double u = cross(t.a - s.a, s.dir()) / d;
    return u >= -1e-9 && u <= 1 + 1e-9;
}

// Centres of the triangle abc.
Pt circumcentre(Pt a, Pt b, Pt c)
{
    // d is four times the signed area, so corners on one line would make it zero; inTriangle lets
    // triangleOf refuse those first. For (0,0), (4,0), (0,3) d is 24 and the centre comes out at
    // (2, 1.5), the middle of the longest side.
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const double a2 = dot(a, a), b2 = dot(b, b), c2 = dot(c, c);
    return {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
            (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
}
Pt incentre(Pt a, Pt b, Pt c)
{
    // Each corner is weighted by the length of the side opposite it. For (0,0), (4,0), (0,3) the
    // weights are 5, 3 and 4, and the centre is (12/12, 12/12) = (1,1).
    const double la = dist(b, c), lb = dist(a, c), lc = dist(a, b);
    return (a * la + b * lb + c * lc) * (1.0 / (la + lb + lc));
}

bool sameStyle(const MElementStyle& style, const MElementStyle& wanted)
{
    return style.isEqual(wanted);
}
bool isAnswerStyled(const MGeometryElement& element)
{
    // The whole style has to match, not just the colour, so a red line in some other style is not
    // taken as part of the answer.
    return sameStyle(element.style(), MElementStyle::answerStyle());
}
bool isWhite(const MGeometryElement& element)
{
    // The mask drops the top byte, leaving just the three colour bytes to compare.
    return (element.style().colorRef() & 0xFFFFFF) == kWhite;
}

// What a figure shows, sorted into what the checks read.
struct Drawn
{
    // Segments in neither the answer style nor the plain work style. The given figure is read from
    // this list, and several checks require an exact number of entries in it.
    std::vector<Seg> segments;
    std::vector<Seg> redSegments;
    std::vector<Seg> workSegments;
    std::vector<Pt> points;
    std::vector<Pt> redPoints;
    std::vector<Pt> whitePoints;
    std::vector<std::pair<Pt, double>> redCircles;
    // The trimmed text of a label with the centre of its bounds, which is what cornerLabelled
    // measures from.
    std::vector<std::pair<QString, Pt>> labels;
    int arcs = 0;
    // Counts style matches on segments, arcs, points and circles. read() just asks whether it is
    // zero, apart from quoting it in a fault.
    int hiddenStyled = 0;
};

Drawn readDrawn(const MShape& shape)
{
    FigureLeaves leaves;
    collectLeaves(shape, leaves);
    Drawn d;
    const MElementStyle hidden[3] = {MElementStyle::arcStyle(), MElementStyle::workStyle(),
                                     wideWorkStyle()};
    // Called for each element before it is sorted, so guide lines count whichever list they end up
    // in. Labels and polygons are not tested.
    auto countHidden = [&](const MGeometryElement& e) {
        for (const MElementStyle& style : hidden)
            d.hiddenStyled += sameStyle(e.style(), style) ? 1 : 0;
    };
    for (const MSimpleLineSegment* s : leaves.segments) {
        const Seg seg{pt(s->startPoint()), pt(s->endPoint())};
        countHidden(*s);
        // The order of the tests decides the list. A segment in the arc style or the wide work
        // style matches neither of the first two and lands among the plain segments, though
        // countHidden has already counted it.
        if (isAnswerStyled(*s))
            d.redSegments.push_back(seg);
        else if (sameStyle(s->style(), MElementStyle::workStyle()))
            d.workSegments.push_back(seg);
        else
            d.segments.push_back(seg);
    }
    for (const MSimpleArc* arc : leaves.arcs) {
        countHidden(*arc);
        ++d.arcs;
    }
    for (const MPointElement* p : leaves.points) {
        countHidden(*p);
        // Dots are sorted by colour alone, unlike segments and circles, which need the full answer
        // style.
        if (isWhite(*p))
            d.whitePoints.push_back(pt(p->location()));
        else if ((p->style().colorRef() & 0xFFFFFF) == kRed)
            d.redPoints.push_back(pt(p->location()));
        else
            d.points.push_back(pt(p->location()));
    }
    for (const MSimpleCircle* c : leaves.circles) {
        countHidden(*c);
        if (isAnswerStyled(*c))
            d.redCircles.push_back({pt(c->center()), c->radius()});
    }
    for (const MLabel* label : leaves.labels) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        // A label that reports no bounds has no position to measure from and is left out.
        if (!label->bounds(0, 0, minX, maxX, minY, maxY, false))
            continue;
        d.labels.push_back({QString::fromUtf8(label->content().plainText().text()).trimmed(),
                            Pt{(minX + maxX) / 2.0, (minY + maxY) / 2.0}});
    }
    return d;
}

// The number a caption such as "3 times as long" or "4 equal parts" states; 0 without one.
int statedCount(const Drawn& d, const QString& pattern)
{
    // The anchors make the caption match as a whole: "3 times as long" gives 3, while "about 3
    // times as long" gives nothing. A number too large for an int converts to 0, which callers
    // treat like a missing caption because they require at least 2.
    const QRegularExpression re(QStringLiteral("^(\\d+) ") + pattern + QStringLiteral("$"));
    for (const auto& label : d.labels) {
        const QRegularExpressionMatch m = re.match(label.first);
        if (m.hasMatch())
            return m.captured(1).toInt();
    }
    return 0;
}

// The three corners of a given triangle: the starts of its three sides.
bool triangleOf(const Drawn& given, Pt corners[3])
{
    if (given.segments.size() != 3)
        return false;
    // Relies on the sides being drawn head to tail. A-B, B-C, C-A gives the corners A, B, C; A-B,
    // A-C, B-C would give A twice, and the zero cross product below turns it down, as it does for
    // three corners on one line.
    for (int i = 0; i < 3; ++i)
        corners[i] = given.segments[i].a;
    return std::fabs(cross(corners[1] - corners[0], corners[2] - corners[0])) > 0;
}

// The corner nearest the label with the letter; -1 without the label.
int cornerLabelled(const Drawn& given, const Pt corners[3], const QString& letter)
{
    // The first label with exactly this text decides. On equal distances the corner with the lower
    // index wins.
    for (const auto& label : given.labels) {
        if (label.first != letter)
            continue;
        int best = 0;
        for (int i = 1; i < 3; ++i) {
            if (dist(corners[i], label.second) < dist(corners[best], label.second))
                best = i;
        }
        return best;
    }
    return -1;
}

// A red segment on the line through p in the direction dir (or its normal with perpendicular);
// the tolerance grows with the figure.
bool hasRedLineThrough(const Drawn& answer, Pt p, const Seg& reference, bool perpendicular,
                       double tolerance)
{
    for (const Seg& s : answer.redSegments) {
        // Either way off is 0 for the wanted direction: the cosine vanishes at a right angle, the
        // sine for parallels. The distance is taken to the endless line, so the red segment itself
        // need not reach p.
        const double off = perpendicular ? cosBetween(s, reference) : sinBetween(s, reference);
        if (off < 1e-6 && lineDistance(s, p) <= tolerance)
            return true;
    }
    return false;
}

// Red segments, together, on the perpendicular bisector of side and covering the point.
bool redBisectorCovers(const Drawn& answer, const Seg& side, Pt through, double tolerance)
{
    bool onLine = false, covers = false;
    for (const Seg& s : answer.redSegments) {
        // Unlike hasRedLineThrough, this goes on to ask that the drawn piece itself reaches the
        // point. A bisector may be drawn in several pieces, and one of them has to come within the
        // tolerance of the point; a gap between two pieces does not count as covered.
        if (cosBetween(s, side) > 1e-6 || lineDistance(s, side.mid()) > tolerance)
            continue;
        onLine = true;
        covers = covers || segmentDistance(s, through) <= tolerance;
    }
    return onLine && covers;
}

// A red segment from the corner along the bisector of the angle there; with onSide, it ends on
// the opposite side.
bool redAngleBisector(const Drawn& answer, const Pt corners[3], int v, bool onSide,
                      double tolerance)
{
    const Pt at = corners[v];
    const Pt p = corners[(v + 1) % 3];
    const Pt q = corners[(v + 2) % 3];
    for (const Seg& s : answer.redSegments) {
        // The segment may have been drawn towards the corner, so it is turned round to start
        // there. Otherwise its direction would be reversed and the angles and the end point below
        // would be taken from the wrong end.
        Seg fromVertex = s;
        if (dist(s.b, at) <= tolerance)
            fromVertex = Seg{s.b, s.a};
        if (dist(fromVertex.a, at) > tolerance)
            continue;
        const Seg toP{at, p}, toQ{at, q};
        // Rounding can push the cosine of nearly parallel directions just past 1, where acos gives
        // NaN; the clamp prevents that.
        const double first = std::acos(std::clamp(
            dot(fromVertex.dir(), toP.dir()) / (fromVertex.length() * toP.length()), -1.0, 1.0));
        const double second = std::acos(std::clamp(
            dot(fromVertex.dir(), toQ.dir()) / (fromVertex.length() * toQ.length()), -1.0, 1.0));
        // A bisector makes the same angle with both arms. In a right angle with arms (1,0) and
        // (0,1) the direction (1,1) gives 45 degrees twice. The limit is in radians and does not
        // depend on the figure's size.
        if (std::fabs(first - second) > 1e-6)
            continue;
        if (onSide && segmentDistance(Seg{p, q}, fromVertex.b) > tolerance)
            continue;
        return true;
    }
    return false;
}

bool hasPointAt(const std::vector<Pt>& points, Pt where, double tolerance)
{
    return std::any_of(points.begin(), points.end(),
                       [&](Pt p) { return dist(p, where) <= tolerance; });
}

bool hasCircle(const Drawn& answer, Pt centre, double radius, double tolerance)
{
    return std::any_of(answer.redCircles.begin(), answer.redCircles.end(), [&](const auto& c) {
        return dist(c.first, centre) <= tolerance && std::fabs(c.second - radius) <= tolerance;
    });
}

bool hasRedLength(const Drawn& answer, double length, double tolerance)
{
    // Only the length counts; the copy may lie anywhere and point in any direction.
    return std::any_of(answer.redSegments.begin(), answer.redSegments.end(),
                       [&](const Seg& s) { return std::fabs(s.length() - length) <= tolerance; });
}

// The parts of the given segment the answer's lines mark off: where every line that crosses the
// segment strictly inside does so, as parameters 0..1, sorted.
std::vector<double> innerCrossings(const Drawn& answer, const Seg& given, double tolerance)
{
    std::vector<double> at;
    // Dividing lines may be drawn as answer or as work, so both lists are searched. Arcs are not,
    // so a mark made by an arc alone gives no crossing.
    std::vector<Seg> lines = answer.redSegments;
    lines.insert(lines.end(), answer.workSegments.begin(), answer.workSegments.end());
    // Turns the tolerance from a distance into a share of the segment, the unit of t. Lines
    // through the segment's ends are left out by it, since they divide nothing.
    const double margin = tolerance / given.length();
    for (const Seg& s : lines) {
        double t = 0;
        // Places are not merged: two lines through the same point give two entries, and the count
        // in the "equal parts" test then no longer fits.
        if (crossingOn(given, s, t) && t > margin && t < 1 - margin)
            at.push_back(t);
    }
    std::sort(at.begin(), at.end());
    return at;
}

// The extent of what scales with the figure: lines, arcs, polygons and circles, and the places
// of the dots (without their fixed size).
QSize drawingSize(const FigureLeaves& leaves)
{
    int left = 0, right = 0, bottom = 0, top = 0;
    bool any = false;
    auto take = [&](int l, int r, int b, int t) {
        // The first box is taken as it is. Comparing it with the starting zeros would stretch the
        // extent to the origin for a figure that lies away from it.
        left = any ? std::min(left, l) : l;
        right = any ? std::max(right, r) : r;
        bottom = any ? std::min(bottom, b) : b;
        top = any ? std::max(top, t) : t;
        any = true;
    };
    auto add = [&](const MGeometryElement& element) {
        int l = 0, r = 0, b = 0, t = 0;
        if (element.bounds(0, 0, l, r, b, t, false))
            take(l, r, b, t);
    };
    for (const auto* segment : leaves.segments)
        add(*segment);
    for (const auto* arc : leaves.arcs)
        add(*arc);
    for (const auto* polygon : leaves.polygons)
        add(*polygon);
    for (const auto* circle : leaves.circles)
        add(*circle);
    // A dot adds just its rounded centre, because its drawn size does not shrink with the figure.
    // Labels are left out of the extent altogether.
    for (const MPointElement* point : leaves.points) {
        const MPoint p = point->location();
        take(int(std::lround(p.x)), int(std::lround(p.x)), int(std::lround(p.y)),
             int(std::lround(p.y)));
    }
    // Both edges belong to the extent, hence the added 1: a figure from 10 to 20 is 11 wide.
    // Without any element the size is 0 by 0.
    return any ? QSize(right - left + 1, top - bottom + 1) : QSize(0, 0);
}

// Everything drawn: lines, arcs, dots, circles and labels.
int drawnCount(const MShape& shape)
{
    FigureLeaves leaves;
    collectLeaves(shape, leaves);
    return int(leaves.segments.size() + leaves.arcs.size() + leaves.polygons.size() +
               leaves.labels.size() + leaves.points.size() + leaves.circles.size());
}

// What a construction is judged by: the title in lower case, the given figure and the drawn
// answer, and how near positions must agree; the fault of a construction that is wrong.
struct Judged
{
    // The references point at locals and arguments of read(), so a Judged must not outlive that
    // call.
    const QString& t;
    const Drawn& given;
    const Drawn& drawn;
    double tol;
    QString& fault;

    // The comparison is case-sensitive and t is in lower case, so the words passed in have to be
    // in lower case too.
    bool titled(const char* words) const { return t.contains(QLatin1String(words)); }
    bool fail(const QString& why) const
    {
        // Returning false lets a check be written as "test || fail(...)": the fault is put
        // together and stored only when the test does not hold.
        fault = why;
        return false;
    }
    // The one given segment of a segment topic.
    bool oneSegment(Seg& s) const
    {
        if (given.segments.size() != 1)
            return fail(QStringLiteral("%1 given segments, 1 expected").arg(given.segments.size()));
        s = given.segments[0];
        return true;
    }
};

// Copying a segment, its sum or difference with another, a multiple or a half: a red segment of
// the length asked for. No verdict for other titles.
std::optional<bool> copiedLength(const Judged& j)
{
    const std::vector<Seg>& segs = j.given.segments;
    Seg s;
    if (j.titled("congruent line segment")) {
        if (!j.oneSegment(s))
            return false;
        return hasRedLength(j.drawn, s.length(), j.tol) ||
               j.fail(QStringLiteral("no red segment %1 long").arg(s.length()));
    }
    if (j.titled("sum of two") || j.titled("difference of two")) {
        if (segs.size() != 2)
            return j.fail(QStringLiteral("%1 given segments, 2 expected").arg(segs.size()));
        const double a = segs[0].length(), b = segs[1].length();
        // Segments of 700 and 300 ask for 1000 under a sum title and 400 under a difference title;
        // the absolute value makes their order irrelevant.
        const double wanted = j.titled("sum") ? a + b : std::fabs(a - b);
        return hasRedLength(j.drawn, wanted, j.tol) ||
               j.fail(QStringLiteral("no red segment %1 long").arg(wanted));
    }
    if (j.titled("multiple of a line segment")) {
        const int n = statedCount(j.given, QStringLiteral("times as long"));
        // oneSegment may already have stored a fault about the segment count, and that one is
        // kept. The caption fault is added only while fault is empty, so the caller has to pass in
        // an empty string.
        if (!j.oneSegment(s) || n < 2)
            return j.fault.isEmpty() ? j.fail(QStringLiteral("no \"times as long\" caption"))
                                     : false;
        return hasRedLength(j.drawn, n * s.length(), j.tol) ||
               j.fail(QStringLiteral("no red segment %1 times %2").arg(n).arg(s.length()));
    }
    if (j.titled("half as long")) {
        if (!j.oneSegment(s))
            return false;
        return hasRedLength(j.drawn, s.length() / 2, j.tol) ||
               j.fail(QStringLiteral("no red segment half of %1").arg(s.length()));
    }
    // An empty result means that the title belongs to another group, which differs from false, the
    // verdict that the construction is wrong.
    return std::nullopt;
}

// Constructions on a given segment or angle: equal parts, the perpendicular bisector and the
// midpoint, a perpendicular or parallel through a point, an angle's bisector. No verdict for
// other titles.
std::optional<bool> onSegmentOrAngle(const Judged& j)
{
    const std::vector<Seg>& segs = j.given.segments;
    const double tol = j.tol;
    Seg s;
    if (j.titled("equal parts")) {
        const int n = statedCount(j.given, QStringLiteral("equal parts"));
        if (!j.oneSegment(s) || n < 2)
            return j.fault.isEmpty() ? j.fail(QStringLiteral("no \"equal parts\" caption")) : false;
        const std::vector<double> at = innerCrossings(j.drawn, s, tol);
        // n equal parts need n - 1 marks. The equality also keeps at[k - 1] in range in the loop
        // below.
        if (int(at.size()) != n - 1)
            return j.fail(QStringLiteral("%1 marks inside the segment, %2 expected")
                              .arg(at.size())
                              .arg(n - 1));
        for (int k = 1; k < n; ++k) {
            // For n = 4 the sorted marks should stand at 0.25, 0.5 and 0.75. Multiplying by the
            // length turns the difference in share back into a distance, which is what tol
            // measures.
            if (std::fabs(at[k - 1] - double(k) / n) * s.length() > tol)
                return j.fail(
                    QStringLiteral("mark %1 at %2 of the segment").arg(k).arg(at[k - 1]));
        }
        return true;
    }
    if (j.titled("perp. bisector of a line segment")) {
        if (!j.oneSegment(s))
            return false;
        return hasRedLineThrough(j.drawn, s.mid(), s, true, tol) ||
               j.fail(QStringLiteral("no red line through the midpoint at 90 degrees"));
    }
    if (j.titled("midpoint of a line segment")) {
        if (!j.oneSegment(s))
            return false;
        return hasPointAt(j.drawn.redPoints, s.mid(), tol) ||
               j.fail(QStringLiteral("no red point at the midpoint"));
    }
    if (j.titled("perp. line through") || j.titled("parallel segment through")) {
        if (!j.oneSegment(s))
            return false;
        // Only dots that are neither white nor red are counted here, so exactly one such dot has
        // to mark the point.
        if (j.given.points.size() != 1)
            return j.fail(QStringLiteral("%1 given points").arg(j.given.points.size()));
        const Pt p = j.given.points[0];
        const double offLine = lineDistance(s, p);
        const bool onLine = offLine <= tol;
        const bool wantedOff = j.titled("not on line") || j.titled("parallel");
        // Equal values mean a contradiction: a "not on line" title with the point on the line, or
        // a title that wants it on the line with the point away from it.
        if (wantedOff == onLine)
            return j.fail(QStringLiteral("the given point lies %1 off the line").arg(offLine));
        if (j.titled("endpoint") && std::min(dist(p, s.a), dist(p, s.b)) > tol)
            return j.fail(QStringLiteral("the given point is no endpoint"));
        const bool parallel = j.titled("parallel");
        return hasRedLineThrough(j.drawn, p, s, !parallel, tol) ||
               j.fail(parallel ? QStringLiteral("no red parallel through the point")
                               : QStringLiteral("no red perpendicular through the point"));
    }
    if (j.titled("bisector of an angle")) {
        // Both rays have to start at the vertex; two segments that meet end to start are refused.
        if (segs.size() != 2 || dist(segs[0].a, segs[1].a) > tol)
            return j.fail(QStringLiteral("the given angle is not two rays from one vertex"));
        // The vertex goes first, so index 0 names the angle to halve. The given angle has no third
        // side, so the bisector's end is left free.
        const Pt corners[3] = {segs[0].a, segs[0].b, segs[1].b};
        return redAngleBisector(j.drawn, corners, 0, false, tol) ||
               j.fail(QStringLiteral("no red bisector halving the angle"));
    }
    return std::nullopt;
}

// Constructions in a given triangle: a side's perpendicular bisector, the circumcenter and
// incenter with the bisectors that meet there, the circumscribed and inscribed circles.
bool inTriangle(const Judged& j, const QString& title, bool workShown)
{
    const Drawn& given = j.given;
    const Drawn& drawn = j.drawn;
    const double tol = j.tol;
    Pt c[3];
    // Has to come before the centres are computed, as they need three corners that are not on one
    // line. A title no group knows therefore reports a missing triangle first if the figure is not
    // one.
    if (!triangleOf(given, c))
        return j.fail(QStringLiteral("the given figure is no triangle"));
    if (j.titled("perp. bisector in a triangle")) {
        const int a = cornerLabelled(given, c, QStringLiteral("A"));
        const int b = cornerLabelled(given, c, QStringLiteral("B"));
        if (a < 0 || b < 0 || a == b)
            return j.fail(QStringLiteral("no corners labelled A and B"));
        const Seg ab{c[a], c[b]};
        return hasRedLineThrough(drawn, ab.mid(), ab, true, tol) ||
               j.fail(QStringLiteral("no red perpendicular bisector of AB"));
    }
    const Pt o = circumcentre(c[0], c[1], c[2]);
    const Pt i = incentre(c[0], c[1], c[2]);
    if (j.titled("locate the circumcenter"))
        return hasPointAt(drawn.redPoints, o, tol) ||
               j.fail(QStringLiteral("no red point at the circumcenter"));
    if (j.titled("concurrency of perp. bisectors")) {
        for (int k = 0; k < 3; ++k) {
            // k runs through the sides 0-1, 1-2 and 2-0. Each bisector must reach the circumcenter
            // itself, which lies outside an obtuse triangle, so a piece that stops at the side is
            // not enough there.
            if (!redBisectorCovers(drawn, Seg{c[k], c[(k + 1) % 3]}, o, tol))
                return j.fail(QStringLiteral("side %1: no red bisector reaching the circumcenter")
                                  .arg(k + 1));
        }
        return true;
    }
    // The circumcenter is equally far from all three corners, so the distance to one of them is
    // the radius.
    if (j.titled("circumscribing a circle"))
        return hasCircle(drawn, o, dist(o, c[0]), tol) ||
               j.fail(QStringLiteral("no red circle through the corners"));
    if (j.titled("angle bisector in a triangle")) {
        const int a = cornerLabelled(given, c, QStringLiteral("A"));
        if (a < 0)
            return j.fail(QStringLiteral("no corner labelled A"));
        // With the work hidden the bisector has to end on the opposite side; with the work shown
        // its end is not tested.
        return redAngleBisector(drawn, c, a, !workShown, tol) ||
               j.fail(QStringLiteral("no red bisector of angle A"));
    }
    if (j.titled("locate the incenter"))
        return hasPointAt(drawn.redPoints, i, tol) ||
               j.fail(QStringLiteral("no red point at the incenter"));
    if (j.titled("concurrency of angle bisectors")) {
        for (int k = 0; k < 3; ++k) {
            // The meeting point needs no test of its own: a bisector that runs from its corner to
            // the opposite side passes through the incenter.
            if (!redAngleBisector(drawn, c, k, !workShown, tol))
                return j.fail(QStringLiteral("corner %1: no red angle bisector").arg(k + 1));
        }
        return true;
    }
    // The incenter is equally far from all three sides, so its distance to one side gives the
    // radius.
    if (j.titled("inscribing a circle"))
        return hasCircle(drawn, i, lineDistance(Seg{c[0], c[1]}, i), tol) ||
               j.fail(QStringLiteral("no red circle touching the sides"));
    return j.fail(QStringLiteral("unknown construction \"%1\"").arg(title));
}

} // namespace

bool ConstructionCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    const MShape* work = question.workShape();
    const MShape* answer = question.answerShape();
    if (!work || !answer) {
        fault = QStringLiteral("no given figure or no construction");
        return false;
    }
    // The set has to be a construction generator because showWork, which decides whether arcs and
    // guide lines are expected, is read from it.
    auto* topic = dynamic_cast<const MConstructionGenerator*>(&set);
    if (!topic) {
        fault = QStringLiteral("not a construction set");
        return false;
    }
    return read(*work, *answer, QString::fromUtf8(set.description().text()), topic->showWork != 0,
                fault);
}

bool ConstructionCheck::read(const MShape& work, const MShape& answer, const QString& title,
                             bool workShown, QString& fault)
{
    // Stored before any of the specialised checks can return, so that isRight() has the count
    // whichever of them judges the title.
    m_figureLeaves = drawnCount(work) + drawnCount(answer);
    // The first check that handles the title gives the final verdict, so the order matters for a
    // title that more than one would accept. None of the tests further down apply to these titles.
    if (MediansConstructionCheck::handles(title))
        return MediansConstructionCheck::read(work, answer, title, workShown, fault);
    if (AltitudesConstructionCheck::handles(title))
        return AltitudesConstructionCheck::check(work, answer, title, workShown, fault);
    if (CirclesConstructionCheck::handles(title))
        return CirclesConstructionCheck::check(work, answer, title, workShown, fault);
    if (AnglesConstructionCheck::handles(title))
        return AnglesConstructionCheck::check(work, answer, title, workShown, fault);
    if (TrianglesConstructionCheck::handles(title))
        return TrianglesConstructionCheck::check(work, answer, title, workShown, fault);
    const Drawn given = readDrawn(work);
    const Drawn drawn = readDrawn(answer);

    // The work: hidden, it leaves no trace in the answer; shown, its arcs and guides are there.
    if (!workShown && drawn.hiddenStyled > 0) {
        fault = QStringLiteral("work hidden, but %1 arcs or guide lines in the answer")
                    .arg(drawn.hiddenStyled);
        return false;
    }
    if (workShown && drawn.hiddenStyled == 0) {
        fault = QStringLiteral("work shown, but no arcs or guide lines");
        return false;
    }

    // Positions agree to a millionth of the figure's size.
    MShape whole(work);
    // The size is taken over the given figure and the answer together, since the answer may reach
    // well beyond what was given.
    whole.appendCopies(answer);
    const double size = std::max(whole.size().width(), whole.size().height());
    // A figure 2000 units across gets a tolerance of 0.002. The lower bound keeps the tolerance
    // above zero when the size is zero.
    const double tol = std::max(1e-6 * size, 1e-9);
    const QString t = title.toLower();
    const Judged judged{t, given, drawn, tol, fault};
    // The condition asks whether there is a verdict, not whether it is true: a construction found
    // wrong returns false here and is not passed on to the next group.
    if (const std::optional<bool> verdict = copiedLength(judged))
        return *verdict;
    if (const std::optional<bool> verdict = onSegmentOrAngle(judged))
        return *verdict;
    return inTriangle(judged, title, workShown);
}

bool ConstructionCheck::isRight(const MMathList& choice) const
{
    // A choice has to be a single item that holds a shape; an empty list, a null item or plain
    // text is not right.
    if (choice.count() != 1 || !choice.itemAt(0) || !choice.itemAt(0)->shape())
        return false;
    const MShape& figure = *choice.itemAt(0)->shape();
    // The key is shrunk to the limit with its labels and dots counted, but those keep their size
    // as the rest shrinks: what the shrinking holds to the limit is the drawing they stand
    // around, and the letters beside its corners may stand past it on every side.
    FigureLeaves leaves;
    collectLeaves(figure, leaves);
    const QSize drawing = drawingSize(leaves);
    // The choice has to show as many elements as the given figure and the answer together, so a
    // lost or an extra line fails it. Width and height may each reach 2880 + 4 = 2884. Positions
    // are not compared here; read() has judged them on the question's own shapes.
    return drawnCount(figure) == m_figureLeaves &&
           drawing.width() <= kAnswerKeySize + kRoundingRoom &&
           drawing.height() <= kAnswerKeySize + kRoundingRoom;
}

QString ConstructionCheck::answerFormFault(const MMathList&) const
{
    return QString();
}
