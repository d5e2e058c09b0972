/*
 * Sets small expression trees through typeset and compares the extent, the pen and the recorded
 * texts with sums of separately measured parts. The helpers build the trees and fix the long
 * argument list of typeset, whose eighth argument chooses between measuring (1) and drawing (0).
 * Drawing goes either to a recording device, which keeps texts and lines, or to a raster image,
 * and both painters are set up alike so their numbers can be compared. A node keeps its last
 * extent in a cache that copies inherit, so the tests measure fresh copies or call invalidateCache
 * before a result that must be computed anew.
 */
#include "Fonts.h"
#include "LineHeight.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "PainterSetup.h"
#include "RecordingPaintDevice.h"

#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// ---- building trees ----

MExpression letter(char symbol, int coefficient = 1)
{
    MTerm term(symbol, 1);
    term.setCoefficient(MNumber(coefficient));
    return MExpression(term);
}

MExpression imaginary(qint32 coefficient)
{
    return MExpression(MTerm(MNumber(coefficient, true)));
}

// The node comes by value, so the codes go on a copy and the caller's tree keeps its own. The
// hundreds digit picks the setting: 1xx the form of a quotient, 2xx the sign of a product, 3xx
// brackets around negative numbers, 4xx brackets around imaginary ones. Codes of different
// hundreds can therefore be given together, as in {102, 301}.
MExpression withCodes(MExpression node, std::initializer_list<int> codes)
{
    for (int code : codes)
        node.setDisplayOption(code);
    return node;
}

// Writes the kind straight into the node and attaches no operands or content object. This gives
// the incomplete and unknown nodes that the arithmetic operators do not build.
MExpression nodeOfKind(int kind)
{
    MExpression node;
    node.kind = kind;
    return node;
}

// ---- painters ----

using RecordingDevice = RecordingPaintDevice;

// Texts and rules drawn, with the pen each text was drawn at (layout units, y up).
struct RecordingCanvas
{
    RecordingCanvas() : painter(&device) { setUpPainter(&painter, 0, 1.0); }

    static QPoint penOf(const RecordingDevice::TextRecord& record)
    {
        // The painter's y grows downwards while the layout's grows upwards, so y changes sign.
        // Rounding brings the recorded floating-point position back to whole layout units.
        return QPoint(qRound(record.position.x()), -qRound(record.position.y()));
    }
    std::vector<QString> texts() const
    {
        std::vector<QString> out;
        for (const RecordingDevice::TextRecord& record : device.texts())
            out.push_back(record.text);
        return out;
    }
    int count(const QString& text) const
    {
        // Only whole recorded runs are compared, so a bracket counts when it was drawn as a run of
        // its own and not when it is part of a longer text.
        int n = 0;
        for (const QString& t : texts())
            n += t == text;
        return n;
    }
    // Joins the runs in drawing order, for checks that must not depend on where a text was split
    // into runs.
    QString joined() const
    {
        QString out;
        for (const QString& t : texts())
            out += t;
        return out;
    }

    // The device has to be declared before the painter: members are built in this order and
    // destroyed in reverse, so the device exists when the painter opens on it and outlives it.
    RecordingDevice device;
    QPainter painter;
};

// A real raster painter in the page's drawing units.
struct ImageCanvas
{
    ImageCanvas() : image(200, 200, QImage::Format_ARGB32_Premultiplied)
    {
        // A new QImage has undefined pixels, so it is cleared before the painter opens on it. The
        // tests here read only extents and pens from this canvas, not pixels.
        image.fill(Qt::transparent);
        painter.begin(&image);
        setUpPainter(&painter, 0, 1.0);
    }
    // Declared before the painter so that the image is still there when the painter is destroyed.
    QImage image;
    QPainter painter;
};

const QFont& font()
{
    return *baseFont();
}

QFont symbolFont()
{
    return toSymbolFont(font(), false);
}

// The run as handed to the painter, for comparing recorded texts.
QString symbolRun(const QString& text)
{
    return textForDrawing(symbolFont(), text);
}

// Measures at a throwaway pen at the origin. Although the node is taken as const, typeset fills
// its extent cache, so measuring the same object again can answer from the cache even if the other
// arguments differ. Pass an unmeasured copy, or drop the cache first, when the sign or fraction
// flags change.
MExtent measureNode(const MExpression& node, QPainter* painter, int parenthesize = 0,
                    int omitSign = 0, int insideFraction = 0)
{
    MExtent out;
    QPoint pen(0, 0);
    node.typeset(out, painter, pen, font(), parenthesize, omitSign, 0, 1, insideFraction);
    return out;
}

MExtent measureRun(QPainter* painter, const QFont& runFont, const QString& text)
{
    QPoint pen(0, 0);
    // The last argument asks for the extent only, so nothing reaches the painter.
    return drawTextRun(painter, runFont, text, pen, true);
}

