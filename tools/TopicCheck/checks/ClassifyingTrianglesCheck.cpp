/*
 * Checks questions on the types of triangles by rebuilding each drawn triangle and comparing its
 * shape with the measures or marks on it. readClassifiedTriangle does this for one figure: it
 * splits the segments into sides and short marks, orders the corners, attaches marks and labels to
 * the nearest part, and then tests either the measures or the marks. The class's read takes the
 * kind of question and the rule for marks from the directions, then stores the expected name or
 * the name to sketch. isRight and answerFormFault work from these stored values, so read has to
 * come first.
 */
#include "ClassifyingTrianglesCheck.h"

#include "FigureLeaves.h"
#include "MarkedAngles.h"
#include "MExpQuestion.h"
#include "MGenerator.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleArc.h"
#include "MSimpleLineSegment.h"
#include "StatementReader.h"
#include "Tolerances.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using MarkedAngles::Point;

// A side shorter than this is a mark, never a side.
const double kMarkLength = 400;
// The distance within which two points are the same corner, used both for joining sides and for
// placing the centre of an arc.
const double kJoinTolerance = 1.0;
// Relative to the longer side: 1000 and 1000.0005 are equal, 1000 and 1000.01 are not.
const double kRelativeSideTolerance = 1e-6;

// Segments and arc centres are copied as points, but the labels are pointers into the figure, so
// the figure has to outlive this.
struct Parts
{
    std::vector<std::pair<Point, Point>> segments;
    std::vector<const MLabel*> labels;
    std::vector<Point> arcCentres;
};

Parts partsOf(const MShape& shape)
{
    FigureLeaves leaves;
    collectLeaves(shape, leaves);
    Parts parts;
    for (const MSimpleLineSegment* segment : leaves.segments)
        parts.segments.push_back({Point{segment->startPoint().x, segment->startPoint().y},
                                  Point{segment->endPoint().x, segment->endPoint().y}});
    parts.labels = leaves.labels;
    for (const MSimpleArc* arc : leaves.arcs)
        parts.arcCentres.push_back(Point{arc->center().x, arc->center().y});
    return parts;
}

double length(const std::pair<Point, Point>& s)
{
    return MarkedAngles::distance(s.first, s.second);
}

bool samePoint(const Point& a, const Point& b)
{
    return MarkedAngles::distance(a, b) <= kJoinTolerance;
}

// Twice the signed area of the triangle o, a, b. It is zero when the three are in line, and its
// sign tells on which side of the line through o and a the point b lies. For (0, 0), (10, 0) and
// (3, 4) it is 40.
double cross(const Point& o, const Point& a, const Point& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The interior angle at b of the triangle a, b, c.
double angleAt(const Point& a, const Point& b, const Point& c)
{
    const double ux = a.x - b.x, uy = a.y - b.y, wx = c.x - b.x, wy = c.y - b.y;
    const double cosine = (ux * wx + uy * wy) / (std::hypot(ux, uy) * std::hypot(wx, wy));
    // Rounding can push the cosine just past 1 or -1, where acos gives no number, so it is held to
    // that range first.
    return std::acos(std::max(-1.0, std::min(1.0, cosine))) * 180.0 / M_PI;
}

// Groups of equal values by index: group[i] is the index of the first value equal to value i.
std::vector<int> equalGroups(const double values[3], bool (*same)(double, double))
{
    std::vector<int> group(3);
    for (int i = 0; i < 3; ++i) {
        group[size_t(i)] = i;
        for (int j = 0; j < i; ++j) {
            if (same(values[i], values[j])) {
                // Taking over the group of the match, not its index, lets a chain of equal values
                // share one group. Lengths of 500, 700 and 500 give {0, 1, 0}.
                group[size_t(i)] = group[size_t(j)];
                break;
            }
        }
    }
    return group;
}

// The same equalities, marked or not, as the groups say: i and j equal in one exactly when in
// the other.
bool sameTies(const std::vector<int>& a, const std::vector<int>& b)
{
    // Only the ties between pairs are compared, never the group numbers, so {0, 1, 0} and {11, 1,
    // 11} agree.
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < i; ++j)
            if ((a[i] == a[j]) != (b[i] == b[j]))
                return false;
    return true;
}

