// The topic "Multi-step Pythagorean Theorem problems": saved options and their normalisation, the
// dialog on its real widgets, the texts, and each kind of figure read back as a reader sees it.
// The answers themselves are worked out again from the labels by the topic's check (TopicCheck).
#include "MMultistepPythagoreanGenerator.h"
#include "MMultistepPythagoreanOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPrintable.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using Generator = MMultistepPythagoreanGenerator;
const char kClass[] = "MMultistepPythagoreanGenerator";
const int kCode = Generator::kTopicCode;
const char kDirections[] =
    "Find the area of each triangle.  Round intermediate values to the nearest tenth.  Use the "
    "rounded values to calculate the next value.  Round your final answer to the nearest tenth.";

std::vector<int> dialogValues(const MMultistepPythagoreanOptions& d)
{
    return {d.multipleChoice, d.complexity, d.numberSize};
}

std::unique_ptr<MGenerator> setWith(std::initializer_list<qint32> stored)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

std::unique_ptr<Generator> setOf(int complexity, int numberSize, int format = 9)
{
    auto set = std::make_unique<Generator>();
    set->complexity = complexity;
    set->numberSize = numberSize;
    set->setAnswerFormat(format);
    return set;
}

// What the page shows of a number.
QString shownText(const MMathList& list)
{
    const MExpression* e =
        list.count() == 1 && list.itemAt(0) ? list.itemAt(0)->expression() : nullptr;
    return e ? QString::fromUtf8(e->text(MPrintable::FormatAsciiMath).text()) : QString();
}

double shownValue(const MMathList& list)
{
    return shownText(list).toDouble();
}

bool isTenthOrWhole(const QString& text)
{
    static const QRegularExpression tenths(QStringLiteral("^\\d+(\\.[1-9])?$"));
    return tenths.match(text).hasMatch();
}

void collect(const MShape& shape, std::vector<const MSimpleLineSegment*>& segments,
             std::vector<const MLabel*>& labels)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            segments.push_back(segment);
        else if (auto* label = dynamic_cast<const MLabel*>(element))
            labels.push_back(label);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collect(*inner, segments, labels);
    }
}

double length(const MSimpleLineSegment& s)
{
    return std::hypot(s.endPoint().x - s.startPoint().x, s.endPoint().y - s.startPoint().y);
}

// A figure as a reader sees it: its labels' values and centres, its dashed blue lines, and the
// triangle's corners (the ends of its long solid lines).
struct Reading
{
    struct Shown
    {
        double value;
        MPoint centre;
    };
    std::vector<Shown> labels;
    std::vector<const MSimpleLineSegment*> dashedBlue;
    std::vector<MPoint> corners;
    int shortLines = 0;
};

Reading read(const MExpQuestion& question)
{
    Reading r;
    const MMathList statement = question.statement();
    const MShape* figure = statement.count() == 1 ? statement.itemAt(0)->shape() : nullptr;
    EXPECT_NE(nullptr, figure);
    if (!figure)
        return r;
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(*figure, segments, labels);
    for (const MLabel* label : labels) {
        const QString text = shownText(label->content());
        EXPECT_TRUE(isTenthOrWhole(text)) << text.toStdString();
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        label->bounds(0, 0, minX, maxX, minY, maxY, false);
        r.labels.push_back({text.toDouble(), MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0)});
    }
    for (const MSimpleLineSegment* s : segments) {
        const MElementStyle& style = s->style();
        if ((style.lineStyle() & 0xF) == 1 && style.colorRef() == 0xFF0000) {
            r.dashedBlue.push_back(s);
        } else if (length(*s) < 300) {
            ++r.shortLines;
        } else {
            for (const MPoint& p : {s->startPoint(), s->endPoint()}) {
                if (std::none_of(r.corners.begin(), r.corners.end(), [&p](const MPoint& c) {
                        return std::hypot(c.x - p.x, c.y - p.y) < 2;
                    }))
                    r.corners.push_back(p);
            }
        }
    }
    return r;
}

double angleAt(const MPoint& v, const MPoint& a, const MPoint& b)
{
    const double ux = a.x - v.x, uy = a.y - v.y, vx = b.x - v.x, vy = b.y - v.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / M_PI;
}

int equalPairs(const Reading& r)
{
    int pairs = 0;
    for (size_t i = 0; i < r.labels.size(); ++i)
        for (size_t j = i + 1; j < r.labels.size(); ++j)
            pairs += r.labels[i].value == r.labels[j].value ? 1 : 0;
    return pairs;
}

