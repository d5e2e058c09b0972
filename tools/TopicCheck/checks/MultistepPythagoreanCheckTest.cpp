/*
 * Tests MultistepPythagoreanCheck on triangles drawn here with chosen labels, and on questions
 * made by the topic's generator. The hand-made figures go through drawn into read, which stores
 * the area that isRight then compares with a right and a wrong choice. Other tests cover refused
 * figures, the written form of answers and the rounding of halves. The last two run generated
 * questions through the shared topic checks and expect no faults.
 */
#include "MultistepPythagoreanCheck.h"

#include "MMultistepPythagoreanGenerator.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MTriangle.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// The check compares the whole prompt for equality, so this text must match the check's own
// character by character, down to the double spaces and the space at the end.
const QString kPrompt = QStringLiteral(
    "Find the area of each triangle.  Round intermediate values to the nearest tenth.  Use the "
    "rounded values to calculate the next value.  Round your final answer to the nearest tenth: ");

// Where a label stands: beside a slanted side (side 1 from vertex 1 to the apex, side 2 from the
// apex to vertex 3), under the whole base or under the part of it by vertex 1 or 3, or beside the
// altitude.
enum Where
{
    Side1,
    Side2,
    WholeBase,
    PartBy1,
    PartBy3,
    Height
};

// One figure to draw: the base angles in degrees at vertices 1 and 3, whether the altitude is
// drawn, and the labels with their places. The labels need not fit the drawn proportions, since
// the check takes lengths from the labels and only the shape from the drawing.
struct Drawn
{
    double angle1;
    double angle3;
    bool altitude;
    std::initializer_list<std::pair<Where, const char*>> labels;
};

// A triangle on a base 2000 units long, as large as the topic draws it, so the labels stand at
// the distances a page shows.
MMathList drawn(const Drawn& d)
{
    // The apex gets what the base angles leave of 180 degrees: 90 and 38 leave 52.
    MTriangle t(2000, d.angle1, 180 - d.angle1 - d.angle3, 0.0, CString());
    MLineSegment* altitude = nullptr;
    if (d.altitude)
        altitude = dynamic_cast<MLineSegment*>(t.addAltitudeFromVertex2(1));
    // The exact comparison works because the right-angled cases give 90 as a literal.
    if (d.angle1 == 90)
        t.addRightAngleMark(1, 1.0, 255);
    // Positions on the base run from 0 at vertex 3 to 1 at vertex 1, so the two parts have their
    // middles at foot / 2 and (foot + 1) / 2. With the foot at 0.6, those are 0.3 and 0.8.
    const double foot = t.altitudeFootPosition(2);
    for (const auto& label : d.labels) {
        const std::unique_ptr<MLabel> shown(
            makeExpressionLabel(MExpression(label.second), CString(), 10, 0));
        switch (label.first) {
        case Side1:
            t.labelSide(1, *shown, 0, MLabel::ModeAlong, false);
            break;
        case Side2:
            t.labelSide(2, *shown, 0, MLabel::ModeAlong, false);
            break;
        case WholeBase:
            t.side(3)->addLabel(*shown, true, 0.5, 0, MLabel::ModeAlong, CString(), false);
            break;
        case PartBy1:
            t.side(3)->addLabel(*shown, true, (foot + 1) / 2, 0, MLabel::ModeAlong, CString(),
                                false);
            break;
        case PartBy3:
            t.side(3)->addLabel(*shown, true, foot / 2, 0, MLabel::ModeAlong, CString(), false);
            break;
        case Height:
            // Without an altitude there is no line to carry this label, and it is left out. A foot
            // above 0.5 lies nearer vertex 1, so a mirrored figure passes the opposite flag.
            if (altitude)
                altitude->addLabel(*shown, foot > 0.5, 0.55, 0, MLabel::ModeAlong, CString(),
                                   false);
            break;
        }
    }
    return MMathList(MMathObject(static_cast<const MShape&>(t)));
}

MMathList choice(const char* typed)
{
    return MMathList(MMathObject(MExpression(typed)));
}

} // namespace

