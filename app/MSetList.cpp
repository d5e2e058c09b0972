/*
 * Keeps a list widget in step with the question sets of a document and carries out the commands on
 * a set. A row stores a numeric id rather than a pointer; setOfRow() turns it back into a set and
 * checks that the document still holds it. Commands find their set through currentSet(), change
 * the document and notify it, and the document's changed signal brings the rows and labels up to
 * date. Since that may replace the current row, commands that keep their place select it again
 * afterwards. Dragging runs the other way: the list moves first and the document follows.
 */
#include "MSetList.h"

#include "CString.h"
#include "MDocument.h"
#include "MGenerateProgress.h"
#include "MGenerator.h"
#include "MPrompter.h"
#include "MReadOnlyGenerator.h"
#include "MRegenerateThreadController.h"
#include "StorableSets.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace {

// Texts are looked up in the "MainWindow" context. The default n of -1 means no count; a count of
// 0 or more replaces %n and picks the plural form.
QString windowTr(const char* text, int n = -1)
{
    return QCoreApplication::translate("MainWindow", text, nullptr, n);
}

QString rowText(const MGenerator* set)
{
    return QStringLiteral("%1 \u00d7 %2")
        .arg(set->questionCount())
        .arg(set->description().toQString("UTF-8"));
}

// The values are indexes into m_actions, so their order must be the order of the addSetAction()
// calls in createSetActions().
enum SetAction
{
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

// A scramble that keeps the order is drawn again; a few dozen draws of a set of two or more
// questions all keeping it is far beyond chance, so the bound only guards a broken generator.
constexpr int kScrambleAttempts = 64;

} // namespace

MSetList::MSetList(QListWidget* currentGenerators, QLabel* pagesLabel, QLabel* questionsLabel,
                   QLabel* setsLabel, MDocument& document, QWidget* window, MPrompter* prompter)
    : QObject(window), m_list(currentGenerators), m_pagesLabel(pagesLabel),
      m_questionsLabel(questionsLabel), m_setsLabel(setsLabel), m_document(document),
      m_window(window), m_prompter(prompter)
{
    createSetActions();
    // Only a move within the list emits rowsMoved. updateSetList() removes and inserts rows
    // instead, so a rebuild does not come back to the drag handler.
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this, &MSetList::onSetDragAndDrop);
    connect(m_list, &QListWidget::clicked, this, &MSetList::on_currentGenerators_clicked);
    connect(&m_document, &MDocument::changed, this, &MSetList::updateSetList);
    connect(&m_document, &MDocument::changed, this, &MSetList::updateStatusLabels);
    updateSetList();
    updateStatusLabels();
}

// A prompter given to the constructor wins; otherwise the current one is looked up at each call.
MPrompter& MSetList::prompter() const
{
    return m_prompter ? *m_prompter : *MPrompter::current();
}

QAction* MSetList::addSetAction(const QString& text, void (MSetList::*slot)())
{
    auto* action = new QAction(text, m_window);
    connect(action, &QAction::triggered, this, slot);
    // On the window too, so the shortcut reaches the current row from anywhere in it.
    m_window->addAction(action);
    // The position in this list is what the SetAction values refer to, so actions must be added in
    // that order.
    m_actions.append(action);
    return action;
}

