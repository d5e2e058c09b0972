// The midpoint and distance topics: their options and dialogs, saved versions, texts, identity
// values and figures. Their answers are checked from what each question shows by the topic
// checker (TopicCheck).
#include "MDistanceGenerator.h"
#include "MDistanceOptions.h"
#include "MMidpointGenerator.h"
#include "MMidpointOptions.h"
#include "TopicTestSupport.h"

#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MNumber.h"
#include "PlaneFigureHelpers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Finds a widget in the set's dialog by its Qt object name. findChild gives null when neither the
// name nor the type W matches, and the callers dereference the result at once, so renaming a
// control in a dialog crashes these tests instead of failing an expectation.
template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

// The four values come in the order in which the saved options hold them, after the version and
// the multiple choice flag. The fields are written before optionsToDialog, so that the dialog
// takes over the new values and not the ones the set had before.
template <class Set> void setOptions(Set& set, int size, int numbers, int answer, int complexity)
{
    set.numberSize = size;
    set.numberFormat = numbers;
    set.giveAnswerAs = answer;
    set.complexity = complexity;
    set.optionsToDialog();
}

// Counts ordered pairs among the statement's own items, without opening nested lists. Two means a
// question asked in coordinates, none a question asked with a graph.
int orderedPairCount(const MMathList& statement)
{
    int count = 0;
    for (int i = 0; i < statement.count(); ++i)
        count += statement.itemAt(i)->orderedPair() ? 1 : 0;
    return count;
}

// The first figure among the statement's items, or null for a question without one. The pointer is
// borrowed from the list, so a caller that reads the figure has to keep the list alive meanwhile.
const MShape* figureOf(const MMathList& statement)
{
    for (int i = 0; i < statement.count(); ++i) {
        if (const MShape* shape = statement.itemAt(i)->shape())
            return shape;
    }
    return nullptr;
}

// Dot positions in the order in which the figure holds its elements, nested shapes not opened. The
// graph test relies on that order: the first dot has to be the first point of the identity values.
std::vector<MPoint> dotsOf(const MShape& figure)
{
    std::vector<MPoint> dots;
    for (int i = 0; i < figure.count(); ++i) {
        if (auto* dot = dynamic_cast<const MPointElement*>(figure.elementAt(i)))
            dots.push_back(dot->location());
    }
    return dots;
}

// The identity values as these tests read them: 0 is the topic code (429 midpoint, 436 distance),
// 1 to 4 are x and y of the first point and then of the second, 5 is the complexity and 6 stays 0.
// The coordinates are plain units for a graph and thousandths for a numeric question.
std::vector<int> idsOf(const MQuestion& question)
{
    std::vector<int> ids;
    for (int i = 0; i < 7; ++i)
        ids.push_back(question.idConst(i));
    return ids;
}

} // namespace

TEST(MidpointDistanceTopic, SizeTablesAndTheirFallback)
{
    const int midpoint[] = {4, 6, 8, 10, 12, 14, 20, 40, 75, 200, 1000};
    const int distance[] = {2, 4, 6, 8, 10, 12, 14, 20, 50, 100, 500};
    // The last argument of the distance limit is the number format. At position 8 whole numbers
    // reach 50 but fractions 14, and at position 10 whole numbers reach 500 but radicals 100.
    for (int position = 0; position <= 10; ++position) {
        EXPECT_EQ(midpoint[position], MMidpointGenerator::coordinateLimitForSize(position));
        EXPECT_EQ(distance[position], MDistanceGenerator::coordinateLimitForSize(position, 0));
        // Fractions above position 6 stay at 14, radical coordinates at the last position at 100.
        EXPECT_EQ(position > 6 ? 14 : distance[position],
                  MDistanceGenerator::coordinateLimitForSize(position, 1));
        EXPECT_EQ(position == 10 ? 100 : distance[position],
                  MDistanceGenerator::coordinateLimitForSize(position, 3));
    }
    // 13 stands in neither table, so this result cannot be mistaken for a position pulled back to
    // the nearest end of the slider.
    for (int outside : {-1, 11, 42}) {
        EXPECT_EQ(13, MMidpointGenerator::coordinateLimitForSize(outside));
        EXPECT_EQ(13, MDistanceGenerator::coordinateLimitForSize(outside, 2));
    }
}

TEST(MidpointDistanceTopic, NewSetsOpenWithTheirDefaultsAndTexts)
{
    MMidpointGenerator midpoint;
    // The stored integers are the version, 1 for multiple choice, the size position, the number
    // format, the answer form and the complexity. A new midpoint set is thus version 1 at position
    // 3 with everything else 0; the distance set below differs in its version, 3.
    EXPECT_EQ(topicInts({1, 0, 3, 0, 0, 0}), midpoint.optionsData());
    EXPECT_STREQ("Set the directions dynamically.", midpoint.topicDirections().text());
    EXPECT_STREQ("Using The Midpoint Formula", midpoint.description().text());
    MDistanceGenerator distance;
    EXPECT_EQ(topicInts({3, 0, 3, 0, 0, 0}), distance.optionsData());
    EXPECT_STREQ("Find the distance between each pair of points.",
                 distance.topicDirections().text());
    EXPECT_STREQ("Using the Distance Formula", distance.description().text());
}

