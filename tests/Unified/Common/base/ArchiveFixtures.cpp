/*
 * Registers the fixture classes with the archive and keeps the set of those alive on the heap. The
 * operator new and delete that the header's macro adds feed that set. The loading branches read
 * fields in the order the storing branches write them.
 */
#include "ArchiveFixtures.h"

#include "CArchive.h"
#include "MException.h"

M_IMPLEMENT_SERIAL(TPoint, "CObject", 1)
M_IMPLEMENT_SERIAL(TNode, "CObject", 1)
M_IMPLEMENT_SERIAL(TBag, "CObList", 1)
M_IMPLEMENT_SERIAL(TVersioned, "CObject", qint32(0x80000003u))
M_IMPLEMENT_SERIAL(TSealed, "CObject", 0xFFFF)

QSet<void*>& liveFixtures()
{
    static QSet<void*> live;
    return live;
}

void* trackFixture(void* memory)
{
    liveFixtures().insert(memory);
    return memory;
}

void untrackFixture(void* memory)
{
    liveFixtures().remove(memory);
}

void deleteLiveFixtures()
{
    // Loops over a copy, because each delete takes its own address out of the live set.
    const QSet<void*> left = liveFixtures();
    for (void* memory : left)
        delete static_cast<CObject*>(memory);
}

void TPoint::serialize(CArchive& ar)
{
    if (ar.isLoading())
        ar >> x >> y;
    else
        ar << x << y;
}

// int32 value, object reference, item count, payload bytes
void TNode::serialize(CArchive& ar)
{
    if (ar.isLoading()) {
        ar >> value >> child;
        payload.resize(int(ar.readItemCount()));
        // A count larger than the bytes that follow raises here, so no half-filled payload passes
        // as loaded.
        if (ar.readRaw(payload.data(), payload.size()) != payload.size())
            MArchiveEndOfStream().raise();
    } else {
        ar << value << child;
        ar.writeItemCount(quint32(payload.size()));
        ar.writeRaw(payload.constData(), payload.size());
    }
}

void TVersioned::serialize(CArchive& ar)
{
    if (ar.isLoading())
        loadedSchema = ar.currentLoadSchema();
}

void TSealed::serialize(CArchive&) {}
