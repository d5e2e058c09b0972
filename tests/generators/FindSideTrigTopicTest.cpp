// The missing-sides-with-trig topic: its options, dialog and preset classes, and its questions
// read back from the figure as a student reads it (the angle in degrees, the given side, the side
// marked x), the answers worked out from that and nothing else.
#include "MFindSideTrigGenerator.h"
#include "MFindSideTrigOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MExpQuestion.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using Generator = MFindSideTrigGenerator;
const char kClass[] = "MFindSideTrigGenerator";
const int kCode = 453;

template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

std::vector<int> values(const MFindSideTrigValues& v)
{
    return {v.multipleChoice, v.numberSize, v.useSine,
            v.useCosine,      v.useTangent, v.simpleOrientations};
}

using V = MFindSideTrigValues;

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

// Sides by where they stand from the labelled angle.
enum Side
{
    Opposite = 1,
    Adjacent = 2,
    Hypotenuse = 3
};

double distance(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double toSegment(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::max(0.0, std::min(1.0, ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy)));
    return distance(p, MPoint(a.x + t * dx, a.y + t * dy));
}

double angleAt(const MPoint& v, const MPoint& a, const MPoint& b)
{
    const double ux = a.x - v.x, uy = a.y - v.y, wx = b.x - v.x, wy = b.y - v.y;
    return std::atan2(std::fabs(ux * wy - uy * wx), ux * wx + uy * wy) * 180 / M_PI;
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

// What the figure shows. Empty (degrees 0) when it does not read as one right triangle with an
// angle, a length and x labelled.
struct Shown
{
    int degrees = 0;
    int length = 0;
    Side given = Opposite;
    Side asked = Opposite;
    MPoint rightCorner;
    MPoint angleCorner;
    MPoint thirdCorner;
    int lines = 0;

    // The length asked for, from the given one through the hypotenuse.
    double x() const
    {
        const double a = degrees * M_PI / 180;
        auto share = [a](Side s) {
            return s == Opposite ? std::sin(a) : s == Adjacent ? std::cos(a) : 1.0;
        };
        return length / share(given) * share(asked);
    }
};

Shown shownBy(const MExpQuestion& question)
{
    Shown shown;
    const MMathList statement = question.statement();
    const MShape* figure =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    if (!figure)
        return Shown();
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(*figure, segments, labels);
    // The sides are the long lines; the bracket's strokes are short.
    std::vector<MPoint> corners;
    for (const MSimpleLineSegment* segment : segments) {
        if (distance(segment->startPoint(), segment->endPoint()) < 250)
            continue;
        ++shown.lines;
        for (const MPoint& end : {segment->startPoint(), segment->endPoint()}) {
            bool known = false;
            for (const MPoint& corner : corners)
                known = known || distance(corner, end) < 1;
            if (!known)
                corners.push_back(end);
        }
    }
    if (shown.lines != 3 || corners.size() != 3)
        return Shown();
    int right = -1;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(angleAt(corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3]) - 90) < 1e-6)
            right = k;
    }
    if (right < 0 || labels.size() != 3)
        return Shown();
    const MLabel* angleLabel = nullptr;
    const MLabel* lengthLabel = nullptr;
    const MLabel* xLabel = nullptr;
    for (const MLabel* label : labels) {
        const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
        if (text.endsWith(QChar(0x00B0))) {
            angleLabel = label;
            shown.degrees = text.chopped(1).toInt();
        } else if (text == QLatin1String("x")) {
            xLabel = label;
        } else {
            lengthLabel = label;
            shown.length = text.toInt();
        }
    }
    if (!angleLabel || !lengthLabel || !xLabel)
        return Shown();
    auto centre = [](const MLabel& label) {
        int left = 0, rightEdge = 0, bottom = 0, top = 0;
        label.bounds(0, 0, left, rightEdge, bottom, top, false);
        return MPoint((left + rightEdge) / 2.0, (bottom + top) / 2.0);
    };
    int vertex = right == 0 ? 1 : 0;
    for (int k = 0; k < 3; ++k) {
        if (k != right && distance(centre(*angleLabel), corners[k]) <
                              distance(centre(*angleLabel), corners[vertex]))
            vertex = k;
    }
    const int other = 3 - right - vertex;
    shown.rightCorner = corners[right];
    shown.angleCorner = corners[vertex];
    shown.thirdCorner = corners[other];
    const std::pair<MPoint, MPoint> sides[4] = {{},
                                                {corners[right], corners[other]},
                                                {corners[right], corners[vertex]},
                                                {corners[vertex], corners[other]}};
    auto sideOf = [&](const MLabel& label) {
        Side nearest = Opposite;
        for (Side s : {Adjacent, Hypotenuse}) {
            if (toSegment(centre(label), sides[s].first, sides[s].second) <
                toSegment(centre(label), sides[nearest].first, sides[nearest].second))
                nearest = s;
        }
        return nearest;
    };
    shown.given = sideOf(*lengthLabel);
    shown.asked = sideOf(*xLabel);
    return shown;
}