void expectExtent(const MExtent& actual, const MExtent& expected, const std::string& what)
{
    EXPECT_EQ(actual.width(), expected.width()) << what;
    EXPECT_EQ(actual.height(), expected.height()) << what;
    EXPECT_EQ(actual.descent(), expected.descent()) << what;
}

// Layout distances the fraction rules fix for the default font.
const int kRise = 106;
// Negative because the denominator's top stands above the baseline, by 52. The numerator's bottom
// is at 106, so the gap that holds the bar is 106 - 52 = 54 high.
const int kDrop = -52;
// Space on each side of the wider part, so a stacked fraction is 40 wider than that part at the
// default size.
const int kPad = 20;

} // namespace

// ---- the layout model: measuring and drawing agree ----

TEST(ExpressionTypesetTest, MeasuringAndDrawingGiveOneExtentAndTheDrawingAdvancesByIt)
{
    const MExpression x = letter('x');
    const MExpression two(2);
    const MExpression minusTwo(-2);
    const MExpression half = MExpression(1) / MExpression(2);
    // One tree for each branch of the layout: operators, hidden units, both quotient forms,
    // nesting, powers and the error words. A new layout rule belongs in this list, since this test
    // is what ties its measuring to its drawing.
    const std::vector<std::pair<const char*, MExpression>> cases = {
        {"term", letter('x', 3)},
        {"sum with later negative", two + minusTwo + x},
        {"sum after quotient", half + x},
        {"sum 301 first fraction", withCodes(MExpression(-1) / two + x, {301})},
        {"product dot", two * x * MExpression(3)},
        {"product times", withCodes(two * MExpression(3), {202})},
        {"product juxtaposed", withCodes(MExpression(-1) * (x + two), {203})},
        {"leading -1 before fraction", MExpression(-1) * half},
        {"stacked quotient", (x + two) / MExpression(7)},
        {"pulled minus", letter('x', -1) / two},
        {"inline quotient", withCodes((x + two) / minusTwo, {102, 301})},
        {"form 103 inline", withCodes(MExpression(3) / (x + MExpression(1)), {103})},
        {"nested", (half + x) / (x * (two + letter('y')))},
        {"illegal", nodeOfKind(MExpression::Invalid)},
        {"power", (x + two) ^ two},
        {"power in a product", two * (x ^ two)},
    };
    for (const auto& [name, tree] : cases) {
        // Brackets are added outside the cached extent, so the bracketed case takes a path of its
        // own and has to be checked separately.
        for (int parenthesize : {0, 1}) {
            const std::string what = std::string(name) + (parenthesize ? " (bracketed)" : "");
            ImageCanvas canvas;
            MExpression fresh(tree);
            // A copy inherits the cache of its source, so it is dropped to make the next call work
            // out the extent.
            fresh.invalidateCache();

            QPoint pen(300, -1000);
            MExtent measured;
            fresh.typeset(measured, &canvas.painter, pen, font(), parenthesize, 0, 0, 1, 0);
            EXPECT_EQ(pen, QPoint(300, -1000)) << what;
            // Without this, a layout that set nothing would pass the comparisons below with zero
            // on both sides.
            EXPECT_GT(measured.width(), 0) << what;

            // Drawing an unmeasured copy and drawing the measured node agree with the measure.
            MExpression unmeasured(tree);
            unmeasured.invalidateCache();
            // The first node draws with an empty cache and works out its extent on the way, the
            // second reports the one stored by the measurement.
            for (MExpression* node : {&unmeasured, &fresh}) {
                QPoint drawPen(300, -1000);
                MExtent drawn;
                node->typeset(drawn, &canvas.painter, drawPen, font(), parenthesize, 0, 0, 0, 0);
                expectExtent(drawn, measured, what);
                // Fractions and powers move up and down while they are drawn. The pen has to come
                // back to the baseline, or whatever follows on the line would be set at the wrong
                // height.
                EXPECT_EQ(drawPen, QPoint(300 + measured.width(), -1000)) << what;
            }
        }
    }
}

TEST(ExpressionTypesetTest, DrawSlotUsesTheBaseFontAndMeasuresWithoutAPainter)
{
    const MExpression tree = (letter('x') + MExpression(2)) / MExpression(3);
    ImageCanvas canvas;
    // Each route below gets its own copy of a tree that is itself not measured, so no route can
    // answer from an extent another one stored.
    MExpression viaTypeset(tree);
    const MExtent expected = measureNode(viaTypeset, &canvas.painter);

    MExpression viaDraw(tree);
    QPoint pen(10, -20);
    MExtent drawn;
    viaDraw.draw(drawn, &canvas.painter, pen, false);
    expectExtent(drawn, expected, "draw");
    EXPECT_EQ(pen.x(), 10 + expected.width());

    // No painter: nothing is drawn, the pen stays, the extent is the page one.
    MExpression unpainted(tree);
    QPoint still(10, -20);
    MExtent noPainter;
    // The measure flag is 0 here, a request to draw. The null painter alone has to turn the call
    // into a measurement.
    unpainted.typeset(noPainter, nullptr, still, font(), 0, 0, 0, 0, 0);
    EXPECT_EQ(still, QPoint(10, -20));
    expectExtent(noPainter, expected, "no painter");
    expectExtent(MExpression(tree).measure(nullptr), expected, "scratch measure");
}

