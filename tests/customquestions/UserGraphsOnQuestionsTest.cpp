// What the graph records draw: the plane their settings make, a choice with its graph, and a
// question graph placed in the statement or as the work area with an answer overlay.
#include "ArchiveTestSupport.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MUserChoiceGraph.h"
#include "MUserGraphElement.h"
#include "MUserQuestionGraph.h"
#include "MVerticalList.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Only the command is filled in; the other fields keep what the constructor gave them. The element
// is made with new and the tests pass it straight to a list's add, without deleting it themselves.
MUserGraphElement* element(const char* command)
{
    auto* e = new MUserGraphElement();
    e->command = command;
    return e;
}

// The graph settings loaded from their stored form with the given name, size and flags.
void setNamedPlane(MGraphSettings& settings, const char* name)
{
    // There is no name setter in use here, so the name goes in through a round trip: store,
    // splice, load. The last 20 bytes are the five flags at four bytes each, and the byte before
    // them is the name's length. For "P" that 0 becomes 1 followed by the letter, so the stored
    // form grows by one byte. The settings must still have an empty name on entry, or the cut
    // would fall inside the old one.
    const QByteArray bytes = storedBytes([&settings](CArchive& ar) { settings.serialize(ar); });
    // Replace the empty graph name (the third text, a lone 0 length byte before the five flags).
    QByteArray named =
        bytes.left(bytes.size() - 21) + QByteArray(1, char(qstrlen(name))) + name + bytes.right(20);
    LoadingArchive in(named);
    settings.serialize(in.archive);
}

// The two lines of a list that holds one vertical list; empty lists when it does not.
struct TwoLines
{
    MMathList top, bottom;
    // Stays 0 when the list is not a single vertical list, so a caller must check it before
    // reading top and bottom.
    int lineCount = 0;
};

TwoLines linesOf(const MMathList& list)
{
    TwoLines out;
    // The count is checked first, so itemAt(0) is not asked of an empty list. A list of two or
    // more items also counts as not stacked.
    const MMathObject* only = list.count() == 1 ? list.itemAt(0) : nullptr;
    const MVerticalList* stack = only ? only->verticalList() : nullptr;
    if (!stack)
        return out;
    out.lineCount = stack->count();
    // The lines go into lists of the result's own, because callers pass temporaries that are gone
    // by the time the lines are looked at.
    stack->copyLine(0, out.top);
    stack->copyLine(1, out.bottom);
    return out;
}

} // namespace

