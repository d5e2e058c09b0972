/*
 * Makes questions that ask for a slope, read from a graph, from two points or from an equation.
 * makeQuestion clears the members shared by one question and runs one of three builders, which
 * fill the prompt, statement, slope and identity values. It then creates the question from them
 * and adds wrong choices derived from the slope. A slope without a value travels as an illegal
 * expression and becomes a word only when slopeChoice makes it displayable. A builder that fails,
 * or an attempt budget that runs out, ends in a null result.
 */
#include "MSlopeGenerator.h"

#include "ExpressionShortcuts.h"
#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MElementStyle.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MLinearEquation.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "TopicQuestions.h"

#include <memory>

M_IMPLEMENT_SERIAL(MSlopeGenerator, "CObject", 1)

namespace {

// Share of vertical and horizontal lines, half and half.
constexpr int kSpecialLinePercent = 10;
// One less than kPlaneEnd, so coordinates up to 4 in size lie inside the drawn plane, which ends
// at 5.
constexpr int kGraphRange = 4;
constexpr int kPointsRange = 20;
constexpr int kEquationRange = 5;
constexpr int kPlaneEnd = 5;
constexpr double kPointWidthFactor = 1.25;

const char* const kUndefined = "Undefined";

// An illegal expression stands for the slope of a vertical line, so test with this before doing
// arithmetic on a slope.
bool isDefined(const MExpression& value)
{
    return value.isLegal();
}

// A line with A = B = 0 is what randomLine gives when it cannot find a second point.
bool isLine(const MLinearEquation& line)
{
    return line.a() != 0 || line.b() != 0;
}

} // namespace

MSlopeGenerator::MSlopeGenerator()
{
    // A placeholder: each builder replaces it through setTexts before any step that can fail.
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("Finding Slope");
}

// The answer and the choices computed from a slope pass through here, so an undefined slope is
// shown as the same word in both.
MMathList MSlopeGenerator::slopeChoice(const MExpression& value)
{
    if (!isDefined(value))
        return MMathList(MMathObject(kUndefined));
    return MMathList(MMathObject(value));
}

void MSlopeGenerator::setTexts(const char* questionPrompt, const char* directions,
                               const CString& description)
{
    // The prompt is kept in a member because the question object that needs it is created only
    // after the builder succeeds.
    prompt = questionPrompt;
    setTopicDirections(directions);
    setDescription(description);
}

bool MSlopeGenerator::makeGraphQuestion()
{
    const MSlopeOptions& o = *options;
    CString description("Finding the Slope of a Line from a Graph");
    if (o.drawPoints)
        description = description + " with Points Labeled";
    setTexts("Find the slope: ", "Find the slope of each line.", description);

    MOrderedPair p;
    MOrderedPair q;
    // randomLine also fills p and q, two points of the line, which are needed below only when the
    // dots are drawn.
    const MLinearEquation line = randomLine(p, q, kSpecialLinePercent, false, kGraphRange);
    if (!isLine(line))
        return false;
    slope = line.slope();
    const std::unique_ptr<MGeometryGraph> graph(
        line.makeGraph(-kPlaneEnd, kPlaneEnd, -kPlaneEnd, kPlaneEnd, kGraphSize, kGraphSize, true,
                       true, true, false, kLineColour));
    if (o.drawPoints) {
        for (const MOrderedPair* point : {&p, &q}) {
            // plotOrderedPair can give null, and then there is no dot to style. A dot takes the
            // line's colour and is a quarter wider than its default.
            if (MPointElement* dot = graph->plotOrderedPair(*point))
                dot->style().setColor(kLineColour, 255).scaleWidth(kPointWidthFactor);
        }
    }
    // The identity holds the coefficients only, so the same line has the same values with or
    // without dots.
    identityValues[0] = packIdentity({{1, line.a()}});
    identityValues[1] = packIdentity({{1, line.b()}});
    identityValues[2] = packIdentity({{1, line.c()}});
    statement = MMathList(MMathObject(static_cast<const MShape&>(*graph)));
    return true;
}

// The slope comes from the line that randomLine puts through the two points, so it is not worked
// out again from the coordinates. This is the only builder that fills four identity values.
bool MSlopeGenerator::makePointsQuestion()
{
    setTexts("Find the slope of the line through the points: ",
             "Find the slope of the line through each pair of points.",
             CString("Finding Slope Given Two Points"));
    MOrderedPair p;
    MOrderedPair q;
    const MLinearEquation line = randomLine(p, q, kSpecialLinePercent, false, kPointsRange);
    if (!isLine(line))
        return false;
    slope = line.slope();
    statement = MMathList(MMathObject(p));
    statement.append(MMathObject(", "));
    statement.append(MMathObject(q));
    // Thousandths of each coordinate, truncated: the saved identities of earlier versions.
    const MExpression* coordinates[4] = {&p.x(), &p.y(), &q.x(), &q.y()};
    // A coordinate of 3 is stored as 3000, and 1/3 as 333. The points are taken in the order
    // shown, so swapping them gives another identity for the same line.
    for (int i = 0; i < 4; ++i) {
        double value = 0;
        // The statement is already filled here, but a failure does no harm to later questions,
        // since makeQuestion clears it at the start.
        if (!coordinates[i]->evaluate(value))
            return false;
        identityValues[i] = packIdentity({{1, qint64(value * 1000)}});
    }
    return true;
}

