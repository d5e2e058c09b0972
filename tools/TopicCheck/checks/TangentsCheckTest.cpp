// The tangents check: lengths from the two right triangles a tangent makes, the perimeter from
// tangent lengths, hand-drawn figures read back (and refused where a tangent is not square to its
// radius), and every kind of question of the topic checking out.
#include "TangentsCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MCircle.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MQueryOptions.h"
#include "MTangentsToCircleGenerator.h"
#include "TangentFigurePoints.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

using Check = TangentsCheck;
const double n = -1;

TEST(TangentsCheck, LengthsFromTheRightTriangles)
{
    const struct
    {
        Check::Length asked;
        double radius, diameter, tangent, toCentre, outer, secant;
        double expected;
    } cases[] = {
        {Check::Radius, n, n, 4, 5, n, n, 3},      // d^2 - t^2
        {Check::Radius, n, n, 12, n, 8, n, 5},     // (r + 8)^2 = r^2 + 12^2
        {Check::Radius, n, n, 8, n, n, 10, 3},     // half the diameter from the secant
        {Check::Tangent, 3, n, n, 5, n, n, 4},     // the radius and the distance
        {Check::Tangent, 5, n, n, n, 8, n, 12},    // the distance as r plus the outer part
        {Check::Tangent, n, 6, n, n, n, 10, 8},    // tangent and diameter under the secant
        {Check::Tangent, 3, n, n, n, n, 10, 8},    // the radius stands for half the diameter
        {Check::ToCentre, 9, n, 12, n, n, n, 15},  // the hypotenuse
        {Check::OuterPart, 9, n, 12, n, n, n, 6},  // the part outside the circle
        {Check::OuterPart, n, n, 12, 13, n, n, 8}, // d - r with r from d and t
        {Check::Diameter, n, n, 8, n, n, 10, 6},   // twice the radius
        {Check::Secant, n, 2.5, 6, n, n, n, 6.5},  // decimals stay exact
        {Check::Radius, n, n, 4.5, 7.5, n, n, 6},
    };
    int k = 0;
    for (const auto& c : cases) {
        const double known[Check::LengthCount] = {c.radius,   c.diameter, c.tangent,
                                                  c.toCentre, c.outer,    c.secant};
        EXPECT_NEAR(c.expected, Check::lengthFrom(c.asked, known), 1e-9) << k++;
    }
    // A tangent alone fixes nothing; a tangent longer than the distance is no triangle.
    const double tangentOnly[Check::LengthCount] = {n, n, 5, n, n, n};
    EXPECT_TRUE(std::isnan(Check::lengthFrom(Check::Radius, tangentOnly)));
    const double impossible[Check::LengthCount] = {n, n, 6, 5, n, n};
    EXPECT_TRUE(std::isnan(Check::lengthFrom(Check::Radius, impossible)));
}

TEST(TangentsCheck, TangentExactlyWhenTheShownLengthsSatisfyPythagoras)
{
    const struct
    {
        double radius, diameter, tangent, toCentre, outer, secant;
        bool tangentShown;
    } cases[] = {
        {3, n, 4, 5, n, n, true},    // 3, 4, 5
        {3, n, 4, n, 2, n, true},    // the distance as 3 + 2
        {3, n, 4, 6, n, n, false},   // the hypotenuse moved
        {3, n, 4.1, 5, n, n, false}, // a leg moved by a tenth
        {n, 6, 4, n, n, 7.2, false}, // 16 + 36 is not 7.2 squared
        {n, 8, 6, n, n, 10, true},   // tangent 6, diameter 8, secant 10
        {4, n, 6, n, n, 10, true},   // the radius half of the diameter
        {n, 8, 6, n, n, 10.5, false}, {2.5, n, 6, 6.5, n, n, true}, // decimals
    };
    int k = 0;
    for (const auto& c : cases) {
        const double known[Check::LengthCount] = {c.radius,   c.diameter, c.tangent,
                                                  c.toCentre, c.outer,    c.secant};
        bool decided = false;
        const bool tangent = Check::satisfiesRelation(known, decided);
        EXPECT_TRUE(decided) << k;
        EXPECT_EQ(c.tangentShown, tangent) << k;
        ++k;
    }
    const double twoOnly[Check::LengthCount] = {3, n, 4, n, n, n};
    bool decided = true;
    Check::satisfiesRelation(twoOnly, decided);
    EXPECT_FALSE(decided);
}

TEST(TangentsCheck, PerimeterIsTwiceTheTangentLengths)
{
    const struct
    {
        int corners;
        double tangent[4];
        double side[4];
        double expected;
    } cases[] = {
        // side 1 = 11.3 with its first part 5.1: t2 = 6.2; side 3 gives t3
        {3, {5.1, n, n, n}, {11.3, n, 14, n}, 2 * (5.1 + 6.2 + 8.9)},
        {3, {8, 6, n, n}, {n, 13, n, n}, 2 * (8 + 6 + 7)},
        {4, {9, n, n, n}, {n, 12.5, 14, 17}, 2 * (9 + 6.5 + 6 + 8)},
        {4, {10, n, 3, 4.5}, {15, n, n, n}, 2 * (10 + 5 + 3 + 4.5)},
    };
    int k = 0;
    for (const auto& c : cases)
        EXPECT_NEAR(c.expected, Check::perimeterFrom(c.corners, c.tangent, c.side), 1e-9) << k++;
    // Not every tangent length fixed; labels that contradict each other.
    const double open[4] = {5, n, n, n}, openSides[4] = {n, 12, n, n};
    EXPECT_TRUE(std::isnan(Check::perimeterFrom(3, open, openSides)));
    const double both[4] = {5, 6, 7, n}, wrongSide[4] = {12, n, n, n};
    EXPECT_TRUE(std::isnan(Check::perimeterFrom(3, both, wrongSide)));
}

