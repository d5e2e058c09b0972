// The per-thread derived fonts: every font handed out is the font the derivation builds afresh,
// whatever the cache kept before (changed fonts, resolve masks, the export flag, eviction, other
// threads).
#include "FontTestSupport.h"
#include "Fonts.h"
#include "MDerivedFontCache.h"
#include "MPageFonts.h"
#include "MTextWidthCache.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// The derivations built by hand, without the cache.
QFont freshSymbol(const QFont& font, bool italic, bool online)
{
    QFont copy(font);
    copy.setFamily(online ? QStringLiteral("Times New Roman") : QStringLiteral("Symbol"));
    copy.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    return copy;
}

QFont freshStyle(const QFont& font, QFont::Style style)
{
    QFont copy(font);
    copy.setStyle(style);
    return copy;
}

QFont freshScript(const QFont& font)
{
    QFont copy(font);
    if (font.pixelSize() * 8 / 12 > 0)
        copy.setPixelSize(font.pixelSize() * 8 / 12);
    return copy;
}

// A symbol font is drawn in its text family; every font in the page fonts of its family.
QFont freshDrawing(const QFont& font)
{
    if (!font.family().startsWith(QStringLiteral("Symbol")))
        return MPageFonts::drawingFont(font);
    QFont copy(font);
    copy.setFamily(QStringLiteral("Times New Roman"));
    return MPageFonts::drawingFont(copy);
}

// Equal in every attribute and in which attributes are set (what a painter resolves).
void expectSame(const QFont& expected, const QFont& actual, const std::string& label)
{
    EXPECT_TRUE(expected == actual)
        << label << ": " << expected.key().toStdString() << " vs " << actual.key().toStdString();
    EXPECT_EQ(expected.resolve(), actual.resolve()) << label;
}

// Every derivation of the font against the fresh build, asked twice (built, then kept).
void expectDerivationsOf(const QFont& font, const std::string& label)
{
    const bool online = onlineExportFlag.load();
    for (int pass = 0; pass < 2; ++pass) {
        expectSame(freshSymbol(font, false, online), toSymbolFont(font, false), label + " symbol");
        expectSame(freshSymbol(font, true, online), toSymbolFont(font, true), label + " italic S");
        expectSame(freshStyle(font, QFont::StyleItalic), italicFont(font), label + " italic");
        expectSame(freshStyle(font, QFont::StyleNormal), uprightFont(font), label + " upright");
        expectSame(freshScript(font), scriptFont(font), label + " script");
        expectSame(freshDrawing(font), fontForDrawing(font), label + " drawing");
        EXPECT_EQ(font.family().startsWith(QStringLiteral("Symbol")), isSymbolFont(font)) << label;
        // The one-look-up form gives the drawing font and tells the fonts isSymbol names.
        bool symbol = !isSymbolFont(font);
        const QFont drawing = MDerivedFontCache::forCurrentThread().derived(
            font, MDerivedFontCache::Drawing, freshDrawing, symbol);
        EXPECT_EQ(isSymbolFont(font), symbol) << label;
        expectSame(freshDrawing(font), drawing, label + " drawing with symbol");
    }
}

TEST(DerivedFontCache, DerivedFontsAreTheFreshlyBuiltOnes)
{
    QFont bold = textFont(300);
    bold.setBold(true);
    QFont spaced = textFont(200);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const QFont symbol = toSymbolFont(textFont(240), false);
    const struct
    {
        const char* label;
        QFont font;
    } cases[] = {
        {"base", *baseFont()},
        {"text 100", textFont(100)},
        {"bold", bold},
        {"spaced", spaced},
        {"symbol", symbol},
        {"italic symbol", toSymbolFont(textFont(240), true)},
        {"script of symbol", scriptFont(symbol)},
        {"drawing of symbol", fontForDrawing(symbol)},
        {"Symbol Neu", QFont(QStringLiteral("Symbol Neu"))},
        {"lower-case symbol", QFont(QStringLiteral("symbol"))},
        {"size 1", textFont(1)},
    };
    for (const auto& c : cases)
        expectDerivationsOf(c.font, c.label);
    // A derived font passed back in derives as any other.
    expectDerivationsOf(italicFont(scriptFont(toSymbolFont(bold, true))), "chain");
}

