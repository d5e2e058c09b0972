// Prisms built from their measurements: names, the tilted view, the random mirror image that
// turns the edges round, the labels (apothem, height, sides) and the saved form.
#include "PrimitivesTestSupport.h"
#include "SolidTestSupport.h"

#include "MException.h"
#include "MLabel.h"
#include "MPolygonPrismEx.h"
#include "MRectangle.h"
#include "MRectangularPrismEx.h"
#include "MTriangularPrismEx.h"
#include "RandomNumbers.h"

#include <memory>

using namespace PrimitivesTesting;
using namespace SolidTesting;

namespace {

const MLabel kText("a", MPoint(0, 0), 0x44);

bool samePoint(const MPoint& a, const MPoint& b)
{
    return pointDistance(a, b) < 1e-9;
}

// 1 when every edge starts at its base vertex, -1 when every edge starts at the top face, 0
// otherwise.
int edgeDirection(const MPrism& prism)
{
    // An edge's start is compared with every vertex of both faces, not just vertex i, so the
    // answer does not hang on how mirroring numbers the vertices. Four edges starting at the base
    // of a box give 1; three at the base and one at the top give forward 3 and backward 1, hence
    // 0.
    int forward = 0;
    int backward = 0;
    const int n = prism.drawnBase()->sideCount();
    for (int i = 1; i <= n; ++i) {
        const MLineSegment* edge = prism.lateralEdge(i);
        bool onBase = false;
        bool onTop = false;
        for (int v = 1; v <= n; ++v) {
            onBase = onBase || samePoint(edge->startPoint(), prism.drawnBase()->vertex(v));
            onTop = onTop || samePoint(edge->startPoint(), prism.drawnTop()->vertex(v));
        }
        forward += onBase ? 1 : 0;
        backward += onTop ? 1 : 0;
    }
    return forward == n ? 1 : backward == n ? -1 : 0;
}

} // namespace

TEST(PrismExTest, NamesAndTiltedView)
{
    for (quint32 seed = 1; seed <= 20; ++seed) {
        threadSrand(seed);
        std::vector<std::unique_ptr<MPrism>> prisms;
        prisms.emplace_back(new MPolygonPrismEx(5, 300, 400, CString("P")));
        prisms.emplace_back(new MTriangularPrismEx(300, 400, 500, 400, CString("P")));
        prisms.emplace_back(new MRectangularPrismEx(300, 500, 400, CString("P")));
        // These arrays run in step with the prisms above: index 0 is the pentagon, whose 2 + 5
        // children are the two faces and five edges. Adding a prism means adding an entry to each.
        const int sides[] = {5, 3, 4};
        const int lowTilt[] = {40, 45, 45};
        const int highTilt[] = {65, 75, 75};
        for (size_t k = 0; k < prisms.size(); ++k) {
            const MPrism& prism = *prisms[k];
            ASSERT_EQ(prism.count(), 2 + sides[k]);
            EXPECT_EQ(prism.elementAt(0)->name(), CString("Base"));
            EXPECT_EQ(prism.elementAt(1)->name(), CString("Top"));
            EXPECT_EQ(prism.lateralEdge(2)->baseSegment()->name(), CString("P Edge 2"));
            EXPECT_EQ(prism.angleY(), 0);
            EXPECT_GE(prism.angleX(), lowTilt[k]);
            EXPECT_LE(prism.angleX(), highTilt[k]);
            EXPECT_EQ(prism.height(), 400);
        }
        // The triangle is never mirrored: its edges start at the base.
        EXPECT_EQ(edgeDirection(*prisms[1]), 1);
    }
}

