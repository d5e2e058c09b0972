/*
 * Solves a probability story told in words and judges the answers offered for it. The story's text
 * is matched whole against a table of wordings; the matching row says what each shown word stands
 * for and how to count, and the event's ways over the possible ways become a reduced fraction kept
 * in m_reading. isRight and answerFormFault compare an answer with that fraction, so a successful
 * read or readQuestion has to come first. Table rows, their patterns and the row number in a
 * reading share one index. Counting uses whole numbers; floating point is left to the shown
 * percentage.
 */
#include "CombinatoricsProbabilityCheck.h"

#include "CountingReader.h"
#include "MApproximation.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <numeric>
#include <vector>

namespace {

using Check = CombinatoricsProbabilityCheck;
using Fraction = Check::Fraction;

// Compared whole in readQuestion, so a change of one letter, space or the full stop in the topic's
// directions makes the question unreadable here.
const char kDirections[] = "Find the probability of each event.";

// What each placeholder of a wording shows, one letter per placeholder in order:
//   T the whole group (or the trials)  d the whole group in digits   G those of the wanted kind
//   B the others                       D how many are drawn          X how many of the kind
//   M "exactly", "at least" or "at most"                             R how many are picked in order
//   U the unknown ones (three known)   W the full box (four used)    K the lottery ticket
//   n a first name                     s he/she   S He/She           p his/her
struct Row
{
    Check::Kind kind;
    // Not unique within a kind: two rows share a number where a story is told with two words
    // swapped, as with boys and girls or heads and tails. The place in the table tells such rows
    // apart.
    int scenario;
    // A printf-style format: %s and %li stand for something shown, %% for a plain percent sign.
    // Doubled spaces do not matter, since patternFor collapses them as statementText does for the
    // question.
    const char* text;
    // One letter for each %s or %li, none for %%; a letter too many or too few shifts or loses
    // what readShown takes from the groups. The same thing can carry different letters in two
    // stories: cracked smartphones are B where undamaged ones are wanted, and G where the cracked
    // ones are counted.
    const char* roles;
    // Sizes the wording states in itself (0: none): the ordered selection's size, or the whole
    // group, the wanted kind and the number drawn.
    int ordered;
    // These three sizes seed the reading before a placeholder is looked at, so a placeholder for
    // the same size must agree. The card story gives 52, 4 and 5 in fixed words and shows just the
    // mode and the count of kings.
    int total;
    int ofKind;
    int drawn;
};

// clang-format off
const Row kRows[] = {
    {Check::OneOrdered, 1, "A car dealership has %s cars in the lot.  Unfortunately, the keys to the cars have been mixed up.  The manager randomly grabs a key and tries to start a car.  A salesman also randomly picks a different key and tries to start another car.  What is the probability that both cars start?", "T", 2, 0, 0, 0},
    {Check::OneOrdered, 2, "There are %s songs on your playlist.  With random shuffle and no repetition, you listen to %s songs.  What is the probability that you listened to your favorite song first and your least favorite song second?", "TR", 2, 0, 0, 0},
    {Check::OneOrdered, 3, "A nature preserve has a population of %s black bears.  They have been tagged #1 through #%li, so they can be observed over time.  Two of them are randomly selected and captured for evaluation.  One is tested for worms and one is tested for ticks.  What is the probability that bear #3 is tested for worms and bear #5 is tested for ticks?", "Td", 2, 0, 0, 0},
    {Check::OneOrdered, 4, "A gardener has %s identical-looking tulip bulbs, of which each will produce a different color tulip.  %s of the colors are unknown, however one will become white, one will become yellow, and one will become pink.  %s plants them abitrarily in a row.  When the flowers start to bloom, what is the probability that the yellow one is first in the row, the white one is second, and the pink one is at the end of the row?", "TUS", 3, 0, 0, 0},
    {Check::OneOrdered, 5, "A gambler places a bet on a horse race.  To win, %s must pick the top three finishers in order.  %s horses of equal ability are entered in the race.  Assuming the horses finish in a random order, what is the probability that the gambler will win %s bet?", "sTp", 3, 0, 0, 0},
    {Check::OneOrdered, 6, "A child is drawing a rainbow using a box of %s different colored crayons, which include the seven required colors.  After drawing the red, orange, yellow, and green arcs in the proper order, %s forgets the last three colors.  From the remaining %s crayons, %s chooses three at random to finish drawing the rainbow.  What is the probability that %s correctly finishes the ROYGBIV rainbow?", "WsTss", 3, 0, 0, 0},
    {Check::OneOrdered, 7, "%s and %s each purchase one raffle ticket.  If a total of %s raffle tickets are sold, what is the probability that %s wins the grand prize and %s wins the second prize?", "nnTnn", 2, 0, 0, 0},
    {Check::OneOrdered, 8, "A politician is about to give a campaign speech and is holding a stack of %s cue cards, of which the first 3 are the most important.  Just before the speech, %s drops all of the cards and picks them up in a random order.  What is the probability that cards #1, #2, and #3 are still in order on the top of the stack?", "Ts", 3, 0, 0, 0},
    {Check::OneOrdered, 9, "A chemistry lab requires students to identify chemical compounds by using various tests.  Each student is given samples of three different compounds, labeled A, B, and C.  Each student is also given a list of %s possible compounds.  If a student does not perform the tests and randomly chooses three from the list, what is the probability that %s guesses all three correctly?", "Ts", 3, 0, 0, 0},
    {Check::OneOrdered, 10, "You've purchased a lottery ticket and your numbers are: %s.  A lottery official randomly selects three balls from a set of %s balls that are numbered from #1 to #%li.  To win, your numbers must match the selected numbers in order.  What is the probability of winning the lottery?", "KTd", 3, 0, 0, 0},

    {Check::AllOfAKind, 1, "A mechanic working under a car requires %s different size wrenches from %s toolbox, which contains %s different wrenches.  Reaching for %s toolbox, %s grabs %s of them at random.  What is the probability that the mechanic has all of the wrenches %s needs?", "GpTpsDs", 0, 0, 0, 0},
    {Check::AllOfAKind, 2, "A meeting takes place between a diplomat and %s government officials.  However, %s of the officials are actually spies.  If the diplomat gives secret information to %s of the attendees at random, what is the probability that no secret information was given to the spies?", "TBD", 0, 0, 0, 0},
    {Check::AllOfAKind, 3, "A bag contains %s real diamonds and %s fake diamonds.  If %s diamonds are picked from the bag at random, what is the probability that all of them are real?", "GBD", 0, 0, 0, 0},
    {Check::AllOfAKind, 4, "%s is carrying %s pages of math homework and %s pages of English homework.  A gust of wind blows the pages out of %s hands and %s is only able to recover %s random pages.  What is the probability that %s recovers all of %s math homework?", "nGBpsDsp", 0, 0, 0, 0},
    {Check::AllOfAKind, 5, "A small pond contains %s catfish and %s bluegill.  If %s fish are caught at random, what is the probability that all of them are catfish?", "GBD", 0, 0, 0, 0},
    {Check::AllOfAKind, 6, "A shipment of %s smartphones contains %s with cracked screens.  If sold in a random order, what is the probability that the first %s sold have undamaged screens?", "TBD", 0, 0, 0, 0},
    {Check::AllOfAKind, 7, "A jar contains %s black buttons and %s brown buttons.  If %s buttons are picked at random, what is the probability that all of them are black?", "GBD", 0, 0, 0, 0},
    {Check::AllOfAKind, 8, "A class has %s boys and %s girls.  If the teacher randomly picks %s students, what is the probability that %s will pick all boys?", "GBDs", 0, 0, 0, 0},
    {Check::AllOfAKind, 8, "A class has %s girls and %s boys.  If the teacher randomly picks %s students, what is the probability that %s will pick all girls?", "GBDs", 0, 0, 0, 0},
    {Check::AllOfAKind, 9, "A technician is launching fireworks near the end of a show.  Of the remaining %s fireworks, %s are blue and %s are red.  If %s launches %s of them in a random order, what is the probability that all of them are blue?", "TGBsD", 0, 0, 0, 0},
    {Check::AllOfAKind, 10, "There are %s songs on your playlist.  %s of them are country and %s are pop.  With random shuffle and no repetition, you listen to %s songs.  What is the probability that you listened to all country songs?", "TGBD", 0, 0, 0, 0},
    {Check::AllOfAKind, 11, "A nature preserve has a population of %s black bears.  They have been tagged #1 through #%li, so they can be observed over time.  Two of them are randomly selected and captured for evaluation.  What is the probability that bears #3 and #5 are captured for evaluation?", "Td", 0, 0, 2, 2},
    {Check::AllOfAKind, 12, "A gardener has %s identical-looking tulip bulbs, of which %s will produce yellow tulips and %s will become pink.  %s randomly selects and plants %s of them and then gives the rest away.  When the flowers start to bloom, what is the probability that all of them are yellow?", "TGBSD", 0, 0, 0, 0},
    {Check::AllOfAKind, 13, "A gambler places a bet on a horse race.  To win, %s must pick the top three finishers in any order.  %s horses of equal ability are entered in the race.  Assuming the horses finish in a random order, what is the probability that the gambler will win %s bet?", "sTp", 0, 0, 3, 3},
    {Check::AllOfAKind, 14, "%s and %s each purchase one raffle ticket.  If a total of %s raffle tickets are sold and two winners will be selected, what is the probability that both %s and %s win?", "nnTnn", 0, 0, 2, 2},

    {Check::OfAType, 1, "A meeting takes place between a diplomat and %s government officials.  However, %s of the officials are actually spies.  If the diplomat gives secret information to %s of the attendees, what is the probability that the diplomat gave secret information to %s %s spies?", "TGDMX", 0, 0, 0, 0},
    {Check::OfAType, 2, "A bag contains %s real diamonds and %s fake diamonds.  If %s diamonds are picked from the bag at random, what is the probability that %s %s of them are real?", "GBDMX", 0, 0, 0, 0},
    {Check::OfAType, 3, "%s is carrying %s pages of math homework and %s pages of English homework.  A gust of wind blows the pages out of %s hands and %s is only able to recover %s random pages.  What is the probability that %s recovers %s %s pages of %s math homework?", "nGBpsDsMXp", 0, 0, 0, 0},
    {Check::OfAType, 4, "A small pond contains %s catfish and %s bluegill.  If %s fish are caught at random, what is the probability that %s %s catfish have been caught?", "GBDMX", 0, 0, 0, 0},
    {Check::OfAType, 5, "A shipment of %s smartphones contains %s with cracked screens.  If sold in a random order, what is the probability that %s %s of the first %s sold have cracked screens?", "TGMXD", 0, 0, 0, 0},
    {Check::OfAType, 6, "A jar contains %s black buttons and %s brown buttons.  If %s buttons are picked at random, what is the probability that %s %s of them are black?", "GBDMX", 0, 0, 0, 0},
    {Check::OfAType, 7, "A class has %s boys and %s girls.  If the teacher randomly picks %s students, what is the probability that %s will pick %s %s girls?", "BGDsMX", 0, 0, 0, 0},
    {Check::OfAType, 7, "A class has %s girls and %s boys.  If the teacher randomly picks %s students, what is the probability that %s will pick %s %s boys?", "BGDsMX", 0, 0, 0, 0},
    {Check::OfAType, 8, "A technician is launching fireworks near the end of a show.  Of the remaining %s fireworks, %s are blue and %s are red.  If %s launches %s of them in a random order, what is the probability that %s %s of them are blue ones?", "TGBsDMX", 0, 0, 0, 0},
    {Check::OfAType, 9, "You are dealt five cards from a standard and shuffled deck of playing cards.  Note that a standard deck has 52 cards and four of those are kings.  What is the probability that you'll have %s %s kings in your hand?", "MX", 0, 52, 4, 5},
    {Check::OfAType, 10, "There are %s songs on your playlist.  %s of them are country and %s are pop.  With random shuffle and no repetition, you listen to %s songs.  What is the probability that you listened to %s %s country songs?", "TGBDMX", 0, 0, 0, 0},
    {Check::OfAType, 11, "A gardener has %s identical-looking tulip bulbs, of which %s will produce yellow tulips and %s will become pink.  %s randomly selects and plants %s of them and then gives the rest away.  When the flowers start to bloom, what is the probability that %s %s of them are yellow?", "TGBSDMX", 0, 0, 0, 0},

    {Check::FiftyFifty, 1, "A six-sided die is rolled %s times.  What is the probability that the die will show an even number %s %s times?", "TMX", 0, 0, 0, 0},
    {Check::FiftyFifty, 2, "One day, %s babies are born at a hospital.  Assuming each baby has an equal chance of being a boy or girl, what is the probability that %s %s of the %s babies are girls?", "TMXT", 0, 0, 0, 0},
    {Check::FiftyFifty, 3, "A basketball player has a 50%% chance of making each free throw.  What is the probability that the player makes %s %s out of %s free throws?", "MXT", 0, 0, 0, 0},
    {Check::FiftyFifty, 4, "A test consists of %s true/false questions.  A student who forgot to study guesses randomly on every question.  What is the probability that the student answers %s %s questions correctly?", "TMX", 0, 0, 0, 0},
    {Check::FiftyFifty, 5, "A fair coin is flipped %s times.  What is the probability of the coin landing heads up %s %s times?", "TMX", 0, 0, 0, 0},
    {Check::FiftyFifty, 5, "A fair coin is flipped %s times.  What is the probability of the coin landing tails up %s %s times?", "TMX", 0, 0, 0, 0},
};
// clang-format on

constexpr int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

// Each branch returns exactly one capturing group, which keeps group i + 1 in step with role i in
// readShown. Counts other than 'd' fall to the default and must be a single word of letters, so
// "twelve" fits there while "12" or a hyphenated number leaves the row unmatched.
QString groupFor(QChar role)
{
    switch (role.toLatin1()) {
    case 'd':
        return QStringLiteral("(\\d+)");
    case 'K':
        return QStringLiteral("(\\d+-\\d+-\\d+)");
    case 'M':
        return QStringLiteral("(exactly|at least|at most)");
    case 'n':
        return QStringLiteral("([A-Z][A-Za-z'-]*)");
    case 's':
        return QStringLiteral("(he|she)");
    case 'S':
        return QStringLiteral("(He|She)");
    case 'p':
        return QStringLiteral("(his|her)");
    default:
        return QStringLiteral("([A-Za-z]+)");
    }
}

// The wording as a pattern over the simplified text: literal runs escaped, each placeholder a
// group for what its role shows.
QRegularExpression patternFor(const Row& row)
{
    const QString text = QString::fromLatin1(row.text).simplified();
    const QString roles = QString::fromLatin1(row.roles);
    // Anchored at both ends, so a known story with extra words before or after it does not match.
    QString source = QStringLiteral("^");
    int role = 0, start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('%'))
            continue;
        source += QRegularExpression::escape(text.mid(start, i - start));
        // %% is text, not a placeholder: it adds a literal percent sign and leaves the role
        // counter alone. In the free throw story the pattern gets "50%" and the first role, M,
        // still belongs to the first %s.
        if (text.mid(i, 2) == QLatin1String("%%")) {
            source += QLatin1Char('%');
            start = i + 2;
        } else {
            const int length = text.mid(i, 3) == QLatin1String("%li") ? 3 : 2;
            source += groupFor(role < roles.size() ? roles[role] : QLatin1Char('?'));
            ++role;
            start = i + length;
        }
        i = start - 1;
    }
    source += QRegularExpression::escape(text.mid(start)) + QLatin1Char('$');
    return QRegularExpression(source);
}

