// The proportional-parts check: hand-drawn figures of the three kinds read back, a label that
// breaks the proportion refused, x found from its form, and every option combination of the
// topic checking out.
#include "ProportionalPartsCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MProportionalPartsGenerator.h"
#include "MTriangle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The label dies at the end of the statement that dereferences it, so a caller may use *label(...)
// as an argument but must not keep a reference to it.
std::unique_ptr<MLabel> label(const MExpression& value)
{
    return std::unique_ptr<MLabel>(makeExpressionLabel(value, CString(), 9, 0));
}

MMathList number(int value)
{
    return MMathList(MMathObject(MExpression(value)));
}

MMathList statementOf(const MShape& figure)
{
    return MMathList(MMathObject(figure));
}

// Base (0, 0) to (2500, 0), apex (1600, 1200), drawn 100 units to one: side 1 is 20 long, side 2
// 15; the parallel segment cuts both 2/5 of the way down from the apex, into 8 and 12 on side 1
// and 6 and 9 on side 2. Labels: side 1's parts (lower, upper), side 2's parts (upper, lower).
MMathList parallelFigure(const MExpression& lower1, const MExpression& upper1,
                         const MExpression& upper2, const MExpression& lower2)
{
    // The corner order fixes how positions run: side 1 climbs from (0, 0) to the apex, side 2
    // falls from the apex to (2500, 0). That is why one cut is at 0.6 of side 1 and at 0.4 of side
    // 2: 12 of 20 up from the base and 6 of 15 down from the apex.
    MTriangle triangle(MPoint(0, 0), MPoint(1600, 1200), MPoint(2500, 0), CString());
    MLineSegment* side1 = triangle.side(1);
    MLineSegment* side2 = triangle.side(2);
    triangle.addElement(new MLineSegment(side1->pointAt(0.6), side2->pointAt(0.4), CString()));
    // Each label stands at the middle of its part, since a label is read by the part it is beside:
    // 0.3 is halfway along 0 to 0.6 and 0.8 halfway along 0.6 to 1. On side 2, 0.2 and 0.7 are the
    // middles of 0 to 0.4 and 0.4 to 1. Moving the cut means moving these too.
    side1->addLabel(*label(lower1), true, 0.3, 0, MLabel::ModeAlong, CString(), false);
    side1->addLabel(*label(upper1), true, 0.8, 0, MLabel::ModeAlong, CString(), false);
    side2->addLabel(*label(upper2), true, 0.2, 0, MLabel::ModeAlong, CString(), false);
    side2->addLabel(*label(lower2), true, 0.7, 0, MLabel::ModeAlong, CString(), false);
    return statementOf(triangle);
}

