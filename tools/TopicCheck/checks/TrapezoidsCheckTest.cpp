// The trapezoids check reads the bases, the median, the angles and the diagonals where their
// labels stand, works the answer out from the trapezoid's relations and bites on figures and
// measures the relations or the drawing do not bear out.
#include "TrapezoidsCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MTrapezoid.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "ValueMathLists.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

namespace {

// Each case hands one of these to read() as its prompt, paired with a figure. The prompt matters
// because similar figures serve different questions: bases and a median can ask for the median, a
// base or x.
const char kMedianPrompt[] = "Find the length of the median of each trapezoid: ";
const char kBasePrompt[] = "Find the length of the base indicated for each trapezoid: ";
const char kAnglePrompt[] = "Find the measurement of the angle indicated for each trapezoid: ";
const char kDiagonalPrompt[] = "Find the length of the diagonal indicated for each trapezoid: ";
const char kSolvePrompt[] = "Solve for [x].  Each figure is a trapezoid: ";

// The maker hands back a label the caller must delete, so the unique_ptr holds it while a copy is
// returned by value. Callers pass the result straight into a call, where it lasts until the end of
// that statement.
MLabel label(const MExpression& value)
{
    std::unique_ptr<MLabel> made(makeExpressionLabel(value, CString(), 9, 0));
    return *made;
}

// The "?" that marks the quantity asked for. Like label(), it returns a copy and frees the one it
// was made from.
MLabel unknown()
{
    std::unique_ptr<MLabel> made(makePlainLabel(CString("?"), 8, CString("Arial")));
    return *made;
}

// Top 1000 long, base angles 60 and 75 (or 60 and 60), 800 high, lettered ABCD; isosceles ones
// carry a tick on each leg.
std::unique_ptr<MTrapezoid> trapezoid(bool isosceles)
{
    // Here sides and angles count from 1, while the check counts corners from 0. Side 2 is the top
    // BC, side 4 the bottom DA, and sides 1 and 3 are the legs AB and CD. Angles 1 to 4 are A to
    // D, so with 60 and 75 they measure 60, 120, 105 and 75. The bottom comes out near 1000 + 462
    // + 214 = 1676, which makes side 4 the longer base in either variant.
    auto t = std::make_unique<MTrapezoid>(1000, 60, isosceles ? 60 : 75, 800, 19.77, CString());
    t->labelVerticesWithLetters(CString("ABCD"), "", 9, 30);
    if (isosceles)
        t->addSideTicks(1, 1, 3, 1.0, 255);
    return t;
}

// Draws the median and letters its ends M and N halfway along the two legs. The returned line is
// for the caller to hang a measure on; callers use it while the trapezoid is alive and do not
// delete it.
MLineSegment* withMedian(MTrapezoid& t)
{
    MLineSegment* median = t.addMidsegment();
    t.side(1)->addLabel(*std::unique_ptr<MLabel>(makeItalicLabel('M', 9, 0)), true, 0.5, 40,
                        MLabel::ModeAlong, CString(), false);
    t.side(3)->addLabel(*std::unique_ptr<MLabel>(makeItalicLabel('N', 9, 0)), true, 0.5, 40,
                        MLabel::ModeAlong, CString(), false);
    return median;
}

// The lines above the figure, as the topic lays them out.
MMathList statementOf(const MTrapezoid& t, std::initializer_list<MMathList> lines)
{
    MVerticalList list;
    for (const MMathList& line : lines)
        list.addLine(line);
    // The cast hands the figure over as a plain MShape. With lines above it the figure follows
    // them as an item of the statement itself; with none it becomes a line of the vertical list.
    // Code that looks for the figure therefore has to search both places.
    const MMathObject figure(static_cast<const MShape&>(t));
    MMathList statement;
    if (lines.size() > 0) {
        statement.append(MMathObject(list));
        statement.append(MMathObject("     "));
        statement.append(figure);
    } else {
        list.addLine(MMathList(figure));
        statement.append(MMathObject(list));
    }
    return statement;
}

MMathList findLine(const MMathList& what)
{
    MMathList find(MMathObject("Find "));
    find.append(what);
    return find;
}

// The statement's text and its figure's lines and labels, for a fault's report.
QString shownText(const MExpQuestion& question)
{
    const MMathList statement = question.statement();
    QString text = QString::fromUtf8(statement.plainText().text());
    // The function calls itself for nested lists, so it needs a named std::function it can capture
    // by reference. Items that are neither a shape nor a vertical list are passed over, since
    // their text was already taken from the statement above.
    std::function<void(const MMathList&)> figures = [&](const MMathList& list) {
        for (int i = 0; i < list.count(); ++i) {
            const MMathObject* item = list.itemAt(i);
            if (const MShape* shape = item->shape())
                text += topicFigureText(*shape);
            else if (const MVerticalList* lines = item->verticalList())
                for (int k = 0; k < lines->count(); ++k)
                    figures(*lines->lineAt(k));
        }
    };
    figures(statement);
    return text;
}

// The figure comes from a function, so it is built only when its case runs and a failure while
// building falls under that case's trace. Cases that expect a fault leave out the last two fields,
// which then become 0 and false and are not read.
struct Case
{
    const char* what;
    const char* prompt;
    std::function<MMathList()> make;
    double answer;
    bool degrees;
};

} // namespace

