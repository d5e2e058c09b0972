// The topic "Multi-step Pythagorean Theorem problems": a labelled triangle whose area takes two or
// three uses of the Pythagorean theorem, each intermediate value rounded to tenths before the next.
#pragma once

#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MMultistepPythagoreanOptions.h"
#include "MTopicGenerator.h"

#include "MPoint.h"

#include <memory>
#include <utility>
#include <vector>

class MAttemptBudget;
class MExpQuestion;
class MLabel;
class MTriangle;

// The figure is a triangle on its base, side 3, from vertex 3 to vertex 1; vertex 2 is the apex.
// The lengths are named after their place: the base divides at the foot of the altitude from
// vertex 2 into the part by vertex 1 and the part by vertex 3 (or the part by vertex 3 is the
// whole base when the base is labelled whole). The drawing follows the drawn angles; the labels
// give the lengths the student works with. makeQuestion reads the dialog's copy of the options, so
// the live samples follow the controls; the working members are state of one question, never
// saved.
class MMultistepPythagoreanGenerator
    : public MTopicGenerator<MMeasurementGenerator, MMultistepPythagoreanOptions>
{
    M_DECLARE_SERIAL(MMultistepPythagoreanGenerator)

public:
    static constexpr int kTopicCode = 427;

    MQuestion* makeQuestion() override;

private:
    // A length's label: shown or not, and the value it shows. Labels move between places on
    // their own, apart from the lengths they first showed.
    struct LengthLabel
    {
        bool shown = false;
        double value = 0;
    };

    bool makeProblem(MAttemptBudget& budget);
    bool drawAngles(MAttemptBudget& budget);
    bool chooseLengths(MAttemptBudget& budget);
    bool chooseRightTriangle(MAttemptBudget& budget);
    bool chooseTwoStepsHarder(MAttemptBudget& budget);
    bool chooseThreeSteps();
    void mirror();
    void pool(double value);
    // The drawn triangle with its labels, each beside the piece of the figure it measures.
    struct Figure
    {
        struct Piece
        {
            MPoint from;
            MPoint to;
            // Without the altitude the base is one piece, and its part by vertex 1 none.
            bool drawn;
        };
        std::unique_ptr<MTriangle> triangle;
        std::vector<Piece> pieces;
        std::vector<std::pair<const MLabel*, int>> labels;
        // Every label stands clearly nearer its own piece than any other, so a reader cannot
        // take it for another length's.
        bool readsClearly() const;
    };
    Figure makeFigure() const;
    void setDirectionsAndDescription(MExpQuestion& question);
    bool makeRandomWrongAnswer(MMathList& candidate) const;

    int largestNumber = 12;
    int problemKind = 0;
    int angle1 = 0;
    int angle2 = 0;
    double baseNear1 = 0;
    double side1 = 0;
    double side2 = 0;
    double baseNear3 = 0;
    double height = 0;
    double area = 0;
    bool labelWholeBase = false;
    bool drawAltitude = true;
    LengthLabel baseNear1Label;
    LengthLabel side1Label;
    LengthLabel side2Label;
    LengthLabel baseNear3Label;
    LengthLabel heightLabel;
    qint32 identityValues[6] = {};
    MMathList statement;
    MMathList answer;
};
