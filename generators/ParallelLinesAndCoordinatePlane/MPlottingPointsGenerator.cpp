#include "MPlottingPointsGenerator.h"

#include "IdentityPacking.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MFigureColours.h"
#include "MInkMemo.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MTerm.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "NumericHelpers.h"
#include "PointLetterPlacer.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "ThreadShuffle.h"
#include "TickNumberClearing.h"
#include "TopicQuestions.h"

#include <cmath>
#include <utility>
#include <vector>

M_IMPLEMENT_SERIAL(MPlottingPointsGenerator, "CObject", 1)

namespace {

const char kExcludedLetters[] = "OXY";
const int kLabelPointSize = 10;
// A letter stands in a grid cell beside its point, clear of the grid: on the smaller answer
// planes, whose cells are narrower than this (drawing units), a 10-point W does not fit and the
// letters are set smaller.
const double kCellForFullLetters = 200;
const int kSmallLabelPointSize = 8;
const int kPointWidth = 90;
// The 20-unit plane's scale as a share of 576. A plane in a statement stands right of the
// question's number, "100)  " wide for a three-digit one; with its axis names and numbers the
// plane must fit beside that within the content width of a new assignment's page (Letter, 10548
// wide). At 0.85 it needed 10184, which left a two-digit number's plane a few points past the
// right margin line.
constexpr double kTwentyUnitShare = 0.83;
const int kStatedSpaceTrailing = 1300;

MMathObject letterExpression(char letter)
{
    return MMathObject(MExpression(MTerm(letter, 1)));
}

char letterAt(const CString& names, int i)
{
    const QByteArray bytes(names.text());
    return i >= 0 && i < bytes.size() ? bytes.at(i) : 0;
}

// The columns in order, up to the first without lines, with the separator between them.
MMathList joinColumns(MVerticalList* columns, int count, const char* separator)
{
    MMathList joined;
    for (int c = 0; c < count; ++c) {
        if (columns[c].count() == 0)
            break;
        if (joined.count() > 0)
            joined.append(MMathObject(separator));
        joined.append(MMathObject(columns[c]));
    }
    return joined;
}

struct LabelBox
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

bool boxesMeet(const LabelBox& a, const LabelBox& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Whether two labels of the plane collide, by the boxes they are set in or by the ink they print:
// an italic letter's slant reaches past its set box, onto a number beside it. Each label is
// measured once and the pairs compared by their boxes: asking every pair for its bounds measures
// each label again for every other one, and a 20-unit plane carries some ninety labels.
bool labelsCollide(const MShape& plane)
{
    CPtrList found;
    plane.collectLabels(found);
    std::vector<LabelBox> set;
    std::vector<LabelBox> ink;
    set.reserve(size_t(found.count()));
    ink.reserve(size_t(found.count()));
    for (CPtrList::Position p = found.headPosition(); p;) {
        const MLabel* label = static_cast<const MLabel*>(found.next(p));
        LabelBox s;
        LabelBox i;
        // A label without content has no bounds and meets nothing.
        if (!label->bounds(0, 0, s.minX, s.maxX, s.minY, s.maxY, false) ||
            !label->bounds(0, 0, i.minX, i.maxX, i.minY, i.maxY, true))
            continue;
        set.push_back(s);
        ink.push_back(i);
    }
    for (size_t a = 0; a < set.size(); ++a) {
        for (size_t b = a + 1; b < set.size(); ++b) {
            if (boxesMeet(set[a], set[b]) || boxesMeet(ink[a], ink[b]))
                return true;
        }
    }
    return false;
}

// Blank planes and letters with their ink already measured, kept per thread: every redraw and
// every wrong choice makes new planes, and measuring ink paints each label into an image. A copy
// keeps its labels' measurements, and nothing this topic does to a copy changes their ink; but a
// label measured under another painting state (an online export under way, other notation or
// line preferences) holds other ink, so each is kept with the state it was measured under.
struct MeasuredPlane
{
    int low = 0;
    int high = 0;
    double size = 0;
    QByteArray state;
    std::unique_ptr<MGeometryGraph> plane;
};

void measureInk(const MShape& shape)
{
    CPtrList found;
    shape.collectLabels(found);
    for (CPtrList::Position p = found.headPosition(); p;) {
        const MLabel* label = static_cast<const MLabel*>(found.next(p));
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        label->bounds(0, 0, minX, maxX, minY, maxY, true);
    }
}

// The thread's blank plane of these bounds and size, its labels measured. Valid until the next
// call: a full list is emptied.
MGeometryGraph& keptBlankPlane(int low, int high, double size)
{
    // Ranges, quadrants and the few scales of this topic give a handful of planes; the bound
    // only keeps a misuse from growing the list without end.
    static thread_local std::vector<MeasuredPlane> planes;
    const QByteArray state = MInkMemo::paintingState();
    for (const MeasuredPlane& kept : planes) {
        if (kept.low == low && kept.high == high && kept.size == size && kept.state == state)
            return *kept.plane;
    }
    if (planes.size() >= 32)
        planes.clear();
    MeasuredPlane kept;
    kept.low = low;
    kept.high = high;
    kept.size = size;
    kept.state = state;
    kept.plane = std::make_unique<MGeometryGraph>(low, high, low, high, size, size, true, true,
                                                  true, true, CString(), 1, 1, true);
    measureInk(*kept.plane);
    planes.push_back(std::move(kept));
    return *planes.back().plane;
}

std::unique_ptr<MGeometryGraph> measuredBlankPlane(int low, int high, double size)
{
    return std::make_unique<MGeometryGraph>(keptBlankPlane(low, high, size));
}

MLabel* measuredLetter(char letter, int colour, int points)
{
    struct Kept
    {
        char letter = 0;
        int colour = 0;
        int points = 0;
        QByteArray state;
        std::unique_ptr<MLabel> label;
    };
    static thread_local std::vector<Kept> letters;
    const QByteArray state = MInkMemo::paintingState();
    for (const Kept& kept : letters) {
        if (kept.letter == letter && kept.colour == colour && kept.points == points &&
            kept.state == state)
            return new MLabel(*kept.label);
    }
    if (letters.size() >= 256)
        letters.clear();
    Kept kept;
    kept.letter = letter;
    kept.colour = colour;
    kept.points = points;
    kept.state = state;
    kept.label.reset(
        makeItalicLabel(letter ? CString(QByteArray(1, letter).constData()) : "", points, colour));
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    kept.label->bounds(0, 0, minX, maxX, minY, maxY, true);
    letters.push_back(std::move(kept));
    return new MLabel(*letters.back().label);
}

// Whether the letters of any plane in the list collide with each other or with the plane's own
// numbers; a blank plane's labels never do at the sizes this topic draws.
bool lettersCollide(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int j = 0; j < lines->count(); ++j) {
                if (lettersCollide(*lines->lineAt(j)))
                    return true;
            }
        } else if (const MShape* shape = item->shape()) {
            if (labelsCollide(*shape))
                return true;
        }
    }
    return false;
}

