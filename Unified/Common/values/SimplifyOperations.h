// The operation codes of the expression algebra (MExpression::simplify and transform), which
// terms and variable lists pass on to the expressions in their subscripts.
#pragma once

// Plain ints, because callers store them and pass them through as ints; the numbers are fixed.
// Any other code leaves a tree as it is.

// The per-node simplifier over the tree: sums and products multiplied out, like terms added.
constexpr int kSimplifyExpand = 600;
// The clean-up pass, then the per-node factoring simplifier over the tree.
constexpr int kSimplifyFactor = 601;
// As kSimplifyExpand, then a quotient whose numerator is a sum divided out.
constexpr int kSimplifyDivideOut = 603;
// Expand, divide out and factor run on copies; the copy of lowest complexity wins.
constexpr int kSimplifySimplest = 604;
// Nested sums and products merged and every term leaf normalised; nothing else.
constexpr int kSimplifyFlatten = 605;
// The coefficient step and the clean-up pass only.
constexpr int kSimplifyTidy = 610;

// What a rule shared by both per-node simplifiers runs again on the part it rewrote: the
// factoring simplifier (the factoring routing passes this) or the expanding one (the expanding
// routing passes this).
constexpr int kResimplifyFactor = 800;
constexpr int kResimplifyExpand = 801;
