/*
 * Checks the arithmetic, conversions, comparisons and saved form of points and vectors, along with
 * the angle and range helpers. The saving tests write a value to bytes through store and read them
 * back through load, which call the same serialize method in opposite archive directions; the
 * failure tests alter or shorten the bytes in between. Results that must be exact are compared
 * with EXPECT_EQ, those that pass through trigonometry mostly with a small tolerance. Each test
 * builds its own values, so none depends on another having run.
 */
#include "Angles.h"
#include "FigureHelpers.h"
#include "AngleHelpers.h"
#include "CArchive.h"
#include "MException.h"
#include "MPoint.h"
#include "MVector.h"

#include <QBuffer>
#include <QByteArray>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The value is taken by non-const reference because serialize also serves loading, where it writes
// to the object. The archive is detached while the buffer and the bytes are still alive.
template <typename Value> QByteArray store(Value& value)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::Store);
    value.serialize(ar);
    ar.detachDevice();
    return data;
}

// QBuffer needs a modifiable byte array, hence the copy of the const input. Exceptions from
// serialize pass through to the caller, which the refusal and truncation tests rely on.
template <typename Value> void load(const QByteArray& data, Value& value)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::Load);
    value.serialize(ar);
}

// Stricter than ==: it tells 0.0 from -0.0 and accepts a NaN that has the same bits.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(PlaneValuesTest, ConversionsAndArithmetic)
{
    // Conversion cuts towards zero: -2.9 becomes -2, where rounding or floor would give -3.
    const QPoint truncated = MPoint(2.9, -2.9).toQPoint();
    EXPECT_EQ(truncated, QPoint(2, -2));
    const MPoint fromQt(QPointF(1.5, -7.25));
    EXPECT_EQ(fromQt.toQPointF(), QPointF(1.5, -7.25));

    // The vector runs from the first point to the second: (4 - 1, -2 - 2) = (3, -4).
    const MVector v(MPoint(1, 2), MPoint(4, -2));
    EXPECT_EQ(v.x, 3);
    EXPECT_EQ(v.y, -4);
    const MPoint moved = MPoint(10, 10) + v;
    EXPECT_EQ(moved.x, 13);
    EXPECT_EQ(moved.y, 6);
    const MPoint back = moved - v;
    EXPECT_EQ(back.x, 10);
    EXPECT_EQ(back.y, 10);
}

TEST(PlaneValuesTest, SavedFormReadsBackBitIdentical)
{
    // Neither value has a short exact decimal form, so saving through text or float with fewer
    // digits would change the bits.
    MPoint point(0.1 + 0.2, -1.0 / 3.0);
    const QByteArray data = store(point);
    ASSERT_EQ(data.size(), 4 + 8 + 8); // schema, x, y
    // The schema number 1 is stored with its low byte first.
    EXPECT_EQ(data.left(4), QByteArray("\x01\x00\x00\x00", 4));
    MPoint loaded;
    load(data, loaded);
    EXPECT_TRUE(sameBits(loaded.x, point.x));
    EXPECT_TRUE(sameBits(loaded.y, point.y));

    // A vector has the same form, so either reads the other's bytes.
    MVector vector;
    load(data, vector);
    EXPECT_TRUE(sameBits(vector.x, point.x));
    EXPECT_EQ(store(vector), data);
}

TEST(PlaneValuesTest, NewerSchemaIsRefused)
{
    MPoint point(1, 2);
    QByteArray data = store(point);
    // Raises the low byte of the schema from 1 to 2 and leaves the coordinates intact, so the
    // version alone causes the refusal.
    data[0] = 2;
    MPoint loaded;
    EXPECT_THROW(load(data, loaded), MLoadingFutureVersionException);
    MVector vector;
    EXPECT_THROW(load(data, vector), MLoadingFutureVersionException);
}

TEST(PlaneValuesTest, TruncatedDataThrowsArchiveFault)
{
    MPoint point(1, 2);
    // 12 bytes hold the schema (4) and x (8), so reading fails at y.
    const QByteArray data = store(point).left(12);
    MPoint loaded;
    EXPECT_THROW(load(data, loaded), MArchiveException);
}

