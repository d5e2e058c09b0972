// The square's archive form:
//
//   int32 version 1
//   MRectangle form (int32 version 1, MPolygon form)
#include "MSquare.h"

#include "CArchive.h"
#include "MException.h"

// Specialises the rectangle to a single side length, with matching marks and an archive layer of
// its own. Layout and numbering come from the rectangle's height and width constructor, which
// receives the side twice.
M_IMPLEMENT_SERIAL(MSquare, "MRectangle", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MSquare::MSquare(const CString& name) : MRectangle(name) {}

MSquare::MSquare(double side, CString name) : MRectangle(side, side, name) {}

MSquare::MSquare(const MSquare& other) : MRectangle(CString())
{
    assign(other);
}

MSquare::~MSquare() = default;

// All sides get one tick without any lengths being compared, unlike markRectangle, which measures
// first.
void MSquare::markSquare(int rgb)
{
    addRightAngleBrackets(1.0, rgb);
    addSideTicks(1, 1, rgb);
}

void MSquare::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion;
        // The rectangle adds its own version here, so two version numbers precede the polygon
        // form.
        MRectangle::serialize(ar);
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    MRectangle::serialize(ar);
}
