// A custom set in an assignment as the teacher uses it: saved and opened again, and the
// assignment view's "Edit" command on a custom question and on a generated one.
#include "ApplicationDocument.h"
#include "CustomQuestionTestSupport.h"
#include "MCustomQuestionForm.h"
#include "MCustomQuestionGenerator.h"
#include "MCustomQuestionOptions.h"
#include "MDocument.h"
#include "MPermutationsGenerator.h"
#include "MPrompter.h"
#include "MReadOnlyGenerator.h"
#include "MResizingPlainTextEdit.h"
#include "MScreenAssignment.h"
#include "MScreenPage.h"
#include "MShape.h"
#include "QuestionTextEditing.h"
#include "RandomNumbers.h"
#include "ReadOnlySetForms.h"
#include "SavedSetForms.h"
#include "ShownDialogAnswerer.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The document must hold at least one set, because the head position is used without a check. The
// cast down to MGenerator is not verified at run time either; callers that need a particular class
// use dynamic_cast on the result.
MGenerator* firstSet(const MDocument& document)
{
    return static_cast<MGenerator*>(
        static_cast<CObject*>(document.sets().at(document.sets().headPosition())));
}

// Draws the page in a widget that lives only for this call; the returned image does not depend on
// it.
QImage pageImage(MDocument& document, int page)
{
    MScreenPage widget(page, &document, nullptr);
    return widget.pageImage().toImage();
}

// Pixels that are neither white paper nor the transparent surround.
int inkedPixels(const QImage& image)
{
    // A pixel counts when it is fully opaque and darker than mid-grey. Opaque black has grey 0 and
    // counts, white has 255 and does not, and a transparent pixel is left out by its alpha even if
    // its colour reads as black.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            inked += qAlpha(pixel) == 255 && qGray(pixel) < 128 ? 1 : 0;
        }
    }
    return inked;
}

// Asks the question for its own answer index, so the answer is found whichever choice slot it
// occupies, and returns it in its typed form.
std::string answerText(const MExpQuestion& question)
{
    MMathList answer;
    question.getChoice(question.answerIndex(), answer);
    return answer.inputText().text();
}

class CustomQuestionAssignmentTest : public ::testing::Test
{
protected:
    void SetUp() override { installReadOnlySetForms(); }
    void TearDown() override
    {
        // The installed forms, the text editing functions and the application document are shared
        // by the whole process, so they are reset here to keep one test's setup out of the next.
        SavedSetForms::install(nullptr, nullptr, nullptr);
        QuestionTextEditing::install(nullptr, nullptr);
        applicationDocument().resetFromPreferences();
    }
};

// A custom set with a radical, a fraction and graphs is saved in its read-only form and comes
// back as itself: the same bytes, the same page.
TEST_F(CustomQuestionAssignmentTest, SavedAndOpenedAgainIsTheSameSetAndPage)
{
    MDocument original;
    original.resetFromPreferences();
    auto* set = new MCustomQuestionGenerator;
    set->options = radicalFractionAndGraph();
    set->optionsToDialog();
    // A fixed seed makes the generated question the same on each run.
    threadSrand(11);
    ASSERT_TRUE(set->addQuestion(set->makeQuestion()));
    original.sets().append(set);
    original.renumberQuestions();

    const QByteArray file = original.toByteArray();
    {
        // The file holds the set in its read-only form.
        const auto toOriginal = SavedSetForms::toOriginal();
        // With no function for the way back, loading stops at the read-only form, which lets the
        // test look at what the file really holds.
        SavedSetForms::install(SavedSetForms::toSavedForm(), nullptr, nullptr);
        MDocument readOnly;
        QBuffer buffer;
        buffer.setData(file);
        ASSERT_TRUE(readOnly.loadFromDevice(&buffer));
        auto* stored = dynamic_cast<MReadOnlyGenerator*>(firstSet(readOnly));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(std::string(stored->sourceClassName.text()), "MCustomQuestionGenerator");
        // The way back must be in place again before the file is reopened below; otherwise the set
        // would stay read-only and the cast to MCustomQuestionGenerator would give null.
        SavedSetForms::install(SavedSetForms::toSavedForm(), toOriginal, nullptr);
    }

    MDocument reopened;
    QBuffer buffer;
    buffer.setData(file);
    ASSERT_TRUE(reopened.loadFromDevice(&buffer));
    ASSERT_EQ(reopened.sets().count(), 1);
    auto* back = dynamic_cast<MCustomQuestionGenerator*>(firstSet(reopened));
    ASSERT_NE(back, nullptr);
    // The set is compared first and the whole file after it, so a failure in the second line alone
    // points at something outside the set's own bytes. Hex text keeps the failure message
    // readable.
    EXPECT_EQ(hexOf(setBytes(*back)), hexOf(setBytes(*set)));
    EXPECT_EQ(hexOf(reopened.toByteArray()), hexOf(file));

    const QImage before = pageImage(original, 1);
    const QImage after = pageImage(reopened, 1);
    // Two blank pages would also be equal, so the original page must first prove that it has
    // something drawn on it.
    EXPECT_GT(inkedPixels(before), 1000);
    EXPECT_TRUE(before == after);
}