// Point lists hold points as objects tagged by class name, so both need a working record.
TEST(PlaneValuesTest, ClassRecordsCreateDefaultValues)
{
    for (const char* name : {"MPoint", "MVector"}) {
        CRuntimeClass* record = findRuntimeClass(name);
        ASSERT_NE(record, nullptr) << name;
        std::unique_ptr<CObject> object(record->createObject());
        ASSERT_NE(object, nullptr) << name;
        // The object must report the very record that created it, not just one of the same name.
        EXPECT_EQ(object->runtimeClass(), record);
    }
    std::unique_ptr<CObject> object(findRuntimeClass("MPoint")->createObject());
    const MPoint* point = dynamic_cast<const MPoint*>(object.get());
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->x, 0);
    EXPECT_EQ(point->y, 0);
}

TEST(PlaneValuesTest, PointsAndVectorsConvertByCopyingCoordinates)
{
    const MVector v(3, -4);
    // Copy initialization compiles only while the conversion from vector to point is implicit.
    const MPoint p = v;
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, -4);
    MVector back;
    back = MPoint(7, 8);
    EXPECT_EQ(back.x, 7);
    EXPECT_EQ(back.y, 8);

    const MPoint sum(MPoint(1, 1), MVector(2, 3));
    EXPECT_EQ(sum.x, 3);
    EXPECT_EQ(sum.y, 4);
    EXPECT_EQ(pointDistance(MPoint(1, 1), MPoint(4, 5)), 5);

    MPoint a(1, 2);
    MPoint b(3, 4);
    swapPointValues(a, b);
    EXPECT_EQ(a.x, 3);
    EXPECT_EQ(b.y, 2);
}

TEST(PlaneValuesTest, VectorArithmetic)
{
    // v carries over from step to step: (1, 2), (4, 6), (3, 5), (6, 10), then (10, 6) after the
    // swap. The expressions after that leave v alone and all start from (10, 6).
    MVector v(1, 2);
    v += MVector(3, 4);
    EXPECT_TRUE(v.isEqual(MVector(4, 6)));
    v -= MVector(1, 1);
    EXPECT_TRUE(v.isEqual(MVector(3, 5)));
    v *= 2;
    EXPECT_TRUE(v.isEqual(MVector(6, 10)));
    v.swapXY();
    EXPECT_TRUE(v.isEqual(MVector(10, 6)));
    EXPECT_TRUE((v + MVector(1, 1)).isEqual(MVector(11, 7)));
    EXPECT_TRUE((v * 0.5).isEqual(MVector(5, 3)));
    EXPECT_TRUE((v / 2).isEqual(MVector(5, 3)));
    EXPECT_TRUE((-v).isEqual(MVector(-10, -6)));
    EXPECT_EQ(MVector(3, 4).length(), 5);
    EXPECT_TRUE(MVector(3, 4).normalized().isEqual(MVector(0.6, 0.8)));

    // A divisor that is zero under the tolerance leaves the vector as it is.
    const MVector unchanged = MVector(5, -7) / 1e-14;
    EXPECT_EQ(unchanged.x, 5);
    EXPECT_EQ(unchanged.y, -7);

    // A zero vector has no direction; it comes back as zero instead of NaN from dividing by its
    // length.
    const MVector zero = MVector(0, 0).normalized();
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
    const MVector fromItself(MPoint(4, 4), MPoint(4, 4));
    EXPECT_EQ(fromItself.length(), 0);
    EXPECT_EQ(fromItself.angle(), 0);
}

