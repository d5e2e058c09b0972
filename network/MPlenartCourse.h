// One course of the teacher's on the online class service, read from the service's course JSON.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// A plain record made once from a course object and then only read: the course list owns it, the
// course views, the assignment options and the posting flow read its title, dates and status.
// Every value is bounded on reading: texts are cut to kMaxTextLength characters and a date that
// is not a number of milliseconds in the span a date-time can hold reads as null.
class MPlenartCourse
{
public:
    enum Status
    {
        Active = 0,
        Future = 1,
        Archived = 2,
        Expired = 3,
        Deleted = 4,
        Unknown = 5
    };

    static constexpr int kMaxTextLength = 1000;

    MPlenartCourse() = default;
    explicit MPlenartCourse(const QJsonObject& json);

    const QString& courseId() const { return m_courseId; }
    QString title() const { return m_title; }
    QDateTime startDate() const { return m_startDate; }
    QDateTime expirationDate() const { return m_expirationDate; }
    int status() const { return m_status; }
    // "Active" ... "Unknown"; not translated.
    QString statusText() const { return statusText(m_status); }
    static QString statusText(int status);
    // The status table's code for the service's text, matched without regard to case.
    static int statusFromText(const QString& text);

    // Active or future: a course that can take an assignment.
    bool isUsable() const { return m_status == Active || m_status == Future; }
    bool isNamed() const { return !m_courseId.isEmpty() && !m_title.isEmpty(); }
    // The last day the course runs: the day before its expiration date; null without one.
    QDate lastDay() const;

private:
    QString m_courseId;
    QString m_title;
    QDateTime m_expirationDate;
    QDateTime m_startDate;
    int m_status = Unknown;
};
