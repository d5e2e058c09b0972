// The small questions the algebra, the writers and the generators ask of an expression tree, and
// the few whole-tree walks they apply (wrong-answer perturbation, coefficient stripping, factor
// ordering). Queries never change the tree; walkers mark what they change not simplified.

#include "MExpression.h"
#include "MExpressionRuleSupport.h"
#include "MIntegral.h"
#include "MMatrix.h"

#include "CPtrList.h"
#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MExpressionVectorNodes.h"
#include "MIntegerPolynomial.h"
#include "MSummation.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <memory>

namespace {

// An e that carries a subscript is an ordinary letter, so only the plain symbol counts as the
// constant.
bool isE(const MVariable& factor)
{
    return factor.symbol == 'e' && !factor.subscript();
}

// Copies of the term's combined factors, exponents kept.
struct FactorCopies
{
    // The member order matters: count is declared before items, so its zero initialiser runs first
    // and factorArray then writes the real number into it. With the two swapped, that zero would
    // overwrite the number just written.
    explicit FactorCopies(const MTerm& term) : items(term.factorArray(count, 1)) {}
    const MVariable* begin() const { return items.get(); }
    const MVariable* end() const { return items.get() + (items ? count : 0); }
    int count = 0;
    std::unique_ptr<MVariable[]> items;
};

// Compares the symbols of the factors only, so a letter that appears solely inside a subscript is
// not found.
bool termHasSymbol(const MTerm& term, char symbol)
{
    // The loop's range keeps the temporary FactorCopies alive until the loop ends, so the copied
    // factors stay valid throughout the body.
    for (const MVariable& factor : FactorCopies(term)) {
        if (factor.symbol == symbol)
            return true;
    }
    return false;
}

// Searches depth first and stops at the first hit. Only the children are followed; the object
// behind a matrix, integral or vector node is not opened.
bool treeHasSymbol(const MExpression& node, char symbol)
{
    if (node.kind == MExpression::TermLeaf)
        return termHasSymbol(node.term, symbol);
    for (const MExpression* child : node.children) {
        if (treeHasSymbol(*child, symbol))
            return true;
    }
    return false;
}

// Some term leaf has a variable factor that is neither e nor pi.
bool hasVariableBesidesEAndPi(const MExpression& node)
{
    // With both flags set, e and pi are left out of the count, so 3 pi does not count as having a
    // variable while 3 x does.
    if (node.kind == MExpression::TermLeaf)
        return node.term.variableCount(1, 1) > 0;
    for (const MExpression* child : node.children) {
        if (hasVariableBesidesEAndPi(*child))
            return true;
    }
    return false;
}

// Accepts a sum of term leaves with real integer coefficients whose degrees never step against the
// asked direction. Equal neighbouring degrees are allowed, so a sum whose terms share one degree
// passes in both directions.
bool isIntegerPolynomialSum(const MExpression& node, bool ascending)
{
    if (node.kind != MExpression::Sum)
        return false;
    // Distinct variables over all addends, e and pi counted like any other letter.
    std::vector<MVariable> distinct;
    int previousDegree = 0;
    // The first addend has no predecessor. Without this flag a descending sum starting at degree 3
    // would be compared with the initial 0 and rejected at once.
    bool first = true;
    for (const MExpression* child : node.children) {
        if (child->kind != MExpression::TermLeaf)
            return false;
        const MNumber coefficient = child->term.coefficient();
        if (coefficient.kind() != MNumber::KindInteger || coefficient.isImaginary())
            return false;
        for (const MVariable& factor : FactorCopies(child->term)) {
            bool known = false;
            for (const MVariable& seen : distinct)
                known = known || seen == factor;
            if (!known) {
                // One entry is the limit: a factor that matches nothing seen so far ends the test
                // as soon as another is already recorded.
                if (!distinct.empty())
                    return false;
                distinct.push_back(factor);
            }
        }
        const int degree = child->term.degree(0);
        if (!first && (ascending ? degree < previousDegree : degree > previousDegree))
            return false;
        previousDegree = degree;
        first = false;
    }
    return true;
}

// Moves the children selected by the predicate to the end, each group keeping its order.
// Returns whether the order changed.
template <typename Predicate> bool moveMatchingToEnd(MNodeList& list, Predicate matches)
{
    // The pointers are gathered into two separate lists before anything is written back, so
    // overwriting a slot below cannot lose a node.
    std::vector<MExpression*> kept;
    std::vector<MExpression*> moved;
    for (MExpression* child : list)
        (matches(*child) ? moved : kept).push_back(child);
    bool changed = false;
    int index = 0;
    for (const std::vector<MExpression*>* group : {&kept, &moved}) {
        for (MExpression* child : *group) {
            // The slot is compared before it is overwritten. Slots are filled from the front, so
            // the one at index still holds its original child here.
            changed = changed || list.at(index) != child;
            list.replaceAt(index++, child);
        }
    }
    return changed;
}

// The first operand's factors go to out: a product's children (its shell deleted), else the
// operand itself.
void takeFactors(MExpression* operand, MNodeList& out)
{
    // An absent operand contributes no factors.
    if (!operand)
        return;
    if (operand->kind == MExpression::Product) {
        // The factors pass to out first and are then detached from the product, so that deleting
        // the emptied shell does not take them along.
        out.appendAll(operand->children);
        operand->children.clear();
        delete operand;
    } else {
        out.append(operand);
    }
}

} // namespace

