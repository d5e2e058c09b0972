// The "Create New Course" dialog of the online class service: title, start date, length in
// semesters and an optional course to copy.
#pragma once

#include "MFixedSizeDialog.h"

#include <QDate>
#include <QString>

namespace Ui {
class MPlenartAddCourseDlg;
}

// Owns its designer form. Opened modally by the course list widget, which reads what the teacher
// entered after OK and asks the service to create the course. The clone choices are the named
// courses of the installed course source; "today" comes from the service dialogs' clock.
class MPlenartAddCourseDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // Elapsed time of one semester: 182 days of 24 hours.
    static constexpr qint64 kSemesterMilliseconds = 15724800000LL;

    explicit MPlenartAddCourseDlg(QWidget* parent);
    ~MPlenartAddCourseDlg() override;

    // What the teacher entered; set when the dialog is accepted.
    QString title() const { return m_title; }
    QDate startDate() const { return m_startDate; }
    int numSemesters() const { return m_numSemesters; }
    QString cloneFrom() const { return m_cloneFrom; }

    Ui::MPlenartAddCourseDlg& form() { return *ui; }

public slots:
    void on_MPlenartAddCourseDlg_accepted();
    void on_title_textChanged(const QString& val);
    void updateDurationText();

private:
    Ui::MPlenartAddCourseDlg* ui;
    QString m_title;
    QDate m_startDate;
    int m_numSemesters = 1;
    QString m_cloneFrom;
};
