/*
 * Empties the loaded list into a second list of distinct items and checks their types only
 * afterwards, so a bad item found late still leaves every object reachable for deletion.
 */
#include "LoadedSetList.h"

#include "CObList.h"
#include "MException.h"
#include "MGenerator.h"

#include <QSet>

#include <memory>

QList<MGenerator*> takeLoadedSets(CObject* loaded)
{
    std::unique_ptr<CObject> owner(loaded);
    QList<MGenerator*> sets;
    if (!owner)
        return sets;
    auto* list = dynamic_cast<CObList*>(owner.get());
    if (!list)
        MArchiveUnexpectedTagType().raise();
    QList<CObject*> items;
    QSet<CObject*> seen;
    while (!list->isEmpty()) {
        auto* item = static_cast<CObject*>(list->takeFirst());
        // Entries A, B, A and null leave A, B; the list itself is skipped because owner deletes
        // it.
        if (!item || item == list || seen.contains(item))
            continue;
        seen.insert(item);
        items.append(item);
    }
    bool allSets = true;
    for (CObject* item : items)
        allSets = allSets && dynamic_cast<MGenerator*>(item);
    if (!allSets) {
        qDeleteAll(items);
        MArchiveUnexpectedTagType().raise();
    }
    for (CObject* item : items)
        sets.append(static_cast<MGenerator*>(item));
    return sets;
}
