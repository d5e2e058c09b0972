// The topic "Geometric Diagrams": a labelled figure whose marks (ticks, arcs, right-angle
// brackets, parallel arrowheads) give a few facts; the student says whether a statement is given
// by the marks, or lists every fact they give.
#pragma once

#include "CString.h"
#include "MGeometricDiagramsOptions.h"
#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MStringSet.h"
#include "MTopicGenerator.h"

class MAttemptBudget;
class MExpQuestion;
class MLabel;
class MShape;

// Its options are the MGeometricDiagramsValues members, saved, clamped and copied to the dialog
// by the topic kit; question making reads the dialog's copy. Everything else is state of the
// question being built, never saved: the letters, the figure, the fact items and the fact set,
// all made anew for every question. Uses the choice pool of its base for the two texts of an
// is-this-given question, never the measurement list.
class MGeometricDiagramsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MGeometricDiagramsOptions>
{
    M_DECLARE_SERIAL(MGeometricDiagramsGenerator)

public:
    static constexpr int kTopicCode = 440;
    static constexpr int kFactItemSlots = 5;
    // Figures drawn in search of one that gives exactly the wanted number of facts.
    static constexpr int kFigureTries = 500;

    MGeometricDiagramsGenerator();
    ~MGeometricDiagramsGenerator() override;

    MQuestion* makeQuestion() override;

    // Naming: letters of pointLetters by index; empty outside the text.
    CString pointLabel(int i) const;
    CString pairLabel(int i, int j) const;
    CString tripleLabel(int i, int j, int k) const;
    // The fact's key into the set: 1 when it was new, 0 when the set held it already.
    static int recordFact(MStringSet* set, const CString& relation, const CString& name1,
                          const CString& name2, const CString& name3 = CString(),
                          const CString& name4 = CString());
    // The same with one-letter names; 0 is no name.
    static int recordFactEx(MStringSet* set, const CString& relation, char name1, char name2,
                            char name3 = 0, char name4 = 0);

    // The figure builders, numbered as the figure draw numbers them (1..6). Each reads the kind
    // switches and wantedFactCount, draws its figure with the marks of the facts it keeps, enters
    // each fact into the set, writes its statement at items[*count] and counts it. The caller
    // owns the figure returned and empties the set and the count before each call.
    MShape* buildRightTriangleFigure(MMathList* items, int* count, MStringSet* set);
    MShape* buildParallelLinesFigure(MMathList* items, int* count, MStringSet* set);
    MShape* buildBisectedAnglesFigure(MMathList* items, int* count, MStringSet* set);
    MShape* buildTrianglesOnParallelLinesFigure(MMathList* items, int* count, MStringSet* set);
    MShape* buildSegmentArmsFigure(MMathList* items, int* count, MStringSet* set);
    MShape* buildExtendedRectangleFigure(MMathList* items, int* count, MStringSet* set);
    MShape* buildFigure(int number, MMathList* items, int* count, MStringSet* set);

    // A statement the figure does not give, its fact entered into factSet; false once the
    // budget is spent.
    bool buildNotGivenStatement(MMathList& out, MAttemptBudget& budget);

    // Question state, open for the topic's tests and checks.
    void setLetters(const CString& points, const CString& lines);
    void setWantedFactCount(int count) { wantedFactCount = count; }
    int factCount() const { return factItemCount; }
    const MMathList& factItem(int i) const { return factItems[i]; }
    const MStringSet& facts() const { return factSet; }
    void clearFacts();

protected:
    // Enough fact kinds for the pieces wanted, as the dialog keeps them; a list loaded with every
    // kind off would otherwise never find a figure or a statement.
    void applyConsistencyRules() override;

private:
    bool buildDiagramQuestion(MMathList& statement, MMathList& answer, qint32& signature,
                              MAttemptBudget& budget);
    MShape* pickDiagramFigure(MAttemptBudget& budget);
    bool buildDiagramStatement(MMathList& statement, MMathList& answer, MAttemptBudget& budget);
    bool buildFactListChoice(MMathList& choice, MAttemptBudget& budget);
    void setDiagramTexts(MExpQuestion& question);
    // A not-given statement's fact into factSet: 0 when it is there already or a recorded
    // compound fact holds all its parts.
    bool impliedByRecorded(const CString& relation, const CString& key) const;
    int offerNotGiven(const CString& relation, const CString& name1, const CString& name2,
                      const CString& name3 = CString(), const CString& name4 = CString());
    int offerNotGivenEx(const CString& relation, char name1, char name2, char name3 = 0);

    // The point label template of letter i (italic, 9 points, black).
    MLabel pointTemplate(int i) const;
    char pointChar(int i) const;
    char lineChar(int i) const;
    void storeFact(MMathList* items, int* count, const MMathList& statement) const;

    int wantedFactCount = 1;
    CString pointLetters;
    CString lineLetters;
    MMathList factItems[kFactItemSlots];
    MStringSet factSet;
    int factItemCount = 0;
};
