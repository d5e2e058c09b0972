// The areas topic: its options and dialog, its five shape presets, its texts and choices. Its
// answers are checked from what each question shows by the topic checker (TopicCheck).
#include "MSimpleAreasGenerator.h"
#include "MSimpleAreasOptions.h"
#include "TopicTestSupport.h"

#include "LabelCrowding.h"
#include "MExpQuestion.h"
#include "MMathList.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QSlider>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

std::vector<int> dialogValues(const MSimpleAreasOptions& d)
{
    return {d.multipleChoice, d.numberSize, d.triangles, d.squares,   d.rectangles,
            d.parallelograms, d.trapezoids, d.mixUnits,  d.extraInfo, d.findMissing};
}

QString shownChoice(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return QString::fromUtf8(choice.inputText().text()).remove('[').remove(']').simplified();
}

TEST(SimpleAreasTopic, SizeTableAndItsFallback)
{
    const int expected[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 200};
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(expected[position], MSimpleAreasGenerator::largestNumber(position));
    EXPECT_EQ(13, MSimpleAreasGenerator::largestNumber(10));
    EXPECT_EQ(13, MSimpleAreasGenerator::largestNumber(-1));
}

TEST(SimpleAreasTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    MSimpleAreasGenerator set;
    EXPECT_EQ((std::vector<int>{0, 4, 1, 0, 0, 1, 1, 0, 0, 0}), dialogValues(*set.typedOptions()));
    EXPECT_EQ(savedTopicWith("MSimpleAreasGenerator", topicInts({1, 0, 4, 1, 0, 0, 1, 1, 0, 0, 0})),
              savedBytes(set));
}

// The presets leave the question type alone.
TEST(SimpleAreasTopic, PresetsSetTheirColumns)
{
    MSimpleAreasGenerator set;
    MSimpleAreasOptions& dialog = *set.typedOptions();
    dialog.multipleChoice = 1;
    dialog.setEasyOptions();
    EXPECT_EQ((std::vector<int>{1, 2, 1, 1, 1, 0, 0, 0, 0, 0}), dialogValues(dialog));
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 4, 1, 1, 1, 1, 1, 0, 1, 0}), dialogValues(dialog));
    dialog.setHardOptions();
    EXPECT_EQ((std::vector<int>{1, 7, 1, 0, 0, 1, 1, 1, 1, 1}), dialogValues(dialog));
}

TEST(SimpleAreasTopic, RangeLabelFollowsTheSliderAndTheLastShapeStaysChecked)
{
    MSimpleAreasGenerator set;
    MSimpleAreasOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    auto* slider = child<QSlider>(set, "numRange");
    ASSERT_TRUE(slider);
    slider->setValue(0);
    dialog.optionsChanged();
    EXPECT_EQ(QStringLiteral("3"), child<QLabel>(set, "rangeLabel")->text());
    slider->setValue(9);
    dialog.optionsChanged();
    EXPECT_EQ(QStringLiteral("200"), child<QLabel>(set, "rangeLabel")->text());

    auto* triangles = child<QAbstractButton>(set, "IDC_TRIANGLES");
    ASSERT_TRUE(triangles);
    for (const char* name : {"IDC_PARALLELOGRAMS", "IDC_TRAPEZOIDS", "IDC_TRIANGLES"}) {
        auto* box = child<QAbstractButton>(set, name);
        ASSERT_TRUE(box);
        box->setChecked(false);
        dialog.optionsChanged();
    }
    EXPECT_TRUE(triangles->isChecked());
    EXPECT_EQ(1, dialog.triangles);
    EXPECT_EQ(0, dialog.parallelograms + dialog.trapezoids + dialog.squares + dialog.rectangles);
}

