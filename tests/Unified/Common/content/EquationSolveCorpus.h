// Seeded equations of every kind the solver handles, each with its two sides as plain double
// functions and its real roots known from how it was built: the solving check replays many of
// them, the solving benchmark a fixed corpus of them.
#pragma once

#include "RandomNumbers.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace EquationSolveCorpus {

enum Kind
{
    Linear,
    Quadratic,
    Rational,
    Radical,
    AbsoluteValue,
    Exponential,
    Logarithmic,
    Trigonometric,
    Cubic,
    KindCount
};

inline const char* kindName(int kind)
{
    static const char* const names[] = {"linear",      "quadratic",      "rational",
                                        "radical",     "absolute value", "exponential",
                                        "logarithmic", "trigonometric",  "cubic"};
    return kind >= 0 && kind < KindCount ? names[kind] : "?";
}

constexpr double kPi = 3.141592653589793;

// One side as a function of x; false where it has no real value.
using Side = std::function<bool(double, double&)>;

struct Case
{
    int kind = Linear;
    std::string text;
    Side left;
    Side right;
    // Every real root (inside the interval when there is one).
    std::vector<double> roots;
    // Values where a side is undefined by a zero denominator.
    std::vector<double> excluded;
    // Trigonometric equations: angles in radians, solutions sought in [lower, upper].
    bool hasInterval = false;
    double lower = 0;
    double upper = 0;
};

// An integer as a typed factor: negatives in parentheses.
inline std::string num(int n)
{
    return n < 0 ? "(" + std::to_string(n) + ")" : std::to_string(n);
}

inline Side constant(double c)
{
    return [c](double, double& out) {
        out = c;
        return true;
    };
}

// a x + b = c x + d built from the root r.
inline Case linearCase()
{
    const int a = randomInt(-9, 9, true);
    int c = randomInt(-9, 9);
    if (c == a)
        c = a + 1;
    const int b = randomInt(-20, 20);
    const int r = randomInt(-12, 12);
    const int d = (a - c) * r + b;
    Case out;
    out.kind = Linear;
    out.text = num(a) + "x+" + num(b) + "=" + num(c) + "x+" + num(d);
    out.left = [a, b](double x, double& v) {
        v = a * x + b;
        return true;
    };
    out.right = [c, d](double x, double& v) {
        v = c * x + d;
        return true;
    };
    out.roots = {double(r)};
    return out;
}

// a (x - r1)(x - r2) written out, or a x^2 + b x + c with a negative discriminant.
inline Case quadraticCase()
{
    Case out;
    out.kind = Quadratic;
    const int a = randomInt(-5, 5, true);
    int b = 0;
    int c = 0;
    if (percentChance(30)) {
        b = randomInt(-6, 6);
        c = (b * b) / (4 * a) + (a > 0 ? randomInt(1, 9) : -randomInt(1, 9));
    } else {
        const int r1 = randomInt(-9, 9);
        const int r2 = randomInt(-9, 9);
        b = -a * (r1 + r2);
        c = a * r1 * r2;
        out.roots = {double(r1)};
        if (r2 != r1)
            out.roots.push_back(double(r2));
    }
    const int k = randomInt(-10, 10);
    out.text = num(a) + "x^2+" + num(b) + "x+" + num(c - k) + "=" + num(-k);
    out.left = [a, b, c, k](double x, double& v) {
        v = a * x * x + b * x + (c - k);
        return true;
    };
    out.right = constant(-k);
    return out;
}

// (x + b)/(x - p) = c, or A/(x - p) + B/(x - q) = 0, each built from its root.
inline Case rationalCase()
{
    Case out;
    out.kind = Rational;
    const int p = randomInt(-8, 8);
    int r = randomInt(-8, 8);
    if (r == p)
        r = p + 2;
    if (percentChance(50)) {
        int c = randomInt(-6, 6, true);
        if (c == 1)
            c = 2;
        const int b = r * (c - 1) - c * p;
        out.text = "(x+" + num(b) + ")/(x-" + num(p) + ")=" + num(c);
        out.left = [b, p](double x, double& v) {
            if (x == p)
                return false;
            v = (x + b) / (x - p);
            return true;
        };
        out.right = constant(c);
        out.roots = {double(r)};
        out.excluded = {double(p)};
    } else {
        // Over the common denominator A (x - p) + B (x - q) = 0; at x = r: A = r - q and
        // B = -(r - p), up to a factor.
        int q = randomInt(-8, 8);
        if (q == p || q == r)
            q = std::max(p, r) + 1;
        const int m = randomInt(1, 3);
        const int A = m * (r - q);
        const int B = -m * (r - p);
        out.text = num(A) + "/(x-" + num(q) + ")+" + num(B) + "/(x-" + num(p) + ")=0";
        out.left = [A, B, p, q](double x, double& v) {
            if (x == p || x == q)
                return false;
            v = A / (x - q) + B / (x - p);
            return true;
        };
        out.right = constant(0);
        if (A + B != 0)
            out.roots = {double(r)};
        out.excluded = {double(p), double(q)};
    }
    return out;
}

