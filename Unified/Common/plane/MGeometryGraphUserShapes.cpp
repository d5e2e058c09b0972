// The shape commands typed on a plane: line, rect, triangle, circle, ellipse and arc, each a call
// with numeric arguments in graph units.
#include "MGeometryGraph.h"

#include "GraphCommandParsing.h"
#include "MElementStyle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MSpiral.h"

#include <memory>

namespace {

constexpr int kDegrees = 90;
constexpr int kRadians = 91;
// Shape lines are 20 units wide at thickness 1, so 13, 20 and 30 for the editor's three.
constexpr int kShapeLineWidth = 20;

// Puts the common look on a figure. The width is set before scaleWidth, which works on the width
// already there: at thickness 1.5 the 20 units become 30. In the other order the thickness would
// be lost.
void styleShapeFigure(MGeometryElement& figure, int colour, double thickness)
{
    figure.style().setWidth(kShapeLineWidth);
    figure.style().setColor(colour, 255);
    figure.style().scaleWidth(thickness);
    figure.style().setLineStyle(0);
}

// The message for the n-th point of a figure that misses the plane.
const char* offGraphMessage(int index)
{
    // The index is not checked, so it must stay from 0 to 2. The longest list passed is
    // userTriangle's three points; a figure with more needs more messages first.
    static const char* const messages[] = {"First point is not on graph",
                                           "Second point is not on graph",
                                           "Third point is not on graph"};
    return messages[index];
}

} // namespace

// Parses the text as a numeric call, then picks a handler by the command word. A null result has
// two meanings, told apart by error: empty when the text is no shape command, a message when a
// shape word matched but its values were refused.
MGeometryElement* MGeometryGraph::userShapeCommand(const CString& command, int colour,
                                                   double thickness, CString& error)
{
    CString text(command);
    text.strip(kCommandBlanks);
    CString name;
    int count = 0;
    const std::unique_ptr<double[]> values =
        parseNumericCall(text, name, count, error, m_xTickMode == 3 ? kRadians : kDegrees);

    using Handler = MGeometryElement* (MGeometryGraph::*)(const double*, int, int, double,
                                                          CString&);
    static const struct
    {
        const char* word;
        Handler handler;
    } shapes[] = {{"line", &MGeometryGraph::userLine},       {"rect", &MGeometryGraph::userRect},
                  {"triangle", &MGeometryGraph::userTriangle},
                  {"circle", &MGeometryGraph::userCircle},
                  {"ellipse", &MGeometryGraph::userEllipse}, {"arc", &MGeometryGraph::userArc}};
    for (const auto& shape : shapes) {
        // When the parse yields no array the handler gets a count of 0. Each handler compares the
        // count before it reads a value, so the null pointer is not read and the user sees that
        // shape's usage text.
        if (commandWordIs(text, shape.word, false))
            return (this->*shape.handler)(values.get(), values ? count : 0, colour, thickness,
                                          error);
    }
    // Drops whatever the parse reported, so that text which is no shape does not look like a
    // refused shape.
    error = CString();
    return nullptr;
}

namespace {

// Styled, grouped under the plane's name and appended in graph units.
MGeometryElement* addShapeFigure(MGeometryGraph& plane, MGeometryElement* figure, int colour,
                                 double thickness)
{
    styleShapeFigure(*figure, colour, thickness);
    auto* group = new MShape(figure, plane.name().text());
    return plane.addGraphElement(group);
}

// Every point (x_i, y_i) of values on the plane, else the message of the first that is not.
bool pointsOnPlane(const MGeometryGraph& plane, const double* values, int points, CString& error)
{
    // values must hold two numbers per point, x first: point 1 is values[2] and values[3]. The
    // scan stops at the first miss, and on success error is left as it was.
    for (int i = 0; i < points; ++i) {
        if (!plane.containsXY(values[2 * i], values[2 * i + 1])) {
            error = offGraphMessage(i);
            return false;
        }
    }
    return true;
}

} // namespace

MGeometryElement* MGeometryGraph::userLine(const double* values, int count, int colour,
                                           double thickness, CString& error)
{
    if (count != 4) {
        error = "line(x1, y1, x2, y2)\nExactly four values required.";
        return nullptr;
    }
    if (!pointsOnPlane(*this, values, 2, error))
        return nullptr;
    auto* segment = new MSimpleLineSegment(values[0], values[1], values[2], values[3]);
    return addShapeFigure(*this, segment, colour, thickness);
}

