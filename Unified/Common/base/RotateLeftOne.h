// A text turned one place to the left, as the point names of a figure are cycled.
#pragma once

#include "CString.h"

// The text without its first character, followed by that character (ABC gives BCA); a text of
// one character or none comes back as it is.
CString rotateLeftOne(const CString& text);
