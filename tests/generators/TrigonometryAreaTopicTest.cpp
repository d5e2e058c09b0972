// The topic "Trigonometry and Area": saved options and their normalisation, the texts, the sizes
// of the numbers, the wrong choices of the pool recomputed from the sentence the question shows,
// the drawn figures and the options dialog on its real widgets.
#include "MTrigonometryAreaGenerator.h"
#include "MTrigonometryAreaOptions.h"
#include "TestTopicOptions.h"
#include "TopicTestSupport.h"

#include "LabelInk.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"
#include "NumericHelpers.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

const char kClass[] = "MTrigonometryAreaGenerator";
const int kCode = MTrigonometryAreaGenerator::kTopicCode;

using V = MTrigonometryAreaValues;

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

// The sentence a described question shows, its wrapped lines joined.
QString sentenceOf(const MExpQuestion& question)
{
    const MMathList statement = question.statement();
    const MMathObject* item = statement.count() == 1 ? statement.itemAt(0) : nullptr;
    const MVerticalList* lines = item ? item->verticalList() : nullptr;
    if (!lines)
        return QString::fromUtf8(statement.plainText().text()).simplified();
    QString text;
    for (int j = 0; j < lines->count(); ++j)
        text += QString::fromUtf8(lines->lineAt(j)->plainText().text()) + ' ';
    return text.simplified();
}

// What a sentence gives: a triangle's two sides and angle, or a polygon's side count and side.
struct Described
{
    bool triangle = false;
    bool perimeter = false;
    int a = 0, b = 0, angle = 0;
    int sides = 0, side = 0;
    QString unit;
};

Described described(const QString& sentence)
{
    Described d;
    static const QRegularExpression triangle(QString::fromUtf8(
        "^A triangle with two sides that measure (\\d+)( \\w+)? and (\\d+)( \\w+)? with an "
        "included angle of (\\d+)\xC2\xB0\\.$"));
    static const QRegularExpression polygon(
        QStringLiteral("^(An equilateral triangle|A square|A regular (\\w+|\\d+-gon))"
                       "( measuring| with a perimeter of)? (\\d+)( \\w+)?( on each side)?\\.$"));
    QRegularExpressionMatch m = triangle.match(sentence);
    if (m.hasMatch()) {
        d.triangle = true;
        d.a = m.captured(1).toInt();
        d.b = m.captured(3).toInt();
        d.angle = m.captured(5).toInt();
        d.unit = m.captured(2).trimmed();
        return d;
    }
    m = polygon.match(sentence);
    if (!m.hasMatch())
        return d;
    const QString name = m.captured(1);
    const char* names[] = {"pentagon", "hexagon", "7-gon",  "octagon",
                           "9-gon",    "10-gon",  "11-gon", "12-gon"};
    d.sides = name == QLatin1String("An equilateral triangle") ? 3
              : name == QLatin1String("A square")              ? 4
                                                               : 0;
    for (int i = 0; i < 8; ++i) {
        if (m.captured(2) == QLatin1String(names[i]))
            d.sides = i + 5;
    }
    d.perimeter = m.captured(3) == QLatin1String(" with a perimeter of");
    EXPECT_EQ(d.perimeter, m.captured(6).isEmpty()) << sentence.toStdString();
    const int value = m.captured(4).toInt();
    d.side = d.perimeter && d.sides > 0 ? value / d.sides : value;
    if (d.perimeter) {
        EXPECT_EQ(value, d.side * d.sides) << sentence.toStdString();
    }
    d.unit = m.captured(5).trimmed();
    return d;
}

// A choice as the page shows it: the number and the square unit.
QString shownText(const MExpQuestion& question, int index)
{
    MMathList choice;
    question.getChoice(index, choice);
    QString text;
    for (int i = 0; i < choice.count(); ++i)
        text += QString::fromUtf8(choice.itemAt(i)->expression()
                                      ? choice.itemAt(i)->text(0).text()
                                      : choice.itemAt(i)->inputText().text());
    return text.simplified();
}