TEST(UserGraphsOnQuestionsTest, TheSettingsMakeThePlane)
{
    const struct
    {
        // The three last columns say which elements must exist: axis names follow labelAxes, grid
        // lines follow drawGrid and scale labels follow labelScale. The units change along x only,
        // while the grid line and the label looked up belong to y, so their names are the same in
        // each row.
        const char* what;
        int xUnits, yUnits, labelAxes, drawGrid, labelScale;
        bool hasAxisNames, hasGrid, hasScale;
    } cases[] = {
        {"defaults", 1, 1, 1, 1, 1, true, true, true},
        {"no axis names", 1, 1, 0, 1, 1, false, true, true},
        {"no grid", 1, 1, 1, 0, 1, true, false, true},
        {"no scale, radians along x", 3, 1, 1, 1, 0, true, true, false},
        {"degrees along x", 2, 1, 1, 1, 1, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MGraphSettings settings;
        setNamedPlane(settings, "P");
        settings.setPhysicalSize(4320, 2880);
        settings.setRanges(-5, 5, -2, 6);
        settings.setUnits(c.xUnits, c.yUnits);
        // The third flag, the square aspect ratio, is off. The plot therefore keeps its full 4320
        // by 2880 although the scales differ: 4320 / 10 = 432 units for each step along x, 2880 /
        // 8 = 360 along y.
        settings.setFlags(c.labelAxes, c.drawGrid, 0, c.labelScale, 0);
        std::unique_ptr<MGeometryGraph> graph(settings.makeGraph());
        EXPECT_EQ(graph->name(), CString("P"));
        EXPECT_EQ(graph->xMin(), -5);
        EXPECT_EQ(graph->xMax(), 5);
        EXPECT_EQ(graph->yMin(), -2);
        EXPECT_EQ(graph->yMax(), 6);
        EXPECT_EQ(graph->plotWidth(), 4320.0);
        EXPECT_EQ(graph->plotHeight(), 2880.0);
        EXPECT_EQ(graph->xTickMode(), c.xUnits);
        EXPECT_EQ(graph->yTickMode(), c.yUnits);
        EXPECT_EQ(graph->xAxisName(), CString("x"));
        // Element names start with the plane's name, which is why the plane was named "P". Both y
        // = 1 and y = 2 lie inside -2 to 6, so a missing element is due to its flag and not to the
        // range.
        EXPECT_EQ(graph->findElement("P X-Axis Label", false) != nullptr, c.hasAxisNames);
        EXPECT_EQ(graph->findElement("P y = 1", false) != nullptr, c.hasGrid);
        EXPECT_EQ(graph->findElement("P y = 2 Label", false) != nullptr, c.hasScale);
    }
}

// A square aspect ratio shrinks the longer side so both axes share one scale.
TEST(UserGraphsOnQuestionsTest, SquareAspectRatioGivesEqualScales)
{
    MGraphSettings settings;
    settings.setPhysicalSize(4320, 2880);
    settings.setRanges(-8, 8, -8, 8);
    settings.setFlags(1, 1, 1, 1, 0);
    std::unique_ptr<MGeometryGraph> graph(settings.makeGraph());
    EXPECT_DOUBLE_EQ(graph->xScale(), graph->yScale());
    // Before the adjustment x would have 4320 / 16 = 270 units for each step and y 2880 / 16 =
    // 180. The smaller scale wins, so the width becomes 16 * 180 = 2880.
    EXPECT_DOUBLE_EQ(graph->plotWidth(), 2880.0);
}

TEST(UserGraphsOnQuestionsTest, AChoiceStacksItsTextAndGraph)
{
    // With below set, the graph is the second line and the text the first; with 0 they change
    // places.
    for (int below : {1, 0}) {
        for (const char* text : {"x = 2", ""}) {
            SCOPED_TRACE(std::string(text) + (below ? " above the graph" : " below the graph"));
            MUserChoiceGraph graph;
            graph.below = below;
            graph.elements.add(element("circle(0, 0, 3)"));
            MMathList choiceText;
            if (*text)
                choiceText.append(MMathObject(text));
            const TwoLines lines = linesOf(graph.choiceWithGraph(choiceText));
            ASSERT_EQ(lines.lineCount, 2);
            const MMathList& figureLine = below ? lines.bottom : lines.top;
            const MMathList& textLine = below ? lines.top : lines.bottom;
            const auto* plane = dynamic_cast<const MGeometryGraph*>(figureLine.singleShape());
            ASSERT_NE(plane, nullptr);
            EXPECT_EQ(plane->plotWidth(), 1872.0);
            // An empty text still takes its line in the stack, as an empty list, so the two-line
            // layout does not depend on the choice having words.
            EXPECT_EQ(textLine.count(), *text ? 1 : 0);
            EXPECT_EQ(textLine.singleShape(), nullptr);
        }
    }
}

TEST(UserGraphsOnQuestionsTest, AQuestionGraphGoesInTheStatement)
{
    for (int below : {1, 0}) {
        SCOPED_TRACE(below);
        // partOfQuestion keeps its initial value here, which puts the graph in the statement; the
        // work area needs it set to 0.
        MUserQuestionGraph graph;
        graph.below = below;
        graph.questionElements.add(element("(1, 1)"));
        graph.answerElements.add(element("(2, 2)"));
        MExpQuestion question;
        // The statement has to be in place before applyToQuestion, which stacks the graph with the
        // text it finds there.
        question.setStatement(MMathList(MMathObject("Name the point.")));
        graph.applyToQuestion(&question);
        const TwoLines lines = linesOf(question.statement());
        ASSERT_EQ(lines.lineCount, 2);
        const MMathList& figureLine = below ? lines.bottom : lines.top;
        const MMathList& textLine = below ? lines.top : lines.bottom;
        EXPECT_EQ(textLine.count(), 1);
        EXPECT_NE(dynamic_cast<const MGeometryGraph*>(figureLine.singleShape()), nullptr);
        EXPECT_EQ(question.workShape(), nullptr);
        // The answer element (2, 2) was added on purpose: a graph in the statement makes no answer
        // overlay even when answer commands exist.
        EXPECT_EQ(question.answerShape(), nullptr);
    }
}

// With the answer on the graph, the work shape is the whole plane and the answer shape holds
// only what the answer commands drew, in the plane's coordinates.
TEST(UserGraphsOnQuestionsTest, AnswerOnTheGraphMakesAWorkShapeAndAnOverlay)
{
    for (int alwaysShow : {1, 0}) {
        SCOPED_TRACE(alwaysShow);
        MUserQuestionGraph graph;
        graph.partOfQuestion = 0;
        graph.alwaysShow = alwaysShow;
        graph.questionElements.add(element("line(-5, -4, 7, 3)"));
        graph.answerElements.add(element("(1, 1)"));
        MExpQuestion question;
        const MMathList statement(MMathObject("Plot the point (1, 1)."));
        question.setStatement(statement);
        graph.applyToQuestion(&question);
        EXPECT_EQ(question.statement().count(), 1);
        // The statement must remain the plain sentence, not a vertical list with the plane in it.
        EXPECT_EQ(question.statement().itemAt(0)->verticalList(), nullptr);
        ASSERT_NE(question.workShape(), nullptr);
        ASSERT_NE(question.answerShape(), nullptr);
        EXPECT_NE(question.workShape()->findElement("X-Axis", false), nullptr);
        // This plane has no name, so its elements are looked up without a prefix, unlike those of
        // the plane "P".
        EXPECT_NE(question.workShape()->findElement("x = 1", false), nullptr);
        EXPECT_EQ(question.answerShape()->findElement("X-Axis", false), nullptr);
        // One answer command gives one element. Together with the missing axis, this shows that
        // the overlay does not repeat the plane.
        EXPECT_EQ(question.answerShape()->count(), 1);
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        ASSERT_TRUE(question.answerShape()->bounds(0, 0, minX, maxX, minY, maxY, false));
        // (1, 1) on a 2-inch plane from -8 to 8: 180 drawing units from the origin each way.
        EXPECT_NEAR((minX + maxX) / 2.0, 180.0, 2.0);
        EXPECT_NEAR((minY + maxY) / 2.0, 180.0, 2.0);
        EXPECT_EQ(question.alwaysShowWorkShape(), alwaysShow);
        // The records are only read: no element keeps a message or a result of this drawing.
        EXPECT_EQ(graph.answerElements.elementAt(0)->result, nullptr);
    }
}

TEST(UserGraphsOnQuestionsTest, ResetGivesBlankElementsAndTheStandardPlane)
{
    // Nearly everything is moved away from its default first, so that a reset which skipped a
    // field would show.
    MUserQuestionGraph question;
    question.settings.setPhysicalSize(100, 100);
    question.settings.setRanges(0, 1, 0, 1);
    question.settings.setUnits(3, 2);
    question.settings.setFlags(0, 0, 1, 0, 1);
    question.partOfQuestion = 0;
    question.below = 0;
    question.alwaysShow = 0;
    question.questionElements.add(element("y = x"));
    question.questionElements.elementAt(0)->thickness = 1.5;
    question.answerElements.add(element("(1, 1)"));
    question.answerElements.add(element("(2, 2)"));
    question.answerElements.add(element("(3, 3)"));
    question.resetToDefaults();
    EXPECT_EQ(question.settings.physicalWidth(), 2880.0);
    EXPECT_EQ(question.settings.xMin(), -8);
    EXPECT_EQ(question.settings.yMax(), 8);
    EXPECT_EQ(question.settings.xUnits(), 3); // units stay
    // The flags are summed: with values of 0 or 1, a total of 3 means that all three are on. The
    // two sums below work the same way, 0 meaning both off.
    EXPECT_EQ(question.settings.labelAxes() + question.settings.drawGrid() +
                  question.settings.labelScale(),
              3);
    EXPECT_EQ(question.settings.squareAspectRatio() + question.settings.noFractionalGridlines(), 0);
    EXPECT_EQ(question.partOfQuestion + question.below + question.alwaysShow, 3);
    // One question element was added and two are expected, so the reset decides the count itself.
    // These counts are asserted before the loops index into the lists.
    ASSERT_EQ(question.questionElements.count(), 2);
    ASSERT_EQ(question.answerElements.count(), 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(question.questionElements.elementAt(i)->command.isEmpty());
        EXPECT_EQ(question.questionElements.elementAt(i)->colour, 0xAA0000);
        EXPECT_EQ(question.questionElements.elementAt(i)->thickness, 1.0);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(question.answerElements.elementAt(i)->command.isEmpty());
        EXPECT_EQ(question.answerElements.elementAt(i)->colour, 255);
    }

    MUserChoiceGraph choice;
    choice.settings.setPhysicalSize(100, 100);
    choice.below = 0;
    choice.resetToDefaults();
    // A choice graph has its own standard width, 1872 against 2880 for a question graph, so the
    // two resets cannot share one size.
    EXPECT_EQ(choice.settings.physicalWidth(), 1872.0);
    EXPECT_EQ(choice.below, 1);
    ASSERT_EQ(choice.elements.count(), 2);
    EXPECT_EQ(choice.elements.elementAt(1)->colour, 0xAA0000);
}