const std::vector<QRegularExpression>& patterns()
{
    // Compiled on first use and kept, in the order of kRows, because readProblem looks up pattern
    // r for row r.
    static const std::vector<QRegularExpression> all = [] {
        std::vector<QRegularExpression> list;
        for (const Row& row : kRows)
            list.push_back(patternFor(row));
        return list;
    }();
    return all;
}

// A count in words ("twelve", "Twelve") or digits; 0 for anything else.
int number(QString text)
{
    bool digits = false;
    const int value = text.toInt(&digits);
    if (digits)
        return value;
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return CountingReader::numberFromWord(text);
}

// Brings a fraction to lowest terms with a positive denominator, so equal values have equal parts:
// 40/84 becomes 10/21, 3/-6 becomes -1/2 and 0/5 becomes 0/1. A zero denominator returns false and
// leaves out untouched.
bool reduce(qint64 numerator, qint64 denominator, Fraction& out)
{
    if (denominator == 0)
        return false;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const qint64 g = std::gcd(numerator < 0 ? -numerator : numerator, denominator);
    out.numerator = g ? numerator / g : 0;
    out.denominator = g ? denominator / g : 1;
    return true;
}

// False when the product does not fit in 64 bits, so a caller stops instead of going on with a
// wrapped number. The builtin itself reports true on overflow, hence the negation.
bool multiply(qint64 a, qint64 b, qint64& out)
{
    return !__builtin_mul_overflow(a, b, &out);
}

