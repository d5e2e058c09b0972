// The median construction check: hand-drawn medians and centroids on a hand-made triangle, right
// ones passed and wrong ones (a median to the wrong point or from the wrong corner, a dot off the
// centroid, work left in the answer) refused; then every construction of the medians topic, with
// the work shown and hidden, checking out.
#include "MediansConstructionCheck.h"
#include "ConstructionFigureDrawing.h"
#include "ConstructionWalk.h"

#include "MElementStyle.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ConstructionFigureDrawing;

// The triangle (0, 0), (600, 0), (0, 300): the middles of its sides are (300, 0), (300, 150) and
// (0, 150); the centroid, two thirds along each median, is (200, 100).
void triangle(MShape& shape)
{
    shape.addElement(new MTriangle(MPoint(0, 0), MPoint(600, 0), MPoint(0, 300), CString()));
}

void labelledA(MShape& shape)
{
    triangle(shape);
    shape.addElement(new MLabel("A", MPoint(-30, -30), MLabel::Centred));
}

void redDot(MShape& shape, double x, double y)
{
    auto* point = new MPointElement(MPoint(x, y), CString());
    point->style() = MElementStyle::answerStyle();
    point->style().setWidth(100);
    shape.addElement(point);
}

void arc(MShape& shape)
{
    shape.addCompassArc(MPoint(300, -100), MPoint(300, -50), CString());
}

void threeMedians(MShape& s)
{
    red(s, 0, 0, 300, 150);
    red(s, 600, 0, 0, 150);
    red(s, 300, 0, 0, 300);
}

const char kMedian[] = "Constructing the Median of a Triangle";
const char kCentroid[] = "Construction: Locate the Centroid of a Triangle";
const char kConcurrency[] = "Construction: Concurrency of Medians of a Triangle";

} // namespace

TEST(MediansConstructionCheck, RightConstructionsPassAndWrongOnesAreRefused)
{
    using Build = std::function<void(MShape&)>;
    const struct
    {
        const char* what;
        const char* title;
        Build given;
        bool workShown;
        Build drawn;
        bool right;
    } cases[] = {
        {"median from A", kMedian, labelledA, false, [](MShape& s) { red(s, 300, 150, 0, 0); },
         true},
        {"median from A with its arcs", kMedian, labelledA, true,
         [](MShape& s) {
             red(s, 0, 0, 300, 150);
             arc(s);
         },
         true},
        {"median to a point off the middle", kMedian, labelledA, false,
         [](MShape& s) { red(s, 0, 0, 300, 100); }, false},
        {"median from B", kMedian, labelledA, false, [](MShape& s) { red(s, 600, 0, 0, 150); },
         false},
        {"median without the label", kMedian, triangle, false,
         [](MShape& s) { red(s, 0, 0, 300, 150); }, false},
        {"arcs left with the work hidden", kMedian, labelledA, false,
         [](MShape& s) {
             red(s, 0, 0, 300, 150);
             arc(s);
         },
         false},
        {"centroid", kCentroid, triangle, false, [](MShape& s) { redDot(s, 200, 100); }, true},
        {"dot at the circumcenter", kCentroid, triangle, false,
         [](MShape& s) { redDot(s, 300, 150); }, false},
        {"dashed medians left with the work hidden", kCentroid, triangle, false,
         [](MShape& s) {
             redDot(s, 200, 100);
             dashed(s, 0, 0, 300, 150);
         },
         false},
        {"centroid with its two dashed medians", kCentroid, triangle, true,
         [](MShape& s) {
             redDot(s, 200, 100);
             dashed(s, 0, 0, 300, 150);
             dashed(s, 600, 0, 0, 150);
             arc(s);
         },
         true},
        {"a dashed line from a corner that is no median", kCentroid, triangle, true,
         [](MShape& s) {
             redDot(s, 200, 100);
             dashed(s, 0, 0, 300, 150);
             dashed(s, 600, 0, 0, 100);
             arc(s);
         },
         false},
        {"three medians", kConcurrency, triangle, false, threeMedians, true},
        {"two medians and an altitude", kConcurrency, triangle, false,
         [](MShape& s) {
             red(s, 0, 0, 120, 240);
             red(s, 600, 0, 0, 150);
             red(s, 300, 0, 0, 300);
         },
         false},
        {"a median missing", kConcurrency, triangle, false,
         [](MShape& s) {
             red(s, 0, 0, 300, 150);
             red(s, 600, 0, 0, 150);
         },
         false},
    };
    for (const auto& c : cases) {
        MShape work, answer;
        c.given(work);
        c.drawn(answer);
        QString fault;
        ASSERT_TRUE(MediansConstructionCheck::handles(QLatin1String(c.title))) << c.what;
        EXPECT_EQ(c.right, MediansConstructionCheck::read(work, answer, QLatin1String(c.title),
                                                          c.workShown, fault))
            << c.what << ": " << fault.toStdString();
    }
    EXPECT_FALSE(MediansConstructionCheck::handles(QStringLiteral("Construction: Locate the "
                                                                  "Incenter")));
}

// Every construction of the topic, with the work shown and hidden, at every diagram size by
// turns, passes the check (ONDREL_TOPIC_SEEDS asks for more seeds).
TEST(MediansConstructionCheck, EveryConstructionOfTheTopicChecksOut)
{
    walkEveryConstruction("MConstructMediansGenerator", 3, 3);
}
