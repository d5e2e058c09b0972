// Byte-level scanning of typed math syntax and mark-up, and printf-style making of CStrings.
#pragma once

#include "CString.h"

// The typed expression syntax, the bracket mark-up of math lists, graph commands and typed value
// lists are all scanned byte by byte. Positions are byte indexes; only ASCII bytes are compared,
// so UTF-8 text passes through untouched. Every helper tolerates a null text and positions
// outside the text: it then answers "not found" (0, -1 or false) or changes nothing.

bool isAsciiLetter(char c);
bool isAsciiDigit(char c);

// Index of the bracket closing the '(', '[' or '{' at pos, counting only brackets of that kind;
// 0 when the byte at pos is no opening bracket or the text ends before the group closes.
int findMatchingBracket(const char* text, int pos);

// True when the text opens with '(' and that group runs to its last byte, or is never closed.
bool isWrappedInParentheses(const char* text);

// Removes the byte at pos, shifting the rest (terminator included) one place left.
void removeCharAt(char* text, int pos);

// Inserts c at pos (0..length), shifting the rest one place right. The caller guarantees room
// for one more byte.
void insertCharAt(char* text, char c, int pos);

// Finds the first occurrence of keyword (case ignored) at square-bracket depth 0 at or after
// from, then the next '[' after it and its matching ']'. True with both positions written to
// *open and *close; false with the outputs untouched. A bracket at index 0 never counts.
bool findKeywordArgument(CString text, const CString& keyword, int* open, int* close, int from);

// The first bracket group that begins after from (a group beginning exactly at from is skipped).
bool findBracketArgument(CString text, int* open, int* close, int from);

// Index of the first ',' after position after that stands outside square brackets, parentheses
// and double quotes, counted from after + 1; -1 when there is none.
int findTopLevelComma(const CString& text, int after);
// The same search over the n bytes at text (a range of a longer text).
int findTopLevelComma(const char* text, int n, int after);

CString formatString(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

CString intToText(int n);

// An empty prefix always matches; caseSensitive false compares ASCII letters ignoring case.
bool startsWithText(const CString& text, const CString& prefix, bool caseSensitive);
