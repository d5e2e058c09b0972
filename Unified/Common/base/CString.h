// The program's own 8-bit text: a heap-owned, NUL-terminated byte string holding UTF-8.
#pragma once

#include <QtGlobal>
#include <cstdarg>
#include <cstring>
#include <iosfwd>

class CArchive;
class QString;

// A plain value type with exact-size buffers. Empty strings point at one shared, read-only
// empty text; every non-empty string owns its buffer (no sharing, no copy-on-write).
// Everything counts bytes, not characters. Saved through CArchive in its length-prefixed form.
// Growth past what a 32-bit length can hold, or out of memory, throws std::bad_alloc.
class CString
{
public:
    CString();
    CString(char c);
    CString(const char* text);
    CString(const char* text, int count);
    CString(const QString& text);
    CString(const CString& other);
    CString(CString&& other) noexcept;
    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    virtual ~CString();

    // Reads or writes the stream form (length prefix, then the bytes).
    virtual void serialize(CArchive& ar);

    // Access
    int length() const { return m_length; }
    bool isEmpty() const { return m_length == 0; }
    const char* text() const { return m_text; }
    int capacity() const { return m_capacity; }
    char charAt(int index) const;
    // A NUL cuts the text there; index = length accepts only NUL (no change), so the text always
    // stays terminated.
    int setCharAt(int index, char c);

    // Comparison and search
    bool operator==(const CString& other) const;
    bool operator==(const char* other) const;
    bool operator!=(const CString& other) const { return !(*this == other); }
    bool operator!=(const char* other) const { return !(*this == other); }
    int compare(const char* other) const;
    int compareCaseInsensitive(const char* other) const;
    bool startsWith(const char* prefix) const;
    bool endsWith(const char* suffix) const;
    int indexOf(char c, int from = 0) const;
    int indexOf(const char* needle, int from = 0) const;
    int indexOfCaseInsensitive(const char* needle, int from = 0) const;
    int indexOfAny(const char* set) const;
    int lastIndexOf(char c) const;

    // Editing in place
    CString& operator+=(const CString& other);
    // Inline so that a literal's length is known where it is appended.
    CString& operator+=(const char* other)
    {
        if (other)
            appendBytes(other, static_cast<int>(std::strlen(other)));
        return *this;
    }
    // Texts are built a byte at a time: with room for the byte and the terminator, both are stored
    // here without a call. A NUL appends nothing (it would end the text where it stands).
    CString& operator+=(char c)
    {
        if (c != '\0' && m_capacity - m_length >= 2) {
            m_text[m_length] = c;
            m_text[++m_length] = '\0';
            return *this;
        }
        return appendCharGrowing(c);
    }
    int insert(int position, char c);
    int insert(int position, const char* text);
    int remove(int position, int count);
    void removeChar(char c);
    int replace(char from, char to);
    int replace(const char* from, const char* to);
    int replaceCaseInsensitive(const char* from, const char* to);
    void stripLeading(char c);
    void stripTrailing(char c);
    void strip(char c);
    void stripLeading(const char* set);
    void stripTrailing(const char* set);
    void strip(const char* set);
    void toUpper();
    void toLower();

    // New strings
    CString mid(int position, int count) const;
    CString mid(int position) const;
    CString left(int count) const;
    CString right(int count) const;
    CString nextToken(const char* delimiters, int& position) const;

    // Formatting and direct writing
    int format(const char* fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    int formatArgs(const char* fmt, va_list args);
    char* beginDirectWrite(int minimumLength);
    void endDirectWrite(int newLength);
    void reserve(int size)
    {
        if (m_capacity < size)
            growExactly(size);
    }

    // Conversions
    QString toQString(const char* codecName) const;
    QString toQString() const;

    // Encoding checks
    bool isValidUtf8() const;
    bool needsRecoding() const;
    bool repairEncoding();

    // Stream form of the length prefix: 1, 3 or 7 bytes.
    static void writeLength(CArchive& ar, qint32 length);
    static qint32 readLength(CArchive& ar);

private:
    friend CArchive& operator>>(CArchive& ar, CString& s);

    bool isShared() const;
    void resetToSharedEmpty();
    void growExactly(qint64 size);
    // Appends up to this many bytes are copied inline (see appendBytes).
    static constexpr int kShortAppend = 16;
    // Most appends are a few bytes into a buffer with room: copied here, where a literal's length
    // is a constant. Bytes from this very text end at or before its terminator.
    void appendBytes(const char* bytes, int count)
    {
        if (count > 0 && count <= kShortAppend && m_capacity - m_length > count) {
            std::memmove(m_text + m_length, bytes, static_cast<size_t>(count));
            m_length += count;
            m_text[m_length] = '\0';
            return;
        }
        appendBytesGrowing(bytes, count);
    }
    void appendBytesGrowing(const char* bytes, int count);
    CString& appendCharGrowing(char c);
    int replaceText(const char* from, const char* to, bool caseInsensitive);
    static CString fromBytes(const char* bytes, int count);

    qint32 m_capacity;
    qint32 m_length;
    bool m_directWrite;
    char* m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

CArchive& operator<<(CArchive& ar, const CString& s);
// Loads the stream form and repairs 8-bit Windows text to UTF-8. A stored length beyond the bytes
// left throws MArchiveEndOfStream before anything is allocated.
CArchive& operator>>(CArchive& ar, CString& s);

// Length of the UTF-8 sequence led by data[start] (end is the limit): 0 for ASCII or when
// start >= end, -1 for a malformed sequence, else 2..6.
int utf8SequenceLength(const char* data, int start, int end);

uint qHash(const CString& s, uint seed = 0);

// Writes the bytes as they are (test failure messages and debugging).
std::ostream& operator<<(std::ostream& os, const CString& s);