// Cross-multiplies and reduces: 1/2 + 1/3 gives x = 3, y = 2, d = 6 and so 5/6. Both operands are
// fully used before reduce writes the result, which lets exactValue pass its running total as a
// and as out at once.
bool add(const Fraction& a, const Fraction& b, Fraction& out)
{
    qint64 x = 0, y = 0, d = 0, n = 0;
    return multiply(a.numerator, b.denominator, x) && multiply(b.numerator, a.denominator, y) &&
           multiply(a.denominator, b.denominator, d) && !__builtin_add_overflow(x, y, &n) &&
           reduce(n, d, out);
}

// May write into one of its operands, as add may. Reducing after each step keeps a long product
// small, though one that overflows before it is reduced still fails.
bool times(const Fraction& a, const Fraction& b, Fraction& out)
{
    qint64 n = 0, d = 0;
    return multiply(a.numerator, b.numerator, n) && multiply(a.denominator, b.denominator, d) &&
           reduce(n, d, out);
}

QString plain(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

// n choose r, 0 outside 0 <= r <= n.
qint64 choose(int n, int r)
{
    // The range test comes first so that impossible terms in the sums of countDrawn count as
    // nothing: with 2 of a kind, there are 0 ways to draw 3 of them.
    return r < 0 || r > n ? 0 : CountingReader::combinations(n, r);
}

// The relation a choice shows and whether it is the approximation; null when the choice is not
// one relation followed by "%".
const MEquation* shownRelation(const MMathList& choice, bool& approximate)
{
    if (choice.count() != 2 || !choice.itemAt(0) || plain(choice.itemAt(1)) != QLatin1String("%"))
        return nullptr;
    if (const MApproximation* a = choice.itemAt(0)->approximation()) {
        approximate = true;
        return a;
    }
    approximate = false;
    return choice.itemAt(0)->equation();
}

QString fractionText(const Fraction& f)
{
    return QStringLiteral("%1/%2").arg(f.numerator).arg(f.denominator);
}

// What a story's wording shows, -1 where it shows no number.
struct Shown
{
    // -1 and not 0 marks a size as not yet known, because agree and countDrawn take a value of 0
    // or more as given. In the crayon story the total is the number of crayons left, not the full
    // box.
    int total = -1;
    int ofKind = -1;
    int others = -1;
    int drawn = -1;
    int x = -1;
    // 0 for exactly, 1 for at least, 2 for at most. It stays -1 where the wording has no M, and
    // the counts that need a mode refuse that.
    int mode = -1; // exactly, at least, at most
    QString subject, capital, possessive, ticket;
};

// The numbers and words the wording's placeholders show, each by its role, with the sizes the
// wording states in itself; false when two places disagree.
bool readShown(const Row& row, const QRegularExpressionMatch& m, const QString& text, Shown& out,
               QString& fault)
{
    out.total = row.total ? row.total : -1;
    out.ofKind = row.ofKind ? row.ofKind : -1;
    out.drawn = row.drawn ? row.drawn : -1;
    // Stores a size the first time and compares it after that, so a story whose "twelve" bears are
    // tagged up to #13 is refused. number gives 0 for a word it can't read, which fails the same
    // test. The story is appended with + rather than through arg, so a percent sign in it is not
    // taken for a place marker.
    const auto agree = [&fault, &text](int& slot, int value, const char* what) {
        if (value <= 0 || (slot >= 0 && slot != value)) {
            fault = QStringLiteral("%1 reads as %2 and %3: ").arg(what).arg(slot).arg(value) + text;
            return false;
        }
        slot = value;
        return true;
    };
    const QString roles = QString::fromLatin1(row.roles);
    for (int i = 0; i < roles.size(); ++i) {
        const QString shown = m.captured(i + 1);
        const int value = number(shown);
        bool ok = true;
        switch (roles[i].toLatin1()) {
        case 'T':
        case 'd':
            ok = agree(out.total, value, "the whole group");
            break;
        case 'U':
            // The story names three colors, white, yellow and pink, so the unknown ones and these
            // 3 make the whole: five unknown means 8 bulbs, which must equal the number at T.
            ok = agree(out.total, value + 3, "the whole group");
            break;
        case 'W':
            // The full box includes the four crayons already used for the first arcs. A box of ten
            // leaves 6, and the remaining number shown at T must then be six too.
            ok = agree(out.total, value - 4, "the crayons left");
            break;
        case 'G':
            ok = agree(out.ofKind, value, "the wanted kind");
            break;
        case 'B':
            ok = agree(out.others, value, "the other kind");
            break;
        case 'D':
            ok = agree(out.drawn, value, "the number drawn");
            break;
        case 'X':
            ok = agree(out.x, value, "the count asked for");
            break;
        case 'R':
            // Checked but not stored, since countOrdered takes the size from the table; a story
            // showing another number would be counted wrongly.
            ok = value == row.ordered;
            if (!ok)
                fault = QStringLiteral("%1 picked of an ordered pair: ").arg(shown) + text;
            break;
        case 'M':
            out.mode = shown == QLatin1String("exactly")    ? 0
                       : shown == QLatin1String("at least") ? 1
                                                            : 2;
            break;
        case 'K':
            out.ticket = shown;
            break;
        case 's':
            ok = out.subject.isEmpty() || out.subject == shown;
            out.subject = shown;
            break;
        case 'S':
            out.capital = shown;
            break;
        case 'p':
            ok = out.possessive.isEmpty() || out.possessive == shown;
            out.possessive = shown;
            break;
        default:
            break;
        }
        if (!ok) {
            // agree and the R case have set their own text by now, so an empty one means that a
            // repeated pronoun differed. This relies on fault being empty when the read begins.
            if (fault.isEmpty())
                fault = QStringLiteral("the pronouns change: ") + text;
            return false;
        }
    }
    return true;
}

// One person throughout: he, He, his or she, She, her.
bool onePerson(const Shown& shown, const QString& text, QString& fault)
{
    // One masculine form anywhere makes the person male, and each form shown must then fit: "he"
    // with "her" fails on the possessive, "She" with "his" on the capital. Without a masculine
    // form male is false, and feminine or absent forms pass.
    const bool male = shown.subject == QLatin1String("he") ||
                      shown.capital == QLatin1String("He") ||
                      shown.possessive == QLatin1String("his");
    if ((!shown.subject.isEmpty() && (shown.subject == QLatin1String("he")) != male) ||
        (!shown.capital.isEmpty() && (shown.capital == QLatin1String("He")) != male) ||
        (!shown.possessive.isEmpty() && (shown.possessive == QLatin1String("his")) != male)) {
        fault = QStringLiteral("he and she mixed: ") + text;
        return false;
    }
    return true;
}

// The one right ordered selection: 1 of the ordered selections of the row's size.
bool countOrdered(const Row& row, const Shown& shown, const QString& text, qint64& numerator,
                  qint64& denominator, QString& fault)
{
    if (shown.total < row.ordered) {
        fault = QStringLiteral("fewer than %1 to pick from: ").arg(row.ordered) + text;
        return false;
    }
    // The ticket must be one that could win: each number from 1 to the count of balls, and none
    // twice. 3-17-17 is refused for the repeat, and 3-17-25 with 20 balls for the 25.
    if (!shown.ticket.isEmpty()) {
        const QStringList balls = shown.ticket.split(QLatin1Char('-'));
        QStringList seen;
        for (const QString& ball : balls) {
            const int b = ball.toInt();
            if (b < 1 || b > shown.total || seen.contains(ball)) {
                fault = QStringLiteral("the ticket %1 with %2 balls")
                            .arg(shown.ticket)
                            .arg(shown.total);
                return false;
            }
            seen << ball;
        }
    }
    // Order matters, so a single selection out of them all is right: 12 cars and 2 keys give 1 of
    // 12 * 11 = 132, and 6 crayons with 3 to choose give 1 of 6 * 5 * 4 = 120.
    numerator = 1;
    denominator = CountingReader::permutations(shown.total, row.ordered);
    return true;
}

// Exactly, at least or at most x successes of the fair trials, out of 2^trials.
bool countTrials(const Shown& shown, const QString& text, qint64& numerator, qint64& denominator,
                 QString& fault)
{
    const int total = shown.total, x = shown.x, mode = shown.mode;
    // 2^62 is the largest power of two a signed 64-bit number holds, hence the limit of 62 trials.
    // An x above the total or a missing mode is refused as well.
    if (total < 1 || total > 62 || x > total || mode < 0) {
        fault = QStringLiteral("%1 of %2 trials: ").arg(x).arg(total) + text;
        return false;
    }
    // Adds to numerator, which readProblem hands over as 0. At least 4 of 5 flips adds 5 + 1 = 6
    // ways out of 2^5 = 32, later reduced to 3/16.
    for (int i = 0; i <= total; ++i) {
        if ((mode == 0 && i == x) || (mode == 1 && i >= x) || (mode == 2 && i <= x))
            numerator += choose(total, i);
    }
    denominator = qint64(1) << total;
    return true;
}

// Those drawn all of the kind, or exactly, at least or at most x of them, out of every draw.
bool countDrawn(const Row& row, Shown shown, const QString& text, qint64& numerator,
                qint64& denominator, QString& fault)
{
    int& total = shown.total;
    int& ofKind = shown.ofKind;
    int& others = shown.others;
    const int drawn = shown.drawn, x = shown.x, mode = shown.mode;
    // Two of the whole group, the wanted kind and the others give the third.
    if (total < 0 && ofKind >= 0 && others >= 0)
        total = ofKind + others;
    // With 20 smartphones of which 3 are cracked, total and others are known and 17 are of the
    // wanted kind. Where the story shows all three sizes nothing is derived, and the sum test
    // below compares them.
    if (ofKind < 0 && total >= 0 && others >= 0)
        ofKind = total - others;
    if (others < 0 && total >= 0 && ofKind >= 0)
        others = total - ofKind;
    // Both kinds must be present, so a group all of one kind is refused, as are sizes still at -1.
    if (total < 1 || ofKind < 1 || others < 1 || ofKind + others != total || drawn < 1 ||
        drawn > total) {
        fault = QStringLiteral("a group of %1 with %2 of the kind, %3 others and %4 "
                               "drawn: ")
                    .arg(total)
                    .arg(ofKind)
                    .arg(others)
                    .arg(drawn) +
                text;
        return false;
    }
    if (row.kind == Check::AllOfAKind) {
        // The order of the draw does not matter. 5 catfish and 4 bluegill with 3 caught give 10 of
        // 84 ways. Drawing more than there are of the kind gives 0, which readProblem refuses as
        // impossible.
        numerator = choose(ofKind, drawn);
    } else {
        if (x < 0 || x > drawn || mode < 0) {
            fault = QStringLiteral("%1 of %2 drawn: ").arg(x).arg(drawn) + text;
            return false;
        }
        // Every way to draw i of the kind and the rest from the others.
        for (int i = 0; i <= drawn; ++i) {
            // Exactly 2 black of 3 drawn from 5 black and 4 brown is choose(5, 2) * choose(4, 1) =
            // 10 * 4 = 40 of 84, or 10/21. Values of i beyond what either kind can supply add 0.
            if ((mode == 0 && i == x) || (mode == 1 && i >= x) || (mode == 2 && i <= x))
                numerator += choose(ofKind, i) * choose(others, drawn - i);
        }
    }
    denominator = choose(total, drawn);
    return true;
}

// The ways the event happens and the ways the story can go, counted by the row's kind.
bool countEvent(const Row& row, const Shown& shown, const QString& text, qint64& numerator,
                qint64& denominator, QString& fault)
{
    if (row.kind == Check::OneOrdered)
        return countOrdered(row, shown, text, numerator, denominator, fault);
    if (row.kind == Check::FiftyFifty)
        return countTrials(shown, text, numerator, denominator, fault);
    return countDrawn(row, shown, text, numerator, denominator, fault);
}

} // namespace

