// The topic "Right Triangles and Similarity": a right triangle with the altitude to its
// hypotenuse, some of its six lengths labelled and one of them x; the student finds x from the
// geometric means the altitude makes.
#pragma once

#include "MExpression.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MRightTriangleSimilarityOptions.h"
#include "MTopicGenerator.h"
#include "MTriangle.h"

#include <utility>
#include <vector>

class MAttemptBudget;
class MExpQuestion;
class MLineSegment;

// The right angle is at vertex 2: leg A is side 1 (vertex 1 to 2), leg B side 2 (vertex 2 to 3)
// and side 3 the hypotenuse, from vertex 3 back to vertex 1. Segment A is the part of the
// hypotenuse beside leg A, segment B the part beside leg B. makeQuestion reads the dialog's copy
// of the options, so the live samples follow the controls; the working members are state of one
// question, never saved.
class MRightTriangleSimilarityGenerator
    : public MTopicGenerator<MMeasurementGenerator, MRightTriangleSimilarityOptions>
{
    M_DECLARE_SERIAL(MRightTriangleSimilarityGenerator)

public:
    static constexpr int kTopicCode = 471;

    // The six lengths of one figure, exact and simplified.
    struct Lengths
    {
        MExpression legA;
        MExpression legB;
        MExpression segmentA;
        MExpression segmentB;
        MExpression altitude;
        MExpression hypotenuse() const;
    };
    // Lengths of the kind the options ask for, no number above largest; false once the budget
    // is spent.
    static bool chooseLengths(bool integersOnly, int largest, Lengths& out, MAttemptBudget& budget);

    MQuestion* makeQuestion() override;

private:
    bool buildQuestion(MAttemptBudget& budget);
    void drawRightTriangle();
    void labelLegA(bool unknown);
    void labelSegmentA(bool unknown);
    void labelSegmentB(bool unknown);
    void labelAltitude(bool unknown);
    void labelHypotenuse(bool unknown);
    // The label of the length, or of x when it is the unknown (which then becomes the answer).
    MLabel* lengthLabel(const MExpression& length, bool unknown);
    // The pieces of the figure a label can stand by.
    enum Piece
    {
        LegAPiece,
        LegBPiece,
        SegmentAPiece,
        SegmentBPiece,
        AltitudePiece,
        PieceCount
    };
    void placed(MLabel* label, Piece piece);
    // Every label stands clearly nearer its own piece than any other, so a reader cannot take it
    // for another length's.
    bool lengthsReadClearly() const;
    void addPooledChoices();
    bool makeWrongChoice(MMathList& candidate, MAttemptBudget& budget) const;
    void setDirectionsAndPrompt(MExpQuestion& question);

    int largestNumber = 10;
    MTriangle triangle;
    MLineSegment* altitudeShape = nullptr;
    Lengths lengths;
    MExpression answerValue;
    bool shownLegA = false;
    bool shownLegB = false;
    bool shownSegmentA = false;
    bool shownSegmentB = false;
    bool shownAltitude = false;
    bool shownHypotenuse = false;
    std::vector<std::pair<MLabel*, Piece>> placedLabels;
    qint32 identityValues[6] = {};
    MMathList statement;
    MMathList answer;
};
