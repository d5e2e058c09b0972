// The topic "Using Inverse Trig Functions": its saved options, presets and dialog rules, the
// ratio draw of a set whose ratios are all off, and its questions as they read: the ratio's value
// or the labelled triangle, the angle worked out from what is shown.
#include "MExpQuestion.h"
#include "MInverseTrigGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MQueryOptions.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "TopicTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

const char* const kClass = "MInverseTrigGenerator";
const int kTopicCode = 452;

// The saved set with these seven options, in saved order: for the tests of what reading a saved
// list makes of it.
std::unique_ptr<MGenerator> savedSet(std::initializer_list<qint32> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    QByteArray bytes = topicInts({1});
    bytes += topicInts(options);
    loadBytes(*set, savedTopicWith(kClass, bytes));
    return set;
}

using V = MInverseTrigValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

QString statementText(const MExpQuestion& question)
{
    return QString::fromUtf8(question.statement().plainText().text());
}

QString answerText(const MExpQuestion& question)
{
    return topicChoiceText(question, question.answerIndex());
}

int roundedDegrees(double radians)
{
    return int(std::floor(radians * 180 / M_PI + 0.5));
}

// What a triangle question shows: its three long sides, its labels and its arc.
struct ShownTriangle
{
    std::vector<std::pair<MPoint, MPoint>> sides;
    std::vector<std::pair<QString, MPoint>> labels;
    std::vector<MPoint> arcCentres;
};

void collectShown(const MShape& shape, ShownTriangle& shown)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* s = dynamic_cast<const MSimpleLineSegment*>(element)) {
            if (std::hypot(s->endPoint().x - s->startPoint().x,
                           s->endPoint().y - s->startPoint().y) > 200)
                shown.sides.emplace_back(s->startPoint(), s->endPoint());
        } else if (auto* label = dynamic_cast<const MLabel*>(element)) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            label->bounds(0, 0, minX, maxX, minY, maxY, false);
            shown.labels.emplace_back(QString::fromUtf8(label->content().plainText().text()),
                                      MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0));
        } else if (auto* arc = dynamic_cast<const MSimpleArc*>(element)) {
            shown.arcCentres.push_back(arc->center());
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            collectShown(*inner, shown);
        }
    }
}

ShownTriangle shownTriangle(const MExpQuestion& question)
{
    ShownTriangle shown;
    const MMathList statement = question.statement();
    if (statement.count() == 1 && statement.itemAt(0)->shape())
        collectShown(*statement.itemAt(0)->shape(), shown);
    return shown;
}

// The numbers the side labels show, smallest first.
std::vector<int> sideValues(const ShownTriangle& shown)
{
    std::vector<int> values;
    for (const auto& label : shown.labels) {
        if (label.first != QLatin1String("?"))
            values.push_back(label.first.toInt());
    }
    std::sort(values.begin(), values.end());
    return values;
}

bool samePoint(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) < 1;
}

} // namespace

TEST(InverseTrigTopic, SavesVersionOneAndSevenOptionsAndItsPresets)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->optionsData(), topicInts({1, 0, 1, 1, 1, 1, 0, 1}));
    EXPECT_EQ(set->topicDirections(), CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description(), CString("Using Inverse Trig Functions"));
    struct Case
    {
        TopicStart preset;
        int sides;
        int simple;
        int form;
    };
    const Case cases[] = {
        {TopicStart::Easy, 0, 1, 0}, {TopicStart::Medium, 0, 1, 1}, {TopicStart::Hard, 1, 0, 1}};
    for (const Case& c : cases) {
        for (int format : {8, 9}) {
            // A preset switches every ratio back on, whatever the set had.
            std::unique_ptr<MGenerator> preset = setWith({{&V::useSine, 0}, {&V::useTangent, 0}});
            MQueryOptions* dialog = preset->optionsDialog();
            if (c.preset == TopicStart::Easy)
                dialog->setEasyOptions();
            else if (c.preset == TopicStart::Medium)
                dialog->setMediumOptions();
            else
                dialog->setHardOptions();
            preset->optionsFromDialog();
            preset->setAnswerFormat(format);
            EXPECT_EQ(preset->optionsData(), topicInts({1, format == 8 ? 1 : 0, c.sides, 1, 1, 1,
                                                        c.simple, c.form}))
                << topicStartName(c.preset) << format;
        }
    }
}

