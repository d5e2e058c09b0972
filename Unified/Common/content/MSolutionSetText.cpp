// Solution sets as text (debug, typed input, LaTeX and AsciiMath) and on the page.
#include "MSolutionSet.h"

#include "Fonts.h"
#include "LineHeight.h"
#include "MathTextJoin.h"
#include "TextHelpers.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {

const char* const kAllReals = "{ All real numbers. }";
const char* const kAllRealsExcept = "All reals except ";

} // namespace

// A multiplicity of 1 is left out, and so is the -1 a node holds when counting is off: 2 shows as
// "mult. 2", 1 shows nothing. Every text form and the drawing ask here, so they agree on which
// values carry a note.
bool MSolutionSet::showsMultiplicity(const Node& node) const
{
    return m_mode == Listed && m_countMultiplicities && node.multiplicity > 1;
}

CString MSolutionSet::toString() const
{
    switch (m_mode) {
    case AllReals:
        return kAllReals;
    case Listed:
    case AllRealsExcept:
        break;
    default:
        return "ERROR 33.112";
    }
    // Only a listed set takes this exit; exceptions without values go on and print an empty pair
    // of braces after the prefix. With counting on, the values 1 (twice) and 3 come out as "{1
    // mult. 2, 3}".
    if (m_mode == Listed && m_nodes.empty())
        return "NO SOLUTIONS";
    CString out = m_mode == AllRealsExcept ? kAllRealsExcept : "";
    out += "{";
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += m_nodes[i].value.toString();
        if (showsMultiplicity(m_nodes[i]))
            out += formatString(" mult. %i", int(m_nodes[i].multiplicity));
    }
    return out + "}";
}

CString MSolutionSet::inputText() const
{
    switch (m_mode) {
    case AllReals:
        return kAllReals;
    case Listed:
    case AllRealsExcept:
        break;
    default:
        return "# Illegal meaning-Error 87 #";
    }
    if (m_mode == Listed && m_nodes.empty())
        return m_emptySetText;
    CString out = m_mode == AllRealsExcept ? kAllRealsExcept : "";
    out += "{";
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        if (i > 0)
            out += ", ";
        // Writing at the top level rewrites fraction coefficients; the set keeps its values.
        MExpression value(m_nodes[i].value);
        CString typed;
        out += value.inputText(typed, 0, 0);
        if (showsMultiplicity(m_nodes[i]))
            out += formatString(" mult. %i", int(m_nodes[i].multiplicity));
    }
    return out + "}";
}

// list := value ("," value)*, each value followed by its multiplicity note while counting;
// braced "{...}" in AsciiMath, "\{...\}" in LaTeX, "\left\{...\right\}" when a value is tall.
CString MSolutionSet::listText(int format, int delimited) const
{
    // Both forms are built with their delimiters, whatever the caller asked for, and compared by
    // length including them. Equal lengths go to LaTeX. If neither format is available for all the
    // values, both strings are empty and so is the result.
    if (format == FormatShorter) {
        const CString latex = hasText(FormatLatex) ? listText(FormatLatex, 1) : CString();
        const CString ascii = hasText(FormatAsciiMath) ? listText(FormatAsciiMath, 1) : CString();
        if (latex.isEmpty() || (!ascii.isEmpty() && ascii.length() < latex.length()))
            return ascii;
        return latex;
    }

    CString list;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        CString joined;
        // Each join writes to joined, which is then copied back to list, so no call writes into
        // the string it is reading.
        if (i > 0) {
            joinMathText(joined, format, list, ",");
            list = joined;
        }
        joinMathText(joined, format, list, m_nodes[i].value.text(format));
        list = joined;
        if (showsMultiplicity(m_nodes[i])) {
            const int multiplicity = m_nodes[i].multiplicity;
            // The gap before the note is part of the quoted text in LaTeX, but a separate piece, a
            // backslash and a space, in AsciiMath.
            if (format == MathLatex)
                joinMathText(joined, format, list,
                             plainTextAsMath(format, formatString(" mult. %i", multiplicity)));
            else
                joinMathText(joined, format, list, "\\ ",
                             plainTextAsMath(format, formatString("mult. %i", multiplicity)));
            list = joined;
        }
    }

    CString braced;
    if (format == MathAsciiMath)
        braced = "{" + list + "}";
    else if (allFlat())
        braced = "\\{" + list + "\\}";
    else
        braced = "\\left\\{" + list + "\\right\\}";
    if (!delimited)
        return braced;
    return format == MathAsciiMath ? "`" + braced + "`" : "\\(" + braced + "\\)";
}

