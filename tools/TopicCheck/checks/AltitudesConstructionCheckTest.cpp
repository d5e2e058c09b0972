// The altitude construction check: hand-drawn altitudes on hand-made triangles, right ones passed
// and wrong ones (slanted, from the wrong corner, short of the foot or the orthocenter, the side
// not extended, work left in the answer) refused; then every construction of the topic, with the
// work shown and hidden, checking out.
#include "AltitudesConstructionCheck.h"
#include "ConstructionFigureDrawing.h"
#include "ConstructionWalk.h"

#include "MElementStyle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ConstructionFigureDrawing;

using Build = std::function<void(MShape&)>;

void extension(MShape& shape, double x1, double y1, double x2, double y2)
{
    line(shape, x1, y1, x2, y2, MElementStyle::auxiliaryStyle());
}
void redPoint(MShape& shape, double x, double y)
{
    auto* point = new MPointElement(MPoint(x, y), CString());
    point->style() = MElementStyle::answerStyle();
    point->style().setWidth(100);
    shape.addElement(point);
}
void arc(MShape& shape)
{
    shape.addCompassArc(MPoint(-100, -100), MPoint(-50, -100), CString());
}

// The triangle through the three corners, side by side.
void triangle(MShape& shape, double ax, double ay, double bx, double by, double cx, double cy)
{
    shape.addElement(new MLineSegment(ax, ay, bx, by, CString()));
    shape.addElement(new MLineSegment(bx, by, cx, cy, CString()));
    shape.addElement(new MLineSegment(cx, cy, ax, ay, CString()));
}
void labelA(MShape& shape, double x, double y)
{
    shape.addElement(new MLabel("A", MPoint(x, y), 0x44));
}

// Acute: (0, 0), (400, 0), (100, 300). The altitude from (100, 300) falls on (100, 0); the one
// from (0, 0) meets the opposite side x + y = 400 at (200, 200); they cross at H = (100, 100),
// and the one from (400, 0) reaches the side y = 3x at (40, 120).
void acute(MShape& shape)
{
    triangle(shape, 0, 0, 400, 0, 100, 300);
}
// Obtuse at (0, 0): (0, 0), (400, 0), (-100, 200). The altitude from (-100, 200) falls on
// (-100, 0), beyond the side from (0, 0) to (400, 0); the one from (400, 0) falls on
// (80, -160), beyond the side from (0, 0) to (-100, 200); they meet outside at (-100, -250).
void obtuse(MShape& shape)
{
    triangle(shape, 0, 0, 400, 0, -100, 200);
}

const char kAltitude[] = "Constructing the Altitude of a Triangle";
const char kOrthocenter[] = "Construction: Locate the Orthocenter";
const char kConcurrency[] = "Construction: Concurrency of Altitudes of a Triangle";

struct Case
{
    const char* what;
    const char* title;
    Build given;
    Build drawn;
    bool workShown;
    bool right;
};

