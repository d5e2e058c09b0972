// Independent checks on drawn solids and their nets: line styles, polygon areas by the shoelace
// formula, overlap of convex faces by separating axes, and the visibility of faces in space.
#pragma once

#include "MElementStyle.h"
#include "MLineSegment.h"
#include "MPoint.h"
#include "MPolygon.h"
#include "MSimpleLineSegment.h"

#include "MLabel.h"
#include "MMathList.h"
#include "MPointElement.h"
#include "MShape.h"

#include <cmath>
#include <vector>

namespace SolidTesting {

using Outline = std::vector<MPoint>;

inline Outline outlineOf(const MPolygon& polygon)
{
    Outline points;
    for (int i = 1; i <= polygon.sideCount(); ++i)
        points.push_back(polygon.vertex(i));
    return points;
}

// The line of a side or an edge: the style its base segment is drawn with.
inline const MElementStyle& lineStyleOf(const MLineSegment& segment)
{
    return segment.baseSegment()->style();
}

inline bool isDashedGrey(const MLineSegment& segment)
{
    const MElementStyle& s = lineStyleOf(segment);
    return (s.lineStyle() & 0xF) == 1 && s.colorRef() == 0x646464;
}

inline bool isDashedRed(const MGeometryElement& element)
{
    const MElementStyle& s = element.style();
    return (s.lineStyle() & 0xF) == 1 && s.colorRef() == 0xFF;
}

inline double shoelaceArea(const Outline& p)
{
    double twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const MPoint& a = p[i];
        const MPoint& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// Whether the interiors of two convex outlines overlap by more than tolerance along every axis
// (faces that only share an edge or a corner do not overlap).
inline bool convexInteriorsOverlap(const Outline& a, const Outline& b, double tolerance)
{
    for (const Outline* poly : {&a, &b}) {
        const Outline& p = *poly;
        for (size_t i = 0; i < p.size(); ++i) {
            const MPoint& s = p[i];
            const MPoint& e = p[(i + 1) % p.size()];
            double nx = -(e.y - s.y);
            double ny = e.x - s.x;
            const double len = std::hypot(nx, ny);
            if (len < 1e-12)
                continue;
            nx /= len;
            ny /= len;
            double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
            for (const MPoint& q : a) {
                minA = std::fmin(minA, q.x * nx + q.y * ny);
                maxA = std::fmax(maxA, q.x * nx + q.y * ny);
            }
            for (const MPoint& q : b) {
                minB = std::fmin(minB, q.x * nx + q.y * ny);
                maxB = std::fmax(maxB, q.x * nx + q.y * ny);
            }
            if (maxA <= minB + tolerance || maxB <= minA + tolerance)
                return false;
        }
    }
    return true;
}

// Whether some side of a and some side of b are the same segment (either way round).
inline bool shareAnEdge(const Outline& a, const Outline& b, double tolerance = 1e-6)
{
    auto near = [&](const MPoint& p, const MPoint& q) {
        return std::hypot(p.x - q.x, p.y - q.y) < tolerance;
    };
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) {
            const MPoint& a0 = a[i];
            const MPoint& a1 = a[(i + 1) % a.size()];
            const MPoint& b0 = b[j];
            const MPoint& b1 = b[(j + 1) % b.size()];
            if ((near(a0, b0) && near(a1, b1)) || (near(a0, b1) && near(a1, b0)))
                return true;
        }
    return false;
}

// The polygons of a net, depth first (faces may hold faces).
inline void collectFaces(const MShape& shape, std::vector<const MPolygon*>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (const auto* polygon = dynamic_cast<const MPolygon*>(e)) {
            out.push_back(polygon);
            collectFaces(*polygon, out);
        }
    }
}

// Labels, dots and dashed red measure lines anywhere in the shape.
inline int countMarkings(const MShape& shape)
{
    int n = 0;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (dynamic_cast<const MLabel*>(e) || dynamic_cast<const MPointElement*>(e))
            ++n;
        else if (const auto* segment = dynamic_cast<const MLineSegment*>(e);
                 segment && segment->hasBase() &&
                 (segment->baseSegment()->style().lineStyle() & 0xF) == 1 &&
                 segment->baseSegment()->style().colorRef() == 0xFF)
            ++n;
        if (const auto* child = dynamic_cast<const MShape*>(e))
            n += countMarkings(*child);
    }
    return n;
}

// The solid as an item of running text, copied with its list: the copy's figure, owned by out.
inline MShape* mathListCopyOf(const MShape& solid, MMathList& out)
{
    MMathList list;
    list.appendShape(solid.clone());
    out = list;
    return out.singleShape();
}

struct Vec3
{
    double x, y, z;
};

inline Vec3 sub(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline double norm(Vec3 a)
{
    return std::sqrt(dot(a, a));
}

// A point of the solid's own frame (base in z = 0, height along +z) turned about x by ax, then
// about y by ay, the way the drawing turns it; the eye looks from +z.
inline Vec3 turned(double x, double y, double z, double ax, double ay)
{
    const double a = ax * M_PI / 180;
    const double b = ay * M_PI / 180;
    const double y1 = y * std::cos(a) + z * std::sin(a);
    const double z1 = z * std::cos(a) - y * std::sin(a);
    const double x2 = x * std::cos(b) + z1 * std::sin(b);
    const double z2 = z1 * std::cos(b) - x * std::sin(b);
    return {x2, y1, z2};
}

// The eye of the drawings' perspective.
constexpr Vec3 kEye{0, 0, 9000};

// +1 when the face through p with the outward normal n faces the eye, -1 when it faces away,
// 0 when it is seen nearly edge on (cosine below minCos).
inline int facing(Vec3 p, Vec3 n, double minCos)
{
    const Vec3 toEye = sub(kEye, p);
    const double c = dot(toEye, n) / (norm(toEye) * norm(n));
    if (std::fabs(c) < minCos)
        return 0;
    return c > 0 ? 1 : -1;
}

// The same seen from far away along -z (no perspective).
inline int facingFromAfar(Vec3 n, double minCos)
{
    const double c = n.z / norm(n);
    if (std::fabs(c) < minCos)
        return 0;
    return c > 0 ? 1 : -1;
}

} // namespace SolidTesting
