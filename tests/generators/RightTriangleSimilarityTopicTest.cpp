// The similar-right-triangles topic: its options and dialog, its lengths, texts and figures. Its
// answers are checked from what each question shows by the topic checker (TopicCheck).
#include "MRightTriangleSimilarityGenerator.h"
#include "MRightTriangleSimilarityOptions.h"
#include "TopicTestSupport.h"

#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "RandomNumbers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using Generator = MRightTriangleSimilarityGenerator;

// findChild searches the dialog's whole widget tree and yields null unless one widget has both
// this object name and the type W.
template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

// The order is that of the saved list after its leading 1, so the saved {1, 0, 2, 1, 1} reads here
// as {0, 2, 1, 1}. Every expected vector below relies on it.
std::vector<int> dialogValues(const MRightTriangleSimilarityOptions& d)
{
    return {d.multipleChoice, d.numberSize, d.integersOnly, d.steps};
}

// The result of evaluate is ignored. Starting from NAN means a value that was never filled in
// equals nothing, so the equality checks fail instead of comparing a stray number.
double valueOf(const MExpression& e)
{
    double value = NAN;
    e.evaluate(value);
    return value;
}

// Walks nested shapes depth first and appends without clearing, so the caller starts with an empty
// vector. The pointers still belong to the shape, which must outlive their use.
void collectLabels(const MShape& shape, std::vector<const MLabel*>& labels)
{
    for (int i = 0; i < shape.count(); ++i) {
        if (auto* label = dynamic_cast<const MLabel*>(shape.elementAt(i)))
            labels.push_back(label);
        else if (auto* inner = dynamic_cast<const MShape*>(shape.elementAt(i)))
            collectLabels(*inner, labels);
    }
}

TEST(RightTriangleSimilarityTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    Generator set;
    EXPECT_EQ((std::vector<int>{0, 2, 1, 1}), dialogValues(*set.typedOptions()));
    EXPECT_EQ(savedTopicWith("MRightTriangleSimilarityGenerator", topicInts({1, 0, 2, 1, 1})),
              savedBytes(set));
    EXPECT_EQ(QStringLiteral("Right Triangles and Similarity"), set.optionsDialog()->windowTitle());
}

TEST(RightTriangleSimilarityTopic, PresetsSetTheirColumnsAndKeepTheQuestionType)
{
    Generator set;
    MRightTriangleSimilarityOptions& dialog = *set.typedOptions();
    // Differs from the default 0, so a preset that reset the question type would show in the first
    // column.
    dialog.multipleChoice = 1;
    dialog.setEasyOptions();
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0}), dialogValues(dialog));
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 2, 1, 1}), dialogValues(dialog));
    dialog.setHardOptions();
    EXPECT_EQ((std::vector<int>{1, 7, 0, 2}), dialogValues(dialog));
    // Passing false carries the members to the widgets. The hard preset left integersOnly at 0,
    // hence the unchecked box below.
    dialog.updateData(false);
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_RADIO3")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(set, "IDC_INTEGERS")->isChecked());
}

TEST(RightTriangleSimilarityTopic, RangeLabelShowsTheLargestNumber)
{
    Generator set;
    MRightTriangleSimilarityOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    auto* slider = child<QSlider>(set, "numRange");
    auto* label = child<QLabel>(set, "rangeLabel");
    ASSERT_TRUE(slider && label);
    EXPECT_EQ(9, slider->maximum());
    // The slider holds a position, not the number itself, and the steps are uneven: position 0
    // shows 6, position 6 shows 18 and the last one, 9, shows 100.
    for (const auto& row : {std::pair<int, const char*>{9, "100"}, {0, "6"}, {6, "18"}}) {
        slider->setValue(row.first);
        dialog.optionsChanged();
        EXPECT_EQ(QString::fromLatin1(row.second), label->text());
    }
}

// Largest number 6 leaves only the 3-4-5 triple.
TEST(RightTriangleSimilarityTopic, SmallestWholeNumbersAreTheThreeFourFiveTriangle)
{
    threadSrand(3);
    for (int i = 0; i < 20; ++i) {
        Generator::Lengths l;
        MAttemptBudget budget;
        ASSERT_TRUE(Generator::chooseLengths(true, 6, l, budget));
        // Sets are compared because either leg may be the longer one. The triple is scaled by its
        // hypotenuse 5 to 15-20-25, which makes the other lengths whole: altitude 15 * 20 / 25 =
        // 12, segments 225 / 25 = 9 and 400 / 25 = 16.
        const std::set<double> legs = {valueOf(l.legA), valueOf(l.legB)};
        EXPECT_EQ((std::set<double>{15, 20}), legs);
        // A set cannot tell which segment belongs to which leg. The product check at the end does:
        // 15 * 15 = 9 * 25, while 16 * 25 would be 400.
        EXPECT_EQ((std::set<double>{9, 16}),
                  (std::set<double>{valueOf(l.segmentA), valueOf(l.segmentB)}));
        EXPECT_EQ(12, valueOf(l.altitude));
        EXPECT_EQ(25, valueOf(l.hypotenuse()));
        // Leg A lies beside segment A.
        EXPECT_EQ(valueOf(l.legA) * valueOf(l.legA), valueOf(l.segmentA) * 25);
    }
}

