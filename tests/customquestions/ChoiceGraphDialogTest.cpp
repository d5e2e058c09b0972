// The choice graph dialog as a teacher uses it: the graph above or below the choice text, typed
// commands on the preview, and handing the graph back with OK or keeping the old one with Cancel.
#include "GraphDialogTestSupport.h"

#include "MAddGraphToChoiceDlg.h"
#include "MUserChoiceGraph.h"
#include "MUserGraphElement.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Drives the dialog through real clicks and keystrokes and judges the outcome mostly by what the
// preview draws. Edits show up in two places, the preview and the record behind dlg.graph(), and
// the tests compare the two.
class ChoiceGraphDialog : public GraphDialogTest<MAddGraphToChoiceDlg>
{
protected:
    MPrintableWidget* preview() { return child<MPrintableWidget>("preview"); }
    // Gives the first item of the list on show, or null when the preview shows something other
    // than an MMathList. Callers compare the address alone, to learn whether a click rebuilt the
    // preview.
    const MMathObject* shownItem()
    {
        const auto* list = dynamic_cast<const MMathList*>(preview()->shownObject());
        return list ? list->itemAt(0) : nullptr;
    }
    // True when the preview shows the graph, a blank and the placeholder, in that order; false
    // for the placeholder first.
    bool graphFirst()
    {
        const std::vector<PreviewLine> lines = previewLines(preview());
        EXPECT_EQ(lines.size(), 3u);
        // An ASSERT cannot be used in a function that returns a value, and EXPECT carries on after
        // a failure, so this return keeps the indexing below within the three lines.
        if (lines.size() != 3u)
            return false;
        EXPECT_EQ(lines[1].text, QString(" "));
        const bool first = lines[0].plane != nullptr;
        EXPECT_EQ(lines[first ? 2 : 0].text, QString("<Choice Text>"));
        EXPECT_NE(lines[first ? 0 : 2].plane, nullptr);
        return first;
    }
};

// Writes the graph through its own serialize(), so two states can be compared as a whole without
// naming their fields.
QByteArray savedBytes(MUserChoiceGraph& graph)
{
    return storedBytes([&graph](CArchive& ar) { graph.serialize(ar); });
}

} // namespace

TEST_F(ChoiceGraphDialog, OpensOnTheChoiceTextAboveASmallSquareGraph)
{
    EXPECT_EQ(dlg.windowTitle(), QString("Insert Graph"));
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(child<QRadioButton>("below")->isChecked());
    EXPECT_EQ(dlg.focusWidget(),
              child<MUserGraphElementListWidget>("graphElements")->lines().at(0)->textField());
    EXPECT_FALSE(graphFirst());
    const std::vector<PreviewLine> lines = previewLines(preview());
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_NE(lines[2].plane, nullptr);
    // Plane sizes are in 1440ths of an inch: 1.3 inches, the value in the width box below, times
    // 1440 is 1872.
    EXPECT_EQ(lines[2].plane->plotWidth(), 1872.0);
    EXPECT_EQ(lines[2].plane->plotHeight(), 1872.0);
    EXPECT_EQ(lines[2].plane->xMin(), -8);
    EXPECT_EQ(lines[2].plane->yMax(), 8);
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>("physicalWidth")->value(), 1.3);
}

// Only the teacher's clicks write the flag: clicking the checked button redraws as it was,
// the other flips the order, and checking a button from code leaves the record alone.
TEST_F(ChoiceGraphDialog, RadioClicksPlaceTheGraphAboveOrBelowTheText)
{
    const MMathObject* before = shownItem();
    // This button is already checked, so the order stays the same; the new item address is what
    // shows that the click redrew the preview.
    click("below");
    EXPECT_NE(shownItem(), before);
    EXPECT_FALSE(graphFirst());
    EXPECT_EQ(dlg.graph().below, 1);

    click("above");
    EXPECT_TRUE(graphFirst());
    EXPECT_EQ(dlg.graph().below, 0);

    child<QRadioButton>("below")->setChecked(true);
    EXPECT_EQ(dlg.graph().below, 0);
    EXPECT_TRUE(graphFirst());

    // The buttons stand at "below" while this record says above, so the checks that follow pass
    // only if setGraph() sets both the buttons and the preview from the record.
    MUserChoiceGraph stored;
    stored.below = 0;
    dlg.setGraph(stored);
    EXPECT_TRUE(child<QRadioButton>("above")->isChecked());
    EXPECT_TRUE(graphFirst());
}

