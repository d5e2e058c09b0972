/*
 * Makes questions on naming polygons, on telling concave from convex or regular from irregular,
 * and on their angles. makeQuestion has buildQuestion draw the regular, convex and sides members
 * first; the statement, the answer and the wrong choices are then all derived from them, so they
 * must not change in between. A drawn figure lives in a member only until the statement has been
 * made from it. Random drawing spends from one attempt budget, and running out while drawing a
 * figure yields no question.
 */
#include "MPolygonBasicsGenerator.h"

#include "ExpressionShortcuts.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MPresetGenerator.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPolygons.h"
#include "SmallTextHelpers.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"

#include <algorithm>
#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MPolygonBasicsGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MPolygonBasicsGenerator, MPolygonBasicsOptions::presetClasses())

namespace {

using V = MPolygonBasicsValues;

// A drawn irregular polygon must not pass for a regular one, nor hide a corner: sides and angles
// within 30 % of each other look regular, an angle this close to 180 degrees looks like no
// corner at all.
const double kNearlyRegularPercent = 30;
const double kSmallestAngle = 15;
// With this margin a closest angle of 158 degrees is rejected (22 away from 180), while 150 passes
// (30 away).
const double kStraightMargin = 24;
const int kRegularSide = 200;
const int kShortestSide = 400;
const int kLongestSide = 800;
const int kSideStep = 10;

double interiorAngle(const MPolygon& polygon, int vertex)
{
    // The measure of a reflex corner is taken on its smaller side, so 100 degrees there means an
    // interior angle of 260.
    const double measure = polygon.angle(vertex);
    return polygon.isReflexVertex(vertex) ? 360 - measure : measure;
}

} // namespace

MPolygonBasicsGenerator::MPolygonBasicsGenerator()
{
    // Uses the generator's own question kind; setDirectionsAndDescription sets both texts again
    // from the dialog's kind for each question.
    setTopicDirections(directionsFor(questionKind));
    setDescription(descriptionFor(questionKind));
}

MPolygonBasicsGenerator::~MPolygonBasicsGenerator() = default;

const char* MPolygonBasicsGenerator::directionsFor(int questionKind)
{
    switch (questionKind) {
    case V::NameFigure:
        return "Write the name of each polygon.";
    case V::ConcaveConvex:
        return "State if each polygon is concave or convex.";
    case V::RegularOrNot:
        return "State if each polygon is regular or not.";
    case V::InteriorAngle:
        return "Find the measure of one interior angle in each regular polygon.  Round your "
               "answer to the nearest tenth if necessary.";
    case V::ExteriorAngle:
        return "Find the measure of one exterior angle in each regular polygon.  Round your "
               "answer to the nearest tenth if necessary.";
    // Covers the angle sum and also a number outside the enum. descriptionFor falls back in the
    // same way, so the two texts stay matched.
    default:
        return "Find the interior angle sum for each polygon.  Round your answer to the nearest "
               "tenth if necessary.";
    }
}

const char* MPolygonBasicsGenerator::descriptionFor(int questionKind)
{
    switch (questionKind) {
    case V::NameFigure:
        return "Identifying Polygons";
    case V::ConcaveConvex:
        return "Concave vs Convex Polygons";
    case V::RegularOrNot:
        return "Polygons: Regular vs Not Regular";
    case V::InteriorAngle:
        return "Polygons: Interior Angle Measure";
    case V::ExteriorAngle:
        return "Polygons: Exterior Angle Measure";
    default:
        return "Polygon: Interior Angle Sum";
    }
}

double MPolygonBasicsGenerator::angleAnswer(int questionKind, int n)
{
    // Protects the divisions by n below.
    if (n <= 0)
        return 0;
    double value = 0;
    if (questionKind == V::InteriorAngle)
        value = (n - 2) * 180.0 / n;
    else if (questionKind == V::ExteriorAngle)
        value = 360.0 / n;
    else
        value = (n - 2) * 180.0;
    // Rounds to the tenth, as the directions ask. For 7 sides the interior angle 128.571 gives
    // 128.6, the exterior angle 51.43 gives 51.4, and the sum is 900.
    return std::round(value * 10) / 10;
}