// Opens a custom set's options instead of running them, and says so.
class RecordingCustomSet : public MCustomQuestionGenerator
{
public:
    // Notes the mode and returns 0 without opening anything. The Edit command takes 0 as
    // cancelled, which is why CustomSetOpensItsOptions expects no change signal and no time stamp.
    int runOptionsDialog(int mode, int, int, CString) override
    {
        modes.append(mode);
        return 0;
    }
    QList<int> modes;
};

// Runs the Edit command against the application's shared document. A test appends its set, calls
// showView(), selects a question and triggers the action, then looks at the question, the change
// signal and the modified state.
class CustomQuestionEditCommandTest : public CustomQuestionAssignmentTest
{
protected:
    void SetUp() override
    {
        CustomQuestionAssignmentTest::SetUp();
        document().resetFromPreferences();
    }
    void TearDown() override
    {
        // The view goes before the base class resets the document, so it is not left showing
        // questions that the reset takes away.
        view.reset();
        CustomQuestionAssignmentTest::TearDown();
    }
    static MDocument& document() { return applicationDocument(); }

    // A permutations set of one question made from a fixed seed, appended to the document.
    MGenerator* addGeneratedSet()
    {
        auto* set = new MPermutationsGenerator;
        threadSrand(21);
        MQuestion* question = set->generateQuestion();
        // The && keeps a null question away from addQuestion(). This is an EXPECT because a
        // function that returns a value cannot use ASSERT.
        EXPECT_TRUE(question && set->addQuestion(question));
        document().sets().append(set);
        document().renumberQuestions();
        return set;
    }
    void showView()
    {
        // Clears the modified state that adding the set may have left, so what a test sees
        // afterwards comes from the edit itself.
        document().notifyChanged(false);
        view = std::make_unique<MScreenAssignment>();
        view->docChanged();
        view->resize(1000, 3000);
        view->show();
        QApplication::processEvents();
    }
    bool editEnabledFor(MQuestion* question)
    {
        // The selection has to come first and the menu has to be rebuilt after it, because whether
        // Edit is enabled depends on the selected question at the time of building. The entry is
        // found by its text, so a new label must be changed here too.
        view->selectQuestionsExclusive({question});
        view->buildContextMenu();
        for (QAction* action : view->contextMenu()->actions()) {
            if (action->text() == "Edit")
                return action->isEnabled();
        }
        // Reports a missing entry as a failure of its own; a bare false would look the same as a
        // disabled command.
        ADD_FAILURE() << "no Edit command";
        return false;
    }
    // Looks among the view's command actions, not in the context menu, so it needs no call to
    // buildContextMenu(). Gives null when no action has that text.
    QAction* editAction() const
    {
        for (QAction* action : view->commandActions()) {
            if (action->text() == "Edit")
                return action;
        }
        return nullptr;
    }

