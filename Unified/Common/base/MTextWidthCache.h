// Text widths of the fixed fonts, from advance and pair tables each thread builds for itself.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// Qt measures a text by shaping it, and every shaping call takes Qt's process-wide font-database
// lock; generation workers measuring thousands of short runs queued on it. The width of a text
// made of characters Qt sets one glyph each, in one script run of the font itself, is the sum of
// the characters' advances and the adjustments of each neighbouring pair, so the cache measures
// each character and each pair once through Qt (in 1/64 pixel, as Qt adds them) and adds them up
// afterwards without Qt. The result is rounded as QFontMetrics rounds it, so it is the same
// integer QFontMetrics gives. Any text the tables cannot reproduce exactly (a ligature pair, a
// character the font lacks and Qt takes from another font, a second script, combining marks,
// surrogates, controls, letter or word spacing) is measured by Qt as before.
//
// Each thread owns its tables and only ever reads or fills its own, so lookups take no lock.
// The tables hold plain numbers. To find a font's table without reading its attributes on every
// run, the cache also keeps copies of the few fonts met last with the table each leads to; a font
// is recognised only as an unchanged copy of one of them (QFont::isCopyOf, same resolve mask and
// device resolution). Those copies end with the thread, in either order against Qt's per-thread
// font cache: a font ending after it only gives up its share of the engine data, whose engines
// the font cache released itself.
class MTextWidthCache
{
public:
    // The calling thread's cache.
    static MTextWidthCache& forCurrentThread();

    // The width QFontMetrics gives for the text in the font: through the painter's font
    // resolution and device when a painter is given (as painter->fontMetrics() after
    // setFont(font)), else for the font alone. The painter's font is left as it was.
    int width(const QFont& font, const QString& text, QPainter* painter);

    // Whether the tables alone could give the width of this text in this font (after the
    // characters and pairs met so far were measured); for tests of the fallback.
    bool servedFromTables(const QFont& font, const QString& text, QPainter* painter);

    // The characters of every text this thread's width asked about, however it was answered: the
    // measuring work of what lays text out, which tests count to see how it grows.
    qint64 measuredCharacters() const { return m_measuredCharacters; }

private:
    struct Key
    {
        QString family;
        int pixelSize = 0;
        int style = 0;
        int weight = 0;
        int stretch = 0;
        int strategy = 0;
        int hinting = 0;
        int styleHint = 0;
        bool kerning = true;
        int dpi = 0; // 0: measured without a painter
    };
    struct Glyph
    {
        qint32 advance = 0; // 1/64 pixel; kNotServed: any text holding it goes to Qt
        bool joins = false; // may stand in a run with other characters (Latin or common script)
    };
    // Advances and pair adjustments of one font, in 1/64 pixel. Latin-1 characters and pairs of
    // printable ASCII characters, nearly every run the questions measure, sit in flat arrays
    // filled as they are met; the rest in hashes.
    struct Table
    {
        Key key;
        Glyph latin[256];
        bool latinKnown[256] = {};
        std::vector<qint32> asciiPairs; // kUnknown until measured; made on the first pair
        QHash<ushort, Glyph> glyphs;
        QHash<quint32, qint32> pairs; // kNotServed: a ligature or other non-pairwise shaping
    };
    static constexpr qint32 kNotServed = -0x7FFFFFFF;
    static constexpr qint32 kUnknown = -0x7FFFFFFE;
    static constexpr ushort kFirstAscii = 0x20;
    static constexpr ushort kAsciiCount = 0x7F - kFirstAscii;
    // The printable ASCII characters, whose pairs sit in the flat pair array.
    static bool isAscii(ushort c) { return c >= kFirstAscii && c < kFirstAscii + kAsciiCount; }
    static size_t asciiPairIndex(ushort a, ushort b)
    {
        return size_t(a - kFirstAscii) * kAsciiCount + (b - kFirstAscii);
    }

    static bool usableFont(const QFont& font);
    static bool usablePainter(QPainter* painter, int& dpi);
    // A font recently met, with its table (null: a font the tables cannot serve).
    struct RecentFont
    {
        std::optional<QFont> font;
        uint resolveMask = 0;
        int dpi = 0;
        Table* table = nullptr;
    };
    static constexpr int kRecentFonts = 8;

    static bool keyMatches(const Key& key, const QFont& font, int dpi);
    Table& keyedTable(const QFont& font, int dpi);
    // The font's table at the device resolution (0: no device), or null when the font cannot
    // be served.
    Table* tableFor(const QFont& font, int dpi);
    const Glyph& glyph(Table& table, const QFont& font, ushort c, QPainter* painter);
    qint32 pair(Table& table, const QFont& font, ushort a, ushort b, QPainter* painter);
    // Sum in 1/64 pixel, or false when the text must be measured by Qt.
    bool tableWidth(Table& table, const QFont& font, const QString& text, QPainter* painter,
                    qint64& sum);

    // Tables by address, stable while more are added; the one used last is tried first.
    std::vector<std::unique_ptr<Table>> m_tables;
    Table* m_last = nullptr;
    std::array<RecentFont, kRecentFonts> m_recent;
    // Indices into m_recent, most recently met first; the last is replaced when all are in use.
    std::array<unsigned char, kRecentFonts> m_recentOrder{};
    int m_recentCount = 0;
    qint64 m_measuredCharacters = 0;
};
