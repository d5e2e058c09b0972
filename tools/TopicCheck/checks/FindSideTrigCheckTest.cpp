// The missing-side check: the side from the given side and the angle, printed to the nearest
// tenth; a hand-drawn figure read back; figures whose labels do not fit the drawing refused; and
// every option combination and preset of the topic checking out.
#include "FindSideTrigCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MFindSideTrigGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTriangle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Check = FindSideTrigCheck;

// The rows cover all six ordered pairs of given and asked sides. The 30 and 60 degree rows matter
// most: at 45 degrees both legs are equal, so a tangent used the wrong way round would still give
// 7.
TEST(FindSideTrigCheck, SideFromTheGivenSideAndTheAngle)
{
    const struct
    {
        Check::Side given;
        double length;
        double degrees;
        Check::Side asked;
        double expected;
    } cases[] = {
        {Check::Hypotenuse, 10, 30, Check::Opposite, 5},
        {Check::Opposite, 5, 30, Check::Hypotenuse, 10},
        {Check::Hypotenuse, 10, 60, Check::Adjacent, 5},
        {Check::Adjacent, 5, 60, Check::Hypotenuse, 10},
        {Check::Adjacent, 7, 45, Check::Opposite, 7},
        {Check::Opposite, 3, 60, Check::Adjacent, std::sqrt(3.0)},
        {Check::Adjacent, 3, 30, Check::Opposite, std::sqrt(3.0)},
    };
    // The tolerance allows for rounding in the conversion to radians and in the trig functions,
    // which need not give exactly 5 or the square root of 3. A failure prints each side as its
    // enum number, so 3 30 1 means hypotenuse given, 30 degrees, opposite asked.
    for (const auto& c : cases)
        EXPECT_NEAR(c.expected, Check::sideFrom(c.given, c.length, c.degrees, c.asked), 1e-12)
            << c.given << " " << c.degrees << " " << c.asked;
    // A whole length keeps its zero, since the page prints one decimal in every case.
    EXPECT_EQ(QStringLiteral("5.0"), Check::tenths(5));
    EXPECT_EQ(QStringLiteral("1.7"), Check::tenths(std::sqrt(3.0)));
    EXPECT_EQ(QStringLiteral("38.6"), Check::tenths(38.637));
}

// A 30-60-90 triangle drawn 100 units to one: the right angle at the origin, the 30 degree angle
// at (1732, 0), the hypotenuse 20 long. Each label stands where it is given.
struct Label
{
    const char* text;
    MPoint at;
};

// The legs come out 1732 and 1000 units long and the hypotenuse 2000, so the numbers that fit the
// drawing are 17.3, 10 and 20. Any label can be left out, doubled or misplaced, which the refusal
// cases depend on.
MMathList figure(std::initializer_list<Label> labels)
{
    MTriangle triangle(MPoint(0, 0), MPoint(1000 * std::sqrt(3.0), 0), MPoint(0, 1000), CString());
    for (const Label& label : labels)
        triangle.addElement(new MLabel(label.text, label.at, MLabel::Centred, CString()));
    return MMathList(MMathObject(static_cast<const MShape&>(triangle)));
}

// Inside the triangle, about 190 units from the 30 degree corner and more than 1500 from the right
// angle, so the nearest corner is not in doubt.
const MPoint kByAngle(1550, 60);
// About 140 units outside the middle of the hypotenuse, which is at (866, 500).
const MPoint kByHypotenuse(940, 620);
// Left of the middle of the upright leg, the one across from the 30 degree angle.
const MPoint kByOpposite(-90, 500);
const MPoint kByAdjacent(866, -90);

MMathList text(const char* shown)
{
    return MMathList(MMathObject(CString(shown)));
}

