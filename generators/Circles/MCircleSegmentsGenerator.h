// The topic "Segment measures in circles": a circle with two lines through it, a tangent and a
// secant, two chords or two secants, their pieces labelled with numbers and expressions in x so
// that the products of segments give a linear, quadratic or pseudo-quadratic equation; the
// question asks for x or, once x is known, for the measure of a named segment.
#pragma once

#include "CString.h"
#include "MCircleSegmentsOptions.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MPoint.h"
#include "MTopicGenerator.h"

#include <initializer_list>
#include <memory>
#include <vector>

class MAttemptBudget;
class MCircle;
class MExpQuestion;
class MLabel;
class MLineSegment;

// The working values belong to the question being made and are never saved; question making
// reads the options from the dialog's copy, so the live samples follow its controls.
class MCircleSegmentsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MCircleSegmentsOptions>
{
    M_DECLARE_SERIAL(MCircleSegmentsGenerator)

public:
    static constexpr int kTopicCode = 459;

    // The figure of a question.
    enum Kind
    {
        TangentSecant = 0,
        ChordChord = 1,
        SecantSecant = 2
    };

    MCircleSegmentsGenerator();
    ~MCircleSegmentsGenerator() override;

    MQuestion* makeQuestion() override;

    // The relation written as one side minus the other, meant to equal 0: true unless it is a
    // quadratic whose x² coefficient is ±1 once a common whole-number factor is divided out, and
    // whose numbers are small (a largest number above 60 passes one time in five, above 600 one
    // time in fifty).
    static bool isUnsuitableQuadratic(MExpression equation);
    // The equation (in x, meant to equal 0) has a root other than the given one at which every
    // label is a positive length: the question would have two answers.
    static bool otherRootAlsoFits(const MExpression& equation, double root,
                                  std::initializer_list<const MExpression*> labels);

protected:
    void applyConsistencyRules() override;

private:
    // False once the budget is spent before an attempt gives a clear figure.
    bool setUpQuestion(MMathList& statement, MMathList& answer, qint32 identity[6],
                       MAttemptBudget& budget);
    // The shape of the question: its kind, how many expressions carry x, and its degree.
    void drawShape();
    MMathList makeStatement();
    MMathList makeAnswer() const;
    // False when this draw gave no candidate.
    bool makeWrongChoice(MMathList& choice) const;
    void setQuestionTexts(MExpQuestion& question);
    void setXValue(int value);
    double valueOfX() const;

    // One attempt each; a rejected attempt sets redo.
    void makeTangentSecant(MAttemptBudget& budget);
    void makeChordChord(MAttemptBudget& budget);
    void makeSecantSecant(MAttemptBudget& budget);

    // The first line of every figure: from the origin along the length, turned by a multiple of
    // 15 degrees.
    std::unique_ptr<MLineSegment> firstLine(double length) const;
    // The circle about the point where the perpendiculars through the two middles meet (each
    // square to its own direction), through the point; the lines become its children, and the
    // figure is scaled to the width. The named points follow the scaling; centre and radius are
    // read back.
    void makeCircle(const MPoint& middle1, const MVector& along1, const MPoint& middle2,
                    const MVector& along2, const MPoint& through,
                    std::unique_ptr<MLineSegment> line1, std::unique_ptr<MLineSegment> line2,
                    double width, int pointCount);
    void labelOnCircle(int letter, const MPoint& point);
    // A letter of the question's pointLetters, as a point label.
    std::unique_ptr<MLabel> letterLabel(int letter) const;
    // The label beside the point at t of the line, which is the middle of its piece (from
    // pieceStart to the point at pieceEnd).
    void labelPiece(MLineSegment& line, const MExpression& value, bool side, double pieceStart,
                    double pieceEnd);
    // Each piece's label stands clearly nearer its own piece's middle than any other: one wedged
    // between two lines could belong to either.
    bool labelsBesideTheirPieces() const;
    // One segment carries x: "x" itself for a solve-for-x question, else a linear form of its
    // length.
    MExpression xCarrier(int length);

    MCircleSegmentsOptions* dialog() const { return typedOptions(); }

    qint32 xSpread = 14;
    CString pointLetters;
    std::unique_ptr<MCircle> figure;
    MLineSegment* lines[2] = {nullptr, nullptr};
    // Slots 0 to 4 hold the kind's five named points, slot 5 the centre.
    MPoint figurePoints[6];
    // The middles of the labelled pieces and their labels, in labelling order.
    std::vector<MPoint> pieceMiddles;
    std::vector<const MLabel*> pieceLabels;
    double radius = 0;
    MExpression xValue;
    qint32 xNumber = -99;
    qint32 answerValue = 0;
    MMathList findNotation;
    MMathList givenLine;
    qint32 redo = 0;
    qint32 quadratic = 0;
    qint32 xExpressionCount = 1;
    qint32 askedSegment = 0;
    qint32 expressionHash = 0;
    qint32 questionKind = TangentSecant;
};
