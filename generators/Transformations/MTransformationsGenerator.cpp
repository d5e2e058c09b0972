/*
 * Draws a question as a chain: a kind of transformation, a figure that suits it, the
 * transformation's numbers, the image, then the texts. Each step leaves its result in members that
 * later steps read, so the order is fixed. Wrong choices run the later part of the chain again on
 * the same given figure and overwrite the transformation and the image, which is why makeQuestion
 * copies the right image first. One attempt budget passes through the random loops, so settings
 * that can't be met end in a null question rather than an endless loop.
 */
#include "MTransformationsGenerator.h"

#include "CArchive.h"
#include "IdentityPacking.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MMathList.h"
#include "MPresetGenerator.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RandomPolygons.h"
#include "SimplifyOperations.h"
#include "TopicQuestions.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

M_IMPLEMENT_SERIAL(MTransformationsGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MTransformationsGenerator, MTransformationsOptions::presetClasses())

namespace {

using V = MTransformationsValues;

// Polygons are drawn with sides of 1 to 5 grid units in thousandths, then snapped to the grid
// and scaled down to grid units.
constexpr int kPolygonUnit = 1000;
constexpr int kShortestSide = 1000;
constexpr int kLongestSide = 5000;
// No interior angle below 15 degrees or above 165.
constexpr double kSharpestAngle = 15;
constexpr int kPolygonLineWidth = 30;
// Mirror lines reach this far beyond the grid.
constexpr double kMirrorReach = 100;
// After this many refused wrong choices in one question, or this many draws within one choice,
// wrong choices take translations, reflections or rotations whatever the switches.
constexpr int kWrongChoiceAttemptsBeforeForcing = 20;
constexpr int kDrawsBeforeForcing = 50;

// 100 X + Y of a point, in unsigned 32-bit arithmetic.
qint32 pointCode(const MPoint& p)
{
    // (-5, 3) gives -497. Two points can share a code, as (0, 0) and (1, -100) both give 0, but a
    // mirror line is stored by both its ends: y = x gives 0 and 10100, x = 1 gives 0 and 200.
    return packIdentity({{100, roundToInt(p.x)}, {1, roundToInt(p.y)}});
}

} // namespace

MTransformationsGenerator::MTransformationsGenerator()
{
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("Transformations in the Coordinate Plane");
}

MTransformationsGenerator::~MTransformationsGenerator() = default;

// Puts the generator's own option values through the rules the dialog uses. At least one figure
// and one transformation stay switched on, without which the draws for them would refuse every
// number until the budget is spent.
void MTransformationsGenerator::applyConsistencyRules()
{
    applyDialogRules();
}

void MTransformationsGenerator::givenBounds(int& minX, int& maxX, int& minY, int& maxY) const
{
    minX = maxX = minY = maxY = 0;
    if (!givenFigure || givenFigure->sideCount() < 1)
        return;
    for (int i = 1; i <= givenFigure->sideCount(); ++i) {
        const MPoint p = givenFigure->vertex(i);
        const int x = roundToInt(p.x), y = roundToInt(p.y);
        if (i == 1 || x < minX)
            minX = x;
        if (i == 1 || x > maxX)
            maxX = x;
        if (i == 1 || y < minY)
            minY = y;
        if (i == 1 || y > maxY)
            maxY = y;
    }
}

// Draws a kind from 1 to 4 until it hits one that is switched on; a refused draw costs an attempt
// too.
int MTransformationsGenerator::pickTransformationKind(MAttemptBudget& budget) const
{
    const V& o = *options;
    const qint32 allowed[5] = {0, o.useTranslations, o.useReflections, o.useRotations,
                               o.useDilations};
    while (budget.spend()) {
        const int k = randomInt(Translation, Dilation);
        if (allowed[k])
            return k;
    }
    return 0;
}

bool MTransformationsGenerator::makeGivenPolygon(int vertices, MAttemptBudget& budget)
{
    while (budget.spend()) {
        givenFigure.reset(
            randomPolygon(vertices, kShortestSide, kLongestSide, kPolygonUnit, "Original Polygon"));
        // The angles are tested after the snap because moving vertices to the grid changes them. A
        // missing polygon, a failed snap and an extreme angle each cost one attempt.
        if (!givenFigure || !givenFigure->snapVerticesToGrid(kPolygonUnit, kPolygonUnit) ||
            givenFigure->hasExtremeAngle(kSharpestAngle, kSharpestAngle))
            continue;
        givenFigure->scale(1.0 / kPolygonUnit);
        givenFigure->style().setWidth(kPolygonLineWidth);
        givenFigure->propagateStyle();
        // Snapping can stretch a quadrilateral's box past the grid's width; such a figure
        // could not stay on the grid wherever it is placed.
        int minX, maxX, minY, maxY;
        givenBounds(minX, maxX, minY, maxY);
        if (maxX - minX <= 2 * kGridLimit && maxY - minY <= 2 * kGridLimit)
            return true;
    }
    givenFigure.reset();
    return false;
}

