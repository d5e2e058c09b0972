// The topic "Points on the Coordinate Plane": saved options and their normalisation, the working
// ranges, identity values, trailing space, the shapes and choices of each kind of question, and
// the options dialog's enabling rules on its real widgets.
#include "MPlottingPointsGenerator.h"
#include "MPlottingPointsOptions.h"
#include "TopicTestSupport.h"

#include "Fonts.h"
#include "IdentityPacking.h"
#include "LabelInk.h"
#include "MException.h"
#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MOrderedPair.h"
#include "MPlenartImage.h"
#include "MPointElement.h"
#include "MQueryOptions.h"
#include "MShape.h"
#include "MSimplePolygon.h"
#include "MVerticalList.h"
#include "TickNumberClearing.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

namespace {

const char kClass[] = "MPlottingPointsGenerator";

void collectPairs(const MMathList& list, std::vector<MOrderedPair>& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int j = 0; j < lines->count(); ++j)
                collectPairs(*lines->lineAt(j), out);
        } else if (const MOrderedPair* pair = item->orderedPair()) {
            out.push_back(*pair);
        }
    }
}

// The point letters of a list: its one-letter expressions, lines and columns opened.
void collectLetters(const MMathList& list, QString& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int j = 0; j < lines->count(); ++j)
                collectLetters(*lines->lineAt(j), out);
        } else if (const MExpression* e = item->expression()) {
            out += QString::fromUtf8(e->toString().text());
        }
    }
}

std::vector<MOrderedPair> listedPairs(const MExpQuestion& question)
{
    std::vector<MOrderedPair> pairs;
    collectPairs(question.statement(), pairs);
    return pairs;
}

// A set read from a saved list by position (version 1, then the six options in saved order): for
// the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedSet(std::initializer_list<qint32> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(options)));
    return set;
}

using V = MPlottingPointsValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

TEST(PlottingPointsTopic, NewSetsSaveVersionOneAndTheSixDefaults)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 1, 2, 1, 0, 1}), set->optionsData());
    std::unique_ptr<MGenerator> copy = makeTopicSet(kClass);
    loadBytes(*copy, savedBytes(*set));
    EXPECT_EQ(set->optionsData(), copy->optionsData());
    // Version 0 reads the same six; a newer version is refused, a short list is a fault.
    EXPECT_EQ(topicInts({1, 0, 2, 3, 0, 1, 1}), loadedSet({0, 0, 2, 3, 0, 1, 1})->optionsData());
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 1, 2, 1, 0, 1}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 1}))),
                 MArchiveException);
}

TEST(PlottingPointsTopic, DamagedListsAreNormalisedAsTheDialogWouldKeepThem)
{
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        // Number of points outside 0..3 takes the nearer end; the arrays hold ten points.
        {{1, 0, 1, 99, 1, 0, 1}, {1, 0, 1, 3, 1, 0, 1}},
        {{1, 0, 1, -7, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1}},
        // A range outside the three keeps its meaning, 5 units; kinds and boxes are clamped.
        {{1, 0, 7, 2, 4, -3, 9}, {1, 0, 0, 2, 1, 0, 2}},
        // Multiple choice has one point.
        {{1, 1, 1, 3, 1, 0, 1}, {1, 1, 1, 0, 1, 0, 1}},
        // The quadrant kind ranges over the whole plane: with the first quadrant only and
        // several points no wrong choice might differ from the answer.
        {{1, 0, 2, 3, 0, 1, 0}, {1, 0, 2, 3, 0, 0, 0}},
        // The coordinates kind shows its graph.
        {{1, 0, 1, 2, 0, 1, 2}, {1, 0, 1, 2, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = loadedSet(c.stored);
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        set->optionsFromDialog();
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        for (const auto& question : makeTopicQuestions(*set, 3, 5)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, 430, question->answerFormat()).isEmpty());
        }
    }
}

