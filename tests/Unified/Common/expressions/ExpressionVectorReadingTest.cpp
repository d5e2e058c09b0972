// Reading vectors typed as vector(...): component vectors and vector variables, their own typed
// text read back to the same node, and the texts no reading accepts.
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MExpression.h"
#include "MExpressionParser.h"
#include "MVectorVar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

MExpression letter(char c)
{
    return MExpression(MTerm(c, 1));
}

MExpression vectorVariable(const char* text)
{
    MExpression e;
    e.kind = MExpression::VectorVariable;
    e.vectorVariable = new MVectorVar();
    EXPECT_TRUE(e.vectorVariable->setName(text)) << text;
    return e;
}

MExpression planeVector(const MExpression& x, const MExpression& y)
{
    MExpression e;
    e.kind = MExpression::Vector2D;
    e.vector2D = new MExpVector2D(x, y);
    return e;
}

MExpression spaceVector(const MExpression& x, const MExpression& y, const MExpression& z)
{
    MExpression e;
    e.kind = MExpression::Vector3D;
    e.vector3D = new MExpVector3D(x, y, z);
    return e;
}

std::string typedText(MExpression& e)
{
    CString out;
    return e.inputText(out).text();
}

TEST(ExpressionVectorReading, FormsOfTheCall)
{
    struct Case
    {
        const char* text;
        int kind;
        const char* debug;
    };
    const Case cases[] = {
        {"vector(a,b,c)", MExpression::Vector3D, "<a, b, c>"},
        {"vector(1, 2, 3)", MExpression::Vector3D, "<1, 2, 3>"},
        {"vector(a,b)", MExpression::Vector2D, "<a, b>"},
        {"VECTOR(1, x)", MExpression::Vector2D, "<1, x>"},
        {"vector(x-1, 2y)", MExpression::Vector2D, "<(x - 1), 2y>"},
        {"(vector(a,b))", MExpression::Vector2D, "<a, b>"},
        {"vector(v)", MExpression::VectorVariable, "v"},
        {"vector(AB)", MExpression::VectorVariable, "AB"},
        {"vector(ABC)", MExpression::VectorVariable, "ABC"},
    };
    for (const Case& c : cases) {
        const MExpression e(c.text);
        EXPECT_EQ(e.kind, c.kind) << c.text;
        EXPECT_TRUE(e.isValid()) << c.text;
        EXPECT_TRUE(e.children.isEmpty()) << c.text;
        EXPECT_EQ(std::string(e.toString().text()), c.debug) << c.text;
    }

    // The components are parsed nodes of their own, and the plane vector's tip their values.
    const MExpression plane("vector(1/2, 3+4)");
    ASSERT_EQ(plane.kind, MExpression::Vector2D);
    ASSERT_NE(plane.vector2D, nullptr);
    bool numeric = false;
    const MVector values = plane.vector2D->componentValues(&numeric);
    EXPECT_TRUE(numeric);
    EXPECT_DOUBLE_EQ(values.x, 0.5);
    EXPECT_DOUBLE_EQ(values.y, 7.0);

    // One letter is the variable itself; a longer name is kept as the name.
    const MExpression v("vector(v)");
    ASSERT_NE(v.vectorVariable, nullptr);
    EXPECT_EQ(v.vectorVariable->variable().symbol, 'v');
    EXPECT_TRUE(v.vectorVariable->name().isEmpty());
    const MExpression ab("vector(AB)");
    ASSERT_NE(ab.vectorVariable, nullptr);
    EXPECT_EQ(std::string(ab.vectorVariable->name().text()), "AB");

    // A vector is one operand like any other.
    const MExpression sum("vector(1,2) + 3vector(v)");
    ASSERT_EQ(sum.kind, MExpression::Sum);
    ASSERT_EQ(sum.children.count(), 2);
    EXPECT_EQ(sum.children.at(0)->kind, MExpression::Vector2D);
    ASSERT_EQ(sum.children.at(1)->kind, MExpression::Product);
    EXPECT_EQ(sum.children.at(1)->children.at(1)->kind, MExpression::VectorVariable);
}

