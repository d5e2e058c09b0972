// The arcs-and-chords check: x from the labelled lengths by the perpendicular-bisector relation, a
// hand-drawn figure read back, figures whose labels do not fit the drawing refused, and every
// complexity and preset of the topic checking out.
#include "ArcsChordsCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MArcsChordsGenerator.h"
#include "MCircle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Check = ArcsChordsCheck;

TEST(ArcsChordsCheck, UnknownFromTheLabelledLengths)
{
    const double n = -1;
    const struct
    {
        Check::Kind asked;
        double radius, distance, halfChord, top, diameter;
        double expected;
    } cases[] = {
        {Check::HalfChord, n, n, 7.5, n, n, 7.5},     // the other half of the chord
        {Check::HalfChord, 10, 6, n, n, n, 8},        // root of r^2 - d^2
        {Check::HalfChord, n, 6, n, n, 20, 8},        // the radius from the diameter
        {Check::HalfChord, 9, 4, n, n, n, 8.1},       // 8.06 to the tenth
        {Check::Radius, 12, n, n, n, n, 12},          // radii are equal
        {Check::Radius, n, 6.2, n, 3.8, n, 10},       // OM + MT
        {Check::Radius, n, 6, 8, n, n, 10},           // root of d^2 + c^2
        {Check::Radius, n, 5, 6, n, n, 7.8},          // 7.81 to the tenth
        {Check::Distance, 10, n, n, 4, n, 6},         // r - MT
        {Check::Distance, 10, n, 8, n, n, 6},         // root of r^2 - c^2
        {Check::Top, 10, 6.5, n, n, n, 3.5},          // r - d
        {Check::Top, 9, n, 4, n, n, 0.9},             // 9 - 8.1: the root rounded first
        {Check::Top, n, n, 8, n, 20, 4},              // r from the diameter
        {Check::Diameter, n, 6, n, 4, n, 20},         // twice OM + MT
        {Check::Diameter, 7.5, n, n, n, n, 15},       // twice the radius
    };
    for (const auto& c : cases) {
        const double known[Check::KindCount] = {c.radius, c.distance, c.halfChord, c.top,
                                                c.diameter};
        EXPECT_NEAR(c.expected, Check::unknownFrom(c.asked, known), 1e-9) << c.asked;
    }
    // Not enough shown: a half chord from the top piece alone, the distance from the radius alone.
    const double onlyTop[Check::KindCount] = {n, n, n, 4, n};
    EXPECT_TRUE(std::isnan(Check::unknownFrom(Check::HalfChord, onlyTop)));
    const double onlyRadius[Check::KindCount] = {10, n, n, n, n};
    EXPECT_TRUE(std::isnan(Check::unknownFrom(Check::Distance, onlyRadius)));
}

// A circle of radius 1000 about the origin, drawn 100 units to one: the chord at height 600, its
// half 800 long, the top piece 400. Each label stands just beside its segment's middle.
enum Seg
{
    OA,
    OB,
    OM,
    AM,
    MB,
    MT,
    AAPrime
};
const MPoint kA(-800, 600), kB(800, 600), kM(0, 600), kT(0, 1000), kO(0, 0), kAPrime(800, -600);
const MPoint kEnds[][2] = {{kO, kA}, {kO, kB}, {kO, kM}, {kA, kM}, {kM, kB}, {kM, kT}, {kA, kAPrime}};
const MPoint kLabelAt[] = {{-436, 252}, {436, 252}, {50, 300}, {-400, 650},
                           {400, 650},  {50, 800},  {36, 48}};

struct Shown
{
    Seg segment;
    const char* text;
};

MMathList figure(std::initializer_list<Shown> shown, std::initializer_list<Seg> bare = {},
                 MPoint topLabel = kLabelAt[MT])
{
    MCircle circle(0, 0, 1000, CString());
    circle.addCenterPoint(CString());
    for (const Shown& s : shown) {
        circle.addElement(new MLineSegment(kEnds[s.segment][0], kEnds[s.segment][1], CString()));
        circle.addElement(new MLabel(s.text, s.segment == MT ? topLabel : kLabelAt[s.segment],
                                     MLabel::Centred, CString()));
    }
    for (Seg s : bare)
        circle.addElement(new MLineSegment(kEnds[s][0], kEnds[s][1], CString()));
    circle.addRightAngleBracket(kO, kM, kA, 1.0, 255, CString());
    return MMathList(MMathObject(static_cast<const MShape&>(circle)));
}

