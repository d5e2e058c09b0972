// The inline figure notations: their mark-up, the geometry of bars, arcs and marks, the
// equations built from them, and the figure holder that carries them (kind 1208).
#include "NotationBuilders.h"

#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "Fonts.h"
#include "LabelInk.h"
#include "MException.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MFigurePreferences.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "PainterSetup.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

void expectAt(const MPoint& p, double x, double y)
{
    EXPECT_DOUBLE_EQ(p.x, x);
    EXPECT_DOUBLE_EQ(p.y, y);
}

const char kDegree[] = "\xC2\xB0";

// The one figure of a notation list.
const MShape* onlyShape(const MMathList& list)
{
    EXPECT_EQ(list.count(), 1);
    const MMathObject* item = list.itemAt(0);
    if (!item)
        return nullptr;
    EXPECT_EQ(item->kind(), MMathObject::KindShape);
    return item->shape();
}

template <class T> std::vector<const T*> childrenOf(const MShape& shape)
{
    std::vector<const T*> out;
    for (int i = 0; i < shape.count(); ++i) {
        if (const auto* child = dynamic_cast<const T*>(shape.elementAt(i)))
            out.push_back(child);
    }
    return out;
}

// The text of the first item of each label's content, in child order.
std::vector<std::string> labelTexts(const MShape& shape)
{
    std::vector<std::string> out;
    for (const MLabel* label : childrenOf<MLabel>(shape))
        out.push_back(label->content().plainText().text());
    return out;
}

TEST(NotationBuilders, EachNotationCarriesItsMarkUp)
{
    const struct
    {
        std::function<MMathList()> build;
        const char* markUp;
        std::vector<std::string> labels;
    } cases[] = {
        {[] { return makeLineNotation("AB"); }, "[line AB]", {"AB"}},
        {[] { return makeRayNotation("PQ"); }, "[ray PQ]", {"PQ"}},
        {[] { return makeSegmentNotation("CD"); }, "[segment CD]", {"CD"}},
        {[] { return makeArcNotation("AB", "M"); }, "[measure of arc AB]", {"M", "AB"}},
        {[] { return makeArcNotation("AB", "m"); }, "[measure of arc AB]", {"m", "AB"}},
        {[] { return makeArcNotation("AB", "l"); }, "[length of arc AB]", {"l", "AB"}},
        {[] { return makeArcNotation("AB", "L"); }, "[length of arc AB]", {"L", "AB"}},
        {[] { return makeArcNotation("AB", "x"); }, "[arc AB]", {"x", "AB"}},
        {[] { return makeArcNotation("AB", "ml"); }, "[arc AB]", {"ml", "AB"}},
        {[] { return makeArcNotation("AB", ""); }, "[arc AB]", {"AB"}},
        {[] { return makeArcMeasureNotation("XY"); }, "[measure of arc XY]", {"m", "XY"}},
        {[] { return makeArcLengthNotation("XY"); }, "[length of arc XY]", {"l", "XY"}},
        {[] { return makeTriangleNotation("ABC"); }, "[triangle ABC]", {"ABC"}},
        {[] { return makeAngleNotation("ABC", false); }, "[angle ABC]", {"ABC"}},
        {[] { return makeAngleNotation("ABC", true); }, "[measure of angle ABC]", {"ABC", "m"}},
        {[] { return makeCircleNotation("O"); }, "[circle O]", {"O"}},
        {[] { return MMathList(makeSegmentMeasureNotation("AB")); },
         "[measure of segment AB]",
         {"AB"}},
    };
    for (const auto& c : cases) {
        const MMathList list = c.build();
        const MShape* shape = onlyShape(list);
        ASSERT_NE(shape, nullptr) << c.markUp;
        EXPECT_EQ(shape->inlineAlignment(), 3) << c.markUp;
        EXPECT_STREQ(shape->name().text(), (std::string("ManualEdit=") + c.markUp).c_str());
        const MMathObject& holder = *list.itemAt(0);
        EXPECT_TRUE(holder.hasInputText()) << c.markUp;
        EXPECT_STREQ(holder.inputText().text(), c.markUp);
        EXPECT_STREQ(holder.debugText().text(), "(Shape)");
        EXPECT_EQ(labelTexts(*shape), c.labels) << c.markUp;
        // Point names and prefixes are italic.
        for (const MLabel* label : childrenOf<MLabel>(*shape))
            EXPECT_EQ(label->content().itemAt(0)->italic(), 1) << c.markUp;
    }
}

