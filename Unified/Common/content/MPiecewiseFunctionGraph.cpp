// Graphing piecewise functions: each piece plotted over the domain its condition allows, with
// open and closed dots at the ends of the pieces.

#include "MPiecewiseFunction.h"

#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MGeometryGraph.h"
#include "MInequality.h"
#include "MMathObject.h"
#include "MMathSet.h"
#include "MOrderedPair.h"
#include "MPoint.h"
#include "MPointElement.h"
#include "MSolutionSet.h"
#include "MSolveInterval.h"

#include <cmath>

namespace {

// endpoint returns these values as a plain int, so the numbers must stay in step with the codes
// its declaration describes.
enum EndpointKind
{
    NoPoint = 0,
    Hole = 1,
    OrdinaryPoint = 2
};

bool isLoneVariable(const MExpression& e)
{
    return e.isBareLetter(0, 1);
}

// The variable brought to the left: a < x -> x > a; false when neither side is a lone variable.
bool variableOnLeft(MInequality& inequality)
{
    // The left side is tested first, so an inequality already in the wanted form is never turned.
    if (isLoneVariable(inequality.leftSide()))
        return true;
    if (!isLoneVariable(inequality.rightSide()))
        return false;
    inequality.flip();
    return true;
}

void addPoint(MMathSet& set, const MPoint& p)
{
    // The set holds math objects, so the point is wrapped as an ordered pair; plot later gets it
    // back through orderedPair().
    set.insert(MMathObject(MOrderedPair(p)));
}

// The variable of a piece, x when it has none.
char letterOf(const MExpression& piece)
{
    // A constant piece such as 5 has no letter, yet evaluateAt still has to be given one.
    const char letter = piece.onlyVariable();
    return letter != 0 ? letter : 'x';
}

// Wraps one half of an "or" condition as the one-item list that plotPiece accepts.
MMathList oneItemCondition(const MInequality& inequality)
{
    MMathList list;
    list.append(MMathObject(inequality));
    return list;
}

} // namespace

void swapInequalities(MInequality& a, MInequality& b)
{
    // The copy is needed because the next assignment overwrites a before b has received its
    // content.
    const MInequality keep(a);
    a = b;
    b = keep;
}

// Looks for the value among the holes first and evaluates the piece directly only when it is not
// there. If (xx-1)/(x-1) simplifies to x+1, for instance, its hole at 1 yields the point (1, 2)
// with the code Hole. On NoPoint, out is left as it was.
int MPiecewiseFunction::endpoint(const MExpression& piece, const MExpression& value,
                                 MPoint& out) const
{
    MSolutionSet holes, asymptotes;
    if (!piece.findDiscontinuities(holes, asymptotes, nullptr))
        return NoPoint;
    double x = 0.0, y = 0.0;
    const char letter = letterOf(piece);
    // In the other modes the stored values are not members of the set, so only a listed set can be
    // walked as a list of holes.
    if (holes.mode() == MSolutionSet::Listed) {
        for (int i = 0; i < holes.count(); ++i) {
            MExpression hole;
            if (!holes.getSolution(i, hole) || !hole.isEqual(value))
                continue;
            // The piece itself has no value at its hole, so the height is taken from a simplified
            // copy.
            MExpression simplified(piece);
            simplified.simplify(kSimplifyExpand);
            // A successful evaluation may still give an infinity or NaN, which cannot be placed on
            // the plane.
            if (!value.evaluate(x) || !simplified.evaluateAt(x, y, letter) || !std::isfinite(y))
                return NoPoint;
            out = MPoint(x, y);
            return Hole;
        }
    }
    // A value at an asymptote also comes here, and gives no point when the evaluation fails or is
    // not finite.
    if (!value.evaluate(x) || !piece.evaluateAt(x, y, letter) || !std::isfinite(y))
        return NoPoint;
    out = MPoint(x, y);
    return OrdinaryPoint;
}

