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
    const MMathObject* item = soleItemOfKind(MMathObject::KindShape);
    return item ? item->shape() : nullptr;
}
