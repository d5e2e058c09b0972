/*
 * Recognises a counting problem by its wording, works out its count again, and judges offered
 * answers against that count. The statement is flattened to one line of text and matched against a
 * table of patterns, whose captures give the kind, n and r. readQuestion stores the answer form
 * asked for, the reading and the count in members. isRight and answerFormFault work from that
 * state, so they mean something only after a read that returned true. statementText and
 * readScenario are static and touch no member.
 */
#include "CombinatoricsWordProblemsCheck.h"

#include "CountingReader.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// The index is the complexity kept in m_complexity: 0 asks for the kind, 1 for the kind and the
// count, 2 for the count alone. Reordering the entries would change which answer form is expected.
// The texts are compared exactly, so the double blank in the second one matters.
const char* const kDirections[] = {
    "State if each scenario involves a permutation or a combination.",
    "State if each scenario involves a permutation or a combination.  Then find the number of "
    "possibilities.",
    "Find the number of possibilities in each scenario.",
};

// Both alternations are non-capturing, so putting them into a pattern leaves its capture numbers
// unchanged. A capturing group here would shift r away from capture 2.
const QString kSports = QStringLiteral("(?:dodgeball|soccer|basketball|lacrosse|field hockey|softball)");
const QString kGroups = QStringLiteral("(?:politicians|people|athletes|students)");

// How a scenario's captures give n and r.
enum class Numbers
{
    NFixedR,        // n in capture 1, r fixed
    NWordsR,        // n in capture 1, r in words in capture 2
    RThenN,         // r in capture 1, n in capture 2 (digits or words)
    WordsRThenN,    // r in words in capture 1, n in digits in capture 2
    NThenR,         // n in capture 1, r in capture 2 (digits)
    NThenWordsR,    // n in capture 1, r in words in capture 2
    AllOfWordsN,    // n in words in capture 1, r = n
    SkipWordsThenN, // n - r in words in capture 1, n in capture 2
    NWordsThenWordsR, // n in words in capture 1, r in words in capture 2
};

// One row of the scenario table. The text is a regular expression in which %SPORTS% and %GROUPS%
// are still to be replaced. It is anchored at both ends, so "president and vice president." cannot
// match inside a longer list of offices, and it has single blanks between sentences, so the input
// must be simplified first.
struct Pattern
{
    bool combination;
    const char* text;
    Numbers numbers;
    // Used only with NFixedR, where the wording itself sets r, such as 3 for gold, silver and
    // bronze. The other rows hold 0, which is not read.
    int fixedR;
};

// Names and the subject pronoun are words; numbers digits or words.
const Pattern kPatterns[] = {
    {false, "^A group of (\\d+) people are going to run a race\\. The top three runners earn gold, "
            "silver, and bronze medals\\.$",
     Numbers::NFixedR, 3},
    {false, "^The student body of (\\d+) students wants to elect a president and vice "
            "president\\.$",
     Numbers::NFixedR, 2},
    {false, "^The student body of (\\d+) students wants to elect a president, vice president, "
            "and secretary\\.$",
     Numbers::NFixedR, 3},
    {false, "^The student body of (\\d+) students wants to elect a president, vice president, "
            "secretary, and treasurer\\.$",
     Numbers::NFixedR, 4},
    {false, "^[A-Z][a-z]+ and [A-Z][a-z]+ are planning trips to (two) countries this year\\. "
            "There are (\\d+) countries they would like to visit\\. One trip will be one week "
            "long and the other two weeks\\.$",
     Numbers::RThenN, 0},
    {false, "^[A-Z][a-z]+ and [A-Z][a-z]+ are planning trips to (three) countries this year\\. "
            "There are (\\d+) countries they would like to visit\\. One trip will be one week "
            "long, another two days, and the other two weeks\\.$",
     Numbers::RThenN, 0},
    {false, "^[A-Z][a-z]+ and [A-Z][a-z]+ are planning trips to (four) countries this year\\. "
            "There are (\\d+) countries they would like to visit\\. One trip will be one week "
            "long, another two days, another two weeks, and the other a month\\.$",
     Numbers::RThenN, 0},
    {false, "^[A-Z][a-z]+ has homework in ([a-z]+) subjects\\. (He|She) is deciding what order "
            "to complete them in\\.$",
     Numbers::AllOfWordsN, 0},
    {false, "^There are (\\d+) %GROUPS% at a meeting\\. They each give a Valentine's Day card to "
            "everyone else\\. How many cards were given\\?$",
     Numbers::NFixedR, 2},
    {false, "^There are (\\d+) applicants for two jobs: computer programmer and software "
            "tester\\.$",
     Numbers::NFixedR, 2},
    {false, "^There are (\\d+) applicants for three jobs: computer programmer, software tester, "
            "and manager\\.$",
     Numbers::NFixedR, 3},
    {false, "^There are (\\d+) applicants for four jobs: Computer Programmer, Software Tester, "
            "Manager, and Systems Engineer\\.$",
     Numbers::NFixedR, 4},
    {false, "^A team of (\\d+) %SPORTS% players needs to choose a captain and co-captain\\.$",
     Numbers::NFixedR, 2},
    {false, "^You are setting the combination on a ([a-z]+)-digit lock\\. You want to use the "
            "numbers ([0-9]+) but don't care what order they are in\\.$",
     Numbers::AllOfWordsN, 0},
    {false, "^The batting order for ([a-z]+) players on a (\\d+) person team\\.$",
     Numbers::WordsRThenN, 0},
    {true, "^A group of (\\d+) people are going to run a race\\. The top (\\d+) finishers advance "
           "to the finals\\.$",
     Numbers::NThenR, 0},
    {true, "^The student body of (\\d+) students wants to elect ([a-z]+) representatives\\.$",
     Numbers::NThenWordsR, 0},
    {true, "^[A-Z][a-z]+ and [A-Z][a-z]+ are planning trips to ([a-z]+) countries this year\\. "
           "There are (\\d+) countries they would like to visit\\. They are deciding which "
           "countries to skip\\.$",
     Numbers::SkipWordsThenN, 0},
    {true, "^(\\d+) out of (\\d+) students will ride in a car instead of a van$", Numbers::RThenN,
     0},
    {true, "^A group of (\\d+) people need to take an elevator to the top floor\\. They will go "
           "in groups of ([a-z]+)\\. They are deciding who will take the elevator on its second "
           "trip\\.$",
     Numbers::NThenWordsR, 0},
    {true, "^[A-Z][a-z]+ has homework assignments in ([a-z]+) subjects\\. (?:He|She) only has "
           "time to do ([a-z]+) of them\\.$",
     Numbers::NWordsThenWordsR, 0},
    {true, "^There are (\\d+) %GROUPS% at a meeting\\. They each shake hands with everyone "
           "else\\. How many handshakes were there\\?$",
     Numbers::NFixedR, 2},
    {true, "^There are (\\d+) applicants for ([a-z]+) (?:Computer Programmer|Software Tester|"
           "Manager|Systems Engineer) positions\\.$",
     Numbers::NThenWordsR, 0},
    {true, "^A team of (\\d+) %SPORTS% players needs to choose ([a-z]+) players to refill the "
           "water cooler\\.$",
     Numbers::NThenWordsR, 0},
    {true, "^Selecting which ([a-z]+) players will be in the batting order on a (\\d+) person "
           "team\\.$",
     Numbers::WordsRThenN, 0},
};