TEST(ProportionalPartsCheck, ParallelSegmentFigure)
{
    ProportionalPartsCheck check;
    QString fault;
    ASSERT_TRUE(check.read(
        parallelFigure(MExpression(12), MExpression(8), MExpression(6), MExpression("x")), fault))
        << fault.toStdString();
    // The sides are cut alike: 8 : 12 on one, 6 : 9 on the other.
    EXPECT_TRUE(check.isRight(number(9)));
    // 12 is a length on the figure but not the missing one, so a choice that copies a label must
    // fail.
    EXPECT_FALSE(check.isRight(number(12)));

    // The missing part is still 9, but the right choice is now the x of 2x + 3 = 9, which is 3,
    // and not the length itself.
    ASSERT_TRUE(check.read(
        parallelFigure(MExpression(12), MExpression(8), MExpression(6), MExpression("2x + 3")),
        fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(number(3)));

    // Only the upper label of side 1 changes: 12 : 5 contradicts the drawn 12 : 8, so reading must
    // fail before any choice is judged. The fault is compared word for word, so rewording it in
    // the check breaks this test.
    EXPECT_FALSE(check.read(
        parallelFigure(MExpression(12), MExpression(5), MExpression(6), MExpression("x")), fault));
    EXPECT_EQ(QStringLiteral("the figure is not drawn to the proportions of its labels"), fault);
}

// Vertex 1 (0, 0), apex (600, 800), vertex 3 (2100, 0), 100 units to one: the bisector from
// vertex 1 divides side 2 (17 long) in the ratio of sides 1 and 3, 10 : 21.
TEST(ProportionalPartsCheck, AngleBisectorFigure)
{
    MTriangle triangle(MPoint(0, 0), MPoint(600, 800), MPoint(2100, 0), CString());
    MLineSegment* bisector = triangle.addAngleBisector(1);
    // Stops here if no bisector was drawn, since the labels below are placed around its foot on
    // side 2.
    ASSERT_TRUE(bisector);
    const double side2 = triangle.side(2)->length();
    // Side 2 runs from the apex, so the part beside side 1 comes first and takes 10 of 31 shares:
    // 17 * 10 / 31, about 5.48, leaving about 11.52.
    const double apexPart = side2 * 10 / 31;
    triangle.side(1)->addLabel(*label(MExpression(10)), true, 0.5, 0, MLabel::ModeAlong, CString(),
                               false);
    triangle.side(3)->addLabel(*label(MExpression(21)), true, 0.5, 0, MLabel::ModeAlong, CString(),
                               false);
    // The middle of the apex part, 5/31 or about 0.16 along side 2. The other part's middle is
    // halfway between the foot and the end, 41/62 or about 0.66.
    triangle.side(2)->addLabel(*label(MExpression("x")), true, apexPart / side2 / 2, 0,
                               MLabel::ModeAlong, CString(), false);
    triangle.side(2)->addLabel(*label(MExpression(side2 / 100 * 21 / 31)), true,
                               (apexPart + side2) / side2 / 2, 0, MLabel::ModeAlong, CString(),
                               false);
    ProportionalPartsCheck check;
    QString fault;
    ASSERT_TRUE(check.read(statementOf(triangle), fault)) << fault.toStdString();
    // The same share in label units: x / 11.52 = 10 / 21 gives 170/31, about 5.48. It is no
    // integer, so the check has to work with fractional lengths as well.
    double value = side2 / 100 * 10 / 31;
    EXPECT_TRUE(check.isRight(MMathList(MMathObject(MExpression(value)))));
}

// Runs 3 kinds, 2 complexities, 2 sizes and 2 answer formats, 24 sets in all, and asks for 4
// questions from each.
TEST(ProportionalPartsCheck, EveryOptionCombinationChecksOut)
{
    for (int kind = 0; kind < 3; ++kind) {
        for (int complexity = 0; complexity < 2; ++complexity) {
            for (int size : {0, 9}) {
                for (int format : {8, 9}) {
                    auto set =
                        makeTopicSet("MProportionalPartsGenerator", TopicStart::Defaults, format);
                    auto* topic = dynamic_cast<MProportionalPartsGenerator*>(set.get());
                    // The cast gives null for a set of another class, and the fields below would
                    // then be written through it.
                    ASSERT_TRUE(topic);
                    topic->numberSize = size;
                    topic->complexity = complexity;
                    // Exactly one of the three flags is on, so a fault belongs to one kind of
                    // figure and no kind can hide behind another.
                    topic->useParallelSegment = kind == 0;
                    topic->useParallelLines = kind == 1;
                    topic->useAngleBisector = kind == 2;
                    topic->optionsToDialog();
                    // Names the combination in a failure: "2/1/9/8" is the bisector figure with
                    // complexity 1, size 9 and format 8.
                    const QString where = QStringLiteral("%1/%2/%3/%4")
                                              .arg(kind)
                                              .arg(complexity)
                                              .arg(size)
                                              .arg(format);
                    for (auto& question : makeTopicQuestions(*set, 4, 13 + kind)) {
                        ASSERT_TRUE(question) << where.toStdString();
                        const QStringList faults =
                            checkMadeQuestion(QStringLiteral("MProportionalPartsGenerator"),
                                              *question, *set, format, where);
                        // An expectation and not an assertion, so one bad question does not keep
                        // the remaining combinations from being tried.
                        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                    }
                }
            }
        }
    }
}

TEST(ProportionalPartsCheck, EveryPresetChecksOut)
{
    for (const char* name :
         {"MProportionalPartsGenerator", "MTriangleAngleBisectorTheoremGenerator"}) {
        const TopicCheckReport report = checkTopic(QString::fromLatin1(name), 6);
        // A report without questions has no faults either, so the count is tested first to keep an
        // empty run from passing.
        EXPECT_GT(report.questions, 0) << name;
        EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
