// The topic "Solids: Identifying, Volume, and Area": one of fourteen solids, drawn with its
// measures labelled or described in a sentence, asked for its name, volume, lateral area, surface
// area or both areas.
#pragma once

#include "CString.h"
#include "MDeferredChoicesGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MSolidsOptions.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MExpQuestion;
class MPrism;
class MShape;

// Its options are the MSolidsValues members, saved (version 2, version 1 still read), clamped and
// copied to the dialog by the topic kit; question making and the builders read the dialog's copy,
// so the live samples follow the controls. The working members below are the state of the
// question being made, zeroed at its start and never saved. One question: the solid type is
// drawn among the switched-on ones, makeSolidFigure runs the type's builder, moves each measure
// along its line until its ink keeps clear of the strokes, and draws again until no two labels
// of the drawing collide, the figure (or its describing sentence) becomes the statement and the
// measures the answer; wrong choices come from the builders' and the question's deferred pool,
// then from values near the answer. Every repeat spends from the question's attempt budget.
//
// The builders live in files of their own: the prisms in MSolidsPrismFigures.cpp, the pyramids in
// MSolidsPyramidFigures.cpp, the cylinder, cone and sphere in MSolidsRoundFigures.cpp. Each leaves
// a new drawing in `figure`, the dimensions its type's sentence reads and, outside naming
// questions, the four measures.
class MSolidsGenerator : public MTopicGenerator<MDeferredChoicesGenerator, MSolidsOptions>
{
    M_DECLARE_SERIAL(MSolidsGenerator)

public:
    static constexpr int kTopicCode = 415;

    MSolidsGenerator();
    ~MSolidsGenerator() override;

    MQuestion* makeQuestion() override;

