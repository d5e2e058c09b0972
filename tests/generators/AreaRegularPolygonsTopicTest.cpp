// The topic "Area of Regular Polygons": saved options and their normalisation, the texts that
// follow the options, each kind of given measure checked from what the question shows, exact
// radicals where the special triangles give them, the drawing and the options dialog on its real
// widgets.
#include "MAreaRegularPolygonsGenerator.h"
#include "MAreaRegularPolygonsOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MVerticalList.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

const char kClass[] = "MAreaRegularPolygonsGenerator";
const int kCode = MAreaRegularPolygonsGenerator::kTopicCode;

using V = MAreaRegularPolygonsValues;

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

double valueOf(const MMathList& list)
{
    double value = std::nan("");
    const MMathObject* item = list.count() == 1 ? list.itemAt(0) : nullptr;
    if (item && item->expression())
        item->expression()->evaluate(value);
    return value;
}

// As the page shows it.
QString textOf(const MMathList& list)
{
    return QString::fromUtf8(list.text(0).text()).trimmed();
}

// What a description shows: the side count from the name and the values by their captions.
struct Described
{
    int sides = 0;
    double apothem = -1;
    double side = -1;
    double radius = -1;
    bool decimalShown = false;
};

Described describedBy(const MExpQuestion& question)
{
    Described shown;
    const MMathList statement = question.statement();
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    const MVerticalList* lines = item ? item->verticalList() : nullptr;
    if (!lines || lines->count() < 2)
        return shown;
    const QString name = QString::fromUtf8(lines->lineAt(0)->plainText().text()).trimmed();
    const char* names[] = {"triangle", "quadrilateral", "pentagon", "hexagon",
                           "7-gon",    "octagon",       "nonagon"};
    for (int i = 0; i < 7; ++i) {
        if (name == QLatin1String(names[i]))
            shown.sides = i + 3;
    }
    for (int i = 1; i < lines->count(); ++i) {
        const MMathList& line = *lines->lineAt(i);
        if (line.count() != 2)
            return Described();
        MMathList value(*line.itemAt(1));
        const QString caption = QString::fromUtf8(line.itemAt(0)->inputText().text());
        shown.decimalShown = shown.decimalShown || textOf(value).contains(QLatin1Char('.'));
        double& measure = caption == QLatin1String("apothem = ") ? shown.apothem
                          : caption == QLatin1String("side = ")  ? shown.side
                                                                 : shown.radius;
        measure = valueOf(value);
    }
    return shown;
}

// The area of the regular polygon from the triangles between its centre and its sides.
double areaOf(const Described& d)
{
    const double t = std::tan(M_PI / d.sides);
    if (d.apothem > 0 && d.side > 0)
        return d.sides * d.apothem * d.side / 2;
    if (d.apothem > 0)
        return d.sides * d.apothem * d.apothem * t;
    if (d.side > 0)
        return d.sides * d.side * d.side / (4 * t);
    return d.sides * d.radius * d.radius * std::sin(2 * M_PI / d.sides) / 2;
}

void collect(const MShape& shape, std::vector<const MLabel*>& labels, int& shapes)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element))
            labels.push_back(label);
        else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            ++shapes;
            collect(*inner, labels, shapes);
        }
    }
}

} // namespace

TEST(AreaRegularPolygonsTopic, OptionsPresetsAndTexts)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 0, 0, 0}), set->optionsData());
    EXPECT_STREQ("Find the area of each regular polygon.  Round your answer to the nearest tenth "
                 "if necessary.",
                 set->topicDirections().text());
    EXPECT_STREQ("Area of Regular Polygons Given Apothem and Side", set->description().text());

    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 0, 0, 0}},
                  {TopicStart::Medium, {1, 1, 1, 0, 0}},
                  {TopicStart::Hard, {1, 1, 1, 1, 3}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        // The presets leave the answer format alone.
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }

    // The texts follow the options the question is made from; the prompt is the directions.
    const char* descriptions[] = {
        "Area of Regular Polygons Given Apothem and Side",
        "Area of Regular Polygons Given Apothem (Special Right Triangles Required)",
        "Area of Regular Polygons Given Side (Special Right Triangles Required)",
        "Area of Regular Polygons Given Diagonal (Special Right Triangles Required)",
        "Area of Regular Polygons Given Any One Measurement (Special Right Triangles Required)"};
    for (int given = 0; given < 5; ++given) {
        std::unique_ptr<MGenerator> exact =
            setWith({{&V::showDescription, 1}, {&V::exactAnswer, 1}, {&V::givenMeasure, given}});
        const auto made = makeTopicQuestions(*exact, 1, 5);
        ASSERT_NE(nullptr, made[0]);
        EXPECT_STREQ(descriptions[given], exact->description().text());
        EXPECT_STREQ("Find the area of each regular polygon.  Leave your answer in simplest form: ",
                     made[0]->prompt().text());
    }
}