TEST(MidpointDistanceTopic, MidpointTextsFollowTheComplexity)
{
    struct Row
    {
        int numbers, complexity;
        const char* directions;
        const char* description;
        int pairs;
    };
    const Row rows[] = {
        {0, 0, "Find the midpoint of the line segment with the given endpoints.",
         "Using The Midpoint Formula with Integers", 2},
        {1, 0, "Find the midpoint of the line segment with the given endpoints.",
         "Using The Midpoint Formula with Fractions", 2},
        {2, 0, "Find the midpoint of the line segment with the given endpoints.",
         "Using The Midpoint Formula with Decimals", 2},
        {0, 1, "Find the midpoint of each line segment.", "Using The Midpoint Formula Given a Graph",
         0},
        {1, 2, "Find the other endpoint of the line segment with the given endpoint and midpoint.",
         "Using The Midpoint Formula to Find an Endpoint", 2},
    };
    // A fresh set for each row, so no text can be left over from the row before. The texts are
    // read after a question has been made, when the directions a new set opens with have given way
    // to those of the complexity.
    for (const Row& row : rows) {
        MMidpointGenerator set;
        setOptions(set, 3, row.numbers, 0, row.complexity);
        auto made = makeTopicQuestions(set, 1, 3);
        ASSERT_TRUE(made[0]);
        EXPECT_STREQ(row.directions, set.topicDirections().text());
        EXPECT_STREQ(row.description, set.description().text());
        EXPECT_STREQ("Find the midpoint: ", made[0]->prompt().text());
        EXPECT_EQ(row.pairs, orderedPairCount(made[0]->statement()));
        // The expected pair count doubles as the graph flag: a row with 0 pairs must show a
        // figure, and a row with 2 must not.
        EXPECT_EQ(row.pairs == 0, figureOf(made[0]->statement()) != nullptr);
        EXPECT_EQ(900, set.spaceTrailing());
        EXPECT_EQ(900, made[0]->spaceTrailing());
        EXPECT_EQ(row.complexity, made[0]->idConst(5));
        EXPECT_EQ(0, made[0]->idConst(6));
    }
}

TEST(MidpointDistanceTopic, DistanceTextsAskForRoundingWhenTheAnswerIsRounded)
{
    struct Row
    {
        int numbers, answer, complexity;
        const char* directions;
        const char* description;
    };
    const char* exact = "Find the distance between each pair of points.";
    // The two spaces before "Round" are part of the expected text, since EXPECT_STREQ compares
    // character by character.
    const char* rounded = "Find the distance between each pair of points.  Round your answer to "
                          "the nearest tenth, if necessary.";
    const Row rows[] = {
        {0, 0, 0, exact, "Using The Distance Formula with Integers"},
        {1, 1, 0, rounded, "Using The Distance Formula with Fractions"},
        // Decimal coordinates always take the rounded answer.
        {2, 0, 0, rounded, "Using The Distance Formula with Decimals"},
        {0, 0, 1, exact, "Using The Distance Formula with a Graph"},
        // Radical coordinates leave the description as it was (shown in title case).
        {3, 0, 0, exact, "Using The Distance Formula"},
    };
    for (const Row& row : rows) {
        MDistanceGenerator set;
        // Read before the options change and a question is made, because this topic must leave its
        // spacing as it found it, where the midpoint topic ends at 900.
        const int trailing = set.spaceTrailing();
        setOptions(set, 3, row.numbers, row.answer, row.complexity);
        auto made = makeTopicQuestions(set, 1, 4);
        ASSERT_TRUE(made[0]);
        EXPECT_STREQ(row.directions, set.topicDirections().text());
        EXPECT_STREQ(row.description, set.description().text());
        EXPECT_STREQ("Find the distance: ", made[0]->prompt().text());
        EXPECT_EQ(trailing, set.spaceTrailing());
    }
}

