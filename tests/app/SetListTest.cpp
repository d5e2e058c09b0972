// The question-set list: rows that mirror the document, the status labels, the context menu's
// enabling, every set command's effect, dragging rows and what a drag carries.

#include "ApplicationTranslator.h"
#include "MReadOnlyGenerator.h"
#include "MSetList.h"
#include "MainWindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The values are positions in MSetList::setActions(), so the order here must match the order of
// the actions there. ActionsMenuAndShortcuts ties the two together by text, from kModify at 0 to
// kHighlight at 12.
enum Command {
    kModify,
    kRegenerate,
    kDelete,
    kChangeDirections,
    kFreeResponse,
    kMultipleChoice,
    kScrambleQuestions,
    kScrambleChoices,
    kIncreaseSpace,
    kDecreaseSpace,
    kMoveUp,
    kMoveDown,
    kHighlight
};

// Runs the list against real form widgets and a real document; what a user would answer comes from
// the prompter.
class SetListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installApplicationTranslator();
        document.resetFromPreferences();
        // The list works on widgets, a document and a prompter that belong to the fixture, so
        // these must exist before it is built and outlive it.
        list = std::make_unique<MSetList>(form.ui.currentGenerators, form.ui.statusNumPagesLabel,
                                          form.ui.statusNumQuestionsLabel,
                                          form.ui.statusNumSetsLabel, document, &form.window,
                                          &prompter);
    }
    // The list goes first, while everything it was given still exists. Its place as the last
    // member would lead to the same order.
    void TearDown() override { list.reset(); }

    // Three sets of 3, 1 and 2 questions, described A, B and C.
    void addThreeSets()
    {
        const int counts[] = {3, 1, 2};
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            MGenerator* set = makeCountingSet(counts[i], 11 + i);
            set->setDescription(names[i]);
            // The document takes the set over and deletes it in deleteAllSets. A test that takes
            // one out with removeAt has to delete it itself.
            document.sets().append(set);
        }
        // Numbers run on across sets: A gets 1 to 3, B gets 4 and C gets 5 and 6. Later checks
        // count on this, such as the 4 expected for B's question.
        document.renumberQuestions();
        // Passing false lets the list build its rows but leaves the document unmodified, so a
        // later isModified() tells whether a command changed it.
        document.notifyChanged(false);
    }
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < form.ui.currentGenerators->count(); ++i)
            texts << form.ui.currentGenerators->item(i)->text();
        return texts;
    }
    // Reads the document and not the widget, one letter per set, so "BAC" means that B is now
    // first. Comparing it with rows() shows whether the two agree.
    QString order() const
    {
        QString names;
        for (int i = 0; i < document.sets().count(); ++i)
            names += documentSetAt(document, i)->description().toQString();
        return names;
    }
    // Question numbers in document order are 1, 2, 3, ...
    void expectNumberedOn() const
    {
        // The counter is not reset between sets, so a set numbered from 1 again fails as well as a
        // gap or a swapped pair.
        int expected = 1;
        for (int i = 0; i < document.sets().count(); ++i) {
            MGenerator* set = documentSetAt(document, i);
            for (int q = 0; q < set->questionCount(); ++q)
                EXPECT_EQ(set->questionAt(q)->number(), expected++) << i << " " << q;
        }
    }
    QAction* action(Command command) const { return list->setActions().at(command); }
    int current() const { return form.ui.currentGenerators->currentRow(); }
    // The row is set first because the commands act on the current row. Triggering has an effect
    // only while the action is enabled.
    void run(Command command, int row)
    {
        form.ui.currentGenerators->setCurrentRow(row);
        action(command)->trigger();
    }

    FormWindow form;
    MDocument document;
    WindowPrompter prompter;
    // The document's own questions reach the same prompter.
    MPrompterScope prompterScope{&prompter};
    // Declared last so that it is destroyed before the members it refers to.
    std::unique_ptr<MSetList> list;
};

