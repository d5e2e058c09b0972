// The regular pyramid's drawing, labels, overlays and archive form:
//
//   MPyramid form, int32 version 1, int32 sideCount, double sideLength, double pyramidHeight,
//   int32 flipped
#include "MPolygonPyramidEx.h"

#include "CArchive.h"
#include "MException.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "RandomNumbers.h"

// Draws a regular pyramid in oblique view from its side count, side length and height, then hangs
// labels and measure lines on that drawing. Only the constructor that takes measurements draws;
// copying and loading take over existing state without calling buildDrawing. The mirror choice
// made while drawing is kept, since the altitude and slant height overlays need it later and it
// goes into the archive.
M_IMPLEMENT_SERIAL(MPolygonPyramidEx, "MPyramid", 1)

namespace {

constexpr qint32 kVersion = 1;

} // namespace

MPolygonPyramidEx::MPolygonPyramidEx(const CString& name) : MPyramidEx(name + " Ex") {}

MPolygonPyramidEx::MPolygonPyramidEx(int sideCount, double sideLength, double height,
                                     const CString& name)
    : MPyramidEx(name), m_sideCount(sideCount), m_sideLength(sideLength), m_pyramidHeight(height)
{
    buildDrawing();
}

// Drawing afresh here would make new random draws, so the copy would differ from its source; the
// mirror flag is carried over with the rest.
MPolygonPyramidEx::MPolygonPyramidEx(const MPolygonPyramidEx& other)
    : MPyramidEx(other), m_sideCount(other.m_sideCount), m_sideLength(other.m_sideLength),
      m_pyramidHeight(other.m_pyramidHeight), m_flipped(other.m_flipped)
{
}

MPolygonPyramidEx::~MPolygonPyramidEx() = default;

MPolygonPyramidEx* MPolygonPyramidEx::clone() const
{
    return new MPolygonPyramidEx(*this);
}

// Random draws in this order: turn 5..10, tilt 40..65, mirror image 50 %.
void MPolygonPyramidEx::buildDrawing()
{
    MPolygon base(m_sideCount, m_sideLength, CString());
    base.rotate(MPoint(0, 0), randomInt(5, 10));
    build(base, m_pyramidHeight, randomInt(40, 65), CString(), name());
    m_flipped = percentChance(50) ? 1 : 0;
    if (m_flipped)
        flipHorizontally();
}

MLabel* MPolygonPyramidEx::labelBaseEdge(const MLabel& text)
{
    // With a side count of 1 or less there is no side n - 1; a four-sided base gets its label on
    // side 3.
    if (m_sideCount - 1 < 1)
        return nullptr;
    return labelDrawnBaseSide(m_sideCount - 1, text, false);
}

MLabel* MPolygonPyramidEx::addAltitude(const MLabel& text)
{
    const MPolygon* base = drawnBase();
    const MLineSegment* side = base ? base->side(m_sideCount) : nullptr;
    // Without a side the direction is zero, so the point passed on below falls on the foot itself;
    // unlike addApothem, the overlay is still requested.
    const MVector d = side ? side->direction() : MVector(0, 0);
    const MPoint foot = base ? base->centroid() : MPoint(0, 0);
    return addAltitudeOverlay(text, foot - d * 100, flipped());
}

// q1 = middle of the apothem + rot(u, -90) 20, q2 = S(0.75) - 150 u, q3 = S(0.9) + 50 u,
// q4 = S(0.9) + 0.4 |S| u, with S the side and u the apothem's direction.
MLabel* MPolygonPyramidEx::addApothem(const MLabel& text)
{
    MPolygon* base = drawnBase();
    MLineSegment* side = base ? base->side(m_sideCount) : nullptr;
    if (!side)
        return nullptr;
    const MPoint centre = base->centroid();
    const MPoint middle = side->midpoint();
    MLineSegment* apothem = newMeasureLine(centre, middle, centre, middle, side->startPoint());
    base->addElement(apothem);
    base->addElement(newCentreDot(centre, 0.7));
    const MVector u = apothem->direction();
    // The last point scales with the side: for |S| = 200 it lies 80 beyond S(0.9), past q3 at 50.
    return addMeasureLeader(base, apothem->midpoint() + u.rotated(-90) * 20,
                            side->pointAt(0.75) - u * 150, side->pointAt(0.9) + u * 50,
                            side->pointAt(0.9) + u * (0.4 * side->length()), text, 0);
}

MLabel* MPolygonPyramidEx::addSlantHeight(const MLabel& text)
{
    return addSlantHeightOverlay(1, text, 0.6, MVector(200, 200), MVector(200, 100), 100,
                                 flipped());
}

void MPolygonPyramidEx::serialize(CArchive& ar)
{
    // Names MPyramid rather than the direct base MPyramidEx, so the version follows straight after
    // the MPyramid form.
    MPyramid::serialize(ar);
    if (ar.isStoring()) {
        ar << kVersion << m_sideCount << m_sideLength << m_pyramidHeight << m_flipped;
        return;
    }
    qint32 version = 0;
    ar >> version;
    // Checked before this class's fields are read, while they still hold their old values.
    if (version > kVersion)
        throwLoadingFutureVersion();
    ar >> m_sideCount >> m_sideLength >> m_pyramidHeight >> m_flipped;
}
