/*
 * Tests MShape as a tree that owns its children: adding, finding, taking and deleting elements,
 * deep copies, forwarding of transformations and styles, bounds, painting, and storing to an
 * archive. Many tests start from triangleFigure and rely on its fixed child order when they reach
 * nested shapes by index. Small derived classes with an extra field or a destruction counter make
 * lost class information and ownership visible. For archives, storeShape and loadShape go through
 * a tagged object, while shapeRecord spells the body by hand so that old, future and malformed
 * records can be fed in. The last test covers MThreePointAngle on its own.
 */
#include "PrimitivesTestSupport.h"

#include "DamagedLoadSupport.h"
#include "MLabel.h"
#include "MShape.h"
#include "RandomNumbers.h"

#include <QBuffer>

using namespace PrimitivesTesting;

namespace {

// A leaf of a class no shape knows, with a field of its own: copies must keep both.
class TaggedCircle : public MSimpleCircle
{
public:
    TaggedCircle(double x, double y, double r, int tag, const CString& name)
        : MSimpleCircle(x, y, r, name), tag(tag)
    {
    }
    // The covariant override builds the copy through TaggedCircle's own copy constructor, so a
    // caller holding only a MGeometryElement still gets the tag along with the class.
    TaggedCircle* clone() const override { return new TaggedCircle(*this); }
    int tag;
};

// A shape class with a field of its own.
class TaggedShape : public MShape
{
public:
    TaggedShape(const char* name, int tag) : MShape(name), tag(tag) {}
    TaggedShape* clone() const override { return new TaggedShape(*this); }
    int tag;
};

// Counts destructions, so ownership can be seen.
class CountedPoint : public MPointElement
{
public:
    explicit CountedPoint(const CString& name = CString()) : MPointElement(0, 0, name) {}
    CountedPoint(const CountedPoint& other) : MPointElement(other) {}
    ~CountedPoint() override { ++destroyed; }
    CountedPoint* clone() const override { return new CountedPoint(*this); }
    static int destroyed;
};
// Shared by the tests here, so each one that reads it sets it back to 0 first.
int CountedPoint::destroyed = 0;

MSimpleLineSegment* segment(double x1, double y1, double x2, double y2, const char* name = "")
{
    return new MSimpleLineSegment(x1, y1, x2, y2, CString(name));
}

// The figure a generator builds for triangle ABC: sides, vertex labels and the angle marks.
//   ABC
//   |- ABC Side 1, ABC Side 2 (segments)
//   |- ABC Point 1 Label, ABC Point 2 Label (labels)
//   |- ABC Marks (shape)
//      |- ABC Marks Arc (arc), ABC Point 1 Label (a point, same name as the label above)
//      |- Bracket (shape) - Bracket Part 1, Bracket Part 2
std::unique_ptr<MShape> triangleFigure()
{
    auto shape = std::make_unique<MShape>("ABC");
    shape->addElement(segment(0, 0, 1000, 0, "ABC Side 1"));
    shape->addElement(segment(1000, 0, 0, 800, "ABC Side 2"));
    shape->addElement(new MLabel("A", MPoint(0, 0), 0x44, CString("ABC Point 1 Label")));
    shape->addElement(new MLabel("B", MPoint(1000, 0), 0x44, CString("ABC Point 2 Label")));
    auto* marks = new MShape("ABC Marks");
    marks->addElement(new MSimpleArc(MPoint(0, 0), 200, 0, 40, CString("ABC Marks Arc"), false));
    marks->addElement(new MPointElement(5, 5, CString("ABC Point 1 Label")));
    auto* bracket = new MShape("Bracket");
    bracket->addElement(segment(0, 100, 100, 100, "Bracket Part 1"));
    bracket->addElement(segment(100, 0, 100, 100, "Bracket Part 2"));
    marks->addElement(bracket);
    // marks must stay the fifth child and bracket the third child of marks: the tests fetch them
    // with elementAt(4) and elementAt(2) and use static_cast, which would not notice a different
    // element there.
    shape->addElement(marks);
    return shape;
}

CString classOf(const MGeometryElement* element)
{
    return element ? element->runtimeClass()->className() : CString("null");
}

QByteArray storeShape(MShape& shape)
{
    // Storing through a CObject pointer writes the class tag ahead of the data, which is what
    // loadTagged needs to build the right class again. Calling serialize directly would leave the
    // tag out.
    return storedBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(&shape); });
}

std::unique_ptr<MShape> loadShape(const QByteArray& data)
{
    std::unique_ptr<CObject> object = loadTagged(data);
    auto* shape = dynamic_cast<MShape*>(object.get());
    // Ownership moves to the result only when the object is a shape; otherwise object still
    // deletes it and the caller gets null.
    if (shape)
        object.release();
    return std::unique_ptr<MShape>(shape);
}

