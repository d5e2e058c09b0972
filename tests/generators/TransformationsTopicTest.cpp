// The topic "Transformations in the Coordinate Plane": saved options and their normalisation, the
// rule texts, the image's letters and coordinates, the figures of each task, what seeded
// questions show, and the options dialog's rules on its real widgets.
#include "MTransformationsGenerator.h"
#include "MTransformationsOptions.h"
#include "TopicTestSupport.h"

#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MVerticalList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// Used both to create a set and to label the bytes loaded into it, so the class that is made and
// the class that is saved agree throughout these tests.
const char kClass[] = "MTransformationsGenerator";
using V = MTransformationsValues;

// The first integer is the stored version and the rest are options in saving order. The set comes
// back already loaded, so its optionsData() shows what loading made of the list.
std::unique_ptr<MGenerator> loadedSet(std::initializer_list<qint32> ints)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(ints)));
    return set;
}

// Stands between the lines of a column in what a list shows.
const MMathObject& lineBreak()
{
    // Static because flatten() keeps the address of this object in its output, so it has to
    // outlive the call.
    static const MMathObject mark("|");
    return mark;
}

// Recurses into the lines of each column, so columns within columns come out as one flat run. A
// break is added only between lines: three lines give two breaks, one line gives none. The
// pointers in out are borrowed from the list, which must stay alive while they are used.
void flatten(const MMathList& list, std::vector<const MMathObject*>& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int j = 0; j < lines->count(); ++j) {
                if (j > 0)
                    out.push_back(&lineBreak());
                flatten(*lines->lineAt(j), out);
            }
        } else {
            out.push_back(item);
        }
    }
}

QString exprText(const MExpression& e)
{
    // Spaces are dropped so that expected strings need not follow the spacing an expression prints
    // with.
    return QString::fromUtf8(e.toString().text()).remove(QLatin1Char(' '));
}

// What a list shows, item by item: texts as they are, pairs as "(x,y)", equations as "l=r",
// expressions as their text; the lines of a column one after another, "|" between them.
QString shown(const MMathList& list)
{
    std::vector<const MMathObject*> items;
    flatten(list, items);
    QString out;
    for (const MMathObject* item : items) {
        // The kinds are tried in turn and the first that answers decides. An item of none of these
        // kinds becomes "[?]", so unexpected content breaks a comparison instead of vanishing from
        // the text.
        if (item->plainText())
            out += QString::fromUtf8(item->plainText()->text());
        else if (item->fancyText())
            out += QString::fromUtf8(item->fancyText()->text().text());
        else if (const MOrderedPair* p = item->orderedPair())
            out += QStringLiteral("(%1,%2)").arg(exprText(p->x()), exprText(p->y()));
        else if (const MEquation* e = item->equation())
            out += exprText(e->leftSide()) + QLatin1Char('=') + exprText(e->rightSide());
        else if (const MExpression* e = item->expression())
            out += exprText(*e);
        else
            out += QStringLiteral("[?]");
    }
    return out;
}

// Vertices are added in the order written. That order matters because the tests' letters are
// matched to it: with "ABCD" the first point is A.
MPolygon polygonOf(std::initializer_list<MPoint> points)
{
    MPolygon polygon(CString("Original Polygon"));
    for (const MPoint& p : points)
        polygon.addVertex(p);
    return polygon;
}

// The ordered pairs of a list, evaluated.
std::vector<MPoint> pairsOf(const MMathList& list)
{
    std::vector<const MMathObject*> items;
    flatten(list, items);
    std::vector<MPoint> out;
    for (const MMathObject* item : items) {
        // Starting from NaN keeps a coordinate that was never evaluated from passing as 0. Items
        // that are not ordered pairs, such as letters and commas, are skipped, so the result holds
        // points only, in the order shown.
        double x = NAN, y = NAN;
        if (const MOrderedPair* p = item->orderedPair()) {
            p->x().evaluate(x);
            p->y().evaluate(y);
            out.emplace_back(x, y);
        }
    }
    return out;
}

// Counts at every depth. A nested shape adds the dots inside it and is not counted itself, so a
// polygon within a plane still contributes its vertices.
int dotsIn(const MShape& shape)
{
    int n = 0;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (auto* inner = dynamic_cast<const MShape*>(e))
            n += dotsIn(*inner);
        else if (dynamic_cast<const MPointElement*>(e))
            ++n;
    }
    return n;
}

TEST(TransformationsTopic, SavesVersionTwoAndReadsVersionOneWithoutDilations)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // The saved form is the version followed by thirteen options. These are the values of a newly
    // made set; the 0 at the end is the dilation option, the one that version 1 lists lack.
    EXPECT_EQ(topicInts({2, 0, 0, 0, 1, 2, 1, 0, 1, 1, 1, 1, 1, 0}), set->optionsData());
    EXPECT_EQ(CString("Transformations in the Coordinate Plane"), set->description());
    EXPECT_EQ(CString("DIRECTIONS NOT SET"), set->topicDirections());
    // Version 1 stored twelve options.
    EXPECT_EQ(topicInts({2, 1, 1, 2, 0, 1, 2, 0, 0, 1, 0, 1, 0, 0}),
              loadedSet({1, 1, 1, 2, 0, 1, 2, 0, 0, 1, 0, 1, 0})->optionsData());
    // Version 3 is one above the version this class writes. Its list has the same length as a
    // version 2 list, so the version number alone must cause the exception.
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({3, 0, 0, 0, 1, 2, 1, 0, 1, 1,
                                                                      1, 1, 1, 0}))),
                 MLoadingFutureVersionException);
}

