/*
 * Draws a fan of two to four rays from one vertex and asks for the names of its parts or for the
 * place of a point P. makeProblem first fixes the letters, the first number, the ray count and the
 * point kind as members; the figure and the answer are then both derived from these, which is what
 * keeps them in agreement. Most wrong choices come from running makeAnswer again on rearranged
 * letters. Figures whose labels collide are thrown away and redrawn while the attempt budget
 * lasts.
 */
#include "MNamingAnglesGenerator.h"

#include "FigureHelpers.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPresetGenerator.h"
#include "MShape.h"
#include "MTerm.h"
#include "MThreePointAngle.h"
#include "MVector.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RotateLeftOne.h"
#include "TopicQuestions.h"

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MNamingAnglesGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MNamingAnglesGenerator, MNamingAnglesOptions::presetClasses())

namespace {

const int kLetterPointSize = 9;
// A number's ink keeps the ray's half pen and a gap that still shows on screen from each arm,
// and stands this much further out from the vertex.
const double kArmClearance = 25;
const double kNumberPush = 30;

// In the order of pointKind: makeAnswer uses it as the index, and buildNamingFigure places P
// outside for 0, inside for 1 and on a ray for 2.
const char* const kPointWords[3] = {"Exterior", "Interior", "On the angle"};

MMathList angleName(const CString& names)
{
    return makeAngleNotation(names, false);
}

MMathList angleNameOf(char name)
{
    return makeAngleNotation(name, false);
}

MMathList angleNumbered(int number)
{
    return makeAngleNotation(integerText(number, false), false);
}

CString pair(char a, char b)
{
    CString names(a);
    names += b;
    return names;
}

CString triple(char a, char b, char c)
{
    CString names = pair(a, b);
    names += c;
    return names;
}

// The vertex letter as an algebraic term (an italic letter), ", ", ray vertex-first, " and ",
// ray vertex-second.
MMathList vertexAndSides(char vertex, const CString& firstRay, const CString& secondRay)
{
    MMathList list;
    list.append(MMathObject(MExpression(MTerm(vertex, 1))));
    list.append(MMathObject(", "));
    list.append(makeRayNotation(firstRay));
    list.append(MMathObject(" and "));
    list.append(makeRayNotation(secondRay));
    return list;
}

} // namespace

MNamingAnglesGenerator::MNamingAnglesGenerator() = default;

// makeNamingStatement leaves figure null, so there is something to delete here only after
// buildNamingFigure, which is public, was called on its own.
MNamingAnglesGenerator::~MNamingAnglesGenerator()
{
    delete figure;
}

void MNamingAnglesGenerator::applyConsistencyRules()
{
    if (complexity != 2)
        includeFourSides = 0;
}

// The clamp lets the result index the four-entry tables of directions and descriptions whatever
// number is stored.
int MNamingAnglesGenerator::kind() const
{
    return qBound(0, int(options->complexity), 3);
}

