#include "LabelInk.h"

#include "CPtrList.h"
#include "LineCalculations.h"
#include "MInkMemo.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MPointListElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "MVector.h"
#include "PointPrimitives.h"
#include "PointToSegmentDistance.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

// An arc is measured as the chain of its chords a degree apart: on the largest figure radius
// (a few thousand units) a chord strays from the arc by well under a unit.
constexpr double kArcStepDegrees = 1;

// A cubic piece of a curve is measured as this many chords: a quarter turn of the drawn sector's
// arc (800 units) strays from its chords by a quarter of a unit.
constexpr int kCurveSteps = 32;

// Distance from p to the box, 0 inside it.
double pointToBox(const MPoint& p, const InkBox& box)
{
    const double dx = p.x < box.left ? box.left - p.x : p.x > box.right ? p.x - box.right : 0;
    const double dy = p.y < box.bottom ? box.bottom - p.y : p.y > box.top ? p.y - box.top : 0;
    return std::hypot(dx, dy);
}

// Distance from the segment ab to the box, 0 where it enters or crosses it.
double segmentToBox(const MPoint& a, const MPoint& b, const InkBox& box)
{
    if (pointToBox(a, box) == 0 || pointToBox(b, box) == 0)
        return 0;
    const MPoint corners[4] = {MPoint(box.left, box.bottom), MPoint(box.right, box.bottom),
                               MPoint(box.right, box.top), MPoint(box.left, box.top)};
    double nearest = std::min(pointToBox(a, box), pointToBox(b, box));
    for (int i = 0; i < 4; ++i) {
        MPoint crossing;
        if (segmentIntersection(a, b, corners[i], corners[(i + 1) % 4], crossing))
            return 0;
        nearest = std::min(nearest, pointToSegmentDistance(corners[i], a, b));
    }
    return nearest;
}

// Distance from the chain of points to the box.
double chainToBox(const std::vector<MPoint>& points, bool closed, const InkBox& box)
{
    double nearest = kFar;
    if (points.size() == 1)
        return pointToBox(points[0], box);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        nearest = std::min(nearest, segmentToBox(points[i], points[i + 1], box));
    if (closed && points.size() > 2)
        nearest = std::min(nearest, segmentToBox(points.back(), points.front(), box));
    return nearest;
}

// Distance from the circle's path to the box: from the box's nearest point inward, or from its
// farthest corner outward, 0 when the path runs between them.
double circleToBox(const MPoint& centre, double radius, const InkBox& box)
{
    const double nearest = pointToBox(centre, box);
    double farthest = 0;
    for (const MPoint& corner : {MPoint(box.left, box.bottom), MPoint(box.right, box.bottom),
                                 MPoint(box.right, box.top), MPoint(box.left, box.top)})
        farthest = std::max(farthest, std::hypot(corner.x - centre.x, corner.y - centre.y));
    if (radius < nearest)
        return nearest - radius;
    if (radius > farthest)
        return radius - farthest;
    return 0;
}

// Distance from the tips a mitring pen paints past the chain's corners to the box: at each corner
// the triangle between the pen's two outer edges and the point where they meet, which for an
// arrowhead's sharp barbs lies several half pens past the corner. Taken whole up to four pens
// past the corner, beyond any miter limit the page cuts it at, so the ink is never thought
// smaller than it prints, while a chain turning back on itself does not reach across the figure.
double mitresToBox(const std::vector<MPoint>& points, bool closed, double halfPen,
                   const InkBox& box)
{
    const std::size_t n = points.size();
    double nearest = kFar;
    if (n < 3)
        return nearest;
    const std::size_t first = closed ? 0 : 1, last = closed ? n : n - 1;
    for (std::size_t i = first; i < last; ++i) {
        const MPoint& v = points[i];
        const MPoint& before = points[(i + n - 1) % n];
        const MPoint& after = points[(i + 1) % n];
        const double ax = v.x - before.x, ay = v.y - before.y;
        const double bx = after.x - v.x, by = after.y - v.y;
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        const double turn = ax * by - ay * bx;
        if (la == 0 || lb == 0 || turn == 0)
            continue;
        // The outer side of the corner is away from the turn.
        const double side = turn > 0 ? -1 : 1;
        const MPoint outA(v.x - side * ay / la * halfPen, v.y + side * ax / la * halfPen);
        const MPoint outB(v.x - side * by / lb * halfPen, v.y + side * bx / lb * halfPen);
        // Where the outer edges, carried on along each side, meet.
        const double t = ((outB.x - outA.x) * by - (outB.y - outA.y) * bx) / turn;
        MPoint tip(outA.x + t * ax, outA.y + t * ay);
        const double reach = std::hypot(tip.x - v.x, tip.y - v.y), longest = 8 * halfPen;
        if (reach > longest)
            tip = MPoint(v.x + (tip.x - v.x) * longest / reach,
                         v.y + (tip.y - v.y) * longest / reach);
        nearest = std::min({nearest, segmentToBox(outA, tip, box), segmentToBox(tip, outB, box)});
    }
    return nearest;
}

