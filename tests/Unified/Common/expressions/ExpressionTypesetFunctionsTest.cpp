// Typesetting of powers, roots, logarithms, named functions, bars, brackets, counting symbols,
// compositions, limits and derivatives: extents from the layout rules and fixed metrics, the
// same extent measured and drawn, and layout sums that stay in range for absurd fonts.
#include "ExpressionTestSupport.h"
#include "Fonts.h"
#include "LineHeight.h"
#include "MTextPreferences.h"
#include "NumericHelpers.h"
#include "PainterSetup.h"
#include "RecordingPaintDevice.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using namespace ExpressionTestSupport;
using K = MExpression;

E x()
{
    return leaf("x");
}

struct ImageCanvas
{
    ImageCanvas() : image(400, 300, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
        painter.begin(&image);
        setUpPainter(&painter, 0, 1.0);
    }
    QImage image;
    QPainter painter;
};

const QFont& font()
{
    return *baseFont();
}

MExtent measure(const E& e, QPainter* painter, const QFont& f = font())
{
    E copy(e);
    MExtent out;
    QPoint pen(0, 0);
    copy.typeset(out, painter, pen, f, 0, 0, 0, 1, 0);
    return out;
}

MExtent run(QPainter* painter, const QFont& f, const char* text)
{
    QPoint pen(0, 0);
    return drawTextRun(painter, f, QString::fromUtf8(text), pen, true);
}

void expectExtent(const MExtent& actual, qint64 width, qint64 height, qint64 descent,
                  const std::string& what)
{
    EXPECT_EQ(actual.width(), width) << what;
    EXPECT_EQ(actual.height(), height) << what;
    EXPECT_EQ(actual.descent(), descent) << what;
}

class PreferencesGuard
{
public:
    ~PreferencesGuard()
    {
        MTextPreferences::setGreatIntStyle(m_greatInt);
        MTextPreferences::setCombinatoricsStyle(m_combinatorics);
    }

private:
    int m_greatInt = MTextPreferences::greatIntStyle();
    int m_combinatorics = MTextPreferences::combinatoricsStyle();
};

// One tree of every notation this file sets.
std::vector<E> everyNotation()
{
    const E sinX = node(K::Sine, {x()});
    return {
        node(K::Power, {x(), E(2)}),
        node(K::Power, {sinX, E(2)}),
        node(K::Power, {sinX, quotient(E(1), E(2))}),
        node(K::Root, {E(2), x()}),
        node(K::Root, {E(3), sum({x(), E(1)})}),
        node(K::Logarithm, {E(10), x()}),
        node(K::Logarithm, {leaf("e"), x()}),
        node(K::Logarithm, {E(2), sum({x(), E(1)})}),
        sinX,
        node(K::ArcTangent, {x()}),
        node(K::AbsoluteValue, {x()}),
        node(K::Norm, {x()}),
        node(K::GreatestInteger, {x()}),
        node(K::Factorial, {sum({leaf("n"), E(1)})}),
        node(K::Permutations, {E(5), E(2)}),
        node(K::Combinations, {E(5), E(2)}),
        node(K::Composition, {leaf("f"), sum({leaf("g"), E(1)}), leaf("h")}),
        node(K::Limit, {x(), E(0), quotient(E(1), x()), E(1)}),
        node(K::Limit, {x(), E(2)}),
        node(K::LagrangeDerivative, {E(2), leaf("f")}),
        node(K::LagrangeDerivative, {E(4), leaf("f")}),
        node(K::LeibnizDerivative, {E(2), leaf("y"), x()}),
        node(K::LeibnizDerivative, {E(1), node(K::Sine, {x()}), x()}),
        product({node(K::Tangent, {x()}), node(K::Secant, {x()})}),
    };
}

TEST(ExpressionTypesetFunctionsTest, DrawingAdvancesByTheMeasuredWidthInEveryStyle)
{
    PreferencesGuard guard;
    ImageCanvas canvas;
    for (int greatInt : {1, 2, 3}) {
        for (int combinatorics : {0, 1}) {
            MTextPreferences::setGreatIntStyle(greatInt);
            MTextPreferences::setCombinatoricsStyle(combinatorics);
            for (const E& tree : everyNotation()) {
                const std::string what = std::string(tree.text(0).text()) + " style " +
                                         std::to_string(greatInt) + "/" +
                                         std::to_string(combinatorics);
                const MExtent measured = measure(tree, &canvas.painter);
                E fresh(tree);
                MExtent drawn;
                QPoint pen(100, -150);
                fresh.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
                expectExtent(drawn, measured.width(), measured.height(), measured.descent(), what);
                EXPECT_EQ(pen.x() - 100, measured.width()) << what;
                EXPECT_EQ(pen.y(), -150) << what;
                EXPECT_GT(measured.width(), 0) << what;
                EXPECT_GT(measured.height(), 0) << what;
            }
        }
    }
}