// Digits are tried first, and whatever toInt refuses goes to the word reader, so one capture may
// hold "4" or "four".
int number(const QString& text)
{
    bool digits = false;
    const int value = text.toInt(&digits);
    return digits ? value : CountingReader::numberFromWord(text);
}

// A null item or one without plain text gives an empty string, so callers can compare the result
// without testing the pointer first.
QString plain(const MMathObject* item)
{
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

} // namespace

// Works recursively: an item that is a vertical list is replaced by the text of each of its lines,
// which may hold such lists themselves.
QString CombinatoricsWordProblemsCheck::statementText(const MMathList& statement)
{
    QStringList parts;
    for (int i = 0; i < statement.count(); ++i) {
        const MMathObject* item = statement.itemAt(i);
        if (const MVerticalList* lines = item ? item->verticalList() : nullptr) {
            for (int k = 0; k < lines->count(); ++k)
                parts << statementText(*lines->lineAt(k));
        } else {
            // An item without plain text adds an empty part. The extra blank this leaves is
            // removed by simplified() below, which also turns the double blanks between sentences
            // into the single ones the patterns need.
            parts << plain(item);
        }
    }
    return parts.join(QLatin1Char(' ')).simplified();
}

// The first pattern that matches decides: if its numbers are then refused, no later pattern is
// tried. The reading is filled before the range check, so after a false return it may hold refused
// numbers and must not be used.
bool CombinatoricsWordProblemsCheck::readScenario(const QString& text, Reading& reading,
                                                  QString& fault)
{
    for (const Pattern& pattern : kPatterns) {
        QString source = QString::fromLatin1(pattern.text);
        // The placeholders must be replaced before the expression is built, or they would be
        // matched as literal text.
        source.replace(QLatin1String("%SPORTS%"), kSports).replace(QLatin1String("%GROUPS%"), kGroups);
        const QRegularExpressionMatch m = QRegularExpression(source).match(text);
        if (!m.hasMatch())
            continue;
        reading.combination = pattern.combination;
        const int first = number(m.captured(1));
        // A pattern with one group gives 0 here. Where the second group is no number, as with "He"
        // or "She" in the homework scenario, the value is ignored because AllOfWordsN takes only
        // the first.
        const int second = m.lastCapturedIndex() >= 2 ? number(m.captured(2)) : 0;
        switch (pattern.numbers) {
        case Numbers::NFixedR:
            reading = {pattern.combination, first, pattern.fixedR};
            break;
        case Numbers::RThenN:
        case Numbers::WordsRThenN:
            // The wording gives r before n: "4 out of 17 students" has first 4 and second 17, so n
            // is 17 and r is 4.
            reading = {pattern.combination, second, first};
            break;
        case Numbers::NThenR:
        case Numbers::NThenWordsR:
        case Numbers::NWordsR:
        case Numbers::NWordsThenWordsR:
            reading = {pattern.combination, first, second};
            break;
        case Numbers::AllOfWordsN:
            // Everything is put in order, so r equals n: seven subjects give n 7 and r 7, hence 7!
            // = 5,040 orders.
            reading = {pattern.combination, first, first};
            break;
        case Numbers::SkipWordsThenN:
            // The trips taken are named but the skipped countries are chosen. Thirteen trips among
            // 15 countries give r = 15 - 13 = 2. With as many trips as countries r is 0, which the
            // range check below refuses.
            reading = {pattern.combination, second, second - first};
            break;
        }
        // The lock's digits: as many as it has, each once.
        if (text.startsWith(QLatin1String("You are setting"))) {
            const QString digits = m.captured(2);
            // Counting n! orders holds only for distinct digits. A four-digit lock with 1096
            // passes, 109 fails on its length, and 1099 fails because its set has three members.
            if (digits.size() != first || QSet<QChar>(digits.begin(), digits.end()).size() != first) {
                fault = QStringLiteral("a %1-digit lock set with the numbers %2").arg(first).arg(digits);
                return false;
            }
        }
        // Guarantees 1 <= r <= n for the count worked out later. It also catches a fixed r too
        // large for the group, such as three medals for 2 runners.
        if (reading.n < 1 || reading.r < 1 || reading.r > reading.n) {
            fault = QStringLiteral("n %1 and r %2 do not fit: ").arg(reading.n).arg(reading.r) + text;
            return false;
        }
        return true;
    }
    fault = QStringLiteral("no scenario reads as: ") + text;
    return false;
}