// ---- Validity and kinds ----

bool MExpression::isValid() const
{
    if (kind == Invalid)
        return false;
    // A term leaf is valid whatever its coefficient; only the node kinds below are looked into.
    if (kind == TermLeaf)
        return true;
    // A content node asks its object; a missing object (and every content class not in this
    // library yet) makes the node invalid. A component vector is valid when its components are.
    if (isVectorKind(kind)) {
        return visitVectorObject(*this, false, [](const auto& object) {
            if constexpr (std::is_same_v<std::decay_t<decltype(object)>, MVectorVar>) {
                return object.isValid();
            } else {
                // Components are numbered from 1, so the loop runs up to and including
                // componentCount().
                for (int i = 1; i <= object.componentCount(); ++i) {
                    if (!object.component(i).isValid())
                        return false;
                }
                return true;
            }
        });
    }
    if (kind == SummationNode)
        return summation && summation->isValid();
    if (kind == EvaluationNode)
        return evaluation && evaluation->isValid();
    if (kind == MatrixNode)
        return matrix && matrix->isValid();
    if (kind == IntegralNode)
        return integral && integral->isValid();
    // Embedded kinds not handled above are refused here, before the child loop, which would accept
    // a node without children.
    if (isEmbeddedKind(kind))
        return false;
    for (const MExpression* child : children) {
        if (!child->isValid())
            return false;
    }
    return true;
}

// The deep search: besides the children it looks into subscripts and into the objects of content
// nodes. containsNodeOfKind is the shallow one and follows children only, so a root inside a
// matrix entry or a subscript is a matter for this method.
bool MExpression::containsKind(int searchedKind) const
{
    if (kind == searchedKind)
        return true;
    switch (kind) {
    case TermLeaf: {
        // Only a subscript holds nodes, and most factors have none.
        const MVariableList& factors = term.variables();
        // A cheap scan for any subscript comes first, so the usual term without one skips the call
        // that searches subscripts.
        bool subscripted = false;
        for (int i = 0; i < factors.count() && !subscripted; ++i)
            subscripted = factors.at(i).subscript() != nullptr;
        if (subscripted && term.subscriptsContainKind(searchedKind))
            return true;
        break;
    }
    case VectorVariable:
    case Vector2D:
    case Vector3D:
        if (visitVectorObject(*this, false, [searchedKind](const auto& o) {
                return o.containsKind(searchedKind);
            }))
            return true;
        // A miss in the content object does not end the search; the node's own children are still
        // walked after the switch.
        break;
    case SummationNode:
        if (summation && summation->containsKind(searchedKind))
            return true;
        break;
    case EvaluationNode:
        if (evaluation && evaluation->containsKind(searchedKind))
            return true;
        break;
    case MatrixNode:
        if (matrix && matrix->containsKind(searchedKind))
            return true;
        break;
    case IntegralNode:
        if (integral && integral->containsKind(searchedKind))
            return true;
        break;
    default:
        break;
    }
    for (const MExpression* child : children) {
        if (child->containsKind(searchedKind))
            return true;
    }
    return false;
}

// Tests this node and everything reached through children, but neither subscripts nor the objects
// of content nodes.
bool MExpression::containsNodeOfKind(int searchedKind) const
{
    if (kind == searchedKind)
        return true;
    for (const MExpression* child : children) {
        if (child->containsNodeOfKind(searchedKind))
            return true;
    }
    return false;
}

bool MExpression::hasNodeKind(int searchedKind) const
{
    return containsNodeOfKind(searchedKind);
}

// Looks exactly one level down: the node itself and its grandchildren are not considered.
bool MExpression::hasChildOfKind(int searchedKind) const
{
    for (const MExpression* child : children) {
        if (child->kind == searchedKind)
            return true;
    }
    return false;
}

