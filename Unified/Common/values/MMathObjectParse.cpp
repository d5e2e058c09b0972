// Turning typed text into held content, splitting text holders for line wrapping, and choosing
// the variable a graphed holder is plotted against.
#include "MMathObject.h"

#include "Fonts.h"
#include "MApproximation.h"
#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MOrderedNTuple.h"
#include "MOrderedPair.h"
#include "PainterSetup.h"
#include "TextHelpers.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The operation that brings typed pieces into the form questions and answers show.
constexpr int kFinalFormOperation = kSimplifyFlatten;

// Whether the text names a relation: an approximation sign, "<" or ">", or "=" after the first
// character. A sign at position 0 has no left side and does not count.
bool isRelationText(const CString& text)
{
    return text.indexOf("~=") > 0 || text.indexOf("=~") > 0 || text.indexOfAny("<>") > 0 ||
           text.indexOf('=') > 0;
}

// "<", ">", "<=", ">=" and "<>" each count once.
int countRelationSigns(const CString& text)
{
    int count = 0;
    for (int i = 0; i < text.length(); ++i) {
        const char c = text.charAt(i);
        if (c != '<' && c != '>')
            continue;
        ++count;
        const char next = text.charAt(i + 1);
        if (next == '=' || (c == '<' && next == '>'))
            ++i;
    }
    return count;
}

// The first blank or line feed at or after index, else the length.
int breakAfter(const CString& text, int index)
{
    for (int i = std::max(index, 0); i < text.length(); ++i) {
        const char c = text.charAt(i);
        if (c == ' ' || c == '\n')
            return i;
    }
    return text.length();
}

// A typed piece in its final form, or null when it does not parse.
std::unique_ptr<MExpression> parsePiece(const CString& text)
{
    std::unique_ptr<MExpression> piece(new MExpression(text.text()));
    if (!piece->isValid())
        return nullptr;
    piece->simplify(kFinalFormOperation);
    if (!piece->isValid())
        return nullptr;
    return piece;
}

} // namespace

// 1. clear; "" and "[" stay plain text.
// 2. strip one leading "[" and one trailing "]", line breaks and tabs; keep the spaced text,
//    drop the blanks from the working text.
// 3. relations: "~=" / "=~", then "<" / ">", then "=" (each only after the first character).
// 4. a comma after the first character: a pair or tuple.
// 5. the spaced text as one expression.
// 6. otherwise the text as received, in the orange underlined run of unparsed text.
void MMathObject::parseText(CString text)
{
    clear();
    const CString received = text;

    if (text.isEmpty() || text == "[") {
        m_plainText = new CString(text);
        m_kind = KindPlainText;
        return;
    }

    if (text.startsWith("["))
        text.remove(0, 1);
    if (text.endsWith("]"))
        text.remove(text.length() - 1, 1);
    text.replace("\r\n", "");
    text.removeChar('\n');
    text.removeChar('\t');
    const CString spaced = text;
    text.removeChar(' ');

    const bool approximation = text.indexOf("~=") > 0 || text.indexOf("=~") > 0;
    if (approximation)
        parseApproximation(spaced);
    else if (text.indexOfAny("<>") > 0)
        parseCompoundOrInequality(spaced);
    else if (!approximation && text.indexOf('=') > 0)
        parseEquation(text);
    else if (!isRelationText(text) && text.indexOf(',') > 0)
        parseTuple(text);

    if (m_kind == KindEmpty) {
        if (std::unique_ptr<MExpression> expression = parsePiece(spaced)) {
            m_expression = expression.release();
            m_kind = KindExpression;
        }
    }
    if (m_kind == KindEmpty) {
        m_fancyText = new MFancyText(makeUnparsedText(received));
        m_kind = KindFancyText;
    }
}

// A compound inequality when the text has two relation signs and reads as one, else a single
// inequality. With one sign the compound reader would split "x <> 3" at its '>' and fill the
// missing sides with 0.
void MMathObject::parseCompoundOrInequality(const CString& text)
{
    std::unique_ptr<MCompoundInequality> compound(new MCompoundInequality(text));
    if (countRelationSigns(text) >= 2 && compound->isValid()) {
        m_compound = compound.release();
        m_kind = KindCompoundInequality;
        return;
    }
    parseInequality(text);
}

// The inequality of the text when both sides are valid and the relation is known.
void MMathObject::parseInequality(const CString& text)
{
    std::unique_ptr<MInequality> inequality(new MInequality(text.text()));
    if (!inequality->leftSide().isValid() || !inequality->rightSide().isValid() ||
        !inequality->isValid())
        return;
    m_inequality = inequality.release();
    m_kind = KindInequality;
}

void MMathObject::parseApproximation(const CString& text)
{
    std::unique_ptr<MApproximation> approximation(new MApproximation(text.text()));
    CString rest = text;
    rest.removeChar('~');
    // Several '=' make the equation reader fall back to 0 = 0, which is not what was typed.
    if (rest.indexOf('=') != rest.lastIndexOf('=') || approximation->hasInvalidSide())
        return;
    m_approximation = approximation.release();
    m_kind = KindApproximation;
}

// Each '=' after the first character, from the left, until one leaves two valid sides.
void MMathObject::parseEquation(const CString& text)
{
    for (int at = text.indexOf('=', 1); at > 0; at = text.indexOf('=', at + 1)) {
        std::unique_ptr<MExpression> left = parsePiece(text.left(at));
        std::unique_ptr<MExpression> right = parsePiece(text.mid(at + 1));
        if (left && right) {
            m_equation = new MEquation(*left, *right);
            m_kind = KindEquation;
            return;
        }
    }
}

