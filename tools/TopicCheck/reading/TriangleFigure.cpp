/*
 * Takes a figure apart into segments and labels and finds the triangle its lines close. The usual
 * path runs from collect through longLines, which drops short strokes, to largestClosedTriangle;
 * skew and labelCentre then help to relate lines and labels to it.
 */
#include "TriangleFigure.h"

#include "FigureLeaves.h"
#include "MLabel.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"

#include <algorithm>
#include <cmath>

namespace TriangleFigure {

void collect(const MShape& shape, std::vector<const MSimpleLineSegment*>& segments,
             std::vector<const MLabel*>& labels)
{
    FigureLeaves leaves;
    collectLeaves(shape, leaves);
    // Results are appended, so whatever the caller's vectors already hold stays in front.
    segments.insert(segments.end(), leaves.segments.begin(), leaves.segments.end());
    labels.insert(labels.end(), leaves.labels.begin(), leaves.labels.end());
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

// Tries every three lines and merges their six ends into distinct points. Sides (0,0)-(4,0),
// (4,0)-(0,3) and (0,3)-(0,0) leave three points and an area of 6, while three lines fanning out
// from one point leave four and are passed over.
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
                        // The first end seen stands for its corner; later ends are measured
                        // against it, not against an average.
                        for (const MPoint& corner : found)
                            known = known || distance(corner, end) < tolerance;
                        if (!known)
                            found.push_back(end);
                    }
                    // A line no longer than the tolerance would have both ends merged into one
                    // corner, so it rules the three out.
                    closed = closed && distance(line->first, line->second) > tolerance;
                }
                if (!closed || found.size() != 3)
                    continue;
                const double area =
                    std::fabs((found[1].x - found[0].x) * (found[2].y - found[0].y) -
                              (found[2].x - found[0].x) * (found[1].y - found[0].y)) /
                    2;
                // Starting from 0 with a strict comparison skips points in one line and keeps the
                // first of equal triangles. Without a find, corners is left unwritten.
                if (area > largestArea) {
                    largestArea = area;
                    std::copy(found.begin(), found.end(), corners);
                }
            }
        }
    }
    return largestArea > 0;
}

double skew(const MPoint& a, const MPoint& b, const MPoint& c, const MPoint& d)
{
    const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
    const double norm = std::hypot(ux, uy) * std::hypot(vx, vy);
    // Parallel and opposite directions both give 0, perpendicular ones 1. A line without length
    // also gives 1, so it never passes for parallel.
    return norm > 0 ? std::fabs(ux * vy - uy * vx) / norm : 1;
}

bool labelCentre(const MLabel& label, MPoint& centre)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!label.bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    // Dividing by 2.0 keeps half units: 3 and 8 give 5.5.
    centre = MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0);
    return true;
}

} // namespace TriangleFigure