// ---- the extent cache ----

TEST(ExpressionTypesetTest, FirstSettingFillsTheCacheAndMeasuringReusesIt)
{
    ImageCanvas canvas;
    MExpression sum = letter('x') + MExpression(2);
    EXPECT_EQ(sum.extentValid, 0);
    const MExtent real = measureNode(sum, &canvas.painter);
    EXPECT_NE(sum.extentValid, 0);
    expectExtent(sum.cachedExtent, real, "cache holds the result");
    // Measuring the sum measures its operands too, and each of them keeps its own extent.
    EXPECT_NE(sum.children.at(0)->extentValid, 0);

    // A measure-only call answers from the cache without visiting the children.
    const MExtent planted(5, 7, 3);
    // An extent the real layout would not give, so any call that returns 5, 7, 3 must have read it
    // from the cache.
    sum.cachedExtent = planted;
    expectExtent(measureNode(sum, &canvas.painter), planted, "cached measure");

    // Drawing walks the tree (the pen moves by what is drawn) but reports the cached extent.
    QPoint pen(0, 0);
    MExtent drawn;
    sum.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
    expectExtent(drawn, planted, "drawing reports the cache");
    // The pen follows what was really drawn while the reported extent is the planted one. A stale
    // cache therefore makes the two disagree, which is why every change to a tree has to drop it.
    EXPECT_EQ(pen.x(), real.width());

    // Brackets are fitted to the cached content and the result is not cached.
    const MExtent bracketed = measureNode(sum, &canvas.painter, 1);
    // The brackets are added to the planted width of 5, and the height of 7 and descent of 3 pass
    // through unchanged. This shows that the content was not measured again.
    EXPECT_GT(bracketed.width(), planted.width());
    EXPECT_EQ(bracketed.height(), planted.height());
    EXPECT_EQ(bracketed.descent(), planted.descent());
    expectExtent(sum.cachedExtent, planted, "brackets leave the cache");

    // Dropping the cache over the tree brings the real extent back.
    sum.children.at(0)->cachedExtent = planted;
    // The child's cache holds the planted extent as well, so clearing the root alone would not be
    // enough: the sum would be rebuilt with a width of 5 for x.
    sum.invalidateCache();
    EXPECT_EQ(sum.extentValid, 0);
    EXPECT_EQ(sum.children.at(0)->extentValid, 0);
    expectExtent(measureNode(sum, &canvas.painter), real, "after invalidateCache");

    // Copies carry the cache; rewrites drop it.
    MExpression copy(sum);
    EXPECT_NE(copy.extentValid, 0);
    // Adding an operand makes the inherited extent wrong, so the operator has to clear it. The
    // wider result below shows that the new extent is really computed.
    copy += MExpression(1);
    EXPECT_EQ(copy.extentValid, 0);
    EXPECT_GT(measureNode(copy, &canvas.painter).width(), real.width());
}

TEST(ExpressionTypesetTest, BracketedNodeIsOneStretchedPairAroundTheUncachedContent)
{
    RecordingCanvas canvas;
    MExpression sum = letter('x') + MExpression(1);
    // Measures a temporary copy, which leaves the cache of the sum itself empty for the bracketed
    // call below.
    const MExtent content = measureNode(MExpression(sum), &canvas.painter);
    QPoint origin(0, 0);
    // The two flags at the end choose the opening or closing bracket and ask for a measurement
    // only. Both brackets are fitted to the same content extent, as the node has to do it.
    const MExtent open =
        drawStretchedParenthesis(&canvas.painter, origin, font(), content, true, true);
    const MExtent close =
        drawStretchedParenthesis(&canvas.painter, origin, font(), content, false, true);

    sum.invalidateCache();
    const MExtent bracketed = measureNode(sum, &canvas.painter, 1);
    EXPECT_EQ(bracketed.width(), open.width() + content.width() + close.width());
    EXPECT_EQ(bracketed.height(), content.height());
    EXPECT_EQ(bracketed.descent(), content.descent());
    // The node itself remembers only its unbracketed extent.
    expectExtent(sum.cachedExtent, content, "cache");

    QPoint pen(0, 0);
    MExtent drawn;
    sum.typeset(drawn, &canvas.painter, pen, font(), 1, 0, 0, 0, 0);
    const std::vector<QString> texts = canvas.texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), QStringLiteral("("));
    EXPECT_EQ(texts.back(), QStringLiteral(")"));
    // Exactly one pair for the whole sum: the operands must not get brackets of their own.
    EXPECT_EQ(canvas.count(QStringLiteral("(")), 1);
}

