/*
 * Exercises a segment group: a shape whose base line is one of its own children and whose arrows,
 * marks, ticks, dots and extensions are appended after it. The tests cover measurements passed on
 * to the base, the geometry of each kind of decoration, and what remains when there is no base.
 * Further tests copy, delete and archive such groups to confirm that the base is always found in
 * the group's own child list. Decorations are read back by index, so the expected numbers also fix
 * the order in which they are added.
 */
#include "PrimitivesTestSupport.h"

#include "MLabel.h"
#include "MLineSegment.h"
#include "MShape.h"

#include <memory>

using namespace PrimitivesTesting;

namespace {

// The segment most cases draw on: (0, 0) to (1000, 0), named AB.
MLineSegment axisSegment()
{
    return MLineSegment(0, 0, 1000, 0, CString("AB"));
}

// Null when the child at that index has another type, which turns a changed child order into a
// failed check.
template <typename T> T* childAs(const MShape& shape, int index)
{
    return dynamic_cast<T*>(shape.elementAt(index));
}

// An index out of range records a failure but does not stop the test; the caller then goes on with
// a default point.
MPoint vertex(const MSimplePolygon& polygon, int index)
{
    MPoint p;
    EXPECT_TRUE(polygon.pointAt(index, p)) << index;
    return p;
}

} // namespace

TEST(LineSegmentTest, GroupHoldsTheNamedBase)
{
    const MLineSegment ab = axisSegment();
    // The group's name is the base's name plus " Group". Without a base name it is just "Group",
    // with no leading space, as checked below.
    EXPECT_EQ(ab.name(), CString("AB Group"));
    ASSERT_EQ(ab.count(), 1);
    ASSERT_TRUE(ab.hasBase());
    EXPECT_EQ(ab.baseSegment(), ab.elementAt(0));
    EXPECT_EQ(ab.baseSegment()->name(), CString("AB"));

    const MLineSegment unnamed(MPoint(1, 2), MPoint(3, 4), CString());
    EXPECT_EQ(unnamed.name(), CString("Group"));
    EXPECT_EQ(unnamed.baseSegment()->name(), CString());
    expectPoint(unnamed.endPoint(), 3, 4);
}

TEST(LineSegmentTest, ForwardsMeasurementsToTheBase)
{
    MLineSegment ab(0, 0, 1000, 0, CString("AB"));
    expectPoint(ab.midpoint(), 500, 0);
    // The parameter is not clamped to 0..1; values outside it continue along the line past either
    // end.
    expectPoint(ab.pointAt(1.5), 1500, 0);
    expectPoint(ab.pointAt(-0.25), -250, 0);
    EXPECT_DOUBLE_EQ(ab.length(), 1000);
    expectPoint(ab.direction(), 1, 0);
    // Distance is measured to the endless line: the point lies 1000 past the end, yet the result
    // is 30. footOf below behaves the same way, while containsPoint stops at the ends.
    EXPECT_DOUBLE_EQ(ab.distanceTo(MPoint(2000, -30)), 30);
    // 1 stands for the left side of the direction from start to end, 0 for the right.
    EXPECT_EQ(ab.sideOf(MPoint(10, 5)), 1);
    EXPECT_EQ(ab.sideOf(MPoint(10, -5)), 0);
    EXPECT_TRUE(ab.containsPoint(MPoint(400, 0)));
    EXPECT_FALSE(ab.containsPoint(MPoint(1400, 0)));
    expectPoint(ab.reflectPoint(MPoint(3, 4)), 3, -4);
    expectPoint(ab.footOf(MPoint(1200, 77)), 1200, 0);

    // Positive amounts lengthen and negative ones shorten: the start goes from 0 to -100 and the
    // end from 1000 to 800.
    ab.extendStart(100);
    ab.extendEnd(-200);
    expectPoint(ab.startPoint(), -100, 0);
    expectPoint(ab.endPoint(), 800, 0);
    ab.swapEnds();
    expectPoint(ab.startPoint(), 800, 0);
    // Both ends are replaced, so from here on the base is the vertical line x = 0, running from y
    // = 500 down to -500.
    ab.setStartPoint(MPoint(0, 500));
    ab.setEndPoint(MPoint(0, -500));

    // The crossing is reported only when the two bases meet; out stays untouched otherwise.
    const MLineSegment across(-100, 0, 100, 0, CString());
    // The endless line through this one would cross x = 0 at (0, 10), but the segment itself
    // starts at x = 200, so it must not count as a crossing.
    const MLineSegment beside(200, 10, 300, 10, CString());
    MPoint out(-7, -7);
    EXPECT_TRUE(ab.intersect(across, out));
    expectPoint(out, 0, 0);
    // The successful call above wrote to out, so the marker is restored before testing that a miss
    // leaves it alone.
    out = MPoint(-7, -7);
    EXPECT_FALSE(ab.intersect(beside, out));
    expectPoint(out, -7, -7, 0);
}

