// The topic "Triangle Congruence": two triangles with congruence marks, and either the method
// that proves them congruent or the part still needed for a named method.
#pragma once

#include "MMathList.h"
#include "MMeasurementGenerator.h"
#include "MTopicGenerator.h"
#include "MTriangleCongruenceOptions.h"
#include "TrianglePairFigures.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MShape;

// The first kind shows the unlabelled pair and asks for the method ("SSS" .. "LA", or "Not
// enough information"); the second kind names a method over a lettered pair and asks which
// further pair of corresponding parts that method needs. The figures are TrianglePairFigures';
// the letters, the answer parts and the figure are state of one question, never saved. A
// lettered figure whose labels collide is drawn again within the question's attempt budget.
// Options are the MTriangleCongruenceValues members; at least one method is always on, as the
// dialog keeps it, so a loaded or typed set never asks for a method no figure exists for.
class MTriangleCongruenceGenerator
    : public MTopicGenerator<MMeasurementGenerator, MTriangleCongruenceOptions>
{
    M_DECLARE_SERIAL(MTriangleCongruenceGenerator)

public:
    static constexpr int kTopicCode = 435;

    MTriangleCongruenceGenerator();

    MQuestion* makeQuestion() override;

    // "Not enough information", "SSS" .. "LA" for the codes 0..8, "Error 62846c" otherwise.
    static CString reasonText(int code);
    static MMathList reasonAnswer(int code);
    // The first left part ≅ the first right part, then " or " and the second pair when there
    // are two alternatives.
    static MMathList congruenceAnswer(int alternatives, const MMathList left[2],
                                      const MMathList right[2]);
    // Side k of triangle 1 or 2 under its bar, from the question's letters.
    MMathList sideNotation(int triangle, int side) const;
    // The angle at vertex k with one letter, or with three where the letter names a point of
    // both triangles.
    MMathList angleNotation(int triangle, int vertex) const;
    // The question's letters (after the join's changes).
    const CString& triangleName(int triangle) const { return triangle == 1 ? m_name1 : m_name2; }

protected:
    // A loaded list with every method off keeps SSS on, as the dialog does.
    void applyConsistencyRules() override;

private:
    bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                       MAttemptBudget& budget);
    MMathList makeStatement();
    bool makeWrongChoice(MMathList& choice);
    MMathList makeWrongCongruence() const;
    MMathList makeWrongCongruencePair() const;
    void setDirections(MExpQuestion& question);
    MMathList partNotation(int triangle, const TrianglePairFigures::Part& part) const;
    // The options as question making reads them: the dialog's copy, one method kept on.
    MTriangleCongruenceValues questionOptions() const;

    int m_reason = -1;
    int m_figureCode = 0;
    int m_alsoValidReason = 0;
    int m_complexity = 0;
    CString m_name1;
    CString m_name2;
    MMathList m_answerLeft[2];
    MMathList m_answerRight[2];
    int m_alternatives = 0;
    std::unique_ptr<MShape> m_figure;
};
