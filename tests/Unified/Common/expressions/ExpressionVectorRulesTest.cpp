// Component vectors inside the simplifier: sums of vectors of one dimension and a vector scaled
// by one term, the components simplified.
#include "MExpVectorBase.h"
#include "MExpression.h"
#include "RuleTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace RuleTestSupport;

std::string simplifiedTyped(const char* typed, int operation)
{
    E e(typed);
    e.simplify(operation);
    return typedText(e);
}

TEST(ExpressionVectorRulesTest, SumsAndScaling)
{
    struct Case
    {
        const char* typed;
        const char* result;
    } cases[] = {
        {"vector(1, 2) + vector(3, 4)", "vector(4, 6)"},
        {"vector(1, 2, 3) + vector(x, 0, -3)", "vector((1 + x), 2, 0)"},
        {"vector(1, 2) - vector(1, 2)", "vector(0, 0)"},
        {"vector(1, 2) + vector(3, 4) + vector(5, 6)", "vector(9, 12)"},
        {"2 * vector(1, x)", "vector(2, 2x)"},
        {"vector(1, x) * 3", "vector(3, 3x)"},
        {"x * vector(x, 1, 1/2)", "vector(xx, x, (x / 2))"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(simplifiedTyped(c.typed, 600), c.result) << c.typed;
        EXPECT_EQ(simplifiedTyped(c.typed, 610), c.result) << c.typed << " (610)";
    }
}

TEST(ExpressionVectorRulesTest, VectorsOfOtherDimensionsStaySeparate)
{
    E e("vector(1, 2) + vector(1, 2, 3)");
    e.simplify(600);
    ASSERT_EQ(e.kind, E::Sum) << simplifiedTyped("vector(1, 2) + vector(1, 2, 3)", 600);
    EXPECT_EQ(e.children.count(), 2);
    for (const E* child : e.children)
        EXPECT_TRUE(child->isComponentVector());
}

} // namespace