// A shape written field by field: element part, schema, no children, the mode when given.
QByteArray shapeRecord(qint32 schema, const QByteArray& children, const qint32* mode)
{
    return storedBytes([&](CArchive& ar) {
        ar << qint32(1) << CString("S");
        MElementStyle().serialize(ar);
        ar << schema;
        // children brings its own count and goes in raw, so le16(0) is an empty list and a test
        // can spell lists that no real shape would store. A null mode leaves the last field out,
        // as in a schema 1 record.
        ar.writeRaw(children.constData(), children.size());
        if (mode)
            ar << *mode;
    });
}

} // namespace

TEST(ShapeTest, ConstructionAndOwnership)
{
    CountedPoint::destroyed = 0;
    {
        MShape shape(new CountedPoint, "  Figure\t\n");
        EXPECT_EQ(shape.name(), CString("Figure"));
        EXPECT_EQ(shape.count(), 1);
        EXPECT_EQ(shape.inlineAlignment(), 1);
        auto* nested = new MShape("Nested");
        nested->addElement(new CountedPoint);
        shape.addElement(nested);

        // Taken children leave the shape's care; deleted ones go at once.
        std::unique_ptr<MGeometryElement> taken(shape.takeElementAt(0));
        EXPECT_NE(taken, nullptr);
        EXPECT_EQ(CountedPoint::destroyed, 0);
        shape.addElement(new CountedPoint);
        // After the take the shape holds nested at 0 and the new point at 1, so this deletes the
        // new point and not the one inside nested.
        EXPECT_TRUE(shape.deleteElementAt(1));
        EXPECT_EQ(CountedPoint::destroyed, 1);
        EXPECT_EQ(shape.count(), 1);
    }
    // The taken point and the nested one, with the shapes that held them.
    EXPECT_EQ(CountedPoint::destroyed, 3);
}

// Each of these would make the ownership a loop or give one element two owners.
TEST(ShapeTest, AddingRefusesOwnershipLoops)
{
    auto outer = std::make_unique<MShape>("Outer");
    auto* inner = new MShape("Inner");
    outer->addElement(inner);
    auto* point = new MPointElement;
    EXPECT_EQ(inner->addElement(point), point);

    // A refused add returns null and changes nothing, so the ownership stays as it was. The cases
    // are null, a shape into itself, a shape into its own child by adding and by inserting, and a
    // child that is already there.
    EXPECT_EQ(outer->addElement(nullptr), nullptr);
    EXPECT_EQ(outer->addElement(outer.get()), nullptr);
    EXPECT_EQ(inner->addElement(outer.get()), nullptr);
    EXPECT_EQ(inner->insertElement(0, outer.get()), nullptr);
    EXPECT_EQ(inner->addElement(point), nullptr);
    EXPECT_EQ(outer->count(), 1);
    EXPECT_EQ(inner->count(), 1);

    // Taking the children of a shape that holds this one is refused as well.
    inner->takeElements(*outer);
    EXPECT_EQ(outer->count(), 1);
    outer->takeElements(*outer);
    EXPECT_EQ(outer->count(), 1);
    // The other way round is a plain move.
    outer->takeElements(*inner);
    EXPECT_EQ(inner->count(), 0);
    EXPECT_EQ(outer->count(), 2);
    EXPECT_EQ(outer->elementAt(1), point);
}

TEST(ShapeTest, IndexOperations)
{
    MShape shape("S");
    auto* a = shape.addElement(new MPointElement(CString("a")));
    auto* b = shape.addElement(new MPointElement(CString("b")));
    struct Case
    {
        int index;
        const char* order; // names after inserting "x" at index
    } cases[] = {{0, "xab"}, {1, "axb"}, {2, "abx"}, {5, "abx"}, {-1, "abx"}};
    // x is deleted at the end of each round, so every case starts from ab. An index equal to the
    // count appends, and so does one outside the range: 5 and -1 both give abx.
    for (const Case& c : cases) {
        auto* x = shape.insertElement(c.index, new MPointElement(CString("x")));
        CString order;
        for (int i = 0; i < shape.count(); ++i)
            order += shape.elementAt(i)->name();
        EXPECT_EQ(order, CString(c.order)) << "index " << c.index;
        EXPECT_TRUE(shape.deleteElement(x));
    }
    EXPECT_EQ(shape.elementAt(0), a);
    EXPECT_EQ(shape.elementAt(1), b);
    // Unlike inserting, reading, taking and deleting do not bend a bad index to the end: with two
    // children, 2 and -1 yield null or false and the count stays 2.
    EXPECT_EQ(shape.elementAt(2), nullptr);
    EXPECT_EQ(shape.elementAt(-1), nullptr);
    EXPECT_EQ(shape.takeElementAt(2), nullptr);
    EXPECT_FALSE(shape.deleteElementAt(-1));
    EXPECT_EQ(shape.count(), 2);
}

