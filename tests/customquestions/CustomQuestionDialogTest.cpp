// The custom question dialog as a teacher uses it: typing, the insert menus, the examples, the
// graph buttons, editing a question already on the page, and the preview.
#include "MCustomQuestionForm.h"
#include "MCustomQuestionOptions.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MPreviewWidget.h"
#include "MQuestionWidget.h"
#include "MResizingPlainTextEdit.h"
#include "MUserGraphElement.h"
#include "RandomNumbers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A stand-in set that makes its one question from what the dialog holds: the question text as
// its statement, the answer and the choices as its choices. Counts the questions it makes, so a
// test sees when the preview was remade.
class TypedQuestionSet : public MGenerator
{
public:
    // Registers itself as the dialog's generator, through which the preview gets its question. The
    // dialog must exist first and stay alive as long as questions are made, because makeQuestion()
    // reads from it.
    explicit TypedQuestionSet(MCustomQuestionOptions* dialog) : m_dialog(dialog)
    {
        dialog->generator = this;
    }

    // Builds from the dialog's members, not from the form's fields, so an edit shows in the
    // preview only after it was copied into the members. Each call gives a new question and raises
    // the count by one.
    MQuestion* makeQuestion() override
    {
        ++made;
        auto* question = new MExpQuestion;
        question->setIdConsts(50, 0, 0, 0, 0, 0, 0);
        MMathList statement;
        statement.setText(m_dialog->questionText, kWidth, nullptr);
        question->setStatement(statement);
        if (m_dialog->questionHasGraph)
            m_dialog->questionGraph.applyToQuestion(question);
        MMathList answer;
        answer.setText(m_dialog->answerText, kWidth, nullptr);
        // The answer goes in as choice 0 and is the only choice set; the four other choice texts
        // are not read here.
        question->setChoice(0, answer, 1);
        return question;
    }
    // Nothing has to be carried over in either direction, since makeQuestion() reads the dialog
    // directly.
    void optionsToDialog() override {}
    void optionsFromDialog() override {}

    // Tests mostly compare this with an earlier reading, so remakes from the first show do not
    // disturb them.
    int made = 0;

private:
    static constexpr int kWidth = 8640;
    MCustomQuestionOptions* m_dialog;
};

// Answers for the graph dialogs as the teacher would: the test says what is changed in the
// graph and whether OK or Cancel is pressed.
class AnsweredDialog : public MCustomQuestionOptions
{
public:
    // Gets the graph to change and returns true for OK or false for Cancel. While it is not set,
    // the dialog behaves as if Cancel was pressed.
    std::function<bool(MUserQuestionGraph&)> onQuestionGraph;
    std::function<bool(MUserChoiceGraph&)> onChoiceGraph;

protected:
    // Overriding these two calls keeps the modal graph dialogs from opening, which would hold the
    // test in their event loops. The tests of the real dialogs use MCustomQuestionOptions itself.
    bool editQuestionGraph(MUserQuestionGraph& graph) override
    {
        return onQuestionGraph ? onQuestionGraph(graph) : false;
    }
    bool editChoiceGraph(MUserChoiceGraph& graph) override
    {
        return onChoiceGraph ? onChoiceGraph(graph) : false;
    }
};

struct DialogFixture : public ::testing::Test
{
    // The order of these three members matters: the set registers with the dialog in its
    // constructor, and form is a reference to what the dialog returns.
    AnsweredDialog dialog;
    TypedQuestionSet set{&dialog};
    MCustomQuestionForm& form = *dialog.form();

    // Left to each test to call, because several of them need to set members or fields before the
    // first show. The window is made active so that fields can really take and lose the focus, and
    // the pending events are handled before the test goes on.
    void showDialog()
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QCoreApplication::processEvents();
    }

    // A click somewhere else, as on a menu button: the field loses the focus.
    void leaveField() { form.insertMath->setFocus(Qt::MouseFocusReason); }

    // Opens the menu under its button and picks the entry with the keyboard, through its
    // submenu when it sits in one, so the menu reports the choice as it does for the teacher.
    void choose(QMenu* menu, const char* title)
    {
        // Read as UTF-8 because some titles hold signs outside ASCII, such as the one in the
        // matrix entries.
        const QString wanted = QString::fromUtf8(title);
        QMenu* open = menu;
        open->popup(QPoint(0, 0));
        // The first pass looks in the menu itself, the second in one submenu. "Pi" is found and
        // picked in the first pass; for "Square root" the first pass only finds that Functions
        // holds it, opens that with the Right key, and the second pass presses Return.
        for (int depth = 0; depth < 2; ++depth) {
            QAction* sub = nullptr;
            for (QAction* action : open->actions()) {
                if (!action->menu() && action->text() == wanted) {
                    open->setActiveAction(action);
                    QTest::keyClick(open, Qt::Key_Return);
                    // The window system gives the dialog back its activation when the menu
                    // closes; the offscreen one leaves that to the test.
                    QApplication::setActiveWindow(&dialog);
                    return;
                }
                if (action->menu() && !sub) {
                    for (QAction* inner : action->menu()->actions())
                        if (inner->text() == wanted)
                            sub = action;
                }
            }
            // A failing ASSERT here leaves choose() only; the calling test goes on with its next
            // line.
            ASSERT_NE(sub, nullptr) << title;
            open->setActiveAction(sub);
            QTest::keyClick(open, Qt::Key_Right);
            open = sub->menu();
            ASSERT_TRUE(open->isVisible()) << title;
        }
        FAIL() << title;
    }
};

