// Sums and products of matrix nodes: same-size matrices of a sum added, neighbouring matrix
// factors of a product multiplied, and a matrix times one term scaled, the entries simplified
// afterwards.
//
// A matrix shown as a determinant stands for a number, not for the grid: det A + det B is not
// det(A + B), and k * det A is not det(kA), so determinant nodes never take part here.

#include "MExpression.h"

#include "MMatrix.h"

#include <utility>

namespace {

bool isGridMatrix(const MExpression* node)
{
    return node && node->kind == MExpression::MatrixNode && node->matrix &&
           !node->matrix->determinant && node->matrix->hasEntries();
}

// The entries of a rebuilt matrix: 800 factors them, anything else simplifies.
int entryOperation(int operation)
{
    return operation == kResimplifyFactor ? kSimplifyFactor : kSimplifyExpand;
}

} // namespace

// A + ... + B -> (A + B) + ... for matrices of one size; the later matrix is removed.
void MExpression::addMatricesInSum(int operation)
{
    if (kind != Sum)
        return;
    bool changed = false;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* target = children.at(i);
        if (!isGridMatrix(target))
            continue;
        for (int j = i + 1; j < children.count();) {
            MExpression* other = children.at(j);
            if (!isGridMatrix(other) || !canAddMatrices(*target->matrix, *other->matrix)) {
                ++j;
                continue;
            }
            addMatrices(*target->matrix, *other->matrix, *target->matrix);
            target->matrix->simplifyEntries(entryOperation(operation));
            target->markChanged();
            children.removeAt(j);
            delete other;
            changed = true;
        }
    }
    if (changed)
        markChanged();
}

// A * B -> AB for neighbouring factors with A's columns = B's rows, the same place tried again
// with its new neighbour; then t * A or A * t (exactly two factors, t a term leaf) -> tA.
void MExpression::multiplyMatricesInProduct(int operation)
{
    if (kind != Product)
        return;
    const int entries = entryOperation(operation);
    bool changed = false;
    for (int i = 0; i + 1 < children.count();) {
        MExpression* left = children.at(i);
        MExpression* right = children.at(i + 1);
        if (!isGridMatrix(left) || !isGridMatrix(right) ||
            !canMultiplyMatrices(*left->matrix, *right->matrix)) {
            ++i;
            continue;
        }
        multiplyMatrices(*left->matrix, *right->matrix, *left->matrix);
        left->matrix->simplifyEntries(entries);
        left->markChanged();
        children.removeAt(i + 1);
        delete right;
        changed = true;
    }
    if (children.count() == 2) {
        MExpression* first = children.at(0);
        MExpression* second = children.at(1);
        const bool termFirst = first->kind == TermLeaf && isGridMatrix(second);
        const bool termSecond = second->kind == TermLeaf && isGridMatrix(first);
        if (termFirst || termSecond) {
            MExpression* matrixNode = termFirst ? second : first;
            const MExpression& factor = termFirst ? *first : *second;
            MMatrix scaled =
                termFirst ? factor * *matrixNode->matrix : *matrixNode->matrix * factor;
            scaled.simplifyEntries(entries);
            *matrixNode->matrix = std::move(scaled);
            matrixNode->markChanged();
            // The product keeps the scaled matrix alone; its caller collapses it.
            const int termIndex = termFirst ? 0 : 1;
            MExpression* term = children.at(termIndex);
            children.removeAt(termIndex);
            delete term;
            changed = true;
        }
    }
    if (changed)
        markChanged();
}
