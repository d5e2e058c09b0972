/*
 * Works out the answer to a two-event probability statement in exact fractions and judges answer
 * choices against it. readQuestion takes the kind of question from the directions, has readLines
 * cut the statement into lines, and feeds the given values to EventValues, which derives whatever
 * else they fix. The result stays in m_word for a decide question or m_value for a find question,
 * with m_decimals recording the notation. isRight and answerFormFault read that state, so a
 * successful readQuestion must come first. Failures along the way return false with a fault text,
 * while arithmetic without a result is an empty optional.
 */
#include "TwoEventProbabilityCheck.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <QRegularExpression>

#include <limits>

namespace {

using Fraction = TwoEventProbabilityCheck::Fraction;
using Known = std::optional<Fraction>;

// ---- Exact fractions: every result in lowest terms; one that leaves 64 bits is no value ----

Known fraction(__int128 num, __int128 den)
{
    // The parameters are 128 bits wide because callers pass products of two 64-bit numbers, or a
    // sum of two such products, which must not overflow before they are reduced.
    if (den == 0)
        return std::nullopt;
    // The sign moves to the numerator, so 1/-2 becomes -1/2; isProbability relies on a positive
    // denominator.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    __int128 a = num < 0 ? -num : num, b = den;
    // Euclid's algorithm leaves the greatest common divisor in a: 50/100 gives 50 and becomes 1/2.
    // A zero numerator leaves a equal to den, so zero always ends up as 0/1 and equal values have
    // equal parts.
    while (b != 0) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        num /= a;
        den /= a;
    }
    // The range is symmetric: the lowest 64-bit value is refused too, so minus can negate a
    // numerator made here without overflow.
    const __int128 limit = std::numeric_limits<qint64>::max();
    if (num > limit || -num > limit || den > limit)
        return std::nullopt;
    return Fraction{qint64(num), qint64(den)};
}

// An empty operand makes the result empty, so a chain such as a + b - c needs no checks between
// its steps.
Known plus(const Known& x, const Known& y)
{
    if (!x || !y)
        return std::nullopt;
    return fraction(__int128(x->num) * y->den + __int128(y->num) * x->den,
                    __int128(x->den) * y->den);
}

Known minus(const Known& x, const Known& y)
{
    if (!y)
        return std::nullopt;
    return plus(x, Fraction{-y->num, y->den});
}

Known times(const Known& x, const Known& y)
{
    if (!x || !y)
        return std::nullopt;
    return fraction(__int128(x->num) * y->num, __int128(x->den) * y->den);
}

// Dividing by zero yields no value rather than a fault: with P(B) = 0, P(A|B) simply stays
// unknown.
Known over(const Known& x, const Known& y)
{
    if (!x || !y || y->num == 0)
        return std::nullopt;
    return fraction(__int128(x->num) * y->den, __int128(x->den) * y->num);
}

const Fraction kOne{1, 1};

// The text an item shows: plain text as it is, an expression in its typed form.
QString itemText(const MMathObject* item)
{
    if (!item)
        return QString();
    // Plain text is returned with its blanks intact; only the typed form of an expression loses
    // its square brackets and outer blanks. Parentheses survive in both and are dropped later by
    // quantityOf and parseValue.
    if (item->plainText())
        return QString::fromUtf8(item->plainText()->text());
    QString text = QString::fromUtf8(item->inputText().text());
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return text.trimmed();
}

// The events between "P(" and ") = ", blanks and parentheses dropped.
std::optional<TwoEventProbabilityCheck::Quantity> quantityOf(QString events, bool& symbols)
{
    using C = TwoEventProbabilityCheck;
    events.remove(QRegularExpression(QStringLiteral("[\\s()]")));
    // The flag marks forms written in set notation. The bar of A|B and the bare letters belong to
    // both notations and carry false, which is why readQuestion has to treat them separately when
    // it looks for a mixture.
    static const struct
    {
        const char* text;
        C::Quantity quantity;
        bool symbols;
    } kForms[] = {
        {"A", C::PA, false},       {"B", C::PB, false},         {"AandB", C::PAandB, false},
        {"A∩B", C::PAandB, true},  {"A|B", C::PAgivenB, false}, {"B|A", C::PBgivenA, false},
        {"notA", C::PNotA, false}, {"A^c", C::PNotA, true},     {"notB", C::PNotB, false},
        {"B^c", C::PNotB, true},   {"AorB", C::PAorB, false},   {"A∪B", C::PAorB, true},
    };
    for (const auto& f : kForms) {
        // The whole text must match, after "not A" has become "notA"; symbols is written only on a
        // match.
        if (events == QString::fromUtf8(f.text)) {
            symbols = f.symbols;
            return f.quantity;
        }
    }
    return std::nullopt;
}

