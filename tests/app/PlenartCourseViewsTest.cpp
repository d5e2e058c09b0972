// The teacher's courses as the posting dialog shows them: the table and its texts, the filter,
// refreshing, and creating a course through the "Create New Course" dialog.
#include "MPlenartAddCourseDlg.h"
#include "MPlenartCourseListModel.h"
#include "MPlenartCourseListWidget.h"
#include "MPlenartInterface.h"
#include "PlenartCourseTestSupport.h"
#include "ui_MPlenartAddCourseDlg.h"
#include "ui_MPlenartCourseListWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Expected date texts are built with the system locale's short format instead of being written
// out, so the table test holds on a machine that writes 1/4/21 and on one that writes 04.01.21.
QString shortDate(const QDate& date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

// The titles in the order the table shows them.
QStringList shownTitles(const MPlenartCourseListWidget& widget)
{
    QStringList titles;
    // Reads through the proxy, so the result reflects the current sorting and filter; the model's
    // own rows would stay in the list's order. Column 0 holds the title.
    const QSortFilterProxyModel* proxy = widget.proxy();
    for (int row = 0; row < proxy->rowCount(); ++row)
        titles.append(proxy->index(row, 0).data().toString());
    return titles;
}

// Selects shown rows as a teacher does: a click, then control-clicks.
void clickRows(MPlenartCourseListWidget& widget, const QList<int>& rows)
{
    // Rows here are proxy rows, counted as the table shows them. The widget must be shown before
    // this is called, because the click position comes from the laid-out table.
    QTableView* table = widget.form().tableView;
    bool first = true;
    for (int row : rows) {
        // visualRect answers in viewport coordinates, which is why the click below goes to the
        // viewport and not to the table itself.
        const QRect rect = table->visualRect(widget.proxy()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton,
                          first ? Qt::NoModifier : Qt::ControlModifier, rect.center());
        // The first click carries no modifier and replaces any earlier selection; the later ones
        // hold Control and add to it. For {1, 2} that is a plain click on row 1, then a
        // Control-click on row 2.
        first = false;
    }
}

// Runs the "Create New Course" dialog that the next modal loop opens through `fill`.
void whenAddCourseOpens(std::function<void(MPlenartAddCourseDlg&)> fill)
{
    // Call this before the click that opens the dialog: the click blocks in the dialog's modal
    // loop, and the zero timer queued here fires inside that loop. `fill` is captured by copy
    // because this function has returned by then, and it has to close the dialog, or the blocked
    // click would not return.
    QTimer::singleShot(0, [fill] {
        auto* dialog = qobject_cast<MPlenartAddCourseDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        fill(*dialog);
    });
}

using PlenartCourseModel = PlenartCourseFixture;

// Tests the model directly on the list, without widget or proxy, so rows keep the order of the
// reply: c1 to c4 become rows 0 to 3. c3 ran out a month before the fixture's "now" and is still
// offered, since its status is ACTIVE.
TEST_F(PlenartCourseModel, ShowsTheUsableCoursesWithTheirDatesAndStatus)
{
    fillCourses();
    MPlenartCourseListModel model(&courses, nullptr);
    // The checks below address these rows and columns by number, so a wrong size ends the test
    // here.
    ASSERT_EQ(model.rowCount(), 4) << "archived and unknown courses are not offered";
    ASSERT_EQ(model.columnCount(), 4);

    const QStringList headers{"Title", "Start Date", "Last Day", "Status"};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_FALSE(model.headerData(column, Qt::Vertical).isValid());
    }
    EXPECT_FALSE(model.headerData(4, Qt::Horizontal).isValid());

    // "Last Day" shows the day before the expiration: c1 expires at midnight on July 1 and reads
    // June 30, while the sort role keeps the raw July 1. The last two entries lie one past the
    // last row and the last column and expect no value.
    struct
    {
        int row;
        int column;
        int role;
        QVariant value;
    } const cells[] = {
        {0, 0, Qt::DisplayRole, "Geometry B"},
        {0, 1, Qt::DisplayRole, shortDate(QDate(2021, 1, 4))},
        {0, 2, Qt::DisplayRole, shortDate(QDate(2021, 6, 30))},
        {0, 3, Qt::DisplayRole, "Active"},
        {1, 3, Qt::DisplayRole, "Active"},                      // "active" in lower case
        {2, 2, Qt::DisplayRole, shortDate(QDate(2021, 2, 28))}, // ends at midnight on March 1
        {3, 3, Qt::DisplayRole, "Future"},
        {0, 0, MPlenartCourseListModel::kSortRole, "Geometry B"},
        {0, 1, MPlenartCourseListModel::kSortRole, local(2021, 1, 4)},
        {0, 2, MPlenartCourseListModel::kSortRole, local(2021, 7, 1)},
        {3, 3, MPlenartCourseListModel::kSortRole, 1},
        {0, 0, Qt::TextAlignmentRole, int(Qt::AlignLeft | Qt::AlignVCenter)},
        {0, 2, Qt::TextAlignmentRole, int(Qt::AlignCenter)},
        {0, 3, Qt::FontRole, QApplication::font("QLabel")},
        {4, 0, Qt::DisplayRole, QVariant()},
        {0, 4, Qt::DisplayRole, QVariant()},
    };
    // Both sides are compared as text, so one loop can cover strings, dates, numbers, alignments
    // and a font. An invalid QVariant turns into an empty text.
    for (const auto& cell : cells)
        EXPECT_EQ(model.data(model.index(cell.row, cell.column), cell.role).toString(),
                  cell.value.toString())
            << cell.row << "," << cell.column << " role " << cell.role;
    // QDateTime compares moments, so this checks the sort key as a time, where the loop above
    // compared its text.
    EXPECT_EQ(model.data(model.index(0, 1), MPlenartCourseListModel::kSortRole).toDateTime(),
              local(2021, 1, 4));

    // A course is found by its id and answered with the index of its title cell. A course that is
    // in the list but not offered gives an invalid index, and courseAt answers null for a row past
    // the end, so callers have to check both.
    EXPECT_EQ(model.indexOfCourse("c4"), model.index(3, 0));
    EXPECT_FALSE(model.indexOfCourse("c5").isValid()) << "not usable, not shown";
    EXPECT_EQ(model.courseAt(1)->courseId(), QString("c2"));
    EXPECT_EQ(model.courseAt(4), nullptr);
}

