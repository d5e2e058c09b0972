// The main window's form: every action with its texts, shortcut and icon, the menus, the tool
// bar and the dock, as the window's constructor builds them.

#include "MainWindowTestSupport.h"
#include "StartupGlobals.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Text an entry shows in a menu or tool bar: the action's object name, "-" for a rule.
QStringList entries(const QList<QAction*>& actions)
{
    // The names come out in the order of the actions, so one list comparison checks presence,
    // absence and position together. A submenu is named by its QMenu, since the action that opens
    // it is not one of the form's named actions.
    QStringList names;
    for (QAction* action : actions) {
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

TEST(MainWindowFormTest, EveryActionHasItsTextsShortcutAndIcon)
{
    // The icons live under :/res and can be found only once the resources are registered, so this
    // comes before the form is built.
    ASSERT_TRUE(registerCompiledResources());
    FormWindow form;
    // The null values differ in meaning: a null toolTip leaves the tip unchecked, while a null
    // icon demands that the action has none. An empty shortcut likewise demands that no key is
    // set.
    struct Row
    {
        const char* name;
        const char* text;
        const char* toolTip; // null: the tip Qt derives from the text
        const char* shortcut;
        const char* icon; // file under :/res/Toolbar/, null for none
    };
    // clang-format off
    const Row rows[] = {
        {"actionNew", "New", "New", "", "office-file.ico"},
        {"actionOpen", "Open...", "Open", "", "office-open.ico"},
        {"actionMerge", "Merge...", "Merge assignments into this one", "Ctrl+M", "office-merge.ico"},
        {"actionSave", "Save", "Save", "", "office-save.ico"},
        {"actionSaveAs", "Save As...", "Save as...", "", nullptr},
        {"actionPrint", "Print...", nullptr, "Ctrl+P", "office-print.ico"},
        {"actionPrint_to_PDF", "Print to PDF...", nullptr, "", nullptr},
        {"actionPageSetup", "Page setup...", "Choose the paper size and set the margins", "Ctrl+Shift+P", nullptr},
        {"actionExit", "E&xit", nullptr, "", nullptr},
        {"actionUndo", "Undo", "Undo", "", "office-undo.ico"},
        {"actionRedo", "Redo", "Redo", "", "office-redo.ico"},
        {"actionToggleAnswers", "Show/hide answers", "Show/hide the answers", "Ctrl+A", "office-reveal.ico"},
        {"actionPunchHoles", "Show/hide punch holes", "Show/hide punch hole locations", "", "office-show-holes.ico"},
        {"actionPresentation_View", "Presentation View", nullptr, "F11", "office-presentation-view.ico"},
        {"actionLargeToolbarIcons", "Large toolbar icons", "Use large toolbar icons", "", nullptr},
        {"actionResetLayout", "Reset window layout", nullptr, "", nullptr},
        {"actionModifyHeading", "Heading...", "Modify the heading", "Ctrl+H", "office-heading.ico"},
        {"actionScale", "Scale assignment...", "Proportionally make the assignment longer or shorter", "Ctrl+L", "office-scale.ico"},
        {"actionStartingNumber", "Starting number...", "Change the number of the first question", "Ctrl+T", "office-starting-number.ico"},
        {"actionRegenerateAll", "Regenerate all questions", "Regenerate all", "Alt+Shift+Space", "office-regenerate.ico"},
        {"actionAllFreeResponse", "Change all to free response", "Change to free response", "Alt+Shift+F", "office-free-response.ico"},
        {"actionAllMultipleChoice", "Change all to multiple choice", "Change to multiple-choice", "Alt+Shift+M", "office-multiple-choice.ico"},
        {"actionScrambleQuestions", "Scramble questions", nullptr, "", "office-scramble-questions.ico"},
        {"actionScrambleQuestionsBySet", "Scramble questions within each set", "Scramble the questions within each question set", "Alt+Shift+Q", nullptr},
        {"actionScrambleQuestionsAll", "Scramble all questions in assignment", "Scramble all questions in the assignment", "", nullptr},
        {"actionScrambleQuestionsByDirections", "Scramble questions by directions", "Scramble questions with the same directions", "", nullptr},
        {"actionConsolidateQuestionSets", "Consolidate identical question sets", "Merge equivalent question sets", "", nullptr},
        {"actionRegroupByDirections", "Regroup by directions", "Reorder question sets by their directions", "", nullptr},
        {"actionScrambleChoices", "Scramble all choices", "Scramble all choices", "Alt+Shift+C", "office-scramble-choices.ico"},
        {"actionRespace", "Respace within each page", "Distribute dead space at bottom of each page to questions", "", nullptr},
        {"actionPreferences", "Preferences...", nullptr, "", nullptr},
        {"actionGraphAndGraphPaper", "Graph and graph paper...", "Create and print graphs", "", nullptr},
        {"actionNetsOfSolids", "Nets of solids...", nullptr, "", nullptr},
        {"actionPlenartSignIn", "Sign in...", nullptr, "", nullptr},
        {"actionPlenartPostAssignment", "Post assignment...", nullptr, "", nullptr},
        {"actionPlenartSignOut", "Sign out", nullptr, "", nullptr},
        {"actionAboutTarvelle", "About Tarvelle...", "About Tarvelle", "", nullptr},
        {"actionHelp", "Help", nullptr, "", "office-help.ico"},
        {"actionCheckForUpdates", "Check for updates...", nullptr, "", nullptr},
        {"actionFeedback", "Send feedback...", nullptr, "", nullptr},
        {"actionAbout", "About", nullptr, "", nullptr},
    };
    // clang-format on
    const QList<QAction*> all =
        form.window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    // Counts only children whose object name starts with "action", so actions that Qt or the
    // window adds under other names do not disturb the total.
    int named = 0;
    for (QAction* action : all)
        named += action->objectName().startsWith(QLatin1String("action")) ? 1 : 0;
    // Closes the table against the form: the rows below prove that each listed action exists, and
    // the equal count proves that no further one does. A new action in the form therefore needs a
    // row here.
    EXPECT_EQ(named, int(std::size(rows)));

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* action = form.window.findChild<QAction*>(QString::fromLatin1(row.name));
        // The pointer is used in the lines that follow, so a missing action has to end the test
        // here.
        ASSERT_TRUE(action);
        // findChild() searches the whole tree below the window, so the direct parent is checked
        // separately.
        EXPECT_EQ(action->parent(), &form.window);
        EXPECT_EQ(action->text(), QString::fromLatin1(row.text));
        if (row.toolTip) {
            EXPECT_EQ(action->toolTip(), QString::fromLatin1(row.toolTip));
        }
        // An empty string gives an empty QKeySequence, which equals the shortcut of an action that
        // has none.
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
        EXPECT_TRUE(action->isEnabled());
        // Compares two booleans: the large icons entry must be checkable and the other actions
        // must not be.
        EXPECT_EQ(action->isCheckable(), QByteArray(row.name) == "actionLargeToolbarIcons");
        if (row.icon) {
            const QString path = QStringLiteral(":/res/Toolbar/") + QString::fromLatin1(row.icon);
            // Checked apart from the icon so that a failure names the missing resource path.
            EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
            EXPECT_FALSE(action->icon().isNull());
            // A QIcon counts as non-null as soon as it has a file name, even if the file cannot be
            // read. Asking for a 16 by 16 pixmap proves that the picture really loads.
            EXPECT_FALSE(action->icon().pixmap(16, 16).isNull());
        } else {
            EXPECT_TRUE(action->icon().isNull());
        }
    }
    auto* presentation = form.ui.actionPresentation_View;
    // With this context F11 works wherever the focus is inside the active window, not only while
    // one particular widget has it.
    EXPECT_EQ(presentation->shortcutContext(), Qt::WindowShortcut);
    EXPECT_EQ(presentation->priority(), QAction::NormalPriority);
}

TEST(MainWindowFormTest, MenusAndToolBarListTheirEntriesInOrder)
{
    FormWindow form;
    EXPECT_EQ(form.window.objectName(), QStringLiteral("MainWindow"));
    // This is the form's own title; the file and document names seen in the file tests are set
    // later, outside the form.
    EXPECT_EQ(form.window.windowTitle(), QStringLiteral("MainWindow"));
    // Read before the window is ever shown, so no window manager or screen size has had a say in
    // it.
    EXPECT_EQ(form.window.size(), QSize(1020, 650));
    // QMainWindow::menuBar() creates an empty bar when none is set, so a non-null result would
    // prove little; the pointer has to be the form's own bar.
    EXPECT_EQ(form.window.menuBar(), form.ui.menuBar);

    struct Menu
    {
        const char* name;
        const char* title;
        // Shares its name with the helper entries(), but is reached only through a Menu, so the
        // calls below still mean the function.
        QStringList entries;
    };
    // The rows stand in the order of the menu bar, because barOrder is collected from them. Moving
    // a menu in the form means moving its row too.
    const Menu menus[] = {
        {"menu_File",
         "&File",
         {"actionNew", "actionOpen", "actionMerge", "actionSave", "actionSaveAs", "-",
          "actionPrint", "actionPrint_to_PDF", "actionPageSetup", "-", "actionExit"}},
        {"menuEdit", "Edit", {"actionUndo", "actionRedo"}},
        {"menuView",
         "View",
         {"actionToggleAnswers", "actionPunchHoles", "-", "actionPresentation_View", "-",
          "actionLargeToolbarIcons", "actionResetLayout"}},
        {"menuModify",
         "Modify",
         {"actionModifyHeading", "actionScale", "actionStartingNumber", "-", "actionRegenerateAll",
          "actionAllFreeResponse", "actionAllMultipleChoice", "actionScrambleQuestions",
          "actionScrambleChoices", "-", "actionPreferences"}},
        // The window's assembly appends "Nets of solids...".
        {"menuUtilities", "Utilities", {"actionGraphAndGraphPaper"}},
        {"menuMath_Plenart_2",
         "Tarvelle",
         {"actionPlenartSignIn", "actionPlenartPostAssignment", "actionPlenartSignOut",
          "actionAboutTarvelle"}},
        {"menuHelp",
         "Help",
         {"actionHelp", "-", "actionCheckForUpdates", "actionFeedback", "-", "actionAbout"}},
    };
    QStringList barOrder;
    for (const Menu& menu : menus) {
        SCOPED_TRACE(menu.name);
        auto* found = form.window.findChild<QMenu*>(QString::fromLatin1(menu.name));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->title(), QString::fromLatin1(menu.title));
        EXPECT_EQ(entries(found->actions()), menu.entries);
        barOrder << QString::fromLatin1(menu.name);
    }
    // The actions of the bar are the menus themselves, so entries() gives menu names here, and a
    // menu that is extra, absent or out of place fails.
    EXPECT_EQ(entries(form.ui.menuBar->actions()), barOrder);

    QToolBar* bar = form.ui.mainToolBar;
    // The parentheses around the list are needed: the preprocessor does not treat braces as
    // grouping, and would take each comma inside them as the start of another macro argument.
    EXPECT_EQ(entries(bar->actions()), (QStringList{"actionNew",
                                                    "actionOpen",
                                                    "actionSave",
                                                    "actionMerge",
                                                    "actionPrint",
                                                    "-",
                                                    "actionUndo",
                                                    "actionRedo",
                                                    "-",
                                                    "actionScale",
                                                    "actionModifyHeading",
                                                    "actionStartingNumber",
                                                    "-",
                                                    "actionToggleAnswers",
                                                    "actionScrambleChoices",
                                                    "actionRegenerateAll",
                                                    "actionAllMultipleChoice",
                                                    "actionAllFreeResponse",
                                                    "actionPresentation_View",
                                                    "actionPunchHoles",
                                                    "-",
                                                    "actionHelp"}));
    EXPECT_EQ(bar->iconSize(), QSize(16, 16));
    // Under this policy a right click is not passed on to the parent, so the main window's own
    // menu for hiding bars and docks does not open from the tool bar.
    EXPECT_EQ(bar->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_EQ(form.window.toolBarArea(bar), Qt::TopToolBarArea);
}

TEST(MainWindowFormTest, DockHoldsTheListsAndCannotBeClosed)
{
    FormWindow form;
    QDockWidget* dock = form.ui.dockWidget;
    // Without the closable feature the dock has no close button. Together with the context menu
    // policy checked below, this leaves the user no way on the dock itself to hide the lists.
    EXPECT_FALSE(dock->features() & QDockWidget::DockWidgetClosable);
    EXPECT_TRUE(dock->features() & QDockWidget::DockWidgetMovable);
    EXPECT_TRUE(dock->features() & QDockWidget::DockWidgetFloatable);
    // The comparison is exact, so allowing the top or bottom area as well would fail too.
    EXPECT_EQ(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_EQ(form.window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(dock->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_TRUE(dock->windowTitle().isEmpty());
    EXPECT_EQ(form.ui.splitter->orientation(), Qt::Vertical);
    // Keeps the user from dragging a pane of the splitter down to nothing.
    EXPECT_FALSE(form.ui.splitter->childrenCollapsible());

    EXPECT_EQ(form.ui.searchFilter->placeholderText(), QStringLiteral("Filter"));
    EXPECT_TRUE(form.ui.searchFilter->isClearButtonEnabled());
    ASSERT_EQ(form.ui.listOrder->count(), 2);
    EXPECT_EQ(form.ui.listOrder->itemText(0), QStringLiteral("Index Order"));
    EXPECT_EQ(form.ui.listOrder->itemText(1), QStringLiteral("Suggested Order"));
    EXPECT_EQ(form.ui.listOrder->currentIndex(), 0);

    // Placeholder texts until the first status refresh.
    EXPECT_EQ(form.ui.statusNumPagesLabel->text(), QStringLiteral("1.98 pages"));
    EXPECT_EQ(form.ui.statusNumQuestionsLabel->text(), QStringLiteral("18 questions"));
    EXPECT_EQ(form.ui.statusNumSetsLabel->text(), QStringLiteral("Current question sets (2):"));
    // Holds a borrowed pointer: the button belongs to the form, which outlives the loop below.
    struct Button
    {
        QToolButton* button;
        const char* toolTip;
    };
    // Each element names its type because a range-for over a braced list cannot deduce one from
    // bare inner braces.
    for (const Button& b :
         {Button{form.ui.onePageShorter, "Shorten the assignment"},
          Button{form.ui.onePageLonger, "Lengthen the assignment"},
          Button{form.ui.respaceWithinEachPage, "Distribute space at bottom of each page"}}) {
        EXPECT_EQ(b.button->text(), QStringLiteral("..."));
        EXPECT_EQ(b.button->toolTip(), QString::fromLatin1(b.toolTip));
        // Tells that an icon was set, not that its picture loads. This test does not register the
        // resources itself, so it asks for no pixmap.
        EXPECT_FALSE(b.button->icon().isNull());
    }

    QListWidget* sets = form.ui.currentGenerators;
    EXPECT_TRUE(sets->acceptDrops());
    EXPECT_TRUE(sets->dragEnabled());
    // InternalMove takes only drags that start in this list, and with MoveAction a dragged entry
    // changes place instead of being copied. This is what lets the user reorder the question sets
    // by hand.
    EXPECT_EQ(sets->dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_EQ(sets->defaultDropAction(), Qt::MoveAction);

    // The page view's slot: a plain widget in the scroll area until the view takes its place.
    QScrollArea* scroll = form.ui.scrollArea;
    // Compares with the named placeholder, so a scroll area that was given some other widget, or
    // none, fails here.
    EXPECT_EQ(scroll->widget(), form.ui.scrollAreaWidgetContents);
    EXPECT_EQ(form.ui.scrollAreaWidgetContents->objectName(),
              QStringLiteral("scrollAreaWidgetContents"));
    // With mouse tracking the widget gets move events even while no button is held down.
    EXPECT_TRUE(form.ui.scrollAreaWidgetContents->hasMouseTracking());
    // The scroll area itself sizes the widget to its viewport, so the content does not have to
    // follow the window's size.
    EXPECT_TRUE(scroll->widgetResizable());
    EXPECT_EQ(scroll->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(scroll->alignment(), Qt::AlignHCenter | Qt::AlignTop);

    // Tab order: filter, order, set list, page area.
    const QList<QWidget*> stops{form.ui.searchFilter, form.ui.listOrder, form.ui.currentGenerators,
                                form.ui.scrollArea};
    // The walk starts at the filter, which is therefore put in beforehand; the loop stops on
    // coming back to it and would not add it.
    QList<QWidget*> chain{form.ui.searchFilter};
    // Qt's focus chain is a ring through the window's widgets, so reaching the first widget again
    // means that all have been visited.
    for (QWidget* w = form.ui.searchFilter->nextInFocusChain(); w != form.ui.searchFilter;
         w = w->nextInFocusChain()) {
        // Other widgets lie between the four stops in the ring, such as labels and buttons. They
        // are skipped, which leaves the relative order of the stops as the thing tested.
        if (stops.contains(w))
            chain << w;
    }
    EXPECT_EQ(chain, stops);
}

TEST(MainWindowFormTest, ExitClosesTheWindow)
{
    FormWindow form;
    // The window has to be visible first, or the check after the trigger would hold without
    // anything being closed.
    form.window.show();
    ASSERT_TRUE(form.window.isVisible());
    // No events are processed between the trigger and the check, so the window has to close within
    // the trigger itself; a close queued for later would fail.
    form.ui.actionExit->trigger();
    EXPECT_FALSE(form.window.isVisible());
}

} // namespace
