#include "MTriangleMediansGenerator.h"

#include "ExpressionShortcuts.h"
#include "LabelMakers.h"
#include "LineCalculations.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MThreePointAngle.h"
#include "MTriangle.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "PointPrimitives.h"
#include "PointToSegmentDistance.h"
#include "RandomExpressions.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RandomPolygons.h"
#include "RandomTriangles.h"
#include "ThreadShuffle.h"
#include "TopicQuestions.h"

#include <algorithm>
#include <cmath>
#include <vector>

M_IMPLEMENT_SERIAL(MTriangleMediansGenerator, "CObject", 1)

namespace {

constexpr int kLabelPoints = 9;
// Inline alignment of a figure standing on its own line under the sentence.
constexpr int kFigureAlignment = 3;
constexpr int kLinearFormTries = 9;
constexpr int kNumericDenominator = 1000;
constexpr int kRatioDenominator = 100;
constexpr double kSameValue = 1e-9;
// The centroid's letter's ink stands this far off the lines of the two medians either side of it
// (their half pen in it), and at least as far off every side as a midpoint's letter stands off
// its own.
constexpr double kCentroidLetterClearance = 25;
constexpr double kSideClearance = 25;
// The centroid's letter stands beside its point, its ink no farther from it than this: a letter
// wedged deep into a narrow angle between two medians seems to name nothing.
constexpr double kCentroidLetterReach = 80;

// Which of the five lengths: s, h, m, p, q.
enum Length
{
    S = 0,
    H = 1,
    M = 2,
    P = 3,
    Q = 4
};

bool holdsValue(const std::vector<double>& values, double v)
{
    for (double known : values) {
        if (std::fabs(known - v) <= kSameValue * std::max(1.0, std::fabs(known)))
            return true;
    }
    return false;
}

// The ink box of a placed label (y up).
struct InkBox
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
};

// How far p stands from the box; 0 inside it.
double gapTo(const MPoint& p, const InkBox& box)
{
    const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
    const double dy = std::max({box.bottom - p.y, 0.0, p.y - box.top});
    return std::hypot(dx, dy);
}

// How far the segment from a to b stands from the box: 0 when it enters the box, else the nearer
// of its ends' gaps and the box corners' distances to it.
double gapTo(const MPoint& a, const MPoint& b, const InkBox& box)
{
    if (segmentCrossesBox(a, b, box.left, box.right, box.bottom, box.top))
        return 0;
    double gap = std::min(gapTo(a, box), gapTo(b, box));
    const MPoint corners[4] = {MPoint(box.left, box.bottom), MPoint(box.right, box.bottom),
                               MPoint(box.left, box.top), MPoint(box.right, box.top)};
    for (const MPoint& corner : corners)
        gap = std::min(gap, pointToSegmentDistance(corner, a, b));
    return gap;
}

} // namespace

MTriangleMediansGenerator::MTriangleMediansGenerator()
{
    setTopicDirections("Each figure shows a triangle with one or more of its medians.");
    setDescription("Triangle Medians: Side/Median Lengths, Solve for x");
}

MTriangleMediansGenerator::~MTriangleMediansGenerator() = default;

int MTriangleMediansGenerator::largestNumberFor(int position)
{
    return sizeOfNumbers(position, {6, 8, 10, 12, 14, 16, 20, 50, 100, 1000});
}

bool MTriangleMediansGenerator::randomSegmentValue(bool multipleOfThree, MAttemptBudget& budget,
                                                   MExpression& out) const
{
    const int complexity = options->complexity;
    while (budget.spend()) {
        const bool decimal = percentChance(complexity != 0 ? 20 : 40);
        MExpression value = randomNumberWithValue(1, largestNumber, decimal ? 1 : 3, nullptr, true,
                                                  0, 0, decimal ? 1 : 0);
        // Counted in tenths or units, so a decimal carries no binary remainder (9.8, never
        // 9.800000000000001).
        const int units = roundToInt(valueOf(value, std::nan("")) * (decimal ? 10 : 1));
        const int kept = multipleOfThree ? roundToMultiple(units, 3) : units;
        value = decimal ? MExpression(kept / 10.0) : MExpression(kept);
        // A segment of length 0 is no segment: drawn again whatever the complexity.
        const double v = valueOf(value, std::nan(""));
        if (std::isfinite(v) && v > 0) {
            out = value;
            return true;
        }
    }
    return false;
}

