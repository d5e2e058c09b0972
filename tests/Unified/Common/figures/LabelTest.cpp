#include "MFancyText.h"
#include "MLabel.h"

#include "PrimitivesTestSupport.h"
#include "RandomNumbers.h"

#include "MMathObject.h"
#include "MVerticalList.h"
#include "NumericHelpers.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace PrimitivesTesting;

namespace {

// A label whose box has a chosen size, so placement by direction can be checked on the sizes the
// thresholds are defined for, independent of font metrics.
class SizedLabel : public MLabel
{
public:
    SizedLabel(int width, int height) : MLabel(MPoint(0, 0), 68), m_width(width), m_height(height)
    {
    }
    bool bounds(int x, int y, int& minX, int& maxX, int& minY, int& maxY, bool) const override
    {
        if (m_width == 0)
            return false;
        minX = x;
        maxX = x + m_width - 1;
        minY = y;
        maxY = y + m_height - 1;
        return true;
    }

private:
    int m_width;
    int m_height;
};

MMathObject bigText(const char* text)
{
    MMathObject item(text);
    item.setFontSize(480);
    return item;
}

int elementPartSize(MLabel& label)
{
    return storedBytes([&](CArchive& ar) { label.MGeometryElement::serialize(ar); }).size();
}

// A turned label can only come from a file: the label's bytes with schema 3 and the rotation.
MLabel turnedCopy(MLabel label, qint32 degrees)
{
    QByteArray bytes = label.serializedBytes(false, -1);
    bytes.replace(elementPartSize(label), 4, le32(3));
    bytes += le32(quint32(degrees));
    MLabel turned;
    loadInto(turned, bytes);
    return turned;
}

// How far the box's nearest corner lies ahead of the anchor along the direction: 0 when the box
// just clears the anchor's side.
double cornerLead(const MLabel& label, double w, double h)
{
    const MVector unit = label.direction().normalized();
    double lead = 1e300;
    for (int sx = -1; sx <= 1; sx += 2) {
        for (int sy = -1; sy <= 1; sy += 2) {
            const MPoint corner(label.boxPosition().x + sx * w / 2,
                                label.boxPosition().y + sy * h / 2);
            const MVector offset(label.anchor(), corner);
            lead = std::min(lead, offset.x * unit.x + offset.y * unit.y);
        }
    }
    return lead;
}

} // namespace

// ---- Placement ----

TEST(LabelTest, BoxOriginFollowsPlacementCode)
{
    struct Case
    {
        int code;
        double dx;
        double dy;
    };
    // width 100, height 60, descent 15: ascent 45, half height 30
    const Case cases[] = {
        {0, 0, 0}, // baseline start on the anchor
        {1, 0, 0},       {2, -100, 0},    {4, -50, 0},    {8, 0, -45},      {9, 0, -45},
        {0x20, 0, 15},   {0x24, -50, 15}, {0x40, 0, -15}, {0x44, -50, -15}, {66, -100, -15},
        {10, -100, -45}, {12, -50, -45},  {33, 0, 15},    {34, -100, 15},   {65, 0, -15},
    };
    const MExtent extent(100, 60, 15);
    for (const Case& c : cases) {
        const MLabel label(MPoint(1000, 2000), c.code);
        expectPoint(label.boxOrigin(extent), 1000 + c.dx, 2000 + c.dy);
    }

    // Halving the height is whole-unit; halving the width is not.
    expectPoint(MLabel(MPoint(0, 0), 0x44).boxOrigin(MExtent(101, 61, 16)), -50.5, -15);

    // Code 128 centres the box on the box position, not the anchor.
    MLabel along(MPoint(1000, 2000), 128);
    along.setDirection(MVector(0, 0)); // empty: the box position stays on the anchor
    expectPoint(along.boxPosition(), 1000, 2000);
    expectPoint(along.boxOrigin(extent), 950, 1985);
}