void MSetList::createSetActions()
{
    addSetAction(windowTr("Change options for this set"), &MSetList::onSetModify);
    addSetAction(windowTr("Regenerate this set"), &MSetList::onSetRegenerate)
        ->setShortcut(QKeySequence(Qt::ALT + Qt::Key_8));
    addSetAction(windowTr("Delete this set"), &MSetList::onSetDelete)
        ->setShortcut(QKeySequence(Qt::ALT + Qt::Key_Delete));
    addSetAction(windowTr("Change the directions"), &MSetList::onSetChangeDirections);
    addSetAction(windowTr("Change to free response"), &MSetList::onSetToFreeResponse)
        ->setShortcut(QKeySequence(Qt::ALT + Qt::Key_F));
    addSetAction(windowTr("Change to multiple choice"), &MSetList::onSetToMultipleChoice)
        ->setShortcut(QKeySequence(Qt::ALT + Qt::Key_M));
    addSetAction(windowTr("Scramble questions"), &MSetList::onSetScrambleQuestions)
        ->setShortcut(QKeySequence(Qt::ALT + Qt::Key_Q));
    addSetAction(windowTr("Scramble choices"), &MSetList::onSetScrambleChoices)
        ->setShortcut(QKeySequence(Qt::ALT + Qt::Key_C));
    addSetAction(windowTr("Increase space"), &MSetList::onSetIncreaseSpace)
        ->setShortcuts(
            {QKeySequence(Qt::ALT + Qt::Key_Equal), QKeySequence(Qt::ALT + Qt::Key_Plus)});
    addSetAction(windowTr("Decrease space"), &MSetList::onSetDecreaseSpace)
        ->setShortcut(QKeySequence(Qt::ALT + Qt::Key_Minus));
    addSetAction(windowTr("Move up"), &MSetList::onSetMoveUp)
        ->setShortcut(QKeySequence(Qt::ALT + Qt::Key_Up));
    addSetAction(windowTr("Move down"), &MSetList::onSetMoveDown)
        ->setShortcut(QKeySequence(Qt::ALT + Qt::Key_Down));
    // Qt menus show the text after the tab in the shortcut column. It is only a label;
    // on_currentGenerators_clicked() handles the click itself.
    addSetAction(windowTr("Highlight these questions\tShift-Click"), &MSetList::onSetHighlight);

    m_menu = new QMenu(m_window);
    for (int i = 0; i < m_actions.size(); ++i) {
        m_menu->addAction(m_actions.at(i));
        // Separators follow these entries, splitting the menu into editing, format and scrambling,
        // spacing, moving, and highlighting.
        if (i == kChangeDirections || i == kScrambleChoices || i == kDecreaseSpace ||
            i == kMoveDown)
            m_menu->addSeparator();
    }

    // Activating a row, by double click or Enter depending on the platform, does the same as the
    // first menu entry.
    connect(m_list, &QListWidget::itemActivated, this, &MSetList::onSetModify);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &MSetList::questionSetContextMenu);
}

// Returns the id a set already has or gives it the next number. Both maps are filled together and
// must be emptied together, as updateSetList() does; numbers are not handed out twice because the
// counter only rises.
qint32 MSetList::setId(MGenerator* set)
{
    auto found = m_ids.constFind(set);
    if (found != m_ids.constEnd())
        return found.value();
    const qint32 id = m_nextId++;
    m_ids.insert(set, id);
    m_setsById.insert(id, set);
    return id;
}

// Returns null for a null row, a row without a usable id, an unknown id, or a set no longer in the
// document, so callers need only one test.
MGenerator* MSetList::setOfRow(const QListWidgetItem* row) const
{
    if (!row)
        return nullptr;
    bool ok = false;
    const qint32 id = row->data(kSetIdRole).toInt(&ok);
    MGenerator* set = ok ? m_setsById.value(id, nullptr) : nullptr;
    // The id map can lag behind the document until the next updateSetList(), so membership is
    // checked here before the pointer is handed out.
    return set && m_document.sets().positionOf(set) ? set : nullptr;
}