TEST(TrapezoidsCheck, AnswersFollowFromTheTrapezoidsRelations)
{
    const Case cases[] = {
        {"median from the bases", kMedianPrompt,
         [] {
             // Median from both bases: (5.3 + 8.9) / 2 = 7.1.
             auto t = trapezoid(false);
             MLineSegment* median = withMedian(*t);
             t->labelSideMeasure(2, 5.3, 0, 0);
             t->labelSideMeasure(4, 8.9, 0, 0);
             median->addLabel(unknown(), true, 0.5, 40, MLabel::ModeAlong, CString(), false);
             return statementOf(*t, {});
         },
         7.1, false},
        {"base from the median and the other base", kBasePrompt,
         [] {
             // The median relation turned round: twice the median less the known base, 2 * 11 - 8
             // = 14. The longer base is the unknown one, so the result also agrees with the
             // drawing.
             auto t = trapezoid(false);
             MLineSegment* median = withMedian(*t);
             median->addLabel(label(MExpression(11)), true, 0.5, 40, MLabel::ModeAlong, CString(),
                              false);
             t->labelSideMeasure(2, 8, 0, 0);
             t->labelSide(4, unknown(), 0, MLabel::ModeAlong, false);
             return statementOf(*t, {});
         },
         14, false},
        {"x from the median's expression", kSolvePrompt,
         [] {
             // The bases give a median of (8 + 14) / 2 = 11, so 3x + 2 = 11 and x = 3. The answer
             // is x, not the length of the median. Drawn bases are about 1 to 1.68 and these
             // values 1 to 1.75, which passes because only their order has to match the drawing.
             auto t = trapezoid(false);
             MLineSegment* median = withMedian(*t);
             t->labelSideMeasure(2, 8, 0, 0);
             t->labelSideMeasure(4, 14, 0, 0);
             median->addLabel(label(MExpression("3x+2")), true, 0.5, 40, MLabel::ModeAlong,
                              CString(), false);
             return statementOf(*t, {});
         },
         3, false},
        {"the other end of a leg", kAnglePrompt,
         [] {
             auto t = trapezoid(false);
             // A measure of 0 shows the angle as drawn, here 75 at D. C lies at the other end of
             // the same leg, so it is 180 - 75 = 105 without any need for equal legs.
             t->addAngleMeasure(4, 0, 1, true);
             t->labelAngle(3, unknown(), 0, 50, MLabel::ModeInAngle, false);
             return statementOf(*t, {});
         },
         105, true},
        {"the opposite angle of an isosceles trapezoid", kAnglePrompt,
         [] {
             // A and C share neither a leg nor a base, so it takes two relations to get from one
             // to the other: D equals A at 60 because the legs are marked equal, then C = 180 - 60
             // = 120.
             auto t = trapezoid(true);
             t->addAngleMeasure(1, 0, 1, true);
             t->labelAngle(3, unknown(), 0, 50, MLabel::ModeInAngle, false);
             return statementOf(*t, {});
         },
         120, true},
        {"an angle after x", kAnglePrompt,
         [] {
             auto t = trapezoid(true);
             t->addAngleExpressionLabels(1, 4, MExpression("x"), 5, 24, MExpression("A-B"), 60, 60,
                                         1, 0);
             // There is no "?" here; the line above the figure names the angle instead. B shares a
             // leg with A, which is drawn at 60, so the answer is 120 and not the value of x.
             return statementOf(*t, {findLine(makeAngleNotation('B', true))});
         },
         120, true},
        {"the other diagonal", kDiagonalPrompt,
         [] {
             auto t = trapezoid(true);
             t->addDiagonals();
             // Only AC is given. BD equals it because the legs carry ticks, so 9.4 is the answer
             // as it stands.
             return statementOf(
                 *t,
                 {makeSegmentMeasureEquation(CString("AC"), MExpression(MNumber(9.4)), CString()),
                  findLine(MMathList(makeSegmentMeasureNotation(CString("BD"))))});
         },
         9.4, false},
        {"x from the diagonals", kSolvePrompt,
         [] {
             auto t = trapezoid(true);
             t->addDiagonals();
             // Equal diagonals give 2x + 4 = 12, so x = 4.
             return statementOf(
                 *t, {makeSegmentMeasureEquation(CString("BD"), MExpression(12), CString()),
                      makeSegmentMeasureEquation(CString("AC"), MExpression("2x+4"), CString())});
         },
         4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new check for each case keeps the values and flags of one figure from reaching the
        // next. The ASSERT below leaves the whole test at the first case that cannot be read, so
        // later cases do not run then.
        TrapezoidsCheck check;
        QString fault;
        ASSERT_TRUE(check.read(QString::fromLatin1(c.prompt), c.make(), fault))
            << qPrintable(fault);
        // The comparison allows a few units of rounding, which sums such as 5.3 + 8.9 may need.
        EXPECT_DOUBLE_EQ(c.answer, check.answer());
        // An angle is answered in the degree form and a length or x as a bare number. The same
        // list must be accepted both as the right choice and as a well-formed answer.
        const MMathList right = c.degrees ? makeNumberMathList(c.answer, true, 12)
                                          : MMathList(MMathObject(MExpression(MNumber(c.answer))));
        EXPECT_TRUE(check.isRight(right));
        EXPECT_TRUE(check.answerFormFault(right).isEmpty());
        EXPECT_FALSE(check.isRight(MMathList(MMathObject(MExpression(MNumber(c.answer + 1))))));
    }
}

TEST(TrapezoidsCheck, BitesOnWhatTheTrapezoidDoesNotBearOut)
{
    const Case cases[] = {
        {"an angle that is not the one drawn", kAnglePrompt,
         [] {
             auto t = trapezoid(false);
             // D is drawn at 75 but labelled 70. The relations alone would accept this and give
             // 110 for C, so only the comparison with the drawing can catch it.
             t->addAngleMeasure(4, 70, 1, true);
             t->labelAngle(3, unknown(), 0, 50, MLabel::ModeInAngle, false);
             return statementOf(*t, {});
         }},
        {"the larger base beside the shorter one", kMedianPrompt,
         [] {
             auto t = trapezoid(false);
             MLineSegment* median = withMedian(*t);
             // These values satisfy the median relation, with a median of 9, but put 12 on the
             // shorter top and 6 on the longer bottom. The fault has to come from the order of the
             // drawn bases.
             t->labelSideMeasure(2, 12, 0, 0);
             t->labelSideMeasure(4, 6, 0, 0);
             median->addLabel(unknown(), true, 0.5, 40, MLabel::ModeAlong, CString(), false);
             return statementOf(*t, {});
         }},
        {"base angles taken equal without equal legs", kAnglePrompt,
         [] {
             auto t = trapezoid(false);
             // A fixes B through their shared leg, but without ticks nothing ties A to C or D. The
             // only relation left is C + D = 180, which does not settle C.
             t->addAngleMeasure(1, 0, 1, true);
             t->labelAngle(3, unknown(), 0, 50, MLabel::ModeInAngle, false);
             return statementOf(*t, {});
         }},
        {"legs marked equal that are not", kAnglePrompt,
         [] {
             auto t = trapezoid(false);
             // Ticks are put on legs that stand at 60 and 75 degrees. The angle asked for, B,
             // would follow from A even without them, so the ticks are the only thing wrong.
             t->addSideTicks(1, 1, 3, 1.0, 255);
             t->addAngleMeasure(1, 0, 1, true);
             t->labelAngle(2, unknown(), 0, 50, MLabel::ModeInAngle, false);
             return statementOf(*t, {});
         }},
        {"diagonals taken equal without equal legs", kDiagonalPrompt,
         [] {
             auto t = trapezoid(false);
             t->addDiagonals();
             return statementOf(
                 *t, {makeSegmentMeasureEquation(CString("AC"), MExpression(9), CString()),
                      findLine(MMathList(makeSegmentMeasureNotation(CString("BD"))))});
         }},
        {"a median that is not half the bases", kAnglePrompt,
         [] {
             auto t = trapezoid(false);
             MLineSegment* median = withMedian(*t);
             t->labelSideMeasure(2, 8, 0, 0);
             t->labelSideMeasure(4, 14, 0, 0);
             // The bases call for (8 + 14) / 2 = 11, not 12. No measure leads to angle C either,
             // yet the expected fault is the broken relation, so the contradiction must be
             // reported ahead of the unanswered question.
             median->addLabel(label(MExpression(12)), true, 0.5, 40, MLabel::ModeAlong, CString(),
                              false);
             return statementOf(*t, {findLine(makeAngleNotation('C', true))});
         }},
        {"a parallelogram", kAnglePrompt,
         [] {
             // With base angles of 60 and 120 the second leg leans the same way as the first. The
             // bottom is then as long as the top, 1000, and both pairs of sides are parallel,
             // where a trapezoid may have just one pair.
             auto t = std::make_unique<MTrapezoid>(1000, 60, 120, 800, 19.77, CString());
             t->labelVerticesWithLetters(CString("ABCD"), "", 9, 30);
             t->addAngleMeasure(1, 0, 1, true);
             t->labelAngle(2, unknown(), 0, 50, MLabel::ModeInAngle, false);
             return statementOf(*t, {});
         }},
    };
    // Entry i belongs to case i above, so a case added, removed or moved needs the same change
    // here. The size check catches a missing entry but not a swapped one.
    const char* const faults[] = {"an angle reads 70 but is drawn at 75",
                                  "the larger base value stands by the shorter",
                                  "do not fix the one asked for",
                                  "the drawn trapezoid is not isosceles",
                                  "do not fix the one asked for",
                                  "break a relation of the trapezoid",
                                  "the quadrilateral drawn is a parallelogram"};
    ASSERT_EQ(std::size(cases), std::size(faults));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrapezoidsCheck check;
        QString fault;
        EXPECT_FALSE(check.read(QString::fromLatin1(c.prompt), c.make(), fault));
        // The position of the case picks its message, which works only because the loop takes c by
        // reference; a copy would not lie inside the array. Matching the text makes sure the
        // figure was refused for the intended reason and not for some other fault.
        EXPECT_TRUE(fault.contains(QLatin1String(faults[&c - cases]))) << qPrintable(fault);
    }
}

