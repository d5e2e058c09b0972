// The topic "Probability of mutually exclusive events, word problems": saved options, presets and
// texts, the identity values and the two-choice questions, wrong choices of either kind, the
// probabilities of the scenarios worked out again from the numbers their texts show, and the
// options dialog on its real widgets.
#include "MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT.h"
#include "MProbabilityMutuallyExclusiveWordProblemsOptionsVYT.h"
#include "TopicTestSupport.h"

#include "MApproximation.h"
#include "MEquation.h"
#include "MException.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>

namespace {

// The class is named by string because both makeTopicSet and savedTopicWith take the name, so the
// set a test builds and the saved list it loads refer to the same topic.
const char kClass[] = "MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT";
// The topic code that topicQuestionShapeFaults is given for the questions below.
const int kCode = MProbabilityMutuallyExclusiveWordProblemsGeneratorVYT::kTopicCode;

// A set read from a saved list by position (the table's version, then each option in saved order):
// for the tests of what reading a saved list makes of it.
std::unique_ptr<MGenerator> loadedWith(std::initializer_list<qint32> stored)
{
    // The set starts with the topic's defaults and the load then replaces them, so what a test
    // reads back is the outcome of loading and not of setting options directly.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    loadBytes(*set, savedTopicWith(kClass, topicInts(stored)));
    return set;
}

using V = MProbabilityMutuallyExclusiveWordProblemsValues;

// A new set with the named options, every other one at the topic's default.
std::unique_ptr<MGenerator> setWith(std::initializer_list<TopicOptionSetting<V>> options)
{
    // Each setting pairs a member pointer of the values struct with a number, so a test names just
    // the options it cares about and the rest keep their defaults.
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    setTopicOptions<V>(*set, options);
    return set;
}

QString plain(const MMathObject* item)
{
    // A null item, or one that is not plain text, gives an empty string, so callers can compare
    // the result without checking the item first.
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

QString statementOf(const MExpQuestion& question)
{
    // Flattens the statement to one line: a vertical list adds each of its lines and any other
    // item adds its plain text.
    const MMathList statement = question.statement();
    QStringList parts;
    for (int i = 0; i < statement.count(); ++i) {
        if (const MVerticalList* lines = statement.itemAt(i)->verticalList()) {
            for (int k = 0; k < lines->count(); ++k)
                parts << QString::fromUtf8(lines->lineAt(k)->plainText().text());
        } else {
            parts << plain(statement.itemAt(i));
        }
    }
    // Runs of white space shrink to one space and the ends are trimmed, which lets the patterns
    // below use single spaces and anchor on the start and end of the whole statement.
    return parts.join(' ').simplified();
}

MMathList answerOf(const MExpQuestion& question)
{
    MMathList answer;
    // The right answer is stored among the choices, so it is fetched by its index. This is also
    // how the sets left at free response are read.
    question.getChoice(question.answerIndex(), answer);
    return answer;
}

int numberIn(const QString& word)
{
    static const QStringList kWords = {"one",    "two",    "three",    "four",     "five",
                                       "six",    "seven",  "eight",    "nine",     "ten",
                                       "eleven", "twelve", "thirteen", "fourteen", "fifteen"};
    // The position in the list plus one is the value: "seven" is at index 6 and gives 7. A word
    // not in the list, or an empty capture, has index -1 and gives 0.
    return kWords.indexOf(word.toLower()) + 1;
}

// The fraction in lowest terms as LaTeX ("\frac6{11}"), or "1".
QString fractionText(int favourable, int total)
{
    // With 4 of 10 the divisor is 2 and the text becomes "\frac25". Equal counts return "1" before
    // any fraction is built, since a certain event is shown without one.
    const int g = std::gcd(favourable, total);
    if (favourable == total)
        return QStringLiteral("1");
    // One digit stands bare and two or more are put in braces, the form the answers use. The texts
    // are compared literally, so "\frac{6}{11}" would not equal "\frac6{11}".
    const auto part = [](int v) {
        const QString digits = QString::number(v);
        return digits.size() == 1 ? digits : "{" + digits + "}";
    };
    return "\\frac" + part(favourable / g) + part(total / g);
}

// The fraction an answer shows, as LaTeX ("1" for the number alone).
QString shownFraction(const MMathList& answer)
{
    // The fraction is looked for in the last item, which is the place of the probability when the
    // kind word and a separator come before it, and also when it stands alone.
    const MMathObject* item = answer.itemAt(answer.count() - 1);
    if (!item)
        return QString();
    // A rounded answer is an approximation and an exact one an equation. Both carry the fraction
    // on their left side, so one path reads either.
    const MEquation* relation = item->approximation();
    if (!relation)
        relation = item->equation();
    if (relation)
        return QString::fromUtf8(relation->leftSide().text(0).text());
    // The answer 1 has no relation sign and is a bare expression, so it is read directly.
    if (const MExpression* e = item->expression())
        return QString::fromUtf8(e->text(0).text());
    return QString();
}

std::vector<std::unique_ptr<MExpQuestion>>
questions(std::initializer_list<TopicOptionSetting<V>> options, int count, quint32 seed)
{
    // The set is destroyed on return while the vector owns the questions, so callers can use them
    // without keeping a set. Tests that also need the set's texts call makeTopicQuestions
    // themselves.
    std::unique_ptr<MGenerator> set = setWith(options);
    return makeTopicQuestions(*set, count, seed);
}

} // namespace

TEST(MutuallyExclusiveWordProblemsTopic, OptionsPresetsAndTexts)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    ASSERT_NE(nullptr, set);
    // The saved order is version, multiple choice, kind of events, complexity. The defaults are
    // therefore free response, either kind, and deciding the kind only.
    EXPECT_EQ(topicInts({1, 0, 2, 0}), set->optionsData());
    const struct
    {
        TopicStart preset;
        std::initializer_list<qint32> options;
    } starts[] = {{TopicStart::Easy, {1, 1, 2, 0}},
                  {TopicStart::Medium, {1, 1, 2, 1}},
                  {TopicStart::Hard, {1, 1, 2, 2}}};
    // The presets share multiple choice and either kind of events and differ in complexity alone:
    // 0 for easy, 1 for medium, 2 for hard.
    for (const auto& s : starts) {
        SCOPED_TRACE(topicStartName(s.preset));
        EXPECT_EQ(topicInts(s.options), makeTopicSet(kClass, s.preset, 8)->optionsData());
    }
    // Loading pulls each option back to the nearest end of its range: 5 becomes 1, -4 becomes 0
    // and 9 becomes 2. The version in front stays 1.
    EXPECT_EQ(topicInts({1, 1, 0, 2}), loadedWith({1, 5, -4, 9})->optionsData());
    std::unique_ptr<MGenerator> future = makeTopicSet(kClass);
    // The options here are valid and only the version, 2, is newer than the 1 that the topic
    // saves, so it is the version that must cause the refusal.
    EXPECT_THROW(loadBytes(*future, savedTopicWith(kClass, topicInts({2, 0, 2, 0}))),
                 MLoadingFutureVersionException);