QString tenths(double value)
{
    return QString::asprintf("%.1f", std::round(value * 10) / 10);
}

QString choiceText(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return QString::fromUtf8(choice.plainText().text()).trimmed();
}

// The unordered pair of labelled sides: which ratio the question needs.
int ratioOf(const Shown& shown)
{
    const int pair = (1 << shown.given) | (1 << shown.asked);
    return pair == ((1 << Opposite) | (1 << Hypotenuse))   ? Generator::Sine
           : pair == ((1 << Adjacent) | (1 << Hypotenuse)) ? Generator::Cosine
                                                           : Generator::Tangent;
}

TEST(FindSideTrigTopic, NewSetsOpenWithTheirDefaultsAndSaveThem)
{
    Generator set;
    EXPECT_EQ((std::vector<int>{0, 3, 1, 1, 1, 0}), values(set));
    EXPECT_EQ((std::vector<int>{0, 3, 1, 1, 1, 0}), values(*set.typedOptions()));
    EXPECT_EQ(savedTopicWith(kClass, topicInts({1, 0, 3, 1, 1, 1, 0})), savedBytes(set));
    EXPECT_STREQ("Using Trig to Find Missing Sides of Triangles", set.description().text());
    EXPECT_STREQ("Find the missing side.  Round to the nearest tenth.",
                 set.topicDirections().text());
    EXPECT_EQ(QStringLiteral("Using Trig to Find Missing Sides of Triangles"),
              set.optionsDialog()->windowTitle());
    EXPECT_EQ(QStringLiteral("MFindSideTrigOptions"), set.optionsDialog()->objectName());
    const auto made = makeTopicQuestions(set, 1, 3);
    ASSERT_TRUE(made[0]);
    EXPECT_STREQ("", made[0]->prompt().text());
    // A dialog no set has filled shows its own starting values.
    MFindSideTrigOptions alone;
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1, 1, 0}), values(alone));
}

TEST(FindSideTrigTopic, PresetsSetTheirColumnsAndKeepTheQuestionType)
{
    Generator set;
    MFindSideTrigOptions& dialog = *set.typedOptions();
    dialog.multipleChoice = 1;
    dialog.useCosine = 0;
    dialog.setEasyOptions();
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1, 1}), values(dialog));
    dialog.setMediumOptions();
    EXPECT_EQ((std::vector<int>{1, 3, 1, 1, 1, 0}), values(dialog));
    dialog.setHardOptions();
    EXPECT_EQ((std::vector<int>{1, 5, 1, 1, 1, 0}), values(dialog));
    dialog.setEasyOptions();
    dialog.updateData(false);
    EXPECT_TRUE(child<QCheckBox>(set, "IDC_SIMPLE")->isChecked());
    EXPECT_EQ(1, child<QSlider>(set, "numRange")->value());
}

