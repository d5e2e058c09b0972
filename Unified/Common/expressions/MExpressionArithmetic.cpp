// The structural builders of expression arithmetic: each makes one new operator node over deep
// copies of its operands (temporaries move in instead) and leaves it not simplified. None of them
// looks at what the operands are (beyond the product test of *=), so a - b is always a + (-1)*b
// and x + 0 keeps its 0; the algebra tidies these raw trees when a caller asks for it.

#include "MExpression.h"

namespace {

// A fresh node of the kind with the default display codes, not simplified, no cache.
MExpression makeNode(int kind)
{
    MExpression node;
    node.kind = kind;
    node.markChanged();
    return node;
}

// Each operand is copied, or moved when the caller hands over a temporary or a dying value.
template <typename First, typename Second>
MExpression binaryNode(int kind, First&& first, Second&& second)
{
    MExpression node = makeNode(kind);
    node.children.append(new MExpression(std::forward<First>(first)));
    node.children.append(new MExpression(std::forward<Second>(second)));
    return node;
}

// product(-1, operand), the -1 made in its place.
template <typename Operand> MExpression negatedNode(Operand&& operand)
{
    MExpression node = makeNode(MExpression::Product);
    node.children.append(new MExpression(-1));
    node.children.append(new MExpression(std::forward<Operand>(operand)));
    return node;
}

} // namespace

// a + b -> sum(a, b)
MExpression MExpression::operator+(const MExpression& other) const&
{
    return binaryNode(Sum, *this, other);
}

MExpression MExpression::operator+(MExpression&& other) const&
{
    return binaryNode(Sum, *this, std::move(other));
}

MExpression MExpression::operator+(const MExpression& other) &&
{
    return binaryNode(Sum, std::move(*this), other);
}

MExpression MExpression::operator+(MExpression&& other) &&
{
    return binaryNode(Sum, std::move(*this), std::move(other));
}

// -a -> product(-1, a)
MExpression MExpression::operator-() const&
{
    return negatedNode(*this);
}

MExpression MExpression::operator-() &&
{
    return negatedNode(std::move(*this));
}

// a - b -> sum(a, product(-1, b))
MExpression MExpression::operator-(const MExpression& other) const&
{
    return binaryNode(Sum, *this, -other);
}

MExpression MExpression::operator-(MExpression&& other) const&
{
    return binaryNode(Sum, *this, -std::move(other));
}

MExpression MExpression::operator-(const MExpression& other) &&
{
    return binaryNode(Sum, std::move(*this), -other);
}

MExpression MExpression::operator-(MExpression&& other) &&
{
    return binaryNode(Sum, std::move(*this), -std::move(other));
}

// a * b -> product(a, b)
MExpression MExpression::operator*(const MExpression& other) const&
{
    return binaryNode(Product, *this, other);
}

MExpression MExpression::operator*(MExpression&& other) const&
{
    return binaryNode(Product, *this, std::move(other));
}

MExpression MExpression::operator*(const MExpression& other) &&
{
    return binaryNode(Product, std::move(*this), other);
}

MExpression MExpression::operator*(MExpression&& other) &&
{
    return binaryNode(Product, std::move(*this), std::move(other));
}

// a / b -> quotient(a, b)
MExpression MExpression::operator/(const MExpression& denominator) const&
{
    return binaryNode(Quotient, *this, denominator);
}

MExpression MExpression::operator/(MExpression&& denominator) const&
{
    return binaryNode(Quotient, *this, std::move(denominator));
}

MExpression MExpression::operator/(const MExpression& denominator) &&
{
    return binaryNode(Quotient, std::move(*this), denominator);
}

MExpression MExpression::operator/(MExpression&& denominator) &&
{
    return binaryNode(Quotient, std::move(*this), std::move(denominator));
}

// a ^ b -> power(a, b)
MExpression MExpression::operator^(const MExpression& exponent) const
{
    return binaryNode(Power, *this, exponent);
}

