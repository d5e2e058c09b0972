// Every dialog a teacher opens fits a 1366 x 768 screen: its frame stands on the screen's area,
// its buttons are in sight and each of its choices can be scrolled to.
#include "MainWindowShellSupport.h"

#include "BuiltTopicClasses.h"
#include "CRuntimeClass.h"
#include "MGraphDialog.h"
#include "MQueryOptions.h"
#include "MScreenArea.h"
#include "ui_MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A small laptop's screen, whatever the headless platform's own is.
const QRect kScreen(0, 0, 1366, 768);

struct ScreenScope
{
    ScreenScope()
    {
        setScreenAreaSource([](const QWidget*) { return kScreen; });
    }
    ~ScreenScope() { setScreenAreaSource({}); }
};

QString rowClass(const QListWidgetItem* row)
{
    auto* record = static_cast<CRuntimeClass*>(row->data(Qt::UserRole).value<void*>());
    return record ? record->className().toQString() : QString();
}

QString text(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x())
        .arg(r.y());
}

// What keeps the shown dialog from fitting the screen: its frame off the screen's area, a button
// that is hidden or cut, a choice that no scrolling brings whole into sight.
QStringList fitFaults(QWidget* dialog)
{
    QStringList faults;
    const QRect frame = dialog->frameGeometry();
    if (!kScreen.contains(frame))
        faults << QStringLiteral("frame %1 off the screen").arg(text(frame));
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(dialog) || button->window() != dialog)
            continue;
        for (QWidget* up = button->parentWidget(); up && up != dialog; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(button, 0, 0);
                break;
            }
        }
        const QRect inDialog(button->mapTo(dialog, QPoint(0, 0)), button->size());
        const QRect shown = button->visibleRegion().boundingRect();
        if (!dialog->rect().contains(inDialog) || shown != button->rect())
            faults << QStringLiteral("%1 \"%2\" %3 shows %4 of it")
                          .arg(button->objectName(), button->text(), text(inDialog), text(shown));
    }
    return faults;
}

// Waits inside the options dialog's own loop until its samples are made and it has sized
// itself, notes what keeps it from fitting, and cancels it.
class OptionsDialogMeasurer : public QObject
{
public:
    OptionsDialogMeasurer()
    {
        connect(&m_timer, &QTimer::timeout, this, &OptionsDialogMeasurer::poll);
        m_timer.start(20);
    }
    bool measured = false;
    QStringList faults;

private:
    void poll()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<MQueryOptions*>(widget);
            if (!dialog || !dialog->isVisible() || dialog->isMakingSamples() || !dialog->isFitted())
                continue;
            m_timer.stop();
            measured = true;
            faults = fitFaults(dialog);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancel")),
                              Qt::LeftButton);
            return;
        }
    }
    QTimer m_timer;
};

} // namespace

TEST(DialogsFitTheScreenTest, EveryTopicsOptionsDialogFitsASmallLaptopScreen)
{
    ScreenScope screen;
    ShellWindow shell;
    Ui::MainWindow& ui = shell.window->form();
    ui.searchFilter->clear();
    for (const char* className : builtTopicClasses()) {
        SCOPED_TRACE(className);
        int rowIndex = -1;
        for (int order : {ui.listOrder->currentIndex(), 1 - ui.listOrder->currentIndex()}) {
            ui.listOrder->setCurrentIndex(order);
            for (int i = 0; i < ui.listWidget->count() && rowIndex < 0; ++i) {
                if (rowClass(ui.listWidget->item(i)) == QLatin1String(className))
                    rowIndex = i;
            }
            if (rowIndex >= 0)
                break;
        }
        ASSERT_GE(rowIndex, 0) << "the topic list has no row for the topic";

        OptionsDialogMeasurer measurer;
        ui.listWidget->setCurrentRow(rowIndex);
        QTest::keyClick(ui.searchFilter, Qt::Key_Return);
        ASSERT_TRUE(measurer.measured);
        EXPECT_EQ("", measurer.faults.join(QLatin1Char('\n')).toStdString());
    }
    EXPECT_EQ(applicationDocument().sets().count(), 0);
}

// The window's other dialogs, as its commands open them on an assignment with a set.
TEST(DialogsFitTheScreenTest, TheWindowsOtherDialogsFitASmallLaptopScreen)
{
    ScreenScope screen;
    ShellWindow shell;
    shell.addSets(1);
    Ui::MainWindow& ui = shell.window->form();
    QStringList seen;
    QStringList faults;
    shell.prompter.dialogHandler = [&](QDialog* dialog) {
        dialog->show();
        QCoreApplication::processEvents();
        const QString name = QString::fromLatin1(dialog->metaObject()->className());
        seen << name;
        for (const QString& fault : fitFaults(dialog))
            faults << name + QStringLiteral(": ") + fault;
        dialog->hide();
        return false;
    };
    const struct
    {
        QAction* action;
        const char* dialog;
    } commands[] = {
        {ui.actionPreferences, "MPreferencesDlg"},
        {ui.actionPageSetup, "QPageSetupDialog"},
        {ui.actionModifyHeading, "MHeadingOptions"},
        {ui.actionPrint, "MPrintOptionsDlg"},
        {ui.actionPrint_to_PDF, "MPrintOptionsDlg"},
        {ui.actionNetsOfSolids, "MNetsOfSolidsUtilityDlg"},
        {ui.actionFeedback, "MFeedbackDlg"},
        {ui.actionAbout, "MAboutBox"},
    };
    for (const auto& command : commands) {
        seen.clear();
        command.action->trigger();
        EXPECT_EQ(QStringList{QString::fromLatin1(command.dialog)}, seen)
            << command.action->objectName().toStdString();
    }
    // The graph tool stays open beside the window.
    ui.actionGraphAndGraphPaper->trigger();
    QCoreApplication::processEvents();
    int graphTools = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<MGraphDialog*>(widget);
        if (!dialog || !dialog->isVisible())
            continue;
        ++graphTools;
        for (const QString& fault : fitFaults(dialog))
            faults << QStringLiteral("graph tool: ") + fault;
        dialog->close();
    }
    EXPECT_EQ(1, graphTools);
    EXPECT_EQ("", faults.join(QLatin1Char('\n')).toStdString());
}