QString sideClassOf(const std::vector<int>& groups)
{
    // Counts the values that are the first of their group, those with group[i] equal to i: {0, 0,
    // 0} has one, {0, 1, 0} two and {0, 1, 2} three. This holds only for groups made by
    // equalGroups, not for the shifted ones in checkMarks.
    const int distinct = int(std::count_if(groups.begin(), groups.end(),
                                           [&, i = 0](int g) mutable { return g == i++; }));
    return distinct == 1   ? QStringLiteral("equilateral")
           : distinct == 2 ? QStringLiteral("isosceles")
                           : QStringLiteral("scalene");
}

QString angleClassOf(const double angles[3])
{
    const double largest = std::max({angles[0], angles[1], angles[2]});
    // The right angle is tested first, so that a largest angle a hair over 90 is not taken for
    // obtuse.
    if (std::fabs(largest - 90) <= kWholeDegrees)
        return QStringLiteral("right");
    return largest > 90 ? QStringLiteral("obtuse") : QStringLiteral("acute");
}

bool sameLength(double a, double b)
{
    return std::fabs(a - b) <= kRelativeSideTolerance * std::max(a, b);
}

// For lengths as written in the labels, where equal numbers are read from equal digits, so a tiny
// absolute tolerance is enough.
bool sameNumber(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

bool sameDegrees(double a, double b)
{
    return std::fabs(a - b) <= kWholeDegrees;
}

// The triangle as drawn: vertex k is where side k starts, side k joins vertices k and k + 1 and
// angle k sits at vertex k.
struct DrawnTriangle
{
    Point v[3];
    double lengths[3] = {0, 0, 0};
    double angles[3] = {0, 0, 0};
    // Both lists are empty until closeTriangle has succeeded, and sameTies indexes them without
    // looking at their size.
    std::vector<int> sideGroups;
    std::vector<int> angleGroups;

    Point sideMiddle(int k) const
    {
        return Point{(v[k].x + v[(k + 1) % 3].x) / 2, (v[k].y + v[(k + 1) % 3].y) / 2};
    }
    // Measured to the middle of each side, not to the nearest point on it, so a label has to stand
    // near the middle of its side to be counted there. On a tie the lower side wins.
    int nearestSide(const Point& p) const
    {
        int best = 0;
        for (int k = 1; k < 3; ++k)
            if (MarkedAngles::distance(p, sideMiddle(k)) <
                MarkedAngles::distance(p, sideMiddle(best)))
                best = k;
        return best;
    }
    int nearestVertex(const Point& p) const
    {
        int best = 0;
        for (int k = 1; k < 3; ++k)
            if (MarkedAngles::distance(p, v[k]) < MarkedAngles::distance(p, v[best]))
                best = k;
        return best;
    }
};

// Ticks by side, brackets and arcs by corner.
struct TriangleMarksShown
{
    int ticks[3] = {0, 0, 0};
    // A flag and not a count, because a bracket is drawn from several short lines and each of them
    // sets it.
    bool bracket[3] = {false, false, false};
    std::vector<int> arcs = std::vector<int>(3, 0);
};

// The numbers beside the sides and the degrees beside the angles, with how many stand by each.
struct TriangleLabels
{
    // A number holds the last label read for its place. It means something only when the count
    // below is 1, which checkMeasures makes sure of before using it.
    double sideNumbers[3] = {0, 0, 0};
    double angleNumbers[3] = {0, 0, 0};
    int sideLabels[3] = {0, 0, 0};
    int angleLabels[3] = {0, 0, 0};
};

// Each side must end where another starts or ends.
bool closeTriangle(const std::vector<std::pair<Point, Point>>& sides, DrawnTriangle& t,
                   QString& fault)
{
    // The first side fixes vertices 0 and 1 in the direction it was drawn. The other two may come
    // in either order and run either way. The caller has to pass exactly three sides.
    t.v[0] = sides[0].first;
    t.v[1] = sides[0].second;
    const auto touches = [](const std::pair<Point, Point>& s, const Point& p, Point& other) {
        if (samePoint(s.first, p)) {
            other = s.second;
            return true;
        }
        if (samePoint(s.second, p)) {
            other = s.first;
            return true;
        }
        return false;
    };
    Point far1, far2;
    // Either the second side continues from vertex 1 and the third from vertex 0, or the other way
    // round. If the first attempt fails halfway it may leave a value in far1, but the second one
    // has to set both ends again to succeed.
    if (!(touches(sides[1], t.v[1], far1) && touches(sides[2], t.v[0], far2)) &&
        !(touches(sides[2], t.v[1], far1) && touches(sides[1], t.v[0], far2))) {
        fault = QStringLiteral("the three sides do not close a triangle");
        return false;
    }
    // The two free ends have to meet in the third vertex. The area test refuses three sides that
    // lie along one line, and this also keeps the lengths that angleAt divides by from being zero.
    if (!samePoint(far1, far2) || std::fabs(cross(t.v[0], t.v[1], far1)) < 1) {
        fault = QStringLiteral("the three sides do not close a triangle");
        return false;
    }
    t.v[2] = far1;
    for (int k = 0; k < 3; ++k) {
        t.lengths[k] = MarkedAngles::distance(t.v[k], t.v[(k + 1) % 3]);
        // Angle k lies between the side that arrives at vertex k and the one that leaves it; for k
        // = 0 these come from vertex 2 and go to vertex 1.
        t.angles[k] = angleAt(t.v[(k + 2) % 3], t.v[k], t.v[(k + 1) % 3]);
    }
    t.sideGroups = equalGroups(t.lengths, sameLength);
    t.angleGroups = equalGroups(t.angles, sameDegrees);
    return true;
}

// A tick crosses a side; a bracket piece leaves a side near a vertex; an arc is centred on one.
bool readMarks(const std::vector<std::pair<Point, Point>>& marks,
               const std::vector<Point>& arcCentres, const DrawnTriangle& t,
               TriangleMarksShown& shown, QString& fault)
{
    for (const auto& m : marks) {
        const Point middle{(m.first.x + m.second.x) / 2, (m.first.y + m.second.y) / 2};
        bool placed = false;
        for (int k = 0; k < 3 && !placed; ++k) {
            const MarkedAngles::Line side{t.v[k], t.v[(k + 1) % 3]};
            const double d1 = cross(side.a, side.b, m.first);
            const double d2 = cross(side.a, side.b, m.second);
            // Opposite signs mean that the ends of the mark lie on either side of the line. For a
            // side from (0, 0) to (1000, 0) and a tick from (500, -50) to (500, 50) they are
            // -50000 and 50000. The line runs on beyond both corners, so the distance to the
            // middle is needed to leave out short lines that cross it elsewhere.
            if (d1 * d2 < 0 && MarkedAngles::distance(middle, t.sideMiddle(k)) < 200) {
                ++shown.ticks[k];
                placed = true;
            }
        }
        if (placed)
            continue;
        // What is not a tick can only be a piece of a bracket, and has to have its middle within
        // 300 of a corner.
        const int at = t.nearestVertex(middle);
        if (MarkedAngles::distance(middle, t.v[at]) > 300) {
            fault = QStringLiteral("a short line stands away from every corner and side");
            return false;
        }
        shown.bracket[at] = true;
    }
    for (const Point& centre : arcCentres) {
        const int at = t.nearestVertex(centre);
        if (!samePoint(centre, t.v[at])) {
            fault = QStringLiteral("an arc is centred on no corner");
            return false;
        }
        // Several arcs about one corner add up, and checkMarks uses their number to tell one group
        // of equal angles from another.
        ++shown.arcs[size_t(at)];
    }
    return true;
}

bool readLabels(const std::vector<const MLabel*>& labels, const DrawnTriangle& t,
                TriangleLabels& read, QString& fault)
{
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    // Degrees are whole numbers only: "60°" goes to an angle and "5.2" to a side, while "60.5°"
    // fits neither pattern and is a fault.
    static const QRegularExpression degrees(QStringLiteral("^(\\d+)\u00b0$"));
    for (const MLabel* label : labels) {
        const QString text = StatementReader::labelText(*label).trimmed();
        Point centre;
        if (!MarkedAngles::labelCentre(*label, centre)) {
            fault = QStringLiteral("a label has no place");
            return false;
        }
        const QRegularExpressionMatch angle = degrees.match(text);
        if (angle.hasMatch()) {
            const int k = t.nearestVertex(centre);
            read.angleNumbers[k] = angle.captured(1).toDouble();
            ++read.angleLabels[k];
        } else if (number.match(text).hasMatch()) {
            const int k = t.nearestSide(centre);
            read.sideNumbers[k] = text.toDouble();
            ++read.sideLabels[k];
        } else {
            fault = QStringLiteral("a label reads neither a length nor an angle: ") + text;
            return false;
        }
    }
    return true;
}

// Shown measures: one on every side and angle (a bracket for a right angle), each the drawn one,
// the angles adding to 180, no marks beside them, and the type they give the drawn type.
bool checkMeasures(const DrawnTriangle& t, const TriangleMarksShown& marks,
                   const TriangleLabels& labels, const ReadTriangle& drawn, QString& fault)
{
    double shown[3];
    for (int k = 0; k < 3; ++k) {
        if (labels.sideLabels[k] != 1) {
            fault =
                QStringLiteral("side %1 carries %2 measures").arg(k + 1).arg(labels.sideLabels[k]);
            return false;
        }
        // A bracket counts as the measure of its corner, so a bracket together with a written 90°
        // makes two and is refused.
        if (labels.angleLabels[k] + (marks.bracket[k] ? 1 : 0) != 1) {
            fault = QStringLiteral("angle %1 carries %2 measures")
                        .arg(k + 1)
                        .arg(labels.angleLabels[k] + (marks.bracket[k] ? 1 : 0));
            return false;
        }
        shown[k] = marks.bracket[k] ? 90 : labels.angleNumbers[k];
        // Leaves room for rounded labels: an angle drawn at 59.4 may read 59 or 60, but not 61.
        if (std::fabs(shown[k] - t.angles[k]) > 1.0) {
            fault = QStringLiteral("angle %1 reads %2° but is drawn %3°")
                        .arg(k + 1)
                        .arg(shown[k])
                        .arg(t.angles[k], 0, 'f', 1);
            return false;
        }
    }
    // An exact comparison is possible because the labels give whole degrees and a bracket gives
    // exactly 90, so the sum has no rounding in it.
    if (shown[0] + shown[1] + shown[2] != 180) {
        fault = QStringLiteral("the angles shown add to %1").arg(shown[0] + shown[1] + shown[2]);
        return false;
    }
    const std::vector<int>& arcs = marks.arcs;
    // Brackets are left out of this sum, since beside measures they stand for the number 90.
    if (marks.ticks[0] + marks.ticks[1] + marks.ticks[2] + arcs[0] + arcs[1] + arcs[2] > 0) {
        fault = QStringLiteral("measures and marks together");
        return false;
    }
    ReadTriangle stated;
    // The type is worked out a second time from the written numbers alone, so that lengths of 5, 5
    // and 8 beside a scalene drawing are caught.
    stated.sideClass = sideClassOf(equalGroups(labels.sideNumbers, sameNumber));
    stated.angleClass = angleClassOf(shown);
    if (!stated.sameAs(drawn)) {
        fault = QStringLiteral("the measures show a %1 %2 triangle, the drawing a %3 %4 one")
                    .arg(stated.angleClass, stated.sideClass, drawn.angleClass, drawn.sideClass);
        return false;
    }
    return true;
}

// Marks tie exactly the equal parts, and a bracket stands exactly at the right angle.
bool checkMarks(const DrawnTriangle& t, const TriangleMarksShown& marks, QString& fault)
{
    std::vector<int> tickGroups(3), arcGroups(3);
    for (int k = 0; k < 3; ++k) {
        // Adding 10 keeps the marked groups clear of the indices 0 to 2 that stand for unmarked
        // sides. Ticks of {1, 0, 1} become {11, 1, 11}; without the shift they would be {1, 1, 1}
        // and seem to tie all three sides.
        tickGroups[size_t(k)] = marks.ticks[k] > 0 ? marks.ticks[k] + 10 : k;
        arcGroups[size_t(k)] = marks.arcs[size_t(k)] > 0 ? marks.arcs[size_t(k)] + 10 : k;
    }
    if (!sameTies(tickGroups, t.sideGroups)) {
        fault = QStringLiteral("the ticks do not tie exactly the equal sides");
        return false;
    }
    // Ticks alone are not enough. An isosceles triangle with its equal sides ticked but no arcs
    // fails here, because its arc groups {0, 1, 2} tie nothing while two of its angles are equal.
    if (!sameTies(arcGroups, t.angleGroups)) {
        fault = QStringLiteral("the arcs do not tie exactly the equal angles");
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        // Works both ways: a bracket at another angle fails, and so does a right angle without
        // one.
        if (marks.bracket[k] != (std::fabs(t.angles[k] - 90) <= kWholeDegrees)) {
            fault = QStringLiteral("a right-angle bracket at angle %1 of %2°")
                        .arg(k + 1)
                        .arg(t.angles[k], 0, 'f', 1);
            return false;
        }
    }
    return true;
}

} // namespace

