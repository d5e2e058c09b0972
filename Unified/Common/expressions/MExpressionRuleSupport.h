// Small helpers shared by the files that hold the expression engine's rewriting rules.
#pragma once

#include "MExpression.h"

#include <vector>

// The rules finish a rewritten node by a re-simplification code: 800 asks for the factoring
// simplifier, 801 for the simplifier. Some rules treat every other code as 801, others do
// nothing for it; the two finishing helpers below are named for that difference.
namespace ExpressionRules {

// The stack of a tree walk: the usual depth lives in the object itself, deeper frames spill to
// the heap. The walks run on every simplification, and most trees are a few levels deep, so
// they allocate nothing. Frames are plain records (trivially copied).
template <typename Frame, int InlineDepth = 32> class WalkStack
{
public:
    bool empty() const { return m_size == 0; }
    Frame& back() { return m_size <= InlineDepth ? m_inline[m_size - 1] : m_spill.back(); }
    void push(const Frame& frame)
    {
        if (m_size < InlineDepth)
            m_inline[m_size] = frame;
        else
            m_spill.push_back(frame);
        ++m_size;
    }
    void pop()
    {
        if (m_size > InlineDepth)
            m_spill.pop_back();
        --m_size;
    }

private:
    Frame m_inline[InlineDepth];
    std::vector<Frame> m_spill;
    int m_size = 0;
};

// Calls visit on every node after its children (children in order). The children of an invalid
// node are not visited. The visitor may rewrite the node it is given (its own children have all
// been visited by then), never an ancestor. An explicit stack: trees may be deep.
template <typename Visit> void walkBottomUp(MExpression& root, Visit visit)
{
    struct Frame
    {
        MExpression* node;
        int next;
    };
    // The node being walked and its next child stay out of the stack, which holds only the
    // ancestors to come back to.
    WalkStack<Frame> stack;
    MExpression* node = &root;
    int next = 0;
    for (;;) {
        if (node->kind != MExpression::Invalid && next < node->children.count()) {
            MExpression* child = node->children.at(next++);
            // A node without children to visit (most are leaves) is visited at once.
            if (child->kind == MExpression::Invalid || child->children.isEmpty()) {
                visit(*child);
            } else {
                stack.push({node, next});
                node = child;
                next = 0;
            }
            continue;
        }
        visit(*node);
        if (stack.empty())
            return;
        const Frame& parent = stack.back();
        node = parent.node;
        next = parent.next;
        stack.pop();
    }
}

// Like terms, like function terms, like terms again. The second gathering runs only when the
// sum may still change: on the very sum the first left untouched it would find nothing either
// (gathering function terms changes a sum only by dropping children or ending it).
inline void gatherLikeTerms(MExpression& node)
{
    const int before = node.children.count();
    const bool again = node.combineLikeTerms();
    node.combineLikeFunctionTerms();
    if (again || node.kind != MExpression::Sum || node.children.count() != before)
        node.combineLikeTerms();
}

// 800 -> factorNode, any other code -> simplifyNode.
inline void resimplify(MExpression& node, int code)
{
    if (code == kResimplifyFactor)
        node.factorNode();
    else
        node.simplifyNode();
}

// 800 -> factorNode, 801 -> simplifyNode, any other code -> nothing.
inline void resimplifyIfAsked(MExpression& node, int code)
{
    if (code == kResimplifyFactor)
        node.factorNode();
    else if (code == kResimplifyExpand)
        node.simplifyNode();
}

inline bool isTwoChild(const MExpression& node, int kind)
{
    return node.kind == kind && node.children.count() == 2;
}

// Whether cancelCommonFactors may change the node or hand out copies: it leaves a quotient with
// a term leaf or invalid part at once, so the callers that hand it no record to clear skip it.
inline bool mayCancelCommonFactors(const MExpression& node)
{
    if (!isTwoChild(node, MExpression::Quotient))
        return false;
    const int top = node.children.at(0)->kind;
    const int bottom = node.children.at(1)->kind;
    return top != MExpression::TermLeaf && bottom != MExpression::TermLeaf &&
           top != MExpression::Invalid && bottom != MExpression::Invalid;
}

// node.isEqual(MExpression(n)), answered in place for the nodes the rules ask it of most: a
// simplified term leaf with a whole coefficient and combined letters is that number exactly when
// it has no letters and the same real coefficient, and a simplified node of another kind never
// equals a number. Any other node is compared with the number built.
inline bool equalsNumber(const MExpression& node, int n)
{
    if (node.kind == MExpression::TermLeaf) {
        const MTerm& term = node.term;
        const MNumber& coefficient = term.coefficient();
        if (term.isSimplified() && coefficient.kind() == MNumber::KindInteger &&
            term.variables().isCombined())
            return coefficient.integer() == n && !coefficient.isImaginary() &&
                   term.variables().count() == 0;
    } else if (node.kind != MExpression::Invalid && node.state == MExpression::Simplified) {
        return false;
    }
    return node.isEqual(MExpression(n));
}

// The node becomes the integer n, marked not simplified.
inline void becomeInteger(MExpression& node, int n)
{
    node.children.deleteAll();
    node.kind = MExpression::TermLeaf;
    node.term = MTerm(n);
    node.markChanged();
}

// What is known of a node's sign before any letter has a value: +1 not negative (|u|, u^2, a
// constant >= 0, ...), -1 a constant below 0, 0 unknown (it depends on the letters)
// (MExpressionRulesAbsolute.cpp).
int knownSign(const MExpression& node);

// Whether the node is a root its worker leaves as it is: a whole index k >= 2 over a whole
// radicand c >= 2 with no k-th power in it (sqrt 3, cube root of 12), both finished term
// leaves. Simplifying such a root, whatever its own state, keeps its kind and its two leaves
// (MExpressionRulesFunctions.cpp).
bool isFinishedWholeRoot(const MExpression& node);

// A copy of the node simplified, as factoring a sum needs it: the copy the quotient rules made
// of this very part, unchanged since, when one is on offer, otherwise a fresh one
// (MExpressionRulesQuotients.cpp).
MExpression simplifiedCopyForFactoring(const MExpression& node);
// Whether that copy would be the sum as it stands, also once its children are factored: a sum
// of simplified term leaves that is simplified or has nothing to gather, with no copy on offer
// for it (MExpressionRulesQuotients.cpp).
bool factorsAsItsSimplifiedCopy(const MExpression& sum);
// Whether factoring the sum's children does to its term leaves just what simplifying its copy
// would, so that the copy may be made after: a sum of term leaves, with no copy on offer
// (MExpressionRulesQuotients.cpp).
bool simplifiesTermsAsItsCopyWould(const MExpression& sum);
// The same for a sum whose children are such term leaves or products of simplified term leaves:
// factoring the children leaves each product the very term leaf the copy makes of it, but a term
// so made may not be simplified, so the copy is made of the sum before its children are factored
// (MExpressionRulesQuotients.cpp).
bool mergesTermFactorsAsItsCopyWould(const MExpression& sum);
// Whether such a sum, its terms simplified, is its own simplified copy
// (MExpressionRulesQuotients.cpp).
bool isOwnSimplifiedCopyOnceTermsAre(const MExpression& sum);

// Which values of two numbers differInValue tells apart: the first as it is from the second,
// its opposite from the second, or both.
enum class ValueSigns
{
    AsIs,
    Opposite,
    Both
};

// Whether two letter-free numbers plainly differ, so that no simplified copies of them can
// compare equal: true only when both are trees of real numbers, sums, products and roots of
// positive integers with whole indices, and their values, worked out in doubles, lie further
// apart than rounding could make them, for each sign asked of the first
// (MExpressionCommonFactor.cpp).
bool differInValue(const MExpression& first, const MExpression& second, ValueSigns signs);

// Whether the node holds a content object. Copying such a node can differ from the node, so the
// rules copy it rather than move its parts, and never take a copy for the node itself.
inline bool holdsContentObject(const MExpression& node)
{
    return node.matrix || node.summation || node.evaluation || node.integral ||
           node.vectorVariable || node.vector2D || node.vector3D;
}

} // namespace ExpressionRules
