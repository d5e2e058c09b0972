/*
 * Draws a random experiment from the situation tables and asks either for its sample space in set
 * notation or for the number of outcomes. makeQuestion gets a Situation holding statement, answer
 * set and count, and chooses which of the last two is the right answer. It then collects wrong
 * answers with fillWrongSets or fillWrongCounts, both of which finish in showAcceptedCandidates.
 * Sets are built as lines of small text items, and for one and two stages the outcome count is
 * read back from the marks in the finished set. For many stages no set is built and the count
 * comes from manyStageOutcomes.
 */
#include "MProbabilitySampleSpaceWordProblemsGeneratorVYT.h"

#include "CountingWrongCounts.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "NarrowTextWidth.h"
#include "RandomNumbers.h"
#include "SampleSpaceSituations.h"
#include "TextAndDataHelpers.h"
#include "TextAndNumberHelpers.h"
#include "TopicQuestions.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

M_IMPLEMENT_SERIAL(MProbabilitySampleSpaceWordProblemsGeneratorVYT, "CObject", 1)

namespace {

using Generator = MProbabilitySampleSpaceWordProblemsGeneratorVYT;
using namespace SampleSpaceSituations;

// Set notation is written out in answers of this many candidates at most: the first accepted
// one is replaced by the answer and the other four are shown.
constexpr int kAcceptedCandidates = MExpQuestion::kChoiceCount;

// The chess-club wording, or the band's half of the time where the row has one.
const char* wording(const char* chessClub, const char* band)
{
    // A row with no second wording passes null, and its one wording is used without a random draw.
    if (!band)
        return chessClub;
    return percentChance(50) ? chessClub : band;
}

void appendText(MMathList& target, int line, const CString& text)
{
    target.appendToLine(line, MMathObject(text));
}

// "(", x, ", ", y, ")" as five text items.
void appendPair(MMathList& target, int line, const CString& x, const CString& y)
{
    appendText(target, line, "(");
    appendText(target, line, x);
    appendText(target, line, ", ");
    appendText(target, line, y);
    appendText(target, line, ")");
}

// The letters of a list joined by ","; empty parts are dropped.
std::vector<CString> letters(const CString& list)
{
    // The parts are not trimmed, so a blank after a comma would stay in the letter and show up in
    // the pairs.
    std::vector<CString> out;
    const QStringList parts = list.toQString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        out.emplace_back(part);
    return out;
}

// One line per letter of rows, each pairing it with every letter of columns; ", " after every
// pair but the very last, a blank before each line but the first, and the braces around all.
void appendPairLines(MMathList& target, const std::vector<CString>& rows,
                     const std::vector<CString>& columns)
{
    const int a = int(rows.size());
    const int b = int(columns.size());
    for (int i = 0; i < a; ++i) {
        appendText(target, i, i == 0 ? "{" : " ");
        for (int j = 0; j < b; ++j) {
            appendPair(target, i, rows[i], columns[j]);
            if (i != a - 1 || j != b - 1)
                appendText(target, i, ", ");
        }
    }
    // With no rows there is no last line to close, and a - 1 would be -1.
    if (a > 0)
        appendText(target, a - 1, "}");
}

// The letters of a list separated by ", " on line 0.
void appendLetters(MMathList& target, const std::vector<CString>& list)
{
    for (int i = 0; i < int(list.size()); ++i) {
        if (i > 0)
            appendText(target, 0, ", ");
        appendText(target, 0, list[i]);
    }
}

// The items of the lines of a set in one text, for counting its commas or brackets.
int countInLines(MMathList& set, char mark)
{
    int count = 0;
    for (int i = 0; i < set.lineCount(); ++i) {
        // A line may come back null and then counts as having no marks.
        const MMathList* line = set.line(i);
        count += line ? line->plainText().toQString().count(QLatin1Char(mark)) : 0;
    }
    return count;
}

// A count drawn for "%s": always in words.
CString countWords(int count, bool capitalised)
{
    const CString words = numberText(count, 100);
    return capitalised ? capitalizeFirst(words) : words;
}

Generator::Situation manySituation(int k)
{
    const ManyStageRow& row = manyStageRow(k);
    Generator::Situation s;
    // The clamped row number, not the raw k, is stored, because it later identifies the question.
    s.number = qBound(1, k, kManyStageRows);
    s.n = randomInt(row.nLow, row.nHigh);
    // Bound rows draw half of the second count so that its parity is fixed: a range of 2 to 4
    // gives 4, 6 or 8 for EvenBound and 5, 7 or 9 for OddBound. A None row leaves m at 0.
    switch (row.second) {
    case SecondCount::Range:
        s.m = randomInt(row.mLow, row.mHigh);
        break;
    case SecondCount::EvenBound:
        s.m = 2 * randomInt(row.mLow, row.mHigh);
        break;
    case SecondCount::OddBound:
        s.m = 2 * randomInt(row.mLow, row.mHigh) + 1;
        break;
    case SecondCount::None:
        break;
    }
    // In Range and None rows n fills the first placeholder, so when the template opens with one,
    // the word for n begins the sentence and needs a capital.
    const bool capitalised = row.statementTemplate[0] == '%';
    const CString n = countWords(s.n, capitalised);
    // The arguments must match the template in order and type. Range rows take two words, n before
    // m; bound rows take m first as an integer and then n as a word.
    switch (row.second) {
    case SecondCount::Range:
        s.statement.format(row.statementTemplate, n.text(), countWords(s.m, false).text());
        break;
    case SecondCount::EvenBound:
    case SecondCount::OddBound:
        s.statement.format(row.statementTemplate, s.m, n.text());
        break;
    case SecondCount::None:
        s.statement.format(row.statementTemplate, n.text());
        break;
    }
    // m is passed as drawn above, already doubled for the bound rows. The answer set stays empty,
    // which is why many-stage questions can only ask for the count.
    s.outcomes = int(manyStageOutcomes(row, s.n, s.m));
    return s;
}

} // namespace

