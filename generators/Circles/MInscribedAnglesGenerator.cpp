#include "MInscribedAnglesGenerator.h"

#include "FigureHelpers.h"
#include "IdentityPacking.h"
#include "LabelMakers.h"
#include "MAttemptBudget.h"
#include "MCircle.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPointElement.h"
#include "MVerticalList.h"
#include "NotationBuilders.h"
#include "NumericDeviceHelpers.h"
#include "NumericHelpers.h"
#include "PresetTable.h"
#include "RandomExpressions.h"
#include "RandomLettersAndValues.h"
#include "RandomLinearForms.h"
#include "RandomNumbers.h"
#include "RandomPointNames.h"
#include "TopicQuestions.h"

#include <cmath>
#include <memory>
#include <utility>

M_IMPLEMENT_SERIAL(MInscribedAnglesGenerator, "CObject", 1)
M_IMPLEMENT_PRESETS_OF(MInscribedAnglesGenerator)

namespace {

constexpr char kDegreeSign[] = "\xC2\xB0";
constexpr double kRadius = 1000;
constexpr double kStateScale = 0.7;
constexpr int kLabelPoints = 9;
constexpr int kBlack = 0;
constexpr int kBracketColour = 255;
constexpr double kLetterDistance = 30;
constexpr double kVertexLabelRadius = 80;
constexpr int kModeOutward = '(';
constexpr int kModeInAngle = '<';
constexpr int kSpread = 15;
// Points are placed with sines and cosines, so measures read back from them carry rounding
// noise far above the last bit; every measure drawn is a whole number of degrees.
constexpr double kSameDegrees = 1e-6;
// A label keeps this far from the centre's dot.
constexpr double kCentreClearance = 20;

MExpression variableX()
{
    return MExpression("x");
}

MExpression variableY()
{
    return MExpression("y");
}

double directionOf(const MPoint& p)
{
    return std::atan2(p.y, p.x) * 180 / M_PI;
}

bool sameDegrees(double a, double b)
{
    return std::fabs(a - b) < kSameDegrees;
}

MMathList degreesList(int value)
{
    MMathList list{MMathObject(MExpression(value))};
    list.append(MMathObject(kDegreeSign));
    return list;
}

MMathList xyAnswer(const MExpression& xValue, const MExpression& yValue)
{
    MMathList list(MMathObject(MEquation(variableX(), xValue)));
    list.append(MMathObject(", "));
    list.append(MMathObject(MEquation(variableY(), yValue)));
    return list;
}

void distancesOfBox(int minX, int maxX, int minY, int maxY, double& nearest, double& farthest)
{
    const double nx = minX > 0 ? minX : maxX < 0 ? -maxX : 0;
    const double ny = minY > 0 ? minY : maxY < 0 ? -maxY : 0;
    nearest = std::hypot(nx, ny);
    farthest = std::hypot(std::max(std::abs(minX), std::abs(maxX)),
                          std::max(std::abs(minY), std::abs(maxY)));
}

bool labelsClearOf(const MShape& shape, double radius)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* inner = dynamic_cast<const MShape*>(element)) {
            if (!labelsClearOf(*inner, radius))
                return false;
            continue;
        }
        auto* label = dynamic_cast<const MLabel*>(element);
        if (!label)
            continue;
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!label->bounds(0, 0, minX, maxX, minY, maxY, false))
            return false;
        double nearest = 0, farthest = 0;
        distancesOfBox(minX, maxX, minY, maxY, nearest, farthest);
        if (nearest < kCentreClearance || (nearest < radius && farthest > radius))
            return false;
    }
    return true;
}

} // namespace

MInscribedAnglesGenerator::MInscribedAnglesGenerator() = default;

MInscribedAnglesGenerator::~MInscribedAnglesGenerator()
{
    delete figure;
}

// ---- The figure's conventions ----

void MInscribedAnglesGenerator::startFigure(double scale)
{
    delete figure;
    figure = new MCircle(MPoint(0, 0), kRadius, CString());
    if (scale != 1)
        figure->scale(scale);
}

void MInscribedAnglesGenerator::addChord(const MPoint& from, const MPoint& to)
{
    figure->addElement(new MLineSegment(from, to, CString()));
}

void MInscribedAnglesGenerator::addLetter(int index, double degrees)
{
    const std::unique_ptr<MLabel> letter(
        makeItalicLabel(pointLetters.charAt(index), kLabelPoints, kBlack));
    figure->addOuterLabel(*letter, degrees, kLetterDistance, kModeOutward, CString());
}

bool MInscribedAnglesGenerator::labelsClearOfCircle() const
{
    return figure && labelsClearOf(*figure, figure->radius());
}

// ---- Arcs ----

double MInscribedAnglesGenerator::arcMeasure(MPoint from, MPoint to) const
{
    double a = directionOf(from);
    double b = directionOf(to);
    orderAngleRange(a, b);
    return b - a;
}

void MInscribedAnglesGenerator::addArcLabel(MPoint from, MPoint to, const MLabel& label)
{
    double a = directionOf(from);
    double b = directionOf(to);
    orderAngleRange(a, b);
    figure->addOuterLabel(label, (a + b) / 2, kLetterDistance, kModeOutward, CString());
}

void MInscribedAnglesGenerator::addArcMeasureLabel(MPoint from, MPoint to)
{
    const double m = arcMeasure(from, to);
    if (sameDegrees(m, 180))
        return;
    const std::unique_ptr<MLabel> label(
        makeNumberLabel(roundToInt(m), kDegreeSign, kLabelPoints, kBlack));
    addArcLabel(from, to, *label);
}

