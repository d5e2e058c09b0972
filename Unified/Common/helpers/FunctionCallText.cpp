/*
 * Turns typed text into a function name, an array of arguments or a single number, with an error
 * message on failure. parseFunctionCall lets validateFunctionCall check the outer form before it
 * reads the arguments, while evaluateExpressionText handles plain expressions on its own.
 */
#include "FunctionCallText.h"

#include "MExpression.h"
#include "MExpressionParser.h"
#include "TextHelpers.h"

CString validateFunctionCall(CString text, CString& error)
{
    text.stripTrailing(' ');
    text.stripLeading(' ');
    const int open = text.indexOf('(');
    if (open < 0) {
        error = "No open paren";
        return CString();
    }
    if (open == 0) {
        error = "No function name";
        return CString();
    }
    if (!text.endsWith(")")) {
        error = "Function call must end with ')'";
        return CString();
    }
    // The test starts at the first '(' and so skips the name; "f(1)+g(2)" ends with ')' but fails
    // here, because its first group closes early.
    if (!isWrappedInParentheses(text.text() + open)) {
        error = "Last character does not close function call";
        return CString();
    }
    if (!isAsciiLetter(text.charAt(0))) {
        error = "First character in function name must be a letter";
        return CString();
    }
    const CString name = text.left(open);
    for (int i = 0; i < name.length(); ++i) {
        const char c = name.charAt(i);
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '_') {
            error.format("Function name '%s' cannot contain the character '%c'", name.text(), c);
            return CString();
        }
    }
    return name;
}

double* parseFunctionCall(CString text, CString& name, int& count, CString& error, int angleMode)
{
    count = 0;
    error = CString();
    name = validateFunctionCall(text, error);
    // A valid name holds at least one letter, so an empty one can stand for failure.
    if (name.isEmpty())
        return nullptr;
    // Validation trimmed its own copy, so the text goes on as typed, name included.
    return parseNumberList(text, count, error, angleMode);
}

bool evaluateExpressionText(const CString& text, double& value, CString& error, int angleMode)
{
    MExpression expression(text.text());
    if (!expression.isLegal()) {
        error.format("Invalid expression '%s'", text.text());
        return false;
    }
    expression.setDisplayOption(angleMode);
    double result = 0.0;
    if (!expression.evaluate(result)) {
        error.format("Could not approximate '%s'", expression.toString().text());
        return false;
    }
    value = result;
    return true;
}
