// Reading the bracket mark-up of math lists: plain words outside, and in each outermost bracket
// pair a piecewise function, an expression, a relation, a figure-part name or a congruence word.
// Also the item-wise simplification of what was read.

#include "MMathList.h"

#include "MBinaryRelation.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MInequality.h"
#include "MMathObject.h"
#include "MPiecewiseFunction.h"
#include "NotationBuilders.h"

#include <initializer_list>

namespace {

// "\[" is a literal bracket; in plain text the backslash goes.
CString plainRun(const CString& text)
{
    CString run(text);
    run.replace("\\[", "[");
    return run;
}

bool startsWithCaseInsensitive(const CString& text, const char* prefix)
{
    // Both sides are upper-cased copies, so the caller's text stays as it is; a text shorter than
    // the prefix compares unequal.
    CString head = text.left(int(qstrlen(prefix)));
    head.toUpper();
    CString upperPrefix(prefix);
    upperPrefix.toUpper();
    return head == upperPrefix;
}

// The keyword rules' name: the run without line feeds and brackets, then what follows the
// keyword, stripped; empty when nothing is named.
CString nameAfter(const CString& normalized, const char* keyword, int dropCount)
{
    CString t(normalized);
    t.replace("\n", "");
    stripOuterBrackets(t);
    CString name;
    // A positive dropCount cuts by position; otherwise the first occurrence of the keyword is
    // searched for. "[line AB]" with 5 loses its brackets, then "line ", leaving "AB". An unclosed
    // "[line AB" keeps its bracket, so the 5 characters cut are "[line" and the final strip
    // removes the blank left over.
    if (dropCount > 0) {
        name = t.mid(dropCount);
    } else {
        const int at = t.indexOfCaseInsensitive(keyword);
        if (at < 0)
            return CString();
        name = t.mid(at + int(qstrlen(keyword)));
    }
    name.strip(" ");
    return name;
}

bool anyPrefix(const CString& t, std::initializer_list<const char*> prefixes)
{
    for (const char* prefix : prefixes) {
        if (startsWithCaseInsensitive(t, prefix))
            return true;
    }
    return false;
}

} // namespace

CString normalizeBracketText(const CString& run)
{
    CString t(run);
    t.strip(" ");
    // The prefix tests in convertBracketRun depend on this: "[ line AB ]" becomes "[line AB]" and
    // then matches "[line ". The length test leaves "[]" alone.
    if (t.length() > 2 && t.charAt(0) == '[' && t.charAt(t.length() - 1) == ']') {
        CString inner = t.mid(1, t.length() - 2);
        inner.strip(" ");
        t = "[" + inner + "]";
    }
    return t;
}

void stripOuterBrackets(CString& text)
{
    text.strip(" ");
    // One pair at most goes: "[[x]]" becomes "[x]". The length is tested before the characters are
    // read, so an empty text passes through.
    if (text.length() >= 2 && text.charAt(0) == '[' && text.charAt(text.length() - 1) == ']')
        text = text.mid(1, text.length() - 2);
    text.strip(" ");
}

void MMathList::setText(const CString& markup, int width, QPainter* painter)
{
    // parseMarkup only appends, so the old items must go first; wrapping needs the finished row.
    clear();
    parseMarkup(markup);
    wrapToWidth(width, painter);
    invalidateCache(1);
}

// run := plain | '[' (run | '\[' | char)* ']'; "\[" opens nothing, a stray "]" is text and an
// unclosed "[" takes the rest of the text as its run.
void MMathList::parseMarkup(const CString& source)
{
    CString text(source);
    text.replace("\r\n", "\n");
    const int length = text.length();
    // depth counts the open brackets, and start is the first character not yet turned into an
    // item. In "Find [x] now" the bracket at 5 appends "Find " and moves start to 5, the one at 7
    // converts "[x]" and moves start to 8, and " now" is appended after the loop.
    int depth = 0;
    int start = 0;
    for (int i = 0; i < length; ++i) {
        const char c = text.charAt(i);
        if (c == '[' && (i == 0 || text.charAt(i - 1) != '\\')) {
            ++depth;
            if (depth == 1 && start < i) {
                appendOwned(new MMathObject(plainRun(text.mid(start, i - start))));
                start = i;
            }
        } else if (c == ']') {
            --depth;
            // Inner pairs stay part of the outer run: for "[a[b]]" depth goes 1, 2, 1, 0 and only
            // the last bracket converts.
            if (depth == 0) {
                convertBracketRun(text.mid(start, i - start + 1));
                start = i + 1;
            } else if (depth < 0) {
                // Left at -1, the next "[" would reach only depth 0 and open no run. start is not
                // moved, so the stray bracket stays in the plain text.
                depth = 0;
            }
        }
    }
    if (start < length) {
        if (depth > 0)
            convertBracketRun(text.mid(start));
        else
            appendOwned(new MMathObject(plainRun(text.mid(start))));
    }
    m_cacheValid = 0;
}

