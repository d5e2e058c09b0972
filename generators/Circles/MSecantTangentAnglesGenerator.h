// The topic "Secant and Tangent Angles": a circle with two tangents, secants or chords meeting
// outside, on or inside it; the angle at the vertex and the arcs it intercepts are labelled, one
// of them is asked, or x in the expressions that label them.
#pragma once

#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MPoint.h"
#include "MSecantTangentAnglesOptions.h"
#include "MTopicGenerator.h"

#include <array>

class MAttemptBudget;
class MCircle;
class MLabel;

// Its options are the MSecantTangentAnglesValues members, saved, clamped and copied to the dialog
// by the topic kit; question making reads the dialog's copy. Everything else is the state of the
// question being made, never saved. A (the angle at the vertex), B and C (the arcs) are the three
// measures of a kind; each kind has one relation between them, written over the letters A, B, C.
class MSecantTangentAnglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MSecantTangentAnglesOptions>
{
    M_DECLARE_SERIAL(MSecantTangentAnglesGenerator)

public:
    static constexpr int kTopicCode = 458;

    enum Kind
    {
        TangentTangent = 0,
        SecantTangentOnCircle = 1,
        SecantTangentOutside = 2,
        SecantSecantInside = 3,
        SecantSecantOnCircle = 4,
        SecantSecantOutside = 5
    };

    MSecantTangentAnglesGenerator();
    ~MSecantTangentAnglesGenerator() override;

    MQuestion* makeQuestion() override;

protected:
    // At least one kind stays chosen, as the dialog keeps it.
    void applyConsistencyRules() override;

private:
    // False once the budget is spent before a figure stands clear of its own labels.
    bool setUpQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    // Fills the three labels by the question's complexity and find; returns the measure asked
    // (0 A, 1 B, 2 C), or -1 in a solve-for-x set whose measures are all written in x.
    int labelMeasures(double a, double b, double c, MLabel& labelA, MLabel& labelB, MLabel& labelC,
                      const char* pattern, const MMathList& notationA, const MMathList& notationB,
                      const MMathList& notationC);
    MMathList makeStatement();
    MMathList makeAnswer() const;
    bool makeWrongChoice(MMathList& choice) const;
    void setQuestionTexts();

    void makeTangentTangent();
    void makeSecantTangentOnCircle();
    void makeSecantTangentOutside();
    void makeSecantSecantInside(MAttemptBudget& budget);
    void makeSecantSecantOnCircle();
    void makeSecantSecantOutside(MAttemptBudget& budget);

    // Figure helpers shared by the kinds.
    MPoint pt(double degrees) const;
    void addLine(const MPoint& from, const MPoint& to);
    MLabel letter(int index) const;
    MMathList angleName(int i, int j, int k) const;
    MMathList arcName(int i, int j) const;
    MMathList arcName(int i, int j, int k) const;
    // A dot with letter index on the circle 15 k degrees to either side of the angle middle.
    void addPointOnLargeArc(double middle, int index, bool signFirst = false);
    // The label's content goes to the given line after the arc's name; the label is emptied.
    void moveIntoStatement(const MMathList& notation, MLabel& label, int measure);
    // In a figure where x is written into the measures: whether the shown measures (labels and
    // the given line) still fix x once the emptied ones are left out.
    bool xStillFixed(const MLabel& labelA, const MLabel& labelB, const MLabel& labelC) const;

    int xSpread = 14;
    CString pointLetters;
    MCircle* figure = nullptr;
    std::array<MPoint, 8> tangentPoints;
    MPoint figurePoints[8];
    MExpression xValue;
    int xNumber = -99;
    double answerValue = 0;
    MMathList findNotation;
    MMathList givenLine;
    int redo = 0;
    int questionFind = 0;
    int questionComplexity = 0;
    int angleKind = 0;
    // The expressions of the last measures written in x (A, B, C), and which one the given line
    // holds (-1 none).
    MExpression measureForms[3];
    int givenMeasure = -1;
};
