// Keeps a coordinate plane's tick numbers and letters readable: a white box clears the grid behind
// each number and each letter that has to stand close to a grid line, and a number that a plotted
// element's ink would cross is left out.
#pragma once

#include "CString.h"

class MLabel;
class MShape;
class MSimplePolygon;

// The plane names its tick numbers "P x = 2 Label", "P y = -1.5 Label" (P the plane's name, which
// may be empty), its grid lines the same without " Label", the box behind a number the number's
// name with " Clearing" after it, and its axes' parts "P X-Axis ...", "P Y-Axis ...". The names
// stay with the parts wherever a plane is copied, so a figure holding a plane, or a plane saved as
// a plain shape, still tells its parts apart.
bool isTickNumberName(const CString& name);
bool isGridLineName(const CString& name);
bool isAxisPartName(const CString& name);
CString clearingNameOf(const CString& tickNumberName);
bool isClearingName(const CString& name);

// The white box the plane draws over its grid and under a tick number: the number's set box and
// its ink, grown by a margin, stopping axisClear short of the centre line of the axis the number
// labels (the plane draws its axes over the boxes). alongX: the number stands below the x axis,
// else left of the y axis. It covers at least the number's set box, so leaving the number out
// keeps the plane's extent. Named after the number.
MSimplePolygon* makeTickNumberClearing(const MLabel& number, bool alongX, double axisClear);

// Where a point's letter stands so near one of the plane's grid lines (its direct children) that a
// printed page would show them touching, a white box behind the letter's ink, grown by the same
// margin as a number's, put straight after the plane's last grid line: it hides only grid, and
// the axes, numbers, plotted ink and letters all stay over it. Named "Letter Clearing". Whether
// the plane got one.
bool clearGridBehindLetter(MShape& plane, const MLabel& letter);

// Leaves out every tick number of the figure (any plane in it, at any depth) that the ink of a
// plotted element comes near: a line, curve, polygon or dot drawn anywhere in the figure that is
// not a grid line, an axis or a clearing box. Shading (a translucent fill) leaves the numbers
// under it readable and takes none out. The number's clearing box stays, so the plotted ink runs
// over white and the figure keeps its extent. Returns how many numbers went.
int leaveOutCoveredTickNumbers(MShape& figure);
