#include "ElementClasses.h"

#include "MLabel.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"

#include <typeinfo>
#include <vector>

namespace {

template <class T> bool isA(const MGeometryElement& element)
{
    return dynamic_cast<const T*>(&element) != nullptr;
}

ElementClass classByCasts(const MGeometryElement& element)
{
    ElementClass result;
    result.shape = isA<MShape>(element);
    if (isA<MLabel>(element))
        result.leaf = LeafClass::Label;
    else if (isA<MPointElement>(element))
        result.leaf = LeafClass::Point;
    else if (isA<MSimpleLineSegment>(element))
        result.leaf = LeafClass::Segment;
    else if (isA<MSimpleArc>(element))
        result.leaf = LeafClass::Arc;
    else if (isA<MSimpleCircle>(element))
        result.leaf = LeafClass::Circle;
    else if (isA<MSimpleEllipse>(element))
        result.leaf = LeafClass::Ellipse;
    else if (isA<MSimplePolygon>(element))
        result.leaf = LeafClass::Polygon;
    else if (isA<MSimpleBezierFigure>(element))
        result.leaf = LeafClass::Curve;
    else if (isA<MSimplePolyLine>(element))
        result.leaf = LeafClass::PolyLine;
    return result;
}

struct KnownClass
{
    const std::type_info* type;
    ElementClass classes;
};

} // namespace

ElementClass elementClassOf(const MGeometryElement& element)
{
    // The same dynamic class may show more than one type record across libraries; each record
    // gets an entry of its own, worked out by the casts, so the answer is right either way.
    thread_local std::vector<KnownClass> known;
    const std::type_info* type = &typeid(element);
    for (const KnownClass& entry : known) {
        if (entry.type == type)
            return entry.classes;
    }
    const ElementClass classes = classByCasts(element);
    known.push_back(KnownClass{type, classes});
    return classes;
}

const MShape* asShape(const MGeometryElement* element)
{
    return element && elementClassOf(*element).shape ? static_cast<const MShape*>(element)
                                                     : nullptr;
}

MShape* asShape(MGeometryElement* element)
{
    return element && elementClassOf(*element).shape ? static_cast<MShape*>(element) : nullptr;
}

const MLabel* asLabel(const MGeometryElement* element)
{
    return element && elementClassOf(*element).leaf == LeafClass::Label
               ? static_cast<const MLabel*>(element)
               : nullptr;
}

MLabel* asLabel(MGeometryElement* element)
{
    return element && elementClassOf(*element).leaf == LeafClass::Label
               ? static_cast<MLabel*>(element)
               : nullptr;
}
