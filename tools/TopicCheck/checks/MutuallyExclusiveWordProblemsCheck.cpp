/*
 * Recognises a word problem by matching its text against a list of wordings, rebuilds the outcomes
 * of the random pick from the counts in it, and judges answers against the probability counted
 * from them. Control runs from read through readQuestion to readScenario, where the first matching
 * pattern's builder fills a population of outcomes that count reduces to a kind and a fraction in
 * lowest terms. The directions decide which of these an answer must show. Both results are kept in
 * members, so isRight and answerFormFault depend on a readQuestion that succeeded before them.
 */
#include "MutuallyExclusiveWordProblemsCheck.h"

#include "CombinatoricsWordProblemsCheck.h"
#include "CountingReader.h"
#include "MApproximation.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <numeric>

namespace {

using Outcomes = MutuallyExclusiveWordProblemsCheck::Outcomes;
using Population = std::vector<Outcomes>;

// The position in this list becomes m_complexity, on which isRight and answerFormFault branch: 0
// asks for the kind, 1 for the probability, 2 for both. The directions are compared whole, so even
// the two blanks in the last entry count.
const char* const kDirections[] = {
    "Determine if the scenario involves mutually exclusive events.",
    "Find the probability.",
    "Determine if the scenario involves mutually exclusive events.  Then find the probability.",
};

const QString kExclusive = QStringLiteral("Mutually exclusive");
const QString kNotExclusive = QStringLiteral("Not mutually exclusive");

// A count in words, capitalised at a sentence's start or not; 0 for anything else.
int number(const QString& word)
{
    return CountingReader::numberFromWord(word.toLower());
}

// A missing item and an item that is not plain text both give an empty string, so callers can
// compare the result without testing for null first.
QString plain(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

// The captures of one scenario's wording, turned into the pick's outcomes; false when the
// counts contradict each other (the fault says how).
using Builder = std::function<bool(const QRegularExpressionMatch&, Population&, QString&)>;

struct Pattern
{
    // A regular expression whose capture numbers are a contract with build, which fetches its
    // values by number. A new capturing group shifts all those after it; use (?:...) where only
    // grouping is needed.
    const char* text;
    Builder build;
};

// Faces 1 .. 6, or numbers 1 .. m: each one outcome.
Population numbered(int m, const std::function<bool(int)>& first,
                    const std::function<bool(int)>& second)
{
    Population out;
    for (int i = 1; i <= m; ++i)
        out.push_back({1, first(i), second(i)});
    return out;
}

// Two groups A (a members) and B (b members), x of A and y of B with the property. The named
// group and the named side of the property are the two events.
bool twoGroups(int a, int b, int x, int y, bool namesA, bool namesProperty, Population& out,
               QString& fault)
{
    // A count word that cannot be read arrives as 0 and is refused here along with a part larger
    // than its group.
    if (a < 1 || b < 1 || x < 1 || y < 1 || x > a || y > b) {
        fault = QStringLiteral("group counts %1, %2 with %3, %4 do not fit")
                    .arg(a)
                    .arg(b)
                    .arg(x)
                    .arg(y);
        return false;
    }
    // The four cells split the population without overlap, so each member is counted once. Four
    // apples and five peaches with one and two rotten, asked for fresh or an apple, give 1 rotten
    // apple (first event), 3 fresh apples (both), 2 rotten peaches (neither) and 3 fresh peaches
    // (second): 7 of 9.
    out = {{x, namesA, namesProperty},
           {a - x, namesA, !namesProperty},
           {y, !namesA, namesProperty},
           {b - y, !namesA, !namesProperty}};
    return true;
}

bool totalAgrees(int stated, int total, QString& fault)
{
    if (stated != total)
        fault = QStringLiteral("the stated total %1 is not the sum %2").arg(stated).arg(total);
    return stated == total;
}

// "females"/"female" must agree with the count.
bool agrees(int count, const QString& label, QString& fault)
{
    // Both sides of the comparison are true for a count of one with a singular label, and both
    // false for another count with a plural one. One "gray females" and two "gray male" each make
    // them differ.
    if ((count == 1) != !label.endsWith(QLatin1Char('s'))) {
        fault = QStringLiteral("%1 %2").arg(count).arg(label);
        return false;
    }
    return true;
}

bool lastTwoDifferent(int m, int lo, int hi, QString& fault)
{
    // Requires 1 <= lo < hi <= m, so the pair must also be in ascending order. A word that is no
    // number reads as 0 and fails the lower bound.
    if (lo < 1 || hi > m || lo >= hi) {
        fault = QStringLiteral("%1 and %2 are not two different numbers of 1 .. %3")
                    .arg(lo)
                    .arg(hi)
                    .arg(m);
        return false;
    }
    return true;
}

// Three groups with counts r1, r2, r3; the events name two of them.
Population threeGroups(int r1, int r2, int r3, int firstNamed, int secondNamed)
{
    // The named groups are given by index from 0. While the two indices differ, no group belongs
    // to both events, so these scenarios come out as mutually exclusive.
    const int counts[3] = {r1, r2, r3};
    Population out;
    for (int i = 0; i < 3; ++i)
        out.push_back({counts[i], i == firstNamed, i == secondNamed});
    return out;
}

// ---- Builders that several wordings share ----

// Two groups counted in captures at and at + 1, their members with the property in at + 2 and
// at + 3, at being 2 where capture 1 states their total; the named group is the first when
// capture groupAt reads groupWord, the property's named side the one with it when capture
// propertyAt reads propertyWord.
Builder twoCounts(bool withTotal, int groupAt, const char* groupWord, int propertyAt,
                  const char* propertyWord)
{
    // The capture by value copies only the pointers to the two words, so they must outlive the
    // builder; the string literals passed in the pattern lists do.
    return [=](const QRegularExpressionMatch& m, Population& out, QString& fault) {
        // With a stated total the counts move up by one. For nine drinks, five lemon-lime and four
        // orange, capture 1 is the nine and the groups start at capture 2.
        const int at = withTotal ? 2 : 1;
        const int a = number(m.captured(at)), b = number(m.captured(at + 1));
        // The total is tested first and && stops at a mismatch, so its fault is not overwritten by
        // one from twoGroups. For orange or cold with two and one cold, the cells are 2, 3, 1 and
        // 3, of which 2 + 1 + 3 = 6 of 9 are favourable.
        return (!withTotal || totalAgrees(number(m.captured(1)), a + b, fault)) &&
               twoGroups(a, b, number(m.captured(at + 2)), number(m.captured(at + 3)),
                         m.captured(groupAt) == QLatin1String(groupWord),
                         m.captured(propertyAt) == QLatin1String(propertyWord), out, fault);
    };
}

// Three groups counted in captures at .. at + 2, at being 2 where capture 1 states their total;
// the events name two of them.
Builder threeCounts(bool withTotal, int firstNamed, int secondNamed)
{
    return [=](const QRegularExpressionMatch& m, Population& out, QString& fault) {
        const int at = withTotal ? 2 : 1;
        const int r1 = number(m.captured(at)), r2 = number(m.captured(at + 1)),
                  r3 = number(m.captured(at + 2));
        // The population is filled before the total is compared; readScenario uses it only when
        // the builder returns true.
        out = threeGroups(r1, r2, r3, firstNamed, secondNamed);
        return !withTotal || totalAgrees(number(m.captured(1)), r1 + r2 + r3, fault);
    };
}

// One of the numbers 1 .. n, the events two of them (captures lowAt and lowAt + 1): n is
// capture sizeAt, or the die's six faces for sizeAt 0; capture sameSizeAt, where not 0, states
// n again.
Builder twoOfNumbers(int sizeAt, int sameSizeAt, int lowAt)
{
    return [=](const QRegularExpressionMatch& m, Population& out, QString& fault) {
        // Capture 0 of a match is the whole text and so is never a count, which leaves 0 free to
        // mean that the wording states no size.
        const int n = sizeAt == 0 ? 6 : number(m.captured(sizeAt));
        const int lo = number(m.captured(lowAt)), hi = number(m.captured(lowAt + 1));
        out = numbered(
            n, [lo](int i) { return i == lo; }, [hi](int i) { return i == hi; });
        // Where the size is stated twice, as in a jar of balls numbered from one to that same
        // size, both must agree before the two picked numbers are tested against it.
        return (sameSizeAt == 0 || totalAgrees(number(m.captured(sameSizeAt)), n, fault)) &&
               lastTwoDifferent(n, lo, hi, fault);
    };
}

// ---- Builders of one wording each ----

// A die's face: odd or even, or greater or less than a number.
bool dieParityOrSize(const QRegularExpressionMatch& m, Population& out, QString&)
{
    // The second event's comparison is strict: odd or greater than two gives {1, 3, 5} and {3, 4,
    // 5, 6}, together five faces of six, with 3 and 5 in both.
    const bool odd = m.captured(1) == QLatin1String("odd");
    const bool greater = m.captured(2) == QLatin1String("greater");
    const int t = number(m.captured(3));
    out = numbered(
        6, [odd](int face) { return (face % 2 == 1) == odd; },
        [greater, t](int face) { return greater ? face > t : face < t; });
    return true;
}

// Two colours of numbered items in one container: the named colour, or a condition on the
// number.
bool colourOrNumber(const QRegularExpressionMatch& m, Population& out, QString& fault)
{
    // Captures 2, 3 and 5 are the first colour's count, name and highest number, and 6, 7 and 8
    // the same for the second. Each count must equal its highest number because the items are
    // rebuilt as 1 to p and 1 to q.
    const int p = number(m.captured(2));
    const int q = number(m.captured(6));
    if (p < 1 || q < 1 || p != number(m.captured(5)) || q != number(m.captured(8)) ||
        m.captured(3) == m.captured(7)) {
        fault = QStringLiteral("the two colours' counts do not agree");
        return false;
    }
    const QString named = m.captured(9);
    // The wording accepts any word as the named colour, so one that is not in the container has to
    // be refused here.
    if (named != m.captured(3) && named != m.captured(7)) {
        fault = QStringLiteral("the colour %1 is not in the container").arg(named);
        return false;
    }
    std::function<bool(int)> condition;
    // Only one branch of the pattern's alternative takes part in a match, and the captures of the
    // other are empty. An empty capture 10 therefore means the odd or even form, held in capture
    // 12.
    if (!m.captured(10).isEmpty()) {
        const bool greater = m.captured(10) == QLatin1String("greater");
        const int d = number(m.captured(11));
        condition = [greater, d](int i) { return greater ? i > d : i < d; };
    } else {
        const bool odd = m.captured(12) == QLatin1String("odd");
        condition = [odd](int i) { return (i % 2 == 1) == odd; };
    }
    out.clear();
    // Numbers start again at one for each colour, so each item is its own outcome. Five red and
    // four black cards, asked for black or greater than two, give red 3, 4 and 5 and all four
    // black: 7 of 9.
    for (int colour = 0; colour < 2; ++colour) {
        const QString name = m.captured(colour == 0 ? 3 : 7);
        for (int i = 1; i <= (colour == 0 ? p : q); ++i)
            out.push_back({1, name == named, condition(i)});
    }
    return true;
}

// Four groups of kittens by colour and sex: the named colour or the named sex.
bool colourOrSex(const QRegularExpressionMatch& m, Population& out, QString& fault)
{
    out.clear();
    for (int group = 0; group < 4; ++group) {
        // Captures 1 to 8 are pairs of a count and a label, so group 0 reads captures 1 and 2 and
        // group 3 reads 7 and 8; the named colour and sex follow as 9 and 10.
        const int count = number(m.captured(1 + 2 * group));
        const QString label = m.captured(2 + 2 * group);
        if (count < 1 || !agrees(count, label, fault))
            return false;
        // The blank before the sex matters: "female" ends in "male", so without it a search for
        // male would also find the females.
        out.push_back({count, label.startsWith(m.captured(9)),
                       label.contains(QStringLiteral(" ") + m.captured(10))});
    }
    return true;
}

// ---- The wordings ----

// Events that may share outcomes.
std::vector<Pattern> sharingPatterns()
{
    // Sentences are separated by one blank here, so a text must have its runs of blanks reduced
    // before it is matched. The anchors at both ends make a wording with anything added or missing
    // read as a different one.
    return {
        {"^You roll a fair six-sided die\\. The die shows an (odd|even) number or a number "
         "(greater|less) than ([a-z]+)\\.$",
         dieParityOrSize},
        {"^A (bag|jar|box) contains ([a-z]+) ([a-z]+) ([a-z ]+)s numbered one to ([a-z]+)\\. "
         "The \\1 also contains ([a-z]+) ([a-z]+) \\4s numbered one to ([a-z]+)\\. You randomly "
         "pick a \\4\\. It is ([a-z]+) or has (?:a number (greater|less) than ([a-z]+)|an "
         "(odd|even) number)\\.$",
         colourOrNumber},
        {"^A basket contains ([a-z]+) apples and ([a-z]+) peaches\\. ([A-Za-z]+) of the apples "
         "and ([a-z]+) of the peaches are rotten\\. You randomly pick a piece of fruit\\. It is "
         "(fresh|rotten) or it is (an apple|a peach)\\.$",
         twoCounts(false, 6, "an apple", 5, "rotten")},
        {"^A cooler contains ([a-z]+) sports drinks: ([a-z]+) lemon-lime and ([a-z]+) orange\\. "
         "([A-Za-z]+) of the lemon-lime and ([a-z]+) of the orange drinks are cold\\. The others "
         "are still warm\\. You randomly grab a bottle\\. It is (lemon-lime|orange) flavored or "
         "(warm|cold)\\.$",
         twoCounts(true, 6, "lemon-lime", 7, "cold")},
        {"^A box of chocolates contains ([a-z]+) milk chocolates and ([a-z]+) dark chocolates\\. "
         "([A-Za-z]+) of the milk chocolates and ([a-z]+) of the dark chocolates have peanuts "
         "inside\\. You randomly select and eat a chocolate\\. It is a (milk|dark) chocolate or "
         "has (no peanuts|peanuts) inside\\.$",
         twoCounts(false, 5, "milk", 6, "peanuts")},
        {"^There are ([a-z]+) shirts in your closet, ([a-z]+) blue and ([a-z]+) green\\. "
         "([A-Za-z]+) of the blue shirts and ([a-z]+) of the green shirts fit well\\. The others "
         "are too big\\. You randomly select a shirt to wear\\. It is (blue|green) or (is too "
         "big|fits well)\\.$",
         twoCounts(true, 6, "blue", 7, "fits well")},
        {"^There are ([a-z]+) nickels and ([a-z]+) dimes in your pocket\\. ([A-Za-z]+) of the "
         "nickels and ([a-z]+) of the dimes are Canadian\\. The others are US currency\\. You "
         "randomly select a coin from your pocket\\. It is a (nickel|dime) or is (US|Canadian) "
         "currency\\.$",
         twoCounts(false, 5, "nickel", 6, "Canadian")},
        {"^A litter of kittens consists of ([a-z]+) (gray females?), ([a-z]+) (gray males?), "
         "([a-z]+) (black females?), and ([a-z]+) (black males?)\\. You randomly pick one "
         "kitten\\. The kitten is (gray|black) or (male|female)\\.$",
         colourOrSex},
    };
}

// Events that share no outcome.
std::vector<Pattern> exclusivePatterns()
{
    // The die's wording ends without a full stop, unlike the others, and matches only a text that
    // does the same. The last entry names the first and third groups, hence the indices 0 and 2.
    return {
        {"^You roll a fair six-sided die\\. The die shows a ([a-z]+) or a ([a-z]+)$",
         twoOfNumbers(0, 0, 1)},
        {"^A spinner has an equal chance of landing on each of its ([a-z]+) numbered regions\\. "
         "After spinning, it lands in region ([a-z]+) or ([a-z]+)\\.$",
         twoOfNumbers(1, 0, 2)},
        {"^A jar contains ([a-z]+) balls, numbered from one to ([a-z]+)\\. You randomly pick a "
         "ball\\. It is numbered ([a-z]+) or ([a-z]+)\\.$",
         twoOfNumbers(1, 2, 3)},
        {"^A magazine contains ([a-z]+) pages\\. You open to a random page\\. The page number is "
         "([a-z]+) or ([a-z]+)\\.$",
         twoOfNumbers(1, 0, 2)},
        {"^A bag contains ([a-z]+) red marbles, ([a-z]+) blue marbles, and ([a-z]+) yellow "
         "marbles\\. You randomly pick a marble\\. The marble is red or blue\\.$",
         threeCounts(false, 0, 1)},
        {"^There are ([a-z]+) shirts in your closet, ([a-z]+) blue, ([a-z]+) green, and "
         "([a-z]+) red\\. You randomly select one to wear\\. It is blue or green\\.$",
         threeCounts(true, 0, 1)},
        {"^A basket contains ([a-z]+) apples, ([a-z]+) peaches, and ([a-z]+) pears\\. You "
         "randomly select a piece of fruit\\. It is an apple or a peach\\.$",
         threeCounts(false, 0, 1)},
        {"^There are ([a-z]+) nickels, ([a-z]+) dimes, and ([a-z]+) quarters in your pocket\\. "
         "You randomly pick a coin\\. It is a nickel or a dime\\.$",
         threeCounts(false, 0, 1)},
        {"^A box of chocolates contains ([a-z]+) milk chocolates, ([a-z]+) dark chocolates, and "
         "([a-z]+) white chocolates\\. You randomly select a chocolate\\. It is a milk chocolate "
         "or a dark chocolate\\.$",
         threeCounts(false, 0, 1)},
        {"^A cooler contains ([a-z]+) bottles of sports drink: ([a-z]+) lemon-lime flavored, "
         "([a-z]+) orange flavored, and ([a-z]+) fruit-punch flavored\\. You randomly grab a "
         "bottle\\. It is a lemon-lime or an orange\\.$",
         threeCounts(true, 0, 1)},
        {"^A litter of kittens consists of ([a-z]+) gray kittens, ([a-z]+) black kittens, and "
         "([a-z]+) mixed-color kittens\\. You randomly pick one kitten\\. The kitten is gray or "
         "mixed-color\\.$",
         threeCounts(false, 0, 2)},
    };
}

// Every wording the topic writes, the first that reads a scenario being the one it is.
const std::vector<Pattern>& patterns()
{
    // Built once, on the first call, and shared from then on; the returned reference stays valid
    // because the list is static.
    static const std::vector<Pattern> list = [] {
        std::vector<Pattern> all = sharingPatterns();
        const std::vector<Pattern> exclusive = exclusivePatterns();
        all.insert(all.end(), exclusive.begin(), exclusive.end());
        return all;
    }();
    return list;
}

} // namespace

MutuallyExclusiveWordProblemsCheck::Reading
MutuallyExclusiveWordProblemsCheck::count(const std::vector<Outcomes>& outcomes)
{
    Reading r;
    r.exclusive = true;
    for (const Outcomes& o : outcomes) {
        r.total += o.count;
        // An outcome in both events is added once, so the union needs no correction for the
        // overlap. Cells of 1, 3, 2 and 3 with only the 2 in neither event give 7 of 9.
        if (o.first || o.second)
            r.favourable += o.count;
        if (o.first && o.second && o.count > 0)
            r.exclusive = false;
    }
    // With no outcomes both numbers are 0 and so is their gcd, and the test below avoids dividing
    // by it. Afterwards total is the reduced denominator and no longer the size of the population:
    // 6 of 16 becomes 3 of 8, and 6 of 6 becomes 1 of 1.
    const qint64 g = std::gcd(r.favourable, r.total);
    if (g > 1) {
        r.favourable /= g;
        r.total /= g;
    }
    return r;
}

bool MutuallyExclusiveWordProblemsCheck::readScenario(const QString& text, Reading& reading,
                                                      QString& fault)
{
    for (const Pattern& pattern : patterns()) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromLatin1(pattern.text)).match(text);
        if (!m.hasMatch())
            continue;
        Population outcomes;
        // The first wording that matches decides. When its builder refuses the counts the reading
        // ends with that fault, and no later pattern is tried.
        if (!pattern.build(m, outcomes, fault)) {
            fault += QStringLiteral(": ") + text;
            return false;
        }
        // Catches zero counts that a builder let through, such as an unreadable word in
        // threeCounts, or a group in twoGroups whose members all have the property and so leave an
        // empty cell.
        for (const Outcomes& o : outcomes) {
            if (o.count < 1) {
                fault = QStringLiteral("a count that is not a number from one: ") + text;
                return false;
            }
        }
        reading = count(outcomes);
        // From here on 1 <= favourable <= total holds, which probabilityFault relies on when it
        // divides by the total and takes a total of 1 to mean certainty.
        if (reading.total < 1 || reading.favourable < 1) {
            fault = QStringLiteral("an event with no outcome: ") + text;
            return false;
        }
        return true;
    }
    fault = QStringLiteral("no scenario reads as: ") + text;
    return false;
}

