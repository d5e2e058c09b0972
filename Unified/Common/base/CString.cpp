#include "CString.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTextCodec>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>

namespace {

// Every empty string points here. It is never written through: any operation that must write into
// an empty string first gives it a buffer of its own (capacity 0 marks this text).
const char kSharedEmpty[1] = {'\0'};

char* sharedEmpty()
{
    return const_cast<char*>(kSharedEmpty);
}

bool isAsciiByte(char c)
{
    return (static_cast<unsigned char>(c) & 0x80) == 0;
}

bool inSet(const char* set, int setLength, char c)
{
    return setLength > 0 && std::memchr(set, c, static_cast<size_t>(setLength)) != nullptr;
}

// qstrnicmp over exactly n bytes (both ranges are known to hold n bytes).
bool matchesAt(const char* text, const char* needle, int needleLength, bool caseInsensitive)
{
    if (caseInsensitive)
        return qstrnicmp(text, needle, static_cast<uint>(needleLength)) == 0;
    return std::memcmp(text, needle, static_cast<size_t>(needleLength)) == 0;
}

int findFrom(const char* text, int length, const char* needle, int from, bool caseInsensitive)
{
    if (from < 0 || from > length || !needle)
        return -1;
    const int needleLength = static_cast<int>(std::strlen(needle));
    if (needleLength == 0)
        return from;
    if (static_cast<qint64>(from) + needleLength > length)
        return -1;
    for (int i = from; i + needleLength <= length; ++i) {
        if (matchesAt(text + i, needle, needleLength, caseInsensitive))
            return i;
    }
    return -1;
}

} // namespace

CString::CString() : m_capacity(0), m_length(0), m_directWrite(false), m_text(sharedEmpty()) {}

CString::CString(char c) : CString()
{
    if (c == '\0')
        return;
    growExactly(2);
    m_text[0] = c;
    m_text[1] = '\0';
    m_length = 1;
}

CString::CString(const char* text) : CString()
{
    if (!text || !*text)
        return;
    const size_t n = std::strlen(text);
    growExactly(static_cast<qint64>(n) + 1);
    std::memcpy(m_text, text, n + 1);
    m_length = static_cast<qint32>(n);
}

CString::CString(const char* text, int count) : CString()
{
    if (!text || !*text || count <= 0)
        return;
    growExactly(static_cast<qint64>(count) + 1);
    // The source may be shorter than count; stop at its terminator rather than read past it.
    int copied = 0;
    while (copied < count && text[copied] != '\0') {
        m_text[copied] = text[copied];
        ++copied;
    }
    m_text[copied] = '\0';
    m_length = copied;
}

CString::CString(const QString& text) : CString()
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty())
        return;
    growExactly(static_cast<qint64>(utf8.size()) + 1);
    std::memcpy(m_text, utf8.constData(), static_cast<size_t>(utf8.size()));
    m_text[utf8.size()] = '\0';
    m_length = utf8.size();
}

CString::CString(const CString& other) : CString()
{
    // Always a private buffer, even for an empty source.
    growExactly(static_cast<qint64>(other.m_length) + 1);
    std::memcpy(m_text, other.m_text, static_cast<size_t>(other.m_length));
    m_text[other.m_length] = '\0';
    m_length = other.m_length;
}

CString::CString(CString&& other) noexcept
    : m_capacity(other.m_capacity), m_length(other.m_length), m_directWrite(other.m_directWrite),
      m_text(other.m_text)
{
    other.resetToSharedEmpty();
}

