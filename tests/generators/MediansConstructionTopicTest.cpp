// The medians construction topic: its texts, the given triangle, what the answer keeps of the
// construction with the work shown and hidden, the centroid preset, and a damaged stored
// construction brought back into the topic's three.
#include "MConstructMediansGenerator.h"
#include "TopicTestSupport.h"

#include "LabelInk.h"
#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const char kMedians[] = "MConstructMediansGenerator";

// The drawn leaves of a figure, nested shapes walked through; white dots (the place holders of
// hidden work) left out.
struct Leaves
{
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    std::vector<const MPointElement*> dots;
    int arcs = 0;
};

Leaves leavesOf(const MShape& shape)
{
    Leaves out;
    for (const MGeometryElement* element : topicLeaves(shape)) {
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            out.segments.push_back(segment);
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            out.labels.push_back(label);
        else if (auto* dot = dynamic_cast<const MPointElement*>(element)) {
            if ((dot->style().colorRef() & 0xFFFFFF) != 0xFFFFFF)
                out.dots.push_back(dot);
        } else if (dynamic_cast<const MSimpleArc*>(element))
            ++out.arcs;
    }
    return out;
}

} // namespace

// Each construction writes its directions and title; the given triangle is three sides with
// every angle from 15 to 165 degrees and sides no more than ten times apart (100 to 1000 before
// the fit), labelled "A" only for the median from A, and none of it is repeated in the answer.
TEST(MediansConstructionTopic, TextsAndTheGivenTriangle)
{
    const struct
    {
        const char* directions;
        const char* title;
        int labels;
    } cases[] = {
        {"For each triangle, construct the median from vertex A.",
         "Constructing the Median of a Triangle", 1},
        {"Locate the centroid of each triangle.", "Construction: Locate the Centroid of a Triangle",
         0},
        {"For each triangle, construct all three medians to show they are concurrent.",
         "Construction: Concurrency of Medians of a Triangle", 0},
    };
    std::unique_ptr<MGenerator> set = makeTopicSet(kMedians);
    ASSERT_TRUE(set);
    for (int construction = 0; construction < 3; ++construction) {
        const auto& c = cases[construction];
        chooseConstruction(*set, construction, 1);
        for (quint32 seed = 1; seed <= 20; ++seed) {
            std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, seed);
            ASSERT_TRUE(question && question->workShape() && question->answerShape());
            EXPECT_EQ(std::string(c.directions), std::string(set->directions().text()));
            EXPECT_EQ(std::string(c.title), std::string(set->description().text()));
            EXPECT_EQ(MConstructMediansGenerator::kTopicCode, question->idConst(0));
            EXPECT_EQ(construction, question->idConst(1));

            const Leaves given = leavesOf(*question->workShape());
            ASSERT_EQ(3u, given.segments.size()) << construction << " " << seed;
            ASSERT_EQ(size_t(c.labels), given.labels.size());
            if (c.labels) {
                EXPECT_EQ(
                    "A",
                    QString::fromUtf8(given.labels[0]->content().plainText().text()).trimmed());
            }
            double shortest = 1e300, longest = 0;
            for (int i = 0; i < 3; ++i) {
                const MPoint at = given.segments[size_t(i)]->startPoint();
                const MPoint from = given.segments[size_t((i + 2) % 3)]->startPoint();
                const MPoint to = given.segments[size_t((i + 1) % 3)]->startPoint();
                const double ux = from.x - at.x, uy = from.y - at.y;
                const double vx = to.x - at.x, vy = to.y - at.y;
                const double degrees =
                    std::acos((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy))) *
                    180 / M_PI;
                EXPECT_GE(degrees, 15 - 1e-6);
                EXPECT_LE(degrees, 165 + 1e-6);
                shortest = std::min(shortest, std::hypot(vx, vy));
                longest = std::max(longest, std::hypot(vx, vy));
            }
            EXPECT_LE(longest, 10 * shortest * (1 + 1e-9));

            const Leaves drawn = leavesOf(*question->answerShape());
            EXPECT_TRUE(drawn.labels.empty());
            // Only the construction's red and dashed lines: no side of the given triangle.
            EXPECT_EQ(int(drawn.segments.size()),
                      countStyled(drawn.segments, MElementStyle::answerStyle()) +
                          countStyled(drawn.segments, MElementStyle::workStyle()));
        }
    }
}

