/*
 * Makes questions about a triangle's angle bisectors, with a figure, a statement, an answer and
 * plausible wrong choices. makeQuestion sets the number limit, then makeProblem retries one of two
 * builders, for angles or for lengths. Each builder first gets an accepted figure, then derives
 * its numbers from the measurements of that figure, so text and drawing roughly agree. The
 * builders leave their results in members, which makeQuestion turns into the finished question.
 * One attempt budget is shared by the problem, its figures and the filling of the choices.
 */
#include "MTriangleAngleBisectorsGenerator.h"

#include "FigureHelpers.h"
#include "LabelInk.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MThreePointAngle.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RandomPolygons.h"
#include "RandomTriangles.h"
#include "SimplifyOperations.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MTriangleAngleBisectorsGenerator, "CObject", 1)

namespace {

constexpr int kLabelPoints = 9;
// How far every label's printed ink keeps off the lines' ink. The nominal boxes clear the lines,
// but an italic P's bowl reaches past its box's right edge, onto a side met at a shallow angle.
constexpr double kInkClearance = 8;
constexpr int kAnswerPoints = 12;
// Colours are 0x00BBGGRR.
constexpr int kDarkRed = 0x0F0FC8;
constexpr int kLetterDistance = 30;

std::unique_ptr<MLabel> italic(const CString& text)
{
    return std::unique_ptr<MLabel>(makeItalicLabel(text, kLabelPoints, MFigureColours::Black));
}

MMathList text(const char* words)
{
    return MMathList(MMathObject(words));
}

// Puts nothing between the parts, so the spaces have to be in the text pieces themselves, as in "
// if " and " and ".
MMathList joined(std::initializer_list<MMathList> parts)
{
    MMathList line;
    for (const MMathList& part : parts)
        line.append(part);
    return line;
}

MMathList angleMeasure(const CString& name)
{
    return makeAngleNotation(name, true);
}

MMathList segmentMeasure(const CString& name)
{
    return MMathList(makeSegmentMeasureNotation(name));
}

MMathList segmentEquation(const CString& name, const MExpression& value)
{
    return makeSegmentMeasureEquation(name, value, CString());
}

} // namespace

int MTriangleAngleBisectorsGenerator::largestNumber(int position)
{
    return sizeOfNumbers(position, {6, 8, 10, 12, 14, 16, 20, 50, 100, 250});
}

// Any other accuracy, 0 among them, leaves the value exact, so roots can stay as radicals.
void MTriangleAngleBisectorsGenerator::roundToAccuracy(MExpression& value) const
{
    if (options->accuracy == 1)
        value.roundValue(10);
    else if (options->accuracy == 2)
        value.roundValue(100);
}

// Answers and wrong choices both go through here, so they come out in the same form and the right
// one does not stand out. For example, the radicand 9 + 16 gives 5, while 41 stays a root when the
// accuracy is 0.
MExpression MTriangleAngleBisectorsGenerator::rootOf(const MExpression& radicand) const
{
    MExpression root;
    makeRoot(root, MExpression(2), radicand);
    root.simplify(kSimplifyExpand);
    roundToAccuracy(root);
    return root;
}

// Has to be a builder's last step, because the figure member is null afterwards.
void MTriangleAngleBisectorsGenerator::finishStatement(const std::vector<MMathList>& lines)
{
    MVerticalList list;
    for (const MMathList& line : lines)
        list.addLine(line);
    list.addLine(MMathObject(" "));
    list.addLine(MMathObject(static_cast<const MShape&>(*figure)));
    statement = MMathList(MMathObject(list));
    figure.reset();
}

// Each round clears what a failed one may have left behind. The figure builders spend from the
// same budget, so one round can cost several attempts, and a run of rejected figures can end this
// loop too.
bool MTriangleAngleBisectorsGenerator::makeProblem(MAttemptBudget& budget)
{
    const MTriangleAngleBisectorsOptions& o = *options;
    // Only the two kinds the dialog offers have a builder; loading brings any other stored
    // value to one of them.
    if (o.findLength != 0 && o.findLength != 1)
        return false;
    while (budget.spend()) {
        figure.reset();
        statement.clear();
        answer.clear();
        clearDeferredChoices();
        for (qint32& value : identityValues)
            value = 0;
        // Drawn before the builder runs, because the figure's labels and the names in the text are
        // both cut from these letters and have to match.
        randomLetterRuns(3, vertexLetters, 3, footLetters, CString("LIP"));
        if (o.findLength == 0 ? makeAngleProblem(budget) : makeLengthProblem(budget))
            return true;
    }
    return false;
}