// Centred on the origin for a dilation; otherwise one edge of the box 3 to 5 units from the
// origin on each axis, toward a random corner, and never past the grid.
void MTransformationsGenerator::placeGivenPolygon()
{
    int minX, maxX, minY, maxY;
    givenBounds(minX, maxX, minY, maxY);
    int dx, dy;
    if (transformationKind == Dilation) {
        // Integer halving keeps the shift whole, so the vertices stay on grid points: a box from 2
        // to 5 moves by -2 - 1 = -3 and then lies from -1 to 2.
        dx = -minX - (maxX - minX) / 2;
        dy = -minY - (maxY - minY) / 2;
    } else {
        if (percentChance(50))
            dx = kGridLimit - maxX - randomInt(0, 2);
        else
            dx = randomInt(0, 2) - kGridLimit - minX;
        if (percentChance(50))
            dy = kGridLimit - maxY - randomInt(0, 2);
        else
            dy = randomInt(0, 2) - kGridLimit - minY;
        // A wide box put near one edge can stick out at the other: for a box from 0 to 10 the
        // shift 5 - 10 - 2 = -7 would put the left edge at -7, and the clamp makes it -5. The
        // lower limit can't exceed the upper one, since makeGivenPolygon accepts boxes of at most
        // 10 units.
        dx = qBound(-kGridLimit - minX, dx, kGridLimit - maxX);
        dy = qBound(-kGridLimit - minY, dy, kGridLimit - maxY);
    }
    givenFigure->translateBy(dx, dy);
}

// Needs transformationKind to be set, since the placing of a polygon and the ban on the origin for
// a point depend on it. The identity values are read after placing, so they describe the figure
// where it stands.
bool MTransformationsGenerator::makeGivenFigure(qint32& id1, qint32& id2, qint32& id3,
                                                MAttemptBudget& budget)
{
    const V& o = *options;
    const qint32 allowed[4] = {0, o.useSinglePoint, o.useTriangles, o.useQuadrilaterals};
    int figure = 0;
    while (!figure) {
        if (!budget.spend())
            return false;
        const int f = randomInt(SinglePoint, Quadrilateral);
        if (allowed[f])
            figure = f;
    }
    if (figure == SinglePoint) {
        // A point the transformation leaves where it is would make its own image.
        const bool originFixed =
            transformationKind == Rotation || transformationKind == Dilation ||
            (transformationKind == Reflection && o.reflectionLines == V::AxesOnly);
        int x = 0, y = 0;
        do {
            if (!budget.spend())
                return false;
            y = randomInt(-kGridLimit, kGridLimit);
            x = randomInt(-kGridLimit, kGridLimit);
        } while (x == 0 && y == 0 && originFixed);
        givenFigure = std::make_unique<MPolygon>(CString("Original Polygon"));
        givenFigure->addVertex(MPoint(x, y));
    } else {
        // Triangle is 2 and Quadrilateral is 3, so the vertex count is one more than the figure's
        // number.
        if (!makeGivenPolygon(figure + 1, budget))
            return false;
        placeGivenPolygon();
    }
    vertexLetters = randomLetterRun(4, CString());
    if (vertexLetters.length() != 4)
        return false;
    givenFigure->vertexCodes(id1, id2, id3);
    return true;
}