// sqrt(a x + b) = c (no solution for a negative c), or sqrt(x + b) = x + d built from a root.
inline Case radicalCase()
{
    Case out;
    out.kind = Radical;
    if (percentChance(60)) {
        const int a = randomInt(-6, 6, true);
        const int b = randomInt(-20, 20);
        const int c = randomInt(-3, 9);
        out.text = "sqrt(" + num(a) + "x+" + num(b) + ")=" + num(c);
        out.left = [a, b](double x, double& v) {
            const double u = a * x + b;
            if (u < 0)
                return false;
            v = std::sqrt(u);
            return true;
        };
        out.right = constant(c);
        if (c >= 0)
            out.roots = {double(c * c - b) / a};
    } else {
        const int r = randomInt(-5, 8);
        const int d = randomInt(-r, 6);
        const int b = (r + d) * (r + d) - r;
        out.text = "sqrt(x+" + num(b) + ")=x+" + num(d);
        out.left = [b](double x, double& v) {
            if (x + b < 0)
                return false;
            v = std::sqrt(x + b);
            return true;
        };
        out.right = [d](double x, double& v) {
            v = x + d;
            return true;
        };
        out.roots = {double(r)};
        // x + b = (x + d)^2 has the other root (1 - 2d) - r, a solution where x + d >= 0.
        const int s = (1 - 2 * d) - r;
        if (s != r && s + d >= 0)
            out.roots.push_back(double(s));
    }
    return out;
}

// |a x + b| + k = c + k.
inline Case absoluteValueCase()
{
    Case out;
    out.kind = AbsoluteValue;
    const int a = randomInt(-6, 6, true);
    const int b = randomInt(-15, 15);
    const int c = randomInt(-4, 12);
    const int k = randomInt(-5, 5);
    out.text = "abs(" + num(a) + "x+" + num(b) + ")+" + num(k) + "=" + num(c + k);
    out.left = [a, b, k](double x, double& v) {
        v = std::fabs(a * x + b) + k;
        return true;
    };
    out.right = constant(c + k);
    if (c > 0)
        out.roots = {double(c - b) / a, double(-c - b) / a};
    else if (c == 0)
        out.roots = {double(-b) / a};
    return out;
}

// B^(a x + b) = B^k written as a number, or e^x = c.
inline Case exponentialCase()
{
    Case out;
    out.kind = Exponential;
    if (percentChance(70)) {
        static const int bases[] = {2, 3, 5, 10};
        const int base = bases[randomInt(0, 3)];
        const int a = randomInt(-4, 4, true);
        const int b = randomInt(-6, 6);
        const int k = randomInt(-2, base == 10 ? 4 : 5);
        const long power = std::lround(std::pow(double(base), std::abs(k)));
        const std::string value = k >= 0 ? std::to_string(power) : "1/" + std::to_string(power);
        out.text = std::to_string(base) + "^(" + num(a) + "x+" + num(b) + ")=" + value;
        out.left = [base, a, b](double x, double& v) {
            v = std::pow(double(base), a * x + b);
            return std::isfinite(v);
        };
        out.right = constant(std::pow(double(base), k));
        out.roots = {double(k - b) / a};
    } else {
        const int c = randomInt(-3, 30);
        out.text = "e^x=" + num(c);
        out.left = [](double x, double& v) {
            v = std::exp(x);
            return std::isfinite(v);
        };
        out.right = constant(c);
        if (c > 0)
            out.roots = {std::log(double(c))};
    }
    return out;
}

// log(B, a x + b) = k, ln(x + b) = k, or log(B, x) + log(B, x + d) = k.
inline Case logarithmicCase()
{
    Case out;
    out.kind = Logarithmic;
    static const int bases[] = {2, 3, 5, 10};
    const int base = bases[randomInt(0, 3)];
    const int pick = randomInt(0, 2);
    if (pick == 0) {
        const int a = randomInt(-5, 5, true);
        const int b = randomInt(-10, 10);
        const int k = randomInt(-2, 3);
        out.text = "log(" + std::to_string(base) + "," + num(a) + "x+" + num(b) + ")=" + num(k);
        out.left = [base, a, b](double x, double& v) {
            const double u = a * x + b;
            if (u <= 0)
                return false;
            v = std::log(u) / std::log(double(base));
            return true;
        };
        out.right = constant(k);
        out.roots = {(std::pow(double(base), k) - b) / a};
    } else if (pick == 1) {
        const int b = randomInt(-10, 10);
        const int k = randomInt(-2, 3);
        out.text = "ln(x+" + num(b) + ")=" + num(k);
        out.left = [b](double x, double& v) {
            if (x + b <= 0)
                return false;
            v = std::log(x + b);
            return true;
        };
        out.right = constant(k);
        out.roots = {std::exp(double(k)) - b};
    } else {
        const int d = randomInt(-6, 6);
        const int k = randomInt(1, base == 10 ? 2 : 4);
        out.text = "log(" + std::to_string(base) + ",x)+log(" + std::to_string(base) + ",x+" +
                   num(d) + ")=" + num(k);
        out.left = [base, d](double x, double& v) {
            if (x <= 0 || x + d <= 0)
                return false;
            v = (std::log(x) + std::log(x + d)) / std::log(double(base));
            return true;
        };
        out.right = constant(k);
        // x (x + d) = B^k; the root with x > 0 and x + d > 0.
        const double bk = std::pow(double(base), k);
        for (double sign : {1.0, -1.0}) {
            const double x = (-d + sign * std::sqrt(double(d) * d + 4 * bk)) / 2;
            if (x > 0 && x + d > 0)
                out.roots.push_back(x);
        }
    }
    return out;
}