std::vector<double> shownChoices(const MExpQuestion& question)
{
    std::vector<double> values;
    for (int i = 0; i < question.numChoices(); ++i) {
        MMathList choice;
        question.getChoice(i, choice);
        EXPECT_TRUE(isTenthOrWhole(shownText(choice))) << shownText(choice).toStdString();
        values.push_back(shownValue(choice));
    }
    return values;
}

double answerOf(const MExpQuestion& question)
{
    MMathList answer;
    question.getChoice(question.answerIndex(), answer);
    return shownValue(answer);
}

double tenth(double v)
{
    return std::floor(v * 10 + 0.5 + 1e-6) / 10;
}

TEST(MultistepPythagoreanTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    Generator set;
    EXPECT_EQ((std::vector<int>{0, 1, 3}), dialogValues(*set.typedOptions()));
    EXPECT_EQ(savedTopicWith(kClass, topicInts({1, 0, 1, 3})), savedBytes(set));
    EXPECT_EQ(QStringLiteral("Multi-step Pythagorean Theorem Problems"),
              set.optionsDialog()->windowTitle());
}

TEST(MultistepPythagoreanTopic, PresetsSetTheirColumnsAndKeepTheQuestionType)
{
    Generator set;
    MMultistepPythagoreanOptions& dialog = *set.typedOptions();
    dialog.multipleChoice = 1;
    const struct
    {
        void (MMultistepPythagoreanOptions::*preset)();
        std::vector<int> values;
        const char* button;
    } rows[] = {
        {&MMultistepPythagoreanOptions::setEasyOptions, {1, 0, 2}, "IDC_RADIO1"},
        {&MMultistepPythagoreanOptions::setMediumOptions, {1, 1, 4}, "IDC_RADIO2"},
        {&MMultistepPythagoreanOptions::setHardOptions, {1, 2, 6}, "IDC_RADIO3"},
    };
    for (const auto& row : rows) {
        (dialog.*row.preset)();
        EXPECT_EQ(row.values, dialogValues(dialog));
        dialog.updateData(false);
        EXPECT_TRUE(dialog.findChild<QAbstractButton*>(QLatin1String(row.button))->isChecked());
        EXPECT_EQ(row.values[2], dialog.findChild<QSlider*>(QStringLiteral("numRange"))->value());
    }
}

TEST(MultistepPythagoreanTopic, RangeLabelShowsTheLargestNumber)
{
    Generator set;
    MMultistepPythagoreanOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    auto* slider = dialog.findChild<QSlider*>(QStringLiteral("numRange"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("rangeLabel"));
    ASSERT_TRUE(slider && label);
    EXPECT_EQ(9, slider->maximum());
    const char* largest[] = {"8", "9", "10", "12", "14", "16", "20", "50", "100", "200"};
    for (int position = 9; position >= 0; --position) {
        slider->setValue(position);
        dialog.optionsChanged();
        EXPECT_EQ(QString::fromLatin1(largest[position]), label->text()) << position;
    }
    EXPECT_EQ(13, multistepPythagoreanLargestNumber(10));
    EXPECT_EQ(13, multistepPythagoreanLargestNumber(-1));
}

TEST(MultistepPythagoreanTopic, DialogExchangesComplexityAndSize)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    whenSamplesShown(dialog, [&] {
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO4"))->click();
        dialog->findChild<QSlider*>(QStringLiteral("numRange"))->setValue(8);
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_EQ(topicInts({1, 1, 3, 8}), set->optionsData());
}

TEST(MultistepPythagoreanTopic, DamagedListsAreNormalisedAndNewerOnesRefused)
{
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 3, 9}, {1, 1, 3, 9}},
        // A complexity outside 0..3 comes to its nearer end; a size off the slider stays and
        // means 13.
        {{1, 4, 7, 42}, {1, 1, 3, 42}},
        {{1, -2, -5, -1}, {1, 0, 0, -1}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MGenerator> set = setWith(c.stored);
        EXPECT_EQ(topicInts(c.normalised), set->optionsData());
        const int format = c.normalised.begin()[1] == 1 ? 8 : 9;
        for (const auto& question : makeTopicQuestions(*set, 4, 11)) {
            ASSERT_NE(nullptr, question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
        }
    }
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 1, 3}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0}))),
                 MArchiveException);
}

