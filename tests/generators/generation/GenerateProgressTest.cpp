/*
 * Exercises the progress dialog in two ways: by calling its onProgress and onFinished slots
 * directly, and by letting a controller with worker threads run until the dialog closes itself. In
 * the second kind, jobs, clock and retry prompt are set before show(), and QTest::qWaitFor then
 * runs the event loop that carries the run forward. A scripted prompt takes the place of the modal
 * retry question, so no run waits for a user. The last tests check the form that asks that
 * question on its own.
 */
#include "InstalledPreferences.h"
#include "MGenerateProgress.h"
#include "MRegenerateFailedDlg.h"
#include "MRegenerateThreadController.h"
#include "ManualClock.h"
#include "RandomNumbers.h"
#include "TestTopicGenerator.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Upper bound in real time for a single wait. A wait returns as soon as its condition holds, so
// only a failing test takes this long.
constexpr int kRunTimeoutMs = 30000;

// A missing label gives an empty string, so the text comparison fails instead of a null pointer
// being followed.
QString labelText(const QWidget& dialog)
{
    const auto* label = dialog.findChild<QLabel*>("label");
    return label ? label->text() : QString();
}

// Stands in for "Possibilities Exhausted": answers from a script and records every question.
struct ScriptedPrompt
{
    std::vector<int> answers;
    std::vector<std::pair<int, int>> asked;

    // The returned function captures this, so the ScriptedPrompt must stay alive and in place for
    // as long as the dialog may ask.
    MGenerateProgress::RetryPrompt prompt()
    {
        return [this](QWidget*, int done, int total) {
            asked.emplace_back(done, total);
            const size_t index = asked.size() - 1;
            // The question was recorded just above, so the first one has index 0. Once the script
            // runs out the answer is Accepted, which ends the run rather than retrying forever,
            // while asked still shows the surplus question.
            return index < answers.size() ? answers[index] : int(QDialog::Accepted);
        };
    }
};

class GenerateProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        preferences.record.noneOfThese = 0;
        // The hook is static and outlives a test, so one left behind would otherwise act in the
        // next.
        TestTopicGenerator::makeHook = nullptr;
        threadSrand(99);
    }

    InstalledPreferences preferences;
};

TEST_F(GenerateProgressTest, ProgressShowsTheNextQuestionNumber)
{
    struct Case
    {
        int done;
        int total;
        const char* text;
    };
    // The number shown is done + 1, capped at total: 2 of 5 shows #3, 5 of 5 stays at #5, and 0 of
    // 0 shows #0.
    const Case cases[] = {
        {0, 5, "Generating question #1 of 5..."},
        {2, 5, "Generating question #3 of 5..."},
        {5, 5, "Generating question #5 of 5..."},
        {0, 0, "Generating question #0 of 0..."},
    };
    MRegenerateThreadController controller(1);
    MGenerateProgress dialog(&controller, nullptr, true);
    const auto* bar = dialog.findChild<QProgressBar*>("progressBar");
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        dialog.onProgress(c.done, c.total);
        EXPECT_EQ(labelText(dialog), QString::fromLatin1(c.text));
        EXPECT_EQ(bar->maximum(), c.total);
        EXPECT_EQ(bar->value(), c.done);
    }
}