// Each entry as "submenu/title=template", separators as "--", in menu order.
QStringList menuListing(const QMenu* menu, const QString& prefix = QString())
{
    // A submenu's title becomes the prefix of its own entries, and the part after "=" is the
    // action's data, the text that gets inserted. The square root entry thus reads
    // "Functions/Square root=[sqrt( x )]", while Pi at the top level has no prefix.
    QStringList out;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            out << QStringLiteral("--");
        else if (action->menu())
            out << menuListing(action->menu(), action->menu()->title() + QLatin1Char('/'));
        else
            out << prefix + action->text() + QLatin1Char('=') + action->data().toString();
    }
    return out;
}

// The box of the pixels that are not transparent.
QRect inkBox(const QImage& image)
{
    // Starts as a null rectangle, which takes on the first pixel's box when united with it. An
    // image with no ink leaves it empty, and the caller checks for that.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// ---- The form ----

TEST_F(DialogFixture, AFreshDialogStartsEmptyWithFreeResponseAndHalfPageWrap)
{
    showDialog();
    EXPECT_TRUE(form.freeResponse->isChecked());
    EXPECT_FALSE(form.multipleChoice->isChecked());
    EXPECT_EQ(form.wrapping->currentIndex(), 0);
    EXPECT_EQ(form.wrapping->currentText(), QString("Wrap to half-page"));
    EXPECT_EQ(form.wrapping->itemText(1), QString("Wrap to whole page"));
    EXPECT_TRUE(form.questionText->toPlainText().isEmpty());
    EXPECT_EQ(form.questionText->placeholderText(), QString("Question"));
    EXPECT_EQ(form.answerText->placeholderText(), QString("Answer"));
    EXPECT_EQ(form.choiceText[0]->placeholderText(), QString("Choices"));
    EXPECT_TRUE(form.choiceText[1]->placeholderText().isEmpty());
    EXPECT_EQ(form.questionText->minLines(), 5);
    EXPECT_EQ(form.questionText->maxLines(), 8);
    EXPECT_TRUE(form.questionText->hasFocus());
    EXPECT_FALSE(dialog.windowTitle().contains("(Modified)"));
    EXPECT_EQ(dialog.quantity, 1);
    // No graph is switched on in a fresh dialog, so there is nothing to configure; the first and
    // last choice buttons stand for all four.
    for (QToolButton* configure : {form.configGraph, form.answerConfigGraph,
                                   form.choiceConfigGraph[0], form.choiceConfigGraph[3]})
        EXPECT_FALSE(configure->isEnabled()) << configure->objectName().toStdString();
    // The graph buttons carry their pictures at 16 x 16 (15 x 15 at twice the density).
    EXPECT_FALSE(form.addGraph->icon().isNull());
    EXPECT_FALSE(form.configGraph->icon().isNull());
    // At twice the density, 15 logical pixels cover 30 on the screen.
    const int iconSide = dialog.iconPixelRatio() == 2 ? 15 : 16;
    EXPECT_EQ(form.addGraph->iconSize(), QSize(iconSide, iconSide));
    EXPECT_EQ(form.ok, dialog.findChild<QPushButton*>("ok"));
    EXPECT_TRUE(form.ok->isDefault());
    // One question in the preview.
    EXPECT_EQ(dialog.exampleCount, 1);
    // The preview holds one question, so index 0 gives it and index 1, just past the end, gives
    // null.
    EXPECT_NE(dialog.previewQuestion(0), nullptr);
    EXPECT_EQ(dialog.previewQuestion(1), nullptr);
}

TEST_F(DialogFixture, AQuestionChangedBeforeShowsItsTimeInTheTitle)
{
    // Set before the dialog is shown, which is when the test expects the title to take it up. Only
    // the mark "(Modified)" is added to the program's name; the time itself is not part of the
    // expected title.
    dialog.lastModified = QDateTime(QDate(2026, 3, 4), QTime(10, 0));
    showDialog();
    EXPECT_EQ(dialog.windowTitle(),
              QString("%1 (Modified)").arg(QApplication::applicationDisplayName()));
}

TEST_F(DialogFixture, EveryFieldGoesBothWaysBetweenFormAndMembers)
{
    dialog.multipleChoice = 1;
    dialog.wrapMode = 1;
    dialog.questionText = CString("Q [sqrt(2)]");
    dialog.answerText = CString("A");
    const char* choices[] = {"b", "c", "d", "e"};
    for (int i = 0; i < 4; ++i)
        dialog.choiceText[i] = CString(choices[i]);
    dialog.answerHasGraph = 1;
    dialog.choiceHasGraph[2] = 1;
    // With false the members are written into the form, and with true, further down, the form is
    // read back into the members. The dialog is never shown in this test, so the copying has to
    // work without a visible window.
    dialog.updateData(false);
    EXPECT_TRUE(form.multipleChoice->isChecked());
    EXPECT_EQ(form.wrapping->currentIndex(), 1);
    EXPECT_EQ(form.questionText->toPlainText(), QString("Q [sqrt(2)]"));
    EXPECT_EQ(form.choiceText[3]->toPlainText(), QString("e"));
    EXPECT_TRUE(form.answerHasGraph->isChecked());
    // Only the flag was set, without a click, so updateData() must also bring the configure button
    // in line with it.
    EXPECT_TRUE(form.answerConfigGraph->isEnabled());
    EXPECT_TRUE(form.choiceHasGraph[2]->isChecked());
    EXPECT_FALSE(form.choiceHasGraph[1]->isChecked());

    form.freeResponse->setChecked(true);
    form.choiceText[1]->setPlainText("changed");
    form.addGraph->setChecked(true);
    dialog.updateData(true);
    EXPECT_EQ(dialog.multipleChoice, 0);
    EXPECT_EQ(dialog.choiceText[1], CString("changed"));
    EXPECT_EQ(dialog.questionHasGraph, 1);
    // Texts written in before the first show remake no preview.
    EXPECT_EQ(set.made, 0);
}

// ---- Typing and the preview ----

TEST_F(DialogFixture, EveryKeystrokeAfterTheFirstShowRemakesThePreview)
{
    form.questionText->setPlainText("set before showing");
    EXPECT_EQ(set.made, 0);
    showDialog();
    const int afterShow = set.made;
    // The show itself makes the first preview; the text set before it made none.
    EXPECT_EQ(afterShow, 1);
    QTest::keyClicks(form.answerText, "42");
    // Two typed characters give two remakes, one for each keystroke.
    EXPECT_EQ(set.made, afterShow + 2);
    EXPECT_EQ(dialog.answerText, CString("42"));
    // A second showing does not connect the edits twice.
    dialog.hide();
    showDialog();
    // Read afresh because the second show may remake the preview as well. From here one key must
    // add exactly 1; an edit signal connected twice would add 2.
    const int again = set.made;
    QTest::keyClick(form.answerText, Qt::Key_0);
    EXPECT_EQ(set.made, again + 1);
}

TEST_F(DialogFixture, ThePreviewDrawsTheTypedQuestion)
{
    showDialog();
    form.questionText->setFocus();
    QTest::keyClicks(form.questionText, "Simplify [3/4 + sqrt(16)].");
    MQuestion* shown = dialog.previewQuestion(0);
    ASSERT_NE(shown, nullptr);
    auto* question = dynamic_cast<MExpQuestion*>(shown);
    ASSERT_NE(question, nullptr);
    MMathList typed;
    typed.setText(CString("Simplify [3/4 + sqrt(16)]."), 8640, nullptr);
    // Compares how many items the two lists hold, which tells whether the mark-up was read the
    // same way.
    EXPECT_EQ(question->statement().count(), typed.count());

    MQuestionWidget* widget = dialog.previewWidget()->widgetAt(0);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->question(), shown);
    QImage picture(widget->size(), QImage::Format_ARGB32);
    // Starting from a transparent picture lets the alpha test below leave out pixels that nothing
    // was drawn on.
    picture.fill(Qt::transparent);
    widget->render(&picture);
    // Something is drawn, and the fraction and radical make it taller than one line of text.
    int inkedRows = 0;
    // Counts the rows that have at least one dark pixel. The break stops a row from counting again
    // for its other pixels, so the result is the inked height without the gaps.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 128 && qAlpha(picture.pixel(x, y)) > 0) {
                ++inkedRows;
                break;
            }
        }
    }
    EXPECT_GT(inkedRows, widget->fontMetrics().height());
    // When the variable is set, a picture of the dialog is saved to the path it holds. The outcome
    // of the test does not depend on it.
    if (qEnvironmentVariableIsSet("ONDREL_KEEP_PREVIEW"))
        dialog.grab().save(qEnvironmentVariable("ONDREL_KEEP_PREVIEW"));
}

