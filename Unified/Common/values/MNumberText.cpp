// The text forms of MNumber: LaTeX, AsciiMath, the bare decimal digits and the typed input form.

#include "MNumber.h"

#include "CompilerHints.h"
#include "IntegerText.h"
#include "MNumberDetail.h"
#include "MathTextJoin.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

using namespace MNumberDetail;

namespace {

const char* const kInvalidText = "ERROR 011.4";

// A LaTeX argument: one digit needs no braces, anything else (negatives included) gets them.
void appendLatexArgument(CString& out, qint64 v)
{
    char buffer[24];
    if (v >= 0 && v <= 9) {
        IntegerText::writeDecimal(buffer, v);
        out += buffer;
        return;
    }
    buffer[0] = '{';
    const int n = IntegerText::writeDecimal(buffer + 1, v);
    buffer[n + 1] = '}';
    buffer[n + 2] = '\0';
    out += buffer;
}

void appendDecimal(CString& out, qint64 v)
{
    char buffer[24];
    IntegerText::writeDecimal(buffer, v);
    out += buffer;
}

// The integer kind: integers are most of what is written, and most have one digit.
void appendIntegerText(CString& out, qint64 v, bool imaginary, bool noSign, bool hideOne)
{
    if (imaginary && v == 1)
        return;
    if (imaginary && v == -1) {
        if (!noSign)
            out += '-';
        return;
    }
    if (v < 0 && !noSign)
        out += '-';
    if (hideOne && (v == 1 || v == -1))
        return;
    const qint64 magnitude = v < 0 ? -v : v;
    if (magnitude <= 9) {
        out += char('0' + magnitude);
        return;
    }
    char buffer[24];
    IntegerText::writeDecimal(buffer, magnitude);
    out += buffer;
}

CString decimalString(qint64 v)
{
    char buffer[24];
    IntegerText::writeDecimal(buffer, v);
    return CString(buffer);
}

// The magnitude to the significant digits asked for, written out positionally: the typed form
// has no exponent notation ("1e-07" would read as e - 7), so 1e-7 is "0.0000001" and 1e20 is
// "100000000000000000000". The digits and the exponent range of a double bound the text (a
// little over 300 characters at the extremes).
std::string positionalDigits(double magnitude, int significant)
{
    // to_chars with a precision prints exactly what printf's "%.*e" prints, without its cost.
    char buffer[64];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude,
                                                   std::chars_format::scientific, significant - 1);
    *end.ptr = '\0';
    // buffer: d[.ddd]e[+-]xx
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            digits += *p;
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text;
    if (exponent >= 0) {
        const size_t whole = size_t(exponent) + 1;
        if (digits.size() <= whole) {
            text = digits + std::string(whole - digits.size(), '0');
        } else {
            text = digits.substr(0, whole) + "." + digits.substr(whole);
        }
    } else {
        text = "0." + std::string(size_t(-exponent - 1), '0') + digits;
    }
    return text;
}

// The twelve significant digits a page shows, when they read back within a few units in the last
// place (the numbers' own equality, without its floor near 0), so that a sum's noise
// (0.07000000000000001) types as the 0.07 the page prints; else sixteen, which always do (1/3
// keeps its sixteen threes).
CString positionalDecimal(double magnitude)
{
    if (!std::isfinite(magnitude))
        return CString(kInvalidText);
    const std::string shown = positionalDigits(magnitude, 12);
    double readBack = 0;
    // from_chars reads the point whatever the locale.
    const std::from_chars_result read =
        std::from_chars(shown.data(), shown.data() + shown.size(), readBack);
    // Relative only: the equality's floor near 0 would let twelve digits stand for any small
    // value.
    if (read.ec == std::errc() &&
        std::fabs(readBack - magnitude) <= 4 * std::numeric_limits<double>::epsilon() * magnitude)
        return CString(shown.c_str());
    return CString(positionalDigits(magnitude, 16).c_str());
}

// Writes what "%.12g" prints for a magnitude (a NUL-terminated text of at most 63 bytes), without
// printf's cost. Most decimals shown are short: the first decimal D = m / 10^places with at most
// twelve digits that reads back as the same double is the value "%.12g" rounds to (a normal
// double lies far closer to such a D than half a step of twelve significant digits), and %g
// writes it positionally for 1e-4 <= D < 1e12. Everything else takes to_chars with the precision,
// which is specified to print as printf does. True when the short form was written: positional,
// without trailing zeros.
bool writeTwelveDigits(char* out, double magnitude)
{
    static const double kPowers[] = {1e0, 1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                     1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    if (magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e12)) {
        for (int places = 0; places <= 12; ++places) {
            const double scaled = std::nearbyint(magnitude * kPowers[places]);
            if (scaled >= 1e12)
                break;
            if (scaled / kPowers[places] != magnitude)
                continue;
            char digits[24];
            const int count = IntegerText::writeDecimal(digits, qint64(scaled));
            int n = 0;
            if (count <= places) {
                out[n++] = '0';
                out[n++] = '.';
                for (int i = count; i < places; ++i)
                    out[n++] = '0';
                for (int i = 0; i < count; ++i)
                    out[n++] = digits[i];
            } else {
                for (int i = 0; i < count - places; ++i)
                    out[n++] = digits[i];
                if (places > 0) {
                    out[n++] = '.';
                    for (int i = count - places; i < count; ++i)
                        out[n++] = digits[i];
                }
            }
            if (places > 0) {
                while (out[n - 1] == '0')
                    --n;
                if (out[n - 1] == '.')
                    --n;
            }
            out[n] = '\0';
            return true;
        }
    }
    const std::to_chars_result end =
        std::to_chars(out, out + 63, magnitude, std::chars_format::general, 12);
    *end.ptr = '\0';
    return false;
}

