// A named segment of a figure: a base segment with the arrows, marks and labels drawn beside it.
#pragma once

#include "MShape.h"

class MExpression;
class MLabel;
class MPointElement;
class MSimpleLineSegment;
class MSimplePolygon;

// The sides of polygons, the lines of parallel-line figures, radii and diameters and the lines of
// construction worksheets are all MLineSegments. The group is named with the given name followed
// by " Group" and its base segment with the name itself; decorations are appended after the base
// and named from the group's name ("AB Group Point 1 Arrow"), so generators find them again.
//
// The base is the first child whenever the segment has one, and the child list owns it. The
// segment does not keep a pointer to it: it keeps only whether it has a base and reads the first
// child, so a base deleted or taken out through the MShape operations never leaves a dangling
// alias behind. Every operation that needs the base does nothing, or answers null, 0, false or
// (0, 0), when there is none.
//
// Transformations, painting, bounds, equality and the text side are MShape's. Saved as the MShape
// form followed by int32 schema 1; after loading, the first child is the base.
class MLineSegment : public MShape
{
    M_DECLARE_SERIAL(MLineSegment)

public:
    // The group alone, without a base (the class record's factory uses it before loading).
    explicit MLineSegment(const CString& name = CString());
    MLineSegment(double x1, double y1, double x2, double y2, const CString& name);
    MLineSegment(const MPoint& start, const MPoint& end, const CString& name);
    // A deep copy; the copy's base is its own first child.
    MLineSegment(const MLineSegment& other);
    MLineSegment& operator=(const MLineSegment& other);

    void serialize(CArchive& ar) override;
    MLineSegment* clone() const override;

    // Measurements and point operations of the base (the values in brackets without a base).
    MSimpleLineSegment* baseSegment() const; // (null)
    bool hasBase() const { return baseSegment() != nullptr; }
    MPoint startPoint() const; // (0, 0)
    MPoint endPoint() const;   // (0, 0)
    void setStartPoint(const MPoint& p);
    void setEndPoint(const MPoint& p);
    MPoint midpoint() const;
    // start + t (end - start); t is not limited to 0..1.
    MPoint pointAt(double t) const;
    double length() const;
    // Unit vector from start to end.
    MVector direction() const;
    // Moves the start (end) outward by d along the segment; a negative d shortens it.
    void extendStart(double d);
    void extendEnd(double d);
    void swapEnds();
    // Distance from p to the base's line, not clamped to the segment.
    double distanceTo(const MPoint& p) const;
    bool containsPoint(const MPoint& p) const;
    // 1 when p lies strictly left of the directed base, else 0.
    int sideOf(const MPoint& p) const;
    MPoint reflectPoint(const MPoint& p) const;
    MPoint footOf(const MPoint& p) const;
    // Whether the two bases cross; out is written only when they do.
    bool intersect(const MLineSegment& other, MPoint& out) const;

    // Decorations; each is appended to this group and returned.

    // An arrowhead pointing away from the segment, its tip 1.75 line widths beyond the start
    // (end). With trim the line is first shortened so the tip stands 18 units inside the old end.
    MSimplePolygon* addStartArrow(double size, bool trim);
    MSimplePolygon* addEndArrow(double size, bool trim);
    // Both arrows; returns the end one.
    MSimplePolygon* addArrows(double size, bool trim);
    // A row of count chevrons centred on the point at t, 115 * scale apart. A (0, 0) direction
    // means along the segment, pointing toward angles 0 up to 180.
    void addMarks(int count, double t, double scale, MVector direction, int rgb);
    // A row of count ticks across the segment centred on the point at t, 70 * scale apart.
    void addTicks(int count, double t, double scale, int rgb, MVector direction);
    // A dot at the point at t; a width of 0 keeps the dot's default width 72.
    MPointElement* addPointAt(double t, int width, const CString& name);
    // Dots named with the group's name + " Point 1" / " Point 2".
    MPointElement* addStartPoint(int width);
    MPointElement* addEndPoint(int width);
    MPointElement* addEndPoints(int width);
    // A separate segment continuing the line by length beyond the start (end), overlapping it by
    // 10 units; it takes this group's style and the base's style.
    MLineSegment* addStartExtension(double length);
    MLineSegment* addEndExtension(double length);

