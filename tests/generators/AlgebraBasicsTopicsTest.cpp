// The topics of the algebra review and geometry basics chapters: saved option lists of every
// stored version, the normalisation of damaged ones, the answer-format switch, the dialogs'
// dependent controls, and the examples the topics must reproduce.
#include "ApplicationDocument.h"
#include "BuiltTopicClasses.h"
#include "CRuntimeClass.h"
#include "MAddRadicalsGenerator.h"
#include "MAddRadicalsOptions.h"
#include "MAttemptWatch.h"
#include "MDivideRadicalsGenerator.h"
#include "MDivideRadicalsOptions.h"
#include "MDocument.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MFixedAnswerFormat.h"
#include "MLayoutCursor.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MMeasuringLengthGenerator.h"
#include "MMeasuringLengthOptions.h"
#include "MMultiStepEquationsGenerator.h"
#include "MMultiStepEquationsOptions.h"
#include "MMultiplyRadicalsGenerator.h"
#include "MMultiplyRadicalsOptions.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplifyRadicalGenerator.h"
#include "MSimplifyRadicalOptions.h"
#include "MSolutionSet.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"
#include "RecordingPaintDevice.h"
#include "TestTopicOptions.h"
#include "TopicCatalogue.h"
#include "TopicTestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace {

// Little-endian int32 values, as the topics write their version and options.
QByteArray ints(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 value : values)
        bytes += le32(quint32(value));
    return bytes;
}

// A saved set of the class: its base part followed by the given topic bytes.
QByteArray savedWith(const char* className, const QByteArray& topicBytes)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(className);
    const QByteArray whole = savedBytes(*set);
    return whole.left(whole.size() - set->optionsData().size()) + topicBytes;
}

template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

CString itemText(const MMathList& list, int index)
{
    const MMathObject* item = list.itemAt(index);
    if (!item)
        return CString();
    if (item->plainText())
        return *item->plainText();
    return item->expression() ? item->expression()->toString() : CString();
}

const MSimpleLineSegment* firstSegment(const MShape& shape)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            return segment;
        if (auto* inner = dynamic_cast<const MShape*>(element)) {
            if (const MSimpleLineSegment* found = firstSegment(*inner))
                return found;
        }
    }
    return nullptr;
}

MMathList answerOf(const MExpQuestion& question)
{
    MMathList answer;
    question.getChoice(question.answerIndex(), answer);
    return answer;
}

struct SavedDefaults
{
    const char* className;
    std::initializer_list<qint32> topicBytes;
};

// version, then the options in file order; multi-step equations save the number format last.
const SavedDefaults kDefaults[] = {
    {"MMultiStepEquationsGenerator", {1, 0, 5, 2, 1, 0, 1, 0}},
    {"MSimplifyRadicalGenerator", {1, 0, 0, 5, 0, 0, 0}},
    {"MAddRadicalsGenerator", {1, 0, 4, 1, 1, 0}},
    {"MMultiplyRadicalsGenerator", {1, 0, 2, 1, 0, 0, 1}},
    {"MDivideRadicalsGenerator", {2, 0, 2, 0, 0, 0, 1, 0}},
    {"MMeasuringLengthGenerator", {1, 0, 2, 1, 0, 0, 0, 1}},
};

TEST(AlgebraBasicsTopics, NewSetsSaveTheirVersionAndDefaultsInFileOrder)
{
    for (const SavedDefaults& c : kDefaults) {
        std::unique_ptr<MGenerator> set = makeTopicSet(c.className);
        ASSERT_NE(nullptr, set) << c.className;
        EXPECT_EQ(ints(c.topicBytes), set->optionsData()) << c.className;
        ASSERT_NE(nullptr, set->optionsDialog()) << c.className;

        // The same bytes read into a new set give the same bytes back, and the dialog.
        std::unique_ptr<MGenerator> copy = makeTopicSet(c.className);
        loadBytes(*copy, savedBytes(*set));
        EXPECT_EQ(ints(c.topicBytes), copy->optionsData()) << c.className;
    }
}

TEST(AlgebraBasicsTopics, MultiStepEquationsSaveTheNumberFormatLast)
{
    MMultiStepEquationsGenerator set;
    set.multipleChoice = 1;
    set.numberSize = 12;
    set.variableSide = 0;
    set.complexity = 2;
    set.bothSides = 1;
    set.identities = 0;
    set.numberFormat = 1;
    EXPECT_EQ(ints({1, 1, 12, 0, 2, 1, 0, 1}), set.optionsData());
    MMultiStepEquationsGenerator copy;
    loadBytes(copy, savedBytes(set));
    EXPECT_EQ(1, copy.typedOptions()->numberFormat);
    EXPECT_EQ(0, copy.typedOptions()->variableSide);
    EXPECT_EQ(12, copy.typedOptions()->numberSize);
}

struct DamagedCase
{
    const char* className;
    std::initializer_list<qint32> stored;
    std::initializer_list<qint32> normalised;
};

