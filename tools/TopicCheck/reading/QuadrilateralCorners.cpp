/*
 * Finds a quadrilateral's corners from loose line ends. lineEnds merges ends that nearly coincide
 * and counts the lines at each, readCorners keeps the shared ones and orders them, and joined
 * tells whether a line connects two given points. The caller's onPoint is the tolerance for
 * treating points as the same.
 */
#include "QuadrilateralCorners.h"

#include "TriangleFigure.h"

#include <algorithm>
#include <cmath>

namespace QuadrilateralCorners {

void lineEnds(const Lines& lines, double onPoint, std::vector<MPoint>& ends,
              std::vector<int>& counts)
{
    ends.clear();
    counts.clear();
    for (const auto& line : lines) {
        for (const MPoint& p : {line.first, line.second}) {
            size_t k = 0;
            // An end joins the first known point within onPoint. That point keeps its place and is
            // not averaged, so the result can depend on the order of the lines.
            while (k < ends.size() && TriangleFigure::distance(ends[k], p) > onPoint)
                ++k;
            if (k == ends.size()) {
                ends.push_back(p);
                counts.push_back(0);
            }
            ++counts[k];
        }
    }
}

bool readCorners(const Lines& lines, double onPoint, MPoint corners[4])
{
    std::vector<MPoint> ends;
    std::vector<int> counts;
    lineEnds(lines, onPoint, ends, counts);
    std::vector<MPoint> found;
    for (size_t k = 0; k < ends.size(); ++k) {
        // A diagonal only raises the count at its two corners from 2 to 3, and a loose end with
        // count 1 is left out.
        if (counts[k] >= 2)
            found.push_back(ends[k]);
    }
    // corners is not written unless exactly four were found.
    if (found.size() != 4)
        return false;
    MPoint centre(0, 0);
    for (const MPoint& c : found)
        centre = MPoint(centre.x + c.x / 4, centre.y + c.y / 4);
    // Sorting by angle around the centre gives neighbours in turn: for a square from (0,0) to
    // (10,10) the angles -135, -45, 45 and 135 give (0,0), (10,0), (10,10), (0,10).
    std::sort(found.begin(), found.end(), [&centre](const MPoint& p, const MPoint& q) {
        return std::atan2(p.y - centre.y, p.x - centre.x) <
               std::atan2(q.y - centre.y, q.x - centre.x);
    });
    std::copy(found.begin(), found.end(), corners);
    return true;
}

bool joined(const Lines& lines, const MPoint& p, const MPoint& q, double onPoint)
{
    using TriangleFigure::distance;
    for (const auto& line : lines) {
        if ((distance(line.first, p) < onPoint && distance(line.second, q) < onPoint) ||
            (distance(line.first, q) < onPoint && distance(line.second, p) < onPoint))
            return true;
    }
    return false;
}

} // namespace QuadrilateralCorners
