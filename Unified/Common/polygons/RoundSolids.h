// What spheres, cylinders and cones share: the view angle, the dashed red dimension style, the
// ellipse measures and the label that moves out to a curved leader when it does not fit.
#pragma once

#include "MPoint.h"

class CArchive;
class CString;
class MLabel;
class MLineSegment;
class MShape;
class MSimpleEllipse;

namespace RoundSolids {

// 0 (almostEqual, factor 4) draws a view angle from 50 to 80 degrees; anything else stays.
double chosenViewAngle(double viewAngle);

// The ellipse's left and right ends (the ends of its horizontal axis as stored) and its centre
// (the mean of the four axis ends).
MPoint leftEnd(const MSimpleEllipse& ellipse);
MPoint rightEnd(const MSimpleEllipse& ellipse);
MPoint centre(const MSimpleEllipse& ellipse);

// A segment from start to end named name, dashed red throughout; appended to the solid.
MLineSegment* addDimensionSegment(MShape& solid, const MPoint& start, const MPoint& end,
                                  const CString& name);

// The leader table of the solids: the vertical pull d and the two further steps u and v.
struct Leader
{
    double d;
    MPoint u;
    MPoint v;
};

// The label on the segment when it fits inside the reference ellipse, otherwise at the end of a
// curved leader from the segment's middle (appended to the solid). isRadius picks the fit test.
MLabel* placeDimensionLabel(MShape& solid, MLineSegment& segment, const MSimpleEllipse& reference,
                            const MLabel& text, bool isRadius, const Leader& leader);

// The height, radius and view angle stored by cylinders and cones: int32 version 1 and the
// three doubles after the MShape form.
void serializeHeightRadiusAngle(CArchive& ar, double& height, double& radius, double& viewAngle);

} // namespace RoundSolids
