// Integrals: the words reader, the typed call forms, the written forms, comparison, fingerprint
// and storage inside an expression node.
#include "ArchiveTestSupport.h"
#include "Fonts.h"
#include "RecordingPaintDevice.h"
#include "MException.h"
#include "MExpression.h"
#include "MIntegral.h"
#include "MMathList.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <functional>
#include <string>

namespace {

std::string str(const CString& s)
{
    return s.text();
}

MExpression typed(const char* text)
{
    return MExpression(text);
}

std::string inputOf(const MExpression& e)
{
    MExpression copy(e);
    CString out;
    copy.inputText(out);
    return str(out);
}

QByteArray written(const MExpression& e)
{
    return storedBytes([&](CArchive& ar) { writeExpression(ar, e); });
}

MExpression readBack(const QByteArray& bytes, qint64* left = nullptr)
{
    LoadingArchive in(bytes);
    MExpression e;
    readExpression(in.archive, e);
    if (left)
        *left = in.archive.bytesLeft();
    return e;
}

MExpression integralNode(MIntegral* integral)
{
    MExpression e;
    e.kind = MExpression::IntegralNode;
    e.integral = integral;
    return e;
}

MExpression letter(char c)
{
    return MExpression(MTerm(c, 1));
}

struct TypedCase
{
    const char* typed;
    const char* input;
    const char* debug;
    const char* latex;
    const char* asciiMath;
};

} // namespace