// The plane as a list holding a plain figure copied from it, as MMathList(MMathObject(plane))
// holds, copied once instead of twice: a 20-unit plane is some hundreds of parts.
MMathList planeAsList(const MGeometryGraph& plane)
{
    MMathList list;
    list.appendOwned(new MMathObject(new MShape(plane)));
    return list;
}

bool integerWithin(const MExpression& e, int low, int high)
{
    int value = 0;
    return e.getInteger(value) && value >= low && value <= high;
}

} // namespace

MPlottingPointsGenerator::MPlottingPointsGenerator() = default;

void MPlottingPointsGenerator::applyConsistencyRules()
{
    applyDialogRules();
}

int MPlottingPointsGenerator::rangeFor(int rangeChoice)
{
    return rangeChoice == 1 ? 10 : rangeChoice == 2 ? 20 : 5;
}

int MPlottingPointsGenerator::numPointsFor(int numPointsChoice)
{
    static const int counts[4] = {1, 3, 5, 10};
    return counts[qBound(0, numPointsChoice, 3)];
}

double MPlottingPointsGenerator::graphScaleFor(int rangeChoice, bool firstQuadrantOnly)
{
    double scale = 576;
    if (rangeChoice == 1)
        scale *= 0.75;
    else if (rangeChoice == 2)
        scale *= kTwentyUnitShare;
    else
        scale = 633.6;
    // One unit is as wide on the quarter plane as on the whole one.
    return firstQuadrantOnly ? scale * 0.5 : scale;
}

