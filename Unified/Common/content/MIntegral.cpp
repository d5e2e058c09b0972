/*
 * Holds an integral as four owned heap parts, reads it from words, compares it, writes it as text,
 * sets it on a painter and archives it. The integrand and variable are expressions, the bounds are
 * math lists, and a null pointer means that a part is absent. An integral is complete once
 * integrand and variable exist; the methods that need both test this first, while a missing bound
 * is ordinary. When no variable is given, it is chosen from the integrand, which must therefore be
 * in place already. Typesetting runs in two stages: the parts are measured, then the sign is sized
 * to them and everything is placed from left to right.
 */
#include "MIntegral.h"

#include "CArchive.h"
#include "Fonts.h"
#include "LineHeight.h"
#include "MException.h"
#include "MExpression.h"
#include "MExpressionNotation.h"
#include "MExtent.h"
#include "MFancyText.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPoint.h"
#include "MVariableList.h"
#include "MathTextJoin.h"
#include "NumericHelpers.h"
#include "PainterSetup.h"
#include "PointPrimitives.h"
#include "TextHelpers.h"

#include <QFont>
#include <QSize>

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <memory>

#include <utility>

M_IMPLEMENT_SERIAL(MIntegral, "CObject", 1)

namespace {

const qint32 kSchema = 1;

// The bound becomes a list of one item, the shape that boundText demands. Null stays null, so an
// absent bound remains absent; the caller owns the new list.
MMathList* boundList(const MExpression* bound)
{
    return bound ? new MMathList(MMathObject(*bound)) : nullptr;
}

// Copies deeply, so two integrals never share a part that both would delete.
template <typename T> T* copyOf(const T* part)
{
    return part ? new T(*part) : nullptr;
}

// The bound's text with the drawing size reset; empty unless the list holds exactly one item.
CString boundText(const MMathList* bound, int format)
{
    if (!bound)
        return CString();
    // The size is reset on a copy because typeset leaves its drawing size in the stored list,
    // which must keep it.
    MMathList copy(*bound);
    copy.setFontSize(0);
    if (copy.count() != 1)
        return CString();
    return copy.text(format);
}

// A bound prepared for writing after the sign: braced or bracketed unless atomic, then marked.
CString boundPiece(const MMathList* bound, int format, const char* mark)
{
    if (!bound)
        return CString();
    CString text = boundText(bound, format);
    // With the mark "^", a bound x+1 that is not atomic comes out as "^{x+1}" in LaTeX and as
    // "^(x+1)" in the other formats. Without the grouping the mark would take hold of only part of
    // the bound.
    const bool atomic =
        format == MPrintable::FormatLatex ? isAtomicLatex(text) : isAtomicAsciiMath(text, 0, 0);
    CString piece(mark);
    if (atomic) {
        piece += text;
    } else if (format == MPrintable::FormatLatex) {
        piece += "{";
        piece += text;
        piece += "}";
    } else {
        piece += "(";
        piece += text;
        piece += ")";
    }
    return piece;
}

// Works on a copy, so the part passed in is untouched. It differs from topInput in one argument
// only: this one serves the "integral(...)" form, topInput the words form.
CString plainInput(const MExpression& expression)
{
    MExpression copy(expression);
    CString out;
    copy.inputText(out, 0, 0);
    return out;
}

CString topInput(const MExpression& expression)
{
    MExpression copy(expression);
    CString out;
    copy.inputText(out, 1, 0);
    return out;
}

// Reads an expression from typed text and tidies it as the words form asks.
MExpression* readPart(const CString& text)
{
    // The caller owns the result; the text constructor stores it straight into a member.
    auto* part = new MExpression(text.text());
    part->simplify(kSimplifyFlatten);
    return part;
}

// Two absent bounds are equal; an absent one never equals a present one.
bool partsEqual(const MMathList* a, const MMathList* b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

// Stricter than partsEqual: both lists must yield a single expression. A list that yields none is
// not identical even to itself.
bool boundsIdentical(const MMathList* a, const MMathList* b)
{
    if (!a || !b)
        return !a && !b;
    const MExpression* ea = a->singleExpression();
    const MExpression* eb = b->singleExpression();
    return ea && eb && ea->isIdentical(*eb);
}

} // namespace

MIntegral::MIntegral() = default;

// The arguments are copied and stay with the caller. Either bound may be null on its own.
MIntegral::MIntegral(const MExpression& integrand, const MExpression& variable,
                     const MExpression* lower, const MExpression* upper)
    : m_integrand(new MExpression(integrand)), m_variable(new MExpression(variable)),
      m_lower(boundList(lower)), m_upper(boundList(upper))
{
}

MIntegral::MIntegral(const MExpression& integrand, const MExpression* lower,
                     const MExpression* upper)
    : m_integrand(new MExpression(integrand)), m_lower(boundList(lower)), m_upper(boundList(upper))
{
    chooseVariable();
}

MIntegral::MIntegral(const MExpression& integrand) : m_integrand(new MExpression(integrand))
{
    chooseVariable();
}

MIntegral::MIntegral(const char* text)
{
    CString words(text ? text : "");
    words.strip(" ");
    // The outer brackets are those inputText puts around the words form, so both the bare and the
    // bracketed text are accepted.
    if (words.length() >= 2 && words.text()[0] == '[' && words.text()[words.length() - 1] == ']')
        words = words.mid(1, words.length() - 2);
    words.strip(" ");
    // Repeats until no double blank is left, so that "respect  to" is still found under its
    // keyword with one blank.
    while (words.replace("  ", " ") > 0) {
    }
    // Nine characters are enough for "integrate"; the shorter "integral" is matched as a prefix.
    // Any other beginning leaves the integral incomplete.
    CString head = words.left(9);
    head.toLower();
    if (!head.startsWith("integrate") && !head.startsWith("integral"))
        return;

    // Takes what lies strictly between the two positions found: open = 11 and close = 15 give the
    // three characters from 12 to 14. A missing keyword returns false and leaves the output empty.
    const auto argument = [](const CString& source, const char* keyword, CString& out) {
        int open = 0;
        int close = 0;
        if (!findKeywordArgument(source, keyword, &open, &close, 0))
            return false;
        out = source.mid(open + 1, close - open - 1);
        return true;
    };
    CString integrandText, variableText, lowerText, upperText;
    const bool hasIntegrand = argument(words, "of", integrandText);
    const bool hasVariable = argument(words, "respect to", variableText);
    const bool hasLower = argument(words, "from", lowerText);
    // "respect to" is masked so that its "to" is not taken for the upper bound.
    CString masked(words);
    masked.replaceCaseInsensitive("respect to", "####### ##");
    const bool hasUpper = argument(masked, "to", upperText);
    // Nothing has been stored up to here, so text without an integrand leaves no half-filled
    // integral, even when it names a variable or bounds.
    if (!hasIntegrand)
        return;

    m_integrand = readPart(integrandText);
    if (hasVariable)
        m_variable = readPart(variableText);
    else
        chooseVariable();
    // A bound is math-list mark-up, as wide as a page line.
    if (hasLower) {
        m_lower = new MMathList();
        readValueMarkup(*m_lower, lowerText, 8640);
    }
    if (hasUpper) {
        m_upper = new MMathList();
        readValueMarkup(*m_upper, upperText, 8640);
    }
}

MIntegral::MIntegral(const MIntegral& other)
    : CObject(), MPrintable(other), m_integrand(copyOf(other.m_integrand)),
      m_variable(copyOf(other.m_variable)), m_lower(copyOf(other.m_lower)),
      m_upper(copyOf(other.m_upper))
{
}

MIntegral& MIntegral::operator=(const MIntegral& other)
{
    if (this == &other)
        return *this;
    // The copy is finished before the old parts are deleted, so a failure while copying leaves
    // this integral whole. After the swaps the local holds only nulls.
    MIntegral copy(other);
    clear();
    std::swap(m_integrand, copy.m_integrand);
    std::swap(m_variable, copy.m_variable);
    std::swap(m_lower, copy.m_lower);
    std::swap(m_upper, copy.m_upper);
    return *this;
}

MIntegral::~MIntegral()
{
    clear();
}

// Takes ownership of both pointers. Passing the part already held keeps it, and the comparison
// stops it from being deleted while still in use. Null is accepted and leaves the integral
// incomplete; the bounds are not touched.
void MIntegral::setParts(MExpression* integrand, MExpression* variable)
{
    if (integrand != m_integrand)
        delete std::exchange(m_integrand, integrand);
    if (variable != m_variable)
        delete std::exchange(m_variable, variable);
}

void MIntegral::clear()
{
    // Each pointer is null before its part is deleted, so clear can run again, as it does when the
    // destructor follows a failed read.
    delete std::exchange(m_integrand, nullptr);
    delete std::exchange(m_variable, nullptr);
    delete std::exchange(m_lower, nullptr);
    delete std::exchange(m_upper, nullptr);
}

// Replaces any variable already held, so the integrand has to be set first; without one nothing
// happens.
void MIntegral::chooseVariable()
{
    if (!m_integrand)
        return;
    MExpression variable;
    m_integrand->variableAsExpression(variable, MVariable('x', 1));
    delete std::exchange(m_variable, new MExpression(variable));
}

bool MIntegral::isComplete() const
{
    return m_integrand && m_variable;
}

bool MIntegral::isValid() const
{
    // isComplete stands first because the tests after it follow both pointers. An absent bound
    // does not make the integral invalid.
    return isComplete() && m_integrand->isValid() && m_variable->isValid() &&
           !(m_lower && m_lower->hasInvalidPart()) && !(m_upper && m_upper->hasInvalidPart());
}

bool MIntegral::containsKind(int kind) const
{
    return (m_integrand && m_integrand->containsKind(kind)) ||
           (m_variable && m_variable->containsKind(kind)) ||
           (m_lower && m_lower->containsKind(kind)) || (m_upper && m_upper->containsKind(kind));
}

void MIntegral::invalidateCache()
{
    if (m_integrand)
        m_integrand->invalidateCache();
    if (m_variable)
        m_variable->invalidateCache();
    if (m_lower)
        m_lower->invalidateCache(1);
    if (m_upper)
        m_upper->invalidateCache(1);
}

bool MIntegral::maxMagnitude(double& out) const
{
    // The variable takes no part; any present part without a value spoils the answer.
    bool found = false;
    // An integrand of magnitude 3 with bounds 0 and 12 gives 12. The result is written only on
    // success, so the caller's value survives a false.
    double largest = 0;
    double value = 0;
    if (m_integrand) {
        if (!m_integrand->maxMagnitude(value))
            return false;
        largest = value;
        found = true;
    }
    for (const MMathList* bound : {m_lower, m_upper}) {
        if (!bound)
            continue;
        value = 0;
        if (!bound->maxMagnitude(value))
            return false;
        largest = found ? std::max(largest, value) : value;
        found = true;
    }
    if (found)
        out = largest;
    return found;
}

bool MIntegral::isEqual(const MIntegral& other) const
{
    // An incomplete integral equals nothing, not even itself; the test also protects the
    // dereferences that follow.
    return isComplete() && other.isComplete() && m_integrand->isEqual(*other.m_integrand) &&
           m_variable->isEqual(*other.m_variable) && partsEqual(m_lower, other.m_lower) &&
           partsEqual(m_upper, other.m_upper);
}

bool MIntegral::isIdentical(const MIntegral& other) const
{
    return isComplete() && other.isComplete() && m_integrand->isIdentical(*other.m_integrand) &&
           m_variable->isIdentical(*other.m_variable) && boundsIdentical(m_lower, other.m_lower) &&
           boundsIdentical(m_upper, other.m_upper);
}

int MIntegral::hashValue() const
{
    // 10000 h(integrand) + 100 h(variable) + 10 h(lower) + h(upper), wrapping.
    const quint32 hi = m_integrand ? quint32(m_integrand->hashValue()) : 0;
    const quint32 hv = m_variable ? quint32(m_variable->hashValue()) : 0;
    const quint32 hl = m_lower ? quint32(m_lower->hashValue()) : 0;
    const quint32 hu = m_upper ? quint32(m_upper->hashValue()) : 0;
    // The weights keep the parts apart, so exchanging two unequal bounds normally changes the
    // result: fingerprints 1, 2, 3 and 4 give 10000 + 200 + 30 + 4 = 10234. An absent part adds 0.
    return int(10000u * hi + 100u * hv + 10u * hl + hu);
}

bool MIntegral::variableImplied() const
{
    // True for x^2 integrated over x, where naming the variable would add nothing. For x^2 over t
    // the single letter found is x, so the variable has to be written out.
    MVariable only;
    if (!isComplete() || !singleVariable(*m_integrand, only))
        return false;
    return MExpression(MTerm(only)).isEqual(*m_variable);
}

CString MIntegral::toString() const
{
    if (!isComplete())
        return CString("Invalid integral (AM77)");
    CString out("Integral of ");
    out += topInput(*m_integrand);
    // The variable is left out only where the text constructor can find it again from the
    // integrand.
    if (!variableImplied()) {
        out += " with respect to ";
        out += topInput(*m_variable);
    }
    // The words "from" and "to" are the keywords the text constructor looks for, and the brackets
    // enclose the bound's mark-up. Either bound may appear alone.
    if (m_lower) {
        out += " from [";
        out += m_lower->inputText();
        out += "]";
    }
    if (m_upper) {
        out += " to [";
        out += m_upper->inputText();
        out += "]";
    }
    return out;
}

CString MIntegral::inputText() const
{
    if (isComplete()) {
        const bool implied = variableImplied();
        const MExpression* lower = m_lower ? m_lower->singleExpression() : nullptr;
        const MExpression* upper = m_upper ? m_upper->singleExpression() : nullptr;
        // The short form needs no bounds at all or two that are single expressions, since its
        // arguments are told apart by position: integrand, variable unless implied, lower, upper.
        // One bound alone goes to the words form below.
        const bool bounds = lower && upper;
        if (!m_lower && !m_upper) {
            CString out(implied ? "integral(" : "integral(");
            out += plainInput(*m_integrand);
            if (!implied) {
                out += ", ";
                out += plainInput(*m_variable);
            }
            out += ")";
            return out;
        }
        if (bounds) {
            CString out("integral(");
            out += plainInput(*m_integrand);
            if (!implied) {
                out += ", ";
                out += plainInput(*m_variable);
            }
            out += ", ";
            out += plainInput(*lower);
            out += ", ";
            out += plainInput(*upper);
            out += ")";
            return out;
        }
    }
    // Reached by incomplete integrals too, which then carry the error words inside the brackets.
    CString out("[");
    out += toString();
    out += "]";
    return out;
}

bool MIntegral::hasText(int format) const
{
    // isValid also guarantees that integrand and variable exist, so they can be followed in the
    // same condition.
    if (!isValid() || !m_integrand->hasText(format) || !m_variable->hasText(format))
        return false;
    const int boundFormat = format == FormatShorter ? FormatLatex : format;
    for (const MMathList* bound : {m_lower, m_upper}) {
        // boundText is empty for a list that does not hold exactly one item, so such a bound
        // denies the whole integral a text form.
        if (bound && boundText(bound, boundFormat).isEmpty())
            return false;
    }
    return true;
}

CString MIntegral::text(int format) const
{
    if (!isComplete())
        return CString();
    CString integrand;
    // The last argument is set for a sum, just as typeset sets sumParentheses, so that the
    // differential is seen to apply to all of its terms.
    m_integrand->formatText(integrand, format, m_integrand->kind == MExpression::Sum);
    const CString lower = boundPiece(m_lower, format, "_");
    const CString upper = boundPiece(m_upper, format, "^");
    CString out;
    // In LaTeX the sign and its bounds are simply strung together, as in "\int_0^1", and only the
    // body goes through the joining helper. The other formats join piece by piece.
    if (format == FormatLatex) {
        CString sign("\\int");
        sign += lower;
        sign += upper;
        CString body(integrand);
        body += "\\,";
        joinMathText(out, format, sign, body);
    } else {
        for (const CString& piece : {CString("int"), lower, upper, integrand, CString("\\ ")}) {
            // The text so far is an input of the join, so the result goes to a separate string
            // before it replaces the old one.
            CString joined;
            joinMathText(joined, format, out, piece);
            out = joined;
        }
    }
    CString joined;
    // A bare letter is written as the product of d and the letter, the form differentialProduct
    // gives for drawing. Anything else gets a separate d followed by the variable's own text.
    if (m_variable->isBareLetter(0, 1)) {
        MExpression differential(MExpression::Product, new MExpression(MTerm('d', 1)),
                                 new MExpression(*m_variable));
        differential.simplify(kSimplifyExpand);
        CString differentialText;
        differential.formatText(differentialText, format);
        joinMathText(joined, format, out, differentialText);
    } else {
        joinMathText(joined, format, out, CString("d"));
        out = joined;
        CString variableText;
        m_variable->formatText(variableText, format);
        joined = CString();
        joinMathText(joined, format, out, variableText);
    }
    return joined;
}

MPrintableList MIntegral::children() const
{
    MPrintableList out;
    if (!isComplete())
        return out;
    // The pointers still belong to this integral and last only as long as its parts do. A bound
    // contributes its children, not the list itself, with the lower bound's ahead of the upper's.
    out.push_back(m_integrand);
    out.push_back(m_variable);
    for (const MMathList* bound : {m_lower, m_upper}) {
        if (bound) {
            const MPrintableList below = bound->children();
            out.insert(out.end(), below.begin(), below.end());
        }
    }
    return out;
}

namespace {

// The box of a w x h extent turned 12 degrees: width and height of the corners (w, 0), (0, -h)
// and (w, -h) turned clockwise, each to the nearest integer.
QSize slantedBoxSize(const MExtent& box, double degrees)
{
    // The width comes to w cos + h sin and the height to w sin + h cos: a 10 x 40 box turned 12
    // degrees needs 18 x 41.
    const MPoint origin(0, 0);
    const MPoint a = rotatePointAbout(MPoint(box.width(), 0), origin, -degrees);
    const MPoint b = rotatePointAbout(MPoint(0, -box.height()), origin, -degrees);
    const MPoint c = rotatePointAbout(MPoint(box.width(), -box.height()), origin, -degrees);
    return QSize(roundToInt(a.x - b.x), roundToInt(-c.y));
}

// d times a bare-letter variable as one simplified product; null for any other variable.
std::unique_ptr<MExpression> differentialProduct(const MExpression& variable)
{
    if (!variable.isBareLetter(0, 1))
        return nullptr;
    auto product = std::make_unique<MExpression>(
        MExpression::Product, new MExpression(MTerm('d', 1)), new MExpression(variable));
    product->simplify(kSimplifyExpand);
    return product;
}

// Sets (or measures) the differential at the pen: the product d v, or d then the variable.
MExtent typesetDifferential(const MExpression& variable, QPainter* painter, QPoint& pen,
                            const QFont& font, bool measureOnly)
{
    MExtent out;
    // While drawing, this call moves the pen itself; while measuring, the pen stays put and the
    // caller adds the width.
    if (const std::unique_ptr<MExpression> product = differentialProduct(variable)) {
        product->typeset(out, painter, pen, font, 0, 0, 0, measureOnly, 0);
        return out;
    }
    const MExpression d(MTerm('d', 1));
    MExtent letterExtent;
    QPoint at = pen;
    d.typeset(letterExtent, painter, at, font, 0, 0, 0, measureOnly, 0);
    // Measuring does not advance the position, so the width of the d is added by hand before the
    // variable is measured.
    if (measureOnly)
        at.rx() += letterExtent.width();
    MExtent variableExtent;
    variable.typeset(variableExtent, painter, at, font, 0, 0, 0, measureOnly, 0);
    if (!measureOnly)
        pen = at;
    return letterExtent.joinedHorizontally(variableExtent);
}

} // namespace

void MIntegral::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                        bool measureOnly) const
{
    if (!isComplete()) {
        drawInvalidWords("Invalid Integral (XN2)", font, out, painter, pen, measureOnly);
        return;
    }
    // Kept for the total width at the end and for putting the pen back after measuring.
    const QPoint start = pen;
    const int sumParentheses = m_integrand->kind == MExpression::Sum ? 1 : 0;
    const QFont sign = signFont(font);
    const QString glyph = symbolText(79);
    const int space = spaceWidth(painter, font);

    // Measure everything at a scratch point.
    QPoint scratch(0, 0);
    // These calls measure in either mode, because the sign cannot be sized or the parts placed
    // until their extents are known. The scratch point is reset each time so that no call starts
    // from another's end.
    MExtent integrand;
    m_integrand->typeset(integrand, painter, scratch, font, sumParentheses, 0, 0, 1, 0);
    scratch = QPoint(0, 0);
    const MExtent differential = typesetDifferential(*m_variable, painter, scratch, font, true);
    MExtent lowerExtent, upperExtent, letterX;
    const bool bounded = m_lower || m_upper;
    if (bounded) {
        const QFont boundFont = scaledFont(font, 25, 36);
        // A font set in points reports no positive pixel size, hence the choice. A size of 24
        // gives 24 * 25 / 36 = 16 in whole numbers.
        const int boundSize =
            (font.pixelSize() > 0 ? font.pixelSize() : font.pointSize()) * 25 / 36;
        for (MMathList* bound : {m_lower, m_upper}) {
            if (!bound)
                continue;
            // The lists keep the size they are drawn at.
            bound->setFontSize(boundSize);
            scratch = QPoint(0, 0);
            bound->draw(bound == m_lower ? lowerExtent : upperExtent, painter, scratch, true);
        }
        scratch = QPoint(0, 0);
        // The ascent of this x, at the bounds' size, later fixes how far the bounds overlap the
        // ends of the sign.
        MExpression(MTerm('x', 1)).typeset(letterX, painter, scratch, boundFont, 0, 0, 0, 1, 0);
    }

    // The sign is sized against the integrand and against 1/x with a tenth more height and depth.
    MExtent reference;
    scratch = QPoint(0, 0);
    MExpression(MExpression::Quotient, new MExpression(1), new MExpression(MTerm('x', 1)))
        .typeset(reference, painter, scratch, font, 0, 0, 0, 1, 0);
    // Whole-number division: a height of 40 becomes 44 and a descent of 15 becomes 16.
    reference.setHeight(reference.height() + reference.height() / 10);
    reference.setDescent(reference.descent() + reference.descent() / 10);
    // Taking the larger value on each side keeps the sign from shrinking around a low integrand
    // such as x, while a tall one stretches it.
    const int ascent = std::max(integrand.ascent(), reference.ascent());
    const int descent = std::max(integrand.descent(), reference.descent());
    const MExtent target(1977, ascent + descent, descent);
    scratch = QPoint(0, 0);
    // Always a measurement, without slant; the slanted box is worked out from it before anything
    // is drawn.
    const MExtent upright =
        drawStretchedText(painter, sign, glyph, scratch, target, false, true, 5, 0);
    const QSize slanted = slantedBoxSize(upright, 12);
    // The height gained by slanting is shared equally above and below. With ascent 60, descent 40
    // and a slanted height of 110, the descent is (110 - 100) / 2 + 40 = 45.
    const int slantedDescent = (slanted.height() - (ascent + descent)) / 2 + descent;
    const MExtent signTarget(slanted.width(), mulDiv(slanted.height(), 104, 100), slantedDescent);

    // Half of the extra width lies to the left of the upright box, so the sign starts that much
    // further right: widths 18 and 10 give a shift of 4.
    const int shift = (slanted.width() - upright.width()) / 2;
    QPoint signPen(pen.x() + shift, pen.y() - slanted.height() / 40);
    const MExtent drawn =
        drawStretchedText(painter, sign, glyph, signPen, signTarget, false, measureOnly, 5, 12);
    pen.rx() += shift + drawn.width();

    // The y coordinate grows upwards here. With a slanted height of 110 and a descent of 45, top
    // is 65 above the pen and bottom 45 below it; the bounds may push both further out.
    int top = pen.y() + slanted.height() - slantedDescent;
    int bottom = pen.y() - slantedDescent;
    pen.rx() += space / 4;
    int right = pen.x();
    if (m_lower) {
        // Places the top of the lower bound one x-ascent above the sign's bottom. With bottom -45,
        // an x-ascent of 6 and a bound ascent of 10, the baseline is -49.
        const int baseline = (bottom + letterX.ascent()) - lowerExtent.ascent();
        // The foot of the slanted sign lies to the left of its head, so the lower bound is pulled
        // back under it by four tenths of the slanted width.
        QPoint at(pen.x() - (4 * slanted.width()) / 10, baseline);
        const int left = at.x();
        MExtent ignored;
        m_lower->draw(ignored, painter, at, measureOnly);
        // Uses the left edge saved before drawing, since the draw call may move its point. A short
        // bound tucked under the sign leaves the right edge alone.
        right = std::max(right, left + lowerExtent.width());
        bottom = std::min(bottom, baseline - lowerExtent.descent());
    }
    if (m_upper) {
        // Mirrors the lower bound: the underside of the upper bound lies one x-ascent below the
        // sign's top.
        const int baseline = (top - letterX.ascent()) + upperExtent.descent();
        QPoint at(pen.x(), baseline);
        MExtent ignored;
        m_upper->draw(ignored, painter, at, measureOnly);
        right = std::max(right, pen.x() + upperExtent.width());
        top = std::max(top, baseline + upperExtent.ascent());
    }
    // The integrand starts after whichever reaches further right, the lower bound, the upper bound
    // or the small gap behind the sign.
    pen.rx() = right;

    MExtent ignored;
    m_integrand->typeset(ignored, painter, pen, font, sumParentheses, 0, 0, measureOnly, 0);
    // Drawing moves the pen past the integrand, measuring does not, so the width measured earlier
    // stands in for it. The differential below is handled the same way.
    if (measureOnly)
        pen.rx() += integrand.width();
    pen.rx() += space;
    typesetDifferential(*m_variable, painter, pen, font, measureOnly);
    if (measureOnly)
        pen.rx() += differential.width();

    // Width from the starting pen, height between the outermost edges, and descent from the
    // baseline down to the lowest edge, including a lower bound that hangs below the sign.
    out = MExtent(pen.x() - start.x(), top - bottom, pen.y() - bottom);
    if (measureOnly)
        pen = start;
}

