/*
 * Answers how an expression tree is written down: which parts take brackets, where a
 * multiplication sign goes, and what counts as flat or tall. Small helpers on a node's kind or a
 * power's base feed the public predicates, which keep no state and judge the tree as it stands at
 * the call. The predicates lean on one another: needsBracketsAsBase also steers
 * factorNeedsBrackets and some of the sign rules, so a change there moves both brackets and signs.
 * Flatness and tallness recurse through the children, while most others look one or two levels
 * down. Operands are often read by position, so a node must hold the children its kind calls for.
 */
#include "MExpressionNotation.h"

#include "MEvaluation.h"

#include "MExpression.h"
#include "MExpressionVectorNodes.h"
#include "MNumber.h"
#include "MVariable.h"
#include "MVariableList.h"

#include <memory>

namespace {

using K = MExpression;

// This is a range test, so the six kinds must stay consecutive in the enumeration (20 to 25); a
// kind put between them would count as trigonometric too.
bool isTrigKind(int kind)
{
    return kind >= K::Sine && kind <= K::Cotangent;
}

// The inverse kinds form two runs, 26 to 28 and 34 to 36. A single range from ArcSine to
// ArcCotangent would also take in the kinds 29 to 33.
bool isInverseKind(int kind)
{
    return (kind >= K::ArcSine && kind <= K::ArcTangent) ||
           (kind >= K::ArcSecant && kind <= K::ArcCotangent);
}

bool isTrigOrInverseKind(int kind)
{
    return isTrigKind(kind) || isInverseKind(kind);
}

bool isTermEqualTo(const MExpression& node, int value)
{
    // A term leaf without any factor whose coefficient equals the value.
    return node.equalsInteger(value);
}

// A term leaf without variables, e and pi not counting as variables.
bool isConstantTerm(const MExpression& node)
{
    // The arguments (1, 1) leave e and pi out of the count, while the (0, 0) used further down
    // counts them, so 2pi is constant here yet has a factor there.
    return node.kind == K::TermLeaf && node.term.variableCount(1, 1) == 0;
}

// Null gives false, so the result of powerBase can be passed straight in. The arguments (0, 1)
// accept e as a letter but not pi; isFunctionLetter, with (0, 0), turns both away.
bool isOneOrBareLetter(const MExpression* node)
{
    return node && (isTermEqualTo(*node, 1) || node->isBareLetter(0, 1));
}

// Null stands for "not a power", which lets callers test the kind and fetch the base in one step.
// The child count is not asked, so a power must already have its base.
const MExpression* powerBase(const MExpression& node)
{
    return node.kind == K::Power ? node.children.at(0) : nullptr;
}

bool powerBaseIsOneOrBareLetter(const MExpression& node)
{
    return isOneOrBareLetter(powerBase(node));
}

bool powerBaseIsKind(const MExpression& node, bool (*test)(int))
{
    const MExpression* base = powerBase(node);
    return base && test(base->kind);
}

bool powerBaseIsSum(const MExpression& node)
{
    const MExpression* base = powerBase(node);
    return base && base->kind == K::Sum;
}

// A power of a trigonometric function that is not written as sin^n x.
bool isPlainTrigBasePower(const MExpression& node)
{
    // The exponent decides: sin x to the power -1 or n qualifies, because isTrigPower accepts
    // positive whole numbers only, while sin x to the power 2 does not.
    return powerBaseIsKind(node, isTrigKind) && !isTrigPower(node);
}

// The embedded evaluation bar and vector objects judge their own flatness; a missing object is
// never flat.
bool embeddedObjectIsFlat(const MExpression& node)
{
    if (node.kind == K::EvaluationNode)
        return node.evaluation && node.evaluation->isFlat();
    return visitVectorObject(node, false, [](const auto& object) { return object.isFlat(); });
}

bool everyChildFlat(const MExpression& node)
{
    for (const MExpression* child : node.children) {
        // A null child is passed over, not taken as a failure, and a node without children comes
        // out flat.
        if (child && !child->isFlat())
            return false;
    }
    return true;
}

} // namespace

// ---- Members the math values ask through the node ----

