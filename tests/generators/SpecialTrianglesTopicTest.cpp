// The special-right-triangles topic: its options and dialog, its side values and their ratios,
// its texts, identity values and wrong choices, and the wrong-answer ratio it shares with the
// multi-step topic. Answers are checked from what each question shows by TopicCheck.
#include "MSpecialTrianglesGenerator.h"
#include "MSpecialTrianglesOptions.h"
#include "ScaleBySpecialRatio.h"
#include "TopicTestSupport.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using Generator = MSpecialTrianglesGenerator;

template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

std::vector<int> dialogValues(const MSpecialTrianglesOptions& d)
{
    return {d.multipleChoice, d.numberSize, d.triangleKind};
}

double valueOf(const MExpression& e)
{
    double value = NAN;
    e.evaluate(value);
    return value;
}

// The two values of an answer list "x = a,  y = b", by the letters' order.
std::vector<double> answerValues(const MExpQuestion& question, int index)
{
    MMathList list;
    question.getChoice(index, list);
    std::vector<double> values;
    for (int i = 0; i < list.count(); ++i) {
        if (const MEquation* e = list.itemAt(i)->equation())
            values.push_back(valueOf(e->rightSide()));
    }
    return values;
}

TEST(SpecialTrianglesTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    Generator set;
    EXPECT_EQ((std::vector<int>{0, 3, 2}), dialogValues(*set.typedOptions()));
    EXPECT_EQ(savedTopicWith("MSpecialTrianglesGenerator", topicInts({1, 0, 3, 2})),
              savedBytes(set));
    EXPECT_EQ(QStringLiteral("Special Triangles"), set.optionsDialog()->windowTitle());
    // The set names no directions or description until it makes a question.
    EXPECT_STREQ("", set.topicDirections().text());
}

TEST(SpecialTrianglesTopic, PresetsSetTheirColumnsAndKeepTheQuestionType)
{
    Generator set;
    MSpecialTrianglesOptions& dialog = *set.typedOptions();
    dialog.multipleChoice = 1;
    dialog.setEasyOptions();
    EXPECT_EQ((std::vector<int>{1, 1, 0}), dialogValues(dialog));
    dialog.updateData(false);
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_RADIO1")->isChecked());
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 3, 2}), dialogValues(dialog));
    dialog.setHardOptions();
    EXPECT_EQ((std::vector<int>{1, 9, 2}), dialogValues(dialog));
    dialog.updateData(false);
    EXPECT_TRUE(child<QAbstractButton>(set, "IDC_RADIO3")->isChecked());
}

TEST(SpecialTrianglesTopic, RangeLabelShowsTheLargestNumber)
{
    Generator set;
    MSpecialTrianglesOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    auto* slider = child<QSlider>(set, "numRange");
    auto* label = child<QLabel>(set, "rangeLabel");
    ASSERT_TRUE(slider && label);
    EXPECT_EQ(9, slider->maximum());
    for (const auto& row : {std::pair<int, const char*>{0, "4"}, {3, "10"}, {9, "500"}}) {
        slider->setValue(row.first);
        dialog.optionsChanged();
        EXPECT_EQ(QString::fromLatin1(row.second), label->text());
    }
    EXPECT_EQ(13, MSpecialTrianglesOptions::largestNumberFor(10));
    EXPECT_EQ(13, MSpecialTrianglesOptions::largestNumberFor(-1));
}

// The sides keep 1 : 1 : √2 and 1 : √3 : 2 exactly (as values), and the multiplier stays within
// the size: the multiplier is at most N or N/2 times √6, the base hypotenuse at most 2.
TEST(SpecialTrianglesTopic, SidesKeepTheirRatiosAndSize)
{
    threadSrand(7);
    for (int largest : {4, 10, 500}) {
        for (int kind : {0, 1}) {
            for (int i = 0; i < 60; ++i) {
                const Generator::Sides s = Generator::makeSides(kind, largest);
                const double h = valueOf(s.hypotenuse), a = valueOf(s.second), b = valueOf(s.third);
                ASSERT_GT(b, 0);
                if (kind == 0) {
                    EXPECT_TRUE(s.second.isEqual(s.third));
                    EXPECT_NEAR(std::sqrt(2.0), h / a, 1e-12);
                } else {
                    EXPECT_NEAR(std::sqrt(3.0), a / b, 1e-12);
                    EXPECT_NEAR(2.0, h / b, 1e-12);
                }
                EXPECT_LE(h, std::sqrt(6.0) * largest + 1e-9);
            }
        }
    }
}

// The ratio changes the value by one of √2, 2, √3, √3/2, up or down, and each of the eight
// results turns up.
TEST(SpecialTrianglesTopic, ScaleBySpecialRatioUsesTheFourFactorsBothWays)
{
    threadSrand(11);
    const std::set<long> expected = {
        std::lround(10000 * std::sqrt(2.0)), 20000,
        std::lround(10000 * std::sqrt(3.0)), std::lround(10000 * std::sqrt(3.0) / 2),
        std::lround(10000 / std::sqrt(2.0)), 5000,
        std::lround(10000 / std::sqrt(3.0)), std::lround(20000 / std::sqrt(3.0))};
    std::set<long> seen;
    for (int i = 0; i < 400; ++i) {
        const MExpression scaled = scaleBySpecialRatio(MExpression(10000));
        seen.insert(std::lround(valueOf(scaled)));
    }
    EXPECT_EQ(expected, seen);
}

