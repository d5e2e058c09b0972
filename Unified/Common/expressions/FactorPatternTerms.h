// The term arithmetic the factoring patterns share (squares and cubes of monomials, the
// quadratic and cubic searches over whole numbers).
#pragma once

#include "MTerm.h"

class MExpression;
class MNumber;

// An integer with no imaginary part.
bool isRealIntegerNumber(const MNumber& n);

// The variable part of a term: coefficient 1, every letter and symbol kept. pi stays in it, so a
// term with an odd power of pi has no square root and pi is never lost from the factors.
MTerm variablePartOf(const MTerm& t);

// The monomial whose index-th power is the variable part (every exponent divided by the index);
// false when an exponent is no multiple of it.
bool variableRootOf(const MTerm& variablePart, int index, MTerm& out);

// Whether variableRootOf(variablePartOf(t), index, ...) certainly fails, seen on the term itself:
// a simplified term with combined factors, one exponent no multiple of the index. False when it
// cannot be seen at once (then the root must be tried).
bool isPlainlyNoPower(const MTerm& t, int index);

// number * monomial as a new term leaf.
MExpression* scaledLeaf(const MNumber& number, const MTerm& monomial);
