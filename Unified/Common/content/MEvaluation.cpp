/*
 * Keeps an expression together with the value, or the lower and upper value, it is taken at, and
 * compares, writes, draws and stores the whole. Form 1 is shown as E(V1), form 2 as an evaluation
 * bar with V1 below and an optional V2 above. The object owns the expression and the value lists
 * through plain pointers that may be null, so methods ask isComplete or test the pointers before
 * using them. typeset sets font size and weight in the value lists before it measures them.
 * Loading and assignment build a separate object first and then take over its pointers.
 */
#include "MEvaluation.h"

#include "CArchive.h"
#include "Fonts.h"
#include "LineHeight.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpression.h"
#include "MExtent.h"
#include "MFancyText.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MathTextJoin.h"
#include "PainterSetup.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <utility>

M_IMPLEMENT_SERIAL(MEvaluation, "CObject", 1)

namespace {

constexpr qint32 kSchema = 1;

// The caller owns the new list; the constructors hand it to m_first or m_second, which clear
// deletes.
MMathList* listOf(const MExpression& value)
{
    MMathList* list = new MMathList();
    list->append(MMathObject(value));
    return list;
}

// Terms, powers and derivatives read as one unit after which "(a)" or a bar can follow.
bool needsParentheses(const MExpression& e)
{
    return e.kind != MExpression::TermLeaf && e.kind != MExpression::Power &&
           e.kind != MExpression::LagrangeDerivative && e.kind != MExpression::LeibnizDerivative;
}

// A value's text in the format: the only item's text of a copy without a font size.
CString valueText(const MMathList& list, int format)
{
    if (list.count() != 1)
        return CString();
    // typeset leaves its font size in the list, so a copy without one keeps the text the same
    // before and after a drawing.
    MMathList copy(list);
    copy.setFontSize(0);
    return copy.text(format);
}

CString topLevelInput(const MExpression& e, int bracketed)
{
    MExpression copy(e); // writing rewrites fraction coefficients in place
    CString out;
    copy.inputText(out, bracketed, 0);
    return out;
}

} // namespace

MEvaluation::MEvaluation() = default;

// The form is stored as given: 1 makes E(V1), 2 a bar with a lower value only, and another number
// an object that isComplete refuses.
MEvaluation::MEvaluation(const MExpression& expression, const MExpression& value, int form)
    : m_form(form), m_expression(new MExpression(expression)), m_first(listOf(value))
{
}

MEvaluation::MEvaluation(const MExpression& expression, const MExpression& first,
                         const MExpression& second)
    : m_form(2), m_expression(new MExpression(expression)), m_first(listOf(first)),
      m_second(listOf(second))
{
}

MEvaluation::MEvaluation(const MEvaluation& other) : CObject(), MPrintable(other)
{
    if (!other.isComplete())
        return;
    m_form = other.m_form;
    m_expression = new MExpression(*other.m_expression);
    m_first = new MMathList(*other.m_first);
    if (other.m_second)
        m_second = new MMathList(*other.m_second);
}

MEvaluation& MEvaluation::operator=(const MEvaluation& other)
{
    if (this == &other)
        return *this;
    // The copy is made before anything is deleted, so a throw while copying leaves this object
    // whole. Each pointer taken over is replaced by null in the copy, whose destructor would
    // otherwise delete it.
    MEvaluation copy(other);
    clear();
    m_form = copy.m_form;
    m_expression = std::exchange(copy.m_expression, nullptr);
    m_first = std::exchange(copy.m_first, nullptr);
    m_second = std::exchange(copy.m_second, nullptr);
    return *this;
}

MEvaluation::~MEvaluation()
{
    clear();
}

void MEvaluation::clear()
{
    // Each pointer is null before its object is deleted, so running this again does nothing;
    // serialize and the assignment count on the empty state it leaves.
    delete std::exchange(m_first, nullptr);
    delete std::exchange(m_second, nullptr);
    delete std::exchange(m_expression, nullptr);
    m_form = 1;
}

bool MEvaluation::isComplete() const
{
    // The second value is not asked for: a form 2 bar may have a lower value only.
    return m_expression && m_first && (m_form == 1 || m_form == 2);
}

bool MEvaluation::isValid() const
{
    return isComplete() && m_expression->isValid() && !m_first->hasInvalidPart() &&
           !(m_second && m_second->hasInvalidPart());
}