bool MExpression::isFunctionKind() const
{
    return (kind >= AbsoluteValue && kind <= Logarithm) || (kind >= Sine && kind <= ArcTangent) ||
           (kind >= ArcSecant && kind <= ArcCotangent) ||
           (kind >= GreatestInteger && kind <= Combinations) || kind == Norm;
}

bool MExpression::containsFunction() const
{
    // Unlike isFunctionKind, the vector kinds 42-44 count here.
    if ((kind >= AbsoluteValue && kind <= Logarithm) || (kind >= Sine && kind <= ArcTangent) ||
        (kind >= ArcSecant && kind <= ArcCotangent) || (kind >= GreatestInteger && kind <= Norm))
        return true;
    for (const MExpression* child : children) {
        if (child->containsFunction())
            return true;
    }
    return false;
}

// Lists the outermost function nodes from left to right. The walk stops at a function, so the sine
// of an absolute value gives one entry, the sine. The pointers refer into this tree and are of use
// only while its nodes live.
void MExpression::collectFunctionNodes(std::vector<const MExpression*>& list) const
{
    if (kind == Invalid)
        return;
    if (isFunctionKind()) {
        list.push_back(this);
        return;
    }
    for (const MExpression* child : children)
        child->collectFunctionNodes(list);
}

namespace {

// A root simplified or factored with a whole index over a finished whole radicand is its own
// simplified copy (see isFinishedWholeRoot), so two of them compare equal in value exactly when
// their index and radicand leaves match, which is what isIdentical compares.
bool isOwnSimplifiedRoot(const MExpression& node)
{
    return (node.state == MExpression::Simplified || node.state == MExpression::Factored) &&
           ExpressionRules::isFinishedWholeRoot(node);
}

} // namespace

// Compares the function nodes as sets, in both directions: each must have an equal partner in the
// other tree, but how often it occurs does not matter. Two copies of sin x against a single one
// are no difference, and neither are two trees without functions.
bool haveDifferentFunctionNodes(const MExpression& a, const MExpression& b)
{
    std::vector<const MExpression*> left;
    std::vector<const MExpression*> right;
    a.collectFunctionNodes(left);
    b.collectFunctionNodes(right);
    // The summands a rationalised numerator is made of hold such roots only: they are paired
    // by shape, without the records of simplified copies.
    const auto ownSimplified = [](const std::vector<const MExpression*>& nodes) {
        return std::all_of(nodes.begin(), nodes.end(),
                           [](const MExpression* node) { return isOwnSimplifiedRoot(*node); });
    };
    // An empty list passes this test too. Two empty lists then give false, and an empty list
    // against a non-empty one gives true, because the roots on the other side find no partner.
    if (ownSimplified(left) && ownSimplified(right)) {
        const auto unpaired = [](const std::vector<const MExpression*>& from,
                                 const std::vector<const MExpression*>& in) {
            for (const MExpression* node : from) {
                const bool paired =
                    std::any_of(in.begin(), in.end(), [node](const MExpression* candidate) {
                        return candidate->isIdentical(*node);
                    });
                if (!paired)
                    return true;
            }
            return false;
        };
        // Both directions are needed: if the left tree holds one root and the right holds that
        // root and another, only the second call finds the unpaired one.
        return unpaired(left, right) || unpaired(right, left);
    }
    // Every node is compared with those of the other tree, both ways round: the simplified copy
    // a comparison may need of a node is made once and kept for the other comparisons.
    const auto recordsOf = [](const std::vector<const MExpression*>& nodes) {
        std::vector<MSimplifiedCopy> records;
        records.reserve(nodes.size());
        for (const MExpression* node : nodes)
            records.emplace_back(*node);
        return records;
    };
    // The records are not const because comparing may fill in the simplified copy that later
    // comparisons reuse.
    std::vector<MSimplifiedCopy> leftRecords = recordsOf(left);
    std::vector<MSimplifiedCopy> rightRecords = recordsOf(right);
    const auto hasPartner = [](MSimplifiedCopy& node, std::vector<MSimplifiedCopy>& in) {
        const bool ownRoot = isOwnSimplifiedRoot(node.node());
        for (MSimplifiedCopy& candidate : in) {
            // Nodes of different kinds are never partners, so this cheap test spares them the
            // comparison that may simplify.
            if (candidate.node().kind != node.node().kind)
                continue;
            // Factored roots would otherwise each be copied and simplified only to be found
            // unchanged.
            if (ownRoot && isOwnSimplifiedRoot(candidate.node())) {
                if (candidate.node().isIdentical(node.node()))
                    return true;
                // For two such roots a mismatch in shape is final, so the search goes on to the
                // next candidate without the costlier comparison.
                continue;
            }
            if (MExpression::isEqualReusing(candidate, node))
                return true;
        }
        return false;
    };
    for (MSimplifiedCopy& node : leftRecords) {
        if (!hasPartner(node, rightRecords))
            return true;
    }
    for (MSimplifiedCopy& node : rightRecords) {
        if (!hasPartner(node, leftRecords))
            return true;
    }
    return false;
}

