// The triangle congruence check works out the methods from marks as a reader does, and bites on
// doctored questions.
#include "TriangleCongruenceCheck.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

const char kClass[] = "MTriangleCongruenceGenerator";

using Pair = MarkedTrianglePair;

// A scalene triangle (vertex 0 at the origin) and its copy 3000 to the right, or, with right,
// a right angle at vertex 0.
Pair apart(bool right = false)
{
    Pair pair;
    const MarkedAngles::Point scalene[3] = {{0, 0}, {400, 1100}, {1500, 0}};
    const MarkedAngles::Point rightAngled[3] = {{0, 0}, {0, 900}, {1400, 0}};
    for (int t = 0; t < 2; ++t) {
        for (int v = 0; v < 3; ++v) {
            const MarkedAngles::Point p = right ? rightAngled[v] : scalene[v];
            pair.vertex[t][v] = {p.x + 3000 * t, p.y};
        }
    }
    return pair;
}

void ticks(Pair& pair, int side, int count)
{
    pair.ticks[0][side] = pair.ticks[1][side] = count;
}

void arcs(Pair& pair, int vertex, int count)
{
    pair.arcs[0][vertex] = pair.arcs[1][vertex] = count;
}

std::string proven(const Pair& pair)
{
    QStringList methods = pair.provenMethods();
    methods.sort();
    return methods.join(QLatin1Char(' ')).toStdString();
}

TEST(TriangleCongruenceCheck, MarksProveTheMethodsAReaderNames)
{
    // Side k runs from vertex k to vertex k + 1; the angle at vertex 1 lies between sides 0
    // and 1.
    const struct
    {
        const char* what;
        bool right;
        std::function<void(Pair&)> mark;
        const char* methods;
    } cases[] = {
        {"three sides", false, [](Pair& p) { ticks(p, 0, 1), ticks(p, 1, 2), ticks(p, 2, 3); },
         "SSS"},
        {"two sides and the angle between", false,
         [](Pair& p) { ticks(p, 0, 1), ticks(p, 1, 2), arcs(p, 1, 1); }, "SAS"},
        {"two sides and an angle not between", false,
         [](Pair& p) { ticks(p, 0, 1), ticks(p, 1, 2), arcs(p, 0, 1); }, ""},
        {"two angles and the side between", false,
         [](Pair& p) { arcs(p, 0, 1), arcs(p, 1, 2), ticks(p, 0, 1); }, "ASA"},
        {"two angles and a side not between", false,
         [](Pair& p) { arcs(p, 0, 1), arcs(p, 1, 2), ticks(p, 1, 1); }, "AAS"},
        {"three angles", false, [](Pair& p) { arcs(p, 0, 1), arcs(p, 1, 2), arcs(p, 2, 3); }, ""},
        {"an arc at different vertices", false,
         [](Pair& p) {
             ticks(p, 0, 1), ticks(p, 1, 2);
             p.arcs[0][1] = 1;
             p.arcs[1][0] = 1;
         },
         ""},
        {"counts that differ", false,
         [](Pair& p) {
             ticks(p, 0, 1), ticks(p, 1, 2), ticks(p, 2, 3);
             p.ticks[1][2] = 2;
         },
         ""},
        // The right angle at vertex 0: legs are sides 0 and 2, the hypotenuse side 1.
        {"both legs", true, [](Pair& p) { ticks(p, 0, 1), ticks(p, 2, 2); }, "LL SAS"},
        {"hypotenuse and leg", true, [](Pair& p) { ticks(p, 1, 1), ticks(p, 0, 2); }, "HL"},
        {"hypotenuse and angle", true, [](Pair& p) { ticks(p, 1, 1), arcs(p, 1, 1); }, "AAS HA"},
        {"leg between the angles", true, [](Pair& p) { ticks(p, 0, 1), arcs(p, 1, 1); }, "ASA LA"},
        {"leg not between", true, [](Pair& p) { ticks(p, 2, 1), arcs(p, 1, 1); }, "AAS LA"},
    };
    for (const auto& c : cases) {
        Pair pair = apart(c.right);
        if (c.right)
            pair.bracket[0][0] = pair.bracket[1][0] = true;
        c.mark(pair);
        EXPECT_EQ(c.methods, proven(pair)) << c.what;
    }
    // Without the second bracket nothing says the other triangle is right.
    Pair oneBracket = apart(true);
    oneBracket.bracket[0][0] = true;
    ticks(oneBracket, 1, 1), ticks(oneBracket, 0, 2);
    EXPECT_EQ("", proven(oneBracket));
}

