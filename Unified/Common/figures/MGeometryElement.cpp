/*
 * Derives measurement, placement, scaling and saving for figure elements from a few virtual
 * operations that the concrete classes supply. Each measurement begins with bounds, which
 * boundingRect and size turn into integers; alignment, placement and fitting read those integers
 * and pass a shift to translateBy or a factor to scale. No measurement is stored here, so a helper
 * that has moved or scaled an element asks for its bounds again before the next step. Style and
 * name are the only state held, and they are also what this class writes ahead of a derived
 * class's own fields.
 */
#include "MGeometryElement.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "LineCalculations.h"
#include "MException.h"
#include "MSimpleLineSegment.h"
#include "NumericHelpers.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char* const kNameBlanks = " \t\n";
const char* const kManualEditPrefix = "ManualEdit=";
// Must equal the character count of the prefix, because manualEditText cuts the name at this
// position.
const int kManualEditPrefixLength = 11;

// Class records name their base class as text; a figure class is a shape when "MShape" stands in
// that chain. The walk is bounded, so a record naming itself as its own base cannot loop.
bool isShapeClass(const CRuntimeClass* record)
{
    // A longer cycle, such as two records naming each other, passes the base == name test and ends
    // here after 64 steps with false.
    for (int depth = 0; record && depth < 64; ++depth) {
        const CString name = record->className();
        if (name == "MShape")
            return true;
        const CString base = record->baseClassName();
        if (base.isEmpty() || base == name)
            return false;
        record = findRuntimeClass(base);
    }
    return false;
}

} // namespace

MGeometryElement::MGeometryElement(const char* name)
{
    // Goes through setName so that a name given at construction is stripped like one set later.
    setName(CString(name));
}

MGeometryElement::MGeometryElement(const MGeometryElement& other)
    : CObject(), MPrintable(other), m_style(other.m_style), m_name(other.m_name)
{
}

MGeometryElement::~MGeometryElement() = default;

// Copies style and name only; a derived class has to copy its own fields itself, as MLabel does.
MGeometryElement& MGeometryElement::operator=(const MGeometryElement& other)
{
    assignElement(other);
    return *this;
}

void MGeometryElement::assignElement(const MGeometryElement& other)
{
    if (this == &other)
        return;
    m_style = other.m_style;
    m_name = other.m_name;
}

void MGeometryElement::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << qint32(1) << m_name;
        m_style.serialize(ar);
        return;
    }
    // The schema is checked before anything else is read, so a refused file leaves name and style
    // untouched. Reading must follow the storing order: schema, name, style.
    qint32 schema = 0;
    ar >> schema;
    if (schema > 1)
        throwLoadingFutureVersion();
    ar >> m_name;
    m_style.serialize(ar);
}

void MGeometryElement::setName(const CString& name)
{
    m_name = name;
    m_name.strip(kNameBlanks);
}

// The argument is compared as given, while setName strips what it stores: asking for "A " does not
// find an element named "A ".
bool MGeometryElement::hasName(const CString& name, bool ignoreCase) const
{
    if (ignoreCase)
        return m_name.compareCaseInsensitive(name.text()) == 0;
    return m_name == name;
}

void MGeometryElement::markManualEdit(const CString& text)
{
    if (text.isEmpty())
        return;
    // Replaces the whole former name and bypasses setName, so trailing blanks in the mark-up
    // survive.
    m_name = CString(kManualEditPrefix) + text;
}

CString MGeometryElement::manualEditText() const
{
    // At least one character must follow the prefix: "manualedit=x" has 12 characters and yields
    // "x", while the bare prefix has 11 and yields an empty text, which hasManualEdit reports as
    // no edit.
    if (m_name.length() < kManualEditPrefixLength + 1)
        return CString();
    if (m_name.left(kManualEditPrefixLength).compareCaseInsensitive(kManualEditPrefix) != 0)
        return CString();
    return m_name.mid(kManualEditPrefixLength);
}

QByteArray MGeometryElement::serializedBytes(bool compressed, int level) const
{
    // The inner scope ends the archive and the buffer before data is read. Since serialize is
    // virtual, the bytes hold the derived class's full form, not just the common part.
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::Store);
        // Storing reads the element only; serialize serves both directions, hence the cast.
        const_cast<MGeometryElement*>(this)->serialize(ar);
        ar.detachDevice();
    }
    return compressed ? qCompress(data, level) : data;
}

MRect MGeometryElement::boundingRect(int x, int y) const
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    // The result can be ignored because bounds leaves the zeros in place when there is no extent.
    bounds(x, y, minX, maxX, minY, maxY, false);
    return MRect(minX, maxY, maxX, minY);
}

