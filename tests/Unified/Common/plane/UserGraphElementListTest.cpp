/*
 * Exercises graph elements and the list that owns them: copying, the stored byte form, bounds on
 * loaded values, damaged streams, bulk edits and drawing on a plane. Elements are built on the
 * heap and handed to a list; the storing tests write through an archive into a byte array and load
 * that into another object. Damaged input comes from cutting stored bytes or composing them by
 * hand, so a change to the stored layout affects those streams too.
 */
#include "ArchiveTestSupport.h"

#include "MException.h"
#include "MGeometryGraph.h"
#include "MUserGraphElement.h"
#include "MUserGraphElementList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Returns an owning raw pointer. Adding it to a list passes ownership on, so the caller must not
// delete it afterwards.
MUserGraphElement* element(const char* command, int colour, double thickness, const char* name)
{
    auto* e = new MUserGraphElement();
    e->command = command;
    e->colour = colour;
    e->thickness = thickness;
    e->name = name;
    return e;
}

// Covers a full element, one without a name and one without a command, so empty strings also go
// through storing and copying.
MUserGraphElementList sampleList()
{
    MUserGraphElementList list;
    list.add(element("line(0, 0, 3, 4)", 0x0000FF, 1.5, "L"));
    list.add(element("y = x^2", 0x00FF00, 0.65, ""));
    list.add(element("", 0xAA0000, 1.0, "empty"));
    return list;
}

// The list is not const because the same serialize call also loads; the archive decides the
// direction.
QByteArray stored(MUserGraphElementList& list)
{
    return storedBytes([&list](CArchive& ar) { list.serialize(ar); });
}

// Compares only the saved fields, leaving out error and result. The count assertion returns early
// from this helper, before elementAt could give null for the shorter list.
void expectSameElements(const MUserGraphElementList& a, const MUserGraphElementList& b)
{
    ASSERT_EQ(a.count(), b.count());
    for (int i = 0; i < a.count(); ++i) {
        EXPECT_EQ(a.elementAt(i)->command, b.elementAt(i)->command);
        EXPECT_EQ(a.elementAt(i)->colour, b.elementAt(i)->colour);
        EXPECT_EQ(a.elementAt(i)->thickness, b.elementAt(i)->thickness);
        EXPECT_EQ(a.elementAt(i)->name, b.elementAt(i)->name);
    }
}

} // namespace

TEST(UserGraphElementTest, DefaultsAndCopies)
{
    MUserGraphElement e;
    EXPECT_TRUE(e.command.isEmpty());
    EXPECT_EQ(e.colour, 0xAA0000); // red 0, green 0, blue 170
    EXPECT_EQ(e.thickness, 1.0);
    EXPECT_EQ(e.result, nullptr);
    e.command = "circle(0, 0, 1)";
    e.error = "message";
    MUserGraphElement copy(e);
    EXPECT_EQ(copy.command, e.command);
    EXPECT_EQ(copy.error, e.error);
    // Assigning an object to itself through an alias must leave its text intact.
    MUserGraphElement& self = copy;
    copy = self;
    EXPECT_EQ(copy.command, e.command);
}

// version 1, command, colour, thickness, name; error and result are not saved.
TEST(UserGraphElementTest, StoredForm)
{
    MUserGraphElement e;
    e.command = "ab";
    e.colour = 0x123456;
    e.thickness = 1.5;
    e.name = "n";
    e.error = "not saved";
    const QByteArray bytes = storedBytes([&e](CArchive& ar) { e.serialize(ar); });
    // 21 bytes in all: 4 for the version, a length byte plus 2 characters, 4 for the colour (56 34
    // 12 00), 8 for the double and a length byte plus 1 character.
    EXPECT_EQ(hexOf(bytes), hexOf(le32(1) + hexBytes("02 61 62") + le32(0x123456) +
                                  hexBytes("00 00 00 00 00 00 f8 3f") + hexBytes("01 6e")));
    LoadingArchive in(bytes);
    MUserGraphElement back;
    // Preset so that the empty error checked below proves loading clears it, not just that it
    // starts empty.
    back.error = "old";
    back.serialize(in.archive);
    EXPECT_EQ(back.command, CString("ab"));
    EXPECT_EQ(back.colour, 0x123456);
    EXPECT_EQ(back.thickness, 1.5);
    EXPECT_EQ(back.name, CString("n"));
    EXPECT_TRUE(back.error.isEmpty());
}

TEST(UserGraphElementTest, LoadedColourAndThicknessAreBounded)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        qint32 colour;
        double thickness;
        int expectedColour;
        double expectedThickness;
    };
    // Only the low 24 bits of a colour survive, so -1 loads as 0xFFFFFF. A thickness that is not
    // finite, not positive or absurdly large falls back to 1.0, while 0.1 and 10.0 are kept.
    const Case cases[] = {
        {0x123456, 0.65, 0x123456, 0.65},
        {0x123456, 1.5, 0x123456, 1.5},
        {qint32(0xFF123456), 1.0, 0x123456, 1.0},
        {-1, 1.0, 0xFFFFFF, 1.0},
        {0, nan, 0, 1.0},
        {0, inf, 0, 1.0},
        {0, -inf, 0, 1.0},
        {0, 0.0, 0, 1.0},
        {0, -2.0, 0, 1.0},
        {0, 1e300, 0, 1.0},
        {0, 10.0, 0, 10.0},
        {0, 0.1, 0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.colour << " " << c.thickness);
        // Copying the raw bytes carries NaN and the infinities into the stream unchanged.
        QByteArray thicknessBytes(8, 0);
        memcpy(thicknessBytes.data(), &c.thickness, 8);
        const QByteArray bytes =
            le32(1) + hexBytes("00") + le32(c.colour) + thicknessBytes + hexBytes("00");
        LoadingArchive in(bytes);
        MUserGraphElement back;
        back.serialize(in.archive);
        EXPECT_EQ(back.colour, c.expectedColour);
        EXPECT_EQ(back.thickness, c.expectedThickness);
    }
}