using PlenartCourseList = PlenartCourseFixture;

TEST_F(PlenartCourseList, AnEmptyListOffersTheFirstCourseInPlaceOfTheFilter)
{
    // An empty reply still counts as a fetch. Without this call the widget would ask for the
    // courses itself as soon as it is made, as the refresh test below shows.
    courses.fromJson(QJsonArray{}); // filled just now, and empty
    MPlenartCourseListWidget widget(nullptr);
    auto& form = widget.form();
    EXPECT_EQ(service.updateRequests, 0) << "a fresh list is not fetched again";
    // isHidden reads the child's own state. The widget is not shown in this test, so isVisible
    // would be false for its children whatever the widget had decided.
    EXPECT_FALSE(form.addFirstClassLabel->isHidden());
    EXPECT_TRUE(form.filter->isHidden());
    EXPECT_TRUE(form.notice->isHidden());
    EXPECT_EQ(widget.model()->rowCount(), 0);
}

TEST_F(PlenartCourseList, SortsByStartDateOrByTitleAndFiltersByTitle)
{
    fillCourses();
    MPlenartCourseListWidget widget(nullptr);
    widget.show();
    auto& form = widget.form();
    EXPECT_TRUE(form.addFirstClassLabel->isHidden());
    EXPECT_FALSE(form.filter->isHidden());
    // Before any click the order is by start date: September 2020, January 4, February 1 and June
    // 1, 2021.
    EXPECT_EQ(shownTitles(widget),
              QStringList({"algebra review", "Geometry B", "Geometry A", "Summer Geometry"}));

    // The header's viewport receives its mouse events, and five pixels past the start of section 0
    // lies inside the Title column.
    QTest::mouseClick(form.tableView->horizontalHeader()->viewport(), Qt::LeftButton,
                      Qt::NoModifier,
                      QPoint(form.tableView->horizontalHeader()->sectionPosition(0) + 5, 5));
    // The title order ignores case: compared by character code, "algebra review" would come last,
    // after the capitals.
    EXPECT_EQ(shownTitles(widget),
              QStringList({"algebra review", "Geometry A", "Geometry B", "Summer Geometry"}));

    // The filter matches anywhere in the title and ignores case, so "geometry" also finds "Summer
    // Geometry". The colour tells the outcome: one tint while something matches, another when
    // nothing does, and white for an empty filter.
    struct
    {
        const char* typed;
        QStringList shown;
        const char* colour;
    } const filters[] = {
        {"geometry", {"Geometry A", "Geometry B", "Summer Geometry"}, "#f5f5ff"},
        {"GEOMETRY B", {"Geometry B"}, "#f5f5ff"},
        {"Trig", {}, "#fff5f5"},
        {"", {"algebra review", "Geometry A", "Geometry B", "Summer Geometry"}, "white"},
    };
    for (const auto& f : filters) {
        // Clearing first keeps the typed texts from running together. For the last entry no key is
        // sent, so the clearing alone has to bring back the full list and the white background.
        form.filter->clear();
        QTest::keyClicks(form.filter, f.typed);
        EXPECT_EQ(shownTitles(widget), f.shown) << f.typed;
        EXPECT_EQ(form.filter->styleSheet(), QString("QLineEdit{background:%1}").arg(f.colour))
            << f.typed;
        EXPECT_EQ(form.tableView->styleSheet(),
                  QString("QTableView::item:selected{background-color:#39f;color:white}"
                          "QTableView{background-color:%1}")
                      .arg(f.colour))
            << f.typed;
    }

    // Disabling the widget changes the selection colours. The background part follows in the same
    // style sheet, so the check looks at the beginning alone.
    widget.setEnabled(false);
    EXPECT_TRUE(form.tableView->styleSheet().startsWith(
        "QTableView::item:selected{background-color:#f0f0f0;color:black}"));
}

