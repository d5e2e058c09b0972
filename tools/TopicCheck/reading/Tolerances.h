// How near two readings must stand to count as the same, for every check that compares what a
// question shows with what it works out. Each value says why it is as large as it is: where two
// checks allow different slack, it is because their figures are drawn differently, so each slack
// has a name of its own. Lengths are in drawing units (1440 an inch), angles in degrees.
#pragma once

#include <algorithm>
#include <cmath>

// ---- Values worked out again from the shown numbers ----

// The same arithmetic done on the shown numbers in another order differs in the last digits
// only; relative to the values' size.
inline constexpr double kSameValue = 1e-9;

// Whether two computed values are the same but for the rounding of their computation.
inline bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= kSameValue * std::max(1.0, std::fabs(a) + std::fabs(b));
}

// Values that are whole or small fractions, worked out in doubles from a few shown numbers or
// from plane coordinates, stay this close to them; absolute.
inline constexpr double kRoundingSlack = 1e-6;

// ---- Points of a figure that are one point ----
//
// Figures differ in how their points come about (computed once and drawn as they are, fitted
// into the room the page gives, projected from a solid), and each check allows the slack its
// figures need: hence one name a figure kind.

// The ends of a construction's segments stand at the same computed point, up to the rounding
// of the computation; relative to the segment's length (TrianglesConstructionCheck).
inline constexpr double kSameConstructedPoint = 1e-6;
// A regular polygon's lines meet to well within this, the figure being thousands of units wide
// (AreaRegularPolygonsCheck).
inline constexpr double kSamePolygonCorner = 1e-3;
// A triangle fitted into its room (the multi-step one's base 2400 units long before fitting, the
// area one about 2000 units wide): the ends of its drawn sides meet to well within this
// (MultistepTrigCheck, TrigonometryAreaCheck).
inline constexpr double kSameFittedCorner = 1e-2;
// Two ends of chords, radii and tangents of a circle this close are one point
// (InscribedAnglesCheck).
inline constexpr double kSameCirclePoint = 0.5;
// The corners of a marked triangle, whose marks are short strokes beside sides many times
// longer (TriangleAngleSumCheck, TriangleCongruenceCheck).
inline constexpr double kSameTriangleCorner = 1.0;
// The vertices of two similar triangles, and a vertex on a side (SimilarTrianglesCheck).
inline constexpr double kSameSimilarVertex = 1.5;
// A drawn solid's points that coincide (an apex, a foot on a side), in figures some thousand
// units wide (SolidsCheck).
inline constexpr double kSameSolidPoint = 2.0;

// ---- Points on a drawn line ----

// The right-triangle and proportion figures: a point of the figure meets its line or another
// point within this.
inline constexpr double kOnFigureLine = 2.0;
// The midsegment and angle-bisector figures: a point lies on a line or at a place within this.
inline constexpr double kOnTriangleSide = 1.5;
// The isosceles and marked-diagram figures, whose marks of one fact stand close around the line
// they mark.
inline constexpr double kOnMarkedLine = 3;

// ---- Drawn to scale ----

// A figure drawn to the scale of its labels keeps every ratio of its sides within this share
// (the right-triangle, trigonometric-ratio, proportion and midsegment checks).
inline constexpr double kDrawnToScale = 0.01;
// A net's labels show whole numbers or tenths: a length of 3 may stand for 2.95 .. 3.05
// (NetsOfSolidsCheck).
inline constexpr double kNetToScale = 0.03;
// A trigonometric area's figure keeps the labelled proportions to far better than this
// (TrigonometryAreaCheck).
inline constexpr double kAreaFigureToScale = 1e-3;

// ---- Angles ----

// Shown measures are whole degrees and the drawing keeps them to far better than this, so half
// a degree tells which whole measure a drawn angle shows.
inline constexpr double kWholeDegrees = 0.5;
// Whole degrees as the similar polygons' check reads them, allowing a little more than half a
// degree (SimilarPolygonsCheck).
inline constexpr double kWholeDegreesOfPolygons = 0.6;
// Angles computed from a figure's corners (equal angles, right angles) agree within this.
inline constexpr double kSameDrawnDegrees = 0.01;
// A polygon's angles, its corners meeting to well within a millionth (PolygonBasicsCheck).
inline constexpr double kSameExactDegrees = 1e-4;

// ---- Lengths ----

// Sides computed from the same corners (equal sides of a marked figure): the same length within
// the rounding of the computation.
inline constexpr double kSameDrawnLength = 1e-6;