TEST(ShapeTest, FindByName)
{
    const auto shape = triangleFigure();
    MShape* marks = static_cast<MShape*>(shape->elementAt(4));
    MShape* bracket = static_cast<MShape*>(marks->elementAt(2));
    struct Case
    {
        const char* name;
        bool ignoreCase;
        MGeometryElement* expected;
    } cases[] = {
        {"ABC", false, shape.get()},
        {"ABC Side 2", false, shape->elementAt(1)},
        // The label comes before the point of the same name deeper down.
        {"ABC Point 1 Label", false, shape->elementAt(2)},
        {"abc point 2 label", true, shape->elementAt(3)},
        {"abc point 2 label", false, nullptr},
        {"ABC Marks", false, marks},
        {"Bracket", false, bracket},
        {"Bracket Part 2", false, bracket->elementAt(1)},
        {"Nothing", true, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shape->findElement(CString(c.name), c.ignoreCase), c.expected) << c.name;

    // A child shape's own name is tested before its children's.
    bracket->elementAt(0)->setName(CString("Bracket"));
    EXPECT_EQ(shape->findElement(CString("Bracket"), false), bracket);
}

TEST(ShapeTest, TakeAndRemoveUnlinkFromTheDirectParent)
{
    const auto shape = triangleFigure();
    MShape* marks = static_cast<MShape*>(shape->elementAt(4));
    MShape* bracket = static_cast<MShape*>(marks->elementAt(2));

    // findElement would return the root for this name, but taking needs a parent to unlink from
    // and the root has none within its own tree, so the answer is null and all 5 children stay.
    EXPECT_EQ(shape->takeElement(CString("ABC"), false), nullptr);
    EXPECT_EQ(shape->count(), 5);

    MGeometryElement* part = bracket->elementAt(0);
    std::unique_ptr<MGeometryElement> taken(shape->takeElement(CString("bracket part 1"), true));
    EXPECT_EQ(taken.get(), part);
    EXPECT_EQ(bracket->count(), 1);
    EXPECT_EQ(marks->count(), 3);
    EXPECT_FALSE(shape->containsElement(part));

    EXPECT_EQ(shape->removeElement(shape.get()), nullptr);
    EXPECT_TRUE(shape->containsElement(shape.get()));
    MGeometryElement* deep = bracket->elementAt(0);
    EXPECT_TRUE(shape->containsElement(deep));
    std::unique_ptr<MGeometryElement> removed(shape->removeElement(deep));
    EXPECT_EQ(removed.get(), deep);
    EXPECT_EQ(bracket->count(), 0);
    EXPECT_EQ(marks->count(), 3);
    // removed still owns deep here, so the pointer is valid, but the tree no longer holds it: a
    // second removal finds nothing, and deleteElement must leave it alone or it would be freed
    // twice.
    EXPECT_EQ(shape->removeElement(deep), nullptr);
    EXPECT_FALSE(shape->deleteElement(deep));

    EXPECT_TRUE(shape->deleteElement(bracket));
    EXPECT_EQ(marks->count(), 2);
}

// Copies keep every child's own class and fields, however deep, and own their children.
TEST(ShapeTest, CopiesKeepClassesAndFields)
{
    MShape source("Source");
    source.style().setColor(0x00FF00, 200);
    source.setInlineAlignment(3);
    source.addElement(new TaggedCircle(10, 20, 30, 7, CString("T")));
    auto* group = new TaggedShape("Group", 42);
    group->addElement(new TaggedCircle(1, 2, 3, 9, CString("U")));
    group->addElement(new MLabel("x", MPoint(5, 6), 0x44, CString("L")));
    source.addElement(group);

    auto check = [&](const MShape& copy) {
        EXPECT_EQ(copy.name(), CString("Source"));
        EXPECT_TRUE(copy.style().isEqual(source.style()));
        EXPECT_EQ(copy.inlineAlignment(), 3);
        ASSERT_EQ(copy.count(), 2);
        auto* circle = dynamic_cast<TaggedCircle*>(copy.elementAt(0));
        ASSERT_NE(circle, nullptr);
        EXPECT_NE(circle, source.elementAt(0));
        EXPECT_EQ(circle->tag, 7);
        EXPECT_EQ(circle->radius(), 30);
        auto* shape = dynamic_cast<TaggedShape*>(copy.elementAt(1));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->tag, 42);
        ASSERT_EQ(shape->count(), 2);
        EXPECT_NE(shape->elementAt(0), group->elementAt(0));
        ASSERT_NE(dynamic_cast<TaggedCircle*>(shape->elementAt(0)), nullptr);
        EXPECT_EQ(static_cast<TaggedCircle*>(shape->elementAt(0))->tag, 9);
        EXPECT_EQ(classOf(shape->elementAt(1)), CString("MLabel"));
        EXPECT_EQ(shape->elementAt(1)->serializedBytes(false, -1),
                  group->elementAt(1)->serializedBytes(false, -1));
    };

    check(MShape(source));
    std::unique_ptr<MShape> clone(source.clone());
    check(*clone);

    CountedPoint::destroyed = 0;
    MShape assigned("Old");
    assigned.addElement(new CountedPoint);
    assigned = source;
    // Assigning deletes the old child at once, here the single CountedPoint; merely adding the
    // copies behind it would leave the counter at 0.
    EXPECT_EQ(CountedPoint::destroyed, 1);
    check(assigned);

    MShape holder("H");
    auto* copied = holder.addCopy(*group);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(dynamic_cast<TaggedShape*>(copied), nullptr);
    // addShapeCopy makes a plain shape of the group, with copies of its children.
    MShape* plain = holder.addShapeCopy(*group);
    EXPECT_EQ(classOf(plain), CString("MShape"));
    // TaggedShape declares no runtime class of its own, so the class name alone could not tell it
    // from MShape; the cast proves that the derived type is gone, while the children below keep
    // theirs.
    EXPECT_EQ(dynamic_cast<TaggedShape*>(plain), nullptr);
    EXPECT_EQ(plain->name(), CString("Group"));
    EXPECT_NE(dynamic_cast<TaggedCircle*>(plain->elementAt(0)), nullptr);
    EXPECT_EQ(holder.count(), 2);
}

