// The teacher's courses on the online class service, as the last course replies gave them.
#pragma once

#include "MPlenartCourse.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

// Owns its courses, in the order the service sent them; held by the online client, which fills it
// from the get-courses and add-course replies and clears it on a sign-out that forgets the
// courses. The course views read it. GUI thread only. At most kMaxCourses are kept: a longer
// reply is cut, never grown without bound.
class MPlenartCourseList
{
public:
    static constexpr int kMaxCourses = 10000;

    // The current local date-time; tests replace it with their own clock.
    using Clock = std::function<QDateTime()>;

    MPlenartCourseList() = default;
    MPlenartCourseList(const MPlenartCourseList&) = delete;
    MPlenartCourseList& operator=(const MPlenartCourseList&) = delete;

    // Replaces every course with one per array element (each read as an object), in array order,
    // and marks the list updated now.
    void fromJson(const QJsonArray& courses);
    // Appends one course; the update time stays as it was. Ignored when the list is full.
    void addFromJson(const QJsonObject& course);
    // Deletes every course and forgets the update time.
    void clear();

    int count() const { return int(m_courses.size()); }
    const MPlenartCourse* at(int index) const { return m_courses.at(size_t(index)).get(); }
    // The active and future courses, in list order; the list owns them.
    QList<const MPlenartCourse*> usableCourses() const;
    // The courses with an id and a title, any status, sorted by title without regard to case.
    QList<const MPlenartCourse*> namedCoursesByTitle() const;

    QDateTime lastUpdated() const { return m_lastUpdated; }
    // Minutes with fraction since the last full update; a list never filled counts from
    // 1970-01-05 01:00 local time, so it is always long out of date.
    double minutesSinceUpdate() const;

    void setClock(Clock clock);

private:
    QDateTime now() const;

    std::vector<std::unique_ptr<MPlenartCourse>> m_courses;
    QDateTime m_lastUpdated;
    Clock m_clock;
};
