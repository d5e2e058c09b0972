#include "Fonts.h"

#include "MDerivedFontCache.h"
#include "MPageFonts.h"
#include "MTextWidthCache.h"
#include "MThreadFontTable.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <limits>

std::atomic<bool> onlineExportFlag{false};

namespace {

const char* const kTextFamily = "Times New Roman";
const char* const kSymbolFamily = "Symbol";

// Products of sizes are formed in 64 bits so that absurd sizes cannot overflow; every quotient
// truncates toward zero as the layout rules expect.
int scaleTruncated(int value, int numerator, int denominator)
{
    return int(qint64(value) * numerator / denominator);
}

QFont withPixelSize(const QFont& font, int pixelSize)
{
    QFont copy(font);
    // Qt ignores (with a warning) sizes below 1; keep the font's size then, as Qt would.
    if (pixelSize > 0)
        copy.setPixelSize(pixelSize);
    return copy;
}

// Unicode for the classic "Symbol" font code points 0x20..0xFE; 0 where the code has no glyph
// (drawn as U+FFFD).
// Codes below 0x20 are not in the font and pass through unchanged.
const char16_t kSymbolToUnicode[0xFF - 0x20] = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A,
    0x039B, 0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA,
    0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B,
    0x007C, 0x007D, 0x223C, 0,
    // 0x80 .. 0x9F: not in the font
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194,
    0x2190, 0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284,
    0x2282, 0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4,
    0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3,
    0x23A7, 0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6,
    0x23AB, 0x23AC, 0x23AD};

// Parallel lists for the math-symbol codes: code, Unicode character, "Symbol" font code.
struct SymbolCode
{
    int code;
    char16_t unicode;
    char16_t symbolFont;
};

const SymbolCode kSymbolCodes[] = {
    {1, 0x2013, 0x2013}, {2, 0x221A, 0xD6},  {3, 0x2264, 0xA3},  {4, 0x2265, 0xB3},
    {11, 0x002B, 0x2B},  {12, 0x2212, 0x2D}, {13, 0x003D, 0x3D}, {14, 0x003E, 0x3E},
    {15, 0x003C, 0x3C},  {16, 0x22C5, 0xD7}, {17, 0x00D7, 0xB4}, {18, 0x00F7, 0xB8},
    {47, 0x23D0, 0xBD},  {48, 0x03C0, 0x70}, {49, 0x2248, 0xBB}, {50, 0x03B8, 0x71},
    {51, 0x221E, 0xA5},  {74, 0x03A3, 0x53}, {75, 0x2026, 0xBC}, {76, 0x2026, 0xBC},
    {77, 0x2192, 0xAE},  {78, 0x2260, 0xB9}, {79, 0x222B, 0xF2}, {80, 0x0394, 0x44},
    {81, 0x2245, 0x40},
};

// Codes 52..73: the Greek small letters without theta and pi. In the "Symbol" font omega sits on
// 'w' ('v' is the variant pi).
const char16_t kGreekUnicode[22] = {0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, 0x03B9,
                                    0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF, 0x03C1, 0x03C3,
                                    0x03C4, 0x03C5, 0x03C6, 0x03C7, 0x03C8, 0x03C9};
const char kGreekSymbolFont[23] = "abgdezhiklmnxorstufcyw";

QFont symbolFamilyFont(QFont font)
{
    font.setFamily(QLatin1String(onlineExportFlag.load() ? kTextFamily : kSymbolFamily));
    return font;
}

// The derivations the per-thread cache keeps. Each copies its font and changes one attribute, and
// depends on nothing else: the symbol forms take the family as their name says, not from the
// export flag, so a kept online form is never handed out outside an export or the other way.
QFont withFamilyAndStyle(const QFont& font, const char* family, QFont::Style style)
{
    QFont copy(font);
    copy.setFamily(QLatin1String(family));
    copy.setStyle(style);
    return copy;
}

QFont symbolFamilyUpright(const QFont& font)
{
    return withFamilyAndStyle(font, kSymbolFamily, QFont::StyleNormal);
}

QFont symbolFamilyItalic(const QFont& font)
{
    return withFamilyAndStyle(font, kSymbolFamily, QFont::StyleItalic);
}

QFont textFamilyUpright(const QFont& font)
{
    return withFamilyAndStyle(font, kTextFamily, QFont::StyleNormal);
}

QFont textFamilyItalic(const QFont& font)
{
    return withFamilyAndStyle(font, kTextFamily, QFont::StyleItalic);
}