    // Answers Yes when the dialog asks before it throws typed changes away.
    struct DiscardingPrompter : MPrompter
    {
        QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&,
                                            const QString& text, QMessageBox::StandardButtons,
                                            QMessageBox::StandardButton) override
        {
            // The texts are kept so a test can count how often the dialog asked.
            texts.append(text);
            return QMessageBox::Yes;
        }
        QStringList texts;
    };

    std::unique_ptr<MScreenAssignment> view;
    DiscardingPrompter prompter;
    // Declared after prompter, so it is built later and destroyed earlier, and the prompter exists
    // for as long as the scope refers to it.
    MPrompterScope prompterScope{&prompter};
};

// The editor the program installs, except that the teacher's edit is scripted.
bool typedStatement = true;
// Takes the place of the editing dialog. It returns false for a cancelled edit, with the question
// untouched, and true once the statement is replaced. The choice comes from typedStatement because
// a plain function cannot capture anything from the test. It expects an MExpQuestion and does not
// check for one.
bool scriptedEdit(MQuestion* question)
{
    if (!typedStatement)
        return false;
    auto* expQuestion = dynamic_cast<MExpQuestion*>(question);
    MMathList statement;
    statement.setText(CString("Edited [x + 1]"), 8640, nullptr);
    expQuestion->setStatement(statement);
    return true;
}

TEST_F(CustomQuestionEditCommandTest, CustomSetOpensItsOptions)
{
    auto* custom = new RecordingCustomSet;
    custom->options.answerText = "5";
    custom->optionsToDialog();
    ASSERT_TRUE(custom->addQuestion(custom->makeQuestion()));
    document().sets().append(custom);
    document().renumberQuestions();
    showView();

    EXPECT_TRUE(editEnabledFor(custom->questionAt(0)));
    // Created after showView(), so signals sent while the view was set up are not counted.
    QSignalSpy changed(&document(), &MDocument::changed);
    editAction()->trigger();
    // One entry with the value 1: the command opened the options a single time, in mode 1.
    EXPECT_EQ(custom->modes, QList<int>({1}));
    // Cancelled: nothing changed, nothing stamped.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(custom->questionAt(0)->lastModified().isNull());
}

TEST_F(CustomQuestionEditCommandTest, GeneratedQuestionIsRewrittenStampedAndMarksTheDocument)
{
    MCustomQuestionGenerator::installQuestionEditing();
    MGenerator* set = addGeneratedSet();
    auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(0));
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(MCustomQuestionGenerator::canEditQuestion(question));
    showView();
    EXPECT_TRUE(editEnabledFor(question));

    // The edit is scripted from here on; the test whether the question can be edited stays.
    QuestionTextEditing::install(&MCustomQuestionGenerator::canEditQuestion, &scriptedEdit);
    // The cancelled case has to run first. It expects a question without a time stamp, and the
    // accepted case leaves a stamp that nothing here removes. A null statement means that the text
    // must still be the one from before.
    const struct
    {
        bool accepted;
        int changeSignals;
        const char* statement;
    } cases[] = {
        {false, 0, nullptr},
        {true, 1, "Edited [x + 1]"},
    };
    const std::string before = question->statement().inputText().text();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accepted);
        typedStatement = c.accepted;
        document().notifyChanged(false);
        QSignalSpy changed(&document(), &MDocument::changed);
        view->selectQuestionsExclusive({question});
        editAction()->trigger();
        EXPECT_EQ(changed.count(), c.changeSignals);
        EXPECT_EQ(document().isModified(), c.accepted);
        EXPECT_EQ(question->lastModified().isNull(), !c.accepted);
        // The expected text takes the same way through setText() and inputText() as the edited
        // one, so a difference in how the mark-up is written back cannot fail the comparison.
        MMathList typed;
        typed.setText(CString(c.statement ? c.statement : ""), 8640, nullptr);
        EXPECT_EQ(std::string(question->statement().inputText().text()),
                  c.statement ? std::string(typed.inputText().text()) : before);
    }
    EXPECT_EQ(question->modificationStatus(), MQuestion::ModifiedByUser);

    // A question with a work figure cannot be written back as text.
    question->setWorkShape(MShape());
    EXPECT_FALSE(MCustomQuestionGenerator::canEditQuestion(question));
    EXPECT_FALSE(editEnabledFor(question));
}

