// The shape's text form, read from the mark-up its manual-edit name carries, and the queries
// that look into the contents of its labels.
//
//   keyword (prefix of the inner text, any case)  LaTeX                 AsciiMath
//   "line "                      \overleftrightarrow{names}   oversetharr names-or-(names)
//   "ray "                       \overrightarrow{names}       vec names-or-(names)
//   "segment "                   \overline{names}             bar names-or-(names)
//   "arc "                       \overarc{names}              -
//   "triangle "                  \triangle names              -
//   "angle "                     \angle names                 /_ names
//   "circle "                    \circledot names             -
//   "measure of segment "        names                        names
//   "measure of arc "            m\overarc{names}             -
//   "length of arc "             l\overarc{names}             -
//   "measure of angle "          m\angle names                m/_ names
//   "piecewise"                  the function's text, read from the whole inner text
#include "MShape.h"

#include "ElementClasses.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MPiecewiseFunction.h"
#include "MathTextJoin.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The inner text of "[...]" whose first bracket closes at its last character; false otherwise.
bool bracketInner(const CString& text, CString& inner)
{
    const int n = text.length();
    if (n < 2 || text.text()[0] != '[' || text.text()[n - 1] != ']')
        return false;
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        const char c = text.text()[i];
        if (c == '[')
            ++depth;
        else if (c == ']' && --depth == 0 && i != n - 1)
            return false;
    }
    if (depth != 0)
        return false;
    inner = text.mid(1, n - 2);
    return true;
}

CString lowerAscii(const CString& text)
{
    std::string s(text.text());
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return CString(s.c_str());
}

enum Shape
{
    Argument, // LaTeX: the names as one argument; AsciiMath: names or (names)
    Names,    // the names joined after the command in both formats
    Bare      // the names alone
};

struct Keyword
{
    const char* prefix;
    const char* latex;
    const char* asciiMath; // null: no AsciiMath form
    Shape shape;
};

// Tried in this order; the first prefix that matches decides.
const Keyword kKeywords[] = {
    {"line ", "\\overleftrightarrow", "oversetharr", Argument},
    {"ray ", "\\overrightarrow", "vec", Argument},
    {"segment ", "\\overline", "bar", Argument},
    {"arc ", "\\overarc", nullptr, Argument},
    {"triangle ", "\\triangle", nullptr, Names},
    {"angle ", "\\angle", "/_", Names},
    {"circle ", "\\circledot", nullptr, Names},
    {"measure of segment ", "", "", Bare},
    {"measure of arc ", "m\\overarc", nullptr, Argument},
    {"length of arc ", "l\\overarc", nullptr, Argument},
    {"measure of angle ", "m\\angle", "m/_", Names},
};

} // namespace

CString MShape::text(int format) const
{
    if (format == 2)
        format = MathLatex;
    CString inner;
    if (!bracketInner(manualEditText(), inner))
        return CString();
    const CString lower = lowerAscii(inner);
    if (lower.left(9) == CString("piecewise")) {
        MPiecewiseFunction function;
        if (!function.parse(inner) || !function.hasText(format))
            return CString();
        return function.text(format);
    }
    for (const Keyword& k : kKeywords) {
        const int length = int(strlen(k.prefix));
        if (lower.left(length) != CString(k.prefix))
            continue;
        const char* command = format == MathLatex ? k.latex : k.asciiMath;
        if (!command)
            return CString();
        const CString names = pointNamesText(format, inner.mid(length, inner.length() - length));
        if (names.isEmpty())
            return CString();
        CString out;
        switch (k.shape) {
        case Bare:
            return names;
        case Names:
            return joinMathText(out, format, CString(command), names);
        case Argument:
            if (format == MathLatex)
                return joinMathText(out, format, CString(command), braceLatexGroup(names));
            return joinMathText(out, format, CString(command),
                                names.length() == 1 ? names : "(" + names + ")");
        }
    }
    return CString();
}

bool MShape::hasText(int format) const
{
    return !text(format == 2 ? int(MathLatex) : format).isEmpty();
}

MPrintableList MShape::children() const
{
    MPrintableList list;
    CObList::Position position = m_elements.headPosition();
    while (position) {
        const auto* element =
            static_cast<const MGeometryElement*>(static_cast<CObject*>(m_elements.next(position)));
        const MPrintableList own = element->children();
        list.insert(list.end(), own.begin(), own.end());
    }
    return list;
}

bool MShape::hasInvalidContent() const
{
    CObList::Position position = m_elements.headPosition();
    while (position) {
        const CObject* element = static_cast<CObject*>(m_elements.next(position));
        if (const auto* label = asLabel(static_cast<const MGeometryElement*>(element))) {
            if (label->hasInvalidContent())
                return true;
        } else if (const auto* shape = asShape(static_cast<const MGeometryElement*>(element))) {
            if (shape->hasInvalidContent())
                return true;
        }
    }
    return false;
}

bool MShape::containsKind(int expressionKind) const
{
    CObList::Position position = m_elements.headPosition();
    while (position) {
        const CObject* element = static_cast<CObject*>(m_elements.next(position));
        if (const auto* label = asLabel(static_cast<const MGeometryElement*>(element))) {
            if (label->content().containsKind(expressionKind))
                return true;
        } else if (const auto* shape = asShape(static_cast<const MGeometryElement*>(element))) {
            if (shape->containsKind(expressionKind))
                return true;
        }
    }
    return false;
}

void MShape::invalidateLabelCaches()
{
    CObList::Position position = m_elements.headPosition();
    while (position) {
        CObject* element = static_cast<CObject*>(m_elements.next(position));
        if (auto* label = asLabel(static_cast<MGeometryElement*>(element)))
            label->invalidateCache();
        else if (auto* shape = asShape(static_cast<MGeometryElement*>(element)))
            shape->invalidateLabelCaches();
    }
}

bool MShape::maxMagnitude(double& out) const
{
    bool found = false;
    double largest = 0;
    CObList::Position position = m_elements.headPosition();
    while (position) {
        const CObject* element = static_cast<CObject*>(m_elements.next(position));
        double value = 0;
        if (const auto* label = asLabel(static_cast<const MGeometryElement*>(element))) {
            if (!label->maxMagnitude(value))
                return false;
        } else if (const auto* shape = asShape(static_cast<const MGeometryElement*>(element))) {
            if (!shape->maxMagnitude(value))
                return false;
        } else {
            continue;
        }
        largest = found ? std::max(largest, value) : value;
        found = true;
    }
    if (found)
        out = largest;
    return found;
}
