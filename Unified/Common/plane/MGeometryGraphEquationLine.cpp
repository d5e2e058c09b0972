// The straight line of a linear equation drawn across the plane from edge to edge, directly or as
// a plotted function.
#include "MFigureColours.h"
#include "MGeometryGraph.h"

#include "MElementStyle.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MLineSegment.h"
#include "MLinearEquation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Turns a linear equation into a line on the plane in two ways. addEquationLine solves the
// equation for its letters, works out where the line meets the edges and adds one arrowed segment
// between two such points. graphLinearEquation reduces the equation to a function of one variable
// and hands it to plotFunction. An equation that addEquationLine cannot draw gives a null pointer
// before anything is added to the graph.
constexpr int kLineWidth = 20;

// Meant for letters: anything below 'a' is shifted by 32, so 'X' (88) becomes 'x' (120).
char lowerLetter(char c)
{
    return c < 'a' ? char(c + 32) : c;
}

// The distinct variable letters of both sides, e and pi left out, as written.
CString equationLetters(const MEquation& equation)
{
    CString left, right;
    equation.leftSide().variableLetterText(left, 1);
    equation.rightSide().variableLetterText(right, 1);
    CString letters;
    for (const CString* side : {&left, &right})
        for (int i = 0; i < side->length(); ++i)
            if (letters.indexOf(side->charAt(i)) < 0)
                letters += side->charAt(i);
    return letters;
}

// letter = solution, the solution side returned; false when it cannot be isolated.
bool solvedFor(const MEquation& equation, char letter, MExpression& solution)
{
    MEquation isolated;
    if (!equation.isolateVariable(letter, isolated, kSimplifyExpand))
        return false;
    solution = isolated.rightSide();
    return true;
}

// The tolerance grows with the coordinates but never drops below 1e-9, so points near zero still
// match after rounding.
bool samePoint(const MPoint& a, const MPoint& b)
{
    const auto close = [](double u, double v) {
        return std::abs(u - v) <= 1e-9 * std::max({1.0, std::abs(u), std::abs(v)});
    };
    return close(a.x, b.x) && close(a.y, b.y);
}

} // namespace

MLineSegment* MGeometryGraph::addEquationLine(const MEquation& equation)
{
    const CString letters = equationLetters(equation);
    if (letters.length() < 1 || letters.length() > 2)
        return nullptr;
    // Each side must have degree 0 or 1, because joining two edge points describes only a straight
    // line.
    for (const MExpression& side : {equation.leftSide(), equation.rightSide()}) {
        const int degree = side.degree(1, 1);
        if (degree < 0 || degree > 1)
            return nullptr;
    }

    MPoint from, to;
    if (letters.length() == 1) {
        const char letter = letters.charAt(0);
        const char lower = lowerLetter(letter);
        MExpression solution;
        double c = 0;
        // The solver gets the letter as written; only its lower-case copy decides the axis. 2x = 6
        // gives c = 3, a vertical line from (3, m_yMin) to (3, m_yMax).
        if ((lower != 'x' && lower != 'y') || !solvedFor(equation, letter, solution)
            || !solution.evaluate(c) || !std::isfinite(c))
            return nullptr;
        if (lower == 'x') {
            if (!(c >= m_xMin && c <= m_xMax))
                return nullptr;
            from = MPoint(c, m_yMin);
            to = MPoint(c, m_yMax);
        } else {
            if (!(c >= m_yMin && c <= m_yMax))
                return nullptr;
            from = MPoint(m_xMin, c);
            to = MPoint(m_xMax, c);
        }
    } else {
        char xLetter = 0, yLetter = 0;
        for (int i = 0; i < 2; ++i) {
            const char lower = lowerLetter(letters.charAt(i));
            if (lower == 'x')
                xLetter = letters.charAt(i);
            else if (lower == 'y')
                yLetter = letters.charAt(i);
        }
        MExpression m, l;
        if (!xLetter || !yLetter || !solvedFor(equation, yLetter, m)
            || !solvedFor(equation, xLetter, l))
            return nullptr;
        CString mLetters, lLetters;
        m.variableLetterText(mLetters, 1);
        l.variableLetterText(lLetters, 1);
        // Each solution must still contain the other letter, otherwise there is no slanted line to
        // place.
        if (mLetters.indexOf(xLetter) < 0 || lLetters.indexOf(yLetter) < 0)
            return nullptr;
        double ay = 0, by = 0, cx = 0, dx = 0;
        if (!m.evaluateAt(m_xMin, ay, xLetter) || !m.evaluateAt(m_xMax, by, xLetter)
            || !l.evaluateAt(m_yMin, cx, yLetter) || !l.evaluateAt(m_yMax, dx, yLetter))
            return nullptr;
        // a and b lie on the left and right edges, c and d on the bottom and top. With both axes
        // from -10 to 10, y = 2x + 10 gives a (-10, -10), b (10, 30), c (-10, -10) and d (0, 10).
        // b is off the plane and c repeats a, so the segment runs from a to d.
        const MPoint a(m_xMin, ay), b(m_xMax, by), c(cx, m_yMin), d(dx, m_yMax);
        std::vector<MPoint> taken;
        for (const MPoint& p : {a, b})
            if (taken.size() < 2 && containsPoint(p))
                taken.push_back(p);
        // A line through a corner meets two edges at one point; without the samePoint tests that
        // point could be taken twice and the segment would have no length.
        for (const MPoint& p : {c, d})
            if (taken.size() < 2 && containsPoint(p) && !samePoint(p, a) && !samePoint(p, b))
                taken.push_back(p);
        if (taken.size() != 2)
            return nullptr;
        from = taken[0].x <= taken[1].x ? taken[0] : taken[1];
        to = taken[0].x <= taken[1].x ? taken[1] : taken[0];
    }

    auto* line = new MLineSegment(from, to, CString());
    scaleToDrawingUnits(*line);
    line->style().setWidth(kLineWidth);
    line->style().setLineStyle(0);
    line->propagateStyle();
    line->addArrows(1.0, false);
    addElement(line);
    return line;
}

// With b not zero, y is plotted over x. With b zero the line is vertical, so c / a is plotted as x
// over y: 2x = 6 gives x = 3 at every y, and range then limits y instead of x. If a and b are both
// zero there is no line and null is returned.
MShape* MGeometryGraph::graphLinearEquation(const MLinearEquation& equation, int curveColour,
                                            double minStep, const MSolveInterval* range)
{
    int a = 0, b = 0, c = 0;
    equation.getCoefficients(a, b, c);
    if (b != 0)
        return plotFunction(equation.toSlopeInterceptEquation().rightSide(), curveColour,
                            MFigureColours::Blue, 1, 0, 0, 0, minStep, range);
    if (a != 0)
        return plotFunction(MExpression(c) / MExpression(a), curveColour, MFigureColours::Blue, 0,
                            0, 0, 0, minStep, range);
    return nullptr;
}
