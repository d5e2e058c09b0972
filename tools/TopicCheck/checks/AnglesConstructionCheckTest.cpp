// The angle construction check: hand-drawn copies, doubles, sums, differences and fixed angles on
// hand-made given angles, right ones passed and wrong ones (a wrong measure, a sum whose arc goes
// the wrong way round, a label that misstates the angle or stands outside it, work left in the
// answer) refused; then every construction of the topic, with the work shown and hidden,
// checking out.
#include "AnglesConstructionCheck.h"
#include "ConstructionWalk.h"

#include "MArc.h"
#include "MElementStyle.h"
#include "MLabel.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Build = std::function<void(MShape&)>;

MPoint along(const MPoint& from, double degrees, double length)
{
    return from + MVector(degrees) * length;
}

void segment(MShape& shape, const MPoint& a, const MPoint& b, const MElementStyle& style)
{
    auto* s = new MSimpleLineSegment(a, b, CString());
    s->style() = style;
    shape.addElement(s);
}
// Plain rays along +x and at the angle, 600 long.
void givenAngle(MShape& shape, const MPoint& vertex, double degrees)
{
    shape.addElement(new MSimpleLineSegment(vertex, along(vertex, 0, 600), CString()));
    shape.addElement(new MSimpleLineSegment(vertex, along(vertex, degrees, 600), CString()));
}
void redAngle(MShape& shape, const MPoint& vertex, double degrees)
{
    segment(shape, vertex, along(vertex, 0, 600), MElementStyle::answerStyle());
    segment(shape, vertex, along(vertex, degrees, 600), MElementStyle::answerStyle());
}
// The arc marking an angle: counter-clockwise from -10 to degrees + 10.
void measureArc(MShape& shape, const MPoint& vertex, double degrees)
{
    auto* arc = new MArc(vertex, 450, -10, degrees + 10, degrees + 20 < 180, CString());
    arc->setStyle(MElementStyle::arcStyle());
    shape.addElement(arc);
}
void label(MShape& shape, const char* text, const MPoint& at)
{
    shape.addElement(new MLabel(CString(text), at, MLabel::Centred));
}

const MPoint kOrigin(0, 0);
const MPoint kSecond(800, 0);
const MPoint kBelow(400, -900);

const char kCopy[] = "Constructing a Congruent Angle";
const char kTwice[] = "Constructing Twice an Angle";
const char kSum[] = "Constructing the Sum of Two Angles";
const char kDifference[] = "Constructing the Difference of Two Angles";

struct Case
{
    const char* what;
    QString title;
    Build given;
    Build drawn;
    bool workShown;
    bool right;
};

// The constructed angle at kBelow with its measure arc (of marked degrees) and a compass arc.
Build made(double degrees, double marked)
{
    return [=](MShape& s) {
        redAngle(s, kBelow, degrees);
        measureArc(s, kBelow, marked);
        s.addCompassArc(along(kBelow, 0, 450), along(kBelow, degrees, 450), CString());
    };
}
Build withGivenArcs(Build result, std::vector<std::pair<MPoint, double>> given)
{
    return [=](MShape& s) {
        for (const auto& g : given)
            measureArc(s, g.first, g.second);
        result(s);
    };
}

