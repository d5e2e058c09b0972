// The base of the figure topics: keeps the measurements of the figure being made and words
// "Find ... if ..." questions from them.
#pragma once

#include "CObList.h"
#include "MDeferredChoicesGenerator.h"
#include "MExpression.h"

#include <memory>

class MMathList;
class MMeasurementData;

// The measurement list belongs to the question being made: resetQuestionState empties it with
// the pool at the start of each question, the topic fills it with addMeasurement, and the
// wording operations read it by index. Nothing of it is saved or copied with the set. Records
// handed back by the wording operations are copies owned by the caller.
//
// The wording picks at random where "Find" goes and, with the shuffle flag, the order of the
// givens; the algebraic forms also disguise the givens as linear expressions in a variable that
// take the measures' values at the variable's value. A generation worker runs on its own copy of
// the set, so the list needs no lock.
class MMeasurementGenerator : public MDeferredChoicesGenerator
{
public:
    MMeasurementGenerator();
    ~MMeasurementGenerator() override;

    // Empties the pool of wrong answers and the measurement list.
    virtual void resetQuestionState();

    void clearMeasurements();
    void addMeasurement(const CString& pointNames, const MExpression& value, int kind,
                        const CString& unit);
    int measurementCount() const { return m_measurements.count(); }
    // A copy of the measurement at index; a default record outside 0 .. count-1.
    MMeasurementData measurementAt(int index) const;
    // The measurements themselves, in list order (not copies); null for an empty list.
    std::unique_ptr<MMeasurementData*[]> measurementArray() const;

    // The statement asking for the measurement at asked (or for sought when asked is -1) with
    // the count givens, laid out in lines at most width wide:
    //   find first := "Find " asked " if " givens
    //   find last  := givens "  Find " asked "."
    //   givens     := g1 "."  |  g1 " and " g2 "."  |  g1 ", " g2 ", " ... "and " gn "."
    // An empty list for an asked index outside the list or a missing given array.
    MMathList wordFindStatement(int asked, MMeasurementData* const* given, int count, int width,
                                bool shuffle, const MExpression& sought) const;

    // A question asking for measurement asked from the measurements at the given indices, in a
    // random order; the answer is the asked measurement's answerText. handBack[i] becomes a copy
    // of given i. Nothing changes when an index is outside the list.
    void phraseFind(MMathList& statement, MMathList& answer, int asked, const int* given, int count,
                    MMeasurementData* handBack, int width) const;
    // Two givens; handBack may be null.
    void phraseFind(MMathList& statement, MMathList& answer, int asked, int given1, int given2,
                    MMeasurementData* handBack, int width) const;

    // As phraseFind with 1 to 4 givens worded as linear expressions in variable (extra and the
    // modes go to randomLinearForms). asked -1 asks for the variable itself. False, with nothing
    // changed, for an index outside the list, another count, or forms that cannot be made.
    bool phraseAlgebraicFind(MMathList& statement, MMathList& answer, int asked,
                             const MExpression& variable, const MExpression& variableValue,
                             int spread, const int* given, int count, MMeasurementData* handBack,
                             int width, const MExpression& extra, int mode1, int mode2) const;
    bool phraseAlgebraicFind(MMathList& statement, MMathList& answer, int asked,
                             const MExpression& variable, const MExpression& variableValue,
                             int spread, int given1, int given2, MMeasurementData* handBack,
                             int width, const MExpression& extra, int mode1) const;
    bool phraseAlgebraicFind(MMathList& statement, MMathList& answer, int asked,
                             const MExpression& variable, const MExpression& variableValue,
                             int spread, int given1, int given2, int given3,
                             MMeasurementData* handBack, int width, const MExpression& extra,
                             int mode1) const;

    // phraseAlgebraicFind asking for the variable; the answer is the variable's value.
    bool phraseFindVariable(MMathList& statement, MMathList& answer, const MExpression& variable,
                            const MExpression& variableValue, int spread, const int* given,
                            int count, MMeasurementData* handBack, int width,
                            const MExpression& extra, int mode1, int mode2) const;
    bool phraseFindVariable(MMathList& statement, MMathList& answer, const MExpression& variable,
                            const MExpression& variableValue, int spread, int given1, int given2,
                            MMeasurementData* handBack, int width, const MExpression& extra,
                            int mode1) const;
    bool phraseFindVariable(MMathList& statement, MMathList& answer, const MExpression& variable,
                            const MExpression& variableValue, int spread, int given1, int given2,
                            int given3, MMeasurementData* handBack, int width,
                            const MExpression& extra, int mode1) const;

private:
    const MMeasurementData* measurement(int index) const;
    bool indicesValid(int asked, const int* given, int count) const;

    CObList m_measurements;
};
