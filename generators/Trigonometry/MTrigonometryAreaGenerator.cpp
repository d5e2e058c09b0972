#include "MTrigonometryAreaGenerator.h"

#include "FigureHelpers.h"
#include "IdentityPacking.h"
#include "LabelInk.h"
#include "LineCalculations.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MPolygon.h"
#include "MPresetGenerator.h"
#include "MTriangle.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "SmallTextHelpers.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MTrigonometryAreaGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MTrigonometryAreaGenerator, MTrigonometryAreaOptions::presetClasses())

namespace {

// How far every label's printed ink keeps off the sides' ink: the crossing test sees nominal
// boxes, and an angle's measure wedged by its box touches a side with its degree sign or digits.
constexpr double kInkClearance = 5;

using V = MTrigonometryAreaValues;

constexpr double kDegrees = M_PI / 180;
constexpr char kDirections[] =
    "Find the area of each figure.  Round your answer to the nearest tenth.";
constexpr char kPrompt[] = "Find the area of: ";
constexpr char kDegreeSign[] = "\xC2\xB0";
constexpr char kSquared[] = "\xC2\xB2";
// A wide angle's measure has its printed ink wedged between the arms: a box pushed out along the
// bisector of a wide angle reaches sideways over the arms, while a narrow angle's wedge lies so
// far out that the measure would stand nearer another corner.
constexpr int kWideAngle = 60;
constexpr double kInkInAngleDistance = 20;
// The ink of a wide angle's measure keeps this far from the third side.
constexpr int kThirdSideRoom = 20;
// A measure wedged deep into its angle along a short side comes near the side's other end, where
// a reader takes it for that corner's: its centre stands this much nearer its own corner than
// any other, or the figure is drawn again.
constexpr double kCornerMargin = 100;
constexpr int kPlacementCentred = MLabel::Centred;
constexpr int kPlacementBelow = MLabel::StartsAtAnchor | MLabel::CentredVertically;
constexpr double kDrawnWidth = 2000;
constexpr double kDrawnPolygonSide = 100;
// The perimeter caption sits this far below the polygon's lowest point.
constexpr double kCaptionGap = 300;
constexpr int kDescriptionWidth = 4752;
// Within this many degrees of a right angle the tangent is too large to make a plausible wrong
// choice.
constexpr int kNoTangentNearRight = 5;

} // namespace

MTrigonometryAreaGenerator::MTrigonometryAreaGenerator() = default;

MTrigonometryAreaGenerator::~MTrigonometryAreaGenerator() = default;

int MTrigonometryAreaGenerator::largestNumber(int position)
{
    return ::sizeOfNumbers(position, {3, 5, 8, 10, 12, 14, 20, 50, 100, 250});
}

CString MTrigonometryAreaGenerator::descriptionFor(int questionKind, int figureFormat)
{
    static const char* const kDescriptions[4] = {
        "Area of a Triangle from SAS", "Area of a Regular Polygon Given Side Length",
        "Area of a Regular Polygon from Perimeter", "Area of a Regular Polygon, Trig. Required"};
    CString description(kDescriptions[qBound(0, questionKind, 3)]);
    if (figureFormat == 1)
        description += ", Description Given";
    return description;
}

CString MTrigonometryAreaGenerator::polygonPhrase(int n)
{
    if (n == 3)
        return "An equilateral triangle";
    if (n == 4)
        return "A square";
    return "A regular " + polygonName(n, false, false, false, false, false);
}

double MTrigonometryAreaGenerator::triangleArea(int a, int b, int angle)
{
    return 0.5 * a * b * std::sin(angle * kDegrees);
}

double MTrigonometryAreaGenerator::polygonArea(int n, int s)
{
    return n * double(s) * s / (4 * std::tan(180.0 / n * kDegrees));
}

CString MTrigonometryAreaGenerator::lengthText(int length) const
{
    CString text;
    text.format("%i%s", length, units.text());
    return text;
}

MMathList MTrigonometryAreaGenerator::makeAreaChoice(double value) const
{
    // MNumber prints a whole value without its decimal part.
    const MExpression shown(MNumber(roundToFraction(std::fabs(value), 10)));
    return makeExpressionWithUnit(shown, units.isEmpty() ? CString() : units.mid(1) + kSquared);
}

