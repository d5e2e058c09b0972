/*
 * Works out the circle a question describes and judges equations against it. Control starts in
 * read, which checks the prompt and hands over to readStatement; that sends a lone figure to
 * readGraphedCircle and a column of text to readLines. Both routes store their result in
 * m_expected, which isRight compares with later, so a successful read has to come first. Equations
 * are understood by evaluating them at chosen points: circleFit recovers a circle's coefficients
 * and axisLineOf a line's. Failures come back as false with a reason in the fault string, or as a
 * non-empty fault text.
 */
#include "EquationsCircleCheck.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MShape.h"
#include "MSimpleEllipse.h"
#include "MVerticalList.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.141592653589793;
// Exact givens meet exact answers; a circle read off a plane carries the drawing's rounding.
const double kTolerance = 1e-7;
// Only for values measured on a figure: whether the two radii agree and whether a coordinate is
// whole.
const double kDrawnTolerance = 1e-4;

// The bound grows with the size of the numbers but never drops below the tolerance itself. With
// 1e-7, 100 and 100.00001 are the same (bound about 2e-5), while near zero the difference may be
// 1e-7 at most. A NaN on either side compares as different.
bool same(double a, double b, double tolerance = kTolerance)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(a) + std::fabs(b));
}

// f(x, y) at a point.
bool valueAt(const MExpression& f, double x, double y, double& out)
{
    // The substitution works on a copy because f is const and shared by the calls that follow.
    // With y replaced by a number, only x is left for evaluate to fill in. A result that is
    // infinite or NaN counts as a failure, so callers can do arithmetic on out without testing it.
    MExpression copy(f);
    copy.substitute('y', MExpression(y), 0);
    return copy.evaluate(out, 'x', x) && std::isfinite(out);
}

