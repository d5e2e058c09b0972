/*
 * Judges answers about a circle given by its equation. readQuestion takes from the prompt what is
 * asked and works out the centre and radius from values of the equation at whole points, keeping
 * them in m_circle. isRight then compares a choice with that circle, either as a written column or
 * as a drawing read back in the plane's units. read does the same as readQuestion and also checks
 * the blank plane and the answer laid over it. One of the two must succeed before isRight or
 * answerFormFault is called, and answerFormFault looks at how the answer is written, not whether
 * it is right.
 */
#include "PropertiesCircleCheck.h"

#include "RadicalForm.h"

#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPointElement.h"
#include "MShape.h"
#include "MSimpleEllipse.h"
#include "MVerticalList.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Exact givens meet exact answers; drawn parts carry the drawing's rounding.
const double kExactTolerance = 1e-7;
const double kDrawnTolerance = 1e-3;
// Red is in the low byte, as in a Windows COLORREF.
const int kPureRed = 0x0000FF;

bool near(double a, double b, double tolerance)
{
    // The allowance grows with the numbers, and the added 1 keeps it from vanishing near zero.
    // With a tolerance of 1e-3, 100 and 100.1 agree, since 0.1 is within 0.201.
    return std::fabs(a - b) <= tolerance * (1 + std::fabs(a) + std::fabs(b));
}

// f(x, y) at whole numbers.
bool valueAt(const MExpression& f, int x, int y, double& out)
{
    // The substitution changes the expression, so it is made on a copy. It removes y first, which
    // leaves x as the variable for evaluate.
    MExpression copy(f);
    copy.substitute('y', MExpression(y), 0);
    return copy.evaluate(out, 'x', double(x)) && std::isfinite(out);
}

bool numberOf(const MExpression& e, double& out)
{
    return e.evaluate(out) && std::isfinite(out);
}

QString textOf(const MMathObject* item)
{
    // A missing item or one that is not text gives an empty string, so it reads as a line without
    // a name.
    return item && item->plainText() ? QString::fromUtf8(item->plainText()->text()) : QString();
}

void forEachLeaf(const MShape& shape, const std::function<void(const MGeometryElement&)>& visit)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (!element)
            continue;
        // A nested shape is entered but not visited itself, so visitors see its parts and not the
        // group.
        if (auto* inner = dynamic_cast<const MShape*>(element))
            forEachLeaf(*inner, visit);
        else
            visit(*element);
    }
}

// The written centre and radius: a label holding a column (on a plane), or a column itself.
const MVerticalList* columnOf(const MMathList& list)
{
    return list.count() == 1 && list.itemAt(0) ? list.itemAt(0)->verticalList() : nullptr;
}

// The labels of a plane that hold a column, its scale numbers and axis names aside.
std::vector<const MLabel*> writtenLabels(const MShape& figure)
{
    // The pointers lead into the figure and are good only as long as it lives.
    std::vector<const MLabel*> labels;
    forEachLeaf(figure, [&labels](const MGeometryElement& element) {
        if (auto* label = dynamic_cast<const MLabel*>(&element)) {
            if (columnOf(label->content()))
                labels.push_back(label);
        }
    });
    return labels;
}

// The value points into the column it was read from and is not owned here.
struct WrittenLine
{
    QString name;
    const MMathObject* value = nullptr;
};

// Each line of the column: an optional name text, then one value.
bool readLines(const MVerticalList& lines, std::vector<WrittenLine>& out)
{
    out.clear();
    for (int i = 0; i < lines.count(); ++i) {
        const MMathList* line = lines.lineAt(i);
        // A line of no items or of more than two fails the whole column, and what was read up to
        // then stays in out.
        if (!line || line->count() < 1 || line->count() > 2)
            return false;
        WrittenLine written;
        if (line->count() == 2)
            written.name = textOf(line->itemAt(0));
        // The value is the last item, so it is found the same way with a name before it or without
        // one.
        written.value = line->itemAt(line->count() - 1);
        out.push_back(written);
    }
    return true;
}

} // namespace

