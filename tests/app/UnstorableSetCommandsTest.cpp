// Commands that copy a question set by writing it, run by the teacher on the whole window with a
// set in the assignment whose writing faults: each says so once, and the assignment stays as it
// was, set for set and question for question.
#include "MainWindowShellSupport.h"

#include "CArchive.h"
#include "MException.h"
#include "MQuestion.h"
#include "MSetList.h"
#include "TopicCatalogue.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

// A scripted topic whose writing raises the archive fault while refuseStoring is set, as one with
// damaged content does; it reads and lays out like any other.
class UnstorableTopic : public ScriptedTopic
{
    M_DECLARE_SERIAL(UnstorableTopic)

public:
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring() && refuseStoring)
            MArchiveWrongMode().raise();
        ScriptedTopic::serialize(ar);
    }
    static bool refuseStoring;
};

M_IMPLEMENT_SERIAL(UnstorableTopic, "CObject", 1)
bool UnstorableTopic::refuseStoring = true;

namespace {

const QString kRefused =
    QStringLiteral("The command was not carried out: a question set could not be stored.");

// Answers the scale dialog with a few questions more than the assignment has.
struct CopyPrompter : ShellPrompter
{
    bool queryNumQuestions(QWidget*, int, int value, int maximum, int* chosen) override
    {
        *chosen = qMin(maximum, value + 3);
        return true;
    }
};

// The assignment as its sets and their questions, by identity, with each set's directions.
struct Shape
{
    QList<MGenerator*> sets;
    QList<QList<MQuestion*>> questions;
    QStringList directions;
    bool operator==(const Shape& other) const
    {
        return sets == other.sets && questions == other.questions && directions == other.directions;
    }
};

Shape shapeOf(const MDocument& document)
{
    Shape shape;
    for (int i = 0; i < document.sets().count(); ++i) {
        MGenerator* set = documentSetAt(document, i);
        shape.sets.append(set);
        QList<MQuestion*> questions;
        for (int q = 0; q < set->questionCount(); ++q)
            questions.append(set->questionAt(q));
        shape.questions.append(questions);
        shape.directions.append(set->directions().toQString());
    }
    return shape;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QAction* setListAction(MainWindow& window, const QString& text)
{
    for (QAction* action : window.setList()->setActions())
        if (action->text() == text)
            return action;
    return nullptr;
}

UnstorableTopic* makeUnstorableTopic(int count, quint32 seed)
{
    threadSrand(seed);
    auto* set = new UnstorableTopic;
    for (int i = 0; i < count; ++i) {
        MQuestion* question = set->generateQuestion();
        if (!question || !set->addQuestion(question))
            delete question;
    }
    return set;
}

} // namespace

// Two counting sets with equal options and one that cannot be stored, last. Every command that
// would copy a set refuses as a whole, with one message, before anything changed.
TEST(UnstorableSetCommandsTest, CommandsThatCopySetsRefuseAndKeepTheAssignment)
{
    const struct
    {
        const char* name;
        std::function<void(MainWindow&)> run;
    } commands[] = {
        {"Regenerate All", [](MainWindow& w) { w.form().actionRegenerateAll->trigger(); }},
        {"Scramble all questions",
         [](MainWindow& w) { w.form().actionScrambleQuestionsAll->trigger(); }},
        {"Scramble by directions",
         [](MainWindow& w) { w.form().actionScrambleQuestionsByDirections->trigger(); }},
        {"Consolidate question sets",
         [](MainWindow& w) { w.form().actionConsolidateQuestionSets->trigger(); }},
        {"Scale", [](MainWindow& w) { w.form().actionScale->trigger(); }},
        {"Regenerate this set",
         [](MainWindow& w) {
             w.form().currentGenerators->setCurrentRow(2);
             setListAction(w, QStringLiteral("Regenerate this set"))->trigger();
         }},
        {"Change options, then Add && Continue",
         [](MainWindow& w) {
             w.form().currentGenerators->setCurrentRow(2);
             setListAction(w, QStringLiteral("Change options for this set"))->trigger();
         }},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        ShellWindow shell;
        CopyPrompter prompter;
        MPrompterScope scope(&prompter);
        UnstorableTopic::refuseStoring = false;
        shell.addSets(2, 3);
        const QString path = shell.path("Quiz.wy-vq");
        ASSERT_TRUE(shell.window->saveFile(path));
        const QByteArray saved = fileBytes(path);
        UnstorableTopic::refuseStoring = true;
        // Accepted with "Add && Continue" should the options dialog ever be reached.
        ScriptedTopic::script = {MGenerator::kAddAndContinue, 1};
        applicationDocument().sets().append(makeUnstorableTopic(3, 21));
        applicationDocument().renumberQuestions();
        applicationDocument().notifyChanged(true);
        ASSERT_EQ(shell.window->form().currentGenerators->count(), 3);
        const Shape before = shapeOf(applicationDocument());

        EXPECT_NO_THROW(command.run(*shell.window));

        EXPECT_EQ(prompter.texts, QStringList{kRefused});
        EXPECT_TRUE(shapeOf(applicationDocument()) == before);
        EXPECT_EQ(fileBytes(path), saved);
        ScriptedTopic::script.clear();
    }
    UnstorableTopic::refuseStoring = true;
}

// "Add && Continue" from the topic list keeps the set it added and says why no copy follows.
TEST(UnstorableSetCommandsTest, AddAndContinueFromTheTopicListStopsWithAMessage)
{
    ShellWindow shell;
    UnstorableTopic::refuseStoring = true;
    ScriptedTopic::script = {MGenerator::kAddAndContinue, 1};
    shell.activateTopic(QStringLiteral("Unstorable"), "UnstorableTopic");

    EXPECT_EQ(shell.prompter.texts, QStringList{kRefused});
    ASSERT_EQ(applicationDocument().sets().count(), 1);
    EXPECT_EQ(documentSetAt(applicationDocument(), 0)->runtimeClass()->className(),
              CString("UnstorableTopic"));
    EXPECT_EQ(documentSetAt(applicationDocument(), 0)->questionCount(), 2);
    // The chain ended before the second run of the options dialog.
    EXPECT_EQ(ScriptedTopic::script, QList<int>{1});
    ScriptedTopic::script.clear();
}

// A file whose set reads but cannot be stored again is not opened: the open assignment, its file
// and the file on disk stay as they were.
TEST(UnstorableSetCommandsTest, OpeningAFileWithASetThatCannotBeStoredKeepsTheOpenAssignment)
{
    ShellWindow shell;
    UnstorableTopic::refuseStoring = false;
    applicationDocument().sets().append(makeUnstorableTopic(2, 5));
    applicationDocument().renumberQuestions();
    const QString other = shell.path("Other.wy-vq");
    ASSERT_TRUE(shell.window->saveFile(other));
    const QByteArray otherBytes = fileBytes(other);

    applicationDocument().resetFromPreferences();
    shell.addSets(2, 3);
    const QString path = shell.path("Quiz.wy-vq");
    ASSERT_TRUE(shell.window->saveFile(path));
    const QByteArray open = applicationDocument().toByteArray();
    UnstorableTopic::refuseStoring = true;

    shell.prompter.openPath = other;
    EXPECT_NO_THROW(shell.window->form().actionOpen->trigger());

    ASSERT_EQ(shell.prompter.texts.size(), 1);
    EXPECT_TRUE(shell.prompter.texts[0].startsWith(QStringLiteral("Cannot read file")));
    EXPECT_TRUE(shell.prompter.texts[0].contains(QStringLiteral("could not be stored")));
    EXPECT_EQ(applicationDocument().toByteArray(), open);
    EXPECT_EQ(shell.window->currentFile(), path);
    EXPECT_EQ(fileBytes(other), otherBytes);
    EXPECT_EQ(fileBytes(path).isEmpty(), false);
}
