// Points and open-point markers on the plane, the marks at a jump of a curve, and the stepping,
// entry-finding and clipping helpers that curve tracing and shading build on.
#include "MGeometryGraph.h"

#include "MElementStyle.h"
#include "MExpression.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MSimpleCircle.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Places dots and open-point markers on the plane and supplies the numeric helpers for stepping,
// entry finding and clipping. A marker is checked against the plane in plane coordinates and added
// in drawing units, and a point off the plane gives null. markJump draws through addPointElement
// and addOpenPoint, and refineStart finishes its search with clipSegment. The tick modes of the
// axes decide both where samples snap and which angle unit applies.
constexpr int kRadians = 91;
constexpr int kDegrees = 90;
// Open point: white dot under a ring, in drawing units whatever the plane's scale.
constexpr int kOpenDotWhite = 0xFFFEFE;
constexpr int kOpenDotWidth = 80;
constexpr double kRingRadius = 40;
constexpr int kRingWidth = 20;
// Bisection halves the interval each round; a finite span reaches span / 1e6 in about 20 rounds.
constexpr int kMaxBisections = 200;

// Nice sample values of each tick mode, ascending.
const std::vector<double>& niceSteps(int tickMode)
{
    // The lists are static because a reference to them is returned. Their ascending order matters:
    // advanceStep stops at the first entry that is large enough.
    static const std::vector<double> plain = {1.0 / 12, 0.1, 0.2, 0.25, 1.0 / 3, 0.5, 1, 2, 5};
    static const std::vector<double> degrees = {15, 30, 45, 60, 90, 180, 360};
    static const std::vector<double> radians = {M_PI / 12, M_PI / 4, M_PI / 3,
                                                M_PI / 2,  M_PI,     2 * M_PI};
    static const std::vector<double> none;
    switch (tickMode) {
    case 1:
        return plain;
    case 2:
        return degrees;
    case 3:
        return radians;
    default:
        return none;
    }
}

// Works on copies because setting the angle unit changes an expression. With unitsFrom null the
// expressions keep the unit they have. x and y may be used only when true is returned.
bool evaluatePair(const MOrderedPair& pair, const MGeometryGraph* unitsFrom, double& x, double& y)
{
    MExpression ex(pair.x());
    MExpression ey(pair.y());
    if (unitsFrom) {
        unitsFrom->setAngleUnit(ex, true);
        unitsFrom->setAngleUnit(ey, true); // both coordinates use the x axis's unit
    }
    return ex.evaluate(x) && ey.evaluate(y) && std::isfinite(x) && std::isfinite(y);
}

} // namespace

// The dot is already in the graph when it is returned, and a caller may still restyle it, as
// markJump does with the colour.
MPointElement* MGeometryGraph::addPointElement(MPoint p)
{
    if (!containsPoint(p))
        return nullptr;
    auto* dot = new MPointElement(p);
    scaleToDrawingUnits(*dot);
    addElement(dot);
    return dot;
}

MPointElement* MGeometryGraph::plotOrderedPair(const MOrderedPair& pair)
{
    double x = 0, y = 0;
    if (!evaluatePair(pair, this, x, y))
        return nullptr;
    return addPointElement(MPoint(x, y));
}

MShape* MGeometryGraph::addOpenPoint(MPoint p, int colour)
{
    if (!containsPoint(p))
        return nullptr;
    MVector at(p.x, p.y);
    // The shapes are built around a centre already in drawing units instead of being scaled
    // afterwards, so the radius of 40 stays the same at any zoom. The dot's width of 80 equals the
    // ring's diameter, so it fills the ring.
    const MPoint centre = vectorToDrawingPoint(at);
    auto* group = new MShape(static_cast<const char*>(nullptr));
    auto* dot = new MPointElement(centre);
    dot->style().setColor(kOpenDotWhite, 255);
    dot->style().setWidth(kOpenDotWidth);
    auto* ring = new MSimpleCircle(centre, kRingRadius);
    ring->style().setWidth(kRingWidth);
    ring->style().setColor(colour, 255);
    group->addElement(dot);
    group->addElement(ring);
    addElement(group);
    return group;
}

MShape* MGeometryGraph::plotOpenOrderedPair(const MOrderedPair& pair, int colour)
{
    double x = 0, y = 0;
    if (!evaluatePair(pair, nullptr, x, y))
        return nullptr;
    return addOpenPoint(MPoint(x, y), colour);
}

// Marks the two samples around a jump, previous and t, and not the exact place between them. f is
// evaluated again at both, and an undefined or off-plane value leaves no mark.
void MGeometryGraph::markJump(const MExpression& f, bool xIndependent, char variable, double t,
                              double previous, int colour, bool mark, bool jump,
                              int previousMark, int currentMark, double upper)
{
    if (!mark || !jump)
        return;
    const auto markAt = [&](double s, int code, bool openAllowed) {
        if (code == 2)
            return;
        double value = 0;
        if (!f.evaluateAt(s, value, variable) || !std::isfinite(value))
            return;
        const MPoint p = xIndependent ? MPoint(s, value) : MPoint(value, s);
        if (!containsPoint(p))
            return;
        if (code == 1) {
            if (MPointElement* dot = addPointElement(p))
                dot->style().setColor(colour, 255);
        } else if (code == 0 && openAllowed) {
            addOpenPoint(p, colour);
        }
    };
    markAt(previous, previousMark, true);
    // An open point at t needs t to be short of upper; at or past the end of the interval only a
    // filled one can appear.
    markAt(t, currentMark, upper > t);
}

