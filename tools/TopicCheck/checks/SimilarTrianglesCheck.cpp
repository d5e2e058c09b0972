/*
 * Reads a similar-triangles question back from its statement and drawn figure, works out the
 * answer from the marks and labels shown, and judges answer choices against it. The directions
 * select one of three kinds of question; the text and figure are then separated, and the triangles
 * are read before everything else because arcs, marks and labels are placed by their distance to
 * vertices and sides. The pieces collect in member arrays indexed by triangle and vertex, from
 * which either similarity is decided or an unknown length is solved. The reading has to succeed
 * before a choice is judged, since the judging uses only those members.
 */
#include "SimilarTrianglesCheck.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MSimilarTrianglesOptions.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MVerticalList.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace MarkedAngles;

namespace {

// A letter stands this near its vertex; a length, however wide, this near its side; a measure
// this near its vertex (further out in a narrow angle).
const double kLabelReach = 260;
const double kLengthReach = 600;
const double kMeasureReach = 800;
// How many degrees between a measure and the angle drawn weigh as much as a label standing at the
// edge of its angle instead of on the bisector.
const double kMeasureDrawnWeight = 45;
// In the nested figure a whole arm's length stands beyond its dimension line, 400 units out;
// the parts' lengths stand beside the arm (the gaps measured from the label's box).
const double kWholeBeyond = 250;

// Sides are numbered by the vertex they start from: side k joins vertex k and next(k), so side 2
// joins 2 and 0. Every side array here relies on that numbering.
int next(int v)
{
    return (v + 1) % 3;
}

// Where along a -> b the foot of p lies, as a length from a.
double along(const Point& p, const Point& a, const Point& b)
{
    // The dot product divided by the length gives a signed projection: it is negative when p lies
    // behind a and exceeds the length when p lies past b. Coinciding ends give 0 instead of a
    // division by zero.
    const double length = distance(a, b);
    return length > 0 ? ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length : 0;
}

bool samePoint(const Point& a, const Point& b)
{
    // Coordinates are compared with a tolerance, never for equality, so two vertices count as one
    // point when they nearly coincide.
    return distance(a, b) < kSameSimilarVertex;
}

// The angle at vertex v of the triangle, in degrees.
double drawnAngle(const Point t[3], int v)
{
    const double a = directionOf(t[v], t[next(v)]);
    const double b = directionOf(t[v], t[next(next(v))]);
    return directionGap(a, b);
}

bool insideAngle(const Point t[3], int v, const Point& p)
{
    const double a = directionOf(t[v], t[next(v)]);
    const double b = directionOf(t[v], t[next(next(v))]);
    const double d = directionOf(t[v], p);
    // The gaps from p's direction to the two arms add up to the whole angle only when p lies
    // between them. With arms at 0 and 60 degrees, a point at 20 gives 20 + 40 = 60 and is inside,
    // while one at 80 gives 80 + 20 = 100 and is not. One degree of slack admits points on an arm.
    return std::fabs(directionGap(a, d) + directionGap(d, b) - directionGap(a, b)) < 1;
}

// c on the whole line through a and b.
bool collinear(const Point& a, const Point& b, const Point& c)
{
    const double length = distance(a, b);
    // The cross product divided by the length is the perpendicular distance of c from the line, so
    // the tolerance is a distance and doesn't depend on how far apart a and b are. Coinciding a
    // and b define no line and give false.
    const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return length > 0 && std::fabs(cross) / length < kSameSimilarVertex;
}

// Strokes shorter than this are parts of marks (a right-angle bracket), not lines of the figure.
const double kStroke = 150;

// Walks the figure recursively and sorts its elements into the lists, appending to whatever they
// hold. Coordinates are taken as stored, with no offset added for an inner shape, so all results
// are treated as lying in one coordinate system. The pointers refer into the shape and are valid
// only as long as it is.
void collectAll(const MShape& shape, std::vector<const MPolygon*>& triangles,
                std::vector<const MSimpleArc*>& arcs, std::vector<const MSimplePolygon*>& marks,
                std::vector<const MLabel*>& labels, std::vector<Line>& strokes)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element)) {
            const Line line{Point{segment->startPoint().x, segment->startPoint().y},
                            Point{segment->endPoint().x, segment->endPoint().y}};
            // Longer segments are dropped here on purpose; the triangles' sides are taken from the
            // polygons' vertices instead.
            if (distance(line.a, line.b) < kStroke)
                strokes.push_back(line);
        } else if (auto* arc = dynamic_cast<const MSimpleArc*>(element)) {
            arcs.push_back(arc);
        } else if (auto* mark = dynamic_cast<const MSimplePolygon*>(element)) {
            marks.push_back(mark);
        } else if (auto* label = dynamic_cast<const MLabel*>(element)) {
            labels.push_back(label);
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            // A polygon is a shape too, so after a triangle is noted its own elements are still
            // searched. Polygons with another number of sides are not kept, but their contents
            // are.
            if (auto* polygon = dynamic_cast<const MPolygon*>(inner)) {
                if (polygon->sideCount() == 3)
                    triangles.push_back(polygon);
            }
            collectAll(*inner, triangles, arcs, marks, labels, strokes);
        }
    }
}

bool elementCentre(const MGeometryElement& element, Point& centre)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // An element without bounds has no centre; the caller's point is then left as it was.
    if (!element.bounds(0, 0, minX, maxX, minY, maxY, false))
        return false;
    centre = Point{(minX + maxX) / 2.0, (minY + maxY) / 2.0};
    return true;
}

