/*
 * Writes probability word problems whose answers come from counting, and draws wrong choices of
 * the same type. makeQuestion settles the type, then repeats makeProblem until a story yields a
 * probability, all on one attempt budget. A story method draws its counts, fills the text, records
 * six ids and passes the same counts to a helper that builds the exact fraction; false from a
 * helper means a count could not be used. makeWrongProbability feeds fresh counts to those helpers
 * without a story, and its values are compared with the answer and the earlier choices before they
 * are used.
 */
#include "MCombinatoricsProbabilityGeneratorVYT.h"

#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "NarrowTextWidth.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "SimplifyOperations.h"
#include "TextAndDataHelpers.h"
#include "TextAndNumberHelpers.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"
#include "WordProblemPeople.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

M_IMPLEMENT_SERIAL(MCombinatoricsProbabilityGeneratorVYT, "CObject", 1)

namespace {

using Generator = MCombinatoricsProbabilityGeneratorVYT;

// Choices to a thousandth of a per cent.
constexpr int kPercentDenominator = 1000;
// The probabilities compared are fractions whose two denominators multiply to less than 2^37
// (the deck's C(52, 5) meets only the smaller ones of the wrong choices), so distinct ones differ
// by more than 7e-12; doubles closer than this are the same probability.
constexpr double kSameProbability = 1e-12;

CString words(int value)
{
    return numberText(value, 100);
}

CString capitalWords(int value)
{
    return capitalizeFirst(words(value));
}

// The order of the words must match the numbering of the mode constants, because the wording of a
// story and its formula are both chosen from the same mode. The clamp keeps the index inside the
// array.
const char* modeWord(int mode)
{
    static const char* const kWords[] = {"exactly", "at least", "at most"};
    return kWords[qBound(0, mode, 2)];
}

// A person of the story: name and pronouns, the subject also capitalised.
struct Person
{
    CString name, subject, possessive, capitalSubject;