namespace {

// this = kind(this, second) as taking over binaryNode(kind, this, second) leaves it, without the
// deep copy of this: the old content moves whole into the first operand. A node holding a
// content object takes the copying way, which keeps every object where it was.
bool wrapInBinaryNode(MExpression& node, int kind, MExpression* second)
{
    if (node.matrix || node.summation || node.evaluation || node.integral || node.vectorVariable ||
        node.vector2D || node.vector3D)
        return false;
    auto* first = new MExpression(std::move(node));
    // takeOver leaves the term of a node that is no term leaf as it was.
    node.term = first->term;
    // The display codes and cache of a fresh node (makeNode), set without building one.
    node.kind = kind;
    node.quotientStyle = MExpression::QuotientStacked;
    node.productSignStyle = MExpression::ProductDot;
    node.negativeNumberStyle = MExpression::NegativePlain;
    node.imaginaryStyle = MExpression::ImaginaryPlain;
    node.angleUnit = MExpression::AngleDegrees;
    node.cachedExtent = MExtent();
    node.markChanged();
    node.children.append(first);
    node.children.append(second);
    return true;
}

} // namespace

MExpression& MExpression::operator+=(const MExpression& other)
{
    // Copy the operand first: it may be this node or lie inside it.
    auto* second = new MExpression(other);
    if (wrapInBinaryNode(*this, Sum, second))
        return *this;
    delete second;
    MExpression sum = *this + other;
    takeOver(sum);
    return *this;
}

MExpression& MExpression::operator-=(const MExpression& other)
{
    auto* second = new MExpression(-other);
    if (wrapInBinaryNode(*this, Sum, second))
        return *this;
    delete second;
    MExpression difference = *this - other;
    takeOver(difference);
    return *this;
}

MExpression& MExpression::operator/=(const MExpression& other)
{
    auto* second = new MExpression(other);
    if (wrapInBinaryNode(*this, Quotient, second))
        return *this;
    delete second;
    MExpression quotient = *this / other;
    takeOver(quotient);
    return *this;
}

namespace {

// node *= factor, the factor already its own node.
MExpression& appendFactor(MExpression& node, MExpression* factor)
{
    if (node.kind != MExpression::Product) {
        // The old content moves whole into a new first factor; this node keeps its address and
        // its own display codes.
        MExpression* first = new MExpression();
        if (MExpression::isEmbeddedKind(node.kind)) {
            first->takeOver(node);
        } else {
            // takeOver into a fresh node, spelt out: no children to delete, no object to move.
            first->kind = node.kind;
            if (node.kind == MExpression::TermLeaf)
                first->term = node.term;
            first->children = std::move(node.children);
            first->state = node.state;
            first->extentValid = node.extentValid;
            first->cachedExtent = node.cachedExtent;
            first->quotientStyle = node.quotientStyle;
            first->productSignStyle = node.productSignStyle;
            first->negativeNumberStyle = node.negativeNumberStyle;
            first->imaginaryStyle = node.imaginaryStyle;
            first->angleUnit = node.angleUnit;
        }
        node.children.clear();
        node.kind = MExpression::Product;
        node.children.append(first);
    }
    node.children.append(factor);
    node.markChanged();
    return node;
}

} // namespace

MExpression& MExpression::operator*=(const MExpression& other)
{
    // Copy the operand first: it may be this node or lie inside it.
    return appendFactor(*this, new MExpression(other));
}

MExpression& MExpression::operator*=(MExpression&& other)
{
    // A value handed over is neither this node nor inside it: it moves in whole.
    return appendFactor(*this, new MExpression(std::move(other)));
}

MExpression& makeFunctionNode(MExpression& out, int kind, const MExpression& argument)
{
    MExpression node;
    node.kind = kind;
    node.markChanged();
    node.children.append(new MExpression(argument));
    out = std::move(node);
    return out;
}

MExpression& makeAbsoluteValue(MExpression& out, const MExpression& inner)
{
    return makeFunctionNode(out, MExpression::AbsoluteValue, inner);
}

MExpression& makeRoot(MExpression& out, const MExpression& index, const MExpression& radicand)
{
    MExpression node;
    node.kind = MExpression::Root;
    node.markChanged();
    node.children.append(new MExpression(index));
    node.children.append(new MExpression(radicand));
    out = std::move(node);
    return out;
}

MExpression& makeSquareRoot(MExpression& out, const MExpression& radicand)
{
    return makeRoot(out, MExpression(2), radicand);
}
