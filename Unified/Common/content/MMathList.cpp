// The math list's life cycle, its items and lines, the display attributes it forwards to its items
// and the queries it answers over them.
#include "MMathList.h"

#include "ListMagnitude.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <algorithm>
#include <memory>

// Keeps an ordered list of heap-allocated math objects that the list owns, together with a cached
// extent that holds only while its flag is set. Items come in as copies, by taking over another
// item's content, or as pointers handed over, and the list's destructor deletes them. Changes that
// can alter the size clear the flag, while copying or moving a whole list can carry a valid extent
// along. Several lines are represented by a single item holding a vertical list, and the line
// methods convert a flat list to that shape on demand. Attribute setters and queries walk the
// items in order.
M_IMPLEMENT_SERIAL(MMathList, "CObject", 1)

namespace {

// CObList keeps CObject pointers; MMathObject has CObject as its first base.
MMathObject* asItem(void* entry)
{
    // The untyped entry has to go back through CObject, the type it was stored as, before the
    // downcast; casting straight to MMathObject would skip the base class conversion.
    return static_cast<MMathObject*>(static_cast<CObject*>(entry));
}

// next() returns the entry and moves the position on, so the position is already past the item
// when the action runs.
template <class Action> void forEachItem(const CObList& items, Action action)
{
    CObList::Position position = items.headPosition();
    while (position)
        action(asItem(items.next(position)));
}

// Stops at the first match and gives false for an empty list. "All items pass" is therefore asked
// as "no item fails", which an empty list satisfies.
template <class Test> bool anyItem(const CObList& items, Test test)
{
    CObList::Position position = items.headPosition();
    while (position) {
        if (test(asItem(items.next(position))))
            return true;
    }
    return false;
}

// Each pointer leaves the list before its object is deleted, so the list never holds a dangling
// entry and ends up empty and reusable.
void deleteItems(CObList& items)
{
    while (!items.isEmpty())
        delete asItem(items.takeFirst());
}

} // namespace

MMathList::MMathList() = default;

MMathList::MMathList(const MMathList& other) : CObject(), MPrintable(other)
{
    // Into an empty list: a valid cache comes along.
    appendCopies(other);
}

MMathList::MMathList(MMathList&& other) : CObject(), MPrintable(other)
{
    // Swapping with the new, empty list leaves other without items, so its destructor cannot
    // delete what now belongs here.
    m_items.swap(other.m_items);
    // Has to run before other's flag is cleared below, or there would be no valid extent left to
    // take.
    copyCacheFrom(other);
    other.m_cacheValid = 0;
    other.m_cachedExtent = MExtent();
}

MMathList::MMathList(const MMathObject& item)
{
    append(item);
}

MMathList::MMathList(MMathObject&& item)
{
    append(std::move(item));
}

MMathList::~MMathList()
{
    deleteItems(m_items);
}

MMathList& MMathList::operator=(const MMathList& other)
{
    if (this == &other)
        return *this;
    // The copy is taken before anything is deleted: other may be a line inside one of our own
    // items (list = *list.line(0)).
    MMathList copy(other);
    *this = std::move(copy);
    return *this;
}

MMathList& MMathList::operator=(MMathList&& other)
{
    if (this == &other)
        return *this;
    // Other's items leave it before ours are deleted, for the same reason as in the copy.
    CObList taken;
    taken.swap(other.m_items);
    // Read out now because other may lie inside one of our items and be gone after deleteItems.
    const qint32 valid = other.m_cacheValid;
    const MExtent extent = other.m_cachedExtent;
    other.m_cacheValid = 0;
    other.m_cachedExtent = MExtent();

    deleteItems(m_items);
    m_items.swap(taken);
    m_cacheValid = valid;
    m_cachedExtent = valid ? extent : MExtent();
    return *this;
}

// When other's cache is not valid nothing is changed here, so this does not clear a flag that is
// already set.
void MMathList::copyCacheFrom(const MMathList& other)
{
    if (other.m_cacheValid) {
        m_cacheValid = 1;
        m_cachedExtent = other.m_cachedExtent;
    }
}

// ---- items ----

MMathObject* MMathList::itemAt(int index) const
{
    const CObList::Position position = m_items.positionAt(index);
    return position ? asItem(m_items.at(position)) : nullptr;
}

void MMathList::append(const MMathObject& item)
{
    // The smart pointer frees the copy if the list fails to take it; it lets go only once the list
    // holds the pointer.
    std::unique_ptr<MMathObject> copy(new MMathObject(item));
    m_items.append(copy.get());
    copy.release();
    m_cacheValid = 0;
}

void MMathList::append(MMathObject&& item)
{
    std::unique_ptr<MMathObject> taken(new MMathObject);
    // Only the content is taken over. The list stores the new object, so the caller's item may be
    // a temporary or a local.
    taken->takeFrom(item);
    m_items.append(taken.get());
    taken.release();
    m_cacheValid = 0;
}

