// The polynomial queries the equation solver takes its factors and coefficients from: the list
// of factors with integer powers written out, the number of terms, the coefficient of a degree,
// and the two-term factor c x^n + b = 0.
#include "MExpression.h"

#include "MSolutionSet.h"
#include "MVariable.h"

namespace {

// A term's degree as MExpression::degree reads it: e never counts, pi only without the flag.
int leafDegree(const MTerm& term, int ignorePi)
{
    int d = term.degree(1);
    if (ignorePi)
        d -= qMax(0, term.exponentOf(char(SymbolPi)));
    return d;
}

// The term without its variables; pi stays where the degree did not count it, e always does
// (no degree counts it).
MExpression leafCoefficient(const MTerm& term, int ignorePi)
{
    return MExpression(term.constantPart(ignorePi ? 0 : 1, 0));
}

bool isSumOfTermLeaves(const MExpression& node)
{
    if (node.kind != MExpression::Sum)
        return false;
    for (const MExpression* child : node.children) {
        if (child->kind != MExpression::TermLeaf)
            return false;
    }
    return true;
}

} // namespace

int MExpression::factorCount() const
{
    MExpression copy(*this);
    copy.expandIntegerPowersInTree();
    return copy.kind == Product ? copy.children.count() : 1;
}

// (x - 1)^2 (x + 2) -> x - 1, x - 1, x + 2
void MExpression::copyFactorsInto(MExpression* out)
{
    expandIntegerPowersInTree();
    if (kind != Product) {
        out[0] = *this;
        return;
    }
    for (int i = 0; i < children.count(); ++i)
        out[i] = *children.at(i);
}

int MExpression::termCount() const
{
    if (kind == TermLeaf)
        return 1;
    MExpression copy(*this);
    copy.transform(kSimplifyExpand);
    if (!copy.isPolynomial())
        return -1;
    switch (copy.kind) {
    case Sum: {
        int count = 0;
        for (const MExpression* child : copy.children) {
            const int n = child->termCount();
            if (n < 0)
                return -1;
            count += n;
        }
        return count;
    }
    case Product:
    case TermLeaf:
        return 1;
    case Quotient:
        return copy.children.count() == 2 ? copy.children.at(0)->termCount() : -1;
    default:
        return -1;
    }
}

// Anything not yet simplified is multiplied out first (600); then
//   term:      its coefficient when of degree n
//   sum:       the sum of the children's coefficients of degree n
//   product:   the constant factors times the coefficient of the one factor with a variable
//   N/c:       the numerator's coefficient over the constant c
//   constant:  itself for n = 0
//   otherwise: itself when of degree n, else 0
MExpression& MExpression::coefficientOfPower(MExpression& out, int n, int ignorePi,
                                             int ignoreE) const
{
    if (n < 0) {
        out = MExpression(0);
        return out;
    }
    if (kind == TermLeaf) {
        out = leafDegree(term, ignorePi) == n ? leafCoefficient(term, ignorePi) : MExpression(0);
        return out;
    }
    if (state == NotSimplified && !isSumOfTermLeaves(*this)) {
        MExpression expanded(*this);
        expanded.simplify(kSimplifyExpand);
        if (expanded.state != NotSimplified)
            return expanded.coefficientOfPower(out, n, ignorePi, ignoreE);
    }
    MExpression result(0);
    if (kind == Sum) {
        for (const MExpression* child : children) {
            MExpression part;
            child->coefficientOfPower(part, n, ignorePi, ignoreE);
            if (!part.equalsInteger(0))
                result = std::move(result) + std::move(part);
        }
    } else if (countVariables(1, ignorePi) == 0) {
        if (n == 0)
            result = *this;
    } else if (kind == Product) {
        const MExpression* varying = nullptr;
        MExpression constant(1);
        for (const MExpression* child : children) {
            if (child->countVariables(1, ignorePi) == 0) {
                constant = constant * *child;
            } else if (varying) {
                varying = nullptr;
                constant = MExpression(0);
                break;
            } else {
                varying = child;
            }
        }
        if (varying) {
            MExpression part;
            varying->coefficientOfPower(part, n, ignorePi, ignoreE);
            result = constant * part;
        } else if (degree(ignorePi, ignoreE) == n) {
            result = *this;
        }
    } else if (kind == Quotient && children.count() == 2 &&
               children.at(1)->countVariables(1, ignorePi) == 0) {
        MExpression top;
        children.at(0)->coefficientOfPower(top, n, ignorePi, ignoreE);
        result = top / *children.at(1);
    } else if (degree(ignorePi, ignoreE) == n) {
        result = *this;
    }
    result.simplify(kSimplifyExpand);
    out = std::move(result);
    return out;
}

// c x^e + b = 0 -> x = root(e, -b/c), and its negative for an even e. An even root of a
// negative number is no real solution: the factor is solved with none.
bool MExpression::solvePurePower(MSolutionSet& set) const
{
    if (kind != Sum || children.count() != 2 || termCount() != 2)
        return false;
    int e = children.at(0)->degree(1, 0);
    int g = children.at(1)->degree(1, 0);
    if (e < g)
        std::swap(e, g);
    if (g != 0 || e <= 0)
        return false;
    MExpression b;
    MExpression c;
    coefficientOfPower(b, 0, 1, 1);
    coefficientOfPower(c, e, 1, 1);
    if (c.equalsInteger(0))
        return false;
    MExpression radicand = (-b) / c;
    radicand.transform(kSimplifyExpand);
    double value = 0;
    if (e % 2 == 0 && radicand.evaluate(value) && value < 0)
        return true;
    if (radicand.isImaginary())
        return true;
    MExpression r;
    makeRoot(r, MExpression(e), radicand);
    r.transform(kSimplifyExpand);
    set.addSolution(r, 1);
    if (e % 2 == 0) {
        MExpression negative = -r;
        negative.transform(kSimplifyExpand);
        set.addSolution(negative, 1);
    }
    return true;
}