// Enumerations come back into the range their controls and builders know; a size position
// outside the table stays (it means 13).
const DamagedCase kDamaged[] = {
    {"MSimplifyRadicalGenerator", {1, 2, 7, 99, 3, 5, -2}, {1, 1, 0, 99, 1, 1, 0}},
    {"MSimplifyRadicalGenerator", {1, 0, 3, 4, 0, 0, 1}, {1, 0, 3, 4, 0, 0, 1}},
    {"MAddRadicalsGenerator", {1, -1, 0, 9, -4, 2}, {1, 0, 0, 2, 0, 1}},
    {"MMultiplyRadicalsGenerator", {1, 1, 3, 7, 2, 2, 5}, {1, 1, 3, 2, 1, 1, 2}},
    {"MMultiplyRadicalsGenerator", {1, 0, 3, -7, 0, 0, -1}, {1, 0, 3, 0, 0, 0, 0}},
    {"MDivideRadicalsGenerator", {2, 0, 2, 0, 0, 7, -1, 4}, {2, 0, 2, 0, 0, 3, 0, 1}},
    {"MDivideRadicalsGenerator", {2, 0, 2, 0, 0, -3, 3, 0}, {2, 0, 2, 0, 0, 0, 2, 0}},
    {"MMultiStepEquationsGenerator", {1, 0, 40, 3, 9, 2, 2, 5}, {1, 0, 40, 2, 2, 1, 1, 2}},
    {"MMultiStepEquationsGenerator", {1, 0, 0, -1, -1, 0, 0, -1}, {1, 0, 0, 0, 0, 0, 0, 0}},
    // A metric unit with the third step index uses the finer step; inches keep it.
    {"MMeasuringLengthGenerator", {1, 0, 1, 2, 0, 0, 0, 1}, {1, 0, 1, 1, 0, 0, 0, 1}},
    {"MMeasuringLengthGenerator", {1, 0, 2, 2, 1, 1, 1, 0}, {1, 0, 2, 1, 1, 1, 1, 0}},
    {"MMeasuringLengthGenerator", {1, 0, 0, 2, 1, 0, 0, 1}, {1, 0, 0, 2, 1, 0, 0, 1}},
    {"MMeasuringLengthGenerator", {1, 0, 5, 9, -1, 0, 0, 1}, {1, 0, 2, 1, 0, 0, 0, 1}},
};

TEST(AlgebraBasicsTopics, DamagedOptionsAreNormalisedWhenLoadedAndStillMakeQuestions)
{
    for (const DamagedCase& c : kDamaged) {
        std::unique_ptr<MGenerator> set = makeTopicSet(c.className);
        loadBytes(*set, savedWith(c.className, ints(c.stored)));
        EXPECT_EQ(ints(c.normalised), set->optionsData()) << c.className;
        // The dialog received the normalised values: saving its copy back changes nothing.
        set->optionsFromDialog();
        EXPECT_EQ(ints(c.normalised), set->optionsData()) << c.className;
        int made = 0;
        for (quint32 seed = 1; seed <= 4; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MQuestion> question(set->generateQuestion());
            made += question && !question->hasInvalidPart() ? 1 : 0;
        }
        EXPECT_EQ(4, made) << c.className;
    }
}

TEST(AlgebraBasicsTopics, NewerVersionsAreRefusedAndShortListsAreArchiveFaults)
{
    const struct
    {
        const char* className;
        qint32 newer;
        int values;
    } cases[] = {
        {"MMultiStepEquationsGenerator", 2, 7}, {"MSimplifyRadicalGenerator", 2, 6},
        {"MAddRadicalsGenerator", 2, 5},        {"MMultiplyRadicalsGenerator", 2, 6},
        {"MDivideRadicalsGenerator", 3, 7},     {"MMeasuringLengthGenerator", 2, 7},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> future = makeTopicSet(c.className);
        EXPECT_THROW(
            loadBytes(*future, savedWith(c.className, ints({c.newer, 0, 0, 0, 0, 0, 0, 0}))),
            MLoadingFutureVersionException)
            << c.className;
        std::unique_ptr<MGenerator> shortened = makeTopicSet(c.className);
        EXPECT_THROW(loadBytes(*shortened, savedWith(c.className, ints({1, 0, 0}))),
                     MArchiveException)
            << c.className;
    }
}

TEST(AlgebraBasicsTopics, DividingRadicalsVersionOneLoadsWithoutMustMultiplyAndSavesVersionTwo)
{
    MDivideRadicalsGenerator set;
    set.mustMultiply = 1;
    // version 1: multipleChoice, numberSize, withVariables, absoluteValues, complexity,
    // coefficientMode; no seventh value.
    loadBytes(set, savedWith("MDivideRadicalsGenerator", ints({1, 1, 4, 0, 0, 1, 2})));
    EXPECT_EQ(1, set.multipleChoice);
    EXPECT_EQ(4, set.numberSize);
    EXPECT_EQ(1, set.complexity);
    EXPECT_EQ(2, set.coefficientMode);
    EXPECT_EQ(0, set.mustMultiply);
    EXPECT_EQ(0, set.typedOptions()->mustMultiply);
    EXPECT_EQ(ints({2, 1, 4, 0, 0, 1, 2, 0}), set.optionsData());

    // A version-0 list reads like version 1.
    MDivideRadicalsGenerator old;
    loadBytes(old, savedWith("MDivideRadicalsGenerator", ints({0, 0, 3, 0, 0, 0, 0})));
    EXPECT_EQ(ints({2, 0, 3, 0, 0, 0, 0, 0}), old.optionsData());
}

TEST(AlgebraBasicsTopics, AnswerFormatSwitchesTheQuestionTypeAndIgnoresOtherFormats)
{
    for (const SavedDefaults& c : kDefaults) {
        std::unique_ptr<MGenerator> set = makeTopicSet(c.className);
        const QByteArray before = set->optionsData();
        EXPECT_EQ(0, set->setAnswerFormat(10)) << c.className;
        EXPECT_EQ(before, set->optionsData()) << c.className;
        set->setAnswerFormat(8);
        threadSrand(5);
        std::unique_ptr<MQuestion> question(set->generateQuestion());
        ASSERT_NE(nullptr, question) << c.className;
        EXPECT_EQ(8, question->answerFormat()) << c.className;
        EXPECT_EQ(1, set->optionsData().mid(4, 4).at(0)) << c.className;
        set->setAnswerFormat(9);
        std::unique_ptr<MQuestion> free(set->generateQuestion());
        ASSERT_NE(nullptr, free) << c.className;
        EXPECT_EQ(9, free->answerFormat()) << c.className;
    }
}

