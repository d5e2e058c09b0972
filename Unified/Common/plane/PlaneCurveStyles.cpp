/*
 * Gives each curve group one uniform style, set on the group and then pushed down to its parts.
 */
#include "PlaneCurveStyles.h"

#include "MElementStyle.h"
#include "MShape.h"

namespace {

constexpr int kFirstWidth = 25;
constexpr int kSecondWidth = 30;
constexpr int kBigDash = 7;

void styleCurve(MShape* curve, int width)
{
    if (!curve)
        return;
    // Copied before the width is set, since copying afterwards would overwrite it.
    if (curve->count() > 0)
        curve->setStyle(curve->elementAt(0)->style());
    curve->style().setWidth(width);
    curve->propagateStyle();
}

} // namespace

void styleBoundaryCurves(MShape* first, MShape* second, bool dashSecond)
{
    styleCurve(first, kFirstWidth);
    styleCurve(second, kSecondWidth);
    if (dashSecond && second) {
        second->style().setLineStyle(kBigDash);
        // styleCurve has already propagated, so the dash needs a second pass to reach the parts.
        second->propagateStyle();
    }
}
