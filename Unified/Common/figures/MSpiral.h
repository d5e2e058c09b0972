// A spiral of figures: a Bezier curve about the origin whose radius grows linearly with the angle.
#pragma once

#include "MBezierFigure.h"

// Built once from its two angles and two radii, one piece per quarter turn and one for the rest;
// saved as its points (the four values are not kept), so a loaded spiral is exactly the saved
// curve. Saved as the MBezierFigure form, then int32 schema 1 of its own.
class MSpiral : public MBezierFigure
{
    M_DECLARE_SERIAL(MSpiral)

public:
    // An empty spiral (the factory's, before loading).
    MSpiral();
    // Anticlockwise when endAngle >= startAngle, else clockwise. No points for a negative radius
    // or equal angles.
    MSpiral(double startAngle, double endAngle, double startRadius, double endRadius,
            const CString& name);
    MSpiral(const MSpiral& other);
    MSpiral& operator=(const MSpiral& other);
    ~MSpiral() override;

    void serialize(CArchive& ar) override;
    MSpiral* clone() const override;
};