// Each preset class turns on one ratio and leaves the rest at the topic's defaults; every question
// then labels that ratio's two sides, either one given.
TEST(FindSideTrigTopic, PresetClassesUseTheirOneRatio)
{
    const struct
    {
        const char* className;
        int ratio;
        std::vector<int> options;
    } presets[] = {{"MSineRatioUsingGenerator", Generator::Sine, {0, 3, 1, 0, 0, 0}},
                   {"MCosineRatioUsingGenerator", Generator::Cosine, {0, 3, 0, 1, 0, 0}},
                   {"MTangentRatioUsingGenerator", Generator::Tangent, {0, 3, 0, 0, 1, 0}}};
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.className);
        auto set = makeTopicSet(preset.className);
        auto* topic = dynamic_cast<Generator*>(set.get());
        ASSERT_TRUE(topic);
        EXPECT_EQ(preset.options, values(*topic));
        EXPECT_EQ(preset.options, values(*topic->typedOptions()));
        std::set<int> givenSides;
        for (auto& question : makeTopicQuestions(*set, 30, 5)) {
            ASSERT_TRUE(question);
            const Shown shown = shownBy(*question);
            ASSERT_GT(shown.degrees, 0);
            EXPECT_EQ(preset.ratio, ratioOf(shown));
            givenSides.insert(shown.given);
        }
        EXPECT_EQ(2u, givenSides.size());
    }
}

// A saved set with every ratio off (no dialog makes one) loads with sine on, as the dialog keeps
// it, and makes sine questions instead of drawing a ratio for ever.
TEST(FindSideTrigTopic, ASavedSetWithEveryRatioOffUsesSine)
{
    const QByteArray saved = savedTopicWith(kClass, topicInts({1, 1, 3, 0, 0, 0, 0}));
    Generator set;
    loadBytes(set, saved);
    EXPECT_EQ(savedTopicWith(kClass, topicInts({1, 1, 3, 1, 0, 0, 0})), savedBytes(set));
    for (auto& question : makeTopicQuestions(set, 40, 9)) {
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
        const Shown shown = shownBy(*question);
        ASSERT_GT(shown.degrees, 0);
        EXPECT_EQ(Generator::Sine, ratioOf(shown));
    }
    // Its dialog turns sine back on at the first change.
    set.optionsToDialog();
    set.typedOptions()->updateData(false);
    set.typedOptions()->optionsChanged();
    EXPECT_TRUE(child<QCheckBox>(set, "IDC_SINE")->isChecked());
}

