/*
 * Puts a label at the polygon's centroid, then tries shifted copies of its ink box, nearest first,
 * until one keeps its clearance from the polygon's strokes.
 */
#include "InsideLabels.h"

#include "LabelInk.h"
#include "MLabel.h"
#include "MPolygon.h"

#include <algorithm>
#include <tuple>
#include <vector>

bool placeLabelInsidePolygon(MLabel& label, const MPolygon& polygon, double clearance, double step,
                             double reach)
{
    const MPoint centre = polygon.centroid();
    label.setAnchor(centre);
    InkBox ink;
    if (!labelInkBox(label, ink))
        return true;
    // Labels are left out, so text already in the polygon never blocks a place.
    std::vector<const MGeometryElement*> strokes;
    forEachLeaf(polygon, [&](const MGeometryElement& element) {
        if (!dynamic_cast<const MLabel*>(&element))
            strokes.push_back(&element);
    });
    // The ink moves with the anchor: measured once, then tried shifted.
    auto fits = [&](double dx, double dy) {
        const InkBox moved{ink.left + dx, ink.right + dx, ink.bottom + dy, ink.top + dy};
        // Distance to the strokes alone would also accept a box lying wholly outside, as a concave
        // polygon's centroid can.
        if (!polygon.containsPoint(
                MPoint((moved.left + moved.right) / 2, (moved.bottom + moved.top) / 2)))
            return false;
        return std::all_of(strokes.begin(), strokes.end(), [&](const MGeometryElement* stroke) {
            return inkGapToBox(*stroke, moved) >= clearance;
        });
    };
    if (fits(0, 0))
        return true;
    if (step > 0 && reach >= step) {
        // The offsets in whole steps, nearest first; the order is fixed, so the place is too.
        const int n = int(reach / step);
        // Squared distance leads the tuple, so sorting puts near places first and breaks ties by
        // lower j, then lower i. With step 5 and reach 12, n is 2 and the first try is 5 units
        // below the centroid.
        std::vector<std::tuple<int, int, int>> offsets;
        for (int j = -n; j <= n; ++j) {
            for (int i = -n; i <= n; ++i) {
                if ((i != 0 || j != 0) && i * i + j * j <= n * n)
                    offsets.emplace_back(i * i + j * j, j, i);
            }
        }
        std::sort(offsets.begin(), offsets.end());
        for (const auto& offset : offsets) {
            const double dx = std::get<2>(offset) * step;
            const double dy = std::get<1>(offset) * step;
            if (fits(dx, dy)) {
                label.setAnchor(MPoint(centre.x + dx, centre.y + dy));
                return true;
            }
        }
    }
    // The anchor is still the centroid here, since only a fitting offset moves it.
    return false;
}
