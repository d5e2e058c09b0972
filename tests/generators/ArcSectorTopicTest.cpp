// The topic "Arc length and sector area": saved options, presets and the one option without a
// control, the texts, the drawn central angles, the answers and wrong choices recomputed from the
// radius and angle the question shows (drawn or as two equations), the figure's radius label
// side, and the options dialog on its real widgets.
#include "MArcSectorGenerator.h"
#include "MArcSectorOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "LabelCrowding.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char kClass[] = "MArcSectorGenerator";
const int kCode = MArcSectorGenerator::kTopicCode;
const QString kSquared = QString(QChar(0x00B2));
const QString kPi = QStringLiteral("PI");

using V = MArcSectorValues;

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

// As a reader sees it: plain text as it stands, anything else in its typed form without the
// brackets around numbers ("5PI", "21PI/4", "150").
QString itemText(const MMathObject& item)
{
    if (item.plainText())
        return QString::fromUtf8(item.plainText()->text());
    QString text = QString::fromUtf8(item.inputText().text());
    return text.remove('[').remove(']').trimmed();
}

QString listText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += itemText(*list.itemAt(i));
    return text;
}

// What a statement shows: the radius, the angle in degrees and the unit word.
struct Shown
{
    int radius = 0;
    double degrees = 0;
    QString unit;
    bool drawn = false;
};

double directionOf(const MPoint& p)
{
    return std::atan2(p.y, p.x) * 180 / M_PI;
}

double turn(double from, double to)
{
    double d = std::fmod(to - from, 360.0);
    return d < 0 ? d + 360 : d;
}

bool labelCentre(const MLabel& label, MPoint& centre)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!label.bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    centre = MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0);
    return true;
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

// The drawn sector: two radii from the origin, the radius label "12 in" and the angle label
// "135°" (or a multiple of pi) inside the sector; the angle is measured between the radii on the
// label's side.
Shown readFigure(const MShape& figure)
{
    Shown s;
    s.drawn = true;
    std::vector<const MSimpleLineSegment*> segments;
    std::vector<const MLabel*> labels;
    collect(figure, segments, labels);
    EXPECT_EQ(2u, segments.size());
    EXPECT_EQ(2u, labels.size());
    if (segments.size() != 2 || labels.size() != 2)
        return s;
    static const QRegularExpression radius(QStringLiteral("^(\\d+) ([a-z]+)$"));
    const MLabel* angleLabel = nullptr;
    for (const MLabel* label : labels) {
        const QString text = listText(label->content());
        const QRegularExpressionMatch m = radius.match(text);
        if (m.hasMatch()) {
            s.radius = m.captured(1).toInt();
            s.unit = m.captured(2);
        } else {
            angleLabel = label;
        }
    }
    EXPECT_NE(nullptr, angleLabel);
    if (!angleLabel)
        return s;
    const MMathList& content = angleLabel->content();
    const QString text = listText(content);
    if (text.endsWith(QChar(0x00B0))) {
        s.degrees = text.chopped(1).toDouble();
    } else {
        double radians = 0;
        EXPECT_TRUE(content.count() == 1 && content.itemAt(0)->expression() &&
                    content.itemAt(0)->expression()->evaluate(radians))
            << text.toStdString();
        s.degrees = radians * 180 / M_PI;
    }
    MPoint at;
    EXPECT_TRUE(labelCentre(*angleLabel, at));
    const MPoint a = segments[0]->endPoint(), b = segments[1]->endPoint();
    EXPECT_NEAR(0, std::hypot(segments[0]->startPoint().x, segments[0]->startPoint().y), 1e-6);
    EXPECT_NEAR(0, std::hypot(segments[1]->startPoint().x, segments[1]->startPoint().y), 1e-6);
    EXPECT_NEAR(MArcSectorGenerator::kDrawnRadius, std::hypot(a.x, a.y), 1e-6);
    EXPECT_NEAR(MArcSectorGenerator::kDrawnRadius, std::hypot(b.x, b.y), 1e-6);
    const double da = directionOf(a), db = directionOf(b), dl = directionOf(at);
    const double sweep = turn(da, dl) < turn(da, db) ? turn(da, db) : turn(db, da);
    EXPECT_NEAR(s.degrees, sweep, 0.5) << text.toStdString();
    return s;
}