// A stored set with no shape, or with values out of range, loads as one the dialog could make,
// and makes its questions.
TEST(SimpleAreasTopic, DamagedOptionsLoadIntoRange)
{
    struct Row
    {
        std::vector<qint32> stored;
        std::vector<int> loaded;
    };
    const Row rows[] = {
        {{0, 4, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 4, 1, 0, 0, 0, 0, 0, 0, 0}},
        {{1, 4, 0, 0, 0, 0, 0, 2, 1, 1}, {1, 4, 1, 0, 0, 0, 0, 2, 1, 1}},
        {{0, 4, -3, 0, 0, 0, 0, 0, 0, 0}, {0, 4, 1, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 4, 0, 7, 0, 0, 0, 9, 5, 4}, {0, 4, 0, 1, 0, 0, 0, 2, 1, 1}},
        {{0, 4, 0, 0, 0, 0, 1, -2, 0, -1}, {0, 4, 0, 0, 0, 0, 1, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        std::vector<qint32> ints = {1};
        ints.insert(ints.end(), row.stored.begin(), row.stored.end());
        MSimpleAreasGenerator set;
        QByteArray bytes;
        for (qint32 value : ints)
            bytes += topicInts({value});
        loadBytes(set, savedTopicWith("MSimpleAreasGenerator", bytes));
        EXPECT_EQ(row.loaded, dialogValues(*set.typedOptions())) << row.stored[2];
        for (const auto& question : makeTopicQuestions(set, 3, 7))
            EXPECT_TRUE(question != nullptr);
    }
}

// The dialog's copy with no shape (as between a click and its update) still draws: triangles.
TEST(SimpleAreasTopic, NoShapeInTheDialogCopyStillMakesTriangles)
{
    MSimpleAreasGenerator set;
    MSimpleAreasOptions& dialog = *set.typedOptions();
    dialog.triangles = dialog.parallelograms = dialog.trapezoids = 0;
    for (const auto& question : makeTopicQuestions(set, 5, 11)) {
        ASSERT_TRUE(question != nullptr);
        EXPECT_EQ(0, question->idConst(1));
    }
}

// Each preset class draws only its own shape and names it in the description.
TEST(SimpleAreasTopic, PresetClassesDrawTheirShapeOnly)
{
    const struct
    {
        const char* className;
        int shape;
        const char* description;
    } rows[] = {
        {"MAreaTrianglesGenerator", 0, "Finding Areas of Triangles"},
        {"MAreaSquaresGenerator", 1, "Finding Areas of Squares"},
        {"MAreaRectanglesGenerator", 2, "Finding Areas of Rectangles"},
        {"MAreaParallelogramsGenerator", 3, "Finding Areas of Parallelograms"},
        {"MAreaTrapezoidsGenerator", 4, "Finding Areas of Trapezoids"},
    };
    for (const auto& row : rows) {
        std::unique_ptr<MGenerator> set = makeTopicSet(row.className);
        ASSERT_TRUE(set) << row.className;
        for (const auto& question : makeTopicQuestions(*set, 8, 5)) {
            ASSERT_TRUE(question != nullptr) << row.className;
            EXPECT_EQ(row.shape, question->idConst(1)) << row.className;
        }
        EXPECT_EQ(QString::fromLatin1(row.description),
                  QString::fromUtf8(set->description().text()));
        EXPECT_EQ(QStringLiteral("Find the area of each."),
                  QString::fromUtf8(set->topicDirections().text()));
    }
}

// Areas print as %g with the unit squared; missing measures as tenths with their unit. The near
// values come from steps of a tenth, whose sums miss the tenth by a bit; such a choice would read
// as the answer on the page while differing from it.
TEST(SimpleAreasTopic, ChoicesReadAsMeasures)
{
    const QRegularExpression area(
        QString::fromUtf8("^(\\d+(?:\\.\\d+)?) (?:cm|m|km|in|ft|yd|mi)²$"));
    const QRegularExpression measure(
        QStringLiteral("^(\\d+(?:\\.\\d+)?) (?:mm|cm|m|km|in|ft|yd|mi)$"));
    for (TopicStart start : {TopicStart::Medium, TopicStart::Hard}) {
        std::unique_ptr<MGenerator> set = makeTopicSet("MSimpleAreasGenerator", start, 8);
        ASSERT_TRUE(set);
        const bool missing = start == TopicStart::Hard;
        for (const auto& question : makeTopicQuestions(*set, 40, 2)) {
            ASSERT_TRUE(question != nullptr);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, 464, 8).isEmpty());
            for (int i = 0; i < 5; ++i) {
                const QString shown = shownChoice(*question, i);
                const QRegularExpressionMatch match = (missing ? measure : area).match(shown);
                ASSERT_TRUE(match.hasMatch()) << shown.toStdString();
                const double value = match.captured(1).toDouble();
                if (missing) {
                    EXPECT_EQ(std::round(value * 10) / 10, value) << shown.toStdString();
                }
            }
        }
    }
}

