/*
 * Measures the angles of a drawn figure from its straight segments and compares them with each
 * other and with their labels. The data runs from drawnLines to crossings, then raysAt lists the
 * directions leaving a crossing, and wedgeAround picks the gap between two rays that faces a
 * label's centre. The resulting MarkedWedge values go to wedgeRelationships, which names how two
 * of them stand, and to the label checks, which read the text through parseLinearAngleLabel.
 * Angles are in degrees throughout, and the functions share no state beyond constants.
 */
#include "MarkedAngles.h"

#include "MLabel.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "Tolerances.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace MarkedAngles {

namespace {

const double kPi = 3.14159265358979323846;

void collectLines(const MShape& shape, double shortest, std::vector<Line>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element)) {
            const Line line{{segment->startPoint().x, segment->startPoint().y},
                            {segment->endPoint().x, segment->endPoint().y}};
            // The comparison is strict, so a segment of exactly the shortest length is dropped
            // with the marks.
            if (distance(line.a, line.b) > shortest)
                out.push_back(line);
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            collectLines(*inner, shortest, out);
        }
    }
}

} // namespace

double normalised(double degrees)
{
    // fmod keeps the sign of its argument, so a negative angle needs one more turn: -30 stays -30
    // and becomes 330, while 380 becomes 20.
    double d = std::fmod(degrees, 360.0);
    if (d < 0)
        d += 360;
    return d;
}

double directionGap(double first, double second)
{
    // Directions 350 and 10 differ by 340 one way round, so the gap is 360 - 340 = 20.
    const double d = normalised(first - second);
    return std::min(d, 360 - d);
}

double directionOf(const Point& from, const Point& to)
{
    // The result lies between -180 and 180; callers that sort or compare rays pass it through
    // normalised first.
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi;
}

double distance(const Point& p, const Point& q)
{
    return std::hypot(q.x - p.x, q.y - p.y);
}

double distanceToLine(const Point& p, const Line& line)
{
    const double dx = line.b.x - line.a.x;
    const double dy = line.b.y - line.a.y;
    const double length2 = dx * dx + dy * dy;
    // t is the position of the foot of the perpendicular along the line, 0 at a and 1 at b. A line
    // of no length has no direction, so t stays 0 and the distance is taken to a.
    double t = length2 > 0 ? ((p.x - line.a.x) * dx + (p.y - line.a.y) * dy) / length2 : 0;
    // Clamping t makes a point beyond an end measure to that end instead of to the line's
    // extension.
    t = std::max(0.0, std::min(1.0, t));
    return distance(p, Point{line.a.x + t * dx, line.a.y + t * dy});
}

double distanceToSegment(const Point& p, const Point& a, const Point& b)
{
    return distanceToLine(p, Line{a, b});
}

std::vector<Line> drawnLines(const MShape& shape, double shortest)
{
    std::vector<Line> lines;
    collectLines(shape, shortest, lines);
    return lines;
}

bool crossingOf(const Line& p, const Line& q, Point& at)
{
    const double rx = p.b.x - p.a.x, ry = p.b.y - p.a.y;
    const double sx = q.b.x - q.a.x, sy = q.b.y - q.a.y;
    const double denominator = rx * sy - ry * sx;
    // The cross product is near zero for parallel directions. It is compared with the squared
    // lengths, so the test does not depend on the figure's scale. Lines that overlap along one
    // direction are refused here too, as they have no single crossing.
    if (std::fabs(denominator) < 1e-9 * (rx * rx + ry * ry + sx * sx + sy * sy))
        return false;
    const double t = ((q.a.x - p.a.x) * sy - (q.a.y - p.a.y) * sx) / denominator;
    const double u = ((q.a.x - p.a.x) * ry - (q.a.y - p.a.y) * rx) / denominator;
    // t and u are fractions of the two lines, so the slack is a millionth of each length. It keeps
    // a line that just ends on another from being missed through rounding.
    const double slack = 1e-6;
    if (t < -slack || t > 1 + slack || u < -slack || u > 1 + slack)
        return false;
    at = Point{p.a.x + t * rx, p.a.y + t * ry};
    return true;
}

std::vector<Point> crossings(const std::vector<Line>& lines)
{
    std::vector<Point> points;
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = i + 1; j < lines.size(); ++j) {
            Point at;
            if (!crossingOf(lines[i], lines[j], at))
                continue;
            // Three lines through one vertex give three pairs with nearly the same point. Points
            // less than 1 apart count as one, and the first found is kept.
            bool known = false;
            for (const Point& seen : points)
                known = known || distance(seen, at) < 1;
            if (!known)
                points.push_back(at);
        }
    }
    return points;
}

std::vector<double> raysAt(const std::vector<Line>& lines, const Point& at)
{
    std::vector<double> found;
    for (const Line& line : lines) {
        if (distanceToLine(at, line) > 1)
            continue;
        // A line passing through the point gives two opposite rays. A line that ends there gives
        // one, because its end within 5 of the point has no dependable direction and is skipped.
        for (const Point& end : {line.a, line.b}) {
            if (distance(end, at) > 5)
                found.push_back(normalised(directionOf(at, end)));
        }
    }
    return found;
}