    const struct
    {
        int complexity;
        const char* directions;
        const char* title;
    } texts[] = {
        {0, "Determine if the scenario involves mutually exclusive events.",
         "Determining Mutual Exclusivity, Word Problems"},
        {1, "Find the probability.", "Probability and Mutual Exclusivity, Word Problems"},
        {2,
         "Determine if the scenario involves mutually exclusive events.  Then find the "
         "probability.",
         "Probability and Mutual Exclusivity, Word Problems"},
    };
    // The directions differ for each complexity, while 1 and 2 share a title because both ask for
    // a probability.
    for (const auto& t : texts) {
        std::unique_ptr<MGenerator> made = setWith({{&V::complexity, t.complexity}});
        const auto q = makeTopicQuestions(*made, 1, 3);
        ASSERT_NE(nullptr, q[0]);
        EXPECT_STREQ(t.directions, made->topicDirections().text());
        EXPECT_STREQ(t.title, made->description().text());
        EXPECT_EQ(800, q[0]->spaceTrailing());
    }
}

// Deciding the kind: two choices, the two kind words; identity values 3 to 6 stay 0, so a set
// holds one question per kind and scenario code.
TEST(MutuallyExclusiveWordProblemsTopic, DecidingTheKindOffersTheTwoWordsAndKeepsTheCodesOnly)
{
    // The scenario codes of the overlapping kind are scattered, so they are listed one by one.
    // Those of the exclusive kind run from 1 to 11 and are checked as a range.
    const std::set<int> overlappingCodes = {201, 202, 2,   52, 101, 102, 103, 104, 151,
                                            152, 153, 154, 3,  4,   5,   6,   7,   8};
    const struct
    {
        int eventsKind;
        // The number of distinct kind and code pairs expected: 11 exclusive, 18 overlapping, and
        // their sum, 29, when either kind may come.
        size_t codes;
    } kinds[] = {{0, 11}, {1, 18}, {2, 29}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.eventsKind);
        std::set<std::pair<int, int>> seen;
        // Complexity is left at its default, 0, which asks for the kind only. The count of 600 is
        // far above the 29 possible pairs, because each of them has to turn up at least once.
        for (const auto& q : questions({{&V::multipleChoice, 1}, {&V::eventsKind, k.eventsKind}},
                                       600, 7 + k.eventsKind)) {
            ASSERT_NE(nullptr, q);
            ASSERT_TRUE(topicQuestionShapeFaults(*q, kCode, 8).isEmpty());
            EXPECT_EQ(2, q->numChoices());
            // A set ignores the order of the two choices, and it would hold a single word if both
            // choices were the same, so the comparison below also catches duplicates.
            std::set<QString> words;
            for (int i = 0; i < 2; ++i) {
                MMathList choice;
                q->getChoice(i, choice);
                words.insert(plain(choice.itemAt(0)));
            }
            EXPECT_EQ((std::set<QString>{"Mutually exclusive", "Not mutually exclusive"}), words);
            // Identity value 1 tells the kind, 1 for overlapping events, and value 2 holds the
            // scenario code.
            const bool overlapping = q->idConst(1) == 1;
            EXPECT_EQ(overlapping ? "Not mutually exclusive" : "Mutually exclusive",
                      plain(answerOf(*q).itemAt(0)));
            // With 2, either kind, both outcomes are allowed, so there is nothing to compare.
            if (k.eventsKind != 2) {
                EXPECT_EQ(k.eventsKind == 1, overlapping);
            }
            const int code = q->idConst(2);
            EXPECT_TRUE(overlapping ? overlappingCodes.count(code) == 1 : code >= 1 && code <= 11)
                << code;
            for (int i = 3; i <= 6; ++i)
                EXPECT_EQ(0, q->idConst(i));
            // The kind belongs in the key because codes 2 to 8 occur in both kinds. Keyed by code
            // alone, those scenarios would merge and the total would fall short of 29.
            seen.insert({overlapping, code});
        }
        // Codes outside the lists were rejected above, so an equal count means that no scenario of
        // the kind is missing.
        EXPECT_EQ(k.codes, seen.size());
    }
}

