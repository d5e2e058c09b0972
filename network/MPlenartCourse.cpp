/*
 * Reads one course record out of the service's JSON and maps its status between number and text.
 * Wrong types do not fail: a missing text reads as empty, a bad date as null and an unfamiliar
 * status as Unknown.
 */
#include "MPlenartCourse.h"

#include <QJsonValue>

#include <cmath>

namespace {

// The span of dates the service's clients can write: +-100,000,000 days from 1970, as whole
// milliseconds; anything wider is damage, not a date.
constexpr double kMaxDateMilliseconds = 8.64e15;

QString boundedText(const QJsonValue& value)
{
    return value.toString().left(MPlenartCourse::kMaxTextLength);
}

// date := milliseconds since 1970-01-01T00:00 UTC, as a JSON number
QDateTime dateFromJson(const QJsonValue& value)
{
    if (!value.isDouble())
        return {};
    const double ms = value.toDouble();
    // The range check comes before the cast, since converting a double that qint64 cannot hold is
    // undefined. The floor then moves -0.5 to -1, not to 0.
    if (!std::isfinite(ms) || std::fabs(ms) > kMaxDateMilliseconds)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(ms)));
}

} // namespace

MPlenartCourse::MPlenartCourse(const QJsonObject& json)
    : m_courseId(boundedText(json.value(QLatin1String("courseId")))),
      m_title(boundedText(json.value(QLatin1String("title")))),
      m_expirationDate(dateFromJson(json.value(QLatin1String("expirationDate")))),
      m_startDate(dateFromJson(json.value(QLatin1String("startDate")))),
      m_status(statusFromText(json.value(QLatin1String("courseStatus")).toString()))
{
}

QString MPlenartCourse::statusText(int status)
{
    switch (status) {
    case Active:
        return QStringLiteral("Active");
    case Future:
        return QStringLiteral("Future");
    case Archived:
        return QStringLiteral("Archived");
    case Expired:
        return QStringLiteral("Expired");
    case Deleted:
        return QStringLiteral("Deleted");
    default:
        return QStringLiteral("Unknown");
    }
}

int MPlenartCourse::statusFromText(const QString& text)
{
    // A name's position is its Status value, so this order must follow the enum: "future" matches
    // index 1 and gives Future, while an empty text gives Unknown.
    static const char* const names[] = {"ACTIVE", "FUTURE", "ARCHIVED", "EXPIRED", "DELETED"};
    for (int code = Active; code <= Deleted; ++code)
        if (text.compare(QLatin1String(names[code]), Qt::CaseInsensitive) == 0)
            return code;
    return Unknown;
}

QDate MPlenartCourse::lastDay() const
{
    // A course that expires on 2024-06-01 has 2024-05-31 as its last day.
    return m_expirationDate.isValid() ? m_expirationDate.date().addDays(-1) : QDate();
}
