// The ordered row of printable items that makes up every statement, answer, choice and label text.
#pragma once

#include "CObList.h"
#include "CObject.h"
#include "CString.h"
#include "MExtent.h"
#include "MPrintable.h"
#include "MRect.h"

class CArchive;
class CRuntimeClass;
class MApproximation;
class MCompoundInequality;
class MEquation;
class MExpression;
class MInequality;
class MMathObject;
class MShape;
class MSimplifyOptions;
class MVerticalList;
class QPainter;

// Owns its items (MMathObject holders) and typesets them left to right on one baseline. A list
// that has been broken into lines holds a single item of kind 1008 whose MVerticalList stacks the
// lines, each line again a math list. Generators build lists item by item on their worker
// threads; the page views, the clipboard and the online export read them back through
// MPrintable. The measured extent is cached until an operation changes the items or their size.
//
// Split by job: items, lines, attributes and queries (MMathList.cpp), text forms
// (MMathListText.cpp), drawing, word wrap and reflow (MMathListTypeset.cpp), the archive form
// (MMathListStorage.cpp). A list belongs to one thread at a time.
class MMathList : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MMathList)

public:
    MMathList();
    // Deep copies; a valid cached extent comes along.
    MMathList(const MMathList& other);
    // Takes the other's items and cache, leaving it empty.
    MMathList(MMathList&& other);
    // A list holding one copy of the item.
    explicit MMathList(const MMathObject& item);
    // A list holding the item, taken over as MMathObject::takeFrom does.
    explicit MMathList(MMathObject&& item);
    ~MMathList() override;

    MMathList& operator=(const MMathList& other);
    MMathList& operator=(MMathList&& other);

    // ---- Items (MMathList.cpp) ----

    int count() const { return m_items.count(); }
    // The item at a zero-based index, still owned by the list; null out of range.
    MMathObject* itemAt(int index) const;
    // Appends a copy.
    void append(const MMathObject& item);
    // Appends the item, taken over as MMathObject::takeFrom does (a copy where taking it would
    // not give what a copy gives, the item then staying as it was).
    void append(MMathObject&& item);
    // Appends copies of the other list's items (appendCopies).
    void append(const MMathList& other);
    // Appends the item itself; the list takes ownership. A null item is ignored.
    void appendOwned(MMathObject* item);
    // Copies the other list's items to the end. An empty list also takes over the other's valid
    // cached extent; otherwise the cache is left invalid. Safe with this list as the other.
    void appendCopies(const MMathList& other);
    // Deletes the item at the index; false when the index is out of range.
    bool removeAt(int index);
    // Deletes every item.
    void clear();

    // The object held by the only item when it is of the view's kind; null for any other kind and
    // unless the list holds exactly one item. Still owned by the list.
    MExpression* singleExpression() const;                 // kind 108
    MEquation* singleEquation() const;                     // kind 208
    MInequality* singleInequality() const;                 // kind 308
    MCompoundInequality* singleCompoundInequality() const; // kind 808
    MApproximation* singleApproximation() const;           // kind 1408

    // ---- Figure items (MMathListFigures.cpp) ----

    // Appends a kind-1208 item that owns the shape itself (no copy); a null shape is ignored.
    void appendShape(MShape* shape);
    // The figure of the only item when it is one (kind 1208); null otherwise. Still owned by the
    // list.
    MShape* singleShape() const;

    // ---- Lines (MMathList.cpp) ----

    // 0 for an empty list, the line count of a lone vertical-list item, otherwise 1.
    int lineCount() const;
    // The line at the index, created when missing: an empty list first becomes one empty
    // vertical-list item; a list holding anything but a lone vertical list becomes one whose
    // line 0 is the former content. Null for a negative index (nothing changes then).
    MMathList* line(int index);
    void appendToLine(int index, const MMathObject& item);
    void appendToLine(int index, const MMathList& items);
    // Adds the items as a new bottom line.
    void appendLine(const MMathList& items);

    // ---- Display attributes, forwarded to every item (MMathList.cpp) ----

    // Size in twentieths of a point (240 = 12 pt; 0 or 240 = the default font).
    void setFontSize(int size);
    // 0x00BBGGRR; the cached extent stays valid.
    void setColor(int colour);
    void setFontWeight(int weight);
    void setItalic(int on);
    // The cached extent stays valid.
    void setUnderline(int on);
    // Size 0, colour 0, weight 400, not italic, not underlined.
    void resetStyle();
    // Answer colouring of every item; the cached extent stays valid.
    void markAsAnswer();

    // Drops the cached extent; with deep set, also the cached measurements inside every item.
    void invalidateCache(int deep);
    // Simplifies every expression item with the operation and options.
    void simplify(int operation, MSimplifyOptions* options);
    // Removes leading blanks from a first item of plain text.
    void trimLeadingBlanks();

    // ---- Queries (MMathList.cpp) ----

    // Same number of items, pairwise equal; caches are not compared.
    bool operator==(const MMathList& other) const;
    bool operator!=(const MMathList& other) const { return !(*this == other); }
    // h = item - 3h over the items, wrapping; 0 for an empty list.
    int hashValue() const;
    // Whether inputText writes mark-up that reads back to the same items. A vertical-list item
    // is accepted only with allowVerticalList set and only as the list's one item.
    bool hasInputText(bool allowVerticalList) const;
    bool hasInvalidPart() const;
    // Whether an expression node of that kind occurs in any item.
    bool containsKind(int expressionKind) const;
    bool containsFigure() const;
    // Whether every item, taken over as it is, is what its copy would be
    // (MMathObject::moveMatchesCopy); true for an empty list.
    bool moveMatchesCopy() const;
    // Whether any item is math content rather than text or a figure.
    bool containsMath() const;
    // The largest magnitude over the items. False for an empty list, and as soon as one item
    // has none (out then holds the maximum of the items before it, untouched when there were
    // none).
    bool maxMagnitude(double& out) const;

    // ---- Text forms (MMathListText.cpp) ----

    // The items' typed mark-up, concatenated.
    CString inputText() const;
    // The items' short plain forms, concatenated; generators count characters of a line by it.
    CString plainText() const;

    // True when every item has the format's text (also for an empty list).
    bool hasText(int format) const override;
    // The only item's text; empty unless the list holds exactly one item.
    CString text(int format) const override;
    // The items' delimited texts, concatenated.
    CString delimitedText(int format) const override;
    // The items' children, concatenated in item order (the items themselves are not listed).
    MPrintableList children() const override;

    // ---- Drawing and layout (MMathListTypeset.cpp) ----

    // The items left to right from the pen on the baseline. Measuring with a valid cache returns
    // the cached extent at once; otherwise the joined extent of the items is cached.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    // Breaks the list into lines no wider than the width where the items allow; a list that
    // needs more than one line becomes one vertical-list item. The painter measures the pieces
    // placed (null: a scratch painter). Ends for every width, zero and negative ones included.
    void wrapToWidth(int width, QPainter* painter);
    // Joins the lines greedily into as few as fit into the width; one line gives a flat list,
    // more a list holding one vertical-list item.
    static MMathList reflowLines(const MVerticalList& lines, int width);

    // ---- Bracket mark-up (MMathListMarkup.cpp) ----

    // Clears the list, reads the mark-up into items and wraps them to the width (null painter:
    // a scratch one).
    void setText(const CString& markup, int width, QPainter* painter);
    // Appends the items of the mark-up: plain runs as text, each outermost "[...]" run through
    // convertBracketRun. Never refuses a text.
    void parseMarkup(const CString& text);
    // One bracket run, brackets included: a piecewise function as its braced figure, a
    // figure-part name or congruence word as its notation, anything else as the holder's parser
    // reads it.
    void convertBracketRun(const CString& run);
    // Expression items simplified, and the sides of equation and inequality items.
    void simplifyItems(int operation, MSimplifyOptions* options = nullptr);

    // ---- Saving (MMathListStorage.cpp) ----

    // int32 schema 1, item count, each item as an MMathObject tagged by class. The cached
    // extent is not saved.
    void serialize(CArchive& ar) override;