// Texts no vector reading takes: too short for any form, components that do not parse, and
// variable texts that are neither a letter, a single variable nor a name starting with a letter.
TEST(ExpressionVectorReading, RefusedTexts)
{
    const char* const texts[] = {
        "vector()",     "vector(1)",    "vector(2v)",   "vector(1,)",   "vector(,x)",
        "vector(1,2,)", "vector(1,,2)", "vector(-v)",   "vector(3,4,5,6)",
    };
    for (const char* text : texts) {
        const MExpression e(text);
        EXPECT_EQ(e.kind, MExpression::Invalid) << text;
        EXPECT_FALSE(e.isValid()) << text;
        const ExpressionParser::PieceByPieceReading reference;
        EXPECT_EQ(MExpression(text).kind, MExpression::Invalid) << text;
    }

    // A graph command names the argument that does not read.
    int count = -1;
    CString error;
    double* values = parseNumberList("f(1,vector(1,))", count, error, 101);
    EXPECT_EQ(values, nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(std::string(error.text()), "Invalid expression 'vector(1,)'");
    delete[] values;
}

// Every vector node's typed text reads back as the same node, through the in-place reading and
// through the reading of every piece as a text of its own.
TEST(ExpressionVectorReading, TypedTextReadsBack)
{
    MExpression half("1/2");
    MExpression negative(MTerm('y', 1));
    negative.term.negate();
    const MExpression nodes[] = {
        planeVector(MExpression(1), letter('x')),
        planeVector(MExpression("x-3"), MExpression("root(3, x+1)")),
        planeVector(half, MExpression("sin(x)^2")),
        spaceVector(MExpression(1), MExpression(-2), MExpression(3)),
        spaceVector(letter('a'), negative, MExpression("(x+1)(x-1)")),
        vectorVariable("v"),
        vectorVariable("AB"),
        vectorVariable("u_1"),
        vectorVariable("THETA"),
        MExpression(MExpression::Sum, new MExpression(vectorVariable("v")),
                    new MExpression(planeVector(MExpression(2), letter('y')))),
        MExpression(MExpression::Product, new MExpression(3),
                    new MExpression(spaceVector(letter('x'), letter('y'), letter('z')))),
    };
    for (const MExpression& node : nodes) {
        MExpression written(node);
        const std::string text = typedText(written);
        const MExpression inPlace(text.c_str());
        EXPECT_TRUE(inPlace.isIdentical(written)) << text << " read as " << inPlace.toString().text();
        EXPECT_TRUE(inPlace.isEqual(written)) << text;
        MExpression again(inPlace);
        EXPECT_EQ(typedText(again), text);
        const ExpressionParser::PieceByPieceReading reference;
        const MExpression pieceByPiece(text.c_str());
        EXPECT_TRUE(pieceByPiece.isIdentical(inPlace)) << text;
    }
}

// Signs and powers at the edges of the arguments read the same in place as piece by piece.
TEST(ExpressionVectorReading, InPlaceAsPieceByPiece)
{
    const char* const texts[] = {
        "vector(+x, -y)", "vector(x^-(y), 2)", "-vector(1,2)",   "vector(AB)^2",
        "vector(u_1)",    "2vector(a,b,c)",    "vector(1,2)(x)", "vector(x,y)/vector(v)",
    };
    for (const char* text : texts) {
        const MExpression inPlace(text);
        const ExpressionParser::PieceByPieceReading reference;
        const MExpression pieceByPiece(text);
        EXPECT_TRUE(inPlace.isValid()) << text;
        EXPECT_TRUE(inPlace.isIdentical(pieceByPiece)) << text;
        EXPECT_EQ(std::string(inPlace.toString().text()), pieceByPiece.toString().text()) << text;
    }
}

} // namespace