// ---- Insert menus ----

TEST_F(DialogFixture, MenusAreBuiltOnTheFirstShowInTheirOrder)
{
    // Both menus are null until the first show, so a test that picks an entry has to call
    // showDialog() beforehand.
    EXPECT_EQ(dialog.mathMenu(), nullptr);
    EXPECT_EQ(dialog.symbolMenu(), nullptr);
    showDialog();
    ASSERT_NE(dialog.mathMenu(), nullptr);
    EXPECT_EQ(form.insertSymbol->menu(), dialog.symbolMenu());
    EXPECT_EQ(form.insertMath->menu(), dialog.mathMenu());
    // The whole listing is compared, so adding, moving or renaming an entry means changing this
    // list. The doubled "&&" is how Qt menus write one plain ampersand; a single one would mark a
    // shortcut letter.
    const QStringList expected = {
        "Relations/Equation=[y = x + 1]",
        "Relations/Congruent to=A [is congruent to] B",
        "Relations/Inequality=[x >= 2]",
        "Relations/Compound inequality=[1 < x and x <= 3]",
        "Relations/Approximation=[x ~= 5]",
        "Relations/Not equal=[x <> y]",
        "Functions/Absolute value=[abs( x )]",
        "Functions/Square root=[sqrt( x )]",
        "Functions/Function=[eval( f, x )]",
        QString::fromUtf8("Matrices/2\u00d72 matrix=[[[ 1,  2 ], [ 3,  4 ]]]"),
        QString::fromUtf8(
            "Matrices/3\u00d73 matrix=[[[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]]]"),
        "Geometry/Line=[line LN]",
        "Geometry/Ray=[ray RY]",
        "Geometry/Segment=[segment SM]",
        "Geometry/Arc=[arc AR]",
        "Geometry/Angle=[angle AN]",
        "Geometry/Triangle=[triangle TRN]",
        "Geometry/Circle=[circle C]",
        "Geometry/Measure of segment=[measure of segment SM]",
        "Geometry/Measure of arc=[measure of arc AR]",
        "Geometry/Measure of angle=[measure of angle AN]",
        "Probability && Statistics/Factorial=[factorial( n )]",
        "Probability && Statistics/Permutation=[perm( n, r )]",
        "Probability && Statistics/Combination=[comb( n, r )]",
        "--",
        "Ordered pair=[( x, y )]",
        "--",
        "Blank line=[BLANK]",
        "Pi=[PI]",
        "Theta=[THETA]",
    };
    EXPECT_EQ(menuListing(dialog.mathMenu()), expected);
    const QStringList symbols = menuListing(dialog.symbolMenu());
    EXPECT_EQ(symbols.join('|'), QString::fromUtf8("Division=\u00f7|Multiplication=\u00d7|"
                                                   "Multiplication=\u00b7|Degrees=\u00b0|"
                                                   "Cents=\u00a2|Plus or minus=\u00b1|"
                                                   "Right Arrow=\u2192|Left Arrow=\u2190|"
                                                   "Up Arrow=\u2191|Down Arrow=\u2193"));
    // The submenus belong to the dialog and show big icons.
    for (QAction* action : dialog.mathMenu()->actions()) {
        if (QMenu* sub = action->menu()) {
            EXPECT_EQ(sub->parent(), &dialog);
            // Menus take their icon size from their style, so the submenus need one that answers
            // 32 for small icons.
            EXPECT_EQ(sub->style()->pixelMetric(QStyle::PM_SmallIconSize), 32);
        }
    }
    // Unlike its submenus, the top menu has no Qt parent that would delete it.
    EXPECT_EQ(dialog.mathMenu()->parent(), nullptr);
}