// Picks a mirror line that keeps the image on the grid and, for a lone point, moves it. The
// figure's box limits the free vertical and horizontal lines; the axes and the diagonals need no
// limit, because they map the square grid onto itself.
bool MTransformationsGenerator::pickReflection(MAttemptBudget& budget)
{
    int minX, maxX, minY, maxY;
    givenBounds(minX, maxX, minY, maxY);
    const bool lonePoint = givenFigure->sideCount() == 1;
    const MPoint point = givenFigure->vertex(1);
    while (budget.spend()) {
        if (options->reflectionLines == V::AxesOnly) {
            if (percentChance(50) && (minY != 0 || maxY != 0))
                mirrorLine = MSimpleLineSegment(-kMirrorReach, 0, kMirrorReach, 0);
            else
                mirrorLine = MSimpleLineSegment(0, -kMirrorReach, 0, kMirrorReach);
        } else if (options->reflectionLines == V::WithDiagonals && percentChance(35)) {
            if (percentChance(50))
                mirrorLine = MSimpleLineSegment(0, 0, kMirrorReach, kMirrorReach);
            else
                mirrorLine = MSimpleLineSegment(0, 0, kMirrorReach, -kMirrorReach);
        } else if (percentChance(50)) {
            int t = 0;
            do {
                if (!budget.spend())
                    return false;
                // Reflection in x = t sends x to 2t - x, so the image fits when 2t lies between
                // maxX - 5 and minX + 5. Division toward zero rounds both limits inward, as the
                // first is never above 0 and the second never below: a box from 2 to 5 allows t
                // from 0 to 3, with the image at -5 to -2 for t = 0 and at 1 to 4 for t = 3.
                t = randomInt((maxX - kGridLimit) / 2, (minX + kGridLimit) / 2);
            } while (minX == maxX && t == minX);
            mirrorLine = MSimpleLineSegment(t, -kMirrorReach, t, kMirrorReach);
        } else {
            int t = 0;
            do {
                if (!budget.spend())
                    return false;
                t = randomInt((maxY - kGridLimit) / 2, (minY + kGridLimit) / 2);
            } while (minY == maxY && t == minY);
            mirrorLine = MSimpleLineSegment(-kMirrorReach, t, kMirrorReach, t);
        }
        // A lone point on its mirror line would be its own image.
        if (!lonePoint)
            return true;
        const MPoint a = mirrorLine.startPoint(), b = mirrorLine.endPoint();
        // Zero when the point is on the line: for (2, 2) and the line from (0, 0) to (100, 100) it
        // is 100 * 2 - 100 * 2 = 0, and another line is drawn.
        const double cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        if (std::fabs(cross) > 1e-9)
            return true;
    }
    return false;
}

// An enlargement by half steps from 1.5 while the image stays within the grid, else 1/2 or
// 1/4; often written as a decimal.
void MTransformationsGenerator::pickDilation()
{
    int minX, maxX, minY, maxY;
    givenBounds(minX, maxX, minY, maxY);
    const int t = std::max({std::abs(minX), std::abs(maxX), std::abs(minY), std::abs(maxY)});
    if (t > 0 && 3 * t <= 2 * kGridLimit && percentChance(90)) {
        // n counts halves: t = 2 gives 3 to 5, so factors of 1.5 to 2.5 and a farthest coordinate
        // of at most 5; t = 3 leaves 1.5 alone, and from t = 4 the figure shrinks.
        const int n = randomInt(3, 2 * kGridLimit / t);
        scaleFactor = MExpression(n) / MExpression(2);
    } else {
        scaleFactor = MExpression(percentChance(50) ? "1/2" : "1/4");
    }
    scaleFactor.simplify(kSimplifyExpand);
    double k = 1;
    scaleFactor.evaluate(k);
    if ((k < 1 && percentChance(50)) || (k > 1 && percentChance(80)))
        scaleFactor = MExpression(k);
}

// Draws the numbers for the current kind around the given figure, which must already be placed.
// The two identity values hold dx and dy, the codes of the mirror line's ends, the angle and 0, or
// the factor in thousandths and 0 (1.5 gives 1500). makeWrongChoice calls this too and drops them.
bool MTransformationsGenerator::pickTransformation(qint32& id4, qint32& id5, MAttemptBudget& budget)
{
    int minX, maxX, minY, maxY;
    givenBounds(minX, maxX, minY, maxY);
    id4 = id5 = 0;
    switch (transformationKind) {
    case Translation: {
        int dx = 0, dy = 0;
        do {
            if (!budget.spend())
                return false;
            // A box from -1 to 2 may move by -4 to 3. A shift of 0 on both axes is refused, since
            // the image would be the given figure.
            dx = randomInt(-kGridLimit - minX, kGridLimit - maxX);
            dy = randomInt(-kGridLimit - minY, kGridLimit - maxY);
        } while (dx == 0 && dy == 0);
        translation = MVector(dx, dy);
        id4 = dx;
        id5 = dy;
        break;
    }
    case Reflection:
        if (!pickReflection(budget))
            return false;
        id4 = pointCode(mirrorLine.startPoint());
        id5 = pointCode(mirrorLine.endPoint());
        break;
    case Rotation:
        // Half of the draws keep the half turn, which needs no direction; -90 is the clockwise
        // quarter turn.
        rotationAngle = 180;
        if (!percentChance(50)) {
            rotationAngle = 90;
            if (options->rotationDirection == V::Clockwise ||
                (options->rotationDirection == V::EitherDirection && percentChance(50)))
                rotationAngle = -90;
        }
        id4 = rotationAngle;
        break;
    case Dilation: {
        pickDilation();
        double k = 0;
        scaleFactor.evaluate(k);
        id4 = roundToInt(1000 * k);
        break;
    }
    default:
        return false;
    }
    setImageLetters();
    return true;
}

