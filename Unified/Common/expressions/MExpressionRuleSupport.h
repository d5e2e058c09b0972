// Small helpers shared by the files that hold the expression engine's rewriting rules.
#pragma once

#include "MExpression.h"

// The rules finish a rewritten node by a re-simplification code: 800 asks for the factoring
// simplifier, 801 for the simplifier. Some rules treat every other code as 801, others do
// nothing for it; the two finishing helpers below are named for that difference.
namespace ExpressionRules {

// 800 -> factorNode, any other code -> simplifyNode.
inline void resimplify(MExpression& node, int code)
{
    if (code == 800)
        node.factorNode();
    else
        node.simplifyNode();
}

// 800 -> factorNode, 801 -> simplifyNode, any other code -> nothing.
inline void resimplifyIfAsked(MExpression& node, int code)
{
    if (code == 800)
        node.factorNode();
    else if (code == 801)
        node.simplifyNode();
}

inline bool isTwoChild(const MExpression& node, int kind)
{
    return node.kind == kind && node.children.count() == 2;
}

// The node becomes the integer n, marked not simplified.
inline void becomeInteger(MExpression& node, int n)
{
    node.children.deleteAll();
    node.kind = MExpression::TermLeaf;
    node.term = MTerm(n);
    node.markChanged();
}

// The factors two expressions share, standing in for their greatest common factor: the common
// factor of their first term factors, times every other factor of the first that is equal in
// value to a factor of the second not yet matched. 2x(x+1) and 4x^2(x+1)(x-1) share 2x(x+1);
// nothing shared gives 1 (MExpressionCommonDenominator.cpp).
MExpression sharedFactors(const MExpression& a, const MExpression& b);

// What is known of a node's sign before any letter has a value: +1 not negative (|u|, u^2, a
// constant >= 0, ...), -1 a constant below 0, 0 unknown (it depends on the letters)
// (MExpressionRulesAbsolute.cpp).
int knownSign(const MExpression& node);

} // namespace ExpressionRules
