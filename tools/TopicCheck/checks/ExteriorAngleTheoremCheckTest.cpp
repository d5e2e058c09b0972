// The exterior angle check finds the exterior angle among the marked wedges, solves the labels
// again, and bites on doctored answers and on a "?" that marks the interior angle instead.
#include "ExteriorAngleTheoremCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const char kClass[] = "MExteriorAngleTheoremGenerator";

struct Made
{
    std::unique_ptr<MGenerator> set;
    std::unique_ptr<MExpQuestion> question;
};

Made made(TopicStart start, quint32 seed)
{
    Made m;
    m.set = makeTopicSet(kClass, start, MQuestion::MultipleChoice);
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

TEST(ExteriorAngleTheoremCheck, QuestionsPassAndDoctoredAnswersAreReported)
{
    for (TopicStart start : {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard}) {
        // Hard seed 146 extends side 3 past vertex 3 too, which moves the polygon's own
        // vertex 3: the label of that corner must still stand nearest it.
        for (quint32 seed : {1u, 2u, 3u, 4u, 146u}) {
            Made m = made(start, seed);
            ASSERT_NE(nullptr, m.question);
            const std::string where =
                std::string(topicStartName(start)) + " seed " + std::to_string(seed);
            EXPECT_TRUE(faultsOf(m).isEmpty()) << where << faultsOf(m).join('\n').toStdString();
            const int answer = m.question->answerIndex();
            MMathList right;
            m.question->getChoice(answer, right);
            m.question->setChoice(answer, MMathList(MMathObject(CString("999"))), 1);
            EXPECT_TRUE(faultsOf(m).join('\n').contains(QLatin1String("the answer is wrong")))
                << where;
            m.question->setChoice(answer, right, 1);
        }
    }
}

// Vertex 1 at (0, 0) with side 3 going on past it to (-720, 0): the exterior angle there is
// about 111 degrees, the interior one 69. A "?" inside the triangle at vertex 1 marks no
// exterior angle; the same "?" outside does.
TEST(ExteriorAngleTheoremCheck, TheAskedWedgeMustBeTheExteriorOne)
{
    Made m = made(TopicStart::Easy, 1);
    ASSERT_NE(nullptr, m.question);
    for (bool outside : {true, false}) {
        MPolygon figure;
        figure.addVertices(MPoint(0, 0), MPoint(300, 800), MPoint(1000, 0));
        figure.extendSideWithLabel(1, 3, 720, MLabel("A", MPoint(0, 0), 68), 10, 1,
                                   MLabel::ModeAlong, false);
        figure.labelVertex(2, MLabel("B", MPoint(0, 0), 68), 30, MLabel::ModeAlong, false);
        figure.labelVertex(3, MLabel("C", MPoint(0, 0), 68), 30, MLabel::ModeAlong, false);
        figure.labelAngle(2, MLabel("62\xC2\xB0", MPoint(0, 0), 68), 0, 10.0, MLabel::ModeInAngle,
                          false);
        figure.labelAngle(3, MLabel("49\xC2\xB0", MPoint(0, 0), 68), 0, 10.0, MLabel::ModeInAngle,
                          false);
        const MLabel asked("?", MPoint(0, 0), 68);
        if (outside)
            figure.addAngleLabelAt(asked, figure.vertex(2), figure.vertex(1), MPoint(-720, 0), 80,
                                   MLabel::ModeInAngle, CString(), 0, 0);
        else
            figure.labelAngle(1, asked, 0, 80.0, MLabel::ModeInAngle, false);
        m.question->setStatement(MMathList(MMathObject(static_cast<const MShape&>(figure))));
        const QString faults = faultsOf(m).join('\n');
        EXPECT_EQ(!outside, faults.contains(QLatin1String("drawn as the sum")))
            << outside << faults.toStdString();
    }
}

} // namespace
