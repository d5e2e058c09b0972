// The Preferences dialog's frame: its pages, Restore Defaults on one page, OK refused by a page,
// and what OK applies to the open assignment and stores.
#include "PreferencesDialogSupport.h"

#include "ApplicationDocument.h"
#include "MDocument.h"
#include "MPreferencePageChoices.h"
#include "MPreferencePageFunctions.h"
#include "MPreferencePageGeneral.h"
#include "MPreferencePageHeading.h"
#include "MPreferencePageLayout.h"
#include "MPreferencePageMargins.h"
#include "MPreferencePagePlenart.h"
#include "MPreferencesDlg.h"
#include "TopicQuestions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

// Each test builds a dialog on the stack and never shows it. The two helpers work through the
// dialog's own list and buttons, so its real connections run. Other edits go straight into the
// working copy, and the results are read from the preferences in force, the store and the
// recording assignment.
class PreferencesDialog : public PreferencesDialogFixture
{
protected:
    // The row number and Page have to agree with the order checked in the first test. qobject_cast
    // gives null when the widget at that row is of another class, and callers use the result at
    // once.
    template <typename Page> static Page* page(MPreferencesDlg& dlg, int row)
    {
        // Selecting the row is a lasting side effect: this page stays current after the call, and
        // Restore Defaults then acts on it. Tests that care which page is current select a row
        // again before pressing.
        dlg.listWidget()->setCurrentRow(row);
        return qobject_cast<Page*>(dlg.stackedWidget()->widget(row));
    }
    // click() runs the connected slots before it returns, so result(), the store and the counters
    // can be checked on the very next line without an event loop.
    static void press(MPreferencesDlg& dlg, QDialogButtonBox::StandardButton which)
    {
        dlg.buttonBox()->button(which)->click();
    }
};

TEST_F(PreferencesDialog, FrameListsSevenPagesInStackOrder)
{
    MPreferencesDlg dlg(nullptr);
    EXPECT_EQ(dlg.objectName(), QString("MPreferencesDlg"));
    EXPECT_EQ(dlg.windowTitle(), QString("Preferences"));
    EXPECT_GE(dlg.minimumWidth(), 620);
    EXPECT_GE(dlg.minimumHeight(), 500);
    // No page is cut off: the stack has at least every page's minimum.
    for (int row = 0; row < 7; ++row) {
        QWidget* page = dlg.stackedWidget()->widget(row);
        EXPECT_GE(dlg.stackedWidget()->minimumWidth(), page->minimumSizeHint().width());
        EXPECT_GE(dlg.stackedWidget()->minimumHeight(), page->minimumSizeHint().height());
    }
    // Qt can add the context help button to dialogs by default, so the flag has to be cleared
    // explicitly for this to hold.
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowContextHelpButtonHint);

    const struct
    {
        const char* title;
        const char* pageClass;
    } rows[] = {
        {"General", "MPreferencePageGeneral"},
        {"Default Heading", "MPreferencePageHeading"},
        {"Multiple Choice", "MPreferencePageChoices"},
        {"Default Page Settings", "MPreferencePageMargins"},
        {"Question Layout", "MPreferencePageLayout"},
        {"Notation", "MPreferencePageFunctions"},
        {"Tarvelle", "MPreferencePagePlenart"},
    };
    // These counts are asserted, not just expected, because the loop below dereferences item(row)
    // and widget(row) for all seven rows.
    ASSERT_EQ(dlg.listWidget()->count(), 7);
    ASSERT_EQ(dlg.stackedWidget()->count(), 7);
    // This has to come before the loop, which moves the current row.
    EXPECT_EQ(dlg.stackedWidget()->currentIndex(), 0) << "opens on General";
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(dlg.listWidget()->item(row)->text(), QString(rows[row].title));
        // metaObject() reports the run-time class of the page, so a page put at the wrong row is
        // caught even though widget() returns a plain QWidget.
        EXPECT_STREQ(dlg.stackedWidget()->widget(row)->metaObject()->className(),
                     rows[row].pageClass);
        // Only the list is moved here; the stack has to follow through the dialog's own
        // connection.
        dlg.listWidget()->setCurrentRow(row);
        EXPECT_EQ(dlg.stackedWidget()->currentIndex(), row);
    }
}

