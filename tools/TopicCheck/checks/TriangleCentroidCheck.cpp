/*
 * Works out the centroid a question should have from the three vertices it shows, then judges
 * choices against it. read first looks for lettered ordered pairs in the statement and turns to
 * the drawn triangle when it finds none. Both routes yield the same list of vertices, which then
 * passes one set of tests before the mean is stored. isRight compares with that stored mean, so it
 * needs a successful read first, while answerFormFault looks at the answer alone.
 */
#include "TriangleCentroidCheck.h"

#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MPolygon.h"
#include "MShape.h"
#include "MVerticalList.h"
#include "ShownText.h"
#include "Tolerances.h"

#include <algorithm>
#include <cmath>

namespace {

// A corner drawn this close to a whole unit (in graph units) lies on it.
const double kGridTolerance = 1e-6;
// How far a letter's centre may stand from its corner, in drawing units.
const double kLetterReach = 200;

using ShownText::flatten;

// Searches depth first, beginning with the shape itself, and returns the first plane met, or null
// when there is none.
const MGeometryGraph* findPlane(const MShape& shape)
{
    if (auto* plane = dynamic_cast<const MGeometryGraph*>(&shape))
        return plane;
    for (int i = 0; i < shape.count(); ++i) {
        if (auto* inner = dynamic_cast<const MShape*>(shape.elementAt(i))) {
            if (const MGeometryGraph* found = findPlane(*inner))
                return found;
        }
    }
    return nullptr;
}

// Pairs each label's trimmed text with the middle of its bounds, going down into nested shapes. A
// label that reports no bounds is left out, since it has no place to measure from.
void collectLabels(const MShape& shape, std::vector<std::pair<QString, MPoint>>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* label = dynamic_cast<const MLabel*>(element)) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            if (label->bounds(0, 0, minX, maxX, minY, maxY, false))
                out.push_back({QString::fromUtf8(label->content().plainText().text()).trimmed(),
                               MPoint((minX + maxX) / 2.0, (minY + maxY) / 2.0)});
        } else if (auto* inner = dynamic_cast<const MShape*>(element)) {
            collectLabels(*inner, out);
        }
    }
}

// Fails when either coordinate has no finite value, so callers need not test for infinities or
// NaN.
bool pairValue(const MOrderedPair& pair, double& x, double& y)
{
    return pair.x().evaluate(x) && pair.y().evaluate(y) && std::isfinite(x) && std::isfinite(y);
}

const MOrderedPair* singlePair(const MMathList& list)
{
    return list.count() == 1 && list.itemAt(0) ? list.itemAt(0)->orderedPair() : nullptr;
}

} // namespace

// Walks the flattened statement in order and remembers the latest capital until a pair uses it.
// For the text ",  B" followed by (4, 1) this gives vertex B at (4, 1). A pair that cannot be
// evaluated is dropped, which read then notices as a wrong number of vertices.
std::vector<TriangleCentroidCheck::Vertex>
TriangleCentroidCheck::listedVertices(const MMathList& statement)
{
    std::vector<const MMathObject*> items;
    flatten(statement, items);
    std::vector<Vertex> vertices;
    QString letter;
    for (const MMathObject* item : items) {
        if (item->plainText()) {
            const QString text = QString::fromUtf8(item->plainText()->text());
            for (const QChar c : text) {
                if (c.isUpper())
                    letter = c;
            }
        } else if (const MOrderedPair* pair = item->orderedPair()) {
            Vertex v;
            v.letter = letter;
            if (pairValue(*pair, v.x, v.y))
                vertices.push_back(v);
            // Each letter serves one pair; without this a pair lacking a letter would silently
            // inherit the one before it.
            letter.clear();
        }
    }
    return vertices;
}