// Draws the first ray along the positive x axis and the others clockwise from it, then adds
// letters or the point P, turns the whole fan, and adds the numbers last. It reads letters,
// rayCount, firstNumber and pointKind, so these must be set before the call.
void MNamingAnglesGenerator::buildNamingFigure()
{
    delete figure;
    figure = new MShape("");
    const int question = kind();
    const bool withLetters = question <= 2;
    const bool withNumbers = question == 1 || question == 2;
    const int rays = qBound(2, rayCount, 4);
    const CString& names = letters;
    const MPoint vertex(0, 0);
    MVector direction(1000, 0);
    MPoint ends[4];
    int lastTurn = 0;
    MLineSegment* lastRay = nullptr;
    MLineSegment* rayEnds[4] = {};
    for (int i = 0; i < rays; ++i) {
        if (i > 0) {
            // The upper limit shares 150 degrees among the gaps: 30 to 150 for two rays, 30 to 75
            // for three, 30 to 50 for four. The whole fan therefore stays narrower than a straight
            // angle.
            lastTurn = randomInt(30, 150 / (rays - 1));
            direction = direction.rotated(-lastTurn);
        }
        ends[i] = vertex + direction;
        auto* ray = new MLineSegment(vertex, ends[i], CString());
        ray->addEndArrow(1.0, false);
        if (withLetters) {
            // The dot and its letter stand at four fifths of the ray, clear of the arrowhead, and
            // give the ray its second naming point besides the vertex.
            const MPoint at = ray->pointAt(0.8);
            ray->addPoint(at);
            // The outer rays' letters fall outside the fan: the first ray's on its
            // counter-clockwise side, every later ray's on its clockwise side.
            const int side = i == 0 ? 90 : -90;
            std::unique_ptr<MLabel> letter(
                makeItalicLabel(names.charAt(i + 1), kLetterPointSize, MFigureColours::Black));
            ray->addLabelAtPoint(*letter, at, ray->direction().rotated(side), 80, MLabel::ModeAlong,
                                 CString());
        }
        lastRay = static_cast<MLineSegment*>(figure->addElement(ray));
        rayEnds[i] = lastRay;
    }

    if (withLetters && lastRay) {
        // Just behind the vertex, opposite the middle of the fan.
        const double half = normalizeDegreesSigned(lastRay->direction().angle()) / 2;
        std::unique_ptr<MLabel> letter(
            makeItalicLabel(names.charAt(0), kLetterPointSize, MFigureColours::Black));
        lastRay->addLabelAtPoint(*letter, vertex, MVector(half + 180), 10, MLabel::ModeAlong,
                                 CString());
    }

    if (question == 3) {
        // The second ray points at -m degrees.
        const int m = lastTurn;
        MPoint p;
        MVector labelDirection;
        // With m = 60 the second ray points at 300 degrees and g is drawn from 20 to 280, so P
        // keeps 20 degrees from either ray. Its letter is pushed further out along the line from
        // the vertex.
        if (pointKind == 0) {
            // On the reflex side, at least 20 degrees from both rays.
            const int g = randomInt(20, roundToInt(-m + 360 - 20));
            const int length = randomInt(200, 400);
            p = vertex + MVector(double(g)) * length;
            labelDirection = MVector(p);
        } else if (pointKind == 1) {
            const int g = randomInt(roundToInt(-m + 20), -20);
            const int length = randomInt(400, 1000);
            p = vertex + MVector(double(g)) * length;
            labelDirection = MVector(g / 2.0);
        } else if (percentChance(50)) {
            // P lies on the first ray, 5 to 80 percent of the way along, so it meets neither the
            // vertex nor the tip. The letter goes to the outer side of the fan, as it does for the
            // second ray below.
            p = vertex + MVector(1000, 0) * (randomInt(5, 80) / 100.0);
            labelDirection = MVector(0, 100);
        } else {
            p = vertex + direction * (randomInt(5, 80) / 100.0);
            labelDirection = direction.rotated(-90);
        }
        figure->addPoint(p);
        std::unique_ptr<MLabel> label(
            makeItalicLabel("P", kLetterPointSize, MFigureColours::Black));
        figure->addLabelAtPoint(*label, p, labelDirection, 70, MLabel::ModeAlong, CString());
    }

    // Either the first or the last ray along an axis.
    const int r = randomInt(0, 3) * 90;
    // The first ray starts at 0 degrees, so turning by r puts it on an axis. Subtracting the last
    // ray's angle puts that ray there instead: with the last ray at -50 and r = 90 the turn is
    // 140, which leaves it at 90 degrees.
    const double turn = percentChance(50) ? r : r - direction.angle();
    figure->rotate(vertex, turn);

    // Numbers go in once the fan is turned: text stays upright when a figure turns, so a number
    // fitted between the arms before would stand across one of them after.
    if (withNumbers) {
        // One number for each gap between neighbouring rays, counting up from firstNumber. The end
        // points are read from the rays held by the figure, because the local ends still have the
        // positions from before the turn.
        for (int i = 0; i + 1 < rays; ++i) {
            const MLabel number(integerText(firstNumber + i, false), MPoint(0, 0), MLabel::Centred,
                                CString());
            figure->addAngleLabelClearOfArms(
                number, MThreePointAngle(rayEnds[i]->endPoint(), vertex, rayEnds[i + 1]->endPoint(), 0),
                kArmClearance, kNumberPush, CString());
        }
    }
}

// The loop ends either with a figure that passes the crossing test or with the budget spent, and
// only the first case writes to statement.
bool MNamingAnglesGenerator::makeNamingStatement(MMathList& statement, MAttemptBudget& budget)
{
    bool clear = false;
    while (!clear && budget.spend()) {
        buildNamingFigure();
        clear = !figure->crosses(0, false);
    }
    if (clear) {
        MMathList made;
        made.append(MMathObject(static_cast<const MShape&>(*figure)));
        statement = made;
    }
    delete figure;
    // figure is cleared after the delete because buildNamingFigure and the destructor both delete
    // whatever it points to.
    figure = nullptr;
    return clear;
}