// Hands out the node's own object, not a copy. A vector variable has no components and gives null
// like any other kind, so the result must be tested before use.
MExpVectorBase* MExpression::componentVector() const
{
    if (kind == Vector2D)
        return vector2D;
    if (kind == Vector3D)
        return vector3D;
    return nullptr;
}

// A function and its inverse share one index. The indices must agree with the order of the table
// they select from, where cosecant (3) comes before secant (4). Any other kind gives -1, which has
// to be caught before indexing.
int trigNameIndex(int kind)
{
    switch (kind) {
    case MExpression::Sine:
    case MExpression::ArcSine:
        return 0;
    case MExpression::Cosine:
    case MExpression::ArcCosine:
        return 1;
    case MExpression::Tangent:
    case MExpression::ArcTangent:
        return 2;
    case MExpression::Secant:
    case MExpression::ArcSecant:
        return 4;
    case MExpression::Cosecant:
    case MExpression::ArcCosecant:
        return 3;
    case MExpression::Cotangent:
    case MExpression::ArcCotangent:
        return 5;
    default:
        return -1;
    }
}

// ---- Numbers and signs ----

bool MExpression::isNumberLeaf(int excludePi, int excludeE) const
{
    // The two flags change places on the way: this method takes pi first, variableCount takes e
    // first. With both set 2 pi is a number; with both zero it is not.
    return kind == TermLeaf && term.variableCount(excludeE, excludePi) == 0;
}

bool MExpression::isRealConstantLeaf() const
{
    // Here e and pi count as variables, so 3 qualifies but 3 pi does not.
    return kind == TermLeaf && term.coefficient().isReal() && term.variableCount(0, 0) == 0;
}

bool MExpression::isQuotientOfRealConstants() const
{
    // This is about the written form: 3 over 4 as a quotient node qualifies, while a fraction
    // stored in one leaf's coefficient is no quotient node.
    return kind == Quotient && children.count() == 2 && children.at(0)->isRealConstantLeaf() &&
           children.at(1)->isRealConstantLeaf();
}

bool MExpression::isDecimalLeaf() const
{
    if (kind != TermLeaf)
        return false;
    const MNumber coefficient = term.coefficient();
    // Both constants are ignored in the count, so 2.5 pi is still a decimal leaf while 2.5 x is
    // not.
    return coefficient.isReal() && coefficient.kind() == MNumber::KindDecimal &&
           term.variableCount(1, 1) == 0;
}

// Succeeds only for a leaf with an empty factor list and a real coefficient already stored as an
// integer. On failure out keeps its old value.
bool MExpression::getInteger(int& out) const
{
    if (kind != TermLeaf || term.variables().count() != 0)
        return false;
    const MNumber& coefficient = term.coefficient();
    if (!coefficient.isReal() || coefficient.kind() != MNumber::KindInteger)
        return false;
    out = coefficient.integer();
    return true;
}

// Leaves it to MNumber::getInteger to decide which coefficients count as whole, where getInteger
// above insists on the integer kind. It works on a copy of the coefficient, and out is written
// only on success.
bool MExpression::getNormalisedInteger(int& out) const
{
    if (kind != TermLeaf || term.variableCount(0, 0) != 0)
        return false;
    MNumber coefficient = term.coefficient();
    qint32 value = 0;
    if (!coefficient.getInteger(value))
        return false;
    out = value;
    return true;
}

// True as soon as one leaf below is imaginary. This says nothing about the value of the whole: the
// product of two leaves i answers true although it equals -1.
bool MExpression::isImaginary() const
{
    // A simplified term answers from its coefficient, read here without the call.
    if (kind == TermLeaf)
        return term.isSimplified() ? term.coefficient().isImaginary() : term.isImaginary();
    for (const MExpression* child : children) {
        if (child->isImaginary())
            return true;
    }
    return false;
}

namespace {

// coefficient < 0, read straight off an integer.
bool hasNegativeCoefficient(const MTerm& term)
{
    // An integer is judged by its stored value alone, so -3i counts as negative just as -3 does.
    const MNumber& coefficient = term.coefficient();
    if (coefficient.kind() == MNumber::KindInteger)
        return coefficient.integer() < 0;
    return coefficient.isLess(MNumber(0));
}

} // namespace

