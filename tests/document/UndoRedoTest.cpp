// The undo and redo history: sequences of changes, undos and redos with the assignment each
// leaves behind.

#include "DocumentTestSupport.h"
#include "MUndoRedoWindow.h"

#include <gtest/gtest.h>

namespace {

class UndoRedoTest : public ::testing::Test
{
protected:
    UndoRedoTest() : window(nullptr, &document)
    {
        document.resetFromPreferences();
        QObject::connect(&document, &MDocument::changed, &window, &MUndoRedoWindow::saveUndoState);
        document.notifyChanged(false);
        window.resetUndoHistory();
    }

    // One step of a sequence: 'a' adds a set of one question, 's' raises the start number,
    // 'u' undoes, 'r' redoes, 't' toggles the answers; each change is announced.
    void step(char action)
    {
        switch (action) {
        case 'a':
            document.sets().append(makeTestSet(1, quint32(document.sets().count() + 1)));
            document.notifyChanged(true);
            break;
        case 's':
            document.setStartNumber(document.startNumber() + 10);
            document.notifyChanged(true);
            break;
        case 'u':
            window.onUndo();
            break;
        case 'r':
            window.onRedo();
            break;
        case 't':
            document.toggleAnswers();
            break;
        }
    }

    PreferencesScope preferences;
    MDocument document;
    MUndoRedoWindow window;
};

TEST_F(UndoRedoTest, Sequences)
{
    const struct
    {
        const char* steps;
        int sets;
        int start;
        bool canUndo;
        bool canRedo;
    } cases[] = {
        {"", 0, 1, false, false},
        {"aa", 2, 1, true, false},
        {"aau", 1, 1, true, true},
        {"aauu", 0, 1, false, true},
        {"aauuu", 0, 1, false, true},
        {"aauurr", 2, 1, true, false},
        {"aauurrr", 2, 1, true, false},
        {"asu", 1, 1, true, true},
        {"asuur", 1, 1, true, true},
        // A change after an undo drops what could have been redone.
        {"aaus", 1, 11, true, false},
        {"aausr", 1, 11, true, false},
        {"aausuu", 0, 1, false, true},
        {"r", 0, 1, false, false},
        {"u", 0, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        document.resetFromPreferences();
        document.notifyChanged(false);
        window.resetUndoHistory();
        for (const char* s = c.steps; *s; ++s)
            step(*s);
        EXPECT_EQ(document.sets().count(), c.sets);
        EXPECT_EQ(document.startNumber(), c.start);
        EXPECT_EQ(window.canUndo(), c.canUndo);
        EXPECT_EQ(window.canRedo(), c.canRedo);
    }
}

TEST_F(UndoRedoTest, RestoringRecordsNothingAndMarksModified)
{
    step('a');
    step('a');
    document.notifyChanged(false); // as after a save
    const int undos = window.undoCount();
    window.onUndo();
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(window.undoCount(), undos - 1);
    EXPECT_EQ(window.redoCount(), 1);
    EXPECT_FALSE(document.signalsBlocked());
}

TEST_F(UndoRedoTest, AnswersStayAsLastSet)
{
    step('a');
    step('a');
    ASSERT_EQ(document.answersRevealed(), 1);
    step('t');
    window.onUndo();
    EXPECT_EQ(document.answersRevealed(), 0);
    ASSERT_EQ(document.sets().count(), 1);
    EXPECT_EQ(setAt(document, 0)->questionAt(0)->answersRevealed(), 0);
    window.onRedo();
    EXPECT_EQ(setAt(document, 1)->answersRevealed(), 0);
}

TEST_F(UndoRedoTest, NoStateBeforeTheFirstReset)
{
    MDocument other;
    other.resetFromPreferences();
    MUndoRedoWindow fresh(nullptr, &other);
    EXPECT_FALSE(fresh.hasCurrentState());
    fresh.onUndo();
    fresh.onRedo();
    EXPECT_FALSE(fresh.canUndo());
    fresh.saveUndoState();
    EXPECT_TRUE(fresh.hasCurrentState());
    EXPECT_FALSE(fresh.canUndo());
}

// A change after which the assignment cannot be stored records no state and throws nothing;
// Undo takes it back to the last state that was recorded, and on from there.
TEST_F(UndoRedoTest, AChangeThatCannotBeStoredIsUndoneToTheLastRecordedState)
{
    step('a');
    step('s');
    document.sets().append(makeUnstorableSet(1));
    document.notifyChanged(true);
    document.sets().append(makeUnstorableSet(1, 12));
    document.notifyChanged(true);
    EXPECT_EQ(window.undoCount(), 3);
    EXPECT_FALSE(window.canRedo());

    window.onUndo();
    EXPECT_EQ(document.sets().count(), 1);
    EXPECT_EQ(document.startNumber(), 11);
    window.onUndo();
    EXPECT_EQ(document.startNumber(), 1);
    EXPECT_EQ(document.sets().count(), 1);
    window.onRedo();
    EXPECT_EQ(document.startNumber(), 11);
    window.onUndo();
    window.onUndo();
    EXPECT_EQ(document.sets().count(), 0);
    EXPECT_FALSE(window.canUndo());
}

} // namespace