void MInscribedAnglesGenerator::addArcXLabel(MPoint from, MPoint to)
{
    const MExpression e = randomLinearExpression(variableX(), x, roundToInt(arcMeasure(from, to)),
                                                 kSpread, percentChance(25));
    addExpressionOnArc(from, to, e);
}

void MInscribedAnglesGenerator::addExpressionOnArc(MPoint from, MPoint to, const MExpression& e)
{
    const std::unique_ptr<MLabel> label(makeExpressionLabel(e, CString(), kLabelPoints, kBlack));
    addArcLabel(from, to, *label);
}

// ---- Angles ----

void MInscribedAnglesGenerator::addVertexLabel(const MThreePointAngle& angle, const MLabel& label)
{
    figure->addAngleLabelFor(label, angle, kVertexLabelRadius, kModeInAngle, CString(), 0);
}

void MInscribedAnglesGenerator::addExpressionAtVertex(const MThreePointAngle& angle,
                                                      const MExpression& e)
{
    const std::unique_ptr<MLabel> label(makeExpressionLabel(e, CString(), kLabelPoints, kBlack));
    addVertexLabel(angle, *label);
}

void MInscribedAnglesGenerator::addAngleMeasureLabel(const MThreePointAngle& angle)
{
    const double m = angle.measure();
    if (sameDegrees(m, 90)) {
        figure->addRightAngleBracket(angle, 1, kBracketColour, CString());
        return;
    }
    const std::unique_ptr<MLabel> label(
        makeNumberLabel(roundToInt(m), kDegreeSign, kLabelPoints, kBlack));
    addVertexLabel(angle, *label);
}

void MInscribedAnglesGenerator::addAngleXLabel(const MThreePointAngle& angle)
{
    const MExpression e = randomLinearExpression(variableX(), x, roundToInt(angle.measure()),
                                                 kSpread, percentChance(25));
    addExpressionAtVertex(angle, e);
}

// ---- Intercepted arcs ----

void MInscribedAnglesGenerator::interceptedArcEnds(const MThreePointAngle& angle, MPoint& from,
                                                   MPoint& to) const
{
    from = angle.armA;
    to = angle.armB;
    double a = directionOf(from);
    double b = directionOf(to);
    orderAngleRange(a, b);
    double v = normalizeDegreesSigned(directionOf(angle.vertex));
    if (v < a)
        v += 360;
    if (b > v)
        std::swap(from, to);
}

void MInscribedAnglesGenerator::addInterceptedArcLabel(const MThreePointAngle& angle,
                                                       const MLabel& label)
{
    MPoint from, to;
    interceptedArcEnds(angle, from, to);
    addArcLabel(from, to, label);
}

void MInscribedAnglesGenerator::addInterceptedArcMeasureLabel(const MThreePointAngle& angle)
{
    MPoint from, to;
    interceptedArcEnds(angle, from, to);
    addArcMeasureLabel(from, to);
}

void MInscribedAnglesGenerator::addInterceptedArcXLabel(const MThreePointAngle& angle)
{
    MPoint from, to;
    interceptedArcEnds(angle, from, to);
    addArcXLabel(from, to);
}

void MInscribedAnglesGenerator::addAngleOrArcMeasureLabel(const MThreePointAngle& angle)
{
    if (percentChance(50))
        addInterceptedArcMeasureLabel(angle);
    else
        addAngleMeasureLabel(angle);
}

void MInscribedAnglesGenerator::addAngleOrArcXLabel(const MThreePointAngle& angle)
{
    if (percentChance(50))
        addInterceptedArcXLabel(angle);
    else
        addAngleXLabel(angle);
}

void MInscribedAnglesGenerator::markAsked(const MThreePointAngle& angle)
{
    const MLabel asked("?", MPoint(0, 0), 0x44, CString());
    if (findKind == FindAngle) {
        addVertexLabel(angle, asked);
        measure = roundToInt(angle.measure());
    } else {
        addInterceptedArcLabel(angle, asked);
        measure = 2 * roundToInt(angle.measure());
    }
}

void MInscribedAnglesGenerator::labelSingleAngle(const MThreePointAngle& angle)
{
    switch (complexity) {
    case OneStep:
        if (findKind == FindAngle)
            addInterceptedArcMeasureLabel(angle);
        else
            addAngleMeasureLabel(angle);
        markAsked(angle);
        break;
    case SolveForX:
        if (findKind == FindAngle) {
            addAngleXLabel(angle);
            addInterceptedArcMeasureLabel(angle);
        } else {
            addAngleMeasureLabel(angle);
            addInterceptedArcXLabel(angle);
        }
        break;
    case MeasureAfterX: {
        const double m = roundToInt(angle.measure());
        MExpression e1, e2;
        makeXForms2(m, 2 * m, e1, e2, MExpression("2A-B"));
        addExpressionAtVertex(angle, e1);
        const std::unique_ptr<MLabel> label(
            makeExpressionLabel(e2, CString(), kLabelPoints, kBlack));
        addInterceptedArcLabel(angle, *label);
        break;
    }
    default:
        break;
    }
}

// ---- Expressions in x and y ----

void MInscribedAnglesGenerator::makeXForms2(double value1, double value2, MExpression& out1,
                                            MExpression& out2, const MExpression& relation)
{
    if (!randomLinearForms(variableX(), xValue, MExpression(roundToInt(value1)),
                           MExpression(roundToInt(value2)), &out1, &out2, 0, relation, -1))
        restart = 1;
}

