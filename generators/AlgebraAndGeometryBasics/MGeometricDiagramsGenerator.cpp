/*
 * Makes questions about what the marks on a geometric diagram do and do not tell. makeQuestion
 * draws random letters, tries figures until one carries the wanted number of marked facts, then
 * asks either whether one statement is given or for the list of given facts. Each figure builder
 * draws a mark and at the same point records the fact twice: as a text key in factSet, and as a
 * printable statement in factItems. Wrong statements are drawn from fixed tables and held against
 * factSet, so letters, wanted count and cleared facts must be in place before a figure is built,
 * and the figure before any wrong statement.
 */
#include "MGeometricDiagramsGenerator.h"

#include "DiagramFacts.h"
#include "ExpressionShortcuts.h"
#include "LabelInk.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MRectangle.h"
#include "MShape.h"
#include "MThreePointAngle.h"
#include "MTriangle.h"
#include "MVector.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "OrderingHelpers.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RelationNotation.h"
#include "ShapeLabels.h"
#include "TopicQuestions.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MGeometricDiagramsGenerator, "CObject", 1)

namespace {

// How far a letter's printed ink stands off any line beyond its pen, and the steps and reach it
// moves out by to get there.
constexpr double kInkClearance = 10;
constexpr double kClearingStep = 5;
constexpr double kClearingReach = 150;

const int kMarkColour = MFigureColours::Red; // red
const int kLabelPointSize = 9;
const int kFactListSpacing = 80;
// These two are the whole answer set of the yes-or-no form: one becomes the answer and the other
// the single wrong choice.
const char kGiven[] = "Given by the diagram";
const char kNotGiven[] = "Not given by the diagram";
// Passed as the direction of ticks and parallel marks throughout; only the rectangle's parallel
// marks pass a direction of their own.
const MVector kAlongLine(0, 0);

MMathList seg(const CString& name)
{
    return makeSegmentNotation(name);
}

MMathList line(const CString& name)
{
    return makeLineNotation(name);
}

MMathList angle(const CString& name)
{
    return makeAngleNotation(name, false);
}

// The fact items 0 .. count-1, one a line, 80 units apart.
MMathList factList(const MMathList* items, const bool* take, int count)
{
    // Built in place and handed to the holder: the statements are copied once.
    auto* list = new MVerticalList;
    list->setLineSpacing(kFactListSpacing);
    // An item that is not taken leaves no blank line. The count bounds the reading of both arrays,
    // so callers keep it within kFactItemSlots.
    for (int i = 0; i < count; ++i) {
        if (take[i])
            list->addLine(items[i]);
    }
    MMathList result;
    result.appendOwned(new MMathObject(list));
    return result;
}

} // namespace

MGeometricDiagramsGenerator::MGeometricDiagramsGenerator() = default;

MGeometricDiagramsGenerator::~MGeometricDiagramsGenerator() = default;

void MGeometricDiagramsGenerator::applyConsistencyRules()
{
    ensureEnoughKinds();
}

// ---- Names and facts ----

CString MGeometricDiagramsGenerator::pointLabel(int i) const
{
    // An index outside the letters gives the character 0, which ends the text at once, so the name
    // comes out empty instead of holding a stray character.
    const char c = pointChar(i);
    const char text[2] = {c, 0};
    return CString(text);
}

CString MGeometricDiagramsGenerator::pairLabel(int i, int j) const
{
    return pointLabel(i) + pointLabel(j);
}

CString MGeometricDiagramsGenerator::tripleLabel(int i, int j, int k) const
{
    return pointLabel(i) + pointLabel(j) + pointLabel(k);
}

// buildDiagramQuestion supplies ten point letters, so 0 to 9 are valid here; the figures and the
// statement tables use 0 to 7. Any other index gives 0.
char MGeometricDiagramsGenerator::pointChar(int i) const
{
    return i >= 0 && i < pointLetters.length() ? pointLetters.text()[i] : 0;
}

// Gives 0 outside the range, like pointChar. Six line letters are drawn, and the parallel-lines
// figure and the statements about l, m and n use indices 0 to 2.
char MGeometricDiagramsGenerator::lineChar(int i) const
{
    return i >= 0 && i < lineLetters.length() ? lineLetters.text()[i] : 0;
}

// Adds the key alone; the printable statement goes through storeFact, and a builder has to call
// both to make a fact that counts. With no set it does nothing and returns 0, so a figure can be
// drawn without keeping its keys.
int MGeometricDiagramsGenerator::recordFact(MStringSet* set, const CString& relation,
                                            const CString& name1, const CString& name2,
                                            const CString& name3, const CString& name4)
{
    if (!set)
        return 0;
    return set->addString(diagramFactKey(relation, name1, name2, name3, name4));
}

int MGeometricDiagramsGenerator::recordFactEx(MStringSet* set, const CString& relation, char name1,
                                              char name2, char name3, char name4)
{
    // Lines are named by one character. A character of 0 turns into an empty name, the same way
    // pointLabel treats an index out of range.
    const auto name = [](char c) {
        const char text[2] = {c, 0};
        return CString(text);
    };
    return recordFact(set, relation, name(name1), name(name2), name(name3), name(name4));
}

// Must run before a figure is built: labels, keys and statements read these letters at the moment
// they are made. Changing them between building a figure and offering wrong statements would make
// the new keys miss the recorded ones.
void MGeometricDiagramsGenerator::setLetters(const CString& points, const CString& lines)
{
    pointLetters = points;
    lineLetters = lines;
}

// The items, their count and the keys are cleared together, since the builders append to all
// three. Facts of a rejected figure would otherwise add to the count of the next one and block
// statements that the next one does not give.
void MGeometricDiagramsGenerator::clearFacts()
{
    for (MMathList& item : factItems)
        item = MMathList();
    factItemCount = 0;
    factSet.clear();
}

MLabel MGeometricDiagramsGenerator::pointTemplate(int i) const
{
    // The maker hands over an allocated label; the holder frees it after its value has been
    // returned, so callers deal with a plain value and own nothing.
    std::unique_ptr<MLabel> label(makeItalicLabel(pointLabel(i), kLabelPointSize, 0));
    return *label;
}

// The count rises even when there is no slot left for the statement. It therefore stays the true
// number of facts, which pickDiagramFigure compares with the wanted number, while code that reads
// the items has to cap it at kFactItemSlots.
void MGeometricDiagramsGenerator::storeFact(MMathList* items, int* count,
                                            const MMathList& statement) const
{
    if (*count >= 0 && *count < kFactItemSlots)
        items[*count] = statement;
    ++*count;
}

// ---- Figure builders ----

MShape* MGeometricDiagramsGenerator::buildFigure(int number, MMathList* items, int* count,
                                                 MStringSet* set)
{
    // Any number outside 1 to 5 gives the rectangle, so some figure is built whatever is passed.
    // The caller owns the result, and the facts are appended to what items, count and set already
    // hold.
    switch (number) {
    case 1:
        return buildRightTriangleFigure(items, count, set);
    case 2:
        return buildParallelLinesFigure(items, count, set);
    case 3:
        return buildBisectedAnglesFigure(items, count, set);
    case 4:
        return buildTrianglesOnParallelLinesFigure(items, count, set);
    case 5:
        return buildSegmentArmsFigure(items, count, set);
    default:
        return buildExtendedRectangleFigure(items, count, set);
    }
}

