/*
 * Supplies the bodies behind the exception hierarchy: the message is stored once in the base and
 * read back through `what`, while each class has its own `raise` and `clone`. The two base classes
 * are written out by hand, and the concrete faults are stamped out by a macro that differs only in
 * class, base and text. A concrete default constructor passes its text up the chain, so throwing a
 * fault needs no arguments.
 */
#include "MException.h"

#include <QObject>

MException::MException(const CString& message) : m_message(message) {}

MException::~MException() = default;

const char* MException::what() const noexcept
{
    // The text belongs to this exception's own string, so a handler that needs it after the
    // exception is gone must copy it.
    return m_message.text();
}

void MException::raise() const
{
    // A throw expression copies by the static type, here MException. Each derived class therefore
    // needs its own override: without one, a MArchiveMapFull would leave as a MArchiveException
    // and a handler for MArchiveMapFull would miss it.
    throw *this;
}

MException* MException::clone() const
{
    // The caller owns the copy. It takes over the finished message, so nothing is translated
    // again.
    return new MException(*this);
}

MArchiveException::MArchiveException(const CString& message) : MException(message) {}

MArchiveException::~MArchiveException() = default;

void MArchiveException::raise() const
{
    throw *this;
}

MArchiveException* MArchiveException::clone() const
{
    return new MArchiveException(*this);
}

// The message is translated when the exception is built, on the thread that throws it.
#define ONDREL_DEFINE_EXCEPTION(Class, Base, Message)                                              \
    Class::Class() : Base(CString(QObject::tr(Message))) {}                                        \
    void Class::raise() const                                                                      \
    {                                                                                              \
        throw *this;                                                                               \
    }                                                                                              \
    Class* Class::clone() const                                                                    \
    {                                                                                              \
        return new Class(*this);                                                                   \
    }

// `tr` inside the macro sees only a parameter, so QT_TRANSLATE_NOOP marks each literal for Qt's
// string extraction. Its context must stay "QObject", the one `QObject::tr` looks up, or the
// message appears untranslated.
ONDREL_DEFINE_EXCEPTION(
    MArchiveWrongMode, MArchiveException,
    QT_TRANSLATE_NOOP("QObject",
                      "Attempting to read from archive in write mode or write in read mode"))
ONDREL_DEFINE_EXCEPTION(MArchiveMapFull, MArchiveException,
                        QT_TRANSLATE_NOOP("QObject", "Archive's object map is full"))
ONDREL_DEFINE_EXCEPTION(MArchiveNullClass, MArchiveException,
                        QT_TRANSLATE_NOOP("QObject", "Called WriteClass() with NULL value"))
ONDREL_DEFINE_EXCEPTION(
    MArchiveInvalidSchema, MArchiveException,
    QT_TRANSLATE_NOOP("QObject",
                      "Invalid schema: Attempt to read/write a class that is not serializable"))
ONDREL_DEFINE_EXCEPTION(
    MArchiveUnknownSchema, MArchiveException,
    QT_TRANSLATE_NOOP(
        "QObject",
        "Schema being loaded does not match that of runtime class and class is not versionable"))
ONDREL_DEFINE_EXCEPTION(MArchiveUnexpectedTagType, MArchiveException,
                        QT_TRANSLATE_NOOP("QObject",
                                          "Object tag found when class tag was expected"))
ONDREL_DEFINE_EXCEPTION(MArchiveUnknownClass, MArchiveException,
                        QT_TRANSLATE_NOOP("QObject", "Unknown class stored in archive"))
ONDREL_DEFINE_EXCEPTION(MArchiveInvalidIndex, MArchiveException,
                        QT_TRANSLATE_NOOP("QObject", "Class or object index not in array"))
ONDREL_DEFINE_EXCEPTION(MArchiveBadIndex, MArchiveException,
                        QT_TRANSLATE_NOOP("QObject",
                                          "Class or object index refers to incorrect type"))
ONDREL_DEFINE_EXCEPTION(MArchiveCreateObjectFailed, MArchiveException,
                        QT_TRANSLATE_NOOP("QObject", "Failed to create object from class name"))
ONDREL_DEFINE_EXCEPTION(MArchiveEndOfStream, MArchiveException,
                        QT_TRANSLATE_NOOP("QObject", "Unexpected end of archive data"))
ONDREL_DEFINE_EXCEPTION(MLoadingFutureVersionException, MException,
                        QT_TRANSLATE_NOOP("QObject",
                                          "Loading an assignment saved with a more recent version"))

#undef ONDREL_DEFINE_EXCEPTION

void throwLoadingFutureVersion()
{
    // This exception derives from MException directly, so a handler for MArchiveException does not
    // catch it.
    MLoadingFutureVersionException().raise();
    // raise always throws; this keeps the no-return promise even to a compiler that cannot see it.
    throw MLoadingFutureVersionException();
}
