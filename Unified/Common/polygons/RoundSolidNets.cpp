// Helpers of the cylinder and cone nets: templates that place a label only with text, and the
// measurements a net can be unfolded from.
#include "RoundSolidNets.h"

#include "MLabel.h"
#include "MLineSegment.h"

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

void labelMiddleLeft(MLineSegment* segment, const MLabel& text)
{
    if (segment && hasText(text))
        segment->addLabel(text, true, 0.5, 0, 40, CString(), false);
}

} // namespace RoundSolidNets