// ---- term leaves ----

TEST(ExpressionTypesetTest, TermLeafParenthesesFollowTheDisplayCodes)
{
    struct Case
    {
        const char* name;
        MExpression node;
        int omitSign;
        int insideFraction;
        bool parentheses;
    };
    // Code 301 brackets a term only if it is a plain negative number, draws its own sign and
    // stands outside a fraction; each of the other 301 rows breaks one of these conditions. Code
    // 401 brackets imaginary numbers, inside a fraction too. The 302 and 402 rows set no code and
    // rely on what a new node starts with.
    const std::vector<Case> cases = {
        {"-2 with 301", withCodes(MExpression(-2), {301}), 0, 0, true},
        {"-2 with 302", MExpression(-2), 0, 0, false},
        {"-2 with 301, sign drawn by the parent", withCodes(MExpression(-2), {301}), 1, 0, false},
        {"-2 with 301 inside a fraction", withCodes(MExpression(-2), {301}), 0, 1, false},
        {"-2x with 301 (not a number)", withCodes(letter('x', -2), {301}), 0, 0, false},
        {"2 with 301", withCodes(MExpression(2), {301}), 0, 0, false},
        {"2i with 401", withCodes(imaginary(2), {401}), 0, 0, true},
        {"2i with 401 inside a fraction", withCodes(imaginary(2), {401}), 0, 1, true},
        {"2i with 402", imaginary(2), 0, 0, false},
        {"x with 401", withCodes(letter('x'), {401}), 0, 0, false},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        MExpression node(c.node);
        QPoint pen(0, 0);
        MExtent drawn;
        node.typeset(drawn, &canvas.painter, pen, font(), 0, c.omitSign, 0, 0, c.insideFraction);
        EXPECT_EQ(canvas.count(QStringLiteral("(")), c.parentheses ? 1 : 0) << c.name;
        EXPECT_EQ(canvas.count(QStringLiteral(")")), c.parentheses ? 1 : 0) << c.name;

        // The brackets are fitted to the term: same height and descent.
        MExtent bare;
        QPoint origin(0, 0);
        // Asks the term directly, past the bracket rule of the node, for the extent without
        // brackets. The sign flag has to match the drawing, otherwise the width of the minus would
        // be taken for that of the brackets.
        c.node.term.typeset(bare, &canvas.painter, origin, &font(), c.omitSign, 0, 1);
        EXPECT_EQ(drawn.height(), bare.height()) << c.name;
        EXPECT_EQ(drawn.descent(), bare.descent()) << c.name;
        if (c.parentheses) {
            EXPECT_GT(drawn.width(), bare.width()) << c.name;
        } else {
            EXPECT_EQ(drawn.width(), bare.width()) << c.name;
        }
    }
}

TEST(ExpressionTypesetTest, IllegalAndEmptyContentNodes)
{
    ImageCanvas canvas;
    const MExtent illegal =
        measureRun(&canvas.painter, font(), QStringLiteral("Illegal Expression"));
    for (int kind : {int(MExpression::Invalid), 0, 9, 46, 850}) {
        MExpression node = nodeOfKind(kind);
        // An unknown kind has to show the same words as an invalid node instead of vanishing from
        // the page.
        expectExtent(measureNode(node, &canvas.painter), illegal, "kind " + std::to_string(kind));
    }
    RecordingCanvas recording;
    MExpression invalid = nodeOfKind(MExpression::Invalid);
    QPoint pen(0, 0);
    MExtent drawn;
    invalid.typeset(drawn, &recording.painter, pen, font(), 0, 0, 0, 0, 0);
    EXPECT_EQ(recording.texts(), std::vector<QString>{QStringLiteral("Illegal Expression")});

    // A content kind whose object is missing sets nothing at all.
    for (int kind : {18, 19, 31, 37, 42, 43, 44}) {
        MExpression node = nodeOfKind(kind);
        QPoint at(40, -40);
        // Starts at 1, 1, 1 so that a call that leaves the result untouched fails: the extent has
        // to be reset to zero.
        MExtent out(1, 1, 1);
        node.typeset(out, &canvas.painter, at, font(), 0, 0, 0, 0, 0);
        expectExtent(out, MExtent(), "content kind " + std::to_string(kind));
        EXPECT_EQ(at, QPoint(40, -40));
    }
}

// ---- sums ----

