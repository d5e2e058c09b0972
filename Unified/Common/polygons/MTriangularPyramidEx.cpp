// The triangular pyramid's drawing, labels, overlays, scale and archive form:
//
//   MPyramid form, int32 version 1, doubles side1, side2, side3, pyramidHeight
#include "MTriangularPyramidEx.h"

#include "CArchive.h"
#include "MException.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPolygon.h"
#include "MTriangle.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

M_IMPLEMENT_SERIAL(MTriangularPyramidEx, "MPyramid", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MTriangularPyramidEx::MTriangularPyramidEx(const CString& name) : MPyramidEx(name + " Ex") {}

MTriangularPyramidEx::MTriangularPyramidEx(double side1, double side2, double side3, double height,
                                           const CString& name)
    : MPyramidEx(name), m_side1(side1), m_side2(side2), m_side3(side3), m_pyramidHeight(height)
{
    buildDrawing();
}

MTriangularPyramidEx::MTriangularPyramidEx(const MTriangularPyramidEx& other)
    : MPyramidEx(other), m_side1(other.m_side1), m_side2(other.m_side2), m_side3(other.m_side3),
      m_pyramidHeight(other.m_pyramidHeight)
{
}

MTriangularPyramidEx::~MTriangularPyramidEx() = default;

MTriangularPyramidEx* MTriangularPyramidEx::clone() const
{
    return new MTriangularPyramidEx(*this);
}

// The triangle from (side3, side1, side2) puts vertex 1 at the origin and vertex 3 at
// (side3, 0), so side i has length side_i. Turning it by 90 - A/2 + r (A its angle at vertex 1,
// r drawn from -A/3..A/3) points that angle's bisector up, give or take a third of the angle.
// Random draws in this order: jitter r, tilt 45..75.
void MTriangularPyramidEx::buildDrawing()
{
    MTriangle base(m_side3, m_side1, m_side2, 1, CString());
    const double a = base.angle1();
    const int j = roundToInt(a / 3);
    const int r = randomInt(-j, j);
    base.rotate(MPoint(0, 0), roundToInt(90 - a * 0.5 + r));
    base.moveCentroidToOrigin();
    build(base, m_pyramidHeight, randomInt(45, 75), CString(), name());
}

void MTriangularPyramidEx::scale(double factor)
{
    m_side1 *= factor;
    m_side2 *= factor;
    m_side3 *= factor;
    m_pyramidHeight *= factor;
    MPyramidEx::scale(factor);
}

MLabel* MTriangularPyramidEx::labelBaseSide(int side, const MLabel& text, bool dimensionLine)
{
    if (side < 1 || side > 3)
        return nullptr;
    return labelDrawnBaseSide(side, text, dimensionLine);
}

MLabel* MTriangularPyramidEx::addSlantHeight(int side, const MLabel& text, bool leaderLeft)
{
    if (side < 1 || side > 3)
        return nullptr;
    return addSlantHeightOverlay(side, text, 0.6, MVector(200, 200), MVector(200, 100), 100,
                                 !leaderLeft);
}

MLabel* MTriangularPyramidEx::addAltitude(int side, const MLabel& text, bool leaderLeft)
{
    const MPolygon* base = drawnBase();
    const MLineSegment* arm = base && side >= 1 && side <= 3 ? base->side(side) : nullptr;
    if (!arm)
        return nullptr;
    return addAltitudeOverlay(text, arm->midpoint(), leaderLeft);
}

void MTriangularPyramidEx::serialize(CArchive& ar)
{
    MPyramid::serialize(ar);
    if (ar.isStoring()) {
        ar << kVersion << m_side1 << m_side2 << m_side3 << m_pyramidHeight;
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    ar >> m_side1 >> m_side2 >> m_side3 >> m_pyramidHeight;
}
