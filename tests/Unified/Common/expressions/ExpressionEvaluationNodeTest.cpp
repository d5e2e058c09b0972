// Evaluation-bar nodes: the node owns its bar through copies and rewrites, compares and hashes
// by it, writes, sets and stores it.
#include "ArchiveTestSupport.h"
#include "Fonts.h"
#include "MEvaluation.h"
#include "MException.h"
#include "MExpression.h"
#include "MExtent.h"
#include "MMathList.h"
#include "PainterSetup.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Parses and then simplifies with kSimplifyFlatten, so the expected strings and comparisons below
// describe the flattened tree, not the raw parse.
MExpression parsed(const char* text)
{
    MExpression e(text);
    e.simplify(kSimplifyFlatten);
    return e;
}

// Hands the bar over to the returned node, which owns it from then on. Pass a freshly allocated
// bar and wrap it once only; two nodes around one pointer would both claim it.
MExpression evaluationNode(MEvaluation* bar)
{
    MExpression e;
    e.kind = MExpression::EvaluationNode;
    e.evaluation = bar;
    return e;
}

// Builds f at a, form 1. The caller owns the result until a node or smart pointer takes it.
MEvaluation* at(const char* f, const char* a)
{
    return new MEvaluation(parsed(f), parsed(a), 1);
}

// The third argument picks the constructor: an expression here is the upper value, while a plain
// int is the form. Passing 3 instead of parsed("3") would therefore ask for a form, not an upper
// value.
MEvaluation* between(const char* f, const char* a, const char* b)
{
    return new MEvaluation(parsed(f), parsed(a), parsed(b));
}

std::string text(const MExpression& e, int format)
{
    CString out;
    e.formatText(out, format);
    return out.text();
}

} // namespace

TEST(EvaluationNodeTest, Texts)
{
    struct Case
    {
        MEvaluation* bar;
        int format;
        const char* expected;
    };
    // The rows pair each layout with its bracket rule: x+1 is bracketed before (3) but x^2 is not,
    // a fraction as the value takes sized brackets, and a lower value of several terms is braced,
    // as in _{a+1}, while ^b stays bare.
    const Case cases[] = {
        {at("sin(x)", "a"), 0, "(\\sin x)(a)"},
        {at("sin(x)", "1/2"), 0, "(\\sin x)\\left(\\frac12\\right)"},
        {at("x^2", "3"), 0, "x^2(3)"},
        {at("x+1", "3"), 0, "(x+1)(3)"},
        {at("x^2", "3"), 1, "x^2(3)"},
        {between("x^2", "1", "3"), 0, "\\left.x^2\\right|_1^3"},
        {new MEvaluation(parsed("x^2"), parsed("1"), 2), 0, "\\left.x^2\\right|_1"},
        {between("x+1", "a+1", "b"), 0, "\\left.(x+1)\\right|_{a+1}^b"},
    };
    for (const Case& c : cases) {
        // Each raw pointer in the table gets its owner here, so a row's bar lives for one pass of
        // the loop.
        const MExpression node = evaluationNode(c.bar);
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(text(node, c.format), c.expected);
    }
    // A bar between two values has text in format 0 only, which is why the format 1 row above uses
    // a bar at one value.
    EXPECT_FALSE(evaluationNode(between("x^2", "1", "3")).hasText(1));
    EXPECT_TRUE(evaluationNode(between("x^2", "1", "3")).hasText(0));
    EXPECT_FALSE(MEvaluation().hasText(0));
    EXPECT_EQ(std::string(MEvaluation().toString().text()), "Invalid Evaluation");
    EXPECT_EQ(std::string(MEvaluation().inputText().text()), "[Invalid Evaluation]");
}

TEST(EvaluationNodeTest, TypedInput)
{
    // No node is involved here, so smart pointers hold the bars.
    std::unique_ptr<MEvaluation> one(at("x^2", "3"));
    std::unique_ptr<MEvaluation> two(between("x^2", "1", "3"));
    EXPECT_EQ(std::string(one->inputText().text()), "eval((x) ^ 2, 3)");
    EXPECT_EQ(std::string(two->inputText().text()), "eval((x) ^ 2, 1, 3)");
}

TEST(EvaluationNodeTest, IncompleteEqualsOnlyIncomplete)
{
    const MEvaluation empty;
    const MEvaluation other;
    std::unique_ptr<MEvaluation> full(at("x^2", "3"));
    EXPECT_TRUE(empty == other);
    EXPECT_FALSE(empty == *full);
    EXPECT_FALSE(*full == empty);
    // Incomplete bars compare equal, so they must share one hash; it is fixed at 0.
    EXPECT_EQ(empty.hashValue(), 0);
    // The form is not compared: f at a equals the bar of f from a without an upper value.
    MEvaluation lowerOnly(parsed("x^2"), parsed("3"), 2);
    EXPECT_TRUE(lowerOnly == *full);
    std::unique_ptr<MEvaluation> bounded(between("x^2", "3", "4"));
    // The form is ignored but the upper value is not: 3 without an upper value differs from 3 to
    // 4.
    EXPECT_FALSE(lowerOnly == *bounded);
    std::unique_ptr<MEvaluation> otherValue(at("x^2", "4"));
    EXPECT_FALSE(*full == *otherValue);

    const MExpression a = evaluationNode(between("x^2", "1", "3"));
    MExpression copy(a);
    ASSERT_NE(copy.evaluation, nullptr);
    // The copy must hold its own bar, equal in content but at another address, since each node
    // owns the one it points to.
    EXPECT_NE(copy.evaluation, a.evaluation);
    EXPECT_TRUE(copy.isEqual(a));
    EXPECT_EQ(copy.hashValue(), a.hashValue());
    EXPECT_FALSE(copy.isEqual(evaluationNode(between("x^2", "1", "4"))));
}