// The letters of the "[triangle ABC]" notations in a text, in order.
QStringList triangleNames(const QString& text)
{
    // Exactly three capitals are captured after the word, so a blank written as underscores yields
    // no name. The names keep their order in the text, which the callers depend on to tell the two
    // sides of a statement apart.
    static const QRegularExpression pattern(QStringLiteral("triangle ([A-Z]{3})"));
    QStringList names;
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext())
        names << matches.next().captured(1);
    return names;
}

// Each row is one correspondence: vertex i of triangle 0 is paired with vertex p[i] of triangle 1.
// The six rows are all the ways to pair three vertices with three.
const int kPermutations[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

} // namespace

double SimilarTrianglesCheck::ShownLength::gapTo(const Point& a, const Point& b) const
{
    double gap = 1e18;
    // The gap is measured from the nearest corner of the label's box, not from its centre, so a
    // wide label beside a side isn't taken for a distant one.
    for (const Point& c : corners)
        gap = std::min(gap, distanceToSegment(c, a, b));
    return gap;
}

bool SimilarTrianglesCheck::read(const MExpQuestion& question, const MGenerator& set,
                                 QString& fault)
{
    const QString directions = QString::fromUtf8(set.topicDirections().text());
    const auto* values = dynamic_cast<const MSimilarTrianglesValues*>(&set);
    // A question set that isn't of the similar-triangles type carries no overlap setting, and a
    // nested pair is then accepted.
    return read(question.statement(), directions, !values || values->allowOverlap != 0, fault);
}

// Runs the whole reading and stops at the first fault, leaving its text in the parameter. The kind
// has to be set before the statement is read, because the statement's own test depends on it. The
// figure and expression pointers kept later refer into m_statement, so the copy must be made first
// and not replaced while they are in use.
bool SimilarTrianglesCheck::read(const MMathList& statement, const QString& directions,
                                 bool overlapAllowed, QString& fault)
{
    if (directions.startsWith(QLatin1String("State if the triangles in each pair are similar.")))
        m_kind = 0;
    else if (directions.startsWith(QLatin1String("Find the missing length.")))
        m_kind = 1;
    else if (directions.startsWith(QLatin1String("Solve for")))
        m_kind = 2;
    else {
        fault = QStringLiteral("unknown directions: ") + directions;
        return false;
    }
    m_reason = directions.contains(QLatin1String("state how you know"));
    m_overlapAllowed = overlapAllowed;
    // The figure is read in place: the check keeps its own copy of the statement.
    m_statement = statement;
    if (!readStatement(m_statement, fault) || !readFigure(fault))
        return false;
    // Whether the pair is nested is known only after the figure has been read, so this can't be
    // tested earlier.
    if (m_nested && !m_overlapAllowed) {
        fault = QStringLiteral("a nested pair although overlap is not allowed");
        return false;
    }
    return m_kind == 0 ? decideSimilarity(fault) : solveLength(fault);
}

// Splits the statement into its text and its one figure. A statement holding just a vertical list
// is read line by line, any other one as a single line.
bool SimilarTrianglesCheck::readStatement(const MMathList& statement, QString& fault)
{
    m_text.clear();
    m_figure = nullptr;
    std::vector<const MMathList*> lines;
    const MVerticalList* list =
        statement.count() == 1 ? statement.itemAt(0)->verticalList() : nullptr;
    if (list) {
        for (int i = 0; i < list->count(); ++i)
            lines.push_back(list->lineAt(i));
    } else {
        lines.push_back(&statement);
    }
    for (const MMathList* line : lines) {
        for (int j = 0; j < line->count(); ++j) {
            const MShape* shape = line->itemAt(j)->shape();
            const QString typed = QString::fromUtf8(line->itemAt(j)->inputText().text());
            // A shape with typed text behind it is a notation within the sentence, so its text is
            // kept; the first shape without any is the figure.
            if (shape && typed.isEmpty() && !m_figure)
                m_figure = shape;
            else
                m_text += typed;
        }
        // The line break keeps the end of one line from running into the start of the next, which
        // could otherwise form words that stand on neither.
        m_text += QLatin1Char('\n');
    }
    if (!m_figure) {
        fault = QStringLiteral("no figure in the statement");
        return false;
    }
    m_statementBlank = m_text.contains(QLatin1String("______"));
    // With a blank to fill, the one triangle named beside it is expected; without a blank, any
    // name is too many. A second name would give away the correspondence the question asks about.
    if (m_kind == 0 && triangleNames(m_text).size() > (m_statementBlank ? 1 : 0)) {
        fault = QStringLiteral("a similarity test states a similarity: ") + m_text;
        return false;
    }
    return true;
}

int SimilarTrianglesCheck::nearestVertex(int t, const Point& p, double reach) const
{
    int best = -1;
    for (int v = 0; v < 3; ++v) {
        const double d = distance(p, m_vertex[t][v]);
        // The reach itself still counts as near, and on a tie the lower vertex number stays. The
        // result is -1 when no vertex is within reach.
        if (d <= reach && (best < 0 || d < distance(p, m_vertex[t][best])))
            best = v;
    }
    return best;
}

// The order matters: triangles come first because every later step measures against their
// vertices, and nesting may still exchange the two. Brackets come before labels, so a printed
// measure replaces the 90 a bracket has set. Lengths are only gathered with the labels and
// assigned last, since a nested figure spreads them differently.
bool SimilarTrianglesCheck::readFigure(QString& fault)
{
    std::vector<const MPolygon*> triangles;
    std::vector<const MSimpleArc*> arcs;
    std::vector<const MSimplePolygon*> marks;
    std::vector<const MLabel*> labels;
    std::vector<Line> strokes;
    collectAll(*m_figure, triangles, arcs, marks, labels, strokes);
    if (!readTriangles(triangles, fault) || !readArcs(arcs, fault))
        return false;
    readSideMarks(marks);
    readRightBrackets(strokes);
    std::vector<ShownLength> lengths;
    if (!readLabels(labels, lengths, fault))
        return false;
    return m_nested ? readNestedLengths(lengths, fault) : placeLengths(lengths, fault);
}