// The Edit command on a generated question opens the custom question dialog in its editing form
// on the question's own texts; what the teacher types there is written back into the question.
TEST_F(CustomQuestionEditCommandTest, GeneratedQuestionIsEditedInTheCustomQuestionDialog)
{
    MCustomQuestionGenerator::installQuestionEditing();
    MGenerator* set = addGeneratedSet();
    auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(0));
    ASSERT_NE(question, nullptr);
    // Given to the set here and read back from the question at the end, to show that rewriting the
    // question keeps its answer format.
    set->setAnswerFormat(8);
    showView();
    // Copied as strings because the edit rewrites the question in place.
    const std::vector<std::string> choicesBefore = choiceTexts(*question);
    const std::string answerBefore = answerText(*question);
    const std::string statementBefore = question->statement().inputText().text();
    const QString typed = QStringLiteral("How many ways can [5] books be arranged?");

    // Each flag starts at the opposite of what is expected, so the checks also fail if the dialog
    // never opened.
    struct Seen
    {
        int editing = 0;
        bool exampleShown = true;
        bool wrapShown = true;
        QString question;
        QString answer;
    } seen;
    bool accept = false;
    // Answers the dialog while trigger() is still running. Since accept is captured by reference,
    // the same answerer presses Cancel in the first round and OK in the second. It types the new
    // question in both, so Cancel has a change to throw away.
    ShownDialogAnswerer<MCustomQuestionOptions> answerer([&](MCustomQuestionOptions* dialog) {
        seen.editing = dialog->editing;
        seen.exampleShown = dialog->form()->example->isVisible();
        seen.wrapShown = dialog->form()->wrapping->isVisible();
        seen.question = dialog->form()->questionText->toPlainText();
        seen.answer = dialog->form()->answerText->toPlainText();
        dialog->form()->questionText->setPlainText(typed);
        (accept ? dialog->form()->ok : dialog->form()->cancel)->click();
    });

    // Cancelled: the question stays as it was and the document unchanged.
    {
        document().notifyChanged(false);
        QSignalSpy changed(&document(), &MDocument::changed);
        view->selectQuestionsExclusive({question});
        editAction()->trigger();
        EXPECT_EQ(answerer.shown, 1);
        EXPECT_EQ(prompter.texts.size(), 1) << "Cancel after typing asks first";
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(std::string(question->statement().inputText().text()), statementBefore);
        EXPECT_TRUE(question->lastModified().isNull());
    }
    EXPECT_EQ(seen.editing, 1);
    EXPECT_FALSE(seen.exampleShown);
    EXPECT_FALSE(seen.wrapShown);
    EXPECT_EQ(seen.question.toStdString(), statementBefore);
    EXPECT_EQ(seen.answer.toStdString(), answerBefore);

    // The second round repeats the edit with OK. The prompter's count has to stay at the 1 left by
    // the Cancel round, while the dialog count goes from 1 to 2.
    accept = true;
    document().notifyChanged(false);
    QSignalSpy changed(&document(), &MDocument::changed);
    view->selectQuestionsExclusive({question});
    editAction()->trigger();
    EXPECT_EQ(answerer.shown, 2);
    EXPECT_EQ(prompter.texts.size(), 1) << "OK asks nothing";
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(document().isModified());
    EXPECT_FALSE(question->lastModified().isNull());
    EXPECT_EQ(question->modificationStatus(), MQuestion::ModifiedByUser);
    // The typed statement, wrapped to the whole page; the same answer and choices.
    MMathList expected;
    // Built with the full text width because editing wraps to the whole page; another width could
    // break the lines elsewhere.
    expected.setText(CString(typed), applicationDocument().fullTextWidth(), nullptr);
    EXPECT_EQ(std::string(question->statement().inputText().text()),
              std::string(expected.inputText().text()));
    EXPECT_EQ(answerText(*question), answerBefore);
    EXPECT_EQ(choiceTexts(*question), choicesBefore);
    EXPECT_EQ(question->answerFormat(), 8);
}

} // namespace