// The radius figure of a tangent of length t to a circle of radius r, drawn to scale at 100 units
// to one, labelled with the texts given for the tangent, the radius and the segment to the
// centre (empty: unlabelled), with A and B naming the tangent when letters is set; skewed turns
// the tangent's outside end off the square.
MMathList radiusFigure(double r, double t, const char* tangent, const char* radius,
                       const char* toCentre, bool letters = true, double skewed = 0)
{
    const double unit = 100;
    const double theta = 2 * std::atan(r / t) * 180 / M_PI;
    const std::array<MPoint, 8> p = tangentFigurePoints(r * unit, theta);
    MCircle circle(p[3], r * unit, CString());
    const MPoint outside(p[1].x, p[1].y + skewed);
    auto* touching = new MLineSegment(p[0], outside, CString());
    auto* toO = new MLineSegment(outside, p[3], CString());
    auto* radial = new MLineSegment(p[3], p[0], CString());
    for (auto* segment : {touching, toO, radial})
        circle.addElement(segment);
    const auto label = [](MLineSegment* segment, const char* text) {
        if (*text)
            segment->addLabel(MLabel(text, MPoint(0, 0), MLabel::Centred), true, 0.5, 0,
                              MLabel::ModeAlong, CString(), false);
    };
    label(touching, tangent);
    label(radial, radius);
    if (*toCentre)
        toO->addSideLabel(MLabel(toCentre, MPoint(0, 0), MLabel::Centred), 0, 1, true, 0.5, 0, 0,
                          MLabel::ModeAlong);
    if (!letters)
        return MMathList(MMathObject(static_cast<const MShape&>(circle)));
    circle.addLabelAtPoint(MLabel("A", MPoint(0, 0), MLabel::Centred), p[0], MVector(p[3], p[0]),
                           50, MLabel::ModeAlong, CString());
    circle.addAngleLabel(MLabel("B", MPoint(0, 0), MLabel::Centred), p[0], outside, p[3], 50,
                         MLabel::ModeAlong, CString(), 0);
    return MMathList(MMathObject(static_cast<const MShape&>(circle)));
}

MMathList text(const char* shown)
{
    return MMathList(MMathObject(CString(shown)));
}

TEST(TangentsCheck, ReadsHandDrawnFigures)
{
    const struct
    {
        MMathList statement;
        Check::Kind kind;
        const char* right;
        const char* wrong;
    } cases[] = {
        {radiusFigure(9, 12, "12", "9", "15"), Check::TangentTest, "Tangent", "Not tangent"},
        {radiusFigure(9, 12, "12", "9", "16"), Check::TangentTest, "Not tangent", "Tangent"},
        {radiusFigure(9, 12, "12", "9", "?", false), Check::MissingSegment, "15", "16"},
        {radiusFigure(9, 12, "?", "9", "15", false), Check::MissingSegment, "12", "15"},
        {radiusFigure(9, 12, "12", "?", "15", false), Check::MissingSegment, "9", "3"},
    };
    int k = 0;
    for (const auto& c : cases) {
        Check check;
        QString fault;
        ASSERT_TRUE(check.read(c.statement, c.kind, fault)) << k << " " << fault.toStdString();
        EXPECT_TRUE(check.isRight(text(c.right))) << k;
        EXPECT_FALSE(check.isRight(text(c.wrong))) << k;
        EXPECT_TRUE(check.answerFormFault(text(c.right)).isEmpty()) << k;
        ++k;
    }
}

TEST(TangentsCheck, RefusesFiguresThatAreNotTangents)
{
    QString fault;
    Check check;
    // The outside end moved 60 units off the square: the line no longer touches the circle.
    EXPECT_FALSE(
        check.read(radiusFigure(9, 12, "12", "9", "15", true, 60), Check::TangentTest, fault));
    // Two lengths alone decide nothing.
    EXPECT_FALSE(check.read(radiusFigure(9, 12, "12", "9", ""), Check::TangentTest, fault));
    // A length asked twice.
    EXPECT_FALSE(
        check.read(radiusFigure(9, 12, "?", "?", "15", false), Check::MissingSegment, fault));
}

TEST(TangentsCheck, EveryKindChecksOut)
{
    const char* kClass = "MTangentsToCircleGenerator";
    for (int kind = 0; kind <= 5; ++kind) {
        for (int format : {8, 9}) {
            auto set = makeTopicSet(kClass, TopicStart::Defaults, format);
            ASSERT_TRUE(set);
            auto* typed = dynamic_cast<MTangentsToCircleGenerator*>(set.get());
            ASSERT_TRUE(typed);
            // Kind 5 stands for solve for x with the pseudo-quadratic form allowed.
            typed->questionKind = std::min(kind, 4);
            typed->pseudoQuadratic = kind == 5;
            typed->optionsToDialog();
            const auto questions = makeTopicQuestions(*set, 25, 4100 + kind);
            int q = 0;
            for (const auto& question : questions) {
                ASSERT_TRUE(question) << kind << " " << q;
                const QStringList faults =
                    checkMadeQuestion(kClass, *question, *set, format,
                                      QStringLiteral("kind %1 question %2").arg(kind).arg(q));
                EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                ++q;
            }
        }
    }
}

TEST(TangentsCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MTangentsToCircleGenerator"), 6);
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
