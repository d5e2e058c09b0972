#include "Angles.h"

#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"
#include "MVariable.h"
#include "NumericHelpers.h"

#include <cctype>
#include <cmath>
#include <iterator>

namespace {

const double kPi = 3.141592653589793;

bool validFunction(int function)
{
    return function >= 0 && function <= 5;
}

// One signed piece of an exact value: an integer, a square root of an integer, or their product
// (written 2, r3, 2r3). Reads from text and leaves it after the piece.
MExpression readPiece(const char*& text)
{
    int factor = 0;
    bool hasFactor = false;
    while (std::isdigit(static_cast<unsigned char>(*text))) {
        factor = factor * 10 + (*text++ - '0');
        hasFactor = true;
    }
    if (*text != 'r')
        return MExpression(factor);
    ++text;
    int radicand = 0;
    while (std::isdigit(static_cast<unsigned char>(*text)))
        radicand = radicand * 10 + (*text++ - '0');
    MExpression root;
    makeSquareRoot(root, MExpression(radicand));
    return hasFactor ? MExpression(factor) * root : root;
}

// The exact values are written in a compact notation, built as written and not simplified:
//   value := ['-'] piece [('+' | '-') piece] ['/' integer]
// In the tables of values, "-r6-r2/4" is ((-sqrt 6) + (-sqrt 2)) / 4: a leading minus negates the
// first piece, a minus between pieces adds the negated second piece, and the quotient takes the
// whole sum. In the reverse lookups (negateWhole) a leading minus negates the whole value:
// "-r3/2" is -(sqrt 3 / 2).
MExpression buildExact(const char* text, bool negateWhole = false)
{
    const bool negate = *text == '-';
    if (negate)
        ++text;
    MExpression value = readPiece(text);
    if (negate && !negateWhole)
        value = -value;
    if (*text == '+' || *text == '-') {
        const bool minus = *text++ == '-';
        const MExpression second = readPiece(text);
        value = minus ? value - second : value + second;
    }
    if (*text == '/') {
        ++text;
        const char* denominator = text;
        value = value / readPiece(denominator);
    }
    return negate && negateWhole ? -value : value;
}

struct Candidate
{
    const char* value;
    int degrees;
};

// Reverse lookups, in the order they are tried; the last match wins.
const Candidate kSinCandidates[] = {{"0", 0},       {"1/2", 30},    {"r2/2", 45},
                                    {"r3/2", 60},   {"1", 90},      {"-1/2", -30},
                                    {"-r2/2", -45}, {"-r3/2", -60}, {"-1", -90}};
const Candidate kCosCandidates[] = {{"1", 0},       {"r3/2", 30},   {"r2/2", 45},
                                    {"1/2", 60},    {"0", 90},      {"-1/2", 120},
                                    {"-r2/2", 135}, {"-r3/2", 150}, {"-1", 180}};
const Candidate kTanCandidates[] = {{"-r3", -60}, {"-1", -45}, {"-r3/3", -30}, {"0", 0},
                                    {"r3/3", 30}, {"1", 45},   {"r3", 60}};
const Candidate kCscCandidates[] = {{"2", 30},   {"r2", 45},   {"2r3/3", 60},   {"1", 90},
                                    {"-2", -30}, {"-r2", -45}, {"-2r3/3", -60}, {"-1", -90}};
const Candidate kSecCandidates[] = {{"1", 0},    {"2r3/3", 30}, {"r2", 45},      {"2", 60},
                                    {"-2", 120}, {"-r2", 135},  {"-2r3/3", 150}, {"-1", 180}};
const Candidate kCotCandidates[] = {{"r3", 30},     {"1", 45},   {"r3/3", 60}, {"0", 90},
                                    {"-r3/3", 120}, {"-1", 135}, {"-r3", 150}};

// Rows 15, 75, 105, 165, 195, 255, 285, 345 degrees; columns sin .. cot.
const int kPiOver12Angles[8] = {15, 75, 105, 165, 195, 255, 285, 345};
const char* const kPiOver12Values[8][6] = {
    {"r6-r2/4", "r6+r2/4", "2-r3", "r6+r2", "r6-r2", "2+r3"},
    {"r6+r2/4", "r6-r2/4", "2+r3", "r6-r2", "r6+r2", "2-r3"},
    {"r6+r2/4", "r2-r6/4", "-2-r3", "r6-r2", "-r2-r6", "-2+r3"},
    {"r6-r2/4", "-r6-r2/4", "r3-2", "r6+r2", "r2-r6", "-2-r3"},
    {"r2-r6/4", "-r6-r2/4", "2-r3", "-r2-r6", "r2-r6", "2+r3"},
    {"-r6-r2/4", "r2-r6/4", "2+r3", "r2-r6", "-r2-r6", "2-r3"},
    {"-r6-r2/4", "r6-r2/4", "-2-r3", "r2-r6", "r6+r2", "-2+r3"},
    {"r2-r6/4", "r6+r2/4", "r3-2", "-r2-r6", "r6-r2", "-2-r3"},
};

// Rows 22.5 + 45 k degrees; columns sin .. cot. Each entry names one of the roots
//   a = sqrt(2 - sqrt 2), b = sqrt(2 + sqrt 2), c = sqrt(3 - 2 sqrt 2),
//   d = sqrt(3 + 2 sqrt 2), e = sqrt(4 - 2 sqrt 2), g = sqrt(4 + 2 sqrt 2),
// a minus negating the whole root; sin and cos are the root over 2.
const char* const kPiOver8Values[8][6] = {
    {"a", "b", "c", "g", "e", "d"},     {"b", "a", "d", "e", "g", "c"},
    {"b", "-a", "-d", "e", "-g", "-c"}, {"a", "-b", "-c", "g", "-e", "-d"},
    {"-a", "-b", "c", "-g", "-e", "d"}, {"-b", "-a", "d", "-e", "-g", "c"},
    {"-b", "a", "-d", "-e", "g", "-c"}, {"-a", "b", "-c", "-g", "e", "-d"},
};

// sqrt(k +- m sqrt 2) for the root letters above.
MExpression piOver8Root(char letter)
{
    int k = 2;
    int m = 1;
    bool plus = false;
    switch (letter) {
    case 'a':
        break;
    case 'b':
        plus = true;
        break;
    case 'c':
        k = 3;
        m = 2;
        break;
    case 'd':
        k = 3;
        m = 2;
        plus = true;
        break;
    case 'e':
        k = 4;
        m = 2;
        break;
    default:
        k = 4;
        m = 2;
        plus = true;
        break;
    }
    MExpression rootTwo;
    makeSquareRoot(rootTwo, MExpression(2));
    const MExpression part = m == 1 ? rootTwo : MExpression(m) * rootTwo;
    MExpression root;
    makeSquareRoot(root, plus ? MExpression(k) + part : MExpression(k) - part);
    return root;
}

} // namespace