std::vector<MPoint> pointsOf(const MPointListElement& list)
{
    std::vector<MPoint> points;
    for (int i = 0; i < list.pointCount(); ++i) {
        MPoint p;
        if (list.pointAt(i, p))
            points.push_back(p);
    }
    return points;
}

// The curve as the chain of its complete pieces' chords, from its start to its end.
std::vector<MPoint> curveChain(const MSimpleBezierFigure& curve)
{
    std::vector<MPoint> points;
    MPoint p0, c1, c2, p1;
    for (int i = 0; curve.curve(i, p0, c1, c2, p1); ++i) {
        if (points.empty())
            points.push_back(p0);
        for (int k = 1; k <= kCurveSteps; ++k) {
            double x = 0, y = 0;
            bezierPoint(p0, c1, c2, p1, double(k) / kCurveSteps, &x, &y);
            points.emplace_back(x, y);
        }
    }
    return points;
}

} // namespace

void forEachLeaf(const MShape& shape, const std::function<void(const MGeometryElement&)>& visit)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (!element)
            continue;
        if (auto* inner = dynamic_cast<const MShape*>(element))
            forEachLeaf(*inner, visit);
        else
            visit(*element);
    }
}

std::vector<MPoint> arcChain(const MSimpleArc& arc)
{
    std::vector<MPoint> points;
    const double sweep = arc.endAngle() - arc.startAngle();
    const int steps = std::max(1, int(std::ceil(sweep / kArcStepDegrees)));
    for (int i = 0; i <= steps; ++i) {
        const double radians = (arc.startAngle() + sweep * i / steps) * M_PI / 180;
        points.emplace_back(arc.center().x + arc.radius() * std::cos(radians),
                            arc.center().y + arc.radius() * std::sin(radians));
    }
    return points;
}

bool labelInkBox(const MLabel& label, InkBox& box)
{
    if (label.content().count() == 0 || label.rotation() != 0)
        return false;
    const MExtent nominal = label.content().measure();
    const MPoint start = label.boxOrigin(nominal);
    // The page starts the pen at the whole unit below the origin.
    const double penX = std::trunc(start.x);
    const double penY = std::trunc(start.y);
    const MRect ink = MInkMemo::inkRectAtUnitZoom(label.content());
    if (ink.right <= ink.left || ink.top <= ink.bottom)
        return false;
    box = {penX + ink.left, penX + ink.right, penY + ink.bottom, penY + ink.top};
    return true;
}

bool strokedInkBox(const MPointListElement& outline, bool closed, const QPen& pen, InkBox& box)
{
    QPainterPath path;
    for (int i = 0; i < outline.pointCount(); ++i) {
        MPoint p;
        if (!outline.pointAt(i, p))
            continue;
        if (path.elementCount() == 0)
            path.moveTo(p.x, p.y);
        else
            path.lineTo(p.x, p.y);
    }
    if (path.elementCount() == 0)
        return false;
    if (closed)
        path.closeSubpath();
    const QRectF ink = QPainterPathStroker(pen).createStroke(path).boundingRect();
    box = {ink.left(), ink.right(), ink.top(), ink.bottom()};
    return true;
}

int outlineInkBelowBounds(const MShape& shape)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!shape.bounds(0, 0, minX, maxX, minY, maxY, false))
        return 0;
    double lowest = minY;
    forEachLeaf(shape, [&](const MGeometryElement& element) {
        auto* outline = dynamic_cast<const MPointListElement*>(&element);
        const bool closed = dynamic_cast<const MSimplePolygon*>(&element) != nullptr;
        if (!outline || (!closed && !dynamic_cast<const MSimplePolyLine*>(&element)))
            return;
        InkBox ink;
        if (strokedInkBox(*outline, closed, element.style().pen(0), ink))
            lowest = std::min(lowest, ink.bottom);
    });
    return int(std::min(std::ceil(minY - lowest), 10000.0));
}

