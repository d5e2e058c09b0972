// Reading, writing, drawing and evaluating piecewise functions.

#include "MPiecewiseFunction.h"

#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MInequality.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MTable.h"
#include "MVerticalList.h"
#include "MathTextJoin.h"
#include "NumericHelpers.h"
#include "TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The first "[" at or after from and its matching "]"; false when there is none or it never
// closes.
bool bracketGroupFrom(const CString& text, int from, int& open, int& close)
{
    if (from < 0)
        from = 0;
    const int at = text.indexOf('[', from);
    if (at < 0)
        return false;
    const int offset = findMatchingBracket(text.text() + at, 0);
    if (offset <= 0)
        return false;
    open = at;
    close = at + offset;
    return true;
}

// The openings of the bracket groups at depth 0; false when one never closes.
bool topLevelGroups(const CString& text, std::set<int>& openings)
{
    int depth = 0;
    for (int i = 0; i < text.length(); ++i) {
        const char c = text.charAt(i);
        if (c == '[') {
            if (depth == 0)
                openings.insert(i);
            ++depth;
        } else if (c == ']' && depth > 0) {
            --depth;
        }
    }
    return depth == 0;
}

// A condition the evaluation can test: one inequality, equation or compound inequality.
bool isRelationCondition(const MMathList& condition)
{
    if (condition.count() != 1 || condition.hasInvalidPart())
        return false;
    const int kind = condition.itemAt(0)->kind();
    return kind == MMathObject::KindInequality || kind == MMathObject::KindEquation ||
           kind == MMathObject::KindCompoundInequality;
}

bool conditionHolds(const MMathList& condition, const MExpression& value,
                    const MExpression& variable)
{
    if (condition.count() != 1)
        return false;
    const MMathObject* item = condition.itemAt(0);
    switch (item->kind()) {
    case MMathObject::KindInequality:
        return item->inequality() && item->inequality()->isSatisfiedBy(value, variable);
    case MMathObject::KindEquation:
        return item->equation() && item->equation()->leftSide().isEqual(variable) &&
               item->equation()->rightSide().isEqual(value);
    case MMathObject::KindCompoundInequality:
        return item->compoundInequality() &&
               item->compoundInequality()->isSatisfiedAt(value, variable);
    default:
        return false;
    }
}

void appendJoined(CString& out, int format, const CString& piece)
{
    CString joined;
    joinMathText(joined, format, out, piece);
    out = joined;
}

// The piece with its only letter replaced by the value (none: unchanged), simplified.
MExpression pieceAtValue(const MExpression& piece, const MExpression& value)
{
    MExpression copy(piece);
    const char letter = copy.onlyVariable();
    if (letter != 0)
        copy.substitute(letter, value, 0);
    copy.simplify(kSimplifyExpand);
    return copy;
}

} // namespace

MPiecewiseFunction::MPiecewiseFunction(const MPiecewiseFunction& other)
{
    *this = other;
}

MPiecewiseFunction& MPiecewiseFunction::operator=(const MPiecewiseFunction& other)
{
    if (this == &other)
        return *this;
    clear();
    for (int i = 0; i < other.pieceCount(); ++i)
        addPiece(*other.m_pieces[size_t(i)], *other.m_conditions[size_t(i)]);
    return *this;
}

void MPiecewiseFunction::clear()
{
    m_pieces.clear();
    m_conditions.clear();
}

const MExpression* MPiecewiseFunction::pieceAt(int index) const
{
    return index >= 0 && index < pieceCount() ? m_pieces[size_t(index)].get() : nullptr;
}

const MMathList* MPiecewiseFunction::conditionAt(int index) const
{
    return index >= 0 && index < pieceCount() ? m_conditions[size_t(index)].get() : nullptr;
}

