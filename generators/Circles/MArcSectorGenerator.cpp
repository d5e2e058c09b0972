/*
 * Makes one question on the arc length or area of a sector. makeQuestion has setUpQuestion draw a
 * radius, angle and unit, state them as equations or as a figure, and compute the answer with
 * measureValue. Wrong choices go through the same measureValue with altered inputs or another
 * formula, so they are written in the same form as the answer. The drawn values are kept in
 * members, so setUpQuestion must run before any wrong choice is made. One attempt budget covers
 * the angle draws and the filling of the choices, and a failure in either gives a null question.
 */
#include "MArcSectorGenerator.h"

#include "Angles.h"
#include "MAttemptBudget.h"
#include "MBezierFigure.h"
#include "MElementStyle.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPresetGenerator.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSpiral.h"
#include "MTerm.h"
#include "MVariable.h"
#include "MVector.h"
#include "NumericHelpers.h"
#include "RandomLettersAndValues.h"
#include "RandomNumbers.h"
#include "TopicQuestions.h"
#include "ValueMathLists.h"

#include <memory>

M_IMPLEMENT_SERIAL(MArcSectorGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS(MArcSectorGenerator, MArcSectorOptions::presetClasses())

namespace {

constexpr char kDegreeSign[] = "\xC2\xB0";
constexpr char kSquared[] = "\xC2\xB2";
constexpr int kLabelPlacement = MLabel::Centred;
constexpr int kAngleFontSize = 160;
constexpr double kAngleLabelDistance = 60;
constexpr int kBoldWidth = 20;
constexpr int kArcWidth = 25;
// 0x00BBGGRR
constexpr int kGrey = 150 | (150 << 8) | (150 << 16);
// Above this the radius label would sit inside the sector on the clockwise side of OA.
constexpr int kLabelOtherSideAbove = 300;
// Where the radius label stands along OA: at its middle beside the sector, and inside it at the
// middle of the part beyond the angle mark, whose curve leaves OA at the mark's radius and would
// run through a wide label ("16 cm") centred on OA's middle.
constexpr double kRadiusLabelOutside = 0.5;
// With the mark at 200 of 800 this is (0.25 + 1) / 2 = 0.625 of the way from the centre to A.
constexpr double kRadiusLabelInside =
    (MArcSectorGenerator::kMarkRadius / MArcSectorGenerator::kDrawnRadius + 1) / 2;

struct Texts
{
    const char* description;
    const char* prompt;
    const char* directions;
};

const Texts& textsFor(int find, int rounded)
{
    static const Texts texts[2][2] = {
        {{"Finding Arc Length", "Find the arc length: ", "Find the length of each arc."},
         {"Finding Arc Length", "Find the arc length to the nearest tenth: ",
          "Find the length of each arc.  Round your answers to the nearest tenth."}},
        {{"Finding Sector Area", "Find the sector area: ", "Find the area of each sector."},
         {"Finding Sector Area", "Find the sector area to the nearest tenth: ",
          "Find the area of each sector.  Round your answers to the nearest tenth."}}};
    // Comparing with 0 keeps both indices at 0 or 1, whatever nonzero value an option holds.
    return texts[find != 0][rounded != 0];
}

void thicken(MShape& shape)
{
    shape.style().setWidth(kBoldWidth);
    shape.propagateStyle();
}

} // namespace

MArcSectorGenerator::MArcSectorGenerator()
{
    // Placeholders until makeQuestion sets the texts that fit the options.
    setTopicDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MArcSectorGenerator::~MArcSectorGenerator() = default;

bool MArcSectorGenerator::drawCentralAngle(int& angle, MAttemptBudget& budget)
{
    // The three families come up about equally often: 33%, half of the other 67%, and the rest.
    // Each can give 180 (45 * 4, 30 * 6, 15 * 12), which is drawn again, and each draw spends from
    // the budget.
    do {
        if (!budget.spend())
            return false;
        if (percentChance(33))
            angle = 45 * randomInt(1, 7);
        else if (percentChance(50))
            angle = 30 * randomInt(2, 10);
        else
            angle = 15 * randomInt(2, 21);
    } while (angle == 180);
    return true;
}

MMathList MArcSectorGenerator::measureValue(int r, int angle, bool arcFormula, bool linearUnit,
                                            bool rounded, const CString& unit)
{
    // The integer product is formed first so that the result stays exact: radius 6 and angle 60
    // give 360 pi / 180 = 2 pi for the arc and 2160 pi / 360 = 6 pi for the area. The largest
    // product this class forms, 20 * 20 * 345 * 360 in a wrong choice, still fits an int.
    MExpression value = arcFormula ? MExpression("PI / 180") * MExpression(r * angle)
                                   : MExpression("PI / 360") * MExpression(r * r * angle);
    value.simplify(kSimplifyExpand);
    MMathList out;
    if (rounded) {
        double number = 0;
        value.evaluate(number);
        CString text;
        // The value is rounded before it is printed: 5 pi / 2 = 7.853... becomes 7.9.
        text.format("%.1f", roundToFraction(number, 10));
        out.append(MMathObject(text));
    } else {
        out.append(MMathObject(value));
    }
    CString tail = " " + unit;
    if (!linearUnit)
        tail += kSquared;
    out.append(MMathObject(tail));
    return out;
}

MShape* MArcSectorGenerator::makeFigure(int r, int angle, const CString& unit, int startAngle,
                                        bool inDegrees, bool sectorArea)
{
    // A narrow sector has no room for its measure between the radii: the measure then stands
    // just beyond the arc, on the same bisector.
    std::unique_ptr<MShape> inside(
        drawFigure(r, angle, unit, startAngle, inDegrees, sectorArea, kAngleLabelDistance));
    // The caller takes ownership of the figure returned; a first try whose label collides is freed
    // here.
    if (!inside->crosses(0, false))
        return inside.release();
    // The distance counts from the angle mark, so 800 - 200 + 60 = 660 puts the measure 60 units
    // outside the arc.
    return drawFigure(r, angle, unit, startAngle, inDegrees, sectorArea,
                      kDrawnRadius - kMarkRadius + kAngleLabelDistance);
}

MShape* MArcSectorGenerator::drawFigure(int r, int angle, const CString& unit, int startAngle,
                                        bool inDegrees, bool sectorArea, double labelDistance)
{
    auto shape = std::make_unique<MShape>("");
    const double start = startAngle, end = startAngle + angle;
    const MPoint centre(0, 0);
    const MVector toA(start), toB(end);
    const MPoint a(toA.x * kDrawnRadius, toA.y * kDrawnRadius);
    const MPoint b(toB.x * kDrawnRadius, toB.y * kDrawnRadius);

    auto* ob = new MSimpleLineSegment(centre, b);
    if (sectorArea)
        ob->style().setWidth(kBoldWidth);
    shape->addElement(ob);

    auto* oa = new MLineSegment(centre, a, CString());
    CString text;
    text.format("%i %s", r, unit.text());
    // Of the angles that drawCentralAngle gives, only 315 passes this test.
    const bool inside = angle > kLabelOtherSideAbove;
    oa->addLabel(MLabel(text, MPoint(0, 0), kLabelPlacement), inside,
                 inside ? kRadiusLabelInside : kRadiusLabelOutside, 0, MLabel::ModeAlong, CString(),
                 false);
    if (sectorArea)
        thicken(*oa);
    shape->addElement(oa);

    // Ending at end - 360 sweeps the other way round, over the part of the circle outside the
    // sector: a start of 90 and an angle of 60 run from 90 down to -210, which is 300 degrees.
    auto* rest = new MSpiral(start, end - 360, kDrawnRadius, kDrawnRadius, CString());
    rest->setColor(kGrey, nullptr, true);
    shape->addElement(rest);

    auto* mark = new MSpiral(start, end, kMarkRadius, kMarkRadius, CString());
    mark->addEndArrow(1.0);
    MMathList measure = makeAngleMathList(angle, 1, inDegrees);
    measure.setFontSize(kAngleFontSize);
    // The zero-based index of the middle curve, or of the earlier of two middle ones: 3 curves and
    // 4 curves both give 1.
    mark->addCurveLabel((mark->curveCount() + 1) / 2 - 1, 0.5,
                        MLabel(measure, MPoint(0, 0), kLabelPlacement), labelDistance,
                        MLabel::ModeInAngle, CString());
    shape->addElement(mark);

    auto* arc = new MSpiral(start, end, kDrawnRadius, kDrawnRadius, CString());
    // The bold strokes show what is asked: both radii and the arc for an area, the arc alone, a
    // little wider, for a length.
    arc->style().setWidth(sectorArea ? kBoldWidth : kArcWidth);
    arc->propagateStyle();
    shape->addElement(arc);
    return shape.release();
}

void MArcSectorGenerator::buildStatement(MMathList& statement) const
{
    const MArcSectorOptions& o = *options;
    if (o.provide == 1) {
        statement.append(MMathObject(MEquation(MExpression("r"), MExpression(radius))));
        statement.append(MMathObject(CString(" " + unit + ", ")));
        const MExpression theta(MTerm(SymbolTheta, 1, 1));
        if (o.angleInRadians == 0) {
            statement.append(MMathObject(MEquation(theta, MExpression(centralAngle))));
            statement.append(MMathObject(kDegreeSign));
        } else {
            statement.append(
                MMathObject(MEquation(theta, degreesToRadiansExpression(centralAngle))));
        }
        return;
    }
    // A multiple of 90 from -270 to 270, so the first radius lies along an axis; 0 is the
    // likeliest, with 4 of the 16 pairs.
    const int startAngle = 90 * (randomInt(0, 3) - randomInt(0, 3));
    std::unique_ptr<MShape> figure(
        makeFigure(radius, centralAngle, unit, startAngle, o.angleInRadians == 0, o.find == 1));
    statement.append(MMathObject(static_cast<const MShape&>(*figure)));
}

bool MArcSectorGenerator::setUpQuestion(MMathList& statement, MMathList& answer, qint32 ids[6],
                                        MAttemptBudget& budget)
{
    const MArcSectorOptions& o = *options;
    // The sum of two draws runs from 2 to 20 and favours the middle values around 11.
    radius = randomInt(1, 10) + randomInt(1, 10);
    // The angle comes before anything is appended, so a failure leaves the statement empty.
    if (!drawCentralAngle(centralAngle, budget))
        return false;
    unit = randomLengthUnit();
    buildStatement(statement);
    answer = measureValue(radius, centralAngle, o.find == 0, o.find == 0, o.rounded != 0, unit);
    ids[0] = radius;
    ids[1] = centralAngle;
    ids[2] = o.angleInRadians;
    ids[3] = o.provide;
    ids[4] = o.rounded;
    ids[5] = 0;
    return true;
}

bool MArcSectorGenerator::makeWrongChoice(MMathList& out) const
{
    const MArcSectorOptions& o = *options;
    int r = radius, a = centralAngle;
    // Half of the candidates keep the question's own radius and angle, so that they differ by a
    // slip in the formula rather than by the data.
    if (percentChance(50)) {
        r = randomInt(2, 20);
        a = 15 * randomInt(1, 23);
    }
    // The division by 360 forgotten, or the whole circle.
    if (percentChance(15))
        a *= 360;
    else if (percentChance(20))
        a = 360;
    // The formula is picked without regard to the question while the unit still fits it. For
    // radius 6 and angle 60 an arc question may thus offer 6 pi beside the true 2 pi. If nothing
    // was altered the candidate equals the answer; that is not tested here.
    const bool arcFormula = percentChance(50);
    out = measureValue(r, a, arcFormula, o.find == 0, o.rounded != 0, unit);
    return true;
}

MQuestion* MArcSectorGenerator::makeQuestion()
{
    if (!options)
        return nullptr;
    const MArcSectorOptions& o = *options;
    MAttemptBudget budget;
    MMathList statement, answer;
    qint32 ids[6] = {};
    if (!setUpQuestion(statement, answer, ids, budget))
        return nullptr;
    const Texts& texts = textsFor(o.find, o.rounded);
    // Held by a unique_ptr so that the early return below frees a question whose choices could not
    // be filled.
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, o.multipleChoice, kTopicCode, ids, texts.prompt);
    setDescription(texts.description);
    setTopicDirections(texts.directions);
    setStatementAndAnswer(*question, std::move(statement), answer);
    int next = 1;
    if (!fillChoicesByLoop(
            *question, next, [this](MMathList& candidate) { return makeWrongChoice(candidate); },
            budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question), TopicTrailingSpace::QuestionKeepsItsOwn);
}
