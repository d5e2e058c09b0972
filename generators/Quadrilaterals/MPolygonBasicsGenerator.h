// The topic "Polygon Basics": one polygon, drawn or named in words, and a question about it: its
// name, concave or convex, regular or not, one interior or exterior angle of the regular
// polygon, or its interior angle sum.
#pragma once

#include "CString.h"
#include "MMeasurementGenerator.h"
#include "MPolygonBasicsOptions.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MMathList;
class MPolygon;

// Its options are the MPolygonBasicsValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy. The side count, the two flags and the
// figure belong to the question being made and are never saved. Five preset classes of the
// preset table start a set on one kind of question.
class MPolygonBasicsGenerator : public MTopicGenerator<MMeasurementGenerator, MPolygonBasicsOptions>
{
    M_DECLARE_SERIAL(MPolygonBasicsGenerator)

public:
    static constexpr int kTopicCode = 465;
    // A drawn polygon is scaled to this width and shrunk to fit this box.
    static constexpr int kFigureWidth = 2880;
    static constexpr int kFigureHeight = 1728;

    MPolygonBasicsGenerator();
    ~MPolygonBasicsGenerator() override;

    MQuestion* makeQuestion() override;

    static const char* directionsFor(int kind);
    static const char* descriptionFor(int kind);
    // The answer of an angle kind for a polygon of that many sides, rounded to the tenth; the
    // measure of one interior or one exterior angle, or the interior angle sum.
    static double angleAnswer(int kind, int sides);

    // The drawn polygon for the flags and side count: a regular one, or a random convex or
    // concave one that does not look regular, has no angle below 15 degrees and none within 24
    // degrees of a straight angle; scaled to the figure's box. Null once the budget is spent.
    static std::unique_ptr<MPolygon> buildFigure(int sides, bool regular, bool convex,
                                                 MAttemptBudget& budget);

protected:
    void applyConsistencyRules() override;

private:
    int kind() const;
    bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    int drawSides() const;
    CString nameOf(int sides) const;
    MMathList makeStatement() const;
    MMathList makeAnswer(int sides) const;
    MMathList makeWrongAnswer() const;
    void setDirectionsAndDescription(MExpQuestion& question);

    int sides = 0;
    bool regular = false;
    bool convex = false;
    std::unique_ptr<MPolygon> figure;
};
