// The topic "Isosceles and equilateral triangles": saved options and their normalisation, the
// texts by mode, the size of numbers, the isosceles triangle it builds on, what its questions
// offer in each mode, and the options dialog on its real widgets.
#include "MIsoscelesEquilateralTrianglesGenerator.h"
#include "MIsoscelesEquilateralTrianglesOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "LabelInk.h"
#include "MAttemptBudget.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MTriangle.h"
#include "NumericHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const char kClass[] = "MIsoscelesEquilateralTrianglesGenerator";
const QChar kDegree(0x00B0);

using V = MIsoscelesEquilateralTrianglesValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// A set read from a saved list by position (the table's version, then each option in saved
// order): for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

// Every label's text in the figure of the statement, nested shapes included.
void collectLabelTexts(const MShape& shape, QStringList& texts)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element))
            texts << QString::fromUtf8(label->content().plainText().text()).trimmed();
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectLabelTexts(*inner, texts);
    }
}

QStringList figureLabels(const MExpQuestion& question)
{
    QStringList texts;
    const MMathList statement = question.statement();
    const MMathObject* item = statement.itemAt(0);
    if (item && item->shape())
        collectLabelTexts(*item->shape(), texts);
    return texts;
}

} // namespace

TEST(IsoscelesEquilateralTrianglesTopic, NewSetsSaveVersionOneAndTheSevenDefaults)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 4, 0, 1, 0, 1, 0}), set->optionsData());
    auto* typed = dynamic_cast<MIsoscelesEquilateralTrianglesGenerator*>(set.get());
    ASSERT_NE(nullptr, typed);
    std::unique_ptr<MIsoscelesEquilateralTrianglesGenerator> copy = roundTripped(*typed);
    EXPECT_EQ(set->optionsData(), copy->optionsData());
}

TEST(IsoscelesEquilateralTrianglesTopic, DamagedListsAreNormalisedAndNewerOnesRefused)
{
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        // Switches outside 0..1 go to the nearer end; a size outside the slider stays and
        // means the largest number 13.
        {{1, 1, 17, 5, -2, 3, 9, -1}, {1, 1, 17, 1, 0, 1, 1, 0}},
        {{1, 0, -4, 0, 7, 0, 0, 1}, {1, 0, -4, 0, 1, 0, 0, 1}},
        // A version 0 list reads like version 1.
        {{0, 0, 2, 1, 1, 1, 1, 1}, {1, 0, 2, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        const int format = c.stored.begin()[1] == 1 ? 8 : 9;
        for (const auto& question : makeTopicQuestions(*set, 4, 3)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, 434, format).isEmpty());
        }
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 4, 0, 1, 0, 1, 0}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 4}))),
                 MArchiveException);
}

TEST(IsoscelesEquilateralTrianglesTopic, LargestNumberBySliderPosition)
{
    const int expected[10] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 200};
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(expected[position],
                  MIsoscelesEquilateralTrianglesGenerator::largestNumberFor(position));
    EXPECT_EQ(13, MIsoscelesEquilateralTrianglesGenerator::largestNumberFor(-1));
    EXPECT_EQ(13, MIsoscelesEquilateralTrianglesGenerator::largestNumberFor(10));
}

TEST(IsoscelesEquilateralTrianglesTopic, IsoscelesTriangleHasItsApexAtVertexTwo)
{
    const struct
    {
        double apex;
        double base;
        double apexAngle;
    } cases[] = {{40, 0, 40}, {0, 50, 80}, {100, 10, 100}};
    for (const auto& c : cases) {
        MAttemptBudget budget;
        std::unique_ptr<MTriangle> t(MIsoscelesEquilateralTrianglesGenerator::makeIsoscelesTriangle(
            c.apex, c.base, 1500, budget));
        ASSERT_NE(nullptr, t);
        EXPECT_NEAR(c.apexAngle, t->angle2(), 1e-9);
        EXPECT_NEAR(t->angle1(), t->angle3(), 1e-9);
        EXPECT_NEAR(t->side1Length(), t->side2Length(), 1e-9);
        EXPECT_NEAR(1500, t->longestSideLength(), 1e-9);
    }
    // A drawn apex is even and never within 10 of 60, so the base angles are whole.
    threadSrand(5);
    for (int i = 0; i < 300; ++i) {
        MAttemptBudget budget;
        std::unique_ptr<MTriangle> t(
            MIsoscelesEquilateralTrianglesGenerator::makeIsoscelesTriangle(0, 0, 1500, budget));
        ASSERT_NE(nullptr, t);
        const int apex = roundToInt(t->angle2());
        EXPECT_NEAR(apex, t->angle2(), 1e-9);
        EXPECT_EQ(0, apex % 2) << apex;
        EXPECT_TRUE(apex >= 24 && apex <= 130 && std::abs(apex - 60) >= 10) << apex;
    }
    // The redraw spends from the question's budget and gives up once it is spent.
    MAttemptBudget spent(0);
    EXPECT_EQ(nullptr,
              MIsoscelesEquilateralTrianglesGenerator::makeIsoscelesTriangle(0, 0, 1500, spent));
}