// A right isosceles triangle ABC, right angle at A; CA drawn on as a line, AB on past B as a ray.
MShape* MGeometricDiagramsGenerator::buildRightTriangleFigure(MMathList* items, int* count,
                                                              MStringSet* set)
{
    const MGeometricDiagramsOptions& o = *options;
    // One option can feed two possible facts: congruent angles allow both the base angles and the
    // exterior angles. The four are separate variables so that one can be dropped while the other
    // stays.
    int right = o.usePerpendicular, legs = o.useCongruentSegments;
    int base = o.useCongruentAngles, exterior = o.useCongruentAngles;
    // The flags are thinned out with the wanted count in view. From here on the blocks test the
    // flags and not the options, because an option may be on while its fact was dropped. The other
    // builders follow the same order.
    dropRandomFlags(wantedFactCount, right, legs, base, exterior);

    // Vertices 1, 2 and 3 are A, B and C. Side 1 is AB and side 3 is CA, which is how the side
    // numbers in the extension and tick calls below are to be read.
    auto* triangle = new MTriangle(1000.0, 90.0, 1000.0, CString());
    triangle->addSideExtension(1, 3, 400, pointTemplate(0), 30, 1, MLabel::ModeAlong);
    MLineSegment* extensionB =
        triangle->addSideExtension(2, 1, 600, pointTemplate(1), 30, 1, MLabel::ModeAlong);
    MLineSegment* extensionC =
        triangle->addSideExtension(3, 3, 600, pointTemplate(2), 30, 1, MLabel::ModeAlong);
    const MPoint a = triangle->vertex(1), b = triangle->vertex(2), c = triangle->vertex(3);

    if (right) {
        triangle->addRightAngleMark(1, 1.0, kMarkColour);
        // The key holds bare letter pairs, while the printed statement shows a line and a ray. The
        // kind of notation thus plays no part when a wrong statement is compared; the letters do,
        // and the tables in buildNotGivenStatement spell these pairs the same way.
        recordFact(set, kFactPerpendicular, pairLabel(0, 2), pairLabel(0, 1));
        storeFact(items, count,
                  makePerpendicularNotation(
                      lineNotation(pointChar(0), pointChar(2), true, true, true),
                      lineNotation(pointChar(0), pointChar(1), false, true, false)));
    }
    if (legs) {
        const int k = randomInt(1, 3);
        triangle->addSideTicks(k, 1, 3, 1.0, kMarkColour);
        recordFact(set, kFactCongruent, pairLabel(0, 1), pairLabel(0, 2));
        storeFact(items, count, makeCongruentNotation(seg(pairLabel(0, 1)), seg(pairLabel(0, 2))));
    }
    if (base) {
        triangle->addAngleArc(2, 1, 1.0, kMarkColour);
        triangle->addAngleArc(3, 1, 1.0, kMarkColour);
        recordFact(set, kFactCongruent, tripleLabel(0, 1, 2), tripleLabel(0, 2, 1));
        storeFact(items, count,
                  makeCongruentNotation(angle(tripleLabel(0, 1, 2)), angle(tripleLabel(0, 2, 1))));
    }
    // Both exterior angles need a point on an extension. If an extension is not there, the fact is
    // neither drawn nor stored, the count stays below the wanted one and pickDiagramFigure goes on
    // to another figure.
    if (exterior && extensionB && extensionC) {
        const MPoint e = extensionB->pointAt(0.65);
        const MPoint d = extensionC->pointAt(0.65);
        triangle->addElement(new MPointElement(e));
        triangle->addElement(
            new MLabel(pointTemplate(4).content(), e + MVector(-80, 0), MVector(-1, 0)));
        triangle->addElement(new MPointElement(d));
        triangle->addElement(
            new MLabel(pointTemplate(3).content(), d + MVector(0, -80), MVector(0, -1)));
        // The base angles carry one arc and measure 45 degrees, the exterior ones 135. When both
        // pairs are marked the exterior pair takes two arcs, or the marks would claim that all
        // four angles are equal; when the base is unmarked, one or two arcs will do.
        const int arcs = base ? 2 : randomInt(1, 2);
        triangle->addAngleArcsFor(arcs, MThreePointAngle(d, c, b, 0), 0, 1.0, CString(),
                                  kMarkColour);
        triangle->addAngleArcsFor(arcs, MThreePointAngle(e, b, c, 0), 0, 1.0, CString(),
                                  kMarkColour);
        recordFact(set, kFactCongruent, tripleLabel(1, 2, 3), tripleLabel(2, 1, 4));
        storeFact(items, count,
                  makeCongruentNotation(angle(tripleLabel(1, 2, 3)), angle(tripleLabel(2, 1, 4))));
        // BE and CD lie on the lines AB and AC: with the bracket at A the marks give them as
        // perpendicular too, so no statement may offer that as not given.
        if (right)
            recordFact(set, kFactPerpendicular, pairLabel(1, 4), pairLabel(2, 3));
    }
    (void)a;
    return triangle;
}