void MTransformationsGenerator::setImageLetters()
{
    const int n = givenFigure ? givenFigure->sideCount() : 0;
    if (transformationKind == Reflection && n >= 3) {
        // Vertex i of a reflected polygon is the image of vertex i + 1.
        imageLetters = CString();
        // For the letters ABC the indices 1, 2, 0 give BCA.
        for (int i = 1; i <= n; ++i)
            imageLetters += vertexLetters.charAt(i % n);
    } else if (n == 1) {
        imageLetters = CString(vertexLetters.charAt(0));
    } else {
        imageLetters = vertexLetters;
    }
}

// Transforms a fresh copy, so the given figure survives for the next choice. The kind and its own
// vector, line, angle or factor must be set before; what other kinds left in their members is
// ignored.
void MTransformationsGenerator::makeImage()
{
    imageFigure = std::make_unique<MPolygon>(*givenFigure);
    switch (transformationKind) {
    case Translation:
        imageFigure->translate(translation);
        break;
    case Reflection:
        imageFigure->reflect(mirrorLine);
        break;
    case Rotation:
        imageFigure->rotate(MPoint(0, 0), rotationAngle);
        // Quarter turns keep lattice points on the lattice; the snap only drops rounding noise.
        imageFigure->snapVerticesToGrid(1, 1);
        break;
    case Dilation: {
        double k = 1;
        scaleFactor.evaluate(k);
        // There is no snap here: a factor of 1.5 takes 3 to 4.5, which must stay.
        imageFigure->scale(k);
        break;
    }
    default:
        break;
    }
}

void MTransformationsGenerator::setWorkingFigure(const MPolygon& figure, const CString& letters)
{
    givenFigure = std::make_unique<MPolygon>(figure);
    vertexLetters = letters;
}

void MTransformationsGenerator::setWorkingTranslation(int dx, int dy)
{
    transformationKind = Translation;
    translation = MVector(dx, dy);
    setImageLetters();
    makeImage();
}

void MTransformationsGenerator::setWorkingReflection(const MSimpleLineSegment& mirror)
{
    transformationKind = Reflection;
    mirrorLine = mirror;
    setImageLetters();
    makeImage();
}

void MTransformationsGenerator::setWorkingRotation(int degrees)
{
    transformationKind = Rotation;
    rotationAngle = degrees;
    setImageLetters();
    makeImage();
}

void MTransformationsGenerator::setWorkingDilation(const MExpression& factor)
{
    transformationKind = Dilation;
    scaleFactor = factor;
    setImageLetters();
    makeImage();
}

// Repeats the whole chain until neither the statement nor the answer is crowded. A crowded round
// starts over with a new kind and figure, while a step that fails ends the search at once.
bool MTransformationsGenerator::prepareQuestion(MMathList& statement, MMathList& answer,
                                                qint32 ids[6], MAttemptBudget& budget)
{
    while (budget.spend()) {
        workGraph.reset();
        answerShape.reset();
        givenFigure.reset();
        imageFigure.reset();
        statement.clear();
        answer.clear();
        transformationKind = pickTransformationKind(budget);
        if (!transformationKind)
            return false;
        ids[0] = transformationKind;
        if (!makeGivenFigure(ids[1], ids[2], ids[3], budget) ||
            !pickTransformation(ids[4], ids[5], budget))
            return false;
        makeImage();
        buildStatementAndAnswer(statement, answer);
        if (!crowdedStatement && !crowdedAnswer)
            return true;
    }
    return false;
}

