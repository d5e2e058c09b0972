// Nets of the pyramids built from measurements, laid out from the stored dimensions (never from
// the drawing). rot(u, a) turns u by a degrees counter-clockwise; M_i is the middle of side i and
// V_i vertex i of the polygon named.
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MPolygonPyramidEx.h"
#include "MRectangle.h"
#include "MRectangularPyramidEx.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "MTriangularPyramidEx.h"
#include "MeasureLabelPlacement.h"
#include "PlaneFigureHelpers.h"
#include "PointPrimitives.h"
#include "RandomNumbers.h"
#include "SolidDrawing.h"

#include "Angles.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr bool kOutside = true;
constexpr bool kInside = false;
// As for prism nets: more sides can only come from a damaged file.
constexpr int kMaxNetSides = 1000;

bool isNetMode(int mode)
{
    return mode == 0 || mode == 1;
}

MSimpleLineSegment* newEdge(const MPoint& a, const MPoint& b)
{
    return new MSimpleLineSegment(a.x, a.y, b.x, b.y, CString());
}

// A face edge appended to the net and, when there is one, to the outline.
MSimpleLineSegment* addEdge(MShape& net, MShape* outline, const MPoint& a, const MPoint& b)
{
    if (outline)
        outline->addElement(newEdge(a, b));
    return static_cast<MSimpleLineSegment*>(net.addElement(newEdge(a, b)));
}

double degreesOfAtan(double x)
{
    return radiansToDegrees(std::atan(x));
}

} // namespace

// r = tan(90 - 180/n) s/2, l = sqrt(h^2 + r^2), E = sqrt(s^2/4 + l^2), A = 2 atan(s / 2l).
MShape* MPolygonPyramidEx::makeNet(MLabel baseEdge, MLabel apothem, MLabel slant, int mode,
                                   MShape** unlabelled) const
{
    const int n = m_sideCount;
    const double s = m_sideLength;
    const double h = m_pyramidHeight;
    if (!isNetMode(mode) || n < 3 || n > kMaxNetSides)
        return nullptr;
    const double r = std::tan(degreesToRadians(90 - 180.0 / n)) * s / 2;
    const double l = std::sqrt(h * h + r * r);
    const double E = std::sqrt(s * s / 4 + l * l);
    const double A = 2 * degreesOfAtan(s / (2 * l));

    std::unique_ptr<MShape> net(new MShape(""));
    std::unique_ptr<MPolygon> base(new MPolygon(n, s, CString()));
    std::unique_ptr<MShape> outline;
    MPolygon* P = base.get();

    if (mode == 0) {
        // Star: face i stands on side i, its apex M_i + l (outward normal).
        if (unlabelled)
            outline.reset(new MShape(*P));
        MVector v(0, -l);
        for (int i = 1; i <= n; ++i) {
            v = v.rotated(-360.0 / n);
            const MPoint middle = P->side(i)->midpoint();
            const MPoint top = middle + v;
            const MPoint vi = P->vertex(i);
            const MPoint next = P->vertex(i == n ? 1 : i + 1);
            P->addElement(new MLineSegment(vi, top, CString()));
            P->addElement(new MLineSegment(next, top, CString()));
            if (outline) {
                outline->addElement(new MLineSegment(vi, top, CString()));
                outline->addElement(new MLineSegment(next, top, CString()));
            }
            if (i == 1 && labelHasText(slant)) {
                // q1 = line(0.75) + rot(u, 90) 25, then (-50, 100), (-50, 50), (-100, 0) times
                // s / 300.
                MLineSegment* line = newMeasureLine(top, middle, top, middle, vi);
                P->addElement(line);
                const MVector u = line->direction();
                const double k = s / 300;
                const MPoint q1 = line->pointAt(0.75) + u.rotated(90) * 25;
                const MPoint q2 = q1 + MVector(-50, 100) * k;
                const MPoint q3 = q2 + MVector(-50, 50) * k;
                const MPoint q4 = q3 + MVector(-100, 0) * k;
                addMeasureLeader(P, q1, q2, q3, q4, slant, 30);
            }
        }
        labelSegmentIfText(P->side(n - 1), baseEdge, kOutside, 0.5);
        if (labelHasText(apothem)) {
            const MPoint centre = P->centroid();
            const MPoint middle = P->side(n)->midpoint();
            MLineSegment* line = newMeasureLine(centre, middle, centre, middle, P->vertex(1));
            labelSegmentIfText(line, apothem, kOutside, 0.5);
            P->addElement(line);
            P->addElement(newCentreDot(centre, 0.7));
        }
    } else {
        // Fan: faces clockwise round the apex (0, 0) from (-E, 0), each with apex angle A; the
        // base hangs on face w, the slant height is marked on face K.
        const int w = randomInt(1, n);
        const int K = w == 1 ? 3 : w - 1;
        if (unlabelled)
            outline.reset(new MShape(""));
        const MPoint origin(0, 0);
        MVector v(-E, 0);
        addEdge(*net, outline.get(), origin, origin + v);
        for (int j = 1; j <= n; ++j) {
            const MVector p = v;
            v = v.rotated(-A);
            addEdge(*net, outline.get(), origin, origin + v);
            addEdge(*net, outline.get(), origin + p, origin + v);
            if (j == K && labelHasText(slant)) {
                // q1 = line(0.8) + rot(u, 90) 25; q2, q3, q4 = q1 + rot(u, 60 / 30 / 15) times
                // 0.2 / 0.25 / 0.4 of the line's length.
                const MPoint foot = midpoint(origin + p, origin + v);
                MLineSegment* line = newMeasureLine(origin, foot, origin, foot, origin + v);
                net->addElement(line);
                const MVector u = line->direction();
                const double L = line->length();
                const MPoint q1 = line->pointAt(0.8) + u.rotated(90) * 25;
                addMeasureLeader(net.get(), q1, q1 + u.rotated(60) * (0.2 * L),
                                 q1 + u.rotated(30) * (0.25 * L), q1 + u.rotated(15) * (0.4 * L),
                                 slant, 30);
            }
        }
        P->translateBy(-E - s, 0);
        P->rotate(P->vertex(n), 90 - A / 2 - 360.0 / n);
        P->rotate(origin, -(w - 1) * A);
        if (outline)
            outline->addElement(new MPolygon(*P));
        labelSegmentIfText(P->side(n - 1), baseEdge, kInside, 0.5);
        if (labelHasText(apothem)) {
            const MPoint centre = P->centroid();
            const MPoint middle = P->side(2)->midpoint();
            MLineSegment* line = newMeasureLine(centre, middle, centre, middle, P->vertex(3));
            labelSegmentIfText(line, apothem, kOutside, 0.5);
            P->addElement(line);
            P->addElement(newCentreDot(centre, 0.7));
        }
    }
    net->addElement(base.release());
    if (unlabelled)
        *unlabelled = outline.release();
    return net.release();
}