bool SimilarTrianglesCheck::readTriangles(const std::vector<const MPolygon*>& triangles,
                                          QString& fault)
{
    if (triangles.size() != 2) {
        fault = QStringLiteral("%1 triangles drawn").arg(triangles.size());
        return false;
    }
    for (int t = 0; t < 2; ++t) {
        for (int v = 0; v < 3; ++v) {
            // The polygon counts its vertices from 1, the arrays here from 0. All that an earlier
            // reading left for this vertex is cleared in the same pass; a 0 in the arcs, measures
            // and marks means nothing shown.
            const MPoint p = triangles[size_t(t)]->vertex(v + 1);
            m_vertex[t][v] = Point{p.x, p.y};
            m_letter[t][v] = QChar();
            m_side[t][v] = Length();
            m_arcs[t][v] = 0;
            m_measure[t][v] = 0;
            m_marks[t][v] = 0;
        }
    }
    m_expression = nullptr;
    m_sharedVertex[0] = m_sharedVertex[1] = -1;
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            if (samePoint(m_vertex[0][a], m_vertex[1][b])) {
                // One common point is a shared vertex, either of a nested pair or of two triangles
                // meeting there. A second one would mean a shared side, which this reading doesn't
                // handle.
                if (m_sharedVertex[0] >= 0) {
                    fault = QStringLiteral("the triangles share more than one point");
                    return false;
                }
                m_sharedVertex[0] = a;
                m_sharedVertex[1] = b;
            }
        }
    }
    readNesting();
    // Drawn the same shape: the drawn angles match in the order of some correspondence.
    bool sameShape = false;
    // This compares the drawing, not the numbers printed on it: some pairing must bring all three
    // drawn angles within a hundredth of a degree.
    for (const auto& p : kPermutations) {
        bool all = true;
        for (int i = 0; i < 3; ++i)
            all =
                all && std::fabs(drawnAngle(m_vertex[0], i) - drawnAngle(m_vertex[1], p[i])) < 0.01;
        sameShape = sameShape || all;
    }
    if (!sameShape) {
        fault = QStringLiteral("the triangles are not drawn the same shape");
        return false;
    }
    return true;
}

void SimilarTrianglesCheck::readNesting()
{
    // The triangle drawn first is taken as the smaller: the nested figure's inner one.
    const auto area = [&](int t) {
        const Point* p = m_vertex[t];
        return std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) -
                         (p[2].x - p[0].x) * (p[1].y - p[0].y)) /
               2;
    };
    m_nested = false;
    if (m_sharedVertex[0] < 0)
        return;
    // Equal areas count triangle 0 as the smaller one, so no exchange is made then.
    const int small = area(0) <= area(1) ? 0 : 1;
    const int large = 1 - small;
    bool inside = true;
    for (int v = 0; v < 3; ++v) {
        bool onSide = false;
        // Every vertex of the smaller triangle must lie on some side of the larger one. The shared
        // vertex does so already; two triangles that merely meet at a point fail on the others.
        for (int k = 0; k < 3; ++k)
            onSide = onSide || distanceToSegment(m_vertex[small][v], m_vertex[large][k],
                                                 m_vertex[large][next(k)]) < kSameSimilarVertex;
        inside = inside && onSide;
    }
    m_nested = inside;
    // After this, triangle 0 is the inner one of a nested pair, which the nested lengths rely on.
    // Exchanging just the vertices and shared indices is enough because letters, arcs, marks and
    // sides are still blank at this point; called any later, it would part them from their
    // triangles.
    if (m_nested && small == 1) {
        std::swap(m_vertex[0], m_vertex[1]);
        std::swap(m_sharedVertex[0], m_sharedVertex[1]);
    }
}

bool SimilarTrianglesCheck::readArcs(const std::vector<const MSimpleArc*>& arcs, QString& fault)
{
    for (const MSimpleArc* arc : arcs) {
        const Point centre{arc->center().x, arc->center().y};
        // Adding 720 before the remainder keeps the sweep positive when an arc passes through 0
        // degrees. From 350 to 20 the sweep is 390 mod 360 = 30, so the middle is 350 + 15 = 365,
        // the direction of 5 degrees; a plain average would point the opposite way, to 185.
        const double middle =
            arc->startAngle() + std::fmod(arc->endAngle() - arc->startAngle() + 720.0, 360.0) / 2;
        const Point towards{centre.x + std::cos(middle * M_PI / 180),
                            centre.y + std::sin(middle * M_PI / 180)};
        bool placed = false;
        for (int t = 0; t < 2; ++t) {
            for (int v = 0; v < 3; ++v) {
                // The search goes on after a hit, so an arc in the shared angle of a nested pair
                // counts for both triangles. The direction test is what separates two triangles
                // that only meet at the vertex. The count itself is the mark: angles with two arcs
                // each are shown equal.
                if (samePoint(centre, m_vertex[t][v]) && insideAngle(m_vertex[t], v, towards)) {
                    ++m_arcs[t][v];
                    placed = true;
                }
            }
        }
        if (!placed) {
            fault = QStringLiteral("an arc in no angle of the triangles");
            return false;
        }
    }
    return true;
}

void SimilarTrianglesCheck::readSideMarks(const std::vector<const MSimplePolygon*>& marks)
{
    for (const MSimplePolygon* mark : marks) {
        Point c;
        if (!elementCentre(*mark, c))
            continue;
        for (int t = 0; t < 2; ++t) {
            for (int k = 0; k < 3; ++k) {
                // A mark counts for each side it stands on, which along a nested pair's common arm
                // means one side of either triangle. A mark near no side is passed over without a
                // fault.
                if (distanceToSegment(c, m_vertex[t][k], m_vertex[t][next(k)]) < 60)
                    ++m_marks[t][k];
            }
        }
    }
}