bool MMathList::moveMatchesCopy() const
{
    CObList::Position position = m_items.headPosition();
    while (position) {
        if (!asItem(m_items.next(position))->moveMatchesCopy())
            return false;
    }
    return true;
}

void MMathList::append(const MMathList& other)
{
    appendCopies(other);
}

void MMathList::appendOwned(MMathObject* item)
{
    if (!item)
        return;
    // Owned from the call on, also when no room is left for it in the list.
    std::unique_ptr<MMathObject> owned(item);
    m_items.append(item);
    owned.release();
    m_cacheValid = 0;
}

void MMathList::appendCopies(const MMathList& other)
{
    // These three values are saved before the loop because other may be this very list, whose
    // count grows and whose flag is cleared below.
    const bool wasEmpty = m_items.isEmpty();
    const qint32 otherValid = other.m_cacheValid;
    const MExtent otherExtent = other.m_cachedExtent;
    // Counted first: with this list as the other, the copies must not be copied again.
    const int n = other.count();
    // Copies are added at the tail, so walking from the head for n steps meets just the original
    // items: a list of 2 appended to itself ends with 4.
    CObList::Position position = other.m_items.headPosition();
    for (int i = 0; i < n && position; ++i) {
        std::unique_ptr<MMathObject> copy(new MMathObject(*asItem(other.m_items.next(position))));
        m_items.append(copy.get());
        copy.release();
    }
    m_cacheValid = 0;
    // Copies put into an empty list have the same extent as their source. With items already
    // present the combined size is different and has to be measured again.
    if (wasEmpty && otherValid) {
        m_cacheValid = 1;
        m_cachedExtent = otherExtent;
    }
}

bool MMathList::removeAt(int index)
{
    const CObList::Position position = m_items.positionAt(index);
    if (!position)
        return false;
    // The item pointer is fetched first, since the position is no longer usable once its node is
    // removed.
    MMathObject* item = asItem(m_items.at(position));
    m_items.removeAt(position);
    delete item;
    m_cacheValid = 0;
    return true;
}

void MMathList::clear()
{
    deleteItems(m_items);
    m_cacheValid = 0;
}

// ---- single-item views ----

const MMathObject* MMathList::soleItemOfKind(int kind) const
{
    if (count() != 1)
        return nullptr;
    const MMathObject* item = itemAt(0);
    return item->kind() == kind ? item : nullptr;
}

// The pointer leads into the item, which keeps owning it. The cached extent is not reset here, so
// a caller that changes the expression's size has to invalidate the cache itself.
MExpression* MMathList::singleExpression() const
{
    const MMathObject* item = soleItemOfKind(MMathObject::KindExpression);
    return item ? item->expression() : nullptr;
}

MEquation* MMathList::singleEquation() const
{
    const MMathObject* item = soleItemOfKind(MMathObject::KindEquation);
    return item ? item->equation() : nullptr;
}

MInequality* MMathList::singleInequality() const
{
    const MMathObject* item = soleItemOfKind(MMathObject::KindInequality);
    return item ? item->inequality() : nullptr;
}

MCompoundInequality* MMathList::singleCompoundInequality() const
{
    const MMathObject* item = soleItemOfKind(MMathObject::KindCompoundInequality);
    return item ? item->compoundInequality() : nullptr;
}

MApproximation* MMathList::singleApproximation() const
{
    const MMathObject* item = soleItemOfKind(MMathObject::KindApproximation);
    return item ? item->approximation() : nullptr;
}

// ---- lines ----

MVerticalList* MMathList::soleVerticalList() const
{
    if (count() != 1)
        return nullptr;
    const MMathObject* item = itemAt(0);
    return item->kind() == MMathObject::KindVerticalList ? item->verticalList() : nullptr;
}

// A vertical list counts as lines only when it is the sole item; beside other items the whole list
// is one line.
int MMathList::lineCount() const
{
    if (m_items.isEmpty())
        return 0;
    if (const MVerticalList* lines = soleVerticalList())
        return lines->count();
    return 1;
}

MMathList* MMathList::line(int index)
{
    if (index < 0)
        return nullptr;
    // The caller is about to change a line, which changes this list's size.
    m_cacheValid = 0;
    if (m_items.isEmpty())
        appendOwned(new MMathObject(new MVerticalList));
    MVerticalList* lines = soleVerticalList();
    if (!lines) {
        std::unique_ptr<MVerticalList> stacked(new MVerticalList);
        // The present items become the first line of the new stack, which must happen before
        // clear() deletes them.
        stacked->addLine(*this);
        clear();
        appendOwned(new MMathObject(stacked.release()));
        lines = soleVerticalList();
    }
    return lines->line(index, true);
}

void MMathList::appendToLine(int index, const MMathObject& item)
{
    // Copied first: the item may live in this list, which line() restructures.
    MMathObject copy(item);
    if (MMathList* target = line(index))
        target->append(copy);
}

