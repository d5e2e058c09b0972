// The Pythagorean theorem topic: its options and dialog, its preset classes, texts, lengths and
// figures. Its answers are checked from what each question shows by the topic checker
// (TopicCheck).
#include "MPythagoreanTheoremGenerator.h"
#include "MPythagoreanTheoremOptions.h"
#include "TopicQuestions.h"
#include "TopicTestSupport.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "RandomNumbers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using Generator = MPythagoreanTheoremGenerator;
using V = MPythagoreanTheoremValues;

// Finds a control by object name in the set's own dialog. The result is null when there is no such
// name or it belongs to another widget type, so the tests use it to check that a control exists as
// well.
template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

// The options in saved order without the leading version number, so that a list here can be
// compared with a saved one by dropping its first value.
std::vector<int> dialogValues(const MPythagoreanTheoremOptions& d)
{
    return {d.multipleChoice, d.numberSize, d.numberFormat, d.givenForm, d.useUnits, d.complexity};
}

// NaN stands for an expression whose value evaluate() does not set; comparisons with it fail.
double valueOf(const MExpression& e)
{
    double value = NAN;
    e.evaluate(value);
    return value;
}

// Makes one question and hands it over as the expression type, or null if it is of another type.
std::unique_ptr<MExpQuestion> made(Generator& set)
{
    std::unique_ptr<MQuestion> question(set.makeQuestion());
    auto* typed = dynamic_cast<MExpQuestion*>(question.get());
    // Ownership moves only after the cast has worked. On failure the first pointer keeps the
    // question and deletes it, and the one returned is null, so the object has exactly one owner
    // either way.
    if (typed)
        question.release();
    return std::unique_ptr<MExpQuestion>(typed);
}

// Walks nested shapes, gathers the labels and counts the line segments; other elements are passed
// over. Results are added to what the caller passes in, so the count must start at 0. The label
// pointers point into the shape and are good only while it lives.
void collectLeaves(const MShape& shape, std::vector<const MLabel*>& labels, int& segments)
{
    for (int i = 0; i < shape.count(); ++i) {
        if (auto* label = dynamic_cast<const MLabel*>(shape.elementAt(i)))
            labels.push_back(label);
        else if (dynamic_cast<const MSimpleLineSegment*>(shape.elementAt(i)))
            ++segments;
        else if (auto* inner = dynamic_cast<const MShape*>(shape.elementAt(i)))
            collectLeaves(*inner, labels, segments);
    }
}

TEST(PythagoreanTheoremTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    Generator set;
    EXPECT_EQ((std::vector<int>{0, 4, 2, 0, 1, 0}), dialogValues(*set.typedOptions()));
    // The saved bytes are the version, 1, followed by the same six values as above, so the saved
    // order and the defaults are pinned down together.
    EXPECT_EQ(savedTopicWith("MPythagoreanTheoremGenerator", topicInts({1, 0, 4, 2, 0, 1, 0})),
              savedBytes(set));
    EXPECT_EQ(QStringLiteral("The Pythagorean Theorem and its Converse"),
              set.optionsDialog()->windowTitle());
    for (const char* name : {"IDC_INTEGERS", "IDC_DECIMALS", "IDC_RADICALS", "IDC_DIAGRAM",
                             "IDC_TEXT", "IDC_SIDE", "IDC_STATE", "IDC_TYPE"})
        EXPECT_TRUE(child<QAbstractButton>(set, name)) << name;
    EXPECT_EQ(QStringLiteral("State if lengths for an acute, obtuse, or right triangle"),
              child<QAbstractButton>(set, "IDC_TYPE")->text());
    EXPECT_EQ(QStringLiteral("Use units"), child<QCheckBox>(set, "IDC_UNITS")->text());
}

