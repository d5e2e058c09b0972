// The graphing-lines check reads each kind of statement as a student does and bites on doctored
// questions: a wrong drawn line, a point-slope answer through a point off the line.
#include "GraphLineCheck.h"
#include "TopicChecks.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MGraphLineGenerator.h"
#include "MLinearEquation.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"

#include "TopicTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Keeps the items in the order given, which matters because the check recognises a statement by
// the position of its items.
MMathList listOf(std::initializer_list<MMathObject> items)
{
    MMathList list;
    for (const MMathObject& item : items)
        list.append(item);
    return list;
}

// A choice must be a list of exactly one item, or isRight() refuses it.
MMathList equationChoice(const char* text)
{
    return MMathList(MMathObject(MEquation(text)));
}

MMathList planeChoice(const MLinearEquation& line)
{
    return MMathList(MMathObject(static_cast<MShape*>(MGraphLineGenerator::makeChoiceGraph(line))));
}

MOrderedPair pair(int x, int y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

TEST(GraphLineCheck, EquationsReadAsLinesInXAndY)
{
    // The expected values follow left minus right, so 0 = x - 4 gives -1, 0 and -4. Of the rows
    // marked false, y = x^2 fails at the extra sample points, while 3 = 3 and x*y = 1 fail because
    // both coefficients come out zero.
    const struct
    {
        const char* text;
        bool linear;
        double a, b, c; // before scaling to a² + b² = 1
    } cases[] = {
        {"2x - 3y = 6", true, 2, -3, 6}, {"y = 2/3*x - 2", true, -2.0 / 3, 1, -2},
        {"0 = x - 4", true, -1, 0, -4},  {"y - 1 = 3(x + 2)", true, -3, 1, 7},
        {"y = x^2", false, 0, 0, 0},     {"3 = 3", false, 0, 0, 0},
        {"x*y = 1", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        double a = 0, b = 0, k = 0;
        ASSERT_EQ(c.linear, GraphLineCheck::lineOfEquation(MEquation(c.text), a, b, k)) << c.text;
        if (!c.linear)
            continue;
        // lineOfEquation() returns scaled values, so the table is scaled the same way: for y - 1 =
        // 3(x + 2) the constant 7 becomes 7 / √10, about 2.214.
        const double scale = std::hypot(c.a, c.b);
        // The same line up to the sign of the whole equation.
        const double sign = (a * c.a + b * c.b) > 0 ? 1 : -1;
        EXPECT_NEAR(sign * a, c.a / scale, 1e-9) << c.text;
        EXPECT_NEAR(sign * b, c.b / scale, 1e-9) << c.text;
        EXPECT_NEAR(sign * k, c.c / scale, 1e-9) << c.text;
    }
}

TEST(GraphLineCheck, EveryKindOfStatementGivesItsLine)
{
    // Each statement describes y = 2x - 1 (2x - y = 1); the right choice is it, the wrong one
    // y = 2x + 1.
    MEquation parallel("y = 2x + 4");
    // The labels after "through: " must match the texts compared in read() character by character,
    // including the commas and the double or triple spaces. The last entry is a drawn plane
    // instead of text, so it goes through drawnLine().
    const MMathList statements[] = {
        listOf({MMathObject(MEquation("2x - y = 1"))}),
        listOf({MMathObject("Slope = "), MMathObject(MExpression(2)),
                MMathObject(",   y-intercept = "), MMathObject(MExpression(-1))}),
        listOf({MMathObject("through: "), MMathObject(pair(1, 1)), MMathObject(",   slope = "),
                MMathObject(MExpression(2))}),
        listOf({MMathObject("through: "), MMathObject(pair(1, 1)), MMathObject(" and "),
                MMathObject(pair(3, 5))}),
        listOf({MMathObject("through: "), MMathObject(pair(1, 1)), MMathObject(",  parallel to "),
                MMathObject(parallel)}),
        listOf({MMathObject("through: "), MMathObject(pair(1, 1)), MMathObject(",  perp. to "),
                MMathObject(MEquation("y = -1/2*x + 3"))}),
        listOf({MMathObject(static_cast<MShape*>(MLinearEquation(2, -1, 1).makeGraph(
            -5, 5, -5, 5, 2160, 2160, true, true, true, true, 0xFF0000)))}),
    };
    for (const MMathList& statement : statements) {
        MExpQuestion question;
        question.setStatement(statement);
        GraphLineCheck check;
        QString fault;
        ASSERT_TRUE(check.read(question, fault)) << fault.toStdString();
        EXPECT_TRUE(check.isRight(equationChoice("y = 2x - 1")));
        // The same line written through (2, 3), which shows that the form of a choice does not
        // matter to isRight().
        EXPECT_TRUE(check.isRight(equationChoice("y - 3 = 2(x - 2)")));
        EXPECT_TRUE(check.isRight(planeChoice(MLinearEquation(2, -1, 1))));
        // Parallel to the right line, so it misses both stored points.
        EXPECT_FALSE(check.isRight(equationChoice("y = 2x + 1")));
        // Shares the y-intercept of the right line. For the slope and intercept statement it
        // passes through the first stored point (0, -1) and fails only at the second, (1, 1).
        EXPECT_FALSE(check.isRight(equationChoice("y = -2x - 1")));
        // The coefficients of x and y change places in size, giving x - 2y = 1.
        EXPECT_FALSE(check.isRight(planeChoice(MLinearEquation(1, -2, 1))));
    }
}

TEST(GraphLineCheck, InterceptsAndUndefinedSlopes)
{
    MExpQuestion intercepts;
    intercepts.setStatement(
        listOf({MMathObject(MExpression("x")), MMathObject("-intercept = "),
                MMathObject(MExpression(3)), MMathObject(", "), MMathObject(MExpression("y")),
                MMathObject("-intercept = "), MMathObject(MExpression(-2))}));
    GraphLineCheck check;
    QString fault;
    ASSERT_TRUE(check.read(intercepts, fault)) << fault.toStdString();
    // The stored points are (3, 0) and (0, -2), and both satisfy 2x - 3y = 6.
    EXPECT_TRUE(check.isRight(planeChoice(MLinearEquation(2, -3, 6))));
    // 3x - 2y = 6 has the intercepts 2 and -3, so this catches a reading that confuses the two
    // axes.
    EXPECT_FALSE(check.isRight(planeChoice(MLinearEquation(3, -2, 6))));

    MExpQuestion vertical;
    vertical.setStatement(listOf({MMathObject("through: "), MMathObject(pair(4, -1)),
                                  MMathObject(",   slope = "), MMathObject("undefined")}));
    // The same check is used again, and read() replaces both points, here with (4, -1) and (4, 0).
    ASSERT_TRUE(check.read(vertical, fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(equationChoice("x = 4")));
    // Its coefficients have the opposite sign to those of x = 4, which the absolute value in
    // passesThrough() makes harmless.
    EXPECT_TRUE(check.isRight(equationChoice("0 = x - 4")));
    // Goes through (4, -1) itself, so only the second point rules it out.
    EXPECT_FALSE(check.isRight(equationChoice("y = -1")));
}

TEST(GraphLineCheck, BitesOnAWrongAnswerPlaneAndAPointOffTheLine)
{
    // The red line over the blank plane must be the given line.
    MExpQuestion question;
    question.setStatement(listOf({MMathObject(MEquation("2x - 3y = 6"))}));
    // The blank plane has to be set as well, because read() reports an answer plane that comes
    // without one.
    question.takeWorkShape(MGraphLineGenerator::makePlane(2880));
    question.takeAnswerShape(MGraphLineGenerator::makeChoiceGraph(MLinearEquation(2, -3, 6)));
    GraphLineCheck check;
    QString fault;
    EXPECT_TRUE(check.read(question, fault)) << fault.toStdString();
    // 2x + 3y = 6 crosses the given line at (3, 0) but has the opposite slope, so sharing a point
    // is not enough.
    question.takeAnswerShape(MGraphLineGenerator::makeChoiceGraph(MLinearEquation(2, 3, 6)));
    EXPECT_FALSE(check.read(question, fault));
    // The exact text shows that the question failed for its drawn line and not for some earlier
    // reason.
    EXPECT_EQ(fault.toStdString(), "the answer plane's line misses the given line");

    // A point-slope answer with the right slope through a point not on the line is wrong.
    MExpQuestion slopeGiven;
    slopeGiven.setStatement(listOf({MMathObject(MEquation("y = 2x - 1"))}));
    ASSERT_TRUE(check.read(slopeGiven, fault));
    // (2, 3) is on the line, since 2·2 - 1 = 3.
    EXPECT_TRUE(check.isRight(
        MMathList(MMathObject(MLinearEquation(2, -1, 1).pointSlopeEquation(pair(2, 3))))));
    // At x = 3 the line has y = 5, so y - 2 = 2(x - 3) is the parallel line y = 2x - 4.
    EXPECT_FALSE(check.isRight(
        MMathList(MMathObject(MLinearEquation(2, -1, 1).pointSlopeEquation(pair(3, 2))))));
}

TEST(GraphLineCheck, BothTopicsPassTheirChecks)
{
    for (const char* className : {"MGraphLineGenerator", "MLinearEquationsGenerator"}) {
        const TopicCheckReport report = checkTopic(QString::fromLatin1(className), 4);
        // Without the count, a topic that made no questions would pass with an empty fault list.
        EXPECT_EQ(report.questions, 24) << className;
        EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join('\n').toStdString();
    }
}

TEST(GraphLineCheck, TheAnswerIsInTheAskedForm)
{
    // Form and line are judged apart: 0 = x - 4 and x = 4 are not the line through (1, 1) and (3,
    // 5), yet they count as being in form because only the way of writing is tested here.
    const struct
    {
        const char* form;
        const char* answer;
        bool inForm;
    } cases[] = {
        {"standard form", "2x - y = 1", true},
        {"standard form", "y = 2x - 1", false},
        {"standard form", "2x - y - 1 = 0", false},
        {"slope-intercept form", "y = 2x - 1", true},
        {"slope-intercept form", "2x - y = 1", false},
        {"slope-intercept form", "y - 1 = 2(x - 1)", false},
        {"point-slope form", "y - 1 = 2(x - 1)", true},
        {"point-slope form", "2x - y = 1", false},
        {"point-slope form", "0 = x - 4", true},
        {"slope-intercept form", "x = 4", true},
    };
    for (const auto& c : cases) {
        MExpQuestion question;
        question.setStatement(listOf({MMathObject("through: "), MMathObject(pair(1, 1)),
                                      MMathObject(" and "), MMathObject(pair(3, 5))}));
        // read() looks for the form's name anywhere in the prompt, so it is set inside a full
        // sentence.
        question.setPrompt((QStringLiteral("Write the ") + QLatin1String(c.form) +
                            QStringLiteral(" of the equation of the line through: "))
                               .toUtf8()
                               .constData());
        GraphLineCheck check;
        QString fault;
        // Must come before answerFormFault(), which would otherwise find no form asked and return
        // an empty fault for every answer.
        ASSERT_TRUE(check.read(question, fault)) << fault.toStdString();
        EXPECT_EQ(c.inForm, check.answerFormFault(equationChoice(c.answer)).isEmpty())
            << c.form << ": " << c.answer;
    }
}

// Every stored pair of given and form, the ones the dialog never offers included, and every way
// of giving a line to graph: the questions made pass the check.
TEST(GraphLineCheck, EveryStoredOptionListMakesCheckedQuestions)
{
    // The assertion inside returns from this lambda only, so after a missing question the loops go
    // on with the next option list.
    const auto checkAll = [](const char* className, const QByteArray& topicBytes, int format) {
        std::unique_ptr<MGenerator> set = makeTopicSet(className);
        // The options are loaded as saved topic bytes, which is how combinations the dialog does
        // not offer can be reached.
        loadBytes(*set, savedTopicWith(className, topicBytes));
        // The class name and the option bytes in hex identify the failing combination in each
        // message.
        const QString where = QString::fromLatin1(className) + QLatin1Char(' ') +
                              QString::fromLatin1(topicBytes.toHex());
        for (const auto& question : makeTopicQuestions(*set, 3, quint32(qHash(topicBytes)))) {
            ASSERT_NE(question, nullptr) << where.toStdString();
            const QStringList faults =
                checkMadeQuestion(QString::fromLatin1(className), *question, *set, format, where);
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        }
    };
    // The second stored integer is 1 for format 8 and 0 for format 9, and the same format goes to
    // checkMadeQuestion(), so the two must stay in step. The loops make 60 option lists for the
    // equations topic and 16 for the graphing topic.
    for (int format : {8, 9}) {
        for (int given = 0; given < 10; ++given)
            for (int form = 0; form < 3; ++form)
                checkAll("MLinearEquationsGenerator", topicInts({1, format == 8, given, form}),
                         format);
        // The graphing topic stores graph before given, so the order of the integers differs from
        // the order of the loops.
        for (int given = 0; given < 4; ++given)
            for (int graph = 0; graph < 2; ++graph)
                checkAll("MGraphLineGenerator", topicInts({1, format == 8, graph, given}), format);
    }
}

} // namespace
