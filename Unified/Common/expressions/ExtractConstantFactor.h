// The numeric factor divided out of an expression, so that a quadratic's leading coefficient can
// be judged once a common whole-number factor is gone.
#pragma once

class MExpression;

// When the factored form (601) of the expression is a product one of whose factors carries a
// real coefficient other than 1, out takes that coefficient (the first such factor's) and the
// expression becomes the factored form without it: 2x^2 + 4x gives 2 and x(x + 2), where
// MExpression::splitOffTermFactor would take 2x. Otherwise out is 1 and nothing changes.
// Returns out.
MExpression& extractConstantFactor(MExpression& expression, MExpression& out);
