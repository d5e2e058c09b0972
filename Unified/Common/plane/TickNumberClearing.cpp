#include "TickNumberClearing.h"

#include "LabelInk.h"
#include "MElementStyle.h"
#include "MFigurePreferences.h"
#include "MLabel.h"
#include "MPoint.h"
#include "MShape.h"
#include "MSimplePolygon.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// White around a number's ink: the grid stops this far (layout units, 1/1440 inch) from it.
constexpr int kClearingMargin = 15;
// A plotted element's ink this near a number's ink takes the number out: on paper a gap narrower
// than this reads as the line touching the digits.
constexpr int kCoverGuard = 10;
// Layout units a pixel where ink is looked for: a tenth of a point, finer than any pen a plane
// draws with.
constexpr double kUnitsPerPixel = 2;

// A letter's ink nearer a grid line's pen than this reads on paper as touching it: more than a
// 300-dot printer's dot (4.8 units) and the edge of its rendering.
constexpr int kLetterGridGap = 8;

const char* const kClearingSuffix = " Clearing";
const char* const kLetterClearingName = "Letter Clearing";

QString text(const CString& name)
{
    return QString::fromUtf8(name.text());
}

struct Box
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;

    bool meets(const Box& other) const
    {
        return left <= other.right && other.left <= right && bottom <= other.top &&
               other.bottom <= top;
    }
};

bool boundsOf(const MGeometryElement& element, bool withPen, Box& box)
{
    return element.bounds(0, 0, box.left, box.right, box.bottom, box.top, withPen);
}

// Whether the element, drawn as the page draws it, puts ink inside the box (y up).
bool inksInside(const MGeometryElement& element, const Box& box)
{
    const int width = int(std::ceil((box.right - box.left) / kUnitsPerPixel));
    const int height = int(std::ceil((box.top - box.bottom) / kUnitsPerPixel));
    if (width <= 0 || height <= 0)
        return false;
    QImage patch(width, height, QImage::Format_ARGB32_Premultiplied);
    patch.fill(Qt::white);
    {
        QPainter painter(&patch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setTransform(QTransform(1 / kUnitsPerPixel, 0, 0, -1 / kUnitsPerPixel,
                                        -box.left / kUnitsPerPixel, box.top / kUnitsPerPixel));
        element.paint(&painter, QPoint(0, 0), false);
    }
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(patch.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((row[x] | 0xFF000000u) != white)
                return true;
        }
    }
    return false;
}

// A fill the numbers under it show through: the shading of a region.
bool isTranslucentFill(const MGeometryElement& element)
{
    const auto* polygon = dynamic_cast<const MSimplePolygon*>(&element);
    return polygon && polygon->isFilled() && polygon->style().color().alpha() < 255;
}

// How far a pen may reach past an element's bounds: its whole width as it prints, and a unit.
int penReach(const MGeometryElement& element)
{
    const double width = element.style().width() * MFigurePreferences::lineThicknessFactor();
    return std::isfinite(width) && width > 0 ? int(std::min(width, 10000.0)) + 1 : 1;
}

// The ink a letter paints, as the page draws it. The label's own bounds start its ink at the pen,
// but a slanted letter reaches left of it: an italic "A" puts its foot about a tenth of its width
// past the pen, and a grid line there would touch it unseen.
bool paintedInkOf(const MLabel& letter, Box& box)
{
    InkBox ink;
    if (!labelInkBox(letter, ink))
        return boundsOf(letter, true, box);
    box = {int(std::floor(ink.left)), int(std::ceil(ink.right)), int(std::floor(ink.bottom)),
           int(std::ceil(ink.top))};
    return true;
}

// The label's set box and the given ink, grown by the clearing margin: the least a white box
// behind it covers.
Box clearingBoxOf(const Box& set, const Box& ink)
{
    return {std::min(set.left, ink.left - kClearingMargin),
           std::max(set.right, ink.right + kClearingMargin),
           std::min(set.bottom, ink.bottom - kClearingMargin),
           std::max(set.top, ink.top + kClearingMargin)};
}

// The box behind a label with its ink as its own bounds give it.
bool clearingBoxOf(const MLabel& label, Box& box)
{
    Box set, ink;
    if (!boundsOf(label, false, set))
        return false;
    if (!boundsOf(label, true, ink))
        ink = set;
    box = clearingBoxOf(set, ink);
    return true;
}

MSimplePolygon* whiteBox(const Box& box, const CString& name)
{
    auto* polygon = new MSimplePolygon(true, name);
    for (const MPoint& corner : {MPoint(box.left, box.bottom), MPoint(box.left, box.top),
                                 MPoint(box.right, box.top), MPoint(box.right, box.bottom)})
        polygon->addPoint(corner);
    polygon->style().setColor(0xFFFFFF, 255);
    polygon->style().setWidth(0);
    return polygon;
}

struct Leaves
{
    std::vector<MLabel*> numbers;
    std::vector<const MGeometryElement*> plotted;
};

