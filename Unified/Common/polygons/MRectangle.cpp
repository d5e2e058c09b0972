// The rectangle's layout and archive form:
//
//   int32 version 1
//   MPolygon form (MShape form, int32 version 1, int32 side count)
#include "MRectangle.h"

#include "CArchive.h"
#include "MException.h"

M_IMPLEMENT_SERIAL(MRectangle, "MPolygon", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MRectangle::MRectangle(const CString& name) : MPolygon(name) {}

MRectangle::MRectangle(double height, double width, const CString& name) : MPolygon(name)
{
    addVertex(MPoint(0, 0));
    addVertex(MPoint(0, height));
    addVertex(MPoint(width, height));
    addVertex(MPoint(width, 0));
}

MRectangle::MRectangle(const MRectangle& other) : MPolygon(CString())
{
    assign(other);
}

MRectangle::~MRectangle() = default;

MRectangle* MRectangle::clone() const
{
    return new MRectangle(*this);
}

void MRectangle::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion;
        MPolygon::serialize(ar);
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    MPolygon::serialize(ar);
}