TEST(ExpressionTypesetFunctionsTest, BarsAndFloorBracketsWidenTheOperandByFixedMetrics)
{
    PreferencesGuard guard;
    ImageCanvas canvas;
    QPainter* p = &canvas.painter;
    const MExtent C = measure(x(), p);
    const E abs = node(K::AbsoluteValue, {x()});
    const E norm = node(K::Norm, {x()});
    // Gaps of 50, rules of 12 and 10 over and under, for the default font.
    expectExtent(measure(abs, p), C.width() + 4 * 50 + 2 * 12, C.height() + 20, C.descent() + 10,
                 "|x|");
    expectExtent(measure(norm, p), C.width() + 4 * 50 + 2 * 12, C.height() + 20, C.descent() + 10,
                 "norm");

    MTextPreferences::setGreatIntStyle(3);
    const int e = 2 * spaceWidth(p, font()) / 3;
    expectExtent(measure(node(K::GreatestInteger, {x()}), p), C.width() + 2 * (50 + 12 + 20 + 20),
                 C.height() + 2 * e + 20, C.descent() + e + 10, "floor x");

    // Twice the size doubles every fixed length.
    const QFont big = scaledFont(font(), 2, 1);
    const MExtent bigC = measure(x(), p, big);
    expectExtent(measure(abs, p, big), bigC.width() + 4 * 100 + 2 * 24, bigC.height() + 40,
                 bigC.descent() + 20, "|x| at twice the size");
}

TEST(ExpressionTypesetFunctionsTest, DoubleBracketsOverlapAndRingsSitBetweenBlanks)
{
    PreferencesGuard guard;
    ImageCanvas canvas;
    QPainter* p = &canvas.painter;
    // Double brackets: each second bracket steps back over 3/5 of the first one's width.
    MTextPreferences::setGreatIntStyle(2);
    const int e = 2 * spaceWidth(p, font()) / 3;
    const MExtent C = measure(x(), p);
    const MExtent fitted(C.width(), C.height() + 2 * e, C.descent() + e);
    QPoint origin(0, 0);
    const int W =
        drawStretchedText(p, font(), QStringLiteral("["), origin, fitted, true, true, 0, 0).width();
    EXPECT_EQ(measure(node(K::GreatestInteger, {x()}), p).width(),
              4 * W - 2 * (3 * W / 5) + C.width());

    // f o g o h: f, blank, ring, blank, g, blank, ring, blank, h; a sum is bracketed.
    const int blank = run(p, font(), " ").width();
    const int ring = spaceWidth(p, toSymbolFont(font(), false));
    const E f = leaf("f");
    const E g = leaf("g");
    const E h = leaf("h");
    EXPECT_EQ(measure(node(K::Composition, {f, g, h}), p).width(),
              measure(f, p).width() + measure(g, p).width() + measure(h, p).width() +
                  2 * (2 * blank + ring));
    const E gPlusOne = sum({g, E(1)});
    EXPECT_GT(measure(node(K::Composition, {f, gPlusOne}), p).width(),
              measure(f, p).width() + measure(gPlusOne, p).width() + 2 * blank + ring);
}

