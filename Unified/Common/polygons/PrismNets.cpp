// Nets of the prisms built from measurements, laid out from the stored measurements (never from
// the drawing) and turned by 90 degrees at the end. A face rectangle from x1, x2, y1, y2 runs
// (x1, y1), (x2, y1), (x2, y2), (x1, y2).
#include "MPointElement.h"
#include "MPolygonPrismEx.h"
#include "MRectangle.h"
#include "MRectangularPrismEx.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "MTriangularPrismEx.h"
#include "MeasureLabelPlacement.h"
#include "RandomNumbers.h"

#include <memory>

namespace {

constexpr bool kLeft = true;
constexpr bool kRight = false;
// Regular polygons of more sides are no solids a question draws; a count beyond it can only come
// from a damaged file, and would make the strip loop run for ages.
constexpr int kMaxNetSides = 1000;

bool isNetMode(int mode)
{
    return mode == 0 || mode == 1;
}

// Hands the outline copy to the caller, turns both and returns the net.
MShape* finishNet(std::unique_ptr<MShape> net, std::unique_ptr<MShape> outline, MShape** unlabelled)
{
    net->rotate(MPoint(0, 0), 90);
    if (unlabelled && outline) {
        outline->rotate(MPoint(0, 0), 90);
        *unlabelled = outline.release();
    }
    return net.release();
}

} // namespace

// Strip: rectangle i spans y = i s .. (i + 1) s and x = 0 .. h (i = 0 .. n-1). The first base
// (the regular polygon turned by 90, its side n on x = 0 from (0, s) to (0, 0)) sits against
// rectangle k, the second (the same turned by 180 about vertex 1) against the right edge of
// rectangle m. Draws: k, then m in mode 1.
MShape* MPolygonPrismEx::makeNet(const MLabel& side, const MLabel& height, const MLabel& apothem,
                                 int mode, MShape** unlabelled) const
{
    const int n = m_sideCount;
    const double s = m_sideLength;
    const double h = m_prismHeight;
    if (!isNetMode(mode) || n < 3 || n > kMaxNetSides)
        return nullptr;
    std::unique_ptr<MShape> net(new MShape(""));
    MRectangle* last = nullptr;
    for (int i = 0; i < n; ++i)
        last = static_cast<MRectangle*>(
            net->addElement(new MRectangle(0, h, (i + 1) * s, i * s, CString())));

    auto* first = new MPolygon(n, s, CString());
    first->rotate(MPoint(0, 0), 90);
    const int k = randomInt(0, n - 1);
    first->translateBy(0, k * s);
    net->addElement(first);

    auto* second = new MPolygon(*first);
    second->translateBy(0, -k * s);
    const int m = mode == 1 ? randomInt(0, n - 1) : k;
    second->rotate(second->vertex(1), 180);
    second->translateBy(h, (m + 1) * s);
    net->addElement(second);

    std::unique_ptr<MShape> outline(unlabelled ? new MShape(*net) : nullptr);

    if (labelHasText(height))
        last->labelSide(1, height, 0, 40, false);
    labelSegmentIfText(first->side(n), side, kRight, 0.5);
    MLineSegment* apothemLine = nullptr;
    MLabel* apothemLabel = nullptr;
    if (labelHasText(apothem)) {
        const MPoint centre = second->centroid();
        const MPoint middle = second->side(n)->midpoint();
        apothemLine = newMeasureLine(centre, middle, second->vertex(n), middle, centre);
        apothemLabel = labelSegmentIfText(apothemLine, apothem, kRight, 0.5);
        first->addElement(apothemLine);
        first->addElement(newCentreDot(centre, 0.7));
    }
    MShape* turned = finishNet(std::move(net), std::move(outline), unlabelled);
    // The apothem is short beside its text, which can reach over a side of the base; past the
    // centre, away from the strip, the base ends.
    MeasureLabelPlacement::keepClear(apothemLabel, apothemLine, 0.5, turned, nullptr, 3);
    return turned;
}