// Options the dialog never gives (held in its copy past the rules): quadrant questions over the
// first quadrant only, whose points far from both axes leave no wrong choice that differs.
// Such a question is refused within its attempt budget; every question made is sound.
TEST(PlottingPointsTopic, QuestionsWhoseWrongChoicesCannotDifferAreRefused)
{
    MPlottingPointsGenerator set;
    MPlottingPointsOptions* dialog = set.typedOptions();
    dialog->rangeChoice = 0;
    dialog->numPointsChoice = 1;
    dialog->questionKind = 0;
    dialog->firstQuadrantOnly = 1;
    int refused = 0;
    int made = 0;
    threadSrand(8);
    for (int i = 0; i < 80; ++i) {
        std::unique_ptr<MExpQuestion> question(static_cast<MExpQuestion*>(set.makeQuestion()));
        if (!question) {
            ++refused;
            continue;
        }
        ++made;
        EXPECT_TRUE(topicQuestionShapeFaults(*question, 430, MQuestion::FreeResponse).isEmpty());
        for (const MOrderedPair& pair : listedPairs(*question)) {
            int x = -1, y = -1;
            EXPECT_TRUE(pair.x().getInteger(x) && pair.y().getInteger(y));
            EXPECT_TRUE(x >= 0 && x <= 5 && y >= 0 && y <= 5);
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(made, 50);
}

// Every combination the dialog's copy can hold, forced ones included, ends: a sound question, or
// a refusal only where no wrong choice might differ.
TEST(PlottingPointsTopic, EveryOptionCombinationEnds)
{
    int combination = 0;
    for (int mc = 0; mc < 2; ++mc)
        for (int range = 0; range < 3; ++range)
            for (int count = 0; count < 4; ++count)
                for (int graph = 0; graph < 2; ++graph)
                    for (int quarter = 0; quarter < 2; ++quarter)
                        for (int type = 0; type < 3; ++type) {
                            MPlottingPointsGenerator set;
                            MPlottingPointsOptions* dialog = set.typedOptions();
                            dialog->multipleChoice = mc;
                            dialog->rangeChoice = range;
                            dialog->numPointsChoice = count;
                            dialog->giveGraph = graph;
                            dialog->firstQuadrantOnly = quarter;
                            dialog->questionKind = type;
                            threadSrand(quint32(++combination));
                            std::unique_ptr<MQuestion> question(set.makeQuestion());
                            const bool mayBeRefused = type == 0 && quarter == 1 && count > 0;
                            if (!question) {
                                EXPECT_TRUE(mayBeRefused) << combination;
                                continue;
                            }
                            EXPECT_TRUE(
                                topicQuestionShapeFaults(
                                    *static_cast<MExpQuestion*>(question.get()), 430,
                                    mc ? MQuestion::MultipleChoice : MQuestion::FreeResponse)
                                    .isEmpty())
                                << combination;
                        }
}

TEST(PlottingPointsTopic, WorkingRangesScalesAndPointCounts)
{
    const struct
    {
        int choice;
        int range;
        int points;
    } cases[] = {{-1, 5, 1}, {0, 5, 1},  {1, 10, 3},       {2, 20, 5},
                 {3, 5, 10}, {4, 5, 10}, {INT_MAX, 5, 10}, {INT_MIN, 5, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.range, MPlottingPointsGenerator::rangeFor(c.choice)) << c.choice;
        EXPECT_EQ(c.points, MPlottingPointsGenerator::numPointsFor(c.choice)) << c.choice;
    }
    EXPECT_DOUBLE_EQ(633.6, MPlottingPointsGenerator::graphScaleFor(0, false));
    EXPECT_DOUBLE_EQ(432, MPlottingPointsGenerator::graphScaleFor(1, false));
    EXPECT_DOUBLE_EQ(478.08, MPlottingPointsGenerator::graphScaleFor(2, false));
    EXPECT_DOUBLE_EQ(239.04, MPlottingPointsGenerator::graphScaleFor(2, true));

    // A dialog copy set past the table never overruns the ten points.
    MPlottingPointsGenerator set;
    set.typedOptions()->numPointsChoice = 1000;
    threadSrand(3);
    std::unique_ptr<MQuestion> question(set.generateQuestion());
    ASSERT_NE(nullptr, question);
    EXPECT_EQ(110, question->idConst(1));
    EXPECT_EQ(10u, listedPairs(*static_cast<MExpQuestion*>(question.get())).size());
}

TEST(PlottingPointsTopic, IdentityValuesPackThePointsInUnsigned32Bits)
{
    const int zeroHash = MOrderedPair(MExpression(0), MExpression(0)).hashValue();
    // One point of each kind, and three plotted points.
    const struct
    {
        int points; // the numPointsChoice: 0 one point, 1 three
        int giveGraph;
        int kind;
    } cases[] = {{0, 1, 0}, {0, 0, 1}, {0, 1, 2}, {1, 1, 1}};
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = setWith({{&V::rangeChoice, 2},
                                                   {&V::numPointsChoice, c.points},
                                                   {&V::giveGraph, c.giveGraph},
                                                   {&V::questionKind, c.kind}});
        for (const auto& question : makeTopicQuestions(*set, 6, 21)) {
            ASSERT_NE(nullptr, question);
            std::vector<MOrderedPair> pairs = listedPairs(*question);
            const int type = c.kind;
            if (type == 2) {
                // The coordinates are in the answer's lines.
                MMathList answer;
                question->getChoice(question->answerIndex(), answer);
                collectPairs(answer, pairs);
            }
            const int count = c.points == 1 ? 3 : 1;
            ASSERT_EQ(size_t(count), pairs.size());
            EXPECT_EQ(type * 100 + count, question->idConst(1));
            pairs.resize(10, MOrderedPair(MExpression(0), MExpression(0)));
            for (int j = 0; j < 5; ++j) {
                const quint32 expected =
                    quint32(pairs[2 * j].hashValue()) * 10u + quint32(pairs[2 * j + 1].hashValue());
                EXPECT_EQ(qint32(expected), question->idConst(2 + j));
            }
            if (count == 1) {
                for (int j = 1; j < 5; ++j)
                    EXPECT_EQ(identityFromBits(quint32(zeroHash) * 11u), question->idConst(2 + j));
            }
        }
    }
}

TEST(PlottingPointsTopic, TrailingSpaceAndShapesByKind)
{
    const struct
    {
        std::initializer_list<TopicOptionSetting<V>> options;
        int trailing; // -1: the set's value stays
        bool shapes;
    } cases[] = {
        {{{&V::multipleChoice, 1}, {&V::numPointsChoice, 0}, {&V::questionKind, 0}}, 400, false},
        {{{&V::multipleChoice, 1}, {&V::numPointsChoice, 0}}, 400, true},
        {{{&V::multipleChoice, 1}, {&V::numPointsChoice, 0}, {&V::questionKind, 2}}, 400, false},
        {{{&V::giveGraph, 0}, {&V::questionKind, 0}}, 1300, false},
        {{{&V::questionKind, 2}}, 1300, false},
        {{{&V::giveGraph, 0}}, 4320, false},
        {{{&V::giveGraph, 0}, {&V::firstQuadrantOnly, 1}}, 2160, false},
        {{{&V::rangeChoice, 2}, {&V::giveGraph, 0}}, 9562, false},
        {{{&V::rangeChoice, 0}, {&V::giveGraph, 0}}, 3168, false},
        {{}, -1, true},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = setWith(c.options);
        set->storeSpaceTrailing(777);
        for (const auto& question : makeTopicQuestions(*set, 2, 9)) {
            ASSERT_NE(nullptr, question);
            EXPECT_EQ(c.trailing < 0 ? 777 : c.trailing, question->spaceTrailing());
            EXPECT_EQ(c.shapes, question->workShape() != nullptr);
            EXPECT_EQ(c.shapes, question->answerShape() != nullptr);
        }
    }
}

TEST(PlottingPointsTopic, OnePointChoicesAndLetters)
{
    // Quadrant or axis: the location word and four others, never "origin".
    const QStringList words = {"x-axis", "y-axis", "I", "II", "III", "IV"};
    std::unique_ptr<MGenerator> quadrant = setWith({{&V::multipleChoice, 1},
                                                    {&V::rangeChoice, 0},
                                                    {&V::numPointsChoice, 0},
                                                    {&V::giveGraph, 0},
                                                    {&V::questionKind, 0}});
    for (const auto& question : makeTopicQuestions(*quadrant, 10, 2)) {
        ASSERT_NE(nullptr, question);
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(words.contains(topicChoiceText(*question, i)));
        const std::vector<MOrderedPair> pairs = listedPairs(*question);
        ASSERT_EQ(1u, pairs.size());
        EXPECT_EQ(QString::fromUtf8(pairs[0].quadrantName().text()),
                  topicChoiceText(*question, question->answerIndex()));
    }
    // Plotting one point: five "Point" letters, never O, X or Y, and a plane to choose from;
    // the small plane is the special answer.
    std::unique_ptr<MGenerator> plot = setWith({{&V::multipleChoice, 1}, {&V::numPointsChoice, 0}});
    for (const auto& question : makeTopicQuestions(*plot, 10, 4)) {
        ASSERT_NE(nullptr, question);
        ASSERT_NE(nullptr, question->multipleChoiceShape());
        EXPECT_EQ(1, question->specialAnswer().count());
        for (int i = 0; i < 5; ++i) {
            const QString text = topicChoiceText(*question, i);
            ASSERT_TRUE(text.startsWith(QLatin1String("Point "))) << text.toStdString();
            EXPECT_FALSE(QStringLiteral("OXY").contains(text.mid(6))) << text.toStdString();
        }
    }
}

TEST(PlottingPointsTopic, TenPointsAreLetteredByARunFromAToN)
{
    std::unique_ptr<MGenerator> set =
        setWith({{&V::rangeChoice, 2}, {&V::numPointsChoice, 3}, {&V::questionKind, 2}});
    for (const auto& question : makeTopicQuestions(*set, 8, 6)) {
        ASSERT_NE(nullptr, question);
        MMathList answer;
        question->getChoice(question->answerIndex(), answer);
        QString letters;
        collectLetters(answer, letters);
        ASSERT_EQ(10, letters.size()) << letters.toStdString();
        // Column by column: letters i, i+3, i+6, i+9 of the run; sort back into run order.
        std::sort(letters.begin(), letters.end());
        EXPECT_LE(letters.front(), QLatin1Char('E'));
        EXPECT_EQ(letters.front().unicode() + 9, letters.back().unicode());
        EXPECT_FALSE(letters.contains(QLatin1Char('O')));
    }
}

TEST(PlottingPointsTopic, AnswerFormatOnlyForEightAndNine)
{
    MPlottingPointsGenerator set;
    EXPECT_EQ(0, set.setAnswerFormat(10));
    EXPECT_EQ(0, set.multipleChoice);
    EXPECT_EQ(1, set.setAnswerFormat(8));
    EXPECT_EQ(1, set.multipleChoice);
    EXPECT_EQ(1, set.typedOptions()->multipleChoice);
    EXPECT_EQ(1, set.setAnswerFormat(9));
    EXPECT_EQ(0, set.typedOptions()->multipleChoice);
}

bool anyLettersCollide(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int j = 0; j < lines->count(); ++j) {
                if (anyLettersCollide(*lines->lineAt(j)))
                    return true;
            }
        } else if (item->shape() && item->shape()->labelsOverlap(0, false)) {
            return true;
        }
    }
    return false;
}

