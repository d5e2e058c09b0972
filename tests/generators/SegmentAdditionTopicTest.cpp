// The segment addition topic: its options and dialog, its texts, identity values and figures.
// Its answers are checked from what each question shows by the topic checker (TopicCheck).
#include "MSegmentAdditionGenerator.h"
#include "MSegmentAdditionOptions.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MVerticalList.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

using V = MSegmentAdditionValues;

// The lookup goes by Qt object name and widget type together, and findChild gives null when either
// does not match. Callers that use the result at once therefore rely on the dialog keeping these
// names.
template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

// The figure of a diagram question, wherever the statement's lines put it.
const MShape* figureOf(const MMathList& statement)
{
    // The search goes depth first through the items in order, calling itself for the lines of a
    // vertical list, so the earliest figure wins however deep it is nested. The pointer returned
    // leads into the statement passed in, which must outlive it.
    for (int i = 0; i < statement.count(); ++i) {
        const MMathObject* item = statement.itemAt(i);
        // A shape with a manual edit does not count as the figure. The item is then still looked
        // at for a vertical list, and the search goes on.
        if (item->shape() && !item->shape()->hasManualEdit())
            return item->shape();
        if (const MVerticalList* lines = item->verticalList()) {
            for (int j = 0; j < lines->count(); ++j) {
                if (const MShape* found = figureOf(*lines->lineAt(j)))
                    return found;
            }
        }
    }
    // Null means that no figure was found, which the test of described questions expects.
    return nullptr;
}

TEST(SegmentAdditionTopic, SizeTableAndItsFallback)
{
    // The index is the slider position and the entry the largest length it stands for, so position
    // 3 gives 12 and position 9 gives 100.
    const int expected[] = {6, 8, 10, 12, 14, 16, 20, 25, 50, 100};
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(expected[position], MSegmentAdditionGenerator::sizeForPosition(position));
    // The positions just past either end give 13. That number is not in the table, so a fallback
    // cannot be mistaken for a real entry.
    EXPECT_EQ(13, MSegmentAdditionGenerator::sizeForPosition(10));
    EXPECT_EQ(13, MSegmentAdditionGenerator::sizeForPosition(-1));
}

TEST(SegmentAdditionTopic, SegmentNamesOfTheFourPointIndices)
{
    // Neighbouring points come first (0 to 2), then the pairs that skip one point (3 and 4), then
    // the whole line (5). Index 4 on "ABCD" therefore picks the second and fourth letters, "BD".
    const char* expected[] = {"AB", "BC", "CD", "AC", "BD", "AD"};
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(expected[i], MSegmentAdditionGenerator::segmentName("ABCD", i).text());
    EXPECT_STREQ("??", MSegmentAdditionGenerator::segmentName("ABCD", 6).text());
    EXPECT_STREQ("??", MSegmentAdditionGenerator::segmentName("ABCD", -1).text());
}

// A new set opens with three points, solve for x, diagram given, size 12 and free response: the
// set's defaults, not the ones a dialog alone would start with.
TEST(SegmentAdditionTopic, NewSetsOpenWithTheSetsDefaults)
{
    // The dialog's fields and the saved bytes are both checked, so the two cannot drift apart. The
    // saved list reads version 1, then multipleChoice 0, numberSize 3, givenMode 0, complexity 0
    // and questionKind 1.
    MSegmentAdditionGenerator set;
    const MSegmentAdditionOptions& dialog = *set.typedOptions();
    EXPECT_EQ(0, dialog.multipleChoice);
    EXPECT_EQ(3, dialog.numberSize);
    EXPECT_EQ(0, dialog.givenMode);
    EXPECT_EQ(0, dialog.complexity);
    EXPECT_EQ(1, dialog.questionKind);
    EXPECT_EQ(savedTopicWith("MSegmentAdditionGenerator", topicInts({1, 0, 3, 0, 0, 1})),
              savedBytes(set));
}

