// Nets of prisms checked geometrically: the faces have the solid's surface area and never
// overlap; the bases sit where each mode puts them; the unlabelled outline carries no markings.
#include "PrimitivesTestSupport.h"
#include "SolidTestSupport.h"

#include "CPtrList.h"
#include "LabelMakers.h"
#include "MLabel.h"
#include "MPolygonPrismEx.h"
#include "MRectangularPrismEx.h"
#include "MSimpleLineSegment.h"
#include "MTriangle.h"
#include "MTriangularPrismEx.h"
#include "RandomNumbers.h"

#include <cmath>
#include <memory>
#include <string>

using namespace PrimitivesTesting;
using namespace SolidTesting;

namespace {

const MLabel kText("a", MPoint(0, 0), 0x44);
const MLabel kEmpty;

// Areas sum to the surface area; no two faces overlap; the faces are connected through shared
// edges.
void expectSoundNet(const MShape& net, double surfaceArea)
{
    // Three checks back each other up: the area sum would miss two faces lying on top of each
    // other, the pairwise test would miss a face lying apart, and the search below finds that one.
    std::vector<const MPolygon*> faces;
    collectFaces(net, faces);
    double total = 0;
    for (const MPolygon* f : faces)
        total += shoelaceArea(outlineOf(*f));
    EXPECT_NEAR(total, surfaceArea, 1e-6);
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_FALSE(convexInteriorsOverlap(outlineOf(*faces[i]), outlineOf(*faces[j]), 1e-6))
                << i << " and " << j;
    // Spreads from face 0 across shared edges. Each round that leaves a connected face unreached
    // still adds at least one, so as many rounds as faces are enough: a strip of six with two
    // bases needs at most eight.
    std::vector<bool> reached(faces.size(), false);
    reached[0] = true;
    for (size_t round = 0; round < faces.size(); ++round)
        for (size_t i = 0; i < faces.size(); ++i)
            for (size_t j = 0; j < faces.size(); ++j)
                if (reached[i] && !reached[j] &&
                    shareAnEdge(outlineOf(*faces[i]), outlineOf(*faces[j])))
                    reached[j] = true;
    for (size_t i = 0; i < faces.size(); ++i)
        EXPECT_TRUE(reached[i]) << "face " << i << " hangs loose";
}

// Index of the first top-level face sharing an edge with face.
int neighbourOf(const MShape& net, const MPolygon* face, int firstCandidates)
{
    // Only the first firstCandidates children are looked at, so a caller can limit the search to
    // the strip: with 6 for a hexagonal prism, the bases at 6 and 7 cannot be found. Children that
    // are not polygons are passed over, and -1 means no neighbour.
    for (int i = 0; i < firstCandidates; ++i) {
        const auto* other = dynamic_cast<const MPolygon*>(net.elementAt(i));
        if (other && other != face && shareAnEdge(outlineOf(*other), outlineOf(*face)))
            return i;
    }
    return -1;
}

double regularArea(int n, double s)
{
    // The polygon is n triangles from the centre, each with base s and height s / (2 tan(pi / n)).
    // For n = 6 and s = 300 this is 540000 / 2.3094, about 233827.
    return n * s * s / (4 * std::tan(M_PI / n));
}

} // namespace

TEST(PrismNetTest, RegularPrismNets)
{
    for (int mode : {0, 1}) {
        // In mode 0 both bases must hang on the same strip face for every seed. In mode 1 they may
        // still meet by chance, so one seed that parts them is enough.
        bool apart = false;
        for (quint32 seed = 1; seed <= 12; ++seed) {
            threadSrand(seed);
            const MPolygonPrismEx prism(6, 300, 500, CString("H"));
            // makeNet hands back two shapes, the labelled net as its result and the bare outline
            // through the pointer. Each goes into a unique_ptr at once, as the caller has to
            // delete both.
            MShape* outlineOut = nullptr;
            std::unique_ptr<MShape> net(prism.makeNet(kText, kText, kText, mode, &outlineOut));
            std::unique_ptr<MShape> outline(outlineOut);
            ASSERT_NE(net, nullptr);
            ASSERT_NE(outline, nullptr);
            const double area = 2 * regularArea(6, 300) + 6 * 300 * 500;
            expectSoundNet(*net, area);
            expectSoundNet(*outline, area);
            ASSERT_EQ(net->count(), 8);
            const auto* first = dynamic_cast<const MPolygon*>(net->elementAt(6));
            const auto* second = dynamic_cast<const MPolygon*>(net->elementAt(7));
            const int a = neighbourOf(*net, first, 6);
            const int b = neighbourOf(*net, second, 6);
            ASSERT_GE(a, 0);
            ASSERT_GE(b, 0);
            if (mode == 0) {
                EXPECT_EQ(a, b);
            }
            apart = apart || a != b;
            EXPECT_EQ(countMarkings(*outline), 0);
            // Height, side, apothem with its dot.
            EXPECT_EQ(countMarkings(*net), 5);
        }
        EXPECT_EQ(apart, mode == 1);
    }
}