TEST_F(PreferencesDialog, OkWithoutChangesLeavesTheAssignmentAloneAndStillSaves)
{
    MPreferencesDlg dlg(nullptr);
    press(dlg, QDialogButtonBox::Ok);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The fixture gave the assignment the default heading, so it counts as unedited. It is still
    // not set again, because the old and new default headings are the same.
    EXPECT_EQ(assignment.headingsSet, 0);
    EXPECT_EQ(assignment.changedSignals, 0);
    EXPECT_FALSE(assignment.modified);
    EXPECT_EQ(assignment.renumberings, 0);
    // The recorder starts this field at -1, so -1 means the call was never made, while any real
    // number of choices would show.
    EXPECT_EQ(assignment.numChoicesForAll, -1);
    EXPECT_EQ(assignment.signInApplied, 0);
    // The recorder starts at -1 here too, so 0 proves that setTightLayout was called even though
    // nothing changed.
    EXPECT_EQ(assignment.tightLayout, 0) << "the flag in force is always handed over";
    // SetUp emptied the store, so a value found here was written by this OK.
    EXPECT_EQ(stored("Defaults/Letters").toString(), QString("ABCDE"));
    // Thickness is stored as a whole number of hundredths: the default factor 1.0 becomes 100, and
    // 1.4 becomes 140 in a later test.
    EXPECT_EQ(stored("Defaults/LineThickness").toInt(), 100);
}

