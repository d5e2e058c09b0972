/*
 * Builds line-sketching questions in which the answer and the wrong choices are drawn planes.
 * makeQuestion gets a line and its wording from makeLineStatement, draws the answer, adds the
 * optional work and answer planes, then fills the wrong choices. One empty choice plane is built
 * per question and copied for the answer and for each wrong line. Smart pointers hold the planes
 * until they are handed over, so an early return without a question frees the rest.
 */
#include "MGraphLineGenerator.h"

#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MGeometryGraph.h"
#include "MLinearEquation.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <memory>
#include <vector>

M_IMPLEMENT_SERIAL(MGraphLineGenerator, "CObject", 1)

namespace {

// One more than kLineRange, so intercepts up to 5 either way fall inside the plane and not on its
// edge.
constexpr int kPlaneRange = 6;
constexpr double kWorkPlaneSize = 2880;
constexpr double kChoicePlaneSize = 1872;
constexpr double kPlotStep = 0.01;
constexpr int kSpecialLinePercent = 10;
constexpr int kLineRange = 5;
constexpr int kFreshLinePercent = 5;

// The values follow the order of the dialog's radio buttons and are what a set saves, so
// reordering them changes the meaning of saved sets. makeQuestion clamps to a literal 3, which has
// to match the last value.
enum GivenType
{
    GivenIntercepts = 0,
    GivenStandardForm = 1,
    GivenSlopeIntercept = 2,
    GivenAnyForm = 3
};

} // namespace

MGraphLineGenerator::MGraphLineGenerator()
{
    setTopicDirections("Sketch the graph of each line.");
    setDescription("Graphing Lines");
    storeSpaceTrailing(kSketchSpaceTrailing);
}

MLinearEquation MGraphLineGenerator::makeLineStatement(int givenType, MMathList& statement,
                                                       qint32 ids[6])
{
    statement.clear();
    if (givenType == GivenIntercepts) {
        ids[0] = 1;
        const int p = randomInt(-kLineRange, kLineRange, true);
        const int q = randomInt(-kLineRange, kLineRange, true);
        ids[1] = packIdentity({{1000, p}});
        ids[2] = packIdentity({{1000, q}});
        statement.append(MMathObject(MExpression("x")));
        statement.append(MMathObject("-intercept = "));
        statement.append(MMathObject(MExpression(p)));
        statement.append(MMathObject(", "));
        statement.append(MMathObject(MExpression("y")));
        statement.append(MMathObject("-intercept = "));
        statement.append(MMathObject(MExpression(q)));
        // The line runs through (p, 0) and (0, q): p = 2 and q = 3 give 3x + 2y = 6.
        return MLinearEquation(MOrderedPair(MExpression(p), MExpression(0)),
                               MOrderedPair(MExpression(0), MExpression(q)));
    }
    // The three equation kinds share this value, so the same line written in two different forms
    // has the same identity values.
    ids[0] = 2;
    const MLinearEquation line = randomLineEquation(kSpecialLinePercent, true, kLineRange);
    ids[1] = line.a();
    ids[2] = line.b();
    ids[3] = line.c();
    if (givenType == GivenSlopeIntercept)
        statement.append(MMathObject(line.toSlopeInterceptEquation()));
    else if (givenType == GivenAnyForm)
        statement.append(MMathObject(line.equivalentEquation()));
    else
        statement.append(MMathObject(line.standardFormEquation()));
    return line;
}

MGeometryGraph* MGraphLineGenerator::makePlane(double size)
{
    return new MGeometryGraph(-kPlaneRange, kPlaneRange, -kPlaneRange, kPlaneRange, size, size,
                              true, true, true, true, CString(), 1, 1, false);
}

MGeometryGraph* MGraphLineGenerator::makeChoiceGraph(const MLinearEquation& line,
                                                     const MGeometryGraph* blank)
{
    std::unique_ptr<MGeometryGraph> plane(blank ? new MGeometryGraph(*blank)
                                                : makePlane(kChoicePlaneSize));
    // When the line cannot be drawn the smart pointer frees the plane; only a finished plane is
    // released to the caller.
    if (!plane->graphLinearEquation(line, MFigureColours::Blue, kPlotStep, nullptr))
        return nullptr;
    return plane.release();
}

MQuestion* MGraphLineGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MGraphLineOptions& o = *options;
    MAttemptBudget budget;
    MMathList statement;
    qint32 ids[6] = {};
    // A given type outside 0 .. 3 is clamped to the nearest end: 7 is treated as 3, an equation in
    // any form.
    const MLinearEquation line = makeLineStatement(qBound(0, int(o.givenType), 3), statement, ids);
    const std::unique_ptr<MGeometryGraph> blank(makePlane(kChoicePlaneSize));
    std::unique_ptr<MGeometryGraph> answerGraph(makeChoiceGraph(line, blank.get()));
    if (!answerGraph)
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, "Graph: ");

    if (o.giveGraph) {
        std::unique_ptr<MGeometryGraph> plane(makePlane(kWorkPlaneSize));
        // The question gets its own copy while the axes and grid are still there, because the loop
        // below empties this plane to reuse it for the answer.
        question->takeWorkShape(new MGeometryGraph(*plane));
        // The answer plane keeps the work plane's scale but shows only the red line, drawn over
        // the blank plane when answers are shown.
        while (plane->count() > 0)
            plane->deleteElementAt(plane->count() - 1);
        if (!plane->graphLinearEquation(line, MFigureColours::Red, kPlotStep, nullptr))
            return nullptr;
        question->takeAnswerShape(plane.release());
    }

    setStatementAndAnswer(*question, statement,
                          MMathList(MMathObject(static_cast<MShape*>(answerGraph.release()))));

    // Wrong lines from the answer's coefficients, now and then a fresh line; a line already
    // shown is drawn again before any plane is built for it.
    std::vector<MLinearEquation> shown{line};
    // Each call starts again from the answer's coefficients. From 2x + 3y = 6 a swap gives 3x + 2y
    // = 6, and with both sign changes as well -3x + 2y = -6. With about 42% chance (0.75 cubed)
    // none of the three changes happens, and unless a fresh line replaces it the result is the
    // answer itself, which the search below refuses.
    const auto wrongChoice = [&line, &shown, &blank](MMathList& candidate) {
        int a = line.a(), b = line.b(), c = line.c();
        if (percentChance(25))
            std::swap(a, b);
        if (percentChance(25))
            c = -c;
        if (percentChance(25))
            a = -a;
        // Normalized before the comparison, so that multiples of one equation do not pass as
        // different lines.
        MLinearEquation wrong(a, b, c);
        wrong.normalize();
        if (percentChance(kFreshLinePercent))
            wrong = randomLineEquation(kSpecialLinePercent, true, kLineRange);
        if (std::find(shown.begin(), shown.end(), wrong) != shown.end())
            return false;
        MGeometryGraph* graph = makeChoiceGraph(wrong, blank.get());
        if (!graph)
            return false;
        candidate = MMathList(MMathObject(static_cast<MShape*>(graph)));
        // Recorded only once its plane exists, so a line that could not be drawn does not count as
        // shown.
        shown.push_back(wrong);
        return true;
    };
    int next = 1;
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;
    // With a plane the student draws on it, so the sketching space stored in the constructor is
    // asked for only when there is none.
    return finishTopicQuestion(*this, std::move(question),
                               o.giveGraph ? TopicTrailingSpace::QuestionKeepsItsOwn
                                           : TopicTrailingSpace::FromSet);
}