// The graph's points: whole, in -5 .. 5, never equal nor one unit apart, drawn where the
// identity values say; the distance graph shares an x or y only under the 6 % allowance.
TEST(MidpointDistanceTopic, GraphPointsAndTheirIdentityValues)
{
    MMidpointGenerator midpoint;
    setOptions(midpoint, 3, 0, 0, 1);
    MDistanceGenerator distance;
    setOptions(distance, 3, 0, 0, 1);
    int axisParallel = 0;
    // The casts give both pointers one type; a braced list of two different pointer types would
    // not compile in a range-for.
    for (MGenerator* set : {static_cast<MGenerator*>(&midpoint), static_cast<MGenerator*>(&distance)}) {
        for (auto& question : makeTopicQuestions(*set, 150, 21)) {
            ASSERT_TRUE(question);
            const std::vector<int> ids = idsOf(*question);
            EXPECT_EQ(set == &midpoint ? 429 : 436, ids[0]);
            EXPECT_EQ(1, ids[5]);
            EXPECT_EQ(0, ids[6]);
            const int dx = ids[3] - ids[1];
            const int dy = ids[4] - ids[2];
            // The squared distance is a whole number, so more than 1 rules out both equal points
            // (0) and points one unit apart along an axis (1). Diagonal neighbours, with 1 + 1 =
            // 2, are allowed.
            EXPECT_GT(dx * dx + dy * dy, 1);
            for (int k = 1; k <= 4; ++k) {
                EXPECT_GE(ids[k], -5);
                EXPECT_LE(ids[k], 5);
            }
            // Counted for the distance topic alone; the midpoint graph may share an x or y as
            // often as it likes here.
            if (set == &distance && (dx == 0 || dy == 0))
                ++axisParallel;
            const MMathList statement = question->statement();
            const MShape* figure = figureOf(statement);
            ASSERT_NE(nullptr, figure);
            const std::vector<MPoint> dots = dotsOf(*figure);
            ASSERT_EQ(2u, dots.size());
            // 180 drawing units to a unit, about the origin.
            EXPECT_NEAR(180.0 * ids[1], dots[0].x, 1e-6);
            // The sign of y carries over to the figure unchanged: a point at y = -5 is drawn at
            // -900, one at y = 3 at 540.
            EXPECT_NEAR(180.0 * ids[2], dots[0].y, 1e-6);
            EXPECT_NEAR(180.0 * ids[3], dots[1].x, 1e-6);
            EXPECT_NEAR(180.0 * ids[4], dots[1].y, 1e-6);
        }
    }
    // 6 % of 150 questions would be 9. The bound of 30, a fifth of them, leaves room for the luck
    // of the draw and still fails if shared coordinates stop being held back.
    EXPECT_LT(axisParallel, 30);
}

TEST(MidpointDistanceTopic, NumericIdentityValuesAreTheShownCoordinatesTimes1000)
{
    MMidpointGenerator set;
    setOptions(set, 3, 2, 1, 0);
    for (auto& question : makeTopicQuestions(set, 20, 8)) {
        ASSERT_TRUE(question);
        const MMathList statement = question->statement();
        std::vector<double> shown;
        for (int i = 0; i < statement.count(); ++i) {
            if (const MOrderedPair* pair = statement.itemAt(i)->orderedPair()) {
                double x = 0, y = 0;
                ASSERT_TRUE(pair->x().evaluate(x) && pair->y().evaluate(y));
                shown.push_back(x);
                shown.push_back(y);
            }
        }
        // Asserted, not just expected, because the loop below indexes four values and fewer would
        // read past the end.
        ASSERT_EQ(4u, shown.size());
        // The values were collected as x, y, x, y, which is the order of identity values 1 to 4. A
        // shown 2.35 belongs to 2350; the tolerance of 1 allows for a product that falls just
        // under the whole number in floating point before it becomes an int.
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(shown[k] * 1000, question->idConst(k + 1), 1.0);
    }
}

// The endpoint question: taking the midpoint for an endpoint gives the answer itself, so the
// wrong choices never repeat it and every question still offers five distinct choices.
TEST(MidpointDistanceTopic, EveryCombinationMakesFiveDistinctChoices)
{
    for (int complexity = 0; complexity < 3; ++complexity) {
        for (int numbers = 0; numbers < 3; ++numbers) {
            // The two ends of the slider: the smallest range leaves the least room for five
            // different choices, the largest gives the biggest numbers.
            for (int size : {0, 10}) {
                MMidpointGenerator midpoint;
                setOptions(midpoint, size, numbers, 0, complexity);
                midpoint.setAnswerFormat(8);
                for (auto& question : makeTopicQuestions(midpoint, 10, 2)) {
                    ASSERT_TRUE(question);
                    const QStringList faults = topicQuestionShapeFaults(*question, 429, 8);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join(',').toStdString();
                }
                // The distance topic has no third question type. It would treat complexity 2 as
                // the two ordered pairs, which complexity 0 has covered already.
                if (complexity == 2)
                    continue;
                MDistanceGenerator distance;
                setOptions(distance, size, numbers, 0, complexity);
                distance.setAnswerFormat(8);
                for (auto& question : makeTopicQuestions(distance, 10, 2)) {
                    ASSERT_TRUE(question);
                    const QStringList faults = topicQuestionShapeFaults(*question, 436, 8);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join(',').toStdString();
                }
            }
        }
    }
}

