// Checking and evaluating the typed commands of user graph elements: "name(arg, ...)" calls and
// plain expressions that must have a numeric value. Problems come back as messages for the user.
#pragma once

#include "CString.h"

// The function name of a call text, or empty with error set. Checks, first failure wins:
//   no '('                          "No open paren"
//   '(' first                       "No function name"
//   last byte not ')'               "Function call must end with ')'"
//   the first group closes early    "Last character does not close function call"
//   name not starting with a letter "First character in function name must be a letter"
//   other than [A-Za-z0-9_] in name "Function name '%s' cannot contain the character '%c'"
// Blanks at both ends are ignored. Success leaves error as it was.
CString validateFunctionCall(CString text, CString& error);

// The call's argument values, evaluated at the angle mode (90 degrees, 91 radians): a new array
// of count doubles the caller deletes with delete[], or null with error set. name receives the
// function name; count and error are cleared first.
double* parseFunctionCall(CString text, CString& name, int& count, CString& error, int angleMode);

// The numeric value of an expression text at the angle mode. False with error
// "Invalid expression '%s'" (the text) when it does not parse, or "Could not approximate '%s'"
// (the parsed tree's debug text) when it has no value, a free variable for instance.
bool evaluateExpressionText(const CString& text, double& value, CString& error, int angleMode);