// The classes in out are filled in before the marks and labels are tested, so out may hold values
// after a failure and is to be used only when the result is true.
bool readClassifiedTriangle(const MShape& figure, TriangleMarks marksShown, ReadTriangle& out,
                            QString& fault)
{
    const Parts parts = partsOf(figure);
    std::vector<std::pair<Point, Point>> sides, marks;
    for (const auto& s : parts.segments)
        (length(s) >= kMarkLength ? sides : marks).push_back(s);
    if (sides.size() != 3) {
        fault = QStringLiteral("the figure has %1 sides, not 3").arg(sides.size());
        return false;
    }
    DrawnTriangle t;
    if (!closeTriangle(sides, t, fault))
        return false;
    out.sideClass = sideClassOf(t.sideGroups);
    out.angleClass = angleClassOf(t.angles);
    // Side k faces vertex k + 2.
    const double facing[3] = {t.angles[2], t.angles[0], t.angles[1]};
    // Sides and angles have their own tolerances, and both have to find the same ties. A nearly
    // isosceles drawing, its sides just different but the angles facing them within the tolerance,
    // is refused as unclear.
    if (!sameTies(t.sideGroups, equalGroups(facing, sameDegrees))) {
        fault = QStringLiteral("equal sides do not face equal angles");
        return false;
    }
    TriangleMarksShown shown;
    if (!readMarks(marks, parts.arcCentres, t, shown, fault))
        return false;
    const bool anyMark = !marks.empty() || !parts.arcCentres.empty();
    TriangleLabels labels;
    if (!readLabels(parts.labels, t, labels, fault))
        return false;
    out.labelled = !parts.labels.empty();
    out.marked = anyMark;

    // Measures take precedence: with any label on the figure the rule for marks is not looked at,
    // and checkMeasures decides alone.
    if (out.labelled)
        return checkMeasures(t, shown, labels, out, fault);
    if (marksShown == TriangleMarks::None && anyMark) {
        fault = QStringLiteral("marks on a triangle to classify by appearance");
        return false;
    }
    // Marks that were promised are tested even when there are none, which passes only if no parts
    // are equal and no angle is right. Otherwise a figure without marks is accepted as it is.
    if (marksShown != TriangleMarks::Promised && !anyMark)
        return true;
    return checkMarks(t, shown, fault);
}