// 1.3 inches over 16 units: a line from x = -5 to 7 spans 12 of them on the rendered preview.
TEST_F(ChoiceGraphDialog, ATypedCommandIsDrawnAtThePlanesScale)
{
    auto* elements = child<MUserGraphElementListWidget>("graphElements");
    typeCommand(elements, 0, "line(-5, -4, 7, 3)");
    const std::vector<PreviewLine> lines = previewLines(preview());
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_NE(lines[2].plane, nullptr);
    const MPoint start = lines[2].plane->graphToDrawingPoint(MPoint(-5, -4));
    const MPoint end = lines[2].plane->graphToDrawingPoint(MPoint(7, 3));
    // Turns 1440ths of an inch into pixels. One unit is 1872 / 16 = 117 of them, so 12 units make
    // 1404; at 96 dots per inch that is 93.6 pixels across.
    const double perUnit = preview()->logicalDpiX() / 1440.0;
    const QRect blue = pixelsWhere(renderPreview(preview()), isDarkBlue);
    ASSERT_FALSE(blue.isEmpty());
    EXPECT_NEAR(blue.width(), (end.x - start.x) * perUnit, 3.0);
    // Taken without an absolute value, so it also requires the drawing's y to grow in the same
    // direction as the graph's y.
    EXPECT_NEAR(blue.height(), (end.y - start.y) * perUnit, 3.0);
    EXPECT_TRUE(elements->lines().at(0)->warningLabel()->pixmap(Qt::ReturnByValue).isNull());

    // The missing bracket makes this command unreadable, which puts a picture on its row's warning
    // label; the complete command above left its label empty.
    typeCommand(elements, 1, "circle(0, 0");
    EXPECT_FALSE(elements->lines().at(1)->warningLabel()->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(ChoiceGraphDialog, OkHandsBackTheEditedGraphAndCancelKeepsTheOldOne)
{
    // Both rounds start from a fresh graph and a fresh dialog and make the same edits, so the
    // button pressed last is the one difference.
    for (const auto button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        SCOPED_TRACE(button == QDialogButtonBox::Ok ? "OK" : "Cancel");
        MUserChoiceGraph callers;
        auto* circle = new MUserGraphElement();
        circle->command = "circle(0, 0, 3)";
        callers.elements.add(circle);
        // Unlike the -8 to 8 a new graph has, so finding -5 after OK shows that the caller's
        // ranges went through the dialog.
        callers.settings.setRanges(-5, 5, -5, 5);
        const QByteArray before = savedBytes(callers);

        MAddGraphToChoiceDlg editor;
        editor.setGraph(callers);
        editor.open();
        typeCommand(editor.findChild<MUserGraphElementListWidget*>("graphElements"), 1, "(1, 1)");
        QTest::mouseClick(editor.findChild<QRadioButton*>("above"), Qt::LeftButton);
        QTest::mouseClick(editor.findChild<QAbstractButton*>("bigger"), Qt::LeftButton);
        QTest::mouseClick(editor.findChild<QDialogButtonBox*>("buttonBox")->button(button),
                          Qt::LeftButton);
        // The test plays the caller here: the dialog's graph is taken over only after it was
        // accepted.
        if (editor.result() == QDialog::Accepted)
            callers = editor.graph();

        if (button == QDialogButtonBox::Cancel) {
            EXPECT_EQ(editor.result(), QDialog::Rejected);
            EXPECT_EQ(hexOf(savedBytes(callers)), hexOf(before));
            continue;
        }
        EXPECT_EQ(editor.result(), QDialog::Accepted);
        ASSERT_EQ(callers.elements.count(), 2);
        EXPECT_EQ(callers.elements.elementAt(0)->command, CString("circle(0, 0, 3)"));
        EXPECT_EQ(callers.elements.elementAt(1)->command, CString("(1, 1)"));
        EXPECT_EQ(callers.below, 0);
        EXPECT_EQ(callers.settings.xMin(), -5);
        // "+" made it 10% bigger, as shown with two decimals: 1.43 inches.
        EXPECT_NEAR(callers.settings.physicalWidth(), 1.43 * 1440, 1e-6);
    }
}

TEST_F(ChoiceGraphDialog, HelpOpensTheChoiceGraphPage)
{
    OpenedPages pages;
    QSettings().setValue(QStringLiteral("HelpHost"), QStringLiteral("help.example.org"));
    // Sends https pages to the recorder's "open" slot instead of a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "open");
    QTest::mouseClick(child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Help),
                      Qt::LeftButton);
    // The handler and the setting are taken back before the ASSERT below, which would leave the
    // test at once on failure and hand both on to later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QSettings().remove(QStringLiteral("HelpHost"));
    ASSERT_EQ(pages.urls.size(), 1);
    EXPECT_EQ(pages.urls[0].fragment(), QString("/features/configure-choice-graph"));
}