// Reads the written sign, not the value: a product or quotient answers from its first child alone,
// so (-2)(-3) is negative here. A sum never is, so -x + 1 gives false; hasNegativeLead is the
// variant that looks into sums.
bool MExpression::isNegative() const
{
    if (kind == TermLeaf)
        return hasNegativeCoefficient(term);
    if ((kind == Product || kind == Quotient) && !children.isEmpty())
        return children.first()->isNegative();
    return false;
}

// Follows first children through sums as well as products and quotients, so both -x + 1 and (-x +
// 1) y give true. Any other kind, such as a power, ends the descent with false.
bool MExpression::hasNegativeLead() const
{
    if (kind == TermLeaf)
        return hasNegativeCoefficient(term);
    if ((kind == Product || kind == Quotient || kind == Sum) && !children.isEmpty())
        return children.first()->hasNegativeLead();
    return false;
}

// Follows first children down to a term leaf and flips that leaf's sign. Both failure cases return
// before anything is altered, so false means an untouched tree.
bool MExpression::negateLeadingTerm()
{
    MExpression* node = this;
    while (node->kind != TermLeaf) {
        // A node without children that is no term leaf has no leading term to negate.
        if (node->children.isEmpty())
            return false;
        node = node->children.first();
    }
    if (!node->term.coefficient().isValid())
        return false;
    node->term.negate();
    // Every node on the path now has another value.
    for (MExpression* step = this; step != node; step = step->children.first())
        step->markChanged();
    // The loop stops short of the leaf, so the leaf is marked here. When this node is itself the
    // leaf, the loop does nothing and this is the only mark.
    node->markChanged();
    return true;
}

// A sum whose terms all have the same degree is both ascending and descending. A caller that picks
// a writing order therefore has to ask both questions, as factorOverIntegers does.
bool MExpression::isAscendingIntegerPolynomial() const
{
    return isIntegerPolynomialSum(*this, true);
}

bool MExpression::isDescendingIntegerPolynomial() const
{
    return isIntegerPolynomialSum(*this, false);
}

// ---- Variables ----

bool MExpression::containsVariables(int countImaginary) const
{
    if (kind == TermLeaf)
        return term.hasVariablePart(countImaginary);
    for (const MExpression* child : children) {
        if (child->containsVariables(countImaginary))
            return true;
    }
    return false;
}

// Multiplies the variable parts of all children whatever the node's kind, so it gathers the
// letters in use and is not a factor of the expression: 2x + 3y gives xy. A node without children
// gives 1.
MTerm MExpression::variablePart(int dropE, int dropPi) const
{
    if (kind == TermLeaf) {
        // A zero coefficient wipes out its letters: 0 x contributes 1, so x is not reported as a
        // variable on its account.
        if (term.coefficient().isZero())
            return MTerm(1);
        return term.variablePart(dropE, dropPi);
    }
    MTerm product(1);
    for (const MExpression* child : children)
        product = product * child->variablePart(dropE, dropPi);
    return product;
}

// Each letter is listed once, with e and pi dropped. Subscripts are ignored, so two variables x
// with different subscripts give a single x, and onlyVariable then returns that letter.
CString MExpression::variableLetters() const
{
    const MTerm part = variablePart(1, 1);
    CString letters;
    for (const MVariable& factor : FactorCopies(part)) {
        if (letters.indexOf(factor.symbol) < 0)
            letters += factor.symbol;
    }
    return letters;
}

// Inherits the rules of variableLetters: e and pi are not variables here. Use containsSymbol to
// look for the symbol itself.
bool MExpression::containsVariable(char letter) const
{
    return letter != 0 && variableLetters().indexOf(letter) >= 0;
}

// Returns 0 both when there is no variable and when there are several, so 0 does not tell the two
// apart.
char MExpression::onlyVariable() const
{
    const CString letters = variableLetters();
    return letters.length() == 1 ? letters.charAt(0) : 0;
}

// Reads the leaves directly, without the dropping of e and pi or the zero-coefficient rule that
// variablePart applies.
bool MExpression::containsSymbol(char symbol) const
{
    return treeHasSymbol(*this, symbol);
}

// Tries the candidates in order and returns the first that occurs in no leaf. When all are taken,
// or the list is null or empty, the result is the character code 2, which is no letter and must be
// tested for.
char MExpression::firstUnusedLetter(const char* candidates) const
{
    for (const char* c = candidates; c && *c; ++c) {
        if (!treeHasSymbol(*this, *c))
            return *c;
    }
    return 2;
}

