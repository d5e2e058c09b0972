#include "AreasCheck.h"
#include "OptionSweep.h"

#include "LabelMakers.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MRectangle.h"
#include "MTriangle.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double kScale = 200; // drawing units per unit of measure

MLabel measure(double value, const char* unit)
{
    std::unique_ptr<MLabel> label(makeNumberLabel(value, CString(unit), 9, 0));
    return *label;
}

MLabel unknown(const char* unit)
{
    return MLabel(CString("? ") + CString(unit), MPoint(0, 0), 68, CString());
}

MMathList text(const char* words)
{
    return MMathList(MMathObject(words));
}

MMathList lengthChoice(double value, const char* unit)
{
    std::unique_ptr<MLabel> label(makeNumberLabel(value, CString(unit), 12, 0));
    return label->content();
}

void addArea(MPolygon& figure, const char* area)
{
    auto* holder = new MShape("");
    MMathList content = text("Area = ");
    content.append(text(area));
    holder->addLabelAtPoint(MLabel(content, MPoint(0, 0), 68, CString()), MPoint(0, 2000),
                            MVector(1, 0), 0.0, MLabel::ModeAlong, CString());
    figure.addElement(holder);
}

MMathList statementOf(const MPolygon& figure)
{
    return MMathList(MMathObject(static_cast<const MShape&>(figure)));
}

// A rectangle h high and w wide, drawn at kScale, with labels on sides 1 (height) and 4 (width).
MRectangle rectangle(double h, double w, const MLabel& height, const MLabel& width)
{
    MRectangle r(h * kScale, w * kScale, CString());
    r.labelSide(1, height, 0.0, MLabel::ModeAlong, false);
    r.labelSide(4, width, 0.0, MLabel::ModeAlong, false);
    return r;
}

TEST(AreasCheck, UnitRatios)
{
    EXPECT_EQ(12, AreasCheck::unitRatio("ft", "in"));
    EXPECT_EQ(3, AreasCheck::unitRatio("yd", "ft"));
    EXPECT_EQ(10, AreasCheck::unitRatio("cm", "mm"));
    EXPECT_EQ(100, AreasCheck::unitRatio("m", "cm"));
    EXPECT_EQ(1, AreasCheck::unitRatio("cm", "cm"));
    EXPECT_EQ(0, AreasCheck::unitRatio("ft", "cm"));
}