bool MTriangleMediansGenerator::makeLinearForms(const MExpression& a, const MExpression& b,
                                                const MExpression& k, MAttemptBudget& budget)
{
    for (int attempt = 0; attempt < kLinearFormTries && budget.spend(); ++attempt) {
        firstGiven =
            simplified(randomLinearExpressionFor(variable, variableValue, a, largestNumber, true));
        secondGiven =
            simplified(randomLinearExpressionFor(variable, variableValue, b, largestNumber, true));
        // The two forms must pin x down: their relation may not hold at every x.
        const MExpression relation = simplified(firstGiven - k * secondGiven);
        if (!relation.isRealConstant())
            return true;
    }
    return false;
}

bool MTriangleMediansGenerator::chooseMeasures(MAttemptBudget& budget)
{
    const int complexity = options->complexity;
    while (budget.spend()) {
        MExpression& s = lengths[S];
        MExpression& h = lengths[H];
        MExpression& m = lengths[M];
        MExpression& p = lengths[P];
        MExpression& q = lengths[Q];
        if (percentChance(40)) {
            if (!randomSegmentValue(false, budget, s))
                return false;
            h = simplified(s / MExpression(2));
            if (percentChance(50)) {
                if (!randomSegmentValue(true, budget, m))
                    return false;
                p = simplified(m / MExpression(3));
                q = simplified(MExpression(2) * p);
            } else {
                if (!randomSegmentValue(false, budget, q))
                    return false;
                p = simplified(q / MExpression(2));
                m = simplified(MExpression(3) * p);
            }
        } else {
            if (!randomSegmentValue(false, budget, h) || !randomSegmentValue(false, budget, p))
                return false;
            s = simplified(MExpression(2) * h);
            q = simplified(MExpression(2) * p);
            m = simplified(MExpression(3) * p);
        }
        // Every length ends within two decimal places, so a half such as 11/2 is written 5.5,
        // as the other lengths and the choices are.
        for (MExpression& length : lengths) {
            length = simplified(length);
            length.roundValue(kNumericDenominator);
        }

        if (complexity == 0) {
            // given, answer
            static const int sideForms[3][2] = {{H, H}, {H, S}, {S, H}};
            static const int medianForms[6][2] = {{P, Q}, {P, M}, {Q, P}, {Q, M}, {M, P}, {M, Q}};
            const int* pick = nullptr;
            if (kind == Side) {
                form = weightedPick3(30, 35);
                pick = sideForms[form];
            } else {
                form = randomInt(0, 5);
                pick = medianForms[form];
            }
            firstGiven = lengths[pick[0]];
            secondGiven = MExpression(0);
            answerValue = lengths[pick[1]];
            firstGiven.roundValue(kNumericDenominator);
            answerValue.roundValue(kNumericDenominator);
            return true;
        }

        if (!randomSegmentValue(false, budget, variableValue))
            return false;
        bool made = false;
        if (kind == Side) {
            form = percentChanceMissed(50) ? 0 : 1;
            made = form == 0 ? makeLinearForms(h, h, MExpression(1), budget)
                             : makeLinearForms(s, h, MExpression(2), budget);
            findIndex = randomInt(0, 2);
            answerValue = findIndex == 2 ? s : h;
        } else {
            form = weightedPick3(34, 33);
            if (form == 0)
                made = makeLinearForms(q, p, MExpression(2), budget);
            else if (form == 1)
                made = makeLinearForms(m, p, MExpression(3), budget);
            else
                made = makeLinearForms(q, m, MExpression(2) / MExpression(3), budget);
            findIndex = randomInt(0, 2);
            answerValue = findIndex == 0 ? p : (findIndex == 1 ? q : m);
        }
        if (complexity == 1)
            answerValue = variableValue;
        answerValue = simplified(answerValue);
        if (budget.exhausted())
            return false;
        if (!made)
            continue;
        if (firstGiven.exceedsMagnitude(largestNumber) ||
            secondGiven.exceedsMagnitude(largestNumber))
            continue;
        return true;
    }
    return false;
}

