/*
 * Makes one question on the area of a regular polygon. makeProblem settles the given measure and
 * the side count, computeMeasures draws one length and derives the others and the area by
 * trigonometry, and the statement is then built as a labelled drawing or as lines of text. Wrong
 * choices come from running computeMeasures again with the same side count, which overwrites the
 * measure members; the ids, statement and answer must therefore be taken before the choice loop
 * starts.
 */
#include "MAreaRegularPolygonsGenerator.h"

#include "ExactTrigValues.h"
#include "ExpressionShortcuts.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MPolygon.h"
#include "NumericHelpers.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "SmallTextHelpers.h"
#include "TopicQuestions.h"

#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MAreaRegularPolygonsGenerator, "CObject", 1)

namespace {

using V = MAreaRegularPolygonsValues;

constexpr double kDegrees = M_PI / 180;
constexpr int kIntegerKind = 3;
constexpr int kLabelPoints = 9;
// The drawn polygon: sides of this length, scaled to the width and shrunk into the box.
constexpr double kDrawnSide = 300;
constexpr double kDrawnWidth = 2000;
constexpr double kMaxHeight = 1728;
constexpr double kMaxWidth = 2160;
// How far a label on the apothem or radius keeps from its segment (clear of the centre's dot),
// and from the polygon's sides.
constexpr double kLabelGap = 40;
constexpr double kInsideMargin = 10;
// Where along the apothem and the radius their value goes, from the centre; when it does not fit
// there, nearer the centre by steps, and at last beside the centre on the far side, where a
// triangle leaves room for a value written as a fraction.
constexpr double kApothemShare = 0.4;
constexpr double kRadiusShare = 0.45;
constexpr double kShareStep = 0.05;
constexpr double kSmallestShare = -0.61;

bool isSpecialAngle(double degrees)
{
    // These are the angles of the triangle, square and hexagon: (180 - 360 / n) / 2 is 30, 45 and
    // 60 for n = 3, 4 and 6.
    return almostEqual(degrees, 30, 4) || almostEqual(degrees, 45, 4) ||
           almostEqual(degrees, 60, 4);
}

MExpression exactFunction(int function, double degrees)
{
    if (isSpecialAngle(degrees)) {
        MExpression exact;
        if (exactTrigValue(function, exact, std::round(degrees), true))
            return exact;
    }
    const double value =
        function == 0 ? std::sin(degrees * kDegrees) : std::tan(degrees * kDegrees);
    return MExpression(value);
}

MMathList measureLine(const char* name, const MExpression& value)
{
    MMathList line{MMathObject(CString(name))};
    line.append(MMathObject(value));
    return line;
}

} // namespace

MAreaRegularPolygonsGenerator::MAreaRegularPolygonsGenerator()
{
    setTexts();
}

MAreaRegularPolygonsGenerator::~MAreaRegularPolygonsGenerator() = default;

const char* MAreaRegularPolygonsGenerator::directionsFor(int exact)
{
    return exact ? "Find the area of each regular polygon.  Leave your answer in simplest form."
                 : "Find the area of each regular polygon.  Round your answer to the nearest "
                   "tenth if necessary.";
}

const char* MAreaRegularPolygonsGenerator::descriptionFor(int given)
{
    switch (given) {
    case V::ApothemAndSide:
        return "Area of Regular Polygons Given Apothem and Side";
    case V::Apothem:
        return "Area of Regular Polygons Given Apothem (Special Right Triangles Required)";
    case V::Side:
        return "Area of Regular Polygons Given Side (Special Right Triangles Required)";
    case V::Radius:
        return "Area of Regular Polygons Given Diagonal (Special Right Triangles Required)";
    default:
        return "Area of Regular Polygons Given Any One Measurement (Special Right Triangles "
               "Required)";
    }
}

MExpression MAreaRegularPolygonsGenerator::exactTangent(double degrees)
{
    return exactFunction(2, degrees);
}

MExpression MAreaRegularPolygonsGenerator::exactSine(double degrees)
{
    return exactFunction(0, degrees);
}

void MAreaRegularPolygonsGenerator::setTexts()
{
    const V& values = options ? static_cast<const V&>(*options) : static_cast<const V&>(*this);
    setTopicDirections(directionsFor(values.exactAnswer));
    // makeProblem clamps the measure to the same range, so the description and the problem agree
    // even for a value outside it.
    setDescription(descriptionFor(qBound(0, int(values.givenMeasure), 4)));
}

MQuestion* MAreaRegularPolygonsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    MAttemptBudget budget;
    resetQuestionState();
    MMathList statement, answer;
    makeProblem(statement, answer);
    const qint32 ids[6] = {sides, measureKind, qint32(apothem.hashValue()), 0, 0, 0};
    // Must precede the prompt, which is made from the topic directions this call refreshes.
    setTexts();
    const CString prompt = promptFromDirections(topicDirections());
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids, prompt.text());
    setStatementAndAnswer(*question, std::move(statement), answer);

    int next = 1;
    // The pool stays empty in this topic; dealing it keeps the order every topic follows.
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const auto wrong = [this](MMathList& candidate) {
        computeMeasures();
        candidate = makeAnswer();
        return true;
    };
    if (!fillChoicesByLoop(*question, next, wrong, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question),
                               TopicTrailingSpace::RaisedForMultipleChoice);
}

void MAreaRegularPolygonsGenerator::makeProblem(MMathList& statement, MMathList& answer)
{
    apothem = MExpression(0);
    side = MExpression(0);
    radius = MExpression(0);
    const int given = qBound(0, int(options->givenMeasure), 4);
    // AnyOne draws among the three single measures; the apothem-and-side pair is not part of it.
    measureKind = given == V::AnyOne ? randomInt(1, 3) : given;
    switch (measureKind) {
    case V::ApothemAndSide:
        // Never a square: its apothem is half its side, which gives the area away.
        sides = 3 + weightedPick7(18, 0, 18, 18, 18, 18);
        break;
    case V::Apothem:
    case V::Side:
        // The zero weights rule out four and five sides, leaving the triangle and the hexagon,
        // whose 30 and 60 degree angles have exact values. The radius case also admits the square.
        sides = 3 + weightedPick4(50, 0, 0);
        break;
    default:
        sides = 3 + weightedPick4(35, 30, 0);
        break;
    }
    // makeStatement shows a drawing whenever one exists, so none may be left over when a
    // description is wanted.
    drawing.reset();
    computeMeasures();
    if (!options->showDescription)
        makeDrawing();
    statement = makeStatement();
    drawing.reset();
    answer = makeAnswer();
}

void MAreaRegularPolygonsGenerator::computeMeasures()
{
    const int largest = kLargest;
    // The angle between a side and the radius at a vertex.
    const double theta = (180 - 360.0 / sides) / 2;
    // Half a side, the apothem and the radius form a right triangle: tan(theta) = apothem / (side
    // / 2) and sin(theta) = apothem / radius. The three cases below solve these from different
    // starting lengths.
    const MExpression tangent = exactTangent(theta);
    const MExpression sine = exactSine(theta);
    // The length drawn as a whole number need not be the one the question gives, so a given value
    // may itself be a radical.
    switch (randomInt(1, 3)) {
    case 1:
        apothem = randomNumber(largest / 2, largest, kIntegerKind, true, 0, 0, 0);
        radius = simplified(apothem / sine);
        side = simplified(MExpression(2) * apothem / tangent);
        break;
    case 2: {
        // Drawing half the side, from 4 to 8, makes the side an even whole number. In a triangle,
        // half 6 gives the apothem 2 sqrt(3) and the radius 4 sqrt(3).
        const MExpression half =
            randomNumber(largest / 4, largest / 2, kIntegerKind, true, 0, 0, 0);
        apothem = simplified(half * tangent);
        radius = simplified(apothem / sine);
        side = simplified(MExpression(2) * half);
        break;
    }
    default:
        radius = randomNumber(largest / 2, largest, kIntegerKind, true, 0, 0, 0);
        apothem = simplified(radius * sine);
        side = simplified(MExpression(2) * apothem / tangent);
        break;
    }
    apothem = simplified(apothem);
    // One factor for the three lengths keeps their ratios, so they still describe a regular
    // polygon. A square with apothem 8 and side 16 scaled by sqrt(2) has area 512 instead of 256.
    if (percentChance(15)) {
        MExpression factor = squareRootOf(percentChance(50) ? 2 : 3);
        if (percentChance(10))
            factor = squareRootOf(6);
        if (percentChance(25))
            factor = MExpression(1) / factor;
        apothem = simplified(apothem * factor);
        radius = simplified(radius * factor);
        side = simplified(side * factor);
    }
    const bool exactShown = options->exactAnswer && (sides == 3 || sides == 6);
    // Rounding comes before the area, so the answer follows from the numbers printed. A pentagon
    // with apothem 10 has a side of 14.53, given as 14.5, and the area 5 * 10 * 14.5 / 2 = 362.5;
    // the unrounded side would lead to 363.3. Exact triangles and hexagons keep their radicals.
    if (measureKind == V::ApothemAndSide && !exactShown) {
        apothem.roundValue(10);
        radius.roundValue(10);
        side.roundValue(10);
    }
    area = simplified(MExpression(sides) * apothem * side / MExpression(2));
}

