// The texts and figures of the transformation questions: the rule, the planes with the given
// figure and its image, the coordinate lists, and the statement and answer of each task.

#include "MFigureColours.h"
#include "MTransformationsGenerator.h"

#include "MEquation.h"
#include "MFancyText.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MVerticalList.h"
#include "NumericHelpers.h"
#include "PointLetterPlacer.h"
#include "SimplifyOperations.h"

#include <cstdlib>

namespace {

using V = MTransformationsValues;

// Planes: 2 inches square for questions and the work graph, 1.3 inches for answer choices.
constexpr double kPlaneSize = 2880;
constexpr double kChoicePlaneSize = 1872;
// Rules in words wrap at 3 inches.
constexpr int kRuleWidth = 4320;
constexpr int kLetterPoints = 9;
// A choice plane's cells are narrower than a 9-point W with its prime: its letters are a point
// smaller, so each fits in a cell beside its vertex, clear of the grid.
constexpr int kChoiceLetterPoints = 8;
constexpr int kLetterOffset = 30;
constexpr int kArrowPoints = 12;
// The plane's y-axis arrow and its letter stand above the plane's own extent; a plane under a
// line of text keeps this much space between them so the two never meet.
constexpr qint32 kTextToPlaneSpacing = 240;
// Letters on a plane keep this far apart (drawing units), from each other and from the axis
// names, as their printed ink may reach past their measured boxes.
constexpr int kLabelClearance = 20;
// Colours, 0x00BBGGRR.
constexpr int kNoColour = -1;
constexpr int kGrey = 0x828282;

struct TaskTexts
{
    const char* directions;
    const char* description;
    const char* prompt;
};

// By question kind.
const TaskTexts kTaskTexts[3] = {
    {"Write a rule to describe each transformation.", "Writing a Rule for a Transformation",
     "Write a rule for the transformation: "},
    {"Graph the image of the figure using the transformation given.",
     "Graphing the Image of a Transformation", "Graph the image: "},
    {"Find the coordinates of the vertices of each figure after the given transformation.",
     "Finding the Coordinates of the Image After a Transformation",
     "Find the vertices of the image: "},
};

const char* unitWord(int n)
{
    return n == 1 ? "unit" : "units";
}

// Adding first and simplifying afterwards lets a negative shift read as a subtraction: for "y" and
// -1 the sum y + -1 becomes y - 1.
MExpression shifted(const char* variable, int by)
{
    MExpression sum = MExpression(variable) + MExpression(by);
    sum.simplify(kSimplifyExpand);
    return sum;
}

MMathList lineOf(const MMathObject& item)
{
    return MMathList(item);
}

} // namespace

// The range runs from -kGridLimit to kGridLimit on both axes and size serves as width and height,
// so a grid unit is equally long across and up. placeInAnswerShape relies on this when it scales
// by xScale() alone.
std::unique_ptr<MGeometryGraph> MTransformationsGenerator::makePlane(double size, const char* name)
{
    return std::make_unique<MGeometryGraph>(-kGridLimit, kGridLimit, -kGridLimit, kGridLimit, size,
                                            size, true, true, true, false, CString(name), 1, 1,
                                            false);
}

// Works on a copy, so givenFigure and imageFigure keep no points, letters or colours from a
// drawing and can be placed again, as buildAnswer does with the image. The returned pointer is the
// copy handed to the plane; callers use it for lettering while they still hold the plane.
MPolygon* MTransformationsGenerator::placeOnPlane(MGeometryGraph& plane, const MPolygon& polygon)
{
    auto* copy = new MPolygon(polygon);
    plane.addGraphElement(copy);
    copy->addVertexPoints(0);
    return copy;
}

// The answer shape has no grid of its own, so the copy is brought from grid units to drawing units
// with the work graph's scale. Both workGraph and answerShape must exist before the call, which is
// why statementForGraph creates them first.
MPolygon* MTransformationsGenerator::placeInAnswerShape(const MPolygon& polygon)
{
    auto* copy = new MPolygon(polygon);
    copy->scale(workGraph->xScale());
    copy->addVertexPoints(0);
    answerShape->addElement(copy);
    return copy;
}