MGeometryElement* MGeometryGraph::userRect(const double* values, int count, int colour,
                                           double thickness, CString& error)
{
    if (count != 4) {
        error = "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required.";
        return nullptr;
    }
    // The two given corners are enough to check, as the other two reuse their x and y values.
    if (!pointsOnPlane(*this, values, 2, error))
        return nullptr;
    auto* rectangle = new MSimplePolygon(false, CString());
    // The corners go round the outline, so neighbours share an x or a y: rect(1, 2, 5, 4) gives
    // (1,2), (5,2), (5,4), (1,4). Swapping the last two would make two sides cross.
    rectangle->addPointXY(values[0], values[1]);
    rectangle->addPointXY(values[2], values[1]);
    rectangle->addPointXY(values[2], values[3]);
    rectangle->addPointXY(values[0], values[3]);
    return addShapeFigure(*this, rectangle, colour, thickness);
}

MGeometryElement* MGeometryGraph::userTriangle(const double* values, int count, int colour,
                                               double thickness, CString& error)
{
    if (count != 6) {
        error = "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required.";
        return nullptr;
    }
    if (!pointsOnPlane(*this, values, 3, error))
        return nullptr;
    auto* triangle = new MSimplePolygon(false, CString());
    for (int i = 0; i < 3; ++i)
        triangle->addPointXY(values[2 * i], values[2 * i + 1]);
    return addShapeFigure(*this, triangle, colour, thickness);
}

MGeometryElement* MGeometryGraph::userCircle(const double* values, int count, int colour,
                                             double thickness, CString& error)
{
    if (count != 3) {
        error = "circle(xCenter, yCenter, radius)\nExactly three values required.";
        return nullptr;
    }
    const double x = values[0], y = values[1], r = values[2];
    if (!containsXY(x, y)) {
        error = "Center is not on graph";
        return nullptr;
    }
    // Written as a negation so that a NaN radius is refused too; r <= 0 would let it through.
    if (!(r > 0)) {
        error = "Radius must be positive";
        return nullptr;
    }
    // The four outermost points stand for the whole outline: circle(2, 0, 3) tests (5,0), (-1,0),
    // (2,3) and (2,-3).
    if (!containsXY(x + r, y) || !containsXY(x - r, y) || !containsXY(x, y + r)
        || !containsXY(x, y - r)) {
        error = "Circle goes off graph";
        return nullptr;
    }
    auto* circle = new MSimpleEllipse(MPoint(x, y), 2 * r, 2 * r);
    return addShapeFigure(*this, circle, colour, thickness);
}

MGeometryElement* MGeometryGraph::userEllipse(const double* values, int count, int colour,
                                              double thickness, CString& error)
{
    if (count != 4) {
        error = "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required.";
        return nullptr;
    }
    const double x = values[0], y = values[1], rx = values[2], ry = values[3];
    if (!containsXY(x, y)) {
        error = "Center is not on graph";
        return nullptr;
    }
    if (!(rx > 0) || !(ry > 0)) {
        error = "Radii must be positive";
        return nullptr;
    }
    if (!containsXY(x + rx, y) || !containsXY(x - rx, y) || !containsXY(x, y + ry)
        || !containsXY(x, y - ry)) {
        error = "Ellipse goes off graph";
        return nullptr;
    }
    // Full extents, not radii, and the one from ry goes first, the reverse of the command's order.
    auto* ellipse = new MSimpleEllipse(MPoint(x, y), 2 * ry, 2 * rx);
    return addShapeFigure(*this, ellipse, colour, thickness);
}

// The arc's centre may lie off the plane: only the box of the drawn curve has to be on it.
MGeometryElement* MGeometryGraph::userArc(const double* values, int count, int colour,
                                          double thickness, CString& error)
{
    if (count != 5) {
        error = "arc(xCenter, yCenter, radius, startAngle, endAngle)\n"
                "Exactly five values required.";
        return nullptr;
    }
    const double r = values[2];
    if (!(r > 0)) {
        error = "Radius must be positive";
        return nullptr;
    }
    // Equal start and end radii make the spiral a circular arc, built around the origin and then
    // moved to its centre. Unlike the other shapes it must exist before its fit can be tested, so
    // the unique_ptr frees it on the two failures below.
    auto arc = std::make_unique<MSpiral>(values[3], values[4], r, r, name());
    arc->translateBy(values[0], values[1]);
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!arc->bounds(0, 0, left, right, bottom, top, false)) {
        error = "Internal error";
        return nullptr;
    }
    // Two opposite corners settle the whole box, its sides being parallel to the axes.
    if (!containsXY(left, top) || !containsXY(right, bottom)) {
        error = "Arc goes off graph";
        return nullptr;
    }
    // The arc was given the plane's name when built and is added without a group, so it bypasses
    // addShapeFigure. The style must be complete before propagateStyle hands it on.
    styleShapeFigure(*arc, colour, thickness);
    arc->propagateStyle();
    return addGraphElement(arc.release());
}
