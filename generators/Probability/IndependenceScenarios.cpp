/*
 * Builds the story and the answer of a compound probability question from rows of text.
 * catalogueOf picks one of four catalogues; makeScenario takes a row from it and draws the row's
 * counts a single time. Those counts fill the blanks of the story, the letters of the probability
 * formula and the two identity numbers, so the three agree. The rows hold draws and formulas in a
 * small notation that drawCounts, fillText and probabilityOf read character by character. A new
 * scenario is therefore a new row at the end of its table, provided it keeps to the notation and
 * the numbering.
 */
#include "IndependenceScenarios.h"

#include "RandomNumbers.h"
#include "TextAndDataHelpers.h"

#include <cstring>
#include <iterator>

namespace IndependenceScenarios {

namespace {

// One scenario as a row of its catalogue:
//   text         the story; each %s takes the next fill, in lower-case words
//   draws        "x:low:high" in draw order, both ends included; high may name a count drawn
//                before ("b:1:a"); "*2" doubles the count once drawn
//   fills        the letters whose values fill the %s from left to right; T is the total of the
//                counts drawn
//   probability  the compound event's probability over the letters, as the story reads
//   ids          the two letters of the identity counts, 0 for none
struct Row
{
    // Counts from 1 and equals the row's place in its table: makeScenario finds the row at number
    // - 1 and reports this field back. A row inserted in the middle means renumbering the later
    // ones, and their old numbers then name other stories.
    int number;
    // Filled by fillText and not by a printf-style call, so a percent sign without an s after it
    // is copied as it stands. The wording and the probability must describe the same event,
    // because nothing in the code compares them.
    const char* text;
    // An empty string draws nothing and leaves the letters and T at 0, which suits stories with
    // fixed numbers such as two coin flips. The ranges also keep the formulas meaningful: where a
    // shirt of one colour is worn on three days the formula has the factor (a-2), and a starts at
    // 3, so that factor is at least 1.
    const char* draws;
    // Needs one letter for each %s, in the order of the story, which may differ from the order of
    // the draws: "Tabc" names the total first and then its parts.
    const char* fills;
    // Without replacement each later factor has a smaller total, and a smaller count when the same
    // kind is taken again. For "a/T*(a-1)/(T-1)" with a = 5 and b = 3 the total is 8 and the
    // probability is 5/8 * 4/7 = 5/14. T fits only where the counts drawn form one pool; the story
    // with two bags writes (a+b) and (c+d) instead.
    const char* probability;
    // Must hold two characters, since makeScenario reads both. The digit 0 is not a count letter,
    // so it yields 0: "a0" gives the value of a and then 0. Rows with three or four counts name
    // just a and b here, so two draws that differ only in c have the same identity counts.
    const char* ids;
};

// Two events, independent.
const Row kTwoIndependent[] = {
    {1, "You flip a coin twice.  The first flip lands heads-up and the second flip lands tails-up.",
     "", "", "1/4", "00"},
    {2, "You flip a coin twice.  The first flip lands tails-up and the second flip lands heads-up.",
     "", "", "1/4", "00"},
    {3,
     "You flip a coin twice.  The first flip lands heads-up and the second flip also lands "
     "heads-up.",
     "", "", "1/4", "00"},
    {4,
     "You flip a coin twice.  The first flip lands tails-up and the second flip also lands "
     "tails-up.",
     "", "", "1/4", "00"},
    {5,
     "You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die "
     "shows an even number.",
     "", "", "1/4", "00"},
    {6,
     "You flip a coin and then roll a fair six-sided die.  The coin lands tails-up and the die "
     "shows an odd number.",
     "", "", "1/4", "00"},
    {7,
     "You flip a coin and then roll a fair six-sided die.  The coin lands heads-up and the die "
     "shows a %s.",
     "a:1:6", "a", "1/12", "00"},
    {8,
     "You roll a fair six-sided die twice.  The first roll shows a %s and the second roll shows a "
     "%s.",
     "a:1:6 b:1:6", "ab", "1/36", "00"},
    {9,
     "A spinner has an equal chance of landing on each of its %s numbered regions.  You spin "
     "twice.  The first spin lands in region %s and the second spin lands in region %s.",
     "a:4:8 b:1:a c:1:a", "abc", "1/a*1/a", "a0"},
    {10,
     "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then "
     "return it to the bag before picking another marble.  The first marble is red and the second "
     "marble is blue.",
     "a:3:8 b:3:8", "ab", "a/T*b/T", "ab"},
    {11,
     "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then "
     "return it to the bag before picking another marble.  Both the first and second marbles are "
     "red.",
     "a:3:8 b:3:8", "ab", "a/T*a/T", "ab"},
    {12,
     "A bag contains %s red marbles and %s blue marbles.  Another bag contains %s green marbles "
     "and %s yellow marbles.  You randomly pick one marble from each bag.  One marble is blue and "
     "one marble is yellow.",
     "a:3:8 b:3:8 c:3:8 d:3:8", "abcd", "b/(a+b)*d/(c+d)", "ab"},
    {13,
     "A basket contains %s apples and %s peaches.  You randomly select a piece of fruit and then "
     "return it to the basket.  Then you randomly select another piece of fruit.  Both pieces of "
     "fruit are apples.",
     "a:4:8 b:4:8", "ab", "a/T*a/T", "ab"},
    {14,
     "A basket contains %s apples and %s peaches.  You randomly select a piece of fruit and then "
     "return it to the basket.  Then you randomly select another piece of fruit.  The first piece "
     "of fruit is an apple and the second piece is a peach.",
     "a:4:8 b:4:8", "ab", "a/T*b/T", "ab"},
    {15,
     "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your "
     "pocket and then return it to your pocket.  Then you randomly pick another coin.  Both times "
     "the coin is a nickel.",
     "a:4:8 b:4:8", "ab", "a/T*a/T", "ab"},
    {16,
     "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your "
     "pocket and then return it to your pocket.  Then you randomly pick another coin.  The first "
     "coin is a nickel and the second coin is a dime.",
     "a:4:8 b:4:8", "ab", "a/T*b/T", "ab"},
    {17,
     "You select a card from a standard shuffled deck of 52 cards.  You return the card, shuffle, "
     "and then select another card.  Both times the card is a diamond.  (Note that 13 of the 52 "
     "cards are diamonds.)",
     "", "", "13/52*13/52", "00"},
    {18,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  You randomly grab a bottle.  Then you return the bottle to the "
     "cooler, mix up the bottles, and randomly select another bottle.  Both times you get a "
     "lemon-lime drink.",
     "a:3:5 b:3:5 c:3:5", "Tabc", "a/T*a/T", "ab"},
    {19,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  You randomly grab a bottle.  Then you return the bottle to the "
     "cooler, mix up the bottles, and randomly select another bottle.  The first time, you get a "
     "lemon-lime drink.  The second time, you get a fruit-punch.",
     "a:3:5 b:3:5 c:3:5", "Tabc", "a/T*c/T", "ab"},
};

// Two events, dependent.
const Row kTwoDependent[] = {
    {1,
     "You select two cards from a standard shuffled deck of 52 cards.  Both selected cards are "
     "diamonds.  (Note that 13 of the 52 cards are diamonds.)",
     "", "", "13/52*12/51", "00"},
    {2,
     "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then pick "
     "a second marble without returning the marbles to the bag.  The first marble is red and the "
     "second marble is blue.",
     "a:3:8 b:3:8", "ab", "a/T*b/(T-1)", "ab"},
    {3,
     "A bag contains %s red marbles and %s blue marbles.  You randomly pick a marble and then pick "
     "a second marble without returning the marbles to the bag.  Both marbles are red.",
     "a:3:8 b:3:8", "ab", "a/T*(a-1)/(T-1)", "ab"},
    {4,
     "There are %s boys and %s girls in a class.  The teacher randomly selects one student to "
     "answer a question.  Later, the teacher randomly selects a different student to answer "
     "another question.  The first student is a boy and the second student is a girl.",
     "a:4:8 b:4:8", "ab", "a/T*b/(T-1)", "ab"},
    {5,
     "There are %s shirts in your closet, %s blue and %s green.  You randomly select one to wear "
     "on Monday and then a different one on Tuesday.  You wear blue shirts both days.",
     "a:4:8 b:4:8", "Tab", "a/T*(a-1)/(T-1)", "ab"},
    {6,
     "There are %s shirts in your closet, %s blue and %s green.  You randomly select one to wear "
     "on Monday and then a different one on Tuesday.  You wear a blue shirt on Monday and a green "
     "shirt on Tuesday.",
     "a:4:8 b:4:8", "Tab", "a/T*b/(T-1)", "ab"},
    {7,
     "A basket contains %s apples and %s peaches.  You randomly select one piece of fruit and eat "
     "it.  Then you randomly select another piece of fruit.  The first piece of fruit is an apple "
     "and the second piece is a peach.",
     "a:4:8 b:4:8", "ab", "a/T*b/(T-1)", "ab"},
    {8,
     "A basket contains %s apples and %s peaches.  You randomly select one piece of fruit and eat "
     "it.  Then you randomly select another piece of fruit.  Both pieces of fruit are apples.",
     "a:4:8 b:4:8", "ab", "a/T*(a-1)/(T-1)", "ab"},
    {9,
     "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your "
     "pocket and place it on a counter.  Then you randomly pick another coin.  The first coin is a "
     "nickel and the second coin is a dime.",
     "a:4:8 b:4:8", "ab", "a/T*b/(T-1)", "ab"},
    {10,
     "There are %s nickels and %s dimes in your pocket.  You randomly pick a coin out of your "
     "pocket and place it on a counter.  Then you randomly pick another coin.  Both coins are "
     "nickels.",
     "a:4:8 b:4:8", "ab", "a/T*(a-1)/(T-1)", "ab"},
    {11,
     "A box of chocolates contains %s milk chocolates and %s dark chocolates.  You randomly pick a "
     "chocolate and eat it.  Then you randomly pick another piece.  The first piece is milk "
     "chocolate and the second piece is dark chocolate.",
     "a:4:8 b:4:8", "ab", "a/T*b/(T-1)", "ab"},
    {12,
     "A box of chocolates contains %s milk chocolates and %s dark chocolates.  You randomly pick a "
     "chocolate and eat it.  Then you randomly pick another piece.  Both pieces are milk "
     "chocolate.",
     "a:4:8 b:4:8", "ab", "a/T*(a-1)/(T-1)", "ab"},
    {13,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange flavored. "
     " You randomly grab a bottle and give it to your friend.  Then, you randomly grab a bottle "
     "for yourself.  Your friend gets a lemon-lime and you get an orange.",
     "a:4:8 b:4:8", "Tab", "a/T*b/(T-1)", "ab"},
    {14,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored and %s orange flavored. "
     " You randomly grab a bottle and give it to your friend.  Then, you randomly grab a bottle "
     "for yourself.  You and your friend both get lemon-lime.",
     "a:4:8 b:4:8", "Tab", "a/T*(a-1)/(T-1)", "ab"},
    {15,
     "Your sock drawer has %s white socks, %s brown socks, and %s black socks.  You randomly pick "
     "two socks and get a matching pair of black socks.",
     "a:1:3*2 b:1:3*2 c:1:3*2", "abc", "c/T*(c-1)/(T-1)", "ab"},
    {16,
     "Your sock drawer has %s white socks, %s brown socks, and %s black socks.  You randomly pick "
     "a sock and put it on your left foot and then pick another sock and put it on your right "
     "foot.  You leave the house with a white sock on your left foot and a brown sock on your "
     "right foot.",
     "a:1:3*2 b:1:3*2 c:1:3*2", "abc", "a/T*b/(T-1)", "ab"},
};

// More than two events, independent.
const Row kMoreIndependent[] = {
    {1, "You flip a coin %s times.  The coin lands heads-up every time.", "a:3:8", "a", "1/2^a",
     "a0"},
    {2,
     "You flip a coin %s times.  The coin lands heads-up the first %s times and then lands "
     "tails-up the remaining %s times.",
     "a:2:3 b:2:3", "Tab", "1/2^(a+b)", "ab"},
    {3, "You roll a fair six-sided die %s times.  The die shows an even number every time.",
     "a:3:8", "a", "1/2^a", "a0"},
    {4,
     "You roll a fair six-sided die %s times.  The die shows an even number the first %s time and "
     "an odd number the remaining %s times.",
     "a:2:3 b:2:3", "Tab", "1/2^(a+b)", "ab"},
    {5,
     "A spinner has an equal chance of landing on each of its %s numbered regions.  You spin %s "
     "times.  Each spins lands in region %s.",
     "a:3:4 b:3:5 c:1:a", "abc", "(1/a)^b", "ab"},
    {6,
     "A spinner has an equal chance of landing on each of its %s numbered regions.  You spin %s "
     "times.  The first spin lands in region one and the remaining spins lands in region %s.",
     "a:3:4 b:3:5 c:2:a", "abc", "(1/a)^b", "ab"},
    {7,
     "You flip a coin %s times and then roll a fair six-sided die %s times.  The coin lands "
     "heads-up every time and the die shows an even number every time.",
     "a:3:5 b:3:5", "ab", "(1/2)^(a+b)", "ab"},
    {8,
     "You flip a coin %s times and then roll a fair six-sided die %s times.  The coin lands "
     "tails-up every time and the die shows an odd number every time.",
     "a:3:5 b:3:5", "ab", "(1/2)^(a+b)", "ab"},
    {9,
     "You flip a coin %s times and then roll a fair six-sided die once.  The coin lands heads-up "
     "every time and the die shows a %s.",
     "a:3:5 b:1:6", "ab", "1/6*(1/2)^a", "ab"},
    {10,
     "You flip a coin %s times and then roll a fair six-sided die once.  The coin lands tails-up "
     "every time and the die shows a %s.",
     "a:3:5 b:1:6", "ab", "1/6*(1/2)^a", "ab"},
    {11,
     "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  Three times, you "
     "randomly pick a marble, return it to the bag, and then mix the marbles.  The first marble is "
     "red, the second marble is blue, and the third marble is yellow.",
     "a:3:5 b:3:5 c:3:5", "abc", "a/T*b/T*c/T", "ab"},
    {12,
     "A basket contains %s apples and %s peaches.  Three times, you randomly select a piece of "
     "fruit, return it to the basket, and then mix the fruit.  All three times, the fruit is an "
     "apple.",
     "a:4:6 b:4:6", "ab", "a/T*a/T*a/T", "ab"},
    {13,
     "A basket contains %s apples and %s peaches.  Three times, you randomly select a piece of "
     "fruit, return it to the basket, and then mix the fruit.  The first time, you get an apple.  "
     "Then second and third times, you get peaches.",
     "a:4:6 b:4:6", "ab", "a/T*b/T*b/T", "ab"},
    {14,
     "There are %s nickels and %s dimes in your pocket.  Three times, you randomly pick a coin out "
     "of your pocket, return it to your pocket, and then mix-up the change in your pocket.  All "
     "three times, the coin is a nickel.",
     "a:4:8 b:4:8", "ab", "a/T*a/T*a/T", "ab"},
    {15,
     "There are %s nickels and %s dimes in your pocket.  Three times, you randomly pick a coin out "
     "of your pocket, return it to your pocket, and then mix-up the change in your pocket.  The "
     "first time, the coin is a nickel.  The second time, it's a dime.  The third time, it's a "
     "nickel.",
     "a:4:8 b:4:8", "ab", "a/T*b/T*a/T", "ab"},
    {16,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  Three times, you randomly grab a bottle, return the bottle to "
     "the cooler, and then mix up the bottles.  All three times you get a lemon-lime drink.",
     "a:3:5 b:3:5 c:3:5", "Tabc", "a/T*a/T*a/T", "ab"},
    {17,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  Three times, you randomly grab a bottle, return the bottle to "
     "the cooler, and then mix up the bottles.  The first time, you get a lemon-lime drink.  The "
     "second and third times, you get fruit-punch.",
     "a:3:5 b:3:5 c:3:5", "Tabc", "a/T*c/T*c/T", "ab"},
};

// More than two events, dependent.
const Row kMoreDependent[] = {
    {1,
     "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick "
     "three marbles without replacement.  The first marble is red, the second marble is blue, and "
     "the third marble is yellow.",
     "a:3:5 b:3:5 c:3:5", "abc", "a/T*b/(T-1)*c/(T-2)", "ab"},
    {2,
     "A bag contains %s red marbles, %s blue marbles, and %s yellow marbles.  You randomly pick "
     "three marbles without replacement.  The first marble is red, the second marble is blue, and "
     "the third marble is red.",
     "a:3:5 b:3:5 c:3:5", "abc", "a/T*b/(T-1)*(a-1)/(T-2)", "ab"},
    {3,
     "There are %s boys and %s girls in a class.  The teacher randomly selects three different "
     "students to answer questions.  The first student is a boy, the second student is a girl, and "
     "the third student is also a girl.",
     "a:4:8 b:4:8", "ab", "a/T*b/(T-1)*(b-1)/(T-2)", "ab"},
    {4,
     "There are %s boys and %s girls in a class.  The teacher randomly selects three different "
     "students to answer questions.  The first student is a girl, the second student is a boy, and "
     "the third student is a girl.",
     "a:4:8 b:4:8", "ab", "b/T*a/(T-1)*(b-1)/(T-2)", "ab"},
    {5,
     "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select a "
     "different shirt each day.  You wear a blue shirt on Monday, a green shirt on Tuesday, and a "
     "red shirt on Wednesday.",
     "a:3:5 b:3:5 c:3:5", "Tabc", "a/T*b/(T-1)*c/(T-2)", "ab"},
    {6,
     "There are %s shirts in your closet, %s blue, %s green, and %s red.  You randomly select a "
     "different shirt each day.  You wear a blue shirt on Monday, Tuesday, and Wednesday.",
     "a:3:5 b:3:5 c:3:5", "Tabc", "a/T*(a-1)/(T-1)*(a-2)/(T-2)", "ab"},
    {7,
     "A basket contains %s apples, %s peaches, and %s pears.  You randomly select and eat three "
     "pieces of fruit.  The first piece of fruit is an apple, the second piece is a peach, and the "
     "third is a pear.",
     "a:3:5 b:3:5 c:3:5", "abc", "a/T*b/(T-1)*c/(T-2)", "ab"},
    {8,
     "A basket contains %s apples, %s peaches, and %s pears.  You randomly select and eat three "
     "pieces of fruit.  The first piece of fruit is an apple and the next two pieces are peaches.",
     "a:3:5 b:3:5 c:3:5", "abc", "a/T*b/(T-1)*(b-1)/(T-2)", "ab"},
    {9,
     "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick three "
     "coins and place them on a counter.  The first coin is a nickel, the second is a dime, and "
     "the third is a quarter.",
     "a:3:5 b:3:5 c:3:5", "abc", "a/T*b/(T-1)*c/(T-2)", "ab"},
    {10,
     "There are %s nickels, %s dimes, and %s quarters in your pocket.  You randomly pick three "
     "coins and place them on a counter.  The first two coins are a dimes, and the third is a "
     "quarter.",
     "a:3:5 b:3:5 c:3:5", "abc", "b/T*(b-1)/(T-1)*c/(T-2)", "ab"},
    {11,
     "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white "
     "chocolates.  You randomly select and eat three chocolates.  The first piece is milk "
     "chocolate, the second is dark chocolate, and the third is white chocolate.",
     "a:3:5 b:3:5 c:3:5", "abc", "a/T*b/(T-1)*c/(T-2)", "ab"},
    {12,
     "A box of chocolates contains %s milk chocolates, %s dark chocolates, and %s white "
     "chocolates.  You randomly select and eat three chocolates.  The first piece is milk "
     "chocolate, the second is white chocolate, and the third is milk chocolate.",
     "a:3:5 b:3:5 c:3:5", "abc", "a/T*c/(T-1)*(a-1)/(T-2)", "ab"},
    {13,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  You randomly grab a bottle for your coach, a bottle for your "
     "friend, and a bottle for yourself.  Your coach gets a lemon-lime, your friend gets an "
     "orange, and you get a fruit-punch.",
     "a:3:5 b:3:5 c:3:5", "Tabc", "a/T*b/(T-1)*c/(T-2)", "ab"},
    {14,
     "A cooler contains %s bottles of sports drink: %s lemon-lime flavored, %s orange flavored, "
     "and %s fruit-punch flavored.  You randomly grab a bottle for your coach, a bottle for your "
     "friend, and a bottle for yourself.  Your coach and your friend get orange.  You get a "
     "fruit-punch.",
     "a:3:5 b:3:5 c:3:5", "Tabc", "b/T*(b-1)/(T-1)*c/(T-2)", "ab"},
};

// A view of one catalogue. It points at the static rows and owns nothing, so returning it by value
// is cheap; the count travels with the pointer because the arrays differ in length.
struct Table
{
    const Row* rows;
    int count;
};

// The counts come from the arrays themselves, so a row added at the end of a table is seen by
// scenarioCount and makeScenario with no other change.
Table tableOf(Catalogue catalogue)
{
    // There is no default label, so a compiler that checks switches over enumerations can report a
    // catalogue without a case.
    switch (catalogue) {
    case TwoIndependent:
        return {kTwoIndependent, int(std::size(kTwoIndependent))};
    case TwoDependent:
        return {kTwoDependent, int(std::size(kTwoDependent))};
    case MoreIndependent:
        return {kMoreIndependent, int(std::size(kMoreIndependent))};
    case MoreDependent:
        return {kMoreDependent, int(std::size(kMoreDependent))};
    }
    // Reached for a value that is none of the four. makeScenario tests for the zero count before
    // it touches the null rows.
    return {nullptr, 0};
}

// The values of a row: a, b, c, d as drawn, T their total.
struct Counts
{
    // Index 0 is a and index 3 is d. The zeros matter: a letter that the row does not draw, or has
    // not drawn yet, reads as 0.
    int letters[4] = {0, 0, 0, 0};
    // The sum of all the row's draws, after any doubling, even when they are not parts of one
    // whole. A spinner with a = 6 regions and the landing regions b = 2 and c = 5 has a total of
    // 13, which means nothing in that story, so its formula uses a alone.
    int total = 0;

