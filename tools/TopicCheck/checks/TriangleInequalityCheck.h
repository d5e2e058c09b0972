// The check of the topic "The Triangle Inequality Theorem", from the statement's numbers alone.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;

// Three numbers: "Yes" exactly when each is strictly shorter than the sum of the other two. Two
// numbers a and b: the range |a - b| < x < a + b.
class TriangleInequalityCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    // The same from the statement's text.
    bool readStatement(const QString& text, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // "lower < x < upper" read into its bounds; false for any other text.
    static bool parseRange(const QString& text, int& lower, int& upper);

private:
    bool m_range = false;
    bool m_triangle = false;
    int m_lower = 0;
    int m_upper = 0;
};