// sa = sqrt(h^2 + b^2/4) over sides 1 and 3 (length a), sb = sqrt(h^2 + a^2/4) over sides 2
// and 4; E = sqrt(sa^2 + a^2/4); A1 = 2 atan(a / 2 sa), A2 = 2 atan(b / 2 sb).
MShape* MRectangularPyramidEx::makeNet(MLabel sideThree, MLabel sideFour, MLabel slantOne,
                                       MLabel slantTwo, int mode, MShape** unlabelled) const
{
    if (!isNetMode(mode))
        return nullptr;
    const double a = m_sideA;
    const double b = m_sideB;
    const double h = m_pyramidHeight;
    const double sa = std::sqrt(h * h + b * b / 4);
    const double sb = std::sqrt(h * h + a * a / 4);
    const double E = std::sqrt(sa * sa + a * a / 4);
    const double A1 = 2 * degreesOfAtan(a / (2 * sa));
    const double A2 = 2 * degreesOfAtan(b / (2 * sb));

    std::unique_ptr<MShape> net(new MShape(""));
    std::unique_ptr<MShape> outline;
    auto* R = new MRectangle(a, b, CString());
    std::unique_ptr<MRectangle> owned(R);

    if (mode == 0) {
        // Cross: a face on each side of the base.
        const MPoint f1 = R->side(1)->midpoint() + MVector(-sa, 0);
        const MPoint f3 = R->side(3)->midpoint() + MVector(sa, 0);
        const MPoint f2 = R->side(2)->midpoint() + MVector(0, sb);
        const MPoint f4 = R->side(4)->midpoint() + MVector(0, -sb);
        const int vertexOf[8] = {1, 2, 3, 4, 2, 3, 4, 1};
        const MPoint* apexOf[8] = {&f1, &f1, &f3, &f3, &f2, &f2, &f4, &f4};
        for (int e = 0; e < 8; ++e)
            R->addElement(newEdge(R->vertex(vertexOf[e]), *apexOf[e]));
        if (unlabelled)
            outline.reset(new MShape(*R));
        labelSegmentIfText(R->side(4), sideFour, kOutside, 0.5);
        labelSegmentIfText(R->side(3), sideThree, kOutside, 0.5);
        if (labelHasText(slantOne)) {
            const MPoint m1 = R->side(1)->midpoint();
            MLineSegment* line = newMeasureLine(m1, f1, f1, m1, R->vertex(1));
            labelSegmentIfText(line, slantOne, kInside, 0.2);
            R->addElement(line);
        }
        if (labelHasText(slantTwo)) {
            const MPoint m2 = R->side(2)->midpoint();
            MLineSegment* line = newMeasureLine(m2, f2, f2, m2, R->vertex(2));
            labelSegmentIfText(line, slantTwo, kInside, 0.3);
            R->addElement(line);
        }
        net->addElement(owned.release());
    } else {
        // Fan of faces 1..4 round the apex (0, 0), face 1 centred on -x, then the whole net
        // turned by (A1 + A2) / 2; the base hangs on face 2.
        const MPoint origin(0, 0);
        MVector v(-E, 0);
        MVector p = v.rotated(A1 / 2);
        v = v.rotated(-A1 / 2);
        net->addElement(newEdge(origin, origin + p));
        net->addElement(newEdge(origin, origin + v));
        MSimpleLineSegment* e1 =
            static_cast<MSimpleLineSegment*>(net->addElement(newEdge(origin + p, origin + v)));
        for (double turn : {A2, A1, A2}) {
            p = v;
            v = v.rotated(-turn);
            net->addElement(newEdge(origin, origin + v));
            net->addElement(newEdge(origin + p, origin + v));
        }
        R->translateBy(-b - sa, -a / 2);
        R->rotate(R->vertex(3), -(180 + A1 + A2) / 2);
        net->addElement(owned.release());
        net->rotate(origin, (A1 + A2) / 2);
        if (unlabelled)
            outline.reset(new MShape(*net));
        labelSegmentIfText(R->side(4), sideFour, kOutside, 0.5);
        labelSegmentIfText(R->side(3), sideThree, kOutside, 0.5);
        if (labelHasText(slantTwo)) {
            const MPoint m2 = R->side(2)->midpoint();
            MLineSegment* line = newMeasureLine(m2, origin, origin, m2, R->vertex(2));
            labelSegmentIfText(line, slantTwo, kInside, 0.3);
            R->addElement(line);
        }
        if (labelHasText(slantOne)) {
            // The label stands at the end of a straight arrow: Q1 = line(0.4) + rot(u, -90) 25,
            // Q2 = Q1 + rot(u, -70) a/2.
            const MPoint foot = e1->midpoint();
            MLineSegment* line = newMeasureLine(foot, origin, origin, foot, R->vertex(3));
            R->addElement(line);
            const MVector u = line->direction();
            const MPoint q1 = line->pointAt(0.4) + u.rotated(-90) * 25;
            const MPoint q2 = q1 + u.rotated(-70) * (a * 0.5);
            auto* arrow = new MLineSegment(q1, q2, CString());
            arrow->addStartArrow(0.7, false);
            arrow->addEndLabel(slantOne, 0, 40, CString());
            R->addElement(arrow);
        }
    }
    if (unlabelled)
        *unlabelled = outline.release();
    return net.release();
}