bool PropertiesCircleCheck::circleOfEquation(const MEquation& equation, ShownCircle& circle,
                                             bool& standard, double& largest, QString& fault)
{
    // With everything on one side, f is taken as Ax² + Bxy + Cy² + Dx + Ey + F. Sampling its
    // values makes the way the equation is written irrelevant, so brackets need no expanding.
    const MExpression f = equation.leftSide() - equation.rightSide();
    double f00 = 0, fp0 = 0, fm0 = 0, f0p = 0, f0m = 0, f11 = 0;
    if (!valueAt(f, 0, 0, f00) || !valueAt(f, 1, 0, fp0) || !valueAt(f, -1, 0, fm0) ||
        !valueAt(f, 0, 1, f0p) || !valueAt(f, 0, -1, f0m) || !valueAt(f, 1, 1, f11)) {
        fault = QStringLiteral("the equation has no value at whole points");
        return false;
    }
    // f(1,0) = A + D + F and f(-1,0) = A - D + F, so half their sum less F is A and half their
    // difference is D; C and E follow likewise from y. For x² + y² - 6x + 4y - 12 = 0 the values
    // -12, -17 and -5 give A = 1 and D = -6, while -7 and -15 give C = 1 and E = 4. f(1,1) = -12
    // then leaves B = 0.
    const double F = f00;
    const double A = (fp0 + fm0) / 2 - F;
    const double D = (fp0 - fm0) / 2;
    const double C = (f0p + f0m) / 2 - F;
    const double E = (f0p - f0m) / 2;
    const double B = f11 - A - C - D - E - F;
    // A circle needs equal square terms and no xy term. An A of zero is refused here because the
    // centre and the radius are divided by it below.
    if (std::fabs(A) < kExactTolerance || !near(A, C, kExactTolerance) ||
        std::fabs(B) > kExactTolerance * (1 + std::fabs(A))) {
        fault = QStringLiteral("the equation is not a circle's");
        return false;
    }
    // A second-degree polynomial in x and y is fixed by those six values; two more points tell
    // whether the equation is one.
    const int more[2][2] = {{2, 3}, {-3, 5}};
    // An extra term such as x³ - x is zero at x = -1, 0 and 1 and would go unnoticed in the first
    // samples, but at x = 2 it adds 6.
    for (const auto& p : more) {
        double value = 0;
        const double expected = A * (p[0] * p[0] + p[1] * p[1]) + D * p[0] + E * p[1] + F;
        if (!valueAt(f, p[0], p[1], value) || !near(value, expected, kExactTolerance)) {
            fault = QStringLiteral("the equation is not of second degree");
            return false;
        }
    }
    // Completing the square gives the centre. In the example above h = 6 / 2 = 3, k = -4 / 2 = -2
    // and r2 = 9 + 4 + 12 = 25, a radius of 5.
    circle.h = -D / (2 * A);
    circle.k = -E / (2 * A);
    const double r2 = circle.h * circle.h + circle.k * circle.k - F / A;
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values.
    if (!(r2 > kExactTolerance)) {
        fault = QStringLiteral("the equation's radius squared is %1").arg(r2);
        return false;
    }
    circle.radius = std::sqrt(r2);
    double right = 0;
    // Standard form shows in the right side being the radius squared, with A equal to 1. (x - 3)²
    // + (y + 2)² = 25 passes, while the same circle as x² + y² - 6x + 4y = 12 does not, since 12
    // is not 25.
    standard = numberOf(equation.rightSide(), right) && near(right, r2, kExactTolerance) &&
               near(A, 1, kExactTolerance);
    // The coefficients as written: the general form's sides, or those of the standard form
    // multiplied out.
    largest = std::max({std::fabs(A), std::fabs(D), std::fabs(E), std::fabs(F)});
    return true;
}

