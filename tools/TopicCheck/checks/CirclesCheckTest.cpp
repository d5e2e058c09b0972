/*
 * Tests CirclesCheck with questions built by hand, then with questions made from option lists. The
 * helpers build statements and choices in the item layout that readQuestion, isRight and
 * answerFormFault expect. The first test wants each question read and its choices sorted into
 * right and wrong, the second wants each statement refused with a reason, and the last goes
 * through checkOptionList instead of calling the class.
 */
#include "CirclesCheck.h"
#include "OptionSweep.h"

#include "MCircle.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTerm.h"
#include "MVariable.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

const char kSquared[] = "\xC2\xB2";

// The product has to print as a number directly followed by π, since shownNumber accepts no other
// form with π. That is why it is simplified before use.
MExpression timesPi(int k)
{
    MExpression e = MExpression(k) * MExpression(MTerm(int(SymbolPi), 1, 1));
    e.simplify(kSimplifyExpand);
    return e;
}

// A choice as the check expects it: exactly two items, the value first. The unit must bring its
// own leading space.
MMathList valueWithUnit(const MExpression& value, const CString& unit)
{
    MMathList list;
    list.append(MMathObject(value));
    list.append(MMathObject(unit));
    return list;
}

// A given measure in three items. The name must include " = ", as in "radius = ", because
// readQuestion compares it whole.
MMathList given(const char* name, const MExpression& value, const CString& unit)
{
    MMathList list;
    list.append(MMathObject(CString(name)));
    list.append(MMathObject(value));
    list.append(MMathObject(unit));
    return list;
}

// The drawn size is independent of the label: the check compares the line with the circle as drawn
// and takes the value from the text. Hence 800 units can stand for 7.5 ft or 4 ft. A null text
// leaves the line without a label, which readFigure refuses.
MMathList circleWithLabel(bool diameter, const char* text, double drawn = 800)
{
    MCircle circle(0, 0, drawn, CString("Work Shape"));
    circle.addCenterPoint(CString());
    MLineSegment* segment = diameter ? circle.addDiameter(60, CString())
                                     : circle.addRadius(60, CString());
    if (text)
        segment->addLabel(MLabel(text, MPoint(0, 0), 0x44), true, 0.5, 0, MLabel::ModeAlong,
                          CString(), false);
    return MMathList(MMathObject(static_cast<const MShape&>(circle)));
}

MMathList circleToMeasure(double centimetres)
{
    // Must be the same scale as kUnitsPerCentimetre in the check, or the radius would not come
    // back as a whole number of millimetres.
    MCircle circle(0, 0, centimetres * 1440 / 2.54, CString("Work Shape"));
    circle.addCenterPoint(CString());
    return MMathList(MMathObject(static_cast<const MShape&>(circle)));
}

} // namespace