// Every entry has a picture of its template that fills the icon and is centred in it.
TEST_F(DialogFixture, MenuIconsShowTheirTemplateCentred)
{
    showDialog();
    QList<QAction*> actions = dialog.symbolMenu()->actions();
    // Flattens the menu: a submenu contributes its entries in place of itself, and other actions
    // are taken as they are.
    for (QAction* action : dialog.mathMenu()->actions())
        actions << (action->menu() ? action->menu()->actions() : QList<QAction*>{action});
    int checked = 0;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        SCOPED_TRACE(action->text().toStdString());
        ASSERT_FALSE(action->icon().isNull());
        // The icon is drawn in real pixels, 32 on an ordinary screen and 64 at twice the density.
        // A single available size means that no second picture was added.
        const int side = 32 * dialog.iconPixelRatio();
        EXPECT_EQ(action->icon().availableSizes(), QList<QSize>{QSize(side, side)});
        const QImage image = action->icon().pixmap(32, 32).toImage();
        ASSERT_EQ(image.size(), QSize(32, 32));
        const QRect ink = inkBox(image);
        ASSERT_FALSE(ink.isEmpty());
        // Centred within a pixel or two across; mark-up by its ink down as well (a symbol sits
        // where its font puts it in the line).
        EXPECT_LE(std::abs(ink.left() - (31 - ink.right())), 2);
        // An opening bracket in the template marks an entry as mark-up; plain symbols such as the
        // degree sign have none and skip the vertical check.
        if (action->data().toString().contains('[')) {
            EXPECT_LE(std::abs(ink.top() - (31 - ink.bottom())), 2);
        }
        ++checked;
    }
    // The symbol menu gives 10 entries and the math menu 28, of which 24 sit in submenus. The
    // total also catches a loop that found fewer actions than it should. It must be raised when an
    // entry is added.
    EXPECT_EQ(checked, 38);
}

