// Joining figure notations with the sign of their relation, in a random order.
#include "RelationNotation.h"

#include "MMathList.h"
#include "MMathObject.h"
#include "NotationBuilders.h"
#include "OrderingHelpers.h"
#include "RandomNumbers.h"

#include <initializer_list>
#include <utility>

namespace {

// operand (separator operand)*
MMathList joined(std::initializer_list<const MMathList*> operands, const MMathList& separator)
{
    MMathList out;
    bool first = true;
    for (const MMathList* operand : operands) {
        // The separator goes before each operand but the first, so three operands get two signs.
        // An empty operand adds no items but its separators remain.
        if (!first)
            out.append(separator);
        out.append(*operand);
        first = false;
    }
    return out;
}

MMathList textSeparator(const char* text)
{
    return MMathList(MMathObject(text));
}

MMathList congruenceSeparator()
{
    // The sign is a notation list of its own and not text, so the spaces around it are separate
    // items.
    MMathList separator;
    separator.append(MMathObject(" "));
    separator.append(makeCongruentSignNotation());
    separator.append(MMathObject(" "));
    return separator;
}

const char kPerpendicular[] = " \xE2\x8A\xA5 "; // up tack U+22A5
const char kParallel[] = " || ";

// The operands come by value so that the shared shufflers can move whole lists.
// Two are exchanged when rand % 100 < 50.
MMathList pairWith(MMathList a, MMathList b, const MMathList& separator)
{
    // Perpendicular, parallel and congruent are symmetric relations, so either order states the
    // same fact; a relation with a direction could not go through here. The swap touches the local
    // copies, not the caller's lists.
    if (threadRand() % 100 < 50)
        std::swap(a, b);
    return joined({&a, &b}, separator);
}

MMathList threeWith(MMathList a, MMathList b, MMathList c, const MMathList& separator)
{
    // The shuffle moves the contents between the three variables, so the fixed order of addresses
    // below still lists the figures in random order.
    shuffleThree(a, b, c);
    return joined({&a, &b, &c}, separator);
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

MMathList makeCongruentChain(const MMathList& a, const MMathList& b, const MMathList& c,
                             const MMathList& d)
{
    // The parameters are const, so shuffleFour gets copies that it may rearrange.
    MMathList w(a);
    MMathList x(b);
    MMathList y(c);
    MMathList z(d);
    shuffleFour(w, x, y, z);
    return joined({&w, &x, &y, &z}, congruenceSeparator());
}
