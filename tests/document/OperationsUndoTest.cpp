// Every operation on many questions, announced like a command does, then undone and redone: the
// assignment's saved bytes come back to those before the operation and after it.

#include "ApplicationDocument.h"
#include "DocumentTestSupport.h"
#include "MHeading.h"
#include "MUndoRedoWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class OperationsUndoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        connection = QObject::connect(&document(), &MDocument::changed, &window,
                                      &MUndoRedoWindow::saveUndoState);
    }
    void TearDown() override
    {
        QObject::disconnect(connection);
        document().resetFromPreferences();
    }

    // A fresh assignment at the start of the history.
    void fill()
    {
        document().resetFromPreferences();
        document().setPageSize(MDocument::kLetter);
        document().setMargins(MRect(720, 720, 720, 720));
        // Two sets of one topic with equal options, one with other directions between them.
        threadSrand(3);
        document().sets().append(makeTestSet(8, 1));
        TestTopicGenerator* other = makeTestSet(5, 2);
        other->setCustomDirections("Other directions.");
        document().sets().append(other);
        document().sets().append(makeTestSet(6, 3));
        document().renumberQuestions();
        // The sets follow the document's answer switch, as sets added by the topic list do.
        document().setAnswersRevealed(document().answersRevealed() != 0);
        document().notifyChanged(false);
        window.resetUndoHistory();
    }

    static MDocument& document() { return applicationDocument(); }

    PreferencesScope preferences;
    RecordingPrompter prompter;
    MPrompterScope prompterScope{&prompter};
    MUndoRedoWindow window{nullptr, &applicationDocument()};
    QMetaObject::Connection connection;
};

TEST_F(OperationsUndoTest, UndoAndRedoEveryOperation)
{
    const struct
    {
        const char* name;
        std::function<void()> run;
    } operations[] = {
        {"fit to three pages", [] { document().fitToLength(3.0, true); }},
        {"scale to 30", [] { document().scaleQuestionCount(30); }},
        {"scramble by set", [] { document().scrambleQuestionsBySet(); }},
        {"scramble all", [] { document().scrambleAllQuestions(); }},
        {"scramble by directions", [] { document().scrambleQuestionsByDirections(); }},
        {"consolidate", [] { document().consolidateQuestionSets(); }},
        {"regroup", [] { document().regroupByDirections(); }},
        {"regenerate", [] { document().regenerateAll(false); }},
        {"next version", [] { document().prepareNextVersion(1 | 2 | 4 | 8 | 16); }},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        fill();
        const QByteArray before = document().toByteArray();
        operation.run();
        document().notifyChanged(true);
        const QByteArray after = document().toByteArray();
        EXPECT_NE(after, before);
        ASSERT_TRUE(window.canUndo());
        window.onUndo();
        EXPECT_EQ(document().toByteArray(), before);
        ASSERT_TRUE(window.canRedo());
        window.onRedo();
        EXPECT_EQ(document().toByteArray(), after);
    }
}

} // namespace