TEST_F(DialogFixture, ARadicalAndPiGoInAtTheCaretOfTheLastField)
{
    showDialog();
    // No field has lost the focus yet: an entry does nothing.
    EXPECT_EQ(dialog.insertTarget(), nullptr);
    // An action made by hand is enough, because the text to insert is taken from the action's
    // data.
    QAction pi;
    pi.setData(QStringLiteral("[PI]"));
    dialog.insertMathAction(&pi);
    EXPECT_TRUE(form.questionText->toPlainText().isEmpty());

    form.questionText->setFocus();
    QTest::keyClicks(form.questionText, "Find [3/4] of  today");
    QTextCursor cursor = form.questionText->textCursor();
    // The typed text has two blanks before "today", and position 14 lies between them, so the
    // inserted template ends up with one blank on either side.
    cursor.setPosition(QString("Find [3/4] of ").size());
    form.questionText->setTextCursor(cursor);
    leaveField();
    choose(dialog.mathMenu(), "Square root");
    EXPECT_EQ(form.questionText->toPlainText(), QString("Find [3/4] of [sqrt( x )] today"));
    // The caret must come to rest behind the inserted text: 14 plus the 11 characters of "[sqrt( x
    // )]" is 25.
    EXPECT_EQ(form.questionText->textCursor().position(),
              QString("Find [3/4] of [sqrt( x )]").size());
    EXPECT_TRUE(form.questionText->hasFocus());
    EXPECT_EQ(dialog.questionText, CString("Find [3/4] of [sqrt( x )] today"));

    // A selection is replaced.
    cursor = form.questionText->textCursor();
    // Setting position 0 and then moving to 4 with the anchor kept selects the word "Find".
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    form.questionText->setTextCursor(cursor);
    leaveField();
    choose(dialog.mathMenu(), "Pi");
    EXPECT_EQ(form.questionText->toPlainText(), QString("[PI] [3/4] of [sqrt( x )] today"));

    // The mark-up is highlighted at once: the inserted radical's characters carry the math
    // format.
    const QTextBlock block = form.questionText->document()->firstBlock();
    // "[PI]" is as long as the "Find" it replaced, so the radical still runs from 14 to 25. One
    // format range has to cover all of it; a highlight over part of the mark-up is not enough.
    bool formatted = false;
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        formatted |= range.start <= 14 && range.start + range.length >= 25;
    EXPECT_TRUE(formatted);
}

TEST_F(DialogFixture, ASymbolGoesIntoTheFieldLeftLast)
{
    showDialog();
    form.answerText->setFocus();
    QTest::keyClicks(form.answerText, "90");
    // Leaving the field is what makes it the target of the next insertion; typing in it alone is
    // not what the dialog goes by.
    leaveField();
    choose(dialog.symbolMenu(), "Degrees");
    EXPECT_EQ(form.answerText->toPlainText(), QString::fromUtf8("90\u00b0"));
    EXPECT_TRUE(form.answerText->hasFocus());

    form.directions->setFocus();
    // In a line edit, setText() puts the caret at the end, so the sign is added after the last
    // blank. The directions are a line edit while the other fields are text edits, and insertion
    // has to work in both kinds.
    form.directions->setText("Round to the nearest ");
    leaveField();
    choose(dialog.symbolMenu(), "Cents");
    EXPECT_EQ(form.directions->text(), QString::fromUtf8("Round to the nearest \u00a2"));
    EXPECT_EQ(dialog.insertTarget(), form.directions);
    // The field that was the target before must keep its text unchanged.
    EXPECT_EQ(form.answerText->toPlainText(), QString::fromUtf8("90\u00b0"));

    form.choiceText[2]->setFocus();
    leaveField();
    choose(dialog.mathMenu(), "2\u00d72 matrix");
    EXPECT_EQ(dialog.choiceText[2], CString("[[[ 1,  2 ], [ 3,  4 ]]]"));
}

// ---- Examples ----

