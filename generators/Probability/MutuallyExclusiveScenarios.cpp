/*
 * Draws random word problems about one pick and two events joined by "or", and counts the
 * favourable outcomes from the same numbers that go into the text. drawOverlapping and
 * drawExclusive choose a scenario code and hand over to a helper, which draws the sizes, fills a
 * sentence template and stores the probability unreduced. Overlapping events are counted so that a
 * shared outcome enters once; exclusive events give two outcomes out of m or a sum of two
 * fractions. A code can stand for different stories in the two functions, so it identifies a story
 * only together with the function that drew it.
 */
#include "MutuallyExclusiveScenarios.h"

#include "MAttemptBudget.h"
#include "RandomNumbers.h"
#include "TextAndDataHelpers.h"
#include "TextAndNumberHelpers.h"

#include <initializer_list>
#include <utility>

namespace MutuallyExclusiveScenarios {

namespace {

CString words(int value)
{
    return numberText(value, 100);
}

CString capitalWords(int value)
{
    return capitalizeFirst(words(value));
}

// The template with each "%s" replaced by the next fill. The fills are a braced list, so their
// words are drawn left to right, in the order the text reads.
CString fillTemplate(const char* pattern, std::initializer_list<CString> fills)
{
    CString out;
    auto next = fills.begin();
    for (const char* c = pattern; *c; ++c) {
        // A "%s" beyond the last fill is copied as it stands and surplus fills are ignored, so a
        // wrong number of fills never reads past the list. Other placeholders, such as "%i", are
        // not recognised.
        if (c[0] == '%' && c[1] == 's' && next != fills.end()) {
            out += *next++;
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

MExpression quotient(int numerator, int denominator)
{
    return MExpression(MExpression::Quotient, new MExpression(numerator),
                       new MExpression(denominator));
}

// 25 %, else 33 %, else 50 %, else the last: 0 .. 3 with equal chance.
int oneOfFour()
{
    // Each test sees what the earlier ones left: 33 % of the remaining 75 % is 24.75 %, and the
    // last two results share 50.25 % evenly, so the four chances differ by less than half a
    // percent.
    if (percentChance(25))
        return 0;
    if (percentChance(33))
        return 1;
    return percentChance(50) ? 2 : 3;
}

// ---- Events that share an outcome ----

// 201 odd, 202 even: the parity or a threshold on the die.
Scenario overlappingDie()
{
    Scenario s;
    const bool odd = percentChance(50);
    s.code = odd ? 201 : 202;
    const bool greater = percentChance(50);
    // The ranges leave at least two faces beyond the threshold: 5 and 6 for greater than 4, 1 and
    // 2 for less than 3. Two neighbouring faces hold one odd and one even number, so either parity
    // shares a face with the threshold.
    const int t = greater ? randomInt(1, 4) : randomInt(3, 6);
    int outcomes = 0;
    int count = 0;
    for (int face = 1; face <= 6; ++face) {
        const bool parity = (face % 2 == 1) == odd;
        const bool beyond = greater ? face > t : face < t;
        if (parity || beyond) {
            // Bit face - 1 marks a favourable face, counted once even when both events hold. Odd
            // or greater than 4 gives the faces 1, 3, 5 and 6: count 4 and mask 1 + 4 + 16 + 32 =
            // 53.
            outcomes |= 1 << (face - 1);
            ++count;
        }
    }
    s.text = fillTemplate("You roll a fair six-sided die.  The die shows an %s number or a "
                          "number %s than %s.",
                          {odd ? "odd" : "even", greater ? "greater" : "less", words(t)});
    s.probability = quotient(count, 6);
    s.numbers[0] = t;
    s.numbers[1] = outcomes;
    return s;
}

// The nouns of one story. item is in the singular and gets an "s" added for the plural, so it must
// be a word that forms its plural that way.
struct NumberedItems
{
    const char* container;
    const char* first;
    const char* second;
    const char* item;
    int code;
};

// The nested draws give 12 % tennis balls and roughly 22 % for each of the other four kinds. The
// two marble colourings share a code, as do the two jersey ones.
NumberedItems drawNumberedItems()
{
    if (percentChance(12))
        return {"bag", "yellow", "green", "tennis ball", 101};
    if (percentChance(25)) {
        if (percentChance(50))
            return {"jar", "blue", "red", "marble", 102};
        return {"jar", "orange", "green", "marble", 102};
    }
    if (percentChance(33)) {
        if (percentChance(50))
            return {"bag", "yellow", "purple", "jersey", 103};
        return {"bag", "white", "red", "jersey", 103};
    }
    if (percentChance(50))
        return {"bag", "yellow", "green", "ticket", 104};
    return {"box", "red", "black", "playing card", 2};
}

// Two colours of items, each numbered from one: a colour, or a number beyond a threshold or of
// a parity. Threshold variants add 50 to the code.
Scenario overlappingNumberedItems()
{
    Scenario s;
    const NumberedItems kind = drawNumberedItems();
    s.code = kind.code;
    const CString firstItems = CString(kind.first) + " " + kind.item + "s";
    const CString secondItems = CString(kind.second) + " " + kind.item + "s";
    const int p = randomInt(3, 6);
    const int q = randomInt(3, 6);
    const int n = p + q;
    const bool threshold = percentChance(50);
    // Besides the colour, the variant picks the condition: 0 and 2 give "greater" or "odd", 1 and
    // 3 give "less" or "even".
    const int variant = oneOfFour();
    // Variants 0 and 1 name the second colour, 2 and 3 the first.
    const bool namesSecond = variant < 2;
    const int named = namesSecond ? q : p;
    const int other = namesSecond ? p : q;
    const char* colour = namesSecond ? kind.second : kind.first;
    int favourable = 0;
    int d = 0;
    const char* condition = nullptr;
    if (threshold) {
        s.code += 50;
        if (variant % 2 == 0) {
            // Above d: an item of the named colour must have such a number too, or the events
            // would share nothing.
            d = randomInt(2, qMin(other, named) - 1);
            // All named items count, plus the other - d items of the other colour above d: named +
            // other - d = n - d. With p = 4, q = 5 and d = 2 that is 7 of 9, whichever colour is
            // named.
            favourable = n - d;
            condition = "greater";
        } else {
            d = randomInt(2, other - 1);
            // The other colour adds its numbers 1 to d - 1. d is at least 2, so number 1 qualifies
            // in both colours and the events overlap. With named = 4, other = 5 and d = 3 the
            // count is 4 + 2 = 6.
            favourable = named + d - 1;
            condition = "less";
        }
    } else if (variant % 2 == 0) {
        // Of the numbers 1 to other, the odd ones are half of them rounded up and the even ones
        // half rounded down: for other = 5, three odd and two even.
        favourable = named + other / 2 + other % 2;
        condition = "odd";
    } else {
        favourable = named + other / 2;
        condition = "even";
    }
    const char* opening = "A %s contains %s %s numbered one to %s.  The %s also contains %s %s "
                          "numbered one to %s.  You randomly pick a %s.  ";
    if (threshold) {
        // The joined template is a temporary that lives until this statement ends, so the pointer
        // from text() stays valid throughout the call.
        s.text =
            fillTemplate((CString(opening) + "It is %s or has a number %s than %s.").text(),
                         {kind.container, words(p), firstItems, words(p), kind.container, words(q),
                          secondItems, words(q), kind.item, colour, condition, words(d)});
    } else {
        s.text = fillTemplate((CString(opening) + "It is %s or has an %s number.").text(),
                              {kind.container, words(p), firstItems, words(p), kind.container,
                               words(q), secondItems, words(q), kind.item, colour, condition});
    }
    s.probability = quotient(favourable, n);
    s.numbers[0] = p;
    s.numbers[1] = q;
    s.numbers[2] = d;
    return s;
}

// Two groups A and B of a members and b members; x of A and y of B have the property.
struct TwoGroups
{
    // The number and order of its "%s" must match the fills that overlappingGroups passes for this
    // code.
    const char* opening;
    // (i) A or not the property, (ii) B or not, (iii) A or the property, (iv) B or it.
    const char* closing[4];
};

// Ordered by scenario code from 3, since overlappingGroups indexes it with code - 3; an entry
// inserted in the middle would shift the texts of those after it.
const TwoGroups kTwoGroups[] = {
    // 3: fruit
    {"A basket contains %s apples and %s peaches.  %s of the apples and %s of the peaches are "
     "rotten.  You randomly pick a piece of fruit.  ",
     {"It is fresh or it is an apple.", "It is fresh or it is a peach.",
      "It is rotten or it is an apple.", "It is rotten or it is a peach."}},
    // 4: drinks
    {"A cooler contains %s sports drinks: %s lemon-lime and %s orange.  %s of the lemon-lime "
     "and %s of the orange drinks are cold.  The others are still warm.  You randomly grab a "
     "bottle.  ",
     {"It is lemon-lime flavored or warm.", "It is orange flavored or warm.",
      "It is lemon-lime flavored or cold.", "It is orange flavored or cold."}},
    // 5: chocolates
    {"A box of chocolates contains %s milk chocolates and %s dark chocolates.  %s of the milk "
     "chocolates and %s of the dark chocolates have peanuts inside.  You randomly select and "
     "eat a chocolate.  ",
     {"It is a milk chocolate or has no peanuts inside.",
      "It is a dark chocolate or has no peanuts inside.",
      "It is a milk chocolate or has peanuts inside.",
      "It is a dark chocolate or has peanuts inside."}},
    // 6: shirts
    {"There are %s shirts in your closet, %s blue and %s green.  %s of the blue shirts and %s of "
     "the green shirts fit well.  The others are too big.  You randomly select a shirt to "
     "wear.  ",
     {"It is blue or is too big.", "It is green or is too big.", "It is blue or fits well.",
      "It is green or fits well."}},
    // 7: coins
    {"There are %s nickels and %s dimes in your pocket.  %s of the nickels and %s of the dimes "
     "are Canadian.  The others are US currency. You randomly select a coin from your "
     "pocket.  ",
     {"It is a nickel or is US currency.", "It is a dime or is US currency.",
      "It is a nickel or is Canadian currency.", "It is a dime or is Canadian currency."}},
    // 8: kittens (A gray, B black, the property female)
    {"A litter of kittens consists of %s %s, %s %s, %s %s, and %s %s.  You randomly pick one "
     "kitten.  ",
     {"The kitten is gray or male.", "The kitten is black or male.",
      "The kitten is gray or female.", "The kitten is black or female."}},
};

// A kitten count can be as low as 1, which needs the singular: "one gray male".
const char* kittens(int count, const char* plural, const char* singular)
{
    return count == 1 ? singular : plural;
}

Scenario overlappingGroups(int code)
{
    Scenario s;
    s.code = code;
    const bool kitten = code == 8;
    const int a = kitten ? randomInt(3, 4) : randomInt(4, 7);
    const int b = kitten ? randomInt(3, 4) : randomInt(4, 7);
    // x stops at a - 1 and y at b - 1, so both groups have members with the property and members
    // without it. Each of the four closings then describes events that share an outcome.
    const int x = randomInt(1, a - 1);
    const int y = randomInt(1, b - 1);
    const int n = a + b;
    const int variant = oneOfFour();
    const TwoGroups& group = kTwoGroups[code - 3];
    switch (code) {
    case 3:
    case 5:
    case 7:
        s.text = fillTemplate(group.opening, {words(a), words(b), capitalWords(x), words(y)});
        break;
    case 4:
    case 6:
        s.text =
            fillTemplate(group.opening, {words(n), words(a), words(b), capitalWords(x), words(y)});
        break;
    default:
        s.text = fillTemplate(group.opening,
                              {words(x), kittens(x, "gray females", "gray female"), words(a - x),
                               kittens(a - x, "gray males", "gray male"), words(y),
                               kittens(y, "black females", "black female"), words(b - y),
                               kittens(b - y, "black males", "black male")});
        break;
    }
    s.text += group.closing[variant];
    int favourable = 0;
    switch (variant) {
    case 0:
        // Counted by what fails: "A or not the property" misses just the y members of B that have
        // it. With a = 5, b = 4 and y = 1 that leaves 8 of 9.
        favourable = n - y;
        break;
    case 1:
        favourable = n - x;
        break;
    case 2:
        // The whole of A plus the members of B with the property. The x members of A that have it
        // are already in a and must not be added again: a = 5, b = 4, x = 2, y = 1 gives 6 of 9.
        favourable = a + y;
        break;
    default:
        favourable = b + x;
        break;
    }
    s.probability = quotient(favourable, n);
    s.numbers[0] = a;
    s.numbers[1] = b;
    s.numbers[2] = x;
    s.numbers[3] = y;
    return s;
}

// ---- Events that share nothing ----

// Two different numbers 1 .. m, smaller first.
bool drawTwoDifferent(int m, int& lo, int& hi, MAttemptBudget& budget)
{
    const int u = randomInt(1, m);
    int v = randomInt(1, m);
    // The first pair is free and each redraw costs one attempt. lo and hi are written only once
    // the numbers differ.
    while (v == u) {
        if (!budget.spend())
            return false;
        v = randomInt(1, m);
    }
    // Sorted, so drawing 5 then 3 gives the same text and numbers as 3 then 5.
    lo = qMin(u, v);
    hi = qMax(u, v);
    return true;
}

bool exclusiveOutcomes(Scenario& s, MAttemptBudget& budget)
{
    // m is the number of equally likely outcomes: 6 for the die, 4 to 8 for the spinner and the
    // jar, 12 to 15 pages for the magazine.
    int m = 6;
    if (s.code == 2 || s.code == 3)
        m = randomInt(4, 8);
    else if (s.code == 4)
        m = randomInt(12, 15);
    int lo = 0, hi = 0;
    if (!drawTwoDifferent(m, lo, hi, budget))
        return false;
    switch (s.code) {
    case 1:
        s.text = fillTemplate("You roll a fair six-sided die.  The die shows a %s or a %s",
                              {words(lo), words(hi)});
        break;
    case 2:
        s.text = fillTemplate("A spinner has an equal chance of landing on each of its %s "
                              "numbered regions.  After spinning, it lands in region %s or %s.",
                              {words(m), words(lo), words(hi)});
        break;
    case 3:
        s.text = fillTemplate("A jar contains %s balls, numbered from one to %s.  You randomly "
                              "pick a ball.  It is numbered %s or %s.",
                              {words(m), words(m), words(lo), words(hi)});
        break;
    default:
        s.text = fillTemplate("A magazine contains %s pages.  You open to a random page.  The "
                              "page number is %s or %s.",
                              {words(m), words(lo), words(hi)});
        break;
    }
    // The two numbers differ, so two of the m outcomes count, for example 2/13 for a magazine of
    // 13 pages.
    s.probability = quotient(2, m);
    s.numbers[0] = m;
    s.numbers[1] = lo;
    s.numbers[2] = hi;
    return true;
}

// Three groups; the first two named (the first and third for the kittens).
void exclusiveGroups(Scenario& s)
{
    const bool kitten = s.code == 11;
    // No group is smaller than 2, so the fixed plurals in the texts hold.
    const int r1 = kitten ? randomInt(2, 3) : randomInt(3, 5);
    const int r2 = kitten ? 2 : randomInt(3, 5);
    const int r3 = kitten ? randomInt(2, 3) : randomInt(3, 5);
    const int n = r1 + r2 + r3;
    switch (s.code) {
    case 5:
        s.text = fillTemplate("A bag contains %s red marbles, %s blue marbles, and %s yellow "
                              "marbles.  You randomly pick a marble.  The marble is red or blue.",
                              {words(r1), words(r2), words(r3)});
        break;
    case 6:
        s.text = fillTemplate("There are %s shirts in your closet, %s blue, %s green, and %s "
                              "red.  You randomly select one to wear.  It is blue or green.",
                              {words(n), words(r1), words(r2), words(r3)});
        break;
    case 7:
        s.text = fillTemplate("A basket contains %s apples, %s peaches, and %s pears.  You "
                              "randomly select a piece of fruit.  It is an apple or a peach.",
                              {words(r1), words(r2), words(r3)});
        break;
    case 8:
        s.text = fillTemplate("There are %s nickels, %s dimes, and %s quarters in your pocket.  "
                              "You randomly pick a coin.  It is a nickel or a dime.",
                              {words(r1), words(r2), words(r3)});
        break;
    case 9:
        s.text = fillTemplate("A box of chocolates contains %s milk chocolates, %s dark "
                              "chocolates, and %s white chocolates.  You randomly select a "
                              "chocolate.  It is a milk chocolate or a dark chocolate.",
                              {words(r1), words(r2), words(r3)});
        break;
    case 10:
        s.text = fillTemplate("A cooler contains %s bottles of sports drink: %s lemon-lime "
                              "flavored, %s orange flavored, and %s fruit-punch flavored.  You "
                              "randomly grab a bottle.  It is a lemon-lime or an orange.",
                              {words(n), words(r1), words(r2), words(r3)});
        break;
    default:
        s.text = fillTemplate("A litter of kittens consists of %s gray kittens, %s black "
                              "kittens, and %s mixed-color kittens.  You randomly pick one "
                              "kitten.  The kitten is gray or mixed-color.",
                              {words(r1), words(r2), words(r3)});
        break;
    }
    // Must follow the closing sentence, which names the first and third groups for the kittens and
    // the first two otherwise. 3 gray, 2 black and 2 mixed-color kittens give 3/7 + 2/7.
    const int second = kitten ? r3 : r2;
    s.probability = MExpression(MExpression::Sum, new MExpression(quotient(r1, n)),
                                new MExpression(quotient(second, n)));
    s.numbers[0] = r1;
    s.numbers[1] = r2;
    s.numbers[2] = r3;
}

} // namespace

Scenario drawOverlapping()
{
    int code = randomInt(1, 8);
    // Raises the share of the numbered items: 25 % plus an eighth of the other 75 % is about 34 %,
    // against about 9 % for each of the other codes.
    if (percentChance(25))
        code = 2;
    if (code == 1)
        return overlappingDie();
    if (code == 2)
        return overlappingNumberedItems();
    return overlappingGroups(code);
}

bool drawExclusive(Scenario& out, MAttemptBudget& budget)
{
    // A local draft, so out keeps its old content when the budget runs out.
    Scenario s;
    s.code = randomInt(1, 11);
    if (s.code <= 4) {
        if (!exclusiveOutcomes(s, budget))
            return false;
    } else {
        exclusiveGroups(s);
    }
    out = std::move(s);
    return true;
}

} // namespace MutuallyExclusiveScenarios
