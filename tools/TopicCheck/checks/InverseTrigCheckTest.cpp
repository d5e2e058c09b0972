// The inverse-trig check: angles read from a ratio's value, hand-drawn triangles read back, figures
// that break their own labels refused, and every option combination of the topic checking out.
#include "InverseTrigCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MInverseTrigGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTriangle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(InverseTrigCheck, AngleOfARatiosValue)
{
    // The refused texts each break a different rule: no angle has a sine of 1.2, 0.4600 is not the
    // sine of a whole degree, sec is not a known function, 0.454 has three decimals, and the x is
    // lower case.
    struct Case
    {
        const char* text;
        // cos U = 0.9998 sits near the limit of the tolerance: acos gives 1.15 degrees, rounded to
        // 1, and cos 1 = 0.999848 is 0.000048 away, just under the 0.00005 allowed.
        int degrees; // -1: refused
    };
    const Case cases[] = {
        {"sin X = 0.4540", 27},  {"sin A = 0.0000", 0},   {"sin B = 1.0000", 90},
        {"cos Y = 0.5000", 60},  {"cos U = 0.9998", 1},   {"tan Z = 57.2900", 89},
        {"tan W = 1.0000", 45},  {"sin X = 1.2000", -1},  {"sin X = 0.4600", -1},
        {"sec X = 0.5000", -1},  {"sin X = 0.454", -1},   {"sin x = 0.4540", -1},
    };
    for (const Case& c : cases) {
        int degrees = -1;
        QString fault;
        const bool read = InverseTrigCheck::angleOfRatioText(QString::fromLatin1(c.text), degrees,
                                                             fault);
        // An expected angle of 0 is a valid answer, so the sign and not the truth of the number
        // tells an accepted text from a refused one.
        EXPECT_EQ(read, c.degrees >= 0) << c.text << " " << fault.toStdString();
        if (c.degrees >= 0) {
            EXPECT_EQ(degrees, c.degrees) << c.text;
        }
    }
}

// A 3-4-5 right triangle drawn 300 units to one: the right angle at vertex 2, side 1 (4 long)
// from vertex 1, side 2 (3 long) from vertex 2. The arc and "?" go at the asked vertex; each side
// gets the label given (empty: none).
MMathList triangleFigure(int asked, const char* side1, const char* side2, const char* side3,
                         bool bracket = true)
{
    // Legs of 1200 and 900 give a hypotenuse of 1500, which is side 3, from vertex 3 back to
    // vertex 1. Vertices and sides count from 1 here, whereas the check counts corners from 0.
    MTriangle triangle(MPoint(0, 0), MPoint(1200, 0), MPoint(1200, 900), CString());
    if (bracket)
        triangle.addRightAngleMark(2, 1.0, 255);
    triangle.addAngleArc(asked, 1, 1.0, 0);
    triangle.labelAngle(asked, MLabel("?", MPoint(0, 0), 0x44), 1, 0.0, MLabel::ModeAlong, false);
    const char* labels[3] = {side1, side2, side3};
    for (int side = 1; side <= 3; ++side) {
        // Tests the first character, so an unlabelled side is passed as "" and not as a null
        // pointer.
        if (*labels[side - 1])
            triangle.labelSide(side, MLabel(labels[side - 1], MPoint(0, 0), 0x44), 0.0,
                               MLabel::ModeAlong, false);
    }
    return MMathList(MMathObject(static_cast<const MShape&>(triangle)));
}

// Wraps plain text as a list of one item; it serves for choices and also for a statement such as
// "sin X = 0.4540".
MMathList degreesText(const char* text)
{
    return MMathList(MMathObject(CString(text)));
}

