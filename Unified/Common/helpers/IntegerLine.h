// The line through the values at 0 and 1 of the difference of two sides with integer numbers,
// and the slope of one such side, read off the trees exactly, so that an equation builder can
// judge a draw without simplifying, solving or differentiating it; and the line of a difference
// of sides with integer or fraction numbers read exactly, so that a builder can check the
// solution the engine found against arithmetic that never leaves exact numbers.
#pragma once

#include <QtGlobal>

class MExpression;

// Both read sides built only of sums, products and term leaves with real integer coefficients
// and no letter but the given one, a leaf's exponents from 0 up and adding up to 7 at most. Each
// answers false, its outputs untouched, for a side of any other form, a letter the engine reads as
// a number (e, i) or a number beyond 2^60 on the way.

// intercept = (left - right) at 0 and slope = (left - right) at 1 minus the intercept, so that
// left - right is slope x + intercept whenever it is linear.
bool integerLineOfDifference(const MExpression& left, const MExpression& right, char letter,
                             qint64& slope, qint64& intercept);
// The side multiplied out, also false when it is of degree above 7. linear: it is of degree 1 at
// most; slope is then its coefficient of the letter (0 for a number), which is what its
// derivative simplifies to.
bool integerSlopeOfSide(const MExpression& side, char letter, bool& linear, qint64& slope);

// A fraction in lowest terms with a positive denominator, both parts within 2^62.
struct ExactRatio
{
    qint64 numerator = 0;
    qint64 denominator = 1;

    bool isZero() const { return numerator == 0; }
    bool operator==(const ExactRatio& other) const
    {
        return numerator == other.numerator && denominator == other.denominator;
    }
};

// left - right = slope x + intercept, computed exactly: both sides built only of sums, products,
// quotients by a nonzero number and term leaves with real integer, fraction or mixed-number
// coefficients and no letter but the given one (exponents from 0 up). False, the outputs
// untouched, for a side of any other form (a decimal number among them: the engine's fraction
// arithmetic writes a decimal where an exact result left 32 bits), a letter the engine reads as
// a number, a difference of degree above 1, or a number beyond 2^62 on the way.
bool exactLineOfDifference(const MExpression& left, const MExpression& right, char letter,
                           ExactRatio& slope, ExactRatio& intercept);
// The exact value of a number written in the same forms without a letter; false otherwise.
bool exactValueOf(const MExpression& number, ExactRatio& value);
// The side multiplied out in the same forms, also false when it is of degree above 7; linear:
// it is of degree 1 at most, and slope is then its coefficient of the letter.
bool exactSlopeOfSide(const MExpression& side, char letter, bool& linear, ExactRatio& slope);
// The same for sides whose numbers may also be decimals, in doubles: false where a value stops
// being finite.
bool numericSlopeOfSide(const MExpression& side, char letter, bool& linear, double& slope);
bool numericLineOfDifference(const MExpression& left, const MExpression& right, char letter,
                             double& slope, double& intercept);
// The root -intercept / slope of a line with a nonzero slope; false for a zero slope or a root
// beyond 2^62.
bool exactRootOfLine(const ExactRatio& slope, const ExactRatio& intercept, ExactRatio& root);
// a + b, a - b, a b and a / b of exact ratios; false for a zero divisor or a part beyond 2^62.
bool exactSum(const ExactRatio& a, const ExactRatio& b, ExactRatio& out);
bool exactDifference(const ExactRatio& a, const ExactRatio& b, ExactRatio& out);
bool exactProduct(const ExactRatio& a, const ExactRatio& b, ExactRatio& out);
bool exactQuotient(const ExactRatio& a, const ExactRatio& b, ExactRatio& out);