TEST(MidpointDistanceTopic, MidpointSavedVersions)
{
    MMidpointGenerator set;
    // Version 0 has the same six integers as version 1, so every setting is carried over and only
    // the version changes when the set is stored again.
    loadBytes(set, savedTopicWith("MMidpointGenerator", topicInts({0, 1, 9, 1, 0, 2})));
    EXPECT_EQ(topicInts({1, 1, 9, 1, 0, 2}), set.optionsData());
    EXPECT_EQ(9, set.typedOptions()->numberSize);
    MMidpointGenerator newer;
    EXPECT_THROW(loadBytes(newer, savedTopicWith("MMidpointGenerator",
                                                 topicInts({2, 1, 9, 1, 0, 2}))),
                 MLoadingFutureVersionException);
    // The refused load must leave no trace: the set still holds its defaults and none of the newer
    // file's values.
    EXPECT_EQ(topicInts({1, 0, 3, 0, 0, 0}), newer.optionsData());
    // A graph takes whole coordinates, decimals a decimal answer; a size off the slider is kept.
    MMidpointGenerator damaged;
    // Complexity 9 is brought to the highest, 2, and decimals (2) turn the exact answer 0 into 1.
    // Position 77 stays as stored; the size table answers for it when questions are made.
    loadBytes(damaged, savedTopicWith("MMidpointGenerator", topicInts({1, 0, 77, 2, 0, 9})));
    EXPECT_EQ(topicInts({1, 0, 77, 2, 1, 2}), damaged.optionsData());
    MMidpointGenerator graph;
    // The graph rule has to come before the decimal rule. The graph first turns format 2 into 0,
    // so the answer stays exact; the other way round, the decimals would have switched it to 1
    // before they were dropped.
    loadBytes(graph, savedTopicWith("MMidpointGenerator", topicInts({1, 0, 3, 2, 0, 1})));
    EXPECT_EQ(topicInts({1, 0, 3, 0, 0, 1}), graph.optionsData());
}

TEST(MidpointDistanceTopic, DistanceOlderVersionsMigrate)
{
    struct Row
    {
        // These lists refer to arrays that live as long as rows does. A Row copied out to outlive
        // it would be left pointing at nothing.
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> loaded;
    };
    const Row rows[] = {
        // Version 1 stored fractions and decimals swapped, and no complexity.
        {{1, 1, 4, 1, 1}, {3, 1, 4, 2, 1, 0}},
        {{1, 0, 4, 2, 0}, {3, 0, 4, 1, 0, 0}},
        {{1, 0, 4, 0, 1}, {3, 0, 4, 0, 1, 0}},
        {{0, 0, 5, 1, 0}, {3, 0, 5, 1, 0, 0}},
        {{2, 1, 5, 2, 1}, {3, 1, 5, 2, 1, 0}},
        {{3, 0, 2, 1, 1, 1}, {3, 0, 2, 0, 1, 1}},
        // Radical coordinates stay; a damaged complexity means the two ordered pairs.
        {{3, 0, 2, 3, 0, 7}, {3, 0, 2, 3, 0, 0}},
        {{3, 0, 2, 3, 0, -1}, {3, 0, 2, 3, 0, 0}},
    };
    // In version 1, format 1 becomes 2 and 2 becomes 1; versions 0 and 2 keep their numbers. The
    // swap must come before the rule that decimals take a rounded answer: the second row stores 2
    // with an exact answer, becomes fractions and stays exact. Versions before 3 have five
    // integers, so the complexity is filled in as 0. Unlike in the midpoint topic, a complexity of
    // 7 falls back to 0 and not to the nearest valid one.
    for (const Row& row : rows) {
        MDistanceGenerator set;
        loadBytes(set, savedTopicWith("MDistanceGenerator", topicInts(row.stored)));
        EXPECT_EQ(hexOf(topicInts(row.loaded)), hexOf(set.optionsData()));
    }
    // 3 is the version this topic stores, so 4 is the first one it must refuse.
    MDistanceGenerator newer;
    EXPECT_THROW(loadBytes(newer, savedTopicWith("MDistanceGenerator",
                                                 topicInts({4, 0, 2, 1, 0, 0}))),
                 MLoadingFutureVersionException);
}

// Only complexity 1 draws a graph: any other value, even one the dialog cannot choose, shows
// the two ordered pairs (there is no graph to copy for it).
TEST(MidpointDistanceTopic, DistanceComplexityOtherThanOneGivesTwoPairs)
{
    for (int complexity : {0, 2, 5, -3}) {
        MDistanceGenerator set;
        // Written straight into the options object, so the value does not pass through loading,
        // which would already have turned it into 0.
        set.typedOptions()->complexity = complexity;
        for (auto& question : makeTopicQuestions(set, 3, 6)) {
            ASSERT_TRUE(question) << complexity;
            EXPECT_FALSE(question->hasInvalidPart());
            EXPECT_EQ(2, orderedPairCount(question->statement())) << complexity;
            EXPECT_EQ(nullptr, figureOf(question->statement()));
        }
    }
}

