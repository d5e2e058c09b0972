/*
 * Makes one question about a pair of congruent triangles: it picks letters, draws the pair in one
 * of four layouts, then words the statement, the right answer and the wrong choices. makeQuestion
 * drives the work. buildQuestion leaves the names, figure, marks and asked part in members that
 * the wording and choice methods read, so it has to succeed first. The marks are held in a shape
 * apart from the figure, so a question can show the pair bare, marked or wrongly marked. One
 * attempt budget covers both the drawing and the filling of choices.
 */
#include "MCongruenceAndTrianglesGenerator.h"

#include "CPtrList.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MTriangle.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "PointPrimitives.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RandomTriangles.h"
#include "ThreadShuffle.h"
#include "TopicQuestions.h"
#include "TrianglePairFigures.h"

#include <algorithm>
#include <memory>
#include <vector>

M_IMPLEMENT_SERIAL(MCongruenceAndTrianglesGenerator, "CObject", 1)

namespace {

// The values of options->complexity. They also index the two text tables in setDirections, so the
// numbers and the order of those tables go together.
const int kNamePart = 0;
const int kMarkDiagram = 1;
const int kWriteStatement = 2;

// Doubles as the tag by which makeFigure pulls the marks out of the finished figure: a letter or
// side drawn in this colour would be taken out with them.
const int kMarkColour = MFigureColours::Red;
const int kLetterPoints = 9;
// Labels stand at least this far from each other and from every line.
const int kLabelClearance = 200;
const double kChoiceHeight = 2000;
const double kChoiceWidth = 3000;

using Triangle = std::unique_ptr<MTriangle>;

// Vertices count from 1, so 3 wraps round: 3 % 3 + 1 = 1.
int cyclicNext(int vertex)
{
    return vertex % 3 + 1;
}

// Two steps forward on a ring of three equal one step back, which avoids a negative remainder: 1
// gives 2 % 3 + 1 = 3, and 3 gives 4 % 3 + 1 = 2.
int cyclicPrevious(int vertex)
{
    return (vertex + 1) % 3 + 1;
}

// i arcs at vertex i and i ticks on side i, so corresponding parts carry the same marks.
void markFully(MTriangle& triangle, const double arcSizes[3])
{
    for (int i = 1; i <= 3; ++i) {
        triangle.addAngleArc(i, i, arcSizes[i - 1], kMarkColour);
        triangle.addTicksToSide(i, i, 1.0, kMarkColour);
    }
}

// The vertex counts from 1 and the characters of the name from 0. The label is returned so that
// the caller can still adjust it.
MLabel* addLetter(MTriangle& triangle, int vertex, const CString& name)
{
    std::unique_ptr<MLabel> letter(makeItalicLabel(name.charAt(vertex - 1), kLetterPoints, 0));
    // Pinned to its vertex: when the figure is shrunk into a choice the letter keeps its whole
    // distance from the point it names, where one pinned to its own anchor would come in over
    // the sides.
    return triangle.labelVertex(vertex, *letter, 40, 40, true);
}

// Takes over both triangles: the callers' pointers are empty afterwards, so anything still to be
// added to a triangle has to be added before this call.
std::unique_ptr<MShape> groupOf(Triangle first, Triangle second)
{
    auto group = std::make_unique<MShape>("");
    group->addElement(first.release());
    group->addElement(second.release());
    return group;
}

// A random permutation of 1, 2, 3 from the calling thread's generator.
void shuffledOneTwoThree(int permutation[3])
{
    permutation[0] = 1;
    permutation[1] = 2;
    permutation[2] = 3;
    shuffleIntsOnThread(permutation, 3);
}

bool isIdentity(const int permutation[3])
{
    return permutation[0] == 1 && permutation[1] == 2 && permutation[2] == 3;
}

// The vertices of every triangle in the shape, inner groups walked too: the answer holds the
// figure as one group beside its marks, a wrong choice holds the triangles themselves.
void collectVertices(const MShape& shape, std::vector<MPoint>& vertices)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* triangle = dynamic_cast<const MTriangle*>(element)) {
            for (int v = 1; v <= 3; ++v)
                vertices.push_back(triangle->vertex(v));
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            collectVertices(*inner, vertices);
        }
    }
}

