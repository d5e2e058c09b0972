/*
 * Fills the shared construction form with this topic's heading and twelve choices, listed in the
 * order of the Construction enum of MConstructLineSegmentsGenerator.
 */
#include "MConstructLineSegmentsOptions.h"

MConstructLineSegmentsOptions::MConstructLineSegmentsOptions(QWidget* parent)
    : MConstructionOptions(parent, kConstructionCount)
{
    setObjectName(QStringLiteral("MConstructLineSegmentsOptions"));
    // The list has to hold as many texts as kConstructionCount, which the base class got above.
    // Positions count from zero: "Locate the midpoint" is the eighth text and kMidpoint is 7.
    setupConstructionControls(
        tr("Line Segment Constructions"),
        {tr("Copy a given line segment"), tr("Construct the sum of two line segments"),
         tr("Construct the difference of two line segments"),
         tr("Construct a line segment 2-5 times longer"),
         tr("Construct a line segment half as long"),
         tr("Divide a given line segment into n equal parts"),
         tr("Construct the perpendicular bisector"), tr("Locate the midpoint"),
         tr("Construct a line perpendicular, through a point on the line"),
         tr("Construct a line perpendicular, through a point not on the line"),
         tr("Construct a line perpendicular, through an endpoint"),
         tr("Construct a parallel line, through a given point")});
}