double radiansToDegrees(double radians)
{
    return radians * 180.0 / kPi;
}

double degreesToRadians(double degrees)
{
    return degrees * kPi / 180.0;
}

// a >= 360: a - 360 trunc(a / 360); a < 0: 0 when a / 360 is whole, else
// a + 360 trunc(-a / 360) + 360.
double normalizeDegrees(double degrees)
{
    double result = degrees;
    if (degrees >= 360) {
        result = degrees - 360.0 * std::trunc(degrees / 360.0);
    } else if (degrees < 0) {
        if (std::trunc(degrees / 360.0) == degrees / 360.0)
            return 0;
        result = degrees + 360.0 * std::trunc(-degrees / 360.0) + 360.0;
    }
    // Rounding can land a hair outside the range (-1e-20 + 360 is 360; a quotient rounded up
    // leaves a tiny negative rest); the range is what every caller relies on.
    if (result >= 360)
        result -= 360;
    if (result < 0)
        result += 360;
    if (result >= 360)
        result = 0;
    return result;
}

double referenceAngle(double degrees)
{
    const double n = normalizeDegrees(degrees);
    if (n <= 90)
        return n;
    if (n < 270)
        return std::fabs(n - 180);
    return 360 - n;
}

int quadrantOfAngle(double degrees)
{
    const double n = normalizeDegrees(degrees);
    if (n <= 90)
        return 1;
    if (n <= 180)
        return 2;
    if (n <= 270)
        return 3;
    return 4;
}

CString trigFunctionName(int function)
{
    static const char* const kNames[6] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    return CString(validFunction(function) ? kNames[function] : "Error 5722");
}