// Every plane a question shows (statement, choices, answer key, choice plane) keeps its point
// letters clear of each other and of its numbers.
TEST(PlottingPointsTopic, NoPlaneShownHasCollidingLetters)
{
    for (std::initializer_list<TopicOptionSetting<V>> options :
         {std::initializer_list<TopicOptionSetting<V>>{{&V::numPointsChoice, 3}},
          {{&V::rangeChoice, 0}, {&V::numPointsChoice, 3}, {&V::firstQuadrantOnly, 1}},
          {{&V::rangeChoice, 2}, {&V::numPointsChoice, 3}, {&V::questionKind, 2}},
          {{&V::rangeChoice, 0}, {&V::numPointsChoice, 3}, {&V::questionKind, 2}},
          {{&V::multipleChoice, 1},
           {&V::rangeChoice, 0},
           {&V::numPointsChoice, 0},
           {&V::firstQuadrantOnly, 1}}}) {
        std::unique_ptr<MGenerator> set = setWith(options);
        for (const auto& question : makeTopicQuestions(*set, 12, 14)) {
            ASSERT_NE(nullptr, question);
            EXPECT_FALSE(anyLettersCollide(question->statement()));
            EXPECT_FALSE(anyLettersCollide(question->specialAnswer()));
            for (int i = 0; i < 5; ++i) {
                MMathList choice;
                question->getChoice(i, choice);
                EXPECT_FALSE(anyLettersCollide(choice)) << i;
            }
            for (const MShape* shape : {question->workShape(), question->answerShape(),
                                        question->multipleChoiceShape()}) {
                if (shape) {
                    EXPECT_FALSE(shape->labelsOverlap(0, false));
                }
            }
        }
    }
}

