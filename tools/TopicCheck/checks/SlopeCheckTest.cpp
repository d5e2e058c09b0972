// The slope check: every way of giving the line checks out, and the check computes the slope of
// hand-made statements itself, finding wrong answers, unreadable graphs and unreduced fractions.
#include "SlopeCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MElementStyle.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MLinearEquation.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MSlopeGenerator.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// read() takes the asked slope from these directions, so one statement has different answers under
// each: 2x + 3y = 6 gives -2/3 with kLine and 3/2 with kPerpendicular.
const QString kLine = QStringLiteral("Find the slope of each line.");
const QString kParallel = QStringLiteral("Find the slope of a line parallel to each given line.");
const QString kPerpendicular =
    QStringLiteral("Find the slope of a line perpendicular to each given line.");

MMathList number(const char* text)
{
    return MMathList(MMathObject(MExpression(text)));
}

MMathList undefinedChoice()
{
    return MMathList(MMathObject("Undefined"));
}

// The pair order is kept as given, so a case can run right to left and make both rise and run
// negative.
MMathList pointsStatement(int x1, int y1, int x2, int y2)
{
    MMathList list{MMathObject(MOrderedPair(MExpression(x1), MExpression(y1)))};
    list.append(MMathObject(", "));
    list.append(MMathObject(MOrderedPair(MExpression(x2), MExpression(y2))));
    return list;
}

MMathList equationStatement(const char* text)
{
    return MMathList(MMathObject(MEquation(text)));
}

// The line's plane as the topic draws it, with the given points marked.
MMathList graphStatement(const MLinearEquation& line, std::initializer_list<MPoint> marked)
{
    // The unique_ptr frees the graph when this function returns, so the returned list must not
    // depend on it afterwards.
    const std::unique_ptr<MGeometryGraph> graph(
        line.makeGraph(-5, 5, -5, 5, MSlopeGenerator::kGraphSize, MSlopeGenerator::kGraphSize, true,
                       true, true, false, MSlopeGenerator::kLineColour));
    for (const MPoint& p : marked)
        graph->plotOrderedPair(MOrderedPair(MExpression(p.x), MExpression(p.y)));
    // The cast makes the argument's static type MShape, which decides the MMathObject constructor
    // called.
    return MMathList(MMathObject(static_cast<const MShape&>(*graph)));
}

TEST(SlopeCheck, EveryWayOfGivingTheLineChecksOut)
{
    for (int type = 0; type < 5; ++type) {
        for (int form = 0; form < 3; ++form) {
            for (int draw = 0; draw < 2; ++draw) {
                // Types 0 and 1 run with form 1 only, and drawPoints = 0 runs with type 0 only.
                // That leaves 2 + 1 + 9 = 12 combinations, each made in both formats.
                if ((type < 2 && form != 1) || (type != 0 && draw == 0))
                    continue;
                for (int format : {8, 9}) {
                    MSlopeGenerator set;
                    set.questionKind = type;
                    set.equationForm = form;
                    set.drawPoints = draw;
                    set.optionsToDialog();
                    set.setAnswerFormat(format);
                    // Numbers the questions within one set for the failure message; it is not
                    // passed to makeTopicQuestions.
                    int seed = 0;
                    // The last argument differs for each pair of type and form, because form stays
                    // below 7 (type 0, form 1 gives 51; type 4, form 2 gives 80). Draw settings
                    // and formats share it.
                    for (auto& q : makeTopicQuestions(set, 12, quint32(50 + type * 7 + form))) {
                        ++seed;
                        // A null question ends the whole test here, before it is dereferenced
                        // below.
                        ASSERT_TRUE(q);
                        const QString where =
                            QStringLiteral("type %1 form %2 points %3 format %4 #%5")
                                .arg(type)
                                .arg(form)
                                .arg(draw)
                                .arg(format)
                                .arg(seed);
                        const QStringList faults = checkMadeQuestion(
                            QStringLiteral("MSlopeGenerator"), *q, set, format, where);
                        EXPECT_TRUE(faults.isEmpty())
                            << faults.join(QLatin1Char('\n')).toStdString();
                    }
                }
            }
        }
    }
}

