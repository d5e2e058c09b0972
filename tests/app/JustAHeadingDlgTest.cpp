// The not-a-topic notice: its form, and how OK, a cleared box and Escape leave the preference.

#include "MJustAHeadingDlg.h"
#include "MainWindowTestSupport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(JustAHeadingDlgTest, FormTexts)
{
    MJustAHeadingDlg dialog(nullptr);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("MJustAHeadingDlg"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Not a Topic"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("What you selected is just a heading.  Please select a "
                                            "topic below this heading to generate questions."));
    EXPECT_TRUE(label->wordWrap());
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("dontShowAgain"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Don't show this again"));
    EXPECT_TRUE(box->isChecked());
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(buttons);
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok);
}

// OK with the box ticked turns the notice off and saves; a cleared box or Escape leave it on and
// save nothing.
TEST(JustAHeadingDlgTest, ClosingDecidesThePreference)
{
    struct Case
    {
        bool ticked;
        bool pressOk;
        qint32 after;
        bool saved;
    };
    const Case cases[] = {
        {true, true, 0, true},
        {false, true, 1, false},
        {true, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ticked << c.pressOk);
        PreferencesScope preferences;
        applicationPreferences().warnOnHeadingClick = 1;
        MPreferences::openNamedStore()->clear();

        MJustAHeadingDlg dialog(nullptr);
        dialog.findChild<QCheckBox*>(QStringLiteral("dontShowAgain"))->setChecked(c.ticked);
        dialog.show();
        if (c.pressOk)
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(applicationPreferences().warnOnHeadingClick, c.after);
        auto store = MPreferences::openNamedStore();
        EXPECT_EQ(store->contains(QStringLiteral("Defaults/WarnOnHeadingClick")), c.saved);
        if (c.saved) {
            EXPECT_EQ(store->value(QStringLiteral("Defaults/WarnOnHeadingClick")).toInt(), 0);
        }
    }
}

} // namespace
