/*
 * Works out the slope a statement asks for and judges choices and the printed answer against it.
 * The first item of the statement decides how the line is read: from a drawn plane, from an
 * equation or from two points. Each way ends in a rise and a run, which are stored in lowest terms
 * with a positive run, or as undefined for a vertical line. Directions about a perpendicular then
 * turn that stored slope. The judging methods use only this stored result, so a read has to
 * succeed before them.
 */
#include "SlopeCheck.h"

#include "MEquation.h"
#include "MExpression.h"
#include "MGeometryElement.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "Tolerances.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Lines and points may be off their places by rounding of the drawing, never by more.
const double kGraphTolerance = 1e-3;

bool isWhole(double value)
{
    return std::fabs(value - std::round(value)) < kGraphTolerance;
}

bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(a) + std::fabs(b));
}

// What the plane shows, in drawing units.
struct PlaneParts
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MSimplePolyLine*> curves;
    std::vector<const MPointElement*> points;
};

// Nested shapes are searched too, and elements of other kinds are passed over. The lists hold
// borrowed pointers, so the shape has to outlive them.
void collect(const MShape& shape, PlaneParts& parts)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            parts.segments.push_back(segment);
        else if (auto* curve = dynamic_cast<const MSimplePolyLine*>(element))
            parts.curves.push_back(curve);
        else if (auto* point = dynamic_cast<const MPointElement*>(element))
            parts.points.push_back(point);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collect(*inner, parts);
    }
}

// The positions of the lines across one direction (x of vertical lines, y of horizontal ones).
std::vector<double> linePositions(const std::vector<const MSimpleLineSegment*>& segments,
                                  bool vertical)
{
    std::vector<double> at;
    for (const MSimpleLineSegment* s : segments) {
        const MPoint a = s->startPoint();
        const MPoint b = s->endPoint();
        // A segment counts only if it is longer than one drawing unit; slanted and tiny ones enter
        // neither list.
        const bool isVertical = std::fabs(a.x - b.x) < kGraphTolerance && std::fabs(a.y - b.y) > 1;
        const bool isHorizontal =
            std::fabs(a.y - b.y) < kGraphTolerance && std::fabs(a.x - b.x) > 1;
        if (vertical ? isVertical : isHorizontal)
            at.push_back(vertical ? a.x : a.y);
    }
    // Sorting comes first because unique compares neighbours only. An axis drawn over a grid line
    // then leaves one position; a second one would make a gap of about 0 and spoil the even step.
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end(),
                         [](double a, double b) { return std::fabs(a - b) < kGraphTolerance; }),
             at.end());
    return at;
}

// The grid's step: every gap between neighbouring lines is the same.
bool gridStep(const std::vector<double>& at, double& step)
{
    // Three lines give the two gaps that the comparison needs at the least.
    if (at.size() < 3)
        return false;
    step = at[1] - at[0];
    for (size_t i = 2; i < at.size(); ++i) {
        if (!near(at[i] - at[i - 1], step, kGraphTolerance))
            return false;
    }
    return step > 0;
}

// The signs are dropped, and the gcd of 0 and n is n, so a rise of 0 over a run of 5 reduces to 0
// over 1.
long long gcdOf(long long a, long long b)
{
    return std::gcd(a < 0 ? -a : a, b < 0 ? -b : b);
}

// f(x, y) of an expression in x and y.
bool valueAt(const MExpression& f, double x, double y, double& out)
{
    // The substitutions change the expression, so they are made in a copy and f can be evaluated
    // again at another point.
    MExpression e(f);
    e.substitute('x', MExpression(x), 0);
    e.substitute('y', MExpression(y), 0);
    return e.evaluate(out) && std::isfinite(out);
}

} // namespace

