/*
 * Turns one problem supplied by a derived class into a finished question: the statement, answer
 * and identity are built first, then the texts, then the choices, with problem and choices drawing
 * on one attempt budget.
 */
#include "MCircleRadiiGenerator.h"

#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MVerticalList.h"
#include "RandomPointNames.h"
#include "TopicQuestions.h"

#include <memory>
#include <utility>

MQuestion* MCircleRadiiGenerator::makeCircleQuestion(int topicCode, int multipleChoice,
                                                     int attempts)
{
    resetQuestionState();
    MAttemptBudget budget(attempts);
    MMathList statement, answer;
    qint32 ids[6] = {};
    if (!buildQuestion(statement, answer, ids, budget))
        return nullptr;
    // Has to come before the prompt, which is drawn from the directions set here.
    setQuestionTexts();
    std::unique_ptr<MExpQuestion> question = startTopicQuestion(
        *this, multipleChoice, topicCode, ids, promptFromDirections(topicDirections()).text());
    setStatementAndAnswer(*question, std::move(statement), answer);
    if (!addChoices(*question, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}

bool MCircleRadiiGenerator::drawPointLetters(const char* excluded)
{
    m_pointLetters = randomLetterRun(6, excluded);
    // The run can come back short, and the letters are then not to be indexed.
    return m_pointLetters.length() >= 6;
}

// The blank line is a line holding one space, placed between the text and the figure.
MMathList MCircleRadiiGenerator::figureStatement(const MMathList& above, const MShape& figure)
{
    MVerticalList lines;
    lines.addLine(above);
    lines.addLine(MMathObject(" "));
    lines.addLine(MMathObject(figure));
    return MMathList(MMathObject(std::move(lines)));
}

MMathList MCircleRadiiGenerator::figureStatement(const MShape& figure)
{
    MVerticalList lines;
    lines.addLine(MMathObject(figure));
    return MMathList(MMathObject(std::move(lines)));
}