TEST(InverseTrigTopic, TheQuestionFormIsTheSeventhSavedOption)
{
    // Free response, only the needed sides, cosine alone, standard position, ratio values.
    std::unique_ptr<MGenerator> set = savedSet({0, 1, 0, 1, 0, 1, 0});
    EXPECT_EQ(set->optionsData(), topicInts({1, 0, 1, 0, 1, 0, 1, 0}));
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_TRUE(dialog);
    auto* angle = dialog->findChild<QRadioButton*>(QStringLiteral("IDC_ANGLE"));
    auto* cosine = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_COSINE"));
    auto* sine = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_SINE"));
    auto* simple = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_SIMPLE"));
    ASSERT_TRUE(angle && cosine && sine && simple);
    dialog->updateData(false);
    EXPECT_TRUE(angle->isChecked());
    EXPECT_TRUE(cosine->isChecked());
    EXPECT_FALSE(sine->isChecked());
    EXPECT_TRUE(simple->isChecked());
    for (const auto& question : makeTopicQuestions(*set, 10, 3)) {
        ASSERT_TRUE(question);
        EXPECT_TRUE(statementText(*question).startsWith(QLatin1String("cos ")))
            << statementText(*question).toStdString();
    }
}

// A set whose three ratios are all off (no dialog can make one, a damaged file can) still makes
// its questions, all of them sine, whether the rules ran on loading or the draw meets it.
TEST(InverseTrigTopic, AllRatiosOffDrawsSineAndNeverHangs)
{
    for (int ratio = 0; ratio < 8; ++ratio) {
        const bool sine = ratio & 1, cosine = ratio & 2, tangent = ratio & 4;
        MInverseTrigValues values;
        values.useSine = sine;
        values.useCosine = cosine;
        values.useTangent = tangent;
        std::set<int> drawn;
        threadSrand(7);
        for (int i = 0; i < 200; ++i)
            drawn.insert(MInverseTrigGenerator::drawRatio(values));
        std::set<int> expected;
        if (sine || ratio == 0)
            expected.insert(0);
        if (cosine)
            expected.insert(1);
        if (tangent)
            expected.insert(2);
        EXPECT_EQ(drawn, expected) << ratio;
    }

    std::unique_ptr<MGenerator> loaded = savedSet({0, 1, 0, 0, 0, 0, 0});
    EXPECT_EQ(loaded->optionsData(), topicInts({1, 0, 1, 1, 0, 0, 0, 0}));
    for (const auto& question : makeTopicQuestions(*loaded, 20, 5)) {
        ASSERT_TRUE(question);
        EXPECT_TRUE(statementText(*question).startsWith(QLatin1String("sin ")));
    }

    // The dialog's copy, which question making reads, with every ratio off behind the rules.
    std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1}, {&V::questionForm, 0}});
    auto* topic = dynamic_cast<MInverseTrigGenerator*>(set.get());
    ASSERT_TRUE(topic);
    topic->typedOptions()->useSine = 0;
    topic->typedOptions()->useCosine = 0;
    topic->typedOptions()->useTangent = 0;
    for (const auto& question : makeTopicQuestions(*set, 20, 6)) {
        ASSERT_TRUE(question);
        EXPECT_TRUE(statementText(*question).startsWith(QLatin1String("sin ")));
    }
}

