// The rectangular pyramid's build and archive form:
//
//   int32 version 1, then the MPyramid form
#include "MRectangularPyramid.h"

#include "CArchive.h"
#include "MException.h"
#include "MRectangle.h"

// Builds a pyramid figure from a rectangle that is centred on the origin, turned in its plane and
// used as the base of a temporary pyramid. This object then takes over that drawing through
// adoptDrawing, while copies go through assign. The archive form is a version number followed by
// the pyramid's own data.
M_IMPLEMENT_SERIAL(MRectangularPyramid, "MPyramid", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MRectangularPyramid::MRectangularPyramid(const CString& name) : MPyramid(name) {}

MRectangularPyramid::MRectangularPyramid(double sideA, double sideB, double height, double rotation,
                                         double angleX, const CString& name)
    : MPyramid(name)
{
    // The misspelt suffix is part of the side names saved in files.
    MRectangle rectangle(sideA, sideB, name + " Intial Base");
    rectangle.moveCentroidToOrigin();
    rectangle.rotate(MPoint(0, 0), rotation);
    // The rectangle is passed in its final position, since the pyramid is drawn from it at once; a
    // later turn of the local rectangle would come too late.
    MPyramid drawing(&rectangle, height, angleX, name);
    adoptDrawing(drawing);
}

MRectangularPyramid::MRectangularPyramid(const MRectangularPyramid& other) : MPyramid(CString())
{
    assign(other);
}

MRectangularPyramid::~MRectangularPyramid() = default;

MRectangularPyramid* MRectangularPyramid::clone() const
{
    return new MRectangularPyramid(*this);
}

void MRectangularPyramid::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion;
        MPyramid::serialize(ar);
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    MPyramid::serialize(ar);
}
