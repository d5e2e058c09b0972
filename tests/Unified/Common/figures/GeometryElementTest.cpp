#include "ArchiveTestSupport.h"
#include "CArchive.h"
#include "LineCalculations.h"
#include "MException.h"
#include "MGeometryElement.h"
#include "MLabel.h"
#include "MSimpleLineSegment.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// An element with no extent at all, like an empty label: bounds fails without writing.
class ExtentlessElement : public MGeometryElement
{
public:
    ExtentlessElement() : MGeometryElement("nothing") {}
    MGeometryElement* clone() const override { return new ExtentlessElement(*this); }
    void scale(double) override {}
    void rotate(MPoint, double) override {}
    // Adds up the moves instead of carrying them out, so a test can tell that the element was
    // never shifted.
    void translateBy(double dx, double dy) override
    {
        moveX += dx;
        moveY += dy;
    }
    void reflect(const MSimpleLineSegment&) override {}
    void rotate3D(double, double, double) override {}
    void mapToBasis(const MVector&, const MVector&) override {}
    QSize paint(QPainter*, const QPoint&, bool) const override { return QSize(0, 0); }
    // Returning false leaves the four output values unset, so a caller must not read them after a
    // failure.
    bool bounds(int, int, int&, int&, int&, int&, bool) const override { return false; }

    double moveX = 0;
    double moveY = 0;
};

// Compares the stored bytes, which is stricter than ==: 0.0 and -0.0 are equal as numbers but
// differ here.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The order is left, top, right, bottom, with top the larger y, as in 10, 70, 110, 20 for a
// segment from (10, 20) to (110, 70).
void expectRect(const MRect& r, int left, int top, int right, int bottom)
{
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

} // namespace

TEST(GeometryElementTest, NamesAreTrimmedAndCompared)
{
    MSimpleLineSegment segment(CString("  A\t\n"));
    EXPECT_EQ(segment.name(), "A");
    // The second argument asks for a comparison that ignores case.
    EXPECT_TRUE(segment.hasName("a", true));
    EXPECT_FALSE(segment.hasName("a", false));
    EXPECT_TRUE(segment.hasName("A", false));
    // Spaces, tabs and line ends are removed at both ends only; the space inside the name stays.
    segment.setName(" \tSide 2 \n");
    EXPECT_EQ(segment.name(), "Side 2");
    segment.setName(" \t\n");
    EXPECT_TRUE(segment.name().isEmpty());
}

TEST(GeometryElementTest, ManualEditText)
{
    struct Case
    {
        const char* name;
        const char* text;
    };
    // The prefix matches in any case but must be complete with its equals sign. Everything after
    // it is returned unchanged.
    const Case cases[] = {{"ManualEdit=[segment AB]", "[segment AB]"},
                          {"manualedit=[line AB]", "[line AB]"},
                          {"MANUALEDIT=x", "x"},
                          {"ManualEdit=", ""},
                          {"ManualEdit", ""},
                          {"Manual Edit=[line AB]", ""},
                          {"", ""}};
    for (const Case& c : cases) {
        MSimpleLineSegment segment;
        segment.setName(c.name);
        EXPECT_EQ(segment.manualEditText(), c.text) << c.name;
        // An empty text counts as no manual edit, so "ManualEdit=" gives false although the prefix
        // is there.
        EXPECT_EQ(segment.hasManualEdit(), std::strlen(c.text) > 0) << c.name;
    }

    MSimpleLineSegment segment(CString("AB"));
    // An empty text leaves the name alone, whereas the call with a text below replaces the whole
    // name, and "AB" is lost.
    segment.markManualEdit(CString());
    EXPECT_EQ(segment.name(), "AB");
    segment.markManualEdit("[ray AB]");
    EXPECT_EQ(segment.name(), "ManualEdit=[ray AB]");
    EXPECT_EQ(segment.manualEditText(), "[ray AB]");
}

