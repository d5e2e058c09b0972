/*
 * Feeds the area check hand-made sentences, drawings and answer choices with known areas, then
 * runs it over whole generated question sets. Sentences and polygons go straight to the static
 * readers, and the measures they return are turned into an area by areaOf. Triangle statements go
 * through readQuestion instead, which leaves its result in the check object for isRight and
 * answerFormFault, so a read has to succeed before choices are judged. Refused input is expected
 * to return false and also to explain itself in the fault string.
 */
#include "TrigonometryAreaCheck.h"

#include "MTrigonometryAreaGenerator.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MPolygon.h"
#include "MTriangle.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const QString kPrompt = QStringLiteral("Find the area of: ");
const QString kDirections =
    QStringLiteral("Find the area of each figure.  Round your answer to the nearest tenth.");

MLabel textLabel(const char* text)
{
    return MLabel(text, MPoint(0, 0), MLabel::Centred);
}

// With an empty unit the list holds the number alone; otherwise a second, plain item carries a
// blank and the unit, so 6 with "cm²" becomes the items 6 and " cm²".
MMathList areaChoice(double value, const char* unit)
{
    MMathList list{MMathObject(MExpression(MNumber(value)))};
    if (*unit)
        list.append(MMathObject(CString(" ") + unit));
    return list;
}

// The triangle of two sides 4 and 6 with 30 degrees between them, side 1 (a) and side 3 (b)
// labelled; the angle written at the corner given.
MMathList triangleStatement(int angleCorner, const char* angleText = "30\xC2\xB0")
{
    // The drawing itself has 30 degrees between the sides 4 and 6, whatever angleText says, which
    // lets a caller label it with an angle that contradicts the drawing.
    MTriangle triangle(6.0, 30.0, 4.0, CString());
    triangle.scaleToWidth(2000);
    triangle.labelSide(1, textLabel("4 cm"), 0.0, MLabel::ModeAlong, false);
    triangle.labelSide(3, textLabel("6 cm"), 0.0, MLabel::ModeAlong, false);
    triangle.labelAngle(angleCorner, textLabel(angleText), 0, 0.0, MLabel::ModeAlong, false);
    // The cast passes the triangle by reference to its base, so it reaches MMathObject as a shape
    // without being sliced.
    return MMathList(MMathObject(static_cast<const MShape&>(triangle)));
}

} // namespace

TEST(TrigonometryAreaCheck, ReadsEachSentence)
{
    struct Case
    {
        const char* sentence;
        double area;
        const char* unit;
    };
    // Areas worked by hand: a perimeter of 12 m gives an equilateral side of 4 and 4² √3 / 4 = 4
    // √3; the hexagon of side 2 gives 6 · 4 / (4 tan 30°) = 6 √3; the 7-gon of perimeter 14 has
    // side 2, hence 7 / tan(π/7).
    const Case cases[] = {
        {"A triangle with two sides that measure 4 cm and 6 cm with an included angle of "
         "30\xC2\xB0.",
         6, "cm"},
        {"A triangle with two sides that measure 3 and 3 with an included angle of 90\xC2\xB0.",
         4.5, ""},
        {"A square measuring 5 ft on each side.", 25, "ft"},
        {"A square 5 ft on each side.", 25, "ft"},
        {"An equilateral triangle with a perimeter of 12 m.", 4 * std::sqrt(3.0), "m"},
        {"A regular hexagon 2 on each side.", 6 * std::sqrt(3.0), ""},
        {"A regular 7-gon with a perimeter of 14 yd.", 7 / std::tan(M_PI / 7), "yd"},
    };
    for (const Case& c : cases) {
        TrigonometryAreaCheck::Shown shown;
        QString fault;
        ASSERT_TRUE(
            TrigonometryAreaCheck::readDescription(QString::fromUtf8(c.sentence), shown, fault))
            << c.sentence << ": " << fault.toStdString();
        // areaOf does not round, so the tolerance only has to absorb floating-point error.
        EXPECT_NEAR(c.area, TrigonometryAreaCheck::areaOf(shown), 1e-9) << c.sentence;
        EXPECT_EQ(QString::fromUtf8(c.unit), shown.unit) << c.sentence;
    }
    // Each of these must be refused: a three- or four-sided figure called "regular" plus its plain
    // name, an unknown shape name, and two sides in different units.
    for (const char* wrong : {"A regular triangle 5 on each side.",
                              "A regular square 5 on each side.", "A regular blob 5 on each side.",
                              "A triangle with two sides that measure 4 cm and 6 m with an "
                              "included angle of 30\xC2\xB0."}) {
        TrigonometryAreaCheck::Shown shown;
        QString fault;
        EXPECT_FALSE(TrigonometryAreaCheck::readDescription(QString::fromUtf8(wrong), shown, fault))
            << wrong;
        EXPECT_FALSE(fault.isEmpty());
    }
}

