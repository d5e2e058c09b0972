/*
 * Tests the base class MPrintable through small subclasses that fake one ability each: text forms,
 * digit counts, or a painted block with known ink. The base methods for measuring and rendering
 * call back into the virtual draw, so a block that counts its calls shows both the result and the
 * number of passes. Rendered images are checked by a separate pixel scan. The last test calls the
 * measuring methods on one shared item from two threads.
 */
#include "MPrintable.h"

#include "PainterSetup.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A printable whose text forms and children are set by the test.
class TextItem : public MPrintable
{
public:
    // The two flags are independent of the strings, so an item can hold a text and still report
    // that it has no such form.
    TextItem(const char* latex, const char* ascii, bool hasLatex = true, bool hasAscii = true)
        : m_latex(latex), m_ascii(ascii), m_hasLatex(hasLatex), m_hasAscii(hasAscii)
    {
    }
    void draw(MExtent& out, QPainter*, QPoint&, bool) const override { out = MExtent(); }
    bool hasText(int format) const override
    {
        return format == 0 ? m_hasLatex : format == 1 ? m_hasAscii : false;
    }
    // Returns the string even when hasText denies the format. A base method that did not ask
    // hasText first would therefore print "x" where the table expects nothing.
    CString text(int format) const override { return format == 0 ? m_latex : m_ascii; }

private:
    CString m_latex;
    CString m_ascii;
    bool m_hasLatex;
    bool m_hasAscii;
};

// Only the base slots 2 to 7.
class BareItem : public MPrintable
{
public:
    void draw(MExtent& out, QPainter*, QPoint&, bool) const override { out = MExtent(); }
};

class DigitItem : public MPrintable
{
public:
    // A negative count means no value of its own: the item then uses the base method, which looks
    // at the children.
    DigitItem(int digits, int places, MPrintableList children = {})
        : m_digits(digits), m_places(places), m_children(std::move(children))
    {
    }
    void draw(MExtent& out, QPainter*, QPoint&, bool) const override { out = MExtent(); }
    MPrintableList children() const override { return m_children; }
    int maxDigits() const override { return m_digits < 0 ? MPrintable::maxDigits() : m_digits; }
    int maxDecimalPlaces() const override
    {
        return m_places < 0 ? MPrintable::maxDecimalPlaces() : m_places;
    }

private:
    int m_digits;
    int m_places;
    // Holds plain pointers, so the child items must outlive this one; the test declares them
    // first.
    MPrintableList m_children;
};

// Reports a fixed nominal extent and paints a black block whose ink is given relative to the
// baseline origin: columns inkLeft .. inkRight (exclusive), rows inkDescent below to inkAscent
// above the baseline. Counts measuring and drawing calls.
class BlockItem : public MPrintable
{
public:
    BlockItem(MExtent nominal, int inkLeft, int inkRight, int inkAscent, int inkDescent)
        : m_nominal(nominal), m_inkLeft(inkLeft), m_inkRight(inkRight), m_inkAscent(inkAscent),
          m_inkDescent(inkDescent)
    {
    }
    // Reports the nominal extent in both modes. The measuring mode returns before it touches the
    // painter or the pen.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override
    {
        out = m_nominal;
        if (measureOnly) {
            ++measures;
            return;
        }
        ++draws;
        // An item without ink still counts as drawn, which lets the tests render a blank item.
        if (m_inkRight > m_inkLeft) {
            // The rectangle starts at the descent below the baseline and extends by ascent plus
            // descent, which assumes a y axis that grows upward. With the pen at 0, ascent 80 and
            // descent 20 it covers -20 to 80.
            painter->fillRect(QRect(pen.x() + m_inkLeft, pen.y() - m_inkDescent,
                                    m_inkRight - m_inkLeft, m_inkAscent + m_inkDescent),
                              Qt::black);
        }
        // The pen moves on by the nominal width, not by the width of the ink.
        pen.rx() += m_nominal.width();
    }
    // The counters change inside the const draw, so they are mutable, and they are atomic because
    // two threads measure the same item.
    mutable std::atomic<int> measures{0};
    mutable std::atomic<int> draws{0};

private:
    MExtent m_nominal;
    int m_inkLeft, m_inkRight, m_inkAscent, m_inkDescent;
};

struct Blank
{
    int top, bottom, left, right;
};

// Rows and columns of the given colour at each edge, counted independently of the code under
// test.
Blank blankEdges(const QImage& image, QRgb background)
{
    const int w = image.width(), h = image.height();
    auto rowBlank = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (image.pixel(x, y) != background)
                return false;
        return true;
    };
    auto columnBlank = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (image.pixel(x, y) != background)
                return false;
        return true;
    };
    Blank b{0, 0, 0, 0};
    while (b.top < h && rowBlank(b.top))
        ++b.top;
    while (b.bottom < h && rowBlank(h - 1 - b.bottom))
        ++b.bottom;
    while (b.left < w && columnBlank(b.left))
        ++b.left;
    while (b.right < w && columnBlank(w - 1 - b.right))
        ++b.right;
    return b;
}

} // namespace

