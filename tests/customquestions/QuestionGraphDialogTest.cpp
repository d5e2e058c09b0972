// The question graph dialog as a teacher uses it: typing commands and watching both previews,
// choosing where the graph goes, the graph options, and handing the graph back with OK or
// keeping the old one with Cancel.
#include "GraphDialogTestSupport.h"

#include "MAddGraphToQuestionDlg.h"
#include "MUserGraphElement.h"
#include "MUserQuestionGraph.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Finds the widgets by object name, so renaming one in the form breaks these tests at run time and
// not when they are compiled.
class QuestionGraphDialog : public GraphDialogTest<MAddGraphToQuestionDlg>
{
protected:
    MUserGraphElementListWidget* questionElements()
    {
        return child<MUserGraphElementListWidget>("questionElements");
    }
    MUserGraphElementListWidget* answerElements()
    {
        return child<MUserGraphElementListWidget>("answerElements");
    }
    MPrintableWidget* questionPreview() { return child<MPrintableWidget>("questionPartPreview"); }
    MPrintableWidget* answerPreview() { return child<MPrintableWidget>("answerPartPreview"); }
    // The one item the preview shows; a redraw replaces it.
    const MMathObject* shownItem(MPrintableWidget* preview)
    {
        // Gives null when the preview shows something other than a list. Callers compare the
        // pointer and never look inside the item, which a redraw may have deleted.
        const auto* list = dynamic_cast<const MMathList*>(preview->shownObject());
        return list ? list->itemAt(0) : nullptr;
    }
};

// Returns a new element that the tests pass straight to an element list's add(). Red is the lowest
// byte of the colour, so 0x0000FF is red and 0xAA0000 dark blue.
MUserGraphElement* element(const char* command, int colour)
{
    auto* e = new MUserGraphElement();
    e->command = command;
    e->colour = colour;
    return e;
}

// Takes a graph that is not const because serialize() works in both directions: the archive
// decides whether it stores, as here, or loads.
QByteArray savedBytes(MUserQuestionGraph& graph)
{
    return storedBytes([&graph](CArchive& ar) { graph.serialize(ar); });
}

} // namespace

TEST_F(QuestionGraphDialog, OpensOnTheGraphAsPartOfTheQuestionBelowItsText)
{
    EXPECT_EQ(dlg.windowTitle(), QString("Insert Graph"));
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(child<QRadioButton>("partOfQuestion")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("below")->isChecked());
    // Checked although disabled below: the choice of when to show the graph is kept while the
    // graph belongs to the question, and applies again once it moves to the answer.
    EXPECT_TRUE(child<QRadioButton>("always")->isChecked());
    for (const char* name : {"freeResponseOnly", "always", "answerElements", "answerElementsLabel"})
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    for (const char* name : {"above", "below", "questionElements"})
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    // The button shows the true minus sign, not the hyphen of the keyboard.
    EXPECT_EQ(child<QToolButton>("smaller")->text(), QString::fromUtf8("\u2212"));
    EXPECT_EQ(child<QDoubleSpinBox>("physicalWidth")->value(), 2.0);
    // The cursor starts in the first command line, so the teacher can type at once.
    EXPECT_EQ(dlg.focusWidget(), questionElements()->lines().at(0)->textField());

    const std::vector<PreviewLine> lines = previewLines(questionPreview());
    // Stops the test here if the count is wrong, because the lines below index into the vector.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, QString("<Question Text>"));
    // A line holding one space separates the text from the graph.
    EXPECT_EQ(lines[1].text, QString(" "));
    ASSERT_NE(lines[2].plane, nullptr);
    // The 2.0 inches shown in the form, times 1440.
    EXPECT_EQ(lines[2].plane->plotWidth(), 2880.0);
    EXPECT_EQ(lines[2].plane->xMin(), -8);
    EXPECT_EQ(lines[2].plane->yMax(), 8);
    const std::vector<PreviewLine> answer = previewLines(answerPreview());
    // Without a graph in the answer, its preview still holds one line with a single space.
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].text, QString(" "));
    // A preview never shrinks below what it shows: a graph larger than its area scrolls.
    EXPECT_EQ(questionPreview()->minimumSize(), questionPreview()->sizeHint());
    // The answer list's lines are red, the question's dark blue.
    EXPECT_EQ(answerElements()->lines().at(1)->element().colour, 0x0000FF);
    EXPECT_EQ(questionElements()->lines().at(1)->element().colour, 0xAA0000);
}

