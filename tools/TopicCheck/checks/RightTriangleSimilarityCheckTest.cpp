// The similar-right-triangles check: the parts of the hypotenuse from every pair of shown
// lengths, a hand-drawn figure read back, a figure whose labels break the drawn proportions or
// show no single x refused, and every option combination of the topic checking out.
#include "RightTriangleSimilarityCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MRightTriangleSimilarityGenerator.h"
#include "MTriangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Check = RightTriangleSimilarityCheck;

// Parts 9 and 16: legs 15 and 20, altitude 12, hypotenuse 25.
TEST(RightTriangleSimilarityCheck, PartsFromEveryPairOfLengths)
{
    // The two parts give whole numbers throughout: sqrt(9 * 16) = 12, sqrt(9 * 25) = 15 and
    // sqrt(16 * 25) = 20, so the lengths can be compared closely.
    double lengths[Check::KindCount];
    Check::lengthsFromParts(9, 16, lengths);
    EXPECT_DOUBLE_EQ(15, lengths[Check::LegA]);
    EXPECT_DOUBLE_EQ(20, lengths[Check::LegB]);
    EXPECT_DOUBLE_EQ(12, lengths[Check::Altitude]);
    EXPECT_DOUBLE_EQ(25, lengths[Check::Hypotenuse]);
    // The loops take each pair in both orders and also each kind with itself, so partsFrom has to
    // give p and q the right way round whichever length comes first.
    for (int i = 0; i < Check::KindCount; ++i) {
        for (int j = 0; j < Check::KindCount; ++j) {
            double p = 0, q = 0;
            const bool solved =
                Check::partsFrom(Check::Kind(i), lengths[i], Check::Kind(j), lengths[j], p, q);
            // Altitude and hypotenuse give p q = 144 and p + q = 25, which 9, 16 and 16, 9 both
            // satisfy, so that pair cannot tell which part lies beside A. A kind paired with
            // itself is a single fact for two unknowns. The min and max catch the pair in either
            // order, since Altitude comes before Hypotenuse in the enum.
            const bool fixes = i != j && !(std::min(i, j) == Check::Altitude &&
                                           std::max(i, j) == Check::Hypotenuse);
            ASSERT_EQ(fixes, solved) << i << " " << j;
            if (solved) {
                EXPECT_NEAR(9, p, 1e-9) << i << " " << j;
                EXPECT_NEAR(16, q, 1e-9) << i << " " << j;
            }
        }
    }
}

// The 15-20-25 triangle drawn 100 units to one, right angle at (0, 0); the labels given stand at
// the middles of their pieces.
MMathList figure(const MExpression& legA, const MExpression& altitude, const MExpression& partB)
{
    // The legs lie along the axes, 1500 and 2000 long, which makes the hypotenuse 2500.
    const MPoint r(0, 0), a(0, 1500), b(2000, 0);
    MTriangle triangle(a, r, b, CString());
    // The foot of the altitude is 9/25 of the way from a to b: x = 2000 * 9/25 = 720, y = 1500 -
    // 1500 * 9/25 = 960. Its distance from r is then 1200, the altitude of 12 at this scale.
    MLineSegment* altitudeLine = new MLineSegment(r, MPoint(720, 960), CString());
    triangle.addElement(altitudeLine);
    // The label belongs to a temporary unique_ptr and is freed at the end of the statement that
    // calls this lambda, so no pointer to it may be used after that.
    auto label = [](const MExpression& value) {
        return std::unique_ptr<MLabel>(makeExpressionLabel(value, CString(), 9, 0));
    };
    triangle.side(1)->addLabel(*label(legA), false, 0.5, 0, MLabel::ModeAlong, CString(), false);
    altitudeLine->addLabel(*label(altitude), false, 0.55, 0, MLabel::ModeAlong, CString(), false);
    // Side 3 runs from b to a; part B is the first 16 of its 25.
    triangle.side(3)->addLabel(*label(partB), false, 8.0 / 25, 0, MLabel::ModeAlong, CString(),
                               false);
    return MMathList(MMathObject(static_cast<const MShape&>(triangle)));
}