// r = 12, " in, ", theta = 135 and "°", or theta = 3pi/4.
Shown readEquations(const MMathList& statement)
{
    Shown s;
    EXPECT_GE(statement.count(), 3);
    if (statement.count() < 3)
        return s;
    const MEquation* r = statement.itemAt(0)->equation();
    const MEquation* theta = statement.itemAt(2)->equation();
    EXPECT_TRUE(r && theta);
    if (!r || !theta)
        return s;
    double value = 0;
    EXPECT_TRUE(r->rightSide().evaluate(value));
    s.radius = int(value);
    EXPECT_EQ(value, s.radius);
    static const QRegularExpression unit(QStringLiteral("^ ([a-z]+), $"));
    const QRegularExpressionMatch m = unit.match(itemText(*statement.itemAt(1)));
    EXPECT_TRUE(m.hasMatch()) << itemText(*statement.itemAt(1)).toStdString();
    s.unit = m.captured(1);
    EXPECT_TRUE(theta->rightSide().evaluate(value));
    if (statement.count() == 4) {
        EXPECT_EQ(QString(QChar(0x00B0)), itemText(*statement.itemAt(3)));
        s.degrees = value;
    } else {
        s.degrees = value * 180 / M_PI;
    }
    return s;
}

Shown shownBy(const MExpQuestion& question)
{
    const MMathList statement = question.statement();
    const MShape* figure = statement.count() == 1 ? statement.itemAt(0)->shape() : nullptr;
    return figure ? readFigure(*figure) : readEquations(statement);
}

double measureOf(const Shown& s, bool sector)
{
    return sector ? M_PI * s.radius * s.radius * s.degrees / 360
                  : M_PI * s.radius * s.degrees / 180;
}

MMathList choiceOf(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    return choice;
}

// The value a choice shows: the exact expression or the decimal text.
double choiceValue(const MMathList& choice)
{
    double value = std::nan("");
    const MMathObject& item = *choice.itemAt(0);
    if (item.expression())
        item.expression()->evaluate(value);
    else
        value = itemText(item).toDouble();
    return value;
}

} // namespace

TEST(ArcSectorTopic, OptionsPresetsAndTexts)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 0, 0, 0, 0}), set->optionsData());
    EXPECT_STREQ("DIRECTIONS NOT SET", set->topicDirections().text());
    EXPECT_STREQ("DESCRIPTION NOT SET", set->description().text());

    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 0, 0, 1, 0}},
                  {TopicStart::Medium, {1, 1, 0, 0, 0, 1}},
                  {TopicStart::Hard, {1, 1, 0, 0, 0, 1}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }
    // The preset topic asks for the sector's area.
    std::unique_ptr<MGenerator> sector = makeTopicSet("MSectorAreaGenerator");
    ASSERT_NE(nullptr, sector);
    EXPECT_EQ(topicInts({1, 0, 0, 0, 0, 1}), sector->optionsData());

    const struct
    {
        int find, rounded;
        const char* description;
        const char* prompt;
        const char* directions;
    } texts[] = {
        {0, 0, "Finding Arc Length", "Find the arc length: ", "Find the length of each arc."},
        {0, 1, "Finding Arc Length", "Find the arc length to the nearest tenth: ",
         "Find the length of each arc.  Round your answers to the nearest tenth."},
        {1, 0, "Finding Sector Area", "Find the sector area: ", "Find the area of each sector."},
        {1, 1, "Finding Sector Area", "Find the sector area to the nearest tenth: ",
         "Find the area of each sector.  Round your answers to the nearest tenth."},
    };
    for (const auto& t : texts) {
        std::unique_ptr<MGenerator> made = setWith({{&V::multipleChoice, 1},
                                                    {&V::provide, 1},
                                                    {&V::rounded, t.rounded},
                                                    {&V::find, t.find}});
        const auto questions = makeTopicQuestions(*made, 1, 5);
        ASSERT_NE(nullptr, questions[0]);
        EXPECT_STREQ(t.description, made->description().text());
        EXPECT_STREQ(t.directions, made->topicDirections().text());
        EXPECT_STREQ(t.prompt, questions[0]->prompt().text());
    }
}

