/*
 * Judges questions about a figure of parallel lines cut by other lines, by measuring the drawing
 * and comparing it with the labels and the directions. read() runs first: it picks the question
 * kind from the directions, finds the parallel lines, has readLabels() turn labels into angle
 * wedges, then has checkRelationship() work out the relationship names or the answer's measure.
 * isRight() and answerFormFault() use what read() stored. read() adds to the wedges, line names
 * and parallels without clearing them, so each question needs a fresh object. A false return from
 * read() comes with the reason in fault.
 */
#include "ParallelLinesCheck.h"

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

#include <QRegularExpression>

#include <cmath>

using namespace MarkedAngles;

namespace {

// Drawn lines are much longer than the marks beside them (right-angle brackets).
const double kShortestLine = 300;
// Lines this close in direction belong to one family; the family must then be truly parallel.
const double kFamilyDegrees = 5;
const double kParallelDegrees = 1e-3;
// A line's name stands this near to its line.
const double kNameDistance = 200;

const QString kQuestionMark = QStringLiteral("?");

double lineDirection(const Line& line)
{
    return normalised(directionOf(line.a, line.b));
}

// Direction gap of two undirected lines, 0 .. 90.
double lineGap(const Line& p, const Line& q)
{
    // A line has no preferred end, so a gap above 90 is folded back: 176 degrees between two
    // directions means the lines are 4 degrees apart.
    const double gap = directionGap(lineDirection(p), lineDirection(q));
    return std::min(gap, 180 - gap);
}

// The word of relationship 3 in any of its wordings, and a linear pair, in the topic's names.
QString topicName(const QString& name)
{
    // The result is the one spelling that supplementary() and m_names work with, so names from the
    // drawing and from a choice must both pass through here before they are compared.
    if (name == QLatin1String("same-side interior") || name == QLatin1String("co-interior"))
        return QStringLiteral("consecutive interior");
    if (name == QLatin1String("linear pair"))
        return QStringLiteral("adjacent");
    return name;
}

// True when the two angles add up to 180 degrees; for other names the callers take the angles as
// equal. It knows the topic's spellings only, so "linear pair" or "co-interior" must go through
// topicName() first.
bool supplementary(const QString& name)
{
    return name == QLatin1String("consecutive interior") || name == QLatin1String("adjacent");
}

// Short segments of the figure: the arms of a right-angle bracket.
bool hasShortSegment(const MShape& shape)
{
    // Nested shapes are searched too. The upper bound is the length read() passes to drawnLines(),
    // and segments of 20 or less count as no bracket arm.
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element)) {
            const double length = distance(Point{segment->startPoint().x, segment->startPoint().y},
                                           Point{segment->endPoint().x, segment->endPoint().y});
            if (length > 20 && length <= kShortestLine)
                return true;
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            if (hasShortSegment(*inner))
                return true;
        }
    }
    return false;
}

} // namespace

// Two wordings can map to one topic name, so repeats are dropped. "complementary" is left out as
// well, which means a pair related in that way alone yields an empty list.
QStringList ParallelLinesCheck::relationshipsOf(const MarkedWedge& a, const MarkedWedge& b)
{
    QStringList names;
    for (const QString& name : wedgeRelationships(a, b, true)) {
        const QString topic = topicName(name);
        if (topic != QLatin1String("complementary") && !names.contains(topic))
            names << topic;
    }
    return names;
}