// Every leaf of a figure, inner shapes opened.
void collectLeaves(const MShape& shape, std::vector<const MGeometryElement*>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLeaves(*inner, out);
        else if (element)
            out.push_back(element);
    }
}

// The planes a question shows: those of its statement, choices and answer key, the choice plane,
// and the work plane with the answer's points over it, as the revealed answer shows them.
std::vector<std::unique_ptr<MShape>> shownPlanes(const MExpQuestion& question)
{
    std::vector<std::unique_ptr<MShape>> planes;
    std::function<void(const MMathList&)> add = [&](const MMathList& list) {
        for (int i = 0; i < list.count(); ++i) {
            const MMathObject* item = list.itemAt(i);
            if (const MVerticalList* lines = item->verticalList()) {
                for (int j = 0; j < lines->count(); ++j)
                    add(*lines->lineAt(j));
            } else if (const MShape* shape = item->shape()) {
                planes.push_back(std::make_unique<MShape>(""));
                planes.back()->addShapeCopy(*shape);
            }
        }
    };
    add(question.statement());
    add(question.specialAnswer());
    for (int i = 0; i < 5; ++i) {
        MMathList choice;
        if (question.getChoice(i, choice))
            add(choice);
    }
    if (question.multipleChoiceShape()) {
        planes.push_back(std::make_unique<MShape>(""));
        planes.back()->addShapeCopy(*question.multipleChoiceShape());
    }
    if (question.workShape() && question.answerShape()) {
        planes.push_back(std::make_unique<MShape>(""));
        planes.back()->addShapeCopy(*question.workShape());
        planes.back()->addShapeCopy(*question.answerShape());
    }
    return planes;
}