TEST(LabelTest, DirectionChoosesSide)
{
    // The four axis directions give the same codes for any box.
    struct AxisCase
    {
        MVector direction;
        int code;
    };
    const AxisCase axes[] = {{{1, 0}, 65}, {{0, 1}, 36}, {{-1, 0}, 66}, {{0, -1}, 12}};
    for (const AxisCase& c : axes) {
        const MLabel label(MMathObject("x"), MPoint(0, 0), c.direction);
        EXPECT_EQ(label.placement(), c.code) << c.direction.x << "," << c.direction.y;
        EXPECT_TRUE(label.direction().isEqual(c.direction));
    }

    struct Case
    {
        int width;
        int height;
        double angle;
        int code;
    };
    // g = atan(h / 10 / w), e = atan(10 h / w): 5.7 and 84.3 degrees for a square box, 0.57 and
    // 45 for a box ten times as wide as high.
    const Case cases[] = {
        {100, 100, 45, 33},   {100, 100, 135, 34},  {100, 100, -135, 10}, {100, 100, -45, 9},
        {100, 100, 5, 65},    {100, 100, 6, 33},    {100, 100, 84, 33},   {100, 100, 85, 36},
        {1000, 100, 10, 33},  {1000, 100, 46, 36},  {1000, 100, 0.5, 65}, {1000, 100, 0.6, 33},
        {1000, 100, 170, 34}, {1000, 100, 200, 10}, {1000, 100, 260, 12}, {1000, 100, 330, 9},
        {1000, 100, 180, 66}, {1000, 100, 540, 66},
    };
    for (const Case& c : cases) {
        SizedLabel label(c.width, c.height);
        label.setDirection(MVector(c.angle));
        EXPECT_EQ(label.placement(), c.code) << c.width << "x" << c.height << " at " << c.angle;
    }

    // Without a box there is nothing to place: the code stays.
    SizedLabel empty(0, 0);
    empty.setPlacement(17);
    empty.placeByAngle(45);
    EXPECT_EQ(empty.placement(), 17);

    // setPlacement forgets the direction, so a later turn keeps the code.
    SizedLabel turned(100, 100);
    turned.setDirection(MVector(1, 0));
    turned.rotate(MPoint(0, 0), 90);
    EXPECT_EQ(turned.placement(), 36);
    SizedLabel fixed(100, 100);
    fixed.setDirection(MVector(1, 0));
    fixed.setPlacement(68);
    fixed.rotate(MPoint(0, 0), 90);
    EXPECT_EQ(fixed.placement(), 68);
    EXPECT_TRUE(fixed.direction().isEqual(MVector(0, 0)));
}

TEST(LabelTest, BoxAlongDirectionClearsTheAnchor)
{
    // w 100, h 60: the corner facing the anchor lies on the anchor's side line, whatever the angle.
    for (double angle : {0.0, 20.0, 45.0, 90.0, 120.0, 180.0, 225.0, 270.0, 300.0, 359.0}) {
        SizedLabel label(100, 60);
        label.setPlacement(128);
        label.setAnchor(MPoint(500, -300));
        label.setDirection(MVector(angle));
        EXPECT_EQ(label.placement(), 128);
        EXPECT_NEAR(cornerLead(label, 100, 60), 0, 1e-9) << angle;
    }
    SizedLabel right(100, 60);
    right.setPlacement(128);
    right.setDirection(MVector(1, 0));
    expectPoint(right.boxPosition(), 50, 0);
    right.setDirection(MVector(0, 1));
    expectPoint(right.boxPosition(), 0, 30);

    // moveAlongDirection moves the box of code 128, the anchor otherwise.
    right.moveAlongDirection(10);
    expectPoint(right.boxPosition(), 0, 40);
    expectPoint(right.anchor(), 0, 0);
    SizedLabel coded(100, 60);
    coded.setDirection(MVector(0, -2));
    coded.moveAlongDirection(10);
    expectPoint(coded.anchor(), 0, -10);
}

TEST(LabelTest, DistanceToBoxUsesCornersAndWholeUnitMidpoints)
{
    SizedLabel label(102, 61); // bounds x 0..101, y 0..60: midpoints 50 and 30
    EXPECT_DOUBLE_EQ(label.distanceToBox(MPoint(50, 70)), 10);
    EXPECT_DOUBLE_EQ(label.distanceToBox(MPoint(-3, -4)), 5);
    EXPECT_DOUBLE_EQ(label.distanceToBox(MPoint(111, 30)), 10);
    EXPECT_DOUBLE_EQ(label.boxDistance(MPoint(50, 30)), 30);
}