// Rows whose text and set are unchanged are kept (so the current one stays current); every other
// row is made anew.
void MSetList::updateSetList()
{
    const CObList& sets = m_document.sets();
    // Ids of sets that left the document are forgotten, so a later set never inherits one.
    for (auto it = m_ids.begin(); it != m_ids.end();) {
        if (!sets.positionOf(it.key())) {
            m_setsById.remove(it.value());
            it = m_ids.erase(it);
        } else {
            ++it;
        }
    }
    if (sets.isEmpty()) {
        m_list->clear();
        return;
    }

    // Remembered before any row is taken out, because taking the current row makes the list choose
    // another.
    QListWidgetItem* current = m_list->currentItem();
    QList<QListWidgetItem*> rows;
    // next() returns the set at the position and moves the position on; it becomes null after the
    // last set.
    for (CPtrList::Position position = sets.headPosition(); position;) {
        auto* set = static_cast<MGenerator*>(static_cast<CObject*>(sets.next(position)));
        const QString text = rowText(set);
        const qint32 id = setId(set);
        QListWidgetItem* row = nullptr;
        for (int i = 0; i < m_list->count(); ++i) {
            QListWidgetItem* candidate = m_list->item(i);
            // Both must match: the id tells apart two sets with the same text, and the text
            // reveals a set whose count or description changed. Going from 10 to 12 questions
            // therefore gives a new row.
            if (candidate->text() == text && candidate->data(kSetIdRole).toInt() == id) {
                // takeItem() passes ownership to this function, so the clear() below does not
                // delete the row, and it cannot be matched a second time.
                row = m_list->takeItem(i);
                break;
            }
        }
        if (!row) {
            row = new QListWidgetItem(text);
            row->setData(kSetIdRole, id);
            row->setToolTip(text);
        }
        rows.append(row);
    }
    // Deletes the rows that were not reused. The new ones were created while these still existed,
    // so none of them can share an address with a deleted row.
    m_list->clear();
    for (QListWidgetItem* row : rows)
        m_list->addItem(row);
    // Only the pointer is compared, as the old current row may have been deleted by clear(). If it
    // was replaced, no selection is restored here and the command has to call makeRowCurrent().
    if (current && rows.contains(current))
        m_list->setCurrentItem(current);
}

void MSetList::updateStatusLabels()
{
    const double pages = m_document.measurePages(false, false);
    m_pagesLabel->setText(windowTr("%1 pages").arg(pages, 0, 'f', 2));
    m_questionsLabel->setText(windowTr("%n question(s)", m_document.questionCount()));
    // Counts non-empty sets only, so the number can be smaller than the number of rows.
    m_setsLabel->setText(
        windowTr("Current question sets (%1):").arg(m_document.nonEmptySetCount()));
}

void MSetList::questionSetContextMenu(const QPoint& pt)
{
    QListWidgetItem* row = m_list->itemAt(pt);
    MGenerator* set = setOfRow(row);
    // A click below the last row finds no item, hence no set and no menu.
    if (!set)
        return;
    const int index = m_list->row(row);
    const bool editable = !dynamic_cast<MReadOnlyGenerator*>(set);
    m_actions.at(kModify)->setEnabled(editable);
    m_actions.at(kRegenerate)->setEnabled(editable);
    m_actions.at(kScrambleQuestions)->setEnabled(set->questionCount() > 1);
    // With three rows, row 0 cannot move up and row 2 cannot move down.
    m_actions.at(kMoveUp)->setEnabled(index > 0);
    m_actions.at(kMoveDown)->setEnabled(index < m_list->count() - 1);

    // Blocks until the menu closes, so the enabling set above lasts exactly as long as the menu is
    // open.
    m_menu->exec(m_list->viewport()->mapToGlobal(pt));

    // The enabling holds only for the menu: shortcuts work on whatever row is current.
    for (QAction* action : m_actions)
        action->setEnabled(true);
}

// Both outputs are written in either case: the set is null when the row has none, and the row is
// -1 when nothing is current. Returns whether there is a set to work on.
bool MSetList::currentSet(MGenerator** set, int* row) const
{
    QListWidgetItem* item = m_list->currentItem();
    *set = setOfRow(item);
    *row = item ? m_list->row(item) : -1;
    return *set != nullptr;
}

void MSetList::notify()
{
    m_document.notifyChanged(true);
}

// For changes that can shift question numbers, such as adding, removing or moving; notify() alone
// serves those that leave the numbering as it is. Numbers are updated first so that listeners see
// the final ones.
void MSetList::renumberAndNotify()
{
    m_document.renumberQuestions();
    m_document.notifyChanged(true);
}

