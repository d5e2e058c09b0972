#include "PointLetterPlacer.h"

#include "CString.h"
#include "ElementClasses.h"
#include "LabelInk.h"
#include "LineCalculations.h"
#include "MElementStyle.h"
#include "MExtent.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MPointListElement.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"

#include <QPen>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using Box = PointLetterPlacer::Box;

// The directions tried around a point, a full turn in steps of 360 / kDirections degrees from the
// preferred one, and the gaps between the point and the letter's ink, in steps of kGapStep out to
// kFarthestGap: far enough to reach the middle of the next grid cell on the planes topics draw.
constexpr int kDirections = 24;
constexpr double kGapStep = 4;
constexpr double kNearestGap = 6;
constexpr double kFarthestGap = 240;
// What a turn away from the preferred side costs, as gap: a quarter turn weighs as much as 80
// units further out, so a letter keeps its side unless that side has no room near the point.
constexpr double kTurnCost = 80 / (M_PI / 2);
// A letter's ink keeps the first of these clearances from every pen where that leaves it a place
// near its point, a breath of paper a reader sees between them; else the second, more than a
// 300-dot printer's dot and the edge of its rendering (a printed page shows it as a gap); else the
// last, the printer's dot itself (4.8 units) in whole units: any narrower gap closes on paper and
// the letter prints touching the line.
constexpr double kLineClearances[] = {14, 8, 5};
// A cosmetic pen prints one device dot: at 600 dots an inch, about this wide in drawing units.
constexpr double kThinnestPen = 3;

struct Candidate
{
    int turn; // steps from the preferred direction, -kDirections / 2 .. kDirections / 2 - 1
    double gap;
    double cost;
};

// Every place tried, cheapest first; the same for every letter, being relative to its side.
const std::vector<Candidate>& candidates()
{
    static const std::vector<Candidate> list = [] {
        std::vector<Candidate> all;
        for (int turn = -kDirections / 2; turn < kDirections / 2; ++turn) {
            const double angle = std::abs(turn) * (2 * M_PI / kDirections);
            for (double gap = kNearestGap; gap <= kFarthestGap; gap += kGapStep)
                all.push_back({turn, gap, gap + kTurnCost * angle});
        }
        std::stable_sort(all.begin(), all.end(),
                         [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
        return all;
    }();
    return list;
}

bool boxesMeet(const Box& a, const Box& b, double margin)
{
    return a.left - margin < b.right && b.left - margin < a.right && a.bottom - margin < b.top &&
           b.bottom - margin < a.top;
}

// Plain coordinates: MPoint is a full object, too heavy for the inner loop.
struct XY
{
    double x, y;
};

double squaredToSegment(XY p, XY a, XY b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0;
    if (lengthSquared > 0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    const double ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
    return ex * ex + ey * ey;
}

double squaredToBox(XY p, const Box& box)
{
    const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
    const double dy = std::max({box.bottom - p.y, 0.0, p.y - box.top});
    return dx * dx + dy * dy;
}

// Whether the segment a-b crosses the box.
bool segmentEntersBox(XY a, XY b, const Box& box)
{
    return segmentMeetsBox(a.x, a.y, b.x, b.y, box.left, box.right, box.bottom, box.top);
}

// Whether the segment comes nearer the box than the distance (it meets it when it enters).
bool segmentNearBox(XY a, XY b, const Box& box, double distance)
{
    if (segmentEntersBox(a, b, box))
        return true;
    const double limit = distance * distance;
    if (squaredToBox(a, box) < limit || squaredToBox(b, box) < limit)
        return true;
    const XY corners[4] = {
        {box.left, box.bottom}, {box.right, box.bottom}, {box.left, box.top}, {box.right, box.top}};
    for (const XY& corner : corners) {
        if (squaredToSegment(corner, a, b) < limit)
            return true;
    }
    return false;
}

void collectInk(const MShape& shape, std::vector<const MGeometryElement*>& leaves)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (!element)
            continue;
        if (const MShape* inner = asShape(element))
            collectInk(*inner, leaves);
        else
            leaves.push_back(element);
    }
}

Box boundsOf(const MGeometryElement& element, bool& ok)
{
    int left = 0, right = 0, bottom = 0, top = 0;
    ok = element.bounds(0, 0, left, right, bottom, top, true);
    return {double(left), double(right), double(bottom), double(top)};
}

// The rectangle the label's glyphs paint. Its bounds start the ink at the pen, but a slanted
// letter reaches past it: an italic "A" puts its foot about a tenth of its width left of the pen
// and a "V" its arms right of its advance, so a line kept clear of the bounds could touch them.
Box paintedBoxOf(const MLabel& label, bool& ok)
{
    InkBox ink;
    if (!labelInkBox(label, ink))
        return boundsOf(label, ok);
    ok = true;
    return {ink.left, ink.right, ink.bottom, ink.top};
}

} // namespace

