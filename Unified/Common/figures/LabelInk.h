// Where a label's printed ink stands in its figure, and how near it comes to the strokes of the
// figure's lines, arcs and circles.
#pragma once

#include "MPoint.h"

#include <functional>
#include <vector>

class MGeometryElement;
class MLabel;
class MPointListElement;
class MShape;
class MSimpleArc;
class QPen;

// A box in figure units, y up.
struct InkBox
{
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
};

// Calls visit with every element of the shape that is not itself a shape, inner shapes walked
// in their place, in drawing order.
void forEachLeaf(const MShape& shape, const std::function<void(const MGeometryElement&)>& visit);

// The arc as the chain of its chords a degree apart, from its start to its end: on the largest
// figure radius (a few thousand units) a chord strays from the arc by well under a unit.
std::vector<MPoint> arcChain(const MSimpleArc& arc);

// The rectangle the label's glyphs cover as the page paints them, where the label stands now: a
// letter's overhang past its advance and a glyph's side bearings are in it, the blank leading of
// the nominal box is not. False for an empty label and for a turned one (only saved files turn
// text), which have no such rectangle.
bool labelInkBox(const MLabel& label, InkBox& box);

// The rectangle the pen paints along the element's points joined in order (closed: back to the
// first), as the page strokes them: the pen's caps and the tips of its mitred corners are in it.
// A mitre reaches up to the pen's miter limit times its width past its corner, far past half the
// pen: an axis's arrowhead at its 14-unit pen puts ink up to 25 units beyond its points. False for
// an element without points.
bool strokedInkBox(const MPointListElement& outline, bool closed, const QPen& pen, InkBox& box);

// How far the ink the shape's outlines paint reaches below the bottom of the shape's bounds
// (MShape::bounds without the pen), in whole units, 0 when it stays within them: an axis's
// arrowhead at the lower edge prints its mitred tip past the points the bounds are measured by.
// Whatever is stacked under the shape by its bounds alone touches that tip.
int outlineInkBelowBounds(const MShape& shape);

// The least distance from the box to the ink the element paints: from its path less half its pen
// as the page draws it. Straight segments, open and closed chains of them, circles, arcs and
// curves are measured along their paths, a chain drawn with a mitring pen also to the tips its
// corners paint (an arrowhead's barbs reach over three half pens past their points); any other
// drawn element (a dot, an ellipse) by its bounds grown by the pen. 0 when they meet; a label, a
// shape or an element that paints nothing is infinitely far.
double inkGapToBox(const MGeometryElement& element, const InkBox& box);

// Whether the ink of every label of the shape, at any depth, keeps at least clearance from the
// ink of every element that is not a label. The shape's own collision test (MShape::crosses)
// sees straight segments and nominal boxes only; an arc, a circle or an italic letter's overhang
// touching a stroke shows on the page all the same.
bool labelsClearOfInk(const MShape& shape, double clearance);

// Whether the ink of every two labels of the shape, at any depth, keeps at least clearance apart.
// The shape's own overlap test (MShape::labelsOverlap) sizes each box by its ink but starts it at
// the pen, which a slanted letter reaching left of its pen passes, and two boxes that only touch
// print as one word.
bool labelsInkApart(const MShape& shape, double clearance);

// Whether the ink of this one label keeps at least clearance from the ink of every element of the
// figure that is not a label, at any depth; a label without ink keeps clear. A label being placed
// is tried where it stands, whatever the figure's other labels do.
bool labelClearOfInk(const MLabel& label, const MShape& figure, double clearance);

// Moves the label out along its direction (MLabel::moveAlongDirection) step by step until its ink
// keeps clearance from every stroke of the figure, going at most limit. True when it stands clear;
// a label without a direction cannot move and answers whether it stands clear where it is.
bool moveLabelClearOfInk(MLabel& label, const MShape& figure, double clearance, double step,
                         double limit);
// moveLabelClearOfInk for every label of the shape that has a direction, at any depth, in the
// order met (depth first); true when every one of them stands clear.
bool moveLabelsClearOfInk(MShape& shape, double clearance, double step, double limit);
