// The base of the two topics on a circle divided by lettered radii ("Arcs and Central Angles",
// "Naming Arcs and Central Angles"): the circle's letters, the statement around the figure and
// the question around one problem.
#pragma once

#include "CString.h"
#include "MMeasurementGenerator.h"

class MAttemptBudget;
class MExpQuestion;
class MMathList;
class MShape;

// A topic class derives from MTopicGenerator<MCircleRadiiGenerator, its dialog> and supplies the
// problem (statement, answer, identity values), its texts and its choices; makeCircleQuestion
// does the rest. The letters belong to the question being made.
class MCircleRadiiGenerator : public MMeasurementGenerator
{
protected:
    // The question, or null once the budget of attempts is spent. multipleChoice is the
    // dialog's copy.
    MQuestion* makeCircleQuestion(int topicCode, int multipleChoice, int attempts);

    virtual bool buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                               MAttemptBudget& budget) = 0;
    // The directions (the question's prompt is drawn from them) and the description.
    virtual void setQuestionTexts() = 0;
    // The wrong choices after the answer; false once the budget is spent.
    virtual bool addChoices(MExpQuestion& question, MAttemptBudget& budget) = 0;

    // Six letters in a run for the circle's points, none of those excluded (the centre's); false
    // when the alphabet holds no such run.
    bool drawPointLetters(const char* excluded);
    const CString& pointLetters() const { return m_pointLetters; }

    // The statement: the line above the figure (the name given, the measure asked) with a blank
    // line under it, then the figure.
    static MMathList figureStatement(const MMathList& above, const MShape& figure);
    // The figure alone.
    static MMathList figureStatement(const MShape& figure);

private:
    CString m_pointLetters;
};
