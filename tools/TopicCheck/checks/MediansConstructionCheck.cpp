/*
 * Judges drawn answers to three tasks on a triangle: the median from a labelled corner, the
 * centroid, and all three medians meeting. Both figures are first sorted by style into plain, red
 * and dashed segments, dots and labels. The given figure yields the corners and from them the
 * centroid; the answer must then pass the style rules common to the tasks before the title selects
 * the geometric test. The first rule broken sets the fault text and ends the reading.
 */
#include "MediansConstructionCheck.h"

#include "ConstructionFigureReading.h"
#include "MPoint.h"
#include "MShape.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char kMedianTitle[] = "median of a triangle";
const char kCentroidTitle[] = "locate the centroid";
const char kConcurrencyTitle[] = "concurrency of medians";

struct Segment
{
    MPoint a;
    MPoint b;
};

struct Figure
{
    std::vector<Segment> plain;
    std::vector<Segment> red;
    std::vector<Segment> dashed;
    std::vector<MPoint> redDots;
    std::vector<std::pair<QString, MPoint>> labels;
    int hiddenStyled = 0;
    int otherDots = 0;
};

Figure readFigure(const MShape& shape)
{
    const ConstructionFigureReading r = ConstructionFigureReading::read(shape);
    Figure f;
    // Each segment lands in exactly one list, and the answer look wins over the work look.
    for (const ConstructionFigureReading::Segment& s : r.segments)
        (s.look.answer ? f.red : s.look.work ? f.dashed : f.plain).push_back({s.a, s.b});
    for (const ConstructionFigureReading::Dot& d : r.dots) {
        if (d.look.answerColour)
            f.redDots.push_back(d.at);
        else
            ++f.otherDots;
    }
    for (const ConstructionFigureReading::Label& label : r.labels)
        f.labels.push_back({label.text, label.centre});
    f.hiddenStyled = r.hiddenStyled();
    return f;
}

MPoint between(const MPoint& from, const MPoint& to, double t)
{
    // A t of 0 gives from and 1 gives to; the callers use 0.5 for a side's middle and 2/3 for the
    // centroid's place on a median.
    return MPoint(from.x + t * (to.x - from.x), from.y + t * (to.y - from.y));
}

// The segment joins p and q, either way round.
bool joins(const Segment& s, const MPoint& p, const MPoint& q, double tolerance)
{
    return (pointDistance(s.a, p) <= tolerance && pointDistance(s.b, q) <= tolerance) ||
           (pointDistance(s.a, q) <= tolerance && pointDistance(s.b, p) <= tolerance);
}

// The median from corner v among the segments: corner to the middle of the opposite side.
bool hasMedian(const std::vector<Segment>& segments, const MPoint corners[3], int v,
               double tolerance)
{
    // The remainders pick the two other corners: for v = 2 they are 0 and 1.
    const MPoint middle = between(corners[(v + 1) % 3], corners[(v + 2) % 3], 0.5);
    return std::any_of(segments.begin(), segments.end(),
                       [&](const Segment& s) { return joins(s, corners[v], middle, tolerance); });
}