void MPlottingPointsGenerator::setTexts(MExpQuestion& question)
{
    static const char* const directions[3] = {
        "State the quadrant or axis that each point lies in.",
        "Plot each point.",
        "State the coordinates of each point.",
    };
    static const char* const descriptions[3] = {
        "Quadrants of Points",
        "Plotting Points",
        "Writing the Coordinates of Points",
    };
    const int type = current.questionKind;
    if (type >= 0 && type <= 2) {
        setTopicDirections(directions[type]);
        setDescription(descriptions[type]);
    }
    QByteArray prompt(topicDirections().text());
    while (prompt.endsWith('.') || prompt.endsWith(' '))
        prompt.chop(1);
    prompt += ": ";
    question.setPrompt(prompt.constData());
}

MOrderedPair MPlottingPointsGenerator::randomPoint() const
{
    const int low = current.firstQuadrantOnly ? 0 : -range;
    const int y = randomInt(low, range);
    const int x = randomInt(low, range);
    return MOrderedPair(MExpression(x), MExpression(y));
}

bool MPlottingPointsGenerator::fillRandomPoints(MAttemptBudget& budget)
{
    const MOrderedPair origin;
    for (int i = 0; i < numPoints; ++i) {
        for (;;) {
            if (!budget.spend())
                return false;
            points[i] = randomPoint();
            if (current.questionKind == 0 && equalExpressionPair(points[i], origin))
                continue;
            if (!hasDuplicatePairs(points, i + 1))
                break;
        }
    }
    return true;
}

std::unique_ptr<MGeometryGraph> MPlottingPointsGenerator::newGraph(double size) const
{
    const int low = current.firstQuadrantOnly ? 0 : -range;
    return measuredBlankPlane(low, range, size);
}

int MPlottingPointsGenerator::plotPoints(MGeometryGraph& graph, const MOrderedPair* list,
                                         int colour, int count, bool clearGrid) const
{
    if (count <= 0)
        count = numPoints;
    const bool lettered = current.questionKind == 2 || count > 1;
    std::vector<std::pair<const MPointElement*, int>> dots;
    for (int i = 0; i < count; ++i) {
        MPointElement* dot = graph.plotOrderedPair(list[i]);
        if (!dot)
            continue;
        dot->style().setColor(colour, 255);
        dot->style().setWidth(kPointWidth);
        dots.emplace_back(dot, i);
    }
    if (!lettered)
        return count;
    // Every dot stands before the first letter, so each letter keeps off them all. A letter by a
    // point on the plane's left or right edge stays over the plane: past the edge it would widen
    // the figure beyond its plane, and the 20-unit plane fills the page's width.
    PointLetterPlacer placer;
    placer.addFigure(graph);
    const MPoint left = graph.graphToDrawingPoint(MPoint(graph.xMin(), 0));
    const MPoint right = graph.graphToDrawingPoint(MPoint(graph.xMax(), 0));
    placer.setRoom({left.x, right.x, -1e9, 1e9});
    const int points =
        graph.xScale() >= kCellForFullLetters ? kLabelPointSize : kSmallLabelPointSize;
    for (const auto& [dot, i] : dots) {
        double x = 0, y = 0;
        list[i].x().evaluate(x);
        list[i].y().evaluate(y);
        // Rather diagonally into the point's own quadrant.
        MLabel* label = measuredLetter(letterAt(pointNames, i), colour, points);
        graph.addElement(label);
        if (!placer.place(*label, dot->location(), MVector(x >= 0 ? 1 : -1, y >= 0 ? 1 : -1)))
            ++lettersWithoutPlace;
        // A letter with no room but close to a grid line reads on white: the grid gives way.
        if (clearGrid)
            clearGridBehindLetter(graph, *label);
    }
    return count;
}