// The bar runs from x0 to x1 at h - 60, h and w the names label's size; short names get a bar
// of about 100 centred on them. Arrowheads stand at the ends they belong to.
TEST(NotationBuilders, BarsAndArrowheads)
{
    const struct
    {
        const char* names;
        bool endArrow;
        bool startArrow;
    } cases[] = {
        {"i", true, true},    {"i", false, false},        {"AB", true, false},
        {"AB", false, false}, {"ABCDEFGHIJ", true, true}, {"ABCDEFGHIJ", false, false},
    };
    for (const auto& c : cases) {
        MMathList names;
        names.append(MMathObject(c.names));
        names.setItalic(1);
        const QSize size = MLabel(names, MPoint(0, 0), 17).size();
        int x0 = c.startArrow ? 21 : 6;
        int x1 = size.width() + 20;
        if (size.width() < 100) {
            x0 -= (100 - size.width()) / 2;
            x1 += (100 - size.width()) / 2;
        }

        const MMathList list = makeBarNotation(names, c.endArrow, c.startArrow);
        const MShape* shape = onlyShape(list);
        ASSERT_NE(shape, nullptr);
        const auto bars = childrenOf<MSimpleLineSegment>(*shape);
        ASSERT_EQ(bars.size(), 1u) << c.names;
        SCOPED_TRACE(c.names);
        expectAt(bars[0]->startPoint(), x0, size.height() - 60);
        expectAt(bars[0]->endPoint(), x1, size.height() - 60);
        EXPECT_EQ(bars[0]->style().lineStyle(), 0x100);

        const auto heads = childrenOf<MSimplePolygon>(*shape);
        ASSERT_EQ(int(heads.size()), int(c.endArrow) + int(c.startArrow)) << c.names;
        for (const MSimplePolygon* head : heads) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            ASSERT_TRUE(head->bounds(0, 0, minX, maxX, minY, maxY, false));
            // Each head lies near one end of the bar.
            const bool nearEnd = std::abs(maxX - x1) < 60;
            const bool nearStart = std::abs(minX - x0) < 60;
            EXPECT_TRUE(nearEnd != nearStart) << c.names;
            EXPECT_TRUE(nearEnd ? c.endArrow : c.startArrow) << c.names;
        }
        // A narrow name is centred under a bar about 100 long (99 or 100 plus the ends' 14).
        if (c.names[0] == 'i' && !c.startArrow) {
            EXPECT_LT(size.width(), 100);
            EXPECT_GE(x1 - x0, 113);
            EXPECT_LE(x1 - x0, 114);
        }
    }

    const MMathList rayList = makeRayNotation("AB");
    const MShape* ray = onlyShape(rayList);
    ASSERT_NE(ray, nullptr);
    const auto rayHeads = childrenOf<MSimplePolygon>(*ray);
    ASSERT_EQ(rayHeads.size(), 1u);
    const auto rayBar = childrenOf<MSimpleLineSegment>(*ray);
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    rayHeads[0]->bounds(0, 0, minX, maxX, minY, maxY, false);
    EXPECT_GT(minX, (rayBar[0]->startPoint().x + rayBar[0]->endPoint().x) / 2);
    const MMathList line = makeLineNotation("AB");
    const MMathList segment = makeSegmentNotation("AB");
    EXPECT_EQ(childrenOf<MSimplePolygon>(*onlyShape(line)).size(), 2u);
    EXPECT_TRUE(childrenOf<MSimplePolygon>(*onlyShape(segment)).empty());
}

