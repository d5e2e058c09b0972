// The quadratic factor search a x^2 + b x + c = (p x + q)(r x + s), the sums of two and three
// terms whose variable parts are squares of monomials, and one-variable sums with integer
// coefficients factored as integer polynomials.
#include "MExpression.h"

#include "CPtrList.h"
#include "FactorPatternTerms.h"
#include "MIntegerPolynomial.h"
#include "MNumber.h"
#include "MVariable.h"

#include <cstdlib>

namespace {

// The pair walk of the number search visits every divisor of |a| and of |c| four times over;
// beyond this magnitude it is refused rather than run for long.
constexpr qint32 kPairSearchLimit = 10000;

bool isIntegerKind(const MNumber& n)
{
    return n.kind() == MNumber::KindInteger;
}

// (p X + q Y)(r X + s Y), not simplified.
MExpression productOfLinearFactors(const MNumber& p, const MNumber& q, const MNumber& r,
                                   const MNumber& s, const MTerm& x, const MTerm& y)
{
    auto* first = new MExpression(MExpression::Sum, scaledLeaf(p, x), scaledLeaf(q, y));
    auto* second = new MExpression(MExpression::Sum, scaledLeaf(r, x), scaledLeaf(s, y));
    first->state = MExpression::NotSimplified;
    second->state = MExpression::NotSimplified;
    MExpression product(MExpression::Product, first, second);
    product.state = MExpression::NotSimplified;
    return product;
}

// The polynomial as a sum of terms in the variable (its subscript kept).
MExpression* polynomialExpression(const MIntegerPolynomial& p, const MVariable& variable,
                                  bool ascending)
{
    const auto leafFor = [&](int d) {
        const MNumber c(static_cast<qint32>(p.coefficient(d)));
        if (d == 0)
            return MTerm(c);
        MVariable v(variable);
        v.exponent = d;
        return MTerm(c, v);
    };
    if (p.nonZeroCount() <= 1) {
        for (int d = 0; d <= p.degree; ++d) {
            if (p.coefficient(d) != 0)
                return new MExpression(leafFor(d));
        }
        return new MExpression(0);
    }
    auto* sum = new MExpression(MExpression::Sum, nullptr, nullptr);
    for (int i = 0; i <= p.degree; ++i) {
        const int d = ascending ? i : p.degree - i;
        if (p.coefficient(d) != 0)
            sum->children.append(new MExpression(leafFor(d)));
    }
    sum->state = MExpression::NotSimplified;
    return sum;
}

} // namespace

bool factorQuadraticOverIntegers(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q,
                                 MNumber& r, MNumber& s)
{
    if (!isRealIntegerNumber(a) || !isRealIntegerNumber(b) || !isRealIntegerNumber(c))
        return factorQuadratic(a, b, c, p, q, r, s);
    MIntegerPolynomial poly(qint64(a.integer()), qint64(b.integer()), qint64(c.integer()));
    qint64 linear[2];
    if (!splitOffLinearFactor(poly, 1, linear))
        return false;
    p = MNumber(qint32(linear[1]));
    q = MNumber(qint32(linear[0]));
    r = MNumber(qint32(poly.coefficient(1)));
    s = MNumber(qint32(poly.coefficient(0)));
    return true;
}

bool factorQuadratic(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q, MNumber& r,
                     MNumber& s)
{
    if (isRealIntegerNumber(a) && isRealIntegerNumber(b) && isRealIntegerNumber(c))
        return factorQuadraticOverIntegers(a, b, c, p, q, r, s);
    if (a.isZero() || c.isZero())
        return false;
    // Products and sums of (possibly imaginary) integers are integers: a fractional middle
    // coefficient is never met, so the walk is skipped.
    if (isIntegerKind(a) && isIntegerKind(c) && !isIntegerKind(b))
        return false;
    if ((isIntegerKind(a) && std::abs(a.integer()) > kPairSearchLimit) ||
        (isIntegerKind(c) && std::abs(c.integer()) > kPairSearchLimit))
        return false;
    r = MNumber(1);
    p = a;
    do {
        q = MNumber(1);
        s = c;
        do {
            MNumber sum;
            if (!p.isImaginary() && !q.isImaginary() && !r.isImaginary() && !s.isImaginary() &&
                addNumbers(q.multiply(r), p.multiply(s), sum) && sum.isEqual(b))
                return true;
        } while (nextNumberFactorPair(q, s));
    } while (nextNumberFactorPair(r, p));
    return false;
}

