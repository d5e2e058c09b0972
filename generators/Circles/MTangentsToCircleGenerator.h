// The topic "Tangents to a Circle": a circle with lines tangent to it, and one of five questions
// on it: whether a line is tangent, a missing length, the perimeter of a circumscribed polygon, a
// missing angle, or the value of x.
#pragma once

#include "MExpression.h"
#include "MMeasurementGenerator.h"
#include "MPoint.h"
#include "MTangentsToCircleOptions.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MCircle;
class MLabel;
class MLineSegment;
class MMathList;

// The standard figure is a circle of radius 1000 about the origin with the points of
// tangentFigurePoints: P0 and P2 the points of tangency, P1 the outside point, P3 the centre, P4
// where P1P3 crosses the circle, P5 and P6 the far ends of the diameters through P0 and P2, P7 the
// second crossing of line P5P1. The working values below belong to the question being made and
// are never saved; the measurement base is only used for its question-state reset.
class MTangentsToCircleGenerator
    : public MTopicGenerator<MMeasurementGenerator, MTangentsToCircleOptions>
{
    M_DECLARE_SERIAL(MTangentsToCircleGenerator)

public:
    static constexpr int kTopicCode = 457;
    static constexpr double kRadius = 1000;

    MTangentsToCircleGenerator();
    ~MTangentsToCircleGenerator() override;

    MQuestion* makeQuestion() override;

    // One length of a tangent test's triple moved so that the Pythagorean relation fails: whole
    // numbers by whole steps, others by tenths.
    static void alterLength(double& length, bool wholeNumbers);
    // Legs a and b and hypotenuse c a figure can show: every length above zero and c the longest.
    static bool showableLengths(double a, double b, double c);

private:
    bool setUpQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    MMathList makeAnswer() const;
    bool makeWrongChoice(MMathList& out, MAttemptBudget& budget) const;
    void setQuestionTexts();

    void copyTangentPoints();
    void startStandardFigure(double theta);
    int buildRadiusFigure(double theta);
    int buildDiameterFigure(double theta);
    int buildTwoTangentsFigure(double theta);
    bool buildCircumscribedTriangle();
    void buildCircumscribedQuadrilateral();

    void makeTangentTest();
    void makeMissingSegment();
    void makePerimeter();
    void makeMissingAngle();
    void makeSolveForX();

    // The length draw of a right triangle of tangent, radius and segment to the centre; false
    // once the budget is spent.
    bool drawLengths(int firstChance, double& a, double& b, double& c);
    MLineSegment* addSegment(const MPoint& from, const MPoint& to);
    void addDot(const MPoint& at);
    // Number, "?" and expression labels on a segment of the figure.
    void labelSegment(MLineSegment* segment, const MLabel& label, double position);
    void labelBeside(MLineSegment* segment, const MLabel& label, double position, double offset);
    void labelAwayFromCircle(const MLabel& label, MLineSegment* segment);
    void labelSecantAwayFromCircle(const MLabel& label, MLineSegment* segment);
    void labelInnerPart(const MLabel& label, MLineSegment* segment);
    void labelOuterPart(const MLabel& label, MLineSegment* segment);
    // Side p + 1 of a circumscribed polygon: part 1 from its start to its point of tangency,
    // part 2 the rest.
    void labelTangentPart(int p, int part, double value);
    void labelWholeSide(int p, double value, double offset);
    // A label of an angle the figure marks with an arc and a leader line.
    void addCalloutLabel(const MLabel& label, const MPoint& a, const MPoint& v, const MPoint& b,
                         double reach, const MPoint* end, const MVector* fromStart);

    MPoint tangentPoints[10];
    MPoint figurePoints[8];
    std::unique_ptr<MCircle> figure;
    MAttemptBudget* budget = nullptr;
    qint32 identity1 = 0;
    qint32 identity2 = 0;
    qint32 redo = 0;
    MExpression xValue;
    double answerValue = 0;
    MLineSegment* segments[4] = {};
    qint32 isTangent = 0;
    int polygonSides = 0;
};