TEST(IsoscelesEquilateralTrianglesTopic, TextsAnswersAndChoicesFollowTheMode)
{
    const struct
    {
        std::initializer_list<TopicOptionSetting<V>> options;
        const char* description;
        bool degrees;
    } cases[] = {
        {{{&V::multipleChoice, 1}, {&V::numberSize, 0}, {&V::findAngle, 0}, {&V::extraLines, 0}},
         "Isosceles and Equilateral Triangles: Sides",
         false},
        {{{&V::multipleChoice, 1},
          {&V::numberSize, 0},
          {&V::manyTriangles, 1},
          {&V::findAngle, 0},
          {&V::solveForX, 1},
          {&V::extraLines, 0}},
         "Isosceles and Equilateral Triangles: Sides, Solve for x",
         false},
        {{{&V::multipleChoice, 1}, {&V::outsideAngles, 1}},
         "Isosceles and Equilateral Triangles: Angles",
         true},
        {{{&V::multipleChoice, 1},
          {&V::manyTriangles, 1},
          {&V::solveForX, 1},
          {&V::outsideAngles, 1}},
         "Isosceles and Equilateral Triangles: Angles, Solve for x",
         false},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = setWith(c.options);
        for (const auto& question : makeTopicQuestions(*set, 12, 7)) {
            ASSERT_NE(nullptr, question) << c.description;
            EXPECT_TRUE(topicQuestionShapeFaults(*question, 434, 8).isEmpty()) << c.description;
            EXPECT_EQ(CString("Find the value of [x]."), set->topicDirections());
            EXPECT_EQ(CString(c.description), set->description());
            EXPECT_EQ(CString("Find the value of [x]: "), CString(question->prompt()));
            for (int i = 0; i < 5; ++i) {
                const QString text = topicChoiceText(*question, i);
                EXPECT_EQ(c.degrees, text.endsWith(kDegree)) << text.toStdString();
            }
        }
    }
}

// No measure, name or length prints on a stroke: the page shrinks the figure and keeps its text
// its size, so ink that grazes a side, a drawn-on side or an arc at full size prints touching it.
// Every preset, both answer formats, the figures of the choices too.
TEST(IsoscelesEquilateralTrianglesTopic, LabelsPrintClearOfTheStrokes)
{
    // Two printer dots at 300 dots an inch, in figure units.
    constexpr double kClearance = 2 * 1440.0 / 300;
    int figures = 0;
    for (TopicStart preset : kEveryTopicStart) {
        for (int format : {8, 9}) {
            std::unique_ptr<MGenerator> set = makeTopicSet(kClass, preset, format);
            ASSERT_TRUE(set);
            QStringList touching;
            for (int seed = 1; seed <= 80; ++seed) {
                std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, quint32(seed));
                ASSERT_TRUE(question) << topicStartName(preset) << " seed " << seed;
                const MMathList statement = question->statement();
                for (int i = 0; i < statement.count(); ++i) {
                    const MShape* figure = statement.itemAt(i)->shape();
                    if (!figure)
                        continue;
                    ++figures;
                    if (!labelsClearOfInk(*figure, kClearance))
                        touching << QString::number(seed);
                }
            }
            EXPECT_TRUE(touching.isEmpty()) << topicStartName(preset) << " format " << format
                                            << ": seeds " << touching.join(", ").toStdString();
        }
    }
    EXPECT_GT(figures, 400);
}