void SimilarTrianglesCheck::readRightBrackets(const std::vector<Line>& strokes)
{
    // A right-angle bracket: two strokes meeting at an end, the corner of a square whose far
    // corner is a vertex.
    for (size_t i = 0; i < strokes.size(); ++i) {
        // The strokes may be stored in either direction, so all four pairings of their ends are
        // tried to find the corner where they meet; a and b become the free ends.
        for (size_t j = i + 1; j < strokes.size(); ++j) {
            const Line& p = strokes[i];
            const Line& q = strokes[j];
            Point corner, a, b;
            if (samePoint(p.b, q.b))
                corner = p.b, a = p.a, b = q.a;
            else if (samePoint(p.a, q.a))
                corner = p.a, a = p.b, b = q.b;
            else if (samePoint(p.a, q.b))
                corner = p.a, a = p.b, b = q.a;
            else if (samePoint(p.b, q.a))
                corner = p.b, a = p.a, b = q.b;
            else
                continue;
            // This is the fourth corner of the parallelogram. Free ends (100, 0) and (0, 100) with
            // the corner (100, 100) give (0, 0), where the vertex has to be.
            const Point at{a.x + b.x - corner.x, a.y + b.y - corner.y};
            for (int t = 0; t < 2; ++t) {
                for (int v = 0; v < 3; ++v) {
                    if (samePoint(at, m_vertex[t][v]) && insideAngle(m_vertex[t], v, corner))
                        m_measure[t][v] = 90;
                }
            }
        }
    }
}

bool SimilarTrianglesCheck::readLabels(const std::vector<const MLabel*>& labels,
                                       std::vector<ShownLength>& lengths, QString& fault)
{
    static const QRegularExpression letterText(QStringLiteral("^[A-Z]$"));
    // The text alone decides what a label is: one capital is a vertex letter, a closing degree
    // sign makes a measure, and everything else must be a length or the reading fails. A label
    // without a centre is skipped.
    for (const MLabel* label : labels) {
        const QString text = StatementReader::labelText(*label);
        Point centre;
        if (!labelCentre(*label, centre))
            continue;
        if (letterText.match(text).hasMatch()) {
            if (!readLetter(text, centre, fault))
                return false;
            continue;
        }
        if (text.endsWith(QChar(0x00B0))) {
            if (!readMeasure(text, centre, fault))
                return false;
            continue;
        }
        ShownLength shown;
        if (!readLength(*label, text, shown.length, fault))
            return false;
        // The box is kept along with the centre: the centre tells which side a length belongs to,
        // the corners how far it stands from it.
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        label->bounds(0, 0, minX, maxX, minY, maxY, false);
        shown.centre = centre;
        shown.corners[0] = Point{double(minX), double(minY)};
        shown.corners[1] = Point{double(maxX), double(minY)};
        shown.corners[2] = Point{double(minX), double(maxY)};
        shown.corners[3] = Point{double(maxX), double(maxY)};
        lengths.push_back(shown);
    }
    return true;
}

bool SimilarTrianglesCheck::readLetter(const QString& text, const Point& centre, QString& fault)
{
    int bestT = -1, bestV = -1;
    for (int t = 0; t < 2; ++t) {
        const int v = nearestVertex(t, centre, kLabelReach);
        // The nearest vertex of both triangles wins, with the one already found replaced only by a
        // strictly nearer one.
        if (v >= 0 && (bestT < 0 ||
                       distance(centre, m_vertex[t][v]) < distance(centre, m_vertex[bestT][bestV])))
            bestT = t, bestV = v;
    }
    if (bestT < 0) {
        fault = QStringLiteral("the letter %1 names no vertex").arg(text);
        return false;
    }
    for (int t = 0; t < 2; ++t) {
        for (int v = 0; v < 3; ++v) {
            // A shared vertex belongs to both triangles, so its one letter is entered in each;
            // looking up a statement's letters in either triangle would fail otherwise.
            if (samePoint(m_vertex[t][v], m_vertex[bestT][bestV])) {
                if (!m_letter[t][v].isNull()) {
                    fault = QStringLiteral("a vertex with two letters");
                    return false;
                }
                m_letter[t][v] = text.at(0);
            }
        }
    }
    return true;
}

