/*
 * Turns a fact about a diagram into a text key by sorting twice, first the letters inside each
 * name and then the names. Facts can then be compared as plain text: "DC = BA" and "AB = CD" both
 * become "AB = CD". lineNotation stands apart from the keys and picks a segment, line or ray at
 * random.
 */
#include "DiagramFacts.h"

#include "MMathList.h"
#include "NotationBuilders.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <string>
#include <vector>

const char kFactCongruent[] = "=";
const char kFactPerpendicular[] = "perp";
const char kFactParallel[] = "||";

CString canonicalFactName(const CString& name)
{
    std::string letters(name.text());
    // In an angle's name the middle letter is the vertex, so only the outer two may change places.
    // Sorting all three would turn BAC into ABC, a different angle.
    if (letters.size() == 3) {
        if (static_cast<unsigned char>(letters[0]) > static_cast<unsigned char>(letters[2]))
            std::swap(letters[0], letters[2]);
    } else {
        std::sort(letters.begin(), letters.end(), [](char a, char b) {
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
        });
    }
    return CString(letters.c_str());
}

CString diagramFactKey(const CString& relation, const CString& name1, const CString& name2,
                       const CString& name3, const CString& name4)
{
    std::vector<std::string> names = {canonicalFactName(name1).text(),
                                      canonicalFactName(name2).text()};
    if (!name3.isEmpty() || !name4.isEmpty()) {
        names.push_back(canonicalFactName(name3).text());
        if (!name4.isEmpty())
            names.push_back(canonicalFactName(name4).text());
    }
    // Byte order, as the keys compare.
    std::sort(names.begin(), names.end());
    std::string key = names[0];
    const std::string padded = std::string(" ") + relation.text() + " ";
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (i >= 2 && names[i].empty())
            continue;
        key += padded + names[i];
    }
    return CString(key.c_str());
}

MMathList lineNotation(char first, char second, bool allowLine, bool allowRay, bool eitherEnd)
{
    const char forward[3] = {first, second, 0};
    // The result 1 means a line and 2 a ray; anything else falls through to the segment, which is
    // always enabled.
    const int kind = randomEnabledIndex3(true, allowLine, allowRay);
    if (kind == 1)
        return makeLineNotation(CString(forward));
    if (kind == 2) {
        if (eitherEnd && percentChance(50)) {
            const char backward[3] = {second, first, 0};
            return makeRayNotation(CString(backward));
        }
        return makeRayNotation(CString(forward));
    }
    return makeSegmentNotation(CString(forward));
}