// The pairs of labels of a plane whose printed letters share ink, named by their texts.
QStringList inkCollisions(const MShape& plane)
{
    struct Ink
    {
        QString text;
        int left, right, bottom, top;
    };
    std::vector<const MGeometryElement*> leaves;
    collectLeaves(plane, leaves);
    std::vector<Ink> inks;
    for (const MGeometryElement* leaf : leaves) {
        auto* label = dynamic_cast<const MLabel*>(leaf);
        Ink ink{};
        if (label && label->bounds(0, 0, ink.left, ink.right, ink.bottom, ink.top, true)) {
            ink.text = QString::fromUtf8(label->content().plainText().text()).trimmed();
            inks.push_back(ink);
        }
    }
    QStringList found;
    for (size_t i = 0; i < inks.size(); ++i) {
        for (size_t j = i + 1; j < inks.size(); ++j) {
            const Ink& a = inks[i];
            const Ink& b = inks[j];
            if (std::min(a.right, b.right) > std::max(a.left, b.left) &&
                std::min(a.top, b.top) > std::max(a.bottom, b.bottom))
                found << a.text + QStringLiteral("/") + b.text;
        }
    }
    return found;
}

// A slanted letter prints past the box it is set in: on the planes of five plotted points, seeds
// 65 and 118 once put a letter's ink over a tick number beside it. The letters are kept clear of
// the numbers by their ink, on every plane shown, the revealed answer included.
TEST(PlottingPointsTopic, NoLetterPrintsOverANumberOfItsPlane)
{
    for (std::initializer_list<TopicOptionSetting<V>> options :
         {std::initializer_list<TopicOptionSetting<V>>{},
          {{&V::multipleChoice, 1}},
          {{&V::rangeChoice, 2}, {&V::numPointsChoice, 3}, {&V::questionKind, 2}},
          {{&V::rangeChoice, 0}, {&V::numPointsChoice, 3}}}) {
        for (quint32 seed : {65u, 118u, 7u, 31u}) {
            std::unique_ptr<MGenerator> set = setWith(options);
            const auto made = makeTopicQuestions(*set, 1, seed);
            ASSERT_NE(nullptr, made[0]);
            for (const auto& plane : shownPlanes(*made[0])) {
                const QStringList collisions = inkCollisions(*plane);
                EXPECT_TRUE(collisions.isEmpty())
                    << "seed " << seed << ": " << collisions.join(", ").toStdString();
            }
        }
    }
}