// What the given lines and the relation fix, worked out until nothing more follows. A value
// found twice in two ways must agree: otherwise the statement contradicts itself.
class EventValues
{
public:
    enum Relation
    {
        None,
        Independent,
        Exclusive
    };

    // One slot for each quantity, where c is P(A and B) and an empty slot means not known yet.
    // Complements have no slot: give and value convert them to and from a and b.
    Known a, b, c, aGivenB, bGivenA, aOrB;
    bool contradiction = false;

    // A slot is filled once and never overwritten. An empty value, from an unknown operand, a
    // division by zero or an overflow, is ignored; a second value is only compared with the first.
    void set(Known& slot, const Known& value)
    {
        if (!value)
            return;
        if (slot) {
            if (*slot != *value)
                contradiction = true;
            return;
        }
        slot = value;
        m_changed = true;
    }

    // Each pass applies every rule whose inputs are known. With P(A) = 1/2, P(B) = 1/4 and P(A or
    // B) = 5/8, the first pass finds c = 3/4 - 5/8 = 1/8, the second P(A|B) = 1/2 and P(B|A) =
    // 1/4, and the third changes nothing and ends the loop.
    void solve(Relation relation)
    {
        if (relation == Exclusive)
            set(c, Fraction{0, 1});
        m_changed = true;
        // Another pass runs only after one that filled a slot, and there are six slots, so the
        // rules settle well before the limit of 20. A contradiction already found by give skips
        // the loop and stays set.
        for (int pass = 0; pass < 20 && m_changed && !contradiction; ++pass) {
            m_changed = false;
            // c = P(A|B) P(B) = P(B|A) P(A)
            if (aGivenB && b)
                set(c, times(aGivenB, b));
            // The rules run in both directions, so a value just derived is also checked against
            // the ones it came from; exact fractions make that comparison reliable.
            if (c && b)
                set(aGivenB, over(c, b));
            if (c && aGivenB)
                set(b, over(c, aGivenB));
            if (bGivenA && a)
                set(c, times(bGivenA, a));
            if (c && a)
                set(bGivenA, over(c, a));
            if (c && bGivenA)
                set(a, over(c, bGivenA));
            // P(A or B) = a + b - c
            if (a && b && c)
                set(aOrB, minus(plus(a, b), c));
            if (aOrB && b && c)
                set(a, minus(plus(aOrB, c), b));
            if (aOrB && a && c)
                set(b, minus(plus(aOrB, c), a));
            if (aOrB && a && b)
                set(c, minus(plus(a, b), aOrB));
            // With c = P(B|A) a: P(A or B) = b + a (1 - P(B|A)), and likewise for P(A|B).
            if (aOrB && b && bGivenA)
                set(a, over(minus(aOrB, b), minus(kOne, bGivenA)));
            // With P(A or B) = 7/10, P(A) = 1/2 and P(A|B) = 1/5 this gives P(B) = (1/5) / (4/5) =
            // 1/4. When P(A|B) is 1 the divisor is zero and nothing is set.
            if (aOrB && a && aGivenB)
                set(b, over(minus(aOrB, a), minus(kOne, aGivenB)));
            // Independence adds c = a b and makes each conditional equal to its plain probability,
            // copied both ways so that either one can supply the other.
            if (relation == Independent) {
                if (a && b)
                    set(c, times(a, b));
                if (c && a)
                    set(b, over(c, a));
                if (c && b)
                    set(a, over(c, b));
                set(aGivenB, a);
                set(a, aGivenB);
                set(bGivenA, b);
                set(b, bGivenA);
                // P(A or B) = a + b - a b = a + b (1 - a)
                if (aOrB && a)
                    set(b, over(minus(aOrB, a), minus(kOne, a)));
                // With P(A or B) = 7/10 and P(B) = 2/5, P(A) is (3/10) / (3/5) = 1/2; P(B) = 1
                // leaves it open.
                if (aOrB && b)
                    set(a, over(minus(aOrB, b), minus(kOne, b)));
            }
        }
    }

    Known value(TwoEventProbabilityCheck::Quantity q) const
    {
        using C = TwoEventProbabilityCheck;
        switch (q) {
        case C::PA:
            return a;
        case C::PB:
            return b;
        case C::PAandB:
            return c;
        case C::PAgivenB:
            return aGivenB;
        case C::PBgivenA:
            return bGivenA;
        case C::PNotA:
            return a ? minus(kOne, a) : Known();
        case C::PNotB:
            return b ? minus(kOne, b) : Known();
        case C::PAorB:
            return aOrB;
        default:
            return std::nullopt;
        }
    }