MMathList MPlottingPointsGenerator::pointLinesInColumns(const MOrderedPair* list,
                                                        bool allowWide) const
{
    int columnCount = 3;
    if (allowWide && current.giveGraph && current.rangeChoice == 2)
        columnCount = current.firstQuadrantOnly ? 4 : 5;
    MVerticalList columns[5];
    const bool lettered = current.questionKind == 2 || numPoints > 1;
    for (int i = 0; i < numPoints; ++i) {
        MMathList line;
        if (lettered)
            line.append(letterExpression(letterAt(pointNames, i)));
        line.append(MMathObject(list[i]));
        columns[i % columnCount].addLine(line);
    }
    return joinColumns(columns, columnCount, "     ");
}

MMathList MPlottingPointsGenerator::locationLinesInColumns(const MOrderedPair* list) const
{
    if (numPoints == 1)
        return MMathList(MMathObject(list[0].quadrantName()));
    MVerticalList columns[3];
    for (int i = 0; i < numPoints; ++i) {
        MMathList line;
        line.append(letterExpression(letterAt(pointNames, i)));
        line.append(MMathObject(CString(": ") + list[i].quadrantName()));
        columns[i % 3].addLine(line);
    }
    return joinColumns(columns, 3, "   ");
}

MMathList MPlottingPointsGenerator::makeStatement() const
{
    const double side = range * graphScale;
    if (current.questionKind == 0) {
        MMathList lines = pointLinesInColumns(points, true);
        if (!current.giveGraph)
            return lines;
        MVerticalList withGraph;
        withGraph.addLine(lines);
        withGraph.addLine(planeAsList(*newGraph(side)));
        return MMathList(MMathObject(withGraph));
    }
    if (current.questionKind == 1)
        return pointLinesInColumns(points, true);
    std::unique_ptr<MGeometryGraph> graph = newGraph(side);
    plotPoints(*graph, points, MFigureColours::Blue, 0);
    return planeAsList(*graph);
}

double MPlottingPointsGenerator::answerPlaneSize() const
{
    const double f = range == 20 ? 0.7 : 0.65;
    return range * graphScale * f;
}

MMathList MPlottingPointsGenerator::makeAnswer(const MOrderedPair* list) const
{
    switch (current.questionKind) {
    case 0:
        return locationLinesInColumns(list);
    case 1: {
        std::unique_ptr<MGeometryGraph> graph = newGraph(answerPlaneSize());
        plotPoints(*graph, list, MFigureColours::Black, 0);
        return planeAsList(*graph);
    }
    case 2:
        return pointLinesInColumns(list, false);
    default:
        return MMathList();
    }
}

