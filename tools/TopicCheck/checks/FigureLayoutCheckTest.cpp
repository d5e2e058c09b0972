// The common figure checks on small fixture figures: overlapping labels, a label crossed by a line
// (on a plane: a plotted segment through a tick number, a grid line through one, a letter on a
// grid line), a label or a line out of the reserved box, and a figure that passes.
#include "FigureLayoutCheck.h"
#include "TopicChecks.h"
#include "TopicTestSupport.h"

#include "CPtrList.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"

#include <gtest/gtest.h>

namespace {

// A segment 2 inches long with its end letters standing clear below its ends.
MShape segmentFigure()
{
    MShape figure("fixture");
    figure.addElement(new MSimpleLineSegment(0, 0, 2880, 0));
    figure.addElement(new MLabel("A", MPoint(0, -200), MLabel::Centred));
    figure.addElement(new MLabel("B", MPoint(2880, -200), MLabel::Centred));
    return figure;
}

QString joined(const QStringList& faults)
{
    return faults.join(QLatin1Char('\n'));
}

TEST(FigureLayoutCheckTest, AFigureWithinItsBoxAndLabelsApartPasses)
{
    const MShape figure = segmentFigure();
    const ReservedBox box = reservedFigureBox(figure, 10000, 10000);
    ASSERT_FALSE(box.isNull);
    EXPECT_TRUE(figureLayoutFaults(figure, box).isEmpty())
        << joined(figureLayoutFaults(figure, box)).toStdString();
    // The line, widened by its pen, and both letters are what prints.
    EXPECT_EQ(drawnFigureItems(figure).size(), 3u);
}

TEST(FigureLayoutCheckTest, OverlappingLabelsAreNamed)
{
    MShape figure = segmentFigure();
    // A third letter a little right of A: its box covers most of A's.
    figure.addElement(new MLabel("C", MPoint(30, -180), MLabel::Centred));
    const QStringList faults = figureLayoutFaults(figure, reservedFigureBox(figure, 10000, 10000));
    ASSERT_EQ(faults.size(), 1) << joined(faults).toStdString();
    EXPECT_TRUE(faults[0].contains(QLatin1String("label \"A\" and label \"C\" overlap")))
        << faults[0].toStdString();

    // Letters that only touch, within the stated tolerance, are apart.
    MShape touching = segmentFigure();
    const std::vector<DrawnFigureItem> items = drawnFigureItems(touching);
    const DrawnFigureItem& a = items[1];
    const int width = a.right - a.left;
    touching.addElement(
        new MLabel("D", MPoint(width + kFigureLayoutTolerance, -200), MLabel::Centred));
    EXPECT_TRUE(figureLayoutFaults(touching, reservedFigureBox(touching, 10000, 10000)).isEmpty());
}

// A plane named P, as the coordinate plane names its parts: the grid line x = 2 and its tick
// number "2" under the x axis, the axis itself, and whatever the case adds.
MShape planeFigure()
{
    MShape plane("P");
    auto* axis = new MShape("P X-Axis");
    axis->addElement(new MSimpleLineSegment(-1000, 0, 1000, 0));
    plane.addElement(axis);
    plane.addElement(new MSimpleLineSegment(MPoint(400, -1000), MPoint(400, 1000), "P x = 2"));
    plane.addElement(new MLabel(
        "2", MPoint(400, -7), MLabel::TopAtAnchor | MLabel::CentredHorizontally, "P x = 2 Label"));
    return plane;
}

TEST(FigureLayoutCheckTest, ALabelCrossedByALineIsNamedByWhatCrossesIt)
{
    const struct
    {
        const char* name;
        bool onPlane;
        std::vector<MGeometryElement*> added;
        const char* fault; // a part of the one crossing fault expected, or empty for none
    } cases[] = {
        // A length label whose side runs through it, and one standing clear of it.
        {"label on its side",
         false,
         {new MSimpleLineSegment(0, 0, 2880, 0),
          new MLabel("12", MPoint(1440, 0), MLabel::Centred)},
         "label crossed by a line of the figure: label \"12\" and line (0,0)-(2880,0)"},
        {"label beside its side",
         false,
         {new MSimpleLineSegment(0, 0, 2880, 0),
          new MLabel("12", MPoint(1440, 40), MLabel::BottomAtAnchor | MLabel::CentredHorizontally)},
         ""},
        // The plane as it is draws its grid line through the number: no number is cleared.
        {"the plane's own number", true, {}, "grid line through a tick number: label \"2\""},
        {"a plotted segment through a number",
         true,
         {new MSimpleLineSegment(MPoint(200, -300), MPoint(700, 100), "Segment")},
         "plotted element over a tick number: label \"2\" and line (200,-300)-(700,100)"},
        {"a point's letter on a grid line",
         true,
         {new MLabel("A", MPoint(400, 500), MLabel::Centred)},
         "label on a grid line: label \"A\" and line (400,-1000)-(400,1000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MShape figure = c.onPlane ? planeFigure() : MShape("fixture");
        for (MGeometryElement* element : c.added)
            figure.addElement(element);
        QStringList faults = figureCrossingFaults(figure);
        // The plane's number on its grid line stands in every plane case; each case adds one more.
        if (c.onPlane && std::string(c.name) != "the plane's own number")
            faults.removeAll(QStringLiteral(
                "grid line through a tick number: label \"2\" and line (400,-1000)-(400,1000)"));
        if (*c.fault) {
            EXPECT_EQ(faults.size(), 1) << joined(faults).toStdString();
            EXPECT_TRUE(!faults.isEmpty() && faults[0].startsWith(QLatin1String(c.fault)))
                << joined(faults).toStdString();
        } else {
            EXPECT_TRUE(faults.isEmpty()) << joined(faults).toStdString();
        }
        // While crossings are checked they are among the figure's faults.
        EXPECT_TRUE(figureLayoutFaults(figure, ReservedBox()).isEmpty());
        setLabelCrossingsChecked(true);
        EXPECT_EQ(figureLayoutFaults(figure, ReservedBox()).size(),
                  figureCrossingFaults(figure).size());
        setLabelCrossingsChecked(false);
    }
}

// A white box over the grid and under the number clears it; a box drawn before the grid line
// clears nothing, and a plotted segment over a cleared number is still a fault.
TEST(FigureLayoutCheckTest, AGridLineThroughANumberIsAFaultOnlyWhereItShows)
{
    const auto whiteBox = [] {
        auto* box = new MSimplePolygon(true, CString("P x = 2 Label Clearing"));
        for (MPoint corner :
             {MPoint(300, -200), MPoint(300, -10), MPoint(500, -10), MPoint(500, -200)})
            box->addPoint(corner);
        box->style().setColor(0xFFFFFF, 255);
        box->style().setWidth(0);
        return box;
    };
    const QString gridFault = QStringLiteral("grid line through a tick number: label \"2\"");
    const struct
    {
        const char* name;
        int boxAt; // where the box goes among the plane's children (axis, grid line, number)
        bool segment;
        QStringList expected;
    } cases[] = {
        {"cleared", 2, false, {}},
        {"box under the grid line", 1, false, {gridFault}},
        {"cleared, a segment over it",
         2,
         true,
         {QStringLiteral("plotted element over a tick number: label \"2\"")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MShape figure = planeFigure();
        figure.insertElement(c.boxAt, whiteBox());
        if (c.segment)
            figure.addElement(new MSimpleLineSegment(MPoint(200, -300), MPoint(700, 100), "S"));
        const QStringList faults = figureCrossingFaults(figure);
        ASSERT_EQ(faults.size(), c.expected.size()) << joined(faults).toStdString();
        for (int i = 0; i < faults.size(); ++i)
            EXPECT_TRUE(faults[i].startsWith(c.expected[i])) << faults[i].toStdString();
    }
}

TEST(FigureLayoutCheckTest, ALabelOrALineOutsideTheReservedBoxIsNamed)
{
    const MShape figure = segmentFigure();
    ReservedBox box = reservedFigureBox(figure, 10000, 10000);

    // The box a question kept for the figure ends short of B's letter.
    ReservedBox narrower = box;
    narrower.right = 2800;
    const QStringList labelOut = figureLayoutFaults(figure, narrower);
    EXPECT_TRUE(joined(labelOut).contains(QLatin1String("label \"B\" outside")))
        << joined(labelOut).toStdString();

    // The box ends above the line and the letters: all three are out, the line by its ends.
    ReservedBox higher = box;
    higher.bottom = 100;
    const QStringList lineOut = figureLayoutFaults(figure, higher);
    EXPECT_TRUE(joined(lineOut).contains(QLatin1String("line (0,0)-(2880,0) outside")))
        << joined(lineOut).toStdString();
    EXPECT_EQ(lineOut.size(), 3);

    // A figure wider than the page's room: the room cuts the box, the far end runs off.
    const QStringList tooWide = figureLayoutFaults(figure, reservedFigureBox(figure, 2000, 10000));
    EXPECT_TRUE(joined(tooWide).contains(QLatin1String("line (0,0)-(2880,0) outside")))
        << joined(tooWide).toStdString();
    EXPECT_TRUE(joined(tooWide).contains(QLatin1String("label \"B\" outside")));
    EXPECT_FALSE(joined(tooWide).contains(QLatin1String("label \"A\"")));
}

// Every figure the question holds is looked at, each named by where it stands.
TEST(FigureLayoutCheckTest, QuestionFiguresAreEachChecked)
{
    MShape crowded = segmentFigure();
    crowded.addElement(new MLabel("C", MPoint(30, -180), MLabel::Centred));
    MExpQuestion question;
    question.setStatement(MMathList(MMathObject(segmentFigure())));
    EXPECT_TRUE(questionFigureFaults(question, 10000, 10000).isEmpty());

    question.setChoice(2, MMathObject(crowded), 1);
    question.setWorkShape(segmentFigure());
    const QStringList faults = questionFigureFaults(question, 10000, 10000);
    ASSERT_EQ(faults.size(), 1) << joined(faults).toStdString();
    EXPECT_TRUE(faults[0].startsWith(QLatin1String("choice 2 figure: label \"A\" and label \"C\"")))
        << faults[0].toStdString();

    // The work figure in a page too narrow for it.
    const QStringList narrow = questionFigureFaults(question, 2000, 10000);
    EXPECT_TRUE(joined(narrow).contains(QLatin1String("work figure: line (0,0)-(2880,0) outside")))
        << joined(narrow).toStdString();
    EXPECT_TRUE(joined(narrow).contains(QLatin1String("statement figure: line")));
}

// The tool runs the figure checks on every question it makes: a real question whose figure gets
// a second letter over one of its own is reported with the class and where.
TEST(FigureLayoutCheckTest, TheTopicCheckReportsAFigureFault)
{
    const char* className = "MSegmentAdditionGenerator";
    std::unique_ptr<MGenerator> set =
        makeTopicSet(className, TopicStart::Easy, MQuestion::MultipleChoice);
    std::unique_ptr<MExpQuestion> question = std::move(makeTopicQuestions(*set, 1, 3).front());
    question->setNoneOfTheseIndex(-1);
    const QString where = QStringLiteral("MSegmentAdditionGenerator Easy format 8 seed 3");
    ASSERT_TRUE(checkMadeQuestion(className, *question, *set, 8, where).isEmpty());

    MMathList statement = question->statement();
    ASSERT_EQ(statement.count(), 1);
    MShape* figure = statement.itemAt(0)->shape();
    ASSERT_NE(figure, nullptr);
    CPtrList labels;
    figure->collectLabels(labels);
    ASSERT_FALSE(labels.isEmpty());
    const MLabel* first = static_cast<const MLabel*>(labels.first());
    MLabel* twin = new MLabel(*first);
    twin->translateBy(20, 10);
    figure->addElement(twin);
    question->setStatement(statement);
    const QStringList faults = checkMadeQuestion(className, *question, *set, 8, where);
    EXPECT_TRUE(joined(faults).contains(where + QStringLiteral(": statement figure: label")) &&
                joined(faults).contains(QLatin1String("overlap")))
        << joined(faults).toStdString();
}

} // namespace
