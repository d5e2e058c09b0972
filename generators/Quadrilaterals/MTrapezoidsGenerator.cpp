/*
 * Makes questions on trapezoids about the median, a base, an angle or a diagonal, asked as a plain
 * number, as x, or as a measure found through x. makeQuestion copies the options into m_current,
 * and makeProblem then draws figures until one can be read without doubt. The builder for the
 * chosen kind labels the figure and leaves its results in shared members: m_answerValue,
 * m_findList, the two given lines and m_restart, which rejects the attempt. The statement and
 * answer are built from those members, and the statement uses up the figure, so anything measured
 * on it has to be read first. Wrong choices are drawn last, from the same attempt budget.
 */
#include "MTrapezoidsGenerator.h"

#include "CPtrList.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MExpQuestion.h"
#include "MFigureColours.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MTrapezoid.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericHelpers.h"
#include "OrderingHelpers.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "RandomQuadrilaterals.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"

#include <algorithm>
#include <cmath>
#include <utility>

M_IMPLEMENT_SERIAL(MTrapezoidsGenerator, "CObject", 1)

namespace {

constexpr int kLetterPoints = 9;
constexpr int kLetterDistance = 30;
constexpr double kMidpointLetterDistance = 40;
constexpr double kMedianLabelDistance = 40;
constexpr int kTickColour = MFigureColours::Red; // red
constexpr double kUnknownRadius = 50;
constexpr int kUnknownPoints = 8;
constexpr int kAnswerPoints = 12;
// The coefficients of every expression in x lie within an eighth of this of the ideal one.
constexpr int kSpread = 24;
// x is kept for this many attempts before a new value is drawn.
constexpr int kAttemptsPerX = 10;
// Labels of the figure keep this far from each other and from its lines.
constexpr int kCrowdingMargin = 20;
// A label at vertex 1 or 2 beside a top shorter than this crowds the top's corners.
constexpr double kShortTop = 900;
// An angle's label stands at least this much nearer its own corner than any other.
constexpr double kClearlyNearer = 100;
// Wrong lengths are drawn below this, or below twice the answer when that is more.
constexpr double kWrongLengthCeiling = 70;

// Side 2 (the top) and side 4 (the bottom) are the bases; the median runs from the midpoint of
// side 1 to that of side 3, so its left is the side towards the top.
constexpr int kTop = 2;
constexpr int kBottom = 4;
constexpr bool kMedianLabelSide = true;
// Labels beside a side stand outside the clockwise polygon: on the side's left.
constexpr bool kOutside = true;

// Rounds to the nearest tenth through a whole number: 7.26 becomes 73, then 7.3.
double tenth(double value)
{
    return roundToInt(value * 10) / 10.0;
}

MExpression numberExpression(double value)
{
    return MExpression(MNumber(value));
}

// The factory returns a label the caller must delete. It is held here just long enough to be
// copied out, and valueLabel does the same.
MLabel unknownLabel()
{
    std::unique_ptr<MLabel> made(makePlainLabel(CString("?"), kUnknownPoints, CString("Arial")));
    return *made;
}

MLabel valueLabel(const MExpression& value)
{
    std::unique_ptr<MLabel> made(
        makeExpressionLabel(value, CString(), kLetterPoints, MFigureColours::Black));
    return *made;
}

} // namespace

MTrapezoidsGenerator::MTrapezoidsGenerator() : m_x("x")
{
    // Until makeQuestion copies the dialog's options, the working copy holds the generator's own
    // values.
    m_current = *this;
}

MTrapezoidsGenerator::~MTrapezoidsGenerator() = default;

