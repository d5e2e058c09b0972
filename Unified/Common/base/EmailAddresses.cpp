#include "EmailAddresses.h"

#include <string>

namespace {

bool isAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isLocalChar(char c)
{
    return isAsciiAlnum(c) || c == '-' || c == '.' || c == '_';
}

bool isHostChar(char c)
{
    return isAsciiAlnum(c) || c == '-' || c == '.';
}

// The text already passed, with what is known of its trailing run of local-part characters kept
// up to date, so that each "@" is judged without walking back over that run again.
struct PassedText
{
    std::string text;
    size_t runStart = 0;
    // Where the run's first character other than '.' stands; npos while the run is all dots.
    size_t firstNonDot = std::string::npos;
    // Where the run's last ".." begins; npos when it holds none.
    size_t lastDoubleDot = std::string::npos;

    void append(char c)
    {
        if (!isLocalChar(c)) {
            text += c;
            runStart = text.size();
            firstNonDot = std::string::npos;
            lastDoubleDot = std::string::npos;
            return;
        }
        if (c == '.' && text.size() > runStart && text.back() == '.')
            lastDoubleDot = text.size() - 1;
        if (c != '.' && firstNonDot == std::string::npos)
            firstNonDot = text.size();
        text += c;
    }

    // The run without its leading dots is a usable local part.
    bool runIsLocalPart() const
    {
        if (firstNonDot == std::string::npos || text.back() == '.')
            return false;
        return lastDoubleDot == std::string::npos || lastDoubleDot < firstNonDot;
    }

    void dropRun()
    {
        text.resize(runStart);
        firstNonDot = std::string::npos;
        lastDoubleDot = std::string::npos;
    }
};

} // namespace

void findEmailAddresses(CString text, CStringArray& found)
{
    found = CStringArray();
    const char* bytes = text.text();
    const int length = text.length();
    PassedText passed;
    int position = 0;
    while (position < length) {
        const char c = bytes[position];
        if (c != '@') {
            passed.append(c);
            ++position;
            continue;
        }
        int hostEnd = position + 1;
        while (hostEnd < length && isHostChar(bytes[hostEnd]))
            ++hostEnd;
        int hostTrimmedEnd = hostEnd;
        while (hostTrimmedEnd > position + 1 && bytes[hostTrimmedEnd - 1] == '.')
            --hostTrimmedEnd;
        const std::string host(bytes + position + 1, bytes + hostTrimmedEnd);
        const bool hostFits = host.size() > 2 && host.find("..") == std::string::npos &&
                              host.find('.', 1) != std::string::npos;
        if (hostFits && passed.runIsLocalPart()) {
            const std::string local = passed.text.substr(passed.firstNonDot);
            found.add(CString((local + '@' + host).c_str()));
            passed.dropRun();
            position = hostEnd;
        } else {
            // Only the sign goes: the host run is read again as ordinary text after it.
            ++position;
        }
    }
}
