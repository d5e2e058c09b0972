// Expression nodes that hold a vector: the node owns its object through copies, moves and
// in-place rewrites, compares and hashes by it, and writes and sets it.
#include "Fonts.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MExpression.h"
#include "MTextPreferences.h"
#include "MVectorVar.h"
#include "PainterSetup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

MExpression letter(char c)
{
    return MExpression(MTerm(c, 1));
}

MExpression namedVector(const char* name)
{
    MExpression e;
    e.kind = MExpression::VectorVariable;
    e.vectorVariable = new MVectorVar();
    e.vectorVariable->setName(name);
    return e;
}

MExpression planeVector(const MExpression& x, const MExpression& y)
{
    MExpression e;
    e.kind = MExpression::Vector2D;
    e.vector2D = new MExpVector2D(x, y);
    return e;
}

MExpression spaceVector(int x, int y, int z)
{
    MExpression e;
    e.kind = MExpression::Vector3D;
    e.vector3D = new MExpVector3D(MExpression(x), MExpression(y), MExpression(z));
    return e;
}

std::string str(const CString& s)
{
    return s.text();
}

std::string latex(const MExpression& e)
{
    return str(e.text(MPrintable::FormatLatex));
}

std::string asciiMath(const MExpression& e)
{
    return str(e.text(MPrintable::FormatAsciiMath));
}

} // namespace

// A copy holds its own object: changing or deleting one side leaves the other intact.
TEST(ExpressionVectorNodesTest, CopiesOwnTheirObjects)
{
    const MExpression original = planeVector(MExpression(1), letter('x'));
    MExpression copy(original);
    ASSERT_TRUE(copy.vector2D);
    EXPECT_NE(copy.vector2D, original.vector2D);
    EXPECT_TRUE(copy.isEqual(original));
    copy.vector2D->setComponent(1, MExpression(5));
    EXPECT_TRUE(original.vector2D->component(1).isEqual(MExpression(1)));
    EXPECT_FALSE(copy.isEqual(original));

    // Assignment, copyTo into an empty target, and assignment into a node of another kind.
    MExpression assigned = letter('y');
    assigned = original;
    EXPECT_TRUE(assigned.isEqual(original));
    MExpression target;
    target.reset();
    original.copyTo(target);
    ASSERT_TRUE(target.vector2D);
    EXPECT_NE(target.vector2D, original.vector2D);
    EXPECT_TRUE(target.isEqual(original));

    // A move hands the object over and leaves the source without it.
    MExpression source = namedVector("AB");
    MExpression moved(std::move(source));
    EXPECT_EQ(source.vectorVariable, nullptr);
    ASSERT_TRUE(moved.vectorVariable);
    EXPECT_EQ(str(moved.vectorVariable->name()), "AB");
}

// A rewrite that lifts a vector child into its parent takes the child's object along.
TEST(ExpressionVectorNodesTest, HoistingAChildTakesItsObject)
{
    MExpression bars(MExpression::Norm, new MExpression(spaceVector(1, 2, 3)), nullptr);
    bars.hoistChild(0);
    EXPECT_EQ(bars.kind, MExpression::Vector3D);
    ASSERT_TRUE(bars.vector3D);
    EXPECT_TRUE(bars.vector3D->component(3).isEqual(MExpression(3)));
    EXPECT_EQ(bars.children.count(), 0);
    EXPECT_TRUE(bars.isValid());
}

TEST(ExpressionVectorNodesTest, ComparisonFollowsTheObjects)
{
    struct Case
    {
        const char* what;
        MExpression a, b;
        bool equal;
    };
    const Case cases[] = {
        {"same components", planeVector(1, letter('x')), planeVector(1, letter('x')), true},
        {"other component", planeVector(1, 2), planeVector(1, 3), false},
        {"same name", namedVector("AB"), namedVector("AB"), true},
        {"other name", namedVector("AB"), namedVector("CD"), false},
        {"plane and space", planeVector(1, 2), spaceVector(1, 2, 0), false},
        {"vector and number", planeVector(1, 2), MExpression(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a.isEqual(c.b), c.equal);
        EXPECT_EQ(c.a.isIdentical(c.b), c.equal);
        if (c.equal) {
            EXPECT_EQ(c.a.hashValue(), c.b.hashValue());
        }
    }

    // A node whose object is missing is invalid and equals nothing, itself included.
    MExpression bare;
    bare.kind = MExpression::Vector2D;
    EXPECT_FALSE(bare.isValid());
    EXPECT_FALSE(bare.isEqual(bare));
}

TEST(ExpressionVectorNodesTest, TextsAreTheObjectsTexts)
{
    MTextPreferences::setVectorStyle(0);
    struct Case
    {
        MExpression node;
        const char* latex;
        const char* asciiMath;
        const char* debug;
    };
    const Case cases[] = {
        {planeVector(1, letter('x')), "\\langle1,x\\rangle", "(:1,x:)", "<1, x>"},
        {spaceVector(1, 2, 3), "\\langle1,2,3\\rangle", "(:1,2,3:)", "<1, 2, 3>"},
        {namedVector("AB"), "\\vec{AB}", "vec(AB)", "AB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debug);
        EXPECT_TRUE(c.node.hasText(MPrintable::FormatLatex));
        EXPECT_EQ(latex(c.node), c.latex);
        EXPECT_EQ(asciiMath(c.node), c.asciiMath);
        EXPECT_EQ(str(c.node.toString()), c.debug);
    }

    MExpression typed = planeVector(1, letter('x'));
    CString input;
    EXPECT_EQ(str(typed.inputText(input)), "vector(1, x)");

    // Inside a sum the vector is one operand like any other.
    MExpression sum(MExpression::Sum, new MExpression(namedVector("AB")),
                    new MExpression(planeVector(1, 2)));
    EXPECT_EQ(latex(sum), "\\vec{AB}+\\langle1,2\\rangle");

    MExpression bare;
    bare.kind = MExpression::VectorVariable;
    EXPECT_FALSE(bare.hasText(MPrintable::FormatLatex));
}

// <1, x> sets an angle bracket (one blank wide) on each side of "1", ", " and x.
TEST(ExpressionVectorNodesTest, TypesettingSetsTheComponentsBetweenBrackets)
{
    const QFont& font = *baseFont();
    const MExpression plane = planeVector(1, letter('x'));
    QPoint pen(0, 0);
    MExtent out;
    plane.typeset(out, nullptr, pen, font, 0, 0, 0, 1, 0);

    MExtent one;
    MExtent x;
    QPoint scratch(0, 0);
    MExpression(1).typeset(one, nullptr, scratch, font, 0, 0, 0, 1, 0);
    letter('x').typeset(x, nullptr, scratch, font, 0, 0, 0, 1, 0);
    const int comma = drawTextRun(nullptr, font, QStringLiteral(", "), scratch, true).width();
    EXPECT_EQ(out.width(), 2 * spaceWidth(nullptr, font) + one.width() + comma + x.width());
    EXPECT_EQ(pen, QPoint(0, 0)); // measuring leaves the pen

    MExpression bare;
    bare.kind = MExpression::Vector3D;
    MExtent none;
    bare.typeset(none, nullptr, pen, font, 0, 0, 0, 1, 0);
    EXPECT_EQ(none.width(), 0);
    EXPECT_EQ(none.height(), 0);
}