bool MExpression::hasVariableExponent() const
{
    if (kind == TermLeaf || kind == Invalid)
        return false;
    // A power answers from its exponent alone; its base is not searched. Thus 2^x gives true,
    // while x^2 and 2^pi give false.
    if (kind == Power) {
        const MExpression* exponent = children.at(1);
        return exponent && hasVariableBesidesEAndPi(*exponent);
    }
    for (const MExpression* child : children) {
        if (child->hasVariableExponent())
            return true;
    }
    return false;
}

// True for one letter with coefficient 1 and exponent 1: x passes, 2x, x^2, xy and pi do not.
// allowI also admits the imaginary unit, and countE admits a plain e.
bool MExpression::isBareLetter(int allowI, int countE) const
{
    if (kind != TermLeaf)
        return false;
    const MNumber coefficient = term.coefficient();
    // The imaginary unit is held in the coefficient and not in the factor list, so it is tested
    // before the checks that demand a real coefficient and exactly one factor.
    if (allowI && coefficient.isImaginaryUnit() && term.variableCount(0, 0) == 0)
        return true;
    if (!coefficient.isReal() || !coefficient.isInteger(1))
        return false;
    const FactorCopies factors(term);
    if (factors.count != 1)
        return false;
    const MVariable& factor = factors.items[0];
    if (factor.exponent != 1 || factor.symbol == SymbolPi)
        return false;
    return countE || !isE(factor);
}

// The side is kept in an optional fourth child, with 1 meaning from the right. A limit without
// that child gives false.
bool MExpression::isLimitFromRight() const
{
    return kind == Limit && children.count() == 4 && children.at(3)->isEqual(MExpression(1));
}

// Looks only at the addends and their direct factors: 2(x + 1) + 3 gives true, but the product 2(x
// + 1) by itself does not, since this node must be the sum.
bool MExpression::hasProductOfSum() const
{
    if (kind != Sum)
        return false;
    for (const MExpression* child : children) {
        if (child->kind == Product && child->hasChildOfKind(Sum))
            return true;
    }
    return false;
}

// ---- Structure ----

namespace {

// MTerm's == (coefficients, then variable lists) for two term leaves, with the usual pair read in
// place: simplified terms with integer coefficients and combined lists of factors without
// subscripts. Trees are compared leaf by leaf many times over while simplifying.
bool termLeavesMatch(const MTerm& a, const MTerm& b)
{
    // The short cuts below rely on simplified terms; any other pair goes through the full
    // comparison.
    if (!a.isSimplified() || !b.isSimplified())
        return a == b;
    const MNumber& x = a.coefficient();
    const MNumber& y = b.coefficient();
    if (x.kind() == MNumber::KindInteger && y.kind() == MNumber::KindInteger) {
        // The imaginary flag is compared along with the value, since 2 and 2i store the same
        // integer.
        if (x.integer() != y.integer() || x.isImaginary() != y.isImaginary())
            return false;
    } else if (!x.isEqual(y)) {
        return false;
    }
    const MVariableList& u = a.variables();
    const MVariableList& v = b.variables();
    if (u.isCombined() && v.isCombined()) {
        // Combined lists repeat no factor, so lists of different length cannot be equal.
        if (u.count() != v.count())
            return false;
        // Combined factors without subscripts have distinct symbols, so lists that agree factor
        // by factor in order are equal; identical trees list them in the same order.
        bool inOrder = true;
        for (int i = 0; i < u.count() && inOrder; ++i) {
            const MVariable& f = u.at(i);
            const MVariable& g = v.at(i);
            inOrder = !f.subscript() && !g.subscript() && f.symbol == g.symbol &&
                      f.exponent == g.exponent;
        }
        if (inOrder)
            return true;
        // Failing to match in order proves nothing for longer lists: xy against yx must still go
        // to the full comparison. With one factor each and no subscripts there is no other order,
        // so x against y is settled here.
        if (u.count() == 1 && !u.at(0).subscript() && !v.at(0).subscript())
            return false;
    }
    return u.isEqual(v);
}

} // namespace

