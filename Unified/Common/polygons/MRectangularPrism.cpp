// The rectangular prism's build and archive form:
//
//   int32 version 1, then the MPrism form
#include "MRectangularPrism.h"

#include "CArchive.h"
#include "MException.h"
#include "MRectangle.h"
#include "RandomNumbers.h"

// Builds a box figure in steps: a rectangle is centred and turned, a temporary prism is drawn over
// it, and this object takes the result over through adoptDrawing. The base class constructor gets
// just the name, because the rectangle does not exist until the body runs. The archive form puts
// this class's version ahead of the prism's own data.
M_IMPLEMENT_SERIAL(MRectangularPrism, "MPrism", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MRectangularPrism::MRectangularPrism(const CString& name) : MPrism(name) {}

MRectangularPrism::MRectangularPrism(double sideA, double sideB, double height, double rotation,
                                     double angleX, double angleY, const CString& name,
                                     bool randomTilt)
    : MPrism(name)
{
    // The misspelt suffix is part of the side names saved in files.
    MRectangle rectangle(sideA, sideB, name + " Intial Base");
    // Centring first puts the centroid on the pivot of the turn that follows, so the turn leaves
    // it there.
    rectangle.moveCentroidToOrigin();
    rectangle.rotate(MPoint(0, 0), rotation);
    if (randomTilt) {
        // A random tilt discards both angles the caller passed, not just the one about x.
        angleY = 0;
        angleX = randomInt(30, 80);
    }
    MPrism drawing(&rectangle, height, angleX, angleY, name);
    adoptDrawing(drawing);
}

MRectangularPrism::MRectangularPrism(const MRectangularPrism& other) : MPrism(CString())
{
    assign(other);
}

MRectangularPrism::~MRectangularPrism() = default;

MRectangularPrism* MRectangularPrism::clone() const
{
    return new MRectangularPrism(*this);
}

void MRectangularPrism::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion;
        MPrism::serialize(ar);
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    MPrism::serialize(ar);
}