void MInscribedAnglesGenerator::makeXForms3(double value1, double value2, double value3,
                                            MExpression& out1, MExpression& out2,
                                            MExpression& out3, const MExpression& relation)
{
    if (!randomLinearForms(variableX(), xValue, MExpression(roundToInt(value1)),
                           MExpression(roundToInt(value2)), MExpression(roundToInt(value3)), &out1,
                           &out2, &out3, 0, relation, 0, 0))
        restart = 1;
}

void MInscribedAnglesGenerator::makeSystemForms(double a, double b, double c, double d,
                                                MExpression& o1, MExpression& o2, MExpression& o3,
                                                MExpression& o4)
{
    int k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    int c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    o1 = linearExpressionCore(variableX(), x, roundToInt(a), kSpread, &k1, &c1, percentChance(25));
    o2 = linearExpressionCore(variableY(), y, roundToInt(b), kSpread, &k2, &c2, percentChance(25));
    o3 = linearExpressionCore(variableX(), x, roundToInt(c), kSpread, &k3, &c3, percentChance(25));
    o4 = linearExpressionCore(variableY(), y, roundToInt(d), kSpread, &k4, &c4, percentChance(25));
    if (qint64(k4) * k1 == qint64(k3) * k2)
        restart = 1;
    if (!oneDividesTheOther(k1, k3) && !oneDividesTheOther(k2, k4))
        restart = 1;
}

void MInscribedAnglesGenerator::addAnglesTarget(const MThreePointAngle& angle,
                                                const CString& angleLetters,
                                                const CString& arcLetters)
{
    const int m = roundToInt(angle.measure());
    if (findKind == FindAngle) {
        findTarget = makeAngleNotation(angleLetters, true);
        measure = m;
        return;
    }
    measure = 2 * m;
    findTarget = makeArcMeasureNotation(arcLetters);
    if (measure > 180) {
        // The three letters through the vertex name the arc on the vertex's side.
        measure = 360 - measure;
        findTarget = makeArcMeasureNotation(angleLetters);
    }
}

// ---- One inscribed angle, and an angle that is not inscribed ----

void MInscribedAnglesGenerator::buildInscribedAngleFigure(MAttemptBudget& budget)
{
    const int base = 15 * randomInt(0, 24);
    int a = roundToMultiple(randomInt(60, 200), 2);
    if (percentChance(30))
        a = roundToMultiple(a, 10);
    int g = 0, h = 0;
    for (;;) {
        if (!budget.spend()) {
            restart = 1;
            return;
        }
        g = randomInt(a / 4, 3 * a / 4);
        if (percentChance(50))
            g = roundToMultiple(g, 5);
        h = a - g;
        if (g <= 135 && h <= 135)
            break;
    }
    if (a <= 90 && percentChance(50)) {
        g = 0;
        h = a;
    }
    const bool state = options->optFindKind == StateIfInscribed;
    startFigure(state ? kStateScale : 1);
    figureCode = 1;

    const double vDegrees = base - 90, aDegrees = base + 90 + g, bDegrees = base + 90 - h;
    const double mDegrees = base + 90 - h + a / 4;
    const MPoint V = figure->pointAtAngle(vDegrees);
    const MPoint A = figure->pointAtAngle(aDegrees);
    const MPoint B = figure->pointAtAngle(bDegrees);
    const MPoint M = figure->pointAtAngle(mDegrees);
    const MThreePointAngle ang(A, V, B, 0);

    addChord(V, A);
    addChord(V, B);
    addLetter(0, vDegrees);
    addLetter(1, aDegrees);
    addLetter(2, bDegrees);
    figure->addCenterPoint(CString());

    if (findKind == StateIfInscribed) {
        if (a >= 170) {
            figure->addElement(new MPointElement(M));
            addLetter(3, mDegrees);
        }
        angleName = makeAngleNotation(threeLetterName(pointLetters, 1, 0, 2), true);
        arcName = makeArcNotation(a >= 170 ? threeLetterName(pointLetters, 1, 3, 2)
                                           : twoLetterName(pointLetters, 1, 2),
                                  CString());
        return;
    }

    const MLabel asked("?", MPoint(0, 0), 0x44, CString());
    const bool angleAsked = findKind == FindAngle;
    switch (complexity) {
    case OneStep:
        if (angleAsked) {
            addVertexLabel(ang, asked);
            addArcMeasureLabel(B, A);
            measure = a / 2;
        } else {
            addAngleMeasureLabel(ang);
            addArcLabel(B, A, asked);
            measure = a;
        }
        break;
    case MultiStep:
        addArcMeasureLabel(A, V);
        if (angleAsked) {
            addArcMeasureLabel(V, B);
            addVertexLabel(ang, asked);
            measure = a / 2;
        } else {
            addAngleMeasureLabel(ang);
            addArcLabel(V, B, asked);
            measure = 180 - h;
        }
        break;
    case SolveForX:
        if (percentChance(55)) {
            if (angleAsked) {
                addAngleXLabel(ang);
                addArcMeasureLabel(B, A);
            } else {
                addAngleMeasureLabel(ang);
                addArcXLabel(B, A);
            }
        } else {
            addArcMeasureLabel(A, V);
            if (angleAsked) {
                addArcMeasureLabel(V, B);
                addAngleXLabel(ang);
            } else {
                addAngleMeasureLabel(ang);
                addArcXLabel(V, B);
            }
        }
        break;
    case MeasureAfterX: {
        const double m = roundToInt(ang.measure());
        MExpression e1, e2, e3;
        if (percentChance(50) && (a < 170 || angleAsked)) {
            makeXForms2(m, arcMeasure(B, A), e1, e2, MExpression("2A-B"));
            addExpressionAtVertex(ang, e1);
            addExpressionOnArc(B, A, e2);
            if (angleAsked) {
                findTarget = makeAngleNotation(threeLetterName(pointLetters, 1, 0, 2), true);
                measure = m;
            } else {
                findTarget = makeArcMeasureNotation(twoLetterName(pointLetters, 1, 2));
                measure = a;
            }
            break;
        }
        if (g == 0) {
            makeXForms2(m, arcMeasure(V, B), e1, e2, MExpression("2A + B - 180"));
            addExpressionAtVertex(ang, e1);
            addExpressionOnArc(V, B, e2);
        } else {
            makeXForms3(m, arcMeasure(A, V), arcMeasure(V, B), e1, e2, e3,
                        MExpression("2A + B + C - 360"));
            addExpressionAtVertex(ang, e1);
            addExpressionOnArc(A, V, e2);
            addExpressionOnArc(V, B, e3);
        }
        if (angleAsked) {
            findTarget = makeAngleNotation(threeLetterName(pointLetters, 1, 0, 2), true);
            measure = m;
        } else if (percentChance(50)) {
            findTarget = makeArcMeasureNotation(twoLetterName(pointLetters, 0, 1));
            measure = roundToInt(arcMeasure(A, V));
        } else {
            findTarget = makeArcMeasureNotation(twoLetterName(pointLetters, 0, 2));
            measure = roundToInt(arcMeasure(V, B));
        }
        break;
    }
    default:
        break;
    }
}

