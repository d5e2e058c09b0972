// The angle bisectors check: every option combination of the topic checks out, and the check
// finds a segment that does not bisect, a meeting point that is no incenter and wrong answers.
#include "AngleBisectorsCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTriangle.h"
#include "MTriangleAngleBisectorsGenerator.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "ValueMathLists.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

MMathList words(const char* text)
{
    return MMathList(MMathObject(text));
}

MMathList line(std::initializer_list<MMathList> parts)
{
    MMathList joined;
    for (const MMathList& part : parts)
        joined.append(part);
    return joined;
}

// The figure always ends the list, below a line holding a single space, and the whole list is
// wrapped as one object, so text and drawing reach the check as one statement.
MMathList statementOf(std::initializer_list<MMathList> lines, const MShape& figure)
{
    MVerticalList list;
    for (const MMathList& l : lines)
        list.addLine(l);
    list.addLine(MMathObject(" "));
    list.addLine(MMathObject(figure));
    return MMathList(MMathObject(list));
}

// A (0, 0), B (1000, 2000), C (2000, 0); the segment from A ends at t along BC (the bisector's
// foot when t is negative), P beyond it, the halves 1 and 2 on either side.
MTriangle angleFigure(double t)
{
    MTriangle triangle(MPoint(0, 0), MPoint(1000, 2000), MPoint(2000, 0), CString());
    triangle.labelVerticesWithLetters("ABC", "", 9, 30);
    // AB is about 2236 long and AC 2000, so the true foot divides BC at about 0.528 from B. A t of
    // 0.5 gives (1500, 1000) and parts of about 33.7 and 29.7 degrees, close enough to the
    // bisector to look right in a drawing.
    const MPoint foot = t < 0 ? triangle.bisectorFoot(1) : triangle.side(2)->pointAt(t);
    auto* segment = new MLineSegment(triangle.vertex(1), foot, CString());
    triangle.addElement(segment);
    // The label is passed by reference and freed when this function returns, whereas the segment
    // is handed over as a raw pointer and not deleted here.
    std::unique_ptr<MLabel> p(makeItalicLabel("P", 9, 0));
    segment->addEndLabel(*p, 0.0, MLabel::ModeCentred, CString());
    // The middle one of the three points is the corner of the angle, so 1 stands between AC and
    // the segment, and 2 between AB and the segment.
    triangle.addAngleLabelAt(MLabel(CString("1"), MPoint(0, 0), 68, CString()), triangle.vertex(3),
                             triangle.vertex(1), foot, 20, MLabel::ModeInkInAngle, CString(), 0, 0);
    triangle.addAngleLabelAt(MLabel(CString("2"), MPoint(0, 0), 68, CString()), triangle.vertex(2),
                             triangle.vertex(1), foot, 20, MLabel::ModeInkInAngle, CString(), 0, 0);
    return triangle;
}

MMathList degrees(int value)
{
    return makeIntegerMathList(value, true, 12);
}

MMathList number(const MExpression& value)
{
    return MMathList(MMathObject(value));
}

