/*
 * Keeps the dates, the chosen courses and the state of "Post" in step while the teacher works in
 * the dialog. The presets, changes in the date edits, clicks on the scheduling box and a new
 * course selection all lead to updatePostButton, which orders the two dates, checks them against
 * the courses and sets the error text, the summary and the button. The start date, due date and
 * options members are filled only when the dialog is accepted, so their accessors hold nothing
 * useful before that.
 */
#include "MPlenartAssignmentOptionsDlg.h"

#include "MPlenartCourse.h"
#include "MPlenartCourseListWidget.h"
#include "PlenartClock.h"
#include "ui_MPlenartAssignmentOptionsDlg.h"

#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

const int kThursday = 4; // ISO day of the week, Monday being 1

} // namespace

const QTime MPlenartAssignmentOptionsDlg::kEndOfSchoolDay(22, 0, 0);

// setupUi also connects the on_..._... slots by object name, so renaming a form object or such a
// slot breaks its connection without a compile error.
MPlenartAssignmentOptionsDlg::MPlenartAssignmentOptionsDlg(QWidget* parent)
    : QDialog(parent), ui(new Ui::MPlenartAssignmentOptionsDlg)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    // The click runs on_dueTomorrow_clicked through the connection made in setupUi and so fills
    // both date edits. m_postButton is still null here, which updatePostButton allows for; the
    // first real check is the call made once the buttons and the course selection are in place.
    ui->dueTomorrow->click();
    m_postButton = ui->buttonBox->button(QDialogButtonBox::Ok);
    m_postButton->setText(tr("Post"));
    m_nextBackButton = ui->buttonBox->addButton(tr("Next"), QDialogButtonBox::ActionRole);
    // As the default button this one normally takes Enter, so Enter switches tabs instead of
    // posting.
    m_nextBackButton->setDefault(true);
    updateNextBackButton();
    ui->errorMsg->setStyleSheet(QStringLiteral("color:red"));
    ui->summary->setStyleSheet(QStringLiteral("color:blue"));
    m_selectedCourses = ui->coursesWidget->selectedCourses();
    updatePostButton();

    // A click lands on the edit's inner line edit, so both are watched.
    for (QDateTimeEdit* edit : {ui->startDateTimeEdit, ui->dueDateTimeEdit}) {
        edit->installEventFilter(this);
        if (QLineEdit* inner = edit->findChild<QLineEdit*>())
            inner->installEventFilter(this);
    }

    connect(ui->tabWidget, &QTabWidget::currentChanged, this,
            &MPlenartAssignmentOptionsDlg::updateNextBackButton);
    connect(ui->coursesWidget, &MPlenartCourseListWidget::selectionChanged, this,
            &MPlenartAssignmentOptionsDlg::selectedCoursesChanged);
    connect(m_nextBackButton, &QPushButton::clicked, this,
            &MPlenartAssignmentOptionsDlg::nextBackButtonClicked);
    connect(ui->startDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
            &MPlenartAssignmentOptionsDlg::updatePostButton);
    connect(ui->dueDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
            &MPlenartAssignmentOptionsDlg::updatePostButton);
    // clicked is emitted for the user's clicks, not for setChecked, so code that changes the box
    // itself must call updatePostButton afterwards.
    connect(ui->schedulingGroupBox, &QGroupBox::clicked, this,
            &MPlenartAssignmentOptionsDlg::updatePostButton);
}

MPlenartAssignmentOptionsDlg::~MPlenartAssignmentOptionsDlg()
{
    delete ui;
}

void MPlenartAssignmentOptionsDlg::setAdditionalQuestionsEnabled(bool enabled)
{
    ui->groupBoxAdditionalQuestions->setEnabled(enabled);
    ui->differentQuestions->setEnabled(enabled);
    const QString tip =
        enabled ? QString() : tr("No question sets are capable to generating additional questions");
    ui->groupBoxAdditionalQuestions->setToolTip(tip);
    ui->differentQuestions->setToolTip(tip);
}

void MPlenartAssignmentOptionsDlg::updateNextBackButton()
{
    m_nextBackButton->setText(ui->tabWidget->currentIndex() != 0 ? tr("Back") : tr("Next"));
}

