// The numeric helpers that read an expression's value (NumericHelpers.h has those on plain
// numbers).
#pragma once

class MExpression;

// sameSign of the numeric values of the two expressions (no variable set); false when either has
// no value.
bool sameSignOfExpressions(MExpression a, MExpression b);