QString tenths(double value, const QString& unit)
{
    const double rounded = roundToFraction(std::fabs(value), 10);
    QString text = std::fabs(rounded - std::round(rounded)) < 1e-9
                       ? QString::number(qint64(std::round(rounded)))
                       : QString::number(rounded, 'f', 1);
    if (!unit.isEmpty())
        text += ' ' + unit + QChar(0x00B2);
    return text;
}

constexpr double kDegrees = M_PI / 180;

} // namespace

TEST(TrigonometryAreaTopic, OptionsPresetsAndTexts)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(topicInts({1, 0, 2, 0, 1, 1}), set->optionsData());
    // Empty until the first question.
    EXPECT_TRUE(set->topicDirections().isEmpty());
    EXPECT_TRUE(set->description().isEmpty());

    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 1, 0, 0, 0}},
                  {TopicStart::Medium, {1, 1, 2, 0, 1, 1}},
                  {TopicStart::Hard, {1, 1, 7, 1, 1, 3}}};
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }

    const char* descriptions[] = {
        "Area of a Triangle from SAS", "Area of a Regular Polygon Given Side Length",
        "Area of a Regular Polygon from Perimeter", "Area of a Regular Polygon, Trig. Required"};
    for (int format = 0; format < 2; ++format) {
        for (int kind = 0; kind < 4; ++kind) {
            std::unique_ptr<MGenerator> made =
                setWith({{&V::figureFormat, format}, {&V::questionKind, kind}});
            const auto questions = makeTopicQuestions(*made, 1, 5);
            ASSERT_NE(nullptr, questions[0]);
            EXPECT_EQ(QString::fromUtf8(descriptions[kind]) +
                          (format ? QStringLiteral(", Description Given") : QString()),
                      QString::fromUtf8(made->description().text()));
            EXPECT_STREQ("Find the area of each figure.  Round your answer to the nearest tenth.",
                         made->topicDirections().text());
            EXPECT_STREQ("Find the area of: ", questions[0]->prompt().text());
        }
    }

    const int largest[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 250};
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(largest[position], MTrigonometryAreaGenerator::largestNumber(position));
    for (int outside : {-1, 10, 1000})
        EXPECT_EQ(13, MTrigonometryAreaGenerator::largestNumber(outside));
}

TEST(TrigonometryAreaTopic, DamagedListsAreNormalisedAndNewerOnesRefused)
{
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> normalised;
    } cases[] = {
        {{1, 1, 9, 1, 0, 3}, {1, 1, 9, 1, 0, 3}},
        {{1, 0, 12, 5, -2, 9}, {1, 0, 12, 1, 0, 3}},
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
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 2, 0, 1, 1}))),
                 MLoadingFutureVersionException);
    std::unique_ptr<MGenerator> shortened = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*shortened, savedTopicWith(kClass, topicInts({1, 0, 1}))),
                 MArchiveException);
}

// The sides stay within a third of the largest number and the largest number (13 for a size
// outside the slider); the angle is 10 to 170 degrees; "any" never asks about a triangle and
// asks both polygon forms.
TEST(TrigonometryAreaTopic, NumbersFollowTheSizeAndTheKind)
{
    const struct
    {
        int size;
        int kind;
        int low, high;
    } cases[] = {{0, 0, 1, 3}, {9, 0, 83, 250}, {12, 0, 4, 13}, {4, 1, 4, 12}, {7, 3, 16, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("size %1 kind %2").arg(c.size).arg(c.kind).toStdString());
        std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                                   {&V::numberSize, c.size},
                                                   {&V::figureFormat, 1},
                                                   {&V::questionKind, c.kind}});
        std::set<QString> forms;
        for (const auto& question : makeTopicQuestions(*set, 40, 23)) {
            ASSERT_NE(nullptr, question);
            ASSERT_TRUE(topicQuestionShapeFaults(*question, kCode, 8).isEmpty());
            const QString sentence = sentenceOf(*question);
            const Described d = described(sentence);
            ASSERT_TRUE(d.triangle || d.sides >= 3) << sentence.toStdString();
            EXPECT_EQ(c.kind == 0, d.triangle) << sentence.toStdString();
            EXPECT_FALSE(d.unit.isEmpty());
            if (d.triangle) {
                for (int side : {d.a, d.b}) {
                    EXPECT_GE(side, c.low);
                    EXPECT_LE(side, c.high);
                }
                EXPECT_GE(d.angle, 10);
                EXPECT_LE(d.angle, 170);
            } else {
                EXPECT_GE(d.side, c.low);
                EXPECT_LE(d.side, c.high);
                EXPECT_LE(d.sides, 12);
                forms.insert(d.perimeter ? "perimeter" : "side");
            }
        }
        if (c.kind == 3) {
            EXPECT_EQ(2u, forms.size());
        }
        if (c.kind == 1) {
            EXPECT_EQ(std::set<QString>{"side"}, forms);
        }
    }
}

