// The midsegment check: every option combination of the topic checks out, and the check finds
// a segment across the triangle that is no midsegment, a wrong length and a wrong parallel
// segment.
#include "MidsegmentCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMidsegmentTriangleGenerator.h"
#include "MTriangle.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "RelationNotation.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Takes over the label and deletes it on return, so callers pass a fresh one from a label maker
// and must not use it afterwards.
void labelSide(MTriangle& triangle, int side, const MLabel* label)
{
    std::unique_ptr<const MLabel> owned(label);
    triangle.labelSide(side, *owned, 0.0, MLabel::ModeAlong, false);
}

// A (0, 0), B (1000, 2000), C (2000, 0); sides AB, BC, CA. The segment across runs from t along
// AB to the middle of BC.
MTriangle lengthFigure(double t)
{
    // MTriangle counts its sides from 1, while the check counts from 0. At t = 0.5 the segment
    // runs from (500, 1000) to (1500, 1000), half as long as AC and parallel to it. At t = 0.4 it
    // starts at (400, 800), about 224 away from the midpoint of AB.
    MTriangle triangle(MPoint(0, 0), MPoint(1000, 2000), MPoint(2000, 0), CString());
    triangle.labelVerticesWithLetters("ABC", "", 9, 30);
    auto* across = new MLineSegment(triangle.side(1)->pointAt(t), triangle.side(2)->midpoint(),
                                    CString());
    triangle.addElement(across);
    labelSide(triangle, 1, makeItalicLabel("D", 9, 0));
    labelSide(triangle, 2, makeItalicLabel("E", 9, 0));
    labelSide(triangle, 3, makeExpressionLabel(MExpression(18), CString(), 9, 0));
    return triangle;
}

// Wraps the lines in one vertical list as the single item of the statement, the form that read
// insists on.
MMathList statementOf(const MMathList& before, const MTriangle& figure)
{
    MVerticalList lines;
    lines.addLine(before);
    lines.addLine(MMathObject(" "));
    lines.addLine(MMathObject(static_cast<const MShape&>(figure)));
    return MMathList(MMathObject(lines));
}

// One item holding one expression, as isRight expects of a choice in the length form.
MMathList number(int value)
{
    return MMathList(MMathObject(MExpression(value)));
}

// AC shows 18, so DE is 9. The wrong choices are the length shown, 18, and its double, 36, which
// comes from going the wrong way between side and midsegment.
TEST(MidsegmentCheck, LengthFromTheSideShown)
{
    MMathList find(MMathObject("Find "));
    find.append(makeSegmentMeasureNotation("DE"));
    MidsegmentCheck check;
    QString fault;
    ASSERT_TRUE(check.read(statementOf(find, lengthFigure(0.5)), fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(number(9)));
    EXPECT_FALSE(check.isRight(number(18)));
    EXPECT_FALSE(check.isRight(number(36)));

    // The segment across no longer starts at AB's midpoint.
    EXPECT_FALSE(check.read(statementOf(find, lengthFigure(0.4)), fault));
    // The text of the fault is tested as well, so that a rejection for some other reason does not
    // pass. The segments are read before the labels, so this fault comes first.
    EXPECT_TRUE(fault.contains(QLatin1String("midpoints"))) << fault.toStdString();

    // Asking for the side whose length is the one shown.
    MMathList findSide(MMathObject("Find "));
    // AC is the third side and the midsegment has no length, so nothing is left to work AC out
    // from and solveX refuses.
    findSide.append(makeSegmentMeasureNotation("AC"));
    EXPECT_FALSE(check.read(statementOf(findSide, lengthFigure(0.5)), fault));
}

TEST(MidsegmentCheck, NamingAcceptsOnlyTheParallelSegment)
{
    MTriangle triangle(MPoint(0, 0), MPoint(1000, 2000), MPoint(2000, 0), CString());
    triangle.labelVerticesWithLetters("ABC", "", 9, 30);
    // The midpoints are M (500, 1000), N (1500, 1000) and P (1000, 0). That makes NP parallel to
    // AB, MN to AC and MP to BC.
    const MPoint m = triangle.side(1)->midpoint(), n = triangle.side(2)->midpoint(),
                 p = triangle.side(3)->midpoint();
    triangle.addElement(new MLineSegment(m, n, CString()));
    triangle.addElement(new MLineSegment(n, p, CString()));
    triangle.addElement(new MLineSegment(p, m, CString()));
    labelSide(triangle, 1, makeItalicLabel("M", 9, 0));
    labelSide(triangle, 2, makeItalicLabel("N", 9, 0));
    labelSide(triangle, 3, makeItalicLabel("P", 9, 0));
    MVerticalList lines;
    lines.addLine(MMathObject(static_cast<const MShape&>(triangle)));
    lines.addLine(MMathObject(" "));
    // The underscores switch the check to the naming form. Here the figure is on the first line
    // and the text on the last, the reverse of statementOf.
    lines.addLine(makeParallelNotation(makeSegmentNotation("AB"), MMathList(MMathObject("___"))));

    MidsegmentCheck check;
    QString fault;
    ASSERT_TRUE(check.read(MMathList(MMathObject(lines)), fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(makeSegmentNotation("NP")));
    EXPECT_TRUE(check.isRight(makeSegmentNotation("PN")));
    // AB is parallel but is the given segment. MN, MP, AC and BC are drawn in other directions,
    // and AN joins a vertex to a midpoint, which is no drawn segment.
    for (const char* wrong : {"AB", "MN", "MP", "AC", "BC", "AN"})
        EXPECT_FALSE(check.isRight(makeSegmentNotation(wrong))) << wrong;
}

// Every mode, with and without the extra lengths, at both ends of the size slider, in both
// answer formats.
TEST(MidsegmentCheck, EveryOptionCombinationChecksOut)
{
    for (int complexity = 0; complexity < 4; ++complexity) {
        for (int extra = 0; extra < 2; ++extra) {
            for (int size : {0, 9}) {
                for (int format : {8, 9}) {
                    // A fresh set for each of the 4 * 2 * 2 * 2 = 32 combinations, so no option
                    // carries over from the one before.
                    auto set = makeTopicSet("MMidsegmentTriangleGenerator", TopicStart::Defaults,
                                            format);
                    auto* topic = dynamic_cast<MMidsegmentTriangleGenerator*>(set.get());
                    ASSERT_TRUE(topic);
                    // The options have to be in place before the questions are made from the set.
                    topic->numberSize = size;
                    topic->complexity = complexity;
                    topic->extraInfo = extra;
                    topic->optionsToDialog();
                    // Names the combination in a failure message: 2/1/9/8 is complexity 2 with
                    // extra lengths, size 9 and format 8.
                    const QString where = QStringLiteral("%1/%2/%3/%4")
                                              .arg(complexity)
                                              .arg(extra)
                                              .arg(size)
                                              .arg(format);
                    for (auto& question : makeTopicQuestions(*set, 4, 7 + complexity)) {
                        // A missing question ends the test here, since the next call dereferences
                        // it. Faults found in a question are merely recorded, and the remaining
                        // combinations still run.
                        ASSERT_TRUE(question) << where.toStdString();
                        const QStringList faults = checkMadeQuestion(
                            QStringLiteral("MMidsegmentTriangleGenerator"), *question, *set,
                            format, where);
                        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                    }
                }
            }
        }
    }
}

TEST(MidsegmentCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report = checkTopic(QStringLiteral("MMidsegmentTriangleGenerator"), 6);
    // Without this, a run that made no questions would have no faults either and would pass.
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