TEST(SegmentAdditionTopic, RangeLabelShowsTheLargestLength)
{
    MSegmentAdditionGenerator set;
    MSegmentAdditionOptions& dialog = *set.typedOptions();
    // With false, the fields go out to the widgets, so the slider starts from the set's own
    // position, 3.
    dialog.updateData(false);
    auto* slider = child<QSlider>(set, "numRange");
    auto* label = child<QLabel>(set, "rangeLabel");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(label, nullptr);
    // The maximum must be the last index of the ten-entry size table. A longer slider would reach
    // the fallback 13.
    EXPECT_EQ(9, slider->maximum());
    // The order 9, 0, 3 makes each position differ from the one before it, starting from the
    // opening 3, so a label that failed to follow the slider would show.
    for (const auto& row : {std::pair<int, const char*>{9, "100"}, {0, "6"}, {3, "12"}}) {
        slider->setValue(row.first);
        // The handler is called directly, so the check does not rest on the slider's signal being
        // connected. It has to refresh the label and also carry the position back into numberSize.
        dialog.optionsChanged();
        EXPECT_EQ(QString::fromLatin1(row.second), label->text());
        EXPECT_EQ(row.first, dialog.numberSize);
    }
}

TEST(SegmentAdditionTopic, PresetsSetTheirColumnsAndKeepTheQuestionType)
{
    MSegmentAdditionGenerator set;
    MSegmentAdditionOptions& dialog = *set.typedOptions();
    // The value 1 differs from the opening 0, so a preset that reset the question type would be
    // caught in the first column of the lists below.
    dialog.multipleChoice = 1;
    dialog.setEasyOptions();
    // The columns are multipleChoice, numberSize, givenMode, complexity and questionKind. Easy is
    // thus position 1 (lengths up to 8), diagram given, three points, numeric.
    EXPECT_EQ((std::vector<int>{1, 1, 0, 0, 0}),
              (std::vector<int>{dialog.multipleChoice, dialog.numberSize, dialog.givenMode,
                                dialog.complexity, dialog.questionKind}));
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 3, 0, 1, 0}),
              (std::vector<int>{dialog.multipleChoice, dialog.numberSize, dialog.givenMode,
                                dialog.complexity, dialog.questionKind}));
    dialog.setHardOptions();
    // Hard moves every preset column to its upper end: position 9 (lengths up to 100), description
    // given, four or more points, and a measure to find after solving for x.
    EXPECT_EQ((std::vector<int>{1, 9, 1, 1, 2}),
              (std::vector<int>{dialog.multipleChoice, dialog.numberSize, dialog.givenMode,
                                dialog.complexity, dialog.questionKind}));
    // The hard preset's values are brought to the widgets before the buttons are read. The three
    // buttons below match its givenMode 1, complexity 1 and questionKind 2.
    dialog.updateData(false);
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_DESCRIPTION")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_MORE")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_TWOSTEP")->isChecked());
}

// A stored size outside the slider is kept and means 13; stored enumerations outside their
// ranges are brought back to ones a builder handles.
TEST(SegmentAdditionTopic, DamagedOptionsLoadIntoRange)
{
    MSegmentAdditionGenerator set;
    // After the version come five damaged values. The 7 for multipleChoice becomes 1, the size 42
    // stays, givenMode 5 drops to 1, complexity -3 rises to 0 and questionKind 9 drops to 2.
    loadBytes(set, savedTopicWith("MSegmentAdditionGenerator", topicInts({1, 7, 42, 5, -3, 9})));
    EXPECT_EQ(1, set.multipleChoice);
    EXPECT_EQ(42, set.numberSize);
    EXPECT_EQ(1, set.givenMode);
    EXPECT_EQ(0, set.complexity);
    EXPECT_EQ(2, set.questionKind);
    // The dialog must hold the stored 42 as well, not a position clipped to its slider.
    EXPECT_EQ(42, set.typedOptions()->numberSize);
    // Loading is not enough: the set must still make questions from these values. The upper bound
    // of 13 below shows that the size 42 was read through the fallback and not as a length.
    for (auto& question : makeTopicQuestions(set, 4, 5)) {
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, 476, MQuestion::MultipleChoice).isEmpty());
        // Three points: the larger part (second identity value) is at least 13 / 2.
        EXPECT_GE(question->idConst(2), 6);
        EXPECT_LE(question->idConst(2), 13);
    }
}

// The description as the set list shows it, in title case.
struct TextsRow
{
    // These three go into givenMode, complexity and questionKind, in that order.
    int given, points, kind;
    const char* directions;
    const char* description;
    const char* prompt;
};