QFont MIntegral::signFont(const QFont& font)
{
    // Scales by 29/12, so a 12-unit font gives a sign of 29 before it is stretched to the
    // integrand.
    return scaledFont(toSymbolFont(font, false), 29, 12);
}

void MIntegral::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

void MIntegral::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema;
        // Each part is preceded by 1 or 0 for present or absent, so an incomplete integral can be
        // saved too. The reader relies on the order integrand, variable, lower, upper.
        for (const MExpression* part : {m_integrand, m_variable}) {
            ar << qint32(part ? 1 : 0);
            if (part)
                writeExpression(ar, *part);
        }
        for (MMathList* bound : {m_lower, m_upper}) {
            ar << qint32(bound ? 1 : 0);
            if (bound)
                bound->serialize(ar);
        }
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    // Checked before clear, so a refused record leaves the present parts untouched.
    if (schema > kSchema)
        throwLoadingFutureVersion();
    clear();
    // Each part goes in place as soon as it is read, so a damaged record leaves nothing leaked.
    for (MExpression** part : {&m_integrand, &m_variable}) {
        qint32 present = 0;
        ar >> present;
        // A flag other than 0 or 1 shows that the record is damaged or out of step, so reading
        // stops before a part is built from it.
        if (present != 0 && present != 1)
            MArchiveEndOfStream().raise();
        if (present) {
            *part = new MExpression();
            readExpression(ar, **part);
        }
    }
    for (MMathList** bound : {&m_lower, &m_upper}) {
        qint32 present = 0;
        ar >> present;
        if (present != 0 && present != 1)
            MArchiveEndOfStream().raise();
        if (present) {
            *bound = new MMathList();
            (*bound)->serialize(ar);
        }
    }
}