// The gaps between each letter's ink and the grid lines still showing beside it narrower than a
// 300-dot printer's dot (4.8 drawing units), which paper shows as the letter touching the line: a
// grid line under a later white box that holds the letter's ink with that gap round it is hidden
// there. Named "letter/line".
QStringList lettersOnTheGrid(const MShape& plane)
{
    constexpr int kDot = 5;
    struct Leaf
    {
        const MGeometryElement* element;
        int left, right, bottom, top;
    };
    std::vector<const MGeometryElement*> leaves;
    collectLeaves(plane, leaves);
    std::vector<Leaf> grid, letters, white;
    for (const MGeometryElement* element : leaves) {
        Leaf leaf{element, 0, 0, 0, 0};
        if (!element->bounds(0, 0, leaf.left, leaf.right, leaf.bottom, leaf.top, true))
            continue;
        const auto* label = dynamic_cast<const MLabel*>(element);
        const auto* fill = dynamic_cast<const MSimplePolygon*>(element);
        const QString text =
            label ? QString::fromUtf8(label->content().plainText().text()).trimmed() : QString();
        if (label && text.size() == 1 && text.at(0).isUpper()) {
            // The glyph as the page paints it: a slanted letter reaches past its pen.
            InkBox ink;
            if (!labelInkBox(*label, ink)) {
                ADD_FAILURE() << "a letter without ink";
                continue;
            }
            leaf.left = int(std::floor(ink.left));
            leaf.right = int(std::ceil(ink.right));
            leaf.bottom = int(std::floor(ink.bottom));
            leaf.top = int(std::ceil(ink.top));
            letters.push_back(leaf);
        }
        else if (isGridLineName(element->name())) {
            // Half the pen past the line's centre, a cosmetic pen one device dot.
            const int half = int(std::ceil(std::max(element->style().pen(0).widthF(), 3.0) / 2));
            grid.push_back({element, leaf.left - half, leaf.right + half, leaf.bottom - half,
                            leaf.top + half});
        } else if (fill && fill->isFilled() && fill->style().color() == QColor(Qt::white))
            white.push_back(leaf);
    }
    const auto indexOf = [&](const MGeometryElement* e) {
        return std::find(leaves.begin(), leaves.end(), e) - leaves.begin();
    };
    QStringList found;
    for (const Leaf& letter : letters) {
        const Leaf guard{nullptr, letter.left - kDot, letter.right + kDot, letter.bottom - kDot,
                         letter.top + kDot};
        for (const Leaf& line : grid) {
            if (line.left >= guard.right || guard.left >= line.right ||
                line.bottom >= guard.top || guard.bottom >= line.top)
                continue;
            const bool hidden = std::any_of(white.begin(), white.end(), [&](const Leaf& w) {
                return indexOf(w.element) > indexOf(line.element) && w.left <= guard.left &&
                       w.right >= guard.right && w.bottom <= guard.bottom && w.top >= guard.top;
            });
            if (!hidden)
                found << QString::fromUtf8(
                             static_cast<const MLabel*>(letter.element)->content().plainText().text())
                                 .trimmed() +
                             QStringLiteral("/") + QString::fromUtf8(line.element->name().text());
        }
    }
    return found;
}

// A letter with room only close to a grid line once printed touching it (seen on the every-topic
// page check's pages): over the whole option space, every letter keeps a printer's dot from
// every grid line still showing, on every plane a question shows.
TEST(PlottingPointsTopic, NoLetterTouchesAGridLineStillShowing)
{
    int combination = 0, letters = 0;
    for (int mc = 0; mc < 2; ++mc)
        for (int range = 0; range < 3; ++range)
            for (int count = 0; count < 4; ++count)
                for (int quarter = 0; quarter < 2; ++quarter)
                    for (int type = 0; type < 3; ++type)
                        for (int seed = 0; seed < 2; ++seed) {
                            MPlottingPointsGenerator set;
                            MPlottingPointsOptions* dialog = set.typedOptions();
                            dialog->multipleChoice = mc;
                            dialog->rangeChoice = range;
                            dialog->numPointsChoice = count;
                            dialog->giveGraph = 1;
                            dialog->firstQuadrantOnly = quarter;
                            dialog->questionKind = type;
                            threadSrand(quint32(++combination));
                            std::unique_ptr<MQuestion> question(set.makeQuestion());
                            if (!question)
                                continue;
                            for (const auto& plane :
                                 shownPlanes(*static_cast<MExpQuestion*>(question.get()))) {
                                const QStringList touching = lettersOnTheGrid(*plane);
                                EXPECT_TRUE(touching.isEmpty())
                                    << combination << ": " << touching.join(", ").toStdString();
                                std::vector<const MGeometryElement*> leaves;
                                collectLeaves(*plane, leaves);
                                letters += int(std::count_if(
                                    leaves.begin(), leaves.end(), [](const MGeometryElement* e) {
                                        return dynamic_cast<const MLabel*>(e) &&
                                               !isTickNumberName(e->name());
                                    }));
                            }
                        }
    EXPECT_GT(letters, 500) << "too few letters were drawn to tell";
}