// With square roots the legs never make an isosceles triangle and their ratio stays where both
// parts of the hypotenuse can be labelled; the lengths keep the geometric means exactly.
TEST(RightTriangleSimilarityTopic, RadicalLengthsKeepTheirMeansAndLegRatio)
{
    threadSrand(5);
    for (int largest : {6, 13, 100}) {
        for (int i = 0; i < 40; ++i) {
            Generator::Lengths l;
            MAttemptBudget budget;
            ASSERT_TRUE(Generator::chooseLengths(false, largest, l, budget));
            const double a = valueOf(l.legA), b = valueOf(l.legB), p = valueOf(l.segmentA),
                         q = valueOf(l.segmentB), h = valueOf(l.altitude);
            EXPECT_NE(a, b);
            // Each leg is measured against the hypotenuse. Legs of 3 and 4 give 0.6 and 0.8,
            // inside the limits, but legs of 1 and 3 give about 0.316 and would fail.
            const double small = std::min(a, b) / std::hypot(a, b);
            EXPECT_GE(small, 0.342 - 1e-9);
            EXPECT_LE(std::max(a, b) / std::hypot(a, b), 0.939 + 1e-9);
            // The altitude is the geometric mean of the segments, and each leg that of its own
            // segment and the whole hypotenuse. In 15-20-25 terms: 144 = 9 * 16, 225 = 9 * 25, 400
            // = 16 * 25. The tolerance is relative because evaluated roots are rounded and the
            // products grow with the lengths.
            EXPECT_NEAR(h * h, p * q, 1e-9 * p * q);
            EXPECT_NEAR(a * a, p * (p + q), 1e-9 * a * a);
            EXPECT_NEAR(b * b, q * (p + q), 1e-9 * b * b);
        }
    }
}

// Three labels, exactly one of them x; the directions speak of radical form in every mode; the
// description is title-cased as the page shows it.
TEST(RightTriangleSimilarityTopic, FiguresAndTextsByStep)
{
    const char* descriptions[] = {"Right Triangle Similarity: One-Step",
                                  "Right Triangle Similarity: Two-Step",
                                  "Right Triangle Similarity: Three-Step"};
    for (int steps = 0; steps < 3; ++steps) {
        Generator set;
        // Zero-based: 0 is the one-step topic, matching the index into descriptions.
        set.steps = steps;
        set.optionsToDialog();
        for (auto& question : makeTopicQuestions(set, 12, 20 + steps)) {
            ASSERT_TRUE(question);
            // The last argument is the expected answer format. The test of damaged options passes
            // the question's own instead, since its rows load different question types.
            EXPECT_TRUE(topicQuestionShapeFaults(*question, 471, 9).isEmpty());
            const MMathList& statement = question->statement();
            ASSERT_EQ(1, statement.count());
            const MShape* figure = statement.itemAt(0)->shape();
            ASSERT_TRUE(figure);
            std::vector<const MLabel*> labels;
            collectLabels(*figure, labels);
            ASSERT_EQ(3u, labels.size());
            int unknowns = 0;
            for (const MLabel* label : labels) {
                double value = 0;
                const MMathList& content = label->content();
                ASSERT_EQ(1, content.count());
                ASSERT_TRUE(content.itemAt(0)->expression());
                // evaluate fails for an expression containing the unknown, so counting failures
                // counts the x labels. The number it writes to value is not used.
                unknowns += content.itemAt(0)->expression()->evaluate(value) ? 0 : 1;
            }
            EXPECT_EQ(1, unknowns);
            EXPECT_STREQ("Find the missing length indicated.  Leave your answer in simplest "
                         "radical form: ",
                         question->prompt().text());
        }
        // The topic directions end in a full stop, whereas each question's prompt ends in a colon
        // and a space.
        EXPECT_STREQ("Find the missing length indicated.  Leave your answer in simplest radical "
                     "form.",
                     set.topicDirections().text());
        EXPECT_STREQ(descriptions[steps], set.description().text());
    }
}

// Stored values outside their ranges come back to ones a builder handles; a size outside the
// slider is kept and means 13.
TEST(RightTriangleSimilarityTopic, DamagedOptionsLoadIntoRange)
{
    struct Row
    {
        std::vector<qint32> stored;
        std::vector<int> loaded;
    };
    // In the first row 7, 9 and 5 come down to the upper limits 1, 1 and 2; in the second the
    // negatives rise to 0. Only the second column, the size, passes through unchanged, as 42 and
    // -3.
    const Row rows[] = {
        {{7, 42, 9, 5}, {1, 42, 1, 2}},
        {{-1, -3, -4, -2}, {0, -3, 0, 0}},
    };
    for (const Row& row : rows) {
        Generator set;
        loadBytes(set, savedTopicWith("MRightTriangleSimilarityGenerator",
                                      topicInts({1, row.stored[0], row.stored[1], row.stored[2],
                                                 row.stored[3]})));
        EXPECT_EQ(row.loaded, dialogValues(*set.typedOptions()));
        // Building questions shows that the sizes kept out of range still lead to usable lengths.
        for (auto& question : makeTopicQuestions(set, 3, 5)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, 471, question->answerFormat()).isEmpty());
        }
    }
}

} // namespace