TEST(PrismNetTest, BoxNets)
{
    const double L = 300, W = 500, H = 200;
    for (int mode : {0, 1}) {
        for (quint32 seed = 1; seed <= 12; ++seed) {
            threadSrand(seed);
            const MRectangularPrismEx box(L, W, H, CString("B"));
            MShape* outlineOut = nullptr;
            std::unique_ptr<MShape> net(box.makeNet(kText, kText, kText, mode, &outlineOut));
            std::unique_ptr<MShape> outline(outlineOut);
            ASSERT_NE(net, nullptr);
            const double area = 2 * (L * W + L * H + W * H);
            expectSoundNet(*net, area);
            expectSoundNet(*outline, area);
            EXPECT_EQ(countMarkings(*outline), 0);
            // Mode 0 has a fixed layout that can be pinned down to coordinates; for mode 1 only
            // the area, overlap, connection and marking checks above apply.
            if (mode == 0) {
                // Both side faces against the third strip face (child 1), one on each side.
                for (int f : {4, 5})
                    EXPECT_EQ(
                        neighbourOf(*net, dynamic_cast<const MPolygon*>(net->elementAt(f)), 4), 1);
                std::vector<const MPolygon*> faces;
                collectFaces(*outline, faces);
                double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
                for (const MPolygon* f : faces)
                    for (const MPoint& p : outlineOf(*f)) {
                        minX = std::fmin(minX, p.x);
                        maxX = std::fmax(maxX, p.x);
                        minY = std::fmin(minY, p.y);
                        maxY = std::fmax(maxY, p.y);
                    }
                // The strip runs left from x = 0, 2 * 300 + 2 * 200 = 1000 wide and 500 tall, with
                // a side face 200 tall above and below it. The net thus spans x from -1000 to 0
                // and y from -200 to 700, and the areas agree: 500000 for the strip and 2 * 60000
                // for the side faces make 620000.
                EXPECT_NEAR(minX, -(2 * L + 2 * H), 1e-9);
                EXPECT_NEAR(maxX, 0, 1e-9);
                EXPECT_NEAR(minY, -H, 1e-9);
                EXPECT_NEAR(maxY, W + H, 1e-9);
                // sideA twice, height twice, sideB once, sideA on no side face, height on both.
                EXPECT_EQ(countMarkings(*net), 7);
            }
        }
    }
}

TEST(PrismNetTest, TriangularPrismNets)
{
    struct Case
    {
        double a, b, c;
    };
    // Longest side 3, longest side 1, an obtuse base.
    const Case cases[] = {{300, 400, 500}, {500, 300, 400}, {200, 250, 400}};
    for (const Case& c : cases) {
        for (int mode : {0, 1}) {
            for (quint32 seed = 1; seed <= 8; ++seed) {
                threadSrand(seed);
                const MTriangularPrismEx prism(c.a, c.b, c.c, 600, CString("T"));
                MShape* outlineOut = nullptr;
                std::unique_ptr<MShape> net(
                    prism.makeNet(kText, kText, kText, kText, kText, mode, &outlineOut));
                std::unique_ptr<MShape> outline(outlineOut);
                ASSERT_NE(net, nullptr);
                // The sides are passed in another order than to the prism, which leaves the area
                // unchanged. For 300, 400, 500 the base has 60000, so the net must cover 2 * 60000
                // + 1200 * 600 = 840000.
                const MTriangle base(c.c, c.a, c.b, 1, CString());
                const double area = 2 * base.area() + (c.a + c.b + c.c) * 600;
                SCOPED_TRACE(testing::Message() << c.a << " " << mode << " " << seed);
                expectSoundNet(*net, area);
                expectSoundNet(*outline, area);
                EXPECT_EQ(countMarkings(*outline), 0);
                if (mode == 0 && c.c == 500) {
                    // Both triangles against R1 (child 2); sides 1 and 2 labelled on each.
                    for (int f : {3, 4}) {
                        const auto* t = dynamic_cast<const MPolygon*>(net->elementAt(f));
                        EXPECT_EQ(neighbourOf(*net, t, 3), 2);
                        // A side's count includes its own line, so 2 means one label and 1 means
                        // none.
                        EXPECT_EQ(t->side(1)->count(), 2);
                        EXPECT_EQ(t->side(2)->count(), 2);
                        EXPECT_EQ(t->side(3)->count(), 1);
                    }
                }
            }
        }
    }
}

namespace {

// The box of the net's label with the measure's text crosses no line of the net: edges, the measure
// lines and their brackets.
void expectLabelOffTheLines(const MShape& net, const MLabel& measure)
{
    // The label is found by its content, so the measure must differ from every other label text
    // given to the net; a second match would make found 2.
    CPtrList labels;
    net.collectLabels(labels);
    CPtrList segments;
    net.collectSegments(segments);
    int found = 0;
    for (CPtrList::Position l = labels.headPosition(); l;) {
        const auto* label = static_cast<const MLabel*>(labels.next(l));
        if (!(label->content() == measure.content()))
            continue;
        ++found;
        for (CPtrList::Position p = segments.headPosition(); p;) {
            const auto* segment = static_cast<const MSimpleLineSegment*>(segments.next(p));
            EXPECT_FALSE(label->boundsCrossSegment(*segment, false))
                << "label at " << label->anchor().x << " " << label->anchor().y << " on "
                << segment->startPoint().x << " " << segment->startPoint().y << " to "
                << segment->endPoint().x << " " << segment->endPoint().y;
        }
    }
    // Without this a net that lacks the label would pass, as the crossing test would not run at
    // all.
    EXPECT_EQ(found, 1);
}

} // namespace

