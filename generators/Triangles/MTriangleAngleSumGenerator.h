// The topic "Triangle Angle Sum": a drawn triangle, or two joined triangles, with some angles
// marked by measures, by expressions in x or by " ? "; the student finds the marked angle or x.
#pragma once

#include "MExpression.h"
#include "MMeasurementGenerator.h"
#include "MThreePointAngle.h"
#include "MTopicGenerator.h"
#include "MTriangleAngleSumOptions.h"

#include <memory>
#include <vector>

class MAttemptBudget;
class MLabel;
class MMathList;
class MShape;
class MTriangle;

// Its options are the MTriangleAngleSumValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy. The figure, the answer and the redo flag
// belong to the question being made and are never saved. A figure whose labels collide, or whose
// expressions could not be made, is drawn again within the question's attempt budget.
class MTriangleAngleSumGenerator
    : public MTopicGenerator<MMeasurementGenerator, MTriangleAngleSumOptions>
{
    M_DECLARE_SERIAL(MTriangleAngleSumGenerator)

public:
    static constexpr int kTopicCode = 438;

    // The one-triangle levels and the two-triangle level of the complexity option.
    enum Level
    {
        Numeric = 0,
        SolveForX = 1,
        SolveThenFind = 2,
        MultiStep = 3
    };

    MTriangleAngleSumGenerator();
    ~MTriangleAngleSumGenerator() override;

    MQuestion* makeQuestion() override;

    static const char* directionsFor(int level);
    static const char* descriptionFor(int level);

    // A triangle with angles of low .. high (20 .. 135 when either is 0) at vertex 1, the second
    // angle from what is left, drawn to scale with a random side turned along the x axis.
    static std::unique_ptr<MTriangle> makeRandomTriangle(int low, int high);

private:
    int level() const;
    bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    void buildSingleTriangle();
    void buildMultiStep();
    void buildSharedSide();
    void buildGapBetween();
    void buildVerticalAngles();
    void buildSplitRightAngle();

    // The angle to mark at the vertex: the interior angle or, when outside angles are allowed,
    // its vertical angle or an exterior angle, with the extensions and arrowheads they need.
    MThreePointAngle chooseMarkedAngle(MTriangle& triangle, int vertex, bool allowVertical,
                                       bool allowExtendPrevious, bool allowExtendNext);
    // Marks the chosen angle with the label, or with its measure when the label is null; the
    // marked angle's measure rounded.
    int markAngle(MTriangle& triangle, int vertex, const MLabel* label, bool allowVertical,
                  bool allowExtendPrevious, bool allowExtendNext);
    void addMeasureMark(MTriangle& triangle, int vertex, const MThreePointAngle& angle);
    void placeAngleLabel(MTriangle& triangle, int vertex, const MThreePointAngle& angle,
                         const MLabel& label);
    MExpression randomXValue();
    bool makeWrongChoice(MMathList& choice);
    // The answer's number, with the degree sign unless x itself is asked.
    MMathList valueList(const MExpression& value) const;

    // Every angle label stands nearer its own vertex than any other corner of the figure, so a
    // reader finds the angle it marks: a narrow angle pushes its label far along the bisector.
    bool labelsNearTheirVertices() const;

    // An angle label placed in the figure, with the triangle and vertex of its angle.
    struct PlacedLabel
    {
        const MLabel* label;
        const MTriangle* triangle;
        int vertex;
    };
    std::vector<PlacedLabel> placedLabels;
    std::vector<const MTriangle*> triangles;
    std::unique_ptr<MShape> figure;
    MExpression answerValue;
    bool redo = false;
    // The budget of the question being made; null between questions.
    MAttemptBudget* budget = nullptr;
};
