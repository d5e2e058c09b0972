// Title case for question-set descriptions, written the way a mathematics teacher writes headings.
#pragma once

#include "CString.h"

// Capitalises every word of the UTF-8 text except short function words, variable names, units
// and function notations (lower case unless they begin the text), and writes fixed mathematical
// terms ("SSS", "The Pythagorean Theorem", "X-Intercepts", ...) in their own form wherever they
// stand as whole words. Words start at the beginning and after any of " ()[]{},./:-".
// Callable on any thread; no call waits for another.
CString titleCase(const CString& text);