TEST(PythagoreanTheoremTopic, PresetsSetTheirColumnsAndKeepTheQuestionType)
{
    Generator set;
    MPythagoreanTheoremOptions& dialog = *set.typedOptions();
    // Multiple choice is off by default. Turning it on first shows that the presets leave it
    // alone: it is still 1 after all three.
    dialog.multipleChoice = 1;
    dialog.setEasyOptions();
    // The three presets run on the same dialog without a reset, so each must write its own
    // columns. Medium, for example, has to turn units back on after Easy has turned them off.
    EXPECT_EQ((std::vector<int>{1, 2, 0, 0, 0, 0}), dialogValues(dialog));
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 4, 2, 0, 1, 0}), dialogValues(dialog));
    dialog.setHardOptions();
    EXPECT_EQ((std::vector<int>{1, 8, 2, 1, 1, 2}), dialogValues(dialog));
    // Carries the option values to the controls. The presets above were checked as values; this
    // checks that the Hard values also tick the right buttons.
    dialog.updateData(false);
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_TEXT")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_TYPE")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_RADICALS")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(set, "IDC_UNITS")->isChecked());
}

// The two preset classes are the generator with one option set, and make its questions.
TEST(PythagoreanTheoremTopic, PresetClassesAskTheConverseAndTheKind)
{
    const struct
    {
        const char* className;
        int complexity;
        const char* directions;
    } rows[] = {
        {"MPythagoreanTheoremConverseExtension", 1, "State if each triangle is a right triangle."},
        {"MPythagoreanTheoremCategorizeExtension", 2,
         "State if each triangle is acute, obtuse, or right."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        std::unique_ptr<MGenerator> set = makeTopicSet(row.className);
        // The cast works only if the preset class is the generator itself or derived from it,
        // which is what allows its options to be read below.
        auto* typed = dynamic_cast<Generator*>(set.get());
        ASSERT_TRUE(typed);
        // The set must report its own class name, not that of the general generator, although both
        // ask the same kind of question.
        EXPECT_STREQ(row.className, set->runtimeClass()->className().text());
        // Only the last value, the complexity, differs from a new general set.
        EXPECT_EQ((std::vector<int>{0, 4, 2, 0, 1, row.complexity}),
                  dialogValues(*typed->typedOptions()));
        for (auto& question : makeTopicQuestions(*set, 4, 11)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, Generator::kTopicCode, 9).isEmpty());
        }
        EXPECT_STREQ(row.directions, set->topicDirections().text());
    }
}

TEST(PythagoreanTheoremTopic, RangeLabelShowsTheLargestNumber)
{
    Generator set;
    MPythagoreanTheoremOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    auto* slider = child<QSlider>(set, "numRange");
    auto* label = child<QLabel>(set, "rangeLabel");
    ASSERT_TRUE(slider && label);
    EXPECT_EQ(9, slider->maximum());
    for (const auto& row :
         {std::pair<int, const char*>{0, "8"}, {4, "16"}, {6, "20"}, {7, "50"}, {9, "200"}}) {
        // The slider is moved and optionsChanged() then called directly, so the label is checked
        // without relying on the slider's signal being connected.
        slider->setValue(row.first);
        dialog.optionsChanged();
        EXPECT_EQ(QString::fromLatin1(row.second), label->text());
    }
}

// A stored version 0 holds the same six options; values outside their ranges come back to ones
// a builder handles, and a size outside the slider is kept (it means 13).
TEST(PythagoreanTheoremTopic, OlderAndDamagedOptionsLoadIntoRange)
{
    // Stored has seven values, the version and the six options; loaded has the six options only.
    struct Row
    {
        std::vector<qint32> stored;
        std::vector<int> loaded;
    };
    // Row two brings too large values down: 7 to 1, format 9 to 2, complexity 8 to 2, while the
    // size of 42 stays. Row three raises negatives to 0 but keeps the size of -3.
    const Row rows[] = {
        {{0, 0, 3, 1, 1, 0, 2}, {0, 3, 1, 1, 0, 2}},
        {{1, 7, 42, 9, 5, 3, 8}, {1, 42, 2, 1, 1, 2}},
        {{1, -1, -3, -4, -2, -1, -6}, {0, -3, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        Generator set;
        std::vector<qint32> ints = row.stored;
        // The list is written out value by value, so a row must hold at least seven integers; a
        // shorter one would be read past its end.
        loadBytes(set, savedTopicWith("MPythagoreanTheoremGenerator",
                                      topicInts({ints[0], ints[1], ints[2], ints[3], ints[4],
                                                 ints[5], ints[6]})));
        EXPECT_EQ(row.loaded, dialogValues(*set.typedOptions()));
        // Questions are made from the repaired options too, including sizes 42 and -3. The format
        // is taken from each question because the rows differ in multiple choice.
        for (auto& question : makeTopicQuestions(set, 3, 5)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, Generator::kTopicCode, question->answerFormat())
                    .isEmpty());
        }
    }
}

