// The parallel-lines check reads the parallel lines, the transversal and the labelled wedges as a
// reader does, and bites on doctored questions.
#include "ParallelLinesCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const char kClass[] = "MParallelLinesGenerator";

MarkedWedge wedge(double x, double y, double from, double sweep)
{
    MarkedWedge w;
    w.vertexX = x;
    w.vertexY = y;
    w.fromDegrees = from;
    w.sweep = sweep;
    return w;
}

TEST(ParallelLinesCheck, WedgesAreNamedInTheTopicsWords)
{
    const auto names = [](const MarkedWedge& a, const MarkedWedge& b) {
        return ParallelLinesCheck::relationshipsOf(a, b).join(QLatin1Char('|')).toStdString();
    };
    // Horizontal parallels crossed by a vertical transversal at (0, 0) and (0, -600).
    EXPECT_EQ("consecutive interior", names(wedge(0, 0, 180, 90), wedge(0, -600, 90, 90)));
    EXPECT_EQ("alternate interior", names(wedge(0, 0, 180, 90), wedge(0, -600, 0, 90)));
    EXPECT_EQ("corresponding", names(wedge(0, 0, 0, 90), wedge(0, -600, 0, 90)));
    EXPECT_EQ("alternate exterior", names(wedge(0, 0, 90, 90), wedge(0, -600, 270, 90)));
    // At one crossing: a linear pair is the topic's adjacent pair; right angles are no
    // complementary pair here.
    EXPECT_EQ("adjacent", names(wedge(0, 0, 0, 70), wedge(0, 0, 70, 110)));
    EXPECT_EQ("vertical", names(wedge(0, 0, 0, 70), wedge(0, 0, 180, 70)));
    EXPECT_EQ("", names(wedge(0, 0, 0, 70), wedge(0, 0, 100, 70)));
}

struct Made
{
    std::unique_ptr<MGenerator> set;
    std::unique_ptr<MExpQuestion> question;
};

Made made(int kind, int simple, quint32 seed)
{
    Made m;
    m.set = makeTopicSet(kClass, TopicStart::Defaults, MQuestion::MultipleChoice);
    const bool parallelKind = kind >= 4;
    loadBytes(*m.set, savedTopicWith(kClass, topicInts({1, 1, 0, 1, 1, 1, 1, parallelKind ? 0 : 1,
                                                        parallelKind ? 0 : 1, simple, kind})));
    m.question = std::move(makeTopicQuestions(*m.set, 1, seed).front());
    if (m.question)
        m.question->setNoneOfTheseIndex(-1);
    return m;
}

QStringList faultsOf(const Made& m)
{
    return checkMadeQuestion(QString::fromLatin1(kClass), *m.question, *m.set, 8,
                             QStringLiteral("case"));
}

TEST(ParallelLinesCheck, DoctoredAnswersAndTiltedLinesAreReported)
{
    for (int kind = 0; kind <= 5; ++kind) {
        for (int simple = 0; simple <= 1; ++simple) {
            for (quint32 seed = 1; seed <= 3; ++seed) {
                Made m = made(kind, simple, seed);
                ASSERT_NE(nullptr, m.question);
                const QString where =
                    QStringLiteral("kind %1 simple %2 seed %3").arg(kind).arg(simple).arg(seed);
                EXPECT_TRUE(faultsOf(m).isEmpty())
                    << where.toStdString() << faultsOf(m).join('\n').toStdString();

                // A number no angle or x has, and no relationship's name, as the answer.
                const int answer = m.question->answerIndex();
                MMathList right;
                m.question->getChoice(answer, right);
                m.question->setChoice(answer, MMathList(MMathObject(CString("999"))), 1);
                EXPECT_TRUE(faultsOf(m).join('\n').contains(QLatin1String("the answer is wrong")))
                    << where.toStdString();
                m.question->setChoice(answer, right, 1);

                // The second line turned by two degrees about its middle: no longer parallel.
                const MMathList statement = m.question->statement();
                const MShape* shape = statement.itemAt(0)->shape();
                ASSERT_NE(nullptr, shape);
                MShape tilted(*shape);
                auto* line = dynamic_cast<MShape*>(tilted.elementAt(2));
                ASSERT_NE(nullptr, line);
                line->rotate(line->center(), 2);
                m.question->setStatement(MMathList(MMathObject(tilted)));
                EXPECT_TRUE(faultsOf(m).join('\n').contains(QLatin1String("parallel")))
                    << where.toStdString() << faultsOf(m).join('\n').toStdString();
            }
        }
    }
}

} // namespace