// Expects the polygons to be placed already, and the figures whose lines the letters must avoid to
// be listed in shown. The result is true when the letters of all the polygons found a place;
// callers turn false into a crowded flag.
bool MTransformationsGenerator::letterVertices(std::initializer_list<const MShape*> shown,
                                               std::initializer_list<Lettering> polygons,
                                               int letterPoints)
{
    PointLetterPlacer placer;
    placer.setLabelClearance(kLabelClearance);
    for (const MShape* figure : shown)
        placer.addFigure(*figure);
    bool placed = true;
    for (const Lettering& l : polygons) {
        l.polygon->labelVerticesWithLetters(l.letters, l.suffix, letterPoints, kLetterOffset);
        // The placing call stands left of placed so that it still runs for later polygons after
        // one has failed. With the operands swapped, && would skip it and those letters would stay
        // where labelVerticesWithLetters put them.
        placed = placer.placeVertexLetters(*l.polygon) == 0 && placed;
        if (l.rgb != kNoColour)
            l.polygon->setColor(l.rgb, nullptr, true);
    }
    return placed;
}

MMathList MTransformationsGenerator::givenList() const
{
    return givenFigure->coordinateList(vertexLetters, "", true);
}

// The last argument is false just for a dilation, whose factor can take whole coordinates off the
// grid points: 1.5 sends 3 to 4.5. The other lists, including the given one, pass true.
MMathList MTransformationsGenerator::imageList() const
{
    return imageFigure->coordinateList(imageLetters, "'", transformationKind != Dilation);
}

// translation: 3 units right and 1 unit down | translation: (x, y) -> (x + 3, y - 1) |
// translation: (3, -1); reflection across x = 2, the y-axis, y = x, y = -x; rotation 90°
// counterclockwise about the origin; dilation of 1.5 about the origin.
MMathList MTransformationsGenerator::ruleText() const
{
    // A kind outside the four cases leaves this list empty, and the callers then show no rule.
    MMathList rule;
    switch (transformationKind) {
    case Translation: {
        const int a = roundToInt(translation.x);
        const int b = roundToInt(translation.y);
        if (options->ruleNotation == V::ArrowNotation) {
            rule.append(MMathObject("translation: "));
            rule.append(MMathObject(MOrderedPair(MExpression("x"), MExpression("y"))));
            rule.append(
                MMathObject(MFancyText(" \xE2\x86\x92 ", MFancyText::Bold | MFancyText::Italic,
                                       kArrowPoints, "Times New Roman", 0)));
            rule.append(MMathObject(MOrderedPair(shifted("x", a), shifted("y", b))));
        } else if (options->ruleNotation == V::Displacement) {
            rule.append(MMathObject("translation: "));
            rule.append(MMathObject(MOrderedPair(MExpression(a), MExpression(b))));
        } else {
            CString text("translation: ");
            CString part;
            // The sign picks the direction word and the number is printed without it. With a = 3
            // and b = -1 the parts are "3 units right ", "and " and "1 unit down"; a zero
            // component is left out, and "and" with it.
            if (a != 0) {
                part.format(a > 0 ? "%i %s right " : "%i %s left ", std::abs(a),
                            unitWord(std::abs(a)));
                text += part;
                if (b != 0)
                    text += "and ";
            }
            if (b != 0) {
                part.format(b > 0 ? "%i %s up" : "%i %s down", std::abs(b), unitWord(std::abs(b)));
                text += part;
            }
            // The horizontal part ends in a space meant for what follows. When b is 0 nothing
            // follows, so "4 units left " would keep a loose blank at its end.
            text.stripTrailing(" ");
            rule.append(MMathObject(MVerticalList(text.text(), kRuleWidth)));
        }
        break;
    }
    case Reflection: {
        rule.append(MMathObject("reflection across "));
        const MPoint start = mirrorLine.startPoint();
        const MPoint end = mirrorLine.endPoint();
        // Vertical and horizontal lines have to be recognised before the diagonals, as the
        // diagonal tests look at the end point alone: a line x = 5 ending at (5, 5) would
        // otherwise be named y = x.
        if (start.x == end.x) {
            const int t = roundToInt(start.x);
            if (t == 0)
                rule.append(MMathObject("the y-axis"));
            else
                rule.append(MMathObject(MEquation(MExpression("x"), MExpression(t))));
        } else if (start.y == end.y) {
            const int t = roundToInt(start.y);
            if (t == 0)
                rule.append(MMathObject("the x-axis"));
            else
                rule.append(MMathObject(MEquation(MExpression("y"), MExpression(t))));
        } else if (almostEqual(end.y, end.x, 4)) {
            // One point is enough here because the diagonals in question pass through the origin:
            // an end point (5, 5) means y = x and (5, -5) means y = -x.
            rule.append(MMathObject(MEquation(MExpression("y"), MExpression("x"))));
        } else if (almostEqual(end.y, -end.x, 4)) {
            rule.append(MMathObject(MEquation(MExpression("y"), MExpression("-x"))));
        } else {
            rule.append(MMathObject("Unknown line"));
        }
        break;
    }
    case Rotation: {
        // Positive angles are counterclockwise. Any angle other than 90 and -90 is worded as 180,
        // where the direction makes no difference to the image.
        const char* text = rotationAngle == 90 ? "rotation 90° counterclockwise about the origin"
                           : rotationAngle == -90 ? "rotation 90° clockwise about the origin"
                                                  : "rotation 180° about the origin";
        rule.append(MMathObject(MVerticalList(text, kRuleWidth)));
        break;
    }
    case Dilation:
        rule.append(MMathObject("dilation of "));
        rule.append(MMathObject(scaleFactor));
        rule.append(MMathObject(" about the origin"));
        break;
    default:
        break;
    }
    return rule;
}

