// Plotting a function on the plane: tracing its pieces, its holes and vertical asymptotes, and
// its horizontal asymptote.
#include "MGeometryGraph.h"

#include "MElementStyle.h"
#include "MExpression.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPolyLine.h"
#include "MSolutionSet.h"
#include "MSolveInterval.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Samples a function across the plane, joins the samples into polyline pieces and marks the breaks
// between them. plotFunction directs the work: traceCurve returns a group that is not yet in the
// graph but puts its jump marks there directly, plotDiscontinuities returns a second group of open
// points and asymptote lines, and plotFunction places both. When xIndependent is zero the axes
// swap roles, so the parameter is y and the value is x. Samples are computed in plane coordinates
// and converted to drawing units as they enter a shape.
constexpr double kUnitsPerSample = 14.0;
constexpr double kDefaultMinStep = 0.01;
constexpr int kCurveWidth = 20;
constexpr int kMarkWidth = 16;
constexpr int kDash = 1;
// A piece end this close to the edge (drawing units, 1/8 inch) runs off the plane: arrowhead.
constexpr double kEdgeMargin = 180;
constexpr double kStraightAngle = 179.5;
// Hole found only beside its value: the two neighbours must lie this close to count.
constexpr double kHoleProbe = 0.01;
constexpr double kHoleGap = 0.5;
// Halvings of the sample interval when finding where the curve crosses the edge.
constexpr int kEdgeBisections = 60;

} // namespace

MShape* MGeometryGraph::plotFunction(const MExpression& f, int curveColour, int markColour,
                                     int xIndependent, int markDiscontinuities,
                                     int verticalAsymptotes, int horizontalAsymptote,
                                     double minStep, const MSolveInterval* range)
{
    // Must be read before tracing, because markJump adds to the graph while traceCurve is still
    // running; inserting at this index later slips the curve beneath those marks.
    const int before = count();
    MShape* curve = traceCurve(f, curveColour, kUnitsPerSample, xIndependent, minStep, range,
                               markDiscontinuities, markColour);
    if (curve)
        insertElement(before, curve); // under the jump marks
    // Runs even when there is no curve, so marks or an asymptote may have been added although null
    // is returned.
    if (MShape* marks = plotDiscontinuities(f, markColour, xIndependent, markDiscontinuities,
                                            verticalAsymptotes, range))
        addElement(marks);
    if (horizontalAsymptote)
        if (MLineSegment* line = makeHorizontalAsymptote(f, markColour, xIndependent != 0))
            addElement(line);
    return curve;
}