bool PropertiesCircleCheck::drawnCircle(const MShape& figure, ShownCircle& circle, QString& fault)
{
    // The figure itself must be the plane, because its scales and limits are needed to turn
    // drawing units into graph units.
    const auto* plane = dynamic_cast<const MGeometryGraph*>(&figure);
    if (!plane) {
        fault = QStringLiteral("the figure is no coordinate plane");
        return false;
    }
    std::vector<const MSimpleEllipse*> ellipses;
    std::vector<MPoint> dots;
    forEachLeaf(figure, [&](const MGeometryElement& element) {
        if (auto* ellipse = dynamic_cast<const MSimpleEllipse*>(&element))
            ellipses.push_back(ellipse);
        else if (auto* dot = dynamic_cast<const MPointElement*>(&element))
            dots.push_back(dot->location());
    });
    if (ellipses.size() != 1) {
        fault = QStringLiteral("%1 circles drawn on the plane").arg(ellipses.size());
        return false;
    }
    const MSimpleEllipse& drawn = *ellipses.front();
    // Dividing by each axis's own scale lets the axes differ: a curve 2000 wide and 1000 high on
    // scales of 200 and 100 is 10 by 10, a circle of radius 5. A scale that is not positive gives
    // 0, which is refused below without a division by it.
    const double width = plane->xScale() > 0 ? drawn.horizontalDiameter() / plane->xScale() : 0;
    const double height = plane->yScale() > 0 ? drawn.verticalDiameter() / plane->yScale() : 0;
    if (width <= 0 || !near(width, height, kDrawnTolerance)) {
        fault = QStringLiteral("the drawn curve is no circle");
        return false;
    }
    // pointToGraphUnits converts the point in place, so it is given a local copy.
    MPoint centre = drawn.center();
    plane->pointToGraphUnits(centre);
    circle = {centre.x, centre.y, width / 2};
    // This one is an absolute distance of 0.01 graph units, unlike the relative tolerance that
    // near applies.
    const double tolerance = kDrawnTolerance * 10;
    // The whole circle must fit, not just its centre: with a centre at x = 8 and a radius of 3 it
    // reaches 11 and fails on a plane that ends at 10.
    if (circle.h - circle.radius < plane->xMin() - tolerance ||
        circle.h + circle.radius > plane->xMax() + tolerance ||
        circle.k - circle.radius < plane->yMin() - tolerance ||
        circle.k + circle.radius > plane->yMax() + tolerance) {
        fault = QStringLiteral("the circle runs off the plane");
        return false;
    }
    // A drawing without dots passes, but a dot that is there has to mark the centre. The loop
    // variable is a copy because the conversion changes it.
    for (MPoint dot : dots) {
        plane->pointToGraphUnits(dot);
        if (std::hypot(dot.x - circle.h, dot.y - circle.k) > tolerance) {
            fault = QStringLiteral("a dot away from the circle's centre");
            return false;
        }
    }
    return true;
}

bool PropertiesCircleCheck::readQuestion(const QString& prompt, const QString& description,
                                         const MMathList& statement, QString& fault)
{
    // The pattern covers the whole prompt with its closing space. "Graph: " captures no property,
    // "Graph then find the radius: " captures it in group 2 and "Find the radius: " in group 3.
    static const QRegularExpression asked(
        QStringLiteral("^(Graph: |Graph then find the (.+): |Find the (.+): )$"));
    const QRegularExpressionMatch match = asked.match(prompt);
    if (!match.hasMatch()) {
        fault = QStringLiteral("the prompt \"%1\" asks nothing known").arg(prompt);
        return false;
    }
    m_sketch = prompt.startsWith(QLatin1String("Graph"));
    const QString props = m_sketch ? match.captured(2) : match.captured(3);
    m_center = props == QLatin1String("center") || props == QLatin1String("center and radius");
    m_radius = props == QLatin1String("radius") || props == QLatin1String("center and radius");
    // Empty properties come from the plain "Graph: " prompt and are fine. Other text, such as
    // "area", sets neither flag and is refused.
    if (!props.isEmpty() && !m_center && !m_radius) {
        fault = QStringLiteral("the prompt asks for \"%1\"").arg(props);
        return false;
    }
    if (statement.count() != 1 || !statement.itemAt(0) || !statement.itemAt(0)->equation()) {
        fault = QStringLiteral("the statement is no equation");
        return false;
    }
    bool standard = false;
    double largest = 0;
    if (!circleOfEquation(*statement.itemAt(0)->equation(), m_circle, standard, largest, fault))
        return false;
    // The set's description decides whether standard form is required of the equation.
    if (description.endsWith(QLatin1String("Given Standard Form")) && !standard) {
        fault = QStringLiteral("the equation is not in standard form");
        return false;
    }
    // The limit applies to equations not in standard form. 800 itself passes, and the small
    // tolerance absorbs rounding in the sampled coefficients.
    if (!standard && largest > 800 + kExactTolerance) {
        fault = QStringLiteral("a coefficient of %1 in the general form").arg(largest);
        return false;
    }
    return true;
}

