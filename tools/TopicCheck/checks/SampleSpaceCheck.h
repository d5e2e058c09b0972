// The check of the topic "Sample spaces and the Fundamental Counting Principle", from what each
// question shows: the experiment is recognised by its wording, the outcomes of each stage are
// read from the statement's own lists and numbers, and the sample space and its size are worked
// out again with exact integer arithmetic.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class MExpQuestion;
class MGenerator;
class MMathList;

class SampleSpaceCheck
{
public:
    // What a statement says: the outcomes of each stage it writes out (one or two stages), or
    // for an experiment of many stages only its number of outcomes.
    struct Reading
    {
        QList<QStringList> stages;
        // Two picks from the same things, the first not put back.
        bool distinctPicks = false;
        // Many stages: only the count can be asked.
        bool countOnly = false;
        qint64 count = 0;
    };
    // The experiment from its words (blanks and line breaks taken as one blank); false with the
    // fault for a text no experiment reads as.
    static bool readExperiment(const QString& text, Reading& reading, QString& fault);
    // Whether the shown set (its lines joined) is the sample space of the reading.
    static bool isSampleSpace(const Reading& reading, const QStringList& lines);
    // The plain texts of a choice's lines; false when an item is not plain text.
    static bool choiceLines(const MMathList& choice, QStringList& lines);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& directions, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    bool m_countAsked = false;
    Reading m_reading;
};