// Copying from a shape's own descendant, or into itself, reads the source before anything goes.
TEST(ShapeTest, CopyFromOwnDescendantOrSelf)
{
    auto shape = triangleFigure();
    MShape* marks = static_cast<MShape*>(shape->elementAt(4));
    // Taken before assign, because the old children, marks among them, are replaced and the
    // pointer is no longer valid afterwards.
    const QByteArray marksBytes = marks->serializedBytes(false, -1);
    shape->assign(*marks);
    EXPECT_EQ(shape->serializedBytes(false, -1), marksBytes);

    *shape = *shape;
    EXPECT_EQ(shape->serializedBytes(false, -1), marksBytes);

    // The number of children must be fixed before appending starts, as a loop that follows the
    // growing count would never end. The 3 children become 6, each copy sitting 3 places behind
    // its source.
    shape->appendCopies(*shape);
    ASSERT_EQ(shape->count(), 6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(shape->elementAt(i), shape->elementAt(i + 3));
        EXPECT_EQ(shape->elementAt(i)->serializedBytes(false, -1),
                  shape->elementAt(i + 3)->serializedBytes(false, -1));
    }
}

// Every transformation reaches every leaf, however deep, exactly as if applied to the leaf alone.
TEST(ShapeTest, TransformationsForwarded)
{
    const MSimpleLineSegment mirror(0, 0, 300, 700);
    const std::vector<std::pair<const char*, std::function<void(MGeometryElement&)>>> operations = {
        {"scale", [](MGeometryElement& e) { e.scale(1.7); }},
        {"rotate", [](MGeometryElement& e) { e.rotate(MPoint(50, -20), 33); }},
        {"translate", [](MGeometryElement& e) { e.translate(MVector(-40, 75)); }},
        {"reflect", [&](MGeometryElement& e) { e.reflect(mirror); }},
        {"rotate3D", [](MGeometryElement& e) { e.rotate3D(100, 20, -30); }},
        {"mapToBasis",
         [](MGeometryElement& e) { e.mapToBasis(MVector(1, 0.5), MVector(-0.2, 1)); }},
    };
    for (const auto& operation : operations) {
        auto shape = triangleFigure();
        MShape* marks = static_cast<MShape*>(shape->elementAt(4));
        MShape* bracket = static_cast<MShape*>(marks->elementAt(2));
        std::vector<std::pair<MGeometryElement*, std::unique_ptr<MGeometryElement>>> leaves;
        for (MGeometryElement* leaf :
             {shape->elementAt(0), shape->elementAt(1), shape->elementAt(2), marks->elementAt(0),
              marks->elementAt(1), bracket->elementAt(1)}) {
            // Each leaf is cloned and transformed alone before the whole shape is transformed;
            // cloning afterwards would start from moved coordinates. The later comparison is by
            // bytes, so even a rounding difference between the two ways fails.
            leaves.emplace_back(leaf, leaf->clone());
            operation.second(*leaves.back().second);
        }
        operation.second(*shape);
        for (const auto& leaf : leaves)
            EXPECT_EQ(leaf.first->serializedBytes(false, -1),
                      leaf.second->serializedBytes(false, -1))
                << operation.first << " " << leaf.first->name().text();
    }
}

