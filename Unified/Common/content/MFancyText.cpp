// The styled text run: construction, fonts, the HTML span of its text, drawing and its saved
// form.
#include "MFancyText.h"

#include "CArchive.h"
#include "Fonts.h"
#include "MException.h"
#include "MathTextJoin.h"
#include "NumericHelpers.h"
#include "SmallTextHelpers.h"
#include "TextHelpers.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

M_IMPLEMENT_SERIAL(MFancyText, "CObject", 1)

namespace {

const char* const kNormalFamily = "Times New Roman";
const char* const kSymbolFamily = "Symbol";
const int kNormalPointSize = 12;
const int kUnitsPerPoint = 20;
const int kUnparsedColour = 0x2AB5FC; // red 252, green 181, blue 42
const qint32 kVersion = 1;
// Sizes beyond what can be drawn are held to it when read; the sign is kept.
const int kMaxPointSize = kMaxDrawnPixelSize / kUnitsPerPoint;

bool sameFamily(const CString& family, const char* name)
{
    return family.length() == int(std::strlen(name)) && family.compareCaseInsensitive(name) == 0;
}

// 0x00BBGGRR to an opaque colour.
QColor colourOf(int rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF, 255);
}

// A family name as it may stand inside the quoted style attribute: letters, digits, blanks, "-"
// and "_". Anything else (quotes, ";", "<", "&") could end the attribute or add a property, so a
// family read from a file never writes more than its own name.
CString familyForStyle(const CString& family)
{
    CString out;
    for (int i = 0; i < family.length(); ++i) {
        const char c = family.charAt(i);
        if (isAsciiLetter(c) || isAsciiDigit(c) || c == ' ' || c == '-' || c == '_')
            out += c;
    }
    return out;
}

struct SymbolCode
{
    ushort unicode;
    ushort code;
};

