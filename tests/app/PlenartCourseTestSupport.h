// A scripted online class service for the course views and the posting dialog: the teacher's
// courses in a real course list, requests recorded instead of sent, answers given when the test
// says, a fixed local time zone and a fixed "now".
#pragma once

#include "MPlenartCourseList.h"
#include "MPlenartCourseSource.h"
#include "PlenartClock.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDateTime& time, std::ostream* out)
{
    *out << time.toString(Qt::ISODateWithMs).toStdString();
}

// Records the course requests; the test answers them with the two signals the client sends.
class ScriptedCourseService : public QObject
{
    Q_OBJECT

public:
    struct AddRequest
    {
        QString title;
        QDate startDate;
        QString cloneFrom;
        int numSemesters = 0;
    };

    int updateRequests = 0;
    QList<AddRequest> addRequests;

signals:
    void doneUpdateCourseList(bool success);
    void doneAddCourse(bool success);
};

// One course object as the service sends it; dates in local time, null ones left out.
inline QJsonObject courseJson(const QString& id, const QString& title, const QDateTime& start,
                              const QDateTime& expiration, const QString& status)
{
    QJsonObject json{{"courseId", id}, {"title", title}, {"courseStatus", status}};
    if (start.isValid())
        json.insert("startDate", double(start.toMSecsSinceEpoch()));
    if (expiration.isValid())
        json.insert("expirationDate", double(expiration.toMSecsSinceEpoch()));
    return json;
}

inline QDateTime local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

// Installs the scripted service and a clock the test sets, in New York's time zone (so the
// clocks change on known days); everything is put back afterwards.
class PlenartCourseFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedZone = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        tzset();
        now = local(2021, 4, 1, 10, 0); // a Thursday
        courses.setClock([this] { return now; });
        MPlenartCourseSource source;
        source.notifier = &service;
        source.courseList = [this]() -> const MPlenartCourseList* { return &courses; };
        source.updateCourseList = [this] { ++service.updateRequests; };
        source.addCourse = [this](const QString& title, const QDate& start,
                                  const QString& cloneFrom, int semesters) {
            service.addRequests.append({title, start, cloneFrom, semesters});
        };
        previousSource = MPlenartCourseSource::install(source);
        previousClock = installPlenartClock([this] { return now; });
    }

    void TearDown() override
    {
        installPlenartClock(previousClock);
        MPlenartCourseSource::install(previousSource);
        if (savedZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", savedZone);
        tzset();
    }

    // Four usable courses and two that are not, as a fresh reply.
    void fillCourses()
    {
        courses.fromJson(QJsonArray{
            courseJson("c1", "Geometry B", local(2021, 1, 4), local(2021, 7, 1), "ACTIVE"),
            courseJson("c2", "algebra review", local(2020, 9, 1), local(2021, 6, 20), "active"),
            courseJson("c3", "Geometry A", local(2021, 2, 1), local(2021, 3, 1), "ACTIVE"),
            courseJson("c4", "Summer Geometry", local(2021, 6, 1), local(2021, 8, 31), "FUTURE"),
            courseJson("c5", "Old Geometry", local(2019, 9, 1), local(2020, 6, 1), "ARCHIVED"),
            courseJson("c6", "", local(2021, 1, 4), local(2021, 7, 1), ""),
        });
    }

    QByteArray savedZone;
    QDateTime now;
    ScriptedCourseService service;
    MPlenartCourseList courses;
    MPlenartCourseSource previousSource;
    PlenartClock previousClock;
};