// The figure made a choice: labels fixed where they stand (vertex letters by their vertices),
// fitted into the choice's room.
MMathList fittedFigure(std::unique_ptr<MShape> shape)
{
    std::vector<MPoint> vertices;
    collectVertices(*shape, vertices);
    CPtrList labels;
    shape->collectLabels(labels);
    for (CPtrList::Position at = labels.headPosition(); at;) {
        auto* label = static_cast<MLabel*>(labels.next(at));
        // A label that already has a reference position keeps it; only the others are matched to a
        // vertex below.
        if (label->hasReferencePosition())
            continue;
        // A letter follows the vertex it stands by, the shared one too.
        const MPoint anchor = label->anchor();
        const MPoint* nearest = nullptr;
        for (const MPoint& v : vertices) {
            if (!nearest || pointDistance(anchor, v) < pointDistance(anchor, *nearest))
                nearest = &v;
        }
        // With no triangle in the shape there is no nearest vertex, and the label is pinned to its
        // own anchor.
        label->setReferencePosition(nearest ? *nearest : anchor);
    }
    // Shrinking comes after the pinning, so the nearest vertex is found while labels and vertices
    // still stand at their drawn distances.
    shape->shrinkToFit(0, kChoiceHeight, kChoiceWidth);
    MMathList list;
    list.appendShape(shape.release());
    return list;
}

} // namespace

void MCongruenceAndTrianglesGenerator::applyConsistencyRules()
{
    fixGivenForKind(*this);
}

// With the name ABC, part 3 is the side CA, as the vertex after 3 is 1, and part 5 is the angle at
// B. A number outside 1 to 6 falls through to the whole triangle, which congruenceStatement asks
// for with 0.
MMathList MCongruenceAndTrianglesGenerator::partNotation(int triangle, int which) const
{
    const CString& name = triangle == 1 ? name1 : name2;
    const CString& other = triangle == 1 ? name2 : name1;
    if (which >= 1 && which <= 3) {
        CString letters;
        letters += name.charAt(which - 1);
        letters += name.charAt(cyclicNext(which) - 1);
        return makeSegmentNotation(letters);
    }
    if (which >= 4 && which <= 6) {
        const int vertex = which - 3;
        const char letter = name.charAt(vertex - 1);
        // A letter found in both names stands at a shared vertex, where alone it could mean an
        // angle of either triangle. The three-letter form puts the vertex in the middle: part 5 of
        // triangle DCF, next to ABC, reads DCF.
        if (other.indexOf(letter) < 0)
            return makeAngleNotation(letter, false);
        CString letters;
        letters += name.charAt(cyclicPrevious(vertex) - 1);
        letters += letter;
        letters += name.charAt(cyclicNext(vertex) - 1);
        return makeAngleNotation(letters, false);
    }
    return makeTriangleNotation(name);
}

MMathList MCongruenceAndTrianglesGenerator::congruenceStatement() const
{
    MMathList statement = partNotation(1, 0);
    statement.append(MMathObject(CString(" ")));
    statement.append(makeCongruentSignNotation());
    statement.append(MMathObject(CString(" ")));
    statement.append(partNotation(2, 0));
    return statement;
}

