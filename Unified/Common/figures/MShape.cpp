/*
 * Makes an ordered list of owned elements behave as one element. Single elements offered by
 * callers join the list through canAdopt, which keeps ownership a tree, and they leave it either
 * unlinked, for the caller to own, or deleted. Transformations, bounds, painting and description
 * walk the list and call the same virtual method on each child, so a nested shape carries the call
 * down to its own children. Searches and style changes descend explicitly through asShape. For
 * running text, drawInline turns the union of the children's bounds into an extent and an origin
 * according to the alignment mode, then paints from there.
 */
#include "MShape.h"

#include "ElementClasses.h"
#include "MExtent.h"
#include "MLabel.h"
#include "NumericHelpers.h"

#include <cmath>
#include <limits>
#include <vector>

M_IMPLEMENT_SERIAL(MShape, "CObject", 1)

namespace {

// The list holds CObject pointers (CObList converts on the way in), and only this class puts
// anything into it: elements, each checked on the way in.
MGeometryElement* elementIn(void* item)
{
    // The way back from void* has to go through CObject*, the type that was stored: a direct cast
    // to MGeometryElement* would give a wrong address if the CObject part did not lie at its
    // start.
    return static_cast<MGeometryElement*>(static_cast<CObject*>(item));
}

MShape* shapeIn(void* item)
{
    return asShape(static_cast<MGeometryElement*>(static_cast<CObject*>(item)));
}

// Callers compute in 64 bits and narrow here, so extreme coordinates stop at the end of the int
// range instead of wrapping: 3000000000 becomes 2147483647.
int saturate(qint64 value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

// The highest ink of the shape's own strokes (its labels left out), half the pen above the
// highest point of their lines; the lowest int when it has none.
int strokeTop(const CObList& elements)
{
    qint64 top = std::numeric_limits<int>::min();
    CObList::Position position = elements.headPosition();
    while (position) {
        const MGeometryElement* child = elementIn(elements.next(position));
        if (dynamic_cast<const MLabel*>(child))
            continue;
        int left = 0;
        int right = 0;
        int bottom = 0;
        int high = 0;
        if (!child->bounds(0, 0, left, right, bottom, high, false))
            continue;
        // Rounded up so that the ink is not underestimated: a pen 3 wide reaches 1.5 beyond its
        // line and counts as 2.
        const qint64 half = qint64(std::ceil(child->style().pen(0).widthF() / 2));
        top = std::max(top, qint64(high) + half);
    }
    return saturate(top);
}

} // namespace

MShape::MShape(const char* name) : MGeometryElement(name) {}

MShape::MShape(MGeometryElement* first, const char* name) : MGeometryElement(name)
{
    addElement(first);
}

MShape::MShape(const MShape& other) : MGeometryElement()
{
    // The base part is built empty because assign fills in everything, name and style included;
    // its loop that deletes old children finds nothing here.
    assign(other);
}

MShape::~MShape()
{
    // Each child is unlinked before it is deleted, so the list does not hold a pointer to a
    // destroyed element.
    while (!m_elements.isEmpty())
        delete static_cast<CObject*>(m_elements.takeFirst());
}

MShape& MShape::assign(const MShape& other)
{
    if (this == &other)
        return *this;
    // Copies first and the old children deleted last: other may be one of this shape's own
    // descendants, which deleting the children would destroy before it was read.
    std::vector<std::unique_ptr<MGeometryElement>> copies;
    copies.reserve(size_t(other.count()));
    CObList::Position position = other.m_elements.headPosition();
    while (position)
        copies.emplace_back(elementIn(other.m_elements.next(position))->clone());

    // Has to stay above the deletion, as does the alignment mode: both still read other, which may
    // be gone once the old children are deleted.
    assignElement(other);
    m_inlineAlignment = other.m_inlineAlignment;

    while (!m_elements.isEmpty())
        delete static_cast<CObject*>(m_elements.takeFirst());
    for (auto& copy : copies)
        m_elements.append(copy.release());
    return *this;
}

// Copying a parent goes through this method, so a derived class that must keep its type and fields
// inside a copied figure needs its own override; with this one it would come out as a plain
// MShape.
MShape* MShape::clone() const
{
    return new MShape(*this);
}

bool MShape::canAdopt(const MGeometryElement* element) const
{
    if (!element || element == this)
        return false;
    // A child already in this list is refused too, since listing it twice would delete it twice.
    // Only this list is searched: an element held by another shape must be taken out there before
    // it is offered here.
    if (m_elements.positionOf(element))
        return false;
    const MShape* shape = asShape(element);
    // Refuses an ancestor at any height: if A holds B and B holds this shape, adding A here would
    // make A own itself.
    return !(shape && shape->containsElement(this));
}

MGeometryElement* MShape::addElement(MGeometryElement* element)
{
    if (!canAdopt(element))
        return nullptr;
    m_elements.append(element);
    return element;
}

MGeometryElement* MShape::insertElement(int index, MGeometryElement* element)
{
    if (!canAdopt(element))
        return nullptr;
    const CObList::Position position = m_elements.positionAt(index);
    if (position)
        m_elements.insertBefore(position, element);
    else
        m_elements.append(element);
    return element;
}

MGeometryElement* MShape::elementAt(int index) const
{
    const CObList::Position position = m_elements.positionAt(index);
    return position ? elementIn(m_elements.at(position)) : nullptr;
}

MGeometryElement* MShape::takeElementAt(int index)
{
    const CObList::Position position = m_elements.positionAt(index);
    if (!position)
        return nullptr;
    // The pointer is read first because removing the entry ends the use of its position.
    MGeometryElement* element = elementIn(m_elements.at(position));
    m_elements.removeAt(position);
    return element;
}

bool MShape::deleteElementAt(int index)
{
    MGeometryElement* element = takeElementAt(index);
    delete element;
    return element != nullptr;
}

MGeometryElement* MShape::removeElement(MGeometryElement* element)
{
    if (!element || element == this)
        return nullptr;
    const CObList::Position found = m_elements.positionOf(element);
    // This list is tried before any child shape. The element is matched by address and stands in
    // one list at a time, so the first hit ends the search.
    if (found) {
        m_elements.removeAt(found);
        return element;
    }
    CObList::Position position = m_elements.headPosition();
    while (position) {
        if (MShape* child = shapeIn(m_elements.next(position))) {
            if (child->removeElement(element))
                return element;
        }
    }
    return nullptr;
}

bool MShape::deleteElement(MGeometryElement* element)
{
    // An element that is not below this shape is left alone, and so is the shape itself, which
    // removeElement refuses; false therefore means that nothing was deleted.
    if (!removeElement(element))
        return false;
    delete element;
    return true;
}

bool MShape::containsElement(const MGeometryElement* element) const
{
    if (!element)
        return false;
    // Counting the shape as containing itself lets the recursion and the loop checks treat a shape
    // and its descendants alike.
    if (element == this)
        return true;
    CObList::Position position = m_elements.headPosition();
    while (position) {
        MGeometryElement* child = elementIn(m_elements.next(position));
        if (child == element)
            return true;
        if (MShape* shape = asShape(child)) {
            if (shape->containsElement(element))
                return true;
        }
    }
    return false;
}

MGeometryElement* MShape::findElement(const CString& name, bool ignoreCase) const
{
    // The const_cast hands out a changeable pointer even from a const shape, as the child pointers
    // below already are.
    if (hasName(name, ignoreCase))
        return const_cast<MShape*>(this);
    CObList::Position position = m_elements.headPosition();
    while (position) {
        MGeometryElement* child = elementIn(m_elements.next(position));
        // A child shape tests its own name before its children.
        if (MShape* shape = asShape(child)) {
            if (MGeometryElement* found = shape->findElement(name, ignoreCase))
                return found;
        } else if (child->hasName(name, ignoreCase)) {
            return child;
        }
    }
    return nullptr;
}

MGeometryElement* MShape::takeElement(const CString& name, bool ignoreCase)
{
    // Stops the whole search, so a descendant with the same name is not taken either.
    if (hasName(name, ignoreCase))
        return nullptr;
    CObList::Position position = m_elements.headPosition();
    while (position) {
        // next moves position on to the following child, so the current one is kept for removeAt.
        const CObList::Position current = position;
        MGeometryElement* child = elementIn(m_elements.next(position));
        // Tested before descending, so a nested shape that matches is taken whole, and the refusal
        // at the top of this method can only concern the shape the caller started from.
        if (child->hasName(name, ignoreCase)) {
            m_elements.removeAt(current);
            return child;
        }
        if (MShape* shape = asShape(child)) {
            if (MGeometryElement* found = shape->takeElement(name, ignoreCase))
                return found;
        }
    }
    return nullptr;
}

void MShape::takeElements(MShape& other)
{
    // Taking from a shape that holds this one would make this shape its own child.
    if (&other == this || other.containsElement(this))
        return;
    // other stays alive but empty, and its children follow the ones already here. A figure that
    // relies on a child loses it: an emptied MPolyLine has no base any more.
    while (!other.m_elements.isEmpty())
        m_elements.append(static_cast<CObject*>(other.m_elements.takeFirst()));
}

void MShape::appendCopies(const MShape& other)
{
    // Copied before any is appended, so copying a shape into itself sees only the old children.
    std::vector<std::unique_ptr<MGeometryElement>> copies;
    copies.reserve(size_t(other.count()));
    CObList::Position position = other.m_elements.headPosition();
    while (position)
        copies.emplace_back(elementIn(other.m_elements.next(position))->clone());
    for (auto& copy : copies)
        m_elements.append(copy.release());
}

MShape* MShape::addShapeCopy(const MShape& other)
{
    // The copy is complete before it is appended, so other may be this very shape, which then
    // gains a child equal to its former self. A new object cannot be in any list yet, so canAdopt
    // is not needed.
    MShape* copy = new MShape(other);
    m_elements.append(copy);
    return copy;
}

void MShape::scale(double factor)
{
    CObList::Position position = m_elements.headPosition();
    while (position)
        elementIn(m_elements.next(position))->scale(factor);
}

// All children receive the same centre, so the figure turns as a whole and the children keep their
// places relative to each other.
void MShape::rotate(MPoint centre, double degrees)
{
    CObList::Position position = m_elements.headPosition();
    while (position)
        elementIn(m_elements.next(position))->rotate(centre, degrees);
}

void MShape::translateBy(double dx, double dy)
{
    CObList::Position position = m_elements.headPosition();
    while (position)
        elementIn(m_elements.next(position))->translateBy(dx, dy);
}

void MShape::reflect(const MSimpleLineSegment& mirror)
{
    CObList::Position position = m_elements.headPosition();
    while (position)
        elementIn(m_elements.next(position))->reflect(mirror);
}

void MShape::rotate3D(double z, double angleX, double angleY)
{
    CObList::Position position = m_elements.headPosition();
    while (position)
        elementIn(m_elements.next(position))->rotate3D(z, angleX, angleY);
}

void MShape::mapToBasis(const MVector& u, const MVector& v)
{
    CObList::Position position = m_elements.headPosition();
    while (position)
        elementIn(m_elements.next(position))->mapToBasis(u, v);
}

bool MShape::bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY, bool withPen) const
{
    bool any = false;
    CObList::Position position = m_elements.headPosition();
    while (position) {
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
        if (!elementIn(m_elements.next(position))->bounds(x, y, left, right, bottom, top, withPen))
            continue;
        // The first child with bounds sets the union instead of being merged with starting values.
        // Children spanning x 5 to 9 and 7 to 12 give 5 to 12; merging with zeros would stretch
        // that to 0 to 12. If no child reports bounds, the caller's variables stay untouched,
        // which drawInline relies on.
        if (!any) {
            minX = left;
            maxX = right;
            minY = bottom;
            maxY = top;
            any = true;
            continue;
        }
        minX = qMin(minX, left);
        maxX = qMax(maxX, right);
        minY = qMin(minY, bottom);
        maxY = qMax(maxY, top);
    }
    return any;
}