// Three horizontal lines l, m, n; BA from m down to n at right angles, CD from m up to l.
MShape* MGeometricDiagramsGenerator::buildParallelLinesFigure(MMathList* items, int* count,
                                                              MStringSet* set)
{
    const MGeometricDiagramsOptions& o = *options;
    // k is the number of ticks, c of angle arcs and p of parallel marks. Equal parts share one
    // number, because it is the equal count of marks that states the fact.
    const int k = randomInt(1, 2);
    const int c = randomInt(1, 2);
    const int p = randomInt(1, 2);
    int parallel = o.useParallel, perpendicular = o.usePerpendicular;
    int alternate = o.useCongruentAngles, transversals = o.useCongruentSegments;
    dropRandomFlags(wantedFactCount, parallel, perpendicular, alternate, transversals);

    auto* group = new MShape("");
    MLineSegment* lines[3];
    // Given from top to bottom, so that indices 0, 1 and 2 are l, m and n. The gaps are 700 and
    // 900, which the length of CD below depends on.
    const double heights[3] = {1600, 900, 0};
    for (int i = 0; i < 3; ++i) {
        lines[i] = new MLineSegment(0, heights[i], 3000, heights[i], CString());
        lines[i]->addArrows(1.0, false);
        group->addElement(lines[i]);
    }
    MLineSegment* l = lines[0];
    MLineSegment* m = lines[1];
    MLineSegment* n = lines[2];
    for (int i = 0; i < 3; ++i) {
        const MLabel letter(MMathList(makeItalicCharText(lineChar(i), kLabelPointSize, 0)),
                            MPoint(0, 0), MLabel::Centred, CString());
        lines[i]->addLabel(letter, true, 0.94, 20, MLabel::ModeAlong, CString(), false);
    }

    const auto lineLetter = [this](int i) {
        return MMathList(makeItalicCharText(lineChar(i), kLabelPointSize, 0));
    };
    if (parallel) {
        // l and m are marked in either case. With n marked too, the three lines make one chained
        // fact and not two, so the count rises by one; impliedByRecorded then keeps l || m from
        // being offered as not given.
        l->addMarks(p, 0.3, 1.0, kAlongLine, kMarkColour);
        m->addMarks(p, 0.3, 1.0, kAlongLine, kMarkColour);
        if (o.allowCompound && percentChance(60)) {
            n->addMarks(p, 0.3, 1.0, kAlongLine, kMarkColour);
            recordFactEx(set, kFactParallel, lineChar(0), lineChar(1), lineChar(2));
            storeFact(items, count, makeParallelChain(lineLetter(0), lineLetter(1), lineLetter(2)));
        } else {
            recordFactEx(set, kFactParallel, lineChar(0), lineChar(1));
            storeFact(items, count, makeParallelNotation(lineLetter(0), lineLetter(1)));
        }
    }
    MLineSegment* ba = nullptr;
    // B and A sit at the same fraction of two lines that start and end at the same x, so BA is
    // vertical at x = 2400 and really meets n at right angles. Its length is 900.
    const MPoint b = m->pointAt(0.8);
    const MPoint a = n->pointAt(0.8);
    // BA is drawn if either fact needs it. The tick block further down uses ba without a test and
    // relies on transversals being part of this condition.
    if (perpendicular || transversals) {
        ba = new MLineSegment(b, a, CString());
        ba->addStartLabel(pointTemplate(1), 0, MLabel::ModeBySide, CString());
        ba->addEndLabel(pointTemplate(0), 0, MLabel::ModeBySide, CString());
        group->addElement(ba);
    }
    if (perpendicular) {
        group->addRightAngleBracket(b, a, n->endPoint(), 1.0, kMarkColour, CString());
        // The line is named in the key by its single letter, as case 2 of the perpendicular
        // statements in buildNotGivenStatement does, so that the two can be matched.
        const char lineN[2] = {lineChar(2), 0};
        recordFact(set, kFactPerpendicular, CString(lineN), pairLabel(1, 0));
        storeFact(items, count,
                  makePerpendicularNotation(lineLetter(2), lineNotation(pointChar(0), pointChar(1),
                                                                        false, false, false)));
    }
    // D on l so that CD is as long as BA: the transversals are equal in the drawing, not only
    // in the statement.
    const MPoint cPoint = m->pointAt(0.5);
    // The rise from m to l is 700 and BA is 900 long, so the run is the root of 810000 - 490000,
    // about 566. That puts C at (1500, 900) and D near (2066, 1600). The lower bound of 0 keeps
    // the root defined if the heights are changed so that the rise exceeds the length of BA.
    const double rise = l->startPoint().y - cPoint.y;
    const double run = std::sqrt(std::max(0.0, (b.y - a.y) * (b.y - a.y) - rise * rise));
    const MPoint d(cPoint.x + run, l->startPoint().y);
    MLineSegment* cd = nullptr;
    // CD serves both the equal transversals and the alternate angles, so either of them brings it
    // in. With neither flag set it is left out and cd stays null.
    if (transversals || alternate) {
        cd = new MLineSegment(cPoint, d, CString());
        cd->addLabelAtPoint(pointTemplate(2), cPoint, MVector(0, -1), 0, MLabel::ModeBySide,
                            CString());
        cd->addLabelAtPoint(pointTemplate(3), d, MVector(0, 1), 0, MLabel::ModeBySide, CString());
        group->addElement(cd);
    }
    if (transversals) {
        cd->addTicks(k, 0.5, 1.0, kMarkColour, kAlongLine);
        ba->addTicks(k, 0.5, 1.0, kMarkColour, kAlongLine);
        recordFact(set, kFactCongruent, pairLabel(0, 1), pairLabel(2, 3));
        storeFact(items, count, makeCongruentNotation(seg(pairLabel(0, 1)), seg(pairLabel(2, 3))));
    }
    if (alternate) {
        // E lies on l at x = 300, left of D, and B lies on m to the right of C. EDC and BCD are
        // therefore on opposite sides of CD and are equal because l and m are drawn level, whether
        // or not those lines carry parallel marks.
        const MPoint e = l->pointAt(0.1);
        l->addElement(new MPointElement(e));
        l->addLabelAtPoint(pointTemplate(4), e, MVector(0, -1), 0, MLabel::ModeBySide, CString());
        // Angle BCD needs a lettered point B. When BA is drawn it already carries that letter;
        // otherwise the point and its letter are added here, at the same place on m.
        MPoint bPrime = b;
        if (ba) {
            bPrime = ba->startPoint();
        } else {
            l->addElement(new MPointElement(bPrime));
            l->addLabelAtPoint(pointTemplate(1), bPrime, MVector(0, 1), 0, MLabel::ModeBySide,
                               CString());
        }
        group->addAngleArcsFor(c, MThreePointAngle(e, d, cPoint, 0), 0, 1.0, CString(),
                               kMarkColour);
        group->addAngleArcsFor(c, MThreePointAngle(bPrime, cPoint, d, 0), 0, 1.0, CString(),
                               kMarkColour);
        recordFact(set, kFactCongruent, tripleLabel(4, 3, 2), tripleLabel(1, 2, 3));
        storeFact(items, count,
                  makeCongruentNotation(angle(tripleLabel(4, 3, 2)), angle(tripleLabel(1, 2, 3))));
    }
    return group;
}

// Two lines crossing at A, w degrees apart, and a ray from A bisecting the angle of 180 - w.
MShape* MGeometricDiagramsGenerator::buildBisectedAnglesFigure(MMathList* items, int* count,
                                                               MStringSet* set)
{
    const MGeometricDiagramsOptions& o = *options;
    const int t = randomInt(1, 2);
    const int a = randomInt(1, 2);
    int vertical = o.useCongruentAngles, halves = o.useCongruentAngles;
    // Congruent segments allow two facts here: the marked outer parts of the two lines, and the
    // drawn chords CD and DE.
    int marked = o.useCongruentSegments, drawn = o.useCongruentSegments;
    dropRandomFlags(wantedFactCount, vertical, halves, marked, drawn);
    // A multiple of ten from 40 to 110, so each half of the bisected angle, (180 - w) / 2, lies
    // between 35 and 70 degrees and leaves room for its arcs.
    const int w = 10 * randomInt(4, 11);

    auto* group = new MShape("");
    auto* line1 = new MLineSegment(0, -1500, 0, 1500, CString());
    line1->addArrows(1.0, false);
    // The copy is made after the arrows are added, so both lines have them. Turning it about its
    // middle keeps the crossing point at the origin.
    auto* line2 = new MLineSegment(*line1);
    line2->rotate(MPoint(0, 0), w);
    auto* ray = new MLineSegment(0, 0, 0, 1500, CString());
    ray->addEndArrow(1.0, false);
    // Turned the opposite way to line2. With w = 80 the ray stands 50 degrees from the C end of
    // line1 and 50 degrees from the E end of line2, the two halves of the 100 degrees between
    // them.
    ray->rotate(MPoint(0, 0), -(180 - w) / 2.0);
    group->addElement(line1);
    group->addElement(line2);
    group->addElement(ray);

    const MPoint origin(0, 0);
    // The letter A goes into angle BAF. That is the one angle at the crossing that none of the
    // facts below marks with arcs.
    group->addAngleLabelFor(pointTemplate(0),
                            MThreePointAngle(line2->endPoint(), origin, line1->startPoint(), 0), 80,
                            MLabel::ModeInAngle, CString(), 0);
    line2->addLabel(pointTemplate(1), true, 0.94, 30, MLabel::ModeBySide, CString(), true);
    line1->addLabel(pointTemplate(2), true, 0.94, 30, MLabel::ModeBySide, CString(), true);
    MLabel* labelD =
        ray->addLabel(pointTemplate(3), true, 0.88, 30, MLabel::ModeBySide, CString(), true);
    line2->addLabel(pointTemplate(4), true, 0.06, 30, MLabel::ModeBySide, CString(), true);
    line1->addLabel(pointTemplate(5), true, 0.06, 30, MLabel::ModeBySide, CString(), true);
    // These fractions repeat those of the letters above, so the marked points sit where their
    // letters are. They also put B, C, D, E and F at one distance from A: 0.94 of 3000 less 1500
    // is 1320, and 0.88 of 1500 is 1320. With equal halves at A this makes the chords CD and DE
    // equal in the drawing. Changing one fraction alone breaks that.
    const MPoint b = line2->pointAt(0.94), c = line1->pointAt(0.94), d = ray->pointAt(0.88);
    const MPoint e = line2->pointAt(0.06), f = line1->pointAt(0.06);

    if (vertical) {
        group->addAngleArcsFor(a, MThreePointAngle(b, origin, c, 0), 0, 1.0, CString(),
                               kMarkColour);
        group->addAngleArcsFor(a, MThreePointAngle(f, origin, e, 0), 0, 1.0, CString(),
                               kMarkColour);
        recordFact(set, kFactCongruent, tripleLabel(1, 0, 2), tripleLabel(5, 0, 4));
        storeFact(items, count,
                  makeCongruentNotation(angle(tripleLabel(1, 0, 2)), angle(tripleLabel(5, 0, 4))));
    }
    if (halves) {
        // One arc more than the vertical angles have, so that the two pairs are not read as four
        // equal angles.
        group->addAngleArcsFor(a + 1, MThreePointAngle(c, origin, d, 0), 0, 0.95, CString(),
                               kMarkColour);
        group->addAngleArcsFor(a + 1, MThreePointAngle(d, origin, e, 0), 0, 1.1, CString(),
                               kMarkColour);
        recordFact(set, kFactCongruent, tripleLabel(2, 0, 3), tripleLabel(3, 0, 4));
        storeFact(items, count,
                  makeCongruentNotation(angle(tripleLabel(2, 0, 3)), angle(tripleLabel(3, 0, 4))));
    }
    if (marked) {
        // G and H lie at 660 from A, halfway to F and to B, so FG and BH are both 660 long. The
        // ticks at 0.17 and 0.83 are the middles of these parts: 0.17 is halfway between 0.06 and
        // 0.28.
        line1->addLabel(pointTemplate(6), true, 0.28, 30, MLabel::ModeBySide, CString(), true);
        line2->addLabel(pointTemplate(7), true, 0.72, 30, MLabel::ModeBySide, CString(), true);
        line1->addTicks(t, 0.17, 1.0, kMarkColour, kAlongLine);
        line2->addTicks(t, 0.83, 1.0, kMarkColour, kAlongLine);
        recordFact(set, kFactCongruent, pairLabel(1, 7), pairLabel(5, 6));
        storeFact(items, count, makeCongruentNotation(seg(pairLabel(1, 7)), seg(pairLabel(5, 6))));
    }
    if (drawn) {
        auto* cd = new MLineSegment(c, d, CString());
        auto* de = new MLineSegment(d, e, CString());
        group->addElement(cd);
        group->addElement(de);
        // One tick more than BH and FG carry, since the chords are a different length from those
        // parts.
        cd->addTicks(t + 1, 0.5, 1.0, kMarkColour, kAlongLine);
        de->addTicks(t + 1, 0.5, 1.0, kMarkColour, kAlongLine);
        // The letter D was placed when only the ray passed there. Now two chords meet at D as
        // well, so the letter is turned to a direction between those of the ray and line2 and
        // moved out along it.
        if (labelD) {
            labelD->setDirection((ray->direction() + line2->direction()).normalized());
            labelD->moveAlongDirection(30);
        }
        recordFact(set, kFactCongruent, pairLabel(2, 3), pairLabel(3, 4));
        storeFact(items, count, makeCongruentNotation(seg(pairLabel(2, 3)), seg(pairLabel(3, 4))));
    }
    return group;
}