bool MExpression::factorBinomialOfSquares()
{
    if (kind != Sum || children.count() != 2 || children.at(0)->kind != TermLeaf ||
        children.at(1)->kind != TermLeaf)
        return false;
    const MTerm& first = children.at(0)->term;
    const MTerm& second = children.at(1)->term;
    // A term that is plainly no square ends it before the letters are counted (which would
    // combine the factors of a term whose list is not combined, so only when both are).
    if (first.variables().isCombined() && second.variables().isCombined() &&
        (isPlainlyNoPower(first, 2) || isPlainlyNoPower(second, 2)))
        return false;
    if (countVariables(1, 1) == 0)
        return false;
    MTerm x;
    MTerm y;
    if (!variableRootOf(variablePartOf(first), 2, x) ||
        !variableRootOf(variablePartOf(second), 2, y))
        return false;
    const MNumber a = first.coefficient();
    const MNumber c = second.coefficient();
    if (!isIntegerKind(a) || !isIntegerKind(c))
        return false;
    MNumber p, q, r, s;
    if (!factorQuadratic(a, MNumber(0), c, p, q, r, s))
        return false;
    MExpression product = productOfLinearFactors(p, q, r, s, x, y);
    takeOver(product);
    markChanged();
    factorNode();
    return true;
}

bool MExpression::factorTrinomialOfSquares()
{
    if (kind != Sum || children.count() != 3)
        return false;
    // The pattern needs two squares among the three terms.
    int possibleSquares = 0;
    for (const MExpression* child : children) {
        if (child->kind != TermLeaf || !isIntegerKind(child->term.coefficient()))
            return false;
        if (!isPlainlyNoPower(child->term, 2))
            ++possibleSquares;
    }
    if (possibleSquares < 2)
        return false;
    MNumber coefficients[3];
    MTerm parts[3];
    MTerm roots[3];
    bool square[3];
    for (int i = 0; i < 3; ++i) {
        const MExpression* child = children.at(i);
        if (child->kind != TermLeaf || !isIntegerKind(child->term.coefficient()))
            return false;
        coefficients[i] = child->term.coefficient();
        parts[i] = variablePartOf(child->term);
        square[i] = variableRootOf(parts[i], 2, roots[i]);
    }
    const auto isProduct = [&](int middle, int i, int j) {
        return square[i] && square[j] && (roots[i] * roots[j]) == parts[middle];
    };
    MNumber a(0), b(0), c(0);
    MTerm x, y;
    bool matched = false;
    if (isProduct(1, 0, 2)) {
        x = roots[0], y = roots[2];
        a = coefficients[0], b = coefficients[1], c = coefficients[2];
        matched = true;
    }
    if (isProduct(0, 1, 2)) {
        x = roots[1], y = roots[2];
        a = coefficients[1], b = coefficients[0], c = coefficients[2];
        matched = true;
    }
    if (isProduct(2, 0, 1)) {
        x = roots[0], y = roots[1];
        a = coefficients[0], b = coefficients[2], c = coefficients[1];
        matched = true;
    }
    MNumber p, q, r, s;
    if (!matched || !factorQuadratic(a, b, c, p, q, r, s))
        return false;
    MExpression product = productOfLinearFactors(p, q, r, s, x, y);
    takeOver(product);
    markChanged();
    factorNode();
    return true;
}

bool MExpression::factorOverIntegers(int bound)
{
    // The shape first: most sums fail there, before the walk of the whole tree.
    bool plainTerms = false;
    if (!hasIntegerPolynomialShape(*this, 1, &plainTerms) || !isPolynomialAtSight())
        return false;
    MIntegerPolynomial poly(*this, MIntegerPolynomial::ShapeChecked{plainTerms});
    if (!poly.isValid())
        return false;
    // The letter (with its subscript) the factors are written in.
    MVariable variable;
    for (int i = 0; kind == Sum && i < children.count() && variable.symbol == 0; ++i)
        children.at(i)->term.leadingFactor(variable, 0);
    if (kind == TermLeaf)
        term.leadingFactor(variable, 0);
    if (variable.symbol == 0)
        return true;

    CPtrList factors;
    poly.factor(factors, bound, 1);
    if (factors.isEmpty())
        return true;
    const bool ascending = isAscendingIntegerPolynomial() && !isDescendingIntegerPolynomial();
    // What is left joins the factors unless it is the constant 1: a constant -1 keeps the sign.
    if (poly.degree != 0 || poly.coefficient(0) != 1)
        factors.append(new MIntegerPolynomial(poly));
    normaliseFactorSigns(factors, ascending ? 1 : 0);

    MExpression product(Product, nullptr, nullptr);
    CPtrList::Position pos = factors.headPosition();
    while (pos) {
        const auto* f = static_cast<MIntegerPolynomial*>(factors.next(pos));
        product.children.append(polynomialExpression(*f, variable, ascending));
    }
    freePolynomials(factors);
    product.state = NotSimplified;
    takeOver(product);
    collapseSingleChild();
    markChanged();
    return true;
}
