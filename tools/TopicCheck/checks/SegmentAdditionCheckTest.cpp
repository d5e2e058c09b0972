// The segment addition check: every option combination checks out, and the check finds lengths
// that do not add up, wrong answers and figures not drawn to scale.
#include "SegmentAdditionCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "LabelMakers.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MSegmentAdditionGenerator.h"
#include "NotationBuilders.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// "AB = v" pieces joined into one line.
MMathList words(std::initializer_list<std::pair<const char*, const char*>> lengths,
                const char* asked)
{
    // A null asked leaves out the "Find XY if" opening. The solve-for-x statements are built that
    // way, and there only the directions say what is wanted.
    MMathList list;
    if (asked) {
        list.append(MMathObject("Find "));
        list.append(MMathList(makeSegmentMeasureNotation(asked)));
        list.append(MMathObject(" if "));
    }
    for (const auto& length : lengths) {
        list.append(
            makeSegmentMeasureEquation(length.first, MExpression(length.second), CString()));
        // The separator follows the last length too, so the statement ends in ", " and the reading
        // has to cope with that.
        list.append(MMathObject(", "));
    }
    return list;
}

// Wraps a bare value as a one-item list, the form in which isRight takes a choice.
MMathList number(double value)
{
    return MMathList(MMathObject(MExpression(value)));
}

// Walks 2 x 2 x 3 x 2 = 24 option sets with two questions each. The generated questions go through
// checkMadeQuestion, so this covers the generator and the check together, while the tests below
// feed the check statements built by hand.
TEST(SegmentAdditionCheck, EveryOptionCombinationChecksOut)
{
    for (int given = 0; given < 2; ++given) {
        for (int points = 0; points < 2; ++points) {
            for (int kind = 0; kind < 3; ++kind) {
                for (int size : {0, 9}) {
                    // The format hangs on the size, 8 for size 0 and 9 for size 9, so this loop
                    // runs once for each size.
                    for (int format : {size == 0 ? 8 : 9}) {
                        MSegmentAdditionGenerator set;
                        set.numberSize = size;
                        set.givenMode = given;
                        set.complexity = points;
                        set.questionKind = kind;
                        set.optionsToDialog();
                        set.setAnswerFormat(format);
                        int seed = 0;
                        // The last argument depends on size and kind only: 100 to 102 for size 0
                        // and 109 to 111 for size 9. The four pairs of given and points share it.
                        for (auto& q : makeTopicQuestions(set, 2, quint32(100 + size + kind))) {
                            // Counts the questions of this option set from 1 for the "#" in the
                            // message; it is not the number passed to makeTopicQuestions.
                            ++seed;
                            // An assertion rather than an expectation, because q is dereferenced
                            // below.
                            ASSERT_TRUE(q);
                            const QString where = QStringLiteral("given %1 points %2 kind %3 "
                                                                 "size %4 format %5 #%6")
                                                      .arg(given)
                                                      .arg(points)
                                                      .arg(kind)
                                                      .arg(size)
                                                      .arg(format)
                                                      .arg(seed);
                            const QStringList faults =
                                checkMadeQuestion(QStringLiteral("MSegmentAdditionGenerator"), *q,
                                                  set, format, where);
                            // A fault here does not end the loops, so one run lists the failing
                            // combinations together with their options.
                            EXPECT_TRUE(faults.isEmpty())
                                << faults.join(QLatin1Char('\n')).toStdString();
                        }
                    }
                }
            }
        }
    }
}

// Covers a whole from its parts, a part from the whole, and lengths in x with either a segment or
// x itself asked for. Each read is asserted first, since isRight has an answer to compare with
// only after a read that succeeded.
TEST(SegmentAdditionCheck, DescribedLengthsGiveTheAnswer)
{
    const QString three = QStringLiteral("Points A, B, and C are collinear.  Point B is between A "
                                         "and C.  Find the length indicated.");
    SegmentAdditionCheck check;
    QString fault;
    ASSERT_TRUE(check.read(words({{"AB", "3"}, {"BC", "4"}}, "AC"), three, fault))
        << fault.toStdString();
    EXPECT_TRUE(check.isRight(number(7)));
    EXPECT_FALSE(check.isRight(number(8)));

    SegmentAdditionCheck part;
    // The whole is stated before the part, so the order along the line has to come from the
    // directions and not from the order of the lengths: BC = 10 - 3 = 7.
    ASSERT_TRUE(part.read(words({{"AC", "10"}, {"AB", "3"}}, "BC"), three, fault));
    EXPECT_TRUE(part.isRight(number(7)));

    // x + 1 + 2x = 10 at x = 3; the asked BC is then 6.
    SegmentAdditionCheck twoStep;
    ASSERT_TRUE(
        twoStep.read(words({{"AB", "x+1"}, {"BC", "2x"}, {"AC", "10"}}, "BC"), three, fault));
    EXPECT_TRUE(twoStep.isRight(number(6)));
    SegmentAdditionCheck solve;
    // The same lengths with no segment asked for. The answer is now x = 3, and 6, the length of BC
    // that was right above, must be refused.
    ASSERT_TRUE(solve.read(words({{"AB", "x+1"}, {"BC", "2x"}, {"AC", "10"}}, nullptr),
                           QStringLiteral("Points A, B, and C are collinear.  Point B is between "
                                          "A and C.  Solve for [x]."),
                           fault))
        << fault.toStdString();
    EXPECT_TRUE(solve.isRight(number(3)));
    EXPECT_FALSE(solve.isRight(number(6)));
}

