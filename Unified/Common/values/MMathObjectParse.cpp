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

// The first prefixes the line wrapping measures end near this many characters: a little more
// than the few words of a choice, so that most short texts are measured once, whole.
constexpr int kFirstWrapStep = 32;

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

const CString* MMathObject::wrappedText() const
{
    if (m_kind == KindPlainText)
        return m_plainText;
    if (m_kind == KindFancyText && m_fancyText)
        return &m_fancyText->text();
    return nullptr;
}

MMathObject* MMathObject::textPiece(int from, int count) const
{
    const CString* source = wrappedText();
    if (!source)
        return new MMathObject(*this);
    const CString part = count < 0 ? source->mid(from) : source->mid(from, count);
    // Made from the part alone: a copy of the holder first would copy the whole text for
    // every piece measured.
    std::unique_ptr<MMathObject> piece;
    if (m_kind == KindPlainText) {
        piece.reset(new MMathObject(part));
    } else {
        const MFancyText& run = *m_fancyText;
        piece.reset(new MMathObject(
            MFancyText(part, run.styleBits(), run.pointSize(), run.family(), run.colour())));
    }
    piece->copyAttributesOf(*this);
    return piece.release();
}

// The rest of the text from `from` on is T; a prefix of T ends at a break (a blank or a line
// feed, which the split drops) or at T's end; the widths of longer prefixes are never smaller.
//   T narrower than the maximum                -> Fits, the whole of T
//   c = the longest prefix at a break that fits (at least the first word when forced)
//   c = 0                                      -> None
//   otherwise                                  -> Split, T[0, c) and from past the break
// The prefixes are looked at in steps that double and then halved down, never one break after
// another: a line of k characters costs about k log k, and T beyond the line is never read, so
// a long text wraps in time about linear in its length, whatever the width.
MMathObject::LineTake MMathObject::takeLine(int maximumWidth, int& from, MMathObject*& line,
                                            int forceFirstWord) const
{
    line = nullptr;
    const CString* source = wrappedText();

    QImage scratch(5, 5, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    setUpPainter(&painter, 0, 1.0);

    if (!source) {
        if (from != 0 || measure(&painter).width() >= maximumWidth)
            return LineTake::None;
        line = new MMathObject(*this);
        return LineTake::Fits;
    }
    const CString& text = *source;
    const int start = std::max(0, std::min(from, text.length()));
    const int length = text.length() - start;
    const auto isBreak = [&text, start](int i) {
        const char c = text.charAt(start + i);
        return c == ' ' || c == '\n';
    };
    // The first break at or after index in T, else T's length.
    const auto breakAt = [&isBreak, length](qint64 index) {
        for (int i = int(std::min<qint64>(std::max<qint64>(index, 0), length)); i < length; ++i) {
            if (isBreak(i))
                return i;
        }
        return length;
    };
    const auto fits = [this, &painter, start, maximumWidth](int prefix) {
        const std::unique_ptr<MMathObject> piece(textPiece(start, prefix));
        return piece->measure(&painter).width() <= maximumWidth;
    };

    // lo: a prefix known to fit, or the forced first word; hi: a prefix known not to fit.
    int lo = forceFirstWord ? breakAt(0) : 0;
    int hi = -1;
    for (qint64 step = kFirstWrapStep;; step = std::min<qint64>(step * 2, qint64(length) + 1)) {
        const int p = breakAt(lo + step);
        if (p >= length) {
            std::unique_ptr<MMathObject> whole(textPiece(start));
            const int width = whole->measure(&painter).width();
            if (width < maximumWidth) {
                line = whole.release();
                from = text.length();
                return LineTake::Fits;
            }
            if (width > maximumWidth)
                hi = length;
            break;
        }
        if (!fits(p)) {
            hi = p;
            break;
        }
        lo = p;
    }
    // Between them, the last break that fits; with no prefix known not to fit (T exactly as wide
    // as the maximum), the last break before T's end.
    std::vector<int> breaks;
    for (int i = lo + 1; i < (hi < 0 ? length : hi); ++i) {
        if (isBreak(i))
            breaks.push_back(i);
    }
    size_t fitting = 0; // breaks[0, fitting) fit
    if (hi < 0) {
        fitting = breaks.size();
    } else {
        size_t notFitting = breaks.size();
        while (fitting < notFitting) {
            const size_t middle = fitting + (notFitting - fitting) / 2;
            if (fits(breaks[middle]))
                fitting = middle + 1;
            else
                notFitting = middle;
        }
    }
    const int c = fitting > 0 ? breaks[fitting - 1] : lo;
    if (c == 0)
        return LineTake::None;
    line = textPiece(start, c);
    from = std::min(start + c + 1, text.length());
    return from < text.length() ? LineTake::Split : LineTake::Fits;
}

bool MMathObject::splitToWidth(int maximumWidth, MMathObject*& first, MMathObject*& rest,
                               int forceFirstWord) const
{
    first = nullptr;
    rest = nullptr;
    int from = 0;
    const LineTake taken = takeLine(maximumWidth, from, first, forceFirstWord);
    if (taken == LineTake::Split)
        rest = textPiece(from);
    return taken != LineTake::None;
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
