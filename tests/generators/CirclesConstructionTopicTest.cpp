// The circle constructions topic: its texts, the given figures, what the answer keeps of each
// construction with the work shown and hidden (and that it copies and saves whole), and a damaged
// stored construction brought back into the topic's seven.
#include "MConstructCirclesGenerator.h"
#include "TopicTestSupport.h"

#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const char kCircles[] = "MConstructCirclesGenerator";

// The drawn leaves of a figure, nested shapes walked through; white dots (spacers and the place
// holders of hidden work) left out.
struct Leaves
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MPointElement*> dots;
    std::vector<const MSimpleCircle*> circles;
    int arcs = 0;
};

Leaves leavesOf(const MShape& shape)
{
    Leaves out;
    for (const MGeometryElement* element : topicLeaves(shape)) {
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            out.segments.push_back(segment);
        else if (auto* dot = dynamic_cast<const MPointElement*>(element)) {
            if ((dot->style().colorRef() & 0xFFFFFF) != 0xFFFFFF)
                out.dots.push_back(dot);
        } else if (auto* circle = dynamic_cast<const MSimpleCircle*>(element))
            out.circles.push_back(circle);
        else if (dynamic_cast<const MSimpleArc*>(element))
            ++out.arcs;
    }
    return out;
}

} // namespace

// Each construction writes its directions and title and gives its figure: the circle alone, the
// circle with its centre and a point on it or 1.5 to 4 radii out, the rectangle, three dots
// alone, the triangle. The given dots are black, 60 wide and dashed.
TEST(CirclesConstructionTopic, TextsAndTheGivenFigures)
{
    const struct
    {
        const char* directions;
        const char* title;
        int circles, dots, segments;
    } cases[] = {
        {"Locate the center of each circle.", "Construction: Find the Center of a Circle", 1, 0, 0},
        {"Construct a line segment tangent to the circle through the point given.",
         "Construction: Tangent to Circle Through Point on Circle", 1, 2, 0},
        {"Construct a line segment tangent to the circle through the point given.",
         "Construction: Tangent to Circle Through Point Not on Circle", 1, 2, 0},
        {"Circumscribe a circle about each rectangle.", "Circumscribe a Circle About a Rectangle",
         0, 0, 4},
        {"Construct a circle that passes through the points given.",
         "Construction: Circle Through Three Points", 0, 3, 0},
        {"Circumscribe a circle about each triangle.",
         "Construction: Circumscribing a Circle About a Triangle", 0, 0, 3},
        {"Inscribe a circle in each triangle.", "Construction: Inscribing a Circle in a Triangle",
         0, 0, 3},
    };
    std::unique_ptr<MGenerator> set = makeTopicSet(kCircles);
    ASSERT_TRUE(set);
    const MElementStyle givenPoint(0x000000, 60, 1);
    for (int construction = 0; construction < 7; ++construction) {
        const auto& c = cases[construction];
        chooseConstruction(*set, construction, 1);
        for (quint32 seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << construction << " seed " << seed);
            std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, seed);
            ASSERT_TRUE(question && question->workShape() && question->answerShape());
            EXPECT_EQ(std::string(c.directions), std::string(set->directions().text()));
            EXPECT_EQ(std::string(c.title), std::string(set->description().text()));
            EXPECT_EQ(MConstructCirclesGenerator::kTopicCode, question->idConst(0));
            EXPECT_EQ(construction, question->idConst(1));

            const Leaves given = leavesOf(*question->workShape());
            ASSERT_EQ(size_t(c.circles), given.circles.size());
            ASSERT_EQ(size_t(c.dots), given.dots.size());
            ASSERT_EQ(size_t(c.segments), given.segments.size());
            for (const MPointElement* dot : given.dots)
                EXPECT_TRUE(dot->style().isEqual(givenPoint));
            if (c.circles && c.dots) {
                const MPoint centre = given.circles[0]->center();
                const double radius = given.circles[0]->radius();
                EXPECT_NEAR(0, pointDistance(given.dots[0]->location(), centre), 1e-6 * radius);
                const double out = pointDistance(given.dots[1]->location(), centre) / radius;
                if (construction == MConstructCirclesGenerator::kTangentAtPoint)
                    EXPECT_NEAR(1, out, 1e-9);
                else
                    EXPECT_TRUE(out >= 1.5 - 1e-9 && out <= 4 + 1e-9) << out;
            }
        }
    }
}