PointLetterPlacer::Box PointLetterPlacer::inkBox(const MLabel& letter)
{
    bool ok = false;
    return paintedBoxOf(letter, ok);
}

void PointLetterPlacer::addFigure(const MShape& figure)
{
    std::vector<const MGeometryElement*> leaves;
    collectInk(figure, leaves);
    for (const MGeometryElement* element : leaves) {
        bool ok = false;
        Ink ink;
        const ElementClass kind = element->elementClass();
        if (const MLabel* label = asLabel(element))
            ink.box = paintedBoxOf(*label, ok);
        else
            ink.box = boundsOf(*element, ok);
        if (!ok)
            continue;
        if (const auto* arc = dynamic_cast<const MSimpleArc*>(element)) {
            // An arc's box holds the paper inside its bend too, where a construction's arcs
            // crossing beside a point would leave no room: it is its chords, each with its pen.
            addArc(*arc);
            continue;
        }
        ink.label = kind.leaf == LeafClass::Label;
        if (kind.leaf == LeafClass::Point)
            m_points.push_back(static_cast<const MPointElement&>(*element).location());
        if (kind.leaf == LeafClass::Segment) {
            const auto& line = static_cast<const MSimpleLineSegment&>(*element);
            // The page draws a segment between its ends cut to whole units.
            ink.segment = true;
            ink.x1 = std::trunc(line.startPoint().x);
            ink.y1 = std::trunc(line.startPoint().y);
            ink.x2 = std::trunc(line.endPoint().x);
            ink.y2 = std::trunc(line.endPoint().y);
            ink.halfPen = std::max(element->style().pen(0).widthF(), kThinnestPen) / 2;
            // A grid line or an axis: its pen's box is its ink.
            ink.axisAligned = ink.x1 == ink.x2 || ink.y1 == ink.y2;
            ink.box = {
                std::min(ink.x1, ink.x2) - ink.halfPen, std::max(ink.x1, ink.x2) + ink.halfPen,
                std::min(ink.y1, ink.y2) - ink.halfPen, std::max(ink.y1, ink.y2) + ink.halfPen};
        } else if (kind.leaf != LeafClass::Label && kind.leaf != LeafClass::Point) {
            // An outline's pen reaches half its width past the path its box is measured by (an
            // axis's arrowhead is stroked with the axis's pen), and a polygon's or a chain's
            // mitred corners further still: the arrowhead's barbs end in sharp mitres.
            const QPen pen = element->style().pen(0);
            const double halfPen = pen.widthF() / 2;
            ink.box = {ink.box.left - halfPen, ink.box.right + halfPen, ink.box.bottom - halfPen,
                       ink.box.top + halfPen};
            InkBox stroked;
            if ((kind.leaf == LeafClass::Polygon || kind.leaf == LeafClass::PolyLine) &&
                strokedInkBox(static_cast<const MPointListElement&>(*element),
                              kind.leaf == LeafClass::Polygon, pen, stroked))
                ink.box = {
                    std::min(ink.box.left, stroked.left), std::max(ink.box.right, stroked.right),
                    std::min(ink.box.bottom, stroked.bottom), std::max(ink.box.top, stroked.top)};
        }
        addInk(ink);
    }
}

void PointLetterPlacer::addArc(const MSimpleArc& arc)
{
    const std::vector<MPoint> chain = arcChain(arc);
    const double halfPen = std::max(arc.style().pen(0).widthF(), kThinnestPen) / 2;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        Ink ink;
        ink.segment = true;
        ink.x1 = chain[i].x;
        ink.y1 = chain[i].y;
        ink.x2 = chain[i + 1].x;
        ink.y2 = chain[i + 1].y;
        ink.halfPen = halfPen;
        ink.box = {std::min(ink.x1, ink.x2) - halfPen, std::max(ink.x1, ink.x2) + halfPen,
                   std::min(ink.y1, ink.y2) - halfPen, std::max(ink.y1, ink.y2) + halfPen};
        addInk(ink);
    }
}

