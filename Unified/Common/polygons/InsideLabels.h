// A label that names a polygon from inside it: a letter standing in the room the sides leave.
#pragma once

class MLabel;
class MPolygon;

// Puts the label's anchor at the polygon's centroid, or, when its printed ink there comes nearer
// than clearance to a stroke the polygon draws (its sides, marks and other non-label children),
// at the nearest point of a grid of step about the centroid, within reach of it, where the ink's
// centre lies inside the polygon and the ink keeps that clearance; nearer points win, ties go to
// the lower and then the further left point. False, the anchor back at the centroid, when no such
// point is within reach: the polygon has no room for the label. A label that prints nothing
// stays at the centroid (true). The polygon is taken as drawn:
// turning or mirroring it afterwards moves the anchor but not the upright ink, so place the label
// once the polygon is in its final shape (moving it keeps the clearance).
bool placeLabelInsidePolygon(MLabel& label, const MPolygon& polygon, double clearance, double step,
                             double reach);
