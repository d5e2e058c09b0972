// The triangular prism's drawing, labels and archive form:
//
//   MPrism form, int32 version 1, doubles side1, side2, side3, prismHeight
#include "MTriangularPrismEx.h"

#include "CArchive.h"
#include "MException.h"
#include "MLabel.h"
#include "MTriangle.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

M_IMPLEMENT_SERIAL(MTriangularPrismEx, "MPrism", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MTriangularPrismEx::MTriangularPrismEx(const CString& name) : MPrismEx(name + " Ex") {}

MTriangularPrismEx::MTriangularPrismEx(double side1, double side2, double side3, double prismHeight,
                                       const CString& name)
    : MPrismEx(name), m_side1(side1), m_side2(side2), m_side3(side3), m_prismHeight(prismHeight)
{
    buildDrawing();
}

MTriangularPrismEx::MTriangularPrismEx(const MTriangularPrismEx& other)
    : MPrismEx(other), m_side1(other.m_side1), m_side2(other.m_side2), m_side3(other.m_side3),
      m_prismHeight(other.m_prismHeight)
{
}

MTriangularPrismEx::~MTriangularPrismEx() = default;

MTriangularPrismEx* MTriangularPrismEx::clone() const
{
    return new MTriangularPrismEx(*this);
}

// The triangle from (side3, side1, side2) has side i of length side_i; turned by
// round(r + 90 - A/2) with A its angle at vertex 1 and r drawn from -A/3..A/3.
// Random draws in this order: jitter r, tilt 45..75.
void MTriangularPrismEx::buildDrawing()
{
    MTriangle base(m_side3, m_side1, m_side2, 1, CString());
    const double a = base.angle1();
    const int e = roundToInt(a / 3);
    base.rotate(MPoint(0, 0), roundToInt(randomInt(-e, e) + 90 - a / 2));
    build(base, m_prismHeight, randomInt(45, 75), 0, CString(), name());
}

MLabel* MTriangularPrismEx::labelSide(int side, const MLabel& text)
{
    if (side < 1 || side > 3)
        return nullptr;
    MPolygon* face = side == 2 ? drawnTop() : drawnBase();
    return labelOn(face ? face->side(side) : nullptr, text, true);
}

MLabel* MTriangularPrismEx::labelHeight(const MLabel& text)
{
    return labelOn(silhouetteEdge(), text, true);
}

void MTriangularPrismEx::serialize(CArchive& ar)
{
    MPrism::serialize(ar);
    if (ar.isStoring()) {
        ar << kVersion << m_side1 << m_side2 << m_side3 << m_prismHeight;
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    ar >> m_side1 >> m_side2 >> m_side3 >> m_prismHeight;
}
