// An expression simplified as a copy, for code that works on values and keeps the expression it
// started from: the engine's solvers, coordinates and conics, and through ExpressionShortcuts.h the
// topics.
#pragma once

#include "SimplifyOperations.h"

class MExpression;

// A copy of e simplified by the operation (kSimplifyExpand, as MExpression::simplify by default).
MExpression simplified(MExpression e, int operation = kSimplifyExpand);
