// Nets of pyramids checked geometrically: the triangles the face edges close, with the base, have
// the solid's surface area and never overlap; the layouts of the Part's examples; the unlabelled
// outline carries no markings; modes out of range give nothing.
#include "PrimitivesTestSupport.h"
#include "SolidTestSupport.h"

#include "CPtrList.h"
#include "LabelMakers.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MMathObject.h"
#include "MPolygonPyramidEx.h"
#include "MRectangularPyramidEx.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "MTriangularPyramidEx.h"
#include "PlaneFigureHelpers.h"
#include "RandomNumbers.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>

using namespace PrimitivesTesting;
using namespace SolidTesting;

namespace {

const MLabel kText("a", MPoint(0, 0), 0x44);
const MLabel kEmpty;

struct Graph
{
    std::vector<MPoint> points;
    std::set<std::pair<int, int>> edges;

    int indexOf(const MPoint& p)
    {
        for (size_t i = 0; i < points.size(); ++i)
            if (std::hypot(points[i].x - p.x, points[i].y - p.y) < 1e-6)
                return int(i);
        points.push_back(p);
        return int(points.size()) - 1;
    }
    void add(const MPoint& a, const MPoint& b)
    {
        const int i = indexOf(a);
        const int j = indexOf(b);
        if (i != j)
            edges.insert({std::min(i, j), std::max(i, j)});
    }
    bool has(int i, int j) const { return edges.count({std::min(i, j), std::max(i, j)}) > 0; }
};

// Every straight line of the outline, at any depth.
void collectLines(const MShape& shape, Graph& graph)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (const auto* simple = dynamic_cast<const MSimpleLineSegment*>(e))
            graph.add(simple->startPoint(), simple->endPoint());
        if (const auto* child = dynamic_cast<const MShape*>(e))
            collectLines(*child, graph);
    }
}

// The base polygon of the outline, or of the net where the outline keeps the base's sides only
// (the star), then the triangles the outline's lines close (the faces), not counting one made of
// base vertices alone.
std::vector<Outline> facesOf(const MShape& outline, const MShape& net)
{
    Graph graph;
    collectLines(outline, graph);
    std::vector<const MPolygon*> polygons;
    collectFaces(outline, polygons);
    if (polygons.empty())
        collectFaces(net, polygons);
    std::set<int> baseVertices;
    std::vector<Outline> faces;
    for (const MPolygon* p : polygons) {
        faces.push_back(outlineOf(*p));
        for (const MPoint& v : faces.back())
            baseVertices.insert(graph.indexOf(v));
    }
    const int n = int(graph.points.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k)
                if (graph.has(i, j) && graph.has(j, k) && graph.has(i, k) &&
                    !(baseVertices.count(i) && baseVertices.count(j) && baseVertices.count(k)))
                    faces.push_back({graph.points[i], graph.points[j], graph.points[k]});
    return faces;
}

void expectSoundPyramidNet(const MShape& outline, const MShape& net, double surfaceArea,
                           size_t faceCount)
{
    const std::vector<Outline> faces = facesOf(outline, net);
    ASSERT_EQ(faces.size(), faceCount);
    double total = 0;
    for (const Outline& f : faces)
        total += shoelaceArea(f);
    EXPECT_NEAR(total, surfaceArea, 1e-6);
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_FALSE(convexInteriorsOverlap(faces[i], faces[j], 1e-6)) << i << " " << j;
}

double regularSurface(int n, double s, double h)
{
    const double apothem = s / (2 * std::tan(M_PI / n));
    return n * s * apothem / 2 + n * s * std::sqrt(h * h + apothem * apothem) / 2;
}

} // namespace