// Chooses by the kind of the condition: an equation gives one dot, an inequality a curve with one
// end, an "and" a curve with two ends, and an "or" is split and handed back to this method. It
// draws the curve itself but only collects the dots, since plot must compare the ends of all
// pieces first.
bool MPiecewiseFunction::plotPiece(MGeometryGraph* graph, const MExpression& piece,
                                   const MMathList& condition, MMathSet& open, MMathSet& closed,
                                   int colour) const
{
    // Emptied before the first return, so a refused condition leaves no points from an earlier
    // call.
    open.clear();
    closed.clear();
    if (!graph || condition.count() != 1)
        return false;
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getRanges(xMin, xMax, yMin, yMax);
    const MMathObject* item = condition.itemAt(0);
    MPoint end;

    switch (item->kind()) {
    case MMathObject::KindEquation: {
        // x = a: the single point, nothing plotted
        const MEquation* equation = item->equation();
        // Equations are not turned round as inequalities are: x = 3 is accepted, 3 = x is not.
        if (!equation || !isLoneVariable(equation->leftSide()))
            return false;
        const int kind = endpoint(piece, equation->rightSide(), end);
        if (kind == NoPoint)
            return false;
        addPoint(kind == Hole ? open : closed, end);
        return true;
    }
    case MMathObject::KindInequality: {
        if (!item->inequality())
            return false;
        // Works on a copy because variableOnLeft may flip it, and the condition belongs to the
        // function.
        MInequality inequality(*item->inequality());
        if (!variableOnLeft(inequality))
            return false;
        const int relation = inequality.relation();
        if (relation == MInequality::NotEqual) {
            // No domain is passed: x != a leaves out a single point, which only the open dot can
            // show.
            graph->plotFunction(piece, colour, colour, 1, 1, 1, 0, 0.01, nullptr);
            const int kind = endpoint(piece, inequality.rightSide(), end);
            if (kind == NoPoint)
                return false;
            // Open even for an ordinary point, because the condition itself excludes the value.
            addPoint(open, end);
            return true;
        }
        // Must come before the domain is built, where whatever is not an upper bound is taken as a
        // lower one.
        if (relation != MInequality::LessThan && relation != MInequality::GreaterThan &&
            relation != MInequality::AtMost && relation != MInequality::AtLeast)
            return false;
        double v = 0.0;
        if (!inequality.rightSide().evaluate(v))
            return false;
        // Starts as the visible x range, then the bound replaces one side: x < 2 on a plane from
        // -10 to 10 gives -10 to 2.
        MSolveInterval domain{double(xMin), 1, double(xMax), 1};
        if (relation == MInequality::LessThan || relation == MInequality::AtMost)
            domain.upper = v;
        else
            domain.lower = v;
        // The bound leaves nothing in view, as x < -12 does when the plane starts at -10. That
        // counts as success, without curve or dot.
        if (domain.upper <= domain.lower)
            return true;
        graph->plotFunction(piece, colour, colour, 1, 1, 1, 0, 0.01, &domain);
        const int kind = endpoint(piece, inequality.rightSide(), end);
        if (kind == NoPoint)
            return false;
        const bool inclusive = relation == MInequality::AtMost || relation == MInequality::AtLeast;
        // The dot is closed only if the condition includes the end and the piece has a value
        // there; x <= 2 over a hole at 2 stays open.
        addPoint(kind == OrdinaryPoint && inclusive ? closed : open, end);
        return true;
    }
    case MMathObject::KindCompoundInequality: {
        const MCompoundInequality* compound = item->compoundInequality();
        if (!compound)
            return false;
        if (compound->joiner() == MCompoundInequality::Or) {
            for (const MInequality* part : {&compound->first(), &compound->second()}) {
                // Each half needs its own sets, because plotPiece empties those it is given and
                // the second call would wipe the points of the first.
                MMathSet partOpen, partClosed;
                plotPiece(graph, piece, oneItemCondition(*part), partOpen, partClosed, colour);
                open.unite(partOpen);
                closed.unite(partClosed);
            }
            return true;
        }
        if (compound->joiner() != MCompoundInequality::And)
            return false;
        MInequality first(compound->first()), second(compound->second());
        if (!variableOnLeft(first) || !variableOnLeft(second))
            return false;
        const auto isLowerBound = [](const MInequality& i) {
            return i.relation() == MInequality::GreaterThan || i.relation() == MInequality::AtLeast;
        };
        const auto isUpperBound = [](const MInequality& i) {
            return i.relation() == MInequality::LessThan || i.relation() == MInequality::AtMost;
        };
        // Puts the lower bound first: 2 > x and x > 0 becomes x < 2 and x > 0, and after the
        // exchange the domain runs from 0 to 2.
        if (!isLowerBound(first))
            swapInequalities(first, second);
        // Still wrong after the exchange means two bounds in the same direction, such as x > 1 and
        // x > 3, which are refused.
        if (!isLowerBound(first) || !isUpperBound(second))
            return false;
        MSolveInterval domain{0.0, 0, 0.0, 0};
        if (!first.rightSide().evaluate(domain.lower) ||
            !second.rightSide().evaluate(domain.upper))
            return false;
        // An interval that is empty, such as x > 5 and x < 2, or wholly out of view is a success
        // with nothing to draw.
        if (domain.lower >= domain.upper || domain.upper < xMin || domain.lower > xMax)
            return true;
        // Only the curve is cut to the visible range; the dots below are still computed from the
        // bounds of the condition.
        domain.upper = std::min(domain.upper, double(xMax));
        domain.lower = std::max(domain.lower, double(xMin));
        graph->plotFunction(piece, colour, colour, 1, 1, 1, 0, 0.01, &domain);
        // An end without a point just gets no dot here, whereas for a single inequality it makes
        // the call fail.
        if (endpoint(piece, first.rightSide(), end) != NoPoint)
            addPoint(first.relation() == MInequality::AtLeast ? closed : open, end);
        if (endpoint(piece, second.rightSide(), end) != NoPoint)
            addPoint(second.relation() == MInequality::AtMost ? closed : open, end);
        return true;
    }
    default:
        return false;
    }
}

