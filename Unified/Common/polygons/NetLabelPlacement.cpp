// The search for a free place of a net's measure label, shared by the prism and pyramid nets.
#include "NetLabelPlacement.h"

#include "CPtrList.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "PlaneFigureHelpers.h"

#include <algorithm>
#include <vector>

namespace NetLabelPlacement {

// Scores the label's present place by the lines and labels it meets, then tries a fixed list of
// other places, moving the label itself to each one and scoring it again. The first place without
// a meeting ends the search with the label standing there; otherwise the label goes back to the
// place with the lowest score. The label is changed in place, and a null label, segment or net
// leaves everything as it is.
void keepClear(MLabel* label, const MLineSegment* segment, double t, const MShape* net,
               const MLineSegment* weighty, double beyondStart)
{
    if (!label || !segment || !net)
        return;
    CPtrList segments;
    net->collectSegments(segments);
    CPtrList labels;
    net->collectLabels(labels);
    // One meeting with weighty outweighs up to 999 ordinary ones, so the lowest score avoids
    // weighty wherever the net allows it.
    const int kWeight = 1000;
    const auto onWeighty = [&](const MLabel* other) {
        if (!weighty)
            return false;
        for (int i = 0; i < weighty->count(); ++i)
            if (weighty->elementAt(i) == other)
                return true;
        return false;
    };
    const MSimpleLineSegment* weightyLine = weighty ? weighty->baseSegment() : nullptr;
    const auto conflicts = [&]() {
        int count = 0;
        for (CPtrList::Position p = labels.headPosition(); p;) {
            const auto* other = static_cast<const MLabel*>(labels.next(p));
            if (other != label && boundsOverlap(label, other, 0, false))
                count += onWeighty(other) ? kWeight : 1;
        }
        for (CPtrList::Position p = segments.headPosition(); p;) {
            const auto* line = static_cast<const MSimpleLineSegment*>(segments.next(p));
            if (label->boundsCrossSegment(*line, false))
                count += line == weightyLine ? kWeight : 1;
        }
        return count;
    };
    int best = conflicts();
    // Places are fractions of the segment, so one without length offers nowhere to go.
    if (best == 0 || !(segment->length() > 0))
        return;
    // Must follow the label through each move, since both moveTo and flip measure from it.
    double at = t;
    const auto moveTo = [&](double to) {
        const MPoint from = segment->pointAt(at);
        const MPoint there = segment->pointAt(to);
        label->translateBy(there.x - from.x, there.y - from.y);
        at = to;
    };
    // The label's anchor stands the side gap (50) off the segment along its direction; the other
    // side mirrors it through the segment.
    const auto flip = [&]() {
        const MVector n = label->direction().normalized();
        label->setAnchor(segment->pointAt(at) + n * -50.0);
        label->setDirection(n * -1.0);
    };
    // Twentieths of the segment outward from t (t - 0.05, t + 0.05, t - 0.1, ...) on the label's
    // side, then on the other; then, when allowed, past the start on either side.
    const double kStep = 0.05;
    struct Place
    {
        bool onItsSide;
        double t;
    };
    std::vector<Place> places;
    const int kSteps = int(1 / kStep);
    for (bool onItsSide : {true, false})
        for (int k = 0; k <= kSteps; ++k)
            for (int sign : {-1, 1}) {
                const double to = t + sign * kStep * k;
                // The label's own side at t is already scored in best, so k = 0 adds only the
                // other side, and once. With t = 0.5 the own side gets 0.45, 0.55, 0.4 and so on
                // to 0.05 and 0.95; the 1e-9 keeps those end places despite rounding.
                if ((k > 0 || (sign < 0 && !onItsSide)) && to > kStep - 1e-9 &&
                    to < 1 - kStep + 1e-9)
                    places.push_back({onItsSide, to});
            }
    // The cap of 10 lengths bounds the list at 200 steps a side.
    const int kBeyond = int(std::min(beyondStart, 10.0) / kStep);
    for (bool onItsSide : {true, false})
        for (int k = 0; k <= kBeyond; ++k)
            places.push_back({onItsSide, -kStep * k});
    bool onItsSide = true;
    bool bestOnItsSide = true;
    double bestT = t;
    for (const Place& place : places) {
        if (place.onItsSide != onItsSide) {
            flip();
            onItsSide = place.onItsSide;
        }
        moveTo(place.t);
        const int count = conflicts();
        // Strictly fewer, so on a tie the earlier place wins, and the starting place beats them
        // all.
        if (count < best) {
            best = count;
            bestOnItsSide = onItsSide;
            bestT = at;
        }
        if (count == 0)
            return;
    }
    // The label still stands at the last place tried, perhaps on the wrong side.
    if (bestOnItsSide != onItsSide)
        flip();
    moveTo(bestT);
}

} // namespace NetLabelPlacement