    // One draw supplies the name and the pronouns together, so a story has to take them from the
    // same Person to stay consistent.
    static Person draw()
    {
        Person p;
        randomPerson(p.name, p.subject, p.possessive);
        p.capitalSubject = p.subject == "he" ? "He" : "She";
        return p;
    }
};

// C(n, k), or -1 when it is not 0 by definition (k outside 0..n) yet does not fit an int.
int checkedCombinations(int n, int k)
{
    const int count = combinationCount(n, k);
    // The two kinds of zero must be told apart: C(4, 5) is a true 0 and a valid term in a sum,
    // while C(40, 20), about 1.4e11, is too large for an int and becomes -1 here. Callers test for
    // a negative count.
    if (count == 0 && k >= 0 && k <= n)
        return -1;
    return count;
}

// Returns a raw heap node meant to be handed to a parent expression. A node that has no parent yet
// must be deleted by hand on an early return, as the two sum loops do with their numerator.
MExpression* integer(int value)
{
    return new MExpression(value);
}

// 1 / count, kept as the quotient of the two integers.
bool reciprocal(int count, MExpression& out)
{
    // Zero stands for a count that could not be formed. Refusing it avoids a zero denominator, and
    // out stays untouched.
    if (count <= 0)
        return false;
    out = MExpression(MExpression::Quotient, integer(1), integer(count));
    return true;
}

// The ways to draw i of the kind and n - i others: C(K, i) * C(O, n - i) as a product node.
bool waysProduct(int ofKind, int others, int i, int drawn, MExpression*& out)
{
    const int a = checkedCombinations(ofKind, i);
    // Asking for more others than exist, or for a negative number of them, gives 0 and not a
    // failure, so callers can let i run over its whole range without trimming it. Both counts are
    // checked before a node is allocated, so false leaves nothing to free.
    const int b = checkedCombinations(others, drawn - i);
    if (a < 0 || b < 0)
        return false;
    out = new MExpression(MExpression::Product, integer(a), integer(b));
    return true;
}

// i of the kind among n drawn without replacement from K of the kind and O others, i ranging
// over exactly k, at least k or at most k:
//   exactly   (C(K, k) C(O, n - k)) / C(N, n)
//   at least  (0 + sum i = k..K of C(K, i) C(O, n - i)) / C(N, n)
//   at most   (0 + sum i = 0..k of C(K, i) C(O, n - i)) / C(N, n)
// simplified to one fraction.
bool ofATypeProbability(int mode, int ofKind, int others, int drawn, int k, MExpression& out)
{
    // An example for at least: K = 5, O = 4, n = 4, k = 2. N = 9 gives C(9, 4) = 126, the terms
    // for i = 2 .. 5 are 10 * 6, 10 * 4, 5 * 1 and 1 * 0, and 105 / 126 simplifies to 5 / 6.
    const int all = checkedCombinations(ofKind + others, drawn);
    if (all <= 0)
        return false;
    MExpression* numerator = nullptr;
    if (mode == Generator::Exactly) {
        if (!waysProduct(ofKind, others, k, drawn, numerator))
            return false;
    } else {
        // The 0 gives the first Sum node a left operand, so each pass can wrap the numerator so
        // far in a new sum without a special case for the first term.
        numerator = integer(0);
        const int first = mode == Generator::AtLeast ? k : 0;
        const int last = mode == Generator::AtLeast ? ofKind : k;
        for (int i = first; i <= last; ++i) {
            MExpression* term = nullptr;
            if (!waysProduct(ofKind, others, i, drawn, term)) {
                // The numerator already holds the earlier terms, and term was not allocated
                // because waysProduct failed, so this is the one node left to delete.
                delete numerator;
                return false;
            }
            numerator = new MExpression(MExpression::Sum, numerator, term);
        }
    }
    out = MExpression(MExpression::Quotient, numerator, integer(all));
    out.simplify(kSimplifyFactor);
    return true;
}

// x successes in t fifty-fifty trials, exactly, at least or at most:
//   exactly   C(t, x) / 2^t
//   at least  (0 + sum i = x..t of C(t, i)) / 2^t
//   at most   (0 + sum i = 0..x of C(t, i)) / 2^t
// simplified to one fraction.
bool fiftyFiftyProbability(int mode, int trials, int x, MExpression& out)
{
    // 2^30 = 1073741824 is the largest power of two that a 32-bit int holds, and the numerators,
    // which cannot exceed 2^trials, fit with it. The stories ask for at most 15 trials.
    if (trials < 0 || trials > 30)
        return false;
    MExpression* numerator = nullptr;
    if (mode == Generator::Exactly) {
        const int ways = checkedCombinations(trials, x);
        if (ways < 0)
            return false;
        numerator = integer(ways);
    } else {
        // At least 5 of 6 adds C(6, 5) + C(6, 6) = 6 + 1 and gives 7 / 64; at most 4 of 6 covers
        // the remaining outcomes and gives 57 / 64.
        numerator = integer(0);
        const int first = mode == Generator::AtLeast ? x : 0;
        const int last = mode == Generator::AtLeast ? trials : x;
        for (int i = first; i <= last; ++i) {
            const int ways = checkedCombinations(trials, i);
            if (ways < 0) {
                delete numerator;
                return false;
            }
            numerator = new MExpression(MExpression::Sum, numerator, integer(ways));
        }
    }
    out = MExpression(MExpression::Quotient, numerator,
                      new MExpression(MExpression::Power, integer(2), integer(trials)));
    out.simplify(kSimplifyFactor);
    return true;
}

// The ticket, each listed text equally likely; no number above the balls n (6 .. 13).
CString lotteryTicket(int n)
{
    // A ticket must be able to win, so its numbers may not exceed n. The three short texts go up
    // to 6, the least n; the second list goes up to 9 and serves n = 9 and 10; the third goes up
    // to 11 and serves 11 and above.
    if (n <= 8) {
        if (percentChance(33))
            return "1-6-2";
        return percentChance(50) ? "2-4-3" : "5-3-1";
    }
    static const char* const kNineOrTen[] = {"4-8-3", "5-1-8", "7-6-1", "8-2-1", "2-9-6"};
    static const char* const kEleven[] = {"11-8-2", "4-10-8", "11-10-2", "1-11-9", "6-8-10"};
    const char* const* tickets = n <= 10 ? kNineOrTen : kEleven;
    // Each test applies to what the earlier ones left: 20%, then 25% of 80% = 20%, then 33% of
    // 60%, about 20%, and the last two share the remaining 40% evenly. Reordering the tests would
    // change the odds.
    if (percentChance(20))
        return tickets[0];
    if (percentChance(25))
        return tickets[1];
    if (percentChance(33))
        return tickets[2];
    return percentChance(50) ? tickets[3] : tickets[4];
}

// Takes at most six values and clears the rest, so no id from an attempt that was drawn again
// survives in the array.
void setIds(qint32 ids[6], std::initializer_list<qint32> values)
{
    int i = 0;
    for (qint32 value : values)
        ids[i++] = value;
    while (i < 6)
        ids[i++] = 0;
}

} // namespace

MCombinatoricsProbabilityGeneratorVYT::MCombinatoricsProbabilityGeneratorVYT()
{
    storeSpaceTrailing(kSpaceTrailing);
}

MCombinatoricsProbabilityGeneratorVYT::~MCombinatoricsProbabilityGeneratorVYT() = default;