TEST(ShapeTest, BoundsAreTheUnionOfChildrenWithBounds)
{
    MShape empty("E");
    // Odd start values show whether a failed call leaves the outputs alone: minX is still 11 after
    // the second refusal.
    int minX = 11, maxX = 12, minY = 13, maxY = 14;
    EXPECT_FALSE(empty.bounds(0, 0, minX, maxX, minY, maxY, false));
    EXPECT_EQ(empty.size(), QSize(0, 0));
    // Children without bounds: an empty label, a polygon without points.
    empty.addElement(new MLabel(MPoint(500, 500), 0x44));
    empty.addElement(new MSimplePolygon(false, CString()));
    EXPECT_FALSE(empty.bounds(0, 0, minX, maxX, minY, maxY, false));
    EXPECT_EQ(minX, 11);

    MShape shape("S");
    // If this empty label counted, its position would pull the left edge to -9000 instead of the
    // circle's -40.
    shape.addElement(new MLabel(MPoint(-9000, 0), 0x44));
    shape.addElement(segment(100, -50, 300, 20));
    auto* nested = new MShape("N");
    nested->addElement(new MSimpleCircle(0, 200, 40));
    shape.addElement(nested);
    shape.addElement(segment(250, 10, 280, 30));
    // The first case is the plain union: the circle around (0, 200) with radius 40 gives the left
    // edge 0 - 40 = -40 and the upper edge 200 + 40 = 240, while the first segment gives 300 and
    // -50. The second case shifts the result by (10, -5).
    struct Case
    {
        int x, y;
        bool withPen;
        int minX, maxX, minY, maxY;
    } cases[] = {
        {0, 0, false, -40, 300, -50, 240},
        {10, -5, false, -30, 310, -55, 235},
        // The circle honours the pen (half of width 10), the segments do not.
        {0, 0, true, -45, 300, -50, 245},
    };
    for (const Case& c : cases) {
        expectExtent(boundsOf(shape, c.withPen, c.x, c.y), c.minX, c.maxX, c.minY, c.maxY);
    }
    // Both end units count: 300 - (-40) + 1 = 341 and 240 - (-50) + 1 = 291.
    EXPECT_EQ(shape.size(), QSize(341, 291));
}

TEST(ShapeTest, PaintingStaysInsideTheBounds)
{
    MShape shape("S");
    shape.addElement(segment(100, -200, 900, -700))->style().setWidth(20);
    auto* nested = new MShape("N");
    nested->addElement(new MSimpleCircle(1200, -1100, 300))->style().setWidth(20);
    nested->addElement(new MLabel("Label", MPoint(400, -1500), 0x44));
    shape.addElement(nested);

    const QPoint origin(60, -40);
    Extent ink;
    ASSERT_TRUE(inkExtent(render(shape, origin), ink));
    const Extent box = boundsOf(shape, true, origin.x(), origin.y());
    // Segments leave the pen out of their bounds: half the width 20, and a pixel of
    // antialiasing either way.
    const int slack = 10 + 2 * kUnitsPerPixel;
    EXPECT_GE(ink.minX, box.minX - slack);
    EXPECT_LE(ink.maxX, box.maxX + slack);
    EXPECT_GE(ink.minY, box.minY - slack);
    EXPECT_LE(ink.maxY, box.maxY + slack);
    // Every child was drawn: the ink spans from the segment's left end to the circle's right.
    EXPECT_LE(ink.minX, 160 + 20);
    EXPECT_GE(ink.maxX, 1560 - 20);
    // and down to the label centred at y -1540, below the circle's lowest point -1440.
    EXPECT_LE(ink.minY, -1540);

    RecordingPaintDevice device;
    QPainter painter(&device);
    // With true the shape is only measured: the size comes back and the device records no lines or
    // ellipses.
    EXPECT_EQ(shape.paint(&painter, origin, true), shape.size());
    EXPECT_TRUE(device.lines().isEmpty());
    EXPECT_TRUE(device.ellipses().isEmpty());
    EXPECT_EQ(MShape("E").paint(&painter, origin, false), QSize(0, 0));
}

// The shape's left edge lands on pos.x and its upper edge on pos.y.
TEST(ShapeTest, PaintAtBottomLeft)
{
    MShape shape("S");
    shape.addElement(segment(100, 20, 300, 80));
    shape.addElement(segment(150, -40, 200, 50));
    RecordingPaintDevice device;
    QPainter painter(&device);
    // The bounds are x 100 to 300 and y -40 to 80, so everything moves by 500 - 100 = 400 and 600
    // - 80 = 520. The first segment's y of 20 and 80 become 540 and 600; the size is 201 by 121
    // with both ends counted.
    EXPECT_EQ(shape.paintAtBottomLeft(&painter, QPoint(500, 600), false), QSize(201, 121));
    ASSERT_EQ(device.lines().size(), 2);
    EXPECT_EQ(device.lines()[0], QLineF(500, 540, 700, 600));
    EXPECT_EQ(device.lines()[1], QLineF(550, 480, 600, 570));
}