TEST_F(SetListTest, ActionsMenuAndShortcuts)
{
    struct Row
    {
        const char* text;
        QList<QKeySequence> shortcuts;
    };
    const QList<Row> table{
        {"Change options for this set", {}},
        {"Regenerate this set", {QKeySequence("Alt+8")}},
        {"Delete this set", {QKeySequence("Alt+Del")}},
        {"Change the directions", {}},
        {"Change to free response", {QKeySequence("Alt+F")}},
        {"Change to multiple choice", {QKeySequence("Alt+M")}},
        {"Scramble questions", {QKeySequence("Alt+Q")}},
        {"Scramble choices", {QKeySequence("Alt+C")}},
        {"Increase space", {QKeySequence("Alt+="), QKeySequence("Alt++")}},
        {"Decrease space", {QKeySequence("Alt+-")}},
        {"Move up", {QKeySequence("Alt+Up")}},
        {"Move down", {QKeySequence("Alt+Down")}},
        {"Highlight these questions\tShift-Click", {}},
    };
    // An assertion and not an expectation, because the loop below uses the table's size to index
    // the actions.
    ASSERT_EQ(list->setActions().size(), table.size());
    QStringList menu;
    for (int i = 0; i < table.size(); ++i) {
        QAction* a = list->setActions().at(i);
        EXPECT_EQ(a->text(), QString::fromUtf8(table.at(i).text));
        EXPECT_EQ(a->shortcuts(), table.at(i).shortcuts) << i;
        EXPECT_EQ(a->parent(), &form.window);
        // Being added to the window, and not just owned by it, is what lets an action's shortcut
        // work while another widget has the focus.
        EXPECT_TRUE(form.window.actions().contains(a));
    }
    // Separators have no text of their own to compare, so each is written as a dash; this checks
    // the grouping along with the order.
    for (QAction* a : list->contextMenu()->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, (QStringList{"Change options for this set", "Regenerate this set",
                                 "Delete this set", "Change the directions", "-",
                                 "Change to free response", "Change to multiple choice",
                                 "Scramble questions", "Scramble choices", "-", "Increase space",
                                 "Decrease space", "-", "Move up", "Move down", "-",
                                 "Highlight these questions\tShift-Click"}));
    EXPECT_EQ(list->contextMenu()->parent(), &form.window);
    // With this policy the widget reports the request for a menu by a signal and does not open one
    // itself.
    EXPECT_EQ(form.ui.currentGenerators->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(SetListTest, RowsAndLabelsMirrorTheDocument)
{
    // No change has been announced yet, so the zero texts come from building the list over an
    // empty document.
    EXPECT_EQ(form.ui.currentGenerators->count(), 0);
    EXPECT_EQ(form.ui.statusNumQuestionsLabel->text(), QStringLiteral("0 questions"));
    EXPECT_EQ(form.ui.statusNumSetsLabel->text(), QStringLiteral("Current question sets (0):"));

    addThreeSets();
    // A set without questions gets a row but is not counted as a set: there are four rows, while
    // the label below says 3. The question total is 3 + 1 + 2 + 0 = 6.
    document.sets().append(makeCountingSet(0));
    document.notifyChanged(true);
    EXPECT_EQ(rows(), (QStringList{QString::fromUtf8("3 \u00d7 A"), QString::fromUtf8("1 \u00d7 B"),
                                   QString::fromUtf8("2 \u00d7 C"),
                                   QString::fromUtf8("0 \u00d7 counting test questions")}));
    EXPECT_EQ(form.ui.currentGenerators->item(0)->toolTip(), QString::fromUtf8("3 \u00d7 A"));
    EXPECT_EQ(form.ui.statusNumQuestionsLabel->text(), QStringLiteral("6 questions"));
    EXPECT_EQ(form.ui.statusNumSetsLabel->text(), QStringLiteral("Current question sets (3):"));
    // The page count depends on how the questions are laid out, so just its form is checked:
    // digits, a point and two decimals.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d pages$"))
                    .match(form.ui.statusNumPagesLabel->text())
                    .hasMatch())
        << form.ui.statusNumPagesLabel->text().toStdString();

    // A kept row stays current; a renamed set gets a new row, which is not current.
    form.ui.currentGenerators->setCurrentRow(1);
    // The item's address is compared, so a row rebuilt with the same text would fail. Keeping the
    // item is what keeps the row current.
    QListWidgetItem* kept = form.ui.currentGenerators->item(1);
    document.notifyChanged(true);
    EXPECT_EQ(form.ui.currentGenerators->item(1), kept);
    EXPECT_EQ(current(), 1);
    documentSetAt(document, 1)->setDescription("Renamed");
    document.notifyChanged(true);
    EXPECT_EQ(rows().at(1), QString::fromUtf8("1 \u00d7 Renamed"));
    // The row is made anew when its text changes, and the current mark went with the old item.
    EXPECT_EQ(form.ui.currentGenerators->currentItem(), nullptr);

    // One question reads in the singular.
    MGenerator* last = documentSetAt(document, 3);
    // removeAt takes the set out without deleting it, hence the delete that follows.
    document.sets().removeAt(document.sets().positionOf(last));
    delete last;
    MGenerator* first = documentSetAt(document, 0);
    document.sets().removeAt(document.sets().positionOf(first));
    delete first;
    // Positions have moved up by now: with the last and the first set gone, "Renamed" is at 0 and
    // C at 1.
    MGenerator* third = documentSetAt(document, 1);
    document.sets().removeAt(document.sets().positionOf(third));
    delete third;
    document.notifyChanged(true);
    EXPECT_EQ(rows(), QStringList{QString::fromUtf8("1 \u00d7 Renamed")});
    EXPECT_EQ(form.ui.statusNumQuestionsLabel->text(), QStringLiteral("1 question"));

    document.deleteAllSets();
    document.notifyChanged(true);
    EXPECT_EQ(form.ui.currentGenerators->count(), 0);
}

// What the context menu enables for a row, read while it is open; afterwards every action is
// enabled again so shortcuts reach any current row.
TEST_F(SetListTest, ContextMenuEnabling)
{
    addThreeSets();
    MReadOnlyGenerator* readOnly = documentSetAt(document, 0)->makeReadOnlyCopy();
    readOnly->appendQuestionsFrom(*makeCountingSet(2, 40));
    document.sets().append(readOnly);
    // The rows must be up to date before the cases below ask for row 3.
    document.notifyChanged(true);

    struct Case
    {
        int row;
        bool modify, regenerate, scrambleQuestions, moveUp, moveDown;
    };
    const Case cases[] = {
        {0, true, true, true, false, true},   // first, three questions
        {1, true, true, false, true, true},   // one question
        {2, true, true, true, true, true},     // middle, two questions
        {3, false, false, true, true, false}, // read-only, last
    };
    QListWidget* widget = form.ui.currentGenerators;
    // The rows need a real layout before their rectangles can be used to place the menu.
    form.window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        QMap<int, bool> seen;
        bool opened = false;
        // The menu keeps questionSetContextMenu from returning until it closes. The timer is
        // queued beforehand and fires while the menu is open, which is the one moment when the
        // enabling can be read.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Another popup could be the active one, so it is compared with the list's own menu
            // before the result counts.
            opened = menu == list->contextMenu();
            for (int i = 0; i < list->setActions().size(); ++i)
                seen[i] = list->setActions().at(i)->isEnabled();
            menu->close();
        });
        list->questionSetContextMenu(widget->visualItemRect(widget->item(c.row)).center());
        // Stops here if the menu did not open: seen would then be empty, and each lookup in it
        // would read as disabled.
        ASSERT_TRUE(opened);
        EXPECT_EQ(seen[kModify], c.modify);
        EXPECT_EQ(seen[kRegenerate], c.regenerate);
        EXPECT_EQ(seen[kScrambleQuestions], c.scrambleQuestions);
        EXPECT_EQ(seen[kMoveUp], c.moveUp);
        EXPECT_EQ(seen[kMoveDown], c.moveDown);
        EXPECT_TRUE(seen[kDelete] && seen[kHighlight] && seen[kFreeResponse]);
        for (QAction* a : list->setActions())
            EXPECT_TRUE(a->isEnabled());
    }

    // Below the last row there is no set: no menu.
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->close();
        }
    });
    list->questionSetContextMenu(QPoint(5, widget->viewport()->height() - 2));
    EXPECT_FALSE(opened);
}

