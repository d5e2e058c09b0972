// The random typed expressions of the value-preservation check: small integers, fractions,
// decimals and the letters x, y and z under every node kind the reader builds. Shared with the
// check that records the simplified texts of a large corpus.
#pragma once

#include "RandomNumbers.h"

#include <string>

namespace RandomExpressionText {

inline const char kLetters[] = {'x', 'y', 'z'};

// Set when the expression drawn holds a function at a special angle whose exact value is 0
// (sin 180, cos 90, tan 0, cot 270, ...). In floating point such a value is a rounding remnant
// (cos of pi/2 is about 6.1e-17) that the evaluator does not take for zero, so log(5, cot 90)
// has a "value" although the expression is undefined; the simplifier, knowing cot 90 = 0,
// rightly makes it invalid.
inline bool drewExactZero = false;

inline std::string number()
{
    switch (randomInt(0, 3)) {
    case 0:
        return std::to_string(randomInt(0, 9));
    case 1:
        return "(" + std::to_string(randomInt(-6, -1)) + ")";
    case 2:
        return "(" + std::to_string(randomInt(1, 7)) + "/" + std::to_string(randomInt(2, 9)) + ")";
    default:
        return std::to_string(randomInt(0, 4)) + "." + std::to_string(randomInt(1, 9));
    }
}

inline std::string leafText()
{
    if (percentChance(45))
        return number();
    std::string letter(1, kLetters[randomInt(0, 2)]);
    if (percentChance(30))
        return std::to_string(randomInt(2, 5)) + letter;
    return letter;
}

// A small whole number in brackets, for the operands that must be whole: counts, indices.
inline std::string smallWhole(int low, int high)
{
    const int n = randomInt(low, high);
    return n < 0 ? "(" + std::to_string(n) + ")" : std::to_string(n);
}

inline std::string expressionText(int depth)
{
    if (depth <= 0 || percentChance(20))
        return leafText();
    const std::string a = expressionText(depth - 1);
    switch (randomInt(0, 27)) {
    case 0:
    case 1:
        return "(" + a + "+" + expressionText(depth - 1) + ")";
    case 2:
        return "(" + a + "-" + expressionText(depth - 1) + ")";
    case 3:
    case 4:
        return "(" + a + "*" + expressionText(depth - 1) + ")";
    case 5:
    case 6:
        return "(" + a + "/" + expressionText(depth - 1) + ")";
    case 7:
        return "(" + a + ")^" + smallWhole(-2, 3);
    case 8:
        return "(" + a + ")^(" + std::to_string(randomInt(1, 3)) + "/" +
               std::to_string(randomInt(2, 3)) + ")";
    case 9:
        return "sqrt(" + a + ")";
    case 10:
        return "root(" + smallWhole(2, 4) + "," + a + ")";
    case 11:
        return "log(" + smallWhole(2, 10) + "," + a + ")";
    case 12:
        return "ln(" + a + ")";
    case 13:
        return "sin(" + a + ")";
    case 14:
        return "cos(" + a + ")";
    case 15:
        return "tan(" + a + ")";
    case 16: {
        const char* names[] = {"sec", "csc", "cot"};
        return std::string(names[randomInt(0, 2)]) + "(" + a + ")";
    }
    case 17: {
        const char* names[] = {"asin", "acos", "atan", "asec", "acsc", "acot"};
        return std::string(names[randomInt(0, 5)]) + "(" + a + ")";
    }
    case 18:
    case 19:
        return "abs(" + a + ")";
    case 20:
        return "int(" + a + ")";
    case 21:
        return "factorial(" + (percentChance(50) ? smallWhole(-1, 8) : a) + ")";
    case 22:
        return "perm(" + smallWhole(0, 7) + "," + smallWhole(0, 7) + ")";
    case 23:
        return "comb(" + smallWhole(0, 7) + "," + smallWhole(0, 7) + ")";
    case 24: {
        // Exact values at the special angles.
        const char* names[] = {"sin", "cos", "tan", "sec", "csc", "cot"};
        // The angle is drawn first, as the seeds of the corpus have always drawn it.
        const int angle = 15 * randomInt(-6, 24);
        const int function = randomInt(0, 5);
        const bool sineLike = function == 0 || function == 2;
        const bool cosineLike = function == 1 || function == 5;
        if ((sineLike && angle % 180 == 0) || (cosineLike && (angle - 90) % 180 == 0))
            drewExactZero = true;
        return std::string(names[function]) + "(" + std::to_string(angle) + ")";
    }
    case 25: {
        const char* names[] = {"asin", "acos", "atan", "asec", "acsc", "acot"};
        const char* values[] = {"0",           "1",       "(-1)",        "(1/2)", "(-1/2)",
                                "(sqrt(3)/2)", "sqrt(3)", "(sqrt(2)/2)", "2",     "(-2)"};
        return std::string(names[randomInt(0, 5)]) + "(" + values[randomInt(0, 9)] + ")";
    }
    case 26:
        return "-" + a;
    default:
        return "(" + a + ")^2";
    }
}

} // namespace RandomExpressionText