TEST(GeometryElementTest, MeasurementsFromBounds)
{
    MSimpleLineSegment segment(10, 20, 110, 70);
    expectRect(segment.boundingRect(0, 0), 10, 70, 110, 20);
    // The offset is added to all four sides: 5 to the x values and -5 to the y values.
    expectRect(segment.boundingRect(5, -5), 15, 65, 115, 15);
    // The size counts both end positions: 110 - 10 + 1 = 101 and 70 - 20 + 1 = 51.
    EXPECT_EQ(segment.size(), QSize(101, 51));

    struct Case
    {
        int corner;
        MPoint start;
        MPoint end;
    };
    // Corner 1 brings the lower left of the box to the origin, 2 the lower right, 3 the upper
    // right and 4 the upper left. For corner 1 the move is (-10, -20). Numbers outside 1 to 4 move
    // nothing.
    const Case cases[] = {
        {1, MPoint(0, 0), MPoint(100, 50)},   {2, MPoint(-100, 0), MPoint(0, 50)},
        {3, MPoint(-100, -50), MPoint(0, 0)}, {4, MPoint(0, -50), MPoint(100, 0)},
        {0, MPoint(10, 20), MPoint(110, 70)}, {5, MPoint(10, 20), MPoint(110, 70)}};
    for (const Case& c : cases) {
        MSimpleLineSegment moved(10, 20, 110, 70);
        moved.alignCorner(c.corner);
        EXPECT_TRUE(moved.isSameSegment(MSimpleLineSegment(c.start, c.end))) << c.corner;
    }
}

TEST(GeometryElementTest, ShrinkToFitOnlyShrinks)
{
    struct Case
    {
        double maxArea;
        double maxHeight;
        double maxWidth;
        QSize expected;
    };
    // A 1001 x 501 segment box.
    const Case cases[] = {
        {0, 0, 0, QSize(1001, 501)},   {0, 1000, 2000, QSize(1001, 501)},
        {0, 251, 0, QSize(501, 251)},  {0, 0, 501, QSize(501, 251)},
        {0, 251, 101, QSize(101, 51)},
    };
    for (const Case& c : cases) {
        MSimpleLineSegment segment(0, 0, 1000, 500);
        segment.shrinkToFit(c.maxArea, c.maxHeight, c.maxWidth);
        // The tolerance is needed because a size is the extent plus one, so scaling the extent
        // does not scale the size exactly.
        EXPECT_NEAR(segment.size().width(), c.expected.width(), 2) << c.maxHeight << c.maxWidth;
        EXPECT_NEAR(segment.size().height(), c.expected.height(), 2) << c.maxHeight;
    }
    MSimpleLineSegment segment(0, 0, 1000, 500);
    // A quarter of the area means half of each side, so 1001 becomes about 501.
    segment.scaleToArea(1001.0 * 501 / 4);
    EXPECT_NEAR(segment.size().width(), 501, 2);
    ExtentlessElement empty;
    // With a size of 0 x 0 there is no width to derive a factor from; the calls must still return
    // normally.
    empty.scaleToWidth(100);
    empty.shrinkToFit(1, 1, 1);
    EXPECT_EQ(empty.size(), QSize(0, 0));
}

TEST(GeometryElementTest, ElementWithoutExtent)
{
    ExtentlessElement element;
    EXPECT_EQ(element.size(), QSize(0, 0));
    // The offset (30, 40) is not added when there are no bounds: the rectangle is all zeros.
    expectRect(element.boundingRect(30, 40), 0, 0, 0, 0);
    EXPECT_EQ(element.positionSignature(), 0);
    element.alignCorner(3);
    EXPECT_EQ(element.moveX, 0);
    EXPECT_EQ(element.moveY, 0);
    // The segment runs through the origin, where the all-zero rectangle lies, yet an element
    // without bounds is crossed by nothing.
    EXPECT_FALSE(element.boundsCrossSegment(MSimpleLineSegment(-100, -100, 100, 100), true));
}

TEST(GeometryElementTest, PositionSignatureWrapsIn32Bits)
{
    // left * 10300000 + top + bottom * 115000 + right * 7000
    MSimpleLineSegment segment(1, 2, 3, 4);
    // The qualified name runs the base class version even if the segment class overrides it. Here
    // left is 1, bottom 2, right 3 and top 4.
    EXPECT_EQ(segment.MGeometryElement::positionSignature(),
              1 * 10300000 + 4 + 2 * 115000 + 3 * 7000);
    // Far-out coordinates overflow 32 bits; the sum wraps instead of trapping.
    MSimpleLineSegment far(1e6, -1e6, 2e6, 3e6);
    // The expected value is built from unsigned numbers, which wrap modulo 2^32 by definition,
    // while signed overflow is undefined. The first product alone, 1.03e13, is far beyond 32 bits.
    const quint32 expected = quint32(1000000) * 10300000u + quint32(3000000) +
                             quint32(-1000000) * 115000u + quint32(2000000) * 7000u;
    EXPECT_EQ(far.MGeometryElement::positionSignature(), int(expected));
}