// With the answer on the graph, the answer preview draws the question's commands and the
// answer's on one plane: the drawn lines land where that plane maps their coordinates.
TEST_F(QuestionGraphDialog, TypedCommandsAreDrawnWhereThePlanePutsThem)
{
    // Has to come first: the answer list is disabled until the graph is part of the answer.
    click("workShape");
    typeCommand(questionElements(), 0, "line(-5, -4, 7, 3)");
    typeCommand(answerElements(), 0, "line(-6, 5, 2, 5)");

    const std::vector<PreviewLine> question = previewLines(questionPreview());
    ASSERT_EQ(question.size(), 3u);
    EXPECT_EQ(question[0].text, QString("<Question Text>"));
    const QImage questionImage = renderPreview(questionPreview());
    // The question preview draws the question's commands alone, so nothing red may appear in it.
    EXPECT_FALSE(pixelsWhere(questionImage, isDarkBlue).isEmpty());
    EXPECT_TRUE(pixelsWhere(questionImage, isRed).isEmpty());

    const std::vector<PreviewLine> answer = previewLines(answerPreview());
    ASSERT_EQ(answer.size(), 1u);
    ASSERT_NE(answer[0].plane, nullptr);
    const MGeometryGraph& plane = *answer[0].plane;
    const QImage image = renderPreview(answerPreview());
    const QRect blue = pixelsWhere(image, isDarkBlue);
    const QRect red = pixelsWhere(image, isRed);
    ASSERT_FALSE(blue.isEmpty());
    ASSERT_FALSE(red.isEmpty());
    // Drawing units (y up) to pixels (y down) on this screen.
    const double perUnit = answerPreview()->logicalDpiX() / 1440.0;
    // The middles of the two typed lines: (-5 + 7) / 2 = 1 and (-4 + 3) / 2 = -0.5 for the blue
    // one, (-6 + 2) / 2 = -2 at height 5 for the red one.
    const MPoint blueMiddle = plane.graphToDrawingPoint(MPoint(1, -0.5));
    const MPoint redMiddle = plane.graphToDrawingPoint(MPoint(-2, 5));
    const MPoint blueEnd = plane.graphToDrawingPoint(MPoint(7, 3));
    const MPoint blueStart = plane.graphToDrawingPoint(MPoint(-5, -4));
    // Goes through QRectF because the centre of a QRect is rounded to whole pixels.
    const QPointF blueCentre = QRectF(blue).center();
    const QPointF redCentre = QRectF(red).center();
    // Compares the distance between the two centres, so the position of the plane within the
    // preview cancels out. The tolerance leaves room for pen width and rounding.
    EXPECT_NEAR(redCentre.x() - blueCentre.x(), (redMiddle.x - blueMiddle.x) * perUnit, 2.0);
    // The sign turns because y grows upwards in drawing units and downwards in pixels.
    EXPECT_NEAR(redCentre.y() - blueCentre.y(), -(redMiddle.y - blueMiddle.y) * perUnit, 2.0);
    EXPECT_NEAR(blue.width(), (blueEnd.x - blueStart.x) * perUnit, 3.0);
    EXPECT_NEAR(blue.height(), (blueEnd.y - blueStart.y) * perUnit, 3.0);
    // A horizontal red line: a few pixels tall at most.
    EXPECT_LE(red.height(), 4);
}

// Each click as the teacher makes it, and what the record and the form show after it.
TEST_F(QuestionGraphDialog, ModeButtonsWriteOnlyTheFlagOfTheButtonChecked)
{
    // The steps build on each other, so their order matters. Each row lists all three flags, and
    // those not belonging to the clicked button have to keep their value from the row before:
    // alwaysShow, cleared by "freeResponseOnly", is still 0 after "partOfQuestion" and "below".
    const struct
    {
        const char* clicked;
        int partOfQuestion, alwaysShow, below;
        bool answerEnabled, aboveBelowEnabled, graphFirst;
    } steps[] = {
        {"above", 1, 1, 0, false, true, true},
        // The answer goes on the graph below the text, whatever "above" says.
        {"workShape", 0, 1, 0, true, false, false},
        {"freeResponseOnly", 0, 0, 0, true, false, false},
        {"partOfQuestion", 1, 0, 0, false, true, true},
        {"below", 1, 0, 1, false, true, false},
    };
    MUserQuestionGraph start;
    // Gives the answer a command of its own, so the end of each step can show that switching modes
    // does not drop it.
    start.answerElements.add(element("(2, 2)", 0x0000FF));
    dlg.setGraph(start);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.clicked);
        click(s.clicked);
        // Fetched again after each click, since graph() is the record as it stands at that moment.
        const MUserQuestionGraph now = dlg.graph();
        EXPECT_EQ(now.partOfQuestion, s.partOfQuestion);
        EXPECT_EQ(now.alwaysShow, s.alwaysShow);
        EXPECT_EQ(now.below, s.below);
        EXPECT_EQ(answerElements()->isEnabled(), s.answerEnabled);
        EXPECT_EQ(child<QWidget>("answerElementsLabel")->isEnabled(), s.answerEnabled);
        EXPECT_EQ(child<QWidget>("always")->isEnabled(), s.answerEnabled);
        EXPECT_EQ(child<QWidget>("above")->isEnabled(), s.aboveBelowEnabled);
        const std::vector<PreviewLine> lines = previewLines(questionPreview());
        ASSERT_EQ(lines.size(), 3u);
        // Text, spacer and graph are three lines in either order, so the plane is either first or
        // last and never in the middle.
        EXPECT_EQ(lines[0].plane != nullptr, s.graphFirst);
        EXPECT_EQ(lines[2].plane != nullptr, !s.graphFirst);
        const std::vector<PreviewLine> answer = previewLines(answerPreview());
        ASSERT_EQ(answer.size(), 1u);
        // The answer preview has a plane exactly when the graph belongs to the answer.
        EXPECT_EQ(answer[0].plane != nullptr, s.answerEnabled);
        // The answer's commands stay in the record in every mode.
        ASSERT_GE(now.answerElements.count(), 1);
        EXPECT_EQ(now.answerElements.elementAt(0)->command, CString("(2, 2)"));
    }
}

