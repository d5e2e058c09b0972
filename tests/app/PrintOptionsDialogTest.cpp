// The printing options: what a fresh store shows, the switches between controls, the results the
// print command reads, and what is remembered on OK only.
#include "PreferencesDialogSupport.h"

#include "MPrintOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using PrintOptionsDialog = PreferencesDialogFixture;

TEST_F(PrintOptionsDialog, FreshStoreShowsTheDefaults)
{
    MPrintOptionsDlg dlg(nullptr);
    const auto& f = dlg.form();
    EXPECT_EQ(dlg.windowTitle(), QString("Printing Options"));
    EXPECT_EQ(f.toPrint->currentText(), QString("Print assignment and answers"));
    EXPECT_EQ(f.ansFormat->currentText(), QString("Answers in context"));
    EXPECT_EQ(f.numVersions->text(), QString("1"));
    EXPECT_FALSE(f.scrambleChoices->isChecked());
    EXPECT_FALSE(f.scrambleQuestions->isChecked());
    // The surrounding variationBox is disabled, which makes isEnabled() false for everything in
    // it. isEnabledTo() leaves the box's own state out and so tells whether scrambleType itself
    // was switched off.
    EXPECT_FALSE(f.scrambleType->isEnabledTo(f.variationBox));
    EXPECT_TRUE(f.regenQuestions->isChecked());
    EXPECT_FALSE(f.saveVersions->isChecked());
    EXPECT_FALSE(f.variationBox->isEnabled());
    EXPECT_EQ(dlg.versionCount(), 1);
    EXPECT_EQ(dlg.answerMode(), 2);
    EXPECT_TRUE(dlg.printsQuestions());
    EXPECT_FALSE(dlg.savesVersions());
    // The 1 stands for regenQuestions, checked by default. The flags are worked out from the
    // controls even while the box around them is disabled.
    EXPECT_EQ(dlg.variationFlags(), 1);
}

TEST_F(PrintOptionsDialog, WhatToPrintDecidesTheAnswerMode)
{
    // With toPrint at 0 or 2 the answer mode is the format's index. With 1 it is 3 whatever the
    // format, and the format control is switched off. Only 2 leaves the questions out.
    const struct
    {
        int toPrint;
        int ansFormat;
        int answerMode;
        bool formatEnabled;
        bool questions;
    } cases[] = {
        {0, 0, 0, true, true},  {0, 1, 1, true, true},  {0, 2, 2, true, true},
        {1, 0, 3, false, true}, {1, 2, 3, false, true}, {2, 1, 1, true, false},
    };
    for (const auto& c : cases) {
        MPrintOptionsDlg dlg(nullptr);
        // The format is set in the rows that end up disabling it too: {1, 2} must still give 3, so
        // a leftover index has no say in the mode.
        dlg.form().ansFormat->setCurrentIndex(c.ansFormat);
        dlg.form().toPrint->setCurrentIndex(c.toPrint);
        EXPECT_EQ(dlg.answerMode(), c.answerMode) << c.toPrint << c.ansFormat;
        EXPECT_EQ(dlg.form().ansFormat->isEnabled(), c.formatEnabled) << c.toPrint;
        EXPECT_EQ(dlg.printsQuestions(), c.questions) << c.toPrint;
    }
}

TEST_F(PrintOptionsDialog, NumberOfVersionsAndTheVariationBox)
{
    MPrintOptionsDlg dlg(nullptr);
    QLineEdit* versions = dlg.form().numVersions;
    // The key presses go through the field as a user's would, so its input rules apply; setText()
    // would bypass a validator. Selecting everything first lets one Delete empty the field.
    versions->selectAll();
    QTest::keyClick(versions, Qt::Key_Delete);
    EXPECT_TRUE(versions->text().isEmpty());
    EXPECT_FALSE(dlg.form().variationBox->isEnabled()) << "an empty field leaves the box";
    // An empty field counts as one version, so the caller gets a usable number while the user is
    // still typing.
    EXPECT_EQ(dlg.versionCount(), 1);
    QTest::keyClicks(versions, "2");
    EXPECT_TRUE(dlg.form().variationBox->isEnabled());
    EXPECT_EQ(dlg.versionCount(), 2);
    // Emptying the field keeps the box in whichever state it had: disabled after the starting 1,
    // enabled after the 2 typed above. Only a new number switches it.
    QTest::keyClick(versions, Qt::Key_Backspace);
    EXPECT_TRUE(dlg.form().variationBox->isEnabled()) << "emptied again: unchanged";
    QTest::keyClicks(versions, "1");
    EXPECT_FALSE(dlg.form().variationBox->isEnabled());

    // The first digit must be 1 to 9 and at most two digits fit. A refused key is dropped and
    // typing goes on: "05" keeps the 5, and "123" stops at 12.
    const struct
    {
        const char* typed;
        const char* kept;
    } typing[] = {{"0", ""}, {"05", "5"}, {"123", "12"}, {"99", "99"}, {"a7", "7"}};
    for (const auto& t : typing) {
        // Without this the next row's keys would be added to the text left by the last one.
        versions->clear();
        QTest::keyClicks(versions, t.typed);
        EXPECT_EQ(versions->text(), QString(t.kept)) << t.typed;
    }
}