namespace {

// The law of cosines for the angle opposite c, in degrees; a value outside the range of acos
// (from rounding or lengths that make no triangle) is clamped.
double angleOpposite(double a, double b, double c)
{
    const double denominator = 2 * a * b;
    if (denominator == 0)
        return 0;
    const double x = std::clamp((a * a + b * b - c * c) / denominator, -1.0, 1.0);
    return radiansToDegrees(std::acos(x));
}

// The measure style and a bracket at the foot (the end) of a segment the triangle drew.
void markAsMeasure(MShape* segment, const MPoint& arm)
{
    auto* line = dynamic_cast<MLineSegment*>(segment);
    if (!line)
        return;
    applyMeasureStyle(line);
    line->addRightAngleBracket(line->startPoint(), line->endPoint(), arm, 0.7, 0xFF, CString());
}

} // namespace

// Face i stands on base side i: its apex F_i = V_i + rot(d_i, b_i) e_i with e_i the lateral edge
// to vertex i and b_i the face's angle at V_i.
namespace {

// The altitude from vertex 3 ends on side 1 of the base, often near its middle, where the label of
// side 1 stands when it is inside the base. Such a label moves along the side to the place nearest
// the middle where it meets no line and no other label of the base and its faces, or else to the
// place with the fewest such meetings, never on the altitude when any place avoids it.
void keepSideLabelOffAltitude(MLabel* sideLabel, const MPolygon* base, const MLineSegment* altitude)
{
    const MLineSegment* side = base ? base->side(1) : nullptr;
    if (!sideLabel || !side || !altitude || !altitude->baseSegment())
        return;
    MeasureLabelPlacement::keepClear(sideLabel, side, 0.5, base, altitude);
}

} // namespace

