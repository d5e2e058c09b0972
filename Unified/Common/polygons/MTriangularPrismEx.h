// A right prism over a triangle, built from its three side lengths and height.
#pragma once

#include "MPrismEx.h"

class MLabel;

// Base side i has length side_i. Drawn with the bisector at vertex 1 pointing up (give or take a
// third of that angle), tilted by 45..75 degrees, never mirrored. Saved as the MPrism form, int32
// version 1, doubles side1, side2, side3, prismHeight.
class MTriangularPrismEx : public MPrismEx
{
    M_DECLARE_SERIAL(MTriangularPrismEx)

public:
    // Named name + " Ex", all fields 0, nothing drawn.
    explicit MTriangularPrismEx(const CString& name = CString());
    MTriangularPrismEx(double side1, double side2, double side3, double prismHeight,
                       const CString& name);
    MTriangularPrismEx(const MTriangularPrismEx& other);
    ~MTriangularPrismEx() override;

    void serialize(CArchive& ar) override;
    MTriangularPrismEx* clone() const override;

    double side1() const { return m_side1; }
    double side2() const { return m_side2; }
    double side3() const { return m_side3; }
    double prismHeight() const { return m_prismHeight; }

    // Sides 1 and 3 on the drawn base, side 2 on the top, left of the direction; null otherwise.
    MLabel* labelSide(int side, const MLabel& text);
    // On the silhouette edge, left of its direction.
    MLabel* labelHeight(const MLabel& text);

    // The net (PrismNets.cpp): a strip of three faces with a triangle on each side, against the
    // longest side's face (mode 0) or random ones (mode 1), and the dashed altitude from vertex
    // 2 on the left triangle. Otherwise as MPolygonPrismEx::makeNet.
    MShape* makeNet(const MLabel& side1, const MLabel& side2, const MLabel& side3,
                    const MLabel& height, const MLabel& altitude, int mode,
                    MShape** unlabelled) const;

private:
    void buildDrawing();

    double m_side1 = 0;
    double m_side2 = 0;
    double m_side3 = 0;
    double m_prismHeight = 0;
};