void MPolygonBasicsGenerator::applyConsistencyRules()
{
    tieLoadedToKind();
}

int MPolygonBasicsGenerator::kind() const
{
    // Brings the dialog's value into 0 .. 5. It reads options without a test, so makeQuestion
    // checks that pointer before anything calls this.
    return qBound(0, int(options->questionKind), 5);
}

MQuestion* MPolygonBasicsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    MAttemptBudget budget;
    resetQuestionState();
    MMathList statement, answer;
    qint32 ids[6] = {};
    // Has to come first: it fills the ids that startTopicQuestion takes and sets the members that
    // the wrong choices depend on.
    if (!buildQuestion(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);

    int next = 1;
    // The pool stays empty in this topic; dealing it keeps the order every topic follows.
    dealDeferredChoices(next, question.get(), InOrder, 0);
    // These two kinds have only two possible answers, so both are offered outright and no wrong
    // ones are drawn.
    if (kind() == V::ConcaveConvex) {
        offerTwoChoices(*question, textList("concave"), textList("convex"));
    } else if (kind() == V::RegularOrNot) {
        offerTwoChoices(*question, textList("regular"), textList("not regular"));
    } else {
        // Making a candidate cannot fail here, so it reports success each time; the budget goes to
        // the filling loop itself.
        const auto wrong = [this](MMathList& candidate) {
            candidate = makeWrongAnswer();
            return true;
        };
        if (!fillChoicesByLoop(*question, next, wrong, budget))
            return nullptr;
    }
    return finishTopicQuestion(*this, std::move(question),
                               TopicTrailingSpace::RaisedForMultipleChoice);
}

int MPolygonBasicsGenerator::drawSides() const
{
    const bool named = options->givenAs == 1;
    switch (kind()) {
    case V::NameFigure:
        // Named polygons are not drawn, so the number of sides can go up to 20, beyond the 10
        // allowed for a drawing.
        if (named && percentChance(15))
            return randomInt(8, 20);
        // The weights add up to 100, and the two zeros rule out the last two picks. Counting picks
        // from 0, this gives 4 to 12 sides, with 4 and 11 at 8 percent and the others at 12.
        if (named)
            return 4 + weightedPick11(8, 12, 12, 12, 12, 12, 12, 8, 12, 0, 0);
        return randomInt(4, 10);
    case V::ConcaveConvex:
    case V::RegularOrNot:
        return randomInt(4, 8);
    default:
        return named ? randomInt(4, 25) : randomInt(4, 12);
    }
}

bool MPolygonBasicsGenerator::buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                                            MAttemptBudget& budget)
{
    // makeStatement decides between drawing and text by whether a figure is present, so one left
    // from an earlier question must go first.
    figure.reset();
    const int k = kind();
    // An even chance keeps the regular-or-not answer open. The concave-or-convex kind never uses
    // regular polygons, and the others take one in five draws unless only regular ones are wanted.
    if (k == V::RegularOrNot)
        regular = percentChance(50);
    else if (k == V::ConcaveConvex)
        regular = false;
    else
        regular = options->regularOnly == 1 || percentChance(20);
    if (k == V::ConcaveConvex)
        convex = percentChance(50);
    else
        convex = regular || percentChance(60);
    sides = drawSides();
    // The yes/no kinds can only be answered from a drawing, whatever the options say.
    const bool drawn = options->givenAs != 1 || k == V::ConcaveConvex || k == V::RegularOrNot;
    qint32 angleSum = 0;
    if (drawn) {
        figure = buildFigure(sides, regular, convex, budget);
        if (!figure)
            return false;
        // Two irregular drawings with equally many sides are told apart by the sum of two interior
        // angles in whole degrees: 110.4 and 95.3 store 206. Regular and undrawn polygons store 0.
        if (!regular)
            angleSum = qint32(std::lround(interiorAngle(*figure, 3) + interiorAngle(*figure, 1)));
    }
    ids[0] = convex ? 1 : 0;
    ids[1] = regular ? 1 : 0;
    ids[2] = sides;
    ids[3] = angleSum;
    statement = makeStatement();
    // The statement is finished and the answer needs only the members, so the drawing can be
    // released.
    figure.reset();
    answer = makeAnswer(sides);
    return true;
}

