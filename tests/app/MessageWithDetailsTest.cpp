// The message box with collapsible details, and the section that folds them away.
#include "MMessageWithDetailsDlg.h"
#include "Section.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The labels and the layout start without a parent; they get one when the layout is set on a
// widget, so the result must be handed to a section.
QVBoxLayout* linesLayout(int lines)
{
    auto* layout = new QVBoxLayout;
    for (int i = 0; i < lines; ++i)
        layout->addWidget(new QLabel(QStringLiteral("line %1").arg(i)));
    return layout;
}

} // namespace

TEST(MessageWithDetails, WithoutDetailsOnlyTheMessageAndOk)
{
    MMessageWithDetailsDlg dialog("Posting failed.", "", "Post Assignment", nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Post Assignment");
    EXPECT_EQ(dialog.findChild<QLabel*>("messageLabel")->text(), "Posting failed.");
    // Without details no section is built at all, so there is nothing to find and the pointer
    // stays null.
    EXPECT_EQ(dialog.findChild<Section*>(), nullptr);
    EXPECT_EQ(dialog.detailsSection, nullptr);
    const auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_TRUE(buttons);
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok);
    // The customize hint turns off the default title-bar buttons; the close button stays away only
    // while its own hint is missing as well.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::CustomizeWindowHint);
}

TEST(MessageWithDetails, DetailsSitBetweenMessageAndButtonsReadOnly)
{
    // Line breaks and a word of 40 letters must come back unchanged, so wrapping on screen may not
    // alter the text.
    const QString details = QStringLiteral("Server said:\n") + QString(40, 'x') + "\nline three";
    MMessageWithDetailsDlg dialog("Posting failed.", details, "Post Assignment", nullptr);
    ASSERT_TRUE(dialog.detailsSection);
    auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout());
    ASSERT_TRUE(layout);
    // Index 0 is the message and the buttons follow, which leaves 1 for the section.
    EXPECT_EQ(layout->indexOf(dialog.detailsSection), 1);
    EXPECT_EQ(dialog.detailsSection->findChild<QToolButton*>()->text(), "Details");
    EXPECT_EQ(dialog.detailsText->toPlainText(), details);
    // This is stricter than read-only: the text can't even be selected. The cursor is read from
    // the viewport, because that is the widget under the mouse in a scrolling text edit.
    EXPECT_EQ(dialog.detailsText->textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_EQ(dialog.detailsText->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(dialog.detailsText->viewport()->cursor().shape(), Qt::ArrowCursor);
    // Collapsed until the title is clicked.
    EXPECT_EQ(dialog.detailsSection->findChild<QScrollArea*>()->maximumHeight(), 0);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The heights the animation runs between, read at its ends and middle by setting its time.
TEST(CollapsibleSection, OpensToTheContentsHeightAndBackFromWhereItIs)
{
    Section section("Details", 100, nullptr);
    auto* button = section.findChild<QToolButton*>();
    auto* area = section.findChild<QScrollArea*>();
    auto* animation = section.findChild<QParallelAnimationGroup*>();
    ASSERT_TRUE(button && area && animation);
    EXPECT_EQ(button->text(), "Details");
    EXPECT_TRUE(button->isCheckable());
    EXPECT_EQ(button->arrowType(), Qt::RightArrow);

    QVBoxLayout* content = linesLayout(6);
    section.setContentLayout(content);
    const int contentHeight = content->sizeHint().height();
    // The height of the section without its contents, taken while it is closed. Later heights are
    // checked as this plus the contents' height.
    const int collapsed = section.sizeHint().height() - area->maximumHeight();
    ASSERT_GT(contentHeight, 0);
    EXPECT_EQ(area->maximumHeight(), 0);

    button->click();
    EXPECT_EQ(button->arrowType(), Qt::DownArrow);
    EXPECT_EQ(animation->direction(), QAbstractAnimation::Forward);
    EXPECT_EQ(animation->duration(), 100);
    // Setting the time applies the animated values at once, so the test needs neither an event
    // loop nor real waiting. 100 is the full duration and therefore the open end.
    animation->setCurrentTime(100);
    EXPECT_EQ(area->maximumHeight(), contentHeight);
    // Minimum and maximum run together, so the section has one fixed height at each moment.
    EXPECT_EQ(section.minimumHeight(), collapsed + contentHeight);
    EXPECT_EQ(section.maximumHeight(), collapsed + contentHeight);

    // Closing: half way, then a second quick click turns it round from there.
    button->click();
    EXPECT_EQ(button->arrowType(), Qt::RightArrow);
    // A closing run counts its time down from 100, so 50 is half way. Only the strict bounds are
    // checked, which leaves the easing curve free.
    animation->setCurrentTime(50);
    const int halfway = area->maximumHeight();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, contentHeight);
    button->click();
    EXPECT_EQ(animation->direction(), QAbstractAnimation::Forward);
    // The turn keeps the time reached, so the height goes on from the same value without a jump.
    EXPECT_EQ(animation->currentTime(), 50);
    EXPECT_EQ(area->maximumHeight(), halfway);
    animation->setCurrentTime(0);
    EXPECT_EQ(area->maximumHeight(), 0);
    EXPECT_EQ(section.maximumHeight(), collapsed);
    // Time 0 is the start of a forward run, not its end, so the animation is still running and has
    // to be stopped.
    animation->stop();
}

TEST(CollapsibleSection, NewContentReplacesTheOld)
{
    Section section("Details", 100, nullptr);
    // The pointer clears itself when its layout is destroyed, which tells a deleted layout from
    // one merely taken off.
    QPointer<QVBoxLayout> first = linesLayout(2);
    section.setContentLayout(first);
    // Eight lines against two give a different height, so an end value left over from the first
    // layout would fail the height check below.
    QVBoxLayout* second = linesLayout(8);
    section.setContentLayout(second);
    EXPECT_TRUE(first.isNull());
    auto* area = section.findChild<QScrollArea*>();
    EXPECT_EQ(area->layout(), second);
    auto* animation = section.findChild<QParallelAnimationGroup*>();
    section.findChild<QToolButton*>()->click();
    animation->setCurrentTime(100);
    EXPECT_EQ(area->maximumHeight(), second->sizeHint().height());
    animation->stop();
}