TEST(MidpointDistanceTopic, RadicalCoordinatesSurviveTheDialog)
{
    MDistanceGenerator set;
    loadBytes(set, savedTopicWith("MDistanceGenerator", topicInts({3, 0, 4, 3, 0, 0})));
    // Shown, a slider moved, accepted: no number-format button stands for radicals.
    MDistanceOptions& dialog = *set.typedOptions();
    // updateData(false) fills the widgets from the options and updateData(true) reads them back;
    // optionsFromDialog then hands the result to the set. The danger is in the reading back: with
    // no button checked for radicals, format 3 must be kept and not replaced by one of the formats
    // that have a button.
    dialog.updateData(false);
    dialog.optionsChanged();
    // The file stored position 4, so finding 5 afterwards proves that the dialog really was read
    // back and that format 3 did not survive merely because nothing was transferred.
    child<QSlider>(set, "numRange")->setValue(5);
    dialog.optionsChanged();
    dialog.updateData(true);
    set.optionsFromDialog();
    EXPECT_EQ(5, set.numberSize);
    EXPECT_EQ(3, set.numberFormat);
    // Keeping the number 3 is not enough: each question made afterwards must still show a root in
    // at least one of its four coordinates.
    for (auto& question : makeTopicQuestions(set, 10, 12)) {
        ASSERT_TRUE(question);
        bool hasRoot = false;
        const MMathList statement = question->statement();
        for (int i = 0; i < statement.count(); ++i) {
            if (const MOrderedPair* pair = statement.itemAt(i)->orderedPair())
                hasRoot = hasRoot || pair->x().containsKind(MExpression::Root) ||
                          pair->y().containsKind(MExpression::Root);
        }
        EXPECT_TRUE(hasRoot);
    }
}

TEST(MidpointDistanceTopic, RangeLabelsFollowTheSliderAndFormat)
{
    MMidpointGenerator midpoint;
    MDistanceGenerator distance;
    struct Row
    {
        MGenerator* set;
        int position;
        int numbers;
        const char* label;
    };
    // The rows share the two sets, so each row first checks the integers button to clear what an
    // earlier row chose. The last row expects 14 and not the table's 50, because fractions are
    // capped and the label has to show the cap.
    const Row rows[] = {{&midpoint, 0, 0, "±4"},  {&midpoint, 3, 0, "±10"},
                        {&midpoint, 10, 0, "±1000"}, {&distance, 0, 0, "±2"},
                        {&distance, 3, 0, "±8"},     {&distance, 10, 0, "±500"},
                        {&distance, 8, 1, "±14"}};
    for (const Row& row : rows) {
        child<QAbstractButton>(*row.set, row.numbers == 1 ? "IDC_INTEGERS" : "IDC_INTEGERS")
            ->setChecked(true);
        // The fractions button has a different object name in each dialog, with a final S in the
        // midpoint one and without it in the distance one.
        if (row.numbers == 1) {
            auto* fractions = row.set == &midpoint ? child<QAbstractButton>(*row.set, "IDC_FRACTIONS")
                                                   : child<QAbstractButton>(*row.set, "IDC_FRACTION");
            fractions->setChecked(true);
        }
        child<QSlider>(*row.set, "numRange")->setValue(row.position);
        row.set->optionsDialog()->optionsChanged();
        EXPECT_EQ(QString::fromUtf8(row.label), child<QLabel>(*row.set, "rangeLabel")->text());
    }
}

TEST(MidpointDistanceTopic, GraphAndDecimalsLockTheirControls)
{
    MMidpointGenerator midpoint;
    MDistanceGenerator distance;
    for (MGenerator* set : {static_cast<MGenerator*>(&midpoint), static_cast<MGenerator*>(&distance)}) {
        const bool isDistance = set == &distance;
        MQueryOptions* dialog = set->optionsDialog();
        // Decimals are checked before the graph on purpose: the dialog then has to move the choice
        // to integers itself, not just disable the other buttons.
        child<QAbstractButton>(*set, "IDC_DECIMALS")->setChecked(true);
        child<QAbstractButton>(*set, "IDC_GRAPH")->setChecked(true);
        dialog->optionsChanged();
        EXPECT_TRUE(child<QAbstractButton>(*set, "IDC_INTEGERS")->isChecked());
        EXPECT_FALSE(child<QAbstractButton>(*set, "IDC_INTEGERS")->isEnabled());
        EXPECT_FALSE(child<QAbstractButton>(*set, "IDC_DECIMALS")->isEnabled());
        // The distance graph locks the size slider and its label, while the midpoint dialog leaves
        // both usable with a graph.
        EXPECT_EQ(!isDistance, child<QSlider>(*set, "numRange")->isEnabled());
        EXPECT_EQ(!isDistance, child<QLabel>(*set, "rangeLabel")->isEnabled());
        EXPECT_TRUE(child<QAbstractButton>(*set, "IDC_EXACT")->isEnabled());

        child<QAbstractButton>(*set, "IDC_ORDEREDPAIRS")->setChecked(true);
        // setChecked works on a disabled button too, so this takes effect even if the graph has
        // left the button locked.
        child<QAbstractButton>(*set, "IDC_DECIMALS")->setChecked(true);
        dialog->optionsChanged();
        EXPECT_TRUE(child<QAbstractButton>(*set, "IDC_DECIMALS")->isEnabled());
        EXPECT_TRUE(child<QSlider>(*set, "numRange")->isEnabled());
        // Decimals select the rounded answer and lock both answer buttons, so that no exact answer
        // can be asked for with them.
        EXPECT_TRUE(child<QAbstractButton>(*set, "IDC_DECIMAL")->isChecked());
        EXPECT_FALSE(child<QAbstractButton>(*set, "IDC_EXACT")->isEnabled());
        EXPECT_FALSE(child<QAbstractButton>(*set, "IDC_DECIMAL")->isEnabled());

        // Another format frees the answer buttons and keeps their choice.
        child<QAbstractButton>(*set, "IDC_INTEGERS")->setChecked(true);
        dialog->optionsChanged();
        EXPECT_TRUE(child<QAbstractButton>(*set, "IDC_EXACT")->isEnabled());
        EXPECT_TRUE(child<QAbstractButton>(*set, "IDC_DECIMAL")->isChecked());
    }
}