QSize MGeometryElement::size() const
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    if (!bounds(0, 0, minX, maxX, minY, maxY, false))
        return QSize(0, 0);
    // Both edges count, so minX 3 and maxX 7 give width 5. The subtraction runs in 64 bits because
    // the difference of two extreme ints does not fit in one.
    return QSize(saturateToInt(qint64(maxX) - minX + 1), saturateToInt(qint64(maxY) - minY + 1));
}

void MGeometryElement::alignCorner(int corner)
{
    const MRect r = boundingRect(0, 0);
    switch (corner) {
    case 1:
        // Converted to double before negating, since the lowest int has no positive counterpart.
        // With left 120 and bottom -30 the shift is (-120, 30).
        translateBy(-double(r.left), -double(r.bottom));
        break;
    case 2:
        translateBy(-double(r.right), -double(r.bottom));
        break;
    case 3:
        translateBy(-double(r.right), -double(r.top));
        break;
    case 4:
        translateBy(-double(r.left), -double(r.top));
        break;
    default:
        break;
    }
}

// left * 10300000 + top + bottom * 115000 + right * 7000, wrapping in 32 bits
int MGeometryElement::positionSignature()
{
    // Unsigned arithmetic makes the wrap well defined, where signed overflow would not be. Left 1,
    // top 2, right 3, bottom 0 give 10300000 + 2 + 0 + 21000 = 10321002.
    const MRect r = boundingRect(0, 0);
    const quint32 left = quint32(roundToInt(roundToMultiple(double(r.left), 1.0)));
    const quint32 top = quint32(roundToInt(roundToMultiple(double(r.top), 1.0)));
    const quint32 right = quint32(roundToInt(roundToMultiple(double(r.right), 1.0)));
    const quint32 bottom = quint32(roundToInt(roundToMultiple(double(r.bottom), 1.0)));
    return int(left * 10300000u + top + bottom * 115000u + right * 7000u);
}

CString MGeometryElement::describe(int indent) const
{
    CString text;
    for (int i = 0; i < indent; ++i)
        text += " |";
    text += " ";

    const CRuntimeClass* record = runtimeClass();
    if (!m_name.isEmpty())
        text += m_name + " ";
    text += "(";
    text += record ? record->className() : CString("?");
    text += ")";

    // Roles are recognised by the complete style, so an element whose width alone was changed
    // loses its tag.
    if (m_style.isEqual(MElementStyle::workStyle()))
        text += "  - Work Element";
    if (m_style.isEqual(MElementStyle::arcStyle()))
        text += "  - Arc Element";
    if (m_style.isEqual(MElementStyle::answerStyle()))
        text += "  - Answer Element";
    if (m_style.isEqual(MElementStyle::auxiliaryStyle()))
        text += "  - Auxiliary Element";

    // Asterisks mark shapes and square brackets everything else, including an element without a
    // class record.
    if (isShapeClass(record))
        text += "\t *" + m_style.describe() + "*";
    else
        text += "\t [" + m_style.describe() + "]";

    CString bytes;
    bytes.format("   %i bytes", serializedBytes(false, -1).size());
    text += bytes;
    text += "\n";
    return text;
}

void MGeometryElement::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    const QSize s = paint(painter, pen, measureOnly);
    // Only real drawing advances the pen; a measuring pass leaves it where it was.
    if (!measureOnly)
        pen.rx() = saturateToInt(qint64(pen.x()) + s.width());
    out = MExtent(s.width(), s.height(), s.height());
}

void MGeometryElement::flipHorizontally()
{
    reflect(MSimpleLineSegment(0, 0, 0, 1000, CString()));
}

void MGeometryElement::flipVertically()
{
    reflect(MSimpleLineSegment(0, 0, 1000, 0, CString()));
}

bool MGeometryElement::boundsCrossSegment(const MSimpleLineSegment& segment, bool withPen) const
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    // Without this exit the zeros would be tested as a box at the origin, and a segment through it
    // could count as crossing.
    if (!bounds(0, 0, minX, maxX, minY, maxY, withPen))
        return false;
    return segmentCrossesBox(segment.startPoint(), segment.endPoint(), minX, maxX, minY, maxY);
}

int MGeometryElement::truncToInt(double value)
{
    // NaN fails both comparisons below, and converting it or an out-of-range double to int is
    // undefined. So 2.9 gives 2, -2.9 gives -2 and 1e12 gives the largest int.
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return int(value);
}