// A decimal side decreased stays above 0 however small it is (the step is at most
// ceil(10 v) - 1 tenths), and moves by whole tenths from 0.3 to 5.0; integers and radicands
// move by 1 to 5 and never below 1.
TEST(PythagoreanTheoremTopic, AlteredSidesStayPositiveAndMoveByTheirSteps)
{
    threadSrand(17);
    // The values start just above one half, where a decrease has the least room, and end at 48.5,
    // where the cap of 50 tenths applies instead.
    for (double v : {0.51, 0.55, 0.6, 0.75, 1.25, 3.7, 48.5}) {
        SCOPED_TRACE(v);
        // Steps of the decreases only. With 300 tries the largest possible one should turn up: for
        // 0.51 it is ceil(5.1) - 1 = 5 tenths, which leaves 0.01; for 0.6 it is also 5, which
        // leaves 0.1. The 1e-9 in the check below keeps a product a hair above a whole number from
        // being rounded up by one.
        std::set<int> steps;
        for (int i = 0; i < 300; ++i) {
            for (bool decrease : {true, false}) {
                const double altered =
                    valueOf(Generator::alterSide(MExpression(MNumber(v)), decrease));
                ASSERT_GT(altered, 0.0);
                // The change, not the new side, must be whole tenths: 1.25 may become 0.95 or
                // 1.55, but not 1.0.
                const double tenths = (altered - v) * 10;
                ASSERT_NEAR(std::round(tenths), tenths, 1e-6);
                const int step = int(std::lround(std::fabs(tenths)));
                EXPECT_GE(step, 3);
                EXPECT_LE(step, 50);
                EXPECT_EQ(decrease, altered < v);
                if (decrease)
                    steps.insert(step);
            }
        }
        // Above one half a decrease always decreases, by any step that keeps the side positive.
        EXPECT_EQ(std::min(50, int(std::ceil(10 * v - 1e-9)) - 1), *steps.rbegin());
    }
    // At one half or below a side can only grow.
    EXPECT_GT(valueOf(Generator::alterSide(MExpression(MNumber(0.5)), true)), 0.5);
    // The bounds apply to the side itself for integers and to its square for roots. 3sqrt(5) is
    // the root of 45, so a decrease of 1 to 5 gives 40 to 44. A side of 1 has nothing below it, so
    // even a decrease takes it up, to 2 to 6. For 3 only 1 and 2 are left.
    const struct
    {
        const char* side;
        bool decrease;
        double lowestSquare;
        double highestSquare;
        bool root;
    } whole[] = {
        {"1", true, 2, 6, false},          {"3", true, 1, 2, false},
        {"9", true, 4, 8, false},          {"9", false, 10, 14, false},
        {"sqrt(2)", true, 1, 1, true},     {"3sqrt(5)", true, 40, 44, true},
        {"3sqrt(5)", false, 46, 50, true},
    };
    for (const auto& row : whole) {
        SCOPED_TRACE(row.side);
        for (int i = 0; i < 40; ++i) {
            const MExpression altered = Generator::alterSide(MExpression(row.side), row.decrease);
            const double v = valueOf(altered);
            const double n = row.root ? v * v : v;
            EXPECT_GE(n, row.lowestSquare - 1e-9);
            EXPECT_LE(n, row.highestSquare + 1e-9);
            // A root stays a root even when its radicand becomes a perfect square: sqrt(2) can
            // only go down to the root of 1, which must not turn into a plain 1.
            EXPECT_EQ(row.root, altered.containsKind(MExpression::Root));
        }
    }
}