// The chance of hitting k of n different things in the right order is 1 / (n (n - 1) .. (n - k +
// 1)). Each case sets n, and sets k where it is 2 and not the default 3. The text must describe
// the same n and k, because the answer is computed from them after the switch: five cars and two
// keys give 1 / 20.
bool MCombinatoricsProbabilityGeneratorVYT::makeOneCorrectOrderedProblem(CString& text,
                                                                         MExpression& answer,
                                                                         qint32 ids[6])
{
    const int s = randomInt(1, 10);
    const bool male = percentChance(50);
    const char* subject = male ? "he" : "she";
    const char* capitalSubject = male ? "He" : "She";
    const char* possessive = male ? "his" : "her";
    int n = 0, k = 3;
    switch (s) {
    case 1:
        n = randomInt(3, 14) + 2;
        k = 2;
        text.format("A car dealership has %s cars in the lot.  Unfortunately, the keys to the cars "
                    "have been mixed up.  The manager randomly grabs a key and tries to start a "
                    "car.  A salesman also randomly picks a different key and tries to start "
                    "another car.  What is the probability that both cars start?",
                    words(n).text());
        break;
    case 2: {
        n = randomInt(3, 14) + 2;
        k = 2;
        const CString songs = words(n);
        const CString listened = words(2);
        text.format("There are %s songs on your playlist.  With random shuffle and no repetition, "
                    "you listen to %s songs.  What is the probability that you listened to your "
                    "favorite song first and your least favorite song second?",
                    songs.text(), listened.text());
        break;
    }
    case 3:
        // At least 3 + 2 = 5, since the story names bear #5.
        n = randomInt(3, 14) + 2;
        k = 2;
        // %li reads a long, so n is converted explicitly; a plain int would not match the format.
        text.format("A nature preserve has a population of %s black bears.  They have been tagged "
                    "#1 through #%li, so they can be observed over time.  Two of them are randomly "
                    "selected and captured for evaluation.  One is tested for worms and one is "
                    "tested for ticks.  What is the probability that bear #3 is tested for worms "
                    "and bear #5 is tested for ticks?",
                    words(n).text(), long(n));
        break;
    case 4: {
        // u colors are unknown and three are named, so n = u + 3. The story fixes the places of
        // the three named bulbs, which is as likely as drawing those three in a set order: u = 3
        // gives 1 / (6 * 5 * 4) = 1 / 120.
        const int u = randomInt(3, 8);
        n = u + 3;
        const CString bulbs = words(n);
        const CString unknown = capitalWords(u);
        text.format("A gardener has %s identical-looking tulip bulbs, of which each will produce a "
                    "different color tulip.  %s of the colors are unknown, however one will "
                    "become white, one will become yellow, and one will become pink.  %s plants "
                    "them abitrarily in a row.  When the flowers start to bloom, what is the "
                    "probability that the yellow one is first in the row, the white one is "
                    "second, and the pink one is at the end of the row?",
                    bulbs.text(), unknown.text(), capitalSubject);
        break;
    }
    case 5:
        n = randomInt(3, 10) + 3;
        text.format("A gambler places a bet on a horse race.  To win, %s must pick the top three "
                    "finishers in order.  %s horses of equal ability are entered in the race.  "
                    "Assuming the horses finish in a random order, what is the probability that "
                    "the gambler will win %s bet?",
                    subject, capitalWords(n).text(), possessive);
        break;
    case 6: {
        // u is the number of crayons outside the seven rainbow colors. Four of the u + 7 are used
        // up before the child forgets, which leaves u + 3: with u = 5 the text says twelve and
        // then eight, and the answer is 1 / (8 * 7 * 6) = 1 / 336.
        const int u = randomInt(3, 10);
        n = u + 3;
        const CString box = words(u + 7);
        const CString remaining = words(n);
        text.format("A child is drawing a rainbow using a box of %s different colored crayons, "
                    "which include the seven required colors.  After drawing the red, orange, "
                    "yellow, and green arcs in the proper order, %s forgets the last three "
                    "colors.  From the remaining %s crayons, %s chooses three at random to finish "
                    "drawing the rainbow.  What is the probability that %s correctly finishes the "
                    "ROYGBIV rainbow?",
                    box.text(), subject, remaining.text(), subject, subject);
        break;
    }
    case 7: {
        const CString first = randomOtherFirstName(CString());
        const CString second = randomOtherFirstName(first);
        n = randomInt(3, 14) + 2;
        k = 2;
        text.format("%s and %s each purchase one raffle ticket.  If a total of %s raffle tickets "
                    "are sold, what is the probability that %s wins the grand prize and %s wins "
                    "the second prize?",
                    first.text(), second.text(), words(n).text(), first.text(), second.text());
        break;
    }
    case 8:
        n = randomInt(3, 10) + 3;
        text.format("A politician is about to give a campaign speech and is holding a stack of %s "
                    "cue cards, of which the first 3 are the most important.  Just before the "
                    "speech, %s drops all of the cards and picks them up in a random order.  What "
                    "is the probability that cards #1, #2, and #3 are still in order on the top "
                    "of the stack?",
                    words(n).text(), subject);
        break;
    case 9:
        n = randomInt(3, 10) + 3;
        text.format("A chemistry lab requires students to identify chemical compounds by using "
                    "various tests.  Each student is given samples of three different compounds, "
                    "labeled A, B, and C.  Each student is also given a list of %s possible "
                    "compounds.  If a student does not perform the tests and randomly chooses "
                    "three from the list, what is the probability that %s guesses all three "
                    "correctly?",
                    words(n).text(), subject);
        break;
    default: {
        n = randomInt(3, 10) + 3;
        const CString ticket = lotteryTicket(n);
        const CString balls = words(n);
        text.format("You've purchased a lottery ticket and your numbers are: %s.  A lottery "
                    "official randomly selects three balls from a set of %s balls that are "
                    "numbered from #1 to #%li.  To win, your numbers must match the selected "
                    "numbers in order.  What is the probability of winning the lottery?",
                    ticket.text(), balls.text(), long(n));
        break;
    }
    }
    // The second id names the family of the story, 0 to 3 across the four story methods, since s
    // starts from 1 again in each of them. n and k then tell apart the numbers within one story.
    setIds(ids, {s, 0, n, k});
    return reciprocal(permutationCount(n, k), answer);
}

