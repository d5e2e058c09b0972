// The expression parser's reading of matrix texts: the matrix class reads its own text and the
// node takes the matrix.

#include "MExpressionParser.h"
#include "MMatrix.h"

#include <utility>

namespace ExpressionParser {

bool readMatrix(MExpression& node, const std::string& text, bool determinant)
{
    MMatrix* matrix = new MMatrix(text.c_str());
    if (!matrix->hasEntries()) {
        delete matrix;
        return false;
    }
    noteMatrixRead();
    matrix->determinant = determinant ? 1 : 0;
    refuse(node);
    delete std::exchange(node.matrix, matrix);
    node.kind = MExpression::MatrixNode;
    node.markChanged();
    return true;
}

} // namespace ExpressionParser
