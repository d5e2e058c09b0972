/*
 * Collects the measurements of one question and words problems that give some of them and ask for
 * another one or for a variable. Callers add records, then refer to them by index in the order
 * they were added. The phrase methods check the indices, gather the given records and pass them to
 * wordFindStatement, which builds the sentence. The algebraic ones first replace the given values
 * by linear forms, on copies, so the stored records still supply the numeric answer. Shorter
 * overloads pack two or three indices into an array and forward.
 */
#include "MMeasurementGenerator.h"

#include "MMathList.h"
#include "MMathObject.h"
#include "MMeasurementData.h"
#include "MVerticalList.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "ThreadShuffle.h"

#include <vector>

MMeasurementGenerator::MMeasurementGenerator() = default;

// Clears only the measurements; the base destructor, which runs next, clears the deferred choices.
MMeasurementGenerator::~MMeasurementGenerator()
{
    clearMeasurements();
}

// Run this before building another question: records left over would keep the low indices, and new
// ones would be numbered after them.
void MMeasurementGenerator::resetQuestionState()
{
    clearDeferredChoices();
    clearMeasurements();
}

void MMeasurementGenerator::clearMeasurements()
{
    while (!m_measurements.isEmpty())
        delete static_cast<MMeasurementData*>(static_cast<CObject*>(m_measurements.takeFirst()));
}

void MMeasurementGenerator::addMeasurement(const CString& pointNames, const MExpression& value,
                                           int kind, const CString& unit)
{
    m_measurements.append(new MMeasurementData(pointNames, value, kind, unit));
}

const MMeasurementData* MMeasurementGenerator::measurement(int index) const
{
    if (index < 0 || index >= m_measurements.count())
        return nullptr;
    return static_cast<const MMeasurementData*>(
        static_cast<CObject*>(m_measurements.at(m_measurements.positionAt(index))));
}

// Returns a copy, which outlives clearMeasurements. A bad index gives a default record, whose kind
// of -1 words as an error text.
MMeasurementData MMeasurementGenerator::measurementAt(int index) const
{
    const MMeasurementData* found = measurement(index);
    return found ? *found : MMeasurementData();
}

// The caller owns the array but not the records: its pointers dangle once clearMeasurements runs.
// Slot i matches measurement index i, and an empty list gives null rather than an array of length
// zero.
std::unique_ptr<MMeasurementData* []> MMeasurementGenerator::measurementArray() const {
    const int count = m_measurements.count();
    if (count == 0)
        return nullptr;
    std::unique_ptr<MMeasurementData*[]> array(new MMeasurementData*[size_t(count)]);
    CObList::Position position = m_measurements.headPosition();
    for (int i = 0; position; ++i)
        array[size_t(i)] =
            static_cast<MMeasurementData*>(static_cast<CObject*>(m_measurements.next(position)));
    return array;
}

// Words the givens and the request in one of two orders, chosen evenly. With givens A and B and a
// sought x the result is "Find x if A and B." or "A and B.  Find x."; three givens read "A, B, and
// C.". An asked of -1 means that sought is named instead of a stored measurement. Bad arguments
// give an empty list.
MMathList MMeasurementGenerator::wordFindStatement(int asked, MMeasurementData* const* given,
                                                   int count, int width, bool shuffle,
                                                   const MExpression& sought) const
{
    if ((asked != -1 && !measurement(asked)) || (count > 0 && !given) || count < 0)
        return MMathList();
    // The shuffle works on indices, so the caller's given array keeps its order.
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = i;
    if (shuffle)
        shuffleIntsOnThread(order.data(), count);

    const MMathList askedPart =
        asked == -1 ? MMathList(MMathObject(sought)) : measurement(asked)->notation();

    // The sentence is gathered in fragments that carry their own spaces and punctuation, then
    // handed to reflowLines with the width.
    MVerticalList pieces;
    const bool findFirst = percentChance(50);
    if (findFirst) {
        MMathList find(MMathObject("Find "));
        find.append(askedPart);
        pieces.addLine(find);
        pieces.addLine(MMathObject(" if "));
    }
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        MMathList piece;
        // Two givens take " and " with a leading space because no comma precedes it; from three
        // on, the space comes from the ", " that ends the fragment before.
        if (count > 1 && last)
            piece.append(MMathObject(count == 2 ? " and " : "and "));
        piece.append(given[order[size_t(i)]]->equation());
        if (count > 2 && !last)
            piece.append(MMathObject(", "));
        if (last)
            piece.append(MMathObject("."));
        pieces.addLine(piece);
    }
    if (!findFirst) {
        MMathList find(MMathObject("  Find "));
        find.append(askedPart);
        find.append(MMathObject("."));
        pieces.addLine(find);
    }
    return MMathList::reflowLines(pieces, width);
}

