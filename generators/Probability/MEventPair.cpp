/*
 * Draws a pair of events by trial and rejection, then prints its probabilities as statement lines.
 * The constructor calls draw until one set of P(A), P(B) and P(A and B) passes or the budget ends.
 * The derived probabilities are worked out from those three on each call, so they can't drift
 * apart. The print methods go through printLine, which picks the order of the names and hides an
 * asked value, to formatProbability, which builds the text.
 */
#include "MEventPair.h"

#include "ExpressionShortcuts.h"
#include "MAttemptBudget.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"
#include "SimplifyOperations.h"

#include <cstdio>
#include <cstring>

namespace {

// The marker an asked line passes for its value; it prints as "?".
const char kAskedMarker[] = "u";
// A conditional probability whose "%g" text is longer than this is redrawn, so the pair never
// asks for a long or repeating decimal.
constexpr std::size_t kLongestConditionalText = 5;

// 1/20 as the quotient 5/100.
MExpression unit()
{
    return MExpression(5) / MExpression(100);
}

} // namespace

MEventPair::MEventPair(int relation, int decimals, int notation, MExpression nameA,
                       MExpression nameB, MAttemptBudget& budget)
    : m_nameA(std::move(nameA)), m_nameB(std::move(nameB)), m_decimals(decimals),
      m_notation(notation)
{
    // draw writes the members before it tests them, so after a failed last attempt they hold
    // rejected values. Only m_valid tells the two cases apart: check isValid before using the
    // pair.
    while (budget.spend()) {
        if (draw(relation)) {
            m_valid = true;
            return;
        }
    }
}

// One attempt:
//   P(A), P(B) = k/20, k in 4 .. 16
//   P(A and B) = 0 (exclusive), P(A) P(B) (independent), P(A) (P(B) +- k/20), k in 1 .. 3
// accepted when P(A|B) prints in at most five characters and
//   P(A) + P(B) - P(A and B) <= 0.9,  P(A and B) <= P(A) - 0.1,  P(A and B) <= P(B) - 0.1
// The tests run on doubles, as the values were always compared.
bool MEventPair::draw(int relation)
{
    // Both values lie from 0.2 to 0.8, so the later divisions by P(A) and P(B) never meet zero in
    // a drawn pair.
    m_probabilityA = unit() * MExpression(randomInt(4, 16));
    m_probabilityB = unit() * MExpression(randomInt(4, 16));
    if (relation == MutuallyExclusive) {
        m_probabilityAandB = MExpression(0);
    } else if (relation == Independent ||
               (relation == IndependentOrDependent && percentChance(50))) {
        m_probabilityAandB = m_probabilityA * m_probabilityB;
    } else {
        const int k = randomInt(1, 3);
        const MExpression shift = unit() * MExpression(k);
        // The factor beside P(A) is P(B|A), moved off P(B) by 0.05 to 0.15, which makes the events
        // dependent. It stays between 0.05 and 0.95. With P(A) = 0.5, P(B) = 0.4, k = 2 and the
        // minus sign, P(A and B) = 0.5 * 0.3 = 0.15.
        m_probabilityAandB = percentChance(50) ? m_probabilityA * (m_probabilityB + shift)
                                               : m_probabilityA * (m_probabilityB - shift);
    }
    m_probabilityA.simplify(kSimplifyFactor);
    m_probabilityB.simplify(kSimplifyFactor);
    m_probabilityAandB.simplify(kSimplifyFactor);
    const double a = valueOf(m_probabilityA);
    const double b = valueOf(m_probabilityB);
    const double c = valueOf(m_probabilityAandB);

    char text[64];
    // Only P(A|B) needs the length test: P(B|A) is 0, P(B) or P(B) +- k/20, a multiple of 0.05
    // that prints in at most four characters. 0.15 / 0.4 gives "0.375", five characters, and
    // passes; 0.3125 or a repeating 0.333333 fails.
    std::snprintf(text, sizeof text, "%g", valueOf(probabilityAgivenB()));
    if (std::strlen(text) > kLongestConditionalText)
        return false;
    // Leaves about 0.1 or more outside both events and to each event alone, up to double rounding.
    // 0.5, 0.4 and 0.15 pass with a union of 0.75; independent events of 0.8 each fail, as 0.8 +
    // 0.8 - 0.64 = 0.96.
    return !(a + b - c > 0.9 || a - 0.1 < c || c > b - 0.1);
}