bool ParallelLinesCheck::read(const MExpQuestion& question, const MGenerator& set, QString& fault)
{
    const MMathList statement = question.statement();
    const MShape* shape =
        statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
    if (!shape) {
        fault = QStringLiteral("the statement is not one figure");
        return false;
    }
    m_directions = QString::fromUtf8(set.topicDirections().text());
    // The order of these tests matters: the bold wording also begins with "Find the measure of",
    // so it has to be tried before the plain measure kind.
    if (m_directions.startsWith(QLatin1String("Identify each pair of angles as ")))
        m_kind = Naming;
    else if (m_directions.startsWith(
                 QLatin1String("Find the measure of the angle indicated in bold")))
        m_kind = Bold;
    else if (m_directions.startsWith(QLatin1String("Find the measure of")))
        m_kind = Measure;
    else if (m_directions.startsWith(QLatin1String("Solve for")) ||
             m_directions.startsWith(QLatin1String("Find the value of")))
        m_kind = Solve;
    else {
        fault = QStringLiteral("directions of no kind: ") + m_directions;
        return false;
    }
    // Each name is a single word character. Directions without this phrase leave m_lineNames
    // empty, and readLabels() then skips its checks on named lines.
    static const QRegularExpression namedLines(
        QStringLiteral("makes lines (\\w) and (\\w) parallel"));
    const QRegularExpressionMatch named = namedLines.match(m_directions);
    if (named.hasMatch())
        m_lineNames << named.captured(1) << named.captured(2);

    // The family of parallel lines: the most lines of one direction; they must be parallel.
    m_lines = drawnLines(*shape, kShortestLine);
    // Each line is tried as the seed of a family, which includes the line itself, so a family of
    // one means no parallels. Only a larger family replaces the current one: with two pairs of
    // parallels, as in a parallelogram, the pair met first is kept.
    for (const Line& line : m_lines) {
        std::vector<Line> family;
        for (const Line& other : m_lines) {
            if (lineGap(line, other) < kFamilyDegrees)
                family.push_back(other);
        }
        if (family.size() > m_parallels.size())
            m_parallels = family;
    }
    if (m_parallels.size() < 2) {
        fault = QStringLiteral("no two drawn lines are parallel");
        return false;
    }
    for (const Line& line : m_parallels) {
        if (lineGap(line, m_parallels[0]) > kParallelDegrees) {
            fault = QStringLiteral("the lines drawn as parallel are %1 degrees apart")
                        .arg(lineGap(line, m_parallels[0]));
            return false;
        }
    }
    if (shape->crosses(0, false)) {
        fault = QStringLiteral("a label overlaps another label or crosses a line");
        return false;
    }
    // Must be set before readLabels(), which decides from it how many labelled angles are
    // acceptable. checkRelationship() in turn needs the wedges readLabels() stores.
    m_bracket = hasShortSegment(*shape);
    if (!readLabels(*shape, fault) || !checkRelationship(fault))
        return false;
    return true;
}

