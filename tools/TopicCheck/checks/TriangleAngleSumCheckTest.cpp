/*
 * Builds triangles of known angles, puts labels or a bracket on them and lets
 * TriangleAngleSumCheck work the answer back out of the drawing. The helpers supply one 50-60-70
 * triangle, the wedge a mark belongs to and the label in that wedge, and the tests combine them
 * into figures that must be read or refused. A further test feeds solveAngleEquations directly,
 * without a figure. The last one makes questions from a saved topic set and runs them through the
 * general question check.
 */
#include "TriangleAngleSumCheck.h"

#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MLabel.h"
#include "MLineSegment.h"
#include "MShape.h"
#include "MThreePointAngle.h"
#include "MTriangle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kFindEach = QStringLiteral("Find the measure of each angle indicated.");

// A triangle with angles 50, 60 and 70 at vertices 1, 2 and 3, as the topic draws one.
std::unique_ptr<MTriangle> triangle506070()
{
    // The constructor is given the angles 50 and 60; the third follows as 180 - 50 - 60 = 70.
    return std::make_unique<MTriangle>(1000.0, 50.0, 60.0, 0.0, CString());
}

MThreePointAngle interior(const MTriangle& t, int i)
{
    MThreePointAngle angle;
    t.angleAt(i, angle);
    return angle;
}

void mark(MShape& shape, const MThreePointAngle& angle, const char* text)
{
    // The label's own position is left at the origin, because the wedge passed to addAngleLabelFor
    // says which angle it belongs to.
    const MLabel label(text, MPoint(0, 0), 68);
    shape.addAngleLabelFor(label, angle, 90, MLabel::ModeInAngle, CString(), 0);
}

// The exterior angle at vertex 3 made by extending side 2 beyond it.
MThreePointAngle exteriorAt3(MTriangle& t)
{
    // This changes the triangle it is given, so the cases call it for an exterior mark and
    // otherwise leave the figure without an extension. The wedge runs from the extension's end
    // over vertex 3 to vertex 1 and measures 180 - 70 = 110.
    MLineSegment* extension = t.side(2)->addEndExtension(800);
    return MThreePointAngle(extension->endPoint(), t.vertex(3), t.vertex(1), 0);
}

} // namespace