void collect(const MShape& shape, bool inAxis, Leaves& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        MGeometryElement* element = shape.elementAt(i);
        if (!element)
            continue;
        const CString& name = element->name();
        if (auto* inner = dynamic_cast<MShape*>(element)) {
            collect(*inner, inAxis || isAxisPartName(name), out);
            continue;
        }
        if (auto* label = dynamic_cast<MLabel*>(element)) {
            if (isTickNumberName(name))
                out.numbers.push_back(label);
            continue;
        }
        if (inAxis || isAxisPartName(name) || isGridLineName(name) || isClearingName(name) ||
            isTranslucentFill(*element))
            continue;
        out.plotted.push_back(element);
    }
}

} // namespace

bool isTickNumberName(const CString& name)
{
    static const QRegularExpression tick(QStringLiteral("(^|\\s)[xy] = .+ Label$"));
    return tick.match(text(name)).hasMatch();
}

bool isGridLineName(const CString& name)
{
    static const QRegularExpression grid(QStringLiteral("(^|\\s)[xy] = \\S+$"));
    return grid.match(text(name)).hasMatch();
}

bool isAxisPartName(const CString& name)
{
    static const QRegularExpression axis(QStringLiteral("(^|\\s)[XY]-Axis( |$)"));
    return axis.match(text(name)).hasMatch();
}

CString clearingNameOf(const CString& tickNumberName)
{
    CString out = tickNumberName;
    out += kClearingSuffix;
    return out;
}

bool isClearingName(const CString& name)
{
    static const QRegularExpression clearing(
        QStringLiteral("(^|\\s)[xy] = .+ Label%1$").arg(QLatin1String(kClearingSuffix)));
    return clearing.match(text(name)).hasMatch() || name == CString(kLetterClearingName);
}

MSimplePolygon* makeTickNumberClearing(const MLabel& number, bool alongX, double axisClear)
{
    Box box;
    if (!clearingBoxOf(number, box))
        return nullptr;
    // The box stops short of the axis's pen.
    const int limit = -int(std::ceil(axisClear));
    if (alongX)
        box.top = std::min(box.top, limit);
    else
        box.right = std::min(box.right, limit);
    if (box.right <= box.left || box.top <= box.bottom)
        return nullptr;
    return whiteBox(box, clearingNameOf(number.name()));
}

bool clearGridBehindLetter(MShape& plane, const MLabel& letter)
{
    Box ink;
    if (!paintedInkOf(letter, ink))
        return false;
    const Box guard{ink.left - kLetterGridGap, ink.right + kLetterGridGap,
                    ink.bottom - kLetterGridGap, ink.top + kLetterGridGap};
    int lastGridLine = -1;
    bool near = false;
    for (int i = 0; i < plane.count(); ++i) {
        const MGeometryElement* element = plane.elementAt(i);
        if (!element || !isGridLineName(element->name()))
            continue;
        lastGridLine = i;
        Box line;
        if (near || !boundsOf(*element, true, line))
            continue;
        // The pen may reach past the bounds by up to its whole width.
        const int pen = penReach(*element);
        near = Box{line.left - pen, line.right + pen, line.bottom - pen, line.top + pen}.meets(
            guard);
    }
    Box set;
    if (!near || !boundsOf(letter, false, set))
        return false;
    const Box box = clearingBoxOf(set, ink);
    // Straight after the grid: the box hides grid lines and nothing else the plane draws.
    plane.insertElement(lastGridLine + 1, whiteBox(box, CString(kLetterClearingName)));
    return true;
}

int leaveOutCoveredTickNumbers(MShape& figure)
{
    Leaves leaves;
    collect(figure, false, leaves);
    if (leaves.plotted.empty())
        return 0;
    std::vector<Box> plottedBoxes(leaves.plotted.size());
    std::vector<bool> hasBox(leaves.plotted.size());
    for (size_t i = 0; i < leaves.plotted.size(); ++i) {
        hasBox[i] = boundsOf(*leaves.plotted[i], true, plottedBoxes[i]);
        // Some kinds leave their pen out of their bounds (a polygon, so an arrowhead): the box
        // that picks what to paint is grown by the whole pen.
        const int pen = penReach(*leaves.plotted[i]);
        Box& b = plottedBoxes[i];
        b = {b.left - pen, b.right + pen, b.bottom - pen, b.top + pen};
    }
    int removed = 0;
    for (MLabel* number : leaves.numbers) {
        Box ink;
        if (!boundsOf(*number, true, ink))
            continue;
        const Box guard{ink.left - kCoverGuard, ink.right + kCoverGuard, ink.bottom - kCoverGuard,
                        ink.top + kCoverGuard};
        bool covered = false;
        for (size_t i = 0; i < leaves.plotted.size() && !covered; ++i)
            covered =
                hasBox[i] && plottedBoxes[i].meets(guard) && inksInside(*leaves.plotted[i], guard);
        if (covered && figure.deleteElement(number))
            ++removed;
    }
    return removed;
}