// Recomputed from the sentence: the answer is the area to the tenth with its square unit, and
// the wrong answers a teacher expects are among the choices: the half forgotten, cosine and
// (away from a right angle) tangent for sine; for a polygon twice the area, and cosine or sine
// for tangent.
TEST(TrigonometryAreaTopic, AnswerAndTheLikelyMistakesFollowFromTheSentence)
{
    int triangles = 0, polygons = 0, nearRight = 0;
    for (int kind : {0, 3}) {
        for (int units = 0; units < 2; ++units) {
            std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                                       {&V::numberSize, 5},
                                                       {&V::figureFormat, 1},
                                                       {&V::useUnits, units},
                                                       {&V::questionKind, kind}});
            for (const auto& question : makeTopicQuestions(*set, 40, 31 + kind + units)) {
                ASSERT_NE(nullptr, question);
                const QString sentence = sentenceOf(*question);
                const Described d = described(sentence);
                EXPECT_EQ(units == 1, !d.unit.isEmpty()) << sentence.toStdString();
                double area = 0;
                std::vector<double> mistakes;
                if (d.triangle) {
                    ++triangles;
                    const double ab = double(d.a) * d.b, c = d.angle * kDegrees;
                    area = ab * std::sin(c) / 2;
                    mistakes = {ab * std::sin(c), ab * std::cos(c) / 2};
                    if (std::abs(d.angle - 90) > 5)
                        mistakes.push_back(ab * std::tan(c) / 2);
                    else
                        ++nearRight;
                } else {
                    ++polygons;
                    const double n = d.sides, s2 = double(d.side) * d.side;
                    const double half = M_PI / d.sides;
                    area = n * s2 / (4 * std::tan(half));
                    mistakes = {n * s2 / (2 * std::tan(half)), n * s2 / (4 * std::cos(half)),
                                n * s2 / (4 * std::sin(half))};
                }
                EXPECT_EQ(tenths(area, d.unit), shownText(*question, question->answerIndex()))
                    << sentence.toStdString();
                std::set<QString> shown;
                for (int i = 0; i < 5; ++i)
                    shown.insert(shownText(*question, i));
                EXPECT_EQ(5u, shown.size());
                for (double mistake : mistakes) {
                    const QString text = tenths(mistake, d.unit);
                    if (text != tenths(area, d.unit)) {
                        EXPECT_EQ(1u, shown.count(text))
                            << sentence.toStdString() << " " << text.toStdString() << " among "
                            << QStringList(shown.begin(), shown.end()).join('|').toStdString();
                    }
                }
            }
        }
    }
    EXPECT_GT(triangles, 20);
    EXPECT_GT(polygons, 20);
    Q_UNUSED(nearRight);
}

