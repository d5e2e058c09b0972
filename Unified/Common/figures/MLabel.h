// The text of a figure: a vertex letter, a length, an angle measure or a caption, placed at an
// anchor.
#pragma once

#include "MExtent.h"
#include "MGeometryElement.h"
#include "MMathList.h"

class MMathObject;

// A label holds its content as a math list (plain text, styled text or typeset math) and places
// the content's box beside its anchor. The placement code says on which side of the anchor the
// box lies:
//   horizontal   1 box starts at the anchor, 2 box ends at it, 4 box centred on its x
//                (none: the box starts at the anchor)
//   vertical     8 box top at the anchor, 0x20 box bottom at it, 0x40 box centred on its y
//                (none: the baseline lies on the anchor)
//   128 alone    the box is centred on the box position, pushed out from the anchor along the
//                direction far enough that its corner toward the anchor clears it
// A direction (from the anchor toward the text) chooses one of eight side codes by its angle and
// is kept so that turns and mirrors of the figure can choose again; the text itself always stays
// upright. A reference position, once set, is the point the label follows when the figure is
// scaled: the label keeps its distance from it instead of growing away from it.
//
// Owned by a named shape (MShape) or by the math object that holds it; generators and the
// decoration functions create labels, named shapes find them again by name. Saved through
// CArchive after the element part; a turn of the text (rotation) comes only from saved files.
class MLabel : public MGeometryElement
{
    M_DECLARE_SERIAL(MLabel)

public:
    // The placement codes the label reads; any sum of one horizontal and one vertical bit is a
    // placement, 128 stands alone.
    enum Placement
    {
        StartsAtAnchor = 0x01,
        EndsAtAnchor = 0x02,
        CentredHorizontally = 0x04,
        TopAtAnchor = 0x08,
        BottomAtAnchor = 0x20,
        CentredVertically = 0x40,
        AlongDirection = 0x80,
        Centred = CentredHorizontally | CentredVertically
    };

    // The modes the label operations of shapes take (MLineSegment::addLabel, MShape::
    // addAngleLabelAt, the polygon's labelSide and labelVertex, ...): how the label stands at the
    // point the operation computes. The values are the characters callers have always passed;
    // any value other than these places as ModeAlong does. A mode is never saved: the placement
    // it leads to is.
    enum Mode
    {
        // Centred, its anchor beyond the label's own half diagonal.
        ModeCentred = '-',
        // On the side code chosen from the direction.
        ModeBySide = '2',
        // Placement 128, pushed out along the direction.
        ModeAlong = '(',
        // Angle labels only: the box wedged between the arms.
        ModeInAngle = '<',
        // Angle labels only: the printed ink wedged between the arms.
        ModeInkInAngle = 'A'
    };

    // At (0, 0), placement Centred, empty content and name: what the class record makes.
    MLabel();
    // Empty content, direction (0, 0).
    MLabel(MPoint anchor, int placement, const CString& name = CString());
    // The text as one styled run in 8-point "Arial", black, plain (as makePlainLabel makes it).
    MLabel(const char* text, MPoint anchor, int placement, const CString& name = CString());
    MLabel(const CString& text, MPoint anchor, int placement, const CString& name = CString());
    // A copy of the object, or of the list, as the content.
    MLabel(const MMathObject& content, MPoint anchor, int placement,
           const CString& name = CString());
    MLabel(const MMathList& content, MPoint anchor, int placement, const CString& name = CString());
    // The direction is kept and the placement chosen from its angle (placeByAngle).
    MLabel(const MMathObject& content, MPoint anchor, MVector direction,
           const CString& name = CString());
    MLabel(const MMathList& content, MPoint anchor, MVector direction,
           const CString& name = CString());
    MLabel(const MLabel& other);
    MLabel& operator=(const MLabel& other);
    ~MLabel() override;

    // element part, int32 schema (2, or 3 with a rotation), int32 placement, box position,
    // anchor, content (math list form), direction, int32 reference set, reference position,
    // int32 rotation (schema 3 only).
    void serialize(CArchive& ar) override;
    MLabel* clone() const override;
    ElementClass elementClass() const override { return {LeafClass::Label, false}; }

