#include "TriangleFigure.h"

#include "MLabel.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"

#include <algorithm>
#include <cmath>

namespace TriangleFigure {

void collect(const MShape& shape, std::vector<const MSimpleLineSegment*>& segments,
             std::vector<const MLabel*>& labels)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            segments.push_back(segment);
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            labels.push_back(label);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collect(*inner, segments, labels);
    }
}

std::vector<std::pair<MPoint, MPoint>> longLines(const std::vector<const MSimpleLineSegment*>& all,
                                                 double shortest)
{
    std::vector<std::pair<MPoint, MPoint>> lines;
    for (const MSimpleLineSegment* segment : all) {
        if (distance(segment->startPoint(), segment->endPoint()) >= shortest)
            lines.push_back({segment->startPoint(), segment->endPoint()});
    }
    return lines;
}

bool largestClosedTriangle(const std::vector<std::pair<MPoint, MPoint>>& lines, double tolerance,
                           MPoint corners[3])
{
    double largestArea = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = i + 1; j < lines.size(); ++j) {
            for (size_t k = j + 1; k < lines.size(); ++k) {
                std::vector<MPoint> found;
                bool closed = true;
                for (const auto* line : {&lines[i], &lines[j], &lines[k]}) {
                    for (const MPoint& end : {line->first, line->second}) {
                        bool known = false;
                        for (const MPoint& corner : found)
                            known = known || distance(corner, end) < tolerance;
                        if (!known)
                            found.push_back(end);
                    }
                    closed = closed && distance(line->first, line->second) > tolerance;
                }
                if (!closed || found.size() != 3)
                    continue;
                const double area =
                    std::fabs((found[1].x - found[0].x) * (found[2].y - found[0].y) -
                              (found[2].x - found[0].x) * (found[1].y - found[0].y)) /
                    2;
                if (area > largestArea) {
                    largestArea = area;
                    std::copy(found.begin(), found.end(), corners);
                }
            }
        }
    }
    return largestArea > 0;
}

double distance(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double distanceToSegment(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    return distance(p, MPoint(a.x + t * dx, a.y + t * dy));
}

double distanceToLine(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double length = distance(a, b);
    return length > 0
               ? std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length
               : distance(p, a);
}

double skew(const MPoint& a, const MPoint& b, const MPoint& c, const MPoint& d)
{
    const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
    const double norm = std::hypot(ux, uy) * std::hypot(vx, vy);
    return norm > 0 ? std::fabs(ux * vy - uy * vx) / norm : 1;
}

bool labelCentre(const MLabel& label, MPoint& centre)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!label.bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    centre = MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0);
    return true;
}

} // namespace TriangleFigure
