// Searches and comparisons the simplification rules lean on: finding a node of a kind, putting a
// value in for a variable and checking the result, comparing summands up to their coefficients,
// and resolving the absolute values of a limit by the side it is approached from.

#include "MExpression.h"

#include "MNumber.h"

#include <vector>

namespace {

bool hasVariableOtherThanEAndPi(const MExpression& node)
{
    return node.countVariables(1, 1) > 0;
}

// Every term leaf reached from the root through products and quotients only gets coefficient 1
// (i for an imaginary one); a sum or any other kind ends the walk.
void dropCoefficients(MExpression& node)
{
    if (node.kind == MExpression::TermLeaf) {
        node.term.setCoefficient(MNumber(1, node.term.coefficient().isImaginary()));
        node.markChanged();
        return;
    }
    if (node.kind != MExpression::Product && node.kind != MExpression::Quotient)
        return;
    for (MExpression* child : node.children)
        dropCoefficients(*child);
    node.markChanged();
}

} // namespace

// 3x(x + 1) ~ 5x(x + 1), but 3x + 1 !~ 5x + 1
bool equalIgnoringCoefficients(MExpression a, MExpression b)
{
    dropCoefficients(a);
    dropCoefficients(b);
    return a.isEqual(b);
}

bool MExpression::replaceAndCheck(const MExpression& pattern, const MExpression& replacement,
                                  MExpression& out) const
{
    out = *this;
    out.replaceAll(pattern, replacement);
    MExpression check(out);
    check.simplify(kSimplifyExpand);
    return check.isValid();
}

bool MExpression::findFirstOfKind(int searchedKind, MExpression& out, int needVariables) const
{
    // Pre-order with an explicit stack: a node, then its children in order.
    std::vector<const MExpression*> pending{this};
    while (!pending.empty()) {
        const MExpression* node = pending.back();
        pending.pop_back();
        if (node->kind == searchedKind) {
            if (!needVariables || hasVariableOtherThanEAndPi(*node)) {
                out = *node;
                return true;
            }
            continue;
        }
        for (int i = node->children.count(); i-- > 0;)
            pending.push_back(node->children.at(i));
    }
    return false;
}

bool MExpression::findKind(int searchedKind, MExpression& out, bool withVariable) const
{
    return findFirstOfKind(searchedKind, out, withVariable ? 1 : 0);
}

bool MExpression::hasSubexpressionOfKind(int searchedKind, int needVariables) const
{
    MExpression scratch;
    return findFirstOfKind(searchedKind, scratch, needVariables);
}

// The sign of each absolute value's content is read a step of 1e-6 to the side the limit comes
// from, so |x|/x at 0 from the right resolves to x/x.
bool MExpression::resolveAbsoluteValuesInLimit()
{
    if (kind != Limit || children.count() < 3)
        return false;
    const char letter = children.at(0)->onlyVariable();
    if (letter == 0)
        return false;
    double point = 0;
    if (!children.at(1)->evaluate(point))
        return false;
    if (children.count() == 4) {
        if (children.at(3)->isEqual(MExpression(-1)))
            point -= 1e-6;
        else if (children.at(3)->isEqual(MExpression(1)))
            point += 1e-6;
    }
    return resolveAbsoluteValues(letter, point);
}

bool MExpression::isRealConstant() const
{
    std::vector<const MExpression*> pending{this};
    while (!pending.empty()) {
        const MExpression* node = pending.back();
        pending.pop_back();
        if (node->kind == TermLeaf && node->term.coefficient().isImaginary())
            return false;
        for (const MExpression* child : node->children)
            pending.push_back(child);
    }
    return countVariables(1, 1) == 0;
}