TEST(PyramidNetTest, RegularPyramidStarAndFan)
{
    struct Case
    {
        int n;
        double s, h;
    };
    const Case cases[] = {{4, 300, 400}, {5, 300, 500}, {6, 250, 300}, {3, 400, 300}};
    for (const Case& c : cases) {
        for (int mode : {0, 1}) {
            for (quint32 seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(testing::Message() << c.n << " mode " << mode << " seed " << seed);
                threadSrand(seed);
                const MPolygonPyramidEx pyramid(c.n, c.s, c.h, CString("P"));
                MShape* outlineOut = nullptr;
                std::unique_ptr<MShape> net(
                    pyramid.makeNet(kText, kText, kText, mode, &outlineOut));
                std::unique_ptr<MShape> outline(outlineOut);
                ASSERT_NE(net, nullptr);
                ASSERT_NE(outline, nullptr);
                expectSoundPyramidNet(*outline, *net, regularSurface(c.n, c.s, c.h), c.n + 1);
                EXPECT_EQ(countMarkings(*outline), 0);
                EXPECT_GT(countMarkings(*net), 0);
            }
        }
    }
}

TEST(PyramidNetTest, SquareCrossWithoutLabels)
{
    threadSrand(3);
    const MPolygonPyramidEx pyramid(4, 300, 400, CString("P"));
    std::unique_ptr<MShape> net(pyramid.makeNet(kEmpty, kEmpty, kEmpty, 0, nullptr));
    ASSERT_NE(net, nullptr);
    ASSERT_EQ(net->count(), 1);
    const auto* base = dynamic_cast<const MPolygon*>(net->elementAt(0));
    ASSERT_NE(base, nullptr);
    // Four sides and eight face edges; each face an isosceles triangle of height l.
    EXPECT_EQ(base->count(), 12);
    const double l = std::sqrt(400.0 * 400 + 150 * 150);
    for (int i = 0; i < 4; ++i) {
        const auto* edge = dynamic_cast<const MLineSegment*>(base->elementAt(4 + 2 * i));
        ASSERT_NE(edge, nullptr);
        EXPECT_NEAR(base->side(i + 1)->distanceTo(edge->endPoint()), l, 1e-9);
    }
    expectSoundPyramidNet(*net, *net, regularSurface(4, 300, 400), 5);
}

TEST(PyramidNetTest, FanFacesRunClockwiseFromMinusX)
{
    const int n = 5;
    const double s = 300, h = 500;
    const double apothem = s / (2 * std::tan(M_PI / n));
    const double l = std::sqrt(h * h + apothem * apothem);
    const double E = std::sqrt(s * s / 4 + l * l);
    const double A = 2 * std::atan(s / (2 * l)) * 180 / M_PI;
    threadSrand(5);
    const MPolygonPyramidEx pyramid(n, s, h, CString("P"));
    std::unique_ptr<MShape> net(pyramid.makeNet(kEmpty, kEmpty, kEmpty, 1, nullptr));
    ASSERT_NE(net, nullptr);
    // Children: the first ray, then per face a ray and a base edge, then the base.
    ASSERT_EQ(net->count(), 1 + 2 * n + 1);
    for (int j = 0; j <= n; ++j) {
        const auto* ray =
            dynamic_cast<const MSimpleLineSegment*>(net->elementAt(j == 0 ? 0 : 2 * j - 1));
        ASSERT_NE(ray, nullptr);
        expectPoint(ray->startPoint(), 0, 0);
        const double angle = (180 - j * A) * M_PI / 180;
        expectPoint(ray->endPoint(), E * std::cos(angle), E * std::sin(angle), 1e-6);
    }
}

