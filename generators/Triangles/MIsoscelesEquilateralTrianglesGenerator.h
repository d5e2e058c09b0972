// The topic "Isosceles and Equilateral Triangles": a diagram of one isosceles or equilateral
// triangle, or of two triangles put together, whose tick marks and arcs say which sides and angles
// are equal; one part carries its measure, another the unknown.
#pragma once

#include "MExpression.h"
#include "MIsoscelesEquilateralTrianglesOptions.h"
#include "MLabel.h"
#include "MMeasurementGenerator.h"
#include "MTopicGenerator.h"

#include <memory>
#include <utility>
#include <vector>

class MAttemptBudget;
class MExpQuestion;
class MMathList;
class MPolygon;
class MShape;
class MTriangle;

// makeQuestion reads the dialog's copy of the options, so the live samples follow the controls.
// The figure, the known measure, the answer and the unknown's label are state of one question,
// never saved. Every draw-until loop, the redraw of a figure whose labels collide included,
// spends from the question's attempt budget.
class MIsoscelesEquilateralTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MIsoscelesEquilateralTrianglesOptions>
{
    M_DECLARE_SERIAL(MIsoscelesEquilateralTrianglesGenerator)

public:
    static constexpr int kTopicCode = 434;

    MIsoscelesEquilateralTrianglesGenerator();
    ~MIsoscelesEquilateralTrianglesGenerator() override;

    // The largest number of a "Size of numbers" position: 3 .. 200, or 13 outside the slider.
    static int largestNumberFor(int position);
    // An isosceles triangle with vertex 2 as its apex, sides 1 and 2 its legs and side 3 its base,
    // scaled so its longest side has the given length. An apex of 0 with a base angle of 0 draws
    // an even apex from 25 to 130 that is not within 10 of 60; a given apex decides the base
    // angles, else the base angle decides the apex. Null once the budget is spent.
    static MTriangle* makeIsoscelesTriangle(double apexAngle, double baseAngle,
                                            double longestSide, MAttemptBudget& budget);
    // randomInt (low, high) rounded to a multiple of 10 (30 %) or of 2.
    static int randomRoundedAngle(int low, int high);

    MQuestion* makeQuestion() override;

private:
    // Sets the statement, the answer and the identity values; false when the budget ran out.
    bool makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                     MAttemptBudget& budget);
    bool buildSingleTriangleFigure(MAttemptBudget& budget);
    bool buildMultiTriangleFigure(MAttemptBudget& budget);
    bool buildMultiSideFigure(MAttemptBudget& budget);
    bool buildMultiAngleFigure(MAttemptBudget& budget);
    // Chooses a vertex by the weights, marks an angle at it (inside, or outside where the
    // permissions let a side be drawn on), writes its rounded measure and labels it with the
    // label, or with its measure when there is none. permissions[0..5] as numbered for the
    // vertices 1, 1, 2, 2, 3, 3.
    bool markTriangleAngle(MPolygon& triangle, int& measure, const MLabel* label, int w1, int w2,
                           int w3, const int permissions[6], MAttemptBudget& budget);
    void noteAngleLabel(const MLabel* label, const MPoint& vertex);
    void noteCorners(const MPolygon& triangle);
    // Every angle label stands clearly nearer to its own corner than to any other.
    bool labelsReadAtTheirAngles() const;
    MMathList makeStatement();
    MMathList makeAnswer(int value) const;
    bool makeWrongAnswer(MMathList& choice) const;
    void setDirectionsAndDescription(MExpQuestion& question);

    // The options this question reads: the dialog's copy, brought into range.
    MIsoscelesEquilateralTrianglesValues m_current;
    int m_largest = 12;
    int m_known = 0;
    int m_answer = 0;
    int m_coefficient = 0;
    int m_constant = 0;
    MLabel m_unknownLabel;
    CString m_angleName;
    std::unique_ptr<MShape> m_figure;
    // The figure's angle labels with their corners, and every corner of its triangles.
    std::vector<std::pair<const MLabel*, MPoint>> m_angleLabels;
    std::vector<MPoint> m_corners;
};