TEST(FindSideTrigTopic, DialogKeepsSomeRatioAndShowsTheLargestLength)
{
    Generator set;
    MFindSideTrigOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    auto* slider = child<QSlider>(set, "numRange");
    auto* label = child<QLabel>(set, "rangeLabel");
    ASSERT_TRUE(slider && label);
    EXPECT_EQ(QStringLiteral("1 to 200"), label->text());
    EXPECT_EQ(QStringLiteral("Lengths of sides:"), child<QLabel>(set, "label_1")->text());
    EXPECT_EQ(9, slider->maximum());
    for (const auto& row : {std::pair<int, const char*>{0, "8"}, {9, "500"}, {4, "30"}}) {
        slider->setValue(row.first);
        dialog.optionsChanged();
        EXPECT_EQ(QString::fromLatin1(row.second), label->text());
    }
    auto* ratios = child<QGroupBox>(set, "groupBox_Ratios_to_use");
    ASSERT_TRUE(ratios);
    EXPECT_EQ(QStringLiteral("Ratios to use"), ratios->title());
    const char* boxes[] = {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT"};
    const char* captions[] = {"Sine", "Cosine", "Tangent"};
    for (int i = 0; i < 3; ++i) {
        auto* box = ratios->findChild<QCheckBox*>(QString::fromLatin1(boxes[i]));
        ASSERT_TRUE(box) << boxes[i];
        EXPECT_EQ(QString::fromLatin1(captions[i]), box->text());
        box->setChecked(false);
    }
    EXPECT_EQ(QStringLiteral("Simple orientations for triangles"),
              child<QCheckBox>(set, "IDC_SIMPLE")->text());
    dialog.optionsChanged();
    EXPECT_TRUE(child<QCheckBox>(set, "IDC_SINE")->isChecked());
    EXPECT_EQ((std::vector<int>{0, 4, 1, 0, 0, 0}), values(dialog));
    set.optionsFromDialog();
    EXPECT_EQ((std::vector<int>{0, 4, 1, 0, 0, 0}), values(set));
}

// As a teacher runs the dialog: Hard, tangent alone, multiple choice, two questions, OK. The set
// takes the options and its new questions use tangent.
TEST(FindSideTrigTopic, TheDialogRunMakesQuestionsWithTheChosenOptions)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    whenSamplesShown(dialog, [&] {
        dialog->findChild<QAbstractButton*>(QStringLiteral("hard"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_SINE"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_COSINE"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("2"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(5);
    EXPECT_EQ(1, set->runOptionsDialog(0, 0, 0, "Add && Continue"));
    EXPECT_EQ(topicInts({1, 1, 5, 0, 0, 1, 0}), set->optionsData());
    ASSERT_EQ(2, set->questionCount());
    for (int i = 0; i < 2; ++i) {
        auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(i));
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
        const Shown shown = shownBy(*question);
        ASSERT_GT(shown.degrees, 0);
        EXPECT_EQ(Generator::Tangent, ratioOf(shown));
        EXPECT_EQ(tenths(shown.x()), choiceText(*question, question->answerIndex()));
    }
}

// Hypotenuse 10 and 30 degrees with sine: x is 5, the wrong way round gives 20. Every ratio both
// ways, the wrong operation multiplying where the solution divides.
TEST(FindSideTrigTopic, SolvingEachRatioEitherWay)
{
    const double s = std::sin(M_PI / 6), c = std::cos(M_PI / 6), t = std::tan(M_PI / 6);
    const struct
    {
        int ratio;
        bool denominatorGiven;
        int given;
        int unknown;
        double x;
        double wrong;
    } cases[] = {{Generator::Sine, true, Hypotenuse, Opposite, 10 * s, 10 / s},
                 {Generator::Sine, false, Opposite, Hypotenuse, 10 / s, 10 * s},
                 {Generator::Cosine, true, Hypotenuse, Adjacent, 10 * c, 10 / c},
                 {Generator::Cosine, false, Adjacent, Hypotenuse, 10 / c, 10 * c},
                 {Generator::Tangent, true, Adjacent, Opposite, 10 * t, 10 / t},
                 {Generator::Tangent, false, Opposite, Adjacent, 10 / t, 10 * t}};
    for (const auto& k : cases) {
        const Generator::Problem p = Generator::solve(k.ratio, k.denominatorGiven, 10, 30);
        EXPECT_EQ(k.given, p.given);
        EXPECT_EQ(k.unknown, p.unknown);
        EXPECT_NEAR(k.x, p.unknownLength, 1e-12);
        EXPECT_NEAR(k.wrong, p.wrongOperation, 1e-12);
    }
    const Generator::Problem first = Generator::solve(Generator::Sine, true, 10, 30);
    EXPECT_EQ(QStringLiteral("5.0"), tenths(first.unknownLength));
    EXPECT_EQ(QStringLiteral("20.0"), tenths(first.wrongOperation));
}

// Every start and answer format: the figure is one right triangle drawn to its labels; the answer
// is x from the figure to the nearest tenth; in multiple choice the ratio used the wrong way round
// is among the five distinct choices unless it reads as the answer; the identity values name the
// labelled sides, the length and the angle.
TEST(FindSideTrigTopic, AnswersFollowFromTheFigure)
{
    for (TopicStart start : kEveryTopicStart) {
        for (int format : {8, 9}) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2").arg(topicStartName(start)).arg(format).toStdString());
            auto set = makeTopicSet(kClass, start, format);
            for (auto& question : makeTopicQuestions(*set, 25, 13)) {
                ASSERT_TRUE(question);
                EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, format).isEmpty());
                const Shown shown = shownBy(*question);
                ASSERT_GT(shown.degrees, 0);
                ASSERT_NE(shown.given, shown.asked);
                const QString answer = choiceText(*question, question->answerIndex());
                EXPECT_EQ(tenths(shown.x()), answer);
                EXPECT_EQ(shown.given + 10 * shown.asked, question->idConst(1));
                EXPECT_EQ(shown.length, question->idConst(2));
                EXPECT_EQ(shown.degrees, question->idConst(3));
                if (format != 8)
                    continue;
                // The ratio applied the other way: x times where it divides, over where it
                // multiplies.
                const double ratio = shown.x() / shown.length;
                const QString wrong = tenths(shown.length / ratio);
                QStringList choices;
                for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                    choices << choiceText(*question, i);
                    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d$"))
                                    .match(choices.last())
                                    .hasMatch())
                        << choices.last().toStdString();
                }
                EXPECT_TRUE(wrong == answer || choices.contains(wrong)) << wrong.toStdString();
            }
        }
    }
}

