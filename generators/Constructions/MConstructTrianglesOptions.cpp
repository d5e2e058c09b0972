/*
 * Fills the shared construction form with this topic's heading and its button captions.
 */
#include "MConstructTrianglesOptions.h"

MConstructTrianglesOptions::MConstructTrianglesOptions(QWidget* parent)
    : MConstructionOptions(parent, kConstructionCount)
{
    setObjectName(QStringLiteral("MConstructTrianglesOptions"));
    // The captions stand in the order of MConstructTrianglesGenerator::Construction, and there are
    // as many as kConstructionCount. A caption added, dropped or moved needs the same change in
    // that enum and in the count: with 11 constructions the numbers run from 0, kCopy, to 10,
    // kThirtySixtyNinety.
    setupConstructionControls(tr("Triangle Constructions"),
                              {tr("Copy the given triangle"),
                               tr("Construct a triangle twice as large as a given triangle"),
                               tr("Construct a triangle half as large as a given triangle"),
                               tr("Construct an equilateral triangle"),
                               tr("Construct an isosceles triangle given base and side lengths"),
                               tr("Construct an isosceles triangle given base and altitude"),
                               tr("Construct a right triangle given the hypotenuse and a leg (HL)"),
                               tr("Construct a triangle given the three sides (SSS)"),
                               tr("Construct a triangle given side, angle, side (SAS)"),
                               tr("Construct a triangle given angle, side, angle (ASA)"),
                               tr("Construct a 30-60-90 triangle given the hypotenuse")});
}
