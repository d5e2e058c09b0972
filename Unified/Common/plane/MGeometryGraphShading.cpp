// Inequalities and systems of inequalities on the plane: their boundary curves and the shaded
// regions they describe, and the region between two functions.
#include "MGeometryGraph.h"

#include "MElementStyle.h"
#include "MExpression.h"
#include "MInequality.h"
#include "MPointElement.h"
#include "MPolyLine.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "PlaneCurveStyles.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Turns inequalities and pairs of functions into filled polygons and styled boundary curves. The
// shading methods get their value limits from clipInterval, rewrite their expressions once with
// prepare, then give shadeSamples a callback that reports the span to fill at one sample.
// StripBuilder collects neighbouring spans into a polygon, and a sample without a usable span ends
// that polygon. The finished shading is already on the plane, so the two plot methods take it off
// again before putting it in a group with the curves. inequalityBoundary supplies both of them
// with the boundary, the side to fill and the orientation.
constexpr double kShadeStep = 0.01;
constexpr double kStraightAngle = 179.5;
constexpr int kFirstWidth = 25;
constexpr int kSecondWidth = 30;
constexpr int kBigDash = 7;
// More samples than this on one axis means a range no plane is built with; nothing is shaded.
constexpr double kMaxSamples = 2.0e6;

bool isLone(const MExpression& e, char letter)
{
    return e.isBareLetter(0, 1) && e.variableLetters() == CString(letter);
}

bool holds(const MExpression& e, char letter)
{
    CString letters;
    e.variableLetterText(letters, 1);
    return letters.indexOf(letter) >= 0;
}

// The rewritten expression and its variable ('x' without one); false with several.
bool prepare(MExpression& e, char& letter)
{
    // The rewrite happens in place and before the count, so the tidied form decides how many
    // variables there are. Callers hand in an expression they own, not the one they were given.
    e.transform(kSimplifyTidy);
    const int variables = e.countVariables(1, 1);
    if (variables > 1)
        return false;
    // A constant has no letter of its own; 'x' merely gives valueAt something to pass, and the
    // value is the same at every sample.
    letter = variables == 1 ? e.singleVariableLetter(0) : 'x';
    return letter != 0;
}

bool valueAt(const MExpression& e, char letter, double t, double& v)
{
    // An infinite or NaN result counts as no value, so a pole leaves a gap in the shading instead
    // of a point that cannot be drawn.
    return e.evaluateAt(t, v, letter) && std::isfinite(v);
}

// One polygon per strip of usable samples: upper edge forward, lower edge back.
class StripBuilder
{
public:
    StripBuilder(MGeometryGraph& plane, bool xIndependent, int colour, int alpha)
        : m_plane(plane), m_xi(xIndependent), m_colour(colour), m_alpha(alpha)
    {
    }

    // Both edges grow by one point per call, so they have equal length while a strip is open and
    // isOpen can look at the upper one alone.
    void add(double t, double top, double bottom)
    {
        m_upper.addPoint(drawing(t, top));
        m_lower.addPoint(drawing(t, bottom));
    }

    bool isOpen() const { return m_upper.pointCount() > 0; }

    void close()
    {
        // Closing with no open strip does nothing. This lets shadeSamples call it for a whole run
        // of unusable samples, and lets finish call it after a gap at the end.
        if (!isOpen())
            return;
        // The points are already in drawing units here, so straightness is judged on the shape as
        // drawn and not on the mathematical coordinates.
        m_upper.removeNearlyStraightPoints(kStraightAngle);
        m_lower.removeNearlyStraightPoints(kStraightAngle);
        auto* polygon = new MSimplePolygon(true, CString());
        // With upper points A, B and lower points C, D the polygon runs A, B, D, C, an outline
        // that does not cross itself. The points must really leave both lines, because the next
        // strip starts in the same two objects and isOpen reads their count.
        m_upper.movePointsTo(*polygon, false);
        m_lower.movePointsTo(*polygon, true);
        polygon->style().setColor(m_colour, m_alpha);
        polygon->style().setWidth(0);
        // The group is made with the first polygon, so a region without a usable sample gives null
        // and not an empty group.
        if (!m_group)
            m_group = new MShape("");
        m_group->addElement(polygon);
    }

