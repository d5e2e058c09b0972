// The check of one triangle's inequalities sorts what the statement shows, reads answers as tie
// groups, and bites on doctored answers and on figures drawn against their stated measures.
#include "InequalitiesOneTriangleCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "NotationBuilders.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The same name makes the set and is passed to the checker, so a question is examined by the check
// registered for the class that made it.
const char kClass[] = "MInequalitiesOneTriangleGenerator";

TEST(InequalitiesOneTriangleCheck, TieGroupsAndChoicesReadAsAReaderDoes)
{
    using Groups = std::vector<QStringList>;
    // B at 4 comes first and the tie of A and C at 5 forms the second group, so the result follows
    // the values and not the map's key order.
    EXPECT_EQ((Groups{{"B"}, {"A", "C"}}),
              InequalitiesOneTriangleCheck::tieGroups({{"A", 5}, {"B", 4}, {"C", 5}}));
    // The map iterates AB, AC, BC, yet the expected order is 30, 60, 90; a result that kept key
    // order would fail here.
    EXPECT_EQ((Groups{{"AB"}, {"BC"}, {"AC"}}),
              InequalitiesOneTriangleCheck::tieGroups({{"AC", 90}, {"AB", 30}, {"BC", 60}}));
    EXPECT_EQ((Groups{{"A", "B", "C"}}),
              InequalitiesOneTriangleCheck::tieGroups({{"A", 2.5}, {"B", 2.5}, {"C", 2.5}}));

    const auto angle = [](char c) { return makeAngleNotation(c, false); };
    const auto text = [](const char* t) { return MMathList(MMathObject(t)); };
    struct Case
    {
        std::vector<MMathList> pieces;
        bool readable;
        Groups groups;
        QStringList separators;
    };
    // Separators are expected without their spaces and segment names with sorted letters, so BA
    // reads as AB. " and " joins names within one group, while " or " or a leading stray text
    // makes the whole choice unreadable.
    const Case cases[] = {
        {{angle('C'), text("; "), angle('B'), text(" and "), angle('A')},
         true,
         {{"C"}, {"A", "B"}},
         {";"}},
        {{angle('A'), text(", "), angle('C'), text(", "), angle('B')},
         true,
         {{"A"}, {"C"}, {"B"}},
         {",", ","}},
        {{makeSegmentNotation("BA"), text(", "), makeSegmentNotation("CA")},
         true,
         {{"AB"}, {"AC"}},
         {","}},
        {{angle('A'), text(" or "), angle('B')}, false, {}, {}},
        {{text("x"), angle('B')}, false, {}, {}},
    };
    for (const Case& c : cases) {
        MMathList choice;
        for (const MMathList& piece : c.pieces)
            choice.append(piece);
        Groups groups;
        QStringList separators;
        QString allEqual;
        EXPECT_EQ(c.readable,
                  InequalitiesOneTriangleCheck::readChoice(choice, groups, separators, allEqual));
        // Groups and separators are compared only for a readable choice; what a failed read leaves
        // in them is not pinned down.
        if (c.readable) {
            EXPECT_EQ(c.groups, groups);
            EXPECT_EQ(c.separators, separators);
        }
    }
    // The all-equal sentence names no groups, so it comes back through the last argument and only
    // that is compared.
    Groups groups;
    QStringList separators;
    QString allEqual;
    EXPECT_TRUE(InequalitiesOneTriangleCheck::readChoice(
        MMathList(MMathObject("All sides are equal")), groups, separators, allEqual));
    EXPECT_EQ(QStringLiteral("All sides are equal"), allEqual);
}

struct Made
{
    std::unique_ptr<MGenerator> set;
    std::unique_ptr<MExpQuestion> question;
};

// The question may be null when none could be made. It is returned as it is, and the caller must
// test it before use.
Made made(TopicStart start, quint32 seed)
{
    Made m;
    m.set = makeTopicSet(kClass, start, MQuestion::MultipleChoice);
    m.question = std::move(makeTopicQuestions(*m.set, 1, seed).front());
    if (m.question)
        m.question->setNoneOfTheseIndex(-1);
    return m;
}