TEST_F(PreferencesDialog, RestoreDefaultsThenCancelChangesNothingInForce)
{
    // Both values differ from the defaults, 1 and 4, so a reset that leaked into the record in
    // force would show. They must be set before the dialog is built, as it works on a copy.
    applicationPreferences().pageNum = 0;
    applicationPreferences().numChoices = 3;
    {
        MPreferencesDlg dlg(nullptr);
        dlg.listWidget()->setCurrentRow(0);
        press(dlg, QDialogButtonBox::RestoreDefaults);
        // The reset reaches the working copy at once, which proves that the button did something
        // before Cancel throws the copy away.
        EXPECT_EQ(dlg.workingCopy().pageNum, 1);
        press(dlg, QDialogButtonBox::Cancel);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    EXPECT_EQ(applicationPreferences().pageNum, 0);
    EXPECT_EQ(applicationPreferences().numChoices, 3);
    EXPECT_FALSE(MPreferences::openNamedStore()->contains("Defaults/PageNum"));
}

// Each row: the page reset, then a preference of another page edited beforehand, which must
// survive the reset and be applied by OK.
TEST_F(PreferencesDialog, RestoreDefaultsResetsOnlyTheCurrentPage)
{
    MPreferencesDlg dlg(nullptr);
    // A reference into the dialog, not a copy: each edit made through a control shows up in w
    // straight away, without OK.
    MPreferences& w = dlg.workingCopy();
    auto* general = page<MPreferencePageGeneral>(dlg, 0);
    general->form().printPageNumbers->click(); // off
    // The edits are asserted as they are made, since a later check that a value was reset or kept
    // means nothing if the edit never arrived.
    ASSERT_EQ(w.pageNum, 0);
    auto* heading = page<MPreferencePageHeading>(dlg, 1);
    // The keys are added to the default text, so "Assignment" becomes "Assignment 2".
    QTest::keyClicks(heading->form().titleLineEdit, " 2");
    ASSERT_EQ(w.title, CString("Assignment 2"));
    auto* choices = page<MPreferencePageChoices>(dlg, 2);
    // The list starts at two choices, so the number is the index plus 2: index 3 gives 5, and
    // index 1 gives 3 in the round trip test.
    choices->form().numChoices->setCurrentIndex(3);
    ASSERT_EQ(w.numChoices, 5);
    auto* margins = page<MPreferencePageMargins>(dlg, 3);
    margins->form().leftMargin->setValue(1.0);
    // Margins are kept as whole units of 1440 to the inch, so 1.0 inch is 1440. The default of 972
    // is 0.675 inch.
    ASSERT_EQ(w.margins.left, 1440);
    auto* layout = page<MPreferencePageLayout>(dlg, 4);
    layout->form().tight->click();
    ASSERT_EQ(w.tightLayout, 1);
    auto* notation = page<MPreferencePageFunctions>(dlg, 5);
    notation->form().vectArrow->click();
    ASSERT_EQ(w.vectorStyle, 1);
    auto* online = page<MPreferencePagePlenart>(dlg, 6);
    online->autoSignOut()->click();
    ASSERT_EQ(w.plenartAutoSignOut, 1);

    // Reset each page in turn: its own edit goes, every later page's edit stays.
    dlg.listWidget()->setCurrentRow(0);
    // The title check after this reset is what shows that page 0 did not touch page 1. Each
    // following step pairs the same two checks: own value back to default, next page's edit
    // intact.
    press(dlg, QDialogButtonBox::RestoreDefaults);
    EXPECT_EQ(w.pageNum, 1);
    EXPECT_EQ(w.title, CString("Assignment 2"));
    dlg.listWidget()->setCurrentRow(1);
    press(dlg, QDialogButtonBox::RestoreDefaults);
    EXPECT_EQ(w.title, CString("Assignment"));
    EXPECT_EQ(w.numChoices, 5);
    dlg.listWidget()->setCurrentRow(2);
    press(dlg, QDialogButtonBox::RestoreDefaults);
    EXPECT_EQ(w.numChoices, 4);
    EXPECT_EQ(w.margins.left, 1440);
    dlg.listWidget()->setCurrentRow(3);
    press(dlg, QDialogButtonBox::RestoreDefaults);
    EXPECT_EQ(w.margins.left, 972);
    EXPECT_EQ(w.tightLayout, 1);
    dlg.listWidget()->setCurrentRow(4);
    press(dlg, QDialogButtonBox::RestoreDefaults);
    EXPECT_EQ(w.tightLayout, 0);
    EXPECT_EQ(w.vectorStyle, 1);
    dlg.listWidget()->setCurrentRow(5);
    press(dlg, QDialogButtonBox::RestoreDefaults);
    EXPECT_EQ(w.vectorStyle, 0);
    // The last page is never reset, so its edit is the one left for OK to apply.
    EXPECT_EQ(w.plenartAutoSignOut, 1);

    press(dlg, QDialogButtonBox::Ok);
    EXPECT_EQ(applicationPreferences().plenartAutoSignOut, 1) << "the surviving edit is applied";
    EXPECT_EQ(stored("Defaults/PlenartAutoSignOut").toInt(), 1);
    // The sign-in step runs once because the automatic sign-out flag went from 0 to 1.
    EXPECT_EQ(assignment.signInApplied, 1);
}

TEST_F(PreferencesDialog, InvalidCustomLettersKeepTheDialogOpenOnTheirPage)
{
    MPreferencesDlg dlg(nullptr);
    auto* choices = page<MPreferencePageChoices>(dlg, 2);
    // Seven letters are neither five nor ten, so the page refuses them. Typing in this box is
    // enough to switch the page to custom letters, with no click on the radio button.
    QTest::keyClicks(choices->form().customLetters, "ABCDE - PQ");
    // Moving away first makes the index check below meaningful: page 2 can only be current again
    // because the refused OK brought it back.
    dlg.listWidget()->setCurrentRow(0);

    press(dlg, QDialogButtonBox::Ok);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.stackedWidget()->currentIndex(), 2);
    // Exactly one box is required before its title and text are read by index.
    ASSERT_EQ(prompter.titles.size(), 1);
    EXPECT_EQ(prompter.titles[0], QString("Multiple Choice Custom Letters"));
    EXPECT_EQ(
        prompter.texts[0],
        QString("The multiple-choice letters you entered will not be used.  You must enter\n"
                "five characters (like \"ABCDE\") or ten characters (like \"ABCDE - PQSRT\")"));
    EXPECT_EQ(applicationPreferences().letters, CString("ABCDE")) << "nothing applied";
    EXPECT_EQ(dlg.workingCopy().letters, CString("ABCDE - PQ")) << "the edit stays for correction";

    // The same dialog goes on with the text it kept: "ABCDE - PQ" plus "SRT" gives "ABCDE -
    // PQSRT", which has ten letters and is accepted.
    QTest::keyClicks(choices->form().customLetters, "SRT");
    press(dlg, QDialogButtonBox::Ok);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(applicationPreferences().letters, CString("ABCDE - PQSRT"));
    // A count of 1 also shows that the refused OK did not renumber anything.
    EXPECT_EQ(assignment.renumberings, 1);
    EXPECT_TRUE(assignment.modified);
}

