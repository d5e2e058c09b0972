/*
 * Builds one question about inscribed angles in a circle: a labelled figure, its statement, its
 * answer and the wrong choices. makeQuestion drives the work, and makeProblem draws x and y, has
 * buildFigure fill the circle, and repeats until an attempt passes its tests or the budget runs
 * out. The helpers work through shared members: figure and chords hold the drawing, while measure,
 * findTarget, xValue and yValue hold what is asked and answered. A helper that can't find fitting
 * expressions sets restart instead of returning an error. makeStatement uses up the figure, so
 * drawing has to be finished before it runs.
 */
#include "MInscribedAnglesGenerator.h"

#include "FigureHelpers.h"
#include "IdentityPacking.h"
#include "LabelInk.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MCircle.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MPresetGenerator.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericDeviceHelpers.h"
#include "NumericHelpers.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "TopicQuestions.h"

#include <cmath>
#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MInscribedAnglesGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MInscribedAnglesGenerator, MInscribedAnglesOptions::presetClasses())

namespace {

constexpr char kDegreeSign[] = "\xC2\xB0";
constexpr double kRadius = 1000;
constexpr int kBracketColour = MFigureColours::Red;
constexpr double kVertexLabelRadius = 80;
constexpr int kSpread = 15;
// Points are placed with sines and cosines, so measures read back from them carry rounding
// noise far above the last bit; every measure drawn is a whole number of degrees.
constexpr double kSameDegrees = 1e-6;
// Two points this close are one point.
constexpr double kSamePoint = 0.5;
// A label keeps this far from the centre's dot.
constexpr double kCentreClearance = 20;
// How far every label's printed ink keeps off the chords' and the circle's ink: the tests above
// see nominal boxes, past which a letter's side reaches onto a chord met at a slant.
constexpr double kInkClearance = 10;

MExpression variableX()
{
    return MExpression("x");
}

MExpression variableY()
{
    return MExpression("y");
}

// Direction of p as seen from the origin, in degrees from -180 to 180; (0, 1000) gives 90. It is a
// direction on the circle only because startFigure centres the circle at (0, 0).
double directionOf(const MPoint& p)
{
    return std::atan2(p.y, p.x) * 180 / M_PI;
}

// Compares plain numbers without wrapping, so 0 and 360 count as different. That suits measures,
// not directions.
bool sameDegrees(double a, double b)
{
    return std::fabs(a - b) < kSameDegrees;
}

MMathList degreesList(int value)
{
    MMathList list{MMathObject(MExpression(value))};
    list.append(MMathObject(kDegreeSign));
    return list;
}

MMathList xyAnswer(const MExpression& xValue, const MExpression& yValue)
{
    MMathList list(MMathObject(MEquation(variableX(), xValue)));
    list.append(MMathObject(", "));
    list.append(MMathObject(MEquation(variableY(), yValue)));
    return list;
}

} // namespace

MInscribedAnglesGenerator::MInscribedAnglesGenerator() = default;

// The figure is a raw owning pointer. Code that deletes it earlier must also replace it or set it
// to null, or it would be freed twice here.
MInscribedAnglesGenerator::~MInscribedAnglesGenerator()
{
    delete figure;
}

// ---- The figure's conventions ----

void MInscribedAnglesGenerator::startFigure(double scale)
{
    delete figure;
    figure = new MCircle(MPoint(0, 0), kRadius, CString());
    if (scale != 1)
        figure->scale(scale);
    // chordJoins must see the chords of the current circle only; one left from an earlier figure
    // could hide the number of a semicircle.
    chords.clear();
}

// Clears restart and sets the values that the expressions are built around, so it has to run
// before the attempt's figure is built. xValue and yValue repeat x and y as expressions and must
// change together with them.
void MInscribedAnglesGenerator::takeDrawnValues(int drawnX, int drawnY)
{
    restart = 0;
    x = drawnX;
    y = drawnY;
    xValue = MExpression(x);
    yValue = MExpression(y);
}

// Draws the chord and also records its ends, which chordJoins searches. A diameter added to the
// figure by another route would not be found there, and its semicircle would then get a number.
void MInscribedAnglesGenerator::addChord(const MPoint& from, const MPoint& to)
{
    figure->addElement(new MLineSegment(from, to, CString()));
    chords.emplace_back(from, to);
}

