/*
 * Draws a circle with two to five radii, names the angle and arcs of its radius pairs, and asks
 * for one name given another. makeQuestion hands over to the circle base, for which buildQuestion,
 * addChoices and setQuestionTexts are the topic's own steps. buildQuestion settles the random
 * choices first, then makes the figure, the names and the statement, in that order, because each
 * step reads members the one before has set. The choices it queues are dealt later by addChoices.
 */
#include "MNameArcsCentralAnglesGenerator.h"

#include "LabelInk.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MCircle.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MThreePointAngle.h"
#include "MVector.h"
#include "NotationBuilders.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPolygons.h"
#include "TopicQuestions.h"

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MNameArcsCentralAnglesGenerator, "CObject", 1)

namespace {

const int kLetterPointSize = 9;
const double kCircleRadius = 650;
// How far a label's printed ink stands off any stroke: numbers and the centre letter off the
// radii they stand between (a pen and a gap that still shows on screen), end letters off the
// circle and the radii, moved out in small steps up to a letter's size.
const double kArmClearance = 25;
const double kInkClearance = 15;
const double kClearingStep = 5;
const double kClearingReach = 150;
// Two radii closer than this to a straight line make a diameter-like figure whose arcs are
// hard to tell apart.
const double kNearlyOpposite = 15;

const char* const kNoAnswerTexts[3] = {"None", "Not enough information", "Does not exist"};

// Folds the difference of two directions into 0 .. 180 and compares it with a straight line.
// Directions 10 and 200 differ by 190, which folds to 170; that is 10 short of 180, so the pair
// counts as nearly opposite. The ends are read as vectors from the origin, so the centre has to
// lie there.
bool anyNearlyOpposite(const MPoint* ends, int count)
{
    for (int i = 0; i < count; ++i) {
        for (int k = i + 1; k < count; ++k) {
            const double a = MVector(ends[i]).angle();
            const double b = MVector(ends[k]).angle();
            double d = std::fabs(std::fmod(a - b, 360.0));
            if (d > 180)
                d = 360 - d;
            if (std::fabs(d - 180) < kNearlyOpposite)
                return true;
        }
    }
    return false;
}

// The clockwise turn, 0 .. 360, from the direction of a to that of b.
double clockwiseDegrees(const MPoint& a, const MPoint& b)
{
    // fmod keeps the sign of the difference, so a negative turn needs a full circle added: from 30
    // to 300 gives -270, hence 90 clockwise.
    double d = std::fmod(MVector(a).angle() - MVector(b).angle(), 360.0);
    if (d < 0)
        d += 360;
    return d;
}

// The text starts from one letter and appends the other, since a + b on two chars would be an
// integer sum.
CString letters(char a, char b)
{
    CString text(a);
    text += b;
    return text;
}

} // namespace

MNameArcsCentralAnglesGenerator::MNameArcsCentralAnglesGenerator() = default;

MNameArcsCentralAnglesGenerator::~MNameArcsCentralAnglesGenerator()
{
    delete figure;
}

void MNameArcsCentralAnglesGenerator::applyConsistencyRules()
{
    // With no count allowed, buildQuestion would have no radius count to draw from.
    if (!allowTwoRadii && !allowThreeRadii && !allowFourRadii && !allowFiveRadii)
        allowTwoRadii = 1;
}