TEST_F(PlenartCourseList, RefreshKeepsTheSelectionOfCoursesStillThere)
{
    MPlenartCourseListWidget widget(nullptr);
    // Nothing has filled the list yet, so making the widget sends the first request. The scripted
    // service merely counts it, and the table stays disabled until the test emits the answer.
    EXPECT_EQ(service.updateRequests, 1) << "a list never fetched is fetched at once";
    EXPECT_FALSE(widget.form().tableView->isEnabled());
    fillCourses();
    // The list is filled before the signal goes out, because the signal carries nothing but
    // success or failure; the widget takes the courses from the list.
    emit service.doneUpdateCourseList(true);
    EXPECT_TRUE(widget.form().tableView->isEnabled());
    widget.show();
    ASSERT_EQ(widget.model()->rowCount(), 4);

    // Made after the first load, so the spy counts what the clicks cause. The check below asks for
    // at least two signals, one for each click, without fixing the exact number.
    QSignalSpy selectionChanges(&widget, &MPlenartCourseListWidget::selectionChanged);
    clickRows(widget, {1, 2}); // Geometry B and Geometry A
    EXPECT_EQ(widget.selectedCourseIds(), QStringList({"c1", "c3"}));
    EXPECT_GE(selectionChanges.count(), 2);

    QTest::mouseClick(widget.form().refreshButton, Qt::LeftButton);
    EXPECT_EQ(service.updateRequests, 2);
    EXPECT_FALSE(widget.form().tableView->isEnabled());
    // Geometry A is gone from the new reply.
    courses.fromJson(QJsonArray{
        courseJson("c1", "Geometry B", local(2021, 1, 4), local(2021, 7, 1), "ACTIVE"),
        courseJson("c7", "Trigonometry", local(2021, 3, 1), local(2021, 9, 1), "ACTIVE"),
    });
    // The new reply replaces the whole list while two courses are selected, so the widget has to
    // find them again by id: c1 moves from row 1 to row 0 and stays selected, and c3 drops out.
    emit service.doneUpdateCourseList(true);
    EXPECT_TRUE(widget.form().tableView->isEnabled());
    EXPECT_EQ(shownTitles(widget), QStringList({"Geometry B", "Trigonometry"}));
    EXPECT_EQ(widget.selectedCourseIds(), QStringList({"c1"}));
    // The selection has to point at the entry in the refilled list, not at the one from before the
    // refresh.
    EXPECT_EQ(widget.selectedCourses().value(0), courses.at(0));
}