TEST(ExpressionTypesetTest, SumTakesTheSignsOfLaterTermsAsOperators)
{
    // Both codes give the same runs. The minus of -2 becomes the operator of the sum, which leaves
    // a bare 2, so 301 finds no negative number to bracket.
    for (int code : {302, 301}) {
        RecordingCanvas canvas;
        MExpression sum = withCodes(MExpression(3) + MExpression(-2), {code});
        QPoint pen(0, 0);
        MExtent drawn;
        sum.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
        const std::vector<QString> expected = {QStringLiteral("3"), symbolRun(QStringLiteral(" ")),
                                               symbolRun(symbolText(12) + QStringLiteral(" ")),
                                               QStringLiteral("2")};
        EXPECT_EQ(canvas.texts(), expected) << code;

        const MExtent three = measureNode(MExpression(3), &canvas.painter);
        // Measured with its sign omitted, because the minus is already counted in the operator
        // run.
        const MExtent two = measureNode(MExpression(-2), &canvas.painter, 0, 1);
        const MExtent blank = measureRun(&canvas.painter, symbolFont(), QStringLiteral(" "));
        const MExtent minus =
            measureRun(&canvas.painter, symbolFont(), symbolText(12) + QStringLiteral(" "));
        EXPECT_EQ(drawn.width(), three.width() + blank.width() + minus.width() + two.width());
        // Digits and signs are all in the symbol font: one symbol line.
        EXPECT_EQ(drawn.height(), 240 + 53);
        // The height includes the descent: 240 above the baseline and 53 below it make 293.
        EXPECT_EQ(drawn.descent(), 53);
    }
}

TEST(ExpressionTypesetTest, SumBracketsALeadingNegativeNumberFractionOnlyUnder301)
{
    for (int code : {301, 302}) {
        RecordingCanvas canvas;
        // The fraction comes first, so its minus cannot be taken over as an operator and the 301
        // brackets still apply.
        MExpression sum = withCodes(MExpression(-1) / MExpression(2) + letter('x'), {code});
        QPoint pen(0, 0);
        MExtent drawn;
        sum.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
        EXPECT_EQ(canvas.count(QStringLiteral("(")), code == 301 ? 1 : 0) << code;
    }
}

TEST(ExpressionTypesetTest, SumAddsHalfASpaceAfterAQuotientOnly)
{
    ImageCanvas canvas;
    const MExpression half = MExpression(1) / MExpression(2);
    const MExtent q = measureNode(half, &canvas.painter);
    const MExtent x = measureNode(letter('x'), &canvas.painter);
    const MExtent blank = measureRun(&canvas.painter, symbolFont(), QStringLiteral(" "));
    const MExtent plus =
        measureRun(&canvas.painter, symbolFont(), symbolText(11) + QStringLiteral(" "));
    const int g = spaceWidth(&canvas.painter, symbolFont());

    const MExtent after = measureNode(half + letter('x'), &canvas.painter);
    // The extra half space stands between the fraction and the plus; with x first, below, it is
    // missing. Here g is the space of the symbol font, and g / 2 drops any remainder just as the
    // layout has to.
    EXPECT_EQ(after.width(), q.width() + blank.width() + g / 2 + plus.width() + x.width());
    const MExtent before = measureNode(letter('x') + half, &canvas.painter);
    EXPECT_EQ(before.width(), x.width() + blank.width() + plus.width() + q.width());
    // The fraction sets the height and the depth of the line.
    EXPECT_EQ(after.height(), q.height());
    EXPECT_EQ(after.descent(), q.descent());
}

// ---- products ----

TEST(ExpressionTypesetTest, ProductSignsFollowTheSignCode)
{
    // Runs may reach the device split where a glyph comes from a fallback font, so the texts
    // are compared joined.
    const QString blank = QStringLiteral(" ");
    const std::vector<std::pair<int, QString>> cases = {
        {201, "2" + symbolRun(blank + symbolText(16) + blank) + "3"},
        {202, "2" + symbolRun(blank + symbolText(17) + blank) + "3"},
        {203, QStringLiteral("(2)(3)")},
        {200, QString()},
        {204, QString()},
    };
    for (const auto& [code, expected] : cases) {
        RecordingCanvas canvas;
        MExpression product = MExpression(2) * MExpression(3);
        // Assigned directly rather than through setDisplayOption, so that 200 and 204 reach the
        // layout as they are.
        product.productSignStyle = code;
        QPoint pen(0, 0);
        MExtent drawn;
        product.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
        EXPECT_EQ(canvas.joined(), expected) << code;
        if (expected.isEmpty()) {
            // An unknown sign code sets nothing at all, not even the factors, and the pen stays
            // where it was.
            expectExtent(drawn, MExtent(), "code outside 201-203");
            EXPECT_EQ(pen.x(), 0);
        }
    }
}