bool SimilarTrianglesCheck::readMeasure(const QString& text, const Point& centre, QString& fault)
{
    bool ok = false;
    // The degree sign is cut off before the conversion. Text that is no number skips the search
    // and ends in the same fault as a measure standing nowhere.
    const double value = text.left(text.size() - 1).toDouble(&ok);
    // Measures stand on the bisector of their angle: the vertex whose bisector passes nearest
    // the label, within reach and with the label inside its angle.
    int bestT = -1, bestV = -1;
    double bestOff = 1e18;
    for (int t = 0; t < 2 && ok; ++t) {
        for (int v = 0; v < 3; ++v) {
            const Point* tv = m_vertex[t];
            if (distance(centre, tv[v]) >= kMeasureReach || !insideAngle(tv, v, centre))
                continue;
            const double a = directionOf(tv[v], tv[next(v)]);
            const double b = directionOf(tv[v], tv[next(next(v))]);
            const double drawn = directionGap(a, b);
            // The offset is 0 on the bisector and 1 on an arm. In a 60 degree angle, a label 20
            // degrees from one arm gives |20 - 40| / 60 = 0.33. The lower bound of 1 keeps a
            // nearly closed angle from dividing by almost zero.
            const double off = std::fabs(directionGap(a, directionOf(tv[v], centre)) -
                                         directionGap(directionOf(tv[v], centre), b)) /
                               std::max(1.0, drawn);
            // The figure is drawn to its measures (a pair shown not similar a few degrees off):
            // a label near a wide angle may also lie on the bisector of a far narrow one, whose
            // drawing then gainsays it.
            const double score = off + std::fabs(drawn - value) / kMeasureDrawnWeight;
            // The lowest score wins. If that label reads 55, the drawing adds 5 / 45 = 0.11 for a
            // total of 0.44; reading 15 instead, it would add a full 1.
            if (score < bestOff)
                bestOff = score, bestT = t, bestV = v;
        }
    }
    const bool placed = bestT >= 0;
    for (int t = 0; t < 2 && placed; ++t) {
        for (int v = 0; v < 3; ++v) {
            // In a nested pair the shared angle belongs to both triangles and gets the measure in
            // both. Where the triangles only meet, the label lies inside one angle, and the other
            // receives its measure later, when similarity is decided.
            if (samePoint(m_vertex[t][v], m_vertex[bestT][bestV]) &&
                insideAngle(m_vertex[t], v, centre))
                m_measure[t][v] = value;
        }
    }
    if (!placed) {
        fault = QStringLiteral("the measure %1 stands in no angle").arg(text);
        return false;
    }
    return true;
}

// A length is held as constant + perUnknown * U, with U the question's one unknown, so that sums
// and differences of lengths stay in the same form. A plain 12 becomes 12 + 0 U and a question
// mark 0 + 1 U.
bool SimilarTrianglesCheck::readLength(const MLabel& label, const QString& text, Length& length,
                                       QString& fault)
{
    if (text == QLatin1String("?")) {
        length.perUnknown = 1;
    } else {
        const MMathList& content = label.content();
        const MExpression* value =
            content.count() == 1 && content.itemAt(0) ? content.itemAt(0)->expression() : nullptr;
        double number = 0;
        // An expression that evaluates without a variable is a known number. The first one that
        // doesn't is taken whole as U, so 2x + 3 is solved for as one value and turned into x at
        // the end. A second such expression is refused, as it would be a second unknown.
        if (value && value->evaluate(number)) {
            length.constant = number;
        } else if (value && !m_expression) {
            m_expression = value;
            length.perUnknown = 1;
        } else {
            fault = QStringLiteral("a label that is no length: ") + text;
            return false;
        }
    }
    length.known = true;
    return true;
}

bool SimilarTrianglesCheck::placeLengths(const std::vector<ShownLength>& lengths, QString& fault)
{
    for (const ShownLength& shown : lengths) {
        const Length& length = shown.length;
        double best = 1e18;
        int bestT = -1, bestK = -1;
        // Lengths stand at the middle of their side.
        for (int t = 0; t < 2; ++t) {
            for (int k = 0; k < 3; ++k) {
                const Point& a = m_vertex[t][k];
                const Point& b = m_vertex[t][next(k)];
                const double d = distance(shown.centre, Point{(a.x + b.x) / 2, (a.y + b.y) / 2});
                // The nearest middle decides, but only among sides the label's box comes close to,
                // so a side out of reach can't win just because its middle is near.
                if (d < best && shown.gapTo(a, b) < kLengthReach)
                    best = d, bestT = t, bestK = k;
            }
        }
        // Each side takes one length; a second one for the same side is refused rather than
        // overwriting the first.
        if (bestT < 0 || m_side[bestT][bestK].known) {
            fault = QStringLiteral("a length beside no side of its own");
            return false;
        }
        m_side[bestT][bestK] = length;
    }
    return true;
}

