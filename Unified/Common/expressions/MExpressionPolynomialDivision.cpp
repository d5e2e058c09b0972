// Ordering a polynomial's terms by degree, long division of one polynomial by another, and the
// root test the rational-root search of factoring uses.
#include "MExpression.h"

#include "MNumber.h"
#include "NumericHelpers.h"

#include <cmath>
#include <vector>

namespace {

// Long division lowers the dividend's degree by at least one per step when the leading terms
// cancel; with several letters they need not, and the loop would go on. Past this many steps
// the division gives up.
constexpr int kMaxDivisionSteps = 64;

} // namespace

bool MExpression::orderTermsByDegree()
{
    if (kind != Sum)
        return false;
    // A term's degree does not change when it moves, so each is worked out once.
    std::vector<int> degrees;
    degrees.reserve(size_t(children.count()));
    for (const MExpression* child : children)
        degrees.push_back(child->degree(0, 0));
    bool moved = false;
    for (int position = 0; position + 1 < children.count(); ++position) {
        int best = position;
        for (int i = position + 1; i < children.count(); ++i) {
            if (degrees[size_t(i)] > degrees[size_t(best)])
                best = i;
        }
        if (best == position)
            continue;
        MExpression* taken = children.replaceAt(best, children.at(position));
        children.replaceAt(position, taken);
        std::swap(degrees[size_t(best)], degrees[size_t(position)]);
        moved = true;
    }
    if (moved)
        markChanged();
    return true;
}

bool MExpression::isRootAt(const MNumber& value, const CString& variable,
                           int variableCount) const
{
    if (variableCount != 1 || variable.isEmpty())
        return false;
    MExpression copy(*this);
    copy.substitute(variable.text()[0], MExpression(value), 0);
    double result = 0.0;
    return copy.evaluate(result) && almostEqual(result, 0.0, 4);
}

// Leading term of the dividend / leading term of the divisor; the dividend loses divisor * step
// and the quotient gains step, until the dividend's degree falls below the divisor's.
bool dividePolynomials(const MExpression& dividend, const MExpression& divisor,
                       MExpression& quotient, MExpression& remainder)
{
    MExpression rest(dividend);
    MExpression by(divisor);
    if (!rest.isPolynomial() || !by.isPolynomial())
        return false;
    if (rest.degree(0, 0) < by.degree(0, 0))
        return false;
    rest.transform(603);
    by.transform(603);
    int restDegree = rest.degree(0, 0);
    const int byDegree = by.degree(0, 0);
    // A single term or a constant divisor has no leading child to divide by, and a constant one
    // would never lower the dividend's degree below its own.
    if (restDegree < 0 || byDegree < 1 || by.kind != MExpression::Sum ||
        by.children.count() < 2)
        return false;
    rest.orderTermsByDegree();
    by.orderTermsByDegree();
    const MExpression& byLead = *by.children.at(0);

    MExpression running(0);
    for (int step = 0; restDegree >= byDegree; ++step) {
        if (step >= kMaxDivisionSteps)
            return false;
        const MExpression& lead =
            rest.kind == MExpression::Sum && rest.children.count() >= 2 ? *rest.children.at(0)
                                                                          : rest;
        MExpression factor = lead / byLead;
        factor.simplifyNode();
        if (!factor.isPolynomial())
            return false;
        MExpression next = rest - by * factor;
        next.transform(603);
        next.orderTermsByDegree();
        rest = std::move(next);
        running = running + factor;
        restDegree = rest.degree(0, 0);
        if (restDegree < 0)
            return false;
    }
    running.tidy();
    running.simplifyNode();
    quotient = std::move(running);
    remainder = std::move(rest);
    return true;
}
