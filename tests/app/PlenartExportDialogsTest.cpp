// The dialogs a teacher sees while an assignment is prepared for the online service: the export
// progress, the additional-questions progress and the shortfall question.
#include "ExportedSets.h"
#include "MExportToPlenartProgressDlg.h"
#include "MExportToPlenartThreadController.h"
#include "MPlenartGenerateAdditionalFailedDlg.h"
#include "MPlenartGenerateAdditionalQuestionsDialog.h"
#include "MPlenartGenerateAdditionalQuestionsThreadController.h"
#include "MPlenartQuestion.h"
#include "MPlenartQuestionSet.h"
#include "RandomNumbers.h"
#include "Section.h"
#include "TestSigningKey.h"
#include "TestTopicGenerator.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// Waiting ends as soon as the condition holds, so the generous limit costs time in a failing run
// alone.
constexpr int kRunTimeoutMs = 60000;

// A test-topic set with count printed questions drawn from distinct possible ones.
std::unique_ptr<TestTopicGenerator> printedSet(int distinct, int count, quint32 seed)
{
    auto set = std::make_unique<TestTopicGenerator>();
    // The gap between distinct and count decides what a later export can add: 500 with 3 printed
    // leaves plenty of new questions, 3 with 3 printed leaves none.
    set->distinctQuestions = distinct;
    // Seeding right before generating makes the printed questions the same in every run.
    threadSrand(seed);
    // A drawn question can be refused, so more than count attempts may be needed. The limit ends
    // the loop when distinct is smaller than count; the set then comes back short, and a caller
    // that depends on the number has to check it.
    for (int attempt = 0; attempt < 1000 && set->questionCount() < count; ++attempt) {
        MQuestion* question = set->generateQuestion();
        // The set takes over a question it accepts; a refused one still belongs to this loop and
        // is deleted here.
        if (!set->addQuestion(question))
            delete question;
    }
    return set;
}

void pressEscapeAndEnter(QDialog& dialog)
{
    // By default QDialog rejects on Escape and presses its default button on Enter. The dialogs
    // tested here have to ignore both, so callers check afterwards that the dialog is still
    // visible.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
}

} // namespace

class PlenartExportDialogs : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture for each test, so the signing key is in place before the test
    // body starts and is released after its locals are gone.
    TestSigningKeyScope m_key;
};

TEST_F(PlenartExportDialogs, ExportProgressFollowsTheControllerAndIgnoresEscape)
{
    auto set = printedSet(100, 3, 1);
    MPlenartQuestionSet record;
    MExportToPlenartThreadController controller;
    controller.setMaxWorkers(1);
    // The jobs are added now but run only after start() below, which leaves time to check the
    // dialog while nothing has finished. Set and record are passed by pointer and have to outlive
    // the run.
    controller.addJobs(set.get(), &record);

    MExportToPlenartProgressDlg dialog(&controller, nullptr);
    EXPECT_EQ(dialog.objectName(), QString("MExportToPlenartProgressDlg"));
    EXPECT_EQ(dialog.windowTitle(), QString("Tarvelle"));
    EXPECT_EQ(dialog.label()->text(), QString("Preparing assignment..."));
    EXPECT_EQ(dialog.label()->objectName(), QString("label"));
    EXPECT_GE(dialog.label()->minimumWidth(), 280);
    EXPECT_EQ(dialog.progressBar()->objectName(), QString("progressBar"));
    EXPECT_FALSE(dialog.progressBar()->isTextVisible());
    EXPECT_EQ(dialog.finishTimer()->interval(), 100);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    // open() returns at once, where exec() would block, so the test can drive the dialog step by
    // step.
    dialog.open();
    // These numbers are made up and do not come from the controller. They show that the bar takes
    // its maximum from the total, and the real run of three questions replaces them below.
    dialog.progress(2, 7);
    EXPECT_EQ(dialog.progressBar()->maximum(), 7);
    EXPECT_EQ(dialog.progressBar()->value(), 2);
    // Before the export ends nothing closes it: not Escape, not Enter, not the finish check.
    pressEscapeAndEnter(dialog);
    dialog.checkFinished();
    EXPECT_TRUE(dialog.isVisible());

    // The controller's own finished closes it, with the bar full. The finish check is stopped:
    // under load its tick can come before the queued finished and close the dialog first.
    dialog.finishTimer()->stop();
    controller.start();
    // Waiting this way runs the event loop, which the controller's queued signal needs to reach
    // the dialog.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, kRunTimeoutMs));
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.progressBar()->maximum(), 3);
    EXPECT_EQ(dialog.progressBar()->value(), 3);
    EXPECT_EQ(record.questions.size(), 3);
}