// In each row the prompt is the directions with the final full stop replaced by a colon and a
// space. Described rows put the sentences about the points in front, and these depend on the
// number of points. The four rows are a sample of the twelve combinations, with each value of each
// option used at least once.
const TextsRow kTexts[] = {
    {0, 0, 0, "Find the length indicated.", "Segment Addition: 3 Points, Numeric, Diagram Given",
     "Find the length indicated: "},
    {0, 1, 1, "Solve for [x].", "Segment Addition: 4+ Points, Solve for x, Diagram Given",
     "Solve for [x]: "},
    {1, 0, 2,
     "Points A, B, and C are collinear.  Point B is between A and C.  Find the length indicated.",
     "Segment Addition: 3 Points, Find Measure After Solving for x, Description Given",
     "Points A, B, and C are collinear.  Point B is between A and C.  Find the length "
     "indicated: "},
    {1, 1, 1, "Points A, B, C, and D are collinear and positioned in that order.  Solve for [x].",
     "Segment Addition: 4+ Points, Solve for x, Description Given",
     "Points A, B, C, and D are collinear and positioned in that order.  Solve for [x]: "},
};

TEST(SegmentAdditionTopic, DirectionsDescriptionAndPrompt)
{
    for (const TextsRow& row : kTexts) {
        // The trace names the row in a failure message, since all rows share the same assertions.
        SCOPED_TRACE(row.description);
        MSegmentAdditionGenerator set;
        setTopicOptions<V>(set, {{&V::numberSize, 3},
                                 {&V::givenMode, row.given},
                                 {&V::complexity, row.points},
                                 {&V::questionKind, row.kind}});
        // A question is made before any text is read, so the set's texts are compared as they
        // stand after generation, next to the prompt that the question itself carries.
        auto made = makeTopicQuestions(set, 1, 3);
        ASSERT_TRUE(made.front());
        EXPECT_STREQ(row.directions, set.topicDirections().text());
        EXPECT_STREQ(row.description, set.description().text());
        EXPECT_STREQ(row.prompt, made.front()->prompt().text());
    }
}

TEST(SegmentAdditionTopic, IdentityValuesFollowTheProblem)
{
    MSegmentAdditionGenerator set;
    // The kinds are 0 numeric, 1 solve for x and 2 find a measure after solving. The identity
    // slots are laid out differently for three points and for four, so each layout has its own
    // loop.
    for (int kind = 0; kind < 3; ++kind) {
        setTopicOptions<V>(set, {{&V::numberSize, 3},
                                 {&V::givenMode, 0},
                                 {&V::complexity, 0},
                                 {&V::questionKind, kind}});
        for (auto& q : makeTopicQuestions(set, 5, 11 + kind)) {
            ASSERT_TRUE(q);
            EXPECT_EQ(476, q->idConst(0));
            // The two parts are stored smaller first, whichever way round the figure draws them.
            // Position 3 means lengths up to 12, so the larger part is at least 12 / 2 = 6.
            EXPECT_LE(q->idConst(1), q->idConst(2));
            EXPECT_GE(q->idConst(2), 6);
            if (kind == 0) {
                // The bitwise or is zero just when all three values are zero: a numeric problem
                // leaves these slots empty.
                EXPECT_EQ(0, q->idConst(3) | q->idConst(4) | q->idConst(5));
            }
            // This is an equivalence: slot 6 must be 5 when x is asked for and must not be 5
            // otherwise. The other two kinds hold 1 for a part or 2 for the whole.
            EXPECT_EQ(kind == 1, q->idConst(6) == 5);
            if (kind != 1) {
                EXPECT_TRUE(q->idConst(6) == 1 || q->idConst(6) == 2);
            }
        }
        setTopicOptions<V>(set, {{&V::numberSize, 3},
                                 {&V::givenMode, 0},
                                 {&V::complexity, 1},
                                 {&V::questionKind, kind}});
        for (auto& q : makeTopicQuestions(set, 5, 21 + kind)) {
            ASSERT_TRUE(q);
            // With four points slot 2 no longer holds a length but a number built from the kind:
            // 10, 110 or 210.
            EXPECT_EQ(100 * kind + 10, q->idConst(2));
            EXPECT_GE(q->idConst(3), 1);
            // Solving for x allows fewer variants in slot 3, 1 to 3 against 1 to 8 for the other
            // kinds.
            EXPECT_LE(q->idConst(3), kind == 1 ? 3 : 8);
            EXPECT_EQ(0, q->idConst(4));
            if (kind == 0) {
                EXPECT_EQ(0, q->idConst(6));
            }
        }
    }
}

