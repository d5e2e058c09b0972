/*
 * Reads a probability story back into numbers, works out its probability and whether its events
 * are dependent, and holds an answer against both. readQuestion() finds from the directions which
 * parts an answer must have, and readStory() looks for the one wording in kStories that fits the
 * whole text. That row's function plays the story on a Model, which gathers the probability, the
 * dependence and the first fault. isRight() and answerFormFault() then take an answer apart with
 * the same readChoice(), so both need a successful readQuestion() before them.
 */
#include "IndependenceWordProblemsCheck.h"

#include "CombinatoricsWordProblemsCheck.h"
#include "CountingReader.h"
#include "MApproximation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QRegularExpression>

#include <cmath>
#include <initializer_list>
#include <numeric>
#include <vector>

namespace {

using Fraction = IndependenceWordProblemsCheck::Fraction;
using Numbers = std::vector<int>;

// The position in this table is the complexity: 0 asks for the word, 1 for the probability, 2 for
// both. The texts are compared whole, down to the two blanks before "Then" in the last one.
const char* const kDirections[] = {
    "Determine whether the scenario involves independent or dependent events.",
    "Find the probability.",
    "Determine whether the scenario involves independent or dependent events.  Then find the "
    "probability.",
};
// Compared exactly, capital letter included.
const char kIndependent[] = "Independent";
const char kDependent[] = "Dependent";
const char kSeparator[] = ";   ";

// Divides by the greatest common divisor, so 3/6 becomes 1/2. A divisor of 0 or 1 leaves the pair
// as it is, which also avoids a division by zero for 0/0.
Fraction reduced(qint64 numerator, qint64 denominator)
{
    const qint64 divisor = std::gcd(numerator, denominator);
    return divisor > 1 ? Fraction{numerator / divisor, denominator / divisor}
                       : Fraction{numerator, denominator};
}

// What a story says happens, event by event: each event multiplies the probability by its
// chance. Picking from a mixture without putting back changes the mixture, and two such picks in
// a row are dependent events; everything else (fair coins, dice, spinners, picks put back or
// from separate bags) leaves the chances of the later events as they were.
class Model
{
public:
    // Starts at certainty; each event multiplies into it, and it stays in lowest terms throughout.
    Fraction probability{1, 1};
    // Set only by pick(), and not cleared again, so a later independent stage cannot undo it.
    bool dependent = false;
    // Single flips, rolls, spins or picks, not calls: coin(3) adds three.
    int events = 0;
    // Empty as long as the story makes sense. The probability may only be used while this is
    // empty, since some calls go on multiplying after a fault.
    QString fault;

