// The page fonts: every family a run can name is drawn in the program's own faces, each style in
// its own file, every character the program can draw from one of them (the "Symbol" font's whole
// table and every math-symbol code included), whatever fonts the machine has; and tests can put
// other faces in their place on every thread.
#include "FontTestSupport.h"
#include "Fonts.h"
#include "LineHeight.h"
#include "MPageFonts.h"
#include "PageFontCoverage.h"
#include "RecordingPaintDevice.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

#include <thread>

namespace {

const QStringList kSerifList = {QStringLiteral("Ondrel Liberation Serif"),
                                QStringLiteral("Ondrel DejaVu Serif"),
                                QStringLiteral("Ondrel DejaVu Sans")};
const QStringList kSansList = {QStringLiteral("Ondrel Liberation Sans"),
                               QStringLiteral("Ondrel DejaVu Sans"),
                               QStringLiteral("Ondrel DejaVu Serif")};

QFont styled(const char* family, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(240);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Puts the shipped faces back however a test ends.
struct ShippedAfterwards
{
    ~ShippedAfterwards() { MPageFonts::installShipped(); }
};

TEST(PageFonts, TheShippedFacesAreRegisteredInTheirFallbackOrder)
{
    EXPECT_EQ(MPageFonts::shipped().serif, kSerifList);
    EXPECT_EQ(MPageFonts::shipped().sans, kSansList);
}

// Each requested family goes to its list; a family of the lists keeps its own, so that a drawing
// font handed in again is drawn the same.
TEST(PageFonts, EveryFamilyARunNamesIsDrawnWithItsList)
{
    const struct
    {
        const char* family;
        const QStringList& list;
    } cases[] = {
        {"Times New Roman", kSerifList},
        {"Symbol", kSerifList},
        {"Arial", kSansList},
        {"arial", kSansList},
        {"Helvetica", kSansList},
        {"Courier New", kSerifList},
        {"Liberation Sans", kSansList},
        {"Ondrel Liberation Serif", kSerifList},
        {"Ondrel Liberation Sans", kSansList},
        {"", kSerifList},
    };
    for (const auto& c : cases) {
        const QFont requested = styled(c.family, true, true);
        const QFont drawing = fontForDrawing(requested);
        EXPECT_EQ(drawing.families(), c.list) << c.family;
        EXPECT_EQ(drawing.family(), c.list.first()) << c.family;
        EXPECT_TRUE(drawing.bold() && drawing.italic()) << c.family;
        EXPECT_EQ(drawing.pixelSize(), 240) << c.family;
        EXPECT_TRUE(MPageFonts::drawingFont(drawing) == drawing) << c.family;
    }
}

// Qt opens the shipped file of each style, not a face of the machine of the same name nor a
// slanted or emboldened regular.
TEST(PageFonts, EachStyleIsDrawnFromItsOwnShippedFile)
{
    const struct
    {
        const char* family;
        const char* faces[4]; // regular, bold, italic, bold italic
    } cases[] = {
        {"Times New Roman",
         {"LiberationSerif", "LiberationSerif-Bold", "LiberationSerif-Italic",
          "LiberationSerif-BoldItalic"}},
        {"Arial",
         {"LiberationSans", "LiberationSans-Bold", "LiberationSans-Italic",
          "LiberationSans-BoldItalic"}},
    };
    for (const auto& c : cases) {
        for (int style = 0; style < 4; ++style) {
            const QFont drawing = fontForDrawing(styled(c.family, style & 1, style & 2));
            QTextLayout layout(QStringLiteral("Ag"), drawing);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = line.glyphRuns();
            ASSERT_EQ(runs.size(), 1);
            const QRawFont face = runs.first().rawFont();
            EXPECT_EQ(faceFamily(face), drawing.family()) << c.family << " style " << style;
            EXPECT_EQ(facePostScriptName(face), QLatin1String(c.faces[style]))
                << c.family << " style " << style;
        }
    }
}

// Everything a "Symbol" run can hold (every code of the font, typed or loaded, those it has no
// glyph for too), every math-symbol code in both of its forms and the printable Latin-1
// characters, in every style of both lists, come from the page fonts: Qt's glyph fallback never
// reaches the machine's faces for them.
TEST(PageFonts, EverySignTheProgramDrawsComesFromThePageFonts)
{
    QStringList symbolRuns;
    for (ushort code = 0x20; code <= 0xFE; ++code)
        symbolRuns << QString(QChar(code));
    QStringList textRuns;
    for (ushort c = 0x20; c <= 0xFF; ++c) {
        if (c < 0x7F || c >= 0xA0)
            textRuns << QString(QChar(c));
    }
    for (int code = 0; code <= 100; ++code) {
        textRuns << symbolText(code);
        OnlineExport online;
        textRuns << symbolText(code);
    }
    symbolRuns << textRuns;
    for (const char* family : {"Times New Roman", "Arial"}) {
        for (int style = 0; style < 4; ++style) {
            const QFont text = styled(family, style & 1, style & 2);
            const QFont symbol = toSymbolFont(text, style & 2);
            for (const auto& [font, runs] :
                 {std::make_pair(symbol, symbolRuns), std::make_pair(text, textRuns)}) {
                for (const QString& run : runs) {
                    const QStringList faults = charactersOutsidePageFonts(font, run);
                    EXPECT_TRUE(faults.isEmpty())
                        << font.family().toStdString() << " style " << style << ": "
                        << faults.join(", ").toStdString();
                }
            }
        }
    }
}

// The signs Liberation lacks are drawn from DejaVu, in the order of a machine with only the two
// core families: serif signs from DejaVu Serif, the congruence sign (which it lacks) from DejaVu
// Sans; a sign Liberation has stays in Liberation.
TEST(PageFonts, SignsLiberationLacksComeFromTheDejaVuFaces)
{
    const struct
    {
        char16_t sign;
        const char* face;
    } cases[] = {
        {0x22A5, "Ondrel DejaVu Serif"}, // up tack
        {0x2081, "Ondrel Liberation Serif"}, // subscript one
        {0x2245, "Ondrel DejaVu Sans"},  // approximately equal to (congruent)
        {0x0041, "Ondrel Liberation Serif"},
    };
    const QFont drawing = fontForDrawing(textFont(240));
    for (const auto& c : cases) {
        QTextLayout layout(QString(QChar(c.sign)), drawing);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = line.glyphRuns();
        ASSERT_EQ(runs.size(), 1) << int(c.sign);
        EXPECT_EQ(faceFamily(runs.first().rawFont()), QLatin1String(c.face)) << int(c.sign);
    }
}

// An SVG file is shown on another machine, by its own faces: it names the families the text asks
// for, and the run keeps the width measured in the page fonts.
TEST(PageFonts, AnSvgFileNamesTheFamiliesTheTextAsksFor)
{
    const struct
    {
        QFont font;
        const char* named;
    } cases[] = {
        {textFont(240), "Times New Roman"},
        {toSymbolFont(textFont(240), true), "Times New Roman"},
        {styled("Arial", true, false), "Arial"},
    };
    for (const auto& c : cases) {
        RecordingPaintDevice page;
        RecordingPaintDevice svg(96, QPaintEngine::SVG);
        QPainter pagePainter(&page);
        QPainter svgPainter(&svg);
        QPoint pagePen(0, 0);
        QPoint svgPen(0, 0);
        const QString text = QStringLiteral("x = 12");
        drawTextRun(&pagePainter, c.font, text, pagePen, false);
        drawTextRun(&svgPainter, c.font, text, svgPen, false);
        drawStretchedText(&svgPainter, c.font, QStringLiteral("("), svgPen, MExtent(100, 600, 100),
                          true, false, 15, 0);
        EXPECT_EQ(svgPen.x() - pagePen.x(),
                  drawStretchedText(nullptr, c.font, QStringLiteral("("), pagePen,
                                    MExtent(100, 600, 100), true, true, 15, 0)
                      .width())
            << c.named;
        ASSERT_EQ(svg.texts().size(), 2);
        for (const auto& record : svg.texts())
            EXPECT_EQ(record.font.family(), QLatin1String(c.named)) << c.named;
        EXPECT_EQ(page.texts().first().font.family(), fontForDrawing(c.font).family());
    }
}

// Faces a test installs replace the shipped ones for every thread's runs, fonts already derived
// included, and the shipped ones come back; empty lists leave the requested family to the
// machine.
TEST(PageFonts, InstalledFacesReplaceTheShippedOnesOnEveryThread)
{
    ShippedAfterwards restore;
    const QString text = QStringLiteral("Area = 12");
    const QFont base = textFont(240);
    const auto widthOnAWorker = [&] {
        int width = -1;
        std::thread worker([&] {
            QPoint pen(0, 0);
            width = drawTextRun(nullptr, base, text, pen, true).width();
        });
        worker.join();
        return width;
    };
    const auto drawnFamily = [&] {
        RecordingPaintDevice device;
        QPainter painter(&device);
        QPoint pen(0, 0);
        drawTextRun(&painter, base, text, pen, false);
        return device.texts().value(0).font.family();
    };
    const int shippedWidth = widthOnAWorker();
    ASSERT_EQ(drawnFamily(), kSerifList.first());

    const QStringList sansOnly = {QStringLiteral("Ondrel DejaVu Sans")};
    MPageFonts::install({sansOnly, sansOnly});
    QFont sans(sansOnly.first());
    sans.setPixelSize(240);
    EXPECT_EQ(drawnFamily(), sansOnly.first());
    EXPECT_EQ(fontForDrawing(toSymbolFont(base, false)).families(), sansOnly);
    EXPECT_EQ(widthOnAWorker(), QFontMetrics(sans).horizontalAdvance(text));
    EXPECT_NE(widthOnAWorker(), shippedWidth);

    MPageFonts::install({});
    EXPECT_EQ(fontForDrawing(base).family(), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(fontForDrawing(base).families().isEmpty());

    MPageFonts::installShipped();
    EXPECT_EQ(drawnFamily(), kSerifList.first());
    EXPECT_EQ(widthOnAWorker(), shippedWidth);
}

} // namespace
