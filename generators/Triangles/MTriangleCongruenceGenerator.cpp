/*
 * Makes questions about whether two triangles are congruent. buildQuestion draws a method code,
 * has TrianglePairFigures make a matching pair, and keeps the code, letters and needed parts in
 * members. The wrong-choice methods read those members, so they may run only after buildQuestion
 * has succeeded. m_complexity decides throughout between the two kinds: 0 answers with the name of
 * a method, 1 with one or two pairs of corresponding parts.
 */
#include "MTriangleCongruenceGenerator.h"

#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MPresetGenerator.h"
#include "MShape.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "ThreadShuffle.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cstring>
#include <utility>

M_IMPLEMENT_SERIAL(MTriangleCongruenceGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MTriangleCongruenceGenerator, MTriangleCongruenceOptions::presetClasses())

namespace {

const int kMaxCandidateDraws = 1000;

const char kFirstKindDirections[] =
    "Determine if the two triangles are congruent.  If they are, state how you know.";
const char kSecondKindDirections[] = "State what additional information is required in order to "
                                     "know that the triangles are congruent for the reason given.";

CString letters(char a, char b)
{
    const char text[3] = {a, b, 0};
    return CString(text);
}

// Vertex i moved by offset places within 1..3.
int cyclic(int i, int offset)
{
    // Adding 3 before the second remainder is needed because % keeps the sign of a negative number
    // in C++. Vertex 1 moved by -1 gives (-1 + 3) % 3 + 1 = 3, and vertex 3 moved by 1 wraps round
    // to 1.
    return ((i - 1 + offset) % 3 + 3) % 3 + 1;
}

} // namespace

MTriangleCongruenceGenerator::MTriangleCongruenceGenerator()
{
    setTopicDirections(kFirstKindDirections);
    setDescription("Triangle Congruence: Reason");
}

void MTriangleCongruenceGenerator::applyConsistencyRules()
{
    keepOneMethod();
}

// Works on a copy, so the dialog's own options stay as they are. A complexity outside 0..1 is
// pulled to the nearer end: 5 is read as 1.
MTriangleCongruenceValues MTriangleCongruenceGenerator::questionOptions() const
{
    MTriangleCongruenceValues values = *options;
    values.keepOneMethod();
    values.complexity = qBound(0, int(values.complexity), 1);
    return values;
}

// The position in this array is the method code used throughout the class, by methodOn, the random
// draws and the exclusions alike. A change of order here would have to be made in all of them.
CString MTriangleCongruenceGenerator::reasonText(int code)
{
    static const char* const texts[9] = {
        "Not enough information", "SSS", "SAS", "AAS", "ASA", "HL", "LL", "HA", "LA"};
    return code >= 0 && code <= 8 ? CString(texts[code]) : CString("Error 62846c");
}

MMathList MTriangleCongruenceGenerator::reasonAnswer(int code)
{
    return MMathList(MMathObject(reasonText(code)));
}

// At most two alternatives are written, the length of the arrays; with none the result is an empty
// list.
MMathList MTriangleCongruenceGenerator::congruenceAnswer(int alternatives, const MMathList left[2],
                                                         const MMathList right[2])
{
    MMathList answer;
    for (int k = 0; k < std::min(alternatives, 2); ++k) {
        if (k == 1)
            answer.append(MMathObject(" or "));
        answer.append(left[k]);
        answer.append(MMathObject(" "));
        answer.append(makeCongruentSignNotation());
        answer.append(MMathObject(" "));
        answer.append(right[k]);
    }
    return answer;
}

// Side k runs from vertex k to the next one, so the sides of ABC are AB, BC and CA. A name that is
// not three letters long, or a side outside 1..3, gives an empty list.
MMathList MTriangleCongruenceGenerator::sideNotation(int triangle, int side) const
{
    const CString& name = triangleName(triangle);
    if (name.length() != 3 || side < 1 || side > 3)
        return MMathList();
    return makeSegmentNotation(letters(name.charAt(side - 1), name.charAt(cyclic(side, 1) - 1)));
}