CString& CString::operator=(const CString& other)
{
    if (this == &other || (isShared() && other.isShared()))
        return *this;
    if (m_directWrite)
        endDirectWrite(-1);
    const qint32 n = other.m_length;
    if (m_capacity < n + 1)
        growExactly(static_cast<qint64>(n) + 1);
    std::memcpy(m_text, other.m_text, static_cast<size_t>(n));
    m_text[n] = '\0';
    m_length = n;
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this == &other || (isShared() && other.isShared()))
        return *this;
    if (m_directWrite)
        endDirectWrite(-1);
    if (m_capacity < other.m_capacity) {
        if (!isShared())
            std::free(m_text);
        m_text = other.m_text;
        m_capacity = other.m_capacity;
        m_length = other.m_length;
        m_directWrite = other.m_directWrite;
        other.resetToSharedEmpty();
    } else {
        // Our buffer is at least as large, so the copy needs no allocation.
        std::memcpy(m_text, other.m_text, static_cast<size_t>(other.m_length));
        m_text[other.m_length] = '\0';
        m_length = other.m_length;
    }
    return *this;
}

CString::~CString()
{
    if (!isShared())
        std::free(m_text);
    m_text = sharedEmpty();
    m_capacity = 0;
    m_length = 0;
}

// Access ----------------------------------------------------------------------------------------

char CString::charAt(int index) const
{
    if (index < 0 || index > m_length)
        return '\0';
    return m_text[index];
}

int CString::setCharAt(int index, char c)
{
    // At index == length only a NUL is allowed, and the terminator already is one; storing any
    // other byte there would leave the text unterminated, so that changes nothing too.
    if (index < 0 || index >= m_length)
        return index;
    m_text[index] = c;
    if (c == '\0')
        m_length = index;
    return index;
}

// Comparison and search --------------------------------------------------------------------------

bool CString::operator==(const CString& other) const
{
    return m_length == other.m_length &&
           std::memcmp(m_text, other.m_text, static_cast<size_t>(m_length)) == 0;
}

bool CString::operator==(const char* other) const
{
    if (!other)
        return m_length == 0;
    return std::strcmp(m_text, other) == 0;
}