QFont italicCopy(const QFont& font)
{
    QFont copy(font);
    copy.setStyle(QFont::StyleItalic);
    return copy;
}

QFont uprightCopy(const QFont& font)
{
    QFont copy(font);
    copy.setStyle(QFont::StyleNormal);
    return copy;
}

QFont scriptCopy(const QFont& font)
{
    return withPixelSize(font, scaleTruncated(font.pixelSize(), 8, 12));
}

// The family a run's glyphs are named by: a symbol font's text family.
QFont namedCopy(const QFont& font)
{
    if (!font.family().startsWith(QLatin1String(kSymbolFamily), Qt::CaseSensitive))
        return font;
    QFont copy(font);
    copy.setFamily(QLatin1String(kTextFamily));
    return copy;
}

// The font a run is handed to Qt in: its named family, in the page fonts.
QFont drawingCopy(const QFont& font)
{
    return MPageFonts::drawingFont(namedCopy(font));
}

// An SVG file names the family of each text for the machine that shows it, which has its own
// faces of "Times New Roman" and "Arial" and none of the program's; the width was measured in the
// page fonts, which share those families' metrics.
bool namesFamilies(QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    return engine && engine->type() == QPaintEngine::SVG;
}

// Signs of the "Symbol" font's table (and of typed or loaded text) that none of the page fonts
// has, as characters of the same shape that they have; Qt would take the former from whatever
// face the machine offers, or draw a box.
//   U+2329, U+232A angle brackets     -> U+27E8, U+27E9 mathematical angle brackets
//   U+23AF horizontal line extension  -> U+2500 box-drawing horizontal
//   U+23D0 vertical line extension    -> U+2502 box-drawing vertical
char16_t pageFontSubstitute(ushort c)
{
    switch (c) {
    case 0x2329:
        return 0x27E8;
    case 0x232A:
        return 0x27E9;
    case 0x23AF:
        return 0x2500;
    case 0x23D0:
        return 0x2502;
    default:
        return 0;
    }
}

QString withPageFontSubstitutes(const QString& text)
{
    const ushort* chars = text.utf16();
    const int n = text.size();
    int first = 0;
    while (first < n && !pageFontSubstitute(chars[first]))
        ++first;
    if (first == n)
        return text;
    QString substituted(text);
    for (int i = first; i < n; ++i) {
        if (const char16_t c = pageFontSubstitute(chars[i]))
            substituted[i] = QChar(c);
    }
    return substituted;
}

// Symbol characters as the Unicode characters they stand for; the text itself when none changes
// (digits, signs and blanks map to themselves), so most runs are not copied.
// A code the font has no glyph for is drawn as the replacement sign: left as it is, it would be a
// control character, which Qt draws from whatever face of the machine has a picture for it.
QString mappedSymbolText(const QString& text)
{
    // The character drawn for a code, or 0 when it is drawn as it is.
    const auto drawnAs = [](ushort code) -> char16_t {
        if (code < 0x20 || code > 0xFE)
            return 0;
        const char16_t unicode = kSymbolToUnicode[code - 0x20];
        if (unicode == 0)
            return 0xFFFD;
        return unicode != code ? unicode : 0;
    };
    const ushort* chars = text.utf16();
    const int n = text.size();
    int first = 0;
    while (first < n && !drawnAs(chars[first]))
        ++first;
    if (first == n)
        return text;
    QString mapped(text);
    for (int i = first; i < n; ++i) {
        if (const char16_t unicode = drawnAs(chars[i]))
            mapped[i] = QChar(unicode);
    }
    return mapped;
}

} // namespace

const QFont* baseFont()
{
    // The table's lookup locks; a thread asks it once and keeps its slot, whose address stays
    // valid as long as the table.
    thread_local MThreadFontTable::Slot* slot = threadFontTable().slotForCurrentThread();
    // Only this thread ever reads or fills its own slot, so no lock is needed here.
    if (!slot->font) {
        QFont* font = new QFont(QLatin1String(kTextFamily));
        font->setPixelSize(240);
        font->setStyleStrategy(QFont::PreferQuality);
        slot->font = font;
    }
    return slot->font;
}

QFont italicFont(const QFont& font)
{
    return MDerivedFontCache::forCurrentThread().derived(font, MDerivedFontCache::Italic,
                                                         italicCopy);
}

QFont uprightFont(const QFont& font)
{
    return MDerivedFontCache::forCurrentThread().derived(font, MDerivedFontCache::Upright,
                                                         uprightCopy);
}

