// The check of the topic "Solving Proportions", from the statement alone: the four parts of
// A / B = C / D read as linear in the variable, the proportion cross-multiplied and solved in
// exact integer arithmetic, and each choice's value compared with that solution (exactly, or
// rounded to hundredths when the set asks for decimal answers).
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class MEquation;
class MExpQuestion;
class MExpression;
class MGenerator;
class MMathList;

class ProportionsCheck
{
public:
    // p x + q with p and q in thousandths: the parts' numbers have at most three decimals.
    struct Linear
    {
        qint64 p = 0;
        qint64 q = 0;
    };
    // numerator / denominator, the denominator positive and the two coprime.
    struct Rational
    {
        qint64 numerator = 0;
        qint64 denominator = 1;
    };

    // The part as p x + q; false when it is not linear in the letter or has more than three
    // decimals.
    static bool linearPart(const MExpression& part, char letter, Linear& out);
    // The one solution of a / b = c / d: cross-multiplied, a d = b c must be linear with a
    // solution at which neither denominator is 0; false with the fault otherwise.
    static bool solveProportion(const Linear& a, const Linear& b, const Linear& c, const Linear& d,
                                Rational& solution, QString& fault);
    // The value rounded to hundredths, half away from zero, times 100.
    static qint64 hundredths(const Rational& value);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readEquation(const MEquation& equation, bool decimalAnswer, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    Rational m_solution;
    bool m_decimal = false;
};
