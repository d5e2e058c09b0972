// The holder of one piece of math content (expression, text, relation, figure, ...) together with
// the display attributes that apply to it; the item of every math list and every subscript.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "MExtent.h"
#include "MPrintable.h"
#include "SmallBlockPool.h"

class CArchive;
class MApproximation;
class MCompoundInequality;
class MEquation;
class MExpression;
class MFancyText;
class MGraph;
class MInequality;
class MLineGraph;
class MMathList;
class MOrderedNTuple;
class MOrderedPair;
class MShape;
class MSolutionSet;
class MVerticalList;
class QPainter;

// Holds exactly one object, chosen by the kind code, and owns it: the pointer of the current kind
// is set (none for the empty holder), all others are null. Font size (twentieths of a point,
// kept as an absolute value; 0 and 240 both mean the default), colour (0x00BBGGRR, 0 = none of
// its own), weight (400 normal, above 400 bold), italic and underline apply to whatever is held.
//
// Every operation is passed to the held object by kind, with the styling added on top: drawing
// (MMathObjectTypeset.cpp), the text forms (MMathObjectText.cpp), typed-text parsing and line
// splitting (MMathObjectParse.cpp), saving (MMathObjectStorage.cpp) and the queries
// (MMathObject.cpp). An expression holder keeps a simplified copy, built at the first equality
// test and saved with it. Saved by class name through the class table; a holder belongs to the
// thread that built it.
class MMathObject : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MMathObject)

