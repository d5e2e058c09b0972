// A stack of math-list lines, optionally enclosed in one stretched bracket pair.
#pragma once

#include "CObList.h"
#include "CObject.h"
#include "CString.h"
#include "MExtent.h"
#include "MPrintable.h"

#include <QFont>

class CArchive;
class MMathList;
class MMathObject;
class QPainter;

// Carries every multi-line statement, answer and choice: the result of word-wrapping a math list,
// lines that generators build one by one, and the lines of piecewise functions. Owns its lines
// (MMathList objects, top first). Held by an MMathObject of kind 1008, which forwards its display
// attributes and queries here. Writes its own "<V>" mark-up. Saved through CArchive.
class MVerticalList : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MVerticalList)

public:
    // Bracket pairs: 0 none, 1 (), 2 (, 3 ), 4 {}, 5 {, 6 }, 7 ], 8 [, 9 [], 10 [), 11 (].
    // Other non-zero codes draw nothing but still count as brackets.
    enum BracketCode
    {
        NoBrackets = 0,
        Parentheses = 1,
        LeftParenthesis = 2,
        RightParenthesis = 3,
        Braces = 4,
        LeftBrace = 5,
        RightBrace = 6,
        RightSquareBracket = 7,
        LeftSquareBracket = 8,
        SquareBrackets = 9,
        SquareParenthesis = 10,
        ParenthesisSquare = 11
    };

    MVerticalList();
    // Deep copy of the lines, bracket code, colour and spacing.
    MVerticalList(const MVerticalList& other);
    // Bracket code, colour and spacing as a copy; the lines are taken over, leaving the other
    // without lines, where that gives what a copy gives (moveMatchesCopy), and copied otherwise,
    // the other then keeping its own.
    MVerticalList(MVerticalList&& other);
    // The text broken into lines no wider than the width (layout units), one text run in the
    // base font per line; a word longer than a line is split with a hyphen.
    MVerticalList(const char* text, int width);
    ~MVerticalList() override;

    MVerticalList& operator=(const MVerticalList&) = delete;

    // ---- Lines ----

    int count() const { return m_lines.count(); }
    void clear();
    // Appends a copy as the new bottom line; the position of the new node.
    CObList::Position addLine(const MMathList& line);
    // Appends the line itself where taking it gives what a copy gives
    // (MMathList::moveMatchesCopy), leaving the caller's list empty; otherwise a copy.
    CObList::Position addLine(MMathList&& line);
    // Appends a line holding one copy of the item.
    void addLine(const MMathObject& item);
    // Appends a line holding the item, taken over as MMathObject::takeFrom does.
    void addLine(MMathObject&& item);
    // The index must be below count(): callers check it.
    MMathList* lineAt(int index) const;
    // With create set, empty lines are appended until the index exists. Null when it does not.
    MMathList* line(int index, bool create);
    void ensureLineCount(int n);
    // Copies the line into out; false, out untouched, when the index is out of range.
    bool copyLine(int index, MMathList& out) const;
    bool removeLine(int index);

    qint32 bracketCode() const { return m_bracketCode; }
    qint32 bracketColor() const { return m_bracketColor; }
    // Extra layout units between consecutive lines.
    qint32 lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qint32 spacing) { m_lineSpacing = spacing; }
    void setBrackets(int code) { m_bracketCode = code; }

    // ---- Display attributes, applied to every line ----

    void setFontSize(int size);
    // Also the bracket colour.
    void setColor(int colour);
    void setFontWeight(int weight);
    void setItalic(int on);
    void setUnderline(int on);
    void invalidateCache(int deep);
    // Every line in the answer colour, and red brackets.
    void markAsAnswer();

    // ---- Queries over the lines ----

    // Same line count, same bracket code, pairwise equal lines; colour and spacing not compared.
    bool operator==(const MVerticalList& other) const;
    bool operator!=(const MVerticalList& other) const { return !(*this == other); }
    int hashValue() const;
    // No brackets, and every line writable as mark-up without vertical lists.
    bool hasInputText() const;
    // The lines' mark-up joined by "\r\n".
    CString inputText() const;
    bool hasInvalidPart() const;
    bool containsKind(int expressionKind) const;
    bool containsFigure() const;
    bool containsMath() const;
    // Whether every line, taken over as it is, is what its copy would be.
    bool moveMatchesCopy() const;
    bool maxMagnitude(double& out) const;

    // ---- Printable ----

    // The lines top to bottom from the pen on the first baseline, between the brackets.
    void draw(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly) const override;
    void drawLines(MExtent& out, QPainter* painter, QPoint& pen, bool measureOnly,
                   bool skipBrackets) const;
    // False with brackets or line spacing, else when any line has no text in the format.
    bool hasText(int format) const override;
    // The only line's text; empty unless there is exactly one line.
    CString text(int format) const override;
    // "<V>" mark-up around the lines' delimited texts; a single line has none.
    CString delimitedText(int format) const override;
    MPrintableList children() const override;

    // How many bytes from start of the text fit into the width, in the convention of the
    // plain-text constructor: the line it then takes is one byte longer.
    static int fitLength(const CString& text, int start, QPainter* painter, int width,
                         const QFont& font);

    // ---- Saving ----

    // int32 schema 3, the lines as an object list, int32 bracket code, colour, line spacing.
    // Schema 1 has no brackets, schema 2 no spacing; newer schemas throw before anything is read.
    void serialize(CArchive& ar) override;

private:
    CObList m_lines;
    qint32 m_bracketCode = 0;
    qint32 m_bracketColor = 0;
    qint32 m_lineSpacing = 0;
};