// Compares shape, not value: x + 1 and 1 + x differ because children are matched by position. An
// invalid node is identical to nothing, not even itself, and content nodes with a missing object
// on either side are never identical.
bool MExpression::isIdentical(const MExpression& other) const
{
    if (kind != other.kind)
        return false;
    // Content nodes compare their objects; only the vector classes are in this library yet.
    switch (kind) {
    case Invalid:
        return false;
    case TermLeaf:
        return termLeavesMatch(term, other.term);
    case VectorVariable:
    case Vector2D:
    case Vector3D:
        return vectorObjectsEqual(*this, other);
    case SummationNode:
        return summation && other.summation && summation->isEqual(*other.summation);
    case EvaluationNode:
        return evaluation && other.evaluation && *evaluation == *other.evaluation;
    case MatrixNode:
        return matrix && other.matrix && *matrix == *other.matrix;
    case IntegralNode:
        return integral && other.integral && integral->isIdentical(*other.integral);
    default:
        break;
    }
    // Content nodes have all returned by now; from here only kinds made up of children remain.
    if (children.count() != other.children.count())
        return false;
    for (int i = 0; i < children.count(); ++i) {
        const MExpression& mine = *children.at(i);
        const MExpression& theirs = *other.children.at(i);
        // Most operands are term leaves: they are compared here without a call.
        const bool same = mine.kind == TermLeaf && theirs.kind == TermLeaf
                              ? termLeavesMatch(mine.term, theirs.term)
                              : mine.isIdentical(theirs);
        if (!same)
            return false;
    }
    return true;
}

// ---- Walkers ----

// Wrong answers: each drawn coefficient moves by up to range (whole values) or range tenths
// (other values); exponents, root indices and, when asked, logarithm bases keep their values.
void MExpression::perturbNumbers(int range, int percent, int keepPositive, int keepLogBase)
{
    // Each node visited is marked, even if the draws below leave its numbers as they were.
    markChanged();
    if (kind == TermLeaf) {
        if (!percentChance(percent))
            return;
        // With range 2, a coefficient of 5 ends between 3 and 7 in whole steps, and 2.5 ends
        // between 0.5 and 4.5 in steps of a tenth.
        double v = term.coefficient().toDouble();
        if (isNearlyInteger(v, 400))
            v += randomInt(-range, range);
        else
            v += randomInt(-10 * range, 10 * range) / 10.0;
        // The sign is flipped rather than cut off at zero: 1 moved by -3 becomes -2 and is stored
        // as 2.
        if (keepPositive && v < 0)
            v = -v;
        term.setCoefficient(MNumber(v));
        term.simplify(kSimplifySimplest);
        return;
    }
    switch (kind) {
    case MatrixNode:
        if (matrix)
            *matrix = matrix->perturbed(range, percent, keepPositive, keepLogBase);
        return;
    case Power:
        // Only the base is walked; the exponent is child 1 and keeps its value.
        if (MExpression* base = children.at(0))
            base->perturbNumbers(range, percent, keepPositive, keepLogBase);
        return;
    case Root:
        // Child 0 is the root's index and is left alone. Under the root keepPositive is forced on
        // whatever the caller asked, so that a drawn coefficient there does not turn negative.
        if (MExpression* radicand = children.at(1))
            radicand->perturbNumbers(range, percent, 1, keepLogBase);
        return;
    default:
        break;
    }
    for (int i = 0; i < children.count(); ++i) {
        // The base of a logarithm is its child 0.
        if (kind == Logarithm && i == 0 && keepLogBase)
            continue;
        children.at(i)->perturbNumbers(range, percent, keepPositive, keepLogBase);
    }
}

void MExpression::randomlyNegateTerms(int percent)
{
    markChanged();
    if (kind == TermLeaf) {
        if (percentChance(percent)) {
            term *= MTerm(-1);
            term.simplify(kSimplifySimplest);
        }
        return;
    }
    if (kind == MatrixNode) {
        if (matrix)
            *matrix = matrix->withRandomSigns(percent);
        return;
    }
    // Nothing under a root changes sign; the whole node is left out of the walk.
    if (kind == Root)
        return;
    if (kind == Power) {
        // Only the base may change sign. Negating the exponent would turn x^2 into x^-2.
        if (MExpression* base = children.at(0))
            base->randomlyNegateTerms(percent);
        return;
    }
    for (MExpression* child : children)
        child->randomlyNegateTerms(percent);
}

// Goes down through products and quotients only. A sum or a power inside keeps its numbers: in
// 2(3x + 1) the 2 becomes 1 and 3x + 1 stays as it is.
void MExpression::stripCoefficients()
{
    if (kind == TermLeaf) {
        term.setUnitCoefficient();
        markChanged();
    } else if (kind == Product || kind == Quotient) {
        for (MExpression* child : children)
            child->stripCoefficients();
    }
}

void MExpression::simplifyTermLeaves()
{
    if (kind == Invalid)
        return;
    for (MExpression* child : children)
        child->simplifyTermLeaves();
    // Leaves already simplified are skipped, so they are not marked as changed for nothing.
    if (kind == TermLeaf && !term.isSimplified()) {
        term.simplify(kSimplifyFlatten);
        markChanged();
    }
}