TEST(PyramidNetTest, RectangularCrossAndFan)
{
    const double a = 300, b = 500, h = 400;
    const double surface =
        a * b + a * std::sqrt(h * h + b * b / 4) + b * std::sqrt(h * h + a * a / 4);
    for (int mode : {0, 1}) {
        threadSrand(7);
        const MRectangularPyramidEx pyramid(a, b, h, CString("R"));
        MShape* outlineOut = nullptr;
        std::unique_ptr<MShape> net(pyramid.makeNet(kText, kText, kText, kText, mode, &outlineOut));
        std::unique_ptr<MShape> outline(outlineOut);
        ASSERT_NE(net, nullptr);
        SCOPED_TRACE(mode);
        expectSoundPyramidNet(*outline, *net, surface, 5);
        EXPECT_EQ(countMarkings(*outline), 0);
    }
    // The fan keeps its apex at (0, 0), face 1 centred on 180 + (A1 + A2) / 2 degrees.
    threadSrand(7);
    const MRectangularPyramidEx pyramid(a, b, h, CString("R"));
    std::unique_ptr<MShape> fan(pyramid.makeNet(kEmpty, kEmpty, kEmpty, kEmpty, 1, nullptr));
    const double sa = std::sqrt(h * h + b * b / 4);
    const double sb = std::sqrt(h * h + a * a / 4);
    const double A1 = 2 * std::atan(a / (2 * sa)) * 180 / M_PI;
    const double A2 = 2 * std::atan(b / (2 * sb)) * 180 / M_PI;
    const auto* e1 = dynamic_cast<const MSimpleLineSegment*>(fan->elementAt(2));
    ASSERT_NE(e1, nullptr);
    const MPoint middle = e1->midpoint();
    const double expected = (180 + (A1 + A2) / 2) * M_PI / 180;
    expectPoint(middle, sa * std::cos(expected), sa * std::sin(expected), 1e-6);
}

TEST(PyramidNetTest, TriangularNets)
{
    struct Case
    {
        double s1, s2, s3, h;
    };
    // Scalene; a right angle at vertex 2 (3-4-5 with side 1 and side 2 the legs); obtuse.
    const Case cases[] = {{300, 400, 450, 500}, {300, 400, 500, 400}, {200, 250, 400, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s3);
        threadSrand(1);
        const MTriangularPyramidEx pyramid(c.s1, c.s2, c.s3, c.h, CString("T"));
        // Independent surface: place the base by the law of cosines, slant heights from the
        // centroid's distances to the side lines.
        const double x = (c.s3 * c.s3 + c.s1 * c.s1 - c.s2 * c.s2) / (2 * c.s3);
        const MPoint v1(0, 0), v2(x, std::sqrt(c.s1 * c.s1 - x * x)), v3(c.s3, 0);
        const MPoint g((v1.x + v2.x + v3.x) / 3, (v1.y + v2.y + v3.y) / 3);
        const MPoint vs[3] = {v1, v2, v3};
        double surface = shoelaceArea({v1, v2, v3});
        for (int i = 0; i < 3; ++i) {
            const MPoint& p = vs[i];
            const MPoint& q = vs[(i + 1) % 3];
            const double len = pointDistance(p, q);
            const double d = std::fabs((q.x - p.x) * (g.y - p.y) - (q.y - p.y) * (g.x - p.x)) / len;
            surface += len * std::sqrt(c.h * c.h + d * d) / 2;
        }
        for (int mode : {0, 1}) {
            MShape* outlineOut = nullptr;
            std::unique_ptr<MShape> net(pyramid.makeNet(kText, kText, kText, kText, kText, kText,
                                                        kText, mode, &outlineOut));
            std::unique_ptr<MShape> outline(outlineOut);
            ASSERT_NE(net, nullptr);
            // The base and the three faces it holds; the outline holds the same faces.
            std::vector<const MPolygon*> faces;
            collectFaces(*net, faces);
            ASSERT_EQ(faces.size(), 4u);
            std::vector<const MPolygon*> outlineFaces;
            collectFaces(*outline, outlineFaces);
            EXPECT_EQ(outlineFaces.size(), 3u);
            double total = 0;
            for (const MPolygon* f : faces)
                total += shoelaceArea(outlineOf(*f));
            EXPECT_NEAR(total, surface, 1e-6);
            for (size_t i = 1; i < faces.size(); ++i) {
                EXPECT_TRUE(shareAnEdge(outlineOf(*faces[0]), outlineOf(*faces[i])));
                for (size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(
                        convexInteriorsOverlap(outlineOf(*faces[i]), outlineOf(*faces[j]), 1e-6));
            }
            EXPECT_EQ(countMarkings(*outline), 0);
        }
    }
}

TEST(PyramidNetTest, SideLabelsGoInsideWhenTheFaceHasASlantLabel)
{
    threadSrand(2);
    const MTriangularPyramidEx pyramid(300, 400, 450, 500, CString("T"));
    std::unique_ptr<MShape> net(
        pyramid.makeNet(kText, kText, kText, kText, kEmpty, kText, kEmpty, 0, nullptr));
    const auto* base = dynamic_cast<const MPolygon*>(net->elementAt(0));
    ASSERT_NE(base, nullptr);
    const MPoint centre = base->centroid();
    struct Case
    {
        int side;
        bool inside;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, true}}) {
        const MLineSegment* side = base->side(c.side);
        const auto* label = dynamic_cast<const MLabel*>(side->elementAt(side->count() - 1));
        ASSERT_NE(label, nullptr) << c.side;
        const Extent box = boundsOf(*label, false);
        const MPoint middle((box.minX + box.maxX) / 2.0, (box.minY + box.maxY) / 2.0);
        // Inside: on the same side of the side's line as the centroid.
        EXPECT_EQ(side->sideOf(middle) == side->sideOf(centre), c.inside) << c.side;
    }
}