// m f(a x) + n = 0 on an interval, in radians: f one of sin, cos, tan and -n/m a value with
// real solutions or, now and then, one outside the range of sin and cos.
inline Case trigonometricCase()
{
    static const char* const names[] = {"sin", "cos", "tan"};
    Case out;
    out.kind = Trigonometric;
    const int f = randomInt(0, 2);
    const int a = randomInt(1, 3);
    const int m = randomInt(1, 4) * (percentChance(50) ? 1 : -1);
    const int n = randomInt(-5, 5);
    out.text = num(m) + "*" + names[f] + "(" + std::to_string(a) + "x)+" + num(n) + "=0";
    out.left = [f, a, m, n](double x, double& v) {
        const double u = a * x;
        const double t = f == 0 ? std::sin(u) : f == 1 ? std::cos(u) : std::tan(u);
        if (f == 2 && std::fabs(std::cos(u)) < 1e-12)
            return false;
        v = m * t + n;
        return true;
    };
    out.right = constant(0);
    out.hasInterval = true;
    out.lower = -0.05 * randomInt(1, 9);
    out.upper = 2 * kPi + 0.05 * randomInt(1, 9);
    const double value = double(-n) / m;
    std::vector<double> angles;
    if (f == 2) {
        angles = {std::atan(value)};
    } else if (std::fabs(value) <= 1) {
        const double base = f == 0 ? std::asin(value) : std::acos(value);
        angles = {base, f == 0 ? kPi - base : -base};
    }
    const double period = f == 2 ? kPi : 2 * kPi;
    for (double angle : angles) {
        for (int k = -8; k <= 8; ++k) {
            const double x = (angle + k * period) / a;
            if (x < out.lower || x > out.upper)
                continue;
            bool seen = false;
            for (double r : out.roots)
                seen = seen || std::fabs(r - x) < 1e-9;
            if (!seen)
                out.roots.push_back(x);
        }
    }
    return out;
}

// a (x - r1)(x - r2)(x - r3) written out: needs factoring by rational roots.
inline Case cubicCase()
{
    Case out;
    out.kind = Cubic;
    const int a = randomInt(-3, 3, true);
    const int r1 = randomInt(-5, 5);
    const int r2 = randomInt(-5, 5);
    const int r3 = randomInt(-5, 5);
    const int c2 = -a * (r1 + r2 + r3);
    const int c1 = a * (r1 * r2 + r1 * r3 + r2 * r3);
    const int c0 = -a * r1 * r2 * r3;
    out.text = num(a) + "x^3+" + num(c2) + "x^2+" + num(c1) + "x+" + num(c0) + "=0";
    out.left = [a, c2, c1, c0](double x, double& v) {
        v = ((a * x + c2) * x + c1) * x + c0;
        return true;
    };
    out.right = constant(0);
    for (int r : {r1, r2, r3}) {
        bool seen = false;
        for (double s : out.roots)
            seen = seen || s == r;
        if (!seen)
            out.roots.push_back(double(r));
    }
    return out;
}

// One equation of the kind from the calling thread's generator.
inline Case randomCase(int kind)
{
    switch (kind) {
    case Quadratic:
        return quadraticCase();
    case Rational:
        return rationalCase();
    case Radical:
        return radicalCase();
    case AbsoluteValue:
        return absoluteValueCase();
    case Exponential:
        return exponentialCase();
    case Logarithmic:
        return logarithmicCase();
    case Trigonometric:
        return trigonometricCase();
    case Cubic:
        return cubicCase();
    default:
        return linearCase();
    }
}

// The benchmark corpus: 40 seeded equations of each kind but the cubic (320 in all).
inline std::vector<Case> corpus()
{
    std::vector<Case> out;
    for (int kind = Linear; kind < Cubic; ++kind) {
        threadSrand(quint32(9100 + kind));
        for (int i = 0; i < 40; ++i)
            out.push_back(randomCase(kind));
    }
    return out;
}

} // namespace EquationSolveCorpus