void MExpression::reduceTermsToCoefficients(int keepE, int keepPi)
{
    markChanged();
    // The flags are negated and change places: constantPart is told what to drop, with pi first,
    // while this method is told what to keep, with e first.
    if (kind == TermLeaf)
        term = term.constantPart(!keepPi, !keepE);
    // All children are walked whatever the kind, so exponents and root indices are reduced as
    // well.
    for (MExpression* child : children)
        child->reduceTermsToCoefficients(keepE, keepPi);
}

// ---- Factor order of products ----

bool MExpression::moveFirstTermFactorToFront()
{
    if (kind != Product || children.count() <= 1)
        return false;
    // Only the first term leaf is moved. The result is false when that leaf already stands in
    // front, and true both after a move and when the product has no term leaf at all, so true
    // alone does not prove a change.
    for (int i = 0; i < children.count(); ++i) {
        if (children.at(i)->kind == TermLeaf) {
            if (i == 0)
                return false;
            children.moveToFront(i);
            markChanged();
            return true;
        }
    }
    return true;
}

bool MExpression::moveRootsSumsLogsToEnd()
{
    if (kind != Product)
        return false;
    // Three stable passes leave the roots, then the sums, then the logarithms at the end.
    bool changed = false;
    // The pass run last ends up last: a root, a sum, 3 and a logarithm become 3, the root, the
    // sum, the logarithm. Using |= instead of a short-circuiting || makes all three passes run
    // even after one has changed something.
    for (int moved : {static_cast<int>(Root), static_cast<int>(Sum), static_cast<int>(Logarithm)})
        changed |= moveMatchingToEnd(
            children, [moved](const MExpression& factor) { return factor.kind == moved; });
    if (changed)
        markChanged();
    return true;
}

bool MExpression::moveVectorsToEnd()
{
    if (kind != Product)
        return false;
    // Vectors keep their order among themselves, as do the other factors. The result of the method
    // tells only that the node is a product, not that anything moved.
    if (moveMatchingToEnd(children, [](const MExpression& factor) {
            return factor.kind == VectorVariable || factor.isComponentVector();
        }))
        markChanged();
    return true;
}

bool MExpression::moveQuotientsFirst()
{
    if (kind != Product)
        return false;
    // A quotient is out of place only if some other factor stands before it, so one scan decides
    // whether the list has to be rebuilt.
    bool quotientAfterOther = false;
    bool seenOther = false;
    for (const MExpression* factor : children) {
        if (factor->kind == Quotient)
            quotientAfterOther = quotientAfterOther || seenOther;
        else
            seenOther = true;
    }
    if (quotientAfterOther) {
        // The predicate is the reverse of the aim: sending everything else to the end leaves the
        // quotients in front, both groups in their old order.
        moveMatchingToEnd(children,
                          [](const MExpression& factor) { return factor.kind != Quotient; });
        markChanged();
    }
    return true;
}

// Hands the factors of both operands to the caller's lists and leaves this node without children,
// so the caller has to give it new content. (2 x) y puts 2 and x into first and y into second.
// With any other number of children nothing happens.
void MExpression::splitOperandFactors(MNodeList& first, MNodeList& second)
{
    if (children.count() != 2)
        return;
    MExpression* firstOperand = children.at(0);
    MExpression* secondOperand = children.at(1);
    // The operands are detached before takeFactors may delete their shells, so this node never
    // holds a pointer to a deleted one.
    children.clear();
    takeFactors(firstOperand, first);
    takeFactors(secondOperand, second);
    markChanged();
}

// Negating a factor in a product flips its sign; doing it to an even number of them does not.
void normaliseFactorSigns(CPtrList& factors, int byConstant)
{
    // Constants are never counted or flipped, so a constant -1 among the factors keeps its sign.
    // byConstant selects the coefficient that is written first: the constant one in ascending
    // order, the leading one in descending order.
    const auto isNegative = [byConstant](const MIntegerPolynomial& p) {
        return p.degree > 0 && (byConstant ? p.isConstantNegative() : p.isLeadingNegative());
    };
    int negative = 0;
    CPtrList::Position pos = factors.headPosition();
    while (pos) {
        if (isNegative(*static_cast<MIntegerPolynomial*>(factors.next(pos))))
            ++negative;
    }
    // With an odd number, flipping them all would change the sign of the product, so every factor
    // stays as it is. With two, (-x + 1)(-x + 2) becomes (x - 1)(x - 2), which is the same
    // product.
    if (negative == 0 || negative % 2 != 0)
        return;
    pos = factors.headPosition();
    while (pos) {
        // The list stores untyped pointers, so it must hold nothing but MIntegerPolynomial
        // objects.
        auto* p = static_cast<MIntegerPolynomial*>(factors.next(pos));
        if (isNegative(*p))
            p->negate();
    }
}