TEST(ExpressionTypesetTest, JuxtaposedProductHidesALeadingOneButNotAVisibleMinusOne)
{
    RecordingCanvas canvas;
    const MExtent x = measureNode(letter('x'), &canvas.painter);

    MExpression one = withCodes(MExpression(1) * letter('x'), {203});
    QPoint pen(0, 0);
    MExtent drawn;
    one.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
    EXPECT_EQ(canvas.texts(), std::vector<QString>{QStringLiteral("x")});
    expectExtent(drawn, x, "1 x under 203");

    // Its sign drawn by the parent, -1 is a hidden unit again.
    canvas.device.clear();
    MExpression minusOne = withCodes(MExpression(-1) * letter('x'), {203});
    // With the sign left to the parent only a 1 remains of the -1, and a leading 1 is not written
    // in front of a letter.
    minusOne.typeset(drawn, &canvas.painter, pen, font(), 0, 1, 0, 0, 0);
    EXPECT_EQ(canvas.texts(), std::vector<QString>{QStringLiteral("x")});

    canvas.device.clear();
    // The call before set the product without its sign. An extent kept from it would be too narrow
    // for the form drawn next.
    minusOne.invalidateCache();
    minusOne.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
    const std::vector<QString> texts = canvas.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("1")), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("x")), 1);
    // Two opening brackets because each factor gets its own pair, as in (-1)(x).
    EXPECT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("(")), 2);
}

TEST(ExpressionTypesetTest, LeadingMinusOneIsABareSignWithAGapBeforeAFraction)
{
    ImageCanvas canvas;
    const MExpression half = MExpression(1) / MExpression(2);
    const MExtent minus = measureRun(&canvas.painter, symbolFont(), symbolText(12));
    const MExtent q = measureNode(half, &canvas.painter);
    // The gap before the fraction comes from the text font, unlike the half space in a sum, which
    // comes from the symbol font.
    const int g = spaceWidth(&canvas.painter, font());

    const MExtent product = measureNode(MExpression(-1) * half, &canvas.painter);
    // The gap is three quarters of a space, multiplied before it is divided: a g of 10 would give
    // 30 / 4 = 7.
    EXPECT_EQ(product.width(), minus.width() + 3 * g / 4 + q.width());
    EXPECT_EQ(product.height(), q.height());

    // Before a letter there is neither a gap nor a sign: -x.
    const MExtent x = measureNode(letter('x'), &canvas.painter);
    EXPECT_EQ(measureNode(MExpression(-1) * letter('x'), &canvas.painter).width(),
              minus.width() + x.width());
    // A leading 1 draws nothing.
    EXPECT_EQ(measureNode(MExpression(1) * letter('x'), &canvas.painter).width(), x.width());
}

// ---- quotients ----

TEST(ExpressionTypesetTest, StackedQuotientGeometry)
{
    // Checks the constants against the metrics first. These are assertions that stop the test, so
    // a change of font is reported here and not as a string of wrong positions below.
    ASSERT_EQ(fractionNumeratorRaise(nullptr, font()), kRise);
    ASSERT_EQ(fractionDenominatorDrop(nullptr, font()), kDrop);

    RecordingCanvas canvas;
    const MExpression numerator = MExpression(1);
    const MExpression denominator = letter('x') + MExpression(2) + letter('y');
    // Both parts are measured as parts of a fraction, the way the quotient sets them; otherwise
    // bracket rules for plain numbers could change their widths.
    const MExtent n = measureNode(numerator, &canvas.painter, 0, 0, 1);
    const MExtent d = measureNode(denominator, &canvas.painter, 0, 0, 1);
    // The position checks below assume the numerator is the narrower part and therefore the one
    // that is centred.
    ASSERT_LT(n.width(), d.width());

    MExpression quotient = numerator / denominator;
    const QPoint origin(1000, -3000);
    QPoint pen = origin;
    MExtent drawn;
    const QPen before = canvas.painter.pen();
    quotient.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
    // The bar is drawn with a pen of its own, and the painter's pen has to be put back or later
    // drawing would inherit it.
    EXPECT_EQ(canvas.painter.pen(), before);

    // One bar over the padded width, 9/20 of three fifths of the line height above the baseline.
    ASSERT_EQ(canvas.device.lines().size(), 1u);
    const int barY = origin.y() + threeFifthsLineHeight(font()) * 9 / 20;
    // The recorded line is compared with y upwards, without the sign change that penOf makes for
    // texts.
    EXPECT_EQ(canvas.device.lines()[0],
              QLineF(origin.x(), barY, origin.x() + 2 * kPad + d.width(), barY));

    EXPECT_EQ(drawn.width(), d.width() + 2 * kPad);
    EXPECT_EQ(drawn.height(), n.height() + kRise + kDrop + d.height());
    // The denominator starts 52 above the baseline, so that much of its height does not count as
    // depth: a denominator 293 high would give 293 - 52 = 241.
    EXPECT_EQ(drawn.descent(), d.height() + kDrop);
    EXPECT_EQ(pen, QPoint(origin.x() + drawn.width(), origin.y()));

    // The numerator is centred over the wider denominator, its descent kRise above the baseline;
    // the denominator's top lies kDrop below it.
    const QVector<RecordingDevice::TextRecord>& texts = canvas.device.texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("1"));
    const QPoint numeratorPen = RecordingCanvas::penOf(texts[0]);
    EXPECT_EQ(numeratorPen.x(), origin.x() + (d.width() - n.width()) / 2 + kPad);
    // A text's pen is on its baseline, so the numerator's descent is added to bring its lower edge
    // to kRise.
    EXPECT_EQ(numeratorPen.y(), origin.y() + n.descent() + kRise);
    const QPoint denominatorPen = RecordingCanvas::penOf(texts[1]);
    EXPECT_EQ(denominatorPen.y(), origin.y() - kDrop - d.ascent());
    // Only a lower bound, because a letter may be drawn a little inside its own box.
    EXPECT_GE(denominatorPen.x(), origin.x() + kPad);
}

