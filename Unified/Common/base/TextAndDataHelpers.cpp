/*
 * Renders numbers, cuts argument lists and e-mail addresses out of text, and packs bytes as gzip.
 * Both numberText forms format the digits first and leave the choice of words to digitsOrWords.
 * The two text scanners work on their own copy of the text, which they strip or shorten, and reset
 * their output before filling it. gzipCompress puts a fixed header and a trailer around the stream
 * that rawDeflate makes.
 */
#include "TextAndDataHelpers.h"

#include "NumberWords.h"
#include "RandomNumbers.h"
#include "TextHelpers.h"

#include <zlib.h>

#include <cstring>

namespace {

CString digitsOrWords(const CString& digits, int wordPercent)
{
    // With 25 per cent the remainders 0 to 24 give words and 25 to 99 give digits.
    return threadRand() % 100 < wordPercent ? numberWords(digits) : digits;
}

bool isEmailLocalChar(char c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '-' || c == '.' || c == '_';
}

bool isEmailDomainChar(char c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '.' || c == '-';
}

bool acceptableLocalPart(const CString& local)
{
    return !local.isEmpty() && local.indexOf("..") < 0 && !local.endsWith(".");
}

bool acceptableDomain(const CString& domain)
{
    // "a.b" is the shortest form that passes; "abc" fails for want of a dot and ".ab" because its
    // dot stands first.
    return domain.length() > 2 && domain.indexOf("..") < 0 && domain.indexOf('.') > 0;
}

void appendLittleEndian32(QByteArray& out, quint32 value)
{
    // Shifting sends the lowest byte first whatever the byte order of the machine: 0x01020304 goes
    // out as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// The raw deflate stream (no zlib header or check value), as qCompress would wrap it.
bool rawDeflate(const QByteArray& data, int level, QByteArray& out)
{
    z_stream stream;
    // The zeroed allocator fields make zlib use its own allocation routines; they must be set
    // before deflateInit2 reads them.
    std::memset(&stream, 0, sizeof stream);
    // Negative window bits ask zlib for the bare stream, as gzipCompress writes its own header and
    // trailer.
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // The bound depends on the settings of the stream, so it is asked for after deflateInit2.
    out.resize(int(deflateBound(&stream, uLong(data.size()))));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    // The bound holds the whole stream, so one call finishes it.
    const int result = deflate(&stream, Z_FINISH);
    const int produced = int(stream.total_out);
    // Runs before the result is tested, so the memory of zlib is released on failure too.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return false;
    out.resize(produced);
    return true;
}

} // namespace

CString numberText(long value, int wordPercent)
{
    CString digits;
    digits.format("%li", value);
    return digitsOrWords(digits, wordPercent);
}

CString numberText(int value, int wordPercent)
{
    CString digits;
    digits.format("%i", value);
    return digitsOrWords(digits, wordPercent);
}

void splitFunctionArguments(CString text, CStringArray& arguments, CString& error)
{
    error = CString();
    arguments = CStringArray();
    text.strip(' ');
    int start = text.indexOf('(');
    if (start < 0)
        return;
    const int last = text.length() - 1;
    // Every argument moves start on by at least two, so the loop ends at last.
    do {
        // start stands on the '(' or on the comma before the argument. For "f(a,b)" it is 1 and
        // the comma 3, giving "a"; then start is 3, no comma is left, end becomes 5 and "b"
        // follows.
        int end = findTopLevelComma(text, start);
        if (end < 0)
            end = last;
        // An argument needs at least one character between its delimiters; in "f()" start is 1 and
        // end 2, which is the error case.
        if (end < start + 2) {
            error = "Two commas with nothing between them";
            arguments = CStringArray();
            return;
        }
        arguments.add(text.mid(start + 1, end - start - 1));
        start = end;
    } while (start < last);
}

void extractEmailAddresses(CString text, CStringArray& addresses)
{
    addresses = CStringArray();
    for (int at = text.indexOf('@'); at >= 0; at = text.indexOf('@')) {
        int start = at;
        while (start > 0 && isEmailLocalChar(text.charAt(start - 1)))
            --start;
        int end = at;
        while (end + 1 < text.length() && isEmailDomainChar(text.charAt(end + 1)))
            ++end;
        if (start < at && at < end) {
            CString local = text.mid(start, at - start);
            CString domain = text.mid(at + 1, end - at);
            local.stripLeading('.');
            domain.stripTrailing('.');
            if (acceptableLocalPart(local) && acceptableDomain(domain)) {
                addresses.add(local + "@" + domain);
                // Uses the untrimmed limits, so the dots dropped from the address leave the text
                // with it.
                text.remove(start, end - start + 1);
                continue;
            }
        }
        text.remove(at, 1);
    }
}

QByteArray gzipCompress(const QByteArray& data, int level)
{
    if (level < -1 || level > 9)
        level = Z_DEFAULT_COMPRESSION;
    QByteArray deflated;
    if (!rawDeflate(data, level, deflated))
        return QByteArray();
    // The explicit length is needed because the header contains zero bytes, at which a plain C
    // string would end.
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x0b", 10);
    out += deflated;
    // Checksum and length are taken from the uncompressed data, since a gzip reader compares them
    // with what it has unpacked.
    const quint32 crc =
        quint32(::crc32(::crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.constData()),
                        uInt(data.size())));
    appendLittleEndian32(out, crc);
    appendLittleEndian32(out, quint32(data.size()));
    return out;
}
