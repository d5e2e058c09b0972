// A right prism over a rectangle (a box), built from its two side lengths and height.
#pragma once

#include "MPrismEx.h"

class MLabel;

// Base sides 1 and 3 have length sideA, sides 2 and 4 sideB. Drawn turned by 35..55 degrees,
// tilted by 45..75 and mirrored in x = 0 at random. Saved as the MPrism form, int32 version 1,
// doubles sideA, sideB, prismHeight.
class MRectangularPrismEx : public MPrismEx
{
    M_DECLARE_SERIAL(MRectangularPrismEx)

public:
    // Named name + " Ex", all fields 0, nothing drawn.
    explicit MRectangularPrismEx(const CString& name = CString());
    MRectangularPrismEx(double sideA, double sideB, double prismHeight, const CString& name);
    MRectangularPrismEx(const MRectangularPrismEx& other);
    ~MRectangularPrismEx() override;

    void serialize(CArchive& ar) override;
    MRectangularPrismEx* clone() const override;

    double sideA() const { return m_sideA; }
    double sideB() const { return m_sideB; }
    double prismHeight() const { return m_prismHeight; }

    // Side 4 of the drawn base, left of its direction.
    MLabel* labelSide4(const MLabel& text);
    // On lateral edge 4 (right of it) or 2 (left), chosen by the rounded base area alone, so the
    // same measurements always label the same edge.
    MLabel* labelHeight(const MLabel& text);

    // The net (PrismNets.cpp): a strip of four faces with the two side faces against the third
    // (mode 0) or against random ones (mode 1). Otherwise as MPolygonPrismEx::makeNet.
    MShape* makeNet(const MLabel& sideA, const MLabel& sideB, const MLabel& height, int mode,
                    MShape** unlabelled) const;

private:
    void buildDrawing();

    double m_sideA = 0;
    double m_sideB = 0;
    double m_prismHeight = 0;
};