MMathList text(const char* shown)
{
    return MMathList(MMathObject(CString(shown)));
}

TEST(ArcsChordsCheck, ReadsTheFigureAndFindsX)
{
    const struct
    {
        MMathList statement;
        const char* right;
        const char* wrong;
    } cases[] = {
        {figure({{OA, "10"}, {OM, "6"}, {AM, "x"}}, {MB}), "8", "6"},
        {figure({{OA, "10"}, {AM, "8"}, {OM, "x"}}, {MB}), "6", "8"},
        {figure({{OM, "6"}, {MB, "8"}, {OA, "x"}}, {AM}), "10", "14"},
        {figure({{OA, "10"}, {MB, "8"}, {MT, "x"}}, {AM, OM}), "4", "6"},
        {figure({{MB, "8"}, {AM, "x"}}, {OM}), "8", "8.1"},
        {figure({{OM, "6"}, {MT, "4"}, {OB, "x"}}, {AM, MB}), "10", "20"},
        {figure({{OM, "6"}, {MT, "4"}, {AAPrime, "x"}}, {AM, MB}), "20", "10"},
        {figure({{AAPrime, "20"}, {OM, "6"}, {MT, "x"}}, {AM, MB}), "4", "16"},
    };
    int k = 0;
    for (const auto& c : cases) {
        Check check;
        QString fault;
        ASSERT_TRUE(check.read(c.statement, fault)) << k << " " << fault.toStdString();
        EXPECT_TRUE(check.isRight(text(c.right))) << k;
        EXPECT_FALSE(check.isRight(text(c.wrong))) << k;
        EXPECT_TRUE(check.answerFormFault(text(c.right)).isEmpty()) << k;
        ++k;
    }
    Check check;
    EXPECT_FALSE(check.answerFormFault(text("8.06")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(text("x = 8")).isEmpty());
}

TEST(ArcsChordsCheck, RefusesFiguresThatDoNotFit)
{
    const struct
    {
        MMathList statement;
        const char* fault;
    } cases[] = {
        // The distance labelled 7 where the drawing shows 6.
        {figure({{OA, "10"}, {OM, "7"}, {AM, "x"}}, {MB}), "measuring"},
        {figure({{OA, "x"}, {OM, "6"}, {AM, "x"}}, {MB}), "marked x"},
        {figure({{OA, "10"}, {OM, "6"}}, {MB, AM}), "marked x"},
        // Only the top piece shown: the half chord does not follow.
        {figure({{MT, "4"}, {AM, "x"}}, {OM}), "do not fix"},
        {figure({{OA, "ten"}, {AM, "x"}}, {OM}), "reads"},
        // A label on the circle's outline.
        {figure({{OA, "10"}, {OM, "6"}, {AM, "x"}, {MT, "4"}}, {MB}, MPoint(0, 1000)), "runs through"},
        {text("8"), "not one figure"},
    };
    int k = 0;
    for (const auto& c : cases) {
        Check check;
        QString fault;
        EXPECT_FALSE(check.read(c.statement, fault)) << k;
        EXPECT_TRUE(fault.contains(QLatin1String(c.fault))) << k << " " << fault.toStdString();
        EXPECT_FALSE(check.isRight(text("8"))) << k;
        ++k;
    }
}

TEST(ArcsChordsCheck, EveryComplexityChecksOut)
{
    const char kClass[] = "MArcsChordsGenerator";
    for (int complexity = 0; complexity < 4; ++complexity) {
        for (int format : {8, 9}) {
            auto set = makeTopicSet(kClass, TopicStart::Defaults, format);
            auto* topic = dynamic_cast<MArcsChordsGenerator*>(set.get());
            ASSERT_TRUE(topic);
            topic->complexity = complexity;
            topic->optionsToDialog();
            const QString where = QStringLiteral("%1/%2").arg(complexity).arg(format);
            for (auto& question : makeTopicQuestions(*set, 25, 11 + complexity)) {
                ASSERT_TRUE(question) << where.toStdString();
                const QStringList faults =
                    checkMadeQuestion(QString::fromLatin1(kClass), *question, *set, format, where);
                EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
            }
        }
    }
}

TEST(ArcsChordsCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MArcsChordsGenerator"), 6);
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
