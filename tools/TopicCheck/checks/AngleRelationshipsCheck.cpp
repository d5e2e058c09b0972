/*
 * Checks a statement made of one figure whose labels stand in the angles between crossing lines.
 * Reading turns each label into a wedge at one crossing, then the label texts decide the kind of
 * question: naming how a and b are related, measuring b, or solving for the value that makes the
 * labels hold. That kind and the data stored with it steer both the judging of choices and the
 * test of the answer's form, so a successful read has to come first.
 */
#include "AngleRelationshipsCheck.h"

#include "CPtrList.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <cmath>

using namespace MarkedAngles;

namespace {

// Drawn lines are much longer than the marks beside them (right-angle brackets, ticks).
const double kShortestLine = 300;

} // namespace

QStringList AngleRelationshipsCheck::relationshipsOf(const MarkedWedge& a,
                                                     const MarkedWedge& b) const
{
    return wedgeRelationships(a, b, false);
}

bool AngleRelationshipsCheck::read(const MExpQuestion& question, const MGenerator& set,
                                   QString& fault)
{
    // The shape and its labels are reached through this list and used only during the read; what
    // later calls need is copied into members.
    const MMathList statement = question.statement();
    const MShape* shape =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    if (!shape) {
        fault = QStringLiteral("the statement is not one figure");
        return false;
    }
    if (shape->crosses(0, false)) {
        fault = QStringLiteral("a label overlaps another label or crosses a line");
        return false;
    }
    const std::vector<Line> lines = drawnLines(*shape, kShortestLine);
    const std::vector<Point> vertices = crossings(lines);
    // The label loop starts from the first crossing, so there must be at least one.
    if (vertices.empty()) {
        fault = QStringLiteral("no lines cross in the figure");
        return false;
    }
    CPtrList labels;
    shape->collectLabels(labels);
    for (CPtrList::Position p = labels.headPosition(); p;) {
        const auto* label = static_cast<const MLabel*>(labels.next(p));
        Point centre;
        // A label for which no centre is found is passed over and yields no wedge, so it plays no
        // part in choosing the kind.
        if (!labelCentre(*label, centre))
            continue;
        // A label names an angle at the figure's crossing of the most rays, the nearest of them:
        // the corner where a closing line meets a ray is only a joint, even when a long label
        // pushed far into its wedge stands nearer to it.
        const Point* vertex = &vertices[0];
        size_t vertexRays = raysAt(lines, *vertex).size();
        for (const Point& v : vertices) {
            const size_t count = raysAt(lines, v).size();
            // The ray count decides first and distance only breaks ties: a crossing with four rays
            // beats a nearer corner with two, while of two crossings with four rays each the
            // nearer one wins.
            if (count > vertexRays ||
                (count == vertexRays && distance(v, centre) < distance(*vertex, centre))) {
                vertex = &v;
                vertexRays = count;
            }
        }
        MarkedWedge wedge;
        wedge.text = StatementReader::labelText(*label);
        if (!wedgeAround(raysAt(lines, *vertex), *vertex, centre, wedge)) {
            fault = QStringLiteral("label %1 stands at no angle")
                        .arg(StatementReader::labelText(*label));
            return false;
        }
        m_wedges.push_back(wedge);
    }

    m_directions = QString::fromUtf8(set.topicDirections().text());
    // The pointers returned lead into m_wedges, which stays unchanged from here on, so they hold
    // until the read ends.
    const auto find = [this](const char* text) -> const MarkedWedge* {
        for (const MarkedWedge& w : m_wedges) {
            if (w.text == QLatin1String(text))
                return &w;
        }
        return nullptr;
    };
    const MarkedWedge* a = find("a");
    const MarkedWedge* b = find("b");
    // Naming needs a and b to be the only wedges. With further labels in the figure, b becomes the
    // angle to measure.
    if (a && b && m_wedges.size() == 2) {
        m_kind = Naming;
        m_names = relationshipsOf(*a, *b);
        return true;
    }
    if (b) {
        m_kind = Measure;
        // The expected measure is taken from the drawing, so the stated ones have to agree with
        // it; b is passed along because its label is a letter and not a measure.
        m_measureB = b->measure();
        return statedMeasuresAreDrawn(m_wedges, b, fault);
    }
    m_kind = Solve;
    for (const MarkedWedge& w : m_wedges) {
        double slope = 0, value = 0;
        if (!parseLinearAngleLabel(w.text, slope, value)) {
            fault = QStringLiteral("label %1 is no linear expression").arg(w.text);
            return false;
        }
    }
    // One expression alone gives nothing to set it against. A figure without any wedge passes the
    // loop above and is stopped here.
    if (m_wedges.size() < 2) {
        fault = QStringLiteral("fewer than two labelled angles");
        return false;
    }
    return true;
}

bool AngleRelationshipsCheck::isRight(const MMathList& choice) const
{
    if (m_kind == Naming)
        return m_names.contains(StatementReader::choiceText(choice));
    int value = 0;
    if (!StatementReader::choiceNumber(choice, value))
        return false;
    if (m_kind == Measure)
        return std::fabs(value - m_measureB) < kWholeDegrees;
    // The choice is taken as the unknown and tried in the labels, so no equation is solved here.
    return labelsHoldAt(m_wedges, value);
}

QString AngleRelationshipsCheck::answerFormFault(const MMathList& answer) const
{
    const QString text = StatementReader::choiceText(answer);
    if (m_kind == Naming) {
        // A relationship may be true of the figure and still not be among the words the directions
        // offer, so this is tested apart from rightness.
        if (!m_directions.contains(text))
            return QStringLiteral("the directions do not offer it: ") + m_directions;
        return QString();
    }
    // Only a measure needs the sign; the answer to a solving question is a bare number.
    if (m_kind == Measure && !text.endsWith(QChar(0x00B0)))
        return QStringLiteral("a measure without its degree sign");
    int value = 0;
    if (!StatementReader::choiceNumber(answer, value))
        return QStringLiteral("not a whole number");
    return QString();
}