MMathList MTriangleCongruenceGenerator::angleNotation(int triangle, int vertex) const
{
    const CString& name = triangleName(triangle);
    const CString& other = triangleName(triangle == 1 ? 2 : 1);
    if (name.length() != 3 || other.length() != 3 || vertex < 1 || vertex > 3)
        return MMathList();
    const char own = name.charAt(vertex - 1);
    const char across = other.charAt(vertex - 1);
    // Both directions are tested so that the two triangles get the same answer and their angles
    // are written in the same style. With ABC and CDE, vertex 1 pairs A with C; A is not in CDE,
    // but C is in ABC, so both angles take three letters.
    const bool shared =
        std::strchr(other.text(), own) != nullptr || std::strchr(name.text(), across) != nullptr;
    if (!shared)
        return makeAngleNotation(own, false);
    // The vertex letter has to stand in the middle, between its two neighbours: vertex 1 of ABC
    // gives CAB.
    const char three[4] = {name.charAt(cyclic(vertex, -1) - 1), own,
                           name.charAt(cyclic(vertex, 1) - 1), 0};
    return makeAngleNotation(CString(three), false);
}

MMathList MTriangleCongruenceGenerator::partNotation(int triangle,
                                                     const TrianglePairFigures::Part& part) const
{
    return part.angle ? angleNotation(triangle, part.index) : sideNotation(triangle, part.index);
}

MQuestion* MTriangleCongruenceGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    MAttemptBudget budget;
    resetQuestionState();
    MMathList statement;
    MMathList answer;
    qint32 ids[6] = {};
    if (!buildQuestion(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids);
    // Reads m_complexity, which buildQuestion has set by now.
    setDirections(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    // The topic pools no candidates: the wrong choices all come from the loop.
    int next = 1;
    const auto wrongChoice = [this](MMathList& candidate) { return makeWrongChoice(candidate); };
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question),
                               TopicTrailingSpace::RaisedForMultipleChoice);
}

bool MTriangleCongruenceGenerator::buildQuestion(MMathList& statement, MMathList& answer,
                                                 qint32 ids[6], MAttemptBudget& budget)
{
    // The options are read once here, so the method drawn and the figure requested follow the same
    // set.
    const MTriangleCongruenceValues o = questionOptions();
    m_reason = -1;
    m_figureCode = 0;
    m_alsoValidReason = 0;
    m_alternatives = 0;
    m_complexity = o.complexity;
    for (int k = 0; k < 2; ++k) {
        m_answerLeft[k] = MMathList();
        m_answerRight[k] = MMathList();
    }
    m_figure.reset();

    CString name1;
    CString name2;
    randomLetterRuns(3, name1, 3, name2, CString());
    if (name1.length() != 3 || name2.length() != 3)
        return false;
    // "Not enough information" is no answer to the second kind; with one method kept on, the
    // draw always finds a code that has a second-kind figure.
    m_reason = randomEnabledIndex9(m_complexity == 0, o.methodOn(1), o.methodOn(2), o.methodOn(3),
                                   o.methodOn(4), o.methodOn(5), o.methodOn(6), o.methodOn(7),
                                   o.methodOn(8));

    TrianglePairFigures figures;
    TrianglePairFigures::Request request;
    request.method = m_reason;
    request.secondKind = m_complexity == 1;
    request.generalMethodOn = o.anyGeneralMethodOn();
    request.rightMethodOn = o.anyRightMethodOn();
    request.name1 = name1;
    request.name2 = name2;
    // Unlettered figures cannot collide and are drawn once; a lettered one is drawn afresh,
    // variant and all, while its letters overlap each other or a line.
    for (;;) {
        // A failure here means that no question is made; the figure members are still in their
        // cleared state.
        if (!figures.makeFigure(request, budget))
            return false;
        if (!request.secondKind || !figures.figure->crosses(0, false))
            break;
        if (!budget.spend())
            return false;
    }
    m_figure = std::move(figures.figure);
    m_figureCode = figures.figureCode;
    m_alsoValidReason = figures.alsoValidMethod;
    // The letters are read back from figures because making the pair can change them. They must be
    // stored before the loop below, since partNotation builds its notation from these members.
    m_name1 = figures.name1;
    m_name2 = figures.name2;
    m_alternatives = figures.alternatives;
    for (int k = 0; k < m_alternatives; ++k) {
        // The same part goes to both triangles, so the two notations name corresponding sides or
        // angles.
        m_answerLeft[k] = partNotation(1, figures.needed[k]);
        m_answerRight[k] = partNotation(2, figures.needed[k]);
    }

    // This empties m_figure, so whatever needs the figure has to come earlier.
    statement = makeStatement();
    answer = m_complexity == 1 ? congruenceAnswer(m_alternatives, m_answerLeft, m_answerRight)
                               : reasonAnswer(m_reason);
    // The letters are not part of the identity: the same figure with other letters has the same
    // first four values.
    ids[0] = m_reason;
    ids[1] = m_figureCode;
    ids[2] = m_complexity;
    ids[3] = m_alternatives;
    // Two otherwise equal questions count as distinct half of the time.
    ids[4] = randomInt(1, 2);
    ids[5] = 0;
    return true;
}