// Redraws until the bisector from vertex 1 exists and the labels stand clear. angle1 is set only
// on success, and on failure no half-built figure is left in the member.
bool MTriangleAngleBisectorsGenerator::buildBisectorFigure(MAttemptBudget& budget, double& angle1)
{
    while (budget.spend()) {
        figure.reset();
        std::unique_ptr<MPolygon> drawn(randomTriangle(1, 10, 1, CString(), 20));
        if (!drawn || drawn->sideCount() != 3)
            continue;
        figure = std::make_unique<MTriangle>(*drawn);
        // Size and turn are settled before the bisector and labels are added, so the points read
        // below and the clearances tested are those of the final drawing.
        figure->scaleToWidth(2000);
        figure->shrinkToFit(0, 1440, 1440);
        figure->alignRandomSide(40);
        figure->labelVerticesWithLetters(vertexLetters, "", kLabelPoints, kLetterDistance);
        MLineSegment* bisector = figure->addAngleBisector(1);
        if (!bisector)
            continue;
        bisector->setColor(MFigureColours::Blue, nullptr, false);
        bisector->addEndLabel(*italic("P"), 0.0, MLabel::ModeCentred, CString());
        const MPoint v1 = figure->vertex(1), foot = bisector->endPoint();
        figure->addAngleLabelAt(MLabel(CString("1"), MPoint(0, 0), MLabel::Centred, CString()),
                                figure->vertex(3), v1, foot, 20, MLabel::ModeInkInAngle, CString(),
                                0, 0);
        figure->addAngleLabelAt(MLabel(CString("2"), MPoint(0, 0), MLabel::Centred, CString()),
                                figure->vertex(2), v1, foot, 20, MLabel::ModeInkInAngle, CString(),
                                0, 0);
        if (figure->crosses(0, false) || !labelsClearOfInk(*figure, kInkClearance))
            continue;
        angle1 = figure->angle1();
        return true;
    }
    figure.reset();
    return false;
}