TEST(GeometryElementTest, PlacementAgainstAnotherElement)
{
    struct Case
    {
        MSimpleLineSegment reference;
        MSimpleLineSegment moved;
    };
    const Case cases[] = {
        {MSimpleLineSegment(0, 0, 1000, 500), MSimpleLineSegment(50, 50, 80, 90)},
        {MSimpleLineSegment(-300, 200, -100, 900), MSimpleLineSegment(4000, -7000, 4500, -6000)},
        {MSimpleLineSegment(0, 0, 3, 3), MSimpleLineSegment(10, 10, 2000, 4000)},
    };
    for (const Case& c : cases) {
        // Each placement works on its own copy, so all three start from the same position.
        MSimpleLineSegment below(c.moved);
        placeBelow(c.reference, below, 200);
        const MRect r = c.reference.boundingRect(0, 0);
        const MRect b = below.boundingRect(0, 0);
        // Since y grows upward, below means subtracting the gap: with the reference's bottom at 0
        // and a gap of 200, the new top is -200.
        EXPECT_EQ(b.top, r.bottom - 200);
        // Sums of opposite sides are twice the centres, which avoids halves. The centring shift is
        // cut to a whole number, so the sums may differ by 1.
        EXPECT_LE(std::abs((b.left + b.right) - (r.left + r.right)), 1);

        MSimpleLineSegment above(c.moved);
        placeAbove(c.reference, above, 40);
        const MRect a = above.boundingRect(0, 0);
        EXPECT_EQ(a.bottom, r.top + 40);
        EXPECT_LE(std::abs((a.left + a.right) - (r.left + r.right)), 1);

        MSimpleLineSegment right(c.moved);
        placeRightOf(c.reference, right, 75);
        const MRect m = right.boundingRect(0, 0);
        EXPECT_EQ(m.left, r.right + 75);
        EXPECT_LE(std::abs((m.top + m.bottom) - (r.top + r.bottom)), 1);
    }

    // (0 + 3 - 0 - 2) / 2 truncates to 0.
    MSimpleLineSegment narrow(0, 0, 2, 0);
    centerHorizontallyOn(MSimpleLineSegment(0, 0, 3, 0), narrow);
    EXPECT_TRUE(narrow.isSameSegment(MSimpleLineSegment(0, 0, 2, 0)));
    // (0 + 0 - 10 - 11) / 2 = -10.5 truncates toward zero to -10.
    MSimpleLineSegment high(0, 10, 0, 11);
    centerVerticallyOn(MSimpleLineSegment(5, 0, 5, 0), high);
    EXPECT_TRUE(high.isSameSegment(MSimpleLineSegment(0, 0, 0, 1)));
}

