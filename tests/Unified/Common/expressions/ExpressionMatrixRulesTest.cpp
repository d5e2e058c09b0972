// Matrix nodes inside the simplifier: sums of same-size matrices, products of neighbouring
// matrices and a matrix scaled by one term, under operations 600, 601 and 610.
#include "MExpression.h"
#include "MMatrix.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using E = MExpression;

std::string simplified(const char* typed, int operation)
{
    E e(typed);
    e.simplify(operation);
    if (e.kind == E::MatrixNode && e.matrix)
        return e.matrix->inputText().text();
    return "(" + std::string(e.toString().text()) + ")";
}

TEST(ExpressionMatrixRulesTest, SumsProductsAndScaling)
{
    struct Case
    {
        const char* typed;
        const char* result; // a matrix's typed text, or the debug text of what is left in ()
    } cases[] = {
        {"[[1, 2], [3, 4]] + [[5, 6], [7, 8]]", "[[6, 8], [10, 12]]"},
        {"[[1, 2], [3, 4]] - [[1, 2], [3, 4]]", "[[0, 0], [0, 0]]"},
        {"[[1, 2], [3, 4]] * [[5, 6], [7, 8]]", "[[19, 22], [43, 50]]"},
        {"[[5, 6], [7, 8]] * [[1, 2], [3, 4]]", "[[23, 34], [31, 46]]"},
        {"[[1, 2, 3]] * [[1], [2], [3]]", "[[14]]"},
        {"[[1], [2]] * [[3, 4]]", "[[3, 4], [6, 8]]"},
        {"2 * [[1, 2], [3, 4]]", "[[2, 4], [6, 8]]"},
        {"[[1, 2], [3, 4]] * 3", "[[3, 6], [9, 12]]"},
        {"x * [[1, 2]]", "[[x, 2x]]"},
        {"[[x, 1]] + [[x, x]]", "[[2x, 1 + x]]"},
        {"[[1, 0], [0, 1]] * [[1, 2], [3, 4]] * [[2, 0], [0, 2]]", "[[2, 4], [6, 8]]"},
        {"0 * [[1, 2], [3, 4]]", "[[0, 0], [0, 0]]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(simplified(c.typed, kSimplifyExpand), c.result) << c.typed;
        EXPECT_EQ(simplified(c.typed, kSimplifyTidy), c.result) << c.typed << " (610)";
    }
}

TEST(ExpressionMatrixRulesTest, SizesThatDoNotFitStay)
{
    const char* kept[] = {
        "[[1, 2]] + [[1], [2]]",
        "[[1, 2]] * [[1, 2]]",
        // A determinant is a number: neither added, multiplied nor scaled as a grid.
        "det([[1, 2], [3, 4]]) + det([[1, 0], [0, 1]])",
        "det([[1, 2], [3, 4]]) * [[1, 0], [0, 1]]",
    };
    for (const char* typed : kept) {
        E e(typed);
        e.simplify(kSimplifyExpand);
        EXPECT_NE(e.kind, E::MatrixNode) << typed;
        EXPECT_NE(e.kind, E::Invalid) << typed;
        EXPECT_TRUE(e.containsNodeOfKind(E::MatrixNode)) << typed;
    }
    E scaledDeterminant("2 det([[1, 2], [3, 4]])");
    scaledDeterminant.simplify(kSimplifyExpand);
    ASSERT_EQ(scaledDeterminant.kind, E::Product);
    EXPECT_TRUE(scaledDeterminant.children.at(1)->matrix->entry(1, 1)->equalsInteger(1));
}

TEST(ExpressionMatrixRulesTest, FactoringKeepsSumsInEntries)
{
    // 601 multiplies the grid but factors the entries it builds.
    E e("[[x, 1]] * [[x], [1]]");
    e.simplify(kSimplifyFactor);
    ASSERT_EQ(e.kind, E::MatrixNode);
    EXPECT_TRUE(e.matrix->entry(1, 1)->isEqual(E("x^2 + 1")));
    E sum("[[x^2, 1]] + [[2x + 1, 0]]");
    sum.simplify(kSimplifyFactor);
    ASSERT_EQ(sum.kind, E::MatrixNode);
    EXPECT_TRUE(sum.matrix->entry(1, 1)->isEqual(E("(x + 1)^2")));
}

} // namespace
