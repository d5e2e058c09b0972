// Linear equations: construction from coefficients, slopes and points, normalising, the printed
// forms and the archive form.
#include "MLinearEquation.h"

#include "CArchive.h"
#include "MException.h"
#include "MOrderedPair.h"
#include "NumericHelpers.h"
#include "SimplifiedExpression.h"

#include <climits>
#include <cstdlib>

M_IMPLEMENT_SERIAL(MLinearEquation, "CObject", 1)

namespace {

constexpr qint32 kSchema = 1;

// A constant rational value as n / d with d > 0; false for anything with a variable (e counts,
// pi not), an irrational value or parts outside 32 bits.
bool rationalParts(const MExpression& value, qint64& numerator, qint64& denominator)
{
    if (value.countVariables(0, 1) != 0)
        return false;
    MExpression copy(value);
    copy.simplify(kSimplifyExpand);
    if (!copy.isValid() || !copy.toRationalNumber())
        return false;
    int n = 0;
    int d = 1;
    if (!copy.getInteger(n)) {
        MExpression top;
        MExpression bottom;
        copy.splitFraction(top, bottom);
        if (!top.getInteger(n) || !bottom.getInteger(d) || d == 0)
            return false;
    }
    numerator = n;
    denominator = d;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    return true;
}

bool fitsInt32(qint64 v)
{
    return v >= INT_MIN && v <= INT_MAX;
}

MExpression variable(const char* letter)
{
    return MExpression(letter);
}

} // namespace

MLinearEquation::MLinearEquation() = default;

MLinearEquation::MLinearEquation(int a, int b, int c) : m_a(a), m_b(b), m_c(c) {}

MLinearEquation::MLinearEquation(const MLinearEquation& other)
    : CObject(), m_a(other.m_a), m_b(other.m_b), m_c(other.m_c)
{
}

MLinearEquation::MLinearEquation(const MExpression& a, const MExpression& b, const MExpression& c)
{
    setFromExpressions(a, b, c);
}

MLinearEquation::MLinearEquation(const MExpression& slope, const MExpression& intercept)
{
    const MExpression m = simplified(slope);
    if (m.isLegal())
        setFromExpressions(-m, MExpression(1), intercept);
    else
        setFromExpressions(MExpression(1), MExpression(0), MExpression(0));
}

MLinearEquation::MLinearEquation(const MOrderedPair& p1, const MOrderedPair& p2)
{
    const MExpression m = simplified((p2.y() - p1.y()) / (p2.x() - p1.x()));
    if (m.isLegal())
        setFromExpressions(-m, MExpression(1), p1.y() - m * p1.x());
    else
        setFromExpressions(MExpression(1), MExpression(0), p1.x());
}

MLinearEquation::~MLinearEquation() = default;

MLinearEquation& MLinearEquation::operator=(const MLinearEquation& other)
{
    m_a = other.m_a;
    m_b = other.m_b;
    m_c = other.m_c;
    return *this;
}

bool MLinearEquation::operator==(const MLinearEquation& other) const
{
    if (m_a != other.m_a || m_b != other.m_b)
        return false;
    return (m_a == 0 && m_b == 0) || m_c == other.m_c;
}

void MLinearEquation::getCoefficients(int& a, int& b, int& c) const
{
    a = m_a;
    b = m_b;
    c = m_c;
}

