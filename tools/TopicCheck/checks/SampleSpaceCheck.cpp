/*
 * Reads a word problem about a chance experiment, works out its outcomes or just their number, and
 * decides whether an answer choice gives them. The directions settle whether a count or a written
 * set is asked; the statement is then matched against a table of whole-statement patterns, whose
 * captures become the stages and the count of a Reading. isRight and answerFormFault judge a
 * choice against that stored Reading, so a successful read has to come first. A choice written as
 * a set is joined from its lines, cut into elements or pairs, and matched to the outcomes by name,
 * since it may shorten them.
 */
#include "SampleSpaceCheck.h"

#include "CombinatoricsWordProblemsCheck.h"
#include "CountingReader.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QPair>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <vector>

namespace {

// readQuestion compares the directions whole with ==, so a change of one word or of the full stop
// makes it refuse the question.
const QString kSetDirections = QStringLiteral("Represent the sample space using set notation.");
const QString kCountDirections =
    QStringLiteral("Find the number of possible outcomes in the sample space.");

// How an experiment's captures give its stages or its count. Captures are named: L and L2 word
// lists ("red, blue, or green"), C a list of counted things ("two apples and a peach"), W the
// word count L announces (W2 that of L2), n and m counts in words, par lo hi a range of odd or even
// numbers.
enum class Kind
{
    // one stage
    Coin,
    Die,
    List,
    Range,
    Counted,
    // two stages
    CoinTwice,
    CoinThenDie,
    ListThenDie,
    CoinThenList,
    ListTwice,
    ListThenList,
    RangeTwice,
    // two picks, the first not put back
    PickTwice,
    // The last kind with written outcomes. readExperiment tells the two groups apart by kind >=
    // CoinTimes, so a new kind whose stages are listed has to stand above CoinTimes and a
    // count-only kind below it.
    Chocolates,
    // many stages: the count only
    CoinTimes,
    CoinTimesThenDie,
    ListTimes,
    ListTimesThenDie,
    ListWithToppings,
    ListsWithToppings,
    ListColorsFeatures,
    ListStylesGemstones,
    Digits,
    ListsClassrooms,
    TrueFalse,
    RangeTimes,
    Tickets,
    Books,
};

// The captures of free text are built on [^.]+, which cannot run past a full stop. With the ^ and
// $ anchors this keeps a short statement's pattern from also matching the longer statement that
// adds a sentence to it.
struct Pattern
{
    Kind kind;
    const char* text;
};

// Whole statements, blanks simplified.
const Pattern kPatterns[] = {
    {Kind::Coin, "^You flip a coin once\\.$"},
    {Kind::Die, "^You roll a six-sided die\\.$"},
    {Kind::List, "^A spinner can land on (?<L>either [^.]+)\\. You spin once\\.$"},
    {Kind::List, "^A pizza stand offers (?<L>[^.]+) pizza\\.$"},
    {Kind::List, "^A hot dog stand offers (?<L>both [^.]+) hot dogs\\.$"},
    {Kind::List, "^A sandwich shop has (?<W>[a-z]+) types of sandwiches: (?<L>[^.]+)\\.$"},
    {Kind::List, "^A bagel shop has (?<W>[a-z]+) types of bagels: (?<L>[^.]+)\\.$"},
    {Kind::List, "^An ice cream stand offers (?<W>[a-z]+) flavors: (?<L>[^.]+)\\.$"},
    {Kind::List, "^A coffee shop offers (?<L>[^.]+) coffee\\.$"},
    {Kind::List, "^A new car is available in (?<L>[^.]+)\\.$"},
    {Kind::List, "^A basketball player attempts a shot that can result in (?<L>[^.]+)\\.$"},
    {Kind::List, "^A softball player bats in a game\\. The at-bat can result in (?<L>[^.]+)\\.$"},
    {Kind::List, "^A football player attempts a pass in overtime\\. The pass attempt can result "
                 "in (?<L>[^.]+)\\.$"},
    {Kind::List, "^A soccer player takes a penalty kick\\. The attempt can result in "
                 "(?<L>[^.]+)\\.$"},
    {Kind::List, "^A room in a house needs to be painted\\. The room can be painted "
                 "(?<L>[^.]+)\\.$"},
    {Kind::List, "^A jewelry store sells rings with (?<L>either [^.]+) gemstone\\.$"},
    {Kind::List, "^The (?:chess club|band) must decide when to meet for a practice\\. The "
                 "possible (?:days|times) are (?<L>[^.]+?)(?: p\\.m)?\\.$"},
    {Kind::Range, "^When a button is pressed, a computer program outputs a random (?<par>odd|even) "
                  "number greater than (?<lo>\\d+) and less than (?<hi>\\d+)\\. You press the "
                  "button once\\.$"},
    {Kind::Counted, "^A basket contains (?<C>[^.]+)\\. You randomly pick a piece of fruit\\.$"},
    {Kind::Counted, "^A bag contains (?<C>[^.]+)\\. You randomly pick a (?:marble|diamond)\\.$"},
    {Kind::Counted, "^There (?:is|are) (?<C>[^.]+) in your pocket\\. You randomly pick a "
                    "coin\\.$"},
    {Kind::Counted, "^There are (?<C>[^.]+) on a trivia team\\. One team member is randomly "
                    "picked to answer a question\\.$"},

    {Kind::CoinTwice, "^You flip a coin twice\\.$"},
    {Kind::CoinThenDie, "^You flip a coin and then roll a six-sided die\\.$"},
    {Kind::ListTwice, "^A spinner can land on (?<L>either [^.]+)\\. You spin twice\\.$"},
    {Kind::ListThenDie, "^A spinner can land on (?<L>either [^.]+)\\. You spin and then roll a "
                        "six-sided die\\.$"},
    {Kind::CoinThenList, "^A spinner can land on (?<L>either [^.]+)\\. You flip a coin and then "
                         "spin the spinner\\.$"},
    {Kind::ListThenList, "^A pizza stand offers (?<L>[^.]+) pizza\\. Each pizza can either be "
                         "(?<L2>[^.]+)\\.$"},
    {Kind::ListThenList, "^A hot dog stand offers (?<L>both [^.]+) hot dogs\\. Each hot dog can "
                         "be ordered (?<L2>[^.]+)\\.$"},
    {Kind::ListThenList, "^A sandwich shop has (?<W>[a-z]+) types of sandwiches: (?<L>[^.]+)\\. "
                         "Each sandwich can be ordered with (?<L2>[^.]+)\\.$"},
    {Kind::ListThenList, "^A bagel shop has (?<W>[a-z]+) types of bagels: (?<L>[^.]+)\\. Each "
                         "bagel can be ordered (?<L2>[^.]+)\\.$"},
    {Kind::ListThenList, "^An ice cream stand offers (?<L>[^.]+)\\. (?<W2>[A-Z][a-z]+) flavors "
                         "are available: (?<L2>[^.]+)\\.$"},
    {Kind::ListThenList, "^A coffee shop offers (?<L>[^.]+) sizes\\. Customers can choose "
                         "between (?<L2>[^.]+)\\.$"},
    {Kind::ListThenList, "^A new car is available in (?<L>[^.]+)\\. It is available in "
                         "(?<L2>[^.]+)\\.$"},
    {Kind::ListTwice, "^A basketball player attempts two free throws\\. Each attempt results in "
                      "(?<L>[^.]+)\\.$"},
    {Kind::ListTwice, "^A softball player bats twice in a game\\. Each at-bat results in "
                      "(?<L>[^.]+)\\.$"},
    {Kind::ListTwice, "^A football player attempts two passes in overtime\\. Each pass attempt "
                      "results in (?<L>[^.]+)\\.$"},
    {Kind::ListTwice, "^A soccer player takes two penalty kicks in a game\\. Each attempt "
                      "results in (?<L>[^.]+)\\.$"},
    {Kind::ListTwice, "^Two rooms in a house need to be painted\\. Each room can be painted "
                      "(?<L>[^.]+)\\.$"},
    {Kind::ListThenList, "^A jewelry store sells (?<L>[^.]+) rings\\. Each ring is fitted with "
                         "(?<L2>[^.]+) gemstone\\.$"},
    {Kind::ListThenList, "^The (?:chess club|band) must decide when to meet for a practice\\. "
                         "The possible days are (?<L>[^.]+)\\. The possible times are "
                         "(?<L2>[^.]+) p\\.m\\.$"},
    {Kind::RangeTwice, "^When a button is pressed, a computer program outputs a random "
                       "(?<par>odd|even) number greater than (?<lo>\\d+) and less than "
                       "(?<hi>\\d+)\\. You press the button twice\\.$"},

    {Kind::PickTwice, "^A bag contains (?<C>[^.]+)\\. You randomly pick a marble to play "
                      "with\\. Then your friend picks a marble\\.$"},
    {Kind::PickTwice, "^A basket contains (?<C>[^.]+)\\. You randomly pick a piece of fruit to "
                      "eat\\. Then you pick another piece to eat later\\.$"},
    {Kind::PickTwice, "^A bag contains (?<C>[^.]+)\\. You randomly pick a diamond for your "
                      "friend and then pick another for yourself\\.$"},
    {Kind::PickTwice, "^There (?:is|are) (?<C>[^.]+) in your pocket\\. You randomly pick a coin "
                      "from your pocket and place it on the counter\\. Then you pick a second "
                      "coin from your pocket\\.$"},
    {Kind::PickTwice, "^There are (?<C>[^.]+) on a trivia team\\. Two questions remain\\. One "
                      "team member is randomly picked to answer the first question and a "
                      "different member is picked to answer the second question\\.$"},
    {Kind::Chocolates, "^Three chocolates remain in a box of chocolates\\. One has (?<L>[a-z]+) "
                       "filling and the other two have (?<L2>[a-z]+) inside\\. You randomly pick "
                       "a piece for yourself\\. Then you pick a piece for your friend\\.$"},

    {Kind::CoinTimes, "^You flip a coin (?<n>[a-z]+) times\\.$"},
    {Kind::CoinTimesThenDie, "^You flip a coin (?<n>[a-z]+) times and then roll a six-sided "
                             "die\\.$"},
    {Kind::ListTimes, "^A spinner can land on (?<L>either [^.]+)\\. You spin (?<n>[a-z]+) "
                      "times\\.$"},
    {Kind::ListTimesThenDie, "^A spinner can land on (?<L>either [^.]+)\\. You spin "
                             "(?<n>[a-z]+) times and then roll a six-sided die\\.$"},
    {Kind::ListWithToppings, "^A pizza stand offers (?<L>[^.]+) pizza\\. Customers can add any "
                             "combination of the (?<n>[a-z]+) available toppings\\.$"},
    {Kind::ListsWithToppings, "^A sandwich shop has (?<W>[a-z]+) types of sandwiches: "
                              "(?<L>[^.]+)\\. Each sandwich can be ordered with (?<L2>[^.]+)\\. "
                              "Customers can add any combination of the (?<n>[a-z]+) available "
                              "toppings\\.$"},
    {Kind::ListColorsFeatures, "^A new car is available in (?<L>[^.]+)\\. It is available in "
                               "(?<n>[a-z]+) different colors\\. Customers can choose to add any "
                               "combination of (?<m>[a-z]+) optional features\\.$"},
    {Kind::ListTimes, "^A basketball player attempts (?<n>[a-z]+) free throws\\. Each attempt "
                      "results in (?<L>[^.]+)\\.$"},
    {Kind::ListTimes, "^A softball player bats (?<n>[a-z]+) times in a game\\. Each at-bat "
                      "results in (?<L>[^.]+)\\.$"},
    {Kind::ListTimes, "^A football player attempts (?<n>[a-z]+) passes in overtime\\. Each pass "
                      "attempt results in (?<L>[^.]+)\\.$"},
    {Kind::ListTimes, "^A soccer player takes (?<n>[a-z]+) penalty kicks in a game\\. Each "
                      "attempt results in (?<L>[^.]+)\\.$"},
    {Kind::ListTimes, "^(?<n>[A-Z][a-z]+) rooms in a house need to be painted\\. Each room can "
                      "be painted (?<L>[^.]+)\\.$"},
    {Kind::ListStylesGemstones, "^A jewelry store sells (?<L>[^.]+) rings\\. Each ring is "
                                "available in (?<n>[a-z]+) styles and is fitted with one of "
                                "(?<m>[a-z]+) gemstones\\.$"},
    {Kind::Digits, "^A padlock's combination is (?<n>[a-z]+) digits long\\.$"},
    {Kind::ListsClassrooms, "^The chess club must decide when and where to meet for a "
                            "practice\\. The possible days are (?<L>[^.]+)\\. The possible times "
                            "are (?<L2>[^.]+) p\\.m\\. There are (?<n>[a-z]+) classrooms "
                            "available\\.$"},
    {Kind::TrueFalse, "^A math quiz has (?<n>[a-z]+) true/false questions\\.$"},
    {Kind::ListTimes, "^A math quiz has (?<n>[a-z]+) multiple choice questions\\. Each question "
                      "has (?<W>[a-z]+) options: (?<L>[^.]+)\\.$"},
    {Kind::RangeTimes, "^When a button is pressed, a computer program outputs a random "
                       "(?<par>odd|even) number greater than (?<lo>\\d+) and less than "
                       "(?<hi>\\d+)\\. You press the button (?<n>[a-z]+) times\\.$"},
    {Kind::Tickets, "^A bag contains tickets numbered (?<lo>\\d+) to (?<hi>\\d+)\\. One at a "
                    "time, you pick (?<n>[a-z]+) tickets without returning the tickets to the "
                    "bag\\. To create a password, you write down each number in the order "
                    "picked\\.$"},
    {Kind::Books, "^(?<n>[A-Z][a-z]+) books need to be placed on a shelf\\. You randomly arrange "
                  "the books on the shelf from left to right\\.$"},
};

// U+2080 is the subscript zero and the other digits follow it, so 2 gives U+2082. i has to be a
// single digit, 0 to 9, for the result to be one that isSubscript knows.
QString subscript(int i)
{
    return QString(QChar(0x2080 + i));
}

bool isSubscript(QChar c)
{
    return c.unicode() >= 0x2080 && c.unicode() <= 0x2089;
}

// "red, blue, or green", "either red or blue", "both small and large", "A, B, C, and D": the
// items, each without its leading article or a leading verb ("getting on base" is "on base").
QStringList splitList(QString text)
{
    // The opener has to go before the split, or it would stay on the first item: "either red or
    // blue" would give "either red".
    for (const char* opener : {"either ", "both "}) {
        if (text.startsWith(QLatin1String(opener)))
            text = text.mid(int(qstrlen(opener)));
    }
    QStringList items;
    // A comma and blank mark a list of three or more. The final ", or " or ", and " is first
    // turned into a plain comma, so "red, blue, or green" splits into three items and the last is
    // not "or green".
    if (text.contains(QLatin1String(", "))) {
        text.replace(QLatin1String(", or "), QLatin1String(", "));
        text.replace(QLatin1String(", and "), QLatin1String(", "));
        items = text.split(QLatin1String(", "));
    } else {
        // The first group is lazy, so two items are cut at the first "or" or "and". Text with
        // neither word comes back as a single item, and so does empty text, which gives a list
        // holding one empty string.
        static const QRegularExpression pairOf(QStringLiteral("^(.+?) (?:or|and) (.+)$"));
        const QRegularExpressionMatch m = pairOf.match(text);
        if (m.hasMatch())
            items << m.captured(1) << m.captured(2);
        else
            items << text;
    }
    static const QRegularExpression verb(QStringLiteral("^[a-z]+ing (?=\\S)"));
    static const QRegularExpression article(QStringLiteral("^(?:a|an) "));
    // The verb goes before the article, because the article may stand behind it: "making a basket"
    // becomes "a basket" and then "basket". The verb pattern asks for something after the blank,
    // so a one-word item ending in "ing" stays whole.
    for (QString& item : items) {
        item.remove(verb);
        item.remove(article);
    }
    return items;
}

QString singular(const QString& noun)
{
    // This ending is tested before the plain s: "peaches" has to lose two letters to give "peach",
    // where "dimes" loses one. A noun with neither ending is returned as it is.
    if (noun.endsWith(QLatin1String("ches")))
        return noun.left(noun.size() - 2);
    if (noun.endsWith(QLatin1Char('s')))
        return noun.left(noun.size() - 1);
    return noun;
}

int countWord(const QString& word)
{
    // Some captures open a sentence, as in "Three books need to be placed", so the word is put in
    // lower case before it is looked up.
    const QString lower = word.toLower();
    if (lower == QLatin1String("a") || lower == QLatin1String("an"))
        return 1;
    return CountingReader::numberFromWord(lower);
}

// "one red marble and two green marbles" -> red, green₁, green₂; "two dimes and a nickel" ->
// dime₁, dime₂, nickel: things that share their noun are told apart by their adjective, and
// several of one kind by subscripts from 1.
bool countedItems(const QString& text, QStringList& out)
{
    // "two green marbles" is held as count 2, adjectives "green" and noun "marble".
    struct Thing
    {
        int count;
        QStringList adjectives;
        QString noun;
    };
    std::vector<Thing> things;
    for (const QString& item : splitList(text)) {
        QStringList words = item.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // splitList took the article of "a nickel"; a lone noun is one thing.
        int count = 1;
        // The first word is read as a count just when more words follow, so the noun is never used
        // up as a number.
        if (words.size() > 1 && countWord(words.first()) > 0) {
            count = countWord(words.first());
            words.removeFirst();
        }
        if (words.isEmpty())
            return false;
        // The noun is stored in the singular so that "one red marble" and "two green marbles" are
        // seen to share it.
        const QString noun = singular(words.takeLast());
        things.push_back({count, words, noun});
    }
    // Adjectives serve as names when there are several things, they have the same noun and each
    // has an adjective. If one lacked an adjective its name would be empty, so the nouns are used
    // instead.
    bool sharedNoun = things.size() > 1;
    for (const Thing& thing : things)
        sharedNoun = sharedNoun && thing.noun == things.front().noun && !thing.adjectives.isEmpty();
    out.clear();
    for (const Thing& thing : things) {
        const QString name = sharedNoun ? thing.adjectives.join(QLatin1Char(' ')) : thing.noun;
        // The subscripts make things of one kind different outcomes. Without them two dimes would
        // be one name twice, and countStages would refuse the stage.
        for (int i = 1; i <= thing.count; ++i)
            out << (thing.count > 1 ? name + subscript(i) : name);
    }
    return !out.isEmpty();
}

QStringList rangeItems(const QString& parity, int low, int high)
{
    QStringList out;
    const int remainder = parity == QLatin1String("odd") ? 1 : 0;
    // Both bounds are left out, as "greater than" and "less than" ask: odd, 4 and 10 give 5, 7, 9.
    // A pattern without a range arrives here with both bounds 0 and gets an empty list.
    for (int x = low + 1; x < high; ++x) {
        if (x % 2 == remainder)
            out << QString::number(x);
    }
    return out;
}

QStringList coin()
{
    return {QStringLiteral("heads"), QStringLiteral("tails")};
}

QStringList die()
{
    QStringList out;
    for (int i = 1; i <= 6; ++i)
        out << QString::number(i);
    return out;
}

qint64 power(qint64 base, int exponent)
{
    // Multiplying whole numbers keeps the result exact, with no rounding to undo. An exponent of 0
    // gives 1.
    qint64 out = 1;
    for (int i = 0; i < exponent; ++i)
        out *= base;
    return out;
}

// Letters the pairs use where the initial would not do: Thursday beside Tuesday, the nut-filled
// chocolates beside the cherry one.
QChar letterAlias(const QString& name)
{
    // The alias is an addition to the initial, not a replacement: tokenNames accepts both R and T
    // for Thursday. Beside Tuesday, matchesOneToOne settles which day the T stands for.
    if (name == QLatin1String("Thursday"))
        return QLatin1Char('R');
    if (name == QLatin1String("nuts"))
        return QLatin1Char('P');
    // The null character is not upper case, so it never equals a token letter and tokenNames goes
    // on to the initials.
    return QChar();
}

// Walks back from the end over subscript digits: a name such as green₂ gives "green" and the
// digit, and a name without a subscript gives an empty sub.
void splitSubscript(const QString& text, QString& base, QString& sub)
{
    int end = text.size();
    while (end > 0 && isSubscript(text.at(end - 1)))
        --end;
    base = text.left(end);
    sub = text.mid(end);
}

// A pair's token for an outcome: the number itself, or a capital initial of one of its words,
// with the outcome's subscript.
bool tokenNames(const QString& token, const QString& outcome)
{
    QString tokenBase, tokenSub, base, sub;
    splitSubscript(token, tokenBase, tokenSub);
    splitSubscript(outcome, base, sub);
    // The subscripts have to be equal, and two empty ones are: G₂ names green₂ but neither green₁
    // nor a plain green.
    if (tokenSub != sub || tokenBase.isEmpty())
        return false;
    bool number = false;
    // A numeric outcome is compared whole, so the token 1 does not name 12 and a letter never
    // names a number.
    base.toInt(&number);
    if (number)
        return tokenBase == base;
    if (tokenBase.size() != 1 || !tokenBase.at(0).isUpper())
        return false;
    if (letterAlias(base) == tokenBase.at(0))
        return true;
    // Hyphens part words as blanks do, and the initial of any word will do: "mint chocolate chip"
    // may be M or C. One letter can therefore name several outcomes, and the matching has to sort
    // that out.
    const QStringList words =
        base.split(QRegularExpression(QStringLiteral("[ -]")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (word.at(0).toUpper() == tokenBase.at(0))
            return true;
    }
    return false;
}

// A set element for an outcome: its name, or its first word followed by the initials of the
// others ("mint cc" for "mint chocolate chip").
bool elementNames(const QString& element, const QString& outcome)
{
    if (element == outcome)
        return true;
    // A one-word outcome has no short form and has to be written in full.
    const QStringList words = outcome.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return false;
    // The initials are run together in the case they have in the outcome, so "mint CC" would not
    // name "mint chocolate chip".
    QString initials;
    for (int i = 1; i < words.size(); ++i)
        initials += words.at(i).at(0);
    return element == words.first() + QLatin1Char(' ') + initials;
}

// Whether each shown thing stands for its own outcome, all outcomes covered: a matching found
// by trying every assignment (the lists hold six things at most).
bool matchesOneToOne(const QStringList& shown, const QStringList& outcomes,
                     const std::function<bool(const QString&, const QString&)>& names)
{
    // With equal sizes and no repeats among the shown things, giving each one an outcome of its
    // own also covers the outcomes, so the search below need not check that.
    if (shown.size() != outcomes.size() ||
        QSet<QString>(shown.begin(), shown.end()).size() != shown.size())
        return false;
    std::vector<bool> used(size_t(outcomes.size()), false);
    // Places the shown thing i and then the rest by recursion; getting past the last one means
    // that all have a place. It is a std::function because the lambda calls itself by name.
    std::function<bool(int)> assign = [&](int i) {
        if (i == shown.size())
            return true;
        // Taking the first outcome that fits is not enough. With tokens C, M and outcomes "mint
        // chocolate chip", "chocolate", C first takes the mint one and leaves nothing for M; C
        // then moves on to "chocolate" and M fits.
        for (int j = 0; j < outcomes.size(); ++j) {
            if (used[size_t(j)] || !names(shown.at(i), outcomes.at(j)))
                continue;
            used[size_t(j)] = true;
            if (assign(i + 1))
                return true;
            // The outcome is freed before the next one is tried, or a failed attempt would keep it
            // from later ones.
            used[size_t(j)] = false;
        }
        return false;
    };
    return assign(0);
}

QString plain(const MMathObject* item, bool& ok)
{
    // ok is cleared on failure and never set to true here, so the caller sets it once before a run
    // of items and one item that is not text marks the whole run.
    if (!item || !item->plainText()) {
        ok = false;
        return QString();
    }
    return QString::fromUtf8(item->plainText()->text());
}

// "(a, b), (c, d)" -> the pairs; false for anything else.
bool readPairs(const QString& text, QList<QPair<QString, QString>>& pairs)
{
    pairs.clear();
    if (!text.startsWith(QLatin1Char('(')) || !text.endsWith(QLatin1Char(')')))
        return false;
    // The outer brackets are cut off and the rest is split where one pair ends and the next
    // begins: "(H, 1), (H, 2)" becomes "H, 1" and "H, 2".
    const QStringList parts = text.mid(1, text.size() - 2).split(QLatin1String("), ("));
    for (const QString& part : parts) {
        const QStringList two = part.split(QLatin1String(", "));
        // A piece has to hold exactly two names. Pairs joined without a blank, as in "(a, b),(c,
        // d)", are not split above and give three parts here, so they are refused.
        if (two.size() != 2 || two.at(0).isEmpty() || two.at(1).isEmpty() ||
            two.at(0).contains(QLatin1Char('(')) || two.at(1).contains(QLatin1Char(')')))
            return false;
        pairs.append({two.at(0), two.at(1)});
    }
    return true;
}

// What an experiment's captures hold, read once whatever its kind.
struct Captures
{
    // Never empty: where the pattern has no L this holds one empty string, so its size means
    // something just for kinds whose pattern captures L. The same goes for list2 and L2.
    QStringList list;
    QStringList list2;
    int n = 0;
    // The second count of a statement, from the capture m; 0 where the pattern has none.
    int mCount = 0;
    QStringList range;
    QStringList counted;
};

// The captures, each as its kind reads it; false with the fault where a list has another length
// than it announces or a count or counted things do not read.
bool readCaptures(const QRegularExpressionMatch& m, const QString& text, Captures& c,
                  QString& fault)
{
    // A name that the matched pattern lacks gives an empty string, which is why every capture can
    // be asked for whatever the kind. The checks below skip the empty ones.
    c.list = splitList(m.captured(QStringLiteral("L")));
    c.list2 = splitList(m.captured(QStringLiteral("L2")));
    c.n = countWord(m.captured(QStringLiteral("n")));
    c.mCount = countWord(m.captured(QStringLiteral("m")));
    const QString announced = m.captured(QStringLiteral("W"));
    c.range =
        rangeItems(m.captured(QStringLiteral("par")), m.captured(QStringLiteral("lo")).toInt(),
                   m.captured(QStringLiteral("hi")).toInt());
    // "three types of sandwiches: ham, turkey, and chicken" says how long its list is.
    const QString announcedSecond = m.captured(QStringLiteral("W2"));
    // W speaks for the first list and W2 for the second: "three types" followed by two names is
    // refused here, before a wrong list length can get into the count.
    if ((!announced.isEmpty() && countWord(announced) != c.list.size()) ||
        (!announcedSecond.isEmpty() && countWord(announcedSecond) != c.list2.size())) {
        fault = QStringLiteral("a list of another length than it announces: ") + text;
        return false;
    }
    // The patterns take any word in the place of a count, so a word that is not a number is
    // stopped here and not used as an exponent or a factor.
    if (!m.captured(QStringLiteral("n")).isEmpty() && c.n <= 0) {
        fault = QStringLiteral("a count not in words: ") + text;
        return false;
    }
    if (!m.captured(QStringLiteral("m")).isEmpty() && c.mCount <= 0) {
        fault = QStringLiteral("a second count not in words: ") + text;
        return false;
    }
    if (!m.captured(QStringLiteral("C")).isEmpty() &&
        !countedItems(m.captured(QStringLiteral("C")), c.counted)) {
        fault = QStringLiteral("things not counted: ") + text;
        return false;
    }
    return true;
}

// The outcomes of each stage of an experiment of one or two stages.
void readStages(Kind kind, const QRegularExpressionMatch& m, const Captures& c,
                SampleSpaceCheck::Reading& reading)
{
    switch (kind) {
    case Kind::Coin:
        reading.stages = {coin()};
        break;
    case Kind::Die:
        reading.stages = {die()};
        break;
    case Kind::List:
        reading.stages = {c.list};
        break;
    case Kind::Range:
        reading.stages = {c.range};
        break;
    case Kind::Counted:
        reading.stages = {c.counted};
        break;
    case Kind::CoinTwice:
        reading.stages = {coin(), coin()};
        break;
    case Kind::CoinThenDie:
        reading.stages = {coin(), die()};
        break;
    case Kind::ListThenDie:
        reading.stages = {c.list, die()};
        break;
    case Kind::CoinThenList:
        reading.stages = {coin(), c.list};
        break;
    case Kind::ListTwice:
        reading.stages = {c.list, c.list};
        break;
    case Kind::ListThenList:
        reading.stages = {c.list, c.list2};
        break;
    case Kind::RangeTwice:
        reading.stages = {c.range, c.range};
        break;
    // Both stages hold the full list of things. That the first pick is gone at the second is
    // carried by distinctPicks, which countStages and isSampleSpace take into account.
    case Kind::PickTwice:
        reading.stages = {c.counted, c.counted};
        reading.distinctPicks = true;
        break;
    case Kind::Chocolates: {
        // Three pieces, the two alike told apart by subscripts: cherry, nuts₁ and nuts₂. Two picks
        // from them give 3 * 2 = 6 outcomes.
        const QStringList pieces = {m.captured(QStringLiteral("L")),
                                    m.captured(QStringLiteral("L2")) + subscript(1),
                                    m.captured(QStringLiteral("L2")) + subscript(2)};
        reading.stages = {pieces, pieces};
        reading.distinctPicks = true;
        break;
    }
    default: // many stages: counted by countOfManyStages
        break;
    }
}

// The number of outcomes of an experiment of many stages.
qint64 countOfManyStages(Kind kind, const QRegularExpressionMatch& m, const Captures& c)
{
    const int n = c.n;
    switch (kind) {
    case Kind::CoinTimes:
    case Kind::TrueFalse:
        return power(2, n);
    case Kind::CoinTimesThenDie:
        // The die comes once, after the flips: three flips and a roll give 8 * 6 = 48.
        return power(2, n) * 6;
    case Kind::ListTimes:
        // Each turn has the whole list open to it, so three colors over four spins give 3 * 3 * 3
        // * 3 = 81.
        return power(c.list.size(), n);
    case Kind::ListTimesThenDie:
        return power(c.list.size(), n) * 6;
    case Kind::ListWithToppings:
        // Each topping is either on or off, so n toppings make 2^n combinations, the one with none
        // included: two pizzas and three toppings give 2 * 8 = 16.
        return c.list.size() * power(2, n);
    case Kind::ListsWithToppings:
        return c.list.size() * c.list2.size() * power(2, n);
    case Kind::ListColorsFeatures:
        // One color is chosen but any set of features may be added, so n is a factor and mCount an
        // exponent: 2 models, 5 colors and 3 features give 2 * 5 * 8 = 80.
        return c.list.size() * qint64(n) * power(2, c.mCount);
    case Kind::ListStylesGemstones:
        // One style and one gemstone are picked for each ring, so here both counts are plain
        // factors.
        return c.list.size() * qint64(n) * c.mCount;
    case Kind::Digits:
        // Digits may repeat and a leading zero counts, so three digits give 1000 combinations.
        return power(10, n);
    case Kind::ListsClassrooms:
        return c.list.size() * c.list2.size() * qint64(n);
    case Kind::RangeTimes:
        return power(c.range.size(), n);
    case Kind::Tickets: {
        // The numbers at both ends are on tickets, hence the 1 added: 1 to 8 is eight tickets. The
        // order picked matters and no ticket returns, which makes the count one of permutations.
        const int tickets = m.captured(QStringLiteral("hi")).toInt() -
                            m.captured(QStringLiteral("lo")).toInt() + 1;
        return CountingReader::permutations(tickets, n);
    }
    case Kind::Books:
        return CountingReader::permutations(n, n);
    // A kind that lands here gets 0, which readExperiment reports as having no outcomes.
    default: // one or two stages: counted from their outcomes
        return 0;
    }
}

// The count of an experiment of one or two stages, each of distinct outcomes; two picks from
// the same things without putting the first back leave one fewer for the second.
bool countStages(SampleSpaceCheck::Reading& reading, const QString& text, QString& fault)
{
    // The counts below are list sizes and choices are compared by name, so a repeated name would
    // count an outcome that no choice could show separately. An empty stage, such as the odd
    // numbers between 4 and 5, is refused as well.
    for (const QStringList& stage : reading.stages) {
        if (stage.isEmpty() || QSet<QString>(stage.begin(), stage.end()).size() != stage.size()) {
            fault = QStringLiteral("a stage without distinct outcomes: ") + text;
            return false;
        }
    }
    const qint64 first = reading.stages.first().size();
    // A coin and then a die give 2 * 6 = 12; two picks from three marbles give 3 * 2 = 6. A single
    // thing picked twice gives 1 * 0 = 0, which readExperiment then refuses.
    if (reading.stages.size() == 1)
        reading.count = first;
    else if (reading.distinctPicks)
        reading.count = first * (first - 1);
    else
        reading.count = first * reading.stages.at(1).size();
    return true;
}

} // namespace

bool SampleSpaceCheck::readExperiment(const QString& text, Reading& reading, QString& fault)
{
    // Starts from an empty Reading so that no stages or distinctPicks of an earlier statement stay
    // behind.
    reading = Reading();
    // The first pattern that matches decides: if its captures then fail to read, the statement is
    // refused and no later pattern is tried.
    for (const Pattern& pattern : kPatterns) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromUtf8(pattern.text)).match(text);
        if (!m.hasMatch())
            continue;
        Captures captures;
        if (!readCaptures(m, text, captures, fault))
            return false;
        // Relies on the order of the Kind enum. For a count-only experiment the stages stay empty,
        // and isSampleSpace and readQuestion look at this flag before they would need them.
        reading.countOnly = pattern.kind >= Kind::CoinTimes;
        if (reading.countOnly) {
            reading.count = countOfManyStages(pattern.kind, m, captures);
        } else {
            readStages(pattern.kind, m, captures, reading);
            if (!countStages(reading, text, fault))
                return false;
        }
        // Catches a product with an empty factor, such as a range without numbers, as well as a
        // kind that countOfManyStages does not handle.
        if (reading.count <= 0) {
            fault = QStringLiteral("no outcomes: ") + text;
            return false;
        }
        return true;
    }
    fault = QStringLiteral("no experiment reads as: ") + text;
    return false;
}