int MGeometryElement::saturateToInt(qint64 value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

void centerHorizontallyOn(const MGeometryElement& reference, MGeometryElement& moved)
{
    const MRect r = reference.boundingRect(0, 0);
    const MRect m = moved.boundingRect(0, 0);
    // Half the difference of the edge sums is the distance between the centres. Reference 0 to 100
    // and moved 10 to 31 give (100 - 41) / 2 = 29. The first operand widens the whole sum to 64
    // bits.
    const qint64 dx = (qint64(r.left) + r.right - m.left - m.right) / 2;
    moved.translateBy(double(dx), 0);
}

void centerVerticallyOn(const MGeometryElement& reference, MGeometryElement& moved)
{
    const MRect r = reference.boundingRect(0, 0);
    const MRect m = moved.boundingRect(0, 0);
    const qint64 dy = (qint64(r.bottom) + r.top - m.bottom - m.top) / 2;
    moved.translateBy(0, double(dy));
}

void placeRightOf(const MGeometryElement& reference, MGeometryElement& moved, double gap)
{
    // Centring comes first and the rectangles are taken afterwards, so the horizontal shift starts
    // from where the element now stands.
    centerVerticallyOn(reference, moved);
    const MRect r = reference.boundingRect(0, 0);
    const MRect m = moved.boundingRect(0, 0);
    moved.translateBy(double(r.right) - double(m.left) + gap, 0);
}

void placeBelow(const MGeometryElement& reference, MGeometryElement& moved, double gap)
{
    centerHorizontallyOn(reference, moved);
    const MRect r = reference.boundingRect(0, 0);
    const MRect m = moved.boundingRect(0, 0);
    // With y pointing up, going below is a negative shift: bottom -50, top 30 and gap 10 give -90,
    // which puts the upper edge at -60.
    moved.translateBy(0, double(r.bottom) - double(m.top) - gap);
}

void placeAbove(const MGeometryElement& reference, MGeometryElement& moved, double gap)
{
    centerHorizontallyOn(reference, moved);
    const MRect r = reference.boundingRect(0, 0);
    const MRect m = moved.boundingRect(0, 0);
    moved.translateBy(0, double(r.top) - double(m.bottom) + gap);
}

MVector keepInkApart(const MGeometryElement& reference, MGeometryElement& moved, InkSide side,
                     double gap)
{
    int rLeft = 0, rRight = 0, rBottom = 0, rTop = 0;
    int mLeft = 0, mRight = 0, mBottom = 0, mTop = 0;
    if (!reference.bounds(0, 0, rLeft, rRight, rBottom, rTop, true) ||
        !moved.bounds(0, 0, mLeft, mRight, mBottom, mTop, true))
        return MVector(0, 0);
    MVector shift(0, 0);
    switch (side) {
    case InkSide::Left:
        // The clamp to 0 permits movement toward the chosen side only. With rLeft 100 and gap 10,
        // an mRight of 95 gives -5, while an mRight of 80 gives +10, which becomes 0. The other
        // sides mirror this.
        shift.x = std::min(0.0, double(rLeft) - gap - double(mRight));
        break;
    case InkSide::Right:
        shift.x = std::max(0.0, double(rRight) + gap - double(mLeft));
        break;
    case InkSide::Above:
        shift.y = std::max(0.0, double(rTop) + gap - double(mBottom));
        break;
    case InkSide::Below:
        shift.y = std::min(0.0, double(rBottom) - gap - double(mTop));
        break;
    }
    if (shift.x != 0 || shift.y != 0)
        moved.translateBy(shift.x, shift.y);
    return shift;
}

void MGeometryElement::scaleToWidth(double width)
{
    const QSize current = size();
    if (current.width() > 0)
        scale(width / current.width());
}

void MGeometryElement::scaleToHeight(double height)
{
    const QSize current = size();
    if (current.height() > 0)
        scale(height / current.height());
}

void MGeometryElement::scaleToArea(double area)
{
    const QSize current = size();
    // Area grows with the square of the factor, hence the root: 200 by 50 brought to area 2500 is
    // scaled by 0.5. The product is formed in double to avoid int overflow.
    if (current.width() > 0 && current.height() > 0 && area > 0)
        scale(std::sqrt(area / (double(current.width()) * current.height())));
}

// A limit of zero or below means no limit. Scaling is uniform and each step only shrinks, so a
// later step does not undo an earlier one. For 400 by 300 with maxArea 30000, the first step
// halves the figure to about 200 by 150, and a maxHeight of 100 then brings it to about 133 by
// 100.
void MGeometryElement::shrinkToFit(double maxArea, double maxHeight, double maxWidth)
{
    // Measured again only after a step has scaled the figure.
    QSize current = size();
    if (maxArea > 0 && maxArea < double(current.width()) * current.height()) {
        scaleToArea(maxArea);
        current = size();
    }
    if (maxHeight > 0 && maxHeight < current.height()) {
        scaleToHeight(maxHeight);
        current = size();
    }
    if (maxWidth > 0 && maxWidth < current.width())
        scaleToWidth(maxWidth);
}
