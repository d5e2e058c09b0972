#include "MExpression.h"

#include "CompilerHints.h"
#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MNumber.h"
#include "MSummation.h"
#include "MVectorVar.h"

#include <cmath>
#include <limits>
#include <utility>

// The matrix, the vector variable, the 2D and 3D vectors, the summation, the evaluation bar and
// the integral are owned like children: copied deeply with the node, moved with it, deleted with
// it.

namespace {

// A deep copy of the object that belongs to the source's kind into target (assigned into an
// existing object of that kind, else newly copied).
template <typename T> void copyOwned(T* from, T*& to)
{
    if (!from)
        return;
    if (to)
        *to = *from;
    else
        to = new T(*from);
}

// The object of the source's kind copied into the target. Out of line, like the copying of
// children below, so that copying a leaf, the usual node, saves no registers.
ONDREL_NOINLINE void copyContentObject(const MExpression& from, MExpression& to)
{
    switch (from.kind) {
    case MExpression::MatrixNode:
        copyOwned(from.matrix, to.matrix);
        break;
    case MExpression::VectorVariable:
        copyOwned(from.vectorVariable, to.vectorVariable);
        break;
    case MExpression::Vector2D:
        copyOwned(from.vector2D, to.vector2D);
        break;
    case MExpression::Vector3D:
        copyOwned(from.vector3D, to.vector3D);
        break;
    case MExpression::SummationNode:
        copyOwned(from.summation, to.summation);
        break;
    case MExpression::EvaluationNode:
        copyOwned(from.evaluation, to.evaluation);
        break;
    case MExpression::IntegralNode:
        copyOwned(from.integral, to.integral);
        break;
    default:
        break;
    }
}

// Deep copies of the children appended to an empty list.
ONDREL_NOINLINE void copyChildren(const MNodeList& from, MNodeList& to)
{
    to.reserve(from.count());
    for (const MExpression* child : from)
        to.append(new MExpression(*child));
}

} // namespace

MExpression::MExpression(int value) : term(value) {}

MExpression::MExpression(long value)
{
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        term = MTerm(static_cast<int>(value));
    } else {
        // A term's integer coefficient is 32-bit; larger values keep their magnitude as decimals.
        term = MTerm(MNumber(static_cast<double>(value)));
        term.setSimplified(1);
    }
}

MExpression::MExpression(double value)
{
    if (!std::isfinite(value)) {
        kind = Invalid;
        state = NotSimplified;
        return;
    }
    term = MTerm(MNumber(value));
    term.setSimplified(1);
}

MExpression::MExpression(const MTerm& leafTerm) : term(leafTerm), state(NotSimplified) {}

MExpression::MExpression(const MNumber& number) : term(number), state(NotSimplified) {}

MExpression::MExpression(int nodeKind, MExpression* first, MExpression* second)
    : kind(nodeKind), state(NotSimplified)
{
    if (first)
        children.append(first);
    if (second)
        children.append(second);
}

MExpression::MExpression(const MExpression& other)
    : MPrintable(other), term(other.term), kind(other.kind), quotientStyle(other.quotientStyle),
      productSignStyle(other.productSignStyle), negativeNumberStyle(other.negativeNumberStyle),
      imaginaryStyle(other.imaginaryStyle), angleUnit(other.angleUnit), state(other.state),
      extentValid(other.extentValid), cachedExtent(other.cachedExtent)
{
    // Only the object of the node's kind: one a rewrite left behind from a former kind is not
    // part of the value.
    if (isEmbeddedKind(kind))
        copyContentObject(other, *this);
    if (!other.children.isEmpty())
        copyChildren(other.children, children);
}

MExpression& MExpression::operator=(const MExpression& other)
{
    if (this == &other)
        return *this;
    // The source may be a node inside this very tree (a rewrite assigning a node its own
    // subtree); resetting first would delete it before it is read, so copy it out first.
    MExpression copy(other);
    return *this = std::move(copy);
}