// A drawn triangle writes both sides with their unit and the angle between them, or marks it
// right; a drawn polygon writes its side or its perimeter below it. Multiple choice leaves the
// set's trailing space at 400.
TEST(TrigonometryAreaTopic, FiguresCarryTheGivenValues)
{
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        std::unique_ptr<MGenerator> set =
            setWith({{&V::multipleChoice, 1}, {&V::numberSize, 3}, {&V::questionKind, kind}});
        for (const auto& question : makeTopicQuestions(*set, 30, 41 + kind)) {
            ASSERT_NE(nullptr, question);
            EXPECT_EQ(400, question->spaceTrailing());
            const MMathList statement = question->statement();
            ASSERT_EQ(1, statement.count());
            const MShape* figure = statement.itemAt(0)->shape();
            ASSERT_NE(nullptr, figure);
            const QString text = topicFigureText(*figure);
            static const QRegularExpression length(
                QStringLiteral("\"(\\d+) (cm|m|km|in|ft|yd|mi)\"@"));
            static const QRegularExpression perimeter(
                QStringLiteral("\"Perimeter = (\\d+) (cm|m|km|in|ft|yd|mi)\"@"));
            static const QRegularExpression angle(QString::fromUtf8("\"(\\d+)\xC2\xB0\"@"));
            int lengths = 0;
            for (auto it = length.globalMatch(text); it.hasNext(); it.next())
                ++lengths;
            const bool angleShown = angle.match(text).hasMatch();
            if (kind == 0) {
                EXPECT_EQ(2, lengths) << text.toStdString();
                // 90 degrees has its mark instead of a label.
                EXPECT_EQ(question->idConst(1) % 1000 != 90, angleShown) << text.toStdString();
            } else {
                EXPECT_FALSE(angleShown);
                EXPECT_EQ(kind == 2, perimeter.match(text).hasMatch()) << text.toStdString();
                EXPECT_EQ(1, lengths + (kind == 2 ? 1 : 0)) << text.toStdString();
            }
            EXPECT_FALSE(figure->crosses(0, false)) << text.toStdString();
        }
    }
}

// Every label of a triangle keeps its printed ink off the lines: a wide angle's measure is
// wedged between its arms, or stands outside the corner of a triangle too flat to hold it, so
// that "160°" never sits on the third side; for every size of numbers.
TEST(TrigonometryAreaTopic, TriangleLabelsKeepOffTheLines)
{
    int wide = 0;
    for (int size : {0, 2, 5, 9}) {
        std::unique_ptr<MGenerator> set =
            setWith({{&V::multipleChoice, 1}, {&V::numberSize, size}, {&V::questionKind, 0}});
        for (const auto& question : makeTopicQuestions(*set, 40, 70 + size)) {
            ASSERT_NE(nullptr, question);
            const MMathList statement = question->statement();
            ASSERT_EQ(1, statement.count());
            const MShape* figure = statement.itemAt(0)->shape();
            ASSERT_NE(nullptr, figure);
            wide += question->idConst(1) % 1000 > 90;
            EXPECT_EQ("", labelsNearLineInk(*figure, 0).join("; ").toStdString())
                << "size " << size << ": " << topicFigureText(*figure).toStdString();
        }
    }
    EXPECT_GT(wide, 20);
}