int CString::compare(const char* other) const
{
    const int r = std::strcmp(m_text, other ? other : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::compareCaseInsensitive(const char* other) const
{
    return qstricmp(m_text, other);
}

bool CString::startsWith(const char* prefix) const
{
    if (!prefix)
        return false;
    const size_t n = std::strlen(prefix);
    if (n > static_cast<size_t>(m_length))
        return false;
    return std::memcmp(m_text, prefix, n) == 0;
}

bool CString::endsWith(const char* suffix) const
{
    if (!suffix)
        return false;
    const size_t n = std::strlen(suffix);
    if (n > static_cast<size_t>(m_length))
        return false;
    return std::memcmp(m_text + m_length - n, suffix, n) == 0;
}

int CString::indexOf(char c, int from) const
{
    if (from < 0 || from >= m_length)
        return -1;
    const void* hit = std::memchr(m_text + from, c, static_cast<size_t>(m_length - from));
    return hit ? static_cast<int>(static_cast<const char*>(hit) - m_text) : -1;
}

int CString::indexOf(const char* needle, int from) const
{
    return findFrom(m_text, m_length, needle, from, false);
}

int CString::indexOfCaseInsensitive(const char* needle, int from) const
{
    return findFrom(m_text, m_length, needle, from, true);
}

int CString::indexOfAny(const char* set) const
{
    if (!set)
        return -1;
    const int setLength = static_cast<int>(std::strlen(set));
    for (int i = 0; i < m_length; ++i) {
        if (inSet(set, setLength, m_text[i]))
            return i;
    }
    return -1;
}

int CString::lastIndexOf(char c) const
{
    for (int i = m_length - 1; i >= 0; --i) {
        if (m_text[i] == c)
            return i;
    }
    return -1;
}

// Editing in place -------------------------------------------------------------------------------

CString& CString::operator+=(const CString& other)
{
    appendBytes(other.m_text, other.m_length);
    return *this;
}

// operator+=(char) past its inline case: a NUL, or no room left for the byte.
CString& CString::appendCharGrowing(char c)
{
    if (c != '\0')
        appendBytes(&c, 1);
    return *this;
}

int CString::insert(int position, char c)
{
    position = qBound(0, position, m_length);
    if (c == '\0') {
        if (position < m_length) {
            m_text[position] = '\0';
            m_length = position;
        }
        return position;
    }
    if (m_capacity < m_length + 2)
        growExactly(static_cast<qint64>(m_length) + 2);
    std::memmove(m_text + position + 1, m_text + position,
                 static_cast<size_t>(m_length - position) + 1);
    m_text[position] = c;
    ++m_length;
    return m_length;
}

int CString::insert(int position, const char* text)
{
    if (!text || !*text)
        return m_length;
    position = qBound(0, position, m_length);
    // The text may live in our own buffer, which growing can move; take a copy first.
    const QByteArray source(text);
    const int n = source.size();
    const qint64 newLength = static_cast<qint64>(m_length) + n;
    if (m_capacity < newLength + 1)
        growExactly(newLength + 1);
    std::memmove(m_text + position + n, m_text + position,
                 static_cast<size_t>(m_length - position) + 1);
    std::memcpy(m_text + position, source.constData(), static_cast<size_t>(n));
    m_length = static_cast<qint32>(newLength);
    return m_length;
}

int CString::remove(int position, int count)
{
    if (position < 0)
        position = 0;
    if (position >= m_length)
        return m_length;
    count = qMin(count, m_length - position);
    if (count <= 0)
        return m_length;
    std::memmove(m_text + position, m_text + position + count,
                 static_cast<size_t>(m_length - position - count) + 1);
    m_length -= count;
    return m_length;
}

void CString::removeChar(char c)
{
    if (isShared())
        return;
    int out = 0;
    for (int in = 0; in < m_length; ++in) {
        if (m_text[in] != c)
            m_text[out++] = m_text[in];
    }
    m_text[out] = '\0';
    m_length = out;
}

int CString::replace(char from, char to)
{
    int count = 0;
    for (int i = 0; i < m_length; ++i) {
        if (m_text[i] != from)
            continue;
        ++count;
        if (to == '\0') {
            m_text[i] = '\0';
            m_length = i;
            break;
        }
        m_text[i] = to;
    }
    return count;
}

int CString::replace(const char* from, const char* to)
{
    return replaceText(from, to, false);
}

int CString::replaceCaseInsensitive(const char* from, const char* to)
{
    return replaceText(from, to, true);
}

void CString::stripLeading(char c)
{
    if (m_length == 0 || c == '\0')
        return;
    int skip = 0;
    while (skip < m_length && m_text[skip] == c)
        ++skip;
    remove(0, skip);
}

void CString::stripTrailing(char c)
{
    if (m_length == 0 || c == '\0')
        return;
    int end = m_length;
    while (end > 0 && m_text[end - 1] == c)
        --end;
    m_text[end] = '\0';
    m_length = end;
}

void CString::strip(char c)
{
    stripTrailing(c);
    stripLeading(c);
}

void CString::stripLeading(const char* set)
{
    if (!set || !*set || m_length == 0)
        return;
    const int setLength = static_cast<int>(std::strlen(set));
    int skip = 0;
    while (skip < m_length && inSet(set, setLength, m_text[skip]))
        ++skip;
    remove(0, skip);
}

void CString::stripTrailing(const char* set)
{
    if (!set || !*set || m_length == 0)
        return;
    const int setLength = static_cast<int>(std::strlen(set));
    int end = m_length;
    while (end > 0 && inSet(set, setLength, m_text[end - 1]))
        --end;
    m_text[end] = '\0';
    m_length = end;
}

void CString::strip(const char* set)
{
    stripTrailing(set);
    stripLeading(set);
}

void CString::toUpper()
{
    for (int i = 0; i < m_length; ++i) {
        if (m_text[i] >= 'a' && m_text[i] <= 'z')
            m_text[i] = static_cast<char>(m_text[i] - 'a' + 'A');
    }
}

void CString::toLower()
{
    for (int i = 0; i < m_length; ++i) {
        if (m_text[i] >= 'A' && m_text[i] <= 'Z')
            m_text[i] = static_cast<char>(m_text[i] - 'A' + 'a');
    }
}

// New strings ------------------------------------------------------------------------------------

CString CString::mid(int position, int count) const
{
    if (position < 0)
        position = 0;
    if (position >= m_length)
        return CString();
    count = qBound(0, count, m_length - position);
    if (count == 0)
        return CString();
    if (position == 0 && count == m_length)
        return CString(*this);
    return fromBytes(m_text + position, count);
}

CString CString::mid(int position) const
{
    // Computed in 64 bits: a very negative position must not overflow the count.
    const qint64 count = static_cast<qint64>(m_length) - position;
    return mid(position, static_cast<int>(qBound<qint64>(0, count, INT_MAX)));
}

CString CString::left(int count) const
{
    count = qBound(0, count, m_length);
    if (count == 0)
        return CString();
    if (count == m_length)
        return CString(*this);
    return fromBytes(m_text, count);
}

CString CString::right(int count) const
{
    count = qBound(0, count, m_length);
    if (count == 0)
        return CString();
    if (count == m_length)
        return CString(*this);
    return fromBytes(m_text + m_length - count, count);
}

// Tokens are the runs between delimiters; leading delimiters are skipped, and the position is set
// to -1 once the text is used up, which is what a caller's loop tests.
CString CString::nextToken(const char* delimiters, int& position) const
{
    if (position < 0 || position > m_length) {
        position = -1;
        return CString();
    }
    const int setLength = delimiters ? static_cast<int>(std::strlen(delimiters)) : 0;
    int start = position;
    while (start < m_length && inSet(delimiters, setLength, m_text[start]))
        ++start;
    int end = start;
    while (end < m_length && !inSet(delimiters, setLength, m_text[end]))
        ++end;
    position = end + 1 >= m_length ? -1 : end + 1;
    return end > start ? fromBytes(m_text + start, end - start) : CString();
}

// Formatting and direct writing ------------------------------------------------------------------

int CString::format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const int result = formatArgs(fmt, args);
    va_end(args);
    return result;
}

int CString::formatArgs(const char* fmt, va_list args)
{
    if (m_directWrite || !fmt)
        return 0;
    va_list measureArgs;
    va_copy(measureArgs, args);
    const int needed = std::vsnprintf(nullptr, 0, fmt, measureArgs);
    va_end(measureArgs);
    // An encoding error leaves the string as it was rather than printing into a bogus length.
    if (needed < 0)
        return 0;
    if (m_capacity < needed + 1)
        growExactly(static_cast<qint64>(needed) + 1);
    const int printed = std::vsnprintf(m_text, static_cast<size_t>(needed) + 1, fmt, args);
    m_length = qBound(0, printed, needed);
    m_text[m_length] = '\0';
    return printed;
}

char* CString::beginDirectWrite(int minimumLength)
{
    if (m_directWrite)
        return nullptr;
    if (isShared() && minimumLength < 4)
        minimumLength = 4;
    if (m_capacity - 1 < minimumLength)
        growExactly(static_cast<qint64>(minimumLength) + 1);
    m_directWrite = true;
    return m_text;
}

void CString::endDirectWrite(int newLength)
{
    if (!m_directWrite)
        return;
    m_directWrite = false;
    if (m_capacity == 0)
        return;
    if (newLength >= 0)
        m_text[qMin(newLength, m_capacity - 1)] = '\0';
    // The writer may have filled the whole buffer without a terminator; the last byte is always
    // ours to terminate with, so the length below never runs past the buffer.
    m_text[m_capacity - 1] = '\0';
    m_length = static_cast<qint32>(std::strlen(m_text));
}

// Conversions ------------------------------------------------------------------------------------

QString CString::toQString(const char* codecName) const
{
    QTextCodec* codec = nullptr;
    if (codecName && *codecName)
        codec = QTextCodec::codecForName(codecName);
    if (!codec)
        codec = QTextCodec::codecForLocale();
    return codec->toUnicode(m_text, static_cast<int>(std::strlen(m_text)));
}

QString CString::toQString() const
{
    // Looking a codec up by name takes Qt's process-wide codec lock, and generation workers
    // convert texts for every question; the codec object itself lives as long as the process.
    static QTextCodec* const utf8 = QTextCodec::codecForName("UTF-8");
    if (!utf8)
        return toQString("UTF-8");
    return utf8->toUnicode(m_text, static_cast<int>(std::strlen(m_text)));
}

// Encoding checks --------------------------------------------------------------------------------

bool CString::isValidUtf8() const
{
    int i = 0;
    while (i < m_length) {
        const int n = utf8SequenceLength(m_text, i, m_length);
        if (n < 0)
            return false;
        i += n == 0 ? 1 : n;
    }
    return true;
}

bool CString::needsRecoding() const
{
    bool allAscii = true;
    for (int i = 0; i < m_length && allAscii; ++i)
        allAscii = isAsciiByte(m_text[i]);
    return !allAscii && !isValidUtf8();
}

// Older files hold 8-bit Windows text; anything that is not already UTF-8 is read as that.
bool CString::repairEncoding()
{
    if (!needsRecoding())
        return false;
    const QByteArray utf8 = toQString("Windows-1252").toUtf8();
    if (m_capacity < utf8.size() + 1)
        growExactly(static_cast<qint64>(utf8.size()) + 1);
    std::memcpy(m_text, utf8.constData(), static_cast<size_t>(utf8.size()));
    m_text[utf8.size()] = '\0';
    m_length = utf8.size();
    return true;
}

// Internals --------------------------------------------------------------------------------------

bool CString::isShared() const
{
    return m_text == kSharedEmpty;
}

void CString::resetToSharedEmpty()
{
    m_text = sharedEmpty();
    m_capacity = 0;
    m_length = 0;
    m_directWrite = false;
}

// Grows the buffer to exactly `size` bytes (never shrinks). The first buffer comes from malloc and
// starts as "", later ones from realloc. A size no 32-bit length can describe, or memory running
// out, throws std::bad_alloc instead of leaving a string whose length and buffer disagree.
void CString::growExactly(qint64 size)
{
    if (size <= m_capacity)
        return;
    if (size > INT_MAX)
        throw std::bad_alloc();
    if (isShared()) {
        char* buffer = static_cast<char*>(std::malloc(static_cast<size_t>(size)));
        if (!buffer)
            throw std::bad_alloc();
        buffer[0] = '\0';
        m_text = buffer;
    } else {
        char* buffer = static_cast<char*>(std::realloc(m_text, static_cast<size_t>(size)));
        if (!buffer)
            throw std::bad_alloc();
        m_text = buffer;
    }
    m_capacity = static_cast<qint32>(size);
}

// appendBytes past its inline case: a long piece, or one that needs a larger buffer.
void CString::appendBytesGrowing(const char* bytes, int count)
{
    if (count <= 0)
        return;
    const qint64 newLength = static_cast<qint64>(m_length) + count;
    if (m_capacity < newLength + 1) {
        // The bytes may be our own (s += s): remember where they sit before the buffer moves.
        const bool own = !isShared() && bytes >= m_text && bytes < m_text + m_capacity;
        const ptrdiff_t offset = own ? bytes - m_text : 0;
        // At least doubled, so that a text built by many appends is copied O(log n) times, not
        // once per append; never past what a 32-bit length can describe.
        const qint64 doubled = qMin<qint64>(2 * static_cast<qint64>(m_capacity), INT_MAX);
        growExactly(qMax(newLength + 1, doubled));
        if (own)
            bytes = m_text + offset;
    }
    std::memmove(m_text + m_length, bytes, static_cast<size_t>(count));
    m_length = static_cast<qint32>(newLength);
    m_text[m_length] = '\0';
}

int CString::replaceText(const char* from, const char* to, bool caseInsensitive)
{
    if (!from || !*from)
        return 0;
    const int fromLength = static_cast<int>(std::strlen(from));
    int count = 0;
    for (int i = findFrom(m_text, m_length, from, 0, caseInsensitive); i >= 0;
         i = findFrom(m_text, m_length, from, i + fromLength, caseInsensitive))
        ++count;
    if (count == 0)
        return 0;

    // The result is assembled aside, so `from` and `to` may point into this very string, and
    // replacement text is never searched again.
    const int toLength = to ? static_cast<int>(std::strlen(to)) : 0;
    const qint64 finalLength =
        static_cast<qint64>(m_length) + static_cast<qint64>(count) * (toLength - fromLength);
    if (finalLength + 1 > INT_MAX)
        throw std::bad_alloc();
    QByteArray result;
    result.reserve(static_cast<int>(finalLength));
    int copiedUpTo = 0;
    for (int i = findFrom(m_text, m_length, from, 0, caseInsensitive); i >= 0;
         i = findFrom(m_text, m_length, from, i + fromLength, caseInsensitive)) {
        result.append(m_text + copiedUpTo, i - copiedUpTo);
        if (toLength > 0)
            result.append(to, toLength);
        copiedUpTo = i + fromLength;
    }
    result.append(m_text + copiedUpTo, m_length - copiedUpTo);

    if (m_capacity < finalLength + 1)
        growExactly(finalLength + 1);
    std::memcpy(m_text, result.constData(), static_cast<size_t>(result.size()));
    m_length = result.size();
    m_text[m_length] = '\0';
    return count;
}

CString CString::fromBytes(const char* bytes, int count)
{
    CString s;
    if (count <= 0)
        return s;
    s.growExactly(static_cast<qint64>(count) + 1);
    std::memcpy(s.m_text, bytes, static_cast<size_t>(count));
    s.m_text[count] = '\0';
    s.m_length = count;
    return s;
}

// Free functions ---------------------------------------------------------------------------------

CString operator+(const CString& a, const CString& b)
{
    CString result;
    result.reserve(a.length() + b.length() + 1);
    result += a;
    result += b;
    return result;
}

CString operator+(const CString& a, const char* b)
{
    return a + CString(b);
}

CString operator+(const char* a, const CString& b)
{
    return CString(a) + b;
}

CString operator+(const CString& a, char b)
{
    return a + CString(b);
}

CString operator+(char a, const CString& b)
{
    return CString(a) + b;
}

// lead byte pattern -> sequence length: 110xxxxx 2, 1110xxxx 3, 11110xxx 4, 111110xx 5,
// 1111110x 6; 10xxxxxx alone, FE and FF are malformed. Overlong forms are accepted.
int utf8SequenceLength(const char* data, int start, int end)
{
    if (!data || start >= end || start < 0)
        return 0;
    const unsigned char lead = static_cast<unsigned char>(data[start]);
    if (lead < 0x80)
        return 0;
    int n;
    if ((lead & 0xE0) == 0xC0)
        n = 2;
    else if ((lead & 0xF0) == 0xE0)
        n = 3;
    else if ((lead & 0xF8) == 0xF0)
        n = 4;
    else if ((lead & 0xFC) == 0xF8)
        n = 5;
    else if ((lead & 0xFE) == 0xFC)
        n = 6;
    else
        return -1;
    if (static_cast<qint64>(start) + n > end)
        return -1;
    for (int k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(data[start + k]) & 0xC0) != 0x80)
            return -1;
    }
    return n;
}

uint qHash(const CString& s, uint seed)
{
    const char* text = s.text();
    return qHash(QByteArray::fromRawData(text, static_cast<int>(std::strlen(text))), seed);
}

std::ostream& operator<<(std::ostream& os, const CString& s)
{
    return os.write(s.text(), s.length());
}
