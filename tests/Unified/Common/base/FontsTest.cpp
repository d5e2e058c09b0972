#include "FontTestSupport.h"
#include "Fonts.h"
#include "PainterSetup.h"
#include "RecordingPaintDevice.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace {

QFont symbolFont(int pixelSize)
{
    QFont font(QStringLiteral("Symbol"));
    font.setPixelSize(pixelSize);
    return font;
}

// A white 96-DPI image with a painter in the drawing unit space (1440 units = 96 * zoom pixels).
struct Canvas
{
    explicit Canvas(double zoom, int size = 800) : image(size, size, QImage::Format_RGB32)
    {
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        painter.begin(&image);
        setUpPainter(&painter, 0, zoom);
    }
    ~Canvas()
    {
        if (painter.isActive())
            painter.end();
    }

    // Rows and columns holding any non-white pixel; an invalid rectangle when there are none.
    QRect ink()
    {
        if (painter.isActive())
            painter.end();
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    // Whether a pixel of mostly this primary colour lies within 2 pixels of (x, y): thin
    // antialiased lines blend with the white around them.
    bool hasColourNear(int x, int y, QRgb colour) const
    {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QRgb p = image.pixel(x + dx, y + dy);
                const int channels[3] = {qRed(p), qGreen(p), qBlue(p)};
                const int wanted[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
                bool close = true;
                for (int i = 0; i < 3; ++i)
                    close = close && std::abs(channels[i] - wanted[i]) < 60;
                if (close)
                    return true;
            }
        return false;
    }

    QImage image;
    QPainter painter;
};

} // namespace

