/*
 * Turns version texts into four numbers and back, and orders versions. Parsing cuts the text at
 * its dots and reads each piece leniently, printing drops trailing zero parts, and all the
 * comparison operators rest on compare, so they cannot disagree with one another.
 */
#include "MVersion.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// C atoi without its undefined behaviour: leading blanks and a sign are allowed, reading stops at
// the first non-digit, no digits give 0, and values beyond 32 bits are clamped.
qint32 leadingInt(const CString& part)
{
    // strtoll stops at the limits of long long for longer digit runs, and the clamp then brings
    // the value into 32 bits: "99999999999" gives 2147483647.
    const long long value = std::strtoll(part.text(), nullptr, 10);
    return qint32(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

MVersion::MVersion(int major, int minor, int build, int revision)
    : m_major(major), m_minor(minor), m_build(build), m_revision(revision)
{
}

void MVersion::set(int major, int minor, int build, int revision)
{
    m_major = major;
    m_minor = minor;
    m_build = build;
    m_revision = revision;
}

bool MVersion::parse(CString text)
{
    if (text.isEmpty())
        return false;
    // Runs of dots count as one separator, so a leading dot would be skipped and ".7" read as
    // major 7. With the zero in front it becomes 0.7.
    if (text.startsWith("."))
        text = CString("0") + text;

    CString parts[4];
    int position = 0;
    // position turns negative when the text runs out; the remaining parts stay empty and are read
    // as 0.
    for (int i = 0; i < 4 && position >= 0; ++i)
        parts[i] = text.nextToken(".", position);
    if (parts[0].isEmpty())
        return false;
    set(leadingInt(parts[0]), leadingInt(parts[1]), leadingInt(parts[2]), leadingInt(parts[3]));
    return true;
}

CString MVersion::print(int minParts) const
{
    const int significant = m_revision != 0 ? 4 : m_build != 0 ? 3 : m_minor != 0 ? 2 : 1;
    const int parts = std::max(significant, minParts);
    CString result;
    switch (parts) {
    case 1:
        result.format("%i", m_major);
        break;
    case 2:
        result.format("%i.%02i", m_major, m_minor);
        break;
    case 3:
        result.format("%i.%02i.%02i", m_major, m_minor, m_build);
        break;
    case 4:
        result.format("%i.%02i.%02i.%02i", m_major, m_minor, m_build, m_revision);
        break;
    default:
        result.format("Error MVersion::print(%i) (%i, %i, %i, %i)", minParts, m_major, m_minor,
                      m_build, m_revision);
        break;
    }
    return result;
}

bool MVersion::isNull() const
{
    return m_major == 0 && m_minor == 0 && m_build == 0 && m_revision == 0;
}

// 2.52.0 gives 25200. Numbers keep the order of versions only while minor and build stay within 0
// to 99.
int MVersion::asNumber() const
{
    // Wraps like the 32-bit arithmetic it stands for instead of overflowing.
    return int(quint32(m_major) * 10000u + quint32(m_minor) * 100u + quint32(m_build));
}

int MVersion::compare(const MVersion& other) const
{
    const qint32 mine[4] = {m_major, m_minor, m_build, m_revision};
    const qint32 theirs[4] = {other.m_major, other.m_minor, other.m_build, other.m_revision};
    // The first differing field decides, so 2.52 is below 3.1 although its minor part is larger.
    for (int i = 0; i < 4; ++i)
        if (mine[i] != theirs[i])
            return mine[i] < theirs[i] ? -1 : 1;
    return 0;
}

bool MVersion::operator>(const MVersion& other) const
{
    return compare(other) > 0;
}

bool MVersion::operator<=(const MVersion& other) const
{
    return !(*this > other);
}

bool MVersion::operator>=(const MVersion& other) const
{
    return compare(other) >= 0;
}

bool MVersion::operator==(const MVersion& other) const
{
    return compare(other) == 0;
}