// The second kind puts the method's name above the figure with a blank line between; the first
// kind shows the figure alone. The figure is released at the end, so a second call returns an
// empty statement.
MMathList MTriangleCongruenceGenerator::makeStatement()
{
    MMathList statement;
    if (!m_figure)
        return statement;
    if (m_complexity == 1) {
        MVerticalList lines;
        lines.addLine(MMathList(MMathObject(reasonText(m_reason))));
        lines.addLine(MMathObject(" "));
        lines.addLine(MMathObject(static_cast<const MShape&>(*m_figure)));
        statement = MMathList(MMathObject(std::move(lines)));
    } else {
        statement = MMathList(MMathObject(static_cast<const MShape&>(*m_figure)));
    }
    m_figure.reset();
    return statement;
}

bool MTriangleCongruenceGenerator::makeWrongChoice(MMathList& choice)
{
    if (m_complexity == 1) {
        // Both forms turn up whatever the answer looks like: a single answer gets single
        // candidates 70 percent of the time, and a double answer gets double ones 70 percent of
        // the time.
        choice = percentChance(m_alternatives == 1 ? 70 : 30) ? makeWrongCongruence()
                                                              : makeWrongCongruencePair();
        return true;
    }
    const MTriangleCongruenceValues o = questionOptions();
    // Methods that also prove the drawn right triangles congruent are never offered as wrong.
    bool excluded[9] = {};
    // With HL or LL the third sides are equal too, by the Pythagorean theorem, so SSS also holds.
    // LL has the right angle between the two legs, which is SAS, and HA has two angles and a side
    // not between them, which is AAS.
    excluded[1] = m_reason == 5 || m_reason == 6;
    excluded[2] = m_reason == 6;
    excluded[3] = m_reason == 7;
    // The value 0 means that there is no further method, and the upper limit keeps the index
    // inside the array.
    if (m_alsoValidReason > 0 && m_alsoValidReason <= 8)
        excluded[m_alsoValidReason] = true;
    // "Not enough information" is in the set from the start and is already counted in members.
    bool member[9] = {true};
    int members = 1;
    for (int code = 1; code <= 8; ++code) {
        member[code] = o.methodOn(code) && !excluded[code];
        members += member[code] ? 1 : 0;
    }
    // A set of general methods is filled with general methods, one of right-triangle methods
    // with right-triangle methods. The ranges always hold enough codes that are not excluded;
    // the draws are bounded all the same.
    for (int draw = 0; members < 5 && draw < kMaxCandidateDraws; ++draw) {
        // If only SAS is on and nothing is excluded, the set starts as codes 0 and 2 and the draws
        // come from 1..4, which adds SSS, AAS and ASA to make five. If only HL is on, they come
        // from 5..8 and add LL, HA and LA.
        const bool anyGeneral = member[1] || member[2] || member[3] || member[4];
        const bool anyRight = member[5] || member[6] || member[7] || member[8];
        const int low = !anyGeneral ? 5 : 1;
        const int high = anyRight || !anyGeneral ? 8 : 4;
        const int code = randomInt(low, high);
        if (member[code] || excluded[code])
            continue;
        member[code] = true;
        ++members;
    }
    // One code is picked from the finished set for each call, so the set is built anew for every
    // candidate.
    choice = reasonAnswer(randomEnabledIndex9(member[0], member[1], member[2], member[3], member[4],
                                              member[5], member[6], member[7], member[8]));
    return true;
}