TEST(ExpressionTypesetFunctionsTest, PowersRootsAndLogarithmsFollowTheirRules)
{
    ImageCanvas canvas;
    QPainter* p = &canvas.painter;
    const QFont T = scriptFont(font());
    const MExtent X = measure(x(), p);
    const MExtent two = measure(E(2), p, T);
    const int drop = exponentOverlap(p, font());
    const int g = spaceWidth(p, T);
    expectExtent(measure(node(K::Power, {x(), E(2)}), p), X.width() + g / 3 + two.width(),
                 X.height() + std::max(0, two.height() - drop), X.descent(), "x^2");

    // Square root: no index; m the width of "m", t = m/10 of margin each side.
    const int m = widthOfM(p, font());
    const int t = m / 10;
    expectExtent(measure(node(K::Root, {E(2), x()}), p), m / 6 + m + X.width() + 2 * t,
                 X.height() + 2 * t, X.descent(), "sqrt x");
    // An index wider than 15m/20 pushes the sign right by the excess.
    const E wideIndex = E(123456);
    const int excess = std::max(0, measure(wideIndex, p, T).width() - 15 * m / 20);
    EXPECT_GT(excess, 0);
    EXPECT_EQ(measure(node(K::Root, {wideIndex, x()}), p).width(),
              m / 6 + excess + m + X.width() + 2 * t);

    // log base 10 and ln show no base: the name, two half x-widths of T, the argument.
    const QFont U = uprightFont(font());
    const int u = halfWidthOfX(p, T);
    EXPECT_EQ(measure(node(K::Logarithm, {E(10), x()}), p).width(),
              run(p, U, "log").width() + 2 * u + X.width());
    EXPECT_EQ(measure(node(K::Logarithm, {leaf("e"), x()}), p).width(),
              run(p, U, "ln").width() + 2 * u + X.width());
    EXPECT_EQ(measure(node(K::Logarithm, {E(2), x()}), p).width(),
              run(p, U, "log").width() + 2 * u + two.width() + X.width());

    // arctan x is tan with the superscript -1, a space and x; sin x squared puts the 2 after the
    // name, as sin^2 x.
    const int space = spaceWidth(p, font());
    EXPECT_EQ(measure(node(K::ArcTangent, {x()}), p).width(),
              run(p, font(), "tan").width() + g / 3 + measure(E(-1), p, T).width() + space +
                  X.width());
    EXPECT_EQ(measure(node(K::Power, {node(K::Sine, {x()}), E(2)}), p).width(),
              run(p, font(), "sin").width() + g / 3 + two.width() + space + X.width());
}

TEST(ExpressionTypesetFunctionsTest, CountingSymbolsInTheSubscriptNotation)
{
    PreferencesGuard guard;
    MTextPreferences::setCombinatoricsStyle(0);
    ImageCanvas canvas;
    QPainter* p = &canvas.painter;
    const QFont T = scriptFont(font());
    const MExtent five = measure(E(5), p, T);
    const MExtent two = measure(E(2), p, T);
    for (const char* letter : {"P", "C"}) {
        const MExtent L = run(p, uprightFont(font()), letter);
        const int q = L.descent();
        const int after = letter[0] == 'C' ? q / 4 : 0;
        const E tree = node(letter[0] == 'P' ? K::Permutations : K::Combinations, {E(5), E(2)});
        expectExtent(measure(tree, p), five.width() + q / 4 + L.width() + after + two.width(),
                     L.ascent() + std::max(five.height(), two.height()) - 3 * q / 2,
                     std::max(five.height(), two.height()) - 3 * q / 2, letter);
    }
}

TEST(ExpressionTypesetFunctionsTest, LimitsAndDerivativesBracketByTheSharedRules)
{
    ImageCanvas canvas;
    QPainter* p = &canvas.painter;
    // A bracketed sum is wider than the same sum bare; a stacked quotient is not bracketed.
    const E sum_ = sum({x(), E(1)});
    const E limitOfSum = node(K::Limit, {x(), E(2), sum_});
    const E limitOfX = node(K::Limit, {x(), E(2), x()});
    const int bracketing = measure(node(K::Factorial, {sum_}), p).width() -
                           measure(sum_, p).width() -
                           run(p, scaledFont(font(), 11, 10), "!").width();
    EXPECT_GT(bracketing, 0);
    EXPECT_EQ(measure(limitOfSum, p).width() - measure(limitOfX, p).width(),
              measure(sum_, p).width() + bracketing - measure(x(), p).width());

    // Lagrange: order 1 adds a prime and half a script space; order 4 a bracketed superscript.
    const E f = leaf("f");
    const int g = spaceWidth(p, scriptFont(font()));
    EXPECT_EQ(measure(node(K::LagrangeDerivative, {E(1), f}), p).width(),
              measure(f, p).width() + run(p, italicFont(font()), "'").width() + g / 2);
    EXPECT_GT(measure(node(K::LagrangeDerivative, {E(4), f}), p).width(),
              measure(f, p).width() + measure(E(4), p, scriptFont(font())).width());

    // Leibniz of a letter is one stacked fraction 48 wider than its widest part; of sin x the
    // operator is followed by a space and the function.
    const E dydx = node(K::LeibnizDerivative, {E(1), leaf("y"), x()});
    EXPECT_EQ(measure(dydx, p).width(), measure(leaf("dx"), p).width() + 48);
    const E sinX = node(K::Sine, {x()});
    EXPECT_EQ(measure(node(K::LeibnizDerivative, {E(1), sinX, x()}), p).width(),
              measure(leaf("dx"), p).width() + 48 + spaceWidth(p, font()) +
                  measure(sinX, p).width());
}

