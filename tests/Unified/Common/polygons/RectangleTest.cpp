// Rectangles and squares: their vertex layout and their saved form.
#include "PrimitivesTestSupport.h"

#include "MRectangle.h"
#include "MSquare.h"

#include <memory>

using namespace PrimitivesTesting;

TEST(RectangleTest, VerticesRunClockwiseFromTheOrigin)
{
    const MRectangle r(30, 50, CString("R"));
    const MSquare s(40, CString("S"));
    struct Case
    {
        const MPolygon* polygon;
        MPoint vertices[4];
    };
    // The first constructor argument is the extent along y and the second along x, so 30, 50 puts
    // corner 3 at (50, 30).
    const Case cases[] = {
        {&r, {MPoint(0, 0), MPoint(0, 30), MPoint(50, 30), MPoint(50, 0)}},
        {&s, {MPoint(0, 0), MPoint(0, 40), MPoint(40, 40), MPoint(40, 0)}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.polygon->sideCount(), 4);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(c.polygon->vertex(i).x, c.vertices[i - 1].x, 1e-12);
            EXPECT_NEAR(c.polygon->vertex(i).y, c.vertices[i - 1].y, 1e-12);
            EXPECT_NEAR(c.polygon->angle(i), 90, 1e-9);
        }
    }
    EXPECT_EQ(MRectangle().sideCount(), 0);
    EXPECT_NEAR(r.area(), 1500, 1e-9);
}

TEST(RectangleTest, ArchiveAndCopiesKeepTheClass)
{
    MSquare square(25, CString("Sq"));
    const QByteArray stored = storeTagged(square);
    std::unique_ptr<CObject> object = loadTagged(stored);
    auto* loaded = dynamic_cast<MSquare*>(object.get());
    ASSERT_NE(loaded, nullptr);
    // The cast would also accept a class derived from MSquare; comparing class records pins the
    // exact one.
    EXPECT_EQ(loaded->runtimeClass(), &MSquare::classRecord);
    EXPECT_EQ(loaded->sideCount(), 4);
    EXPECT_NEAR(loaded->vertex(3).x, 25, 1e-12);
    EXPECT_EQ(storeTagged(*loaded), stored);

    // int32 1 for the square, int32 1 for the rectangle, then the polygon.
    QByteArray newer = square.serializedBytes(false, -1);
    ASSERT_GT(newer.size(), 8);
    EXPECT_EQ(newer.left(8), le32(1) + le32(1));
    // Bytes 4 to 7 hold the rectangle's number. Raising only that to 2 leaves the square's own
    // number valid, so the refusal has to come from the rectangle's part of loading.
    newer.replace(4, 4, le32(2));
    MSquare refused;
    EXPECT_THROW(loadInto(refused, newer), MLoadingFutureVersionException);

    // The source is a temporary destroyed at the end of this statement, so the copy is checked
    // after its original is gone and is owned here.
    const std::unique_ptr<MRectangle> copy(MRectangle(10, 20, CString("R")).clone());
    EXPECT_EQ(copy->runtimeClass(), &MRectangle::classRecord);
    EXPECT_NEAR(copy->vertex(3).y, 10, 1e-12);
}