TEST_F(QuestionGraphDialog, AnswerLinesRedrawOnlyTheAnswerPreview)
{
    // With the graph in the answer, the answer preview also draws the question's commands, so an
    // edit to either list has to change it.
    click("workShape");
    const struct
    {
        const char* what;
        // A std::function, because the lambdas capture the fixture and so cannot become plain
        // function pointers.
        std::function<void()> act;
        bool questionRedrawn;
    } cases[] = {
        {"typed answer", [this] { typeCommand(answerElements(), 0, "(1, 2)"); }, false},
        {"typed question", [this] { typeCommand(questionElements(), 0, "(3, 1)"); }, true},
        {"grid switched off", [this] { click("drawGrid"); }, true},
    };
    // A preview left alone keeps the very item it showed. A redrawn one is told by what it shows:
    // its new item may well take the freed address of the old one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the action, while the item still exists; afterwards the pointer is compared
        // and not followed.
        const MMathObject* questionBefore = shownItem(questionPreview());
        const QImage questionImage = renderPreview(questionPreview());
        const QImage answerImage = renderPreview(answerPreview());
        c.act();
        if (c.questionRedrawn)
            EXPECT_NE(renderPreview(questionPreview()), questionImage);
        else
            EXPECT_EQ(shownItem(questionPreview()), questionBefore);
        EXPECT_NE(renderPreview(answerPreview()), answerImage);
    }
    // The click on the grid box has to reach the record that the dialog hands back, not just the
    // previews.
    EXPECT_EQ(dlg.graph().settings.drawGrid(), 0);
}

