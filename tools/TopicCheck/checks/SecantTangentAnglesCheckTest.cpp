// The secant-and-tangent-angles check: hand-drawn figures of each vertex position read back and
// their answers worked out from the shown measures, figures whose labels do not fit the drawing
// refused, and every kind, find, complexity and preset of the topic checking out.
#include "SecantTangentAnglesCheck.h"
#include "OptionSweep.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MCircle.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MSecantTangentAnglesGenerator.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "ValueMathLists.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Check = SecantTangentAnglesCheck;

MLabel measure(const char* shown)
{
    if (QByteArray(shown) == "?")
        return MLabel("?", MPoint(0, 0), 0x44, CString());
    const QByteArray text(shown);
    const bool degrees = text.endsWith("°");
    const QByteArray body = degrees ? text.left(text.size() - 2) : text;
    std::unique_ptr<MLabel> made(
        makeExpressionLabel(MExpression(body.constData()), degrees ? "°" : "", 9, 0));
    return *made;
}

MMathList statementOf(const MCircle& circle, const MMathList& given = MMathList())
{
    MVerticalList lines;
    if (given.count() > 0) {
        lines.addLine(given);
        lines.addLine(MMathObject(" "));
    }
    lines.addLine(MMathObject(static_cast<const MShape&>(circle)));
    return MMathList(MMathObject(lines));
}

// Two tangents from (1200, 0) to the circle of radius 600: the angle 60, the near arc 120 and the
// far arc 240.
MMathList twoTangents(const char* a, const char* b, const char* c)
{
    MCircle circle(0, 0, 600, CString());
    const MPoint t1(300, 519.6152422706632), p(1200, 0), t2(300, -519.6152422706632);
    circle.addElement(new MLineSegment(t1, p, CString()));
    circle.addElement(new MLineSegment(p, t2, CString()));
    if (a)
        circle.addAngleCallout(measure(a), 1, t1, p, t2, MVector(t1, p).rotated(100), 300, 0,
                               MLabel::ModeAlong, 0xFF0000, CString(), 0);
    if (b)
        circle.addInnerLabel(measure(b), 0, 40, MLabel::ModeAlong, CString());
    if (c)
        circle.addOuterLabel(measure(c), 180, 40, MLabel::ModeAlong, CString());
    return statementOf(circle);
}

// Two chords of the circle of radius 700 crossing inside: arcs 100, 80, 60 and 120 clockwise
// from the top; the angle over the arcs 100 and 60 is 80.
MMathList twoChords(const char* a, const char* b, const char* c)
{
    MCircle circle(0, 0, 700, CString());
    const MPoint q1 = circle.pointAtAngle(90), q2 = circle.pointAtAngle(-10),
                 q3 = circle.pointAtAngle(-90), q4 = circle.pointAtAngle(210);
    circle.addElement(new MLineSegment(q1, q3, CString()));
    circle.addElement(new MLineSegment(q4, q2, CString()));
    // The chords cross on the line x = 0.
    const double slope = (q2.y - q4.y) / (q2.x - q4.x);
    const MPoint v(0, q4.y - slope * q4.x);
    circle.addAngleLabelAt(measure(a), q1, v, q2, 30, MLabel::ModeInAngle, CString(), 0, 0);
    circle.addOuterLabel(measure(b), 40, 40, MLabel::ModeAlong, CString());
    circle.addOuterLabel(measure(c), 240, 40, MLabel::ModeAlong, CString());
    return statementOf(circle);
}

// An inscribed angle at the top of the circle of radius 600 over the arc from 170 to 270 degrees,
// or from `from` to `to` counter-clockwise with the arc's label at `label` degrees.
MMathList inscribed(const char* a, const char* b, double from = 170, double to = 270,
                    double label = 220)
{
    MCircle circle(0, 0, 600, CString());
    const MPoint p1 = circle.pointAtAngle(from), v = circle.pointAtAngle(90),
                 p2 = circle.pointAtAngle(to);
    circle.addElement(new MLineSegment(p1, v, CString()));
    circle.addElement(new MLineSegment(v, p2, CString()));
    circle.addAngleLabelAt(measure(a), p1, v, p2, 30, MLabel::ModeInAngle, CString(), 0, 0);
    circle.addOuterLabel(measure(b), label, 40, MLabel::ModeAlong, CString());
    return statementOf(circle);
}