// The default heading follows the preferences only while the assignment still carries the old
// default; an edited heading stays.
TEST_F(PreferencesDialog, NewDefaultHeadingReplacesOnlyAnUneditedHeading)
{
    const struct
    {
        bool editedBefore;
        const char* expectedTitle;
    } cases[] = {
        {false, "Quiz"},
        {true, "My own title"},
    };
    for (const auto& c : cases) {
        // OK in the first case leaves "Quiz" in force, so the record is set back before each case.
        // The heading is then rebuilt from it, so that it matches the old default again.
        applicationPreferences() = defaultPreferences();
        std::unique_ptr<MHeading> start(applicationPreferences().defaultHeading());
        assignment.heading = *start;
        // The fixture's assignment serves both cases, so its counters have to be cleared by hand.
        assignment.headingsSet = 0;
        assignment.changedSignals = 0;
        // The edit comes before the dialog opens. The heading then no longer equals the old
        // default, and OK has to leave it alone.
        if (c.editedBefore)
            assignment.heading.title = "My own title";

        MPreferencesDlg dlg(nullptr);
        auto* heading = page<MPreferencePageHeading>(dlg, 1);
        // Without the selection the typed text would be appended and give "AssignmentQuiz".
        heading->form().titleLineEdit->selectAll();
        QTest::keyClicks(heading->form().titleLineEdit, "Quiz");
        press(dlg, QDialogButtonBox::Ok);
        EXPECT_EQ(assignment.heading.title, CString(c.expectedTitle)) << c.editedBefore;
        EXPECT_EQ(assignment.headingsSet, c.editedBefore ? 0 : 1);
        EXPECT_EQ(assignment.changedSignals, 0) << "the heading alone announces nothing";
        EXPECT_FALSE(assignment.modified);
    }
}

// What each changed preference does to the open assignment.
TEST_F(PreferencesDialog, AppliedChangesByPreference)
{
    // In the expected values, -1 for numChoicesForAll means that the call is not made.
    const struct
    {
        const char* what;
        // The edits go straight into the working copy, so a case can use values that the controls
        // may not offer, such as a flag of 7.
        std::function<void(MPreferences&)> edit;
        int changedSignals;
        bool modified;
        int numChoicesForAll;
        int renumberings;
        int signInApplied;
    } cases[] = {
        {"letters only", [](MPreferences& w) { w.letters = "FGHIJ - ABCDE"; }, 1, true, -1, 1, 0},
        {"choices only", [](MPreferences& w) { w.numChoices = 5; }, 1, true, 5, 0, 0},
        {"both", [](MPreferences& w) { w.numChoices = 3, w.letters = "ABCDE - FGHIJ"; }, 1, true, 3,
         1, 0},
        {"tight only", [](MPreferences& w) { w.tightLayout = 1; }, 1, false, -1, 0, 0},
        {"thickness only", [](MPreferences& w) { w.lineThickness = 2.0; }, 0, false, -1, 0, 0},
        {"remember e-mail off", [](MPreferences& w) { w.plenartRememberEmail = 0; }, 0, false, -1,
         0, 1},
        {"e-mail flag 1 -> 7 is no change", [](MPreferences& w) { w.plenartRememberEmail = 7; }, 0,
         false, -1, 0, 0},
    };
    for (const auto& c : cases) {
        applicationPreferences() = defaultPreferences();
        // A new recorder for each case starts with all counters at their initial values, so
        // nothing has to be cleared between cases.
        RecordingAssignment fresh;
        // The copied heading equals the default one, which keeps the heading step quiet in these
        // cases.
        fresh.heading = assignment.heading;
        // This stands in front of the fixture's assignment until the iteration ends. It is
        // declared before the dialog, so it outlives it.
        MOpenAssignmentLinkScope scope(&fresh);
        MPreferencesDlg dlg(nullptr);
        c.edit(dlg.workingCopy());
        press(dlg, QDialogButtonBox::Ok);
        // In the "both" case two preferences change but one signal is expected: the number of
        // choices is set to 3, the questions are renumbered once, and the change is announced once
        // for the two together.
        EXPECT_EQ(fresh.changedSignals, c.changedSignals) << c.what;
        // Tight layout is announced but does not mark the assignment modified, while new letters
        // or a new number of choices do both.
        EXPECT_EQ(fresh.modified, c.modified) << c.what;
        EXPECT_EQ(fresh.numChoicesForAll, c.numChoicesForAll) << c.what;
        EXPECT_EQ(fresh.renumberings, c.renumberings) << c.what;
        // The flags are compared as on or off, not by number: 1 and 7 are both on, so no sign-in
        // step follows, while 1 to 0 gives one.
        EXPECT_EQ(fresh.signInApplied, c.signInApplied) << c.what;
        // The layout flag is handed over in all cases, 1 in the tight case and 0 in the others.
        EXPECT_EQ(fresh.tightLayout, applicationPreferences().tightLayout) << c.what;
    }
    // An earlier case put 2.0 in force. Later cases start from the default record again, and their
    // OK hands over 1.0, so the factor follows the record on each OK.
    EXPECT_DOUBLE_EQ(MFigurePreferences::lineThicknessFactor(), 1.0)
        << "the last case left the default thickness in force";
}