TEST(AreaRegularPolygonsTopic, DamagedListsAreNormalisedAndNewerOnesRefused)
{
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 1, 1, 4}, {1, 1, 1, 1, 4}},
        {{1, 0, 5, -2, 9}, {1, 0, 1, 0, 4}},
        {{1, -3, 0, 7, -1}, {1, 0, 0, 1, 0}},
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
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 0, 0, 0}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 1}))),
                 MArchiveException);
}

// Every kind of given measure, exact and rounded: the answer is the area worked out from the
// described measures, every other choice is not, and the side counts are the ones each kind
// allows.
TEST(AreaRegularPolygonsTopic, AnswersFollowFromTheMeasuresDescribed)
{
    const std::set<int> allowed[4] = {{3, 5, 6, 7, 8, 9}, {3, 6}, {3, 6}, {3, 4, 6}};
    for (int given = 0; given < 5; ++given) {
        for (int exact = 0; exact < 2; ++exact) {
            SCOPED_TRACE(QStringLiteral("given %1 exact %2").arg(given).arg(exact).toStdString());
            std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                                       {&V::showDescription, 1},
                                                       {&V::exactAnswer, exact},
                                                       {&V::givenMeasure, given}});
            std::set<int> kinds;
            for (const auto& question : makeTopicQuestions(*set, 40, 17)) {
                ASSERT_NE(nullptr, question);
                ASSERT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
                const Described shown = describedBy(*question);
                const int kind = question->idConst(2);
                kinds.insert(kind);
                ASSERT_GE(kind, 0);
                ASSERT_LE(kind, 3);
                EXPECT_EQ(given == 4 ? kind : given, kind);
                EXPECT_EQ(shown.sides, question->idConst(1));
                EXPECT_EQ(1u, allowed[kind].count(shown.sides)) << shown.sides;
                // The kind says which measures the lines give.
                EXPECT_EQ(kind <= 1, shown.apothem > 0);
                EXPECT_EQ(kind == 0 || kind == 2, shown.side > 0);
                EXPECT_EQ(kind == 3, shown.radius > 0);
                // One measure alone is always exact; the apothem with a side only for triangles
                // and hexagons in exact form, else both to the tenth.
                const bool exactShown =
                    kind > 0 || (exact && (shown.sides == 3 || shown.sides == 6));
                if (exactShown) {
                    EXPECT_FALSE(shown.decimalShown);
                }
                if (!exactShown) {
                    for (double measure : {shown.apothem, shown.side})
                        EXPECT_NEAR(std::round(measure * 10), measure * 10, 1e-6);
                }
                if (kind == 0) {
                    const double expected = shown.side / (2 * std::tan(M_PI / shown.sides));
                    EXPECT_NEAR(expected, shown.apothem, exactShown ? 1e-9 : 0.15);
                }

                const double area = areaOf(shown);
                MMathList answer;
                question->getChoice(question->answerIndex(), answer);
                const double value = valueOf(answer);
                const QString text = textOf(answer);
                if (exact) {
                    EXPECT_NEAR(area, value, 1e-7 * area) << text.toStdString();
                    if (!shown.decimalShown) {
                        EXPECT_FALSE(text.contains(QLatin1Char('.'))) << text.toStdString();
                    }
                } else {
                    EXPECT_LE(std::fabs(area - value), 0.05 + 1e-9) << text.toStdString();
                    // Shown as a whole number or with one decimal, never with binary noise.
                    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+(\\.\\d)?$"))
                                    .match(text)
                                    .hasMatch())
                        << text.toStdString();
                }
                for (int i = 0; i < question->numChoices(); ++i) {
                    MMathList choice;
                    question->getChoice(i, choice);
                    if (i != question->answerIndex()) {
                        EXPECT_GT(std::fabs(valueOf(choice) - value), 1e-9);
                    }
                }
            }
            if (given == 4) {
                EXPECT_EQ((std::set<int>{1, 2, 3}), kinds);
            }
        }
    }
}