TEST(MidpointDistanceTopic, PresetButtonsSetTheirColumnsAndKeepTheQuestionType)
{
    struct Row
    {
        const char* className;
        const char* button;
        std::initializer_list<qint32> saved;
    };
    // The distance medium preset stores an exact answer with decimals; the rules that follow
    // every preset make it rounded.
    const Row rows[] = {
        {"MMidpointGenerator", "easy", {1, 1, 1, 0, 1, 1}},
        {"MMidpointGenerator", "medium", {1, 1, 4, 2, 1, 0}},
        {"MMidpointGenerator", "hard", {1, 1, 2, 1, 0, 2}},
        {"MDistanceGenerator", "easy", {3, 1, 2, 0, 1, 1}},
        {"MDistanceGenerator", "medium", {3, 1, 3, 2, 1, 0}},
        {"MDistanceGenerator", "hard", {3, 1, 2, 1, 0, 0}},
    };
    for (const Row& row : rows) {
        std::unique_ptr<MGenerator> set = makeTopicSet(row.className);
        // Multiple choice is set before the preset is clicked, and every expected row has 1 as its
        // second value: a preset replaces size, format, answer and complexity but must not touch
        // the question type.
        set->setAnswerFormat(8);
        MQueryOptions* dialog = set->optionsDialog();
        // The widgets are filled first, so the click acts on a dialog that already shows the set's
        // multiple choice.
        dialog->updateData(false);
        child<QPushButton>(*set, row.button)->click();
        set->optionsFromDialog();
        EXPECT_EQ(hexOf(topicInts(row.saved)), hexOf(set->optionsData()))
            << row.className << " " << row.button;
        EXPECT_TRUE(child<QAbstractButton>(*set, "multipleChoice")->isChecked());
    }
}

TEST(MidpointDistanceTopic, SeededQuestionsRepeat)
{
    for (const char* className : {"MMidpointGenerator", "MDistanceGenerator"}) {
        for (TopicStart start : kEveryTopicStart) {
            // Two separate sets are used, so the second run cannot lean on anything the first left
            // in its object. Choices are compared position by position, which also catches a
            // change in their order.
            std::unique_ptr<MGenerator> first = makeTopicSet(className, start, 8);
            std::unique_ptr<MGenerator> second = makeTopicSet(className, start, 8);
            auto a = makeTopicQuestions(*first, 5, 99);
            auto b = makeTopicQuestions(*second, 5, 99);
            for (int i = 0; i < 5; ++i) {
                ASSERT_TRUE(a[i] && b[i]);
                for (int c = 0; c < 5; ++c)
                    EXPECT_EQ(topicChoiceShown(*a[i], c), topicChoiceShown(*b[i], c));
            }
        }
    }
}

namespace {

MOrderedPair pairOf(const MExpression& x, const MExpression& y)
{
    return MOrderedPair(x, y);
}

// The values of a pair's coordinates, and whether either holds a decimal.
std::vector<double> valuesOf(const MOrderedPair& pair)
{
    // A coordinate that cannot be evaluated fails the test without stopping it, and the value
    // returned for it may then be the initial 0.
    double x = 0, y = 0;
    EXPECT_TRUE(pair.x().evaluate(x) && pair.y().evaluate(y));
    return {x, y};
}

// Tells 3/2 from 1.5, which valuesOf cannot do because both evaluate to the same number.
bool showsDecimal(const MOrderedPair& pair)
{
    return pair.x().maxDecimalPlaces() > 0 || pair.y().maxDecimalPlaces() > 0;
}

// Takes the whole value as one improper fraction: 995005 over 997 is 997 996/997.
MExpression mixed(int numerator, int denominator)
{
    return MExpression(MNumber(numerator, denominator, true, false));
}

} // namespace

