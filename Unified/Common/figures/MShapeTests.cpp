// Shape operations that compare and take apart whole figures: leaf signatures, equality and
// matching of leaves, label collisions, collecting labels and segments, the content tests and
// pulling parts out by style, colour or class.
#include "MShape.h"

#include "CPtrList.h"
#include "ElementClasses.h"
#include "LineCalculations.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "PlaneFigureHelpers.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

MGeometryElement* elementIn(void* item)
{
    return static_cast<MGeometryElement*>(static_cast<CObject*>(item));
}

// Every leaf (a child that is not a shape) below the shape, depth first in list order.
void forEachLeaf(const MShape& shape, const std::function<void(MGeometryElement*)>& visit)
{
    CObList::Position position = shape.elements().headPosition();
    while (position) {
        MGeometryElement* child = elementIn(shape.elements().next(position));
        if (const MShape* inner = asShape(child))
            forEachLeaf(*inner, visit);
        else
            visit(child);
    }
}

// Whether some leaf below the shape passes the test; stops at the first.
bool anyLeaf(const MShape& shape, const std::function<bool(const MGeometryElement*)>& test)
{
    CObList::Position position = shape.elements().headPosition();
    while (position) {
        const MGeometryElement* child = elementIn(shape.elements().next(position));
        if (const MShape* inner = asShape(child)) {
            if (anyLeaf(*inner, test))
                return true;
        } else if (test(child)) {
            return true;
        }
    }
    return false;
}

template <LeafClass wanted> bool ofClass(const MGeometryElement* leaf)
{
    return leaf->elementClass().leaf == wanted;
}

// The leaves of a shape in forEachLeaf's order, each with its class worked out once.
struct ClassedLeaves
{
    std::vector<const MGeometryElement*> leaves;
    std::vector<LeafClass> classes;
};

ClassedLeaves classedLeaves(const MShape& shape)
{
    ClassedLeaves result;
    forEachLeaf(shape, [&result](MGeometryElement* leaf) {
        result.leaves.push_back(leaf);
        result.classes.push_back(leaf->elementClass().leaf);
    });
    return result;
}

template <class T>
bool sameOfClass(const MGeometryElement& a, const MGeometryElement& b,
                 bool (T::*isSame)(const T&) const)
{
    return (static_cast<const T&>(a).*isSame)(static_cast<const T&>(b));
}

// Leaves of two different classes never compare equal; leaves of one class compare by that
// class's own test, and leaves of none of them equal nothing.
bool classedLeavesEqual(const MGeometryElement& a, LeafClass classOfA, const MGeometryElement& b,
                        LeafClass classOfB)
{
    if (classOfA != classOfB)
        return false;
    switch (classOfA) {
    case LeafClass::Label:
        return sameOfClass<MLabel>(a, b, &MLabel::isSameLabel);
    case LeafClass::Point:
        return sameOfClass<MPointElement>(a, b, &MPointElement::isSamePoint);
    case LeafClass::Segment:
        return sameOfClass<MSimpleLineSegment>(a, b, &MSimpleLineSegment::isSameSegment);
    case LeafClass::Arc:
        return sameOfClass<MSimpleArc>(a, b, &MSimpleArc::isSameArc);
    case LeafClass::Circle:
        return sameOfClass<MSimpleCircle>(a, b, &MSimpleCircle::isSameCircle);
    case LeafClass::Ellipse:
        return sameOfClass<MSimpleEllipse>(a, b, &MSimpleEllipse::isSameEllipse);
    case LeafClass::Polygon:
        return sameOfClass<MSimplePolygon>(a, b, &MSimplePolygon::isSamePolygon);
    case LeafClass::Curve:
        return sameOfClass<MSimpleBezierFigure>(a, b, &MSimpleBezierFigure::isSameCurve);
    case LeafClass::PolyLine:
        return sameOfClass<MSimplePolyLine>(a, b, &MSimplePolyLine::isSamePolyLine);
    case LeafClass::Other:
        break;
    }
    return false;
}