// Sorts the labels into line names and angle labels. Each angle label is tied to a crossing on a
// parallel line and stored in m_wedges, with the index of that parallel line at the same position
// in m_wedgeLines.
bool ParallelLinesCheck::readLabels(const MShape& shape, QString& fault)
{
    // Where a parallel line meets any other drawn line.
    std::vector<Point> vertices;
    // Runs in step with vertices: entry i is the index in m_parallels of the line that vertex i
    // lies on.
    std::vector<int> vertexLines;
    for (size_t i = 0; i < m_parallels.size(); ++i) {
        for (const Line& other : m_lines) {
            Point at;
            // Members of the family, the line itself included, give no vertex; neither does a line
            // that crossingOf() finds no crossing with.
            if (lineGap(other, m_parallels[i]) < kFamilyDegrees ||
                !crossingOf(m_parallels[i], other, at))
                continue;
            vertices.push_back(at);
            vertexLines.push_back(int(i));
        }
    }
    CPtrList labels;
    shape.collectLabels(labels);
    QStringList namesFound;
    std::vector<int> namedLines;
    for (CPtrList::Position p = labels.headPosition(); p;) {
        const auto* label = static_cast<const MLabel*>(labels.next(p));
        Point centre;
        if (!labelCentre(*label, centre))
            continue;
        const QString text = StatementReader::labelText(*label);
        if (m_lineNames.contains(text)) {
            // A line's name stands beside one of the parallel lines.
            int nearest = -1;
            for (size_t i = 0; i < m_parallels.size(); ++i) {
                if (distanceToLine(centre, m_parallels[i]) < kNameDistance)
                    nearest = int(i);
            }
            if (nearest < 0) {
                fault = QStringLiteral("line name %1 stands at no parallel line").arg(text);
                return false;
            }
            namesFound << text;
            namedLines.push_back(nearest);
            continue;
        }
        // Tested only once an angle label turns up, and needed because the search below starts
        // from vertices[0].
        if (vertices.empty()) {
            fault = QStringLiteral("no line crosses the parallel lines");
            return false;
        }
        // The crossing nearest to the label's box: a wide label set deep into a narrow angle
        // still touches that angle's arms.
        const auto boxDistance = [label](const Point& p) {
            return label->boxDistance(MPoint(p.x, p.y));
        };
        size_t nearest = 0;
        for (size_t i = 1; i < vertices.size(); ++i) {
            if (boxDistance(vertices[i]) < boxDistance(vertices[nearest]))
                nearest = i;
        }
        MarkedWedge wedge;
        wedge.text = text;
        wedge.bold = StatementReader::labelIsBold(*label);
        if (!wedgeAround(raysAt(m_lines, vertices[nearest]), vertices[nearest], centre, wedge)) {
            fault = QStringLiteral("label %1 stands at no angle").arg(text);
            return false;
        }
        // The wedge lies between a parallel line and one crossing line: no third line cuts it.
        const double parallel = lineDirection(m_parallels[0]);
        const auto alongParallel = [parallel](double ray) {
            const double gap = directionGap(ray, parallel);
            return std::min(gap, 180 - gap) < kWholeDegrees;
        };
        // Exactly one arm may run along the parallels. With parallels at 0 degrees, arms at 0 and
        // 60 pass, while arms at 60 and 110 both belong to crossing lines and are rejected. An arm
        // at 180 counts as parallel too.
        if (alongParallel(wedge.fromDegrees) == alongParallel(wedge.fromDegrees + wedge.sweep)) {
            fault = QStringLiteral("another line cuts the angle labelled %1").arg(text);
            return false;
        }
        m_wedges.push_back(wedge);
        m_wedgeLines.push_back(vertexLines[nearest]);
    }
    // Both sizes are 0 when the directions name no lines. Otherwise this ensures namedLines holds
    // two different entries, which the indexing below relies on.
    if (namesFound.size() != m_lineNames.size() ||
        (namedLines.size() == 2 && namedLines[0] == namedLines[1])) {
        fault = QStringLiteral("the named lines are not two of the parallel lines");
        return false;
    }
    if (!m_lineNames.isEmpty()) {
        // The angles lie at the two named lines.
        for (int line : m_wedgeLines) {
            if (line != namedLines[0] && line != namedLines[1]) {
                fault = QStringLiteral("a labelled angle lies at a line that is not named");
                return false;
            }
        }
        if (m_wedgeLines.size() == 2 && m_wedgeLines[0] == m_wedgeLines[1]) {
            fault = QStringLiteral("both angles lie at one named line");
            return false;
        }
    }
    // A right-angle bracket can stand in for one of the two labelled angles, so a figure with a
    // bracket may have one label or two; without it there must be exactly two. More than two never
    // get through, which the two-element arrays in checkRelationship() depend on.
    const size_t expected = m_bracket ? 1 : 2;
    if (m_wedges.size() != expected && !(m_bracket && m_wedges.size() == 2)) {
        fault = QStringLiteral("%1 labelled angles").arg(m_wedges.size());
        return false;
    }
    return true;
}

