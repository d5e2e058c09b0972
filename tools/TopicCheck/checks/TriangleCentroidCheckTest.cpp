// The triangle centroid check: every option combination checks out, and the check computes the
// mean of the vertices a question lists or draws, and finds unsound vertices and inexact answers.
#include "TriangleCentroidCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MShape.h"
#include "MTriangle.h"
#include "MTriangleCentroidGenerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Coordinates are whole numbers here, so a corner between grid points has to be drawn by hand in
// the test that needs one.
struct Corner
{
    const char* letter;
    int x;
    int y;
};

std::unique_ptr<MExpQuestion> listed(const std::vector<Corner>& corners)
{
    MMathList statement;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Every letter after the first follows a separator, giving text such as ",  B". The check
        // must therefore pick the capital out of the text and not take the text as a whole.
        const CString letter = CString(i ? ",  " : "") + corners[i].letter;
        statement.append(MMathObject(letter.text()));
        statement.append(MMathObject(MOrderedPair(MExpression(corners[i].x),
                                                  MExpression(corners[i].y))));
    }
    auto q = std::make_unique<MExpQuestion>();
    q->setStatement(statement);
    return q;
}

// The triangle on a plane from -2 .. 6 by -3 .. 5, drawn as the topic draws it.
std::unique_ptr<MExpQuestion> drawn(const std::vector<Corner>& corners)
{
    auto* plane = new MGeometryGraph(-2, 6, -3, 5, 2880, 2880, false, true, true, true, CString(),
                                     1, 1, true);
    // The corners are handed over in graph units, while the check divides the positions it finds
    // on the plane by the plane's scale. A round trip through both must give the same whole
    // numbers back.
    auto* triangle = new MTriangle(MPoint(corners[0].x, corners[0].y),
                                   MPoint(corners[1].x, corners[1].y),
                                   MPoint(corners[2].x, corners[2].y), CString());
    plane->addGraphElement(triangle);
    // The joined string, such as "ABC", holds one letter per vertex in the order of the corners.
    triangle->labelVerticesWithLetters(
        CString(corners[0].letter) + corners[1].letter + corners[2].letter, "", 9, 30);
    MShape figure;
    figure.addElement(plane);
    auto q = std::make_unique<MExpQuestion>();
    // The cast passes the local figure on as a const MShape reference.
    q->setStatement(MMathList(MMathObject(static_cast<const MShape&>(figure))));
    return q;
}

MMathList pair(const MExpression& x, const MExpression& y)
{
    return MMathList(MMathObject(MOrderedPair(x, y)));
}

} // namespace

TEST(TriangleCentroidCheck, EveryOptionCombinationChecksOut)
{
    // The three switches make eight combinations, and three questions are made for each.
    for (int givenAs = 0; givenAs < 2; ++givenAs) {
        for (int easy = 0; easy < 2; ++easy) {
            for (int integer = 0; integer < 2; ++integer) {
                // The answer format goes with the kind of centroid asked for, and the same value
                // is passed to the set and to the check below.
                const int format = integer ? 8 : 9;
                MTriangleCentroidGenerator set;
                set.numberSize = easy ? 0 : 9;
                set.easyVertices = easy;
                set.integerCentroid = integer;
                set.givenAs = givenAs;
                set.optionsToDialog();
                set.setAnswerFormat(format);
                // Despite its name this numbers the questions for the failure message; the random
                // seed is the last argument of makeTopicQuestions.
                int seed = 0;
                // The seed is 60, 61 or 62. Combinations may share one, because their options
                // already differ.
                for (auto& q : makeTopicQuestions(set, 3, quint32(60 + easy + integer))) {
                    ASSERT_TRUE(q);
                    const QString where = QStringLiteral("given %1 easy %2 integer %3 #%4")
                                              .arg(givenAs)
                                              .arg(easy)
                                              .arg(integer)
                                              .arg(++seed);
                    const QStringList faults = checkMadeQuestion(
                        QStringLiteral("MTriangleCentroidGenerator"), *q, set, format, where);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                }
            }
        }
    }
}

// (0, 0), (4, 1), (1, 3): the mean is (5/3, 4/3), listed or drawn.
TEST(TriangleCentroidCheck, TheAnswerIsTheExactMeanOfTheShownVertices)
{
    // The x values add up to 5 and the y values to 4. Neither is divisible by 3, so both
    // coordinates need a fraction.
    const std::vector<Corner> corners = {{"A", 0, 0}, {"B", 4, 1}, {"C", 1, 3}};
    const MTriangleCentroidGenerator set;
    // The same corners go through both ways of showing them and must lead to the same answer.
    for (const auto& q : {listed(corners), drawn(corners)}) {
        TriangleCentroidCheck check;
        QString fault;
        ASSERT_TRUE(check.read(*q, set, fault)) << fault.toStdString();
        const MMathList right = pair(MExpression("5/3"), MExpression("4/3"));
        EXPECT_TRUE(check.isRight(right));
        EXPECT_TRUE(check.answerFormFault(right).isEmpty());
        // Here y is right and x is not, so agreement in one coordinate must not be enough.
        EXPECT_FALSE(check.isRight(pair(MExpression("4/3"), MExpression("4/3"))));
        // The decimals 1.67 and 1.33 are each about 0.0033 away from the thirds, which must
        // already count as wrong.
        EXPECT_FALSE(check.isRight(pair(MExpression(1.67), MExpression(1.33))));
        // Thirds written as decimals are not kept exact.
        EXPECT_FALSE(check.answerFormFault(pair(MExpression(1.5), MExpression(1))).isEmpty());
    }
}

TEST(TriangleCentroidCheck, UnsoundVerticesAreFaults)
{
    struct Row
    {
        const char* what;
        std::vector<Corner> corners;
        const char* fault;
    };
    // Each row gets past the tests before its own: the first stops at the count, the second at the
    // letters and the third at the area, which is 2 * 2 - 4 * 1 = 0.
    const Row rows[] = {
        {"two vertices", {{"A", 0, 0}, {"B", 4, 1}}, "2 vertices"},
        {"a repeated letter", {{"A", 0, 0}, {"B", 4, 1}, {"A", 1, 3}}, "letter"},
        {"in a row", {{"A", 0, 0}, {"B", 2, 1}, {"C", 4, 2}}, "no triangle"},
    };
    const MTriangleCentroidGenerator set;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TriangleCentroidCheck check;
        QString fault;
        EXPECT_FALSE(check.read(*listed(row.corners), set, fault));
        // Matching a fragment of the message shows that the vertices were refused for the intended
        // reason and not by another test.
        EXPECT_TRUE(fault.contains(QLatin1String(row.fault))) << fault.toStdString();
    }
    // A corner drawn between grid points.
    auto* plane = new MGeometryGraph(-2, 6, -3, 5, 2880, 2880, false, true, true, true, CString(),
                                     1, 1, true);
    // The x of 4.5 lies half a unit from the grid, far beyond the tolerance, though still within
    // the plane's -2 to 6.
    auto* triangle = new MTriangle(MPoint(0, 0), MPoint(4.5, 1), MPoint(1, 3), CString());
    plane->addGraphElement(triangle);
    triangle->labelVerticesWithLetters("ABC", "", 9, 30);
    MShape figure;
    figure.addElement(plane);
    MExpQuestion q;
    q.setStatement(MMathList(MMathObject(static_cast<const MShape&>(figure))));
    TriangleCentroidCheck check;
    QString fault;
    EXPECT_FALSE(check.read(q, set, fault));
    EXPECT_TRUE(fault.contains(QLatin1String("off the grid"))) << fault.toStdString();
}