TEST(ArcSectorTopic, DamagedListsAreNormalisedAndNewerOnesRefused)
{
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 0, 1, 1, 1}, {1, 1, 0, 1, 1, 1}},
        // Any angleInRadians but 0 means "in pi" and stays as read.
        {{1, 0, 7, 3, -2, 9}, {1, 0, 7, 1, 0, 1}},
        {{1, -3, -4, -7, 7, -1}, {1, 0, -4, 0, 1, 0}},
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
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0, 0, 0, 0}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 1}))),
                 MArchiveException);
}

// No control shows angleInRadians: the dialog's round trip keeps a stored value, a preset sets
// it back to degrees.
TEST(ArcSectorTopic, AngleInPiSurvivesTheDialogUntilAPreset)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::angleInRadians, 1}, {&V::provide, 1}});
    set->optionsToDialog();
    set->optionsFromDialog();
    EXPECT_EQ(topicInts({1, 0, 1, 1, 0, 0}), set->optionsData());
    const auto questions = makeTopicQuestions(*set, 1, 3);
    ASSERT_NE(nullptr, questions[0]);
    // theta = a multiple of pi, no degree sign.
    const MMathList statement = questions[0]->statement();
    ASSERT_EQ(3, statement.count());
    EXPECT_TRUE(listText(statement).contains(kPi)) << listText(statement).toStdString();
    set->optionsDialog()->setHardOptions();
    set->optionsFromDialog();
    EXPECT_EQ(topicInts({1, 0, 0, 0, 0, 1}), set->optionsData());
}

// Radius 2 to 20, the angle a multiple of 15 from 30 to 315 and never 180, the identity values
// radius, angle and three options.
TEST(ArcSectorTopic, RadiusAndAngleStayInTheirRanges)
{
    std::unique_ptr<MGenerator> set = loadedWith({1, 0, 0, 1, 0, 0});
    std::set<int> angles, radii;
    for (const auto& question : makeTopicQuestions(*set, 300, 17)) {
        ASSERT_NE(nullptr, question);
        const Shown s = shownBy(*question);
        const int angle = int(std::lround(s.degrees));
        EXPECT_EQ(0, angle % 15);
        EXPECT_GE(angle, 30);
        EXPECT_LE(angle, 315);
        EXPECT_NE(180, angle);
        EXPECT_GE(s.radius, 2);
        EXPECT_LE(s.radius, 20);
        angles.insert(angle);
        radii.insert(s.radius);
        EXPECT_EQ(kCode, question->idConst(0));
        EXPECT_EQ(s.radius, question->idConst(1));
        EXPECT_EQ(angle, question->idConst(2));
        EXPECT_EQ(0, question->idConst(3));
        EXPECT_EQ(1, question->idConst(4));
        EXPECT_EQ(0, question->idConst(5));
        EXPECT_EQ(0, question->idConst(6));
    }
    EXPECT_TRUE(angles.count(30) && angles.count(315) && angles.count(45));
    EXPECT_GT(radii.size(), 12u);
}