TEST(ShapeTest, DrawInlineByAlignmentMode)
{
    struct Case
    {
        // Modes 1 and 7 hang the shape below pos: the largest y, 300, lands on 1000, so y = 0 is
        // at 700 and the descent equals the height. Mode 2 stands the shape on pos, with 1000 -
        // 120 = 880. Mode 3 leaves y = 0 on pos, and the height of a line floating above it is
        // reckoned from there: 300 + 5 = 305.
        int mode;
        double minY, maxY;
        int height, descent;
        int originY; // where the shape's y = 0 is painted, for pos.y = 1000
    } cases[] = {
        // On the baseline (mode 3) the line's ink counts too: half its pen of 10 above its top.
        {1, 120, 300, 181, 181, 700}, {3, 120, 300, 305, 0, 1000},     {2, 120, 300, 181, 0, 880},
        {3, -50, 300, 356, 50, 1000}, {3, -300, -120, 300, 300, 1000}, {7, -50, 300, 351, 351, 700},
    };
    for (const Case& c : cases) {
        MShape shape("S");
        shape.setInlineAlignment(c.mode);
        shape.addElement(segment(20, c.minY, 120, c.maxY));
        RecordingPaintDevice device;
        QPainter painter(&device);
        QPoint pos(400, 1000);
        MExtent out;
        // The measuring pass must leave pos alone and draw nothing, so that the same pos can go
        // into the drawing pass after it.
        shape.drawInline(out, &painter, pos, true);
        EXPECT_EQ(pos, QPoint(400, 1000));
        EXPECT_TRUE(device.lines().isEmpty());
        shape.drawInline(out, &painter, pos, false);
        EXPECT_EQ(out.width(), 101) << "mode " << c.mode;
        EXPECT_EQ(out.height(), c.height) << "mode " << c.mode << " minY " << c.minY;
        EXPECT_EQ(out.descent(), c.descent) << "mode " << c.mode << " minY " << c.minY;
        // x runs from 20 to 120, 101 units with both ends counted; pos moves on by that width, 400
        // + 101 = 501, and its y stays. The line's left end is painted at the old pos.x, so the 20
        // units in front of it are dropped.
        EXPECT_EQ(pos, QPoint(501, 1000));
        ASSERT_EQ(device.lines().size(), 1);
        EXPECT_EQ(device.lines()[0].p1(), QPointF(400, c.originY + c.minY)) << "mode " << c.mode;
    }
}

TEST(ShapeTest, StylePropagationAndLineWidths)
{
    auto shape = triangleFigure();
    MShape* marks = static_cast<MShape*>(shape->elementAt(4));
    MShape* bracket = static_cast<MShape*>(marks->elementAt(2));
    const MElementStyle answer = MElementStyle::answerStyle();
    shape->setStyle(answer);
    for (MGeometryElement* e : {shape->elementAt(0), shape->elementAt(3), marks->elementAt(1),
                                static_cast<MGeometryElement*>(bracket), bracket->elementAt(1)})
        EXPECT_TRUE(e->style().isEqual(answer)) << e->name().text();

    bracket->style().setWidth(15);
    bracket->elementAt(0)->style().setWidth(15);
    shape->scaleLineWidths(1.0);
    EXPECT_EQ(bracket->elementAt(0)->style().width(), 15);
    shape->scaleLineWidths(0.5);
    // The factor 1 above changed nothing; now 15 * 0.5 = 7.5 is rounded up to the whole width 8.
    EXPECT_EQ(bracket->elementAt(0)->style().width(), 8);
    EXPECT_EQ(bracket->elementAt(1)->style().width(), 8); // 15 from the answer style
    EXPECT_EQ(bracket->style().width(), 15);              // shapes keep their own
    EXPECT_EQ(shape->style().width(), 15);
}

// Leaves of the spared colour keep it; shapes and label texts take the new colour regardless.
TEST(ShapeTest, SetColorWithException)
{
    const int spared = 0x0000FF;
    const int rgb = 0x00AA00;
    MShape shape("S");
    shape.style().setColor(spared);
    auto* keep = shape.addElement(segment(0, 0, 10, 10));
    keep->style().setColor(spared, 100);
    auto* change = shape.addElement(segment(0, 0, 20, 20));
    change->style().setColor(0x123456, 100);
    auto* label = static_cast<MLabel*>(shape.addElement(new MLabel("A", MPoint(0, 0), 0x44)));
    label->style().setColor(spared);
    auto* nested = new MShape("N");
    nested->style().setColor(spared, 50);
    nested->addElement(segment(0, 0, 30, 30))->style().setColor(spared);
    shape.addElement(nested);

    // The expected label is a copy on which only setTextColor is called, so the byte comparison
    // further down also catches any other change to the label.
    MLabel expectedLabel(*label);
    expectedLabel.setTextColor(rgb);

    // The last argument lets a leaf keep its alpha: change stays at 100. Shapes do not follow it,
    // so nested goes from 50 to 255.
    shape.setColor(rgb, &spared, true);
    EXPECT_EQ(shape.style().colorRef(), rgb);
    EXPECT_EQ(keep->style().colorRef(), spared);
    EXPECT_EQ(change->style().colorRef(), rgb);
    EXPECT_EQ(change->style().color().alpha(), 100);
    EXPECT_EQ(nested->style().colorRef(), rgb);
    EXPECT_EQ(nested->style().color().alpha(), 255);
    EXPECT_EQ(nested->elementAt(0)->style().colorRef(), spared);
    EXPECT_EQ(label->serializedBytes(false, -1), expectedLabel.serializedBytes(false, -1));

    // Without a spared colour the leaves skipped above change as well, and false resets the alpha,
    // so keep goes from 100 to 255.
    shape.setColor(0x0000AB, nullptr, false);
    EXPECT_EQ(keep->style().colorRef(), 0x0000AB);
    EXPECT_EQ(keep->style().color().alpha(), 255);
    EXPECT_EQ(nested->elementAt(0)->style().colorRef(), 0x0000AB);
}

