// The named group of figure elements: every composite figure is a shape or derives from one.
#pragma once

#include "CObList.h"
#include "MGeometryElement.h"
#include "MThreePointAngle.h"

#include <memory>
#include <type_traits>

class CPtrList;
class MExpression;
class MLabel;
class MLineSegment;
class MPointElement;
class MSimpleArc;
class MSimplePolygon;

// Owns its children (any figure element, shapes included) in drawing order and deletes them with
// itself. Generators build figures by adding children and find them again by name; every
// transformation is forwarded to the children, bounds and painting are their union, and the
// children are saved tagged by class name and copied by their own clone, so a copy keeps every
// child's class and fields. An element stands in one shape's list at a time; take... and remove...
// hand a child back to the caller without deleting it.
//
// The inline-alignment mode says how the shape sits on a text baseline when it is an item of
// running text: 1 hangs below it, 2 stands on it, 3 puts the shape's own y = 0 on it.
//
// Recursively means: this shape's children and, depth first in list order, the children of every
// child shape. Used by one thread at a time; no locks.
class MShape : public MGeometryElement
{
    M_DECLARE_SERIAL(MShape)

public:
    explicit MShape(const char* name = nullptr);
    // Appends and owns first.
    MShape(MGeometryElement* first, const char* name);
    // Empty name, then assign: the copy takes the other's name, style, children and mode.
    MShape(const MShape& other);
    MShape& operator=(const MShape& other) { return assign(other); }
    ~MShape() override;

    // Style and name, copies of the other's children in place of this shape's own, the mode.
    MShape& assign(const MShape& other);

    void serialize(CArchive& ar) override;
    MShape* clone() const override;
    ElementClass elementClass() const override { return {LeafClass::Other, true}; }

    // For named figure families saved as the shape form followed by their own int32 schema.
    // Storing writes both. Loading first drops what this object held (the shape's loader appends,
    // so a default base would stay in front of the saved one), then reads both, refusing a schema
    // above the given one; the schema read is returned.
    qint32 serializeShapeWithSchema(CArchive& ar, qint32 schema);

    // ---- Text form and label queries (MShapeText.cpp) ----

    // A shape drawn for a geometry name carries its mark-up "[keyword names]" as its manual-edit
    // text; the text form is the notation of that keyword (line, ray, segment, arc, triangle,
    // angle, circle and the measures), empty for anything else. Format 2 answers as LaTeX.
    CString text(int format) const override;
    bool hasText(int format) const override;
    // The children of every child in order: in effect the items the labels show.
    MPrintableList children() const override;
    // Some label, at any depth, holds an invalid item.
    bool hasInvalidContent() const;
    // Some label's content, at any depth, holds an expression node of the kind.
    bool containsKind(int expressionKind) const;
    // Every label, at any depth, drops its cached measurements, nested ones included.
    void invalidateLabelCaches();
    // The largest magnitude over the labels at any depth; false as soon as a label or a child
    // shape has none, and false when no label is found.
    bool maxMagnitude(double& out) const;

    // The child list. Indexes are zero-based; out of range gives null or false.
    //
    // Adding refuses (null, ownership stays with the caller) a null element, the shape itself
    // and a shape that holds this one, any of which would make the ownership a loop.
    MGeometryElement* addElement(MGeometryElement* element);
    // Before the child at index; appended when there is none there.
    MGeometryElement* insertElement(int index, MGeometryElement* element);
    MGeometryElement* elementAt(int index) const;
    int count() const { return m_elements.count(); }
    // The children in order, for walking the list; the shape keeps owning them.
    const CObList& elements() const { return m_elements; }
    MGeometryElement* takeElementAt(int index);
    bool deleteElementAt(int index);
    // Unlinks the element from this list or, recursively, from the first child shape holding it;
    // not deleted. Null when not found or when it is the shape itself.
    MGeometryElement* removeElement(MGeometryElement* element);
    bool deleteElement(MGeometryElement* element);
    // The shape itself, a child, or held by a child shape recursively.
    bool containsElement(const MGeometryElement* element) const;
    // Depth first, pre-order: the shape's own name first, then each child's name before its
    // children. The first match wins.
    MGeometryElement* findElement(const CString& name, bool ignoreCase) const;
    // As findElement, but the match is unlinked from its parent's list; a shape never takes
    // itself (null when its own name matches).
    MGeometryElement* takeElement(const CString& name, bool ignoreCase);
    // Moves all of other's children to the end of this list; nothing is copied. Does nothing when
    // other is this shape or holds it.
    void takeElements(MShape& other);
    // Appends a clone of each of other's children, in order.
    void appendCopies(const MShape& other);
    // Appends a plain MShape copy of other (children cloned, other's own class not kept).
    MShape* addShapeCopy(const MShape& other);
    // Appends a copy of the object, of the object's own class.
    template <class T> T* addCopy(const T& object);

