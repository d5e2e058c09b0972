/*
 * Produces the listings of permutations and combinations and the texts around them. The recursive
 * functions return plain lines of items, and columns turns those into vertical lists with a gap
 * item between neighbours. shortenedListing depends on that alternation of column and gap when it
 * cuts a piece off the end.
 */
#include "CountingListings.h"

#include "MMathObject.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"
#include "TextAndDataHelpers.h"

namespace CountingListings {

const char kColumnGap[] = "    ";

namespace {

MMathList lineOf(const std::vector<CString>& items)
{
    MMathList line;
    for (const CString& item : items)
        line.append(MMathObject(item));
    return line;
}

// Lines in columns of `per` lines from the left, the gap between two columns.
MMathList columns(const Lines& lines, int per)
{
    MMathList out;
    // A step of 0 would keep the loop below from advancing, so the height is at least 1.
    // layoutPermutationListing can pass 0 when there are no lines.
    if (per < 1)
        per = 1;
    for (size_t start = 0; start < lines.size(); start += size_t(per)) {
        if (start > 0)
            out.append(MMathObject(kColumnGap));
        MVerticalList column;
        for (size_t i = start; i < lines.size() && i < start + size_t(per); ++i)
            column.addLine(lineOf(lines[i]));
        out.append(MMathObject(column));
    }
    return out;
}

std::vector<CString> firstItems(const std::vector<CString>& items, int n)
{
    // A negative n takes nothing and one beyond the end takes all the items.
    const size_t count = n < 0 ? 0 : std::min(items.size(), size_t(n));
    return std::vector<CString>(items.begin(), items.begin() + long(count));
}

} // namespace

std::vector<CString> drawItems(int& category)
{
    static const char* const kSets[5][kItemCount] = {
        {"1", "2", "3", "4", "5", "6"},
        {"4", "5", "6", "7", "8", "9"},
        {"A", "B", "C", "D", "E", "F"},
        {"T", "V", "W", "X", "Y", "Z"},
        // white smiling face, white sun with rays, black heart, black up-pointing triangle,
        // black square, black star
        {"\xE2\x98\xBA", "\xE2\x98\xBC", "\xE2\x99\xA5", "\xE2\x96\xB2", "\xE2\x96\xA0",
         "\xE2\x98\x85"},
    };
    // Runs parallel to kSets: entry t - 1 is the category of set t - 1, so a new set needs an
    // entry here and a wider draw.
    static const int kCategories[5] = {1, 1, 2, 2, 3};
    const int t = randomInt(1, 5);
    category = kCategories[t - 1];
    std::vector<CString> items;
    for (const char* item : kSets[t - 1])
        items.emplace_back(item);
    return items;
}

// Any r below 2 is treated as 1 and ends the recursion. If r exceeds the number of items, the
// inner calls run out of items and the result is empty.
Lines listPermutations(const std::vector<CString>& items, int r)
{
    Lines lines;
    for (size_t i = 0; i < items.size(); ++i) {
        if (r < 2) {
            lines.push_back({items[i]});
            continue;
        }
        std::vector<CString> others;
        for (size_t j = 0; j < items.size(); ++j) {
            if (j != i)
                others.push_back(items[j]);
        }
        for (std::vector<CString>& rest : listPermutations(others, r - 1)) {
            rest.insert(rest.begin(), items[i]);
            lines.push_back(std::move(rest));
        }
    }
    return lines;
}

Lines listCombinations(const std::vector<CString>& items, int r)
{
    const int count = int(items.size());
    if (r >= count)
        return r == count ? Lines{items} : Lines{};
    Lines lines;
    std::vector<CString> remaining = items;
    // Each pass takes the front item and combines it with the items after it only, so no selection
    // appears twice. For 1, 2, 3, 4 and r = 2 there are 4 - 2 + 1 = 3 passes, giving 12 13 14,
    // then 23 24, then 34.
    for (int pass = 0; pass < count - r + 1; ++pass) {
        if (r < 2) {
            lines.push_back({items[size_t(pass)]});
            continue;
        }
        const CString taken = remaining.front();
        remaining.erase(remaining.begin());
        for (std::vector<CString>& rest : listCombinations(remaining, r - 1)) {
            rest.insert(rest.begin(), taken);
            lines.push_back(std::move(rest));
        }
    }
    return lines;
}

MMathList layoutPermutationListing(const std::vector<CString>& items, int n, int r)
{
    // Each first item starts equally many lines, so dividing by n gives the column height: n = 4
    // and r = 2 give 12 lines in columns of 3.
    const Lines lines = listPermutations(firstItems(items, n), r);
    return columns(lines, n > 0 ? int(lines.size()) / n : 1);
}

MMathList layoutCombinationListing(const std::vector<CString>& items, int n, int r)
{
    return columns(listCombinations(firstItems(items, n), r), n - 1 > 1 ? n - 1 : 1);
}

MMathList shortenedListing(const MMathList& listing, int n)
{
    MMathList copy(listing);
    if (n == 2 || percentChance(50)) {
        // The first call removes the last column, the second the gap that stood before it. With n
        // = 2 and r = 2 the permutation columns have one line each, so taking out a line would
        // leave them empty.
        copy.removeAt(copy.count() - 1);
        copy.removeAt(copy.count() - 1);
        return copy;
    }
    const MVerticalList* first = copy.count() > 0 ? copy.itemAt(0)->verticalList() : nullptr;
    if (!first)
        return copy;
    const int line = randomInt(0, first->count() - 1);
    for (int i = 0; i < copy.count(); ++i) {
        // Items without a vertical list are passed over.
        if (MVerticalList* column = copy.itemAt(i)->verticalList())
            column->removeLine(line);
    }
    return copy;
}

MMathList listingStatement(const std::vector<CString>& items, int n, int r, bool takenAlways)
{
    MMathList statement;
    for (int i = 0; i < n && i < int(items.size()); ++i) {
        if (i > 0)
            statement.append(MMathObject(", "));
        statement.append(MMathObject(items[size_t(i)]));
    }
    if (r < n || takenAlways)
        statement.append(MMathObject(CString(", taken ") + numberText(r, 100) + " at a time"));
    return statement;
}

// A position outside 0 to 2, negative ones included, gets the last label.
CString listingSizeLabel(int position)
{
    static const char* const kLabels[] = {"1 - 9", "10 - 19", "20 - 29", "30+"};
    return kLabels[position >= 0 && position < 3 ? position : 3];
}

} // namespace CountingListings