TEST(InverseTrigTopic, TheDialogGreysOutWhatTheQuestionFormDoesNotUse)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Using Inverse Trig Functions"));
    const auto radio = [dialog](const char* name) {
        return dialog->findChild<QRadioButton*>(QString::fromLatin1(name));
    };
    const auto box = [dialog](const char* name) {
        return dialog->findChild<QCheckBox*>(QString::fromLatin1(name));
    };
    auto* ratios = dialog->findChild<QGroupBox*>(QStringLiteral("groupBox_Ratios_to_use"));
    ASSERT_TRUE(ratios && dialog->findChild<QGroupBox*>(QStringLiteral("groupBox_For_triangles")));
    for (const char* name : {"IDC_ALL", "IDC_FEW", "IDC_ANGLE", "IDC_TRIANGLE"})
        ASSERT_TRUE(radio(name)) << name;
    for (const char* name : {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT", "IDC_SIMPLE"})
        ASSERT_TRUE(box(name)) << name;

    // The controls show the set's options, as when the dialog opens.
    dialog->updateData(false);
    // Triangles with all three sides: any ratio finds the angle, so all three are on and fixed.
    box("IDC_COSINE")->click();
    EXPECT_FALSE(box("IDC_COSINE")->isChecked());
    radio("IDC_TRIANGLE")->click();
    radio("IDC_ALL")->click();
    EXPECT_FALSE(ratios->isEnabled());
    EXPECT_TRUE(box("IDC_COSINE")->isChecked());
    EXPECT_TRUE(radio("IDC_FEW")->isEnabled());
    EXPECT_TRUE(box("IDC_SIMPLE")->isEnabled());

    // Ratio values: the triangle options go grey.
    radio("IDC_ANGLE")->click();
    EXPECT_TRUE(ratios->isEnabled());
    EXPECT_FALSE(radio("IDC_ALL")->isEnabled());
    EXPECT_FALSE(radio("IDC_FEW")->isEnabled());
    EXPECT_FALSE(box("IDC_SIMPLE")->isEnabled());

    // The last ratio cannot be cleared: sine comes back on.
    for (const char* name : {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT"})
        box(name)->click();
    EXPECT_TRUE(box("IDC_SINE")->isChecked());
    EXPECT_FALSE(box("IDC_COSINE")->isChecked());
    EXPECT_FALSE(box("IDC_TANGENT")->isChecked());
    set->optionsFromDialog();
    EXPECT_EQ(set->optionsData(), topicInts({1, 0, 0, 1, 0, 0, 0, 0}));
}

// The angle recomputed from the statement's value, and the value the angle's own ratio.
TEST(InverseTrigTopic, ValueQuestionsAskForTheRoundedInverse)
{
    const QRegularExpression form(QStringLiteral("^(sin|cos|tan) ([ABCXYZUVW]) = (\\d+\\.\\d{4})$"));
    for (int multipleChoice = 0; multipleChoice <= 1; ++multipleChoice) {
        std::unique_ptr<MGenerator> set =
            setWith({{&V::multipleChoice, multipleChoice}, {&V::questionForm, 0}});
        std::set<QString> functions;
        for (const auto& question : makeTopicQuestions(*set, 60, 17)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(
                topicQuestionShapeFaults(*question, kTopicCode, multipleChoice ? 8 : 9).isEmpty());
            const QRegularExpressionMatch match = form.match(statementText(*question));
            ASSERT_TRUE(match.hasMatch()) << statementText(*question).toStdString();
            functions.insert(match.captured(1));
            const double value = match.captured(3).toDouble();
            const double radians = match.captured(1) == QLatin1String("sin")   ? std::asin(value)
                                   : match.captured(1) == QLatin1String("cos") ? std::acos(value)
                                                                               : std::atan(value);
            const int degrees = roundedDegrees(radians);
            EXPECT_EQ(answerText(*question), QString::number(degrees) + QChar(0x00B0));
            EXPECT_EQ(question->idConst(1), degrees);
            EXPECT_EQ(set->topicDirections(),
                      CString("Find each angle measure to the nearest degree."));
            if (multipleChoice) {
                for (int i = 0; i < question->numChoices(); ++i) {
                    const QString text = topicChoiceText(*question, i);
                    EXPECT_TRUE(text.endsWith(QChar(0x00B0))) << text.toStdString();
                    EXPECT_TRUE(std::isfinite(text.chopped(1).toDouble()));
                }
            }
        }
        EXPECT_EQ(functions.size(), 3u);
    }
}

// Triangles: the labels the options ask for, whole numbers, and the angle they give.
TEST(InverseTrigTopic, TriangleQuestionsLabelTheSidesTheRatioNeeds)
{
    struct Case
    {
        int sides;   // 0 all three, 1 the needed two
        int ratio;   // 0 sine, 1 cosine, 2 tangent
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{1, 1}, Case{1, 2}}) {
        SCOPED_TRACE(testing::Message() << "sides " << c.sides << " ratio " << c.ratio);
        std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                                   {&V::sidesShown, c.sides},
                                                   {&V::useSine, c.ratio == 0},
                                                   {&V::useCosine, c.ratio == 1},
                                                   {&V::useTangent, c.ratio == 2}});
        for (const auto& question : makeTopicQuestions(*set, 30, 23)) {
            ASSERT_TRUE(question);
            EXPECT_TRUE(topicQuestionShapeFaults(*question, kTopicCode, 8).isEmpty());
            const ShownTriangle shown = shownTriangle(*question);
            ASSERT_EQ(shown.sides.size(), 3u);
            ASSERT_EQ(shown.arcCentres.size(), 1u);
            const std::vector<int> v = sideValues(shown);
            ASSERT_EQ(v.size(), c.sides == 0 ? 3u : 2u);
            int degrees = 0;
            if (c.sides == 0) {
                EXPECT_EQ(v[0] * v[0] + v[1] * v[1], v[2] * v[2]);
                EXPECT_LE(v[2], 99);
                EXPECT_EQ(question->idConst(4), 0);
            } else {
                EXPECT_EQ(question->idConst(4), c.ratio);
            }
            // Which legs the labels name follows from the drawing; the values alone fix the
            // angle up to its complement, and the answer is one of the two.
            if (c.sides == 1 && c.ratio != 2) {
                EXPECT_GE(v[1], 5);
                EXPECT_LE(v[1], 60);
                degrees = roundedDegrees(std::asin(double(v[0]) / v[1]));
            } else {
                degrees = roundedDegrees(std::atan(double(v[0]) / v[1]));
            }
            const QString answer = answerText(*question);
            EXPECT_TRUE(answer == QString::number(degrees) + QChar(0x00B0) ||
                        answer == QString::number(90 - degrees) + QChar(0x00B0))
                << answer.toStdString() << " from " << v[0] << ", " << v[1];
            const int stated = answer.chopped(1).toInt();
            EXPECT_GE(stated, 13);
            EXPECT_LE(stated, 77);
            EXPECT_EQ(set->topicDirections(),
                      CString("Find the measure of the indicated angle to the nearest degree."));
        }
    }
}