void MTrigonometryAreaGenerator::drawNumbers()
{
    if (kind == 0) {
        sideA = randomInt(largest / 3, largest);
        sideB = randomInt(largest / 3, largest);
        angleC = roundNumberRandomly(randomInt(10, 170), 20);
        const double x = sideA, y = sideB, angle = angleC * kDegrees;
        area = 0.5 * x * y * std::sin(angle);
        addDeferredChoice(makeAreaChoice(x * y * std::sin(angle)));
        addDeferredChoice(makeAreaChoice(0.5 * x * y * std::cos(angle)));
        if (std::abs(angleC - 90) > kNoTangentNearRight)
            addDeferredChoice(makeAreaChoice(0.5 * x * y * std::tan(angle)));
    } else {
        sides = randomInt(3, 12);
        side = randomInt(largest / 3, largest);
        const double n = sides, s2 = double(side) * side, half = 180.0 / sides * kDegrees;
        area = n * s2 / (4 * std::tan(half));
        addDeferredChoice(makeAreaChoice(n * s2 / (2 * std::tan(half))));
        addDeferredChoice(makeAreaChoice(n * s2 / (4 * std::cos(half))));
        addDeferredChoice(makeAreaChoice(n * s2 / (4 * std::sin(half))));
    }
}

namespace {

// Whether the label's centre stands nearer vertex 1, whose angle it measures, than the other
// two vertices, by the margin.
bool standsByFirstVertex(const MLabel& label, const MTriangle& triangle)
{
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!label.bounds(0, 0, left, right, bottom, top, false))
        return false;
    const MPoint centre((left + right) / 2.0, (bottom + top) / 2.0);
    const auto distanceTo = [&](const MPoint& p) {
        return std::hypot(centre.x - p.x, centre.y - p.y);
    };
    const double own = distanceTo(triangle.vertex(1));
    return own + kCornerMargin <= distanceTo(triangle.vertex(2)) &&
           own + kCornerMargin <= distanceTo(triangle.vertex(3));
}

} // namespace

void MTrigonometryAreaGenerator::makeAreaFigure()
{
    measureNamesItsCorner = true;
    if (kind == 0) {
        // Side 3 (vertex 3 to vertex 1) has length b, side 1 (vertex 1 to vertex 2) length a,
        // and C is the angle at vertex 1 between them.
        auto triangle =
            std::make_unique<MTriangle>(double(sideB), double(angleC), double(sideA), CString());
        triangle->scaleToWidth(kDrawnWidth);
        triangle->shrinkToFit(0, kDrawnWidth, kDrawnWidth);
        triangle->alignRandomSide(30);
        triangle->labelSide(1, MLabel(lengthText(sideA), MPoint(0, 0), kPlacementCentred), 0.0,
                            MLabel::ModeAlong, false);
        triangle->labelSide(3, MLabel(lengthText(sideB), MPoint(0, 0), kPlacementCentred), 0.0,
                            MLabel::ModeAlong, false);
        if (angleC == 90) {
            triangle->addRightAngleMark(1, 1.0, MFigureColours::Red);
        } else {
            CString text;
            text.format("%i%s", angleC, kDegreeSign);
            const bool wide = angleC >= kWideAngle;
            const MLabel measure(text, MPoint(0, 0), kPlacementCentred);
            MLabel* label =
                triangle->labelAngle1(measure, 0, wide ? kInkInAngleDistance : 0.0,
                                      wide ? MLabel::ModeInkInAngle : MLabel::ModeAlong, false);
            // A flat triangle has no room inside its wide corner: the measure then stands
            // against the vertex outside the corner, where the third side cannot reach it.
            int left = 0, right = 0, bottom = 0, top = 0;
            if (wide && label && label->bounds(0, 0, left, right, bottom, top, true) &&
                segmentCrossesBox(triangle->vertex(2), triangle->vertex(3), left - kThirdSideRoom,
                                  right + kThirdSideRoom, bottom - kThirdSideRoom,
                                  top + kThirdSideRoom)) {
                const CString name = label->name();
                triangle->deleteElement(label);
                label = triangle->addAngleLabelAt(measure, triangle->vertex(3), triangle->vertex(1),
                                                  triangle->vertex(2), kInkInAngleDistance,
                                                  MLabel::ModeInkInAngle, name, 1, 0);
            }
            measureNamesItsCorner = label && standsByFirstVertex(*label, *triangle);
        }
        figure = std::move(triangle);
        return;
    }
    auto polygon = std::make_unique<MPolygon>(sides, kDrawnPolygonSide, CString());
    polygon->scaleToWidth(kDrawnWidth);
    if (kind == 1) {
        polygon->labelSide(sides, MLabel(lengthText(side), MPoint(0, 0), kPlacementCentred), 0.0,
                           MLabel::ModeAlong, false);
    } else {
        polygon->alignCorner(1);
        polygon->translateBy(0, kCaptionGap);
        CString text;
        text.format("Perimeter = %i%s", sides * side, units.text());
        auto* caption = new MLabel(text, MPoint(0, 0), kPlacementBelow);
        centerHorizontallyOn(*polygon, *caption);
        polygon->addElement(caption);
    }
    figure = std::move(polygon);
}