// Each figure's chain worked by hand, every intermediate value rounded to the tenth.
TEST(MultistepPythagoreanCheck, WorksTheChainFromTheLabels)
{
    // Several wrong choices come from a likely slip: 30 multiplies the leg by the hypotenuse, 11.9
    // takes only half of the isosceles triangle, 24.3 and 23.7 cut digits off instead of rounding,
    // and 26.2 rounds a half down.
    const struct
    {
        const char* what;
        Drawn figure;
        const char* right;
        const char* wrong;
    } cases[] = {
        // Leg 5, hypotenuse 8: the other leg sqrt 39 = 6.2; 5 * 6.2 / 2 = 15.5.
        {"right, leg on side 1", {90, 38, false, {{Side1, "5"}, {Side2, "8"}}}, "15.5", "15.6"},
        // Leg 6 on the base, hypotenuse 10: the other leg 8; 24.
        {"right, leg on the base", {90, 53, false, {{WholeBase, "6"}, {Side2, "10"}}}, "24", "30"},
        // Sides 7, base 9.2: h = sqrt(49 - 21.16) = 5.3; 9.2 * 5.3 / 2 = 24.38.
        {"isosceles, whole base",
         {49, 49, false, {{Side1, "7"}, {Side2, "7"}, {WholeBase, "9.2"}}},
         "24.4",
         "24.3"},
        // All three sides 6, drawn with base angles of 59 degrees: h = sqrt 27 = 5.2; 15.6.
        {"isosceles, base as long as the sides",
         {59, 59, false, {{Side1, "6"}, {Side2, "6"}, {WholeBase, "6"}}},
         "15.6",
         "15.5"},
        // Sides 7, half base 4.4: h = sqrt(29.64) = 5.4; 4.4 * 5.4 = 23.76.
        {"isosceles, half base by vertex 3",
         {51, 51, true, {{Side1, "7"}, {Side2, "7"}, {PartBy3, "4.4"}}},
         "23.8",
         "11.9"},
        {"isosceles, half base by vertex 1",
         {51, 51, true, {{Side1, "7"}, {Side2, "7"}, {PartBy1, "4.4"}}},
         "23.8",
         "23.7"},
        // Side 9 and height 5: the far part sqrt 56 = 7.5; (3 + 7.5) * 5 / 2 = 26.25, a half.
        {"height given",
         {60, 34, true, {{Side2, "9"}, {Height, "5"}, {PartBy1, "3"}}},
         "26.3",
         "26.2"},
        {"height given, mirrored",
         {34, 60, true, {{Side1, "9"}, {Height, "5"}, {PartBy3, "3"}}},
         "26.3",
         "26.2"},
        // Sides 6 and 9, height 5: parts sqrt 11 = 3.3 and sqrt 56 = 7.5; 10.8 * 5 / 2 = 27.
        {"two sides and the height",
         {56, 38, true, {{Side1, "6"}, {Side2, "9"}, {Height, "5"}}},
         "27",
         "27.1"},
        // Part 4 and side 6: h = sqrt 20 = 4.5; the other part sqrt 60.75 = 7.8;
        // 11.8 * 4.5 / 2 = 26.55, a half in decimals.
        {"three steps through the height",
         {48, 30, true, {{PartBy1, "4"}, {Side1, "6"}, {Side2, "9"}}},
         "26.6",
         "26.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MultistepPythagoreanCheck check;
        QString fault;
        // A failed read ends the test here, because the expectations below need the area it
        // stores.
        ASSERT_TRUE(check.read(kPrompt, drawn(c.figure), fault)) << fault.toStdString();
        EXPECT_TRUE(check.isRight(choice(c.right)));
        EXPECT_FALSE(check.isRight(choice(c.wrong)));
        EXPECT_TRUE(check.answerFormFault(choice(c.right)).isEmpty());
    }
}

TEST(MultistepPythagoreanCheck, RefusesFiguresThatLeadNowhere)
{
    // Each case stops at a different rule. A part of 7 cannot be a leg under a side of 6, and a
    // hypotenuse of 8 must exceed a leg of 8. Sides both shown as 7 fail when the base angles are
    // drawn at 56 and 40 degrees. With only slanted sides 6 and 9 beside an altitude, no right
    // triangle has two known lengths to give the height.
    const struct
    {
        const char* what;
        Drawn figure;
    } cases[] = {
        {"a part longer than its side",
         {48, 30, true, {{PartBy1, "7"}, {Side1, "6"}, {Side2, "9"}}}},
        {"a leg no shorter than the hypotenuse", {90, 38, false, {{Side1, "8"}, {Side2, "8"}}}},
        {"neither right nor isosceles",
         {56, 40, false, {{Side1, "6"}, {Side2, "9"}, {WholeBase, "10"}}}},
        {"equal sides not drawn equal",
         {56, 40, false, {{Side1, "7"}, {Side2, "7"}, {WholeBase, "10"}}}},
        {"the height follows from nothing", {56, 40, true, {{Side1, "6"}, {Side2, "9"}}}},
        {"a label that is no number", {90, 38, false, {{Side1, "x"}, {Side2, "8"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MultistepPythagoreanCheck check;
        QString fault;
        EXPECT_FALSE(check.read(kPrompt, drawn(c.figure), fault));
        // A refusal must also say why, so the fault text is checked along with the result.
        EXPECT_FALSE(fault.isEmpty());
    }
    MultistepPythagoreanCheck check;
    QString fault;
    // The figure is one that the worked cases accept, so only the changed prompt can cause this
    // refusal.
    EXPECT_FALSE(check.read(QStringLiteral("Find the area: "),
                            drawn({90, 38, false, {{Side1, "5"}, {Side2, "8"}}}), fault));
}

TEST(MultistepPythagoreanCheck, AnswersAreTenthsOrWholeNumbers)
{
    // The form is judged from the answer's text alone, so no figure has to be read first.
    MultistepPythagoreanCheck check;
    for (const char* good : {"27", "26.6", "0.4", "1234.5"})
        EXPECT_TRUE(check.answerFormFault(choice(good)).isEmpty()) << good;
    // These fail for two decimals, for a radical and for a letter.
    for (const char* bad : {"26.55", "3sqrt(2)", "x"})
        EXPECT_FALSE(check.answerFormFault(choice(bad)).isEmpty()) << bad;
    // 11.8 * 4.5 / 2 is 26.55 in decimals but may come out slightly lower in binary. The small
    // amount added before the floor still takes it to 26.6, while 26.2499 is too far below the
    // half and stays at 26.2.
    EXPECT_EQ(26.6, MultistepPythagoreanCheck::roundedToTenth(11.8 * 4.5 / 2));
    EXPECT_EQ(26.3, MultistepPythagoreanCheck::roundedToTenth(26.25));
    EXPECT_EQ(26.2, MultistepPythagoreanCheck::roundedToTenth(26.2499));
}

// Every kind of problem, in both answer formats, checks out question by question.
TEST(MultistepPythagoreanCheck, EveryComplexityChecksOut)
{
    const QString className = QStringLiteral("MMultistepPythagoreanGenerator");
    for (int complexity = 0; complexity < 4; ++complexity) {
        for (int format : {8, 9}) {
            auto set = makeTopicSet("MMultistepPythagoreanGenerator", TopicStart::Defaults, format);
            auto* topic = dynamic_cast<MMultistepPythagoreanGenerator*>(set.get());
            // The fields below are set through this pointer, so a set of another type must end the
            // test here.
            ASSERT_TRUE(topic);
            topic->complexity = complexity;
            topic->numberSize = complexity * 3;
            // The fields are set before this call and before the questions are made from the set.
            topic->optionsToDialog();
            const QString where = QStringLiteral("%1/%2").arg(complexity).arg(format);
            for (auto& question : makeTopicQuestions(*set, 8, 11 + complexity)) {
                ASSERT_TRUE(question) << where.toStdString();
                const QStringList faults =
                    checkMadeQuestion(className, *question, *set, format, where);
                const MMathList statement = question->statement();
                const MShape* figure =
                    statement.count() == 1 ? statement.itemAt(0)->shape() : nullptr;
                // A failure prints the faults with a text of the figure, so the question can be
                // studied without drawing it again.
                EXPECT_TRUE(faults.isEmpty())
                    << faults.join('\n').toStdString() << "\n"
                    << (figure ? topicFigureText(*figure) : QString()).toStdString();
            }
        }
    }
}

TEST(MultistepPythagoreanCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MMultistepPythagoreanGenerator"), 6);
    // A run that made no questions would also have no faults, so the count is checked first.
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}