// The arc spans the names' ink: from (0, A + 32) to (W + 20, A + 32), rising to A + 87 between.
TEST(NotationBuilders, ArcSpansTheNamesInk)
{
    MMathList names;
    names.append(MMathObject("AB"));
    names.setItalic(1);
    const MExtent ink = names.measureInk();
    const MMathList arc = makeArcNotation("AB", "");
    const MShape* shape = onlyShape(arc);
    ASSERT_NE(shape, nullptr);
    const auto arcs = childrenOf<MSimpleBezierFigure>(*shape);
    ASSERT_EQ(arcs.size(), 1u);
    MPoint p0, c1, c2, p1;
    ASSERT_TRUE(arcs[0]->curve(0, p0, c1, c2, p1));
    const double a = ink.ascent();
    expectAt(p0, 0, a + 32);
    expectAt(p1, ink.width() + 20, a + 32);
    // The cubic's middle: (p0 + 3 c1 + 3 c2 + p1) / 8 with c = 0.6 C + 0.4 p is 0.55 p + 0.45 C,
    // 0.45 of the way from the ends' height up to the apex at A + 87.
    EXPECT_NEAR((p0.y + 3 * c1.y + 3 * c2.y + p1.y) / 8, a + 32 + 0.45 * 55, 1e-9);
    EXPECT_NEAR((p0.x + 3 * c1.x + 3 * c2.x + p1.x) / 8, p1.x / 2, 1e-9);
}

// The names' printed ink keeps a gap from the mark's base whatever letter comes first: an italic
// A or X reaches left of its pen, and its foot stood on the base.
TEST(NotationBuilders, AngleNamesKeepClearOfTheMark)
{
    const struct
    {
        const char* names;
        bool moved; // further on than the usual start at 155
    } rows[] = {{"ABC", true},  {"AJK", true}, {"XYZ", true}, {"BAC", false},
                {"QBC", false}, {"J", false},  {"T", false},  {"1", false}};
    for (const auto& row : rows) {
        for (bool measure : {false, true}) {
            const MMathList notation = makeAngleNotation(row.names, measure);
            const MShape* shape = onlyShape(notation);
            ASSERT_NE(shape, nullptr);
            const auto marks = childrenOf<MSimplePolyLine>(*shape);
            ASSERT_EQ(marks.size(), 1u);
            double markEnd = 0;
            for (int i = 0; i < marks[0]->pointCount(); ++i) {
                MPoint p;
                ASSERT_TRUE(marks[0]->pointAt(i, p));
                markEnd = std::max(markEnd, p.x + marks[0]->style().width() / 2.0);
            }
            const MLabel* names = nullptr;
            for (const MLabel* label : childrenOf<MLabel>(*shape)) {
                if (label->content().plainText().text() == std::string(row.names))
                    names = label;
            }
            ASSERT_NE(names, nullptr) << row.names;
            InkBox ink;
            ASSERT_TRUE(labelInkBox(*names, ink));
            EXPECT_GE(ink.left - markEnd, 10) << row.names;
            EXPECT_EQ(row.moved, names->anchor().x > 155) << row.names;
        }
    }
}

// Sets the line-thickness factor while it lives and puts the old one back.
class ThicknessFactor
{
public:
    explicit ThicknessFactor(double factor) : m_old(MFigurePreferences::lineThicknessFactor())
    {
        MFigurePreferences::setLineThicknessFactor(factor);
    }
    ~ThicknessFactor() { MFigurePreferences::setLineThicknessFactor(m_old); }
    ThicknessFactor(const ThicknessFactor&) = delete;
    ThicknessFactor& operator=(const ThicknessFactor&) = delete;

private:
    double m_old;
};

// The part of a notation between its sign's right end and its names' start, x 90 to 230 and y
// -60 to 200 in figure units, painted at 2880 dpi (two pixels a unit).
constexpr int kStripLeft = 90;
constexpr int kStripWidth = 140;
constexpr int kStripTop = 200;
constexpr int kStripHeight = 260;
constexpr int kPixelsPerUnit = 2;