bool SampleSpaceCheck::choiceLines(const MMathList& choice, QStringList& lines)
{
    lines.clear();
    bool ok = true;
    // The items of a line are put together with nothing between them, so blanks have to be in the
    // items' own text. Through ok, one item that is not text makes choiceLines return false.
    const auto lineText = [&ok](const MMathList& list) {
        QString text;
        for (int i = 0; i < list.count(); ++i)
            text += plain(list.itemAt(i), ok);
        return text;
    };
    // The choice counts as several lines when its single item is a vertical list; anything else is
    // read as one line.
    const MVerticalList* vertical =
        choice.count() == 1 && choice.itemAt(0) ? choice.itemAt(0)->verticalList() : nullptr;
    if (vertical) {
        // A null line is kept as an empty string, so the number of lines that answerFormFault
        // compares stays true to the list.
        for (int k = 0; k < vertical->count(); ++k)
            lines << (vertical->lineAt(k) ? lineText(*vertical->lineAt(k)) : QString());
    } else {
        lines << lineText(choice);
    }
    return ok;
}

bool SampleSpaceCheck::isSampleSpace(const Reading& reading, const QStringList& lines)
{
    if (reading.countOnly || reading.stages.isEmpty())
        return false;
    // The lines are joined with nothing between them, so the blank after a comma at a line's end
    // has to be part of that line. simplified() then turns any run of blanks into one, which the
    // splits at ", " and "), (" rely on.
    const QString text = lines.join(QString()).simplified();
    if (!text.startsWith(QLatin1Char('{')) || !text.endsWith(QLatin1Char('}')))
        return false;
    const QString inner = text.mid(1, text.size() - 2);
    // One stage means plain names, so a bracket shows that pairs were written for a single
    // outcome. The names are compared by elementNames, which wants words and not the capital
    // letters used in pairs.
    if (reading.stages.size() == 1) {
        if (inner.contains(QLatin1Char('(')))
            return false;
        return matchesOneToOne(inner.split(QLatin1String(", ")), reading.stages.first(),
                               elementNames);
    }
    QList<QPair<QString, QString>> pairs;
    if (!readPairs(inner, pairs))
        return false;
    // The different tokens seen in each place, to be matched with that stage's outcomes. For a
    // coin and a die there must be 2 firsts and 6 seconds; as these allow 2 * 6 = 12 pairs, 12
    // different ones leave none missing.
    QStringList firsts, seconds;
    QSet<QPair<QString, QString>> distinct;
    for (const auto& pair : pairs) {
        if (!firsts.contains(pair.first))
            firsts << pair.first;
        if (!seconds.contains(pair.second))
            seconds << pair.second;
        // The first thing is not put back, so a pair such as (R, R) cannot happen, while (G₁, G₂)
        // can, being two things of one kind.
        if (reading.distinctPicks && pair.first == pair.second)
            return false;
        distinct.insert(pair);
    }
    // Distinct pairs of that many: every pair of the stages' outcomes (without the repeated
    // picks when the first is not put back).
    return distinct.size() == pairs.size() && pairs.size() == reading.count &&
           matchesOneToOne(firsts, reading.stages.at(0), tokenNames) &&
           matchesOneToOne(seconds, reading.stages.at(1), tokenNames);
}