int CombinatoricsProbabilityCheck::rowCount()
{
    return kRowCount;
}

// Flattens the statement to one line, going into vertical lists line by line. The pieces are
// joined with spaces so that words on either side of a line break don't run together, and
// simplified then removes the doubled spaces, as patternFor does for the wordings.
QString CombinatoricsProbabilityCheck::statementText(const MMathList& statement)
{
    QStringList parts;
    for (int i = 0; i < statement.count(); ++i) {
        const MMathObject* item = statement.itemAt(i);
        if (const MVerticalList* lines = item ? item->verticalList() : nullptr) {
            for (int k = 0; k < lines->count(); ++k)
                parts << statementText(*lines->lineAt(k));
        } else {
            parts << plain(item);
        }
    }
    return parts.join(QLatin1Char(' ')).simplified();
}

// The first row whose pattern fits decides: if its numbers then fail, the read ends with that
// fault and no later row is tried. kind, scenario and row are set before the numbers are checked,
// so they may be filled in although the result is false.
bool CombinatoricsProbabilityCheck::readProblem(const QString& text, Reading& reading,
                                                QString& fault)
{
    for (int r = 0; r < kRowCount; ++r) {
        const Row& row = kRows[r];
        const QRegularExpressionMatch m = patterns()[r].match(text);
        if (!m.hasMatch())
            continue;
        reading.kind = row.kind;
        reading.scenario = row.scenario;
        reading.row = r;
        Shown shown;
        if (!readShown(row, m, text, shown, fault) || !onePerson(shown, text, fault))
            return false;
        qint64 numerator = 0, denominator = 1;
        if (!countEvent(row, shown, text, numerator, denominator, fault))
            return false;
        // At most 3 of 3 drawn counts every draw, so numerator equals denominator and the story is
        // refused. The fault shows the counts as they were before reducing.
        if (!reduce(numerator, denominator, reading.probability) || numerator <= 0 ||
            numerator >= denominator) {
            fault = QStringLiteral("a certain or impossible event (%1/%2): ")
                        .arg(numerator)
                        .arg(denominator) +
                    text;
            return false;
        }
        return true;
    }
    fault = QStringLiteral("no story reads as: ") + text;
    return false;
}

