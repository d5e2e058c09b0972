#include "AltitudesConstructionCheck.h"

#include "ConstructionFigureReading.h"
#include "MElementStyle.h"
#include "MShape.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Pt
{
    double x = 0;
    double y = 0;
};

Pt operator-(Pt a, Pt b)
{
    return {a.x - b.x, a.y - b.y};
}
Pt operator+(Pt a, Pt b)
{
    return {a.x + b.x, a.y + b.y};
}
Pt operator*(Pt a, double k)
{
    return {a.x * k, a.y * k};
}
double dot(Pt a, Pt b)
{
    return a.x * b.x + a.y * b.y;
}
double cross(Pt a, Pt b)
{
    return a.x * b.y - a.y * b.x;
}
double dist(Pt a, Pt b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Seg
{
    Pt a;
    Pt b;
};

enum Kind
{
    kNone,
    kAltitudeA,
    kOrthocenter,
    kConcurrency
};

Kind kindOf(const QString& title)
{
    const QString t = title.toLower();
    if (t.contains(QLatin1String("altitude of a triangle")))
        return kAltitudeA;
    if (t.contains(QLatin1String("locate the orthocenter")))
        return kOrthocenter;
    if (t.contains(QLatin1String("concurrency of altitudes")))
        return kConcurrency;
    return kNone;
}

// Segments of the figure by style; points and labels as drawn.
struct Read
{
    std::vector<Seg> plain;
    std::vector<Seg> red;
    std::vector<Seg> work;
    std::vector<Seg> auxiliary;
    std::vector<Pt> redPoints;
    std::vector<std::pair<QString, Pt>> labels;
    int arcs = 0;
    int hidden = 0;   // arcs and work-styled elements
    int elements = 0; // everything but white dots
};

Pt ptOf(const MPoint& p)
{
    return {p.x, p.y};
}

Read readFigure(const MShape& shape)
{
    const ConstructionFigureReading reading = ConstructionFigureReading::read(shape);
    Read r;
    for (const ConstructionFigureReading::Segment& s : reading.segments) {
        const Seg seg{ptOf(s.a), ptOf(s.b)};
        ++r.elements;
        if (s.look.answer)
            r.red.push_back(seg);
        else if (s.look.work)
            r.work.push_back(seg);
        else if (s.look.auxiliary)
            r.auxiliary.push_back(seg);
        else
            r.plain.push_back(seg);
    }
    r.arcs = int(reading.arcs.size());
    r.elements += r.arcs;
    const int answerColour = MElementStyle::answerStyle().colorRef();
    for (const ConstructionFigureReading::Dot& d : reading.dots) {
        if (d.look.white)
            continue;
        ++r.elements;
        if (d.look.colour == answerColour)
            r.redPoints.push_back(ptOf(d.at));
    }
    r.elements += reading.polygons + int(reading.circles.size()) + reading.labelCount;
    // White dots are never drawn in a hidden style, so every hidden one is counted.
    r.hidden = reading.hiddenStyled() + reading.hiddenCircles();
    for (const ConstructionFigureReading::Label& label : reading.labels)
        r.labels.push_back({label.text, ptOf(label.centre)});
    return r;
}

// The orthocenter H of abc: (H - a) . (c - b) = 0 and (H - b) . (c - a) = 0.
bool orthocentreOf(Pt a, Pt b, Pt c, Pt& h)
{
    const Pt u = c - b, v = c - a;
    const double det = u.x * v.y - u.y * v.x;
    if (std::fabs(det) < 1e-12)
        return false;
    const double p = dot(a, u), q = dot(b, v);
    h = {(p * v.y - u.y * q) / det, (u.x * q - p * v.x) / det};
    return true;
}

// Whether the segments, all on the line through p and q, together cover the point on that line
// (within tol): the parameters along the line are merged from p's side.
bool covered(const std::vector<Seg>& pieces, Pt p, Pt q, Pt target, double tol)
{
    const Pt d = q - p;
    const double len = std::hypot(d.x, d.y);
    if (len <= 0)
        return false;
    const Pt unit = d * (1 / len);
    const double at = dot(target - p, unit);
    for (const Seg& s : pieces) {
        if (std::fabs(cross(unit, s.a - p)) > tol || std::fabs(cross(unit, s.b - p)) > tol)
            continue;
        const double t1 = dot(s.a - p, unit), t2 = dot(s.b - p, unit);
        if (at >= std::min(t1, t2) - tol && at <= std::max(t1, t2) + tol)
            return true;
    }
    return false;
}

// Segments lying on the line through p and q.
std::vector<Seg> onLine(const std::vector<Seg>& segments, Pt p, Pt q, double tol)
{
    std::vector<Seg> found;
    const Pt d = q - p;
    const double len = std::hypot(d.x, d.y);
    for (const Seg& s : segments) {
        if (len > 0 && std::fabs(cross(d, s.a - p)) / len <= tol &&
            std::fabs(cross(d, s.b - p)) / len <= tol)
            found.push_back(s);
    }
    return found;
}

// The altitude from corner v, drawn in the segments given: one of them starts (or ends) at the
// corner and runs along the perpendicular to the opposite side; the pieces on that line reach
// the foot, and the orthocenter when one is given. With sideLines the foot must be on the side or
// on a side extension drawn. Empty when right, else why not.
QString altitudeFault(const std::vector<Seg>& drawn, const std::vector<Seg>* sideLines,
                      const Pt c[3], int v, const Pt* orthocentre, double tol)
{
    const Pt at = c[v], p = c[(v + 1) % 3], q = c[(v + 2) % 3];
    const Pt side = q - p;
    const double sideLength = std::hypot(side.x, side.y);
    const Pt foot = p + side * (dot(at - p, side) / (sideLength * sideLength));
    const std::vector<Seg> pieces = onLine(drawn, at, foot, tol);
    const bool fromCorner = std::any_of(pieces.begin(), pieces.end(), [&](const Seg& s) {
        return dist(s.a, at) <= tol || dist(s.b, at) <= tol;
    });
    if (!fromCorner)
        return QStringLiteral("corner %1: no altitude at 90 degrees to the opposite side")
            .arg(v + 1);
    if (!covered(pieces, at, foot, foot, tol))
        return QStringLiteral("corner %1: the altitude does not reach the opposite side")
            .arg(v + 1);
    if (sideLines && !covered(*sideLines, p, q, foot, tol))
        return QStringLiteral("corner %1: the foot lies beyond the side, which is not extended")
            .arg(v + 1);
    if (orthocentre && !covered(pieces, at, foot, *orthocentre, tol))
        return QStringLiteral("corner %1: the altitude does not reach the orthocenter").arg(v + 1);
    return QString();
}

} // namespace