// Described points are A, B, C (and D) as the directions say; drawn ones are consecutive
// letters without O and X, one under each dot, in order along the line.
TEST(SegmentAdditionTopic, PointNamesOfDescriptionsAndFigures)
{
    MSegmentAdditionGenerator set;
    setTopicOptions<V>(
        set, {{&V::numberSize, 3}, {&V::givenMode, 1}, {&V::complexity, 1}, {&V::questionKind, 0}});
    for (auto& q : makeTopicQuestions(set, 4, 4)) {
        ASSERT_TRUE(q);
        const QString text = QString::fromUtf8(q->statement().inputText().text());
        EXPECT_FALSE(figureOf(q->statement()));
        // Of the six names on A, B, C and D, five begin with A or B. CD is the exception, so a
        // text that named no other segment would not pass.
        EXPECT_TRUE(text.contains(QLatin1String("segment A")) ||
                    text.contains(QLatin1String("segment B")))
            << text.toStdString();
    }
    setTopicOptions<V>(
        set, {{&V::numberSize, 3}, {&V::givenMode, 0}, {&V::complexity, 0}, {&V::questionKind, 0}});
    for (auto& q : makeTopicQuestions(set, 8, 6)) {
        ASSERT_TRUE(q);
        // The local copy keeps the statement alive while the figure pointer into it is in use.
        const MMathList statement = q->statement();
        const MShape* figure = figureOf(statement);
        ASSERT_TRUE(figure);
        QString letters;
        for (int i = 0; i < figure->count(); ++i) {
            if (auto* label = dynamic_cast<const MLabel*>(figure->elementAt(i))) {
                const QString t = QString::fromUtf8(label->content().plainText().text());
                // The "?" and the lengths are labels too. The size test comes first so that t[0]
                // is never read from an empty text, and the letter test drops a single digit such
                // as 7.
                if (t.size() == 1 && t[0].isLetter())
                    letters += t;
            }
        }
        // The check has to stop the test here, because the run below indexes three letters.
        ASSERT_EQ(3, letters.size());
        EXPECT_FALSE(letters.contains(QLatin1Char('O')) || letters.contains(QLatin1Char('X')));
        // The letters are placed start, end, middle: the run reads start, middle, end, each
        // step one letter the same way (two where O or X is left out).
        const QString run = QString(letters[0]) + letters[2] + letters[1];
        // Stored letters N, Q, P give the run N, P, Q with steps 2 and 1, since O is left out. A
        // run backwards such as C, B, A gives -1 and -1, while steps of opposite sign fail.
        const int first = run[1].unicode() - run[0].unicode();
        const int second = run[2].unicode() - run[1].unicode();
        EXPECT_TRUE(std::abs(first) >= 1 && std::abs(first) <= 2 && std::abs(second) >= 1 &&
                    std::abs(second) <= 2 && (first > 0) == (second > 0))
            << run.toStdString();
    }
}

// The figure is drawn to scale: B divides AC as the lengths do, and no part is crowded.
TEST(SegmentAdditionTopic, ThreePointFiguresAreDrawnToScale)
{
    MSegmentAdditionGenerator set;
    // Position 9 allows lengths up to 100, where the two parts can differ most and the scale is
    // tested hardest.
    setTopicOptions<V>(
        set, {{&V::numberSize, 9}, {&V::givenMode, 0}, {&V::complexity, 0}, {&V::questionKind, 0}});
    for (auto& q : makeTopicQuestions(set, 12, 8)) {
        ASSERT_TRUE(q);
        const MMathList statement = q->statement();
        const MShape* figure = figureOf(statement);
        ASSERT_TRUE(figure);
        EXPECT_FALSE(figure->crosses(0, true));
        std::vector<double> dots;
        for (int i = 0; i < figure->count(); ++i) {
            // The x coordinates are enough: on a straight line that is not vertical they divide in
            // the same ratio as the lengths.
            if (auto* dot = dynamic_cast<const MPointElement*>(figure->elementAt(i)))
                dots.push_back(dot->location().x);
        }
        ASSERT_EQ(3u, dots.size());
        // The dots need not be stored from left to right, so they are sorted before the middle one
        // is taken as B.
        std::sort(dots.begin(), dots.end());
        const double share = (dots[1] - dots[0]) / (dots[2] - dots[0]);
        const int low = q->idConst(1), high = q->idConst(2);
        // Either part may lie on the left, so both shares are accepted. Parts 20 and 60 give 0.25
        // or 0.75. The cast to double avoids an integer division that would yield 0.
        EXPECT_TRUE(std::fabs(share - double(low) / (low + high)) < 1e-9 ||
                    std::fabs(share - double(high) / (low + high)) < 1e-9)
            << share << " " << low << " " << high;
        // These bounds are what keeps a part from being crowded: parts 5 and 95 would put B at
        // 0.05 or 0.95 and fail.
        EXPECT_GE(share, 0.1);
        EXPECT_LE(share, 0.9);
    }
}