// Accepts at most one word for the sides and one for the angles, in any order: "right scalene" and
// "acute equilateral" are possible, "right equilateral" is not. An empty name or an unknown word,
// "equiangular" among them, gives false.
bool namedTypeIsPossible(const QString& name)
{
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int sideWords = 0, angleWords = 0;
    bool equilateral = false, notAcute = false;
    for (const QString& word : words) {
        if (word == QLatin1String("equilateral") || word == QLatin1String("isosceles") ||
            word == QLatin1String("scalene")) {
            ++sideWords;
            equilateral = equilateral || word == QLatin1String("equilateral");
        } else if (word == QLatin1String("acute") || word == QLatin1String("right") ||
                   word == QLatin1String("obtuse")) {
            ++angleWords;
            notAcute = notAcute || word != QLatin1String("acute");
        } else {
            return false;
        }
    }
    // Three equal sides make three angles of 60 degrees.
    return sideWords <= 1 && angleWords <= 1 && !words.isEmpty() && !(equilateral && notAcute);
}

// By angles alone an equilateral triangle is called equiangular, not acute. For both, the angle
// word comes first, as in "obtuse scalene", and an equilateral triangle keeps its one word.
QString ClassifyingTrianglesCheck::nameOf(const ReadTriangle& triangle, const QString& kind)
{
    const bool equilateral = triangle.sideClass == QLatin1String("equilateral");
    if (kind == QLatin1String("sides"))
        return triangle.sideClass;
    if (kind == QLatin1String("angles"))
        return equilateral ? QStringLiteral("equiangular") : triangle.angleClass;
    return equilateral ? triangle.sideClass
                       : triangle.angleClass + QLatin1Char(' ') + triangle.sideClass;
}