// The part of a shape from x left, width units wide, over the strip's height.
QImage paintedArea(const MShape& shape, int left, int width)
{
    QImage image(width * kPixelsPerUnit, kStripHeight * kPixelsPerUnit,
                 QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = int(std::lround(1440 * kPixelsPerUnit / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 1);
    shape.paint(&painter, QPoint(-left, -kStripTop), false);
    return image;
}

QImage paintedStrip(const MShape& shape)
{
    return paintedArea(shape, kStripLeft, kStripWidth);
}

// The first or last pixel column holding any ink a reader sees (darker than grey 240); -1 when
// there is none.
int inkColumn(const QImage& image, bool last)
{
    int found = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) < 240 && (found < 0 || (last ? x > found : x < found)))
                found = x;
        }
    }
    return found;
}

// The names after a triangle or an angle sign keep a clear gap from the sign's printed ink,
// whatever capital comes first and at every line thickness the preferences offer (the names
// have one style: 12 pt italic): a triangle's mitred corner reached past 146 at the usual pen
// and an italic A or X stood on it.
TEST(NotationBuilders, NamesKeepClearOfTheirSignForEveryCapitalAndThickness)
{
    // More than a 300-dpi printer dot (4.8 units), with a pixel of the strip to spare.
    constexpr double kLeastGap = 6;
    const struct
    {
        const char* kind;
        std::function<MMathList(const CString&)> build;
    } signs[] = {{"triangle", [](const CString& names) { return makeTriangleNotation(names); }},
                 {"angle", [](const CString& names) { return makeAngleNotation(names, false); }}};
    for (const auto& sign : signs) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const CString names = CString(letter) + "QR";
            const MMathList notation = sign.build(names);
            const MShape* shape = onlyShape(notation);
            ASSERT_NE(shape, nullptr);
            // The place is made once, whatever thickness is in force, and drawn at any later.
            for (double factor : {1.4, MFigurePreferences::kThickestLineFactor}) {
                ThicknessFactor thick(factor);
                const MMathList rebuilt = sign.build(names);
                const MShape* again = onlyShape(rebuilt);
                ASSERT_NE(again, nullptr);
                EXPECT_EQ(childrenOf<MLabel>(*again)[0]->anchor().x,
                          childrenOf<MLabel>(*shape)[0]->anchor().x)
                    << sign.kind << " " << names.text() << " made at " << factor;
            }
            MShape mark;
            MShape letters;
            for (int i = 0; i < shape->count(); ++i) {
                const MGeometryElement* child = shape->elementAt(i);
                (dynamic_cast<const MLabel*>(child) ? letters : mark).addElement(child->clone());
            }
            ASSERT_EQ(letters.count(), 1);
            for (double factor : {1.0, 1.4, MFigurePreferences::kThickestLineFactor}) {
                ThicknessFactor thick(factor);
                const int markEnd = inkColumn(paintedStrip(mark), true);
                const int namesStart = inkColumn(paintedStrip(letters), false);
                ASSERT_GE(markEnd, 0) << sign.kind;
                ASSERT_GT(namesStart, 0) << sign.kind << " " << names.text();
                EXPECT_GE(double(namesStart - markEnd - 1) / kPixelsPerUnit, kLeastGap)
                    << sign.kind << " " << names.text() << " at thickness " << factor;
            }
        }
    }
}