void MTriangleMediansGenerator::nameSegments(int firstVertex)
{
    const int v = firstVertex;
    const int next = cycleIndex(v, 1, 3);
    const int previous = cycleIndex(v, -1, 3);
    const CString vertex = vertexLetters.mid(v - 1, 1);
    const CString midpoint = midpointLetters.mid(v - 1, 1);
    const CString nextVertex = vertexLetters.mid(next - 1, 1);
    const CString previousVertex = vertexLetters.mid(previous - 1, 1);
    const CString names[6] = {
        midpoint + nextVertex,       // S1: half of the side
        midpoint + previousVertex,   // S2: the other half
        previousVertex + nextVertex, // S3: the side
        centroidLetter + midpoint,   // S4: centroid to midpoint
        vertex + centroidLetter,     // S5: vertex to centroid
        vertex + midpoint,           // S6: the median
    };
    // given 1, given 2 (-1 none), then the asked segment for the numeric forms; the others ask
    // by the find index.
    static const int numericSide[3][2] = {{0, 1}, {0, 2}, {2, 0}};
    static const int numericMedian[6][2] = {{3, 4}, {3, 5}, {4, 3}, {4, 5}, {5, 3}, {5, 4}};
    static const int solveSide[2][2] = {{0, 1}, {2, 0}};
    static const int solveMedian[3][2] = {{4, 3}, {5, 3}, {4, 5}};
    if (options->complexity == 0) {
        const int* row = kind == Side ? numericSide[form] : numericMedian[form];
        firstName = names[row[0]];
        secondName = CString();
        askedName = names[row[1]];
        return;
    }
    const int* row = kind == Side ? solveSide[form] : solveMedian[form];
    firstName = names[row[0]];
    secondName = names[row[1]];
    askedName = names[(kind == Side ? 0 : 3) + findIndex];
}

bool MTriangleMediansGenerator::buildFigure(int minimumMedians, MAttemptBudget& budget)
{
    int count = minimumMedians;
    while (count < 3 && percentChance(25))
        ++count;
    int vertices[3] = {1, 2, 3};
    shuffleIntsOnThread(vertices, 3);
    const bool markCentroid = kind == Median || (count > 1 && percentChance(40));
    nameSegments(vertices[0]);

    while (budget.spend()) {
        std::unique_ptr<MPolygon> drawn(randomTriangle(10, 20, 1, CString(), 30));
        if (!drawn)
            continue;
        auto* triangle = new MTriangle(*drawn);
        auto shape = std::make_unique<MShape>();
        shape->addElement(triangle);
        triangle->scaleToWidth(2000);
        triangle->shrinkToFit(0, 1440, 1440);
        triangle->alignRandomSide(40);
        triangle->labelVerticesWithLetters(vertexLetters, "", kLabelPoints, 30);
        std::vector<MPoint> ends;
        for (int i = 0; i < count; ++i) {
            const int v = vertices[i];
            MLineSegment* median = triangle->addMedian(v);
            MLineSegment* opposite = triangle->oppositeSide(v);
            if (!median || !opposite)
                return false;
            median->setColor(MFigureColours::Blue, nullptr, false);
            ends.push_back(median->startPoint());
            ends.push_back(median->endPoint());
            const std::unique_ptr<MLabel> letter(makeItalicLabel(
                midpointLetters.mid(v - 1, 1), kLabelPoints, MFigureColours::Black));
            opposite->addLabel(*letter, true, 0.5, 25, MLabel::ModeCentred, CString(), false);
        }
        if (markCentroid && !placeCentroidLetter(*triangle, ends))
            continue;
        if (shape->crosses(0, true))
            continue;
        figure = std::move(shape);
        return true;
    }
    return false;
}

// The centroid's letter is wedged by its printed ink (an italic letter's overhang reaches past its
// box toward an arm) into a free angle between the medians, the widest first. An angle wide at
// the centroid may still open towards a side close by, as in a flat triangle, where the letter
// would stand against that side or nearer a midpoint than the centroid and so seem to name it,
// and a narrow angle holds the letter only far out from the centroid: the letter takes the
// widest angle where it keeps clear of the sides, stands nearer the centroid than any other
// lettered point and within kCentroidLetterReach of it, and the figure is drawn again when none
// holds it.
bool MTriangleMediansGenerator::placeCentroidLetter(MTriangle& triangle,
                                                    const std::vector<MPoint>& ends) const
{
    const MPoint centroid = triangle.centroid();
    std::vector<MPoint> lettered = ends;
    for (int i = 1; i <= 3; ++i)
        lettered.push_back(triangle.vertex(i));
    const std::unique_ptr<MLabel> letter(
        makeItalicLabel(centroidLetter, kLabelPoints, MFigureColours::Black));
    for (const MThreePointAngle& angle :
         anglesAroundWidestFirst(centroid, ends.data(), int(ends.size()))) {
        MShape probe;
        const MLabel* placed =
            probe.addAngleLabelClearOfArms(*letter, angle, kCentroidLetterClearance, 0, CString());
        InkBox ink;
        if (!placed || !placed->bounds(0, 0, ink.left, ink.right, ink.bottom, ink.top, true))
            continue;
        const double own = gapTo(centroid, ink);
        bool holds = own <= kCentroidLetterReach;
        for (const MPoint& other : lettered)
            holds = holds && gapTo(other, ink) > own;
        for (int i = 1; i <= 3 && holds; ++i) {
            const MLineSegment* side = triangle.side(i);
            holds = side && gapTo(side->startPoint(), side->endPoint(), ink) >= kSideClearance;
        }
        if (holds) {
            triangle.addAngleLabelClearOfArms(*letter, angle, kCentroidLetterClearance, 0,
                                              CString());
            return true;
        }
    }
    return false;
}

