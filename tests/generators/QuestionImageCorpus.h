// Seeded questions of every built topic, the drawings the online export turns into images; shared
// by the image tests and the clean-up benchmark.
#pragma once

#include "BuiltTopicClasses.h"
#include "RandomNumbers.h"
#include "TopicTestSupport.h"

#include <QByteArray>

#include <iterator>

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

// One to four seeded edits of a figure's bytes (a byte changed, a run cut, a piece of mark-up or
// a copy of nearby bytes put in, or the rest cut off): the damaged input of the fuzz tests and of
// the clean-up benchmark's damaged set.
inline QByteArray damagedFigure(QByteArray svg, quint32 seed)
{
    static const char* const pieces[] = {"<g>",
                                         "</g>",
                                         "\"",
                                         "&",
                                         "<!--",
                                         "<?pi x?>",
                                         "<text>",
                                         " d=\"M",
                                         " transform=\"matrix(1,0,0,1,0,0)\"",
                                         "z",
                                         "-",
                                         ",",
                                         " ",
                                         "<!DOCTYPE svg [<!ENTITY e \"x\">]>",
                                         "\xff"};
    threadSrand(seed);
    const int edits = 1 + threadRand() % 4;
    for (int e = 0; e < edits && !svg.isEmpty(); ++e) {
        const int at = threadRand() % svg.size();
        switch (threadRand() % 5) {
        case 0:
            svg[at] = char(threadRand() % 256);
            break;
        case 1:
            svg.remove(at, 1 + threadRand() % 40);
            break;
        case 2:
            svg.insert(at, pieces[threadRand() % int(std::size(pieces))]);
            break;
        case 3:
            svg.insert(at, svg.mid(at, 1 + threadRand() % 200));
            break;
        default:
            svg.truncate(at);
            break;
        }
    }
    return svg;
}
