// A right pyramid over a rectangle, built from its two side lengths and height.
#pragma once

#include "MPyramidEx.h"

class MLabel;

// Base sides 1 and 3 have length sideA, sides 2 and 4 sideB. Keeps the measurements it was made
// from; the net is computed from them and a scale leaves them as they are. The drawing is
// mirrored in x = 0 at random (flipped). Saved as the MPyramid form, int32 version 1, doubles
// sideA, sideB, pyramidHeight, int32 flipped.
class MRectangularPyramidEx : public MPyramidEx
{
    M_DECLARE_SERIAL(MRectangularPyramidEx)

public:
    // Named name + " Ex", all fields 0, nothing drawn.
    explicit MRectangularPyramidEx(const CString& name = CString());
    MRectangularPyramidEx(double sideA, double sideB, double height, const CString& name);
    MRectangularPyramidEx(const MRectangularPyramidEx& other);
    ~MRectangularPyramidEx() override;

    void serialize(CArchive& ar) override;
    MRectangularPyramidEx* clone() const override;

    double sideA() const { return m_sideA; }
    double sideB() const { return m_sideB; }
    double pyramidHeight() const { return m_pyramidHeight; }
    bool flipped() const { return m_flipped != 0; }

    // Side 1 (length sideA) and side 4 (length sideB) of the drawn base, outside, or on a
    // dimension line beside it.
    MLabel* labelSideA(const MLabel& text, bool dimensionLine);
    MLabel* labelSideB(const MLabel& text, bool dimensionLine);

    // Measure overlays: altitude (apex to centroid, bracket arm toward the middle of side 1 when
    // flipped, of side 3 otherwise) and slant height (apex to the middle of side 4).
    MLabel* addAltitude(const MLabel& text);
    MLabel* addSlantHeight(const MLabel& text);

    // The net (PyramidNets.cpp): mode 0 a cross, mode 1 a fan round the apex at (0, 0) with the
    // base on face 2; null for a mode other than 0 and 1 (*unlabelled then untouched).
    MShape* makeNet(MLabel sideThree, MLabel sideFour, MLabel slantOne, MLabel slantTwo, int mode,
                    MShape** unlabelled) const;

private:
    void buildDrawing();

    double m_sideA = 0;
    double m_sideB = 0;
    double m_pyramidHeight = 0;
    qint32 m_flipped = 0;
};
