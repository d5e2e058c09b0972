#include "FigureLeaves.h"

#include "MLabel.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"

void collectLeaves(const MShape& shape, FigureLeaves& leaves)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            leaves.segments.push_back(segment);
        else if (auto* arc = dynamic_cast<const MSimpleArc*>(element))
            leaves.arcs.push_back(arc);
        else if (auto* polygon = dynamic_cast<const MSimplePolygon*>(element))
            leaves.polygons.push_back(polygon);
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            leaves.labels.push_back(label);
        else if (auto* point = dynamic_cast<const MPointElement*>(element))
            leaves.points.push_back(point);
        else if (auto* circle = dynamic_cast<const MSimpleCircle*>(element))
            leaves.circles.push_back(circle);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLeaves(*inner, leaves);
    }
}
