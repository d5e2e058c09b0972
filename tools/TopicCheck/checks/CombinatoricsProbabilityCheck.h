// The check of the topic "Probability with permutations and combinations", from what each
// question shows: the story is recognised by its wording, its numbers (in words, a few in digits)
// give the sizes, and the probability is counted again with exact integer arithmetic; a choice is
// right when its fraction has that value, and the answer shows it as a percentage to a thousandth,
// with "=" when that is exact and "≈" when it is rounded.
#pragma once

#include <QString>

class MExpQuestion;
class MExpression;
class MGenerator;
class MMathList;

class CombinatoricsProbabilityCheck
{
public:
    // How the story's probability is counted.
    enum Kind
    {
        OneOrdered, // the one right ordered selection of k of n
        AllOfAKind, // every one drawn is of the wanted kind
        OfAType,    // exactly, at least or at most x of the kind among those drawn
        FiftyFifty, // exactly, at least or at most x successes in t fair trials
    };

    // A probability as a fraction in lowest terms, denominator positive.
    struct Fraction
    {
        qint64 numerator = 0;
        qint64 denominator = 1;
        bool operator==(const Fraction& other) const
        {
            return numerator == other.numerator && denominator == other.denominator;
        }
    };

    struct Reading
    {
        Kind kind = OneOrdered;
        int scenario = 0; // the story's number within its kind
        int row = -1;     // the story's wording, an index into the check's table
        Fraction probability;
    };
    // The number of wordings the check knows (the two wordings of a story counted apart).
    static int rowCount();

    // The story and its probability from its words (blanks and line breaks taken as one blank);
    // false with the fault for a text no story reads as, or numbers that do not fit it.
    static bool readProblem(const QString& text, Reading& reading, QString& fault);
    // The exact value of a shown fraction: whole numbers, sums, products, quotients and whole
    // powers of those; false for anything else or a value beyond 63 bits.
    static bool exactValue(const MExpression& e, Fraction& value);
    // The statement's text: its plain-text runs, the lines of a wrapped statement joined by a
    // blank.
    static QString statementText(const MMathList& statement);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& directions, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    const Reading& reading() const { return m_reading; }

private:
    Reading m_reading;
};