TEST(ExpressionTypesetTest, NegativeNumeratorIsPulledInFrontOfAStackedBar)
{
    RecordingCanvas canvas;
    const MExpression numerator = letter('x', -1);
    const MExtent minus = measureRun(&canvas.painter, symbolFont(), symbolText(12));
    const int g = spaceWidth(&canvas.painter, font());
    // Measured without its sign, since the minus moves out in front of the bar and must not widen
    // the numerator.
    const MExtent n = measureNode(numerator, &canvas.painter, 0, 1, 1);
    const MExtent d = measureNode(MExpression(2), &canvas.painter, 0, 0, 1);

    MExpression stacked = numerator / MExpression(2);
    QPoint pen(0, 0);
    MExtent drawn;
    stacked.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
    EXPECT_EQ(drawn.width(), minus.width() + 3 * g / 4 + std::max(n.width(), d.width()) + 2 * kPad);
    EXPECT_EQ(drawn.height(), n.height() + kRise + kDrop + d.height());
    std::vector<QString> texts = canvas.texts();
    const std::vector<QString> expected = {symbolRun(symbolText(12)), QStringLiteral("x"),
                                           QStringLiteral("2")};
    EXPECT_EQ(texts, expected);
    // Its sign drawn by the parent, the pulled minus disappears.
    MExpression unsigned_(stacked);
    // The copy carries the extent with the minus included, so it is dropped before measuring
    // without the sign.
    unsigned_.invalidateCache();
    EXPECT_EQ(measureNode(unsigned_, &canvas.painter, 0, 1).width(),
              std::max(n.width(), d.width()) + 2 * kPad);

    // Inline (102): the numerator keeps its sign, the division sign sits between two spaces.
    canvas.device.clear();
    MExpression inlineForm = withCodes(numerator / MExpression(2), {102});
    pen = QPoint(0, 0);
    inlineForm.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
    texts = canvas.texts();
    const std::vector<QString> inlineTexts = {symbolRun(symbolText(12)), QStringLiteral("x"),
                                              symbolRun(symbolText(18)), QStringLiteral("2")};
    EXPECT_EQ(texts, inlineTexts);
    const MExtent signedN = measureNode(numerator, &canvas.painter);
    const MExtent divide = measureRun(&canvas.painter, symbolFont(), symbolText(18));
    // The numerator is measured with its sign here, because an inline quotient does not pull the
    // minus out. No padding is added: the gaps are one full space on each side of the division
    // sign.
    EXPECT_EQ(drawn.width(), signedN.width() + g + divide.width() + g + d.width());
    // All three parts share one baseline, so the deepest of them sets the depth.
    EXPECT_EQ(drawn.descent(), std::max({signedN.descent(), divide.descent(), d.descent()}));
}

TEST(ExpressionTypesetTest, QuotientFormDecidesStackedOrInline)
{
    struct Case
    {
        const char* name;
        MExpression quotient;
        bool stacked;
    };
    // Code 103 decides by the parts: 3/4 and 3/x have single terms above and below and stay
    // stacked, while the sum in 3/(x+1) turns the quotient inline. The 101 row sets no code and
    // stacks the same sum.
    const std::vector<Case> cases = {
        {"101 3/(x+1)", MExpression(3) / (letter('x') + MExpression(1)), true},
        {"102 3/4", withCodes(MExpression(3) / MExpression(4), {102}), false},
        {"103 3/4", withCodes(MExpression(3) / MExpression(4), {103}), true},
        {"103 3/x", withCodes(MExpression(3) / letter('x'), {103}), true},
        {"103 3/(x+1)", withCodes(MExpression(3) / (letter('x') + MExpression(1)), {103}), false},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        MExpression quotient(c.quotient);
        QPoint pen(0, 0);
        MExtent drawn;
        quotient.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
        EXPECT_EQ(canvas.count(symbolRun(symbolText(18))), c.stacked ? 0 : 1) << c.name;
        // A stacked quotient hangs its denominator below the baseline: a fraction's depth.
        const MExtent d = measureNode(*c.quotient.children.at(1), &canvas.painter, 0, 0, 1);
        if (c.stacked) {
            EXPECT_EQ(drawn.descent(), d.height() + kDrop) << c.name;
        } else {
            // An inline quotient is a single line of text, so it has to stay below the height of
            // two.
            EXPECT_LT(drawn.height(), 2 * fontLineHeight(symbolFont())) << c.name;
        }
    }
}

