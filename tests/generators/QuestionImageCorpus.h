// Seeded questions of every built topic, the drawings the online export turns into images; shared
// by the image tests and the clean-up benchmark.
#pragma once

#include "BuiltTopicClasses.h"
#include "TopicTestSupport.h"

#include <memory>
#include <vector>

struct QuestionImageSample
{
    const char* topic;
    quint32 seed;
    std::unique_ptr<MExpQuestion> question;
};

// perTopic questions of each topic, made one after another from the seed; refused ones are
// left out.
inline std::vector<QuestionImageSample> questionImageCorpus(int perTopic, quint32 seed)
{
    std::vector<QuestionImageSample> samples;
    for (const char* topic : builtTopicClasses()) {
        std::unique_ptr<MGenerator> set = makeTopicSet(topic);
        if (!set)
            continue;
        for (auto& question : makeTopicQuestions(*set, perTopic, seed)) {
            if (question)
                samples.push_back({topic, seed, std::move(question)});
        }
    }
    return samples;
}