    // Heads or tails makes no difference: a fixed outcome has the chance 1/2 per flip, so two
    // flips give 1/4 whichever faces the story names.
    void coin(int times) { trial(1, 2, times, QStringLiteral("coin flips")); }
    // Three of the six faces are even, three odd.
    void even(int times) { trial(3, 6, times, QStringLiteral("die rolls")); }
    // Kept apart from even() so that the table reads like the stories; the arithmetic is the same.
    void odd(int times) { trial(3, 6, times, QStringLiteral("die rolls")); }
    // One roll with a given number on top. The number comes from a word in the story, so it is
    // checked against 1 to 6 here.
    void face(int shown)
    {
        if (shown < 1 || shown > 6)
            fail(QStringLiteral("a die showing %1").arg(shown));
        trial(1, 6, 1, QStringLiteral("die rolls"));
    }
    void region(int regions, int shown) { spins(regions, 1, shown); }
    // The same region on each of several spins: 4 regions and 3 spins give 1/64. The region has to
    // exist on the spinner, and a spinner of one region is refused because its outcome would be
    // certain.
    void spins(int regions, int times, int shown)
    {
        if (regions < 2 || shown < 1 || shown > regions)
            fail(QStringLiteral("region %1 of a spinner of %2 regions").arg(shown).arg(regions));
        trial(1, regions, times, QStringLiteral("spins"));
    }
    // The total the story states is the sum of its parts.
    void total(int shown, std::initializer_list<int> parts)
    {
        // The check adds no event. Rows call it before their picks, and pick() does nothing once a
        // fault is recorded.
        const int sum = std::accumulate(parts.begin(), parts.end(), 0);
        if (shown != sum)
            fail(QStringLiteral("a total of %1 for parts adding up to %2").arg(shown).arg(sum));
    }
    // Picks of the kinds listed, in order, from a mixture with these counts of each kind.
    void with(std::vector<int> counts, std::initializer_list<int> picks)
    {
        // Each pick sees the full mixture: counts {5, 3} and picks {0, 1} give 5/8 * 3/8 = 15/64,
        // independent.
        pick(std::move(counts), picks, true);
    }
    void without(std::vector<int> counts, std::initializer_list<int> picks)
    {
        // Each pick shrinks the mixture: the same counts and picks give 5/8 * 3/7 = 15/56,
        // dependent.
        pick(std::move(counts), picks, false);
    }

private:
    void fail(const QString& why)
    {
        // Keeps the first fault, as later ones are often mere consequences of it.
        if (fault.isEmpty())
            fault = why;
    }
    void multiply(qint64 numerator, qint64 denominator)
    {
        // Reducing after each factor keeps the numbers small and means the final fraction needs no
        // further step before it is compared.
        probability =
            reduced(probability.numerator * numerator, probability.denominator * denominator);
    }
    // Repeats one event whose chance stays the same. A count outside 1 to 20 becomes a fault and
    // leaves probability and events untouched; within it, 20 coin flips reach 1/1048576.
    void trial(int favourable, int outcomes, int times, const QString& what)
    {
        if (times < 1 || times > 20) {
            fail(QStringLiteral("%1 %2").arg(times).arg(what));
            return;
        }
        for (int i = 0; i < times; ++i)
            multiply(favourable, outcomes);
        events += times;
    }
    // Plays a series of draws from one mixture. The counts arrive by value because they are used
    // up along the way, and each entry of picks is an index into them.
    void pick(std::vector<int> counts, std::initializer_list<int> picks, bool putBack)
    {
        // A kind with no pieces would contradict a story that names it, so each count must be at
        // least 1.
        for (int count : counts) {
            if (count < 1)
                fail(QStringLiteral("a mixture with %1 of a kind").arg(count));
        }
        // Also stops for faults recorded earlier, for instance by total().
        if (!fault.isEmpty())
            return;
        for (int kind : picks) {
            // Summed afresh for each pick, since without putting back the total falls by one every
            // time.
            const int all = std::accumulate(counts.begin(), counts.end(), 0);
            // Catches stories that cannot happen: counts {1, 3} and picks {0, 0} without putting
            // back leave none of kind 0 for the second pick. With putting back the counts stay at
            // 1 or more and this cannot occur.
            if (counts[kind] < 1) {
                fail(QStringLiteral("a pick of a kind none is left of"));
                return;
            }
            multiply(counts[kind], all);
            if (!putBack)
                --counts[kind];
        }
        events += int(picks.size());
        // A single draw has no earlier draw to depend on, so the flag needs at least two picks
        // from the same mixture.
        if (!putBack && picks.size() > 1)
            dependent = true;
    }
};

// One row of the table: a wording and what it means. The two belong together, since the function
// reads the captured numbers by position.
struct Story
{
    // Anchored at both ends, so the whole statement must fit and not just a part of it.
    const char* pattern;
    // A plain function pointer, which the table's lambdas convert to because they capture nothing.
    // n[0] is the first captured group; the index is not checked, so a row may only use as many
    // numbers as its pattern captures.
    void (*model)(const Numbers& n, Model& m);
};

// Every wording the topic tells, its numbers captured in order.
const Story kStories[] = {
    {"^You flip a coin twice\\. The first flip lands heads-up and the second flip lands "
     "tails-up\\.$",
     [](const Numbers&, Model& m) { m.coin(2); }},
    {"^You flip a coin twice\\. The first flip lands tails-up and the second flip lands "
     "heads-up\\.$",
     [](const Numbers&, Model& m) { m.coin(2); }},
    {"^You flip a coin twice\\. The first flip lands heads-up and the second flip also lands "
     "heads-up\\.$",
     [](const Numbers&, Model& m) { m.coin(2); }},
    {"^You flip a coin twice\\. The first flip lands tails-up and the second flip also lands "
     "tails-up\\.$",
     [](const Numbers&, Model& m) { m.coin(2); }},
    {"^You flip a coin and then roll a fair six-sided die\\. The coin lands heads-up and the die "
     "shows an even number\\.$",
     [](const Numbers&, Model& m) {
         // Two stages multiply: 1/2 for the coin and 3/6 for the die give 1/4.
         m.coin(1);
         m.even(1);
     }},
    {"^You flip a coin and then roll a fair six-sided die\\. The coin lands tails-up and the die "
     "shows an odd number\\.$",
     [](const Numbers&, Model& m) {
         m.coin(1);
         m.odd(1);
     }},
    {"^You flip a coin and then roll a fair six-sided die\\. The coin lands heads-up and the die "
     "shows a (\\w+)\\.$",
     [](const Numbers& n, Model& m) {
         // Comes to 1/2 * 1/6 = 1/12 for whichever face is named.
         m.coin(1);
         m.face(n[0]);
     }},
    {"^You roll a fair six-sided die twice\\. The first roll shows a (\\w+) and the second roll "
     "shows a (\\w+)\\.$",
     [](const Numbers& n, Model& m) {
         // Each face is checked on its own, and two rolls give 1/36.
         m.face(n[0]);
         m.face(n[1]);
     }},
    {"^A spinner has an equal chance of landing on each of its (\\w+) numbered regions\\. You spin "
     "twice\\. The first spin lands in region (\\w+) and the second spin lands in region "
     "(\\w+)\\.$",
     [](const Numbers& n, Model& m) {
         // Both spins share the spinner size n[0] but name their own region; with 5 regions the
         // result is 1/25.
         m.region(n[0], n[1]);
         m.region(n[0], n[2]);
     }},
    {"^A bag contains (\\w+) red marbles and (\\w+) blue marbles\\. You randomly pick a marble and "
     "then return it to the bag before picking another marble\\. The first marble is red and the "
     "second marble is blue\\.$",
     [](const Numbers& n, Model& m) {
         // The picks follow the order in which the text lists the kinds: 0 is red and 1 is blue.
         m.with({n[0], n[1]}, {0, 1});
     }},
    {"^A bag contains (\\w+) red marbles and (\\w+) blue marbles\\. You randomly pick a marble and "
     "then return it to the bag before picking another marble\\. Both the first and second marbles "
     "are red\\.$",
     [](const Numbers& n, Model& m) {
         // The same kind twice with putting back squares its chance: 5 red and 3 blue give 25/64.
         m.with({n[0], n[1]}, {0, 0});
     }},
    {"^A bag contains (\\w+) red marbles and (\\w+) blue marbles\\. Another bag contains (\\w+) "
     "green marbles and (\\w+) yellow marbles\\. You randomly pick one marble from each bag\\. One "
     "marble is blue and one marble is yellow\\.$",
     [](const Numbers& n, Model& m) {
         // Two bags are two mixtures, so there are two calls with one pick each. Blue is the
         // second kind of the first bag and yellow the second of the other: 3 and 2, then 1 and 4,
         // give 2/5 * 4/5 = 8/25.
         m.with({n[0], n[1]}, {1});
         m.with({n[2], n[3]}, {1});
     }},
    {"^A basket contains (\\w+) apples and (\\w+) peaches\\. You randomly select a piece of fruit "
     "and then return it to the basket\\. Then you randomly select another piece of fruit\\. Both "
     "pieces of fruit are apples\\.$",
     [](const Numbers& n, Model& m) {
         m.with({n[0], n[1]}, {0, 0});
     }},
    {"^A basket contains (\\w+) apples and (\\w+) peaches\\. You randomly select a piece of fruit "
     "and then return it to the basket\\. Then you randomly select another piece of fruit\\. The "
     "first piece of fruit is an apple and the second piece is a peach\\.$",
     [](const Numbers& n, Model& m) {
         m.with({n[0], n[1]}, {0, 1});
     }},
    {"^There are (\\w+) nickels and (\\w+) dimes in your pocket\\. You randomly pick a coin out of "
     "your pocket and then return it to your pocket\\. Then you randomly pick another coin\\. Both "
     "times the coin is a nickel\\.$",
     [](const Numbers& n, Model& m) {
         m.with({n[0], n[1]}, {0, 0});
     }},
    {"^There are (\\w+) nickels and (\\w+) dimes in your pocket\\. You randomly pick a coin out of "
     "your pocket and then return it to your pocket\\. Then you randomly pick another coin\\. The "
     "first coin is a nickel and the second coin is a dime\\.$",
     [](const Numbers& n, Model& m) {
         m.with({n[0], n[1]}, {0, 1});
     }},
    {"^You select a card from a standard shuffled deck of 52 cards\\. You return the card, "
     "shuffle, and then select another card\\. Both times the card is a diamond\\. \\(Note that 13 "
     "of the 52 cards are diamonds\\.\\)$",
     [](const Numbers&, Model& m) {
         // The deck is fixed by the text, so nothing is captured: 13 diamonds against 39 other
         // cards, and (13/52)^2 = 1/16.
         m.with({13, 39}, {0, 0});
     }},
    {"^A cooler contains (\\w+) bottles of sports drink: (\\w+) lemon-lime flavored, (\\w+) orange "
     "flavored, and (\\w+) fruit-punch flavored\\. You randomly grab a bottle\\. Then you return "
     "the bottle to the cooler, mix up the bottles, and randomly select another bottle\\. Both "
     "times you get a lemon-lime drink\\.$",
     [](const Numbers& n, Model& m) {
         // The first number captured is the stated total, so the kinds begin at n[1].
         m.total(n[0], {n[1], n[2], n[3]});
         m.with({n[1], n[2], n[3]}, {0, 0});
     }},
    {"^A cooler contains (\\w+) bottles of sports drink: (\\w+) lemon-lime flavored, (\\w+) orange "
     "flavored, and (\\w+) fruit-punch flavored\\. You randomly grab a bottle\\. Then you return "
     "the bottle to the cooler, mix up the bottles, and randomly select another bottle\\. The "
     "first time, you get a lemon-lime drink\\. The second time, you get a fruit-punch\\.$",
     [](const Numbers& n, Model& m) {
         m.total(n[0], {n[1], n[2], n[3]});
         // Index 2 is the third flavour listed, fruit-punch; orange at 1 only adds to the total.
         m.with({n[1], n[2], n[3]}, {0, 2});
     }},
    {"^You select two cards from a standard shuffled deck of 52 cards\\. Both selected cards are "
     "diamonds\\. \\(Note that 13 of the 52 cards are diamonds\\.\\)$",
     [](const Numbers&, Model& m) {
         // The second diamond comes from a smaller deck: 13/52 * 12/51 = 1/17, against 1/16 when
         // the card is returned.
         m.without({13, 39}, {0, 0});
     }},
    {"^A bag contains (\\w+) red marbles and (\\w+) blue marbles\\. You randomly pick a marble and "
     "then pick a second marble without returning the marbles to the bag\\. The first marble is "
     "red and the second marble is blue\\.$",
     [](const Numbers& n, Model& m) {
         m.without({n[0], n[1]}, {0, 1});
     }},
    {"^A bag contains (\\w+) red marbles and (\\w+) blue marbles\\. You randomly pick a marble and "
     "then pick a second marble without returning the marbles to the bag\\. Both marbles are "
     "red\\.$",
     [](const Numbers& n, Model& m) {
         // With 5 red and 3 blue the second factor drops to 4/7, which gives 5/8 * 4/7 = 5/14.
         m.without({n[0], n[1]}, {0, 0});
     }},
    {"^There are (\\w+) boys and (\\w+) girls in a class\\. The teacher randomly selects one "
     "student to answer a question\\. Later, the teacher randomly selects a different student to "
     "answer another question\\. The first student is a boy and the second student is a girl\\.$",
     [](const Numbers& n, Model& m) {
         // A different student the second time means that the first one is not put back.
         m.without({n[0], n[1]}, {0, 1});
     }},
    {"^There are (\\w+) shirts in your closet, (\\w+) blue and (\\w+) green\\. You randomly select "
     "one to wear on Monday and then a different one on Tuesday\\. You wear blue shirts both "
     "days\\.$",
     [](const Numbers& n, Model& m) {
         // The total is stated before the colours. For 9 shirts, 4 blue and 5 green, the result is
         // 4/9 * 3/8 = 1/6.
         m.total(n[0], {n[1], n[2]});
         m.without({n[1], n[2]}, {0, 0});
     }},
    {"^There are (\\w+) shirts in your closet, (\\w+) blue and (\\w+) green\\. You randomly select "
     "one to wear on Monday and then a different one on Tuesday\\. You wear a blue shirt on Monday "
     "and a green shirt on Tuesday\\.$",
     [](const Numbers& n, Model& m) {
         m.total(n[0], {n[1], n[2]});
         m.without({n[1], n[2]}, {0, 1});
     }},
    {"^A basket contains (\\w+) apples and (\\w+) peaches\\. You randomly select one piece of "
     "fruit and eat it\\. Then you randomly select another piece of fruit\\. The first piece of "
     "fruit is an apple and the second piece is a peach\\.$",
     [](const Numbers& n, Model& m) {
         // Fruit that is eaten does not return to the basket, hence without().
         m.without({n[0], n[1]}, {0, 1});
     }},
    {"^A basket contains (\\w+) apples and (\\w+) peaches\\. You randomly select one piece of "
     "fruit and eat it\\. Then you randomly select another piece of fruit\\. Both pieces of fruit "
     "are apples\\.$",
     [](const Numbers& n, Model& m) {
         m.without({n[0], n[1]}, {0, 0});
     }},
    {"^There are (\\w+) nickels and (\\w+) dimes in your pocket\\. You randomly pick a coin out of "
     "your pocket and place it on a counter\\. Then you randomly pick another coin\\. The first "
     "coin is a nickel and the second coin is a dime\\.$",
     [](const Numbers& n, Model& m) {
         // A coin laid on the counter is out of the pocket for the second pick.
         m.without({n[0], n[1]}, {0, 1});
     }},
    {"^There are (\\w+) nickels and (\\w+) dimes in your pocket\\. You randomly pick a coin out of "
     "your pocket and place it on a counter\\. Then you randomly pick another coin\\. Both coins "
     "are nickels\\.$",
     [](const Numbers& n, Model& m) {
         m.without({n[0], n[1]}, {0, 0});
     }},
    {"^A box of chocolates contains (\\w+) milk chocolates and (\\w+) dark chocolates\\. You "
     "randomly pick a chocolate and eat it\\. Then you randomly pick another piece\\. The first "
     "piece is milk chocolate and the second piece is dark chocolate\\.$",
     [](const Numbers& n, Model& m) {
         m.without({n[0], n[1]}, {0, 1});
     }},
    {"^A box of chocolates contains (\\w+) milk chocolates and (\\w+) dark chocolates\\. You "
     "randomly pick a chocolate and eat it\\. Then you randomly pick another piece\\. Both pieces "
     "are milk chocolate\\.$",
     [](const Numbers& n, Model& m) {
         m.without({n[0], n[1]}, {0, 0});
     }},
    {"^A cooler contains (\\w+) bottles of sports drink: (\\w+) lemon-lime flavored and (\\w+) "
     "orange flavored\\. You randomly grab a bottle and give it to your friend\\. Then, you "
     "randomly grab a bottle for yourself\\. Your friend gets a lemon-lime and you get an "
     "orange\\.$",
     [](const Numbers& n, Model& m) {
         // The friend's bottle is gone before the second grab, so the order of the picks is
         // friend, then you.
         m.total(n[0], {n[1], n[2]});
         m.without({n[1], n[2]}, {0, 1});
     }},
    {"^A cooler contains (\\w+) bottles of sports drink: (\\w+) lemon-lime flavored and (\\w+) "
     "orange flavored\\. You randomly grab a bottle and give it to your friend\\. Then, you "
     "randomly grab a bottle for yourself\\. You and your friend both get lemon-lime\\.$",
     [](const Numbers& n, Model& m) {
         m.total(n[0], {n[1], n[2]});
         m.without({n[1], n[2]}, {0, 0});
     }},
    {"^Your sock drawer has (\\w+) white socks, (\\w+) brown socks, and (\\w+) black socks\\. You "
     "randomly pick two socks and get a matching pair of black socks\\.$",
     [](const Numbers& n, Model& m) {
         // Black is the third kind listed, so a pair of black socks is index 2 twice: 4 white, 2
         // brown and 4 black give 4/10 * 3/9 = 2/15.
         m.without({n[0], n[1], n[2]}, {2, 2});
     }},
    {"^Your sock drawer has (\\w+) white socks, (\\w+) brown socks, and (\\w+) black socks\\. You "
     "randomly pick a sock and put it on your left foot and then pick another sock and put it on "
     "your right foot\\. You leave the house with a white sock on your left foot and a brown sock "
     "on your right foot\\.$",
     [](const Numbers& n, Model& m) {
         // Left and right foot fix the order, so white then brown counts once and is not doubled
         // for the reverse order.
         m.without({n[0], n[1], n[2]}, {0, 1});
     }},
    {"^You flip a coin (\\w+) times\\. The coin lands heads-up every time\\.$",
     [](const Numbers& n, Model& m) { m.coin(n[0]); }},
    {"^You flip a coin (\\w+) times\\. The coin lands heads-up the first (\\w+) times and then "
     "lands tails-up the remaining (\\w+) times\\.$",
     [](const Numbers& n, Model& m) {
         // The two runs must add up to the stated number of flips: 5 = 3 + 2 gives 1/8 * 1/4 =
         // 1/32.
         m.total(n[0], {n[1], n[2]});
         m.coin(n[1]);
         m.coin(n[2]);
     }},
    {"^You roll a fair six-sided die (\\w+) times\\. The die shows an even number every time\\.$",
     [](const Numbers& n, Model& m) { m.even(n[0]); }},
    {"^You roll a fair six-sided die (\\w+) times\\. The die shows an even number the first (\\w+) "
     "time and an odd number the remaining (\\w+) times\\.$",
     [](const Numbers& n, Model& m) {
         // Same scheme with the die: the stated rolls are split into a run of even and a run of
         // odd numbers, each roll with chance 3/6.
         m.total(n[0], {n[1], n[2]});
         m.even(n[1]);
         m.odd(n[2]);
     }},
    {"^A spinner has an equal chance of landing on each of its (\\w+) numbered regions\\. You spin "
     "(\\w+) times\\. Each spins lands in region (\\w+)\\.$",
     [](const Numbers& n, Model& m) { m.spins(n[0], n[1], n[2]); }},
    {"^A spinner has an equal chance of landing on each of its (\\w+) numbered regions\\. You spin "
     "(\\w+) times\\. The first spin lands in region one and the remaining spins lands in region "
     "(\\w+)\\.$",
     [](const Numbers& n, Model& m) {
         // The first region is a word in the pattern itself and not a captured number, so it is
         // given as 1.
         m.region(n[0], 1);
         // One spin is already used by the call above. A story of a single spin would leave 0
         // here, which trial() turns into a fault.
         m.spins(n[0], n[1] - 1, n[2]);
     }},
    {"^You flip a coin (\\w+) times and then roll a fair six-sided die (\\w+) times\\. The coin "
     "lands heads-up every time and the die shows an even number every time\\.$",
     [](const Numbers& n, Model& m) {
         // The two counts are separate: 2 flips and 3 rolls give 1/4 * 1/8 = 1/32, with five
         // events.
         m.coin(n[0]);
         m.even(n[1]);
     }},
    {"^You flip a coin (\\w+) times and then roll a fair six-sided die (\\w+) times\\. The coin "
     "lands tails-up every time and the die shows an odd number every time\\.$",
     [](const Numbers& n, Model& m) {
         m.coin(n[0]);
         m.odd(n[1]);
     }},
    {"^You flip a coin (\\w+) times and then roll a fair six-sided die once\\. The coin lands "
     "heads-up every time and the die shows a (\\w+)\\.$",
     [](const Numbers& n, Model& m) {
         // The coin repeats but the die is rolled once, so n[1] is the face shown and not a count.
         m.coin(n[0]);
         m.face(n[1]);
     }},
    {"^You flip a coin (\\w+) times and then roll a fair six-sided die once\\. The coin lands "
     "tails-up every time and the die shows a (\\w+)\\.$",
     [](const Numbers& n, Model& m) {
         m.coin(n[0]);
         m.face(n[1]);
     }},
    {"^A bag contains (\\w+) red marbles, (\\w+) blue marbles, and (\\w+) yellow marbles\\. Three "
     "times, you randomly pick a marble, return it to the bag, and then mix the marbles\\. The "
     "first marble is red, the second marble is blue, and the third marble is yellow\\.$",
     [](const Numbers& n, Model& m) {
         // Three picks from an unchanged bag: 2 red, 3 blue and 5 yellow give 30/1000 = 3/100.
         m.with({n[0], n[1], n[2]}, {0, 1, 2});
     }},
    {"^A basket contains (\\w+) apples and (\\w+) peaches\\. Three times, you randomly select a "
     "piece of fruit, return it to the basket, and then mix the fruit\\. All three times, the "
     "fruit is an apple\\.$",
     [](const Numbers& n, Model& m) {
         m.with({n[0], n[1]}, {0, 0, 0});
     }},
    {"^A basket contains (\\w+) apples and (\\w+) peaches\\. Three times, you randomly select a "
     "piece of fruit, return it to the basket, and then mix the fruit\\. The first time, you get "
     "an apple\\. Then second and third times, you get peaches\\.$",
     [](const Numbers& n, Model& m) {
         // An apple, then peaches twice, each time from the full basket.
         m.with({n[0], n[1]}, {0, 1, 1});
     }},
    {"^There are (\\w+) nickels and (\\w+) dimes in your pocket\\. Three times, you randomly pick "
     "a coin out of your pocket, return it to your pocket, and then mix-up the change in your "
     "pocket\\. All three times, the coin is a nickel\\.$",
     [](const Numbers& n, Model& m) {
         m.with({n[0], n[1]}, {0, 0, 0});
     }},
    {"^There are (\\w+) nickels and (\\w+) dimes in your pocket\\. Three times, you randomly pick "
     "a coin out of your pocket, return it to your pocket, and then mix-up the change in your "
     "pocket\\. The first time, the coin is a nickel\\. The second time, it's a dime\\. The third "
     "time, it's a nickel\\.$",
     [](const Numbers& n, Model& m) {
         // The order nickel, dime, nickel is spelled out to follow the text, although with putting
         // back another order would give the same product.
         m.with({n[0], n[1]}, {0, 1, 0});
     }},
    {"^A cooler contains (\\w+) bottles of sports drink: (\\w+) lemon-lime flavored, (\\w+) orange "
     "flavored, and (\\w+) fruit-punch flavored\\. Three times, you randomly grab a bottle, return "
     "the bottle to the cooler, and then mix up the bottles\\. All three times you get a "
     "lemon-lime drink\\.$",
     [](const Numbers& n, Model& m) {
         m.total(n[0], {n[1], n[2], n[3]});
         m.with({n[1], n[2], n[3]}, {0, 0, 0});
     }},
    {"^A cooler contains (\\w+) bottles of sports drink: (\\w+) lemon-lime flavored, (\\w+) orange "
     "flavored, and (\\w+) fruit-punch flavored\\. Three times, you randomly grab a bottle, return "
     "the bottle to the cooler, and then mix up the bottles\\. The first time, you get a "
     "lemon-lime drink\\. The second and third times, you get fruit-punch\\.$",
     [](const Numbers& n, Model& m) {
         m.total(n[0], {n[1], n[2], n[3]});
         // Lemon-lime first, then fruit-punch twice; orange is not picked but belongs in the
         // total.
         m.with({n[1], n[2], n[3]}, {0, 2, 2});
     }},
    {"^A bag contains (\\w+) red marbles, (\\w+) blue marbles, and (\\w+) yellow marbles\\. You "
     "randomly pick three marbles without replacement\\. The first marble is red, the second "
     "marble is blue, and the third marble is yellow\\.$",
     [](const Numbers& n, Model& m) {
         // Compare the version with putting back: 2, 3 and 5 marbles now give 2/10 * 3/9 * 5/8 =
         // 1/24.
         m.without({n[0], n[1], n[2]}, {0, 1, 2});
     }},
    {"^A bag contains (\\w+) red marbles, (\\w+) blue marbles, and (\\w+) yellow marbles\\. You "
     "randomly pick three marbles without replacement\\. The first marble is red, the second "
     "marble is blue, and the third marble is red\\.$",
     [](const Numbers& n, Model& m) {
         // Red comes up again as the third pick and has lost one by then: 2, 3 and 5 marbles give
         // 2/10 * 3/9 * 1/8 = 1/120. A bag with one red marble is refused.
         m.without({n[0], n[1], n[2]}, {0, 1, 0});
     }},
    {"^There are (\\w+) boys and (\\w+) girls in a class\\. The teacher randomly selects three "
     "different students to answer questions\\. The first student is a boy, the second student is "
     "a girl, and the third student is also a girl\\.$",
     [](const Numbers& n, Model& m) {
         m.without({n[0], n[1]}, {0, 1, 1});
     }},
    {"^There are (\\w+) boys and (\\w+) girls in a class\\. The teacher randomly selects three "
     "different students to answer questions\\. The first student is a girl, the second student is "
     "a boy, and the third student is a girl\\.$",
     [](const Numbers& n, Model& m) {
         // Boys are index 0 because the text counts them first, even though the first student
         // picked is a girl.
         m.without({n[0], n[1]}, {1, 0, 1});
     }},
    {"^There are (\\w+) shirts in your closet, (\\w+) blue, (\\w+) green, and (\\w+) red\\. You "
     "randomly select a different shirt each day\\. You wear a blue shirt on Monday, a green shirt "
     "on Tuesday, and a red shirt on Wednesday\\.$",
     [](const Numbers& n, Model& m) {
         m.total(n[0], {n[1], n[2], n[3]});
         m.without({n[1], n[2], n[3]}, {0, 1, 2});
     }},
    {"^There are (\\w+) shirts in your closet, (\\w+) blue, (\\w+) green, and (\\w+) red\\. You "
     "randomly select a different shirt each day\\. You wear a blue shirt on Monday, Tuesday, and "
     "Wednesday\\.$",
     [](const Numbers& n, Model& m) {
         m.total(n[0], {n[1], n[2], n[3]});
         // Needs at least three blue shirts; with fewer, pick() finds none left and reports it.
         m.without({n[1], n[2], n[3]}, {0, 0, 0});
     }},
    {"^A basket contains (\\w+) apples, (\\w+) peaches, and (\\w+) pears\\. You randomly select "
     "and eat three pieces of fruit\\. The first piece of fruit is an apple, the second piece is a "
     "peach, and the third is a pear\\.$",
     [](const Numbers& n, Model& m) {
         m.without({n[0], n[1], n[2]}, {0, 1, 2});
     }},
    {"^A basket contains (\\w+) apples, (\\w+) peaches, and (\\w+) pears\\. You randomly select "
     "and eat three pieces of fruit\\. The first piece of fruit is an apple and the next two "
     "pieces are peaches\\.$",
     [](const Numbers& n, Model& m) {
         // The second peach is drawn after an apple and a peach have gone, so both its count and
         // the total have shrunk.
         m.without({n[0], n[1], n[2]}, {0, 1, 1});
     }},
    {"^There are (\\w+) nickels, (\\w+) dimes, and (\\w+) quarters in your pocket\\. You randomly "
     "pick three coins and place them on a counter\\. The first coin is a nickel, the second is a "
     "dime, and the third is a quarter\\.$",
     [](const Numbers& n, Model& m) {
         m.without({n[0], n[1], n[2]}, {0, 1, 2});
     }},
    {"^There are (\\w+) nickels, (\\w+) dimes, and (\\w+) quarters in your pocket\\. You randomly "
     "pick three coins and place them on a counter\\. The first two coins are a dimes, and the "
     "third is a quarter\\.$",
     [](const Numbers& n, Model& m) {
         // Starts with two dimes, index 1; nickels are not picked but still count in the total.
         m.without({n[0], n[1], n[2]}, {1, 1, 2});
     }},
    {"^A box of chocolates contains (\\w+) milk chocolates, (\\w+) dark chocolates, and (\\w+) "
     "white chocolates\\. You randomly select and eat three chocolates\\. The first piece is milk "
     "chocolate, the second is dark chocolate, and the third is white chocolate\\.$",
     [](const Numbers& n, Model& m) {
         m.without({n[0], n[1], n[2]}, {0, 1, 2});
     }},
    {"^A box of chocolates contains (\\w+) milk chocolates, (\\w+) dark chocolates, and (\\w+) "
     "white chocolates\\. You randomly select and eat three chocolates\\. The first piece is milk "
     "chocolate, the second is white chocolate, and the third is milk chocolate\\.$",
     [](const Numbers& n, Model& m) {
         // The white piece is index 2, and the second milk chocolate is drawn from one fewer than
         // at the start.
         m.without({n[0], n[1], n[2]}, {0, 2, 0});
     }},
    {"^A cooler contains (\\w+) bottles of sports drink: (\\w+) lemon-lime flavored, (\\w+) orange "
     "flavored, and (\\w+) fruit-punch flavored\\. You randomly grab a bottle for your coach, a "
     "bottle for your friend, and a bottle for yourself\\. Your coach gets a lemon-lime, your "
     "friend gets an orange, and you get a fruit-punch\\.$",
     [](const Numbers& n, Model& m) {
         m.total(n[0], {n[1], n[2], n[3]});
         m.without({n[1], n[2], n[3]}, {0, 1, 2});
     }},
    {"^A cooler contains (\\w+) bottles of sports drink: (\\w+) lemon-lime flavored, (\\w+) orange "
     "flavored, and (\\w+) fruit-punch flavored\\. You randomly grab a bottle for your coach, a "
     "bottle for your friend, and a bottle for yourself\\. Your coach and your friend get "
     "orange\\. You get a fruit-punch\\.$",
     [](const Numbers& n, Model& m) {
         m.total(n[0], {n[1], n[2], n[3]});
         // Coach and friend come first in the text, so orange is picked twice before the
         // fruit-punch.
         m.without({n[1], n[2], n[3]}, {1, 1, 2});
     }},
};

// A missing item, or one that is not plain text, gives an empty string, which readChoice() then
// reports as a wrong word or separator.
QString plain(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

// The relation item of a probability: the reduced fraction on the left, its value in
// thousandths on the right, "=" when that value is exact and "≈" otherwise.
bool readProbability(const MMathObject* item, Fraction& value, QString& fault)
{
    const MEquation* relation = nullptr;
    bool approximate = false;
    // The approximation is looked for first and remembered, as the sign used is tested against the
    // exactness of the decimal at the end.
    if (item && item->approximation()) {
        relation = item->approximation();
        approximate = true;
    } else if (item) {
        relation = item->equation();
    }
    if (!relation) {
        fault = QStringLiteral("the probability is not a fraction = or ≈ a decimal");
        return false;
    }
    const MExpression left = relation->leftSide();
    int numerator = 0, denominator = 0;
    // Both parts must be whole numbers, with the numerator at least 1 and below the denominator,
    // so 0 and 1 are refused as probabilities.
    if (left.kind != MExpression::Quotient || left.children.count() != 2 ||
        !left.children.at(0)->getInteger(numerator) ||
        !left.children.at(1)->getInteger(denominator) || numerator < 1 ||
        denominator <= numerator) {
        fault = QStringLiteral("the left side is not a fraction between 0 and 1");
        return false;
    }
    // Insisting on lowest terms lets isRight() compare numerators and denominators directly: 2/4
    // is turned down here and not taken for 1/2.
    if (std::gcd(numerator, denominator) != 1) {
        fault = QStringLiteral("the fraction %1/%2 is not reduced").arg(numerator).arg(denominator);
        return false;
    }
    // Filled before the decimal is examined, so a caller may rely on it only when the function
    // returns true.
    value = {numerator, denominator};
    double shown = 0;
    if (!relation->rightSide().evaluate(shown)) {
        fault = QStringLiteral("the right side is not a number");
        return false;
    }
    // Scaling by 1000 should give a whole number. The small tolerance allows for binary rounding,
    // while 0.0625 scales to 62.5 and is refused.
    const double scaled = shown * 1000;
    const qint64 thousandths = std::llround(scaled);
    if (std::fabs(scaled - double(thousandths)) > 1e-6) {
        fault = QStringLiteral("the decimal has more than three places");
        return false;
    }
    // Half a thousandth rounds up: 1/16 = 0.0625 shows as 0.063.
    const qint64 expected = (2000 * qint64(numerator) + denominator) / (2 * qint64(denominator));
    // The decimal is exact when the denominator divides 1000 times the numerator: 1/8 leaves no
    // remainder and is 125 thousandths, while 1/16 leaves 8. The 64-bit conversion keeps the
    // product from overflowing int for large numerators.
    const bool exact = (1000 * qint64(numerator)) % denominator == 0;
    // For 1/16 the expected value is (2000 + 16) / 32 = 63 in whole-number division, so both 0.062
    // and 0.064 are refused.
    if (thousandths != expected) {
        fault = QStringLiteral("%1/%2 shown as %3 thousandths, not %4")
                    .arg(numerator)
                    .arg(denominator)
                    .arg(thousandths)
                    .arg(expected);
        return false;
    }
    // Exactly one of the two may be true, so equal values mean the wrong sign: 1/8 needs "=" and
    // 1/3, shown as 0.333, needs "≈".
    if (approximate == exact) {
        fault = exact ? QStringLiteral("an exact decimal with the approximation sign")
                      : QStringLiteral("a rounded decimal with the equals sign");
        return false;
    }
    return true;
}

// What readChoice() found in an answer. Depending on the complexity one member may stay unset, so
// isRight() looks only at those that were asked for.
struct Shown
{
    QString word;
    Fraction value;
};

// The parts the complexity asks for: the word, the word, ";   " and the probability, or the
// probability alone.
bool readChoice(const MMathList& choice, int complexity, Shown& shown, QString& fault)
{
    // Only the combined form has three items, the separator being one of them.
    const int expectedCount = complexity == 0 ? 1 : complexity == 1 ? 1 : 3;
    if (choice.count() != expectedCount) {
        fault = QStringLiteral("%1 items where %2 belong").arg(choice.count()).arg(expectedCount);
        return false;
    }
    // Whenever a word is wanted it is the first item. Only the two known words pass; which of them
    // is right is left to isRight().
    if (complexity != 1) {
        shown.word = plain(choice.itemAt(0));
        if (shown.word != QLatin1String(kIndependent) && shown.word != QLatin1String(kDependent)) {
            fault = QStringLiteral("no kind of events: ") + shown.word;
            return false;
        }
    }
    if (complexity == 2 && plain(choice.itemAt(1)) != QLatin1String(kSeparator)) {
        fault = QStringLiteral("the word and the probability are not parted by \";   \"");
        return false;
    }
    if (complexity == 0)
        return true;
    // The last item serves both forms: index 0 when the probability stands alone, index 2 after
    // the word and the separator.
    return readProbability(choice.itemAt(choice.count() - 1), shown.value, fault);
}

} // namespace

int IndependenceWordProblemsCheck::storyCount()
{
    // Taken from the table itself, so a new row needs no change here.
    return int(std::size(kStories));
}

// Tries the wordings in table order and lets the first match decide: a fault after a match ends
// the search and no further row is tried. reading is written only on success.
bool IndependenceWordProblemsCheck::readStory(const QString& text, Reading& reading, QString& fault)
{
    // Compiled once: the check reads thousands of statements.
    static const std::vector<QRegularExpression> patterns = [] {
        // Filled in table order, because patterns[s] and kStories[s] are used as a pair below.
        std::vector<QRegularExpression> compiled;
        for (const Story& story : kStories)
            compiled.emplace_back(QString::fromLatin1(story.pattern));
        return compiled;
    }();
    for (int s = 0; s < storyCount(); ++s) {
        const QRegularExpressionMatch m = patterns[size_t(s)].match(text);
        if (!m.hasMatch())
            continue;
        Numbers numbers;
        // Group 0 is the whole match, so the numbers start at 1. Stories without groups pass an
        // empty list to their function.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            const int value = CountingReader::numberFromWord(m.captured(i));
            // The groups accept any word, so this is where a word that is no positive number gets
            // caught.
            if (value < 1) {
                fault = QStringLiteral("\"%1\" is no number in words: ").arg(m.captured(i)) + text;
                return false;
            }
            numbers.push_back(value);
        }
        // A fresh model for each story, so no probability or fault is carried over.
        Model model;
        kStories[s].model(numbers, model);
        // The model's fault is checked before its probability, which may be meaningless after a
        // fault.
        if (!model.fault.isEmpty()) {
            fault = model.fault + QStringLiteral(": ") + text;
            return false;
        }
        // An answer could not express such a probability either, as readProbability() wants a
        // fraction below 1.
        if (model.probability.numerator >= model.probability.denominator) {
            fault = QStringLiteral("a certain event: ") + text;
            return false;
        }
        reading.story = s;
        reading.dependent = model.dependent;
        reading.events = model.events;
        reading.probability = model.probability;
        return true;
    }
    fault = QStringLiteral("no story reads as: ") + text;
    return false;
}

