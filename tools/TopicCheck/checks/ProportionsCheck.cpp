/*
 * Solves a proportion given as an equation and judges the choices offered for it. Control runs
 * from read, which takes the equation and the answer mode from the question and its set, to
 * readEquation, which turns the four parts into integer pairs and hands them to solveProportion.
 * That leaves the reduced solution and the decimal flag in the object, the only state the methods
 * share. isRight needs both and answerFormFault needs the flag, so neither means anything until a
 * read has returned true.
 */
#include "ProportionsCheck.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MProportionsGenerator.h"
#include "MProportionsOptions.h"
#include "MSolutionSet.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace {

// One unit is a thousandth, so 2.25 is held as 2250 and the solving needs no floating point.
const qint64 kScale = 1000;
// Parts hold numbers up to 100 in thousandths; anything far larger is not this topic's.
const double kLargestPart = 1e6;

// The 1e-6 allows for binary rounding of decimals but not for a fourth decimal: 1.2345 scales to
// 1234.5, half a unit from an integer, and is refused. Infinite and NaN values must be turned away
// first, as llround has no defined result for them.
bool thousandths(double value, qint64& out)
{
    if (!std::isfinite(value) || std::fabs(value) > kLargestPart)
        return false;
    const double scaled = value * kScale;
    out = qint64(std::llround(scaled));
    return std::fabs(scaled - double(out)) < 1e-6;
}

// The denominator must not be 0; both callers test that first. The sign moves to the numerator and
// the gcd is divided out, so -6/-4 becomes 3/2 and 0/5 becomes 0/1. Equal values thus have equal
// fields, which isRight relies on.
ProportionsCheck::Rational reduced(qint64 numerator, qint64 denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const qint64 divisor = std::gcd(std::llabs(numerator), denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
    return {numerator, denominator};
}

// The one value a choice shows: a solution set of one solution.
const MExpression* shownSolution(const MMathList& choice, MExpression& holder)
{
    const MMathObject* item = choice.count() == 1 ? choice.itemAt(0) : nullptr;
    const MSolutionSet* set = item ? item->solutionSet() : nullptr;
    // A set with two solutions, or one that is not a plain list, is no answer here and gives null.
    if (!set || set->mode() != MSolutionSet::Listed || set->count() != 1 ||
        !set->getSolution(0, holder))
        return nullptr;
    // The result points to the caller's holder and lives only as long as that does.
    return &holder;
}

bool exactValue(const MExpression& e, ProportionsCheck::Rational& out)
{
    // The conversion changes the expression it is called on, so it works on a copy.
    MExpression copy(e);
    if (!copy.toRationalNumber())
        return false;
    MExpression top, bottom;
    copy.splitFraction(top, bottom);
    int n = 0, d = 0;
    // Numerator and denominator must each be readable as an int, and a 0 denominator is refused
    // before reduced would divide by it.
    if (!top.getInteger(n) || !bottom.getInteger(d) || d == 0)
        return false;
    out = reduced(n, d);
    return true;
}

QString shownText(const MMathList& list)
{
    return QString::fromUtf8(list.text(0).text()).trimmed();
}

} // namespace

// Samples the part at 0, 1 and 2. On a line the second difference is 0; for x^2 it is 4 - 2 + 0 =
// 2, so that is refused. The slope is f(1) - f(0) and the constant f(0): 2x - 3 gives -3, -1, 1,
// hence p = 2000 and q = -3000. A plain number gives p = 0.
bool ProportionsCheck::linearPart(const MExpression& part, char letter, Linear& out)
{
    double at0 = 0, at1 = 0, at2 = 0;
    if (!part.evaluate(at0, letter, 0) || !part.evaluate(at1, letter, 1) ||
        !part.evaluate(at2, letter, 2))
        return false;
    if (std::fabs(at2 - 2 * at1 + at0) > 1e-9)
        return false;
    return thousandths(at1 - at0, out.p) && thousandths(at0, out.q);
}

// For (x + 2) / (x - 1) = 5 / 3, f2 is 0, f1 is 3 - 5 = -2 million and f0 is 6 + 5 = 11 million,
// so x = -11 / -2 = 11/2. The common scale of a million cancels in the quotient.
bool ProportionsCheck::solveProportion(const Linear& a, const Linear& b, const Linear& c,
                                       const Linear& d, Rational& solution, QString& fault)
{
    // a d - b c = f2 x^2 + f1 x + f0, in millionths.
    const qint64 f2 = a.p * d.p - b.p * c.p;
    // linearPart keeps p and q within 1e9, so each product is at most 1e18 and the four of f1 add
    // up to at most 4e18, inside the range of qint64.
    const qint64 f1 = a.p * d.q + a.q * d.p - b.p * c.q - b.q * c.p;
    const qint64 f0 = a.q * d.q - b.q * c.q;
    if (f2 != 0) {
        fault = QStringLiteral("cross-multiplied the proportion is not linear");
        return false;
    }
    // With no x left the constant decides: 0 = 0 holds for every x, anything else for none. This
    // must come before the division by f1.
    if (f1 == 0) {
        fault = f0 == 0 ? QStringLiteral("every number solves the proportion")
                        : QStringLiteral("no number solves the proportion");
        return false;
    }
    solution = reduced(-f0, f1);
    // A denominator p x + q at x = n / m is 0 exactly when p n + q m is.
    for (const Linear* denominator : {&b, &d}) {
        // x / x = 1 / 2 cross-multiplies to 2x = x, so x = 0, where the left side is undefined.
        // The solution is already stored by then, so a caller must go by the return value.
        if (denominator->p * solution.numerator + denominator->q * solution.denominator == 0) {
            fault = QStringLiteral("the solution makes a denominator 0");
            return false;
        }
    }
    return true;
}

