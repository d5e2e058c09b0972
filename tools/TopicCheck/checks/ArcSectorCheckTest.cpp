/*
 * Tests the arc and sector check on statements built by hand, on figures drawn by
 * MArcSectorGenerator and on whole generated questions. The helpers build choices and statements
 * in the item layout the check reads, so the first two tests can call readQuestion and readFigure
 * directly with known numbers. The last test goes through the shared topic helpers instead and
 * steps the generator through its options.
 */
#include "ArcSectorCheck.h"

#include "MArcSectorGenerator.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "MEquation.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MTerm.h"
#include "MVariable.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// These texts must stay identical, spaces included, to entries in the check's table, or
// readQuestion refuses the question before it looks at the statement.
const QString kArcPrompt = QStringLiteral("Find the arc length: ");
const QString kArcDirections = QStringLiteral("Find the length of each arc.");
const QString kAreaPrompt = QStringLiteral("Find the sector area to the nearest tenth: ");
const QString kAreaDirections =
    QStringLiteral("Find the area of each sector.  Round your answers to the nearest tenth.");

// Gives the two items isRight expects, the value and then the unit with a space in front. The unit
// passed in has no space of its own.
MMathList valueWithUnit(const MMathObject& value, const char* unit)
{
    MMathList list;
    list.append(value);
    list.append(MMathObject(CString(" ") + unit));
    return list;
}

MMathList exact(const char* typed, const char* unit)
{
    return valueWithUnit(MMathObject(MExpression(typed)), unit);
}

// The number goes in as text, not as a typed expression, because the rounded branch of the check
// reads characters: "78.5" has to keep its one decimal as written.
MMathList decimal(const char* text, const char* unit)
{
    return valueWithUnit(MMathObject(text), unit);
}

// r = 10, " in, ", theta = the angle: in degrees with its sign, or as given.
MMathList equations(const MExpression& angle, bool degrees)
{
    // Four items with the degree sign, three without it. The check tells the two units apart by
    // this, so an angle in radians must be passed with degrees set to false.
    MMathList list;
    list.append(MMathObject(MEquation(MExpression("r"), MExpression(10))));
    list.append(MMathObject(" in, "));
    list.append(MMathObject(MEquation(MExpression(MTerm(SymbolTheta, 1, 1)), angle)));
    if (degrees)
        list.append(MMathObject("\xC2\xB0"));
    return list;
}

MMathList drawn(int radius, int angle, int start, bool inDegrees = true)
{
    // The unique_ptr takes over the figure the generator returns and deletes it when this function
    // ends.
    std::unique_ptr<MShape> figure(
        MArcSectorGenerator::makeFigure(radius, angle, "in", start, inDegrees, false));
    return MMathList(MMathObject(static_cast<const MShape&>(*figure)));
}

} // namespace

// Radius 10 and 90 degrees: the arc is 5 pi in, the sector 25 pi in² or 78.5 in²; a choice with
// the other formula, a decimal for an exact answer, the square unit on a length or a value off
// by more than the rounding is wrong.
TEST(ArcSectorCheck, RecomputesFromTheEquations)
{
    // PI/2 comes to 90 degrees, so both statements must give the same results from here on. The
    // one check object then reads a second question, which also shows that the new prompt replaces
    // what was kept from the first.
    for (const MMathList& statement :
         {equations(MExpression(90), true), equations(MExpression("PI/2"), false)}) {
        ArcSectorCheck check;
        QString fault;
        ASSERT_TRUE(check.readQuestion(kArcPrompt, kArcDirections, statement, fault))
            << fault.toStdString();
        EXPECT_TRUE(check.isRight(exact("5PI", "in")));
        // 25 pi is the sector area for the same figure, so this fails if the two formulas are
        // mixed up. The two lines after it have the right value and differ in the unit.
        EXPECT_FALSE(check.isRight(exact("25PI", "in")));
        EXPECT_FALSE(check.isRight(exact("5PI", "in\xC2\xB2")));
        EXPECT_FALSE(check.isRight(exact("5PI", "cm")));
        EXPECT_TRUE(check.answerFormFault(exact("5PI", "in")).isEmpty());
        EXPECT_FALSE(check.answerFormFault(exact("15.7", "in")).isEmpty());

        ASSERT_TRUE(check.readQuestion(kAreaPrompt, kAreaDirections, statement, fault))
            << fault.toStdString();
        EXPECT_TRUE(check.isRight(decimal("78.5", "in\xC2\xB2")));
        EXPECT_FALSE(check.isRight(decimal("78.6", "in\xC2\xB2")));
        EXPECT_FALSE(check.isRight(decimal("78.5", "in")));
        // 15.7 is the arc length 5 pi to the tenth, put forward here as an area.
        EXPECT_FALSE(check.isRight(decimal("15.7", "in\xC2\xB2")));
        EXPECT_TRUE(check.answerFormFault(decimal("78.5", "in\xC2\xB2")).isEmpty());
        EXPECT_FALSE(check.answerFormFault(decimal("78", "in\xC2\xB2")).isEmpty());
    }
    ArcSectorCheck check;
    QString fault;
    // The statement is a good one, so the refusal can come from the prompt alone.
    EXPECT_FALSE(check.readQuestion(QStringLiteral("Find the area: "), kArcDirections,
                                    equations(MExpression(90), true), fault));
    EXPECT_FALSE(fault.isEmpty());
}

