// Reading solution sets back as numbers, for the tests of solving, excluded values and
// discontinuities.
#pragma once

#include "MExpression.h"
#include "MSolutionSet.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace SolveTestSupport {

// The typed text flattened as an equation's sides are.
inline MExpression typed(const char* text)
{
    MExpression e(text);
    e.simplify(kSimplifyFlatten);
    return e;
}

// The numeric values of the listed solutions, ascending; a value without one gives NaN.
inline std::vector<double> numericValues(const MSolutionSet& set)
{
    std::vector<double> out;
    for (int i = 0; i < set.count(); ++i) {
        MExpression value;
        set.getSolution(i, value);
        double v = 0;
        out.push_back(value.evaluate(v) ? v : std::numeric_limits<double>::quiet_NaN());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The values as "-2 3" (ascending, 6 significant digits, "-0" written "0"); "all" for all real
// numbers, "all except " and the list for the excepting mode.
inline std::string valuesText(const MSolutionSet& set)
{
    std::string out;
    if (set.mode() == MSolutionSet::AllReals)
        return "all";
    if (set.mode() == MSolutionSet::AllRealsExcept)
        out = "all except ";
    bool first = true;
    for (double v : numericValues(set)) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.6g", v == 0.0 ? 0.0 : v);
        out += (first ? "" : " ") + std::string(buffer);
        first = false;
    }
    return out;
}

} // namespace SolveTestSupport