// Tells whether a recorded chord has these two ends, in either order. Ends are matched by
// distance, since computed coordinates of one point may differ slightly.
bool MInscribedAnglesGenerator::chordJoins(const MPoint& p, const MPoint& q) const
{
    auto same = [](const MPoint& a, const MPoint& b) {
        return std::hypot(a.x - b.x, a.y - b.y) < kSamePoint;
    };
    for (const auto& chord : chords) {
        if ((same(chord.first, p) && same(chord.second, q)) ||
            (same(chord.first, q) && same(chord.second, p)))
            return true;
    }
    return false;
}

// index counts into the nine letters of pointLetters: 0 to 2 are the first run drawn, 3 to 5 the
// second, 6 to 8 the third.
void MInscribedAnglesGenerator::addLetter(int index, double degrees)
{
    const std::unique_ptr<MLabel> letter(
        makeItalicLabel(pointLetters.charAt(index), kLabelPoints, MFigureColours::Black));
    figure->addOuterLabel(*letter, degrees, kLetterDistance, MLabel::ModeAlong, CString());
}

// False when there is no figure. The leading :: is needed, since this method hides the free
// function of the same name. The radius is asked of the figure rather than taken from kRadius,
// because startFigure may have scaled it.
bool MInscribedAnglesGenerator::labelsClearOfCircle() const
{
    return figure &&
           ::labelsClearOfCircle(*figure, MPoint(0, 0), figure->radius(), 0, kCentreClearance);
}

// ---- Arcs ----

double MInscribedAnglesGenerator::arcMeasure(MPoint from, MPoint to) const
{
    double a = directionOf(from);
    double b = directionOf(to);
    orderAngleRange(a, b);
    return b - a;
}

// Puts the label outside the circle at the middle of the arc. The directions are ordered first
// because a plain average can land on the opposite side: 170 and -170 average to 0, though the
// short arc between them is centred on 180.
void MInscribedAnglesGenerator::addArcLabel(MPoint from, MPoint to, const MLabel& label)
{
    double a = directionOf(from);
    double b = directionOf(to);
    orderAngleRange(a, b);
    figure->addOuterLabel(label, (a + b) / 2, kLetterDistance, MLabel::ModeAlong, CString());
}

void MInscribedAnglesGenerator::addArcMeasureLabel(MPoint from, MPoint to)
{
    // A semicircle whose diameter is drawn through the centre dot needs no number; one whose
    // ends are not joined (an inscribed angle of 90 degrees on its own) would leave the angle
    // unknown without it.
    const double m = arcMeasure(from, to);
    if (sameDegrees(m, 180) && chordJoins(from, to))
        return;
    const std::unique_ptr<MLabel> label(
        makeNumberLabel(roundToInt(m), kDegreeSign, kLabelPoints, MFigureColours::Black));
    addArcLabel(from, to, *label);
}

// Labels the arc with an expression built from the drawn x and the arc's whole-degree measure.
// With x = 7 and an arc of 70 degrees, 9x + 7 would fit.
void MInscribedAnglesGenerator::addArcXLabel(MPoint from, MPoint to)
{
    const MExpression e = randomLinearExpression(variableX(), x, roundToInt(arcMeasure(from, to)),
                                                 kSpread, percentChance(25));
    addExpressionOnArc(from, to, e);
}

void MInscribedAnglesGenerator::addExpressionOnArc(MPoint from, MPoint to, const MExpression& e)
{
    const std::unique_ptr<MLabel> label(
        makeExpressionLabel(e, CString(), kLabelPoints, MFigureColours::Black));
    addArcLabel(from, to, *label);
}

// ---- Angles ----

void MInscribedAnglesGenerator::addVertexLabel(const MThreePointAngle& angle, const MLabel& label)
{
    figure->addAngleLabelFor(label, angle, kVertexLabelRadius, MLabel::ModeInAngle, CString(), 0);
}

void MInscribedAnglesGenerator::addExpressionAtVertex(const MThreePointAngle& angle,
                                                      const MExpression& e)
{
    const std::unique_ptr<MLabel> label(
        makeExpressionLabel(e, CString(), kLabelPoints, MFigureColours::Black));
    addVertexLabel(angle, *label);
}

// A right angle gets a bracket in place of a number. The test allows for rounding noise, so a
// computed 89.9999999 still counts as 90.
void MInscribedAnglesGenerator::addAngleMeasureLabel(const MThreePointAngle& angle)
{
    const double m = angle.measure();
    if (sameDegrees(m, 90)) {
        figure->addRightAngleBracket(angle, 1, kBracketColour, CString());
        return;
    }
    const std::unique_ptr<MLabel> label(
        makeNumberLabel(roundToInt(m), kDegreeSign, kLabelPoints, MFigureColours::Black));
    addVertexLabel(angle, *label);
}