// Flat: sets within one plain text line, so LaTeX brackets around it need no \left \right.
bool MExpression::isFlat() const
{
    // This is a list of the kinds that may be flat. Any other, such as Power, Root or MatrixNode,
    // falls to the default, and one such child makes the listed kinds that check their children
    // not flat either.
    switch (kind) {
    case Sum:
    case Product:
    case Logarithm:
    case Sine:
    case Cosine:
    case Tangent:
    case Secant:
    case Cosecant:
    case Cotangent:
    case Composition:
    case GreatestInteger:
    case Factorial:
    case Permutations:
    case Combinations:
        return everyChildFlat(*this);
    case Quotient:
        // The QuotientStackedNumbers form is not flat here, even for operands with which
        // isStackedQuotient answers false.
        return quotientStyle == QuotientInline && children.count() == 2 && everyChildFlat(*this);
    case TermLeaf:
        return term.isFlat();
    case EvaluationNode:
    case VectorVariable:
    case Vector2D:
    case Vector3D:
        return embeddedObjectIsFlat(*this);
    default:
        return false;
    }
}

bool MExpression::hasTallOperator() const
{
    return containsTallNotation(*this);
}

// ---- Predicates ----

bool containsTallNotation(const MExpression& node)
{
    if (node.kind == K::SummationNode || node.kind == K::Limit || node.kind == K::IntegralNode)
        return true;
    // Only a subscript can make a term tall; most terms have not even a factor, and nearly all
    // the others have no subscript, which is read here without asking the term.
    if (node.kind == K::TermLeaf) {
        const MVariableList& factors = node.term.variables();
        for (int i = 0; i < factors.count(); ++i) {
            // The first subscript found hands the whole question to the term, so later factors
            // need no look of their own.
            if (factors.at(i).subscript())
                return node.term.hasTallOperator();
        }
        return false;
    }
    for (const MExpression* child : node.children) {
        if (child && containsTallNotation(*child))
            return true;
    }
    return false;
}

bool isNumberFraction(const MExpression& node)
{
    // The count is checked before the children are dereferenced. Neither the quotient style nor a
    // sign in the numerator plays a part, so -1/2 with the term -1 on top qualifies in every
    // style.
    if (node.kind != K::Quotient || node.children.count() != 2)
        return false;
    return isConstantTerm(*node.children.at(0)) && isConstantTerm(*node.children.at(1));
}

bool isSignedNumberFraction(const MExpression& node)
{
    if (isNumberFraction(node))
        return true;
    if (node.kind != K::Product || node.children.count() != 2)
        return false;
    // This covers a sign kept as a factor of its own: the product of -1 and 1/2 qualifies, the
    // product of 2 and 1/2 does not.
    const MExpression& unit = *node.children.at(0);
    return (isTermEqualTo(unit, 1) || isTermEqualTo(unit, -1)) &&
           isNumberFraction(*node.children.at(1));
}

bool isStackedQuotient(const MExpression& node)
{
    if (node.kind != K::Quotient)
        return false;
    if (node.quotientStyle == K::QuotientStacked)
        return true;
    if (node.quotientStyle != K::QuotientStackedNumbers || node.children.count() != 2)
        return false;
    // Letters are allowed in the leaves, unlike in isNumberFraction: x/2 is stacked in this form,
    // (x+1)/2 is not, because its numerator is a sum.
    for (const MExpression* part : node.children) {
        if (part->kind != K::TermLeaf || part->term.coefficient().kind() == MNumber::KindMixed)
            return false;
    }
    return true;
}

// The evaluation bar's form lives in its content object.
bool isEvaluationAtOneValue(const MExpression& node)
{
    return node.kind == K::EvaluationNode && node.evaluation && node.evaluation->form() == 1;
}

bool needsBracketsAsBase(const MExpression& node)
{
    switch (node.kind) {
    case K::AbsoluteValue:
    case K::Norm:
    case K::MatrixNode:
    case K::GreatestInteger:
        return false;
    default:
        break;
    }
    if (isTermEqualTo(node, 1))
        return false;
    if (node.kind != K::TermLeaf)
        return true;
    const MNumber coefficient = node.term.coefficient();
    // This has to come before the test for non-negative numbers: 1 1/2 is not less than 0 and has
    // no factors, so it would pass there as a plain number and lose its brackets.
    if (coefficient.isImaginary() || coefficient.kind() == MNumber::KindMixed)
        return true;
    // Non-negative numbers, 0 and fractions like 1/2 included.
    if (!coefficient.isLess(MNumber(0)) && node.term.variableCount(0, 0) == 0)
        return false;
    // One symbol to the first power (e and pi too).
    if (coefficient.isEqual(MNumber(1))) {
        // The letter x has one factor with exponent 1 and stays bare. A term xy has two factors
        // and x^2 has the exponent 2, so both are bracketed; 2x and -3 do not get this far and are
        // bracketed as well.
        int count = 0;
        const std::unique_ptr<MVariable[]> factors(node.term.factorArray(count, 1));
        if (factors && count == 1 && factors[0].exponent == 1)
            return false;
    }
    return true;
}