// Chooses numbers that suit the drawn figure and still make the median exactly the mean of the
// bases. Only the median is rounded, and the longer base follows from it. Drawn bases of 800 and
// 1350 with a shorter base of 8 give a scale of 100 and a median of 10.75, rounded to 11, so the
// longer base is 14.
MTrapezoidsGenerator::BaseAndMedian MTrapezoidsGenerator::baseAndMedianFor(double shortLength,
                                                                           double longLength,
                                                                           double shorter,
                                                                           bool decimals)
{
    BaseAndMedian values;
    values.shorter = shorter;
    const double scale = std::min(shortLength, longLength) / shorter;
    const double median = (shortLength + longLength) / 2 / scale;
    if (decimals) {
        values.median = tenth(median);
        // A median equal to the shorter base would show a parallelogram's bases.
        if (values.median <= shorter)
            values.median = tenth(shorter + 0.1);
        // Twice a median in tenths less a base in tenths can still miss the exact tenth as a
        // double, hence the second rounding.
        values.longer = tenth(2 * values.median - shorter);
    } else {
        values.median = roundToFraction(median, 1);
        // Bases of nearly equal length could round to the same number. Moving the median up by 1
        // makes the longer base 2 more than the shorter.
        if (almostEqual(values.median, shorter, 4))
            values.median = shorter + 1;
        values.longer = 2 * values.median - shorter;
    }
    return values;
}

MTrapezoidsGenerator::BaseAndMedian MTrapezoidsGenerator::baseAndMedianValues() const
{
    // Decimals appear only where plain numbers are asked for. The forms with x round all three
    // lengths to whole numbers, which would upset the mean if they had tenths.
    const bool decimals = m_current.answerForm == 0 && percentChance(60);
    const double shorter = decimals ? randomInt(40, 120) / 10.0 : double(randomInt(6, 24));
    return baseAndMedianFor(m_figure->side(kTop)->length(), m_figure->side(kBottom)->length(),
                            shorter, decimals);
}

// Indices count from 0: letters 0 to 3 name vertices 1 to 4, and 4 and 5 the midpoints. So (1, 2)
// is the top and (0, 3) the bottom.
CString MTrapezoidsGenerator::segmentName(int i, int j) const
{
    return m_letters.mid(i, 1) + m_letters.mid(j, 1);
}

// The whole degrees used on the page. Labels, answers and the check in angleLabelsReadClearly all
// go through this, so they agree on one value.
int MTrapezoidsGenerator::roundedAngle(int i) const
{
    return roundToInt(m_figure->angle(i));
}