TEST_F(DialogFixture, ExamplesNeverRepeatTheLastTwo)
{
    showDialog();
    threadSrand(20261218);
    // Examples are numbered 1 to 10, so index 0 stays unused.
    int seen[11] = {};
    // These two numbers are static and shared by all dialogs, so the test starts from whatever
    // earlier tests left there.
    int previous = MCustomQuestionOptions::lastExample();
    int beforePrevious = MCustomQuestionOptions::exampleBeforeLast();
    // With a fixed seed the 200 presses are the same on each run, and they are enough for each of
    // the ten examples to turn up, as the loop at the end requires.
    for (int press = 0; press < 200; ++press) {
        QTest::mouseClick(form.example, Qt::LeftButton);
        const int shown = MCustomQuestionOptions::lastExample();
        ASSERT_GE(shown, 1);
        ASSERT_LE(shown, 10);
        EXPECT_NE(shown, previous);
        EXPECT_NE(shown, beforePrevious);
        EXPECT_EQ(MCustomQuestionOptions::exampleBeforeLast(), previous);
        ++seen[shown];
        // The older number has to be saved before previous is overwritten; swapped, both would
        // hold the latest example and the check against the one before last would be lost.
        beforePrevious = previous;
        previous = shown;
        // The fields show the example and the members follow them.
        EXPECT_FALSE(form.questionText->toPlainText().isEmpty());
        EXPECT_EQ(CString(form.questionText->toPlainText()), dialog.questionText);
    }
    for (int n = 1; n <= 10; ++n)
        EXPECT_GT(seen[n], 0) << "example " << n;
}

TEST_F(DialogFixture, ExamplesFillTheFieldsAndClearTheRest)
{
    showDialog();
    // Leaves something behind in the parts that example 3 does not fill, so the checks below can
    // tell clearing from never having been set.
    form.directions->setText("Old directions");
    form.choiceHasGraph[1]->click();
    form.multipleChoice->click();
    dialog.showExample(3);
    EXPECT_EQ(form.questionText->toPlainText(), QString("[-2] is an example of a whole number."));
    EXPECT_EQ(form.answerText->toPlainText(), QString("False"));
    EXPECT_EQ(form.choiceText[0]->toPlainText(), QString("True"));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(form.choiceText[i]->toPlainText().isEmpty()) << i;
    EXPECT_TRUE(form.directions->text().isEmpty());
    EXPECT_FALSE(form.choiceHasGraph[1]->isChecked());
    EXPECT_FALSE(form.choiceConfigGraph[1]->isEnabled());
    // The question type stays as the teacher chose it.
    EXPECT_TRUE(form.multipleChoice->isChecked());

    dialog.showExample(4);
    const QString riddle = form.questionText->toPlainText();
    // Just one full stop is followed by a blank, so the riddle has a single break between
    // sentences. A break with two blanks still counts once, since the pattern begins at the full
    // stop.
    EXPECT_EQ(riddle.count(". "), 1);
    EXPECT_TRUE(riddle.contains(".  ")) << "two blanks between the sentences";
    EXPECT_EQ(form.answerText->toPlainText(), QString("2"));
}

TEST_F(DialogFixture, TheGraphExampleStartsFromTheDefaultGraph)
{
    showDialog();
    // Moves both graphs away from their defaults first. Finding -8 to 8 afterwards then shows a
    // real reset, for the answer's graph as well, although the example draws only in the
    // question's.
    dialog.questionGraph.settings.setRanges(-2, 30, -5, 5);
    dialog.questionGraph.below = 0;
    dialog.answerGraph.settings.setRanges(0, 1, 0, 1);
    form.answerText->setPlainText("an answer");
    form.choiceText[0]->setPlainText("a choice");
    dialog.showExample(10);

    EXPECT_TRUE(form.answerText->toPlainText().isEmpty());
    EXPECT_TRUE(form.choiceText[0]->toPlainText().isEmpty());
    EXPECT_TRUE(form.addGraph->isChecked());
    EXPECT_TRUE(form.configGraph->isEnabled());
    EXPECT_EQ(dialog.questionHasGraph, 1);
    const MUserQuestionGraph& graph = dialog.questionGraph;
    EXPECT_EQ(graph.settings.xMin(), -8);
    EXPECT_EQ(graph.settings.xMax(), 8);
    EXPECT_EQ(graph.settings.labelAxes(), 0);
    EXPECT_EQ(graph.below, 1);
    EXPECT_EQ(graph.partOfQuestion, 0);
    EXPECT_EQ(graph.alwaysShow, 1);
    // Only a lower bound is required, and only the leading commands are compared, so further
    // elements in the list do not matter.
    ASSERT_GE(graph.questionElements.count(), 2);
    EXPECT_EQ(graph.questionElements.elementAt(0)->command, CString("circle(-1, 4, 3)"));
    EXPECT_EQ(graph.questionElements.elementAt(1)->command, CString("x/4"));
    ASSERT_GE(graph.answerElements.count(), 1);
    EXPECT_EQ(graph.answerElements.elementAt(0)->command, CString("circle(1, -4, 3)"));
    EXPECT_EQ(dialog.answerGraph.settings.xMax(), 8);
    // The preview carries the graph as the work area.
    auto* question = dynamic_cast<MExpQuestion*>(dialog.previewQuestion(0));
    // The work shape is present only if the graph flag was on when the set made this question, so
    // this also shows that the preview was remade after the flag was set.
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question->workShape(), nullptr);
}

// ---- Graph buttons ----