// ---- Transformations ----

TEST(LabelTest, ScaleFollowsReferencePoint)
{
    MLabel loose(MMathObject("A"), MPoint(150, 100), 68);
    loose.scale(2);
    expectPoint(loose.anchor(), 300, 200);

    MLabel pinned(MMathObject("A"), MPoint(150, 100), 68);
    pinned.setReferencePosition(MPoint(100, 100));
    pinned.scale(2);
    expectPoint(pinned.referencePosition(), 200, 200);
    expectPoint(pinned.anchor(), 250, 200);

    // A box placed along a direction keeps its offset too.
    MLabel along(MMathObject("A"), MPoint(150, 100), 128);
    along.setDirection(MVector(1, 0));
    const MVector offset(along.anchor(), along.boxPosition());
    along.setReferenceToAnchor();
    along.scale(3);
    expectPoint(along.anchor(), 450, 300);
    expectPoint(along.boxPosition(), 450 + offset.x, 300 + offset.y);

    // Mirroring carries the reference along, so a later scale keeps the label at its point.
    MLabel mirrored(MMathObject("A"), MPoint(100, 160), MVector(0, 1));
    mirrored.setReferencePosition(MPoint(100, 100));
    mirrored.flipVertically();
    EXPECT_EQ(mirrored.placement(), 12);
    mirrored.scale(2);
    expectPoint(mirrored.anchor(), 200, -260);
}

TEST(LabelTest, TransformsMovePositionsAndKeepTextUpright)
{
    // A coded label: only the anchor moves, the text is drawn as before at its new place.
    MLabel label(bigText("Ab"), MPoint(600, -400), 0x44);
    label.rotate(MPoint(1000, -1000), 90);
    expectPoint(label.anchor(), 400, -1400, 1e-9);
    EXPECT_EQ(label.placement(), 0x44);
    EXPECT_EQ(label.rotation(), 0);
    EXPECT_EQ(render(label, QPoint(0, 0)),
              render(MLabel(bigText("Ab"), label.anchor(), 0x44), QPoint(0, 0)));
    label.translateBy(-100, 50);
    expectPoint(label.anchor(), 300, -1350, 1e-9);

    struct Case
    {
        const char* what;
        std::function<void(MLabel&)> transform;
        MPoint anchor;
        int code;
    };
    // A label right of (100, 0), direction (1, 0), code 65.
    const Case cases[] = {
        {"rotate 90", [](MLabel& l) { l.rotate(MPoint(0, 0), 90); }, {0, 100}, 36},
        {"rotate -90", [](MLabel& l) { l.rotate(MPoint(0, 0), -90); }, {0, -100}, 12},
        {"flip x", [](MLabel& l) { l.flipHorizontally(); }, {-100, 0}, 66},
        {"flip y", [](MLabel& l) { l.flipVertically(); }, {100, 0}, 65},
        {"quarter basis",
         [](MLabel& l) { l.mapToBasis(MVector(0, 1), MVector(-1, 0)); },
         {0, 100},
         36},
        {"turn about y", [](MLabel& l) { l.rotate3D(0, 0, 180); }, {-100, 0}, 66},
    };
    for (const Case& c : cases) {
        MLabel coded(MMathObject("A"), MPoint(100, 0), MVector(1, 0));
        ASSERT_EQ(coded.placement(), 65);
        c.transform(coded);
        expectPoint(coded.anchor(), c.anchor.x, c.anchor.y, 1e-9);
        EXPECT_EQ(coded.placement(), c.code) << c.what;
        EXPECT_EQ(coded.rotation(), 0) << c.what;
    }

    // Maps that turn or stretch the plane place a code-128 box from the mapped anchor, beside
    // it rather than on it.
    const std::function<void(MLabel&)> maps[] = {
        [](MLabel& l) { l.mapToBasis(MVector(0, 1), MVector(-1, 0)); },
        [](MLabel& l) { l.mapToBasis(MVector(2, 0), MVector(0, 2)); },
        [](MLabel& l) { l.rotate3D(0, 180, 0); },
        [](MLabel& l) { l.rotate3D(100, 30, 40); },
        [](MLabel& l) { l.rotate(MPoint(-50, 70), 33); },
        [](MLabel& l) { l.flipHorizontally(); },
    };
    for (const auto& map : maps) {
        MLabel along(bigText("Ab"), MPoint(300, 200), 128);
        along.setDirection(MVector(1, 1));
        const QSize box = along.size();
        map(along);
        EXPECT_EQ(along.placement(), 128);
        EXPECT_NEAR(cornerLead(along, box.width(), box.height()), 0, 1e-6);
    }
}

