// Small tests the derivative rules share (MExpressionDerivative.cpp).
#pragma once

#include "MExpression.h"

namespace DerivativeSupport {

// A term leaf somewhere below has the letter among its variables (a nonzero coefficient, the
// letter without subscript and with an exponent that does not cancel).
bool containsLetter(const MExpression& node, char letter);
// No term leaf has a variable; e and pi count as variables here.
bool isTidyConstant(const MExpression& node);
// Equal in value to the integer (isEqual; a term leaf is read directly).
bool equalsNumber(const MExpression& node, int n);

} // namespace DerivativeSupport