// The characters the "Symbol" font draws, with their code points in its published encoding,
// sorted by Unicode for the binary search. Entries from U+0192 on decide whether a text is
// recoded; the three Latin-1 signs first are recoded only along with them.
const SymbolCode kSymbolCodes[] = {
    {0x00AC, 0xD8}, {0x00D7, 0xB4}, {0x00F7, 0xB8}, {0x0192, 0xA6}, {0x0391, 0x41}, {0x0392, 0x42},
    {0x0393, 0x47}, {0x0394, 0x44}, {0x0395, 0x45}, {0x0396, 0x5A}, {0x0397, 0x48}, {0x0398, 0x51},
    {0x0399, 0x49}, {0x039A, 0x4B}, {0x039B, 0x4C}, {0x039C, 0x4D}, {0x039D, 0x4E}, {0x039E, 0x58},
    {0x039F, 0x4F}, {0x03A0, 0x50}, {0x03A1, 0x52}, {0x03A3, 0x53}, {0x03A4, 0x54}, {0x03A5, 0x55},
    {0x03A6, 0x46}, {0x03A7, 0x43}, {0x03A8, 0x59}, {0x03A9, 0x57}, {0x03B1, 0x61}, {0x03B2, 0x62},
    {0x03B3, 0x67}, {0x03B4, 0x64}, {0x03B5, 0x65}, {0x03B6, 0x7A}, {0x03B7, 0x68}, {0x03B8, 0x71},
    {0x03B9, 0x69}, {0x03BA, 0x6B}, {0x03BB, 0x6C}, {0x03BC, 0x6D}, {0x03BD, 0x6E}, {0x03BE, 0x78},
    {0x03BF, 0x6F}, {0x03C0, 0x70}, {0x03C1, 0x72}, {0x03C2, 0x56}, {0x03C3, 0x73}, {0x03C4, 0x74},
    {0x03C5, 0x75}, {0x03C6, 0x66}, {0x03C7, 0x63}, {0x03C8, 0x79}, {0x03C9, 0x77}, {0x03D1, 0x4A},
    {0x03D2, 0xA1}, {0x03D5, 0x6A}, {0x03D6, 0x76}, {0x2022, 0xB7}, {0x2026, 0xBC}, {0x2032, 0xA2},
    {0x2033, 0xB2}, {0x2044, 0xA4}, {0x20AC, 0xA0}, {0x2111, 0xC1}, {0x2118, 0xC3}, {0x211C, 0xC2},
    {0x2135, 0xC0}, {0x2190, 0xAC}, {0x2191, 0xAD}, {0x2192, 0xAE}, {0x2193, 0xAF}, {0x2194, 0xAB},
    {0x21B5, 0xBF}, {0x21D0, 0xDC}, {0x21D1, 0xDD}, {0x21D2, 0xDE}, {0x21D3, 0xDF}, {0x21D4, 0xDB},
    {0x2200, 0x22}, {0x2202, 0xB6}, {0x2203, 0x24}, {0x2205, 0xC6}, {0x2207, 0xD1}, {0x2208, 0xCE},
    {0x2209, 0xCF}, {0x220B, 0x27}, {0x220F, 0xD5}, {0x2211, 0xE5}, {0x2212, 0x2D}, {0x2217, 0x2A},
    {0x221A, 0xD6}, {0x221D, 0xB5}, {0x221E, 0xA5}, {0x2220, 0xD0}, {0x2227, 0xD9}, {0x2228, 0xDA},
    {0x2229, 0xC7}, {0x222A, 0xC8}, {0x222B, 0xF2}, {0x2234, 0x5C}, {0x223C, 0x7E}, {0x2245, 0x40},
    {0x2248, 0xBB}, {0x2260, 0xB9}, {0x2261, 0xBA}, {0x2264, 0xA3}, {0x2265, 0xB3}, {0x2282, 0xCC},
    {0x2283, 0xC9}, {0x2284, 0xCB}, {0x2286, 0xCD}, {0x2287, 0xCA}, {0x2295, 0xC5}, {0x2297, 0xC4},
    {0x22A5, 0x5E}, {0x22C5, 0xD7}, {0x2320, 0xF3}, {0x2321, 0xF5}, {0x2329, 0xE1}, {0x232A, 0xF1},
    {0x25CA, 0xE0}, {0x2660, 0xAA}, {0x2663, 0xA7}, {0x2665, 0xA9}, {0x2666, 0xA8}, {0xF6D9, 0xD3},
    {0xF6DA, 0xD2}, {0xF6DB, 0xD4}, {0xF8E5, 0x60}, {0xF8E6, 0xBD}, {0xF8E7, 0xBE}, {0xF8E8, 0xE2},
    {0xF8E9, 0xE3}, {0xF8EA, 0xE4}, {0xF8EB, 0xE6}, {0xF8EC, 0xE7}, {0xF8ED, 0xE8}, {0xF8EE, 0xE9},
    {0xF8EF, 0xEA}, {0xF8F0, 0xEB}, {0xF8F1, 0xEC}, {0xF8F2, 0xED}, {0xF8F3, 0xEE}, {0xF8F4, 0xEF},
    {0xF8F5, 0xF4}, {0xF8F6, 0xF6}, {0xF8F7, 0xF7}, {0xF8F8, 0xF8}, {0xF8F9, 0xF9}, {0xF8FA, 0xFA},
    {0xF8FB, 0xFB}, {0xF8FC, 0xFC}, {0xF8FD, 0xFD}, {0xF8FE, 0xFE},
};
static_assert(std::size(kSymbolCodes) == 154, "the Symbol font draws 154 characters");

const SymbolCode* findSymbolCode(ushort unicode)
{
    const SymbolCode* end = std::end(kSymbolCodes);
    const SymbolCode* found =
        std::lower_bound(std::begin(kSymbolCodes), end, unicode,
                         [](const SymbolCode& entry, ushort u) { return entry.unicode < u; });
    return found != end && found->unicode == unicode ? found : nullptr;
}

// size / 12 rounded to hundredths for "font-size:%gem", a leading "0." written as ".".
CString emSizeText(int pointSize)
{
    CString number = formatString("%g", roundToFraction(pointSize / 12.0, 100));
    if (number.startsWith("0."))
        number.remove(0, 1);
    else if (number.startsWith("-0."))
        number.remove(1, 1);
    return number;
}

} // namespace

MFancyText::MFancyText() : m_family(kNormalFamily) {}

MFancyText::MFancyText(const CString& text, int styleBits, int pointSize, const CString& family,
                       int colour)
    : m_text(text), m_styleBits(styleBits), m_pointSize(pointSize), m_family(family),
      m_colour(colour)
{
}

