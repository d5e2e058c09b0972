// A right prism over a regular polygon, built from its side count, side length and height.
#pragma once

#include "MPrismEx.h"

class MLabel;

// Keeps the measurements it was made from; the net is computed from them. Drawn turned by 5..10
// degrees, tilted by 40..65 and mirrored in x = 0 at random. Saved as the MPrism form, int32
// version 1, int32 sideCount, double sideLength, double prismHeight.
class MPolygonPrismEx : public MPrismEx
{
    M_DECLARE_SERIAL(MPolygonPrismEx)

public:
    // Named name + " Ex", all fields 0, nothing drawn.
    explicit MPolygonPrismEx(const CString& name = CString());
    MPolygonPrismEx(int sideCount, double sideLength, double prismHeight, const CString& name);
    MPolygonPrismEx(const MPolygonPrismEx& other);
    ~MPolygonPrismEx() override;

    void serialize(CArchive& ar) override;
    MPolygonPrismEx* clone() const override;

    int sideCount() const { return m_sideCount; }
    double sideLength() const { return m_sideLength; }
    double prismHeight() const { return m_prismHeight; }

    // On lateral edge 2, left of its direction.
    MLabel* labelHeight(const MLabel& text);
    // The dashed red apothem from the drawn base's centroid to the middle of its side n, with
    // its bracket, a red centre dot and a curved leader to the label, all on the drawn base.
    MLabel* labelApothem(const MLabel& text);

    // The net (PrismNets.cpp): a strip of n rectangles with the two bases against it, mode 0 on
    // the same rectangle, mode 1 on random ones; the templates without text place nothing.
    // unlabelled, when given, receives the outline without labels. Null for a mode other than 0
    // and 1 or a prism without a polygon to unfold; *unlabelled is then untouched.
    MShape* makeNet(const MLabel& side, const MLabel& height, const MLabel& apothem, int mode,
                    MShape** unlabelled) const;

private:
    void buildDrawing();

    qint32 m_sideCount = 0;
    double m_sideLength = 0;
    double m_prismHeight = 0;
};