// Each case pairs one question with a right choice and some wrong ones. The wrong ones are near
// misses: 176.7 is the area when the diameter of 7.5 is taken for the radius, and 50.2 is close to
// 50.24 but not whole.
TEST(CirclesCheck, WorksTheAnswerFromTheShownValue)
{
    struct Case
    {
        const char* prompt;
        const char* directions;
        MMathList statement;
        MMathList right;
        std::vector<MMathList> wrong;
    };
    // The leading space is part of the unit, both in statements and in choices.
    const CString ft(" ft"), ft2(CString(" ft") + kSquared), cm(" cm"), cm2(CString(" cm") + kSquared);
    const Case cases[] = {
        // radius 4 with 3.14: 50.24 to the whole.
        {"Find the area: ",
         "Find the area of each.  Use [3.14] for the value of [pi].  Round your answer to the "
         "nearest whole.",
         given("radius = ", MExpression(4), ft), valueWithUnit(MExpression(50), ft2),
         {valueWithUnit(MExpression(51), ft2), valueWithUnit(MExpression(50.2), ft2)}},
        // circumference 44 with 22/7: radius 7.
        {"Find the radius: ",
         "Find the radius of each circle.  Use [22]/[7] for the value of [pi].  Round your "
         "answer to the nearest tenth.",
         given("circumference = ", MExpression(44), ft), valueWithUnit(MExpression(7), ft),
         {valueWithUnit(MExpression(7.1), ft), valueWithUnit(MExpression(7.0031), ft)}},
        // exact: area 25π gives the circumference 10π.
        {"Find the circumference: ", "Find the circumference of each circle.",
         given("area = ", timesPi(25), ft2), valueWithUnit(timesPi(10), ft),
         {valueWithUnit(timesPi(5), ft), valueWithUnit(MExpression(31.4), ft)}},
        // a labelled diameter of 7.5 ft: the area to the tenth with the calculator's π.
        {"Find the area: ",
         "Find the area of each.  Use your calculator's value of [pi].  Round your answer to "
         "the nearest tenth.",
         circleWithLabel(true, "7.5 ft"), valueWithUnit(MExpression(44.2), ft2),
         {valueWithUnit(MExpression(176.7), ft2), valueWithUnit(MExpression(44.2), ft)}},
        // measured: 2.3 cm, the circumference 14.45 to the tenth with any named π.
        {"Find the circumference by measuring with centimeters: ",
         "Find the circumference of each by measuring.  Use centimeters.  Round you measurement "
         "to the nearest tenth.  Round your answer to the nearest tenth.",
         circleToMeasure(2.3), valueWithUnit(MExpression(14.5), cm),
         {valueWithUnit(MExpression(14.7), cm)}},
        // measured: the radius itself, 2.5 cm, to the whole; halfway rounds up.
        {"Find the radius by measuring with centimeters: ",
         "Find the radius of each by measuring.  Use centimeters.  Round your answer to the "
         "nearest whole.",
         circleToMeasure(2.5), valueWithUnit(MExpression(3), cm),
         {valueWithUnit(MExpression(2), cm), valueWithUnit(MExpression(2.5), cm)}},
        {"Find the diameter by measuring with centimeters: ",
         "Find the diameter of each by measuring.  Use centimeters.  Round your answer to the "
         "nearest tenth.",
         circleToMeasure(1.7), valueWithUnit(MExpression(3.4), cm),
         {valueWithUnit(MExpression(1.7), cm)}},
        // a diameter of 5 ft: the radius 2.5 to the whole is 3, never 2; 4.8 ft gives 2.
        {"Find the radius: ", "Find the radius of each circle.  Round your answer to the nearest "
         "whole.",
         given("diameter = ", MExpression(5), ft), valueWithUnit(MExpression(3), ft),
         {valueWithUnit(MExpression(2), ft)}},
        {"Find the radius: ", "Find the radius of each circle.  Round your answer to the nearest "
         "whole.",
         given("diameter = ", MExpression(4.8), ft), valueWithUnit(MExpression(2), ft),
         {valueWithUnit(MExpression(3), ft)}},
        // a diameter of 0.5 ft: the radius 0.25 to the tenth is 0.3, never 0.2.
        {"Find the radius: ", "Find the radius of each circle.  Round your answer to the nearest "
         "tenth.",
         given("diameter = ", MExpression(0.5), ft), valueWithUnit(MExpression(0.3), ft),
         {valueWithUnit(MExpression(0.2), ft)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        // A new object for each case, so nothing read for one question can help the next one pass.
        CirclesCheck check;
        QString fault;
        // An assertion rather than an expectation, because the checks below depend on what
        // readQuestion stored. A failure ends the whole test, including the cases still to come.
        ASSERT_TRUE(check.readQuestion(QString::fromUtf8(c.prompt),
                                       QString::fromUtf8(c.directions), c.statement, fault))
            << fault.toStdString();
        EXPECT_TRUE(check.isRight(c.right));
        EXPECT_TRUE(check.answerFormFault(c.right).isEmpty())
            << check.answerFormFault(c.right).toStdString();
        for (const MMathList& wrong : c.wrong) {
            // One of the two checks has to object, not both. 44.2 ft for an area has the right
            // number and fails on its unit; 51 ft² is well formed and fails on its value.
            EXPECT_TRUE(!check.isRight(wrong) || !check.answerFormFault(wrong).isEmpty());
        }
    }
}

// Each case breaks one rule of readQuestion or readFigure, and the refusal must come with a
// message.
TEST(CirclesCheck, RefusesStatementsThatDoNotShowOneMeasure)
{
    // Shared by all the cases. The directions themselves are readable, so a refusal comes from the
    // prompt or the statement.
    const char* const area =
        "Find the area of each.  Use [3.14] for the value of [pi].  Round your answer to the "
        "nearest whole.";
    struct Case
    {
        const char* prompt;
        MMathList statement;
    };
    // The last three fail for different reasons: an area given where the area is asked, a radius
    // with a squared unit, and a prompt naming a measure the check does not know.
    const Case cases[] = {
        // a length measured in hundredths of a centimetre cannot be read with a ruler
        {"Find the area by measuring with centimeters: ", circleToMeasure(2.345)},
        // a drawn radius is not measured
        {"Find the area by measuring with centimeters: ", circleWithLabel(false, "4 ft")},
        {"Find the area: ", circleWithLabel(false, "four ft")},
        {"Find the area: ", given("area = ", MExpression(50), CString(" ft") + kSquared)},
        {"Find the area: ", given("radius = ", MExpression(4), CString(" ft") + kSquared)},
        {"Find the volume: ", given("radius = ", MExpression(4), CString(" ft"))},
    };
    for (const Case& c : cases) {
        CirclesCheck check;
        QString fault;
        EXPECT_FALSE(check.readQuestion(QString::fromUtf8(c.prompt), QString::fromUtf8(area),
                                        c.statement, fault));
        // Guards against a return of false that leaves the reader of the report without a reason.
        EXPECT_FALSE(fault.isEmpty());
    }
}

// A circle drawn to be measured, the radius asked: the topic's questions as a file holding these
// options makes them, every rounding, check out.
TEST(CirclesCheck, MeasuredCirclesAskingTheRadiusCheckOut)
{
    // version, multiple choice, given (0: to measure), rounding, find (2: radius), size, pi
    for (const char* options : {"2,1,0,1,2,4,0", "2,1,0,2,2,4,0", "2,0,0,1,3,4,0"}) {
        OptionList list;
        // The list must parse before it can be checked, so a failure here ends the test.
        ASSERT_TRUE(parseOptionList(QString::fromLatin1(options), list.values));
        const OptionListResult result = checkOptionList(QStringLiteral("MCirclesGenerator"), list,
                                                        {1, 2, 3, 4, 5, 6, 7, 8});
        // The count matters as well as the empty fault list: a run that made no questions would
        // have no faults either.
        EXPECT_EQ(8, result.questions) << options;
        EXPECT_TRUE(result.faults.isEmpty())
            << options << "\n"
            << result.faults.join(QLatin1Char('\n')).toStdString();
    }
}