// The directions come from the set and the statement from the question; readQuestion needs nothing
// else, so it can be called with just these two.
bool SampleSpaceCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    return readQuestion(QString::fromUtf8(set.topicDirections().text()), question.statement(),
                        fault);
}

bool SampleSpaceCheck::readQuestion(const QString& directions, const MMathList& statement,
                                    QString& fault)
{
    if (directions == kCountDirections) {
        m_countAsked = true;
    } else if (directions == kSetDirections) {
        m_countAsked = false;
    } else {
        fault = QStringLiteral("unknown directions: ") + directions;
        return false;
    }
    const QString text = CombinatoricsWordProblemsCheck::statementText(statement);
    // m_reading is overwritten even when the read fails, so after a false return the check holds
    // no usable question.
    if (!readExperiment(text, m_reading, fault))
        return false;
    // A count-only experiment has no stages to compare a written set with. The other way round is
    // allowed: an experiment of one or two stages has a count too.
    if (!m_countAsked && m_reading.countOnly) {
        fault = QStringLiteral("a sample space of many stages to write out: ") + text;
        return false;
    }
    return true;
}

bool SampleSpaceCheck::isRight(const MMathList& choice) const
{
    if (m_countAsked) {
        qint64 value = 0;
        // value means something just when the choice reads as a count, so that is tested first.
        return CountingReader::readCountChoice(choice, value) && value == m_reading.count;
    }
    QStringList lines;
    // A choice with an item that is not text is wrong before its lines are looked at.
    return choiceLines(choice, lines) && isSampleSpace(m_reading, lines);
}

