// Matrix, summation, integral and evaluation-bar nodes read back from what they write: their
// typed input, their debug text and their archive record; damaged records throw.
#include "ArchiveTestSupport.h"
#include "MException.h"
#include "MExpression.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using E = MExpression;

std::string typedText(const E& e)
{
    E copy(e);
    CString out;
    copy.inputText(out);
    return out.text();
}

std::string formatted(const E& e, int format)
{
    CString out;
    e.formatText(out, format);
    return out.text();
}

struct Case
{
    const char* typed;
    int kind; // of the node itself, or of the root when the content node sits inside
};

const Case kCases[] = {
    {"[[1, 2], [3, 4]]", E::MatrixNode},
    {"det([[a, b], [c, d]])", E::MatrixNode},
    {"[[x^2 + 1], [sqrt(2)]]", E::MatrixNode},
    {"[sum from [i=1] to [n] of [i^2]]", E::SummationNode},
    {"[the sum from [k = 0] to [10] of [2^k x]]", E::SummationNode},
    {"integral(x^2)", E::IntegralNode},
    {"integral(x^2, 0, 1)", E::IntegralNode},
    {"integral(x y, y)", E::IntegralNode},
    {"integral(t, t, a, b + 1)", E::IntegralNode},
    {"[integral of [x] from [0]]", E::IntegralNode},
    {"eval(x^2, 3)", E::EvaluationNode},
    {"eval(x + 1, 1, 2)", E::EvaluationNode},
    {"[eval [x^2] at [[x = 3]]]", E::EvaluationNode},
    {"[evaluate [t^3] from [1]]", E::EvaluationNode},
    {"[eval [y] from [[y = 1]] to [[y = 2]]]", E::EvaluationNode},
    {"2 eval(x^2, 1, 3) + [sum from [i=1] to [4] of [i]]", E::Sum},
    {"integral(sin(x), 0, pi) * [[1, 0], [0, 1]]", E::Product},
};

TEST(ContentNodesRoundTripTest, TypedInputAndDebugText)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        const E node(c.typed);
        ASSERT_EQ(node.kind, c.kind);
        ASSERT_TRUE(node.isValid());
        const std::string written = typedText(node);
        const E back(written.c_str());
        ASSERT_EQ(back.kind, c.kind) << written;
        EXPECT_TRUE(back.isIdentical(node)) << written;
        EXPECT_TRUE(back.isEqual(node)) << written;
        EXPECT_EQ(typedText(back), written);
        EXPECT_EQ(std::string(back.toString().text()), std::string(node.toString().text()));
        EXPECT_EQ(formatted(back, 0), formatted(node, 0));
        EXPECT_EQ(formatted(back, 1), formatted(node, 1));
        EXPECT_EQ(back.hashValue(), node.hashValue());
    }
}

TEST(ContentNodesRoundTripTest, Archives)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        const E node(c.typed);
        const QByteArray bytes = storedBytes([&node](CArchive& ar) { writeExpression(ar, node); });
        LoadingArchive in(bytes);
        E back;
        readExpression(in.archive, back);
        EXPECT_EQ(in.archive.bytesLeft(), 0);
        ASSERT_EQ(back.kind, c.kind);
        EXPECT_TRUE(back.isIdentical(node));
        EXPECT_EQ(typedText(back), typedText(node));
        EXPECT_EQ(formatted(back, 0), formatted(node, 0));
        for (int cut = 0; cut < bytes.size(); ++cut) {
            LoadingArchive part(bytes.left(cut));
            E e;
            EXPECT_THROW(readExpression(part.archive, e), MArchiveException) << "cut " << cut;
        }
    }
}

// Flags outside their values are damage: the bar's complete flag and form, a summation's
// complete flag.
TEST(ContentNodesRoundTripTest, DamagedFlagsThrow)
{
    struct Damage
    {
        const char* typed;
        QByteArray found; // schema 1, complete 1, then form 2 for the bar
        int offset;       // of the int32 to damage within found
    } damages[] = {
        {"eval(x + 1, 1, 2)", le32(1) + le32(1) + le32(2), 4},
        {"eval(x + 1, 1, 2)", le32(1) + le32(1) + le32(2), 8},
        {"[sum from [i=1] to [n] of [i^2]]", le32(1) + le32(1), 4},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.typed);
        const E node(d.typed);
        QByteArray bytes = storedBytes([&node](CArchive& ar) { writeExpression(ar, node); });
        const int at = bytes.indexOf(d.found);
        ASSERT_GE(at, 0);
        bytes.replace(at + d.offset, 4, le32(7));
        LoadingArchive in(bytes);
        E back;
        EXPECT_THROW(readExpression(in.archive, back), MArchiveException);
    }
}

} // namespace

namespace {

// Words forms nest through their value lists into the parser again; deep nesting is refused,
// not followed until the stack runs out.
TEST(ContentNodesRoundTripTest, DeeplyNestedWordsFormsAreRefused)
{
    const struct
    {
        const char* open;
        const char* close;
    } forms[] = {
        {"[eval [x] at [[", "]]]"},
        {"[integral of [x] from [[", "]]]"},
        {"[sum from [i=1] to [[", "]] of [i]]"},
        {"eval(x, ", ")"},
    };
    for (const auto& form : forms) {
        std::string text = "1";
        for (int i = 0; i < 400; ++i)
            text = form.open + text + form.close;
        const E deep(text.c_str());
        EXPECT_EQ(deep.kind, E::Invalid) << form.open;

        std::string shallow = "1";
        for (int i = 0; i < 3; ++i)
            shallow = form.open + shallow + form.close;
        EXPECT_NE(E(shallow.c_str()).kind, E::Invalid) << shallow;
    }
}

} // namespace

namespace {

// Values and bounds are math-list mark-up; a value without brackets is the math it spells.
TEST(ContentNodesRoundTripTest, ValueMarkupForms)
{
    const struct
    {
        const char* a;
        const char* b;
    } same[] = {
        {"[integral of [x] from [[a + 1]] to [[b]]]", "[integral of [x] from [a + 1] to [b]]"},
        {"[integral of [x] from [0] to [1]]", "integral(x, 0, 1)"},
        {"[eval [x^2] from [[1]] to [[3]]]", "eval(x^2, 1, 3)"},
        {"[eval [x^2] at [ 3 ]]", "eval(x^2, 3)"},
    };
    for (const auto& pair : same) {
        const E a(pair.a);
        const E b(pair.b);
        ASSERT_TRUE(a.isValid()) << pair.a;
        EXPECT_TRUE(a.isIdentical(b)) << pair.a << " / " << pair.b;
        EXPECT_EQ(typedText(a), typedText(b));
    }
    // Words around a bracketed value keep the list as mark-up: not a single expression, so the
    // bar is written in words and cannot be computed.
    const E words("[eval [x^2] from [the start [1]] to [3]]");
    ASSERT_EQ(words.kind, E::EvaluationNode);
    EXPECT_EQ(typedText(words).rfind("[eval ", 0), 0u);
    E simplified(words);
    simplified.simplify(kSimplifyExpand);
    EXPECT_EQ(simplified.kind, E::EvaluationNode);
}

} // namespace
