// Small stateless text helpers: polygon names, HTML colours, help pages, title case, and the
// quick checks typed text passes before it is parsed or stored.
#pragma once

#include "CString.h"

#include <QString>
#include <QUrl>

// The English name of a polygon: "triangle" ... "octagon"; 7, 9, 10 and 12 sides get their Greek
// name only when allNames or their own flag is set, otherwise (and for every other count) the
// "11-gon" form; fewer than 3 sides give "".
CString polygonName(int sides, bool allNames, bool heptagon, bool nonagon, bool decagon,
                    bool dodecagon);

// A colour 0x00BBGGRR as HTML text: "red" for pure red, "#F0F" when every channel is a multiple
// of 17, else "#RRGGBB"; capital hexadecimal digits.
CString colourToHtml(int colour);

// Help topics: 0 home, 1 custom question, 2 graph added to a question, 3 graph added to an
// answer choice, 4 graph dialog.
// "https://" + host + "/help/v1/index.html" + the topic's fragment; an invalid QUrl for an
// unknown topic or an empty host.
QUrl helpPageUrl(int topic, const QString& host);
// helpPageUrl with the help host of the settings (key "HelpHost").
QUrl configuredHelpPage(int topic);
// Opens configuredHelpPage in the default browser and logs the address. False, with a line in
// the log, for an unknown topic or while no help host is set up: the caller tells the teacher
// (helpSiteMissingText).
bool openHelpPage(int topic);
// What the teacher is told when Help has no page to open.
QString helpSiteMissingText();

// Capitalises (ASCII a-z only) the first character and every character after a blank or "-".
void titleCaseWords(CString& text);

// One of the four, chosen with the calling thread's generator.
CString pickOneOfFour(const CString& a, const CString& b, const CString& c, const CString& d);

// Whether the first character opens a bracket pair that the last character closes, with no
// depth-0 point in between: "(a+b)" yes, "(a)+(b)" no. False for a null text.
bool isEnclosedInParentheses(const char* text);
bool isEnclosedInBraces(const char* text);
bool isEnclosedInBrackets(const char* text);

// Every character an ASCII letter; true for the empty text.
bool isAllLetters(const CString& text);

// Every character a digit, an ASCII letter, or one of  ()^*/-+.,[]_"=<>  and blank.
bool hasOnlyExpressionCharacters(const char* text);

// "(" ")" and "[" "]" each balanced (counted apart, never closing more than opened), then
// hasOnlyExpressionCharacters. Parsers of typed expressions and matrices refuse text failing it.
// A null text counts as empty for both checks.
bool isBalancedExpressionText(const char* text);