TEST_F(DialogFixture, AHasGraphButtonEnablesItsConfigureButtonAndKeepsTheGraph)
{
    showDialog();
    // The element must exist before its command can be written.
    dialog.answerGraph.elements.ensureCount(1);
    dialog.answerGraph.elements.elementAt(0)->command = CString("y = x");
    const int before = set.made;
    QTest::mouseClick(form.answerHasGraph, Qt::LeftButton);
    EXPECT_TRUE(form.answerConfigGraph->isEnabled());
    EXPECT_EQ(dialog.answerHasGraph, 1);
    // One click, one remake, although the click changes both the flag and the configure button.
    EXPECT_EQ(set.made, before + 1);
    QTest::mouseClick(form.answerHasGraph, Qt::LeftButton);
    EXPECT_FALSE(form.answerConfigGraph->isEnabled());
    EXPECT_EQ(dialog.answerHasGraph, 0);
    // Switching the graph off clears the flag only; the commands stay for when it is switched on
    // again.
    EXPECT_EQ(dialog.answerGraph.elements.elementAt(0)->command, CString("y = x"));
}

TEST_F(DialogFixture, AGraphDialogChangesTheGraphOnlyWhenAccepted)
{
    showDialog();
    QTest::mouseClick(form.addGraph, Qt::LeftButton);
    QTest::mouseClick(form.choiceHasGraph[2], Qt::LeftButton);
    const MUserQuestionGraph original = dialog.questionGraph;

    // Changes the graph it was given and then reports Cancel. The dialog's own graph stays as it
    // was only if the editor works on a copy that is dropped.
    dialog.onQuestionGraph = [](MUserQuestionGraph& graph) {
        graph.settings.setRanges(-1, 1, -1, 1);
        graph.below = 0;
        return false;
    };
    int made = set.made;
    QTest::mouseClick(form.configGraph, Qt::LeftButton);
    EXPECT_EQ(dialog.questionGraph.settings.xMax(), original.settings.xMax());
    EXPECT_EQ(dialog.questionGraph.below, original.below);
    // A cancelled edit must not remake the preview either.
    EXPECT_EQ(set.made, made);

    dialog.onQuestionGraph = [](MUserQuestionGraph& graph) {
        graph.settings.setRanges(-3, 3, -2, 2);
        return true;
    };
    QTest::mouseClick(form.configGraph, Qt::LeftButton);
    EXPECT_EQ(dialog.questionGraph.settings.xMax(), 3);
    EXPECT_EQ(set.made, made + 1);

    // Each choice button edits its own graph.
    dialog.onChoiceGraph = [](MUserChoiceGraph& graph) {
        graph.below = 0;
        return true;
    };
    // The record for choice 2 must change while its neighbour and the answer's graph keep the
    // default 1, which a wrong index would break.
    QTest::mouseClick(form.choiceConfigGraph[2], Qt::LeftButton);
    EXPECT_EQ(dialog.choiceGraph[2].below, 0);
    EXPECT_EQ(dialog.choiceGraph[1].below, 1);
    EXPECT_EQ(dialog.answerGraph.below, 1);
}

// ---- Editing a question already on the page ----

TEST_F(DialogFixture, EditingHidesExamplesDirectionsGraphsAndWrapsToTheWholePage)
{
    // Set before the show, because showing the dialog is when it picks its editing or its ordinary
    // form.
    dialog.editing = 1;
    showDialog();
    QWidget* hidden[] = {form.example,           form.directions,           form.addGraph,
                         form.configGraph,       form.answerHasGraph,       form.answerConfigGraph,
                         form.choiceHasGraph[0], form.choiceConfigGraph[3], form.wrapping};
    for (QWidget* widget : hidden)
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
    EXPECT_TRUE(form.insertMath->isVisible());
    EXPECT_TRUE(form.questionText->isVisible());
    // The wrapping box is hidden while editing, so the teacher cannot choose and the mode has to
    // be set by the dialog.
    EXPECT_EQ(dialog.wrapMode, MCustomQuestionOptions::kWrapWholePage);

    // The same dialog shown again without editing must bring the hidden widgets back, so the show
    // has to both hide and restore them.
    dialog.hide();
    dialog.editing = 0;
    showDialog();
    for (QWidget* widget : hidden)
        EXPECT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
}