// Walks the parameter t from lo to hi, making one piece per pass of the outer loop: skip to a
// usable sample, settle the start, then add samples until the curve breaks or leaves the plane. f
// is taken by value because transform rewrites it. Null comes back for more than one variable, an
// empty interval or a curve with no visible part; otherwise the caller must put the group into the
// graph.
MShape* MGeometryGraph::traceCurve(MExpression f, int curveColour, double unitsPerSample,
                                   int xIndependent, double minStep, const MSolveInterval* range,
                                   int markDiscontinuities, int markColour)
{
    f.transform(kSimplifyTidy);
    const int variables = f.countVariables(1, 1);
    if (variables > 1)
        return nullptr;
    // A constant has no letter of its own, so 'x' is used and every sample gives the same value.
    const char letter = variables == 1 ? f.singleVariableLetter(0) : 'x';
    if (!letter)
        return nullptr;
    const bool xi = xIndependent != 0;
    double lo = xi ? m_xMin : m_yMin;
    double hi = xi ? m_xMax : m_yMax;
    if (range) {
        lo = std::max(lo, range->lower);
        hi = std::min(hi, range->upper);
    }
    // For example, a plot 2800 units wide at 14 units per sample gives 200 samples, so x from -10
    // to 10 moves in steps of 0.1.
    double step = (hi - lo) / ((xi ? m_plotWidth : m_plotHeight) / unitsPerSample);
    step = std::max(step, minStep > 0 ? minStep : kDefaultMinStep);
    // The minimum step applied above would hide a negative step, so hi > lo is tested separately.
    // A range lying wholly off the plane ends here.
    if (!(hi > lo) || !std::isfinite(step) || !(step > 0) || !std::isfinite(lo)
        || !std::isfinite(hi))
        return nullptr;
    // Every sample advances t by at least a step or onto the next nice multiple; the bound only
    // guards against arithmetic that stops moving.
    const double samplesBound = (hi - lo) / step * 4 + 1000;
    double samples = 0;

    const bool greatestInteger = f.containsKind(MExpression::GreatestInteger);
    // The holes the engine finds: the curve leaves a gap of one step at each sampled hole (its
    // open point is drawn by plotDiscontinuities) instead of being chased up to the missing
    // point, as an undefined stretch's real end is.
    std::vector<double> holes;
    {
        MSolutionSet found, asymptotes;
        const MSolveInterval widened{lo - 1, 0, hi + 1, 0};
        if (f.findDiscontinuities(found, asymptotes, &widened) &&
            found.mode() == MSolutionSet::Listed) {
            for (int i = 0; i < found.count(); ++i) {
                MExpression value;
                double a = 0;
                if (found.getSolution(i, value) && value.evaluate(a) && std::isfinite(a))
                    holes.push_back(a);
            }
        }
    }
    // t gathers rounding error as steps are added, so a hole is matched within a relative 1e-9.
    // Only a sample that lands on the hole matches, not two samples that straddle it.
    const auto isHole = [&holes](double s) {
        for (const double a : holes) {
            if (std::fabs(s - a) <= 1e-9 * std::max(1.0, std::fabs(a)))
                return true;
        }
        return false;
    };
    const auto valueAt = [&](double s, double& v) {
        return f.evaluateAt(s, v, letter) && std::isfinite(v);
    };
    const auto pointOf = [xi](double s, double v) { return xi ? MPoint(s, v) : MPoint(v, s); };
    const auto toGraph = [this](MPoint p) { return pointToGraphUnits(p); };
    const auto toDrawing = [this](MPoint p) { return pointToDrawingUnits(p); };

    MShape* group = nullptr;
    double t = lo;
    double previous = -999.0;
    bool previousDefined = false;
    // Mark codes as markJump reads them: 1 is a filled point, 0 an open one and 2 none.
    int leftMark = 2, rightMark = 2;
    bool jump = false;

    // Every move of t goes through here, so previous, jump and the two mark codes all describe the
    // same latest step. The later tests of jump rely on that.
    const auto advance = [&](double& v) {
        advanceStep(t, previous, step, xi);
        ++samples;
        const bool defined = valueAt(t, v);
        jump = f.findJumpMarks(previous, t, letter, leftMark, rightMark);
        return defined;
    };
    // Where the curve crosses the plane's edge between the parameters inside (a usable sample)
    // and outside (off the plane or undefined), found on the curve itself: the chord between two
    // samples strays far from the curve beside a vertical asymptote.
    const auto edgeCrossing = [&](double inside, double outside) {
        double value = 0;
        valueAt(inside, value);
        // inside stays usable throughout and value stays paired with it, so the result lies on the
        // plane. outside may be before or after inside, which lets the same search serve both
        // entry and exit. Sixty halvings shrink a step of 0.1 to about 1e-19, so the search ends
        // at the limit of double precision.
        for (int round = 0; round < kEdgeBisections; ++round) {
            const double mid = (inside + outside) * 0.5;
            double v = 0;
            if (valueAt(mid, v) && containsPoint(pointOf(mid, v))) {
                inside = mid;
                value = v;
            } else {
                outside = mid;
            }
        }
        return pointOf(inside, value);
    };
    // Carries a piece on from its last sample to where the curve really ends. A crossing that
    // coincides with that sample is not added, which avoids a doubled end point.
    const auto endWithExit = [&](MPolyLine* piece, double lastT, double s) {
        MPoint last;
        if (!piece->lastPoint(last))
            return;
        const MPoint crossing = edgeCrossing(lastT, s);
        if (!almostEqual(crossing.x, toGraph(last).x, 4) || !almostEqual(crossing.y, toGraph(last).y, 4))
            piece->addPoint(toDrawing(crossing));
    };

    while (t < hi && samples < samplesBound) {
        double v = 0;
        // Evaluated again because after a jump t is already the first sample of the next piece,
        // and the skipping loop below then does not run.
        bool defined = valueAt(t, v);
        bool finished = false;
        while (!(defined && containsPoint(pointOf(t, v)))) {
            if (t >= hi || samples >= samplesBound) {
                finished = true;
                break;
            }
            previousDefined = defined;
            defined = advance(v);
            if (markDiscontinuities && jump)
                markJump(f, xi, letter, t, previous, markColour, true, jump, leftMark, rightMark,
                         hi);
        }
        if (finished || !(t < hi))
            break;

        MPoint start = pointOf(t, v);
        if (!almostEqual(t, lo, 4)) {
            // Entering from the sample before: across the edge or out of an undefined stretch.
            double pv = 0;
            // If the sample before was undefined or off the plane, the start is moved back to the
            // crossing between the two. After a jump that sample belongs to the piece just
            // finished, so the new piece starts at t and the gap stays open.
            const bool previousUsable = valueAt(previous, pv) && containsPoint(pointOf(previous, pv));
            if (previous > lo - step && previous < t && !previousUsable && !isHole(previous))
                start = edgeCrossing(t, previous);
            else if (!group) {
                double rt = 0, rv = 0;
                // Limiting the span to t - lo keeps the search from going back past the start of
                // the interval.
                if (refineStart(f, t, v, rt, rv, std::min(t - lo, step), xi))
                    start = pointOf(rt, rv);
            }
        }
        // A curve that first becomes defined at the very end of the interval would leave only a
        // stray dot, so it is dropped.
        if (almostEqual(t, hi, 4) && !previousDefined)
            break;

        if (!group)
            group = new MShape("Curve");
        auto* piece = new MPolyLine(CString());
        piece->addPoint(toDrawing(start));
        double lastT = t;
        while (samples < samplesBound) {
            defined = advance(v);
            // Tested before the position, because v is not usable when the function is undefined.
            // A jump or a hole leaves the gap as it is; otherwise the piece is carried on to its
            // true end.
            if (!defined) {
                if (!jump && !isHole(t))
                    endWithExit(piece, lastT, t);
                break;
            }
            if (!containsPoint(pointOf(t, v))) {
                if (!jump)
                    endWithExit(piece, lastT, t);
                break;
            }
            // The new sample lies beyond the jump, so it is left out of this piece. t is not
            // moved, and the next pass of the outer loop starts from it.
            if (jump)
                break;
            piece->addPoint(toDrawing(pointOf(t, v)));
            lastT = t;
            if (t > hi)
                break;
        }

        piece->style().setWidth(kCurveWidth);
        piece->style().setLineStyle(0);
        piece->propagateStyle();
        MPoint first, last;
        piece->firstPoint(first);
        piece->lastPoint(last);
        // first and last are in drawing units, hence toGraph before the edge tests. A piece with a
        // single point cannot show as a line and is replaced by a dot; last is a copy, so it
        // remains valid after the delete.
        if (piece->pointCount() >= 2) {
            if (!greatestInteger && isNearEdge(toGraph(first), kEdgeMargin))
                piece->addStartArrow(1.0);
            if (!greatestInteger && isNearEdge(toGraph(last), kEdgeMargin))
                piece->addEndArrow(1.0);
            piece->removeNearlyStraightPoints(kStraightAngle);
            group->addElement(piece);
        } else {
            delete piece;
            if (containsPoint(toGraph(last)))
                group->addElement(new MPointElement(last));
        }
        // jump still describes the step that ended the piece: previous is the last sample before
        // the break and t the first one after it.
        if (markDiscontinuities && jump)
            markJump(f, xi, letter, t, previous, markColour, true, jump, leftMark, rightMark, hi);
        // Counts only if the next pass starts a piece at once; the skipping loop overwrites it as
        // soon as it advances.
        previousDefined = true;
    }

    // The marks made by markJump are in the graph and not in this group, so they keep markColour.
    if (group)
        group->setColor(curveColour, nullptr, true);
    return group;
}