// Names the relationship of the drawn angles and, for the measure and bold kinds, stores the
// expected answer in m_answerMeasure. For the solve kind it only makes sure x can be found;
// isRight() then puts the chosen value into the labels.
bool ParallelLinesCheck::checkRelationship(QString& fault)
{
    const auto find = [this](const QString& text) -> const MarkedWedge* {
        for (const MarkedWedge& w : m_wedges) {
            if (w.text == text)
                return &w;
        }
        return nullptr;
    };
    if (m_kind == Naming) {
        const MarkedWedge* y = find(QStringLiteral("y"));
        const MarkedWedge* x = find(QStringLiteral("x"));
        if (!y || !x) {
            fault = QStringLiteral("the angles are not labelled y and x");
            return false;
        }
        m_names = relationshipsOf(*y, *x);
        return true;
    }
    // With a single wedge m_names stays empty. With two it is never empty past this block, so the
    // bold case can take its first name.
    if (m_wedges.size() == 2) {
        m_names = relationshipsOf(m_wedges[0], m_wedges[1]);
        if (m_names.isEmpty()) {
            fault = QStringLiteral("the labelled angles stand in no relationship");
            return false;
        }
    }
    if (m_kind == Measure) {
        const MarkedWedge* unknown = find(kQuestionMark);
        if (!unknown) {
            fault = QStringLiteral("no angle is asked for");
            return false;
        }
        // The expected answer is the angle as drawn, not a value computed from the other label.
        m_answerMeasure = unknown->measure();
        return statedMeasuresAreDrawn(m_wedges, unknown, fault);
    }
    // Solve and bold: linear labels; the relationship must fix x.
    double slopes[2] = {0, 0};
    // Label i reads as slopes[i] * x + constants[i].
    double constants[2] = {0, 0};
    for (size_t i = 0; i < m_wedges.size(); ++i) {
        if (!parseLinearAngleLabel(m_wedges[i].text, slopes[i], constants[i])) {
            fault = QStringLiteral("label %1 is no linear expression").arg(m_wedges[i].text);
            return false;
        }
    }
    if (m_wedges.size() == 1) {
        if (slopes[0] == 0) {
            fault = QStringLiteral("no label holds x");
            return false;
        }
    } else {
        // One relationship that determines x is enough. Labels 3x + 10 and 3x + 40 leave x open as
        // equal angles, since 3 - 3 = 0, but fix it as supplementary ones, where 6x + 50 = 180.
        bool fixed = false;
        for (const QString& name : m_names)
            fixed =
                fixed || (supplementary(name) ? slopes[0] + slopes[1] : slopes[0] - slopes[1]) != 0;
        if (!fixed) {
            fault = QStringLiteral("the relationship leaves x open");
            return false;
        }
    }
    if (m_kind == Bold) {
        // Stays -1 when no label is bold, holds the index of a single bold one, and becomes -2
        // when both are, so any negative value is a fault.
        int bold = -1;
        for (size_t i = 0; i < m_wedges.size(); ++i) {
            if (m_wedges[i].bold)
                bold = bold == -1 ? int(i) : -2;
        }
        if (bold < 0 || m_wedges.size() != 2) {
            fault = QStringLiteral("not exactly one of two labels is bold");
            return false;
        }
        // x from the relationship the drawn angles stand in; both labels take their drawn
        // measures there.
        const QString& name = m_names.front();
        // The relationship is written as a * x + c = 0. For supplementary labels 2x + 10 and 3x +
        // 20, a = 5 and c = 30 - 180 = -150, so x = 30 and the labels must be drawn as 70 and 110
        // degrees.
        const double a = supplementary(name) ? slopes[0] + slopes[1] : slopes[0] - slopes[1];
        const double c =
            supplementary(name) ? constants[0] + constants[1] - 180 : constants[0] - constants[1];
        if (a == 0) {
            fault = QStringLiteral("the relationship leaves x open");
            return false;
        }
        const double x = -c / a;
        for (size_t i = 0; i < 2; ++i) {
            if (std::fabs(slopes[i] * x + constants[i] - m_wedges[i].measure()) >
                kWholeDegrees) {
                fault = QStringLiteral("label %1 is not its drawn %2 degrees at x = %3")
                            .arg(m_wedges[i].text)
                            .arg(m_wedges[i].measure())
                            .arg(x);
                return false;
            }
        }
        m_answerMeasure = m_wedges[size_t(bold)].measure();
    }
    return true;
}

bool ParallelLinesCheck::isRight(const MMathList& choice) const
{
    // The choice is mapped to the topic's spelling as m_names was, so "co-interior" is accepted
    // where the drawing gives "consecutive interior". Any one of the names found is a right
    // answer.
    if (m_kind == Naming)
        return m_names.contains(topicName(StatementReader::choiceText(choice)));
    int value = 0;
    if (!StatementReader::choiceNumber(choice, value))
        return false;
    if (m_kind == Measure || m_kind == Bold)
        return std::fabs(value - m_answerMeasure) < kWholeDegrees;
    // Solve questions ask for x itself, so the value is tried in the labels rather than compared
    // with a measure.
    return labelsHoldAt(m_wedges, value);
}

QString ParallelLinesCheck::answerFormFault(const MMathList& answer) const
{
    const QString text = StatementReader::choiceText(answer);
    if (m_kind == Naming) {
        // Compared as written, without topicName(): an answer in another wording can be right for
        // isRight() and still not be among the names the directions offer.
        if (!m_directions.contains(text))
            return QStringLiteral("the directions do not offer it: ") + m_directions;
        return QString();
    }
    // Only angle measures need the sign; the answer to a solve question is a plain value of x.
    if ((m_kind == Measure || m_kind == Bold) && !text.endsWith(QChar(0x00B0)))
        return QStringLiteral("a measure without its degree sign");
    int value = 0;
    if (!StatementReader::choiceNumber(answer, value))
        return QStringLiteral("not a whole number");
    return QString();
}
