// MShape's marks at angles: arcs, right-angle brackets and labels placed by the angle's bisector
// or wedged between its arms.

#include "MShape.h"

#include "AngleHelpers.h"
#include "MInkMemo.h"
#include "MLabel.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "PlaneFigureHelpers.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

// How far the ink of ModeInkInAngle stands off each arm's line.
const int kInkInAngleMargin = 10;

// Arcs of more than one mark lie this far apart at most, so that a double or triple mark still
// reads as one mark on a large radius.
const double kMaxArcStep = 90;

// The ink box of a label's content at zoom 1. A figure drawn again until its labels fit wedges the
// same few letters every time, so the thread's ink record answers the repeats.
MRect contentInkRect(const MMathList& content)
{
    return MInkMemo::inkRectAtUnitZoom(content);
}

// Half the diagonal of the label's box: how far a centred box must stand off to clear a point.
double halfDiagonal(const MLabel& label)
{
    const QSize size = label.size();
    return std::sqrt(double(size.width()) * size.width() + double(size.height()) * size.height()) /
           2;
}

// c moved away from the vertex, along the line from the vertex, by distance.
MPoint pushedAway(const MPoint& vertex, const MPoint& c, double distance)
{
    const MVector out(vertex, c);
    return vertex + out.normalized() * (out.length() + distance);
}

// A copy of the template with the given name, not yet placed.
std::unique_ptr<MLabel> namedCopy(const MLabel& labelTemplate, const CString& name)
{
    std::unique_ptr<MLabel> label(new MLabel(labelTemplate));
    label->setName(name);
    return label;
}

// The three bisector placements shared by the angle labels: centred beyond the box's half
// diagonal, on a side code, or pushed out along the direction (code 128). distance is measured
// from the vertex to the anchor (to the box's near edge for the centred mode).
void placeOnRay(MLabel& label, const MPoint& from, const MVector& unit, double distance, int mode)
{
    if (mode == MLabel::ModeCentred) {
        label.setPlacement(MLabel::Centred);
        label.setAnchor(from + unit * (halfDiagonal(label) + distance));
    } else if (mode == MLabel::ModeBySide) {
        label.setAnchor(from + unit * distance);
        label.setDirection(unit);
    } else {
        label.setPlacement(MLabel::AlongDirection);
        label.setAnchor(from + unit * distance);
        label.setDirection(unit);
    }
}

// Puts the ink's centre where the ink grown by margin on every side wedges between the arms
// (outside: behind the vertex), pushed radius further out.
void wedgeInk(MLabel& label, const MPoint& armA, const MPoint& vertex, const MPoint& armB,
              int margin, double radius, bool outside)
{
    label.setPlacement(MLabel::Centred);
    // The ink, not the nominal box, is fitted, so glyphs with a descent or a high accent still
    // sit in the middle of the wedge.
    const MExtent e = label.content().measure();
    const MRect k = contentInkRect(label.content());
    const int inkWidth = k.right - k.left;
    const int inkHeight = k.top - k.bottom;
    MPoint c = pushedAway(vertex,
                          angleLabelCentre(armA, vertex, armB, inkWidth + 2 * margin,
                                           inkHeight + 2 * margin, outside),
                          radius);
    // The anchor of a centred box that puts the ink's centre on c.
    c.x += e.width() / 2 - inkWidth / 2 - k.left;
    c.y += e.height() / 2 - inkHeight / 2 - k.bottom - e.descent();
    label.setAnchor(c);
}

// Appends the element to the shape, which then owns it.
template <class T> T* adopt(MShape& shape, std::unique_ptr<T> element)
{
    if (!shape.addElement(element.get()))
        return nullptr;
    return element.release();
}

} // namespace

// Arcs at 2, 3, ... count + 1 steps of outer / (count + 1), the last on the outer radius; steps
// are capped at 90, the arcs then lying 90 apart and ending on the outer radius.
double MShape::addAngleArcs(int count, MPoint armA, MPoint vertex, MPoint armB, double radius,
                            int reflex, double radiusFactor, const CString& name, int rgb)
{
    if (count < 1)
        return 0;

    MSimpleArc side(vertex, 0, MVector(vertex, armA).angle(), MVector(vertex, armB).angle(),
                    CString(), false);
    double span = side.endAngle() - side.startAngle();
    if ((span > 180 && reflex == 0) || (span < 180 && reflex != 0))
        side.swapAngles();

    double outer = radius;
    if (radius <= 0) {
        // The arc of the angle itself, whichever order its arms came in, so the radius agrees
        // with the one the bisector labels stand off by.
        if (span > 180)
            span = 360 - span;
        outer = angleArcRadius(span) * radiusFactor;
    }

    double step = outer / (count + 1);
    double running = step;
    if (step > kMaxArcStep) {
        step = kMaxArcStep;
        running = outer - count * kMaxArcStep;
    }
    for (int i = 1; i <= count; ++i) {
        running += step;
        CString arcName = name;
        if (count >= 2)
            arcName.format("%s %i", name.text(), i);
        std::unique_ptr<MSimpleArc> arc(
            new MSimpleArc(vertex, running, side.startAngle(), side.endAngle(), arcName, false));
        arc->style().setColor(rgb, 255);
        adopt(*this, std::move(arc));
    }
    return running;
}

