// The proportional-parts topic: its options and dialog, its preset class, its numbers, texts
// and figures. Its answers are checked from what each question shows by the topic checker
// (TopicCheck).
#include "MProportionalPartsGenerator.h"
#include "MProportionalPartsOptions.h"
#include "TopicTestSupport.h"

#include "LabelInk.h"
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

#include <numeric>
#include <vector>

namespace {

using Generator = MProportionalPartsGenerator;

// Looks a dialog control up by its object name. The result is null when no child of type W bears
// that name, and most callers use it unchecked, so a renamed control stops those tests with a
// crash instead of a failed expectation.
template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

// The order here is the order of the saved integers after their leading 1, so every expected row
// below can be compared with a saved form column by column. Taking the shared values type lets the
// same helper read both a generator and its dialog.
std::vector<int> values(const MProportionalPartsValues& v)
{
    return {v.multipleChoice,   v.numberSize,       v.useParallelSegment,
            v.useParallelLines, v.useAngleBisector, v.complexity};
}

// Starts from NaN and leaves it there when the answer is not a single item with an expression. NaN
// compares unequal even to itself, so such an answer fails the callers' checks instead of passing
// as zero.
double answerValue(const MExpQuestion& question)
{
    MMathList answer;
    question.getChoice(question.answerIndex(), answer);
    double value = NAN;
    if (answer.count() == 1 && answer.itemAt(0)->expression())
        answer.itemAt(0)->expression()->evaluate(value);
    return value;
}

TEST(ProportionalPartsTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    Generator set;
    EXPECT_EQ((std::vector<int>{0, 2, 1, 1, 1, 0}), values(*set.typedOptions()));
    EXPECT_EQ(savedTopicWith("MProportionalPartsGenerator", topicInts({1, 0, 2, 1, 1, 1, 0})),
              savedBytes(set));
    EXPECT_EQ(QStringLiteral("Proportional Parts"), set.optionsDialog()->windowTitle());
}

TEST(ProportionalPartsTopic, PresetsSetTheirColumnsAndKeepTheQuestionType)
{
    Generator set;
    MProportionalPartsOptions& dialog = *set.typedOptions();
    // Differs from the default of 0, so the leading 1 in each row below shows that the presets
    // leave the question type alone.
    dialog.multipleChoice = 1;
    dialog.setEasyOptions();
    EXPECT_EQ((std::vector<int>{1, 1, 0, 0, 1, 0}), values(dialog));
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 2, 1, 1, 1, 0}), values(dialog));
    dialog.setHardOptions();
    EXPECT_EQ((std::vector<int>{1, 4, 1, 1, 0, 1}), values(dialog));
    // Pushes the fields into the controls. The preset calls are checked on the fields alone, and
    // the controls are read only after this step.
    dialog.updateData(false);
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_RADIO2")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(set, "IDC_CHECK3")->isChecked());
}

// The preset class starts from the bisector figure alone and saves under its own name.
TEST(ProportionalPartsTopic, AngleBisectorTheoremPresetDrawsOnlyBisectors)
{
    auto set = makeTopicSet("MTriangleAngleBisectorTheoremGenerator");
    auto* topic = dynamic_cast<Generator*>(set.get());
    ASSERT_TRUE(topic);
    // The generator and its dialog hold separate values, so both are compared: a preset that set
    // just one of them would fail here.
    EXPECT_EQ((std::vector<int>{0, 2, 0, 0, 1, 0}), values(*topic));
    EXPECT_EQ((std::vector<int>{0, 2, 0, 0, 1, 0}), values(*topic->typedOptions()));
    for (auto& question : makeTopicQuestions(*set, 6, 4)) {
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, 472, 9).isEmpty());
    }
}

// With every kind switched off the dialog turns the parallel segment back on.
TEST(ProportionalPartsTopic, SomeDiagramKindStaysOn)
{
    Generator set;
    MProportionalPartsOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    for (const char* name : {"IDC_CHECK1", "IDC_CHECK2", "IDC_CHECK3"})
        child<QCheckBox>(set, name)->setChecked(false);
    // The rule is applied when the dialog handles a change, so the boxes are cleared first and the
    // change is then reported once by hand. Only the first kind comes back; the other two stay 0.
    dialog.optionsChanged();
    EXPECT_TRUE(child<QCheckBox>(set, "IDC_CHECK1")->isChecked());
    EXPECT_EQ((std::vector<int>{0, 2, 1, 0, 0, 0}), values(dialog));

    // Loading keeps the same rule without any control being touched: a saved form with all three
    // kinds at 0 comes back with the first at 1.
    Generator loaded;
    loadBytes(loaded,
              savedTopicWith("MProportionalPartsGenerator", topicInts({1, 0, 2, 0, 0, 0, 0})));
    EXPECT_EQ((std::vector<int>{0, 2, 1, 0, 0, 0}), values(*loaded.typedOptions()));
}

