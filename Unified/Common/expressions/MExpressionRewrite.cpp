// The rewriting utilities generators apply to the expressions they build before showing them:
// substituting a value for a letter, replacing a sub-expression everywhere, pulling coefficients
// out of fractions, exact rational forms of numbers, mixed numbers at random, ordering the terms
// of a sum by degree and folding leading factors -1 into the next factor.
//
// None of these simplifies; what they rewrite is left not simplified for the caller.

#include "MExpression.h"

#include "MNumber.h"
#include "MVectorVar.h"
#include "RandomNumbers.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace {

// Dividing a term leaf by the pattern's term repeats while the pattern divides it. The pattern
// takes part only with variables, all of positive exponent: each division then lowers the
// leaf's exponents, which ends the loop; the bound is a guard only. (A number "divides" every
// term by the variable test, and a negative exponent raises the leaf's, so either would divide
// forever.)
constexpr int kMaxPatternDivisions = 256;

bool dividesTermsFinitely(const MTerm& pattern)
{
    int count = 0;
    MVariable* factors = pattern.factorArray(count, 1);
    bool positive = count > 0;
    for (int i = 0; i < count; ++i)
        positive = positive && factors[i].exponent > 0;
    delete[] factors;
    return positive;
}

bool integerOf(const MExpression* node, int& out)
{
    return node && node->getInteger(out);
}

// Both children of a two-child quotient are real integer constants.
bool isIntegerQuotient(const MExpression& node, int& numerator, int& denominator)
{
    return node.kind == MExpression::Quotient && node.children.count() == 2 &&
           integerOf(node.children.at(0), numerator) && integerOf(node.children.at(1), denominator);
}

qint64 magnitude(int value)
{
    return std::llabs(static_cast<qint64>(value));
}

// Whether term leaves give up factors of the pattern (step 2 below); the same for every leaf of
// one replacement, so it is worked out once.
bool patternDividesLeaves(const MExpression& pattern)
{
    return pattern.kind == MExpression::TermLeaf && !pattern.equalsInteger(1) &&
           !pattern.equalsInteger(-1) && dividesTermsFinitely(pattern.term);
}

bool replaceInTree(MExpression& node, const MExpression& pattern, const MExpression& replacement,
                   bool dividesLeaves)
{
    // 1: a node equal to the pattern becomes the replacement.
    if (node.isEqual(pattern)) {
        MExpression copy(replacement);
        node.takeOver(copy);
        node.markChanged();
        return true;
    }
    // 2: a term leaf gives up every factor of the pattern's term: 6x^2 with x -> y gives 6*y*y.
    if (node.kind == MExpression::TermLeaf) {
        if (!dividesLeaves)
            return false;
        MTerm rest = node.term;
        int k = 0;
        MTerm quotient;
        while (k < kMaxPatternDivisions && divideTerms(rest, pattern.term, quotient)) {
            rest = quotient;
            ++k;
        }
        if (k == 0)
            return false;
        node.term = rest;
        node.markChanged();
        for (int i = 0; i < k; ++i)
            node *= replacement;
        return true;
    }
    // 3: otherwise the children.
    bool changed = false;
    for (MExpression* child : node.children)
        changed = replaceInTree(*child, pattern, replacement, dividesLeaves) || changed;
    if (changed)
        node.markChanged();
    return changed;
}

// Gives the node the opposite value without a factor -1, where its shape allows: a term leaf
// negates its coefficient, a product its first factor, a quotient its numerator.
bool negateInPlace(MExpression& node)
{
    switch (node.kind) {
    case MExpression::TermLeaf:
        if (!node.term.coefficient().isValid())
            return false;
        node.term.negate();
        node.markChanged();
        return true;
    case MExpression::Product:
    case MExpression::Quotient:
        if (node.children.isEmpty() || !negateInPlace(*node.children.first()))
            return false;
        node.markChanged();
        return true;
    default:
        return false;
    }
}

