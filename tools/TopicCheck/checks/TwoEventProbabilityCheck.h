// The check of the two-event probability topics, from what each question shows: the given
// probabilities of A and B are read from the statement's lines, every other probability the
// lines and the directions fix is worked out in exact fractions, and the asked one (or whether
// the events stand in the asked relation) follows.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class MExpQuestion;
class MGenerator;
class MMathList;

class TwoEventProbabilityCheck
{
public:
    // An exact fraction in lowest terms, denominator positive.
    struct Fraction
    {
        qint64 num = 0;
        qint64 den = 1;
        bool operator==(const Fraction& o) const { return num == o.num && den == o.den; }
        bool operator!=(const Fraction& o) const { return !(*this == o); }
    };
    // The probabilities a line can give or ask.
    enum Quantity
    {
        PA,
        PB,
        PAandB,
        PAgivenB,
        PBgivenA,
        PNotA,
        PNotB,
        PAorB,
        kQuantities
    };
    struct Line
    {
        Quantity quantity = PA;
        bool asked = false;
        Fraction value;
        // The value's text, for its form ("3/20", "0.15").
        QString valueText;
        bool symbols = false;
    };

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& directions, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // "3/20", "0.15", "0", "1" as a fraction; empty for any other text.
    static std::optional<Fraction> parseValue(const QString& text);
    // The statement's lines: P, "(", the events, ") = ", the value or "?", two blanks.
    static bool readLines(const MMathList& statement, QList<Line>& lines, QString& fault);

private:
    enum class Kind
    {
        DecideIndependent,
        DecideExclusive,
        FindIndependent,
        FindExclusive,
        FindAny
    };
    QString answerText(const MMathList& choice) const;

    Kind m_kind = Kind::FindAny;
    bool m_decimals = false;
    // The word of a decide question, or the asked value.
    QString m_word;
    Fraction m_value;
};
