/*
 * Judges a drawn angle construction by measuring it. The title picks the kind, readFigure sorts
 * the given and the answer shape into plain segments, red segments, arcs and labels, and angleOf
 * and measure turn pairs of segments into degrees. The check then stops at the first fault, going
 * from what may be drawn at all, through the given angles and the constructed one, to the label of
 * a fixed angle or the measure arcs of the other kinds. That order matters, because later steps
 * index lists whose sizes earlier steps have established. No result is kept between calls.
 */
#include "AnglesConstructionCheck.h"

#include "ConstructionFigureReading.h"
#include "MPoint.h"
#include "MShape.h"
#include "MSimpleArc.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Angles agree to a millionth of a degree; points to a millionth of the figure's size.
constexpr double kAngleTolerance = 1e-6;
// A measure arc reaches this far past each of its angle's rays.
constexpr double kMeasureOverhang = 10;

// None marks a title that matches nothing; check turns it away early, so the default branch of its
// switch stands for Fixed.
enum class Kind
{
    None,
    Copy,
    Double,
    Sum,
    Difference,
    Fixed
};

// Which end is a and which is b carries no meaning: angleOf tries all four pairings.
struct Segment
{
    MPoint a;
    MPoint b;
};

// A vertex and the far ends of its two rays.
struct Angle
{
    MPoint vertex;
    MPoint armA;
    MPoint armB;
};

// The arcs are borrowed pointers, so a Figure must not be used after the shape it was read from is
// gone.
struct Figure
{
    std::vector<Segment> plain;
    std::vector<Segment> red;
    std::vector<const MSimpleArc*> arcs;
    std::vector<std::pair<QString, MPoint>> labels;
    int hiddenStyled = 0;
    int visibleOther = 0;
};

Figure readFigure(const MShape& shape)
{
    const ConstructionFigureReading r = ConstructionFigureReading::read(shape);
    Figure f;
    for (const ConstructionFigureReading::Segment& s : r.segments) {
        // Hidden is tested first, so a hidden segment enters neither list, whatever its other
        // looks. The rest keep their reading order, on which check relies when it pairs plain
        // segments 0 and 1, then 2 and 3.
        if (s.look.hidden)
            continue;
        if (s.look.answer)
            f.red.push_back({s.a, s.b});
        else if (!s.look.white)
            f.plain.push_back({s.a, s.b});
    }
    for (const ConstructionFigureReading::Arc& arc : r.arcs) {
        // Every arc is kept, but one that is not hidden also counts as a stray element and makes
        // check fail, so the arcs searched for measures later are hidden-styled ones.
        f.arcs.push_back(arc.arc);
        f.visibleOther += arc.look.hidden ? 0 : 1;
    }
    for (const ConstructionFigureReading::Dot& d : r.dots)
        f.visibleOther += !d.look.hidden && !d.look.white ? 1 : 0;
    f.visibleOther += r.polygons + int(r.circles.size());
    for (const ConstructionFigureReading::Label& label : r.labels)
        f.labels.push_back({label.text, label.centre});
    f.hiddenStyled = r.hiddenStyled() + r.hiddenCircles();
    return f;
}

// In degrees from -180 to 180, counter-clockwise from +x. Equal points have no direction; angleOf
// rejects such arms beforehand.
double directionOf(const MPoint& from, const MPoint& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / M_PI;
}

// The angle the two rays make, 0 to 180 degrees.
double measure(const Angle& angle)
{
    double d =
        std::fabs(directionOf(angle.vertex, angle.armA) - directionOf(angle.vertex, angle.armB));
    // Directions of 170 and -170 differ by 340, yet the rays are 20 apart.
    if (d > 180)
        d = 360 - d;
    return d;
}

// Two segments that meet at one end: that end is the vertex.
bool angleOf(const Segment& s, const Segment& t, double tolerance, Angle& out)
{
    const MPoint sEnds[2] = {s.a, s.b};
    const MPoint tEnds[2] = {t.a, t.b};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (pointDistance(sEnds[i], tEnds[j]) <= tolerance) {
                // 1 - i and 1 - j pick the far ends: if s.a meets t.b, the arms are s.b and t.a.
                // An arm no longer than the tolerance has no usable direction, so the result is
                // then false although out has been written.
                out = Angle{sEnds[i], sEnds[1 - i], tEnds[1 - j]};
                return pointDistance(out.vertex, out.armA) > tolerance &&
                       pointDistance(out.vertex, out.armB) > tolerance;
            }
        }
    }
    return false;
}

// Nothing is wrapped here, so 0 and 360 count as different; fold with raysApart first where the
// way round is not to matter.
bool sameAngle(double a, double b)
{
    return std::fabs(a - b) <= kAngleTolerance;
}