// Returns null when there are no options, when no figure worked out, or when the choices could not
// be filled. The budget is shared, so attempts spent on figures leave fewer for wrong choices.
MQuestion* MTrapezoidsGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    m_current = *options;
    // Has to come before the options are used: find later indexes a table of five descriptions
    // with no check of its own.
    clampTopicValues<MTrapezoidsValues>(m_current);
    MAttemptBudget budget;
    resetQuestionState();
    MMathList statement;
    MMathList answer;
    qint32 ids[6] = {};
    if (!makeProblem(statement, answer, ids, budget))
        return nullptr;
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, m_current.multipleChoice, kTopicCode, ids);
    setDirectionsAndDescription(*question);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    dealDeferredChoices(next, question.get(), InOrder, 0);
    const auto wrongChoice = [this](MMathList& candidate) { return makeWrongAnswer(candidate); };
    // On failure the unfinished question is freed by its unique_ptr.
    if (!fillChoicesByLoop(*question, next, wrongChoice, budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}

// The letters are drawn once and kept through all attempts, while the figure and everything the
// builders write are cleared for each one. On success the ids, statement and answer are filled in,
// and on failure no figure is left behind.
bool MTrapezoidsGenerator::makeProblem(MMathList& statement, MMathList& answer, qint32 ids[6],
                                       MAttemptBudget& budget)
{
    m_xValue = 0;
    // A placeholder: when x itself is asked for, the builders leave it as it is and the answer
    // comes from m_xValue.
    m_answerValue = -99;
    CString vertexLetters, midpointLetters;
    randomLetterRuns(4, vertexLetters, 2, midpointLetters, CString());
    m_letters = vertexLetters + midpointLetters;
    bool made = false;
    for (int attempt = 1; !made && budget.spend(); ++attempt) {
        m_figure.reset();
        // The figure owns the median segment, so this pointer dangles once the figure is reset and
        // must be cleared with it.
        m_median = nullptr;
        m_findList.clear();
        m_given1.clear();
        m_given2.clear();
        m_restart = false;
        // True on attempts 1, 11, 21 and so on, so the first attempt has an x and an unlucky value
        // is given up after ten tries.
        if (attempt % kAttemptsPerX == 1)
            m_xValue = randomInt(0, 12);
        // The order matters: buildFigure can fail with no figure set, and the later tests use
        // m_figure. The builders return nothing, so m_restart is read separately.
        made = buildFigure() && !m_restart && !m_figure->crosses(kCrowdingMargin, false) &&
               angleLabelsReadClearly();
    }
    if (!made) {
        m_figure.reset();
        return false;
    }
    const int form = m_current.answerForm;
    ids[0] = form;
    ids[1] = m_current.find;
    // The answer is kept in hundredths, so 7.3 becomes 730. When x is the answer this slot is 0
    // and the next one holds x.
    ids[2] = form != 1 ? roundToInt(m_answerValue * 100) : 0;
    ids[3] = form == 1 || form == 2 ? m_xValue : 0;
    // Angles in tenths of a degree, put in order so that the same two angles the other way round
    // give the same pair. They are read here because trapezoidStatement frees the figure.
    int angle1 = roundToInt(m_figure->angle(1) * 10);
    int angle2 = roundToInt(m_figure->angle(2) * 10);
    orderPair(angle1, angle2);
    ids[4] = angle1;
    ids[5] = angle2;
    statement = trapezoidStatement();
    answer = trapezoidAnswer();
    return true;
}

// Draws and sizes the trapezoid, adds ticks, letters and median, then hands over to the builder
// for the kind. True means only that a figure was built; the builder may still have set m_restart.
bool MTrapezoidsGenerator::buildFigure()
{
    const int kind = m_current.find;
    // Kinds 2 and 4 rest on equal base angles and equal diagonals, which need an isosceles
    // trapezoid.
    std::unique_ptr<MPolygon> drawn(kind == 2 || kind == 4
                                        ? randomIsoscelesTrapezoid(30, 150, 400, 1800)
                                        : randomTrapezoid(30, 150, 400, 1800));
    auto* trapezoid = dynamic_cast<MTrapezoid*>(drawn.get());
    if (!trapezoid || trapezoid->sideCount() != 4)
        return false;
    // Ownership moves from the general pointer to the typed one. Before this point a rejected
    // shape is still owned, and freed, by drawn.
    drawn.release();
    m_figure.reset(trapezoid);
    m_figure->scaleToWidth(2400);
    m_figure->shrinkToFit(0, 1700, 2400);
    // Turned before any label is added. Side and vertex numbers turn with the figure, so the side
    // called the top can end up at the bottom of the page.
    if (percentChance(28))
        m_figure->rotate(MPoint(0, 0), 180);
    if (kind == 4)
        m_figure->scale(0.7);
    else if ((kind == 0 || kind == 1) && m_current.answerForm == 0)
        m_figure->scale(0.8);
    // Matching ticks on legs 1 and 3 tell the reader that the trapezoid is isosceles.
    if (kind == 2 || kind == 4)
        m_figure->addSideTicks(randomInt(1, 2), 1, 3, 1.0, kTickColour);
    m_figure->labelVerticesWithLetters(m_letters, "", kLetterPoints, kLetterDistance);
    if (kind == 0 || kind == 1) {
        // Added after sizing and turning. Letters 4 and 5 name its ends, on sides 1 and 3.
        m_median = m_figure->addMidsegment();
        for (int k = 0; k < 2; ++k) {
            std::unique_ptr<MLabel> letter(
                makeItalicLabel(m_letters.charAt(4 + k), kLetterPoints, MFigureColours::Black));
            m_figure->side(k == 0 ? 1 : 3)
                ->addLabel(*letter, kOutside, 0.5, kMidpointLetterDistance, MLabel::ModeAlong,
                           CString(), false);
        }
    }
    switch (kind) {
    case 0:
        buildMedianQuestion();
        break;
    case 1:
        buildBaseQuestion();
        break;
    case 4:
        buildDiagonalQuestion();
        break;
    default:
        buildAngleQuestion();
        break;
    }
    return true;
}

// Rejects a figure whose angle labels could be taken for another corner's. A label inside must
// stand clearly nearest to one corner, and its value must be that corner's angle. Other kinds have
// no angle labels and pass at once.
bool MTrapezoidsGenerator::angleLabelsReadClearly() const
{
    if (m_current.find != 2 && m_current.find != 3)
        return true;
    CPtrList labels;
    m_figure->collectLabels(labels);
    for (CPtrList::Position at = labels.headPosition(); at;) {
        const auto* label = static_cast<const MLabel*>(labels.next(at));
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!label->bounds(0, 0, minX, maxX, minY, maxY, false))
            return false;
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        // Letters stand outside; what stands inside is an angle's measure.
        if (!m_figure->containsPoint(centre))
            continue;
        // Keeps the two smallest distances in one pass. Distances of 140, 900, 700 and 1200 leave
        // nearest at 140 and second at 700, a gap of 560, well over the 100 required.
        int corner = 0;
        double nearest = 1e300, second = 1e300;
        for (int i = 1; i <= 4; ++i) {
            const MPoint v = m_figure->vertex(i);
            const double d = std::hypot(centre.x - v.x, centre.y - v.y);
            if (d < nearest) {
                second = nearest;
                nearest = d;
                corner = i;
            } else if (d < second) {
                second = d;
            }
        }
        if (second - nearest < kClearlyNearer)
            return false;
        // Read as the measure of the nearest corner's angle, it must give that angle.
        const MMathList& content = label->content();
        const MExpression* shown = nullptr;
        for (int i = 0; i < content.count() && !shown; ++i)
            shown = content.itemAt(i) ? content.itemAt(i)->expression() : nullptr;
        double value = 0;
        // A label with no expression is the "?", which stands for the answer. Expressions in x are
        // worked out with this question's x before comparing.
        if (!shown)
            value = m_answerValue;
        else if (!shown->evaluate(value, 'x', double(m_xValue)))
            return false;
        if (std::fabs(value - roundedAngle(corner)) > 1e-9)
            return false;
    }
    return true;
}

