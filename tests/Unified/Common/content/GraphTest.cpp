// Graphs in text: placement and tick steps, features and their equality, answer colours, the
// shaded regions as drawn, and the saved form (answer flag and shade included, older files too).
#include "ArchiveTestSupport.h"
#include "RecordingPaintDevice.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MException.h"
#include "MExpression.h"
#include "MGraph.h"
#include "MGraphFeature.h"
#include "MLinearEquation.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

using E = MExpression;

QByteArray storedBody(CObject& object)
{
    return storedBytes([&](CArchive& ar) { object.serialize(ar); });
}

template <class T> void loadBody(T& object, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    object.serialize(in.archive);
}

MGraphFunction function(const char* text, int relation = MGraphFeature::RelationNone)
{
    return MGraphFunction(E(text), 0xFF0000, 18, 10, relation);
}

// The graph drawn with its top-left corner at the layout origin onto an image of `scale` pixels
// per layout unit, y up: layout (x, y) lands on pixel (x * scale, -y * scale).
struct Rendered
{
    Rendered(const MGraph& graph, double scale) : scale(scale)
    {
        const MExtent size = graph.measure();
        image = QImage(int(size.width() * scale) + 2, int(size.height() * scale) + 2,
                       QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(scale, -scale);
        QPoint at(0, 0);
        MExtent drawn;
        graph.draw(drawn, &painter, at, false);
    }
    QRgb at(double x, double y) const { return image.pixel(int(x * scale), int(-y * scale)); }
    bool shaded(double x, double y) const { return at(x, y) == qRgb(220, 220, 220); }

    double scale;
    QImage image;
};

// The default 3-inch graph over -5..5: 432 units a step, the plot's top-left at (250, -250).
double layoutX(double x)
{
    return 250 + (x + 5) * 432;
}
double layoutY(double y)
{
    return -250 - (5 - y) * 432;
}

} // namespace

TEST(GraphTest, PlacementAndValidity)
{
    const MExtent size = MGraph().measure();
    EXPECT_EQ(size.width(), 4820);
    EXPECT_EQ(size.height(), 4820);
    EXPECT_EQ(size.descent(), 4820);
    EXPECT_EQ(size.ascent(), 0);
    const MExtent wide = MGraph(-2, 8, -1, 1, 1.5, 4.25).measure();
    EXPECT_EQ(wide.width(), int(4.25 * 1440 + 500));
    EXPECT_EQ(wide.height(), int(1.5 * 1440 + 500));

    struct Case
    {
        int xMin, xMax, yMin, yMax;
        double height, width;
    };
    const Case invalid[] = {
        {1, 5, -5, 5, 3, 3},   {-5, -1, -5, 5, 3, 3},   {-5, 5, 1, 5, 3, 3},
        {5, 5, -5, 5, 3, 3},   {-5, 5, 2, -2, 3, 3},    {-5, 5, -5, 5, 0, 3},
        {-5, 5, -5, 5, 3, -1}, {-5, 5, -5, 5, 3, 5000}, {-5, 5, -5, 5, NAN, 3},
    };
    for (const Case& c : invalid) {
        const MGraph graph(c.xMin, c.xMax, c.yMin, c.yMax, c.height, c.width);
        EXPECT_FALSE(graph.isValid()) << c.xMin << ' ' << c.xMax << ' ' << c.width;
        const MExtent e = graph.measure();
        EXPECT_EQ(e.width(), 0);
        EXPECT_EQ(e.height(), 0);
        // Drawing an invalid graph paints nothing.
        RecordingPaintDevice device;
        QPainter painter(&device);
        QPoint at(0, 0);
        MExtent drawn;
        graph.draw(drawn, &painter, at, false);
        EXPECT_TRUE(device.lines().isEmpty());
        EXPECT_EQ(device.paths(), 0);
    }
}

