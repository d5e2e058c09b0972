// Where a measure's label stands on a net: its first place can meet another line or label of the
// net, and the search here moves it to a free one.
#pragma once

class MLabel;
class MLineSegment;
class MShape;

namespace NetLabelPlacement {

// label stands beside segment at t (made by labelSegmentIfText). It moves along the segment in
// twentieths outward from t, on its side first and then on the other, to the first place where its
// box crosses no line and meets no other label of net; with no free place it takes the one with
// the fewest meetings. Lines and labels of weighty (when given) count as many as all else
// together, so the label never sits on them when any place avoids them. Call it once the net is
// drawn and turned: text boxes stay upright while the net turns. A short measure line whose own
// length cannot hold the text may have it past its start, up to beyondStart lengths of the segment,
// when no place beside the segment is free.
void keepClear(MLabel* label, const MLineSegment* segment, double t, const MShape* net,
               const MLineSegment* weighty = nullptr, double beyondStart = 0);

} // namespace NetLabelPlacement