bool MEvaluation::operator==(const MEvaluation& other) const
{
    // An incomplete bar has no value to compare: it equals another incomplete one only.
    if (!isComplete() || !other.isComplete())
        return !isComplete() && !other.isComplete();
    if (m_expression->isNotEqual(*other.m_expression) || !(*m_first == *other.m_first))
        return false;
    if (!m_second || !other.m_second)
        return !m_second && !other.m_second;
    return *m_second == *other.m_second;
}

int MEvaluation::hashValue() const
{
    if (!isComplete())
        return 0;
    quint32 h = quint32(m_expression->hashValue()) + 30000u * quint32(m_first->hashValue());
    if (m_second)
        h += 200u * quint32(m_second->hashValue());
    return int(h);
}

bool MEvaluation::containsKind(int expressionKind) const
{
    // The pointers are tested one by one, so an incomplete object still answers for the parts it
    // has.
    return (m_expression && m_expression->containsKind(expressionKind)) ||
           (m_first && m_first->containsKind(expressionKind)) ||
           (m_second && m_second->containsKind(expressionKind));
}

void MEvaluation::invalidateCache()
{
    if (m_expression)
        m_expression->invalidateCache();
    if (m_first)
        m_first->invalidateCache(1);
    if (m_second)
        m_second->invalidateCache(1);
}

bool MEvaluation::maxMagnitude(double& out) const
{
    bool found = false;
    double largest = 0;
    auto take = [&](bool ok, double value) {
        if (ok && (!found || value > largest))
            largest = value;
        found = found || ok;
    };
    double value = 0;
    if (m_expression)
        take(m_expression->maxMagnitude(value), value);
    if (m_first)
        take(m_first->maxMagnitude(value), value);
    if (m_second)
        take(m_second->maxMagnitude(value), value);
    if (found)
        out = largest;
    return found;
}

void MEvaluation::setValueFonts(const QFont& font)
{
    // Values at a bar are set at 13/20 of the font, rounded down: 20 pixels give 13 and 15 give 9.
    // In form 1 they keep the full size.
    const int size = m_form == 2 ? fontPixelSize(font) * 13 / 20 : fontPixelSize(font);
    const int weight = font.weight() < 58 ? 400 : 700;
    for (MMathList* list : {m_first, m_second}) {
        if (list) {
            list->setFontSize(size);
            list->setFontWeight(weight);
        }
    }
}

bool MEvaluation::firstValueIsFlat() const
{
    // Several items or another kind count as not flat, which makes text choose the stretched
    // parentheses in LaTeX.
    if (!m_first || m_first->count() != 1)
        return false;
    const MMathObject* item = m_first->itemAt(0);
    if (item->kind() == MMathObject::KindExpression)
        return item->expression() && item->expression()->isFlat();
    if (item->kind() == MMathObject::KindEquation)
        return item->equation() && item->equation()->isFlat();
    if (item->kind() == MMathObject::KindInequality)
        return item->inequality() && item->inequality()->isFlat();
    return false;
}

bool MEvaluation::isFlat() const
{
    return isComplete() && m_form == 1 && m_expression->isFlat() && firstValueIsFlat();
}

MPrintableList MEvaluation::children() const
{
    if (!isComplete())
        return MPrintableList();
    MPrintableList out{m_expression};
    for (const MMathList* list : {m_first, m_second}) {
        if (list) {
            const MPrintableList items = list->children();
            out.insert(out.end(), items.begin(), items.end());
        }
    }
    return out;
}

// ---- Text ----

CString MEvaluation::toString() const
{
    if (!isComplete())
        return "Invalid Evaluation";
    const CString e = topLevelInput(*m_expression, 1);
    CString out;
    if (m_form == 1) {
        out.format("eval %s at [%s]", e.text(), m_first->plainText().text());
        return out;
    }
    out.format("eval %s from [%s]", e.text(), m_first->plainText().text());
    if (m_second)
        out += " to [" + m_second->plainText() + "]";
    return out;
}