QSize MShape::paint(QPainter* painter, const QPoint& origin, bool measureOnly) const
{
    if (!measureOnly) {
        CObList::Position position = m_elements.headPosition();
        while (position)
            elementIn(m_elements.next(position))->paint(painter, origin, false);
    }
    return size();
}

QSize MShape::paintAtBottomLeft(QPainter* painter, const QPoint& pos, bool measureOnly) const
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    QPoint origin = pos;
    // With pos (100, 50), minX -4 and maxY 20 the origin becomes (104, 30), so that the left edge
    // falls on 100 and the top on 50. A shape without bounds keeps pos as its origin.
    if (bounds(0, 0, minX, maxX, minY, maxY, false))
        origin = QPoint(saturate(qint64(pos.x()) - minX), saturate(qint64(pos.y()) - maxY));
    return paint(painter, origin, measureOnly);
}

// Mode 2 stands on the baseline, mode 3 puts y = 0 on it, any other mode hangs below it.
MExtent& MShape::drawInline(MExtent& out, QPainter* painter, QPoint& pos, bool measureOnly) const
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    bounds(0, 0, minX, maxX, minY, maxY, false);
    // A stroke's ink reaches half a pen beyond its line: the arc or bar over a notation's letters
    // would otherwise stand above its line's top, past a page's top margin on a first line. A
    // shape on the baseline is drawn from y = 0 whatever its top, so only its height grows.
    if (m_inlineAlignment == 3)
        maxY = qMax(maxY, strokeTop(m_elements));
    // Bounds include both end coordinates, hence the 1: 0 to 9 is 10 wide. A shape without bounds
    // keeps the zeros from above and so measures 1 by 1.
    const qint64 width = qint64(maxX) - minX + 1;
    const qint64 fullHeight = qint64(maxY) - minY + 1;

    qint64 height = fullHeight;
    qint64 descent = fullHeight;
    qint64 originY = qint64(pos.y()) - maxY;
    if (m_inlineAlignment == 2) {
        descent = 0;
        originY = qint64(pos.y()) - minY;
    } else if (m_inlineAlignment == 3) {
        originY = pos.y();
        // Three cases, by where the shape lies relative to the baseline. Bounds 4 to 10 lie above
        // it: height 10, counted from the baseline, and descent 0. Bounds -3 to 10 cross it:
        // height 14, descent 3. Bounds -8 to -2 lie below it: height and descent are both 8.
        if (minY > 0) {
            height = maxY;
            descent = 0;
        } else if (maxY >= 0) {
            descent = -qint64(minY);
        } else {
            height = -qint64(minY);
            descent = -qint64(minY);
        }
    }
    out = MExtent(saturate(width), saturate(height), saturate(descent));

    if (!measureOnly) {
        // Worked out before pos moves on, as the shape is drawn at the old position. When only
        // measuring, pos is left as it was.
        const QPoint origin(saturate(qint64(pos.x()) - minX), saturate(originY));
        paint(painter, origin, false);
        pos.rx() = saturate(qint64(pos.x()) + width);
    }
    return out;
}

