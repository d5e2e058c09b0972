// The altitudes construction topic: its triangles clearly acute or obtuse and never mirrored, the
// side extended where the foot of the altitude from A falls outside, the altitudes continued to
// an outside orthocenter only, the hidden work, the orthocenter preset and the stored
// construction kept in range.
#include "MConstructAltitudesGenerator.h"
#include "TopicTestSupport.h"

#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

const char kAltitudes[] = "MConstructAltitudesGenerator";

struct Corners
{
    MPoint p[3];
};

double angleAt(const MPoint& at, const MPoint& u, const MPoint& v)
{
    const double ax = u.x - at.x, ay = u.y - at.y, bx = v.x - at.x, by = v.y - at.y;
    return std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by) * 180 / M_PI;
}

// The given triangle's corners: the starts of the work shape's three black sides.
Corners cornersOf(const MShape& work)
{
    Corners c;
    int found = 0;
    std::function<void(const MShape&)> walk = [&](const MShape& shape) {
        for (int i = 0; i < shape.count(); ++i) {
            const MGeometryElement* element = shape.elementAt(i);
            if (auto* inner = dynamic_cast<const MShape*>(element))
                walk(*inner);
            else if (auto* side = dynamic_cast<const MSimpleLineSegment*>(element))
                if (found < 3)
                    c.p[found++] = side->startPoint();
        }
    };
    walk(work);
    EXPECT_EQ(3, found);
    return c;
}

// Leaves of the shape drawn in the style.
int styled(const MShape& shape, const MElementStyle& style)
{
    int count = 0;
    std::function<void(const MShape&)> walk = [&](const MShape& inner) {
        for (int i = 0; i < inner.count(); ++i) {
            const MGeometryElement* element = inner.elementAt(i);
            if (auto* nested = dynamic_cast<const MShape*>(element))
                walk(*nested);
            else
                count += element->style().isEqual(style) ? 1 : 0;
        }
    };
    walk(shape);
    return count;
}