TEST(LineSegmentTest, WithoutBaseEverythingDegenerates)
{
    MLineSegment group{CString("XY")};
    EXPECT_EQ(group.name(), CString("XY Group"));
    EXPECT_EQ(group.count(), 0);
    EXPECT_FALSE(group.hasBase());
    expectPoint(group.startPoint(), 0, 0, 0);
    expectPoint(group.pointAt(0.5), 0, 0, 0);
    expectPoint(group.direction(), 0, 0, 0);
    EXPECT_EQ(group.length(), 0);
    // False even for the origin, although startPoint reports the origin: a missing base contains
    // no point at all.
    EXPECT_FALSE(group.containsPoint(MPoint()));
    EXPECT_EQ(group.sideOf(MPoint(0, 5)), 0);
    MPoint out(-7, -7);
    EXPECT_FALSE(group.intersect(axisSegment(), out));
    // Changes without a base are dropped silently and must not create one; the child count checked
    // below stays 0.
    group.extendEnd(50);
    group.setStartPoint(MPoint(5, 5));

    EXPECT_EQ(group.addStartArrow(1.0, true), nullptr);
    EXPECT_EQ(group.addArrows(1.0, false), nullptr);
    EXPECT_EQ(group.addStartExtension(100), nullptr);
    EXPECT_EQ(group.addEndExtension(100), nullptr);
    group.addMarks(2, 0.5, 1.0, MVector(), 0);
    group.addTicks(2, 0.5, 1.0, 0, MVector());
    EXPECT_EQ(group.count(), 0);

    // A dot needs no base: it stands at the origin.
    MPointElement* dot = group.addEndPoint(0);
    expectPoint(dot->location(), 0, 0, 0);
    // The end counts as point 2 even when it is the first dot added.
    EXPECT_EQ(dot->name(), CString("XY Group Point 2"));
    // A segment added later is a decoration, not a base.
    group.addElement(new MSimpleLineSegment(0, 0, 5, 5));
    // The dot already took index 0, so this segment sits at index 1.
    EXPECT_FALSE(group.hasBase());
}

