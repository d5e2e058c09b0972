// The check of the permutations and combinations topics, from what each question shows: the
// listed items and how many are taken at a time, the count expression, or the word whose letters
// are arranged; every count is worked out again with exact integer arithmetic.
#pragma once

#include "CountingReader.h"

#include <QString>
#include <QStringList>

#include <vector>

class MExpQuestion;
class MGenerator;
class MMathList;

class CountingCheck
{
public:
    // ordered: the permutations topic (arrangements); otherwise the combinations topic.
    explicit CountingCheck(bool ordered) : m_ordered(ordered) {}

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& directions, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    enum class Kind
    {
        Listing,
        Count
    };
    bool readStatement(const MMathList& statement, QString& fault);
    // The lines as a reader compares them: a selection with its items in the statement's order.
    std::vector<CountingReader::Line> compared(std::vector<CountingReader::Line> lines) const;

    bool m_ordered;
    Kind m_kind = Kind::Count;
    QString m_directions;
    qint64 m_count = 0;
    QStringList m_items;
    int m_r = 0;
    std::vector<CountingReader::Line> m_lines;
};