// The shortest distance in units between the ink of two paintings of one area, counted as the
// clear pixels between them; searched up to reach units, and reach when nothing is nearer. Where
// the two do not share a pixel, the nearest pair of pixels lies on the edges of both (a pixel
// inside the ink has a neighbour nearer the other painting), so only edge pixels are compared:
// the same distance, in a fraction of the comparisons.
double inkDistance(const QImage& a, const QImage& b, double reach)
{
    const int w = a.width();
    const int h = a.height();
    const auto inked = [w, h](const QImage& image) {
        std::vector<char> out(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                out[size_t(y) * size_t(w) + size_t(x)] = qGray(row[x]) < 240;
        }
        return out;
    };
    const std::vector<char> inkA = inked(a);
    const std::vector<char> inkB = inked(b);
    for (size_t i = 0; i < inkA.size(); ++i) {
        if (inkA[i] && inkB[i])
            return -1.0 / kPixelsPerUnit;
    }
    // Per row, the columns of the ink pixels with a clear (or outside) neighbour, in order.
    const auto edges = [w, h](const std::vector<char>& ink) {
        const auto at = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < w && y < h && ink[size_t(y) * size_t(w) + size_t(x)];
        };
        std::vector<std::vector<int>> rows(static_cast<size_t>(h));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (at(x, y) && !(at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1)))
                    rows[size_t(y)].push_back(x);
            }
        }
        return rows;
    };
    const std::vector<std::vector<int>> edgeA = edges(inkA);
    const std::vector<std::vector<int>> edgeB = edges(inkB);
    const int r = int(std::ceil(reach * kPixelsPerUnit)) + 1;
    double nearest = reach;
    for (int y = 0; y < h; ++y) {
        for (int x : edgeA[size_t(y)]) {
            for (int v = std::max(0, y - r); v <= std::min(h - 1, y + r); ++v) {
                const std::vector<int>& row = edgeB[size_t(v)];
                for (auto u = std::lower_bound(row.begin(), row.end(), x - r);
                     u != row.end() && *u <= x + r; ++u)
                    nearest = std::min(nearest, (std::hypot(*u - x, v - y) - 1) / kPixelsPerUnit);
            }
        }
    }
    return nearest;
}

// The text before or around a sign drawn as lines keeps a clear gap from the sign's printed ink
// at every line thickness the preferences offer, and its place is made once, whatever thickness
// is in force: the "m" of an angle measure stood a unit from the sign's lower-left mitred corner
// at the thickest lines.
TEST(NotationBuilders, TextKeepsClearOfItsSignAtEveryThickness)
{
    // As for the names after a sign.
    constexpr double kLeastGap = 6;
    constexpr int kAreaLeft = -220;
    constexpr int kAreaWidth = 480;
    const struct
    {
        const char* kind;
        std::function<MMathList()> build;
        const char* text; // the label that keeps clear
    } rows[] = {
        {"angle measure", [] { return makeAngleNotation("ABC", true); }, "m"},
        {"angle measure", [] { return makeAngleNotation("ABC", true); }, "ABC"},
        {"arc measure", [] { return makeArcMeasureNotation("AB"); }, "m"},
        {"arc length", [] { return makeArcLengthNotation("AB"); }, "l"},
        {"arc length", [] { return makeArcLengthNotation("XY"); }, "XY"},
        {"circle", [] { return makeCircleNotation("A"); }, "A"},
        {"circle", [] { return makeCircleNotation("O"); }, "O"},
    };
    for (const auto& row : rows) {
        const MMathList notation = row.build();
        const MShape* shape = onlyShape(notation);
        ASSERT_NE(shape, nullptr);
        for (double factor : {1.4, MFigurePreferences::kThickestLineFactor}) {
            ThicknessFactor thick(factor);
            const MMathList rebuilt = row.build();
            const MShape* again = onlyShape(rebuilt);
            ASSERT_NE(again, nullptr);
            const auto labels = childrenOf<MLabel>(*shape);
            const auto labelsAgain = childrenOf<MLabel>(*again);
            ASSERT_EQ(labels.size(), labelsAgain.size());
            for (size_t i = 0; i < labels.size(); ++i)
                EXPECT_EQ(labelsAgain[i]->anchor().x, labels[i]->anchor().x)
                    << row.kind << " made at " << factor;
        }
        MShape sign;
        MShape text;
        for (int i = 0; i < shape->count(); ++i) {
            const MGeometryElement* child = shape->elementAt(i);
            const auto* label = dynamic_cast<const MLabel*>(child);
            if (!label)
                sign.addElement(child->clone());
            else if (label->content().plainText().text() == std::string(row.text))
                text.addElement(child->clone());
        }
        ASSERT_EQ(text.count(), 1) << row.kind << " " << row.text;
        for (double factor : {1.0, 1.4, MFigurePreferences::kThickestLineFactor}) {
            ThicknessFactor thick(factor);
            const QImage signInk = paintedArea(sign, kAreaLeft, kAreaWidth);
            const QImage textInk = paintedArea(text, kAreaLeft, kAreaWidth);
            ASSERT_GE(inkColumn(signInk, true), 0) << row.kind;
            ASSERT_GE(inkColumn(textInk, true), 0) << row.kind << " " << row.text;
            ASSERT_GT(inkColumn(signInk, false), 0) << row.kind << " reaches the area's edge";
            ASSERT_GT(inkColumn(textInk, false), 0) << row.kind << " " << row.text;
            EXPECT_GE(inkDistance(textInk, signInk, kLeastGap + 1), kLeastGap)
                << row.kind << " " << row.text << " at thickness " << factor;
        }
    }
}