    // Given values pass through set like derived ones, so P(A) = 7/10 next to P(not A) = 2/5 is a
    // contradiction, because the second line stores 1 - 2/5 = 3/5 into the same slot.
    void give(TwoEventProbabilityCheck::Quantity q, const Fraction& v)
    {
        using C = TwoEventProbabilityCheck;
        switch (q) {
        case C::PA:
            set(a, v);
            break;
        case C::PB:
            set(b, v);
            break;
        case C::PAandB:
            set(c, v);
            break;
        case C::PAgivenB:
            set(aGivenB, v);
            break;
        case C::PBgivenA:
            set(bGivenA, v);
            break;
        case C::PNotA:
            set(a, minus(kOne, v));
            break;
        case C::PNotB:
            set(b, minus(kOne, v));
            break;
        case C::PAorB:
            set(aOrB, v);
            break;
        default:
            break;
        }
    }

private:
    bool m_changed = false;
};

// An unknown value is not a probability, so callers that allow unknowns test for them first.
bool isProbability(const Known& v)
{
    return v && v->num >= 0 && v->num <= v->den;
}

} // namespace

std::optional<Fraction> TwoEventProbabilityCheck::parseValue(const QString& input)
{
    QString text = input;
    text.remove(QRegularExpression(QStringLiteral("[\\s()]")));
    // Nine digits at most keep every conversion, and the scaled decimal below, within 64 bits. The
    // denominator is optional, so 0 and 1 match here; 1/0 matches too, but fraction refuses it.
    static const QRegularExpression fractionForm(QStringLiteral("^(-?\\d{1,9})(?:/(\\d{1,9}))?$"));
    // The sign is captured apart from the digits because a whole part of "-0" would lose it:
    // "-0.5" must read as -1/2.
    static const QRegularExpression decimalForm(QStringLiteral("^(-?)(\\d{1,9})\\.(\\d{1,9})$"));
    QRegularExpressionMatch m = fractionForm.match(text);
    if (m.hasMatch()) {
        const qint64 den = m.captured(2).isEmpty() ? 1 : m.captured(2).toLongLong();
        return fraction(m.captured(1).toLongLong(), den);
    }
    m = decimalForm.match(text);
    if (m.hasMatch()) {
        // For "0.25" the scale becomes 100 and whole 0 · 100 + 25 = 25, which fraction reduces to
        // 1/4.
        qint64 scale = 1;
        for (int i = 0; i < m.captured(3).size(); ++i)
            scale *= 10;
        const qint64 whole = m.captured(2).toLongLong() * scale + m.captured(3).toLongLong();
        return fraction(m.captured(1).isEmpty() ? whole : -whole, scale);
    }
    return std::nullopt;
}

// A line is the items "P", "(", one or more pieces of the event text, ") = ", the value and two
// blanks. An empty statement succeeds with no lines, and readQuestion then fails for lack of
// values or of an asked line.
bool TwoEventProbabilityCheck::readLines(const MMathList& statement, QList<Line>& lines,
                                         QString& fault)
{
    lines.clear();
    int i = 0;
    const int n = statement.count();
    while (i < n) {
        // The P must be an expression item, while the delimiters are matched as exact text
        // including their blanks.
        if (itemText(statement.itemAt(i)) != QLatin1String("P") ||
            !statement.itemAt(i)->expression() || i + 1 >= n ||
            itemText(statement.itemAt(i + 1)) != QLatin1String("(")) {
            fault = QStringLiteral("a line does not start P( at item %1").arg(i);
            return false;
        }
        i += 2;
        QString events;
        // Only a plain item reading exactly ") = " closes the events, so parentheses inside them
        // are collected and dropped later by quantityOf.
        while (i < n && QString::fromUtf8(statement.itemAt(i)->plainText()
                                              ? statement.itemAt(i)->plainText()->text()
                                              : "") != QLatin1String(") = ")) {
            events += itemText(statement.itemAt(i));
            ++i;
        }
        // Both the value and the closing blanks must still follow; this also catches a line whose
        // ") = " never came, where i has reached n.
        if (i + 2 >= n) {
            fault = QStringLiteral("a line ends early: P(") + events;
            return false;
        }
        Line line;
        const std::optional<Quantity> quantity = quantityOf(events, line.symbols);
        if (!quantity) {
            fault = QStringLiteral("unknown events: ") + events;
            return false;
        }
        line.quantity = *quantity;
        const MMathObject* valueItem = statement.itemAt(i + 1);
        line.valueText = itemText(valueItem);
        if (valueItem->plainText() && line.valueText == QLatin1String("?")) {
            line.asked = true;
        } else {
            // A number counts only as an expression item; the same digits as plain text are
            // refused.
            const std::optional<Fraction> value =
                valueItem->expression() ? parseValue(line.valueText) : std::nullopt;
            if (!value) {
                fault = QStringLiteral("no probability: ") + line.valueText;
                return false;
            }
            line.value = *value;
        }
        // The last line needs its two trailing blanks as well.
        if (QString::fromUtf8(statement.itemAt(i + 2)->plainText()
                                  ? statement.itemAt(i + 2)->plainText()->text()
                                  : "") != QLatin1String("  ")) {
            fault = QStringLiteral("a line is not followed by two blanks");
            return false;
        }
        lines.append(line);
        i += 3;
    }
    return true;
}

