// The base of the prisms built from their measurements: a prism whose mirror image also turns
// its lateral edges round, with the labels the kinds share.
#pragma once

#include "MPrism.h"

class MLabel;

// The volume, surface-area and nets topics build MPolygonPrismEx, MTriangularPrismEx and
// MRectangularPrismEx from chosen measurements, label them and ask for their nets. Every kind
// draws in the tilted view with an empty build name, so the faces are named "Base" and "Top"
// while the edges carry the prism's name.
//
// Has no class record of its own: it saves and loads through its kinds.
class MPrismEx : public MPrism
{
public:
    // The children's mirror image, then every lateral edge turned round: after a mirror image the
    // edges run from the top face to the base.
    void reflect(const MSimpleLineSegment& mirror) override;

    // Side 1 of the drawn base, on the left of its direction (mode 40, at the middle).
    MLabel* labelSide1(const MLabel& text);

protected:
    explicit MPrismEx(const CString& name) : MPrism(name) {}
    MPrismEx(const MPrismEx& other) = default;

    // A segment's label at its middle, distance 0, mode 40, left of its direction or right.
    static MLabel* labelOn(MLineSegment* segment, const MLabel& text, bool left);
};