void MTrapezoidsGenerator::labelMedian(const MExpression& value)
{
    m_median->addLabel(valueLabel(value), kMedianLabelSide, 0.5, kMedianLabelDistance,
                       MLabel::ModeAlong, CString(), false);
}

void MTrapezoidsGenerator::labelMedianUnknown()
{
    m_median->addLabel(unknownLabel(), kMedianLabelSide, 0.5, kMedianLabelDistance,
                       MLabel::ModeAlong, CString(), false);
}

// Form 0 asks for the median itself. Form 1 gives both bases and writes the median in x. The
// remaining form can write all three lengths in x and asks for the median's value.
void MTrapezoidsGenerator::buildMedianQuestion()
{
    const BaseAndMedian v = baseAndMedianValues();
    const int P = roundToInt(v.shorter), Q = roundToInt(v.median), B = roundToInt(v.longer);
    switch (m_current.answerForm) {
    case 0:
        m_figure->labelSideMeasure(kTop, v.shorter, 0, 0);
        m_figure->labelSideMeasure(kBottom, v.longer, 0, 0);
        labelMedianUnknown();
        m_answerValue = v.median;
        break;
    case 1:
        m_figure->labelSideMeasure(kTop, v.shorter, 0, 0);
        m_figure->labelSideMeasure(kBottom, v.longer, 0, 0);
        m_median->addExpressionLabel(m_x, m_xValue, kMedianLabelSide, kSpread, percentChance(30), Q,
                                     1, 0);
        break;
    default: {
        // Four times in five one base stays a plain number, 1 for the top and 2 for the bottom.
        // With 0 neither is held fixed.
        const int fixed = percentChance(80) ? randomInt(1, 2) : 0;
        MExpression forms[3];
        // The relation is zero exactly when C is the mean of A and B, as in 2 * 11 - 8 - 14. It
        // ties the three expressions together, so the reader can solve for x. If no such forms are
        // found, the whole figure is drawn again.
        if (!randomLinearForms(m_x, MExpression(m_xValue), MExpression(P), MExpression(B),
                               MExpression(Q), &forms[0], &forms[1], &forms[2], kSpread,
                               MExpression("2C-A-B"), fixed, 0)) {
            m_restart = true;
            return;
        }
        m_figure->labelSide(kTop, valueLabel(forms[0]), 0, MLabel::ModeAlong, false);
        m_figure->labelSide(kBottom, valueLabel(forms[1]), 0, MLabel::ModeAlong, false);
        labelMedian(forms[2]);
        m_answerValue = Q;
        break;
    }
    }
}