TEST(TransformationsTopic, DamagedListsAreNormalisedAsTheDialogWouldKeepThem)
{
    // Each case pairs a stored list with the list expected after loading. In the first, 7 becomes
    // 1, -3 becomes 0 and 9 becomes 2: each value goes to the nearest end of its own range. In the
    // third, dropping the lone point leaves no shape at all, so triangles are switched on as well;
    // the shape fallback therefore has to take effect after the lone point rule. The fourth
    // differs only in its question kind, and there the lone point stays.
    const struct
    {
        std::initializer_list<qint32> stored;
        std::initializer_list<qint32> loaded;
    } cases[] = {
        // out of range: clamped
        {{2, 7, -3, 9, 5, -1, 4, 3, 1, 1, 1, 1, 1, 0}, {2, 1, 0, 2, 2, 0, 2, 1, 1, 1, 1, 1, 1, 0}},
        // no transformation: translations; no shape: triangles
        {{2, 0, 0, 0, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 1, 2, 1, 0, 1, 0, 1, 0, 0, 0}},
        // a rule for a dilated lone point is never asked
        {{2, 0, 0, 0, 1, 2, 0, 1, 0, 0, 0, 0, 0, 1}, {2, 0, 0, 0, 1, 2, 0, 0, 1, 0, 0, 0, 0, 1}},
        {{2, 0, 0, 0, 1, 2, 2, 1, 0, 0, 0, 0, 0, 1}, {2, 0, 0, 0, 1, 2, 2, 1, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(topicInts(c.loaded), loadedSet(c.stored)->optionsData());
}

TEST(TransformationsTopic, RuleTextsReadAsWritten)
{
    // Built directly rather than through makeTopicSet(), because the test needs the typed options
    // and the setWorking... calls that put a chosen figure and transformation in place of random
    // ones.
    MTransformationsGenerator set;
    MTransformationsOptions* o = set.typedOptions();
    set.setWorkingFigure(polygonOf({{1, 1}, {3, 1}, {2, 3}}), CString("ABCD"));
    const struct
    {
        int notation;
        int dx, dy;
        const char* expected;
    } translations[] = {
        {V::Words, 3, -1, "translation: 3 units right and 1 unit down"},
        {V::Words, 3, 0, "translation: 3 units right"},
        {V::Words, 0, -1, "translation: 1 unit down"},
        {V::Words, -2, 0, "translation: 2 units left"},
        {V::Words, 0, 4, "translation: 4 units up"},
        {V::ArrowNotation, -2, 5, "translation: (x,y) \u2192 (x-2,y+5)"},
        {V::ArrowNotation, 0, 3, "translation: (x,y) \u2192 (x,y+3)"},
        {V::Displacement, 3, -1, "translation: (3,-1)"},
    };
    // The table covers the wording's edge cases: 1 takes "unit" and other amounts "units", a zero
    // part is left out together with its "and", and in arrow notation a zero shift leaves a bare
    // x, as in (x,y+3). Displacement keeps both numbers.
    for (const auto& t : translations) {
        o->ruleNotation = t.notation;
        set.setWorkingTranslation(t.dx, t.dy);
        EXPECT_EQ(QString::fromUtf8(t.expected), shown(set.ruleText())) << t.expected;
    }
    // The loop above ends on Displacement, so the notation is put back before the other kinds of
    // rule are read.
    o->ruleNotation = V::Words;
    const struct
    {
        // A mirror is given as a long segment lying on the line. Vertical and horizontal mirrors
        // read as x=2 or y=-1, but the axes must be named as axes, never as x=0 or y=0.
        MSimpleLineSegment mirror;
        const char* expected;
    } reflections[] = {
        {MSimpleLineSegment(0, -100, 0, 100), "reflection across the y-axis"},
        {MSimpleLineSegment(-100, 0, 100, 0), "reflection across the x-axis"},
        {MSimpleLineSegment(2, -100, 2, 100), "reflection across x=2"},
        {MSimpleLineSegment(-100, -1, 100, -1), "reflection across y=-1"},
        {MSimpleLineSegment(0, 0, 100, 100), "reflection across y=x"},
        {MSimpleLineSegment(0, 0, 100, -100), "reflection across y=-x"},
    };
    for (const auto& r : reflections) {
        set.setWorkingReflection(r.mirror);
        EXPECT_EQ(QString::fromUtf8(r.expected), shown(set.ruleText())) << r.expected;
    }
    // The sign of the angle carries the direction: 90 is counterclockwise and -90 clockwise. A
    // half turn is the same both ways, so its text names no direction. The counterclockwise text
    // is the one that wraps, which shows as "|" before "origin".
    const struct
    {
        int degrees;
        const char* expected;
    } rotations[] = {
        {90, "rotation 90\u00B0 counterclockwise about the|origin"},
        {-90, "rotation 90\u00B0 clockwise about the origin"},
        {180, "rotation 180\u00B0 about the origin"},
    };
    for (const auto& r : rotations) {
        set.setWorkingRotation(r.degrees);
        EXPECT_EQ(QString::fromUtf8(r.expected).toStdString(), shown(set.ruleText()).toStdString());
    }
    set.setWorkingDilation(MExpression(1.5));
    EXPECT_EQ(QStringLiteral("dilation of 1.5 about the origin"), shown(set.ruleText()));
}

TEST(TransformationsTopic, AReflectionNamesEachImageVertexAfterItsPreImage)
{
    MTransformationsGenerator set;
    MTransformationsOptions* o = set.typedOptions();
    o->questionKind = V::FindCoordinates;
    o->givenAsPoints = 1;
    // ABC reflected in the y-axis: B', C', A'.
    set.setWorkingFigure(polygonOf({{1, 1}, {3, 1}, {2, 4}}), CString("ABCD"));
    set.setWorkingReflection(MSimpleLineSegment(0, -100, 0, 100));
    // The letters follow the order of the image's own vertices, which starts here at the image of
    // B. B(3,1) goes to (-3,1) and is listed first, C(2,4) goes to (-2,4), and A(1,1) goes to
    // (-1,1). The letters move with the points, so each image vertex keeps the name of the vertex
    // it came from. A triangle uses only the first three of the four letters.
    EXPECT_EQ(CString("BCA"), set.currentImageLetters());
    MMathList statement, answer;
    set.buildStatementAndAnswer(statement, answer);
    EXPECT_EQ(QStringLiteral("B'(-3,1), C'(-2,4), A'(-1,1)"), shown(answer));
    // ABCD given as points, reflected in x = 1.
    set.setWorkingFigure(polygonOf({{2, 1}, {4, 1}, {4, 3}, {2, 2}}), CString("ABCD"));
    set.setWorkingReflection(MSimpleLineSegment(1, -100, 1, 100));
    // The same two lists are used again, so they are emptied to leave only the second figure's
    // items for the comparison.
    statement.clear();
    answer.clear();
    set.buildStatementAndAnswer(statement, answer);
    // Reflection in x = 1 sends x to 2 - x, so A(2,1) becomes (0,1) and B(4,1) becomes (-2,1). The
    // list again starts at B', while the statement keeps the figure in its given order from A.
    EXPECT_EQ(QStringLiteral("B'(-2,1), C'(-2,3), D'(0,2), A'(0,1)"), shown(answer));
    EXPECT_EQ(QStringLiteral("reflection across x=1|A(2,1), B(4,1), C(4,3), D(2,2)"),
              shown(statement));
    EXPECT_EQ(CString("Find the vertices of the image: "), set.currentPrompt());
}

TEST(TransformationsTopic, DilatedCoordinatesAreDecimalsAndTheGivenOnesWhole)
{
    MTransformationsGenerator set;
    MTransformationsOptions* o = set.typedOptions();
    o->givenAsPoints = 1;
    set.setWorkingFigure(polygonOf({{1, 1}, {3, -1}, {-1, 2}}), CString("PQRS"));
    set.setWorkingDilation(MExpression(1.5));
    for (int task : {V::FindCoordinates, V::WriteRule}) {
        o->questionKind = task;
        MMathList statement, answer;
        set.buildStatementAndAnswer(statement, answer);
        // The image stands on opposite sides in the two tasks: it is the answer when coordinates
        // are asked for, and part of the statement when the rule is asked for.
        const std::vector<MPoint> pairs = pairsOf(task == V::WriteRule ? statement : answer);
        // In the rule task the statement lists the figure and then its image, so the last three
        // pairs are the image. In the other task the answer's last three pairs are taken the same
        // way.
        const std::vector<MPoint> image = std::vector<MPoint>(pairs.end() - 3, pairs.end());
        // Each coordinate times 1.5, for example (3,-1) to (4.5,-1.5). The order is unchanged,
        // because a dilation does not shift the list of vertices as the reflections above do.
        const MPoint expected[] = {{1.5, 1.5}, {4.5, -1.5}, {-1.5, 3}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(expected[i].x, image[i].x) << task << " " << i;
            EXPECT_DOUBLE_EQ(expected[i].y, image[i].y) << task << " " << i;
        }
    }
    // The lambda builds into lists of its own and returns the answer, which for the rule task is
    // the rule's wording.
    EXPECT_EQ(QStringLiteral("dilation of 1.5 about the origin"), shown([&] {
                  MMathList s, a;
                  o->questionKind = V::WriteRule;
                  set.buildStatementAndAnswer(s, a);
                  return a;
              }()));
}

TEST(TransformationsTopic, GraphTaskHandsAPlaneToDrawOnAndTheImageInRed)
{
    MTransformationsGenerator set;
    MTransformationsOptions* o = set.typedOptions();
    o->questionKind = V::GraphImage;
    set.setWorkingFigure(polygonOf({{1, 1}, {3, 1}, {2, 3}}), CString("KLMN"));
    set.setWorkingRotation(180);
    for (int asPoints : {0, 1}) {
        o->givenAsPoints = asPoints;
        MMathList statement, answer;
        set.buildStatementAndAnswer(statement, answer);
        ASSERT_NE(nullptr, set.currentWorkGraph());
        ASSERT_NE(nullptr, set.currentAnswerShape());
        // The plane spans ten grid units, from -5 to 5, so a width of 2880 makes one grid unit 288
        // drawing units, the scale used for the vertices below.
        EXPECT_DOUBLE_EQ(2880, set.currentWorkGraph()->plotWidth());
        // The figure on the work graph, or listed with the rule when given as points.
        EXPECT_EQ(asPoints ? 0 : 3, dotsIn(*set.currentWorkGraph()));
        // The image accounts for three dots. When the figure was only listed as points, the answer
        // carries three more, since the work graph shows no figure to compare the image with.
        EXPECT_EQ(asPoints ? 6 : 3, dotsIn(*set.currentAnswerShape()));
        // The image's first vertex (-1, -1) at 288 drawing units a grid unit, in red.
        const auto* image = dynamic_cast<const MPolygon*>(set.currentAnswerShape()->elementAt(0));
        ASSERT_NE(nullptr, image);
        EXPECT_NEAR(-288, image->vertex(1).x, 1e-9);
        EXPECT_NEAR(-288, image->vertex(1).y, 1e-9);
        // The colour is a COLORREF, which keeps red in its lowest byte, so 0x0000FF is pure red
        // and not blue.
        EXPECT_EQ(0x0000FF, image->style().colorRef());
        ASSERT_EQ(1, answer.count());
        const auto* choicePlane = dynamic_cast<const MGeometryGraph*>(answer.itemAt(0)->shape());
        ASSERT_NE(nullptr, choicePlane);
        // The plane used as a choice is smaller than the work graph, 1872 units against 2880, and
        // it shows only the image's three dots however the figure was given.
        EXPECT_DOUBLE_EQ(1872, choicePlane->plotWidth());
        EXPECT_EQ(3, dotsIn(*choicePlane));
        EXPECT_EQ(asPoints ? QStringLiteral("rotation 180\u00B0 about the origin|K(1,1), L(3,1), "
                                            "M(2,3)")
                           : QStringLiteral("rotation 180\u00B0 about the origin"),
                  shown(statement));
    }
}

// Seeded questions read back from what they show: the listed figure and its listed image.
TEST(TransformationsTopic, SeededQuestionsKeepToTheirRules)
{
    const struct
    {
        const char* name;
        // set prepares the options before any question is made; expect then runs once for each
        // vertex, with the point, its image and the rule's text.
        std::function<void(MTransformationsOptions&)> set;
        std::function<void(const MPoint& given, const MPoint& image, const QString& rule)> expect;
    } cases[] = {
        {"lone points that a rotation, dilation or axis reflection would fix are never the origin",
         [](MTransformationsOptions& o) {
             // Translations are switched off because they move the origin like any other point.
             // The transformations left on all have the origin as a fixed point, so a lone point
             // there would give a question whose image equals the figure.
             o.useSinglePoint = 1, o.useTriangles = 0, o.useQuadrilaterals = 0;
             o.useTranslations = 0, o.useDilations = 1, o.reflectionLines = V::AxesOnly;
         },
         [](const MPoint& given, const MPoint& image, const QString&) {
             EXPECT_FALSE(given.x == 0 && given.y == 0);
             // Keeping off the origin is not enough: (0,3) is unchanged by a reflection across the
             // y-axis. This check also rules out points lying on the mirror.
             EXPECT_FALSE(given.x == image.x && given.y == image.y);
         }},
        {"translations move every vertex and keep it on the grid",
         [](MTransformationsOptions& o) {
             // With reflections and rotations off, and dilations off by default, only translations
             // remain. The test's rule prefix relies on that.
             o.useReflections = 0, o.useRotations = 0, o.ruleNotation = V::Displacement;
         },
         [](const MPoint& given, const MPoint& image, const QString& rule) {
             EXPECT_TRUE(rule.startsWith(QLatin1String("translation: (")));
             EXPECT_FALSE(given.x == image.x && given.y == image.y);
             EXPECT_LE(std::fabs(image.x), 5);
             EXPECT_LE(std::fabs(image.y), 5);
         }},
    };
    for (const auto& c : cases) {
        MTransformationsGenerator set;
        MTransformationsOptions& o = *set.typedOptions();
        o.questionKind = V::FindCoordinates;
        o.givenAsPoints = 1;
        c.set(o);
        // The fields were written directly and not through widgets, so this call comes after the
        // last of them and before the first question.
        set.optionsFromDialog();
        const auto questions = makeTopicQuestions(set, 60, 4711);
        for (const auto& q : questions) {
            ASSERT_NE(nullptr, q) << c.name;
            // Kept in a local because lines points into it; the column must live as long as its
            // lines are read.
            const MMathList statement = q->statement();
            const MVerticalList* lines = statement.itemAt(0)->verticalList();
            ASSERT_NE(nullptr, lines);
            const std::vector<MPoint> given = pairsOf(*lines->lineAt(1));
            MMathList answer;
            q->getChoice(q->answerIndex(), answer);
            const std::vector<MPoint> image = pairsOf(answer);
            ASSERT_EQ(given.size(), image.size());
            // Points are paired by position, which fits these cases: a lone point has only one
            // image, and a translation keeps the vertices in order. A reflected polygon would have
            // to be matched by letter, since its image may start at another vertex.
            for (size_t i = 0; i < given.size(); ++i)
                c.expect(given[i], image[i], shown(*lines->lineAt(0)));
        }
    }
}

// Letter (primed for an image vertex) to point, in thousandths of a grid unit.
using Lettered = std::map<QString, std::pair<long long, long long>>;

// Rounding to whole thousandths lets points read from text, measured on a drawing or computed from
// a rule be compared with ==. Both 1.5 and 1.4999999 become 1500.
std::pair<long long, long long> thousandths(double x, double y)
{
    return {std::llround(x * 1000), std::llround(y * 1000)};
}

// Searches depth first and returns the first plane found, which may be the shape itself; null when
// there is none. Elements that are not shapes are passed over.
const MGeometryGraph* planeIn(const MShape& shape)
{
    if (auto* graph = dynamic_cast<const MGeometryGraph*>(&shape))
        return graph;
    for (int i = 0; i < shape.count(); ++i) {
        auto* inner = dynamic_cast<const MShape*>(shape.elementAt(i));
        if (const MGeometryGraph* found = inner ? planeIn(*inner) : nullptr)
            return found;
    }
    return nullptr;
}

// The dots of a plane on the grid from -5 to 5, each named by the letter standing nearest it.
Lettered letteredDots(const MShape& shape)
{
    const MGeometryGraph* plane = planeIn(shape);
    if (!plane)
        return {};
    // Ten grid units cross the plane each way, so dividing a position by a tenth of the plot size
    // gives grid coordinates at any size. That lets the large work graph and the small choice
    // planes be compared with each other.
    const double unitX = plane->plotWidth() / 10, unitY = plane->plotHeight() / 10;
    std::vector<MPoint> dots;
    std::vector<const MLabel*> letters;
    for (const MGeometryElement* e : topicLeaves(shape)) {
        if (auto* dot = dynamic_cast<const MPointElement*>(e))
            dots.push_back(dot->location());
        else if (auto* label = dynamic_cast<const MLabel*>(e))
            letters.push_back(label);
    }
    // Accepts one capital letter with an optional prime, so that other labels on the plane, such
    // as numbers, do not claim a dot.
    static const QRegularExpression name(QStringLiteral("^[A-Z]'?$"));
    Lettered out;
    for (const MLabel* label : letters) {
        const QString text = QString::fromUtf8(label->content().plainText().text()).trimmed();
        if (!name.match(text).hasMatch() || dots.empty())
            continue;
        const MPoint at = label->anchor();
        // A letter stands beside its vertex and not on it, so it is matched to the closest dot by
        // distance. A dot that no letter names does not appear in the result.
        const auto nearest = std::min_element(dots.begin(), dots.end(), [&](auto& a, auto& b) {
            return std::hypot(a.x - at.x, a.y - at.y) < std::hypot(b.x - at.x, b.y - at.y);
        });
        out[text] = thousandths(nearest->x / unitX, nearest->y / unitY);
    }
    return out;
}

// The lettered points a list shows ("A'(1.5,-2), B'(3,0)") or a plane draws.
Lettered letteredPoints(const MMathList& list)
{
    // A list made of one drawn item is read from the drawing; any other list is read from its
    // text. Both give the same kind of map, so a listed image can be compared with a drawn one.
    if (list.count() == 1 && list.itemAt(0)->shape())
        return letteredDots(*list.itemAt(0)->shape());
    static const QRegularExpression pair(QStringLiteral("([A-Z]'?)\\((-?[0-9.]+),(-?[0-9.]+)\\)"));
    Lettered out;
    for (auto m = pair.globalMatch(shown(list)); m.hasNext();) {
        const QRegularExpressionMatch p = m.next();
        out[p.captured(1)] = thousandths(p.captured(2).toDouble(), p.captured(3).toDouble());
    }
    return out;
}

// The image of the lettered points under a rule as the page words it; empty when the rule does
// not read.
Lettered imageUnder(const QString& ruleShown, const Lettered& given)
{
    // Line breaks are removed with nothing put in their place, so the wrapped text joins up as
    // "about theorigin". The counterclockwise comparison below is spelled that way for this
    // reason.
    const QString rule = QString(ruleShown).remove(QLatin1Char('|'));
    std::function<MPoint(double, double)> map;
    QRegularExpressionMatch m;
    // A helper with a side effect: each call overwrites m, so the captures used in a branch belong
    // to the pattern that has just matched. Where two patterns are joined by ||, the second runs
    // only if the first failed.
    const auto reads = [&rule, &m](const char* pattern) {
        m = QRegularExpression(QString::fromUtf8(pattern)).match(rule);
        return m.hasMatch();
    };
    // Reads a scale factor written either way: "3/2" and "1.5" both give 1.5.
    const auto number = [](const QString& text) {
        const QStringList parts = text.split(QLatin1Char('/'));
        return parts.size() == 2 ? parts[0].toDouble() / parts[1].toDouble() : text.toDouble();
    };
    if (reads("^translation: (?:(\\d+) units? (right|left))?(?: and )?(?:(\\d+) units? "
              "(up|down))?$")) {
        // A part missing from the wording captures nothing, and the empty text converts to 0. "1
        // unit down" therefore gives a = 0 and b = -1.
        const double a = m.captured(1).toDouble() * (m.captured(2) == "left" ? -1 : 1);
        const double b = m.captured(3).toDouble() * (m.captured(4) == "down" ? -1 : 1);
        map = [a, b](double x, double y) { return MPoint(x + a, y + b); };
    } else if (reads("^translation: \\(x,y\\) \u2192 \\(x([+-]\\d+)?,y([+-]\\d+)?\\)$") ||
               reads("^translation: \\((-?\\d+),(-?\\d+)\\)$")) {
        // Arrow and displacement notation both leave the shifts in groups 1 and 2, so they share
        // this branch. "(x-2,y+5)" gives -2 and 5; a bare x or y gives 0.
        const double a = m.captured(1).toDouble(), b = m.captured(2).toDouble();
        map = [a, b](double x, double y) { return MPoint(x + a, y + b); };
    } else if (rule == "reflection across the y-axis") {
        map = [](double x, double y) { return MPoint(-x, y); };
    } else if (rule == "reflection across the x-axis") {
        map = [](double x, double y) { return MPoint(x, -y); };
    } else if (rule == "reflection across y=x") {
        map = [](double x, double y) { return MPoint(y, x); };
    } else if (rule == "reflection across y=-x") {
        map = [](double x, double y) { return MPoint(-y, -x); };
    } else if (reads("^reflection across x=(-?\\d+)$")) {
        const double t = m.captured(1).toDouble();
        // The mirror lies midway between a point and its image, so the two x values add up to 2t:
        // with t = 2, x = 5 goes to -1.
        map = [t](double x, double y) { return MPoint(2 * t - x, y); };
    } else if (reads("^reflection across y=(-?\\d+)$")) {
        const double t = m.captured(1).toDouble();
        map = [t](double x, double y) { return MPoint(x, 2 * t - y); };
    } else if (rule == QStringLiteral("rotation 90\u00B0 counterclockwise about theorigin")) {
        // A quarter turn counterclockwise takes (3,1) to (-1,3); the clockwise branch below takes
        // it to (1,-3).
        map = [](double x, double y) { return MPoint(-y, x); };
    } else if (rule == QStringLiteral("rotation 90\u00B0 clockwise about the origin")) {
        map = [](double x, double y) { return MPoint(y, -x); };
    } else if (rule == QStringLiteral("rotation 180\u00B0 about the origin")) {
        map = [](double x, double y) { return MPoint(-x, -y); };
    } else if (reads("^dilation of ([0-9./]+) about the origin$")) {
        const double k = number(m.captured(1));
        map = [k](double x, double y) { return MPoint(k * x, k * y); };
    } else {
        // Callers notice an unread rule by comparison: the empty map differs in size from the
        // given figure, and it equals no real image.
        return {};
    }
    Lettered out;
    for (const auto& v : given) {
        const MPoint p = map(v.second.first / 1000.0, v.second.second / 1000.0);
        // Adding the prime makes the computed keys match the letters that an image carries in
        // lists and drawings.
        out[v.first + QLatin1Char('\'')] = thousandths(p.x, p.y);
    }
    return out;
}

// From what a multiple-choice question shows, the shown choices that are right and the stored
// choices that repeat an earlier one: for a rule, its wording; for an image, its lettered
// points, however they are listed or drawn.
void judgeChoices(const MExpQuestion& q, int task, int& right, QStringList& repeats)
{
    const MMathList statement = q.statement();
    Lettered given, image;
    QString rule;
    if (task == V::WriteRule) {
        // Here the statement shows the figure and its image together, and the prime is what
        // separates them.
        for (const auto& v : letteredPoints(statement))
            (v.first.endsWith(QLatin1Char('\'')) ? image : given).insert(v);
    } else {
        const MVerticalList* lines =
            statement.count() == 1 ? statement.itemAt(0)->verticalList() : nullptr;
        // The rule over the figure; a long rule alone wraps into a column of words too.
        const auto holdsFigure = [](const MMathList& line) {
            for (int i = 0; i < line.count(); ++i)
                if (line.itemAt(i)->shape() || line.itemAt(i)->orderedPair())
                    return true;
            return false;
        };
        // Two lines alone do not prove that the second is the figure: "rotation 90°
        // counterclockwise about the|origin" is also a column of two. Without a shape or a pair in
        // the second line, the whole statement is the rule and the figure is read from the work
        // graph.
        if (lines && lines->count() == 2 && holdsFigure(*lines->lineAt(1))) {
            rule = shown(*lines->lineAt(0));
            given = letteredPoints(*lines->lineAt(1));
        } else {
            rule = shown(statement);
            given = q.workShape() ? letteredDots(*q.workShape()) : Lettered();
        }
        // The expected image is computed from the rule's wording alone, not taken from the
        // generator, so the stored answer is judged against what a reader would work out.
        image = imageUnder(rule, given);
    }
    ASSERT_FALSE(given.empty()) << shown(statement).toStdString();
    // Also catches a rule that imageUnder() could not read, as its result is then empty while the
    // figure is not.
    ASSERT_EQ(given.size(), image.size()) << rule.toStdString();
    // Reached only once the figure and image have been read. A failed assertion above returns
    // early and leaves the caller's 0 in place, so the caller's check for one right choice fails
    // too.
    right = 0;
    std::vector<QString> seen;
    // Covers all stored choices, including those beyond the number shown, because repeats are
    // looked for among them all. The count of right ones is limited further down.
    for (int i = 0; i < std::min(int(MExpQuestion::kChoiceCount), q.maxChoices()); ++i) {
        MMathList choice;
        q.getChoice(i, choice);
        QString key;
        bool isRight = false;
        if (task == V::WriteRule) {
            key = shown(choice);
            // A rule is right if it produces the shown image, whatever its wording. For the lone
            // point (1,0), a half turn and a reflection across the y-axis both give (-1,0), so
            // offering both would count as two right choices.
            isRight = imageUnder(key, given) == image;
        } else {
            const Lettered points = letteredPoints(choice);
            // The map is walked in letter order, so the same image listed or drawn in another
            // vertex order gives the same key and is found to be a repeat.
            for (const auto& v : points)
                key += QStringLiteral("%1(%2,%3)")
                           .arg(v.first)
                           .arg(v.second.first)
                           .arg(v.second.second);
            isRight = points == image;
        }
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            repeats << QStringLiteral("choice %1 repeats %2").arg(i).arg(key);
        seen.push_back(key);
        // Only choices that are shown count, and the "none of these" entry is left out because it
        // displays no rule or image to judge.
        if (i < q.numChoices() && i != q.noneOfTheseIndex())
            right += isRight ? 1 : 0;
    }
}

// A wrong choice that repeats another's image, or shows the right one again, is drawn anew:
// seeds whose graphed lone points once came as one image in two orders, then every task and
// figure with every mirror line and notation.
TEST(TransformationsTopic, ChoicesShowDistinctImagesAndOnlyOneIsRight)
{
    const int seeds[] = {8, 98, 158, 233, 295};
    for (const int seed : seeds) {
        std::unique_ptr<MGenerator> set = loadedSet({2, 1, 0, 0, 2, 0, 1, 1, 0, 0, 1, 1, 1, 0});
        const std::unique_ptr<MExpQuestion> q = makeTopicQuestion(*set, quint32(seed));
        ASSERT_NE(nullptr, q) << seed;
        int right = 0;
        QStringList repeats;
        judgeChoices(*q, V::GraphImage, right, repeats);
        EXPECT_EQ(1, right) << "seed " << seed;
        EXPECT_TRUE(repeats.isEmpty())
            << "seed " << seed << " " << repeats.join("; ").toStdString();
    }
    // Counts the questions actually judged, since the loops below pass over any that could not be
    // made.
    int questions = 0;
    for (int task : {V::WriteRule, V::GraphImage, V::FindCoordinates})
        for (int asPoints : {0, 1})
            for (int figure :
                 {MTransformationsGenerator::SinglePoint, MTransformationsGenerator::Triangle,
                  MTransformationsGenerator::Quadrilateral})
                for (int lines : {V::AxesOnly, V::HorizontalOrVertical, V::WithDiagonals})
                    for (int notation : {V::Words, V::ArrowNotation, V::Displacement}) {
                        MTransformationsGenerator set;
                        MTransformationsOptions& o = *set.typedOptions();
                        o.multipleChoice = 1;
                        o.questionKind = task;
                        o.givenAsPoints = asPoints;
                        o.useSinglePoint = figure == MTransformationsGenerator::SinglePoint;
                        o.useTriangles = figure == MTransformationsGenerator::Triangle;
                        o.useQuadrilaterals = figure == MTransformationsGenerator::Quadrilateral;
                        o.reflectionLines = lines;
                        o.ruleNotation = notation;
                        // Takes its value from the notation loop, so the rotation directions vary
                        // as well without a further nested loop.
                        o.rotationDirection = notation;
                        o.useDilations = 1;
                        set.optionsFromDialog();
                        // The seed changes with the notation, so the three notations do not simply
                        // repeat the same random draws.
                        for (const auto& q : makeTopicQuestions(set, 6, 31 + notation)) {
                            if (!q)
                                continue;
                            ++questions;
                            int right = 0;
                            QStringList repeats;
                            judgeChoices(*q, task, right, repeats);
                            EXPECT_EQ(1, right) << task << asPoints << figure << lines << notation;
                            EXPECT_TRUE(repeats.isEmpty()) << repeats.join("; ").toStdString();
                        }
                    }
    // There are 3 x 2 x 3 x 3 x 3 = 162 combinations of six questions, 972 in all. The bound
    // leaves room for some that could not be made, but fails if whole groups of options stop
    // producing questions.
    EXPECT_GT(questions, 800);
}

TEST(TransformationsTopic, PresetClassesUseTheirOneTransformation)
{
    const struct
    {
        const char* className;
        const char* ruleStart;
    } presets[] = {
        {"MTransformationTranslationGenerator", "translation: "},
        {"MTransformationReflectionGenerator", "reflection across "},
        {"MTransformationRotationGenerator", "rotation "},
        {"MTransformationDilationGenerator", "dilation of "},
    };
    // The sets are used as created, with no options loaded, so the one transformation must come
    // from the class itself. Both shapes are expected because these questions ask for the image to
    // be drawn on a work graph.
    for (const auto& p : presets) {
        std::unique_ptr<MGenerator> set = makeTopicSet(p.className);
        ASSERT_NE(nullptr, set) << p.className;
        for (const auto& q : makeTopicQuestions(*set, 20, 99)) {
            ASSERT_NE(nullptr, q);
            EXPECT_TRUE(shown(q->statement()).startsWith(QLatin1String(p.ruleStart)))
                << p.className << " " << shown(q->statement()).toStdString();
            EXPECT_NE(nullptr, q->workShape());
            EXPECT_NE(nullptr, q->answerShape());
        }
    }
}

TEST(TransformationsTopic, TheDialogKeepsAShapeATransformationAndNoDilatedLonePointRule)
{
    MTransformationsGenerator set;
    MTransformationsOptions* dialog = set.typedOptions();
    ASSERT_NE(nullptr, dialog->form());
    dialog->updateData(false);
    dialog->optionsChanged();
    // Looks a widget up by its object name. It uses EXPECT because the fatal ASSERT macros can
    // only stand in functions that return void, and this one returns the button.
    const auto button = [dialog](const char* name) {
        auto* found = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, found) << name;
        return found;
    };
    // The lone point and dilations are ticked first and the rule task is chosen last, so it is the
    // change of task that completes the excluded combination. The lone point must then lose its
    // tick, be disabled and be 0 in the options.
    button("IDC_SINGLEPOINT")->click();
    button("IDC_DILATIONS")->click();
    button("IDC_WRITERULE")->click();
    EXPECT_FALSE(button("IDC_SINGLEPOINT")->isChecked());
    EXPECT_FALSE(button("IDC_SINGLEPOINT")->isEnabled());
    EXPECT_EQ(0, dialog->useSinglePoint);
    // Leaving the rule task makes the lone point available again but does not bring back its tick.
    button("IDC_GRAPHIMAGE")->click();
    EXPECT_TRUE(button("IDC_SINGLEPOINT")->isEnabled());
    EXPECT_FALSE(button("IDC_SINGLEPOINT")->isChecked());

    for (const char* name :
         {"IDC_TRANSLATIONS", "IDC_REFLECTIONS", "IDC_ROTATIONS", "IDC_DILATIONS"}) {
        // A click toggles the box, so only ticked ones are clicked. Translations go first, while
        // others are still on; unticking the last remaining one must bring translations back
        // without a click.
        if (button(name)->isChecked())
            button(name)->click();
    }
    EXPECT_TRUE(button("IDC_TRANSLATIONS")->isChecked());
    EXPECT_EQ(1, dialog->useTranslations);
    // Settings follow their transformation: rotation direction and mirror lines are disabled once
    // rotations and reflections are off, while the notation stays enabled for the translations
    // that remain.
    EXPECT_FALSE(button("IDC_CCW")->isEnabled());
    EXPECT_FALSE(button("IDC_AXESONLY")->isEnabled());
    EXPECT_TRUE(button("IDC_WORDS")->isEnabled());

    // The lone point is already off, so unticking triangles and then quadrilaterals leaves no
    // shape, and triangles must come back both in the widget and in the options.
    button("IDC_TRIANGLES")->click();
    button("IDC_QUADRILATERALS")->click();
    EXPECT_TRUE(button("IDC_TRIANGLES")->isChecked());
    EXPECT_EQ(1, dialog->useTriangles);
}

} // namespace
