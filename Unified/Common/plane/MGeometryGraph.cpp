// The plane's set-up, copies, archive form and the conversions between graph and drawing units.
#include "MGeometryGraph.h"

#include "CArchive.h"
#include "MException.h"

#include <cmath>

// Keeps the plane's ranges and plot sizes and converts points, vectors, lengths and whole elements
// between graph and drawing units. Both scales are worked out from these fields on each call, so
// setExtents changes later conversions at once, while children already added keep the coordinates
// they were given. Copying and cloning both end in assign, and serialize writes and reads its
// values in one fixed order.
M_IMPLEMENT_SERIAL(MGeometryGraph, "MShape", 1)

namespace {

// Goes up when the saved fields change; a field added later is read only behind a test of the
// stored number, as the axis names are for 2.
constexpr qint32 kSchema = 2;

// Drawing units per graph unit; 0 when the range has no length or the size is not finite.
double scaleOf(double size, double low, double high)
{
    // Tested before the division, so high - low is above 0 there: size 4000 over -5..5 gives 4000
    // / 10 = 400.
    if (!MGeometryGraph::isUsableRange(low, high) || !std::isfinite(size))
        return 0;
    return size / (high - low);
}

// Division by a scale that may be 0 (an unusable range): the result is 0, never inf or NaN.
double dividedByScale(double value, double scale)
{
    return scale == 0 ? 0 : value / scale;
}

} // namespace

MGeometryGraph::MGeometryGraph(const CString& name) : MShape(name.text())
{
}

MGeometryGraph::MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double plotHeight,
                               double plotWidth, bool showAxisNames, bool showGrid,
                               bool equalScales, bool showTickLabels, const CString& name,
                               int xTickMode, int yTickMode, bool wholeStepsOnly)
    : MShape(name.text())
{
    // Must come before buildAxes, which reads these ranges and sizes and, with equalScales, may
    // shrink one of the sizes.
    setExtents(xMin, xMax, yMin, yMax, plotHeight, plotWidth);
    buildAxes(showAxisNames, showGrid, equalScales, showTickLabels, xTickMode, yTickMode,
              wholeStepsOnly);
}

MGeometryGraph::MGeometryGraph(const MGeometryGraph& other) : MShape(static_cast<const char*>(nullptr))
{
    assign(other);
}

MGeometryGraph::~MGeometryGraph() = default;

MGeometryGraph& MGeometryGraph::assign(const MGeometryGraph& other)
{
    // Leaves before the base class replaces the children with copies of themselves.
    if (this == &other)
        return *this;
    MShape::assign(other);
    m_plotWidth = other.m_plotWidth;
    m_plotHeight = other.m_plotHeight;
    m_xMin = other.m_xMin;
    m_xMax = other.m_xMax;
    m_yMin = other.m_yMin;
    m_yMax = other.m_yMax;
    m_xTickMode = other.m_xTickMode;
    m_yTickMode = other.m_yTickMode;
    m_xAxisName = other.m_xAxisName;
    m_yAxisName = other.m_yAxisName;
    return *this;
}

MGeometryGraph* MGeometryGraph::clone() const
{
    // The caller owns the copy. A new field has to be added to assign, or clones lose it.
    return new MGeometryGraph(*this);
}

void MGeometryGraph::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema << m_plotWidth << m_plotHeight << m_xMin << m_xMax << m_yMin << m_yMax;
        ar << m_xAxisName << m_yAxisName;
        return;
    }

    qint32 schema = 0;
    ar >> schema;
    // Checked before the fields are read, since a newer layout may not match the reads below.
    if (schema > kSchema)
        throwLoadingFutureVersion();
    ar >> m_plotWidth >> m_plotHeight >> m_xMin >> m_xMax >> m_yMin >> m_yMax;
    // Schema 1 holds no names, so the defaults go in first and replace whatever this object had.
    m_xAxisName = "x";
    m_yAxisName = "y";
    if (schema >= 2)
        ar >> m_xAxisName >> m_yAxisName;
    // Tick modes are not part of the saved form.
    m_xTickMode = 1;
    m_yTickMode = 1;
}