// The median is labelled in all forms. Form 0 marks one base with "?", form 1 asks for x, and the
// remaining form names the base to find in a line of text.
void MTrapezoidsGenerator::buildBaseQuestion()
{
    const BaseAndMedian v = baseAndMedianValues();
    const int P = roundToInt(v.shorter), Q = roundToInt(v.median), B = roundToInt(v.longer);
    const int form = m_current.answerForm;
    if (form == 0) {
        labelMedian(numberExpression(v.median));
        if (percentChance(50)) {
            m_figure->labelSideMeasure(kTop, v.shorter, 0, 0);
            m_figure->labelSide(kBottom, unknownLabel(), 0, MLabel::ModeAlong, false);
            m_answerValue = v.longer;
        } else {
            m_figure->labelSideMeasure(kBottom, v.longer, 0, 0);
            m_figure->labelSide(kTop, unknownLabel(), 0, MLabel::ModeAlong, false);
            m_answerValue = v.shorter;
        }
        return;
    }
    int fixed = 0;
    if (form == 1)
        fixed = randomInt(1, 2);
    else if (percentChance(80))
        fixed = randomInt(1, 2);
    MExpression forms[3];
    if (!randomLinearForms(m_x, MExpression(m_xValue), MExpression(P), MExpression(B),
                           MExpression(Q), &forms[0], &forms[1], &forms[2], kSpread,
                           MExpression("2C-A-B"), fixed, form == 1 ? 3 : 0)) {
        m_restart = true;
        return;
    }
    m_figure->labelSide(kTop, valueLabel(forms[0]), 0, MLabel::ModeAlong, false);
    m_figure->labelSide(kBottom, valueLabel(forms[1]), 0, MLabel::ModeAlong, false);
    labelMedian(forms[2]);
    // Nothing more to name: with x as the answer, the directions already say what to find.
    if (form == 1)
        return;
    // The base asked for is one that carries x.
    bool askTop = fixed == 2;
    // With no base held fixed, either one may be asked for.
    if (fixed == 0)
        askTop = percentChance(50);
    if (askTop) {
        m_findList = MMathList(makeSegmentMeasureNotation(segmentName(1, 2)));
        m_answerValue = P;
    } else {
        m_findList = MMathList(makeSegmentMeasureNotation(segmentName(0, 3)));
        m_answerValue = B;
    }
}

void MTrapezoidsGenerator::buildAngleQuestion()
{
    const bool isosceles = m_current.find == 2;
    const bool shortTop = m_figure->side(kTop)->length() < kShortTop;
    const int form = m_current.answerForm;
    if (form == 0 || form == 1) {
        const int a = randomInt(1, 4);
        // The isosceles formula steps 1 to 3 vertices on from a and wraps round: a = 3 with a step
        // of 2 gives (2 + 2) % 4 + 1 = 1. Otherwise the pairs are 1 with 2 and 3 with 4, the ends
        // of a leg, whose angles add up to 180.
        m_figure->addAngleMeasure(a, roundedAngle(a), 1, true);
        // Any other vertex of an isosceles trapezoid; the other end of the leg otherwise.
        const int k = isosceles ? (a - 1 + randomInt(1, 3)) % 4 + 1 : (a % 2 == 1 ? a + 1 : a - 1);
        if (form == 0) {
            m_figure->labelAngle(k, unknownLabel(), 0, kUnknownRadius, MLabel::ModeInAngle, false);
            m_answerValue = roundedAngle(k);
            return;
        }
        m_figure->addAngleExpressionLabel(k, m_x, m_xValue, kSpread, percentChance(30),
                                          roundedAngle(k), 1);
        // An expression is wide, and at either end of a short top it would crowd the corners. The
        // figure is drawn again.
        if ((k == 1 || k == 2) && shortTop)
            m_restart = true;
        return;
    }
    int a = 0, k = 0;
    MExpression relation("A+B-180");
    // Three ways to relate two angles. Ends of a leg add up to 180 in any trapezoid. In an
    // isosceles one, opposite corners (1 with 3, 2 with 4) do too, and the corners of one base (1
    // with 4, 2 with 3) are equal, which changes the relation to A-B.
    const int pairKind = isosceles ? randomInt(1, 3) : 1;
    if (pairKind == 1) {
        a = weightedPick4(0, 50, 0) == 1 ? 1 : 3;
        k = a + 1;
    } else if (pairKind == 2) {
        a = randomInt(1, 2);
        k = a + 2;
    } else {
        a = randomInt(1, 2);
        k = 5 - a;
        relation = MExpression("A-B");
    }
    if (!m_figure->addAngleExpressionLabels(a, k, m_x, m_xValue, kSpread, relation, roundedAngle(a),
                                            roundedAngle(k), 1, 0)) {
        m_restart = true;
        return;
    }
    int asked = percentChance(50) ? k : a;
    // In an isosceles trapezoid one angle determines all four, so a corner with no label can be
    // asked for as well.
    if (isosceles && percentChance(50))
        asked = randomInt(1, 4);
    m_findList = makeAngleNotation(m_letters.charAt(asked - 1), true);
    m_answerValue = roundedAngle(asked);
    if ((a == 1 || a == 2 || k == 1 || k == 2) && shortTop)
        m_restart = true;
}