// The expected values follow from the labelled numbers: 20 sin 30 = 10.0, 10 / sin 30 = 20.0, 20
// cos 30 = 17.32, shown as 17.3, and 17 tan 30 = 9.81, shown as 9.8. In the last row the drawn leg
// is 17.32 long, so measuring x off the drawing would give 10.0 instead.
TEST(FindSideTrigCheck, ReadsTheFigureAndFindsX)
{
    const struct
    {
        const char* angle;
        MPoint given;
        const char* value;
        MPoint asked;
        const char* expected;
    } cases[] = {
        {"30\xC2\xB0", kByHypotenuse, "20", kByOpposite, "10.0"},
        {"30\xC2\xB0", kByOpposite, "10", kByHypotenuse, "20.0"},
        {"30\xC2\xB0", kByHypotenuse, "20", kByAdjacent, "17.3"},
        {"30\xC2\xB0", kByAdjacent, "17", kByOpposite, "9.8"},
    };
    for (const auto& c : cases) {
        Check check;
        QString fault;
        ASSERT_TRUE(
            check.read(figure({{c.angle, kByAngle}, {c.value, c.given}, {"x", c.asked}}), fault))
            << fault.toStdString();
        EXPECT_EQ(QString::fromLatin1(c.expected), check.expected());
        EXPECT_TRUE(check.isRight(text(c.expected)));
        // 10.1 is the answer to none of the rows, so it can serve as the wrong choice for each of
        // them.
        EXPECT_FALSE(check.isRight(text("10.1")));
        EXPECT_TRUE(check.answerFormFault(text(c.expected)).isEmpty());
    }
    // The form is judged with no figure read: 10 lacks the decimal and 10.05 has one too many.
    Check check;
    EXPECT_FALSE(check.answerFormFault(text("10")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(text("10.05")).isEmpty());
}

// Each figure has one fault, and the exact message shows that it was refused for that reason. At
// (-90, 450) x stands by the same leg as the 20, and (5, 5) is equally far from both legs, so
// neither is nearest.
TEST(FindSideTrigCheck, RefusesLabelsThatDoNotFitTheDrawing)
{
    const struct
    {
        MMathList shown;
        const char* fault;
    } cases[] = {
        {figure({{"40\xC2\xB0", kByAngle}, {"20", kByHypotenuse}, {"x", kByOpposite}}),
         "the angle drawn measures 30, not 40"},
        {figure({{"30\xC2\xB0", MPoint(-60, -60)}, {"20", kByHypotenuse}, {"x", kByOpposite}}),
         "the angle's label stands at the right angle"},
        {figure({{"30\xC2\xB0", kByAngle}, {"20", kByOpposite}, {"x", MPoint(-90, 450)}}),
         "the given length and x label one side"},
        {figure({{"30\xC2\xB0", kByAngle}, {"20", kByHypotenuse}}),
         "the angle, a side or x is not labelled"},
        {figure({{"30\xC2\xB0", kByAngle}, {"20", kByHypotenuse}, {"y", kByOpposite}}),
         "a label reads \"y\""},
        {figure({{"30\xC2\xB0", kByAngle},
                 {"20", kByHypotenuse},
                 {"x", kByOpposite},
                 {"x", kByAdjacent}}),
         "two labels of one kind"},
        {figure({{"30\xC2\xB0", kByAngle}, {"20", MPoint(5, 5)}, {"x", kByOpposite}}),
         "a side's label stands between two sides"},
    };
    for (const auto& c : cases) {
        Check check;
        QString fault;
        EXPECT_FALSE(check.read(c.shown, fault)) << c.fault;
        EXPECT_EQ(QString::fromUtf8(c.fault), fault);
        // After a refused read no choice may pass, not even 10.0, which is the right answer for 20
        // and 30 degrees.
        EXPECT_FALSE(check.isRight(text("10.0")));
    }
}

TEST(FindSideTrigCheck, EveryOptionCombinationChecksOut)
{
    const char kClass[] = "MFindSideTrigGenerator";
    // The value is a bit mask of the ratios: bit 0 sine, bit 1 cosine, bit 2 tangent, so 5 turns
    // on sine and tangent. It starts at 0, so a set with all three switched off must still give
    // questions that check out.
    for (int ratios = 0; ratios < 8; ++ratios) {
        for (int simple = 0; simple < 2; ++simple) {
            for (int size : {0, 9, 12}) {
                for (int format : {8, 9}) {
                    auto set = makeTopicSet(kClass, TopicStart::Defaults, format);
                    auto* topic = dynamic_cast<MFindSideTrigGenerator*>(set.get());
                    // The cast gives null if the set is of another class, and the assertion then
                    // ends the test before the pointer is used.
                    ASSERT_TRUE(topic);
                    topic->numberSize = size;
                    topic->useSine = ratios & 1;
                    topic->useCosine = (ratios >> 1) & 1;
                    topic->useTangent = (ratios >> 2) & 1;
                    topic->simpleOrientations = simple;
                    topic->optionsToDialog();
                    // Names the combination in a failure: 5/1/9/8 is sine and tangent, simple
                    // orientations, number size 9, format 8.
                    const QString where =
                        QStringLiteral("%1/%2/%3/%4").arg(ratios).arg(simple).arg(size).arg(format);
                    for (auto& question : makeTopicQuestions(*set, 3, 7 + ratios)) {
                        ASSERT_TRUE(question) << where.toStdString();
                        const QStringList faults = checkMadeQuestion(
                            QString::fromLatin1(kClass), *question, *set, format, where);
                        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                    }
                }
            }
        }
    }
}

TEST(FindSideTrigCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MFindSideTrigGenerator"), 6);
    // Without this a report that looked at no questions would pass, as its fault list would be
    // empty too.
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