// The typed call forms read back to the shortest form that says the same; the variable is left
// out only when it is the integrand's one variable.
TEST(IntegralTest, TypedFormsAndTexts)
{
    const TypedCase cases[] = {
        {"integral(x^2)", "integral((x) ^ 2)", "Integral of [ (x) ^ 2 ]", "\\int x^2\\,dx",
         "intx^2\\ dx"},
        {"integral(x^2, x)", "integral((x) ^ 2)", "Integral of [ (x) ^ 2 ]", "\\int x^2\\,dx",
         "intx^2\\ dx"},
        {"integral(x^2, t)", "integral((x) ^ 2, t)",
         "Integral of [ (x) ^ 2 ] with respect to [ t ]", "\\int x^2\\,dt", "intx^2\\ dt"},
        {"integral(x^2, 0, 1)", "integral((x) ^ 2, 0, 1)",
         "Integral of [ (x) ^ 2 ] from [[ 0 ]] to [[ 1 ]]", "\\int_0^1x^2\\,dx",
         "int_0^1x^2\\ dx"},
        // x y in y: two variables, never implied even though y is the variable.
        {"integral(x*y, y)", "integral(x * y, y)", "Integral of [ x * y ] with respect to [ y ]",
         "\\int x\\cdot y\\,dy", "intx*y\\ dy"},
        {"integral(y*x, y)", "integral(y * x, y)", "Integral of [ y * x ] with respect to [ y ]",
         "\\int y\\cdot x\\,dy", "inty*x\\ dy"},
        // A sum is written in parentheses; the variable x is implied again.
        {"integral(x+1, x, 0, 2)", "integral(x + 1, 0, 2)",
         "Integral of [ x + 1 ] from [[ 0 ]] to [[ 2 ]]", "\\int_0^2(x+1)\\,dx",
         "int_0^2(x+1)\\ dx"},
        {"integral(x^2, t, a, b)", "integral((x) ^ 2, t, a, b)",
         "Integral of [ (x) ^ 2 ] with respect to [ t ] from [[ a ]] to [[ b ]]",
         "\\int_a^bx^2\\,dt", "int_a^bx^2\\ dt"},
        // A bound that is not one symbol is grouped.
        {"integral(t, 0, x+1)", "integral(t, 0, x + 1)", "Integral of [ t ] from [[ 0 ]] to [[ x + 1 ]]",
         "\\int_0^{x+1}t\\,dt", "int_0^(x+1)t\\ dt"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const MExpression e = typed(c.typed);
        ASSERT_EQ(e.kind, MExpression::IntegralNode);
        ASSERT_TRUE(e.integral);
        EXPECT_TRUE(e.children.isEmpty());
        EXPECT_TRUE(e.isValid());
        EXPECT_EQ(inputOf(e), c.input);
        EXPECT_EQ(str(e.integral->toString()), c.debug);
        EXPECT_EQ(str(e.text(MPrintable::FormatLatex)), c.latex);
        EXPECT_EQ(str(e.text(MPrintable::FormatAsciiMath)), c.asciiMath);
        // The input text reads back to an equal integral.
        const MExpression again = typed(c.input);
        EXPECT_TRUE(again.isEqual(e));
        EXPECT_TRUE(again.isIdentical(e));
    }
    // Calls that make no integral leave the node invalid.
    for (const char* bad : {"integral()", "integral(x, , 1)", "integral(1, 2, 3, 4, 5)"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(typed(bad).isValid());
    }
}

// The words form, with or without outer brackets, in any case; the "to" inside "respect to" is
// never the upper bound.
TEST(IntegralTest, WordsReader)
{
    const struct
    {
        const char* words;
        const char* input; // nullptr: incomplete
    } cases[] = {
        {"integral of [x^2] with respect to [x] from [0] to [1]", "integral((x) ^ 2, 0, 1)"},
        {"[integral of [x^2] with respect to [x] from [0] to [1]]", "integral((x) ^ 2, 0, 1)"},
        {"  [  Integrate   of [x^2]  from [0] to [1] ]  ", "integral((x) ^ 2, 0, 1)"},
        {"INTEGRAL of [t^2] With Respect To [t]", "integral((t) ^ 2)"},
        {"integral of [x^2] WITH RESPECT TO [t]", "integral((x) ^ 2, t)"},
        {"inTegral of [y]", "integral(y)"},
        // Only a lower bound: no call form says it, so the words come back.
        {"integral of [x] from [0]", "[Integral of [ x ] from [[ 0 ]]]"},
        {"integral [x] from [0] to [1]", nullptr},
        {"integration of [x]", nullptr},
        {"the integral of [x]", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        const MIntegral integral(c.words);
        EXPECT_EQ(integral.isComplete(), c.input != nullptr);
        if (c.input)
            EXPECT_EQ(str(integral.inputText()), c.input);
        else
            EXPECT_EQ(str(integral.inputText()), "[Invalid integral (AM77)]");
    }
    // An expression text opening with a bracket is offered to the words reader.
    const MExpression node = typed("[integral of [x^2] with respect to [x] from [0] to [1]]");
    ASSERT_EQ(node.kind, MExpression::IntegralNode);
    EXPECT_TRUE(node.isEqual(typed("integral(x^2, 0, 1)")));
    EXPECT_FALSE(typed("[integral [x]]").isValid());
}

// An integral without its parts has no text, a bracketed message as input text, equals nothing,
// and still measures its red message.
TEST(IntegralTest, IncompleteIntegral)
{
    const MIntegral empty;
    EXPECT_FALSE(empty.isComplete());
    EXPECT_FALSE(empty.isValid());
    EXPECT_FALSE(empty.hasText(MPrintable::FormatLatex));
    EXPECT_FALSE(empty.hasText(MPrintable::FormatAsciiMath));
    EXPECT_EQ(str(empty.text(MPrintable::FormatLatex)), "");
    EXPECT_EQ(str(empty.toString()), "Invalid integral (AM77)");
    EXPECT_EQ(str(empty.inputText()), "[Invalid integral (AM77)]");
    EXPECT_FALSE(empty.isEqual(empty));
    EXPECT_FALSE(empty.isIdentical(empty));
    EXPECT_EQ(empty.hashValue(), 0);
    EXPECT_TRUE(empty.children().empty());
    double magnitude = 0;
    EXPECT_FALSE(empty.maxMagnitude(magnitude));
    MExtent extent;
    QPoint pen(0, 0);
    empty.draw(extent, nullptr, pen, true);
    EXPECT_GT(extent.width(), 0);
    EXPECT_EQ(pen, QPoint(0, 0));

    const MExpression node = integralNode(new MIntegral());
    EXPECT_FALSE(node.isValid());
    EXPECT_FALSE(node.isEqual(node));
}

// Nodes own their integrals through copies, moves and assignment; comparison and fingerprint go
// by the parts, the fingerprint being 10000 h(f) + 100 h(v) + 10 h(a) + h(b) with wrapping.
TEST(IntegralTest, OwnershipComparisonAndFingerprint)
{
    const MExpression original = typed("integral(x^2, t, 0, 1)");
    MExpression copy(original);
    ASSERT_TRUE(copy.integral);
    EXPECT_NE(copy.integral, original.integral);
    EXPECT_TRUE(copy.isEqual(original));
    copy.integral->setParts(new MExpression(typed("x^3")), new MExpression(letter('t')));
    EXPECT_FALSE(copy.isEqual(original));
    EXPECT_EQ(inputOf(original), "integral((x) ^ 2, t, 0, 1)");

    MExpression assigned = letter('y');
    assigned = original;
    EXPECT_TRUE(assigned.isEqual(original));
    MExpression moved(std::move(assigned));
    EXPECT_TRUE(moved.isEqual(original));
    MExpression target;
    original.copyTo(target);
    EXPECT_TRUE(target.isEqual(original));
    // A node taking over a child integral (the child lives inside it).
    MExpression parent(MExpression::Sum, new MExpression(original), nullptr);
    parent.hoistChild(0);
    EXPECT_TRUE(parent.isEqual(original));

    // Equal in value but not in structure: 2x against x + x.
    const MExpression twice = typed("integral(2*x, 0, 1)");
    const MExpression sum = typed("integral(x+x, 0, 1)");
    EXPECT_TRUE(twice.isEqual(sum));
    EXPECT_FALSE(twice.isIdentical(sum));
    EXPECT_FALSE(twice.isEqual(typed("integral(2*x, 0, 2)")));
    EXPECT_FALSE(twice.isEqual(typed("integral(2*x)")));
    EXPECT_FALSE(twice.isEqual(typed("integral(2*x, t, 0, 1)")));

    const MIntegral& i = *original.integral;
    const quint32 expected = 10000u * quint32(i.integrand()->hashValue()) +
                             100u * quint32(i.variable()->hashValue()) +
                             10u * quint32(i.lower()->hashValue()) + quint32(i.upper()->hashValue());
    EXPECT_EQ(i.hashValue(), int(expected));
    EXPECT_EQ(original.hashValue(), typed("integral(x^2, t, 0, 1)").hashValue());
    EXPECT_EQ(twice.hashValue(), typed("integral(2*x, 0, 1)").hashValue());

    double magnitude = 0;
    ASSERT_TRUE(typed("integral(3*x, 0, 7)").maxMagnitude(magnitude));
    EXPECT_DOUBLE_EQ(magnitude, 7);
    EXPECT_EQ(original.integral->children().size(), size_t(2 + i.lower()->children().size() +
                                                            i.upper()->children().size()));
}

// Integral nodes store inside expression records and read back equal; every cut and a damaged
// presence flag throw the archive fault, a newer schema the future-version fault.
TEST(IntegralTest, Storage)
{
    const MExpression tree(MExpression::Sum, new MExpression(typed("integral(x^2, t, 0, 1)")),
                           new MExpression(typed("integral(x+1)")));
    const QByteArray bytes = written(tree);
    qint64 left = -1;
    const MExpression back = readBack(bytes, &left);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(back.isEqual(tree));
    EXPECT_TRUE(back.isIdentical(tree));
    ASSERT_TRUE(back.children.at(0)->integral);
    EXPECT_EQ(inputOf(*back.children.at(0)), "integral((x) ^ 2, t, 0, 1)");
    EXPECT_EQ(hexOf(written(back)), hexOf(bytes));
    for (int cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(readBack(bytes.left(cut)), MArchiveEndOfStream);
    }

    // The object's own record: schema, then a presence flag before each part.
    const QByteArray emptyRecord =
        storedBytes([](CArchive& ar) { MIntegral().serialize(ar); });
    EXPECT_EQ(hexOf(emptyRecord), hexOf(le32(1) + le32(0) + le32(0) + le32(0) + le32(0)));
    MIntegral filled(typed("x"));
    LoadingArchive emptyIn(emptyRecord);
    filled.serialize(emptyIn.archive);
    EXPECT_FALSE(filled.isComplete());

    const QByteArray withParts = storedBytes([](CArchive& ar) {
        MIntegral(letter('x'), letter('x'), nullptr, nullptr).serialize(ar);
    });
    QByteArray badFlag = withParts;
    badFlag.replace(4, 4, le32(7));
    MIntegral target;
    LoadingArchive badIn(badFlag);
    EXPECT_THROW(target.serialize(badIn.archive), MArchiveEndOfStream);
    QByteArray future = withParts;
    future.replace(0, 4, le32(2));
    LoadingArchive futureIn(future);
    EXPECT_THROW(target.serialize(futureIn.archive), MLoadingFutureVersionException);

    // A node whose integral is missing is stored as an invalid node.
    MExpression bare;
    bare.kind = MExpression::IntegralNode;
    EXPECT_FALSE(readBack(written(bare)).isValid());
}

// Measuring and drawing agree; the pen comes back after measuring and ends at the right edge
// after drawing. The sign is drawn once, the red message for an incomplete integral.
TEST(IntegralTest, Layout)
{
    const QFont& font = *baseFont();
    const QString sign = symbolText(79);
    const struct
    {
        const char* typed;
        bool parenthesized;
    } cases[] = {
        {"integral(x^2)", false}, {"integral(x+1)", true},          {"integral(x*y, y)", false},
        {"integral(t, 0, 1)", false}, {"integral(x+1, x, a, b+1)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const MExpression e = typed(c.typed);
        ASSERT_TRUE(e.integral);
        MExtent measured;
        QPoint pen(100, 200);
        e.integral->typeset(measured, nullptr, pen, font, true);
        EXPECT_EQ(pen, QPoint(100, 200));
        EXPECT_GT(measured.width(), 0);
        EXPECT_GT(measured.ascent(), 0);
        EXPECT_GT(measured.descent(), 0);

        RecordingPaintDevice device;
        QPainter painter(&device);
        MExtent measuredWithPainter;
        e.integral->typeset(measuredWithPainter, &painter, pen, font, true);
        MExtent drawn;
        e.integral->typeset(drawn, &painter, pen, font, false);
        painter.end();
        EXPECT_EQ(drawn.width(), measuredWithPainter.width());
        EXPECT_EQ(drawn.height(), measuredWithPainter.height());
        EXPECT_EQ(drawn.descent(), measuredWithPainter.descent());
        EXPECT_EQ(pen.x(), 100 + drawn.width());
        int signs = 0;
        bool opening = false;
        for (const RecordingPaintDevice::TextRecord& t : device.texts()) {
            signs += t.text == sign || t.text == QString(QChar(0x222B)) ? 1 : 0;
            opening = opening || t.text.contains('(');
        }
        EXPECT_EQ(signs, 1);
        EXPECT_EQ(opening, c.parenthesized);
    }

    // Bounds make the integral wider than the same one without them.
    MExtent plain, bounded;
    QPoint pen(0, 0);
    typed("integral(t)").integral->typeset(plain, nullptr, pen, font, true);
    typed("integral(t, 0, 100)").integral->typeset(bounded, nullptr, pen, font, true);
    EXPECT_GT(bounded.width(), plain.width());

    RecordingPaintDevice device;
    QPainter painter(&device);
    MExtent message;
    MIntegral().typeset(message, &painter, pen, font, false);
    painter.end();
    ASSERT_FALSE(device.texts().isEmpty());
    QString all;
    for (const RecordingPaintDevice::TextRecord& t : device.texts())
        all += t.text;
    EXPECT_EQ(all, QStringLiteral("Invalid Integral (XN2)"));
}

// Tree walks reach into the integral: kinds inside its parts and the printables of its bounds.
TEST(IntegralTest, NodeWalksReachTheParts)
{
    const MExpression e = typed("integral(sin(x), 0, abs(a))");
    ASSERT_TRUE(e.integral);
    EXPECT_TRUE(e.containsKind(MExpression::Sine));
    EXPECT_TRUE(e.containsKind(MExpression::AbsoluteValue));
    EXPECT_FALSE(e.containsKind(MExpression::Cosine));
    MPrintableList inside;
    e.embeddedChildren(inside);
    ASSERT_GE(inside.size(), size_t(2));
    EXPECT_EQ(inside.at(0), e.integral->integrand());
    EXPECT_EQ(inside.at(1), e.integral->variable());
    MExpression changed(e);
    changed.invalidateCache();
    EXPECT_TRUE(changed.isEqual(e));
}

// The worded definite integral of x^2 from 0 to 1 holds the parts that make it 1/3: the parts read
// back are evaluated and integrated by Simpson's rule, away from the integral's own code.
TEST(IntegralTest, WordedDefiniteIntegralHasItsValue)
{
    const struct
    {
        const char* words;
        double value;
    } cases[] = {
        {"[integral of [x^2] with respect to [x] from [0] to [1]]", 1.0 / 3.0},
        {"integral of [3*t^2 + 1] with respect to [t] from [-1] to [2]", 12.0},
        {"Integrate of [1/x] from [1] to [2]", std::log(2.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        const MIntegral integral(c.words);
        ASSERT_TRUE(integral.isComplete());
        ASSERT_TRUE(integral.variable()->isBareLetter(0, 1));
        const char letter = integral.variable()->term.variables().factorAt(0).symbol;
        double a = 0, b = 0;
        ASSERT_TRUE(integral.lower() && integral.lower()->singleExpression());
        ASSERT_TRUE(integral.upper() && integral.upper()->singleExpression());
        ASSERT_TRUE(integral.lower()->singleExpression()->evaluate(a));
        ASSERT_TRUE(integral.upper()->singleExpression()->evaluate(b));
        const int steps = 200;
        const double h = (b - a) / steps;
        double sum = 0;
        for (int i = 0; i <= steps; ++i) {
            double f = 0;
            ASSERT_TRUE(integral.integrand()->evaluate(f, letter, a + i * h));
            sum += f * (i == 0 || i == steps ? 1 : (i % 2 ? 4 : 2));
        }
        EXPECT_NEAR(sum * h / 3, c.value, 1e-7);
    }
}