TEST(EvaluationNodeTest, ArchiveRoundTripAndTruncations)
{
    // The four bars cover both values, form 2 without an upper value, form 1, and an incomplete
    // bar, which must survive storage too.
    MEvaluation* bars[] = {between("x^2", "1", "3"), new MEvaluation(parsed("x"), parsed("2"), 2),
                           at("sin(x)", "a"), new MEvaluation()};
    for (MEvaluation* bar : bars) {
        const MExpression node = evaluationNode(bar);
        SCOPED_TRACE(node.evaluation->toString().text());
        const QByteArray bytes = storedBytes([&node](CArchive& ar) { writeExpression(ar, node); });
        LoadingArchive in(bytes);
        MExpression back;
        readExpression(in.archive, back);
        ASSERT_EQ(back.kind, MExpression::EvaluationNode);
        ASSERT_NE(back.evaluation, nullptr);
        // Form and presence of the upper value are checked separately because operator== passes
        // over the form.
        EXPECT_EQ(back.evaluation->form(), node.evaluation->form());
        EXPECT_EQ(back.evaluation->secondValue() != nullptr,
                  node.evaluation->secondValue() != nullptr);
        EXPECT_TRUE(*back.evaluation == *node.evaluation);
        EXPECT_EQ(std::string(back.evaluation->toString().text()),
                  std::string(node.evaluation->toString().text()));
        // Tries each proper prefix, from 0 bytes up to one short of the full length. The full
        // length is left out because it reads successfully above.
        for (int cut = 0; cut < bytes.size(); ++cut) {
            SCOPED_TRACE(cut);
            LoadingArchive part(bytes.left(cut));
            MExpression e;
            EXPECT_THROW(readExpression(part.archive, e), MArchiveException);
        }
    }
}

TEST(EvaluationNodeTest, LayoutOfTheBar)
{
    const QFont font = *baseFont();
    MExpression upper = evaluationNode(between("x^2", "1", "3"));
    MExpression lower = evaluationNode(new MEvaluation(parsed("x^2"), parsed("1"), 2));
    QPoint pen(0, 0);
    MExtent withUpper;
    MExtent withoutUpper;
    // Typesets with a null painter, so the extents are measured without drawing.
    upper.typeset(withUpper, nullptr, pen, font, 0, 0, 0, 1, 0);
    lower.typeset(withoutUpper, nullptr, pen, font, 0, 0, 0, 1, 0);
    EXPECT_EQ(pen, QPoint(0, 0));
    EXPECT_GT(withUpper.width(), 0);
    EXPECT_EQ(withUpper.width(), withoutUpper.width()); // both values are one digit wide
    // The lower value is the same in both bars, so the upper one may add height only, not descent.
    EXPECT_EQ(withUpper.descent(), withoutUpper.descent());
    EXPECT_GT(withUpper.height(), withoutUpper.height());
}

// f(a) -: g(b): an inline quotient of two bars at one value sets them without brackets, as its
// text writes them; a bar between two values keeps its brackets.
TEST(EvaluationNodeTest, InlineQuotientOfBarsAtOneValueTakesNoBrackets)
{
    const QFont font = *baseFont();
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    // Measures a copy, since the nodes passed in are const, and starts each time from a fresh pen.
    // The second parameter goes to typeset as its bracket switch.
    const auto width = [&](const MExpression& e, int parenthesize) {
        MExpression copy(e);
        MExtent out;
        QPoint pen(0, 0);
        copy.typeset(out, &painter, pen, font, parenthesize, 0, 0, 1, 0);
        return out.width();
    };
    const int gap = spaceWidth(&painter, font);
    QPoint origin(0, 0);
    // Measured with the same painter and font as the quotients, so the sums below can be compared
    // exactly.
    const int divide =
        drawTextRun(&painter, toSymbolFont(font, false), symbolText(18), origin, true).width();

    const MExpression f = evaluationNode(at("x^2", "3"));
    const MExpression g = evaluationNode(at("x+1", "2"));
    MExpression bars = f / g;
    bars.setDisplayOption(MExpression::QuotientInline);
    // The brackets around x+1 belong to the text of g itself; the quotient adds none.
    EXPECT_EQ(text(bars, 0), "x^2(3)\\div(x+1)(2)");
    EXPECT_EQ(width(bars, 0), width(f, 0) + gap + divide + gap + width(g, 0));
    // Without this difference the width check above would pass with or without brackets.
    ASSERT_GT(width(f, 1), width(f, 0)); // brackets would show in the width

    // One bar between two values: both parts bracketed.
    const MExpression h = evaluationNode(between("x^2", "1", "3"));
    MExpression mixed = f / h;
    mixed.setDisplayOption(MExpression::QuotientInline);
    // f is a bar at one value, yet it is bracketed as well: one bar between two values is enough
    // to bracket both sides.
    EXPECT_EQ(width(mixed, 0), width(f, 1) + gap + divide + gap + width(h, 1));
}
