// The content holder's text forms: debug text, typed input text, LaTeX and AsciiMath, and the
// HTML span that carries its styling into web pages.
#include "MMathObject.h"

#include "MApproximation.h"
#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MInequality.h"
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"
#include "MShape.h"
#include "MSolutionSet.h"
#include "MVerticalList.h"
#include "MathTextJoin.h"
#include "NumericHelpers.h"
#include "SmallTextHelpers.h"
#include "TextHelpers.h"

namespace {

// Shared by the empty kind and by kinds debugText() does not know, so seeing it in a dump points
// at the kind and not at a null pointer.
const char* const kIllegalDebugText = "ILLEGAL MMATHOBJECT (55.3)";
// Returned by both inputText() and delimitedText() for kinds they have no case for. It is ordinary
// text to the caller, which gets no separate error signal.
const char* const kNoInputText = "Internal error 76.";

} // namespace

// Picks the text by m_kind alone. A known kind whose pointer is null gives an empty string, while
// an empty or unknown kind gives the marker text. Graphs, lists and figures are reduced to fixed
// labels, so two different graphs read the same here.
CString MMathObject::debugText() const
{
    switch (m_kind) {
    case KindExpression:
        return m_expression ? m_expression->toString() : CString();
    case KindEquation:
        return m_equation ? m_equation->toString() : CString();
    case KindInequality:
        return m_inequality ? m_inequality->toString() : CString();
    case KindSolutionSet:
        return m_solutionSet ? m_solutionSet->toString() : CString();
    case KindPlainText:
        return m_plainText ? *m_plainText : CString();
    case KindOrderedPair:
        return m_orderedPair ? m_orderedPair->toString() : CString();
    case KindTuple:
        return m_tuple ? m_tuple->toString() : CString();
    case KindFancyText:
        return m_fancyText ? m_fancyText->text() : CString();
    case KindGraph:
        return "(GRAPH)";
    case KindLineGraph:
        return "(LINE GRAPH)";
    case KindVerticalList:
        return "(VERTICAL LIST)";
    case KindShape:
        return "(Shape)";
    case KindApproximation:
        return m_approximation ? m_approximation->toString() : CString();
    case KindCompoundInequality:
        return m_compound ? m_compound->toString() : CString();
    default:
        return kIllegalDebugText;
    }
}

// Unlike debugText(), this has no case for graphs and number lines: they end in the default branch
// together with the empty kind. A new kind that can be typed needs its own case here.
CString MMathObject::inputText() const
{
    switch (m_kind) {
    case KindExpression: {
        CString out;
        if (m_expression) {
            // Writing at the top level rewrites fraction coefficients in place; the holder's
            // own tree stays as it was built.
            MExpression copy(*m_expression);
            copy.inputText(out, 1, 0);
        }
        return out;
    }
    case KindEquation:
        return m_equation ? m_equation->inputText() : CString();
    case KindInequality:
        return m_inequality ? m_inequality->inputText() : CString();
    case KindSolutionSet:
        return m_solutionSet ? m_solutionSet->inputText() : CString();
    case KindPlainText: {
        // The escape is applied to a copy, so the held text keeps its bare brackets. For example
        // "a[1]" is returned as "a\[1]"; the closing bracket stays as it is.
        CString out = m_plainText ? *m_plainText : CString();
        // The mark-up would take a bare bracket for the start of a bracket item.
        out.replace("[", "\\[");
        return out;
    }
    case KindOrderedPair:
        return m_orderedPair ? m_orderedPair->inputText() : CString();
    case KindVerticalList:
        return m_verticalList ? m_verticalList->inputText() : CString();
    case KindTuple:
        return m_tuple ? m_tuple->inputText() : CString();
    case KindFancyText:
        return m_fancyText ? m_fancyText->text() : CString();
    case KindShape:
        return m_shape ? m_shape->manualEditText() : CString();
    case KindApproximation:
        return m_approximation ? m_approximation->inputText() : CString();
    case KindCompoundInequality:
        return m_compound ? m_compound->bracketText() : CString();
    default:
        return kNoInputText;
    }
}

