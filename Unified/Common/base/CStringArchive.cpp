// The stream form of CString, kept apart so the string itself needs no archive.
#include "CString.h"

#include "CArchive.h"
#include "MException.h"

// length L -> prefix: 0..254 one byte L; 255..65533 byte FF, uint16 L;
// 65534 and more byte FF, uint16 FFFF, int32 L (all little-endian).
void CString::writeLength(CArchive& ar, qint32 length)
{
    if (length < 0)
        length = 0;
    if (length < 0xFF) {
        ar << static_cast<quint8>(length);
    } else if (length < 0xFFFE) {
        ar << static_cast<quint8>(0xFF) << static_cast<quint16>(length);
    } else {
        ar << static_cast<quint8>(0xFF) << static_cast<quint16>(0xFFFF) << length;
    }
}

// FF then uint16 FFFE is an empty string (nothing further); a negative 32-bit length reads as 0.
qint32 CString::readLength(CArchive& ar)
{
    quint8 first = 0;
    ar >> first;
    if (first != 0xFF)
        return first;
    quint16 word = 0;
    ar >> word;
    if (word == 0xFFFE)
        return 0;
    if (word != 0xFFFF)
        return word;
    qint32 length = 0;
    ar >> length;
    return length < 0 ? 0 : length;
}

void CString::serialize(CArchive& ar)
{
    if (ar.isLoading())
        ar >> *this;
    else
        ar << *this;
}

CArchive& operator<<(CArchive& ar, const CString& s)
{
    CString::writeLength(ar, s.length());
    if (s.length() > 0)
        ar.writeRaw(s.text(), s.length());
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& s)
{
    if (s.m_directWrite)
        s.endDirectWrite(-1);
    const qint32 length = CString::readLength(ar);
    // A damaged prefix must not make us allocate, or wait for, data the archive does not hold.
    if (length > ar.bytesLeft())
        MArchiveEndOfStream().raise();
    if (length == 0) {
        if (!s.isShared())
            s.m_text[0] = '\0';
        s.m_length = 0;
        return ar;
    }
    if (s.m_capacity < length + 1)
        s.growExactly(static_cast<qint64>(length) + 1);
    const int read = ar.readRaw(s.m_text, length);
    s.m_length = qBound(0, read, length);
    s.m_text[s.m_length] = '\0';
    // Older files hold 8-bit Windows text; this loads it as UTF-8 and leaves UTF-8 as it is.
    s.repairEncoding();
    return ar;
}