TEST(AreaRegularPolygonsTopic, SpecialAnglesGiveExactRadicals)
{
    const struct
    {
        double degrees;
        double tangent;
        bool exact;
    } cases[] = {{30, 1 / std::sqrt(3.0), true},
                 {45, 1, true},
                 {60, std::sqrt(3.0), true},
                 {54, std::tan(54 * M_PI / 180), false},
                 {64.2857142857, std::tan(64.2857142857 * M_PI / 180), false}};
    for (const auto& c : cases) {
        const MExpression tangent = MAreaRegularPolygonsGenerator::exactTangent(c.degrees);
        const MExpression sine = MAreaRegularPolygonsGenerator::exactSine(c.degrees);
        double t = 0, s = 0;
        ASSERT_TRUE(tangent.evaluate(t));
        ASSERT_TRUE(sine.evaluate(s));
        EXPECT_NEAR(c.tangent, t, 1e-9);
        EXPECT_NEAR(std::sin(c.degrees * M_PI / 180), s, 1e-9);
        EXPECT_EQ(c.exact && c.degrees != 45, tangent.containsKind(MExpression::Root));
        EXPECT_EQ(c.exact, !tangent.isDecimalLeaf());
    }

    // A triangle with apothem 8 has side 16 sqrt 3 and area 192 sqrt 3, kept exact.
    std::unique_ptr<MGenerator> set =
        setWith({{&V::showDescription, 1}, {&V::exactAnswer, 1}, {&V::givenMeasure, 1}});
    int seen = 0;
    for (const auto& question : makeTopicQuestions(*set, 300, 23)) {
        ASSERT_NE(nullptr, question);
        const Described shown = describedBy(*question);
        if (shown.sides != 3 || std::fabs(shown.apothem - 8) > 1e-9)
            continue;
        ++seen;
        MMathList answer;
        question->getChoice(question->answerIndex(), answer);
        EXPECT_NEAR(192 * std::sqrt(3.0), valueOf(answer), 1e-9);
        const MExpression* e = answer.itemAt(0)->expression();
        ASSERT_NE(nullptr, e);
        EXPECT_TRUE(e->containsKind(MExpression::Root)) << textOf(answer).toStdString();
    }
    EXPECT_GT(seen, 0);
}

// The drawing: one regular polygon, the given measures as labels, the apothem with its red
// bracket, all within the box the figure is fitted into.
TEST(AreaRegularPolygonsTopic, DrawingsShowTheGivenMeasures)
{
    for (int given = 0; given < 4; ++given) {
        SCOPED_TRACE(given);
        std::unique_ptr<MGenerator> set =
            setWith({{&V::exactAnswer, 1}, {&V::givenMeasure, given}});
        for (const auto& question : makeTopicQuestions(*set, 40, 29)) {
            ASSERT_NE(nullptr, question);
            const MMathList statement = question->statement();
            const MShape* figure = statement.count() == 1 ? statement.itemAt(0)->shape() : nullptr;
            ASSERT_NE(nullptr, figure);
            std::vector<const MLabel*> labels;
            int shapes = 0;
            collect(*figure, labels, shapes);
            EXPECT_EQ(given == 0 ? 2u : 1u, labels.size());
            for (const MLabel* label : labels)
                EXPECT_GT(valueOf(label->content()), 0);

            // The figure keeps the polygon's sides as its first children, in order.
            MPolygon outline;
            for (int i = 0; i < question->idConst(1); ++i) {
                auto* side = dynamic_cast<const MLineSegment*>(figure->elementAt(i));
                ASSERT_NE(nullptr, side);
                outline.addVertex(side->startPoint());
            }
            // Drawn 2000 wide, or smaller to fit the box 2160 by 1728.
            double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
            for (int i = 1; i <= outline.sideCount(); ++i) {
                minX = std::min(minX, outline.vertex(i).x);
                maxX = std::max(maxX, outline.vertex(i).x);
                minY = std::min(minY, outline.vertex(i).y);
                maxY = std::max(maxY, outline.vertex(i).y);
            }
            EXPECT_LE(maxX - minX, 2160.5);
            EXPECT_LE(maxY - minY, 1728.5);
            EXPECT_GE(std::max(maxX - minX, maxY - minY), 1700);

            // The apothem's or radius's value stands inside the polygon clear of its sides (a
            // triangle's radius written as a fraction fits only beside the centre); a side's
            // stands outside.
            int inside = 0;
            for (const MLabel* label : labels) {
                int left = 0, right = 0, bottom = 0, top = 0;
                ASSERT_TRUE(label->bounds(0, 0, left, right, bottom, top, false));
                int cornersInside = 0;
                for (const MPoint& corner : {MPoint(left, bottom), MPoint(right, bottom),
                                             MPoint(right, top), MPoint(left, top)})
                    cornersInside += outline.containsPoint(corner) ? 1 : 0;
                EXPECT_TRUE(cornersInside == 0 || cornersInside == 4) << cornersInside;
                inside += cornersInside == 4 ? 1 : 0;
            }
            EXPECT_EQ(given == 2 ? 0 : 1, inside);
        }
    }
}

TEST(AreaRegularPolygonsTopic, DialogExchangesTheThreeGroups)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    bool lineBetween = false;
    QSize preview;
    whenSamplesShown(dialog, [&] {
        auto* line = dialog->findChild<QFrame*>(QStringLiteral("line"));
        lineBetween = line && line->frameShape() == QFrame::HLine;
        preview = dialog->findChild<QScrollArea*>(QStringLiteral("preview"))->minimumSize();
        dialog->findChild<QAbstractButton*>(QStringLiteral("hard"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO1"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_RADIO14"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_TRUE(lineBetween);
    EXPECT_GE(preview.width(), 450);
    EXPECT_GE(preview.height(), 525);
    EXPECT_EQ(QStringLiteral("Area of Regular Polygons"), dialog->windowTitle());
    // Hard, then "Diagram" and "Given a side".
    EXPECT_EQ(topicInts({1, 0, 0, 1, 2}), set->optionsData());
}
