// The "Post Assignment" dialog as a teacher meets it: its first look, the due-date presets, the
// courses and the dates it refuses, and the posting options it hands back after "Post".
#include "ApplicationTranslator.h"
#include "MPlenartAssignmentOptionsDlg.h"
#include "MPlenartCourseListWidget.h"
#include "PlenartCourseTestSupport.h"
#include "ui_MPlenartAssignmentOptionsDlg.h"
#include "ui_MPlenartCourseListWidget.h"

#include <QApplication>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>

namespace {

// Tests steer the dialog's clock through the inherited member now, and build expected times with
// local(). Courses are filled in during set-up, before a test constructs its dialog.
class PlenartPostDialog : public PlenartCourseFixture
{
protected:
    void SetUp() override
    {
        PlenartCourseFixture::SetUp();
        installApplicationTranslator();
        fillCourses();
    }

    // Selects courses by their shown rows (sorted by start date: 0 "algebra review", 1
    // "Geometry B", 2 "Geometry A", 3 "Summer Geometry") with a click and control-clicks.
    static void selectRows(MPlenartAssignmentOptionsDlg& dialog, const QList<int>& rows)
    {
        // Rows are looked up through the proxy model, so they count in the order shown, not in
        // that of the source model. The clicks need real cell positions, which is why callers show
        // the dialog first.
        MPlenartCourseListWidget* courses = dialog.form().coursesWidget;
        QTableView* table = courses->form().tableView;
        table->clearSelection();
        // Clearing comes first because a control-click toggles: a row still selected from an
        // earlier call would be switched off, and so would a row listed twice.
        for (int row : rows) {
            const QRect rect = table->visualRect(courses->proxy()->index(row, 0));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              rect.center());
        }
    }

    static void setDates(MPlenartAssignmentOptionsDlg& dialog, const QDateTime& start,
                         const QDateTime& due)
    {
        dialog.form().startDateTimeEdit->setDateTime(start);
        dialog.form().dueDateTimeEdit->setDateTime(due);
    }
};

// The preset called dueTomorrow means 22:00 on the current day, and it is the one checked at
// opening. With no course chosen the dates are filled in but locked, and Post stays enabled
// because the assignment can go to the bank alone.
TEST_F(PlenartPostDialog, OpensDueTonightPostingToTheAssignmentBank)
{
    MPlenartAssignmentOptionsDlg dialog(nullptr);
    auto& form = dialog.form();
    EXPECT_EQ(dialog.windowTitle(), QString("Post Assignment"));
    EXPECT_EQ(form.tabWidget->currentIndex(), 0);
    EXPECT_TRUE(form.dueTomorrow->isChecked());
    EXPECT_EQ(form.startDateTimeEdit->dateTime(), now);
    EXPECT_EQ(form.dueDateTimeEdit->dateTime(), local(2021, 4, 1, 22, 0));
    EXPECT_FALSE(form.schedulingGroupBox->isEnabled()) << "no course chosen";
    EXPECT_EQ(form.summary->text(), QString("Posting to assignment bank only"));
    EXPECT_EQ(form.summary->styleSheet(), QString("color:blue"));
    EXPECT_EQ(form.errorMsg->styleSheet(), QString("color:red"));
    EXPECT_EQ(dialog.postButton()->text(), QString("Post"));
    EXPECT_TRUE(dialog.postButton()->isEnabled());
    EXPECT_FALSE(form.percentRequired->isEnabled());
    EXPECT_FALSE(form.choiceDelay->isEnabled());

    EXPECT_EQ(dialog.nextBackButton()->text(), QString("Next"));
    EXPECT_TRUE(dialog.nextBackButton()->isDefault());
    // One button serves both directions: its text follows the current tab, so two clicks lead back
    // to the first tab.
    dialog.nextBackButton()->click();
    EXPECT_EQ(form.tabWidget->currentIndex(), 1);
    EXPECT_EQ(dialog.nextBackButton()->text(), QString("Back"));
    dialog.nextBackButton()->click();
    EXPECT_EQ(form.tabWidget->currentIndex(), 0);
    EXPECT_EQ(dialog.nextBackButton()->text(), QString("Next"));
}

