// The topic "Inscribed Angles": a circle with lettered points and chords. A question either asks
// whether a marked angle is inscribed (and if so for its name and its intercepted arc), or asks
// for an inscribed angle or an arc: from one given measure, in several steps, by solving for x,
// by solving for x and then measuring, or by solving a system of two equations in x and y.
#pragma once

#include "CString.h"
#include "MExpression.h"
#include "MFigureColours.h"
#include "MInscribedAnglesOptions.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MPoint.h"
#include "MThreePointAngle.h"
#include "MTopicGenerator.h"

#include <utility>
#include <vector>

class MAttemptBudget;
class MCircle;
class MExpQuestion;
class MLabel;

// Its options are the MInscribedAnglesValues members, saved, clamped and copied to the dialog by
// the topic kit; question making reads the dialog's copy. Everything else is working state of
// the question being made, never saved. Every figure is a circle of radius 1000 at the origin
// (700 for State questions), its points named by letters of pointLetters: the builder names its
// points L0, L1, L2 (and L3) after letters 0 .. 3. An arc (from, to) is always the
// counter-clockwise arc from "from" to "to"; directions are degrees counter-clockwise, seen from
// the centre.
class MInscribedAnglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MInscribedAnglesOptions>
{
    M_DECLARE_SERIAL(MInscribedAnglesGenerator)

public:
    static constexpr int kTopicCode = 456;

    MInscribedAnglesGenerator();
    ~MInscribedAnglesGenerator() override;

    MQuestion* makeQuestion() override;

    // The figure toolkit the builders share.
    void addChord(const MPoint& from, const MPoint& to);
    // Whether a drawn chord joins the two points.
    bool chordJoins(const MPoint& p, const MPoint& q) const;
    double arcMeasure(MPoint from, MPoint to) const;
    void addArcLabel(MPoint from, MPoint to, const MLabel& label);
    void addVertexLabel(const MThreePointAngle& angle, const MLabel& label);
    void addAngleMeasureLabel(const MThreePointAngle& angle);
    void addAngleXLabel(const MThreePointAngle& angle);
    void addArcMeasureLabel(MPoint from, MPoint to);
    void addArcXLabel(MPoint from, MPoint to);
    // The ends in the order whose counter-clockwise arc is the one the angle intercepts (the arc
    // without the vertex).
    void interceptedArcEnds(const MThreePointAngle& angle, MPoint& from, MPoint& to) const;
    void addInterceptedArcLabel(const MThreePointAngle& angle, const MLabel& label);
    void addInterceptedArcMeasureLabel(const MThreePointAngle& angle);
    void addInterceptedArcXLabel(const MThreePointAngle& angle);
    void addAngleOrArcMeasureLabel(const MThreePointAngle& angle);
    void addAngleOrArcXLabel(const MThreePointAngle& angle);
    void markAsked(const MThreePointAngle& angle);
    void labelSingleAngle(const MThreePointAngle& angle);
    // Expressions in x worth the values at the drawn x, so that the relation (in A, B, C) still
    // involves x; restart is set when none are found.
    void makeXForms2(double value1, double value2, MExpression& out1, MExpression& out2,
                     const MExpression& relation);
    void makeXForms3(double value1, double value2, double value3, MExpression& out1,
                     MExpression& out2, MExpression& out3, const MExpression& relation);
    // Expressions in x, y, x, y worth a, b, c, d; restart when the two equations (o1 + o2 and
    // o3 + o4 each 180) would not have one solution that one whole-number multiple eliminates.
    void makeSystemForms(double a, double b, double c, double d, MExpression& o1, MExpression& o2,
                         MExpression& o3, MExpression& o4);

    // The four figure families; each makes figure and sets figureCode.
    void buildInscribedAngleFigure(MAttemptBudget& budget);
    void buildNotInscribedFigure(MAttemptBudget& budget);
    void buildQuadrilateralFigure(MAttemptBudget& budget);
    void buildTriangleFigure(MAttemptBudget& budget);
    void buildDiameterFigure(MAttemptBudget& budget);

    // The toolkit's own steps, which tests drive on a figure of their own: a new circle (radius
    // 1000 times scale) without chords, and an attempt's values of x and y (their expressions
    // too) with no restart asked yet.
    void startFigure(double scale);
    void takeDrawnValues(int drawnX, int drawnY);
    // The figure being built (null between questions) and whether a step asked for the figure
    // to be made again.
    const MCircle* figureInProgress() const { return figure; }
    bool restartWanted() const { return restart != 0; }

private:
    static constexpr double kStateScale = 0.7;
    static constexpr int kLabelPoints = 9;
    // Letters and arc labels stand this far outside the circle.
    static constexpr double kLetterDistance = 30;

    bool makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                     MAttemptBudget& budget);
    void buildFigure(MAttemptBudget& budget);
    MMathList makeStatement();
    MMathList makeAnswer() const;
    MMathList makeYesChoice(const MMathList& angle, const MMathList& arc) const;
    void setDirectionsAndPrompt();
    void dealStateChoices(int& next, MExpQuestion& question);
    bool makeWrongChoice(MMathList& choice);

    // The circle's conventions: letters outside it, chords, the centre dot.
    void addLetter(int index, double degrees);
    void addExpressionAtVertex(const MThreePointAngle& angle, const MExpression& e);
    void addExpressionOnArc(MPoint from, MPoint to, const MExpression& e);
    void addAnglesTarget(const MThreePointAngle& angle, const CString& angleLetters,
                         const CString& arcLetters);
    // No label may lie across the circle's outline or over its centre (the shape's own crossing
    // test sees neither the outline nor the dot).
    bool labelsClearOfCircle() const;

    // Working state of the question being made.
    int valueMax = 15;
    CString pointLetters;
    MExpression xValue;
    MExpression yValue;
    int x = 0;
    int y = 0;
    double measure = 0;
    MMathList findTarget;
    MCircle* figure = nullptr;
    // The chords drawn so far, end to end.
    std::vector<std::pair<MPoint, MPoint>> chords;
    int restart = 0;
    int findKind = 0;
    int complexity = 0;
    int figureCode = 0;
    MMathList arcName;
    MMathList angleName;
    int inscribed = 0;
};