    // Forwarded to every child in list order; translate reaches the children through translateBy.
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translateBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double angleX, double angleY) override;
    void mapToBasis(const MVector& u, const MVector& v) override;

    // The union of the children that report bounds; false when none does.
    bool bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                bool withPen) const override;
    // Every child at the same origin unless measureOnly; the shape's size.
    QSize paint(QPainter* painter, const QPoint& origin, bool measureOnly) const override;
    // Painted so that the left edge lands on pos.x and the upper edge on pos.y.
    virtual QSize paintAtBottomLeft(QPainter* painter, const QPoint& pos, bool measureOnly) const;
    // The shape as an item of running text, placed on the baseline by the inline-alignment mode;
    // drawing advances pos.x by its width.
    MExtent& drawInline(MExtent& out, QPainter* painter, QPoint& pos, bool measureOnly) const;
    // The element's line, then every child's at indent + 1.
    CString describe(int indent) const override;

    int inlineAlignment() const { return m_inlineAlignment; }
    void setInlineAlignment(int mode) { m_inlineAlignment = mode; }

    // Style.
    void setStyle(const MElementStyle& style);
    // The shape's style to every child, recursively.
    void propagateStyle();
    // The shape and, recursively, every child whose colour is not *exceptRgb (every child when
    // exceptRgb is null) take rgb; keepAlpha keeps a child's own alpha. Labels also take rgb as
    // their text colour, and child shapes always take it as their own colour.
    void setColor(int rgb, const int* exceptRgb, bool keepAlpha);
    // Line widths of every leaf, recursively, times the factor (rounded); 1 changes nothing.
    void scaleLineWidths(double factor);

    // Angle and measure decorations
    double addAngleArcs(int count, MPoint armA, MPoint vertex, MPoint armB, double radius,
                        int reflex, double radiusFactor, const CString& name, int rgb);
    double addAngleArcsFor(int count, const MThreePointAngle& angle, double radius,
                           double radiusFactor, const CString& name, int rgb);
    MShape* addRightAngleBracket(MPoint armA, MPoint vertex, MPoint armB, double scale, int rgb,
                                 const CString& name);
    MShape* addRightAngleBracket(const MThreePointAngle& angle, double scale, int rgb,
                                 const CString& name);
    MLabel* addAngleLabel(const MLabel& labelTemplate, MPoint armA, MPoint vertex, MPoint armB,
                          double radius, int mode, const CString& name, int inside);
    MLabel* addAngleLabelAt(const MLabel& labelTemplate, MPoint armA, MPoint vertex, MPoint armB,
                            double radius, int mode, const CString& name, int flag, int hasArc);
    MLabel* addAngleLabelFor(const MLabel& labelTemplate, const MThreePointAngle& angle,
                             double radius, int mode, const CString& name, int hasArc);
    // The label's printed ink wedged between the arms of the angle (inside it, behind the vertex
    // for a reflex one) so that every point of it stands at least clearance from each arm's line,
    // then pushed push further out from the vertex. The caller's clearance holds the arms' half
    // pen and the gap it wants; the ink, not the nominal box, is fitted, so parentheses and a
    // degree sign reaching to the corners of the box keep it too.
    MLabel* addAngleLabelClearOfArms(const MLabel& labelTemplate, const MThreePointAngle& angle,
                                     double clearance, double push, const CString& name);
    MLabel* addLabelAtPoint(const MLabel& labelTemplate, const MPoint& at, MVector direction,
                            double distance, int mode, const CString& name);
    MLabel* addAngleMeasure(const MThreePointAngle& angle, double measure, double roundTo,
                            int bracketForRight);
    MLabel* addAngleExpressionLabel(const MThreePointAngle& angle, const MExpression& variable,
                                    int variableValue, int spread, int positiveCoefficient,
                                    int value, int roundTo);
    bool addAngleExpressionLabels(const MThreePointAngle& angle1, const MThreePointAngle& angle2,
                                  const MExpression& variable, int variableValue, int spread,
                                  const MExpression& secondExpression, int value1, int value2,
                                  int roundTo, int mode1);
    bool addAngleExpressionLabels(const MThreePointAngle& angle1, const MThreePointAngle& angle2,
                                  const MThreePointAngle& angle3, const MExpression& variable,
                                  int variableValue, int spread,
                                  const MExpression& secondExpression, int value1, int value2,
                                  int value3, int roundTo, int mode1, int mode2);
    bool addAngleExpressionLabels(const MThreePointAngle& angle1, const MThreePointAngle& angle2,
                                  const MThreePointAngle& angle3, const MThreePointAngle& angle4,
                                  const MExpression& variable, int variableValue, int spread,
                                  const MExpression& secondExpression, int value1, int value2,
                                  int value3, int value4, int roundTo, int mode1, int mode2,
                                  int mode3);
    MSimplePolygon* addArrowhead(MPoint tip, MVector direction, double scale, const CString& name);
    MSimplePolygon* addMarkTriangle(MPoint point, MVector direction, double scale,
                                    const CString& name);
    MSimpleLineSegment* addTick(MPoint point, MVector direction, double scale, const CString& name);
    MPointElement* addPointElement(MPoint at, int rgb);
    MPointElement* addPointElementXY(double x, double y, int rgb);
    MPointElement* addPoint(const MPoint& at);

    // Constructions and shape tests
    MSimpleArc* addCompassArc(const MPoint& center, const MPoint& through, const CString& name);
    MLineSegment* addAngleBisectorConstruction(MPoint armA, MPoint vertex, MPoint armB,
                                               double length, int withConstruction,
                                               const CString& name);
    void randomFlipRotate(int flipPercent, int rotatePercent, int stepDegrees);
    bool rotateToFit(double maxWidth, double maxHeight, bool onlyShrink);
    MPoint center() const;
    void pinLabels();
    int leafCount() const;
    int signatureSum();
    int positionSignature() override;
    int normalizedSignature(bool normalize);
    bool hasEqualElement(const MGeometryElement& element) const;
    bool containsElementsOf(const MShape& other) const;
    virtual bool isEqualShape(const MShape& other) const;
    virtual bool isNotEqualShape(const MShape& other) const;
    bool removeEqualElements(const MGeometryElement& element);
    bool removeMatchingElements(const MShape& other);
    bool labelsOverlap(int margin, bool withPen) const;
    bool crosses(int margin, bool withPen) const;
    CObList* labels() const;
    void collectLabels(CPtrList& out) const;
    void collectSegments(CPtrList& out) const;
    bool hasUniformStyle() const;
    bool hasUniformColor() const;
    void extractElementsWithStyle(const MElementStyle& style, MShape* destination);
    void extractElementsWithColor(int rgb, MShape* destination);
    void extractLabels(MShape* destination);
    bool containsArc() const;
    bool containsBezier() const;
    bool containsCircle() const;
    bool containsEllipse() const;
    bool containsSegment() const;
    bool containsPolyLine() const;
    bool containsPolygon() const;
    bool hasLinework() const;

    // Measure lines
    MLabel* addAngleCallout(const MLabel& labelTemplate, int arcCount,
                            const MThreePointAngle& angle, MVector direction, double length,
                            double labelDistance, int mode, int rgb, const CString& name);
    MLabel* addAngleCallout(const MLabel& labelTemplate, int arcCount, MPoint armA, MPoint vertex,
                            MPoint armB, MVector direction, double length, double labelDistance,
                            int mode, int rgb, const CString& name, int reflex);
    MLabel* addDimensionLine(const MLabel& labelTemplate, MPoint from, MPoint to, int rgb, int side,
                             double position, double distance, int mode);

    // Solids whose child 0 is a rectangular drawn base (MShapeSolidBaseMarks.cpp): right-angle
    // marks at its vertices 1..4; ticks at the middle of its sides, ticksA on sides 1 and 3 across
    // side 2's direction turned by 90 degrees, ticksB on sides 2 and 4 across side 1's.
    void markBaseRightAngles(double size, int style);
    void markBaseSideTicks(int ticksA, int ticksB, double size, int colour);

private:
    // Whether element may join this list without making the ownership a loop.
    bool canAdopt(const MGeometryElement* element) const;

    CObList m_elements;
    int m_inlineAlignment = 1;
};

template <class T> T* MShape::addCopy(const T& object)
{
    static_assert(std::is_base_of<MGeometryElement, T>::value, "shapes hold figure elements");
    std::unique_ptr<MGeometryElement> copy(object.clone());
    T* typed = dynamic_cast<T*>(copy.get());
    if constexpr (!std::is_abstract<T>::value) {
        if (!typed) {
            // A class deriving from T without a clone of its own: T's copy is the closest.
            copy.reset(new T(object));
            typed = static_cast<T*>(copy.get());
        }
    }
    if (!typed)
        return nullptr;
    copy.release();
    addElement(typed);
    return typed;
}