MExpression MEventPair::probabilityA() const
{
    return m_probabilityA;
}

MExpression MEventPair::probabilityB() const
{
    return m_probabilityB;
}

MExpression MEventPair::probabilityAandB() const
{
    return m_probabilityAandB;
}

MExpression MEventPair::probabilityAgivenB() const
{
    return simplified(m_probabilityAandB / m_probabilityB, kSimplifyFactor);
}

MExpression MEventPair::probabilityBgivenA() const
{
    return simplified(m_probabilityAandB / m_probabilityA, kSimplifyFactor);
}

MExpression MEventPair::probabilityNotA() const
{
    return simplified(MExpression(1) - m_probabilityA, kSimplifyFactor);
}

MExpression MEventPair::probabilityNotB() const
{
    return simplified(MExpression(1) - m_probabilityB, kSimplifyFactor);
}

MExpression MEventPair::probabilityAorB() const
{
    return simplified(m_probabilityA + m_probabilityB - m_probabilityAandB, kSimplifyFactor);
}

MMathList MEventPair::printLine(int form, const MExpression& value, bool asked, bool swapped) const
{
    // swapped exchanges the names only; the caller must pass the value that belongs to the
    // exchanged order, as printBgivenA does with P(B|A).
    const MExpression& first = swapped ? m_nameB : m_nameA;
    const MExpression& second = swapped ? m_nameA : m_nameB;
    return formatProbability(form, m_notation, asked ? MExpression(kAskedMarker) : value, first,
                             second);
}

MMathList MEventPair::printA(bool asked) const
{
    return printLine(Single, m_probabilityA, asked);
}

MMathList MEventPair::printB(bool asked) const
{
    // Single and Complement lines print just the first name, so swapping is what puts B on the
    // line.
    return printLine(Single, m_probabilityB, asked, true);
}

MMathList MEventPair::printAandB(bool asked) const
{
    return printLine(Intersection, m_probabilityAandB, asked);
}

MMathList MEventPair::printAgivenB(bool asked) const
{
    return printLine(Conditional, probabilityAgivenB(), asked);
}

MMathList MEventPair::printBgivenA(bool asked) const
{
    return printLine(Conditional, probabilityBgivenA(), asked, true);
}

MMathList MEventPair::printNotA(bool asked) const
{
    return printLine(Complement, probabilityNotA(), asked);
}

MMathList MEventPair::printNotB(bool asked) const
{
    return printLine(Complement, probabilityNotB(), asked, true);
}

MMathList MEventPair::printAorB(bool asked) const
{
    return printLine(Union, probabilityAorB(), asked);
}

MExpression MEventPair::shownValue(const MExpression& value, int decimals)
{
    if (!decimals)
        return value;
    return MExpression(valueOf(value));
}

MMathList MEventPair::formatProbability(int form, int notation, MExpression value,
                                        MExpression first, MExpression second) const
{
    MMathList line;
    line.append(MMathObject(MExpression("P")));
    line.append(MMathObject("("));
    const bool words = notation == Words;
    switch (form) {
    case Single:
        line.append(MMathObject(first));
        break;
    case Intersection:
        line.append(MMathObject(first));
        line.append(MMathObject(words ? " and " : " ∩ "));
        line.append(MMathObject(second));
        break;
    case Conditional:
        line.append(MMathObject(first));
        line.append(MMathObject("|"));
        line.append(MMathObject(second));
        break;
    case Complement:
        if (words) {
            line.append(MMathObject("not "));
            line.append(MMathObject(first));
        } else if (notation == Symbols) {
            line.append(MMathObject(
                MExpression(MExpression::Power, new MExpression(first), new MExpression("c"))));
        }
        break;
    case Union:
        line.append(MMathObject(first));
        line.append(MMathObject(words ? " or " : " ∪ "));
        line.append(MMathObject(second));
        break;
    default:
        break;
    }
    line.append(MMathObject(") = "));
    // The marker is tested before shownValue, which with decimals would try to evaluate it as a
    // number.
    if (value.isEqual(MExpression(kAskedMarker)))
        line.append(MMathObject("?"));
    else
        line.append(MMathObject(shownValue(value, m_decimals)));
    line.append(MMathObject("  "));
    return line;
}