// ---- Drawing and bounds ----

TEST(LabelTest, InkLiesInsideReportedBounds)
{
    struct Case
    {
        int code;
        MVector direction;
        int rotation;
    };
    const Case cases[] = {
        {0x44, {}, 0},  {9, {}, 0},   {0x22, {}, 0},       {0, {}, 0},     {128, {1, 1}, 0},
        {0x44, {}, 30}, {9, {}, -75}, {128, {-1, 0}, 120}, {0x24, {}, 90},
    };
    for (const Case& c : cases) {
        for (const char* text : {"Agj", "W"}) {
            MLabel made(bigText(text), MPoint(1000, -1000), c.code);
            if (c.code == 128)
                made.setDirection(c.direction);
            const MLabel label = c.rotation ? turnedCopy(made, c.rotation) : made;
            SCOPED_TRACE(testing::Message()
                         << text << " code " << c.code << " turned " << c.rotation);
            const QImage image = render(label, QPoint(0, 0));
            Extent ink;
            ASSERT_TRUE(inkExtent(image, ink));
            const Extent box = boundsOf(label, true);
            const int margin = 2 * kUnitsPerPixel;
            EXPECT_GE(ink.minX, box.minX - margin);
            EXPECT_LE(ink.maxX, box.maxX + margin);
            EXPECT_GE(ink.minY, box.minY - margin);
            EXPECT_LE(ink.maxY, box.maxY + margin);
            if (c.rotation == 0) {
                // ... and the ink box is the text's, not a wider one: it reaches the right, top
                // and bottom (the left keeps the first glyph's side bearing).
                EXPECT_GE(ink.maxX, box.maxX - margin);
                EXPECT_GE(ink.maxY, box.maxY - margin);
                EXPECT_LE(ink.minY, box.minY + margin);
            }

            // Bounds at an offset are the bounds moved by it, and so is the drawing.
            const Extent moved = boundsOf(label, true, 40, -60);
            expectExtent(moved, box.minX + 40, box.maxX + 40, box.minY - 60, box.maxY - 60);
            MLabel shifted(label);
            shifted.translateBy(40, -60);
            EXPECT_EQ(render(label, QPoint(40, -60)), render(shifted, QPoint(0, 0)));
        }
    }

    // Measuring a turned label gives its turned box.
    MLabel upright(bigText("Agj"), MPoint(0, 0), 0x44);
    const QSize flat = upright.paint(nullptr, QPoint(0, 0), true);
    const QSize quarter = turnedCopy(upright, 90).paint(nullptr, QPoint(0, 0), true);
    EXPECT_NEAR(quarter.width(), flat.height(), 2);
    EXPECT_NEAR(quarter.height(), flat.width(), 2);
}

// The ink box is kept once measured; a new colour, new content or dropped measurements measure
// it again. Text in the page's white leaves no ink, so its box collapses to the start.
TEST(LabelTest, InkBoundsFollowColourAndContent)
{
    MLabel label(bigText("W"), MPoint(0, 0), 0);
    const Extent black = boundsOf(label, true);
    ASSERT_GT(black.maxX - black.minX, 0);
    label.setTextColor(0xFFFFFF);
    const Extent white = boundsOf(label, true);
    EXPECT_EQ(white.maxX, white.minX);
    EXPECT_EQ(white.maxY, white.minY);
    label.setTextColor(0);
    expectExtent(boundsOf(label, true), black.minX, black.maxX, black.minY, black.maxY);

    // Loading or taking over other content measures that content.
    const MLabel wide(bigText("WWW"), MPoint(0, 0), 0);
    const Extent wideInk = boundsOf(wide, true);
    ASSERT_GT(wideInk.maxX, black.maxX);
    MLabel loaded(label);
    loadInto(loaded, wide.serializedBytes(false, -1));
    expectExtent(boundsOf(loaded, true), wideInk.minX, wideInk.maxX, wideInk.minY, wideInk.maxY);
    MLabel assigned(label);
    assigned = wide;
    expectExtent(boundsOf(assigned, true), wideInk.minX, wideInk.maxX, wideInk.minY, wideInk.maxY);
    const MLabel copied(wide);
    expectExtent(boundsOf(copied, true), wideInk.minX, wideInk.maxX, wideInk.minY, wideInk.maxY);
}