// In the standard position the adjacent leg is horizontal, the asked angle at its left end and
// the right angle at its right end.
TEST(InverseTrigTopic, SimpleOrientationsStandTheAdjacentLegFlat)
{
    for (int sides = 0; sides <= 1; ++sides) {
        std::unique_ptr<MGenerator> set =
            setWith({{&V::sidesShown, sides}, {&V::simpleOrientations, 1}});
        for (const auto& question : makeTopicQuestions(*set, 20, 29)) {
            ASSERT_TRUE(question);
            const ShownTriangle shown = shownTriangle(*question);
            ASSERT_EQ(shown.arcCentres.size(), 1u);
            const MPoint asked = shown.arcCentres[0];
            // The side from the asked corner that is flat, and where it ends.
            int flat = 0;
            for (const auto& side : shown.sides) {
                MPoint other;
                if (samePoint(side.first, asked))
                    other = side.second;
                else if (samePoint(side.second, asked))
                    other = side.first;
                else
                    continue;
                if (std::fabs(other.y - asked.y) < 1e-6) {
                    ++flat;
                    EXPECT_GT(other.x, asked.x);
                    // The far end is the right angle: the third corner stands straight above
                    // or below it.
                    for (const auto& rest : shown.sides) {
                        for (const MPoint& p : {rest.first, rest.second}) {
                            if (!samePoint(p, asked) && !samePoint(p, other)) {
                                EXPECT_NEAR(p.x, other.x, 1e-6);
                            }
                        }
                    }
                }
            }
            EXPECT_EQ(flat, 1);
        }
    }
}