double inkGapToBox(const MGeometryElement& element, const InkBox& box)
{
    if (dynamic_cast<const MLabel*>(&element) || dynamic_cast<const MShape*>(&element))
        return kFar;
    const double halfPen = std::max(1, element.style().pen(0).width()) / 2.0;
    const bool mitred = element.style().pen(0).joinStyle() == Qt::MiterJoin;
    double path = kFar;
    double mitres = kFar;
    if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(&element)) {
        // The page draws a segment between its ends cut to whole units, up to a unit off its
        // ends toward the origin.
        const MPoint from(std::trunc(segment->startPoint().x), std::trunc(segment->startPoint().y));
        const MPoint to(std::trunc(segment->endPoint().x), std::trunc(segment->endPoint().y));
        path = segmentToBox(from, to, box);
    } else if (auto* dot = dynamic_cast<const MPointElement*>(&element)) {
        // A dot is painted as a disk of its pen's width about its location cut to whole units,
        // half a unit wider all round than its bounds.
        const MPoint centre(std::trunc(dot->location().x), std::trunc(dot->location().y));
        return std::max(0.0, pointToBox(centre, box) - element.style().width() / 2.0);
    } else if (auto* polygon = dynamic_cast<const MSimplePolygon*>(&element)) {
        const std::vector<MPoint> points = pointsOf(*polygon);
        path = chainToBox(points, true, box);
        if (mitred)
            mitres = mitresToBox(points, true, halfPen, box);
    } else if (auto* chain = dynamic_cast<const MSimplePolyLine*>(&element)) {
        const std::vector<MPoint> points = pointsOf(*chain);
        path = chainToBox(points, false, box);
        if (mitred)
            mitres = mitresToBox(points, false, halfPen, box);
    } else if (auto* circle = dynamic_cast<const MSimpleCircle*>(&element)) {
        path = circleToBox(circle->center(), circle->radius(), box);
    } else if (auto* arc = dynamic_cast<const MSimpleArc*>(&element)) {
        path = chainToBox(arcChain(*arc), false, box);
    } else if (auto* curve = dynamic_cast<const MSimpleBezierFigure*>(&element)) {
        path = chainToBox(curveChain(*curve), false, box);
    } else {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!element.bounds(0, 0, minX, maxX, minY, maxY, true))
            return kFar;
        const double dx = std::max({0.0, minX - box.right, box.left - maxX});
        const double dy = std::max({0.0, minY - box.top, box.bottom - maxY});
        return std::hypot(dx, dy);
    }
    return std::min(std::max(0.0, path - halfPen), mitres);
}

namespace {

// Whether the element's ink keeps the clearance from the box. An arc is never nearer than its
// whole circle, so most arc marks are cleared without walking their chords.
bool strokeKeepsClear(const MGeometryElement& element, const InkBox& box, double clearance)
{
    if (auto* arc = dynamic_cast<const MSimpleArc*>(&element)) {
        const double halfPen = std::max(1, element.style().pen(0).width()) / 2.0;
        if (circleToBox(arc->center(), arc->radius(), box) - halfPen >= clearance)
            return true;
    }
    return inkGapToBox(element, box) >= clearance;
}

bool clearOfStrokes(const MLabel& label, const std::vector<const MGeometryElement*>& strokes,
                    double clearance)
{
    InkBox box;
    if (!labelInkBox(label, box))
        return true;
    for (const MGeometryElement* stroke : strokes) {
        if (!strokeKeepsClear(*stroke, box, clearance))
            return false;
    }
    return true;
}

// Every element of the figure that is not a label, at any depth.
std::vector<const MGeometryElement*> strokesOf(const MShape& figure)
{
    std::vector<const MGeometryElement*> strokes;
    forEachLeaf(figure, [&](const MGeometryElement& element) {
        if (!dynamic_cast<const MLabel*>(&element))
            strokes.push_back(&element);
    });
    return strokes;
}

} // namespace

bool labelClearOfInk(const MLabel& label, const MShape& figure, double clearance)
{
    return clearOfStrokes(label, strokesOf(figure), clearance);
}

bool moveLabelClearOfInk(MLabel& label, const MShape& figure, double clearance, double step,
                         double limit)
{
    const std::vector<const MGeometryElement*> strokes = strokesOf(figure);
    const bool movable = label.direction().length() > 0 && step > 0;
    for (double moved = 0;; moved += step) {
        if (clearOfStrokes(label, strokes, clearance))
            return true;
        if (!movable || moved + step > limit)
            return false;
        label.moveAlongDirection(step);
    }
}

bool moveLabelsClearOfInk(MShape& shape, double clearance, double step, double limit)
{
    CPtrList labels;
    shape.collectLabels(labels);
    bool clear = true;
    for (CPtrList::Position at = labels.headPosition(); at;) {
        auto* label = static_cast<MLabel*>(labels.next(at));
        if (label->direction().length() > 0)
            clear = moveLabelClearOfInk(*label, shape, clearance, step, limit) && clear;
    }
    return clear;
}

bool labelsClearOfInk(const MShape& shape, double clearance)
{
    std::vector<InkBox> boxes;
    std::vector<const MGeometryElement*> strokes;
    forEachLeaf(shape, [&](const MGeometryElement& element) {
        if (auto* label = dynamic_cast<const MLabel*>(&element)) {
            InkBox box;
            if (labelInkBox(*label, box))
                boxes.push_back(box);
        } else {
            strokes.push_back(&element);
        }
    });
    for (const InkBox& box : boxes) {
        for (const MGeometryElement* stroke : strokes) {
            if (!strokeKeepsClear(*stroke, box, clearance))
                return false;
        }
    }
    return true;
}

bool labelsInkApart(const MShape& shape, double clearance)
{
    std::vector<InkBox> boxes;
    forEachLeaf(shape, [&](const MGeometryElement& element) {
        InkBox box;
        if (auto* label = dynamic_cast<const MLabel*>(&element)) {
            if (labelInkBox(*label, box))
                boxes.push_back(box);
        }
    });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const InkBox& a = boxes[i];
            const InkBox& b = boxes[j];
            const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
            const double dy = std::max({0.0, a.bottom - b.top, b.bottom - a.top});
            if (std::hypot(dx, dy) < clearance)
                return false;
        }
    }
    return true;
}