TEST_F(PreferencesDialog, NotationAndThicknessInForceReachPaintingAndTypesetting)
{
    MPreferencesDlg dlg(nullptr);
    page<MPreferencePageFunctions>(dlg, 5)->form().bracket->click();
    page<MPreferencePageFunctions>(dlg, 5)->form().combFunction->click();
    // The second entry of the boldness list stands for 1.4 and the third for 2.0, as the round
    // trip test shows.
    page<MPreferencePageGeneral>(dlg, 0)->form().lineBoldness->setCurrentIndex(1);
    press(dlg, QDialogButtonBox::Ok);
    // The default style is 3, so 1 can only come from the bracket button. These settings are
    // static and outlive the dialog, which is why TearDown sets them back.
    EXPECT_EQ(MTextPreferences::greatIntStyle(), 1);
    EXPECT_EQ(MTextPreferences::combinatoricsStyle(), 1);
    EXPECT_DOUBLE_EQ(MFigurePreferences::lineThicknessFactor(), 1.4);
    EXPECT_EQ(stored("Defaults/LineThickness").toInt(), 140);
}

// OK compares the final value with the one in force and does not track edits, so a change that was
// undone counts as none.
TEST_F(PreferencesDialog, TightThenSpaciousAgainChangesNothing)
{
    MPreferencesDlg dlg(nullptr);
    auto* layout = page<MPreferencePageLayout>(dlg, 4);
    layout->form().tight->click();
    layout->form().spacious->click();
    press(dlg, QDialogButtonBox::Ok);
    EXPECT_EQ(assignment.changedSignals, 0);
    EXPECT_FALSE(assignment.modified);
}

