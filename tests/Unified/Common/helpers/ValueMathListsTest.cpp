// Number, angle and value lists: each item described by kind, LaTeX text and size, one case a
// line, with the degree sign, pi multiples, equations and approximations.
#include "ValueMathLists.h"

#include "MApproximation.h"
#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The text is copied into a std::string before the CString goes out of scope, and describe can
// then join the parts with +.
std::string latex(const MExpression& e)
{
    CString out;
    e.formatText(out, 0);
    return out.text();
}

// "math <latex>", "text '<text>'", "equation <left> = <right>" or
// "approximation <left> ~= <right>", then "@<size>".
std::vector<std::string> describe(const MMathList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        std::string d;
        // The kind decides which accessor is read, so each item is only asked for the content it
        // holds.
        switch (item->kind()) {
        case MMathObject::KindExpression:
            d = "math " + latex(*item->expression());
            break;
        case MMathObject::KindPlainText:
            d = "text '" + std::string(item->plainText()->text()) + "'";
            break;
        case MMathObject::KindApproximation:
            d = "approximation " + latex(item->approximation()->leftSide()) +
                " ~= " + latex(item->approximation()->rightSide());
            break;
        case MMathObject::KindEquation:
            d = "equation " + latex(item->equation()->leftSide()) + " = " +
                latex(item->equation()->rightSide());
            break;
        default:
            // A kind not listed above is shown by its number, so an unexpected item gives a
            // readable mismatch.
            d = "kind " + std::to_string(item->kind());
        }
        // The size is part of each description, so every expected line checks it as well. A size
        // of 12 points reads back as 240 and 10 points as 200, twenty units to the point; lists
        // built without a point size mostly show 0.
        out.push_back(d + " @" + std::to_string(item->fontSize()));
    }
    return out;
}

using Items = std::vector<std::string>;

TEST(ValueMathLists, Table)
{
    // In the angle cases the second argument tells that the input is in degrees and the third that
    // the output is: 135 degrees in radians is 135/180 = 3/4 of pi, and 1 radian in degrees is
    // 180/pi = 57.2957795131. In the decimal cases 1000 keeps three places: 3/8 is exactly 0.375
    // and gives an equation, while 1/3 is cut to 0.333 and gives an approximation. With percent
    // even 1 becomes an equation, since it is shown as 100.
    const struct
    {
        const char* name;
        // Held as a function, so the list is built in the loop and not while the table is set up.
        std::function<MMathList()> build;
        Items items;
    } cases[] = {
        // Within factor 4000 of a whole number: the integer list.
        {"35 + 1e-12 degrees",
         [] { return makeNumberMathList(35 + 1e-12, true, 12); },
         {"math 35 @240", "text '\xC2\xB0' @240"}},
        {"35.0000001 degrees",
         [] { return makeNumberMathList(35.0000001, true, 12); },
         {"math 35.0000001 @240", "text '\xC2\xB0' @240"}},
        {"12.5 at 10 points",
         [] { return makeNumberMathList(12.5, false, 10); },
         {"math 12.5 @200"}},
        {"-2.5 rounds away from 0",
         [] { return makeNumberMathList(-2.5, false, 12); },
         {"math -2.5 @240"}},
        {"-3 + 1e-12", [] { return makeNumberMathList(-3 + 1e-12, false, 12); }, {"math -3 @240"}},
        {"integer 7 degrees",
         [] { return makeIntegerMathList(7, true); },
         {"math 7 @240", "text '\xC2\xB0' @240"}},
        {"angle 30 shown in degrees",
         [] { return makeAngleMathList(30, 1, 1); },
         {"math 30 @240", "text '\xC2\xB0' @240"}},
        {"angle 30 as radians",
         [] { return makeAngleMathList(30, 1, 0); },
         {"math \\frac\\pi6 @0"}},
        {"angle 135 as radians",
         [] { return makeAngleMathList(135, 1, 0); },
         {"math \\frac{3\\pi}4 @0"}},
        {"1 radian in degrees",
         [] { return makeAngleMathList(1, 0, 1); },
         {"math 57.2957795131 @240", "text '\xC2\xB0' @240"}},
        {"0 radians in degrees",
         [] { return makeAngleMathList(0, 0, 1); },
         {"math 0 @240", "text '\xC2\xB0' @240"}},
        {"plain 30", [] { return makeAngleMathList(30, 0, 0); }, {"math 30 @0"}},
        {"3/8",
         [] { return makeDecimalValueMathList(MExpression("3/8"), 1000, 0); },
         {"equation \\frac38 = 0.375 @0"}},
        {"1/3",
         [] { return makeDecimalValueMathList(MExpression("1/3"), 1000, 0); },
         {"approximation \\frac13 ~= 0.333 @0"}},
        {"2/3",
         [] { return makeDecimalValueMathList(MExpression("2/3"), 1000, 0); },
         {"approximation \\frac23 ~= 0.667 @0"}},
        {"3/8 percent",
         [] { return makeDecimalValueMathList(MExpression("3/8"), 1000, 1); },
         {"equation \\frac38 = 37.5 @0", "text '%' @0"}},
        {"1", [] { return makeDecimalValueMathList(MExpression("1"), 1000, 0); }, {"math 1 @0"}},
        {"1 percent",
         [] { return makeDecimalValueMathList(MExpression("1"), 1000, 1); },
         {"equation 1 = 100 @0", "text '%' @0"}},
        {"x + 1",
         [] { return makeDecimalValueMathList(MExpression("x+1"), 1000, 0); },
         {"text 'Expression not numeric' @0"}},
    };
    // Whole lists are compared, so a missing, extra or misplaced item fails too, and the name
    // tells which case it was.
    for (const auto& c : cases)
        EXPECT_EQ(describe(c.build()), c.items) << c.name;
}

TEST(ValueMathLists, SegmentMeasureEquationShowsTheNumber)
{
    // The notation, " = " and the value; no unit.
    const MMathList whole = makeSegmentMeasureEquation("AB", 4.0);
    // The items are read by index below, so a wrong count has to end the test here.
    ASSERT_EQ(whole.count(), 3);
    // The notation is a figure without text of its own, so only its kind is checked.
    EXPECT_EQ(whole.itemAt(0)->kind(), MMathObject::KindShape);
    EXPECT_EQ(describe(whole)[2], "math 4 @0");
    // 4.0 above loses its decimal point, while 4.25 must keep both decimals.
    const MMathList decimal = makeSegmentMeasureEquation("CD", 4.25);
    ASSERT_EQ(decimal.count(), 3);
    EXPECT_EQ(describe(decimal)[2], "math 4.25 @0");
}

} // namespace
