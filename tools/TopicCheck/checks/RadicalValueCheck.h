// The check of the radical topics (simplifying, adding, multiplying and dividing radicals): the
// answer has the statement's value and is in simplest radical form. Letters under the roots are
// nonnegative, unless the question shows they are not: its directions ask for absolute-value
// signs, or its answer carries them; then every real value at which the statement has one counts.
// A wrong choice with absolute values where neither the directions nor the answer show any gives
// itself away, as does one in a letter the problem has not.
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
    // The statement's expression alone, its letters signed or nonnegative.
    bool readStatement(const MMathList& statement, bool signedLetters, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    std::vector<LetterPoint> m_points;
    // The statement's value at each point; none where it has none there.
    std::vector<std::optional<double>> m_values;
};