TEST(LineSegmentTest, ArrowheadsStandBeyondOrInsideTheEnds)
{
    struct Case
    {
        bool atStart;
        bool trim;
        double tipX;
        double baseStartX;
        double baseEndX;
        const char* name;
    };
    // Width 10: the tip stands 17.5 beyond the line; trimming moves the line 35.5 inward.
    const Case cases[] = {
        {true, false, -17.5, 0, 1000, "AB Group Point 1 Arrow"},
        {true, true, 18, 35.5, 1000, "AB Group Point 1 Arrow"},
        {false, false, 1017.5, 0, 1000, "AB Group Point 2 Arrow"},
        {false, true, 982, 0, 964.5, "AB Group Point 2 Arrow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(c.trim ? " trimmed" : ""));
        MLineSegment ab = axisSegment();
        MSimplePolygon* head =
            c.atStart ? ab.addStartArrow(1.0, c.trim) : ab.addEndArrow(1.0, c.trim);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(ab.elementAt(1), head);
        EXPECT_EQ(head->name(), CString(c.name));
        EXPECT_TRUE(head->isFilled());
        expectPoint(vertex(*head, 0), c.tipX, 0, 1e-9);
        // The notch lies 64 behind the tip, away from the segment's outside.
        expectPoint(vertex(*head, 3), c.tipX + (c.atStart ? 64 : -64), 0, 1e-9);
        // Both ends are checked in every case, so trimming one end must leave the other where it
        // was.
        expectPoint(ab.startPoint(), c.baseStartX, 0, 1e-9);
        expectPoint(ab.endPoint(), c.baseEndX, 0, 1e-9);
    }

    // A wider line puts the tip farther out; both arrows come in start, end order.
    MLineSegment wide = axisSegment();
    // Twice the width doubles the tip's distance from 17.5 to 35, and the arrow scale of 0.5 does
    // not reduce it.
    wide.baseSegment()->style().setWidth(20);
    // Of the two heads it adds, the call returns the one at the end, which is the last child.
    MSimplePolygon* end = wide.addArrows(0.5, false);
    ASSERT_EQ(wide.count(), 3);
    EXPECT_EQ(wide.elementAt(2), end);
    expectPoint(vertex(*childAs<MSimplePolygon>(wide, 1), 0), -35, 0, 1e-9);
    expectPoint(vertex(*end, 0), 1035, 0, 1e-9);
}

TEST(LineSegmentTest, ParallelMarksPointTheSameWayWhicheverEndComesFirst)
{
    const MLineSegment drawnForward = axisSegment();
    const MLineSegment drawnBackward(1000, 0, 0, 0, CString("AB"));
    // Both drawings share one set of expected tips, so the result must not depend on which end is
    // the start.
    for (const MLineSegment* source : {&drawnForward, &drawnBackward}) {
        MLineSegment ab(*source);
        // A zero vector leaves the choice of direction to the segment.
        ab.addMarks(2, 0.5, 1.0, MVector(0, 0), 0x00FF00);
        ASSERT_EQ(ab.count(), 3);
        // The tips are 115 apart and their middle, 528.75, lies 28.75 ahead of the centre point,
        // because the tip is the foremost corner of a chevron and not its middle.
        const double tips[] = {471.25, 586.25};
        for (int i = 0; i < 2; ++i) {
            const auto* mark = childAs<MSimplePolygon>(ab, i + 1);
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->name(), CString(i == 0 ? "AB Group Mark 1" : "AB Group Mark 2"));
            expectPoint(vertex(*mark, 0), tips[i], 0, 1e-9);
            // The other two corners lie behind the tip: the chevron points toward +x.
            EXPECT_LT(vertex(*mark, 1).x, tips[i]);
            EXPECT_LT(vertex(*mark, 2).x, tips[i]);
            EXPECT_EQ(mark->style().colorRef(), 0x00FF00);
            EXPECT_EQ(mark->style().color().alpha(), 255);
        }
    }

    // A given direction is used as it is and its length scales the step; a vertical segment
    // drawn downward gets marks pointing up.
    MLineSegment ab = axisSegment();
    // The length 2 doubles both numbers: the step becomes 230 and the lead 57.5, both toward -x.
    // The first tip is at 500 + 230 - 57.5 = 672.5 and the third at 500 - 230 - 57.5 = 212.5.
    ab.addMarks(3, 0.5, 1.0, MVector(-2, 0), 0);
    expectPoint(vertex(*childAs<MSimplePolygon>(ab, 1), 0), 672.5, 0, 1e-9);
    expectPoint(vertex(*childAs<MSimplePolygon>(ab, 3), 0), 212.5, 0, 1e-9);
    MLineSegment down(0, 1000, 0, 0, CString("CD"));
    down.addMarks(1, 0.5, 1.0, MVector(), 0);
    // The tip leads the centre at y = 500, so a value above 500 shows that the mark points up,
    // against the drawing direction.
    EXPECT_GT(vertex(*childAs<MSimplePolygon>(down, 1), 0).y, 500);
}