// Lets an asked of -1 through, since it stands for the variable; a caller that needs a real
// measurement must refuse it itself. A null given is accepted only with a count of 0.
bool MMeasurementGenerator::indicesValid(int asked, const int* given, int count) const
{
    if (asked >= m_measurements.count() || asked < -1 || count < 0 || (count > 0 && !given))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!measurement(given[i]))
            return false;
    }
    return true;
}

// Words a problem with the stored values as they are. On a bad index it returns with statement,
// answer and handBack untouched and no other signal.
void MMeasurementGenerator::phraseFind(MMathList& statement, MMathList& answer, int asked,
                                       const int* given, int count, MMeasurementData* handBack,
                                       int width) const
{
    // The asked measurement must exist: its notation and answer are read.
    if (asked < 0 || !indicesValid(asked, given, count))
        return;
    std::vector<MMeasurementData*> givens(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The const_cast only fits the parameter type of wordFindStatement, which calls nothing
        // but the const equation on these records.
        givens[size_t(i)] = const_cast<MMeasurementData*>(measurement(given[i]));
        // Records are handed back in the order of given, not in the shuffled order of the
        // sentence, so handBack needs room for count records.
        if (handBack)
            handBack[i] = *givens[size_t(i)];
    }
    statement = wordFindStatement(asked, givens.data(), count, width, true, MExpression());
    answer = measurement(asked)->answerText();
}

void MMeasurementGenerator::phraseFind(MMathList& statement, MMathList& answer, int asked,
                                       int given1, int given2, MMeasurementData* handBack,
                                       int width) const
{
    const int given[2] = {given1, given2};
    MMeasurementData local[2];
    phraseFind(statement, answer, asked, given, 2, handBack ? handBack : local, width);
}

// Words a problem whose givens are expressions in the variable. An asked of -1 asks for the
// variable itself, otherwise for a stored measurement. Each false return comes before the first
// write to statement, answer or handBack, so a caller can try again with the same objects.
bool MMeasurementGenerator::phraseAlgebraicFind(
    MMathList& statement, MMathList& answer, int asked, const MExpression& variable,
    const MExpression& variableValue, int spread, const int* given, int count,
    MMeasurementData* handBack, int width, const MExpression& extra, int mode1, int mode2) const
{
    if (count < 1 || count > 4 || !indicesValid(asked, given, count))
        return false;
    // Copies, because the values are overwritten below while the stored ones are still needed for
    // the answer.
    std::vector<MMeasurementData> working;
    for (int i = 0; i < count; ++i)
        working.push_back(*measurement(given[i]));

    MExpression forms[4];
    bool made = true;
    switch (count) {
    // A single form is returned directly, so made stays true here; extra and both modes play no
    // part, and with two givens mode2 plays none.
    case 1:
        forms[0] =
            randomLinearExpressionFor(variable, variableValue, working[0].value, spread, true);
        break;
    case 2:
        made = randomLinearForms(variable, variableValue, working[0].value, working[1].value,
                                 &forms[0], &forms[1], spread, extra, mode1);
        break;
    case 3:
        made = randomLinearForms(variable, variableValue, working[0].value, working[1].value,
                                 working[2].value, &forms[0], &forms[1], &forms[2], spread, extra,
                                 mode1, mode2);
        break;
    default:
        made = randomLinearForms(variable, variableValue, working[0].value, working[1].value,
                                 working[2].value, working[3].value, &forms[0], &forms[1],
                                 &forms[2], &forms[3], spread, extra, mode1, mode2, -1);
        break;
    }
    if (!made)
        return false;

    // Addresses are taken only now that working has its final size; taken while it was still
    // growing, they could dangle after a reallocation.
    std::vector<MMeasurementData*> pointers;
    for (int i = 0; i < count; ++i) {
        // With 7x + 5 in place of 40, an AngleDegrees record drops the degree sign in its
        // equation, since the value is no longer a constant.
        working[size_t(i)].value = forms[i];
        pointers.push_back(&working[size_t(i)]);
    }
    statement = wordFindStatement(asked, pointers.data(), count, width, true, variable);
    // The answer comes from the stored record, so it is the original value even when the asked
    // measurement is also among the givens.
    answer = asked == -1 ? MMathList(MMathObject(variable)) : measurement(asked)->answerText();
    if (handBack) {
        for (int i = 0; i < count; ++i)
            handBack[i] = working[size_t(i)];
    }
    return true;
}

