/*
 * Checks the texts, input rules and result codes of three query dialogs, and the prompter through
 * which callers reach such dialogs. The tests find the controls by object name, so those names are
 * part of what the dialogs must keep. A modal dialog blocks its caller, so the click or key that
 * ends it is queued on a zero timer before exec() and runs inside the dialog's own event loop. The
 * last test swaps the current prompter for a canned one, then lets the default prompter open real
 * dialogs and answers them in the same way.
 */
#include "ApplicationTranslator.h"
#include "MPrompter.h"
#include "MQueryLengthDlg.h"
#include "MQueryMergeBehaviorDlg.h"
#include "MQueryNumQuestionsDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Finds a control by type and object name. A missing one is recorded as a failure with its name
// and still returned as null, since the ASSERT macros cannot be used in a function that returns a
// value.
template <typename T>
T* child(QWidget* dialog, const char* name)
{
    T* found = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Goes by the standard button and not by its text, because MQueryLengthDlg puts page counts on its
// Yes and No buttons.
QPushButton* button(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(which);
}

// Sends one key press per character, so the field accepts or refuses each as if typed. setText()
// would not have refused a character this way.
void typeText(QLineEdit* edit, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

// Runs the dialog modally and acts on it once its loop is running.
int execWith(QDialog& dialog, std::function<void()> action)
{
    // Must be queued before exec(), which does not return until the dialog is closed. With the
    // dialog as context, the action is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, std::move(action));
    return dialog.exec();
}

TEST(QueryDialogsTest, WindowsAndFixedTexts)
{
    MQueryNumQuestionsDlg count(nullptr);
    MQueryLengthDlg length(nullptr);
    MQueryMergeBehaviorDlg merge(nullptr);
    EXPECT_EQ(count.windowTitle(), "Change Assignment Length");
    EXPECT_EQ(length.windowTitle(), "Assignment Length");
    EXPECT_EQ(merge.windowTitle(), "Merge Method");
    // The casts give the list a single element type; three different pointer types could not be
    // deduced.
    for (QDialog* dialog : {static_cast<QDialog*>(&count), static_cast<QDialog*>(&length),
                            static_cast<QDialog*>(&merge)}) {
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
        EXPECT_TRUE(dialog->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    }
    EXPECT_EQ(child<QLabel>(&count, "label")->text(),
              "Enter the total number of questions you would like the\nassignment to have:");
    QHBoxLayout* row = count.findChild<QHBoxLayout*>("horizontalLayout");
    // Stops the test here, as the next lines dereference the layout.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->stretch(0), 10);
    EXPECT_EQ(row->stretch(1), 9);
    EXPECT_EQ(row->stretch(2), 10);
    EXPECT_EQ(child<QLabel>(&count, "errorMsg")->text(), "");
    EXPECT_EQ(child<QLabel>(&count, "errorMsg")->styleSheet(), "QLabel{color:blue;}");
    EXPECT_EQ(child<QRadioButton>(&merge, "organize")->text(), "Group similar topics together");
    EXPECT_EQ(child<QRadioButton>(&merge, "append")->text(), "Place the assignments end to end");
    EXPECT_EQ(child<QCheckBox>(&merge, "remember")->text(), "Always do it this way");
    // Grouping without remembering is the state a user meets first.
    EXPECT_TRUE(child<QRadioButton>(&merge, "organize")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&merge, "remember")->isChecked());
}

TEST(QueryDialogsTest, QuestionCountValidatesAgainstItsRange)
{
    MQueryNumQuestionsDlg dialog(nullptr);
    QLineEdit* field = child<QLineEdit>(&dialog, "numQuestions");
    QLabel* error = child<QLabel>(&dialog, "errorMsg");
    QPushButton* ok = button(&dialog, QDialogButtonBox::Ok);

    // Before the caller sets a range the field takes 1..100.
    field->setText("100");
    EXPECT_TRUE(ok->isEnabled());

    // The arguments are the minimum, the current value and the maximum.
    dialog.setNumQuestions(5, 20, 40);
    EXPECT_EQ(field->text(), "20");
    // The preset is selected, so the first key typed replaces it.
    EXPECT_EQ(field->selectedText(), "20");
    EXPECT_EQ(dialog.numQuestions(), 20);
    EXPECT_TRUE(ok->isEnabled());

    field->clear();
    EXPECT_FALSE(ok->isEnabled());
    // Checked before any low number is typed, because the message stays once it has appeared.
    EXPECT_EQ(error->text(), "");
    EXPECT_EQ(dialog.numQuestions(), 0);

    typeText(field, "400"); // "40" fits, the third digit is refused
    EXPECT_EQ(field->text(), "40");
    EXPECT_TRUE(ok->isEnabled());

    field->clear();
    // 3 is below the minimum but must be accepted in the field, since it can be the start of 30 to
    // 39. Only OK is blocked.
    typeText(field, "3");
    EXPECT_EQ(field->text(), "3");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(error->text(), "Minimum is 5");

    field->clear();
    typeText(field, "12");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(error->text(), "Minimum is 5"); // never cleared
    EXPECT_EQ(dialog.numQuestions(), 12);
}

TEST(QueryDialogsTest, QuestionCountResults)
{
    struct Case
    {
        QDialogButtonBox::StandardButton pressed;
        int result;
    };
    // 1 and 0 are QDialog's accepted and rejected codes. The count reads 17 after Cancel as well,
    // so only the result code tells a caller whether to use it.
    for (const Case& c : {Case{QDialogButtonBox::Ok, 1}, Case{QDialogButtonBox::Cancel, 0}}) {
        MQueryNumQuestionsDlg dialog(nullptr);
        dialog.setNumQuestions(5, 17, 40);
        EXPECT_EQ(execWith(dialog, [&] { button(&dialog, c.pressed)->click(); }), c.result);
        EXPECT_EQ(dialog.numQuestions(), 17);
    }
}

// Installs the application translator around each test that compares the page texts, and takes it
// out again so that it does not affect other tests.
class QueryLengthTest : public ::testing::Test
{
protected:
    void SetUp() override { translator = installApplicationTranslator(); }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in the test, so the translator may be null
        // here.
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    QTranslator* translator = nullptr;
};

TEST_F(QueryLengthTest, TextsAndResultCodes)
{
    ASSERT_NE(translator, nullptr);
    struct Case
    {
        double shortest;
        int rounded;
        const char* label;
        const char* yes;
        const char* no;
    };
    // Yes offers the rounded length and No the exact one. The second row covers the singular: a
    // rounded length of 1 gives "1 page", while 0.95 still takes "pages".
    const Case cases[] = {
        {2.37, 3,
         "The shortest the assignment can be is 2.37 pages.\nWould you like to make it that length "
         "or round up to 3 pages?",
         "3 pages", "2.37 pages"},
        {0.95, 1,
         "The shortest the assignment can be is 0.95 pages.\nWould you like to make it that length "
         "or round up to 1 page?",
         "1 page", "0.95 pages"},
    };
    for (const Case& c : cases) {
        MQueryLengthDlg dialog(nullptr);
        dialog.setLengths(c.shortest, c.rounded);
        EXPECT_EQ(child<QLabel>(&dialog, "label")->text(), c.label);
        EXPECT_EQ(button(&dialog, QDialogButtonBox::Yes)->text(), c.yes);
        EXPECT_EQ(button(&dialog, QDialogButtonBox::No)->text(), c.no);
    }

    // The action receives the dialog as an argument because each row runs on a fresh one.
    struct Press
    {
        std::function<void(MQueryLengthDlg&)> act;
        int result;
    };
    // 911 stands for rounding up and 910 for the exact length. Cancel, closing the window and
    // Escape all give 0, so a caller can treat them alike.
    const Press presses[] = {
        {[](MQueryLengthDlg& d) { button(&d, QDialogButtonBox::Yes)->click(); }, 911},
        {[](MQueryLengthDlg& d) { button(&d, QDialogButtonBox::No)->click(); }, 910},
        {[](MQueryLengthDlg& d) { button(&d, QDialogButtonBox::Cancel)->click(); }, 0},
        {[](MQueryLengthDlg& d) { d.close(); }, 0},
        {[](MQueryLengthDlg& d) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&d, &escape);
         },
         0},
    };
    for (const Press& p : presses) {
        MQueryLengthDlg dialog(nullptr);
        dialog.setLengths(2.37, 3);
        EXPECT_EQ(execWith(dialog, [&] { p.act(dialog); }), p.result);
    }
}