void MInscribedAnglesGenerator::buildNotInscribedFigure(MAttemptBudget& budget)
{
    int a = roundToMultiple(randomInt(60, 170), 2);
    if (percentChance(30))
        a = roundToMultiple(a, 10);
    int b = 0, c = 0;
    for (;;) {
        if (!budget.spend()) {
            restart = 1;
            return;
        }
        b = randomInt(a / 4, 3 * a / 4);
        if (percentChance(50))
            b = roundToMultiple(b, 5);
        c = a - b;
        if (b <= 135 && c <= 135)
            break;
    }
    int d = 70 * randomInt(2, 7);
    if (percentChance(30)) {
        d = 0;
    } else if (a <= 80 && percentChance(80)) {
        b = 0;
        c = a;
    }
    startFigure(options->optFindKind == StateIfInscribed ? kStateScale : 1);
    figureCode = 3;

    const MPoint P0(0, -d);
    const MPoint P1 = figure->pointAtAngle(b + 90);
    const MPoint P2 = figure->pointAtAngle(90 - c);
    addChord(P0, P1);
    addChord(P0, P2);
    const std::unique_ptr<MLabel> vertexLetter(
        makeItalicLabel(pointLetters.charAt(0), kLabelPoints, kBlack));
    figure->addAngleLabel(*vertexLetter, P1, P0, P2, kLetterDistance, kModeOutward, CString(), 0);
    addLetter(1, b + 90);
    addLetter(2, 90 - c);
    figure->addCenterPoint(CString());
    figure->rotate(MPoint(0, 0), 15 * randomInt(0, 24));
}

// ---- An inscribed quadrilateral; systems of equations ----