void MNameArcsCentralAnglesGenerator::buildFigureOnce()
{
    // makeFigure calls this repeatedly, so the rejected candidate is dropped before the next is
    // built.
    delete figure;
    const MPoint centre(0, 0);
    auto* circle = new MCircle(centre, kCircleRadius, CString());
    figure = circle;
    const int radii = qBound(2, radiusCount, 5);

    MVector direction = MVector(0, kCircleRadius).rotated(randomInt(0, 359));
    auto addRadius = [&](int k) {
        radiusEnds[k] = centre + direction;
        auto* radius = new MLineSegment(centre, radiusEnds[k], CString());
        std::unique_ptr<MLabel> letter(
            makeItalicLabel(pointLetters().charAt(k), kLetterPointSize, MFigureColours::Black));
        radius->addEndLabel(*letter, 0.0, MLabel::ModeAlong, CString());
        figure->addElement(radius);
    };
    addRadius(0);
    int sum = 0;
    for (int j = 1; j < radii; ++j) {
        // Keeps at least 20 degrees for every gap still to come, the closing one included. With
        // five radii and the largest steps, the limits are 170, 130, 20 and 20, which leaves 20
        // for the closing gap. The limit therefore never falls below the lower bound of 20.
        const int limit = qMin(170, 360 - sum - 20 * (radii - j));
        const int step = randomInt(20, limit);
        // The negative turn makes the indices run clockwise, which makeNames relies on.
        direction = direction.rotated(-step);
        sum += step;
        addRadius(j);
    }

    pointCount = radii;
    // Exactly 180 needs no case of its own: the first and last radius are then opposite, and
    // makeFigure rejects the figure.
    if (sum < 180) {
        // The gap back to the first radius is the larger side: a lettered point there gives
        // every major arc a middle letter.
        ++pointCount;
        // The gap is at least 181 degrees, so even a turn of 135 stays 46 or more short of the
        // first radius.
        direction = direction.rotated(-randomInt(45, 135));
        radiusEnds[radii] = centre + direction;
        figure->addElement(new MPointElement(radiusEnds[radii]));
        // A helper segment that is not drawn: it runs 40 past the point so that the letter lands
        // beyond it. The figure gets its own copy of the label because the helper is gone at the
        // end of this block.
        MLineSegment reach(centre, radiusEnds[radii], CString());
        reach.extendEnd(40);
        std::unique_ptr<MLabel> letter(
            makeItalicLabel(pointLetters().charAt(radii), kLetterPointSize, MFigureColours::Black));
        if (MLabel* placed = reach.addEndLabel(*letter, 0.0, MLabel::ModeAlong, CString()))
            figure->addElement(new MLabel(*placed));
    }
    // The closing gap gets a number only when it is below 180 degrees. Steps of 100 and 120 leave
    // 140, so three angles are numbered; steps of 100 and 50 leave 210, so only two are.
    numberedCount = sum > 180 ? radii : radii - 1;

    if (useNumbers) {
        for (int i = 1; i <= numberedCount; ++i) {
            const MPoint& from = radiusEnds[i - 1];
            const MPoint& to = i < radii ? radiusEnds[i] : radiusEnds[0];
            const MLabel number(integerText(i, false), MPoint(0, 0), MLabel::Centred, CString());
            figure->addAngleLabelClearOfArms(number, MThreePointAngle(from, centre, to),
                                             kArmClearance, 50, CString());
        }
    } else {
        std::unique_ptr<MLabel> letter(
            makeItalicLabel(centreLetter.charAt(0), kLetterPointSize, MFigureColours::Black));
        figure->addAngleLabelClearOfArms(*letter, widestAngleAround(centre, radiusEnds, radii),
                                         kArmClearance, 20, CString());
    }

    // A letter set off a radius's end by its box's corner can still touch the circle where it
    // bends away under the box, or a neighbouring radius: each moves out until its ink is clear.
    moveLabelsClearOfInk(*figure, kInkClearance, kClearingStep, kClearingReach);
}

bool MNameArcsCentralAnglesGenerator::makeFigure(MAttemptBudget& budget)
{
    while (budget.spend()) {
        buildFigureOnce();
        // Moving the labels has a limited reach and may not succeed, so their clearance is tested
        // again here. Only the radii are tested for being opposite, not the extra point.
        if (!anyNearlyOpposite(radiusEnds, qBound(2, radiusCount, 5)) &&
            !figure->crosses(0, false) && labelsClearOfInk(*figure, kInkClearance))
            return true;
    }
    delete figure;
    figure = nullptr;
    return false;
}

void MNameArcsCentralAnglesGenerator::makeNames()
{
    // Expects the ends, pointCount and numberedCount of the finished figure.
    const int radii = qBound(2, radiusCount, 5);
    nameCount = 0;
    auto addPair = [&](int i, int j) {
        if (i > j)
            std::swap(i, j);
        const char a = pointLetters().charAt(i);
        const char b = pointLetters().charAt(j);
        if (useNumbers) {
            // Has to give the number buildFigureOnce drew. With three radii, pairs (0,1) and (1,2)
            // get 1 and 2; the closing pair arrives as (2,0), is swapped to (0,2) and gets 3.
            const int number = j == i + 1 ? i + 1 : j + 1;
            angleNames[nameCount] = makeAngleNotation(integerText(number, false), false);
        } else {
            CString name(a);
            name += centreLetter;
            name += b;
            angleNames[nameCount] = makeAngleNotation(name, false);
        }
        minorArcNames[nameCount] = makeArcNotation(letters(a, b), CString());
        // Radius ends run clockwise by index, so the clockwise turn from i to j passes the
        // points between them; beyond 180 degrees that side is the major arc.
        const int m = clockwiseDegrees(radiusEnds[i], radiusEnds[j]) > 180
                          ? (i + j) / 2
                          : (i + j + pointCount) / 2 % pointCount;
        // The middle letter lies about halfway along the longer side. For i = 0, j = 1 and three
        // points that is (0 + 1 + 3) / 2 = 2; for i = 1, j = 2 it is 3, which wraps to 0.
        CString major(a);
        major += pointLetters().charAt(m);
        major += b;
        majorArcNames[nameCount] = makeArcNotation(major, CString());
        ++nameCount;
    };
    // Only neighbouring radii have a number between them, while three letters can name any pair.
    // Five radii make 4 + 3 + 2 + 1 = 10 pairs, which just fills kMaxNames.
    if (useNumbers) {
        for (int k = 0; k < numberedCount && nameCount < kMaxNames; ++k)
            addPair(k, (k + 1) % radii);
    } else {
        for (int i = 0; i < radii; ++i) {
            for (int j = i + 1; j < radii && nameCount < kMaxNames; ++j)
                addPair(i, j);
        }
    }
}

