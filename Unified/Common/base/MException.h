// The exceptions thrown by loading and saving: archive faults and data from a newer release.
#pragma once

#include "CString.h"

#include <QException>

// Base of every load and save failure. Carries a translated message in UTF-8, produced on the
// throwing thread; `raise` and `clone` keep the most derived class, so Qt's concurrency classes
// can carry the exception across threads and handlers for any base still catch it.
class MException : public QException
{
public:
    MException(const MException& other) = default;
    ~MException() override;

    const char* what() const noexcept override;
    void raise() const override;
    MException* clone() const override;

protected:
    MException() = default;
    explicit MException(const CString& message);

private:
    CString m_message;
};

// Base of the faults CArchive throws; the archive that threw one is abandoned.
class MArchiveException : public MException
{
public:
    MArchiveException(const MArchiveException& other) = default;
    ~MArchiveException() override;

    void raise() const override;
    MArchiveException* clone() const override;

protected:
    MArchiveException() = default;
    explicit MArchiveException(const CString& message);
};

// Each archive fault sets its own message in its default constructor and is thrown by `raise`.

class MArchiveWrongMode : public MArchiveException
{
public:
    MArchiveWrongMode();
    void raise() const override;
    MArchiveWrongMode* clone() const override;
};

class MArchiveMapFull : public MArchiveException
{
public:
    MArchiveMapFull();
    void raise() const override;
    MArchiveMapFull* clone() const override;
};

class MArchiveNullClass : public MArchiveException
{
public:
    MArchiveNullClass();
    void raise() const override;
    MArchiveNullClass* clone() const override;
};

class MArchiveInvalidSchema : public MArchiveException
{
public:
    MArchiveInvalidSchema();
    void raise() const override;
    MArchiveInvalidSchema* clone() const override;
};

class MArchiveUnknownSchema : public MArchiveException
{
public:
    MArchiveUnknownSchema();
    void raise() const override;
    MArchiveUnknownSchema* clone() const override;
};

class MArchiveUnexpectedTagType : public MArchiveException
{
public:
    MArchiveUnexpectedTagType();
    void raise() const override;
    MArchiveUnexpectedTagType* clone() const override;
};

class MArchiveUnknownClass : public MArchiveException
{
public:
    MArchiveUnknownClass();
    void raise() const override;
    MArchiveUnknownClass* clone() const override;
};

class MArchiveInvalidIndex : public MArchiveException
{
public:
    MArchiveInvalidIndex();
    void raise() const override;
    MArchiveInvalidIndex* clone() const override;
};

class MArchiveBadIndex : public MArchiveException
{
public:
    MArchiveBadIndex();
    void raise() const override;
    MArchiveBadIndex* clone() const override;
};

class MArchiveCreateObjectFailed : public MArchiveException
{
public:
    MArchiveCreateObjectFailed();
    void raise() const override;
    MArchiveCreateObjectFailed* clone() const override;
};

// A read ran past the end of the data, or a stored length or count promises more bytes than are
// left: the stream is truncated or damaged.
class MArchiveEndOfStream : public MArchiveException
{
public:
    MArchiveEndOfStream();
    void raise() const override;
    MArchiveEndOfStream* clone() const override;
};

// A class's `serialize` met a stored version newer than the one it writes.
class MLoadingFutureVersionException : public MException
{
public:
    MLoadingFutureVersionException();
    void raise() const override;
    MLoadingFutureVersionException* clone() const override;
};

// Called by `serialize` as soon as it reads a version above its own, before interpreting any of
// the newer data.
[[noreturn]] void throwLoadingFutureVersion();