// A wrong choice is the answer of another problem of either kind, whatever the options ask.
TEST(MutuallyExclusiveWordProblemsTopic, WrongChoicesMayNameTheOtherKind)
{
    int otherKind = 0;
    for (const auto& q :
         questions({{&V::multipleChoice, 1}, {&V::eventsKind, 0}, {&V::complexity, 2}}, 30, 19)) {
        ASSERT_NE(nullptr, q);
        ASSERT_TRUE(topicQuestionShapeFaults(*q, kCode, 8).isEmpty());
        // The options allow exclusive events only, so the right answer always has this word. Any
        // choice saying "Not mutually exclusive" counted below must then be a wrong one.
        EXPECT_EQ("Mutually exclusive", plain(answerOf(*q).itemAt(0)));
        EXPECT_EQ(";   ", plain(answerOf(*q).itemAt(1)));
        for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
            MMathList choice;
            q->getChoice(i, choice);
            // The comparison adds 1 for a match and 0 otherwise, so this counts choices and not
            // questions.
            otherKind += plain(choice.itemAt(0)) == QLatin1String("Not mutually exclusive");
        }
    }
    EXPECT_GT(otherKind, 10);
}

// The fraction of every answer, counted again from the numbers the statement shows, for the
// scenarios whose count needs no outcome listing: the exclusive ones and the numbered items.
TEST(MutuallyExclusiveWordProblemsTopic, ProbabilitiesFollowTheNumbersShown)
{
    // Captures 1 to 3 are the size of a spinner, a numbered set or a book, and at most one of them
    // is filled. The die fills none. Captures 4 and 5 are the two outcomes named at the end.
    const QRegularExpression twoOf(
        "(?:six-sided die\\.|its (\\w+) numbered regions\\.|numbered from one to (\\w+)\\.|"
        "contains (\\w+) pages\\.).* (\\w+) or (?:a )?(\\w+)\\.?$");
    const QString count = "(one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|"
                          "thirteen|fourteen|fifteen)";
    // The three captures are the group sizes in the order the text lists them. The optional "in
    // your pocket" lets one more wording reach the same ending.
    const QRegularExpression threeGroups(
        "^(?:A bag|A basket|There are|A box of chocolates|A cooler|A litter of kittens)\\D*? " +
        count + " [a-z -]+?, " + count + " [a-z -]+?, and " + count +
        " [a-z -]+?(?:in your pocket)?\\. You");
    // Captures 1 and 2 are the first count and colour, 3 and 4 the second pair, and 5 the colour
    // asked for. The condition is either 6 and 7, a comparison and its threshold, or 8, odd or
    // even.
    const QRegularExpression items(
        "contains (\\w+) (\\w+) [a-z ]+ numbered one to \\w+\\. The \\w+ also contains (\\w+) "
        "(\\w+) .* It is (\\w+) or has (?:a number (greater|less) than (\\w+)|an (odd|even) "
        "number)\\.$");
    int checked = 0, greaterChecked = 0;
    for (const auto& q : questions({{&V::complexity, 1}}, 400, 23)) {
        ASSERT_NE(nullptr, q);
        const QString text = statementOf(*q);
        const QString shown = shownFraction(answerOf(*q));
        QRegularExpressionMatch m;
        // This scenario is tried whatever the kind, because its count below allows for overlap.
        // The two other patterns just add outcomes, which is right only for exclusive events, so
        // they also require kind 0.
        if ((m = items.match(text)).hasMatch()) {
            // The colour asked for may be the first or the second in the text, so the counts are
            // swapped when needed to keep the named colour's count in "named".
            const bool firstNamed = m.captured(5) == m.captured(2);
            const int named = numberIn(m.captured(firstNamed ? 1 : 3));
            const int other = numberIn(m.captured(firstNamed ? 3 : 1));
            // Every item of the named colour counts once, and only the other colour is searched
            // for matching numbers, so no item is counted twice. With seven named, five others and
            // "greater than three", items 4 and 5 are added: 9 of 12, or "\frac34".
            int favourable = named;
            for (int i = 1; i <= other; ++i) {
                if (!m.captured(6).isEmpty()) {
                    const int d = numberIn(m.captured(7));
                    favourable += m.captured(6) == "greater" ? i > d : i < d;
                    if (m.captured(6) == "greater") {
                        // An item of the named colour is above the threshold too.
                        EXPECT_GT(named, d) << text.toStdString();
                        // Adds one only on the first turn of the loop, so it counts questions and
                        // not items.
                        greaterChecked += i == 1;
                    }
                } else {
                    // True when the number's parity is the one asked for: 4 with "even" compares
                    // false with false and counts, 4 with "odd" does not.
                    favourable += (i % 2 == 1) == (m.captured(8) == "odd");
                }
            }
            EXPECT_EQ(fractionText(favourable, named + other), shown) << text.toStdString();
            ++checked;
        } else if (q->idConst(1) == 0 && (m = threeGroups.match(text)).hasMatch()) {
            const int r1 = numberIn(m.captured(1)), r2 = numberIn(m.captured(2)),
                      r3 = numberIn(m.captured(3));
            // The kitten scenario asks for the first and third groups, where the others ask for
            // the first two.
            const bool kittens = text.startsWith("A litter");
            EXPECT_EQ(fractionText(r1 + (kittens ? r3 : r2), r1 + r2 + r3), shown)
                << text.toStdString();
            ++checked;
        } else if (q->idConst(1) == 0 && (m = twoOf.match(text)).hasMatch()) {
            // Six is the size when no capture gives one, which is the die. Otherwise the loop
            // takes the single filled capture.
            int size = 6;
            for (int at = 1; at <= 3; ++at) {
                if (!m.captured(at).isEmpty())
                    size = numberIn(m.captured(at));
            }
            // The count of two favourable outcomes below holds only if the two named are
            // different.
            EXPECT_NE(m.captured(4), m.captured(5)) << text.toStdString();
            EXPECT_EQ(fractionText(2, size), shown) << text.toStdString();
            ++checked;
        }
    }
    // Statements matching no pattern are passed over silently, so these minimums keep the test
    // from succeeding because a changed wording stopped the patterns from matching.
    EXPECT_GT(checked, 150);
    EXPECT_GT(greaterChecked, 10);
}

