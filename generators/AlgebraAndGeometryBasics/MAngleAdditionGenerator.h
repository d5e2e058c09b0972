// The topic "Angle Addition": an angle split by an interior ray into two adjacent angles.
#pragma once

#include "CString.h"
#include "MAngleAdditionOptions.h"
#include "MExpression.h"
#include "MMeasurementGenerator.h"
#include "MTopicGenerator.h"

#include <memory>

class MAttemptBudget;
class MExpQuestion;
class MMathList;
class MShape;

// The three measures of a question (first part, second part, whole) go into the measurement
// list, in that order, and the base's wording builds the question from them; makeQuestion reads
// the dialog's copy of the options. The figure shows the three rays and their lettered points but
// no measures. The working members are state of one question, never saved.
class MAngleAdditionGenerator
    : public MTopicGenerator<MMeasurementGenerator, MAngleAdditionOptions>
{
    M_DECLARE_SERIAL(MAngleAdditionGenerator)

public:
    static constexpr int kTopicCode = 433;

    MQuestion* makeQuestion() override;

private:
    void updateTexts(MExpQuestion& question);
    // False when the budget ran out before a figure or a wording could be made.
    bool buildQuestionContent(MMathList& statement, MMathList& answer, qint32 ids[6],
                              MAttemptBudget& budget);
    // The figure of the current names and part measures, in figure.
    void buildFigure();
    // False when no value near the answer could be drawn.
    bool makeWrongChoice(MMathList& choice) const;

    CString pointNames;
    CString interiorPointName;
    CString firstPartName;
    CString secondPartName;
    CString wholeAngleName;
    MExpression variable;
    MExpression variableValue;
    std::unique_ptr<MShape> figure;
    int firstPartMeasure = 0;
    int secondPartMeasure = 0;
    int variableRange = 12;
    int askedMeasure = 0;
    int plainPosition = 0;
    int answerMeasure = 0;
};
