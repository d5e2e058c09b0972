// The topic "Triangle Angle Sum": its saved options, presets and dialog, and the questions of each
// level as they read: one figure, the marks each level shows, the answer's form.
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MQueryOptions.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MTriangle.h"
#include "MTriangleAngleSumGenerator.h"
#include "TopicTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Every set in these tests is made from this name, and saved bytes are labelled with it too, so
// both must name the same class.
const char* const kClass = "MTriangleAngleSumGenerator";

// A set as a saved file with these options leaves it: for the tests of what reading a saved list
// makes of it.
std::unique_ptr<MGenerator> savedSet(int multipleChoice, int outside, int complexity)
{
    // The saved list is the version number 1 followed by multiple choice, outside angles and
    // complexity, in that order. savedSet(0, 0, 9) therefore loads 1, 0, 0, 9 over a set that
    // starts at its defaults.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts({1, multipleChoice, outside, complexity})));
    return set;
}

using V = MTriangleAngleSumValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    // Options not listed keep the value makeTopicSet gave them, so a test names only what it
    // depends on.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

// Walks the figure depth first. A nested MShape is descended into and never passed to visit
// itself, so a caller that looks for a kind of MShape will not find it here. Null elements are
// skipped.
void forEachLeaf(const MShape& shape, const std::function<void(const MGeometryElement&)>& visit)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* inner = dynamic_cast<const MShape*>(element))
            forEachLeaf(*inner, visit);
        else if (element)
            visit(*element);
    }
}

// One entry per label, in drawing order. Each entry is the whole text of the label, so list
// lookups such as count and contains match complete labels, not parts of them.
QStringList labelTexts(const MShape& shape)
{
    QStringList texts;
    forEachLeaf(shape, [&texts](const MGeometryElement& e) {
        if (auto* label = dynamic_cast<const MLabel*>(&e)) {
            QString text;
            const MMathList& content = label->content();
            for (int i = 0; i < content.count(); ++i)
                text += QString::fromUtf8(content.itemAt(i)->inputText().text());
            // Brackets are dropped and white space is trimmed and collapsed, so a label entered as
            // "[A] " compares equal to "A".
            texts << text.remove('[').remove(']').simplified();
        }
    });
    return texts;
}

// Counts each MSimplePolygon leaf as one arrowhead. A figure that used simple polygons for
// anything else would be counted too, and the check for zero arrowheads would then fail.
int arrowheadCount(const MShape& shape)
{
    int count = 0;
    forEachLeaf(shape, [&count](const MGeometryElement& e) {
        if (dynamic_cast<const MSimplePolygon*>(&e))
            ++count;
    });
    return count;
}

// Strictly inside the triangle, more than a line's width from every side.
bool strictlyInside(const MTriangle& t, const MPoint& q)
{
    int sign = 0;
    for (int i = 1; i <= 3; ++i) {
        const MPoint a = t.vertex(i);
        // The remainder wraps the last side back to the start: i = 3 gives vertex 1.
        const MPoint b = t.vertex(i % 3 + 1);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // The cross product divided by the side's length is the signed distance of q from the line
        // through a and b. With a (0, 0), b (10, 0) and q (3, 7) it is 10 * 7 / 10 = 7. The
        // vertices must differ, since the length is the divisor.
        const double side = ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) / length;
        // Points within 5 units of a side's line count as outside, so an extension that starts at
        // a corner or runs along a side is not reported.
        if (std::fabs(side) < 5)
            return false;
        const int s = side > 0 ? 1 : -1;
        // The sign only has to agree across the three sides, so vertices listed in either
        // direction work. The first side sets it, because sign starts at 0.
        if (sign != 0 && s != sign)
            return false;
        sign = s;
    }
    return true;
}

} // namespace

