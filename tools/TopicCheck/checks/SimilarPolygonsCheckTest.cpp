#include "SimilarPolygonsCheck.h"
#include "OptionSweep.h"

#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MRectangle.h"
#include "MShape.h"
#include "MVerticalList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

MMathList text(const char* shown)
{
    return MMathList(MMathObject(CString(shown)));
}

MMathList number(int value)
{
    return MMathList(MMathObject(MExpression(value)));
}

// A rectangle height by width at (x, 0), with labels on sides 1 and 2 ("" leaves a side bare).
MRectangle* rectangle(double height, double width, double x, const char* side1, const char* side2)
{
    auto* r = new MRectangle(height, width, CString());
    r->translateBy(x, 0);
    const char* labels[2] = {side1, side2};
    for (int i = 0; i < 2; ++i) {
        if (labels[i][0] == 'x') {
            // An expression in x.
            r->labelSideExpression(i + 1, MExpression("x"), 5, 4, 1, std::atoi(labels[i] + 1), 1,
                                   0);
        } else if (labels[i][0] == '?') {
            r->labelSide(i + 1, MLabel("?", MPoint(0, 0), 0x44, CString()), 0, MLabel::ModeAlong,
                         false);
        } else if (labels[i][0] != 0) {
            r->labelSideMeasure(i + 1, std::atof(labels[i]), 0.1, 0);
        }
    }
    return r;
}

MMathList pair(MRectangle* first, MRectangle* second)
{
    MShape figure("");
    figure.addElement(first);
    figure.addElement(second);
    return MMathList(MMathObject(static_cast<const MShape&>(figure)));
}

} // namespace

// Rectangles 2 by 3 and 4 by 6 drawn to scale: similar with the labels 4, 6 and 8, 12; not
// similar once the second reads 8, 10 (drawn so); the scale factor is smaller to larger.
TEST(SimilarPolygonsCheck, SimilarExactlyWhenTheLabelledSidesAreProportional)
{
    SimilarPolygonsCheck check;
    QString fault;
    ASSERT_TRUE(check.read(
        pair(rectangle(400, 600, 0, "4", "6"), rectangle(800, 1200, 1000, "8", "12")), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("similar")));
    EXPECT_FALSE(check.isRight(text("not similar")));
    EXPECT_TRUE(check.isRight(text("1 : 2")));
    EXPECT_FALSE(check.isRight(text("2 : 1")));
    EXPECT_FALSE(check.isRight(text("2 : 4")));

    ASSERT_TRUE(check.read(
        pair(rectangle(400, 600, 0, "4", "6"), rectangle(800, 1000, 1000, "8", "10")), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("not similar")));
    EXPECT_FALSE(check.isRight(text("similar")));

    // A near miss: drawn alike within a thousandth, labelled 1634 by 1591 and 1813 by 1764,
    // whose ratios differ in the fourth digit.
    ASSERT_TRUE(check.read(
        pair(rectangle(1027, 1000, 0, "1634", "1591"), rectangle(1458, 1419, 2000, "1813", "1764")),
        fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("not similar")));
    EXPECT_FALSE(check.isRight(text("similar")));
    EXPECT_FALSE(check.isRight(text("1591 : 1813")));

    // The same pair as the topic makes it, at seed 81 of the first list; and a scale factor
    // asked of a pair with one labelled pair of sides, at seed 2 of the second.
    for (const auto& made : {std::make_pair("1,0,9,1,0,0", 81), std::make_pair("1,1,2,0,0,1", 2)}) {
        OptionList list;
        ASSERT_TRUE(parseOptionList(QString::fromLatin1(made.first), list.values));
        const OptionListResult result =
            checkOptionList(QStringLiteral("MSimilarPolygonsGenerator"), list, {made.second});
        EXPECT_EQ(1, result.questions);
        EXPECT_TRUE(result.faults.isEmpty()) << result.faults.join('\n').toStdString();
    }
}

// The missing side is the corresponding side times the ratio; x solves its expression; a side
// labelled against the drawing, overlapping polygons and a missing side nothing fixes are faults.
TEST(SimilarPolygonsCheck, TheMissingSideOrXSolvesTheProportion)
{
    SimilarPolygonsCheck check;
    QString fault;
    ASSERT_TRUE(check.read(
        pair(rectangle(400, 600, 0, "4", "6"), rectangle(800, 1200, 1000, "8", "?")), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(number(12)));
    EXPECT_FALSE(check.isRight(number(9)));

    // 12 = g x + k at x = 5.
    ASSERT_TRUE(check.read(
        pair(rectangle(400, 600, 0, "4", "6"), rectangle(800, 1200, 1000, "8", "x12")), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(number(5)));
    EXPECT_FALSE(check.isRight(number(12)));

    EXPECT_FALSE(check.read(
        pair(rectangle(400, 600, 0, "4", "9"), rectangle(800, 1200, 1000, "8", "12")), fault));
    EXPECT_FALSE(check.read(
        pair(rectangle(400, 600, 0, "4", "6"), rectangle(800, 1200, 300, "8", "12")), fault));
    EXPECT_FALSE(check.read(
        pair(rectangle(400, 600, 0, "", "6"), rectangle(800, 1200, 1000, "8", "?")), fault));
}

// With the scale factor stated, the letters say which polygon is A.
TEST(SimilarPolygonsCheck, TheStatedScaleFactorGoesFromAToB)
{
    MRectangle* a = rectangle(400, 600, 1500, "", "6");
    MRectangle* b = rectangle(800, 1200, 0, "", "?");
    // A is 6 wide, B twice as big: 12; stated 1 : 2.
    for (auto [shape, letter] : {std::make_pair(a, "A"), std::make_pair(b, "B")}) {
        std::unique_ptr<MLabel> label(new MLabel(letter, shape->centroid(), 0x44, CString()));
        shape->addElement(label.release());
    }
    MVerticalList lines;
    lines.addLine(pair(b, a));
    lines.addLine(MMathObject(" "));
    MMathList scale(MMathObject("scale factor from A to B = "));
    scale.append(MMathObject(MExpression(1)));
    scale.append(MMathObject(" : "));
    scale.append(MMathObject(MExpression(2)));
    lines.addLine(scale);
    SimilarPolygonsCheck check;
    QString fault;
    ASSERT_TRUE(check.read(MMathList(MMathObject(lines)), fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(number(12)));
    EXPECT_FALSE(check.isRight(number(3)));
}