// Each wrong choice of a ratio-value question is a mistake a student makes with what the
// statement shows: a function applied to the value read as degrees, the angle in radians, or a
// whole number of degrees near the angle; never the answer.
TEST(InverseTrigTopic, WrongValueChoicesAreTheUsualMistakes)
{
    const QRegularExpression form(QStringLiteral("^(sin|cos|tan) [A-Z] = (\\d+\\.\\d{4})$"));
    std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1}, {&V::questionForm, 0}});
    int kinds[3] = {};
    for (const auto& question : makeTopicQuestions(*set, 80, 41)) {
        ASSERT_TRUE(question);
        const QRegularExpressionMatch match = form.match(statementText(*question));
        ASSERT_TRUE(match.hasMatch());
        const double v = match.captured(2).toDouble();
        const int answer = answerText(*question).chopped(1).toInt();
        const double vDegrees = v * M_PI / 180;
        const double hundredths[] = {std::round(std::sin(vDegrees) * 100) / 100,
                                     std::round(std::cos(vDegrees) * 100) / 100,
                                     std::round(std::tan(vDegrees) * 100) / 100};
        const double radians = std::round(answer * M_PI / 180 * 100) / 100;
        for (int i = 0; i < question->numChoices(); ++i) {
            if (i == question->answerIndex())
                continue;
            const QString text = topicChoiceText(*question, i);
            ASSERT_TRUE(text.endsWith(QChar(0x00B0)));
            const double shown = text.chopped(1).toDouble();
            EXPECT_NE(shown, answer);
            const bool function = std::any_of(std::begin(hundredths), std::end(hundredths),
                                              [shown](double h) { return std::fabs(h - shown) < 1e-9; });
            const bool inRadians = std::fabs(shown - radians) < 1e-9;
            const bool near = shown == std::floor(shown) && shown >= 0 && shown <= 90;
            EXPECT_TRUE(function || inRadians || near)
                << text.toStdString() << " for " << statementText(*question).toStdString();
            kinds[function ? 0 : inRadians ? 1 : 2]++;
        }
    }
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_GT(kinds[kind], 0) << kind;
}

// No wrong choice measures 0° or less: the mistaken function of a tiny ratio (sin C = 0.0175 for
// C = 1°) rounds to 0, a choice that shows no mistake beside an answer of 1°. (The inverse of
// 0.0000 is itself 0°, an answer.)
TEST(InverseTrigTopic, NoChoiceIsAnAngleOfZeroOrLess)
{
    int small = 0;
    for (const auto& options :
         {std::initializer_list<TopicOptionSetting<V>>{{&V::multipleChoice, 1},
                                                       {&V::sidesShown, 0},
                                                       {&V::simpleOrientations, 1},
                                                       {&V::questionForm, 0}},
          std::initializer_list<TopicOptionSetting<V>>{{&V::multipleChoice, 1}}}) {
        std::unique_ptr<MGenerator> set = setWith(options);
        for (quint32 seed = 1; seed <= 200; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MQuestion> made(set->generateQuestion());
            auto* question = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(nullptr, question) << "seed " << seed;
            small += answerText(*question).chopped(1).toInt() <= 3 ? 1 : 0;
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                if (i == question->answerIndex())
                    continue;
                const QString text = topicChoiceText(*question, i);
                EXPECT_GT(text.chopped(1).toDouble(), 0)
                    << "seed " << seed << ": " << text.toStdString() << " for "
                    << statementText(*question).toStdString();
            }
        }
    }
    EXPECT_GT(small, 3);
}