// Order does not matter here, so the answer is 1 / C(n, k). The defaults n = a + b and k = a
// describe drawing a things and getting exactly the a wanted ones; a case with other numbers must
// set both again. a = 4 and b = 2 give 1 / C(6, 4) = 1 / 15.
bool MCombinatoricsProbabilityGeneratorVYT::makeOneCorrectUnorderedProblem(CString& text,
                                                                           MExpression& answer,
                                                                           qint32 ids[6])
{
    const int s = randomInt(1, 14);
    const Person p = Person::draw();
    const CString second = randomOtherFirstName(p.name);
    const int a = randomInt(4, 10);
    const int b = randomInt(2, 5);
    int n = a + b, k = a;
    // Most rows fill a, b, a: so many of the wanted kind, so many others, and all of the wanted
    // ones drawn.
    const auto kindsAndDrawn = [&](const char* pattern) {
        const CString wanted = words(a);
        const CString others = words(b);
        const CString drawn = words(a);
        text.format(pattern, wanted.text(), others.text(), drawn.text());
    };
    switch (s) {
    case 1: {
        // The wanted set is fixed by the job and not by a kind: k wrenches are needed and k are
        // grabbed, out of k + 4 .. k + 10.
        k = randomInt(2, 5);
        n = randomInt(4, 10) + k;
        const CString needed = words(k);
        const CString wrenches = words(n);
        const CString grabbed = words(k);
        text.format("A mechanic working under a car requires %s different size wrenches from %s "
                    "toolbox, which contains %s different wrenches.  Reaching for %s toolbox, %s "
                    "grabs %s of them at random.  What is the probability that the mechanic has "
                    "all of the wrenches %s needs?",
                    needed.text(), p.possessive.text(), wrenches.text(), p.possessive.text(),
                    p.subject.text(), grabbed.text(), p.subject.text());
        break;
    }
    case 2: {
        // The diplomat tells a of the a + b officials, as many as are not spies, so the spies hear
        // nothing only if exactly those a are picked.
        const CString officials = words(a + b);
        const CString spies = words(b);
        const CString given = words(a);
        text.format("A meeting takes place between a diplomat and %s government officials.  "
                    "However, %s of the officials are actually spies.  If the diplomat gives "
                    "secret information to %s of the attendees at random, what is the "
                    "probability that no secret information was given to the spies?",
                    officials.text(), spies.text(), given.text());
        break;
    }
    case 3:
        kindsAndDrawn("A bag contains %s real diamonds and %s fake diamonds.  If %s diamonds are "
                      "picked from the bag at random, what is the probability that all of them "
                      "are real?");
        break;
    case 4: {
        const CString math = words(a);
        const CString english = words(b);
        const CString recovered = words(a);
        text.format("%s is carrying %s pages of math homework and %s pages of English homework.  "
                    "A gust of wind blows the pages out of %s hands and %s is only able to "
                    "recover %s random pages.  What is the probability that %s recovers all of %s "
                    "math homework?",
                    p.name.text(), math.text(), english.text(), p.possessive.text(),
                    p.subject.text(), recovered.text(), p.subject.text(), p.possessive.text());
        break;
    }
    case 5:
        kindsAndDrawn("A small pond contains %s catfish and %s bluegill.  If %s fish are caught at "
                      "random, what is the probability that all of them are catfish?");
        break;
    case 6: {
        // r phones are cracked and v are not. The first v sold being undamaged is one choice of v
        // from r + v, and k = r gives the same count by symmetry: with r = 2 and v = 6, C(8, 2) =
        // C(8, 6) = 28.
        const int r = randomInt(2, 5);
        const int v = randomInt(4, 10);
        n = r + v;
        k = r;
        const CString phones = words(r + v);
        const CString cracked = words(r);
        const CString first = words(v);
        text.format("A shipment of %s smartphones contains %s with cracked screens.  If sold in a "
                    "random order, what is the probability that the first %s sold have undamaged "
                    "screens?",
                    phones.text(), cracked.text(), first.text());
        break;
    }
    case 7:
        kindsAndDrawn("A jar contains %s black buttons and %s brown buttons.  If %s buttons are "
                      "picked at random, what is the probability that all of them are black?");
        break;
    case 8: {
        // Both patterns name the wanted kind first, so one argument order fills either of them.
        // The wanted count is also the number picked.
        const char* pattern =
            percentChance(50)
                ? "A class has %s boys and %s girls.  If the teacher randomly picks %s students, "
                  "what is the probability that %s will pick all boys?"
                : "A class has %s girls and %s boys.  If the teacher randomly picks %s students, "
                  "what is the probability that %s will pick all girls?";
        const CString wanted = words(a);
        const CString others = words(b);
        const CString picked = words(a);
        text.format(pattern, wanted.text(), others.text(), picked.text(), p.subject.text());
        break;
    }
    case 9: {
        const CString remaining = words(a + b);
        const CString blue = words(a);
        const CString red = words(b);
        const CString launched = words(a);
        text.format("A technician is launching fireworks near the end of a show.  Of the "
                    "remaining %s fireworks, %s are blue and %s are red.  If %s launches %s of "
                    "them in a random order, what is the probability that all of them are blue?",
                    remaining.text(), blue.text(), red.text(), p.subject.text(), launched.text());
        break;
    }
    case 10: {
        const int w = randomInt(4, 7);
        const int pop = randomInt(4, 7);
        n = w + pop;
        k = w;
        const CString songs = words(w + pop);
        const CString country = capitalWords(w);
        const CString popSongs = words(pop);
        const CString listened = words(w);
        text.format("There are %s songs on your playlist.  %s of them are country and %s are "
                    "pop.  With random shuffle and no repetition, you listen to %s songs.  What "
                    "is the probability that you listened to all country songs?",
                    songs.text(), country.text(), popSongs.text(), listened.text());
        break;
    }
    case 11:
        // At least 6, so that bear #5 exists.
        n = randomInt(4, 13) + 2;
        k = 2;
        text.format("A nature preserve has a population of %s black bears.  They have been tagged "
                    "#1 through #%li, so they can be observed over time.  Two of them are randomly "
                    "selected and captured for evaluation.  What is the probability that bears #3 "
                    "and #5 are captured for evaluation?",
                    words(n).text(), long(n));
        break;
    case 12: {
        const int y = randomInt(4, 7);
        const int pink = randomInt(4, 7);
        n = y + pink;
        k = y;
        const CString bulbs = words(y + pink);
        const CString yellow = words(y);
        const CString pinkBulbs = words(pink);
        const CString planted = words(y);
        text.format("A gardener has %s identical-looking tulip bulbs, of which %s will produce "
                    "yellow tulips and %s will become pink.  %s randomly selects and plants %s of "
                    "them and then gives the rest away.  When the flowers start to bloom, what is "
                    "the probability that all of them are yellow?",
                    bulbs.text(), yellow.text(), pinkBulbs.text(), p.capitalSubject.text(),
                    planted.text());
        break;
    }
    case 13:
        // The same race as in the ordered stories, but any order of the top three wins: n = 7
        // gives 1 / C(7, 3) = 1 / 35, where the ordered bet gives 1 / 210.
        n = randomInt(4, 10) + 3;
        k = 3;
        text.format("A gambler places a bet on a horse race.  To win, %s must pick the top three "
                    "finishers in any order.  %s horses of equal ability are entered in the "
                    "race.  Assuming the horses finish in a random order, what is the probability "
                    "that the gambler will win %s bet?",
                    p.subject.text(), capitalWords(n).text(), p.possessive.text());
        break;
    default:
        n = randomInt(8, 12) + 2;
        k = 2;
        text.format("%s and %s each purchase one raffle ticket.  If a total of %s raffle tickets "
                    "are sold and two winners will be selected, what is the probability that both "
                    "%s and %s win?",
                    p.name.text(), second.text(), words(n).text(), p.name.text(), second.text());
        break;
    }
    setIds(ids, {s, 1, n, k});
    return reciprocal(combinationCount(n, k), answer);
}