TEST(MultistepPythagoreanTopic, AnswerFormatSwitchesTheQuestionType)
{
    Generator set;
    EXPECT_EQ(1, set.setAnswerFormat(8));
    EXPECT_EQ(1, set.typedOptions()->multipleChoice);
    EXPECT_EQ(1, set.setAnswerFormat(9));
    EXPECT_EQ(0, set.typedOptions()->multipleChoice);
    EXPECT_EQ(0, set.setAnswerFormat(7));
    EXPECT_EQ(0, set.typedOptions()->multipleChoice);
}

// The directions and the prompt never change; the description follows the complexity.
TEST(MultistepPythagoreanTopic, TextsByComplexity)
{
    const char* descriptions[] = {
        "Two-Step Pythagorean Theorem", "Two-Step (Harder) Pythagorean Theorem",
        "Three-Step Pythagorean Theorem", "Multi-Step Pythagorean Theorem"};
    for (int complexity = 0; complexity < 4; ++complexity) {
        auto set = setOf(complexity, 3);
        for (const auto& question : makeTopicQuestions(*set, 3, 7)) {
            ASSERT_TRUE(question);
            EXPECT_EQ(std::string(kDirections).substr(0, sizeof kDirections - 2) + ": ",
                      question->prompt().text());
        }
        EXPECT_STREQ(kDirections, set->topicDirections().text());
        EXPECT_STREQ(descriptions[complexity], set->description().text());
    }
}

// "Any of the above" draws each kind per question, and the last identity value is the kind.
TEST(MultistepPythagoreanTopic, AnyOfTheAboveDrawsEveryKind)
{
    auto set = setOf(3, 3);
    std::set<int> kinds;
    for (const auto& question : makeTopicQuestions(*set, 30, 21)) {
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 9).isEmpty());
        kinds.insert(question->idConst(6));
    }
    EXPECT_EQ((std::set<int>{0, 1, 2}), kinds);
    for (int complexity = 0; complexity < 3; ++complexity) {
        auto fixed = setOf(complexity, 3);
        for (const auto& question : makeTopicQuestions(*fixed, 5, 22)) {
            ASSERT_TRUE(question);
            EXPECT_EQ(complexity, question->idConst(6));
        }
    }
}

// Two steps: a right triangle, marked, with a leg and the longer hypotenuse, both drawn first
// from 5 .. the largest number; no altitude. The two choices pooled are worked from the shown
// triangle: half the other leg times the hypotenuse taken for a leg, and half the product of
// the two given sides.
TEST(MultistepPythagoreanTopic, RightTrianglesShowALegAndTheHypotenuse)
{
    for (int size : {0, 3, 9}) {
        const int largest = multistepPythagoreanLargestNumber(size);
        auto set = setOf(0, size, 8);
        for (const auto& question : makeTopicQuestions(*set, 60, 30 + size)) {
            ASSERT_TRUE(question);
            const Reading r = read(*question);
            ASSERT_EQ(2u, r.labels.size());
            ASSERT_EQ(3u, r.corners.size());
            EXPECT_TRUE(r.dashedBlue.empty());
            EXPECT_GE(r.shortLines, 2) << "the right angle's bracket";
            double right = 0;
            for (int k = 0; k < 3; ++k)
                right = std::max(
                    right, angleAt(r.corners[k], r.corners[(k + 1) % 3], r.corners[(k + 2) % 3]));
            EXPECT_NEAR(90, right, 1e-6);
            const double hypotenuse = std::max(r.labels[0].value, r.labels[1].value);
            const auto& legLabel = r.labels[0].value < hypotenuse ? r.labels[0] : r.labels[1];
            const double leg = legLabel.value;
            EXPECT_LT(leg, hypotenuse);
            for (double v : {leg, hypotenuse}) {
                EXPECT_EQ(v, std::round(v));
                EXPECT_GE(v, 5);
                EXPECT_LE(v, largest);
            }
            // The base lies on the x axis, its label below it; the vertical leg's label beside.
            const double other = tenth(std::sqrt(hypotenuse * hypotenuse - leg * leg));
            const double upright = legLabel.centre.y < 0 ? other : leg;
            const std::vector<double> choices = shownChoices(*question);
            const double answer = answerOf(*question);
            for (double pooled :
                 {tenth(upright / 2 *
                        tenth(std::sqrt(hypotenuse * hypotenuse + upright * upright))),
                  tenth(upright * hypotenuse / 2)}) {
                if (std::fabs(pooled - answer) > 1e-9) {
                    EXPECT_NE(choices.end(), std::find_if(choices.begin(), choices.end(),
                                                          [pooled](double c) {
                                                              return std::fabs(c - pooled) < 1e-9;
                                                          }))
                        << pooled;
                }
            }
        }
    }
}