bool PropertiesCircleCheck::read(const MExpQuestion& question, const MGenerator& set,
                                 QString& fault)
{
    // This comes first because overlayFault compares the drawing with the circle and flags set
    // here.
    if (!readQuestion(QString::fromUtf8(question.prompt().text()),
                      QString::fromUtf8(set.description().text()), question.statement(), fault))
        return false;
    const MShape* work = question.workShape();
    const MShape* overlay = question.answerShape();
    // The negations compare presence alone: both shapes or neither will do, one without the other
    // is a fault.
    if (!work != !overlay) {
        fault = QStringLiteral("a blank plane without its answer, or an answer without its plane");
        return false;
    }
    if (work) {
        if (!m_sketch) {
            fault = QStringLiteral("a plane to sketch on when no sketch is asked");
            return false;
        }
        fault = overlayFault(*work, *overlay);
    }
    // The result is whether the fault is still empty, so the caller must pass in an empty string;
    // without a work plane nothing here clears it.
    return fault.isEmpty();
}

QString PropertiesCircleCheck::overlayFault(const MShape& work, const MShape& overlay) const
{
    const auto* blank = dynamic_cast<const MGeometryGraph*>(&work);
    if (!blank)
        return QStringLiteral("the plane to sketch on is no coordinate plane");
    bool empty = true;
    // Blank means no circle and no dot. Other parts, labels among them, do not count against it.
    forEachLeaf(work, [&empty](const MGeometryElement& element) {
        if (dynamic_cast<const MSimpleEllipse*>(&element) ||
            dynamic_cast<const MPointElement*>(&element))
            empty = false;
    });
    if (!empty)
        return QStringLiteral("the plane to sketch on is not blank");
    bool red = true;
    // Labels may have any colour, but every other leaf of the overlay must be red.
    forEachLeaf(overlay, [&red](const MGeometryElement& element) {
        if (!dynamic_cast<const MLabel*>(&element) && element.style().colorRef() != kPureRed)
            red = false;
    });
    if (!red)
        return QStringLiteral("a part of the answer over the plane is not red");
    ShownCircle drawn;
    QString fault;
    // The circle is read here to report what is wrong with the drawing itself. drawingIsRight
    // reads it again and compares it with the equation's circle and the written column.
    if (!drawnCircle(overlay, drawn, fault))
        return QStringLiteral("over the plane: ") + fault;
    if (!drawingIsRight(overlay))
        return QStringLiteral("the answer over the plane (%1, %2) r %3 is not the circle given")
            .arg(drawn.h)
            .arg(drawn.k)
            .arg(drawn.radius);
    return QString();
}

bool PropertiesCircleCheck::identifyTextIsRight(const MMathList& text) const
{
    const MVerticalList* lines = columnOf(text);
    std::vector<WrittenLine> written;
    // The two flags add up to the number of lines expected, so asking for the centre alone allows
    // one line and a second one makes the answer wrong.
    if (!lines || !readLines(*lines, written) ||
        int(written.size()) != int(m_center) + int(m_radius))
        return false;
    size_t line = 0;
    if (m_center) {
        // The centre comes before the radius. Moving line on here makes the radius the second line
        // when both are asked, while it stays the first when the radius is asked alone.
        const MOrderedPair* pair = written[line++].value->orderedPair();
        double x = 0, y = 0;
        if (!pair || !numberOf(pair->x(), x) || !numberOf(pair->y(), y) ||
            !near(x, m_circle.h, kExactTolerance) || !near(y, m_circle.k, kExactTolerance))
            return false;
    }
    if (m_radius) {
        const MExpression* radius = written[line].value->expression();
        double r = 0;
        // The comparison is by value, so 2√5 and √20 are equally right here; answerFormFault deals
        // with the form.
        if (!radius || !numberOf(*radius, r) || !near(r, m_circle.radius, kExactTolerance))
            return false;
    }
    return true;
}