TEST(MidpointDistanceTopic, MidpointAnswersAndTypicalErrorsOfAWorkedExample)
{
    const MOrderedPair a = pairOf(MExpression(-3), MExpression(4));
    const MOrderedPair b = pairOf(MExpression(6), MExpression(1));
    MOrderedPair answer;
    // The third argument asks for the other endpoint instead of the midpoint, the fourth for a
    // decimal answer. Here (-3 + 6) / 2 = 1.5 and (4 + 1) / 2 = 2.5, first as fractions and then
    // as decimals.
    ASSERT_TRUE(MMidpointGenerator::answerFor(a, b, false, false, answer));
    EXPECT_EQ((std::vector<double>{1.5, 2.5}), valuesOf(answer));
    EXPECT_FALSE(showsDecimal(answer));
    ASSERT_TRUE(MMidpointGenerator::answerFor(a, b, false, true, answer));
    EXPECT_STREQ("(1.5, 2.5)", answer.toString().text());
    const std::vector<MOrderedPair> errors = MMidpointGenerator::typicalErrors(a, b, false);
    ASSERT_EQ(3u, errors.size());
    // The errors in order: the second point taken for the midpoint, 2 * 6 + 3 = 15 and 2 * 1 - 4 =
    // -2; half the difference instead of half the sum, (-3 - 6) / 2 = -4.5 and (4 - 1) / 2 = 1.5;
    // and each point's own x and y averaged, (-3 + 4) / 2 = 0.5 and (6 + 1) / 2 = 3.5.
    EXPECT_EQ((std::vector<double>{15, -2}), valuesOf(errors[0]));
    EXPECT_EQ((std::vector<double>{-4.5, 1.5}), valuesOf(errors[1]));
    EXPECT_EQ((std::vector<double>{0.5, 3.5}), valuesOf(errors[2]));
    // The other endpoint given the midpoint b: taking b for an endpoint is the answer itself.
    ASSERT_TRUE(MMidpointGenerator::answerFor(a, b, true, false, answer));
    EXPECT_EQ(valuesOf(errors[0]), valuesOf(answer));
    // Decimals to the nearest thousandth.
    ASSERT_TRUE(MMidpointGenerator::answerFor(pairOf(MExpression(2.35), MExpression(1)),
                                              pairOf(MExpression(-1.2), MExpression(0)), false,
                                              true, answer));
    // (2.35 - 1.2) / 2 = 0.575 needs all three places; rounding to hundredths would miss it.
    EXPECT_NEAR(0.575, valuesOf(answer)[0], 1e-12);
}

// 2 * 998 998/999 - (-997 996/997) does not fit a 32-bit fraction: an exact answer is refused
// (the question draws again) rather than shown as a decimal; the decimal answer stays possible.
TEST(MidpointDistanceTopic, MidpointsBeyond32BitFractionsAreNotShownAsExact)
{
    const MOrderedPair a = pairOf(mixed(-995005, 997), MExpression(0));
    const MOrderedPair b = pairOf(mixed(998999, 999), MExpression(0));
    MOrderedPair answer;
    // Over the common denominator 999 * 997 = 996003 the numerator is 2986014001, which has no
    // factor in common with it and lies above the 32-bit limit of 2147483647.
    EXPECT_FALSE(MMidpointGenerator::answerFor(a, b, true, false, answer));
    ASSERT_TRUE(MMidpointGenerator::answerFor(a, b, true, true, answer));
    // The tolerance is half a thousandth, the most that rounding to three places can move the
    // value.
    EXPECT_NEAR(2 * 998999.0 / 999 + 995005.0 / 997, valuesOf(answer)[0], 5e-4);
    // Within 32 bits the same coordinates stay exact.
    ASSERT_TRUE(MMidpointGenerator::answerFor(a, b, false, false, answer));
    // The midpoint of the same two points reduces to 996004/996003, so the size of the coordinates
    // alone must not force a decimal.
    EXPECT_FALSE(showsDecimal(answer));
}

TEST(MidpointDistanceTopic, DistanceAnswersAndTypicalErrorsOfWorkedExamples)
{
    // Puts a radicand under a square root and finishes it as the topic does: simplified when
    // exact, to the nearest tenth when rounded.
    const auto finished = [](const MExpression& radicand, bool rounded) {
        MExpression root;
        makeRoot(root, MExpression(2), radicand);
        return MDistanceGenerator::finishedDistance(root, rounded);
    };
    const MOrderedPair p = pairOf(MExpression(-2), MExpression(1));
    const MOrderedPair q = pairOf(MExpression(2), MExpression(-2));
    // The differences are 4 and -3, and 16 + 9 = 25 gives a whole 5 with no root left.
    EXPECT_TRUE(
        MDistanceGenerator::finishedDistance(distanceExpression(p, q), false).isEqual(MExpression(5)));
    // The first two errors are both the root of 7: the second is refused as a repeat.
    const MExpression first = finished(MDistanceGenerator::typicalErrorRadicand(p, q, 0), false);
    const MExpression second = finished(MDistanceGenerator::typicalErrorRadicand(p, q, 1), false);
    EXPECT_STREQ("root(2, 7)", first.toString().text());
    EXPECT_TRUE(first.isEqual(second));

    const MOrderedPair p2 = pairOf(MExpression(1), MExpression(2));
    const MOrderedPair q2 = pairOf(MExpression(3), MExpression(5));
    // 2 and 3 apart gives 4 + 9 = 13, which has no square factor and stays a root; its value
    // 3.6055... is shown as 3.6 when rounded.
    EXPECT_STREQ("root(2, 13)",
                 MDistanceGenerator::finishedDistance(distanceExpression(p2, q2), false)
                     .toString()
                     .text());
    EXPECT_STREQ("3.6", MDistanceGenerator::finishedDistance(distanceExpression(p2, q2), true)
                            .toString()
                            .text());

    // (1, 1) and (3, 3): each point's own coordinates subtracted give 0.
    const MOrderedPair p3 = pairOf(MExpression(1), MExpression(1));
    const MOrderedPair q3 = pairOf(MExpression(3), MExpression(3));
    // Starts at 1 so that an evaluate that reports success without writing a result cannot pass
    // for the expected 0.
    double zero = 1;
    ASSERT_TRUE(finished(MDistanceGenerator::typicalErrorRadicand(p3, q3, 1), false).evaluate(zero));
    EXPECT_EQ(0.0, zero);
    // 4 + 4 = 8 = 4 * 2, so the square factor comes out in front of the root.
    EXPECT_STREQ("2 * root(2, 2)",
                 MDistanceGenerator::finishedDistance(distanceExpression(p3, q3), false)
                     .toString()
                     .text());
}