// A null item, or one that is not plain text, gives an empty string, so callers can compare with a
// heading or separator directly.
QString textOf(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

// A null item or one without an expression is refused. On a non-finite value out has already been
// overwritten, so use it only after true.
bool numberOf(const MMathObject* item, double& out)
{
    const MExpression* e = item ? item->expression() : nullptr;
    return e && e->evaluate(out) && std::isfinite(out);
}

// Both coordinates have to evaluate to finite numbers. x may be changed even when y then fails.
bool pointOf(const MMathObject* item, double& x, double& y)
{
    const MOrderedPair* pair = item ? item->orderedPair() : nullptr;
    return pair && pair->x().evaluate(x) && pair->y().evaluate(y) && std::isfinite(x) &&
           std::isfinite(y);
}

// Lets the readers ask for a fixed position in a line without checking its length: past the end
// they get null, which textOf, numberOf and pointOf accept. The index must not be negative.
const MMathObject* itemOf(const MMathList& line, int i)
{
    return i < line.count() ? line.itemAt(i) : nullptr;
}

// x = a (vertical) or y = b, from an equation linear in x and y.
bool axisLineOf(const MEquation& equation, bool& vertical, double& value)
{
    // Moving everything to one side turns the line into f = 0. Three values fix f = f00 + a x + b
    // y, and the fourth, at (2, 3), shows whether f is linear at all.
    const MExpression f = equation.leftSide() - equation.rightSide();
    double f00 = 0, f10 = 0, f01 = 0, f23 = 0;
    if (!valueAt(f, 0, 0, f00) || !valueAt(f, 1, 0, f10) || !valueAt(f, 0, 1, f01) ||
        !valueAt(f, 2, 3, f23))
        return false;
    // For y = -4, f is y + 4: f00 = 4, a = 0, b = 1, and f(2, 3) = 7 agrees with 4 + 3. For x² = 0
    // the slope a is 1, which predicts 2 at (2, 3) where f is 4, so it is refused.
    const double a = f10 - f00, b = f01 - f00;
    if (!same(f00 + 2 * a + 3 * b, f23))
        return false;
    // Without a y term the line is f00 + a x = 0. For 2x = 6 that is f00 = -6 and a = 2, hence x =
    // 3. Testing that a is not zero also protects the division.
    if (std::fabs(b) < kTolerance && std::fabs(a) > kTolerance) {
        vertical = true;
        value = -f00 / a;
        return true;
    }
    if (std::fabs(a) < kTolerance && std::fabs(b) > kTolerance) {
        vertical = false;
        value = -f00 / b;
        return true;
    }
    // Either both slopes are non-zero, a slanted line such as y = x + 4, or both are zero and
    // there is no line.
    return false;
}

// The lines named after "Tangent to ": equations and "the x-axis" / "the y-axis", separated by
// commas and "and".
bool readTangentLines(const MMathList& line, int from, std::vector<double>& verticals,
                      std::vector<double>& horizontals, QString& fault)
{
    // The caller passes from to step over the heading. Lines are appended as they are met, so
    // after a fault the two vectors may hold the ones read before it.
    for (int i = from; i < line.count(); ++i) {
        const MMathObject* item = line.itemAt(i);
        if (item && item->equation()) {
            bool vertical = false;
            double value = 0;
            if (!axisLineOf(*item->equation(), vertical, value)) {
                fault = QStringLiteral("a tangent line is no line x = a or y = b");
                return false;
            }
            (vertical ? verticals : horizontals).push_back(value);
            continue;
        }
        const QString text = textOf(item);
        // An axis takes up three items: "the ", an expression x or y, and "-axis".
        if (text == QLatin1String("the ")) {
            const MExpression* axis =
                item && i + 1 < line.count() ? line.itemAt(i + 1)->expression() : nullptr;
            const QString name =
                axis ? QString::fromUtf8(axis->text(1).text()).trimmed() : QString();
            // itemOf returns null past the end, so a line that breaks off after "the " ends here
            // as a fault and not in a bad access.
            if (textOf(itemOf(line, i + 2)) != QLatin1String("-axis") ||
                (name != QLatin1String("x") && name != QLatin1String("y"))) {
                fault = QStringLiteral("\"the\" names no axis");
                return false;
            }
            // The x-axis is the line y = 0.
            (name == QLatin1String("x") ? horizontals : verticals).push_back(0);
            // Skips the name and "-axis"; the loop's own step moves past "the ".
            i += 2;
            continue;
        }
        // Trimming lets ", " and " and " through as separators. An item that is neither an
        // equation nor text gives an empty string and is refused here too.
        const QString joint = text.trimmed();
        if (joint != QLatin1String(",") && joint != QLatin1String("and") &&
            joint != QLatin1String(", and")) {
            fault = QStringLiteral("unexpected words among the tangent lines: ") + text;
            return false;
        }
    }
    // Reached when nothing follows the heading, or nothing but separators.
    if (verticals.empty() && horizontals.empty()) {
        fault = QStringLiteral("no tangent line named");
        return false;
    }
    return true;
}

// The places exclude one another: a centre on an axis is in no quadrant, and the origin is neither
// "on the x-axis" nor "on the y-axis". So (0, 0) passes for AnyWhere alone, which is the default
// case.
bool inLocation(double h, double k, EquationsCircleCheck::Location where)
{
    const bool hZero = std::fabs(h) < kTolerance, kZero = std::fabs(k) < kTolerance;
    switch (where) {
    case EquationsCircleCheck::OnYAxis:
        return hZero && !kZero;
    case EquationsCircleCheck::OnXAxis:
        return kZero && !hZero;
    case EquationsCircleCheck::FirstQuadrant:
        return !hZero && !kZero && h > 0 && k > 0;
    case EquationsCircleCheck::SecondQuadrant:
        return !hZero && !kZero && h < 0 && k > 0;
    case EquationsCircleCheck::ThirdQuadrant:
        return !hZero && !kZero && h < 0 && k < 0;
    case EquationsCircleCheck::FourthQuadrant:
        return !hZero && !kZero && h > 0 && k < 0;
    default:
        return true;
    }
}

// Descends into nested shapes, so a circle is found at whatever depth it was grouped. The pointers
// still belong to shape and are valid only as long as it is.
void collectEllipses(const MShape& shape, std::vector<const MSimpleEllipse*>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* ellipse = dynamic_cast<const MSimpleEllipse*>(element))
            out.push_back(ellipse);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectEllipses(*inner, out);
    }
}

// The tolerance is absolute here: 2.99995 counts as 3, 2.999 does not.
bool isWhole(double v)
{
    return std::fabs(v - std::round(v)) < kDrawnTolerance;
}