// Strip R1..R4 (x = 0 .. W) up the y axis with heights L, H, L, H; the side faces R5 and R6
// (H x L) against the left and right edges of R3, or turned onto R4, R2 or R1 (b, r = 1, 3, 4).
// Draws in mode 1: b, then r.
MShape* MRectangularPrismEx::makeNet(const MLabel& sideA, const MLabel& sideB, const MLabel& height,
                                     int mode, MShape** unlabelled) const
{
    if (!isNetMode(mode))
        return nullptr;
    const double L = m_sideA;
    const double W = m_sideB;
    const double H = m_prismHeight;
    std::unique_ptr<MShape> net(new MShape(""));
    auto* r4 = new MRectangle(0, W, 2 * L + 2 * H, 2 * L + H, CString());
    auto* r3 = new MRectangle(0, W, 2 * L + H, L + H, CString());
    auto* r2 = new MRectangle(0, W, L + H, L, CString());
    auto* r1 = new MRectangle(0, W, L, 0, CString());
    for (MRectangle* r : {r4, r3, r2, r1})
        net->addElement(r);

    auto* r5 = new MRectangle(-H, 0, 2 * L + H, L + H, CString());
    auto* r6 = new MRectangle(W, W + H, 2 * L + H, L + H, CString());
    int b = 2;
    int r = 2;
    if (mode == 1) {
        b = randomInt(1, 4);
        r = randomInt(1, 4);
    }
    if (b == 1) {
        r5->rotate(r5->vertex(2), -90);
    } else if (b >= 3) {
        r5->rotate(r5->vertex(3), 90);
        if (b == 4)
            r5->rotate(r5->vertex(4), 90);
    }
    if (r == 1) {
        r6->rotate(r6->vertex(1), 90);
    } else if (r >= 3) {
        r6->rotate(r6->vertex(4), -90);
        if (r == 4)
            r6->rotate(r6->vertex(3), -90);
    }
    net->addElement(r5);
    net->addElement(r6);

    std::unique_ptr<MShape> outline(unlabelled ? new MShape(*net) : nullptr);

    labelSegmentIfText(r3->side(2), sideA, kRight, 0.5);
    labelSegmentIfText(r1->side(2), sideA, kRight, 0.5);
    if (b == 1 || b == 3)
        labelSegmentIfText(r5->side(4), sideA, kLeft, 0.5);
    if (r == 1 || r == 3)
        labelSegmentIfText(r6->side(4), sideA, kLeft, 0.5);
    labelSegmentIfText(r4->side(2), height, kRight, 0.5);
    labelSegmentIfText(r2->side(2), height, kRight, 0.5);
    if (b == 2 || b == 4)
        labelSegmentIfText(r5->side(3), height, kLeft, 0.5);
    if (r == 2 || r == 4)
        labelSegmentIfText(r6->side(3), height, kLeft, 0.5);
    labelSegmentIfText(r4->side(1), sideB, kLeft, 0.5);
    return finishNet(std::move(net), std::move(outline), unlabelled);
}

namespace {

// The base triangle (side i of length side_i) turned by 90 degrees: side 3 on x = 0 from (0, C)
// down to (0, 0), the triangle at x < 0.
MTriangle* newNetTriangle(double a, double b, double c)
{
    auto* t = new MTriangle(c, a, b, 1, CString());
    t->rotate(MPoint(0, 0), 90);
    return t;
}

} // namespace