    // The largest number of the size table at the dialog's "Size of numbers" position.
    int largestNumberForSize() const;
    // x to the nearest hundredth, tenth or whole, as the dialog's "Round to" says.
    double roundToOption(double x) const;
    // The sentence that states the current solid's measures (given by description).
    CString describeSolid() const;
    // The answer list for the dialog's complexity from the two values (the solid type for naming
    // questions; a measure, or the lateral and surface areas), and its identity value.
    void makeAnswer(MMathList& out, qint32* answerId, double first, double second) const;
    // The same list without the identity value: the wrong choices take this form.
    MMathList makeAnswer(double first, double second) const;

protected:
    // A version-1 file's "lateral area" meant the surface area.
    void migrateLoadedValues(qint32 version) override;
    // At least one figure stays switched on; no sphere when the lateral area is asked.
    void applyConsistencyRules() override;

private:
    // The draws, the figure, the statement, the answer and the identity values; false once the
    // budget is spent.
    bool makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6]);
    // Runs the builder of solidType until the drawing's labels stand clear of each other and of
    // its segments; false once the budget is spent.
    bool makeSolidFigure();
    void makeStatementAndAnswer(MMathList& statement, MMathList& answer, qint32* answerId);
    // The prompt and the set's directions and description for the complexity.
    void setQuestionTexts(MExpQuestion& question);
    // The question's own wrong answers into the pool, the pool dealt, then values near the
    // answer; false once the budget is spent with choices missing.
    bool addWrongChoices(MExpQuestion& question);
    // One wrong answer near the measures asked; m and o carry over between attempts.
    MMathList nearbyWrongChoice(double& m, double& o) const;
    // The builder of solidType, once.
    void buildSolidFigure();

    // ---- Shared by every builder ----
    int questionComplexity() const { return options->complexity; }
    bool keepPiOn() const { return options->keepPi != 0; }
    // One more attempt of a builder's repeat; false once the question's budget is spent, so no
    // builder repeats forever.
    bool spendAttempt();
    // Whether spendAttempt would grant one more attempt.
    bool attemptsLeft() const;
    // The drawing at the question's figure size: width 2880, then within 2880 by 2160, then
    // scaled by 0.8 and by the builder's own factor.
    void fitFigure(double factor = 1.0);
    // "%g %s" and "%i %s" of a value and the unit.
    CString measureText(double value) const;
    CString wholeMeasureText(double value) const;
    // The template label of a measure (anchor (0, 0), centred, no name).
    MLabel measureLabel(double value) const;
    MLabel wholeMeasureLabel(double value) const;
    // A wrong choice written as text ("%g %s²" and the like), pooled as a one-item list.
    void addTextChoice(const CString& text);

    // ---- The prisms (MSolidsPrismFigures.cpp) ----
    void makeTriangularPrism();
    // One attempt of each triangular base; false when the drawing must be made again.
    bool makeRightTriangularPrism();
    bool makeGeneralTriangularPrism();
    // The side and height labels and the measures both triangular bases share.
    void finishTriangularPrism(MPrism& prism);
    void makeRectangularPrism(bool square);
    void makeTrapezoidalPrism();
    void makeRegularPrism(int sides);

    // ---- The pyramids (MSolidsPyramidFigures.cpp) ----
    void makeTriangularPyramid();
    void makeRectangularPyramid(bool square);
    void makePolygonPyramid(int sides);

    // ---- The cylinder, cone and sphere (MSolidsRoundFigures.cpp) ----
    void makeCylinder();
    void makeCone();
    void makeSphere();

    // ---- Working members: the question being made ----
    int solidType = 0;
    // The drawing being built; owned here, null between questions.
    MShape* figure = nullptr;
    double height = 0;
    double sideA = 0;
    double sideB = 0;
    double sideC = 0;
    double radius = 0;
    double slantHeight = 0;
    double slantHeight2 = 0;
    double baseAltitude = 0;
    // The base side from which a triangular prism's base altitude is measured.
    double altitudeSide = 0;
    // With keepPi on, those of types 12 to 14 are the coefficients of pi.
    double volume = 0;
    double baseArea = 0;
    double lateralArea = 0;
    double surfaceArea = 0;
    // 1 right-triangle base, 2 general triangle base (type 1), 3 equilateral base (type 7).
    int baseKind = 0;
    int maxNumber = 13;
    CString unit;
    // The question's budget while makeQuestion runs; null otherwise.
    MAttemptBudget* budget = nullptr;

    // Working members of the pyramid and round-solid builders
    // (MSolidsPyramidFigures.cpp, MSolidsRoundFigures.cpp). The class keys name engine classes
    // this header otherwise leaves undeclared.

    // A straight leader from `from` to `to`, added to owner: shortened by `shorten` at its arrow
    // end (the end, or the start when arrowAtEnd is off) with an arrowhead there, and the label
    // beyond its other end at the distance.
    static class MLineSegment* addLeader(MShape& owner, const MPoint& from, const MPoint& to,
                                         bool arrowAtEnd, double shorten, const MLabel& text,
                                         double labelDistance, const CString& name);
    // A dashed red measure segment, added to owner.
    static class MLineSegment* addMarkedSegment(MShape& owner, const MPoint& from, const MPoint& to,
                                                const CString& name);
    // The same with a right-angle bracket at `to`, its arms toward `from` and `arm`.
    static class MLineSegment* addSquaredSegment(MShape& owner, const MPoint& from,
                                                 const MPoint& to, const MPoint& arm,
                                                 double bracketScale, const CString& name);
    // Half the time the figure mirrored in the vertical axis.
    void reflectFigureByChance();
    // One drawing of a pyramid into `figure`; the base polygon it was made from is returned, new,
    // for the caller to delete once the drawing has passed its tests.
    class MPolygon* namingTriangularPyramid();
    class MPolygon* rightTriangularPyramid();
    class MPolygon* equilateralTriangularPyramid();
    class MPolygon* drawPolygonPyramid(int sides);
    void markPolygonPyramid(int sides);
    // False once the budget is spent while drawing the second base side.
    bool drawRectangularPyramid(bool square);
    // The radius or diameter label of a round solid, on the segment or on a leader; a solid
    // that will be given a quarter turn takes the leader.
    void labelRoundDimension(class MLineSegment* segment, const class MSimpleEllipse* reference,
                             bool diameter, bool quarterTurn);
    // The four measures of the round solid of solidType for the radius r (the question's height
    // and slant height kept); coefficients of pi with keepPi on.
    void setRoundMeasures(double r);
    // The measures for the question's radius; with the diameter shown, first those for twice the
    // radius, pooled as the wrong choice of taking the diameter for the radius.
    void measureRound(bool diameterShown);
    // The measures now in the fields, pooled as one wrong choice for the complexity asked.
    void poolDiameterForRadiusChoice();
    // (end of block)
};