TEST(PrismExTest, MirrorImageTurnsTheEdgesRound)
{
    int seen[2] = {0, 0};
    for (quint32 seed = 1; seed <= 24; ++seed) {
        threadSrand(seed);
        // Replays the draws on an unmirrored box.
        const int turn = randomInt(35, 55);
        const int tilt = randomInt(45, 75);
        const bool mirrored = percentChance(50);
        // Rewinds the generator so the constructor meets the same three draws. This works only
        // while the constructor draws turn, tilt and mirroring first, in that order and from these
        // ranges.
        threadSrand(seed);
        MRectangularPrismEx box(300, 500, 400, CString("B"));
        EXPECT_EQ(edgeDirection(box), mirrored ? -1 : 1) << seed;
        EXPECT_EQ(box.angleX(), tilt);
        MRectangle rectangle(300, 500, CString());
        rectangle.rotate(MPoint(0, 0), turn);
        // Vertex 3 is turned in the base plane first and then tilted, at height 0. With mirroring
        // its projection has x negated, so (120, -40) is looked for at (-120, -40).
        const MPoint v = projectRotatedPoint(rectangle.vertex(3), 0, tilt, 0);
        // The vertex may carry another number in the drawn base, so each of the four is tried.
        bool found = false;
        for (int i = 1; i <= 4; ++i)
            found =
                found || samePoint(box.drawnBase()->vertex(i), MPoint(mirrored ? -v.x : v.x, v.y));
        EXPECT_TRUE(found) << seed;
        // Labels still go on the (reversed) edges.
        EXPECT_NE(box.labelHeight(kText), nullptr);
        EXPECT_NE(box.lowestEdge(), nullptr);
        ++seen[mirrored ? 1 : 0];
    }
    // The product is zero when either count is zero, so the seeds must give both a mirrored and an
    // unmirrored box; otherwise one half of the checks above would never have run.
    EXPECT_GT(seen[0] * seen[1], 0);
}

TEST(PrismExTest, ApothemBelongsToTheDrawnBase)
{
    threadSrand(4);
    MPolygonPrismEx prism(6, 300, 500, CString("H"));
    MPolygon* base = prism.drawnBase();
    const int before = base->count();
    const int children = prism.count();
    ASSERT_NE(prism.labelApothem(kText), nullptr);
    EXPECT_EQ(prism.count(), children);
    ASSERT_EQ(base->count(), before + 3);
    auto* apothem = dynamic_cast<MLineSegment*>(base->elementAt(before));
    ASSERT_NE(apothem, nullptr);
    EXPECT_TRUE(isDashedRed(*apothem->baseSegment()));
    const MPoint centre = base->centroid();
    expectPoint(apothem->startPoint(), centre.x, centre.y, 1e-9);
    expectPoint(apothem->endPoint(), base->side(6)->midpoint().x, base->side(6)->midpoint().y,
                1e-9);
    // Moving the base alone shows that the apothem is really its child: the start has to follow by
    // the same (100, -50).
    base->translateBy(100, -50);
    expectPoint(apothem->startPoint(), centre.x + 100, centre.y - 50, 1e-9);
}

TEST(PrismExTest, LabelsGoOnTheirSegments)
{
    threadSrand(5);
    MTriangularPrismEx prism(300, 400, 500, 600, CString("T"));
    struct Case
    {
        int side;
        bool onTop;
    };
    // Side 2 takes its label on the top face, sides 1 and 3 on the base. Comparing counts on the
    // expected face catches a label that went to the other one.
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
        MPolygon* face = c.onTop ? prism.drawnTop() : prism.drawnBase();
        const int before = face->side(c.side)->count();
        EXPECT_NE(prism.labelSide(c.side, kText), nullptr);
        EXPECT_EQ(face->side(c.side)->count(), before + 1) << c.side;
    }
    EXPECT_EQ(prism.labelSide(4, kText), nullptr);
    MLineSegment* silhouette = prism.silhouetteEdge();
    const int before = silhouette->count();
    EXPECT_NE(prism.labelHeight(kText), nullptr);
    EXPECT_EQ(silhouette->count(), before + 1);

    MPolygonPrismEx regular(5, 300, 400, CString("P"));
    const int edge2 = regular.lateralEdge(2)->count();
    EXPECT_NE(regular.labelHeight(kText), nullptr);
    EXPECT_EQ(regular.lateralEdge(2)->count(), edge2 + 1);
    const int side1 = regular.drawnBase()->side(1)->count();
    EXPECT_NE(regular.labelSide1(kText), nullptr);
    EXPECT_EQ(regular.drawnBase()->side(1)->count(), side1 + 1);
}

// The edge with the height label, 2 or 4.
int heightLabelEdge(MRectangularPrismEx& box)
{
    // Both counts are taken before labelling, since the label shows up only as one more child on
    // its edge. The box keeps the label afterwards. A result of 0 means that neither edge gained
    // one.
    const int e2 = box.lateralEdge(2)->count();
    const int e4 = box.lateralEdge(4)->count();
    box.labelHeight(kText);
    return box.lateralEdge(2)->count() > e2 ? 2 : box.lateralEdge(4)->count() > e4 ? 4 : 0;
}

