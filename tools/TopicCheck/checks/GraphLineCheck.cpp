/*
 * Turns the line a question describes into two points and judges every answer by whether its line
 * passes through both. read() recognises the kind of statement, stores the points and the form the
 * prompt asks for, and then tests any answer plane against those points. The later tests depend on
 * that state, so read() must succeed before isRight() or answerFormFault() is called. Equations
 * are reduced to scaled coefficients by sampling them at a few whole points, while drawings are
 * reduced to the end points of their curves in graph units.
 */
#include "GraphLineCheck.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPolyLine.h"
#include "MSimplePolyLine.h"

#include <cmath>
#include <vector>

namespace {

// Exact givens meet exact answers; drawn points carry the plotter's rounding.
const double kExactTolerance = 1e-7;
// In graph units. Equations are held to this looser limit too when tested against the stored
// points, since those points may themselves come from a drawing.
const double kDrawnTolerance = 1e-3;

// f(x, y) at whole numbers.
bool valueAt(const MExpression& f, int x, int y, double& out)
{
    // The substitution changes the expression in place, so it works on a copy. Only y is
    // substituted; x is supplied during evaluation.
    MExpression copy(f);
    copy.substitute('y', MExpression(y), 0);
    return copy.evaluate(out, 'x', double(x)) && std::isfinite(out);
}

// Accepts a null item. The result must be checked before out is used, since out may have been
// written even when this returns false.
bool numberOf(const MMathObject* item, double& out)
{
    const MExpression* e = item ? item->expression() : nullptr;
    return e && e->evaluate(out) && std::isfinite(out);
}

// Writes x before y is known to be readable, so a failure can leave out half filled.
bool pointOf(const MMathObject* item, GraphLinePoint& out)
{
    const MOrderedPair* pair = item ? item->orderedPair() : nullptr;
    return pair && pair->x().evaluate(out.x) && pair->y().evaluate(out.y) && std::isfinite(out.x) &&
           std::isfinite(out.y);
}

// A missing item or one without plain text gives an empty string, so comparisons with the fixed
// labels simply fail.
QString textOf(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

// Walks the shape tree depth first and keeps the polylines found anywhere below a part named
// "Curve"; polylines elsewhere in the figure are passed over. Drawing order is kept, which
// drawnLine() relies on to find the two ends. The pointers still belong to the shape and are valid
// only while it lives.
void collectCurves(const MShape& shape, std::vector<const MPolyLine*>& out, bool inCurve)
{
    for (int i = 0; i < shape.count(); ++i) {
        const auto* inner = dynamic_cast<const MShape*>(shape.elementAt(i));
        if (!inner)
            continue;
        if (auto* line = dynamic_cast<const MPolyLine*>(inner)) {
            if (inCurve)
                out.push_back(line);
            continue;
        }
        collectCurves(*inner, out, inCurve || inner->name() == CString("Curve"));
    }
}

// Distance of p from the line through a and b.
double distanceFromLine(const GraphLinePoint& p, const GraphLinePoint& a, const GraphLinePoint& b)
{
    // The cross product divided by the length of ab: for p (0, 0), a (0, -1) and b (1, 1) it is
    // |2·0 - 1·1| / √5, about 0.447. The points a and b must differ, because 0 / 0 gives NaN,
    // which no "greater than tolerance" test would reject.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::fabs(dy * (p.x - a.x) - dx * (p.y - a.y)) / std::hypot(dx, dy);
}

} // namespace

// Takes f = left - right as a x + b y - c and finds the coefficients from differences: for 2x - 3y
// = 6, f(0,0) = -6, f(1,0) = -4 and f(0,1) = -9 give a = 2, b = -3, c = 6. The sign follows the
// way the equation is written, so swapping its sides negates all three. On false the outputs may
// already be changed.
bool GraphLineCheck::lineOfEquation(const MEquation& equation, double& a, double& b, double& c)
{
    const MExpression f = equation.leftSide() - equation.rightSide();
    double f00 = 0, f10 = 0, f01 = 0, f23 = 0, fm15 = 0;
    if (!valueAt(f, 0, 0, f00) || !valueAt(f, 1, 0, f10) || !valueAt(f, 0, 1, f01) ||
        !valueAt(f, 2, 3, f23) || !valueAt(f, -1, 5, fm15))
        return false;
    a = f10 - f00;
    b = f01 - f00;
    c = -f00;
    const double scale = std::hypot(a, b);
    // Both coefficients vanish for 3 = 3 and also for x*y = 1 at the sampled points. Leaving here
    // also keeps the scaling below from dividing by zero.
    if (scale < kExactTolerance)
        return false;
    // Two further points expose curves that fit the first three. y = x^2 gives a = -1, b = 1, c =
    // 0, which predicts 1 at (2, 3) where f is really -1.
    const auto linearAt = [&](int x, int y, double value) {
        return std::fabs(a * x + b * y - c - value) <= kExactTolerance * (1 + std::fabs(value));
    };
    if (!linearAt(2, 3, f23) || !linearAt(-1, 5, fm15))
        return false;
    // With a² + b² = 1, |a x + b y - c| is the distance from the line, and (-b, a) and (a, b) are
    // unit steps along and across it. read() and passesThrough() rely on both.
    a /= scale;
    b /= scale;
    c /= scale;
    return true;
}

bool GraphLineCheck::drawnLine(const MShape& shape, GraphLinePoint& first, GraphLinePoint& last,
                               QString& fault)
{
    const auto* plane = dynamic_cast<const MGeometryGraph*>(&shape);
    if (!plane) {
        fault = QStringLiteral("the figure is no coordinate plane");
        return false;
    }
    std::vector<const MPolyLine*> curves;
    collectCurves(shape, curves, false);
    std::vector<GraphLinePoint> points;
    for (const MPolyLine* curve : curves) {
        const MSimplePolyLine* base = curve->baseLine();
        // A curve without a base line contributes no points.
        for (int k = 0; base && k < base->pointCount(); ++k) {
            MPoint p;
            base->pointAt(k, p);
            plane->pointToGraphUnits(p);
            points.push_back({p.x, p.y});
        }
    }
    if (points.size() < 2) {
        fault = QStringLiteral("no line is drawn on the plane");
        return false;
    }
    first = points.front();
    last = points.back();
    // Besides rejecting a stub, this guarantees a usable length for the divisions in
    // distanceFromLine() below.
    if (std::hypot(last.x - first.x, last.y - first.y) < 1) {
        fault = QStringLiteral("the drawn line is shorter than one unit");
        return false;
    }
    // The points of all curves are tested together, so two different lines on one plane fail as
    // well.
    for (const GraphLinePoint& p : points) {
        if (distanceFromLine(p, first, last) > kDrawnTolerance) {
            fault = QStringLiteral("the drawn line is not straight");
            return false;
        }
    }
    return true;
}

bool GraphLineCheck::read(const MExpQuestion& question, QString& fault)
{
    // Kept in a local because the item pointers used below point into it.
    const MMathList statement = question.statement();
    const int n = statement.count();
    // An index past the end gives null, which the reading helpers accept.
    const auto item = [&statement, n](int i) { return i < n ? statement.itemAt(i) : nullptr; };
    // References into the stored state: a failed read can leave these points overwritten, so they
    // mean nothing after false.
    GraphLinePoint& p = m_points[0];
    GraphLinePoint& q = m_points[1];
    double a = 0, b = 0, c = 0;
    const QString first = textOf(item(0));
    const QString middle = textOf(item(2));
    bool read = false;
    const QString prompt = QString::fromUtf8(question.prompt().text());
    // Reset first, as the same check may read several questions.
    m_form = -1;
    const char* const forms[3] = {"standard form", "slope-intercept form", "point-slope form"};
    for (int form = 0; form < 3; ++form) {
        if (prompt.contains(QLatin1String(forms[form])))
            m_form = form;
    }
    if (n == 7 && textOf(item(1)) == QLatin1String("-intercept = ")) {
        // x-intercept = p, y-intercept = q
        double px = 0, qy = 0;
        read = numberOf(item(2), px) && numberOf(item(6), qy) &&
               textOf(item(5)) == QLatin1String("-intercept = ");
        p = {px, 0};
        q = {0, qy};
    } else if (n == 1 && item(0)->equation()) {
        read = lineOfEquation(*item(0)->equation(), a, b, c);
        // Two points of a x + b y = c, one unit apart along the line.
        const GraphLinePoint foot{a * c, b * c};
        // The point nearest the origin, which lies on the line because a² + b² = 1. For 3x + 4y =
        // 10, scaled to 0.6, 0.8 and 2, p is (1.2, 1.6) and q is (0.4, 2.2).
        p = foot;
        q = {foot.x - b, foot.y + a};
    } else if (n == 1 && item(0)->shape()) {
        read = drawnLine(*item(0)->shape(), p, q, fault);
        // Returns at once to keep the more exact fault set by drawnLine(), which the general one
        // below would replace.
        if (!read)
            return false;
    } else if (n == 4 && first == QLatin1String("Slope = ")) {
        double m = 0, intercept = 0;
        read = numberOf(item(1), m) && numberOf(item(3), intercept);
        p = {0, intercept};
        q = {1, intercept + m};
    } else if (n == 4 && first == QLatin1String("through: ") && pointOf(item(1), p)) {
        double m = 0;
        if (middle == QLatin1String(",   slope = ")) {
            if (textOf(item(3)) == QLatin1String("undefined")) {
                // A vertical line has no slope to step by, so the second point is straight above
                // the first.
                q = {p.x, p.y + 1};
                read = true;
            } else if (numberOf(item(3), m)) {
                q = {p.x + 1, p.y + m};
                read = true;
            }
        } else if (middle == QLatin1String(" and ")) {
            read = pointOf(item(3), q) && (q.x != p.x || q.y != p.y);
        } else if ((middle == QLatin1String(",  parallel to ") ||
                    middle == QLatin1String(",  perp. to ")) &&
                   item(3) && item(3)->equation() &&
                   lineOfEquation(*item(3)->equation(), a, b, c)) {
            // Along the given line (-b, a), or across it (a, b).
            q = middle.startsWith(QLatin1String(",  parallel")) ? GraphLinePoint{p.x - b, p.y + a}
                                                                : GraphLinePoint{p.x + a, p.y + b};
            // For y = 2x + 4 and the point (1, 1), the parallel step leads to about (0.553,
            // 0.106), which is on y = 2x - 1.
            read = true;
            // The line through the point is never the given one itself.
            if (middle.startsWith(QLatin1String(",  parallel")) &&
                std::fabs(a * p.x + b * p.y - c) <= kExactTolerance) {
                fault = QStringLiteral("the point lies on the parallel line given");
                return false;
            }
        }
    }
    if (!read) {
        fault = QStringLiteral("the statement does not describe a line");
        return false;
    }
    // The answer drawn over the blank plane passes through the same points.
    if (const MShape* answer = question.answerShape()) {
        // Comes after the points are set, since drawnPassesThrough() compares against them.
        if (!question.workShape()) {
            fault = QStringLiteral("an answer plane without its blank plane");
            return false;
        }
        if (!drawnPassesThrough(*answer)) {
            fault = QStringLiteral("the answer plane's line misses the given line");
            return false;
        }
    }
    return true;
}

// Judges only the way the equation is written, not whether it is the right line; isRight() does
// that.
QString GraphLineCheck::answerFormFault(const MMathList& answer) const
{
    if (m_form < 0)
        return QString();
    const MEquation* equation =
        answer.count() == 1 && answer.itemAt(0) ? answer.itemAt(0)->equation() : nullptr;
    if (!equation)
        return QStringLiteral("the answer is not an equation");
    // Each side as p x + q y + r, read at whole points (the sides are linear: the answer passed
    // through the line).
    struct Linear
    {
        double x = 0, y = 0, constant = 0;
    };
    const auto linear = [](const MExpression& side, Linear& out) {
        double f00 = 0, f10 = 0, f01 = 0;
        if (!valueAt(side, 0, 0, f00) || !valueAt(side, 1, 0, f10) || !valueAt(side, 0, 1, f01))
            return false;
        out = {f10 - f00, f01 - f00, f00};
        return true;
    };
    Linear left, right;
    if (!linear(equation->leftSide(), left) || !linear(equation->rightSide(), right))
        return QStringLiteral("a side is not linear");
    const auto zero = [](double v) { return std::fabs(v) <= kExactTolerance; };
    const auto one = [](double v) { return std::fabs(v - 1) <= kExactTolerance; };
    const bool constantRight = zero(right.x) && zero(right.y);
    switch (m_form) {
    case 0:
        // 2x - y - 1 = 0 fails here, because its left side keeps the constant -1.
        if (!constantRight || !zero(left.constant))
            return QStringLiteral("not in standard form");
        break;
    case 1: {
        // The left side must be exactly y, or exactly x with a constant on the right. y - 1 = 2(x
        // - 1) is refused for its left constant.
        const bool lone = (one(left.y) && zero(left.x) && zero(right.y)) ||
                          (one(left.x) && zero(left.y) && constantRight);
        if (!lone || !zero(left.constant))
            return QStringLiteral("not in slope-intercept form");
        break;
    }
    default: {
        // The vertical form has an empty left side, as in 0 = x - 4. In the sloped form the left
        // side may carry any constant, zero included, as when y1 = 0.
        const bool vertical =
            zero(left.x) && zero(left.y) && zero(left.constant) && one(right.x) && zero(right.y);
        const bool sloped = one(left.y) && zero(left.x) && zero(right.y);
        if (!vertical && !sloped)
            return QStringLiteral("not in point-slope form");
        break;
    }
    }
    return QString();
}

// Expects coefficients scaled by lineOfEquation(), so that the difference is a distance. Both
// points are needed: one alone would accept any line crossing the given one there.
bool GraphLineCheck::passesThrough(double a, double b, double c) const
{
    for (const GraphLinePoint& p : m_points) {
        if (std::fabs(a * p.x + b * p.y - c) > kDrawnTolerance)
            return false;
    }
    return true;
}

bool GraphLineCheck::drawnPassesThrough(const MShape& shape) const
{
    GraphLinePoint first, last;
    QString fault;
    // A plane whose line cannot be read counts as a wrong answer, and the reason is dropped.
    if (!drawnLine(shape, first, last, fault))
        return false;
    for (const GraphLinePoint& p : m_points) {
        if (distanceFromLine(p, first, last) > kDrawnTolerance)
            return false;
    }
    return true;
}

bool GraphLineCheck::isRight(const MMathList& choice) const
{
    if (choice.count() != 1 || !choice.itemAt(0))
        return false;
    const MMathObject& item = *choice.itemAt(0);
    if (item.shape())
        return drawnPassesThrough(*item.shape());
    double a = 0, b = 0, c = 0;
    return item.equation() && lineOfEquation(*item.equation(), a, b, c) && passesThrough(a, b, c);
}