void MMathList::appendToLine(int index, const MMathList& items)
{
    MMathList copy(items);
    if (MMathList* target = line(index)) {
        // The copy's nodes move over; its items are not copied a second time.
        target->m_items.append(copy.m_items);
        // Empties the copy without deleting anything; otherwise its destructor would delete items
        // the target now owns.
        copy.m_items.clear();
        target->m_cacheValid = 0;
    }
}

void MMathList::appendLine(const MMathList& items)
{
    appendToLine(lineCount(), items);
}

// ---- display attributes ----

void MMathList::setFontSize(int size)
{
    forEachItem(m_items, [size](MMathObject* item) { item->setFontSize(size); });
    m_cacheValid = 0;
}

// The cache stays valid because it holds only an extent, which colour does not affect.
void MMathList::setColor(int colour)
{
    forEachItem(m_items, [colour](MMathObject* item) { item->setColor(colour); });
}

void MMathList::setFontWeight(int weight)
{
    forEachItem(m_items, [weight](MMathObject* item) { item->setFontWeight(weight); });
    m_cacheValid = 0;
}

void MMathList::setItalic(int on)
{
    forEachItem(m_items, [on](MMathObject* item) { item->setItalic(on); });
    m_cacheValid = 0;
}

void MMathList::setUnderline(int on)
{
    forEachItem(m_items, [on](MMathObject* item) { item->setUnderline(on); });
}

void MMathList::resetStyle()
{
    forEachItem(m_items, [](MMathObject* item) {
        item->setFontSize(0);
        item->setColor(0);
        item->setFontWeight(400);
        item->setItalic(0);
        item->setUnderline(0);
    });
    m_cacheValid = 0;
}

void MMathList::markAsAnswer()
{
    forEachItem(m_items, [](MMathObject* item) { item->colorAsAnswer(); });
}

// A non-zero deep also drops the items' own cached sizes; zero is enough when only this list's
// total is out of date.
void MMathList::invalidateCache(int deep)
{
    m_cacheValid = 0;
    if (deep)
        forEachItem(m_items, [](MMathObject* item) { item->invalidateCache(); });
}

void MMathList::simplify(int operation, MSimplifyOptions* options)
{
    forEachItem(m_items, [operation, options](MMathObject* item) {
        // Other kinds are left alone, so expressions inside equations or vertical lists are not
        // reached from here.
        if (item->kind() == MMathObject::KindExpression && item->expression()) {
            item->expression()->simplify(operation, options);
            item->invalidateCache();
        }
    });
    m_cacheValid = 0;
}

// Looks at the first item only, and only if it is plain text. The item stays in the list even if
// nothing is left of its text.
void MMathList::trimLeadingBlanks()
{
    MMathObject* first = itemAt(0);
    if (!first || first->kind() != MMathObject::KindPlainText || !first->plainText())
        return;
    CString* text = first->plainText();
    const int before = text->length();
    text->stripLeading(' ');
    // A shorter text is a narrower list.
    if (text->length() != before)
        m_cacheValid = 0;
}

// ---- queries ----

bool MMathList::operator==(const MMathList& other) const
{
    if (count() != other.count())
        return false;
    CObList::Position mine = m_items.headPosition();
    CObList::Position theirs = other.m_items.headPosition();
    while (mine && theirs) {
        if (!asItem(m_items.next(mine))->isEqual(*asItem(other.m_items.next(theirs))))
            return false;
    }
    return true;
}

int MMathList::hashValue() const
{
    // Unsigned: the fingerprint wraps by design.
    quint32 h = 0;
    // The factor makes the result depend on order: item hashes 5 then 7 give 7 - 15 = -8, while 7
    // then 5 give 5 - 21 = -16.
    forEachItem(m_items, [&h](MMathObject* item) { h = quint32(item->hashValue()) - 3u * h; });
    return int(h);
}

bool MMathList::hasInputText(bool allowVerticalList) const
{
    const bool hasVerticalList = anyItem(
        m_items, [](MMathObject* item) { return item->kind() == MMathObject::KindVerticalList; });
    // A vertical list is accepted only when allowed and alone; next to any other item the answer
    // is false whatever the items contain.
    if (hasVerticalList && (!allowVerticalList || count() > 1))
        return false;
    return !anyItem(m_items, [](MMathObject* item) { return !item->hasInputText(); });
}

bool MMathList::hasInvalidPart() const
{
    return anyItem(m_items, [](MMathObject* item) { return item->isInvalid(); });
}

bool MMathList::containsKind(int expressionKind) const
{
    return anyItem(m_items, [expressionKind](MMathObject* item) {
        return item->containsKind(expressionKind);
    });
}

bool MMathList::containsFigure() const
{
    return anyItem(m_items, [](MMathObject* item) { return item->containsFigure(); });
}

bool MMathList::containsMath() const
{
    return anyItem(m_items, [](MMathObject* item) { return item->isMathContent(); });
}

bool MMathList::maxMagnitude(double& out) const
{
    // The list holds untyped entries, so the item type has to be named for the scan.
    return largestMagnitudeOf<MMathObject>(m_items, out);
}
