// Whether an expression is a polynomial, and of what degree. Both work on copies; the tree asked
// about is left as it is.
#include "MExpression.h"

#include "MNumber.h"
#include "MVariable.h"

namespace {

// Absolute values, roots, logarithms, the trigonometric functions and their inverses, the
// greatest integer, factorials, permutations, combinations, vectors and norms.
bool isNonPolynomialKind(int kind)
{
    return (kind >= MExpression::AbsoluteValue && kind <= MExpression::Logarithm) ||
           (kind >= MExpression::Sine && kind <= MExpression::ArcTangent) ||
           (kind >= MExpression::ArcSecant && kind <= MExpression::ArcCotangent) ||
           (kind >= MExpression::GreatestInteger && kind <= MExpression::Norm);
}

bool containsNonPolynomialKind(const MExpression& node)
{
    if (isNonPolynomialKind(node.kind))
        return true;
    for (const MExpression* child : node.children) {
        if (containsNonPolynomialKind(*child))
            return true;
    }
    return false;
}

// A power whose exponent holds a variable anywhere in the tree, e and pi included: 2^x is no
// polynomial however deep it sits (the quick test does not look into numerators and bases).
bool hasExponentWithVariable(const MExpression& node)
{
    if (node.kind == MExpression::Power && node.children.count() >= 2 &&
        node.children.at(1)->containsVariables(0))
        return true;
    for (const MExpression* child : node.children) {
        if (hasExponentWithVariable(*child))
            return true;
    }
    return false;
}

bool hasVariableOtherThanEAndPi(const MExpression& node)
{
    return node.countVariables(1, 1) > 0;
}

// The degree of a simplified polynomial, read off its shape: max over a sum's terms (from 0),
// the total over a product's factors, the numerator of a quotient, the exponents of a term
// leaf's variables without the letter e; roots and logarithms are constants.
int shapeDegree(const MExpression& node)
{
    switch (node.kind) {
    case MExpression::Sum: {
        int highest = 0;
        for (const MExpression* child : node.children)
            highest = qMax(highest, shapeDegree(*child));
        return highest;
    }
    case MExpression::Product: {
        int total = 0;
        for (const MExpression* child : node.children) {
            const int d = shapeDegree(*child);
            if (d < 0)
                return -1;
            total += d;
        }
        return total;
    }
    case MExpression::Quotient:
        return node.children.isEmpty() ? -1 : shapeDegree(*node.children.at(0));
    case MExpression::TermLeaf:
        return node.term.degree(1);
    case MExpression::Root:
    case MExpression::Logarithm:
        return 0;
    default:
        return -1;
    }
}

// Whether replacing the symbol by 1 could change the tree. Only a term leaf holding the symbol
// gives it up or equals it, and simplifying sums, products, quotients and powers of leaves
// without it never makes it; any other kind (an inverse function has exact values in pi) is
// taken as able to.
bool mayReplaceSymbol(const MExpression& node, char symbol)
{
    switch (node.kind) {
    case MExpression::TermLeaf:
        return node.term.containsSymbol(symbol);
    case MExpression::Sum:
    case MExpression::Product:
    case MExpression::Quotient:
    case MExpression::Power:
        for (const MExpression* child : node.children) {
            if (mayReplaceSymbol(*child, symbol))
                return true;
        }
        return false;
    default:
        return true;
    }
}

// Degrees read off factors stay below this, so that no sum of exponents overflows; a larger one
// is left to the general way.
constexpr int kMaxReadDegree = 1 << 20;

// The letter and total exponent of a term leaf with a nonzero real integer coefficient whose
// factors are all one plain letter with exponents from 0 up (letter 0 for a number); false for any
// other leaf.
bool readPlainMonomial(const MExpression& leaf, char& letter, int& exponent)
{
    const MNumber& coefficient = leaf.term.coefficient();
    if (coefficient.kind() != MNumber::KindInteger || coefficient.isImaginary() ||
        coefficient.integer() == 0)
        return false;
    letter = 0;
    exponent = 0;
    const MVariableList& factors = leaf.term.variables();
    for (int i = 0; i < factors.count(); ++i) {
        const MVariable& factor = factors.at(i);
        const char symbol = factor.symbol;
        if (!isUnknownLetter(symbol) || factor.exponent < 0 ||
            factor.exponent > kMaxReadDegree - exponent || factor.subscript() ||
            (letter != 0 && symbol != letter))
            return false;
        letter = symbol;
        exponent += factor.exponent;
    }
    return true;
}

// The degree of a simplified factor that is surely a nonzero polynomial in one letter: such a
// term leaf, or a sum of two or more of them in the same letter with distinct exponents, so that
// no two of its terms are alike. -1 for any other factor.
int nonzeroFactorDegree(const MExpression& factor)
{
    if (factor.state != MExpression::Simplified)
        return -1;
    char letter = 0;
    int exponent = 0;
    if (factor.kind == MExpression::TermLeaf)
        return readPlainMonomial(factor, letter, exponent) ? exponent : -1;
    if (factor.kind != MExpression::Sum || factor.children.count() < 2 ||
        factor.children.count() > 8)
        return -1;
    int exponents[8];
    int highest = 0;
    char sumLetter = 0;
    for (int i = 0; i < factor.children.count(); ++i) {
        const MExpression& summand = *factor.children.at(i);
        if (summand.kind != MExpression::TermLeaf || !readPlainMonomial(summand, letter, exponent))
            return -1;
        if (letter != 0) {
            if (sumLetter != 0 && letter != sumLetter)
                return -1;
            sumLetter = letter;
        }
        for (int j = 0; j < i; ++j) {
            if (exponents[j] == exponent)
                return -1;
        }
        exponents[i] = exponent;
        highest = qMax(highest, exponent);
    }
    return highest;
}

// The degree of a product whose factors are all such nonzero polynomials: the sum of theirs,
// since a product of nonzero real polynomials has the summed degree, whatever multiplying out
// and gathering its terms makes of it. -1 when some factor is not of that form.
int productOfNonzeroFactorsDegree(const MExpression& product)
{
    if (product.kind != MExpression::Product || product.children.isEmpty())
        return -1;
    int total = 0;
    for (const MExpression* factor : product.children) {
        const int d = nonzeroFactorDegree(*factor);
        if (d < 0 || d > kMaxReadDegree - total)
            return -1;
        total += d;
    }
    return total;
}

} // namespace

