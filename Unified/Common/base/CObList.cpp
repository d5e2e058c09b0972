#include "CObList.h"

#include "CArchive.h"

M_IMPLEMENT_SERIAL(CObList, "CObject", 0)

CObList::~CObList() = default;

void CObList::serialize(CArchive& ar)
{
    if (ar.isLoading()) {
        // readItemCount refuses a count beyond the bytes left, so this loop stays bounded.
        const quint32 itemCount = ar.readItemCount();
        for (quint32 i = 0; i < itemCount; ++i)
            append(ar.readObject(nullptr));
        return;
    }
    ar.writeItemCount(quint32(count()));
    Position position = headPosition();
    while (position)
        ar.writeObject(static_cast<const CObject*>(next(position)));
}
