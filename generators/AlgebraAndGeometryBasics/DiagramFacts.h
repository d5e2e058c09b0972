// The facts a marked diagram gives, as keys that compare equal however the fact was written, and
// the notation of a segment, line or ray drawn at random.
#pragma once

#include "CString.h"

class MMathList;

// The relation words of a fact key.
extern const char kFactCongruent[];     // "="
extern const char kFactPerpendicular[]; // "perp"
extern const char kFactParallel[];      // "||"

// A three-letter name keeps its middle letter (the vertex) and has its outer letters in
// ascending byte order (CBA -> ABC); any other name has all its letters in ascending order.
CString canonicalFactName(const CString& name);

// "AB = CD", "ABC = DEF", "AB perp BC", "a || b || c": the names in canonical form, in ascending
// order, joined by the relation with a blank each side. Names 3 and 4 may be empty; a pair fact
// passes two names. One fact written any way gives one key.
CString diagramFactKey(const CString& relation, const CString& name1, const CString& name2,
                       const CString& name3 = CString(), const CString& name4 = CString());

// The segment, line or ray through the two points, of a kind drawn uniformly among those
// allowed (the segment always is); with eitherEnd a ray starts at either point half the time.
MMathList lineNotation(char first, char second, bool allowLine, bool allowRay, bool eitherEnd);