// A triangle's angle measure stands clearly nearer one corner than either other, and that
// corner's drawn angle is the measure, so that it reads as that corner's: a wide measure wedged
// deep along a short side once stood halfway along it, nearer the side's other end. The angle is
// read from the drawn sides alone.
TEST(TrigonometryAreaTopic, AngleMeasureStandsByTheCornerItMeasures)
{
    // Figure units, about 20 to a point.
    const double kMargin = 50;
    int read = 0;
    for (int size : {0, 1, 2, 5, 9}) {
        for (int units = 0; units <= 1; ++units) {
            std::unique_ptr<MGenerator> set =
                setWith({{&V::useUnits, units}, {&V::numberSize, size}, {&V::questionKind, 0}});
            for (const auto& question : makeTopicQuestions(*set, 200, 81 + size)) {
                ASSERT_NE(nullptr, question);
                const MMathList statement = question->statement();
                ASSERT_EQ(1, statement.count());
                const MShape* figure = statement.itemAt(0)->shape();
                ASSERT_NE(nullptr, figure);
                std::vector<MPoint> corners;
                const MLabel* measure = nullptr;
                int degrees = 0;
                forEachLeaf(*figure, [&](const MGeometryElement& element) {
                    if (auto* label = dynamic_cast<const MLabel*>(&element)) {
                        const QString text =
                            QString::fromUtf8(label->content().plainText().text()).trimmed();
                        if (text.endsWith(QChar(0x00B0))) {
                            measure = label;
                            degrees = text.chopped(1).toInt();
                        }
                    } else if (auto* side = dynamic_cast<const MSimpleLineSegment*>(&element)) {
                        for (const MPoint& end : {side->startPoint(), side->endPoint()}) {
                            bool known = false;
                            for (const MPoint& corner : corners)
                                known = known || std::hypot(corner.x - end.x, corner.y - end.y) < 1;
                            if (!known)
                                corners.push_back(end);
                        }
                    }
                });
                if (!measure)
                    continue; // a right angle, marked instead
                ASSERT_EQ(3u, corners.size()) << topicFigureText(*figure).toStdString();
                const std::string where = "size " + std::to_string(size) + " units " +
                                          std::to_string(units) + ": " +
                                          topicFigureText(*figure).toStdString();
                InkBox ink;
                ASSERT_TRUE(labelInkBox(*measure, ink)) << where;
                const MPoint centre((ink.left + ink.right) / 2, (ink.bottom + ink.top) / 2);
                const auto distanceTo = [&centre](const MPoint& p) {
                    return std::hypot(centre.x - p.x, centre.y - p.y);
                };
                int nearest = 0;
                for (int i = 1; i < 3; ++i) {
                    if (distanceTo(corners[i]) < distanceTo(corners[nearest]))
                        nearest = i;
                }
                const MPoint& at = corners[nearest];
                const MPoint& p = corners[(nearest + 1) % 3];
                const MPoint& q = corners[(nearest + 2) % 3];
                const double drawn =
                    std::fabs(std::remainder(std::atan2(p.y - at.y, p.x - at.x) -
                                                 std::atan2(q.y - at.y, q.x - at.x),
                                             2 * M_PI)) /
                    kDegrees;
                EXPECT_NEAR(degrees, drawn, 0.5) << where;
                for (int i = 0; i < 3; ++i) {
                    if (i != nearest) {
                        EXPECT_LE(distanceTo(at) + kMargin, distanceTo(corners[i])) << where;
                    }
                }
                ++read;
            }
        }
    }
    EXPECT_GT(read, 1500);
}

TEST(TrigonometryAreaTopic, DialogExchangesItsControls)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_NE(nullptr, dialog);
    bool lineBetween = false;
    QString rangeShown;
    whenSamplesShown(dialog, [&] {
        auto* line = dialog->findChild<QFrame*>(QStringLiteral("line"));
        lineBetween = line && line->frameShape() == QFrame::HLine;
        dialog->findChild<QAbstractButton*>(QStringLiteral("hard"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_DIAGRAM"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_UNITS"))->click();
        dialog->findChild<QAbstractButton*>(QStringLiteral("IDC_SAS"))->click();
        // A click in the slider's track moves it and then takes the options.
        dialog->findChild<QSlider*>(QStringLiteral("numRange"))->setValue(9);
        dialog->optionsChanged();
        rangeShown = dialog->findChild<QLabel*>(QStringLiteral("rangeLabel"))->text();
        dialog->findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("1"));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    threadSrand(3);
    set->runOptionsDialog(0, 0, 0, "Add && Continue");
    EXPECT_TRUE(lineBetween);
    EXPECT_EQ(QStringLiteral("250"), rangeShown);
    EXPECT_EQ(QStringLiteral("Trigonometry and Area"), dialog->windowTitle());
    // Hard, then "Diagram", units off, the triangle and the largest numbers.
    EXPECT_EQ(topicInts({1, 0, 9, 0, 0, 0}), set->optionsData());
}