// Slider position 0: lengths 1 to 3, numeric wrong lengths 5 to 10, values of x ±1 to ±3.
TEST(IsoscelesEquilateralTrianglesTopic, SmallestNumbersStayInTheirRanges)
{
    std::unique_ptr<MGenerator> numeric = setWith(
        {{&V::multipleChoice, 1}, {&V::numberSize, 0}, {&V::findAngle, 0}, {&V::extraLines, 0}});
    for (const auto& question : makeTopicQuestions(*numeric, 20, 11)) {
        ASSERT_NE(nullptr, question);
        // The figure states the known side and x; x is that side's length.
        const QStringList labels = figureLabels(*question);
        ASSERT_EQ(2, labels.size());
        const QString known = labels.contains(QStringLiteral("x"))
                                  ? labels.at(1 - labels.indexOf(QStringLiteral("x")))
                                  : QString();
        const int answer = topicChoiceText(*question, question->answerIndex()).toInt();
        EXPECT_EQ(known.toInt(), answer);
        EXPECT_TRUE(answer >= 1 && answer <= 3) << answer;
        for (int i = 0; i < 5; ++i) {
            if (i == question->answerIndex())
                continue;
            const int wrong = topicChoiceText(*question, i).toInt();
            EXPECT_TRUE(wrong >= 5 && wrong <= 10) << wrong;
        }
    }
    std::unique_ptr<MGenerator> solve = setWith({{&V::multipleChoice, 1},
                                                 {&V::numberSize, 0},
                                                 {&V::findAngle, 0},
                                                 {&V::solveForX, 1},
                                                 {&V::extraLines, 0}});
    for (const auto& question : makeTopicQuestions(*solve, 20, 12)) {
        ASSERT_NE(nullptr, question);
        for (int i = 0; i < 5; ++i) {
            const int value = std::abs(topicChoiceText(*question, i).toInt());
            EXPECT_TRUE(value >= 1 && value <= 3) << value;
        }
    }
}

TEST(IsoscelesEquilateralTrianglesTopic, IdentityValuesHoldTheModeAndTheValues)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::findAngle, 0}, {&V::solveForX, 1}});
    for (const auto& question : makeTopicQuestions(*set, 10, 21)) {
        ASSERT_NE(nullptr, question);
        EXPECT_EQ(434, question->idConst(0));
        EXPECT_EQ(0, question->idConst(1));
        EXPECT_EQ(1, question->idConst(2));
        const int known = question->idConst(3);
        const int x = question->idConst(4);
        const int coefficient = question->idConst(5);
        const int constant = question->idConst(6);
        // The side's expression takes the known length at the answer's x.
        EXPECT_TRUE(known >= 6 && known <= 12) << known;
        EXPECT_EQ(known, coefficient * x + constant);
        EXPECT_EQ(x, topicChoiceText(*question, question->answerIndex()).toInt());
    }
}

// With "Find missing side" chosen the outside-angles box is disabled but keeps its state; the
// size label shows the largest number of the slider's position.
TEST(IsoscelesEquilateralTrianglesTopic, DialogOnTheRealWidgets)
{
    std::unique_ptr<MGenerator> set =
        setWith({{&V::numberSize, 9}, {&V::manyTriangles, 1}, {&V::outsideAngles, 1}});
    MQueryOptions* dialog = set->optionsDialog();
    bool enabledForAngles = false;
    bool enabledForSides = true;
    bool keptChecked = false;
    QString largest;
    QString smallest;
    whenSamplesShown(dialog, [&] {
        auto* outside = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_FANCYANGLES"));
        enabledForAngles = outside->isEnabled();
        largest = dialog->findChild<QLabel*>(QStringLiteral("rangeLabel"))->text();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_FINDSIDE"))->click();
        enabledForSides = outside->isEnabled();
        keptChecked = outside->isChecked();
        auto* slider = dialog->findChild<QSlider*>(QStringLiteral("numRange"));
        slider->setValue(0);
        emit slider->sliderReleased();
        smallest = dialog->findChild<QLabel*>(QStringLiteral("rangeLabel"))->text();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_TRUE(enabledForAngles);
    EXPECT_FALSE(enabledForSides);
    EXPECT_TRUE(keptChecked);
    EXPECT_EQ(QStringLiteral("200"), largest);
    EXPECT_EQ(QStringLiteral("3"), smallest);
    EXPECT_EQ(topicInts({1, 0, 0, 1, 0, 0, 1, 1}), set->optionsData());
}