bool MCongruenceAndTrianglesGenerator::makeFigure(MAttemptBudget& budget)
{
    // An attempt can rename a shared vertex, so each new attempt starts again from the names as
    // they were passed in.
    const CString savedName1 = name1;
    const CString savedName2 = name2;
    static const double fullSizes[3] = {1.0, 1.0, 1.0};
    while (budget.spend()) {
        figure.reset();
        marks.reset();
        name1 = savedName1;
        name2 = savedName2;
        sharedSide = false;
        // Layouts: 0 apart, 1 joined along a side, 2 joined at a vertex, otherwise touching at a
        // vertex on a common line. Without points in common only the first is drawn.
        int type = weightedPick4(28, 24, 24);
        if (!options->pointsInCommon)
            type = 0;
        std::unique_ptr<MPolygon> drawn(randomTriangle(1000, 1800, 50, "Triangle 1", 25));
        // A failed drawing has already cost one attempt, so the loop still ends.
        if (!drawn)
            continue;
        Triangle first = std::make_unique<MTriangle>(*drawn);
        first->setName("Triangle 1");
        // Copied while still bare, which makes vertex i match vertex i and leaves each triangle to
        // get its own letters and marks.
        Triangle second = std::make_unique<MTriangle>(*first);
        second->setName("Triangle 2");
        if (type == 0) {
            first->alignRandomSide(30);
            second->alignRandomSide(30);
            for (int i = 1; i <= 3; ++i) {
                addLetter(*first, i, name1);
                addLetter(*second, i, name2);
            }
            markFully(*first, fullSizes);
            markFully(*second, fullSizes);
            if (percentChance(50))
                second->flipVertically();
            // Placed last, since turning or flipping the second triangle afterwards would change
            // the room it takes up beside the first.
            placeRightOf(*first, *second, 300);
            figure = groupOf(std::move(first), std::move(second));
        } else if (type == 1) {
            sharedSide = true;
            // Arcs of a slightly different size, so the two arcs sharing a corner stay apart.
            static const double firstSizes[3] = {1.1, 1.1, 1.0};
            static const double secondSizes[3] = {0.9, 0.9, 1.0};
            for (int i = 1; i <= 3; ++i) {
                first->addAngleArc(i, i, firstSizes[i - 1], kMarkColour);
                first->addTicksToSide(i, i, 1.0, kMarkColour);
                second->addAngleArc(i, i, secondSizes[i - 1], kMarkColour);
            }
            // Side 1 is the common side and already has its tick from the first triangle, so the
            // second is ticked on sides 2 and 3 only.
            second->addTicksToSide(2, 2, 1.0, kMarkColour);
            second->addTicksToSide(3, 3, 1.0, kMarkColour);
            figure = TrianglePairFigures::joinAtSideLabelled(std::move(first), std::move(second), 1,
                                                             name1, name2);
        } else if (type == 2) {
            markFully(*first, fullSizes);
            markFully(*second, fullSizes);
            figure = TrianglePairFigures::joinAtVertexLabelled(std::move(first), std::move(second),
                                                               1, name1, name2);
        } else {
            // Side b runs from vertex b to vertex a. It is laid along the x axis like side 3 of
            // the first triangle, then vertex a is moved onto vertex 3 of the first. With a = 2, b
            // is 1, so side 1 of the second triangle lies on the common line and its vertex 2 is
            // the touching point.
            const int a = randomInt(1, 3);
            const int b = cyclicPrevious(a);
            first->alignSideAgainstXAxis(3);
            second->alignSideAgainstXAxis(b);
            second->moveVertexToOrigin(a);
            const MPoint touch = first->vertex(3);
            second->translateBy(touch.x, touch.y);
            // The touching vertex has one letter in both names: ABC and DEF with a = 2 become ABC
            // and DCF. This has to precede the lettering and any notation made from name2.
            name2.setCharAt(a - 1, name1.charAt(2));
            addLetter(*first, 1, name1);
            addLetter(*first, 2, name1);
            for (int i = 1; i <= 3; ++i) {
                // The shared vertex gets its letter once, from the first triangle.
                if (i != a)
                    addLetter(*second, i, name2);
            }
            if (MLabel* shared = addLetter(*first, 3, name1))
                shared->setPlacement(90);
            markFully(*first, fullSizes);
            markFully(*second, fullSizes);
            figure = groupOf(std::move(first), std::move(second));
        }
        // From here on the figure holds the triangles and letters only. The marks leave before the
        // clearance test, so they play no part in it, and the later methods can add them or leave
        // them out.
        marks = std::make_unique<MShape>("");
        figure->extractElementsWithColor(kMarkColour, marks.get());
        if (!figure->crosses(kLabelClearance, false))
            return true;
    }
    // Nothing of the last rejected attempt is left for a caller to draw.
    figure.reset();
    marks.reset();
    return false;
}