// The row that moves into the deleted one's place becomes current. When the last row is deleted
// there is none, so the row before it does.
TEST_F(SetListTest, DeleteMovesTheCurrentRow)
{
    addThreeSets();
    // Deletes C at the end, so the current row steps back from 2 to 1. The next call deletes A,
    // and B moves up into row 0.
    run(kDelete, 2);
    EXPECT_EQ(order(), QStringLiteral("AB"));
    EXPECT_EQ(current(), 1);
    EXPECT_TRUE(document.isModified());
    run(kDelete, 0);
    EXPECT_EQ(order(), QStringLiteral("B"));
    EXPECT_EQ(current(), 0);
    expectNumberedOn();
    run(kDelete, 0);
    EXPECT_EQ(document.sets().count(), 0);
    EXPECT_EQ(form.ui.currentGenerators->count(), 0);
    EXPECT_EQ(form.ui.currentGenerators->currentItem(), nullptr);
}

// A move at either end is no change at all: no signal, no modified mark and no renumbering to
// announce.
TEST_F(SetListTest, MovesRenumberAndStopAtTheEnds)
{
    addThreeSets();
    QSignalSpy changed(&document, &MDocument::changed);
    run(kMoveUp, 0);
    run(kMoveDown, 2);
    EXPECT_EQ(order(), QStringLiteral("ABC"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(document.isModified());

    // A moves from row 0 to row 1, turning ABC into BAC, and the current row follows the set.
    // Moving row 2 up afterwards takes C past A, which gives BCA.
    run(kMoveDown, 0);
    EXPECT_EQ(order(), QStringLiteral("BAC"));
    EXPECT_EQ(current(), 1);
    expectNumberedOn();
    run(kMoveUp, 2);
    EXPECT_EQ(order(), QStringLiteral("BCA"));
    EXPECT_EQ(current(), 1);
    EXPECT_TRUE(document.isModified());
    expectNumberedOn();
}

TEST_F(SetListTest, FormatSpaceAndScrambleCommands)
{
    addThreeSets();
    MGenerator* a = documentSetAt(document, 0);
    MGenerator* b = documentSetAt(document, 1);

    run(kFreeResponse, 0);
    EXPECT_EQ(a->answerFormat(), 9);
    // The command makes the list refresh, and the row must still be current so that the next
    // command reaches the same set.
    EXPECT_EQ(current(), 0);
    run(kMultipleChoice, 0);
    EXPECT_EQ(a->answerFormat(), 8);

    // Starts from 0 to reach the lower limit: a decrease stays at 0 and does not go negative. One
    // increase then gives 144, both on the set and on the questions looked at.
    a->setSpaceTrailing(0);
    run(kDecreaseSpace, 0);
    EXPECT_EQ(a->spaceTrailing(), 0);
    EXPECT_EQ(a->questionAt(0)->spaceTrailing(), 0);
    EXPECT_TRUE(document.isModified());
    run(kIncreaseSpace, 0);
    EXPECT_EQ(a->spaceTrailing(), 144);
    EXPECT_EQ(a->questionAt(2)->spaceTrailing(), 144);
    EXPECT_EQ(current(), 0);

    // One question: nothing to scramble, nothing announced.
    QSignalSpy changed(&document, &MDocument::changed);
    run(kScrambleQuestions, 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(current(), 1);
    // B's question still follows the three of A, so its number is unchanged.
    EXPECT_EQ(b->questionAt(0)->number(), 4);

    // Three questions can be shuffled back into the order they had, one time in six on average.
    // The fixed seed settles on a result that differs, so the comparison below does not fail by
    // chance.
    threadSrand(5);
    QList<MQuestion*> before;
    for (int q = 0; q < 3; ++q)
        before << a->questionAt(q);
    run(kScrambleQuestions, 0);
    QList<MQuestion*> after;
    for (int q = 0; q < 3; ++q)
        after << a->questionAt(q);
    EXPECT_NE(after, before);
    EXPECT_EQ(changed.count(), 1);
    expectNumberedOn();

    run(kScrambleChoices, 2);
    // The spy has been counting since before the first scramble, so 2 means one more signal for
    // this command.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(current(), 2);
}

TEST_F(SetListTest, RegenerateKeepsThePlaceUnlessReadOnly)
{
    addThreeSets();
    MGenerator* c = documentSetAt(document, 2);
    // Kept for comparing addresses alone. The set replaces its questions when it is regenerated,
    // so this pointer must not be followed afterwards.
    const MQuestion* old = c->questionAt(0);
    run(kRegenerate, 2);
    // The set object stays the same and in the same place, and only its questions are new, so
    // other pointers to the set remain valid.
    EXPECT_EQ(documentSetAt(document, 2), c);
    EXPECT_EQ(c->questionCount(), 2);
    EXPECT_NE(c->questionAt(0), old);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(rows().at(2), QString::fromUtf8("2 \u00d7 C"));
    expectNumberedOn();

    MReadOnlyGenerator* readOnly = c->makeReadOnlyCopy();
    readOnly->appendQuestionsFrom(*makeCountingSet(1, 40));
    document.sets().append(readOnly);
    // Clears the modified mark left by the first regeneration. Without this the last check could
    // not tell whether the two commands on the read-only set had changed anything.
    document.notifyChanged(false);
    const MQuestion* kept = readOnly->questionAt(0);
    run(kRegenerate, 3);
    run(kModify, 3);
    EXPECT_EQ(readOnly->questionAt(0), kept);
    EXPECT_FALSE(document.isModified());
}

TEST_F(SetListTest, ModifyAndDirectionsGoThroughTheDocument)
{
    auto* scripted = new ScriptedTopic;
    document.sets().append(scripted);
    document.sets().append(makeCountingSet(2));
    document.notifyChanged(false);
    // The script is a static member, shared by every ScriptedTopic, and has to be in place before
    // the options are opened.
    ScriptedTopic::script = {1};
    form.ui.currentGenerators->setCurrentRow(0);
    // Activating the row opens its options, as the command does.
    form.ui.currentGenerators->setFocus();
    QTest::keyClick(form.ui.currentGenerators, Qt::Key_Return);
    EXPECT_EQ(scripted->questionCount(), 2);
    EXPECT_TRUE(document.isModified());
    // The scripted set now has questions 1 and 2, so those of the set after it must have moved on
    // to 3 and 4.
    expectNumberedOn();

    // Resets the modified mark, so that the checks below speak for the directions command alone.
    document.notifyChanged(false);
    // With no answer from the prompter, the command shows the present directions and leaves the
    // document unmodified.
    prompter.directionsAnswer.clear();
    run(kChangeDirections, 0);
    EXPECT_EQ(prompter.shownDirections, QStringLiteral("Answer each question."));
    EXPECT_FALSE(document.isModified());
    prompter.directionsAnswer = QStringLiteral("Work each one.");
    run(kChangeDirections, 0);
    EXPECT_EQ(scripted->directions(), CString("Work each one."));
    EXPECT_TRUE(document.isModified());
}

TEST_F(SetListTest, HighlightShiftClickAndSelectGenerator)
{
    addThreeSets();
    form.window.show();
    // (set, additional) of every request.
    QList<QPair<MGenerator*, bool>> highlight;
    QObject::connect(list.get(), &MSetList::highlightRequested,
                     [&](MGenerator* set, bool additional) { highlight.append({set, additional}); });
    run(kHighlight, 1);
    ASSERT_EQ(highlight.count(), 1);
    EXPECT_EQ(highlight.at(0).first, documentSetAt(document, 1));
    EXPECT_FALSE(highlight.at(0).second);

    // Clicks go to the viewport, because that is the widget inside the list that receives the
    // mouse and whose coordinates visualItemRect uses.
    QListWidget* widget = form.ui.currentGenerators;
    const QPoint third = widget->visualItemRect(widget->item(2)).center();
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    // A plain click selects the row and requests no highlight, so the count stays where the
    // command left it.
    EXPECT_EQ(highlight.count(), 1);
    EXPECT_EQ(current(), 2);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::ShiftModifier, third);
    ASSERT_EQ(highlight.count(), 2);
    // Shift alone asks for a highlight that is not additional, the same as the menu command; Ctrl
    // held with it makes the request additional.
    EXPECT_FALSE(highlight.at(1).second);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                      third);
    ASSERT_EQ(highlight.count(), 3);
    EXPECT_TRUE(highlight.at(2).second);
    EXPECT_EQ(highlight.at(2).first, documentSetAt(document, 2));

    list->selectGenerator(documentSetAt(document, 0));
    EXPECT_EQ(current(), 0);
    // Null leaves the current row alone instead of clearing it.
    list->selectGenerator(nullptr);
    EXPECT_EQ(current(), 0);
}

// The actions stay enabled outside the context menu, so a shortcut can arrive with no row current
// and each command has to cope with that.
TEST_F(SetListTest, CommandsWithoutACurrentRowDoNothing)
{
    addThreeSets();
    form.ui.currentGenerators->setCurrentItem(nullptr);
    QSignalSpy changed(&document, &MDocument::changed);
    for (QAction* a : list->setActions())
        a->trigger();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(order(), QStringLiteral("ABC"));
}

// The list has moved the row; the document follows, and every question is numbered again.
TEST_F(SetListTest, DraggedRowsReorderTheDocument)
{
    struct Case
    {
        int from;
        int before; // the row the moved row lands before, in the order before the move
        const char* order;
    };
    // In {0, 3} row 0 goes to the end, and in {0, 2} it lands before C, giving BAC. Qt refuses a
    // move to just before the row itself or the one after it, so there is no case with before
    // equal to from or from + 1.
    const Case cases[] = {
        {0, 3, "BCA"},
        {2, 0, "CAB"},
        {1, 0, "BAC"},
        {0, 2, "BAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // The case before left the sets reordered, so each case builds ABC afresh. That also
        // clears the modified mark checked further down.
        document.deleteAllSets();
        addThreeSets();
        QAbstractItemModel* model = form.ui.currentGenerators->model();
        form.ui.currentGenerators->setCurrentRow(c.from);
        ASSERT_TRUE(model->moveRow(QModelIndex(), c.from, QModelIndex(), c.before));
        EXPECT_EQ(order(), QString::fromLatin1(c.order));
        // Strips counts and signs from the joined rows, leaving the letters: "1 × B", "3 × A", "2
        // × C" becomes "BAC". It shows that the widget and the document ended up in the same
        // order.
        EXPECT_EQ(rows().join(QString()).remove(QRegularExpression(QStringLiteral("[^ABC]"))),
                  QString::fromLatin1(c.order));
        EXPECT_TRUE(document.isModified());
        expectNumberedOn();
    }
}

// What an internal drag carries for a row: the set's id, never the bytes of its address.
TEST_F(SetListTest, DragPayloadCarriesAnIdNotAnAddress)
{
    addThreeSets();
    QListWidget* widget = form.ui.currentGenerators;
    QAbstractItemModel* model = widget->model();
    for (int row = 0; row < 3; ++row) {
        MGenerator* set = documentSetAt(document, row);
        // mimeData creates a new object that belongs to the caller, hence the unique_ptr.
        std::unique_ptr<QMimeData> mime(model->mimeData({model->index(row, 0)}));
        ASSERT_TRUE(mime);
        const QByteArray payload =
            mime->data(QStringLiteral("application/x-qabstractitemmodeldatalist"));
        ASSERT_FALSE(payload.isEmpty());
        QDataStream stream(payload);
        int r = -1;
        int column = -1;
        QMap<int, QVariant> roles;
        // This is Qt's own layout for dragged items: row, column and a map of roles, repeated per
        // item. One row was asked for, so one such group is read.
        stream >> r >> column >> roles;
        EXPECT_EQ(stream.status(), QDataStream::Ok);
        EXPECT_EQ(r, row);
        const QVariant id = roles.value(MSetList::kSetIdRole);
        // The type is checked too, because toInt() would also accept a text or a wider number.
        EXPECT_EQ(id.userType(), QMetaType::Int);
        EXPECT_EQ(id.toInt(), list->setId(set));
        EXPECT_EQ(list->setOfRow(widget->item(row)), set);

        const quintptr address = reinterpret_cast<quintptr>(set);
        const QByteArray little(reinterpret_cast<const char*>(&address), sizeof(address));
        QByteArray big = little;
        // QDataStream writes numbers with the high byte first by default, so an address could
        // appear in the payload in the reverse of its order in memory. Both orders are looked for.
        std::reverse(big.begin(), big.end());
        EXPECT_FALSE(payload.contains(little));
        EXPECT_FALSE(payload.contains(big));
    }

    // A row whose set has left the document stands for nothing.
    QListWidgetItem* stale = widget->item(0)->clone();
    MGenerator* first = documentSetAt(document, 0);
    document.sets().removeAt(document.sets().positionOf(first));
    delete first;
    // The list learns of the removal through this call. The cloned item still carries the id of
    // the deleted set, which now must lead to null and not to the old address.
    document.notifyChanged(true);
    EXPECT_EQ(list->setOfRow(stale), nullptr);
    // A clone belongs to no list widget, so it has to be deleted here.
    delete stale;
}

} // namespace

namespace {

// The shortcuts act on the current row from anywhere in the window.
TEST_F(SetListTest, ShortcutsReachTheCurrentRow)
{
    addThreeSets();
    form.window.show();
    QApplication::setActiveWindow(&form.window);
    // Shortcuts are handled for the active window, so key presses sent before it is active could
    // be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
    // The focus is moved to another field, so the keys must work through the window's shortcuts
    // and not through the list's own key handling.
    form.ui.searchFilter->setFocus();

    QSignalSpy changed(&document, &MDocument::changed);
    form.ui.currentGenerators->setCurrentRow(1);
    // B has a single question, so scrambling it changes nothing and announces nothing.
    QTest::keyClick(&form.window, Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(changed.count(), 0);

    // Takes B from row 1 to row 2, and the current row goes with it. The delete that follows
    // therefore removes B and steps back to row 1, where C is.
    QTest::keyClick(&form.window, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(order(), QStringLiteral("ACB"));
    EXPECT_EQ(current(), 2);
    QTest::keyClick(&form.window, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(order(), QStringLiteral("AC"));
    EXPECT_EQ(current(), 1);
}

} // namespace
