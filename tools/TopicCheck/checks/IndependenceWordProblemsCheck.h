// The check of the topic "Probability of independent and dependent events, word problems", from
// what each question shows: the story is recognised by its wording and its numbers (in words) are
// read; the story then says what is drawn from what, with or without putting back, and which
// fair coins, dice and spinners are used, from which the events' kind, their number and the
// probability follow as an exact fraction. The answer's form (the word, the probability, or
// both) follows the directions.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;

class IndependenceWordProblemsCheck
{
public:
    struct Fraction
    {
        qint64 numerator = 0;
        qint64 denominator = 1;
    };
    struct Reading
    {
        // 0-based position of the wording in the table of stories.
        int story = -1;
        bool dependent = false;
        int events = 0;
        // Reduced.
        Fraction probability;
    };
    // The story's events and probability from its words (blanks and line breaks taken as one
    // blank); false with the fault for a text no story reads as, or numbers that do not fit it.
    static bool readStory(const QString& text, Reading& reading, QString& fault);
    // How many stories the table knows.
    static int storyCount();

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& directions, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    const Reading& reading() const { return m_reading; }

private:
    int m_complexity = 0;
    Reading m_reading;
};