    // The one lookup behind upper ends, story fills, formula letters and identity counts. It
    // accepts any character, which is what lets the ids use 0 as a placeholder.
    int valueOf(char letter) const
    {
        if (letter == 'T')
            return total;
        // The letter c gives index 'c' - 'a' = 2. The range test comes first so that no other
        // character turns into an index outside the array.
        return letter >= 'a' && letter <= 'd' ? letters[letter - 'a'] : 0;
    }
};

// Reads decimal digits and leaves the caller's pointer on the first character that is not a digit,
// so drawCounts can go on from there. From "12:" it makes 1, then 1 * 10 + 2 = 12, and stops at
// the colon. Without a digit it returns 0 and does not move. It reads no sign.
int readNumber(const char*& at)
{
    int value = 0;
    while (*at >= '0' && *at <= '9')
        value = value * 10 + (*at++ - '0');
    return value;
}

// draw := letter ':' low ':' (high | letter) ("*2")?; draws are separated by one blank.
Counts drawCounts(const char* draws)
{
    // For "a:4:8 b:1:a" the first pass stores a value from 4 to 8 as a, and the second uses that
    // value as its upper end, so the region landed on never exceeds the number of regions. A
    // letter used as an upper end has to be drawn earlier in the string, or it would read as 0.
    // The order of the draws also settles which random number goes to which letter. The notation
    // is not checked here, so a row must follow it exactly.
    Counts counts;
    const char* at = draws;
    while (*at) {
        const char letter = *at;
        // Steps over the letter and its colon to the lower end; the single step after that number
        // passes the second colon.
        at += 2;
        const int low = readNumber(at);
        ++at;
        int high = 0;
        // Only a to d can name an upper end; the total is not accepted here, as it is still
        // growing while the draws run.
        if (*at >= 'a' && *at <= 'd')
            high = counts.valueOf(*at++);
        else
            high = readNumber(at);
        int value = randomInt(low, high);
        // Doubling after the draw keeps a count even: "1:3*2" gives 2, 4 or 6. The sock drawer
        // thus has at least 2 black socks, and the factor (c-1) for the second sock of the pair is
        // at least 1. This happens before the value is stored and added to the total, so both see
        // the doubled count.
        if (std::strncmp(at, "*2", 2) == 0) {
            value *= 2;
            at += 2;
        }
        if (letter >= 'a' && letter <= 'd')
            counts.letters[letter - 'a'] = value;
        counts.total += value;
        // After the last draw this stops on the terminating zero, which ends the outer loop.
        while (*at == ' ')
            ++at;
    }
    return counts;
}

// The story with each %s replaced, in order, by the next fill in words.
CString fillText(const char* text, const char* fills, const Counts& counts)
{
    // With the fills "ab", a = 3 and b = 7, the text "%s red marbles and %s blue marbles" becomes
    // "three red marbles and seven blue marbles". The fill pointer moves only when a blank is
    // filled, so the letters are used strictly in story order.
    CString out;
    const char* fill = fills;
    for (const char* at = text; *at; ++at) {
        // Reading at[1] stays within the string, because at[0] is then a percent sign and the next
        // character is at worst the terminating zero. Once the fills run out, a remaining %s is
        // copied unchanged.
        if (at[0] == '%' && at[1] == 's' && *fill) {
            out += numberText(counts.valueOf(*fill++), 100);
            // Moves onto the s; the loop's own step then passes it.
            ++at;
        } else {
            out += *at;
        }
    }
    return out;
}

// The probability's formula with each letter replaced by its value, read as an expression.
MExpression probabilityOf(const char* formula, const Counts& counts)
{
    // With a = 4 and b = 6, "a/T*b/(T-1)" becomes "4/10*6/(10-1)", a probability of 4/15. The
    // values go in without brackets, which is enough because the ranges yield no negative counts.
    // Two letters need an operator between them, or their digits would run together: ab with 3 and
    // 4 would read as 34.
    CString text;
    for (const char* at = formula; *at; ++at) {
        if (*at == 'T' || (*at >= 'a' && *at <= 'd')) {
            CString digits;
            // Numerals here, unlike the words in the story, since the result has to be read as
            // arithmetic.
            digits.format("%i", counts.valueOf(*at));
            text += digits;
        } else {
            text += *at;
        }
    }
    // Operators, brackets and powers such as (1/2)^a were copied unchanged and are left for
    // MExpression to read.
    return MExpression(text.text());
}

} // namespace

// The two flags do not depend on each other, so their four combinations map one to one onto the
// four catalogues, and tableOf has a case for each of them.
Catalogue catalogueOf(bool moreThanTwo, bool dependent)
{
    if (moreThanTwo)
        return dependent ? MoreDependent : MoreIndependent;
    return dependent ? TwoDependent : TwoIndependent;
}

// The highest number that makeScenario takes as given, and 0 for an unknown catalogue. A caller
// that draws a number should draw from 1 up to this value.
int scenarioCount(Catalogue catalogue)
{
    return tableOf(catalogue).count;
}

// A number outside the table falls back to the first row, and the number in the result tells which
// row was really used. Each call draws again, so the same number can give the same story with
// other counts. An unknown catalogue gives a default Scenario.
Scenario makeScenario(Catalogue catalogue, int number)
{
    const Table table = tableOf(catalogue);
    Scenario scenario;
    // Has to come before the number is corrected: with no rows every number would become 1, and
    // the lookup would read through a null pointer.
    if (table.count == 0)
        return scenario;
    if (number < 1 || number > table.count)
        number = 1;
    const Row& row = table.rows[number - 1];
    // The one draw for this scenario. Drawing again for the text or the probability would give an
    // answer that belongs to another story.
    const Counts counts = drawCounts(row.draws);
    scenario.number = row.number;
    scenario.text = fillText(row.text, row.fills, counts);
    scenario.probability = probabilityOf(row.probability, counts);
    // Takes the values, not the letters: ids "ab" with a = 5 and b = 3 store 5 and 3, while "00"
    // stores two zeros, so stories with fixed numbers are told apart by their number alone.
    for (int i = 0; i < 2; ++i)
        scenario.idCounts[i] = counts.valueOf(row.ids[i]);
    return scenario;
}

} // namespace IndependenceScenarios