TEST_F(PlenartCourseList, AFailedRequestShowsItsTextForEightSeconds)
{
    fillCourses();
    MPlenartCourseListWidget widget(nullptr);
    widget.show();
    EXPECT_EQ(widget.form().notice->styleSheet(), QString("color:red"));
    clickRows(widget, {0});
    widget.form().refreshButton->click();
    // Nothing is put into the list before this failure, so its four rows and the selected c2, the
    // earliest start and thus row 0, have to come through unchanged.
    emit service.doneUpdateCourseList(false);
    EXPECT_TRUE(widget.form().tableView->isEnabled());
    EXPECT_EQ(widget.form().notice->text(), QString("Refresh failed"));
    EXPECT_EQ(widget.model()->rowCount(), 4) << "the list stays as it was";
    EXPECT_EQ(widget.selectedCourseIds(), QStringList({"c2"}));
    ASSERT_TRUE(widget.noticeTimer()->isActive());
    EXPECT_EQ(widget.noticeTimer()->interval(), 8000);
    // The timer is stopped and its signal fired by hand, so the test need not wait eight seconds.
    // QTimer's timeout is a private signal that cannot be emitted from here, hence the call by
    // name.
    widget.noticeTimer()->stop();
    QMetaObject::invokeMethod(widget.noticeTimer(), "timeout");
    EXPECT_TRUE(widget.form().notice->text().isEmpty());

    // A second widget reacts to the answer to the first one's request too.
    MPlenartCourseListWidget other(nullptr);
    // The answer is for adding a course, yet the first widget says "Refresh failed": the wording
    // follows what that widget last asked for, which was a refresh. The other widget found a
    // filled list and sent no request, so it stays silent.
    emit service.doneAddCourse(false);
    EXPECT_EQ(widget.form().notice->text(), QString("Refresh failed"));
    EXPECT_TRUE(other.form().notice->text().isEmpty()) << "it asked for nothing";
}

