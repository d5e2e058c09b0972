// The topic "Multi-step Trig. Problems": saved options and the rule that the three-step area
// draws the altitude, the texts of each problem type, the chain of rounded steps recomputed from
// the labels of the figure, and the options dialog on its real widgets.
#include "MMultistepTrigProblemsGenerator.h"
#include "MMultistepTrigProblemsOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MTriangle.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

const char kClass[] = "MMultistepTrigProblemsGenerator";
const int kCode = MMultistepTrigProblemsGenerator::kTopicCode;

using V = MMultistepTrigProblemsValues;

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

double tenth(double value)
{
    return std::floor(value * 10 + 0.5) / 10;
}

void collect(const MShape& shape, std::vector<const MLabel*>& labels)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element))
            labels.push_back(label);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collect(*inner, labels);
    }
}

} // namespace

TEST(MultistepTrigProblemsTopic, OptionsPresetsAndTexts)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 1, 1}), set->optionsData());
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 1, 0}},
                  {TopicStart::Medium, {1, 1, 1, 1}},
                  {TopicStart::Hard, {1, 1, 0, 2}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }
    // As the set shows it once a question is made: in title case.
    const char* descriptions[] = {"Two-Step Trig Problems, Find Missing Side",
                                  "Three-Step Trig Problems, Find Area of Triangle",
                                  "Four-Step Trig Problems, Find Area of Triangle"};
    const char* rounding = "Round intermediate values to the nearest tenth.  Use the rounded "
                           "values to calculate the next value.  Round your final answer to the "
                           "nearest tenth";
    for (int type = 0; type < 3; ++type) {
        std::unique_ptr<MGenerator> made = setWith({{&V::questionKind, type}});
        const auto questions = makeTopicQuestions(*made, 1, 5);
        ASSERT_NE(nullptr, questions[0]);
        EXPECT_STREQ(descriptions[type], made->description().text());
        const QString start = type == 0
                                  ? QStringLiteral("Find the length of the side labeled [x].  ")
                                  : QStringLiteral("Find the area of each triangle.  ");
        EXPECT_EQ(start + QLatin1String(rounding) + QStringLiteral("."),
                  QString::fromUtf8(made->topicDirections().text()));
        EXPECT_EQ(start + QLatin1String(rounding) + QStringLiteral(": "),
                  QString::fromUtf8(questions[0]->prompt().text()));
    }
}

// Out-of-range values are brought into range, and a three-step area always draws its altitude,
// as the dialog insists; a newer list is refused.
TEST(MultistepTrigProblemsTopic, DamagedListsAreNormalisedAndNewerOnesRefused)
{
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 0, 2}, {1, 1, 0, 2}},
        {{1, 0, 0, 1}, {1, 0, 1, 1}},
        {{1, 5, -2, 9}, {1, 1, 0, 2}},
        {{0, -3, 7, -1}, {1, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = loadedWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        for (const auto& question : makeTopicQuestions(*set, 4, 11)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 1, 1}))),
                 MLoadingFutureVersionException);
}

// The given length is 5 to 50, the base angles sum to 40 .. 140 away from 90; one length is given,
// "x" is written only where a side is asked, and no label crosses the figure. The chain of
// rounded steps is recomputed from the figure by the topic's check.
TEST(MultistepTrigProblemsTopic, EachTypeWritesOneGivenLengthAndTheUnknownWhereAsked)
{
    for (int type = 0; type < 3; ++type) {
        for (int altitude = 0; altitude < 2; ++altitude) {
            SCOPED_TRACE(
                QStringLiteral("type %1 altitude %2").arg(type).arg(altitude).toStdString());
            std::unique_ptr<MGenerator> set = setWith(
                {{&V::multipleChoice, 1}, {&V::drawAltitude, altitude}, {&V::questionKind, type}});
            for (const auto& question : makeTopicQuestions(*set, 25, 7 + type)) {
                ASSERT_NE(nullptr, question);
                ASSERT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
                EXPECT_EQ(type, question->idConst(3));
                EXPECT_EQ(type == 1 ? 1 : altitude, question->idConst(4));
                const int sum = question->idConst(1);
                EXPECT_GE(sum, 40);
                EXPECT_LE(sum, 140);
                EXPECT_GT(std::abs(sum - 90), 5);
                const int g10 = question->idConst(2);
                EXPECT_EQ(0, g10 % 10);
                EXPECT_GE(g10, 50);
                EXPECT_LE(g10, 500);
                const MMathList statement = question->statement();
                ASSERT_EQ(1, statement.count());
                const MShape* figure = statement.itemAt(0)->shape();
                ASSERT_NE(nullptr, figure);
                std::vector<const MLabel*> labels;
                collect(*figure, labels);
                int unknowns = 0, lengths = 0;
                for (const MLabel* label : labels) {
                    const QString text = QString::fromUtf8(label->content().plainText().text());
                    if (text.contains(QLatin1String("x")))
                        ++unknowns;
                    else if (!text.endsWith(QChar(0x00B0)))
                        ++lengths;
                }
                EXPECT_EQ(type == 0 ? 1 : 0, unknowns);
                EXPECT_EQ(1, lengths);
                EXPECT_FALSE(figure->crosses(0, false));
            }
        }
    }
}

// The worked example: A = 40, B = 65, side 1 = 20 without the altitude: h = 12.9, x = 14.2.
TEST(MultistepTrigProblemsTopic, TwoStepsWithoutTheAltitude)
{
    const double h = tenth(20 * std::sin(40 * M_PI / 180));
    EXPECT_DOUBLE_EQ(12.9, h);
    EXPECT_DOUBLE_EQ(14.2, tenth(h / std::sin(65 * M_PI / 180)));
}

TEST(MultistepTrigProblemsTopic, ThreeStepsCheckAndGreyOutTheAltitude)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    bool greyedAndChecked = false, enabledAgain = false;
    whenSamplesShown(dialog, [&] {
        auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_DRAWALTITUDE"));
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO3"))->click();
        box->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO2"))->click();
        greyedAndChecked = box->isChecked() && !box->isEnabled();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO1"))->click();
        enabledAgain = box->isEnabled();
        box->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_TRUE(greyedAndChecked);
    EXPECT_TRUE(enabledAgain);
    EXPECT_EQ(QStringLiteral("Multi-step Trig. Problems"), dialog->windowTitle());
    // The two-step side, the altitude switched off.
    EXPECT_EQ(topicInts({1, 0, 0, 0}), set->optionsData());
}