TEST(PlaneValuesTest, UnitVectorFromAngle)
{
    struct Case
    {
        double degrees;
        double x;
        double y;
    };
    // Vertical directions are exact; the rest within rounding.
    const Case exact[] = {{90, 0, 1},   {-270, 0, 1}, {450, 0, 1}, {270, 0, -1},
                          {-90, 0, -1}, {0, 1, 0},    {360, 1, 0}};
    // Compared without tolerance: the cosine of 90 degrees computed from a double pi is about
    // 6e-17, not 0, so plain trigonometry would fail here.
    for (const Case& c : exact) {
        const MVector v(c.degrees);
        EXPECT_EQ(v.x, c.x) << c.degrees;
        EXPECT_EQ(v.y, c.y) << c.degrees;
    }
    const MVector half(180);
    EXPECT_EQ(half.x, -1);
    EXPECT_NEAR(half.y, 0, 1e-15);

    const double r = std::sqrt(0.5);
    const Case rounded[] = {{45, r, r},
                            {135, -r, r},
                            {-135, -r, -r},
                            {-45, r, -r},
                            {225, -r, -r},
                            {30, std::sqrt(3) / 2, 0.5},
                            {150, -std::sqrt(3) / 2, 0.5}};
    for (const Case& c : rounded) {
        const MVector v(c.degrees);
        EXPECT_NEAR(v.x, c.x, 1e-15) << c.degrees;
        EXPECT_NEAR(v.y, c.y, 1e-15) << c.degrees;
        EXPECT_NEAR(v.length(), 1, 1e-15) << c.degrees;
    }
}

