/*
 * Checks a compass-and-straightedge drawing about circles against the figure it was given.
 * readFigure sorts the elements of a shape by look, and check does this for the given figure and
 * for the answer, applies the rules on visible work that hold for every topic, then lets the title
 * choose the geometry to test. Titles that match no other branch end in the tangent tests, so
 * handles should be asked first. Positions are compared with kTolerance, as drawn coordinates are
 * seldom exact.
 */
#include "CirclesConstructionCheck.h"

#include "ConstructionFigureReading.h"
#include "MPoint.h"
#include "MShape.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Written in lower case because handles and check lower the title before searching it. The two
// tangent titles differ by "not", and neither contains the other.
const char kCentreTitle[] = "find the center of a circle";
const char kTangentOnTitle[] = "tangent to circle through point on circle";
const char kTangentOffTitle[] = "tangent to circle through point not on circle";
const char kRectangleTitle[] = "circumscribe a circle about a rectangle";
const char kThreePointsTitle[] = "circle through three points";

// Positions agree within a hundredth of a drawing unit.
constexpr double kTolerance = 0.01;

struct Segment
{
    MPoint a;
    MPoint b;
};

struct Circle
{
    MPoint centre;
    double radius = 0;
};

// A shape sorted by the part its elements play: plain ones are given, red ones are the result and
// dashed ones are work. hiddenStyled is a count, and check takes zero to mean that no work is
// visible.
struct Figure
{
    std::vector<Segment> plain;
    std::vector<Segment> red;
    std::vector<Segment> dashed;
    std::vector<MPoint> redDots;
    std::vector<MPoint> dots;
    std::vector<Circle> circles;
    std::vector<Circle> redCircles;
    int hiddenStyled = 0;
};

// The look of an element alone decides its list. An element marked both as answer and as work
// counts as answer, because that flag is tested first. White dots are dropped, so they never count
// as points.
Figure readFigure(const MShape& shape)
{
    const ConstructionFigureReading r = ConstructionFigureReading::read(shape);
    Figure f;
    for (const ConstructionFigureReading::Segment& s : r.segments)
        (s.look.answer ? f.red : s.look.work ? f.dashed : f.plain).push_back({s.a, s.b});
    for (const ConstructionFigureReading::Dot& d : r.dots) {
        if (!d.look.white)
            (d.look.answerColour ? f.redDots : f.dots).push_back(d.at);
    }
    for (const ConstructionFigureReading::Circle& c : r.circles)
        (c.look.answer ? f.redCircles : f.circles).push_back({c.centre, c.radius});
    f.hiddenStyled = r.hiddenStyled() + r.hiddenCircles();
    return f;
}

// Twice the signed area of the triangle o, a, b; zero when the three points are in line.
double cross(const MPoint& o, const MPoint& a, const MPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Distance of p from the line through s; from s.a when s has no length.
double lineDistance(const Segment& s, const MPoint& p)
{
    // Area divided by base gives the height. For a segment from (0,0) to (4,0) and p at (1,3) that
    // is 12 / 4 = 3.
    const double length = pointDistance(s.a, s.b);
    return length > 0 ? std::fabs(cross(s.a, s.b, p)) / length : pointDistance(s.a, p);
}

// Distance of p from the segment s.
double segmentDistance(const Segment& s, const MPoint& p)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double l2 = dx * dx + dy * dy;
    if (l2 <= 0)
        return pointDistance(s.a, p);
    // t is the place of the foot along the segment, 0 at a and 1 at b. Clamping makes a point
    // beyond an end measure to that end: for (0,0) to (4,0) and p at (7,4), t is 1.75, becomes 1,
    // and the distance is 5.
    const double t = std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / l2, 0.0, 1.0);
    return pointDistance(MPoint(s.a.x + t * dx, s.a.y + t * dy), p);
}

// The foot of the perpendicular from p on the line through s.
MPoint footOn(const Segment& s, const MPoint& p)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double l2 = dx * dx + dy * dy;
    // Not clamped, unlike in segmentDistance: the foot may lie beyond the ends of the drawn
    // segment. Without length, t is 0 and the foot is s.a.
    const double t = l2 > 0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / l2 : 0;
    return MPoint(s.a.x + t * dx, s.a.y + t * dy);
}

bool onCircle(const Circle& c, const MPoint& p)
{
    return std::fabs(pointDistance(c.centre, p) - c.radius) <= kTolerance;
}