// Every segment is a median (of some corner) whose point two thirds from its corner is g.
bool mediansMeetAt(const std::vector<Segment>& segments, const MPoint corners[3], const MPoint& g,
                   double tolerance)
{
    // An empty list passes, so callers check the number of segments first.
    for (const Segment& s : segments) {
        bool found = false;
        for (int v = 0; v < 3 && !found; ++v) {
            const MPoint middle = between(corners[(v + 1) % 3], corners[(v + 2) % 3], 0.5);
            found = joins(s, corners[v], middle, tolerance) &&
                    pointDistance(between(corners[v], middle, 2.0 / 3), g) <= tolerance;
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace

bool MediansConstructionCheck::handles(const QString& title)
{
    const QString t = title.toLower();
    return t.contains(QLatin1String(kMedianTitle)) || t.contains(QLatin1String(kCentroidTitle)) ||
           t.contains(QLatin1String(kConcurrencyTitle));
}

bool MediansConstructionCheck::read(const MShape& work, const MShape& answer, const QString& title,
                                    bool workShown, QString& fault)
{
    auto fail = [&fault](const QString& why) {
        // Always returns false, so a caller can set the fault and leave in one statement, or put
        // it after || to run only when the test before it failed.
        fault = why;
        return false;
    };
    const Figure given = readFigure(work);
    const Figure drawn = readFigure(answer);
    if (given.plain.size() != 3 || !given.red.empty() || !given.redDots.empty())
        return fail(QStringLiteral("the given figure is no bare triangle"));
    MPoint c[3];
    // Taking each side's start as a corner needs the sides to run head to tail. If two sides
    // shared a start, two corners would coincide and the area below would be zero.
    for (int i = 0; i < 3; ++i)
        c[i] = given.plain[size_t(i)].a;
    QRectF box(c[0].toQPointF(), c[0].toQPointF());
    for (const MPoint& p : c)
        box |= QRectF(p.toQPointF(), p.toQPointF());
    const double size = std::max(box.width(), box.height());
    // The cross product of two sides from corner 0, which is zero when the corners lie on one
    // line.
    const double twiceArea =
        std::fabs((c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[1].y - c[0].y) * (c[2].x - c[0].x));
    if (twiceArea <= 1e-9 * size * size)
        return fail(QStringLiteral("the given triangle is flat"));
    const double tol = std::max(1e-6 * size, 1e-9);
    // The mean of the corners, found without any median: for (0,0), (6,0) and (0,6) it is (2,2),
    // which is also two thirds of the way from (0,0) to the opposite middle (3,3).
    const MPoint g((c[0].x + c[1].x + c[2].x) / 3, (c[0].y + c[1].y + c[2].y) / 3);

    if (!workShown && drawn.hiddenStyled > 0)
        return fail(QStringLiteral("work hidden, but %1 arcs or work-styled elements")
                        .arg(drawn.hiddenStyled));
    if (workShown && drawn.hiddenStyled == 0)
        return fail(QStringLiteral("work shown, but no arcs or guide lines"));
    // The answer figure holds only what is added to the triangle, so even a repeated plain side is
    // refused. Dashed segments are let through here.
    if (drawn.otherDots > 0 || !drawn.plain.empty())
        return fail(QStringLiteral("the answer draws elements of no construction style"));

    const QString t = title.toLower();
    if (t.contains(QLatin1String(kMedianTitle))) {
        // Stays -1 until a label "A" is found; then the corner nearest the label's centre is
        // taken, since a label stands beside its corner and not on it.
        int a = -1;
        for (const auto& label : given.labels) {
            if (label.first != QLatin1String("A"))
                continue;
            a = 0;
            for (int i = 1; i < 3; ++i) {
                if (pointDistance(c[i], label.second) < pointDistance(c[a], label.second))
                    a = i;
            }
        }
        // Exactly one label in all, and it must be the "A"; a second label of any text is refused.
        if (a < 0 || given.labels.size() != 1)
            return fail(QStringLiteral("the triangle does not have the one label \"A\""));
        if (drawn.red.size() != 1 || !drawn.redDots.empty())
            return fail(QStringLiteral("%1 red segments and %2 red dots, one median expected")
                            .arg(drawn.red.size())
                            .arg(drawn.redDots.size()));
        return hasMedian(drawn.red, c, a, tol) ||
               fail(QStringLiteral("the red segment is not the median from A"));
    }
    // The two remaining tasks name no corner, so their triangle must carry no label.
    if (!given.labels.empty())
        return fail(QStringLiteral("the triangle is labelled"));
    if (t.contains(QLatin1String(kCentroidTitle))) {
        if (drawn.redDots.size() != 1 || !drawn.red.empty())
            return fail(QStringLiteral("%1 red dots and %2 red segments, one dot expected")
                            .arg(drawn.redDots.size())
                            .arg(drawn.red.size()));
        if (pointDistance(drawn.redDots[0], g) > tol)
            return fail(QStringLiteral("the red dot is not at the centroid"));
        // With the work hidden the dot is the whole answer, and the style rule above has already
        // refused leftover work.
        if (!workShown)
            return true;
        std::vector<Segment> medians;
        for (const Segment& s : drawn.dashed) {
            // Other guide lines may be dashed as well, so only those with an end on a corner are
            // taken as medians; exactly two must remain.
            if (std::any_of(c, c + 3, [&](const MPoint& p) {
                    return pointDistance(s.a, p) <= tol || pointDistance(s.b, p) <= tol;
                }))
                medians.push_back(s);
        }
        if (medians.size() != 2 || !mediansMeetAt(medians, c, g, tol))
            return fail(QStringLiteral("not two dashed medians through the centroid"));
        return true;
    }
    // Reached by any title without the two phrases tested above, so read() relies on handles()
    // having accepted the title.
    if (drawn.red.size() != 3 || !drawn.redDots.empty())
        return fail(
            QStringLiteral("%1 red segments, three medians expected").arg(drawn.red.size()));
    // Three segments with a median found for each corner leave no room for a stray or doubled one.
    for (int v = 0; v < 3; ++v) {
        if (!hasMedian(drawn.red, c, v, tol))
            return fail(QStringLiteral("corner %1: no red median").arg(v + 1));
    }
    return mediansMeetAt(drawn.red, c, g, tol) ||
           fail(QStringLiteral("the medians do not meet two thirds along at the centroid"));
}