TEST(PlaneValuesTest, AngleAndRotation)
{
    struct Case
    {
        double x;
        double y;
        double degrees;
    };
    // Angles lie above -180 and up to 180, and the zero vector counts as 0.
    const Case cases[] = {{1, 0, 0},  {0, 1, 90},     {-1, 0, 180}, {0, -1, -90},
                          {1, 1, 45}, {-1, -1, -135}, {0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(MVector(c.x, c.y).angle(), c.degrees) << c.x << ", " << c.y;

    // The negation of (1, 0) carries a negative zero; its angle is still 180, never -180.
    EXPECT_EQ((-MVector(1, 0)).angle(), 180);
    // atan2 of two negative zeros is -pi, so this input needs treatment of its own to give 0.
    EXPECT_EQ(MVector(-0.0, -0.0).angle(), 0);

    // Positive angles turn from the x axis towards the y axis.
    const MVector turned = MVector(2, 0).rotated(90);
    EXPECT_NEAR(turned.x, 0, 1e-15);
    EXPECT_NEAR(turned.y, 2, 1e-15);
    const MVector back = MVector(0, 3).rotated(-90);
    EXPECT_NEAR(back.x, 3, 1e-15);
    EXPECT_NEAR(back.y, 0, 1e-15);
}

TEST(PlaneValuesTest, AngleBetweenVectorsIgnoresOrder)
{
    struct Case
    {
        MVector a;
        MVector b;
        double degrees;
    };
    // In the last row the directions are about 174.29 and -174.29 degrees. Their plain difference
    // of 348.58 must be folded to 11.42, the smaller angle between them.
    const Case cases[] = {
        {MVector(1, 0), MVector(0, -1), 90},
        {MVector(0, -1), MVector(1, 0), 90},
        {MVector(1, 0), MVector(-1, 0), 180},
        {MVector(1, 1), MVector(1, 1), 0},
        {MVector(1, 0.0001), MVector(1, -0.0001), 2 * std::atan(0.0001) * 180 / 3.141592653589793},
        {MVector(-1, 0.1), MVector(-1, -0.1), 2 * std::atan(0.1) * 180 / 3.141592653589793},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(angleBetweenVectors(c.a, c.b), c.degrees, 1e-9);
        EXPECT_NEAR(angleBetweenVectors(c.b, c.a), c.degrees, 1e-9);
    }
}

TEST(PlaneValuesTest, FuzzyEqualityGrowsWithCoordinates)
{
    const MPoint big(3000, -2500);
    EXPECT_TRUE(MVector(big).isEqual(MPoint(3000 + 1e-14, -2500)));
    // At 3000 a difference of 1e-9 is still unequal, which keeps the relative tolerance below 1e-9
    // / 3000, about 3.3e-13.
    EXPECT_FALSE(MVector(big).isEqual(MPoint(3000 + 1e-9, -2500)));
    EXPECT_TRUE(MVector(big).isNotEqual(MPoint(3000, -2500 - 1e-9)));
    // Near zero the absolute floor 1e-13 applies.
    EXPECT_TRUE(MVector(0, 0).isEqual(MVector(5e-14, -5e-14)));
    EXPECT_FALSE(MVector(0, 0).isEqual(MVector(2e-13, 0)));
    // At large coordinates a difference far above 1e-13 still counts as equal.
    EXPECT_TRUE(MVector(1e9, 0).isEqual(MVector(1e9 + 1e-7, 0)));
}

TEST(PlaneValuesTest, IsWithinRange)
{
    struct Case
    {
        double x;
        double low;
        bool lowInclusive;
        double high;
        bool highInclusive;
        bool expected;
    };
    // A value exactly on an end is inside only if that end is inclusive. The last two rows differ
    // in this alone: 10 + 1e-15 passes at an inclusive end and fails at an exclusive one.
    const Case cases[] = {
        {5, 5, false, 10, false, false},        {5, 5, true, 10, false, true},
        {10, 5, true, 10, true, true},          {10, 5, true, 10, false, false},
        {7, 5, false, 10, false, true},         {4.9, 5, true, 10, true, false},
        {5 - 1e-15, 5, true, 10, false, true}, // inside the tolerance of an inclusive end
        {10 + 1e-15, 5, false, 10, true, true}, {10 + 1e-15, 5, false, 10, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isWithinRange(c.x, c.low, c.lowInclusive, c.high, c.highInclusive), c.expected)
            << c.x << " in " << c.low << ".." << c.high;
}

TEST(PlaneValuesTest, AngleHelpers)
{
    struct Case
    {
        double in;
        double normalized;
        double signedNormalized;
    };
    // Columns are the input, its form from 0 up to but excluding 360, and its form above -180 up
    // to 180. For example -725 + 3 * 360 = 355, which is -5 in signed form; -180 becomes 180.
    const Case cases[] = {{0, 0, 0},       {360, 0, 0},      {-360, 0, 0},        {720.5, 0.5, 0.5},
                          {-90, 270, -90}, {190, 190, -170}, {180, 180, 180},     {-180, 180, 180},
                          {-1e-20, 0, 0},  {-725, 355, -5},  {359.5, 359.5, -0.5}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(normalizeDegrees(c.in), c.normalized) << c.in;
        EXPECT_DOUBLE_EQ(normalizeDegreesSigned(c.in), c.signedNormalized) << c.in;
        const double n = normalizeDegrees(c.in);
        // Guards the open upper end: -1e-20 + 360 rounds to 360 in a double, so adding a full turn
        // is not enough for tiny negative input.
        EXPECT_TRUE(n >= 0 && n < 360) << c.in;
    }

    // A range that crosses zero gets its start lowered by a full turn, 350 - 360 = -10, so that
    // start lies below end. The range from 10 to 350 is already in order and stays.
    double start = 350;
    double end = 10;
    orderAngleRange(start, end);
    EXPECT_EQ(start, -10);
    EXPECT_EQ(end, 10);
    start = 10;
    end = 350;
    orderAngleRange(start, end);
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 350);

    // The difference of 340 is folded to 360 - 340 = 20, the shorter way round.
    EXPECT_EQ(angleBetweenDirections(10, 350), 20);
    EXPECT_EQ(angleBetweenDirections(0, 180), 180);
    EXPECT_EQ(angleBetweenDirections(-170, 170), 20);
    EXPECT_EQ(angleBetweenDirections(90, 90), 0);

    EXPECT_DOUBLE_EQ(angleAtVertex(MPoint(1, 0), MPoint(0, 0), MPoint(0, 1)), 90);
    // The vertex is the middle argument. The second arm lies about 0.0057 degrees past the
    // straight line, and the smaller side, about 179.9943, is expected rather than 180.0057.
    const double nearlyStraight = angleAtVertex(MPoint(1, 0), MPoint(0, 0), MPoint(-1, -0.0001));
    EXPECT_LT(nearlyStraight, 180);
    EXPECT_GT(nearlyStraight, 179.99);
    EXPECT_DOUBLE_EQ(degreesToRadians(180), 3.141592653589793);
    EXPECT_DOUBLE_EQ(radiansToDegrees(3.141592653589793 / 2), 90);
}
