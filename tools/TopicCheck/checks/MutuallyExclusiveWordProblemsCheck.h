// The check of the topic "Probability of mutually exclusive events, word problems", from what
// each question shows: the scenario is recognised by its wording and its counts (in words) give
// the outcomes of the pick, each with whether it belongs to the first and to the second event.
// Whether the events share an outcome and the probability of one or the other, as an exact
// fraction, are then counted again from those outcomes; the answer's form follows the
// directions.
#pragma once

#include <QString>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;

class MutuallyExclusiveWordProblemsCheck
{
public:
    // A kind of outcome of the pick: how many there are and which events it belongs to.
    struct Outcomes
    {
        int count = 0;
        bool first = false;
        bool second = false;
    };
    struct Reading
    {
        bool exclusive = false;
        // The probability, favourable / total, in lowest terms.
        qint64 favourable = 0;
        qint64 total = 0;
    };
    // The reading of one statement text (blanks and line breaks taken as one blank); false with
    // the fault for a text no scenario reads as or counts that contradict each other.
    static bool readScenario(const QString& text, Reading& reading, QString& fault);
    // The events' outcomes counted: favourable, total and whether any outcome is in both.
    static Reading count(const std::vector<Outcomes>& outcomes);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& directions, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    // Empty when the items from index `from` show the probability as the topic writes it: the
    // whole number alone, else the fraction in lowest terms with "=" and its exact decimal, or
    // with "≈" and its value rounded to the thousandth.
    QString probabilityFault(const MMathList& choice, int from) const;

    int m_complexity = 0;
    Reading m_reading;
};