// Moves t on by step, or by less if a nice multiple lies in between, so that samples land on round
// values where holes and jumps often sit. With step 0.1 in tick mode 1 the first entry that fits
// is 0.2, as 0.1 < 0.18; going from 0.15 to 0.25, t is pulled back to 0.2. t never moves further
// than step, and a tick mode without a list takes plain steps.
void MGeometryGraph::advanceStep(double& t, double& previous, double step, bool alongX) const
{
    previous = t;
    t += step;
    for (const double u : niceSteps(alongX ? m_xTickMode : m_yTickMode)) {
        if (step < 0.9 * u) {
            const double r = roundToMultiple(t, u);
            if (previous < r && r < t)
                t = r;
            return;
        }
    }
}

// Bisects backwards from a usable start, over at most span, to find where the curve enters. hi
// stays on the usable side and lo on the other. t and v are written only when true is returned.
bool MGeometryGraph::refineStart(const MExpression& f, double start, double startValue,
                                 double& t, double& v, double span, bool xIndependent) const
{
    const double low = xIndependent ? m_yMin : m_xMin;
    const double high = xIndependent ? m_yMax : m_xMax;
    const auto inside = [low, high](double value) { return value >= low && value <= high; };

    // A span that is not a positive number has nothing to search (an infinite one would only
    // bisect towards infinity).
    if (!(span > 0) || !std::isfinite(span))
        return false;
    const double tolerance = span / 1000000;
    double lo = start - span;
    double hi = start;
    double bestT = start;
    double bestV = startValue;
    for (int round = 0; round < kMaxBisections && hi - lo >= tolerance; ++round) {
        const double mid = (lo + hi) * 0.5;
        double value = 0;
        if (!f.evaluateAt(mid, value, 0) || std::isnan(value)) {
            lo = mid;
        } else if (inside(value)) {
            hi = mid;
            if (mid < bestT) {
                bestT = mid;
                bestV = value;
            }
        } else {
            lo = mid;
            // Once an off-plane value has been seen, the best point is the off-plane one nearest
            // the edge. The segment from start to it then crosses the edge, which the clipping
            // below needs.
            if (mid > bestT || inside(bestV)) {
                bestT = mid;
                bestV = value;
            }
        }
    }
    if (almostEqual(bestT, start, 4))
        return false;

    t = bestT;
    v = bestV;
    double x1 = start, y1 = startValue, x2 = bestT, y2 = bestV;
    // clipSegment expects true x and y, so the pairs are swapped when y is the parameter and its
    // result is swapped back.
    if (!xIndependent) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    double cx = 0, cy = 0;
    if (clipSegment(x1, y1, x2, y2, cx, cy)) {
        t = xIndependent ? cx : cy;
        v = xIndependent ? cy : cx;
    }
    return true;
}

bool MGeometryGraph::isNearEdge(MPoint p, double margin) const
{
    // margin * span / size, through the guarded scales.
    const double sx = xScale();
    const double sy = yScale();
    // Dividing by the scale turns the margin into plane units: 180 at 90 drawing units per unit is
    // 2, so on an axis from -10 to 10 an x of 8.5 counts as near. A zero scale gives no margin,
    // leaving only points beyond the edge.
    const double mx = sx == 0 ? 0 : margin / sx;
    const double my = sy == 0 ? 0 : margin / sy;
    return p.x < m_xMin + mx || p.x > m_xMax - mx || p.y < m_yMin + my || p.y > m_yMax - my;
}

// Reports the first edge crossed, trying left, right, top and then bottom. An end lying exactly on
// an edge does not cross it, so the divisions never meet a zero difference. Without a crossing the
// outputs are left untouched.
bool MGeometryGraph::clipSegment(double x1, double y1, double x2, double y2, double& outX,
                                 double& outY) const
{
    // One end strictly on each side of the edge.
    const auto crosses = [](double a, double b, double e) {
        return (a < e && b > e) || (a > e && b < e);
    };
    for (const double e : {double(m_xMin), double(m_xMax)})
        if (crosses(x1, x2, e)) {
            outX = e;
            outY = y1 + (y2 - y1) / (x2 - x1) * (e - x1);
            return true;
        }
    for (const double e : {double(m_yMax), double(m_yMin)})
        if (crosses(y1, y2, e)) {
            outY = e;
            // From (0, 5) to (4, 15) with the top at 10 this gives 0 + 4 / 10 * 5 = 2, the point
            // (2, 10).
            outX = x1 + (x2 - x1) / (y2 - y1) * (e - y1);
            return true;
        }
    return false;
}

// Limits lo and hi in place to the plane's range on the chosen axis and reports the range of the
// other axis. All four are written even when false is returned for an interval with practically no
// width.
bool MGeometryGraph::clipInterval(double& lo, double& hi, double& otherMin, double& otherMax,
                                  bool alongX) const
{
    const double rangeMin = alongX ? m_xMin : m_yMin;
    const double rangeMax = alongX ? m_xMax : m_yMax;
    otherMin = alongX ? m_yMin : m_xMin;
    otherMax = alongX ? m_yMax : m_xMax;
    lo = std::max(lo, rangeMin);
    hi = std::min(hi, rangeMax);
    if (almostEqual(lo, hi, 4))
        return false;
    if (lo > hi)
        std::swap(lo, hi);
    return true;
}

void MGeometryGraph::setAngleUnit(MExpression& e, bool alongX) const
{
    // Mode 3 is the one whose sample list is in multiples of pi; every other mode, the plain one
    // included, gets degrees.
    e.setDisplayOption((alongX ? m_xTickMode : m_yTickMode) == 3 ? kRadians : kDegrees);
}