// The 20-unit plane is as wide as the page allows: a letter by a point on its left or right edge
// stands inside it, so no letter widens the figure past the plane's own axes, arrows and names.
TEST(PlottingPointsTopic, LettersStayWithinThePlanesWidth)
{
    int edgePoints = 0;
    for (std::initializer_list<TopicOptionSetting<V>> options :
         {std::initializer_list<TopicOptionSetting<V>>{
              {&V::rangeChoice, 2}, {&V::numPointsChoice, 3}, {&V::questionKind, 2}},
          {{&V::rangeChoice, 0}, {&V::numPointsChoice, 3}, {&V::questionKind, 2}},
          {{&V::rangeChoice, 2}}}) {
        std::unique_ptr<MGenerator> set = setWith(options);
        for (const auto& question : makeTopicQuestions(*set, 8, 13)) {
            ASSERT_NE(nullptr, question);
            for (const auto& plane : shownPlanes(*question)) {
                std::vector<const MGeometryElement*> leaves;
                collectLeaves(*plane, leaves);
                int planeLeft = INT_MAX, planeRight = INT_MIN;
                int dotLeft = INT_MAX, dotRight = INT_MIN;
                for (const MGeometryElement* leaf : leaves) {
                    int left = 0, right = 0, bottom = 0, top = 0;
                    auto* label = dynamic_cast<const MLabel*>(leaf);
                    const QString text =
                        label ? QString::fromUtf8(label->content().plainText().text()).trimmed()
                              : QString();
                    const bool letter = text.size() == 1 && text.at(0).isUpper();
                    if (auto* dot = dynamic_cast<const MPointElement*>(leaf)) {
                        dotLeft = std::min(dotLeft, int(dot->location().x));
                        dotRight = std::max(dotRight, int(dot->location().x));
                    }
                    if (letter || dynamic_cast<const MPointElement*>(leaf) ||
                        !leaf->bounds(0, 0, left, right, bottom, top, false))
                        continue;
                    planeLeft = std::min(planeLeft, left);
                    planeRight = std::max(planeRight, right);
                }
                if (planeLeft == INT_MAX)
                    continue; // the answer figure alone holds no plane
                // The dots at the plane's outer grid lines: the edge points.
                if (dotLeft != INT_MAX && (dotLeft < planeLeft + 300 || dotRight > planeRight - 300))
                    ++edgePoints;
                int left = 0, right = 0, bottom = 0, top = 0;
                ASSERT_TRUE(plane->bounds(0, 0, left, right, bottom, top, false));
                EXPECT_GE(left, planeLeft);
                EXPECT_LE(right, planeRight);
            }
        }
    }
    EXPECT_GT(edgePoints, 0) << "no point on a plane's edge was drawn";
}

// ---- The dialog's enabling rules, on its real widgets ----

struct DialogStep
{
    const char* click;     // the control a teacher clicks
    const char* checked;   // a control that must be checked afterwards (or null)
    const char* unchecked; // one that must not be (or null)
    const char* disabled;  // one greyed out (or null)
    const char* enabled;   // one usable (or null)
};

TEST(PlottingPointsTopic, TheDialogForcesAndGreysOutWhatOtherOptionsDecide)
{
    MPlottingPointsGenerator set;
    MPlottingPointsOptions* dialog = set.typedOptions();
    ASSERT_NE(nullptr, dialog->form());
    // As the dialog is shown: the options into the widgets, then the rules.
    dialog->updateData(false);
    dialog->optionsChanged();
    const DialogStep steps[] = {
        {"IDC_TEN", "IDC_TEN", nullptr, nullptr, "IDC_NUMBERSTATIC"},
        {"multipleChoice", "IDC_ONE", "IDC_TEN", "IDC_NUMBERSTATIC", nullptr},
        {"multipleChoice", nullptr, nullptr, "IDC_FIVE", nullptr},
        {"freeResponse", "IDC_ONE", "IDC_TEN", nullptr, "IDC_NUMBERSTATIC"},
        {"freeResponse", nullptr, nullptr, nullptr, "IDC_THREE"},
        {"IDC_FIRSTQUADRANTONLY", "IDC_FIRSTQUADRANTONLY", nullptr, nullptr, nullptr},
        {"IDC_STATEQUADRANT", nullptr, "IDC_FIRSTQUADRANTONLY", "IDC_FIRSTQUADRANTONLY",
         "IDC_GIVEGRAPH"},
        {"IDC_GIVEGRAPH", nullptr, "IDC_GIVEGRAPH", nullptr, nullptr},
        {"IDC_STATECOORDINATES", "IDC_GIVEGRAPH", nullptr, "IDC_GIVEGRAPH",
         "IDC_FIRSTQUADRANTONLY"},
        {"IDC_FIRSTQUADRANTONLY", "IDC_FIRSTQUADRANTONLY", nullptr, nullptr, nullptr},
        {"IDC_PLOT", "IDC_GIVEGRAPH", nullptr, nullptr, "IDC_GIVEGRAPH"},
        {"IDC_PLOT", "IDC_FIRSTQUADRANTONLY", nullptr, nullptr, "IDC_FIRSTQUADRANTONLY"},
    };
    const auto widget = [dialog](const char* name) {
        QWidget* found = dialog->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, found) << name;
        return found;
    };
    for (const DialogStep& step : steps) {
        auto* button = qobject_cast<QAbstractButton*>(widget(step.click));
        ASSERT_NE(nullptr, button) << step.click;
        button->click();
        if (step.checked) {
            EXPECT_TRUE(qobject_cast<QAbstractButton*>(widget(step.checked))->isChecked())
                << step.click << " " << step.checked;
        }
        if (step.unchecked) {
            EXPECT_FALSE(qobject_cast<QAbstractButton*>(widget(step.unchecked))->isChecked())
                << step.click << " " << step.unchecked;
        }
        if (step.disabled) {
            EXPECT_FALSE(widget(step.disabled)->isEnabled()) << step.click << " " << step.disabled;
        }
        if (step.enabled) {
            EXPECT_TRUE(widget(step.enabled)->isEnabled()) << step.click << " " << step.enabled;
        }
    }
    // The members follow the widgets, forced values included.
    EXPECT_EQ(0, dialog->numPointsChoice);
    EXPECT_EQ(1, dialog->giveGraph);
    EXPECT_EQ(1, dialog->firstQuadrantOnly);
    EXPECT_EQ(1, dialog->questionKind);
}