TEST(AngleBisectorsCheck, AnglesFromTheStatedMeasures)
{
    const MMathList find = line({words("Find "), makeAngleNotation(CString("2"), true),
                                 words(" if "), makeAngleValueEquation("CAB", 62, true, true),
                                 words(".")});
    AngleBisectorsCheck check;
    QString fault;
    // The angle drawn at A is about 63.4 degrees while the statement says 62, so this read passes
    // only if the figure need not be drawn to the stated measure.
    ASSERT_TRUE(check.read(statementOf({find}, angleFigure(-1)), 0, fault)) << fault.toStdString();
    EXPECT_TRUE(check.isRight(degrees(31)));
    // 62 is the whole angle as stated; the question asks for half of it.
    EXPECT_FALSE(check.isRight(degrees(62)));
    EXPECT_FALSE(check.isRight(number(MExpression(31)))); // no degree sign

    // Solve for x: m∠1 = 2x + 1 and m∠BAC... as the whole angle, 5x - 3: 2 (2x + 1) = 5x - 3.
    const MMathList given = line({makeAngleMeasureEquation("1", MExpression("2x + 1"), true),
                                  words(" and ")});
    const MMathList whole = line({makeAngleMeasureEquation("CAB", MExpression("5x - 3"), true),
                                  words(".")});
    // The same check object reads again here, so nothing kept from the first statement may reach
    // this result. 4x + 2 = 5x - 3 gives x = 5, which makes the halves 11 and the whole angle 22.
    ASSERT_TRUE(check.read(statementOf({given, whole, line({words("Find "),
                                                             number(MExpression("x")),
                                                             words(".")})},
                                       angleFigure(-1)),
                           0, fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(number(MExpression(5))));
    // 11 is the measure of angle 1 at x = 5, a likely slip when x itself is asked for.
    EXPECT_FALSE(check.isRight(number(MExpression(11))));

    // The segment from A to BC's midpoint halves no angle here.
    EXPECT_FALSE(check.read(statementOf({find}, angleFigure(0.5)), 0, fault));
    // Testing the wording makes sure the read failed over the segment and not over some other part
    // of the statement.
    EXPECT_TRUE(fault.contains(QLatin1String("bisect"))) << fault.toStdString();
}

// A (0, 0), B (0, 3000), C (4000, 0): the incenter is (1000, 1000), 1000 from every side. The
// feet D, E, F lie opposite A, B, C.
MTriangle lengthFigure(const MPoint& p)
{
    // The legs are 3000 and 4000 and the longest side 5000, so the inscribed circle has radius
    // (3000 + 4000 - 5000) / 2 = 1000, which puts its centre at (1000, 1000).
    MTriangle triangle(MPoint(0, 0), MPoint(0, 3000), MPoint(4000, 0), CString());
    triangle.labelVerticesWithLetters("ABC", "", 9, 30);
    for (int k = 1; k <= 3; ++k)
        triangle.addElement(new MLineSegment(triangle.vertex(k), p, CString()));
    const char* feet[3] = {"D", "E", "F"};
    for (int k = 1; k <= 3; ++k) {
        // The feet are worked out from whichever p is passed, so these segments stay perpendicular
        // to the sides even when p is not the incenter. For (1000, 1000) they are D (1600, 1800),
        // E (1000, 0) and F (0, 1000).
        const MPoint foot = triangle.oppositeSide(k)->footOf(p);
        // The segment starts at the foot, so the start label below puts the letter there and not
        // at P.
        auto* segment = new MLineSegment(foot, p, CString());
        triangle.addElement(segment);
        std::unique_ptr<MLabel> letter(makeItalicLabel(feet[k - 1], 9, 0));
        segment->addStartLabel(*letter, 0.0, MLabel::ModeCentred, CString());
    }
    std::unique_ptr<MLabel> name(makeItalicLabel("P", 9, 0));
    triangle.addAngleLabelAt(*name, triangle.vertex(1), p, triangle.vertex(2), 25,
                             MLabel::ModeInkInAngle, CString(), 0, 0);
    return triangle;
}

MMathList segment(const char* name, double value)
{
    return makeSegmentMeasureEquation(name, value);
}

TEST(AngleBisectorsCheck, LengthsAroundTheIncenter)
{
    // PE and AP are lengths in the question's own units. Drawn, AP is about 1.41 times PE, but
    // stated it is 1.83 times, so the answer has to come from the stated values.
    const MMathList given = line({segment("PE", 3), words(" and "), segment("AP", 5.5), words(".")});
    // E lies on AC, so A, E and P form a right triangle with AP as its longest side, and AE is the
    // missing leg.
    const MMathList find =
        line({words("Find "), MMathList(makeSegmentMeasureNotation("AE")), words(".")});
    AngleBisectorsCheck check;
    QString fault;
    // sqrt(5.5² - 3²) = 4.6098 ...
    struct Row
    {
        int accuracy;
        double right;
        double wrong;
    };
    // The two rows swap the same pair of values: 4.6 is right only to tenths and 4.61 only to
    // hundredths, so a choice that is close but rounded to another place must be refused.
    for (const Row& row : {Row{1, 4.6, 4.61}, Row{2, 4.61, 4.6}}) {
        ASSERT_TRUE(check.read(statementOf({given, find}, lengthFigure(MPoint(1000, 1000))),
                               row.accuracy, fault))
            << fault.toStdString();
        EXPECT_TRUE(check.isRight(number(MExpression(row.right))));
        EXPECT_FALSE(check.isRight(number(MExpression(row.wrong))));
    }
    // 5.5² - 3² = 30.25 - 9 = 21.25 = 85/4, so the exact answer is the square root of 85/4.
    MExpression root;
    makeRoot(root, MExpression(2), MExpression("85/4"));
    ASSERT_TRUE(check.read(statementOf({given, find}, lengthFigure(MPoint(1000, 1000))), 0, fault));
    EXPECT_TRUE(check.isRight(number(root)));
    // At accuracy 0 the root itself is wanted, and its value rounded to hundredths does not count.
    EXPECT_FALSE(check.isRight(number(MExpression(4.61))));

    // Every distance from P to a side is the one stated.
    const MMathList easy = line({segment("PE", 7), words(".  Find "),
                                 MMathList(makeSegmentMeasureNotation("PD")), words(".")});
    // No root is taken on the way to PD = PE = 7, so the accuracy of 2 leaves the answer a plain
    // 7.
    ASSERT_TRUE(check.read(statementOf({easy}, lengthFigure(MPoint(1000, 1000))), 2, fault));
    EXPECT_TRUE(check.isRight(number(MExpression(7))));

    // The centroid is no point equally far from the sides.
    EXPECT_FALSE(check.read(statementOf({easy}, lengthFigure(MPoint(4000 / 3.0, 1000))), 2, fault));
    // The centroid is 1333.3 from AB, 1000 from AC and 800 from BC. Its segments still meet the
    // sides at right angles, so the unequal distances are what the fault has to report.
    EXPECT_TRUE(fault.contains(QLatin1String("as far"))) << fault.toStdString();
}

// Both kinds of question at every complexity and accuracy, at both ends of the size slider, in
// both answer formats.
TEST(AngleBisectorsCheck, EveryOptionCombinationChecksOut)
{
    for (int findLength = 0; findLength < 2; ++findLength) {
        // Angle questions run through complexities 0 to 2 and length questions through 0 and 1.
        // With three accuracies and two sizes that makes 30 option sets.
        for (int complexity = 0; complexity < 3 - findLength; ++complexity) {
            for (int accuracy = 0; accuracy < 3; ++accuracy) {
                for (int size : {0, 9}) {
                    // One size is even and the other odd, so each accuracy meets both formats:
                    // accuracy 1 gets format 8 at size 0 and format 9 at size 9.
                    const int format = (accuracy + size) % 2 ? 8 : 9;
                    auto set = makeTopicSet("MTriangleAngleBisectorsGenerator",
                                            TopicStart::Defaults, format);
                    auto* topic = dynamic_cast<MTriangleAngleBisectorsGenerator*>(set.get());
                    ASSERT_TRUE(topic);
                    topic->numberSize = size;
                    topic->findLength = findLength;
                    topic->complexity = complexity;
                    topic->accuracy = accuracy;
                    topic->optionsToDialog();
                    const QString where = QStringLiteral("%1/%2/%3/%4")
                                              .arg(findLength)
                                              .arg(complexity)
                                              .arg(accuracy)
                                              .arg(size);
                    for (auto& question : makeTopicQuestions(*set, 4, 3 + complexity)) {
                        // A missing question ends the whole test, since the next statement
                        // dereferences it; faults found in a question are only recorded and the
                        // loops go on.
                        ASSERT_TRUE(question) << where.toStdString();
                        const QStringList faults =
                            checkMadeQuestion(QStringLiteral("MTriangleAngleBisectorsGenerator"),
                                              *question, *set, format, where);
                        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
                    }
                }
            }
        }
    }
}

TEST(AngleBisectorsCheck, EveryPresetChecksOut)
{
    const TopicCheckReport report =
        checkTopic(QStringLiteral("MTriangleAngleBisectorsGenerator"), 6);
    // Without this, a run that made no questions would have no faults either and would pass.
    EXPECT_GT(report.questions, 0);
    EXPECT_TRUE(report.faults.isEmpty()) << report.faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
