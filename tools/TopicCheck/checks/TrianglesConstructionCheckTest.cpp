// The triangle construction check: hand-made given parts and constructed triangles, right ones
// passed and wrong ones (a side or an angle off, the wrong ratio, letters at the wrong corners,
// work left in the answer) refused; then every construction of the triangles topic, with the
// work shown and hidden, checking out.
#include "TrianglesConstructionCheck.h"
#include "ConstructionFigureDrawing.h"
#include "ConstructionWalk.h"

#include "MElementStyle.h"
#include "MLabel.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace ConstructionFigureDrawing;

// Height factor of the 60 degree shapes: an equilateral triangle on a base of 1000 has its apex at
// 500 * kRoot3, about 866, above the middle.
const double kRoot3 = std::sqrt(3.0);

void label(MShape& shape, const char* text, double x, double y)
{
    // The point given is the middle of the caption's box, not its left end, so callers place
    // captions and corner letters by their centres.
    shape.addElement(new MLabel(text, MPoint(x, y), MLabel::Centred));
}

// A given segment from (x, y) along +x with its caption left of its start.
void captioned(MShape& shape, const char* caption, double x, double y, double length)
{
    line(shape, x, y, x + length, y);
    // The caption is centred 150 left of the start on the segment's own row. The rows used below
    // lie 80 or 100 apart, so the row is what ties a caption to its length.
    label(shape, caption, x - 150, y);
}

void redTriangle(MShape& shape, MPoint a, MPoint b, MPoint c)
{
    auto* t = new MTriangle(a, b, c, CString());
    // The answer style is what marks these three sides as the constructed triangle; givenTriangle
    // leaves the style unset, as its triangle is a given part.
    t->setStyle(MElementStyle::answerStyle());
    shape.addElement(t);
}

void arc(MShape& shape)
{
    // Both points lie at y = -2000, clear of the copies drawn between -1000 and -700, so the cases
    // that use it turn on an arc being there and not on where it lies.
    shape.addCompassArc(MPoint(0, -2000), MPoint(100, -2000), CString());
}

// The given triangle (0, 0), (600, 0), (0, 300).
void givenTriangle(MShape& s)
{
    // The sides are 600, 300 and about 670.8, all different, so each has just one partner in a
    // right copy and a scaled one cannot pass by a chance match.
    s.addElement(new MTriangle(MPoint(0, 0), MPoint(600, 0), MPoint(0, 300), CString()));
}

// The right triangle A (0, -600), B (400, -600), C (0, -300): AB 400, AC 300, BC 500, the right
// angle at A and the angle at C of 53.13 degrees (cos 0.6).
void lettered(MShape& s, const char* atA, const char* atB, const char* atC)
{
    // The corners stay put and only the letters change, so swapping two arguments gives a triangle
    // of the same shape that is wrong only by its letters. Each letter lies about 57 from its own
    // corner and over 340 from the next, which keeps the nearest corner clear.
    redTriangle(s, MPoint(0, -600), MPoint(400, -600), MPoint(0, -300));
    label(s, atA, -40, -640);
    label(s, atB, 440, -640);
    label(s, atC, -40, -260);
}

// SAS: CA of 300 and AB of 400 captioned by their end letters, the right angle A above them.
void givenSas(MShape& s)
{
    // The two sides are separate segments with a letter beyond each end, so A appears twice here
    // and a third time at the angle.
    line(s, 0, 120, 300, 120);
    label(s, "A", -40, 120);
    label(s, "C", 340, 120);
    line(s, 0, 0, 400, 0);
    label(s, "A", -40, 0);
    label(s, "B", 440, 0);
    // The angle is two strokes from the vertex (0, 500), along +x and +y, with its letter about 42
    // from that vertex on the outer side.
    line(s, 0, 500, 300, 500);
    line(s, 0, 500, 0, 800);
    label(s, "A", -30, 470);
}

// ASA: the angle C of 53.13 degrees (opening to the left), the right angle A, and AC of 300.
void givenAsa(MShape& s)
{
    // This arm runs by (-180, 240), a length of 300, and the next one by (-300, 0), so the cosine
    // is 180 / 300 = 0.6, the same angle lettered has at C.
    line(s, 500, 500, 320, 740);
    line(s, 500, 500, 200, 500);
    label(s, "C", 530, 470);
    // The right angle stands 500 to the right of the angle C, so the strokes of the two given
    // angles share no end point.
    line(s, 1000, 500, 1300, 500);
    line(s, 1000, 500, 1000, 800);
    label(s, "A", 970, 470);
    line(s, 400, 100, 700, 100);
    label(s, "A", 360, 100);
    label(s, "C", 740, 100);
}

// The equilateral cases have no given part, but the table still needs something to call for an
// empty work figure.
void nothing(MShape&) {}

