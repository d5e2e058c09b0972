// The triangle centroid topic: its options and dialog, its texts, identity values, planes and
// wrong choices. Its answers are checked from what each question shows by the topic checker
// (TopicCheck).
#include "MTriangleCentroidGenerator.h"
#include "MTriangleCentroidOptions.h"
#include "PaintedAreaGaps.h"
#include "TopicTestSupport.h"

#include "CPtrList.h"
#include "LabelInk.h"
#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "PlaneFigureHelpers.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QSlider>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using V = MTriangleCentroidValues;

template <class W> W* child(MGenerator& set, const char* name)
{
    return set.optionsDialog()->findChild<W*>(QString::fromLatin1(name));
}

struct Point
{
    double x = 0;
    double y = 0;
};

// The vertices a question shows: the listed pairs, or the plane's triangle in graph units.
std::vector<Point> shownVertices(const MExpQuestion& question)
{
    std::vector<Point> points;
    const MMathList statement = question.statement();
    for (int i = 0; i < statement.count(); ++i) {
        const MMathObject* item = statement.itemAt(i);
        if (const MOrderedPair* pair = item->orderedPair()) {
            Point p;
            pair->x().evaluate(p.x);
            pair->y().evaluate(p.y);
            points.push_back(p);
        } else if (const MShape* shape = item->shape()) {
            for (int j = 0; j < shape->count(); ++j) {
                auto* plane = dynamic_cast<const MGeometryGraph*>(shape->elementAt(j));
                for (int k = 0; plane && k < plane->count(); ++k) {
                    auto* triangle = dynamic_cast<const MPolygon*>(plane->elementAt(k));
                    if (!triangle)
                        continue;
                    for (int v = 1; v <= 3; ++v)
                        points.push_back({triangle->vertex(v).x / plane->xScale(),
                                          triangle->vertex(v).y / plane->yScale()});
                }
            }
        }
    }
    return points;
}

bool pairOf(const MMathList& choice, Point& p)
{
    const MOrderedPair* pair =
        choice.count() == 1 && choice.itemAt(0) ? choice.itemAt(0)->orderedPair() : nullptr;
    return pair && pair->x().evaluate(p.x) && pair->y().evaluate(p.y);
}

} // namespace

TEST(TriangleCentroidTopic, NewSetsOpenWithTheSetsDefaultsAndTexts)
{
    MTriangleCentroidGenerator set;
    EXPECT_EQ(savedTopicWith("MTriangleCentroidGenerator", topicInts({1, 0, 3, 1, 0, 0})),
              savedBytes(set));
    EXPECT_STREQ("MTriangleCentroidOptions", qPrintable(set.optionsDialog()->objectName()));
    EXPECT_EQ(QStringLiteral("Centroid of a Triangle"), set.optionsDialog()->windowTitle());
}

// The size of numbers matters only for listed vertices: its row is enabled only then.
TEST(TriangleCentroidTopic, SizeRowFollowsTheGivenForm)
{
    MTriangleCentroidGenerator set;
    MTriangleCentroidOptions& dialog = *set.typedOptions();
    dialog.updateData(false);
    auto* slider = child<QSlider>(set, "numRange");
    auto* label = child<QLabel>(set, "rangeLabel");
    auto* coordinates = child<QAbstractButton>(set, "IDC_CENTROIDCOORDINATES");
    ASSERT_TRUE(slider && label && coordinates);
    slider->setValue(0);
    dialog.optionsChanged();
    EXPECT_EQ(QStringLiteral("6"), label->text());
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    coordinates->setChecked(true);
    slider->setValue(9);
    dialog.optionsChanged();
    EXPECT_EQ(QStringLiteral("1000"), label->text());
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(1, dialog.givenAs);
    // Hard switches to listed vertices and keeps the question type.
    child<QAbstractButton>(set, "multipleChoice")->setChecked(true);
    child<QAbstractButton>(set, "IDC_CENTROID")->setChecked(true);
    dialog.onHardClicked();
    EXPECT_EQ((std::vector<int>{1, 6, 0, 0, 1}),
              (std::vector<int>{dialog.multipleChoice, dialog.numberSize, dialog.easyVertices,
                                dialog.integerCentroid, dialog.givenAs}));
    EXPECT_TRUE(slider->isEnabled());
    dialog.onEasyClicked();
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 0}),
              (std::vector<int>{dialog.multipleChoice, dialog.numberSize, dialog.easyVertices,
                                dialog.integerCentroid, dialog.givenAs}));
    EXPECT_FALSE(slider->isEnabled());
}

