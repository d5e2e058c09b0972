// The corpus the expression benchmark runs and the simplification record test replays: typed
// texts of every notation, texts whose standard simplification really rewrites them, and seeded
// random trees of sums, products, quotients and powers.
#pragma once

#include "RandomNumbers.h"

#include <string>
#include <vector>

namespace ExpressionBenchCorpus {

inline const char* const kTyped[] = {
    "3x^2 - 4x + 1",       "(x+1)/(x-1)",      "sqrt(2)/2",           "abs(-3.5y)", "2^(x+1) * 3^x",
    "log(2, 8) + ln(x)",   "x_[n+1] + y_2",    "sin(x)^2 + cos(x)^2", "comb(5, 2)", "perm(4, 1)",
    "1/2 + 1/3",           "2x + 3x",          "(a+b)(a-b)",          "-(x-2)",     "4PI r^2",
    "root(3, 27)",         "x^-2 y^3 / (2xy)", "0.25 + 3/4",          "5!",         "int(2.7)",
    "lim(x, 0, sin(x)/x)", "e^(2i PI)",        "(2/3)x - 1/6",        "12.5/(2PI)",
};

// Functions, roots, logarithms and powers whose standard simplification really rewrites them.
inline const char* const kSimplifying[] = {
    "sin(PI/6) + cos(PI/3)",
    "tan(PI/4)^2",
    "sin(x)/cos(x)",
    "2sin(x)cos(x)",
    "sqrt(8) + sqrt(18)",
    "root(3, 54)",
    "root(4, 16x^4)",
    "sqrt(12x^2 y^3)",
    "log(2, 32)",
    "log(3, 1/9)",
    "log(10, 1000x)",
    "ln(e^3)",
    "abs(-4) + abs(x^2)",
    "abs(-2x)/abs(x)",
    "8^(2/3)",
    "16^(-3/4)",
    "x^(1/2) x^(3/2)",
    "(x^3)^(2/3)",
    "(4x^2)^(1/2)",
    "27^(1/3) + 4^(1/2)",
    "(6x^2 y)/(9x y^3)",
    "(x^2-1)/(x-1)",
    "(2/3)/(4/9)",
    "(a^2 b)/(a b^2)",
    "sqrt(x)/x",
    "1/sqrt(2)",
    "(1/2)^-3",
    "sqrt(2) sqrt(6)",
    "cos(0) - sin(PI)",
    "2^3 * 2^-5",
    "root(3, x^6) / x",
    "log(4, 2) + log(9, 3)",
};

// A random tree of sums, products, quotients and powers over small numbers and letters, written
// in the typed syntax.
inline std::string randomTyped(int depth)
{
    if (depth <= 0 || randomInt(0, 3) == 0) {
        static const char* const leaves[] = {"x", "y", "2", "3", "7", "1/2", "0.5", "a", "PI"};
        return leaves[randomInt(0, 8)];
    }
    static const char* const ops[] = {"+", "-", "*", "/", "^"};
    const char* op = ops[randomInt(0, 4)];
    const std::string right = *op == '^' ? std::to_string(randomInt(2, 3)) : randomTyped(depth - 1);
    return "(" + randomTyped(depth - 1) + op + right + ")";
}

// The 512 texts: the fixed ones, then random trees drawn from seed 2026.
inline std::vector<std::string> corpus()
{
    std::vector<std::string> out;
    for (const char* text : kTyped)
        out.emplace_back(text);
    for (const char* text : kSimplifying)
        out.emplace_back(text);
    threadSrand(2026);
    while (out.size() < 512)
        out.push_back(randomTyped(4));
    return out;
}

} // namespace ExpressionBenchCorpus
