// Component vectors inside the simplifier: sums of vectors of one dimension and a vector scaled
// by one term, the components simplified by the operation, and the norm of a component vector as
// the root of its squared entries.
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MExpVectorBase.h"
#include "MExpression.h"
#include "MVectorVar.h"
#include "RuleTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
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
        EXPECT_EQ(simplifiedTyped(c.typed, kSimplifyExpand), c.result) << c.typed;
        EXPECT_EQ(simplifiedTyped(c.typed, kSimplifyTidy), c.result) << c.typed << " (610)";
    }
}

TEST(ExpressionVectorRulesTest, VectorsOfOtherDimensionsStaySeparate)
{
    E e("vector(1, 2) + vector(1, 2, 3)");
    e.simplify(kSimplifyExpand);
    ASSERT_EQ(e.kind, E::Sum) << simplifiedTyped("vector(1, 2) + vector(1, 2, 3)", 600);
    EXPECT_EQ(e.children.count(), 2);
    for (const E* child : e.children)
        EXPECT_TRUE(child->isComponentVector());
}

// A vector alone: 600 simplifies each component, 601 factors each; the vector stays a vector.
TEST(ExpressionVectorRulesTest, ComponentsFollowTheOperation)
{
    struct Case
    {
        const char* typed;
        int operation;
        const char* result;
    } cases[] = {
        {"vector(1 + 1, x + x)", kSimplifyExpand, "vector(2, 2x)"},
        {"vector(6/4, 3 - 5, x*x)", kSimplifyExpand, "vector((3 / 2), -2, xx)"},
        {"vector(2x + 4, 9)", kSimplifyFactor, "vector((2 (x + 2)), 9)"},
        {"vector(x^2 - 1, 2, 3 + 4)", kSimplifyFactor, "vector(((x - 1) (x + 1)), 2, 7)"},
    };
    for (const Case& c : cases) {
        E e(c.typed);
        e.simplify(c.operation);
        EXPECT_TRUE(e.isComponentVector()) << c.typed;
        EXPECT_EQ(typedText(e), c.result) << c.typed << " (" << c.operation << ")";
    }
}

// ||<a, b>|| -> sqrt(a^2 + b^2), then simplified by the operation that met it. A norm of
// anything but a component vector stays.
TEST(ExpressionVectorRulesTest, NormOfAComponentVectorIsTheRootOfItsSquaredEntries)
{
    struct Case
    {
        const char* typed;
        const char* result;
    } cases[] = {
        {"norm(vector(3, 4))", "5"},
        {"norm(vector(-5, 12))", "13"},
        {"norm(vector(1, 2, 2))", "3"},
        {"norm(vector(2, -3, 6))", "7"},
        {"norm(vector(2, 2))", "2 * root(2, 2)"},
        {"norm(vector(1, 1, 1))", "root(2, 3)"},
        // The vector comes about only once the norm's child is simplified.
        {"norm(vector(1, 2) + vector(2, 2))", "5"},
        {"norm(2 * vector(3, 4))", "10"},
        {"norm(v)", "norm(v)"},
    };
    for (const Case& c : cases) {
        for (int operation : {kSimplifyExpand, kSimplifyFactor}) {
            E e(c.typed);
            e.simplify(operation);
            EXPECT_EQ(typedText(e), c.result) << c.typed << " (" << operation << ")";
        }
    }

    // Symbolic entries: the root of the sum of their squares, by value at a few points.
    E symbolic("norm(vector(x, 2x, 2))");
    symbolic.simplify(kSimplifyExpand);
    EXPECT_NE(symbolic.kind, E::Norm) << typedText(symbolic);
    for (double x : {0.0, 1.0, -2.5, 7.0}) {
        double value = 0;
        ASSERT_TRUE(symbolic.evaluate(value, 'x', x)) << typedText(symbolic);
        EXPECT_NEAR(value, std::sqrt(5 * x * x + 4), 1e-12) << x;
    }
}

TEST(ExpressionVectorRulesTest, NormToRootBuildsTheUnsimplifiedRoot)
{
    E plane(E::Norm, new E(), nullptr);
    plane.children.at(0)->kind = E::Vector2D;
    plane.children.at(0)->vector2D = new MExpVector2D(E(3), E("x"));
    ASSERT_TRUE(plane.normToRoot());
    EXPECT_EQ(plane.kind, E::Root);
    EXPECT_EQ(plane.state, E::NotSimplified);
    // root(2, 3^2 + x^2): index 2, the squares in entry order.
    ASSERT_EQ(plane.children.count(), 2);
    EXPECT_TRUE(plane.children.at(0)->equalsInteger(2));
    const E& radicand = *plane.children.at(1);
    ASSERT_EQ(radicand.kind, E::Sum);
    ASSERT_EQ(radicand.children.count(), 2);
    const char* bases[] = {"3", "x"};
    for (int i = 0; i < 2; ++i) {
        const E& square = *radicand.children.at(i);
        ASSERT_EQ(square.kind, E::Power) << i;
        EXPECT_TRUE(square.children.at(0)->isIdentical(E(bases[i]))) << i;
        EXPECT_TRUE(square.children.at(1)->equalsInteger(2)) << i;
    }

    E space(E::Norm, new E(), nullptr);
    space.children.at(0)->kind = E::Vector3D;
    space.children.at(0)->vector3D = new MExpVector3D(E(1), E(2), E(2));
    ASSERT_TRUE(space.normToRoot());
    EXPECT_EQ(space.kind, E::Root);
    double value = 0;
    ASSERT_TRUE(space.evaluate(value));
    EXPECT_DOUBLE_EQ(value, 3);

    E named(E::Norm, new E(), nullptr);
    named.children.at(0)->kind = E::VectorVariable;
    named.children.at(0)->vectorVariable = new MVectorVar();
    EXPECT_FALSE(named.normToRoot());
    EXPECT_EQ(named.kind, E::Norm);
    E number(E::Norm, new E(3), nullptr);
    EXPECT_FALSE(number.normToRoot());
    EXPECT_EQ(number.kind, E::Norm);
}

} // namespace