bool MutuallyExclusiveWordProblemsCheck::read(const MExpQuestion& question, const MGenerator& set,
                                              QString& fault)
{
    // The directions belong to the set and the scenario to the question, so both are needed to
    // know what the answer must show.
    return readQuestion(QString::fromUtf8(set.topicDirections().text()), question.statement(),
                        fault);
}

bool MutuallyExclusiveWordProblemsCheck::readQuestion(const QString& directions,
                                                      const MMathList& statement, QString& fault)
{
    // Cleared first so that an index left from an earlier question cannot stand in for directions
    // that are not recognised.
    m_complexity = -1;
    for (int i = 0; i < 3; ++i) {
        if (directions == QLatin1String(kDirections[i]))
            m_complexity = i;
    }
    if (m_complexity < 0) {
        fault = QStringLiteral("unknown directions: ") + directions;
        return false;
    }
    return readScenario(CombinatoricsWordProblemsCheck::statementText(statement), m_reading, fault);
}

QString MutuallyExclusiveWordProblemsCheck::probabilityFault(const MMathList& choice,
                                                             int from) const
{
    // Nothing may follow the probability: it has to be the last item, at index 0 when it stands
    // alone or 2 after the kind and the separator.
    if (choice.count() != from + 1 || !choice.itemAt(from))
        return QStringLiteral("not one probability item");
    const MMathObject& item = *choice.itemAt(from);
    const qint64 f = m_reading.favourable, t = m_reading.total;
    // The fraction is in lowest terms and at most 1, so a total of 1 means a certain event. The
    // answer is then the bare integer, and a relation such as 6/6 = 1 is refused.
    if (t == 1) {
        const MExpression* e = item.expression();
        double v = 0;
        return e && e->isIntegerConstant() && e->evaluate(v) && v == double(f)
                   ? QString()
                   : QStringLiteral("not the whole number %1").arg(f);
    }
    // Both kinds of relation are read through the same two sides; which sign was used is kept
    // apart and judged at the end.
    const bool approximate = item.kind() == MMathObject::KindApproximation;
    const MEquation* relation = approximate ? item.approximation() : item.equation();
    if (!relation)
        return QStringLiteral("not a relation");
    const MExpression left = relation->leftSide();
    const MExpression right = relation->rightSide();
    // As LaTeX: \frac, then each part, braced when longer than one digit.
    const auto part = [](qint64 v) {
        const QString digits = QString::number(v);
        return digits.size() == 1 ? digits : QLatin1Char('{') + digits + QLatin1Char('}');
    };
    const QString fraction = QString::fromUtf8(left.text(0).text());
    // Compared as text and not by value, so an equal fraction that is not reduced fails too. 7/9
    // must read \frac79 and 7/12 must read \frac7{12}.
    if (fraction != QStringLiteral("\\frac") + part(f) + part(t))
        return QStringLiteral("the fraction %1 is not %2/%3").arg(fraction).arg(f).arg(t);
    // The thousandths, rounded half up, by integer arithmetic.
    const qint64 thousandths = (f * 1000 * 2 + t) / (2 * t);
    // The decimal ends within three places just when the total divides 1000 times the favourable
    // count: 3000 is a multiple of 8, 7000 is not one of 9.
    const bool exact = (f * 1000) % t == 0;
    double shown = 0;
    // Rounding alone would let extra digits pass: 0.7778 also rounds to 778 thousandths, but lies
    // 0.2 away from it. The small tolerance only covers the binary error of a true three-place
    // decimal.
    if (!right.evaluate(shown) || std::llround(shown * 1000) != thousandths ||
        std::fabs(shown * 1000 - double(thousandths)) > 1e-6)
        return QStringLiteral("the decimal %1 is not %2 thousandths")
            .arg(QString::fromUtf8(right.text(0).text()))
            .arg(thousandths);
    // The two flags must be opposite, an exact decimal going with the equals sign and a rounded
    // one with the approximation sign. When they are equal, exact tells which of the two mistakes
    // it is.
    if (exact == approximate)
        return exact ? QStringLiteral("an exact decimal with the approximation sign")
                     : QStringLiteral("a rounded decimal with the equals sign");
    return QString();
}