// Draws from two kinds without replacement and asks how many are of one kind. ofKind, others and
// drawn are the K, O and n of ofATypeProbability, which gets them as they stand after the switch,
// so a case may replace them as long as its text uses the new values.
bool MCombinatoricsProbabilityGeneratorVYT::makeOfATypeProblem(int mode, CString& text,
                                                               MExpression& answer, qint32 ids[6])
{
    mode = qBound(0, mode, 2);
    const int s = randomInt(1, 11);
    const Person p = Person::draw();
    randomOtherFirstName(p.name); // drawn with the people of every story, told by none of these
    int k = 0, ofKind = 0;
    // The ranges keep the event possible but not certain. ofKind is above k, and others is above
    // f, the number of others drawn when exactly k are of the kind, so there are things to spare
    // on both sides.
    if (mode == Exactly) {
        k = randomInt(2, 5);
        ofKind = k + randomInt(2, 5);
    } else if (mode == AtLeast) {
        if (percentChance(50)) {
            k = 2;
            ofKind = randomInt(3, 5) + 2;
        } else {
            k = randomInt(3, 5);
            // One more than k, so that at least k has just two terms to add, for k and k + 1.
            ofKind = k + 1;
        }
    } else {
        k = randomInt(3, 5);
        // Two above k leaves only k + 1 and k + 2 outside the event. With k = 3, ofKind = 5,
        // others = 4 and drawn = 5 those are 20 and 1 of the 126 draws, so the answer is 105 / 126
        // = 5 / 6.
        ofKind = k + 2;
    }
    int f = randomInt(2, 4);
    int others = f + randomInt(2, 4);
    int drawn = k + f;
    int all = ofKind + others;
    const char* const word = modeWord(mode);
    // Most rows fill K, O, n, the mode word and k.
    const auto kindsDrawnAndCount = [&](const char* pattern) {
        const CString wanted = words(ofKind);
        const CString rest = words(others);
        const CString picked = words(drawn);
        const CString count = words(k);
        text.format(pattern, wanted.text(), rest.text(), picked.text(), word, count.text());
    };
    switch (s) {
    case 1: {
        // Here the spies are the kind counted; in the matching story of
        // makeOneCorrectUnorderedProblem they are the others.
        const CString officials = words(all);
        const CString spies = words(ofKind);
        const CString given = words(drawn);
        const CString count = words(k);
        text.format("A meeting takes place between a diplomat and %s government officials.  "
                    "However, %s of the officials are actually spies.  If the diplomat gives "
                    "secret information to %s of the attendees, what is the probability that the "
                    "diplomat gave secret information to %s %s spies?",
                    officials.text(), spies.text(), given.text(), word, count.text());
        break;
    }
    case 2:
        kindsDrawnAndCount("A bag contains %s real diamonds and %s fake diamonds.  If %s diamonds "
                           "are picked from the bag at random, what is the probability that %s "
                           "%s of them are real?");
        break;
    case 3: {
        const CString math = words(ofKind);
        const CString english = words(others);
        const CString recovered = words(drawn);
        const CString count = words(k);
        text.format("%s is carrying %s pages of math homework and %s pages of English homework.  "
                    "A gust of wind blows the pages out of %s hands and %s is only able to "
                    "recover %s random pages.  What is the probability that %s recovers %s %s "
                    "pages of %s math homework?",
                    p.name.text(), math.text(), english.text(), p.possessive.text(),
                    p.subject.text(), recovered.text(), p.subject.text(), word, count.text(),
                    p.possessive.text());
        break;
    }
    case 4:
        kindsDrawnAndCount("A small pond contains %s catfish and %s bluegill.  If %s fish are "
                           "caught at random, what is the probability that %s %s catfish have "
                           "been caught?");
        break;
    case 5: {
        // The count comes before the number sold in this sentence, so kindsDrawnAndCount, which
        // fills them the other way round, does not fit.
        const CString phones = words(all);
        const CString cracked = words(ofKind);
        const CString count = words(k);
        const CString sold = words(drawn);
        text.format("A shipment of %s smartphones contains %s with cracked screens.  If sold in a "
                    "random order, what is the probability that %s %s of the first %s sold have "
                    "cracked screens?",
                    phones.text(), cracked.text(), word, count.text(), sold.text());
        break;
    }
    case 6:
        kindsDrawnAndCount("A jar contains %s black buttons and %s brown buttons.  If %s buttons "
                           "are picked at random, what is the probability that %s %s of them are "
                           "black?");
        break;
    case 7: {
        // The kind counted is the second one named.
        const char* pattern =
            percentChance(50)
                ? "A class has %s boys and %s girls.  If the teacher randomly picks %s students, "
                  "what is the probability that %s will pick %s %s girls?"
                : "A class has %s girls and %s boys.  If the teacher randomly picks %s students, "
                  "what is the probability that %s will pick %s %s boys?";
        const CString first = words(others);
        const CString counted = words(ofKind);
        const CString picked = words(drawn);
        const CString count = words(k);
        text.format(pattern, first.text(), counted.text(), picked.text(), p.subject.text(), word,
                    count.text());
        break;
    }
    case 8: {
        const CString remaining = words(all);
        const CString blue = words(ofKind);
        const CString red = words(others);
        const CString launched = words(drawn);
        const CString count = words(k);
        text.format("A technician is launching fireworks near the end of a show.  Of the "
                    "remaining %s fireworks, %s are blue and %s are red.  If %s launches %s of "
                    "them in a random order, what is the probability that %s %s of them are blue "
                    "ones?",
                    remaining.text(), blue.text(), red.text(), p.subject.text(), launched.text(),
                    word, count.text());
        break;
    }
    case 9: {
        // Five cards from a deck of 52 with four kings, whatever was drawn above.
        all = 52;
        ofKind = 4;
        others = 48;
        drawn = 5;
        // Exactly two kings come in C(4, 2) * C(48, 3) = 6 * 17296 = 103776 of the 2598960 hands,
        // about 4%.
        k = randomInt(2, 3);
        f = drawn - k;
        const CString count = words(k);
        text.format("You are dealt five cards from a standard and shuffled deck of playing cards. "
                    " Note that a standard deck has 52 cards and four of those are kings.  What is "
                    "the probability that you'll have %s %s kings in your hand?",
                    word, count.text());
        break;
    }
    case 10: {
        const CString songs = words(all);
        const CString country = capitalWords(ofKind);
        const CString pop = words(others);
        const CString listened = words(drawn);
        const CString count = words(k);
        text.format("There are %s songs on your playlist.  %s of them are country and %s are "
                    "pop.  With random shuffle and no repetition, you listen to %s songs.  What "
                    "is the probability that you listened to %s %s country songs?",
                    songs.text(), country.text(), pop.text(), listened.text(), word, count.text());
        break;
    }
    default: {
        const CString bulbs = words(all);
        const CString yellow = words(ofKind);
        const CString pink = words(others);
        const CString planted = words(drawn);
        const CString count = words(k);
        text.format("A gardener has %s identical-looking tulip bulbs, of which %s will produce "
                    "yellow tulips and %s will become pink.  %s randomly selects and plants %s of "
                    "them and then gives the rest away.  When the flowers start to bloom, what is "
                    "the probability that %s %s of them are yellow?",
                    bulbs.text(), yellow.text(), pink.text(), p.capitalSubject.text(),
                    planted.text(), word, count.text());
        break;
    }
    }
    // The ids are set after the switch because the card story replaces all, drawn, ofKind and k.
    // The six slots are full, so ofKind and k share the last one as a sum.
    setIds(ids, {s, 2, mode, all, drawn, ofKind + k});
    return ofATypeProbability(mode, ofKind, others, drawn, k, answer);
}