void MPlenartAssignmentOptionsDlg::nextBackButtonClicked()
{
    // Changing the index emits currentChanged, and updateNextBackButton then relabels the button.
    ui->tabWidget->setCurrentIndex(ui->tabWidget->currentIndex() == 0 ? 1 : 0);
}

bool MPlenartAssignmentOptionsDlg::isDateEdit(QObject* watched) const
{
    for (QDateTimeEdit* edit : {ui->startDateTimeEdit, ui->dueDateTimeEdit}) {
        // The parent test catches the inner line edit, which is a child of its date edit.
        if (watched == edit || watched->parent() == edit)
            return true;
    }
    return false;
}

// A click, key or wheel turn in a date edit selects the custom choice, because a preset may no
// longer describe the dates. The event still goes to the base class and is not consumed, so the
// edit handles it as usual. setDates causes no such event, which is why a preset keeps its own
// button checked.
bool MPlenartAssignmentOptionsDlg::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (isDateEdit(watched))
            ui->dueCustom->setChecked(true);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void MPlenartAssignmentOptionsDlg::selectedCoursesChanged()
{
    m_selectedCourses = ui->coursesWidget->selectedCourses();
    updatePostButton();
}

// Also refreshes m_selectedCourses from the widget, so the caller may rely on that member being
// current after the call.
QStringList MPlenartAssignmentOptionsDlg::incompatibleCourses()
{
    const QDateTime start = ui->startDateTimeEdit->dateTime();
    const QDateTime due = ui->dueDateTimeEdit->dateTime();
    m_selectedCourses = ui->coursesWidget->selectedCourses();
    QStringList titles;
    for (const MPlenartCourse* course : qAsConst(m_selectedCourses)) {
        // Both limits are inclusive: an assignment that starts exactly at the course start or is
        // due exactly at its expiration fits.
        if (start < course->startDate() || course->expirationDate() < due)
            titles.append(course->title());
    }
    return titles;
}

// Both edits change together without announcing each step, so a half-set pair is never
// exchanged; the caller checks the pair once.
void MPlenartAssignmentOptionsDlg::setDates(const QDateTime& start, const QDateTime& due)
{
    const QSignalBlocker startBlocker(ui->startDateTimeEdit);
    const QSignalBlocker dueBlocker(ui->dueDateTimeEdit);
    ui->startDateTimeEdit->setDateTime(start);
    ui->dueDateTimeEdit->setDateTime(due);
}

void MPlenartAssignmentOptionsDlg::updatePostButton()
{
    if (!m_postButton)
        return; // the constructor's first preset; checked once the buttons are in place
    const QDateTime startShown = ui->startDateTimeEdit->dateTime();
    const QDateTime dueShown = ui->dueDateTimeEdit->dateTime();
    // Dates in the wrong order are exchanged, not refused: with a start of 10 March, moving the
    // due date to 8 March gives 8 March to 10 March. setDates blocks the edits' signals, so this
    // does not call updatePostButton again.
    if (dueShown < startShown)
        setDates(dueShown, startShown);

    bool ok = false;
    const int selected = m_selectedCourses.size();
    // Without scheduling or without a course there are no dates to compare, and posting is
    // allowed.
    if (ui->schedulingGroupBox->isChecked() && selected > 0) {
        const QStringList incompatible = incompatibleCourses();
        if (incompatible.isEmpty()) {
            ui->errorMsg->clear();
            ok = true;
        } else {
            QString message;
            if (m_selectedCourses.size() == 1) {
                const QDateTime s = ui->startDateTimeEdit->dateTime();
                const QDateTime d = ui->dueDateTimeEdit->dateTime();
                const QDateTime cs = m_selectedCourses.first()->startDate();
                const QDateTime ce = m_selectedCourses.first()->expirationDate();
                // For a course from 1 September to 20 December, 25 August to 5 September gets the
                // first message and 10 December to 5 January the second. The last two cover
                // assignments lying wholly before or wholly after the course. 25 August to 5
                // January overlaps both ends, matches none of them and falls through to the
                // general message.
                if (s < cs && !(d < cs) && !(ce < d))
                    message = tr("Assignment start date is before course starts.");
                else if (ce < d && !(s < cs) && !(ce < s))
                    message = tr("Assignment due date is after course ends.");
                else if (d < cs)
                    message = tr("Assignment due date is before course starts.");
                else if (ce < s)
                    message = tr("Assignment starts after course ends.");
            }
            if (message.isEmpty()) {
                message = tr("Assignment dates are incompatible with the selected courses. "
                             "&nbsp;<a href=\"1\">More...</a>");
                // The details are rebuilt whenever the text with the link is set, so the link
                // opens the list that belongs to the message shown.
                m_incompatibilityDetails =
                    (incompatible.size() == 1
                         ? tr("The assignment start date and due date do not occur during this "
                              "course:\n   ")
                         : tr("The assignment start date and due date do not occur during these "
                              "courses:\n   ")) +
                    incompatible.join(QStringLiteral("\n   "));
            }
            ui->errorMsg->setText(message);
        }
    } else {
        ui->errorMsg->clear();
        ok = true;
    }

    if (!ok)
        ui->summary->clear();
    else if (m_selectedCourses.isEmpty())
        ui->summary->setText(tr("Posting to assignment bank only"));
    else
        ui->summary->setText(tr("Posting to %n class(es)", nullptr, m_selectedCourses.size()));
    ui->schedulingGroupBox->setEnabled(!m_selectedCourses.isEmpty());
    m_postButton->setEnabled(ok);
}