namespace {

// Moves every field of from into to, whose children and objects are already gone; from is left
// holding no children, no objects and an emptied term.
void takeFields(MExpression& to, MExpression& from)
{
    to.kind = from.kind;
    if (to.kind == MExpression::TermLeaf)
        to.term = std::move(from.term);
    else
        MTerm emptied(std::move(from.term));
    to.matrix = std::exchange(from.matrix, nullptr);
    to.summation = std::exchange(from.summation, nullptr);
    to.evaluation = std::exchange(from.evaluation, nullptr);
    to.integral = std::exchange(from.integral, nullptr);
    to.vectorVariable = std::exchange(from.vectorVariable, nullptr);
    to.vector2D = std::exchange(from.vector2D, nullptr);
    to.vector3D = std::exchange(from.vector3D, nullptr);
    to.children = std::move(from.children);
    to.quotientStyle = from.quotientStyle;
    to.productSignStyle = from.productSignStyle;
    to.negativeNumberStyle = from.negativeNumberStyle;
    to.imaginaryStyle = from.imaginaryStyle;
    to.angleUnit = from.angleUnit;
    to.state = from.state;
    to.extentValid = from.extentValid;
    to.cachedExtent = from.cachedExtent;
}

} // namespace

MExpression& MExpression::operator=(MExpression&& other) noexcept
{
    if (this == &other)
        return *this;
    // A node with neither children nor an object, the usual target (a leaf or a fresh node
    // being given its value), holds nothing the source could be part of, so the source is read
    // directly; it is left as the general way below leaves it.
    if (children.isEmpty() && !holdsAnyContentObject()) {
        takeFields(*this, other);
        return *this;
    }
    // Take everything out of the source before deleting our children: the source may be one
    // of them.
    MExpression taken(std::move(other));
    if (!children.isEmpty())
        children.deleteAll();
    if (holdsAnyContentObject())
        deleteEmbeddedObjects();
    takeFields(*this, taken);
    return *this;
}

void MExpression::copyTo(MExpression& target) const
{
    if (&target == this)
        return;
    // Copy the children before touching the target: the target may lie inside this subtree.
    std::vector<MExpression*> copies;
    copies.reserve(static_cast<size_t>(children.count()));
    for (const MExpression* child : children)
        copies.push_back(new MExpression(*child));
    target.kind = kind;
    if (kind == TermLeaf)
        target.term = term;
    copyContentObject(*this, target);
    target.state = state;
    target.extentValid = extentValid;
    target.cachedExtent = cachedExtent;
    target.quotientStyle = quotientStyle;
    target.productSignStyle = productSignStyle;
    target.negativeNumberStyle = negativeNumberStyle;
    target.imaginaryStyle = imaginaryStyle;
    target.angleUnit = angleUnit;
    target.children.reserve(target.children.count() + children.count());
    for (MExpression* copy : copies)
        target.children.append(copy);
}

void MExpression::takeOver(MExpression& other)
{
    if (&other == this)
        return;
    // Collect the other's content before deleting our children, since the other may be one of
    // them (its shell then goes with them, already emptied).
    const int otherKind = other.kind;
    // Our children do not hold our own term, so the other's term is copied straight in; nor do
    // we hold children to delete in most calls, and then the other's list moves straight in.
    if (otherKind == TermLeaf)
        term = other.term;
    const bool direct = children.isEmpty();
    MNodeList otherChildren;
    if (direct)
        children = std::move(other.children);
    else
        otherChildren = std::move(other.children);
    const qint32 otherState = other.state;
    const qint32 otherExtentValid = other.extentValid;
    const MExtent otherExtent = other.cachedExtent;
    const qint32 codes[5] = {other.quotientStyle, other.productSignStyle, other.negativeNumberStyle,
                             other.imaginaryStyle, other.angleUnit};
    // The other's object of its own kind is taken before our children go, for the same reason.
    MMatrix* otherMatrix = otherKind == MatrixNode ? std::exchange(other.matrix, nullptr) : nullptr;
    MVectorVar* otherVectorVariable =
        otherKind == VectorVariable ? std::exchange(other.vectorVariable, nullptr) : nullptr;
    MExpVector2D* otherVector2D =
        otherKind == Vector2D ? std::exchange(other.vector2D, nullptr) : nullptr;
    MExpVector3D* otherVector3D =
        otherKind == Vector3D ? std::exchange(other.vector3D, nullptr) : nullptr;
    MSummation* otherSummation =
        otherKind == SummationNode ? std::exchange(other.summation, nullptr) : nullptr;
    MEvaluation* otherEvaluation =
        otherKind == EvaluationNode ? std::exchange(other.evaluation, nullptr) : nullptr;
    MIntegral* otherIntegral =
        otherKind == IntegralNode ? std::exchange(other.integral, nullptr) : nullptr;

    if (!direct)
        children.deleteAll();
    switch (otherKind) {
    case MatrixNode:
        delete std::exchange(matrix, otherMatrix);
        break;
    case VectorVariable:
        delete std::exchange(vectorVariable, otherVectorVariable);
        break;
    case Vector2D:
        delete std::exchange(vector2D, otherVector2D);
        break;
    case Vector3D:
        delete std::exchange(vector3D, otherVector3D);
        break;
    case SummationNode:
        delete std::exchange(summation, otherSummation);
        break;
    case EvaluationNode:
        delete std::exchange(evaluation, otherEvaluation);
        break;
    case IntegralNode:
        delete std::exchange(integral, otherIntegral);
        break;
    default:
        break;
    }
    kind = otherKind;
    state = otherState;
    extentValid = otherExtentValid;
    cachedExtent = otherExtent;
    quotientStyle = codes[0];
    productSignStyle = codes[1];
    negativeNumberStyle = codes[2];
    imaginaryStyle = codes[3];
    angleUnit = codes[4];
    if (!direct)
        children = std::move(otherChildren);
}

