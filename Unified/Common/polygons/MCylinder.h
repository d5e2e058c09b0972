// The cylinder of the surface-area and volume worksheets: base and top ellipses tilted by the
// view angle and joined by the two silhouette lines, with dimensions, labels and its net.
#pragma once

#include "MShape.h"

class MLabel;
class MLineSegment;
class MSimpleEllipse;

// Children after construction, each named with the cylinder's name followed by: " Base", " Top"
// (ellipses of diameter 2r tilted by the view angle, the top moved up by the plain height),
// " Left Side" and " Right Side" (MLineSegments from the silhouette point T = (X, Y) up to
// (X, Y + height), and from (-X, Y + height) down to (-X, Y)). A view angle of 0 means a random
// one from 50 to 80 degrees. Scaling and moving act on the children; the stored values stay as
// constructed. Saved as the MShape form, int32 version 1, height, radius, view angle (doubles).
class MCylinder : public MShape
{
    M_DECLARE_SERIAL(MCylinder)

public:
    // Empty name, values 0, no children: what loading starts from.
    MCylinder();
    MCylinder(double height, double radius, double viewAngle, const CString& name);
    MCylinder(const MCylinder& other);
    MCylinder& operator=(const MCylinder& other);
    ~MCylinder() override;

    void serialize(CArchive& ar) override;
    MCylinder* clone() const override;

    double height() const { return m_height; }
    double radius() const { return m_radius; }
    double viewAngle() const { return m_viewAngle; }

    // Dashed red segments on the base, appended; an empty name gives name + " Radius"
    // (" Diameter"). Null when the base is gone.
    MLineSegment* addRadius(CString name);
    MLineSegment* addDiameter(CString name);
    // The segment with its default name, then its label inside the base or at the end of a
    // curved leader. Null when the base is gone.
    MLabel* labelRadius(const MLabel& text);
    MLabel* labelDiameter(const MLabel& text);
    // Beside the middle of the left (right) side, named name + " Height Label".
    MLabel* labelHeight(const MLabel& text, bool rightSide, double distance, int mode);

    // The base's far end and the top's near end are less than 80 apart.
    bool isTooFlat() const;

    // ---- Net (MCylinderNet.cpp) ----

    // The lateral rectangle 2 pi r by h with the two circles against its short edges, turned by
    // 90 degrees; the caller owns it and *unlabelled when asked. Templates with empty text
    // place no label, and the diameter is labelled only without a radius text. Mode 0 puts both
    // circles a quarter along the long edge, mode 1 at random; any other mode gives null.
    MShape* makeNet(const MLabel& radiusText, const MLabel& diameterText, const MLabel& heightText,
                    int mode, MShape** unlabelled) const;

private:
    MSimpleEllipse* ellipseAt(int index) const;
    MLineSegment* side(bool right) const;

    double m_height = 0;
    double m_radius = 0;
    double m_viewAngle = 0;
};