    // With a reference position the label keeps its offset from the scaled reference; without
    // one its anchor and box position are scaled.
    void scale(double factor) override;
    // Anchor, box position and reference turn; a direction turns along and chooses the side again.
    void rotate(MPoint centre, double degrees) override;
    void translateBy(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double angleX, double angleY) override;
    void mapToBasis(const MVector& u, const MVector& v) override;

    // Draws the content with its baseline start at boxOrigin + origin (turned by the rotation
    // about the anchor, or the box position for code 128). Returns the content's size; measuring
    // a turned label returns the size of its turned box. An empty label draws nothing: (0, 0).
    QSize paint(QPainter* painter, const QPoint& origin, bool measureOnly) const override;
    // The content's box placed at (x, y); withPen keeps the box where paint puts the text but
    // sizes it by the printed ink. False for an empty label. Measured on a private scratch
    // painter, so a label measures the same on every device.
    bool bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY,
                bool withPen) const override;
    // The anchor snapped to whole units, mixed with the content's fingerprint.
    int positionSignature() override;

    // The children of the content.
    MPrintableList children() const override;

    // ---- Placement ----

    // Stores the code and forgets the direction, so later turns keep the code.
    void setPlacement(int code);
    int placement() const { return m_placement; }
    // Stores the direction and chooses the placement from its angle.
    void setDirection(const MVector& direction);
    const MVector& direction() const { return m_direction; }
    // The side code for a direction (degrees) from the anchor toward the label; a label of code
    // 128 computes its box position instead (placeAlongDirection). An empty label keeps its code.
    void placeByAngle(double angle);
    // The box position for code 128: the box centre along the direction, at the distance where
    // the box's corner toward the anchor reaches the anchor's side.
    void placeAlongDirection(double angle);
    // The start of the content's baseline for the measured extent of the content.
    MPoint boxOrigin(const MExtent& extent) const;

    MPoint anchor() const { return m_anchor; }
    void setAnchor(const MPoint& anchor) { m_anchor = anchor; }
    MPoint boxPosition() const { return m_boxPosition; }

    // The point the label follows when scaled; setting it puts it in use.
    void setReferencePosition(MPoint position);
    void setReferenceToAnchor();
    MPoint referencePosition() const { return m_referencePosition; }
    bool hasReferencePosition() const { return m_referenceSet; }

    // Turn of the text in degrees (from saved files only).
    int rotation() const { return m_rotation; }

    // Moves the box position (code 128) or else the anchor by d along the direction.
    void moveAlongDirection(double d);

    // ---- Content ----

    const MMathList& content() const { return m_content; }
    // Colours every item of the content: styled runs in their own colour field, vertical lists
    // through their lines, anything else through the holder.
    void setTextColor(int rgb);
    bool hasInvalidContent() const;
    bool maxMagnitude(double& out) const;
    // Drops the cached measurements of the content, nested ones included.
    void invalidateCache();

    // ---- Queries ----

    // Anchors equal under MVector::isEqual and equal contents; how named shapes match labels.
    bool isSameLabel(const MLabel& other) const;
    // The smallest distance from p to the corners and edge midpoints of boundingRect (0, 0).
    double distanceToBox(MPoint p) const;
    double boxDistance(MPoint p) const { return distanceToBox(p); }

private:
    // The point the text turns about: the box position for code 128, else the anchor.
    MPoint turnCentre() const;
    // The content's extent for bounds: nominal on the scratch painter, or its ink.
    MExtent contentExtent(bool ink) const;
    // Forgets both kept extents.
    void forgetExtents();
    bool hasDirection() const;
    // Every stored position through the point map; a direction is carried as the image of its
    // two ends, and the side is chosen again from the moved anchor.
    template <typename PointMap> void mapPoints(PointMap map);

    MMathList m_content;
    MPoint m_anchor;
    MPoint m_boxPosition;
    qint32 m_placement = Centred;
    MPoint m_referencePosition;
    bool m_referenceSet = false;
    qint32 m_rotation = 0;
    MVector m_direction;
    // The nominal and ink extents of the content, each kept once measured: building a figure
    // asks for the bounds of each label many times over, and every measurement typesets the
    // content (the ink one paints it too). Whatever changes the content or its colour, or drops
    // its cached measurements, drops both.
    mutable MExtent m_nominal;
    mutable MExtent m_ink;
    mutable bool m_nominalMeasured = false;
    mutable bool m_inkMeasured = false;
};