// Altitude 12 and part 16 give the other part 144 / 16 = 9, so the leg at A is sqrt(9 * 25) = 15.
TEST(RightTriangleSimilarityCheck, ReadsTheFigureAndFindsX)
{
    // One check object reads both figures, so the second read has to replace the value found by
    // the first.
    Check check;
    QString fault;
    ASSERT_TRUE(check.read(figure(MExpression("x"), MExpression(12), MExpression(16)), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(MMathList(MMathObject(MExpression(15)))));
    // 20 is the other leg of the same triangle, a true length of the figure but not the one marked
    // x.
    EXPECT_FALSE(check.isRight(MMathList(MMathObject(MExpression(20)))));

    // Here p comes from the leg: p (p + 16) = 225 gives p = 9, and the altitude is sqrt(9 * 16) =
    // 12.
    ASSERT_TRUE(check.read(figure(MExpression(15), MExpression("x"), MExpression(16)), fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(MMathList(MMathObject(MExpression(12)))));
}

// The drawing is the same in the three cases and the labels alone change. The fault text is
// compared too, so a figure refused for another reason fails the test.
TEST(RightTriangleSimilarityCheck, RefusesLabelsThatBreakTheDrawingOrHaveNoSingleX)
{
    Check check;
    QString fault;
    // Without x there is nothing to find; 12 and 17 fix parts that are not those drawn.
    EXPECT_FALSE(check.read(figure(MExpression(15), MExpression(12), MExpression(17)), fault));
    EXPECT_EQ(QStringLiteral("no length is x"), fault);
    // 12 and 17 give p = 144 / 17, about 8.47, so the parts stand as about 0.50 to 1 where the
    // drawn ones stand as 9/16 = 0.5625 to 1.
    EXPECT_FALSE(check.read(figure(MExpression("x"), MExpression(12), MExpression(17)), fault));
    EXPECT_EQ(QStringLiteral("the figure is not drawn to the scale of its labels"), fault);
    EXPECT_FALSE(check.read(figure(MExpression("x"), MExpression("x"), MExpression(16)), fault));
    EXPECT_EQ(QStringLiteral("more than one unknown length"), fault);
}

TEST(RightTriangleSimilarityCheck, EveryOptionCombinationChecksOut)
{
    for (int steps = 0; steps < 3; ++steps) {
        for (int integers = 0; integers < 2; ++integers) {
            for (int size : {0, 9}) {
                for (int format : {8, 9}) {
                    auto set = makeTopicSet("MRightTriangleSimilarityGenerator",
                                            TopicStart::Defaults, format);
                    auto* topic = dynamic_cast<MRightTriangleSimilarityGenerator*>(set.get());
                    // The option fields belong to the concrete generator; a failed cast ends the
                    // test here, before the null pointer is used.
                    ASSERT_TRUE(topic);
                    topic->numberSize = size;
                    topic->integersOnly = integers;
                    topic->steps = steps;
                    topic->optionsToDialog();
                    // Names the combination in a failure message as steps/integers/size/format,
                    // for example 2/0/9/8.
                    const QString where = QStringLiteral("%1/%2/%3/%4")
                                              .arg(steps)
                                              .arg(integers)
                                              .arg(size)
                                              .arg(format);
                    for (auto& question : makeTopicQuestions(*set, 4, 11 + steps)) {
                        // ASSERT leaves the test before a null question is dereferenced, while the
                        // EXPECT below lets the remaining combinations run after a fault.
                        ASSERT_TRUE(question) << where.toStdString();
                        const QStringList faults =
                            checkMadeQuestion(QStringLiteral("MRightTriangleSimilarityGenerator"),
                                              *question, *set, format, where);
                        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                    }
                }
            }
        }
    }
}

TEST(RightTriangleSimilarityCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report =
        checkTopic(QStringLiteral("MRightTriangleSimilarityGenerator"), 6);
    // A report with no questions would also have no faults, so without this line the test could
    // pass having checked nothing.
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
