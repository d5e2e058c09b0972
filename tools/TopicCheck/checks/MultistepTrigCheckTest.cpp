/*
 * Tests MultistepTrigCheck from the inside out: first its rounded arithmetic on bare numbers, then
 * its reading of triangles built and labelled here, then whole question sets made by the topic's
 * generator. The hand-built figures go through readQuestion when a prompt and an answer matter and
 * through readFigure when only the values read off the drawing do. Generated questions are judged
 * by the shared topic helpers, whose lists of faults must come back empty.
 */
#include "MultistepTrigCheck.h"

#include "MMultistepTrigProblemsGenerator.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MTriangle.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Passed to readQuestion together with a figure. The area figure further down goes through
// readFigure, which takes no prompt.
const QString kSidePrompt = QStringLiteral(
    "Find the length of the side labeled [x].  Round intermediate values to the nearest tenth.  "
    "Use the rounded values to calculate the next value.  Round your final answer to the nearest "
    "tenth: ");

MLabel textLabel(const char* text)
{
    return MLabel(text, MPoint(0, 0), MLabel::Centred);
}

// The maker hands back a heap label, which the unique_ptr owns; the caller gets a copy and the
// original is freed on return.
MLabel expressionLabel(const char* typed)
{
    std::unique_ptr<MLabel> label(makeExpressionLabel(MExpression(typed), CString(), 10, 0));
    return *label;
}

// An answer in the form isRight and answerFormFault take: a list whose one item is a numeric
// expression.
MMathList number(double value)
{
    return MMathList(MMathObject(MExpression(MNumber(value))));
}

} // namespace

// Each case by hand: A = 40, B = 65 and side 1 = 20 give h = 12.9 and x = 14.2; from the part of
// the base 10 by A = 50: h = 11.9, the far part 11.9 / tan 65 = 5.5, the area (10 + 5.5) 11.9 / 2
// = 92.2; from side 1 = 10 by A = 30: h = 5, the far part 5 / tan 65 = 2.3, the near part
// sqrt(100 - 25) = 8.7, the area (8.7 + 2.3) 5 / 2 = 27.5.
TEST(MultistepTrigCheck, TheChainRoundsEveryStep)
{
    using C = MultistepTrigCheck;
    // The two answers not worked above follow the same chain: h = 12.9 gives the part of the base
    // 12.9 / tan 65 = 6.0, and h = 11.9 gives the side 11.9 / sin 65 = 13.1. C::Nowhere as the
    // unknown's place asks for the area.
    const struct
    {
        C::Shown shown;
        double answer;
    } cases[] = {
        {{40, 65, 20, C::Side, C::Side}, 14.2},     {{40, 65, 20, C::Side, C::BasePart}, 6.0},
        {{50, 65, 10, C::BasePart, C::Side}, 13.1}, {{50, 65, 10, C::BasePart, C::Nowhere}, 92.2},
        {{30, 65, 10, C::Side, C::Nowhere}, 27.5},
    };
    for (const auto& c : cases) {
        double answer = 0, other = 0;
        C::answerOf(c.shown, answer, other);
        // The expected answers are whole tenths, so the tolerance only absorbs binary
        // representation; an answer one tenth off still fails.
        EXPECT_NEAR(c.answer, answer, 1e-9) << c.shown.alpha << " " << c.shown.given;
    }
    // A = 70, B = 50, side 1 = 27: h = 25.4, the far part 21.3, the near part 9.2, and the area
    // (9.2 + 21.3) 25.4 / 2 = 387.35 lies on a half tenth, which the binary sum may miss either
    // way: 387.3 and 387.4 are both right.
    double answer = 0, other = 0;
    C::answerOf({70, 50, 27, C::Side, C::Nowhere}, answer, other);
    // Which of the two values comes back as the answer depends on the binary sum, so the pair is
    // compared by size and not by position.
    EXPECT_NEAR(387.3, std::min(answer, other), 1e-9);
    EXPECT_NEAR(387.4, std::max(answer, other), 1e-9);
}