void MPiecewiseFunction::addPiece(const MExpression& piece, const MMathList& condition)
{
    std::unique_ptr<MExpression> pieceCopy(new MExpression(piece));
    std::unique_ptr<MMathList> conditionCopy(new MMathList(condition));
    m_pieces.push_back(std::move(pieceCopy));
    m_conditions.push_back(std::move(conditionCopy));
}

// function := '['? "piecewise" ... (piece)+ ']'?   piece := '[' expr ']' "if" '[' cond ']'
// (the condition may also come first: "if [cond] [expr]"). Every bracket group at depth 0 must
// belong to exactly one piece; anything read only in part is refused as a whole.
bool MPiecewiseFunction::parse(const CString& source)
{
    clear();
    CString text(source);
    text.strip(" ");
    if (text.length() >= 2 && text.charAt(0) == '[' && text.charAt(text.length() - 1) == ']')
        text = text.mid(1, text.length() - 2);
    text.strip(" ");
    while (text.indexOf("  ") >= 0)
        text.replace("  ", " ");
    if (!startsWithText(text, CString("piecewise"), false))
        return false;

    std::set<int> groups;
    if (!topLevelGroups(text, groups))
        return false;

    int co = 0;
    int cc = 0;
    int fo = 0;
    int fc = 0;
    if (!findKeywordArgument(text, CString("if"), &co, &cc, 0))
        return false;
    if (!bracketGroupFrom(text, 0, fo, fc))
        return false;
    if (fo == co && !bracketGroupFrom(text, cc + 1, fo, fc))
        return false;

    std::set<int> used;
    // Each pass moves from past both brackets it read, so the loop ends within the text.
    for (;;) {
        MMathList condition;
        condition.setText(text.mid(co, cc - co + 1), 8640, nullptr);
        CString pieceText = text.mid(fo + 1, fc - fo - 1);
        pieceText.strip(" ");
        MExpression piece(pieceText.text());
        piece.simplify(kSimplifyFlatten);
        // The expression reader takes "" for 0; an empty bracket is no piece.
        if (pieceText.isEmpty() || !piece.isValid() || !isRelationCondition(condition) ||
            !used.insert(co).second || !used.insert(fo).second) {
            clear();
            return false;
        }
        addPiece(piece, condition);

        const int from = std::max(fc, cc) + 1;
        const bool haveCondition = findKeywordArgument(text, CString("if"), &co, &cc, from);
        bool haveFunction = bracketGroupFrom(text, from, fo, fc);
        if (haveFunction && haveCondition && fc == cc)
            haveFunction = bracketGroupFrom(text, cc + 1, fo, fc);
        if (!haveFunction || !haveCondition)
            break;
    }
    // A condition without its function, a function without its condition or any other group
    // left over means the text was only read in part.
    if (used != groups) {
        clear();
        return false;
    }
    return true;
}

void MPiecewiseFunction::setDisplayOption(int code)
{
    for (auto& piece : m_pieces)
        piece->setDisplayOption(code);
}

bool MPiecewiseFunction::hasInputText() const
{
    for (const auto& condition : m_conditions) {
        if (!condition->hasInputText(true))
            return false;
    }
    return true;
}

CString MPiecewiseFunction::inputText() const
{
    if (!hasInputText())
        return CString();
    CString out("[piecewise function ");
    for (int i = 0; i < pieceCount(); ++i) {
        if (i > 0)
            out += ", ";
        // Writing at the top level rewrites fraction coefficients in place, so a copy is written.
        MExpression copy(*m_pieces[size_t(i)]);
        CString piece;
        copy.inputText(piece, 1, 0);
        out += piece;
        out += " if ";
        out += m_conditions[size_t(i)]->inputText();
    }
    out += "]";
    return out;
}

bool MPiecewiseFunction::hasText(int format) const
{
    if (format == 2)
        format = MathLatex;
    for (int i = 0; i < pieceCount(); ++i) {
        if (m_pieces[size_t(i)]->text(format).isEmpty() ||
            m_conditions[size_t(i)]->text(format).isEmpty())
            return false;
    }
    return true;
}

