// Where a measure's label stands on a solid or its net: its first place can meet another line or
// label of the figure, and the search here moves it along the line it measures to a free one.
#pragma once

class MGeometryElement;
class MLabel;
class MLineSegment;
class MShape;

namespace MeasureLabelPlacement {

// Whether the label (the box its text is set in and the ink it prints) comes nearer to the line
// the leaf draws than half the leaf's pen and a small clearance. The line is its path as printed, a
// dashed one taken whole (the eye joins its dashes): a segment, a polyline or polygon by its sides,
// a curve, an ellipse or an arc by points along it; any other leaf by its box with the pen.
bool inkMeetsLine(const MLabel& label, const MGeometryElement& leaf);

// label stands beside segment at t (made by labelSegmentIfText or MLineSegment::addLabel). It
// moves along the segment in twentieths outward from t, on its side first and then on the other,
// to the first place where it meets no line (inkMeetsLine) and no other label of figure; with no
// free place it takes the one with the fewest meetings. Lines and labels of weighty (when given)
// count as many as all else together, so the label never sits on them when any place avoids them.
// Call it once the figure is drawn, turned and scaled to its final size: text boxes stay upright
// and keep their size while the figure turns and shrinks. A short measure line whose own length
// cannot hold the text may have it past its start, up to beyondStart lengths of the segment, and
// past its end, up to beyondEnd lengths, when no place beside the segment is free. Returns the
// meetings left where the label ends (0: it stands free).
int keepClear(MLabel* label, const MLineSegment* segment, double t, const MShape* figure,
              const MLineSegment* weighty = nullptr, double beyondStart = 0, double beyondEnd = 0);

// Every label that a segment of figure holds as its own (the edges, sides and measure lines
// labelled through MLineSegment::addLabel), in the figure's order, kept clear through keepClear
// from the place along its segment where it stands now, past either end by up to 0.6 of the
// segment's length but there only outside the figure (the hull of its lines), never inside another
// face, where it would read as that face's label. A label already clear stays where it is; labels
// of curved leaders and other shapes stay too, and the moved labels keep clear of them. A label
// that finds no free place beside its segment (an apothem in a small base) moves to the end of a
// new leader, a curve with an arrow at the middle of the segment, outside the figure where it can;
// the leader joins the segment's group, so the label stays its segment's own and later passes leave
// it at the leader's end. With no free end of a leader either it keeps the place with the fewest
// meetings.
void keepLabelsClear(MShape* figure);

} // namespace MeasureLabelPlacement