// The nominal box is kept once measured too; loading or taking over other content measures that
// content, and a copy keeps the box of what it copied.
TEST(LabelTest, NominalBoundsFollowContent)
{
    MLabel label(bigText("W"), MPoint(0, 0), 0);
    const Extent narrow = boundsOf(label, false);
    const MLabel wide(bigText("WWW"), MPoint(0, 0), 0);
    const Extent wideBox = boundsOf(wide, false);
    ASSERT_GT(wideBox.maxX, narrow.maxX);

    MLabel loaded(label);
    loadInto(loaded, wide.serializedBytes(false, -1));
    expectExtent(boundsOf(loaded, false), wideBox.minX, wideBox.maxX, wideBox.minY, wideBox.maxY);
    MLabel assigned(label);
    assigned = wide;
    expectExtent(boundsOf(assigned, false), wideBox.minX, wideBox.maxX, wideBox.minY, wideBox.maxY);
    const MLabel copied(wide);
    expectExtent(boundsOf(copied, false), wideBox.minX, wideBox.maxX, wideBox.minY, wideBox.maxY);
    expectExtent(boundsOf(label, false), narrow.minX, narrow.maxX, narrow.minY, narrow.maxY);
}

// A label holding one styled run finds its box again for every run it has met before; each row
// changes one thing the run's measurement reads (or, for the colour, one it does not) and the
// label must still measure what a fresh measurement of its own content gives. The base run is
// measured first, then the changed one, then the base again, so a record keyed too loosely
// would hand one of them the other's box. Copies and labels loaded over measured ones measure
// the same.
TEST(LabelTest, StyledRunBoxFollowsEveryMeasuredField)
{
    struct Row
    {
        const char* what;
        const char* text;
        int style;
        int points;
        const char* family;
        int colour;
        bool changesBox;
    };
    const Row base{"base", "Ab", MFancyText::Italic, 8, "Arial", 0, false};
    const Row rows[] = {
        {"text", "AW", MFancyText::Italic, 8, "Arial", 0, true},
        {"text with a descender", "Ag", MFancyText::Italic, 8, "Arial", 0, true},
        {"upright", "Ab", 0, 8, "Arial", 0, false},
        {"bold", "Ab", MFancyText::Italic | MFancyText::Bold, 8, "Arial", 0, true},
        {"size", "Ab", MFancyText::Italic, 14, "Arial", 0, true},
        {"family", "Ab", MFancyText::Italic, 8, "Times New Roman", 0, true},
        // As long a name as the row before.
        {"family of the same length", "Ab", MFancyText::Italic, 8, "Liberation Mono", 0, true},
        {"symbol family", "Ab", MFancyText::Italic, 8, "Symbol", 0, true},
        {"colour", "Ab", MFancyText::Italic, 8, "Arial", 0x0000FF, false},
    };
    auto runOf = [](const Row& row) {
        return MMathObject(MFancyText(row.text, row.style, row.points, row.family, row.colour));
    };
    auto labelOf = [&runOf](const Row& row) { return MLabel(runOf(row), MPoint(0, 0), 0); };
    // The label's box must be what a newly made list of the row's run measures, placed at the
    // anchor with code 0.
    auto expectFresh = [&runOf](const MLabel& label, const Row& row) {
        const MExtent e = MMathList(runOf(row)).measure(nullptr);
        expectExtent(boundsOf(label, false), 0, e.width(), -e.descent(), e.ascent());
        return e;
    };
    const MExtent baseBox = expectFresh(labelOf(base), base);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const MLabel label = labelOf(row);
        const MExtent box = expectFresh(label, row);
        if (row.changesBox) {
            EXPECT_TRUE(box.width() != baseBox.width() || box.height() != baseBox.height() ||
                        box.descent() != baseBox.descent());
        }
        expectFresh(labelOf(base), base);
        expectFresh(labelOf(row), row);

        const MLabel copied(label);
        expectFresh(copied, row);
        // A label already measured with the base run takes the row's run from its saved form.
        MLabel loaded = labelOf(base);
        expectFresh(loaded, base);
        loadInto(loaded, label.serializedBytes(false, -1));
        expectFresh(loaded, row);
    }
}

