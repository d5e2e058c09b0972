#include "MTextWidthCache.h"

#include <QChar>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace {

// Runs measure with the font as Qt measures it: bound to the painter's device and resolved
// against the painter's device font when there is a painter, else the font alone.
template <class Measure> auto measuredWith(const QFont& font, QPainter* painter, Measure measure)
{
    if (!painter)
        return measure(font);
    const QFont previous = painter->font();
    painter->setFont(font);
    auto result = measure(painter->font());
    painter->setFont(previous);
    return result;
}

// Qt's own width in 1/64 pixel: QFontMetricsF reports Qt's fixed-point sum exactly.
qint32 qtWidth64(const QFont& font, const QString& text)
{
    return qint32(std::lround(QFontMetricsF(font).horizontalAdvance(text) * 64.0));
}

int shapedGlyphCount(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    if (layout.lineCount() > 0) {
        for (const QGlyphRun& run : layout.lineAt(0).glyphRuns())
            glyphs += run.glyphIndexes().size();
    }
    return glyphs;
}

// Characters Qt sets as one plain glyph in an ordinary run. Controls, format characters (soft
// hyphen, joiners), separators, tabs, object replacement, marks and surrogate halves are laid
// out by rules of their own.
bool plainCharacter(ushort c)
{
    const QChar ch(c);
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFC || ch.isSurrogate() || ch.isMark() ||
        ch.isNonCharacter())
        return false;
    switch (ch.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

// QFontMetrics rounds Qt's fixed-point width half up.
int roundedFromFixed(qint64 sum)
{
    const qint64 v = sum + 32;
    return int(v >= 0 ? v / 64 : -((-v + 63) / 64));
}

} // namespace

MTextWidthCache& MTextWidthCache::forCurrentThread()
{
    // The library is linked at start, never opened later, so the cache can sit in the initial
    // thread block and be reached without a lookup call on every run.
#if defined(__GNUC__) && !defined(_WIN32)
    thread_local MTextWidthCache cache __attribute__((tls_model("initial-exec")));
#else
    thread_local MTextWidthCache cache;
#endif
    return cache;
}

// Spacing and capitalisation change widths outside the shaping; a point-sized font depends on
// the device's resolution in ways the key does not hold.
bool MTextWidthCache::usableFont(const QFont& font)
{
    return font.pixelSize() > 0 && font.letterSpacing() == 0 && font.wordSpacing() == 0 &&
           font.capitalization() == QFont::MixedCase && font.styleName().isEmpty();
}

bool MTextWidthCache::keyMatches(const Key& key, const QFont& font, int dpi)
{
    return key.pixelSize == font.pixelSize() && key.dpi == dpi && key.style == int(font.style()) &&
           key.weight == font.weight() && key.stretch == font.stretch() &&
           key.strategy == int(font.styleStrategy()) &&
           key.hinting == int(font.hintingPreference()) && key.styleHint == int(font.styleHint()) &&
           key.kerning == font.kerning() && key.family == font.family();
}

MTextWidthCache::Table& MTextWidthCache::keyedTable(const QFont& font, int dpi)
{
    if (m_last && keyMatches(m_last->key, font, dpi))
        return *m_last;
    for (const std::unique_ptr<Table>& table : m_tables) {
        if (keyMatches(table->key, font, dpi)) {
            m_last = table.get();
            return *m_last;
        }
    }
    Key key;
    key.family = font.family();
    key.pixelSize = font.pixelSize();
    key.style = int(font.style());
    key.weight = font.weight();
    key.stretch = font.stretch();
    key.strategy = int(font.styleStrategy());
    key.hinting = int(font.hintingPreference());
    key.styleHint = int(font.styleHint());
    key.kerning = font.kerning();
    key.dpi = dpi;
    m_tables.push_back(std::make_unique<Table>());
    m_last = m_tables.back().get();
    m_last->key = key;
    return *m_last;
}

MTextWidthCache::Table* MTextWidthCache::tableFor(const QFont& font, int dpi)
{
    const uint mask = font.resolve();
    // Most recently met first: a run's font is nearly always one of the last two.
    for (int i = 0; i < m_recentCount; ++i) {
        const unsigned char index = m_recentOrder[i];
        const RecentFont& recent = m_recent[index];
        if (recent.dpi == dpi && recent.resolveMask == mask && recent.font->isCopyOf(font)) {
            for (int j = i; j > 0; --j)
                m_recentOrder[j] = m_recentOrder[j - 1];
            m_recentOrder[0] = index;
            return recent.table;
        }
    }
    // Tables are never removed, so the one a font leads to stays its table.
    Table* table = usableFont(font) ? &keyedTable(font, dpi) : nullptr;
    if (m_recentCount < kRecentFonts) {
        m_recentOrder[m_recentCount] = static_cast<unsigned char>(m_recentCount);
        ++m_recentCount;
    }
    const unsigned char index = m_recentOrder[m_recentCount - 1];
    for (int j = m_recentCount - 1; j > 0; --j)
        m_recentOrder[j] = m_recentOrder[j - 1];
    m_recentOrder[0] = index;
    RecentFont& recent = m_recent[index];
    recent.font = font;
    recent.resolveMask = mask;
    recent.dpi = dpi;
    recent.table = table;
    return table;
}

