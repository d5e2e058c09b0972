// The check of the topic "Using Inverse Trig Functions", from the statement alone.
#pragma once

#include <QString>

class MExpQuestion;
class MGenerator;
class MMathList;

// Given a ratio's value ("sin X = 0.4540"): the angle is the inverse function of the value in
// degrees, rounded to a whole degree, and the value must be that angle's ratio to four decimals.
// Given a right triangle: the three drawn sides close a triangle with a right angle, marked by a
// bracket; the angle asked for carries an arc and the "?" label; two or three side labels stand
// by their sides, agree with the drawn proportions (and with a^2 + b^2 = c^2 when all three are
// shown), and the angle follows from them through the ratio they give: opposite and hypotenuse
// asin, adjacent and hypotenuse acos, the two legs atan. The right choice states that angle,
// rounded, with a degree sign. No line of the figure crosses a label's print.
class InverseTrigCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault);
    bool read(const MMathList& statement, bool valueForm, QString& fault);
    bool isRight(const MMathList& choice) const;
    QString answerFormFault(const MMathList& answer) const;

    // The angle in whole degrees of "sin X = 0.4540" and its kin; false for any other text or a
    // value no angle of the function has to four decimals.
    static bool angleOfRatioText(const QString& text, int& degrees, QString& fault);

    int expected() const { return m_expected; }

private:
    bool readTriangle(const MMathList& statement, QString& fault);

    int m_expected = 0;
};