bool MPlottingPointsGenerator::makeWrongChoice(MMathList& choice, MAttemptBudget& budget) const
{
    MOrderedPair mixed[kMaxPoints];
    for (;;) {
        if (!budget.spend())
            return false;
        bool usedAlternative = false;
        for (int i = 0; i < numPoints; ++i) {
            if (percentChance(55)) {
                mixed[i] = points[i];
            } else {
                mixed[i] = altPoints[i];
                usedAlternative = true;
            }
        }
        if (usedAlternative && !hasDuplicatePairs(mixed, numPoints))
            break;
    }
    lettersWithoutPlace = 0;
    if (current.questionKind == 1) {
        // Most mixtures collide; the answer plane is built, copied and tried in full only for
        // one whose letters fit on the kept plane of its size, which it copies.
        const int low = current.firstQuadrantOnly ? 0 : -range;
        MGeometryGraph& plane = keptBlankPlane(low, range, answerPlaneSize());
        const int blankCount = plane.count();
        plotPoints(plane, mixed, MFigureColours::Black, 0, false);
        const bool collide = lettersWithoutPlace > 0 || labelsCollide(plane);
        while (plane.count() > blankCount)
            plane.deleteElementAt(plane.count() - 1);
        if (collide)
            return false;
    }
    choice = makeAnswer(mixed);
    return lettersWithoutPlace == 0 && !lettersCollide(choice);
}

bool MPlottingPointsGenerator::makeAltPoint(const MOrderedPair& point, MOrderedPair& alt,
                                            MAttemptBudget& budget) const
{
    do {
        if (current.firstQuadrantOnly) {
            do {
                if (!budget.spend())
                    return false;
                alt = point.randomNeighbour(2.0, MExpression(1));
                if (percentChance(30)) {
                    const MExpression x = alt.x();
                    alt.setX(alt.y());
                    alt.setY(x);
                }
            } while (!integerWithin(alt.x(), 0, range) || !integerWithin(alt.y(), 0, range));
        } else {
            do {
                if (!budget.spend())
                    return false;
                alt = point;
                alt.perturb(1);
            } while (!integerWithin(alt.x(), -range, range) ||
                     !integerWithin(alt.y(), -range, range));
        }
    } while (equalExpressionPair(alt, point));
    return true;
}

bool MPlottingPointsGenerator::fillAltPoints(MOrderedPair* alt, MAttemptBudget& budget) const
{
    do {
        for (int i = 0; i < numPoints; ++i) {
            if (!makeAltPoint(points[i], alt[i], budget))
                return false;
        }
    } while (hasDuplicatePairs(alt, numPoints));
    return true;
}

