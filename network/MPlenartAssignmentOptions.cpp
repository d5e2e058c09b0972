/*
 * Turns the teacher's posting choices into the JSON object sent with an assignment, writing an
 * optional member just for a choice that is on. Set delayChoices before calling setChoiceDelay,
 * which ignores its value while that flag is off.
 */
#include "MPlenartAssignmentOptions.h"

void MPlenartAssignmentOptions::setChoiceDelay(qint32 seconds)
{
    // With delayChoices on, 25 replaces the default 10, while 0 or -5 leaves it at 10.
    if (delayChoices && seconds > 0)
        choiceDelay = seconds;
}

// {"Content": "SameQuestions" | "DifferentQuestions",
//  "ScrambleQuestions": true?, "ScrambleChoices": true?          (same questions only)
//  "AskAdditionalQuestions": true?, "AdditionalQuestionsRule": {"PercentRequired": n}?
//  "DelayChoices": true?, "ChoiceDelay": seconds?
//  "HideAnswers": true?}
QJsonObject MPlenartAssignmentOptions::toJson() const
{
    QJsonObject json;
    // Any content value other than kSameQuestions goes out as different questions, and scramble
    // flags that are set are then left out.
    if (content != kSameQuestions) {
        json.insert(QStringLiteral("Content"), QStringLiteral("DifferentQuestions"));
    } else {
        json.insert(QStringLiteral("Content"), QStringLiteral("SameQuestions"));
        if (scrambleQuestions)
            json.insert(QStringLiteral("ScrambleQuestions"), true);
        if (scrambleChoices)
            json.insert(QStringLiteral("ScrambleChoices"), true);
    }
    if (askAdditionalQuestions) {
        json.insert(QStringLiteral("AskAdditionalQuestions"), true);
        json.insert(QStringLiteral("AdditionalQuestionsRule"),
                    QJsonObject{{QStringLiteral("PercentRequired"), percentRequired}});
    }
    if (delayChoices) {
        json.insert(QStringLiteral("DelayChoices"), true);
        json.insert(QStringLiteral("ChoiceDelay"), choiceDelay);
    }
    if (hideAnswers)
        json.insert(QStringLiteral("HideAnswers"), true);
    return json;
}
