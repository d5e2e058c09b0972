// The math list's figure items: figures printed inline among the text of a statement, an answer
// or a choice.
#include "MMathList.h"

#include "MMathObject.h"
#include "MShape.h"

void MMathList::appendShape(MShape* shape)
{
    if (!shape)
        return;
    appendOwned(new MMathObject(shape));
}

MShape* MMathList::singleShape() const
{
    if (count() != 1)
        return nullptr;
    const MMathObject* item = itemAt(0);
    return item->kind() == MMathObject::KindShape ? item->shape() : nullptr;
}