CString MTrigonometryAreaGenerator::describeFigure() const
{
    CString text;
    if (kind == 0) {
        text.format("A triangle with two sides that measure %i%s and %i%s with an included "
                    "angle of %i%s.",
                    sideA, units.text(), sideB, units.text(), angleC, kDegreeSign);
        return text;
    }
    const CString name = polygonPhrase(sides);
    if (kind == 1) {
        const char* form =
            randomInt(1, 2) == 1 ? "%s measuring %i%s on each side." : "%s %i%s on each side.";
        text.format(form, name.text(), side, units.text());
    } else {
        text.format("%s with a perimeter of %i%s.", name.text(), sides * side, units.text());
    }
    return text;
}

bool MTrigonometryAreaGenerator::makeAreaProblem(MMathList& statement, MMathList& answer,
                                                 qint32 ids[6], MAttemptBudget& budget)
{
    const MTrigonometryAreaOptions& o = *options;
    sideA = sideB = angleC = sides = side = 0;
    units = CString();
    figure.reset();
    if (o.useUnits)
        units = " " + randomLengthUnit();
    const int questionKind = qBound(0, int(o.questionKind), 3);
    kind = questionKind == V::PolygonEither ? randomInt(1, 2) : questionKind;
    for (;;) {
        if (!budget.spend())
            return false;
        if (figure) {
            resetQuestionState();
            figure.reset();
        }
        drawNumbers();
        if (o.figureFormat == 0)
            makeAreaFigure();
        if (!figure || (measureNamesItsCorner && !figure->crosses(0, false) &&
                        labelsClearOfInk(*figure, kInkClearance)))
            break;
    }
    if (figure) {
        statement = MMathList(MMathObject(static_cast<const MShape&>(*figure)));
        figure.reset();
    } else {
        statement = MMathList(MMathObject(describeFigure()));
        statement.wrapToWidth(kDescriptionWidth, nullptr);
    }
    answer = makeAreaChoice(area);
    int a = sideA, b = sideB;
    orderPair(a, b);
    ids[0] = packIdentity({{1000000, a}, {1000, b}, {1, angleC}});
    ids[1] = packIdentity({{1000, sides}, {1, side}});
    ids[2] = kind;
    ids[3] = ids[4] = ids[5] = 0;
    return true;
}

MQuestion* MTrigonometryAreaGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MTrigonometryAreaOptions& o = *options;
    largest = largestNumber(o.numberSize);
    resetQuestionState();
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {};
    if (!makeAreaProblem(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, kPrompt);
    setTopicDirections(kDirections);
    setDescription(descriptionFor(o.questionKind, o.figureFormat));
    setStatementAndAnswer(*question, std::move(statement), answer);

    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const double exact = area;
    const auto wrong = [this, exact](MMathList& candidate) {
        candidate = makeAreaChoice(
            randomSpacedValueNear(exact, 0.4, 0.1, 0.5, 0, std::max(3 * exact, 3.0), 0, 4));
        return true;
    };
    if (!fillChoicesByLoop(*question, next, wrong, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question),
                               TopicTrailingSpace::RaisedForMultipleChoice);
}