void MNameArcsCentralAnglesGenerator::makeStatementAndAnswer(MMathList& statement,
                                                             MMathList& answer)
{
    const int a = randomInt(0, nameCount - 1);
    MMathList given;
    if (nameAngle) {
        given = useMajor ? majorArcNames[a] : minorArcNames[a];
        answer = angleNames[a];
    } else {
        // The angle alone would not tell which of its two arcs is wanted, so the major one is
        // asked for in words.
        if (useMajor) {
            given = MMathList(MMathObject("Major arc for "));
            given.append(angleNames[a]);
        } else {
            given = angleNames[a];
        }
        answer = useMajor ? majorArcNames[a] : minorArcNames[a];
    }
    statement = figureStatement(given, *figure);
}

bool MNameArcsCentralAnglesGenerator::buildQuestion(MMathList& statement, MMathList& answer,
                                                    qint32 ids[6], MAttemptBudget& budget)
{
    // Index 0 .. 3 among the four options becomes 2 .. 5 radii.
    radiusCount = randomEnabledIndex4(options->allowTwoRadii, options->allowThreeRadii,
                                      options->allowFourRadii, options->allowFiveRadii) +
                  2;
    radiusCount = qBound(2, radiusCount, 5);
    const int naming = options->angleNaming;
    useNumbers = naming == 0 || (naming == 2 && percentChance(50));
    nameAngle = options->nameWhat == 2 ? randomInt(0, 1) : (options->nameWhat == 1 ? 1 : 0);
    // The letters have to be drawn before makeFigure, which labels the radius ends with them.
    if (!drawPointLetters("OQ"))
        return false;
    centreLetter = "Q";
    useMajor = options->includeMajorArcs && percentChance(50);

    if (!makeFigure(budget))
        return false;
    makeNames();
    makeStatementAndAnswer(statement, answer);

    clearDeferredChoices();
    // All names of the asked kind are queued, the answer among them. For arcs both the minor and
    // the major name go in, so a pair's other arc can appear as a wrong choice.
    if (nameAngle) {
        for (int k = 0; k < nameCount; ++k)
            addDeferredChoice(angleNames[k]);
    } else {
        for (int k = 0; k < nameCount; ++k) {
            addDeferredChoice(minorArcNames[k]);
            addDeferredChoice(majorArcNames[k]);
        }
    }
    // The signature has to be taken before the figure is deleted.
    ids[0] = qint32(figure->positionSignature());
    ids[1] = radiusCount;
    delete figure;
    figure = nullptr;
    return true;
}

bool MNameArcsCentralAnglesGenerator::addChoices(MExpQuestion& question, MAttemptBudget& budget)
{
    Q_UNUSED(budget);
    int next = 1;
    dealDeferredChoices(next, &question, Shuffled, 0);
    // next still at 1 means that nothing was dealt, as can happen with two radii, where the only
    // angle name is the answer itself. A fixed text then serves as the wrong choice.
    if (next < 2)
        offerChoice(question, next, MMathList(MMathObject(kNoAnswerTexts[randomInt(0, 2)])));
    showOnlyOfferedChoices(question, next);
    return true;
}

void MNameArcsCentralAnglesGenerator::setQuestionTexts()
{
    static const char* const directions[3] = {
        "Name the arc made by the given angle.", "Name the central angle of the given arc.",
        "If an angle is given, name the arc it makes.  If an arc is given, name its central "
        "angle."};
    static const char* const descriptions[3] = {"Naming Arcs Given Central Angle",
                                                "Naming Central Angles Given Arcs",
                                                "Naming Arcs and Central Angles"};
    // The texts follow the option, not the kind drawn for this question, so "either" keeps the
    // wording that covers both.
    const int what = qBound(0, int(options->nameWhat), 2);
    setTopicDirections(directions[what]);
    setDescription(descriptions[what]);
}

MQuestion* MNameArcsCentralAnglesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    return makeCircleQuestion(kTopicCode, options->multipleChoice,
                              MAttemptBudget::kDefaultAttempts);
}
