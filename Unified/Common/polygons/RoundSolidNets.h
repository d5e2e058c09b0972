// What the nets of cylinders and cones share.
#pragma once

class MLabel;
class MLineSegment;

namespace RoundSolidNets {

// 2 pi as the nets take it: the lateral rectangle is this times r long.
const double kTwoPi = 6.283185307179586;

// A template places a label only when its text has items.
bool hasText(const MLabel& text);
// Both measures positive and finite: a net can be unfolded.
bool canUnfold(double height, double radius);
// The template's label at the segment's middle, on its left, when the template has text.
void labelMiddleLeft(MLineSegment* segment, const MLabel& text);

} // namespace RoundSolidNets
