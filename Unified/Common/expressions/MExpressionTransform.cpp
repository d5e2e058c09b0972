// The algebra dispatcher: the one entry (simplify, transform) through which every rewriting of an
// expression tree runs, the order of its passes, and the routing of each node kind to the rule
// set of the two per-node simplifiers (600 simplify, 601 factor).
//
// A node's state keeps work from being repeated: 850 not simplified, 851 finished by the
// simplifier of 600, 852 by that of 601. A per-node simplifier returns at once for a node already
// in its state; every rule that rewrites a node sets it back to 850.

#include "MExpVectorBase.h"
#include "MExpression.h"
#include "MMatrix.h"

#include "MExpressionRuleSupport.h"

#include "MNumber.h"

#include <vector>

namespace {

// Rules re-enter the per-node simplifiers on what they rewrote, and term leaves re-enter the
// whole transform through their expression subscripts. Two bounds keep that finite on any tree:
// the nesting of per-node simplifiers and transforms on this thread, and the number of per-node
// runs within one outermost transform (each run of 604 works on three copies, so nested
// subscripts multiply the work). A node met beyond either bound is left as it is: the tree keeps
// its value, only less of it is simplified.
constexpr int kMaxNesting = 1000;
constexpr long kMaxNodeRuns = 200000;

struct AlgebraWork
{
    int nesting = 0;
    long nodeRuns = 0;
};
// The library is linked at start, never opened later, so its thread record can sit in the
// initial thread block and be reached without a lookup call.
#if defined(__GNUC__) && !defined(_WIN32)
thread_local AlgebraWork t_work __attribute__((tls_model("initial-exec")));
#else
thread_local AlgebraWork t_work;
#endif

// Holds the thread's record by reference: in a shared library every naming of a thread_local
// may cost a call to look it up, and a scope opens for every node simplified.
class NestingScope
{
public:
    NestingScope() : m_work(t_work)
    {
        if (m_work.nesting == 0)
            m_work.nodeRuns = 0;
        ++m_work.nesting;
    }
    ~NestingScope() { --m_work.nesting; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

    // Whether one more per-node run fits the bounds; counts it when it does.
    bool mayRunNode() const
    {
        if (m_work.nesting > kMaxNesting || m_work.nodeRuns >= kMaxNodeRuns)
            return false;
        ++m_work.nodeRuns;
        return true;
    }

    // Whether this scope is the thread's outermost one: a transform not called from a rule.
    bool outermost() const { return m_work.nesting == 1; }

private:
    AlgebraWork& m_work;
};

using ExpressionRules::walkBottomUp;

// Operation 605's second walk: coefficient normal form, powers of i, like factors merged.
void normaliseTermLeaves(MExpression& root)
{
    walkBottomUp(root, [](MExpression& node) {
        if (node.kind == MExpression::TermLeaf && !node.term.isSimplified()) {
            node.term.simplify(kSimplifyFlatten);
            node.extentValid = 0;
        }
    });
}

} // namespace

void MExpression::simplify(int operation, MSimplifyOptions* options)
{
    // The rules run in one fixed form; the record stays in the callers' interface only (the
    // term's root extraction is handed a record by its own callers).
    Q_UNUSED(options);
    transform(operation);
}

void MExpression::transform(int operation)
{
    switch (operation) {
    case kSimplifyExpand:
    case kSimplifyFactor:
    case kSimplifyDivideOut:
    case kSimplifySimplest:
    case kSimplifyFlatten:
    case kSimplifyTidy:
        break;
    default:
        // No caller names another operation; the tree is left as it is.
        return;
    }
    NestingScope scope;
    if (!scope.mayRunNode())
        return;
    const int unit = angleUnit;
    if (operation != kSimplifyFlatten)
        fractionCoefficientsToQuotients();

    switch (operation) {
    case kSimplifyExpand:
        simplifyNode();
        break;
    case kSimplifyFactor:
        tidy();
        factorNode();
        break;
    case kSimplifyDivideOut:
        simplifyNode();
        divideOutQuotient();
        break;
    case kSimplifySimplest: {
        // The copies start after step 1, which has already run on this tree.
        MExpression best(*this);
        best.transform(kSimplifyExpand);
        int bestScore = best.complexity();
        for (int candidateOperation : {kSimplifyDivideOut, kSimplifyFactor}) {
            MExpression candidate(*this);
            candidate.transform(candidateOperation);
            const int score = candidate.complexity();
            // Ties keep the earlier result: 600 before 603 before 601.
            if (score < bestScore) {
                best = std::move(candidate);
                bestScore = score;
            }
        }
        *this = std::move(best);
        break;
    }
    case kSimplifyFlatten:
        flattenTree();
        normaliseTermLeaves(*this);
        break;
    case kSimplifyTidy:
        tidy();
        break;
    }

    if (operation == kSimplifyExpand || operation == kSimplifyFactor ||
        operation == kSimplifyDivideOut) {
        divideDecimalTerms();
        mergeEqualFactors();
    }
    // The whole result reads in the unit the root had before the operation. A rule's own run on
    // a tree it built (a product of radicand factors, a new root) keeps the units its nodes
    // have: such a root holds the default unit of degrees, and spreading it would read cot(5)
    // in radians as cot(5 degrees); the outermost run sets the unit on the whole result.
    if (scope.outermost())
        setDisplayOption(unit);
}

void MExpression::simplifyNode()
{
    if (state == Simplified)
        return;
    NestingScope scope;
    if (!scope.mayRunNode())
        return;

    switch (kind) {
    case TermLeaf:
        if (!term.isSimplified())
            term.simplify(kSimplifySimplest);
        break;
    case Sine:
    case Cosine:
    case Tangent:
    case Secant:
    case Cosecant:
    case Cotangent:
        simplifyTrigFunction();
        break;
    case ArcSine:
    case ArcCosine:
    case ArcTangent:
    case ArcSecant:
    case ArcCosecant:
    case ArcCotangent:
        simplifyInverseTrigFunction();
        break;
    case Composition:
        simplifyChildren();
        flattenNested();
        break;
    case LagrangeDerivative:
        simplifyChildren();
        break;
    case SummationNode:
    case IntegralNode:
    case VectorVariable:
        break;
    case Sum:
        simplifySum();
        break;
    case Product:
        simplifyProduct();
        break;
    case Power:
        simplifyPower();
        break;
    case Quotient:
        simplifyQuotient();
        break;
    case AbsoluteValue:
        simplifyAbsoluteValue();
        break;
    case Root:
        simplifyRoot();
        break;
    case Logarithm:
        simplifyLogarithm();
        break;
    case Limit:
        simplifyLimit();
        break;
    case EvaluationNode:
        simplifyEvaluation();
        break;
    case LeibnizDerivative:
        simplifyLeibnizDerivative();
        break;
    case GreatestInteger:
        simplifyGreatestInteger();
        break;
    case Factorial:
        simplifyFactorial();
        break;
    case Permutations:
        simplifyPermutations();
        break;
    case Combinations:
        simplifyCombinations();
        break;
    case Norm:
        simplifyNorm();
        break;
    case MatrixNode:
        if (matrix)
            matrix->simplifyEntries(kSimplifyExpand);
        break;
    case Vector2D:
    case Vector3D:
        if (MExpVectorBase* vector = componentVector())
            vector->simplifyComponents(kSimplifyExpand);
        break;
    default:
        break;
    }
    state = Simplified;
    extentValid = 0;
}

void MExpression::factorNode()
{
    if (state == Factored)
        return;
    NestingScope scope;
    if (!scope.mayRunNode())
        return;

    switch (kind) {
    case TermLeaf:
        term.simplify(kSimplifyExpand);
        break;
    case Sine:
    case Cosine:
    case Tangent:
    case Secant:
    case Cosecant:
    case Cotangent:
        factorChildren();
        if (kind != Invalid)
            exactTrigFunctionValue();
        break;
    case ArcSine:
    case ArcCosine:
    case ArcTangent:
    case ArcSecant:
    case ArcCosecant:
    case ArcCotangent:
        factorChildren();
        if (kind != Invalid)
            exactInverseTrigValue();
        break;
    case Product:
        factorProduct();
        break;
    case Power:
        factorPower();
        break;
    case AbsoluteValue:
        simplifyAbsoluteValueFactored();
        break;
    case Root:
        factorRoot();
        break;
    case Logarithm:
        factorLogarithm();
        break;
    case EvaluationNode:
        factorEvaluation();
        break;
    case GreatestInteger:
        factorGreatestInteger();
        break;
    case Factorial:
        factorFactorial();
        break;
    case Permutations:
        factorPermutations();
        break;
    case Combinations:
        factorCombinations();
        break;
    case Norm:
        factorNorm();
        break;
    case Sum:
        factorSum();
        break;
    case Quotient:
        factorQuotient();
        break;
    case MatrixNode:
        if (matrix)
            matrix->simplifyEntries(kSimplifyFactor);
        break;
    case Vector2D:
    case Vector3D:
        if (MExpVectorBase* vector = componentVector())
            vector->simplifyComponents(kSimplifyFactor);
        break;
    default:
        // Summations, limits, compositions, derivatives, integrals, vector variables and the
        // invalid kind: nothing, and their children are not visited.
        break;
    }
    state = Factored;
    extentValid = 0;
}

void MExpression::simplifyChildren()
{
    if (kind == Invalid)
        return;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* child = children.at(i);
        child->simplifyNode();
        if (child->kind == Invalid) {
            reset();
            return;
        }
    }
}

void MExpression::factorChildren()
{
    if (kind == Invalid)
        return;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* child = children.at(i);
        child->factorNode();
        if (child->kind == Invalid) {
            reset();
            return;
        }
    }
}

// A term leaf scores its variable factors plus 1 for a coefficient other than 1 (at least 1);
// any other node (children - 1) plus its children's scores.
int MExpression::complexity() const
{
    int score = 0;
    // Holds the nodes still to score: a wide sum pushes all its children at once.
    ExpressionRules::WalkStack<const MExpression*, 64> pending;
    pending.push(this);
    while (!pending.empty()) {
        const MExpression* node = pending.back();
        pending.pop();
        if (node->kind == TermLeaf) {
            score += node->term.factorCount();
            continue;
        }
        score += node->children.count() - 1;
        for (const MExpression* child : node->children)
            pending.push(child);
    }
    return score;
}