// What the answer holds of each construction, with the work shown and hidden: the arcs, dashed
// guides and red results (-1: some). Hidden, only the result stays: the centre dot (80 wide), the
// tangents, the circle. Every answer copies and saves to the same bytes as the original.
TEST(CirclesConstructionTopic, WhatTheAnswerKeeps)
{
    const struct
    {
        int construction;
        int showWork;
        int arcs, dashed, redSegments, redDots, redCircles;
    } cases[] = {
        {0, 1, 8, -1, 0, 1, 0},  {0, 0, 0, 0, 0, 1, 0},   {1, 1, 6, 1, 1, 0, 0},
        {1, 0, 0, 0, 1, 0, 0},   {2, 1, 6, 2, 2, 0, 0},   {2, 0, 0, 0, 2, 0, 0},
        {3, 1, 0, 2, 0, 0, 1},   {3, 0, 0, 0, 0, 0, 1},   {4, 1, 8, -1, 0, 0, 1},
        {4, 0, 0, 0, 0, 0, 1},   {5, 1, 12, -1, 0, 0, 1}, {5, 0, 0, 0, 0, 0, 1},
        {6, 1, -1, -1, 0, 0, 1}, {6, 0, 0, 0, 0, 0, 1},
    };
    std::unique_ptr<MGenerator> set = makeTopicSet(kCircles);
    for (const auto& c : cases) {
        chooseConstruction(*set, c.construction, c.showWork);
        for (quint32 seed : {5u, 6u, 7u}) {
            SCOPED_TRACE(testing::Message()
                         << c.construction << " work " << c.showWork << " seed " << seed);
            std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, seed);
            ASSERT_TRUE(question && question->answerShape());
            const MShape& answer = *question->answerShape();
            const Leaves drawn = leavesOf(answer);
            const int dashed = countStyled(drawn.segments, MElementStyle::workStyle());
            if (c.arcs >= 0)
                EXPECT_EQ(c.arcs, drawn.arcs);
            else
                EXPECT_GT(drawn.arcs, 0);
            if (c.dashed >= 0)
                EXPECT_EQ(c.dashed, dashed);
            else
                EXPECT_GT(dashed, 0);
            EXPECT_EQ(c.redSegments, countStyled(drawn.segments, MElementStyle::answerStyle()));
            EXPECT_EQ(size_t(c.redSegments + dashed), drawn.segments.size());
            ASSERT_EQ(size_t(c.redDots), drawn.dots.size());
            if (c.redDots) {
                EXPECT_EQ(80, drawn.dots[0]->style().width());
                EXPECT_EQ(0x0000C8, drawn.dots[0]->style().colorRef());
            }
            ASSERT_EQ(size_t(c.redCircles), drawn.circles.size());
            if (c.redCircles) {
                EXPECT_TRUE(drawn.circles[0]->style().isEqual(MElementStyle::answerStyle()));
            }

            // A segment group in the answer still has its base; copying and saving keep it all.
            if (auto* group = dynamic_cast<const MLineSegment*>(&answer)) {
                EXPECT_TRUE(group->hasBase());
            }
            std::unique_ptr<MShape> copy(answer.clone());
            std::unique_ptr<MShape> again(copy->clone());
            EXPECT_EQ(savedBytes(*again), savedBytes(*copy));
            EXPECT_EQ(std::string(answer.describe(0).text()),
                      std::string(copy->describe(0).text()));
        }
    }
}

// A stored construction outside the seven (a damaged file) is brought to the nearest one and
// still makes a question with both figures.
TEST(CirclesConstructionTopic, StoredConstructionOutOfRangeIsClamped)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kCircles);
    const struct
    {
        qint32 stored, loaded;
    } cases[] = {{7, 6}, {1000, 6}, {-1, 0}, {4, 4}};
    for (const auto& c : cases) {
        loadBytes(*set, savedTopicWith(kCircles, topicInts({1, 0, 1, 0, c.stored})));
        EXPECT_EQ(topicInts({1, 0, 1, 0, c.loaded}), set->optionsData()) << c.stored;
        std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, 9);
        ASSERT_TRUE(question && question->workShape() && question->answerShape());
        EXPECT_EQ(c.loaded, question->idConst(1));
    }
}
