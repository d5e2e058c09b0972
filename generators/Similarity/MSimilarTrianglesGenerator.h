// The topic "Similar Triangles": a pair of triangles drawn apart, joined at a vertex or one inside
// the other, and whether they are similar (with the reason and the similarity statement), the
// missing length, or x.
#pragma once

#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MSimilarTrianglesOptions.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MLabel;
class MShape;
class MTriangle;

// The drawn triangles always have the base triangle's shape, the second an enlargement of the
// first; the labels carry the numbers (the figure is not drawn to their scale). Vertex i of the
// first triangle corresponds to vertex i of the second, and side i joins vertices i and i + 1.
// Everything below the options is the state of one question, never saved. Every draw loop spends
// from the question's attempt budget; a figure whose labels collide is drawn again.
class MSimilarTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MSimilarTrianglesOptions>
{
    M_DECLARE_SERIAL(MSimilarTrianglesGenerator)

public:
    static constexpr int kTopicCode = 470;

    // What the figure shows, which also names the reason.
    enum FigureKind
    {
        AngleFigure = 0,
        ThreeSideFigure = 1,
        TwoSideFigure = 2
    };

    MSimilarTrianglesGenerator();
    ~MSimilarTrianglesGenerator() override;

    MQuestion* makeQuestion() override;

    // "AA similarity", "SSS similarity" ("SSS and SAS similarity" for the nested three-side
    // figure, layout 2), "SAS similarity"; "Error 21378" for any other kind.
    static CString reasonText(int figureKind, int layoutCode);

private:
    bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    void setDirectionsAndPrompt(MExpQuestion& question);
    MMathList makeStatement();
    MMathList makeAnswer() const;
    bool makeWrongChoice(MMathList& choice);
    bool isCorrespondence(const CString& names) const;

    // ---- The pair figures (MSimilarTrianglesFigures.cpp) ----
    bool chooseSides(MAttemptBudget& budget);
    void buildFigure();
    void drawAngleFigure();
    void drawThreeSideFigure();
    void drawTwoSideFigure();
    // Letters on both triangles, the 50 % flip, then side by side or one above the other.
    void placeApart();
    // The two vertices 1 meet with vertical angles there; reflected, the second is then mirrored
    // in the bisector of the first's angle there.
    void joinAtVertex(bool reflected);
    // The first, made smaller, inside the second, sharing the angle at vertex 1.
    void joinNested();
    void labelSidePair(int side, bool unknownHere);
    void labelArmParts(int side, bool unknownHere);
    // The "?" or the x expression for the length; sets missingValue for "?".
    std::unique_ptr<MLabel> unknownLabel(int length);
    // The position of the unknown: side 1 or 3 for lengths, 0 for the similarity test.
    int unknownSide() const;
    void clearFigure();

    int largestNumber = 13;
    CString firstNames;
    CString secondNames;
    // The answer's letters of the first triangle and its reason, kept while the wrong choices
    // change the working ones.
    CString answerFirstNames;
    CString answerReason;
    int xValue = 0;
    bool isSimilar = true;
    int ratioSmall = 1;
    int ratioLarge = 2;
    int baseSides[3] = {};
    int firstSides[3] = {};
    int secondSides[3] = {};
    int figureKind = AngleFigure;
    int layoutCode = 0;
    int missingValue = 0;
    bool retryFigure = false;
    // The question's options: the dialog's copy when the question starts.
    MSimilarTrianglesValues o;
    // Owned by figure once it exists, else by the unique pointers.
    MTriangle* firstTriangle = nullptr;
    MTriangle* secondTriangle = nullptr;
    std::unique_ptr<MTriangle> ownFirst;
    std::unique_ptr<MTriangle> ownSecond;
    std::unique_ptr<MShape> figure;
};