// g by the zero coefficients (gcd of absolute values, 1 when an argument is 0):
//   A = C = 0: B;  B = C = 0: A;  A = 0: gcd(B, C);  B = 0: gcd(A, C);  C = 0: gcd(A, B);
//   else gcd(A, gcd(B, C)).
// A, B, C /= |g| when |g| > 1; then all three change sign when the first non-zero of A and B is
// negative, so -3x + 0y = 0 and 3x + 0y = 0, 0x - 4y = 0 and 0x + y = 0 are the same line.
void MLinearEquation::normalize()
{
    qint64 g = 1;
    if (m_a == 0 && m_c == 0)
        g = m_b;
    else if (m_b == 0 && m_c == 0)
        g = m_a;
    else if (m_a == 0)
        g = greatestCommonDivisor(m_b, m_c);
    else if (m_b == 0)
        g = greatestCommonDivisor(m_a, m_c);
    else if (m_c == 0)
        g = greatestCommonDivisor(m_a, m_b);
    else
        g = greatestCommonDivisor(m_a, greatestCommonDivisor(m_b, m_c));
    g = std::llabs(g);
    if (g > 1) {
        m_a = qint32(m_a / g);
        m_b = qint32(m_b / g);
        m_c = qint32(m_c / g);
    }
    const qint32 lead = m_a != 0 ? m_a : m_b;
    // INT_MIN has no positive counterpart; such a line keeps its sign.
    if (lead < 0 && m_a != INT_MIN && m_b != INT_MIN && m_c != INT_MIN) {
        m_a = -m_a;
        m_b = -m_b;
        m_c = -m_c;
    }
}

// Each coefficient n_i / d_i; multiplier = the product of the d_i; coefficient_i = n_i *
// multiplier / d_i, then normalize.
bool MLinearEquation::setFromExpressions(const MExpression& a, const MExpression& b,
                                         const MExpression& c)
{
    qint64 numerators[3];
    qint64 denominators[3];
    const MExpression* values[3] = {&a, &b, &c};
    qint64 multiplier = 1;
    for (int i = 0; i < 3; ++i) {
        if (!rationalParts(*values[i], numerators[i], denominators[i]))
            return false;
        multiplier *= denominators[i];
        if (!fitsInt32(multiplier))
            return false;
    }
    qint32 out[3];
    for (int i = 0; i < 3; ++i) {
        const qint64 v = numerators[i] * (multiplier / denominators[i]);
        if (!fitsInt32(v))
            return false;
        out[i] = qint32(v);
    }
    m_a = out[0];
    m_b = out[1];
    m_c = out[2];
    normalize();
    return true;
}

MExpression MLinearEquation::slope() const
{
    // -A in 64 bits: -INT_MIN does not fit an int.
    return simplified(MExpression(long(-qint64(m_a))) / MExpression(m_b));
}

MExpression MLinearEquation::intercept() const
{
    return simplified(MExpression(m_c) / MExpression(m_b));
}

MEquation MLinearEquation::standardFormEquation() const
{
    const MExpression left =
        simplified(MExpression(m_a) * variable("x") + MExpression(m_b) * variable("y"));
    return MEquation(left, MExpression(m_c));
}

MEquation MLinearEquation::toSlopeInterceptEquation(const MExpression* x) const
{
    const MExpression m = slope();
    const MExpression y = variable("y");
    if (!m.isLegal())
        return MEquation(variable("x"), simplified(MExpression(m_c) / MExpression(m_a)));
    const MExpression b = intercept();
    if (m.equalsInteger(0))
        return MEquation(y, b);
    const MExpression mx = simplified(m * (x ? *x : variable("x")));
    if (b.equalsInteger(0))
        return MEquation(y, mx);
    return MEquation(y, mx + b);
}

MEquation MLinearEquation::pointSlopeEquation(const MOrderedPair& point) const
{
    const MExpression m = slope();
    const MExpression y = variable("y");
    const MExpression x = variable("x");
    if (!m.isLegal())
        return MEquation(MExpression(0), simplified(x - point.x(), kSimplifyDivideOut));
    const MExpression left = simplified(y - point.y(), kSimplifyDivideOut);
    if (m.equalsInteger(0))
        return MEquation(left, MExpression(0));
    const MExpression run = simplified(x - point.x(), kSimplifyDivideOut);
    if (m.equalsInteger(1))
        return MEquation(left, run);
    return MEquation(left, m * run);
}

void MLinearEquation::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema << m_a << m_b << m_c;
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    qint32 a = 0;
    qint32 b = 0;
    qint32 c = 0;
    ar >> a >> b >> c;
    m_a = a;
    m_b = b;
    m_c = c;
}