TEST(UserGraphElementListTest, RoundTripReplacesTheElements)
{
    MUserGraphElementList list = sampleList();
    const QByteArray bytes = stored(list);
    LoadingArchive in(bytes);
    MUserGraphElementList back;
    // If loading appended instead of replacing, the count would be 4, not 3.
    back.add(element("old", 1, 1, ""));
    back.serialize(in.archive);
    expectSameElements(back, list);
    EXPECT_EQ(in.archive.bytesLeft(), 0);
}

// Every cut of a stored list is a damaged stream, never a partly trusted one.
TEST(UserGraphElementListTest, EveryTruncationThrowsTheArchiveFault)
{
    MUserGraphElementList list = sampleList();
    const QByteArray bytes = stored(list);
    // Stops one byte short of the full size, since the complete stream is valid. Length 0 lacks
    // even the version.
    for (int length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        LoadingArchive in(bytes.left(length));
        MUserGraphElementList back;
        EXPECT_THROW(back.serialize(in.archive), MArchiveException);
    }
}

TEST(UserGraphElementListTest, DamagedCountsAndNewerVersions)
{
    // A list starts with its version and count. In the last case both are 1, so it is the
    // element's own version that is refused; the 20 zero bytes exceed the 14 an element with empty
    // strings needs after its version, so the data does not run out first.
    const struct
    {
        const char* what;
        QByteArray bytes;
        bool future;
    } cases[] = {
        {"negative count", le32(1) + le32(0xFFFFFFFF), false},
        {"count beyond the bytes", le32(1) + le32(1000) + QByteArray(100, '\0'), false},
        {"huge count", le32(1) + le32(0x7FFFFFFF), false},
        {"list version 2", le32(2) + le32(0), true},
        {"element version 2", le32(1) + le32(1) + le32(2) + QByteArray(20, '\0'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadingArchive in(c.bytes);
        MUserGraphElementList back;
        if (c.future)
            EXPECT_THROW(back.serialize(in.archive), MLoadingFutureVersionException);
        else
            EXPECT_THROW(back.serialize(in.archive), MArchiveEndOfStream);
    }
}

TEST(UserGraphElementListTest, ListOperations)
{
    MUserGraphElementList list = sampleList();
    MUserGraphElementList copy(list);
    expectSameElements(copy, list);
    // Different addresses show that the copy has its own elements, so the bulk edits below do not
    // reach it.
    EXPECT_NE(copy.elementAt(0), list.elementAt(0));
    EXPECT_EQ(list.elementAt(-1), nullptr);
    // Index 3 equals the count, the first position past the end.
    EXPECT_EQ(list.elementAt(3), nullptr);

    list.setAllColours(0x0000FF);
    list.setAllThicknesses(0.65);
    list.setAllNames(CString("all"));
    list.setAllCommands(CString());
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_TRUE(list.elementAt(i)->command.isEmpty());
        EXPECT_EQ(list.elementAt(i)->colour, 0x0000FF);
        EXPECT_EQ(list.elementAt(i)->thickness, 0.65);
        EXPECT_EQ(list.elementAt(i)->name, CString("all"));
    }
    // Grows from 3 to 5 by adding elements with an empty command; the smaller request below
    // removes nothing.
    list.ensureCount(5);
    EXPECT_EQ(list.count(), 5);
    EXPECT_TRUE(list.elementAt(4)->command.isEmpty());
    list.ensureCount(2);
    EXPECT_EQ(list.count(), 5);

    // From here until detachAll both these pointers and the list hold the same elements. Without
    // that call each element would be deleted twice.
    std::vector<std::unique_ptr<MUserGraphElement>> handedBack;
    for (int i = 0; i < list.count(); ++i)
        handedBack.emplace_back(list.elementAt(i));
    list.detachAll();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(handedBack[0]->colour, 0x0000FF); // still alive: the list gave it back
}

// The second command misses the plane: the others still draw and it keeps its message.
TEST(UserGraphElementListTest, ApplyToPlaneCountsWhatWasDrawn)
{
    MGeometryGraph plane(CString("P"));
    plane.setExtents(-10, 10, -10, 10, 2000, 2000);
    MUserGraphElementList list;
    list.add(element("line(0, 0, 3, 4)", 0xAA0000, 1, ""));
    // The end at x = 30 lies outside -10..10 while the start is inside, hence the message about
    // the second point.
    list.add(element("line(0, 0, 30, 4)", 0xAA0000, 1, ""));
    list.add(element("line(1, 1, 2, 2)", 0xAA0000, 1, ""));
    EXPECT_EQ(list.applyToPlane(plane), 2);
    EXPECT_NE(list.elementAt(0)->result, nullptr);
    EXPECT_EQ(list.elementAt(1)->result, nullptr);
    EXPECT_EQ(list.elementAt(1)->error, CString("Second point is not on graph"));
    EXPECT_TRUE(list.elementAt(2)->error.isEmpty());
    EXPECT_EQ(plane.count(), 2);
}
