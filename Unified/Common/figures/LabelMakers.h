// The label makers figures share, so that every measure and expression label beside a figure has
// the same size, colour and way of joining a number to its unit.
#pragma once

#include "CString.h"

class MExpression;
class MLabel;

// Each returns a new label owned by the caller, anchored at (0, 0) with placement MLabel::Centred
// (centred on the anchor) and an empty name; the caller moves it into place. Sizes are in points
// (12 is the normal text size), colours 0x00BBGGRR.

// The text as an italic "Times New Roman" run: point letters and vertex names.
MLabel* makeItalicLabel(const CString& text, int pointSize, int colour);
// A one-character text; the NUL character gives an empty text.
MLabel* makeItalicLabel(char letter, int pointSize, int colour);
// A null pointer gives an empty text.
MLabel* makeItalicLabel(const char* text, int pointSize, int colour);
// The text as one plain black run in the family: captions and text labels.
MLabel* makePlainLabel(const CString& text, int pointSize, const CString& fontFamily);

// The value followed by the unit. A unit that does not begin with a blank or the degree sign gets
// one blank in front ("3.5 cm", "45°"); an empty unit adds nothing. Every item of the content takes
// the size and colour.
MLabel* makeExpressionLabel(const MExpression& value, const CString& unit, int pointSize,
                            int colour);
// makeExpressionLabel of the number as an exact decimal (45.0 prints as 45).
MLabel* makeNumberLabel(double value, const CString& unit, int pointSize, int colour);