void PointLetterPlacer::setRoom(const Box& room)
{
    m_room = room;
    m_hasRoom = true;
}

bool PointLetterPlacer::refuses(const Ink& ink, const Box& box, double lineClearance) const
{
    if (ink.label)
        return boxesMeet(box, ink.box, m_labelClearance);
    if (ink.segment && !ink.axisAligned) {
        // A slanted side's pen box, kept apart by more than the clearance, keeps the side
        // itself apart by more: the exact test is only for a box that comes near it.
        constexpr double kRoundingSlack = 1;
        return boxesMeet(box, ink.box, lineClearance + kRoundingSlack) &&
               segmentNearBox({ink.x1, ink.y1}, {ink.x2, ink.y2}, box,
                              ink.halfPen + lineClearance);
    }
    return boxesMeet(box, ink.box, lineClearance);
}

bool PointLetterPlacer::clearOf(const Box& box, double lineClearance,
                                const std::vector<const Ink*>& near, std::size_t& refuser) const
{
    // Neighbouring places are mostly refused by the same line: that one is asked first.
    if (refuser < near.size() && refuses(*near[refuser], box, lineClearance))
        return false;
    for (std::size_t i = 0; i < near.size(); ++i) {
        if (i != refuser && refuses(*near[i], box, lineClearance)) {
            refuser = i;
            return false;
        }
    }
    return true;
}

