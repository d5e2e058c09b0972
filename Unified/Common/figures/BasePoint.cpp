#include "BasePoint.h"

#include "MArc.h"
#include "MBezierFigure.h"
#include "MCircle.h"
#include "MLineSegment.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"

MPoint basePoint(const MShape& shape)
{
    if (const auto* circle = dynamic_cast<const MCircle*>(&shape)) {
        if (const MSimpleCircle* base = circle->baseCircle())
            return base->center();
    } else if (const auto* segment = dynamic_cast<const MLineSegment*>(&shape)) {
        if (const MSimpleLineSegment* base = segment->baseSegment())
            return base->startPoint();
    } else if (const auto* arc = dynamic_cast<const MArc*>(&shape)) {
        if (const MSimpleArc* base = arc->baseArc())
            return base->center();
    } else if (const auto* curve = dynamic_cast<const MBezierFigure*>(&shape)) {
        if (const MSimpleBezierFigure* base = curve->baseCurve())
            return base->startPoint();
    }
    return MPoint(0, 0);
}