    // Appended to the plane; null when nothing was shaded.
    MShape* finish()
    {
        // The strip still open after the last sample has no gap behind it to end it.
        close();
        if (m_group)
            m_plane.addElement(m_group);
        return m_group;
    }

private:
    MPoint drawing(double t, double v) const
    {
        // t is the independent coordinate: x for y = f(x), y for x = f(y).
        MPoint p = m_xi ? MPoint(t, v) : MPoint(v, t);
        return m_plane.pointToDrawingUnits(p);
    }

    MGeometryGraph& m_plane;
    bool m_xi;
    int m_colour;
    int m_alpha;
    MSimplePolyLine m_upper;
    MSimplePolyLine m_lower;
    MShape* m_group = nullptr;
};

// The samples lo, lo + 0.01, ... <= hi, counted so that rounding never adds or loses one.
bool sampleCount(double lo, double hi, long long& n)
{
    // From 0 to 1 the span is 100 and n is 101, both ends included. A quotient that rounds to
    // 99.9999999999 still floors to 100 thanks to the 1e-9. When the length is no multiple of the
    // step, as from 0 to 0.025, the samples stop at 0.02.
    const double span = (hi - lo) / kShadeStep;
    // A reversed interval, an infinite or NaN end, or a length above 20000 units is refused. Equal
    // ends pass and give one sample.
    if (!std::isfinite(span) || span < 0 || span > kMaxSamples)
        return false;
    n = static_cast<long long>(std::floor(span + 1e-9)) + 1;
    return true;
}

// Samples a region whose span at t is given by spanAt(t, top, bottom) (false: not usable).
template <class SpanAt>
MShape* shadeSamples(MGeometryGraph& plane, double lo, double hi, bool xi, int colour, int alpha,
                     SpanAt spanAt)
{
    long long n = 0;
    if (!sampleCount(lo, hi, n))
        return nullptr;
    StripBuilder strips(plane, xi, colour, alpha);
    for (long long i = 0; i < n; ++i) {
        // Computed from the index rather than by repeated adding, so rounding errors do not pile
        // up along the interval.
        const double t = lo + i * kShadeStep;
        double top = 0, bottom = 0;
        // The last strip closes at the last sample (finish), counted rather than tested as
        // t + 0.01 > hi, which rounding makes true one sample early.
        if (spanAt(t, top, bottom)) {
            strips.add(t, top, bottom);
        } else {
            strips.close();
        }
    }
    return strips.finish();
}

// Gives 0 for groups and everything else, which is how moveKind knows to leave a part in place and
// look inside it if it is a group.
char kindOf(const MGeometryElement* e)
{
    if (dynamic_cast<const MSimplePolyLine*>(e))
        return 'l';
    if (dynamic_cast<const MSimplePolygon*>(e))
        return 'g';
    if (dynamic_cast<const MPointElement*>(e))
        return 'p';
    return 0;
}

// Searches the groups inside from as well and leaves them behind, possibly empty. A null target
// means the parts are deleted. The target must not lie inside from, or a part just moved would be
// found and moved again without end.
void moveKind(MShape& from, MShape* target, char kind)
{
    // Every pass removes one part or moves on, so the list's length bounds the passes.
    int i = 0;
    while (i < from.count()) {
        MGeometryElement* part = from.elementAt(i);
        if (kindOf(part) == kind) {
            from.takeElementAt(i);
            if (target)
                target->addElement(part);
            else
                delete part;
            i = 0;
            continue;
        }
        if (auto* shape = dynamic_cast<MShape*>(part))
            moveKind(*shape, target, kind);
        ++i;
    }
}

void styleGroup(MShape* group, int width, bool dashed)
{
    // The first part's style is taken over to keep the colour plotFunction gave it. This has to
    // come before the width and dashes are set, since it replaces the whole style, and
    // propagateStyle must come last to hand the result to the parts.
    if (group->count() > 0)
        group->setStyle(group->elementAt(0)->style());
    group->style().setWidth(width);
    if (dashed)
        group->style().setLineStyle(kBigDash);
    group->propagateStyle();
}

} // namespace

// As with the two functions below, passing null for the target deletes the matching parts.
void movePolyLinesTo(MShape& from, MShape* target)
{
    moveKind(from, target, 'l');
}

void movePolygonsTo(MShape& from, MShape* target)
{
    moveKind(from, target, 'g');
}

void movePointElementsTo(MShape& from, MShape* target)
{
    moveKind(from, target, 'p');
}