TEST(LabelTest, EmptyLabelHasNoExtent)
{
    MLabel empty(MPoint(3.4, 7.6), 0x44);
    EXPECT_EQ(empty.paint(nullptr, QPoint(0, 0), true), QSize(0, 0));
    const QImage image = render(empty, QPoint(0, 0));
    Extent ink;
    EXPECT_FALSE(inkExtent(image, ink));
    int minX = 5, maxX = 5, minY = 5, maxY = 5;
    EXPECT_FALSE(empty.bounds(0, 0, minX, maxX, minY, maxY, false));
    EXPECT_EQ(minX, 5);
    EXPECT_EQ(empty.size(), QSize(0, 0));
    // Snapped anchor (3, 8): 3 * 321010 + 8; the empty content's fingerprint is 0.
    EXPECT_EQ(empty.positionSignature(), 963038);

    MLabel text(MMathObject("A"), MPoint(3.4, 7.6), 0x44);
    EXPECT_EQ(text.positionSignature(), 963038 ^ text.content().hashValue());
}

// ---- Content and comparison ----

TEST(LabelTest, ContentOperations)
{
    const MLabel fromText("AB", MPoint(0, 0), 0x44, CString("  Side\t"));
    EXPECT_EQ(fromText.name(), CString("Side"));
    ASSERT_EQ(fromText.content().count(), 1);
    // A text label holds one plain 8-point "Arial" run, black.
    const MMathObject* run = fromText.content().itemAt(0);
    ASSERT_NE(run->fancyText(), nullptr);
    EXPECT_TRUE(run->fancyText()->isEqual(MFancyText("AB", 0, 8, "Arial", 0)));
    EXPECT_EQ(run->fontSize(), 0);
    EXPECT_EQ(run->color(), 0);

    // setTextColor: a styled run takes the colour itself, a vertical list colours its lines,
    // other items their holder.
    MVerticalList lines;
    lines.line(0, true)->append(MMathObject("x"));
    MMathList content;
    content.append(MMathObject("a"));
    content.append(MMathObject(lines));
    content.append(MMathObject(MFancyText("b", 2, 12, "Arial", 0)));
    MLabel coloured(content, MPoint(0, 0), 0x44);
    coloured.setTextColor(255);
    EXPECT_EQ(coloured.content().itemAt(0)->color(), 255);
    const MMathObject* list = coloured.content().itemAt(1);
    EXPECT_EQ(list->color(), 0);
    EXPECT_EQ(list->verticalList()->lineAt(0)->itemAt(0)->color(), 255);
    const MMathObject* styled = coloured.content().itemAt(2);
    EXPECT_EQ(styled->color(), 0);
    EXPECT_EQ(styled->fancyText()->colour(), 255);

    // Same label: anchors equal within tolerance and equal contents.
    const MLabel a(MMathObject("A"), MPoint(10, 20), 0x44);
    EXPECT_TRUE(a.isSameLabel(MLabel(MMathObject("A"), MPoint(10, 20 + 1e-14), 9)));
    EXPECT_FALSE(a.isSameLabel(MLabel(MMathObject("B"), MPoint(10, 20), 0x44)));
    EXPECT_FALSE(a.isSameLabel(MLabel(MMathObject("A"), MPoint(10, 21), 0x44)));

    // Copies are independent.
    MLabel copy(a);
    copy.setTextColor(255);
    copy.translateBy(5, 5);
    EXPECT_EQ(a.content().itemAt(0)->color(), 0);
    expectPoint(a.anchor(), 10, 20);
    MLabel assigned;
    assigned = coloured;
    EXPECT_TRUE(assigned.isSameLabel(coloured));
}

