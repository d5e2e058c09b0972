/*
 * Holds the six coefficients of a conic and offers what does not depend on the kind of curve:
 * storing, writing the general equation, normalising and making a graph. The numeric queries share
 * one conversion that turns a missing value into 0. The graph makers all end in makeGraph, which
 * asks the derived class to draw and gives up the graph if it cannot. Derived classes that cache
 * values are notified by setCoefficients only; the other ways of changing coefficients leave their
 * caches to them.
 */
#include "MConicSection.h"

#include "CArchive.h"
#include "ConicCurveHelpers.h"
#include "MEquation.h"
#include "MException.h"
#include "MGeometryGraph.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "ThreadShuffle.h"

#include <cmath>

MConicSection::MConicSection()
{
    clearCoefficients();
}

MConicSection::~MConicSection() = default;

void MConicSection::clearCoefficients()
{
    for (MExpression& c : m_coefficients)
        c = MExpression(0);
}

// Copying goes through this method because the copy operations are deleted. It does not call
// coefficientsReplaced, so a derived class has to copy or drop its own cached values.
MConicSection& MConicSection::assignCoefficients(const MConicSection& other)
{
    if (this != &other) {
        for (int i = 0; i < CoefCount; ++i)
            m_coefficients[i] = other.m_coefficients[i];
    }
    return *this;
}

// The arguments follow the storage order A, D, C, E, F, B, not the alphabet: the circle x^2 + y^2
// = 25 is (1, 0, 1, 0, -25). The hook runs last, so an override already sees all the new values.
void MConicSection::setCoefficients(const MExpression& a, const MExpression& d,
                                    const MExpression& c, const MExpression& e,
                                    const MExpression& f, const MExpression& b)
{
    m_coefficients[CoefA] = a;
    m_coefficients[CoefD] = d;
    m_coefficients[CoefC] = c;
    m_coefficients[CoefE] = e;
    m_coefficients[CoefF] = f;
    m_coefficients[CoefB] = b;
    coefficientsReplaced();
}

void MConicSection::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << qint32(2);
        for (const MExpression& c : m_coefficients)
            writeExpression(ar, c);
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > 2)
        throwLoadingFutureVersion();
    // CoefB is the last position, so this loop reads exactly the five coefficients that both
    // versions contain.
    for (int i = 0; i < CoefB; ++i)
        readExpression(ar, m_coefficients[i]);
    // B is reset explicitly, since the object being loaded may still hold one from before.
    if (version < 2)
        m_coefficients[CoefB] = MExpression(0);
    else
        readExpression(ar, m_coefficients[CoefB]);
}

// A x x + C y y + D x + E y + F + B x y = 0
MEquation MConicSection::generalFormEquation() const
{
    const MExpression x("x"), y("y");
    const MExpression& a = m_coefficients[CoefA];
    const MExpression& c = m_coefficients[CoefC];
    MExpression sum = a * x * x + c * y * y + m_coefficients[CoefD] * x +
                      m_coefficients[CoefE] * y + m_coefficients[CoefF] +
                      m_coefficients[CoefB] * x * y;
    sum.simplify(kSimplifyDivideOut);
    sum.separateCoefficients(0);
    return MEquation(sum, MExpression(0));
}

// Each of the five axis-parallel terms, in shuffled order, goes left as it is or right negated.
MEquation MConicSection::scrambledGeneralFormEquation() const
{
    const MExpression x("x"), y("y");
    // B is left out, so the equation describes the curve only when B is 0.
    MExpression terms[5] = {m_coefficients[CoefA] * x * x, m_coefficients[CoefD] * x,
                            m_coefficients[CoefC] * y * y, m_coefficients[CoefE] * y,
                            m_coefficients[CoefF]};
    for (MExpression& t : terms)
        t.simplify(kSimplifyExpand);
    int order[5] = {0, 1, 2, 3, 4};
    shuffleIntsOnThread(order, 5);
    MExpression left(0), right(0);
    // Negating a term that changes sides keeps the equation equivalent: in x^2 + y^2 - 4x + 3 = 0,
    // moving -4x gives x^2 + y^2 + 3 = 4x. All terms may land on one side, which leaves 0 on the
    // other.
    for (int i : order) {
        if (percentChance(50))
            left += terms[i];
        else
            right += -terms[i];
    }
    left.simplify(kSimplifyExpand);
    right.simplify(kSimplifyExpand);
    return MEquation(left, right);
}