// The degree by which sums are ordered: term leaves count their exponents (a plain e is a
// constant), products add, a quotient has its numerator's degree over a constant denominator, a
// whole power of a polynomial multiplies, roots and logarithms of constants are constants;
// anything else is no polynomial (-1) and goes last.
int orderingDegree(const MExpression& node)
{
    if (!node.containsVariables(0))
        return 0;
    switch (node.kind) {
    case MExpression::TermLeaf:
        return node.term.degree(1);
    case MExpression::Sum: {
        int highest = 0;
        for (const MExpression* child : node.children)
            highest = std::max(highest, orderingDegree(*child));
        return highest;
    }
    case MExpression::Product: {
        int total = 0;
        for (const MExpression* child : node.children) {
            const int d = orderingDegree(*child);
            if (d < 0)
                return -1;
            total += d;
        }
        return total;
    }
    case MExpression::Quotient: {
        const MExpression* denominator = node.children.at(1);
        if (node.children.count() != 2 || denominator->kind != MExpression::TermLeaf ||
            denominator->term.variableCount(1, 1) != 0)
            return -1;
        return orderingDegree(*node.children.at(0));
    }
    case MExpression::Power: {
        int exponent = 0;
        const MExpression* base = node.children.at(0);
        if (node.children.count() != 2 || !integerOf(node.children.at(1), exponent) ||
            exponent < 0 || exponent > 1000)
            return -1;
        const int d = orderingDegree(*base);
        return d < 0 ? -1 : d * exponent;
    }
    default:
        return -1;
    }
}

} // namespace

void MExpression::substitute(char variable, const MExpression& value, int flag)
{
    if (kind == TermLeaf) {
        MExpression replaced = term.substitute(variable, value, flag);
        takeOver(replaced);
        // Every node of the result counts as rewritten, the copies of the value included.
        setState(NotSimplified);
        invalidateCache();
        return;
    }
    markChanged();
    for (MExpression* child : children)
        child->substitute(variable, value, flag);
}

bool MExpression::replaceAll(const MExpression& pattern, const MExpression& replacement)
{
    // The pattern or the replacement may be a node of this very tree; work from copies.
    const MExpression patternCopy(pattern);
    const MExpression replacementCopy(replacement);
    return replaceInTree(*this, patternCopy, replacementCopy, patternDividesLeaves(patternCopy));
}

// 3 + x^2 + 2x -> x^2 + 2x + 3
bool MExpression::sortTermsByDegree()
{
    if (kind != Sum)
        return false;
    bool moved = false;
    for (int position = 0; position + 1 < children.count(); ++position) {
        int best = position;
        int bestDegree = orderingDegree(*children.at(position));
        for (int i = position + 1; i < children.count(); ++i) {
            const int d = orderingDegree(*children.at(i));
            if (d > bestDegree) {
                best = i;
                bestDegree = d;
            }
        }
        if (best != position) {
            MExpression* taken = children.replaceAt(best, children.at(position));
            children.replaceAt(position, taken);
            moved = true;
        }
    }
    if (moved)
        markChanged();
    return true;
}