void MPiecewiseFunction::plot(MGeometryGraph* graph, int colour) const
{
    if (!graph)
        return;
    MMathSet open, closed;
    for (int i = 0; i < pieceCount(); ++i) {
        MMathSet pieceOpen, pieceClosed;
        plotPiece(graph, *m_pieces[size_t(i)], *m_conditions[size_t(i)], pieceOpen, pieceClosed,
                  colour);
        open.unite(pieceOpen);
        closed.unite(pieceClosed);
    }
    // A point is in both sets when one piece stops short of it and another includes it. Closed
    // wins, so it leaves the open set at once. With x+1 if x < 0 and 1 if x >= 0, (0, 1) is such a
    // point, and being continuous there it loses its closed dot too.
    const MMathSet both = intersectMathSets(open, closed);
    open.subtract(both);
    const MExpression variable("x");
    for (int i = 0; i < both.count(); ++i) {
        const MOrderedPair* point = both.at(i)->orderedPair();
        // Removing from closed while walking both keeps the loop's indices valid.
        if (point && isContinuousAt(point->x(), variable))
            closed.remove(*both.at(i));
    }
    for (int i = 0; i < open.count(); ++i) {
        if (const MOrderedPair* point = open.at(i)->orderedPair())
            graph->plotOpenOrderedPair(*point, colour);
    }
    for (int i = 0; i < closed.count(); ++i) {
        const MOrderedPair* point = closed.at(i)->orderedPair();
        if (!point)
            continue;
        // The colour is set afterwards on the returned element, which may be null.
        if (MPointElement* dot = graph->plotOrderedPair(*point))
            dot->style().setColor(colour, 255);
    }
}
