// The topic "Classifying triangles": a drawn triangle named by its sides, its angles or both, or a
// named type (possibly an impossible one such as "right obtuse") to sketch.
#pragma once

#include "CString.h"
#include "MClassifyingTrianglesOptions.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MExpQuestion;
class MPolygon;
class MTriangle;

// Its options are the MClassifyingTrianglesValues members, saved, clamped and copied to the
// dialog by the topic kit; makeQuestion reads the dialog's copy. Types 0 to 6 are the possible
// triangles (equilateral; acute, right and obtuse, each scalene then isosceles), -1 to -6 the
// impossible combinations a sketch question may name. triangleType belongs to the question
// being made, never saved.
class MClassifyingTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MClassifyingTrianglesOptions>
{
    M_DECLARE_SERIAL(MClassifyingTrianglesGenerator)

public:
    static constexpr int kTopicCode = 437;

    enum TriangleType
    {
        Equilateral = 0,
        AcuteScalene = 1,
        AcuteIsosceles = 2,
        RightScalene = 3,
        RightIsosceles = 4,
        ObtuseScalene = 5,
        ObtuseIsosceles = 6,
        FirstImpossible = -6,
        LastImpossible = -1
    };

    MQuestion* makeQuestion() override;

    // The type's name as the question kind of the dialog's options words it: by sides, by angles,
    // or both (the only wording an impossible type has).
    CString triangleTypeName(int type) const;

    // A new triangle of a possible type (owned by the caller), its longest side 1800 units or
    // less, its area 550000 to 1000000 square units, one side along the x axis; with measures
    // shown its sides and angles carry them, with markings its equal parts and right angle are
    // marked. Drawn again until no label meets another or a side; null once the budget is spent
    // or for a type outside 0 .. 6.
    MTriangle* makeTriangleOfType(int type, MAttemptBudget& budget) const;

    // Random triangles of each type on a side of 1000: the angles whole degrees kept apart so
    // that no drawing looks like another type; null once the budget is spent.
    static MTriangle* makeAcuteScaleneTriangle(MAttemptBudget& budget);
    static MTriangle* makeAcuteIsoscelesTriangle(MAttemptBudget& budget);
    static MTriangle* makeRightScaleneTriangle(MAttemptBudget& budget);
    static MTriangle* makeObtuseScaleneTriangle(MAttemptBudget& budget);
    static MTriangle* makeObtuseIsoscelesTriangle();

    // The sides as numbers on a random unit (equal sides read alike) and the angles as whole
    // degrees adding to 180; a right angle reads "90°" or carries a bracket, by chance.
    static void labelTriangleMeasures(MPolygon& triangle);

private:
    bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    bool makeStatement(MMathList& statement, qint32& signature, MAttemptBudget& budget);
    // The name, "Not possible" (sketch, impossible type) or a drawing (sketch, possible type);
    // false once the budget is spent.
    bool makeTypeChoice(int type, MMathList& choice, MAttemptBudget& budget) const;
    bool addWrongChoices(int& next, MExpQuestion& question, MAttemptBudget& budget);
    void setDirections(MExpQuestion& question);

    int triangleType = 0;
};