TEST(SlopeCheck, SlopesOfPointsAndEquations)
{
    // The wrong choices are near misses: run over rise, a lost sign, or 0 exchanged with
    // undefined. From (9, 13) to (-10, -12) the rise is -25 and the run -19, so the signs cancel
    // to 25/19. In x/3 + y/2 = 1 the slope is -(1/3)/(1/2) = -2/3.
    const struct
    {
        MMathList statement;
        QString directions;
        const char* right; // null: "Undefined"
        const char* wrong; // null: "Undefined"
    } cases[] = {
        {pointsStatement(1, 2, 3, 8), kLine, "3", "1/3"},
        {pointsStatement(-3, 5, 7, 5), kLine, "0", nullptr},
        {pointsStatement(7, -2, 7, -17), kLine, nullptr, "0"},
        {pointsStatement(9, 13, -10, -12), kLine, "25/19", "-25/19"},
        {equationStatement("2x + 3y = 6"), kLine, "-2/3", "2/3"},
        {equationStatement("0 = 3 - x"), kLine, nullptr, "0"},
        {equationStatement("y = x/4 + 4"), kParallel, "1/4", "-4"},
        {equationStatement("2x + 3y = 6"), kPerpendicular, "3/2", "-2/3"},
        {equationStatement("-2x - 15 - 5y = 0"), kPerpendicular, "5/2", "-2/5"},
        {equationStatement("y = 4"), kPerpendicular, nullptr, "0"},
        {equationStatement("x = 2"), kPerpendicular, "0", nullptr},
        {equationStatement("x/3 + y/2 = 1"), kLine, "-2/3", "-3/2"},
    };
    for (const auto& c : cases) {
        // A new check for each case keeps an earlier slope from standing in for one that was not
        // computed.
        SlopeCheck check;
        QString fault;
        ASSERT_TRUE(check.read(c.statement, c.directions, fault))
            << c.statement.inputText().text() << ": " << fault.toStdString();
        EXPECT_TRUE(check.isRight(c.right ? number(c.right) : undefinedChoice()))
            << c.statement.inputText().text();
        // Without this, an isRight() that accepted every choice would pass.
        EXPECT_FALSE(check.isRight(c.wrong ? number(c.wrong) : undefinedChoice()))
            << c.statement.inputText().text();
    }
}

TEST(SlopeCheck, GraphsAreReadFromTheirGridAndMarkedPoints)
{
    // One check serves all the reads below, so each successful read must replace the slope and the
    // undefined state left by the one before.
    SlopeCheck check;
    QString fault;
    // Through (-3, -1) and (3, 3): 2/3.
    const MLinearEquation slanted(MOrderedPair(MExpression(-3), MExpression(-1)),
                                  MOrderedPair(MExpression(3), MExpression(3)));
    // With nothing marked, the slope must come from the grid points on the line: (-3, -1), (0, 1)
    // and (3, 3), a rise of 2 for each run of 3.
    ASSERT_TRUE(check.read(graphStatement(slanted, {}), kLine, fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(number("2/3")));
    EXPECT_FALSE(check.isRight(number("3/2")));
    ASSERT_TRUE(check.read(graphStatement(slanted, {MPoint(-3, -1), MPoint(3, 3)}), kLine, fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(number("2/3")));

    // The arguments are A, B and C of A x + B y = C, here x = 2.
    const MLinearEquation vertical(1, 0, 2);
    ASSERT_TRUE(check.read(graphStatement(vertical, {MPoint(2, -4), MPoint(2, 1)}), kLine, fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(undefinedChoice()));
    EXPECT_FALSE(check.isRight(number("0")));
    // Read straight after the vertical line, y = -3 also shows that the undefined state is
    // cleared.
    const MLinearEquation horizontal(0, 1, -3);
    ASSERT_TRUE(check.read(graphStatement(horizontal, {}), kLine, fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(number("0")));

    // A marked point off the line, and a line that crosses a single grid point, are faults.
    EXPECT_FALSE(check.read(graphStatement(slanted, {MPoint(-3, -1), MPoint(3, 2)}), kLine, fault));
    // x + 7y = 0 passes through (0, 0), but its next whole-number points, (7, -1) and (-7, 1), lie
    // outside the plane's -5 to 5.
    EXPECT_FALSE(check.read(graphStatement(MLinearEquation(1, 7, 0), {}), kLine, fault));
}

TEST(SlopeCheck, AnswersAreWholeNumbersOrFractionsInLowestTerms)
{
    SlopeCheck check;
    QString fault;
    ASSERT_TRUE(check.read(pointsStatement(0, 0, 3, 2), kLine, fault));
    EXPECT_EQ(QString(), check.answerFormFault(number("2/3")));
    // The fraction is built by dividing two expressions, and the test relies on it staying 4/6
    // instead of being reduced.
    EXPECT_NE(QString(),
              check.answerFormFault(MMathList(MMathObject(MExpression(4) / MExpression(6)))));
    // Value and form are judged apart: 4/6 equals 2/3, so it is right here although its form is a
    // fault.
    EXPECT_TRUE(check.isRight(MMathList(MMathObject(MExpression(4) / MExpression(6)))));
    // A rise of 6 over a run of -3 reduces to -2 over 1, so the sign moves to the rise and the
    // answer is an integer.
    ASSERT_TRUE(check.read(pointsStatement(0, 0, -3, 6), kLine, fault));
    EXPECT_EQ(QString(), check.answerFormFault(number("-2")));
    // The same points twice give no line.
    EXPECT_FALSE(check.read(pointsStatement(1, 1, 1, 1), kLine, fault));
}

} // namespace