// Printed at the measure labels' own size, the apothem of a hexagonal base and the altitude of a
// triangular base are short beside their text: their labels move off the lines of the net, past
// the line's start when the base cannot hold them.
TEST(PrismNetTest, MeasureLabelsKeepOffTheLines)
{
    const auto number = [](double value) {
        std::unique_ptr<MLabel> label(makeNumberLabel(value, CString("cm"), 10, 0));
        return *label;
    };
    // The solids grow with size while the label size stays, so the room beside the measure lines
    // varies. At 1200 the hexagon's side is 144 and the triangle's sides are 180, 240 and 300.
    for (double size : {1200.0, 1600.0, 2000.0, 3000.0}) {
        for (int mode : {0, 1}) {
            for (quint32 seed : {71u, 73u, 81u, 5u}) {
                SCOPED_TRACE(testing::Message()
                             << "size " << size << ", mode " << mode << ", seed " << seed);
                threadSrand(seed);
                const MPolygonPrismEx hexagonal(6, 0.12 * size, 0.3 * size, CString());
                std::unique_ptr<MShape> net(
                    hexagonal.makeNet(number(2), number(5), number(1.7), mode, nullptr));
                ASSERT_NE(net, nullptr);
                expectLabelOffTheLines(*net, number(1.7));

                // Seeding again makes the triangular prism independent of how many numbers the
                // hexagonal one used.
                threadSrand(seed);
                const MTriangularPrismEx triangular(0.15 * size, 0.2 * size, 0.25 * size,
                                                    0.35 * size, CString());
                // The printed numbers fit the shape: sides 0.15, 0.2 and 0.25 are as 3, 4 and 5,
                // and the altitude on the longest side is 3 * 4 / 5 = 2.4. No two texts are equal,
                // which the search by content needs.
                net.reset(triangular.makeNet(number(3), number(4), number(5), number(7),
                                             number(2.4), mode, nullptr));
                ASSERT_NE(net, nullptr);
                expectLabelOffTheLines(*net, number(2.4));
            }
        }
    }
}

TEST(PrismNetTest, EmptyTemplatesAndModesOutOfRange)
{
    threadSrand(2);
    const MPolygonPrismEx prism(5, 300, 400, CString("P"));
    const MRectangularPrismEx box(300, 400, 500, CString("B"));
    const MTriangularPrismEx triangular(300, 400, 500, 600, CString("T"));
    for (int mode : {2, 7, -1}) {
        // A marker address that is never dereferenced. It must come back unchanged, which shows
        // that a refused mode writes nothing to the output pointer, not even null.
        MShape* untouched = reinterpret_cast<MShape*>(0x1);
        EXPECT_EQ(prism.makeNet(kText, kText, kText, mode, &untouched), nullptr);
        EXPECT_EQ(box.makeNet(kText, kText, kText, mode, &untouched), nullptr);
        EXPECT_EQ(triangular.makeNet(kText, kText, kText, kText, kText, mode, &untouched), nullptr);
        EXPECT_EQ(untouched, reinterpret_cast<MShape*>(0x1));
    }
    std::unique_ptr<MShape> bare(prism.makeNet(kEmpty, kEmpty, kEmpty, 0, nullptr));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(countMarkings(*bare), 0);
    std::unique_ptr<MShape> bareTriangular(
        triangular.makeNet(kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, 0, nullptr));
    EXPECT_EQ(countMarkings(*bareTriangular), 0);
    // A side count from a damaged file would make the strip loop run for ages: no net instead.
    QByteArray bytes = prism.serializedBytes(false, -1);
    // The class's own block is the last 24 bytes, with a four-byte version first, so the side
    // count sits 20 from the end. Reading 5 there confirms the place before it is overwritten.
    const int at = bytes.size() - 20;
    ASSERT_EQ(bytes.mid(at, 4), le32(5));
    bytes.replace(at, 4, le32(0x7FFFFFFF));
    MPolygonPrismEx damaged;
    // Loading accepts the huge count, so the refusal has to come from makeNet and labelApothem
    // themselves.
    loadInto(damaged, bytes);
    EXPECT_EQ(damaged.makeNet(kText, kText, kText, 1, nullptr), nullptr);
    EXPECT_EQ(damaged.labelApothem(kText), nullptr);
    // A prism loaded from nothing has no polygon to unfold.
    EXPECT_EQ(MPolygonPrismEx().makeNet(kText, kText, kText, 0, nullptr), nullptr);
}