// The nested figure's lengths: each arm from the shared vertex carries the inner triangle's side
// (the part), the rest of the outer side and the outer side (the whole, beyond its dimension
// line); the third sides carry their own.
bool SimilarTrianglesCheck::readNestedLengths(const std::vector<ShownLength>& lengths,
                                              QString& fault)
{
    // Arms from the shared vertex: the inner triangle's vertex on each outer side.
    const int s0 = m_sharedVertex[0], s1 = m_sharedVertex[1];
    const Point& s = m_vertex[0][s0];
    struct Arm
    {
        int inner = -1;
        int outer = -1;
        Length part, rest, whole;
        bool hasPart = false, hasRest = false, hasWhole = false;
    } arms[2];
    int a = 0;
    for (int v = 0; v < 3 && a < 2; ++v) {
        if (v == s0)
            continue;
        for (int w = 0; w < 3; ++w) {
            // The inner and outer vertices lying on one line through the shared vertex make up an
            // arm, and this pairing later serves as the correspondence.
            if (w != s1 && collinear(s, m_vertex[1][w], m_vertex[0][v]))
                arms[a] = Arm{v, w, {}, {}, {}};
        }
        if (arms[a].outer < 0) {
            fault = QStringLiteral("an inner vertex on no arm");
            return false;
        }
        ++a;
    }
    // The lengths beside a third side, with their gaps to the inner and the outer one.
    struct ThirdSideLength
    {
        Length length;
        double dInner, dOuter;
    };
    std::vector<ThirdSideLength> thirdSides;
    for (const ShownLength& shown : lengths) {
        const Point& centre = shown.centre;
        const Length& length = shown.length;
        // The nearest of the two arms and the two third sides.
        double best = 1e18;
        int where = -1;
        for (int k = 0; k < 2; ++k) {
            const double d = shown.gapTo(s, m_vertex[1][arms[k].outer]);
            if (d < best)
                best = d, where = k;
        }
        const double dInner = shown.gapTo(m_vertex[0][arms[0].inner], m_vertex[0][arms[1].inner]);
        const double dOuter = shown.gapTo(m_vertex[1][arms[0].outer], m_vertex[1][arms[1].outer]);
        // A third side takes the length only if it is strictly nearer than the closer arm; on a
        // tie the arm keeps it. Both gaps are stored because which third side it belongs to can't
        // be settled until all lengths are seen.
        if ((dInner < best && dInner <= dOuter) || dOuter < best) {
            thirdSides.push_back({length, dInner, dOuter});
            continue;
        }
        Arm& arm = arms[where];
        // The position along the arm separates the part from the rest: before the inner vertex it
        // is the inner triangle's side, past it the remainder. A label standing far off the arm is
        // the whole, wherever along it it stands.
        const double at = along(centre, s, m_vertex[1][arm.outer]);
        if (best > kWholeBeyond)
            arm.whole = length, arm.hasWhole = true;
        else if (at < distance(s, m_vertex[0][arm.inner]))
            arm.part = length, arm.hasPart = true;
        else
            arm.rest = length, arm.hasRest = true;
    }
    // Each third side carries one length. The inner one's may stand in the narrow band between
    // the two, nearer the outer side than its own; with both shown, the one standing further
    // toward the outer side than the other is the outer side's.
    const auto thirdSide = [&](int t) {
        const int u = t == 0 ? arms[0].inner : arms[0].outer;
        const int v = t == 0 ? arms[1].inner : arms[1].outer;
        // Finds the number of the side joining u and v in either order: 2 and 0 give side 2, since
        // next(2) is 0, and so do 0 and 2.
        return next(u) == v ? u : v;
    };
    if (thirdSides.size() == 2) {
        // The differences are compared, not the gaps alone. An inner length in the band with gaps
        // 80 and 60 gives -20, an outer one with 300 and 100 gives -200; both are nearer the outer
        // side, yet the smaller difference picks the right one.
        const bool firstOuter = thirdSides[0].dOuter - thirdSides[0].dInner <
                                thirdSides[1].dOuter - thirdSides[1].dInner;
        m_side[1][thirdSide(1)] = thirdSides[firstOuter ? 0 : 1].length;
        m_side[0][thirdSide(0)] = thirdSides[firstOuter ? 1 : 0].length;
    } else if (thirdSides.size() == 1) {
        const ThirdSideLength& only = thirdSides.front();
        // With a single length there is nothing to compare, so the nearer side gets it, and the
        // inner one on a tie.
        const int t = only.dInner <= only.dOuter ? 0 : 1;
        m_side[t][thirdSide(t)] = only.length;
    } else if (!thirdSides.empty()) {
        fault = QStringLiteral("more lengths than third sides");
        return false;
    }
    for (Arm& arm : arms) {
        Length inner = arm.part, outer = arm.whole;
        // The triangles' own sides are the part and the whole, so a missing one is derived from
        // the rest. The constants and the unknown's factors are combined separately: a part of 6
        // and a rest of ? give an outer side of 6 + 1 U. With too little shown, the side stays
        // unknown and is left out of the ratios.
        if (!arm.hasPart && arm.hasWhole && arm.hasRest)
            inner = Length{true, arm.whole.constant - arm.rest.constant,
                           arm.whole.perUnknown - arm.rest.perUnknown};
        if (!arm.hasWhole && arm.hasPart && arm.hasRest)
            outer = Length{true, arm.part.constant + arm.rest.constant,
                           arm.part.perUnknown + arm.rest.perUnknown};
        // The arm's side is numbered by whichever of its two ends comes first in the triangle's
        // order.
        const int k0 = next(s0) == arm.inner ? s0 : arm.inner;
        const int k1 = next(s1) == arm.outer ? s1 : arm.outer;
        m_side[0][k0] = inner;
        m_side[1][k1] = outer;
    }
    // Correspondence: shared with shared, each arm's inner vertex with its outer one.
    m_map[s0] = s1;
    m_map[arms[0].inner] = arms[0].outer;
    m_map[arms[1].inner] = arms[1].outer;
    return true;
}

// Tells whether the figure shows two angles to be equal, by marks, measures or position. The drawn
// angles are not consulted, since triangles may look alike without being shown similar.
bool SimilarTrianglesCheck::sameAngle(int v0, int v1) const
{
    if (m_sharedVertex[0] == v0 && m_sharedVertex[1] == v1)
        return true; // the same angle (nested) or vertical angles
    if (m_arcs[0][v0] > 0 && m_arcs[0][v0] == m_arcs[1][v1])
        return true;
    // A measure of 0 stands for none shown, so the first test keeps two unmarked angles from
    // counting as equal.
    if (m_measure[0][v0] > 0 && std::fabs(m_measure[0][v0] - m_measure[1][v1]) < kWholeDegrees)
        return true;
    // Equally marked parallel sides: angles at ends on one line through the shared point.
    if (m_sharedVertex[0] < 0)
        return false;
    const Point& s = m_vertex[0][m_sharedVertex[0]];
    for (int k0 = 0; k0 < 3; ++k0) {
        for (int k1 = 0; k1 < 3; ++k1) {
            // Unmarked sides hold 0 and are skipped, or every unmarked pair would pass as
            // parallel.
            if (m_marks[0][k0] == 0 || m_marks[0][k0] != m_marks[1][k1])
                continue;
            const bool ends0 = v0 == k0 || v0 == next(k0);
            const bool ends1 = v1 == k1 || v1 == next(k1);
            // The line through the shared point is the transversal, giving corresponding angles in
            // a nested pair and alternate ones where the triangles meet. If v0 is the shared
            // vertex itself, the line has no length and the test is false.
            if (ends0 && ends1 && collinear(s, m_vertex[0][v0], m_vertex[1][v1]))
                return true;
        }
    }
    return false;
}