TEST(NotationBuilders, AngleFromALetterEqualsTheOneLetterText)
{
    for (bool measure : {false, true}) {
        const MMathList fromChar = makeAngleNotation('B', measure);
        const MMathList fromText = makeAngleNotation(CString("B"), measure);
        ASSERT_EQ(fromChar.count(), 1);
        EXPECT_TRUE(fromChar.itemAt(0)->isEqual(*fromText.itemAt(0)));
        EXPECT_STREQ(fromChar.itemAt(0)->inputText().text(),
                     measure ? "[measure of angle B]" : "[angle B]");
    }
}

// Items of an equation, each described as kind and text.
std::vector<std::string> describe(const MMathList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        switch (item->kind()) {
        case MMathObject::KindShape:
            out.push_back("figure " + std::string(item->inputText().text()));
            break;
        case MMathObject::KindFancyText:
            out.push_back("run " + std::string(item->fancyText()->family().text()) + " '" +
                          item->fancyText()->text().text() + "'");
            break;
        case MMathObject::KindPlainText:
            out.push_back("text '" + std::string(item->plainText()->text()) + "'");
            break;
        case MMathObject::KindExpression:
            out.push_back("math " + std::string(item->debugText().text()));
            break;
        default:
            out.push_back("other");
        }
    }
    return out;
}

