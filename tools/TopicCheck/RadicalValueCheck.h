// The check of the radical topics (simplifying, adding, multiplying and dividing radicals): the
// answer has the statement's value and is in simplest radical form. Letters under the roots are
// read as the directions have them: nonnegative, unless the directions ask for absolute-value
// signs, when every real value at which the statement has one counts.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "LetterValues.h"

class MExpQuestion;
class MGenerator;
class MMathList;

class RadicalValueCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    // The statement's expression and the directions alone.
    bool readStatement(const MMathList& statement, const QString& directions, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    std::vector<LetterPoint> m_points;
    // The statement's value at each point; none where it has none there.
    std::vector<std::optional<double>> m_values;
};
