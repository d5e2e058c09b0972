// Which figure classes an element is of, as the shape operations ask it of every leaf
// (MGeometryElement::elementClass, answered by each class instead of a cast, which walks the class
// tree and compares type names).
#pragma once

class MGeometryElement;
class MLabel;
class MShape;

// The primitive classes the shape operations tell leaves apart by, in the order they are tried;
// Other for an element of none of them. Every primitive class derives from MGeometryElement alone
// and none from another, so an element is of one of them at most.
enum class LeafClass
{
    Label,
    Point,
    Segment,
    Arc,
    Circle,
    Ellipse,
    Polygon,
    Curve,
    PolyLine,
    Other
};

struct ElementClass
{
    LeafClass leaf = LeafClass::Other;
    bool shape = false;
};

// The element as a shape or a label when it is one, else null: what dynamic_cast gives.
const MShape* asShape(const MGeometryElement* element);
MShape* asShape(MGeometryElement* element);
const MLabel* asLabel(const MGeometryElement* element);
MLabel* asLabel(MGeometryElement* element);
