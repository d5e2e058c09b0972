// The simplifier's worker for evaluation bars: a bar between two values becomes the difference
// of the expression at its two values, simplified again with the same operation.

#include "MExpression.h"

#include "MEvaluation.h"

namespace {

// eval f from a to b -> f(b) - f(a), then the operation again; nothing when it cannot be built.
void replaceByDifference(MExpression& node, int operation)
{
    if (node.kind != MExpression::EvaluationNode || !node.evaluation ||
        !node.evaluation->canCompute())
        return;
    MExpression difference;
    if (!node.evaluation->compute(difference))
        return;
    node = std::move(difference);
    node.simplify(operation);
}

} // namespace

void MExpression::simplifyEvaluation()
{
    replaceByDifference(*this, kSimplifyExpand);
}

void MExpression::factorEvaluation()
{
    replaceByDifference(*this, kSimplifyFactor);
}