// With tangent at 45 degrees the wrong operation reads as the answer: it is not offered, and the
// five choices are still filled, all distinct.
TEST(FindSideTrigTopic, AWrongOperationEqualToTheAnswerIsLeftOut)
{
    auto set = setWith(
        {{&V::multipleChoice, 1}, {&V::numberSize, 0}, {&V::useSine, 0}, {&V::useCosine, 0}});
    int seen = 0;
    for (auto& question : makeTopicQuestions(*set, 400, 21)) {
        ASSERT_TRUE(question);
        if (shownBy(*question).degrees != 45)
            continue;
        ++seen;
        EXPECT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
    }
    EXPECT_GT(seen, 0);
}

// The largest given length by slider position; a position from a file outside the slider means
// 13. Angles are whole degrees from 15 to 75.
TEST(FindSideTrigTopic, GivenLengthsFollowTheSlider)
{
    const struct
    {
        int position;
        int least;
        int largest;
    } rows[] = {{0, 4, 8}, {1, 6, 12}, {5, 20, 40}, {9, 250, 500}, {12, 6, 13}, {-1, 6, 13}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.position);
        auto set = setWith({{&V::numberSize, row.position}});
        std::set<int> lengths;
        std::set<int> angles;
        for (auto& question : makeTopicQuestions(*set, 60, 17)) {
            ASSERT_TRUE(question);
            const Shown shown = shownBy(*question);
            lengths.insert(shown.length);
            angles.insert(shown.degrees);
        }
        // Within the range, and reaching near both ends of it.
        const int quarter = (row.largest - row.least) / 4;
        EXPECT_GE(*lengths.begin(), row.least);
        EXPECT_LE(*lengths.begin(), row.least + quarter);
        EXPECT_LE(*lengths.rbegin(), row.largest);
        EXPECT_GE(*lengths.rbegin(), row.largest - quarter);
        EXPECT_GE(*angles.begin(), 15);
        EXPECT_LE(*angles.rbegin(), 75);
    }
}

// Simple orientations: the adjacent leg runs from the right angle to the labelled angle in the
// negative x direction, never mirrored. Otherwise the triangle turns and mirrors by chance.
TEST(FindSideTrigTopic, SimpleOrientationsLayTheAdjacentLegAlongNegativeX)
{
    for (int simple : {1, 0}) {
        auto set = setWith({{&V::simpleOrientations, simple}});
        std::set<std::pair<int, int>> directions;
        for (auto& question : makeTopicQuestions(*set, 30, 19)) {
            ASSERT_TRUE(question);
            const Shown shown = shownBy(*question);
            ASSERT_GT(shown.degrees, 0);
            const double dx = shown.angleCorner.x - shown.rightCorner.x;
            const double dy = shown.angleCorner.y - shown.rightCorner.y;
            // Which way the leg runs, and on which side of it the third corner stands.
            const double ox = shown.thirdCorner.x - shown.rightCorner.x;
            const double oy = shown.thirdCorner.y - shown.rightCorner.y;
            // -180 and 180 degrees are one direction.
            const int heading = (int(std::round(std::atan2(dy, dx) * 180 / M_PI)) + 360) % 360;
            directions.insert({heading, dx * oy - dy * ox > 0});
            if (simple) {
                EXPECT_LT(dx, 0);
                EXPECT_NEAR(0, dy, 1e-6);
            }
        }
        if (simple)
            EXPECT_EQ(1u, directions.size());
        else
            EXPECT_GT(directions.size(), 4u);
    }
}

} // namespace