// A kept font is recognised only while unchanged: a copy changed afterwards is a new font.
TEST(DerivedFontCache, AChangedCopyIsANewFont)
{
    QFont font = textFont(240);
    EXPECT_EQ(toSymbolFont(font, false).pixelSize(), 240);
    EXPECT_FALSE(isSymbolFont(font));

    font.setPixelSize(120);
    EXPECT_EQ(toSymbolFont(font, false).pixelSize(), 120);
    EXPECT_EQ(scriptFont(font).pixelSize(), 80);

    font.setFamily(QStringLiteral("Symbol"));
    EXPECT_TRUE(isSymbolFont(font));
    EXPECT_EQ(fontForDrawing(font).family(), MPageFonts::shipped().serif.first());

    QFont derived = italicFont(font);
    derived.setItalic(false);
    EXPECT_FALSE(derived.italic());
    EXPECT_TRUE(italicFont(font).italic()); // the kept font was not changed through the copy
}

// Two fonts sharing their attributes but not which of them are set resolve differently on a
// painter, so they are different fonts to the cache.
TEST(DerivedFontCache, TheResolveMaskIsPartOfTheFont)
{
    const QFont set = textFont(240);
    const QFont unset = QFont().resolve(set); // the same data, nothing marked as set
    ASSERT_TRUE(unset.isCopyOf(set));
    ASSERT_NE(unset.resolve(), set.resolve());
    for (int pass = 0; pass < 2; ++pass) {
        expectSame(freshSymbol(set, false, false), toSymbolFont(set, false), "set");
        expectSame(freshSymbol(unset, false, false), toSymbolFont(unset, false), "unset");
        expectSame(freshStyle(unset, QFont::StyleItalic), italicFont(unset), "unset italic");
    }
}

TEST(DerivedFontCache, SymbolFontsFollowTheExportFlagWhenKept)
{
    const QFont base = textFont(240);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(toSymbolFont(base, false).family(), QStringLiteral("Symbol"));
        {
            OnlineExport online;
            expectDerivationsOf(base, "online");
            EXPECT_EQ(toSymbolFont(base, true).family(), QStringLiteral("Times New Roman"));
        }
        expectDerivationsOf(base, "offline");
    }
}

// More fonts than the cache keeps, cycled twice: evicted fonts come back right, and so does a
// kept derived font passed in while its own entry is the one replaced.
TEST(DerivedFontCache, FontsBeyondTheKeptNumberDeriveRight)
{
    std::vector<QFont> fonts;
    for (int size = 100; size < 150; ++size)
        fonts.push_back(textFont(size));
    for (int round = 0; round < 2; ++round) {
        for (const QFont& font : fonts) {
            const QFont symbol = toSymbolFont(font, false);
            EXPECT_EQ(symbol.pixelSize(), font.pixelSize());
            EXPECT_EQ(symbol.family(), QStringLiteral("Symbol"));
            EXPECT_EQ(scriptFont(font).pixelSize(), font.pixelSize() * 8 / 12);
            EXPECT_TRUE(isSymbolFont(symbol));
            EXPECT_FALSE(isSymbolFont(font));
        }
    }
    QFont held = scriptFont(fonts.front());
    for (const QFont& font : fonts)
        (void)italicFont(font);
    expectDerivationsOf(held, "evicted");
}

// Each thread keeps its own fonts; a worker derives and measures as the GUI thread does, and its
// kept fonts end with it.
TEST(DerivedFontCache, WorkersDeriveAsTheGuiThreadDoes)
{
    const QString text = QStringLiteral("x = 12");
    const QFont base = textFont(240);
    const int expected = QFontMetrics(fontForDrawing(toSymbolFont(base, false)))
                             .horizontalAdvance(textForDrawing(toSymbolFont(base, false), text));
    std::vector<int> measured(4, -1);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&, w] {
            const QFont mine = textFont(240);
            for (int round = 0; round < 20; ++round) {
                QPoint pen(0, 0);
                measured[w] =
                    drawTextRun(nullptr, toSymbolFont(mine, false), text, pen, true).width();
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    for (int width : measured)
        EXPECT_EQ(expected, width);
}

// The width cache recognises a font by identity too: a font changed between runs is measured in
// its new form, and one it cannot serve from tables goes to Qt.
TEST(DerivedFontCache, WidthsFollowAFontChangedBetweenRuns)
{
    const QString text = QStringLiteral("AV To 12");
    QFont font = textFont(240);
    MTextWidthCache& cache = MTextWidthCache::forCurrentThread();
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance(text), cache.width(font, text, nullptr));
    font.setPixelSize(480);
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance(text), cache.width(font, text, nullptr));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 20);
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance(text), cache.width(font, text, nullptr));
    EXPECT_FALSE(cache.servedFromTables(font, text, nullptr));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance(text), cache.width(font, text, nullptr));
    EXPECT_TRUE(cache.servedFromTables(font, text, nullptr));
}

} // namespace
