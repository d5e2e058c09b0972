// One measurement of a question's figure (an angle, a segment, an arc) and how it is worded.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MExpression.h"
#include "MThreePointAngle.h"

class MLabel;
class MMathList;

// Kept in a measurement generator's list while one question is made; never saved. The kind
// decides the notation and where a degree sign or unit follows the value:
//   1 angle in degrees   m∠ABC     m∠ABC = v°  (° only for a number)   v° / v unit
//   2 angle              m∠ABC     m∠ABC = v                           v unit
//   3 segment length     AB        AB = v      (no unit)               v unit
//   4 arc in degrees     m arc AB  m arc AB = v°  (° always)           as kind 1
//   5 arc                m arc AB  m arc AB = v                        as kind 2
//   6 arc length         l arc AB  l arc AB = v unit                   as kind 2
// Any other kind words as an error text instead of failing. tag and angle travel with the record
// for the topics; nothing here reads them.
class MMeasurementData : public CObject
{
public:
    enum Kind
    {
        AngleDegrees = 1,
        Angle = 2,
        SegmentLength = 3,
        ArcDegrees = 4,
        Arc = 5,
        ArcLength = 6
    };

    MMeasurementData() = default;
    MMeasurementData(const CString& pointNames, const MExpression& value, int kind,
                     const CString& unit);
    MMeasurementData(const MMeasurementData& other) = default;
    MMeasurementData& operator=(const MMeasurementData& other) = default;
    ~MMeasurementData() override = default;

    // "Error 22831.1" for an unknown kind.
    MMathList notation() const;
    // notation " = " value, with the kind's sign or unit; "Error 22831.3" for an unknown kind.
    MMathList equation() const;
    // The value as an answer, with the kind's degree sign or unit.
    MMathList answerText() const;
    // answerText at |points| points, as a label anchored at (0, 0) with placement 68.
    MLabel answerLabel(int points) const;
    // A wrong answer near the value (randomValueNear), worded as answerText. False, and out
    // untouched, when the value has no number or no near value exists; the record never changes.
    bool wrongAnswerNear(MMathList& out, double step, double spread, double lower, double upper,
                         int roundFivesTens, double floor, int minChoices) const;

    CString pointNames;
    MExpression value;
    qint32 kind = -1;
    CString unit;
    qint32 tag = 0;
    MThreePointAngle angle;
};
