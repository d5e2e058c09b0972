// Shape operations that compare and take apart whole figures: leaf signatures, equality and
// matching of leaves, label collisions, collecting labels and segments, the content tests and
// pulling parts out by style, colour or class.
#include "MShape.h"

#include "CPtrList.h"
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
        if (const MShape* inner = dynamic_cast<const MShape*>(child))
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
        if (const MShape* inner = dynamic_cast<const MShape*>(child)) {
            if (anyLeaf(*inner, test))
                return true;
        } else if (test(child)) {
            return true;
        }
    }
    return false;
}

template <class T> bool isA(const MGeometryElement* element)
{
    return dynamic_cast<const T*>(element) != nullptr;
}

// Both of the class, and equal by that class's own test.
template <class T>
bool sameAs(const MGeometryElement& a, const MGeometryElement& b, bool& decided,
            bool (T::*isSame)(const T&) const)
{
    const T* first = dynamic_cast<const T*>(&a);
    if (!first)
        return false;
    decided = true;
    const T* second = dynamic_cast<const T*>(&b);
    return second && (first->*isSame)(*second);
}

// The primitive classes in the order their equality is tried; a leaf of any other class equals
// nothing.
bool leavesEqual(const MGeometryElement& a, const MGeometryElement& b)
{
    bool decided = false;
    bool equal = sameAs<MLabel>(a, b, decided, &MLabel::isSameLabel);
    if (!decided)
        equal = sameAs<MPointElement>(a, b, decided, &MPointElement::isSamePoint);
    if (!decided)
        equal = sameAs<MSimpleLineSegment>(a, b, decided, &MSimpleLineSegment::isSameSegment);
    if (!decided)
        equal = sameAs<MSimpleArc>(a, b, decided, &MSimpleArc::isSameArc);
    if (!decided)
        equal = sameAs<MSimpleCircle>(a, b, decided, &MSimpleCircle::isSameCircle);
    if (!decided)
        equal = sameAs<MSimpleEllipse>(a, b, decided, &MSimpleEllipse::isSameEllipse);
    if (!decided)
        equal = sameAs<MSimplePolygon>(a, b, decided, &MSimplePolygon::isSamePolygon);
    if (!decided)
        equal = sameAs<MSimpleBezierFigure>(a, b, decided, &MSimpleBezierFigure::isSameCurve);
    if (!decided)
        equal = sameAs<MSimplePolyLine>(a, b, decided, &MSimplePolyLine::isSamePolyLine);
    return equal;
}

// The primitive classes of leavesEqual, in its order; LeafOther for a leaf of none of them.
enum LeafClass
{
    LeafLabel,
    LeafPoint,
    LeafSegment,
    LeafArc,
    LeafCircle,
    LeafEllipse,
    LeafPolygon,
    LeafCurve,
    LeafPolyLine,
    LeafOther
};

LeafClass leafClassOf(const MGeometryElement* leaf)
{
    if (isA<MLabel>(leaf))
        return LeafLabel;
    if (isA<MPointElement>(leaf))
        return LeafPoint;
    if (isA<MSimpleLineSegment>(leaf))
        return LeafSegment;
    if (isA<MSimpleArc>(leaf))
        return LeafArc;
    if (isA<MSimpleCircle>(leaf))
        return LeafCircle;
    if (isA<MSimpleEllipse>(leaf))
        return LeafEllipse;
    if (isA<MSimplePolygon>(leaf))
        return LeafPolygon;
    if (isA<MSimpleBezierFigure>(leaf))
        return LeafCurve;
    if (isA<MSimplePolyLine>(leaf))
        return LeafPolyLine;
    return LeafOther;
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
        result.classes.push_back(leafClassOf(leaf));
    });
    return result;
}

template <class T>
bool sameOfClass(const MGeometryElement& a, const MGeometryElement& b,
                 bool (T::*isSame)(const T&) const)
{
    return (static_cast<const T&>(a).*isSame)(static_cast<const T&>(b));
}