TEST_F(PreferencesDialog, CancelStillStoresLetterModeAndMarginUnits)
{
    {
        // The inner block destroys the first dialog before the store is read and a second one is
        // opened.
        MPreferencesDlg dlg(nullptr);
        QTest::keyClicks(page<MPreferencePageChoices>(dlg, 2)->form().customLetters, "VWXYZ");
        page<MPreferencePageMargins>(dlg, 3)->form().unitsCombo->setCurrentIndex(1);
        press(dlg, QDialogButtonBox::Cancel);
    }
    EXPECT_TRUE(stored("Defaults/CustomLetters").toBool());
    EXPECT_EQ(stored("Defaults/MarginUnits").toInt(), 1);
    // The typed letters themselves are dropped. Only the choice of custom letters survives Cancel,
    // as the flag checked above.
    EXPECT_FALSE(MPreferences::openNamedStore()->contains("Defaults/Letters"));
    EXPECT_EQ(applicationPreferences().letters, CString("ABCDE"));

    // The next opening shows the custom letters selected, holding the letters in force, and
    // the margins in force in centimetres.
    MPreferencesDlg again(nullptr);
    auto* choices = page<MPreferencePageChoices>(again, 2);
    EXPECT_TRUE(choices->form().customLettersRadio->isChecked());
    // "VWXYZ" is gone: the box is filled from the letters in force, which Cancel left at "ABCDE".
    EXPECT_EQ(choices->form().customLetters->text(), QString("ABCDE"));
    auto* margins = page<MPreferencePageMargins>(again, 3);
    EXPECT_EQ(margins->form().unitsCombo->currentIndex(), 1);
    // The default 972 units are 0.675 inch, and 0.675 times 2.54 is 1.7145 cm, which the box holds
    // as 1.714.
    EXPECT_DOUBLE_EQ(margins->form().leftMargin->value(), 1.714);
}

// The default link erases what the online sign-in options no longer allow to keep.
TEST_F(PreferencesDialog, SignInOptionsEraseStoredEmailAndToken)
{
    // A null link takes the fixture's recorder out of the way, so current() gives the program's
    // own link.
    MOpenAssignmentLinkScope realLink(nullptr);
    // The four rows are all combinations of the two flags. They show that the e-mail depends on
    // the first flag alone and the token on the second alone.
    const struct
    {
        int rememberEmail;
        int autoSignOut;
        bool emailKept;
        bool tokenKept;
    } cases[] = {
        {1, 0, true, true},
        {0, 0, false, true},
        {1, 1, true, false},
        {0, 1, false, false},
    };
    for (const auto& c : cases) {
        {
            // Both entries are written again for each case, since an earlier case may have erased
            // them.
            auto store = MPreferences::openNamedStore();
            store->setValue("Plenart/email", "teacher@example.org");
            store->setValue("Plenart/token", "abc");
        }
        // The flags go directly into the record in force and the step is called by hand, so no
        // dialog is involved in this test.
        applicationPreferences().plenartRememberEmail = c.rememberEmail;
        applicationPreferences().plenartAutoSignOut = c.autoSignOut;
        MOpenAssignmentLink::current()->applySignInPreferences();
        auto store = MPreferences::openNamedStore();
        EXPECT_EQ(store->contains("Plenart/email"), c.emailKept) << c.rememberEmail;
        EXPECT_EQ(store->contains("Plenart/token"), c.tokenKept) << c.autoSignOut;
    }
}

// The same steps on the program's own open assignment: what each change announces and whether it
// marks the assignment modified.
TEST_F(PreferencesDialog, AppliedToTheOpenAssignment)
{
    MOpenAssignmentLinkScope realLink(nullptr);
    const struct
    {
        const char* what;
        std::function<void(MPreferences&)> edit;
        int changed;
        bool modified;
        const char* title;
    } cases[] = {
        {"nothing", [](MPreferences&) {}, 0, false, "Assignment"},
        {"tight layout", [](MPreferences& w) { w.tightLayout = 1; }, 1, false, "Assignment"},
        {"letters", [](MPreferences& w) { w.letters = "ABCDE - FGHIJ"; }, 1, true, "Assignment"},
        {"choices", [](MPreferences& w) { w.numChoices = 5; }, 1, true, "Assignment"},
        {"default title", [](MPreferences& w) { w.title = "Quiz"; }, 0, false, "Quiz"},
    };
    for (const auto& c : cases) {
        // The record must be reset before the document, because resetFromPreferences takes the
        // heading and layout from it. The previous case left its own edit in force.
        applicationPreferences() = defaultPreferences();
        MDocument& document = applicationDocument();
        document.resetFromPreferences();
        document.notifyChanged(false);
        // The spies are created after the reset and notifyChanged, so a signal sent by those calls
        // is not counted and the totals cover the dialog alone.
        QSignalSpy changed(&document, &MDocument::changed);
        QSignalSpy paperChanged(&document, &MDocument::paperChanged);

        MPreferencesDlg dlg(nullptr);
        c.edit(dlg.workingCopy());
        press(dlg, QDialogButtonBox::Ok);
        EXPECT_EQ(changed.count(), c.changed) << c.what;
        // None of these cases edits the paper or the margins, so the paper signal has to stay
        // silent.
        EXPECT_EQ(paperChanged.count(), 0) << c.what;
        EXPECT_EQ(document.isModified(), c.modified) << c.what;
        // In the last case the title becomes "Quiz" with no signal and no modified mark, the same
        // silent replacement that the recorder showed.
        EXPECT_EQ(document.heading().title, CString(c.title)) << c.what;
        EXPECT_EQ(document.tightLayout(), applicationPreferences().tightLayout) << c.what;
    }
    applicationDocument().resetFromPreferences();
}