bool MExpression::hasConstantDenominators() const
{
    if ((kind == Quotient || kind == Power) && children.count() >= 2)
        return !children.at(1)->containsVariables(0);
    for (const MExpression* child : children) {
        if (!child->hasConstantDenominators())
            return false;
    }
    return true;
}

bool MExpression::isPolynomialAtSight() const
{
    // (x+1)^2 and (1/x)/2 pass here: exponents and numerators are not looked into.
    return !containsNonPolynomialKind(*this) && !isImaginary() && hasConstantDenominators() &&
           !hasExponentWithVariable(*this);
}

bool MExpression::isPolynomial() const
{
    if (isPolynomialAtSight())
        return true;

    MExpression copy(*this);
    copy.simplify(kSimplifyExpand);
    switch (copy.kind) {
    case Sum:
    case Product:
        for (const MExpression* child : copy.children) {
            if (!child->isPolynomial())
                return false;
        }
        return true;
    case TermLeaf:
        // 2ix is no polynomial: an imaginary coefficient fails here as in the quick test.
        return !copy.term.coefficient().isImaginary();
    case Quotient:
        return copy.children.count() == 2 && copy.children.at(0)->isPolynomial() &&
               copy.children.at(1)->kind == TermLeaf &&
               !hasVariableOtherThanEAndPi(*copy.children.at(1));
    case Root:
    case Logarithm:
        for (const MExpression* child : copy.children) {
            if (hasVariableOtherThanEAndPi(*child))
                return false;
        }
        return true;
    default:
        return false;
    }
}

int MExpression::degree(int ignorePi, int ignoreE) const
{
    if (!containsVariables(0))
        return 0;
    // The replacements compare every node with the symbol in value, through simplified copies;
    // a tree they cannot change skips them.
    const bool replaces = (ignorePi && mayReplaceSymbol(*this, char(SymbolPi))) ||
                          (ignoreE && mayReplaceSymbol(*this, 'e'));
    // A simplified tree with nothing to replace reads the same as its copy would.
    if (!replaces && state == Simplified)
        return isPolynomial() ? shapeDegree(*this) : -1;
    // A product of finished factors that are surely nonzero polynomials needs no multiplying out.
    if (!replaces) {
        const int summed = productOfNonzeroFactorsDegree(*this);
        if (summed >= 0)
            return summed;
    }
    MExpression copy(*this);
    if (replaces && ignorePi)
        copy.replaceAll(MExpression(MTerm(int(SymbolPi), 1, 1)), MExpression(1));
    if (replaces && ignoreE)
        copy.replaceAll(MExpression(MTerm('e', 1)), MExpression(1));
    copy.simplifyNode();
    if (!copy.isPolynomial())
        return -1;
    return shapeDegree(copy);
}