TEST(AnglesConstructionCheck, HandDrawnConstructions)
{
    const QString thirty = QString::fromUtf8("Constructing a 30° Angle");
    const QString right = QString::fromUtf8("Constructing a 90° Angle");
    const Build one40 = [](MShape& s) { givenAngle(s, kOrigin, 40); };
    const Build one35 = [](MShape& s) { givenAngle(s, kOrigin, 35); };
    const Build pair120and40 = [](MShape& s) {
        givenAngle(s, kOrigin, 120);
        givenAngle(s, kSecond, 40);
    };
    const Build pair150and100 = [](MShape& s) {
        givenAngle(s, kOrigin, 150);
        givenAngle(s, kSecond, 100);
    };
    const Build pair100and40 = [](MShape& s) {
        givenAngle(s, kOrigin, 100);
        givenAngle(s, kSecond, 40);
    };
    const Build nothing = [](MShape&) {};
    // 30 degrees at the origin: base and the ray at 30, the label in the wedge near 15 degrees.
    const Build thirtyDrawn = [](MShape& s) {
        segment(s, kOrigin, MPoint(2000, 0), MElementStyle::answerStyle());
        segment(s, kOrigin, along(kOrigin, 30, 1700), MElementStyle::answerStyle());
    };
    const Build thirtyLabelled = [&](MShape& s) {
        thirtyDrawn(s);
        label(s, "30°", along(kOrigin, 15, 600));
    };
    // The angle in a semicircle at V = 900 (cos 60, sin 60): the chords meet at V.
    const MPoint v = along(kOrigin, 60, 900);
    const Build rightDrawn = [v](MShape& s) {
        segment(s, MPoint(900, 0), v, MElementStyle::answerStyle());
        segment(s, MPoint(-900, 0), v, MElementStyle::answerStyle());
        label(s, "90°", along(v, -90, 200));
    };
    const Build o40 = [](MShape& s) { measureArc(s, kOrigin, 40); };

    const std::vector<Case> cases = {
        {"copy", kCopy, one40, withGivenArcs(made(40, 40), {{kOrigin, 40}}), true, true},
        {"copy, work hidden", kCopy, one40, [](MShape& s) { redAngle(s, kBelow, 40); }, false,
         true},
        {"copy 5 degrees wide", kCopy, one40, withGivenArcs(made(45, 45), {{kOrigin, 40}}), true,
         false},
        {"copy, arcs left with the work hidden", kCopy, one40,
         withGivenArcs(made(40, 40), {{kOrigin, 40}}), false, false},
        {"copy, no arc over the given angle", kCopy, one40, made(40, 40), true, false},
        {"copy, three red rays", kCopy, one40,
         [&](MShape& s) {
             withGivenArcs(made(40, 40), {{kOrigin, 40}})(s);
             segment(s, kBelow, along(kBelow, 80, 600), MElementStyle::answerStyle());
         },
         true, false},
        {"twice", kTwice, one35, withGivenArcs(made(70, 70), {{kOrigin, 35}}), true, true},
        {"twice, only copied", kTwice, one35, withGivenArcs(made(35, 35), {{kOrigin, 35}}), true,
         false},
        {"sum", kSum, pair120and40, withGivenArcs(made(160, 160), {{kOrigin, 120}, {kSecond, 40}}),
         true, true},
        {"sum of 250, rays 110 apart", kSum, pair150and100,
         withGivenArcs(made(250, 250), {{kOrigin, 150}, {kSecond, 100}}), true, true},
        {"sum of 250 marked as 110", kSum, pair150and100,
         withGivenArcs(made(110, 110), {{kOrigin, 150}, {kSecond, 100}}), true, false},
        {"sum, the second given angle unmarked", kSum, pair120and40,
         withGivenArcs(made(160, 160), {{kOrigin, 120}}), true, false},
        {"difference inside the arc of the larger", kDifference, pair100and40,
         withGivenArcs(made(60, 100), {{kOrigin, 100}, {kSecond, 40}}), true, true},
        {"difference marked as itself", kDifference, pair100and40,
         withGivenArcs(made(60, 60), {{kOrigin, 100}, {kSecond, 40}}), true, false},
        {"difference drawn as the sum", kDifference, pair100and40,
         withGivenArcs(made(140, 100), {{kOrigin, 100}, {kSecond, 40}}), true, false},
        {"difference, one given angle only", kDifference, one40,
         withGivenArcs(made(40, 40), {{kOrigin, 40}}), true, false},
        {"30 degrees, work hidden", thirty, nothing, thirtyLabelled, false, true},
        {"30 degrees with its arcs", thirty, nothing,
         [&](MShape& s) {
             thirtyLabelled(s);
             s.addCompassArc(kOrigin, along(kOrigin, 60, 2000), CString());
         },
         true, true},
        {"30 degrees labelled 45", thirty, nothing,
         [&](MShape& s) {
             thirtyDrawn(s);
             label(s, "45°", along(kOrigin, 15, 600));
         },
         false, false},
        {"30 degrees unlabelled", thirty, nothing, thirtyDrawn, false, false},
        {"30 degrees labelled outside the angle", thirty, nothing,
         [&](MShape& s) {
             thirtyDrawn(s);
             label(s, "30°", along(kOrigin, 60, 600));
         },
         false, false},
        {"35 degrees labelled 30", thirty, nothing,
         [](MShape& s) {
             segment(s, kOrigin, MPoint(2000, 0), MElementStyle::answerStyle());
             segment(s, kOrigin, along(kOrigin, 35, 1700), MElementStyle::answerStyle());
             label(s, "30°", along(kOrigin, 15, 600));
         },
         false, false},
        {"30 degrees on a given figure", thirty, one40, thirtyLabelled, false, false},
        {"angle in a semicircle", right, nothing, rightDrawn, false, true},
        {"chords not meeting on the circle", right, nothing,
         [](MShape& s) {
             segment(s, MPoint(900, 0), MPoint(300, 700), MElementStyle::answerStyle());
             segment(s, MPoint(-900, 0), MPoint(300, 700), MElementStyle::answerStyle());
             label(s, "90°", MPoint(300, 500));
         },
         false, false},
        {"given arc only, on a copy", kCopy, one40, o40, true, false},
    };
    for (const Case& c : cases) {
        MShape work, answer;
        c.given(work);
        c.drawn(answer);
        QString fault;
        const bool passed =
            AnglesConstructionCheck::check(work, answer, c.title, c.workShown, fault);
        EXPECT_EQ(c.right, passed) << c.what << ": " << fault.toStdString();
        if (!c.right) {
            EXPECT_FALSE(fault.isEmpty()) << c.what;
        }
    }
}

TEST(AnglesConstructionCheck, HandlesTheAngleTitlesOnly)
{
    for (const char* title :
         {kCopy, kTwice, kSum, kDifference, "Constructing a 30° Angle", "Constructing a 45° Angle",
          "Constructing a 60° Angle", "Constructing a 90° Angle"})
        EXPECT_TRUE(AnglesConstructionCheck::handles(QString::fromUtf8(title))) << title;
    // The bisector shares its title with the angle bisector topic and is checked with it; the
    // segment sums and differences are the line segment topic's.
    for (const char* title :
         {"Constructing the Bisector of an Angle", "Constructing the Sum of Two Line Segments",
          "Constructing the Difference of Two Line Segments",
          "Constructing a Congruent Line Segment"})
        EXPECT_FALSE(AnglesConstructionCheck::handles(QString::fromUtf8(title))) << title;
}

// Every construction of the topic, with the work shown and hidden, at every diagram size by
// turns, passes the check; a few seeds each (ONDREL_TOPIC_SEEDS asks for more).
TEST(AnglesConstructionCheck, EveryConstructionOfTheTopicChecksOut)
{
    walkEveryConstruction("MConstructAnglesGenerator", 9, 4);
}

} // namespace