bool MutuallyExclusiveWordProblemsCheck::isRight(const MMathList& choice) const
{
    const QString word = m_reading.exclusive ? kExclusive : kNotExclusive;
    switch (m_complexity) {
    case 0:
        return choice.count() == 1 && plain(choice.itemAt(0)) == word;
    case 1:
        return probabilityFault(choice, 0).isEmpty();
    default:
        // Two items are enough to look at the kind and the separator; probabilityFault then
        // insists on exactly three.
        return choice.count() >= 2 && plain(choice.itemAt(0)) == word &&
               plain(choice.itemAt(1)) == QLatin1String(";   ") &&
               probabilityFault(choice, 2).isEmpty();
    }
}

QString MutuallyExclusiveWordProblemsCheck::answerFormFault(const MMathList& answer) const
{
    // Either kind is accepted here, because only the form is in question; whether it is the right
    // one is left to isRight. Directions that ask for the probability alone have no word to check.
    if (m_complexity != 1) {
        const QString word = plain(answer.itemAt(0));
        if (word != kExclusive && word != kNotExclusive)
            return QStringLiteral("the answer names no kind: ") + word;
    }
    if (m_complexity == 0)
        return answer.count() == 1 ? QString() : QStringLiteral("more than the kind");
    if (m_complexity == 2 && plain(answer.itemAt(1)) != QLatin1String(";   "))
        return QStringLiteral("no \";   \" after the kind");
    // The probability is held to its value as well as its form, since the fraction and decimal are
    // compared with the reading.
    return probabilityFault(answer, m_complexity == 2 ? 2 : 0);
}