bool SimilarTrianglesCheck::decideSimilarity(QString& fault)
{
    // Measures a reader works out: the shared angle's, then each triangle's third.
    for (int round = 0; round < 2; ++round) {
        // Two rounds are needed because a third angle found in the first may be the shared one. If
        // triangle 0 shows 50 and 60 away from the shared vertex, round one finds 70 there; round
        // two copies it to triangle 1, which can then complete its own third angle.
        if (m_sharedVertex[0] >= 0) {
            double& a = m_measure[0][m_sharedVertex[0]];
            double& b = m_measure[1][m_sharedVertex[1]];
            if (a == 0)
                a = b;
            if (b == 0)
                b = a;
        }
        for (auto& measures : m_measure) {
            int known = 0;
            for (double m : measures)
                known += m > 0 ? 1 : 0;
            // The missing measure is still 0, so subtracting all three is the same as subtracting
            // the two known: 90 and 35 leave 55.
            if (known == 2) {
                for (double& m : measures)
                    if (m == 0)
                        m = 180 - measures[0] - measures[1] - measures[2];
            }
        }
    }
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < 3; ++k) {
            // The ratios below use the constants alone, so a length holding an unknown would give
            // a false ratio.
            if (m_side[t][k].perUnknown != 0) {
                fault = QStringLiteral("an unknown length in a similarity test");
                return false;
            }
        }
    }
    m_similar = false;
    bool aa = false, sas = false, sss = false;
    m_statementAnswer.clear();
    QStringList completions;
    const QStringList names = triangleNames(m_text);
    for (const auto& p : kPermutations) {
        // Every pairing is tried, because nothing in a similarity test states which vertices
        // correspond.
        int equalAngles = 0;
        for (int i = 0; i < 3; ++i)
            equalAngles += sameAngle(i, p[i]) ? 1 : 0;
        // Side k of triangle 0 joins i, i + 1; its partner joins p[i], p[i + 1].
        bool proportional[3] = {};
        double ratio[3] = {};
        for (int k = 0; k < 3; ++k) {
            const int a = p[k], b = p[next(k)];
            // The partner side joins the partners of the ends, but its number depends on which of
            // them comes first in triangle 1. For a = 0 and b = 2, next(0) is 1, so the side is
            // number 2.
            const int k1 = next(a) == b ? a : b;
            const Length& f = m_side[0][k];
            const Length& s = m_side[1][k1];
            // This says only that both sides are shown and a ratio can be formed; whether the
            // ratios agree is tested afterwards. A ratio is triangle 1 over triangle 0, so 3, 4, 5
            // against 6, 8, 10 gives 2 each time.
            proportional[k] = f.known && s.known && f.constant > 0;
            ratio[k] = proportional[k] ? s.constant / f.constant : 0;
        }
        // Two equal angles are enough, since the third follows from the sum of 180 degrees.
        const bool byAA = equalAngles >= 2;
        const bool bySSS = proportional[0] && proportional[1] && proportional[2] &&
                           sameValue(ratio[0], ratio[1]) && sameValue(ratio[1], ratio[2]);
        bool bySAS = false;
        for (int i = 0; i < 3; ++i) {
            const int before = (i + 2) % 3; // the side ending at vertex i
            // Sides i and before are the two that meet at vertex i, so the equal angle is the one
            // between them; at vertex 0 these are sides 0 and 2.
            bySAS = bySAS || (sameAngle(i, p[i]) && proportional[i] && proportional[before] &&
                              sameValue(ratio[i], ratio[before]));
        }
        if (!byAA && !bySSS && !bySAS)
            continue;
        // The loop goes on after a success, because an isosceles pair can be similar under more
        // than one pairing. Each of them adds its criterion and its completion.
        m_similar = true;
        aa = aa || byAA;
        sss = sss || bySSS;
        sas = sas || bySAS;
        // The completion of "[triangle of triangle 1] ~ ___" under this correspondence.
        if (m_statementBlank && names.size() == 1) {
            // The named letters are looked up in triangle 1 and replaced by their partners in
            // triangle 0. With D, E, F in triangle 1, A, B, C in triangle 0 and A paired with E, B
            // with F, C with D, triangle DEF is completed as CAB.
            QString completion;
            for (QChar letter : names[0]) {
                for (int i = 0; i < 3; ++i) {
                    if (m_letter[1][p[i]] == letter)
                        completion += m_letter[0][i];
                }
            }
            completions << completion;
        }
    }
    // Only one reason may lead to the answer; a figure proving similarity by angles and by sides
    // would make two choices right.
    if (aa && (sss || sas)) {
        fault = QStringLiteral("the figure shows both angles and sides");
        return false;
    }
    // For a pair that isn't similar this still holds a criterion, but isRight returns before
    // looking at it.
    m_criterion = aa           ? QStringLiteral("AA similarity")
                  : sss && sas ? QStringLiteral("SSS and SAS similarity")
                  : sss        ? QStringLiteral("SSS similarity")
                               : QStringLiteral("SAS similarity");
    m_statementAnswer = completions.join(QLatin1Char('|'));
    if (m_statementBlank && m_similar && completions.isEmpty()) {
        fault = QStringLiteral("no statement to complete");
        return false;
    }
    return true;
}