TEST_F(QuestionGraphDialog, ACommandThatFailsShowsTheWarningDotUntilItIsFixed)
{
    click("workShape");
    // Each broken command is followed by its corrected form on the same line of the same list, so
    // the warning has to appear and then go away again.
    const struct
    {
        bool answerList;
        const char* typed;
        bool warns;
    } cases[] = {
        {false, "circle(2, 1", true},
        {false, "circle(2, 1, 3)", false},
        {true, "line(1, 2, 3", true},
        {true, "line(1, 2, 3, 4)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        MUserGraphElementListWidget* list = c.answerList ? answerElements() : questionElements();
        typeCommand(list, 1, c.typed);
        const QLabel* dot = list->lines().at(1)->warningLabel();
        // A label without a picture returns a null pixmap. The picture and the tool tip that
        // explains it have to come and go together.
        EXPECT_EQ(!dot->pixmap(Qt::ReturnByValue).isNull(), c.warns);
        EXPECT_EQ(!dot->toolTip().isEmpty(), c.warns);
    }
}

TEST_F(QuestionGraphDialog, PresetRangesSetThePlanesRangesAndUnits)
{
    QMenu* presets = child<QPushButton>("logicalSizePresets")->menu();
    ASSERT_NE(presets, nullptr);
    ASSERT_EQ(presets->actions().size(), 6);
    // The last preset, ±2π: x from -7 to 7 in radians, y from -2 to 2.
    presets->actions().at(5)->trigger();
    // Read after the trigger, because the redraw replaces the items shown before.
    const std::vector<PreviewLine> lines = previewLines(questionPreview());
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_NE(lines[2].plane, nullptr);
    EXPECT_EQ(lines[2].plane->xMin(), -7);
    EXPECT_EQ(lines[2].plane->xMax(), 7);
    EXPECT_EQ(lines[2].plane->yMin(), -2);
    EXPECT_EQ(lines[2].plane->xTickMode(), 3);
    EXPECT_EQ(child<QComboBox>("xUnits")->currentText(), QString("Radians"));
    // Preview, combo and record have to agree: Radians is the combo's third item and code 3 in the
    // record.
    EXPECT_EQ(dlg.graph().settings.xUnits(), 3);
}

// The caller's sequence: the dialog edits a copy; OK hands it back, Cancel leaves the caller's
// record as it was, byte for byte.
TEST_F(QuestionGraphDialog, OkHandsBackTheEditedGraphAndCancelKeepsTheOldOne)
{
    for (const auto button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        SCOPED_TRACE(button == QDialogButtonBox::Ok ? "OK" : "Cancel");
        // Built anew for each button, so the edits accepted with OK cannot leak into the Cancel
        // pass.
        MUserQuestionGraph callers;
        callers.questionElements.add(element("circle(0, 0, 3)", 0xAA0000));
        callers.answerElements.add(element("(2, 2)", 0x0000FF));
        callers.settings.setRanges(-4, 4, -3, 3);
        // Saved before the editor sees the graph. Comparing the bytes covers whatever serialize()
        // writes, without naming each field.
        const QByteArray before = savedBytes(callers);

        MAddGraphToQuestionDlg editor;
        editor.setGraph(callers);
        // open() returns at once, where exec() would wait for the dialog to close and the clicks
        // below would never run.
        editor.open();
        auto* lines = editor.findChild<MUserGraphElementListWidget*>("questionElements");
        typeCommand(lines, 1, "(1, 1)");
        QTest::mouseClick(editor.findChild<QRadioButton*>("above"), Qt::LeftButton);
        QTest::mouseClick(editor.findChild<QDialogButtonBox*>("buttonBox")->button(button),
                          Qt::LeftButton);
        EXPECT_FALSE(editor.isVisible());
        // Taking the graph just on acceptance is the caller's part of the agreement; the dialog
        // never writes to the caller's record itself.
        if (editor.result() == QDialog::Accepted)
            callers = editor.graph();

        if (button == QDialogButtonBox::Cancel) {
            EXPECT_EQ(editor.result(), QDialog::Rejected);
            EXPECT_EQ(hexOf(savedBytes(callers)), hexOf(before));
            continue;
        }
        EXPECT_EQ(editor.result(), QDialog::Accepted);
        ASSERT_EQ(callers.questionElements.count(), 2);
        EXPECT_EQ(callers.questionElements.elementAt(0)->command, CString("circle(0, 0, 3)"));
        EXPECT_EQ(callers.questionElements.elementAt(1)->command, CString("(1, 1)"));
        // The editor's second blank answer line comes back too.
        ASSERT_EQ(callers.answerElements.count(), 2);
        EXPECT_EQ(callers.answerElements.elementAt(0)->command, CString("(2, 2)"));
        EXPECT_TRUE(callers.answerElements.elementAt(1)->command.isEmpty());
        // The click on "above" arrives with the rest of the edits.
        EXPECT_EQ(callers.below, 0);
        EXPECT_EQ(callers.settings.xMin(), -4);
        // The editor has previewed this command, yet the element comes back without a result
        // attached.
        EXPECT_EQ(callers.questionElements.elementAt(1)->result, nullptr);
        // What it hands back saves and loads to the same bytes.
        MUserQuestionGraph reloaded;
        const QByteArray saved = savedBytes(callers);
        // Loads into a fresh record, so a field that is stored but not read back would show up as
        // different bytes on the second save.
        LoadingArchive in(saved);
        reloaded.serialize(in.archive);
        EXPECT_EQ(hexOf(savedBytes(reloaded)), hexOf(saved));
    }
}

TEST_F(QuestionGraphDialog, HelpOpensTheQuestionGraphPage)
{
    OpenedPages pages;
    QSettings().setValue(QStringLiteral("HelpHost"), QStringLiteral("help.example.org"));
    // Sends https pages to the local object, so no browser opens. Qt calls the slot by its name,
    // "open", so renaming it would break this at run time.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "open");
    QTest::mouseClick(child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Help),
                      Qt::LeftButton);
    // The handler refers to a local object and the setting outlives the test, so both are undone
    // before the ASSERT below, which could leave the function early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QSettings().remove(QStringLiteral("HelpHost"));
    ASSERT_EQ(pages.urls.size(), 1);
    // The help page is named in the part of the address after the "#", so that is what tells this
    // dialog's page from others.
    EXPECT_EQ(pages.urls[0].fragment(), QString("/features/configure-question-graph"));
}
