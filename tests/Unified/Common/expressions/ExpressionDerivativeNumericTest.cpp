// The symbolic derivative checked against numbers: random functions of x (sums, products,
// quotients, integer and rational powers, roots, logarithms, exponentials, trigonometric and
// inverse trigonometric functions, nested into each other) are differentiated and simplified with
// 600, and the result is compared at random points with a central difference of the original.
//
// A point counts only where the original is smooth: the central differences at two step sizes
// must agree (a jump, a kink or a domain edge between them shows as a disagreement), and both
// the original around the point and the derivative at it must have values. The two differences
// are combined by Richardson extrapolation, whose error is far below the tolerance.
//
// Each function is drawn from its own seed (index plus 5000), printed on failure. The ctest run
// checks 1000 functions; ONDREL_DERIVATIVE_FUNCTIONS=20000 checks more, and
// ONDREL_DERIVATIVE_SEED moves the first seed.
#include "MExpression.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using E = MExpression;

int setting(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

std::string whole(int low, int high, bool nonZero = false)
{
    const int n = randomInt(low, high, nonZero);
    return n < 0 ? "(" + std::to_string(n) + ")" : std::to_string(n);
}

std::string leaf()
{
    switch (randomInt(0, 5)) {
    case 0:
        return whole(-5, 7, true);
    case 1:
        return "(" + std::to_string(randomInt(1, 7)) + "/" + std::to_string(randomInt(2, 5)) + ")";
    case 2:
        return whole(2, 5) + "x";
    case 3:
        return "x^" + whole(-3, 4, true);
    default:
        return "x";
    }
}

std::string functionText(int depth)
{
    if (depth <= 0 || percentChance(15))
        return leaf();
    const std::string a = functionText(depth - 1);
    switch (randomInt(0, 24)) {
    case 0:
    case 1:
        return "(" + a + "+" + functionText(depth - 1) + ")";
    case 2:
        return "(" + a + "-" + functionText(depth - 1) + ")";
    case 3:
    case 4:
        return "(" + a + ")*(" + functionText(depth - 1) + ")";
    case 5:
    case 6:
        return "(" + a + ")/(" + functionText(depth - 1) + ")";
    case 7:
        return "(" + a + ")^" + whole(-3, 4, true);
    case 8:
        return "(" + a + ")^(" + whole(-4, 5, true) + "/" + std::to_string(randomInt(2, 5)) + ")";
    case 9:
        return "sqrt(" + a + ")";
    case 10:
        return "root(" + std::to_string(randomInt(3, 4)) + "," + a + ")";
    case 11:
        return "ln(" + a + ")";
    case 12:
        return "log(" + std::to_string(randomInt(2, 10)) + "," + a + ")";
    case 13:
        return "e^(" + a + ")";
    case 14:
        return std::to_string(randomInt(2, 5)) + "^(" + a + ")";
    case 15:
        return "(" + a + ")^(" + functionText(depth - 1) + ")";
    case 16:
        return "sin(" + a + ")";
    case 17:
        return "cos(" + a + ")";
    case 18: {
        static const char* const names[] = {"tan", "sec", "csc", "cot"};
        return std::string(names[randomInt(0, 3)]) + "(" + a + ")";
    }
    case 19:
    case 20: {
        static const char* const names[] = {"arcsin", "arccos", "arctan",
                                            "arcsec", "arccsc", "arccot"};
        return std::string(names[randomInt(0, 5)]) + "(" + a + ")";
    }
    case 21:
        return "log(" + a + "," + functionText(depth - 1) + ")";
    default:
        return "(" + whole(-4, 5, true) + ")*(" + a + ")";
    }
}

bool valueAt(const E& e, double x, double& out)
{
    return e.evaluate(out, 'x', x) && std::isfinite(out);
}

// The central difference with step h; false where the function has no value on either side, or
// where its size leaves the difference to rounding (a large constant beside a small change).
bool centralDifference(const E& f, double x, double h, double& out)
{
    double left = 0;
    double right = 0;
    double middle = 0;
    if (!valueAt(f, x - h, left) || !valueAt(f, x + h, right) || !valueAt(f, x, middle))
        return false;
    out = (right - left) / (2 * h);
    const double rounding = 1e-15 * std::max(std::fabs(left), std::fabs(right)) / h;
    return std::isfinite(out) && rounding <= 1e-9 * std::max(1.0, std::fabs(out));
}

// A power of a negative constant to a variable exponent has real values at scattered points only
// (where the exponent happens to be a fraction with an odd denominator), so it has no derivative
// even where a few neighbouring values agree.
bool hasNegativeBaseUnderVariableExponent(const E& e)
{
    double base = 0;
    if (e.kind == E::Power && e.children.count() == 2 && e.children.at(0)->evaluate(base) &&
        base < 0 && e.children.at(1)->containsVariable('x'))
        return true;
    for (const E* child : e.children) {
        if (hasNegativeBaseUnderVariableExponent(*child))
            return true;
    }
    return false;
}

// The derivative estimated from differences where the function is smooth around x: the central
// differences at steps h and h/2 agree to well within the tolerance (their gap is the h^2 error
// term, which a kink, a jump, a domain edge or rounding noise in a large value inflates), and are
// combined by Richardson extrapolation.
bool smoothDerivative(const E& f, double x, double& estimate)
{
    const double h = 1e-4 * std::max(1.0, std::fabs(x));
    double coarse = 0;
    double fine = 0;
    if (!centralDifference(f, x, h, coarse) || !centralDifference(f, x, h / 2, fine))
        return false;
    const double scale = std::max(1.0, std::fabs(fine));
    if (std::fabs(coarse - fine) > 1e-7 * scale || scale > 1e6)
        return false;
    estimate = (4 * fine - coarse) / 3;
    return true;
}

struct Tally
{
    int functions = 0;
    int checkedFunctions = 0;
    int checkedPoints = 0;
};

// Checks one function at a few random points; adds a failure naming the seed on a mismatch.
void checkFunction(quint32 seed, Tally& tally)
{
    threadSrand(seed);
    const std::string text = functionText(randomInt(1, 3));
    E f(text.c_str());
    if (f.kind == E::Invalid)
        return;
    f.setDisplayOption(E::AngleRadians);
    ++tally.functions;

    E raw(f);
    ASSERT_TRUE(raw.derivative('x')) << "seed " << seed << ": " << text;
    E d(raw);
    d.simplify(kSimplifyExpand);

    int checked = 0;
    for (int attempt = 0; attempt < 12 && checked < 3; ++attempt) {
        const double x = randomInt(-3000, 3000) / 1000.0 + randomInt(1, 999) / 1.0e6;
        double estimate = 0;
        if (!smoothDerivative(f, x, estimate))
            continue;
        // Only a function that is nowhere smooth (a negative base under a variable exponent has
        // values at scattered points only) may lose its derivative altogether.
        if (d.kind == E::Invalid && hasNegativeBaseUnderVariableExponent(f))
            return;
        if (d.kind == E::Invalid) {
            double unsimplified = 0;
            FAIL() << "seed " << seed << ": " << text << " is smooth at x = " << x
                   << " but its derivative is invalid"
                   << (valueAt(raw, x, unsimplified) ? " (before simplifying it has a value)"
                                                     : " (before simplifying too)");
        }
        double symbolic = 0;
        if (!valueAt(d, x, symbolic))
            continue;
        ++checked;
        const double tolerance = 1e-6 * std::max(1.0, std::fabs(estimate));
        if (std::fabs(symbolic - estimate) <= tolerance)
            continue;
        // Tell a wrong derivative from a simplification that changed a right one's value.
        double unsimplified = 0;
        const bool rawAgrees =
            valueAt(raw, x, unsimplified) && std::fabs(unsimplified - estimate) <= tolerance;
        ADD_FAILURE() << "seed " << seed << ": d/dx " << text << " = " << d.toString().text()
                      << " at x = " << x << ": symbolic " << symbolic << ", difference " << estimate
                      << (rawAgrees ? "; the derivative before simplifying agrees"
                                    : "; the derivative before simplifying disagrees too");
    }
    if (checked > 0)
        ++tally.checkedFunctions;
    tally.checkedPoints += checked;
}

} // namespace

TEST(ExpressionDerivativeNumeric, SymbolicDerivativeMatchesCentralDifference)
{
    const int count = setting("ONDREL_DERIVATIVE_FUNCTIONS", 1000);
    const int first = setting("ONDREL_DERIVATIVE_SEED", 5000);
    Tally tally;
    for (int index = 0; index < count; ++index)
        checkFunction(quint32(first + index), tally);
    // The check must not pass by skipping: most functions have points where they are smooth.
    EXPECT_GE(tally.checkedFunctions, tally.functions / 2)
        << tally.checkedFunctions << " of " << tally.functions << " functions checked";
    RecordProperty("checkedPoints", tally.checkedPoints);
    std::printf("derivatives checked: %d of %d functions, %d points\n", tally.checkedFunctions,
                tally.functions, tally.checkedPoints);
}