// ---- Archive ----

TEST(LabelTest, ArchiveRoundTrip)
{
    MLabel label(bigText("AB"), MPoint(12.5, -7), 128, CString("Label"));
    label.setDirection(MVector(1, 2));
    label.setReferencePosition(MPoint(3, 4));
    label.style().setWidth(20);
    const QByteArray own = label.serializedBytes(false, -1);
    const int part = elementPartSize(label);
    EXPECT_EQ(own.mid(part, 8), le32(2) + le32(128));

    std::unique_ptr<CObject> object = loadTagged(storeTagged(label));
    auto* loaded = dynamic_cast<MLabel*>(object.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->serializedBytes(false, -1), own);
    EXPECT_TRUE(loaded->isSameLabel(label));
    EXPECT_EQ(loaded->placement(), 128);
    expectPoint(loaded->boxPosition(), label.boxPosition().x, label.boxPosition().y, 0);
    EXPECT_TRUE(loaded->direction().isEqual(MVector(1, 2)));
    EXPECT_TRUE(loaded->hasReferencePosition());
    expectPoint(loaded->referencePosition(), 3, 4, 0);
    EXPECT_EQ(loaded->name(), CString("Label"));

    // A rotation is saved as schema 3 and read back; schema 3 without it does not occur.
    const MLabel turned = turnedCopy(label, 30);
    EXPECT_EQ(turned.rotation(), 30);
    const QByteArray turnedBytes = turned.serializedBytes(false, -1);
    EXPECT_EQ(turnedBytes.mid(part, 4), le32(3));
    EXPECT_EQ(turnedBytes.right(4), le32(30));
    EXPECT_EQ(turnedBytes.size(), own.size() + 4);

    // Schema 1 ends after the direction: no reference.
    QByteArray old = own.left(own.size() - 24);
    old.replace(part, 4, le32(1));
    MLabel fromOld;
    fromOld.setReferencePosition(MPoint(1, 1));
    loadInto(fromOld, old);
    EXPECT_FALSE(fromOld.hasReferencePosition());
    EXPECT_EQ(fromOld.rotation(), 0);
    EXPECT_TRUE(fromOld.isSameLabel(label));

    // The factory's label: (0, 0), code 0x44, empty.
    std::unique_ptr<CObject> blank(MLabel::classRecord.createObject());
    auto* fresh = dynamic_cast<MLabel*>(blank.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->placement(), 0x44);
    EXPECT_EQ(fresh->content().count(), 0);
    EXPECT_TRUE(fresh->name().isEmpty());
}

TEST(LabelTest, DamagedOrNewerDataIsRefused)
{
    MLabel label(bigText("x+1"), MPoint(5, 6), 0x44, CString("L"));
    MLabel turned = turnedCopy(label, 15);
    for (MLabel* sample : {&label, &turned}) {
        const QByteArray tagged = storeTagged(*sample);
        for (int length = 0; length < tagged.size(); ++length)
            EXPECT_THROW(loadTagged(tagged.left(length)), MArchiveException) << length;
    }

    QByteArray newer = label.serializedBytes(false, -1);
    newer.replace(elementPartSize(label), 4, le32(4));
    MLabel target;
    EXPECT_THROW(loadInto(target, newer), MLoadingFutureVersionException);

    // Random damage: loading succeeds or throws one of our faults, and what loads still measures.
    const quint32 seed = 20240611;
    SCOPED_TRACE(seed);
    threadSrand(seed);
    const QByteArray original = storeTagged(label);
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = original;
        for (int i = randomInt(1, 4); i > 0; --i)
            damaged[randomInt(0, damaged.size() - 1)] = char(randomInt(0, 255));
        std::unique_ptr<CObject> object;
        try {
            object = loadTagged(damaged);
        } catch (const MException&) {
            continue;
        }
        if (auto* loaded = dynamic_cast<MLabel*>(object.get())) {
            loaded->size();
            loaded->paint(nullptr, QPoint(0, 0), true);
            loaded->positionSignature();
            loaded->placeByAngle(30);
        }
    }
}