TEST(PythagoreanTheoremTopic, ClassifiesBySidesExactly)
{
    // The longest side is last in each row. Several rows would catch a comparison of rounded
    // values: 0.65 and 0.72 give 0.4225 + 0.5184 = 0.9409, exactly the square of 0.97. Others are
    // near misses: 0.3 and 0.4 give 0.25 against 0.2601 for 0.51, so obtuse; sqrt(7) and 3 give 16
    // against 15, so acute.
    const struct
    {
        const char* a;
        const char* b;
        const char* c;
        Generator::Kind kind;
    } rows[] = {
        {"3", "4", "5", Generator::Right},         {"0.3", "0.4", "0.5", Generator::Right},
        {"1.2", "3.5", "3.7", Generator::Right},   {"0.65", "0.72", "0.97", Generator::Right},
        {"sqrt(7)", "3", "4", Generator::Right},   {"2sqrt(2)", "sqrt(8)", "4", Generator::Right},
        {"2", "3", "4", Generator::Obtuse},        {"4", "5", "6", Generator::Acute},
        {"0.3", "0.4", "0.51", Generator::Obtuse}, {"sqrt(7)", "3", "sqrt(15)", Generator::Acute},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.c);
        EXPECT_EQ(row.kind, Generator::classifyTriangle(MExpression(row.a), MExpression(row.b),
                                                        MExpression(row.c)));
    }
}

// Directions, descriptions and prompts by kind and given form, and the shape of each kind's
// statement and choices.
TEST(PythagoreanTheoremTopic, QuestionsByKindAndGivenForm)
{
    // The number format changes the directions only when a side is missing: radicals ask for
    // simplest radical form, integers and decimals for rounding to the nearest tenth. The other
    // kinds have no length to round.
    const struct
    {
        int complexity;
        int given;
        int format;
        const char* directions;
        const char* description;
    } rows[] = {
        {0, 0, V::Integers,
         "Find the missing side of each triangle.  Round your answers to the nearest tenth if "
         "necessary.",
         "Pythagorean Theorem, Find Missing Side, Diagram Given"},
        {0, 1, V::Radicals,
         "Find the missing side of each right triangle.  Side [c] is the hypotenuse.  Sides [a] "
         "and [b] are the legs.  Leave your answers in simplest radical form.",
         "Pythagorean Theorem, Find Missing Side, Description Given"},
        {0, 1, V::Decimals,
         "Find the missing side of each right triangle.  Side [c] is the hypotenuse.  Sides [a] "
         "and [b] are the legs.  Round your answers to the nearest tenth if necessary.",
         "Pythagorean Theorem, Find Missing Side, Description Given"},
        {1, 0, V::Decimals, "State if each triangle is a right triangle.",
         "Converse of The Pythagorean Theorem, Diagram Given"},
        {1, 1, V::Integers, "State if the three sides lengths form a right triangle.",
         "Converse of The Pythagorean Theorem, Side Lengths Given"},
        {2, 0, V::Radicals, "State if each triangle is acute, obtuse, or right.",
         "Pythagorean Theorem, Acute, Right, or Obtuse, Diagram Given"},
        {2, 1, V::Decimals,
         "State if the three side lengths form an acute, obtuse, or right triangle.",
         "Pythagorean Theorem, Acute, Right, or Obtuse, Side Lengths Given"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        Generator set;
        set.complexity = row.complexity;
        set.givenForm = row.given;
        set.numberFormat = row.format;
        set.multipleChoice = 1;
        // The options were set on the generator itself; this brings its dialog into line with them
        // before questions are made.
        set.optionsToDialog();
        // Seeding again for each row keeps its questions the same when rows are added, removed or
        // moved.
        threadSrand(7);
        for (int i = 0; i < 8; ++i) {
            const std::unique_ptr<MExpQuestion> question = made(set);
            ASSERT_TRUE(question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, Generator::kTopicCode, 8).isEmpty());
            // The prompt is the directions with the final full stop replaced by a colon and a
            // space, so the two texts must be changed together.
            EXPECT_EQ(QString::fromLatin1(row.directions).chopped(1) + QStringLiteral(": "),
                      QString::fromUtf8(question->prompt().text()));
            // Choices by complexity: five lengths for a missing side, two for the converse, three
            // for acute, obtuse or right. The preferred number of choices caps them, so the
            // smaller of the two is expected.
            const int shown[] = {5, 2, 3};
            EXPECT_EQ(std::min(shown[row.complexity], preferredNumChoices()),
                      question->numChoices());
            const MMathList& statement = question->statement();
            if (row.given == V::Diagram) {
                ASSERT_EQ(1, statement.count());
                ASSERT_TRUE(statement.itemAt(0)->shape());
                std::vector<const MLabel*> labels;
                int segments = 0;
                collectLeaves(*statement.itemAt(0)->shape(), labels, segments);
                // One label for each side, the side asked for included.
                EXPECT_EQ(3u, labels.size());
                // The right angle is marked only where the triangle is known to be right.
                EXPECT_EQ(row.complexity == 0, segments > 3);
                continue;
            }
            // Text: the known sides only, "a = ..." for a missing side, bare lengths otherwise,
            // with a unit after each and ",  " between.
            int equations = 0, expressions = 0;
            // The names before the equals signs. Their number is checked as well as the number of
            // equations, so that the same side given twice does not pass for two sides.
            std::set<QString> names;
            for (int k = 0; k < statement.count(); ++k) {
                const MMathObject* item = statement.itemAt(k);
                if (const MEquation* e = item->equation()) {
                    ++equations;
                    names.insert(QString::fromUtf8(e->leftSide().toString().text()));
                } else if (item->expression()) {
                    ++expressions;
                }
            }
            EXPECT_EQ(row.complexity == 0 ? 2 : 0, equations);
            EXPECT_EQ(row.complexity == 0 ? 0 : 3, expressions);
            EXPECT_EQ(row.complexity == 0 ? 2u : 0u, names.size());
            const int perSide = set.useUnits ? 2 : 1;
            // Each length takes an item, its unit another, and a separator follows each side but
            // the last. Two sides with units make 2 * 3 - 1 = 5 items, three make 3 * 3 - 1 = 8.
            EXPECT_EQ((equations + expressions) * (perSide + 1) - 1, statement.count());
        }
        EXPECT_STREQ(row.directions, set.topicDirections().text());
        EXPECT_STREQ(row.description, set.description().text());
    }
}

