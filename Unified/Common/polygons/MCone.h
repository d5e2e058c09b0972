// The cone of the surface-area and volume worksheets: a base ellipse tilted by the view angle and
// the two silhouette lines to the apex seen in perspective, with dimensions, labels, the altitude
// and its net.
#pragma once

#include "MPoint.h"
#include "MShape.h"

class MLabel;
class MLineSegment;
class MSimpleEllipse;

// Children after construction, each named with the cone's name followed by: " Base" (the
// ellipse of diameter 2r tilted by the view angle), " Left Side" (MLineSegment from (-X, Y) to
// the apex) and " Right Side" (from the apex to (X, Y)), where (X, Y) is the right-hand point of
// the base whose tangent runs through the apex. A view angle of 0 means a random one from 50 to
// 80 degrees. Scaling and moving act on the children; the stored values stay as constructed.
// Saved as the cylinder's form: MShape form, int32 version 1, height, radius, view angle.
class MCone : public MShape
{
    M_DECLARE_SERIAL(MCone)

public:
    // Empty name, values 0, no children: what loading starts from.
    MCone();
    MCone(double height, double radius, double viewAngle, const CString& name);
    MCone(const MCone& other);
    MCone& operator=(const MCone& other);
    ~MCone() override;

    void serialize(CArchive& ar) override;
    MCone* clone() const override;

    double height() const { return m_height; }
    double radius() const { return m_radius; }
    double viewAngle() const { return m_viewAngle; }

    // Dashed red segments on the base, appended; an empty name gives name + " Radius"
    // (" Diameter"). Null when the base is gone.
    MLineSegment* addRadius(CString name);
    MLineSegment* addDiameter(CString name);
    MLabel* labelRadius(const MLabel& text);
    MLabel* labelDiameter(const MLabel& text);
    // On the left side, 0.4 of the way from the base. Null without the side.
    MLabel* labelSlantHeight(const MLabel& text);
    // Dashed red from the apex to the base centre (name, or name + " Altitude"), with an
    // optional right-angle bracket tilted like the base. Null without the left side.
    MLineSegment* addAltitude(bool bracket, double bracketScale, CString name);
    // The base's centre; (0, 0) without children.
    MPoint baseCenter() const;
    // The apex lies in the base's bounding box, edges included.
    bool isApexInBaseBox() const;

    // ---- Net (MConeNet.cpp) ----

    // The lateral sector (radius the slant height s, angle r 360 / s) with the base circle
    // touching its arc; the caller owns it and *unlabelled when asked. Templates with empty text
    // place no label, and the diameter is labelled only without a radius text. Mode 0 puts the
    // circle at the arc's middle, mode 1 a random whole number of degrees from it; any other
    // mode gives null, as for the other solids.
    MShape* makeNet(const MLabel& radiusText, const MLabel& diameterText,
                    const MLabel& slantHeightText, int mode, MShape** unlabelled) const;

private:
    MSimpleEllipse* base() const;
    MLineSegment* side(int index) const;
    MPoint apex() const;

    double m_height = 0;
    double m_radius = 0;
    double m_viewAngle = 0;
};