bool AltitudesConstructionCheck::handles(const QString& title)
{
    return kindOf(title) != kNone;
}

bool AltitudesConstructionCheck::check(const MShape& work, const MShape& answer,
                                       const QString& title, bool workShown, QString& fault)
{
    auto fail = [&fault](const QString& why) {
        fault = why;
        return false;
    };
    const Kind kind = kindOf(title);
    if (kind == kNone)
        return fail(QStringLiteral("not an altitude construction: \"%1\"").arg(title));
    const Read given = readFigure(work);
    const Read drawn = readFigure(answer);

    if (given.plain.size() != 3)
        return fail(QStringLiteral("%1 given sides, 3 expected").arg(given.plain.size()));
    Pt c[3];
    for (int i = 0; i < 3; ++i)
        c[i] = given.plain[i].a;
    Pt h;
    if (!orthocentreOf(c[0], c[1], c[2], h))
        return fail(QStringLiteral("the given triangle is flat"));

    // Positions agree to a millionth of the figure's size.
    MShape whole(work);
    whole.appendCopies(answer);
    const double size = std::max(whole.size().width(), whole.size().height());
    const double tol = std::max(1e-6 * size, 1e-9);

    if (!workShown) {
        if (drawn.hidden > 0)
            return fail(QStringLiteral("work hidden, but %1 arcs or work-styled elements")
                            .arg(drawn.hidden));
        if (kind == kConcurrency && !drawn.auxiliary.empty())
            return fail(
                QStringLiteral("work hidden, but %1 side extensions").arg(drawn.auxiliary.size()));
        if (kind == kOrthocenter && drawn.elements != 1)
            return fail(QStringLiteral("work hidden, but %1 elements besides the orthocenter")
                            .arg(drawn.elements - 1));
    } else if (drawn.arcs == 0) {
        return fail(QStringLiteral("work shown, but no arcs"));
    }

    // The given sides with the extensions the answer draws.
    std::vector<Seg> sideLines = given.plain;
    sideLines.insert(sideLines.end(), drawn.auxiliary.begin(), drawn.auxiliary.end());

    if (kind == kAltitudeA) {
        int a = -1;
        for (const auto& label : given.labels) {
            if (label.first != QLatin1String("A"))
                continue;
            a = 0;
            for (int i = 1; i < 3; ++i) {
                if (dist(c[i], label.second) < dist(c[a], label.second))
                    a = i;
            }
        }
        if (a < 0)
            return fail(QStringLiteral("no corner labelled A"));
        const QString why = altitudeFault(drawn.red, &sideLines, c, a, nullptr, tol);
        return why.isEmpty() || fail(why);
    }
    if (kind == kOrthocenter) {
        if (!std::any_of(drawn.redPoints.begin(), drawn.redPoints.end(),
                         [&](Pt p) { return dist(p, h) <= tol; }))
            return fail(QStringLiteral("no red point at the orthocenter"));
        if (!workShown)
            return true;
        // Two of the altitudes, dashed, each reaching the orthocenter.
        int found = 0;
        for (int v = 0; v < 3; ++v)
            found += altitudeFault(drawn.work, &sideLines, c, v, &h, tol).isEmpty() ? 1 : 0;
        return found >= 2 || fail(QStringLiteral("%1 dashed altitudes reach the orthocenter, 2 "
                                                 "expected")
                                      .arg(found));
    }
    // The concurrency with the work hidden drops the side extensions.
    for (int v = 0; v < 3; ++v) {
        const QString why =
            altitudeFault(drawn.red, workShown ? &sideLines : nullptr, c, v, &h, tol);
        if (!why.isEmpty())
            return fail(why);
    }
    return true;
}