bool TwoEventProbabilityCheck::read(const MExpQuestion& question, const MGenerator& set,
                                    QString& fault)
{
    return readQuestion(QString::fromUtf8(set.topicDirections().text()), question.statement(),
                        fault);
}

bool TwoEventProbabilityCheck::readQuestion(const QString& directions, const MMathList& statement,
                                            QString& fault)
{
    // The directions are compared whole, so the short "Find the missing probability." cannot be
    // taken for the longer texts that end with it.
    static const struct
    {
        const char* directions;
        Kind kind;
    } kKinds[] = {
        {"Determine if events [A] and [B] are independent.", Kind::DecideIndependent},
        {"Determine if events [A] and [B] are mutually exclusive.", Kind::DecideExclusive},
        {"Events [A] and [B] are independent.  Find the missing probability.",
         Kind::FindIndependent},
        {"Events [A] and [B] are mutually exclusive.  Find the missing probability.",
         Kind::FindExclusive},
        {"Find the missing probability.", Kind::FindAny},
    };
    // Results of an earlier question are cleared first, because the object can be reused and a
    // later step may fail.
    m_word.clear();
    m_value = Fraction();
    bool known = false;
    for (const auto& k : kKinds) {
        if (directions == QLatin1String(k.directions)) {
            m_kind = k.kind;
            known = true;
        }
    }
    if (!known) {
        fault = QStringLiteral("unknown directions: ") + directions;
        return false;
    }
    QList<Line> lines;
    if (!readLines(statement, lines, fault))
        return false;
    const bool decide = m_kind == Kind::DecideIndependent || m_kind == Kind::DecideExclusive;
    int asked = -1, fractions = 0, decimals = 0, symbols = 0;
    EventValues values;
    for (int i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        symbols += line.symbols ? 1 : 0;
        if (line.asked) {
            // An asked line is accepted only in last place, which also rules out a second one.
            if (asked >= 0 || i != lines.size() - 1) {
                fault = QStringLiteral("the asked line is not the one last line");
                return false;
            }
            asked = i;
            continue;
        }
        if (!isProbability(line.value)) {
            fault = QStringLiteral("a given value is no probability: ") + line.valueText;
            return false;
        }
        // A whole number such as 0 or 1 counts as neither notation and may stand beside both.
        fractions += line.valueText.contains(QLatin1Char('/')) ? 1 : 0;
        decimals += line.valueText.contains(QLatin1Char('.')) ? 1 : 0;
        values.give(line.quantity, line.value);
    }
    if (fractions && decimals) {
        fault = QStringLiteral("fractions and decimals in one statement");
        return false;
    }
    m_decimals = decimals > 0;
    if (symbols != 0 && symbols != lines.size()) {
        // Some lines with symbols and some without are fine if the latter are P(A), P(B) or a
        // conditional: "A∩B" may stand with "A|B", but not with "not B".
        bool mixed = false;
        // P(A) and P(B) read alike in both notations.
        for (const Line& line : lines)
            mixed |= !line.symbols && line.quantity != PA && line.quantity != PB &&
                     line.quantity != PAgivenB && line.quantity != PBgivenA;
        if (mixed) {
            fault = QStringLiteral("words and symbols in one statement");
            return false;
        }
    }
    if (decide != (asked < 0)) {
        fault = decide ? QStringLiteral("a decide question asks a value")
                       : QStringLiteral("no line asks a value");
        return false;
    }
    // A decide question keeps None: assuming independence or exclusiveness would settle the very
    // thing to be found out.
    EventValues::Relation relation = EventValues::None;
    if (m_kind == Kind::FindIndependent)
        relation = EventValues::Independent;
    else if (m_kind == Kind::FindExclusive)
        relation = EventValues::Exclusive;
    values.solve(relation);
    if (values.contradiction) {
        fault = QStringLiteral("the given probabilities contradict each other");
        return false;
    }
    // Values can agree with each other and still be impossible: mutually exclusive events with
    // P(A) = P(B) = 3/4 give P(A or B) = 3/2. Unknown values are allowed here.
    for (const Known& v : {values.a, values.b, values.c, values.aOrB}) {
        if (v && !isProbability(v)) {
            fault = QStringLiteral("a probability the lines fix lies outside 0 .. 1");
            return false;
        }
    }
    if (decide) {
        if (!values.a || !values.b || !values.c) {
            fault = QStringLiteral("the lines do not fix P(A), P(B) and P(A and B)");
            return false;
        }
        // The comparison is exact, with no tolerance: P(A) = 1/2, P(B) = 1/4 and P(A and B) = 1/8
        // are Independent, while 1/9 in place of 1/8 makes them Dependent.
        if (m_kind == Kind::DecideIndependent)
            m_word = *values.c == *times(values.a, values.b) ? QStringLiteral("Independent")
                                                             : QStringLiteral("Dependent");
        else
            m_word = values.c->num == 0 ? QStringLiteral("Mutually exclusive")
                                        : QStringLiteral("Not mutually exclusive");
        return true;
    }
    // asked is a valid index here, since a find question without an asked line was refused above.
    const Known value = values.value(lines[asked].quantity);
    if (!value) {
        fault = QStringLiteral("the lines do not fix the asked probability");
        return false;
    }
    m_value = *value;
    return true;
}