QFont toSymbolFont(const QFont& base, bool italic)
{
    using Cache = MDerivedFontCache;
    if (onlineExportFlag.load())
        return Cache::forCurrentThread().derived(
            base, italic ? Cache::OnlineSymbolItalic : Cache::OnlineSymbolUpright,
            italic ? textFamilyItalic : textFamilyUpright);
    return Cache::forCurrentThread().derived(base,
                                             italic ? Cache::SymbolItalic : Cache::SymbolUpright,
                                             italic ? symbolFamilyItalic : symbolFamilyUpright);
}

QFont smallSymbolFont()
{
    QFont font = symbolFamilyFont(QFont(QLatin1String(kSymbolFamily)));
    font.setPixelSize(140);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

QFont scriptFont(const QFont& font)
{
    return MDerivedFontCache::forCurrentThread().derived(font, MDerivedFontCache::Script,
                                                         scriptCopy);
}

QFont scaledFont(const QFont& font, int numerator, int denominator)
{
    if (denominator == 0)
        return font;
    return withPixelSize(font, scaleTruncated(font.pixelSize(), numerator, denominator));
}

int fontPixelSize(const QFont& font)
{
    return font.pixelSize();
}

int subscriptPixelSize(const QFont& font)
{
    return scaleTruncated(font.pixelSize(), 7, 12);
}

bool isSymbolFont(const QFont& font)
{
    return MDerivedFontCache::forCurrentThread().isSymbol(font);
}

QString symbolText(int code)
{
    const bool unicode = onlineExportFlag.load();
    if (code >= 52 && code <= 73) {
        const int index = code - 52;
        return QString(
            QChar(unicode ? kGreekUnicode[index] : char16_t(uchar(kGreekSymbolFont[index]))));
    }
    for (const SymbolCode& entry : kSymbolCodes) {
        if (entry.code == code)
            return QString(QChar(unicode ? entry.unicode : entry.symbolFont));
    }
    return QStringLiteral("?");
}

QFont fontForDrawing(const QFont& font)
{
    return MDerivedFontCache::forCurrentThread().derived(font, MDerivedFontCache::Drawing,
                                                         drawingCopy);
}

QFont fontForDevice(QPainter* painter, const QFont& font)
{
    if (painter && namesFamilies(painter))
        return MDerivedFontCache::forCurrentThread().derived(font, MDerivedFontCache::Named,
                                                             namedCopy);
    return fontForDrawing(font);
}

QString textForDrawing(const QFont& font, const QString& text)
{
    return withPageFontSubstitutes(isSymbolFont(font) ? mappedSymbolText(text) : text);
}

MExtent drawTextRun(QPainter* painter, const QFont& font, const QString& text, QPoint& pen,
                    bool measureOnly)
{
    // A run is measured many times while a question is laid out, so its drawing font is the one
    // kept for its font, found in the same look-up that tells a symbol run; only symbol runs are
    // recoded.
    bool symbol = false;
    const QFont drawingFont = MDerivedFontCache::forCurrentThread().derived(
        font, MDerivedFontCache::Drawing, drawingCopy, symbol);
    const QString drawingText = withPageFontSubstitutes(symbol ? mappedSymbolText(text) : text);

    int width = 0;
    if (painter && painter->isActive()) {
        if (!measureOnly) {
            const QFont previousFont = painter->font();
            painter->setFont(namesFamilies(painter) ? fontForDevice(painter, font) : drawingFont);
            painter->save();
            // Layout space points up; mirror for the glyphs alone so they stand upright.
            painter->scale(1, -1);
            painter->drawText(QPoint(pen.x(), -pen.y()), drawingText);
            painter->restore();
            painter->setFont(previousFont);
        }
        width = MTextWidthCache::forCurrentThread().width(drawingFont, drawingText, painter);
    } else {
        // Without a painter there is nothing to draw on; pixel-sized fonts measure the same on
        // every device, so the width is still the one a painter would report.
        width = MTextWidthCache::forCurrentThread().width(drawingFont, drawingText, nullptr);
        measureOnly = true;
    }

    const int size = font.pixelSize();
    int ascent = 0;
    int descent = 0;
    if (symbol) {
        ascent = size;
        descent = scaleTruncated(size, 53, 240);
    } else {
        ascent = scaleTruncated(size, 9, 10);
        descent = scaleTruncated(size, 29, 120);
    }

    if (!measureOnly)
        pen.rx() += width;
    // A font of absurd size (a damaged file) must give a huge extent, not a wrapped one.
    const qint64 height = qint64(ascent) + descent;
    return MExtent(width, int(qMin<qint64>(height, std::numeric_limits<int>::max())), descent);
}

int leadingItalicOffset(int spaceWidth, char symbol)
{
    const int s = spaceWidth;
    switch (symbol) {
    case 'M':
    case 'N':
    case 'g':
    case 'x':
        return s / 5;
    case 'y':
        return 2 * s / 5;
    case 'p':
        return s / 2;
    case 'j':
        return 3 * s / 5;
    case 'f':
        return 4 * s / 5;
    case 3: // infinity
        return s / 3;
    default:
        return 0;
    }
}

int trailingItalicCorrection(int spaceWidth, char symbol)
{
    const int s = spaceWidth;
    switch (symbol) {
    case 'j':
    case 'l':
        return s / 5;
    case 'M':
    case 'N':
        return 2 * s / 5;
    case 'T':
        return s / 2;
    case 'f':
        return 9 * s / 10;
    case 'F':
    case 'H':
    case 'I':
    case 'J':
    case 'K':
    case 'S':
    case 'U':
    case 'V':
    case 'W':
    case 'X':
    case 'Y':
    case 'Z':
    case 'd':
        return s / 3;
    case 1: // pi
        return s / 4;
    case 2: // theta
        return 11 * s / 20;
    default:
        return 0;
    }
}

void radicalSignPoints(int height, int width, QPoint* p1, QPoint* p2, QPoint* p3, QPoint* p4,
                       QPoint* p5)
{
    const int h = height;
    const int w = width;
    if (p1)
        *p1 = QPoint(0, scaleTruncated(h, 3, 10));
    if (p2)
        *p2 = QPoint(scaleTruncated(w, 2, 10), scaleTruncated(h, 4, 10));
    if (p3)
        *p3 = QPoint(scaleTruncated(w, 5, 8), 0);
    if (p4)
        *p4 = QPoint(w, h);
    if (p5)
        *p5 = QPoint(scaleTruncated(w, 15, 20), scaleTruncated(h, 8, 20));
}

void drawExtentBoxes(QPainter* painter, const QPoint& baseline, const MExtent& extent, QRgb colour)
{
    if (!painter)
        return;
    painter->save();
    QPen pen{QColor(colour)};
    pen.setWidth(10);
    pen.setStyle(Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const int x = baseline.x();
    const int y = baseline.y();
    const int right = x + extent.width();
    painter->drawRect(QRectF(QPointF(x, y + extent.ascent()), QPointF(right, y)).normalized());
    painter->drawRect(QRectF(QPointF(x, y), QPointF(right, y - extent.descent())).normalized());
    painter->restore();
}

void drawDebugGrid(QPainter* painter)
{
    if (!painter)
        return;
    const int reach = 40000;
    const int step = 360;
    const QPen previousPen = painter->pen();

    painter->setPen(QPen(Qt::black, 3));
    for (int at = 0; at <= reach; at += step) {
        painter->drawLine(at, -reach, at, reach);
        painter->drawLine(-at, -reach, -at, reach);
    }
    for (int at = 0; at <= reach; at += step) {
        painter->drawLine(-reach, at, reach, at);
        painter->drawLine(-reach, -at, reach, -at);
    }

    painter->setPen(QPen(Qt::blue, 30));
    painter->drawLine(0, -reach, 0, 0);
    painter->drawLine(-reach, 0, 0, 0);
    painter->setPen(QPen(Qt::red, 30));
    painter->drawLine(0, 0, 0, reach);
    painter->drawLine(0, 0, reach, 0);

    painter->setPen(previousPen);
}

QString styleStrategyText(int strategyFlags)
{
    static const struct
    {
        int flag;
        const char* piece;
    } kPieces[] = {
        {0x1, "| PreferDefault"},    {0x2, "| PreferBitmap"},
        {0x4, "| PreferDevice"},     {0x8, "| PreferOutline"},
        {0x10, "| ForceOutline"},    {0x100, "| NoAntialias"},
        {0x80, "| PreferAntialias"}, {0x200, "| OpenGLCompatible"},
        {0x8000, "| NoFontMerging"}, {0x20, "| PreferMatch"},
        {0x40, "| PreferQuality"},   {0x400, "| ForceIntegerMetrics"},
    };
    QString text;
    for (const auto& entry : kPieces) {
        if (strategyFlags & entry.flag)
            text += QLatin1String(entry.piece);
    }
    if (!text.isEmpty())
        text.remove(0, 2);
    return text;
}
