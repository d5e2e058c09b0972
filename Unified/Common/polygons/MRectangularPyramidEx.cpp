// The rectangular pyramid's drawing, labels, overlays and archive form:
//
//   MPyramid form, int32 version 1, double sideA, double sideB, double pyramidHeight,
//   int32 flipped
#include "MRectangularPyramidEx.h"

#include "CArchive.h"
#include "MException.h"
#include "MLabel.h"
#include "MRectangle.h"
#include "RandomNumbers.h"

// Draws a rectangular pyramid from stored measurements at a random turn and tilt, mirrors it half
// the time, and adds labels and measure overlays. The mirror choice is kept as state because the
// overlays pick their side of the figure by it. It is therefore copied and archived with the
// measurements, and a reloaded figure still gets its overlays on the matching side.
M_IMPLEMENT_SERIAL(MRectangularPyramidEx, "MPyramid", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MRectangularPyramidEx::MRectangularPyramidEx(const CString& name) : MPyramidEx(name + " Ex") {}

MRectangularPyramidEx::MRectangularPyramidEx(double sideA, double sideB, double height,
                                             const CString& name)
    : MPyramidEx(name), m_sideA(sideA), m_sideB(sideB), m_pyramidHeight(height)
{
    buildDrawing();
}

MRectangularPyramidEx::MRectangularPyramidEx(const MRectangularPyramidEx& other)
    : MPyramidEx(other), m_sideA(other.m_sideA), m_sideB(other.m_sideB),
      m_pyramidHeight(other.m_pyramidHeight), m_flipped(other.m_flipped)
{
}

MRectangularPyramidEx::~MRectangularPyramidEx() = default;

MRectangularPyramidEx* MRectangularPyramidEx::clone() const
{
    return new MRectangularPyramidEx(*this);
}

// Random draws in this order: turn 35..55, tilt 45..75, mirror image 50 %.
void MRectangularPyramidEx::buildDrawing()
{
    MRectangle base(m_sideA, m_sideB, CString());
    base.rotate(MPoint(0, 0), randomInt(35, 55));
    build(base, m_pyramidHeight, randomInt(45, 75), CString(), name());
    // The choice is recorded before the flip and kept as an integer, the form in which the archive
    // stores it.
    m_flipped = percentChance(50) ? 1 : 0;
    if (m_flipped)
        flipHorizontally();
}

MLabel* MRectangularPyramidEx::labelSideA(const MLabel& text, bool dimensionLine)
{
    return labelDrawnBaseSide(1, text, dimensionLine);
}

MLabel* MRectangularPyramidEx::labelSideB(const MLabel& text, bool dimensionLine)
{
    // Side 4 runs from (width, 0) back to (0, 0) in the rectangle, and the width is sideB, hence
    // this number and not 2 for the second length.
    return labelDrawnBaseSide(4, text, dimensionLine);
}

MLabel* MRectangularPyramidEx::addAltitude(const MLabel& text)
{
    const MPolygon* base = drawnBase();
    // Mirroring swaps left and right, so the bracket arm changes to the opposite side of the base.
    // If the base or that side is absent, the origin stands in for the midpoint.
    const MLineSegment* side = base ? base->side(flipped() ? 1 : 3) : nullptr;
    return addAltitudeOverlay(text, side ? side->midpoint() : MPoint(0, 0), flipped());
}

MLabel* MRectangularPyramidEx::addSlantHeight(const MLabel& text)
{
    // The last argument is the opposite of the one addAltitude passes, so the two overlays respond
    // to a mirror image in opposite senses.
    return addSlantHeightOverlay(4, text, 0.7, MVector(300, 250), MVector(250, 100), 100,
                                 !flipped());
}

void MRectangularPyramidEx::serialize(CArchive& ar)
{
    MPyramid::serialize(ar);
    if (ar.isStoring()) {
        ar << kVersion << m_sideA << m_sideB << m_pyramidHeight << m_flipped;
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    // The fields must be read in the order they were written, and only after the version has been
    // checked.
    ar >> m_sideA >> m_sideB >> m_pyramidHeight >> m_flipped;
}
