// The search for a free place of a measure's label, shared by the solids and their nets: the
// label's printed ink against the path of every line the figure draws.
#include "MeasureLabelPlacement.h"

#include "CPtrList.h"
#include "LabelInk.h"
#include "LineCalculations.h"
#include "MBezierFigure.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointListElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "PlaneFigureHelpers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Room kept between a label's ink and a line's pen, and between two labels' ink, in figure
// units: a little more than the page's rounding of both to whole points.
constexpr double kClearance = 10;
// A curved path is followed through this many straight pieces: a label box is far wider than
// the chord's distance from the curve.
constexpr int kCurveSteps = 24;
// A label with no free place beside its segment may stand past either end, by up to this many
// lengths of the segment: beyond a slant height's apex, outside a narrow face.
constexpr double kBeyondEnds = 0.6;

struct Box
{
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
};

bool inkBoxOf(const MGeometryElement& element, Box& box)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!element.bounds(0, 0, minX, maxX, minY, maxY, true))
        return false;
    box = {double(minX), double(maxX), double(minY), double(maxY)};
    return true;
}

// What a label takes on the page: the box its text is set in and the ink it prints, together. The
// ink decides what a reader sees crossed; the set box is what the layout and the figures' own
// checks measure, and a label kept clear by both is clear to each.
bool labelBoxOf(const MLabel& label, Box& box)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!label.bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    box = {double(minX), double(maxX), double(minY), double(maxY)};
    Box ink;
    if (inkBoxOf(label, ink))
        box = {std::min(box.left, ink.left), std::max(box.right, ink.right),
               std::min(box.bottom, ink.bottom), std::max(box.top, ink.top)};
    return true;
}

Box grown(const Box& box, double by)
{
    return {box.left - by, box.right + by, box.bottom - by, box.top + by};
}

