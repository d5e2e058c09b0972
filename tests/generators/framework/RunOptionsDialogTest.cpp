/*
 * Runs a question set's options dialog modally and checks the return code, the questions made and
 * the options left behind. runOptionsDialog blocks until the dialog closes, so a test first queues
 * a callback with whenSamplesShown and then starts the run; the callback edits the widgets and
 * closes the dialog from inside it. Accepting with a quantity yields 1, the add-and-continue
 * button 909, and cancelling, a zero quantity or a set without a dialog 0.
 */
#include "ApplicationPreferences.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "MQueryOptions.h"
#include "RandomNumbers.h"
#include "TestTopicGenerator.h"
#include "TestTopicOptions.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

class RunOptionsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = applicationPreferences();
        applicationPreferences().noneOfThese = 0;
        threadSrand(23);
        set = std::make_unique<TestTopicGenerator>();
        // Generated questions get ids below this number, far from the ids of 1000 and up that
        // addQuestions hands out, so old and new questions can be told apart.
        set->distinctQuestions = 50;
        dialog = set->attachOptionsDialog(&window);
    }
    void TearDown() override
    {
        // The set goes while window, a fixture member destroyed after TearDown, still exists, and
        // before the preferences it ran under are put back.
        set.reset();
        applicationPreferences() = saved;
    }

    // Looks a widget up by object name and type. findChild gives null when either does not match,
    // and the callers dereference the result directly, so a renamed widget crashes the test
    // instead of failing an expectation.
    template <typename W> W* child(const char* name) const
    {
        return dialog->findChild<W*>(QString::fromLatin1(name));
    }

    // Presses a button of the dialog's next modal run once its samples are shown; what the
    // dialog showed at that moment is kept for the test.
    void pressWhenShown(const char* button, const char* quantityText = nullptr)
    {
        // The callback runs after this function has returned, so it copies the two pointers;
        // string literals stay valid that long. The copied this lets it write to the fixture's
        // members.
        whenSamplesShown(dialog, [=] {
            shownQuantity = child<QLineEdit>("quantity")->text();
            shownCaption = child<QPushButton>("addContinue")->text();
            // isHidden reports whether the button itself was hidden, whatever the visibility of
            // its parents.
            addContinueShown = !child<QPushButton>("addContinue")->isHidden();
            if (quantityText)
                child<QLineEdit>("quantity")->setText(QString::fromLatin1(quantityText));
            child<QPushButton>(button)->click();
        });
    }

    // Gives the set questions with ids 1000, 1001 and so on, standing for those made before the
    // dialog runs.
    void addQuestions(int count, int spaceTrailing)
    {
        for (int i = 0; i < count; ++i) {
            auto* question = new MExpQuestion;
            question->setIdConsts(TestTopicGenerator::kTopicCode, 1000 + i, 0, 0, 0, 0, 0);
            question->setStatement(MMathList(MMathObject("old")));
            question->setChoice(0, MMathList(MMathObject("1")), 1);
            question->setSpaceTrailing(spaceTrailing);
            // A failed ASSERT leaves this helper but not the calling test, which would go on with
            // fewer questions.
            ASSERT_EQ(set->addQuestion(question), 1);
        }
    }

    QWidget window;
    MPreferences saved;
    std::unique_ptr<TestTopicGenerator> set;
    TestTopicOptions* dialog = nullptr;
    // Filled in by the callbacks during a run, so these hold nothing useful until runOptionsDialog
    // has returned.
    QString shownQuantity;
    QString shownCaption;
    bool addContinueShown = false;
};

TEST(RunOptionsDialogNoDialogTest, SetWithoutDialogReturnsZeroAndChangesNothing)
{
    TestTopicGenerator set;
    EXPECT_EQ(set.runOptionsDialog(0, 1, 5, "Add && Continue"), 0);
    EXPECT_EQ(set.questionCount(), 0);
    EXPECT_EQ(set.description(), CString("counting test questions"));
}

