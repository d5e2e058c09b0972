// The one-line forms topics write their maths in: an expression simplified as a copy, its value as
// a number, a square root, and a text as a list of one item.
#pragma once

#include "SimplifiedExpression.h"

class CString;
class MExpression;
class MMathList;

// simplified(e, operation), a copy of e simplified, is the engine's own (SimplifiedExpression.h).

// The value of e, or unevaluable when e has no finite number (a letter, a division by zero).
double valueOf(const MExpression& e, double unevaluable = 0.0);
// The square root of the radicand as a root node, not simplified: squareRootOf(8) stays √8.
MExpression squareRootOf(const MExpression& radicand);
// The text as the one plain-text item of a list.
MMathList textList(const CString& text);
