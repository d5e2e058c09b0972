// The "Post Assignment" dialog: how an assignment goes to the online class service, to which of
// the teacher's courses, and its start and due dates.
#pragma once

#include "MPlenartAssignmentOptions.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class MPlenartCourse;
class QPushButton;

namespace Ui {
class MPlenartAssignmentOptionsDlg;
}

// Owns its designer form, whose courses tab holds a course list widget. Made, run modally and
// destroyed by the posting flow, which reads the dates, the options and the selected courses
// after the dialog was accepted. The dialog will not post with dates outside a chosen course:
// "Post" stays disabled and a red message names the problem. "Now" comes from the service
// dialogs' clock. The course pointers belong to the client's course list. GUI thread only.
class MPlenartAssignmentOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    // The due presets end the day at this time.
    static const QTime kEndOfSchoolDay;
    static constexpr int kThirtyMinutes = 1800; // seconds

    explicit MPlenartAssignmentOptionsDlg(QWidget* parent);
    ~MPlenartAssignmentOptionsDlg() override;

    // Disabled, the only variation left is "Every student gets the same questions".
    void setAdditionalQuestionsEnabled(bool enabled);

    // Read after acceptance; the dates are invalid when the assignment is not scheduled.
    QDateTime startDate() const { return m_startDate; }
    QDateTime dueDate() const { return m_dueDate; }
    const MPlenartAssignmentOptions& options() const { return m_options; }
    QList<const MPlenartCourse*> selectedCourses() const { return m_selectedCourses; }

    QString incompatibilityDetails() const { return m_incompatibilityDetails; }
    QPushButton* postButton() const { return m_postButton; }
    QPushButton* nextBackButton() const { return m_nextBackButton; }
    Ui::MPlenartAssignmentOptionsDlg& form() { return *ui; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void on_MPlenartAssignmentOptionsDlg_accepted();
    void updateNextBackButton();
    void selectedCoursesChanged();
    void nextBackButtonClicked();
    void updatePostButton();
    void on_errorMsg_linkActivated(const QString& link);
    void on_dueIn30Min_clicked();
    void on_dueTomorrow_clicked();
    void on_dueFriday_clicked();

private:
    QStringList incompatibleCourses();
    void setDates(const QDateTime& start, const QDateTime& due);
    bool isDateEdit(QObject* watched) const;

    Ui::MPlenartAssignmentOptionsDlg* ui;
    QDateTime m_startDate;
    QDateTime m_dueDate;
    MPlenartAssignmentOptions m_options;
    QList<const MPlenartCourse*> m_selectedCourses;
    QString m_incompatibilityDetails;
    QPushButton* m_postButton = nullptr;
    QPushButton* m_nextBackButton = nullptr;
};
