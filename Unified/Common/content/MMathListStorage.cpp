// The math list's archive form, and the reading of owned object lists that math lists and
// vertical lists share.
//
//   int32 schema 1
//   item count (CArchive::writeItemCount), then every item as an MMathObject tagged by class
//
// The cached extent is never saved.
#include "MMathList.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MException.h"
#include "MMathObject.h"

#include <memory>

namespace {

constexpr qint32 kSchema = 1;

// Owned lists nest inside one another (a line of a vertical list held by an item of a list ...).
// A damaged stream could nest them until the stack runs out; real content nests a few deep.
constexpr int kMaxOwnedNesting = 200;
// Base-class names are followed at most this far, so a loop in the records cannot hang.
constexpr int kMaxClassChain = 64;

thread_local int ownedNesting = 0;

struct NestingGuard
{
    NestingGuard()
    {
        if (ownedNesting >= kMaxOwnedNesting)
            MArchiveEndOfStream().raise();
        ++ownedNesting;
    }
    ~NestingGuard() { --ownedNesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

bool isSameOrDerived(const CRuntimeClass* record, const CRuntimeClass& expected)
{
    for (int step = 0; record && step < kMaxClassChain; ++step) {
        if (record == &expected)
            return true;
        record = findRuntimeClass(record->baseClassName());
    }
    return false;
}

} // namespace

CArchive& serializeInPlace(CArchive& ar, CObject& object)
{
    object.serialize(ar);
    return ar;
}

void writeOwnedList(CArchive& ar, const CObList& list)
{
    ar.writeItemCount(quint32(list.count()));
    CObList::Position position = list.headPosition();
    while (position)
        ar.writeObject(static_cast<const CObject*>(list.next(position)));
}

// As CArchive::readObject, but an owner never accepts a reference to an object that was read
// before: it would be deleted twice, or own one of its own ancestors.
CObject* readOwnedObject(CArchive& ar, const CRuntimeClass& expected)
{
    int schema = 0;
    quint32 tag = 0;
    CRuntimeClass* record = ar.readClass(&expected, &schema, &tag);
    if (!record)
        MArchiveBadIndex().raise();
    if (!isSameOrDerived(record, expected))
        MArchiveUnexpectedTagType().raise();

    NestingGuard guard;
    std::unique_ptr<CObject> object(record->createObject());
    if (!object)
        MArchiveCreateObjectFailed().raise();
    // Entered before its data, in the writer's order, so later references keep their indexes.
    ar.addToObjectMap(object.get(), false);
    object->serialize(ar);
    return object.release();
}

void MMathList::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema;
        writeOwnedList(ar, m_items);
        return;
    }

    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwLoadingFutureVersion();
    clear();
    // readItemCount refuses a count beyond the bytes left, so the loop stays bounded.
    const quint32 itemCount = ar.readItemCount();
    for (quint32 i = 0; i < itemCount; ++i) {
        std::unique_ptr<CObject> object(readOwnedObject(ar, MMathObject::classRecord));
        MMathObject* item = dynamic_cast<MMathObject*>(object.get());
        if (!item)
            MArchiveUnexpectedTagType().raise();
        object.release();
        appendOwned(item);
    }
}
