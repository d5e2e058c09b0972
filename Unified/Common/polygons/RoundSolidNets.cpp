// Helpers of the cylinder and cone nets: templates that place a label only with text, and the
// measurements a net can be unfolded from.
#include "RoundSolidNets.h"

#include "MLabel.h"
#include "MLineSegment.h"

#include <algorithm>
#include <cmath>

namespace RoundSolidNets {

bool hasText(const MLabel& text)
{
    return text.content().count() > 0;
}

bool canUnfold(double height, double radius)
{
    return std::isfinite(height) && std::isfinite(radius) && height > 0 && radius > 0;
}

void labelInsideOrBeyond(MLineSegment* segment, const MLabel& text, MPoint centre, double radius,
                         MVector away)
{
    if (!segment || !hasText(text))
        return;
    MLabel* label = segment->addLabel(text, true, 0.5, 0, 40, CString(), false);
    if (!label || !labelCrossesCircle(*label, centre, radius) || !(away.length() > 0))
        return;
    // The box is pushed out along away from a point 50 beyond the outline, so it keeps clear of
    // the circle whatever its size.
    const MVector u = away.normalized();
    label->setAnchor(centre + u * (radius + 50));
    label->setDirection(u);
}

bool labelCrossesCircle(const MLabel& label, MPoint centre, double radius)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!label.bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    const double nearX = std::clamp(centre.x, double(minX), double(maxX));
    const double nearY = std::clamp(centre.y, double(minY), double(maxY));
    const double farX = std::max(std::fabs(minX - centre.x), std::fabs(maxX - centre.x));
    const double farY = std::max(std::fabs(minY - centre.y), std::fabs(maxY - centre.y));
    return std::hypot(nearX - centre.x, nearY - centre.y) < radius &&
           std::hypot(farX, farY) > radius;
}

} // namespace RoundSolidNets
