// The circle construction check: hand-drawn centres, tangents and circles on hand-made given
// figures, right ones passed and wrong ones (off the centre, not touching, missing the point or a
// corner, work left in the answer or missing) refused; then every construction of the topic, with
// the work shown and hidden, checking out.
#include "CirclesConstructionCheck.h"
#include "ConstructionFigureDrawing.h"
#include "ConstructionWalk.h"

#include "MElementStyle.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleCircle.h"
#include "MSimpleLineSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace ConstructionFigureDrawing;

using Build = std::function<void(MShape&)>;

// Given, red and white dots all go through here and differ only in the style, which is set on the
// new point before the shape takes it.
void dot(MShape& shape, double x, double y, const MElementStyle& style)
{
    auto* point = new MPointElement(MPoint(x, y), CString());
    point->style() = style;
    shape.addElement(point);
}
void givenDot(MShape& shape, double x, double y)
{
    dot(shape, x, y, MElementStyle(0x000000, 60, 1));
}
// The answer style, widened to 80 so that the dot is broader than the given black ones of 60.
void redDot(MShape& shape, double x, double y)
{
    MElementStyle style = MElementStyle::answerStyle();
    style.setWidth(80);
    dot(shape, x, y, style);
}
void circle(MShape& shape, double x, double y, double radius, const MElementStyle& style)
{
    auto* drawn = new MSimpleCircle(x, y, radius, CString());
    drawn->style() = style;
    shape.addElement(drawn);
}
void redCircle(MShape& shape, double x, double y, double radius)
{
    circle(shape, x, y, radius, MElementStyle::answerStyle());
}
// The arc stands at one fixed place, whatever the construction. The right cases that draw it
// therefore show that an arc has to be there, not that it has to be centred on anything.
void arc(MShape& shape)
{
    shape.addCompassArc(MPoint(-100, -100), MPoint(-50, -100), CString());
}

// The circle of radius 500 about the origin, with a white spacer.
void givenCircle(MShape& shape)
{
    circle(shape, 0, 0, 500, MElementStyle());
    dot(shape, 1000, 0, MElementStyle(0xFFFFFF, 1, 0));
}
// The circle with its centre and the point (500, 0) on it.
void circleAndPointOn(MShape& shape)
{
    givenCircle(shape);
    givenDot(shape, 0, 0);
    givenDot(shape, 500, 0);
}
// The circle with its centre and the point (1000, 0) off it: the tangents touch at 60 degrees
// either side, (250, +-250 sqrt 3).
void circleAndPointOff(MShape& shape)
{
    // The spacer of givenCircle also lies at (1000, 0), so this figure has two dots at the outside
    // point, and only the style tells the given one from the white one.
    givenCircle(shape);
    givenDot(shape, 0, 0);
    givenDot(shape, 1000, 0);
}
// The radius to a touching point makes an angle of 60 degrees with the x axis, because its cosine
// is 500 / 1000. The point is then 500 cos 60 = 250 across and 500 sin 60 = 250 sqrt 3, about
// 433.01, up.
const double kTouchY = 250 * std::sqrt(3.0);

// The rectangle 600 by 400 about the origin, side by side: its circle has radius sqrt(130000).
void rectangle(MShape& shape)
{
    // Each side starts where the last one ended. Half a diagonal is sqrt(300^2 + 200^2), about
    // 360.56, so the wrong case with a radius of 360 misses every corner by little more than half
    // a unit.
    shape.addElement(new MLineSegment(-300, -200, -300, 200, CString()));
    shape.addElement(new MLineSegment(-300, 200, 300, 200, CString()));
    shape.addElement(new MLineSegment(300, 200, 300, -200, CString()));
    shape.addElement(new MLineSegment(300, -200, -300, -200, CString()));
}
// (0, 0), (400, 0), (100, 300): the circle through them has its centre at (200, 100).
void threePoints(MShape& shape)
{
    // Seen from (200, 100) each dot is 200 along one axis and 100 along the other, so the squared
    // radius is 50000 for all three. The centroid is (500 / 3, 100), about 33 to the left of that
    // centre, which makes it a near but wrong centre.
    givenDot(shape, 0, 0);
    givenDot(shape, 400, 0);
    givenDot(shape, 100, 300);
}

