// Helpers every LaTeX and AsciiMath writer shares: joining math text safely, atomicity tests,
// grouping, HTML escapes and the symbol-name tables those decisions rest on.
#pragma once

#include "CString.h"

class MNumber;
class MTerm;

// Format codes of the text forms.
enum MMathTextFormat
{
    MathLatex = 0,
    MathAsciiMath = 1
};

// Joins two pieces of math text without letting them run together: a blank goes between them
// where the join would change their meaning (two numbers, a control word followed by a letter,
// an AsciiMath symbol name straddling the junction). Writes the result to out and returns out.
CString& joinMathText(CString& out, int format, const CString& left, const CString& right);
// text = joinMathText(text, right), appended in place.
void appendMathText(CString& text, int format, const CString& right);
// The same join for writers that append every piece to one text: the piece out[pieceStart..]
// joins the writer's own text out[ownStart..pieceStart) before it (a blank is put at pieceStart
// where joinMathText would put one). Text before ownStart belongs to an enclosing writer, which
// joins the whole later.
inline void joinAppendedPiece(CString& out, int format, int ownStart, int pieceStart);
CString& joinMathText(CString& out, int format, const CString& a, const CString& b,
                      const CString& c);
CString& joinMathText(CString& out, int format, const CString& a, const CString& b,
                      const CString& c, const CString& d);
CString& joinMathText(CString& out, int format, const CString& a, const CString& b,
                      const CString& c, const CString& d, const CString& e);
CString& joinMathText(CString& out, int format, const CString& a, const CString& b,
                      const CString& c, const CString& d, const CString& e, const CString& f);

// Whether the text is one TeX argument, so it may follow "^", "_" or "\frac" without braces.
bool isAtomicLatex(const CString& text);
// The same for the text's tail from index from (the tail runs to the terminator).
bool isAtomicLatexTail(const CString& text, int from);
// Whether the AsciiMath text is one unit; sub- and superscripts count only where allowed.
bool isAtomicAsciiMath(const CString& text, int allowSubscript, int allowSuperscript);

// "{" + text + "}" unless the text already is one TeX argument of its own.
CString braceLatexGroup(const CString& text);
// braceLatexGroup applied in place to the text's tail from index from.
void braceLatexGroupTail(CString& text, int from);
// A digit as itself, anything else in braces (negative values read as unsigned are large).
CString latexIntegerArgument(quint32 value);

bool isNumberText(const CString& text, bool allowMinus);
// First index of the character at parenthesis depth 0; -1 when absent or when a ")" closes more
// than was opened before it.
int indexAtTopLevel(const CString& text, char c);
bool isAtomicFunctionApplication(const CString& text);

bool isOneBraceGroup(const CString& text);
bool isOneParenthesisGroup(const CString& text);
bool isAllAsciiLetters(const CString& text);

CString escapeHtml(const CString& text);
bool plainTextFitsFormat(int format, const CString& text);
CString plainTextAsMath(int format, const CString& text);
// The sign of an inequality relation code (40 <, 50 >, 60 at most, 70 at least, 100 not equal).
CString relationSymbolText(int format, int relation);
CString pointNamesText(int format, const CString& names);

// Append forms of the value writers, for writers that build one text piece by piece: each appends
// what the value's formatText writes (MNumberText.cpp, MTermText.cpp).
void appendNumberText(CString& out, const MNumber& number, int format, bool noSign, bool hideOne);
void appendTermText(CString& out, const MTerm& term, int format, int noSign, int hideOne);

// Builds the shortest-first list of AsciiMath symbol names. Safe to call more than once and from
// any thread; the joins build it themselves on first use.
void buildAsciiMathSymbolList();

// ---- inline ----

// The whole test of joinAppendedPiece, past the cheap answers.
void joinAppendedPieceTested(CString& out, int format, int ownStart, int pieceStart);

// Writers join a piece after nearly every append, and in LaTeX almost every join is settled by
// two bytes: only a letter after a letter or a backslash can continue a control word.
inline void joinAppendedPiece(CString& out, int format, int ownStart, int pieceStart)
{
    if (ownStart < 0 || pieceStart <= ownStart || pieceStart >= out.length())
        return;
    if (format == MathLatex) {
        const auto isLetter = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        };
        const char before = out.text()[pieceStart - 1];
        if (!isLetter(out.text()[pieceStart]) || !(isLetter(before) || before == '\\'))
            return;
    }
    joinAppendedPieceTested(out, format, ownStart, pieceStart);
}