// Works up from the leaves in exact fractions. A leaf that gives no integer, a kind not handled
// here or an overflow in one part makes the whole expression fail.
bool CombinatoricsProbabilityCheck::exactValue(const MExpression& e, Fraction& value)
{
    if (e.kind == MExpression::TermLeaf) {
        int whole = 0;
        if (!e.getInteger(whole))
            return false;
        value = {whole, 1};
        return true;
    }
    std::vector<Fraction> parts;
    for (int i = 0; i < e.children.count(); ++i) {
        Fraction part;
        if (!e.children.at(i) || !exactValue(*e.children.at(i), part))
            return false;
        parts.push_back(part);
    }
    if (parts.empty())
        return false;
    switch (e.kind) {
    case MExpression::Sum:
    case MExpression::Product: {
        Fraction out = parts[0];
        for (size_t i = 1; i < parts.size(); ++i) {
            if (!(e.kind == MExpression::Sum ? add(out, parts[i], out) : times(out, parts[i], out)))
                return false;
        }
        value = out;
        return true;
    }
    case MExpression::Quotient:
        // Dividing multiplies by the second part turned over, so its numerator may not be 0: (2/3)
        // / (4/5) becomes 2/3 * 5/4 = 10/12, reduced to 5/6.
        if (parts.size() != 2 || parts[1].numerator == 0)
            return false;
        return times(parts[0], {parts[1].denominator, parts[1].numerator}, value) &&
               reduce(value.numerator, value.denominator, value);
    case MExpression::Power: {
        // The exponent must be a whole number from 0 to 62, which bounds the loop. (1/2)^5 is
        // multiplied out to 1/32, and exponent 0 leaves the starting 1.
        if (parts.size() != 2 || parts[1].denominator != 1 || parts[1].numerator < 0 ||
            parts[1].numerator > 62)
            return false;
        Fraction out{1, 1};
        for (qint64 i = 0; i < parts[1].numerator; ++i) {
            if (!times(out, parts[0], out))
                return false;
        }
        value = out;
        return true;
    }
    default:
        return false;
    }
}