// Text and drawing ask the same bracket rule of each notation: the LaTeX has as many opening
// parentheses as the drawing sets. The letter e is no function letter in either.
TEST(ExpressionTypesetFunctionsTest, TextAndDrawingBracketTheSameParts)
{
    const E f = leaf("f");
    const E e = leaf("e");
    const E sum_ = sum({x(), E(1)});
    const E cases[] = {
        node(K::Composition, {f, leaf("g")}),
        node(K::Composition, {f, sum({leaf("g"), E(1)})}),
        node(K::Composition, {e, leaf("g")}),
        node(K::Composition, {node(K::Power, {f, E(-1)}), node(K::LagrangeDerivative, {E(1), f})}),
        node(K::Composition, {node(K::Power, {e, E(-1)}), leaf("g")}),
        node(K::LagrangeDerivative, {E(1), f}),
        node(K::LagrangeDerivative, {E(1), e}),
        node(K::LagrangeDerivative, {E(1), sum_}),
        node(K::LeibnizDerivative, {E(1), sum_, x()}),
        node(K::LeibnizDerivative, {E(1), node(K::Sine, {x()}), x()}),
        node(K::LeibnizDerivative, {E(1), node(K::Logarithm, {E(2), x()}), x()}),
        node(K::Limit, {x(), E(2), sum_}),
        node(K::Limit, {x(), E(2), quotient(E(1), x())}),
        node(K::Sine, {sum_}),
        node(K::Sine, {product({E(2), x()})}),
        node(K::Cosine, {node(K::Sine, {x()})}),
        node(K::Logarithm, {E(2), sum_}),
        node(K::Factorial, {sum({leaf("n"), E(1)})}),
    };
    int bracketed = 0;
    for (const E& tree : cases) {
        const std::string latex = tree.text(0).text();
        RecordingPaintDevice device;
        QPainter painter(&device);
        setUpPainter(&painter, 0, 1.0);
        E copy(tree);
        MExtent out;
        QPoint pen(0, -500);
        copy.typeset(out, &painter, pen, font(), 0, 0, 0, 0, 0);
        int drawn = 0;
        for (const RecordingPaintDevice::TextRecord& record : device.texts())
            drawn += record.text == QStringLiteral("(");
        EXPECT_EQ(drawn, int(std::count(latex.begin(), latex.end(), '('))) << latex;
        bracketed += drawn > 0;
    }
    EXPECT_EQ(bracketed, 11);
}

TEST(ExpressionTypesetFunctionsTest, LimitWithoutItsOperandsSetsRedWords)
{
    for (const E& broken : {node(K::Limit, {x(), E(2)}), node(K::Limit, {})}) {
        ImageCanvas canvas;
        E copy(broken);
        MExtent out;
        QPoint pen(40, -1200);
        copy.typeset(out, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
        canvas.painter.end();
        int red = 0;
        int other = 0;
        for (int y = 0; y < canvas.image.height(); ++y) {
            for (int x = 0; x < canvas.image.width(); ++x) {
                const QColor c = canvas.image.pixelColor(x, y);
                if (c.alpha() < 255)
                    continue;
                (c.red() > 200 && c.green() < 60 && c.blue() < 60 ? red : other) += 1;
            }
        }
        EXPECT_GT(red, 20);
        EXPECT_EQ(other, 0);
        // The words keep no descent: their height loses a seventh and the descent.
        const MExtent words = run(nullptr, font(), "Invalid Limit");
        EXPECT_EQ(out.width(), words.width());
        EXPECT_EQ(out.descent(), 0);
        EXPECT_EQ(out.height(), words.height() - words.height() / 7 - words.descent());
    }
}

TEST(ExpressionTypesetFunctionsTest, AbsurdFontSizesGiveHugeExtentsNotWrappedOnes)
{
    // A damaged file can carry any size; nothing in the layout may wrap around.
    for (int size : {1 << 24, 1 << 28, INT_MAX / 2}) {
        QFont huge = font();
        huge.setPixelSize(size);
        for (const E& tree : everyNotation()) {
            const MExtent e = measure(tree, nullptr, huge);
            const std::string what =
                std::string(tree.text(0).text()) + " at " + std::to_string(size);
            EXPECT_GE(e.width(), 0) << what;
            EXPECT_GE(e.height(), 0) << what;
        }
    }
}

} // namespace

namespace {

// The texts drawn for a tree, each with the pen it was drawn at (layout units, y up).
struct DrawnText
{
    QString text;
    QPoint pen;
};

std::vector<DrawnText> drawnTexts(const E& tree, QPoint start)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    setUpPainter(&painter, 0, 1.0);
    E copy(tree);
    MExtent out;
    copy.typeset(out, &painter, start, font(), 0, 0, 0, 0, 0);
    std::vector<DrawnText> texts;
    for (const RecordingPaintDevice::TextRecord& record : device.texts())
        texts.push_back(
            {record.text, QPoint(qRound(record.position.x()), -qRound(record.position.y()))});
    return texts;
}

} // namespace

