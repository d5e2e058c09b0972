// The topic "Nets of Solids": saved options and their normalisation, the presets, the set with
// every figure switch off, the texts by complexity and measurements, and questions that survive
// the archive.
#include "MNetsOfSolidsGenerator.h"
#include "MNetsOfSolidsOptions.h"
#include "TopicQuestions.h"
#include "TopicTestSupport.h"

#include "LabelInk.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MShape.h"
#include "MSimplePolygon.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const char kClass[] = "MNetsOfSolidsGenerator";
const int kCode = MNetsOfSolidsGenerator::kTopicCode;

using V = MNetsOfSolidsValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    auto set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// The sixteen options after the version.
// A set read from a saved list by position (each option in saved order after version 1): for the
// tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    QByteArray bytes = topicInts({1});
    for (qint32 value : options)
        bytes += topicInts({value});
    loadBytes(*set, savedTopicWith(kClass, bytes));
    return set;
}

} // namespace

TEST(NetsOfSolidsTopic, QuestionsOfEveryComplexitySurviveTheArchive)
{
    for (qint32 complexity : {0, 1, 2, 3}) {
        for (qint32 measurements : {0, 1}) {
            for (qint32 multipleChoice : {0, 1}) {
                SCOPED_TRACE(complexity * 100 + measurements * 10 + multipleChoice);
                std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, multipleChoice},
                                                           {&V::withMeasurements, measurements},
                                                           {&V::complexity, complexity}});
                auto questions = makeTopicQuestions(*set, 6, 7);
                for (auto& q : questions) {
                    ASSERT_NE(nullptr, q);
                    EXPECT_EQ(QStringList(),
                              topicQuestionShapeFaults(*q, kCode, multipleChoice ? 8 : 9));
                    std::unique_ptr<MExpQuestion> copy = roundTripped(*q);
                    EXPECT_EQ(savedBytes(*q), savedBytes(*copy));
                }
            }
        }
    }
}

