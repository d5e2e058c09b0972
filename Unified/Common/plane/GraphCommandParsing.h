// Reading the calls a teacher types on a coordinate plane: the name of a call, its numeric
// arguments, one number, and the function a typed relation denotes.
#pragma once

#include "CString.h"

#include <memory>

class CStringArray;
class MExpression;
class MMathObject;

// Blanks, tabs and line ends at both ends of a command.
extern const char* const kCommandBlanks;

// The name before the first '(' of "name(...)", blanks removed. Empty, with the error set, when
// the text is no call: "No open paren", "No function name", "Function call must end with ')'",
// "Last character does not close function call", "First character in function name must be a
// letter", "Function name '%s' cannot contain the character '%c'" (names: letters, digits, '_').
CString parseFunctionName(const CString& text, CString& error);

// Whether the command is led by the word: the text (blanks at both ends ignored) starts with it
// and the next character, if any, cannot continue a name. A command is known by its whole
// word, so "arcsin(x)" is not "arc" and "systems" is not "system".
bool commandWordIs(const CString& text, const char* word, bool caseSensitive);

// The arguments of "name(a, b, ...)" (splitFunctionArguments) without the blanks around each.
void splitCallArguments(const CString& text, CStringArray& arguments, CString& error);

// name(e1, e2, ...) with every argument evaluated as a number under the display code angleCode
// (90 degrees, 91 radians). Null with count 0 and the error set when the name, the split, a
// parse ("Invalid expression '%s'") or a value ("Could not approximate %s") fails, or when there
// are no arguments ("Function parameter required").
std::unique_ptr<double[]> parseNumericCall(const CString& text, CString& name, int& count,
                                          CString& error, int angleCode);

// One number from the text under angleCode; false with "Invalid expression '%s'" or "Could not
// approximate '%s'" (the expression's text).
bool evaluateNumber(const CString& text, double& value, CString& error, int angleCode);

// The function a typed object denotes: an expression whose only variable is y is x = f(y)
// (ofX 0); another with at most one variable is y = f(x) (ofX 1), with more "Too many
// variables". An equation with a lone y (or Y) on one side and none on the other gives y = that
// side; failing that a lone x (or X) gives x = that side; otherwise "Isolate x or y on one
// side". Any other kind fails without a message. error may be null.
bool mathObjectToFunction(const MMathObject& object, MExpression& out, int& ofX, CString* error);

// Whether e is exactly the variable letter, and whether the letter occurs in e.
bool isLoneLetter(const MExpression& e, char letter);
bool containsLetter(const MExpression& e, char letter);