// With the lone variable brought to the left: y ? boundary(x) (orientation 1) or x ? boundary(y)
// (orientation 0); side 1 for < and <=.
int inequalityBoundary(MInequality inequality, MExpression* boundary, int* side, int* orientation)
{
    // The inequality is a copy, so flipping it leaves the caller's untouched. On a 0 result none
    // of the outputs has been written, and a null output pointer is skipped.
    MExpression left = inequality.leftSide();
    MExpression right = inequality.rightSide();
    bool reverse = false;
    // y is preferred over x: x < y is turned round to y > x, while y < x stays as it is because
    // its left side is already a lone y.
    if ((isLone(right, 'y') && !holds(left, 'y')) || (isLone(right, 'Y') && !holds(left, 'Y')))
        reverse = true;
    else if (!isLone(left, 'y')
             && ((isLone(right, 'x') && !holds(left, 'x'))
                 || (isLone(right, 'X') && !holds(left, 'X'))))
        reverse = true;
    if (reverse) {
        inequality.flip();
        // The two sides were copied out before the flip, so they have to be swapped to match the
        // turned relation. For example 4 > x becomes x < 4, with boundary 4, side 1 and
        // orientation 0.
        std::swap(left, right);
    }
    int o = 0;
    // The other side must be free of the letter, or it would be no boundary function: y < y + x is
    // refused, and so is x + y < 3, which has no lone letter.
    if ((isLone(left, 'y') && !holds(right, 'y')) || (isLone(left, 'Y') && !holds(right, 'Y')))
        o = 1;
    else if ((isLone(left, 'x') && !holds(right, 'x')) || (isLone(left, 'X') && !holds(right, 'X')))
        o = 0;
    else
        return 0;
    int s = 0;
    switch (inequality.relation()) {
    case MInequality::LessThan:
    case MInequality::AtMost:
        s = 1;
        break;
    case MInequality::GreaterThan:
    case MInequality::AtLeast:
        s = 0;
        break;
    default:
        return 0;
    }
    if (boundary)
        *boundary = right;
    if (side)
        *side = s;
    if (orientation)
        *orientation = o;
    return 1;
}

// Side 0 fills from the boundary up to vmax, side 1 from vmin up to the boundary. With values from
// -10 to 10 and the boundary x, side 1 at t = 3 fills -10 to 3. The angle unit must already be set
// on the boundary.
MShape* MGeometryGraph::shadeSide(MExpression boundary, int side, double lo, double hi,
                                  int xIndependent, int colour, int alpha)
{
    const bool xi = xIndependent != 0;
    double vmin = 0, vmax = 0;
    if (!clipInterval(lo, hi, vmin, vmax, xi))
        return nullptr;
    char letter = 0;
    if (!prepare(boundary, letter))
        return nullptr;
    return shadeSamples(*this, lo, hi, xi, colour, alpha,
                        [&](double t, double& top, double& bottom) {
                            double v = 0;
                            if (!valueAt(boundary, letter, t, v))
                                return false;
                            if (side == 0) {
                                top = vmax;
                                bottom = v;
                                // The boundary lies beyond the far edge, so no part of the wanted
                                // side is visible at this sample and the strip breaks off.
                                if (v > vmax)
                                    return false;
                            } else {
                                top = v;
                                bottom = vmin;
                                if (v < vmin)
                                    return false;
                            }
                            // A boundary beyond the near edge fills the full height: with side 0,
                            // v = -15 and vmin = -10 the span starts at -10.
                            top = std::min(top, vmax);
                            bottom = std::max(bottom, vmin);
                            return true;
                        });
}

MShape* MGeometryGraph::shadeInequalityRegion(const MExpression& boundary, int side,
                                              int xIndependent, int colour, int alpha)
{
    return xIndependent ? shadeSide(boundary, side, m_xMin, m_xMax, 1, colour, alpha)
                        : shadeSide(boundary, side, m_yMin, m_yMax, 0, colour, alpha);
}