MProbabilitySampleSpaceWordProblemsGeneratorVYT::MProbabilitySampleSpaceWordProblemsGeneratorVYT()
{
    setSpaceTrailing(kSpaceTrailing);
    setTopicDirections(directionsFor(RepresentSampleSpace));
    setDescription("Representing Sample Spaces");
}

MProbabilitySampleSpaceWordProblemsGeneratorVYT::
    ~MProbabilitySampleSpaceWordProblemsGeneratorVYT() = default;

void MProbabilitySampleSpaceWordProblemsGeneratorVYT::applyConsistencyRules()
{
    keepStagesAndComplexityTogether();
}

const char* MProbabilitySampleSpaceWordProblemsGeneratorVYT::directionsFor(int complexity)
{
    switch (complexity) {
    case RepresentSampleSpace:
        return "Represent the sample space using set notation.";
    case FindNumberOfOutcomes:
        return "Find the number of possible outcomes in the sample space.";
    default:
        return "";
    }
}

void MProbabilitySampleSpaceWordProblemsGeneratorVYT::setDirectionsAndDescription(int complexity)
{
    // Any other complexity returns before either text is touched. Going on would replace the
    // directions with the empty string from directionsFor.
    if (complexity == RepresentSampleSpace)
        setDescription("Representing Sample Spaces");
    else if (complexity == FindNumberOfOutcomes)
        setDescription("Fundamental Counting Principle");
    else
        return;
    setTopicDirections(directionsFor(complexity));
}

void MProbabilitySampleSpaceWordProblemsGeneratorVYT::buildPairSet(CString first, CString second,
                                                                   MMathList& target, int variant)
{
    // Clearing comes before the check for empty lists, so a missing letter list yields an empty
    // set and not the previous contents. The check also protects the f[0] and g[0] used below.
    target.clear();
    const std::vector<CString> f = letters(first);
    const std::vector<CString> g = letters(second);
    const int a = int(f.size());
    const int b = int(g.size());
    if (a == 0 || b == 0)
        return;
    // For "H,T" and "1,2,3", shape 1 gives (H, 1), (H, 2), (H, 3), shape 2 gives (H, 1), (T, 1),
    // and shape 3 gives the four pairs of H and T. Shape 4 gives the nine pairs of the numbers.
    switch (variant) {
    case 0:
        appendPairLines(target, f, g);
        return;
    case 1:
        appendText(target, 0, "{");
        for (int j = 0; j < b; ++j) {
            if (j > 0)
                appendText(target, 0, ", ");
            appendPair(target, 0, f[0], g[j]);
        }
        appendText(target, 0, "}");
        return;
    case 2:
        appendText(target, 0, "{");
        for (int i = 0; i < a; ++i) {
            if (i > 0)
                appendText(target, 0, " ");
            appendPair(target, 0, f[i], g[0]);
            if (i != a - 1)
                appendText(target, 0, ", ");
        }
        appendText(target, 0, "}");
        return;
    case 3:
        appendPairLines(target, f, f);
        return;
    case 4:
        appendPairLines(target, g, g);
        return;
    case 5: {
        // Pairing by position stops at the shorter list: "H,T" with "1,2,3" gives (H, 1) and (T,
        // 2), and 3 is left out.
        const int common = std::min(a, b);
        appendText(target, 0, "{");
        for (int i = 0; i < common; ++i) {
            if (i > 0)
                appendText(target, 0, " ");
            appendPair(target, 0, f[i], g[i]);
            if (i != common - 1)
                appendText(target, 0, ", ");
        }
        appendText(target, 0, "}");
        return;
    }
    case 6:
        // All letters share one bracket here: "H,T" and "1,2,3" become "{(H, T, 1, 2, 3)}". Every
        // letter of f is followed by a separator because g is known not to be empty.
        appendText(target, 0, "{(");
        for (const CString& letter : f) {
            appendText(target, 0, letter);
            appendText(target, 0, ", ");
        }
        appendLetters(target, g);
        appendText(target, 0, ")}");
        return;
    case 7:
        appendText(target, 0, "{(");
        appendLetters(target, g);
        appendText(target, 0, ")}");
        return;
    default:
        // The shapes never run out: every higher variant draws a number again, so a search that
        // meets a repeat can go on to the next variant.
        appendText(target, 0, "{(");
        target.appendToLine(0, MMathObject(MExpression(randomInt(1, 20))));
        appendText(target, 0, ")}");
        return;
    }
}