// The altitude of the base ends on side 1, whose label stands inside the base when face 1 has a
// slant label: printed, the length must not sit on the altitude or on another side of the base
// (a base too small to hold it beside the altitude has it outside).
TEST(PyramidNetTest, SideLabelKeepsOffTheAltitudeOfTheBase)
{
    std::unique_ptr<MLabel> length(makeNumberLabel(3, CString("cm"), 10, 0));
    MMathObject letter("h");
    letter.setFontSize(240);
    letter.setItalic(1);
    const MLabel h(letter, MPoint(0, 0), MLabel::Centred);
    MMathObject slantLetter("l");
    slantLetter.setFontSize(240);
    slantLetter.setItalic(1);
    const MLabel l(slantLetter, MPoint(0, 0), MLabel::Centred);
    struct Case
    {
        double s1, s2, s3, height;
    };
    // The nets tool's pyramid at the two sizes it prints; a base much smaller than its labels has
    // no free place, and the label then keeps the middle.
    const Case cases[] = {{900, 1200, 1350, 1050}, {1200, 1600, 1800, 1400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.s1) + " " + std::to_string(c.s2) + " " +
                     std::to_string(c.s3));
        const MTriangularPyramidEx pyramid(c.s1, c.s2, c.s3, c.height, CString("T"));
        std::unique_ptr<MShape> net(
            pyramid.makeNet(*length, *length, *length, l, kEmpty, kEmpty, h, 0, nullptr));
        ASSERT_NE(net, nullptr);
        const auto* base = dynamic_cast<const MPolygon*>(net->elementAt(0));
        ASSERT_NE(base, nullptr);
        const MLineSegment* side = base->side(1);
        const MLabel* sideLabel = nullptr;
        for (int i = 0; i < side->count(); ++i)
            if (const auto* label = dynamic_cast<const MLabel*>(side->elementAt(i)))
                sideLabel = label;
        ASSERT_NE(sideLabel, nullptr);
        // The altitude, computed here: from vertex 3 square onto the line of side 1.
        const MPoint a = base->vertex(1), b = base->vertex(2), apex = base->vertex(3);
        const double along = ((apex.x - a.x) * (b.x - a.x) + (apex.y - a.y) * (b.y - a.y)) /
                             ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        ASSERT_GT(along, 0);
        ASSERT_LT(along, 1);
        const MSimpleLineSegment altitude(
            apex, MPoint(a.x + along * (b.x - a.x), a.y + along * (b.y - a.y)), CString());
        EXPECT_FALSE(sideLabel->boundsCrossSegment(altitude, false));
        // Nor any other line of the net: sides, faces, the slant heights and their brackets.
        CPtrList segments;
        net->collectSegments(segments);
        for (CPtrList::Position p = segments.headPosition(); p;) {
            const auto* segment = static_cast<const MSimpleLineSegment*>(segments.next(p));
            EXPECT_FALSE(sideLabel->boundsCrossSegment(*segment, false))
                << segment->startPoint().x << " " << segment->startPoint().y << " to "
                << segment->endPoint().x << " " << segment->endPoint().y;
        }
        // Nor the altitude's letter.
        CPtrList labels;
        net->collectLabels(labels);
        for (CPtrList::Position p = labels.headPosition(); p;) {
            const auto* other = static_cast<const MLabel*>(labels.next(p));
            if (other != sideLabel && other->content() == h.content()) {
                EXPECT_FALSE(boundsOverlap(sideLabel, other, 0, false));
            }
        }
        // Beside the middle part of side 1, on either side of it.
        const Extent box = boundsOf(*sideLabel, false);
        const MPoint middle((box.minX + box.maxX) / 2.0, (box.minY + box.maxY) / 2.0);
        const double t = ((middle.x - a.x) * (b.x - a.x) + (middle.y - a.y) * (b.y - a.y)) /
                         ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        EXPECT_GT(t, 0.0);
        EXPECT_LT(t, 1.0);
    }
}