TEST(PlottingPointsTopic, PresetsAndTheNumberGroupsOrder)
{
    const struct
    {
        const char* preset;
        bool multipleChoice;
        std::initializer_list<qint32> fields; // range, points, graph, first quadrant, kind
    } cases[] = {
        {"easy", false, {0, 0, 0, 0, 0}}, {"medium", false, {1, 2, 1, 0, 1}},
        {"hard", false, {2, 3, 1, 0, 2}}, {"medium", true, {1, 0, 1, 0, 1}},
        {"hard", true, {2, 0, 1, 0, 2}},
    };
    for (const auto& c : cases) {
        MPlottingPointsGenerator set;
        MPlottingPointsOptions* dialog = set.typedOptions();
        dialog->updateData(false);
        dialog->optionsChanged();
        if (c.multipleChoice)
            dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QPushButton*>(QString::fromLatin1(c.preset))->click();
        const qint32 fields[5] = {dialog->rangeChoice, dialog->numPointsChoice, dialog->giveGraph,
                                  dialog->firstQuadrantOnly, dialog->questionKind};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(c.fields.begin()[i], fields[i]) << c.preset << " " << i;
        EXPECT_EQ(c.multipleChoice ? 1 : 0, dialog->multipleChoice);
    }
    // The radio index is the creation order: "5" (row 0, column 1 of the grid) is index 2.
    MPlottingPointsGenerator set;
    MPlottingPointsOptions* dialog = set.typedOptions();
    dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_FIVE"))->click();
    EXPECT_EQ(2, dialog->numPointsChoice);
}

} // namespace

// A thread keeps the blank planes and letters it measured; their ink depends on the painting
// state (an online export draws other glyphs). A question made after questions drawn during an
// export draws exactly as the one a fresh thread makes, so its image and id depend on the
// drawing alone.
TEST(PlottingPointsTopic, DrawingsDoNotDependOnWhatTheThreadDrewDuringAnExport)
{
    std::unique_ptr<MGenerator> set = makeTopicSet("MPlottingPointsGenerator");
    QList<MGenerator*> copies;
    {
        MQueryOptions::FormlessScope formless;
        copies = set->cloneOptions(2);
    }
    ASSERT_EQ(copies.size(), 2);
    std::unique_ptr<MGenerator> fresh(copies[0]);
    std::unique_ptr<MGenerator> afterExport(copies[1]);
    std::unique_ptr<MQuestion> first, second;
    // Joined threads: each starts with empty records of its own.
    std::thread([&] {
        threadSrand(7);
        first.reset(fresh->makeQuestion());
    }).join();
    std::thread([&] {
        onlineExportFlag.store(true);
        threadSrand(3);
        for (int i = 0; i < 6; ++i)
            std::unique_ptr<MQuestion>(afterExport->makeQuestion());
        onlineExportFlag.store(false);
        threadSrand(7);
        second.reset(afterExport->makeQuestion());
    }).join();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(savedBytes(*first), savedBytes(*second));
    EXPECT_EQ(MPlenartImage::renderToSvg(*first), MPlenartImage::renderToSvg(*second));
}
