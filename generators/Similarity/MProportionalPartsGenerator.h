// The topic "Proportional Parts": a triangle cut by a segment parallel to a side, three parallel
// lines cut by two transversals, or a triangle with an angle bisector; four lengths in
// proportion, one of them (or a sum of two) missing.
#pragma once

#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MProportionalPartsOptions.h"
#include "MTopicGenerator.h"
#include "MTriangle.h"

#include <memory>
#include <utility>
#include <vector>

class MAttemptBudget;
class MExpQuestion;
class MLineSegment;
class MPointElement;

// The four lengths are shortA = p a, longA = q a, shortB = p b, longB = q b for the reduced ratio
// p < q. In the parallel figures side 1 carries longB (beside vertex 1) and longA (beside the
// apex), side 2 shortA (beside the apex) and shortB; in the bisector figure the bisected side 2
// carries longA (beside the apex) and shortA, beside side 1 (longB) and side 3 (shortB).
// makeQuestion reads the dialog's copy of the options, so the live samples follow the
// controls; the working members are state of one question, never saved.
class MProportionalPartsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MProportionalPartsOptions>
{
    M_DECLARE_SERIAL(MProportionalPartsGenerator)

public:
    static constexpr int kTopicCode = 472;

    struct Numbers
    {
        int ratioShort = 1;
        int ratioLong = 2;
        int shortA = 0;
        int longA = 0;
        int shortB = 0;
        int longB = 0;
    };
    // Four lengths in proportion for the largest number; false once the budget is spent.
    static bool chooseNumbers(int largest, Numbers& out, MAttemptBudget& budget);

    MQuestion* makeQuestion() override;

protected:
    void applyConsistencyRules() override { keepConsistent(); }

private:
    bool makeProblem(MAttemptBudget& budget);
    void makeFigure();
    void makeParallelFigure();
    void makeBisectorFigure();
    // The label of the missing length: "?" (its value the answer), or a form in x.
    void markMissingLength(int value, std::unique_ptr<MLabel>& label);
    // Beside the part of the side at t, outside the triangle.
    void placePartLabel(MLineSegment& side, const MLabel& label, double t, double distance,
                        int sideIndex, int piece);
    // Every part label stands clearly nearer its own part than any other, so a reader cannot
    // take it for another length's.
    bool partsReadClearly() const;
    // Dots at the ends of the parts, so that the parts turn with the figure; taken out again,
    // with the parts where the figure put them, before the readability test.
    std::vector<MPointElement*> markPieces();
    bool piecesReadClearly(const std::vector<MPointElement*>& markers);
    // The whole side's label beyond a dimension line at the given distance.
    void placeWholeLabel(MLineSegment& side, const MLabel& label, double distance);
    bool makeRandomWrongAnswer(MMathList& candidate, MAttemptBudget& budget) const;
    void setDirectionsAndDescription(MExpQuestion& question);

    int largestNumber = 10;
    Numbers numbers;
    int diagramKind = 0;
    MExpression xVariable;
    int xValue = 0;
    int missingValue = 0;
    bool figureFailed = false;
    std::unique_ptr<MLabel> longALabel;
    std::unique_ptr<MLabel> shortALabel;
    std::unique_ptr<MLabel> longBLabel;
    std::unique_ptr<MLabel> shortBLabel;
    std::unique_ptr<MTriangle> figure;
    // The parts longB, longA, shortA, shortB as drawn, and the labels placed beside them.
    std::pair<MPoint, MPoint> pieces[4];
    std::vector<std::pair<MLabel*, int>> placedParts;
    qint32 identityValues[6] = {};
    MMathList statement;
    MMathList answer;
};