MMathList degrees(double value)
{
    return makeNumberMathList(value, true, 12);
}

MMathList plain(int value)
{
    return MMathList(MMathObject(MExpression(value)));
}

TEST(SecantTangentAnglesCheck, WorksOutTheAnswerFromTheShownMeasures)
{
    const struct
    {
        MMathList statement;
        MMathList right;
        MMathList wrong;
    } cases[] = {
        // Outside: 2A = C - B, and two tangents leave B + C = 360.
        {twoTangents("?", "120°", nullptr), degrees(60), degrees(120)},
        {twoTangents("60°", nullptr, "?"), degrees(240), degrees(120)},
        {twoTangents("60°", "?", "240°"), degrees(120), degrees(60)},
        {twoTangents("2x+10", "120°", nullptr), plain(25), degrees(25)},
        {twoTangents("60°", "3x", "x+200"), plain(40), plain(20)},
        // Inside: 2A = B + C.
        {twoChords("?", "100°", "60°"), degrees(80), degrees(20)},
        {twoChords("80°", "?", "60°"), degrees(100), degrees(110)},
        {twoChords("x+70", "100°", "60°"), plain(10), plain(80)},
        // On the circle: 2A = B.
        {inscribed("?", "100°"), degrees(50), degrees(100)},
        {inscribed("50°", "?"), degrees(100), degrees(50)},
        {inscribed("x+40", "10x"), plain(10), plain(5)},
        // The vertex halfway along the other arc: the chords from 90 to 155 and 25 degrees over
        // the arc of 230 through 270.
        {inscribed("?", "230°", 155, 25, 270), degrees(115), degrees(230)},
        {inscribed("115°", "?", 155, 25, 270), degrees(230), degrees(130)},
    };
    int k = 0;
    for (const auto& c : cases) {
        Check check;
        QString fault;
        ASSERT_TRUE(check.read(c.statement, fault)) << k << " " << fault.toStdString();
        EXPECT_TRUE(check.isRight(c.right)) << k << " expected " << check.expected();
        EXPECT_FALSE(check.isRight(c.wrong)) << k;
        EXPECT_TRUE(check.answerFormFault(c.right).isEmpty()) << k;
        ++k;
    }
}

TEST(SecantTangentAnglesCheck, RefusesQuestionsThatDoNotFitTheirFigure)
{
    const struct
    {
        MMathList statement;
        const char* fault;
    } cases[] = {
        // A 70 degree label where the tangents meet at 60.
        {twoTangents("70°", "?", nullptr), "drawn"},
        {twoTangents("?", "?", nullptr), "more than one"},
        // x with one slope in A and C, B left out: 2A + (360 - C) - C loses x.
        {twoTangents("x+30", nullptr, "x+210"), "do not fix x"},
        {twoChords("?", "100°", "70°"), "drawn"},
        {inscribed("50°", "100°"), "nothing is asked"},
        {MMathList(MMathObject(CString("60"))), "figure"},
    };
    int k = 0;
    for (const auto& c : cases) {
        Check check;
        QString fault;
        EXPECT_FALSE(check.read(c.statement, fault)) << k;
        EXPECT_TRUE(fault.contains(QLatin1String(c.fault))) << k << " " << fault.toStdString();
        EXPECT_FALSE(check.isRight(degrees(60))) << k;
        ++k;
    }
}