// Half of 4 times 6 times sin 30 degrees is 6: "6 cm²" is right, and neither 6.0, nor the area
// in another unit, nor 12 (the half forgotten).
TEST(TrigonometryAreaCheck, TheAngleMustBeTheOneBetweenTheLabelledSides)
{
    TrigonometryAreaCheck check;
    QString fault;
    ASSERT_TRUE(check.readQuestion(kPrompt, kDirections, triangleStatement(1), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(areaChoice(6, "cm\xC2\xB2")));
    EXPECT_FALSE(check.isRight(areaChoice(6, "m\xC2\xB2")));
    EXPECT_FALSE(check.isRight(areaChoice(6, "")));
    EXPECT_FALSE(check.isRight(areaChoice(12, "cm\xC2\xB2")));
    EXPECT_TRUE(check.answerFormFault(areaChoice(6, "cm\xC2\xB2")).isEmpty());
    // 6.25 has more digits than an answer rounded to the tenth may show, so its form alone is a
    // fault.
    EXPECT_FALSE(check.answerFormFault(areaChoice(6.25, "cm\xC2\xB2")).isEmpty());

    // The same numbers with the angle written at another corner, or a label that does not match
    // the drawing, are refused.
    for (int corner : {2, 3}) {
        EXPECT_FALSE(check.readQuestion(kPrompt, kDirections, triangleStatement(corner), fault));
        EXPECT_FALSE(fault.isEmpty());
    }
    // Here the angle sits at the right corner but reads 40 while the drawing has 30, so the fault
    // must be the one about scale.
    EXPECT_FALSE(
        check.readQuestion(kPrompt, kDirections, triangleStatement(1, "40\xC2\xB0"), fault));
    EXPECT_TRUE(fault.contains(QStringLiteral("drawn as"))) << fault.toStdString();
}

TEST(TrigonometryAreaCheck, ReadsADrawnPolygonBySideOrPerimeter)
{
    struct Case
    {
        int sides;
        const char* label;
        double area;
    };
    // A perimeter is shared out over the sides: 12 over 6 gives side 2 and area 6 √3, and 30 over
    // 3 gives side 10 and area 25 √3.
    const Case cases[] = {
        {4, "5 in", 25},
        {6, "Perimeter = 12 in", 6 * std::sqrt(3.0)},
        {3, "Perimeter = 30 in", 25 * std::sqrt(3.0)},
    };
    for (const Case& c : cases) {
        MPolygon polygon(c.sides, 100, CString());
        polygon.scaleToWidth(2000);
        polygon.labelSide(1, textLabel(c.label), 0.0, MLabel::ModeAlong, false);
        TrigonometryAreaCheck::Shown shown;
        QString fault;
        ASSERT_TRUE(TrigonometryAreaCheck::readFigure(polygon, shown, fault))
            << c.label << ": " << fault.toStdString();
        EXPECT_EQ(c.sides, shown.sides);
        EXPECT_NEAR(c.area, TrigonometryAreaCheck::areaOf(shown), 1e-9) << c.label;
        EXPECT_EQ(QStringLiteral("in"), shown.unit);
    }
}

TEST(TrigonometryAreaCheck, EveryPresetAndKindChecksOut)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MTrigonometryAreaGenerator"), 8);
    // An empty report would have no faults either, so the count makes sure questions were really
    // checked.
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
    const QString className = QStringLiteral("MTrigonometryAreaGenerator");
    for (int described = 0; described < 2; ++described) {
        for (int kind = 0; kind < 4; ++kind) {
            // The parity flips with described, so each kind runs once with format 8 and once with
            // format 9; kind 1 gets 8 when described is 0 and 9 when it is 1.
            const int format = (described + kind) % 2 ? 8 : 9;
            auto set = makeTopicSet("MTrigonometryAreaGenerator", TopicStart::Defaults, format);
            // topic only borrows the object that set owns; the options are set through it while
            // the questions are made from *set.
            auto* topic = dynamic_cast<MTrigonometryAreaGenerator*>(set.get());
            ASSERT_TRUE(topic);
            topic->figureFormat = described;
            topic->questionKind = kind;
            topic->useUnits = kind % 2;
            topic->numberSize = 3 * kind;
            topic->optionsToDialog();
            const QString where = QStringLiteral("%1/%2").arg(described).arg(kind);
            for (auto& question : makeTopicQuestions(*set, 6, 11 + kind)) {
                // A null question has to end the test here, since it is dereferenced just below.
                ASSERT_TRUE(question) << where.toStdString();
                const QStringList faults =
                    checkMadeQuestion(className, *question, *set, format, where);
                EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
            }
        }
    }
}