// Each preset takes the current time as start and a 22:00 deadline or a half-hour offset as due
// date. When the deadline has already passed, the two are exchanged: at 23:10 the 22:00 deadline
// becomes the start and 23:10 the due date. The Friday preset aims at Thursday 22:00, so Monday 29
// March gives 1 April, and Friday 2 April gives 8 April.
TEST_F(PlenartPostDialog, DuePresetsStartNowAndKeepTheStartBeforeTheDueDate)
{
    struct
    {
        const char* name;
        QDateTime now;
        // A pointer to member names the button without needing a form, so the table can be built
        // before the dialog exists.
        QPushButton* Ui::MPlenartAssignmentOptionsDlg::*button;
        QDateTime start;
        QDateTime due;
    } const cases[] = {
        {"in 30 minutes", local(2021, 4, 1, 10, 0), &Ui::MPlenartAssignmentOptionsDlg::dueIn30Min,
         local(2021, 4, 1, 10, 0), local(2021, 4, 1, 10, 30)},
        {"tomorrow means tonight", local(2021, 4, 1, 10, 0),
         &Ui::MPlenartAssignmentOptionsDlg::dueTomorrow, local(2021, 4, 1, 10, 0),
         local(2021, 4, 1, 22, 0)},
        {"tomorrow after ten: exchanged", local(2021, 4, 1, 23, 10),
         &Ui::MPlenartAssignmentOptionsDlg::dueTomorrow, local(2021, 4, 1, 22, 0),
         local(2021, 4, 1, 23, 10)},
        {"Friday from a Monday is Thursday night", local(2021, 3, 29, 8, 0),
         &Ui::MPlenartAssignmentOptionsDlg::dueFriday, local(2021, 3, 29, 8, 0),
         local(2021, 4, 1, 22, 0)},
        {"Friday on a Friday is next Thursday", local(2021, 4, 2, 9, 0),
         &Ui::MPlenartAssignmentOptionsDlg::dueFriday, local(2021, 4, 2, 9, 0),
         local(2021, 4, 8, 22, 0)},
        {"Friday late on a Thursday: exchanged", local(2021, 4, 1, 23, 0),
         &Ui::MPlenartAssignmentOptionsDlg::dueFriday, local(2021, 4, 1, 22, 0),
         local(2021, 4, 1, 23, 0)},
    };
    MPlenartAssignmentOptionsDlg dialog(nullptr);
    dialog.show();
    auto& form = dialog.form();
    selectRows(dialog, {1}); // the dates can be set once a course is chosen
    for (const auto& c : cases) {
        // Dates from 2020 match no expected result, so a preset that did nothing could not pass on
        // values left by the case before.
        setDates(dialog, local(2020, 1, 1), local(2020, 1, 2));
        // The clock must be moved before the click, since the preset reads it at that moment.
        now = c.now;
        (form.*c.button)->click();
        EXPECT_TRUE((form.*c.button)->isChecked()) << c.name;
        EXPECT_EQ(form.startDateTimeEdit->dateTime(), c.start) << c.name;
        EXPECT_EQ(form.dueDateTimeEdit->dateTime(), c.due) << c.name;
    }

    // A due date typed before the start is exchanged with it too.
    form.dueDateTimeEdit->setDateTime(local(2021, 4, 1, 8, 0));
    // The last case left the start at 22:00 on 1 April. A due date of 08:00 lies before it, so
    // 08:00 becomes the start and the old start, 22:00, becomes the due date.
    EXPECT_EQ(form.startDateTimeEdit->dateTime(), local(2021, 4, 1, 8, 0));
    EXPECT_EQ(form.dueDateTimeEdit->dateTime(), local(2021, 4, 1, 22, 0));
}

