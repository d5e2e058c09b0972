// The editor of a user graph's commands, used as a teacher uses it: typing commands, picking
// colours and thicknesses, adding lines, showing a stored list and the messages of a drawing.
#include "MColorPickerWidget.h"
#include "MGeometryGraph.h"
#include "MPixmapComboBox.h"
#include "MPixmapItemDelegate.h"
#include "MUserGraphElementListWidget.h"
#include "MUserGraphElementWidget.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A swatch whose colour dialog answers with a scripted choice.
class ScriptedPicker : public MColorPickerWidget
{
public:
    bool accept = true;
    QColor answer;
    int asked = 0;

protected:
    // Called in place of the modal dialog, which would stop the test. The answer is written to
    // picked even when accept is false, so a swatch that took the colour without looking at the
    // result would be caught.
    bool pickColor(QColor& picked) override
    {
        ++asked;
        picked = answer;
        return accept;
    }
};

MUserGraphElement element(const char* command, int colour, double thickness)
{
    MUserGraphElement e;
    e.command = command;
    e.colour = colour;
    e.thickness = thickness;
    return e;
}

} // namespace

TEST(GraphElementEditorTest, ColoursPackAsBlueGreenRed)
{
    // The low byte is red and the high one blue: 0x123456 unpacks to red 0x56, green 0x34, blue
    // 0x12. As its three bytes differ, that case would show any swap; white would not. Each case
    // is checked in both directions.
    const struct
    {
        int packed;
        QColor color;
    } cases[] = {
        {0xAA0000, QColor(0, 0, 170)},
        {0x0000FF, QColor(255, 0, 0)},
        {0x123456, QColor(0x56, 0x34, 0x12)},
        {0xFFFFFF, QColor(255, 255, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(MUserGraphElementWidget::colorOf(c.packed), c.color);
        EXPECT_EQ(MUserGraphElementWidget::packedColor(c.color), c.packed);
    }
}

TEST(GraphElementEditorTest, ALineShowsItsElementAndWritesEveryEditBack)
{
    MUserGraphElementWidget line;
    QSignalSpy changed(&line, &MUserGraphElementWidget::changedByUser);
    // Thicknesses offered, and one from a file that is none of them.
    const struct
    {
        // 2.0 and 0.0 match none of the three offered values and are shown at index 1, the place
        // of 1.0.
        double stored;
        int shownIndex;
    } thicknesses[] = {{0.65, 0}, {1.0, 1}, {1.5, 2}, {2.0, 1}, {0.0, 1}};
    for (const auto& t : thicknesses) {
        SCOPED_TRACE(t.stored);
        line.setElement(element("y = x^2", 0x00FF00, t.stored));
        EXPECT_EQ(line.thicknessCombo()->currentIndex(), t.shownIndex);
        // The element keeps its own number even where the picker shows another, so 2.0 stays 2.0
        // while index 1 is shown. Writing the picker's value back on display would alter a graph
        // merely by showing it.
        EXPECT_EQ(line.element().thickness, t.stored);
    }
    EXPECT_EQ(line.textField()->text(), QString("y = x^2"));
    EXPECT_EQ(line.colorSwatch()->color(), QColor(0, 255, 0));
    // The loop moved the picker from index 0 to 1 to 2 and back to 1, yet a change made by
    // setElement is not the user's and is not announced.
    EXPECT_EQ(changed.count(), 0);

    // Picking a thickness, typing and picking a colour each write at once and announce it.
    line.thicknessCombo()->setCurrentIndex(2);
    EXPECT_EQ(line.element().thickness, 1.5);
    line.thicknessCombo()->setCurrentIndex(0);
    EXPECT_EQ(line.element().thickness, 0.65);
    line.textField()->clear();
    line.textField()->insert(QString::fromUtf8("y < \u03c0"));
    EXPECT_EQ(line.element().command, CString(QString::fromUtf8("y < \u03c0")));
    const int afterTyping = changed.count();
    // Two thickness picks, one clear and one insert. The insert puts in five characters with one
    // call and so counts once, unlike keys typed one by one. Both picks count because the loop
    // left the picker at index 1, so each changes the index.
    EXPECT_EQ(afterTyping, 2 + 1 + 1);
    // Emitting the signal by hand avoids the real colour dialog. The element has to take the
    // colour from the signal's argument: red 255 packs to 0x0000FF.
    emit line.colorSwatch()->changedByUser(QColor(255, 0, 0));
    EXPECT_EQ(line.element().colour, 0x0000FF);
    EXPECT_EQ(changed.count(), afterTyping + 1);

    // Set by code, a colour is not announced.
    line.setColor(QColor(0, 0, 170));
    EXPECT_EQ(line.element().colour, 0xAA0000);
    EXPECT_EQ(changed.count(), afterTyping + 1);
}

TEST(GraphElementEditorTest, TheSwatchAnnouncesOnlyAColourPickedInTheDialog)
{
    ScriptedPicker swatch;
    swatch.setColor(QColor(0, 0, 170));
    QSignalSpy changed(&swatch, &MColorPickerWidget::changedByUser);
    swatch.accept = false;
    swatch.answer = QColor(1, 2, 3);
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(swatch.color(), QColor(0, 0, 170));
    EXPECT_EQ(changed.count(), 0);
    // The same colour picked again still counts; any button opens the dialog.
    swatch.accept = true;
    swatch.answer = QColor(0, 0, 170);
    QTest::mouseClick(&swatch, Qt::RightButton);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(0, 0, 170));
    // Both clicks asked for a colour, so the silence after the first came from the refusal.
    EXPECT_EQ(swatch.asked, 2);
    EXPECT_EQ(swatch.sizeHint(), QSize(20, 20));
}

// Drawing the list refreshes each element's message; updateControls shows it as the warning dot
// and keeps the cursor where the teacher was typing, without a signal.
TEST(GraphElementEditorTest, WarningDotsFollowTheLastDrawing)
{
    MUserGraphElementListWidget editor;
    const QList<MUserGraphElementWidget*> lines = editor.lines();
    ASSERT_EQ(lines.size(), 2);
    QSignalSpy changed(&editor, &MUserGraphElementListWidget::changedByUser);
    QTest::keyClicks(lines[0]->textField(), "circle(2, 1, 3)");
    QTest::keyClicks(lines[1]->textField(), "circle(2, 1");
    const int typed = changed.count();
    // One signal for each key: "circle(2, 1, 3)" has 15 characters and "circle(2, 1" has 11.
    EXPECT_EQ(typed, 15 + 11);
    // Typing left the cursor at 11. Position 4 is mid-word, so a refresh that set the text again
    // would be seen, as QLineEdit then moves the cursor to the end.
    lines[1]->textField()->setCursorPosition(4);

    MGeometryGraph plane(-8, 8, -8, 8, 2880, 2880, true, true, false, true, "", 1, 1, false);
    editor.elementList().applyToPlane(plane);
    editor.updateControls();
    EXPECT_TRUE(lines[0]->warningLabel()->toolTip().isEmpty());
    EXPECT_TRUE(lines[0]->warningLabel()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_FALSE(lines[1]->warningLabel()->toolTip().isEmpty());
    EXPECT_FALSE(lines[1]->warningLabel()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(lines[1]->textField()->cursorPosition(), 4);
    EXPECT_EQ(lines[1]->textField()->text(), QString("circle(2, 1"));
    EXPECT_EQ(changed.count(), typed);
}

TEST(GraphElementEditorTest, AddAnotherGivesABlankFocusedLineInTheNewColour)
{
    // The editor is a child of the window and is destroyed with it. The window is shown and made
    // active because focusWidget() gives the line's field only while its window is the active one.
    QWidget window;
    auto* editor = new MUserGraphElementListWidget(&window);
    editor->newElementColor = 0x0000FF;
    window.show();
    QApplication::setActiveWindow(&window);
    QSignalSpy changed(editor, &MUserGraphElementListWidget::changedByUser);
    auto* link = editor->findChild<QLabel*>("addQuestionElement");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QString("<a href=\"1\">Add another</a>"));
    emit link->linkActivated("1");
    const QList<MUserGraphElementWidget*> lines = editor->lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(editor->elementList().count(), 3);
    // Compares addresses: the list holds the very element the line edits, so an edit needs no
    // copying back.
    EXPECT_EQ(editor->elementList().elementAt(2), &lines[2]->element());
    EXPECT_EQ(lines[2]->element().colour, 0x0000FF);
    EXPECT_TRUE(lines[2]->element().command.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), lines[2]->textField());
    EXPECT_EQ(changed.count(), 0);
    // The new line sits after the others and before the link row.
    auto* layout = editor->layout();
    EXPECT_EQ(layout->indexOf(lines[2]), 2);
    EXPECT_EQ(layout->count(), 5);
    // Its edits reach the list's signal.
    QTest::keyClicks(lines[2]->textField(), "x");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(editor->elementList().elementAt(2)->command, CString("x"));
}

TEST(GraphElementEditorTest, ShowingAStoredListAddsLinesOnlyWhenNeeded)
{
    MUserGraphElementList five;
    // Adding i carries from the red byte into the green: 0x0000FF, then 0x000100, 0x000101 and so
    // on, so the five colours all differ and a mix-up of lines would show.
    for (int i = 0; i < 5; ++i)
        five.add(new MUserGraphElement(element(i % 2 ? "y = x" : "(1, 1)", 0x0000FF + i, 1.5)));
    MUserGraphElementListWidget editor;
    QSignalSpy changed(&editor, &MUserGraphElementListWidget::changedByUser);
    editor.setElements(five);
    ASSERT_EQ(editor.lines().size(), 5);
    ASSERT_EQ(editor.elementList().count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(editor.elementList().elementAt(i)->command, five.elementAt(i)->command);
        EXPECT_EQ(editor.lines()[i]->colorSwatch()->color(),
                  MUserGraphElementWidget::colorOf(0x0000FF + i));
        EXPECT_EQ(editor.lines()[i]->thicknessCombo()->currentIndex(), 2);
    }

    MUserGraphElementList one;
    one.add(new MUserGraphElement(element("circle(0, 0, 1)", 0x00FF00, 1.0)));
    MUserGraphElementListWidget fresh;
    // Typed into the second line before a list of one is shown: lines beyond the end of the list
    // keep what they hold, and none is removed.
    QTest::keyClicks(fresh.lines()[1]->textField(), "kept");
    fresh.setElements(one);
    ASSERT_EQ(fresh.lines().size(), 2);
    EXPECT_EQ(fresh.elementList().elementAt(0)->command, CString("circle(0, 0, 1)"));
    EXPECT_EQ(fresh.elementList().elementAt(1)->command, CString("kept"));

    editor.setAllElementColors(0x00FF00);
    for (MUserGraphElementWidget* line : editor.lines())
        EXPECT_EQ(line->element().colour, 0x00FF00);
    // Covers both setElements and the recolouring of this editor; neither counts as a user's
    // change.
    EXPECT_EQ(changed.count(), 0);
}

// Thickness pictures: 50 x 10, listed at 50 x 18 with the picker's margins; data that is not a
// picture gives none.
TEST(GraphElementEditorTest, PictureItemsAreSizedByTheirPictures)
{
    MUserGraphElementWidget line;
    MPixmapComboBox* combo = line.thicknessCombo();
    ASSERT_EQ(combo->count(), 3);
    auto* delegate = qobject_cast<MPixmapItemDelegate*>(combo->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(combo->toolTip(), QString("The thickness of the curve"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(combo->itemText(i).isEmpty());
        EXPECT_EQ(combo->itemData(i).value<QPixmap>().size(), QSize(50, 10));
        // The margin adds 8 to the height, 10 + 8 = 18, and nothing to the width.
        EXPECT_EQ(delegate->sizeHint(QStyleOptionViewItem(), combo->model()->index(i, 0)),
                  QSize(50, 18));
    }
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QString("not a picture"), Qt::UserRole);
    // Without a picture the size is 0 x 0 plus the same 8 of margin, so the row keeps a valid
    // size.
    EXPECT_EQ(delegate->sizeHint(QStyleOptionViewItem(), model.index(0, 0)), QSize(0, 8));
    EXPECT_TRUE(MPixmapItemDelegate::pixmapOf(QString("text")).isNull());
    // (first + last) / 2 for both: a 50 x 10 picture in a 60 x 20 area at (5, 5).
    EXPECT_EQ(MPixmapItemDelegate::centredTopLeft(QRect(0, 0, 60, 20), QSize(50, 10)),
              QPoint(5, 5));
}