TEST(MidpointDistanceTopic, AnswerFormatSwitchesAndOtherFormatsChangeNothing)
{
    for (const char* className : {"MMidpointGenerator", "MDistanceGenerator"}) {
        std::unique_ptr<MGenerator> set = makeTopicSet(className);
        const QByteArray before = set->optionsData();
        // A format the topic does not offer is answered with 0 and must leave every stored option
        // as it was.
        EXPECT_EQ(0, set->setAnswerFormat(10)) << className;
        EXPECT_EQ(0, set->setAnswerFormat(-1)) << className;
        EXPECT_EQ(before, set->optionsData()) << className;
        for (int format : {8, 9}) {
            set->setAnswerFormat(format);
            // Byte 4 is the lowest byte of the second stored integer, after the four bytes of the
            // version: 1 for format 8 and 0 for format 9.
            EXPECT_EQ(format == 8 ? 1 : 0, set->optionsData().at(4)) << className;
            auto made = makeTopicQuestions(*set, 1, 3);
            ASSERT_TRUE(made[0]) << className;
            EXPECT_EQ(format, made[0]->answerFormat()) << className;
        }
    }
}

// A size position from a file outside the slider means 13; every combination with it still
// makes valid questions.
TEST(MidpointDistanceTopic, SizesOutsideTheSliderStillMakeQuestions)
{
    for (int complexity = 0; complexity < 3; ++complexity) {
        for (int numbers = 0; numbers < 3; ++numbers) {
            MMidpointGenerator midpoint;
            // One position above the slider and, for the distance below, one under it, so both
            // sides of the fallback are used to make questions.
            setOptions(midpoint, 99, numbers, 0, complexity);
            for (auto& question : makeTopicQuestions(midpoint, 2, 1)) {
                ASSERT_TRUE(question);
                EXPECT_FALSE(question->hasInvalidPart());
            }
            MDistanceGenerator distance;
            setOptions(distance, -4, numbers, 0, complexity);
            for (auto& question : makeTopicQuestions(distance, 2, 1)) {
                ASSERT_TRUE(question);
                EXPECT_FALSE(question->hasInvalidPart());
            }
        }
    }
}

// Radical coordinates at the largest size (a list only a file holds): every question is made,
// and its answer is the distance of the two points it shows.
TEST(MidpointDistanceTopic, RadicalCoordinatesAtTheLargestSizeMakeTheirQuestions)
{
    // The two lists differ in the second value alone: the same radical set without and with
    // multiple choice.
    for (const auto& saved : {topicInts({3, 0, 10, 3, 0, 0}), topicInts({3, 1, 10, 3, 0, 0})}) {
        MDistanceGenerator set;
        loadBytes(set, savedTopicWith("MDistanceGenerator", saved));
        for (quint32 seed = 1; seed <= 20; ++seed) {
            // The question is drawn straight from generateQuestion after seeding this thread's
            // random numbers, so each seed stands for one repeatable question and a failed draw
            // shows up as a null.
            threadSrand(seed);
            std::unique_ptr<MQuestion> made(set.generateQuestion());
            auto* question = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(nullptr, question) << "seed " << seed;
            const MMathList statement = question->statement();
            std::vector<std::vector<double>> points;
            for (int i = 0; i < statement.count(); ++i) {
                if (const MOrderedPair* pair = statement.itemAt(i)->orderedPair())
                    points.push_back(valuesOf(*pair));
            }
            ASSERT_EQ(2u, points.size()) << "seed " << seed;
            MMathList answer;
            question->getChoice(question->answerIndex(), answer);
            double shown = 0;
            // The correct choice must be a single expression that evaluates; an empty or composite
            // choice stops the test before its value is used.
            ASSERT_TRUE(answer.count() == 1 && answer.itemAt(0)->expression() &&
                        answer.itemAt(0)->expression()->evaluate(shown))
                << "seed " << seed;
            const double distance =
                std::hypot(points[1][0] - points[0][0], points[1][1] - points[0][1]);
            // The tolerance grows with the distance, since at this size the floating point error
            // of the roots grows with it too. The points come from the statement as shown, so an
            // answer worked out for other coordinates would be caught.
            EXPECT_NEAR(distance, shown, 1e-9 * distance) << "seed " << seed;
        }
    }
}
