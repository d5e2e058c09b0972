// The listing questions the permutations and combinations topics share: the six items a listing
// draws from, the statement naming them, every arrangement or selection of r of them laid out in
// columns, and the shortened listing that serves as a wrong choice.
#pragma once

#include "CString.h"
#include "MMathList.h"

#include <vector>

class MVerticalList;

namespace CountingListings {

constexpr int kItemCount = 6;
// The plain-text item between two columns of a listing.
extern const char kColumnGap[];

// One of the five item sets (digits 1-6, digits 4-9, letters A-F, letters T-Z without U, six
// symbols) drawn with randomInt(1, 5); category is 1 for digits, 2 for letters, 3 for symbols.
std::vector<CString> drawItems(int& category);

// Each line is the items it takes, in order.
using Lines = std::vector<std::vector<CString>>;
// Every ordered choice of r of the items: for each item in turn, that item followed by the
// arrangements of r - 1 of the others (12, 13, 21, 23, 31, 32 for 1, 2, 3 and r = 2).
Lines listPermutations(const std::vector<CString>& items, int r);
// Every selection of r of the items, each in the items' order (12, 13, 14, 23, 24, 34).
Lines listCombinations(const std::vector<CString>& items, int r);

// The permutations of the first n items, one column per first item, the gap between columns.
MMathList layoutPermutationListing(const std::vector<CString>& items, int n, int r);
// The combinations of the first n items in columns of n - 1 lines (1 line when n is 2), filled
// from the left.
MMathList layoutCombinationListing(const std::vector<CString>& items, int n, int r);

// A copy of the listing that misses some of it: the last column and its gap when n is 2 or with
// even chance, otherwise one line drawn from the first column taken out of every column.
MMathList shortenedListing(const MMathList& listing, int n);

// The first n items separated by ", ", then ", taken r-in-words at a time" unless r equals n
// and takenAlways is false.
MMathList listingStatement(const std::vector<CString>& items, int n, int r, bool takenAlways);

// The size label of a listing position: the range the number of ordered arrangements of its
// draws falls in ("1 - 9", "10 - 19", "20 - 29", "30+").
CString listingSizeLabel(int position);

} // namespace CountingListings