bool boxesMeet(const Box& a, const Box& b)
{
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

bool inside(const MPoint& p, const Box& box)
{
    return p.x >= box.left && p.x <= box.right && p.y >= box.bottom && p.y <= box.top;
}

// Whether a part of a -> b lies in the box.
bool segmentMeetsBox(const MPoint& a, const MPoint& b, const Box& box)
{
    return ::segmentMeetsBox(a.x, a.y, b.x, b.y, box.left, box.right, box.bottom, box.top);
}

MPoint cubicAt(const MPoint& p0, const MPoint& c1, const MPoint& c2, const MPoint& p1, double t)
{
    const double s = 1 - t;
    const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
    return MPoint(a * p0.x + b * c1.x + c * c2.x + d * p1.x,
                  a * p0.y + b * c1.y + c * c2.y + d * p1.y);
}

bool cubicMeetsBox(const MPoint& p0, const MPoint& c1, const MPoint& c2, const MPoint& p1,
                   const Box& box)
{
    MPoint from = p0;
    for (int k = 1; k <= kCurveSteps; ++k) {
        const MPoint to = cubicAt(p0, c1, c2, p1, double(k) / kCurveSteps);
        if (segmentMeetsBox(from, to, box))
            return true;
        from = to;
    }
    return false;
}

bool pointListMeetsBox(const MPointListElement& list, bool closed, const Box& box)
{
    const int n = list.pointCount();
    MPoint first, from;
    if (!list.pointAt(0, first))
        return false;
    from = first;
    if (n == 1)
        return inside(first, box);
    for (int i = 1; i < n; ++i) {
        MPoint to;
        if (!list.pointAt(i, to))
            break;
        if (segmentMeetsBox(from, to, box))
            return true;
        from = to;
    }
    return closed && segmentMeetsBox(from, first, box);
}

// The convex hull of the ends of the figure's straight lines and the corners of its polylines,
// counter-clockwise (monotone chain).
std::vector<MPoint> hullOf(const MShape& figure)
{
    std::vector<MPoint> points;
    forEachLeaf(figure, [&](const MGeometryElement& leaf) {
        if (auto* line = dynamic_cast<const MSimpleLineSegment*>(&leaf)) {
            points.push_back(line->startPoint());
            points.push_back(line->endPoint());
        } else if (auto* list = dynamic_cast<const MPointListElement*>(&leaf)) {
            if (dynamic_cast<const MSimpleBezierFigure*>(list))
                return;
            MPoint p;
            for (int i = 0; list->pointAt(i, p); ++i)
                points.push_back(p);
        }
    });
    std::sort(points.begin(), points.end(), [](const MPoint& a, const MPoint& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    const auto turn = [](const MPoint& o, const MPoint& a, const MPoint& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    if (points.size() < 3)
        return points;
    std::vector<MPoint> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

// Whether p lies inside the counter-clockwise convex hull (on its border counts as inside).
bool insideHull(const std::vector<MPoint>& hull, const MPoint& p)
{
    if (hull.size() < 3)
        return false;
    for (size_t i = 0; i < hull.size(); ++i) {
        const MPoint& a = hull[i];
        const MPoint& b = hull[(i + 1) % hull.size()];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0)
            return false;
    }
    return true;
}

MPoint centreOf(const Box& box)
{
    return MPoint((box.left + box.right) / 2, (box.bottom + box.top) / 2);
}

// Whether the leaf's path comes into the label's box, widened by half the leaf's pen and the
// clearance when spaced, or touches the box itself.
bool inkMeets(const Box& labelInk, const MGeometryElement& leaf, bool spaced = true)
{
    const Box box =
        spaced ? grown(labelInk, std::max(0, leaf.style().width()) / 2.0 + kClearance) : labelInk;
    Box leafBox;
    if (!inkBoxOf(leaf, leafBox) || !boxesMeet(box, leafBox))
        return false;
    if (auto* line = dynamic_cast<const MSimpleLineSegment*>(&leaf))
        return segmentMeetsBox(line->startPoint(), line->endPoint(), box);
    if (auto* ellipse = dynamic_cast<const MSimpleEllipse*>(&leaf)) {
        for (int piece = 0; piece < 4; ++piece) {
            const int i = 3 * piece;
            if (cubicMeetsBox(ellipse->controlPoint(i), ellipse->controlPoint(i + 1),
                              ellipse->controlPoint(i + 2), ellipse->controlPoint(i + 3), box))
                return true;
        }
        return false;
    }
    if (auto* curve = dynamic_cast<const MSimpleBezierFigure*>(&leaf)) {
        MPoint p0, c1, c2, p1;
        for (int i = 0; curve->curve(i, p0, c1, c2, p1); ++i) {
            if (cubicMeetsBox(p0, c1, c2, p1, box))
                return true;
        }
        return false;
    }
    if (auto* arc = dynamic_cast<const MSimpleArc*>(&leaf)) {
        const double start = arc->startAngle();
        const double sweep = arc->endAngle() - start;
        MPoint from = arc->center() + MVector(start) * arc->radius();
        for (int k = 1; k <= kCurveSteps; ++k) {
            const MPoint to =
                arc->center() + MVector(start + sweep * k / kCurveSteps) * arc->radius();
            if (segmentMeetsBox(from, to, box))
                return true;
            from = to;
        }
        return false;
    }
    // A filled polygon (an arrowhead) is ink all over: its box stands for it.
    if (auto* polygon = dynamic_cast<const MSimplePolygon*>(&leaf))
        return polygon->isFilled() || pointListMeetsBox(*polygon, true, box);
    if (auto* polyLine = dynamic_cast<const MSimplePolyLine*>(&leaf))
        return pointListMeetsBox(*polyLine, false, box);
    return true;
}

// The lines and the other labels of a figure, as one label meets them: each line or label of the
// weighty shape counts as much as all the rest together.
class Surroundings
{
public:
    // The labels passed over are no surroundings: they are about to move themselves.
    Surroundings(const MShape& figure, const MLabel* label, const MShape* weighty,
                 const std::vector<const MLabel*>& passedOver = {})
    {
        std::vector<const MGeometryElement*> heavy;
        if (weighty)
            forEachLeaf(*weighty, [&](const MGeometryElement& part) { heavy.push_back(&part); });
        const auto weightOf = [&](const MGeometryElement* leaf) {
            return std::find(heavy.begin(), heavy.end(), leaf) != heavy.end() ? kWeight : 1;
        };
        forEachLeaf(figure, [&](const MGeometryElement& leaf) {
            if (auto* other = dynamic_cast<const MLabel*>(&leaf)) {
                if (other != label &&
                    std::find(passedOver.begin(), passedOver.end(), other) == passedOver.end())
                    m_labels.push_back({other, weightOf(other)});
            } else {
                m_lines.push_back({&leaf, weightOf(&leaf)});
            }
        });
    }

    // The meetings of the label with the lines and the other labels, and of the extra path (a
    // leader, drawn as points) with the other labels. A line or label on the label itself counts
    // many times over one only within the clearance, and only then as weighty, so that where no
    // place keeps the clearance the label still takes one that touches nothing.
    int meetings(const MLabel& label, const std::vector<MPoint>& path = {}) const
    {
        Box ink;
        if (!labelBoxOf(label, ink))
            return 0;
        int count = 0;
        const Box apart = grown(ink, kClearance);
        for (const auto& other : m_labels) {
            Box box;
            if (!labelBoxOf(*other.first, box))
                continue;
            bool met = boxesMeet(apart, box);
            const Box around = grown(box, kClearance);
            for (size_t i = 1; !met && i < path.size(); ++i)
                met = segmentMeetsBox(path[i - 1], path[i], around);
            if (met)
                count += boxesMeet(ink, box) ? other.second * kCrossing : 1;
        }
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        label.bounds(0, 0, minX, maxX, minY, maxY, false);
        for (const auto& line : m_lines) {
            if (!inkMeets(ink, *line.first))
                continue;
            if (!inkMeets(ink, *line.first, false)) {
                count += 1;
                continue;
            }
            // Worst of all a line through the sides of the box the text is set in.
            const auto* segment = dynamic_cast<const MSimpleLineSegment*>(line.first);
            const bool through =
                !segment || segmentCrossesBox(segment->startPoint(), segment->endPoint(), minX,
                                              maxX, minY, maxY);
            count += line.second * (through ? kCrossing : kTouching);
        }
        return count;
    }

private:
    static constexpr int kWeight = 1000;
    static constexpr int kTouching = 10;
    static constexpr int kCrossing = 50;
    std::vector<std::pair<const MLabel*, int>> m_labels;
    std::vector<std::pair<const MGeometryElement*, int>> m_lines;
};

// The leader's curve from the arrow's tip q1 to the label's anchor q4, bending a little on the
// way out as the nets' own leaders do.
void leaderCurve(const MPoint& q1, const MVector& out, double length, MPoint q[4])
{
    q[0] = q1;
    q[1] = q1 + out.rotated(25) * (0.35 * length);
    q[2] = q1 + out.rotated(10) * (0.7 * length);
    q[3] = q1 + out * length;
}

std::vector<MPoint> sampledCubic(const MPoint q[4])
{
    std::vector<MPoint> points;
    for (int k = 0; k <= kCurveSteps; ++k)
        points.push_back(cubicAt(q[0], q[1], q[2], q[3], double(k) / kCurveSteps));
    return points;
}

// Lengths of a leader, in half-diagonals of the label's box, and the turns of its direction from
// the label's own side, tried in this order: the shortest leader first, nearest the side first.
constexpr double kLeaderLengths[] = {2, 3, 4.5, 6.5};
constexpr double kLeaderTurnStep = 15;
// The leader's arrowhead, as the nets draw theirs.
constexpr double kLeaderArrow = 0.75;

// When no place beside its segment is free, the label moves to the end of a leader from the
// middle of the segment, to the first free place so reached; with none it stays where it was
// (false). The labels still to move are passed over.
bool leadOut(MShape& figure, MLabel& label, MLineSegment& segment,
             const std::vector<const MLabel*>& toMove)
{
    const Surroundings around(figure, &label, nullptr, toMove);
    if (around.meetings(label) == 0)
        return true;
    Box ink;
    if (!labelBoxOf(label, ink))
        return false;
    const double halfDiagonal = std::hypot(ink.right - ink.left, ink.top - ink.bottom) / 2;
    const MPoint q1 = segment.pointAt(0.5);
    MVector side = label.direction().normalized();
    if (!(side.length() > 0))
        side = MVector(q1, label.anchor()).normalized();
    if (!(side.length() > 0))
        return false;
    const MPoint anchor = label.anchor();
    const MVector direction = label.direction();
    const int turns = int(180 / kLeaderTurnStep);
    // Outside the figure first, where the label reads as no face's own.
    const std::vector<MPoint> hull = hullOf(figure);
    const auto tryEnd = [&](bool outside, double length, const MVector& out) {
        MPoint q[4];
        leaderCurve(q1, out, length, q);
        label.setAnchor(q[3]);
        label.setDirection(out);
        Box placed;
        if (!labelBoxOf(label, placed) || (outside && insideHull(hull, centreOf(placed))) ||
            around.meetings(label, sampledCubic(q)) != 0)
            return false;
        if (label.hasReferencePosition())
            label.setReferenceToAnchor();
        auto* leader = new MBezierFigure(CString());
        leader->addCurve(q[0], q[1], q[2], q[3]);
        leader->addStartArrow(kLeaderArrow);
        // In the segment's group, so the label keeps its leader: a later pass over the figure
        // (after it is scaled) leaves a led label where its leader ends.
        segment.addElement(leader);
        return true;
    };
    for (bool outside : {true, false}) {
        for (double lengthFactor : kLeaderLengths) {
            for (int k = 0; k <= turns; ++k) {
                for (int sign : {1, -1}) {
                    if (((k == 0 || k == turns) && sign < 0) ||
                        !tryEnd(outside, lengthFactor * halfDiagonal,
                                side.rotated(sign * k * kLeaderTurnStep)))
                        continue;
                    return true;
                }
            }
        }
    }
    label.setAnchor(anchor);
    label.setDirection(direction);
    return false;
}

} // namespace

namespace MeasureLabelPlacement {

bool inkMeetsLine(const MLabel& label, const MGeometryElement& leaf)
{
    Box ink;
    return labelBoxOf(label, ink) && inkMeets(ink, leaf);
}

// The search of keepClear. At the figure's final size (atFinalSize) the label's box and ink meet
// the drawn path of every line, within the clearance, a label that came near its line in a shrink
// stands off it again, and places past an end lie outside the figure. Before that, while a net is
// still built (keepClear), the box the text is set in meets the straight lines through its
// sides, as the nets' own layout measures them.
static int placeBeside(MLabel* label, const MLineSegment* segment, double t, const MShape* figure,
                       const MLineSegment* weighty, double beyondStart, double beyondEnd,
                       bool atFinalSize)
{
    if (!label || !segment || !figure || !segment->baseSegment())
        return 0;
    const Surroundings around(*figure, label, weighty);
    CPtrList segments;
    CPtrList labels;
    if (!atFinalSize) {
        figure->collectSegments(segments);
        figure->collectLabels(labels);
    }
    const int kWeight = 1000;
    const auto onWeighty = [&](const MLabel* other) {
        if (!weighty)
            return false;
        for (int i = 0; i < weighty->count(); ++i)
            if (weighty->elementAt(i) == other)
                return true;
        return false;
    };
    const MSimpleLineSegment* weightyLine = weighty ? weighty->baseSegment() : nullptr;
    const auto setBoxMeetings = [&]() {
        int count = 0;
        for (CPtrList::Position p = labels.headPosition(); p;) {
            const auto* other = static_cast<const MLabel*>(labels.next(p));
            if (other != label && boundsOverlap(label, other, 0, false))
                count += onWeighty(other) ? kWeight : 1;
        }
        for (CPtrList::Position p = segments.headPosition(); p;) {
            const auto* line = static_cast<const MSimpleLineSegment*>(segments.next(p));
            if (label->boundsCrossSegment(*line, false))
                count += line == weightyLine ? kWeight : 1;
        }
        return count;
    };
    const auto meetings = [&]() {
        return atFinalSize ? around.meetings(*label) : setBoxMeetings();
    };
    int best = meetings();
    if (best == 0 || !(segment->length() > 0))
        return best;
    // A label pinned before the figure shrank came nearer its line with the rest while its text
    // kept its size: it stands off the line by the side gap again before it looks for a place.
    const MVector normal = segment->direction().normalized().rotated(90);
    const MVector off(segment->pointAt(t), label->anchor());
    const double across = off.x * normal.x + off.y * normal.y;
    if (atFinalSize && std::fabs(across) > 0 && std::fabs(across) < MLineSegment::kLabelSideGap) {
        const double push = std::copysign(MLineSegment::kLabelSideGap, across) - across;
        label->translateBy(normal.x * push, normal.y * push);
        best = meetings();
        if (best == 0)
            return 0;
    }
    double at = t;
    const auto moveTo = [&](double to) {
        const MPoint from = segment->pointAt(at);
        const MPoint there = segment->pointAt(to);
        label->translateBy(there.x - from.x, there.y - from.y);
        at = to;
    };
    // The other side mirrors the anchor and the direction through the segment's line, so the
    // label keeps its distance from the line however the figure was scaled.
    const MVector along = segment->direction().normalized();
    const auto mirrored = [&](const MVector& v) {
        const double d = v.x * along.x + v.y * along.y;
        return MVector(2 * d * along.x - v.x, 2 * d * along.y - v.y);
    };
    const auto flip = [&]() {
        const MPoint foot = segment->pointAt(at);
        const bool pinned = label->hasReferencePosition();
        const MPoint reference = foot + mirrored(MVector(foot, label->referencePosition()));
        label->setAnchor(foot + mirrored(MVector(foot, label->anchor())));
        label->setDirection(mirrored(label->direction()));
        // A pinned label follows its mirrored place when the figure is scaled again.
        if (pinned)
            label->setReferencePosition(reference);
    };
    // Twentieths of the segment outward from t (t - 0.05, t + 0.05, t - 0.1, ...) on the label's
    // side, then on the other; then, when allowed, past the start and past the end on either
    // side.
    const double kStep = 0.05;
    struct Place
    {
        bool onItsSide;
        double t;
    };
    std::vector<Place> places;
    const int kSteps = int(1 / kStep);
    for (bool onItsSide : {true, false})
        for (int k = 0; k <= kSteps; ++k)
            for (int sign : {-1, 1}) {
                const double to = t + sign * kStep * k;
                if ((k > 0 || (sign < 0 && !onItsSide)) && to > kStep - 1e-9 &&
                    to < 1 - kStep + 1e-9)
                    places.push_back({onItsSide, to});
            }
    const int kBeyondStart = int(std::min(beyondStart, 10.0) / kStep);
    for (bool onItsSide : {true, false})
        for (int k = 0; k <= kBeyondStart; ++k)
            places.push_back({onItsSide, -kStep * k});
    const int kBeyondEnd = int(std::min(beyondEnd, 10.0) / kStep);
    for (bool onItsSide : {true, false})
        for (int k = 0; k <= kBeyondEnd; ++k)
            places.push_back({onItsSide, 1 + kStep * k});
    // Past an end the label would read as a label of whatever it stands in: at the final size it
    // stands there only outside the figure (beyond a slant height's apex), never in another face.
    const std::vector<MPoint> hull = atFinalSize ? hullOf(*figure) : std::vector<MPoint>();
    const auto outsideFigure = [&]() {
        Box ink;
        return labelBoxOf(*label, ink) && !insideHull(hull, centreOf(ink));
    };
    bool onItsSide = true;
    bool bestOnItsSide = true;
    double bestT = t;
    for (const Place& place : places) {
        if (place.onItsSide != onItsSide) {
            flip();
            onItsSide = place.onItsSide;
        }
        moveTo(place.t);
        if (atFinalSize && (place.t < 0 || place.t > 1) && !outsideFigure())
            continue;
        const int count = meetings();
        if (count < best) {
            best = count;
            bestOnItsSide = onItsSide;
            bestT = at;
        }
        if (count == 0)
            return 0;
    }
    if (bestOnItsSide != onItsSide)
        flip();
    moveTo(bestT);
    return best;
}

int keepClear(MLabel* label, const MLineSegment* segment, double t, const MShape* figure,
              const MLineSegment* weighty, double beyondStart, double beyondEnd)
{
    return placeBeside(label, segment, t, figure, weighty, beyondStart, beyondEnd, false);
}

void keepLabelsClear(MShape* figure)
{
    if (!figure)
        return;
    struct Held
    {
        MLabel* label;
        MLineSegment* segment;
    };
    std::vector<Held> held;
    std::vector<Held> led;
    std::function<void(MShape&)> collect = [&](MShape& shape) {
        auto* segment = dynamic_cast<MLineSegment*>(&shape);
        bool hasLeader = false;
        for (int i = 0; i < shape.count(); ++i)
            hasLeader = hasLeader || dynamic_cast<const MBezierFigure*>(shape.elementAt(i));
        const bool measures = segment && segment->baseSegment() && segment->length() > 0;
        for (int i = 0; i < shape.count(); ++i) {
            MGeometryElement* element = shape.elementAt(i);
            if (auto* inner = dynamic_cast<MShape*>(element))
                collect(*inner);
            else if (auto* label = dynamic_cast<MLabel*>(element); label && measures)
                (hasLeader ? led : held).push_back({label, segment});
        }
    };
    collect(*figure);
    // A label led out before the figure shrank may stand on it now, its leader shrunk with the
    // lines while the text kept its size: it comes back beside its segment, its leader gone, and
    // looks for a place like the others.
    for (const Held& h : led) {
        if (Surroundings(*figure, h.label, nullptr).meetings(*h.label) == 0)
            continue;
        for (int i = h.segment->count() - 1; i >= 0; --i) {
            if (dynamic_cast<const MBezierFigure*>(h.segment->elementAt(i)))
                delete h.segment->takeElementAt(i);
        }
        const MPoint middle = h.segment->pointAt(0.5);
        MVector normal = h.segment->direction().normalized().rotated(90);
        const MVector off(middle, h.label->anchor());
        if (off.x * normal.x + off.y * normal.y < 0)
            normal = normal * -1.0;
        h.label->setAnchor(middle + normal * MLineSegment::kLabelSideGap);
        h.label->setDirection(normal);
        if (h.label->hasReferencePosition())
            h.label->setReferenceToAnchor();
        held.push_back(h);
    }
    std::vector<Held> stuck;
    for (const Held& h : held) {
        // Where along its segment the label stands now: its anchor's foot on the segment's line.
        const MPoint a = h.segment->startPoint();
        const MVector u(a, h.segment->endPoint());
        const MVector v(a, h.label->anchor());
        const double t = std::clamp((u.x * v.x + u.y * v.y) / (u.x * u.x + u.y * u.y), 0.0, 1.0);
        if (placeBeside(h.label, h.segment, t, figure, nullptr, kBeyondEnds, kBeyondEnds, true) > 0)
            stuck.push_back(h);
    }
    // Leaders only once every label has had its place beside its line: a leader crosses lines
    // and would keep the others from places they could take. A label moved out of the way may
    // free a place for one still stuck, so each looks beside its line again first, and those
    // without a leader once more at the end.
    const auto besideAgain = [&](const Held& h) {
        const MPoint a = h.segment->startPoint();
        const MVector u(a, h.segment->endPoint());
        const MVector v(a, h.label->anchor());
        const double t = std::clamp((u.x * v.x + u.y * v.y) / (u.x * u.x + u.y * u.y), 0.0, 1.0);
        return placeBeside(h.label, h.segment, t, figure, nullptr, kBeyondEnds, kBeyondEnds,
                           true) == 0;
    };
    std::vector<const MLabel*> toMove;
    for (const Held& h : stuck)
        toMove.push_back(h.label);
    std::vector<Held> unled;
    for (const Held& h : stuck) {
        toMove.erase(std::find(toMove.begin(), toMove.end(), h.label));
        if (!besideAgain(h) && !leadOut(*figure, *h.label, *h.segment, toMove))
            unled.push_back(h);
    }
    for (const Held& h : unled)
        besideAgain(h);
}

} // namespace MeasureLabelPlacement