CString MShape::describe(int indent) const
{
    CString text = MGeometryElement::describe(indent);
    CObList::Position position = m_elements.headPosition();
    while (position)
        text += elementIn(m_elements.next(position))->describe(indent + 1);
    return text;
}

void MShape::setStyle(const MElementStyle& newStyle)
{
    // Must come before propagateStyle, which spreads the shape's own style; styles set on
    // individual children are overwritten.
    style() = newStyle;
    propagateStyle();
}

void MShape::propagateStyle()
{
    CObList::Position position = m_elements.headPosition();
    while (position) {
        MGeometryElement* child = elementIn(m_elements.next(position));
        // The child gets the style before the descent because a nested shape passes on its own
        // style, which would otherwise still be the old one.
        child->style() = style();
        if (MShape* shape = asShape(child))
            shape->propagateStyle();
    }
}

void MShape::setColor(int rgb, const int* exceptRgb, bool keepAlpha)
{
    style().setColor(rgb, 255);
    CObList::Position position = m_elements.headPosition();
    while (position) {
        MGeometryElement* child = elementIn(m_elements.next(position));
        MElementStyle& childStyle = child->style();
        if (!exceptRgb || childStyle.colorRef() != *exceptRgb)
            childStyle.setColor(rgb, keepAlpha ? childStyle.color().alpha() : 255);
        // A child shape is entered even when its own colour is the excepted one: the elements
        // inside are tested one by one, each against its own colour.
        if (MShape* shape = asShape(child))
            shape->setColor(rgb, exceptRgb, keepAlpha);
        // Text colour is the label's content, not its style, so the exception does not apply.
        if (MLabel* label = asLabel(child))
            label->setTextColor(rgb);
    }
}

void MShape::scaleLineWidths(double factor)
{
    if (almostEqual(factor, 1.0, 4))
        return;
    CObList::Position position = m_elements.headPosition();
    while (position) {
        MGeometryElement* child = elementIn(m_elements.next(position));
        // Only leaves are scaled. The style of a shape keeps its width, so a later propagateStyle
        // puts that unscaled width back on the children.
        if (MShape* shape = asShape(child))
            shape->scaleLineWidths(factor);
        else
            child->style().scaleWidth(factor);
    }
}
