#include "MConstructMediansOptions.h"

MConstructMediansOptions::MConstructMediansOptions(QWidget* parent)
    : MConstructionOptions(parent, kConstructionCount)
{
    setObjectName(QStringLiteral("MConstructMediansOptions"));
    setupConstructionControls(
        tr("Medians of Triangles"),
        {tr("Construct a median of a triangle"), tr("Locate the centroid of the triangle"),
         tr("Construct all three medians of a triangle to show they are concurrent")});
}