CString MEvaluation::inputText() const
{
    // The call form needs each value as a single expression. A value without one, a form 2 bar
    // with no upper value and an incomplete object all fall through to the bracketed toString
    // text.
    if (isComplete() && m_form == 1 && m_first->singleExpression()) {
        CString out;
        out.format("eval(%s, %s)", topLevelInput(*m_expression, 0).text(),
                   topLevelInput(*m_first->singleExpression(), 0).text());
        return out;
    }
    if (isComplete() && m_form == 2 && m_second && m_first->singleExpression() &&
        m_second->singleExpression()) {
        CString out;
        out.format("eval(%s, %s, %s)", topLevelInput(*m_expression, 0).text(),
                   topLevelInput(*m_first->singleExpression(), 0).text(),
                   topLevelInput(*m_second->singleExpression(), 0).text());
        return out;
    }
    return "[" + toString() + "]";
}

bool MEvaluation::hasText(int format) const
{
    if (format == 1 && m_form == 2)
        return false; // AsciiMath has no evaluation bar
    if (!isValid() || !m_expression->hasText(format))
        return false;
    const int valueFormat = format == 2 ? 0 : format;
    if (valueText(*m_first, valueFormat).isEmpty())
        return false;
    // An upper list without items does not stand in the way, as text leaves it off too; one with
    // items must have a text.
    return !(m_second && m_second->count() > 0 && valueText(*m_second, valueFormat).isEmpty());
}

// Form 1: E(V1), in LaTeX E\left(V1\right) unless V1 is flat. Form 2 (LaTeX only):
// \left.E\right|_{V1}^{V2}, values braced unless atomic.
CString MEvaluation::text(int format) const
{
    if (!isComplete())
        return CString();
    CString e;
    m_expression->formatText(e, format, needsParentheses(*m_expression) ? 1 : 0);
    const CString v1 = valueText(*m_first, format);
    CString out;
    if (m_form == 1) {
        const bool stretched = format != 1 && !firstValueIsFlat();
        return joinMathText(out, format, e, stretched ? "\\left(" : "(", v1,
                            stretched ? "\\right)" : ")");
    }
    if (format == 1)
        return CString();
    // LaTeX wants a \left for every \right, so the empty delimiter \left. opens the pair that the
    // bar closes.
    joinMathText(out, format, "\\left.", e + "\\right|_" + braceLatexGroup(v1));
    if (m_second && m_second->count() > 0) {
        CString joined;
        // The string built so far is itself one of the pieces, so the result goes into another
        // string and is copied back.
        joinMathText(joined, format, out, "^", braceLatexGroup(valueText(*m_second, format)));
        out = joined;
    }
    return out;
}

// ---- Drawing ----

void MEvaluation::draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const
{
    typeset(out, painter, pen, *baseFont(), measureOnly);
}

