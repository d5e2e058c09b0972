/*
 * Walks a shape's tree and unlinks its labels, handing each to another shape or deleting it.
 */
#include "ShapeLabels.h"

#include "MLabel.h"
#include "MShape.h"

void removeLabels(MShape& shape, MShape* into)
{
    for (int i = 0; i < shape.count();) {
        MGeometryElement* element = shape.elementAt(i);
        if (dynamic_cast<MLabel*>(element)) {
            MGeometryElement* taken = shape.takeElementAt(i);
            if (into)
                into->addElement(taken);
            else
                delete taken;
            // The next child has moved into slot i, so i must stay.
            continue;
        }
        if (auto* child = dynamic_cast<MShape*>(element))
            removeLabels(*child, into);
        ++i;
    }
}
