// The topic "Properties of Circles": the equation of a circle in standard or general form, and
// the student finds its centre and/or radius and/or sketches its graph.
#pragma once

#include "MConicCircle.h"
#include "MGenerator.h"
#include "MPropertiesCircleOptions.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MGeometryGraph;
class MMathList;

// A sketch question answers with a small plane holding the circle in blue (its centre marked and
// its centre and radius written beside it when asked); with "Provide graph" the question also
// carries a blank plane to sketch on and the same drawing in red over it for the answer key.
// A question without a sketch answers with the centre and/or radius as a column of lines.
// makeQuestion reads the dialog's copy of the options, brought under the dialog's rules first.
class MPropertiesCircleGenerator : public MTopicGenerator<MGenerator, MPropertiesCircleOptions>
{
    M_DECLARE_SERIAL(MPropertiesCircleGenerator)

public:
    static constexpr int kTopicCode = 412;
    // Drawing units (1440 per inch): a plane of an answer choice, and the printed plane.
    static constexpr int kChoicePlaneSize = 1872;
    static constexpr int kWorkPlaneSize = 2880;
    // The planes run from -8 to 8 on both axes; a sketched circle lies within -7..7.
    static constexpr int kPlaneRange = 8;

    MPropertiesCircleGenerator();
    ~MPropertiesCircleGenerator() override;

    MQuestion* makeQuestion() override;

    // An empty plane over -8..8 on both axes, size drawing units square, with axis names, grid,
    // equal units and scale numbers; the caller owns it.
    static MGeometryGraph* makePlane(int size);

protected:
    void applyConsistencyRules() override;

private:
    bool setUpQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    bool makeCircle();
    bool makeStatement(MMathList& statement);
    void setQuestionTexts(MExpQuestion& question);
    bool makeAnswer(const MConicCircle& given, MMathList& answer) const;
    MMathList makeIdentifyText(const MConicCircle& given) const;
    bool drawAnswerGraph(MGeometryGraph& plane, const MConicCircle& given, int size) const;
    void addRadiusMistakes(int& next, MExpQuestion& question) const;
    bool makeWrongChoice(MMathList& choice, MAttemptBudget& budget) const;
    bool radiusOnlyWithoutGraph() const;

    // The options of the question being made, under the dialog's rules.
    MPropertiesCircleValues asked;
    MConicCircle circle;
    int generalForm = 0;
    int identifyCount = 0;
    std::unique_ptr<MGeometryGraph> workGraph;
    std::unique_ptr<MGeometryGraph> answerGraph;
    // The empty small plane the choices of the question being made are copied from.
    mutable std::unique_ptr<MGeometryGraph> blankChoicePlane;
};