TEST_F(GenerateProgressTest, TheProgressDialogHasNoWayOut)
{
    MRegenerateThreadController controller(1);
    MGenerateProgress dialog(&controller, nullptr, true);
    // The whole flag set is compared, so adding a close button or a system menu would fail here.
    // CustomizeWindowHint switches off the default title bar hints, leaving just the title.
    EXPECT_EQ(dialog.windowFlags(), Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    EXPECT_EQ(dialog.windowTitle(), "Generating...");
    EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_FALSE(dialog.findChild<QProgressBar*>("progressBar")->isTextVisible());
}

TEST_F(GenerateProgressTest, EndOfAPass)
{
    struct Case
    {
        const char* name;
        bool offerRetry;
        int done;
        int total;
        std::vector<int> answers;
        int prompts;
        bool closed;
    };
    // Only kKeepTrying leaves the dialog open. Escape in the prompt returns Rejected, yet the
    // progress dialog still closes as Accepted, since the questions already made are kept.
    const Case cases[] = {
        {"all made", true, 10, 10, {}, 0, true},
        {"short, Ok keeps them", true, 3, 10, {QDialog::Accepted}, 1, true},
        {"short, Escape keeps them", true, 3, 10, {QDialog::Rejected}, 1, true},
        {"short, keep trying", true, 3, 10, {MRegenerateFailedDlg::kKeepTrying}, 1, false},
        {"short without the offer", false, 3, 10, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MRegenerateThreadController controller(1);
        MGenerateProgress dialog(&controller, nullptr, c.offerRetry);
        ScriptedPrompt script{c.answers, {}};
        dialog.setRetryPrompt(script.prompt());
        dialog.onFinished(c.done, c.total);
        // Has to be an ASSERT, because asked[0] is read next and must exist.
        ASSERT_EQ(int(script.asked.size()), c.prompts);
        if (c.prompts > 0) {
            EXPECT_EQ(script.asked[0], std::make_pair(c.done, c.total));
            // The label shows where the pass ended before the question is asked.
            EXPECT_EQ(labelText(dialog), QString("Generating question #4 of 10..."));
        }
        // A QDialog that has not been finished has result 0, so 0 here stands for "still open".
        EXPECT_EQ(dialog.result(), c.closed ? int(QDialog::Accepted) : 0);
    }
}

TEST_F(GenerateProgressTest, KeepTryingRunsAnotherPassThenOkKeepsWhatWasMade)
{
    TestTopicGenerator set;
    // Four possible questions against ten wanted make every pass end short.
    set.distinctQuestions = 4;
    set.setStartNumber(1);
    // Parking follows the test's own steps, never the speed of the workers.
    ManualClock time;
    MRegenerateThreadController controller(1);
    controller.setPoolThreadCount(3);
    controller.setStallLimit(100);
    controller.setClock(time.clock());
    controller.addJob(&set, 10);

    MGenerateProgress dialog(&controller, nullptr, true);
    ScriptedPrompt script{{MRegenerateFailedDlg::kKeepTrying, QDialog::Accepted}, {}};
    const MGenerateProgress::RetryPrompt answer = script.prompt();
    // Every worker sleeps while the teacher is asked: the attempts made so far are all of the
    // pass that ended.
    int callsBeforeRetry = -1;
    dialog.setRetryPrompt([&](QWidget* parent, int done, int total) {
        // Sampled before the answer is returned, because that answer starts the next pass and its
        // new attempts would blur the count. The counter is read with load() since workers raise
        // it on other threads.
        callsBeforeRetry = TestTopicGenerator::makeCalls.load();
        return answer(parent, done, total);
    });
    dialog.show();
    // Only 4 distinct questions exist. While time stands still the refusals never park the job,
    // so the first pass ends only once the test moves time past the limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.totalDone() == 4; }, kRunTimeoutMs));
    EXPECT_TRUE(script.asked.empty());
    // One past the stall limit of 100 set above.
    time.advance(101);
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.asked.size() == 1; }, kRunTimeoutMs));
    // The second pass's longer window opens at its first take.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return TestTopicGenerator::makeCalls.load() > callsBeforeRetry; }, kRunTimeoutMs));
    EXPECT_TRUE(dialog.isVisible());
    // Retrying raised the limit from 100 to 1100, so 1101 is needed. Moving time before the second
    // pass had opened its window would be lost on it, and with no later advance the pass would
    // never end.
    time.advance(1101);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, kRunTimeoutMs));

    // The second pass builds on the first: it reports 4 of 10 again, not 0 of 10.
    const std::vector<std::pair<int, int>> expected = {{4, 10}, {4, 10}};
    EXPECT_EQ(script.asked, expected);
    EXPECT_EQ(controller.stallLimit(), 1100);
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // finish ran: the set holds the four questions, numbered from its start.
    ASSERT_EQ(set.questionCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(set.questionAt(i)->number(), i + 1);
}