// |value| as decimalText writes it, NUL-terminated in 64 bytes.
void writeDecimalText(char* out, double value)
{
    if (writeTwelveDigits(out, std::fabs(value)))
        return;
    // %g already drops trailing zeros; kept for the fixed form in case a platform pads them.
    if (std::strchr(out, 'e') || !std::strchr(out, '.'))
        return;
    int n = int(std::strlen(out));
    while (n > 0 && out[n - 1] == '0')
        --n;
    while (n > 0 && out[n - 1] == '.')
        --n;
    out[n] = '\0';
}

} // namespace

bool MNumber::hasText(int) const
{
    return true;
}

CString MNumber::text(int format) const
{
    CString out;
    formatText(out, format, false, false);
    return out;
}

CString MNumber::decimalText() const
{
    char buffer[64];
    writeDecimalText(buffer, m_value);
    return CString(buffer);
}

//   decimal   "-"? digits                       (both formats)
//   fraction  [-]\frac{n}{d}                    | n/d, (n)/d when both are negative
//   mixed     w\frac{r}{d}                      | w r/d
//   integer   [-]v; i alone for +-1 imaginary   (both formats)
//   invalid   nothing
// then "i" for an imaginary number.
void MNumber::formatText(CString& out, int format, bool noSign, bool hideOne) const
{
    out = CString();
    appendNumberText(out, *this, format, noSign, hideOne);
}

namespace {

// The kinds other than integers, kept out of line so that writing an integer sets up no frame
// for them.
ONDREL_NOINLINE void appendNonIntegerText(CString& out, const MNumber& number, int format,
                                          bool noSign)
{
    const bool latex = format == 0;
    switch (number.kind()) {
    case MNumber::KindDecimal: {
        const double value = number.toDouble();
        if (value < 0 && !noSign)
            out += '-';
        char buffer[64];
        writeDecimalText(buffer, value);
        out += buffer;
        break;
    }
    case MNumber::KindFraction: {
        const qint64 n = noSign ? absolute(number.numerator()) : qint64(number.numerator());
        const qint64 d = number.denominator();
        if (latex) {
            if (n < 0 && d > 0) {
                out += "-\\frac";
                appendLatexArgument(out, -n);
            } else {
                out += "\\frac";
                appendLatexArgument(out, n);
            }
            appendLatexArgument(out, d);
        } else if (n < 0 && d < 0) {
            out += '(';
            appendDecimal(out, n);
            out += ")/";
            appendDecimal(out, d);
        } else {
            appendDecimal(out, n);
            out += '/';
            appendDecimal(out, d);
        }
        break;
    }
    case MNumber::KindMixed: {
        const qint32 numerator = number.numerator();
        const qint32 denominator = number.denominator();
        if (denominator == 0)
            break;
        qint64 whole = qint64(numerator) / qint64(denominator);
        if (noSign)
            whole = absolute(whole);
        const qint64 remainder = absolute(numerator) % absolute(denominator);
        appendDecimal(out, whole);
        if (latex) {
            out += "\\frac";
            appendLatexArgument(out, remainder);
            appendLatexArgument(out, denominator);
        } else {
            out += ' ';
            appendDecimal(out, remainder);
            out += '/';
            appendDecimal(out, denominator);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

void appendNumberText(CString& out, const MNumber& number, int format, bool noSign, bool hideOne)
{
    const bool imaginary = number.isImaginary();
    if (number.kind() == MNumber::KindInteger)
        appendIntegerText(out, number.integer(), imaginary, noSign, hideOne);
    else
        appendNonIntegerText(out, number, format, noSign);
    if (imaginary)
        out += 'i';
}

//   decimal "-"? digits | fraction n/d | mixed "w r/d" | integer v ("" for i, "-" for -i)
//   | invalid "ERROR 011.4", then "i" for an imaginary number
CString MNumber::inputText() const
{
    CString out;
    switch (m_kind) {
    case KindDecimal:
        if (m_value < 0)
            out = "-";
        out += positionalDecimal(std::fabs(m_value));
        break;
    case KindFraction:
        out = decimalString(m_numerator) + "/" + decimalString(m_denominator);
        break;
    case KindMixed:
        if (m_denominator == 0)
            break;
        out = decimalString(qint64(m_numerator) / qint64(m_denominator)) + " " +
              decimalString(absolute(qint64(m_numerator) % qint64(m_denominator))) + "/" +
              decimalString(m_denominator);
        break;
    case KindInteger:
        if (isImaginary() && m_integer == 1)
            break;
        if (isImaginary() && m_integer == -1)
            out = "-";
        else
            out = decimalString(m_integer);
        break;
    default:
        out = kInvalidText;
        break;
    }
    if (isImaginary())
        out += "i";
    return out;
}
