#include "MPlenartAddCourseDlg.h"

#include "MPlenartCourse.h"
#include "MPlenartCourseList.h"
#include "MPlenartCourseSource.h"
#include "PlenartClock.h"
#include "ui_MPlenartAddCourseDlg.h"

#include <QPushButton>

MPlenartAddCourseDlg::MPlenartAddCourseDlg(QWidget* parent)
    : MFixedSizeDialog(parent), ui(new Ui::MPlenartAddCourseDlg)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const QDate today = plenartNow().date();
    ui->startDate->setDateRange(today, today.addYears(1));
    ui->startDate->setDate(today);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!ui->title->text().isEmpty());

    // The summary keeps the width of its longest sentence, so the dialog does not jump as the
    // duration changes.
    ui->summaryLabel->setMinimumWidth(ui->summaryLabel->sizeHint().width());
    ui->summaryLabel->setStyleSheet(QStringLiteral("color:blue"));

    const MPlenartCourseSource& source = MPlenartCourseSource::current();
    const MPlenartCourseList* courses = source.courseList ? source.courseList() : nullptr;
    const QList<const MPlenartCourse*> named =
        courses ? courses->namedCoursesByTitle() : QList<const MPlenartCourse*>();
    for (const MPlenartCourse* course : named)
        ui->cloneComboBox->addItem(course->title(), course->courseId());
    if (named.isEmpty()) {
        ui->cloneLabel->setEnabled(false);
        ui->cloneComboBox->setEnabled(false);
    }

    resize(sizeHint());
    connect(ui->duration, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MPlenartAddCourseDlg::updateDurationText);
    connect(ui->startDate, &QDateEdit::dateChanged, this,
            &MPlenartAddCourseDlg::updateDurationText);
    updateDurationText();
}

MPlenartAddCourseDlg::~MPlenartAddCourseDlg()
{
    delete ui;
}

// The course runs n semesters of elapsed time from local midnight of its start; its last day is
// the day before that end, so a change of the clocks inside the run can move it by one day.
void MPlenartAddCourseDlg::updateDurationText()
{
    const int semesters = ui->duration->currentIndex() + 1;
    const QDateTime start(ui->startDate->date(), QTime(0, 0), Qt::LocalTime);
    const QDate end = start.addMSecs(semesters * kSemesterMilliseconds).addDays(-1).date();
    const QString seats =
        semesters == 1 ? QStringLiteral("1 seat/student") : QStringLiteral("2 seats/student");
    ui->summaryLabel->setText(tr("Course good through %1.  Requires %2.")
                                  .arg(end.toString(QStringLiteral("M/d/yy")), seats));
}

void MPlenartAddCourseDlg::on_title_textChanged(const QString& val)
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!val.isEmpty());
}

void MPlenartAddCourseDlg::on_MPlenartAddCourseDlg_accepted()
{
    m_title = ui->title->text();
    m_startDate = ui->startDate->date();
    m_numSemesters = ui->duration->currentIndex() + 1;
    m_cloneFrom =
        ui->cloneComboBox->currentIndex() > 0 ? ui->cloneComboBox->currentData().toString() : "";
}