TEST_F(RunOptionsDialogTest, OkTakesTheOptionsAndMakesTheQuestions)
{
    // Changed after SetUp attached the dialog, so a slider at 30 rather than 50 shows that the
    // options are handed over when the run starts.
    set->distinctQuestions = 30;
    whenSamplesShown(dialog, [=] {
        // The set's options were handed to the dialog before it showed.
        EXPECT_EQ(child<QSlider>("distinctSlider")->value(), 30);
        child<QSlider>("distinctSlider")->setValue(12);
        child<QLineEdit>("directions")->setText("Circle the answer.");
        child<QLineEdit>("quantity")->setText("7");
        child<QPushButton>("ok")->click();
    });
    // The quantity passed is 0, yet seven questions are made: the number typed into the field
    // decides.
    EXPECT_EQ(set->runOptionsDialog(0, 1, 0, "Add && Continue"), 1);

    EXPECT_EQ(set->distinctQuestions, 12);
    ASSERT_EQ(set->questionCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_LT(set->questionAt(i)->idConst(1), 12);
        EXPECT_FALSE(set->questionAt(i)->hasInvalidPart());
    }
    EXPECT_EQ(set->useCustomDirections(), 1);
    EXPECT_EQ(set->directions(), CString("Circle the answer."));
    // Generation title-cases the description and that is kept.
    EXPECT_EQ(set->description(), CString("Counting Test Questions"));
}

TEST_F(RunOptionsDialogTest, AddAndContinueReturns909AndTheCopyStartsEmptyWithTheSameOptions)
{
    pressWhenShown("addContinue", "4");
    EXPECT_EQ(set->runOptionsDialog(0, 1, 0, "Add && Continue"), 909);
    EXPECT_TRUE(addContinueShown);
    // text() returns the caption as it was set, with the doubled ampersand that Qt displays as a
    // single one.
    EXPECT_EQ(shownCaption, QString("Add && Continue"));
    EXPECT_TRUE(shownQuantity.isEmpty());
    ASSERT_EQ(set->questionCount(), 4);

    // What the caller does next: a copy of the set, emptied, run again with the same count.
    QList<MGenerator*> copies = set->cloneOptions(1);
    ASSERT_EQ(copies.size(), 1);
    // The pointer takes ownership of the clone, which is therefore destroyed at the end of the
    // test body, while window still exists.
    std::unique_ptr<TestTopicGenerator> copy(static_cast<TestTopicGenerator*>(copies.first()));
    copy->deleteAllQuestions();
    EXPECT_EQ(copy->questionCount(), 0);
    EXPECT_EQ(copy->distinctQuestions, set->distinctQuestions);
    EXPECT_EQ(copy->invalidPercent, set->invalidPercent);

    TestTopicOptions* copyDialog = copy->attachOptionsDialog(&window);
    QString copyQuantity;
    // Capturing locals by reference works here because the run below ends before they leave scope.
    whenSamplesShown(copyDialog, [&] {
        copyQuantity = copyDialog->findChild<QLineEdit*>("quantity")->text();
        copyDialog->findChild<QPushButton*>("ok")->click();
    });
    EXPECT_EQ(copy->runOptionsDialog(0, 1, set->questionCount(), "Add && Continue"), 1);
    EXPECT_EQ(copyQuantity, QString("4"));
    EXPECT_EQ(copy->questionCount(), 4);
    EXPECT_EQ(set->questionCount(), 4);
}

TEST_F(RunOptionsDialogTest, CancelRestoresDescriptionDirectionsAndOptions)
{
    addQuestions(3, 480);
    set->setCustomDirections("Use a pencil.");
    set->invalidPercent = 0;
    whenSamplesShown(dialog, [=] {
        shownQuantity = child<QLineEdit>("quantity")->text();
        shownCaption = child<QPushButton>("addContinue")->text();
        // Changes made in the dialog before it is cancelled.
        child<QSlider>("invalidSlider")->setValue(40);
        dialog->optionsChanged();
        child<QLineEdit>("directions")->setText("Something else.");
        child<QPushButton>("cancel")->click();
    });
    // Mode 1 with quantity -1 is an edit of the existing three questions, which must all survive
    // the cancel.
    EXPECT_EQ(set->runOptionsDialog(1, 1, -1, "Edit && Continue"), 0);

    // Quantity -1 showed the set's own count, and the caller's caption.
    EXPECT_EQ(shownQuantity, QString("3"));
    EXPECT_EQ(shownCaption, QString("Edit && Continue"));
    EXPECT_EQ(set->questionCount(), 3);
    EXPECT_EQ(set->questionAt(0)->idConst(1), 1000);
    // Generation would have left this title-cased, so the lower-case text shows that the earlier
    // description is back.
    EXPECT_EQ(set->description(), CString("counting test questions"));
    EXPECT_EQ(set->topicDirections(), CString("Answer each question."));
    EXPECT_EQ(set->directions(), CString("Use a pencil."));
    EXPECT_EQ(set->invalidPercent, 0);
    EXPECT_EQ(dialog->invalidPercent, 0);
}