// Whether every leaf of mine has an equal leaf among theirs.
bool containsLeaves(const ClassedLeaves& mine, const ClassedLeaves& theirs)
{
    const size_t theirCount = theirs.leaves.size();
    for (size_t i = 0; i < mine.leaves.size(); ++i) {
        const MGeometryElement& leaf = *mine.leaves[i];
        const LeafClass leafClass = mine.classes[i];
        // Copies of one figure, as the choices of a question mostly are, hold their leaves in the
        // same order: the leaf at the same place is tried before the whole list is searched.
        if (i < theirCount &&
            classedLeavesEqual(*theirs.leaves[i], theirs.classes[i], leaf, leafClass))
            continue;
        bool found = false;
        for (size_t j = 0; j < theirCount; ++j) {
            if (classedLeavesEqual(*theirs.leaves[j], theirs.classes[j], leaf, leafClass)) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// Copies of the leaves of a shape: what the matching operations compare with, so that deleting
// leaves of this shape can never pull a compared element away underneath (the other shape may be
// this one or lie inside it).
std::vector<std::unique_ptr<MGeometryElement>> leafCopies(const MShape& shape)
{
    std::vector<std::unique_ptr<MGeometryElement>> copies;
    forEachLeaf(shape, [&copies](MGeometryElement* leaf) { copies.emplace_back(leaf->clone()); });
    return copies;
}

// Hands a child taken out of a shape to the destination, or deletes it without one.
void moveOrDelete(MGeometryElement* element, MShape* destination)
{
    // addElement refuses only an element that would make the ownership a loop; the callers keep
    // the destination outside the source, so a refusal cannot happen, but must not leak.
    if (!destination || !destination->addElement(element))
        delete element;
}

// A destination inside the source (or the source itself) would receive what it gives up and
// the scan would never end.
bool isUsableDestination(const MShape& source, const MShape* destination)
{
    return !destination || !source.containsElement(destination);
}

} // namespace

// ---- Signatures ----

int MShape::leafCount() const
{
    int count = 0;
    forEachLeaf(*this, [&count](MGeometryElement*) { ++count; });
    return count;
}

int MShape::signatureSum()
{
    quint32 sum = 0;
    forEachLeaf(*this,
                [&sum](MGeometryElement* leaf) { sum += quint32(leaf->positionSignature()); });
    return int(sum);
}

// leafCount + 21 * signatureSum, wrapping.
int MShape::positionSignature()
{
    return int(quint32(leafCount()) + 21u * quint32(signatureSum()));
}

// normalize: the signature of a copy scaled so its larger side is 10000 and moved so its bounds
// start at (0, 0), which leaves out the figure's size and place.
int MShape::normalizedSignature(bool normalize)
{
    if (normalize) {
        MShape copy(*this);
        const QSize extent = copy.size();
        const int larger = std::max(extent.width(), extent.height());
        if (larger > 0) {
            copy.scale(10000.0 / larger);
            const MRect box = copy.boundingRect(0, 0);
            copy.translateBy(-double(box.left), -double(box.bottom));
        }
        return copy.normalizedSignature(false);
    }

    quint32 sum = 0;
    CObList::Position position = elements().headPosition();
    while (position) {
        MGeometryElement* child = elementIn(elements().next(position));
        if (MShape* inner = asShape(child))
            sum += quint32(inner->normalizedSignature(false));
        else
            sum += quint32(child->positionSignature());
    }
    return int(sum);
}

// ---- Equality and matching ----

bool MShape::hasEqualElement(const MGeometryElement& element) const
{
    const LeafClass elementClass = element.elementClass().leaf;
    return anyLeaf(*this, [&element, elementClass](const MGeometryElement* leaf) {
        return classedLeavesEqual(*leaf, leaf->elementClass().leaf, element, elementClass);
    });
}

bool MShape::containsElementsOf(const MShape& other) const
{
    return containsLeaves(classedLeaves(*this), classedLeaves(other));
}

bool MShape::isEqualShape(const MShape& other) const
{
    const ClassedLeaves mine = classedLeaves(*this);
    const ClassedLeaves theirs = classedLeaves(other);
    return mine.leaves.size() == theirs.leaves.size() && containsLeaves(mine, theirs) &&
           containsLeaves(theirs, mine);
}

bool MShape::isNotEqualShape(const MShape& other) const
{
    return !isEqualShape(other);
}

bool MShape::removeEqualElements(const MGeometryElement& element)
{
    // The element may be one of the leaves about to go.
    std::unique_ptr<MGeometryElement> kept;
    const MGeometryElement* target = &element;
    if (containsElement(&element)) {
        kept.reset(element.clone());
        target = kept.get();
    }

    const LeafClass targetClass = target->elementClass().leaf;
    bool removed = false;
    int index = 0;
    while (MGeometryElement* child = elementAt(index)) {
        const ElementClass childClass = child->elementClass();
        if (childClass.shape) {
            removed = static_cast<MShape*>(child)->removeEqualElements(*target) || removed;
            ++index;
        } else if (classedLeavesEqual(*child, childClass.leaf, *target, targetClass)) {
            delete takeElementAt(index);
            removed = true;
        } else {
            ++index;
        }
    }
    return removed;
}

// For each leaf q of other: every equal leaf of this shape goes, inside child shapes and among
// the direct children alike. True when every q took at least one leaf with it.
bool MShape::removeMatchingElements(const MShape& other)
{
    bool everyMatched = true;
    for (const auto& leaf : leafCopies(other)) {
        if (!removeEqualElements(*leaf))
            everyMatched = false;
    }
    return everyMatched;
}

// ---- Label collisions ----

bool MShape::labelsOverlap(int margin, bool withPen) const
{
    CPtrList found;
    collectLabels(found);
    for (CPtrList::Position a = found.headPosition(); a;) {
        const MLabel* first = static_cast<const MLabel*>(found.next(a));
        for (CPtrList::Position b = a; b;) {
            const MLabel* second = static_cast<const MLabel*>(found.next(b));
            if (boundsOverlap(first, second, margin, withPen))
                return true;
        }
    }
    return false;
}

bool MShape::crosses(int margin, bool withPen) const
{
    if (labelsOverlap(margin, withPen))
        return true;
    CPtrList foundLabels;
    CPtrList segments;
    collectLabels(foundLabels);
    collectSegments(segments);
    for (CPtrList::Position l = foundLabels.headPosition(); l;) {
        const MLabel* label = static_cast<const MLabel*>(foundLabels.next(l));
        // The box is measured once for all segments (boundsCrossSegment would measure it again
        // for each); a label without a box crosses nothing.
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        if (!label->bounds(0, 0, minX, maxX, minY, maxY, withPen))
            continue;
        for (CPtrList::Position s = segments.headPosition(); s;) {
            const auto* segment = static_cast<const MSimpleLineSegment*>(segments.next(s));
            if (segmentCrossesBox(segment->startPoint(), segment->endPoint(), minX, maxX, minY,
                                  maxY))
                return true;
        }
    }
    return false;
}

// ---- Collections ----

CObList* MShape::labels() const
{
    CObList* list = new CObList;
    forEachLeaf(*this, [list](MGeometryElement* leaf) {
        if (MLabel* label = asLabel(leaf))
            list->append(label);
    });
    return list;
}

void MShape::collectLabels(CPtrList& out) const
{
    forEachLeaf(*this, [&out](MGeometryElement* leaf) {
        if (MLabel* label = asLabel(leaf))
            out.append(label);
    });
}

void MShape::collectSegments(CPtrList& out) const
{
    forEachLeaf(*this, [&out](MGeometryElement* leaf) {
        if (leaf->elementClass().leaf == LeafClass::Segment)
            out.append(static_cast<MSimpleLineSegment*>(leaf));
    });
}

bool MShape::hasUniformStyle() const
{
    CObList::Position position = elements().headPosition();
    while (position) {
        const MGeometryElement* child = elementIn(elements().next(position));
        if (!child->style().isEqual(style()))
            return false;
        const MShape* inner = asShape(child);
        if (inner && !inner->hasUniformStyle())
            return false;
    }
    return true;
}

bool MShape::hasUniformColor() const
{
    CObList::Position position = elements().headPosition();
    while (position) {
        const MGeometryElement* child = elementIn(elements().next(position));
        if (child->style().colorRef() != style().colorRef())
            return false;
        const MShape* inner = asShape(child);
        if (inner && !inner->hasUniformColor())
            return false;
    }
    return true;
}

// ---- Extraction ----

// Scans from the head: a mixed child shape is searched inside; any other child of the style (a
// uniform child shape as a whole) is moved out and the scan starts again. Each restart follows a
// removal, so the scans end.
void MShape::extractElementsWithStyle(const MElementStyle& wanted, MShape* destination)
{
    if (!isUsableDestination(*this, destination))
        return;
    int index = 0;
    while (MGeometryElement* child = elementAt(index)) {
        MShape* inner = asShape(child);
        if (inner && !inner->hasUniformStyle()) {
            inner->extractElementsWithStyle(wanted, destination);
            ++index;
        } else if (child->style().isEqual(wanted)) {
            moveOrDelete(takeElementAt(index), destination);
            index = 0;
        } else {
            ++index;
        }
    }
}

void MShape::extractElementsWithColor(int rgb, MShape* destination)
{
    if (!isUsableDestination(*this, destination))
        return;
    const int wanted = rgb & 0xFFFFFF;
    int index = 0;
    while (MGeometryElement* child = elementAt(index)) {
        MShape* inner = asShape(child);
        if (inner && !inner->hasUniformColor()) {
            inner->extractElementsWithColor(rgb, destination);
            ++index;
        } else if (child->style().colorRef() == wanted) {
            moveOrDelete(takeElementAt(index), destination);
            index = 0;
        } else {
            ++index;
        }
    }
}

void MShape::extractLabels(MShape* destination)
{
    if (!isUsableDestination(*this, destination))
        return;
    int index = 0;
    while (MGeometryElement* child = elementAt(index)) {
        if (MShape* inner = asShape(child)) {
            inner->extractLabels(destination);
            ++index;
        } else if (asLabel(child)) {
            moveOrDelete(takeElementAt(index), destination);
            index = 0;
        } else {
            ++index;
        }
    }
}

// ---- Content tests ----

bool MShape::containsArc() const
{
    return anyLeaf(*this, ofClass<LeafClass::Arc>);
}

bool MShape::containsBezier() const
{
    return anyLeaf(*this, ofClass<LeafClass::Curve>);
}

bool MShape::containsCircle() const
{
    return anyLeaf(*this, ofClass<LeafClass::Circle>);
}

bool MShape::containsEllipse() const
{
    return anyLeaf(*this, ofClass<LeafClass::Ellipse>);
}

bool MShape::containsSegment() const
{
    return anyLeaf(*this, ofClass<LeafClass::Segment>);
}

bool MShape::containsPolyLine() const
{
    return anyLeaf(*this, ofClass<LeafClass::PolyLine>);
}

bool MShape::containsPolygon() const
{
    return anyLeaf(*this, ofClass<LeafClass::Polygon>);
}

bool MShape::hasLinework() const
{
    return containsArc() || containsBezier() || containsCircle() || containsEllipse() ||
           containsSegment() || containsPolyLine() || containsPolygon();
}
