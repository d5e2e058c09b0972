/*
 * Holds the courses from the service's replies, replaces them on a full update, and picks or sorts
 * them for the views. The pointers it hands out stay valid until the next fromJson or clear, which
 * destroy the courses behind them.
 */
#include "MPlenartCourseList.h"

#include <algorithm>

void MPlenartCourseList::fromJson(const QJsonArray& courses)
{
    m_courses.clear();
    const int kept = std::min(int(courses.size()), kMaxCourses);
    m_courses.reserve(size_t(kept));
    // An element that is not an object becomes an empty course with status Unknown, which
    // usableCourses and namedCoursesByTitle both pass over.
    for (int i = 0; i < kept; ++i)
        m_courses.push_back(std::make_unique<MPlenartCourse>(courses.at(i).toObject()));
    m_lastUpdated = now();
}

void MPlenartCourseList::addFromJson(const QJsonObject& course)
{
    // Growing the vector moves the owning pointers, not the courses, so pointers handed out before
    // stay valid.
    if (count() < kMaxCourses)
        m_courses.push_back(std::make_unique<MPlenartCourse>(course));
}

void MPlenartCourseList::clear()
{
    m_courses.clear();
    m_lastUpdated = QDateTime();
}

QList<const MPlenartCourse*> MPlenartCourseList::usableCourses() const
{
    QList<const MPlenartCourse*> usable;
    for (const auto& course : m_courses)
        if (course->isUsable())
            usable.append(course.get());
    return usable;
}

QList<const MPlenartCourse*> MPlenartCourseList::namedCoursesByTitle() const
{
    QList<const MPlenartCourse*> named;
    for (const auto& course : m_courses)
        if (course->isNamed())
            named.append(course.get());
    std::sort(named.begin(), named.end(), [](const MPlenartCourse* a, const MPlenartCourse* b) {
        return a->title().compare(b->title(), Qt::CaseInsensitive) < 0;
    });
    return named;
}

double MPlenartCourseList::minutesSinceUpdate() const
{
    const QDateTime from = m_lastUpdated.isValid()
                               ? m_lastUpdated
                               : QDateTime(QDate(1970, 1, 5), QTime(1, 0), Qt::LocalTime);
    // 90 seconds after an update this gives 1.5.
    return double(from.msecsTo(now())) / 60000.0;
}

void MPlenartCourseList::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

QDateTime MPlenartCourseList::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}