// Every combination of the enumerations (and a size position from a file) returns from
// generation, and makes valid questions. Decimal multi-step equations are the exception: the
// bounds on their drawn values are met so rarely at the extreme sizes (the smallest, the largest
// and one from a file past it) that a question may run out of its attempt budget and be refused,
// which is what the budget is for. Even there a combination is refused on one of its seeds at
// most, and a question that is made is valid.
//
// The option space is cut into slices, one topic and one size (or unit) each, so that the test's
// shards run them side by side; every combination keeps the seeds it had as one loop (its
// number over the whole space).
namespace {

enum class Family
{
    MultiStep,
    SimplifyRadical,
    AddRadicals,
    MultiplyRadicals,
    DivideRadicals,
    MeasuringLength
};

struct CombinationSlice
{
    Family family;
    // The size position, or the unit kind of the length measurements.
    int size;
};

const CombinationSlice kCombinationSlices[] = {
    {Family::MultiStep, 0},         {Family::MultiStep, 5},        {Family::MultiStep, 13},
    {Family::MultiStep, 99},        {Family::SimplifyRadical, 0},  {Family::SimplifyRadical, 3},
    {Family::SimplifyRadical, 10},  {Family::SimplifyRadical, 99}, {Family::AddRadicals, 0},
    {Family::AddRadicals, 4},       {Family::AddRadicals, 10},     {Family::AddRadicals, 99},
    {Family::MultiplyRadicals, 0},  {Family::MultiplyRadicals, 4}, {Family::MultiplyRadicals, 10},
    {Family::MultiplyRadicals, 99}, {Family::DivideRadicals, 0},   {Family::DivideRadicals, 4},
    {Family::DivideRadicals, 10},   {Family::DivideRadicals, 99},  {Family::MeasuringLength, 0},
    {Family::MeasuringLength, 1},   {Family::MeasuringLength, 2},
};

// Calls tryOne with each set of the slice, in the order the whole space was once walked.
void forEachCombination(const CombinationSlice& slice,
                        const std::function<void(MGenerator&, bool mayBeRefused)>& tryOne)
{
    const int size = slice.size;
    switch (slice.family) {
    case Family::MultiStep:
        for (int side = 0; side < 3; ++side)
            for (int complexity = 0; complexity < 3; ++complexity)
                for (int both = 0; both < 2; ++both)
                    for (int identities = 0; identities < 2; ++identities)
                        for (int format = 0; format < 3; ++format) {
                            MMultiStepEquationsGenerator set;
                            set.numberSize = size;
                            set.variableSide = side;
                            set.complexity = complexity;
                            set.bothSides = both;
                            set.identities = identities;
                            set.numberFormat = format;
                            tryOne(set, format == 2 && size != 5);
                        }
        break;
    case Family::SimplifyRadical:
        for (int letters = 0; letters < 4; ++letters)
            for (int flags = 0; flags < 8; ++flags) {
                MSimplifyRadicalGenerator set;
                set.numberSize = size;
                set.variableCount = letters;
                set.coefficients = flags & 1;
                set.unsimplifiable = (flags >> 1) & 1;
                set.absoluteValues = (flags >> 2) & 1;
                tryOne(set, false);
            }
        break;
    case Family::AddRadicals:
        for (int complexity = 0; complexity < 3; ++complexity)
            for (int flags = 0; flags < 4; ++flags) {
                MAddRadicalsGenerator set;
                set.numberSize = size;
                set.complexity = complexity;
                set.coefficients = flags & 1;
                set.likeRadicals = flags >> 1;
                tryOne(set, false);
            }
        break;
    case Family::MultiplyRadicals:
        for (int complexity = 0; complexity < 3; ++complexity)
            for (int mode = 0; mode < 3; ++mode)
                for (int flags = 0; flags < 4; ++flags) {
                    MMultiplyRadicalsGenerator set;
                    set.numberSize = size;
                    set.complexity = complexity;
                    set.coefficientMode = mode;
                    set.withVariables = flags & 1;
                    set.absoluteValues = flags >> 1;
                    tryOne(set, false);
                }
        break;
    case Family::DivideRadicals:
        for (int complexity = 0; complexity < 4; ++complexity)
            for (int mode = 0; mode < 3; ++mode)
                for (int flags = 0; flags < 8; ++flags) {
                    MDivideRadicalsGenerator set;
                    set.numberSize = size;
                    set.complexity = complexity;
                    set.coefficientMode = mode;
                    set.withVariables = flags & 1;
                    set.absoluteValues = (flags >> 1) & 1;
                    set.mustMultiply = flags >> 2;
                    tryOne(set, false);
                }
        break;
    case Family::MeasuringLength:
        for (int step = 0; step < 3; ++step)
            for (int flags = 0; flags < 16; ++flags) {
                MMeasuringLengthGenerator set;
                set.unitKind = size;
                set.nearestIndex = step;
                set.wholePage = flags & 1;
                set.stateMaxError = (flags >> 1) & 1;
                set.statePercentError = (flags >> 2) & 1;
                set.rotateSegments = flags >> 3;
                tryOne(set, false);
            }
        break;
    }
}

int combinationCount(const CombinationSlice& slice)
{
    int count = 0;
    forEachCombination(slice, [&count](MGenerator&, bool) { ++count; });
    return count;
}

class AlgebraBasicsCombinations : public ::testing::TestWithParam<size_t>
{
};

} // namespace