// With the work shown the answer also holds the four arcs of each bisected side; for the
// centroid, two dashed medians too. Hidden, it keeps the red median, the red dot (100 wide) or
// the three red medians alone.
TEST(MediansConstructionTopic, WhatTheAnswerKeeps)
{
    const struct
    {
        int construction;
        int showWork;
        int arcs, dashed, redSegments, redDots;
    } cases[] = {
        {0, 1, 4, 1, 1, 0}, {0, 0, 0, 0, 1, 0},  {1, 1, 8, 4, 0, 1},
        {1, 0, 0, 0, 0, 1}, {2, 1, 12, 3, 3, 0}, {2, 0, 0, 0, 3, 0},
    };
    std::unique_ptr<MGenerator> set = makeTopicSet(kMedians);
    for (const auto& c : cases) {
        chooseConstruction(*set, c.construction, c.showWork);
        std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, 7);
        ASSERT_TRUE(question && question->answerShape());
        const Leaves drawn = leavesOf(*question->answerShape());
        const int line = c.construction * 2 + c.showWork;
        EXPECT_EQ(c.arcs, drawn.arcs) << line;
        EXPECT_EQ(c.dashed, countStyled(drawn.segments, MElementStyle::workStyle())) << line;
        EXPECT_EQ(c.redSegments, countStyled(drawn.segments, MElementStyle::answerStyle())) << line;
        ASSERT_EQ(size_t(c.redDots), drawn.dots.size()) << line;
        if (c.redDots) {
            EXPECT_EQ(100, drawn.dots[0]->style().width());
        }
    }
}

// The letter A keeps its printed ink off every line and arc of the figure the page shows: the given
// triangle under the construction, and the answer key's copy shrunk to its size, at every diagram
// size with the work shown and hidden. The perpendicular bisector that finds the midpoint runs
// through A in a triangle nearly isosceles there, and its arcs can stand beside A.
TEST(MediansConstructionTopic, TheVertexLetterPrintsClearOfTheConstruction)
{
    // One printer dot at 300 dpi in figure units: ink nearer than that prints joined.
    constexpr double kPrinterDot = 1440.0 / 300.0;
    using V = MConstructionValues;
    std::unique_ptr<MGenerator> set = makeTopicSet(kMedians);
    for (int size = 0; size < 3; ++size) {
        for (int showWork = 0; showWork < 2; ++showWork) {
            setTopicOptions<V>(*set, {{&V::tightSpacing, 0},
                                      {&V::diagramSize, size},
                                      {&V::showWork, showWork},
                                      {&V::construction, 0}});
            QStringList touching;
            for (quint32 seed = 1; seed <= 160; ++seed) {
                std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, seed);
                ASSERT_TRUE(question && question->workShape() && question->answerShape());
                MShape shown(*question->workShape());
                shown.appendCopies(*question->answerShape());
                ASSERT_EQ(1u, leavesOf(shown).labels.size());
                if (!labelsClearOfInk(shown, kPrinterDot))
                    touching << QStringLiteral("%1 on the page").arg(seed);
                MMathList key;
                ASSERT_TRUE(question->getChoice(question->answerIndex(), key));
                ASSERT_TRUE(key.count() == 1 && key.itemAt(0)->shape());
                if (!labelsClearOfInk(*key.itemAt(0)->shape(), kPrinterDot))
                    touching << QStringLiteral("%1 in the key").arg(seed);
            }
            EXPECT_TRUE(touching.isEmpty()) << "size " << size << " work " << showWork << ": "
                                            << touching.join(", ").toStdString();
        }
    }
}

// The centroid preset is a medians set that starts on the centroid.
TEST(MediansConstructionTopic, CentroidPresetStartsOnTheCentroid)
{
    std::unique_ptr<MGenerator> set = makeTopicSet("MConstructCentroidGenerator");
    auto* topic = dynamic_cast<MConstructMediansGenerator*>(set.get());
    ASSERT_NE(nullptr, topic);
    EXPECT_EQ(MConstructMediansGenerator::kCentroid, topic->construction);
    std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, 3);
    ASSERT_TRUE(question);
    EXPECT_EQ(MConstructMediansGenerator::kTopicCode, question->idConst(0));
    EXPECT_EQ("Construction: Locate the Centroid of a Triangle",
              QString::fromUtf8(set->description().text()));
}

// A stored construction outside the three (a damaged file) is brought to the nearest one and
// still makes a question with both figures.
TEST(MediansConstructionTopic, StoredConstructionOutOfRangeIsClamped)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kMedians);
    const struct
    {
        qint32 stored, loaded;
    } cases[] = {{3, 2}, {1000, 2}, {-1, 0}, {1, 1}};
    for (const auto& c : cases) {
        loadBytes(*set, savedTopicWith(kMedians, topicInts({1, 0, 1, 1, c.stored})));
        EXPECT_EQ(topicInts({1, 0, 1, 1, c.loaded}), set->optionsData()) << c.stored;
        std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, 9);
        ASSERT_TRUE(question && question->workShape() && question->answerShape());
        EXPECT_EQ(c.loaded, question->idConst(1));
    }
}