// Takes the letters as a parameter instead of reading the member, so that addWrongChoices can pass
// a rearranged set and get a wrong answer of the same form. For the letters EDF, kind 0 gives
// vertex E with rays ED and EF.
MMathList MNamingAnglesGenerator::makeAnswer(const CString& names) const
{
    const CString& n = names;
    switch (kind()) {
    case 0:
        return vertexAndSides(n.charAt(0), pair(n.charAt(0), n.charAt(1)),
                              pair(n.charAt(0), n.charAt(2)));
    // For the letters EDF and first number 2 the four names are E, 2, DEF and FED; the vertex
    // stands in the middle of both three-letter names.
    case 1: {
        MMathList list = angleNameOf(n.charAt(0));
        list.append(MMathObject(", "));
        list.append(angleNumbered(firstNumber));
        list.append(MMathObject(", "));
        list.append(angleName(triple(n.charAt(1), n.charAt(0), n.charAt(2))));
        list.append(MMathObject(", "));
        list.append(angleName(triple(n.charAt(2), n.charAt(0), n.charAt(1))));
        return list;
    }
    // The numbers name the angles between neighbours and the letters name the wider ones. Four
    // rays E, F, G, H at V with first number 3 give 3, 4, 5, EVG, EVH and FVH: six names for the
    // six pairs of rays.
    case 2: {
        const int rays = qBound(2, rayCount, 4);
        MMathList list = angleNumbered(firstNumber);
        for (int i = 1; i <= rays - 2; ++i) {
            list.append(MMathObject(", "));
            list.append(angleNumbered(firstNumber + i));
        }
        // Every pair of rays that are not neighbours, by three letters.
        for (int a = 1; a <= rays - 2; ++a) {
            for (int k = a + 2; k <= rays; ++k) {
                list.append(MMathObject(", "));
                list.append(angleName(triple(n.charAt(a), n.charAt(0), n.charAt(k))));
            }
        }
        return list;
    }
    default:
        return MMathList(MMathObject(kPointWords[qBound(0, pointKind, 2)]));
    }
}

bool MNamingAnglesGenerator::makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                                         MAttemptBudget& budget)
{
    const int question = kind();
    // Five letters cover the largest case, a vertex and four rays. A shorter run is refused
    // because the code below reads letters by position.
    letters = randomLetterRun(5, "OV");
    if (letters.length() < 5)
        return false;
    if (question == 2) {
        // The directions of this kind speak of the vertex [V], so the first letter of the run
        // gives way to it and the rays take the letters after it.
        letters.setCharAt(0, 'V');
    } else {
        // The vertex letter between the two ray letters: the run DEFGH gives vertex E, rays D, F.
        const char first = letters.charAt(0);
        letters.setCharAt(0, letters.charAt(1));
        letters.setCharAt(1, first);
    }
    firstNumber = randomInt(1, 5);
    if (question == 2)
        rayCount = options->includeFourSides && percentChance(32) ? 4 : 3;
    else
        rayCount = 2;
    pointKind = weightedPick3(36, 36);
    // The figure comes before the answer, and both read the members set above, so nothing may
    // change those members between the two calls.
    if (!makeNamingStatement(statement, budget))
        return false;
    answer = makeAnswer(letters);
    ids[0] = statement.hashValue();
    ids[1] = answer.hashValue();
    // Two random numbers join the hashes, so questions with an equal figure and answer can still
    // differ in identity.
    ids[2] = randomInt(1, 100);
    ids[3] = randomInt(1, 100);
    ids[4] = 0;
    ids[5] = 0;
    return true;
}

