// Where the course views of the online class service find the teacher's courses and ask the
// service to refresh or extend them.
#pragma once

#include <QDate>
#include <QPointer>
#include <QString>

#include <functional>

class MPlenartCourseList;
class MPlenartInterface;
class QObject;

// A record of plain functions over the service's client, installed once the client exists (the
// application record does) and replaced by tests with a scripted service. `notifier` is the
// object whose signals doneUpdateCourseList(bool) and doneAddCourse(bool) end a request; the
// course list it reports belongs to the client. GUI thread only.
class MPlenartCourseSource
{
public:
    QPointer<QObject> notifier;
    std::function<const MPlenartCourseList*()> courseList;
    std::function<void()> updateCourseList;
    std::function<void(const QString& title, const QDate& startDate, const QString& cloneFrom,
                       int numSemesters)>
        addCourse;

    // The source over the service's client: its course list, its two course requests and the
    // signals that end them. The client must outlive the source's use.
    static MPlenartCourseSource overClient(MPlenartInterface& client);

    // The installed source; empty before one is installed.
    static const MPlenartCourseSource& current();
    // Installs a source and returns the one it replaces.
    static MPlenartCourseSource install(MPlenartCourseSource source);
};
