// The base of the pyramids built from their measurements: a pyramid whose scale also scales its
// height, with the labels and measure overlays the three kinds share.
#pragma once

#include "MPyramid.h"

class MLabel;

// The similar-solids and nets topics build MPolygonPyramidEx, MRectangularPyramidEx and
// MTriangularPyramidEx from chosen dimensions, label them, add the altitude, apothem and
// slant-height overlays and ask for their nets. Every kind builds with an empty build name, so
// child 0 (the drawn base) is named "Base" while the edges carry the pyramid's name; labels and
// dimension lines go on child 0, measure segments on the pyramid itself.
//
// Has no class record of its own: it saves and loads through its kinds.
class MPyramidEx : public MPyramid
{
public:
    // Scales the stored height with the drawing.
    void scale(double factor) override;

protected:
    explicit MPyramidEx(const CString& name) : MPyramid(name) {}
    MPyramidEx(const MPyramidEx& other) = default;

    // Side k of child 0 labelled outside the base (mode 40, at the middle); with dimensionLine
    // the label goes on an arrowed line 80 units outside the side, 30 units short of each end,
    // appended to child 0. Null when side k does not exist.
    MLabel* labelDrawnBaseSide(int k, const MLabel& text, bool dimensionLine);
    // The dashed red altitude from the apex to the centroid of child 0 with its bracket (second
    // arm toward armPoint), appended to the pyramid, and its curled leader on child 0; the
    // leader turns left of the altitude's downward direction when leftward, else right.
    MLabel* addAltitudeOverlay(const MLabel& text, const MPoint& armPoint, bool leftward);
    // The dashed red slant height from the apex to the middle of side k of child 0 (bracket arm
    // toward vertex k), appended to the pyramid, and its leader from the point at t:
    //   q1 = P + rot(u, +-90) 25, q2 = q1 + (sx X1, Y1), q3 = q2 + (sx X2, Y2), q4 = q3 + (sx X3,
    //   0)
    // Null when side k does not exist.
    MLabel* addSlantHeightOverlay(int k, const MLabel& text, double t, const MVector& step1,
                                  const MVector& step2, double step3, bool toTheRight);
};
