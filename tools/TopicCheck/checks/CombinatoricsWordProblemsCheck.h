// The check of the topic "Permutation or combination word problems", from what each question
// shows: the scenario is recognised by its wording, which says whether order matters, and its
// numbers (in digits or in words) give n and r; the count is then worked out again exactly and
// the answer's form (the kind, the kind and the count, or the count) follows the directions.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;

class CombinatoricsWordProblemsCheck
{
public:
    struct Reading
    {
        bool combination = false;
        int n = 0;
        int r = 0;
    };
    // The scenario's kind, n and r from its words (blanks and line breaks taken as one blank);
    // false with the fault for a text no scenario reads as, or numbers that do not fit it.
    static bool readScenario(const QString& text, Reading& reading, QString& fault);
    // The statement's text: its plain-text runs, the lines of a wrapped statement joined by a
    // blank.
    static QString statementText(const MMathList& statement);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& directions, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    int m_complexity = 0;
    Reading m_reading;
    qint64 m_count = 0;
};
