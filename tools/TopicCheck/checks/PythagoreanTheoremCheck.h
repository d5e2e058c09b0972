// The check of the topic "The Pythagorean Theorem", from the prompt and the statement alone: the
// lengths shown (labels on a triangle's sides, or equations and lengths in a line of text), the
// missing side from a^2 + b^2 = c^2, and the kind of a triangle from the sign of
// p^2 + q^2 - r^2 computed exactly.
#pragma once

#include <QString>
#include <QtGlobal>

class MExpQuestion;
class MExpression;
class MGenerator;
class MMathList;

class PythagoreanTheoremCheck
{
public:
    enum Ask
    {
        FindSide,
        IsRight,
        Classify
    };

    // length^2 in ten-thousandths when it is whole there, as for lengths of whole hundredths and
    // square roots of whole numbers; false otherwise.
    static bool exactSquare(double length, qint64& tenThousandths);
    // "Acute", "Right" or "Obtuse" by the sign of p^2 + q^2 - r^2 for the squares of three
    // lengths, r^2 the largest.
    static QString kindOfTriangle(qint64 p2, qint64 q2, qint64 r2);

    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool readQuestion(const QString& prompt, const MMathList& statement, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

private:
    bool readFigure(const MMathList& statement, QString& fault);
    bool readText(const MMathList& statement, QString& fault);
    bool findMissingSide(QString& fault);
    bool classify(QString& fault);

    Ask m_ask = FindSide;
    bool m_radicalForm = false;
    // The shown lengths: legs a, b and hypotenuse c (FindSide; the unknown one negative), or
    // three lengths in any order.
    double m_lengths[3] = {-1, -1, -1};
    QString m_unit;
    // FindSide: the missing side's exact value; IsRight and Classify: the right word.
    double m_expected = 0;
    QString m_word;
};