// Every story is a run of t independent trials with chance 1/2: an even roll, a girl, a free
// throw, a right guess, a head or a tail. The cases differ only in wording and in the order of
// their placeholders, so t and x are settled before the switch.
bool MCombinatoricsProbabilityGeneratorVYT::makeFiftyFiftyProblem(int mode, CString& text,
                                                                  MExpression& answer,
                                                                  qint32 ids[6])
{
    mode = qBound(0, mode, 2);
    const int s = randomInt(1, 5);
    int t = 0, x = 0;
    if (mode == Exactly) {
        t = randomInt(6, 12);
        // 2 .. t - 2 leaves out the extreme results: even the rarest case, 2 of 12, has C(12, 2) =
        // 66 ways out of 4096.
        x = randomInt(2, t - 2);
    } else if (mode == AtLeast) {
        const bool two = percentChance(50);
        t = randomInt(6, 12);
        // Either end keeps the work by hand short. At least 2 of t leaves out only the t + 1
        // outcomes with 0 or 1 success, and at least t - 1 of t consists of just t + 1 outcomes:
        // for t = 6 that is 57 / 64 and 7 / 64.
        x = two ? 2 : t - 1;
    } else {
        t = randomInt(6, 15);
        // Only t - 1 and t successes fall outside, which are t + 1 outcomes: t = 10 gives 1 - 11 /
        // 1024 = 1013 / 1024.
        x = t - 2;
    }
    const char* const word = modeWord(mode);
    switch (s) {
    case 1: {
        const CString rolls = words(t);
        const CString count = words(x);
        text.format("A six-sided die is rolled %s times.  What is the probability that the die "
                    "will show an even number %s %s times?",
                    rolls.text(), word, count.text());
        break;
    }
    case 2: {
        const CString babies = words(t);
        const CString count = words(x);
        const CString ofBabies = words(t);
        text.format("One day, %s babies are born at a hospital.  Assuming each baby has an equal "
                    "chance of being a boy or girl, what is the probability that %s %s of the %s "
                    "babies are girls?",
                    babies.text(), word, count.text(), ofBabies.text());
        break;
    }
    case 3: {
        const CString count = words(x);
        const CString throws = words(t);
        // %% prints one per cent sign; a lone % would be read as the start of a placeholder and
        // upset the arguments after it.
        text.format("A basketball player has a 50%% chance of making each free throw.  What is the "
                    "probability that the player makes %s %s out of %s free throws?",
                    word, count.text(), throws.text());
        break;
    }
    case 4: {
        const CString questions = words(t);
        const CString count = words(x);
        text.format("A test consists of %s true/false questions.  A student who forgot to study "
                    "guesses randomly on every question.  What is the probability that the "
                    "student answers %s %s questions correctly?",
                    questions.text(), word, count.text());
        break;
    }
    default: {
        // Heads and tails are equally likely, so the pattern changes the wording but not the
        // answer, and the ids do not record which one was used.
        const char* pattern = percentChance(50)
                                  ? "A fair coin is flipped %s times.  What is the probability of "
                                    "the coin landing heads up %s %s times?"
                                  : "A fair coin is flipped %s times.  What is the probability of "
                                    "the coin landing tails up %s %s times?";
        const CString flips = words(t);
        const CString count = words(x);
        text.format(pattern, flips.text(), word, count.text());
        break;
    }
    }
    setIds(ids, {s, 3, mode, t, x, 0});
    return fiftyFiftyProbability(mode, t, x, answer);
}