TEST_P(AlgebraBasicsCombinations, EveryOptionCombinationMakesQuestions)
{
    const size_t index = GetParam();
    // The number of the slice's first combination over the whole space.
    int sets = 0;
    for (size_t i = 0; i < index; ++i)
        sets += combinationCount(kCombinationSlices[i]);
    forEachCombination(kCombinationSlices[index], [&](MGenerator& set, bool mayBeRefused) {
        set.optionsToDialog();
        ++sets;
        int refused = 0;
        for (quint32 seed = 1; seed <= 2; ++seed) {
            threadSrand(seed * 7919u + quint32(sets));
            std::unique_ptr<MQuestion> question(set.generateQuestion());
            if (!question && mayBeRefused) {
                ++refused;
                continue;
            }
            EXPECT_TRUE(question && !question->hasInvalidPart())
                << set.className().text() << " combination " << sets << " seed " << seed;
        }
        EXPECT_LT(refused, 2) << set.className().text() << " combination " << sets;
    });
}

INSTANTIATE_TEST_SUITE_P(Slices, AlgebraBasicsCombinations,
                         ::testing::Range<size_t>(0, std::size(kCombinationSlices)));

// ---- Examples of the topics ----

TEST(MeasuringLengthTopic, EasyPresetGivesWholeCentimetresFromOneToSeven)
{
    MMeasuringLengthGenerator set;
    set.typedOptions()->setEasyOptions();
    set.optionsFromDialog();
    for (quint32 seed = 1; seed <= 30; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MQuestion> made(set.generateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(nullptr, question);
        const MMathList answer = answerOf(*question);
        ASSERT_EQ(2, answer.count());
        double length = 0;
        ASSERT_TRUE(answer.itemAt(0)->expression()->evaluate(length));
        EXPECT_EQ(std::round(length), length);
        EXPECT_GE(length, 1);
        EXPECT_LE(length, 7);
        EXPECT_EQ(CString(" cm"), itemText(answer, 1));
    }
    EXPECT_TRUE(
        set.topicDirections().endsWith("Round your measurements to the nearest centimeter."));
    EXPECT_EQ(CString("Measuring Line Segments (cm)"), set.description());
}

TEST(MeasuringLengthTopic, EighthInchWithBothErrorsStatesMixedNumbersAndThePercent)
{
    MMeasuringLengthGenerator set;
    set.unitKind = 0;
    set.nearestIndex = 0;
    set.stateMaxError = 1;
    set.statePercentError = 1;
    set.optionsToDialog();
    const QRegularExpression printedLength(QStringLiteral("^(\\d+|\\d+/\\d+|\\d+ \\d+/\\d+)$"));
    bool sawExample = false;
    for (quint32 seed = 1; seed <= 400 && !sawExample; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MQuestion> made(set.generateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(nullptr, question);
        const MMathList answer = answerOf(*question);
        ASSERT_EQ(8, answer.count());
        EXPECT_TRUE(printedLength.match(QString::fromUtf8(itemText(answer, 0).text())).hasMatch())
            << itemText(answer, 0).text();
        if (itemText(answer, 0) == "2 3/8") {
            sawExample = true;
            const char* const expected[8] = {"2 3/8", "\"", ",  ", "1/16", "\"", ",  ", "2.6", "%"};
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(CString(expected[i]), itemText(answer, i)) << i;
        }
    }
    EXPECT_TRUE(sawExample);
    EXPECT_LE(0, set.topicDirections().indexOf("Round your measurements to the nearest 1/8 of an "
                                               "inch.  Also state the maximum error and maximum "
                                               "percent of error in each measurement."));
    EXPECT_EQ(CString("Measuring Line Segments (Inches), State Max Error and Max Percent Error"),
              set.description());
}

TEST(MeasuringLengthTopic, SegmentsAreStraightOrTiltedAtMostTenDegrees)
{
    for (int rotate : {0, 1}) {
        MMeasuringLengthGenerator set;
        set.unitKind = 2;
        set.nearestIndex = 0;
        set.wholePage = 1;
        set.rotateSegments = rotate;
        set.optionsToDialog();
        int tilted = 0;
        for (quint32 seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MQuestion> made(set.generateQuestion());
            auto* question = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(nullptr, question);
            double length = 0;
            answerOf(*question).itemAt(0)->expression()->evaluate(length);
            EXPECT_EQ(0, std::fmod(length, 10.0)) << "millimetres by whole centimetres";
            EXPECT_GE(length, 10);
            EXPECT_LE(length, 180);
            const MMathList statement = question->statement();
            const MShape* shape = statement.itemAt(0)->shape();
            ASSERT_NE(nullptr, shape);
            const MSimpleLineSegment* segment = firstSegment(*shape);
            ASSERT_NE(nullptr, segment);
            const MPoint a = segment->startPoint();
            const MPoint b = segment->endPoint();
            const double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
            EXPECT_LE(std::fabs(degrees), 10 + 1e-9);
            tilted += std::fabs(degrees) > 1e-9 ? 1 : 0;
        }
        if (rotate)
            EXPECT_GT(tilted, 10);
        else
            EXPECT_EQ(0, tilted);
    }
}

// A whole-page segment is printed at its true size, so the page must hold it: laid out on a new
// assignment's page beside two-digit question numbers, every bar, with the corners its pen's
// width adds to a tilted bar, ends inside the printable width. Read from the lines the page draws.
TEST(MeasuringLengthTopic, WholePageSegmentsStayInsideThePrintableWidth)
{
    const double halfPen = 50;
    struct Case
    {
        int unit, step;
    };
    const Case cases[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    for (const Case& c : cases) {
        for (int rotate : {0, 1}) {
            MMeasuringLengthGenerator set;
            set.unitKind = c.unit;
            set.nearestIndex = c.step;
            set.wholePage = 1;
            set.rotateSegments = rotate;
            set.optionsToDialog();
            // Numbers 10 to 99: the widest heads a page of two-digit numbers prints.
            for (quint32 seed = 1; seed <= 300 && set.questionCount() < 90; ++seed) {
                threadSrand(seed);
                MQuestion* question = set.generateQuestion();
                if (question && !set.addQuestion(question))
                    delete question;
            }
            ASSERT_EQ(90, set.questionCount()) << c.unit << c.step << rotate;
            ASSERT_EQ(1, set.setStartNumber(10));
            RecordingPaintDevice device;
            QPainter painter(&device);
            setUpPainter(&painter, 0, 1.0);
            MLayoutCursor cursor;
            applicationDocument().initLayoutCursor(cursor);
            set.drawQuestions(&painter, cursor, 0, 0, nullptr);
            painter.end();
            ASSERT_GE(device.lines().size(), set.questionCount()) << c.unit << c.step << rotate;
            double right = 0;
            for (const QLineF& line : device.lines()) {
                const double sine = std::fabs(line.dy()) / qMax(1e-9, line.length());
                right = qMax(right, qMax(line.x1(), line.x2()) + halfPen * sine);
            }
            EXPECT_LE(right, cursor.rightEdge())
                << "unit " << c.unit << " step " << c.step << " rotated " << rotate;
        }
    }
}

TEST(MeasuringLengthTopic, MetricUnitsHideTheThirdStep)
{
    MMeasuringLengthGenerator set;
    set.unitKind = 0;
    set.nearestIndex = 2;
    set.optionsToDialog();
    set.optionsDialog()->updateData(false);
    child<QAbstractButton>(set, "IDC_CENTIMETERS")->click();
    EXPECT_EQ(1, set.typedOptions()->nearestIndex);
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_OPTION2")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_OPTION3")->isHidden());
    EXPECT_EQ(QStringLiteral("1 cm"), child<QAbstractButton>(set, "IDC_OPTION1")->text());
    EXPECT_EQ(QStringLiteral("1 mm"), child<QAbstractButton>(set, "IDC_OPTION2")->text());
    child<QAbstractButton>(set, "IDC_INCHES")->click();
    EXPECT_FALSE(child<QAbstractButton>(set, "IDC_OPTION3")->isHidden());
    EXPECT_EQ(QStringLiteral("1/16 inch"), child<QAbstractButton>(set, "IDC_OPTION2")->text());
}

TEST(MultiStepEquationsTopic, PresetsGoBackToIntegersAndBothSidesDisablesTheSideButtons)
{
    MMultiStepEquationsGenerator set;
    MMultiStepEquationsOptions& dialog = *set.typedOptions();
    dialog.numberFormat = 2;
    dialog.setHardOptions();
    EXPECT_EQ(0, dialog.numberFormat);
    EXPECT_EQ(8, dialog.numberSize);
    EXPECT_EQ(12, MMultiStepEquationsGenerator::sizeForPosition(dialog.numberSize));
    EXPECT_EQ(2, dialog.complexity);
    EXPECT_EQ(1, dialog.bothSides);
    EXPECT_EQ(1, dialog.identities);
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_FALSE(child<QAbstractButton>(set, "IDC_LEFT")->isEnabled());
    EXPECT_FALSE(child<QAbstractButton>(set, "IDC_EITHER")->isEnabled());
    EXPECT_EQ(QStringLiteral("±12"), child<QLabel>(set, "rangeLabel")->text());
    child<QAbstractButton>(set, "IDC_ONESIDE")->click();
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_RIGHT")->isEnabled());
}

// The complexity frame holds two choices: distributing on the left, the sides on the right of a
// rule, so its two checked buttons never stand in one column as if one group had two answers.
TEST(MultiStepEquationsTopic, ComplexityChoicesStandInTwoColumns)
{
    MMultiStepEquationsGenerator set;
    MMultiStepEquationsOptions& dialog = *set.typedOptions();
    dialog.show();
    QCoreApplication::processEvents();
    auto* line = child<QFrame>(set, "line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->frameShape(), QFrame::VLine);
    for (const char* name : {"IDC_NODIST", "IDC_DISTONCE", "IDC_DISTTWO"}) {
        auto* button = child<QAbstractButton>(set, name);
        EXPECT_LT(button->geometry().right(), line->geometry().left()) << name;
    }
    for (const char* name : {"IDC_ONESIDE", "IDC_BOTHSIDES"}) {
        auto* button = child<QAbstractButton>(set, name);
        EXPECT_GT(button->geometry().left(), line->geometry().right()) << name;
        EXPECT_EQ(button->parentWidget(), line->parentWidget()) << name;
    }
    // Each column keeps its own one checked button.
    child<QAbstractButton>(set, "IDC_DISTTWO")->click();
    child<QAbstractButton>(set, "IDC_BOTHSIDES")->click();
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_DISTTWO")->isChecked());
    EXPECT_FALSE(child<QAbstractButton>(set, "IDC_NODIST")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_BOTHSIDES")->isChecked());
    EXPECT_FALSE(child<QAbstractButton>(set, "IDC_ONESIDE")->isChecked());
    dialog.hide();
}

TEST(MultiStepEquationsTopic, SizeTableAndItsFallback)
{
    const int expected[] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 75, 100};
    for (int position = 0; position < 14; ++position)
        EXPECT_EQ(expected[position], MMultiStepEquationsGenerator::sizeForPosition(position));
    EXPECT_EQ(13, MMultiStepEquationsGenerator::sizeForPosition(14));
    EXPECT_EQ(13, MMultiStepEquationsGenerator::sizeForPosition(-1));
}

// One side of a shown equation at a value of its letter; false when it has none.
bool shownSideAt(const MExpression& side, double x, double& out)
{
    MExpression at;
    side.substituteSingleVariable(at, MExpression(x));
    return at.evaluate(out) && std::isfinite(out);
}

bool sameShownValue(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// The answer solves the equation shown, computed from the statement alone: the sides' values at
// the one listed solution agree, and a line's values at 0 and 1 tell every real number and none
// apart. Integer and fraction equations show no decimal, neither in the equation nor in the
// answer. Empty when right.
std::string multiStepAnswerFault(const MExpQuestion& question, bool exactNumbers)
{
    const MMathList statement = question.statement();
    const MEquation* equation = statement.count() == 1 ? statement.itemAt(0)->equation() : nullptr;
    const MMathList answer = answerOf(question);
    const MSolutionSet* set = answer.count() == 1 ? answer.itemAt(0)->solutionSet() : nullptr;
    if (!equation || !set)
        return "no equation or no solution set";
    const std::string shown =
        std::string(statement.inputText().text()) + " : " + std::string(answer.inputText().text());
    // "No solution." and "All real numbers." end in a full stop of their own.
    const bool listedNumbers = set->mode() == MSolutionSet::Listed && !set->isEmpty();
    if (exactNumbers && (std::string(statement.inputText().text()).find('.') != std::string::npos ||
                         (listedNumbers && shown.find('.') != std::string::npos)))
        return "a decimal in " + shown;
    const MExpression left = equation->leftSide();
    const MExpression right = equation->rightSide();
    double l0 = 0, r0 = 0, l1 = 0, r1 = 0;
    if (!shownSideAt(left, 0, l0) || !shownSideAt(right, 0, r0) || !shownSideAt(left, 1, l1) ||
        !shownSideAt(right, 1, r1))
        return "sides without a value: " + shown;
    const bool parallel = sameShownValue(l1 - l0, r1 - r0);
    const bool allReals = parallel && sameShownValue(l0, r0);
    if (set->mode() == MSolutionSet::AllReals)
        return allReals ? "" : "not an identity: " + shown;
    if (set->mode() != MSolutionSet::Listed)
        return "an unexpected set: " + shown;
    if (set->isEmpty())
        return parallel && !allReals ? "" : "a solution exists: " + shown;
    MExpression solution;
    double x = 0, lx = 0, rx = 0;
    if (set->count() != 1 || !set->getSolution(0, solution) || !solution.evaluate(x) ||
        !shownSideAt(left, x, lx) || !shownSideAt(right, x, rx))
        return "no single solution: " + shown;
    return !parallel && sameShownValue(lx, rx) ? "" : "the answer does not solve " + shown;
}

// At the largest size the engine's fractions leave 32 bits on the way: the solver once answered
// {0} from a difference it cancelled wrongly, and a one-sided right side came out as a decimal.
TEST(MultiStepEquationsTopic, LargestFractionAnswersSolveTheShownEquation)
{
    const struct
    {
        std::initializer_list<qint32> saved; // version, then the options in file order
        quint32 firstSeed;
        quint32 lastSeed;
    } cases[] = {
        {{1, 1, 13, 0, 2, 0, 1, 1}, 117, 117}, {{1, 0, 13, 2, 2, 1, 1, 1}, 54, 54},
        {{1, 1, 13, 0, 2, 0, 1, 1}, 1, 20},    {{1, 0, 13, 2, 2, 1, 1, 1}, 1, 8},
        {{1, 0, 13, 2, 2, 1, 1, 0}, 1, 4},     {{1, 0, 13, 2, 2, 1, 1, 2}, 1, 4},
    };
    for (const auto& c : cases) {
        MMultiStepEquationsGenerator set;
        loadBytes(set, savedWith("MMultiStepEquationsGenerator", ints(c.saved)));
        const bool exact = set.numberFormat != 2;
        for (quint32 seed = c.firstSeed; seed <= c.lastSeed; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MQuestion> made(set.generateQuestion());
            auto* question = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(nullptr, question) << "seed " << seed;
            EXPECT_EQ("", multiStepAnswerFault(*question, exact))
                << "format " << set.numberFormat << " seed " << seed;
        }
    }
}

// Option lists whose draws rarely meet their bounds: every question is made, and solves its
// equation. The topic's own attempts (one budget each) are counted: a list that spends whole
// budgets in vain is slow, as fraction identities and decimal roots of few places were.
TEST(MultiStepEquationsTopic, RarelyMetBoundsStillMakeQuestionsWithinABudget)
{
    const struct
    {
        std::initializer_list<qint32> saved; // version, then the options in file order
        int firstSeed;
        int lastSeed;
        int mostRefusedAttempts;
    } cases[] = {
        // Smallest numbers, distribute once, one side, decimals: |P(R)| > 30 for few R.
        {{1, 0, 0, 2, 1, 0, 0, 2}, 1, 30, 0},
        {{1, 0, 0, 2, 1, 0, 1, 1}, 1, 12, 0},
        // Both sides, distribute twice, identities: slopes that fractions seldom share.
        {{1, 0, 12, 2, 2, 1, 1, 1}, 28, 36, 0},
        // The all-high corner with decimals: roots of at most two places are rare.
        {{1, 0, 13, 2, 2, 1, 1, 2}, 5, 11, 1},
    };
    for (const auto& c : cases) {
        MMultiStepEquationsGenerator set;
        loadBytes(set, savedWith("MMultiStepEquationsGenerator", ints(c.saved)));
        int refusedAttempts = 0;
        for (int seed = c.firstSeed; seed <= c.lastSeed; ++seed) {
            threadSrand(quint32(seed));
            std::unique_ptr<MQuestion> attempt(set.makeQuestion());
            refusedAttempts += attempt ? 0 : 1;
            threadSrand(quint32(seed));
            std::unique_ptr<MQuestion> made(set.generateQuestion());
            auto* question = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(nullptr, question) << "seed " << seed;
            EXPECT_EQ("", multiStepAnswerFault(*question, set.numberFormat != 2))
                << "format " << set.numberFormat << " seed " << seed;
        }
        EXPECT_LE(refusedAttempts, c.mostRefusedAttempts)
            << "size " << set.numberSize << " format " << set.numberFormat;
    }
}

// Counts every draw the attempt budgets of the thread spend while it is set.
struct AttemptCount : MAttemptWatch
{
    bool withdrawn() override
    {
        ++draws;
        return false;
    }
    int draws = 0;
};

// Equations without distributing in fractions, with identities: an identity or an equation
// without solution needs like terms whose slope is 0 (one side) or two sides of one slope, which
// fractions drawn at random almost never give. Every question is made within a few hundred draws
// (a thousand or more each, half a budget, before) and solves its equation, and such questions
// still come.
TEST(MultiStepEquationsTopic, FractionIdentitiesWithoutDistributingTakeFewDraws)
{
    // version, multiple choice, size, side, no distributing, both sides, identities, fractions
    for (const auto& saved : {ints({1, 0, 9, 1, 0, 0, 1, 1}), ints({1, 1, 13, 1, 0, 0, 1, 1}),
                              ints({1, 0, 11, 0, 0, 0, 1, 1}), ints({1, 0, 0, 2, 0, 0, 1, 1}),
                              ints({1, 0, 11, 1, 0, 1, 1, 1}), ints({1, 1, 13, 0, 0, 1, 1, 1})}) {
        MMultiStepEquationsGenerator set;
        loadBytes(set, savedWith("MMultiStepEquationsGenerator", saved));
        int most = 0, special = 0;
        for (quint32 seed = 1; seed <= 200; ++seed) {
            AttemptCount count;
            std::unique_ptr<MQuestion> made;
            {
                const MAttemptWatch::Scope watching(&count);
                threadSrand(seed);
                made.reset(set.generateQuestion());
            }
            auto* question = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(nullptr, question) << "size " << set.numberSize << " seed " << seed;
            EXPECT_EQ("", multiStepAnswerFault(*question, true))
                << "size " << set.numberSize << " seed " << seed;
            most = std::max(most, count.draws);
            const MMathList answer = answerOf(*question);
            const MSolutionSet* solved =
                answer.count() == 1 ? answer.itemAt(0)->solutionSet() : nullptr;
            special += solved && (solved->mode() != MSolutionSet::Listed || solved->isEmpty());
        }
        EXPECT_LE(most, 300) << "size " << set.numberSize;
        EXPECT_GT(special, 5) << "size " << set.numberSize;
    }
}

// With letters allowed, a problem whose radicals all came out without one is purely numeric: no
// choice shows a letter (r or |r|) the problem does not.
TEST(MultiplyRadicalsTopic, NumericProblemsGetNumericChoices)
{
    int numeric = 0;
    // version, multiple choice, size, coefficients, letters, absolute values, complexity
    for (const auto& saved :
         {ints({1, 1, 2, 1, 1, 0, 1}), ints({1, 1, 4, 2, 1, 1, 1}), ints({1, 1, 2, 1, 1, 0, 2})}) {
        MMultiplyRadicalsGenerator set;
        loadBytes(set, savedWith("MMultiplyRadicalsGenerator", saved));
        for (quint32 seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MQuestion> made(set.generateQuestion());
            auto* question = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(nullptr, question) << "seed " << seed;
            const MMathList statement = question->statement();
            const MExpression* problem =
                statement.count() == 1 ? statement.itemAt(0)->expression() : nullptr;
            ASSERT_NE(nullptr, problem) << "seed " << seed;
            if (problem->containsVariables(0))
                continue;
            ++numeric;
            for (int i = 0; i < question->numChoices(); ++i) {
                MMathList choice;
                question->getChoice(i, choice);
                for (int k = 0; k < choice.count(); ++k) {
                    const MExpression* shown = choice.itemAt(k)->expression();
                    EXPECT_TRUE(!shown || !shown->containsVariables(0))
                        << "seed " << seed << ": " << choice.inputText().text();
                }
            }
        }
    }
    EXPECT_GT(numeric, 10);
}

TEST(SimplifyRadicalTopic, SmallestSizeGivesSquaresTimesSmallFactors)
{
    MSimplifyRadicalGenerator set;
    set.numberSize = 0;
    set.unsimplifiable = 1;
    set.optionsToDialog();
    for (quint32 seed = 1; seed <= 40; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MQuestion> made(set.generateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(nullptr, question);
        const MMathList statement = question->statement();
        const MExpression* root = statement.itemAt(0)->expression();
        ASSERT_NE(nullptr, root);
        ASSERT_EQ(MExpression::Root, root->kind);
        int radicand = 0;
        ASSERT_TRUE(root->children.at(1)->getInteger(radicand));
        bool found = false;
        for (int k = 2; k <= 4; ++k)
            for (int m = 2; m <= 4; ++m)
                found = found || radicand == k * k * m;
        EXPECT_TRUE(found) << radicand;
        EXPECT_EQ(radicand * 100000, question->idConst(1));
    }
    EXPECT_EQ(CString("Simplify."), set.topicDirections());
}

TEST(AddRadicalsTopic, SmallestSizeAddsRootsOfTwoAndEightWithCoefficientMinusOne)
{
    MAddRadicalsGenerator set;
    set.numberSize = 0;
    set.complexity = 2;
    set.optionsToDialog();
    for (quint32 seed = 1; seed <= 20; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MQuestion> made(set.generateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(nullptr, question);
        const MMathList statement = question->statement();
        const CString text = statement.itemAt(0)->expression()->toString();
        const QString shown = QString::fromUtf8(text.text());
        EXPECT_EQ(4, shown.count(QStringLiteral("-1 * root(2, "))) << text.text();
        EXPECT_EQ(4, shown.count(QStringLiteral("root(2, 2)")) +
                         shown.count(QStringLiteral("root(2, 8)")))
            << text.text();
    }
}

// Letters under a root stand for nonnegative numbers unless the question shows absolute-value
// signs: where neither the directions ask for them nor the answer has them, a wrong choice showing
// them (the root of a square simplified to |x|) gives itself away. Read from each question's
// directions and choices over the letter options of the radical topics.
TEST(RadicalTopics, WrongChoicesShowAbsoluteValuesOnlyWhereTheAnswerOrDirectionsDo)
{
    int withLetters = 0;
    const auto checkSet = [&](MGenerator& set, const std::string& what) {
        set.optionsToDialog();
        for (quint32 seed = 1; seed <= 8; ++seed) {
            const std::unique_ptr<MExpQuestion> question = makeTopicQuestion(set, seed);
            ASSERT_NE(nullptr, question) << what << " seed " << seed;
            const MMathList answer = answerOf(*question);
            const MExpression* answered =
                answer.count() == 1 ? answer.itemAt(0)->expression() : nullptr;
            ASSERT_NE(nullptr, answered) << what << " seed " << seed;
            withLetters += answered->containsVariables(0) ? 1 : 0;
            if (set.topicDirections().indexOf("absolute value") >= 0 ||
                answered->containsKind(MExpression::AbsoluteValue))
                continue;
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                MMathList choice;
                question->getChoice(i, choice);
                const MExpression* e =
                    choice.count() == 1 ? choice.itemAt(0)->expression() : nullptr;
                EXPECT_FALSE(e && e->containsKind(MExpression::AbsoluteValue))
                    << what << " seed " << seed << " choice " << i << ": " << e->toString().text();
            }
        }
    };
    for (int size : {2, 6})
        for (int complexity = 0; complexity < 4; ++complexity)
            for (int flags = 0; flags < 8; ++flags) {
                MDivideRadicalsGenerator set;
                set.numberSize = size;
                set.complexity = complexity;
                set.coefficientMode = 1 + (flags & 1);
                set.withVariables = 1;
                set.absoluteValues = (flags >> 1) & 1;
                set.mustMultiply = flags >> 2;
                checkSet(set, "dividing " + std::to_string(size) + " " +
                                  std::to_string(complexity) + " " + std::to_string(flags));
            }
    for (int size : {2, 6})
        for (int complexity = 0; complexity < 3; ++complexity)
            for (int mode = 1; mode < 3; ++mode) {
                MMultiplyRadicalsGenerator set;
                set.numberSize = size;
                set.complexity = complexity;
                set.coefficientMode = mode;
                set.withVariables = 1;
                checkSet(set, "multiplying " + std::to_string(size) + " " +
                                  std::to_string(complexity) + " " + std::to_string(mode));
            }
    for (int size : {3, 10})
        for (int letters = 1; letters < 4; ++letters) {
            MSimplifyRadicalGenerator set;
            set.numberSize = size;
            set.variableCount = letters;
            set.coefficients = 1;
            checkSet(set, "simplifying " + std::to_string(size) + " " + std::to_string(letters));
        }
    EXPECT_GT(withLetters, 100);
}

} // namespace

namespace {

// The path a teacher takes: the chapter tree's row creates the set, its options dialog shows
// samples, a preset and OK make the questions.
TEST(AlgebraBasicsTopics, ChapterTreeRowsCreateSetsWhoseDialogMakesQuestions)
{
    QList<QListWidgetItem*> rows;
    QList<CString> classNames;
    buildChapterTree(rows, &classNames);
    for (const char* name : builtTopicClasses()) {
        const int index = classNames.indexOf(CString(name));
        ASSERT_GE(index, 0) << name;
        QListWidgetItem* row = rows.at(index);
        EXPECT_FALSE(row->font().italic()) << name;
        auto* record = static_cast<CRuntimeClass*>(row->data(Qt::UserRole).value<void*>());
        ASSERT_NE(nullptr, record) << name;
        std::unique_ptr<MGenerator> set(dynamic_cast<MGenerator*>(record->createObject()));
        ASSERT_NE(nullptr, set) << name;
        set->setAnswerFormat(8);
        MQueryOptions* dialog = set->optionsDialog();
        bool samples = false;
        whenSamplesShown(dialog, [&] {
            samples = dialog->previewQuestion(0) != nullptr;
            dialog->findChild<QPushButton*>(QStringLiteral("medium"))->click();
            dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("6"));
            dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        });
        threadSrand(11);
        EXPECT_EQ(1, set->runOptionsDialog(0, 0, 0, "Add && Continue")) << name;
        EXPECT_TRUE(samples) << name;
        ASSERT_EQ(6, set->questionCount()) << name;
        for (int i = 0; i < 6; ++i) {
            EXPECT_FALSE(set->questionAt(i)->hasInvalidPart()) << name;
            EXPECT_EQ(answerFormatMade(*set, 8), set->questionAt(i)->answerFormat()) << name;
        }

        // The set lays out on the page with its numbered questions and its answer key.
        ASSERT_EQ(1, set->setStartNumber(1));
        RecordingPaintDevice device;
        QPainter painter(&device);
        setUpPainter(&painter, 0, 1.0);
        MLayoutCursor cursor;
        applicationDocument().initLayoutCursor(cursor);
        set->drawQuestions(&painter, cursor, 0, 0, nullptr);
        auto drawn = [&](const QString& start) {
            int n = 0;
            for (const auto& record : device.texts())
                n += record.text.startsWith(start) ? 1 : 0;
            return n;
        };
        EXPECT_GE(drawn(QStringLiteral("6")), 1) << name << ": the sixth question's number";
        device.clear();
        MLayoutCursor keyCursor;
        applicationDocument().initLayoutCursor(keyCursor);
        set->drawAnswers(&painter, keyCursor, 0, 0);
        EXPECT_EQ(1, drawn(QStringLiteral("1)"))) << name << ": the answer key";
        EXPECT_EQ(1, drawn(QStringLiteral("6)"))) << name << ": the answer key";
        painter.end();
    }
    qDeleteAll(rows);
}

} // namespace