namespace {

const MShape* soleShape(const MMathList& list)
{
    return list.count() == 1 && list.itemAt(0) ? list.itemAt(0)->shape() : nullptr;
}

QString soleText(const MMathList& list)
{
    // A drawing gives an empty text, so it can never match a name.
    if (list.count() != 1 || !list.itemAt(0) || list.itemAt(0)->shape())
        return QString();
    return QString::fromUtf8(list.plainText().text()).trimmed();
}

} // namespace

bool ClassifyingTrianglesCheck::read(const MExpQuestion& question, const MGenerator& set,
                                     QString& fault)
{
    const QString directions = QString::fromUtf8(set.topicDirections().text());
    // The full stop is part of the match. It keeps "by its angles." apart from "by its angles and
    // sides.", which is tested further down.
    if (directions.startsWith(QLatin1String("Classify each triangle by its sides.")))
        m_kind = QStringLiteral("sides");
    else if (directions.startsWith(QLatin1String("Classify each triangle by its angles.")))
        m_kind = QStringLiteral("angles");
    else if (directions.startsWith(
                 QLatin1String("Classify each triangle by its angles and sides.")))
        m_kind = QStringLiteral("both");
    else if (directions.startsWith(QLatin1String("Sketch an example")))
        m_kind = QStringLiteral("sketch");
    else {
        fault = QStringLiteral("the directions name no kind: ") + directions;
        return false;
    }
    // The first phrase found decides, so directions that promise marks are never read as asking
    // for none.
    if (directions.contains(QLatin1String("indicated in each diagram")) ||
        directions.contains(QLatin1String("Mark the triangle")))
        m_marks = TriangleMarks::Promised;
    else if (directions.contains(QLatin1String("Base your decision on the actual lengths")))
        m_marks = TriangleMarks::None;
    else
        m_marks = TriangleMarks::AsDrawn;
    const MMathList statement = question.statement();
    if (m_kind != QLatin1String("sketch")) {
        const MShape* figure = soleShape(statement);
        if (!figure) {
            fault = QStringLiteral("the statement is not one drawn triangle");
            return false;
        }
        ReadTriangle triangle;
        if (!readClassifiedTriangle(*figure, m_marks, triangle, fault))
            return false;
        m_expectedName = nameOf(triangle, m_kind);
        return true;
    }
    // The name is kept without asking whether such a triangle exists; isRight and answerFormFault
    // settle that when they need it.
    m_sketchName = soleText(statement);
    if (m_sketchName.isEmpty()) {
        fault = QStringLiteral("the sketch statement is not one name");
        return false;
    }
    // Every drawing offered is a triangle whose measures or marks agree with it.
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        MMathList choice;
        question.getChoice(i, choice);
        const MShape* figure = soleShape(choice);
        // A choice without a drawing, such as the words "Not possible", has nothing to measure and
        // is passed over.
        if (!figure)
            continue;
        ReadTriangle triangle;
        if (!readClassifiedTriangle(*figure, m_marks, triangle, fault)) {
            fault = QStringLiteral("choice %1: ").arg(i) + fault;
            return false;
        }
    }
    return true;
}