// The order of f and g does not matter, and neither does a crossing: the larger value is picked
// anew at each sample, so the strip runs on through the intersection.
MShape* MGeometryGraph::shadeBetweenOver(MExpression f, MExpression g, double lo, double hi,
                                         int xIndependent, int colour, int alpha)
{
    const bool xi = xIndependent != 0;
    double vmin = 0, vmax = 0;
    if (!clipInterval(lo, hi, vmin, vmax, xi))
        return nullptr;
    char fLetter = 0, gLetter = 0;
    if (!prepare(f, fLetter) || !prepare(g, gLetter))
        return nullptr;
    return shadeSamples(*this, lo, hi, xi, colour, alpha,
                        [&](double t, double& top, double& bottom) {
                            double a = 0, b = 0;
                            if (!valueAt(f, fLetter, t, a) || !valueAt(g, gLetter, t, b))
                                return false;
                            bottom = std::min(a, b);
                            top = std::max(a, b);
                            // The comparisons are strict, so a span that merely touches the edge
                            // is dropped: values 10 and 12 with vmax = 10 shade nothing.
                            if (!(bottom < vmax && top > vmin))
                                return false;
                            top = std::min(top, vmax);
                            bottom = std::max(bottom, vmin);
                            return true;
                        });
}

MShape* MGeometryGraph::shadeBetween(const MExpression& f, const MExpression& g,
                                     int xIndependent, int colour, int alpha)
{
    return xIndependent ? shadeBetweenOver(f, g, m_xMin, m_xMax, 1, colour, alpha)
                        : shadeBetweenOver(f, g, m_yMin, m_yMax, 0, colour, alpha);
}

// Starts from the full height at each sample and lets each boundary cut it down, so what remains
// satisfies all of them. With a count of 0 the whole height between lo and hi is shaded, which is
// what a system of vertical lines alone needs.
MShape* MGeometryGraph::shadeSystemRegion(MExpression* boundaries, const int* sides, int count,
                                          double lo, double hi, int xIndependent, int colour,
                                          int alpha)
{
    if (count < 0 || (count > 0 && (!boundaries || !sides)))
        return nullptr;
    const bool xi = xIndependent != 0;
    double vmin = 0, vmax = 0;
    if (!clipInterval(lo, hi, vmin, vmax, xi))
        return nullptr;
    std::vector<MExpression> rewritten;
    std::vector<char> letters;
    for (int i = 0; i < count; ++i) {
        if (sides[i] != 0 && sides[i] != 1)
            return nullptr;
        MExpression e(boundaries[i]);
        char letter = 0;
        if (!prepare(e, letter))
            return nullptr;
        rewritten.push_back(e);
        letters.push_back(letter);
    }
    return shadeSamples(*this, lo, hi, xi, colour, alpha,
                        [&](double t, double& top, double& bottom) {
                            top = vmax;
                            bottom = vmin;
                            bool empty = false;
                            for (int i = 0; i < count; ++i) {
                                double v = 0;
                                // One boundary without a value at t is enough to leave that sample
                                // unshaded.
                                if (!valueAt(rewritten[i], letters[i], t, v))
                                    return false;
                                if (sides[i] == 0) {
                                    // With y > 1 and y < 0 the first raises bottom to 1 and the
                                    // second finds 1 > 0, so nothing is left. A span of zero
                                    // height, as from y >= 1 and y <= 1, still counts as usable.
                                    if (top < v)
                                        empty = true;
                                    else
                                        bottom = std::max(bottom, v);
                                } else {
                                    if (bottom > v)
                                        empty = true;
                                    else
                                        top = std::min(top, v);
                                }
                            }
                            return !empty;
                        });
}

MShape* MGeometryGraph::plotInequality(const MInequality* inequality, int curveColour,
                                       int markColour, int shadingColour, int shadingAlpha,
                                       int markDiscontinuities, int verticalAsymptotes,
                                       int horizontalAsymptote, double minStep)
{
    if (!inequality)
        return nullptr;
    MExpression boundary;
    int side = 0, orientation = 0;
    if (!inequalityBoundary(*inequality, &boundary, &side, &orientation))
        return nullptr;
    // Set before plotting and shading, which both work from this expression, so that the curve and
    // the edge of the fill agree.
    setAngleUnit(boundary, orientation != 0);
    MShape* curve = plotFunction(boundary, curveColour, markColour, orientation,
                                 markDiscontinuities, verticalAsymptotes, horizontalAsymptote,
                                 minStep, nullptr);
    if (!curve)
        return nullptr;
    MShape* shading = shadeInequalityRegion(boundary, side, orientation, shadingColour,
                                            shadingAlpha);
    // Shading is null when nothing is visible; an empty shape stands in so that the group always
    // has its two parts.
    if (shading)
        removeElement(shading);
    else
        shading = new MShape("");

    auto* curves = new MShape("Curve Group");
    auto* arrowheads = new MShape("Arrowhead Group");
    auto* dots = new MShape("Point Elements Group");
    movePolyLinesTo(*curve, curves);
    movePolygonsTo(*curve, arrowheads);
    movePointElementsTo(*curve, dots);
    // What remains are emptied groups and parts of other kinds. They may be deleted only after the
    // three moves, or the curves inside them would go too.
    while (curve->count() > 0)
        curve->deleteElementAt(0);
    // A strict inequality gets a dashed boundary.
    styleBoundaryCurves(arrowheads, curves, !inequality->isInclusive());
    curve->addElement(curves);
    curve->addElement(arrowheads);
    curve->addElement(dots);

    // plotFunction left the curve on the plane, so it is taken off before the group receives it;
    // otherwise it would be held in two places.
    removeElement(curve);
    curve->setName("Boundary");
    shading->setName("Shading");
    auto* group = new MShape("Inequality");
    group->addElement(curve);
    group->addElement(shading);
    addElement(group);
    return group;
}