// The segment lies on a tangent of the circle that passes through p, p within the segment.
bool isTangentThrough(const Segment& s, const Circle& c, const MPoint& p)
{
    // The distance to the centre is taken from the whole line, so the segment need not reach the
    // point of touch. The distance to p is taken from the segment itself, so it must reach p.
    return std::fabs(lineDistance(s, c.centre) - c.radius) <= kTolerance &&
           segmentDistance(s, p) <= kTolerance;
}

// The one red circle of the answer runs through every point.
bool circleThrough(const Figure& drawn, const std::vector<MPoint>& points, QString& why)
{
    // Red segments or dots beside the circle are refused too. why is written only on failure, and
    // its point numbers start at 1.
    if (drawn.redCircles.size() != 1 || !drawn.red.empty() || !drawn.redDots.empty()) {
        why = QStringLiteral("%1 red circles, %2 red segments and %3 red dots, one circle expected")
                  .arg(drawn.redCircles.size())
                  .arg(drawn.red.size())
                  .arg(drawn.redDots.size());
        return false;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (!onCircle(drawn.redCircles[0], points[i])) {
            why = QStringLiteral("the red circle misses point %1").arg(i + 1);
            return false;
        }
    }
    return true;
}

} // namespace

// The known phrase may stand anywhere in the title, in upper or lower case.
bool CirclesConstructionCheck::handles(const QString& title)
{
    const QString t = title.toLower();
    for (const char* known :
         {kCentreTitle, kTangentOnTitle, kTangentOffTitle, kRectangleTitle, kThreePointsTitle}) {
        if (t.contains(QLatin1String(known)))
            return true;
    }
    return false;
}