void MPlenartAssignmentOptionsDlg::on_errorMsg_linkActivated(const QString&)
{
    if (!m_incompatibilityDetails.isEmpty())
        QMessageBox::information(this, QString(), m_incompatibilityDetails, QMessageBox::Ok);
}

void MPlenartAssignmentOptionsDlg::on_dueIn30Min_clicked()
{
    const QDateTime now = plenartNow();
    setDates(now, now.addSecs(kThirtyMinutes));
    updatePostButton();
}

// "Tomorrow" is due at the end of today's school day.
void MPlenartAssignmentOptionsDlg::on_dueTomorrow_clicked()
{
    const QDateTime now = plenartNow();
    setDates(now, QDateTime(now.date(), kEndOfSchoolDay, Qt::LocalTime));
    updatePostButton();
}

// "Friday" is due at the end of the coming Thursday, today included.
void MPlenartAssignmentOptionsDlg::on_dueFriday_clicked()
{
    const QDateTime now = plenartNow();
    QDate day = now.date();
    // Counts zero steps on a Thursday, three from a Monday and six from a Friday, so a Thursday is
    // found within the limit of seven.
    for (int step = 0; step < 7 && day.dayOfWeek() != kThursday; ++step)
        day = day.addDays(1);
    setDates(now, QDateTime(day, kEndOfSchoolDay, Qt::LocalTime));
    updatePostButton();
}

// Connected by name to the dialog's own accepted signal, which is emitted before exec returns, so
// the caller finds the values in place. A cancelled dialog leaves the members untouched.
void MPlenartAssignmentOptionsDlg::on_MPlenartAssignmentOptionsDlg_accepted()
{
    if (ui->schedulingGroupBox->isChecked()) {
        m_startDate = ui->startDateTimeEdit->dateTime();
        m_dueDate = ui->dueDateTimeEdit->dateTime();
    } else {
        m_startDate = QDateTime();
        m_dueDate = QDateTime();
    }
    m_options.scrambleQuestions = ui->scrambleQuestions->isChecked();
    m_options.scrambleChoices = ui->scrambleChoices->isChecked();
    m_options.delayChoices = ui->delayAppearanceOfChoices->isChecked();
    m_options.askAdditionalQuestions = ui->askAdditionalQuestions->isChecked();
    m_options.hideAnswers = ui->hideAnswers->isChecked();
    // With the box unchecked the delay in m_options keeps its earlier value, so delayChoices must
    // be read first.
    if (ui->delayAppearanceOfChoices->isChecked())
        m_options.setChoiceDelay(ui->choiceDelay->value());
    // Holds the percentage within 1 to 100 whatever range the form allows; 0 becomes 1.
    m_options.percentRequired = std::clamp(ui->percentRequired->value(), 1, 100);
    m_options.content = ui->sameQuestions->isChecked()
                            ? MPlenartAssignmentOptions::kSameQuestions
                            : MPlenartAssignmentOptions::kDifferentQuestions;
}
