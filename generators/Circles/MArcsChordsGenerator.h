// The topic "Arcs and chords": a circle with a chord and the perpendicular from the centre to it,
// drawn to scale; some segments carry their lengths, one carries x, and the question asks for x.
#pragma once

#include "MArcsChordsOptions.h"
#include "MMeasurementGenerator.h"
#include "MPoint.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MCircle;
class MLineSegment;
class MMathList;

// Before the figure turns, the chord AB is horizontal above the centre O, M is its midpoint (the
// foot of the perpendicular from O), T the top of the circle beyond M, D the bottom, E a point on
// the circle left of A, and A' the point opposite A. The measures of complexities 1 to 3 are
// drawn lengths divided by one scale, so the labels show true measures of the drawing. The working
// values belong to the question being made and are never saved.
class MArcsChordsGenerator : public MTopicGenerator<MMeasurementGenerator, MArcsChordsOptions>
{
    M_DECLARE_SERIAL(MArcsChordsGenerator)

public:
    static constexpr int kTopicCode = 455;

    // The named points and the segments between them, in the order distractors are offered.
    enum PointName
    {
        O,
        A,
        M,
        B,
        T,
        D,
        E,
        APrime,
        PointCount
    };
    enum SegmentName
    {
        OA,
        OM,
        OB,
        OT,
        AM,
        AB,
        MB,
        MT,
        OE,
        OD,
        OAPrime,
        AAPrime,
        SegmentCount
    };

    MQuestion* makeQuestion() override;

private:
    // False once the budget is spent before the labels stand clear of each other and the lines.
    bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    // The whole figure of one draw, its answer in answerValue.
    void buildFigure(MCircle& circle);
    void buildZeroSteps();
    void buildOneStep();
    void buildPythagorean();
    void buildPythagoreanPlusOneStep();
    // The scale of complexities 1 to 3 and the four measures a, b, c, d it gives.
    void drawMeasures();
    // Some of the segments not yet drawn, each with its true measure with labelPercent chance.
    void addDistractors(double scale, int labelPercent);

    MLineSegment* addSegment(SegmentName name);
    void addRightAngle();
    void labelNumber(SegmentName name, double value, bool side);
    void labelX(SegmentName name, bool side);
    // The drawn length of the segment, before it is drawn.
    double drawnLength(SegmentName name) const;
    double measureOf(SegmentName name, double scale) const;

    int largestLength = 20;
    MCircle* figure = nullptr;
    MPoint points[PointCount];
    MLineSegment* segments[SegmentCount] = {};
    double answerValue = 0;
    double halfAngle = 0;
    double measureScale = 0;
    double radiusMeasure = 0;
    double topMeasure = 0;
    double halfChordMeasure = 0;
    double distanceMeasure = 0;
};