TEST(ProportionalPartsTopic, RangeLabelShowsTheLargestNumber)
{
    Generator set;
    MProportionalPartsOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    auto* slider = child<QSlider>(set, "numRange");
    auto* label = child<QLabel>(set, "rangeLabel");
    ASSERT_TRUE(slider && label);
    EXPECT_EQ(9, slider->maximum());
    // Slider positions stand for sizes: 0 is the 6 passed to chooseNumbers below, and 4 is the 14
    // that bounds x in the texts test. The first row spells out its pair type so that the plain
    // braces after it can convert to it.
    for (const auto& row : {std::pair<int, const char*>{9, "100"}, {0, "6"}, {4, "14"}}) {
        slider->setValue(row.first);
        dialog.optionsChanged();
        EXPECT_EQ(QString::fromLatin1(row.second), label->text());
    }
}

// At the smallest size p lies in 1..2, q in p + 1..6 with q <= 4p, reduced; a and b differ.
TEST(ProportionalPartsTopic, NumbersAtTheSmallestSize)
{
    // A fixed seed makes the 200 draws the same on every run.
    threadSrand(7);
    for (int i = 0; i < 200; ++i) {
        Generator::Numbers n;
        // Each draw gets a fresh budget, so attempts used by one do not count against the next.
        MAttemptBudget budget;
        ASSERT_TRUE(Generator::chooseNumbers(6, n, budget));
        EXPECT_GE(n.ratioShort, 1);
        EXPECT_LE(n.ratioShort, 2);
        EXPECT_GT(n.ratioLong, n.ratioShort);
        // For p = 1 the cap is min(6, 4) = 4; for p = 2 it is min(6, 8) = 6, where the reduced
        // ratio leaves q as 3 or 5.
        EXPECT_LE(n.ratioLong, std::min(6, 4 * n.ratioShort));
        EXPECT_EQ(1, std::gcd(n.ratioShort, n.ratioLong));
        // Dividing by p recovers the multipliers. With p = 2, q = 5 and a = 3, the short part is 6
        // and the long part 15, so long parts may exceed the size of 6.
        const int a = n.shortA / n.ratioShort, b = n.shortB / n.ratioShort;
        EXPECT_NE(a, b);
        EXPECT_GE(std::min(a, b), 1);
        EXPECT_LE(std::max(a, b), 3);
        EXPECT_EQ(n.longA, n.ratioLong * a);
        EXPECT_EQ(n.longB, n.ratioLong * b);
    }
}

struct TextsRow
{
    int complexity;
    const char* directions;
    const char* description;
    const char* prompt;
};

// Texts by complexity; solving for x answers x between N / 3 and N, never the length.
TEST(ProportionalPartsTopic, TextsAndAnswersByComplexity)
{
    const TextsRow rows[] = {
        {0, "Find the missing length indicated.", "Proportional Parts: Find Missing Length",
         "Find the missing length indicated: "},
        {1, "Solve for [x].", "Proportional Parts: Solve for x", "Solve for [x]: "},
    };
    for (const TextsRow& row : rows) {
        Generator set;
        set.complexity = row.complexity;
        set.numberSize = 4;
        // The options were written on the generator itself, so they are carried over to the dialog
        // before questions are made.
        set.optionsToDialog();
        for (auto& question : makeTopicQuestions(set, 10, 30 + row.complexity)) {
            ASSERT_TRUE(question);
            EXPECT_STREQ(row.prompt, question->prompt().text());
            const double answer = answerValue(*question);
            EXPECT_EQ(answer, std::round(answer));
            if (row.complexity == 1) {
                // Integer division makes this bound 4, so x = 4 is accepted although 14 / 3 is
                // about 4.67.
                EXPECT_GE(answer, 14 / 3);
                EXPECT_LE(answer, 14);
            }
        }
        EXPECT_STREQ(row.directions, set.topicDirections().text());
        EXPECT_STREQ(row.description, set.description().text());
    }
}

// The page shrinks the figure and keeps its text its size, so a label whose ink meets an
// arrowhead or a parallel mark at full size prints on it; Medium seeds 12, 94 and 114 put a "?"
// on the arrowhead of an extended line.
TEST(ProportionalPartsTopic, LabelsPrintClearOfTheStrokes)
{
    // One printer dot at 300 dpi in figure units.
    constexpr double kPrinterDot = 1440.0 / 300.0;
    for (TopicStart preset : kEveryTopicStart) {
        for (int format : {8, 9}) {
            std::unique_ptr<MGenerator> set =
                makeTopicSet("MProportionalPartsGenerator", preset, format);
            ASSERT_TRUE(set);
            // Seeds are collected instead of failing at the first one, so a single message lists
            // every touching figure for this preset and format, and each can be made again from
            // its seed.
            QStringList touching;
            for (int seed = 1; seed <= 200; ++seed) {
                std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, quint32(seed));
                ASSERT_TRUE(question) << seed;
                const MMathList& statement = question->statement();
                // The figure is read from item 0, so the statement must hold exactly that one
                // item.
                ASSERT_EQ(1, statement.count());
                const MShape* figure = statement.itemAt(0)->shape();
                ASSERT_TRUE(figure) << seed;
                if (!labelsClearOfInk(*figure, kPrinterDot))
                    touching << QString::number(seed);
            }
            EXPECT_TRUE(touching.isEmpty()) << topicStartName(preset) << " format " << format
                                            << ": seeds " << touching.join(", ").toStdString();
        }
    }
}

} // namespace