TEST(LineSegmentTest, TicksAreCentredOnThePoint)
{
    struct Case
    {
        int count;
        double t;
        std::vector<double> centres;
    };
    // Ticks are 70 apart and the row is centred on the point: an odd count puts one on the point
    // itself, an even count straddles it at 35 to each side, as in 465 and 535.
    const Case cases[] = {
        {3, 0.5, {430, 500, 570}},
        {2, 0.5, {465, 535}},
        {1, 0.25, {250}},
        {0, 0.5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        MLineSegment ab = axisSegment();
        ab.addTicks(c.count, c.t, 1.0, 0xFF, MVector());
        // The base is child 0, so tick i is child i + 1; a count of zero leaves the base alone.
        ASSERT_EQ(ab.count(), 1 + c.count);
        for (int i = 0; i < c.count; ++i) {
            const auto* tick = childAs<MSimpleLineSegment>(ab, i + 1);
            ASSERT_NE(tick, nullptr);
            CString expected;
            expected.format("AB Group Tick %i", i + 1);
            EXPECT_EQ(tick->name(), expected);
            expectPoint(tick->midpoint(), c.centres[size_t(i)], 0, 1e-9);
            // Across the segment, 130 long.
            EXPECT_NEAR(std::fabs(tick->startPoint().x - tick->endPoint().x), 0, 1e-9);
            EXPECT_NEAR(tick->length(), 130, 1e-9);
            EXPECT_EQ(tick->style().colorRef(), 0xFF);
        }
    }
    MLineSegment ab = axisSegment();
    // Marks follow the same rule as ticks for a count of zero.
    ab.addMarks(0, 0.5, 1.0, MVector(), 0);
    EXPECT_EQ(ab.count(), 1);
}

TEST(LineSegmentTest, DotsAndExtensions)
{
    MLineSegment ab = axisSegment();
    ab.baseSegment()->style().setWidth(15);
    // The group's style is set apart from the base's so that the extensions can be shown to carry
    // both. It has to happen before they are created, since they take the styles at that moment.
    ab.style().setColor(0x123456, 255);

    // A width of 0 selects the default dot of 72; any other width, like the 90 below, is kept.
    MPointElement* plain = ab.addPointAt(0.25, 0, CString("P"));
    MPointElement* wide = ab.addPointAt(0.75, 90, CString("Q"));
    expectPoint(plain->location(), 250, 0);
    EXPECT_EQ(plain->style().width(), 72);
    EXPECT_EQ(wide->style().width(), 90);
    EXPECT_EQ(plain->name(), CString("P"));
    // Adds the start dot and then the end dot, as children 3 and 4 after the base and the two dots
    // above, and returns the second.
    MPointElement* last = ab.addEndPoints(0);
    EXPECT_EQ(childAs<MPointElement>(ab, 3)->name(), CString("AB Group Point 1"));
    EXPECT_EQ(last->name(), CString("AB Group Point 2"));
    expectPoint(last->location(), 1000, 0);

    // Extensions overlap the segment by 10 and carry both of its styles, as separate children.
    MLineSegment* before = ab.addStartExtension(300);
    MLineSegment* after = ab.addEndExtension(200);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    expectPoint(before->startPoint(), 10, 0);
    // The start extension runs outward, from 10 inside the segment to 300 beyond it, so its
    // direction is opposite to that of the segment.
    expectPoint(before->endPoint(), -300, 0);
    expectPoint(after->startPoint(), 990, 0);
    expectPoint(after->endPoint(), 1200, 0);
    EXPECT_EQ(before->name(), CString("Group"));
    EXPECT_TRUE(before->style().isEqual(ab.style()));
    EXPECT_TRUE(after->baseSegment()->style().isEqual(ab.baseSegment()->style()));
    // The styles match but the line objects must differ: each group owns and deletes its own
    // children.
    EXPECT_NE(after->baseSegment(), ab.baseSegment());
    // Adding an extension leaves the segment's own end where it was, unlike extendEnd.
    expectPoint(ab.endPoint(), 1000, 0);
}

TEST(LineSegmentTest, CopiesOwnTheirBase)
{
    MLineSegment ab = axisSegment();
    ab.addArrows(1.0, false);
    ab.addTicks(2, 0.5, 1.0, 0, MVector());

    const MLineSegment copy(ab);
    std::unique_ptr<MLineSegment> cloned(ab.clone());
    // The target starts with a different base and more ticks than the source, so anything
    // assignment failed to clear would show in the name or the count.
    MLineSegment assigned(0, 0, 1, 1, CString("Z"));
    assigned.addTicks(3, 0.5, 1.0, 0, MVector());
    assigned = ab;
    for (const MLineSegment* c : {&copy, static_cast<const MLineSegment*>(cloned.get()),
                                  static_cast<const MLineSegment*>(&assigned)}) {
        EXPECT_EQ(c->name(), CString("AB Group"));
        EXPECT_EQ(c->count(), ab.count());
        ASSERT_TRUE(c->hasBase());
        // The base must be the copy's own child 0. A copied pointer would still refer to the
        // original's line, which the next check rules out.
        EXPECT_EQ(c->baseSegment(), c->elementAt(0));
        EXPECT_NE(c->baseSegment(), ab.baseSegment());
        EXPECT_TRUE(c->isEqualShape(ab));
    }
    // Changing the original after copying shows that the copy does not share its base.
    ab.setEndPoint(MPoint(5, 5));
    expectPoint(copy.endPoint(), 1000, 0);

    // A shape copies a segment child as a segment, with its own base.
    MShape figure("F");
    figure.addElement(new MLineSegment(ab));
    const MShape figureCopy(figure);
    // The cast succeeds only if the shape kept the child's real class; a child copied as a plain
    // shape would no longer have a base.
    const auto* segmentCopy = dynamic_cast<const MLineSegment*>(figureCopy.elementAt(0));
    ASSERT_NE(segmentCopy, nullptr);
    EXPECT_EQ(segmentCopy->baseSegment(), segmentCopy->elementAt(0));
}

// The base is read from the child list, so a base deleted through the shape's own operations
// leaves no dangling pointer behind.
TEST(LineSegmentTest, DanglingBaseAfterDelete)
{
    MLineSegment ab = axisSegment();
    ab.addPointAt(0.5, 0, CString("M"));
    // The dot moves to index 0 when the base goes, and it must not be mistaken for one;
    // measurements then fall back to those of an empty group.
    ASSERT_TRUE(ab.deleteElementAt(0));
    EXPECT_EQ(ab.baseSegment(), nullptr);
    EXPECT_EQ(ab.length(), 0);
    EXPECT_EQ(ab.addEndArrow(1.0, true), nullptr);

    MLineSegment taken = axisSegment();
    // Taking an element out hands its ownership to the caller, so it is held in a unique_ptr here.
    std::unique_ptr<MGeometryElement> base(taken.takeElement(CString("AB"), false));
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(taken.hasBase());
}

TEST(LineSegmentTest, ArchiveRoundTripKeepsDecorationsAndBase)
{
    // Adds one of nearly every kind of child, including a nested segment group and a label, so
    // that the archive has to restore several classes in one list.
    MLineSegment ab = axisSegment();
    ab.baseSegment()->style().setWidth(20);
    ab.addArrows(1.0, true);
    ab.addMarks(2, 0.5, 1.0, MVector(), 0xFF);
    ab.addTicks(1, 0.25, 1.0, 0, MVector());
    ab.addEndPoints(90);
    ab.addEndExtension(300);
    ab.addElement(new MLabel("AB", MPoint(500, 60), 0x44, CString("AB Label")));
    // This value belongs to the group itself, not to a child, so comparing the children alone
    // would not notice its loss.
    ab.setInlineAlignment(2);

    const QByteArray stored = storeTagged(ab);
    // The object comes back as a bare CObject whose class is taken from the stored data, so the
    // cast also checks that the class was recorded.
    std::unique_ptr<CObject> object = loadTagged(stored);
    auto* loaded = dynamic_cast<MLineSegment*>(object.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name(), CString("AB Group"));
    EXPECT_EQ(loaded->count(), ab.count());
    EXPECT_EQ(loaded->inlineAlignment(), 2);
    ASSERT_TRUE(loaded->hasBase());
    EXPECT_EQ(loaded->baseSegment(), loaded->elementAt(0));
    EXPECT_EQ(loaded->baseSegment()->style().width(), 20);
    EXPECT_TRUE(loaded->isEqualShape(ab));
    for (int i = 0; i < ab.count(); ++i) {
        EXPECT_EQ(loaded->elementAt(i)->runtimeClass(), ab.elementAt(i)->runtimeClass()) << i;
        EXPECT_EQ(loaded->elementAt(i)->name(), ab.elementAt(i)->name()) << i;
    }
    // The extension was added just before the label, which makes it the second child from the end.
    auto* extension = dynamic_cast<MLineSegment*>(loaded->elementAt(ab.count() - 2));
    ASSERT_NE(extension, nullptr);
    EXPECT_TRUE(extension->hasBase());
    // Storing the loaded object again must give identical bytes, which catches a field that is
    // written but not read back, even if the checks above miss it.
    EXPECT_EQ(storeTagged(*loaded), stored);

    // Loading into a segment that already has a base and decorations replaces all of them.
    MLineSegment reused(7, 7, 8, 8, CString("Old"));
    reused.addTicks(2, 0.5, 1.0, 0, MVector());
    loadInto(reused, ab.serializedBytes(false, -1));
    EXPECT_EQ(reused.count(), ab.count());
    EXPECT_EQ(reused.baseSegment()->name(), CString("AB"));
    // Trimming for the arrows moved the start away from 0, so the expected x is taken from the
    // source.
    expectPoint(reused.startPoint(), ab.startPoint().x, 0);
}

TEST(LineSegmentTest, ArchiveRefusesANewerSchemaAndLoadsWithoutBase)
{
    MLineSegment ab = axisSegment();
    // The bytes are patched instead of built by hand, so everything before the schema number is
    // valid and that number alone causes the refusal.
    QByteArray bytes = ab.serializedBytes(false, -1);
    // The segment's own schema is the last int32 of its form.
    bytes.replace(bytes.size() - 4, 4, le32(2));
    MLineSegment newer;
    EXPECT_THROW(loadInto(newer, bytes), MLoadingFutureVersionException);

    // A saved group without children loads without a base.
    const MLineSegment empty{CString("E")};
    // Starts with a base of its own, which loading the empty group has to remove.
    MLineSegment loaded(0, 0, 1, 1, CString("X"));
    loadInto(loaded, empty.serializedBytes(false, -1));
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_FALSE(loaded.hasBase());
    // The name has to come from the stored group itself, as there is no base left to derive it
    // from.
    EXPECT_EQ(loaded.name(), CString("E Group"));
}
