// How many digits and decimal places the numbers of an expression show, for sizing answer
// columns.

#include "MEvaluation.h"
#include "MExpression.h"
#include "MIntegral.h"
#include "MExpressionVectorNodes.h"
#include "MMatrix.h"
#include "MSummation.h"

#include <algorithm>

namespace {

using CountSlot = int (MPrintable::*)() const;

// A term leaf counts with its term's own rules (a unit coefficient before letters shows no
// digit); a content node counts over its object's printables; other nodes over their children.
int largestCount(const MExpression& node, CountSlot slot, int (MTerm::*termCount)() const)
{
    if (node.kind == MExpression::TermLeaf)
        return (node.term.*termCount)();
    int largest = 0;
    if (MExpression::isEmbeddedKind(node.kind)) {
        MPrintableList parts;
        node.embeddedChildren(parts);
        for (const MPrintable* part : parts)
            largest = std::max(largest, (part->*slot)());
        return largest;
    }
    for (const MExpression* child : node.children)
        largest = std::max(largest, (child->*slot)());
    return largest;
}

} // namespace

int MExpression::maxDigits() const
{
    return largestCount(*this, &MPrintable::maxDigits, &MTerm::maxDigits);
}

int MExpression::maxDecimalPlaces() const
{
    return largestCount(*this, &MPrintable::maxDecimalPlaces, &MTerm::maxDecimalPlaces);
}

void MExpression::embeddedChildren(MPrintableList& out) const
{
    out.clear();
    if (kind == TermLeaf)
        out = term.children();
    else if (const MPrintable* object = vectorObject(*this))
        out = object->children();
    else if (kind == SummationNode && summation)
        out = summation->children();
    else if (kind == EvaluationNode && evaluation)
        out = evaluation->children();
    else if (kind == MatrixNode && matrix)
        out = matrix->children();
    else if (kind == IntegralNode && integral)
        out = integral->children();
}