MFancyText::MFancyText(const CString& text, const QFont& font)
    : m_text(text), m_styleBits(0), m_pointSize(std::abs(font.pixelSize() / kUnitsPerPoint)),
      m_family(CString(font.family())), m_colour(0)
{
    if (font.style() != QFont::StyleNormal)
        m_styleBits |= Italic;
    if (font.underline())
        m_styleBits |= Underline;
    if (font.weight() > 57)
        m_styleBits |= Bold;
}

MFancyText::MFancyText(const MFancyText& other)
    : CObject(), MPrintable(other), m_text(other.m_text), m_styleBits(other.m_styleBits),
      m_pointSize(other.m_pointSize), m_family(other.m_family), m_colour(other.m_colour)
{
}

MFancyText& MFancyText::operator=(const MFancyText& other)
{
    if (this == &other)
        return *this;
    m_text = other.m_text;
    m_styleBits = other.m_styleBits;
    m_pointSize = other.m_pointSize;
    m_family = other.m_family;
    m_colour = other.m_colour;
    return *this;
}

MFancyText::~MFancyText() = default;

MFancyText makeUnparsedText(const CString& text)
{
    return MFancyText(text, MFancyText::Underline, kNormalPointSize, kNormalFamily,
                      kUnparsedColour);
}

bool MFancyText::isUnparsedText() const
{
    return m_styleBits == Underline && m_pointSize == kNormalPointSize &&
           m_colour == kUnparsedColour && sameFamily(m_family, kNormalFamily);
}

bool MFancyText::isEqual(const MFancyText& other) const
{
    return m_text == other.m_text && m_styleBits == other.m_styleBits &&
           m_pointSize == other.m_pointSize && m_family == other.m_family &&
           m_colour == other.m_colour;
}

QFont MFancyText::font() const
{
    QFont font(m_family.toQString());
    const qint64 pixels = std::abs(qint64(m_pointSize)) * kUnitsPerPoint;
    // Qt refuses sizes below 1; a run of 0 points draws at the smallest size instead.
    font.setPixelSize(int(qBound<qint64>(1, pixels, kMaxDrawnPixelSize)));
    font.setItalic((m_styleBits & Italic) != 0);
    if (m_styleBits & Bold)
        font.setWeight(QFont::Bold);
    font.setUnderline((m_styleBits & Underline) != 0);
    return font;
}

// Only a plain 12-point black Symbol run, and only these whole texts:
//   " = "  ->  " \(\;=\;\) "  |  "`=`"
//   "±"    ->  "\(\pm\)"      |  "±"
//   "± "   ->  "\(\pm\:\)"    |  "± "
CString MFancyText::symbolMathText(int format) const
{
    if (m_styleBits != 0 || !sameFamily(m_family, kSymbolFamily) ||
        m_pointSize != kNormalPointSize || m_colour != 0)
        return CString();
    const bool latex = format == FormatLatex;
    if (m_text == " = ")
        return latex ? " \\(\\;=\\;\\) " : "`=`";
    if (m_text == "\xC2\xB1")
        return latex ? "\\(\\pm\\)" : "\xC2\xB1";
    if (m_text == "\xC2\xB1 ")
        return latex ? "\\(\\pm\\:\\)" : "\xC2\xB1 ";
    return CString();
}

bool MFancyText::hasText(int format) const
{
    if (!sameFamily(m_family, kSymbolFamily))
        return true;
    return !symbolMathText(format).isEmpty();
}