// Accepting is not enough to keep changes: with no quantity the run returns 0, and the slider's 9
// is dropped in favour of the earlier 50 in both the set and the dialog.
TEST_F(RunOptionsDialogTest, AcceptedWithQuantityZeroMakesNothing)
{
    whenSamplesShown(dialog, [=] {
        child<QSlider>("distinctSlider")->setValue(9);
        dialog->accept();
    });
    EXPECT_EQ(set->runOptionsDialog(0, 0, 0, "Add && Continue"), 0);
    EXPECT_EQ(set->questionCount(), 0);
    EXPECT_EQ(set->distinctQuestions, 50);
    EXPECT_EQ(dialog->distinctQuestions, 50);
    EXPECT_EQ(set->description(), CString("counting test questions"));
}

TEST_F(RunOptionsDialogTest, ModeDecidesWhetherNewQuestionsKeepTheOldSpacing)
{
    struct Case
    {
        int mode;
        int expectedSpacing;
    };
    // Mode 0 keeps the replaced questions' spacing; any other mode gives the set's own.
    const Case cases[] = {{0, 999}, {1, MGenerator::kDefaultSpaceTrailing}};
    for (const Case& c : cases) {
        // Each case starts again from three old questions, since the previous run replaced them.
        set->deleteAllQuestions();
        addQuestions(3, 999);
        // Queued anew on every pass, because one call serves one modal run.
        pressWhenShown("ok");
        EXPECT_EQ(set->runOptionsDialog(c.mode, 1, -1, "Edit && Continue"), 1) << c.mode;
        ASSERT_EQ(set->questionCount(), 3);
        for (int i = 0; i < 3; ++i) {
            // Old ids start at 1000, so a smaller one proves that the question was replaced and
            // the spacing checked next belongs to a new one.
            EXPECT_LT(set->questionAt(i)->idConst(1), 1000) << c.mode;
            EXPECT_EQ(set->questionAt(i)->spaceTrailing(), c.expectedSpacing) << c.mode;
        }
    }
}

TEST_F(RunOptionsDialogTest, ShortGenerationKeepsTheQuestionsMadeWhenTheTeacherStops)
{
    // Only three distinct questions exist; five are asked for.
    set->distinctQuestions = 3;
    pressWhenShown("ok", "5");
    // Answers "Possibilities Exhausted" with Ok once it shows (the controller parks the job
    // after its stall window).
    QTimer answer;
    bool answered = false;
    // Fires inside the event loop of the blocked run below, polling until the second dialog
    // appears. The locals it captures by reference outlive that run.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Matching by class name through the meta-object needs no header for the dialog; the
            // visibility test skips one that exists but is not showing.
            if (widget->isVisible() && widget->inherits("MRegenerateFailedDlg")) {
                widget->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                answered = true;
                // Stopping and returning at once prevents a second click and avoids walking a
                // widget list that the click may have made stale.
                answer.stop();
                return;
            }
        }
    });
    // Must start before runOptionsDialog, which does not return until the failure dialog has been
    // answered.
    answer.start(20);
    // Stopping short still counts as success: the result is 1 with three questions, not 0 with
    // none.
    EXPECT_EQ(set->runOptionsDialog(0, 1, 0, "Add && Continue"), 1);
    EXPECT_TRUE(answered);
    EXPECT_EQ(set->questionCount(), 3);
}

} // namespace
