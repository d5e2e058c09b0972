// The circle of figures: a named group whose first child, its base, is the circle primitive, with
// its centre point, radii, diameters, points and labels on the circle and tangent points.
#pragma once

#include "MShape.h"

class MLabel;
class MLineSegment;
class MPointElement;
class MSimpleCircle;

// The group is named name + " Group" and its base name. The name-only constructor makes a
// default base (centre (0, 0), radius 0), which loading removes before it reads the saved
// children; after loading the base is the first child when that is a circle. Without a base the
// centre counts as (0, 0) and the radius as 0. Radii and diameters are full MLineSegments, so
// generators can mark and label them. Saved as the MShape form, then int32 schema 1.
class MCircle : public MShape
{
    M_DECLARE_SERIAL(MCircle)

public:
    explicit MCircle(const CString& name = CString());
    MCircle(double cx, double cy, double radius, const CString& name);
    MCircle(const MPoint& center, double radius, const CString& name);
    MCircle(const MCircle& other);
    MCircle& operator=(const MCircle& other);
    ~MCircle() override;

    void serialize(CArchive& ar) override;
    MCircle* clone() const override;

    MSimpleCircle* baseCircle() const;
    bool hasBase() const { return baseCircle() != nullptr; }
    MPoint center() const;
    double radius() const;

    // centre + radius * the unit vector at the angle.
    MPoint pointAtAngle(double degrees) const;
    // Where a tangent from `from` touches the circle, counter-clockwise from the line centre ->
    // from (clockwise when asked). False, out unchanged, without a base or for `from` inside or
    // on the circle.
    bool tangentPoint(const MPoint& from, MPoint& out, bool clockwise) const;

    // A dot at the centre named name, or the group's name + " Center" when name is empty.
    MPointElement* addCenterPoint(const CString& name);
    MPointElement* addPointAtAngle(double degrees, const CString& name);
    // From the centre to the point at the angle.
    MLineSegment* addRadius(double degrees, const CString& name);
    // From the point opposite the angle to the point at it.
    MLineSegment* addDiameter(double degrees, const CString& name);

    // A copy of the template beside the point at the angle, outward (inward) along the radius.
    MLabel* addOuterLabel(const MLabel& labelTemplate, double degrees, double distance, int mode,
                          const CString& name);
    MLabel* addInnerLabel(const MLabel& labelTemplate, double degrees, double distance, int mode,
                          const CString& name);
    // addOuterLabel at the angle of target seen from the centre.
    MLabel* addLabelToward(const MLabel& labelTemplate, const MPoint& target, double distance,
                           int mode, const CString& name);

private:
    bool m_hasBase = false;
};

// Whether every label of the shape, nested shapes' too, stands clear of the circle of this centre
// and radius: the outline does not run through its box grown by outlineClearance, and no point of
// its box comes nearer the centre than centreClearance (a label over the centre's dot). The
// shape's own crossing test (MShape::crosses) sees no circle outline, so a figure built round a
// circle asks this as well. Boxes are the nominal ones at the labels' places; an empty label draws
// nothing and stands clear.
bool labelsClearOfCircle(const MShape& shape, const MPoint& centre, double radius,
                         double outlineClearance = 0, double centreClearance = 0);