// Strip R1, R2, R3 (x = 0 .. H) with the lengths of sides 3, 2, 1. The left triangle T1 lies on
// R1 with its side 3 and is folded round vertex 3 (then vertex 2) onto R2 (R3) until side k1
// touches the strip; the right one T2 is T1's mirror image in x = H/2 folded the same way with
// k2. Draws in mode 1: k1, then k2.
MShape* MTriangularPrismEx::makeNet(const MLabel& side1, const MLabel& side2, const MLabel& side3,
                                    const MLabel& height, const MLabel& altitude, int mode,
                                    MShape** unlabelled) const
{
    if (!isNetMode(mode))
        return nullptr;
    const double A = m_side1;
    const double B = m_side2;
    const double C = m_side3;
    const double H = m_prismHeight;
    std::unique_ptr<MShape> net(new MShape(""));
    auto* r1 = new MRectangle(0, H, C, 0, CString());
    auto* r2 = new MRectangle(0, H, C + B, C, CString());
    auto* r3 = new MRectangle(0, H, C + B + A, C + B, CString());
    for (MRectangle* r : {r3, r2, r1})
        net->addElement(r);
    std::unique_ptr<MShape> outline(unlabelled ? new MShape(*net) : nullptr);

    const MLabel* sideLabels[] = {&side1, &side2, &side3};
    labelSegmentIfText(r3->side(2), side1, kRight, 0.5);
    labelSegmentIfText(r2->side(2), side2, kRight, 0.5);
    labelSegmentIfText(r1->side(2), side3, kRight, 0.5);
    labelSegmentIfText(r3->side(1), height, kLeft, 0.5);

    int k1 = 0;
    int k2 = 0;
    {
        const std::unique_ptr<MTriangle> probe(newNetTriangle(A, B, C));
        k1 = k2 = probe->longestSide();
    }
    if (mode == 1) {
        k1 = randomInt(1, 3);
        k2 = randomInt(1, 3);
    }

    MTriangle* t1 = newNetTriangle(A, B, C);
    if (k1 < 3)
        t1->rotate(t1->vertex(3), t1->angle(3) - 180);
    if (k1 < 2)
        t1->rotate(t1->vertex(2), t1->angle(2) - 180);
    net->addElement(t1);
    if (outline)
        outline->addCopy(*t1);

    MTriangle* t2 = newNetTriangle(A, B, C);
    t2->reflect(MSimpleLineSegment(H / 2, 0, H / 2, 1000, CString()));
    if (k2 < 3)
        t2->rotate(t2->vertex(2), 180 - t2->angle(2));
    if (k2 < 2)
        t2->rotate(t2->vertex(1), 180 - t2->angle(1));
    net->addElement(t2);
    if (outline)
        outline->addCopy(*t2);

    for (int i = 1; i <= 3; ++i)
        if (i != k1)
            labelSegmentIfText(t1->side(i), *sideLabels[i - 1], kLeft, 0.5);
    for (int i = 1; i <= 3; ++i)
        if (i != k2)
            labelSegmentIfText(t2->side(i), *sideLabels[i - 1], kLeft, 0.5);

    MLineSegment* altitudeLine = nullptr;
    MLabel* altitudeLabel = nullptr;
    if (labelHasText(altitude)) {
        const MTriangle stored(basePolygon());
        const double t = stored.altitudeFootPosition(2);
        const MPoint top = t1->vertex(2);
        const MPoint foot = t1->side(3)->pointAt(t);
        const bool nearerVertex1 =
            pointDistance(foot, t1->vertex(3)) > pointDistance(foot, t1->vertex(1));
        const MPoint arm = nearerVertex1 ? t1->vertex(1) : t1->vertex(3);
        altitudeLine = newMeasureLine(top, foot, arm, foot, top);
        altitudeLabel = labelSegmentIfText(altitudeLine, altitude, nearerVertex1, 0.65);
        t1->addElement(altitudeLine);
    }
    MShape* turned = finishNet(std::move(net), std::move(outline), unlabelled);
    // The altitude's text can reach over a side of its triangle or the strip; past the top vertex
    // the triangle ends.
    MeasureLabelPlacement::keepClear(altitudeLabel, altitudeLine, 0.65, turned, nullptr, 3);
    return turned;
}