// The same HTML for every format:
//   ""                                   -> ""
//   Symbol sign                          -> symbolMathText
//   plain 12-point black Times New Roman -> escapeHtml(text)
//   otherwise <span style="bold;italic;decoration;family;size;colour">escapeHtml(text)</span>
CString MFancyText::delimitedText(int format) const
{
    if (m_text.isEmpty())
        return CString();
    const CString symbol = symbolMathText(format);
    if (!symbol.isEmpty())
        return symbol;

    const CString escaped = escapeHtml(m_text);
    const bool normalFamily = sameFamily(m_family, kNormalFamily);
    if ((m_styleBits & (Bold | Italic | Underline | Overline)) == 0 && normalFamily &&
        m_pointSize == kNormalPointSize && m_colour == 0)
        return escaped;

    CString style;
    if (m_styleBits & Bold)
        style += "font-weight:bold;";
    if (m_styleBits & Italic)
        style += "font-style:italic;";
    const bool under = (m_styleBits & Underline) != 0;
    const bool over = (m_styleBits & Overline) != 0;
    if (under && over)
        style += "text-decoration:underline overline;";
    else if (under)
        style += "text-decoration:underline;";
    else if (over)
        style += "text-decoration:overline;";
    if (!normalFamily) {
        if (sameFamily(m_family, "Arial")) {
            style += "font-family:Arial,Helvetica,sans-serif;";
        } else {
            const CString family = familyForStyle(m_family);
            if (!family.isEmpty())
                style += "font-family:'" + family + "';";
        }
    }
    if (m_pointSize != kNormalPointSize)
        style += "font-size:" + emSizeText(m_pointSize) + "em;";
    if (m_colour != 0)
        style += "color:" + colourToHtml(m_colour) + ";";
    style.stripTrailing(';');
    // A family made only of characters that may not stand in the attribute leaves nothing to say.
    if (style.isEmpty())
        return escaped;
    return "<span style=\"" + style + "\">" + escaped + "</span>";
}

// The extent is trimmed to the letters: with a descender or a parenthesis the top loses a
// seventh, otherwise the descent goes as well, except for an italic "Q", whose tail reaches
// below the line.
void MFancyText::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    const QPoint start = pen;
    const QFont runFont = font();
    // Measuring sets no pen, so only drawing saves the painter's state.
    const bool drawing = painter && !measureOnly;
    if (drawing) {
        painter->save();
        painter->setPen(QPen(colourOf(m_colour)));
    }
    out = drawTextRun(painter, runFont, m_text.toQString(), pen, measureOnly);

    const int h = out.height();
    if (m_text.indexOfAny("gjpqy()") >= 0) {
        out.setHeight(h - h / 7);
    } else if (!((m_styleBits & Italic) && m_text.indexOf('Q') >= 0)) {
        out.setHeight(h - h / 7 - out.descent());
        out.setDescent(0);
    }

    if ((m_styleBits & Overline) && drawing) {
        const int width = mulDiv(20, runFont.pixelSize(), 240);
        QPen line(colourOf(m_colour));
        line.setWidth(std::max(width, 0));
        painter->setPen(line);
        const int a = out.ascent() * 23 / 20;
        painter->drawLine(QPoint(start.x(), start.y() + a), QPoint(pen.x(), pen.y() + a));
    }
    if (drawing)
        painter->restore();
}

void MFancyText::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVersion << m_text << m_styleBits << m_pointSize << m_family << m_colour;
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    // Everything is read before anything changes, so a damaged record leaves the run as it was.
    CString text;
    CString family;
    qint32 style = 0;
    qint32 size = 0;
    qint32 colour = 0;
    ar >> text >> style >> size >> family >> colour;
    m_text = std::move(text);
    m_styleBits = style;
    m_pointSize = qBound(-kMaxPointSize, size, kMaxPointSize);
    m_family = std::move(family);
    m_colour = colour;
    // Only the exact name: the encoding of older files was chosen by it.
    if (m_family == kSymbolFamily)
        convertSymbolText();
}

void MFancyText::convertSymbolText()
{
    const QString decoded = m_text.toQString();
    bool drawnBySymbol = false;
    for (const QChar c : decoded) {
        if (c.unicode() >= 0x0192 && findSymbolCode(c.unicode())) {
            drawnBySymbol = true;
            break;
        }
    }
    if (!drawnBySymbol)
        return;
    QString coded = decoded;
    for (QChar& c : coded) {
        if (const SymbolCode* entry = findSymbolCode(c.unicode()))
            c = QChar(entry->code);
    }
    m_text = CString(coded);
}

void drawInvalidWords(const CString& words, const QFont& font, MExtent& out, QPainter* painter,
                      QPoint& pen, bool measureOnly)
{
    MFancyText run(words, font);
    run.setColour(255);
    run.draw(out, painter, pen, measureOnly);
}