// Gives both the figure and its image, as lists or on one plane, so that the rule can be worked
// out from them. The list form leaves crowdedStatement as the caller reset it, since no letters
// are placed.
MMathList MTransformationsGenerator::statementForRule()
{
    MMathList statement;
    if (options->givenAsPoints) {
        const MMathList image = imageList();
        // A lone point and its image are short enough to share one line with "to" between them;
        // other figures get a line for each list.
        if (givenFigure->sideCount() == 1) {
            statement.append(givenList());
            statement.append(MMathObject("  to  "));
            statement.append(image);
        } else {
            MVerticalList lines;
            lines.addLine(givenList());
            lines.addLine(lineOf(MMathObject("                    to")));
            lines.addLine(image);
            statement.append(MMathObject(std::move(lines)));
        }
        return statement;
    }
    std::unique_ptr<MGeometryGraph> plane = makePlane(kPlaneSize, "Question Graph");
    MPolygon* given = placeOnPlane(*plane, *givenFigure);
    MPolygon* image = placeOnPlane(*plane, *imageFigure);
    const bool lettered = letterVertices(
        {plane.get()},
        {{given, vertexLetters, "", kNoColour}, {image, imageLetters, "'", MFigureColours::Blue}},
        kLetterPoints);
    // Two separate tests: the placer may fail to seat a vertex letter, and seated letters may
    // still come too near other labels on the plane. Either one marks the statement as crowded.
    crowdedStatement = !lettered || plane->labelsOverlap(kLabelClearance, false);
    // release() ends the local ownership as the plane passes into the math object; keeping it in
    // the unique_ptr would delete the plane on return.
    statement.append(MMathObject(static_cast<MShape*>(plane.release())));
    return statement;
}