// Gives the probability of a problem of the same type that is not written out: counts are drawn
// afresh in ranges close to those of the stories, and the same helpers build the fraction. The
// result may equal the right answer or an earlier choice, which the caller has to filter out.
bool MCombinatoricsProbabilityGeneratorVYT::makeWrongProbability(int type, MExpression& out)
{
    switch (qBound(0, type, 4)) {
    case 0: {
        int count = 0;
        if (percentChance(50)) {
            // An ordered count of 2 from 5 .. 12 or of 3 from 6 .. 17, so the denominator lies in
            // 20 .. 132 or in 120 .. 4080.
            count = percentChance(50) ? permutationCount(randomInt(3, 10) + 2, 2)
                                      : permutationCount(randomInt(3, 14) + 3, 3);
        } else {
            const int a = randomInt(4, 10);
            const int b = randomInt(2, 5);
            count = combinationCount(a + b, a);
        }
        if (!reciprocal(count, out))
            return false;
        out.simplify(kSimplifyFactor);
        return true;
    }
    case 1:
    case 2: {
        const int t = randomInt(6, 12);
        const int x = randomInt(2, t - 2);
        int mode = Exactly;
        // type is tested again because two cases share this body: 2 turns exactly into at least or
        // at most, with x still drawn from the range for exactly.
        if (type == 2)
            mode = percentChance(50) ? AtLeast : AtMost;
        return fiftyFiftyProbability(mode, t, x, out);
    }
    default: {
        const int k = randomInt(2, 5);
        const int ofKind = k + randomInt(2, 5);
        const int f = randomInt(2, 4);
        const int others = f + randomInt(2, 4);
        int mode = Exactly;
        if (type == 4)
            mode = percentChance(50) ? AtLeast : AtMost;
        return ofATypeProbability(mode, ofKind, others, k + f, k, out);
    }
    }
}