// An angle of this many degrees, up to 360, is made by rays this far apart.
double raysApart(double degrees)
{
    return degrees > 180 ? 360 - degrees : degrees;
}

// A measure arc about the vertex that reaches 10 degrees past both rays of an angle of this
// many degrees, counter-clockwise.
bool hasMeasureArc(const Figure& f, const MPoint& vertex, double degrees, double tolerance)
{
    // Centre and span decide: 40 degrees asks for a span of 60. A sum of 250 asks for 270, where
    // the 110 between its rays would ask for 130, and this tells the way round.
    return std::any_of(f.arcs.begin(), f.arcs.end(), [&](const MSimpleArc* arc) {
        return pointDistance(arc->center(), vertex) <= tolerance &&
               sameAngle(arc->endAngle() - arc->startAngle(), degrees + 2 * kMeasureOverhang);
    });
}

// Strictly inside the angle (less than 180 degrees) and nearer the vertex than its arms reach.
bool insideAngle(const Angle& angle, const MPoint& p)
{
    const double ax = angle.armA.x - angle.vertex.x, ay = angle.armA.y - angle.vertex.y;
    const double bx = angle.armB.x - angle.vertex.x, by = angle.armB.y - angle.vertex.y;
    const double px = p.x - angle.vertex.x, py = p.y - angle.vertex.y;
    // The sign of this cross product says on which side of arm A arm B lies. Multiplying the other
    // two by it makes the test independent of the order of the arms. A point on a ray gives 0 and
    // is outside, as is any point when the arms are in line.
    const double turn = ax * by - ay * bx;
    const double fromA = ax * py - ay * px;
    const double toB = px * by - py * bx;
    const double reach = std::min(std::hypot(ax, ay), std::hypot(bx, by));
    return turn != 0 && fromA * turn > 0 && toB * turn > 0 && std::hypot(px, py) < reach;
}

Kind kindOf(const QString& title, int& fixedDegrees)
{
    const QString t = title.toLower();
    fixedDegrees = 0;
    if (t.contains(QLatin1String("congruent angle")))
        return Kind::Copy;
    if (t.contains(QLatin1String("twice an angle")))
        return Kind::Double;
    if (t.contains(QLatin1String("sum of two angles")))
        return Kind::Sum;
    if (t.contains(QLatin1String("difference of two angles")))
        return Kind::Difference;
    // The pattern is in lower case because the title has been lowered. Any whole number matches,
    // so a title asking for 35° is Fixed here and is refused later by check.
    static const QRegularExpression fixed(QStringLiteral("constructing an? (\\d+)\u00B0 angle"));
    const QRegularExpressionMatch m = fixed.match(t);
    if (m.hasMatch()) {
        fixedDegrees = m.captured(1).toInt();
        return Kind::Fixed;
    }
    return Kind::None;
}

double figureSize(const MShape& work, const MShape& answer)
{
    // Merging copies of both shapes gives one box around everything, and the inputs stay
    // unchanged.
    MShape whole(work);
    whole.appendCopies(answer);
    return std::max(whole.size().width(), whole.size().height());
}

} // namespace

bool AnglesConstructionCheck::handles(const QString& title)
{
    int degrees = 0;
    return kindOf(title, degrees) != Kind::None;
}