// Asks for half or whole of the bisected angle (complexity 0), or gives two measures as
// expressions in x and asks for x (complexity 1) or for an angle (complexity 2).
bool MTriangleAngleBisectorsGenerator::makeAngleProblem(MAttemptBudget& budget)
{
    const MTriangleAngleBisectorsOptions& o = *options;
    double measured = 0;
    if (!buildBisectorFigure(budget, measured))
        return false;
    const int w = roundToInt(measured);
    // Integer division keeps both halves whole, and the text uses 2 * h as the full angle instead
    // of w. A measured 75.3 gives w = 75, h = 37 and a stated angle of 74, so the numbers in a
    // question always agree with each other.
    const int h = w / 2;
    // The letter of vertex 1 goes in the middle because the angle is there: vertex letters ABC
    // give CAB.
    const CString whole = vertexLetters.mid(2, 1) + vertexLetters.mid(0, 1) + vertexLetters.mid(1, 1);
    const CString halves[2] = {CString("1"), CString("2")};
    setTopicDirections("Each figure shows a triangle with one of its angle bisectors.");
    prompt = "The angle bisector of the triangle has been drawn:";
    std::vector<MMathList> lines;

    if (o.complexity == 0) {
        setDescription("Angle Bisectors of a Triangle: Finding Angle Measures");
        // Kind 0 gives one half and asks for the other, kind 1 gives a half and asks for the
        // whole, and the last kind gives the whole and asks for a half.
        const int kind = weightedPick3(18, 42);
        CString asked, given;
        int g = 0, r = 0;
        std::vector<double> pooled;
        if (kind == 0) {
            const bool swapped = percentChance(50);
            asked = halves[swapped ? 1 : 0];
            given = halves[swapped ? 0 : 1];
            g = h;
            r = h;
            // The wrong choices come from doubling or halving at the wrong moment. With h = 37 the
            // answer is 37 and the choices are 74 and 18.5.
            pooled = {2.0 * h, h / 2.0};
        } else if (kind == 1) {
            asked = whole;
            given = halves[percentChance(50) ? 0 : 1];
            g = h;
            r = 2 * h;
            pooled = {h / 2.0, double(h)};
        } else {
            asked = halves[percentChance(50) ? 0 : 1];
            given = whole;
            g = 2 * h;
            r = h;
            pooled = {4.0 * h, 2.0 * h, h / 2.0};
        }
        // Adds the results of summing the two angles or of taking them from 180. With g = 74 and r
        // = 37 these are 111 and 143. Between a whole and a half the sum is 3h, so the test passes
        // only for h below 60.
        if (g + r < 180) {
            pooled.push_back(g + r);
            pooled.push_back(r - g + 180);
        }
        for (double value : pooled)
            addDeferredChoice(makeNumberMathList(value, true, kAnswerPoints));
        const MMathList equation = makeAngleValueEquation(given, g, true, true);
        if (percentChance(50))
            lines.push_back(joined({text("Find "), angleMeasure(asked), text(" if "), equation,
                                    text(".")}));
        else
            lines.push_back(joined({equation, text(".  Find "), angleMeasure(asked), text(".")}));
        answer = makeIntegerMathList(r, true, kAnswerPoints);
        identityValues[0] = kind;
        identityValues[1] = g;
        identityValues[2] = r;
        finishStatement(lines);
        return true;
    }

    setDescription(o.complexity == 2
                       ? "Angle Bisectors of a Triangle: Angle Measures, Solve for x, then Angle"
                       : "Angle Bisectors of a Triangle: Angle Measures, Solve for x");
    // Kind 0 sets the two halves equal to each other; kind 1 pairs one half with the whole, so the
    // student has to double the half first.
    const int kind = percentChanceMissed(55) ? 1 : 0;
    const int xValue = randomInt(1, largest);
    const bool askHalf = percentChance(55);
    const CString asked = askHalf ? CString(randomInt(1, 2) == 1 ? "1" : "2") : whole;
    // Taken from h directly, not from the expressions, which are built to reach the same measures
    // at x = xValue.
    const int target = askHalf ? h : 2 * h;
    CString first, second;
    int b = h, c = h;
    if (kind == 0) {
        const bool swapped = percentChance(50);
        first = halves[swapped ? 1 : 0];
        second = halves[swapped ? 0 : 1];
    } else {
        first = halves[percentChance(50) ? 0 : 1];
        second = whole;
        c = 2 * h;
    }
    const MExpression x("x");
    MExpression firstForm, secondForm;
    // The two expressions have to be worth b and c when x is xValue. For instance, with xValue =
    // 5, b = 37 and c = 74, 7x + 2 and 14x + 4 would do. If no pair is found, the figure is
    // dropped and makeProblem starts again with a new triangle.
    if (!randomLinearForms(x, MExpression(xValue), MExpression(b), MExpression(c), &firstForm,
                           &secondForm, largest, MExpression(0), -1)) {
        figure.reset();
        return false;
    }
    const MMathList find = o.complexity == 1 ? MMathList(MMathObject(x)) : angleMeasure(asked);
    const MMathList firstEquation = makeAngleMeasureEquation(first, firstForm, true);
    const MMathList secondEquation = makeAngleMeasureEquation(second, secondForm, true);
    if (percentChance(50)) {
        lines.push_back(joined({text("Find "), find, text(" if "), firstEquation, text(" and ")}));
        lines.push_back(joined({secondEquation, text(".")}));
    } else {
        lines.push_back(joined({firstEquation, text(" and ")}));
        lines.push_back(joined({secondEquation, text(".")}));
        lines.push_back(joined({text("Find "), find, text(".")}));
    }
    answer = o.complexity == 1 ? MMathList(MMathObject(MExpression(xValue)))
                               : makeIntegerMathList(target, true, kAnswerPoints);
    // The first identity value separates the question forms: 0 to 2 for the plain angle questions,
    // 10 or 11 for solving for x, 20 or 21 for an angle after x, and 100 upwards for lengths.
    identityValues[0] = kind + 10 * o.complexity;
    identityValues[1] = xValue;
    identityValues[2] = w;
    // With complexity 1 the question asks for x and never shows which angle was drawn, so that
    // choice must not make two equal questions look different.
    identityValues[3] = o.complexity == 2 ? (askHalf ? 1 : 0) : 0;
    finishStatement(lines);
    return true;
}