public:
    // The kind codes are stored in files.
    enum Kind
    {
        KindEmpty = 8,
        KindExpression = 108,
        KindEquation = 208,
        KindInequality = 308,
        KindSolutionSet = 408,
        KindPlainText = 508,
        KindGraph = 608,
        KindLineGraph = 708,
        KindCompoundInequality = 808,
        KindOrderedPair = 908,
        KindVerticalList = 1008,
        KindFancyText = 1108,
        KindShape = 1208,
        KindTuple = 1308,
        KindApproximation = 1408
    };

    // The empty holder: kind 8, default display attributes.
    MMathObject();
    // A deep copy, as copyFrom.
    MMathObject(const MMathObject& other);
    // A heap copy of the expression (kind 108).
    explicit MMathObject(const MExpression& expression);
    // Heap copies of the relation or set (kinds 208, 308, 408).
    explicit MMathObject(const MEquation& equation);
    explicit MMathObject(const MInequality& inequality);
    explicit MMathObject(const MSolutionSet& solutionSet);
    // A heap copy of the text (kind 508).
    explicit MMathObject(const CString& text);
    explicit MMathObject(const char* text);
    // A heap copy of the pair (kind 908).
    explicit MMathObject(const MOrderedPair& pair);
    // A heap copy of the tuple (kind 1308).
    explicit MMathObject(const MOrderedNTuple& tuple);
    // A heap copy of the vertical list (kind 1008).
    explicit MMathObject(const MVerticalList& list);
    // Kind 1008 holding the list's lines, taken over as MVerticalList's taking constructor does
    // (a copy wherever taking would not give what a copy gives).
    explicit MMathObject(MVerticalList&& list);
    // Kind 1008 holding the list itself; the holder takes ownership.
    explicit MMathObject(MVerticalList* list);
    // A heap copy of the styled run (kind 1108).
    explicit MMathObject(const MFancyText& run);
    // A heap copy of the graph (kind 608).
    explicit MMathObject(const MGraph& graph);
    // A plain MShape copy of the figure, its children cloned (kind 1208).
    explicit MMathObject(const MShape& shape);
    // Kind 1208 holding the figure itself; the holder takes ownership.
    explicit MMathObject(MShape* shape);
    // A heap copy of the approximation (kind 1408).
    explicit MMathObject(const MApproximation& approximation);
    // A heap copy of the number line (kind 708).
    explicit MMathObject(const MLineGraph& lineGraph);
    // A heap copy of the compound inequality (kind 808).
    explicit MMathObject(const MCompoundInequality& compound);
    ~MMathObject() override;

    // As copyFrom.
    MMathObject& operator=(const MMathObject& other);

    // Every statement, choice and label is a row of holders, copied and dropped many times while
    // a question is built: freed holders wait in the per-thread pool (SmallBlockPool.h).
    static void* operator new(std::size_t size)
    {
        return size == sizeof(MMathObject) ? SmallBlockPool::takeSized<sizeof(MMathObject)>()
                                           : SmallBlockPool::take(size);
    }
    static void operator delete(void* block, std::size_t size) noexcept
    {
        if (size == sizeof(MMathObject))
            SmallBlockPool::giveBackSized<sizeof(MMathObject)>(block);
        else
            SmallBlockPool::giveBack(block, size);
    }

    // ---- Content and attributes (MMathObject.cpp) ----

    qint32 kind() const { return m_kind; }
    qint32 fontSize() const { return m_fontSize; }
    qint32 color() const { return m_color; }
    qint32 fontWeight() const { return m_fontWeight; }
    qint32 italic() const { return m_italic; }
    qint32 underline() const { return m_underline; }
    // The held objects of the kinds that exist so far; null unless the holder is of that kind.
    MExpression* expression() const { return m_expression; }
    MEquation* equation() const { return m_equation; }
    MInequality* inequality() const { return m_inequality; }
    MSolutionSet* solutionSet() const { return m_solutionSet; }
    CString* plainText() const { return m_plainText; }
    MVerticalList* verticalList() const { return m_verticalList; }
    MOrderedPair* orderedPair() const { return m_orderedPair; }
    MOrderedNTuple* tuple() const { return m_tuple; }
    MFancyText* fancyText() const { return m_fancyText; }
    MShape* shape() const { return m_shape; }
    MGraph* graph() const { return m_graph; }
    MApproximation* approximation() const { return m_approximation; }
    MLineGraph* lineGraph() const { return m_lineGraph; }
    MCompoundInequality* compoundInequality() const { return m_compound; }
    // Kind 108 only: the simplified copy of the expression once an equality test has built it.
    MExpression* simplifiedExpression() const { return m_simplifiedExpression; }

    // Deletes the held object and the simplified copy; back to the empty holder with default
    // display attributes.
    void clear();
    // Copies the kind and the display attributes and deep-copies the other's held object (and
    // simplified copy); whatever this holder held before is deleted. Safe when other lives
    // inside this holder's content.
    void copyFrom(const MMathObject& other);
    // Becomes what copyFrom(other) would make. Where moveMatchesCopy allows, other's content is
    // taken over and other is left the empty holder with default attributes; otherwise this is
    // a copy and other stays as it was.
    void takeFrom(MMathObject& other);
    // Whether the held object, taken over as it is, is exactly what a deep copy would make. A
    // copy takes a figure through each element's clone, and some figure classes clone as their
    // base class: a figure qualifies only when every element in it is of a class whose clone is
    // of its own class and keeps every field. Graphs and number lines never qualify; lists,
    // labels' texts and vertical lists when all their items do.
    bool moveMatchesCopy() const;
    // The pointer of the current kind, to be cast by kind; null for the empty holder and for any
    // kind that holds nothing.
    void* heldObject() const;

    // Stores |size| and returns it. These five also pass the value on to a held vertical list,
    // whose lines' holders store it in turn.
    int setFontSize(int size);
    void setColor(int rgb);
    void setFontWeight(int weight);
    void setItalic(int on);
    void setUnderline(int on);

    // ---- Queries dispatched by kind (MMathObject.cpp) ----

    // False when the kinds differ and for two empty holders. Expressions compare their
    // simplified copies, which both holders build on first need (hence mutable state).
    bool isEqual(const MMathObject& other) const;
    bool isNotEqual(const MMathObject& other) const { return !isEqual(other); }
    // The held object's fingerprint; 99 for a kind without one.
    int hashValue() const;
    bool isInvalid() const;
    // Whether any expression inside has a node of that expression kind.
    bool containsKind(int expressionKind) const;
    // The largest absolute value of the coefficients shown; false and out untouched when the
    // kind has none.
    bool maxMagnitude(double& out) const;
    void invalidateCache();
    bool containsFigure() const;
    // Expressions, relations, pairs, tuples and non-empty solution sets; not text, graphs or
    // figures.
    bool isMathContent() const;
    // Whether inputText gives text that parseText reads back.
    bool hasInputText() const;
    // Plain text or a styled run only: byte equality, or ASCII case-insensitive when
    // caseSensitive is 0.
    bool textEquals(const CString& text, int caseSensitive) const;
    // Recolours the held content in the answer colour; the holder's own colour stays.
    void colorAsAnswer();

    // ---- Text forms (MMathObjectText.cpp) ----

    // "ILLEGAL MMATHOBJECT (55.3)" for a kind without one.
    CString debugText() const;
    // The typed input syntax that parseText reads; "Internal error 76." for a kind without one.
    CString inputText() const;

    // Formats: 0 LaTeX, 1 AsciiMath, 2 (delimitedText only) the shorter of the two. The bare text
    // exists only with default styling; delimitedText wraps styled content in an HTML span.
    bool hasText(int format) const override;
    CString delimitedText(int format) const override;
    CString text(int format) const override;
    MPrintableList children() const override;

    // ---- Drawing (MMathObjectTypeset.cpp) ----

    // The held object in the holder's font; the holder's colour applies only while the painter's
    // pen is black, so an enclosing colour wins.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;

    // ---- Parsing, splitting, graphing (MMathObjectParse.cpp) ----

    // Replaces the content by the object the typed text denotes: "" and "[" stay plain text,
    // a bracket item "[...]" loses its brackets; equations and inequalities become relation
    // holders. Text that parses to nothing valid becomes the orange underlined run of
    // makeUnparsedText, keeping the text as typed.
    void parseText(CString text);
    // A comma list: two pieces make an ordered pair, more an ordered n-tuple. False, and the
    // holder left empty, when the list does not parse.
    bool parseTuple(CString text);
    // For the math list's line wrapping: first = a copy when the holder is narrower than
    // maximumWidth; otherwise text split at the last blank or line feed that fits, measured as
    // drawn. The pieces are new holders with this holder's attributes, owned by the caller;
    // both null when no split is possible.
    bool splitToWidth(int maximumWidth, MMathObject*& first, MMathObject*& rest,
                      int forceFirstWord) const;
    // The same split of the holder's text from `from` on, without making a holder of that
    // remainder first: the math list wraps a long text one line at a time and keeps only where
    // its rest begins. Fits: line holds what was taken and nothing is left (splitToWidth's
    // first without a rest). Split: line holds the piece and `from` has moved past its break to
    // the rest. None: no split (line null). Content without text is taken whole at 0.
    enum class LineTake
    {
        Fits,
        Split,
        None
    };
    LineTake takeLine(int maximumWidth, int& from, MMathObject*& line, int forceFirstWord) const;
    // A new holder with this holder's attributes (and run style) holding count characters of
    // its text from `from` on (all of them for a negative count); a copy for content without
    // text.
    MMathObject* textPiece(int from, int count = -1) const;
    // The expression a graph command plots and whether it is a function of x (else of y).
    // Failures report through error when it is given.
    bool graphingExpression(MExpression& out, int& isFunctionOfX, CString* error) const;
    // Appends the content to the list, text cut at its line feeds: each piece of text becomes an
    // item of its own (a copy of the run for styled text) and each line feed a plain "\n" item.
    // Any other content is appended as one copy.
    void appendLines(MMathList& list) const;

    // ---- Saving (MMathObjectStorage.cpp) ----

    // int32 schema 3, int32 kind, the held object, then int32 size, colour, weight, italic,
    // underline. Loads schemas 1 to 3; a newer one throws before anything changes.
    void serialize(CArchive& ar) override;