// Line AC carrying a right isosceles triangle ABC and, below it, the parallel line DE carrying
// an isosceles triangle DEF hanging under it.
MShape* MGeometricDiagramsGenerator::buildTrianglesOnParallelLinesFigure(MMathList* items,
                                                                         int* count,
                                                                         MStringSet* set)
{
    const MGeometricDiagramsOptions& o = *options;
    const int a = randomInt(1, 2);
    const int t = randomInt(1, 2);
    const int p = randomInt(1, 2);
    int perpendicular = o.usePerpendicular, parallel = o.useParallel;
    int baseABC = o.useCongruentAngles, baseDEF = o.useCongruentAngles;
    // This fact is a chain of four segments, so it needs the compound option as well as congruent
    // segments.
    int legs = o.useCongruentSegments && o.allowCompound ? 1 : 0;
    dropRandomFlags(wantedFactCount, perpendicular, parallel, baseABC, baseDEF, legs);
    // The angle at D, a multiple of ten from 30 to 120. The other two angles share the rest: with
    // w = 40 they are 70 each.
    const int w = 10 * randomInt(3, 12);

    auto* group = new MShape("");
    auto* upper = new MTriangle(2000.0, 45.0, 90.0, 0.0, CString());
    upper->alignSideAgainstXAxis(3);
    // Legs as long as the upper triangle's, 2000 / sqrt 2.
    const double leg = 2000.0 / std::sqrt(2.0);
    // Side 1 is DE and side 3 is DF, with vertices 1, 2 and 3 being D, E and F. The length passed
    // in, about 1414.2, is that of DE, and the equal angles at E and F make DF the same. The
    // four-part congruence below is thus true in the drawing.
    auto* lower = new MTriangle(leg, double(w), (180.0 - w) / 2.0, 0.0, CString());
    lower->alignSideWithXAxis(1);

    upper->addSideExtension(1, 3, 400, pointTemplate(0), 30, 1, MLabel::ModeBySide);
    // The extensions beyond C and E are kept because the parallel marks go on them; those beyond A
    // and D only lengthen the lines.
    MLineSegment* extensionAC =
        upper->addSideExtension(3, 3, 800, pointTemplate(2), 30, 1, MLabel::ModeBySide);
    lower->addSideExtension(1, 1, 692.88, pointTemplate(3), 30, 1, MLabel::ModeBySide);
    MLineSegment* extensionDE =
        lower->addSideExtension(2, 1, 1092.88, pointTemplate(4), 30, 1, MLabel::ModeBySide);
    upper->labelVertex(2, pointTemplate(1), 30, MLabel::ModeBySide, false);
    lower->labelVertex(3, pointTemplate(5), 30, MLabel::ModeBySide, false);
    placeBelow(*upper, *lower, 300);
    group->addElement(upper);
    group->addElement(lower);

    if (perpendicular) {
        upper->addRightAngleMark(2, 1.0, kMarkColour);
        recordFact(set, kFactPerpendicular, pairLabel(0, 1), pairLabel(1, 2));
        storeFact(items, count,
                  makePerpendicularNotation(
                      lineNotation(pointChar(0), pointChar(1), false, false, false),
                      lineNotation(pointChar(1), pointChar(2), false, false, false)));
    }
    // The marks need both extensions. Without them the fact is not stored, and the short count
    // makes pickDiagramFigure try again.
    if (parallel && extensionAC && extensionDE) {
        extensionAC->addMarks(p, 0.5, 1.0, kAlongLine, kMarkColour);
        extensionDE->addMarks(p, 0.5, 1.0, kAlongLine, kMarkColour);
        recordFact(set, kFactParallel, pairLabel(0, 2), pairLabel(3, 4));
        storeFact(items, count, makeParallelNotation(line(pairLabel(0, 2)), line(pairLabel(3, 4))));
    }
    if (legs) {
        upper->addSideTicks(t, 1, 2, 1.0, kMarkColour);
        lower->addSideTicks(t, 1, 3, 1.0, kMarkColour);
        // Four segments with the same number of ticks are recorded under one key and stored as one
        // statement, so they count as a single fact.
        recordFact(set, kFactCongruent, pairLabel(0, 1), pairLabel(1, 2), pairLabel(3, 4),
                   pairLabel(3, 5));
        storeFact(items, count,
                  makeCongruentChain(seg(pairLabel(0, 1)), seg(pairLabel(1, 2)),
                                     seg(pairLabel(3, 4)), seg(pairLabel(3, 5))));
    }
    if (baseABC) {
        upper->addAngleArc(1, a, 1.0, kMarkColour);
        upper->addAngleArc(3, a, 1.0, kMarkColour);
        recordFact(set, kFactCongruent, tripleLabel(1, 0, 2), tripleLabel(1, 2, 0));
        storeFact(items, count,
                  makeCongruentNotation(angle(tripleLabel(1, 0, 2)), angle(tripleLabel(1, 2, 0))));
    }
    if (baseDEF) {
        // The base angles of DEF take one arc more than those of ABC. The upper ones are 45
        // degrees and the lower ones (180 - w) / 2, which agree only at w = 90, so equal arcs
        // would usually state something false.
        lower->addAngleArc(2, a + 1, 1.0, kMarkColour);
        lower->addAngleArc(3, a + 1, 1.0, kMarkColour);
        recordFact(set, kFactCongruent, tripleLabel(3, 4, 5), tripleLabel(3, 5, 4));
        storeFact(items, count,
                  makeCongruentNotation(angle(tripleLabel(3, 4, 5)), angle(tripleLabel(3, 5, 4))));
    }
    return group;
}