TEST(SecantTangentAnglesCheck, EveryKindFindAndComplexityChecksOut)
{
    const char kClass[] = "MSecantTangentAnglesGenerator";
    for (int kind = 0; kind < 6; ++kind) {
        for (int complexity = 0; complexity < 3; ++complexity) {
            for (int find = 0; find < 2; ++find) {
                const int format = (kind + complexity + find) % 2 ? 8 : 9;
                auto set = makeTopicSet(kClass, TopicStart::Defaults, format);
                auto* topic = dynamic_cast<MSecantTangentAnglesGenerator*>(set.get());
                ASSERT_TRUE(topic);
                qint32 MSecantTangentAnglesValues::*const flags[6] = {
                    &MSecantTangentAnglesValues::kindEnabled0,
                    &MSecantTangentAnglesValues::kindEnabled1,
                    &MSecantTangentAnglesValues::kindEnabled2,
                    &MSecantTangentAnglesValues::kindEnabled3,
                    &MSecantTangentAnglesValues::kindEnabled4,
                    &MSecantTangentAnglesValues::kindEnabled5};
                for (int k = 0; k < 6; ++k)
                    topic->*flags[k] = k == kind;
                topic->find = find;
                topic->complexity = complexity;
                topic->optionsToDialog();
                const QString where =
                    QStringLiteral("%1/%2/%3/%4").arg(kind).arg(complexity).arg(find).arg(format);
                for (auto& question : makeTopicQuestions(*set, 8, 31 + kind + 7 * complexity)) {
                    ASSERT_TRUE(question) << where.toStdString();
                    const QStringList faults = checkMadeQuestion(QString::fromLatin1(kClass),
                                                                 *question, *set, format, where);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                }
            }
        }
    }
}

// Two tangents in a solve-for-x set: now and then every measure is written in x and one label
// is left out; the two shown forms must still fix x, which they do not when their slopes cancel.
TEST(SecantTangentAnglesCheck, TangentFiguresWithALabelLeftOutStillFixX)
{
    const char kClass[] = "MSecantTangentAnglesGenerator";
    auto set = makeTopicSet(kClass, TopicStart::Defaults, 9);
    auto* topic = dynamic_cast<MSecantTangentAnglesGenerator*>(set.get());
    ASSERT_TRUE(topic);
    topic->kindEnabled1 = topic->kindEnabled2 = topic->kindEnabled3 = topic->kindEnabled4 =
        topic->kindEnabled5 = 0;
    topic->complexity = MSecantTangentAnglesValues::SolveForX;
    topic->optionsToDialog();
    for (auto& question : makeTopicQuestions(*set, 100, 6)) {
        ASSERT_TRUE(question);
        const QStringList faults =
            checkMadeQuestion(QString::fromLatin1(kClass), *question, *set, 9, "tangents");
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

// Questions as the topic makes them at these lists and seeds: seed 25 of the first draws an
// inscribed angle whose vertex is, to rounding, the middle of the arc it does not intercept (the
// intercepted arc is still the one away from the vertex); seed 120 of the second asks for the arc
// ADB, the near and far arcs of a tangent and a secant added, whose ends meet at the tangent point
// a hair short of a full turn. The right answer checks out; any other choice put in its place is
// reported.
TEST(SecantTangentAnglesCheck, ArcsReadToRoundingCheckOut)
{
    const QString topic = QStringLiteral("MSecantTangentAnglesGenerator");
    for (const auto& made : {std::make_pair("1,1,0,0,0,0,1,0,1,1", 25u),
                             std::make_pair("1,1,0,0,1,0,0,1,2,2", 120u)}) {
        OptionList list;
        ASSERT_TRUE(parseOptionList(QString::fromLatin1(made.first), list.values));
        QString fault;
        std::unique_ptr<MGenerator> set = loadedTopicSet(topic, list.values, fault);
        ASSERT_NE(nullptr, set) << fault.toStdString();
        std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, made.second);
        ASSERT_NE(nullptr, question) << made.first;
        question->setNoneOfTheseIndex(-1);
        EXPECT_EQ("", checkMadeQuestion(topic, *question, *set, 8, "case").join('\n').toStdString())
            << made.first;
        // The answer's value, 7 more.
        const int answer = question->answerIndex();
        MMathList right, wrong;
        question->getChoice(answer, right);
        ASSERT_NE(nullptr, right.itemAt(0)->expression());
        MExpression more = *right.itemAt(0)->expression() + MExpression(7);
        more.simplify(kSimplifySimplest);
        wrong.append(MMathObject(more));
        for (int i = 1; i < right.count(); ++i)
            wrong.append(*right.itemAt(i));
        ASSERT_EQ(1, question->setChoice(answer, wrong, 1));
        const QString doctored = checkMadeQuestion(topic, *question, *set, 8, "case").join('\n');
        EXPECT_TRUE(doctored.contains(QLatin1String("the answer is wrong")))
            << made.first << ": " << doctored.toStdString();
    }
}

TEST(SecantTangentAnglesCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MSecantTangentAnglesGenerator"), 6);
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join('\n').toStdString();
}

} // namespace