void MInscribedAnglesGenerator::buildQuadrilateralFigure(MAttemptBudget& budget)
{
    const int base = 15 * randomInt(0, 24);
    figureCode = 5;
    int arc[4] = {0, 0, 0, 0};
    for (;;) {
        if (!budget.spend()) {
            restart = 1;
            return;
        }
        for (int i = 0; i < 4; ++i) {
            arc[i] = 2 * randomInt(30, 85);
            if (percentChance(30))
                arc[i] = roundToMultiple(arc[i], 10);
        }
        arc[3] = 360 - arc[0] - arc[1] - arc[2];
        if (arc[3] >= 40 && arc[3] <= 170)
            break;
    }
    startFigure(1);
    const double degrees[4] = {double(base + 90), double(base + 90 - arc[0]),
                               double(base + 90 - arc[0] - arc[1]),
                               double(base + 90 - arc[0] - arc[1] - arc[2])};
    MPoint P[4];
    for (int i = 0; i < 4; ++i)
        P[i] = figure->pointAtAngle(degrees[i]);
    const MThreePointAngle ang[4] = {MThreePointAngle(P[3], P[0], P[1], 0),
                                     MThreePointAngle(P[0], P[1], P[2], 0),
                                     MThreePointAngle(P[1], P[2], P[3], 0),
                                     MThreePointAngle(P[2], P[3], P[0], 0)};
    const int angMeasure[4] = {(arc[1] + arc[2]) / 2, (arc[2] + arc[3]) / 2,
                               (arc[3] + arc[0]) / 2, (arc[0] + arc[1]) / 2};
    for (int i = 0; i < 4; ++i)
        addChord(P[i], P[(i + 1) % 4]);
    for (int i = 0; i < 4; ++i)
        addLetter(i, degrees[i]);
    figure->addCenterPoint(CString());

    const MLabel asked("?", MPoint(0, 0), 0x44, CString());
    const bool angleAsked = findKind == FindAngle;
    const CString& L = pointLetters;
    switch (complexity) {
    case OneStep:
        if (angleAsked) {
            if (randomInt(1, 2) == 1) {
                addAngleMeasureLabel(ang[3]);
                addVertexLabel(ang[1], asked);
                measure = angMeasure[1];
            } else {
                addArcMeasureLabel(P[1], P[0]);
                addArcMeasureLabel(P[2], P[1]);
                addVertexLabel(ang[3], asked);
                measure = angMeasure[3];
            }
        } else {
            addAngleMeasureLabel(ang[3]);
            measure = 2 * angMeasure[3];
            findTarget = makeArcMeasureNotation(measure > 165 ? threeLetterName(L, 0, 1, 2)
                                                              : twoLetterName(L, 0, 2));
        }
        break;
    case MultiStep:
        if (angleAsked) {
            if (randomInt(1, 2) == 1) {
                addArcMeasureLabel(P[2], P[1]);
                addArcMeasureLabel(P[3], P[2]);
                if (percentChance(50))
                    addAngleMeasureLabel(ang[3]);
            } else {
                addArcMeasureLabel(P[2], P[1]);
                addArcMeasureLabel(P[0], P[3]);
                addAngleMeasureLabel(ang[1]);
            }
            addVertexLabel(ang[2], asked);
            measure = angMeasure[2];
        } else {
            const int r = randomInt(1, 3);
            if (r == 1) {
                addAngleMeasureLabel(ang[2]);
                addAngleMeasureLabel(ang[3]);
                addArcMeasureLabel(P[2], P[1]);
                addArcLabel(P[0], P[3], asked);
                measure = arc[3];
            } else if (r == 2) {
                addAngleMeasureLabel(ang[3]);
                addArcMeasureLabel(P[2], P[1]);
                addArcLabel(P[1], P[0], asked);
                measure = arc[0];
            } else {
                addAngleMeasureLabel(ang[0]);
                addArcMeasureLabel(P[0], P[3]);
                addArcLabel(P[1], P[0], asked);
                measure = arc[0];
            }
        }
        break;
    case SolveForX:
        if (angleAsked) {
            const bool firstPair = percentChance(50);
            const int r = randomInt(1, 2);
            if (firstPair && r == 1) {
                addAngleMeasureLabel(ang[3]);
                addAngleXLabel(ang[1]);
            } else if (firstPair) {
                addArcMeasureLabel(P[1], P[0]);
                addArcMeasureLabel(P[2], P[1]);
                addAngleXLabel(ang[3]);
            } else if (r == 1) {
                addArcMeasureLabel(P[2], P[1]);
                addArcMeasureLabel(P[3], P[2]);
                if (percentChance(50))
                    addAngleMeasureLabel(ang[3]);
                addAngleXLabel(ang[2]);
            } else {
                addArcMeasureLabel(P[2], P[1]);
                addArcMeasureLabel(P[0], P[3]);
                addAngleMeasureLabel(ang[1]);
                addAngleXLabel(ang[2]);
            }
        } else {
            const int r = randomInt(1, 3);
            if (r == 1) {
                addAngleMeasureLabel(ang[2]);
                addAngleMeasureLabel(ang[3]);
                addArcMeasureLabel(P[2], P[1]);
                addArcXLabel(P[0], P[3]);
            } else if (r == 2) {
                addAngleMeasureLabel(ang[3]);
                addArcMeasureLabel(P[2], P[1]);
                addArcXLabel(P[1], P[0]);
            } else {
                addAngleMeasureLabel(ang[0]);
                addArcMeasureLabel(P[0], P[3]);
                addArcXLabel(P[1], P[0]);
            }
        }
        break;
    case MeasureAfterX: {
        const int r = randomInt(1, 5);
        MExpression e1, e2, e3;
        CString relation;
        if (r == 1 || r == 2) {
            if (r == 1) {
                relation.format("2A-B-%i", arc[0]);
                makeXForms2(angMeasure[2], arc[3], e1, e2, MExpression(relation.text()));
                e3 = MExpression(arc[0]);
            } else {
                makeXForms3(angMeasure[2], arc[3], arc[0], e1, e2, e3, MExpression("2A-B-C"));
            }
            addExpressionAtVertex(ang[2], e1);
            addExpressionOnArc(P[0], P[3], e2);
            addExpressionOnArc(P[1], P[0], e3);
        } else if (r == 3) {
            makeXForms2(angMeasure[3], angMeasure[1], e1, e2, MExpression("A+B-180"));
            addExpressionAtVertex(ang[3], e1);
            addExpressionAtVertex(ang[1], e2);
        } else {
            if (r == 4) {
                relation.format("2A+B+%i-360", arc[2]);
                makeXForms2(angMeasure[2], arc[1], e1, e2, MExpression(relation.text()));
                e3 = MExpression(arc[2]);
            } else {
                makeXForms3(angMeasure[2], arc[1], arc[2], e1, e2, e3,
                            MExpression("2A+B+C-360"));
            }
            addExpressionAtVertex(ang[2], e1);
            addExpressionOnArc(P[2], P[1], e2);
            addExpressionOnArc(P[3], P[2], e3);
        }
        if (angleAsked) {
            if (r == 3) {
                findTarget = makeAngleNotation(threeLetterName(L, 0, 3, 2), true);
                measure = angMeasure[3];
            } else {
                findTarget = makeAngleNotation(threeLetterName(L, 3, 2, 1), true);
                measure = angMeasure[2];
            }
        } else if (r == 1 || r == 2) {
            findTarget = makeArcMeasureNotation(twoLetterName(L, 3, 0));
            measure = arc[3];
            if (arc[3] >= 170) {
                findTarget = makeArcMeasureNotation(threeLetterName(L, 0, 1, 3));
                measure = 360 - arc[3];
            }
        } else if (r == 3) {
            measure = 2 * angMeasure[3];
            findTarget = makeArcMeasureNotation(measure >= 170 ? threeLetterName(L, 0, 1, 2)
                                                               : twoLetterName(L, 0, 2));
        } else {
            findTarget = makeArcMeasureNotation(twoLetterName(L, 1, 2));
            measure = arc[1];
            if (arc[1] >= 170) {
                findTarget = makeArcMeasureNotation(threeLetterName(L, 2, 3, 1));
                measure = 360 - arc[1];
            }
        }
        break;
    }
    case SystemOfEquations: {
        MExpression e1, e2, e3, e4;
        makeSystemForms(angMeasure[0], angMeasure[2], angMeasure[1], angMeasure[3], e1, e3, e2,
                        e4);
        addExpressionAtVertex(ang[0], e1);
        addExpressionAtVertex(ang[1], e2);
        addExpressionAtVertex(ang[2], e3);
        addExpressionAtVertex(ang[3], e4);
        break;
    }
    default:
        break;
    }
}