// f = s (x² + y² - 2 h x - 2 k y + c) at every point tried; false for any other f.
bool circleFit(const MExpression& f, double& s, double& h, double& k, double& c)
{
    // The five points lie on the axes, where f is s(1 - 2h + c) at (1, 0), s(1 + 2h + c) at (-1,
    // 0) and s c at the origin, and likewise for k along y. That is enough to solve for all four
    // unknowns.
    double f00 = 0, fp0 = 0, fm0 = 0, f0p = 0, f0m = 0;
    if (!valueAt(f, 0, 0, f00) || !valueAt(f, 1, 0, fp0) || !valueAt(f, -1, 0, fm0) ||
        !valueAt(f, 0, 1, f0p) || !valueAt(f, 0, -1, f0m))
        return false;
    // Adding the two opposite points cancels the linear term and leaves 2s. The y direction has to
    // give the same s: x² + 2y² gives 1 and 2 and is refused. A line has s = 0 and is refused as
    // well, before anything is divided by s.
    s = (fp0 + fm0 - 2 * f00) / 2;
    if (std::fabs(s) < kTolerance || !same(s, (f0p + f0m - 2 * f00) / 2))
        return false;
    // Subtracting the opposite points leaves 4sh. For x² + y² - 4x + 6y - 3 the values at (-1, 0)
    // and (1, 0) are 2 and -6, so h = 8 / 4 = 2; at (0, -1) and (0, 1) they are -8 and 4, so k =
    // -12 / 4 = -3.
    h = (fm0 - fp0) / (4 * s);
    k = (f0m - f0p) / (4 * s);
    c = f00 / s;
    // These points lie off both axes, because a product term is zero on the axes. x² + y² + xy
    // looks like x² + y² at the first five points, but at (2, 3) it is 19 and not 13.
    const double samples[4][2] = {{2, 3}, {-3, 5}, {4, -7}, {-6, -2}};
    for (const auto& p : samples) {
        double v = 0;
        const double x = p[0], y = p[1];
        if (!valueAt(f, x, y, v) || !same(v, s * (x * x + y * y - 2 * h * x - 2 * k * y + c), 1e-9))
            return false;
    }
    return true;
}

} // namespace

bool EquationsCircleCheck::circleOfEquation(const MEquation& equation, Circle& out)
{
    // Fitting the difference of the sides makes the form irrelevant, including a common factor.
    // When the fit fails out is left alone; when only the radius is refused out has already been
    // filled in.
    double s = 0, h = 0, k = 0, c = 0;
    if (!circleFit(equation.leftSide() - equation.rightSide(), s, h, k, c))
        return false;
    out.h = h;
    out.k = k;
    // Completing the squares gives r² = h² + k² - c. x² + y² + 4 = 2x has h = 1, k = 0, c = 4 and
    // so r² = -3, which is refused, as is a single point with r² = 0.
    out.radiusSquared = h * h + k * k - c;
    return out.radiusSquared > kTolerance;
}

QString EquationsCircleCheck::standardFormFault(const MEquation& equation)
{
    // The right side is evaluated with no value for x or y, so 25 + x is refused here, and so is
    // an equation brought to "= 0".
    double right = 0;
    if (!equation.rightSide().evaluate(right) || !std::isfinite(right) || right <= 0)
        return QStringLiteral("the right side is no positive number");
    // Only the left side is fitted. For two bare squares s is 1 and c equals h² + k². With 2(x -
    // 3)² + 2(y + 2)² s is 2, and an added constant shifts c: (x - 3)² + (y + 2)² + 1 has c = 14
    // against 13.
    double s = 0, h = 0, k = 0, c = 0;
    if (!circleFit(equation.leftSide(), s, h, k, c))
        return QStringLiteral("the left side is no circle's");
    // (x - h)² + (y - k)² and nothing else on the left.
    if (!same(s, 1) || !same(c, h * h + k * k, 1e-9))
        return QStringLiteral("the left side holds more than the two squares");
    // Written as squares of binomials, not multiplied out.
    const QString left = QString::fromUtf8(equation.leftSide().text(1).text());
    // Spaces carry no meaning for the pattern, but left is kept unchanged for the fault text.
    QString compact = left;
    compact.remove(QLatin1Char(' '));
    // The numbers alone cannot tell x² - 6x + 9 from (x - 3)², so the written form is tested. The
    // x square has to come first, and a zero coordinate is a bare x or y without brackets.
    static const QRegularExpression squares(
        QStringLiteral("^(\\(x[-+].+\\)|x)\\^2\\+(\\(y[-+].+\\)|y)\\^2$"));
    if (!squares.match(compact).hasMatch())
        return QStringLiteral("the left side is not (x - h)² + (y - k)²: ") + left;
    return QString();
}