TEST(TriangleAngleSumCheck, SolvesEachKindOfMarkFromTheFigure)
{
    struct Case
    {
        const char* name;
        const char* labels[3]; // at vertices 1, 2, 3; the third on the exterior angle when asked
        bool exterior;
        QString directions;
        double answer;
    };
    // The third label is worth 70 inside the triangle and 110 outside it. So 2x + 10 = 70 gives x
    // = 30, and -3x + 20 = 110 gives x = -30, which shows that a negative x is a valid answer. The
    // bytes C2 B0 are the degree sign in UTF-8.
    const Case cases[] = {
        {"numeric", {"50\xC2\xB0", "60\xC2\xB0", " ? "}, false, kFindEach, 70},
        {"exterior unknown", {"50\xC2\xB0", "60\xC2\xB0", " ? "}, true, kFindEach, 110},
        {"solve for x", {"50\xC2\xB0", "60\xC2\xB0", "2x + 10"}, false, "Solve for [x].", 30},
        {"x on an exterior angle",
         {"50\xC2\xB0", "60\xC2\xB0", "-3x + 20"},
         true,
         "Solve for [x].",
         -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MTriangle> t = triangle506070();
        mark(*t, interior(*t, 1), c.labels[0]);
        mark(*t, interior(*t, 2), c.labels[1]);
        mark(*t, c.exterior ? exteriorAt3(*t) : interior(*t, 3), c.labels[2]);
        TriangleAngleSumCheck check;
        QString fault;
        ASSERT_TRUE(check.readFigure(*t, c.directions, fault)) << fault.toStdString();
        // The extension of a side must not be counted as part of another triangle.
        EXPECT_EQ(check.triangleCount(), 1);
        EXPECT_NEAR(check.answer(), c.answer, 1e-6);
    }
}

TEST(TriangleAngleSumCheck, RefusesMarksThatBreakTheAngleSumOrTheDrawing)
{
    struct Case
    {
        const char* name;
        const char* labels[3];
        bool exterior;
    };
    // The first case has no unknown at all, so it can fail through a contradiction alone; the
    // other two leave one angle to be found and must still be refused.
    const Case cases[] = {
        // 50 + 60 + 80 is no triangle.
        {"three measures", {"50\xC2\xB0", "60\xC2\xB0", "80\xC2\xB0"}, false},
        // 55 is not the drawn 50: the unknown follows, but the figure lies.
        {"a measure off the drawing", {"55\xC2\xB0", "60\xC2\xB0", " ? "}, false},
        // The exterior angle is 110, not the sum 50 + 70 of the wrong pair.
        {"an exterior angle off its remote angles", {"50\xC2\xB0", " ? ", "120\xC2\xB0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MTriangle> t = triangle506070();
        mark(*t, interior(*t, 1), c.labels[0]);
        mark(*t, interior(*t, 2), c.labels[1]);
        mark(*t, c.exterior ? exteriorAt3(*t) : interior(*t, 3), c.labels[2]);
        TriangleAngleSumCheck check;
        QString fault;
        EXPECT_FALSE(check.readFigure(*t, kFindEach, fault));
        // A refusal has to come with its reason, not just with false.
        EXPECT_FALSE(fault.isEmpty());
    }
}

TEST(TriangleAngleSumCheck, ReadsARightAngleSplitBetweenTwoTriangles)
{
    // Two triangles share the vertex at the origin: 30 + 60 there make the bracketed right angle.
    auto first = std::make_unique<MTriangle>(2000.0, 30.0, 70.0, 0.0, CString());
    // This triangle has 60 at vertex 1, 50 at vertex 2 and 70 at vertex 3; the first one has 30,
    // 70 and 80.
    auto second = std::make_unique<MTriangle>(1000.0, 60.0, 50.0, 0.0, CString());
    first->alignSideAgainstXAxis(3);
    first->moveVertexToOrigin(1);
    second->alignSideAgainstXAxis(3);
    second->moveVertexToOrigin(1);
    // Turning by 30 starts the second triangle where the 30 degree angle of the first one ends, so
    // the two wedges at the origin lie side by side without overlapping.
    second->rotate(MPoint(0, 0), 30);
    MShape figure;
    // The figure takes over the released pointers, and the returned ones serve to add the marks
    // afterwards.
    MTriangle* t1 = static_cast<MTriangle*>(figure.addElement(first.release()));
    MTriangle* t2 = static_cast<MTriangle*>(figure.addElement(second.release()));
    // The bracket spans both triangles, so neither angle at the origin is given by itself. The
    // second triangle gives 180 - 50 - 70 = 60 there, the bracket leaves 30 for the first, and the
    // unknown is 180 - 30 - 80 = 70.
    t1->addRightAngleBracket(t2->vertex(2), t1->vertex(1), t1->vertex(3), 1, 0, CString());
    mark(*t2, interior(*t2, 2), "50\xC2\xB0");
    mark(*t2, interior(*t2, 3), "70\xC2\xB0");
    mark(*t1, interior(*t1, 3), "80\xC2\xB0");
    mark(*t1, interior(*t1, 2), " ? ");
    TriangleAngleSumCheck check;
    QString fault;
    ASSERT_TRUE(check.readFigure(figure, kFindEach, fault)) << fault.toStdString();
    EXPECT_EQ(check.triangleCount(), 2);
    EXPECT_NEAR(check.answer(), 70, 1e-6);
}

TEST(TriangleAngleSumCheck, EquationsFixOnlyWhatTheyDetermine)
{
    // a + b = 180, a - c = 10, c = 40: a = 50 and b = 130 follow; d is free.
    std::vector<AngleEquation> equations = {
        {{1, 1, 0, 0}, 180},
        {{1, 0, -1, 0}, 10},
        {{0, 0, 1, 0}, 40},
    };
    AngleSolution s = solveAngleEquations(equations, 4);
    EXPECT_TRUE(s.consistent);
    EXPECT_TRUE(s.determined[0] && s.determined[1] && s.determined[2]);
    EXPECT_FALSE(s.determined[3]);
    EXPECT_NEAR(s.values[1], 130, 1e-9);
    // The added equation a = 60 clashes with the a = 50 that already follows.
    equations.push_back({{1, 0, 0, 0}, 60});
    EXPECT_FALSE(solveAngleEquations(equations, 4).consistent);
}

// No preset reaches the two-triangle level, so the tool's preset runs never see it: its
// questions, from a saved set, with and without outside angles, pass the same checks.
TEST(TriangleAngleSumCheck, TwoTriangleQuestionsPassTheTopicCheck)
{
    const char* kClass = "MTriangleAngleSumGenerator";
    int checked = 0;
    for (int outside = 0; outside <= 1; ++outside) {
        for (int multipleChoice = 0; multipleChoice <= 1; ++multipleChoice) {
            std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
            ASSERT_TRUE(set);
            loadBytes(*set, savedTopicWith(kClass, topicInts({1, multipleChoice, outside, 3})));
            for (quint32 seed = 1; seed <= 80; ++seed) {
                for (const auto& question : makeTopicQuestions(*set, 1, seed)) {
                    ASSERT_TRUE(question) << "seed " << seed;
                    const QStringList faults = checkMadeQuestion(
                        QString::fromLatin1(kClass), *question, *set, multipleChoice ? 8 : 9,
                        QStringLiteral("outside %1 seed %2").arg(outside).arg(seed));
                    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                    ++checked;
                }
            }
        }
    }
    // Two outside settings, two answer settings and 80 seeds with one question each make 320.
    // Without this count the test would also pass if no question were made.
    EXPECT_EQ(checked, 320);
}