TEST(InverseTrigCheck, ReadsTheAngleFromTheLabelledSides)
{
    // For both acute angles the cases cover each pair of sides, hence asin, acos and atan. Labels
    // 8 and 6, and 12, 9 and 15, fit the same drawing at another scale, since proportions count
    // and not lengths.
    struct Case
    {
        int asked;
        const char* side1;
        const char* side2;
        const char* side3;
        int expected;
    };
    // At vertex 1 the angle is atan(3/4) = 36.87; at vertex 3 atan(4/3) = 53.13.
    const Case cases[] = {
        {1, "4", "3", "5", 37}, {1, "", "3", "5", 37}, {1, "4", "", "5", 37},
        {1, "4", "3", "", 37},  {3, "4", "", "5", 53}, {3, "", "3", "5", 53},
        {3, "8", "6", "", 53},  {1, "12", "9", "15", 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asked << " " << c.side1 << "/" << c.side2 << "/"
                                        << c.side3);
        // A new check for each case, so no answer is carried over from the one before.
        InverseTrigCheck check;
        QString fault;
        // Asserted and not merely expected, because expected() has no meaning after a failed read.
        ASSERT_TRUE(check.read(triangleFigure(c.asked, c.side1, c.side2, c.side3), false, fault))
            << fault.toStdString();
        EXPECT_EQ(check.expected(), c.expected);
        // The bytes C2 B0 are the degree sign in UTF-8.
        const QByteArray right = QByteArray::number(c.expected) + "\xC2\xB0";
        // The other acute angle, 53 for 37, which results from swapping the two legs. It has the
        // proper form, so its value is what gets it refused, while 36.87 below fails on its form.
        const QByteArray wrong = QByteArray::number(90 - c.expected) + "\xC2\xB0";
        EXPECT_TRUE(check.isRight(degreesText(right.constData())));
        EXPECT_FALSE(check.isRight(degreesText(wrong.constData())));
        EXPECT_FALSE(check.isRight(degreesText("36.87\xC2\xB0")));
    }
}