// Tells whether the content can be given as text in the format. The styling test comes first,
// because it can rule out a format that the held object itself supports.
bool MMathObject::hasText(int format) const
{
    // For math content, italic or underline rules out every format, while bold rules out AsciiMath
    // alone. A bold equation asked for LaTeX therefore still goes on to the equation's own answer.
    // Keep this in step with the checks at the start of delimitedText(), which returns an empty
    // string in these cases.
    if (isMathContent() && ((isBold() && format == FormatAsciiMath) || m_italic || m_underline))
        return false;
    switch (m_kind) {
    case KindPlainText:
        return true;
    case KindExpression:
        return m_expression && m_expression->hasText(format);
    case KindEquation:
        return m_equation && m_equation->hasText(format);
    case KindInequality:
        return m_inequality && m_inequality->hasText(format);
    case KindSolutionSet:
        return m_solutionSet && m_solutionSet->hasText(format);
    case KindOrderedPair:
        return m_orderedPair && m_orderedPair->hasText(format);
    case KindVerticalList:
        return m_verticalList && m_verticalList->hasText(format);
    case KindTuple:
        return m_tuple && m_tuple->hasText(format);
    case KindFancyText:
        return m_fancyText && m_fancyText->hasText(format);
    case KindShape:
        return m_shape && m_shape->hasText(format);
    case KindApproximation:
        return m_approximation && m_approximation->hasText(format);
    case KindCompoundInequality:
        return m_compound && m_compound->hasText(format);
    default:
        return false;
    }
}

// Gives bare text with no place for size, colour or weight, so any styling makes the result empty
// rather than being dropped silently. Plain text, styled runs and figures have no branch here and
// also give an empty string, even where hasText() is true. A caller that gets nothing back has to
// use delimitedText().
CString MMathObject::text(int format) const
{
    if (!hasDefaultStyling())
        return CString();
    if (m_kind == KindExpression && m_expression && m_expression->hasText(format))
        return m_expression->text(format);
    if (m_kind == KindEquation && m_equation && m_equation->hasText(format))
        return m_equation->text(format);
    if (m_kind == KindInequality && m_inequality && m_inequality->hasText(format))
        return m_inequality->text(format);
    // A set shows a bare text only as a list of solutions.
    if (m_kind == KindSolutionSet && m_solutionSet &&
        m_solutionSet->mode() == MSolutionSet::Listed && m_solutionSet->count() > 0)
        return m_solutionSet->text(format);
    if (m_kind == KindOrderedPair && m_orderedPair && m_orderedPair->hasText(format))
        return m_orderedPair->text(format);
    if (m_kind == KindVerticalList && m_verticalList && m_verticalList->hasText(format))
        return m_verticalList->text(format);
    if (m_kind == KindTuple && m_tuple && m_tuple->hasText(format))
        return m_tuple->text(format);
    if (m_kind == KindApproximation && m_approximation && m_approximation->hasText(format))
        return m_approximation->text(format);
    if (m_kind == KindCompoundInequality && m_compound && m_compound->hasText(format))
        return m_compound->text(format);
    return CString();
}