MShape* MTriangularPyramidEx::makeNet(MLabel sideOne, MLabel sideTwo, MLabel sideThree,
                                      MLabel slantOne, MLabel slantTwo, MLabel slantThree,
                                      MLabel altitude, int mode, MShape** unlabelled) const
{
    if (!isNetMode(mode))
        return nullptr;
    const double h = m_pyramidHeight;
    const double sides[3] = {m_side1, m_side2, m_side3};
    std::unique_ptr<MShape> net(new MShape(""));
    std::unique_ptr<MTriangle> owned(new MTriangle(m_side3, m_side1, m_side2, 1, CString()));
    MTriangle* B = owned.get();
    B->alignSideWithXAxis(2);

    const MPoint G = B->centroid();
    double e[3];
    for (int i = 0; i < 3; ++i) {
        const double d = pointDistance(G, B->vertex(i + 1));
        e[i] = std::sqrt(d * d + h * h);
    }
    MTriangle* faces[3];
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3;
        const double angle = angleOpposite(e[i], sides[i], e[next]);
        const MPoint vi = B->vertex(i + 1);
        const MPoint vn = B->vertex(next + 1);
        const MPoint apex = vi + B->side(i + 1)->direction().rotated(angle) * e[i];
        faces[i] = new MTriangle(apex, vn, vi, CString());
    }
    for (MTriangle* face : faces)
        B->addElement(face);
    std::unique_ptr<MShape> outline(unlabelled ? new MShape(*B) : nullptr);

    const MLabel* sideLabels[3] = {&sideOne, &sideTwo, &sideThree};
    const MLabel* slantLabels[3] = {&slantOne, &slantTwo, &slantThree};
    MLabel* placed[3] = {};
    for (int i = 0; i < 3; ++i)
        placed[i] =
            labelSegmentIfText(B->side(i + 1), *sideLabels[i], !labelHasText(*slantLabels[i]), 0.5);

    MLineSegment* baseAltitude = nullptr;
    if (labelHasText(altitude)) {
        MShape* T = B->addAltitudeFromVertex3(0);
        if (T && T != B->side(2) && T != B->side(3)) {
            markAsMeasure(T, B->vertex(2));
            auto* line = dynamic_cast<MLineSegment*>(T);
            if (line) {
                const bool out = pointDistance(line->midpoint(), B->side(3)->midpoint()) >
                                 pointDistance(line->midpoint(), B->side(2)->midpoint());
                labelSegmentIfText(line, altitude, out, 0.65);
                baseAltitude = line;
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (!labelHasText(*slantLabels[i]))
            continue;
        auto* line = dynamic_cast<MLineSegment*>(faces[i]->addAltitudeFromVertex1(0));
        if (!line)
            continue;
        markAsMeasure(line, B->vertex(i < 2 ? 2 : 3));
        const bool out = pointDistance(line->midpoint(), B->side(1)->midpoint()) >
                         pointDistance(line->midpoint(), B->side(3)->midpoint());
        labelSegmentIfText(line, *slantLabels[i], out, 0.65);
    }
    // Once every line is drawn.
    if (baseAltitude)
        keepSideLabelOffAltitude(placed[0], B, baseAltitude);
    net->addElement(owned.release());
    if (unlabelled)
        *unlabelled = outline.release();
    return net.release();
}
