// Helpers on texts and bytes shared across subsystems: numbers as digits or words, the argument
// list of a function-style command, e-mail addresses in free text and gzip members.
#pragma once

#include "CString.h"
#include "CStringArray.h"

#include <QByteArray>

// The value as digits ("%li" / "%i"), or in words with a chance of wordPercent per cent (0 always
// digits, 100 always words). Always one draw of the calling thread's generator.
CString numberText(long value, int wordPercent);
CString numberText(int value, int wordPercent);

// "name(a, b, ...)": the blanks at both ends go, then the arguments between the first '(', the
// top-level commas (outside brackets and double quotes) and the last character, which is taken
// to be the closing ')'. Inner blanks stay. No '(' gives no arguments and no error; an empty
// argument ("f()", "f(a,,b)", a trailing comma) empties the list with the error
// "Two commas with nothing between them".
void splitFunctionArguments(CString text, CStringArray& arguments, CString& error);

// The addresses in the text, in order. Around each '@': left over [A-Za-z0-9._-], right over
// [A-Za-z0-9.-]; leading dots of the local part and trailing dots of the domain dropped. Kept
// when local is non-empty, has no "..", does not end in '.', and domain is longer than 2, has no
// ".." and its first '.' is past index 0. A kept run is cut from the text, otherwise only the
// '@', so every pass shortens the text.
void extractEmailAddresses(CString text, CStringArray& addresses);

// One RFC 1952 member: 1F 8B 08 00, time 0, extra flags 0, system 0B, the raw deflate stream of
// zlib at the level (outside -1..9 the default), then CRC-32 and length, little-endian. Empty
// data gives the empty deflate block 03 00; a zlib failure gives an empty array.
QByteArray gzipCompress(const QByteArray& data, int level);