TEST(ShapeTest, DescribeListsChildrenIndented)
{
    MShape shape("S");
    auto* nested = new MShape("N");
    nested->addElement(segment(0, 0, 1, 1, "AB"));
    shape.addElement(nested);
    const QStringList lines = QString(shape.describe(0).text()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Each level of nesting puts one more bar in front: none for S, one for N, two for AB. Only
    // the start of each line is compared, so the rest of the description may vary.
    EXPECT_TRUE(lines[0].startsWith(" S (MShape)\t *")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(" | N (MShape)\t *")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(" | | AB (MSimpleLineSegment)\t [")) << lines[2].toStdString();
}

TEST(ShapeTest, ArchiveRoundTripWithMixedChildren)
{
    auto shape = triangleFigure();
    shape->setInlineAlignment(3);
    shape->addElement(new MSimpleCircle(5, 6, 7, CString("C")));
    shape->addElement(new MSimplePolyLine(CString("Z")));
    const QByteArray bytes = storeShape(*shape);
    const auto loaded = loadShape(bytes);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->inlineAlignment(), 3);
    // Storing the loaded shape again must give the same bytes, which covers the stored fields at
    // every depth; the class list below helps to say which child went wrong.
    EXPECT_EQ(storeShape(*loaded), bytes);

    const char* classes[] = {
        "MSimpleLineSegment", "MSimpleLineSegment", "MLabel", "MLabel", "MShape",
        "MSimpleCircle",      "MSimplePolyLine"};
    ASSERT_EQ(loaded->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(classOf(loaded->elementAt(i)), CString(classes[i])) << i;
    auto* marks = static_cast<MShape*>(loaded->elementAt(4));
    EXPECT_EQ(classOf(marks->elementAt(0)), CString("MSimpleArc"));
    EXPECT_EQ(classOf(marks->elementAt(1)), CString("MPointElement"));
    EXPECT_EQ(classOf(marks->elementAt(2)), CString("MShape"));
    EXPECT_EQ(loaded->findElement(CString("Bracket Part 2"), false)->name(),
              CString("Bracket Part 2"));
}

TEST(ShapeTest, SchemaVersions)
{
    const qint32 mode = 2;
    MShape v2;
    loadInto(v2, shapeRecord(2, le16(0), &mode));
    EXPECT_EQ(v2.inlineAlignment(), 2);
    EXPECT_EQ(v2.name(), CString("S"));

    MShape v1;
    // 3 is set first so that the 1 afterwards can only come from loading: a schema 1 record has no
    // mode, and the shape must fall back to 1 instead of keeping what it had.
    v1.setInlineAlignment(3);
    loadInto(v1, shapeRecord(1, le16(0), nullptr));
    EXPECT_EQ(v1.inlineAlignment(), 1);

    MShape v3;
    EXPECT_THROW(loadInto(v3, shapeRecord(3, le16(0), &mode)), MLoadingFutureVersionException);
}

TEST(ShapeTest, DamagedStreamsThrowTheArchiveFault)
{
    auto shape = triangleFigure();
    const QByteArray bytes = storeShape(*shape);

    // Cut anywhere.
    for (int cut = 0; cut < bytes.size(); ++cut)
        EXPECT_THROW(loadShape(bytes.left(cut)), MArchiveException) << "cut at " << cut;

    // Whatever the flipped byte, loading ends in the archive fault or in the very shape the bytes
    // spell.
    const auto load = [](CArchive& ar) {
        CObject* object = nullptr;
        ar >> object;
        return std::unique_ptr<CObject>(object);
    };
    const auto save = [](std::unique_ptr<CObject>& object) {
        return storedBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(object.get()); });
    };
    const quint32 seed = 20240607;
    // A fixed seed makes the 300 damaged copies the same on each run, and the message names seed
    // and round so that a failure can be repeated.
    threadSrand(seed);
    for (int round = 0; round < 300; ++round)
        EXPECT_TRUE(loadsFaultOrAValidObject(damagedCopy(bytes, 1), load, save))
            << "seed " << seed << ", round " << round;
}