// Two steps, harder: an isosceles triangle with its whole base and no altitude, or half of it
// and the altitude dashed and blue without a label, or a triangle split by its labelled
// altitude. The isosceles apex is never drawn near a right angle.
TEST(MultistepPythagoreanTopic, HarderTwoStepFiguresByVariant)
{
    int whole = 0, half = 0, split = 0;
    auto set = setOf(1, 2);
    for (const auto& question : makeTopicQuestions(*set, 120, 41)) {
        ASSERT_TRUE(question);
        const Reading r = read(*question);
        ASSERT_EQ(3u, r.labels.size());
        ASSERT_EQ(3u, r.corners.size());
        if (r.dashedBlue.empty()) {
            ++whole;
            EXPECT_GE(equalPairs(r), 1);
            for (int k = 0; k < 3; ++k) {
                const double angle =
                    angleAt(r.corners[k], r.corners[(k + 1) % 3], r.corners[(k + 2) % 3]);
                EXPECT_GT(std::fabs(angle - 90), 5) << angle;
            }
            continue;
        }
        ASSERT_EQ(1u, r.dashedBlue.size());
        // The base lies on the x axis; a symmetric drawing is the isosceles triangle.
        std::vector<double> baseAngles;
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(r.corners[k].y) < 1)
                baseAngles.push_back(
                    angleAt(r.corners[k], r.corners[(k + 1) % 3], r.corners[(k + 2) % 3]));
        }
        ASSERT_EQ(2u, baseAngles.size());
        const int below =
            int(std::count_if(r.labels.begin(), r.labels.end(),
                              [](const Reading::Shown& l) { return l.centre.y < 0; }));
        EXPECT_EQ(1, below) << "one part of the base";
        if (std::fabs(baseAngles[0] - baseAngles[1]) < 1e-6) {
            ++half;
            EXPECT_GT(std::fabs(180 - 2 * baseAngles[0] - 90), 5) << baseAngles[0];
            // The two sides above the base, equal; no height.
            EXPECT_EQ(1, equalPairs(r));
        } else {
            // A slanted side and the height above the base.
            ++split;
            std::vector<double> above;
            for (const auto& l : r.labels) {
                if (l.centre.y > 0)
                    above.push_back(l.value);
            }
            ASSERT_EQ(2u, above.size());
            EXPECT_GT(std::max(above[0], above[1]), std::min(above[0], above[1]));
        }
    }
    EXPECT_GT(whole, 0);
    EXPECT_GT(half, 0);
    EXPECT_GT(split, 0);
}

// Where nothing is pooled (the split triangle and three steps), every wrong choice is a random
// value near the area: on the tenths' grid, at least 0.4 from it, within 40 % of it.
TEST(MultistepPythagoreanTopic, RandomWrongChoicesLieNearTheArea)
{
    auto set = setOf(2, 4, 8);
    for (const auto& question : makeTopicQuestions(*set, 25, 51)) {
        ASSERT_TRUE(question);
        const double answer = answerOf(*question);
        EXPECT_GT(answer, 0);
        const std::vector<double> choices = shownChoices(*question);
        for (double c : choices) {
            if (std::fabs(c - answer) < 1e-9)
                continue;
            EXPECT_GE(std::fabs(c - answer), 0.4 - 1e-9);
            EXPECT_LE(std::fabs(c - answer), 0.4 * answer + 0.4) << c << " near " << answer;
        }
    }
}

// Three steps never show two equal slanted sides with one part of the base and no height: a
// reader would take the two parts as equal, while the chain works the second part out from
// the rounded height.
TEST(MultistepPythagoreanTopic, ThreeStepsNeverLookIsosceles)
{
    auto set = setOf(2, 0);
    int partGiven = 0;
    for (const auto& question : makeTopicQuestions(*set, 80, 61)) {
        ASSERT_TRUE(question);
        const Reading r = read(*question);
        ASSERT_EQ(3u, r.labels.size());
        ASSERT_EQ(1u, r.dashedBlue.size());
        std::vector<double> above;
        for (const auto& l : r.labels) {
            if (l.centre.y > 0)
                above.push_back(l.value);
        }
        // A part of the base given: the two labels above are the slanted sides.
        if (above.size() == 2) {
            ++partGiven;
            EXPECT_NE(above[0], above[1]);
        }
    }
    EXPECT_GT(partGiven, 0);
}

} // namespace