void MExpression::hoistChild(int index)
{
    MExpression* child = children.at(index);
    if (!child)
        return;
    children.removeAt(index);
    // The child is deleted next and is no longer one of our children, so a child of an ordinary
    // kind moves its term and its children up directly; a child of a kind that owns an object goes
    // through takeOver, which settles the objects of both nodes.
    const int childKind = child->kind;
    if (isEmbeddedKind(childKind)) {
        takeOver(*child);
        delete child;
        return;
    }
    if (!children.isEmpty())
        children.deleteAll();
    kind = childKind;
    if (childKind == TermLeaf)
        term = std::move(child->term);
    state = child->state;
    extentValid = child->extentValid;
    cachedExtent = child->cachedExtent;
    quotientStyle = child->quotientStyle;
    productSignStyle = child->productSignStyle;
    negativeNumberStyle = child->negativeNumberStyle;
    imaginaryStyle = child->imaginaryStyle;
    angleUnit = child->angleUnit;
    children = std::move(child->children);
    delete child;
}

void MExpression::reset()
{
    children.deleteAll();
    kind = Invalid;
    state = NotSimplified;
    extentValid = 0;
}

void MExpression::deleteEmbeddedObjects()
{
    // Nearly every node holds none: one test instead of seven exchanges.
    if (!holdsAnyContentObject())
        return;
    delete std::exchange(matrix, nullptr);
    delete std::exchange(integral, nullptr);
    delete std::exchange(vectorVariable, nullptr);
    delete std::exchange(vector2D, nullptr);
    delete std::exchange(vector3D, nullptr);
    delete std::exchange(summation, nullptr);
    delete std::exchange(evaluation, nullptr);
}

bool MExpression::setKind(int newKind)
{
    if (kind == newKind)
        return false;
    kind = newKind;
    markChanged();
    return true;
}

void MExpression::setState(int newState, int alsoTerms)
{
    state = newState;
    if (alsoTerms && kind == TermLeaf)
        term.setSimplified(newState == Simplified || newState == Factored ? 1 : 0);
    for (MExpression* child : children)
        child->setState(newState, alsoTerms);
}

void MExpression::setDisplayOption(int code, int thisNodeOnly)
{
    if (code >= 101 && code <= 103)
        quotientStyle = code;
    else if (code >= 201 && code <= 203)
        productSignStyle = code;
    else if (code >= 301 && code <= 302)
        negativeNumberStyle = code;
    else if (code >= 401 && code <= 402)
        imaginaryStyle = code;
    else if (code >= 90 && code <= 91)
        angleUnit = code;
    else
        return;
    // A matrix node owns the code of its entries through its matrix; it has no children.
    if (kind == MatrixNode && matrix && !thisNodeOnly)
        matrix->setDisplayOption(code);
    if (kind == MatrixNode || thisNodeOnly)
        return;
    for (MExpression* child : children)
        child->setDisplayOption(code, 0);
}

void MExpression::invalidateCache()
{
    extentValid = 0;
    if (kind == TermLeaf) {
        cachedExtent = MExtent();
        term.invalidateExtent();
    }
    if (kind == SummationNode && summation)
        summation->invalidateCache();
    if (kind == EvaluationNode && evaluation)
        evaluation->invalidateCache();
    if (kind == MatrixNode && matrix)
        matrix->invalidateCache();
    if (kind == IntegralNode && integral)
        integral->invalidateCache();
    for (MExpression* child : children)
        child->invalidateCache();
}
