// Walks every construction of a construction topic through its check, for the check tests.
#pragma once

#include "TopicChecks.h"

#include "MConstructionGenerator.h"
#include "MExpQuestion.h"
#include "RandomNumbers.h"
#include "TopicTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

// Every construction of the topic, with the work shown and hidden, at every diagram size by
// turns, passes the check; a few seeds each (ONDREL_TOPIC_SEEDS asks for more). The topic must
// offer exactly constructionCount constructions.
inline void walkEveryConstruction(const char* className, int constructionCount, int defaultSeeds)
{
    const char* asked = std::getenv("ONDREL_TOPIC_SEEDS");
    const int seeds = asked ? std::max(1, std::atoi(asked)) : defaultSeeds;
    std::unique_ptr<MGenerator> set = makeTopicSet(className);
    auto* topic = dynamic_cast<MConstructionGenerator*>(set.get());
    ASSERT_NE(nullptr, topic);
    MConstructionOptions* dialog = topic->constructionOptions();
    ASSERT_EQ(constructionCount, dialog->constructionCount());
    int turn = 0;
    for (int construction = 0; construction < constructionCount; ++construction) {
        for (int shown : {0, 1}) {
            dialog->construction = construction;
            dialog->showWork = shown;
            dialog->diagramSize = turn++ % 3;
            topic->optionsFromDialog();
            for (int seed = 1; seed <= seeds; ++seed) {
                threadSrand(quint32(seed));
                const QString where = QStringLiteral("construction %1 work %2 seed %3")
                                          .arg(construction)
                                          .arg(shown)
                                          .arg(seed);
                std::unique_ptr<MQuestion> made(set->generateQuestion());
                auto* question = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(nullptr, question) << where.toStdString();
                const QStringList faults =
                    checkMadeQuestion(QLatin1String(className), *question, *set, 9, where);
                EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
            }
        }
    }
}