// An export that ended before the dialog was made closes it at the first finish check.
TEST_F(PlenartExportDialogs, ExportEndedBeforeTheDialogClosesItAtTheCheck)
{
    MPlenartQuestionSet record;
    MExportToPlenartThreadController controller;
    // With no jobs added the run is over when start() returns, before a dialog exists to hear of
    // it.
    controller.start();
    ASSERT_TRUE(controller.isFinished());
    MExportToPlenartProgressDlg dialog(&controller, nullptr);
    dialog.open();
    EXPECT_TRUE(dialog.isVisible());
    // Called directly instead of waiting for the timer's 100 ms tick. Opening alone does not close
    // the dialog, as the check above shows.
    dialog.checkFinished();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

TEST_F(PlenartExportDialogs, ShortfallDialogTextsAndButtons)
{
    MPlenartGenerateAdditionalFailedDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QString("Possibilities Exhausted"));
    EXPECT_EQ(dialog.label()->text(), QString("Only 2 additional questions could be generated."));
    struct Count
    {
        int done, total;
        const char* text;
    };
    // With nothing made the text leaves out the total; otherwise it names both numbers, and the
    // plural stays even for one question.
    const Count counts[] = {
        {0, 30, "Unable to generate any additional questions."},
        {26, 30, "Only 26 of 30 additional questions could be generated."},
        {1, 5, "Only 1 of 5 additional questions could be generated."},
    };
    for (const Count& c : counts) {
        dialog.setNumGenerated(c.done, c.total);
        EXPECT_EQ(dialog.label()->text(), QString(c.text));
    }
    dialog.setWarnings({"Slope -- Missing 4 of 15"});
    // A second call adds to the warnings already shown instead of replacing them, so the details
    // hold three lines.
    dialog.setWarnings({"Circles -- Missing 1 of 5", "Solids -- Missing 2 of 5"});
    EXPECT_EQ(dialog.detailsText->toPlainText(),
              QString("Slope -- Missing 4 of 15\nCircles -- Missing 1 of 5\n"
                      "Solids -- Missing 2 of 5"));
    ASSERT_NE(dialog.detailsSection, nullptr);

    QPushButton* retry = dialog.buttonBox()->button(QDialogButtonBox::Retry);
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->text(), QString("Keep trying..."));
    EXPECT_GT(retry->minimumWidth(), retry->sizeHint().width());

    struct Press
    {
        QDialogButtonBox::StandardButton button;
        int result;
    };
    // Retry needs a result of its own, apart from the usual 1 for accepted and 0 for rejected, so
    // that the caller can tell the three answers apart.
    const Press presses[] = {
        {QDialogButtonBox::Retry, 56}, {QDialogButtonBox::Ok, 1}, {QDialogButtonBox::Cancel, 0}};
    for (const Press& press : presses) {
        dialog.setResult(-1);
        dialog.open();
        pressEscapeAndEnter(dialog);
        EXPECT_TRUE(dialog.isVisible());
        dialog.buttonBox()->button(press.button)->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), press.result);
    }
}

// All wanted questions made: the dialog starts the workers when shown and ends accepted.
TEST_F(PlenartExportDialogs, AdditionalQuestionsDialogEndsAcceptedWhenAllAreMade)
{
    auto set = printedSet(500, 3, 7);
    auto record = exported(*set);
    MPlenartQuestionSet::IdentityTable table;
    int counter = 0;
    // Enters the printed questions into the table, so that new ones can be compared with them. It
    // has to happen before the controller starts making questions.
    record->groupByIdentity(table, counter);
    MPlenartGenerateAdditionalQuestionsThreadController controller(&table, true, false);
    controller.addSet(record.get());

    MPlenartGenerateAdditionalQuestionsDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QString("Additional Questions"));
    EXPECT_EQ(dialog.status()->text(), QString("Generating additional question #1..."));
    dialog.setController(&controller);
    int prompts = 0;
    // Counts the calls and answers 0; the comma expression yields its last value. The prompt
    // should not be reached here, and if it were, the count below would show it.
    dialog.setShortfallPrompt([&](MPlenartGenerateAdditionalFailedDlg&) { return ++prompts, 0; });
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_EQ(prompts, 0);
    // Read under the controller's bookkeeping lock, after the last worker booked its result.
    EXPECT_TRUE(controller.missingQuestionWarnings().isEmpty());
    EXPECT_EQ(record->additionalQuestions.size(), 9);
    // Three printed questions plus nine additional ones, three for each printed one: the accepted
    // questions are entered in the same table, and none shares an identity with another.
    EXPECT_EQ(table.size(), 12);
}

