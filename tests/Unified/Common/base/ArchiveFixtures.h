// Small saved classes that exist only in the tests, to build object graphs for the archive.
#pragma once

#include "CObList.h"
#include "CObject.h"

#include <QByteArray>
#include <QSet>

#include <cstddef>

// Every fixture made with new (as the archive's factories do) is listed here while alive, so a
// test can free whatever a failed or fuzzed load left behind. Fixtures never own the objects they
// point to; the list does. Fixtures on the stack or in containers are not listed.
QSet<void*>& liveFixtures();
void deleteLiveFixtures();
void* trackFixture(void* memory);
void untrackFixture(void* memory);

// In the body of each fixture class. Every fixture derives from CObject alone, so the
// allocation's address is that of its CObject part.
#define T_TRACKED_ON_HEAP                                                                          \
public:                                                                                            \
    static void* operator new(std::size_t size)                                                    \
    {                                                                                              \
        return trackFixture(::operator new(size));                                                 \
    }                                                                                              \
    static void operator delete(void* memory)                                                      \
    {                                                                                              \
        untrackFixture(memory);                                                                    \
        ::operator delete(memory);                                                                 \
    }

// A value object whose data holds no references; its six-letter name matches the figure point's,
// so byte layouts written with it compare with those of real points.
class TPoint : public CObject
{
    M_DECLARE_SERIAL(TPoint)
    T_TRACKED_ON_HEAP
    TPoint() = default;
    TPoint(qint32 px, qint32 py) : x(px), y(py) {}
    void serialize(CArchive& ar) override;

    qint32 x = 0;
    qint32 y = 0;
};

// A graph node: a value, a reference to another object (itself, a shared one, null) and a
// counted payload.
class TNode : public CObject
{
    M_DECLARE_SERIAL(TNode)
    T_TRACKED_ON_HEAP
    void serialize(CArchive& ar) override;

    qint32 value = 0;
    CObject* child = nullptr;
    QByteArray payload;
};

// An object list under a name of its own, so fuzzed lists are tracked like the other fixtures.
class TBag : public CObList
{
    M_DECLARE_SERIAL(TBag)
    T_TRACKED_ON_HEAP
};

// Remembers the schema the archive handed to its serialize; its record is versionable.
class TVersioned : public CObject
{
    M_DECLARE_SERIAL(TVersioned)
    T_TRACKED_ON_HEAP
    void serialize(CArchive& ar) override;

    int loadedSchema = -2;
};

// Registered as not serialisable (schema 0xFFFF).
class TSealed : public CObject
{
    M_DECLARE_SERIAL(TSealed)
public:
    void serialize(CArchive& ar) override;
};
