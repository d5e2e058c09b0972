/*
 * Narrows an element pointer to a shape or label by reading the class the element reports, then
 * casting without a runtime check. The casts hold only while elementClass() agrees with the
 * object's real type; null yields null.
 */
#include "ElementClasses.h"

#include "MLabel.h"
#include "MShape.h"

const MShape* asShape(const MGeometryElement* element)
{
    return element && element->elementClass().shape ? static_cast<const MShape*>(element) : nullptr;
}

MShape* asShape(MGeometryElement* element)
{
    return element && element->elementClass().shape ? static_cast<MShape*>(element) : nullptr;
}

const MLabel* asLabel(const MGeometryElement* element)
{
    return element && element->elementClass().leaf == LeafClass::Label
               ? static_cast<const MLabel*>(element)
               : nullptr;
}

MLabel* asLabel(MGeometryElement* element)
{
    return element && element->elementClass().leaf == LeafClass::Label
               ? static_cast<MLabel*>(element)
               : nullptr;
}