// Infinite and NaN results also become 0, so a caller cannot tell them from a coefficient that
// really is 0.
double MConicSection::numericCoefficient(int position) const
{
    double value = 0.0;
    if (!m_coefficients[position].evaluate(value) || !std::isfinite(value))
        return 0.0;
    return value;
}

double MConicSection::largestCoefficient() const
{
    double largest = 0.0;
    for (int i = 0; i < CoefB; ++i)
        largest = std::max(largest, std::fabs(numericCoefficient(i)));
    return largest;
}

void MConicSection::normalizeCoefficients()
{
    normalizeConicCoefficients(m_coefficients[0], m_coefficients[1], m_coefficients[2],
                               m_coefficients[3], m_coefficients[4], m_coefficients[5]);
}

// Multiplying or dividing all six by the same non-zero value leaves the curve unchanged. For 1/2,
// -1, 1/2, 0, -3/2, 0 the multiple is 2, giving 1, -2, 1, 0, -3, 0. From 2, -4, 2, 0, -6, 0 the
// common factor 2 is removed, with the same result.
void normalizeConicCoefficients(MExpression& a, MExpression& d, MExpression& c, MExpression& e,
                                MExpression& f, MExpression& b)
{
    MExpression* all[6] = {&a, &d, &c, &e, &f, &b};
    // Simplifying comes first because the search below recognises a denominator only when the
    // whole coefficient is a quotient.
    for (MExpression* x : all)
        x->simplify(kSimplifyExpand);
    MExpression m(1);
    for (MExpression* x : all) {
        if (x->kind == MExpression::Quotient && x->children.count() > 1) {
            MExpression next;
            leastCommonMultiple(next, m, *x->children.at(1));
            m = next;
        }
    }
    const MExpression one(1), zero(0);
    if (m.isNotEqual(one)) {
        for (MExpression* x : all) {
            *x *= m;
            x->simplify(kSimplifyExpand);
        }
    }
    MExpression g(1);
    // The factor starts from the leading coefficient and shrinks with each other non-zero one;
    // zeros are divisible by anything and are skipped. When the leading one is 0, g stays 1 and a
    // common factor remains.
    if (a.isNotEqual(zero)) {
        g = a;
        for (int i = 1; i < 6; ++i) {
            if (all[i]->isNotEqual(zero))
                g = greatestCommonFactor(*all[i], g);
        }
    }
    if (g.isNotEqual(one)) {
        for (MExpression* x : all) {
            *x /= g;
            x->simplify(kSimplifyExpand);
        }
    }
}

// For x^2 + y^2 - 4x + 3 = 0 the three numbers are 99600, 100000 and 3000. B does not enter, and
// rounding drops small differences, so equal signatures do not prove equal curves.
void MConicSection::coefficientSignature(int& first, int& second, int& third) const
{
    first = roundToInt(1e5 * numericCoefficient(CoefA) + 1e2 * numericCoefficient(CoefD));
    second = roundToInt(1e5 * numericCoefficient(CoefC) + 1e2 * numericCoefficient(CoefE));
    third = roundToInt(1e3 * numericCoefficient(CoefF));
}

// The caller receives the new graph. When drawOnGraph returns null, the graph is deleted and null
// is returned, so no empty plane is handed out.
MGeometryGraph* MConicSection::makeGraph(int xMin, int xMax, int yMin, int yMax, double plotHeight,
                                         double plotWidth, int showAxisNames, int showGrid,
                                         int equalScales, int showTickLabels)
{
    MGeometryGraph* graph = new MGeometryGraph(xMin, xMax, yMin, yMax, plotHeight, plotWidth,
                                               showAxisNames != 0, showGrid != 0, equalScales != 0,
                                               showTickLabels != 0, CString(), 1, 1, false);
    if (drawOnGraph(graph))
        return graph;
    delete graph;
    return nullptr;
}

MGeometryGraph* MConicSection::makeSquareGraph(int n, double size)
{
    return makeGraph(-n, n, -n, n, size, size, 1, 1, 1, 1);
}

// Rounding outwards keeps the real bounds inside the graph: -2.5..3.2 becomes -3..4 before
// balancing.
MGeometryGraph* MConicSection::makeGraphAround(double xMin, double xMax, double yMin, double yMax,
                                               double size)
{
    int x0 = floorToInt(xMin), x1 = ceilToInt(xMax), y0 = floorToInt(yMin), y1 = ceilToInt(yMax);
    balanceGraphRanges(x0, x1, y0, y1);
    return makeGraph(x0, x1, y0, y1, size, size, 1, 1, 1, 1);
}
