// The multi-step special-right-triangles topic: its options and dialog (one pair of triangles
// always on), the exact completion of each kind of triangle, the given value by size, texts,
// identity values and wrong answers. Answers are checked from what each question shows by
// TopicCheck.
#include "MMultistepSpecialRightTrianglesGenerator.h"
#include "MMultistepSpecialRightTrianglesOptions.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using Generator = MMultistepSpecialRightTrianglesGenerator;

template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

std::vector<int> dialogValues(const MMultistepSpecialRightTrianglesOptions& d)
{
    return {d.multipleChoice, d.numberSize,   d.useTwo45,
            d.useTwo30,       d.useOneOfEach, d.radicalsInGiven};
}

double valueOf(const MExpression& e)
{
    double value = NAN;
    e.evaluate(value);
    return value;
}

MExpression root(int n)
{
    MExpression r;
    makeSquareRoot(r, MExpression(n));
    return r;
}

void collectLabels(const MShape& shape, std::vector<const MLabel*>& labels)
{
    for (int i = 0; i < shape.count(); ++i) {
        if (auto* label = dynamic_cast<const MLabel*>(shape.elementAt(i)))
            labels.push_back(label);
        else if (auto* inner = dynamic_cast<const MShape*>(shape.elementAt(i)))
            collectLabels(*inner, labels);
    }
}

TEST(MultistepSpecialRightTrianglesTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    Generator set;
    EXPECT_EQ((std::vector<int>{0, 3, 0, 0, 1, 1}), dialogValues(*set.typedOptions()));
    EXPECT_EQ(savedTopicWith("MMultistepSpecialRightTrianglesGenerator",
                             topicInts({1, 0, 3, 0, 0, 1, 1})),
              savedBytes(set));
    EXPECT_EQ(QStringLiteral("Multi-step Special Right Triangles Problems"),
              set.optionsDialog()->windowTitle());
}

TEST(MultistepSpecialRightTrianglesTopic, PresetsSetTheirColumnsAndKeepTheQuestionType)
{
    Generator set;
    MMultistepSpecialRightTrianglesOptions& dialog = *set.typedOptions();
    dialog.multipleChoice = 1;
    dialog.setEasyOptions();
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0, 0, 0}), dialogValues(dialog));
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 3, 0, 0, 1, 1}), dialogValues(dialog));
    dialog.setHardOptions();
    EXPECT_EQ((std::vector<int>{1, 5, 0, 1, 1, 1}), dialogValues(dialog));
    dialog.updateData(false);
    EXPECT_TRUE(child<QCheckBox>(set, "IDC_CHECK2")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(set, "IDC_CHECK1")->isChecked());
}

// The range label follows the slider; turning every pair off in the dialog turns two 45-45-90
// triangles back on, on the widget and in the options.
TEST(MultistepSpecialRightTrianglesTopic, DialogKeepsOnePairAndShowsTheLargestNumber)
{
    Generator set;
    MMultistepSpecialRightTrianglesOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    auto* slider = child<QSlider>(set, "numRange");
    auto* label = child<QLabel>(set, "rangeLabel");
    ASSERT_TRUE(slider && label);
    for (const auto& row : {std::pair<int, const char*>{0, "3"}, {5, "14"}, {9, "200"}}) {
        slider->setValue(row.first);
        dialog.optionsChanged();
        EXPECT_EQ(QString::fromLatin1(row.second), label->text());
    }
    child<QCheckBox>(set, "IDC_CHECK3")->setChecked(false);
    dialog.optionsChanged();
    EXPECT_TRUE(child<QCheckBox>(set, "IDC_CHECK1")->isChecked());
    EXPECT_EQ(1, dialog.useTwo45);
    EXPECT_EQ(0, dialog.useOneOfEach);
}

// Each kind completed from each side, against the ratios written out by hand.
TEST(MultistepSpecialRightTrianglesTopic, CompletesEachKindFromEachSide)
{
    struct Row
    {
        int kind;
        int known;
        MExpression value;
        double hypotenuse, second, third;
    };
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
    const Row rows[] = {
        {0, 1, MExpression(6), 6, 6 / r2, 6 / r2},
        {0, 2, MExpression(5), 5 * r2, 5, 5},
        {0, 3, MExpression(3) * root(2), 6, 3 * r2, 3 * r2},
        {1, 1, MExpression(10), 10, 5 * r3, 5},
        {1, 3, MExpression(4), 8, 4 * r3, 4},
        {1, 2, MExpression(9), 6 * r3, 9, 3 * r3},
        {1, 2, MExpression(2) * root(3), 4, 2 * r3, 2},
    };
    for (const Row& row : rows) {
        MExpression sides[4] = {MExpression(0), MExpression(0), MExpression(0), MExpression(0)};
        sides[row.known] = row.value;
        Generator::completeTriangle(row.kind, sides);
        EXPECT_NEAR(row.hypotenuse, valueOf(sides[1]), 1e-12) << row.kind << " " << row.known;
        EXPECT_NEAR(row.second, valueOf(sides[2]), 1e-12) << row.kind << " " << row.known;
        EXPECT_NEAR(row.third, valueOf(sides[3]), 1e-12) << row.kind << " " << row.known;
    }
}