// Works on clones throughout, because makeAnswer and makeQuestion still need the figure and marks
// after the statement is made.
MMathList MCongruenceAndTrianglesGenerator::makeStatement()
{
    const int kind = options->complexity;
    if (kind == kWriteStatement) {
        auto marked = std::unique_ptr<MShape>(figure->clone());
        marked->addElement(marks->clone());
        MMathList statement;
        statement.appendShape(marked.release());
        return statement;
    }
    MVerticalList lines;
    lines.addLine(congruenceStatement());
    lines.addLine(MMathList(MMathObject(CString(" "))));
    // For marking, the text ends with the congruence statement; the bare figure reaches the
    // question separately, as its work shape in makeQuestion.
    if (kind == kMarkDiagram)
        return MMathList(MMathObject(std::move(lines)));
    // given 0 shows no figure, 2 the figure with its marks, and any other value the figure without
    // them.
    if (options->given != 0) {
        auto shown = std::unique_ptr<MShape>(figure->clone());
        if (options->given == 2)
            shown->addElement(marks->clone());
        MMathList line;
        line.appendShape(shown.release());
        lines.addLine(line);
        lines.addLine(MMathList(MMathObject(CString(" "))));
    }
    MMathList asked = partNotation(1, part);
    asked.append(MMathObject(CString(" ")));
    asked.append(makeCongruentSignNotation());
    asked.append(MMathObject(CString(" ?")));
    lines.addLine(asked);
    return MMathList(MMathObject(std::move(lines)));
}

// Part numbers correspond between the triangles, so the answer to a question about part 5 of
// triangle 1 is simply part 5 of triangle 2. For marking, the answer is the figure and its marks,
// fitted to the size of a choice.
MMathList MCongruenceAndTrianglesGenerator::makeAnswer() const
{
    const int kind = options->complexity;
    if (kind == kNamePart)
        return partNotation(2, part);
    if (kind == kMarkDiagram) {
        auto answer = std::make_unique<MShape>("");
        answer->addElement(figure->clone());
        answer->addElement(marks->clone());
        return fittedFigure(std::move(answer));
    }
    return congruenceStatement();
}

bool MCongruenceAndTrianglesGenerator::buildQuestion(MMathList& statement, MMathList& answer,
                                                     qint32 ids[6], MAttemptBudget& budget)
{
    name1 = CString();
    name2 = CString();
    randomLetterRuns(3, name1, 3, name2, "O");
    // Later code indexes characters 0 to 2 of both names, so any other length ends the attempt
    // here.
    if (name1.length() != 3 || name2.length() != 3)
        return false;
    if (percentChance(50))
        shuffleCharacters(name1);
    if (percentChance(50))
        shuffleCharacters(name2);
    if (!makeFigure(budget))
        return false;
    const int kind = options->complexity;
    // 1 to 6 is the side or angle asked for, 0 the whole triangle, and -1 stands for marking,
    // where no single part is asked for.
    part = kind == kNamePart ? randomInt(1, 6) : kind == kWriteStatement ? 0 : -1;
    statement = makeStatement();
    answer = makeAnswer();
    // Packs a name into one number from its character codes: ABC gives 6500 + 660 + 67 = 7227. It
    // is applied after makeFigure, so a renamed shared vertex counts in the question's ids.
    auto code = [](const CString& name) {
        return 100 * int(name.charAt(0)) + 10 * int(name.charAt(1)) + int(name.charAt(2));
    };
    ids[0] = part;
    ids[1] = code(name1);
    ids[2] = code(name2);
    return true;
}