void MInscribedAnglesGenerator::addAngleXLabel(const MThreePointAngle& angle)
{
    const MExpression e = randomLinearExpression(variableX(), x, roundToInt(angle.measure()),
                                                 kSpread, percentChance(25));
    addExpressionAtVertex(angle, e);
}

// ---- Intercepted arcs ----

void MInscribedAnglesGenerator::interceptedArcEnds(const MThreePointAngle& angle, MPoint& from,
                                                   MPoint& to) const
{
    from = angle.armA;
    to = angle.armB;
    double a = directionOf(from);
    double b = directionOf(to);
    orderAngleRange(a, b);
    double v = normalizeDegreesSigned(directionOf(angle.vertex));
    // Moves the vertex's direction past a, so that comparing it with b tells whether it lies
    // between the ends.
    if (v < a)
        v += 360;
    if (b > v)
        std::swap(from, to);
}

void MInscribedAnglesGenerator::addInterceptedArcLabel(const MThreePointAngle& angle,
                                                       const MLabel& label)
{
    MPoint from, to;
    interceptedArcEnds(angle, from, to);
    addArcLabel(from, to, label);
}

void MInscribedAnglesGenerator::addInterceptedArcMeasureLabel(const MThreePointAngle& angle)
{
    MPoint from, to;
    interceptedArcEnds(angle, from, to);
    addArcMeasureLabel(from, to);
}

void MInscribedAnglesGenerator::addInterceptedArcXLabel(const MThreePointAngle& angle)
{
    MPoint from, to;
    interceptedArcEnds(angle, from, to);
    addArcXLabel(from, to);
}

// Either label gives the same information, since an intercepted arc measures twice its inscribed
// angle. If the arc is picked and is a semicircle with its diameter drawn, no number appears.
void MInscribedAnglesGenerator::addAngleOrArcMeasureLabel(const MThreePointAngle& angle)
{
    if (percentChance(50))
        addInterceptedArcMeasureLabel(angle);
    else
        addAngleMeasureLabel(angle);
}

void MInscribedAnglesGenerator::addAngleOrArcXLabel(const MThreePointAngle& angle)
{
    if (percentChance(50))
        addInterceptedArcXLabel(angle);
    else
        addAngleXLabel(angle);
}

// Puts the question mark on the asked part and stores its value in measure, which makeAnswer and
// makeWrongChoice read. The angle is rounded before doubling, so a 35 degree angle gives exactly
// 70 for its arc.
void MInscribedAnglesGenerator::markAsked(const MThreePointAngle& angle)
{
    const MLabel asked("?", MPoint(0, 0), MLabel::Centred, CString());
    if (findKind == FindAngle) {
        addVertexLabel(angle, asked);
        measure = roundToInt(angle.measure());
    } else {
        addInterceptedArcLabel(angle, asked);
        measure = 2 * roundToInt(angle.measure());
    }
}

// Labels a figure that holds a single angle, giving one of the angle and its arc and asking for
// the other, or tying both to x.
void MInscribedAnglesGenerator::labelSingleAngle(const MThreePointAngle& angle)
{
    switch (complexity) {
    case OneStep:
        if (findKind == FindAngle)
            addInterceptedArcMeasureLabel(angle);
        else
            addAngleMeasureLabel(angle);
        markAsked(angle);
        break;
    // The expression goes on the part named by findKind and the number on the other. With
    // FindAngle and a 35 degree angle, the vertex gets an expression worth 35 and the arc gets 70,
    // so the solver must halve the arc before solving for x.
    case SolveForX:
        if (findKind == FindAngle) {
            addAngleXLabel(angle);
            addInterceptedArcMeasureLabel(angle);
        } else {
            addAngleMeasureLabel(angle);
            addInterceptedArcXLabel(angle);
        }
        break;
    // Both parts get expressions in x. The relation 2A-B is zero for the values passed: for 35 and
    // 70, 2 * 35 - 70 = 0. This case sets neither measure nor findTarget; addAnglesTarget is the
    // method that sets both.
    case MeasureAfterX: {
        const double m = roundToInt(angle.measure());
        MExpression e1, e2;
        makeXForms2(m, 2 * m, e1, e2, MExpression("2A-B"));
        addExpressionAtVertex(angle, e1);
        const std::unique_ptr<MLabel> label(
            makeExpressionLabel(e2, CString(), kLabelPoints, MFigureColours::Black));
        addInterceptedArcLabel(angle, *label);
        break;
    }
    default:
        break;
    }
}

