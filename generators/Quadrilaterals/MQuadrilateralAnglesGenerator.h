// The topic "Angles in a Quadrilateral": a random quadrilateral whose angles carry their measures
// or linear expressions in x; the four angles make 360 degrees, which gives the missing angle, x,
// or x and then one angle.
#pragma once

#include "CString.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MQuadrilateralAnglesOptions.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MPolygon;

// makeQuestion reads the dialog's copy of the options, so the live samples follow the controls.
// The letters, x, the figure and the angle asked for are state of one question, never saved.
// The redraw of a figure whose labels cannot be found or collide spends from the question's
// attempt budget, as does the wrong-choice loop.
class MQuadrilateralAnglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MQuadrilateralAnglesOptions>
{
    M_DECLARE_SERIAL(MQuadrilateralAnglesGenerator)

public:
    static constexpr int kTopicCode = 460;

    MQuadrilateralAnglesGenerator();
    ~MQuadrilateralAnglesGenerator() override;

    MQuestion* makeQuestion() override;

private:
    bool makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                     MAttemptBudget& budget);
    void buildQuadrilateral();
    bool labelAngles();
    // Labels the angles at vertices 5 - expressions .. 4 with expressions in x, the others with
    // their measures.
    bool labelWithExpressions(int expressions);
    MMathList makeStatement();
    MMathList makeAnswer() const;
    bool makeWrongAnswer(MMathList& choice) const;
    void setDirectionsAndDescription(MExpQuestion& question);

    // The options this question reads: the dialog's copy, brought into range.
    MQuadrilateralAnglesValues m_current;
    CString m_letters;
    int m_x = 0;
    std::unique_ptr<MPolygon> m_figure;
    MMathList m_asked;
    double m_askedMeasure = 0;
};