// ---- An inscribed triangle, and a diameter with a point on each side ----

void MInscribedAnglesGenerator::buildTriangleFigure(MAttemptBudget& budget)
{
    const int base = 15 * randomInt(0, 24);
    figureCode = 2;
    int arc0 = 0, arc1 = 0;
    bool diameter = false;
    if (percentChance(50)) {
        arc0 = 2 * randomInt(30, 60);
        if (percentChance(30))
            arc0 = roundToMultiple(arc0, 10);
        arc1 = 180;
        figureCode = 21;
        diameter = true;
    } else {
        for (;;) {
            if (!budget.spend()) {
                restart = 1;
                return;
            }
            arc0 = 2 * randomInt(30, 80);
            if (percentChance(30))
                arc0 = roundToMultiple(arc0, 10);
            arc1 = 2 * randomInt(30, 80);
            if (percentChance(30))
                arc1 = roundToMultiple(arc1, 10);
            const int arc2 = 360 - arc0 - arc1;
            if (arc2 > 60 && std::abs(arc2 - 180) > 10)
                break;
        }
    }
    const int arc2 = 360 - arc0 - arc1;
    startFigure(1);
    const double degrees[3] = {double(base + 90), double(base + 90 - arc0),
                               double(base + 90 + arc1)};
    MPoint P[3];
    for (int i = 0; i < 3; ++i)
        P[i] = figure->pointAtAngle(degrees[i]);
    const CString& L = pointLetters;
    const MThreePointAngle ang[3] = {MThreePointAngle(P[2], P[0], P[1], 0),
                                     MThreePointAngle(P[0], P[1], P[2], 0),
                                     MThreePointAngle(P[1], P[2], P[0], 0)};
    const CString angleNames[3] = {threeLetterName(L, 2, 0, 1), threeLetterName(L, 0, 1, 2),
                                   threeLetterName(L, 0, 2, 1)};
    const CString arcNames[3] = {twoLetterName(L, 1, 2), twoLetterName(L, 0, 2),
                                 twoLetterName(L, 0, 1)};
    addChord(P[0], P[1]);
    addChord(P[1], P[2]);
    addChord(P[2], P[0]);
    for (int i = 0; i < 3; ++i)
        addLetter(i, degrees[i]);
    figure->addCenterPoint(CString());

    switch (complexity) {
    case OneStep: {
        int k = randomInt(0, 2);
        while (k == 1 && findKind == FindArc && diameter) {
            if (!budget.spend()) {
                restart = 1;
                return;
            }
            k = randomInt(0, 2);
        }
        labelSingleAngle(ang[k]);
        break;
    }
    case MultiStep:
        markAsked(ang[2]);
        if (findKind == FindAngle)
            addInterceptedArcMeasureLabel(ang[0]);
        else
            addAngleMeasureLabel(ang[0]);
        if (!diameter)
            addAngleOrArcMeasureLabel(ang[1]);
        break;
    case SolveForX:
        if (percentChance(33)) {
            labelSingleAngle(ang[randomInt(0, 2)]);
            break;
        }
        addAngleOrArcXLabel(ang[2]);
        if (findKind == FindAngle)
            addInterceptedArcMeasureLabel(ang[0]);
        else
            addAngleMeasureLabel(ang[0]);
        if (!diameter)
            addAngleOrArcMeasureLabel(ang[1]);
        break;
    case MeasureAfterX: {
        if (percentChance(33)) {
            int k = randomInt(0, 2);
            if (diameter && k == 1)
                k = 0;
            labelSingleAngle(ang[k]);
            addAnglesTarget(ang[k], angleNames[k], arcNames[k]);
            break;
        }
        MExpression e1, e2, e3;
        if (diameter || percentChance(50)) {
            makeXForms2(arc0, arc2, e1, e2, MExpression("A+B-180"));
            addExpressionOnArc(P[1], P[0], e1);
            addExpressionOnArc(P[2], P[1], e2);
            if (!diameter)
                addArcMeasureLabel(P[0], P[2]);
        } else {
            makeXForms3(arc0, arc2, arc1, e1, e2, e3, MExpression("A+B+C-360"));
            addExpressionOnArc(P[1], P[0], e1);
            addExpressionOnArc(P[2], P[1], e2);
            addExpressionOnArc(P[0], P[2], e3);
        }
        addAnglesTarget(ang[0], angleNames[0], arcNames[0]);
        break;
    }
    default:
        break;
    }
}