// The smallest integers leave only the 3-4-5 triangle: every question is the same question by
// its identity values, whichever side is asked.
TEST(PythagoreanTheoremTopic, SameLengthsAreTheSameQuestion)
{
    Generator set;
    set.numberFormat = V::Integers;
    // Position 0 allows numbers up to 8, and 3-4-5 is the only right triangle in whole numbers
    // that fits.
    set.numberSize = 0;
    set.optionsToDialog();
    threadSrand(9);
    // Identities must come down to one entry while the answers take three values, which shows that
    // the side asked for is not part of these three identity values.
    std::set<std::vector<int>> identities;
    std::set<int> answers;
    // Enough questions for each of the three sides to be the missing one at least once.
    for (int i = 0; i < 30; ++i) {
        const std::unique_ptr<MExpQuestion> question = made(set);
        ASSERT_TRUE(question);
        identities.insert({question->idConst(1), question->idConst(2), question->idConst(3)});
        MMathList answer;
        question->getChoice(question->answerIndex(), answer);
        // The length is the first item of the choice, so anything that follows it, such as a unit,
        // does not matter here.
        answers.insert(int(valueOf(*answer.itemAt(0)->expression())));
    }
    EXPECT_EQ(1u, identities.size());
    EXPECT_EQ((std::set<int>{3, 4, 5}), answers);
}

} // namespace

namespace {

// Like collectLeaves, but it keeps the segments themselves because their end points are needed.
// The pointers belong to the shape and must not outlive it.
void collectSegments(const MShape& shape, std::vector<const MSimpleLineSegment*>& segments)
{
    for (int i = 0; i < shape.count(); ++i) {
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(shape.elementAt(i)))
            segments.push_back(segment);
        else if (auto* inner = dynamic_cast<const MShape*>(shape.elementAt(i)))
            collectSegments(*inner, segments);
    }
}

// Distance from a point to the nearest point of a segment. t is how far along the segment the foot
// of the perpendicular lies, held between 0 and 1 so that it cannot leave the segment. From (13,
// 4) to the segment (0, 0)-(10, 0), t is 1.3, held to 1, and the distance is hypot(3, 4) = 5. The
// segment must have some length, or the division is by zero.
double distanceToSegment(const MPoint& p, const MSimpleLineSegment& s)
{
    const MPoint a = s.startPoint(), b = s.endPoint();
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

} // namespace