TEST(SegmentAdditionTopic, MultipleChoiceRaisesTheTrailingSpaceForGood)
{
    MSegmentAdditionGenerator set;
    set.setAnswerFormat(MQuestion::MultipleChoice);
    // The stored 100 lies below 400, so the raise made while generating a multiple-choice question
    // can be seen.
    set.storeSpaceTrailing(100);
    auto made = makeTopicQuestions(set, 1, 2);
    ASSERT_TRUE(made.front());
    EXPECT_EQ(400, made.front()->spaceTrailing());
    set.setAnswerFormat(MQuestion::FreeResponse);
    // The answer format and the saved option must move together, so going back to free response
    // also clears multipleChoice.
    EXPECT_EQ(0, set.multipleChoice);
    made = makeTopicQuestions(set, 1, 2);
    ASSERT_TRUE(made.front());
    // The 400 was written into the set, not just into the first question. Otherwise the stored 100
    // would come back here.
    EXPECT_EQ(400, made.front()->spaceTrailing());
    EXPECT_EQ(MQuestion::FreeResponse, made.front()->answerFormat());
}

} // namespace

namespace {

// Each of the three segments is asked in the drawn numeric questions: the whole as often as a
// part (its "?" stands below the line, the parts' above).
TEST(SegmentAdditionTopic, EverySegmentIsAskedOnTheFigure)
{
    MSegmentAdditionGenerator set;
    setTopicOptions<V>(
        set, {{&V::numberSize, 1}, {&V::givenMode, 0}, {&V::complexity, 0}, {&V::questionKind, 0}});
    int whole = 0, parts = 0;
    for (auto& q : makeTopicQuestions(set, 30, 9)) {
        // The conditional picks the counter itself, so the sum is added to whole or to parts. Slot
        // 6 is 2 for the whole and 1 for a part in this kind.
        ASSERT_TRUE(q);
        (q->idConst(6) == 2 ? whole : parts) += 1;
    }
    // With three segments asked equally often, 30 questions give about 10 wholes and 20 parts. The
    // bounds sit well below that, leaving room for the chance of the seed.
    EXPECT_GT(whole, 4);
    EXPECT_GT(parts, 10);
}

} // namespace

namespace {

// A seed makes the same question again, the order of the described givens and of the figure's
// stacked spans included (they were shuffled by a clock-seeded engine).
TEST(SegmentAdditionTopic, SeededQuestionsRepeat)
{
    MSegmentAdditionGenerator set;
    // Both ways of giving the problem are run, because the described givens and the stacked spans
    // of the figure are each put in a random order.
    for (int given = 0; given < 2; ++given) {
        setTopicOptions<V>(set, {{&V::numberSize, 3},
                                 {&V::givenMode, given},
                                 {&V::complexity, 1},
                                 {&V::questionKind, 0}});
        QStringList first, second;
        for (auto& q : makeTopicQuestions(set, 3, 77))
            first << QString::fromUtf8(q->statement().inputText().text());
        // These draws move the random state on between the two runs, so questions that leaned on
        // what was left in it, and not on seed 77, would come out differently.
        for (int i = 0; i < 2000; ++i)
            (void)percentChance(50);
        for (auto& q : makeTopicQuestions(set, 3, 77))
            second << QString::fromUtf8(q->statement().inputText().text());
        EXPECT_EQ(first, second);
        // The saved bytes reach beyond the statement's text to whatever else a question stores.
        EXPECT_EQ(savedBytes(*makeTopicQuestions(set, 1, 78).front()),
                  savedBytes(*makeTopicQuestions(set, 1, 78).front()));
    }
}

} // namespace
