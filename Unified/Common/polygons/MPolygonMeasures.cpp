// What generators read off a polygon: lengths, area, angles, clearances, the shape tests that
// decide whether a random figure is usable, and its extent on a coordinate grid.
#include "MPolygon.h"

#include "AngleHelpers.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"

#include <algorithm>
#include <cmath>
#include <limits>

// ---- Lengths, area, centre ----

double MPolygon::perimeter() const
{
    double sum = 0;
    for (int i = 1; i <= m_sideCount; ++i) {
        if (const MLineSegment* s = side(i))
            sum += s->length();
    }
    return sum;
}

// Shoelace: half the absolute sum of x_i y_(i+1) - x_(i+1) y_i round the vertices. Unlike a fan of
// triangles from vertex 1, this is the enclosed area of concave polygons as well.
double MPolygon::area() const
{
    if (m_sideCount < 3)
        return 0;
    double twice = 0;
    for (int i = 1; i <= m_sideCount; ++i) {
        const MPoint p = vertex(i);
        const MPoint q = vertex(vertexIndex(i, 1));
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}

MPoint MPolygon::centroid() const
{
    if (m_sideCount == 0)
        return MPoint();
    double x = 0;
    double y = 0;
    for (int i = 1; i <= m_sideCount; ++i) {
        const MPoint p = vertex(i);
        x += p.x;
        y += p.y;
    }
    return MPoint(x / m_sideCount, y / m_sideCount);
}

// ---- Angles ----

double MPolygon::angle(int i) const
{
    MPoint previous, at, next;
    if (!angleVertices(i, previous, at, next))
        return 0;
    return angleAtVertex(previous, at, next);
}

double MPolygon::smallestAngle() const
{
    if (m_sideCount < 3)
        return 0;
    double smallest = angle(1);
    for (int i = 2; i <= m_sideCount; ++i)
        smallest = std::fmin(smallest, angle(i));
    return smallest;
}

int MPolygon::largestAngleVertex() const
{
    if (m_sideCount < 3)
        return 0;
    int best = 1;
    double largest = angle(1);
    for (int i = 2; i <= m_sideCount; ++i) {
        const double a = angle(i);
        if (a > largest) {
            largest = a;
            best = i;
        }
    }
    return best;
}

double MPolygon::largestAngle() const
{
    return angle(largestAngleVertex());
}

double MPolygon::angleClosestTo(double target) const
{
    double closest = 0;
    double bestGap = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= m_sideCount; ++i) {
        MThreePointAngle at;
        if (!angleAt(i, at))
            break;
        const double measure = at.measure();
        const double gap = std::fabs(measure - target);
        if (gap < bestGap) {
            bestGap = gap;
            closest = measure;
        }
    }
    return closest;
}

MVector MPolygon::bisectorAt(int i) const
{
    MThreePointAngle at;
    if (!angleAt(i, at))
        return MVector();
    return at.bisector();
}

// ---- Sides ----

int MPolygon::longestSide() const
{
    int best = 0;
    double longest = -1;
    for (int i = 1; i <= m_sideCount; ++i) {
        const MLineSegment* s = side(i);
        if (s && s->length() > longest) {
            longest = s->length();
            best = i;
        }
    }
    return best;
}

int MPolygon::shortestSide() const
{
    int best = 0;
    double shortest = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= m_sideCount; ++i) {
        const MLineSegment* s = side(i);
        if (s && s->length() < shortest) {
            shortest = s->length();
            best = i;
        }
    }
    return best;
}

double MPolygon::longestSideLength() const
{
    const MLineSegment* s = side(longestSide());
    return s ? s->length() : 0;
}

double MPolygon::shortestSideLength() const
{
    const MLineSegment* s = side(shortestSide());
    return s ? s->length() : 0;
}

// The sides that touch vertex i are the ones joining it to its neighbours; every other side's
// line is a candidate (for a triangle, the opposite side alone).
double MPolygon::vertexClearance(int i) const
{
    if (i < 1 || i > m_sideCount || m_sideCount < 3)
        return 0;
    const MPoint p = vertex(i);
    const int touchingAfter = sideJoining(i, vertexIndex(i, 1));
    const int touchingBefore = sideJoining(vertexIndex(i, -1), i);
    double clearance = std::numeric_limits<double>::infinity();
    for (int s = 1; s <= m_sideCount; ++s) {
        if (s == touchingAfter || s == touchingBefore)
            continue;
        if (const MLineSegment* segment = side(s))
            clearance = std::fmin(clearance, segment->distanceTo(p));
    }
    return std::isinf(clearance) ? 0 : clearance;
}

double MPolygon::smallestVertexSideDistance() const
{
    if (m_sideCount < 3)
        return 0;
    double smallest = vertexClearance(1);
    for (int i = 2; i <= m_sideCount; ++i)
        smallest = std::fmin(smallest, vertexClearance(i));
    return smallest;
}

// ---- Shape tests ----

bool MPolygon::hasExtremeAngle(double minAngle, double margin) const
{
    if (m_sideCount < 3)
        return false;
    for (int i = 1; i <= m_sideCount; ++i) {
        const double a = angle(i);
        if (a < minAngle || a > 180 - margin)
            return true;
    }
    return false;
}