// Counts of one take the singular label; a die whose events cover every face has the answer 1
// alone; a thousandths-exact probability has "=", any other "≈".
TEST(MutuallyExclusiveWordProblemsTopic, LabelsCertaintyAndSigns)
{
    int singular = 0, certain = 0, exact = 0, rounded = 0;
    // The optional s is deliberate: a wrong "one gray males" must match too, so that the check on
    // the ending can fail. Without it such a text would go unnoticed.
    const QRegularExpression oneLabel("\\bone (gray|black) (fe)?males?\\b");
    for (const auto& q : questions({{&V::eventsKind, 1}, {&V::complexity, 1}}, 800, 29)) {
        ASSERT_NE(nullptr, q);
        const QString text = statementOf(*q);
        for (auto it = oneLabel.globalMatch(text); it.hasNext();) {
            EXPECT_FALSE(it.next().captured(0).endsWith('s')) << text.toStdString();
            ++singular;
        }
        const MMathList answer = answerOf(*q);
        const MMathObject* item = answer.itemAt(0);
        ASSERT_NE(nullptr, item);
        // A bare expression marks the certain event. Odd or greater than one covers 1, 3, 5 and 2
        // to 6; even or less than six covers 2, 4, 6 and 1 to 5. Each pair takes in all six faces.
        if (item->expression()) {
            EXPECT_EQ("1", shownFraction(answer));
            EXPECT_TRUE(text.contains("odd number or a number greater than one") ||
                        text.contains("even number or a number less than six"))
                << text.toStdString();
            ++certain;
            // There is no fraction or sign to examine in this case.
            continue;
        }
        // Splits the LaTeX into numerator and denominator, each a bare digit or a number in
        // braces. The braces are removed before conversion, as toInt would give 0 with them.
        const QRegularExpressionMatch parts =
            QRegularExpression("^\\\\frac(\\d|\\{\\d+\\})(\\d|\\{\\d+\\})$")
                .match(shownFraction(answer));
        ASSERT_TRUE(parts.hasMatch()) << shownFraction(answer).toStdString();
        const int numerator = parts.captured(1).remove('{').remove('}').toInt();
        const int denominator = parts.captured(2).remove('{').remove('}').toInt();
        // The decimal ends within three places when the denominator divides a thousand times the
        // numerator: 3/8 leaves 3000 % 8 = 0 and takes "=", while 1/6 leaves 1000 % 6 = 4 and
        // takes "≈".
        const bool thousandths = (numerator * 1000) % denominator == 0;
        EXPECT_EQ(thousandths, item->kind() == MMathObject::KindEquation);
        EXPECT_EQ(!thousandths, item->kind() == MMathObject::KindApproximation);
        (thousandths ? exact : rounded) += 1;
    }
    // Each branch above must have been reached, or its checks would have proved nothing.
    EXPECT_GT(singular, 0);
    EXPECT_GT(certain, 0);
    EXPECT_GT(exact, 0);
    EXPECT_GT(rounded, 0);
}

