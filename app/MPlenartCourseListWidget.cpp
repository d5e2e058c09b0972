/*
 * Shows the course table through a sorting and filtering proxy and runs the refresh and add-course
 * requests. A request first remembers the selected course ids and sets its failure text, then
 * starts the service call; the answer arrives in courseListGotUpdated, which reloads the model and
 * restores the selection, or shows the failure text for a while. Rows of the view are proxy rows
 * and must be mapped before they are used on the model. When no service is installed, the same
 * slot is called directly with a failure.
 */
#include "MPlenartCourseListWidget.h"

#include "MPlenartAddCourseDlg.h"
#include "MPlenartCourse.h"
#include "MPlenartCourseList.h"
#include "MPlenartCourseListModel.h"
#include "MPlenartCourseSource.h"
#include "ui_MPlenartCourseListWidget.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelection>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <algorithm>

namespace {

const char* const kEnabledSelectionStyle =
    "QTableView::item:selected{background-color:#39f;color:white}";
const char* const kDisabledSelectionStyle =
    "QTableView::item:selected{background-color:#f0f0f0;color:black}";

} // namespace

MPlenartCourseListWidget::MPlenartCourseListWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::MPlenartCourseListWidget),
      m_model(new MPlenartCourseListModel(MPlenartCourseSource::current().courseList
                                              ? MPlenartCourseSource::current().courseList()
                                              : nullptr,
                                          this)),
      m_proxy(new QSortFilterProxyModel(this)), m_noticeTimer(new QTimer(this))
{
    ui->setupUi(this);

    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(MPlenartCourseListModel::kSortRole);
    // Titles sort as the clone choices do, without regard to case.
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setFilterKeyColumn(0);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    QTableView* table = ui->tableView;
    table->setModel(m_proxy);
    table->setSortingEnabled(true);
    table->sortByColumn(1, Qt::AscendingOrder);
    table->setCornerButtonEnabled(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const QFont font = QApplication::font("QLabel");
    const QFontMetrics metrics(font);
    table->verticalHeader()->setDefaultSectionSize(metrics.lineSpacing() + 7);
    table->verticalHeader()->hide();
    QHeaderView* header = table->horizontalHeader();
    header->setFont(font);
    header->setStretchLastSection(true);

    // The dates and the status take what their longest texts need; the title takes the rest.
    const int dateWidth = metrics.horizontalAdvance(QStringLiteral("12/22/2020"));
    const int lastDayWidth = metrics.horizontalAdvance(QStringLiteral("Expiration Date"));
    const int statusWidth = metrics.horizontalAdvance(QStringLiteral("Future"));
    // The 30 stands for the extra 10 pixels given to each of the three other columns below.
    const int titleWidth = header->length() - (dateWidth + lastDayWidth + statusWidth + 30);
    // A narrow header would leave the title column no width at all.
    header->resizeSection(0, std::max(titleWidth, header->minimumSectionSize()));
    header->resizeSection(1, dateWidth + 10);
    header->resizeSection(2, lastDayWidth + 10);
    header->resizeSection(3, statusWidth + 10);

    ui->notice->setStyleSheet(QStringLiteral("color:red"));
    // The row style must be chosen first, because on_filter_textChanged builds the table's style
    // sheet from it.
    chooseSelectedRowStyle();
    on_filter_textChanged(ui->filter->text());
    updateTopControls();

    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(kNoticeMilliseconds);
    connect(m_noticeTimer, &QTimer::timeout, ui->notice, &QLabel::clear);

    const MPlenartCourseSource& source = MPlenartCourseSource::current();
    if (source.notifier) {
        // Connecting by signature needs only a notifier with signals of these names, but a
        // mismatch shows up at run time, not when compiling. Both answers go to one slot, which
        // tells them apart only by m_failureText.
        connect(source.notifier, SIGNAL(doneUpdateCourseList(bool)), this,
                SLOT(courseListGotUpdated(bool)));
        connect(source.notifier, SIGNAL(doneAddCourse(bool)), this,
                SLOT(courseListGotUpdated(bool)));
    }
    // Must follow setModel, which gives the table a new selection model; a connection to the
    // earlier one would be lost.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MPlenartCourseListWidget::selectionChanged);
    // The slot that applies the filter was connected earlier, in setupUi, and so runs first;
    // listeners see the selection as it is after filtering.
    connect(ui->filter, &QLineEdit::textChanged, this, &MPlenartCourseListWidget::selectionChanged);
    connect(ui->addFirstClassLabel, &QLabel::linkActivated, this,
            &MPlenartCourseListWidget::on_newCourseButton_clicked);

    // Done last, since the request may be answered at once and then needs the connections and
    // controls above.
    if (source.courseList && source.courseList() &&
        source.courseList()->minutesSinceUpdate() > kStaleMinutes)
        on_refreshButton_clicked();
}

MPlenartCourseListWidget::~MPlenartCourseListWidget()
{
    delete ui;
}

QList<const MPlenartCourse*> MPlenartCourseListWidget::selectedCourses() const
{
    QList<const MPlenartCourse*> courses;
    const QModelIndexList rows = ui->tableView->selectionModel()->selectedRows(0);
    for (const QModelIndex& row : rows) {
        if (const MPlenartCourse* course = m_model->courseAt(m_proxy->mapToSource(row).row()))
            courses.append(course);
    }
    return courses;
}

QStringList MPlenartCourseListWidget::selectedCourseIds() const
{
    QStringList ids;
    for (const MPlenartCourse* course : selectedCourses())
        ids.append(course->courseId());
    return ids;
}

void MPlenartCourseListWidget::rememberSelection()
{
    m_rememberedIds = selectedCourseIds();
}

void MPlenartCourseListWidget::on_refreshButton_clicked()
{
    // Keeps the selection from changing until the answer comes; courseListGotUpdated enables the
    // table again on success and failure alike.
    ui->tableView->setEnabled(false);
    rememberSelection();
    // The failure text and the cleared notice are in place before the request starts, so an
    // answer that comes back at once is shown with them.
    m_failureText = tr("Refresh failed");
    m_noticeTimer->stop();
    ui->notice->clear();
    const MPlenartCourseSource& source = MPlenartCourseSource::current();
    if (source.updateCourseList && source.notifier)
        source.updateCourseList();
    else
        courseListGotUpdated(false); // no service to ask
}

void MPlenartCourseListWidget::on_newCourseButton_clicked()
{
    MPlenartAddCourseDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Saved only after the dialog was accepted; cancelling leaves the remembered ids and the
    // notice as they were.
    rememberSelection();
    m_failureText = tr("Add course failed");
    m_noticeTimer->stop();
    ui->notice->clear();
    const MPlenartCourseSource& source = MPlenartCourseSource::current();
    if (source.addCourse && source.notifier)
        source.addCourse(dialog.title(), dialog.startDate(), dialog.cloneFrom(),
                         dialog.numSemesters());
    else
        courseListGotUpdated(false); // no service to ask
}

void MPlenartCourseListWidget::courseListGotUpdated(bool success)
{
    QTableView* table = ui->tableView;
    table->setEnabled(true);
    if (success) {
        m_model->reload();
        QItemSelection selection;
        // Restores by id, since the reload has replaced the course pointers and cleared the rows.
        // Courses that are gone or hidden by the filter are skipped: of A, B and C, with B removed
        // and C filtered out, only A is selected again.
        for (const QString& id : qAsConst(m_rememberedIds)) {
            const QModelIndex source = m_model->indexOfCourse(id);
            const QModelIndex shown = m_proxy->mapFromSource(source);
            if (source.isValid() && shown.isValid())
                selection.select(shown, shown);
        }
        table->selectionModel()->clearSelection();
        // The selection holds just the title cells; the Rows flag widens each to its full row,
        // which selectedRows needs to report it.
        table->selectionModel()->select(selection,
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->setFocus();
    } else {
        ui->notice->setText(m_failureText);
        m_noticeTimer->start();
    }
    updateTopControls();
}

void MPlenartCourseListWidget::on_filter_textChanged(const QString& text)
{
    // A fixed string is matched literally, so characters such as "." or "*" have no special
    // meaning. It is set before the row count is read, because the colour depends on whether the
    // new filter leaves any rows.
    m_proxy->setFilterFixedString(text);
    QString colour = QStringLiteral("white");
    if (!text.isEmpty())
        colour = m_proxy->rowCount() == 0 ? QStringLiteral("#fff5f5") : QStringLiteral("#f5f5ff");
    // A style sheet replaces the previous one as a whole, so the row style has to be added again
    // each time.
    ui->tableView->setStyleSheet(m_selectedRowStyle + "QTableView{background-color:" + colour +
                                 "}");
    ui->filter->setStyleSheet("QLineEdit{background:" + colour + "}");
}

void MPlenartCourseListWidget::updateTopControls()
{
    // Asks the model, not the proxy: a filter without matches must not hide the filter box or
    // offer to add a first class.
    const bool none = m_model->rowCount() == 0;
    ui->addFirstClassLabel->setVisible(none);
    ui->filter->setVisible(!none);
    ui->notice->setVisible(!none);
}

void MPlenartCourseListWidget::chooseSelectedRowStyle()
{
    m_selectedRowStyle =
        QString::fromLatin1(isEnabled() ? kEnabledSelectionStyle : kDisabledSelectionStyle);
}

void MPlenartCourseListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        chooseSelectedRowStyle();
        // Runs the filter step again with unchanged text, just to rebuild the style sheet with the
        // new row style.
        on_filter_textChanged(ui->filter->text());
    }
    QWidget::changeEvent(event);
}