// Every form: the answer is the arc length or area of the radius and angle shown, exact in pi
// or to the tenth with one decimal; every choice carries the question's unit form and the
// others differ from it.
TEST(ArcSectorTopic, AnswersFollowFromWhatTheQuestionShows)
{
    static const QRegularExpression tenth(QStringLiteral("^\\d+\\.\\d$"));
    for (int provide = 0; provide < 2; ++provide) {
        for (int rounded = 0; rounded < 2; ++rounded) {
            for (int find = 0; find < 2; ++find) {
                SCOPED_TRACE(QStringLiteral("provide %1 rounded %2 find %3")
                                 .arg(provide)
                                 .arg(rounded)
                                 .arg(find)
                                 .toStdString());
                std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                                           {&V::provide, provide},
                                                           {&V::rounded, rounded},
                                                           {&V::find, find}});
                for (const auto& question :
                     makeTopicQuestions(*set, 25, 100 + 4 * provide + 2 * rounded + find)) {
                    ASSERT_NE(nullptr, question);
                    ASSERT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
                    const Shown s = shownBy(*question);
                    EXPECT_EQ(provide == 0, s.drawn);
                    const double expected = measureOf(s, find == 1);
                    const QString unit = ' ' + s.unit + (find ? kSquared : QString());
                    for (int i = 0; i < 5; ++i) {
                        const MMathList choice = choiceOf(*question, i);
                        ASSERT_EQ(2, choice.count());
                        EXPECT_EQ(unit, itemText(*choice.itemAt(1)));
                        const QString shown = itemText(*choice.itemAt(0));
                        if (rounded) {
                            EXPECT_TRUE(tenth.match(shown).hasMatch()) << shown.toStdString();
                        } else {
                            EXPECT_NE(nullptr, choice.itemAt(0)->expression());
                            EXPECT_FALSE(shown.contains('.')) << shown.toStdString();
                        }
                        const double value = choiceValue(choice);
                        const bool right = rounded ? std::fabs(value - expected) <= 0.05 + 1e-9
                                                   : std::fabs(value - expected) < 1e-9 * expected;
                        EXPECT_EQ(i == question->answerIndex(), right)
                            << i << ": " << shown.toStdString() << " for " << expected;
                    }
                }
            }
        }
    }
}

TEST(ArcSectorTopic, MeasureValueForms)
{
    const struct
    {
        int r, angle;
        bool arc, rounded;
        const char* text;
    } cases[] = {
        {10, 90, true, false, "5PI in"},
        {10, 90, true, true, "15.7 in"},
        {10, 90, false, false, "25PI in\xC2\xB2"},
        {10, 90, false, true, "78.5 in\xC2\xB2"},
        {7, 135, true, false, "21PI / 4 in"},
        // A whole value to the tenth keeps its decimal.
        {23, 15, true, true, "6.0 in"},
    };
    for (const auto& c : cases) {
        const MMathList value =
            MArcSectorGenerator::measureValue(c.r, c.angle, c.arc, c.arc, c.rounded, "in");
        EXPECT_EQ(QString::fromUtf8(c.text), listText(value).simplified()) << c.r << " " << c.angle;
        const double expected =
            c.arc ? M_PI * c.r * c.angle / 180 : M_PI * c.r * c.r * c.angle / 360;
        EXPECT_NEAR(expected, choiceValue(value), c.rounded ? 0.05 : 1e-9);
    }
}

// Every drawn form, the angle in degrees or in pi, arc or sector, exact or rounded: no two labels
// are set on top of each other or print their ink within a printer's dot of each other, and no
// label's ink comes that near a radius, the arc or the angle mark. A 315 degree sector puts the
// radius label inside it, where "16 cm" stood on the angle mark's curve.
TEST(ArcSectorTopic, LabelsPrintClearOfEachOtherAndOfTheStrokes)
{
    // One printer dot at 300 dpi in figure units.
    constexpr double kPrinterDot = 1440.0 / 300.0;
    // Seeds 300 and 763 draw a 315 degree sector with a wide radius label.
    std::vector<quint32> seeds = {300, 763};
    for (quint32 seed = 1; seed <= 40; ++seed)
        seeds.push_back(seed);
    int figures = 0;
    for (int radians : {0, 1}) {
        for (int rounded : {0, 1}) {
            for (int find : {0, 1}) {
                const std::string options = "radians " + std::to_string(radians) + " rounded " +
                                            std::to_string(rounded) + " find " +
                                            std::to_string(find);
                std::unique_ptr<MGenerator> set = setWith({{&V::angleInRadians, radians},
                                                           {&V::provide, 0},
                                                           {&V::rounded, rounded},
                                                           {&V::find, find}});
                for (quint32 seed : seeds) {
                    const std::unique_ptr<MExpQuestion> question = makeTopicQuestion(*set, seed);
                    ASSERT_TRUE(question) << options << " seed " << seed;
                    const MMathList statement = question->statement();
                    ASSERT_EQ(1, statement.count()) << options << " seed " << seed;
                    const MShape* figure = statement.itemAt(0)->shape();
                    ASSERT_TRUE(figure) << options << " seed " << seed;
                    ++figures;
                    EXPECT_EQ("", crowdedLabels(*figure, kPrinterDot).join("; ").toStdString())
                        << options << " seed " << seed;
                }
            }
        }
    }
    EXPECT_EQ(8 * int(seeds.size()), figures);
}