// work is the figure as given and answer the drawing with the result. fault is set only when the
// return is false.
bool CirclesConstructionCheck::check(const MShape& work, const MShape& answer, const QString& title,
                                     bool workShown, QString& fault)
{
    // Stores the reason and yields false, so a refusal can be a single return statement.
    auto fail = [&fault](const QString& why) {
        fault = why;
        return false;
    };
    const Figure given = readFigure(work);
    const Figure drawn = readFigure(answer);
    if (!given.red.empty() || !given.redDots.empty() || !given.redCircles.empty() ||
        given.hiddenStyled > 0)
        return fail(QStringLiteral("the given figure shows part of the construction"));
    // The drawing must agree with workShown both ways: visible work is refused when it should be
    // hidden, and missing work when it should be shown.
    if (!workShown && drawn.hiddenStyled > 0)
        return fail(QStringLiteral("work hidden, but %1 arcs or work-styled elements")
                        .arg(drawn.hiddenStyled));
    if (workShown && drawn.hiddenStyled == 0)
        return fail(QStringLiteral("work shown, but no arcs or guide lines"));
    // Past this point the answer holds only result and work elements, so the topics below need not
    // look for stray ones.
    if (!drawn.plain.empty() || !drawn.dots.empty() || !drawn.circles.empty())
        return fail(QStringLiteral("the answer draws elements of no construction style"));

    const QString t = title.toLower();
    QString why;
    if (t.contains(QLatin1String(kRectangleTitle))) {
        if (given.plain.size() != 4 || !given.circles.empty() || !given.dots.empty())
            return fail(QStringLiteral("the given figure is no rectangle"));
        std::vector<MPoint> corners;
        // Takes the start of each side as a corner, which relies on the sides following one
        // another round the rectangle. The loop below verifies that.
        for (const Segment& side : given.plain)
            corners.push_back(side.a);
        // p, q and r are the previous, current and next corner; i + 3 stands for i - 1 without
        // going negative. Side i starts at q and must end at r.
        for (int i = 0; i < 4; ++i) {
            const MPoint& p = corners[size_t((i + 3) % 4)];
            const MPoint& q = corners[size_t(i)];
            const MPoint& r = corners[size_t((i + 1) % 4)];
            const double dot = (p.x - q.x) * (r.x - q.x) + (p.y - q.y) * (r.y - q.y);
            // Dividing the dot product by both lengths gives the cosine of the angle, so the
            // tolerance here is 0.01 on the cosine, about 0.6 degrees from a right angle, whatever
            // the size of the rectangle.
            if (std::fabs(dot) > kTolerance * pointDistance(p, q) * pointDistance(q, r) ||
                pointDistance(given.plain[size_t(i)].b, r) > kTolerance)
                return fail(QStringLiteral("the given figure is no rectangle"));
        }
        return circleThrough(drawn, corners, why) || fail(why);
    }
    if (t.contains(QLatin1String(kThreePointsTitle))) {
        if (given.dots.size() != 3 || !given.plain.empty() || !given.circles.empty())
            return fail(QStringLiteral("the given figure is not three points alone"));
        return circleThrough(drawn, given.dots, why) || fail(why);
    }

    // The circle topics: one given circle.
    if (given.circles.size() != 1 || !given.plain.empty())
        return fail(QStringLiteral("the given figure is no circle"));
    const Circle circle = given.circles[0];
    if (t.contains(QLatin1String(kCentreTitle))) {
        if (!given.dots.empty())
            return fail(QStringLiteral("the given circle shows points"));
        // The second number in the message counts red segments and red circles together.
        if (drawn.redDots.size() != 1 || !drawn.red.empty() || !drawn.redCircles.empty())
            return fail(QStringLiteral("%1 red dots and %2 red lines, one dot expected")
                            .arg(drawn.redDots.size())
                            .arg(drawn.red.size() + drawn.redCircles.size()));
        if (pointDistance(drawn.redDots[0], circle.centre) > kTolerance)
            return fail(QStringLiteral("the red dot is %1 from the centre")
                            .arg(pointDistance(drawn.redDots[0], circle.centre)));
        if (!workShown)
            return true;
        // Two chords are needed because their perpendicular bisectors cross at the centre. A
        // dashed segment counts only with both ends on the circle, so other dashed guide lines do
        // not disturb the count.
        const auto chords =
            std::count_if(drawn.dashed.begin(), drawn.dashed.end(), [&](const Segment& s) {
                return onCircle(circle, s.a) && onCircle(circle, s.b);
            });
        return chords == 2 ||
               fail(QStringLiteral("%1 dashed chords of the circle, 2 expected").arg(chords));
    }

    // The tangents: the given circle with its centre and the point.
    if (given.dots.size() != 2)
        return fail(QStringLiteral("%1 given points, the centre and one more expected")
                        .arg(given.dots.size()));
    // The two points may come in either order. Should both lie at the centre, p is the second of
    // them and fails the distance test below.
    const bool centreFirst = pointDistance(given.dots[0], circle.centre) <= kTolerance;
    if (!centreFirst && pointDistance(given.dots[1], circle.centre) > kTolerance)
        return fail(QStringLiteral("no given point at the centre"));
    const MPoint p = given.dots[centreFirst ? 1 : 0];
    const double fromCentre = pointDistance(p, circle.centre);
    const bool outside = t.contains(QLatin1String(kTangentOffTitle));
    // An outside point must clear the circle by more than the tolerance, and a point on the circle
    // must lie within it. A point well inside is refused under both titles.
    if (outside ? fromCentre <= circle.radius + kTolerance : !onCircle(circle, p))
        return fail(QStringLiteral("the given point lies %1 from the centre of a circle of "
                                   "radius %2")
                        .arg(fromCentre)
                        .arg(circle.radius));
    // Two tangents can be drawn from a point outside a circle, but just one through a point on it.
    const size_t wanted = outside ? 2 : 1;
    if (drawn.red.size() != wanted || !drawn.redDots.empty() || !drawn.redCircles.empty())
        return fail(QStringLiteral("%1 red segments, %2 red dots and %3 red circles, %4 tangents "
                                   "expected")
                        .arg(drawn.red.size())
                        .arg(drawn.redDots.size())
                        .arg(drawn.redCircles.size())
                        .arg(wanted));
    for (size_t i = 0; i < wanted; ++i) {
        if (!isTangentThrough(drawn.red[i], circle, p))
            return fail(
                QStringLiteral("red segment %1 is no tangent through the point").arg(i + 1));
    }
    // The same tangent drawn twice would pass the loop above. The foot of the perpendicular from
    // the centre is where a tangent touches, so two different tangents must have different feet.
    if (outside && pointDistance(footOn(drawn.red[0], circle.centre),
                                 footOn(drawn.red[1], circle.centre)) <= kTolerance)
        return fail(QStringLiteral("both tangents touch the circle at one point"));
    return true;
}