void MSetList::makeRowCurrent(int row)
{
    // A row out of range is ignored, so callers may pass a number worked out before the list
    // changed.
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
}

void MSetList::onSetModify()
{
    MGenerator* set;
    int row;
    // A read-only set keeps its options: its dialog could only make empty questions.
    if (!currentSet(&set, &row) || dynamic_cast<MReadOnlyGenerator*>(set))
        return;
    // A false result means nothing to announce, so the document is left unnotified.
    if (m_document.editQuestionSet(set))
        renumberAndNotify();
}

void MSetList::onSetRegenerate()
{
    MGenerator* set;
    int row;
    // The menu disables this entry for read-only sets, but the shortcut can still arrive here, so
    // the test is repeated.
    if (!currentSet(&set, &row) || dynamic_cast<MReadOnlyGenerator*>(set))
        return;
    // Despite its name, true means go on; false ends the command before anything is generated.
    if (!refuseUnstorableSets(QList<MGenerator*>{set}, m_window))
        return;
    {
        // The inner block destroys the progress dialog first and then the controller it points to,
        // both before the document is renumbered.
        MRegenerateThreadController controller(1);
        controller.addJob(set, set->questionCount());
        MGenerateProgress progress(&controller, m_window, true);
        progress.exec();
    }
    renumberAndNotify();
    makeRowCurrent(row);
}

void MSetList::onSetDelete()
{
    MGenerator* set;
    int row;
    if (!currentSet(&set, &row))
        return;
    // The neighbour becomes current while the rows still match the document: the next row if there
    // is one, else the previous, else none. Its text and id are unaffected, so updateSetList()
    // keeps it current.
    if (row + 1 < m_list->count())
        m_list->setCurrentRow(row + 1);
    else if (row > 0)
        m_list->setCurrentRow(row - 1);
    else
        m_list->setCurrentItem(nullptr);
    // The list is cleared of the set before it is destroyed, and the set has to be deleted
    // separately. Its id is dropped at the next updateSetList().
    m_document.sets().removeAt(m_document.sets().positionOf(set));
    delete set;
    renumberAndNotify();
}

void MSetList::onSetChangeDirections()
{
    MGenerator* set;
    int row;
    if (!currentSet(&set, &row))
        return;
    // Kept as a separate copy because changeSharedDirections() needs the old text together with
    // the new.
    const CString oldDirections = set->directions();
    QString chosen;
    if (!prompter().changeDirections(m_window, oldDirections.toQString(), &chosen))
        return;
    if (m_document.changeSharedDirections(set, oldDirections, CString(chosen), false))
        notify();
}

// The common frame for commands that alter one set without affecting the numbering: find the set,
// apply the change, notify, and select the same row again in case it was rebuilt.
void MSetList::changeCurrentSet(const std::function<void(MGenerator&)>& change)
{
    MGenerator* set;
    int row;
    if (!currentSet(&set, &row))
        return;
    change(*set);
    notify();
    makeRowCurrent(row);
}

void MSetList::onSetToFreeResponse()
{
    changeCurrentSet([](MGenerator& set) { set.setAnswerFormat(9); });
}

void MSetList::onSetToMultipleChoice()
{
    changeCurrentSet([](MGenerator& set) { set.setAnswerFormat(8); });
}

void MSetList::onSetScrambleQuestions()
{
    MGenerator* set;
    int row;
    if (!currentSet(&set, &row))
        return;
    // A single question has no other order, so the loop would use up its attempts for nothing.
    if (set->questionCount() > 1) {
        bool scrambled = false;
        // Stops at the first draw that reports a new order. If all attempts keep the old one, the
        // document is not notified.
        for (int attempt = 0; attempt < kScrambleAttempts && !scrambled; ++attempt)
            scrambled = set->scrambleQuestions() != 0;
        if (scrambled)
            notify();
    }
    makeRowCurrent(row);
}

void MSetList::onSetScrambleChoices()
{
    changeCurrentSet([](MGenerator& set) { set.scrambleChoices(); });
}