// ---- Expressions in x and y ----

void MInscribedAnglesGenerator::makeXForms2(double value1, double value2, MExpression& out1,
                                            MExpression& out2, const MExpression& relation)
{
    if (!randomLinearForms(variableX(), xValue, MExpression(roundToInt(value1)),
                           MExpression(roundToInt(value2)), &out1, &out2, 0, relation, -1))
        restart = 1;
}

// As makeXForms2, but for three values tied by one relation; failure is again reported through
// restart alone.
void MInscribedAnglesGenerator::makeXForms3(double value1, double value2, double value3,
                                            MExpression& out1, MExpression& out2, MExpression& out3,
                                            const MExpression& relation)
{
    if (!randomLinearForms(variableX(), xValue, MExpression(roundToInt(value1)),
                           MExpression(roundToInt(value2)), MExpression(roundToInt(value3)), &out1,
                           &out2, &out3, 0, relation, 0, 0))
        restart = 1;
}

// Makes the four labels of a system: the first and third in x, the second and fourth in y. A
// system that fails either test below sets restart.
void MInscribedAnglesGenerator::makeSystemForms(double a, double b, double c, double d,
                                                MExpression& o1, MExpression& o2, MExpression& o3,
                                                MExpression& o4)
{
    int k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    int c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    o1 = linearExpressionCore(variableX(), x, roundToInt(a), kSpread, &k1, &c1, percentChance(25));
    o2 = linearExpressionCore(variableY(), y, roundToInt(b), kSpread, &k2, &c2, percentChance(25));
    o3 = linearExpressionCore(variableX(), x, roundToInt(c), kSpread, &k3, &c3, percentChance(25));
    o4 = linearExpressionCore(variableY(), y, roundToInt(d), kSpread, &k4, &c4, percentChance(25));
    // Equal cross products mean that the two equations have proportional coefficients, so they
    // don't fix a single x and y. For example, 2 and 3 against 4 and 6 give 6 * 2 = 4 * 3. The
    // products are widened to 64 bits so that they can't overflow int.
    if (qint64(k4) * k1 == qint64(k3) * k2)
        restart = 1;
    // At least one letter must be removable by scaling a single equation: with x coefficients 2
    // and 6, multiplying the first by 3 is enough. Coefficients 2 and 3 for x with 4 and 6 for y
    // are turned down.
    if (!oneDividesTheOther(k1, k3) && !oneDividesTheOther(k2, k4))
        restart = 1;
}

// Sets the text after "Find" and the matching measure together, so that the answer fits the name
// shown.
void MInscribedAnglesGenerator::addAnglesTarget(const MThreePointAngle& angle,
                                                const CString& angleLetters,
                                                const CString& arcLetters)
{
    const int m = roundToInt(angle.measure());
    if (findKind == FindAngle) {
        findTarget = makeAngleNotation(angleLetters, true);
        measure = m;
        return;
    }
    // For an angle of 110 degrees the intercepted arc is 220, so the question asks for the other
    // arc, 360 - 220 = 140. An arc of exactly 180 keeps arcLetters.
    measure = 2 * m;
    findTarget = makeArcMeasureNotation(arcLetters);
    if (measure > 180) {
        // The three letters through the vertex name the arc on the vertex's side.
        measure = 360 - measure;
        findTarget = makeArcMeasureNotation(angleLetters);
    }
}

// ---- The question ----

void MInscribedAnglesGenerator::buildFigure(MAttemptBudget& budget)
{
    // Set afresh from the options on each attempt, because the next step may change it. The
    // statement, answer and ids read options->optComplexity instead, so a figure switched to
    // MeasureAfterX here still asks for x.
    complexity = options->optComplexity;
    if (complexity == SolveForX && percentChance(30))
        complexity = MeasureAfterX;
    // Checked before the complexity, so this kind of question uses its own two figures whatever
    // complexity is chosen.
    if (findKind == StateIfInscribed) {
        inscribed = percentChance(65);
        if (inscribed)
            buildInscribedAngleFigure(budget);
        else
            buildNotInscribedFigure(budget);
        return;
    }
    if (complexity == SystemOfEquations) {
        buildQuadrilateralFigure(budget);
        return;
    }
    switch (randomInt(1, 4)) {
    case 1:
        buildInscribedAngleFigure(budget);
        break;
    case 2:
        buildTriangleFigure(budget);
        break;
    case 3:
        buildQuadrilateralFigure(budget);
        break;
    default:
        buildDiameterFigure(budget);
        break;
    }
}