TEST(InverseTrigCheck, RefusesFiguresThatBreakTheirLabels)
{
    // The exact fault text is compared, so a case cannot pass by being refused for some other
    // reason.
    struct Case
    {
        MMathList statement;
        const char* fault;
    };
    // In the first case side 2 is drawn 900 long, which calls for a 3 beside the 4 and 5; the 6
    // gives it twice the scale of the others.
    const Case cases[] = {
        {triangleFigure(1, "4", "6", "5"), "the side labels break the drawn proportions"},
        {triangleFigure(1, "4", "", ""), "1 sides labelled"},
        {triangleFigure(1, "4", "3", "5", false), "the right angle is not marked"},
        {triangleFigure(1, "4", "x", "5"), "a label that is no length: x"},
    };
    for (const Case& c : cases) {
        InverseTrigCheck check;
        QString fault;
        EXPECT_FALSE(check.read(c.statement, false, fault));
        EXPECT_EQ(fault.toStdString(), c.fault);
    }
    InverseTrigCheck check;
    QString fault;
    // The adjacent leg's label set on the leg itself: the side runs through its print.
    MTriangle crossed(MPoint(0, 0), MPoint(1200, 0), MPoint(1200, 900), CString());
    crossed.addRightAngleMark(2, 1.0, 255);
    crossed.addAngleArc(1, 1, 1.0, 0);
    crossed.labelAngle(1, MLabel("?", MPoint(0, 0), 0x44), 1, 0.0, MLabel::ModeAlong, false);
    // The leg runs from (0, 0) to (1200, 0), so this is its midpoint. The 4 and 5 fit the drawn
    // proportions, which leaves the crossing as the rule that is broken.
    crossed.addElement(new MLabel("4", MPoint(600, 0), MLabel::Centred));
    crossed.labelSide(3, MLabel("5", MPoint(0, 0), 0x44), 0.0, MLabel::ModeAlong, false);
    EXPECT_FALSE(
        check.read(MMathList(MMathObject(static_cast<const MShape&>(crossed))), false, fault));
    EXPECT_EQ(fault.toStdString(), "a line crosses label \"4\"");
    // The "?" at another corner than the arc.
    MTriangle elsewhere(MPoint(0, 0), MPoint(1200, 0), MPoint(1200, 900), CString());
    elsewhere.addRightAngleMark(2, 1.0, 255);
    elsewhere.addAngleArc(1, 1, 1.0, 0);
    // The arc is at vertex 1 and the mark at vertex 3. The refusal comes while the labels are
    // read, before any angle is worked out.
    elsewhere.labelAngle(3, MLabel("?", MPoint(0, 0), 0x44), 1, 0.0, MLabel::ModeAlong, false);
    elsewhere.labelSide(2, MLabel("3", MPoint(0, 0), 0x44), 0.0, MLabel::ModeAlong, false);
    elsewhere.labelSide(3, MLabel("5", MPoint(0, 0), 0x44), 0.0, MLabel::ModeAlong, false);
    EXPECT_FALSE(
        check.read(MMathList(MMathObject(static_cast<const MShape&>(elsewhere))), false, fault));
    EXPECT_EQ(fault.toStdString(), "the ? stands away from the arc");
    // The two forms crossed over: text where a triangle is asked for, then a figure where a
    // ratio's value is asked for.
    EXPECT_FALSE(check.read(degreesText("sin X = 0.4540"), false, fault));
    EXPECT_FALSE(check.read(triangleFigure(1, "4", "3", "5"), true, fault));
    // answerFormFault looks at the answer alone, so it can be asked even though the reads before
    // it failed.
    EXPECT_TRUE(check.answerFormFault(degreesText("37\xC2\xB0")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(degreesText("0.65\xC2\xB0")).isEmpty());
}

TEST(InverseTrigCheck, EveryOptionCombinationChecksOut)
{
    const QString name = QStringLiteral("MInverseTrigGenerator");
    // The loops give 2 * 2 * 4 * 2 * 2 = 64 combinations, each with a set of its own, so no option
    // leaks into the next.
    for (int form = 0; form < 2; ++form) {
        for (int sides = 0; sides < 2; ++sides) {
            for (int ratio = 0; ratio < 4; ++ratio) {
                for (int simple = 0; simple < 2; ++simple) {
                    for (int format : {8, 9}) {
                        auto set = makeTopicSet("MInverseTrigGenerator", TopicStart::Defaults,
                                                format);
                        auto* topic = dynamic_cast<MInverseTrigGenerator*>(set.get());
                        ASSERT_TRUE(topic);
                        topic->questionForm = form;
                        // The options have to be in place before the questions are made from the
                        // set further down.
                        topic->sidesShown = sides;
                        // 3: all three ratios
                        topic->useSine = ratio == 0 || ratio == 3;
                        // Ratios 0 to 2 switch on a single function each, so a question can be
                        // tied to the one that is on.
                        topic->useCosine = ratio == 1 || ratio == 3;
                        topic->useTangent = ratio == 2 || ratio == 3;
                        topic->simpleOrientations = simple;
                        topic->optionsToDialog();
                        // Names the combination in failure messages, in the order of the loops.
                        const QString where = QStringLiteral("%1/%2/%3/%4/%5")
                                                  .arg(form)
                                                  .arg(sides)
                                                  .arg(ratio)
                                                  .arg(simple)
                                                  .arg(format);
                        for (auto& question : makeTopicQuestions(*set, 4, 31 + ratio)) {
                            ASSERT_TRUE(question) << where.toStdString();
                            const QStringList faults =
                                checkMadeQuestion(name, *question, *set, format, where);
                            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                        }
                    }
                }
            }
        }
    }
}

TEST(InverseTrigCheck, EveryPresetChecksOut)
{
    for (const char* name : {"MInverseTrigGenerator", "MSineRatioInverseGenerator",
                             "MCosineRatioInverseGenerator", "MTangentRatioInverseGenerator"}) {
        const TopicCheckReport report = checkTopic(QString::fromLatin1(name), 6);
        // A topic that yields no questions would also report no faults; this keeps such an empty
        // run from passing.
        EXPECT_GT(report.questions, 0) << name;
        EXPECT_TRUE(report.faults.isEmpty())
            << report.faults.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
