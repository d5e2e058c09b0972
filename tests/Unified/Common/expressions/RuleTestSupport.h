// Helpers for the tests of the rewriting rules: a rule applied to typed text, and the numeric
// value of a tree with its letters set, computed by substitution and evaluation only (never by
// the rules under test).
#pragma once

#include "ExpressionTestSupport.h"

#include <cmath>
#include <functional>
#include <string>

namespace RuleTestSupport {

using E = MExpression;
using Rule = std::function<void(E&)>;

// The letters the tests and the random trees use.
constexpr const char* kLetters = "xyab";

struct Point
{
    double values[4];
};

// The value with every letter of kLetters set from the point; false when it has none.
inline bool valueAt(const E& e, const Point& p, double& out)
{
    E copy(e);
    for (int i = 0; kLetters[i]; ++i)
        copy.substitute(kLetters[i], E(p.values[i]), 0);
    return copy.evaluate(out) && std::isfinite(out);
}

inline bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

inline E applied(const char* typed, const Rule& rule)
{
    E e(typed);
    rule(e);
    return e;
}

inline std::string typedText(E e)
{
    CString out;
    e.inputText(out);
    return out.text();
}

} // namespace RuleTestSupport