// The configure buttons open the program's graph dialogs on a copy of the graph; what the
// teacher types there comes back only with OK.
TEST(CustomQuestionGraphDialogsTest, OkBringsTheEditedGraphBackAndCancelDoesNot)
{
    MCustomQuestionOptions dialog;
    TypedQuestionSet set(&dialog);
    MCustomQuestionForm& form = *dialog.form();
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // The configure buttons are disabled until their graph is switched on, and a disabled button
    // ignores clicks.
    QTest::mouseClick(form.addGraph, Qt::LeftButton);
    QTest::mouseClick(form.choiceHasGraph[1], Qt::LeftButton);

    // For each graph Cancel comes before OK, because the cases share one dialog: the first must
    // leave the default 8 in place, and the second then changes it to 12 for good.
    const struct
    {
        QToolButton* button;
        const char* dialogName;
        QDialogButtonBox::StandardButton press;
        int expectedXMax;
    } cases[] = {
        {form.configGraph, "MAddGraphToQuestionDlg", QDialogButtonBox::Cancel, 8},
        {form.configGraph, "MAddGraphToQuestionDlg", QDialogButtonBox::Ok, 12},
        {form.choiceConfigGraph[1], "MAddGraphToChoiceDlg", QDialogButtonBox::Cancel, 8},
        {form.choiceConfigGraph[1], "MAddGraphToChoiceDlg", QDialogButtonBox::Ok, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialogName) + (c.press == QDialogButtonBox::Ok ? " OK" : ""));
        QString opened;
        // Answers from inside the graph dialog's own event loop, once it is the modal window.
        std::function<void()> answer = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Until the graph dialog is the modal window, the function puts itself back in the
            // queue. It is a std::function because a plain lambda could not name itself for that.
            if (!modal || modal == &dialog) {
                QTimer::singleShot(0, &dialog, answer);
                return;
            }
            opened = modal->objectName();
            auto* xMax = modal->findChild<QSpinBox*>("xMax");
            auto* buttons = modal->findChild<QDialogButtonBox*>("buttonBox");
            if (xMax) {
                // Selecting first makes "12" replace the old value instead of being added to it,
                // and interpretText() then takes the typed text over as the box's value.
                xMax->selectAll();
                QTest::keyClicks(xMax, "12");
                xMax->interpretText();
            }
            // The dialog has to be closed in one way or another, or the click that opened it would
            // never return and the test would hang.
            if (buttons)
                QTest::mouseClick(buttons->button(c.press), Qt::LeftButton);
            else
                modal->close();
        };
        // Queued before the click, because the click does not return until the graph dialog is
        // closed. For the same reason the locals captured by reference are still alive when the
        // answer runs.
        QTimer::singleShot(0, &dialog, answer);
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(opened, QString(c.dialogName));
        const MGraphSettings& settings = c.button == form.configGraph
                                             ? dialog.questionGraph.settings
                                             : dialog.choiceGraph[1].settings;
        EXPECT_EQ(settings.xMax(), c.expectedXMax);
    }
    // The graphs that were not opened must keep their default range.
    EXPECT_EQ(dialog.answerGraph.settings.xMax(), 8);
    EXPECT_EQ(dialog.choiceGraph[0].settings.xMax(), 8);
}

// The dialog on a screen of twice the density. The density is fixed when the application starts,
// so the check runs in a child process of this program started with QT_SCALE_FACTOR=2; a child
// whose screen is not at that density fails, and so does one that ran no check.
TEST(CustomQuestionDialogDensity, IconsAreDrawnForTheDenserScreen)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    // The child runs the one test it is given, whichever shard of the cases this process runs.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    child.setProcessEnvironment(environment);
    // The child test carries the DISABLED_ prefix so that an ordinary run passes over it; the
    // first option lets it run and the filter picks it by its suite name. Renaming that suite
    // means changing the filter too.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=DoubleDensityCustomQuestionChild.*")});
    // Waits without a time limit; a false result here means that the child could not be started or
    // waited for.
    ASSERT_TRUE(child.waitForFinished(-1)) << child.errorString().toStdString();
    const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    // An exit code of 0 is not enough, since a run whose filter matches no test also ends with 0.
    // The summary line proves that one test ran and passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.constData();
}

// Run only by the test above, in its child at twice the density.
TEST(DoubleDensityCustomQuestionChild, DISABLED_IconsAreDrawnForTheDenserScreen)
{
    MCustomQuestionOptions dialog;
    // Stops at once on a screen of ordinary density, where the sizes checked below would not
    // apply.
    ASSERT_EQ(dialog.iconPixelRatio(), 2) << "the screen is not at twice the density";
    MCustomQuestionForm& form = *dialog.form();
    for (QToolButton* button :
         {form.addGraph, form.configGraph, form.answerHasGraph, form.choiceConfigGraph[3]})
        EXPECT_EQ(button->iconSize(), QSize(15, 15)) << button->objectName().toStdString();
    // The menus exist only after the first show, so this has to come before their actions are
    // read.
    dialog.show();
    QList<QAction*> actions = dialog.symbolMenu()->actions();
    for (QAction* action : dialog.mathMenu()->actions())
        actions << (action->menu() ? action->menu()->actions() : QList<QAction*>{action});
    for (QAction* action : actions) {
        if (!action->isSeparator()) {
            // 32 logical pixels at twice the density make a picture 64 pixels on a side.
            EXPECT_EQ(action->icon().availableSizes(), QList<QSize>{QSize(64, 64)})
                << action->text().toStdString();
        }
    }
}