bool wedgeAround(const std::vector<double>& unsortedRays, const Point& vertex, const Point& towards,
                 MarkedWedge& wedge)
{
    std::vector<double> rays = unsortedRays;
    // raysAt lists rays in the order of the lines; neighbouring entries bound a wedge only once
    // they are sorted.
    std::sort(rays.begin(), rays.end());
    if (rays.size() < 2)
        return false;
    const double toLabel = normalised(directionOf(vertex, towards));
    wedge.vertexX = vertex.x;
    wedge.vertexY = vertex.y;
    for (size_t i = 0; i < rays.size(); ++i) {
        const double from = rays[i];
        // The last wedge runs past 360 back to the first ray. With rays at 30 and 200 and the
        // label at 10, the second wedge spans 200 to 390, the label's direction is lifted to 370,
        // and the wedge found starts at 200 with a sweep of 190.
        const double to = i + 1 < rays.size() ? rays[i + 1] : rays[0] + 360;
        double at = toLabel;
        if (at < from)
            at += 360;
        // Two lines drawn along the same ray give two nearly equal directions; the width test
        // passes over the sliver between them. The upper bound is exclusive, so a label exactly on
        // a ray belongs to the wedge that starts there.
        if (at >= from && at < to && to - from > kWholeDegrees) {
            wedge.fromDegrees = from;
            wedge.sweep = to - from;
        }
    }
    return true;
}

bool labelCentre(const MLabel& label, Point& centre)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The box is asked for at origin (0, 0), and centre is written only when there is one.
    if (!label.bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    centre = Point{(minX + maxX) / 2.0, (minY + maxY) / 2.0};
    return true;
}

// Several names can hold at once, so the result is a list, and it is empty when none fits.
// Vertices less than 1 apart are treated as one crossing; otherwise the line joining the two
// vertices is taken as the transversal.
QStringList wedgeRelationships(const MarkedWedge& a, const MarkedWedge& b,
                               bool withConsecutiveInterior)
{
    QStringList names;
    const Point va{a.vertexX, a.vertexY};
    const Point vb{b.vertexX, b.vertexY};
    const auto near = [](double x, double y) { return std::fabs(x - y) < kWholeDegrees; };
    if (distance(va, vb) < 1) {
        // Wedges run one way round, so neighbours share a ray when one ends where the other
        // starts. Wedges from 0 over 60 and from 60 over 30 share the ray at 60 and are both
        // complementary and adjacent.
        const bool shareRay =
            directionGap(a.fromDegrees, b.fromDegrees + b.sweep) < kWholeDegrees ||
            directionGap(b.fromDegrees, a.fromDegrees + a.sweep) < kWholeDegrees;
        // Complementary needs only the sum of 90, with no shared ray, unlike the linear pair
        // below.
        if (near(a.sweep + b.sweep, 90))
            names << QStringLiteral("complementary");
        if (shareRay && near(a.sweep + b.sweep, 180))
            names << QStringLiteral("linear pair");
        // Equal sweeps are not enough: the starts must be opposite as well. Wedges from 20 and
        // from 200, both over 50, are vertical, since 200 + 180 = 380 is the direction 20 again.
        if (near(a.sweep, b.sweep) && a.sweep < 180 &&
            directionGap(a.fromDegrees, b.fromDegrees + 180) < kWholeDegrees)
            names << QStringLiteral("vertical");
        if (shareRay)
            names << QStringLiteral("adjacent");
        return names;
    }
    // Two crossings of a transversal with two parallel lines: each wedge lies between the
    // transversal and its parallel line.
    const double transversal = directionOf(va, vb);
    // Where one wedge lies relative to the transversal; valid stays false when neither of its rays
    // runs along it.
    struct Side
    {
        bool valid = false;
        int along = 0; // +1: the wedge's transversal ray points from a's crossing toward b's
        int side = 0;  // which side of the transversal the wedge opens to
        double parallel = 0;
    };
    // Either bounding ray may be the one on the transversal, in either direction, and the other is
    // then taken as the parallel line's ray. For a transversal at 0, a wedge from 0 over 60 gives
    // along 1, side 1 and parallel 60; one from 180 over 60 gives along -1, side -1 and parallel
    // 240.
    const auto sideOf = [&](const MarkedWedge& w) {
        Side s;
        const double first = w.fromDegrees;
        const double second = w.fromDegrees + w.sweep;
        double onTransversal = 0;
        if (directionGap(first, transversal) < kWholeDegrees ||
            directionGap(first, transversal + 180) < kWholeDegrees) {
            onTransversal = first;
            s.parallel = second;
        } else if (directionGap(second, transversal) < kWholeDegrees ||
                   directionGap(second, transversal + 180) < kWholeDegrees) {
            onTransversal = second;
            s.parallel = first;
        } else {
            return s;
        }
        s.valid = true;
        s.along = directionGap(onTransversal, transversal) < 90 ? 1 : -1;
        const double bisector = w.fromDegrees + w.sweep / 2;
        // The sine of the angle from the transversal to the bisector is positive on one side and
        // negative on the other, whatever the transversal's own direction.
        s.side = std::sin((bisector - transversal) * kPi / 180) > 0 ? 1 : -1;
        return s;
    };
    const Side sa = sideOf(a);
    const Side sb = sideOf(b);
    if (!sa.valid || !sb.valid)
        return names;
    const double parallelGap = directionGap(sa.parallel, sb.parallel);
    // The rays on the parallel lines may point the same way or opposite ways, so a gap near 0 or
    // near 180 passes. Rays at 60 and 240 are 180 apart and count as parallel.
    if (parallelGap > kWholeDegrees && std::fabs(parallelGap - 180) > kWholeDegrees)
        return names;
    // The transversal's direction runs from a to b, so the ray toward the other crossing has along
    // 1 at a but -1 at b. With the two wedges 0 to 60 and 180 to 240, both are interior on
    // different sides: alternate interior.
    const bool interiorA = sa.along == 1;
    const bool interiorB = sb.along == -1;
    if (interiorA && interiorB && sa.side != sb.side)
        names << QStringLiteral("alternate interior");
    if (sa.along == sb.along && sa.side == sb.side)
        names << QStringLiteral("corresponding");
    if (!interiorA && !interiorB && sa.side != sb.side)
        names << QStringLiteral("alternate exterior");
    if (withConsecutiveInterior && interiorA && interiorB && sa.side == sb.side)
        names << QStringLiteral("consecutive interior");
    return names;
}