TEST(MutuallyExclusiveWordProblemsTopic, DialogShowsItsGroupsAndExchangesThem)
{
    std::unique_ptr<MGenerator> set = makeTopicSet(kClass);
    auto* dialog =
        dynamic_cast<MProbabilityMutuallyExclusiveWordProblemsOptionsVYT*>(set->optionsDialog());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("Probability of Mutually Exclusive Events, Word Problems", dialog->windowTitle());
    QStringList captions;
    // The widgets are found by object name, and the order here has to match the captions expected
    // below.
    for (const char* name : {"IDC_EXCLUSIVE", "IDC_NOTEXCLUSIVE", "IDC_EITHER", "IDC_DETERMINE",
                             "IDC_PROBABILITY", "IDC_BOTH"}) {
        auto* button = dialog->findChild<QRadioButton*>(name);
        ASSERT_NE(nullptr, button) << name;
        captions << button->text();
    }
    EXPECT_EQ((QStringList{"Mutually exclusive", "Not mutually exclusive", "Either",
                           "Determine if events are mutually exclusive",
                           "Find the probability of the compound event", "Both"}),
              captions);
    auto* events = dialog->findChild<QGroupBox*>("groupBox_Events");
    ASSERT_NE(nullptr, events);
    EXPECT_EQ("Events", events->title());
    // The events group lies directly inside the group titled "Options".
    EXPECT_EQ("Options", qobject_cast<QGroupBox*>(events->parentWidget())->title());

    dialog->eventsKind = 1;
    dialog->complexity = 2;
    // False carries the dialog's fields to its widgets, so the two values just set must appear as
    // checked buttons.
    dialog->updateData(false);
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("IDC_NOTEXCLUSIVE")->isChecked());
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("IDC_BOTH")->isChecked());
    dialog->findChild<QRadioButton*>("IDC_EXCLUSIVE")->setChecked(true);
    dialog->findChild<QRadioButton*>("IDC_PROBABILITY")->setChecked(true);
    // The way back has two steps: true reads the widgets into the dialog's fields, then
    // optionsFromDialog takes the fields into the set. The first button of the events gives 0 and
    // the second of the tasks gives 1.
    dialog->updateData(true);
    set->optionsFromDialog();
    EXPECT_EQ(topicInts({1, 0, 0, 1}), set->optionsData());
}
