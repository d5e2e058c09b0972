// The plane's axes, grid and tick labels, built once from its ranges and sizes, and the choice of
// tick step the grid and the labels share.
#include "MGeometryGraph.h"

#include "MElementStyle.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MFigurePreferences.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "NumericHelpers.h"
#include "PlaneFigureHelpers.h"
#include "TickNumberClearing.h"

#include <algorithm>
#include <cmath>

namespace {

// A step is usable when drawn longer than this; axes overshoot the plotted area by as much.
constexpr double kMinStepLength = 170;
constexpr double kOvershoot = 170;
constexpr int kAxisWidth = 14;
constexpr int kGridWidth = 8;
constexpr double kMajorGrey = 100;
constexpr double kMinorGrey = 210;
constexpr double kLabelGrey = 60;
constexpr int kLabelFontSize = -140;
constexpr double kLabelGap = 7;
// Left of the y axis the labels stand this far off its centre line: the line is 14 wide, and a
// label 7 off it (as below the x axis) prints with its minus sign on the line.
constexpr double kYLabelGap = 45;
// Between the x axis's name and the last tick label when the name has to make room.
constexpr int kNameGap = 100;
// Guards the doubling loops against a scale of 0 or one too small to ever reach the length.
constexpr int kMaxDoublings = 64;

int greyRgb(int g)
{
    return g | (g << 8) | (g << 16);
}

// V simplified and separated; decimal unless the axis counts in radians; "°" after degrees.
MMathList tickLabelContent(MExpression value, int tickMode, bool simplified)
{
    if (simplified) {
        value.simplify(kSimplifyExpand);
        value.separateCoefficients(0);
    }
    if (tickMode != 3)
        value.roundValue(100);
    MMathList content{MMathObject(value)};
    if (tickMode == 2)
        content.append(MMathObject("\u00B0"));
    content.setFontSize(kLabelFontSize);
    return content;
}

CString nameWithSuffix(const CString& name, const char* suffix)
{
    CString out = name;
    out += suffix;
    return out;
}

MLabel axisNameLabel(const CString& axisName)
{
    const MFancyText run(axisName, 2, 8, "Times New Roman", 0);
    return MLabel(MMathObject(run), MPoint(0, 0), MLabel::Centred);
}

} // namespace

int MGeometryGraph::thicknessGrey(double base, double thickness)
{
    if (!(thickness > 0) || !std::isfinite(thickness))
        thickness = 1;
    const double grey = base / thickness;
    if (!(grey > 0))
        return 0;
    if (grey >= 255)
        return 255;
    return roundToInt(grey);
}

double MGeometryGraph::chooseTickStep(double plotSize, double span, MExpression& step, int tickMode,
                                      bool wholeStepsOnly)
{
    const double k = plotSize / span;
    if (!(span > 0) || !std::isfinite(k) || !(k > 0)) {
        step = MExpression(1);
        return 1;
    }
    const auto fits = [k](double s) { return s * k > kMinStepLength; };
    double value = 1;
    if (tickMode == 2) {
        static const int kDegrees[] = {1, 2, 5, 10, 15, 30, 45, 90, 180, 360};
        int chosen = 0;
        for (int s : kDegrees)
            if (fits(s)) {
                chosen = s;
                break;
            }
        if (chosen == 0) {
            double s = 720;
            for (int i = 0; i < kMaxDoublings && s * k < kMinStepLength; ++i)
                s *= 2;
            step = MExpression(s);
            value = s;
        } else {
            step = MExpression(chosen);
            value = chosen;
        }
    } else if (tickMode == 3) {
        static const char* const kRadians[] = {"pi/12", "pi/8", "pi/4", "pi/2", "pi"};
        static const double kDivisors[] = {12, 8, 4, 2, 1};
        bool found = false;
        for (int i = 0; i < 5 && !found; ++i)
            if (fits(M_PI / kDivisors[i])) {
                step = MExpression(kRadians[i]);
                found = true;
            }
        if (!found) {
            step = MExpression("2*pi");
            double s = 2 * M_PI;
            for (int i = 0; i < kMaxDoublings && s * k < kMinStepLength; ++i) {
                step = MExpression(2) * step;
                s *= 2;
            }
        }
    } else if (tickMode == 1) {
        step = MExpression(0);
        bool found = false;
        if (!wholeStepsOnly) {
            static const char* const kFractions[] = {"1/10", "1/4", "1/2"};
            static const double kValues[] = {0.1, 0.25, 0.5};
            for (int i = 0; i < 3 && !found; ++i)
                if (fits(kValues[i])) {
                    step = MExpression(kFractions[i]);
                    found = true;
                }
        }
        for (int s : {1, 2, 5}) {
            if (found)
                break;
            if (fits(s)) {
                step = MExpression(s);
                found = true;
            }
        }
        if (!found) {
            double u = 1;
            for (int i = 0; i < kMaxDoublings && u * k < kMinStepLength; ++i)
                u *= 10;
            double v = u;
            if (fits(u / 5))
                v = u / 5;
            else if (u > 10 && fits(u / 4))
                v = u / 4;
            else if (fits(u / 2))
                v = u / 2;
            v = std::max(v, 1.0);
            step = MExpression(roundToInt(v));
        }
    } else {
        return 1;
    }
    step.simplify(kSimplifyExpand);
    step.separateCoefficients(0);
    if (step.evaluate(value))
        return value;
    return value;
}

