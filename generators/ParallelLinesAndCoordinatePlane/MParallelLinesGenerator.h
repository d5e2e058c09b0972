// The topic "Parallel lines and transversals": two or three parallel lines cut by a transversal,
// with a pair of angles labelled, to be named, measured, solved for x, or made parallel.
#pragma once

#include "MExpression.h"
#include "MMeasurementGenerator.h"
#include "MParallelLinesOptions.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MLabel;
class MMathList;
class MParallelAndTransversal;
class MThreePointAngle;

// Its options are the MParallelLinesValues members, saved, clamped and copied to the dialog by
// the topic kit; makeQuestion reads the dialog's copy with the dialog's consistency rules applied,
// so the live samples follow the controls and a set never draws from an empty choice of
// relationships. The seven preset classes of the preset table derive from it. The figure, the
// angle pair and x are state of one question, never saved; a figure whose labels are unusable is
// drawn again, within the question's attempt budget.
class MParallelLinesGenerator : public MTopicGenerator<MMeasurementGenerator, MParallelLinesOptions>
{
    M_DECLARE_SERIAL(MParallelLinesGenerator)

public:
    static constexpr int kTopicCode = 441;

    MParallelLinesGenerator();
    ~MParallelLinesGenerator() override;

    MQuestion* makeQuestion() override;

    // "corresponding" .. "adjacent" for codes 0..5, code 3 worded by the terminology; "ERROR 2476"
    // for any other code or terminology.
    static CString relationshipName(int code, int terminology);
    // The set's directions and description for the options.
    static CString directionsFor(const MParallelLinesValues& values);
    static CString descriptionFor(int questionKind);

protected:
    void applyConsistencyRules() override;

private:
    // The dialog's options, brought into range and made consistent.
    MParallelLinesValues questionOptions() const;
    // Sets the question state, the statement and the answer; false when the budget ran out.
    bool buildProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                      MAttemptBudget& budget);
    void drawX();
    void drawAngle();
    void buildFigure(double spacing12, double spacing23, double length, int markCount);
    void chooseAnglePair();
    void labelAnglePair();
    // Adds the label with its ink wedged inside the angle clear of both arms, at the first of a
    // few depths where it keeps clear of every other stroke (marks, arrowheads, distractors,
    // brackets) and of the labels placed before it; null, the attempt rejected, when no depth
    // does.
    const MLabel* placeAngleLabel(const MLabel& label, const MThreePointAngle& angle);
    // Rejects the attempt unless the label stands clearly nearest to its own line's crossing.
    void checkLabelAmbiguity(const MLabel* label, int line);
    MMathList figureStatement();
    MMathList answerList() const;
    void setQuestionTexts(MQuestion& question);
    void dealRelationshipChoices(int& next, MExpQuestion& question);
    bool makeWrongChoice(MMathList& choice) const;
    // The text choice as a one-item list in the pool.
    void addDeferredTextChoice(const CString& text);

    // The options this question reads (questionOptions at its start).
    MParallelLinesValues m_current;
    std::unique_ptr<MParallelAndTransversal> m_pFigure;
    int m_nAngle = 70;
    int m_nMode = 0;
    int m_nLines = 2;
    int m_nAngleA = 1;
    int m_nAngleB = 5;
    int m_nRelationship = 0;
    CString m_strLineNames;
    int m_nLineA = 1;
    int m_nLineB = 2;
    MExpression m_expX;
    bool m_bRejected = false;
    MExpression m_expAngleAnswer;
    bool m_bDistractorRight = false;
    bool m_bDistractorLeft = false;
};