TEST_F(GenerateProgressTest, EscapeDoesNotStopGeneration)
{
    TestTopicGenerator set;
    // Far more distinct questions than the five wanted, so the pass doesn't fall short and no
    // retry question is due. The single thread and the delay keep the run unfinished when Escape
    // is sent.
    set.distinctQuestions = 30000;
    set.delayMs = 20;
    MRegenerateThreadController controller(1);
    controller.setPoolThreadCount(1);
    controller.addJob(&set, 5);
    MGenerateProgress dialog(&controller, nullptr, true);
    ScriptedPrompt script;
    dialog.setRetryPrompt(script.prompt());
    dialog.show();
    // A plain QDialog answers Escape with reject(), which would hide it at once with the result
    // Rejected.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, kRunTimeoutMs));
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_TRUE(script.asked.empty());
    EXPECT_EQ(set.questionCount(), 5);
}

TEST_F(GenerateProgressTest, NothingWantedClosesTheDialog)
{
    // No job is added, so the total is 0 and the run has nothing to do.
    MRegenerateThreadController controller(1);
    MGenerateProgress dialog(&controller, nullptr, true);
    dialog.show();
    // Still visible right after show(): the dialog closes from the event loop, not from within
    // show() itself.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, kRunTimeoutMs));
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(labelText(dialog), QString("Generating question #0 of 0..."));
}

TEST_F(GenerateProgressTest, PossibilitiesExhaustedForm)
{
    MRegenerateFailedDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Possibilities Exhausted");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);

    const auto* box = dialog.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(box, nullptr);
    const QPushButton* retry = box->button(QDialogButtonBox::Retry);
    ASSERT_NE(retry, nullptr);
    ASSERT_NE(box->button(QDialogButtonBox::Ok), nullptr);
    EXPECT_EQ(retry->text(), "Keep trying...");
    // The margin is taken from the button's current style, so the check holds whichever style the
    // platform uses.
    EXPECT_GE(retry->minimumWidth(),
              retry->sizeHint().width() + 4 * retry->style()->pixelMetric(QStyle::PM_ButtonMargin));

    dialog.setNumGenerated(3);
    // Only the two ends of the text are pinned; the wording between "question" and "could" is left
    // open.
    EXPECT_TRUE(labelText(dialog).startsWith("Only 3 unique question"));
    EXPECT_TRUE(labelText(dialog).endsWith(
        "could be generated.\n\nThis must be near the theoretical maximum for the selected "
        "options.  To generate more questions, relax the options or keep trying."));
}

TEST_F(GenerateProgressTest, PossibilitiesExhaustedResults)
{
    struct Case
    {
        const char* name;
        // Each row uses either a button or a key: NoButton means the key is sent to the dialog
        // instead of a click.
        QDialogButtonBox::StandardButton button;
        int key;
        int result;
    };
    const Case cases[] = {
        {"Keep trying...", QDialogButtonBox::Retry, 0, MRegenerateFailedDlg::kKeepTrying},
        {"Ok", QDialogButtonBox::Ok, 0, QDialog::Accepted},
        {"Escape", QDialogButtonBox::NoButton, Qt::Key_Escape, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MRegenerateFailedDlg dialog(nullptr);
        dialog.setResult(-1);
        // open() returns at once, whereas exec() would block here before the click or key press
        // could be sent.
        dialog.open();
        if (c.button != QDialogButtonBox::NoButton)
            dialog.findChild<QDialogButtonBox*>("buttonBox")->button(c.button)->click();
        else
            QTest::keyClick(&dialog, Qt::Key(c.key));
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
