// The LaTeX and AsciiMath forms of a vector variable.
#include "MVectorVar.h"

#include "MTextPreferences.h"
#include "MathTextJoin.h"

namespace {

CString joined(int format, const CString& left, const CString& right)
{
    CString out;
    return joinMathText(out, format, left, right);
}

} // namespace

bool MVectorVar::hasText(int format) const
{
    return m_name.isEmpty() || plainTextFitsFormat(format, m_name);
}

// LaTeX, named:    A -> \vec A      AB -> \vec{AB}      ABC... -> \overrightarrow{ABC}
// LaTeX, unnamed:  arrow  v -> \vec v, v_1 -> \vec{v_1}
//                  bold   v -> {\bf v}, named symbol s -> \boldsymbol{s}
// AsciiMath:       one unit u -> vec u (arrow) / bb u (bold); longer t -> vec(t) / bb(t);
//                  a name always takes vec.
CString MVectorVar::text(int format) const
{
    const bool arrow = !m_name.isEmpty() || MTextPreferences::vectorStyle() == 1;
    if (format == 0) {
        if (!m_name.isEmpty()) {
            if (m_name.length() == 1)
                return joined(format, "\\vec", m_name);
            if (m_name.length() == 2)
                return "\\vec{" + m_name + "}";
            return "\\overrightarrow{" + m_name + "}";
        }
        const CString v = m_variable.formatText(0);
        if (arrow)
            return v.length() == 1 ? joined(format, "\\vec", v) : "\\vec{" + v + "}";
        if (m_variable.isNamedSymbol())
            return "\\boldsymbol{" + v + "}";
        return joined(format, "{\\bf", v + "}");
    }
    const CString v = m_name.isEmpty() ? m_variable.formatText(format) : m_name;
    const char* mark = arrow ? "vec" : "bb";
    if (isAtomicAsciiMath(v, 0, 0))
        return joined(format, mark, v);
    return CString(mark) + "(" + v + ")";
}
