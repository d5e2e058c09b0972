/*
 * Supplies words for letter-arrangement questions and counts their arrangements in a correct and a
 * mistaken way. pickWord turns a size into a word length, takes the matching list from wordsOf and
 * returns one of its words in capitals. Both counting functions share one routine and differ in
 * how a repeated letter enters the divisor.
 */
#include "WordArrangements.h"

#include "RandomNumbers.h"
#include "TextAndNumberHelpers.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>
#include <numeric>

namespace WordArrangements {

namespace {

// Indexed by length minus 3, then by 0 for distinct letters or 1 for a repeated one. Unused slots
// are null and mark the end of a list, but the repeated eight-letter list fills its 18 slots and
// has no such mark, so wordsOf must also stop at 18.
const char* const kWords[10][2][18] = {
    {{"mat", "bug", "six", "sum", "cob", "den", "sly", "two", "joy", "one", "end", "has", "pan",
      "cub", "raw", "for", "cat"},
     {"tee", "see", "egg", "bib", "err", "eel", "eve", "too", "lee", "pop", "tot", "bob", "dad",
      "mom", "add", "odd", "pep"}},
    {{"link", "film", "kite", "grow", "wins", "leap", "heap", "flea", "math", "band", "star",
      "fang", "lion", "year", "some", "cold"},
     {"tree", "pump", "peek", "seed", "rare", "keep", "away", "solo", "toot", "foot", "hall",
      "doom", "noon", "lull", "kiwi", "book"}},
    {{"royal", "bacon", "mazes", "solve", "month", "steam", "first", "lemon", "rainy", "lumpy",
      "slide", "crane", "filth", "cited", "mercy"},
     {"strut", "penny", "happy", "onion", "level", "civil", "skunk", "humus", "outgo", "ruddy",
      "apnea", "queue", "color", "piper", "every"}},
    {{"linear", "sector", "angles", "lizard", "monday", "hornet", "prance", "police", "source",
      "design", "crafty", "ranged", "number", "trance", "comply", "enough"},
     {"deepen", "street", "struts", "horror", "hollow", "cannon", "canada", "sweets", "cheese",
      "hyphen", "extent", "career", "letter", "battle", "uproar", "banana"}},
    {{"neutral", "empathy", "equinox", "triumph", "plunder", "rainbow", "phoenix", "broadly",
      "exclaim", "doubles", "hickory", "problem", "seminar", "adopter", "washtub", "tuesday",
      "warping"},
     {"further", "banding", "ongoing", "college", "balloon", "empower", "finance", "geology",
      "diverge", "accrued", "weekday", "connect", "elderly", "minimum", "blossom", "tubular",
      "algebra"}},
    {{"equation", "dumpster", "lifeboat", "solitary", "egyptian", "vanquish", "mandible",
      "discover", "archives", "children", "brightly", "computer", "spectrum", "triangle",
      "thursday", "imposter"},
     {"parallel", "calculus", "maniacal", "couscous", "overseer", "thinking", "circular",
      "parabola", "assessor", "dividend", "applause", "underrun", "roommate", "swimming",
      "slightly", "scallops", "geometry", "corridor"}},
    {{"upholstry", "wrestling", "fractions", "formulate", "foresight", "fisherman", "farmhouse",
      "marvelous", "bystander", "abolished", "authorize", "lifeboats", "compliant", "horseback",
      "signature", "spherical"},
     {"premiered", "connected", "emergence", "ceaseless", "excessive", "apparatus", "satellite",
      "telescope", "beginning", "apartment", "happiness", "paragraph", "awareness", "alternate",
      "liability"}},
    {{"symbolized", "journalist", "noticeably", "complained", "trampoline", "tambourine",
      "exhaustion", "hospitable", "playground", "palindrome", "scrambling", "soundtrack",
      "disputable", "lumberjack", "mistakenly", "normalized"},
     {"unprepared", "identified", "verifiable", "fetterless", "outwitting", "gargantuan",
      "fearlessly", "inimicable", "proportion", "bookkeeper", "ballistics", "exhibition",
      "microscope", "restaurant", "watermelon", "logistical", "equivalent"}},
    {{"workmanship", "thunderclap", "sympathized", "righteously", "precautions", "outdreaming",
      "neuropathic", "inscrutable", "goldfinches", "facetiously", "earthmoving", "countryside",
      "bodysurfing", "atmospheric", "disturbance", "documentary"},
     {"illustrator", "zealousness", "billionaire", "unpalatable", "unbeknownst", "theoretical",
      "sleeplessly", "expediently", "installment", "ebulliently", "overanalyze", "electricity",
      "thermometer", "maintenance", "interpreter"}},
    {{"hypnotizable", "cabinetworks", "unprofitable", "recognizably", "packinghouse",
      "upholstering", "productively", "outsparkling", "metalworking", "incomputable",
      "housewarming", "demographics", "considerably", "bankruptcies", "ambidextrous"},
     {"telemarketer", "supernatural", "identifiable", "significance", "organization",
      "mathematical", "indefinitely", "horticulture", "friendliness", "feeblenesses",
      "constitution", "clairvoyance", "carelessness", "calculations", "verification"}},
};

// L! over the product of f(m) for each letter occurring m times, reduced as it grows; 0 beyond
// 31 bits. f(m) is m! (each further occurrence multiplies by its ordinal) or m.
int arrangements(const CString& word, bool factorials)
{
    const int length = word.length();
    qint64 divisor = 1;
    // The last letter needs no turn of its own: if it was not met before, it occurs once and would
    // divide by 1. An empty word gives 1.
    for (int i = 0; i + 1 < length; ++i) {
        bool metBefore = false;
        for (int j = 0; j < i && !metBefore; ++j)
            metBefore = word.charAt(j) == word.charAt(i);
        // A letter counts at its first position, otherwise its repeats would enter the divisor
        // again. In BANANA the A at index 1 finds all three, and the one at index 3 is skipped.
        if (metBefore)
            continue;
        int occurrences = 1;
        for (int j = i + 1; j < length; ++j) {
            if (word.charAt(j) != word.charAt(i))
                continue;
            ++occurrences;
            // Multiplying by 2 and then 3 builds 3! for three equal letters; without factorials
            // the final count 3 goes in once. BANANA gets the divisor 6 * 2 = 12, or 3 * 2 = 6.
            if (factorials)
                divisor *= occurrences;
        }
        if (!factorials)
            divisor *= occurrences;
    }
    qint64 result = 1;
    // Common factors are divided out at once to keep the numbers small. With divisor 12, BANANA's
    // result runs 1, 1, 2, 10, 60 for j = 2 to 6 while the divisor falls to 6, 2 and 1.
    for (int j = 2; j <= length; ++j) {
        result *= j;
        const qint64 g = std::gcd(result, divisor);
        if (g > 1) {
            result /= g;
            divisor /= g;
        }
        // Result and divisor share no factor after a step, so the next division removes at most j
        // and the result cannot shrink again; stopping at the first excess is therefore right.
        // Twelve distinct letters give 479001600, which fits, and thirteen give 0.
        if (result <= 0 || result > std::numeric_limits<qint32>::max())
            return 0;
    }
    return int(result);
}

} // namespace

const char* const* wordsOf(int length, bool repeatedLetter, int& count)
{
    // Set before the range test, so a null return comes with a count of 0.
    count = 0;
    if (length < 3 || length > 12)
        return nullptr;
    const char* const* list = kWords[length - 3][repeatedLetter ? 1 : 0];
    while (count < 18 && list[count])
        ++count;
    return list;
}

CString pickWord(bool repeatedLetter, int sizeValue)
{
    // Size 2 gives length 3 and size 13 gives 12. Size 1 makes low 3 and high 2, and falling back
    // to low still yields a three-letter word; size 14 ends at length 13, which has no list.
    const int low = std::max(sizeValue - 1, 3);
    const int high = std::min(sizeValue + 1, 12);
    const int length = low <= high ? randomInt(low, high) : low;
    int count = 0;
    const char* const* list = wordsOf(length, repeatedLetter, count);
    // The index draw below needs a list with at least one word. The two fixed words keep the
    // wished property: SPAGHETTI repeats its T, SOFTWARE repeats nothing.
    if (!list || count == 0)
        return repeatedLetter ? "SPAGHETTI" : "SOFTWARE";
    // Every word of a list has its length and its repeat property, so the first pick is taken.
    CString word(list[randomInt(0, count - 1)]);
    word.toUpper();
    Q_ASSERT(word.length() == length && hasRepeatedCharacter(word) == repeatedLetter);
    return word;
}

int countWordArrangements(const CString& word)
{
    return arrangements(word, true);
}

int miscountWordArrangements(const CString& word)
{
    return arrangements(word, false);
}

} // namespace WordArrangements