// Works in a fixed order: settle the format, collect the styling as CSS, build the inner text,
// then wrap it. The format has to be settled first because the held object's delimitedText()
// receives it.
CString MMathObject::delimitedText(int format) const
{
    // Math text can show bold only in LaTeX, and italic or underline not at all.
    if (isMathContent()) {
        if (isBold()) {
            // The parameter is a copy, so the switch to LaTeX affects this call alone.
            if (format == FormatShorter)
                format = FormatLatex;
            else if (format == FormatAsciiMath)
                return CString();
        }
        if (m_italic || m_underline)
            return CString();
    }

    CString style;
    // Sizes are held in twentieths of a point: 280 gives "font-size:14pt;". Sizes 0 and 240 (12
    // points) write nothing, leaving the size to the surrounding page. Dividing by 20.0 keeps
    // fractions, so 250 is 12.5 where integer division would give 12.
    if (m_fontSize != 0 && m_fontSize != 240)
        style += formatString("font-size:%gpt;", roundToFraction(m_fontSize / 20.0, 10));
    // Colour 0 stands for no colour set, so a holder with that value takes the colour of the page
    // around it.
    if (m_color != 0)
        style += "color:" + colourToHtml(m_color) + ";";
    if (isBold())
        style += "font-weight:bold;";
    if (m_italic)
        style += "font-style:italic;";
    if (m_underline)
        style += "text-decoration:underline;";
    // Each declaration above ends in a semicolon so that they can be joined in any combination;
    // only the last one is dropped. Size 280 with bold ends up as
    // "font-size:14pt;font-weight:bold".
    if (style.endsWith(";"))
        style.remove(style.length() - 1, 1);

    CString inner;
    switch (m_kind) {
    case KindPlainText:
        // Plain text goes straight into the page, so characters such as "<" and "&" must be
        // escaped here. The other kinds hand this over to the held object's delimitedText().
        inner = escapeHtml(m_plainText ? *m_plainText : CString());
        break;
    case KindExpression:
        if (m_expression)
            inner = m_expression->delimitedText(format);
        break;
    case KindEquation:
        if (m_equation)
            inner = m_equation->delimitedText(format);
        break;
    case KindInequality:
        if (m_inequality)
            inner = m_inequality->delimitedText(format);
        break;
    case KindSolutionSet:
        if (m_solutionSet)
            inner = m_solutionSet->delimitedText(format);
        break;
    case KindOrderedPair:
        if (m_orderedPair)
            inner = m_orderedPair->delimitedText(format);
        break;
    case KindVerticalList:
        if (m_verticalList)
            inner = m_verticalList->delimitedText(format);
        break;
    case KindTuple:
        if (m_tuple)
            inner = m_tuple->delimitedText(format);
        break;
    case KindFancyText:
        if (m_fancyText)
            inner = m_fancyText->delimitedText(format);
        break;
    case KindShape:
        if (m_shape)
            inner = m_shape->delimitedText(format);
        break;
    case KindApproximation:
        if (m_approximation)
            inner = m_approximation->delimitedText(format);
        break;
    case KindCompoundInequality:
        if (m_compound)
            inner = m_compound->delimitedText(format);
        break;
    default:
        // Leaves before the wrapping below, so the message carries no span even when the holder is
        // styled.
        return kNoInputText;
    }

    // Unstyled content comes back without a span, exactly as the held object wrote it.
    if (style.isEmpty())
        return inner;
    return "<span style=\"" + style + "\">" + inner + "</span>";
}

// At most one branch applies, since all of them test the same m_kind. Kinds without a branch, such
// as plain text, styled runs and graphs, give an empty list, as does a null pointer.
MPrintableList MMathObject::children() const
{
    MPrintableList list;
    // An expression is listed itself, whereas the kinds below list their own children and leave
    // themselves out. The pointer is to the held object, not a copy: the holder still owns it, and
    // the list must not be used after the holder's content is replaced. The simplified copy is not
    // listed.
    if (m_kind == KindExpression && m_expression)
        list.push_back(m_expression);
    if (m_kind == KindEquation && m_equation)
        list = m_equation->children();
    if (m_kind == KindInequality && m_inequality)
        list = m_inequality->children();
    if (m_kind == KindSolutionSet && m_solutionSet)
        list = m_solutionSet->children();
    if (m_kind == KindOrderedPair && m_orderedPair)
        list = m_orderedPair->children();
    if (m_kind == KindVerticalList && m_verticalList)
        list = m_verticalList->children();
    if (m_kind == KindTuple && m_tuple)
        list = m_tuple->children();
    if (m_kind == KindShape && m_shape)
        list = m_shape->children();
    if (m_kind == KindApproximation && m_approximation)
        list = m_approximation->children();
    if (m_kind == KindCompoundInequality && m_compound)
        list = m_compound->children();
    return list;
}
