// The topic "Multi-step Trig. Problems": an oblique triangle split by the altitude from its apex
// into two right triangles; a side in two steps, or the area in three or four, each step rounded
// to the tenth before the next uses it.
#pragma once

#include "MLabel.h"
#include "MMeasurementGenerator.h"
#include "MMultistepTrigProblemsOptions.h"
#include "MTopicGenerator.h"

#include <memory>
#include <utility>

class MAttemptBudget;
class MMathList;
class MTriangle;

// Its options are the MMultistepTrigProblemsValues members, saved, clamped and copied to the
// dialog by the topic kit; makeQuestion reads the dialog's copy. The working members belong to
// the question being made and are never saved. Vertex 1 and vertex 3 end the base, with the base
// angles A and B; the altitude from the apex, vertex 2, meets the base at its foot F.
class MMultistepTrigProblemsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MMultistepTrigProblemsOptions>
{
    M_DECLARE_SERIAL(MMultistepTrigProblemsGenerator)

public:
    static constexpr int kTopicCode = 426;

    MMultistepTrigProblemsGenerator();
    ~MMultistepTrigProblemsGenerator() override;

    static const char* directionsFor(int questionKind);
    static const char* descriptionFor(int questionKind);

    MQuestion* makeQuestion() override;

protected:
    void applyConsistencyRules() override { keepConsistent(); }

private:
    // The places a length can be written, in the order of the label templates.
    enum Place
    {
        NearPart = 0,
        Side1 = 1,
        Side2 = 2,
        FarPart = 3
    };

    bool makeMultistepProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                              MAttemptBudget& budget);
    // False when the four-step problem's three ways to the near part disagree.
    bool solveMultistepProblem();
    void makeMultistepFigure();
    // Each angle's measure stands nearer its own corner than any other.
    bool angleLabelsReadAtTheirCorners() const;
    void setLength(Place place, double value);
    void setUnknown(Place place);

    int angleA = 0;
    int angleB = 0;
    double given = 0;
    double height = 0;
    double nearPart = 0;
    double farPart = 0;
    double answerValue = 0;
    int caseCode = 0;
    std::unique_ptr<MTriangle> figure;
    MLabel templates[4];
    // The two angle measures of the figure and the corner each belongs to.
    std::pair<const MLabel*, MPoint> angleLabelsAt[2];
};