// The area from the shown measures, in the larger unit: 2 ft by 30 in is 5 ft².
TEST(AreasCheck, AreaOfARectangleInMixedUnits)
{
    AreasCheck check;
    QString fault;
    ASSERT_TRUE(
        check.read(statementOf(rectangle(2, 2.5, measure(2, "ft"), measure(30, "in"))), fault))
        << fault.toStdString();
    const struct
    {
        const char* choice;
        bool right;
    } rows[] = {
        {"5 ft\xC2\xB2", true},   {"60 ft\xC2\xB2", false},  {"5 in\xC2\xB2", false},
        {"10 ft\xC2\xB2", false}, {"4.9 ft\xC2\xB2", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.right, check.isRight(text(row.choice))) << row.choice;
    EXPECT_TRUE(check.answerFormFault(text("5 ft\xC2\xB2")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(text("720 in\xC2\xB2")).isEmpty());
}

// An area is written to six significant digits: a choice a few tenths off is wrong however large
// the area. 2088 in by 169.8 ft is 29545.2 ft²; 1234.5 ft by 100 ft is 123450 ft².
TEST(AreasCheck, AnAreaIsItsSixDigitsAndNoNeighbourOfThem)
{
    const struct
    {
        double h, w;
        MLabel height, width;
        const char* choice;
        bool right;
    } rows[] = {
        {169.8, 174, measure(169.8, "ft"), measure(2088, "in"), "29545.2 ft\xC2\xB2", true},
        {169.8, 174, measure(169.8, "ft"), measure(2088, "in"), "29545 ft\xC2\xB2", false},
        {169.8, 174, measure(169.8, "ft"), measure(2088, "in"), "29545.3 ft\xC2\xB2", false},
        {169.8, 174, measure(169.8, "ft"), measure(2088, "in"), "29543.2 ft\xC2\xB2", false},
        {100, 1234.5, measure(100, "ft"), measure(1234.5, "ft"), "123450 ft\xC2\xB2", true},
        {100, 1234.5, measure(100, "ft"), measure(1234.5, "ft"), "123451 ft\xC2\xB2", false},
        {0.4, 0.5, measure(0.4, "cm"), measure(0.5, "cm"), "0.2 cm\xC2\xB2", true},
    };
    for (const auto& row : rows) {
        AreasCheck check;
        QString fault;
        ASSERT_TRUE(check.read(statementOf(rectangle(row.h, row.w, row.height, row.width)), fault))
            << row.choice << ": " << fault.toStdString();
        EXPECT_EQ(row.right, check.isRight(text(row.choice))) << row.choice;
    }

    // The first, as the topic makes it at seed 80 of this list with 29545 ft² among its choices.
    OptionList list;
    ASSERT_TRUE(parseOptionList(QStringLiteral("1,1,9,0,0,1,0,1,2,0,0"), list.values));
    const OptionListResult result =
        checkOptionList(QStringLiteral("MSimpleAreasGenerator"), list, {80});
    EXPECT_EQ(1, result.questions);
    EXPECT_TRUE(result.faults.isEmpty()) << result.faults.join('\n').toStdString();
}

// Half the base times the height drawn to it.
TEST(AreasCheck, AreaOfATriangleFromItsAltitude)
{
    MTriangle triangle(MPoint(0, 0), MPoint(2 * kScale, 3 * kScale), MPoint(5 * kScale, 0),
                       CString());
    triangle.alignSideAgainstXAxis(3);
    triangle.labelSide(3, measure(5, "cm"), 0.0, MLabel::ModeAlong, false);
    auto* altitude = dynamic_cast<MLineSegment*>(triangle.addAltitude(2, 1));
    ASSERT_TRUE(altitude);
    altitude->addLabel(measure(3, "cm"), true, 0.6, 0.0, MLabel::ModeAlong, CString(), false);
    AreasCheck check;
    QString fault;
    ASSERT_TRUE(check.read(statementOf(triangle), fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(text("7.5 cm\xC2\xB2")));
    EXPECT_FALSE(check.isRight(text("15 cm\xC2\xB2")));
}

// A label that disagrees with the drawing, beyond the tenth it is rounded to, is a fault.
TEST(AreasCheck, FigureNotToScaleIsAFault)
{
    const struct
    {
        double width;
        bool toScale;
    } rows[] = {{2.5, true}, {2.54, true}, {2.46, true}, {2.7, false}, {2.3, false}};
    for (const auto& row : rows) {
        AreasCheck check;
        QString fault;
        EXPECT_EQ(row.toScale, check.read(statementOf(rectangle(2, row.width, measure(2, "m"),
                                                                measure(2.5, "m"))),
                                          fault))
            << row.width;
    }
}

// Given the area, the missing measure is the formula solved for it, to the tenth, in the unit
// the question mark names: 7 ft² over 2 ft is 3.5 ft = 42 in.
TEST(AreasCheck, MissingMeasureInItsOwnUnit)
{
    MRectangle r = rectangle(2, 3.5, measure(2, "ft"), unknown("in"));
    addArea(r, "7 ft\xC2\xB2");
    AreasCheck check;
    QString fault;
    ASSERT_TRUE(check.read(statementOf(r), fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(lengthChoice(42, "in")));
    EXPECT_FALSE(check.isRight(lengthChoice(3.5, "in")));
    EXPECT_FALSE(check.isRight(lengthChoice(42, "ft")));
    EXPECT_TRUE(check.answerFormFault(lengthChoice(42, "in")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(lengthChoice(42.1, "in")).isEmpty());
    EXPECT_FALSE(check.answerFormFault(lengthChoice(3.5, "ft")).isEmpty());
}

TEST(AreasCheck, StatementsThatAreNoAreaQuestionAreFaults)
{
    AreasCheck check;
    QString fault;
    EXPECT_FALSE(check.read(text("Find the area."), fault));
    // A question mark without the area it follows from.
    EXPECT_FALSE(check.read(statementOf(rectangle(2, 3, measure(2, "cm"), unknown("cm"))), fault));
    // Measures are written to the tenth.
    EXPECT_FALSE(
        check.read(statementOf(rectangle(9.3, 3, measure(9.31, "cm"), measure(3, "cm"))), fault));
    EXPECT_TRUE(
        check.read(statementOf(rectangle(9.3, 3, measure(9.3, "cm"), measure(3, "cm"))), fault))
        << fault.toStdString();
}

} // namespace
