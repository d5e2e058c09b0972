// Joining figure notations with the sign of their relation, in a random order.
#include "RelationNotation.h"

#include "MMathList.h"
#include "MMathObject.h"
#include "NotationBuilders.h"
#include "RandomNumbers.h"

#include <utility>
#include <vector>

namespace {

using Operands = std::vector<const MMathList*>;

// r = rand % 6 -> 0 a b c, 1 a c b, 2 b a c, 3 b c a, 4 c a b, 5 c b a: each order once.
void shuffleThree(const MMathList*& a, const MMathList*& b, const MMathList*& c)
{
    // The six results come from a single draw; the three cases that swap two pointers and the two
    // that rotate all three cover the orders other than the unchanged one.
    switch (threadRand() % 6) {
    case 1:
        std::swap(b, c);
        break;
    case 2:
        std::swap(a, b);
        break;
    // Rotates left, so a b c becomes b c a; a is saved first because the next assignment
    // overwrites it.
    case 3: {
        const MMathList* first = a;
        a = b;
        b = c;
        c = first;
        break;
    }
    // Rotates right, so a b c becomes c a b; here c is the pointer that would be lost without the
    // saved copy.
    case 4: {
        const MMathList* last = c;
        c = b;
        b = a;
        a = last;
        break;
    }
    case 5:
        std::swap(a, c);
        break;
    default:
        break;
    }
}

// k = rand % 4 chooses the first (exchanging it with a), then the other three are shuffled.
void shuffleFour(const MMathList*& a, const MMathList*& b, const MMathList*& c, const MMathList*& d)
{
    // Each k puts a different operand first and the other three then take any of 6 orders, so the
    // 4 * 6 = 24 orders each come from exactly one pair of remainders.
    switch (threadRand() % 4) {
    case 1:
        std::swap(a, b);
        break;
    case 2:
        std::swap(a, c);
        break;
    case 3:
        std::swap(a, d);
        break;
    default:
        break;
    }
    // Traced for k = 2: a b c d becomes c b a d, and a remainder of 3 then rotates b a d to a d b,
    // giving c a d b.
    shuffleThree(b, c, d);
}

// Exchanged when rand % 100 < 50.
void shuffleTwo(const MMathList*& a, const MMathList*& b)
{
    if (threadRand() % 100 < 50)
        std::swap(a, b);
}

// The separator goes in before every operand but the first, so n operands get n - 1 separators,
// one operand comes out alone and none gives an empty list.
MMathList joined(const Operands& operands, const MMathList& separator)
{
    MMathList out;
    for (size_t i = 0; i < operands.size(); ++i) {
        if (i > 0)
            out.append(separator);
        out.append(*operands[i]);
    }
    return out;
}

MMathList textSeparator(const char* text)
{
    return MMathList(MMathObject(text));
}

// The congruence sign is a notation of its own and not a character in a string, so its blanks are
// added as separate text objects.
MMathList congruenceSeparator()
{
    MMathList separator;
    separator.append(MMathObject(" "));
    separator.append(makeCongruentSignNotation());
    separator.append(MMathObject(" "));
    return separator;
}

// The escapes are the UTF-8 bytes of the sign, which keeps the literal the same whatever encoding
// the source is read in. The blanks at both ends belong to the separator.
const char kPerpendicular[] = " \xE2\x8A\xA5 "; // up tack U+22A5
const char kParallel[] = " || ";

// Only the local pointers are exchanged, so the caller's lists stay as they are and must merely
// outlive the call.
MMathList pairWith(const MMathList& a, const MMathList& b, const MMathList& separator)
{
    const MMathList* first = &a;
    const MMathList* second = &b;
    shuffleTwo(first, second);
    return joined({first, second}, separator);
}

MMathList threeWith(const MMathList& a, const MMathList& b, const MMathList& c,
                    const MMathList& separator)
{
    const MMathList* x = &a;
    const MMathList* y = &b;
    const MMathList* z = &c;
    shuffleThree(x, y, z);
    return joined({x, y, z}, separator);
}

} // namespace

MMathList makePerpendicularNotation(const MMathList& a, const MMathList& b)
{
    return pairWith(a, b, textSeparator(kPerpendicular));
}

MMathList makeParallelNotation(const MMathList& a, const MMathList& b)
{
    return pairWith(a, b, textSeparator(kParallel));
}

MMathList makeParallelChain(const MMathList& a, const MMathList& b, const MMathList& c)
{
    return threeWith(a, b, c, textSeparator(kParallel));
}

MMathList makeCongruentNotation(const MMathList& a, const MMathList& b)
{
    return pairWith(a, b, congruenceSeparator());
}

MMathList makeCongruentChain(const MMathList& a, const MMathList& b, const MMathList& c)
{
    return threeWith(a, b, c, congruenceSeparator());
}

// Takes two draws where the shorter forms take one, so changing the shuffle shifts whatever the
// thread draws afterwards from the same seed.
MMathList makeCongruentChain(const MMathList& a, const MMathList& b, const MMathList& c,
                             const MMathList& d)
{
    const MMathList* w = &a;
    const MMathList* x = &b;
    const MMathList* y = &c;
    const MMathList* z = &d;
    shuffleFour(w, x, y, z);
    return joined({w, x, y, z}, congruenceSeparator());
}
