// The about box: its texts from the program information, the banner for each pixel ratio and the
// link to Qt's own about box.
#include "MAboutBox.h"
#include "MScalingPixmapWidget.h"
#include "MVersion.h"
#include "StartupGlobals.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(AboutBox, TextsAndLayout)
{
    // Registered before the box is built, so the picture behind the banner sizes checked below can
    // be loaded.
    registerCompiledResources();
    MAboutBox box(nullptr);
    const auto& f = box.form();
    EXPECT_EQ(box.objectName(), QString("MAboutBox"));
    EXPECT_EQ(box.windowTitle(), QString("About Ondrel Geometry"));
    EXPECT_EQ(f.name->text(), QString("Ondrel Geometry"));
    EXPECT_EQ(f.label->text(), QString(" - "));
    EXPECT_EQ(f.version->text(), QString("Version 2.52"));
    EXPECT_EQ(f.pushButton->text(), QString("OK"));
    for (QLabel* notice : {f.wyCopyright, f.qtLabel, f.digiaCopyright})
        EXPECT_EQ(notice->styleSheet(), QString("QLabel {color: gray;}"));
    EXPECT_TRUE(f.qtLabel->text().startsWith("This software uses the "));
    EXPECT_TRUE(f.qtLabel->text().contains("href=\"Qt\""));
    EXPECT_TRUE(f.qtLabel->text().contains("color:gray;"));
    EXPECT_TRUE(f.qtLabel->text().endsWith(" under the GNU LGPL version 2.1."));
    EXPECT_EQ(f.banner->aspectMode(), int(Qt::KeepAspectRatioByExpanding));
    EXPECT_EQ(f.banner->sizeHint(), QSize(535, 115));
    EXPECT_TRUE(f.banner->hasHeightForWidth());
    // The height keeps the banner's 535 to 115 proportion: twice the width, 1070, needs twice the
    // height, 230.
    EXPECT_EQ(f.banner->heightForWidth(1070), 230);

    // click() runs its handlers before it returns, so the result can be read without exec(). A new
    // dialog's result is Rejected, so Accepted has to come from the button.
    f.pushButton->click();
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(AboutBox, BannerForEachPixelRatio)
{
    registerCompiledResources();
    const QPixmap normal = MAboutBox::bannerFor(1.0);
    ASSERT_FALSE(normal.isNull());
    EXPECT_EQ(normal.size(), QSize(535, 115));
    const QPixmap twice = MAboutBox::bannerFor(2.0);
    // At a device pixel ratio of 2.0 these pixels cover the same room: 1070 / 2 = 535 and 230 / 2
    // = 115.
    EXPECT_EQ(twice.size(), QSize(1070, 230));
    EXPECT_DOUBLE_EQ(twice.devicePixelRatioF(), 2.0);
    MScalingPixmapWidget one, two;
    one.setPixmap(normal);
    two.setPixmap(twice);
    EXPECT_EQ(one.sizeHint(), two.sizeHint()) << "the same room at either ratio";
    for (double ratio : {1.5, 3.0})
        EXPECT_EQ(MAboutBox::bannerFor(ratio).size(), QSize(535, 115)) << ratio;
}

TEST(AboutBox, VersionWithAtLeastTwoParts)
{
    // The second part is padded to two digits, so 5 reads "05" and 0 reads "00"; the two trailing
    // zero parts do not appear.
    const struct
    {
        MVersion version;
        const char* text;
    } cases[] = {
        {MVersion(2, 52, 0, 0), "Version 2.52"},
        {MVersion(3, 5, 0, 0), "Version 3.05"},
        {MVersion(1, 0, 0, 0), "Version 1.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MAboutBox::versionText(c.version), QString(c.text));
}

TEST(AboutBox, QtLinkOpensQtsAboutBoxOnTop)
{
    MAboutBox box(nullptr);
    box.show();
    QString title;
    QWidget* owner = nullptr;
    // Queued before the signal, because the modal box runs its own event loop and holds up the
    // emit. The timer fires inside that loop and closes the box. With no modal box up, title stays
    // empty and owner null, so the checks below fail.
    QTimer::singleShot(0, [&] {
        if (QWidget* shown = QApplication::activeModalWidget()) {
            title = shown->windowTitle();
            owner = shown->parentWidget();
            shown->close();
        }
    });
    emit box.form().qtLabel->linkActivated(QStringLiteral("Qt"));
    EXPECT_EQ(title, QString("About Qt"));
    EXPECT_EQ(owner, &box);
    EXPECT_TRUE(box.isVisible()) << "back to the about box";
}

} // namespace