// Both pointers are dereferenced, so this may be called only once the question is known to exist.
QStringList faultsOf(const Made& m)
{
    return checkMadeQuestion(QString::fromLatin1(kClass), *m.question, *m.set, 8,
                             QStringLiteral("case"));
}

// Easy draws the sides, Medium the angles, Hard describes the sides.
TEST(InequalitiesOneTriangleCheck, DoctoredAnswersAndMisdrawnCornersAreReported)
{
    for (TopicStart start : {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard}) {
        for (quint32 seed = 1; seed <= 4; ++seed) {
            Made m = made(start, seed);
            ASSERT_NE(nullptr, m.question);
            const std::string where =
                std::string(topicStartName(start)) + " seed " + std::to_string(seed);
            // The untouched question must pass first; otherwise a fault found after doctoring
            // would prove nothing.
            EXPECT_TRUE(faultsOf(m).isEmpty()) << where << faultsOf(m).join('\n').toStdString();

            // Two names of the answer swapped and joined as if there were a tie: a text no
            // other choice holds, so the question takes it.
            const int answer = m.question->answerIndex();
            MMathList right;
            m.question->getChoice(answer, right);
            std::vector<const MMathObject*> names;
            for (int i = 0; i < right.count(); ++i) {
                // Names are told from separators by the opening bracket of their input text, as in
                // "[angle A]".
                if (right.itemAt(i)->inputText().text()[0] == '[')
                    names.push_back(right.itemAt(i));
            }
            // An all-equal answer holds no bracketed names and is left alone, since there is
            // nothing to swap.
            if (names.size() >= 2) {
                MMathList doctoredAnswer;
                doctoredAnswer.append(*names.back());
                doctoredAnswer.append(MMathObject("; "));
                doctoredAnswer.append(*names.front());
                m.question->setChoice(answer, doctoredAnswer, 1);
                EXPECT_TRUE(faultsOf(m).join('\n').contains(QLatin1String("the answer is wrong")))
                    << where << faultsOf(m).join('\n').toStdString();
                // The right answer goes back in, so that the faults found below come from the
                // figure alone.
                m.question->setChoice(answer, right, 1);
            }

            // The figure drawn again with its stated values turned round: the corner drawn
            // largest states the smallest value, and so on.
            if (!m.question->statement().itemAt(0)->shape())
                continue;
            // Only a statement that begins with a figure reaches this point; a described triangle
            // has no drawing to contradict.
            MPolygon doctored;
            doctored.addVertices(MPoint(0, 0), MPoint(300, 800), MPoint(1000, 0));
            doctored.labelVerticesWithLetters("ABC", "", 9, 30);
            // Drawn angles: A 69, B 62, C 49 degrees; sides facing them 939, 1063, 854... in
            // the same order.
            const int turnedRound[3] = {40, 60, 80};
            for (int vertex = 1; vertex <= 3; ++vertex) {
                CString value;
                value.format("%i", turnedRound[vertex - 1]);
                if (start == TopicStart::Medium) {
                    doctored.labelAngle(vertex, MLabel(value + "\xC2\xB0", MPoint(0, 0), 68), 0, 50,
                                        MLabel::ModeInAngle, false);
                } else {
                    // Side k faces vertex k + 2.
                    MLabel label;
                    // Vertex 1 leads to side 2, which is BC and faces A. The longest side, about
                    // 1063 units, is therefore labelled 40, and AB, the shortest, is labelled 80.
                    MExpression(turnedRound[vertex - 1]).makeUnitLabel(label, CString(), 8);
                    doctored.labelSide(vertex % 3 + 1, label, 0, MLabel::ModeAlong, false);
                }
            }
            // The question is made afresh for the next seed, so the replaced statement needs no
            // restoring.
            m.question->setStatement(MMathList(MMathObject(static_cast<const MShape&>(doctored))));
            EXPECT_TRUE(faultsOf(m).join('\n').contains(QLatin1String("drawn")))
                << where << faultsOf(m).join('\n').toStdString();
        }
    }
}

} // namespace