// Two 45-45-90 triangles without radicals: the given length is a whole number from N/2 to N,
// and x is half of it (hypotenuse given, leg asked) or twice it.
TEST(MultistepSpecialRightTrianglesTopic, TwoFortyFivesHalveOrDoubleAWholeGivenNumber)
{
    Generator set;
    set.useTwo45 = 1;
    set.useOneOfEach = 0;
    set.radicalsInGiven = 0;
    set.numberSize = 6; // N = 20
    set.optionsToDialog();
    std::set<double> ratios;
    for (auto& question : makeTopicQuestions(set, 40, 17)) {
        ASSERT_TRUE(question);
        const MMathList statement = question->statement();
        std::vector<const MLabel*> labels;
        collectLabels(*statement.itemAt(0)->shape(), labels);
        double given = NAN;
        for (const MLabel* label : labels) {
            const MMathList& content = label->content();
            if (content.count() == 1 && content.itemAt(0)->expression())
                content.itemAt(0)->expression()->evaluate(given);
        }
        ASSERT_FALSE(std::isnan(given));
        EXPECT_EQ(std::floor(given), given);
        EXPECT_GE(given, 10);
        EXPECT_LE(given, 20);
        MMathList answer;
        question->getChoice(question->answerIndex(), answer);
        ratios.insert(valueOf(*answer.itemAt(0)->expression()) / given);
        EXPECT_EQ(0, question->idConst(1));
    }
    EXPECT_EQ((std::set<double>{0.5, 2.0}), ratios);
}

// Texts, topic code, the kinds' code, multiple choice of five distinct single values.
TEST(MultistepSpecialRightTrianglesTopic, TextsIdentityAndChoices)
{
    Generator set;
    set.useTwo45 = set.useTwo30 = set.useOneOfEach = 1;
    set.multipleChoice = 1;
    set.optionsToDialog();
    std::set<int> kinds;
    for (auto& question : makeTopicQuestions(set, 40, 23)) {
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, 428, 8).isEmpty());
        kinds.insert(question->idConst(1));
        EXPECT_STREQ("Find the missing side lengths.  Leave your answer as a radical in simplest "
                     "form: ",
                     question->prompt().text());
        for (int i = 0; i < 5; ++i) {
            MMathList choice;
            question->getChoice(i, choice);
            ASSERT_EQ(1, choice.count());
            EXPECT_GT(valueOf(*choice.itemAt(0)->expression()), 0);
        }
    }
    EXPECT_EQ((std::set<int>{0, 1, 10, 11}), kinds);
    EXPECT_STREQ("Find the missing side lengths.  Leave your answers as radicals in simplest "
                 "form.",
                 set.topicDirections().text());
    // The page title-cases the description.
    EXPECT_STREQ("Multi-Step Special Right Triangles", set.description().text());
}

// The angle measures are wedged into their corners by their printed ink, so that the degree
// sign's empty nominal box below never lets the digits sit on the base; every pairing of
// triangles, sizes of number and radicals or not.
TEST(MultistepSpecialRightTrianglesTopic, LabelsKeepOffTheLines)
{
    constexpr double kMargin = 0;
    for (int pairs = 1; pairs < 8; ++pairs) {
        for (int numberSize : {0, 4, 9}) {
            for (int radicals = 0; radicals < 2; ++radicals) {
                Generator set;
                set.useTwo45 = pairs & 1;
                set.useTwo30 = (pairs >> 1) & 1;
                set.useOneOfEach = (pairs >> 2) & 1;
                set.numberSize = numberSize;
                set.radicalsInGiven = radicals;
                set.optionsToDialog();
                int checked = 0;
                for (auto& question : makeTopicQuestions(set, 12, 40 + pairs)) {
                    ASSERT_TRUE(question);
                    const MMathList statement = question->statement();
                    for (int i = 0; i < statement.count(); ++i) {
                        if (const MShape* figure = statement.itemAt(i)->shape()) {
                            ++checked;
                            EXPECT_EQ("",
                                      labelsNearLineInk(*figure, kMargin).join("; ").toStdString())
                                << "pairs " << pairs << " range " << numberSize << " radicals "
                                << radicals;
                        }
                    }
                }
                EXPECT_EQ(12, checked);
            }
        }
    }
}

// A saved set with every pair off draws two 45-45-90 triangles and opens with that box on;
// values out of range come back into range, a size outside the slider is kept.
TEST(MultistepSpecialRightTrianglesTopic, DamagedOrEmptyOptionsLoadIntoRange)
{
    struct Row
    {
        std::vector<qint32> stored;
        std::vector<int> loaded;
    };
    const Row rows[] = {
        {{0, 3, 0, 0, 0, 0}, {0, 3, 1, 0, 0, 0}},
        {{7, 42, 9, 5, -1, 3}, {1, 42, 1, 1, 0, 1}},
        {{-1, -3, -4, -2, -1, -1}, {0, -3, 1, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        Generator set;
        std::vector<qint32> ints = {1};
        ints.insert(ints.end(), row.stored.begin(), row.stored.end());
        QByteArray bytes;
        for (qint32 v : ints)
            bytes += topicInts({v});
        loadBytes(set, savedTopicWith("MMultistepSpecialRightTrianglesGenerator", bytes));
        EXPECT_EQ(row.loaded, dialogValues(*set.typedOptions()));
        for (auto& question : makeTopicQuestions(set, 3, 5)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, 428, question->answerFormat()).isEmpty());
        }
    }
}

} // namespace
