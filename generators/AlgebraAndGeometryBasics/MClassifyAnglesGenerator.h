// The topic "Classifying angles": acute, obtuse, right and straight angles, classified from a
// drawing or a measure, or sketched from a description.
#pragma once

#include "CString.h"
#include "MClassifyAnglesOptions.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MTopicGenerator.h"

class MExpQuestion;
class MShape;

// Its options are the MClassifyAnglesValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy, so the live samples follow the controls.
// Uses neither the measurement list nor the choice pool of its base. currentMeasure and
// currentName belong to the question being made, never saved.
class MClassifyAnglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MClassifyAnglesOptions>
{
    M_DECLARE_SERIAL(MClassifyAnglesGenerator)

public:
    static constexpr int kTopicCode = 432;

    MQuestion* makeQuestion() override;

    // The drawing of an angle of the measure (degrees) with its arms 800 units long, the vertex
    // at (0, 0): arrowheads on both arms, no arc and no right-angle mark. A three-character name
    // labels the point at 0.7 of the first arm, the vertex and the point at 0.7 of the second
    // arm; one letter labels the vertex only; one digit stands inside the angle; an empty name
    // labels nothing. The drawing is turned so that one arm lies along an axis; a straight
    // angle then turns further by a multiple of 15 degrees.
    static MShape* makeAngleFigure(int measure, const CString& name);

protected:
    // Two classes at least, as the dialog keeps them.
    void applyConsistencyRules() override;

private:
    void makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6]);
    MMathList makeStatement() const;
    // The class word (appearance and measure) or the drawing (sketch); an empty name stands for
    // currentName.
    MMathList makeAngleChoice(int measure, const CString& name) const;
    void addClassFigureChoices(MExpQuestion& question, int& next) const;
    MMathList makeMislabelledChoice() const;
    void setDirectionsAndDescription(MExpQuestion& question);

    int currentMeasure = 0;
    CString currentName;
};