void MGeometryGraph::setExtents(int xMin, int xMax, int yMin, int yMax, double plotHeight,
                                double plotWidth)
{
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
    m_plotHeight = plotHeight;
    m_plotWidth = plotWidth;
}

void MGeometryGraph::getRanges(int& xMin, int& xMax, int& yMin, int& yMax) const
{
    xMin = m_xMin;
    xMax = m_xMax;
    yMin = m_yMin;
    yMax = m_yMax;
}

CString MGeometryGraph::rangeProblem(double low, double high)
{
    // Comes first because NaN fails both comparisons below and would otherwise pass as usable.
    if (!std::isfinite(low) || !std::isfinite(high))
        return "The ends of a range must be numbers.";
    if (low == high)
        return "The ends of a range must differ.";
    if (low > high)
        return "The lower end of a range must be less than the upper end.";
    return CString();
}

double MGeometryGraph::xScale() const
{
    // The int ends become doubles before they are subtracted, so a very wide range cannot
    // overflow.
    return scaleOf(m_plotWidth, m_xMin, m_xMax);
}

double MGeometryGraph::yScale() const
{
    return scaleOf(m_plotHeight, m_yMin, m_yMax);
}

MGeometryElement* MGeometryGraph::addGraphElement(MGeometryElement* element)
{
    if (!element)
        return nullptr;
    // The element must still be in graph units; one already in drawing units would be scaled
    // twice.
    scaleToDrawingUnits(*element);
    return addElement(element);
}

void MGeometryGraph::scaleToGraphUnits(MGeometryElement& element) const
{
    // An axis with scale 0 flattens the element to 0 along it, and scaling back cannot restore it.
    element.mapToBasis(MVector(dividedByScale(1, xScale()), 0),
                       MVector(0, dividedByScale(1, yScale())));
}

void MGeometryGraph::scaleToDrawingUnits(MGeometryElement& element) const
{
    // The vectors are the images of (1, 0) and (0, 1): with scales 400 and 200, (2, 3) lands on
    // (800, 600).
    element.mapToBasis(MVector(xScale(), 0), MVector(0, yScale()));
}

MPoint& MGeometryGraph::pointToGraphUnits(MPoint& p) const
{
    p.x = dividedByScale(p.x, xScale());
    p.y = dividedByScale(p.y, yScale());
    return p;
}

MPoint MGeometryGraph::vectorToGraphPoint(MVector& v) const
{
    v.x = dividedByScale(v.x, xScale());
    v.y = dividedByScale(v.y, yScale());
    return MPoint(v.x, v.y);
}

MPoint& MGeometryGraph::pointToDrawingUnits(MPoint& p) const
{
    p.x *= xScale();
    p.y *= yScale();
    return p;
}

MPoint MGeometryGraph::graphToDrawingPoint(const MPoint& p) const
{
    return MPoint(xScale() * p.x, yScale() * p.y);
}

MPoint MGeometryGraph::vectorToDrawingPoint(MVector& v) const
{
    v.x *= xScale();
    v.y *= yScale();
    return MPoint(v.x, v.y);
}

double MGeometryGraph::xLengthToDrawing(double x) const
{
    return xScale() * x;
}

double MGeometryGraph::yLengthToDrawing(double y) const
{
    return yScale() * y;
}

// Tests the ranges, not the scales: 5..-5 holds no value, yet 0..0 still holds 0.
bool MGeometryGraph::containsXY(const double& x, const double& y) const
{
    // Written so that NaN compares false and falls outside.
    return x >= m_xMin && x <= m_xMax && y >= m_yMin && y <= m_yMax;
}

bool MGeometryGraph::containsPoint(const MPoint& p) const
{
    // Goes through the virtual containsXY, so an override there governs both tests.
    return containsXY(p.x, p.y);
}