// The angle is measured between the drawn radii on the side its label sits, so a reflex sector
// reads as reflex; a label that disagrees with the drawing is refused.
TEST(ArcSectorCheck, ReadsTheDrawnSector)
{
    struct Case
    {
        int radius, angle, start;
    };
    // 315 and 240 are reflex, 90 and 30 are not, so both outcomes of the side test are met. The
    // starts include a negative one and ones that carry the sector past a full turn.
    const Case cases[] = {{10, 90, 0}, {6, 315, -270}, {12, 240, 90}, {3, 30, 180}};
    for (const Case& c : cases) {
        ArcSectorCheck::Shown shown;
        QString fault;
        const MMathList statement = drawn(c.radius, c.angle, c.start);
        ASSERT_TRUE(ArcSectorCheck::readFigure(*statement.itemAt(0)->shape(), shown, fault))
            << c.angle << ": " << fault.toStdString();
        EXPECT_EQ(c.radius, shown.radius);
        // The tolerance can be this tight because the degrees come from the label's text; the
        // drawn sweep is compared with them inside readFigure, under a wider tolerance.
        EXPECT_NEAR(c.angle, shown.degrees, 1e-9);
        EXPECT_EQ(QStringLiteral("in"), shown.unit);
    }
    // 3 pi / 4 written for 135 degrees.
    ArcSectorCheck::Shown shown;
    QString fault;
    const MMathList inPi = drawn(4, 135, 90, false);
    ASSERT_TRUE(ArcSectorCheck::readFigure(*inPi.itemAt(0)->shape(), shown, fault))
        << fault.toStdString();
    EXPECT_NEAR(135, shown.degrees, 1e-9);

    // A figure whose label says 120 over a 90 degree drawing.
    std::unique_ptr<MShape> figure(MArcSectorGenerator::makeFigure(5, 90, "in", 0, true, false));
    std::unique_ptr<MShape> wrongLabel(
        MArcSectorGenerator::makeFigure(5, 120, "in", 0, true, false));
    // The 90 degree radii with the 120 degree figure's labels.
    MShape mixed("");
    // Depends on the order in which makeFigure adds its elements: the segments and element 1 are
    // taken from the 90 degree figure and everything from index 2 on from the other. Clones are
    // added, so mixed shares no element with its sources.
    for (int i = 0; i < figure->count(); ++i) {
        const MGeometryElement* element = figure->elementAt(i);
        if (dynamic_cast<const MSimpleLineSegment*>(element) || i == 1)
            mixed.addElement(element->clone());
    }
    for (int i = 2; i < wrongLabel->count(); ++i)
        mixed.addElement(wrongLabel->elementAt(i)->clone());
    EXPECT_FALSE(ArcSectorCheck::readFigure(mixed, shown, fault));
    // Looks at the wording of the fault to make sure the figure was refused for its angle and not
    // earlier, for instance for a wrong number of radii or labels.
    EXPECT_TRUE(fault.contains(QStringLiteral("drawn as"))) << fault.toStdString();
}

TEST(ArcSectorCheck, EveryFormChecksOut)
{
    const QString className = QStringLiteral("MArcSectorGenerator");
    const TopicCheckReport report = checkTopic(className, 8);
    // Without this an empty report would pass, since no questions also means no faults.
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
    for (int form = 0; form < 16; ++form) {
        // The lowest bit of form picks the format and the next three set provide, rounded and
        // find, so 16 forms cover each combination in both formats. Form 6, binary 0110, gives
        // format 9 with provide and rounded on and find off; being a multiple of 3, it also sets
        // radians.
        const int format = form % 2 ? 8 : 9;
        auto set = makeTopicSet("MArcSectorGenerator", TopicStart::Defaults, format);
        auto* topic = dynamic_cast<MArcSectorGenerator*>(set.get());
        ASSERT_TRUE(topic);
        topic->provide = (form >> 1) & 1;
        topic->rounded = (form >> 2) & 1;
        topic->find = (form >> 3) & 1;
        topic->angleInRadians = form % 3 == 0 ? 1 : 0;
        topic->optionsToDialog();
        const QString where = QStringLiteral("form %1").arg(form);
        for (auto& question : makeTopicQuestions(*set, 6, 11 + form)) {
            // Ends the test on a null question, before the next line dereferences it.
            ASSERT_TRUE(question) << where.toStdString();
            const QStringList faults = checkMadeQuestion(className, *question, *set, format, where);
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        }
    }
}