// Kept apart by the ink: only as far as the gap asks, never back toward the reference, and a label
// measured by its printed ink rather than its nominal box.
TEST(GeometryElementTest, KeepInkApartMovesOnlyAsFarAsTheGapAsks)
{
    struct Case
    {
        const char* what;
        MSimpleLineSegment moved;
        InkSide side;
        double gap;
        double dx;
        double dy;
    };
    // The reference spans x 0 .. 1000 and y 0 .. 500, without a pen.
    const Case cases[] = {
        {"overlapping, kept left", MSimpleLineSegment(900, 100, 1200, 200), InkSide::Left, 50,
         -1250, 0},
        {"overlapping, kept right", MSimpleLineSegment(-200, 100, 100, 200), InkSide::Right, 50,
         1250, 0},
        {"overlapping, kept above", MSimpleLineSegment(100, 400, 200, 700), InkSide::Above, 20, 0,
         120},
        {"overlapping, kept below", MSimpleLineSegment(100, -100, 200, 300), InkSide::Below, 20, 0,
         -320},
        {"too near on its side", MSimpleLineSegment(-130, 0, -10, 0), InkSide::Left, 50, -40, 0},
        {"far enough on its side", MSimpleLineSegment(-300, 0, -60, 0), InkSide::Left, 50, 0, 0},
        {"far beyond on its side", MSimpleLineSegment(0, -900, 10, -800), InkSide::Below, 20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MSimpleLineSegment reference(0, 0, 1000, 500);
        MSimpleLineSegment moved(c.moved);
        const MRect before = moved.boundingRect(0, 0);
        const MVector shift = keepInkApart(reference, moved, c.side, c.gap);
        EXPECT_DOUBLE_EQ(shift.x, c.dx);
        EXPECT_DOUBLE_EQ(shift.y, c.dy);
        // The expected shifts are whole numbers, so converting them to int loses nothing.
        expectRect(moved.boundingRect(0, 0), before.left + int(c.dx), before.top + int(c.dy),
                   before.right + int(c.dx), before.bottom + int(c.dy));
    }

    // A label stands where its ink is printed.
    const MLabel caption("Base: ", MPoint(0, 0), MLabel::EndsAtAnchor | MLabel::CentredVertically);
    MSimpleLineSegment under(-50, -10, 50, -10);
    int left = 0, right = 0, bottom = 0, top = 0;
    // The outputs come in the order left, right, bottom, top. The bottom measured here is the edge
    // that the segment below must keep its distance from.
    ASSERT_TRUE(caption.bounds(0, 0, left, right, bottom, top, true));
    keepInkApart(caption, under, InkSide::Below, 30);
    EXPECT_EQ(under.boundingRect(0, 0).top, bottom - 30);

    // Nothing moves against an element without extent.
    ExtentlessElement nothing;
    MSimpleLineSegment alone(0, 0, 10, 10);
    // The returned vector is the shift that was applied, so it must be zero when nothing moved.
    const MVector none = keepInkApart(nothing, alone, InkSide::Above, 100);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_TRUE(alone.isSameSegment(MSimpleLineSegment(0, 0, 10, 10)));
}

TEST(GeometryElementTest, DrawnInlineHangsBelowBaseline)
{
    MSimpleLineSegment segment(0, 0, 299, -99);
    QPoint pen(1000, 0);
    MExtent extent;
    // With true as the last argument the element is only measured: no painter is needed and the
    // pen stays where it is.
    segment.draw(extent, nullptr, pen, true);
    EXPECT_EQ(pen, QPoint(1000, 0));
    EXPECT_EQ(extent.width(), 300);
    EXPECT_EQ(extent.height(), 100);
    // The ascent is 0, so the whole height of 100 lies below the baseline as descent.
    EXPECT_EQ(extent.ascent(), 0);

    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Declared after the image, so the painter is destroyed first; a QPainter must not outlive the
    // device it paints on.
    QPainter painter(&image);
    segment.draw(extent, &painter, pen, false);
    // Real drawing moves the pen on by the measured width: 1000 + 300 = 1300.
    EXPECT_EQ(pen, QPoint(1300, 0));
    EXPECT_EQ(extent.descent(), 100);
    EXPECT_EQ(segment.measure().ascent(), 0);
}

TEST(GeometryElementTest, FlipsAreExactMirrors)
{
    const MPoint points[] = {MPoint(3, 4), MPoint(-1234.5678, 0.1), MPoint(1e-7, -98765.4321),
                             MPoint(0.1 + 0.2, 1.0 / 3.0)};
    for (const MPoint& p : points) {
        // The end point has the coordinates swapped, so both values of p go through both flips.
        MSimpleLineSegment segment(p, MPoint(p.y, p.x));
        segment.flipHorizontally();
        EXPECT_EQ(segment.startPoint().x, -p.x);
        EXPECT_EQ(segment.startPoint().y, p.y);
        segment.flipHorizontally();
        // Two flips must give back the very same bits. Changing the sign does that, whereas a
        // mirror worked out by rotation could round values such as 0.1 + 0.2.
        EXPECT_TRUE(sameBits(segment.startPoint().x, p.x));
        EXPECT_TRUE(sameBits(segment.endPoint().x, p.y));
        segment.flipVertically();
        EXPECT_EQ(segment.startPoint().y, -p.y);
        segment.flipVertically();
        EXPECT_TRUE(sameBits(segment.startPoint().y, p.y));
        EXPECT_TRUE(sameBits(segment.endPoint().y, p.x));
    }
}

TEST(GeometryElementTest, BoundsCrossSegment)
{
    const MSimpleLineSegment box(0, 0, 100, 50); // rectangle 0..100 x 0..50
    struct Case
    {
        MSimpleLineSegment line;
        bool crosses;
    };
    // Crossing means meeting a side of the box, not overlapping it, so a segment wholly inside
    // does not count. The last one starts in line with the right side but above its end at y = 50.
    const Case cases[] = {
        {MSimpleLineSegment(-10, 25, 50, 25), true},   // enters through the left side
        {MSimpleLineSegment(10, 10, 90, 40), false},   // wholly inside
        {MSimpleLineSegment(-10, -10, -5, 80), false}, // wholly outside
        {MSimpleLineSegment(50, -20, 50, 80), true},   // vertical, through top and bottom
        {MSimpleLineSegment(100, 60, 120, 60), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.boundsCrossSegment(c.line, false), c.crosses)
            << c.line.startPoint().x << "," << c.line.startPoint().y;
        // The free function takes the box as left, right, bottom, top and must agree with the
        // element's own answer.
        EXPECT_EQ(segmentCrossesBox(c.line.startPoint(), c.line.endPoint(), 0, 100, 0, 50),
                  c.crosses)
            << c.line.startPoint().x << "," << c.line.startPoint().y;
    }
}

TEST(GeometryElementTest, ElementPartSavedForm)
{
    MSimpleLineSegment segment(1, 2, 3, 4, CString("AB"));
    segment.style() = MElementStyle::workStyle();
    // The qualified call writes the base part alone, without the segment's end points.
    const QByteArray part =
        storedBytes([&](CArchive& ar) { segment.MGeometryElement::serialize(ar); });
    MElementStyle workStyle = MElementStyle::workStyle();
    const QByteArray style = storedBytes([&](CArchive& ar) { workStyle.serialize(ar); });
    const QByteArray name = storedBytes([&](CArchive& ar) { ar << CString("AB"); });
    // The base part is a schema number 1, then the name, then the style with a schema number of
    // its own.
    EXPECT_EQ(hexOf(part), hexOf(le32(1) + name + style));

    // The whole element starts with that part.
    const QByteArray whole = segment.serializedBytes(false, -1);
    EXPECT_TRUE(whole.startsWith(part));
    // The compressed form is what qCompress produces, so qUncompress must give back the plain
    // bytes.
    EXPECT_EQ(qUncompress(segment.serializedBytes(true, 9)), whole);

    MSimpleLineSegment loaded;
    {
        LoadingArchive loading(whole);
        loaded.serialize(loading.archive);
    }
    EXPECT_EQ(loaded.name(), "AB");
    EXPECT_TRUE(loaded.style().isEqual(MElementStyle::workStyle()));

    QByteArray newer = whole;
    // The schema number is stored low byte first, so changing the first byte turns schema 1 into
    // 2, which is newer than the code accepts.
    newer[0] = 2;
    LoadingArchive loading(newer);
    EXPECT_THROW(loaded.serialize(loading.archive), MLoadingFutureVersionException);
}

TEST(GeometryElementTest, DescribeLine)
{
    MSimpleLineSegment segment(0, 0, 10, 0, CString("AB"));
    segment.style() = MElementStyle::workStyle();
    CString expected;
    // The level 2 gives two bars of indentation. The byte count is that of the uncompressed saved
    // form, so it is computed here rather than written as a fixed number.
    expected.format(" | | AB (MSimpleLineSegment)  - Work Element\t [10 x RGBA(50, 50, 255, 255) x "
                    "Dash-Flat-Miter]   %i bytes\n",
                    segment.serializedBytes(false, -1).size());
    EXPECT_EQ(segment.describe(2), expected);

    MSimpleLineSegment plain;
    // Without a name the class follows the indentation directly, and a style other than the work
    // style has no "Work Element" remark.
    EXPECT_TRUE(plain.describe(0).startsWith(" (MSimpleLineSegment)\t [10 x Black x "));
}

TEST(GeometryElementTest, CloneKeepsClassAndFields)
{
    // Fractions, negative values and a style other than the default make a field that the copy
    // loses show up in the saved bytes.
    MSimpleLineSegment segment(1.5, 2.5, -3.5, 4.5, CString("Side 1"));
    segment.style().setColor(0xFF, 100).setWidth(33);
    const MGeometryElement& element = segment;
    // Cloning through a base reference tests the virtual call; the caller owns the returned
    // element.
    std::unique_ptr<MGeometryElement> copy(element.clone());
    // Classes are compared by the address of their record. A copy cut down to the base class would
    // fail here.
    ASSERT_EQ(copy->runtimeClass(), &MSimpleLineSegment::classRecord);
    EXPECT_EQ(copy->serializedBytes(false, -1), segment.serializedBytes(false, -1));
}