void MInscribedAnglesGenerator::buildDiameterFigure(MAttemptBudget& budget)
{
    const int base = 15 * randomInt(0, 24);
    figureCode = 6;
    int arc0 = 0, arc1 = 0;
    for (;;) {
        if (!budget.spend()) {
            restart = 1;
            return;
        }
        arc0 = 2 * randomInt(30, 60);
        arc1 = complexity == MeasureAfterX ? 2 * randomInt(45, 55) : 2 * randomInt(30, 60);
        if (std::abs(arc1 - (180 - arc0)) > 10)
            break;
    }
    startFigure(1);
    const double degrees[4] = {double(base + 180), double(base + 180 - arc0), double(base),
                               double(base + 180 + arc1)};
    MPoint P[4];
    for (int i = 0; i < 4; ++i)
        P[i] = figure->pointAtAngle(degrees[i]);
    const MThreePointAngle ang[6] = {
        MThreePointAngle(P[1], P[0], P[2], 0), MThreePointAngle(P[0], P[1], P[3], 0),
        MThreePointAngle(P[3], P[1], P[2], 0), MThreePointAngle(P[1], P[2], P[0], 0),
        MThreePointAngle(P[0], P[2], P[3], 0), MThreePointAngle(P[1], P[3], P[2], 0)};
    addChord(P[0], P[1]);
    addChord(P[1], P[2]);
    addChord(P[2], P[3]);
    addChord(P[0], P[2]);
    addChord(P[1], P[3]);
    for (int i = 0; i < 4; ++i)
        addLetter(i, degrees[i]);
    figure->addCenterPoint(CString());

    const MLabel asked("?", MPoint(0, 0), 0x44, CString());
    const bool angleAsked = findKind == FindAngle;
    const CString& L = pointLetters;
    switch (complexity) {
    case OneStep:
        labelSingleAngle(ang[randomInt(0, 5)]);
        break;
    case MultiStep: {
        const int r = randomInt(1, 3);
        if (r == 1) {
            addAngleMeasureLabel(ang[5]);
            markAsked(ang[3]);
        } else if (r == 2) {
            if (angleAsked)
                addInterceptedArcMeasureLabel(ang[1]);
            else
                addAngleMeasureLabel(ang[1]);
            markAsked(ang[2]);
        } else if (angleAsked) {
            addInterceptedArcMeasureLabel(ang[2]);
            addVertexLabel(ang[4], asked);
            measure = roundToInt(ang[4].measure());
        } else {
            addAngleMeasureLabel(ang[4]);
            addInterceptedArcLabel(ang[2], asked);
            measure = 2 * roundToInt(ang[2].measure());
        }
        break;
    }
    case SolveForX: {
        if (percentChance(30)) {
            labelSingleAngle(ang[randomInt(0, 5)]);
            break;
        }
        const int r = randomInt(1, 3);
        if (r == 1) {
            addAngleMeasureLabel(ang[5]);
            if (percentChance(50))
                addAngleXLabel(ang[3]);
            else
                addInterceptedArcXLabel(ang[3]);
        } else if (r == 2) {
            if (angleAsked) {
                addInterceptedArcMeasureLabel(ang[1]);
                addAngleXLabel(ang[2]);
            } else {
                addAngleMeasureLabel(ang[1]);
                addInterceptedArcXLabel(ang[2]);
            }
        } else if (angleAsked) {
            addInterceptedArcMeasureLabel(ang[2]);
            addAngleXLabel(ang[4]);
        } else {
            addAngleMeasureLabel(ang[4]);
            addInterceptedArcXLabel(ang[2]);
        }
        break;
    }
    case MeasureAfterX: {
        MExpression e1, e2;
        makeXForms2(ang[0].measure(), ang[5].measure(), e1, e2, MExpression("A-B"));
        addExpressionAtVertex(ang[0], e1);
        addExpressionAtVertex(ang[5], e2);
        const int m = roundToInt(ang[5].measure());
        if (angleAsked) {
            findTarget = makeAngleNotation(threeLetterName(L, 1, 3, 2), true);
            measure = m;
        } else {
            findTarget = makeArcMeasureNotation(twoLetterName(L, 1, 2));
            measure = 2 * m;
        }
        break;
    }
    default:
        break;
    }
}

// ---- The question ----

void MInscribedAnglesGenerator::buildFigure(MAttemptBudget& budget)
{
    complexity = options->optComplexity;
    if (complexity == SolveForX && percentChance(30))
        complexity = MeasureAfterX;
    if (findKind == StateIfInscribed) {
        inscribed = percentChance(65);
        if (inscribed)
            buildInscribedAngleFigure(budget);
        else
            buildNotInscribedFigure(budget);
        return;
    }
    if (complexity == SystemOfEquations) {
        buildQuadrilateralFigure(budget);
        return;
    }
    switch (randomInt(1, 4)) {
    case 1:
        buildInscribedAngleFigure(budget);
        break;
    case 2:
        buildTriangleFigure(budget);
        break;
    case 3:
        buildQuadrilateralFigure(budget);
        break;
    default:
        buildDiameterFigure(budget);
        break;
    }
}

bool MInscribedAnglesGenerator::makeProblem(MMathList& statement, MMathList& answer,
                                            qint32 ids[6], MAttemptBudget& budget)
{
    CString first, second, third;
    randomLetterRuns(3, first, 3, second, 3, third, "OIU");
    pointLetters = first + second + third;
    if (pointLetters.length() != 9)
        return false;
    figureCode = 0;
    findKind = options->optFindKind;
    if (findKind == FindAngleOrArc)
        findKind = randomInt(FindAngle, FindArc);

    bool built = false;
    while (!built && budget.spend()) {
        delete figure;
        figure = nullptr;
        resetQuestionState();
        findTarget = MMathList();
        restart = 0;
        x = randomInt(0, valueMax);
        y = randomInt(0, valueMax);
        xValue = MExpression(x);
        yValue = MExpression(y);
        buildFigure(budget);
        built = !restart && figure && !figure->crosses(0, false) && labelsClearOfCircle();
    }
    if (!built) {
        delete figure;
        figure = nullptr;
        return false;
    }
    statement = makeStatement();
    answer = makeAnswer();

    ids[0] = findKind;
    switch (options->optComplexity) {
    case SolveForX:
        ids[1] = xValue.hashValue();
        break;
    case MeasureAfterX:
        ids[1] = packIdentity({{1, roundToInt(measure * 10000)}, {1, xValue.hashValue()}});
        break;
    case SystemOfEquations:
        ids[1] = packIdentity({{1, xValue.hashValue()}, {-2, yValue.hashValue()}});
        break;
    default:
        ids[1] = roundToInt(measure * 100);
        break;
    }
    ids[2] = figureCode;
    ids[3] = findKind == StateIfInscribed ? randomInt(1, 30) : 0;
    return true;
}

