// The multi-step special-triangles check: two triangles joined by hand read back through both
// ratios, answers off the chain or out of simplest form refused, angle labels that break the
// drawing and x on the given length's triangle refused, and every option combination of the
// topic checking out.
#include "MultistepSpecialRightTrianglesCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMultistepSpecialRightTrianglesGenerator.h"
#include "MTriangle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

MExpression simplified(MExpression e)
{
    e.simplify(kSimplifyExpand);
    return e;
}

MExpression root(int n)
{
    MExpression r;
    makeSquareRoot(r, MExpression(n));
    return r;
}

MMathList one(const MExpression& e)
{
    return MMathList(MMathObject(e));
}

// A 45-45-90 triangle whose hypotenuse is the short leg of a 30-60-90 triangle (60° at its
// vertex 1). The given length stands on side givenSide of the first, x on side askedSide of the
// triangle named by xOnSecond; the angle labels' texts are given.
MMathList joined(const MExpression& given, int givenSide, bool xOnSecond, int askedSide,
                 const char* secondAngle = "60\xC2\xB0")
{
    auto* first = new MTriangle(1000.0, 45.0, 45.0, 0.0, CString());
    auto* second = new MTriangle(800.0, 60.0, 30.0, 0.0, CString());
    const std::unique_ptr<MShape> group(joinTrianglesAtSide(first, 1, second, 3));
    const auto label = [](const MExpression& value) {
        return std::unique_ptr<MLabel>(makeExpressionLabel(value, CString(), 10, 0));
    };
    first->labelSide(givenSide, *label(given), 0.0, MLabel::ModeAlong, false);
    (xOnSecond ? second : first)
        ->labelSide(askedSide, *label(MExpression("x")), 0.0, MLabel::ModeAlong, false);
    first->labelAngle(1, MLabel("45\xC2\xB0", MPoint(0, 0), 0x44, CString()), 0, 20.0,
                      MLabel::ModeInAngle, false);
    second->labelAngle(1, MLabel(secondAngle, MPoint(0, 0), 0x44, CString()), 0, 20.0,
                       MLabel::ModeInAngle, false);
    return MMathList(MMathObject(static_cast<const MShape&>(*group)));
}

TEST(MultistepSpecialRightTrianglesCheck, WorksThroughBothTriangles)
{
    MultistepSpecialRightTrianglesCheck check;
    QString fault;
    // Leg 5: the common side is 5√2, the second's short leg; its hypotenuse is 10√2 and its
    // long leg 5√6.
    ASSERT_TRUE(check.read(joined(MExpression(5), 2, true, 1), fault)) << fault.toStdString();
    const MExpression hypotenuse = simplified(MExpression(10) * root(2));
    EXPECT_TRUE(check.isRight(one(hypotenuse)));
    EXPECT_FALSE(check.isRight(one(simplified(MExpression(5) * root(2)))));
    EXPECT_TRUE(check.answerFormFault(one(hypotenuse)).isEmpty());
    EXPECT_FALSE(check.answerFormFault(one(MExpression(20) / root(2))).isEmpty());
    EXPECT_FALSE(check.answerFormFault(one(MExpression(14.1421356237))).isEmpty());

    ASSERT_TRUE(check.read(joined(MExpression(5), 2, true, 2), fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(one(simplified(MExpression(5) * root(6)))));
    EXPECT_FALSE(check.isRight(one(hypotenuse)));
}

TEST(MultistepSpecialRightTrianglesCheck, RefusesFiguresThatDoNotChain)
{
    MultistepSpecialRightTrianglesCheck check;
    QString fault;
    EXPECT_FALSE(check.read(joined(MExpression(5), 2, false, 3), fault));
    EXPECT_EQ(QStringLiteral("the length and x do not stand on different triangles"), fault);
    EXPECT_FALSE(check.read(joined(MExpression(5), 2, true, 1, "45\xC2\xB0"), fault));
    EXPECT_TRUE(fault.startsWith(QStringLiteral("the angle label 45"))) << fault.toStdString();
    EXPECT_FALSE(check.read(joined(MExpression(5), 1, true, 1), fault));
    EXPECT_EQ(QStringLiteral("the common side carries a label"), fault);
}

TEST(MultistepSpecialRightTrianglesCheck, EveryOptionCombinationChecksOut)
{
    for (int pairs = 1; pairs < 8; ++pairs) {
        for (int radicals : {0, 1}) {
            for (int size : {0, 9}) {
                const int format = pairs % 2 ? 8 : 9;
                auto set = makeTopicSet("MMultistepSpecialRightTrianglesGenerator",
                                        TopicStart::Defaults, format);
                auto* topic = dynamic_cast<MMultistepSpecialRightTrianglesGenerator*>(set.get());
                ASSERT_TRUE(topic);
                topic->numberSize = size;
                topic->useTwo45 = pairs & 1;
                topic->useTwo30 = (pairs >> 1) & 1;
                topic->useOneOfEach = (pairs >> 2) & 1;
                topic->radicalsInGiven = radicals;
                topic->optionsToDialog();
                const QString where = QStringLiteral("%1/%2/%3").arg(pairs).arg(radicals).arg(size);
                for (auto& question : makeTopicQuestions(*set, 4, 51 + pairs)) {
                    ASSERT_TRUE(question) << where.toStdString();
                    const QStringList faults = checkMadeQuestion(
                        QStringLiteral("MMultistepSpecialRightTrianglesGenerator"), *question, *set,
                        format, where);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                }
            }
        }
    }
}

TEST(MultistepSpecialRightTrianglesCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report =
        checkTopic(QStringLiteral("MMultistepSpecialRightTrianglesGenerator"), 6);
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