TEST_F(PrintOptionsDialog, VariationFlags)
{
    // The flags add up: 1 for regenQuestions, 2 for scrambleChoices, and 4, 8 or 16 for
    // scrambleType 0, 1 or 2. With all on and type 2 that is 1 + 2 + 16 = 19. The type counts only
    // while scrambleQuestions is checked, so the last row gives 0.
    const struct
    {
        bool regen, choices, questions;
        int type;
        int flags;
    } cases[] = {
        {true, false, false, 0, 1},  {false, true, false, 0, 2},  {false, false, true, 0, 4},
        {false, false, true, 1, 8},  {false, false, true, 2, 16}, {true, true, true, 2, 19},
        {false, false, false, 2, 0},
    };
    for (const auto& c : cases) {
        MPrintOptionsDlg dlg(nullptr);
        dlg.form().regenQuestions->setChecked(c.regen);
        dlg.form().scrambleChoices->setChecked(c.choices);
        dlg.form().scrambleQuestions->setChecked(c.questions);
        dlg.form().scrambleType->setCurrentIndex(c.type);
        EXPECT_EQ(dlg.form().scrambleType->isEnabledTo(dlg.form().variationBox), c.questions);
        EXPECT_EQ(dlg.variationFlags(), c.flags) << c.regen << c.choices << c.questions << c.type;
    }
}

TEST_F(PrintOptionsDialog, RemembersOnOkOnly)
{
    // Both dialogs get the same choices, so the button pressed is the only difference between
    // them. It also alters saveVersions and numVersions, which must come back at their starting
    // values even after OK.
    const auto choose = [](MPrintOptionsDlg& dlg) {
        dlg.form().toPrint->setCurrentIndex(1);
        dlg.form().ansFormat->setCurrentIndex(0);
        dlg.form().scrambleChoices->setChecked(true);
        dlg.form().scrambleQuestions->setChecked(true);
        dlg.form().scrambleType->setCurrentIndex(2);
        dlg.form().regenQuestions->setChecked(false);
        dlg.form().saveVersions->setChecked(true);
        QTest::keyClicks(dlg.form().numVersions, "3");
    };
    {
        MPrintOptionsDlg dlg(nullptr);
        choose(dlg);
        dlg.form().buttonBox->button(QDialogButtonBox::Cancel)->click();
    }
    // Looks for the whole group, so a single key written on Cancel would be found, whatever its
    // name.
    EXPECT_FALSE(MPreferences::openNamedStore()->childGroups().contains("PrintOptions"));
    {
        MPrintOptionsDlg dlg(nullptr);
        choose(dlg);
        dlg.form().buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    // Reads the store directly, so a key renamed in both reading and writing would still fail
    // here, although the dialog below would look right.
    EXPECT_EQ(stored("PrintOptions/WhatToPrint").toInt(), 1);
    EXPECT_EQ(stored("PrintOptions/ansFormat").toInt(), 0);
    EXPECT_EQ(stored("PrintOptions/scrambleType").toInt(), 2);

    MPrintOptionsDlg again(nullptr);
    const auto& f = again.form();
    EXPECT_EQ(f.toPrint->currentIndex(), 1);
    // Follows from the restored toPrint index of 1: the switches between controls must also take
    // effect while the dialog is being filled.
    EXPECT_FALSE(f.ansFormat->isEnabled());
    EXPECT_EQ(f.ansFormat->currentIndex(), 0);
    EXPECT_TRUE(f.scrambleChoices->isChecked());
    EXPECT_TRUE(f.scrambleQuestions->isChecked());
    EXPECT_TRUE(f.scrambleType->isEnabledTo(f.variationBox));
    EXPECT_EQ(f.scrambleType->currentIndex(), 2);
    EXPECT_FALSE(f.regenQuestions->isChecked());
    EXPECT_FALSE(f.saveVersions->isChecked()) << "not remembered";
    EXPECT_EQ(f.numVersions->text(), QString("1")) << "always starts at one";
    EXPECT_FALSE(f.variationBox->isEnabled());
}

} // namespace