TEST(QueryDialogsTest, MergeMethodSettingAndResult)
{
    // The first three fields are what the user does, the other three what the dialog must report.
    struct Case
    {
        bool append;
        bool remember;
        bool pressOk;
        int result;
        bool endToEnd;
        int setting;
    };
    // The setting is 2 while the box is unticked, whatever the method. Ticked, it is 0 for
    // grouping and 1 for end to end. In the last row Cancel gives result 0, yet the choice still
    // reads as append with setting 1, so the result has to be checked before the choice is used.
    const Case cases[] = {
        {false, false, true, 1, false, 2}, // untouched OK: grouped, keep asking
        {true, false, true, 1, true, 2},
        {false, true, true, 1, false, 0},
        {true, true, true, 1, true, 1},
        {true, true, false, 0, true, 1},
    };
    for (const Case& c : cases) {
        MQueryMergeBehaviorDlg dialog(nullptr);
        if (c.append)
            child<QRadioButton>(&dialog, "append")->click();
        child<QCheckBox>(&dialog, "remember")->setChecked(c.remember);
        // The two radio buttons exclude each other, so choosing append must clear organize.
        EXPECT_EQ(child<QRadioButton>(&dialog, "organize")->isChecked(), !c.append);
        const int result = execWith(dialog, [&] {
            button(&dialog, c.pressOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dialog.placeEndToEnd(), c.endToEnd);
        EXPECT_EQ(dialog.mergeMethodSetting(), c.setting);
    }
}

// A prompter that answers without showing anything.
struct CannedPrompter : MPrompter
{
    int queryLength(QWidget*, double shortest, int rounded) override
    {
        // Kept so the test can see that the call arrived here with its argument; 910 is the code
        // the real dialog gives for No.
        asked = rounded;
        return 910;
    }
    int asked = 0;
};

TEST(QueryDialogsTest, InstalledPrompterAnswersAndScopeRestores)
{
    // Remembered so that the restored prompter can be compared with it after the scope ends.
    MPrompter* before = MPrompter::current();
    CannedPrompter canned;
    {
        // The canned prompter is declared outside this block and so outlives the scope that points
        // to it.
        MPrompterScope scope(&canned);
        EXPECT_EQ(MPrompter::current(), &canned);
        EXPECT_EQ(MPrompter::current()->queryLength(nullptr, 2.5, 3), 910);
        EXPECT_EQ(canned.asked, 3);
    }
    EXPECT_EQ(MPrompter::current(), before);

    // The default prompter runs the real dialogs: answer them while their loop runs.
    QTimer::singleShot(0, [] {
        // The prompter creates the dialog itself and hands out no pointer, so it is searched for
        // among the top-level windows by type.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<MQueryMergeBehaviorDlg*>(w)) {
                d->findChild<QRadioButton*>("append")->click();
                d->findChild<QCheckBox*>("remember")->setChecked(true);
                d->accept();
            }
    });
    // Both start with values other than the expected ones, so the checks pass only if the call
    // writes them. Append plus remember gives 1, as in the table of the previous test.
    bool endToEnd = false;
    int setting = -1;
    EXPECT_TRUE(MPrompter::current()->queryMergeMethod(nullptr, &endToEnd, &setting));
    EXPECT_TRUE(endToEnd);
    EXPECT_EQ(setting, 1);

    QTimer::singleShot(0, [] {
        // The message box is the active modal window while its loop runs. No is pressed although
        // Yes is the last argument of the call, so getting No back shows that the click decided
        // the answer.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MPrompter::current()->message(nullptr, QMessageBox::Question, "Title", "Text",
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
              QMessageBox::No);
}

} // namespace