// Returns false if the letters can't be drawn or the budget runs out, and leaves no figure behind
// in the second case. On success it fills statement, answer and the first four ids; the caller
// must have set valueMax and zeroed the rest.
bool MInscribedAnglesGenerator::makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                                            MAttemptBudget& budget)
{
    CString first, second, third;
    randomLetterRuns(3, first, 3, second, 3, third, "OIU");
    pointLetters = first + second + third;
    if (pointLetters.length() != 9)
        return false;
    figureCode = 0;
    findKind = options->optFindKind;
    // Settled before the loop, so a retry doesn't draw the kind again. The draw treats the
    // enumerators as a range, so FindArc has to follow FindAngle directly.
    if (findKind == FindAngleOrArc)
        findKind = randomInt(FindAngle, FindArc);

    bool built = false;
    while (!built && budget.spend()) {
        // Dropped before building, so that an attempt which never starts a figure is seen as
        // having none and fails the test below.
        delete figure;
        figure = nullptr;
        resetQuestionState();
        findTarget = MMathList();
        // In a system a letter of value 0 leaves each of its labels its constant alone, and the
        // systems that hold such a letter meet the restarts' tests more often, so a third of
        // them answered 0: there both letters are at least 1.
        const int lowest = options->optComplexity == SystemOfEquations ? 1 : 0;
        const int drawnX = randomInt(lowest, valueMax);
        const int drawnY = randomInt(lowest, valueMax);
        takeDrawnValues(drawnX, drawnY);
        buildFigure(budget);
        // The null check has to come before the calls on figure. A restart is tested first, which
        // spares a discarded attempt the label checks.
        built = !restart && figure && !figure->crosses(0, false) && labelsClearOfCircle() &&
                labelsClearOfInk(*figure, kInkClearance);
    }
    if (!built) {
        delete figure;
        figure = nullptr;
        return false;
    }
    // From here the figure is gone; makeAnswer can still run because it reads only stored values.
    statement = makeStatement();
    answer = makeAnswer();

    ids[0] = findKind;
    switch (options->optComplexity) {
    case SolveForX:
        ids[1] = xValue.hashValue();
        break;
    case MeasureAfterX:
        // Both numbers go into the id, since the same x can occur with different measures.
        ids[1] = packIdentity({{1, roundToInt(measure * 10000)}, {1, xValue.hashValue()}});
        break;
    case SystemOfEquations:
        ids[1] = packIdentity({{1, xValue.hashValue()}, {-2, yValue.hashValue()}});
        break;
    default:
        ids[1] = roundToInt(measure * 100);
        break;
    }
    ids[2] = figureCode;
    // These questions have few distinguishing values, so a random part lets otherwise equal ones
    // have different ids.
    ids[3] = findKind == StateIfInscribed ? randomInt(1, 30) : 0;
    return true;
}

MMathList MInscribedAnglesGenerator::makeStatement()
{
    MVerticalList lines;
    const int asked = options->optComplexity;
    // findTarget is empty when markAsked has put a question mark in the figure, and then no "Find"
    // line is written.
    if (findTarget.count() > 0 && (asked == MeasureAfterX || asked == OneStep)) {
        MMathList find(MMathObject("Find "));
        find.append(findTarget);
        lines.addLine(find);
        lines.addLine(MMathObject(" "));
    }
    lines.addLine(MMathObject(static_cast<const MShape&>(*figure)));
    delete figure;
    figure = nullptr;
    return MMathList(MMathObject(std::move(lines)));
}

// Shared by the right answer and the offered choices, so that their wording and punctuation agree.
MMathList MInscribedAnglesGenerator::makeYesChoice(const MMathList& angle,
                                                   const MMathList& arc) const
{
    MMathList choice(MMathObject("Yes; "));
    choice.append(angle);
    choice.append(MMathObject(", "));
    choice.append(arc);
    return choice;
}

// Reads the options rather than complexity, to match what makeStatement asks.
MMathList MInscribedAnglesGenerator::makeAnswer() const
{
    if (options->optFindKind == StateIfInscribed)
        return inscribed ? makeYesChoice(angleName, arcName) : MMathList(MMathObject("No"));
    switch (options->optComplexity) {
    case SolveForX:
        return MMathList(MMathObject(xValue));
    case SystemOfEquations:
        return xyAnswer(xValue, yValue);
    default:
        return degreesList(roundToInt(measure));
    }
}