bool statedMeasuresAreDrawn(const std::vector<MarkedWedge>& wedges, const MarkedWedge* leftOut,
                            QString& fault)
{
    for (const MarkedWedge& w : wedges) {
        // The wedge is recognised by its address, so leftOut must point into this same vector; a
        // null pointer leaves none out.
        if (&w == leftOut)
            continue;
        double slope = 0, value = 0;
        // A label with an x in it, such as 3x, is refused here even though it parses, because it
        // states no measure by itself.
        if (!parseLinearAngleLabel(w.text, slope, value) || slope != 0) {
            fault = QStringLiteral("label %1 is no measure").arg(w.text);
            return false;
        }
        if (std::fabs(value - w.measure()) > kWholeDegrees) {
            fault =
                QStringLiteral("label %1 on an angle drawn %2 degrees").arg(w.text).arg(w.measure());
            return false;
        }
    }
    return true;
}

bool labelsHoldAt(const std::vector<MarkedWedge>& wedges, double value)
{
    for (const MarkedWedge& w : wedges) {
        double slope = 0, constant = 0;
        // For the label 3x - 4 and the value 12 the angle must be drawn at 32 degrees. A label
        // without x must match by its constant alone, and an empty list of wedges holds.
        if (!parseLinearAngleLabel(w.text, slope, constant) ||
            std::fabs(slope * value + constant - w.measure()) > kWholeDegrees)
            return false;
    }
    return true;
}

} // namespace MarkedAngles

bool parseLinearAngleLabel(const QString& shown, double& a, double& b)
{
    QString text = shown;
    // The degree sign goes first, since in "(3x - 4)°" it stands after the closing bracket and
    // would hide it from the test below. What remains here is "3x-4", read as a = 3 and b = -4.
    text.remove(QChar(0x00B0));
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('*'));
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
        text = text.mid(1, text.size() - 2);
    if (text.isEmpty())
        return false;
    // One term: an optional sign, digits and x. Decimals are not covered, so a point in the text
    // makes the parse fail.
    static const QRegularExpression term(QStringLiteral("([+-]?)(\\d*)(x?)"));
    a = 0;
    b = 0;
    int at = 0;
    while (at < text.size()) {
        const QRegularExpressionMatch m = term.match(text, at, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchoredMatchOption);
        // Each part of the pattern is optional, so a foreign character gives an empty match.
        // Without the length test the loop would stay at the same place for ever.
        if (!m.hasMatch() || m.capturedLength() == 0)
            return false;
        // After the first term a sign is required, so "x5" is refused rather than read as x + 5.
        if (at > 0 && m.captured(1).isEmpty())
            return false;
        const double sign = m.captured(1) == QLatin1String("-") ? -1 : 1;
        const bool hasX = !m.captured(3).isEmpty();
        // A sign with neither digits nor x after it is no term.
        if (m.captured(2).isEmpty() && !hasX)
            return false;
        // A bare x counts once. Like terms add up, so "x+2x" gives a = 3.
        const double number = m.captured(2).isEmpty() ? 1 : m.captured(2).toDouble();
        (hasX ? a : b) += sign * number;
        at += m.capturedLength();
    }
    return true;
}