// Expects a type already resolved from the any-problem option; a value without a case of its own
// gets the at least or at most draw from two kinds. False asks the caller for another attempt, and
// text and ids may then already hold the failed story.
bool MCombinatoricsProbabilityGeneratorVYT::makeProblem(int type, CString& text,
                                                        MExpression& answer, qint32 ids[6])
{
    switch (type) {
    case MCombinatoricsProbabilityValues::OneCorrectSelection:
        return percentChance(50) ? makeOneCorrectOrderedProblem(text, answer, ids)
                                 : makeOneCorrectUnorderedProblem(text, answer, ids);
    case MCombinatoricsProbabilityValues::FiftyFiftyExactly:
        return makeFiftyFiftyProblem(Exactly, text, answer, ids);
    case MCombinatoricsProbabilityValues::FiftyFiftyAtLeastOrMost:
        // Picks one of the two modes, which relies on AtLeast and AtMost being neighbouring
        // numbers.
        return makeFiftyFiftyProblem(randomInt(AtLeast, AtMost), text, answer, ids);
    case MCombinatoricsProbabilityValues::OfATypeExactly:
        return makeOfATypeProblem(Exactly, text, answer, ids);
    default:
        return makeOfATypeProblem(randomInt(AtLeast, AtMost), text, answer, ids);
    }
}

void MCombinatoricsProbabilityGeneratorVYT::setDirectionsAndDescription()
{
    setTopicDirections("Find the probability of each event.");
    setDescription("Probability with Combinatorics");
}

// Returns null without options, when the attempts run out or when the answer cannot be evaluated;
// a question already started is then freed by its unique_ptr. One budget covers both the story
// loop and the wrong choices, so retries in the first leave fewer for the second.
MQuestion* MCombinatoricsProbabilityGeneratorVYT::makeQuestion()
{
    if (!options)
        return nullptr;
    const MCombinatoricsProbabilityOptionsVYT& o = *options;
    MAttemptBudget budget;
    clearDeferredChoices();
    int type = qBound(0, int(o.questionKind), int(MCombinatoricsProbabilityValues::AnyProblem));
    // Resolved once, ahead of the loop, because the wrong choices below must be of the same type
    // as the story.
    if (type == MCombinatoricsProbabilityValues::AnyProblem)
        type = randomInt(0, 4);
    CString text;
    MExpression answer;
    qint32 ids[6] = {};
    do {
        if (!budget.spend())
            return nullptr;
    } while (!makeProblem(type, text, answer, ids));
    // The numeric value serves for comparing choices; the answer shown is made from the exact
    // expression.
    double answerValue = 0;
    if (!answer.evaluate(answerValue))
        return nullptr;

    MMathList statement;
    statement.setText(text, narrowTextWidth(), nullptr);
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
    setDirectionsAndDescription();
    setStatementAndAnswer(*question, statement,
                          makeDecimalValueMathList(answer, kPercentDenominator, 1));

    // Distinct in value, not only in how they print: a fraction drawn for a wrong choice may
    // equal the answer, or an earlier choice, in another form.
    std::vector<double> taken{answerValue};
    int next = 1;
    const bool filled = fillChoicesByLoop(
        *question, next,
        [type, &taken](MMathList& candidate) {
            MExpression wrong;
            double value = 0;
            if (!makeWrongProbability(type, wrong) || !wrong.evaluate(value))
                return false;
            // Equal values do occur: exactly 2 of 6 and exactly 4 of 6 are both 15 / 64. Such a
            // repeat is refused here, before it can become a choice.
            for (double earlier : taken) {
                if (std::fabs(earlier - value) < kSameProbability)
                    return false;
            }
            // Recorded only after the comparison, or each value would match itself and be refused.
            taken.push_back(value);
            candidate = makeDecimalValueMathList(wrong, kPercentDenominator, 1);
            return true;
        },
        budget);
    if (!filled)
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