bool SimilarTrianglesCheck::solveLength(QString& fault)
{
    // The correspondence from the statement's letters, else the nested figure's.
    const QStringList names = triangleNames(m_text);
    if (!m_nested) {
        if (names.size() != 2) {
            fault = QStringLiteral("no similarity statement: ") + m_text;
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            int v0 = -1, v1 = -1;
            for (int v = 0; v < 3; ++v) {
                // The first name in the statement is matched with triangle 1 and the second with
                // triangle 0. Letters at the same place in the two names correspond, which is how
                // the map gets its pairs.
                if (m_letter[0][v] == names[1].at(i))
                    v0 = v;
                if (m_letter[1][v] == names[0].at(i))
                    v1 = v;
            }
            if (v0 < 0 || v1 < 0) {
                fault = QStringLiteral("the statement's letters are not the figure's");
                return false;
            }
            m_map[v0] = v1;
        }
    }
    double ratio = 0;
    int unknownPair = -1;
    for (int k = 0; k < 3; ++k) {
        const int a = m_map[k], b = m_map[next(k)];
        const int k1 = next(a) == b ? a : b;
        const Length& f = m_side[0][k];
        const Length& s = m_side[1][k1];
        // Sides not shown are simply passed over; one complete pair and one pair with the unknown
        // are all that is required.
        if (!f.known || !s.known)
            continue;
        // The unknown may be on either side of the pair, or on both, but in one pair only, as a
        // single proportion is solved.
        if (f.perUnknown != 0 || s.perUnknown != 0) {
            if (unknownPair >= 0) {
                fault = QStringLiteral("two pairs hold the unknown");
                return false;
            }
            unknownPair = k;
            continue;
        }
        // A ratio of 0 means none has been found yet. Further known pairs must agree with the
        // first, or the figure contradicts its own similarity.
        if (ratio != 0 && !sameValue(ratio, s.constant / f.constant)) {
            fault = QStringLiteral("the known sides are not proportional");
            return false;
        }
        ratio = s.constant / f.constant;
    }
    if (ratio <= 0 || unknownPair < 0) {
        fault = QStringLiteral("no known pair beside the unknown");
        return false;
    }
    const int a = m_map[unknownPair], b = m_map[next(unknownPair)];
    const Length& f = m_side[0][unknownPair];
    const Length& s = m_side[1][next(a) == b ? a : b];
    // s.constant + s.perUnknown U = ratio (f.constant + f.perUnknown U)
    const double divisor = s.perUnknown - ratio * f.perUnknown;
    // The unknown drops out when its factors stand in the same ratio as the sides, and then any
    // value or none would satisfy the proportion.
    if (std::fabs(divisor) < 1e-12) {
        fault = QStringLiteral("the proportion does not fix the unknown");
        return false;
    }
    // For an inner side of 6, an outer side of 6 + 1 U and a ratio of 1.5, the divisor is 1 and U
    // = (1.5 * 6 - 6) / 1 = 3, which makes the outer side 9.
    double unknown = (ratio * f.constant - s.constant) / divisor;
    if (m_kind == 2) {
        double at0 = 0, at1 = 0;
        // The values at 0 and 1 give the intercept and slope of the expression, so it is taken to
        // be linear in x. Equal values mean x has no effect and would lead to a division by zero.
        if (!m_expression || !m_expression->evaluate(at0, 'x', 0.0) ||
            !m_expression->evaluate(at1, 'x', 1.0) || at1 == at0) {
            fault = QStringLiteral("no expression in x");
            return false;
        }
        // For 2x + 3 and a length of 11, the values are 3 and 5, so x = (11 - 3) / 2 = 4.
        unknown = (unknown - at0) / (at1 - at0);
    } else if (m_expression) {
        fault = QStringLiteral("an expression in a missing-length question");
        return false;
    }
    m_expected = unknown;
    // Every shown length is positive at the answer.
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < 3; ++k) {
            const Length& l = m_side[t][k];
            if (l.known && l.constant + l.perUnknown * (m_kind == 2 ? 0 : 1) < 0 &&
                l.perUnknown == 0) {
                fault = QStringLiteral("a negative length");
                return false;
            }
        }
    }
    return true;
}

bool SimilarTrianglesCheck::isRight(const MMathList& choice) const
{
    const QString text = StatementReader::choiceText(choice);
    // Solved lengths and values of x are compared as numbers with a small tolerance for rounding;
    // a choice that is no number is wrong.
    if (m_kind > 0) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && std::fabs(value - m_expected) < 1e-6;
    }
    // A choice for a similarity test lists its claims separated by semicolons: the verdict, then
    // the reason if one is asked for, then the completed statement if there is a blank.
    const QStringList parts = text.split(QStringLiteral("; "));
    // A denial stands alone, so anything added to it makes the choice wrong even when the
    // triangles are not similar.
    if (parts[0] == QLatin1String("not similar"))
        return parts.size() == 1 && !m_similar;
    if (parts[0] != QLatin1String("similar") || !m_similar)
        return false;
    // The count is checked before the parts are read, so the index used for the reason is within
    // the list. With a reason and a blank, three parts are expected.
    const int expectedParts = 1 + (m_reason ? 1 : 0) + (m_statementBlank ? 1 : 0);
    if (parts.size() != expectedParts)
        return false;
    if (m_reason && parts[1] != m_criterion)
        return false;
    if (m_statementBlank) {
        const QStringList names = triangleNames(parts.last());
        // Any of the completions found is accepted, as a symmetric pair has several true
        // statements. The vertex order matters: the same letters in another order name a different
        // correspondence.
        return names.size() == 1 && m_statementAnswer.split(QLatin1Char('|')).contains(names[0]);
    }
    return true;
}

// Returns an empty string when the form is fine, otherwise the fault. Similarity tests are
// answered in words and have no number to check.
QString SimilarTrianglesCheck::answerFormFault(const MMathList& answer) const
{
    if (m_kind == 0)
        return QString();
    const QString text = StatementReader::choiceText(answer);
    bool ok = false;
    // Only the success of the conversion counts, so 4.5 is refused here even where it would be the
    // right value.
    text.toInt(&ok);
    return ok ? QString() : QStringLiteral("the answer is no whole number: ") + text;
}
