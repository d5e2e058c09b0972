// Gaps between the area a pen paints (a Qt path, as the page strokes it) and a label's ink box,
// for the topic tests that measure figures as printed, independently of the engine's own gap.
#pragma once

#include "LabelInk.h"
#include "MPoint.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>

// The distance from p to the segment ab.
inline double pointToSegment(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
    const double t =
        length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The gap between the segments pq and rs: 0 where they cross.
inline double segmentToSegment(const MPoint& p, const MPoint& q, const MPoint& r, const MPoint& s)
{
    const auto side = [](const MPoint& o, const MPoint& a, const MPoint& b) {
        const double c = (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
        return (c > 0) - (c < 0);
    };
    if (side(p, q, r) * side(p, q, s) < 0 && side(r, s, p) * side(r, s, q) < 0)
        return 0;
    return std::min({pointToSegment(p, r, s), pointToSegment(q, r, s), pointToSegment(r, p, q),
                     pointToSegment(s, p, q)});
}

// The gap between the painted area and the box: 0 where they meet.
inline double areaToBox(const QPainterPath& area, const InkBox& box)
{
    const QRectF rect(QPointF(box.left, box.bottom), QPointF(box.right, box.top));
    if (area.intersects(rect))
        return 0;
    const MPoint corners[4] = {MPoint(box.left, box.bottom), MPoint(box.right, box.bottom),
                               MPoint(box.right, box.top), MPoint(box.left, box.top)};
    double gap = std::numeric_limits<double>::infinity();
    for (const QPolygonF& outline : area.toSubpathPolygons()) {
        for (int i = 0; i + 1 < outline.size(); ++i) {
            const MPoint a(outline[i].x(), outline[i].y()),
                b(outline[i + 1].x(), outline[i + 1].y());
            for (int k = 0; k < 4; ++k)
                gap = std::min(gap, segmentToSegment(a, b, corners[k], corners[(k + 1) % 4]));
        }
    }
    return gap;
}