// Texts by the kind option; the answer is two equations of the figure's two letters; the
// identity values are the topic code and the sides' hashes.
TEST(SpecialTrianglesTopic, TextsAnswersAndIdentityByKind)
{
    const char* descriptions[] = {"45-45-90 Triangles", "30-60-90 Triangles", "Special Triangles"};
    for (int kind = 0; kind < 3; ++kind) {
        Generator set;
        set.triangleKind = kind;
        set.multipleChoice = 1;
        set.optionsToDialog();
        for (auto& question : makeTopicQuestions(set, 15, 40 + kind)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, 423, 8).isEmpty());
            EXPECT_STREQ("Find the missing side lengths: ", question->prompt().text());
            const std::vector<double> answer = answerValues(*question, question->answerIndex());
            ASSERT_EQ(2u, answer.size());
            // Two of hypotenuse and legs: in a 45-45-90 either equal or √2 apart; in a
            // 30-60-90 apart by √3, 2 or 2/√3.
            const double ratio = std::max(answer[0], answer[1]) / std::min(answer[0], answer[1]);
            bool known = false;
            for (double r : {1.0, std::sqrt(2.0), std::sqrt(3.0), 2.0, 2 / std::sqrt(3.0)})
                known = known || std::fabs(ratio - r) < 1e-9;
            EXPECT_TRUE(known) << ratio;
            for (int i = 1; i < 5; ++i)
                EXPECT_EQ(2u, answerValues(*question, i).size());
            EXPECT_EQ(0, question->idConst(5));
            EXPECT_EQ(0, question->idConst(6));
        }
        EXPECT_STREQ("Find the missing side lengths.  Leave your answers as radicals in simplest "
                     "form.",
                     set.topicDirections().text());
        EXPECT_STREQ(descriptions[kind], set.description().text());
    }
}

// No line of the figure runs through a label's printed ink: the 30° corner's measure is wedged
// between its arms. Each kind and size of numbers.
TEST(SpecialTrianglesTopic, LabelsKeepOffTheLines)
{
    int thirties = 0;
    for (int kind = 0; kind < 3; ++kind) {
        for (int size : {0, 9}) {
            Generator set;
            set.triangleKind = kind;
            set.numberSize = size;
            set.optionsToDialog();
            for (auto& question : makeTopicQuestions(set, 40, 60 + kind)) {
                ASSERT_TRUE(question);
                const MMathList statement = question->statement();
                ASSERT_EQ(1, statement.count());
                const MShape* figure = statement.itemAt(0)->shape();
                ASSERT_NE(nullptr, figure);
                thirties += topicFigureText(*figure).contains(QString::fromUtf8("30\xC2\xB0"));
                EXPECT_EQ("", labelsNearLineInk(*figure, 0).join("; ").toStdString())
                    << "kind " << kind << " size " << size;
            }
        }
    }
    EXPECT_GT(thirties, 10);
}

// Showing one leg or the other of the same 45-45-90 triangle is the same question; the shown
// side code never says 3 for that kind.
TEST(SpecialTrianglesTopic, EitherLegOfAFortyFiveIsTheSameQuestion)
{
    Generator set;
    set.triangleKind = 0;
    set.optionsToDialog();
    std::set<int> codes;
    for (auto& question : makeTopicQuestions(set, 60, 9)) {
        ASSERT_TRUE(question);
        codes.insert(question->idConst(4));
        EXPECT_EQ(question->idConst(2), question->idConst(3));
    }
    EXPECT_EQ((std::set<int>{1, 2}), codes);
}

// With the hypotenuse of a 45-45-90 shown both answers are equal, and most wrong choices repeat
// one value for both letters too.
TEST(SpecialTrianglesTopic, EqualAnswersMostlyGetEqualWrongPairs)
{
    Generator set;
    set.triangleKind = 0;
    set.multipleChoice = 1;
    set.optionsToDialog();
    int equalAnswers = 0, wrong = 0, equalWrong = 0;
    for (auto& question : makeTopicQuestions(set, 80, 13)) {
        ASSERT_TRUE(question);
        const std::vector<double> answer = answerValues(*question, question->answerIndex());
        if (std::fabs(answer[0] - answer[1]) > 1e-9)
            continue;
        ++equalAnswers;
        for (int i = 0; i < 5; ++i) {
            if (i == question->answerIndex())
                continue;
            const std::vector<double> pair = answerValues(*question, i);
            ++wrong;
            equalWrong += std::fabs(pair[0] - pair[1]) < 1e-9 ? 1 : 0;
        }
    }
    ASSERT_GT(equalAnswers, 10);
    EXPECT_GT(equalWrong * 10, wrong * 7);
}

// Stored values outside their ranges come back to ones a builder handles; a size outside the
// slider is kept and means 13.
TEST(SpecialTrianglesTopic, DamagedOptionsLoadIntoRange)
{
    struct Row
    {
        std::vector<qint32> stored;
        std::vector<int> loaded;
    };
    const Row rows[] = {
        {{7, 42, 9}, {1, 42, 2}},
        {{-1, -3, -4}, {0, -3, 0}},
    };
    for (const Row& row : rows) {
        Generator set;
        loadBytes(set, savedTopicWith("MSpecialTrianglesGenerator",
                                      topicInts({1, row.stored[0], row.stored[1], row.stored[2]})));
        EXPECT_EQ(row.loaded, dialogValues(*set.typedOptions()));
        for (auto& question : makeTopicQuestions(set, 3, 5)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, 423, question->answerFormat()).isEmpty());
        }
    }
}

} // namespace