bool PointLetterPlacer::place(MLabel& letter, MPoint at, MVector preferred)
{
    const MLabel before(letter);
    letter.setPlacement(MLabel::Centred);
    letter.setAnchor(at);
    bool measured = false;
    const Box standing = paintedBoxOf(letter, measured);
    if (!measured)
        return false;
    // The ink's centre stands this far from the anchor wherever the anchor goes.
    const double offsetX = (standing.left + standing.right) / 2 - at.x;
    const double offsetY = (standing.bottom + standing.top) / 2 - at.y;
    const double halfWidth = (standing.right - standing.left) / 2;
    const double halfHeight = (standing.top - standing.bottom) / 2;
    // The page starts the letter's pen at the whole unit toward zero from where its box starts,
    // so a letter moved by a fraction of a unit paints up to a unit off the ink measured here:
    // each place is tried with the ink the page paints there, its pen's start cut as the page
    // cuts it.
    const MPoint start = letter.boxOrigin(letter.content().measure());
    const double penX = std::trunc(start.x), penY = std::trunc(start.y);

    // Only ink within reach of the farthest place can meet the letter.
    const double reach = std::min(kFarthestGap, m_reach) + 2 * std::max(halfWidth, halfHeight) +
                         m_labelClearance + kLineClearances[0];
    const Box around = {at.x - reach, at.x + reach, at.y - reach, at.y + reach};
    std::vector<const Ink*> near;
    for (const Ink& ink : m_ink) {
        if (boxesMeet(around, ink.box, 0))
            near.push_back(&ink);
    }
    // Nearest first: most places are refused by the lines at the point itself.
    const XY point = {at.x, at.y};
    std::sort(near.begin(), near.end(), [point](const Ink* a, const Ink* b) {
        return squaredToBox(point, a->box) < squaredToBox(point, b->box);
    });
    // The other points a letter this near could seem to name.
    constexpr double kSamePoint = 1;
    constexpr double kNearestMargin = 20;
    std::vector<MPoint> others;
    for (const MPoint& p : m_points) {
        const double dx = p.x - at.x, dy = p.y - at.y;
        const double apart = std::hypot(dx, dy);
        if (apart > kSamePoint && apart < 2 * (m_reach + kNearestMargin))
            others.push_back(p);
    }
    // Whether q is nearer the point than any other, by a margin that keeps a reader from
    // hesitating between two.
    const auto nearestToPoint = [&](double qx, double qy) {
        const double dx = qx - at.x, dy = qy - at.y;
        const double own = std::sqrt(dx * dx + dy * dy) + kNearestMargin;
        for (const MPoint& p : others) {
            const double ox = qx - p.x, oy = qy - p.y;
            if (ox * ox + oy * oy < own * own)
                return false;
        }
        return true;
    };

    // Each direction's unit vector and the distance from the box's centre to its edge along it.
    struct Direction
    {
        double ux, uy, toEdge;
    };
    const double length = std::hypot(preferred.x, preferred.y);
    const double baseAngle =
        length > 0 && std::isfinite(length) ? std::atan2(preferred.y, preferred.x) : M_PI / 4;
    Direction directions[kDirections];
    for (int turn = -kDirections / 2; turn < kDirections / 2; ++turn) {
        const double angle = baseAngle + turn * (2 * M_PI / kDirections);
        Direction& d = directions[turn + kDirections / 2];
        d.ux = std::cos(angle);
        d.uy = std::sin(angle);
        d.toEdge = 1e9;
        if (std::fabs(d.ux) > 1e-9)
            d.toEdge = std::min(d.toEdge, halfWidth / std::fabs(d.ux));
        if (std::fabs(d.uy) > 1e-9)
            d.toEdge = std::min(d.toEdge, halfHeight / std::fabs(d.uy));
    }
    const double reachSquared = m_reach * m_reach;
    // The cheapest place at each clearance, tried loosest first: a place refused there is refused
    // at every stricter one, and the cheapest place at the strictest ends the search.
    constexpr int kLevels = int(std::size(kLineClearances));
    bool found = false;
    MPoint best[kLevels];
    bool have[kLevels] = {};
    std::size_t refuser[kLevels] = {};
    for (const Candidate& c : candidates()) {
        const Direction& d = directions[c.turn + kDirections / 2];
        const double out = c.gap + d.toEdge;
        if (out > m_reach)
            continue;
        const double x = at.x + out * d.ux, y = at.y + out * d.uy;
        const double ax = x - offsetX - at.x, ay = y - offsetY - at.y;
        if (ax * ax + ay * ay > reachSquared)
            continue;
        const double cutX = std::trunc(start.x + ax) - penX - ax;
        const double cutY = std::trunc(start.y + ay) - penY - ay;
        const Box box = {x - halfWidth + cutX, x + halfWidth + cutX, y - halfHeight + cutY,
                         y + halfHeight + cutY};
        if (m_hasRoom && (box.left < m_room.left || box.right > m_room.right ||
                          box.bottom < m_room.bottom || box.top > m_room.top))
            continue;
        if (!nearestToPoint(x, y) || !nearestToPoint(x - offsetX, y - offsetY))
            continue;
        for (int level = kLevels - 1; level >= 0; --level) {
            if (!clearOf(box, kLineClearances[level], near, refuser[level]))
                break;
            if (!have[level]) {
                best[level] = MPoint(x, y);
                have[level] = true;
            }
        }
        if (have[0])
            break;
    }
    MPoint centre;
    for (int level = 0; level < kLevels && !found; ++level) {
        if (have[level]) {
            centre = best[level];
            found = true;
        }
    }
    if (found)
        letter.setAnchor(MPoint(centre.x - offsetX, centre.y - offsetY));
    else
        letter = before;
    Ink ink;
    ink.label = true;
    ink.box = inkBox(letter);
    addInk(ink);
    return found;
}

int PointLetterPlacer::placeVertexLetters(MPolygon& polygon)
{
    for (int i = 1; i <= polygon.sideCount(); ++i)
        addPoint(polygon.vertex(i));
    int unplaced = 0;
    for (int i = 1; i <= polygon.sideCount(); ++i) {
        CString name;
        if (polygon.sideCount() == 1)
            name.format("%s Single Point Label", polygon.name().text());
        else
            name.format("%s Point %i Label", polygon.name().text(), i);
        name.strip(" ");
        MLabel* letter = asLabel(polygon.findElement(name, false));
        if (!letter)
            continue;
        const MPoint at = polygon.vertex(i);
        const Box box = inkBox(*letter);
        const MVector side((box.left + box.right) / 2 - at.x, (box.bottom + box.top) / 2 - at.y);
        if (!place(*letter, at, side))
            ++unplaced;
    }
    return unplaced;
}