bool inverseTrigDegrees(int function, double* degrees, double value, bool* badFunction)
{
    if (badFunction)
        *badFunction = false;
    if (std::isnan(value) && function >= 0 && function <= 5)
        return false; // in no function's domain
    double radians = 0;
    switch (function) {
    case 0:
    case 1:
        if (value > 1 || value < -1)
            return false;
        radians = function == 0 ? std::asin(value) : std::acos(value);
        break;
    case 2:
        radians = std::atan(value);
        break;
    case 3:
    case 4:
        if (value > -1 && value < 1)
            return false;
        radians = function == 3 ? std::asin(1 / value) : std::acos(1 / value);
        break;
    case 5:
        if (almostEqual(value, 0, 4))
            return false;
        radians = std::atan(1 / value);
        break;
    default:
        if (badFunction)
            *badFunction = true;
        return false;
    }
    if (degrees)
        *degrees = radians * 180.0 / kPi;
    return true;
}

bool inverseTrigDegreesOfExpression(int function, double* degrees, MExpression value, bool* bad)
{
    if (bad)
        *bad = false;
    double number = 0;
    if (!value.evaluate(number)) {
        if (bad)
            *bad = true;
        return false;
    }
    return inverseTrigDegrees(function, degrees, number, bad);
}

bool exactInverseTrig(int function, double* degrees, const MExpression& value, bool* badFunction)
{
    if (badFunction)
        *badFunction = false;
    const Candidate* candidates = nullptr;
    int count = 0;
    switch (function) {
    case 0:
        candidates = kSinCandidates;
        count = int(std::size(kSinCandidates));
        break;
    case 1:
        candidates = kCosCandidates;
        count = int(std::size(kCosCandidates));
        break;
    case 2:
        candidates = kTanCandidates;
        count = int(std::size(kTanCandidates));
        break;
    case 3:
        candidates = kCscCandidates;
        count = int(std::size(kCscCandidates));
        break;
    case 4:
        candidates = kSecCandidates;
        count = int(std::size(kSecCandidates));
        break;
    case 5:
        candidates = kCotCandidates;
        count = int(std::size(kCotCandidates));
        break;
    default:
        if (badFunction)
            *badFunction = true;
        return false;
    }
    int answer = -2000; // no match
    for (int i = 0; i < count; ++i) {
        if (value.isEqual(buildExact(candidates[i].value, true)))
            answer = candidates[i].degrees;
    }
    if (answer > 200 || answer < -100)
        return false;
    if (degrees)
        *degrees = answer;
    return true;
}

bool exactTrigPiOver12(int function, double degrees, MExpression& result)
{
    if (!validFunction(function) || !almostEqual(degrees, roundToInt(degrees), 400))
        return false;
    const int n = roundToInt(normalizeDegrees(degrees));
    for (int row = 0; row < 8; ++row) {
        if (kPiOver12Angles[row] == n) {
            result = buildExact(kPiOver12Values[row][function]);
            result.simplify(kSimplifyExpand);
            return true;
        }
    }
    return false;
}

bool exactTrigPiOver8(int function, double degrees, MExpression& result)
{
    if (!validFunction(function))
        return false;
    // n - 22.5 must be exactly 45 k: no tolerance, so 22.5000001 is no special angle.
    const double offset = normalizeDegrees(degrees) - 22.5;
    if (!(offset >= 0) || std::trunc(offset) != offset || std::fmod(offset, 45.0) != 0)
        return false;
    const int steps = int(offset / 45.0);
    const char* entry = kPiOver8Values[steps][function];
    const bool negative = *entry == '-';
    MExpression value = piOver8Root(negative ? entry[1] : entry[0]);
    if (negative)
        value = -value;
    if (function <= 1)
        value = value / MExpression(2);
    value.simplify(kSimplifyExpand);
    result = value;
    return true;
}

MExpression degreesToRadiansExpression(double degrees)
{
    const MExpression pi(MTerm(SymbolPi, 1, 1));
    const MExpression multiple = almostEqual(degrees, roundToInt(degrees), 400)
                                     ? MExpression(roundToInt(degrees))
                                     : MExpression(MNumber(degrees));
    MExpression result = (pi * multiple) / MExpression(180);
    result.simplify(kSimplifyExpand);
    return result;
}
