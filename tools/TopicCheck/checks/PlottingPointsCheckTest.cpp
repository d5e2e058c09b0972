// The plotting points check: location words by the signs of the coordinates, planes read in
// their own units, and answers judged from what the question shows.
#include "PlottingPointsCheck.h"
#include "OptionSweep.h"

#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "TopicTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(PlottingPointsCheck, LocationWordsFollowTheSignsOfTheCoordinates)
{
    const struct
    {
        double x, y;
        const char* word;
    } cases[] = {
        {0, 0, "origin"}, {3, 0, "x-axis"}, {-3, 0, "x-axis"}, {0, 2, "y-axis"}, {0, -7, "y-axis"},
        {1, 1, "I"},      {-1, 4, "II"},    {-5, -2, "III"},   {2, -9, "IV"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromLatin1(c.word), PlottingPointsCheck::locationOf(c.x, c.y))
            << c.x << "," << c.y;
}

// A 10-unit plane with B at (3, -2) and C at (-4, 0), each letter beside its dot.
TEST(PlottingPointsCheck, APlaneIsReadInTheUnitsOfItsTicks)
{
    MGeometryGraph plane(-10, 10, -10, 10, 4320, 4320, true, true, true, true, CString(), 1, 1,
                         true);
    for (const auto& p : {std::make_tuple('B', 3, -2), std::make_tuple('C', -4, 0)}) {
        MPointElement* dot = plane.plotOrderedPair(
            MOrderedPair(MExpression(std::get<1>(p)), MExpression(std::get<2>(p))));
        ASSERT_NE(nullptr, dot);
        const char text[2] = {std::get<0>(p), 0};
        plane.addElement(
            new MLabel(text, MPoint(dot->location().x + 56, dot->location().y + 56), 0x44));
    }
    ReadPlane read;
    QString fault;
    ASSERT_TRUE(PlottingPointsCheck::readPlane(MShape(plane), read, fault)) << fault.toStdString();
    EXPECT_DOUBLE_EQ(216, read.unitX);
    EXPECT_DOUBLE_EQ(216, read.unitY);
    ASSERT_EQ(2u, read.points.size());
    EXPECT_EQ(QStringLiteral("B"), read.points[0].letter);
    EXPECT_EQ(3, read.points[0].x);
    EXPECT_EQ(-2, read.points[0].y);
    EXPECT_EQ(QStringLiteral("C"), read.points[1].letter);
    EXPECT_EQ(-4, read.points[1].x);
    EXPECT_EQ(0, read.points[1].y);

    // A dot between grid lines is a fault, as is a letter far from every dot.
    MGeometryGraph offGrid(plane);
    offGrid.addElement(new MPointElement(MPoint(100, 100)));
    EXPECT_FALSE(PlottingPointsCheck::readPlane(MShape(offGrid), read, fault));
    MGeometryGraph strayLetter(plane);
    strayLetter.addElement(new MLabel("D", MPoint(1500, 1500), 0x44));
    EXPECT_FALSE(PlottingPointsCheck::readPlane(MShape(strayLetter), read, fault));
}

// Every made question passes, and a choice with one word, letter or point changed fails.
TEST(PlottingPointsCheck, AnswersAreJudgedFromTheStatementAndAChangedAnswerFails)
{
    for (TopicStart start : {TopicStart::Easy, TopicStart::Medium, TopicStart::Hard}) {
        std::unique_ptr<MGenerator> set = makeTopicSet("MPlottingPointsGenerator", start, 9);
        ASSERT_NE(nullptr, set);
        for (const auto& question : makeTopicQuestions(*set, 4, 11)) {
            ASSERT_NE(nullptr, question);
            PlottingPointsCheck check;
            QString fault;
            ASSERT_TRUE(check.read(*question, *set, fault)) << fault.toStdString();
            MMathList answer;
            question->getChoice(question->answerIndex(), answer);
            EXPECT_TRUE(check.isRight(answer)) << topicStartName(start);
            for (int i = 0; i < 5; ++i) {
                MMathList choice;
                question->getChoice(i, choice);
                if (i != question->answerIndex()) {
                    EXPECT_FALSE(check.isRight(choice)) << topicStartName(start) << " " << i;
                }
            }
        }
    }
}

// Points plotted on an axis cover its tick numbers, which the plane then leaves out: an axis may
// keep one number, or none where the other axis gives the square grid's scale, and the answer
// still reads at the points' coordinates.
TEST(PlottingPointsCheck, AxesWithNumbersLeftOutStillGiveTheScale)
{
    const struct
    {
        const char* list;
        int seed;
    } cases[] = {
        {"1,0,0,3,1,1,1", 3},  {"1,0,0,3,1,1,1", 4},  {"1,0,0,3,1,1,1", 13},
        {"1,0,0,3,0,1,1", 12}, {"1,0,0,1,0,1,1", 13}, {"1,0,0,2,1,1,1", 20},
    };
    for (const auto& c : cases) {
        OptionList list;
        ASSERT_TRUE(parseOptionList(QLatin1String(c.list), list.values)) << c.list;
        const OptionListResult result =
            checkOptionList(QStringLiteral("MPlottingPointsGenerator"), list, {c.seed});
        EXPECT_EQ(1, result.questions) << c.list;
        EXPECT_TRUE(result.faults.isEmpty())
            << c.list << " seed " << c.seed << ": " << result.faults.join('\n').toStdString();
    }
}

} // namespace