// Diagonals of an isosceles trapezoid are equal, so one length serves for both, and only the
// shorter value of the pair is used. Lengths are given in text beside the figure, not as labels on
// it.
void MTrapezoidsGenerator::buildDiagonalQuestion()
{
    m_figure->addDiagonals();
    const BaseAndMedian v = baseAndMedianValues();
    const double d = v.shorter;
    const int D = roundToInt(d);
    CString first = segmentName(0, 2);
    CString second = segmentName(1, 3);
    // Lets either diagonal be the one given first.
    if (percentChance(50))
        std::swap(first, second);
    switch (m_current.answerForm) {
    case 0:
        m_given1 = makeSegmentMeasureEquation(first, numberExpression(d), CString());
        m_findList = MMathList(makeSegmentMeasureNotation(second));
        m_answerValue = d;
        break;
    case 1: {
        const MExpression e = randomLinearExpressionFor(m_x, MExpression(m_xValue), MExpression(D),
                                                        kSpread, percentChance(20));
        m_given1 = makeSegmentMeasureEquation(first, MExpression(D), CString());
        m_given2 = makeSegmentMeasureEquation(second, e, CString());
        break;
    }
    default: {
        MExpression forms[2];
        // A-B is zero because both diagonals have length D. The value asked for is D whichever
        // diagonal is named.
        if (!randomLinearForms(m_x, MExpression(m_xValue), MExpression(D), MExpression(D),
                               &forms[0], &forms[1], kSpread, MExpression("A-B"), 0)) {
            m_restart = true;
            return;
        }
        m_given1 = makeSegmentMeasureEquation(first, forms[0], CString());
        m_given2 = makeSegmentMeasureEquation(second, forms[1], CString());
        m_findList = MMathList(makeSegmentMeasureNotation(first));
        m_answerValue = D;
        break;
    }
    }
}

// Can run only once for a figure, because it frees m_figure and clears m_median. Given lines and
// the "Find" line form a column.
MMathList MTrapezoidsGenerator::trapezoidStatement()
{
    MVerticalList lines;
    bool given = false;
    for (const MMathList* line : {&m_given1, &m_given2}) {
        if (line->count() > 0) {
            lines.addLine(*line);
            given = true;
        }
    }
    bool hasLine = given;
    if (m_findList.count() > 0 && m_current.answerForm != 1) {
        MMathList find(MMathObject("Find "));
        find.append(m_findList);
        lines.addLine(find);
        hasLine = true;
    }
    // The figure is freed on the next line, so the math object has to hold its own copy.
    const MMathObject figure(static_cast<const MShape&>(*m_figure));
    m_figure.reset();
    m_median = nullptr;
    MMathList statement;
    // With given lines, the text stands to the left of the figure. Otherwise the figure goes into
    // the column itself, under the "Find" line and a blank one if there is something to find.
    if (given) {
        statement.append(MMathObject(std::move(lines)));
        statement.append(MMathObject("     "));
        statement.append(figure);
        return statement;
    }
    if (hasLine)
        lines.addLine(MMathList(MMathObject(" ")));
    lines.addLine(MMathList(figure));
    statement.append(MMathObject(std::move(lines)));
    return statement;
}