void MSetList::onSetIncreaseSpace()
{
    changeCurrentSet([](MGenerator& set) { set.adjustSpaceTrailing(kSpaceStep); });
}

void MSetList::onSetDecreaseSpace()
{
    changeCurrentSet([](MGenerator& set) { set.adjustSpaceTrailing(-kSpaceStep); });
}

void MSetList::onSetMoveUp()
{
    MGenerator* set;
    int row;
    if (!currentSet(&set, &row))
        return;
    CObList& sets = m_document.sets();
    CPtrList::Position position = sets.positionOf(set);
    // previous() moves this copy to the preceding set, or to null when the set is already first.
    CPtrList::Position before = position;
    sets.previous(before);
    if (!before)
        return;
    // The neighbour was found beforehand because position is no longer usable after the removal.
    // With A B C and C current, the neighbour is B, and the result is A C B with row 1 current.
    sets.removeAt(position);
    sets.insertBefore(before, set);
    renumberAndNotify();
    makeRowCurrent(row - 1);
}

void MSetList::onSetMoveDown()
{
    MGenerator* set;
    int row;
    if (!currentSet(&set, &row))
        return;
    CObList& sets = m_document.sets();
    CPtrList::Position position = sets.positionOf(set);
    CPtrList::Position after = position;
    sets.next(after);
    // Null means the set is already last and there is nowhere to move it.
    if (!after)
        return;
    sets.removeAt(position);
    sets.insertAfter(after, set);
    renumberAndNotify();
    makeRowCurrent(row + 1);
}

void MSetList::onSetHighlight()
{
    MGenerator* set;
    int row;
    if (currentSet(&set, &row))
        emit highlightRequested(set, false);
}

// The moved set is the one the document still holds at srcStart; it goes where the list put it:
// below (srcStart < destStart) after the set now at destStart - 2, otherwise before the set now
// at destStart.
void MSetList::onSetDragAndDrop(const QModelIndex&, int srcStart, int, const QModelIndex&,
                                int destStart)
{
    CObList& sets = m_document.sets();
    CPtrList::Position position = sets.positionAt(srcStart);
    // Dropping a row just before or just after itself changes nothing. destStart may equal the
    // count, which means a drop at the end.
    if (!position || destStart < 0 || destStart > sets.count() || destStart == srcStart ||
        destStart == srcStart + 1)
        return;
    CObject* set = static_cast<CObject*>(sets.at(position));
    sets.removeAt(position);
    // destStart counts rows as they were before the move. Dragging A in A B C D to just before D
    // gives 0 and 3; without A, index 3 - 2 = 1 is C, and the result is B C A D. Dragging D to
    // before B gives 3 and 1; B is still at index 1, and the result is A D B C.
    if (srcStart < destStart)
        sets.insertAfter(sets.positionAt(destStart - 2), set);
    else
        sets.insertBefore(sets.positionAt(destStart), set);
    m_document.renumberQuestions();
    // The list is still inside its drop handler, holding indexes into its rows: the rows are
    // rebuilt once it has finished. The document's order is already the list's.
    QMetaObject::invokeMethod(this, &MSetList::notify, Qt::QueuedConnection);
}

void MSetList::on_currentGenerators_clicked(const QModelIndex& index)
{
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    // A plain click only selects the row; Shift asks for highlighting, and Ctrl held as well
    // passes true to the signal.
    if (!(modifiers & Qt::ShiftModifier))
        return;
    MGenerator* set = setOfRow(m_list->item(index.row()));
    if (set)
        emit highlightRequested(set, (modifiers & Qt::ControlModifier) != 0);
}

void MSetList::selectGenerator(MGenerator* pGenerator)
{
    for (int i = 0; i < m_list->count(); ++i) {
        // The null test matters because setOfRow() also returns null for stale rows, which a null
        // argument would otherwise match. If no row fits, the selection stays as it is.
        if (setOfRow(m_list->item(i)) == pGenerator && pGenerator) {
            m_list->setCurrentRow(i);
            return;
        }
    }
}