// A vertical segment BE with its midpoint C, CD at right angles from C, and arms BA and EF of
// equal length, each at theta to BE on the side away from D.
MShape* MGeometricDiagramsGenerator::buildSegmentArmsFigure(MMathList* items, int* count,
                                                            MStringSet* set)
{
    const MGeometricDiagramsOptions& o = *options;
    // With perpendiculars allowed, each arm has its own chance of 30 in 100 to stand at a right
    // angle to BE.
    int armB = 0, armE = 0;
    if (o.usePerpendicular) {
        armB = percentChance(30) ? 1 : 0;
        armE = percentChance(30) ? 1 : 0;
    }
    int middle = o.usePerpendicular;
    // Equal arcs at B and E are ruled out as soon as either arm is to be at a right angle: there
    // the bracket is the mark that tells the angle.
    int angles = o.useCongruentAngles && !armB && !armE ? 1 : 0;
    int arms = o.useCongruentSegments;
    int three = o.useCongruentSegments && o.allowCompound ? 1 : 0;
    int halves = o.useCongruentSegments;
    const int a = randomInt(1, 2);
    const int t = randomInt(1, 2);
    dropRandomFlags(wantedFactCount, middle, armB, armE, angles, arms, three, halves);
    // Chosen after the flags are thinned out, so an arm whose bracket was dropped no longer forces
    // a right angle. Without brackets theta lies between 70 and 150 in steps of ten; with one it
    // must be 90 or the bracket would be drawn on a slanted arm.
    const int theta = armB || armE ? 90 : 10 * randomInt(-2, 6, true) + 90;

    auto* group = new MShape("");
    // C is exactly halfway up BE, 900 from each end, and CD is 1000 long like the two arms, so the
    // halves and the three-part congruence hold in the drawing too.
    const MPoint e(0, 0), b(0, 1800), c(0, 900), d(1000, 900);
    auto* be = new MLineSegment(e, b, CString());
    // The direction is an angle in degrees. With theta = 120 this arm points to 150 and the one at
    // E to 210. BE leaves B towards 270 and E towards 90, so both arms are 120 away from it, and
    // both are on the side away from D.
    auto* atB = new MLineSegment(b, b + MVector(270.0 - theta) * 1000.0, CString());
    auto* cd = new MLineSegment(c, d, CString());
    auto* atE = new MLineSegment(e, e + MVector(theta + 90.0) * 1000.0, CString());
    group->addElement(be);
    group->addElement(atB);
    group->addElement(cd);
    group->addElement(atE);
    const MPoint pointA = atB->endPoint(), pointF = atE->endPoint();

    atB->addEndLabel(pointTemplate(0), 0, MLabel::ModeBySide, CString());
    // The letter goes opposite the middle of the angle, clear of both lines. With theta = 90 the
    // angle at B lies between 180 and 270, its middle is 225, and 450 - 45 = 405 is the direction
    // 45. The letter E is set the same way with 270 + theta / 2.
    if (MLabel* label = atB->addStartLabel(pointTemplate(1), 0, MLabel::ModeBySide, CString()))
        label->setDirection(MVector(450.0 - theta / 2.0));
    cd->addStartLabel(pointTemplate(2), 0, MLabel::ModeBySide, CString());
    cd->addEndLabel(pointTemplate(3), 0, MLabel::ModeBySide, CString());
    if (MLabel* label = atE->addStartLabel(pointTemplate(4), 0, MLabel::ModeBySide, CString()))
        label->setDirection(MVector(theta / 2.0 + 270.0));
    atE->addEndLabel(pointTemplate(5), 0, MLabel::ModeBySide, CString());

    // B, C and E lie on one line: a perpendicular to BE is one to BC and to CE as well, which
    // the fact set holds too so that no statement offers it as not given.
    const auto alsoOnBE = [this, set](const CString& other) {
        // These keys go into the set without a call to storeFact. They block wrong statements but
        // are not counted as facts and do not appear in the answer list.
        recordFact(set, kFactPerpendicular, pairLabel(1, 2), other);
        recordFact(set, kFactPerpendicular, pairLabel(2, 4), other);
    };
    if (middle) {
        group->addRightAngleBracket(b, c, d, 1.0, kMarkColour, CString());
        recordFact(set, kFactPerpendicular, pairLabel(1, 4), pairLabel(2, 3));
        storeFact(items, count,
                  makePerpendicularNotation(seg(pairLabel(1, 4)), seg(pairLabel(2, 3))));
        alsoOnBE(pairLabel(2, 3));
    }
    if (armB) {
        group->addRightAngleBracket(pointA, b, c, 1.0, kMarkColour, CString());
        // The key names BE first and the statement AB first. That makes no difference to
        // impliedByRecorded, which looks for each name anywhere in the recorded fact.
        recordFact(set, kFactPerpendicular, pairLabel(1, 4), pairLabel(0, 1));
        storeFact(items, count,
                  makePerpendicularNotation(seg(pairLabel(0, 1)), seg(pairLabel(1, 4))));
        alsoOnBE(pairLabel(0, 1));
    }
    if (armE) {
        group->addRightAngleBracket(pointF, e, c, 1.0, kMarkColour, CString());
        recordFact(set, kFactPerpendicular, pairLabel(1, 4), pairLabel(5, 4));
        storeFact(items, count,
                  makePerpendicularNotation(seg(pairLabel(5, 4)), seg(pairLabel(1, 4))));
        alsoOnBE(pairLabel(5, 4));
    }
    if (angles) {
        group->addAngleArcs(a, pointA, b, c, 0, 0, 1.0, CString(), kMarkColour);
        group->addAngleArcs(a, pointF, e, c, 0, 0, 1.0, CString(), kMarkColour);
        recordFact(set, kFactCongruent, tripleLabel(0, 1, 2), tripleLabel(5, 4, 2));
        storeFact(items, count,
                  makeCongruentNotation(angle(tripleLabel(0, 1, 2)), angle(tripleLabel(5, 4, 2))));
    }
    if (halves) {
        // BE runs from E up to B, so 0.75 is the middle of CB and 0.25 the middle of EC.
        be->addTicks(t, 0.75, 1.0, kMarkColour, kAlongLine);
        be->addTicks(t, 0.25, 1.0, kMarkColour, kAlongLine);
        recordFact(set, kFactCongruent, pairLabel(1, 2), pairLabel(2, 4));
        storeFact(items, count, makeCongruentNotation(seg(pairLabel(1, 2)), seg(pairLabel(2, 4))));
    }
    // The two flags share one fact. If both are still set the chain alone is stored, because it
    // contains AB = FE, and the figure ends up with one fact fewer than flags. The ticks number
    // one more than on the halves of BE, which are 900 long and not 1000.
    if (arms || three) {
        atB->addTicks(t + 1, 0.5, 1.0, kMarkColour, kAlongLine);
        atE->addTicks(t + 1, 0.5, 1.0, kMarkColour, kAlongLine);
        if (three) {
            cd->addTicks(t + 1, 0.5, 1.0, kMarkColour, kAlongLine);
            recordFact(set, kFactCongruent, pairLabel(0, 1), pairLabel(5, 4), pairLabel(2, 3));
            storeFact(items, count,
                      makeCongruentChain(seg(pairLabel(0, 1)), seg(pairLabel(5, 4)),
                                         seg(pairLabel(2, 3))));
        } else {
            recordFact(set, kFactCongruent, pairLabel(0, 1), pairLabel(5, 4));
            storeFact(items, count,
                      makeCongruentNotation(seg(pairLabel(0, 1)), seg(pairLabel(5, 4))));
        }
    }
    return group;
}