bool MPlottingPointsGenerator::addSinglePointChoices(int& next, MExpQuestion& question,
                                                     MAttemptBudget& budget)
{
    if (numPoints != 1)
        return true;
    if (current.questionKind == 0) {
        static const int locations[6][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        // Shuffled with the thread's generator, not the shared shuffle engine, so that a seed
        // always gives the same question.
        int order[6] = {0, 1, 2, 3, 4, 5};
        shuffleIntsOnThread(order, 6);
        for (int k : order) {
            const MOrderedPair where{MExpression(locations[k][0]), MExpression(locations[k][1])};
            addDeferredChoice(makeAnswer(&where));
        }
        dealDeferredChoices(next, &question, InOrder, 0);
        return true;
    }
    if (current.questionKind == 1) {
        MMathList graphAnswer;
        question.getChoice(0, graphAnswer);
        question.setSpecialAnswer(graphAnswer);
        pointNames = randomLetterRun(5, kExcludedLetters);
        int g = 0;
        std::unique_ptr<MGeometryGraph> choiceGraph;
        do {
            choiceGraph.reset();
            for (int k = 0; k < 5; ++k) {
                if (!makeAltPoint(points[0], altPoints[k], budget))
                    return false;
            }
            g = randomInt(0, 4);
            altPoints[g] = points[0];
            if (hasDuplicatePairs(altPoints, 5))
                continue;
            choiceGraph = newGraph(range * graphScale);
            lettersWithoutPlace = 0;
            plotPoints(*choiceGraph, altPoints, MFigureColours::Blue, 5);
        } while (!choiceGraph || lettersWithoutPlace > 0 || labelsCollide(*choiceGraph));
        question.takeMultipleChoiceShape(choiceGraph.release());
        const auto pointChoice = [this](int k) {
            return MMathObject(CString("Point ") + pointNames.mid(k, 1));
        };
        question.setChoice(0, pointChoice(g), 1);
        next = 1;
        for (int k = 0; k < 5; ++k) {
            if (k != g && question.setChoice(next, pointChoice(k), 0))
                ++next;
        }
        return true;
    }
    while (next < MExpQuestion::kChoiceCount) {
        MOrderedPair alt;
        if (!makeAltPoint(points[0], alt, budget))
            return false;
        offerChoice(question, next, makeAnswer(&alt));
    }
    return true;
}

bool MPlottingPointsGenerator::buildQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                                             MAttemptBudget& budget)
{
    workGraph.reset();
    answerGraph.reset();
    for (MOrderedPair& point : points)
        point = MOrderedPair(MExpression(0), MExpression(0));
    numPoints = numPointsFor(current.numPointsChoice);
    pointNames = randomLetterRun(numPoints, kExcludedLetters);
    if (pointNames.length() != numPoints)
        return false;
    graphScale = graphScaleFor(current.rangeChoice, current.firstQuadrantOnly != 0);
    const double side = range * graphScale;
    // Drawn again while the letters of the plotted points collide.
    bool revealedCollide = false;
    do {
        workGraph.reset();
        answerGraph.reset();
        resetQuestionState();
        if (!fillRandomPoints(budget))
            return false;
        revealedCollide = false;
        lettersWithoutPlace = 0;
        if (current.giveGraph && current.questionKind == 1) {
            workGraph = newGraph(side);
            answerGraph = std::make_unique<MGeometryGraph>(*workGraph);
            plotPoints(*answerGraph, points, MFigureColours::Red, 0);
            // The revealed answer lays the points over the work plane: its letters are tried
            // against the plane's numbers before the plane's own parts leave the answer figure,
            // once the points are kept.
            revealedCollide = labelsCollide(*answerGraph);
        }
        if (!budget.spend())
            return false;
        // Every plane shown, in the statement and the answer too, keeps its letters apart.
        statement = makeStatement();
        answer = makeAnswer(points);
    } while (revealedCollide || lettersWithoutPlace > 0 ||
             (workGraph && labelsCollide(*workGraph)) || lettersCollide(statement) ||
             lettersCollide(answer));
    if (answerGraph)
        answerGraph->removeMatchingElements(*workGraph);
    ids[0] = current.questionKind * 100 + numPoints;
    for (int j = 0; j < 5; ++j) {
        ids[1 + j] =
            packIdentity({{10, points[2 * j].hashValue()}, {1, points[2 * j + 1].hashValue()}});
    }
    return true;
}

MQuestion* MPlottingPointsGenerator::makeQuestion()
{
    current = *options;
    range = rangeFor(current.rangeChoice);
    MAttemptBudget budget;
    resetQuestionState();
    MMathList statement;
    MMathList answer;
    qint32 ids[6] = {};
    if (!buildQuestion(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, current.multipleChoice, kTopicCode, ids);
    setTexts(*question);
    if (workGraph && answerGraph) {
        question->takeWorkShape(workGraph.release());
        question->takeAnswerShape(answerGraph.release());
    }
    workGraph.reset();
    answerGraph.reset();
    setStatementAndAnswer(*question, std::move(statement), answer);

    int next = 1;
    if (!addSinglePointChoices(next, *question, budget))
        return nullptr;
    // Fresh alternative points on the first attempt and every twentieth after it.
    int attempt = 0;
    const auto wrongChoice = [this, &attempt, &budget](MMathList& candidate) {
        if (attempt++ % 20 == 0 && !fillAltPoints(altPoints, budget))
            return false;
        return makeWrongChoice(candidate, budget);
    };
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;

    if (current.questionKind == 0 || current.questionKind == 2)
        storeSpaceTrailing(kStatedSpaceTrailing);
    else if (!current.giveGraph)
        storeSpaceTrailing(roundToInt(range * graphScale));
    return finishTopicQuestion(*this, std::move(question));
}