CString MPiecewiseFunction::text(int format) const
{
    const bool latex = format == MathLatex;
    CString out(latex ? "\\begin{cases}" : "{");
    for (int i = 0; i < pieceCount(); ++i) {
        const CString e = m_pieces[size_t(i)]->text(format);
        const CString c = m_conditions[size_t(i)]->text(format);
        if (latex) {
            if (i > 0)
                appendJoined(out, format, "\\\\");
            appendJoined(out, format, e);
            appendJoined(out, format, ",&");
            appendJoined(out, format, c);
        } else {
            if (i > 0)
                appendJoined(out, format, ",");
            appendJoined(out, format, "(");
            appendJoined(out, format, e);
            appendJoined(out, format, "text(,),");
            appendJoined(out, format, c);
            appendJoined(out, format, ")");
        }
    }
    appendJoined(out, format, latex ? "\\end{cases}" : ":}");
    return out;
}

// A table of rows "piece ," | condition, centred on the math axis, as the one line of a vertical
// list with a left brace; that list in a label anchored at the origin (placement 17: box from the
// anchor, first baseline on it) of a shape standing on the text baseline (mode 3).
MMathList MPiecewiseFunction::makeMathList() const
{
    MTable table;
    table.setPlacement(MTable::CentredOnMathAxis);
    for (int i = 0; i < pieceCount(); ++i) {
        MMathList entry;
        entry.append(MMathObject(*m_pieces[size_t(i)]));
        entry.append(MMathObject(","));
        table.setEntry(i, 0, entry);
        table.setEntry(i, 1, *m_conditions[size_t(i)]);
    }
    MVerticalList braced;
    braced.addLine(table.toMathList());
    braced.setBrackets(MVerticalList::LeftBrace);

    std::unique_ptr<MShape> shape(new MShape(""));
    shape->addElement(new MLabel(MMathObject(braced), MPoint(0, 0), 17, CString()));
    shape->setInlineAlignment(3);
    shape->markManualEdit(inputText());
    MMathList out;
    out.appendShape(shape.release());
    return out;
}

int MPiecewiseFunction::pieceHoldingAt(const MExpression& value, const MExpression& variable) const
{
    for (int i = 0; i < pieceCount(); ++i) {
        if (conditionHolds(*m_conditions[size_t(i)], value, variable))
            return i;
    }
    return -1;
}

bool MPiecewiseFunction::pieceValueAt(int index, const MExpression& value, double& out) const
{
    return pieceAtValue(*m_pieces[size_t(index)], value).evaluate(out);
}

bool MPiecewiseFunction::evaluate(const MExpression& value, const MExpression& variable,
                                  MExpression& out) const
{
    const int index = pieceHoldingAt(value, variable);
    if (index < 0)
        return false;
    out = pieceAtValue(*m_pieces[size_t(index)], value);
    return true;
}

// Sampling the neighbours only finds which pieces meet at the point; each of them is then taken
// at the point itself, so a jump of any size shows (values 0.01 away would hide one below 0.1).
bool MPiecewiseFunction::isContinuousAt(const MExpression& value, const MExpression& variable) const
{
    const int here = pieceHoldingAt(value, variable);
    double point = 0;
    double f = 0;
    if (here < 0 || !value.evaluate(point) || !pieceValueAt(here, value, f))
        return false;
    const double step = 1e-6 * std::max(1.0, std::fabs(point));
    const int left = pieceHoldingAt(MExpression(point - step), variable);
    const int right = pieceHoldingAt(MExpression(point + step), variable);
    double l = 0;
    double r = 0;
    if (left < 0 || right < 0 || !pieceValueAt(left, value, l) || !pieceValueAt(right, value, r))
        return false;
    const auto same = [](double a, double b) {
        return almostEqual(a, b, 400) || std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
    };
    return same(l, f) && same(r, f);
}