// A set of pairs is written one line per first-stage outcome; a set of single outcomes on one
// line.
QString SampleSpaceCheck::answerFormFault(const MMathList& answer) const
{
    if (m_countAsked)
        return CountingReader::countFormFault(answer);
    QStringList lines;
    if (!choiceLines(answer, lines))
        return QStringLiteral("an item of the set is not text");
    // The stages can be used from here on: readQuestion refuses a count-only experiment when a set
    // is asked, and the kinds left have one stage or two.
    if (m_reading.stages.size() == 1)
        return lines.size() == 1 ? QString() : QStringLiteral("a one-stage set over several lines");
    // A coin and then a die need two lines, one for heads and one for tails, with six pairs on
    // each.
    if (lines.size() != m_reading.stages.first().size())
        return QStringLiteral("%1 lines for %2 first-stage outcomes")
            .arg(lines.size())
            .arg(m_reading.stages.first().size());
    // Captures the first name of each pair, from the opening bracket to the comma: both H in "(H,
    // 1), (H, 2)".
    static const QRegularExpression firstOfPair(QStringLiteral("\\(([^,()]+), "));
    for (const QString& line : lines) {
        QSet<QString> firsts;
        for (auto it = firstOfPair.globalMatch(line); it.hasNext();)
            firsts.insert(it.next().captured(1));
        // A line without a readable pair leaves the set empty and is refused here too, not just
        // one that mixes H and T.
        if (firsts.size() != 1)
            return QStringLiteral("a line whose pairs start with different outcomes: ") + line;
    }
    return QString();
}