bool isTrigFunction(const MExpression& node, int kind)
{
    return isTrigKind(kind ? kind : node.kind);
}

int trigPartnerKind(const MExpression& node, int kind)
{
    // The pairs are spelled out because their distance varies: 20 to 26 is 6, but 23 to 34 is 11.
    // A result of 0 must not be passed back in as a kind, where it would ask about the node
    // itself.
    switch (kind ? kind : node.kind) {
    case K::Sine:
        return K::ArcSine;
    case K::Cosine:
        return K::ArcCosine;
    case K::Tangent:
        return K::ArcTangent;
    case K::Secant:
        return K::ArcSecant;
    case K::Cosecant:
        return K::ArcCosecant;
    case K::Cotangent:
        return K::ArcCotangent;
    case K::ArcSine:
        return K::Sine;
    case K::ArcCosine:
        return K::Cosine;
    case K::ArcTangent:
        return K::Tangent;
    case K::ArcSecant:
        return K::Secant;
    case K::ArcCosecant:
        return K::Cosecant;
    case K::ArcCotangent:
        return K::Cotangent;
    default:
        return 0;
    }
}

bool isTrigPower(const MExpression& node)
{
    if (node.kind != K::Power || node.children.count() != 2)
        return false;
    if (!isTrigKind(node.children.at(0)->kind))
        return false;
    int exponent = 0;
    // The exponent is read only after the conversion has succeeded. Negative exponents are
    // excluded, since sin^-1 x is the usual way to write the inverse function.
    return node.children.at(1)->getNormalisedInteger(exponent) && exponent > 0;
}

bool isLimitFromLeft(const MExpression& node)
{
    return node.kind == K::Limit && node.children.count() == 4 &&
           node.children.at(3)->isEqual(MExpression(-1));
}

bool startsWithBareVariable(const MExpression& node)
{
    if (node.kind == K::Product)
        return !node.children.isEmpty() && startsWithBareVariable(*node.children.first());
    if (node.kind != K::TermLeaf)
        return false;
    const MNumber coefficient = node.term.coefficient();
    // Every factor counts here, so the term pi starts with a variable, although endsWithRealNumber
    // also takes it for a number.
    return coefficient.isReal() && coefficient.isEqual(MNumber(1)) &&
           node.term.variableCount(0, 0) > 0;
}

bool endsWithRealNumber(const MExpression& node)
{
    // The walk starts at the node itself, so a lone term is judged directly; 2*(x*3) is judged by
    // its 3, and an empty product gives false.
    const MExpression* last = &node;
    while (last->kind == K::Product) {
        last = last->children.last();
        if (!last)
            return false;
    }
    return last->kind == K::TermLeaf && last->term.variableCount(1, 1) == 0 &&
           last->term.coefficient().isReal();
}

bool singleVariable(const MExpression& node, MVariable& out)
{
    MVariableList variables;
    node.collectVariables(variables);
    int count = 0;
    const std::unique_ptr<MVariable[]> left(variables.factorArray(count, 1, 1, 1));
    // On failure out keeps the value the caller gave it.
    if (!left || count != 1)
        return false;
    out = left[0];
    out.exponent = 1;
    return true;
}

bool factorNeedsBrackets(const MExpression& factor, int isFirst, int omitSign, int productSignCode)
{
    if (productSignCode == K::ProductJuxtaposed) {
        // A power whose base is bracketed already brings its own brackets: (x+1)^2 y.
        const MExpression* base = powerBase(factor);
        // A power written sin^2 x has no brackets of its own to offer, so it is bracketed as a
        // whole, as is a power of the bare letter x.
        const bool bracketedBase = base && !isTrigPower(factor) && needsBracketsAsBase(*base);
        return !bracketedBase;
    }
    if (factor.kind == K::Sum || factor.kind == K::Composition)
        return true;
    if (factor.negativeNumberStyle == K::NegativeInParentheses && isSignedNumberFraction(factor) &&
        factor.isNegative()) {
        // When the caller writes the sign of the first factor itself, -1/2 goes on to the last
        // line and comes out without brackets; as a later factor it is written (-1/2).
        const bool signLeftToCaller =
            isFirst && omitSign &&
            (factor.kind == K::Product || factor.kind == K::Quotient || factor.kind == K::TermLeaf);
        if (!signLeftToCaller)
            return true;
    }
    // A nested product holding a matrix shows its grouping, as in A(BC).
    return !isFirst && factor.kind == K::Product && factor.containsKind(K::MatrixNode);
}