bool MSolutionSet::hasText(int format) const
{
    switch (m_mode) {
    case AllReals:
        return true;
    case Listed:
    case AllRealsExcept:
        // An empty list passes this test, so a set showing only its empty-set text also reports
        // having text.
        return std::all_of(m_nodes.begin(), m_nodes.end(),
                           [&](const Node& node) { return node.value.hasText(format); });
    default:
        return false;
    }
}

CString MSolutionSet::text(int format) const
{
    // Undelimited text exists only for a listed set with values. The forms that contain words come
    // from delimitedText alone, so this can return an empty string although hasText said true.
    if (m_mode == Listed && !m_nodes.empty())
        return listText(format, 0);
    return CString();
}

CString MSolutionSet::delimitedText(int format) const
{
    switch (m_mode) {
    case AllReals:
        return kAllReals;
    case AllRealsExcept:
        // The words stay outside the math delimiters; only the braced list is inside them.
        return kAllRealsExcept + listText(format, 1);
    case Listed:
        // The empty-set text can be set from outside, so it is escaped for HTML here; inputText
        // and typeset use it unescaped.
        return m_nodes.empty() ? escapeHtml(m_emptySetText) : listText(format, 1);
    default:
        return CString();
    }
}

MPrintableList MSolutionSet::children() const
{
    // The pointers lead into m_nodes, so the list must not be used after the set changes or is
    // destroyed.
    MPrintableList list;
    for (const Node& node : m_nodes)
        list.push_back(&node.value);
    return list;
}

int MSolutionSet::maxDecimalPlaces() const
{
    int most = 0;
    for (const Node& node : m_nodes)
        most = std::max(most, node.value.maxDecimalPlaces());
    return most;
}

// ---- Drawing ----

void MSolutionSet::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

// all reals:         "{ All real numbers. }"
// listed, no value:  the empty-set text
// all reals except:  "All reals except " then the braced list
// listed:            "{" v1 ", " v2 ... "}", the braces stretched over the values
void MSolutionSet::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                           bool measureOnly) const
{
    // The cache remembers its font: a holder drawing the set in its own size must not get the
    // extent measured in another.
    if (measureOnly && m_extentCached && m_cachedFont == font) {
        out = m_cachedExtent;
        return;
    }
    const QFont symbolFont = toSymbolFont(font, false);
    MExtent extent;

    // Measuring and drawing share this one layout, so the row size used for the braces matches
    // what is drawn later.
    const auto values = [&](QPoint& at, bool measuring) {
        MExtent row;
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            if (i > 0)
                row.joinHorizontally(
                    drawTextRun(painter, font, QStringLiteral(", "), at, measuring));
            MExtent part;
            m_nodes[i].value.typeset(part, painter, at, font, 0, 0, 0, measuring ? 1 : 0, 0);
            row.joinHorizontally(part);
            if (showsMultiplicity(m_nodes[i])) {
                const CString note = formatString(" mult. %i", int(m_nodes[i].multiplicity));
                row.joinHorizontally(drawTextRun(painter, font, note.toQString(), at, measuring));
            }
        }
        return row;
    };

    switch (m_mode) {
    case AllReals:
        extent = drawTextRun(painter, font, QString::fromLatin1(kAllReals), pen, measureOnly);
        break;
    case AllRealsExcept:
    case Listed:
        if (m_mode == Listed && m_nodes.empty()) {
            extent = drawTextRun(painter, font, m_emptySetText.toQString(), pen, measureOnly);
            break;
        }
        if (m_mode == AllRealsExcept)
            extent =
                drawTextRun(painter, font, QString::fromLatin1(kAllRealsExcept), pen, measureOnly);
        {
            // The left brace is drawn before the values but needs their height. They are therefore
            // measured first on a copy of pen, which leaves pen at the start for the brace; the
            // second run draws them from pen itself. When only measuring, the first row is reused.
            QPoint scratch = pen;
            const MExtent row = values(scratch, true);
            extent.joinHorizontally(drawStretchedText(painter, symbolFont, QStringLiteral("{"), pen,
                                                      row, true, measureOnly, 18, 0));
            extent.joinHorizontally(measureOnly ? row : values(pen, false));
            extent.joinHorizontally(drawStretchedText(painter, symbolFont, QStringLiteral("}"), pen,
                                                      row, true, measureOnly, 18, 0));
        }
        break;
    default:
        break;
    }

    // Only the first extent after a change of content is kept. If the set was measured in font A
    // and is then drawn in font B, the cache still holds A, and the line below hands out the
    // extent just computed for B. A drawing pass fills the cache as well as a measuring one.
    if (!m_extentCached) {
        m_extentCached = true;
        m_cachedExtent = extent;
        m_cachedFont = font;
    }
    out = m_cachedFont == font ? m_cachedExtent : extent;
}