// Format 2 picks AsciiMath only when `A` plus two backticks is strictly shorter than \(L\).
TEST(PrintableTest, DelimitedTextFormats)
{
    // The LaTeX delimiters add four characters and the backticks two, so AsciiMath wins while its
    // text is at most one character longer. If one form is missing, format 2 uses the other. Empty
    // text gets no delimiters, and formats outside 0 to 2 give nothing.
    struct Case
    {
        const char* latex;
        const char* ascii;
        bool hasLatex;
        bool hasAscii;
        int format;
        const char* expected;
    } cases[] = {
        {"x^2", "x^2", true, true, 0, "\\(x^2\\)"},
        {"x^2", "x^2", true, true, 1, "`x^2`"},
        {"", "x", true, true, 0, ""},
        {"x", "", true, true, 1, ""},
        {"abc", "abcd", true, true, 2, "`abcd`"},     // 6 < 7
        {"abc", "abcde", true, true, 2, "\\(abc\\)"}, // 7 = 7: LaTeX on a tie
        {"\\frac12", "1/2", true, true, 2, "`1/2`"},
        {"x", "y", false, true, 0, ""}, // no LaTeX form
        {"x", "y", false, true, 2, "`y`"},
        {"x", "y", true, false, 1, ""},
        {"x", "y", true, false, 2, "\\(x\\)"},
        {"", "", true, true, 2, ""},
        {"x", "y", false, false, 2, ""},
        {"x", "y", true, true, 3, ""},
        {"x", "y", true, true, -1, ""},
    };
    for (const Case& c : cases) {
        const TextItem item(c.latex, c.ascii, c.hasLatex, c.hasAscii);
        EXPECT_STREQ(item.delimitedText(c.format).text(), c.expected)
            << c.latex << " | " << c.ascii << " format " << c.format;
    }
}

TEST(PrintableTest, BaseSlotsOfABareItem)
{
    const BareItem item;
    EXPECT_FALSE(item.hasText(0));
    EXPECT_FALSE(item.hasText(1));
    EXPECT_TRUE(item.text(0).isEmpty());
    // With no text form available, even the format that chooses between the two must return empty
    // text.
    EXPECT_TRUE(item.delimitedText(2).isEmpty());
    EXPECT_TRUE(item.children().empty());
    EXPECT_EQ(item.maxDigits(), 0);
    EXPECT_EQ(item.maxDecimalPlaces(), 0);
}

TEST(PrintableTest, DigitCountsAreTheMaximumOverChildrenRecursively)
{
    const DigitItem a(3, 0), b(1, 4), c(7, 2);
    // The null child must be skipped. This item reports 7 and 2 from its only real child, and the
    // outer one takes the maximum of 3, 1 and 7 for digits and of 0, 4 and 2 for places.
    const DigitItem inner(-1, -1, {&c, nullptr});
    const DigitItem outer(-1, -1, {&a, &b, &inner});
    EXPECT_EQ(outer.maxDigits(), 7);
    EXPECT_EQ(outer.maxDecimalPlaces(), 4);
}

TEST(PrintableTest, MeasureCallsDrawInMeasureOnlyModeAtTheOrigin)
{
    const BlockItem item(MExtent(300, 200, 50), 0, 300, 150, 50);
    const MExtent e = item.measure();
    EXPECT_EQ(e.width(), 300);
    EXPECT_EQ(e.height(), 200);
    EXPECT_EQ(e.descent(), 50);
    MExtent out;
    // The overload with an output argument and the one that returns the extent must both give the
    // values of measure.
    item.measureScratch(out);
    EXPECT_EQ(out.height(), 200);
    EXPECT_EQ(item.measureScratch().descent(), 50);

    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    EXPECT_EQ(item.measure(&painter).width(), 300);
    // Passing a painter must not cause painting: the image is there only to supply one.
    EXPECT_EQ(item.draws, 0);
    // Four calls were made above, two of measure and two of measureScratch, and each must run draw
    // exactly once.
    EXPECT_EQ(item.measures, 4);
}

// Ink measurement draws one unit per pixel: the block's columns and rows come back exactly
// (within one pixel of antialiasing), and the left side is not moved.
TEST(PrintableTest, MeasureInkFollowsThePaintedBlock)
{
    struct Case
    {
        MExtent nominal;
        int left, right, ascent, descent;
    } cases[] = {
        {MExtent(200, 150, 40), 10, 110, 80, 20}, // ink inside the box
        {MExtent(200, 150, 40), 0, 230, 150, 60}, // overhanging right, top and bottom
        {MExtent(100, 100, 0), 20, 60, 50, 0},    // sitting on the baseline
    };
    for (const Case& c : cases) {
        const BlockItem item(c.nominal, c.left, c.right, c.ascent, c.descent);
        const MExtent ink = item.measureInk();
        // The width runs from the origin to the right edge of the ink, so ink from 10 to 110 gives
        // 110 and not 100. Blank space on the left is part of the result.
        EXPECT_NEAR(ink.width(), c.right, 1) << c.right;
        EXPECT_NEAR(ink.height(), c.ascent + c.descent, 1) << c.right;
        EXPECT_NEAR(ink.descent(), c.descent, 1) << c.right;
    }
}