// The first rule that matches decides, tried in the numbered order below; a factor pair that no
// rule names is written side by side.
bool needsMultiplicationSign(const MExpression& product, const MExpression& left,
                             const MExpression& right, int leftIndex, int leadingUnit)
{
    Q_UNUSED(product);
    const int l = left.kind;
    const int r = right.kind;
    const bool lTerm = l == K::TermLeaf;
    const bool rTerm = r == K::TermLeaf;
    const bool lSignedFraction = isSignedNumberFraction(left);
    const auto imaginaryInParentheses = [](const MExpression& node) {
        return node.kind == K::TermLeaf && node.imaginaryStyle == K::ImaginaryInParentheses &&
               node.term.coefficient().isImaginary();
    };

    // 1-3: a number or letter before a function power, a bracketed power or a letter power.
    if (lTerm && powerBaseIsKind(right, isTrigOrInverseKind))
        return false;
    // This must precede the rules for a fraction on the left, which put a sign before any power:
    // 1/2 stands directly before (x+1)^2.
    if ((lTerm || lSignedFraction) && powerBaseIsSum(right))
        return false;
    if (lTerm && powerBaseIsOneOrBareLetter(right))
        return false;
    // 4-5: bracketed imaginary numbers follow a leading term or one another.
    if (lTerm && leftIndex == 0 && imaginaryInParentheses(right))
        return false;
    if (imaginaryInParentheses(left) && imaginaryInParentheses(right))
        return false;
    // 6: a number before an evaluation at one value.
    if (lTerm && left.term.variableCount(0, 0) == 0 && left.term.coefficient().isReal() &&
        r == K::EvaluationNode && isEvaluationAtOneValue(right))
        return false;
    // 7-16: letter powers, brackets and trigonometric functions side by side.
    if (powerBaseIsOneOrBareLetter(left) && powerBaseIsOneOrBareLetter(right))
        return false;
    if (l == K::Quotient && r == K::Sum)
        return false;
    if (l == K::Sum && powerBaseIsSum(right))
        return false;
    // Here too the order matters: 1/2 before a power of x goes without a sign, while x/2, being no
    // number fraction, gets one from the rules after a fraction.
    if (lSignedFraction && powerBaseIsOneOrBareLetter(right))
        return false;
    if (lSignedFraction && r == K::Root)
        return false;
    if (l == K::Factorial && r == K::Factorial)
        return false;
    if (isTrigKind(l) && isTrigKind(r))
        return false;
    if ((isTrigKind(l) || isTrigPower(left)) && powerBaseIsKind(right, isTrigOrInverseKind))
        return false;
    if (isPlainTrigBasePower(left) && isTrigKind(r))
        return true;
    // This must come before rule 17, which puts a sign between any two powers that get that far.
    if (isPlainTrigBasePower(left) && isPlainTrigBasePower(right))
        return false;
    // 17: a power before a number, power, fraction or product.
    if (l == K::Power && (rTerm || r == K::Power || r == K::Quotient || r == K::Product))
        return true;
    // 18-19: a term before anything but a bracket; two terms unless number then letter.
    if (lTerm && (r == K::Quotient || r == K::Power || r == K::Product) && !leadingUnit)
        return true;
    // So 2 before x has no sign, while 2 before 3, x before 2 and x before y each get one; pi
    // before x has none, as pi ends in a number. With leadingUnit set the left factor is hidden,
    // and this rule does not apply.
    if (lTerm && rTerm && !leadingUnit &&
        !(endsWithRealNumber(left) && startsWithBareVariable(right)))
        return true;
    // 20-24: after a fraction.
    if (l == K::Quotient) {
        if (r == K::Power || r == K::Sum || r == K::Quotient)
            return true;
        if (r == K::VectorVariable)
            return false;
        if (isTermEqualTo(right, 1))
            return false;
        // 1/2 before x passes this test and the next and ends without a sign. 1/2 before 3 gets
        // one because 3 is no letter, and x/2 before y because the fraction itself holds a
        // variable.
        if (rTerm && (!startsWithBareVariable(right) || left.countVariables(0, 1) > 0))
            return true;
        // startsWithBareVariable holds only for terms and products, and products get their sign
        // here, so after a fraction only a term such as x goes on past this line.
        if ((!rTerm && right.isNegative()) || !startsWithBareVariable(right) || r == K::Product)
            return true;
    }
    // 25-27: after a product.
    if (l == K::Product) {
        if (rTerm || r == K::Product || r == K::Quotient || r == K::Power)
            return true;
        if (r == K::Root && left.containsNodeOfKind(K::Root))
            return true;
        if (leftIndex == 0 && r == K::MatrixNode)
            return true;
    }
    // 28: after a sum.
    if (l == K::Sum) {
        // (x+1) before 2 gets a sign, before x none. A power does not count as starting with a
        // variable, so it gets one too, unless its base is a sum, which was settled above.
        if ((rTerm || r == K::Power || r == K::Product) && !startsWithBareVariable(right))
            return true;
        if (r == K::Quotient || r == K::MatrixNode)
            return true;
    }
    // 29-30: after an absolute value.
    if (l == K::AbsoluteValue) {
        if (r == K::AbsoluteValue || rTerm || r == K::Quotient)
            return true;
        const MExpression* base = powerBase(right);
        // |x| before a power of x gets a sign, but before a power of (x+1) none, because the
        // brackets of the base already part the two.
        if (base && !needsBracketsAsBase(*base))
            return true;
    }
    // 31-32: after a root.
    if (l == K::Root) {
        if (r == K::Root || r == K::Product || rTerm || r == K::VectorVariable || r == K::Quotient)
            return true;
        const MExpression* base = powerBase(right);
        // Unlike after an absolute value, a base that is a term is exempt: a root stands directly
        // before a power of x but takes a sign before a power of |x|.
        if (base && !needsBracketsAsBase(*base) && base->kind != K::TermLeaf)
            return true;
    }
    // 33: after a function or operator notation, always.
    switch (l) {
    case K::Logarithm:
    case K::SummationNode:
    case K::LagrangeDerivative:
    case K::LeibnizDerivative:
    case K::EvaluationNode:
    case K::Limit:
    case K::IntegralNode:
        return true;
    default:
        // Without the sign, y written straight after sin x would read as part of the argument. The
        // pair sin x cos x does not get here, having been settled without a sign above.
        if (isTrigOrInverseKind(l))
            return true;
        break;
    }
    // 34-35: after a matrix or a greatest integer.
    if (l == K::MatrixNode && !(rTerm && startsWithBareVariable(right)))
        return true;
    if (l == K::GreatestInteger && (r == K::GreatestInteger || rTerm))
        return true;
    // 36-38: before operator notations.
    if ((r == K::SummationNode || r == K::LagrangeDerivative || r == K::LeibnizDerivative) &&
        !leadingUnit)
        return true;
    if ((!lTerm || !leadingUnit) && (r == K::EvaluationNode || r == K::Limit))
        return true;
    // A term stands directly before an integral, whether it is 2 or x; any other left factor that
    // gets this far takes a sign.
    if (!lTerm && r == K::IntegralNode)
        return true;
    // 39: counting notations on either side.
    const auto isCounting = [](int kind) {
        return kind == K::Factorial || kind == K::Permutations || kind == K::Combinations;
    };
    // A pair that reaches this line without a counting notation is written side by side. 2 before
    // n! gets its sign here, while two factorials were settled without one above.
    return isCounting(l) || isCounting(r);
}