// Offers parts of triangle 2 in two rounds: first those of the same kind as the asked part, then
// those of the other kind. Part 5 gives the angles 4 to 6 first and the sides 1 to 3 afterwards.
// The other two question kinds get nothing here and rely on makeWrongChoice.
void MCongruenceAndTrianglesGenerator::addPartChoices(int& next, MExpQuestion& question)
{
    if (options->complexity != kNamePart)
        return;
    const bool angle = part >= 4;
    const int first = angle ? 4 : 1;
    const int other = angle ? 1 : 4;
    for (int p = first; p < first + 3; ++p)
        addDeferredChoice(partNotation(2, p));
    if (angle) {
        // A one-letter name where the letter belongs to both triangles: plausible but ambiguous.
        for (int i = 0; i < 3; ++i) {
            if (name1.indexOf(name2.charAt(i)) >= 0)
                addDeferredChoice(makeAngleNotation(name2.charAt(i), false));
        }
    }
    // Deals the first round before the second is deferred, so same-kind names come first; next
    // carries the position on to the second round.
    dealDeferredChoices(next, &question, InOrder, 0);
    for (int p = other; p < other + 3; ++p)
        addDeferredChoice(partNotation(2, p));
    dealDeferredChoices(next, &question, Shuffled, 0);
}

// Returns an empty list when it has nothing to offer, which the caller's loop takes as a failed
// try. A question that names a part ends up there too, since it has no figureCopy.
MMathList MCongruenceAndTrianglesGenerator::makeWrongChoice()
{
    if (options->complexity == kWriteStatement) {
        int p1[3], p2[3];
        shuffledOneTwoThree(p1);
        shuffledOneTwoThree(p2);
        // Two permutations that agree in the first two places agree in the third as well, so this
        // redraws equal ones. If the guard runs out, the pairing is the right one, which is
        // already in usedPairings and is turned down below.
        for (int guard = 0; guard < 100 && p1[0] == p2[0] && p1[1] == p2[1]; ++guard)
            shuffledOneTwoThree(p2);
        // Statements with the same pairing of letters say the same, whatever their order: each
        // wrong pairing is offered once.
        int pairing = 0;
        // For each letter of name1 in turn, finds the letter of name2 written in the same place.
        // With p1 = 2, 1, 3 and p2 = 3, 1, 2 the pairs are 1-1, 2-3 and 3-2, so pairing is 1 * 16
        // + 3 * 4 + 2 = 30. Three letters allow five wrong pairings; once these are used, every
        // further call comes back empty.
        for (int i = 0; i < 3; ++i)
            pairing = pairing * 4 + p2[size_t(std::find(p1, p1 + 3, i + 1) - p1)];
        if (std::find(usedPairings.begin(), usedPairings.end(), pairing) != usedPairings.end())
            return MMathList();
        usedPairings.push_back(pairing);
        // congruenceStatement reads the member names, so they are swapped for the reordered ones
        // during the call and put back afterwards for the next choice.
        const CString saved1 = name1, saved2 = name2;
        CString reordered1, reordered2;
        for (int i = 0; i < 3; ++i) {
            reordered1 += name1.charAt(p1[i] - 1);
            reordered2 += name2.charAt(p2[i] - 1);
        }
        name1 = reordered1;
        name2 = reordered2;
        MMathList wrong = congruenceStatement();
        name1 = saved1;
        name2 = saved2;
        return wrong;
    }
    if (!figureCopy)
        return MMathList();
    auto copy = std::unique_ptr<MShape>(figureCopy->clone());
    // Found by the names makeFigure gives them; changing the names in one place only would leave
    // no wrong figures.
    auto* one = dynamic_cast<MTriangle*>(copy->findElement("Triangle 1", false));
    auto* two = dynamic_cast<MTriangle*>(copy->findElement("Triangle 2", false));
    if (!one || !two)
        return MMathList();
    if (sharedSide) {
        int sides[3] = {1, 2, 3};
        int arcs[3];
        // Side 1 is common to both triangles and keeps its one tick, so only sides 2 and 3 can
        // trade ticks. Both arrays start afresh on each pass, and the draw is repeated while
        // neither ticks nor arcs have changed.
        do {
            sides[1] = 2;
            sides[2] = 3;
            if (percentChance(50))
                std::swap(sides[1], sides[2]);
            shuffledOneTwoThree(arcs);
        } while (isIdentity(sides) && isIdentity(arcs));
        if (two->isMirrored()) {
            for (int& a : arcs)
                a = cyclicNext(a);
        }
        static const double oneSizes[3] = {0.9, 0.9, 1.0};
        static const double twoSizes[3] = {1.1, 1.1, 1.0};
        for (int i = 1; i <= 3; ++i) {
            one->addAngleArc(i, i, oneSizes[i - 1], kMarkColour);
            one->addTicksToSide(i, i, 1.0, kMarkColour);
            two->addAngleArc(i, arcs[i - 1], twoSizes[i - 1], kMarkColour);
        }
        two->addTicksToSide(sides[1], 2, 1.0, kMarkColour);
        two->addTicksToSide(sides[2], 3, 1.0, kMarkColour);
        // Wrong figures of different permutations always differ, even where the marks look
        // alike.
        MPoint at = one->incenter();
        // The offsets differ for each combination: x grows by 33 for sides 1, 2, 3 and by 24 for
        // 1, 3, 2, while the six orders of arcs give y 48, 44, 42, 34, 32 and 28.
        at.x += sides[1] + 10 * sides[2] + sides[0];
        at.y += 11 * arcs[2] + arcs[0] + 7 * arcs[1];
        copy->addPointElement(at, 0xFFFFFF);
    } else {
        int p[3];
        // The identity would put matching marks on matching parts, which is the right answer.
        do
            shuffledOneTwoThree(p);
        while (isIdentity(p));
        for (int i = 1; i <= 3; ++i) {
            one->addAngleArc(i, i, 1.0, kMarkColour);
            one->addTicksToSide(i, i, 1.0, kMarkColour);
            // Arcs take p in the first argument and ticks take it in the second, so they follow
            // opposite permutations. For p = 2, 1, 3 these are the same swap; for p = 2, 3, 1 the
            // arcs and ticks move round in opposite directions.
            two->addAngleArc(p[i - 1], i, 1.0, kMarkColour);
            two->addTicksToSide(i, p[i - 1], 1.0, kMarkColour);
        }
    }
    return fittedFigure(std::move(copy));
}