const char kCentre[] = "Construction: Find the Center of a Circle";
const char kTangentOn[] = "Construction: Tangent to Circle Through Point on Circle";
const char kTangentOff[] = "Construction: Tangent to Circle Through Point Not on Circle";
const char kRectangle[] = "Circumscribe a Circle About a Rectangle";
const char kThree[] = "Construction: Circle Through Three Points";

// One row of the table: given draws the work figure, drawn draws the answer, and right is the
// result that check has to return for the pair.
struct Case
{
    const char* what;
    const char* title;
    Build given;
    Build drawn;
    bool workShown;
    bool right;
};

TEST(CirclesConstructionCheck, HandDrawnConstructions)
{
    // Chords from -40 to 40 and from 50 to 130 degrees, with an arc.
    const Build chords = [](MShape& s) {
        // The first chord is upright at x = 383.02 and the second is level at y = 383.02, each
        // reaching 321.39 either side of its middle. Their perpendicular bisectors are the two
        // axes, which meet at the centre (0, 0).
        const double c40 = 500 * std::cos(M_PI * 40 / 180), s40 = 500 * std::sin(M_PI * 40 / 180);
        const double c50 = 500 * std::cos(M_PI * 50 / 180), s50 = 500 * std::sin(M_PI * 50 / 180);
        dashed(s, c40, -s40, c40, s40);
        dashed(s, c50, s50, -c50, s50);
        arc(s);
    };
    const double r = std::sqrt(130000.0);
    const Case cases[] = {
        {"centre alone", kCentre, givenCircle, [](MShape& s) { redDot(s, 0, 0); }, false, true},
        {"centre 0.02 off", kCentre, givenCircle, [](MShape& s) { redDot(s, 0.02, 0); }, false,
         false},
        {"centre with its chords", kCentre, givenCircle,
         [&](MShape& s) {
             chords(s);
             redDot(s, 0, 0);
         },
         true, true},
        {"centre with one chord", kCentre, givenCircle,
         [](MShape& s) {
             // Only this guide has both ends on the circle. The next one runs from the centre to
             // (0, 100) and is no chord, so the count of guides is right while the count of chords
             // is one short.
             dashed(s, 0, 500, 500, 0);
             dashed(s, 0, 0, 0, 100);
             arc(s);
             redDot(s, 0, 0);
         },
         true, false},
        {"centre and chords with the work hidden", kCentre, givenCircle,
         [&](MShape& s) {
             // The same drawing passes in the case before last, so only the workShown flag can be
             // the reason for refusing it here.
             chords(s);
             redDot(s, 0, 0);
         },
         false, false},
        {"work shown, none there", kCentre, givenCircle, [](MShape& s) { redDot(s, 0, 0); }, true,
         false},
        {"tangent at the point", kTangentOn, circleAndPointOn,
         [](MShape& s) { red(s, 500, -300, 500, 300); }, false, true},
        {"tangent with its radius and arcs", kTangentOn, circleAndPointOn,
         [](MShape& s) {
             // The radius is drawn on past the given point at (500, 0) to 850, as a guide for the
             // perpendicular there.
             dashed(s, 0, 0, 850, 0);
             arc(s);
             red(s, 500, 300, 500, -300);
         },
         true, true},
        {"slanted line through the point", kTangentOn, circleAndPointOn,
         [](MShape& s) { red(s, 490, -300, 510, 300); }, false, false},
        {"tangent beside the point", kTangentOn, circleAndPointOn,
         [](MShape& s) { red(s, 500, 100, 500, 300); }, false, false},
        {"two tangents for one point", kTangentOn, circleAndPointOn,
         [](MShape& s) {
             // Both lines touch the circle, but the second one does so at (-500, 0) and misses the
             // given point.
             red(s, 500, -300, 500, 300);
             red(s, -500, -300, -500, 300);
         },
         false, false},
        {"point on the circle for the outside construction", kTangentOff, circleAndPointOn,
         [](MShape& s) { red(s, 500, -300, 500, 300); }, false, false},
        {"two tangents from the point", kTangentOff, circleAndPointOff,
         [](MShape& s) {
             // This tangent stops at its touching point, while the next one runs on past it. Going
             // from x = 1000 to 150 is 17 / 15 of the way to 250, so its height is 17 / 15 of the
             // touching height and the slope is kept. Both lengths have to pass.
             red(s, 1000, 0, 250, kTouchY);
             red(s, 1000, 0, 150, -kTouchY * 17 / 15);
         },
         false, true},
        {"one tangent twice", kTangentOff, circleAndPointOff,
         [](MShape& s) {
             red(s, 1000, 0, 250, kTouchY);
             // From x = 1000 to 100 is 900, which is 1.2 times the 750 to the touching point, so
             // this is the first tangent again, only longer. Two lines do not make two tangents.
             red(s, 1000, 0, 100, kTouchY * 1.2);
         },
         false, false},
        {"a secant from the point", kTangentOff, circleAndPointOff,
         [](MShape& s) {
             red(s, 1000, 0, 250, kTouchY);
             // The line passes 1000 * 400 / 850, about 470.6, from the centre. That is less than
             // the radius, so it cuts the circle.
             red(s, 1000, 0, 250, -400);
         },
         false, false},
        {"one tangent only", kTangentOff, circleAndPointOff,
         [](MShape& s) { red(s, 1000, 0, 250, kTouchY); }, false, false},
        {"circle about the rectangle", kRectangle, rectangle,
         [&](MShape& s) { redCircle(s, 0, 0, r); }, false, true},
        {"circle with its diagonals", kRectangle, rectangle,
         [&](MShape& s) {
             // The diagonals cross at the centre of the circle. There is no arc here, so guide
             // lines alone have to be enough as shown work for the rectangle.
             dashed(s, -300, -200, 300, 200);
             dashed(s, -300, 200, 300, -200);
             redCircle(s, 0, 0, r);
         },
         true, true},
        {"circle short of the corners", kRectangle, rectangle,
         [](MShape& s) { redCircle(s, 0, 0, 360); }, false, false},
        {"circle off the middle", kRectangle, rectangle, [&](MShape& s) { redCircle(s, 0, 1, r); },
         false, false},
        {"circle through three points", kThree, threePoints,
         [](MShape& s) { redCircle(s, 200, 100, std::sqrt(50000.0)); }, false, true},
        {"circle about the centroid", kThree, threePoints,
         [](MShape& s) { redCircle(s, 500.0 / 3, 100, std::sqrt(50000.0)); }, false, false},
        {"circle with a dot besides", kThree, threePoints,
         [](MShape& s) {
             // The circle is right and the dot marks its true centre, yet the case is refused: a
             // red dot does not belong in the answer to this construction.
             redCircle(s, 200, 100, std::sqrt(50000.0));
             redDot(s, 200, 100);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MShape work, answer;
        c.given(work);
        c.drawn(answer);
        // The fault is printed only when the result is not the expected one. For a right case that
        // was refused it names the rule that failed.
        QString fault;
        EXPECT_EQ(c.right, CirclesConstructionCheck::check(
                               work, answer, QString::fromLatin1(c.title), c.workShown, fault))
            << fault.toStdString();
    }
    for (const char* title : {kCentre, kTangentOn, kTangentOff, kRectangle, kThree})
        EXPECT_TRUE(CirclesConstructionCheck::handles(QString::fromLatin1(title))) << title;
    // These titles also speak of constructing circles, but about and in a triangle, and handles
    // has to turn them down.
    EXPECT_FALSE(CirclesConstructionCheck::handles(
        QStringLiteral("Construction: Circumscribing a Circle About a Triangle")));
    EXPECT_FALSE(CirclesConstructionCheck::handles(
        QStringLiteral("Construction: Inscribing a Circle in a Triangle")));
}

// Every construction of the topic, with the work shown and hidden, at every diagram size by
// turns, passes the check; a few seeds each (ONDREL_TOPIC_SEEDS asks for more).
TEST(CirclesConstructionCheck, EveryConstructionOfTheTopicChecksOut)
{
    walkEveryConstruction("MConstructCirclesGenerator", 7, 4);
}

} // namespace