bool MMeasurementGenerator::phraseAlgebraicFind(MMathList& statement, MMathList& answer, int asked,
                                                const MExpression& variable,
                                                const MExpression& variableValue, int spread,
                                                int given1, int given2, MMeasurementData* handBack,
                                                int width, const MExpression& extra,
                                                int mode1) const
{
    const int given[2] = {given1, given2};
    // Takes the two records when the caller wants none back; they are dropped on return.
    MMeasurementData local[2];
    return phraseAlgebraicFind(statement, answer, asked, variable, variableValue, spread, given, 2,
                               handBack ? handBack : local, width, extra, mode1, -1);
}

bool MMeasurementGenerator::phraseAlgebraicFind(MMathList& statement, MMathList& answer, int asked,
                                                const MExpression& variable,
                                                const MExpression& variableValue, int spread,
                                                int given1, int given2, int given3,
                                                MMeasurementData* handBack, int width,
                                                const MExpression& extra, int mode1) const
{
    const int given[3] = {given1, given2, given3};
    MMeasurementData local[3];
    return phraseAlgebraicFind(statement, answer, asked, variable, variableValue, spread, given, 3,
                               handBack ? handBack : local, width, extra, mode1, -1);
}

// Asks for the variable by passing -1, which leaves the variable's name as the answer; that is
// then replaced by its value. For x worth 5, the statement says to find x and the answer becomes
// 5.
bool MMeasurementGenerator::phraseFindVariable(MMathList& statement, MMathList& answer,
                                               const MExpression& variable,
                                               const MExpression& variableValue, int spread,
                                               const int* given, int count,
                                               MMeasurementData* handBack, int width,
                                               const MExpression& extra, int mode1, int mode2) const
{
    // On failure the answer must not be set, so that it stays as the caller left it.
    if (!phraseAlgebraicFind(statement, answer, -1, variable, variableValue, spread, given, count,
                             handBack, width, extra, mode1, mode2))
        return false;
    answer = MMathList(MMathObject(variableValue));
    return true;
}

bool MMeasurementGenerator::phraseFindVariable(MMathList& statement, MMathList& answer,
                                               const MExpression& variable,
                                               const MExpression& variableValue, int spread,
                                               int given1, int given2, MMeasurementData* handBack,
                                               int width, const MExpression& extra, int mode1) const
{
    const int given[2] = {given1, given2};
    MMeasurementData local[2];
    return phraseFindVariable(statement, answer, variable, variableValue, spread, given, 2,
                              handBack ? handBack : local, width, extra, mode1, -1);
}

bool MMeasurementGenerator::phraseFindVariable(MMathList& statement, MMathList& answer,
                                               const MExpression& variable,
                                               const MExpression& variableValue, int spread,
                                               int given1, int given2, int given3,
                                               MMeasurementData* handBack, int width,
                                               const MExpression& extra, int mode1) const
{
    // The array length and the count passed below must agree, as must the size of local, which
    // receives one record per given.
    const int given[3] = {given1, given2, given3};
    MMeasurementData local[3];
    return phraseFindVariable(statement, answer, variable, variableValue, spread, given, 3,
                              handBack ? handBack : local, width, extra, mode1, -1);
}