bool MSlopeGenerator::makeEquationQuestion()
{
    const MSlopeOptions& o = *options;
    static const char* const prompts[3] = {
        "Find the slope of the line: ", "Find the slope of a line parallel to: ",
        "Find the slope of a line perpendicular to: "};
    static const char* const directions[3] = {
        "Find the slope of each line.", "Find the slope of a line parallel to each given line.",
        "Find the slope of a line perpendicular to each given line."};
    static const char* const descriptions[3][3] = {
        {"Finding Slope from Standard Form", "Finding Slope from Slope Intercept Form",
         "Finding Slope from Any Equation"},
        {"Finding Slope from Parallel Line in Standard Form",
         "Finding Slope from Parallel Line in Slope Intercept Form",
         "Finding Slope from Parallel Line as Any Equation"},
        {"Finding Slope from Perpendicular Line in Standard Form",
         "Finding Slope from Perpendicular Line in Slope Intercept Form",
         "Finding Slope from Perpendicular Line as Any Equation"}};
    // Loaded options are clamped: the type is 2..4 and the form 0..2 here.
    const int type = qBound(2, int(o.questionKind), 4) - 2;
    const int form = qBound(0, int(o.equationForm), 2);
    // The type picks the row and the form the column: questionKind 4 with equationForm 1 gives
    // type 2 and the perpendicular, slope intercept description.
    setTexts(prompts[type], directions[type], CString(descriptions[type][form]));

    const MLinearEquation line = randomLineEquation(kSpecialLinePercent, true, kEquationRange);
    if (!isLine(line))
        return false;
    slope = line.slope();
    // A slope of 2/3 becomes -3/2. The two special cases swap: a vertical line gives 0, set
    // directly because its slope cannot be divided by, and a horizontal line relies on -1 / 0
    // being illegal to give the undefined answer. A parallel line needs no step, as its slope is
    // the same.
    if (type == 2)
        slope = isDefined(slope) ? simplified(MExpression(-1) / slope) : MExpression(0);
    MEquation shown;
    if (form == 0)
        shown = line.standardFormEquation();
    else if (form == 1)
        shown = line.toSlopeInterceptEquation();
    else
        shown = line.equivalentEquation();
    // These describe the given line, whichever form it is shown in, and not the slope that is
    // asked for.
    identityValues[0] = packIdentity({{1, line.a()}});
    identityValues[1] = packIdentity({{1, line.b()}});
    identityValues[2] = packIdentity({{1, line.c()}});
    statement = MMathList(MMathObject(shown));
    return true;
}

// Offers the likely mistakes first, namely a wrong sign, the reciprocal and both together, then
// random slopes until the choices are full. For 2/3 the offers are -2/3, 3/2 and -3/2. For 1 they
// are -1, 1 and -1, which cannot give three different wrong choices, so the loop has to supply
// more.
bool MSlopeGenerator::setSlopeChoices(MExpQuestion& question, const MExpression& value,
                                      MAttemptBudget& budget)
{
    int next = 1;
    if (isDefined(value)) {
        offerChoice(question, next, slopeChoice(simplified(-value)));
        const MExpression reciprocal = simplified(MExpression(1) / value);
        if (isDefined(reciprocal)) {
            offerChoice(question, next, slopeChoice(reciprocal));
            offerChoice(question, next, slopeChoice(simplified(-reciprocal)));
        } else {
            // Reached for slope 0, whose reciprocal has no value.
            offerChoice(question, next, MMathList(MMathObject(kUndefined)));
        }
    } else {
        // Zero is the slope of a horizontal line, easily confused with the undefined slope of a
        // vertical one.
        offerChoice(question, next, MMathList(MMathObject(MExpression(0))));
    }
    while (next < MExpQuestion::kChoiceCount) {
        // Each pass costs one attempt even if its offers add nothing, so repeated values cannot
        // keep the loop running forever.
        if (!budget.spend())
            return false;
        const MExpression random = randomSlope(0);
        offerChoice(question, next, slopeChoice(random));
        offerChoice(question, next, slopeChoice(simplified(-random)));
    }
    return true;
}

MQuestion* MSlopeGenerator::makeQuestion()
{
    // The builders dereference options without a test of their own, so this check has to come
    // first.
    if (!options)
        return nullptr;
    const MSlopeOptions& o = *options;
    MAttemptBudget budget;
    statement = MMathList();
    slope = MExpression();
    // The graph and equation builders write only three values; without this reset, a fourth left
    // by an earlier points question would enter their identity.
    for (qint32& value : identityValues)
        value = 0;
    prompt = nullptr;
    bool built = false;
    if (o.questionKind == 0)
        built = makeGraphQuestion();
    else if (o.questionKind == 1)
        built = makePointsQuestion();
    else
        built = makeEquationQuestion();
    if (!built)
        return nullptr;

    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, identityValues, prompt);
    setStatementAndAnswer(*question, statement, slopeChoice(slope));
    // On failure the unique_ptr deletes the unfinished question; on success its ownership moves to
    // finishTopicQuestion.
    if (!setSlopeChoices(*question, slope, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