qint64 ProportionsCheck::hundredths(const Rational& value)
{
    // Integer division cuts toward 0, so the rest decides a step away from 0. For -1/8, -100 / 8
    // is -12 with rest 4; twice 4 reaches 8, so the result is -13. For 7/3 the rest is 1 of 3 and
    // 233 stays. The denominator must be positive.
    const qint64 scaled = value.numerator * 100;
    const qint64 whole = scaled / value.denominator;
    const qint64 rest = std::llabs(scaled % value.denominator);
    if (2 * rest >= value.denominator)
        return scaled < 0 ? whole - 1 : whole + 1;
    return whole;
}

bool ProportionsCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    // Whether answers are decimals is the teacher's choice of the set, not shown by the question.
    auto* topic = dynamic_cast<const MProportionsGenerator*>(&set);
    const MProportionsValues* options = topic ? topic->typedOptions() : nullptr;
    if (!options) {
        fault = QStringLiteral("the set is not a proportions set");
        return false;
    }
    const MMathList statement = question.statement();
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    const MEquation* equation = item ? item->equation() : nullptr;
    if (!equation) {
        fault = QStringLiteral("the statement is not one equation");
        return false;
    }
    // Decimal numbers in the question call for decimal answers too, even if decimalAnswer is off.
    return readEquation(*equation, options->decimalAnswer || options->decimalNumbers, fault);
}

bool ProportionsCheck::readEquation(const MEquation& equation, bool decimalAnswer, QString& fault)
{
    m_decimal = decimalAnswer;
    const MExpression sides[2] = {equation.leftSide(), equation.rightSide()};
    Linear parts[4];
    // The sides are added only to look for the variable in both at once; x on one side and y on
    // the other must not pass.
    const char letter = (sides[0] + sides[1]).onlyVariable();
    if (!letter) {
        fault = QStringLiteral("the proportion has no single variable");
        return false;
    }
    for (int s = 0; s < 2; ++s) {
        const MExpression& side = sides[s];
        // The division must be the outermost operation of the side, so x = 3 is refused though it
        // could be solved.
        if (side.kind != MExpression::Quotient || side.children.count() != 2) {
            fault = QStringLiteral("a side is not a fraction: ") +
                    QString::fromUtf8(side.toString().text());
            return false;
        }
        for (int i = 0; i < 2; ++i) {
            // Fills the array in the order A, B, C, D: the numerator and denominator of the left
            // side go to 0 and 1, those of the right to 2 and 3.
            if (!linearPart(*side.children.at(i), letter, parts[2 * s + i])) {
                fault = QStringLiteral("a part is not linear in %1: ").arg(QLatin1Char(letter)) +
                        QString::fromUtf8(side.children.at(i)->toString().text());
                return false;
            }
        }
    }
    return solveProportion(parts[0], parts[1], parts[2], parts[3], m_solution, fault);
}

bool ProportionsCheck::isRight(const MMathList& choice) const
{
    MExpression holder;
    const MExpression* shown = shownSolution(choice, holder);
    if (!shown)
        return false;
    if (!m_decimal) {
        Rational value;
        // Both fractions are in lowest terms with positive denominators, so comparing the fields
        // compares the values.
        return exactValue(*shown, value) && value.numerator == m_solution.numerator &&
               value.denominator == m_solution.denominator;
    }
    double value = 0;
    if (!shown->evaluate(value) || std::fabs(value) > kLargestPart)
        return false;
    const double scaled = value * 100;
    // The choice must itself be a whole number of hundredths. For 7/3, 2.33 is right, while 2.333
    // and 7/3 itself fail the first test and 2.3 fails the second, 230 against 233.
    return std::fabs(scaled - std::round(scaled)) < 1e-6 &&
           qint64(std::llround(scaled)) == hundredths(m_solution);
}

QString ProportionsCheck::answerFormFault(const MMathList& answer) const
{
    MExpression holder;
    const MExpression* shown = shownSolution(answer, holder);
    if (!shown)
        return QStringLiteral("the answer is not one solution: ") + shownText(answer);
    // The value is put in a list of its own so that its text comes without the solution set around
    // it.
    MMathList value{MMathObject(*shown)};
    const QString text = shownText(value);
    if (m_decimal) {
        // At most two decimals, with at least one digit before the point: 2, -2.3 and 2.33 match,
        // 2.333 does not.
        static const QRegularExpression decimal(QStringLiteral("^-?\\d+(\\.\\d{1,2})?$"));
        return decimal.match(text).hasMatch()
                   ? QString()
                   : QStringLiteral("not a decimal to hundredths: ") + text;
    }
    Rational exact;
    // The text is searched for a point as well, so a value written as a decimal is refused
    // whatever exactValue makes of it.
    if (text.contains(QLatin1Char('.')) || !exactValue(*shown, exact))
        return QStringLiteral("not an exact fraction: ") + text;
    return QString();
}