TEST_F(PlenartPostDialog, TouchingADateChoosesCustomButFocusAloneDoesNot)
{
    MPlenartAssignmentOptionsDlg dialog(nullptr);
    dialog.show();
    auto& form = dialog.form();
    selectRows(dialog, {1});
    QDateTimeEdit* start = form.startDateTimeEdit;
    QDateTimeEdit* due = form.dueDateTimeEdit;
    // Mouse clicks on the text land in the line edit inside the date editor, not in the editor
    // itself, so the dialog has to notice events of that child too.
    QLineEdit* dueText = due->findChild<QLineEdit*>();
    ASSERT_NE(dueText, nullptr);

    // Key, mouse and wheel each count as touching a date, and between them they cover both
    // editors.
    const std::function<void()> touches[] = {
        [&] { QTest::keyClick(start, Qt::Key_Up); },
        [&] { QTest::mouseClick(dueText, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); },
        [&] {
            // An angle delta of 120 is one notch of an ordinary mouse wheel.
            QWheelEvent wheel(QPointF(5, 5), due->mapToGlobal(QPoint(5, 5)), QPoint(),
                              QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(due, &wheel);
        },
    };
    int touch = 0;
    for (const auto& touchDate : touches) {
        // Returns to a preset before each touch; otherwise Custom would still be checked from the
        // previous one and the check would prove nothing.
        form.dueTomorrow->click();
        // Focus events are sent directly, so the outcome doesn't depend on the window system
        // making the window active.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(start, &focusIn);
        QApplication::sendEvent(due, &focusIn);
        EXPECT_TRUE(form.dueTomorrow->isChecked()) << "focus only, touch " << touch;
        touchDate();
        EXPECT_TRUE(form.dueCustom->isChecked()) << "touch " << touch;
        EXPECT_FALSE(form.dueTomorrow->isChecked()) << "touch " << touch;
        ++touch;
    }
}

TEST_F(PlenartPostDialog, RefusesDatesOutsideASingleChosenCourse)
{
    // The message depends on where both dates fall relative to the course. For row 3, 31 May is
    // too early but 2 June is inside, so only the start is blamed; with both dates in April the
    // due date is already too early. A span that begins before the course and ends after it fits
    // none of the specific messages and gets the general one with its link.
    struct
    {
        const char* name;
        int row;
        QDateTime start;
        QDateTime due;
        const char* message; // empty: the course takes the dates
    } const cases[] = {
        {"inside the course", 1, now, local(2021, 4, 1, 22, 0), ""},
        {"starts before the course", 3, local(2021, 5, 31, 10, 0), local(2021, 6, 2, 22, 0),
         "Assignment start date is before course starts."},
        {"due after the course", 0, local(2021, 6, 19, 10, 0), local(2021, 6, 21, 22, 0),
         "Assignment due date is after course ends."},
        {"due before the course", 3, now, local(2021, 4, 1, 22, 0),
         "Assignment due date is before course starts."},
        {"starts after the course", 2, now, local(2021, 4, 1, 22, 0),
         "Assignment starts after course ends."},
        {"around the whole course", 2, local(2021, 1, 1), local(2021, 4, 1),
         "Assignment dates are incompatible with the selected courses. &nbsp;<a "
         "href=\"1\">More...</a>"},
    };
    MPlenartAssignmentOptionsDlg dialog(nullptr);
    dialog.show();
    auto& form = dialog.form();
    // One dialog serves all the cases, so a message left over from the previous course would show
    // up as a failure here.
    for (const auto& c : cases) {
        setDates(dialog, c.start, c.due);
        selectRows(dialog, {c.row});
        EXPECT_TRUE(form.schedulingGroupBox->isEnabled()) << c.name;
        EXPECT_EQ(form.errorMsg->text(), QString(c.message)) << c.name;
        const bool fits = QString(c.message).isEmpty();
        EXPECT_EQ(dialog.postButton()->isEnabled(), fits) << c.name;
        // Summary and error exclude each other: a refused date empties the summary, and an
        // accepted one empties the error.
        EXPECT_EQ(form.summary->text(), fits ? QString("Posting to 1 class") : QString()) << c.name;
    }
}

TEST_F(PlenartPostDialog, MoreNamesTheCoursesThatCannotTakeTheDates)
{
    MPlenartAssignmentOptionsDlg dialog(nullptr);
    dialog.show();
    auto& form = dialog.form();
    // Both courses accept the dates the dialog opened with, so the two-course selection is valid
    // without touching an editor.
    selectRows(dialog, {0, 1});
    EXPECT_EQ(form.summary->text(), QString("Posting to 2 classes"));
    EXPECT_TRUE(dialog.postButton()->isEnabled());

    selectRows(dialog, {1, 2}); // Geometry A ended in March
    EXPECT_EQ(form.errorMsg->text(), QString("Assignment dates are incompatible with the selected "
                                             "courses. &nbsp;<a href=\"1\">More...</a>"));
    EXPECT_FALSE(dialog.postButton()->isEnabled());
    EXPECT_TRUE(form.summary->text().isEmpty());

    QString shown;
    // The message box runs its own event loop and holds up the emit below until it is closed. The
    // timer is therefore queued beforehand: it fires inside that loop, copies the text and accepts
    // the box. If no box appears, shown stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    emit form.errorMsg->linkActivated("1");
    EXPECT_EQ(shown, QString("The assignment start date and due date do not occur during this "
                             "course:\n   Geometry A"));

    selectRows(dialog, {2, 3});
    // The wording turns plural with two courses, and each title goes on its own indented line in
    // the order shown. Geometry A is already over and Summer Geometry has not begun.
    EXPECT_EQ(dialog.incompatibilityDetails(),
              QString("The assignment start date and due date do not occur during these "
                      "courses:\n   Geometry A\n   Summer Geometry"));

    // Without dates every course takes the assignment; none are sent.
    QTest::keyClick(form.schedulingGroupBox, Qt::Key_Space);
    // Space toggles the checkable group box as a user would. Unchecking it drops the dates from
    // the assignment, which removes the conflict at once with the same two courses still selected.
    EXPECT_FALSE(form.schedulingGroupBox->isChecked());
    EXPECT_TRUE(dialog.postButton()->isEnabled());
    EXPECT_TRUE(form.errorMsg->text().isEmpty());
    EXPECT_EQ(form.summary->text(), QString("Posting to 2 classes"));
    dialog.postButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // An invalid QDateTime is how the dialog reports that no date was set, so callers must test
    // isValid() before using either one.
    EXPECT_FALSE(dialog.startDate().isValid());
    EXPECT_FALSE(dialog.dueDate().isValid());
    // A hard assertion, because the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(dialog.selectedCourses().size(), 2);
    EXPECT_EQ(dialog.selectedCourses()[0]->title(), QString("Geometry A"));
    EXPECT_EQ(dialog.selectedCourses()[1]->title(), QString("Summer Geometry"));
}

// Each case operates the form as a teacher would, posts, and compares the options as JSON. Options
// left off are absent rather than written as false; only Content appears in every result.
TEST_F(PlenartPostDialog, PostHandsBackTheChosenOptionsAndDates)
{
    using Form = Ui::MPlenartAssignmentOptionsDlg;
    struct
    {
        const char* name;
        std::function<void(Form&)> choose;
        // QJsonObject keeps its keys sorted, so the expected text lists them alphabetically,
        // whatever the order of the clicks.
        const char* json;
    } const cases[] = {
        {"nothing chosen", [](Form&) {}, R"({"Content":"SameQuestions"})"},
        {"scrambled",
         [](Form& f) {
             f.scrambleQuestions->click();
             f.scrambleChoices->click();
         },
         R"({"Content":"SameQuestions","ScrambleChoices":true,"ScrambleQuestions":true})"},
        {"different questions",
         [](Form& f) {
             // The choices are scrambled first and the questions made different afterwards; the
             // scramble flag then disappears from the JSON although its box was checked.
             f.scrambleChoices->click();
             f.differentQuestions->click();
         },
         R"({"Content":"DifferentQuestions"})"},
        {"additional questions to 80%",
         [](Form& f) {
             // The percentage field is disabled until this box is checked, so the click comes
             // before the value.
             f.askAdditionalQuestions->click();
             f.percentRequired->setValue(80);
         },
         R"({"AdditionalQuestionsRule":{"PercentRequired":80},"AskAdditionalQuestions":true,)"
         R"("Content":"SameQuestions"})"},
        {"choices after 45 seconds, answers hidden",
         [](Form& f) {
             f.delayAppearanceOfChoices->click();
             f.choiceDelay->setValue(45);
             f.hideAnswers->click();
         },
         R"({"ChoiceDelay":45,"Content":"SameQuestions","DelayChoices":true,"HideAnswers":true})"},
        {"a delay set and then switched off is not sent",
         [](Form& f) {
             f.delayAppearanceOfChoices->click();
             f.choiceDelay->setValue(45);
             f.delayAppearanceOfChoices->click();
         },
         R"({"Content":"SameQuestions"})"},
    };
    for (const auto& c : cases) {
        // A new dialog for each case keeps one case's choices out of the next.
        MPlenartAssignmentOptionsDlg dialog(nullptr);
        dialog.show();
        c.choose(dialog.form());
        dialog.postButton()->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << c.name;
        EXPECT_EQ(QJsonDocument(dialog.options().toJson()).toJson(QJsonDocument::Compact),
                  QByteArray(c.json))
            << c.name;
        // Dates are handed back even though no course was chosen and the scheduling box is
        // disabled; only unchecking that box removes them.
        EXPECT_EQ(dialog.startDate(), now) << c.name;
        EXPECT_EQ(dialog.dueDate(), local(2021, 4, 1, 22, 0)) << c.name;
        EXPECT_TRUE(dialog.selectedCourses().isEmpty()) << c.name;
    }

    // The scramble boxes are disabled with different questions, yet their states are kept.
    MPlenartAssignmentOptionsDlg dialog(nullptr);
    auto& form = dialog.form();
    form.scrambleQuestions->click();
    form.differentQuestions->click();
    EXPECT_FALSE(form.scrambleQuestions->isEnabled());
    EXPECT_FALSE(form.scrambleChoices->isEnabled());
    form.delayAppearanceOfChoices->click();
    EXPECT_TRUE(form.choiceDelay->isEnabled());
    form.choiceDelay->setValue(30);
    dialog.postButton()->click();
    // These are the plain fields, not the JSON. scrambleQuestions is still true here, while toJson
    // omits the scramble flags when content is 1, so code reading the fields directly must look at
    // content as well.
    const MPlenartAssignmentOptions& options = dialog.options();
    EXPECT_EQ(options.content, 1);
    EXPECT_TRUE(options.scrambleQuestions);
    EXPECT_FALSE(options.scrambleChoices);
    EXPECT_EQ(options.choiceDelay, 30);
    // The percentage keeps its preset 90 even with additional questions switched off; its presence
    // here doesn't mean the rule applies.
    EXPECT_EQ(options.percentRequired, 90);
}

TEST_F(PlenartPostDialog, WithoutAdditionalQuestionsEveryStudentGetsTheSameQuestions)
{
    MPlenartAssignmentOptionsDlg dialog(nullptr);
    auto& form = dialog.form();
    const QString why("No question sets are capable to generating additional questions");
    // Switching additional questions off locks the whole group and the different-questions choice,
    // leaving same questions available, and gives both locked controls a tooltip with the reason.
    // Switching them on again has to clear that tooltip as well.
    dialog.setAdditionalQuestionsEnabled(false);
    EXPECT_FALSE(form.groupBoxAdditionalQuestions->isEnabled());
    EXPECT_FALSE(form.differentQuestions->isEnabled());
    EXPECT_TRUE(form.sameQuestions->isEnabled());
    EXPECT_EQ(form.groupBoxAdditionalQuestions->toolTip(), why);
    EXPECT_EQ(form.differentQuestions->toolTip(), why);
    dialog.setAdditionalQuestionsEnabled(true);
    EXPECT_TRUE(form.groupBoxAdditionalQuestions->isEnabled());
    EXPECT_TRUE(form.differentQuestions->isEnabled());
    EXPECT_TRUE(form.differentQuestions->toolTip().isEmpty());

    // A dialog left with Cancel hands back the defaults.
    form.hideAnswers->click();
    // Options and dates are taken from the form only on Post. After reject() the checked
    // hideAnswers box is ignored, and both dates stay invalid even though the editors show some.
    dialog.reject();
    EXPECT_FALSE(dialog.startDate().isValid());
    EXPECT_FALSE(dialog.options().hideAnswers);
}

} // namespace
