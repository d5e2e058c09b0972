// A right pyramid over a triangle, built from its three side lengths and height.
#pragma once

#include "MPyramidEx.h"

class MLabel;

// Base side 1 runs from vertex 1 to vertex 2 with length side1, side 2 has side2, side 3 side3.
// Never mirrored. Unlike the other kinds, a scale scales the stored lengths too, so the net
// follows the drawing. Saved as the MPyramid form, int32 version 1, doubles side1, side2, side3,
// pyramidHeight.
class MTriangularPyramidEx : public MPyramidEx
{
    M_DECLARE_SERIAL(MTriangularPyramidEx)

public:
    // Named name + " Ex", all fields 0, nothing drawn.
    explicit MTriangularPyramidEx(const CString& name = CString());
    MTriangularPyramidEx(double side1, double side2, double side3, double height,
                         const CString& name);
    MTriangularPyramidEx(const MTriangularPyramidEx& other);
    ~MTriangularPyramidEx() override;

    void serialize(CArchive& ar) override;
    MTriangularPyramidEx* clone() const override;
    void scale(double factor) override;

    double side1() const { return m_side1; }
    double side2() const { return m_side2; }
    double side3() const { return m_side3; }
    double pyramidHeight() const { return m_pyramidHeight; }

    // Side 1..3 of the drawn base, outside, or on a dimension line beside it; null otherwise.
    MLabel* labelBaseSide(int side, const MLabel& text, bool dimensionLine);
    // Apex to the middle of side 1..3, the leader to the left when leaderLeft; null for another
    // side.
    MLabel* addSlantHeight(int side, const MLabel& text, bool leaderLeft);
    // The altitude overlay (apex to centroid) with its bracket's second arm toward the middle of
    // side 1..3 and its leader turning left of the altitude's downward direction when
    // leaderLeft, else right; null for another side.
    MLabel* addAltitude(int side, const MLabel& text, bool leaderLeft);

    // The net (PyramidNets.cpp): the base with side 2 along +x and a face on each side; both
    // modes give the same net, a mode other than 0 and 1 none.
    MShape* makeNet(MLabel sideOne, MLabel sideTwo, MLabel sideThree, MLabel slantOne,
                    MLabel slantTwo, MLabel slantThree, MLabel altitude, int mode,
                    MShape** unlabelled) const;

private:
    void buildDrawing();

    double m_side1 = 0;
    double m_side2 = 0;
    double m_side3 = 0;
    double m_pyramidHeight = 0;
};