void MGeometryGraph::buildAxes(bool showAxisNames, bool showGrid, bool equalScales,
                               bool showTickLabels, int xTickMode, int yTickMode,
                               bool wholeStepsOnly)
{
    m_xTickMode = xTickMode;
    m_yTickMode = yTickMode;
    const CString& n = name();
    const double t = MFigurePreferences::lineThicknessFactor();
    const MElementStyle axisStyle(0, kAxisWidth, 0);
    const MElementStyle majorStyle(greyRgb(thicknessGrey(kMajorGrey, t)), kGridWidth, 0);
    const MElementStyle minorStyle(greyRgb(thicknessGrey(kMinorGrey, t)), kGridWidth, 0);
    const int labelRgb = greyRgb(thicknessGrey(kLabelGrey, t));

    const double xSpan = double(m_xMax) - m_xMin;
    const double ySpan = double(m_yMax) - m_yMin;
    const bool usable = isUsableRange(m_xMin, m_xMax) && isUsableRange(m_yMin, m_yMax) &&
                        std::isfinite(m_plotWidth) && std::isfinite(m_plotHeight);
    if (equalScales && usable) {
        const double ex = m_plotWidth / xSpan;
        const double ey = m_plotHeight / ySpan;
        if (ey < ex)
            m_plotWidth = xSpan * ey;
        else
            m_plotHeight = ex * ySpan;
    }
    const double sx = xScale();
    const double sy = yScale();

    // Edges of the plotted area: left xMin * sx, right plotWidth + left, and likewise bottom and
    // top. Measured as -|xMin| * sx, a range above zero (2..10) would put the area at -2..6 while
    // grid lines and curves sit at 2..10; for ranges reaching zero both agree.
    const double left = m_xMin * sx;
    const double right = m_plotWidth + left;
    const double bottom = m_yMin * sy;
    const double top = m_plotHeight + bottom;

    // An axis starts at the near edge, with an arrowhead and overshoot only below zero.
    auto* xAxis = new MLineSegment(MPoint(left < 0 ? left - kOvershoot : left, 0),
                                   MPoint(right + kOvershoot, 0), nameWithSuffix(n, " X-Axis"));
    xAxis->addEndArrow(1.0, false);
    if (left < 0)
        xAxis->addStartArrow(1.0, false);
    auto* yAxis = new MLineSegment(MPoint(0, bottom < 0 ? bottom - kOvershoot : bottom),
                                   MPoint(0, top + kOvershoot), nameWithSuffix(n, " Y-Axis"));
    yAxis->addEndArrow(1.0, false);
    if (bottom < 0)
        yAxis->addStartArrow(1.0, false);
    MLabel* xName = nullptr;
    if (showAxisNames) {
        xName = xAxis->addLabel(axisNameLabel(m_xAxisName), false, 1.0, 0, 40,
                                nameWithSuffix(n, " X-Axis Label"), false);
        yAxis->addLabel(axisNameLabel(m_yAxisName), false,
                        (m_plotWidth + 462.5) / (m_plotWidth + 500), 50, 40,
                        nameWithSuffix(n, " Y-Axis Label"), false);
    }
    for (MLineSegment* axis : {xAxis, yAxis}) {
        axis->setStyle(axisStyle);
        axis->propagateStyle();
    }
    insertElement(0, xAxis);
    insertElement(1, yAxis);
    if (!usable)
        return;

    MExpression xStep, yStep;
    const double xs = chooseTickStep(m_plotWidth, xSpan, xStep, xTickMode, wholeStepsOnly);
    const double ys = chooseTickStep(m_plotHeight, ySpan, yStep, yTickMode, wholeStepsOnly);

    if (showGrid) {
        for (int i = ceilToInt(m_xMin / xs); i <= floorToInt(m_xMax / xs); ++i) {
            if (i == 0)
                continue;
            const double x = i * xs;
            CString lineName;
            lineName.format("%s x = %g", n.text(), x);
            auto* line =
                new MSimpleLineSegment(MPoint(x * sx, bottom), MPoint(x * sx, top), lineName);
            line->style() = isNearlyInteger(x, 400) ? majorStyle : minorStyle;
            addElement(line);
        }
        for (int j = ceilToInt(m_yMin / ys); j <= floorToInt(m_yMax / ys); ++j) {
            if (j == 0)
                continue;
            const double y = j * ys;
            CString lineName;
            lineName.format("%s y = %g", n.text(), y);
            auto* line =
                new MSimpleLineSegment(MPoint(left, y * sy), MPoint(right, y * sy), lineName);
            line->style() = isNearlyInteger(y, 400) ? majorStyle : minorStyle;
            addElement(line);
        }
    }

    if (!showTickLabels)
        return;
    // Half the axis pen as it prints, and a unit more: the clearing boxes stop there.
    const double axisPen = std::min(kAxisWidth * t, 1000.0);
    const double axisClear =
        (std::isfinite(axisPen) && axisPen > kAxisWidth ? std::trunc(axisPen) : kAxisWidth) / 2 + 1;
    bool clearedAny = false;
    const auto times = [](const MExpression& e, int factor) { return e * MExpression(factor); };
    const auto negated = [](const MExpression& e) { return -e; };
    const auto addLabels = [&](bool alongX, const MExpression& step, double s, int mode,
                               int stride) {
        const int lo = alongX ? m_xMin : m_yMin;
        const int hi = alongX ? m_xMax : m_yMax;
        for (int S = ceilToInt(lo / (s * stride)) * stride;
             S <= floorToInt(hi / (s * stride)) * stride; S += stride) {
            if (S == 0)
                continue;
            MExpression value = times(step, S);
            value.simplify(kSimplifyExpand);
            value.separateCoefficients(0);
            MMathList content = tickLabelContent(value, mode, false);
            content.setColor(labelRgb);
            CString text = value.toString();
            if (mode != 3) {
                MExpression rounded(value);
                rounded.roundValue(100);
                text = rounded.toString();
            }
            CString labelName;
            labelName.format(alongX ? "%s x = %s Label" : "%s y = %s Label", n.text(), text.text());
            const MPoint anchor =
                alongX ? MPoint(S * s * sx, -kLabelGap) : MPoint(-kYLabelGap, S * s * sy);
            auto* label = new MLabel(content, anchor, alongX ? 12 : 66, labelName);
            // Over the grid and under the number: a grid line through the digits would make
            // them hard to read.
            if (showGrid) {
                if (MSimplePolygon* clearing = makeTickNumberClearing(*label, alongX, axisClear)) {
                    addElement(clearing);
                    clearedAny = true;
                }
            }
            addElement(label);
            // The axis name sits under the arrow tip, where a long last label ("360°") reaches
            // too: the name moves right, clear of it.
            if (alongX && xName && boundsOverlap(label, xName, 0, false)) {
                int minX = 0, maxX = 0, minY = 0, maxY = 0;
                int nameMinX = 0, nameMaxX = 0;
                if (label->bounds(0, 0, minX, maxX, minY, maxY, false) &&
                    xName->bounds(0, 0, nameMinX, nameMaxX, minY, maxY, false))
                    xName->translateBy(maxX + kNameGap - nameMinX, 0);
            }
        }
    };

    // Stride: every K-th step carries a label, so neighbouring labels do not touch.
    const MExtent xNeg = tickLabelContent(negated(xStep), xTickMode, false).measure();
    const MExtent xFirst =
        tickLabelContent(times(xStep, ceilToInt(m_xMin / xs)), xTickMode, true).measure();
    const double w = std::max(xNeg.width(), xFirst.width());
    const double dx = xs * sx;
    const int xStride = 2 * dx < w + 80 ? 4 : (w + 60 > dx ? 2 : 1);
    addLabels(true, xStep, xs, xTickMode, xStride);

    const MExtent yNeg = tickLabelContent(negated(yStep), yTickMode, false).measure();
    const MExtent yFirst =
        tickLabelContent(times(yStep, ceilToInt(m_yMin / ys)), yTickMode, true).measure();
    const double h = std::max(yNeg.height(), yFirst.height());
    const double dy = ys * sy;
    const int yStride = h + 60 > dy ? 2 : 1;
    addLabels(false, yStep, ys, yTickMode, yStride);
    // The axes go over the clearing boxes: a box's edge beside an axis would otherwise eat into
    // the axis wherever a screen's pixel holds both.
    if (clearedAny) {
        for (MLineSegment* axis : {xAxis, yAxis})
            addElement(removeElement(axis));
    }
}

MLineSegment* MGeometryGraph::makeHorizontalAsymptote(const MExpression& f, int colour,
                                                      bool xIndependent) const
{
    MExpression asymptote;
    double a = 0;
    if (f.horizontalAsymptote(asymptote) < 1 || !asymptote.evaluate(a) || !std::isfinite(a))
        return nullptr;
    MVector from = xIndependent ? MVector(m_xMin, a) : MVector(a, m_yMin);
    MVector to = xIndependent ? MVector(m_xMax, a) : MVector(a, m_yMax);
    if (!containsXY(from.x, from.y) || !containsXY(to.x, to.y))
        return nullptr;
    auto* line = new MLineSegment(vectorToDrawingPoint(from), vectorToDrawingPoint(to),
                                  "Horizontal Asymptote");
    line->addArrows(1.0, false);
    MElementStyle style(0, 16, 1);
    style.setColor(colour, 255);
    line->setStyle(style);
    line->propagateStyle();
    return line;
}