TEST(ExpressionTypesetTest, NegativeNumbersInsideAStackedFractionLoseTheir301Brackets)
{
    RecordingCanvas canvas;
    MExpression quotient = withCodes(MExpression(-2) / MExpression(-3), {301});
    QPoint pen(0, 0);
    MExtent drawn;
    quotient.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
    EXPECT_EQ(canvas.count(QStringLiteral("(")), 0);
    // One minus is pulled in front of the bar and the other stays with the 3 in the denominator.
    // Both are drawn, but neither number is bracketed.
    EXPECT_EQ(canvas.count(symbolRun(symbolText(12))), 2);

    // Beside a division sign (form 103 with a quotient part), a negative number fraction is
    // bracketed under 301 only.
    for (int code : {301, 302}) {
        canvas.device.clear();
        // The denominator is itself a quotient, which makes form 103 go inline. The fraction then
        // stands beside a division sign instead of under a bar, and the 301 brackets apply again.
        MExpression inlineForm =
            withCodes(letter('x') / (MExpression(-1) / MExpression(2)), {103, code});
        inlineForm.typeset(drawn, &canvas.painter, pen, font(), 0, 0, 0, 0, 0);
        EXPECT_EQ(canvas.count(symbolRun(symbolText(18))), 1) << code;
        EXPECT_EQ(canvas.count(QStringLiteral("(")), code == 301 ? 1 : 0) << code;
    }
}

TEST(ExpressionTypesetTest, QuotientWithoutBothOperandsIsIllegal)
{
    ImageCanvas canvas;
    MExpression quotient = nodeOfKind(MExpression::Quotient);
    // Appended by hand because the division operator supplies both operands. The layout has to
    // check the count before it reads the second one.
    quotient.children.append(new MExpression(1));
    expectExtent(measureNode(quotient, &canvas.painter),
                 measureRun(&canvas.painter, font(), QStringLiteral("Illegal Expression")),
                 "one operand");
}

// ---- scaling with the font ----

TEST(ExpressionTypesetTest, FractionLayoutScalesWithThePixelSize)
{
    ImageCanvas canvas;
    QFont big(font());
    // Twice the default size, so the padding doubles as well: 40 on each side, 80 in all.
    big.setPixelSize(480);
    MExpression quotient = MExpression(1) / MExpression(2);
    MExtent n;
    MExtent d;
    MExtent q;
    QPoint pen(0, 0);
    MExpression(1).typeset(n, &canvas.painter, pen, big, 0, 0, 0, 1, 1);
    MExpression(2).typeset(d, &canvas.painter, pen, big, 0, 0, 0, 1, 1);
    quotient.typeset(q, &canvas.painter, pen, big, 0, 0, 0, 1, 0);
    EXPECT_EQ(q.width(), std::max(n.width(), d.width()) + 2 * 2 * kPad);
    // Rise and drop are asked for at the large size instead of doubling 106 and -52, so the test
    // does not depend on how they are rounded.
    EXPECT_EQ(q.height(), n.height() + fractionNumeratorRaise(&canvas.painter, big) +
                              fractionDenominatorDrop(&canvas.painter, big) + d.height());
}

// ---- tall operators ----

TEST(ExpressionTypesetTest, TallOperatorsAreFoundInChildrenAndSubscripts)
{
    MExpression limit(MExpression::Limit, new MExpression(letter('x')), new MExpression(1));
    EXPECT_TRUE(limit.hasTallOperator());
    EXPECT_FALSE((letter('x') + MExpression(1)).hasTallOperator());
    // The search goes by the kind of the nodes, so an empty summation is enough and no content
    // object is needed.
    EXPECT_TRUE((letter('x') * nodeOfKind(MExpression::SummationNode)).hasTallOperator());
    EXPECT_TRUE((MExpression(1) / nodeOfKind(MExpression::IntegralNode)).hasTallOperator());
    EXPECT_FALSE((MExpression(1) / nodeOfKind(MExpression::MatrixNode)).hasTallOperator());

    // A subscript hangs on a variable inside the term and not in the node's children, so the
    // search has to look there separately.
    MTerm subscripted(MVariable('a', 1, new MMathObject(limit)));
    EXPECT_TRUE(MExpression(subscripted).hasTallOperator());
    MTerm plain(MVariable('a', 1, new MMathObject(MExpression(2))));
    // Having a subscript is not enough; what it contains decides.
    EXPECT_FALSE(MExpression(plain).hasTallOperator());
}