void MCongruenceAndTrianglesGenerator::setDirections(MExpQuestion& question)
{
    static const char* const directions[3] = {
        "Complete each congruence statement by naming the corresponding angle or side.",
        "Mark the angles and sides of each pair of triangles to indicate that they are congruent.",
        "Write a statement that indicates that the triangles in each pair are congruent."};
    static const char* const descriptions[3] = {"Congruence: Name Corresponding Part",
                                                "Congruence: Marking a Diagram to Show Congruence",
                                                "Congruence: Naming Congruent Triangles"};
    const int kind = options->complexity;
    // A kind outside the tables leaves directions and description as they were; the prompt is
    // still set from the current directions.
    if (kind >= 0 && kind <= 2) {
        setTopicDirections(directions[kind]);
        setDescription(descriptions[kind]);
    }
    question.setPrompt(promptFromDirections(topicDirections()).text());
}

MQuestion* MCongruenceAndTrianglesGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MCongruenceAndTrianglesOptions& o = *options;
    resetQuestionState();
    usedPairings.clear();
    // The right pairing is the answer's.
    usedPairings.push_back(1 * 16 + 2 * 4 + 3);
    // Shared by makeFigure and the choice loop, so attempts spent on a difficult drawing leave
    // fewer for the wrong choices.
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {0, 0, 0, 0, 0, 0};
    const bool built = buildQuestion(statement, answer, ids, budget);
    if (!built)
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
    setDirections(*question);
    if (o.complexity == kMarkDiagram) {
        // Cloned before the figure is given away, as release leaves the member empty. The copy
        // carries no marks, and makeWrongChoice adds its own to a fresh clone each time.
        figureCopy.reset(figure->clone());
        question->takeWorkShape(figure.release());
        question->takeAnswerShape(marks.release());
    }
    // For the other kinds the pair ends here; the statement and answer already hold their own
    // clones.
    figure.reset();
    marks.reset();
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    // Part names take the first choice places, and next tells the loop below where to go on.
    addPartChoices(next, *question);
    const auto wrong = [this](MMathList& candidate) {
        candidate = makeWrongChoice();
        return candidate.count() > 0;
    };
    const bool filled = fillChoicesByLoop(*question, next, wrong, budget);
    // Dropped before the result is tested, so the copy does not outlive the question on either
    // path.
    figureCopy.reset();
    if (!filled)
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