// Expects the right answer in choice 0 and the first free position in next. Kind 3 adds nothing
// here, since makeQuestion offers its three fixed words itself.
void MNamingAnglesGenerator::addWrongChoices(int& next, MExpQuestion& question)
{
    const CString& n = letters;
    switch (kind()) {
    case 0:
        // The second side drawn from a ray letter instead of the vertex.
        offerChoice(question, next,
                    vertexAndSides(n.charAt(0), pair(n.charAt(0), n.charAt(1)),
                                   pair(n.charAt(1), n.charAt(2))));
        {
            // With letters EDF, a takes D as the vertex with sides DE and DF, and b takes F with
            // sides FE and FD. The lists c and d keep the right sides ED and EF but name D or F as
            // the vertex.
            MMathList a = makeAnswer(triple(n.charAt(1), n.charAt(0), n.charAt(2)));
            MMathList b = makeAnswer(triple(n.charAt(2), n.charAt(0), n.charAt(1)));
            MMathList c = vertexAndSides(n.charAt(1), pair(n.charAt(0), n.charAt(1)),
                                         pair(n.charAt(0), n.charAt(2)));
            MMathList d = vertexAndSides(n.charAt(2), pair(n.charAt(0), n.charAt(1)),
                                         pair(n.charAt(0), n.charAt(2)));
            // Shuffled with the thread's generator, not the shared shuffle engine, so that a seed
            // always gives the same question.
            shuffleFour(a, b, c, d);
            for (const MMathList* choice : {&a, &b, &c, &d})
                addDeferredChoice(*choice);
            dealDeferredChoices(next, &question, InOrder, 0);
            break;
        }
    case 1: {
        auto* caption = new MShape("");
        std::unique_ptr<MLabel> text(
            makePlainLabel("Choose the wrong name for this angle:", 8, "Arial"));
        caption->addLabelAtPoint(*text, MPoint(0, 0), MVector(1, 0), 0, MLabel::ModeAlong,
                                 CString());
        question.takeMultipleChoiceShape(caption);
        // Free response shows the four right names; the choices ask for the one wrong name.
        MMathList rightNames;
        // The right names have to be read out of choice 0 before setChoice overwrites it with the
        // wrong name, which is the one to pick in multiple choice.
        question.getChoice(0, rightNames);
        question.setSpecialAnswer(rightNames);
        MMathList wrong;
        // For the angle DEF these are the angles D, F, EDF and EFD; each puts a ray letter where
        // the vertex E belongs.
        switch (randomInt(1, 4)) {
        case 1:
            wrong = angleNameOf(n.charAt(1));
            break;
        case 2:
            wrong = angleNameOf(n.charAt(2));
            break;
        case 3:
            wrong = angleName(triple(n.charAt(0), n.charAt(1), n.charAt(2)));
            break;
        default:
            wrong = angleName(triple(n.charAt(0), n.charAt(2), n.charAt(1)));
            break;
        }
        question.setChoice(0, wrong, 1);
        next = 1;
        offerChoice(question, next, angleNameOf(n.charAt(0)));
        offerChoice(question, next, angleNumbered(firstNumber));
        offerChoice(question, next, angleName(triple(n.charAt(1), n.charAt(0), n.charAt(2))));
        offerChoice(question, next, angleName(triple(n.charAt(2), n.charAt(0), n.charAt(1))));
        break;
    }
    case 2: {
        // The names with the vertex moved to a ray letter; the numbered names stay right.
        CString working = n.left(rayCount + 1);
        // The string has one letter more than there are rotations, so the right order never comes
        // back: VEFG gives EFGV, FGVE and GVEF.
        for (int i = 0; i < rayCount; ++i) {
            working = rotateLeftOne(working);
            addDeferredChoice(makeAnswer(working));
        }
        // Three rays give only three rotations, so a fourth choice comes from another order: VEFG
        // becomes EGFV, whose three-letter name is GEV. Position 3 exists even then, as the vertex
        // and three rays use positions 0 to 3.
        if (deferredChoiceCount() < 4) {
            CString swapped(n.charAt(1));
            swapped += n.charAt(3);
            swapped += n.charAt(2);
            swapped += n.charAt(0);
            addDeferredChoice(makeAnswer(swapped));
        }
        dealDeferredChoices(next, &question, InOrder, 0);
        break;
    }
    default:
        break;
    }
}

void MNamingAnglesGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    static const char* const directions[4] = {
        "Name the vertex and sides of each angle.", "Name each angle in four ways.",
        "Name all the angles that have [V] as a vertex.",
        "State if the given point is interior, exterior, or on the angle."};
    static const char* const descriptions[4] = {"Angles: Vertex and Sides", "Angles: Naming",
                                                "Angles: Naming Given Vertex",
                                                "Angles: Interior and Exterior Points"};
    const int kindIndex = kind();
    setTopicDirections(directions[kindIndex]);
    setDescription(descriptions[kindIndex]);
    CString prompt = topicDirections();
    // The prompt ends in a colon instead of a full stop: "Name each angle in four ways." becomes
    // "Name each angle in four ways: ".
    while (prompt.length() > 0 && (prompt.endsWith(".") || prompt.endsWith(" ")))
        prompt = prompt.left(prompt.length() - 1);
    prompt += ": ";
    question.setPrompt(prompt.text());
}

MQuestion* MNamingAnglesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    resetQuestionState();
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {0, 0, 0, 0, 0, 0};
    if (!makeProblem(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    addWrongChoices(next, *question);
    // These three words are all the answers there can be, so the number of choices is capped at
    // three even when more are preferred.
    if (kind() == 3) {
        for (const char* word : kPointWords)
            offerChoice(*question, next, MMathList(MMathObject(word)));
        question->setMaxChoices(3);
        question->setNumChoices(qMin(preferredNumChoices(), 3));
    }
    return finishTopicQuestion(*this, std::move(question));
}
