// Sums and scalar products of component vectors: vectors of one dimension in a sum added, and a
// term times a vector scaled, the components simplified afterwards.

#include "MExpression.h"

#include "MExpVectorBase.h"

namespace {

bool hasComponents(const MExpression* node)
{
    return node && node->componentVector() != nullptr;
}

// The components of a rebuilt vector: 800 factors them, anything else simplifies.
void simplifyComponents(MExpVectorBase& vector, int operation)
{
    vector.simplifyComponents(operation == kResimplifyFactor ? kSimplifyFactor : kSimplifyExpand);
}

} // namespace

// u + ... + v -> (u + v) + ... for vectors of one dimension; the later vector is removed.
void MExpression::addVectorsInSum(int operation)
{
    if (kind != Sum)
        return;
    bool changed = false;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* target = children.at(i);
        if (!hasComponents(target))
            continue;
        bool added = false;
        for (int j = i + 1; j < children.count();) {
            MExpression* other = children.at(j);
            if (!hasComponents(other) || other->kind != target->kind) {
                ++j;
                continue;
            }
            target->componentVector()->add(*other->componentVector());
            children.removeAt(j);
            delete other;
            added = true;
        }
        if (added) {
            simplifyComponents(*target->componentVector(), operation);
            target->markChanged();
            changed = true;
        }
    }
    if (changed)
        markChanged();
}

// t * v or v * t (exactly two factors, t a term leaf) -> tv; the product keeps the vector alone
// and its caller collapses it.
void MExpression::scaleVectorInProduct(int operation)
{
    if (kind != Product || children.count() != 2)
        return;
    MExpression* first = children.at(0);
    MExpression* second = children.at(1);
    const bool termFirst = first->kind == TermLeaf && hasComponents(second);
    const bool termSecond = second->kind == TermLeaf && hasComponents(first);
    if (!termFirst && !termSecond)
        return;
    MExpression* vectorNode = termFirst ? second : first;
    const int termIndex = termFirst ? 0 : 1;
    MExpression* term = children.at(termIndex);
    vectorNode->componentVector()->scale(*term);
    simplifyComponents(*vectorNode->componentVector(), operation);
    vectorNode->markChanged();
    children.removeAt(termIndex);
    delete term;
    markChanged();
}
