// Finds the e-mail addresses in a text the teacher typed, so a form can ask before it sends a
// message nobody could answer.
#pragma once

#include "CString.h"
#include "CStringArray.h"

// Empties found, then takes the text's "@" signs from the first on. Around each, the local part
// is the run of letters, digits, '-', '.' and '_' just before it and the host part the run of
// letters, digits, '.' and '-' just after it; leading dots leave the local part, trailing dots
// the host part. The pair is an address when the local part is not empty, holds no ".." and does
// not end in '.', and the host part is longer than two characters, holds no ".." and has a '.'
// after its first character. An address is added as local + "@" + host and its whole span leaves
// the text; otherwise only the "@" leaves it, so the runs on both sides join. Letters and digits
// are ASCII. Linear in the text's length.
void findEmailAddresses(CString text, CStringArray& found);