// The rectangle CABD, 1000 wide and 600 high, its sides drawn on past the corners as lines.
MShape* MGeometricDiagramsGenerator::buildExtendedRectangleFigure(MMathList* items, int* count,
                                                                  MStringSet* set)
{
    const MGeometricDiagramsOptions& o = *options;
    const int t = randomInt(1, 2);
    const int p = randomInt(1, 2);
    // The two parallel pairs are separate facts under one option, so a figure can mark one of them
    // and leave the other to be offered as not given.
    int topBottom = o.useParallel, leftRight = o.useParallel;
    int perpendicular = o.usePerpendicular, sides = o.useCongruentSegments;
    dropRandomFlags(wantedFactCount, topBottom, leftRight, perpendicular, sides);

    auto* rectangle = new MRectangle(600, 1000, CString());
    static const int letters[4] = {2, 0, 1, 3}; // vertex 1 C, 2 A, 3 B, 4 D
    for (int v = 1; v <= 4; ++v)
        rectangle->labelVertex(v, pointTemplate(letters[v - 1]), 60, MLabel::ModeBySide, false);
    // The corners are read before the sides are lengthened: the bracket below must sit at the
    // corner B, not at the new end of a side.
    const MPoint cornerA = rectangle->vertex(2), cornerB = rectangle->vertex(3);
    const MPoint cornerD = rectangle->vertex(4);
    MLineSegment* side[4];
    for (int i = 0; i < 4; ++i) {
        side[i] = rectangle->side(i + 1);
        // The upright sides, 600 long, grow by 900 at each end and the level ones, 1000 long, by
        // 700, so all four lines come out 2400 long.
        const double by = i % 2 == 0 ? 900 : 700;
        side[i]->extendStart(by);
        side[i]->extendEnd(by);
        side[i]->addArrows(1.0, false);
    }
    if (topBottom) {
        // Going round the corners C, A, B, D, opposite sides run in opposite senses. Both marks
        // get the same fixed direction so that they point the same way.
        side[1]->addMarks(p, 0.5, 1.0, MVector(1, 0), kMarkColour);
        side[3]->addMarks(p, 0.5, 1.0, MVector(1, 0), kMarkColour);
        recordFact(set, kFactParallel, pairLabel(0, 1), pairLabel(2, 3));
        storeFact(items, count, makeParallelNotation(line(pairLabel(0, 1)), line(pairLabel(2, 3))));
    }
    if (leftRight) {
        // The two sides run in opposite senses, so 0.16 on one and 0.84 on the other are the same
        // height, 384 from the lower end of 2400. That is outside the rectangle and leaves the
        // middle to the ticks. The extra mark tells this pair from the level one.
        side[0]->addMarks(p + 1, 0.16, 1.0, MVector(0, 1), kMarkColour);
        side[2]->addMarks(p + 1, 0.84, 1.0, MVector(0, 1), kMarkColour);
        recordFact(set, kFactParallel, pairLabel(2, 0), pairLabel(3, 1));
        storeFact(items, count, makeParallelNotation(line(pairLabel(2, 0)), line(pairLabel(3, 1))));
    }
    if (perpendicular) {
        rectangle->addRightAngleBracket(cornerA, cornerB, cornerD, 0.8, kMarkColour, CString());
        recordFact(set, kFactPerpendicular, pairLabel(0, 1), pairLabel(1, 3));
        storeFact(
            items, count,
            makePerpendicularNotation(lineNotation(pointChar(0), pointChar(1), true, true, true),
                                      lineNotation(pointChar(1), pointChar(3), true, true, true)));
    }
    if (sides) {
        side[0]->addTicks(t, 0.5, 1.0, kMarkColour, kAlongLine);
        side[2]->addTicks(t, 0.5, 1.0, kMarkColour, kAlongLine);
        recordFact(set, kFactCongruent, pairLabel(2, 0), pairLabel(3, 1));
        storeFact(items, count, makeCongruentNotation(seg(pairLabel(2, 0)), seg(pairLabel(3, 1))));
    }
    return rectangle;
}

// ---- Statements the figure does not give ----

namespace {

// The names of a fact key, split at its relation.
QStringList keyNames(const QString& key, const QString& relation)
{
    // Relies on keys with the relation between spaces, so three names joined by it split into
    // three. A key of another relation does not split and comes back as one entry, which the
    // caller uses to pass over it.
    return key.split(QStringLiteral(" ") + relation + QStringLiteral(" "));
}

} // namespace

// A statement all of whose parts one recorded fact of the same relation joins is given by the
// figure's marks (AB = CD inside AB = FE = CD, l || m inside l || m || n): it is never offered
// as one the figure does not give.
bool MGeometricDiagramsGenerator::impliedByRecorded(const CString& relation,
                                                    const CString& key) const
{
    const QString rel = QString::fromUtf8(relation.text());
    const QStringList wanted = keyNames(QString::fromUtf8(key.text()), rel);
    for (int i = 0; i < factSet.count(); ++i) {
        const CString* recorded = factSet.at(i)->plainText();
        if (!recorded)
            continue;
        const QStringList names = keyNames(QString::fromUtf8(recorded->text()), rel);
        if (names.size() < 2)
            continue;
        // The names are compared as a subset, in any order, and against one recorded fact at a
        // time: two separate facts are not combined. An exact repeat is implied as well, since its
        // names are all found.
        bool all = true;
        for (const QString& name : wanted)
            all = all && names.contains(name);
        if (all)
            return true;
    }
    return false;
}

// Returns 0 if the statement may not be used. An accepted key goes into factSet beside the real
// facts, so a repeat, or a part of a chain offered earlier, is turned down later in the same
// question. After the first offer, factSet no longer holds given facts alone.
int MGeometricDiagramsGenerator::offerNotGiven(const CString& relation, const CString& name1,
                                               const CString& name2, const CString& name3,
                                               const CString& name4)
{
    const CString key = diagramFactKey(relation, name1, name2, name3, name4);
    if (impliedByRecorded(relation, key))
        return 0;
    return factSet.addString(key);
}

int MGeometricDiagramsGenerator::offerNotGivenEx(const CString& relation, char name1, char name2,
                                                 char name3)
{
    const auto name = [](char c) {
        const char text[2] = {c, 0};
        return CString(text);
    };
    return offerNotGiven(relation, name(name1), name(name2), name(name3));
}