    // Labels and measures. Every label is a placed copy of the caller's template. Mode '-' centres
    // the label beside its point, '2' chooses a side placement from the direction, any other
    // character places the box along the direction.

    // A label beside a segment stands this far off it, plus the caller's distance.
    static constexpr double kLabelSideGap = 50;

    // Beside the point at t, on the left of the directed segment when side is set.
    MLabel* addLabel(const MLabel& templateLabel, bool side, double t, double distance, int mode,
                     const CString& name, bool addPoint);
    // Beyond the start (end), pointing away from the segment; distance does not enter.
    MLabel* addStartLabel(const MLabel& templateLabel, double distance, int mode,
                          const CString& name);
    MLabel* addEndLabel(const MLabel& templateLabel, double distance, int mode,
                        const CString& name);
    // Lengthens the base beyond the start (end) and labels the old end point.
    MLabel* extendStartWithLabel(double extension, const MLabel& templateLabel, bool side,
                                 bool arrow, double distance, int mode, const CString& name);
    MLabel* extendEndWithLabel(double extension, const MLabel& templateLabel, bool side, bool arrow,
                               double distance, int mode, const CString& name);
    // An extension segment with the label where it leaves this segment; returns the extension.
    MLineSegment* addStartExtensionWithLabel(double length, const MLabel& templateLabel, bool side,
                                             bool arrow, double distance, int mode,
                                             const CString& name);
    MLineSegment* addEndExtensionWithLabel(double length, const MLabel& templateLabel, bool side,
                                           bool arrow, double distance, int mode,
                                           const CString& name);
    // A blue dimension line beside the part between fromT and toT; returns its label.
    MLabel* addSideLabel(const MLabel& templateLabel, double fromT, double toT, bool side,
                         double labelT, double offset, double labelDistance, int mode);
    // The length (the base's length / scale when length <= 0) rounded to roundTo, at the middle.
    MLabel* addLengthLabel(bool side, double length, double roundTo, double scale);
    // A random linear expression in the variable that equals the length at variableValue.
    MLabel* addExpressionLabel(const MExpression& variable, int variableValue, bool side,
                               int spread, bool positiveCoefficient, int length, int step,
                               double scale);

    // Constructions drawn from the segment; each returns the main new segment.

    // The dashed red height from p to the base's line, with the base extended past the foot when
    // the foot lies outside and an optional bracket. Null without a base.
    MLineSegment* addAltitude(MPoint p, bool bracket, const CString& name, double scale);
    // The perpendicular through the point at t, leftLength to the left and rightLength to the
    // right. Null without a base.
    MLineSegment* addPerpendicularAt(double leftLength, double rightLength, double t, bool bracket,
                                     const CString& name);
    MLineSegment* perpendicularBisector(bool withArcs);
    // Reaches p pushed overshoot farther out: moves the base's end there (extendBase, null
    // returned) or adds a separate extension; null when that point is on the segment.
    MLineSegment* extendToward(MPoint p, double overshoot, bool extendBase);
    MLineSegment* addPerpendicularFrom(const MPoint& p, bool tight);
    // At the start when end is 1, at the end otherwise.
    MLineSegment* addPerpendicularAtEnd(int end, bool showConstruction);
    // p is a point of the segment.
    MLineSegment* addPerpendicularThrough(const MPoint& p, bool showConstruction);
    MLineSegment* addParallelThrough(const MPoint& p, bool showConstruction);

private:
    // The group's name + suffix.
    CString partName(const char* suffix) const;
    // The unit normal on the chosen side: the direction turned by +90 (side) or -90 degrees.
    MVector sideNormal(bool side) const;
    // A dot at the point, appended; width 0 keeps the dot's own pen width.
    MPointElement* addDot(const MPoint& at, int width, const CString& name);

    bool m_hasBase = false;
};