// Regression: "tan x sec x" was set as "tan xsec x": the next function name stood half a space
// from the argument before it, while a name stands a whole space from its own argument.
TEST(ExpressionTypesetFunctionsTest, FunctionNameAfterAFunctionKeepsAWholeSpace)
{
    ImageCanvas canvas;
    QPainter* p = &canvas.painter;
    const int g = spaceWidth(p, font());
    const E tanX = node(K::Tangent, {x()});
    const E secX = node(K::Secant, {x()});
    const E sinSquared = node(K::Power, {node(K::Sine, {x()}), E(2)});
    const struct
    {
        const char* what;
        E left;
        E right;
        int gap;
    } cases[] = {
        {"tan x sec x", tanX, secX, g},
        {"sin^2 x cos x", sinSquared, node(K::Cosine, {x()}), g},
        {"tan x sec^2 x", tanX, node(K::Power, {secX, E(2)}), g},
        // A number before a name keeps half a space: 2 sin x.
        {"2 sin x", E(2), node(K::Sine, {x()}), g / 2},
    };
    for (const auto& c : cases) {
        const E tree = product({c.left, c.right});
        const QPoint start(100, -500);
        const std::vector<DrawnText> texts = drawnTexts(tree, start);
        const int leftWidth = measure(c.left, p).width();
        // The right factor starts where the left one ends plus the gap; its name is the first
        // text drawn after the left factor's texts.
        const size_t leftTexts = drawnTexts(c.left, start).size();
        ASSERT_GT(texts.size(), leftTexts) << c.what;
        EXPECT_EQ(texts[leftTexts].pen.x(), start.x() + leftWidth + c.gap) << c.what;
        EXPECT_EQ(texts[leftTexts].pen.y(), start.y()) << c.what;
        EXPECT_EQ(measure(tree, p).width(), leftWidth + c.gap + measure(c.right, p).width())
            << c.what;
    }
    // The name stands the same whole space from its own argument (x draws its letter a fixed
    // step into its own box).
    const int lead = drawnTexts(x(), QPoint(0, 0)).at(0).pen.x();
    const std::vector<DrawnText> texts = drawnTexts(tanX, QPoint(0, 0));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].pen.x(), run(p, font(), "tan").width() + g + lead);
}

// Regression: a logarithm's base stood apart from "log". It sits right after the name, lowered
// as a subscript, and the argument keeps the gap it has without a base.
TEST(ExpressionTypesetFunctionsTest, LogarithmBaseIsASubscriptRightAfterTheName)
{
    ImageCanvas canvas;
    QPainter* p = &canvas.painter;
    const QFont T = scriptFont(font());
    const QFont U = uprightFont(font());
    const MExtent name = run(p, U, "log");
    const int u = halfWidthOfX(p, T);
    const int hh = halfHeightOfH(p, U);
    const QPoint start(100, -500);
    // The argument x draws its letter a fixed step into its own box.
    const int lead = drawnTexts(x(), QPoint(0, 0)).at(0).pen.x();
    for (const E& base : {E(2), leaf("b"), E(12)}) {
        const MExtent B = measure(base, p, T);
        const std::vector<DrawnText> texts = drawnTexts(node(K::Logarithm, {base, x()}), start);
        ASSERT_EQ(texts.size(), 3u) << base.text(0).text();
        EXPECT_EQ(texts[0].text, QStringLiteral("log"));
        EXPECT_EQ(texts[0].pen, start);
        // The base: its left edge at the end of the name, its top hh - descent(log) above the
        // baseline.
        EXPECT_EQ(texts[1].pen.x(), start.x() + name.width()) << base.text(0).text();
        EXPECT_EQ(texts[1].pen.y() + B.ascent(), start.y() + hh - name.descent())
            << base.text(0).text();
        // The argument: two half x-widths after the base, on the baseline.
        EXPECT_EQ(texts[2].pen,
                  QPoint(start.x() + name.width() + B.width() + 2 * u + lead, start.y()))
            << base.text(0).text();
    }
    // Without a base the argument keeps the same gap from the name.
    const std::vector<DrawnText> plain = drawnTexts(node(K::Logarithm, {E(10), x()}), start);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[1].pen, QPoint(start.x() + name.width() + 2 * u + lead, start.y()));
}