// Draws a kind and a statement at random until one passes offerNotGiven. Each round spends budget,
// also one that lands on a kind whose option is off, so the search ends even when little is left
// to offer. The output is written only when a statement is accepted; false means the budget ran
// out.
bool MGeometricDiagramsGenerator::buildNotGivenStatement(MMathList& out, MAttemptBudget& budget)
{
    const MGeometricDiagramsOptions& o = *options;
    // Letters A..H are point letters 0..7; l, m, n line letters 0..2.
    const auto P = [this](int i) { return pointChar(i); };
    const auto S = [this](int i, int j) { return seg(pairLabel(i, j)); };
    const auto L = [this](int i, int j) { return line(pairLabel(i, j)); };
    const auto N = [this](int i, int j, int k) { return angle(tripleLabel(i, j, k)); };
    const auto italic = [this](int i) {
        return MMathList(makeItalicCharText(lineChar(i), kLabelPointSize, 0));
    };
    enum
    {
        A,
        B,
        C,
        D,
        E,
        F,
        G,
        H
    };
    int attempts = 0;
    while (budget.spend()) {
        ++attempts;
        const int kind = randomInt(1, 4);
        if (kind == 1) {
            if (!o.useCongruentSegments)
                continue;
            // Entries 1 to 7 are plain pairs; 8 and 9 are chains and come up only when compound
            // statements are allowed. The second draw replaces the first.
            int entry = randomInt(1, 7);
            if (o.allowCompound)
                entry = randomInt(1, 9);
            // Each row spells two segments: {B, H, F, G} is BH = FG. The rows are the congruences
            // that the figure builders can mark, so a wrong statement looks like a true one of
            // another figure. A fact added to a builder needs its row here, with the letters in
            // the same order, to be offered elsewhere.
            static const int pairs[7][4] = {{A, B, A, C}, {A, B, C, D}, {B, H, F, G}, {C, D, D, E},
                                            {B, C, C, E}, {A, B, F, E}, {C, A, D, B}};
            if (entry <= 7) {
                const int* q = pairs[entry - 1];
                if (!offerNotGiven(kFactCongruent, pairLabel(q[0], q[1]), pairLabel(q[2], q[3])))
                    continue;
                out = makeCongruentNotation(S(q[0], q[1]), S(q[2], q[3]));
            } else if (entry == 8) {
                if (!offerNotGiven(kFactCongruent, pairLabel(A, B), pairLabel(F, E),
                                   pairLabel(C, D)))
                    continue;
                out = makeCongruentChain(S(A, B), S(F, E), S(C, D));
            } else {
                if (!offerNotGiven(kFactCongruent, pairLabel(A, B), pairLabel(B, C),
                                   pairLabel(D, E), pairLabel(D, F)))
                    continue;
                out = makeCongruentChain(S(A, B), S(B, C), S(D, E), S(D, F));
            }
            return true;
        }
        if (kind == 2) {
            if (!o.useCongruentAngles)
                continue;
            // Each row names two angles by three letters with the vertex in the middle: {A, B, C,
            // A, C, B} is ABC = ACB.
            static const int angles[8][6] = {
                {A, B, C, A, C, B}, {B, C, D, C, B, E}, {E, D, C, B, C, D}, {B, A, C, F, A, E},
                {C, A, D, D, A, E}, {B, A, C, B, C, A}, {B, A, C, B, C, A}, {A, B, C, F, E, C}};
            const int* q = angles[randomInt(1, 8) - 1];
            if (!offerNotGiven(kFactCongruent, tripleLabel(q[0], q[1], q[2]),
                               tripleLabel(q[3], q[4], q[5])))
                continue;
            out = makeCongruentNotation(N(q[0], q[1], q[2]), N(q[3], q[4], q[5]));
            return true;
        }
        if (kind == 3) {
            if (!o.usePerpendicular)
                continue;
            const int entry = randomInt(1, 7);
            switch (entry) {
            case 1:
                if (!offerNotGiven(kFactPerpendicular, pairLabel(A, C), pairLabel(A, B)))
                    continue;
                out = makePerpendicularNotation(lineNotation(P(A), P(C), true, true, true),
                                                lineNotation(P(A), P(B), false, true, false));
                return true;
            case 2: {
                // The key takes the plain line letter and the pair BA, just as
                // buildParallelLinesFigure records it, although the statement is printed with A
                // and B in the other order.
                const char n[2] = {lineChar(2), 0};
                if (!offerNotGiven(kFactPerpendicular, CString(n), pairLabel(B, A)))
                    continue;
                out = makePerpendicularNotation(italic(2),
                                                lineNotation(P(A), P(B), false, false, false));
                return true;
            }
            case 3:
                if (!offerNotGiven(kFactPerpendicular, pairLabel(A, B), pairLabel(B, C)))
                    continue;
                out = makePerpendicularNotation(lineNotation(P(A), P(B), false, false, false),
                                                lineNotation(P(B), P(C), false, false, false));
                return true;
            case 7:
                if (!offerNotGiven(kFactPerpendicular, pairLabel(A, B), pairLabel(B, D)))
                    continue;
                out = makePerpendicularNotation(lineNotation(P(A), P(B), true, true, true),
                                                lineNotation(P(B), P(D), true, true, true));
                return true;
            // Entries 4, 5 and 6 land here and pick rows 0, 1 and 2. They are the segments at
            // right angles to BE, printed as segments, while the cases above print other
            // notations. Entry 7 has its own case, so the index stays within the table.
            default: {
                static const int pairs[3][4] = {{B, E, C, D}, {B, E, A, B}, {B, E, F, E}};
                const int* q = pairs[entry - 4];
                if (!offerNotGiven(kFactPerpendicular, pairLabel(q[0], q[1]),
                                   pairLabel(q[2], q[3])))
                    continue;
                out = makePerpendicularNotation(S(q[0], q[1]), S(q[2], q[3]));
                return true;
            }
            }
        }
        if (!o.useParallel)
            continue;
        int entry = randomInt(1, 4);
        if (o.allowCompound)
            entry = randomInt(1, 5);
        bool taken = false;
        // Entries 1 and 5 speak of the lines l, m and n by their single letters, 5 being the chain
        // for compound statements. Entries 2 to 4 use rows 0 to 2 of the table, naming lines by
        // two points.
        if (entry == 1) {
            taken = offerNotGivenEx(kFactParallel, lineChar(0), lineChar(1)) != 0;
            if (taken)
                out = makeParallelNotation(italic(0), italic(1));
        } else if (entry == 5) {
            // The chain can still be offered when l || m is recorded, because n is not among the
            // names of that fact. Once the chain itself is recorded, both it and l || m are
            // refused.
            taken = offerNotGivenEx(kFactParallel, lineChar(0), lineChar(1), lineChar(2)) != 0;
            if (taken)
                out = makeParallelChain(italic(0), italic(1), italic(2));
        } else {
            static const int pairs[3][4] = {{A, C, D, E}, {A, B, C, E}, {C, A, D, B}};
            const int* q = pairs[entry - 2];
            taken = offerNotGiven(kFactParallel, pairLabel(q[0], q[1]), pairLabel(q[2], q[3])) != 0;
            if (taken)
                out = makeParallelNotation(L(q[0], q[1]), L(q[2], q[3]));
        }
        if (taken)
            return true;
        // The last resort is open only after more than 400 rounds, and only from this parallel
        // branch. Its statements pass through offerNotGiven too, so each can be used once; after
        // that the loop runs on until the budget is spent.
        if (attempts <= 400)
            continue;
        // Lines through a common point: never parallel, whatever the figure.
        static const int fallback[4][4] = {{A, B, A, C}, {A, B, B, C}, {A, D, A, C}, {A, D, D, E}};
        const int* q = fallback[randomInt(1, 4) - 1];
        if (offerNotGiven(kFactParallel, pairLabel(q[0], q[1]), pairLabel(q[2], q[3]))) {
            out = makeParallelNotation(L(q[0], q[1]), L(q[2], q[3]));
            return true;
        }
    }
    return false;
}

// ---- The question ----