// Besides the statement it fills workGraph, the plane to draw on, and answerShape, what the key
// adds to it. The image goes into answerShape alone, so the work graph does not give the answer
// away.
MMathList MTransformationsGenerator::statementForGraph()
{
    workGraph = makePlane(kPlaneSize, "Work Shape");
    answerShape = std::make_unique<MShape>("Answer Shape");
    MPolygon* image = placeInAnswerShape(*imageFigure);
    MMathList statement;
    bool lettered = true;
    // The key shows the answer shape over the work graph: the letters of both keep clear of the
    // lines of both.
    if (options->givenAsPoints) {
        MVerticalList lines;
        lines.addLine(ruleText());
        lines.addLine(givenList());
        statement.append(MMathObject(std::move(lines)));
        // With the figure listed as points the work graph stays empty, and plotting the figure is
        // part of the task. It therefore belongs to the answer shape, in grey to stand back from
        // the red image.
        MPolygon* given = placeInAnswerShape(*givenFigure);
        lettered = letterVertices(
            {workGraph.get(), answerShape.get()},
            {{image, imageLetters, "'", MFigureColours::Red}, {given, vertexLetters, "", kGrey}},
            kLetterPoints);
    } else {
        statement = ruleText();
        MPolygon* given = placeOnPlane(*workGraph, *givenFigure);
        lettered = letterVertices({workGraph.get(), answerShape.get()},
                                  {{image, imageLetters, "'", MFigureColours::Red},
                                   {given, vertexLetters, "", kNoColour}},
                                  kLetterPoints);
    }
    // A throwaway union of both shapes, used for the overlap test alone. Testing each shape
    // separately would miss a letter of the image lying on a letter of the given figure.
    MShape revealed("");
    revealed.addShapeCopy(*workGraph);
    revealed.addShapeCopy(*answerShape);
    crowdedStatement = !lettered || revealed.labelsOverlap(kLabelClearance, false);
    return statement;
}

// The rule comes first and the given figure below it, as a list or on a plane. The image is not
// drawn; its coordinates are the answer that buildAnswer lists.
MMathList MTransformationsGenerator::statementForCoordinates()
{
    MVerticalList lines;
    lines.addLine(ruleText());
    if (options->givenAsPoints) {
        lines.addLine(givenList());
    } else {
        std::unique_ptr<MGeometryGraph> plane = makePlane(kPlaneSize, "Question Graph");
        MPolygon* given = placeOnPlane(*plane, *givenFigure);
        const bool lettered =
            letterVertices({plane.get()}, {{given, vertexLetters, "", kNoColour}}, kLetterPoints);
        crowdedStatement = !lettered || plane->labelsOverlap(kLabelClearance, false);
        lines.addLine(lineOf(MMathObject(static_cast<MShape*>(plane.release()))));
        lines.setLineSpacing(kTextToPlaneSpacing);
    }
    return MMathList(MMathObject(std::move(lines)));
}

void MTransformationsGenerator::buildStatementAndAnswer(MMathList& statement, MMathList& answer)
{
    // Without both figures the two lists stay as they were passed in, and the directions and
    // prompt are not touched either.
    if (!givenFigure || !imageFigure)
        return;
    // The option value indexes kTaskTexts, so it is clamped to the table: 7 is taken as 2, finding
    // coordinates, and -1 as 0, writing a rule.
    const int task = qBound(0, int(options->questionKind), 2);
    setTopicDirections(kTaskTexts[task].directions);
    setDescription(kTaskTexts[task].description);
    prompt = kTaskTexts[task].prompt;
    // Has to be cleared before the statement is built, because the statement functions set it just
    // when they place letters; a value from an earlier question would otherwise survive.
    crowdedStatement = false;
    switch (task) {
    case V::WriteRule:
        statement.append(statementForRule());
        break;
    case V::GraphImage:
        statement.append(statementForGraph());
        break;
    default:
        statement.append(statementForCoordinates());
        break;
    }
    buildAnswer(answer);
}

// Repeats the null check and the clamping of buildStatementAndAnswer, so it depends on the current
// figures and options but not on a statement having been built first.
void MTransformationsGenerator::buildAnswer(MMathList& answer)
{
    if (!givenFigure || !imageFigure)
        return;
    crowdedAnswer = false;
    switch (qBound(0, int(options->questionKind), 2)) {
    case V::WriteRule:
        answer.append(ruleText());
        break;
    case V::GraphImage: {
        // The answer plane shows the image without the given figure, at the smaller choice size,
        // and keeps its own crowded flag because letters that fit the large plane may not fit
        // here.
        std::unique_ptr<MGeometryGraph> plane = makePlane(kChoicePlaneSize, "Work Shape");
        MPolygon* image = placeOnPlane(*plane, *imageFigure);
        const bool lettered = letterVertices({plane.get()}, {{image, imageLetters, "'", kNoColour}},
                                             kChoiceLetterPoints);
        crowdedAnswer = !lettered || plane->labelsOverlap(kLabelClearance, false);
        answer.append(MMathObject(static_cast<MShape*>(plane.release())));
        break;
    }
    default:
        answer.append(imageList());
        break;
    }
}