TEST(TriangleAngleSumTopic, SavesVersionOneAndThreeOptionsAndItsPresets)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->optionsData(), topicInts({1, 0, 0, 1}));
    EXPECT_EQ(set->description(), CString("Angle Sum of a Triangle: Solve for x"));

    struct Case
    {
        TopicStart preset;
        int outside;
        int complexity;
    };
    // No preset reaches the two-triangle level; none changes the answer format.
    const Case cases[] = {
        {TopicStart::Easy, 0, 0}, {TopicStart::Medium, 0, 1}, {TopicStart::Hard, 1, 2}};
    for (const Case& c : cases) {
        // Format 8 is saved as multiple choice 1 and format 9 as 0. Trying both shows that a
        // preset passes the format through and sets only the other two options.
        for (int format : {8, 9}) {
            std::unique_ptr<MGenerator> preset = makeTopicSet(kClass, c.preset, format);
            EXPECT_EQ(preset->optionsData(),
                      topicInts({1, format == 8 ? 1 : 0, c.outside, c.complexity}))
                << topicStartName(c.preset) << format;
        }
    }
}

TEST(TriangleAngleSumTopic, TheDialogShowsItsControlsByName)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    MQueryOptions* dialog = set->optionsDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("MTriangleAngleSumOptions"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Triangle Angle Sum"));
    auto* options = dialog->findChild<QGroupBox*>(QStringLiteral("groupBox_Options"));
    auto* complexity = dialog->findChild<QGroupBox*>(QStringLiteral("groupBox_Complexity"));
    ASSERT_TRUE(options && complexity);
    EXPECT_EQ(options->title(), QStringLiteral("Options"));
    EXPECT_EQ(complexity->title(), QStringLiteral("Complexity"));
    auto* outside = dialog->findChild<QCheckBox*>(QStringLiteral("IDC_OUTSIDEANGLES"));
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->text(), QStringLiteral("Can involve angles outside of the triangle"));
    const char* names[4] = {"IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3", "IDC_RADIO4"};
    const char* captions[4] = {"Numeric", "Solve for x", "Find measurement by first solving for x",
                               "Multi-step numeric problems"};
    // The radio buttons are listed in level order, so index 0 is the numeric level and index 3 the
    // multi-step one.
    for (int i = 0; i < 4; ++i) {
        auto* radio = dialog->findChild<QRadioButton*>(QString::fromLatin1(names[i]));
        ASSERT_TRUE(radio) << names[i];
        EXPECT_EQ(radio->text(), QString::fromLatin1(captions[i]));
    }
}

// Each level over seeds, with and without outside angles: what the figure marks, the directions,
// and the answer's degree sign (x has none).
TEST(TriangleAngleSumTopic, EachLevelMarksWhatItAsksAbout)
{
    struct Case
    {
        int complexity;
        const char* directions;
        int unknownLabels;
        bool nameA;
        bool degrees;
    };
    // Only level 2 letters the angle it asks for, so its figure needs no question mark. Level 1
    // asks for x itself, which is why its choices alone carry no degree sign.
    const Case cases[] = {
        {0, "Find the measure of each angle indicated.", 1, false, true},
        {1, "Solve for [x].", 0, false, false},
        {2, "Find the measure of angle A.", 0, true, true},
        {3, "Find the measure of each angle indicated.", 1, false, true},
    };
    for (const Case& c : cases) {
        for (int outside = 0; outside <= 1; ++outside) {
            SCOPED_TRACE(testing::Message() << "level " << c.complexity << " outside " << outside);
            std::unique_ptr<MGenerator> set = setWith({{&V::multipleChoice, 1},
                                                       {&V::outsideAngles, outside},
                                                       {&V::complexity, c.complexity}});
            // Summed over all the questions of a set, because the option allows outside angles
            // without requiring one in each figure.
            int arrowheads = 0;
            // The seed depends on the level alone, so the runs with and without outside angles
            // start from the same one.
            for (const auto& question : makeTopicQuestions(*set, 15, 7u + c.complexity)) {
                ASSERT_TRUE(question);
                EXPECT_TRUE(topicQuestionShapeFaults(*question, 438, 8).isEmpty());
                EXPECT_EQ(set->topicDirections(), CString(c.directions));
                const MMathList statement = question->statement();
                ASSERT_EQ(statement.count(), 1);
                const MShape* figure = statement.itemAt(0)->shape();
                ASSERT_TRUE(figure);
                EXPECT_FALSE(figure->crosses(180, false));
                const QStringList labels = labelTexts(*figure);
                EXPECT_EQ(labels.count(QStringLiteral("?")), c.unknownLabels) << labels.join(' ');
                EXPECT_EQ(labels.contains(QStringLiteral("A")), c.nameA) << labels.join(' ');
                arrowheads += arrowheadCount(*figure);
                for (int i = 0; i < question->numChoices(); ++i) {
                    const QString choice = topicChoiceText(*question, i);
                    EXPECT_EQ(choice.endsWith(QChar(0x00B0)), c.degrees) << choice.toStdString();
                }
            }
            // Outside angles are drawn with arrowheaded extensions, and only when allowed.
            if (outside == 0)
                EXPECT_EQ(arrowheads, 0);
            else
                EXPECT_GT(arrowheads, 0);
        }
    }
}