TEST(NotationBuilders, EquationsJoinNotationSignAndValue)
{
    const MExpression five(5);
    const struct
    {
        std::function<MMathList()> build;
        std::vector<std::string> items;
    } cases[] = {
        {[] { return makeAngleValueEquation("ABC", 35, true, true); },
         {"figure [measure of angle ABC]", "run Symbol ' = '", "text '35\xC2\xB0'"}},
        {[] { return makeAngleValueEquation('B', 12.5, false, false); },
         {"figure [angle B]", "run Symbol ' = '", "text '12.5'"}},
        {[&] { return makeAngleMeasureEquation("XYZ", five, true); },
         {"figure [measure of angle XYZ]", "run Symbol ' = '", "math 5"}},
        {[&] { return makeSegmentMeasureEquation("AB", five, "cm"); },
         {"figure [measure of segment AB]", "text ' = '", "math 5", "text ' cm'"}},
        {[&] { return makeSegmentMeasureEquation("AB", five, ""); },
         {"figure [measure of segment AB]", "text ' = '", "math 5"}},
        {[&] { return makeArcMeasureEquation("AB", five, kDegree); },
         {"figure [measure of arc AB]", "run Symbol ' = '", "math 5", "text '\xC2\xB0'"}},
        {[&] { return makeArcMeasureEquation("AB", five, "cm"); },
         {"figure [measure of arc AB]", "run Symbol ' = '", "math 5", "text ' cm'"}},
        {[&] { return makeArcLengthEquation("AB", five, "in"); },
         {"figure [length of arc AB]", "run Symbol ' = '", "math 5", "text ' in'"}},
        {[&] { return makeArcLengthEquation("AB", five, ""); },
         {"figure [length of arc AB]", "run Symbol ' = '", "math 5"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(c.build()), c.items);
}

TEST(NotationBuilders, OnlineExportUsesTextFontsAndUnicodeSigns)
{
    const MMathObject offline = makeCongruentSignNotation();
    onlineExportFlag = true;
    const MMathList equation = makeAngleValueEquation("A", 1, false, false);
    const MMathObject online = makeCongruentSignNotation();
    onlineExportFlag = false;

    EXPECT_EQ(describe(equation)[1], "run Times New Roman ' = '");
    const struct
    {
        const MMathObject* sign;
        const char* family;
        const char* text;
    } cases[] = {
        {&offline, "Symbol", "@"},                    // the Symbol font's code for the sign
        {&online, "Times New Roman", "\xE2\x89\x85"}, // U+2245
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.sign->kind(), MMathObject::KindShape);
        EXPECT_FALSE(c.sign->hasInputText());
        const auto labels = childrenOf<MLabel>(*c.sign->shape());
        ASSERT_EQ(labels.size(), 1u);
        const MFancyText* run = labels[0]->content().itemAt(0)->fancyText();
        ASSERT_NE(run, nullptr);
        EXPECT_TRUE(run->isEqual(MFancyText(c.text, 0, 12, c.family, 0))) << c.family;
    }
}

TEST(NotationBuilders, SmallValueLists)
{
    const MMathList degrees = makeIntegerMathList(45, true, 10);
    EXPECT_EQ(describe(degrees), (std::vector<std::string>{"math 45", "text '\xC2\xB0'"}));
    for (int i = 0; i < degrees.count(); ++i)
        EXPECT_EQ(degrees.itemAt(i)->fontSize(), 200);
    EXPECT_EQ(describe(makeIntegerMathList(-3, false, 12)), std::vector<std::string>{"math -3"});
    EXPECT_EQ(describe(makeExpressionMathList(MExpression(7), true)),
              (std::vector<std::string>{"math 7", "text '\xC2\xB0'"}));

    const MMathObject letter = makeItalicCharText('x', 9, 255);
    ASSERT_NE(letter.fancyText(), nullptr);
    EXPECT_TRUE(letter.fancyText()->isEqual(MFancyText("x", 2, 9, "Times New Roman", 255)));

    const struct
    {
        int value;
        bool degree;
        const char* text;
    } texts[] = {{35, true, "35\xC2\xB0"}, {-3, false, "-3"}, {0, true, "0\xC2\xB0"}};
    for (const auto& t : texts)
        EXPECT_STREQ(integerText(t.value, t.degree).text(), t.text);
}

// A figure holder (kind 1208) saves its figure's MShape form and reads back an equal figure.
TEST(NotationBuilders, FigureHoldersRoundTripAndRecolour)
{
    const MMathObject notations[] = {*makeLineNotation("AB").itemAt(0),
                                     *makeCircleNotation("O").itemAt(0),
                                     makeSegmentMeasureNotation("CD"), makeCongruentSignNotation()};
    for (const MMathObject& notation : notations) {
        MMathObject source(notation);
        const QByteArray bytes = storedBytes([&](CArchive& ar) { source.serialize(ar); });
        MMathObject back;
        LoadingArchive in(bytes);
        back.serialize(in.archive);
        EXPECT_EQ(in.archive.bytesLeft(), 0);
        EXPECT_EQ(back.kind(), MMathObject::KindShape);
        EXPECT_TRUE(back.isEqual(source)) << source.inputText().text();
        EXPECT_STREQ(back.inputText().text(), source.inputText().text());
        for (int cut = 0; cut < bytes.size(); cut += 7) {
            MMathObject damaged;
            LoadingArchive part(bytes.left(cut));
            EXPECT_THROW(damaged.serialize(part.archive), MArchiveException) << cut;
        }
    }

    EXPECT_TRUE(notations[0].text(0).isEmpty());
    EXPECT_EQ(MMathObject(static_cast<MShape*>(nullptr)).kind(), MMathObject::KindEmpty);
    EXPECT_TRUE(notations[0].containsFigure());
    EXPECT_TRUE(notations[1].containsFigure());
    EXPECT_FALSE(notations[2].containsFigure()); // the names alone

    MMathObject answer(notations[0]);
    answer.colorAsAnswer();
    const auto bars = childrenOf<MSimpleLineSegment>(*answer.shape());
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->style().colorRef(), 0xF0);
    EXPECT_EQ(answer.color(), 0);
    EXPECT_FALSE(answer.isEqual(MMathObject(CString("[line AB]"))));
    EXPECT_GT(notations[0].measure().width(), 0);
}

} // namespace