bool PropertiesCircleCheck::isRight(const MMathList& choice) const
{
    // Without a sketch the choice itself is the column; with one it must be a single figure.
    if (!m_sketch)
        return identifyTextIsRight(choice);
    const MShape* figure =
        choice.count() == 1 && choice.itemAt(0) ? choice.itemAt(0)->shape() : nullptr;
    return figure && drawingIsRight(*figure);
}

bool PropertiesCircleCheck::drawingIsRight(const MShape& figure) const
{
    ShownCircle drawn;
    QString fault;
    if (!drawnCircle(figure, drawn, fault))
        return false;
    // The drawn circle gets the looser tolerance, while numbers written beside it are held to the
    // exact one in identifyTextIsRight.
    if (!near(drawn.h, m_circle.h, kDrawnTolerance) ||
        !near(drawn.k, m_circle.k, kDrawnTolerance) ||
        !near(drawn.radius, m_circle.radius, kDrawnTolerance))
        return false;
    const std::vector<const MLabel*> labels = writtenLabels(figure);
    // When the prompt only says to graph, a written centre or radius makes the choice wrong.
    // Otherwise there must be exactly one written column.
    if (!m_center && !m_radius)
        return labels.empty();
    return labels.size() == 1 && identifyTextIsRight(labels.front()->content());
}

QString PropertiesCircleCheck::answerFormFault(const MMathList& answer) const
{
    const MVerticalList* lines = columnOf(answer);
    if (m_sketch) {
        const MShape* figure =
            answer.count() == 1 && answer.itemAt(0) ? answer.itemAt(0)->shape() : nullptr;
        const std::vector<const MLabel*> labels =
            figure ? writtenLabels(*figure) : std::vector<const MLabel*>();
        // No column, or more than one, leaves this null, which is reported below if a property was
        // asked.
        lines = labels.size() == 1 ? columnOf(labels.front()->content()) : nullptr;
    }
    if (!m_center && !m_radius)
        return QString();
    std::vector<WrittenLine> written;
    if (!lines || !readLines(*lines, written) ||
        int(written.size()) != int(m_center) + int(m_radius))
        return QStringLiteral("the centre and radius are not written as a column");
    // A line needs its name when it stands on a plane or beside another line. A lone centre or
    // radius asked without a sketch must have none, so a name there is a fault too.
    const bool named = m_sketch || (m_center && m_radius);
    size_t line = 0;
    // line is captured by reference, so the second call looks at the radius line after the step
    // past the centre.
    const auto nameFault = [&](const char* name) {
        const QString expected = named ? QLatin1String(name) : QString();
        return written[line].name == expected
                   ? QString()
                   : QStringLiteral("a line named \"%1\" where \"%2\" belongs")
                         .arg(written[line].name, expected);
    };
    if (m_center) {
        QString fault = nameFault("Center: ");
        const MOrderedPair* pair = written[line].value->orderedPair();
        // A value that is not an ordered pair passes without a fault here, since
        // identifyTextIsRight already counts it as wrong. The y coordinate is looked at only when
        // x has no fault, so the first fault is the one reported.
        if (fault.isEmpty() && pair) {
            fault = radicalFormFault(pair->x());
            if (fault.isEmpty())
                fault = radicalFormFault(pair->y());
        }
        if (!fault.isEmpty())
            return fault;
        ++line;
    }
    if (m_radius) {
        QString fault = nameFault("Radius: ");
        const MExpression* radius = written[line].value->expression();
        // As with the centre, a wrong name is reported before the form of the number is looked at.
        if (fault.isEmpty() && radius)
            fault = radicalFormFault(*radius);
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}