TEST(TriangleCongruenceCheck, SharedSidesVerticalAnglesAndStraightLinesAreKnownWithoutMarks)
{
    // Triangle 2 mirrored across side 0 (the kite): the shared side is known.
    Pair kite = apart();
    kite.vertex[1][0] = kite.vertex[0][0];
    kite.vertex[1][1] = kite.vertex[0][1];
    // The mirror image of (1500, 0) across the line through (0, 0) and (400, 1100).
    const double ux = 400 / std::hypot(400.0, 1100.0), uy = 1100 / std::hypot(400.0, 1100.0);
    const double along = 1500 * ux;
    kite.vertex[1][2] = {2 * along * ux - 1500, 2 * along * uy};
    // Side 1 and the shared side 0 meet at vertex 1.
    ticks(kite, 1, 1);
    arcs(kite, 1, 1);
    EXPECT_EQ("SAS", proven(kite));

    // Meeting at vertex 0 with vertical angles there.
    Pair vertex = apart();
    for (int v = 0; v < 3; ++v)
        vertex.vertex[1][v] = {-vertex.vertex[0][v].x, -vertex.vertex[0][v].y};
    ticks(vertex, 0, 1), ticks(vertex, 2, 2);
    EXPECT_EQ("SAS", proven(vertex));

    // Right triangles along one straight line: triangle 2's right angle is known from the
    // bracket of triangle 1 alone.
    Pair line = apart(true);
    for (int v = 0; v < 3; ++v)
        line.vertex[1][v] = {line.vertex[0][v].x, -line.vertex[0][v].y};
    line.bracket[0][0] = true;
    ticks(line, 1, 1);
    EXPECT_EQ("HL", proven(line));
}

TEST(TriangleCongruenceCheck, CompletionsAreTheSingleCongruencesThatFinishTheMethod)
{
    Pair pair = apart(true);
    pair.bracket[0][0] = pair.bracket[1][0] = true;
    ticks(pair, 1, 1);
    // HL over a marked hypotenuse: either leg, under the correspondence of the copy.
    const std::vector<std::vector<Pair::Given>> all = pair.completions(QStringLiteral("HL"));
    const std::vector<Pair::Given> expected = {{false, 0, 0}, {false, 2, 2}};
    EXPECT_EQ(expected, all[0]);
}

struct Made
{
    std::unique_ptr<MGenerator> set;
    std::unique_ptr<MExpQuestion> question;
};

// A question of the kind (0 the method, 1 what is needed) with every method on.
Made made(int kind, quint32 seed)
{
    Made m;
    m.set = makeTopicSet(kClass, TopicStart::Defaults, MQuestion::MultipleChoice);
    loadBytes(*m.set, savedTopicWith(kClass, topicInts({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, kind})));
    m.question = std::move(makeTopicQuestions(*m.set, 1, seed).front());
    return m;
}

TEST(TriangleCongruenceCheck, OneRightChoiceOfEveryMadeQuestionAndNoneOnceItsAnswerIsDoctored)
{
    for (int kind : {0, 1}) {
        for (quint32 seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " seed " << seed);
            Made m = made(kind, seed);
            ASSERT_NE(nullptr, m.question);
            TriangleCongruenceCheck check;
            QString fault;
            ASSERT_TRUE(check.read(*m.question, *m.set, fault)) << fault.toStdString();
            int right = 0;
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                MMathList choice;
                m.question->getChoice(i, choice);
                right += check.isRight(choice) ? 1 : 0;
            }
            EXPECT_EQ(1, right);
            // Another method, or an answer of the other kind, is never right.
            MMathList answer;
            m.question->getChoice(m.question->answerIndex(), answer);
            const QString text = QString::fromUtf8(answer.inputText().text());
            // A method the drawn answer's marks can never also prove.
            const QString wrong = kind == 1 ? QStringLiteral("SSS")
                                  : text == QLatin1String("SSS") || text == QLatin1String("LL") ||
                                          text == QLatin1String("LA")
                                      ? QStringLiteral("HL")
                                  : text == QLatin1String("SAS") ? QStringLiteral("LA")
                                                                 : QStringLiteral("SSS");
            const MMathList doctored(MMathObject(wrong.toUtf8().constData()));
            EXPECT_FALSE(check.isRight(doctored)) << text.toStdString();
        }
    }
}

} // namespace