TEST(ShapeTest, ChildListsAcceptOnlyNewElements)
{
    const qint32 mode = 1;
    // Archive indexes: 1 the MShape class, 2 the shape, 3 the next new class, 4 its object.
    const QByteArray point =
        newClassTag(1, "MPointElement") + MPointElement(CString("P")).serializedBytes(false, -1);
    // The bare tags in these lists are archive indexes. le16(2) points at the shape still being
    // loaded, le16(4) at the point just loaded, since its class took 3, and le16(1) at the MShape
    // class, which is no object. Accepting the first two would make a shape its own child or list
    // one element twice.
    struct Case
    {
        const char* what;
        // The list starts with its count, and FFFF there is the escape for a 32-bit count. A count
        // of 3 with no list behind it runs into the bytes of mode, which are no children.
        QByteArray children;
        bool loads;
    } cases[] = {
        {"one new child", le16(1) + point, true},
        {"huge count", hexBytes("FFFF") + le32(0x7FFFFFFF), false},
        {"count beyond the data", le16(3), false},
        {"the shape as its own child", le16(1) + le16(2), false},
        {"an earlier child again", le16(2) + point + le16(4), false},
        {"a class tag as an object", le16(1) + le16(1), false},
        {"no figure element", le16(1) + newClassTag(1, "MPoint") + le32(1) + QByteArray(16, 0),
         false},
    };
    for (const Case& c : cases) {
        // MShape has to be the first class in the stream: that gives it index 1 and the shape
        // index 2, on which the tags above rest.
        const QByteArray record = newClassTag(1, "MShape") + shapeRecord(2, c.children, &mode);
        if (c.loads) {
            const auto loaded = loadShape(record);
            ASSERT_NE(loaded, nullptr) << c.what;
            EXPECT_EQ(classOf(loaded->elementAt(0)), CString("MPointElement"));
        } else {
            EXPECT_THROW(loadShape(record), MArchiveException) << c.what;
        }
    }
}

// Nesting deeper than any figure ends in the archive fault, not in a stack overflow.
TEST(ShapeTest, ArchiveDeepNestingRefused)
{
    auto root = std::make_unique<MShape>("0");
    MShape* tip = root.get();
    // Together with the root this makes a chain of 2000 shapes. Storing it is expected to work;
    // the refusal comes when loading.
    for (int depth = 1; depth < 2000; ++depth) {
        auto* next = new MShape;
        tip->addElement(next);
        tip = next;
    }
    const QByteArray bytes = storeShape(*root);
    EXPECT_THROW(loadShape(bytes), MArchiveException);
}

// The flag follows the clockwise sweep from the first arm to the second.
TEST(ShapeTest, ThreePointAngleRecord)
{
    // With y upwards, the first case goes clockwise from 0 degrees to 90 the long way, 270, and
    // the second, with the arms exchanged, the short way, 90. A straight angle of 180 already sets
    // the flag. In the last case the arms point to 90 and 30 degrees, seen from (10, 10), so the
    // sweep is 60.
    struct Case
    {
        MPoint armA, vertex, armB;
        int reflex;
        double measure;
    } cases[] = {
        {{1, 0}, {0, 0}, {0, 1}, 1, 270},
        {{0, 1}, {0, 0}, {1, 0}, 0, 90},
        {{-1, 0}, {0, 0}, {1, 0}, 1, 180},
        {{15, 10}, {10, 10}, {10, 20}, 1, 270},
        {{10, 20}, {10, 10}, {10 + std::sqrt(3.0), 11}, 0, 60},
    };
    for (const Case& c : cases) {
        const MThreePointAngle angle(c.armA, c.vertex, c.armB);
        EXPECT_EQ(angle.reflex, c.reflex) << c.armA.x << "," << c.armA.y;
        EXPECT_NEAR(angle.measure(), c.measure, 1e-9) << c.armA.x << "," << c.armA.y;
    }

    // The fourth argument sets the flag directly instead of deriving it from the sweep, which for
    // these arms would be 270 and give 1.
    const MThreePointAngle a(MPoint(2, 0), MPoint(0, 0), MPoint(0, 3), 0);
    // Equality looks at the directions of the arms, not their length or order: (0, 5) and (7, 0)
    // lie on the same rays as (0, 3) and (2, 0). A different flag, vertex or direction breaks it,
    // as the next three lines show.
    EXPECT_TRUE(a.isEqual(MThreePointAngle(MPoint(0, 5), MPoint(0, 0), MPoint(7, 0), 0)));
    EXPECT_FALSE(a.isEqual(MThreePointAngle(MPoint(2, 0), MPoint(0, 0), MPoint(0, 3), 1)));
    EXPECT_FALSE(a.isEqual(MThreePointAngle(MPoint(2, 1), MPoint(0, 1), MPoint(0, 3), 0)));
    EXPECT_FALSE(a.isEqual(MThreePointAngle(MPoint(2, 0), MPoint(0, 0), MPoint(-1, 3), 0)));
    MThreePointAngle b;
    b = a;
    EXPECT_TRUE(b.set(a.armB, a.vertex, a.armA, 0).isEqual(a));
}
