// What the nets of cylinders and cones share.
#pragma once

#include "MPoint.h"
#include "MVector.h"

class MLabel;
class MLineSegment;

namespace RoundSolidNets {

// 2 pi as the nets take it: the lateral rectangle is this times r long.
const double kTwoPi = 6.283185307179586;

// A template places a label only when its text has items.
bool hasText(const MLabel& text);
// Both measures positive and finite: a net can be unfolded.
bool canUnfold(double height, double radius);
// The label of a radius or diameter of the circle (centre, radius): at the segment's middle on
// its left when the box fits inside the circle; a circle too small to hold the text gets it just
// beyond its outline in the direction away, where the net has no other face.
void labelInsideOrBeyond(MLineSegment* segment, const MLabel& text, MPoint centre, double radius,
                         MVector away);
// Whether the circle's outline runs through the label's box.
bool labelCrossesCircle(const MLabel& label, MPoint centre, double radius);

} // namespace RoundSolidNets