// The triangle is drawn with angles 40 and 75, which leaves 65 for the third. Labels of 40 and 65
// therefore fit the drawing, while a label of 50 on the angle drawn as 40 must make the reading
// fail.
TEST(MultistepTrigCheck, ReadsTheFigureAndRefusesOneNotToScale)
{
    for (const char* angle : {"40\xC2\xB0", "50\xC2\xB0"}) {
        MTriangle triangle(2400.0, 40.0, 75.0, 0.0, CString());
        triangle.labelSide(1, expressionLabel("20"), 0.0, MLabel::ModeAlong, false);
        triangle.labelSide(2, expressionLabel("x"), 0.0, MLabel::ModeAlong, false);
        triangle.labelAngle1(textLabel(angle), 0, 80, MLabel::ModeInAngle, false);
        triangle.labelAngle3(textLabel("65\xC2\xB0"), 0, 80, MLabel::ModeInAngle, false);
        MultistepTrigCheck check;
        QString fault;
        const bool read = check.readQuestion(
            kSidePrompt, MMathList(MMathObject(static_cast<const MShape&>(triangle))), fault);
        // The first character tells the two passes apart: the label of 40 has to be read and
        // answered, the label of 50 refused with a fault that names the drawn angle.
        if (angle[0] == '4') {
            ASSERT_TRUE(read) << fault.toStdString();
            EXPECT_TRUE(check.isRight(number(14.2)));
            EXPECT_FALSE(check.isRight(number(14.1)));
            EXPECT_TRUE(check.answerFormFault(number(14.2)).isEmpty());
        } else {
            EXPECT_FALSE(read);
            EXPECT_TRUE(fault.contains(QStringLiteral("drawn as"))) << fault.toStdString();
        }
    }
}

// With the altitude the given length may stand on a part of the base and an angle be written at
// the apex beside the altitude (90 - B there).
TEST(MultistepTrigCheck, ReadsPartsOfTheBaseAndAnglesBesideTheAltitude)
{
    MTriangle triangle(2400.0, 50.0, 65.0, 0.0, CString());
    triangle.addAltitudeFromVertex2(1);
    // The foot's position along side 3 as a fraction, so (t + 1) / 2 below is the middle of the
    // part from the foot to the side's end: a foot at 0.6 would put the label at 0.8.
    const double t = triangle.altitudeFootPosition(2);
    const MPoint foot = triangle.side3()->pointAt(t);
    triangle.side3()->addLabel(expressionLabel("10"), true, (t + 1) / 2, 0.0, MLabel::ModeAlong,
                               CString(), false);
    triangle.labelAngle1(textLabel("50\xC2\xB0"), 0, 80, MLabel::ModeInAngle, false);
    triangle.addAngleLabelAt(textLabel("25\xC2\xB0"), triangle.vertex3(), triangle.vertex2(), foot,
                             80, MLabel::ModeInAngle, CString(), 0, 1);
    MultistepTrigCheck::Shown shown;
    QString fault;
    ASSERT_TRUE(MultistepTrigCheck::readFigure(triangle, shown, fault)) << fault.toStdString();
    EXPECT_EQ(MultistepTrigCheck::BasePart, shown.givenPlace);
    // No label carries an unknown, which is how a figure asking for the area reads.
    EXPECT_EQ(MultistepTrigCheck::Nowhere, shown.unknownPlace);
    EXPECT_DOUBLE_EQ(50, shown.alpha);
    // The figure shows 25 beside the altitude and not 65, so this passes only if the reading turns
    // it into 90 - 25.
    EXPECT_DOUBLE_EQ(65, shown.beta);
    EXPECT_DOUBLE_EQ(10, shown.given);
}

TEST(MultistepTrigCheck, EveryPresetAndTypeChecksOut)
{
    const TopicCheckReport report =
        checkTopic(QStringLiteral("MMultistepTrigProblemsGenerator"), 8);
    // A run that made no questions would have no faults either, so the count is checked as well.
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
    const QString className = QStringLiteral("MMultistepTrigProblemsGenerator");
    for (int type = 0; type < 3; ++type) {
        for (int altitude = 0; altitude < 2; ++altitude) {
            // The three-step area always draws the altitude (the dialog and loading insist).
            if (type == 1 && altitude == 0)
                continue;
            // The five combinations that remain get 9, 8, 9, 9 and 8, so both formats are
            // exercised. The same value must go to makeTopicSet and to checkMadeQuestion.
            const int format = (type + altitude) % 2 ? 8 : 9;
            auto set =
                makeTopicSet("MMultistepTrigProblemsGenerator", TopicStart::Defaults, format);
            auto* topic = dynamic_cast<MMultistepTrigProblemsGenerator*>(set.get());
            ASSERT_TRUE(topic);
            // The options are set before optionsToDialog is called, and the questions are made
            // only after that.
            topic->questionKind = type;
            topic->drawAltitude = altitude;
            topic->optionsToDialog();
            // Tags each fault with its combination, such as 2/1 for type 2 with the altitude.
            const QString where = QStringLiteral("%1/%2").arg(type).arg(altitude);
            for (auto& question : makeTopicQuestions(*set, 8, 13 + type)) {
                ASSERT_TRUE(question) << where.toStdString();
                const QStringList faults =
                    checkMadeQuestion(className, *question, *set, format, where);
                EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
            }
        }
    }
}