// Draws the three bisectors to their meeting point and the perpendiculars from it to the sides.
// The three distances are in drawing units and are set only when a figure is accepted.
bool MTriangleAngleBisectorsGenerator::buildIncenterFigure(MAttemptBudget& budget,
                                                           double& toVertex, double& inradius,
                                                           double& toFoot)
{
    while (budget.spend()) {
        figure.reset();
        std::unique_ptr<MPolygon> drawn(randomTriangle(1, 100, 1, CString(), 20));
        if (!drawn || drawn->sideCount() != 3)
            continue;
        figure = std::make_unique<MTriangle>(*drawn);
        figure->scaleToWidth(6000);
        figure->shrinkToFit(1658880, 0, 0);
        figure->alignRandomSide(40);
        figure->labelVerticesWithLetters(vertexLetters, "", kLabelPoints, kLetterDistance);
        const MPoint p = figure->incenter();
        for (int k = 1; k <= 3; ++k) {
            auto* toP = new MLineSegment(figure->vertex(k), p, CString());
            toP->setColor(MFigureColours::Blue, nullptr, false);
            figure->addElement(toP);
        }
        // Entries 0 to 2 are the vertices and 3 to 5 the feet opposite vertices 1 to 3. All six
        // lines leave P, so all are needed to find the widest gap for its label.
        MPoint rays[6] = {figure->vertex(1), figure->vertex(2), figure->vertex(3)};
        for (int k = 1; k <= 3; ++k) {
            const MLineSegment* side = figure->oppositeSide(k);
            const MPoint foot = side->footOf(p);
            rays[2 + k] = foot;
            auto* fromFoot = new MLineSegment(foot, p, CString());
            fromFoot->setColor(kDarkRed, nullptr, false);
            figure->addElement(fromFoot);
            fromFoot->addStartLabel(*italic(footLetters.mid(k - 1, 1)), 0.0, MLabel::ModeCentred,
                                    CString());
            const MPoint start = side->startPoint(), end = side->endPoint();
            // The bracket opens toward the farther end of the side, where there is more room for
            // it.
            const bool startFarther = std::hypot(foot.x - start.x, foot.y - start.y) >
                                      std::hypot(foot.x - end.x, foot.y - end.y);
            figure->addRightAngleBracket(p, foot, startFarther ? start : end, 0.75,
                                         MFigureColours::Red, CString());
        }
        figure->addAngleLabelFor(*italic("P"), widestAngleAround(p, rays, 6), 25,
                                 MLabel::ModeInkInAngle, CString(), 0);
        if (figure->crosses(0, false) || !labelsClearOfInk(*figure, kInkClearance))
            continue;
        // Foot 2 lies on the side joining vertices 1 and 3, so vertex 1, P and this foot form a
        // right triangle with its right angle at the foot. toVertex is its hypotenuse; inradius
        // and toFoot are its legs.
        const MPoint v1 = figure->vertex(1), f2 = rays[4];
        toVertex = std::hypot(p.x - v1.x, p.y - v1.y);
        inradius = std::hypot(p.x - f2.x, p.y - f2.y);
        toFoot = std::hypot(f2.x - v1.x, f2.y - v1.y);
        return true;
    }
    figure.reset();
    return false;
}