// Redraws the transformation until its image can serve as a wrong choice; false means an image
// already shown or a step that ran out of attempts. makeQuestion must have put the right image
// first in shownImages, as front() needs an entry.
bool MTransformationsGenerator::makeWrongChoice(MMathList& choice, bool forced,
                                                MAttemptBudget& budget)
{
    int draws = 0;
    while (budget.spend()) {
        if (++draws > kDrawsBeforeForcing)
            forced = true;
        // The switches can leave too few different images: counterclockwise rotations alone give
        // two, by 90 and 180 degrees, and one of them is the answer. Forcing draws from kinds 1 to
        // 3, leaving dilations out; the settings for mirror lines and turning direction still
        // hold.
        transformationKind =
            forced ? randomInt(Translation, Rotation) : pickTransformationKind(budget);
        qint32 unused4 = 0, unused5 = 0;
        if (!transformationKind || !pickTransformation(unused4, unused5, budget))
            return false;
        makeImage();
        // Images are compared as the page shows them, each letter at its point: a reflection
        // lists its vertices from another one than a rotation does, so one lettered image can
        // come as two different lists or drawings.
        const QByteArray shown = shownImageKey();
        // A rule is compared with the right image alone, so two wrong rules may share an image. In
        // the other tasks the image itself is the choice, and a repeated one would be a repeated
        // choice.
        if (options->questionKind == V::WriteRule) {
            // A wrong rule never takes the figure to the right image.
            if (shown == shownImages.front() || imageFigure->isEqualShape(correctImage))
                continue;
        } else if (shownImages.contains(shown)) {
            // Refused as a choice equal to one already offered is.
            return false;
        }
        choice.clear();
        const bool drawn = options->questionKind == V::GraphImage;
        const QByteArray image = drawn ? imageKey() : QByteArray();
        if (drawn && crowdedImages.contains(image))
            continue;
        buildAnswer(choice);
        if (crowdedAnswer) {
            if (drawn)
                crowdedImages.insert(image);
            continue;
        }
        shownImages.append(shown);
        return true;
    }
    return false;
}

// Sorting makes the vertex order irrelevant: A, B, C and B, C, A with the same points give one
// key. Coordinates become whole thousandths, 1.5 turning into 1500, so tiny rounding noise doesn't
// split equal images.
QByteArray MTransformationsGenerator::shownImageKey() const
{
    QList<QByteArray> vertices;
    for (int i = 1; i <= imageFigure->sideCount(); ++i) {
        const MPoint p = imageFigure->vertex(i);
        vertices << QByteArray(1, imageLetters.charAt(i - 1)) + ' ' +
                        QByteArray::number(qint64(std::llround(p.x * 1000))) + ' ' +
                        QByteArray::number(qint64(std::llround(p.y * 1000)));
    }
    std::sort(vertices.begin(), vertices.end());
    return vertices.join(';');
}

// Unlike shownImageKey this keeps the vertex order, so the same lettered points listed from
// another corner give a different key.
QByteArray MTransformationsGenerator::imageKey() const
{
    QByteArray key(imageLetters.text());
    key.append('\0');
    QBuffer buffer(&key);
    // Append makes writing start after the letters; from position 0 the polygon's bytes would
    // overwrite them.
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    CArchive ar(&buffer, CArchive::Store);
    // Storing only reads the polygon; serialize serves both directions.
    imageFigure->serialize(ar);
    ar.detachDevice();
    return key;
}

// Makes the right answer first as choice 0, then the wrong choices from position 1 on. Returns
// null without a dialog or when either part fails; a question already begun is then deleted by its
// unique_ptr.
MQuestion* MTransformationsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    crowdedImages.clear();
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {};
    if (!prepareQuestion(statement, answer, ids, budget)) {
        workGraph.reset();
        answerShape.reset();
        givenFigure.reset();
        imageFigure.reset();
        return nullptr;
    }
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids, prompt.text());
    setStatementAndAnswer(*question, std::move(statement), answer);
    if (workGraph) {
        auto* container = new MShape("Container Shape");
        container->addElement(workGraph.release());
        question->takeWorkShape(container);
        question->setAlwaysShowWorkShape(1);
    }
    if (answerShape)
        question->takeAnswerShape(answerShape.release());
    // Both copies are taken before the first wrong choice, which overwrites imageFigure.
    correctImage = *imageFigure;
    shownImages = {shownImageKey()};

    // Counts calls over the whole question, so forcing starts with the 21st call whichever
    // position is being filled.
    int attempts = 0;
    int next = 1;
    const auto wrong = [this, &attempts, &budget](MMathList& candidate) {
        return makeWrongChoice(candidate, ++attempts > kWrongChoiceAttemptsBeforeForcing, budget);
    };
    const bool filled = fillChoicesByLoop(*question, next, wrong, budget);
    givenFigure.reset();
    imageFigure.reset();
    crowdedImages.clear();
    shownImages.clear();
    if (!filled)
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