TEST_F(PlenartCourseList, ANewCourseIsAskedForWithWhatTheTeacherEntered)
{
    fillCourses();
    MPlenartCourseListWidget widget(nullptr);
    widget.show();

    // Each dialog script is queued just before the action that opens the dialog, since the action
    // does not return until the dialog has closed.
    whenAddCourseOpens([](MPlenartAddCourseDlg& dialog) { dialog.reject(); });
    widget.form().newCourseButton->click();
    EXPECT_TRUE(service.addRequests.isEmpty()) << "cancelled";

    whenAddCourseOpens([](MPlenartAddCourseDlg& dialog) {
        auto& form = dialog.form();
        QTest::keyClicks(form.title, "Geometry C");
        form.duration->setCurrentIndex(1);
        form.cloneComboBox->setCurrentIndex(form.cloneComboBox->findText("Geometry B"));
        form.startDate->setDate(QDate(2021, 4, 5));
        // OK is enabled by the typed title, so the title has to come before this click. A click on
        // a disabled button does nothing and would leave the dialog open.
        form.buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    // The link opens the same dialog as the button. Emitting its signal works although the label
    // is hidden while the list has courses.
    emit widget.form().addFirstClassLabel->linkActivated("1");
    ASSERT_EQ(service.addRequests.size(), 1);
    // This refers into the recorded list, which grows again with the second course below, so it
    // must not be used after that.
    const ScriptedCourseService::AddRequest& asked = service.addRequests.first();
    EXPECT_EQ(asked.title, QString("Geometry C"));
    EXPECT_EQ(asked.startDate, QDate(2021, 4, 5));
    // The choice was made by title, but the request carries the course's id. Likewise the second
    // entry of the duration box, index 1, arrives as two semesters.
    EXPECT_EQ(asked.cloneFrom, QString("c1"));
    EXPECT_EQ(asked.numSemesters, 2);

    courses.addFromJson(
        courseJson("c8", "Geometry C", local(2021, 4, 5), local(2022, 4, 4), "FUTURE"));
    // As with a refresh, the course is in the list before the signal arrives; the widget then
    // shows five rows without a new fetch.
    emit service.doneAddCourse(true);
    EXPECT_EQ(widget.model()->rowCount(), 5);
    EXPECT_TRUE(widget.model()->indexOfCourse("c8").isValid());

    whenAddCourseOpens([](MPlenartAddCourseDlg& dialog) {
        QTest::keyClicks(dialog.form().title, "Probability");
        dialog.form().buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    widget.form().newCourseButton->click();
    emit service.doneAddCourse(false);
    EXPECT_EQ(widget.form().notice->text(), QString("Add course failed"));
}

TEST_F(PlenartCourseList, OverTheServiceClientItsAnswersReachTheWidget)
{
    // A client with no network: every course request fails, a moment later.
    auto client = std::make_unique<MPlenartInterface>();
    // Replaces the scripted source for this test. The source this returns can be dropped, because
    // TearDown puts back the one the fixture saved in SetUp.
    MPlenartCourseSource::install(MPlenartCourseSource::overClient(*client));
    MPlenartCourseListWidget widget(nullptr);
    EXPECT_FALSE(widget.form().tableView->isEnabled()) << "never fetched: fetched at once";
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.form().tableView->isEnabled());
    EXPECT_EQ(widget.form().notice->text(), QString("Refresh failed"));

    whenAddCourseOpens([](MPlenartAddCourseDlg& dialog) {
        QTest::keyClicks(dialog.form().title, "Geometry E");
        dialog.form().buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    widget.form().newCourseButton->click();
    // Starting a new request clears the text of the earlier failure; the new failure arrives with
    // the next turn of the event loop.
    EXPECT_TRUE(widget.form().notice->text().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.form().notice->text(), QString("Add course failed"));

    // Once the client is gone, a refresh fails at once instead of waiting for ever.
    client.reset();
    widget.form().refreshButton->click();
    // No events are processed between the click and this check, so the failure has to be handled
    // before the click returns.
    EXPECT_TRUE(widget.form().tableView->isEnabled());
    EXPECT_EQ(widget.form().notice->text(), QString("Refresh failed"));
}

using PlenartAddCourse = PlenartCourseFixture;

TEST_F(PlenartAddCourse, TellsHowLongTheCourseRunsAndWhatItCosts)
{
    MPlenartAddCourseDlg dialog(nullptr);
    auto& form = dialog.form();
    EXPECT_EQ(dialog.windowTitle(), QString("Create New Course"));
    // The dates come from the installed clock, not from the machine: the course can start today at
    // the earliest and one year later at the latest.
    EXPECT_EQ(form.startDate->date(), QDate(2021, 4, 1));
    EXPECT_EQ(form.startDate->minimumDate(), QDate(2021, 4, 1));
    EXPECT_EQ(form.startDate->maximumDate(), QDate(2022, 4, 1));
    EXPECT_EQ(form.summaryLabel->styleSheet(), QString("color:blue"));

    struct
    {
        QDate start;
        int durationIndex;
        const char* summary;
    } const cases[] = {
        // 182 days of elapsed time, less a day: 181 days after the start.
        {QDate(2021, 4, 1), 0, "Course good through 9/29/21.  Requires 1 seat/student."},
        // The clocks go back on November 7: the end falls at 23:00 the day before.
        {QDate(2021, 6, 1), 0, "Course good through 11/28/21.  Requires 1 seat/student."},
        // 363 days after the start; the two clock changes cancel.
        {QDate(2021, 4, 1), 1, "Course good through 3/30/22.  Requires 2 seats/student."},
    };
    for (const auto& c : cases) {
        // The duration is set first and the label read after both changes. Setting the date it
        // already has sends no change, so the first case also checks the text the dialog opens
        // with.
        form.duration->setCurrentIndex(c.durationIndex);
        form.startDate->setDate(c.start);
        EXPECT_EQ(form.summaryLabel->text(), QString(c.summary))
            << c.start.toString().toStdString();
    }
}

TEST_F(PlenartAddCourse, OffersOkOnceATitleIsTypedAndClonesFromNamedCourses)
{
    {
        // This dialog is made while the list is still empty, so "None" is its one entry. The block
        // ends it before the courses arrive, and a new dialog is made for the filled list.
        MPlenartAddCourseDlg dialog(nullptr);
        EXPECT_FALSE(dialog.form().cloneComboBox->isEnabled()) << "no course to copy";
        EXPECT_FALSE(dialog.form().cloneLabel->isEnabled());
        EXPECT_EQ(dialog.form().cloneComboBox->count(), 1);
    }
    fillCourses();
    MPlenartAddCourseDlg dialog(nullptr);
    auto& form = dialog.form();
    QPushButton* ok = form.buttonBox->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(form.title, " ");
    EXPECT_TRUE(ok->isEnabled()) << "a blank counts as text";
    form.title->clear();
    EXPECT_FALSE(ok->isEnabled());

    QStringList choices;
    for (int i = 0; i < form.cloneComboBox->count(); ++i)
        choices.append(form.cloneComboBox->itemText(i));
    // "None" comes first, then the titles in order without regard to case. This list is wider than
    // the table's: c5 is archived and can still be copied.
    EXPECT_EQ(choices, QStringList({"None", "algebra review", "Geometry A", "Geometry B",
                                    "Old Geometry", "Summer Geometry"}))
        << "archived courses too; the course without a title is left out";
    EXPECT_TRUE(form.cloneComboBox->isEnabled());

    QTest::keyClicks(form.title, "Geometry D");
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.title(), QString("Geometry D"));
    EXPECT_EQ(dialog.startDate(), QDate(2021, 4, 1));
    EXPECT_EQ(dialog.numSemesters(), 1);
    EXPECT_TRUE(dialog.cloneFrom().isEmpty()) << "\"None\" clones nothing";
}

} // namespace