// A converse or classify diagram is drawn to its labels: each side's drawn length is the same
// multiple of the length written beside it, so a triangle labelled "not right" is not drawn right
// (legs of 5 km and 5 km drawn at right angles to a side labelled the root of 74 km).
TEST(PythagoreanTheoremTopic, ConverseDiagramsAreDrawnToTheirLabels)
{
    // Counts triangles that are not right. If there were hardly any, the scale check would say
    // little about the case this test is for.
    int notRight = 0;
    for (int complexity : {1, 2}) {
        for (int format : {int(V::Integers), int(V::Decimals), int(V::Radicals)}) {
            Generator set;
            setTopicOptions<V>(set, {{&V::multipleChoice, 1},
                                     {&V::numberSize, 4},
                                     {&V::numberFormat, format},
                                     {&V::givenForm, V::Diagram},
                                     {&V::useUnits, 1},
                                     {&V::complexity, complexity}});
            // Each question has its own seed, and the failure message names it, so a bad figure
            // can be made again by itself. Two complexities, three formats and 25 seeds give 150
            // figures.
            for (quint32 seed = 1; seed <= 25; ++seed) {
                threadSrand(seed);
                const std::unique_ptr<MExpQuestion> question = made(set);
                ASSERT_TRUE(question);
                // Kept in a local because the figure, labels and segments used below are pointers
                // and references into it.
                const MMathList statement = question->statement();
                ASSERT_TRUE(statement.count() == 1 && statement.itemAt(0)->shape());
                const MShape& figure = *statement.itemAt(0)->shape();
                std::vector<const MLabel*> labels;
                int count = 0;
                collectLeaves(figure, labels, count);
                // These two kinds of question carry no right-angle mark, so the segments found are
                // the sides and a label cannot be matched to a mark by mistake.
                std::vector<const MSimpleLineSegment*> segments;
                collectSegments(figure, segments);
                ASSERT_EQ(3u, labels.size());
                std::vector<double> scales;
                std::vector<double> lengths;
                for (const MLabel* label : labels) {
                    const MMathList& content = label->content();
                    const MExpression* length = nullptr;
                    // A label holds a unit as well as a length; the first item that is an
                    // expression is taken as the length.
                    for (int i = 0; i < content.count() && !length; ++i)
                        length = content.itemAt(i)->expression();
                    ASSERT_TRUE(length);
                    int minX = 0, maxX = 0, minY = 0, maxY = 0;
                    label->bounds(0, 0, minX, maxX, minY, maxY, false);
                    // The middle of the label's box stands for its position, so long and short
                    // labels are treated alike.
                    const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
                    const MSimpleLineSegment* side = nullptr;
                    // The side a label belongs to is not stored with it, so the segment nearest to
                    // its centre is taken.
                    for (const MSimpleLineSegment* s : segments) {
                        if (!side ||
                            distanceToSegment(centre, *s) < distanceToSegment(centre, *side))
                            side = s;
                    }
                    ASSERT_TRUE(side);
                    const MPoint a = side->startPoint(), b = side->endPoint();
                    // Drawn length for one unit of written length. A side labelled 5 and drawn 60
                    // long gives 12, and the other two sides must then give 12 as well.
                    scales.push_back(std::hypot(b.x - a.x, b.y - a.y) / valueOf(*length));
                    lengths.push_back(valueOf(*length));
                }
                // The three scales are compared with the first, not with a fixed number, since
                // figures may be drawn at different sizes. One per cent leaves room for rounded
                // coordinates.
                for (double scale : scales)
                    EXPECT_NEAR(scale / scales[0], 1, 0.01) << "seed " << seed;
                // Sorting puts the longest side last, where the test for a right triangle needs
                // it.
                std::sort(lengths.begin(), lengths.end());
                // The tolerance is relative to the longest side squared, so rounding in radical
                // lengths does not make a right triangle count as not right. For 5, 5 and the root
                // of 74, the squares are 50 against 74 and the triangle is counted.
                notRight += std::fabs(lengths[0] * lengths[0] + lengths[1] * lengths[1] -
                                      lengths[2] * lengths[2]) > 1e-6 * lengths[2] * lengths[2]
                                ? 1
                                : 0;
            }
        }
    }
    EXPECT_GT(notRight, 20);
}
