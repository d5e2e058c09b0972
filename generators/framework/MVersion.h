// The program's four-part version number: parsed from update and notification texts, compared
// with the running version, printed for people and reduced to one number for the online service.
#pragma once

#include "CString.h"

#include <QtGlobal>

// A plain value (major, minor, build, revision), copied freely. All fields 0 is the null version,
// which is also what a new record holds.
class MVersion
{
public:
    MVersion() = default;
    MVersion(int major, int minor, int build, int revision);

    void set(int major, int minor, int build, int revision);

    // Reads up to four dot-separated numbers ("2.52", ".7", "3.1.4"); runs of dots count as one
    // separator, missing parts are 0 and text after a number's digits is ignored. An empty text
    // gives false and leaves the version as it was.
    bool parse(CString text);

    // "%i", "%i.%02i", ... with as many parts as are significant (trailing zero parts dropped),
    // but at least minParts; more than four parts asked for gives an error text.
    CString print(int minParts) const;

    bool isNull() const;
    // major * 10000 + minor * 100 + build; the revision is left out.
    int asNumber() const;

    // Compared field by field in the order major, minor, build, revision.
    bool operator>(const MVersion& other) const;
    bool operator<=(const MVersion& other) const;
    bool operator>=(const MVersion& other) const;
    bool operator==(const MVersion& other) const;
    bool operator!=(const MVersion& other) const { return !(*this == other); }

    // The names the update check and the notification filter compare by.
    bool isNewerThan(const MVersion& other) const { return *this > other; }
    bool isAtLeast(const MVersion& other) const { return *this >= other; }
    bool isAtMost(const MVersion& other) const { return *this <= other; }

    // Not named major() and minor(): the C library may define those as macros.
    int majorPart() const { return m_major; }
    int minorPart() const { return m_minor; }
    int buildPart() const { return m_build; }
    int revisionPart() const { return m_revision; }

private:
    // Negative when this version is lower than other, 0 when equal, positive when higher.
    int compare(const MVersion& other) const;

    qint32 m_major = 0;
    qint32 m_minor = 0;
    qint32 m_build = 0;
    qint32 m_revision = 0;
};
