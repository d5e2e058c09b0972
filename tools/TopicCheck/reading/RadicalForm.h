// The simplest form of an answer with square roots, as the radical and distance checks read it.
#pragma once

#include <QString>

class MExpression;

// Empty when every square root's radicand is a whole number without a square factor (in letters:
// such a number times letters to the first power) and no quotient or negative power keeps a root
// in its denominator; else what is wrong.
QString radicalFormFault(const MExpression& e);