TEST(TriangleAngleSumTopic, ADamagedLevelLoadsAsTheNearestOne)
{
    struct Case
    {
        int stored;
        const char* description;
    };
    // A level below the range becomes 0 and one above it becomes 3. The description names the
    // level, which shows where the stored value ended up.
    const Case cases[] = {{-4, "Angle Sum of a Triangle: Numeric"},
                          {9, "Angle Sum of a Triangle: Multi-Step"}};
    for (const Case& c : cases) {
        std::unique_ptr<MGenerator> set = savedSet(0, 0, c.stored);
        const auto made = makeTopicQuestions(*set, 3, 5);
        for (const auto& question : made)
            ASSERT_TRUE(question) << c.stored;
        EXPECT_EQ(set->description(), CString(c.description));
    }
}

// The extensions that draw an outside angle stay outside both triangles of a two-triangle figure:
// a line through the other triangle would cut it into pieces that read as angles of their own.
TEST(TriangleAngleSumTopic, OutsideAnglesNeverCutThroughTheOtherTriangle)
{
    std::unique_ptr<MGenerator> set = setWith({{&V::outsideAngles, 1}, {&V::complexity, 3}});
    int extensions = 0;
    for (const auto& question : makeTopicQuestions(*set, 120, 3)) {
        ASSERT_TRUE(question);
        // The figure pointer leads into this list, so the list has to stay alive for the whole
        // pass.
        const MMathList statement = question->statement();
        const MShape* figure = statement.itemAt(0)->shape();
        ASSERT_TRUE(figure);
        std::vector<const MTriangle*> triangles;
        // Only direct elements of the figure are searched; a triangle inside a nested shape would
        // not be counted.
        for (int i = 0; i < figure->count(); ++i) {
            if (auto* t = dynamic_cast<const MTriangle*>(figure->elementAt(i)))
                triangles.push_back(t);
        }
        ASSERT_EQ(triangles.size(), 2u);
        for (const MTriangle* t : triangles) {
            for (int s = 1; s <= 3; ++s) {
                const MLineSegment* side = t->side(s);
                for (int i = 0; side && i < side->count(); ++i) {
                    // An extension is a line segment held by a side that has a base segment of its
                    // own. Other elements of the side are passed over.
                    auto* extension = dynamic_cast<const MLineSegment*>(side->elementAt(i));
                    if (!extension || !extension->baseSegment())
                        continue;
                    ++extensions;
                    const MPoint a = extension->baseSegment()->startPoint();
                    const MPoint b = extension->baseSegment()->endPoint();
                    // Samples 20 evenly spaced points and leaves out the start. An extension from
                    // (0, 0) to (200, 0) is tested at x = 10, 20 and so on up to its end at 200.
                    for (int k = 1; k <= 20; ++k) {
                        const MPoint q(a.x + (b.x - a.x) * k / 20, a.y + (b.y - a.y) * k / 20);
                        // The list includes the triangle that owns the extension, so a line
                        // running back into its own triangle fails as well.
                        for (const MTriangle* other : triangles)
                            EXPECT_FALSE(strictlyInside(*other, q))
                                << topicFigureText(*figure).toStdString();
                    }
                }
            }
        }
    }
    // Without this the test would pass on figures that had no extensions to check.
    EXPECT_GT(extensions, 0);
}
