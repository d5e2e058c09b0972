#include "CObList.h"

#include "CArchive.h"

#include <QSet>

M_IMPLEMENT_SERIAL(CObList, "CObject", 0)

CObList::~CObList() = default;

void CObList::serialize(CArchive& ar)
{
    if (ar.isLoading()) {
        // readItemCount refuses a count beyond the bytes left, so this loop stays bounded.
        const quint32 itemCount = ar.readItemCount();
        const Position before = tailPosition();
        const int depth = ar.nestingDepth();
        const int firstSlot = ar.loadedEntryCount();
        try {
            for (quint32 i = 0; i < itemCount; ++i)
                append(ar.readObject(nullptr));
        } catch (...) {
            // Cut short, the list goes with the rest of the load: the objects read for it (not
            // references to objects read elsewhere) have no other holder and are freed here.
            QSet<CObject*> created;
            Position position = before ? before : headPosition();
            if (before)
                next(position);
            while (position) {
                const Position here = position;
                auto* item = static_cast<CObject*>(next(position));
                // Read for this list in this call, not nested inside another of its items.
                if (ar.loadSlot(item) >= firstSlot && ar.loadDepth(item) == depth) {
                    created.insert(item);
                    removeAt(here);
                }
            }
            qDeleteAll(created);
            throw;
        }
        return;
    }
    ar.writeItemCount(quint32(count()));
    Position position = headPosition();
    while (position)
        ar.writeObject(static_cast<const CObject*>(next(position)));
}