// Collects open points at holes and lines at vertical asymptotes into one group, which the caller
// must add to the graph. Null means that both flags are off, the search failed or nothing fell
// between lo and hi.
MShape* MGeometryGraph::plotDiscontinuities(MExpression f, int markColour, int xIndependent,
                                            int markDiscontinuities, int verticalAsymptotes,
                                            const MSolveInterval* range)
{
    if (!markDiscontinuities && !verticalAsymptotes)
        return nullptr;
    const bool xi = xIndependent != 0;
    double lo = xi ? m_xMin : m_yMin;
    double hi = xi ? m_xMax : m_yMax;
    if (range) {
        lo = std::max(lo, range->lower);
        hi = std::min(hi, range->upper);
    }
    // The search reaches one unit past each end; the tests against lo and hi below narrow the
    // results again.
    MSolveInterval widened;
    widened.lower = lo - 1;
    widened.upper = hi + 1;
    MSolutionSet holes, asymptotes;
    if (!f.findDiscontinuities(holes, asymptotes, &widened))
        return nullptr;
    // The factored copy supplies the value missing at a hole. (x^2 - 1) / (x - 1) is undefined at
    // 1, but once the common factor cancels, x + 1 gives 2 and the open point goes at (1, 2).
    MExpression g(f);
    g.simplify(kSimplifyFactor);
    const char letter = f.singleVariableLetter('x');

    MShape* group = nullptr;
    const auto addToGroup = [&group](MGeometryElement* element) {
        if (!group)
            group = new MShape("Discontinuities");
        group->addElement(element);
    };
    if (verticalAsymptotes) {
        for (int i = 0; i < asymptotes.count(); ++i) {
            MExpression value;
            double a = 0;
            // The range test is negated as a whole so that a NaN, which fails both comparisons, is
            // skipped too.
            if (!asymptotes.getSolution(i, value) || !value.evaluate(a) || !(a >= lo && a <= hi))
                continue;
            // The line spans the whole plane even when range is narrower. With y as the parameter,
            // a is a y value and the line is horizontal.
            MVector from = xi ? MVector(a, m_yMin) : MVector(m_xMin, a);
            MVector to = xi ? MVector(a, m_yMax) : MVector(m_xMax, a);
            auto* line = new MLineSegment(vectorToDrawingPoint(from), vectorToDrawingPoint(to),
                                          CString());
            line->addArrows(1.0, false);
            MElementStyle style(0, kMarkWidth, kDash);
            style.setColor(markColour, 255);
            line->setStyle(style);
            line->propagateStyle();
            addToGroup(line);
        }
    }
    if (markDiscontinuities && holes.mode() == MSolutionSet::Listed) {
        for (int i = 0; i < holes.count(); ++i) {
            MExpression value;
            double a = 0;
            if (!holes.getSolution(i, value) || !value.evaluate(a) || !(a >= lo && a <= hi))
                continue;
            double ga = 0, below = 0, above = 0;
            MPoint at;
            if (g.evaluateAt(a, ga, letter) && std::isfinite(ga)) {
                at = xi ? MPoint(a, ga) : MPoint(ga, a);
            } else if (g.evaluateAt(a - kHoleProbe, below, letter)
                       && g.evaluateAt(a + kHoleProbe, above, letter) && std::isfinite(below)
                       && std::isfinite(above)
                       && std::hypot(2 * kHoleProbe, above - below) <= kHoleGap) {
                // For sin(x) / x at 0 both neighbours give about 0.99998 and lie 0.02 apart, so
                // the open point goes midway. For |x| / x they give -1 and 1, about 2 apart and
                // more than kHoleGap, so no point is drawn.
                const double mid = (below + above) / 2;
                at = xi ? MPoint(a, mid) : MPoint(mid, a);
            } else {
                continue;
            }
            MShape* open = addOpenPoint(at, markColour);
            if (!open)
                continue;
            // addOpenPoint has already put its shape into the graph. It has to come out before the
            // delete below, or the graph would be left pointing at freed memory, and its dot and
            // ring are handed to group first.
            removeElement(open);
            if (!group)
                group = new MShape("Discontinuities");
            group->takeElements(*open);
            delete open;
        }
    }
    return group;
}