// "(" list ")" loses its parentheses; the list is cut at the commas outside parentheses and
// square brackets, and every piece must be a non-empty valid expression.
bool MMathObject::parseTuple(CString text)
{
    clear();

    // Only a closed pair is unwrapped: an opening parenthesis that is never closed leaves the
    // list unbalanced, and an unbalanced list is no tuple.
    if (isWrappedInParentheses(text.text()) && text.endsWith(")")) {
        text.remove(0, 1);
        text.remove(text.length() - 1, 1);
    }

    std::vector<int> commas;
    int parentheses = 0;
    int brackets = 0;
    for (int i = 0; i < text.length(); ++i) {
        switch (text.charAt(i)) {
        case '(':
            ++parentheses;
            break;
        case ')':
            --parentheses;
            break;
        case '[':
            ++brackets;
            break;
        case ']':
            --brackets;
            break;
        case ',':
            if (parentheses == 0 && brackets == 0)
                commas.push_back(i);
            break;
        default:
            break;
        }
        if (parentheses < 0 || brackets < 0)
            return false;
    }
    if (commas.empty() || parentheses != 0 || brackets != 0)
        return false;

    std::vector<std::unique_ptr<MExpression>> pieces;
    int start = 0;
    commas.push_back(text.length());
    for (int comma : commas) {
        // The parser reads an empty text as 0, but an element left out of a list is no 0.
        if (comma == start)
            return false;
        std::unique_ptr<MExpression> piece = parsePiece(text.mid(start, comma - start));
        if (!piece)
            return false;
        pieces.push_back(std::move(piece));
        start = comma + 1;
    }

    if (pieces.size() == 2) {
        m_orderedPair = new MOrderedPair(*pieces[0], *pieces[1]);
        m_kind = KindOrderedPair;
        return true;
    }
    std::unique_ptr<MOrderedNTuple> tuple(new MOrderedNTuple);
    tuple->resize(int(pieces.size()));
    for (size_t i = 0; i < pieces.size(); ++i)
        tuple->setElement(int(i), *pieces[i]);
    m_tuple = tuple.release();
    m_kind = KindTuple;
    return true;
}

bool MMathObject::splitToWidth(int maximumWidth, MMathObject*& first, MMathObject*& rest,
                               int forceFirstWord) const
{
    first = nullptr;
    rest = nullptr;

    QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    setUpPainter(&painter, 0, 1.0);

    if (measure(&painter).width() < maximumWidth) {
        first = new MMathObject(*this);
        return true;
    }

    const CString* source = nullptr;
    if (m_kind == KindPlainText)
        source = m_plainText;
    else if (m_kind == KindFancyText && m_fancyText)
        source = &m_fancyText->text();
    if (!source)
        return false;
    const CString text = *source;

    // A piece is this holder with part of the text: it keeps the holder's size, weight and
    // style, so a prefix is measured whole, as it will be drawn.
    auto piece = [this](const CString& part) {
        auto* copy = new MMathObject(*this);
        if (copy->m_plainText)
            *copy->m_plainText = part;
        else
            copy->m_fancyText->setText(part);
        copy->invalidateCache();
        return copy;
    };

    // c is the length of the longest prefix, ending at a break, known to fit. Each pass moves
    // to a later break, so the loop ends at the text's end at the latest.
    int c = forceFirstWord ? std::max(breakAfter(text, 0), 0) : 0;
    for (;;) {
        const int p = breakAfter(text, c + 1);
        const std::unique_ptr<MMathObject> prefix(piece(text.left(p)));
        if (prefix->measure(&painter).width() > maximumWidth || p >= text.length())
            break;
        c = p;
    }
    if (c == 0)
        return false;

    first = piece(text.left(c));
    const CString remainder = text.mid(c + 1);
    if (!remainder.isEmpty())
        rest = piece(remainder);
    return true;
}

void MMathObject::appendLines(MMathList& list) const
{
    const CString* text = nullptr;
    if (m_kind == KindPlainText)
        text = m_plainText;
    else if (m_kind == KindFancyText && m_fancyText)
        text = &m_fancyText->text();
    if (!text) {
        list.append(*this);
        return;
    }

    auto appendSegment = [&](const CString& segment) {
        if (segment.isEmpty())
            return;
        if (m_kind == KindPlainText) {
            list.append(MMathObject(segment));
            return;
        }
        MFancyText run(*m_fancyText);
        run.setText(segment);
        list.append(MMathObject(run));
    };
    int start = 0;
    for (int feed = text->indexOf('\n'); feed >= 0; feed = text->indexOf('\n', start)) {
        appendSegment(text->mid(start, feed - start));
        list.append(MMathObject("\n"));
        start = feed + 1;
    }
    appendSegment(text->mid(start));
}

bool MMathObject::graphingExpression(MExpression& out, int& isFunctionOfX, CString* error) const
{
    if (m_kind != KindExpression || !m_expression)
        return false;
    // A lone y means the expression gives x in terms of y.
    if (m_expression->onlyVariable() == 'y') {
        out = *m_expression;
        isFunctionOfX = 0;
        return true;
    }
    if (m_expression->countVariables(1, 1) <= 1) {
        out = *m_expression;
        isFunctionOfX = 1;
        return true;
    }
    if (error)
        *error = "Too many variables";
    return false;
}