// A missing measure in a small unit of a large figure (centimetres of a figure in metres) has no
// near value below 1000 within 40 % of it: the topic's own attempt once spent its whole budget on
// that and gave up, taking half a second.
TEST(SimpleAreasTopic, LargeMissingMeasuresStillGetNearChoices)
{
    const QRegularExpression measure(
        QStringLiteral("^(\\d+(?:\\.\\d+)?) (?:mm|cm|m|km|in|ft|yd|mi)$"));
    MSimpleAreasGenerator set;
    // version, multiple choice, size 9, parallelograms and trapezoids, mixed units, extra facts,
    // find missing
    loadBytes(
        set, savedTopicWith("MSimpleAreasGenerator", topicInts({1, 1, 9, 0, 0, 0, 1, 1, 1, 1, 1})));
    int large = 0;
    for (quint32 seed = 85; seed <= 100; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MQuestion> made(set.makeQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(nullptr, question) << "seed " << seed;
        std::vector<double> values;
        for (int i = 0; i < 5; ++i) {
            const QString shown = shownChoice(*question, i);
            const QRegularExpressionMatch match = measure.match(shown);
            ASSERT_TRUE(match.hasMatch()) << shown.toStdString();
            values.push_back(match.captured(1).toDouble());
        }
        large += values[size_t(question->answerIndex())] > 1666 ? 1 : 0;
        std::sort(values.begin(), values.end());
        EXPECT_TRUE(std::adjacent_find(values.begin(), values.end()) == values.end())
            << "seed " << seed;
    }
    EXPECT_GT(large, 0);
}

TEST(SimpleAreasTopic, MissingMeasureDirectionsAskForCareWithUnits)
{
    std::unique_ptr<MGenerator> set = makeTopicSet("MSimpleAreasGenerator", TopicStart::Hard, 9);
    ASSERT_TRUE(set);
    ASSERT_TRUE(makeTopicQuestions(*set, 1, 3).front() != nullptr);
    EXPECT_EQ(QStringLiteral("Find the missing measurement.  Round your answer to the nearest "
                             "tenth.  Take care to use the correct units."),
              QString::fromUtf8(set->topicDirections().text()));
    EXPECT_EQ(QStringLiteral("Finding Missing Measure Given Area of Triangles, Parallelograms, "
                             "Trapezoids"),
              QString::fromUtf8(set->description().text()));
}

} // namespace

namespace {

// Each shape alone, the smallest and largest numbers, units never mixed, sometimes or always,
// with and without extra measures, finding the area or a missing dimension: no two labels are set
// on top of each other or print their ink within a printer's dot of each other, and no label's
// ink comes that near a side, an altitude or a right-angle mark. A short altitude stood its "? ft"
// on the red right-angle mark at its foot.
TEST(SimpleAreasTopic, LabelsPrintClearOfEachOtherAndOfTheStrokes)
{
    using V = MSimpleAreasValues;
    // One printer dot at 300 dpi in figure units.
    constexpr double kPrinterDot = 1440.0 / 300.0;
    // Seeds 57 and 63 draw parallelograms whose altitude label prints on a stroke; 12 and 15 a
    // trapezoid's and a triangle's.
    std::vector<quint32> seeds = {12, 15, 57, 63};
    for (quint32 seed = 1; seed <= 8; ++seed)
        seeds.push_back(seed);
    int figures = 0;
    for (int shape = 0; shape < 5; ++shape) {
        for (int size : {0, 9}) {
            for (int mix : {0, 1, 2}) {
                for (int extra : {0, 1}) {
                    for (int missing : {0, 1}) {
                        std::unique_ptr<MGenerator> set = makeTopicSet("MSimpleAreasGenerator");
                        setTopicOptions<V>(*set, {{&V::numberSize, size},
                                                  {&V::triangles, shape == 0},
                                                  {&V::squares, shape == 1},
                                                  {&V::rectangles, shape == 2},
                                                  {&V::parallelograms, shape == 3},
                                                  {&V::trapezoids, shape == 4},
                                                  {&V::mixUnits, mix},
                                                  {&V::extraInfo, extra},
                                                  {&V::findMissing, missing}});
                        const std::string options =
                            "shape " + std::to_string(shape) + " size " + std::to_string(size) +
                            " mix " + std::to_string(mix) + " extra " + std::to_string(extra) +
                            " missing " + std::to_string(missing);
                        for (quint32 seed : seeds) {
                            const std::unique_ptr<MExpQuestion> question =
                                makeTopicQuestion(*set, seed);
                            ASSERT_TRUE(question) << options << " seed " << seed;
                            const MMathList statement = question->statement();
                            ASSERT_EQ(1, statement.count()) << options << " seed " << seed;
                            const MShape* figure = statement.itemAt(0)->shape();
                            ASSERT_TRUE(figure) << options << " seed " << seed;
                            ++figures;
                            EXPECT_EQ("",
                                      crowdedLabels(*figure, kPrinterDot).join("; ").toStdString())
                                << options << " seed " << seed;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(120 * int(seeds.size()), figures);
}

} // namespace