Generator::Situation MProbabilitySampleSpaceWordProblemsGeneratorVYT::situation(int stages, int k)
{
    if (stages != OneStage && stages != TwoStages)
        return manySituation(k);
    Situation s;
    if (stages == OneStage) {
        const OneStageRow& row = oneStageRow(k);
        s.number = qBound(1, k, kOneStageRows);
        s.statement = wording(row.statement, row.bandStatement);
        appendText(s.answer, 0, row.answer);
        // Commas separate the outcomes, so there is one more outcome than commas on a line: "{1,
        // 2, 3}" has two commas on one line and counts as 3. This holds only while no outcome
        // contains a comma itself.
        s.outcomes = countInLines(s.answer, ',') + s.answer.lineCount();
        return s;
    }
    s.number = qBound(1, k, kTwoStageRows);
    // The two-stage rows share one numbering: the first kTwoStagePairRows are built from two
    // letter lists, the later ones have their answer written out in three lines. pickTwiceRow
    // takes the shared number, not one counted from its own first row.
    if (s.number <= kTwoStagePairRows) {
        const TwoStageRow& row = twoStageRow(s.number);
        s.statement = wording(row.statement, row.bandStatement);
        buildPairSet(row.first, row.second, s.answer, 0);
    } else {
        const PickTwiceRow& row = pickTwiceRow(s.number);
        s.statement = row.statement;
        for (int line = 0; line < 3; ++line)
            appendText(s.answer, line, row.answerLines[line]);
    }
    // Each pair opens exactly one bracket, so brackets count the outcomes; commas also stand
    // inside the pairs. Two letters with three numbers give 2 x 3 = 6.
    s.outcomes = countInLines(s.answer, '(');
    return s;
}

Generator::Situation MProbabilitySampleSpaceWordProblemsGeneratorVYT::buildSituation(int stages)
{
    switch (stages) {
    case OneStage:
        return situation(stages, randomInt(1, kOneStageRows));
    case TwoStages:
        return situation(stages, randomInt(1, kTwoStageRows));
    default:
        return situation(stages, randomInt(1, kManyStageRows));
    }
}

void MProbabilitySampleSpaceWordProblemsGeneratorVYT::buildWrongSet(int stages, int k, int variant,
                                                                    MMathList& target)
{
    if (stages == OneStage) {
        // A variant past the row's own sets leaves target untouched, and fillWrongSets recognises
        // that by the empty candidate.
        if (variant >= 0 && variant < kWrongSetsPerRow)
            appendText(target, 0, oneStageRow(k).wrong[variant]);
        return;
    }
    if (stages != TwoStages)
        return;
    // k is not clamped before this comparison, so the caller passes a row number already in range,
    // as Situation::number is.
    if (k <= kTwoStagePairRows) {
        const TwoStageRow& row = twoStageRow(k);
        buildPairSet(row.first, row.second, target, variant);
    } else {
        const PickTwiceRow& row = pickTwiceRow(k);
        // The same list serves for both picks, so shape 0 includes each item paired with itself.
        // Shapes 0, 3 and 4 come out equal here, and the caller passes over the repeats.
        buildPairSet(row.items, row.items, target, variant);
    }
}

bool MProbabilitySampleSpaceWordProblemsGeneratorVYT::showAcceptedCandidates(
    MExpQuestion& question, const std::vector<MMathList>& accepted)
{
    int next = 1;
    // Starting at 1 leaves out the first accepted candidate, so five accepted give four offered.
    // If any offer is refused, the whole fill fails.
    for (std::size_t i = 1; i < accepted.size(); ++i) {
        if (!offerChoice(question, next, accepted[i]))
            return false;
    }
    return true;
}

