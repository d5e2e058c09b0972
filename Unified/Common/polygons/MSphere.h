// The sphere of the surface-area and volume worksheets: its outline and a dashed equator ring
// tilted by the view angle, with an optional radius or diameter and their labels.
#pragma once

#include "MShape.h"

class MBezierFigure;
class MLabel;
class MLineSegment;
class MSimpleEllipse;

// Children after construction: name + " Outline" (the circle of diameter 2r) and name + " Ring"
// (the same circle flattened vertically by cos(viewAngle), dashed grey). A view angle of 0 means
// a random one from 50 to 80 degrees. Scaling and moving act on the children; the stored values
// stay as constructed. Saved as the MShape form, int32 version 1, radius, view angle (doubles).
class MSphere : public MShape
{
    M_DECLARE_SERIAL(MSphere)

public:
    // Empty name, values 0, no children: what loading starts from.
    MSphere();
    MSphere(double radius, double viewAngle, const CString& name);
    MSphere(const MSphere& other);
    MSphere& operator=(const MSphere& other);
    ~MSphere() override;

    void serialize(CArchive& ar) override;
    MSphere* clone() const override;

    double radius() const { return m_radius; }
    double viewAngle() const { return m_viewAngle; }

    // Dashed red segments on the ring, appended; an empty name gives name + " Radius"
    // (" Diameter"). Null when the ring is gone.
    MLineSegment* addRadius(CString name);
    MLineSegment* addDiameter(CString name);
    // The segment with its default name, then the label on it or, when it does not fit inside
    // the ring, at the end of a curved leader arrow. Null when the ring is gone.
    MLabel* labelRadius(const MLabel& text);
    MLabel* labelDiameter(const MLabel& text);

private:
    MSimpleEllipse* ring() const;

    double m_radius = 0;
    double m_viewAngle = 0;
};