bool ClassifyingTrianglesCheck::isRight(const MMathList& choice) const
{
    if (m_kind != QLatin1String("sketch"))
        return soleText(choice) == m_expectedName;
    // For a name that cannot be drawn the words are the only right answer, and no drawing is
    // looked at.
    if (!namedTypeIsPossible(m_sketchName))
        return soleText(choice) == QLatin1String("Not possible");
    const MShape* figure = soleShape(choice);
    ReadTriangle triangle;
    QString fault;
    if (!figure || !readClassifiedTriangle(*figure, m_marks, triangle, fault))
        return false;
    // Every word of the name has to be the side class or the angle class of the drawing.
    // "isosceles" alone leaves the angles free, but an equilateral drawing does not match it,
    // because its side class is a different word.
    for (const QString& word : m_sketchName.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word != triangle.sideClass && word != triangle.angleClass)
            return false;
    }
    return true;
}

// Asks only for a drawing where the named type can exist. Whether the drawing is the right one is
// left to isRight.
QString ClassifyingTrianglesCheck::answerFormFault(const MMathList& answer) const
{
    if (m_kind == QLatin1String("sketch") && namedTypeIsPossible(m_sketchName) &&
        !soleShape(answer))
        return QStringLiteral("the answer to a possible sketch is no drawing");
    return QString();
}
