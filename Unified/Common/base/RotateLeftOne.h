// Turning a run of point names by one place: ABC becomes BCA.
#pragma once

#include "CString.h"

// The text without its first character, followed by that character; a text of one character or
// none comes back as it is.
CString rotateLeftOne(const CString& text);