bool CombinatoricsProbabilityCheck::read(const MExpQuestion& question, const MGenerator& set,
                                         QString& fault)
{
    return readQuestion(QString::fromUtf8(set.topicDirections().text()), question.statement(),
                        fault);
}

bool CombinatoricsProbabilityCheck::readQuestion(const QString& directions,
                                                 const MMathList& statement, QString& fault)
{
    if (directions != QLatin1String(kDirections)) {
        fault = QStringLiteral("unknown directions: ") + directions;
        return false;
    }
    return readProblem(statementText(statement), m_reading, fault);
}

// Judges the left side alone, by value: 2/12 counts as right for 1/6. Lowest terms, the percentage
// and the sign between the two sides are left to answerFormFault.
bool CombinatoricsProbabilityCheck::isRight(const MMathList& choice) const
{
    bool approximate = false;
    const MEquation* relation = shownRelation(choice, approximate);
    Fraction shown;
    return relation && exactValue(relation->leftSide(), shown) && shown == m_reading.probability;
}

// Returns an empty string for a well-formed answer, otherwise the first fault in the order
// relation, fraction, sign, percentage. The fraction is tested for its form and the percentage
// against m_reading, so a wrong fraction in lowest terms is for isRight to catch.
QString CombinatoricsProbabilityCheck::answerFormFault(const MMathList& answer) const
{
    bool approximate = false;
    const MEquation* relation = shownRelation(answer, approximate);
    if (!relation)
        return QStringLiteral("not one relation followed by \"%\"");
    // The fraction: two whole numbers in lowest terms.
    const MExpression left = relation->leftSide();
    Fraction top, bottom;
    // The order of the tests matters: the child count is known to be 2 before either child is
    // looked at, and exactValue fills top and bottom before gcd uses them. 10/84 has a common
    // divisor of 2 and is refused; 5/42 passes.
    if (left.kind != MExpression::Quotient || left.children.count() != 2 ||
        left.children.at(0)->kind != MExpression::TermLeaf ||
        left.children.at(1)->kind != MExpression::TermLeaf ||
        !exactValue(*left.children.at(0), top) || !exactValue(*left.children.at(1), bottom) ||
        std::gcd(top.numerator, bottom.numerator) != 1)
        return QStringLiteral("the probability is no fraction in lowest terms");
    // The percentage in thousandths, rounded half up, and whether that is exact.
    const Fraction& p = m_reading.probability;
    // 100000 is 100 for percent times 1000 for three decimals. For 2/3 scaled is 200000, and
    // (400000 + 3) / 6 gives 66667, or 66.667 %. Adding the denominator before dividing by twice
    // it is what rounds half up in whole numbers.
    const qint64 scaled = 100000 * p.numerator;
    const qint64 thousandths = (2 * scaled + p.denominator) / (2 * p.denominator);
    // Exact means that three decimals are enough: 1/8 gives 100000 / 8 = 12500 with no remainder,
    // so 12.5 % takes the equals sign, while 1/12 leaves a remainder of 4 and needs the
    // approximation sign.
    const bool exact = scaled % p.denominator == 0;
    if (approximate == exact)
        return exact ? QStringLiteral("an exact percentage shown with the approximation sign")
                     : QStringLiteral("a rounded percentage shown with the equals sign");
    double percent = 0;
    // The shown percentage comes back as a double, so it is compared with a small tolerance and
    // not for equality. A third decimal off by one differs by 1 on this scale and fails.
    if (!relation->rightSide().evaluate(percent) ||
        std::fabs(percent * 1000 - double(thousandths)) > 1e-6)
        return QStringLiteral("%1 shown as %2 %, not %3 %")
            .arg(fractionText(p))
            .arg(percent)
            .arg(double(thousandths) / 1000);
    return QString();
}