// Tries the notation rules in turn on the normalised run, returning after the first that appends
// its notation. A rule that finds no name falls through, so "[line \n]" ends at the parser at the
// bottom, which gets the run as it came.
void MMathList::convertBracketRun(const CString& run)
{
    if (run.isEmpty())
        return;
    const CString t = normalizeBracketText(run);
    // Returns true so that appending can be the last operand of a condition and runs only when the
    // test before it held.
    const auto appendItems = [this](const MMathList& items) {
        append(items);
        return true;
    };
    if (startsWithCaseInsensitive(t, "[piecewise")) {
        MPiecewiseFunction function;
        if (function.parse(run) && appendItems(function.makeMathList()))
            return;
    }
    if (startsWithCaseInsensitive(t, "[line ")) {
        const CString name = nameAfter(t, nullptr, 5);
        if (!name.isEmpty() && appendItems(makeLineNotation(name)))
            return;
    }
    if (startsWithCaseInsensitive(t, "[ray ")) {
        const CString name = nameAfter(t, nullptr, 4);
        if (!name.isEmpty() && appendItems(makeRayNotation(name)))
            return;
    }
    const bool segmentMeasure =
        anyPrefix(t, {"[measure of segment ", "[measure segment ", "[m segment "});
    if (segmentMeasure || startsWithCaseInsensitive(t, "[segment ")) {
        // Searched for rather than cut by position, since the words before it vary: in "measure of
        // segment AB" the keyword is at 11 and the name starts at 11 + 8 = 19.
        const CString name = nameAfter(t, "segment ", 0);
        if (!name.isEmpty()) {
            if (segmentMeasure)
                append(makeSegmentMeasureNotation(name));
            else
                append(makeSegmentNotation(name));
            return;
        }
    }
    const bool arcMeasure = anyPrefix(t, {"[measure of arc ", "[measure arc ", "[m arc "});
    const bool arcLength = anyPrefix(t, {"[length of arc ", "[length arc ", "[l arc "});
    if (arcMeasure || arcLength || startsWithCaseInsensitive(t, "[arc ")) {
        const CString name = nameAfter(t, "arc ", 0);
        if (!name.isEmpty() &&
            appendItems(makeArcNotation(name, arcMeasure ? "m" : (arcLength ? "l" : ""))))
            return;
    }
    const bool angleMeasure = anyPrefix(t, {"[measure of angle ", "[measure angle ", "[m angle "});
    // The bracket is part of the prefix, so "[triangle ABC]" does not match here and reaches its
    // own rule below.
    if (angleMeasure || startsWithCaseInsensitive(t, "[angle ")) {
        const CString name = nameAfter(t, "angle ", 0);
        if (!name.isEmpty() && appendItems(makeAngleNotation(name, angleMeasure)))
            return;
    }
    if (startsWithCaseInsensitive(t, "[circle ")) {
        const CString name = nameAfter(t, nullptr, 7);
        if (!name.isEmpty() && appendItems(makeCircleNotation(name)))
            return;
    }
    if (startsWithCaseInsensitive(t, "[triangle ")) {
        const CString name = nameAfter(t, nullptr, 9);
        if (!name.isEmpty() && appendItems(makeTriangleNotation(name)))
            return;
    }
    for (const char* words : {"[is congruent to]", "[congruent to]", "[congruent]"}) {
        // Equal length and equal prefix together mean the whole run matches; a longer one such as
        // "[congruent figures]" goes on to the parser.
        if (t.length() == int(qstrlen(words)) && startsWithCaseInsensitive(t, words)) {
            append(makeCongruentSignNotation());
            return;
        }
    }
    auto* item = new MMathObject();
    item->parseText(run);
    appendOwned(item);
}

void MMathList::simplifyItems(int operation, MSimplifyOptions* options)
{
    for (int i = 0; i < count(); ++i) {
        MMathObject* item = itemAt(i);
        if (item->kind() == MMathObject::KindExpression && item->expression())
            item->expression()->simplify(operation, options);
        else if (item->kind() == MMathObject::KindEquation && item->equation())
            item->equation()->simplifySides(operation, options);
        else if (item->kind() == MMathObject::KindInequality && item->inequality())
            item->inequality()->simplifySides(operation, options);
        else
            continue;
        // Reached only by items whose content was simplified; the others leave through continue
        // and keep their cached measurements.
        item->invalidateCache();
    }
    m_cacheValid = 0;
}

// A value written without brackets ("3", "x = 3") would be plain text as mark-up; it is read as
// the one math item it plainly means, which is also how the debug texts of bars and integrals,
// written without inner brackets, read back.
void readValueMarkup(MMathList& list, const CString& markup, int width)
{
    // Any "[" takes the other branch, an escaped one included. Without one, "3" is read as "[3]",
    // and "line AB" becomes the line notation through convertBracketRun.
    if (markup.indexOf('[') < 0) {
        CString run = "[" + markup + "]";
        list.clear();
        list.convertBracketRun(run);
        list.wrapToWidth(width, nullptr);
        list.invalidateCache(1);
    } else {
        list.setText(markup, width, nullptr);
    }
    list.simplifyItems(kSimplifyFlatten);
}