// leavesEqual(a, b) for leaves whose classes are known. Every primitive class derives from
// MGeometryElement alone and none from another, so a leaf is of one class at most: leaves of
// two different classes never compare equal, as leavesEqual finds by its casts.
bool classedLeavesEqual(const MGeometryElement& a, LeafClass classOfA, const MGeometryElement& b,
                        LeafClass classOfB)
{
    if (classOfA != classOfB)
        return false;
    switch (classOfA) {
    case LeafLabel:
        return sameOfClass<MLabel>(a, b, &MLabel::isSameLabel);
    case LeafPoint:
        return sameOfClass<MPointElement>(a, b, &MPointElement::isSamePoint);
    case LeafSegment:
        return sameOfClass<MSimpleLineSegment>(a, b, &MSimpleLineSegment::isSameSegment);
    case LeafArc:
        return sameOfClass<MSimpleArc>(a, b, &MSimpleArc::isSameArc);
    case LeafCircle:
        return sameOfClass<MSimpleCircle>(a, b, &MSimpleCircle::isSameCircle);
    case LeafEllipse:
        return sameOfClass<MSimpleEllipse>(a, b, &MSimpleEllipse::isSameEllipse);
    case LeafPolygon:
        return sameOfClass<MSimplePolygon>(a, b, &MSimplePolygon::isSamePolygon);
    case LeafCurve:
        return sameOfClass<MSimpleBezierFigure>(a, b, &MSimpleBezierFigure::isSameCurve);
    case LeafPolyLine:
        return sameOfClass<MSimplePolyLine>(a, b, &MSimplePolyLine::isSamePolyLine);
    case LeafOther:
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
        if (MShape* inner = dynamic_cast<MShape*>(child))
            sum += quint32(inner->normalizedSignature(false));
        else
            sum += quint32(child->positionSignature());
    }
    return int(sum);
}

// ---- Equality and matching ----

bool MShape::hasEqualElement(const MGeometryElement& element) const
{
    return anyLeaf(
        *this, [&element](const MGeometryElement* leaf) { return leavesEqual(*leaf, element); });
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

    bool removed = false;
    int index = 0;
    while (MGeometryElement* child = elementAt(index)) {
        if (MShape* inner = dynamic_cast<MShape*>(child)) {
            removed = inner->removeEqualElements(*target) || removed;
            ++index;
        } else if (leavesEqual(*child, *target)) {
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
        if (MLabel* label = dynamic_cast<MLabel*>(leaf))
            list->append(label);
    });
    return list;
}

void MShape::collectLabels(CPtrList& out) const
{
    forEachLeaf(*this, [&out](MGeometryElement* leaf) {
        if (MLabel* label = dynamic_cast<MLabel*>(leaf))
            out.append(label);
    });
}

void MShape::collectSegments(CPtrList& out) const
{
    forEachLeaf(*this, [&out](MGeometryElement* leaf) {
        if (MSimpleLineSegment* segment = dynamic_cast<MSimpleLineSegment*>(leaf))
            out.append(segment);
    });
}

bool MShape::hasUniformStyle() const
{
    CObList::Position position = elements().headPosition();
    while (position) {
        const MGeometryElement* child = elementIn(elements().next(position));
        if (!child->style().isEqual(style()))
            return false;
        const MShape* inner = dynamic_cast<const MShape*>(child);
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
        const MShape* inner = dynamic_cast<const MShape*>(child);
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
        MShape* inner = dynamic_cast<MShape*>(child);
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
        MShape* inner = dynamic_cast<MShape*>(child);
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
        if (MShape* inner = dynamic_cast<MShape*>(child)) {
            inner->extractLabels(destination);
            ++index;
        } else if (dynamic_cast<MLabel*>(child)) {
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
    return anyLeaf(*this, isA<MSimpleArc>);
}

bool MShape::containsBezier() const
{
    return anyLeaf(*this, isA<MSimpleBezierFigure>);
}

bool MShape::containsCircle() const
{
    return anyLeaf(*this, isA<MSimpleCircle>);
}

bool MShape::containsEllipse() const
{
    return anyLeaf(*this, isA<MSimpleEllipse>);
}

bool MShape::containsSegment() const
{
    return anyLeaf(*this, isA<MSimpleLineSegment>);
}

bool MShape::containsPolyLine() const
{
    return anyLeaf(*this, isA<MSimplePolyLine>);
}

bool MShape::containsPolygon() const
{
    return anyLeaf(*this, isA<MSimplePolygon>);
}

bool MShape::hasLinework() const
{
    return containsArc() || containsBezier() || containsCircle() || containsEllipse() ||
           containsSegment() || containsPolyLine() || containsPolygon();
}