// Brings any rise and run to the one stored form: a rise of 6 over a run of -4 becomes -6 over 4,
// then -3 over 2. Fails when either is not whole or both are 0.
bool SlopeCheck::setLineSlope(double rise, double run, QString& fault)
{
    // A bare cast would cut 2.9999 down to 2, so the values are rounded before they become
    // integers.
    const double riseRounded = std::round(rise);
    const double runRounded = std::round(run);
    if (!isWhole(rise) || !isWhole(run)) {
        fault = QStringLiteral("the rise %1 or the run %2 is not whole").arg(rise).arg(run);
        return false;
    }
    long long r = (long long)riseRounded;
    long long n = (long long)runRounded;
    if (n == 0 && r == 0) {
        fault = QStringLiteral("the line is not given: both points are the same");
        return false;
    }
    // A vertical line leaves m_rise and m_run as they were, so m_undefined has to be tested before
    // they are used.
    if (n == 0) {
        m_undefined = true;
        return true;
    }
    if (n < 0) {
        n = -n;
        r = -r;
    }
    const long long g = gcdOf(r, n);
    m_undefined = false;
    m_rise = r / g;
    m_run = n / g;
    return true;
}

// The grid gives the units, the curves give the line, and the slope comes from the two marked
// points if there are any, otherwise from the grid points the line passes through.
bool SlopeCheck::readGraph(const MShape& plane, QString& fault)
{
    PlaneParts parts;
    collect(plane, parts);
    const std::vector<double> xs = linePositions(parts.segments, true);
    const std::vector<double> ys = linePositions(parts.segments, false);
    double unitX = 0;
    double unitY = 0;
    if (!gridStep(xs, unitX) || !gridStep(ys, unitY)) {
        fault = QStringLiteral("the plane has no evenly spaced grid");
        return false;
    }
    // The axes are the lines through the origin: the grid lines include them, and the origin is
    // where the grid's whole-number positions are counted from. The plane is drawn with graph
    // point (0, 0) at drawing point (0, 0); an axis elsewhere would be a fault of the figure.
    const auto onGrid = [](const std::vector<double>& at) {
        return std::any_of(at.begin(), at.end(),
                           [](double p) { return std::fabs(p) < kGraphTolerance; });
    };
    if (!onGrid(xs) || !onGrid(ys)) {
        fault = QStringLiteral("no axis through the origin");
        return false;
    }
    // The origin is at 0, so dividing by the step is enough to get graph units: lines from -40 to
    // 40 in steps of 20 run from -2 to 2.
    const double xMin = xs.front() / unitX;
    const double xMax = xs.back() / unitX;
    const double yMin = ys.front() / unitY;
    const double yMax = ys.back() / unitY;

    // The drawn line: every curve point on one straight line, in graph units.
    std::vector<MPoint> drawn;
    for (const MSimplePolyLine* curve : parts.curves) {
        for (int i = 0; i < curve->pointCount(); ++i) {
            MPoint p;
            if (curve->pointAt(i, p))
                drawn.push_back(MPoint(p.x / unitX, p.y / unitY));
        }
    }
    if (drawn.size() < 2) {
        fault = QStringLiteral("no line is drawn on the plane");
        return false;
    }
    // The line is laid through the first drawn point and the one farthest from it. The long base
    // keeps small drawing errors from tilting it, and the length test below keeps offLine from
    // dividing by 0.
    MPoint a = drawn.front();
    MPoint b = drawn.front();
    for (const MPoint& p : drawn) {
        if (std::hypot(p.x - a.x, p.y - a.y) > std::hypot(b.x - a.x, b.y - a.y))
            b = p;
    }
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length < 1) {
        fault = QStringLiteral("the drawn line is too short to read");
        return false;
    }
    // Distance of a point from the line ab, in graph units.
    const auto offLine = [&](double x, double y) {
        return std::fabs((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / length;
    };
    for (const MPoint& p : drawn) {
        if (offLine(p.x, p.y) > kGraphTolerance) {
            fault = QStringLiteral("the drawn line is not straight");
            return false;
        }
        if (p.x < xMin - kGraphTolerance || p.x > xMax + kGraphTolerance ||
            p.y < yMin - kGraphTolerance || p.y > yMax + kGraphTolerance) {
            fault = QStringLiteral("the drawn line leaves the plane");
            return false;
        }
    }
    // The whole-number points the line passes through on the plane, as a reader finds them.
    std::vector<MPoint> lattice;
    // The tolerance widens the range so that an edge held as -9.9999 still starts at -10 and not
    // at -9.
    for (int x = int(std::ceil(xMin - kGraphTolerance));
         x <= int(std::floor(xMax + kGraphTolerance)); ++x) {
        for (int y = int(std::ceil(yMin - kGraphTolerance));
             y <= int(std::floor(yMax + kGraphTolerance)); ++y) {
            if (offLine(x, y) < kGraphTolerance)
                lattice.push_back(MPoint(x, y));
        }
    }
    if (lattice.size() < 2) {
        fault = QStringLiteral("the line passes fewer than two grid points");
        return false;
    }
    // Marked points: on the line, at grid points, two different ones.
    if (!parts.points.empty()) {
        // Both marked points are needed for a slope, so one alone is a fault, as are three.
        if (parts.points.size() != 2) {
            fault = QStringLiteral("%1 points are marked").arg(parts.points.size());
            return false;
        }
        MPoint marked[2];
        for (int i = 0; i < 2; ++i) {
            const MPoint at = parts.points[size_t(i)]->location();
            marked[i] = MPoint(at.x / unitX, at.y / unitY);
            if (!isWhole(marked[i].x) || !isWhole(marked[i].y) ||
                offLine(marked[i].x, marked[i].y) > kGraphTolerance) {
                fault = QStringLiteral("a marked point is not a grid point on the line");
                return false;
            }
        }
        return setLineSlope(marked[1].y - marked[0].y, marked[1].x - marked[0].x, fault);
    }
    // The scan runs by rising x, then rising y, so these are the two ends of the line on the
    // plane. For y = 2x/3 between -6 and 6 they are (-6, -4) and (6, 4): 8 over 12, stored as 2
    // over 3. On a vertical line the run is 0.
    const MPoint& first = lattice.front();
    const MPoint& last = lattice.back();
    return setLineSlope(last.y - first.y, last.x - first.x, fault);
}

// Items that are not ordered pairs are skipped. Only the differences have to be whole: (0.5, 1)
// and (1.5, 3) give 2 over 1.
bool SlopeCheck::readPoints(const MMathList& statement, QString& fault)
{
    std::vector<const MOrderedPair*> pairs;
    for (int i = 0; i < statement.count(); ++i) {
        if (const MMathObject* item = statement.itemAt(i)) {
            if (item->orderedPair())
                pairs.push_back(item->orderedPair());
        }
    }
    if (pairs.size() != 2) {
        fault = QStringLiteral("the statement shows %1 points, not two").arg(pairs.size());
        return false;
    }
    double c[4] = {};
    const MExpression* parts[4] = {&pairs[0]->x(), &pairs[0]->y(), &pairs[1]->x(), &pairs[1]->y()};
    for (int i = 0; i < 4; ++i) {
        if (!parts[i]->evaluate(c[i]) || !std::isfinite(c[i])) {
            fault = QStringLiteral("a coordinate has no value");
            return false;
        }
    }
    return setLineSlope(c[3] - c[1], c[2] - c[0], fault);
}

// With everything on one side as ax + by + c, the slope is -a / b, and a and b are found by
// evaluating. For 2x + 3y = 6 the values at (0, 0), (1, 0) and (0, 1) are -6, -4 and -3, so a = 2,
// b = 3 and the slope is -2/3.
bool SlopeCheck::readEquation(const MEquation& equation, QString& fault)
{
    const MExpression f = equation.leftSide() - equation.rightSide();
    double at00 = 0, at10 = 0, at01 = 0, at23 = 0, atM = 0;
    if (!valueAt(f, 0, 0, at00) || !valueAt(f, 1, 0, at10) || !valueAt(f, 0, 1, at01) ||
        !valueAt(f, 2, 3, at23) || !valueAt(f, -3, 5, atM)) {
        fault = QStringLiteral("the equation has no value at some (x, y)");
        return false;
    }
    const double a = at10 - at00;
    const double b = at01 - at00;
    // Two further points have to agree with a and b. A term xy leaves both at 0 but adds 6 at (2,
    // 3), and x squared gives 4 there where 2 is expected.
    if (!near(at23 - at00, 2 * a + 3 * b, kRoundingSlack) ||
        !near(atM - at00, -3 * a + 5 * b, kRoundingSlack)) {
        fault = QStringLiteral("the equation is not linear in x and y");
        return false;
    }
    // Without x and y, as in y = y + 1, the rise and run would both be 0.
    if (std::fabs(a) < kRoundingSlack && std::fabs(b) < kRoundingSlack) {
        fault = QStringLiteral("the equation is no line");
        return false;
    }
    // A and B may be fractions (an equation divided through): bring them to whole numbers over
    // the small denominators the printed forms use.
    for (int scale = 1; scale <= 3600; ++scale) {
        // The smallest scale that makes both whole is taken. For y = 2x/3 + 1, a is -2/3 and b is
        // 1, so scale 3 passes 2 and 3 on.
        if (isWhole(a * scale) && isWhole(b * scale))
            return setLineSlope(-a * scale, b * scale, fault);
    }
    fault = QStringLiteral("the coefficients are not rational");
    return false;
}

bool SlopeCheck::read(const MMathList& statement, const QString& directions, QString& fault)
{
    bool read = false;
    const MMathObject* first = statement.count() > 0 ? statement.itemAt(0) : nullptr;
    if (first && first->shape())
        read = readGraph(*first->shape(), fault);
    else if (first && first->equation())
        read = readEquation(*first->equation(), fault);
    else if (first && first->orderedPair())
        read = readPoints(statement, fault);
    else
        fault = QStringLiteral("the statement shows no graph, points or equation");
    if (!read)
        return false;
    // This is tested before the other words, so directions that also say "slope" still get the
    // perpendicular one.
    if (directions.contains(QLatin1String("perpendicular"))) {
        // -run / rise; perpendicular to a vertical line is 0 and to a horizontal one undefined.
        if (m_undefined) {
            m_undefined = false;
            m_rise = 0;
            m_run = 1;
        } else if (m_rise == 0) {
            m_undefined = true;
        } else {
            // The sign goes to the new rise so that the run stays positive: 2 over 3 becomes -3
            // over 2, and -2 over 3 becomes 3 over 2. Swapping the two keeps lowest terms.
            const long long rise = m_rise < 0 ? m_run : -m_run;
            const long long run = m_rise < 0 ? -m_rise : m_rise;
            m_rise = rise;
            m_run = run;
        }
    } else if (!directions.contains(QLatin1String("parallel")) &&
               !directions.contains(QLatin1String("slope"))) {
        fault = QStringLiteral("the directions ask for no slope: ") + directions;
        return false;
    }
    return true;
}

bool SlopeCheck::isRight(const MMathList& choice) const
{
    if (choice.count() != 1 || !choice.itemAt(0))
        return false;
    const MMathObject& item = *choice.itemAt(0);
    // An undefined slope has no number to compare, so only the exact word, capital included, is
    // right.
    if (m_undefined)
        return item.plainText() &&
               QString::fromUtf8(item.plainText()->text()) == QLatin1String("Undefined");
    double value = 0;
    // The comparison is by value, so a choice worth 4/6 matches 2/3; lowest terms are the concern
    // of answerFormFault.
    return item.expression() && item.expression()->evaluate(value) &&
           near(value, double(m_rise) / double(m_run), kRoundingSlack);
}

// Accepts "-3" and "-3 / 2", with single spaces around the slash. An undefined slope has no
// numeric form to test.
QString SlopeCheck::answerFormFault(const MMathList& answer) const
{
    if (m_undefined)
        return QString();
    static const QRegularExpression form(QStringLiteral("^(-?)(\\d+)(?: / (\\d+))?$"));
    const QString text = QString::fromUtf8(answer.plainText().text()).trimmed();
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return QStringLiteral("not an integer or a fraction: ") + text;
    if (match.captured(3).isEmpty())
        return QString();
    const long long numerator = match.captured(2).toLongLong();
    const long long denominator = match.captured(3).toLongLong();
    // "3 / 1" fails for its denominator and "4 / 6" for the common factor 2. Digits too long for
    // the type convert to 0 and so fail here as well.
    if (denominator < 2 || gcdOf(numerator, denominator) != 1)
        return QStringLiteral("a fraction not in lowest terms: ") + text;
    return QString();
}