// Only unpacks the question and the set. The work is in readQuestion, which needs neither object
// and so can be called with plain texts.
bool CombinatoricsWordProblemsCheck::read(const MExpQuestion& question, const MGenerator& set,
                                          QString& fault)
{
    return readQuestion(QString::fromUtf8(set.topicDirections().text()), question.statement(),
                        fault);
}

bool CombinatoricsWordProblemsCheck::readQuestion(const QString& directions,
                                                  const MMathList& statement, QString& fault)
{
    // Starts from -1 so that directions left over from an earlier question cannot pass for a
    // match.
    m_complexity = -1;
    // The bound is the length of kDirections and has to change with it.
    for (int i = 0; i < 3; ++i) {
        if (directions == QLatin1String(kDirections[i]))
            m_complexity = i;
    }
    if (m_complexity < 0) {
        fault = QStringLiteral("unknown directions: ") + directions;
        return false;
    }
    if (!readScenario(statementText(statement), m_reading, fault))
        return false;
    // Order decides the formula. With n 300 and r 2, cards given to everyone else are
    // permutations, 300 * 299 = 89,700, while handshakes are combinations, half of that, 44,850.
    m_count = m_reading.combination ? CountingReader::combinations(m_reading.n, m_reading.r)
                                    : CountingReader::permutations(m_reading.n, m_reading.r);
    return true;
}

bool CombinatoricsWordProblemsCheck::isRight(const MMathList& choice) const
{
    const QString word = m_reading.combination ? QStringLiteral("Combination")
                                               : QStringLiteral("Permutation");
    qint64 value = 0;
    switch (m_complexity) {
    case 0:
        return choice.count() == 1 && plain(choice.itemAt(0)) == word;
    case 1:
        // The answer is three separate items: the kind, "; " with its trailing blank, and the
        // count. The count has to be read before it is compared, so the order of the last two
        // conditions matters.
        return choice.count() == 3 && plain(choice.itemAt(0)) == word &&
               plain(choice.itemAt(1)) == QLatin1String("; ") &&
               CountingReader::readCount(plain(choice.itemAt(2)), value) && value == m_count;
    default:
        return CountingReader::readCountChoice(choice, value) && value == m_count;
    }
}

// Returns an empty string when the form is right. Only the form is judged: neither the kind nor
// the count is compared with the reading, which is left to isRight.
QString CombinatoricsWordProblemsCheck::answerFormFault(const MMathList& answer) const
{
    if (m_complexity == 2)
        return CountingReader::countFormFault(answer);
    // An empty answer passes a null item to plain, gets an empty word and is reported as naming no
    // kind.
    const QString word = plain(answer.count() > 0 ? answer.itemAt(0) : nullptr);
    if (word != QLatin1String("Permutation") && word != QLatin1String("Combination"))
        return QStringLiteral("the answer names no kind: ") + word;
    if (m_complexity == 0)
        return answer.count() == 1 ? QString() : QStringLiteral("more than the kind");
    qint64 value = 0;
    if (answer.count() != 3 || plain(answer.itemAt(1)) != QLatin1String("; ") ||
        !CountingReader::readCount(plain(answer.itemAt(2)), value))
        return QStringLiteral("not the kind, \"; \" and a count with thousands commas");
    return QString();
}