// Variants are tried in order, one counter over all positions; a candidate equal to the answer
// or to one accepted before is passed over. The one-stage rows run out of sets after five, so a
// candidate that comes out empty is passed over too and the budget ends the search.
bool MProbabilitySampleSpaceWordProblemsGeneratorVYT::fillWrongSets(MExpQuestion& question,
                                                                    int stages,
                                                                    const Situation& situation,
                                                                    MAttemptBudget& budget) const
{
    std::vector<MMathList> accepted;
    int variant = -1;
    while (int(accepted.size()) < kAcceptedCandidates) {
        if (!budget.spend())
            return false;
        // The counter moves on before every build, also after a rejected candidate, so no variant
        // is tried twice. For "H,T" with "1,2,3", variant 0 equals the answer, 1 to 5 are
        // accepted, and 2 to 5 are shown.
        ++variant;
        MMathList candidate;
        buildWrongSet(stages, situation.number, variant, candidate);
        if (candidate.count() == 0 || candidate == situation.answer)
            continue;
        bool repeated = false;
        for (const MMathList& earlier : accepted)
            repeated = repeated || earlier == candidate;
        if (!repeated)
            accepted.push_back(candidate);
    }
    return showAcceptedCandidates(question, accepted);
}

// The count nudged: many stages by up to half of it (at least 10), fewer stages by up to 5,
// each time with a 40 % chance; a nudge that leaves the count, or one accepted before, is
// passed over.
bool MProbabilitySampleSpaceWordProblemsGeneratorVYT::fillWrongCounts(MExpQuestion& question,
                                                                      int stages, int outcomes,
                                                                      MAttemptBudget& budget) const
{
    const bool many = stages != OneStage && stages != TwoStages;
    std::vector<MMathList> accepted;
    std::vector<int> values;
    while (int(accepted.size()) < kAcceptedCandidates) {
        if (!budget.spend())
            return false;
        // Each try starts again from the true count, so nudges do not add up from one candidate to
        // the next.
        MExpression nudged(outcomes);
        if (many)
            nudged.perturbNumbersByPercent(50, 10, 40, 1);
        else
            nudged.perturbNumbers(5, 40, 1, 0);
        double value = 0;
        // The limit is checked before rounding because the result must fit an int; 1e9 is well
        // within the 32-bit range.
        if (!nudged.evaluate(value) || !std::isfinite(value) || std::fabs(value) > 1e9)
            continue;
        const int wrong = int(std::lround(value));
        // The comparison is made after rounding, on the number the student would see: with 12
        // outcomes, a value of 12.3 would round to 12 and be passed over.
        if (wrong == outcomes)
            continue;
        bool repeated = false;
        for (int earlier : values)
            repeated = repeated || earlier == wrong;
        if (repeated)
            continue;
        values.push_back(wrong);
        accepted.push_back(CountingWrongCounts::countChoice(wrong));
    }
    return showAcceptedCandidates(question, accepted);
}

MQuestion* MProbabilitySampleSpaceWordProblemsGeneratorVYT::makeQuestion()
{
    if (!options)
        return nullptr;
    const MProbabilitySampleSpaceWordProblemsOptionsVYT& o = *options;
    const int stages = o.stages;
    // Many stages have no sample space to write, whatever the dialog's members say.
    const int complexity =
        stages != OneStage && stages != TwoStages ? int(FindNumberOfOutcomes) : int(o.complexity);
    MAttemptBudget budget;
    const Situation s = buildSituation(stages);
    // n and m are part of the identity because one many-stage row gives different problems for
    // different counts. Below many stages both are 0 and the row number alone tells the situations
    // of a table apart.
    const qint32 ids[6] = {s.number, s.n, s.m, 0, 0, 0};
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
    setDirectionsAndDescription(complexity);
    MMathList statement;
    statement.setText(s.statement, narrowTextWidth(), nullptr);
    // One and two stages can be asked either way, as their situations carry both a set and its
    // count. The right answer and the wrong ones must follow the same flag, or the choices would
    // mix sets with numbers.
    const bool counting = complexity == FindNumberOfOutcomes;
    setStatementAndAnswer(*question, statement,
                          counting ? CountingWrongCounts::countChoice(s.outcomes) : s.answer);
    const bool filled = counting ? fillWrongCounts(*question, stages, s.outcomes, budget)
                                 : fillWrongSets(*question, stages, s, budget);
    // There is no restart here: a failed fill gives up the question, and the unique_ptr frees it.
    if (!filled)
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::FromSet);
}