// Works in the right triangle of vertex 1, P and foot 2. The easy form uses only the equal
// distances from P to the sides; the harder one applies the Pythagorean theorem.
bool MTriangleAngleBisectorsGenerator::makeLengthProblem(MAttemptBudget& budget)
{
    const MTriangleAngleBisectorsOptions& o = *options;
    double toVertex = 0, inradius = 0, toFoot = 0;
    if (!buildIncenterFigure(budget, toVertex, inradius, toFoot))
        return false;
    setTopicDirections("Each figure shows a triangle with its three angle bisectors intersecting "
                       "at point P.");
    prompt = "The angle bisectors intersect at point P: ";
    const CString v1 = vertexLetters.mid(0, 1);
    const CString vf = v1 + footLetters.mid(1, 1);
    const CString pv = v1 + "P";
    const CString pf = CString("P") + footLetters.mid(1, 1);
    // P is equally far from all three sides, so either of these segments has the same length as pf
    // and may stand in for it.
    const CString otherDistances[2] = {CString("P") + footLetters.mid(2, 1),
                                       CString("P") + footLetters.mid(0, 1)};

    MExpression pvValue, pfValue, vfValue;
    if (percentChance(20)) {
        int a = 0, b = 0, c = 0;
        // The triple is chosen near the ratio of the drawn legs. The hypotenuse c has to go to pv,
        // since the right angle is at the foot.
        pythagoreanTripleNearRatio(toFoot > 0 ? inradius / toFoot : 1.0, &a, &b, &c, largest);
        pfValue = MExpression(a);
        vfValue = MExpression(b);
        pvValue = MExpression(c);
    } else {
        // The divisor turns drawing units into small whole lengths. The low end keeps the
        // hypotenuse near q at most, the high end keeps the shorter leg near 1 at least. With
        // largest = 10, q is 8; distances 2000, 1200 and 1600 allow 250 to 1200, and a divisor of
        // 300 gives legs 4 and 5 and hypotenuse 7.
        const int q = 2 * ceilToInt(std::sqrt(double(largest)));
        const int divisor = std::max(1, randomInt(roundToInt(toVertex / q),
                                                  roundToInt(std::min(inradius, toFoot))));
        const int pfWhole = std::max(1, roundToInt(inradius / divisor));
        const int vfWhole = std::max(1, roundToInt(toFoot / divisor));
        // Rounding could make the hypotenuse equal to a leg. Keeping it at least 1 longer than
        // both keeps the differences of squares below positive.
        const int pvWhole = std::max(roundToInt(toVertex / divisor), std::max(pfWhole, vfWhole) + 1);
        pfValue = MExpression(pfWhole);
        vfValue = MExpression(vfWhole);
        pvValue = MExpression(pvWhole);
        // Replaces one length by the root that fits the other two: from 4, 5 and 7 either pv =
        // √41, vf = √33 or pf = √24. When this is skipped, the three whole numbers need not fit
        // together, which does no harm because the asked length is computed again from the two
        // given ones.
        if (o.accuracy == 0 || percentChance(25)) {
            switch (randomInt(0, 2)) {
            case 0:
                pvValue = rootOf(MExpression(pfWhole * pfWhole + vfWhole * vfWhole));
                break;
            case 1:
                vfValue = rootOf(MExpression(pvWhole * pvWhole - pfWhole * pfWhole));
                break;
            default:
                pfValue = rootOf(MExpression(pvWhole * pvWhole - vfWhole * vfWhole));
                break;
            }
        }
    }

    std::vector<MMathList> lines;
    if (o.complexity == 0) {
        setDescription("Angle Bisectors of a Triangle: Find Missing Segment, easy");
        // The answer is the given number itself, so the lengths worked out above are not used
        // here.
        const MExpression n(randomInt(1, largest));
        const CString asked = otherDistances[percentChance(50) ? 0 : 1];
        if (percentChance(50))
            lines.push_back(joined({segmentEquation(pf, n), text(".  Find "), segmentMeasure(asked),
                                    text(".")}));
        else
            lines.push_back(joined({text("Find "), segmentMeasure(asked), text(" if "),
                                    segmentEquation(pf, n), text(".")}));
        answer = MMathList(MMathObject(n));
        identityValues[0] = 100;
        identityValues[1] = n.hashValue();
        finishStatement(lines);
        return true;
    }

    setDescription("Angle Bisectors of a Triangle: Find Missing Segment, hard");
    const int kind = weightedPick3(30, 35);
    // When this is not pf, the student must first see that the distances from P to the sides are
    // equal before the right triangle can be solved.
    const CString sideDistance = percentChance(70) ? pf : otherDistances[percentChance(50) ? 0 : 1];
    CString firstName, secondName, asked;
    MExpression firstValue, secondValue, result;
    if (kind == 0) {
        firstName = vf;
        firstValue = vfValue;
        secondName = pv;
        secondValue = pvValue;
        asked = sideDistance;
        result = rootOf(pvValue * pvValue - vfValue * vfValue);
        // The computed length replaces the earlier one, here and in the other kinds, so the wrong
        // choices and identity values below rest on the lengths the question really has.
        pfValue = result;
    } else if (kind == 1) {
        firstName = sideDistance;
        firstValue = pfValue;
        secondName = pv;
        secondValue = pvValue;
        asked = vf;
        result = rootOf(pvValue * pvValue - pfValue * pfValue);
        vfValue = result;
    } else {
        firstName = sideDistance;
        firstValue = pfValue;
        secondName = vf;
        secondValue = vfValue;
        asked = pv;
        result = rootOf(pfValue * pfValue + vfValue * vfValue);
        pvValue = result;
    }
    const MMathList firstEquation = segmentEquation(firstName, firstValue);
    const MMathList secondEquation = segmentEquation(secondName, secondValue);
    if (percentChance(50)) {
        lines.push_back(joined({firstEquation, text(" and "), secondEquation, text(".")}));
        lines.push_back(joined({text("Find "), segmentMeasure(asked), text(".")}));
    } else {
        lines.push_back(joined({text("Find "), segmentMeasure(asked), text(" if "), firstEquation}));
        lines.push_back(joined({text(" and "), secondEquation, text(".")}));
    }
    answer = MMathList(MMathObject(result));
    MExpression difference;
    // The wrong choices treat the wrong side as the hypotenuse or add where a difference is due.
    // The absolute value keeps the first radicand from being negative when pf is longer than vf.
    // Lengths 4, 5 and √41 give √9 = 3, √57 and √66.
    makeAbsoluteValue(difference, vfValue * vfValue - pfValue * pfValue);
    for (const MExpression& radicand :
         {difference, pvValue * pvValue + pfValue * pfValue, pvValue * pvValue + vfValue * vfValue})
        addDeferredChoice(MMathObject(rootOf(radicand)));
    identityValues[0] = kind + 10 * o.complexity + 100;
    identityValues[1] = pvValue.hashValue();
    identityValues[2] = vfValue.hashValue();
    identityValues[3] = pfValue.hashValue();
    finishStatement(lines);
    return true;
}

