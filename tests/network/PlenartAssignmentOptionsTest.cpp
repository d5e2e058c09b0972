// The posting options: the "Options" object the service receives for each choice the teacher can
// make, and the rule that keeps a choice delay.
#include "MPlenartAssignmentOptions.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <functional>

namespace {

QByteArray compact(const QJsonObject& json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

struct OptionsCase
{
    const char* name;
    std::function<void(MPlenartAssignmentOptions&)> choose;
    const char* json; // compact, members in key order
};

TEST(PlenartAssignmentOptions, WritesOnlyTheMembersOfTheFlagsThatAreOn)
{
    const OptionsCase cases[] = {
        {"defaults", [](MPlenartAssignmentOptions&) {}, R"({"Content":"SameQuestions"})"},
        {"scrambled",
         [](MPlenartAssignmentOptions& o) { o.scrambleQuestions = o.scrambleChoices = true; },
         R"({"Content":"SameQuestions","ScrambleChoices":true,"ScrambleQuestions":true})"},
        {"choices scrambled only", [](MPlenartAssignmentOptions& o) { o.scrambleChoices = true; },
         R"({"Content":"SameQuestions","ScrambleChoices":true})"},
        {"different questions drop scrambling",
         [](MPlenartAssignmentOptions& o) {
             o.content = 1;
             o.scrambleQuestions = o.scrambleChoices = true;
         },
         R"({"Content":"DifferentQuestions"})"},
        {"any content but 0 is different", [](MPlenartAssignmentOptions& o) { o.content = -3; },
         R"({"Content":"DifferentQuestions"})"},
        {"additional questions",
         [](MPlenartAssignmentOptions& o) {
             o.askAdditionalQuestions = true;
             o.percentRequired = 80;
         },
         R"({"AdditionalQuestionsRule":{"PercentRequired":80},"AskAdditionalQuestions":true,)"
         R"("Content":"SameQuestions"})"},
        {"percent without the flag is not sent",
         [](MPlenartAssignmentOptions& o) { o.percentRequired = 80; },
         R"({"Content":"SameQuestions"})"},
        {"delayed choices",
         [](MPlenartAssignmentOptions& o) {
             o.delayChoices = true;
             o.setChoiceDelay(45);
         },
         R"({"ChoiceDelay":45,"Content":"SameQuestions","DelayChoices":true})"},
        {"hidden answers", [](MPlenartAssignmentOptions& o) { o.hideAnswers = true; },
         R"({"Content":"SameQuestions","HideAnswers":true})"},
    };
    for (const OptionsCase& c : cases) {
        MPlenartAssignmentOptions options;
        c.choose(options);
        EXPECT_EQ(compact(options.toJson()), QByteArray(c.json)) << c.name;
    }
}

TEST(PlenartAssignmentOptions, KeepsAChoiceDelayOnlyWhenDelayingAndAboveZero)
{
    struct
    {
        bool delaying;
        qint32 seconds;
        qint32 kept;
    } const cases[] = {
        {true, 1, 1}, {true, 600, 600}, {true, 0, 10}, {true, -5, 10}, {false, 30, 10},
    };
    for (const auto& c : cases) {
        MPlenartAssignmentOptions options;
        options.delayChoices = c.delaying;
        options.setChoiceDelay(c.seconds);
        EXPECT_EQ(options.choiceDelay, c.kept) << c.delaying << " " << c.seconds;
    }
    // A refused delay leaves the last one kept, not the default.
    MPlenartAssignmentOptions options;
    options.delayChoices = true;
    options.setChoiceDelay(25);
    options.setChoiceDelay(0);
    EXPECT_EQ(options.choiceDelay, 25);
}

} // namespace