double MShape::addAngleArcsFor(int count, const MThreePointAngle& angle, double radius,
                               double radiusFactor, const CString& name, int rgb)
{
    return addAngleArcs(count, angle.armA, angle.vertex, angle.armB, radius, angle.reflex,
                        radiusFactor, name, rgb);
}

// Two strokes 140 * scale long, parallel to the arms, meeting at the corner of the square they
// mark off at the vertex.
MShape* MShape::addRightAngleBracket(MPoint armA, MPoint vertex, MPoint armB, double scale, int rgb,
                                     const CString& name)
{
    const MVector u = MVector(vertex, armA).normalized() * (140 * scale);
    const MVector w = MVector(vertex, armB).normalized() * (140 * scale);
    const MPoint corner = vertex + u + w;

    std::unique_ptr<MShape> bracket(new MShape(name.text()));
    bracket->addElement(new MSimpleLineSegment(vertex + u, corner, name + " Part 1"));
    bracket->addElement(new MSimpleLineSegment(vertex + w, corner, name + " Part 2"));
    bracket->style().setColor(rgb, 255);
    bracket->propagateStyle();
    return adopt(*this, std::move(bracket));
}

MShape* MShape::addRightAngleBracket(const MThreePointAngle& angle, double scale, int rgb,
                                     const CString& name)
{
    return addRightAngleBracket(angle.armA, angle.vertex, angle.armB, scale, rgb, name);
}

// On the bisector, radius + 10 out from the vertex: inside the angle when inside is set, on the
// far side of the vertex otherwise.
MLabel* MShape::addAngleLabel(const MLabel& labelTemplate, MPoint armA, MPoint vertex, MPoint armB,
                              double radius, int mode, const CString& name, int inside)
{
    const MVector d =
        angleBisectorDirection(MThreePointAngle(armA, vertex, armB, inside == 0 ? 1 : 0))
            .normalized();
    std::unique_ptr<MLabel> label = namedCopy(labelTemplate, name);
    placeOnRay(*label, vertex, d, radius + 10, mode);
    return adopt(*this, std::move(label));
}

// ModeInkInAngle and ModeInAngle wedge the label between the arms (flag: behind the vertex
// instead) and push it radius further out; the other modes put it on the bisector (flag: the
// reflex one) beyond the angle's arc, or beyond 40 when the angle has no arc.
MLabel* MShape::addAngleLabelAt(const MLabel& labelTemplate, MPoint armA, MPoint vertex,
                                MPoint armB, double radius, int mode, const CString& name, int flag,
                                int hasArc)
{
    std::unique_ptr<MLabel> label = namedCopy(labelTemplate, name);

    if (mode == MLabel::ModeInkInAngle) {
        wedgeInk(*label, armA, vertex, armB, kInkInAngleMargin, radius, flag != 0);
    } else if (mode == MLabel::ModeInAngle) {
        label->setPlacement(MLabel::Centred);
        const QSize box = label->size();
        label->setAnchor(pushedAway(
            vertex, angleLabelCentre(armA, vertex, armB, box.width(), box.height(), flag != 0),
            radius));
    } else {
        const double arc = hasArc ? angleArcRadius(angleAtVertex(armA, vertex, armB)) : 40;
        const MVector d =
            angleBisectorDirection(MThreePointAngle(armA, vertex, armB, flag)).normalized();
        placeOnRay(*label, vertex, d, arc + 10 + radius, mode);
    }

    return adopt(*this, std::move(label));
}

MLabel* MShape::addAngleLabelFor(const MLabel& labelTemplate, const MThreePointAngle& angle,
                                 double radius, int mode, const CString& name, int hasArc)
{
    return addAngleLabelAt(labelTemplate, angle.armA, angle.vertex, angle.armB, radius, mode, name,
                           angle.reflex, hasArc);
}

MLabel* MShape::addAngleLabelClearOfArms(const MLabel& labelTemplate,
                                         const MThreePointAngle& angle, double clearance,
                                         double push, const CString& name)
{
    std::unique_ptr<MLabel> label = namedCopy(labelTemplate, name);
    wedgeInk(*label, angle.armA, angle.vertex, angle.armB, int(std::ceil(clearance)), push,
             angle.reflex != 0);
    return adopt(*this, std::move(label));
}

// distance + 10 out from the point along the direction; the centred and side modes also stand off
// by the label's half diagonal.
MLabel* MShape::addLabelAtPoint(const MLabel& labelTemplate, const MPoint& at, MVector direction,
                                double distance, int mode, const CString& name)
{
    const MVector d = direction.normalized();
    std::unique_ptr<MLabel> label = namedCopy(labelTemplate, name);
    if (mode == MLabel::ModeBySide) {
        label->setAnchor(at + d * (halfDiagonal(*label) + 10 + distance));
        label->setDirection(d);
    } else {
        placeOnRay(*label, at, d, distance + 10, mode);
    }
    return adopt(*this, std::move(label));
}