private:
    void copyCacheFrom(const MMathList& other);
    // The only item when it is of the kind, or null.
    const MMathObject* soleItemOfKind(int kind) const;
    // The lone vertical list, or null.
    MVerticalList* soleVerticalList() const;

    CObList m_items;
    mutable qint32 m_cacheValid = 0;
    mutable MExtent m_cachedExtent;
};

// Calls the object's serialize directly, without a class tag; for members saved in place.
CArchive& serializeInPlace(CArchive& ar, CObject& object);

// Owned object lists in archives (MMathListStorage.cpp). The form is the counted object list
// of CObList: a count, then every object tagged by its class. Loading accepts only new objects
// of the expected class or a class registered as derived from it: a reference to an object
// read earlier would give one object two owners, so it throws the archive fault, as does
// nesting of owned lists deeper than the stack can take.
void writeOwnedList(CArchive& ar, const CObList& list);
CObject* readOwnedObject(CArchive& ar, const CRuntimeClass& expected);

// The bracket run with its outer blanks gone, and for a run longer than "[]" the blanks just
// inside the brackets too (MMathListMarkup.cpp).
CString normalizeBracketText(const CString& run);
// Blanks stripped, a surrounding "[" "]" pair removed, blanks stripped again; in place.
void stripOuterBrackets(CString& text);

// The value of an evaluation bar or an integral bound: mark-up read into the list, except that
// a text with no bracket at all is read as one math run; then tidied (605).
void readValueMarkup(MMathList& list, const CString& markup, int width);

// The ink bounds of a printable drawn at the zoom, relative to its pen position on the baseline
// with y up; the nominal box when the item is too large to rasterise.
MRect printableInkRect(const MPrintable& printable, double zoom);