bool AnglesConstructionCheck::check(const MShape& work, const MShape& answer, const QString& title,
                                    bool workShown, QString& fault)
{
    // The fault is written only on failure; a passing check leaves the caller's string as it was.
    auto fail = [&fault](const QString& why) {
        fault = why;
        return false;
    };
    int fixedDegrees = 0;
    const Kind kind = kindOf(title, fixedDegrees);
    if (kind == Kind::None)
        return fail(QStringLiteral("unknown construction \"%1\"").arg(title));
    const Figure given = readFigure(work);
    const Figure drawn = readFigure(answer);
    // Scales with the drawing: 2000 units across allow 0.002. The floor keeps the tolerance above
    // zero for a figure without size.
    const double tol = std::max(1e-6 * figureSize(work, answer), 1e-9);

    if (!workShown && drawn.hiddenStyled > 0)
        return fail(QStringLiteral("work hidden, but %1 arcs or work-styled elements")
                        .arg(drawn.hiddenStyled));
    if (workShown && drawn.arcs.empty())
        return fail(QStringLiteral("work shown, but no arcs"));
    // Besides labels, which are judged further down by kind, only red segments and hidden-styled
    // work may appear in the answer.
    if (!drawn.plain.empty() || drawn.visibleOther > 0)
        return fail(QStringLiteral("the answer draws elements of no construction style"));
    if (!given.red.empty() || given.visibleOther > 0 || given.hiddenStyled > 0 ||
        !given.labels.empty())
        return fail(QStringLiteral("the given figure holds more than plain rays"));

    // The given angles, two rays each.
    const size_t wantedGiven = kind == Kind::Fixed                             ? 0
                               : kind == Kind::Sum || kind == Kind::Difference ? 2
                                                                               : 1;
    // Two rays for each angle: four for a sum or a difference, none for a fixed angle. This also
    // keeps the indices of the loop below in range.
    if (given.plain.size() != 2 * wantedGiven)
        return fail(QStringLiteral("%1 given rays, %2 expected")
                        .arg(given.plain.size())
                        .arg(2 * wantedGiven));
    std::vector<Angle> givenAngles;
    for (size_t i = 0; i < wantedGiven; ++i) {
        Angle angle;
        if (!angleOf(given.plain[2 * i], given.plain[2 * i + 1], tol, angle))
            return fail(
                QStringLiteral("given angle %1 is not two rays from one vertex").arg(i + 1));
        const double degrees = measure(angle);
        // Flat and straight angles are refused. With each given angle under 180, a double or a sum
        // stays under 360, the range raysApart is meant for.
        if (degrees <= kAngleTolerance || degrees >= 180 - kAngleTolerance)
            return fail(QStringLiteral("given angle %1 measures %2").arg(i + 1).arg(degrees));
        givenAngles.push_back(angle);
    }

    // The constructed angle: the two red segments.
    if (drawn.red.size() != 2)
        return fail(
            QStringLiteral("%1 red segments, one angle of two expected").arg(drawn.red.size()));
    Angle made;
    if (!angleOf(drawn.red[0], drawn.red[1], tol, made))
        return fail(QStringLiteral("the red segments do not meet at a vertex"));
    const double madeDegrees = measure(made);

    double wanted = 0;
    switch (kind) {
    case Kind::Copy:
        wanted = measure(givenAngles[0]);
        break;
    case Kind::Double:
        wanted = 2 * measure(givenAngles[0]);
        break;
    case Kind::Sum:
        wanted = measure(givenAngles[0]) + measure(givenAngles[1]);
        break;
    case Kind::Difference:
        // The absolute value lets the smaller angle be given first.
        wanted = std::fabs(measure(givenAngles[0]) - measure(givenAngles[1]));
        break;
    default:
        wanted = fixedDegrees;
        break;
    }
    // Only the comparison is folded: 150 + 100 is matched as 110, while wanted stays 250 for the
    // measure arc below.
    if (!sameAngle(madeDegrees, raysApart(wanted)))
        return fail(QStringLiteral("the constructed angle measures %1, %2 wanted")
                        .arg(madeDegrees)
                        .arg(wanted));

    if (kind == Kind::Fixed) {
        static const int measures[] = {30, 45, 60, 90};
        if (std::find(std::begin(measures), std::end(measures), fixedDegrees) == std::end(measures))
            return fail(QStringLiteral("no fixed angle of %1 degrees").arg(fixedDegrees));
        const QString label = QStringLiteral("%1\u00B0").arg(fixedDegrees);
        // The count is tested first, so the label is read only when there is exactly one.
        if (drawn.labels.size() != 1 || drawn.labels[0].first != label)
            return fail(QStringLiteral("the answer is not labelled \"%1\" alone").arg(label));
        if (!insideAngle(made, drawn.labels[0].second))
            return fail(QStringLiteral("the label \"%1\" is not inside the angle").arg(label));
        // Fixed angles end here: with the work shown, they need at least one arc but no particular
        // measure arc.
        return true;
    }
    if (!drawn.labels.empty())
        return fail(QStringLiteral("the answer has labels"));
    // With the work hidden, arcs and work elements were already refused above, so nothing is left
    // to measure.
    if (!workShown)
        return true;

    // The measure arcs: each given angle's, and at the constructed vertex the one the
    // construction is read from (for a difference the larger angle's, inside which the smaller
    // is stepped back).
    for (size_t i = 0; i < givenAngles.size(); ++i) {
        // Searched in the answer, since the given figure may hold nothing but plain rays.
        if (!hasMeasureArc(drawn, givenAngles[i].vertex, measure(givenAngles[i]), tol))
            return fail(QStringLiteral("given angle %1 has no measure arc").arg(i + 1));
    }
    double marked = wanted;
    // For 100 - 40 the rays stand 60 apart, but the arc must mark 100 and so span 120.
    if (kind == Kind::Difference)
        marked = std::max(measure(givenAngles[0]), measure(givenAngles[1]));
    if (!hasMeasureArc(drawn, made.vertex, marked, tol))
        return fail(
            QStringLiteral("no measure arc of %1 degrees at the constructed vertex").arg(marked));
    return true;
}