TEST(NetsOfSolidsTopic, SavedOptionsAreNormalisedByTheDialogsRules)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2}), set->optionsData());
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        // identification never shows measurements; labelling always does
        {{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
         {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {{1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // every figure off: the triangular prism comes back; out of range values are clamped
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
        {{5, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 4, 9},
         {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 3}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> loaded = loadedWith(c.stored);
        QByteArray expected = topicInts({1});
        for (qint32 value : c.normalised)
            expected += topicInts({value});
        EXPECT_EQ(expected, loaded->optionsData());
    }
}

// A set whose switches were all cleared behind the dialog's back draws triangular prisms.
TEST(NetsOfSolidsTopic, EveryFigureOffDrawsTheTriangularPrism)
{
    MNetsOfSolidsValues values;
    for (int i = 0; i < MNetsOfSolidsValues::kFigureCount; ++i)
        values.figure(i) = 0;
    EXPECT_TRUE(values.isSolidEnabled(1));
    for (int type = 2; type <= 14; ++type)
        EXPECT_FALSE(values.isSolidEnabled(type)) << type;
    values.cone = 1;
    EXPECT_FALSE(values.isSolidEnabled(1));
    EXPECT_TRUE(values.isSolidEnabled(13));
    EXPECT_FALSE(values.isSolidEnabled(4));
}

TEST(NetsOfSolidsTopic, TextsFollowTheComplexityAndTheMeasurements)
{
    const struct
    {
        qint32 complexity;
        qint32 measurements;
        const char* prompt;
        const char* directions;
        const char* description;
    } cases[] = {
        {0, 0, "Identify the solid that this is the net of: ", "Identify each solid given its net.",
         "Identifying Solids Given Nets"},
        {1, 1, "Copy the measurements given onto the net: ",
         "Copy the measurements given onto the net of each solid.", "Labeling a Net Given a Solid"},
        {2, 1, "Sketch the net of each solid.  Label the same measurements: ",
         "Sketch the net of each solid.  Label the measurements given.",
         "Sketching a Net Given a Solid, With Measurements"},
        {2, 0, "Sketch the net of each solid: ", "Sketch the net of each solid.",
         "Sketching a Net Given a Solid"},
        {3, 1, "Sketch the solid.  Label the same measurements: ",
         "Sketch the solid that can be created from each net.  Label the measurements given.",
         "Sketching a Solid Given a Net, With Measurements"},
        {3, 0, "Sketch the solid that can be made: ",
         "Sketch that solid that can be created from each net.", "Sketching a Solid Given a Net"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        std::unique_ptr<MGenerator> set =
            setWith({{&V::withMeasurements, c.measurements}, {&V::complexity, c.complexity}});
        auto questions = makeTopicQuestions(*set, 1, 11);
        ASSERT_NE(nullptr, questions[0]);
        EXPECT_STREQ(c.prompt, questions[0]->prompt().text());
        EXPECT_STREQ(c.directions, set->topicDirections().text());
        // The set shows its description in title case ("with" stays small).
        EXPECT_STRCASEEQ(c.description, set->description().text());
        // The student sketches in the space below the question.
        EXPECT_EQ(1300, questions[0]->spaceTrailing());
    }
}

TEST(NetsOfSolidsTopic, PresetsSetTheirColumns)
{
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } cases[] = {
        {TopicStart::Easy, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {TopicStart::Medium, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2}},
        {TopicStart::Hard, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = makeTopicSet(kClass, c.preset);
        QByteArray expected = topicInts({1});
        for (qint32 value : c.options)
            expected += topicInts({value});
        EXPECT_EQ(expected, set->optionsData()) << topicStartName(c.preset);
    }
}

// Triangular pyramids, whose nets have the fewest mislabelled entries and the most crowded labels,
// as a net to label in multiple choice: every question fills its five choices with distinct nets
// and no net prints two labels over each other.
TEST(NetsOfSolidsTopic, LabellingPyramidNetsFillsEveryChoiceWithReadableNets)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                               {&V::triangularPrism, 0},
                                               {&V::squarePrism, 0},
                                               {&V::rectangularPrism, 0},
                                               {&V::pentagonalPrism, 0},
                                               {&V::hexagonalPrism, 0},
                                               {&V::squarePyramid, 0},
                                               {&V::rectangularPyramid, 0},
                                               {&V::pentagonalPyramid, 0},
                                               {&V::hexagonalPyramid, 0},
                                               {&V::cylinder, 0},
                                               {&V::cone, 0},
                                               {&V::complexity, 1}});
    auto questions = makeTopicQuestions(*set, 16, 5);
    for (size_t n = 0; n < questions.size(); ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(nullptr, questions[n]);
        const MExpQuestion& q = *questions[n];
        EXPECT_EQ(QStringList(), topicQuestionShapeFaults(q, kCode, 8));
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
            MMathList choice;
            q.getChoice(i, choice);
            const MShape* net = choice.count() ? choice.itemAt(0)->shape() : nullptr;
            ASSERT_NE(nullptr, net) << i;
            EXPECT_FALSE(net->labelsOverlap(0, true)) << i;
        }
    }
}

// A small solid shrunk into the choice box can leave a label no room beside its edges: the solids
// to draw put the "3" of a pentagonal prism's apothem across the prism's base (seed 141, choice
// 4). Every label of every choice figure stands off the lines of its figure.
TEST(NetsOfSolidsTopic, ChoiceLabelsStandOffTheLinesOfTheirFigures)
{
    const char* const classes[] = {"MNetsDrawSolidGenerator", "MNetsPyramidsGenerator",
                                   "MNetsPrismsGenerator"};
    for (const char* className : classes) {
        for (int format : {8, 9}) {
            std::unique_ptr<MGenerator> set = makeTopicSet(className, TopicStart::Defaults, format);
            ASSERT_TRUE(set) << className;
            QStringList crossed;
            for (int seed = 1; seed <= 200; ++seed) {
                std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, quint32(seed));
                ASSERT_TRUE(question) << className << " seed " << seed;
                for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                    MMathList choice;
                    if (!question->getChoice(i, choice) || !choice.count())
                        continue;
                    if (const MShape* figure = choice.itemAt(0)->shape()) {
                        for (const QString& near : labelsNearLineInk(*figure, 0))
                            crossed << QStringLiteral("seed %1 choice %2: %3")
                                           .arg(seed)
                                           .arg(i)
                                           .arg(near);
                    }
                }
            }
            EXPECT_TRUE(crossed.isEmpty())
                << className << " format " << format << ": " << crossed.join("; ").toStdString();
        }
    }
}

// A label of a choice figure printed on a filled mark: the "26" of a solid to draw met a
// right-angle square (the options below, seed 10, choice 2).
TEST(NetsOfSolidsTopic, ChoiceLabelsStandOffTheFilledMarks)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::squarePrism, 0},
                                               {&V::hexagonalPrism, 0},
                                               {&V::squarePyramid, 0},
                                               {&V::rectangularPyramid, 0},
                                               {&V::hexagonalPyramid, 0},
                                               {&V::fancyNets, 1},
                                               {&V::complexity, 1}});
    std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, 10);
    ASSERT_TRUE(question);
    QStringList meeting;
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        MMathList choice;
        if (!question->getChoice(i, choice) || !choice.count() || !choice.itemAt(0)->shape())
            continue;
        std::vector<const MLabel*> labels;
        std::vector<const MGeometryElement*> marks;
        forEachLeaf(*choice.itemAt(0)->shape(), [&](const MGeometryElement& element) {
            if (auto* label = dynamic_cast<const MLabel*>(&element))
                labels.push_back(label);
            else if (dynamic_cast<const MSimplePolygon*>(&element))
                marks.push_back(&element);
        });
        for (const MLabel* label : labels) {
            InkBox box;
            if (!labelInkBox(*label, box))
                continue;
            for (const MGeometryElement* mark : marks) {
                if (inkGapToBox(*mark, box) <= 0)
                    meeting << QStringLiteral("choice %1: \"%2\"")
                                   .arg(i)
                                   .arg(QString::fromUtf8(label->content().plainText().text()));
            }
        }
    }
    EXPECT_TRUE(meeting.isEmpty()) << meeting.join("; ").toStdString();
}
