// The math list's text forms: typed mark-up, plain text, LaTeX and AsciiMath, each made of the
// items' own forms in reading order.
#include "MMathList.h"

#include "MMathObject.h"

namespace {

MMathObject* asItem(void* entry)
{
    // The list hands its entries back as void pointers to CObject, so the way back goes through
    // CObject first; a cast straight to MMathObject would be wrong if its CObject part did not sit
    // at offset 0.
    return static_cast<MMathObject*>(static_cast<CObject*>(entry));
}

// next returns the entry and moves the position on, so piece runs once per item. Nothing is put
// between the pieces, and an empty list gives an empty text.
template <class Piece> CString concatenate(const CObList& items, Piece piece)
{
    CString out;
    CObList::Position position = items.headPosition();
    while (position)
        out += piece(asItem(items.next(position)));
    return out;
}

} // namespace

CString MMathList::inputText() const
{
    return concatenate(m_items, [](const MMathObject* item) { return item->inputText(); });
}

CString MMathList::plainText() const
{
    return concatenate(m_items, [](const MMathObject* item) { return item->debugText(); });
}

bool MMathList::hasText(int format) const
{
    CObList::Position position = m_items.headPosition();
    while (position) {
        if (!asItem(m_items.next(position))->hasText(format))
            return false;
    }
    return true;
}

CString MMathList::text(int format) const
{
    if (count() != 1)
        return CString();
    return itemAt(0)->text(format);
}

CString MMathList::delimitedText(int format) const
{
    return concatenate(m_items,
                       [format](const MMathObject* item) { return item->delimitedText(format); });
}

MPrintableList MMathList::children() const
{
    MPrintableList out;
    CObList::Position position = m_items.headPosition();
    while (position) {
        // Held in a named list so that begin and end belong to the same container.
        const MPrintableList own = asItem(m_items.next(position))->children();
        out.insert(out.end(), own.begin(), own.end());
    }
    return out;
}