TEST(TriangleCentroidTopic, TextsFollowTheGivenForm)
{
    struct Row
    {
        int givenAs;
        const char* directions;
        const char* description;
    };
    const Row rows[] = {
        {0, "Find coordinates of the centroid of each triangle.",
         "Finding the Centroid of a Triangle Given a Graph"},
        {1, "Find the coordinates of the centroid of each triangle given the three vertices.",
         "Finding the Centroid of a Triangle Given the Vertices"},
    };
    for (const Row& row : rows) {
        MTriangleCentroidGenerator set;
        setTopicOptions<V>(set, {{&V::numberSize, 3},
                                 {&V::easyVertices, 0},
                                 {&V::integerCentroid, 0},
                                 {&V::givenAs, row.givenAs}});
        auto made = makeTopicQuestions(set, 2, 4);
        for (auto& question : made) {
            ASSERT_TRUE(question);
            EXPECT_STREQ("Find the centroid of the triangle: ", question->prompt().text());
            EXPECT_EQ(402, question->idConst(0));
            EXPECT_EQ(0, question->idConst(4));
        }
        EXPECT_STREQ(row.directions, set.topicDirections().text());
        EXPECT_STREQ(row.description, set.description().text());
    }
}

// Easy: vertex 1 at the origin or vertices 1 and 2 on the axes, a whole-number centroid and wrong
// choices one step away. The plane form ignores the size of numbers (sides 2 to 8 units); Hard
// lists the vertices with sides up to 20 and thirds in the wrong choices.
TEST(TriangleCentroidTopic, VerticesAndChoicesFollowThePreset)
{
    struct Row
    {
        TopicStart preset;
        double step;
        double longestSide;
    };
    const Row rows[] = {
        // snapping the corners to whole units lengthens a side by up to the square root of 2
        {TopicStart::Easy, 1, 8 + std::sqrt(2.0)},
        {TopicStart::Medium, 1.0 / 3, 8 + std::sqrt(2.0)},
        {TopicStart::Hard, 1.0 / 3, 20 + std::sqrt(2.0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(topicStartName(row.preset));
        auto set = makeTopicSet("MTriangleCentroidGenerator", row.preset, 8);
        ASSERT_TRUE(set);
        for (auto& question : makeTopicQuestions(*set, 40, 9)) {
            ASSERT_TRUE(question);
            const std::vector<Point> v = shownVertices(*question);
            ASSERT_EQ(3u, v.size());
            double longest = 0;
            for (int i = 0; i < 3; ++i)
                longest = std::max(longest, std::hypot(v[i].x - v[(i + 1) % 3].x,
                                                       v[i].y - v[(i + 1) % 3].y));
            EXPECT_LE(longest, row.longestSide + 1e-9);
            if (row.preset == TopicStart::Easy) {
                const auto zero = [](double c) { return std::fabs(c) < 1e-9; };
                const bool atOrigin = zero(v[0].x) && zero(v[0].y);
                const bool onAxes =
                    (zero(v[0].y) && zero(v[1].x)) || (zero(v[0].x) && zero(v[1].y));
                EXPECT_TRUE(atOrigin || onAxes);
            }
            const Point mean{(v[0].x + v[1].x + v[2].x) / 3, (v[0].y + v[1].y + v[2].y) / 3};
            if (row.preset == TopicStart::Easy) {
                EXPECT_NEAR(mean.x, std::round(mean.x), 1e-9);
                EXPECT_NEAR(mean.y, std::round(mean.y), 1e-9);
            }
            for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                MMathList choice;
                question->getChoice(i, choice);
                Point p;
                ASSERT_TRUE(pairOf(choice, p));
                const double dx = (p.x - mean.x) / row.step, dy = (p.y - mean.y) / row.step;
                EXPECT_NEAR(dx, std::round(dx), 1e-9);
                EXPECT_NEAR(dy, std::round(dy), 1e-9);
                EXPECT_LE(std::fabs(dx), 1 + 1e-9);
                EXPECT_LE(std::fabs(dy), 1 + 1e-9);
                EXPECT_EQ(i == question->answerIndex(), std::fabs(dx) + std::fabs(dy) < 1e-9);
            }
        }
    }
}

// With numbers up to 1000 the triangle no longer fits the -8 .. 8 window and runs beyond it;
// with small ones every vertex stays inside it.
TEST(TriangleCentroidTopic, LargeTrianglesRunBeyondTheWindow)
{
    for (int size : {0, 9}) {
        MTriangleCentroidGenerator set;
        setTopicOptions<V>(set, {{&V::numberSize, size},
                                 {&V::easyVertices, 0},
                                 {&V::integerCentroid, 0},
                                 {&V::givenAs, 1}});
        double farthest = 0;
        for (auto& question : makeTopicQuestions(set, 30, 13)) {
            ASSERT_TRUE(question);
            for (const Point& p : shownVertices(*question))
                farthest = std::max({farthest, std::fabs(p.x), std::fabs(p.y)});
        }
        if (size == 0)
            EXPECT_LE(farthest, 8);
        else
            EXPECT_GT(farthest, 8);
    }
}

// A vertex letter never sits on a scale number of the plane, nor so near one that the printed
// glyphs meet: it keeps 40 units from every other label.
TEST(TriangleCentroidTopic, VertexLettersLeaveTheScaleNumbersReadable)
{
    MTriangleCentroidGenerator set;
    setTopicOptions<V>(
        set,
        {{&V::numberSize, 3}, {&V::easyVertices, 0}, {&V::integerCentroid, 0}, {&V::givenAs, 0}});
    for (auto& question : makeTopicQuestions(set, 60, 17)) {
        ASSERT_TRUE(question);
        const MMathList statement = question->statement();
        ASSERT_EQ(1, statement.count());
        const MShape* figure = statement.itemAt(0)->shape();
        ASSERT_TRUE(figure);
        EXPECT_FALSE(figure->labelsOverlap(0, true));
        CPtrList labels;
        figure->collectLabels(labels);
        for (CPtrList::Position a = labels.headPosition(); a;) {
            const auto* letter = static_cast<const MLabel*>(labels.next(a));
            const std::string text = letter->content().plainText().text();
            if (text.size() != 1 || text[0] < 'A' || text[0] > 'Z')
                continue;
            for (CPtrList::Position b = labels.headPosition(); b;) {
                const auto* other = static_cast<const MLabel*>(labels.next(b));
                EXPECT_TRUE(other == letter || !boundsOverlap(letter, other, 40, true))
                    << text << " against " << other->content().plainText().text();
            }
        }
    }
}

// A stored enumeration outside its range is brought back to one a builder handles.
TEST(TriangleCentroidTopic, DamagedOptionsLoadIntoRange)
{
    MTriangleCentroidGenerator set;
    loadBytes(set, savedTopicWith("MTriangleCentroidGenerator", topicInts({1, 1, 42, 5, -2, 9})));
    EXPECT_EQ((std::vector<int>{1, 42, 1, 0, 1}),
              (std::vector<int>{set.multipleChoice, set.numberSize, set.easyVertices,
                                set.integerCentroid, set.givenAs}));
    for (auto& question : makeTopicQuestions(set, 4, 5)) {
        ASSERT_TRUE(question);
        EXPECT_TRUE(topicQuestionShapeFaults(*question, 402, MQuestion::MultipleChoice).isEmpty());
        EXPECT_EQ(3u, shownVertices(*question).size());
    }
}

namespace {


// The area a line, side, axis or arrowhead paints, as Qt strokes it with its pen onto the page:
// a segment between its ends cut to whole units, an outline with its mitred corners and its
// fill. A pen thinner than a device dot prints one (about 3 drawing units).
QPainterPath paintedArea(const MGeometryElement& element, bool& measured)
{
    measured = true;
    QPainterPath path;
    bool filled = false;
    if (const auto* line = dynamic_cast<const MSimpleLineSegment*>(&element)) {
        path.moveTo(std::trunc(line->startPoint().x), std::trunc(line->startPoint().y));
        path.lineTo(std::trunc(line->endPoint().x), std::trunc(line->endPoint().y));
    } else if (const auto* outline = dynamic_cast<const MSimplePolygon*>(&element)) {
        for (int i = 0; i < outline->pointCount(); ++i) {
            MPoint p;
            if (!outline->pointAt(i, p))
                continue;
            if (path.elementCount() == 0)
                path.moveTo(p.x, p.y);
            else
                path.lineTo(p.x, p.y);
        }
        path.closeSubpath();
        filled = outline->isFilled();
    } else {
        measured = false;
        return path;
    }
    QPen pen = element.style().pen(0);
    pen.setWidthF(std::max(pen.widthF(), 3.0));
    QPainterPath area = QPainterPathStroker(pen).createStroke(path);
    if (filled)
        area.addPath(path);
    return area;
}

// The letters that print closer than a 300-dot printer's dot (4.8 drawing units) to a line of
// the figure, which paper shows as the two touching: each letter by the ink its glyph paints (a
// slanted letter reaches past its pen), each line, side, axis and arrowhead by the area its pen
// paints. White boxes under the numbers paint no ink. Named "letter/line".
QStringList lettersTouchingLines(const MShape& figure, int& letters)
{
    constexpr double kPrinterDot = 4.8;
    std::vector<std::pair<QString, InkBox>> inks;
    std::vector<std::pair<QString, QPainterPath>> areas;
    forEachLeaf(figure, [&](const MGeometryElement& element) {
        const QString name = QString::fromUtf8(element.name().text());
        if (const auto* label = dynamic_cast<const MLabel*>(&element)) {
            const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
            InkBox ink;
            if (text.size() == 1 && text.at(0).isUpper() && labelInkBox(*label, ink))
                inks.emplace_back(text, ink);
            return;
        }
        if (element.style().color() == QColor(Qt::white))
            return;
        bool measured = false;
        QPainterPath area = paintedArea(element, measured);
        if (measured)
            areas.emplace_back(name, std::move(area));
        else
            ADD_FAILURE() << "an element the test does not measure: " << name.toStdString();
    });
    letters += int(inks.size());
    QStringList found;
    for (const auto& [text, ink] : inks) {
        for (const auto& [name, area] : areas) {
            if (areaToBox(area, ink) < kPrinterDot)
                found << text + QStringLiteral("/") + name;
        }
    }
    return found;
}

} // namespace

// A vertex letter once printed touching the y axis beside it (seen on the every-topic page
// check's pages): over the whole option space, every letter keeps a printer's dot from every
// line of its plane.
TEST(TriangleCentroidTopic, NoLetterTouchesALine)
{
    int letters = 0;
    quint32 seed = 0;
    for (int mc = 0; mc < 2; ++mc)
        for (int size : {0, 9})
            for (int easy = 0; easy < 2; ++easy)
                for (int integer = 0; integer < 2; ++integer)
                    for (int given = 0; given < 2; ++given) {
                        MTriangleCentroidGenerator set;
                        setTopicOptions<V>(set, {{&V::multipleChoice, mc},
                                                 {&V::numberSize, size},
                                                 {&V::easyVertices, easy},
                                                 {&V::integerCentroid, integer},
                                                 {&V::givenAs, given}});
                        for (auto& question : makeTopicQuestions(set, 15, ++seed)) {
                            ASSERT_TRUE(question);
                            const MMathList statement = question->statement();
                            for (int i = 0; i < statement.count(); ++i) {
                                const MShape* figure = statement.itemAt(i)->shape();
                                if (!figure)
                                    continue;
                                EXPECT_EQ(0, given);
                                const QStringList touching = lettersTouchingLines(*figure, letters);
                                EXPECT_TRUE(touching.isEmpty())
                                    << "seed " << seed << ": "
                                    << touching.join(QStringLiteral(", ")).toStdString();
                            }
                        }
                    }
    // Every plane names its three vertices.
    EXPECT_EQ(16 * 15 * 3, letters);
}