void MInscribedAnglesGenerator::setDirectionsAndPrompt()
{
    static const char* const directions[5] = {
        "Find the measure of the arc or angle indicated.",
        "Find the measure of the arc or angle indicated.", "Solve for [x].",
        "Find the measure of the arc or angle indicated.", "Solve for [x] and [y]."};
    static const char* const descriptions[5] = {
        "Inscribed Angles: One-Step Numeric", "Inscribed Angles: Multi-Step Numeric",
        "Inscribed Angles: Solve for x", "Inscribed Angles: Solve for x, Then for Measurement",
        "Inscribed Angles: System of Equations"};
    if (options->optFindKind == StateIfInscribed) {
        setTopicDirections("State if each angle is an inscribed angle.  If it is, name the angle "
                           "and the intercepted arc.");
        setDescription("Inscribed Angles: State if Angle is Inscribed");
        return;
    }
    // The complexity's numeric value indexes both tables, so their rows must stay in the order of
    // the enumerators. Clamping keeps the index inside the five entries.
    const int k = qBound(0, int(options->optComplexity), 4);
    setTopicDirections(directions[k]);
    setDescription(descriptions[k]);
}

// Deals the ready-made choices for the inscribed-or-not questions and does nothing for other
// kinds. By the usual rule that the middle letter names the vertex, the first batch has letter 0
// at the vertex and varies the arc; the second puts letter 1 there.
void MInscribedAnglesGenerator::dealStateChoices(int& next, MExpQuestion& question)
{
    if (options->optFindKind != StateIfInscribed)
        return;
    const CString& L = pointLetters;
    auto yes = [&](const CString& angle, const CString& arc) {
        addDeferredChoice(
            makeYesChoice(makeAngleNotation(angle, true), makeArcNotation(arc, CString())));
    };
    addDeferredChoice(MMathObject("No"));
    yes(threeLetterName(L, 1, 0, 2), twoLetterName(L, 0, 2));
    yes(threeLetterName(L, 1, 0, 2), twoLetterName(L, 0, 1));
    yes(threeLetterName(L, 1, 0, 2), threeLetterName(L, 1, 0, 2));
    dealDeferredChoices(next, &question, InOrderByChance, 70);
    yes(threeLetterName(L, 0, 1, 2), twoLetterName(L, 1, 2));
    yes(threeLetterName(L, 0, 1, 2), twoLetterName(L, 0, 2));
    yes(threeLetterName(L, 0, 1, 2), twoLetterName(L, 0, 1));
    yes(threeLetterName(L, 0, 1, 2), threeLetterName(L, 1, 0, 2));
    dealDeferredChoices(next, &question, Shuffled, 0);
}

// Makes one candidate in the same form as makeAnswer's result, so a wrong choice can't be told by
// its shape. x and y are drawn up to the same valueMax as the real ones.
bool MInscribedAnglesGenerator::makeWrongChoice(MMathList& choice)
{
    switch (options->optComplexity) {
    case SolveForX:
        choice = MMathList(MMathObject(randomNumber(0, valueMax, 3, false, 0, 0, 0)));
        return true;
    case SystemOfEquations:
        choice = xyAnswer(MExpression(randomInt(0, valueMax)), MExpression(randomInt(0, valueMax)));
        return true;
    default: {
        const double near = randomValueNear(measure, 1, 0.5, 20, 330, false, 0, 4);
        // Not a number means that no nearby value was found; false reports this to the loop that
        // fills the choices.
        if (std::isnan(near))
            return false;
        choice = degreesList(roundToInt(near));
        return true;
    }
    }
}

MQuestion* MInscribedAnglesGenerator::makeQuestion()
{
    // One budget covers both the figure attempts and the filling of choices, so a figure that took
    // many attempts leaves fewer for the choices.
    MAttemptBudget budget;
    resetQuestionState();
    // Must be set before makeProblem, which draws x and y up to this limit.
    valueMax = 15;
    MMathList statement, answer;
    qint32 ids[6] = {0, 0, 0, 0, 0, 0};
    if (!makeProblem(statement, answer, ids, budget))
        return nullptr;
    // Has to come before the question is started, because the prompt is made from the directions
    // set here.
    setDirectionsAndPrompt();
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids,
                           promptFromDirections(topicDirections()).text());
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    dealStateChoices(next, *question);
    // If the choices can't be filled, the question is given up and its unique_ptr frees it.
    if (!fillChoicesByLoop(
            *question, next, [this](MMathList& choice) { return makeWrongChoice(choice); }, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
