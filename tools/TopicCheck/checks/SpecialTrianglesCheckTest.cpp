// The special-triangles check: a hand-drawn 30°-60°-90° triangle read back with its letters'
// values, answers off the ratios or out of simplest form refused, an angle label that disagrees
// with the drawing refused, and every option combination of the topic checking out.
#include "SpecialTrianglesCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MSpecialTrianglesGenerator.h"
#include "MTriangle.h"
#include "SimplifiedExpression.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

MExpression root(int n)
{
    MExpression r;
    makeSquareRoot(r, MExpression(n));
    return r;
}

// A 30°-60°-90° triangle: the 60° angle at vertex 1, 30° at vertex 2, so side 1 is the
// hypotenuse, side 2 the long leg and side 3 the short leg; the angle label text at vertex 1.
MMathList figure(const char* angleText, const MExpression& hypotenuse, const MExpression& longLeg,
                 const MExpression& shortLeg)
{
    MTriangle triangle(800.0, 60.0, 30.0, 0.0, CString());
    triangle.labelAngle(1, MLabel(angleText, MPoint(0, 0), 0x44, CString()), 1, 0.0,
                        MLabel::ModeAlong, false);
    const MExpression* sides[3] = {&hypotenuse, &longLeg, &shortLeg};
    for (int side = 1; side <= 3; ++side) {
        const std::unique_ptr<MLabel> label(makeExpressionLabel(*sides[side - 1], CString(), 9, 0));
        triangle.labelSide(side, *label, 0.0, MLabel::ModeAlong, false);
    }
    return MMathList(MMathObject(static_cast<const MShape&>(triangle)));
}

MMathList answer(const char* first, const MExpression& a, const char* second, const MExpression& b)
{
    MMathList list(MMathObject(MEquation(MExpression(first), a)));
    list.append(MMathObject(",  "));
    list.append(MMathObject(MEquation(MExpression(second), b)));
    return list;
}

TEST(SpecialTrianglesCheck, FindsBothLettersFromTheShownSide)
{
    SpecialTrianglesCheck check;
    QString fault;
    // Short leg 5: hypotenuse 10, long leg 5√3.
    ASSERT_TRUE(
        check.read(figure("60\xC2\xB0", MExpression("x"), MExpression("y"), MExpression(5)), fault))
        << fault.toStdString();
    const MExpression longLeg = simplified(MExpression(5) * root(3));
    EXPECT_TRUE(check.isRight(answer("x", MExpression(10), "y", longLeg)));
    // The letters in the other order, and a value on the wrong letter.
    EXPECT_TRUE(check.isRight(answer("y", longLeg, "x", MExpression(10))));
    EXPECT_FALSE(check.isRight(answer("x", longLeg, "y", MExpression(10))));
    EXPECT_FALSE(check.isRight(answer("x", MExpression(10), "y", MExpression(10))));
    EXPECT_TRUE(check.answerFormFault(answer("x", MExpression(10), "y", longLeg)).isEmpty());

    // Long leg 6 shown: short leg 2√3, hypotenuse 4√3.
    ASSERT_TRUE(
        check.read(figure("60\xC2\xB0", MExpression("m"), MExpression(6), MExpression("n")), fault))
        << fault.toStdString();
    const MExpression shortLeg = simplified(MExpression(2) * root(3));
    const MExpression hypotenuse = simplified(MExpression(4) * root(3));
    EXPECT_TRUE(check.isRight(answer("m", hypotenuse, "n", shortLeg)));
    EXPECT_TRUE(check.answerFormFault(answer("m", hypotenuse, "n", shortLeg)).isEmpty());
    // 6/√3 is the right value but keeps the root in its denominator.
    const MExpression unsimplified = MExpression(6) / root(3);
    EXPECT_TRUE(check.isRight(answer("m", hypotenuse, "n", unsimplified)));
    EXPECT_FALSE(check.answerFormFault(answer("m", hypotenuse, "n", unsimplified)).isEmpty());
    // A decimal near the value is no exact ratio.
    EXPECT_FALSE(
        check.answerFormFault(answer("m", hypotenuse, "n", MExpression(3.4641016151))).isEmpty());
}

TEST(SpecialTrianglesCheck, RefusesAnAngleLabelTheDrawingBreaksOrLettersMissing)
{
    SpecialTrianglesCheck check;
    QString fault;
    EXPECT_FALSE(check.read(
        figure("45\xC2\xB0", MExpression("x"), MExpression("y"), MExpression(5)), fault));
    EXPECT_TRUE(fault.startsWith(QStringLiteral("the angle label 45"))) << fault.toStdString();
    EXPECT_FALSE(
        check.read(figure("60\xC2\xB0", MExpression("x"), MExpression(7), MExpression(5)), fault));
    EXPECT_EQ(QStringLiteral("not exactly one positive length shown"), fault);
    EXPECT_FALSE(check.read(
        figure("60\xC2\xB0", MExpression("x"), MExpression("x"), MExpression(5)), fault));
    EXPECT_EQ(QStringLiteral("the figure does not show one length and two distinct letters"),
              fault);
}

TEST(SpecialTrianglesCheck, EveryOptionCombinationChecksOut)
{
    for (int kind = 0; kind < 3; ++kind) {
        for (int size : {0, 9}) {
            for (int format : {8, 9}) {
                auto set = makeTopicSet("MSpecialTrianglesGenerator", TopicStart::Defaults, format);
                auto* topic = dynamic_cast<MSpecialTrianglesGenerator*>(set.get());
                ASSERT_TRUE(topic);
                topic->numberSize = size;
                topic->triangleKind = kind;
                topic->optionsToDialog();
                const QString where = QStringLiteral("%1/%2/%3").arg(kind).arg(size).arg(format);
                for (auto& question : makeTopicQuestions(*set, 6, 31 + kind)) {
                    ASSERT_TRUE(question) << where.toStdString();
                    const QStringList faults =
                        checkMadeQuestion(QStringLiteral("MSpecialTrianglesGenerator"), *question,
                                          *set, format, where);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                }
            }
        }
    }
}

TEST(SpecialTrianglesCheck, EveryPresetChecksOut)
{
    for (const char* topic :
         {"MSpecialTrianglesGenerator", "M454590TriangleGenerator", "M306090TriangleGenerator"}) {
        const TopicCheckReport report = checkTopic(QString::fromLatin1(topic), 6);
        EXPECT_GT(report.questions, 0) << topic;
        EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