TEST(GraphTest, TickSteps)
{
    struct Case
    {
        int min, max;
        double inches;
        qint64 step;
    };
    const Case cases[] = {
        {-5, 5, 3, 1},      // 0.3 inch a unit
        {-50, 50, 3, 5},    // 10 gives 0.3 inch, a fifth 0.06 is too small, a half 0.15 fits
        {-20, 20, 3, 2},    // 10 gives 0.75 inch, a fifth 0.15 fits
        {-10, 10, 3, 1},    // 1 gives 0.15 inch
        {-100, 100, 3, 10}, // 10 gives 0.15 inch, too narrow to split
        {0, 1000000, 3, 50000},
    };
    for (const Case& c : cases) {
        const MGraph graph(c.min, c.max, c.min, c.max, c.inches, c.inches);
        qint64 xStep = 0;
        qint64 yStep = 0;
        graph.tickSteps(xStep, yStep);
        // Independently: the first power of ten at least 0.12 inch apart, then a fifth or half.
        qint64 s = 1;
        while (double(s) * c.inches / (c.max - c.min) < 0.12)
            s *= 10;
        const double d = double(s) * c.inches / (c.max - c.min);
        const qint64 expected = s > 1 && d / 5 > 0.12 ? s / 5 : s > 1 && d / 2 > 0.12 ? s / 2 : s;
        EXPECT_EQ(xStep, expected) << c.min << ".." << c.max;
        EXPECT_EQ(yStep, expected);
        EXPECT_EQ(xStep, c.step) << c.max;
    }
    // A plot too narrow for any power of ten still ends its search.
    const MGraph narrow(-5, 5, -5, 5, 1e-30, 1e-30);
    qint64 xStep = 0;
    qint64 yStep = 0;
    narrow.tickSteps(xStep, yStep);
    EXPECT_GT(xStep, 0);
}

