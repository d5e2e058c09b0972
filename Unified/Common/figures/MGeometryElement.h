// The abstract base of everything that can stand in a figure: primitives, labels and named shapes.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "ElementClasses.h"
#include "MElementStyle.h"
#include "MPoint.h"
#include "MPrintable.h"
#include "MRect.h"
#include "MVector.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>

class QPainter;
class MSimpleLineSegment;

// Every element has a style and a name, implements the geometric operations (scale, turn, shift,
// mirror, a 3D turn seen in perspective, a change of basis), paints itself and reports its integer
// bounds; the measurements (bounding rectangle, size, corner alignment, position signature) derive
// from the bounds. An element is owned by exactly one shape or by the math object that holds it,
// is saved through CArchive by its own class (this class writes the common element part first)
// and stands inline in printed text through MPrintable. Copies are made with clone, which keeps
// the element's own class and every field.
//
// Coordinates are doubles in layout units (1440 per inch) with y pointing up, the space pages are
// painted in; angles are degrees, counter-clockwise positive. In bounds minY is the lower edge.
//
// Names find the parts of a figure again; they are stored without leading or trailing blanks, tabs
// and newlines. A name "ManualEdit=" (any case) followed by text carries the bracket mark-up the
// figure was drawn for.
class MGeometryElement : public CObject, public MPrintable
{
public:
    explicit MGeometryElement(const char* name = nullptr);
    MGeometryElement(const MGeometryElement& other);
    ~MGeometryElement() override;

    // The element part every figure class writes first: int32 schema 1, the name (CString form),
    // the style (MElementStyle form). A newer schema is refused.
    void serialize(CArchive& ar) override;

    // A new element of the same class with every field copied; the caller owns it.
    virtual MGeometryElement* clone() const = 0;
    // Which of the classes the figure operations tell apart the element is of: each of them
    // answers for itself and the classes derived from it, as a cast to it would.
    virtual ElementClass elementClass() const { return ElementClass(); }

    // Every coordinate times the factor, about the origin; radii and lengths scale with it.
    virtual void scale(double factor) = 0;
    // Counter-clockwise about the centre.
    virtual void rotate(MPoint centre, double degrees) = 0;
    void translate(const MVector& v) { translateBy(v.x, v.y); }
    virtual void translateBy(double dx, double dy) = 0;
    // Mirrored across the line through the segment's two points.
    virtual void reflect(const MSimpleLineSegment& mirror) = 0;
    // Every position taken at depth z, turned by angleX about the x axis and angleY about the y
    // axis, and seen in perspective (projectRotatedPoint).
    virtual void rotate3D(double z, double angleX, double angleY) = 0;
    // Every position (x, y) becomes x u + y v.
    virtual void mapToBasis(const MVector& u, const MVector& v) = 0;

    // Unless measureOnly, draws at origin + the element's coordinates (a null painter draws
    // nothing); returns the element's size.
    virtual QSize paint(QPainter* painter, const QPoint& origin, bool measureOnly) const = 0;
    // The integer extent of the element placed at (x, y); false when it has none, in which case
    // the outputs are left alone. withPen widens the sides by half the style width in the classes
    // that honour it.
    virtual bool bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                        bool withPen) const = 0;

    // {left = minX, top = maxY, right = maxX, bottom = minY} of bounds without the pen; all 0 when
    // the element has no extent.
    virtual MRect boundingRect(int x, int y) const;
    // (maxX - minX + 1, maxY - minY + 1), or (0, 0) without extent.
    virtual QSize size() const;
    // Scale so the size reaches the given width, height or area; nothing happens without extent.
    void scaleToWidth(double width);
    void scaleToHeight(double height);
    void scaleToArea(double area);
    // Shrinks to each positive limit the element exceeds, in the order area, height, width;
    // never enlarges.
    void shrinkToFit(double maxArea, double maxHeight, double maxWidth);
    // Moves the element so the corner comes to the origin: 1 lower left, 2 lower right, 3 upper
    // right, 4 upper left; other values do nothing.
    virtual void alignCorner(int corner);
    // A number generators compare to tell figures apart; wraps in 32 bits. Not const: a polygon
    // snaps its vertices to whole units while computing it.
    virtual int positionSignature();
    // One line of a debug dump: indentation, name (Class), roles, style, saved size.
    virtual CString describe(int indent) const;

    // Inline in text: the element hangs wholly below the baseline (ascent 0) and drawing advances
    // pen.x by its width.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;

    // Style and name of the other element.
    void assignElement(const MGeometryElement& other);

    MElementStyle& style() { return m_style; }
    const MElementStyle& style() const { return m_style; }

    const CString& name() const { return m_name; }
    void setName(const CString& name);
    bool hasName(const CString& name, bool ignoreCase) const;

    // A non-empty text makes the name "ManualEdit=" + text; an empty text changes nothing.
    void markManualEdit(const CString& text);
    CString manualEditText() const;
    bool hasManualEdit() const { return !manualEditText().isEmpty(); }

    // The element as its own serialize writes it, optionally qCompress-ed at the level.
    QByteArray serializedBytes(bool compressed, int level) const;

    // x becomes -x (mirror in the y axis); y becomes -y (mirror in the x axis).
    void flipHorizontally();
    void flipVertically();

    // Whether the segment crosses a side of the rectangle of bounds (0, 0). An element without
    // extent has no sides to cross: false.
    bool boundsCrossSegment(const MSimpleLineSegment& segment, bool withPen) const;

protected:
    MGeometryElement& operator=(const MGeometryElement& other);

    // Conversions for painting and bounds that stay defined for every double, however damaged the
    // file a figure came from: truncation toward zero, NaN giving 0, clamped to the int range.
    static int truncToInt(double value);
    static int saturateToInt(qint64 value);

private:
    MElementStyle m_style;
    CString m_name;
};

// Placement of one element against another, from the boundingRect (0, 0) of both; the moved
// element is shifted with translateBy. Halves are integer divisions truncating toward zero.
void centerHorizontallyOn(const MGeometryElement& reference, MGeometryElement& moved);
void centerVerticallyOn(const MGeometryElement& reference, MGeometryElement& moved);
// Centred vertically, the moved element's left edge gap units right of the reference's right edge.
void placeRightOf(const MGeometryElement& reference, MGeometryElement& moved, double gap);
// Centred horizontally, the moved element's upper edge gap units below the reference's lower edge.
void placeBelow(const MGeometryElement& reference, MGeometryElement& moved, double gap);
// Centred horizontally, the moved element's lower edge gap units above the reference's upper edge.
void placeAbove(const MGeometryElement& reference, MGeometryElement& moved, double gap);

// The side of a reference an element is kept on by keepInkApart.
enum class InkSide
{
    Left,
    Right,
    Above,
    Below
};
// Scaling moves the lines of a figure but leaves its labels their size, so room kept before a
// figure is scaled is not the room its page shows: this keeps it on the figure as drawn. The
// moved element goes straight toward the side, only as far as leaves gap units between its ink
// box and the reference's (bounds with the pen: labels by their printed ink, round elements by
// their pen); one already standing that far on that side stays. Returns the shift made, (0, 0)
// when none or when either element has no extent.
MVector keepInkApart(const MGeometryElement& reference, MGeometryElement& moved, InkSide side,
                     double gap);
