// The topic "Inequalities in One Triangle": given the sides of a triangle, name or order its
// angles by size; given its angles, name or order its sides.
#pragma once

#include "CString.h"
#include "MDeferredChoicesGenerator.h"
#include "MExpression.h"
#include "MInequalitiesOneTriangleOptions.h"
#include "MMathList.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MLabel;
class MPolygon;

// Its options are the MInequalitiesOneTriangleValues members, saved, clamped and copied to the
// dialog by the topic kit; makeQuestion reads the dialog's copy. The triangle, its letters and
// its measures belong to the question being made and are never saved. The figure is drawn again
// while its labels collide, while an angle label stands nearer another corner than its own and
// while its stated measures would contradict the drawing (a rounded angle stated larger than
// one drawn larger), within the question's attempt budget.
class MInequalitiesOneTriangleGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MInequalitiesOneTriangleOptions>
{
    M_DECLARE_SERIAL(MInequalitiesOneTriangleGenerator)

public:
    static constexpr int kTopicCode = 408;
    // Chance in percent that a question must compare two equal values.
    static constexpr int kTiePercent = 15;
    // Passes after which a tie demand that was not met is given up.
    static constexpr int kTiePasses = 100;

    MInequalitiesOneTriangleGenerator();
    ~MInequalitiesOneTriangleGenerator() override;

    MQuestion* makeQuestion() override;

    // The largest number of a "Size of numbers" position: 10 .. 500, 13 outside 0..9.
    static int maxNumber(int position);

    // The answer text for three values, the value of vertex i (or of the side opposite it) in
    // values[i - 1], named by names[i - 1]: the largest and smallest (ordering 0) or all three
    // ascending (ordering 1), equal values joined by " and ", groups by "; ". allEqualText alone
    // when the three are equal. Doubles compare under almostEqual (factor 4).
    static MMathList makeOrderAnswer(const double values[3], const MMathList names[3], int ordering,
                                     const char* allEqualText);

protected:
    // The sides examined take whole angle measures: integers, as the dialog shows.
    void applyConsistencyRules() override;

private:
    bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    bool buildTriangle(MAttemptBudget& budget);
    MMathList makeStatement();
    void setDirections(MExpQuestion& question);
    const char* prompt() const;
    MMathList orderAnswerFor(const double values[3]) const;
    bool dealWrongChoices(int& next, MExpQuestion& question);
    bool valuesTie(const double values[3]) const;
    // The compared values: the side values (angles examined) or the angle measures.
    void comparedValues(double values[3]) const;
    // No two stated angles in the opposite order of the drawn ones.
    bool anglesAgreeWithDrawing() const;
    // Each angle label stands nearer its own corner than the other two, so a reader finds the
    // angle it gives (the label of a narrow angle sits far out along its bisector).
    bool angleLabelsNearTheirVertices() const;

    int largest = 25;
    CString letters;
    CString sideNames[3];
    CString unit;
    int angles[3] = {60, 60, 60};
    MExpression sideValues[3];
    double sideNumbers[3] = {0, 0, 0};
    std::unique_ptr<MPolygon> figure;
    // The angle labels of the figure being drawn, by vertex; null where a vertex has none.
    MLabel* angleLabels[3] = {nullptr, nullptr, nullptr};
};