TEST(GraphTest, FeaturesValuesAndEquality)
{
    const MVerticalLine strict(1, 0xFF0000, 18, 10, MGraphFeature::RelationLess);
    EXPECT_EQ(strict.style(), 20);
    EXPECT_EQ(strict.pen().style(), Qt::DashLine);
    EXPECT_EQ(strict.brush().style(), Qt::CrossPattern);
    const MVerticalLine plain(1, 0x0000FF, 18, 10, MGraphFeature::RelationLessOrEqual);
    EXPECT_EQ(plain.style(), 10);
    EXPECT_EQ(plain.pen().style(), Qt::SolidLine);
    EXPECT_EQ(plain.pen().color(), QColor(255, 0, 0));
    EXPECT_EQ(plain.pen().capStyle(), Qt::FlatCap);
    EXPECT_EQ(plain.pen().joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(plain.brush().style(), Qt::SolidPattern);
    EXPECT_TRUE(strict.isEqual(plain));
    EXPECT_FALSE(strict.isEqual(MVerticalLine(1.0000001, 0, 18, 10, 90)));

    MGraphFunction twoVariables(E("x+y"), 0, 18, 10, MGraphFeature::RelationGreater);
    EXPECT_EQ(twoVariables.variable(), 0);
    EXPECT_TRUE(twoVariables.expression().isEqual(E(1)));
    // The constructor stores the relation it is given even when the expression is refused.
    EXPECT_EQ(twoVariables.relation(), MGraphFeature::RelationGreater);
    EXPECT_FALSE(twoVariables.setExpression(E("a*b")));
    EXPECT_EQ(twoVariables.relation(), MGraphFeature::RelationNone);

    struct Case
    {
        const char* text;
        char variable;
        double x;
        bool numeric;
        double y;
    };
    const Case cases[] = {
        {"2x+1", 'x', 3, true, 7}, {"t^2", 't', -2, true, 4},       {"e*x", 'x', 1, true, M_E},
        {"pi", 0, 5, true, M_PI},  {"sqrt(x-1)", 'x', 0, false, 0}, {"1/x", 'x', 0, false, 0},
        {"2", 0, 100, true, 2},
    };
    for (const Case& c : cases) {
        const MGraphFunction f = function(c.text);
        EXPECT_EQ(f.variable(), c.variable) << c.text;
        double y = -123;
        EXPECT_EQ(f.valueAt(c.x, y), c.numeric) << c.text;
        if (c.numeric)
            EXPECT_NEAR(y, c.y, 1e-12) << c.text;
        else
            EXPECT_EQ(y, -123) << c.text;
    }
    EXPECT_TRUE(function("2t+1").isEqual(function("1+2x")));
    EXPECT_FALSE(function("2x+1").isEqual(function("2x+1", MGraphFeature::RelationLess)));
    EXPECT_TRUE(MGraphPoint(MOrderedPair(E("1/2"), E(3)), 0, 18, 10)
                    .isEqual(MGraphPoint(MOrderedPair(E("2/4"), E("6/2")), 255, 9, 20)));

    // Graph equality: same counts, every feature found in the other list, any order; ranges,
    // sizes and colours do not count.
    MGraph a;
    a.addFunction(function("x"));
    a.addFunction(function("x^2"));
    a.addVerticalLine(plain);
    MGraph b(-10, 10, -3, 3, 2, 4);
    b.addFunction(function("t^2"));
    b.addFunction(function("t"));
    b.addVerticalLine(strict);
    EXPECT_TRUE(a == b);
    b.addPoint(MGraphPoint());
    EXPECT_FALSE(a == b);
    a.addPoint(MGraphPoint(MOrderedPair(E(0), E(0)), 0, 1, 10));
    EXPECT_TRUE(a == b);
    // Each graph's features are looked for in the other's list, not paired off: {x, x^2, x}
    // finds all of its features in {t^2, t, x^3}, but not the other way round.
    a.addFunction(function("x"));
    b.addFunction(function("x^3"));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(b == a);
}

TEST(GraphTest, AnswerColoursAndCopies)
{
    MGraph graph;
    graph.addFunction(function("x"));
    graph.addVerticalLine(MVerticalLine(2, 0, 18, 10, 90));
    graph.addPoint(MGraphPoint());
    graph.markAsAnswer(1);
    EXPECT_TRUE(graph.isAnswer());
    EXPECT_EQ(graph.shadeColour(), 0xC8C8FF);
    CObList::Position p = graph.functions().headPosition();
    auto* f = static_cast<MGraphFeature*>(static_cast<CObject*>(graph.functions().next(p)));
    p = graph.verticalLines().headPosition();
    auto* v = static_cast<MGraphFeature*>(static_cast<CObject*>(graph.verticalLines().next(p)));
    p = graph.points().headPosition();
    auto* pt = static_cast<MGraphFeature*>(static_cast<CObject*>(graph.points().next(p)));
    EXPECT_EQ(f->colour(), 0x0A0AFF);
    EXPECT_EQ(v->colour(), 0x0505F0);
    EXPECT_EQ(pt->colour(), 0x0000FF);
    // A second mark finds the flag set and recolours nothing.
    f->setColour(0x123456);
    graph.markAsAnswer(1);
    EXPECT_EQ(f->colour(), 0x123456);
    // Clearing the flag restores no colours.
    graph.markAsAnswer(0);
    EXPECT_FALSE(graph.isAnswer());
    EXPECT_EQ(v->colour(), 0x0505F0);
    EXPECT_EQ(graph.shadeColour(), 0xC8C8FF);

    // Copies are deep; copyFeatures takes features and shade, not ranges or flags.
    const MGraph copy(graph);
    EXPECT_TRUE(copy == graph);
    EXPECT_NE(copy.functions().headPosition()->item, graph.functions().headPosition()->item);
    MGraph other(-2, 2, -2, 2, 1, 1);
    other.copyFeatures(graph);
    EXPECT_EQ(other.xMax(), 2);
    EXPECT_FALSE(other.isAnswer());
    EXPECT_EQ(other.shadeColour(), 0xC8C8FF);
    EXPECT_TRUE(other == graph);
    other.clearFeatures();
    EXPECT_EQ(other.functions().count() + other.verticalLines().count() + other.points().count(),
              0);
}

// y > 2 shades the band above the line; adding x < 1 keeps only its part left of x = 1.
TEST(GraphTest, ShadedRegionsAsDrawn)
{
    MGraph graph;
    graph.setShowGrid(0);
    graph.setShowLabels(0);
    graph.addFunction(function("2", MGraphFeature::RelationGreater));
    {
        const Rendered r(graph, 0.25);
        EXPECT_TRUE(r.shaded(layoutX(-4.5), layoutY(4)));
        EXPECT_TRUE(r.shaded(layoutX(4.5), layoutY(3)));
        EXPECT_FALSE(r.shaded(layoutX(-4.5), layoutY(1)));
        EXPECT_FALSE(r.shaded(layoutX(3), layoutY(-3)));
    }
    graph.addVerticalLine(MVerticalLine(1, 0, 18, 10, MGraphFeature::RelationLess));
    {
        const Rendered r(graph, 0.25);
        EXPECT_TRUE(r.shaded(layoutX(-4.5), layoutY(4)));
        EXPECT_TRUE(r.shaded(layoutX(0.5), layoutY(3)));
        EXPECT_FALSE(r.shaded(layoutX(1.5), layoutY(3)));
        EXPECT_FALSE(r.shaded(layoutX(-3), layoutY(1)));
    }
    // Two functions: between y > -1 and y <= 1.
    MGraph band;
    band.setShowGrid(0);
    band.addFunction(function("-1", MGraphFeature::RelationGreater));
    band.addFunction(function("1", MGraphFeature::RelationLessOrEqual));
    const Rendered r(band, 0.25);
    EXPECT_TRUE(r.shaded(layoutX(-3.5), layoutY(0.5)));
    EXPECT_FALSE(r.shaded(layoutX(-3.5), layoutY(2.5)));
    EXPECT_FALSE(r.shaded(layoutX(-3.5), layoutY(-2.5)));
    // Only plain features: nothing is shaded.
    MGraph plain;
    plain.addFunction(function("x"));
    const Rendered p(plain, 0.25);
    EXPECT_FALSE(p.shaded(layoutX(-3.5), layoutY(2.5)));
}

// Regression: a curve starting inside the plot shaded 15 x (xMax - xMin) layout units to the
// left of where its values begin; it starts one sample step (15 units) before.
TEST(GraphTest, ShadingStartsOneSampleStepLeft)
{
    MGraph graph;
    graph.setShowGrid(0);
    graph.setShowLabels(0);
    graph.addFunction(function("sqrt(x-1)", MGraphFeature::RelationGreater));
    const Rendered r(graph, 1.0);
    const double start = layoutX(1);
    EXPECT_TRUE(r.shaded(start + 60, layoutY(3.5)));
    EXPECT_FALSE(r.shaded(start - 60, layoutY(3.5)));
    EXPECT_FALSE(r.shaded(start - 140, layoutY(3.5)));
    EXPECT_FALSE(r.shaded(layoutX(-3), layoutY(3.5)));
}

// Everything a graph draws stays inside the box it reports, so a label or a line of text that
// holds it contains its ink; the axes' arrowheads come closest to the edge.
TEST(GraphTest, InkStaysInsideTheReportedBox)
{
    for (int answer : {0, 1}) {
        MGraph graph(-20, 20, -3, 8, 2, 3);
        graph.addFunction(function("x^2/8-2", MGraphFeature::RelationGreater));
        graph.addPoint(MGraphPoint(MOrderedPair(E(20), E(8)), 0xFF, 10, 10));
        graph.markAsAnswer(answer);
        const MExtent box = graph.measure();
        // 0.1 pixel a unit, the box's top-left corner at pixel (50, 50).
        QImage image(box.width() / 10 + 100, box.height() / 10 + 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(50, 50);
        painter.scale(0.1, -0.1);
        QPoint at(0, 0);
        MExtent drawn;
        graph.draw(drawn, &painter, at, false);
        painter.end();
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(ink.isNull());
        const QRect boxPixels(50, 50, box.width() / 10, box.height() / 10);
        EXPECT_TRUE(boxPixels.contains(ink))
            << answer << ": ink " << ink.left() << ".." << ink.right() << " x " << ink.top()
            << ".." << ink.bottom() << " box " << boxPixels.right() << " x " << boxPixels.bottom();
    }
}

TEST(GraphTest, LinearEquationsBecomeFunctionsOrVerticalLines)
{
    struct Case
    {
        int a, b, c;
        int functions, lines;
        double x, y; // a point of the line
    };
    const Case cases[] = {
        {2, 1, 3, 1, 0, 1, 1},       // y = -2x + 3
        {0, 2, 4, 1, 0, 7, 2},       // y = 2
        {3, 0, 4, 0, 1, 4.0 / 3, 0}, // x = 4/3, real division
        {0, 0, 5, 0, 0, 0, 0},       // no line at all
    };
    for (const Case& c : cases) {
        MGraph graph;
        graph.addLinearEquation(MLinearEquation(c.a, c.b, c.c));
        ASSERT_EQ(graph.functions().count(), c.functions) << c.a << c.b << c.c;
        ASSERT_EQ(graph.verticalLines().count(), c.lines);
        if (c.functions) {
            CObList::Position p = graph.functions().headPosition();
            const auto* f =
                static_cast<MGraphFunction*>(static_cast<CObject*>(graph.functions().next(p)));
            double y = 0;
            ASSERT_TRUE(f->valueAt(c.x, y));
            // Checked against A x + B y = C itself.
            EXPECT_NEAR(c.a * c.x + c.b * y, c.c, 1e-12);
            EXPECT_EQ(f->colour(), 0xD20000);
            EXPECT_EQ(f->width(), 25);
            EXPECT_EQ(f->relation(), MGraphFeature::RelationNone);
        }
        if (c.lines) {
            CObList::Position p = graph.verticalLines().headPosition();
            const auto* v =
                static_cast<MVerticalLine*>(static_cast<CObject*>(graph.verticalLines().next(p)));
            EXPECT_DOUBLE_EQ(v->x(), c.x);
            EXPECT_EQ(v->colour(), 0xD20000);
        }
    }
}

TEST(GraphTest, DrawsAxesGridLabelsAndOnlyNumericPoints)
{
    MGraph graph;
    graph.addPoint(MGraphPoint(MOrderedPair(E(1), E(2)), 0xFF, 10, 10));
    graph.addPoint(MGraphPoint(MOrderedPair(E("a"), E(2)), 0xFF, 10, 10));
    graph.addVerticalLine(MVerticalLine(2, 0, 18, 10, 90));
    RecordingPaintDevice device;
    QPainter painter(&device);
    setUpPainter(&painter, 0, 1.0);
    QPoint at(0, 0);
    MExtent drawn;
    graph.draw(drawn, &painter, at, false);
    EXPECT_EQ(at, QPoint(0, 0));
    // One dot: the pair with a letter has no value.
    ASSERT_EQ(device.ellipses().size(), 1);
    const QPointF centre = device.ellipses()[0].center();
    EXPECT_EQ(centre, QPointF(0 + 6 * 4320 / 10 + 251, 0 - 3 * 4320 / 10 - 251));
    // Grid: ten vertical and ten horizontal lines (never on the axes), then the vertical line.
    int vertical = 0;
    int horizontal = 0;
    for (const QLineF& line : device.lines()) {
        if (line.x1() == line.x2())
            ++vertical;
        else if (line.y1() == line.y2())
            ++horizontal;
    }
    EXPECT_GE(vertical, 11);
    EXPECT_GE(horizontal, 10);
    // The grid line y = 1 across the plot, 4 steps of 432 below its top; x = 1 from bottom to
    // top; none on the axes.
    EXPECT_TRUE(device.lines().contains(QLineF(250, -1978, 4570, -1978)));
    EXPECT_TRUE(device.lines().contains(QLineF(2842, -4570, 2842, -250)));
    EXPECT_FALSE(device.lines().contains(QLineF(250, -2410, 4570, -2410)));
    // Labels: no y label at 0, one x label 0; -5..5 every tick.
    QStringList texts;
    for (const RecordingPaintDevice::TextRecord& t : device.texts())
        texts << t.text;
    EXPECT_EQ(texts.count(QStringLiteral("0")), 1) << texts.join(' ').toStdString();
    EXPECT_EQ(texts.count(QStringLiteral("5")), 2);
    // Eleven x labels, ten y labels (the minus signs are drawn as the minus character).
    EXPECT_EQ(texts.size(), 21) << texts.join(' ').toStdString();
}

TEST(GraphTest, SavedFormKeepsAnswerAndShadeAndReadsOlderFiles)
{
    MGraph graph(-4, 6, -2, 8, 2.5, 3.5);
    graph.setShowLabels(0);
    graph.addFunction(function("x^2", MGraphFeature::RelationLessOrEqual));
    graph.addVerticalLine(MVerticalLine(1.5, 0xFF, 20, 10, MGraphFeature::RelationGreater));
    graph.addPoint(MGraphPoint(MOrderedPair(E("1/2"), E(3)), 0xFF00, 12, 20));
    graph.markAsAnswer(1);
    graph.setShadeColour(0x112233);

    const QByteArray bytes = storedBody(graph);
    MGraph loaded;
    loadBody(loaded, bytes);
    EXPECT_TRUE(loaded == graph);
    EXPECT_TRUE(loaded.isAnswer());
    EXPECT_EQ(loaded.shadeColour(), 0x112233);
    EXPECT_EQ(loaded.xMin(), -4);
    EXPECT_EQ(loaded.yMax(), 8);
    EXPECT_DOUBLE_EQ(loaded.width(), 3.5);
    EXPECT_FALSE(loaded.showsLabels());
    EXPECT_EQ(storedBody(loaded), bytes);
    EXPECT_EQ(bytes.left(4), le32(2));

    // The layout without the two trailing fields, schema 1, still loads: defaults for both.
    QByteArray older = bytes.left(bytes.size() - 8);
    older.replace(0, 4, le32(1));
    MGraph fromOlder;
    loadBody(fromOlder, older);
    EXPECT_TRUE(fromOlder == graph);
    EXPECT_FALSE(fromOlder.isAnswer());
    EXPECT_EQ(fromOlder.shadeColour(), 0xDCDCDC);

    QByteArray newer = bytes;
    newer.replace(0, 4, le32(3));
    MGraph refused;
    EXPECT_THROW(loadBody(refused, newer), MLoadingFutureVersionException);
    for (int cut = 0; cut < bytes.size(); ++cut) {
        MGraph damaged;
        EXPECT_THROW(loadBody(damaged, bytes.left(cut)), MArchiveException) << cut;
    }
    // Each feature's own newer schema is refused as well.
    for (CObject* feature : std::initializer_list<CObject*>{
             new MGraphFunction(function("x")), new MVerticalLine(), new MGraphPoint()}) {
        std::unique_ptr<CObject> owned(feature);
        QByteArray own = storedBody(*feature);
        own.replace(0, 4, le32(2));
        std::unique_ptr<CObject> fresh(feature->runtimeClass()->createObject());
        EXPECT_THROW(loadBody(*fresh, own), MLoadingFutureVersionException);
        QByteArray second = storedBody(*feature);
        second.replace(16, 4, le32(2));
        std::unique_ptr<CObject> fresh2(feature->runtimeClass()->createObject());
        EXPECT_THROW(loadBody(*fresh2, second), MLoadingFutureVersionException);
    }
}

TEST(GraphTest, DamagedFeatureListsThrowArchiveFaults)
{
    MGraph graph;
    graph.addFunction(function("x"));
    const QByteArray head = storedBody(graph).left(4 + 16 + 16 + 8);
    // A point where a function belongs, and a reference to an object read before.
    MGraphPoint point;
    const QByteArray foreign = storedBytes([&](CArchive& ar) {
        ar.writeItemCount(1);
        ar.writeObject(&point);
    });
    MGraph wrongClass;
    EXPECT_THROW(loadBody(wrongClass, head + foreign + le16(0) + le16(0) + le32(0) + le32(0)),
                 MArchiveException);
    MGraphFunction f = function("x");
    const QByteArray twice = storedBytes([&](CArchive& ar) {
        ar.writeItemCount(2);
        ar.writeObject(&f);
        ar.writeObject(&f);
    });
    MGraph repeated;
    EXPECT_THROW(loadBody(repeated, head + twice + le16(0) + le16(0) + le32(0) + le32(0)),
                 MArchiveException);
    EXPECT_EQ(repeated.functions().count(), 0);
    // A count beyond the bytes left.
    MGraph huge;
    EXPECT_THROW(loadBody(huge, head + le16(0xFFFF) + le32(0x7FFFFFFF)), MArchiveException);
}

TEST(GraphTest, GraphItemsOfMathLists)
{
    MGraph graph;
    graph.addFunction(function("x+1", MGraphFeature::RelationLess));
    graph.markAsAnswer(1);
    const MMathObject item(graph);
    EXPECT_EQ(item.kind(), MMathObject::KindGraph);
    ASSERT_NE(item.graph(), nullptr);
    EXPECT_EQ(item.heldObject(), item.graph());
    EXPECT_TRUE(item.isEqual(MMathObject(graph)));
    EXPECT_FALSE(item.isEqual(MMathObject(MGraph())));
    EXPECT_FALSE(item.hasText(0));
    EXPECT_EQ(item.measure().width(), 4820);
    EXPECT_EQ(item.measure().descent(), 4820);

    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.writeObject(&item); });
    LoadingArchive in(bytes);
    std::unique_ptr<CObject> object(in.archive.readObject(&MMathObject::classRecord));
    auto* loaded = dynamic_cast<MMathObject*>(object.get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->kind(), MMathObject::KindGraph);
    EXPECT_TRUE(*loaded->graph() == graph);
    EXPECT_TRUE(loaded->graph()->isAnswer());
    EXPECT_EQ(loaded->graph()->shadeColour(), 0xC8C8FF);

    MMathObject copy;
    copy.copyFrom(item);
    EXPECT_NE(copy.graph(), item.graph());
    EXPECT_TRUE(*copy.graph() == graph);

    MMathObject plain(MGraph{});
    plain.colorAsAnswer();
    EXPECT_TRUE(plain.graph()->isAnswer());

    for (int cut = 0; cut < bytes.size(); ++cut) {
        LoadingArchive damaged(bytes.left(cut));
        EXPECT_THROW(
            std::unique_ptr<CObject>(damaged.archive.readObject(&MMathObject::classRecord)),
            MArchiveException)
            << cut;
    }
}

