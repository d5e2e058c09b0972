// The angle constructions topic: every kind's texts and what its answer keeps with the work
// hidden, the answers surviving copying, scaling and saving (the 45 degree answer loses its base
// segment when the work is hidden), the order of the two angles of a sum, the ranges of a
// difference, where the copy and the double stand, the doubled angle's arc, the fixed angles'
// single identity and the stored construction kept in range.
#include "MConstructAnglesGenerator.h"
#include "TopicTestSupport.h"

#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

const char kAngles[] = "MConstructAnglesGenerator";

bool isWhite(const MGeometryElement& e)
{
    return (e.style().colorRef() & 0xFFFFFF) == 0xFFFFFF;
}

// What a figure shows: red segments, labels, and everything else that is not white.
struct Shown
{
    int red = 0;
    int labels = 0;
    int other = 0;
    bool operator==(const Shown& o) const
    {
        return red == o.red && labels == o.labels && other == o.other;
    }
};

Shown shownIn(const MShape& shape)
{
    Shown s;
    for (const MGeometryElement* e : topicLeaves(shape)) {
        if (dynamic_cast<const MLabel*>(e))
            ++s.labels;
        else if (dynamic_cast<const MSimpleLineSegment*>(e) &&
                 e->style().isEqual(MElementStyle::answerStyle()))
            ++s.red;
        else if (!isWhite(*e))
            ++s.other;
    }
    return s;
}

std::vector<const MSimpleLineSegment*> plainSegments(const MShape& shape)
{
    std::vector<const MSimpleLineSegment*> found;
    for (const MGeometryElement* e : topicLeaves(shape)) {
        auto* s = dynamic_cast<const MSimpleLineSegment*>(e);
        if (s && !isWhite(*s) && !s->style().isEqual(MElementStyle::answerStyle()))
            found.push_back(s);
    }
    return found;
}

std::vector<const MSimpleLineSegment*> redSegments(const MShape& shape)
{
    std::vector<const MSimpleLineSegment*> found;
    for (const MGeometryElement* e : topicLeaves(shape)) {
        auto* s = dynamic_cast<const MSimpleLineSegment*>(e);
        if (s && s->style().isEqual(MElementStyle::answerStyle()))
            found.push_back(s);
    }
    return found;
}

double direction(const MSimpleLineSegment& s)
{
    return std::atan2(s.endPoint().y - s.startPoint().y, s.endPoint().x - s.startPoint().x) * 180 /
           M_PI;
}

// The angle of a ray pair drawn from one vertex, the first ray along +x: counter-clockwise from
// the first to the second, 0 to 360.
double rayPairAngle(const MSimpleLineSegment& first, const MSimpleLineSegment& second)
{
    double d = direction(second) - direction(first);
    while (d < 0)
        d += 360;
    return d;
}