void MAreaRegularPolygonsGenerator::makeDrawing()
{
    drawing = std::make_unique<MPolygon>(sides, kDrawnSide, CString());
    drawing->scaleToWidth(kDrawnWidth);
    drawing->shrinkToFit(0, kMaxHeight, kMaxWidth);
    drawing->alignRandomSide(30);
    // Read after scaling, shrinking and turning; a centre taken earlier might not match the final
    // vertices.
    const MPoint centre = drawing->centroid();
    if (measureKind == V::ApothemAndSide || measureKind == V::Apothem) {
        MLineSegment* segment = drawing->addCentreToSideSegment(sides, true);
        if (segment) {
            const MPoint foot = segment->endPoint();
            const MPoint first = drawing->vertex(1);
            // The bracket sits on vertex 1's side of the apothem; the value goes on the other
            // where it fits.
            const double dx = foot.x - centre.x, dy = foot.y - centre.y;
            // Cross product of centre-to-foot with foot-to-vertex 1: its sign tells on which side
            // of the apothem that vertex lies. With the foot in direction (1, 0) and vertex 1 at
            // (0, 1) from the foot it is 1, and false is passed as the preferred side.
            const double towardFirst = -dy * (first.x - foot.x) + dx * (first.y - foot.y);
            std::unique_ptr<MLabel> label(
                makeExpressionLabel(apothem, "", kLabelPoints, MFigureColours::Black));
            labelInside(*segment, *label, kApothemShare, towardFirst < 0);
            drawing->addRightAngleBracket(centre, foot, first, 0.8, MFigureColours::Red, CString());
        }
    }
    if (measureKind == V::ApothemAndSide || measureKind == V::Side) {
        std::unique_ptr<MLabel> label(
            makeExpressionLabel(side, "", kLabelPoints, MFigureColours::Black));
        // The index sides / 2 is 1 for a triangle and 3 for a hexagon, so it differs from the
        // index passed for the apothem's side, which is sides itself.
        drawing->labelSide(sides / 2, *label, 0, MLabel::ModeAlong, false);
    }
    if (measureKind == V::Radius) {
        drawing->addElement(new MPointElement(centre, CString()));
        auto* segment = new MLineSegment(centre, drawing->vertex(1), CString());
        drawing->addElement(segment);
        std::unique_ptr<MLabel> label(
            makeExpressionLabel(radius, "", kLabelPoints, MFigureColours::Black));
        labelInside(*segment, *label, kRadiusShare, true);
    }
}

bool MAreaRegularPolygonsGenerator::fitsInside(const MLabel& label) const
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // A label without bounds counts as not fitting, so labelInside moves on to its next place.
    if (!label.bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    const double m = kInsideMargin;
    // A regular polygon is convex, so a box whose four corners lie inside lies inside as a whole.
    for (const MPoint& corner : {MPoint(minX - m, minY - m), MPoint(maxX + m, minY - m),
                                 MPoint(maxX + m, maxY + m), MPoint(minX - m, maxY + m)}) {
        if (!drawing->containsPoint(corner))
            return false;
    }
    return true;
}

void MAreaRegularPolygonsGenerator::labelInside(MLineSegment& segment, const MLabel& label,
                                                double share, bool side)
{
    // Toward the centre the polygon is wider; beside a triangle's radius a fraction fits only
    // past the centre.
    for (double t = share; t > kSmallestShare; t -= kShareStep) {
        // Both sides of the segment are tried at one share before moving on; a share below 0 lies
        // beyond the centre.
        for (bool onSide : {side, !side}) {
            MLabel* placed = segment.addLabel(label, onSide, t, kLabelGap, MLabel::ModeCentred,
                                              CString(), false);
            if (!placed || fitsInside(*placed))
                return;
            // Removes the rejected trial, otherwise several copies of the value would stay on the
            // segment.
            segment.deleteElement(placed);
        }
    }
    // Nowhere clear: where the value goes by default.
    segment.addLabel(label, side, share, kLabelGap, MLabel::ModeCentred, CString(), false);
}

MMathList MAreaRegularPolygonsGenerator::makeStatement() const
{
    if (drawing)
        return MMathList(MMathObject(*drawing));
    MMathList list;
    list.appendLine(MMathList(MMathObject(polygonName(sides, false, false, true, true, false))));
    // These conditions repeat those of makeDrawing; a change to what a measure kind shows must be
    // made in both.
    if (measureKind == V::ApothemAndSide || measureKind == V::Apothem)
        list.appendLine(measureLine("apothem = ", apothem));
    if (measureKind == V::ApothemAndSide || measureKind == V::Side)
        list.appendLine(measureLine("side = ", side));
    if (measureKind == V::Radius)
        list.appendLine(measureLine("radius = ", radius));
    return list;
}

MMathList MAreaRegularPolygonsGenerator::makeAnswer() const
{
    // Rounds a copy, leaving area as computed. With exact answers a pentagon of apothem 9.3 and
    // side 13.5 shows 313.875, not 313.9.
    MExpression shown = area;
    if (!options->exactAnswer)
        shown.roundValue(10);
    return MMathList(MMathObject(shown));
}
