/*
 * Turns typed plane commands into names, numbers and functions. A numeric call passes through the
 * name check first, then the argument split, then the evaluation of each argument, and stops at
 * the first error. Relations take another path: a lone y is looked for before a lone x, and the
 * other side becomes the function. Messages go back through the error argument for the caller to
 * show.
 */
#include "GraphCommandParsing.h"

#include "CStringArray.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "TextAndDataHelpers.h"
#include "TextHelpers.h"

#include <cmath>

const char* const kCommandBlanks = " \t\r\n";

namespace {

bool isNameChar(char c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '_';
}

// Index of the bracket closing the '(' at open, counting every kind of bracket; -1 when the
// group never closes.
int matchingClose(const CString& text, int open)
{
    int depth = 0;
    for (int i = open; i < text.length(); ++i) {
        const char c = text.charAt(i);
        if (c == '(' || c == '[')
            ++depth;
        else if ((c == ')' || c == ']') && --depth == 0)
            return i;
    }
    return -1;
}

CString typedText(const MExpression& e)
{
    // The text is produced from a copy, which leaves the caller's expression untouched.
    MExpression copy(e);
    CString out;
    return copy.inputText(out);
}

} // namespace

CString parseFunctionName(const CString& text, CString& error)
{
    error = CString();
    CString call(text);
    // Inner spaces go as well, so "my f(x)" is read as a call of "myf".
    call.removeChar(' ');
    call.strip(kCommandBlanks);
    const int open = call.indexOf('(');
    if (open < 0) {
        error = "No open paren";
        return CString();
    }
    // This has to precede the letter test below, which reads the first character of the name.
    if (open == 0) {
        error = "No function name";
        return CString();
    }
    if (!call.endsWith(")")) {
        error = "Function call must end with ')'";
        return CString();
    }
    // "f(1)+g(2)" ends with a bracket, but its first group closes at index 3 and not at 8, so it
    // is refused as a single call.
    if (matchingClose(call, open) != call.length() - 1) {
        error = "Last character does not close function call";
        return CString();
    }
    const CString name = call.left(open);
    if (!isAsciiLetter(name.charAt(0))) {
        error = "First character in function name must be a letter";
        return CString();
    }
    for (int i = 1; i < name.length(); ++i) {
        if (!isNameChar(name.charAt(i))) {
            error.format("Function name '%s' cannot contain the character '%c'", name.text(),
                         name.charAt(i));
            return CString();
        }
    }
    return name;
}

bool commandWordIs(const CString& text, const char* word, bool caseSensitive)
{
    CString command(text);
    command.stripLeading(kCommandBlanks);
    const CString w(word);
    if (command.length() < w.length())
        return false;
    const CString head = command.left(w.length());
    const bool same = caseSensitive ? head == w : head.compareCaseInsensitive(word) == 0;
    // "arc(1)" is led by "arc" because '(' cannot continue a name, while "arc2(1)" is not.
    return same && (command.length() == w.length() || !isNameChar(command.charAt(w.length())));
}

void splitCallArguments(const CString& text, CStringArray& arguments, CString& error)
{
    splitFunctionArguments(text, arguments, error);
    for (int i = 0; i < arguments.size(); ++i)
        arguments[i].strip(kCommandBlanks);
}

std::unique_ptr<double[]> parseNumericCall(const CString& text, CString& name, int& count,
                                          CString& error, int angleCode)
{
    // The count stays 0 until every argument has a value, so it never describes a partly filled
    // array.
    count = 0;
    error = CString();
    name = parseFunctionName(text, error);
    if (name.isEmpty())
        return nullptr;
    CStringArray arguments;
    splitCallArguments(text, arguments, error);
    if (!error.isEmpty())
        return nullptr;
    if (arguments.isEmpty()) {
        error = "Function parameter required";
        return nullptr;
    }
    std::unique_ptr<double[]> values(new double[size_t(arguments.size())]);
    for (int i = 0; i < arguments.size(); ++i) {
        MExpression e(arguments[i].text());
        if (!e.isValid()) {
            error.format("Invalid expression '%s'", arguments[i].text());
            return nullptr;
        }
        // The angle code must be set before evaluating: sin(90) is 1 under 90 and about 0.894
        // under 91.
        e.setDisplayOption(angleCode);
        // An infinite or NaN result is refused even when the evaluation reports success.
        if (!e.evaluate(values[size_t(i)]) || !std::isfinite(values[size_t(i)])) {
            error.format("Could not approximate %s", arguments[i].text());
            return nullptr;
        }
    }
    count = arguments.size();
    return values;
}

bool evaluateNumber(const CString& text, double& value, CString& error, int angleCode)
{
    MExpression e(text.text());
    if (!e.isValid()) {
        error.format("Invalid expression '%s'", text.text());
        return false;
    }
    e.setDisplayOption(angleCode);
    // The value may already be overwritten when this fails, so callers should use it only after
    // true.
    if (!e.evaluate(value) || !std::isfinite(value)) {
        error.format("Could not approximate '%s'", typedText(e).text());
        return false;
    }
    return true;
}

bool isLoneLetter(const MExpression& e, char letter)
{
    // Both tests are needed: the first asks for a bare letter, the second for this particular one.
    return e.isBareLetter(0, 1) && e.variableLetters() == CString(letter);
}

bool containsLetter(const MExpression& e, char letter)
{
    CString letters;
    e.variableLetterText(letters, 1);
    return letters.indexOf(letter) >= 0;
}

bool mathObjectToFunction(const MMathObject& object, MExpression& out, int& ofX, CString* error)
{
    if (object.kind() == MMathObject::KindExpression)
        return object.graphingExpression(out, ofX, error);
    if (object.kind() != MMathObject::KindEquation || !object.equation())
        return false;
    const MExpression left = object.equation()->leftSide();
    const MExpression right = object.equation()->rightSide();
    // y = f(x) read either way round, then x = f(y).
    const struct
    {
        // The row order is the priority: "y = x" matches the first row and gives out = x with ofX
        // 1, although x stands alone too.
        char letter;
        int ofX;
    } loneSides[] = {{'y', 1}, {'Y', 1}, {'x', 0}, {'X', 0}};
    for (const auto& side : loneSides) {
        // The other side must be free of the letter, so "y = y + 1" defines no function. On
        // failure neither out nor ofX is written here.
        if (isLoneLetter(left, side.letter) && !containsLetter(right, side.letter)) {
            out = right;
            ofX = side.ofX;
            return true;
        }
        if (isLoneLetter(right, side.letter) && !containsLetter(left, side.letter)) {
            out = left;
            ofX = side.ofX;
            return true;
        }
    }
    if (error)
        *error = "Isolate x or y on one side";
    return false;
}