MQuestion* MGeometricDiagramsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MGeometricDiagramsOptions& o = *options;
    // One budget serves the search for a figure, the wrong statement and the wrong choices, so the
    // work on a whole question is bounded and a costly figure leaves fewer tries for the rest.
    MAttemptBudget budget;
    resetQuestionState();
    MMathList statement, answer;
    qint32 signature = 0;
    if (!buildDiagramQuestion(statement, answer, signature, budget))
        return nullptr;
    const qint32 ids[6] = {signature, 0, 0, 0, 0, 0};
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids);
    setDiagramTexts(*question);
    setStatementAndAnswer(*question, std::move(statement), std::move(answer));
    int next = 1;
    // Deals out the wrong answer that buildDiagramStatement set aside in the yes-or-no form. The
    // counter next is then carried on into the loop that fills the list form.
    dealDeferredChoices(next, question.get(), InOrder, 0);
    if (o.complexity == 0) {
        question->setMaxChoices(2);
        question->setNumChoices(2);
    } else {
        // Each call makes another list from the same pool of facts. It has to run after the answer
        // is built, because buildFactListChoice adds wrong statements to factItems.
        const auto wrongList = [this, &budget](MMathList& candidate) {
            return buildFactListChoice(candidate, budget);
        };
        if (!fillChoicesByLoop(*question, next, wrongList, budget))
            return nullptr;
    }
    return finishTopicQuestion(*this, std::move(question));
}

bool MGeometricDiagramsGenerator::buildDiagramQuestion(MMathList& statement, MMathList& answer,
                                                       qint32& signature, MAttemptBudget& budget)
{
    // A stored index from 0 to 3 means one to four facts; anything outside is pulled to the nearer
    // end, so 7 gives four.
    wantedFactCount = qBound(0, int(options->piecesIndex), 3) + 1;
    CString points, middle, lines;
    randomLetterRuns(6, points, 4, middle, 6, lines, CString("OI"));
    // A short run of letters would leave some points or lines with empty names, so the question is
    // given up instead.
    if (points.length() != 6 || middle.length() != 4 || lines.length() != 6)
        return false;
    // Lower case sets the names of lines apart from the capital letters of points.
    lines.toLower();
    setLetters(points + middle, lines);
    clearFacts();
    std::unique_ptr<MShape> figure(pickDiagramFigure(budget));
    // A figure that never reached the wanted count is refused: the question would list fewer
    // facts than asked, or ask about a fact it does not have.
    if (!figure || factItemCount != wantedFactCount)
        return false;
    statement = MMathList(MMathObject(*figure));
    if (!buildDiagramStatement(statement, answer, budget))
        return false;
    // The letters are random for each question. They are taken off before the signature is
    // computed, so that the same drawing under other letters does not count as different on their
    // account.
    removeLabels(*figure);
    signature = figure->positionSignature();
    return true;
}

// Returns the first figure with the wanted number of facts, or the last one tried if none had it,
// or null if the budget allowed no try. The caller has to check the count itself and then owns the
// figure.
MShape* MGeometricDiagramsGenerator::pickDiagramFigure(MAttemptBudget& budget)
{
    std::unique_ptr<MShape> figure;
    for (int attempt = 0; attempt < kFigureTries && budget.spend(); ++attempt) {
        // The builders append, so every try starts from an empty record. Replacing the held figure
        // also frees the rejected one.
        clearFacts();
        figure.reset(buildFigure(randomInt(1, 6), factItems, &factItemCount, &factSet));
        // Quarter turns keep level lines level or upright. The turn comes before the letters are
        // moved, because the room around a letter has to be judged in the final position.
        figure->rotate(MPoint(0, 0), 90.0 * randomInt(0, 3));
        // Letters are set off their points by their boxes' corners, which a slanted line or a
        // letter's own overhang can still reach: each moves out until its ink is clear.
        moveLabelsClearOfInk(*figure, kInkClearance, kClearingStep, kClearingReach);
        if (factItemCount == wantedFactCount)
            break;
    }
    return figure.release();
}

// The statement comes in holding the figure and goes out holding the complete question text. If no
// wrong statement can be found it returns false and leaves the statement empty, so the caller must
// drop the question.
bool MGeometricDiagramsGenerator::buildDiagramStatement(MMathList& statement, MMathList& answer,
                                                        MAttemptBudget& budget)
{
    MMathList figure = std::move(statement);
    statement = MMathList();
    answer = MMathList();
    if (options->complexity != 0) {
        statement = std::move(figure);
        bool take[kFactItemSlots] = {true, true, true, true, true};
        // Here factItems still holds given facts alone, so the list is the right answer. The cap
        // is needed because storeFact counts beyond the slots.
        answer = factList(factItems, take, qMin(factItemCount, int(kFactItemSlots)));
        return true;
    }
    auto* list = new MVerticalList;
    MMathList stacked;
    // The holder takes the list over before anything is added, so leaving early with false frees
    // it. The plain pointer stays good for adding lines.
    stacked.appendOwned(new MMathObject(list));
    list->addLine(std::move(figure));
    list->addLine(textList(""));
    // With no fact recorded there is nothing given to ask about.
    if (factItemCount > 0 && percentChance(50)) {
        // Any of the stored facts may be asked about, with equal chance. The other reply is set
        // aside as the wrong choice, to be dealt out by makeQuestion.
        list->addLine(factItems[randomInt(0, qMin(factItemCount, int(kFactItemSlots)) - 1)]);
        answer = textList(kGiven);
        addDeferredChoice(textList(kNotGiven));
    } else {
        // Built apart from the list, which gets its last line only once a statement has been
        // found.
        MMathList notGiven;
        if (!buildNotGivenStatement(notGiven, budget))
            return false;
        list->addLine(std::move(notGiven));
        answer = textList(kNotGiven);
        addDeferredChoice(textList(kGiven));
    }
    statement = std::move(stacked);
    return true;
}

// Makes a list as long as the answer from a pool of given and not-given statements. For one wanted
// fact the pool has five items, for two it has four, for three or four it has five; with two,
// items 0 and 1 are given and 2 and 3 are not.
bool MGeometricDiagramsGenerator::buildFactListChoice(MMathList& choice, MAttemptBudget& budget)
{
    static const int fromCount[4] = {5, 4, 5, 5};
    const int wanted = qBound(1, wantedFactCount, 4);
    const int n = fromCount[wanted - 1];
    // The pool is filled on the first call and reused by later ones, as the raised count shows
    // that it is full. From then on factItemCount is the size of the pool and no longer the number
    // of given facts.
    while (factItemCount < n) {
        if (!buildNotGivenStatement(factItems[factItemCount], budget))
            return false;
        ++factItemCount;
    }
    // Items beyond the pool start at 0 and cannot be chosen. With two wanted facts the flags begin
    // as 1, 1, 1, 1, 0 and are thinned to two.
    int flags[kFactItemSlots];
    for (int i = 0; i < kFactItemSlots; ++i)
        flags[i] = i < n ? 1 : 0;
    dropRandomFlags(wanted, flags[0], flags[1], flags[2], flags[3], flags[4]);
    bool take[kFactItemSlots];
    for (int i = 0; i < kFactItemSlots; ++i)
        take[i] = flags[i] != 0;
    // All slots can be passed here, because an unfilled one is never marked as taken.
    choice = factList(factItems, take, kFactItemSlots);
    return true;
}

// Kind 0 is the yes-or-no form and kind 1 the list form; any other value keeps the directions and
// description already set. The prompt is made from the directions, so they have to be set first.
void MGeometricDiagramsGenerator::setDiagramTexts(MExpQuestion& question)
{
    const int kind = options->complexity;
    if (kind == 0) {
        setTopicDirections(
            "Write if the statement given is indicated by the marks on the diagram.");
        setDescription("Geometric Diagrams: Is This Info Given");
    } else if (kind == 1) {
        setTopicDirections("List all information given by the marks on the diagram.");
        setDescription("Geometric Diagrams: What Info is Given");
    }
    QString prompt = directions().toQString();
    // Trailing full stops and spaces are cut so that the prompt ends in a colon: a sentence
    // closing with "on the diagram." becomes "on the diagram: ".
    while (prompt.endsWith(QLatin1Char('.')) || prompt.endsWith(QLatin1Char(' ')))
        prompt.chop(1);
    question.setPrompt(CString(prompt + QStringLiteral(": ")).text());
}