// Seeded random damage to a saved list holding a graph item: the load either succeeds or throws
// one of the program's own faults, and whatever loads measures and draws without trouble.
TEST(GraphTest, DamagedSavedGraphsLoadOrThrow)
{
    MGraph graph(-3, 7, -6, 2, 1.5, 2);
    graph.addFunction(function("x^2/3-4", MGraphFeature::RelationLess));
    graph.addVerticalLine(MVerticalLine(-1, 0, 18, 10, MGraphFeature::RelationGreaterOrEqual));
    graph.addPoint(MGraphPoint(MOrderedPair(E(2), E(-1)), 0xFF, 10, 10));
    MMathList list(MMathObject("Shade: "));
    list.append(MMathObject(graph));
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.writeObject(&list); });

    for (quint32 seed : {608u, 6080u, 60800u}) {
        threadSrand(seed);
        for (int round = 0; round < 300; ++round) {
            QByteArray data = bytes;
            const int changes = 1 + randomInt(0, 3);
            for (int c = 0; c < changes; ++c)
                data[randomInt(0, data.size() - 1)] = char(randomInt(0, 255));
            LoadingArchive in(data);
            try {
                std::unique_ptr<CObject> loaded(in.archive.readObject(&MMathList::classRecord));
                if (auto* back = dynamic_cast<MMathList*>(loaded.get())) {
                    RecordingPaintDevice device;
                    QPainter painter(&device);
                    setUpPainter(&painter, 0, 1.0);
                    QPoint at(0, 0);
                    MExtent drawn;
                    back->draw(drawn, &painter, at, false);
                }
            } catch (const MException&) {
            } catch (...) {
                ADD_FAILURE() << "seed " << seed << " round " << round << ": foreign exception";
            }
        }
    }
}
