// Puts the process in a fixed local time zone for one test and restores the one it had.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Given as a POSIX rule ("XST5": five hours west of UTC, no daylight saving), so no zone database
// is needed and a test that reads dates in local time gives the same answer on every machine.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* rule)
        : m_hadZone(qEnvironmentVariableIsSet("TZ")), m_zone(qgetenv("TZ"))
    {
        qputenv("TZ", rule);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_hadZone)
            qputenv("TZ", m_zone);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool m_hadZone;
    QByteArray m_zone;
};
