// A right pyramid over a regular polygon, built from its side count, side length and height.
#pragma once

#include "MPyramidEx.h"

class MLabel;

// Keeps the measurements it was made from beside the MPyramid fields; the net is computed from
// them, not from the drawing, and a scale leaves them as they are. The drawing is mirrored in
// x = 0 at random (flipped). Saved as the MPyramid form, int32 version 1, int32 sideCount,
// double sideLength, double pyramidHeight, int32 flipped.
class MPolygonPyramidEx : public MPyramidEx
{
    M_DECLARE_SERIAL(MPolygonPyramidEx)

public:
    // Named name + " Ex", all fields 0, nothing drawn.
    explicit MPolygonPyramidEx(const CString& name = CString());
    MPolygonPyramidEx(int sideCount, double sideLength, double height, const CString& name);
    MPolygonPyramidEx(const MPolygonPyramidEx& other);
    ~MPolygonPyramidEx() override;

    void serialize(CArchive& ar) override;
    MPolygonPyramidEx* clone() const override;

    int sideCount() const { return m_sideCount; }
    double sideLength() const { return m_sideLength; }
    double pyramidHeight() const { return m_pyramidHeight; }
    bool flipped() const { return m_flipped != 0; }

    // Side sideCount - 1 of the drawn base, outside; null when it does not exist.
    MLabel* labelBaseEdge(const MLabel& text);

    // Measure overlays: altitude (apex to centroid), apothem (centroid to the middle of side
    // sideCount, with a red centre dot, all on the drawn base) and slant height (apex to the
    // middle of side 1). Each returns the label at the end of its leader.
    MLabel* addAltitude(const MLabel& text);
    MLabel* addApothem(const MLabel& text);
    MLabel* addSlantHeight(const MLabel& text);

    // The net (PyramidNets.cpp): mode 0 a star of faces round the base, mode 1 a fan of faces
    // round the apex at (0, 0) with the base hung on one face; null for a mode other than 0 and
    // 1 or a side count that gives no polygon (*unlabelled then untouched).
    MShape* makeNet(MLabel baseEdge, MLabel apothem, MLabel slant, int mode,
                    MShape** unlabelled) const;

private:
    void buildDrawing();

    qint32 m_sideCount = 0;
    double m_sideLength = 0;
    double m_pyramidHeight = 0;
    qint32 m_flipped = 0;
};