bool MPolygon::isWellShaped(double minAngle, double maxAngle, double minSide, double maxSide) const
{
    if (m_sideCount >= 3) {
        for (int i = 1; i <= m_sideCount; ++i) {
            const double a = angle(i);
            if (a < minAngle || a > maxAngle)
                return false;
        }
    }
    for (int i = 1; i <= m_sideCount; ++i) {
        const MLineSegment* s = side(i);
        const double length = s ? s->length() : 0;
        if (length < minSide || length > maxSide)
            return false;
    }
    return true;
}

// A zero side or a zero angle is as far from regular as a figure gets; the ratios would divide by
// it.
bool MPolygon::isNearlyRegular(double percent) const
{
    if (m_sideCount < 3)
        return false;
    const double ratio = 1 + percent / 100;
    const double shortest = shortestSideLength();
    if (!(shortest > 0) || longestSideLength() / shortest > ratio)
        return false;
    double smallest = std::numeric_limits<double>::infinity();
    double largest = 0;
    for (int i = 1; i <= m_sideCount; ++i) {
        MThreePointAngle at;
        if (!angleAt(i, at))
            return false;
        smallest = std::fmin(smallest, at.measure());
        largest = std::fmax(largest, at.measure());
    }
    return smallest > 0 && largest / smallest <= ratio;
}

// m, the midpoint of the two neighbours, lies inside a convex corner and so right of both sides
// that meet there; at a reflex corner it lies outside, on their left.
bool MPolygon::isReflexVertex(int i) const
{
    if (m_sideCount <= 3 || i < 1 || i > m_sideCount)
        return false;
    const int previous = vertexIndex(i, -1);
    const int next = vertexIndex(i, 1);
    const MPoint m = midpoint(vertex(previous), vertex(next));
    const MLineSegment* after = side(sideJoining(i, next));
    const MLineSegment* before = side(sideJoining(previous, i));
    return (after && after->sideOf(m) == 1) || (before && before->sideOf(m) == 1);
}

bool MPolygon::isConcave() const
{
    for (int i = 1; i <= m_sideCount; ++i) {
        if (isReflexVertex(i))
            return true;
    }
    return false;
}

// Neighbouring sides share a vertex and always touch; sides 1 and n are neighbours too.
bool MPolygon::crossesItself() const
{
    if (m_sideCount <= 3)
        return false;
    for (int i = 1; i <= m_sideCount; ++i) {
        const MLineSegment* a = side(i);
        if (!a)
            continue;
        for (int j = i + 2; j <= m_sideCount; ++j) {
            if (i == 1 && j == m_sideCount)
                continue;
            const MLineSegment* b = side(j);
            MPoint crossing;
            if (b && a->intersect(*b, crossing))
                return true;
        }
    }
    return false;
}

bool MPolygon::containsPoint(const MPoint& p) const
{
    if (m_sideCount < 3)
        return false;
    for (int i = 1; i <= m_sideCount; ++i) {
        const MLineSegment* s = side(i);
        if (!s || s->sideOf(p) == 1)
            return false;
    }
    return true;
}

// ---- Coordinates ----

namespace {

// The first vertex wins ties: only a strictly better value replaces the best so far.
template <typename Better> int extremeVertex(const MPolygon& polygon, Better better)
{
    int best = 0;
    MPoint bestPoint;
    for (int i = 1; i <= polygon.sideCount(); ++i) {
        const MPoint p = polygon.vertex(i);
        if (best == 0 || better(p, bestPoint)) {
            best = i;
            bestPoint = p;
        }
    }
    return best;
}

} // namespace

int MPolygon::leftmostVertex() const
{
    return extremeVertex(*this, [](const MPoint& p, const MPoint& q) { return p.x < q.x; });
}

int MPolygon::rightmostVertex() const
{
    return extremeVertex(*this, [](const MPoint& p, const MPoint& q) { return p.x > q.x; });
}

int MPolygon::bottommostVertex() const
{
    return extremeVertex(*this, [](const MPoint& p, const MPoint& q) { return p.y < q.y; });
}

int MPolygon::topmostVertex() const
{
    return extremeVertex(*this, [](const MPoint& p, const MPoint& q) { return p.y > q.y; });
}

// Starting from 0 is the widening to include the origin.
void MPolygon::gridBounds(int& minX, int& maxX, int& minY, int& maxY) const
{
    minX = maxX = minY = maxY = 0;
    for (int i = 1; i <= m_sideCount; ++i) {
        const MPoint p = vertex(i);
        minX = std::min(minX, floorToInt(p.x));
        maxX = std::max(maxX, ceilToInt(p.x));
        minY = std::min(minY, floorToInt(p.y));
        maxY = std::max(maxY, ceilToInt(p.y));
    }
}

void MPolygon::gridBoundsWithMargin(int& minX, int& maxX, int& minY, int& maxY) const
{
    gridBounds(minX, maxX, minY, maxY);
    // A bound at the int limit stays there rather than wrapping.
    const auto outward = [](int& bound, int step) {
        if (bound != 0 && bound != std::numeric_limits<int>::min() &&
            bound != std::numeric_limits<int>::max())
            bound += step;
    };
    outward(minX, -1);
    outward(maxX, 1);
    outward(minY, -1);
    outward(maxY, 1);
}

void MPolygon::vertexCodes(int& code1, int& code2, int& code3) const
{
    int* codes[] = {&code1, &code2, &code3};
    for (int i = 1; i <= 3 && i <= m_sideCount; ++i) {
        const MPoint p = vertex(i);
        // Wraps for coordinates far off any grid a generator uses, as a signature may.
        *codes[i - 1] = int(quint32(roundToInt(p.x)) * 100u + quint32(roundToInt(p.y)));
    }
}