TEST(FontsTest, BaseFontIsOnePerThread)
{
    const QFont* mine = baseFont();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(baseFont(), mine);
    EXPECT_EQ(mine->family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(mine->pixelSize(), 240);
    EXPECT_FALSE(mine->italic());
    EXPECT_EQ(mine->weight(), QFont::Normal);
    EXPECT_EQ(mine->styleStrategy(), QFont::PreferQuality);

    const QFont* first = nullptr;
    const QFont* again = nullptr;
    std::thread worker([&] {
        first = baseFont();
        again = baseFont();
    });
    worker.join();
    EXPECT_NE(first, mine);
    EXPECT_EQ(first, again);
    // The worker has ended; its font stays in the table, intact, until exit.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pixelSize(), 240);
    EXPECT_EQ(baseFont(), mine);
}

TEST(FontsTest, FontsMeasureOnWorkerThreads)
{
    QPoint pen(0, 0);
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const MExtent here = drawTextRun(&painter, *baseFont(), QStringLiteral("xyz"), pen, true);

    MExtent there;
    std::thread worker([&] {
        QImage workerImage(5, 5, QImage::Format_ARGB32_Premultiplied);
        QPainter workerPainter(&workerImage);
        setUpPainter(&workerPainter, 0, 1.0);
        QPoint workerPen(0, 0);
        there = drawTextRun(&workerPainter, *baseFont(), QStringLiteral("xyz"), workerPen, false);
    });
    worker.join();
    EXPECT_EQ(there.width(), here.width());
    EXPECT_EQ(there.height(), 274);
    EXPECT_EQ(there.descent(), 58);
}

TEST(FontsTest, DerivedFonts)
{
    const QFont base = textFont(240);
    EXPECT_TRUE(italicFont(base).italic());
    EXPECT_FALSE(uprightFont(italicFont(base)).italic());
    EXPECT_EQ(italicFont(base).pixelSize(), 240);

    struct Case
    {
        int size;
        int script;
        int subscript;
    };
    const Case cases[] = {{240, 160, 140}, {100, 66, 58}, {13, 8, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(fontPixelSize(scriptFont(textFont(c.size))), c.script) << c.size;
        EXPECT_EQ(subscriptPixelSize(textFont(c.size)), c.subscript) << c.size;
    }
    EXPECT_EQ(fontPixelSize(scaledFont(base, 3, 2)), 360);
    EXPECT_EQ(fontPixelSize(scaledFont(textFont(100), 1, 3)), 33);
    EXPECT_EQ(fontPixelSize(scaledFont(base, 5, 0)), 240); // no division by zero

    EXPECT_TRUE(isSymbolFont(symbolFont(240)));
    EXPECT_TRUE(isSymbolFont(QFont(QStringLiteral("Symbol Neu"))));
    EXPECT_FALSE(isSymbolFont(QFont(QStringLiteral("symbol"))));
    EXPECT_FALSE(isSymbolFont(base));
}

TEST(FontsTest, SymbolFontsFollowOnlineExport)
{
    const QFont base = italicFont(textFont(200));
    const QFont symbol = toSymbolFont(base, false);
    EXPECT_EQ(symbol.family(), QStringLiteral("Symbol"));
    EXPECT_FALSE(symbol.italic());
    EXPECT_EQ(symbol.pixelSize(), 200);
    EXPECT_TRUE(toSymbolFont(textFont(200), true).italic());

    const QFont small = smallSymbolFont();
    EXPECT_EQ(small.family(), QStringLiteral("Symbol"));
    EXPECT_EQ(small.pixelSize(), 140);
    EXPECT_EQ(small.styleStrategy(), QFont::PreferQuality);

    OnlineExport online;
    EXPECT_EQ(toSymbolFont(base, false).family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(smallSymbolFont().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(smallSymbolFont().pixelSize(), 140);
}

TEST(FontsTest, SymbolTextCodes)
{
    struct Case
    {
        int code;
        ushort symbolFont;
        ushort unicode;
    };
    const Case cases[] = {
        {1, 0x2013, 0x2013}, {2, 0xD6, 0x221A},  {3, 0xA3, 0x2264},  {4, 0xB3, 0x2265},
        {11, 0x2B, 0x2B},    {12, 0x2D, 0x2212}, {13, 0x3D, 0x3D},   {14, 0x3E, 0x3E},
        {15, 0x3C, 0x3C},    {16, 0xD7, 0x22C5}, {17, 0xB4, 0xD7},   {18, 0xB8, 0xF7},
        {47, 0xBD, 0x23D0},  {48, 'p', 0x03C0},  {49, 0xBB, 0x2248}, {50, 'q', 0x03B8},
        {51, 0xA5, 0x221E},  {52, 'a', 0x03B1},  {58, 'h', 0x03B7},  {59, 'i', 0x03B9},
        {65, 'o', 0x03BF},   {66, 'r', 0x03C1},  {67, 's', 0x03C3},  {72, 'y', 0x03C8},
        {74, 'S', 0x03A3},   {75, 0xBC, 0x2026}, {76, 0xBC, 0x2026}, {77, 0xAE, 0x2192},
        {78, 0xB9, 0x2260},  {79, 0xF2, 0x222B}, {80, 'D', 0x0394},  {81, '@', 0x2245},
    };
    for (const Case& c : cases)
        EXPECT_EQ(symbolText(c.code), QString(QChar(c.symbolFont))) << c.code;
    for (int code : {-1, 0, 5, 10, 19, 46, 82, 1000})
        EXPECT_EQ(symbolText(code), QStringLiteral("?")) << code;

    OnlineExport online;
    for (const Case& c : cases)
        EXPECT_EQ(symbolText(c.code), QString(QChar(c.unicode))) << c.code;
    EXPECT_EQ(symbolText(82), QStringLiteral("?"));
}

// The platform has no classic "Symbol" font: its codes are drawn as the Unicode characters they
// stand for, so every code must come out as the very character the online export uses. Omega was
// once given the code of the variant pi.
TEST(FontsTest, SymbolCodesDrawAsTheirUnicodeCharacters)
{
    const QFont symbol = toSymbolFont(textFont(240), false);
    for (int code = 1; code <= 81; ++code) {
        const QString codeText = symbolText(code);
        if (codeText == QStringLiteral("?"))
            continue;
        onlineExportFlag = true;
        const QString unicode = symbolText(code);
        onlineExportFlag = false;
        // No page face has the vertical line extension; its box-drawing twin stands in.
        const QString drawn = code == 47 ? QStringLiteral("\u2502") : unicode;
        EXPECT_EQ(textForDrawing(symbol, codeText), drawn) << code;
    }
    EXPECT_EQ(textForDrawing(symbol, QStringLiteral("(x+1)")), QStringLiteral("(\u03BE+1)"));
    EXPECT_EQ(textForDrawing(symbol, QString(QChar(0xFE))), QString(QChar(0x23AD)));
    EXPECT_EQ(textForDrawing(textFont(240), QStringLiteral("p")), QStringLiteral("p"));

    const QFont drawing = fontForDrawing(italicFont(symbol));
    EXPECT_EQ(drawing.family(), QStringLiteral("Ondrel Liberation Serif"));
    EXPECT_TRUE(drawing.italic());
    EXPECT_EQ(drawing.pixelSize(), 240);
}

TEST(FontsTest, TextRunVerticalMetricsComeFromPixelSize)
{
    struct Case
    {
        QFont font;
        int ascent;
        int descent;
    };
    const Case cases[] = {
        {textFont(240), 216, 58}, {symbolFont(240), 240, 53}, {symbolFont(140), 140, 30},
        {textFont(140), 126, 33}, {textFont(100), 90, 24},    {textFont(1), 0, 0},
    };
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    for (const Case& c : cases) {
        for (const char* text : {"x", "Wg", ""}) {
            QPoint pen(10, 20);
            const MExtent e = drawTextRun(&painter, c.font, QString::fromLatin1(text), pen, true);
            EXPECT_EQ(e.height() - e.descent(), c.ascent) << c.font.pixelSize() << text;
            EXPECT_EQ(e.descent(), c.descent) << c.font.pixelSize() << text;
            EXPECT_EQ(pen, QPoint(10, 20));
        }
    }
}

TEST(FontsTest, TextRunDrawsUprightOnTheBaselineAndAdvancesThePen)
{
    RecordingPaintDevice device(96);
    QPainter painter(&device);
    setUpPainter(&painter, 0, 1.0);
    painter.setFont(QFont(QStringLiteral("Arial")));
    const QFont before = painter.font();

    QPoint pen(720, -1440);
    const MExtent measured = drawTextRun(&painter, textFont(240), QStringLiteral("Hx"), pen, true);
    EXPECT_TRUE(device.texts().isEmpty());
    EXPECT_EQ(pen, QPoint(720, -1440));

    const MExtent drawn = drawTextRun(&painter, textFont(240), QStringLiteral("Hx"), pen, false);
    EXPECT_EQ(drawn.width(), measured.width());
    EXPECT_GT(drawn.width(), 0);
    EXPECT_EQ(pen, QPoint(720 + drawn.width(), -1440));
    EXPECT_EQ(painter.font(), before);

    ASSERT_EQ(device.texts().size(), 1);
    const RecordingPaintDevice::TextRecord& record = device.texts().first();
    // Baseline origin half an inch right and one inch down: (48, 96) pixels at 96 DPI.
    const QPointF origin = record.transform.map(record.position);
    EXPECT_NEAR(origin.x(), 48, 1e-9);
    EXPECT_NEAR(origin.y(), 96, 1e-9);
    // Upright: the glyphs' own "down" is the device's down.
    EXPECT_GT(record.transform.m22(), 0);
    EXPECT_GT(record.transform.m11(), 0);
    EXPECT_EQ(record.font.family(), QStringLiteral("Ondrel Liberation Serif"));
}

// A "Symbol" run is drawn in the text face with the mapped characters: pi has no descender,
// whereas the letter p drawn as is would reach well below the baseline.
TEST(FontsTest, SymbolRunDrawsTheMappedGlyph)
{
    Canvas canvas(4.0, 800);
    const QFont symbol = toSymbolFont(textFont(240), false);
    QPoint pen(360, -1440); // baseline at device row 384
    const MExtent measured = drawTextRun(&canvas.painter, symbol, symbolText(48), pen, true);
    QPoint samePen(0, 0);
    EXPECT_EQ(measured.width(),
              drawTextRun(&canvas.painter, textFont(240), QStringLiteral("\u03C0"), samePen, true)
                  .width());
    drawTextRun(&canvas.painter, symbol, symbolText(48), pen, false);
    const QRect ink = canvas.ink();
    ASSERT_TRUE(ink.isValid());
    EXPECT_LE(ink.bottom(), 384 + 2);
    EXPECT_LT(ink.top(), 384 - 20);
}

TEST(FontsTest, TextRunWithoutPainterStillMeasures)
{
    QPoint pen(5, 5);
    const MExtent loose = drawTextRun(nullptr, textFont(240), QStringLiteral("abc"), pen, false);
    EXPECT_EQ(pen, QPoint(5, 5));
    EXPECT_EQ(loose.height(), 274);
    EXPECT_GT(loose.width(), 0);

    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1.0);
    const MExtent onImage = drawTextRun(&painter, textFont(240), QStringLiteral("abc"), pen, true);
    EXPECT_EQ(loose.width(), onImage.width());
}

TEST(FontsTest, ItalicSpacing)
{
    struct Case
    {
        char symbol;
        int leading; // space width 100
        int trailing;
    };
    const Case cases[] = {
        {'M', 20, 40}, {'N', 20, 40}, {'g', 20, 0}, {'x', 20, 0},  {'y', 40, 0},
        {'X', 0, 33},  {'Y', 0, 33},  {'p', 50, 0}, {'j', 60, 20}, {'f', 80, 90},
        {'l', 0, 20},  {'T', 0, 50},  {'F', 0, 33}, {'d', 0, 33},  {'a', 0, 0},
        {'m', 0, 0},   {1, 0, 25},    {2, 0, 55},   {3, 33, 0},    {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leadingItalicOffset(100, c.symbol), c.leading) << int(c.symbol);
        EXPECT_EQ(trailingItalicCorrection(100, c.symbol), c.trailing) << int(c.symbol);
    }
    // The product comes before the truncating division.
    EXPECT_EQ(leadingItalicOffset(7, 'y'), 2);
    EXPECT_EQ(trailingItalicCorrection(7, 2), 3);
    EXPECT_EQ(trailingItalicCorrection(7, 'f'), 6);
}

TEST(FontsTest, RadicalSignPoints)
{
    QPoint p1, p2, p3, p4, p5;
    radicalSignPoints(100, 80, &p1, &p2, &p3, &p4, &p5);
    EXPECT_EQ(p1, QPoint(0, 30));
    EXPECT_EQ(p2, QPoint(16, 40));
    EXPECT_EQ(p3, QPoint(50, 0));
    EXPECT_EQ(p4, QPoint(80, 100));
    EXPECT_EQ(p5, QPoint(60, 40));

    radicalSignPoints(7, 9, &p1, &p2, &p3, &p4, &p5);
    EXPECT_EQ(p1, QPoint(0, 2));
    EXPECT_EQ(p2, QPoint(1, 2));
    EXPECT_EQ(p3, QPoint(5, 0));
    EXPECT_EQ(p4, QPoint(9, 7));
    EXPECT_EQ(p5, QPoint(6, 2));

    radicalSignPoints(100, 80, nullptr, &p2, nullptr, nullptr, nullptr);
    EXPECT_EQ(p2, QPoint(16, 40));
}

TEST(FontsTest, StyleStrategyText)
{
    EXPECT_EQ(styleStrategyText(0), QString());
    EXPECT_EQ(styleStrategyText(0x41), QStringLiteral("PreferDefault| PreferQuality"));
    EXPECT_EQ(styleStrategyText(0x8000), QStringLiteral("NoFontMerging"));
    EXPECT_EQ(styleStrategyText(0x180), QStringLiteral("NoAntialias| PreferAntialias"));
    EXPECT_EQ(styleStrategyText(0x87FF),
              QStringLiteral("PreferDefault| PreferBitmap| PreferDevice| PreferOutline"
                             "| ForceOutline| NoAntialias| PreferAntialias| OpenGLCompatible"
                             "| NoFontMerging| PreferMatch| PreferQuality| ForceIntegerMetrics"));
}

TEST(FontsTest, ExtentBoxesOutlineAscentAndDescent)
{
    Canvas canvas(4.0, 300);
    const QPen pen(Qt::green, 7);
    canvas.painter.setPen(pen);
    // Baseline at (96, 192) pixels; 96 pixels wide, ascent 40 and descent 26.7 pixels.
    drawExtentBoxes(&canvas.painter, QPoint(360, -720), MExtent(360, 250, 100), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.painter.pen(), pen);
    canvas.ink();
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_TRUE(canvas.hasColourNear(144, 152, red)); // top of the ascent box
    EXPECT_TRUE(canvas.hasColourNear(144, 192, red)); // baseline
    EXPECT_TRUE(canvas.hasColourNear(144, 219, red)); // bottom of the descent box
    EXPECT_TRUE(canvas.hasColourNear(96, 170, red));  // left and right sides
    EXPECT_TRUE(canvas.hasColourNear(192, 205, red));
    EXPECT_EQ(canvas.image.pixel(144, 170), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.image.pixel(144, 205), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.image.pixel(144, 140), qRgb(255, 255, 255));
}

TEST(FontsTest, DebugGridDrawsColouredAxes)
{
    Canvas canvas(4.0, 400);
    canvas.painter.translate(720, -720); // origin at pixel (192, 192); grid every 96 pixels
    const QPen pen(Qt::green, 7);
    canvas.painter.setPen(pen);
    drawDebugGrid(&canvas.painter);
    EXPECT_EQ(canvas.painter.pen(), pen);
    canvas.ink();
    EXPECT_TRUE(canvas.hasColourNear(330, 192, qRgb(255, 0, 0))); // positive x half
    EXPECT_TRUE(canvas.hasColourNear(50, 192, qRgb(0, 0, 255)));  // negative x half
    EXPECT_TRUE(canvas.hasColourNear(192, 330, qRgb(0, 0, 255))); // negative y half, below
    EXPECT_TRUE(canvas.hasColourNear(192, 50, qRgb(255, 0, 0)));  // positive y half, above
    // A grid line: thinner than a pixel, so a grey blend of black and white.
    bool grey = false;
    for (int x = 286; x <= 290; ++x) {
        const QRgb p = canvas.image.pixel(x, 240);
        grey = grey || (qRed(p) < 250 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
    }
    EXPECT_TRUE(grey);
    EXPECT_EQ(canvas.image.pixel(240, 240), qRgb(255, 255, 255)); // between grid lines
}