const MTextWidthCache::Glyph& MTextWidthCache::glyph(Table& table, const QFont& font, ushort c,
                                                     QPainter* painter)
{
    if (c < 256 && table.latinKnown[c])
        return table.latin[c];
    if (c >= 256) {
        auto found = table.glyphs.constFind(c);
        if (found != table.glyphs.constEnd())
            return *found;
    }
    Glyph g;
    g.advance = kNotServed;
    if (plainCharacter(c)) {
        const QString text(QChar{c});
        g.advance = measuredWith(font, painter, [&](const QFont& measured) {
            // A character the font lacks is drawn from another font, in a run of its own.
            if (!QRawFont::fromFont(measured).supportsCharacter(QChar(c)) ||
                shapedGlyphCount(measured, text) != 1)
                return kNotServed;
            return qtWidth64(measured, text);
        });
        const QChar::Script script = QChar(c).script();
        g.joins = script == QChar::Script_Common || script == QChar::Script_Latin;
    }
    if (c < 256) {
        table.latin[c] = g;
        table.latinKnown[c] = true;
        return table.latin[c];
    }
    return *table.glyphs.insert(c, g);
}

qint32 MTextWidthCache::pair(Table& table, const QFont& font, ushort a, ushort b, QPainter* painter)
{
    qint32* slot = nullptr;
    if (isAscii(a) && isAscii(b)) {
        if (table.asciiPairs.empty())
            table.asciiPairs.assign(size_t(kAsciiCount) * kAsciiCount, kUnknown);
        slot = &table.asciiPairs[asciiPairIndex(a, b)];
        if (*slot != kUnknown)
            return *slot;
    }
    const quint32 code = (quint32(a) << 16) | b;
    if (!slot) {
        auto found = table.pairs.constFind(code);
        if (found != table.pairs.constEnd())
            return *found;
    }
    const QString text = QString(QChar{a}) + QChar{b};
    const qint32 adjustment = measuredWith(font, painter, [&](const QFont& measured) {
        // Two characters set as one glyph (a ligature) do not add up from their parts.
        if (shapedGlyphCount(measured, text) != 2)
            return kNotServed;
        return qtWidth64(measured, text) - qtWidth64(measured, QString(QChar{a})) -
               qtWidth64(measured, QString(QChar{b}));
    });
    if (slot)
        *slot = adjustment;
    else
        table.pairs.insert(code, adjustment);
    return adjustment;
}

bool MTextWidthCache::tableWidth(Table& table, const QFont& font, const QString& text,
                                 QPainter* painter, qint64& sum)
{
    const int n = text.size();
    const ushort* chars = text.utf16();
    sum = 0;
    for (int i = 0; i < n; ++i) {
        const ushort c = chars[i];
        // Characters and pairs met before are read straight from the flat arrays; only a first
        // meeting goes through glyph and pair, which measure and store.
        const Glyph& g =
            c < 256 && table.latinKnown[c] ? table.latin[c] : glyph(table, font, c, painter);
        if (g.advance == kNotServed || (n > 1 && !g.joins))
            return false;
        sum += g.advance;
        if (i > 0) {
            const ushort before = chars[i - 1];
            qint32 adjustment = kUnknown;
            if (!table.asciiPairs.empty() && isAscii(before) && isAscii(c))
                adjustment = table.asciiPairs[asciiPairIndex(before, c)];
            if (adjustment == kUnknown)
                adjustment = pair(table, font, before, c, painter);
            if (adjustment == kNotServed)
                return false;
            sum += adjustment;
        }
    }
    return true;
}

// A painter resolves what the font leaves unset from its device's font: the application's font
// for images, pixmaps and printers, but a widget's own font on a widget, which the key cannot
// tell apart. The resolution, 0 without a device, is set when the painter can be served.
bool MTextWidthCache::usablePainter(QPainter* painter, int& dpi)
{
    QPaintDevice* device = painter ? painter->device() : nullptr;
    if (!device) {
        dpi = 0;
        return true;
    }
    if (device->devType() == QInternal::Widget)
        return false;
    dpi = device->logicalDpiY();
    return true;
}

int MTextWidthCache::width(const QFont& font, const QString& text, QPainter* painter)
{
    if (text.isEmpty())
        return 0;
    m_measuredCharacters += text.size();
    int dpi = 0;
    if (usablePainter(painter, dpi)) {
        qint64 sum = 0;
        Table* table = tableFor(font, dpi);
        if (table && tableWidth(*table, font, text, painter, sum))
            return roundedFromFixed(sum);
    }
    return measuredWith(font, painter, [&](const QFont& measured) {
        return QFontMetrics(measured).horizontalAdvance(text);
    });
}

bool MTextWidthCache::servedFromTables(const QFont& font, const QString& text, QPainter* painter)
{
    if (text.isEmpty())
        return true;
    int dpi = 0;
    if (!usablePainter(painter, dpi))
        return false;
    Table* table = tableFor(font, dpi);
    qint64 sum = 0;
    return table && tableWidth(*table, font, text, painter, sum);
}