// Statements that contradict themselves must be refused by read, before any choice is compared.
TEST(SegmentAdditionCheck, LengthsThatDoNotFitAreFaults)
{
    const QString four =
        QStringLiteral("Points A, B, C, and D are collinear and positioned in that order.  "
                       "Find the length indicated.");
    QString fault;
    // AD = 10 but AC + CD = 12.
    SegmentAdditionCheck check;
    EXPECT_FALSE(check.read(words({{"AD", "10"}, {"AC", "8"}, {"CD", "4"}, {"BC", "1"}}, "AB"),
                            four, fault));
    // A part of length 0 or less.
    SegmentAdditionCheck negative;
    // AB would be 10 - 6 - 5 = -1. The fault must mention the part, so that a refusal for some
    // other reason does not pass for this one.
    EXPECT_FALSE(negative.read(words({{"AD", "10"}, {"BC", "6"}, {"CD", "5"}}, "AB"), four, fault));
    EXPECT_TRUE(fault.contains(QLatin1String("part"))) << fault.toStdString();
    // x never fits: x + 1 + x = 2x + 5.
    SegmentAdditionCheck never;
    EXPECT_FALSE(never.read(words({{"AB", "x+1"}, {"BC", "x"}, {"AC", "2x+5"}}, nullptr),
                            QStringLiteral("Points A, B, and C are collinear.  Solve for [x]."),
                            fault));
}

// A three-point figure as the generator draws it, B at share of the line.
MMathList threePointFigure(double share, const char* ab, const char* bc, const char* ac = nullptr)
{
    // The line is 2000 units long, so share 0.4 puts B at 800 and leaves parts of 800 and 1200,
    // the ratio 4 : 6.
    MLineSegment figure(0.0, 0.0, 2000.0, 0.0, CString());
    figure.addEndPoints(0);
    figure.addPointAt(share, 0, CString());
    const std::unique_ptr<MLabel> a(makeItalicLabel("A", 9, 0)), b(makeItalicLabel("B", 9, 0)),
        c(makeItalicLabel("C", 9, 0));
    figure.addStartLabel(*a, 0.0, MLabel::ModeBySide, CString());
    figure.addEndLabel(*c, 0.0, MLabel::ModeBySide, CString());
    figure.addLabel(*b, false, share, 25.0, MLabel::ModeAlong, CString(), false);
    const std::unique_ptr<MLabel> first(makeExpressionLabel(MExpression(ab), CString(), 9, 0));
    const std::unique_ptr<MLabel> second(makeExpressionLabel(MExpression(bc), CString(), 9, 0));
    // Each length label is placed at the middle of its part: for share 0.4 at 0.2 and 0.7 of the
    // line.
    figure.addLabel(*first, true, share / 2, 0.0, MLabel::ModeAlong, CString(), false);
    figure.addLabel(*second, true, (share + 1) / 2, 0.0, MLabel::ModeAlong, CString(), false);
    // Without ac the whole line carries "?" and AC is asked for; with ac its length is given and
    // the unknown can sit in a part.
    const std::unique_ptr<MLabel> whole(ac ? makeExpressionLabel(MExpression(ac), CString(), 9, 0)
                                           : new MLabel("?", MPoint(0, 0), 0x44));
    figure.addSideLabel(*whole, 0.0, 1.0, false, 0.5, 250.0, -30.0, MLabel::ModeAlong);
    return MMathList(MMathObject(static_cast<const MShape&>(figure)));
}

TEST(SegmentAdditionCheck, FiguresMustBeDrawnToScale)
{
    const QString directions = QStringLiteral("Find the length indicated.");
    QString fault;
    SegmentAdditionCheck toScale;
    // 800 units for 4 and 1200 for 6 are both 200 units to one of length, so the drawing fits the
    // labels.
    ASSERT_TRUE(toScale.read(threePointFigure(0.4, "4", "6"), directions, fault))
        << fault.toStdString();
    EXPECT_TRUE(toScale.isRight(number(10)));
    // A part whose length is shown as x alone is a length, not a point's letter: 4 + x = 10.
    SegmentAdditionCheck plainX;
    ASSERT_TRUE(
        plainX.read(threePointFigure(0.4, "4", "x", "10"), QStringLiteral("Solve for [x]."), fault))
        << fault.toStdString();
    EXPECT_TRUE(plainX.isRight(number(6)));
    // The same lengths with B at a rounded place, off by 40 units (2.7 pixels).
    SegmentAdditionCheck rounded;
    // Share 0.42 puts B at 840, where lengths 4 and 6 need 800. The sum is still 10, so only the
    // drawing can give the fault.
    EXPECT_FALSE(rounded.read(threePointFigure(0.42, "4", "6"), directions, fault));
    EXPECT_TRUE(fault.contains(QLatin1String("drawn"))) << fault.toStdString();
}

} // namespace