bool TriangleCentroidCheck::drawnVertices(const MShape& figure, std::vector<Vertex>& vertices,
                                          QString& fault)
{
    const MGeometryGraph* plane = findPlane(figure);
    // The scales are divisors below, so zero or negative ones are refused first.
    if (!plane || plane->xScale() <= 0 || plane->yScale() <= 0) {
        fault = QStringLiteral("no coordinate plane with a scale");
        return false;
    }
    const MPolygon* triangle = nullptr;
    // Looks at the plane's direct elements and settles on the first polygon with three sides.
    for (int i = 0; i < plane->count() && !triangle; ++i) {
        auto* polygon = dynamic_cast<const MPolygon*>(plane->elementAt(i));
        if (polygon && polygon->sideCount() == 3)
            triangle = polygon;
    }
    if (!triangle) {
        fault = QStringLiteral("no triangle on the plane");
        return false;
    }
    std::vector<std::pair<QString, MPoint>> labels;
    // Labels are gathered from the triangle and not from the whole plane, so other text on the
    // plane cannot be taken for a vertex letter.
    collectLabels(*triangle, labels);
    vertices.clear();
    for (int i = 1; i <= 3; ++i) {
        const MPoint drawn = triangle->vertex(i);
        Vertex v;
        // Dividing by the scale turns drawing units into graph units: at a scale of 360, a corner
        // drawn at 1440 reads as 4.
        v.x = drawn.x / plane->xScale();
        v.y = drawn.y / plane->yScale();
        if (std::fabs(v.x - std::round(v.x)) > kGridTolerance ||
            std::fabs(v.y - std::round(v.y)) > kGridTolerance) {
            fault = QStringLiteral("a corner off the grid at (%1, %2)").arg(v.x).arg(v.y);
            return false;
        }
        // Rounding removes the small drawing error that the tolerance let through, so the exact
        // comparisons in read hold for drawn vertices too.
        v.x = std::round(v.x);
        v.y = std::round(v.y);
        if (v.x < plane->xMin() || v.x > plane->xMax() || v.y < plane->yMin() ||
            v.y > plane->yMax()) {
            fault = QStringLiteral("a corner off the plane at (%1, %2)").arg(v.x).arg(v.y);
            return false;
        }
        // The distance starts at the limit, so a letter at or beyond it is not accepted and the
        // vertex keeps an empty letter. One label may be nearest to two corners; read reports that
        // as a repeated letter.
        double nearest = kLetterReach;
        for (const auto& label : labels) {
            const double d = std::hypot(label.second.x - drawn.x, label.second.y - drawn.y);
            if (label.first.size() == 1 && label.first.at(0).isUpper() && d < nearest) {
                nearest = d;
                v.letter = label.first;
            }
        }
        vertices.push_back(v);
    }
    return true;
}

bool TriangleCentroidCheck::read(const MExpQuestion& question, const MGenerator&, QString& fault)
{
    const MMathList statement = question.statement();
    std::vector<Vertex> vertices = listedVertices(statement);
    if (vertices.empty()) {
        std::vector<const MMathObject*> items;
        flatten(statement, items);
        const MShape* figure = nullptr;
        // Keeps the first shape found and ignores later ones.
        for (const MMathObject* item : items)
            figure = figure ? figure : item->shape();
        if (!figure) {
            fault = QStringLiteral("neither listed vertices nor a figure");
            return false;
        }
        if (!drawnVertices(*figure, vertices, fault))
            return false;
    }
    if (vertices.size() != 3) {
        fault = QStringLiteral("%1 vertices shown").arg(vertices.size());
        return false;
    }
    QString letters;
    for (const Vertex& v : vertices) {
        // An empty letter and a repeated one give the same fault, since neither tells the vertices
        // apart.
        if (v.letter.isEmpty() || letters.contains(v.letter)) {
            fault = QStringLiteral("a vertex without a letter of its own");
            return false;
        }
        letters += v.letter;
        if (v.x != std::round(v.x) || v.y != std::round(v.y)) {
            fault = QStringLiteral("a vertex not on whole numbers");
            return false;
        }
    }
    // This is twice the signed area. It is zero for points in a row and also for coinciding
    // points: (0, 0), (2, 1), (4, 2) give 2 * 2 - 4 * 1 = 0.
    const double area = (vertices[1].x - vertices[0].x) * (vertices[2].y - vertices[0].y) -
                        (vertices[2].x - vertices[0].x) * (vertices[1].y - vertices[0].y);
    if (area == 0) {
        fault = QStringLiteral("the vertices make no triangle");
        return false;
    }
    // The mean is stored after every test has passed; (0, 0), (4, 1), (1, 3) give (5/3, 4/3).
    m_x = (vertices[0].x + vertices[1].x + vertices[2].x) / 3;
    m_y = (vertices[0].y + vertices[1].y + vertices[2].y) / 3;
    return true;
}

bool TriangleCentroidCheck::isRight(const MMathList& choice) const
{
    const MOrderedPair* pair = singlePair(choice);
    double x = 0, y = 0;
    return pair && pairValue(*pair, x, y) && sameValue(x, m_x) && sameValue(y, m_y);
}

QString TriangleCentroidCheck::answerFormFault(const MMathList& answer) const
{
    const MOrderedPair* pair = singlePair(answer);
    if (!pair)
        return QStringLiteral("the answer is not one ordered pair");
    // A fraction such as 5/3 has no decimal places and passes, whereas 1.5 is refused even where
    // it would equal the mean.
    if (pair->x().maxDecimalPlaces() > 0 || pair->y().maxDecimalPlaces() > 0)
        return QStringLiteral("a coordinate is not kept exact");
    return QString();
}