// The check picks the construction from these words alone, so a title changed here can send its
// cases to another rule.
const char kCopy[] = "Copying a Triangle";
const char kTwice[] = "Constructing a Triangle Twice as Large";
const char kHalf[] = "Constructing a Triangle Half as Large";
const char kEquilateral[] = "Construction: Equilateral Triangle";
const char kBaseSide[] = "Construct: Isosceles Triangle From Base + Side";
const char kBaseAltitude[] = "Construct: Isosceles Triangle From Base + Altitude";
const char kHypotenuseLeg[] = "Construction: Right Triangle Given Hypotenuse + Leg (HL)";
const char kSss[] = "Construct a Triangle Given SSS";
const char kSas[] = "Construct a Triangle Given SAS";
const char kAsa[] = "Construct a Triangle Given ASA";
const char kThirtySixty[] = "Constructing a 30-60-90 Triangle Given the Hypotenuse";

} // namespace

// Runs each row of one table through the check with its own given parts, answer and expected
// verdict. Several wrong rows keep all but one property right, so that a single condition has to
// catch them.
TEST(TrianglesConstructionCheck, RightConstructionsPassAndWrongOnesAreRefused)
{
    using Build = std::function<void(MShape&)>;
    auto triangleAt = [](MPoint a, MPoint b, MPoint c) {
        // The returned function runs long after triangleAt has ended, so it must hold copies of
        // the corners; capturing them by reference would leave it reading dead parameters.
        return [=](MShape& s) { redTriangle(s, a, b, c); };
    };
    // The base is 600 in every isosceles case. With its apex 400 above the middle the equal sides
    // are 500 (300, 400, 500), so one drawn triangle serves for a side of 500 and an altitude of
    // 400. The lopsided apex at x = 200 keeps the altitude of 400 but has sides of about 447 and
    // 566.
    auto isoscelesGiven = [](const char* second, double length) {
        return [=](MShape& s) {
            captioned(s, second, 0, -80, length);
            captioned(s, "Base: ", 0, 0, 600);
        };
    };
    // A hypotenuse of 500 and a leg of 300 leave 400 for the other leg. Moving the corner from
    // -300 to -290 keeps the right angle but makes the sides 290 and about 494.
    auto hlGiven = [](MShape& s) {
        captioned(s, "Hypotenuse: ", 0, 0, 500);
        captioned(s, "Leg: ", 0, -100, 300);
    };
    // The drawn triangle has sides 400, 300 and 500, so a third length of 500 fits, while 450
    // leaves one drawn side without a partner.
    auto sssGiven = [](double third) {
        return [=](MShape& s) {
            captioned(s, "Side 3: ", 0, 0, 300);
            captioned(s, "Side 2: ", 0, 100, 400);
            captioned(s, "Side 1: ", 0, 200, third);
        };
    };
    // The hypotenuse belongs to the work and only the legs to the answer, so the check has to put
    // the triangle together from both figures.
    auto hypotenuse = [](MShape& s) { line(s, 0, 0, 2000, 0); };
    // v is the corner opposite the hypotenuse. At (500, 866) the legs are 1000 and about 1732,
    // half of 2000 and that times the root of 3. At (1000, 1000) the angle is still right but both
    // legs are about 1414, so only the ratio is wrong.
    auto legsTo = [](MPoint v) {
        return [=](MShape& s) {
            line(s, 0, 0, v.x, v.y, MElementStyle::answerStyle());
            line(s, 2000, 0, v.x, v.y, MElementStyle::answerStyle());
        };
    };
    const MPoint o(0, -1000);
    const struct
    {
        const char* what;
        const char* title;
        Build given;
        bool workShown;
        Build drawn;
        // The verdict expected of the check, true where the construction is to pass.
        bool right;
    } cases[] = {
        {"copy", kCopy, givenTriangle, false, triangleAt(o, MPoint(600, -1000), MPoint(0, -700)),
         true},
        {"copy turned over", kCopy, givenTriangle, false,
         triangleAt(o, MPoint(-600, -1000), MPoint(0, -1300)), true},
        {"copy a side too long", kCopy, givenTriangle, false,
         triangleAt(o, MPoint(610, -1000), MPoint(0, -700)), false},
        {"twice as large", kTwice, givenTriangle, false,
         triangleAt(o, MPoint(1200, -1000), MPoint(0, -400)), true},
        {"a copy for twice as large", kTwice, givenTriangle, false,
         triangleAt(o, MPoint(600, -1000), MPoint(0, -700)), false},
        {"half as large", kHalf, givenTriangle, false,
         triangleAt(o, MPoint(300, -1000), MPoint(0, -850)), true},
        {"a third for half as large", kHalf, givenTriangle, false,
         triangleAt(o, MPoint(200, -1000), MPoint(0, -900)), false},
        {"equilateral", kEquilateral, nothing, false,
         triangleAt(MPoint(0, 0), MPoint(1000, 0), MPoint(500, 500 * kRoot3)), true},
        {"isosceles for equilateral", kEquilateral, nothing, false,
         triangleAt(MPoint(0, 0), MPoint(1000, 0), MPoint(500, 800)), false},
        {"isosceles from base and side", kBaseSide, isoscelesGiven("Side: ", 500), false,
         triangleAt(MPoint(0, -500), MPoint(600, -500), MPoint(300, -100)), true},
        {"isosceles with the wrong side", kBaseSide, isoscelesGiven("Side: ", 500), false,
         triangleAt(MPoint(0, -500), MPoint(600, -500), MPoint(300, -50)), false},
        {"isosceles from base and altitude", kBaseAltitude, isoscelesGiven("Altitude: ", 400),
         false, triangleAt(MPoint(0, -500), MPoint(600, -500), MPoint(300, -100)), true},
        {"isosceles of the wrong altitude", kBaseAltitude, isoscelesGiven("Altitude: ", 300), false,
         triangleAt(MPoint(0, -500), MPoint(600, -500), MPoint(300, -100)), false},
        {"isosceles lopsided", kBaseAltitude, isoscelesGiven("Altitude: ", 400), false,
         triangleAt(MPoint(0, -500), MPoint(600, -500), MPoint(200, -100)), false},
        {"right from hypotenuse and leg", kHypotenuseLeg, hlGiven, false,
         triangleAt(MPoint(0, -600), MPoint(400, -600), MPoint(0, -300)), true},
        {"not quite right", kHypotenuseLeg, hlGiven, false,
         triangleAt(MPoint(0, -600), MPoint(400, -600), MPoint(0, -290)), false},
        {"three sides", kSss, sssGiven(500), false,
         triangleAt(MPoint(0, -600), MPoint(400, -600), MPoint(0, -300)), true},
        {"three sides, one not given", kSss, sssGiven(450), false,
         triangleAt(MPoint(0, -600), MPoint(400, -600), MPoint(0, -300)), false},
        {"SAS", kSas, givenSas, false, [](MShape& s) { lettered(s, "A", "B", "C"); }, true},
        {"SAS with B and C exchanged", kSas, givenSas, false,
         [](MShape& s) { lettered(s, "A", "C", "B"); }, false},
        {"ASA", kAsa, givenAsa, false, [](MShape& s) { lettered(s, "A", "B", "C"); }, true},
        {"ASA with A and C exchanged", kAsa, givenAsa, false,
         [](MShape& s) { lettered(s, "C", "B", "A"); }, false},
        {"30-60-90", kThirtySixty, hypotenuse, false, legsTo(MPoint(500, 500 * kRoot3)), true},
        {"30-60-90 on the other side", kThirtySixty, hypotenuse, false,
         legsTo(MPoint(1500, -500 * kRoot3)), true},
        {"45-45-90 for 30-60-90", kThirtySixty, hypotenuse, false, legsTo(MPoint(1000, 1000)),
         false},
        {"copy with its arcs", kCopy, givenTriangle, true,
         [&](MShape& s) {
             redTriangle(s, o, MPoint(600, -1000), MPoint(0, -700));
             arc(s);
         },
         true},
        {"arcs left with the work hidden", kCopy, givenTriangle, false,
         [&](MShape& s) {
             redTriangle(s, o, MPoint(600, -1000), MPoint(0, -700));
             arc(s);
         },
         false},
        {"work shown but no arcs", kCopy, givenTriangle, true,
         triangleAt(o, MPoint(600, -1000), MPoint(0, -700)), false},
    };
    for (const auto& c : cases) {
        // Fresh figures for every row, since the builders only add elements and a leftover arc or
        // triangle would change the next verdict.
        MShape work, answer;
        c.given(work);
        c.drawn(answer);
        QString fault;
        // A title that is not taken ends the whole test, because a verdict on it would mean
        // nothing; a wrong verdict below is only recorded and the remaining rows still run.
        ASSERT_TRUE(TrianglesConstructionCheck::handles(QLatin1String(c.title))) << c.what;
        EXPECT_EQ(c.right, TrianglesConstructionCheck::check(work, answer, QLatin1String(c.title),
                                                             c.workShown, fault))
            << c.what << ": " << fault.toStdString();
    }
    // This title shares "Constructing" and "Half as" with a triangle one but asks for a segment,
    // so those words must not be enough to claim it.
    EXPECT_FALSE(
        TrianglesConstructionCheck::handles(QStringLiteral("Constructing a Line Segment Half as "
                                                           "Long")));
}

// Every construction of the topic, with the work shown and hidden, at every diagram size by
// turns, passes the check (ONDREL_TOPIC_SEEDS asks for more seeds).
TEST(TrianglesConstructionCheck, EveryConstructionOfTheTopicChecksOut)
{
    walkEveryConstruction("MConstructTrianglesGenerator", 11, 3);
}