bool MTriangleMediansGenerator::buildQuestion(MAttemptBudget& budget)
{
    const MTriangleMediansOptions& o = *options;
    askedName = firstName = secondName = CString();
    firstGiven = secondGiven = MExpression(0);
    form = -1;
    findIndex = 0;
    figure.reset();
    for (qint32& value : identityValues)
        value = 0;
    randomLetterRuns(3, vertexLetters, 3, midpointLetters, 1, centroidLetter, CString());
    variable = MExpression("x");
    kind = o.findLength == 2 ? randomInt(0, 1) : (o.findLength == 1 ? Median : Side);
    if (!chooseMeasures(budget))
        return false;
    if (!buildFigure(kind == Median ? 2 : 1, budget))
        return false;
    statement = makeStatement();
    answer = MMathList(MMathObject(answerValue));
    identityValues[0] = firstGiven.hashValue();
    identityValues[1] = answer.hashValue();
    identityValues[2] = secondGiven.hashValue();
    return true;
}

MMathList MTriangleMediansGenerator::makeStatement()
{
    MMathList sentence(MMathObject("Find "));
    if (options->complexity == 1)
        sentence.append(MMathObject(variable));
    else
        sentence.append(makeSegmentMeasureNotation(askedName));
    sentence.append(MMathObject(" if "));
    sentence.append(makeSegmentMeasureEquation(firstName, firstGiven, CString()));
    if (options->complexity != 0) {
        sentence.append(MMathObject(" and "));
        sentence.append(makeSegmentMeasureEquation(secondName, secondGiven, CString()));
    }
    MVerticalList lines;
    lines.addLine(sentence);
    lines.addLine(MMathObject(" "));
    figure->setInlineAlignment(kFigureAlignment);
    lines.addLine(MMathObject(static_cast<const MShape&>(*figure)));
    figure.reset();
    return MMathList(MMathObject(std::move(lines)));
}

void MTriangleMediansGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    static const char* const kinds[3] = {"Side Lengths", "Median Lengths", "Side/Median Lengths"};
    const int findLength = qBound(0, int(options->findLength), 2);
    CString description;
    switch (options->complexity) {
    case 0:
        description = CString("Triangle Medians: Finding ") + kinds[findLength];
        break;
    case 1:
        description = CString("Triangle Medians: ") + kinds[findLength] + ", Solve for x";
        break;
    default:
        description =
            CString("Triangle Medians: ") + kinds[findLength] + ", Solve for x, then for length";
        break;
    }
    setTopicDirections("Each figure shows a triangle with one or more of its medians.");
    setDescription(description);
    question.setPrompt("Given a triangle and one or more of its medians: ");
}

bool MTriangleMediansGenerator::placeWrongChoices(MExpQuestion& question,
                                                  MAttemptBudget& budget) const
{
    // Structurally different choices may still share a value (7/2 and 3.5): a second right
    // choice, so each value is offered once.
    std::vector<double> values{valueOf(answerValue, std::nan(""))};
    int next = 1;
    const auto offer = [&](const MExpression& candidate) {
        const double v = valueOf(candidate, std::nan(""));
        if (!std::isfinite(v) || v <= 0 || holdsValue(values, v))
            return;
        if (offerChoice(question, next, MMathList(MMathObject(candidate))))
            values.push_back(v);
    };
    if (options->complexity != 1) {
        // a, 2a, a/2, 3a, a/3, 3a/2, 2a/3
        static const int ratios[7][2] = {{1, 1}, {2, 1}, {1, 2}, {3, 1}, {1, 3}, {3, 2}, {2, 3}};
        int order[7] = {0, 1, 2, 3, 4, 5, 6};
        shuffleIntsOnThread(order, 7);
        for (int i = 0; i < 7 && next < 5; ++i) {
            MExpression candidate = simplified(answerValue * MExpression(ratios[order[i]][0]) /
                                               MExpression(ratios[order[i]][1]));
            if (!candidate.roundValue(kRatioDenominator))
                continue;
            offer(candidate);
        }
    }
    while (next < 5) {
        MExpression candidate;
        if (!randomSegmentValue(false, budget, candidate))
            return false;
        offer(candidate);
    }
    return true;
}

MQuestion* MTriangleMediansGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MTriangleMediansOptions& o = *options;
    largestNumber = largestNumberFor(o.numberSize);
    MAttemptBudget budget;
    if (!buildQuestion(budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, identityValues);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    if (!placeWrongChoices(*question, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