// The parameters regular and convex hide the members of the same names. Null means that the budget
// ran out.
std::unique_ptr<MPolygon> MPolygonBasicsGenerator::buildFigure(int n, bool regular, bool convex,
                                                               MAttemptBudget& budget)
{
    std::unique_ptr<MPolygon> polygon;
    if (regular) {
        // A regular polygon has a fixed shape and passes no look-alike tests, so it costs exactly
        // one attempt.
        if (!budget.spend())
            return nullptr;
        polygon = std::make_unique<MPolygon>(n, double(kRegularSide), CString());
    }
    while (!polygon && budget.spend()) {
        std::unique_ptr<MPolygon> drawnOne(
            convex ? randomConvexPolygon(n, kShortestSide, kLongestSide, kSideStep, CString())
                   : randomConcavePolygon(n, kShortestSide, kLongestSide, kSideStep, CString()));
        // The continue frees the rejected polygon and leaves the pointer null, so the loop spends
        // another attempt.
        if (!drawnOne || drawnOne->isNearlyRegular(kNearlyRegularPercent) ||
            drawnOne->smallestAngle() < kSmallestAngle ||
            std::fabs(drawnOne->angleClosestTo(180) - 180) <= kStraightMargin)
            continue;
        polygon = std::move(drawnOne);
    }
    if (!polygon)
        return nullptr;
    // The width is set first; the shrink then reduces a figure that is still too tall.
    polygon->scaleToWidth(kFigureWidth);
    polygon->shrinkToFit(0, kFigureHeight, kFigureWidth);
    return polygon;
}

CString MPolygonBasicsGenerator::nameOf(int n) const
{
    // Statement, answer and wrong choices all take names from here, so the heptagon and dodecagon
    // options affect them alike.
    return polygonName(n, false, options->heptagon == 1, true, true, options->dodecagon == 1);
}

MMathList MPolygonBasicsGenerator::makeStatement() const
{
    if (figure)
        return MMathList(MMathObject(*figure));
    // Only a regular polygon is announced as such; an irregular one gets its bare name.
    CString text = regular ? CString("regular ") : CString();
    text += nameOf(sides);
    return MMathList(MMathObject(text));
}

MMathList MPolygonBasicsGenerator::makeAnswer(int n) const
{
    // The number of sides is a parameter so that wrong answers can be made for another polygon.
    // The two yes/no kinds ignore it and read the members.
    switch (kind()) {
    case V::NameFigure:
        return MMathList(MMathObject(nameOf(n)));
    case V::ConcaveConvex:
        return textList(convex ? "convex" : "concave");
    case V::RegularOrNot:
        return textList(regular ? "regular" : "not regular");
    default:
        return makeNumberMathList(angleAnswer(kind(), n), true, 12);
    }
}

MMathList MPolygonBasicsGenerator::makeWrongAnswer() const
{
    // Answers the same question for a polygon of up to 5 sides more or fewer, but at least 4: from
    // 6 sides the range is 4 to 11, from 12 it is 7 to 17.
    return makeAnswer(randomInt(std::max(4, sides - 5), sides + 5));
}

void MPolygonBasicsGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    setTopicDirections(directionsFor(kind()));
    setDescription(descriptionFor(kind()));
    // The directions without their closing stops and blanks, then ": ".
    CString prompt = topicDirections();
    // Strips the closing stop, so that the colon directly follows the last word.
    prompt.stripTrailing(". ");
    prompt += ": ";
    question.setPrompt(prompt.text());
}