private:
    // parseText's relation steps: the holder becomes the relation when the text gives a valid
    // one, else it stays empty.
    void parseInequality(const CString& text);
    void parseCompoundOrInequality(const CString& text);
    void parseEquation(const CString& text);
    // parseText's approximation step: the holder becomes the approximation when the text with
    // its one "~" dropped has one "=" and two valid sides, else it stays empty.
    void parseApproximation(const CString& text);
    // Deletes the held object and the simplified copy, leaving the kind and attributes.
    void deleteContent();
    // Exchanges kind, held object and simplified copy with the other; attributes stay.
    void swapContent(MMathObject& other);
    // Font size, colour, weight, italic and underline as the other's.
    void copyAttributesOf(const MMathObject& other);
    // Sets the kind and deep-copies the other's held object and simplified copy into this
    // holder, which holds nothing yet.
    void copyContentOf(const MMathObject& other);
    // The text a plain or styled run holds, which the line wrapping splits; null for other
    // content.
    const CString* wrappedText() const;
    // Builds simplifiedExpression of an expression holder when it is missing.
    void ensureSimplified() const;
    bool hasDefaultStyling() const;
    bool isBold() const { return m_fontWeight > 400; }

    qint32 m_kind = KindEmpty;
    MGraph* m_graph = nullptr;
    MExpression* m_expression = nullptr;
    MEquation* m_equation = nullptr;
    MInequality* m_inequality = nullptr;
    MSolutionSet* m_solutionSet = nullptr;
    CString* m_plainText = nullptr;
    MOrderedPair* m_orderedPair = nullptr;
    MVerticalList* m_verticalList = nullptr;
    MOrderedNTuple* m_tuple = nullptr;
    MFancyText* m_fancyText = nullptr;
    MShape* m_shape = nullptr;
    MApproximation* m_approximation = nullptr;
    MLineGraph* m_lineGraph = nullptr;
    MCompoundInequality* m_compound = nullptr;
    mutable MExpression* m_simplifiedExpression = nullptr;
    qint32 m_fontSize = 0;
    qint32 m_color = 0;
    qint32 m_fontWeight = 400;
    qint32 m_italic = 0;
    qint32 m_underline = 0;
};
