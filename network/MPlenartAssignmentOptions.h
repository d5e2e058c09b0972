// How an assignment is posted to the online class service: same or different questions,
// scrambling, additional questions, delayed choices and hidden answers.
#pragma once

#include <QJsonObject>
#include <QtGlobal>

// A plain record copied by value. Filled by the assignment options dialog when the teacher posts,
// carried by the posting flow and sent as the member "Options" of the assignment JSON.
class MPlenartAssignmentOptions
{
public:
    static constexpr qint32 kSameQuestions = 0;
    static constexpr qint32 kDifferentQuestions = 1;
    static constexpr qint32 kDefaultChoiceDelay = 10;

    // Keeps the delay only when delayed choices are on and the delay is above 0; otherwise the
    // previous delay stays.
    void setChoiceDelay(qint32 seconds);

    // The "Options" object. A flag that is off writes no member, so no member is ever false;
    // scrambling only travels with the same questions for everyone.
    QJsonObject toJson() const;

    qint32 content = kSameQuestions;
    bool scrambleQuestions = false;
    bool scrambleChoices = false;
    bool delayChoices = false;
    qint32 choiceDelay = kDefaultChoiceDelay; // seconds
    bool askAdditionalQuestions = false;
    qint32 percentRequired = 0; // percent of the set's designed length
    bool hideAnswers = false;
};