MShape* MGeometryGraph::plotSystemOfInequalities(const MInequality* inequalities, int count,
                                                 int curveColour, int markColour,
                                                 int shadingColour, int shadingAlpha,
                                                 int markDiscontinuities, int verticalAsymptotes,
                                                 int horizontalAsymptote, double minStep,
                                                 int setAngleUnits)
{
    if (!inequalities || count <= 0)
        return nullptr;
    double lo = m_xMin, hi = m_xMax;
    std::vector<MExpression> boundaries(count);
    std::vector<int> orientations(count);
    std::vector<MExpression> shadingBoundaries;
    std::vector<int> shadingSides;
    // The whole system is checked here before anything is plotted, so a null result leaves no
    // stray curves on the plane.
    for (int i = 0; i < count; ++i) {
        int side = 0;
        if (!inequalityBoundary(inequalities[i], &boundaries[i], &side, &orientations[i]))
            return nullptr;
        if (setAngleUnits)
            setAngleUnit(boundaries[i], orientations[i] != 0);
        if (orientations[i] == 1) {
            shadingBoundaries.push_back(boundaries[i]);
            shadingSides.push_back(side);
            continue;
        }
        double c = 0;
        // A boundary of the form x ? c narrows the sampled interval instead of joining the
        // shading, so it must be a plain number. On a plane from -10 to 10, x > 1 and x < 4 give
        // lo = 1 and hi = 4.
        if (!boundaries[i].evaluate(c) || !std::isfinite(c))
            return nullptr;
        if (side == 1 && c < hi)
            hi = c;
        else if (side == 0 && c > lo)
            lo = c;
    }

    auto* curves = new MShape("Curve Group");
    auto* arrowheads = new MShape("Arrowhead Group");
    for (int i = 0; i < count; ++i) {
        MShape* curve = plotFunction(boundaries[i], curveColour, markColour, orientations[i],
                                     markDiscontinuities, verticalAsymptotes,
                                     horizontalAsymptote, minStep, nullptr);
        // A boundary that cannot be plotted is left out, and the rest of the system is still
        // drawn. The names below use i + 1, so they keep matching the typed order.
        if (!curve)
            continue;
        auto* lines = new MShape(qPrintable(QString("Boundary %1 Curve").arg(i + 1)));
        auto* heads = new MShape(qPrintable(QString("Boundary %1 Arrowheads").arg(i + 1)));
        movePolyLinesTo(*curve, lines);
        movePolygonsTo(*curve, heads);
        movePointElementsTo(*curve, nullptr);
        styleGroup(heads, kFirstWidth, false);
        styleGroup(lines, kSecondWidth, !inequalities[i].isInclusive());
        curves->addElement(lines);
        arrowheads->addElement(heads);
        // The useful parts have moved out; the shell must leave the plane before it is deleted, or
        // the plane would keep a dangling pointer.
        removeElement(curve);
        delete curve;
    }

    MShape* shading = nullptr;
    // Contradictory limits such as x > 4 and x < 1 give no shading, but their boundary lines are
    // still shown.
    if (lo < hi) {
        shading = shadeSystemRegion(shadingBoundaries.data(), shadingSides.data(),
                                    int(shadingBoundaries.size()), lo, hi, 1, shadingColour,
                                    shadingAlpha);
        if (shading)
            removeElement(shading);
    }
    if (!shading)
        shading = new MShape("");
    shading->setName("Shading");

    auto* group = new MShape("System of Inequalities");
    group->addElement(curves);
    group->addElement(arrowheads);
    group->addElement(shading);
    addElement(group);
    return group;
}