// Supplies random choices of the same kind as the answer: whole numbers for x, degrees for angles,
// whole numbers or roots for lengths.
bool MTriangleAngleBisectorsGenerator::makeWrongAnswer(MMathList& candidate) const
{
    const MTriangleAngleBisectorsOptions& o = *options;
    const int upper = std::max(largest, 5);
    if (o.findLength == 0 && o.complexity == 1) {
        candidate = MMathList(MMathObject(MExpression(randomInt(1, upper))));
        return true;
    }
    if (o.findLength == 0) {
        // Later draws replace earlier ones. About 40% end as even numbers from 24 to 120, 12% as
        // multiples of 5 from 30 to 120, and the other 48% as any whole number from 30 to 120.
        int a = randomInt(30, 120);
        if (percentChance(20))
            a = 5 * randomInt(6, 24);
        if (percentChance(40))
            a = 2 * randomInt(12, 60);
        candidate = makeIntegerMathList(a, true, kAnswerPoints);
        return true;
    }
    // The easy length answer is a whole number, so roots are rare there, about 1 in 20. In the
    // harder form about 4 in 5 are roots.
    if ((o.complexity == 0 && percentChance(94)) || percentChance(20)) {
        candidate = MMathList(MMathObject(MExpression(randomInt(1, upper))));
        return true;
    }
    candidate = MMathList(MMathObject(rootOf(MExpression(randomInt(3, largest * 3 / 2)))));
    return true;
}

// Returns null when there are no options or the budget runs out, either while making the problem
// or while filling the choices.
MQuestion* MTriangleAngleBisectorsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MTriangleAngleBisectorsOptions& o = *options;
    // Has to be set before makeProblem and makeWrongAnswer, which both take their ranges from it.
    largest = largestNumber(o.numberSize);
    MAttemptBudget budget;
    if (!makeProblem(budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, identityValues, prompt.text());
    setStatementAndAnswer(*question, statement, answer);
    // The choices built from typical mistakes are dealt first; the random ones then carry on from
    // next.
    int next = 1;
    if (o.findLength == 0)
        dealDeferredChoices(next, question.get(), InOrder, 0);
    else
        dealDeferredChoices(next, question.get(), InOrderByChance, 80);
    // The pool belongs to this question alone and must not reach the following one.
    clearDeferredChoices();
    const auto wrongAnswer = [this](MMathList& candidate) { return makeWrongAnswer(candidate); };
    if (!fillChoicesByLoop(*question, next, wrongAnswer, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