TEST(PyramidNetTest, ModesOutOfRangeGiveNothing)
{
    threadSrand(2);
    const MPolygonPyramidEx regular(5, 300, 400, CString("P"));
    const MRectangularPyramidEx rectangular(300, 400, 500, CString("R"));
    const MTriangularPyramidEx triangular(300, 400, 450, 500, CString("T"));
    for (int mode : {2, -1}) {
        MShape* untouched = reinterpret_cast<MShape*>(0x1);
        EXPECT_EQ(regular.makeNet(kText, kText, kText, mode, &untouched), nullptr);
        EXPECT_EQ(rectangular.makeNet(kText, kText, kText, kText, mode, &untouched), nullptr);
        EXPECT_EQ(
            triangular.makeNet(kText, kText, kText, kText, kText, kText, kText, mode, &untouched),
            nullptr);
        EXPECT_EQ(untouched, reinterpret_cast<MShape*>(0x1));
    }
    EXPECT_EQ(MPolygonPyramidEx().makeNet(kText, kText, kText, 0, nullptr), nullptr);
}

// A side count from a damaged file would make the face loop run for ages: no net instead.
TEST(PyramidNetTest, HugeSideCountFromAFileGivesNoNet)
{
    threadSrand(2);
    MPolygonPyramidEx regular(5, 300, 400, CString("P"));
    QByteArray bytes = regular.serializedBytes(false, -1);
    // ... int32 sideCount, double sideLength, double pyramidHeight, int32 flipped.
    const int at = bytes.size() - 24;
    ASSERT_EQ(bytes.mid(at, 4), le32(5));
    for (quint32 count : {0x7FFFFFFFu, 0x80000000u, 2u}) {
        bytes.replace(at, 4, le32(count));
        MPolygonPyramidEx loaded;
        loadInto(loaded, bytes);
        EXPECT_EQ(loaded.makeNet(kText, kText, kText, 0, nullptr), nullptr);
        EXPECT_EQ(loaded.makeNet(kText, kText, kText, 1, nullptr), nullptr);
        EXPECT_EQ(loaded.labelBaseEdge(kText) == nullptr, count != 2u);
        EXPECT_EQ(loaded.addApothem(kText) == nullptr, count != 2u);
    }
}

// The altitude from vertex 3 of a base with a right angle at vertex 2 or 1 is a side: nothing is
// drawn for it, and its label is left out.
TEST(PyramidNetTest, AltitudeOfARightBaseIsASide)
{
    struct Case
    {
        double s1, s2, s3;
        int markings;
    };
    const Case cases[] = {
        {300, 400, 500, 0}, // right angle at vertex 2
        {300, 500, 400, 0}, // right angle at vertex 1
        {300, 400, 450, 2}, // the dashed altitude and its label
    };
    for (const Case& c : cases) {
        threadSrand(1);
        const MTriangularPyramidEx pyramid(c.s1, c.s2, c.s3, 400, CString("T"));
        std::unique_ptr<MShape> net(
            pyramid.makeNet(kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kText, 0, nullptr));
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(countMarkings(*net), c.markings) << c.s2;
    }
}
