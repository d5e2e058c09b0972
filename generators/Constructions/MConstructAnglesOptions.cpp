/*
 * Sets up the angle form entirely in its constructor, passing the base class a count, a heading
 * and translated labels.
 */
#include "MConstructAnglesOptions.h"

MConstructAnglesOptions::MConstructAnglesOptions(QWidget* parent)
    : MConstructionOptions(parent, kConstructionCount)
{
    setObjectName(QStringLiteral("MConstructAnglesOptions"));
    // Labels keep the order of MConstructAnglesGenerator::Construction, so the fourth, the sum,
    // matches kSum = 3.
    setupConstructionControls(
        tr("Angle Constructions"),
        {tr("Copy a given angle"), tr("Bisect an angle"), tr("Construct an angle twice as large"),
         tr("Construct the sum of two angles"), tr("Construct the difference of two angles"),
         tr("Construct a 30° angle"), tr("Construct a 45° angle"), tr("Construct a 60° angle"),
         tr("Construct a 90° angle")});
}