// Status texts: the question being made, never past the total.
TEST_F(PlenartExportDialogs, AdditionalQuestionsStatusCountsTheQuestionBeingMade)
{
    MPlenartGenerateAdditionalQuestionsDialog dialog(nullptr);
    struct Case
    {
        int done, total;
        const char* text;
    };
    // The number shown is one more than the questions done, capped at the total: 0 of 15 reads #1,
    // 14 and 15 both read #15, and 0 of 0 reads #0. The bar shows the plain number done.
    const Case cases[] = {{0, 15, "Generating additional question #1 of 15..."},
                          {14, 15, "Generating additional question #15 of 15..."},
                          {15, 15, "Generating additional question #15 of 15..."},
                          {0, 0, "Generating additional question #0 of 0..."}};
    for (const Case& c : cases) {
        dialog.onProgress(c.done, c.total);
        EXPECT_EQ(dialog.status()->text(), QString(c.text));
        EXPECT_EQ(dialog.progressBar()->value(), c.done);
    }
    dialog.open();
    pressEscapeAndEnter(dialog);
    EXPECT_TRUE(dialog.isVisible());
    // The keys do not close this dialog, so the test ends it from code.
    dialog.done(0);
}

// A set whose every question is printed: keep trying runs another pass, then the teacher's
// answer decides. The shortfall dialog shows what was missing.
TEST_F(PlenartExportDialogs, ShortfallAsksAndFollowsTheAnswer)
{
    // The whole flow runs once for each final answer, with a fresh set, table and controller,
    // because a finished run leaves its marks in them.
    for (int finalAnswer : {1, 0}) {
        auto set = printedSet(3, 3, 11);
        // With fewer than three printed, a new question would still be possible and the texts
        // expected below would not hold.
        ASSERT_EQ(set->questionCount(), 3);
        auto record = exported(*set);
        MPlenartQuestionSet::IdentityTable table;
        int counter = 0;
        record->groupByIdentity(table, counter);
        MPlenartGenerateAdditionalQuestionsThreadController controller(&table, false, true);
        controller.setClock(steppingClock());
        // Nothing new can come: a short window parks the set sooner.
        controller.setStallLimit(200);
        controller.addSet(record.get());

        MPlenartGenerateAdditionalQuestionsDialog dialog(nullptr);
        dialog.setController(&controller);
        QStringList labels, details;
        // The label is recorded before the answer is chosen, so the list has one entry at the
        // first prompt, which asks for another pass, and two at the second, which gives the final
        // answer.
        dialog.setShortfallPrompt([&](MPlenartGenerateAdditionalFailedDlg& failed) {
            labels.append(failed.label()->text());
            details.append(failed.detailsText->toPlainText());
            return labels.size() == 1 ? MPlenartGenerateAdditionalFailedDlg::kKeepTrying
                                      : finalAnswer;
        });
        EXPECT_EQ(dialog.exec(), finalAnswer);
        // Two prompts prove that the second pass really ran. A wrong number ends the test before
        // the list is read.
        ASSERT_EQ(labels.size(), 2);
        EXPECT_EQ(labels.at(0), QString("Unable to generate any additional questions."));
        const QString line = QString::fromUtf8(set->description().text()) + " -- Missing 5 of 5";
        // Both prompts show this one line, so the warnings of the first pass are not carried over
        // into the second.
        EXPECT_EQ(details, QStringList({line, line}));
        EXPECT_TRUE(record->additionalQuestions.isEmpty());
    }
}
