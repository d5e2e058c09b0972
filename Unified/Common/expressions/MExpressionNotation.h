// The read-only notation predicates that decide brackets, multiplication signs, flatness and
// tallness, shared by the LaTeX and AsciiMath writers and the typesetter of expressions.
#pragma once

class MExpression;
class MVariable;

// Every function here looks at one node and its children and changes nothing. The text forms and
// the drawing call the same functions, so a formula is bracketed and signed the same way on paper
// and in its LaTeX or AsciiMath text. MExpression::isFlat and MExpression::hasTallOperator, the
// two predicates the math values ask through the node itself, are defined with these
// (MExpressionNotation.cpp).
//
// Terms as these predicates use them: a constant term is a term leaf without variables (e and pi
// not counted); the term 1 and the term -1 are term leaves equal to 1 or -1 with no variable
// factor at all; a bare letter is a term leaf with the real coefficient 1 and exactly one factor,
// not pi, with exponent 1 (e counts as a letter).

// A summation, limit or integral anywhere below, also inside the expression subscripts of term
// leaves. Tall parts make a stacked fraction or an exponent use display style in LaTeX.
bool containsTallNotation(const MExpression& node);

// A quotient of two constant terms (pi and e allowed: pi/2 is one).
bool isNumberFraction(const MExpression& node);
// A number fraction, or a product of exactly two factors, the term 1 or -1 and a number fraction.
bool isSignedNumberFraction(const MExpression& node);
// A quotient written as a fraction bar: quotient form 101, or form 103 with two term leaves
// neither of whose coefficients is a mixed number.
bool isStackedQuotient(const MExpression& node);
// An evaluation bar of the one-value form, written f(a). Between the operands of an inline
// quotient two of them read as values already and take no brackets.
bool isEvaluationAtOneValue(const MExpression& node);

// Whether the node needs brackets as the base of a power, the operand of a factorial or a factor
// of a juxtaposed (203) product: everything but bars, matrices, the term 1, non-negative numbers
// and bare symbols (e and pi included).
bool needsBracketsAsBase(const MExpression& node);

// sin..cot (kinds 20-25); kind 0 asks about the node's own kind.
bool isTrigFunction(const MExpression& node, int kind = 0);
// The partner of a trigonometric kind and its inverse (20<->26, 21<->27, 22<->28, 23<->34,
// 24<->35, 25<->36); 0 for any other kind. Kind 0 asks about the node's own kind.
int trigPartnerKind(const MExpression& node, int kind = 0);
// A power of sin..cot with a positive whole exponent, written sin^2 x.
bool isTrigPower(const MExpression& node);
// A four-child limit whose direction (fourth child) equals -1 in value.
bool isLimitFromLeft(const MExpression& node);

// A term leaf with the real coefficient 1 and at least one factor, or a product whose first
// factor is one.
bool startsWithBareVariable(const MExpression& node);
// The last factor, followed down through products, is a real number term (e and pi allowed).
bool endsWithRealNumber(const MExpression& node);
// True, with out set to that variable with exponent 1, when the tree has exactly one distinct
// variable (e and pi without subscripts and zero exponents left out).
bool singleVariable(const MExpression& node, MVariable& out);

// Whether a factor of a product is written in brackets: the product sign code decides the rule
// (203 brackets everything but powers whose base is bracketed already).
bool factorNeedsBrackets(const MExpression& factor, int isFirst, int omitSign, int productSignCode);
// Whether an explicit multiplication sign goes between the adjacent factors left (at leftIndex)
// and right of the product; leadingUnit is the product's flag for a hidden leading 1 or -1 and is
// only set for leftIndex 0. Numbers before letters, letters before brackets and powers of
// letters are juxtaposed; two numbers, a letter before a number and most function notations get
// a sign.
bool needsMultiplicationSign(const MExpression& product, const MExpression& left,
                             const MExpression& right, int leftIndex, int leadingUnit);

// The function letter of the composition and derivative notations: the term 1, or a letter with
// the real coefficient 1 and exponent 1 that is neither pi nor e (f, g, y). Such a function is
// written and drawn bare (f, f', dy/dx); anything else is bracketed or set apart. The text forms
// and the typesetters of compositions, Lagrange and Leibniz derivatives all ask this one rule.
bool isFunctionLetter(const MExpression& node);
// Whether one function of a composition is bracketed: all but a term leaf, a power of a function
// letter (f^-1) and a Lagrange derivative of a function letter (f').
bool compositionPartNeedsBrackets(const MExpression& node);
// The variable of a Leibniz derivative that is written inside one term with d (dx, dx^2): a
// letter with the real coefficient 1 and exponent 1, not pi (the letter e counts, i does not).
bool isDerivativeVariableLetter(const MExpression& node);
// The argument of sin..cot and their inverses is bracketed when it is a sum, a product or itself
// one of sin..cot: sin(x+1), sin(2x), cos(sin x), but sin x and sin x/2.
bool functionArgumentNeedsBrackets(const MExpression& argument);
// The argument of a logarithm is bracketed when it is a sum or a product.
bool logArgumentNeedsBrackets(const MExpression& argument);
// The expression of a limit is bracketed when it is a sum or a quotient with the division sign.
bool limitFunctionNeedsBrackets(const MExpression& function);
// The function after a Leibniz operator d/dx (one that is not a function letter) is bracketed
// unless it is a logarithm or one of sin..cot.
bool leibnizFunctionNeedsBrackets(const MExpression& function);