// Each kind's title, and what its answer shows with the work hidden: the constructed angle's
// red segments (the bisector alone for kind 1), the measure label of a fixed angle, and nothing
// else that prints.
TEST(AnglesConstructionTopic, EachKindsTitleAndWhatItsAnswerKeepsWithTheWorkHidden)
{
    struct Case
    {
        int kind;
        const char* title;
        Shown hidden;
    };
    const Case cases[] = {
        {0, "Constructing a Congruent Angle", {2, 0, 0}},
        {1, "Constructing the Bisector of an Angle", {1, 0, 0}},
        {2, "Constructing Twice an Angle", {2, 0, 0}},
        {3, "Constructing the Sum of Two Angles", {2, 0, 0}},
        {4, "Constructing the Difference of Two Angles", {2, 0, 0}},
        {5, "Constructing a 30° Angle", {2, 1, 0}},
        {6, "Constructing a 45° Angle", {2, 1, 0}},
        {7, "Constructing a 60° Angle", {2, 1, 0}},
        {8, "Constructing a 90° Angle", {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<MGenerator> set = makeConstructionSet(kAngles, c.kind, 0);
        for (auto& q : makeTopicQuestions(*set, 3, 5)) {
            ASSERT_NE(nullptr, q);
            EXPECT_EQ(QByteArray(c.title), QByteArray(set->description().text()));
            const Shown shown = shownIn(*q->answerShape());
            EXPECT_EQ(c.hidden.red, shown.red);
            EXPECT_EQ(c.hidden.labels, shown.labels);
            EXPECT_EQ(c.hidden.other, shown.other);
        }
    }
}

// Every kind's answer, with the work shown and hidden, is copied, scaled and saved and loaded
// showing the same figure. With the work hidden the 45 degree answer is the base line's group
// without its base segment: it must neither keep nor need it.
TEST(AnglesConstructionTopic, AnswersSurviveCopyingScalingAndSaving)
{
    for (int kind = 0; kind < MConstructAnglesOptions::kConstructionCount; ++kind) {
        for (int shown : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " work " << shown);
            std::unique_ptr<MGenerator> set = makeConstructionSet(kAngles, kind, shown);
            for (auto& q : makeTopicQuestions(*set, 3, 17)) {
                ASSERT_NE(nullptr, q);
                const MShape& answer = *q->answerShape();
                const QString drawn = topicFigureText(answer);
                std::unique_ptr<MShape> copy(answer.clone());
                EXPECT_EQ(drawn, topicFigureText(*copy));
                copy->scale(2);
                copy->scale(0.5);
                EXPECT_EQ(drawn, topicFigureText(*copy));
                std::unique_ptr<MExpQuestion> loaded = roundTripped(*q);
                ASSERT_NE(nullptr, loaded->answerShape());
                EXPECT_EQ(drawn, topicFigureText(*loaded->answerShape()));
                if (kind == MConstructAnglesGenerator::kFortyFive && !shown) {
                    auto* group = dynamic_cast<const MLineSegment*>(&answer);
                    ASSERT_NE(nullptr, group);
                    for (const MGeometryElement* e : topicLeaves(answer))
                        EXPECT_FALSE(e->style().isEqual(MElementStyle::workStyle()));
                }
            }
        }
    }
}

// The sum's draws are exchanged when the second is over 90 and the first under it, so the angle
// at the origin is never the acute one of an acute-obtuse pair; other pairs stay as drawn.
TEST(AnglesConstructionTopic, SumPutsTheObtuseAngleFirst)
{
    std::unique_ptr<MGenerator> set =
        makeConstructionSet(kAngles, MConstructAnglesGenerator::kSum, 1);
    int firstSmaller = 0;
    for (auto& q : makeTopicQuestions(*set, 60, 3)) {
        ASSERT_NE(nullptr, q);
        const auto rays = plainSegments(*q->workShape());
        ASSERT_EQ(4u, rays.size());
        const double a = rayPairAngle(*rays[0], *rays[1]);
        const double b = rayPairAngle(*rays[2], *rays[3]);
        EXPECT_FALSE(a < 90 && b > 90) << a << " " << b;
        firstSmaller += a < b ? 1 : 0;
    }
    EXPECT_GT(firstSmaller, 0);
}

// The difference: the larger given angle from 30 to 175 degrees, the smaller from 15 to 110,
// their difference from 15 to 90, all multiples of 5.
TEST(AnglesConstructionTopic, DifferenceAnglesStayInTheirRanges)
{
    std::unique_ptr<MGenerator> set =
        makeConstructionSet(kAngles, MConstructAnglesGenerator::kDifference, 1);
    for (auto& q : makeTopicQuestions(*set, 60, 8)) {
        ASSERT_NE(nullptr, q);
        const auto rays = plainSegments(*q->workShape());
        ASSERT_EQ(4u, rays.size());
        const double a = rayPairAngle(*rays[0], *rays[1]);
        const double b = rayPairAngle(*rays[2], *rays[3]);
        for (double v : {a, b})
            EXPECT_NEAR(0, std::remainder(v, 5), 1e-6) << v;
        EXPECT_GE(a, 30 - 1e-6);
        EXPECT_LE(a, 175 + 1e-6);
        EXPECT_GE(b, 15 - 1e-6);
        EXPECT_LE(b, 110 + 1e-6);
        EXPECT_GE(a - b, 15 - 1e-6);
        EXPECT_LE(a - b, 90 + 1e-6);
    }
}

// The copy and the double stand below the given angle by 100 plus the higher of 450 and the
// height their second ray reaches (600 sin of the angle), in units of the 600 long rays; the
// doubled angle's measure arc runs counter-clockwise from -10 to 2t + 10 degrees, past 180 for t
// of 80 or more.
TEST(AnglesConstructionTopic, CopyAndDoubleStandBelowTheGivenAngle)
{
    for (int kind : {MConstructAnglesGenerator::kCopy, MConstructAnglesGenerator::kDouble}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<MGenerator> set = makeConstructionSet(kAngles, kind, 1);
        int wide = 0;
        for (auto& q : makeTopicQuestions(*set, 40, 6)) {
            ASSERT_NE(nullptr, q);
            const auto given = plainSegments(*q->workShape());
            const auto made = redSegments(*q->answerShape());
            ASSERT_EQ(2u, given.size());
            ASSERT_EQ(2u, made.size());
            const double ray = given[0]->length();
            const double t = rayPairAngle(*given[0], *given[1]);
            const double result = kind == MConstructAnglesGenerator::kCopy ? t : 2 * t;
            EXPECT_NEAR(result, rayPairAngle(*made[0], *made[1]), 1e-6);
            const double gap = given[0]->startPoint().y - made[0]->startPoint().y;
            EXPECT_NEAR((100 + std::max(450.0, 600 * std::sin(result * M_PI / 180))) / 600,
                        gap / ray, 1e-9);
            EXPECT_GE(gap / ray, 550.0 / 600 - 1e-9);
            if (kind != MConstructAnglesGenerator::kDouble)
                continue;
            bool marked = false;
            for (const MGeometryElement* e : topicLeaves(*q->answerShape())) {
                auto* arc = dynamic_cast<const MSimpleArc*>(e);
                if (!arc || pointDistance(arc->center(), made[0]->startPoint()) > 1e-6 * ray ||
                    std::fabs(arc->radius() - 0.75 * ray) > 1e-6 * ray)
                    continue;
                marked = true;
                EXPECT_NEAR(-10, arc->startAngle(), 1e-9);
                EXPECT_NEAR(result + 10, arc->endAngle(), 1e-9);
            }
            EXPECT_TRUE(marked);
            wide += t >= 80 ? 1 : 0;
        }
        if (kind == MConstructAnglesGenerator::kDouble) {
            EXPECT_GT(wide, 0);
        }
    }
}

// A fixed angle gives nothing to print with the question, so all its questions are one
// question: the same identity whatever was drawn.
TEST(AnglesConstructionTopic, FixedAnglesPrintNoFigureAndShareOneIdentity)
{
    for (int kind = MConstructAnglesGenerator::kThirty; kind <= MConstructAnglesGenerator::kRight;
         ++kind) {
        SCOPED_TRACE(kind);
        std::unique_ptr<MGenerator> set = makeConstructionSet(kAngles, kind, 1);
        auto first = makeTopicQuestions(*set, 1, 1);
        auto second = makeTopicQuestions(*set, 1, 99);
        ASSERT_NE(nullptr, first[0]);
        ASSERT_NE(nullptr, second[0]);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(first[0]->idConst(i), second[0]->idConst(i)) << i;
        EXPECT_EQ(419, first[0]->idConst(0));
        EXPECT_EQ(kind, first[0]->idConst(1));
        EXPECT_EQ(Shown(), shownIn(*first[0]->workShape()));
    }
}

// A stored construction outside the nine is brought into range.
TEST(AnglesConstructionTopic, StoredConstructionKeptInRange)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kAngles);
    for (const auto& c : {std::pair<qint32, qint32>{9, 8}, {-4, 0}, {3, 3}}) {
        loadBytes(*set, savedTopicWith(kAngles, topicInts({1, 0, 1, 1, c.first})));
        EXPECT_EQ(topicInts({1, 0, 1, 1, c.second}), set->optionsData()) << c.first;
        auto made = makeTopicQuestions(*set, 1, 4);
        ASSERT_NE(nullptr, made[0]);
        EXPECT_EQ(c.second, made[0]->idConst(1));
    }
}

} // namespace