MMathList MInscribedAnglesGenerator::makeStatement()
{
    MVerticalList lines;
    const int asked = options->optComplexity;
    if (findTarget.count() > 0 && (asked == MeasureAfterX || asked == OneStep)) {
        MMathList find(MMathObject("Find "));
        find.append(findTarget);
        lines.addLine(find);
        lines.addLine(MMathObject(" "));
    }
    lines.addLine(MMathObject(static_cast<const MShape&>(*figure)));
    delete figure;
    figure = nullptr;
    return MMathList(MMathObject(lines));
}

MMathList MInscribedAnglesGenerator::makeYesChoice(const MMathList& angle,
                                                   const MMathList& arc) const
{
    MMathList choice(MMathObject("Yes; "));
    choice.append(angle);
    choice.append(MMathObject(", "));
    choice.append(arc);
    return choice;
}

MMathList MInscribedAnglesGenerator::makeAnswer() const
{
    if (options->optFindKind == StateIfInscribed)
        return inscribed ? makeYesChoice(angleName, arcName) : MMathList(MMathObject("No"));
    switch (options->optComplexity) {
    case SolveForX:
        return MMathList(MMathObject(xValue));
    case SystemOfEquations:
        return xyAnswer(xValue, yValue);
    default:
        return degreesList(roundToInt(measure));
    }
}

void MInscribedAnglesGenerator::setDirectionsAndPrompt()
{
    static const char* const directions[5] = {
        "Find the measure of the arc or angle indicated.",
        "Find the measure of the arc or angle indicated.", "Solve for [x].",
        "Find the measure of the arc or angle indicated.", "Solve for [x] and [y]."};
    static const char* const descriptions[5] = {
        "Inscribed Angles: One-Step Numeric", "Inscribed Angles: Multi-Step Numeric",
        "Inscribed Angles: Solve for x", "Inscribed Angles: Solve for x, Then for Measurement",
        "Inscribed Angles: System of Equations"};
    if (options->optFindKind == StateIfInscribed) {
        setTopicDirections("State if each angle is an inscribed angle.  If it is, name the angle "
                           "and the intercepted arc.");
        setDescription("Inscribed Angles: State if Angle is Inscribed");
        return;
    }
    const int k = qBound(0, int(options->optComplexity), 4);
    setTopicDirections(directions[k]);
    setDescription(descriptions[k]);
}

void MInscribedAnglesGenerator::dealStateChoices(int& next, MExpQuestion& question)
{
    if (options->optFindKind != StateIfInscribed)
        return;
    const CString& L = pointLetters;
    auto yes = [&](const CString& angle, const CString& arc) {
        addDeferredChoice(
            makeYesChoice(makeAngleNotation(angle, true), makeArcNotation(arc, CString())));
    };
    addDeferredChoice(MMathObject("No"));
    yes(threeLetterName(L, 1, 0, 2), twoLetterName(L, 0, 2));
    yes(threeLetterName(L, 1, 0, 2), twoLetterName(L, 0, 1));
    yes(threeLetterName(L, 1, 0, 2), threeLetterName(L, 1, 0, 2));
    dealDeferredChoices(next, &question, InOrderByChance, 70);
    yes(threeLetterName(L, 0, 1, 2), twoLetterName(L, 1, 2));
    yes(threeLetterName(L, 0, 1, 2), twoLetterName(L, 0, 2));
    yes(threeLetterName(L, 0, 1, 2), twoLetterName(L, 0, 1));
    yes(threeLetterName(L, 0, 1, 2), threeLetterName(L, 1, 0, 2));
    dealDeferredChoices(next, &question, Shuffled, 0);
}

bool MInscribedAnglesGenerator::makeWrongChoice(MMathList& choice)
{
    switch (options->optComplexity) {
    case SolveForX:
        choice = MMathList(MMathObject(randomNumber(0, valueMax, 3, false, 0, 0, 0)));
        return true;
    case SystemOfEquations:
        choice = xyAnswer(MExpression(randomInt(0, valueMax)), MExpression(randomInt(0, valueMax)));
        return true;
    default: {
        const double near = randomValueNear(measure, 1, 0.5, 20, 330, false, 0, 4);
        if (std::isnan(near))
            return false;
        choice = degreesList(roundToInt(near));
        return true;
    }
    }
}

MQuestion* MInscribedAnglesGenerator::makeQuestion()
{
    MAttemptBudget budget;
    resetQuestionState();
    valueMax = 15;
    MMathList statement, answer;
    qint32 ids[6] = {0, 0, 0, 0, 0, 0};
    if (!makeProblem(statement, answer, ids, budget))
        return nullptr;
    setDirectionsAndPrompt();
    std::unique_ptr<MExpQuestion> question =
        startTopicQuestion(*this, options->multipleChoice, kTopicCode, ids,
                           promptFromDirections(topicDirections()).text());
    setStatementAndAnswer(*question, statement, answer);
    int next = 1;
    dealStateChoices(next, *question);
    if (!fillChoicesByLoop(
            *question, next, [this](MMathList& choice) { return makeWrongChoice(choice); },
            budget))
        return nullptr;
    return finishTopicQuestion(*this, std::move(question));
}