bool IndependenceWordProblemsCheck::read(const MExpQuestion& question, const MGenerator& set,
                                         QString& fault)
{
    // The directions come from the generator and the story from the question, so both must belong
    // to the same set.
    return readQuestion(QString::fromUtf8(set.topicDirections().text()), question.statement(),
                        fault);
}

bool IndependenceWordProblemsCheck::readQuestion(const QString& directions,
                                                 const MMathList& statement, QString& fault)
{
    // Cleared first, so that unknown directions cannot leave the complexity of an earlier question
    // behind.
    m_complexity = -1;
    for (int c = 0; c < 3; ++c) {
        if (directions == QLatin1String(kDirections[c]))
            m_complexity = c;
    }
    if (m_complexity < 0) {
        fault = QStringLiteral("unknown directions: ") + directions;
        return false;
    }
    // Reset for the same reason: if the story cannot be read, nothing of the previous one remains.
    m_reading = Reading();
    return readStory(CombinatoricsWordProblemsCheck::statementText(statement), m_reading, fault);
}

bool IndependenceWordProblemsCheck::isRight(const MMathList& choice) const
{
    Shown shown;
    QString fault;
    // An answer in the wrong form is simply not right; the reason is dropped here and can be had
    // from answerFormFault().
    if (!readChoice(choice, m_complexity, shown, fault))
        return false;
    // The word is compared only when the directions ask for it, and the probability below
    // likewise.
    if (m_complexity != 1 &&
        shown.word != QLatin1String(m_reading.dependent ? kDependent : kIndependent))
        return false;
    // Comparing the members is enough because both fractions are in lowest terms, one through
    // reduced() and the other through the test in readProbability().
    if (m_complexity != 0 && (shown.value.numerator != m_reading.probability.numerator ||
                              shown.value.denominator != m_reading.probability.denominator))
        return false;
    return true;
}

QString IndependenceWordProblemsCheck::answerFormFault(const MMathList& answer) const
{
    Shown shown;
    QString fault;
    // Judges only the form: a well-formed answer with the wrong word or a wrong probability
    // returns an empty string here.
    return readChoice(answer, m_complexity, shown, fault) ? QString() : fault;
}