QString TwoEventProbabilityCheck::answerText(const MMathList& choice) const
{
    QString text;
    for (int i = 0; i < choice.count(); ++i)
        text += itemText(choice.itemAt(i));
    return text;
}

// Numbers are compared by value, not by form, so 2/4 and 0.5 are both right for 1/2; the notation
// is left to answerFormFault.
bool TwoEventProbabilityCheck::isRight(const MMathList& choice) const
{
    const QString text = answerText(choice);
    if (!m_word.isEmpty() && (m_kind == Kind::DecideIndependent || m_kind == Kind::DecideExclusive))
        return text == m_word;
    const std::optional<Fraction> value = parseValue(text);
    return value && *value == m_value;
}

// An empty string means the form is acceptable. Correctness is not considered: "Dependent" passes
// for an independence question whatever the right word is.
QString TwoEventProbabilityCheck::answerFormFault(const MMathList& answer) const
{
    const QString text = answerText(answer);
    if (m_kind == Kind::DecideIndependent)
        return text == QLatin1String("Independent") || text == QLatin1String("Dependent")
                   ? QString()
                   : QStringLiteral("neither Independent nor Dependent: ") + text;
    if (m_kind == Kind::DecideExclusive)
        return text == QLatin1String("Mutually exclusive") ||
                       text == QLatin1String("Not mutually exclusive")
                   ? QString()
                   : QStringLiteral("no mutually exclusive word: ") + text;
    if (answer.count() != 1 || !answer.itemAt(0)->expression())
        return QStringLiteral("the answer is not one number: ") + text;
    const std::optional<Fraction> value = parseValue(text);
    if (!value || value->num < 0 || value->num > value->den)
        return QStringLiteral("the answer is no probability: ") + text;
    // 0 and 1 contain neither a slash nor a point and so pass under either notation.
    if (m_decimals && text.contains(QLatin1Char('/')))
        return QStringLiteral("a fraction where the statement gives decimals: ") + text;
    if (!m_decimals) {
        if (text.contains(QLatin1Char('.')))
            return QStringLiteral("a decimal where the statement gives fractions: ") + text;
        static const QRegularExpression plain(QStringLiteral("^\\d+(/\\d+)?$"));
        const QString bare = QString(text).remove(QRegularExpression(QStringLiteral("[\\s()]")));
        if (!plain.match(bare).hasMatch())
            return QStringLiteral("no fraction a/b: ") + text;
        // parseValue reduces: a shown fraction in lowest terms reads back with its own numbers.
        const QStringList parts = bare.split(QLatin1Char('/'));
        // For 2/4 parseValue gives the denominator 2 while the text shows 4, hence a fault.
        // Comparing denominators is enough, because equal values with equal denominators have
        // equal numerators.
        if (parts.size() == 2 && parts[1].toLongLong() != value->den)
            return QStringLiteral("a fraction not in lowest terms: ") + text;
    }
    return QString();
}