// Uses no figure, since the statement has already freed it. Angles are formatted by the same call
// and size as the wrong choices, so the right answer does not stand out.
MMathList MTrapezoidsGenerator::trapezoidAnswer() const
{
    if (m_current.answerForm == 1)
        return MMathList(MMathObject(MExpression(m_xValue)));
    if (m_current.find == 2 || m_current.find == 3)
        return makeNumberMathList(m_answerValue, true, kAnswerPoints);
    return MMathList(MMathObject(numberExpression(m_answerValue)));
}

// Makes one candidate of the same kind as the answer, or returns false when no value could be
// drawn.
bool MTrapezoidsGenerator::makeWrongAnswer(MMathList& choice) const
{
    if (m_current.answerForm == 1) {
        // Covers the range 0 to 12 from which x itself is drawn.
        choice = MMathList(MMathObject(randomNumber(0, 12, 3, false, 0, 0, 0)));
        return true;
    }
    if (m_current.find == 2 || m_current.find == 3) {
        int value = randomInt(30, 150);
        // Three in four wrong angles are rounded to a multiple of 5.
        if (percentChance(75))
            value = roundToMultiple(value, 5);
        choice = makeNumberMathList(value, true, kAnswerPoints);
        return true;
    }
    // Long bases reach past the ceiling; their wrong values stay near them all the same.
    const double ceiling = std::max(kWrongLengthCeiling, 2 * m_answerValue);
    double value = randomValueNear(m_answerValue, 0.1, 0.4, 0, ceiling, false, 0, 4);
    if (!std::isfinite(value))
        return false;
    // Wrong lengths copy the answer's precision: whole numbers beside a whole answer, tenths
    // beside one like 7.3. Otherwise the format would give the answer away.
    value = isNearlyInteger(m_answerValue, 400) ? roundToInt(value) : tenth(value);
    choice = MMathList(MMathObject(numberExpression(value)));
    return true;
}

// The same directions serve as the topic's heading and, through promptFromDirections, as the
// question's own prompt. The chosen terminology changes only the wording for kind 0.
void MTrapezoidsGenerator::setDirectionsAndDescription(MExpQuestion& question)
{
    const int form = m_current.answerForm;
    const int kind = m_current.find;
    const CString word(m_current.terminology == 1 ? "midsegment" : "median");
    CString directions;
    CString description;
    if (form == 1) {
        // Entries are in the order of the find codes 0 to 4, which index them directly.
        static const char* const solveDescriptions[] = {
            "Trapezoids: Solve for x, median unknown", "Trapezoids: Solve for x, base unknown",
            "Isosceles trapezoid: Solve for x, angles",
            "Trapezoids: Solve for x in angle measurement",
            "Isosceles trapezoid: Solve for x, diagonals"};
        directions = "Solve for [x].  Each figure is a trapezoid.";
        description = solveDescriptions[kind];
    } else {
        switch (kind) {
        case 0:
            directions = CString("Find the length of the ") + word + " of each trapezoid.";
            description = CString("Trapezoids: Length of ") + word;
            break;
        case 1:
            directions = "Find the length of the base indicated for each trapezoid.";
            description = "Trapezoids: Length of base";
            break;
        case 2:
            directions = "Find the measurement of the angle indicated for each trapezoid.";
            description = "Isosceles Trapezoids: Angles";
            break;
        case 3:
            directions = "Find the measurement of the angle indicated for each trapezoid.";
            description = "Trapezoids: Angles";
            break;
        default:
            directions = "Find the length of the diagonal indicated for each trapezoid.";
            description = "Isosceles Trapezoids: Diagonals";
            break;
        }
        if (form == 2)
            description = description + ", find measure after solving for x";
    }
    setTopicDirections(directions);
    setDescription(description);
    question.setPrompt(promptFromDirections(directions).text());
}