// The formula alone gives a negative width and height for an item that prints nothing.
TEST(PrintableTest, MeasureInkOfBlankItemIsEmpty)
{
    // The nominal box is 300 by 200, but ink measurement must ignore it and report zeros.
    const BlockItem item(MExtent(300, 200, 50), 0, 0, 0, 0);
    const MExtent ink = item.measureInk();
    EXPECT_EQ(ink.width(), 0);
    EXPECT_EQ(ink.height(), 0);
    EXPECT_EQ(ink.descent(), 0);
}

TEST(PrintableTest, RenderToImageGrowsMarginsAndLeavesTheBorder)
{
    // 1440 x 720 units of ink at zoom 100: one inch by half an inch of device pixels.
    for (int border : {0, 3}) {
        const BlockItem item(MExtent(1440, 720, 0), 0, 1440, 720, 0);
        const QImage image = item.renderToImage(100.0, 0, 0, 0, 0, 18, border);
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(item.draws, 2) << "margins of 0 are short of 18 and must grow";
        // The background value 0 is a fully transparent pixel, so anything painted ends the scan.
        const Blank b = blankEdges(image, 0);
        // The grown margins are cut away again after drawing, so only the requested border remains
        // around the ink.
        EXPECT_EQ(b.top, border);
        EXPECT_EQ(b.bottom, border);
        EXPECT_EQ(b.left, border);
        EXPECT_EQ(b.right, border);
        // The image size depends on the screen resolution of the platform, so the expected size is
        // read from a small image instead of being fixed.
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dpi = scratch.logicalDpiX();
        EXPECT_NEAR(image.width() - 2 * border, dpi, 1);
        EXPECT_NEAR(image.height() - 2 * border, dpi / 2, 1);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    }
}

TEST(PrintableTest, RenderToImageWithoutMinimumMarginRendersOnce)
{
    const BlockItem item(MExtent(1440, 720, 0), 0, 1440, 720, 0);
    // With a minimum margin of 0 there is nothing to grow, so a single drawing pass is enough. The
    // margins of 4 are cropped as well, which leaves no blank edge.
    const QImage image = item.renderToImage(50.0, 4, 4, 4, 4, 0, 0);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(item.draws, 1);
    const Blank b = blankEdges(image, 0);
    EXPECT_EQ(b.top + b.bottom + b.left + b.right, 0);
}

TEST(PrintableTest, RenderToImageOfBlankItemIsOneTransparentPixelPlusBorder)
{
    // A nominal box with nothing in it, and an empty extent that leaves no pixels at all.
    const BlockItem boxed(MExtent(300, 200, 50), 0, 0, 0, 0);
    const BlockItem empty(MExtent(0, 0, 0), 0, 0, 0, 0);
    for (const BlockItem* item : {&boxed, &empty}) {
        for (int minimum : {0, 5}) {
            for (int border : {0, 2}) {
                const QImage image = item->renderToImage(100.0, 0, 0, 0, 0, minimum, border);
                // The single pixel keeps the image valid when nothing was painted; with a border
                // of 2 the side is 1 + 4 = 5.
                ASSERT_EQ(image.width(), 1 + 2 * border);
                ASSERT_EQ(image.height(), 1 + 2 * border);
                // The scan from the top reaches the full height only if every pixel is
                // transparent.
                EXPECT_EQ(blankEdges(image, 0).top, image.height());
            }
        }
    }
}

TEST(PrintableTest, RenderToImageRefusesAZoomOfZero)
{
    const BlockItem item(MExtent(300, 200, 50), 0, 300, 150, 50);
    // A zoom of zero or less gives a null image, which callers can test with isNull.
    EXPECT_TRUE(item.renderToImage(0.0, 0, 0, 0, 0, 0, 0).isNull());
    EXPECT_TRUE(item.renderToImage(-100.0, 0, 0, 0, 0, 0, 0).isNull());
}

// Question making measures on the generation worker threads.
TEST(PrintableTest, MeasuringWorksOnWorkerThreads)
{
    const BlockItem item(MExtent(200, 150, 40), 10, 110, 80, 20);
    // Each thread writes only its own array element, so the results need no lock; the item itself
    // is shared.
    MExtent measured[2], ink[2];
    std::thread workers[2];
    // The index is captured by value because the loop changes it while the threads run. The arrays
    // are captured by reference and stay alive until both threads are joined.
    for (int i = 0; i < 2; ++i)
        workers[i] = std::thread([&, i] {
            measured[i] = item.measure();
            ink[i] = item.measureInk();
        });
    // Both threads must finish before the results are read, and a std::thread that is still
    // joinable when destroyed ends the program.
    for (std::thread& t : workers)
        t.join();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(measured[i].width(), 200);
        EXPECT_NEAR(ink[i].width(), 110, 1);
    }
}
