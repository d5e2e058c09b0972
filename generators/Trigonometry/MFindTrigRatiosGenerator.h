// The topic "Finding Sine, Cosine, and Tangent": the sine, cosine or tangent of an acute angle of
// a drawn right triangle with whole-number sides, exact or to four places, or of a whole number
// of degrees, to four places.
#pragma once

#include "MFindTrigRatiosOptions.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MTopicGenerator.h"

class MAttemptBudget;

// Its options are the MFindTrigRatiosValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy. The ratio, the angle and the three sides
// belong to the question being made and are never saved.
//
// The triangle's right angle is at vertex 2: side 1 (vertex 1 to 2) is leg 1, side 2 leg 2 and
// side 3 the hypotenuse, so the angle asked about, at vertex 1, has leg 2 opposite and leg 1
// adjacent.
class MFindTrigRatiosGenerator : public MTopicGenerator<MGenerator, MFindTrigRatiosOptions>
{
    M_DECLARE_SERIAL(MFindTrigRatiosGenerator)

public:
    static constexpr int kTopicCode = 451;
    // Wrong choices in angle mode beyond this size are drawn again: the reciprocals of sin 0°
    // and tan 0° are infinite, tan 90° and 1/cos 90° astronomically large. The largest value a
    // ratio of 1° .. 89° reaches is about 57.3.
    static constexpr double kLargestShownValue = 1000;

    enum Ratio
    {
        Sine = 0,
        Cosine = 1,
        Tangent = 2
    };

    MFindTrigRatiosGenerator();

    MQuestion* makeQuestion() override;

    // The value written "%.4f" after rounding to ten-thousandths; empty when it is not finite or
    // larger than kLargestShownValue, which no choice may print.
    static CString fourPlaces(double value);
    // The ratio of a whole number of degrees.
    static double ratioOfAngle(int ratio, int degrees);

protected:
    void applyConsistencyRules() override;

private:
    void makeAngleProblem(int ratio, qint32 ids[6]);
    void makeTriangleProblem(int ratio, bool rounded, bool simpleOrientations, qint32 ids[6]);
    // The quotient of two sides in the answer's form: a fraction in lowest terms, or four places.
    MMathList sideRatio(int numerator, int denominator) const;
    bool makeWrongRatio(MMathList& candidate) const;
    void setTexts(bool triangle, bool rounded);

    int ratio = Sine;
    int angle = 0;
    int leg1 = 0;
    int leg2 = 0;
    int hypotenuse = 0;
    bool triangleMode = true;
    bool roundedAnswer = false;
    MMathList statement;
    MMathList answer;
};