// 0.75 -> 3/4, -2.5 -> -5/2, 4.0 -> 4; 3/4 and 7 stay and answer true
bool MExpression::toRationalNumber()
{
    int numerator = 0;
    int denominator = 0;
    if (getInteger(numerator) || isIntegerQuotient(*this, numerator, denominator))
        return true;
    if (kind != TermLeaf || term.variableCount(0, 0) != 0)
        return false;
    const MNumber coefficient = term.coefficient();
    if (!coefficient.isReal())
        return false;
    qint64 n = 0;
    qint64 d = 1;
    switch (coefficient.kind()) {
    case MNumber::KindFraction:
    case MNumber::KindMixed:
        // A fraction coefficient is as rational as the quotient it stands for.
        n = coefficient.numerator();
        d = coefficient.denominator();
        break;
    case MNumber::KindDecimal: {
        // The decimal as written (at most 12 significant digits) over a power of ten; a value
        // written with an exponent is too large or too small for 32-bit parts.
        const CString text = coefficient.decimalText();
        const int point = text.indexOf('.');
        if (text.indexOf('e') >= 0 || point < 0)
            return false;
        const int places = text.length() - point - 1;
        if (places > 9)
            return false;
        for (int i = 0; i < places; ++i)
            d *= 10;
        const double scaled = std::round(coefficient.value() * static_cast<double>(d));
        if (!(std::fabs(scaled) < 2147483647.0))
            return false;
        n = static_cast<qint64>(scaled);
        break;
    }
    default:
        return false;
    }
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const qint64 g = std::gcd(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    if (d == 0 || n < INT32_MIN || n > INT32_MAX || d > INT32_MAX)
        return false;
    if (d == 1) {
        term = MTerm(static_cast<int>(n));
        markChanged();
        return true;
    }
    MExpression quotient = MExpression(static_cast<int>(n)) / MExpression(static_cast<int>(d));
    takeOver(quotient);
    markChanged();
    return true;
}

void MExpression::splitFraction(MExpression& numerator, MExpression& denominator) const
{
    // Copies first: the outputs may be nodes of this tree.
    if (kind == Quotient && children.count() == 2) {
        MExpression top(*children.at(0));
        MExpression bottom(*children.at(1));
        numerator = std::move(top);
        denominator = std::move(bottom);
        return;
    }
    MExpression whole(*this);
    numerator = std::move(whole);
    denominator = MExpression(1);
}

// 7/2 -> 3 1/2; 2/7 and 4/4 are no mixed numbers
bool MExpression::toMixedNumber(MExpression& out) const
{
    int n = 0;
    int d = 0;
    if (!isIntegerQuotient(*this, n, d) || d == 0 || magnitude(d) >= magnitude(n))
        return false;
    MNumber mixed(n, d, true, false);
    mixed.reduce();
    out = MExpression(mixed);
    return true;
}

bool MExpression::convertToMixedNumber()
{
    MExpression mixed;
    if (!toMixedNumber(mixed))
        return false;
    takeOver(mixed);
    markChanged();
    return true;
}

void MExpression::randomMixedNumbers(int percent)
{
    int n = 0;
    int d = 0;
    if (isIntegerQuotient(*this, n, d)) {
        if (d != 0 && magnitude(d) < magnitude(n) && percentChance(percent))
            convertToMixedNumber();
        return;
    }
    for (MExpression* child : children)
        child->randomMixedNumbers(percent);
}

// 3x/4 -> (3/4) * x; with alsoProducts (3 * x * y)/4 -> (3/4) * x * y
bool MExpression::separateCoefficients(int alsoProducts)
{
    for (MExpression* child : children)
        child->separateCoefficients(alsoProducts);
    if (kind != Quotient || children.count() != 2)
        return true;
    const MExpression* numerator = children.at(0);
    const MExpression* denominator = children.at(1);
    if (numerator->kind == TermLeaf && denominator->kind == TermLeaf &&
        numerator->term.variableCount(1, 1) > 0 && denominator->term.variableCount(1, 1) == 0) {
        MExpression result = (MExpression(numerator->term.coefficient()) / *denominator) *
                             MExpression(numerator->term.variablePart(0, 0));
        takeOver(result);
        markChanged();
        return true;
    }
    int value = 0;
    if (alsoProducts && denominator->getInteger(value) && numerator->kind == Product &&
        numerator->children.count() > 1 && numerator->children.first()->getInteger(value)) {
        MExpression result;
        result.kind = Product;
        result.markChanged();
        result.children.append(new MExpression(*numerator->children.first() / *denominator));
        for (int i = 1; i < numerator->children.count(); ++i)
            result.children.append(new MExpression(*numerator->children.at(i)));
        takeOver(result);
        markChanged();
    }
    return true;
}

namespace {

// The expressions an embedded object owns, as its printable parts list them: matrix entries,
// vector components, a summation's bound and summand, a bar's expression and values, an
// integral's parts. The parts list is read-only, but the node owns its object and is itself
// being rewritten, and no part is shared with anything else, so each part is folded in place.
// A vector variable folds its subscript through its own variable record.
bool foldLeadingMinusOneInObject(MExpression& node)
{
    if (node.kind == MExpression::VectorVariable)
        return node.vectorVariable && node.vectorVariable->foldSubscriptSigns();
    if (!MExpression::isEmbeddedKind(node.kind))
        return false;
    MPrintableList parts;
    node.embeddedChildren(parts);
    bool changed = false;
    for (const MPrintable* part : parts) {
        if (const auto* expression = dynamic_cast<const MExpression*>(part))
            changed = const_cast<MExpression*>(expression)->foldLeadingMinusOne() || changed;
    }
    // The object's own layout cache measured the old parts.
    if (changed)
        node.invalidateCache();
    return changed;
}

} // namespace

// -1 * x * y -> (-x) * y; -1 * 3/4 -> (-3)/4; -1 * (a + b) stays; also inside embedded objects
bool MExpression::foldLeadingMinusOne()
{
    bool changed = foldLeadingMinusOneInObject(*this);
    for (MExpression* child : children)
        changed = child->foldLeadingMinusOne() || changed;
    if (kind == Product && children.count() >= 2 && children.at(0)->equalsInteger(-1) &&
        negateInPlace(*children.at(1))) {
        children.deleteAt(0);
        if (children.count() == 1)
            hoistChild(0);
        markChanged();
        return true;
    }
    if (changed)
        extentValid = 0;
    return changed;
}
