// Reshaping for generators: a fraction cut to its numerator, absolute values dropped, the tree
// negated and transformed, sums ordered by the exponent of one letter, and builders of two-child
// nodes. Nothing here simplifies.

#include "MExpression.h"

#include <utility>

// a/b -> a
void MExpression::keepNumerator()
{
    if (kind == Quotient && children.count() >= 1)
        hoistChild(0);
}

// |a| -> a, bottom-up; every node visited is left not simplified.
void MExpression::removeAbsoluteValues()
{
    for (MExpression* child : children)
        child->removeAbsoluteValues();
    if (kind == AbsoluteValue && children.count() == 1)
        hoistChild(0);
    state = NotSimplified;
    extentValid = 0;
}

// -(tree), then the operation.
void MExpression::negateAndTransform(int operation)
{
    *this *= MExpression(-1);
    transform(operation);
}

// Selection sort of a sum of term leaves by the letter's exponent: 500 rising, 501 falling; the
// first of equal exponents wins, so equal ones keep no particular order beyond that.
bool MExpression::sortTermsByExponent(char letter, int order)
{
    if (kind != Sum || letter == 0 || (order != 500 && order != 501))
        return false;
    for (const MExpression* child : children) {
        if (child->kind != TermLeaf)
            return false;
    }
    const int n = children.count();
    for (int position = 0; position + 1 < n; ++position) {
        int best = position;
        int bestExponent = children.at(position)->term.exponentOf(letter);
        for (int i = position + 1; i < n; ++i) {
            const int exponent = children.at(i)->term.exponentOf(letter);
            if (order == 500 ? exponent < bestExponent : exponent > bestExponent) {
                best = i;
                bestExponent = exponent;
            }
        }
        if (best != position) {
            MExpression first(*children.at(position));
            MExpression second(*children.at(best));
            *children.at(position) = std::move(second);
            *children.at(best) = std::move(first);
        }
    }
    markChanged();
    return true;
}

bool MExpression::sortTermsByLeadingVariable(int order)
{
    if (kind != Sum || children.count() == 0)
        return false;
    // The leading variable of a term: its largest positive exponent, the first on ties, e not
    // counted.
    const auto leadingLetter = [](const MExpression& node) -> char {
        return node.kind == TermLeaf ? node.term.leadingSymbol(1) : 0;
    };
    char letter = leadingLetter(*children.at(0));
    if (letter == 0)
        letter = leadingLetter(*children.at(children.count() - 1));
    if (letter == 0)
        return false;
    sortTermsByExponent(letter, order);
    return true;
}

MExpression& makeBinaryNode(MExpression& out, int kind, const MExpression& first,
                            const MExpression& second)
{
    MExpression node;
    node.kind = kind;
    node.children.append(new MExpression(first));
    node.children.append(new MExpression(second));
    node.markChanged();
    out = std::move(node);
    return out;
}

MExpression& makePermutations(MExpression& out, const MExpression& n, const MExpression& k)
{
    return makeBinaryNode(out, MExpression::Permutations, n, k);
}

MExpression& makeCombinations(MExpression& out, const MExpression& n, const MExpression& k)
{
    return makeBinaryNode(out, MExpression::Combinations, n, k);
}