TEST(PrismExTest, EqualBaseAreasLabelTheSameEdge)
{
    struct Case
    {
        double a, b;
    };
    // Four shapes with one area: 300 x 400, 200 x 600, 400 x 300 and 100 x 1200 all give 120000.
    const Case sameArea[] = {{300, 400}, {200, 600}, {400, 300}, {100, 1200}};
    int first = 0;
    for (quint32 seed = 1; seed <= 3; ++seed) {
        for (const Case& c : sameArea) {
            threadSrand(seed);
            MRectangularPrismEx box(c.a, c.b, 500, CString());
            const int edge = heightLabelEdge(box);
            ASSERT_NE(edge, 0);
            // 0 stands for no edge seen yet, which works because the assertion above has ruled it
            // out as an answer. Later boxes, under other seeds too, must match this first one.
            if (!first)
                first = edge;
            EXPECT_EQ(edge, first) << c.a << " x " << c.b;
        }
    }
    // Some area picks the other edge.
    bool other = false;
    // The areas run from 10000 to 39000 in steps of 1000, and the search stops at the first that
    // moves the label.
    for (int a = 100; a < 400 && !other; a += 10) {
        MRectangularPrismEx box(a, 100, 500, CString());
        other = heightLabelEdge(box) != first;
    }
    EXPECT_TRUE(other);
}

TEST(PrismExTest, CopiesAndArchivesKeepKindAndFields)
{
    threadSrand(12);
    std::vector<std::unique_ptr<MPrism>> prisms;
    prisms.emplace_back(new MPolygonPrismEx(6, 300, 500, CString("P")));
    prisms.emplace_back(new MTriangularPrismEx(300, 400, 500, 600, CString("T")));
    prisms.emplace_back(new MRectangularPrismEx(300, 500, 700, CString("R")));
    // Bytes each class writes at the end of its record, starting with a four-byte version: 24, 36
    // and 28. A field added to one of these classes changes its entry here, since the version is
    // found by counting back from the end.
    const int blockSizes[] = {4 + 4 + 8 + 8, 4 + 8 * 4, 4 + 8 * 3};
    for (size_t k = 0; k < prisms.size(); ++k) {
        MPrism& prism = *prisms[k];
        SCOPED_TRACE(prism.runtimeClass()->className().text());
        const QByteArray stored = storeTagged(prism);
        std::unique_ptr<MShape> cloned(prism.clone());
        MShape holder("H");
        holder.addCopy(prism);
        const MShape heldCopy(holder);
        MMathList list;
        MGeometryElement* listed = mathListCopyOf(prism, list);
        std::unique_ptr<CObject> loaded = loadTagged(stored);
        for (MGeometryElement* copy :
             {static_cast<MGeometryElement*>(cloned.get()), heldCopy.elementAt(0), listed,
              dynamic_cast<MGeometryElement*>(loaded.get())}) {
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->runtimeClass(), prism.runtimeClass());
            EXPECT_EQ(storeTagged(*copy), stored);
        }
        const QByteArray own = prism.serializedBytes(false, -1);
        const int versionAt = own.size() - blockSizes[k];
        // Proves the offset before the patch below; without it a wrong block size would overwrite
        // some other field.
        ASSERT_EQ(own.mid(versionAt, 4), le32(1));
        QByteArray newer = own;
        newer.replace(versionAt, 4, le32(2));
        std::unique_ptr<CObject> fresh(prism.runtimeClass()->createObject());
        EXPECT_THROW(loadInto(*dynamic_cast<MShape*>(fresh.get()), newer),
                     MLoadingFutureVersionException);
        // Cuts at 0, 11, 22 and so on land in different places of the record. Each cut loads into
        // a new object, so nothing left by an earlier failed load can carry over.
        for (int cut = 0; cut < own.size(); cut += 11) {
            std::unique_ptr<CObject> damaged(prism.runtimeClass()->createObject());
            EXPECT_THROW(loadInto(*dynamic_cast<MShape*>(damaged.get()), own.left(cut)),
                         MArchiveException)
                << cut;
        }
    }
    EXPECT_EQ(MTriangularPrismEx(CString("T")).name(), CString("T Ex"));
}