// Every kind in every answer form, not only the presets' three: each question made passes the
// topic's check and the common ones.
TEST(TrapezoidsCheck, EveryKindAndFormPassesTheCheck)
{
    // An unset variable, or one that is not a number, reads as 0, so it falls back to 4 seeds, as
    // a negative one does. That makes 5 finds * 3 forms * 2 formats * 4 seeds = 120 questions; a
    // larger value widens the sweep.
    const int seeds = qEnvironmentVariableIntValue("TRAPEZOIDS_CHECK_SEEDS") > 0
                          ? qEnvironmentVariableIntValue("TRAPEZOIDS_CHECK_SEEDS")
                          : 4;
    for (int find = 0; find <= 4; ++find) {
        for (int form = 0; form <= 2; ++form) {
            for (int format : {8, 9}) {
                std::unique_ptr<MGenerator> set = makeTopicSet("MTrapezoidsGenerator");
                // The format enters twice, as a flag in the saved settings (1 for 8, 0 for 9) and
                // as the number given to the check below. The two must agree.
                loadBytes(*set, savedTopicWith("MTrapezoidsGenerator",
                                               topicInts({1, format == 8 ? 1 : 0, 0, find, form})));
                for (int seed = 1; seed <= seeds; ++seed) {
                    const QString where = QStringLiteral("find %1 form %2 format %3 seed %4")
                                              .arg(find)
                                              .arg(form)
                                              .arg(format)
                                              .arg(seed);
                    auto questions = makeTopicQuestions(*set, 1, quint32(seed));
                    // The question is dereferenced just below, so a null one has to end the test
                    // here.
                    ASSERT_NE(nullptr, questions[0]) << qPrintable(where);
                    const QStringList faults = checkMadeQuestion(
                        QStringLiteral("MTrapezoidsGenerator"), *questions[0], *set, format, where);
                    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')))
                                                  << qPrintable(shownText(*questions[0]));
                }
            }
        }
    }
}

// A measure wedged into a sharp angle can stand nearer the next corner than its own; such a
// figure is drawn again, so every angle label reads as the angle of the corner it stands by.
TEST(TrapezoidsCheck, AngleLabelsReadAsTheCornerTheyStandBy)
{
    for (int form = 0; form <= 2; ++form) {
        std::unique_ptr<MGenerator> set = makeTopicSet("MTrapezoidsGenerator");
        loadBytes(*set, savedTopicWith("MTrapezoidsGenerator", topicInts({1, 0, 0, 2, form})));
        // These seeds lie beyond the 1 to 4 the sweep above uses by default, so they are run here
        // by number. Changing them could lose the figures this test is about.
        for (quint32 seed = 110; seed <= 120; ++seed) {
            auto questions = makeTopicQuestions(*set, 1, seed);
            ASSERT_NE(nullptr, questions[0]);
            // The 9 matches the format flag of 0 in the settings loaded above.
            const QStringList faults =
                checkMadeQuestion(QStringLiteral("MTrapezoidsGenerator"), *questions[0], *set, 9,
                                  QStringLiteral("form %1 seed %2").arg(form).arg(seed));
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
        }
    }
}
