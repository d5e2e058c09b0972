// Mirror image and shared labels of the prisms built from measurements.
#include "MPrismEx.h"

#include "MLabel.h"

void MPrismEx::reflect(const MSimpleLineSegment& mirror)
{
    MShape::reflect(mirror);
    reverseEdges();
}

MLabel* MPrismEx::labelOn(MLineSegment* segment, const MLabel& text, bool left)
{
    return segment ? segment->addLabel(text, left, 0.5, 0, 40, CString(), false) : nullptr;
}

MLabel* MPrismEx::labelSide1(const MLabel& text)
{
    MPolygon* base = drawnBase();
    return labelOn(base ? base->side(1) : nullptr, text, true);
}
