/*
 * Sets up the circle form in its constructor; the base class receives the count first, then
 * heading and labels.
 */
#include "MConstructCirclesOptions.h"

MConstructCirclesOptions::MConstructCirclesOptions(QWidget* parent)
    : MConstructionOptions(parent, kConstructionCount)
{
    setObjectName(QStringLiteral("MConstructCirclesOptions"));
    // Label order matches MConstructCirclesGenerator::Construction and its kTexts rows: the third
    // label, for example, pairs with kTangentFromPoint = 2.
    setupConstructionControls(
        tr("Basic Circle Constructions"),
        {tr("Find the center of a circle"), tr("Construct a tangent given a point on the circle"),
         tr("Construct a tangent given a point not on the circle"),
         tr("Circumscribe a circle about a rectangle"),
         tr("Construct a circle given three points that lie on it"),
         tr("Circumscribe a circle about a triangle"), tr("Inscribe a circle in a triangle")});
}