TEST(AltitudesConstructionCheck, HandDrawnConstructions)
{
    const Build acuteA = [](MShape& s) {
        acute(s);
        labelA(s, 100, 340);
    };
    const Build obtuseA = [](MShape& s) {
        obtuse(s);
        labelA(s, -140, 220);
    };
    const Build threeAcute = [](MShape& s) {
        red(s, 100, 300, 100, 0);
        red(s, 0, 0, 200, 200);
        red(s, 400, 0, 40, 120);
    };
    const Build threeObtuse = [](MShape& s) {
        red(s, -100, 200, -100, 0);
        red(s, -100, 0, -100, -300);
        red(s, 400, 0, 80, -160);
        red(s, 80, -160, -124, -262);
        red(s, 0, 0, 1600 / 29.0, 4000 / 29.0);
        red(s, 0, 0, -120, -300);
    };
    const Case cases[] = {
        {"altitude from A", kAltitude, acuteA, [](MShape& s) { red(s, 100, 300, 100, 0); }, false,
         true},
        {"altitude from A with its arcs", kAltitude, acuteA,
         [](MShape& s) {
             red(s, 100, 300, 100, 0);
             arc(s);
         },
         true, true},
        {"work shown without arcs", kAltitude, acuteA, [](MShape& s) { red(s, 100, 300, 100, 0); },
         true, false},
        {"arc left with the work hidden", kAltitude, acuteA,
         [](MShape& s) {
             red(s, 100, 300, 100, 0);
             arc(s);
         },
         false, false},
        {"slanted altitude", kAltitude, acuteA, [](MShape& s) { red(s, 100, 300, 110, 0); }, false,
         false},
        {"altitude short of the side", kAltitude, acuteA,
         [](MShape& s) { red(s, 100, 300, 100, 50); }, false, false},
        {"altitude from another corner", kAltitude, acuteA,
         [](MShape& s) { red(s, 0, 0, 200, 200); }, false, false},
        {"foot beyond the side, side extended", kAltitude, obtuseA,
         [](MShape& s) {
             red(s, -100, 200, -100, 0);
             extension(s, 0, 0, -280, 0);
         },
         false, true},
        {"foot beyond the side, side not extended", kAltitude, obtuseA,
         [](MShape& s) { red(s, -100, 200, -100, 0); }, false, false},
        {"orthocenter alone", kOrthocenter, acute, [](MShape& s) { redPoint(s, 100, 100); }, false,
         true},
        {"orthocenter off its place", kOrthocenter, acute, [](MShape& s) { redPoint(s, 100, 120); },
         false, false},
        {"orthocenter with a line left", kOrthocenter, acute,
         [](MShape& s) {
             redPoint(s, 100, 100);
             red(s, 100, 300, 100, 0);
         },
         false, false},
        {"orthocenter with two dashed altitudes", kOrthocenter, acute,
         [](MShape& s) {
             dashed(s, 100, 300, 100, 0);
             dashed(s, 0, 0, 200, 200);
             arc(s);
             redPoint(s, 100, 100);
         },
         true, true},
        {"orthocenter with one dashed altitude", kOrthocenter, acute,
         [](MShape& s) {
             dashed(s, 100, 300, 100, 0);
             arc(s);
             redPoint(s, 100, 100);
         },
         true, false},
        {"outside orthocenter, altitudes continued", kOrthocenter, obtuse,
         [](MShape& s) {
             dashed(s, 400, 0, 80, -160);
             dashed(s, 80, -160, -124, -262);
             dashed(s, -100, 200, -100, 0);
             dashed(s, -100, 0, -100, -300);
             extension(s, 0, 0, -200, 0);
             extension(s, 0, 0, 100, -200);
             arc(s);
             redPoint(s, -100, -250);
         },
         true, true},
        {"outside orthocenter, altitudes stop at the feet", kOrthocenter, obtuse,
         [](MShape& s) {
             dashed(s, 400, 0, 80, -160);
             dashed(s, -100, 200, -100, 0);
             extension(s, 0, 0, -200, 0);
             extension(s, 0, 0, 100, -200);
             arc(s);
             redPoint(s, -100, -250);
         },
         true, false},
        {"three altitudes", kConcurrency, acute, threeAcute, false, true},
        {"two altitudes", kConcurrency, acute,
         [](MShape& s) {
             red(s, 100, 300, 100, 0);
             red(s, 0, 0, 200, 200);
         },
         false, false},
        // From (0, 0) the altitude meets the opposite side at (1600, 4000) / 29.
        {"outside orthocenter, three altitudes continued", kConcurrency, obtuse, threeObtuse, false,
         true},
        {"outside orthocenter, one altitude short of it", kConcurrency, obtuse,
         [](MShape& s) {
             red(s, -100, 200, -100, 0);
             red(s, -100, 0, -100, -300);
             red(s, 400, 0, 80, -160);
             red(s, 0, 0, 1600 / 29.0, 4000 / 29.0);
             red(s, 0, 0, -120, -300);
         },
         false, false},
        {"three altitudes and a side extension with the work hidden", kConcurrency, acute,
         [&](MShape& s) {
             threeAcute(s);
             extension(s, 400, 0, 500, 0);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MShape work, answer;
        c.given(work);
        c.drawn(answer);
        QString fault;
        EXPECT_EQ(c.right, AltitudesConstructionCheck::check(
                               work, answer, QString::fromLatin1(c.title), c.workShown, fault))
            << fault.toStdString();
    }
    EXPECT_TRUE(AltitudesConstructionCheck::handles(QString::fromLatin1(kConcurrency)));
    EXPECT_FALSE(AltitudesConstructionCheck::handles(
        QStringLiteral("Construction: Locate the Circumcenter")));
}

// Every construction of the topic, with the work shown and hidden, at every diagram size by
// turns, passes the check; a few seeds each (ONDREL_TOPIC_SEEDS asks for more).
TEST(AltitudesConstructionCheck, EveryConstructionOfTheTopicChecksOut)
{
    walkEveryConstruction("MConstructAltitudesGenerator", 3, 4);
}

} // namespace