// The generators and the document sit below the application and read its record as installed:
// what OK puts in force is what a new question and a new assignment take.
TEST_F(PreferencesDialog, ValuesInForceReachNewQuestionsAndNewAssignments)
{
    MOpenAssignmentLinkScope realLink(nullptr);
    MPreferencesDlg dlg(nullptr);
    // All three values differ from the defaults of 4, "Assignment" and 0, so finding them later
    // proves that they came through OK.
    dlg.workingCopy().numChoices = 3;
    dlg.workingCopy().title = "Quiz";
    dlg.workingCopy().tightLayout = 1;
    press(dlg, QDialogButtonBox::Ok);

    EXPECT_EQ(preferredNumChoices(), 3);
    // A separate document, not the open one that OK has just updated, so its values have to come
    // from the preferences.
    MDocument fresh;
    fresh.resetFromPreferences();
    EXPECT_EQ(fresh.heading().title, CString("Quiz"));
    EXPECT_EQ(fresh.tightLayout(), 1);
    applicationDocument().resetFromPreferences();
}

// Every page's values go into the store on OK and come back into the controls on the next
// opening.
TEST_F(PreferencesDialog, EveryPageRoundTripsThroughTheStore)
{
    {
        MPreferencesDlg dlg(nullptr);
        auto* general = page<MPreferencePageGeneral>(dlg, 0);
        general->form().printPageNumbers->click();
        general->form().checkForUpdates->click();
        // The list index is the stored method here, and 0 differs from the default of 2, which
        // means ask.
        general->form().mergeMethodCombo->setCurrentIndex(0);
        general->form().lineBoldness->setCurrentIndex(2);
        auto* heading = page<MPreferencePageHeading>(dlg, 1);
        // The box is cleared first so that the typed text stands alone.
        heading->form().subtitleLineEdit->clear();
        QTest::keyClicks(heading->form().subtitleLineEdit, "Geometry 9");
        // Typing a label also turns the additional line on: its check box is not clicked, yet the
        // stored flag is expected to be 1.
        QTest::keyClicks(heading->form().additionalLineEdit, "Score");
        heading->form().showVersionNumber->click();
        auto* choices = page<MPreferencePageChoices>(dlg, 2);
        choices->form().numChoices->setCurrentIndex(1);
        choices->form().noneOfThese->setCurrentIndex(2);
        choices->form().letterChoices->setCurrentIndex(4);
        // The box is on by default, so one click turns it off, and it is stored as scramble 0.
        choices->form().alwaysChangeAnswers->click();
        auto* margins = page<MPreferencePageMargins>(dlg, 3);
        // List position and stored value differ for the paper size: index 1 is stored as 0. The
        // orientation below keeps the same number in both.
        margins->form().paperSize->setCurrentIndex(1);
        margins->form().pageOrientation->setCurrentIndex(1);
        page<MPreferencePageLayout>(dlg, 4)->form().tight->click();
        auto* notation = page<MPreferencePageFunctions>(dlg, 5);
        notation->form().hollow->click();
        notation->form().combFunction->click();
        notation->form().vectArrow->click();
        auto* online = page<MPreferencePagePlenart>(dlg, 6);
        online->rememberEmail()->click();
        press(dlg, QDialogButtonBox::Ok);
        // The checks below read what OK stored, so they make no sense unless the dialog was
        // accepted.
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
    }

    MPreferences back;
    // Loading into a separate record tests the store itself. The record in force already holds the
    // same values and would hide a missing key.
    back.load(*MPreferences::openNamedStore());
    EXPECT_EQ(back.pageNum, 0);
    EXPECT_EQ(back.autoCheckForUpdates, 0);
    EXPECT_EQ(back.mergeMethod, 0);
    EXPECT_DOUBLE_EQ(back.lineThickness, 2.0);
    EXPECT_EQ(back.subtitle, CString("Geometry 9"));
    EXPECT_EQ(back.additionalLineLabel, CString("Score"));
    EXPECT_EQ(back.additionalLine, 1);
    EXPECT_EQ(back.version, 0);
    EXPECT_EQ(back.numChoices, 3);
    EXPECT_EQ(back.noneOfThese, 2);
    EXPECT_EQ(back.letters, CString("FGHIJ - ABCDE"));
    EXPECT_EQ(back.scramble, 0);
    EXPECT_EQ(back.defaultPageSize, 0);
    EXPECT_EQ(back.defaultPageOrientation, 1);
    // No margin is typed in this test. The left one follows the change of paper size and
    // orientation to 0.3 inch, and 0.3 times 1440 is 432, while the top one keeps the default 972.
    EXPECT_EQ(back.margins.left, 432);
    EXPECT_EQ(back.margins.top, 972);
    EXPECT_EQ(back.tightLayout, 1);
    EXPECT_EQ(back.greatIntStyle, 2);
    EXPECT_EQ(back.combinatoricsStyle, 1);
    EXPECT_EQ(back.vectorStyle, 1);
    EXPECT_EQ(back.plenartRememberEmail, 0);

    // The dialog fills its controls from the record in force, not from the store, so the loaded
    // values have to be put there before it opens.
    applicationPreferences() = back;
    MPreferencesDlg again(nullptr);
    auto* general = page<MPreferencePageGeneral>(again, 0);
    EXPECT_FALSE(general->form().printPageNumbers->isChecked());
    EXPECT_FALSE(general->form().checkForUpdates->isChecked());
    EXPECT_EQ(general->form().mergeMethodCombo->currentIndex(), 0);
    EXPECT_EQ(general->form().lineBoldness->currentIndex(), 2);
    auto* heading = page<MPreferencePageHeading>(again, 1);
    EXPECT_EQ(heading->form().subtitleLineEdit->text(), QString("Geometry 9"));
    EXPECT_TRUE(heading->form().showAdditionalLine->isChecked());
    EXPECT_FALSE(heading->form().showVersionNumber->isChecked());
    auto* choices = page<MPreferencePageChoices>(again, 2);
    // The visible text is checked here, not the index, which ties the stored number 3 to the entry
    // the user sees.
    EXPECT_EQ(choices->form().numChoices->currentText(), QString("Three"));
    EXPECT_EQ(choices->form().noneOfThese->currentText(), QString("Always"));
    EXPECT_EQ(choices->form().letterChoices->currentText(), QString("FGHIJ - ABCDE"));
    EXPECT_FALSE(choices->form().alwaysChangeAnswers->isChecked());
    auto* margins = page<MPreferencePageMargins>(again, 3);
    EXPECT_EQ(margins->form().paperSize->currentIndex(), 1);
    EXPECT_EQ(margins->form().pageOrientation->currentIndex(), 1);
    // The stored 432 units come back as 432 / 1440 = 0.3, shown in inches because this test leaves
    // the margin units alone.
    EXPECT_DOUBLE_EQ(margins->form().leftMargin->value(), 0.3);
    EXPECT_TRUE(page<MPreferencePageLayout>(again, 4)->form().tight->isChecked());
    auto* notation = page<MPreferencePageFunctions>(again, 5);
    EXPECT_TRUE(notation->form().hollow->isChecked());
    EXPECT_TRUE(notation->form().combFunction->isChecked());
    EXPECT_TRUE(notation->form().vectArrow->isChecked());
    EXPECT_FALSE(page<MPreferencePagePlenart>(again, 6)->rememberEmail()->isChecked());
}

} // namespace
