// The topic "Exterior Angle Theorem": a triangle with one side extended past a vertex; of the
// exterior angle there and the two remote interior angles, two are given and the third is asked,
// as numbers or as expressions in x.
#pragma once

#include "MExteriorAngleTheoremOptions.h"
#include "MMeasurementData.h"
#include "MMeasurementGenerator.h"
#include "MPoint.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MLabel;
class MMathList;
class MPolygon;

// Its options are the MExteriorAngleTheoremValues members, saved, clamped and copied to the
// dialog by the topic kit; makeQuestion reads the dialog's copy. The measurement list holds the
// exterior angle at vertex 1 (index 0) and the interior angles at vertices 2 and 3; the figure,
// the angles and the asked measurement belong to the question being made. A figure whose labels
// collide, whose angle label stands nearer another vertex than its own, or whose expressions grow
// past 29, is drawn again with a new x, within the question's attempt budget.
class MExteriorAngleTheoremGenerator
    : public MTopicGenerator<MMeasurementGenerator, MExteriorAngleTheoremOptions>
{
    M_DECLARE_SERIAL(MExteriorAngleTheoremGenerator)

public:
    static constexpr int kTopicCode = 410;

    MExteriorAngleTheoremGenerator();
    ~MExteriorAngleTheoremGenerator() override;

    MQuestion* makeQuestion() override;

private:
    bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    // One measurement into the figure: the exterior angle between vertex 2, vertex 1 and the far
    // end of the extension; an interior angle at its vertex, a bracket for a shown 90.
    // Returns the label, or null for a bracket.
    MLabel* labelMeasure(MPolygon& triangle, int index, const MMeasurementData& shown);
    // Each label (by measurement index) stands nearer its own vertex than the other two, so a
    // reader finds the angle it gives: the label of a narrow angle sits far out along its
    // bisector.
    static bool labelsNearTheirVertices(const MPoint corners[3], MLabel* const labels[3]);
    bool makeWrongChoice(MMathList& choice) const;
    void setDirections(MExpQuestion& question);
    const char* prompt() const;

    int largestX = 12;
    int angles[3] = {60, 60, 60};
    MMeasurementData askedMeasure;
    // The far end of the extension past vertex 1.
    MPoint extensionEnd;
};