bool EquationsCircleCheck::readTranslation(const QString& text, int& dx, int& dy)
{
    // Every part is optional in the pattern, so "Translated " with nothing after it matches as
    // well; the conditions below sort such texts out.
    static const QRegularExpression form(
        QStringLiteral("^Translated (?:(\\d+) (left|right))?(, )?(?:(\\d+) (down|up))?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    // A part that did not take part in the match is captured as an empty string.
    const bool horizontal = !m.captured(1).isEmpty(), vertical = !m.captured(4).isEmpty();
    // The comma stands exactly between two parts.
    if ((!horizontal && !vertical) || (horizontal && vertical) != !m.captured(3).isEmpty())
        return false;
    // Left and down are negative: "3 left, 2 up" becomes (-3, 2). A part that is not named shifts
    // by 0.
    dx = horizontal ? m.captured(1).toInt() * (m.captured(2) == QLatin1String("left") ? -1 : 1) : 0;
    dy = vertical ? m.captured(4).toInt() * (m.captured(5) == QLatin1String("down") ? -1 : 1) : 0;
    // A shift of nothing is refused, as in "Translated 0 left", though dx and dy are already
    // written by then.
    return dx != 0 || dy != 0;
}

bool EquationsCircleCheck::readLocation(const QString& text, Location& where)
{
    // The whole text has to match, capitals included. When nothing matches, where keeps its value.
    const struct
    {
        const char* text;
        Location where;
    } known[] = {{"on the y-axis", OnYAxis},
                 {"on the x-axis", OnXAxis},
                 {"in the first quadrant", FirstQuadrant},
                 {"in the second quadrant", SecondQuadrant},
                 {"in the third quadrant", ThirdQuadrant},
                 {"in the fourth quadrant", FourthQuadrant}};
    for (const auto& k : known) {
        if (text == QLatin1String(k.text)) {
            where = k.where;
            return true;
        }
    }
    return false;
}

std::vector<EquationsCircleCheck::Circle>
EquationsCircleCheck::circlesTangentTo(const std::vector<double>& verticals,
                                       const std::vector<double>& horizontals, Location where)
{
    // Every radius the lines allow: half the gap between two parallel tangents, or the distance
    // of a tangent from the axis the centre lies on.
    std::vector<double> radii;
    // With three or more parallel lines this yields radii that cannot fit them all; the test of
    // each candidate against every line removes those.
    const auto pairs = [&radii](const std::vector<double>& lines) {
        for (size_t i = 0; i < lines.size(); ++i)
            for (size_t j = i + 1; j < lines.size(); ++j)
                radii.push_back(std::fabs(lines[i] - lines[j]) / 2);
    };
    pairs(verticals);
    pairs(horizontals);
    // The centre is at h = 0, so its distance from x = a is |a|. This gives a radius even from a
    // single line.
    if (where == OnYAxis)
        for (double a : verticals)
            radii.push_back(std::fabs(a));
    if (where == OnXAxis)
        for (double b : horizontals)
            radii.push_back(std::fabs(b));
    std::vector<Circle> found;
    for (double r : radii) {
        // A line named twice, or one that is the axis the centre lies on, would give a circle of
        // radius zero.
        if (r < kTolerance)
            continue;
        // The first line in each direction is enough to place the centre r to either side of it.
        // For x = -1, y = 12, y = 6 in the first quadrant, r is 3, h is -4 or 2 and k is 9 or 15;
        // only (2, 9) passes the tests below.
        std::vector<double> hs, ks;
        if (where == OnYAxis)
            hs = {0};
        else if (!verticals.empty())
            hs = {verticals[0] - r, verticals[0] + r};
        // If no line and no axis fixes a coordinate, its list stays empty and the loops below find
        // nothing for this radius.
        if (where == OnXAxis)
            ks = {0};
        else if (!horizontals.empty())
            ks = {horizontals[0] - r, horizontals[0] + r};
        for (double h : hs) {
            for (double k : ks) {
                bool fits = inLocation(h, k, where);
                for (double a : verticals)
                    fits = fits && same(std::fabs(a - h), r);
                for (double b : horizontals)
                    fits = fits && same(std::fabs(b - k), r);
                // The same circle can come from two radii: x = 2, x = 8, y = 0, y = 6 give r = 3
                // once from each pair. Without this test it would count twice and look ambiguous
                // to readLines.
                const bool known = std::any_of(found.begin(), found.end(), [&](const Circle& c) {
                    return same(c.h, h) && same(c.k, k) && same(c.radiusSquared, r * r);
                });
                if (fits && !known)
                    found.push_back({h, k, r * r});
            }
        }
    }
    return found;
}

bool EquationsCircleCheck::readGraphedCircle(const MShape& shape, Circle& out, QString& fault)
{
    const auto* plane = dynamic_cast<const MGeometryGraph*>(&shape);
    if (!plane) {
        fault = QStringLiteral("the figure is no coordinate plane");
        return false;
    }
    // The search covers the whole figure, and the count must be exactly one: with none there is
    // nothing to read, with several it is open which is meant.
    std::vector<const MSimpleEllipse*> ellipses;
    collectEllipses(shape, ellipses);
    if (ellipses.size() != 1) {
        fault = QStringLiteral("%1 circles drawn on the plane").arg(ellipses.size());
        return false;
    }
    const MSimpleEllipse& drawn = *ellipses[0];
    // centre is a copy, converted in place to graph units; the drawn element stays as it is.
    MPoint centre = drawn.center();
    plane->pointToGraphUnits(centre);
    // The scales are divisors below, so zero has to be refused first.
    if (plane->xScale() <= 0 || plane->yScale() <= 0) {
        fault = QStringLiteral("the plane has no scale");
        return false;
    }
    // Each half diameter is divided by the scale of its own axis. If the axes are scaled
    // differently, a curve that is round on the page has rx and ry unequal and is no circle of the
    // graph.
    const double rx = drawn.horizontalDiameter() / 2 / plane->xScale();
    const double ry = drawn.verticalDiameter() / 2 / plane->yScale();
    if (!same(rx, ry, kDrawnTolerance)) {
        fault = QStringLiteral("the curve drawn is no circle in graph units");
        return false;
    }
    // ry needs no test of its own, since it was just found equal to rx.
    if (!isWhole(centre.x) || !isWhole(centre.y) || !isWhole(rx)) {
        fault = QStringLiteral("the circle cannot be read off the grid: centre (%1, %2), radius %3")
                    .arg(centre.x)
                    .arg(centre.y)
                    .arg(rx);
        return false;
    }
    // Rounding takes the drawing's error out before squaring: a radius of 2.99996 becomes 3 and r²
    // exactly 9, which isRight can then compare with its much finer tolerance.
    const double h = std::round(centre.x), k = std::round(centre.y), r = std::round(rx);
    // A circle that just touches the edge is still whole, since the comparisons are strict. r < 1
    // catches a radius that rounded to 0.
    if (r < 1 || h - r < plane->xMin() || h + r > plane->xMax() || k - r < plane->yMin() ||
        k + r > plane->yMax()) {
        fault = QStringLiteral("the circle does not lie whole on the plane");
        return false;
    }
    out = {h, k, r * r};
    return true;
}

// The prompt has to match to the letter, trailing space included. The generator is not used.
bool EquationsCircleCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    const QString prompt = QString::fromUtf8(question.prompt().text());
    if (prompt != QLatin1String("Write the equation of the circle described: ")) {
        fault = QStringLiteral("the prompt asks for no circle's equation: ") + prompt;
        return false;
    }
    return readStatement(question.statement(), fault);
}

bool EquationsCircleCheck::readStatement(const MMathList& statement, QString& fault)
{
    // A statement is a single item, either a figure or a column; a list of another length ends in
    // the fault below.
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    if (item && item->shape())
        return readGraphedCircle(*item->shape(), m_expected, fault);
    const MVerticalList* column = item ? item->verticalList() : nullptr;
    // An empty column is refused here because readLines takes lines[0] without asking.
    if (!column || column->count() < 1) {
        fault = QStringLiteral("the statement is neither a column of lines nor a graph");
        return false;
    }
    std::vector<MMathList> lines(column->count());
    for (int i = 0; i < column->count(); ++i)
        column->copyLine(i, lines[i]);
    if (!readLines(lines, fault))
        return false;
    // One test for all the written givens: a tangent through the centre or a radius that is not
    // positive arrives here as r² = 0. The negated comparison also catches NaN, for which "<="
    // would be false.
    if (!(m_expected.radiusSquared > kTolerance) || !std::isfinite(m_expected.radiusSquared)) {
        fault = QStringLiteral("the given information leaves no circle");
        return false;
    }
    return true;
}

bool EquationsCircleCheck::readLines(const std::vector<MMathList>& lines, QString& fault)
{
    const MMathList& first = lines[0];
    const MMathList empty;
    // A one-line statement gets an empty second line, so secondHeading is empty and the branches
    // that need it report a fault.
    const MMathList& second = lines.size() > 1 ? lines[1] : empty;
    const QString heading = textOf(itemOf(first, 0));
    const QString secondHeading = textOf(itemOf(second, 0));
    // A reference to the member: a branch that fails halfway may leave m_expected partly changed,
    // so it means something only after true.
    Circle& c = m_expected;

    if (itemOf(first, 0) && itemOf(first, 0)->equation()) {
        int dx = 0, dy = 0;
        if (!circleOfEquation(*first.itemAt(0)->equation(), c) ||
            !readTranslation(secondHeading, dx, dy)) {
            fault =
                QStringLiteral("neither a circle's equation nor its translation: ") + secondHeading;
            return false;
        }
        // A translation moves the centre and leaves the radius: centre (1, -1) with "3 left, 2 up"
        // becomes (-2, 1).
        c.h += dx;
        c.k += dy;
        return true;
    }
    if (heading == QLatin1String("Center: ")) {
        if (!pointOf(itemOf(first, 1), c.h, c.k)) {
            fault = QStringLiteral("the centre is no point");
            return false;
        }
        double value = 0, x = 0, y = 0;
        if (secondHeading == QLatin1String("Radius: ") && numberOf(itemOf(second, 1), value)) {
            // Squaring would hide a negative radius, so it is turned into 0, which readStatement
            // refuses. The circumference below is treated the same way; a negative area stays
            // negative by itself.
            c.radiusSquared = value > 0 ? value * value : 0;
        } else if (secondHeading == QLatin1String("Area: ") && numberOf(itemOf(second, 1), value)) {
            c.radiusSquared = value / kPi;
        } else if (secondHeading == QLatin1String("Circumference: ") &&
                   numberOf(itemOf(second, 1), value)) {
            // r = C / 2π, so a circumference of 10π gives 5² = 25.
            c.radiusSquared = value > 0 ? std::pow(value / (2 * kPi), 2) : 0;
        } else if (secondHeading == QLatin1String("Point on Circle: ") &&
                   pointOf(itemOf(second, 1), x, y)) {
            c.radiusSquared = (x - c.h) * (x - c.h) + (y - c.k) * (y - c.k);
        } else if (secondHeading == QLatin1String("Tangent to ") && itemOf(second, 1) &&
                   itemOf(second, 1)->equation() && second.count() == 2) {
            bool vertical = false;
            if (!axisLineOf(*second.itemAt(1)->equation(), vertical, value)) {
                fault = QStringLiteral("the tangent is no line x = a or y = b");
                return false;
            }
            // The distance is measured across the line: from h for x = a, from k for y = b. Centre
            // (-1, 2) and y = -4 give 6, hence r² = 36.
            const double r = std::fabs(value - (vertical ? c.h : c.k));
            c.radiusSquared = r * r;
        } else {
            // Also reached when the heading is known but the item after it cannot be read as a
            // number or point.
            fault = QStringLiteral("a centre with nothing that gives the radius: ") + secondHeading;
            return false;
        }
        return true;
    }
    if (heading == QLatin1String("Center lies ")) {
        Location where = AnyWhere;
        std::vector<double> verticals, horizontals;
        if (!readLocation(textOf(itemOf(first, 1)), where)) {
            fault = QStringLiteral("the centre's place is not named: ") + textOf(itemOf(first, 1));
            return false;
        }
        if (secondHeading != QLatin1String("Tangent to ")) {
            fault = QStringLiteral("no tangent lines follow the centre's place");
            return false;
        }
        if (!readTangentLines(second, 1, verticals, horizontals, fault))
            return false;
        const std::vector<Circle> fitting = circlesTangentTo(verticals, horizontals, where);
        // The givens must fix the circle: with none the question has no answer, with two or more
        // it has several.
        if (fitting.size() != 1) {
            fault = QStringLiteral("%1 circles fit the centre's place and the tangent lines")
                        .arg(fitting.size());
            return false;
        }
        c = fitting[0];
        return true;
    }
    if (heading == QLatin1String("Ends of a diameter: ")) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!pointOf(itemOf(first, 1), x1, y1) ||
            textOf(itemOf(first, 2)) != QLatin1String(" and ") ||
            !pointOf(itemOf(first, 3), x2, y2)) {
            fault = QStringLiteral("the ends of the diameter are no two points");
            return false;
        }
        c.h = (x1 + x2) / 2;
        c.k = (y1 + y2) / 2;
        // The square of half the distance is a quarter of the squared distance: (-5, 8) and (-18,
        // 16) give (169 + 64) / 4 = 58.25.
        c.radiusSquared = ((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)) / 4;
        return true;
    }
    if (heading == QLatin1String("Three points on the circle: ")) {
        double p[3][2] = {};
        // The points stand on the second line at positions 0, 2 and 4, with the separators between
        // them.
        if (!pointOf(itemOf(second, 0), p[0][0], p[0][1]) ||
            !pointOf(itemOf(second, 2), p[1][0], p[1][1]) ||
            !pointOf(itemOf(second, 4), p[2][0], p[2][1])) {
            fault = QStringLiteral("the three points are not shown");
            return false;
        }
        // Equal distances from the centre to the first point and each other one.
        const double a1 = 2 * (p[1][0] - p[0][0]), b1 = 2 * (p[1][1] - p[0][1]);
        // Subtracting the two distance equations cancels h² + k² and leaves a linear one, a1 h +
        // b1 k = c1; the third point gives a2 h + b2 k = c2.
        const double c1 =
            p[1][0] * p[1][0] + p[1][1] * p[1][1] - p[0][0] * p[0][0] - p[0][1] * p[0][1];
        const double a2 = 2 * (p[2][0] - p[0][0]), b2 = 2 * (p[2][1] - p[0][1]);
        const double c2 =
            p[2][0] * p[2][0] + p[2][1] * p[2][1] - p[0][0] * p[0][0] - p[0][1] * p[0][1];
        // Cramer's rule. The determinant is zero for points on one line and for a repeated point.
        // For (6, 16), (-8, 16), (8, 14) the equations are -28h = 28 and 4h - 4k = -32, det is
        // 112, and the centre is (-1, 7) with r² = 130.
        const double det = a1 * b2 - a2 * b1;
        if (std::fabs(det) < kTolerance) {
            fault = QStringLiteral("the three points lie on one line");
            return false;
        }
        c.h = (c1 * b2 - c2 * b1) / det;
        c.k = (a1 * c2 - a2 * c1) / det;
        c.radiusSquared = (p[0][0] - c.h) * (p[0][0] - c.h) + (p[0][1] - c.k) * (p[0][1] - c.k);
        return true;
    }
    fault = QStringLiteral("no given information this check knows: ") + heading;
    return false;
}

// Compares centre and squared radius, not the written form, so an expanded equation of the same
// circle is right too. It relies on m_expected from an earlier successful read.
bool EquationsCircleCheck::isRight(const MMathList& choice) const
{
    Circle c;
    return choice.count() == 1 && choice.itemAt(0) && choice.itemAt(0)->equation() &&
           circleOfEquation(*choice.itemAt(0)->equation(), c) && same(c.h, m_expected.h, 1e-6) &&
           same(c.k, m_expected.k, 1e-6) && same(c.radiusSquared, m_expected.radiusSquared, 1e-6);
}

// Judges the form alone and does not look at m_expected; whether the circle is the right one is
// for isRight to say.
QString EquationsCircleCheck::answerFormFault(const MMathList& answer) const
{
    if (answer.count() != 1 || !answer.itemAt(0) || !answer.itemAt(0)->equation())
        return QStringLiteral("the answer is not one equation");
    return standardFormFault(*answer.itemAt(0)->equation());
}