MMathList MTriangleCongruenceGenerator::makeWrongCongruence() const
{
    if (m_alternatives == 2 && percentChance(25)) {
        // One of the two alternatives alone: an incomplete answer.
        const int k = percentChance(50) ? 0 : 1;
        const MMathList left[2] = {m_answerLeft[k], MMathList()};
        const MMathList right[2] = {m_answerRight[k], MMathList()};
        return congruenceAnswer(1, left, right);
    }
    // One index serves both triangles, so even a wrong candidate names corresponding parts: side 2
    // of ABC and DEF gives BC and EF.
    const int k = randomInt(1, 3);
    const bool side = percentChance(50);
    const MMathList left[2] = {side ? sideNotation(1, k) : angleNotation(1, k), MMathList()};
    const MMathList right[2] = {side ? sideNotation(2, k) : angleNotation(2, k), MMathList()};
    return congruenceAnswer(1, left, right);
}

MMathList MTriangleCongruenceGenerator::makeWrongCongruencePair() const
{
    // From the thread's own generator, so a seeded question is made the same every time.
    int order[3] = {1, 2, 3};
    // The first two entries of the shuffled 1, 2, 3 are two different indices.
    shuffleIntsOnThread(order, 3);
    // Sorting gives each pair a single spelling: a draw of 3, 1 and a draw of 1, 3 both list part
    // 1 first, so one choice cannot appear in two orders.
    const int k1 = std::min(order[0], order[1]);
    const int k2 = std::max(order[0], order[1]);
    // Drawn once for both parts, so a candidate has two pairs of sides or two pairs of angles,
    // never one of each.
    const bool sides = percentChance(50);
    const MMathList left[2] = {sides ? sideNotation(1, k1) : angleNotation(1, k1),
                               sides ? sideNotation(1, k2) : angleNotation(1, k2)};
    const MMathList right[2] = {sides ? sideNotation(2, k1) : angleNotation(2, k1),
                                sides ? sideNotation(2, k2) : angleNotation(2, k2)};
    return congruenceAnswer(2, left, right);
}

void MTriangleCongruenceGenerator::setDirections(MExpQuestion& question)
{
    const bool second = m_complexity == 1;
    setTopicDirections(second ? kSecondKindDirections : kFirstKindDirections);
    setDescription(second ? "Triangle Congruence: State Information Required"
                          : "Triangle Congruence: Reason");
    // The directions without their closing stops and blanks, then ": ".
    CString prompt = topicDirections();
    // A loop is used because several characters may have to go. "state how you know." ends up as
    // "state how you know: ". The topic directions themselves keep their full stop, as only this
    // copy is shortened.
    while (prompt.endsWith(".") || prompt.endsWith(" "))
        prompt = prompt.left(prompt.length() - 1);
    prompt += ": ";
    question.setPrompt(prompt.text());
}