void MEvaluation::typeset(MExtent& out, QPainter* painter, QPoint& pen, const QFont& font,
                          bool measureOnly) const
{
    if (!isComplete()) {
        drawInvalidWords("Invalid Evaluation", font, out, painter, pen, measureOnly);
        return;
    }
    // Drawing sizes the lists; the setting stays with them (the object is drawn as it is).
    const_cast<MEvaluation*>(this)->setValueFonts(font);
    const int parenthesize = needsParentheses(*m_expression) ? 1 : 0;

    if (m_form == 1) {
        // f(a): the expression, then the value between parentheses stretched to it.
        MExtent e;
        m_expression->typeset(e, painter, pen, font, parenthesize, 0, 0, measureOnly, 0);
        MExtent v;
        QPoint probe = pen;
        // Measured ahead on a copy of the pen, since the opening parenthesis is drawn before the
        // value but has to fit its height.
        m_first->draw(v, painter, probe, true);
        out = e;
        out.joinHorizontally(drawStretchedParenthesis(painter, pen, font, v, true, measureOnly));
        MExtent drawn;
        m_first->draw(drawn, painter, pen, measureOnly);
        out.joinHorizontally(drawn);
        out.joinHorizontally(drawStretchedParenthesis(painter, pen, font, v, false, measureOnly));
        return;
    }

    // The bar: E, a vertical rule, V1 below right, V2 above right. y points up.
    QPoint probe = pen;
    MExtent e;
    // The parts are measured before one is drawn, because the place of each value depends on the
    // extents of the expression and of the value itself.
    m_expression->typeset(e, painter, probe, font, parenthesize, 0, 0, 1, 0);
    MExtent v1;
    probe = pen;
    m_first->draw(v1, painter, probe, true);
    MExtent v2;
    if (m_second) {
        probe = pen;
        m_second->draw(v2, painter, probe, true);
    }
    const int h = spaceWidth(painter, font);
    const int l = ruleWidth(font);
    probe = pen;
    // Zero or negative, so each value overlaps the height of the expression a little: an ascent of
    // 40 gives -2, which puts the top of V1 2 above the expression's lower edge and the bottom of
    // V2 2 below its upper edge.
    const int o = -drawTextRun(painter, font, "x", probe, true).ascent() / 20;

    // One space on each side of the rule: with an expression 50 wide, h = 6 and l = 2, the values
    // start at 64 and the middle of the rule is at 57, both counted from the pen.
    const int valueX = pen.x() + e.width() + 2 * h + l;
    const QPoint firstAt(valueX, pen.y() - o - e.descent() - v1.ascent());
    const QPoint secondAt(valueX, pen.y() + o + e.ascent() + v2.descent());
    const int barX = pen.x() + e.width() + h + l / 2;
    const int width = e.width() + l + 2 * h + std::max(v1.width(), v2.width());
    // With ascent 30 and descent 10 for the expression, both values 12 high and o = -2, the
    // descent is 20 and the whole height 20 - 2 + 12 + 30 = 60.
    const int descent = e.descent() + o + v1.height();
    out = MExtent(width, descent + o + v2.height() + e.ascent(), descent);
    if (measureOnly)
        return;

    MExtent drawn;
    // Each part gets its own point, so whatever a drawing does to it cannot shift the next part;
    // the pen itself moves once, at the end, by the whole width.
    QPoint at = pen;
    m_expression->typeset(drawn, painter, at, font, parenthesize, 0, 0, 0, 0);
    at = firstAt;
    m_first->draw(drawn, painter, at, false);
    if (m_second) {
        at = secondAt;
        m_second->draw(drawn, painter, at, false);
    }
    if (painter) {
        const QPen previous = painter->pen();
        painter->setPen(makeRulePen(painter, font));
        // Runs from the lower edge of V1 to the upper edge of V2, drawn in by half a space at each
        // end. Without V2 its extent is empty and the rule ends near the top of the expression.
        painter->drawLine(barX, firstAt.y() - v1.descent() + h / 2, barX,
                          secondAt.y() + v2.ascent() - h / 2);
        painter->setPen(previous);
    }
    pen.setX(pen.x() + width);
}

// ---- Storage ----

// int32 schema 1, int32 complete; when complete: int32 form, expression record, first list,
// int32 second present, second list when present.
void MEvaluation::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        // An incomplete object is stored as the schema and a 0, and loads again as an empty one.
        ar << kSchema << qint32(isComplete() ? 1 : 0);
        if (!isComplete())
            return;
        ar << m_form;
        writeExpression(ar, *m_expression);
        m_first->serialize(ar);
        ar << qint32(m_second ? 1 : 0);
        if (m_second)
            m_second->serialize(ar);
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    qint32 complete = 0;
    ar >> complete;
    // A flag, a form or a presence mark outside its values is damage, not an empty bar: reading
    // on would take the following bytes for something they are not.
    if (complete != 0 && complete != 1)
        MArchiveEndOfStream().raise();
    // Comes after the schema and the flag are accepted, so a record refused up to here leaves the
    // old contents alone.
    clear();
    if (complete != 1)
        return;
    // Read into a fresh bar so a fault part-way leaves this one empty, not half-built.
    MEvaluation read;
    read.m_expression = new MExpression();
    read.m_first = new MMathList();
    ar >> read.m_form;
    if (read.m_form != 1 && read.m_form != 2)
        MArchiveEndOfStream().raise();
    readExpression(ar, *read.m_expression);
    read.m_first->serialize(ar);
    qint32 secondPresent = 0;
    ar >> secondPresent;
    if (secondPresent != 0 && secondPresent != 1)
        MArchiveEndOfStream().raise();
    if (secondPresent == 1) {
        read.m_second = new MMathList();
        read.m_second->serialize(ar);
    }
    // This object was cleared above, so the swap leaves read with null pointers and nothing is
    // deleted twice.
    std::swap(m_form, read.m_form);
    std::swap(m_expression, read.m_expression);
    std::swap(m_first, read.m_first);
    std::swap(m_second, read.m_second);
}