// The radius label sits beside OA away from the sector, except above 300 degrees where the gap
// is too narrow and it goes inside; the angle label is inside the sector either way.
TEST(ArcSectorTopic, RadiusLabelSide)
{
    for (int angle : {30, 90, 135, 270, 300, 315}) {
        for (int start : {-270, 0, 90, 180}) {
            SCOPED_TRACE(QStringLiteral("angle %1 start %2").arg(angle).arg(start).toStdString());
            std::unique_ptr<MShape> figure(
                MArcSectorGenerator::makeFigure(12, angle, "ft", start, true, false));
            const Shown s = readFigure(*figure);
            EXPECT_EQ(12, s.radius);
            EXPECT_EQ(QStringLiteral("ft"), s.unit);
            EXPECT_NEAR(angle, s.degrees, 1e-9);
            std::vector<const MSimpleLineSegment*> segments;
            std::vector<const MLabel*> labels;
            collect(*figure, segments, labels);
            const MLabel* radiusLabel = nullptr;
            for (const MLabel* label : labels) {
                if (listText(label->content()) == QLatin1String("12 ft"))
                    radiusLabel = label;
            }
            ASSERT_NE(nullptr, radiusLabel);
            MPoint at;
            ASSERT_TRUE(labelCentre(*radiusLabel, at));
            const double inSector = turn(double(start), directionOf(at));
            EXPECT_EQ(angle > 300, inSector < angle) << inSector;
            EXPECT_FALSE(figure->crosses(0, false));
        }
    }
}

TEST(ArcSectorTopic, DialogExchangesItsControls)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::angleInRadians, 1}});
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    bool groupsNested = false;
    whenSamplesShown(dialog, [&] {
        auto* options = dialog->findChild<QGroupBox*>(QStringLiteral("groupBox_Options"));
        groupsNested = options &&
                       options->findChild<QGroupBox*>(QStringLiteral("groupBox_Provide")) &&
                       options->findChild<QGroupBox*>(QStringLiteral("groupBox_Answer")) &&
                       dialog->findChild<QGroupBox*>(QStringLiteral("groupBox_Complexity"));
        dialog->findChild<QAbstractButton*>(QStringLiteral("multipleChoice"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_TEXT"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_ROUNDED"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_SECTOR"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_TRUE(groupsNested);
    EXPECT_EQ(QStringLiteral("Arc Length and Sector Area"), dialog->windowTitle());
    // The angle in pi has no control and stays.
    EXPECT_EQ(topicInts({1, 1, 1, 1, 1, 1}), set->optionsData());

    // Easy: degrees, a diagram, rounded, arc length.
    std::unique_ptr<MGenerator> easy =
        setWith({{&V::angleInRadians, 1}, {&V::provide, 1}, {&V::find, 1}});
    whenSamplesShown(easy->optionsDialog(), [&] {
        QDialog* d = easy->optionsDialog();
        d->findChild<QAbstractButton*>(QStringLiteral("easy"))->click();
        d->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        d->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    easy->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_EQ(topicInts({1, 0, 0, 0, 1, 0}), easy->optionsData());
}
