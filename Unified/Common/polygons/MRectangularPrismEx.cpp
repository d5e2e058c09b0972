// The box's drawing, labels and archive form:
//
//   MPrism form, int32 version 1, doubles sideA, sideB, prismHeight
#include "MRectangularPrismEx.h"

#include "CArchive.h"
#include "MException.h"
#include "MLabel.h"
#include "MRectangle.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

// Draws a box from three stored measurements, with a random turn, tilt and mirror image, and
// labels edges of the result. The constructor stores the measurements before buildDrawing reads
// them, and the labels depend on the sides that drawing leaves behind. Copying and loading carry
// the measurements along with the drawing, so neither draws new random numbers.
M_IMPLEMENT_SERIAL(MRectangularPrismEx, "MPrism", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MRectangularPrismEx::MRectangularPrismEx(const CString& name) : MPrismEx(name + " Ex") {}

MRectangularPrismEx::MRectangularPrismEx(double sideA, double sideB, double prismHeight,
                                         const CString& name)
    : MPrismEx(name), m_sideA(sideA), m_sideB(sideB), m_prismHeight(prismHeight)
{
    buildDrawing();
}

MRectangularPrismEx::MRectangularPrismEx(const MRectangularPrismEx& other)
    : MPrismEx(other), m_sideA(other.m_sideA), m_sideB(other.m_sideB),
      m_prismHeight(other.m_prismHeight)
{
}

MRectangularPrismEx::~MRectangularPrismEx() = default;

MRectangularPrismEx* MRectangularPrismEx::clone() const
{
    return new MRectangularPrismEx(*this);
}

// Random draws in this order: turn 35..55 about vertex 1 (the origin), tilt 45..75, mirror
// image 50 %.
void MRectangularPrismEx::buildDrawing()
{
    // sideA goes in as the rectangle's height, which makes it the length of sides 1 and 3;
    // swapping the arguments would exchange the labelled lengths.
    MRectangle base(m_sideA, m_sideB, CString());
    base.rotate(MPoint(0, 0), randomInt(35, 55));
    build(base, m_prismHeight, randomInt(45, 75), 0, CString(), name());
    if (percentChance(50))
        flipHorizontally();
}

MLabel* MRectangularPrismEx::labelSide4(const MLabel& text)
{
    MPolygon* base = drawnBase();
    // Without a drawn base a null side is handed on, so labelOn decides what happens then.
    return labelOn(base ? base->side(4) : nullptr, text, true);
}

MLabel* MRectangularPrismEx::labelHeight(const MLabel& text)
{
    // Rounding makes close areas agree: 11.6 and 12.4 both hash as 12 and so label the same edge.
    // No random number is drawn here.
    const double unit = hashUnit(roundToInt(basePolygon().area()));
    if (unit >= 0.5)
        return labelOn(lateralEdge(4), text, false);
    return labelOn(lateralEdge(2), text, true);
}

void MRectangularPrismEx::serialize(CArchive& ar)
{
    // The prism form comes first and the version after it, so loading must read them in that order
    // too.
    MPrism::serialize(ar);
    if (ar.isStoring()) {
        ar << kVersion << m_sideA << m_sideB << m_prismHeight;
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    ar >> m_sideA >> m_sideB >> m_prismHeight;
}