// Every triangle drawn has all angles from 15 to 165 degrees, its largest at least 5 away from a
// right angle, and the same turning sense (a turn keeps it; a mirror image would reverse it).
TEST(AltitudesConstructionTopic, TrianglesAreClearlyAcuteOrObtuseAndNeverMirrored)
{
    threadSrand(11);
    int senses[2] = {0, 0};
    int obtuse = 0;
    for (int i = 0; i < 400; ++i) {
        std::unique_ptr<MTriangle> t(MConstructAltitudesGenerator::newClearTriangle());
        ASSERT_NE(nullptr, t);
        const MPoint a = t->vertex1(), b = t->vertex2(), c = t->vertex3();
        const double angles[3] = {angleAt(a, b, c), angleAt(b, c, a), angleAt(c, a, b)};
        const double largest = std::max({angles[0], angles[1], angles[2]});
        EXPECT_NEAR(180, angles[0] + angles[1] + angles[2], 1e-6);
        for (double angle : angles) {
            EXPECT_GE(angle, 15 - 1e-6);
            EXPECT_LE(angle, 165 + 1e-6);
        }
        EXPECT_GE(std::fabs(largest - 90), 5 - 1e-6) << largest;
        obtuse += largest > 90 ? 1 : 0;
        ++senses[((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) > 0 ? 1 : 0];
    }
    EXPECT_TRUE(senses[0] == 0 || senses[1] == 0) << senses[0] << " " << senses[1];
    EXPECT_GT(obtuse, 0);
    EXPECT_LT(obtuse, 400);
}

// The altitude from A with the work hidden: a side extension stays exactly when its foot falls
// outside the opposite side (read from the given corners), and nothing of the work remains.
TEST(AltitudesConstructionTopic, SideExtendedOnlyWhenTheFootFallsOutside)
{
    std::unique_ptr<MGenerator> set = makeConstructionSet(kAltitudes, 0, 0);
    int outside = 0;
    for (auto& q : makeTopicQuestions(*set, 40, 5)) {
        ASSERT_NE(nullptr, q);
        const Corners c = cornersOf(*q->workShape());
        // A is the labelled corner; the foot of its altitude lies outside the side between the
        // other two when the angle at one of them is obtuse.
        const MLabel* label = nullptr;
        std::function<void(const MShape&)> find = [&](const MShape& s) {
            for (int i = 0; i < s.count() && !label; ++i) {
                if (auto* l = dynamic_cast<const MLabel*>(s.elementAt(i)))
                    label = l;
                else if (auto* inner = dynamic_cast<const MShape*>(s.elementAt(i)))
                    find(*inner);
            }
        };
        find(*q->workShape());
        ASSERT_NE(nullptr, label);
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        ASSERT_TRUE(label->bounds(0, 0, minX, maxX, minY, maxY, false));
        const MPoint at((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        int a = 0;
        for (int i = 1; i < 3; ++i) {
            if (std::hypot(c.p[i].x - at.x, c.p[i].y - at.y) <
                std::hypot(c.p[a].x - at.x, c.p[a].y - at.y))
                a = i;
        }
        const MPoint& b = c.p[(a + 1) % 3];
        const MPoint& d = c.p[(a + 2) % 3];
        const bool footOutside = angleAt(b, c.p[a], d) > 90 || angleAt(d, c.p[a], b) > 90;
        outside += footOutside ? 1 : 0;
        const MShape& answer = *q->answerShape();
        EXPECT_EQ(footOutside, styled(answer, MElementStyle::auxiliaryStyle()) > 0);
        EXPECT_EQ(1, styled(answer, MElementStyle::answerStyle()));
        EXPECT_EQ(0, styled(answer, MElementStyle::arcStyle()));
        EXPECT_EQ(0, styled(answer, MElementStyle::workStyle()));
    }
    EXPECT_GT(outside, 0);
}

// All three altitudes with the work shown: in an acute triangle the orthocenter lies on each and
// nothing is added; in an obtuse one it lies outside, and each altitude is continued to it. With
// the work hidden the three altitudes (and their continuations) are all that is left.
TEST(AltitudesConstructionTopic, AltitudesContinuedOnlyToAnOutsideOrthocenter)
{
    for (int shown : {1, 0}) {
        SCOPED_TRACE(shown);
        std::unique_ptr<MGenerator> set = makeConstructionSet(kAltitudes, 2, shown);
        int acute = 0;
        for (auto& q : makeTopicQuestions(*set, 30, 9)) {
            ASSERT_NE(nullptr, q);
            const Corners c = cornersOf(*q->workShape());
            const bool isAcute = angleAt(c.p[0], c.p[1], c.p[2]) < 90 &&
                                 angleAt(c.p[1], c.p[2], c.p[0]) < 90 &&
                                 angleAt(c.p[2], c.p[0], c.p[1]) < 90;
            acute += isAcute ? 1 : 0;
            const MShape& answer = *q->answerShape();
            EXPECT_EQ(isAcute ? 3 : 6, styled(answer, MElementStyle::answerStyle()));
            EXPECT_EQ(shown ? 12 : 0, styled(answer, MElementStyle::arcStyle()));
            if (!shown) {
                EXPECT_EQ(isAcute ? 3u : 6u, topicLeaves(answer).size());
            }
        }
        EXPECT_GT(acute, 0);
        EXPECT_LT(acute, 30);
    }
}

// The orthocenter with the work hidden is one red dot; shown, two dashed altitudes and their
// eight arcs come with it.
TEST(AltitudesConstructionTopic, OrthocenterAloneWhenTheWorkIsHidden)
{
    for (int shown : {0, 1}) {
        std::unique_ptr<MGenerator> set = makeConstructionSet(kAltitudes, 1, shown);
        for (auto& q : makeTopicQuestions(*set, 10, 3)) {
            ASSERT_NE(nullptr, q);
            const MShape& answer = *q->answerShape();
            if (!shown) {
                const auto drawn = topicLeaves(answer);
                ASSERT_EQ(1u, drawn.size());
                EXPECT_NE(nullptr, dynamic_cast<const MPointElement*>(drawn[0]));
            } else {
                EXPECT_EQ(8, styled(answer, MElementStyle::arcStyle()));
                EXPECT_GE(styled(answer, MElementStyle::workStyle()), 2);
            }
        }
    }
}

// The preset starts on the orthocenter and is an altitudes set otherwise.
TEST(AltitudesConstructionTopic, OrthocenterPresetStartsOnTheSecondConstruction)
{
    std::unique_ptr<MGenerator> set = makeTopicSet("MConstructOrthocenterGenerator");
    ASSERT_NE(nullptr, set);
    auto* topic = dynamic_cast<MConstructAltitudesGenerator*>(set.get());
    ASSERT_NE(nullptr, topic);
    EXPECT_EQ(1, topic->construction);
    topic->optionsToDialog();
    auto made = makeTopicQuestions(*set, 1, 2);
    ASSERT_NE(nullptr, made[0]);
    EXPECT_EQ(404, made[0]->idConst(0));
    EXPECT_EQ(1, made[0]->idConst(1));
    EXPECT_EQ(QByteArray("Construction: Locate the Orthocenter"),
              QByteArray(set->description().text()));
}

// A stored construction outside the three is brought into range.
TEST(AltitudesConstructionTopic, StoredConstructionKeptInRange)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kAltitudes);
    for (const auto& c : {std::pair<qint32, qint32>{7, 2}, {-4, 0}, {1, 1}}) {
        loadBytes(*set, savedTopicWith(kAltitudes, topicInts({1, 0, 1, 1, c.first})));
        EXPECT_EQ(topicInts({1, 0, 1, 1, c.second}), set->optionsData()) << c.first;
        auto made = makeTopicQuestions(*set, 1, 4);
        ASSERT_NE(nullptr, made[0]);
        EXPECT_EQ(c.second, made[0]->idConst(1));
    }
}

} // namespace