bool isFunctionLetter(const MExpression& node)
{
    return isTermEqualTo(node, 1) || node.isBareLetter(0, 0);
}

bool compositionPartNeedsBrackets(const MExpression& node)
{
    if (node.kind == K::TermLeaf)
        return false;
    if (node.kind == K::Power || node.kind == K::LagrangeDerivative) {
        // The function is child 0 of a power but child 1 of a Lagrange derivative; a null child
        // counts as no letter and leads to brackets.
        const MExpression* inner = node.children.at(node.kind == K::Power ? 0 : 1);
        return !(inner && isFunctionLetter(*inner));
    }
    return true;
}

bool isDerivativeVariableLetter(const MExpression& node)
{
    return node.isBareLetter(0, 1);
}

bool functionArgumentNeedsBrackets(const MExpression& argument)
{
    // isTrigKind leaves out the inverse functions, so an arcsine as the argument takes no brackets
    // where a sine does.
    return argument.kind == K::Sum || argument.kind == K::Product || isTrigKind(argument.kind);
}

bool logArgumentNeedsBrackets(const MExpression& argument)
{
    return argument.kind == K::Sum || argument.kind == K::Product;
}

bool limitFunctionNeedsBrackets(const MExpression& function)
{
    // A fraction bar already holds its operands together, so the other quotient styles go without
    // brackets, as does a product.
    return function.kind == K::Sum ||
           (function.kind == K::Quotient && function.quotientStyle == K::QuotientInline);
}

bool leibnizFunctionNeedsBrackets(const MExpression& function)
{
    // sin x and a logarithm follow d/dx bare, whereas 2x is bracketed, being no function letter,
    // and so is an inverse function such as arcsin x.
    return !isFunctionLetter(function) && function.kind != K::Logarithm &&
           !isTrigKind(function.kind);
}
