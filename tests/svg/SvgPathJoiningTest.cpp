// Neighbouring paths are joined only where one path paints exactly what two painted: touching
// round caps and touching fills stay apart, paths far apart and thin opaque lines join; and
// what the paint can reach is measured from the path data, the stroke and the transforms.
#include "MSvgGroupPasses.h"
#include "MSvgPaintExtent.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>

namespace {

// Two sibling paths with the same attributes in a figure's frame: a 60 x 60 pixel picture whose
// drawing stands in layout units (15 to the pixel), as the generator writes it.
QByteArray twoPaths(const char* attributes, const char* first, const char* second,
                    const char* root = "width=\"60\" height=\"60\" viewBox=\"0 0 60 60\"")
{
    return QByteArray("<svg ") + root + "><g transform=\"scale(.0666667)\"><path " + attributes +
           " d=\"" + first + "\"/><path " + attributes + " d=\"" + second + "\"/></g></svg>";
}

QByteArray onePath(const char* attributes, const char* d)
{
    return QByteArray("<svg width=\"60\" height=\"60\" viewBox=\"0 0 60 60\"><g "
                      "transform=\"scale(.0666667)\"><path ") +
           attributes + " d=\"" + d + "\"/></g></svg>";
}

QByteArray joined(const QByteArray& svg)
{
    MSvgOptimizer optimizer(svg);
    MSvgGroupPasses::mergeAdjacentPaths(optimizer.document(), MSvgElement());
    return optimizer.toXml(-1);
}

int pathCount(const QByteArray& svg)
{
    return svg.count("<path");
}

// At the picture's own size, as the question images are shown.
QImage rendered(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

const char kRoundStroke[] = "fill=\"none\" stroke=\"#000\" stroke-width=\"45\" "
                            "stroke-linecap=\"round\"";
const char kThinStroke[] = "fill=\"none\" stroke=\"#000\" stroke-width=\"14\"";
const char kBevelStroke[] = "fill=\"none\" stroke=\"#000\" stroke-width=\"30\" "
                            "stroke-linejoin=\"bevel\"";
const char kFill[] = "fill=\"#000\" stroke=\"none\"";

struct JoinCase
{
    const char* what;
    QByteArray svg;
    bool joins;
};

// Each case as a figure has it; the answer is whether the two paths become one.
std::vector<JoinCase> joinCases()
{
    return {
        // Two sides of the centroid's triangle, each its own round-capped line, meeting at a
        // corner: the caps there overlap.
        {"touching round caps", twoPaths(kRoundStroke, "M150,150L600,150", "M600,150L375,600"),
         false},
        {"round caps far apart", twoPaths(kRoundStroke, "M150,150L300,150", "M600,600L700,700"),
         true},
        // Apart by less than a pixel beyond their half widths: their smoothed edges share pixels.
        {"round caps within a pixel",
         twoPaths(kRoundStroke, "M150,150L300,150", "M150,200L300,200"), false},
        // A square cap reaches past half the width on a slanted line; a butt cap does not.
        {"square caps reaching",
         twoPaths("fill=\"none\" stroke=\"#000\" stroke-width=\"60\" "
                  "stroke-linecap=\"square\" stroke-linejoin=\"bevel\"",
                  "M150,150L300,300", "M392,150L500,300"),
         false},
        {"butt caps clear",
         twoPaths("fill=\"none\" stroke=\"#000\" stroke-width=\"60\" "
                  "stroke-linejoin=\"bevel\"",
                  "M150,150L300,300", "M392,150L500,300"),
         true},
        // A miter at a join stands out by up to the limit times half the width.
        {"miter join reaching",
         twoPaths("fill=\"none\" stroke=\"#000\" stroke-width=\"30\" "
                  "stroke-miterlimit=\"5\"",
                  "M150,450L200,150L250,450", "M150,40L250,20L350,40"),
         false},
        {"bevel join clear",
         twoPaths("fill=\"none\" stroke=\"#000\" stroke-width=\"30\" "
                  "stroke-linejoin=\"bevel\"",
                  "M150,450L200,150L250,450", "M150,40L250,20L350,40"),
         true},
        // Apart, but a line beside a path with joins or curves would be stroked by their route.
        {"polyline beside a line",
         twoPaths(kBevelStroke, "M150,450L200,150L250,450", "M400,40L750,40"), false},
        {"curve beside a line",
         twoPaths(kBevelStroke, "M150,450C200,150 300,150 350,450", "M400,40L750,40"), false},
        {"polylines apart",
         twoPaths(kBevelStroke, "M150,450L200,150L250,450", "M450,450L500,150L550,450"), true},
        // Opaque lines of at most a pixel are drawn a line at a time: crossing ones join.
        {"thin opaque lines crossing", twoPaths(kThinStroke, "M150,300L750,300", "M450,30L457,750"),
         true},
        {"thin translucent lines crossing",
         twoPaths("fill=\"none\" stroke=\"#000\" stroke-opacity=\".5\" stroke-width=\"14\"",
                  "M150,300L750,300", "M450,30L457,750"),
         false},
        {"thin lines over a fill",
         twoPaths("fill=\"#000\" stroke=\"#000\" stroke-width=\"14\"", "M150,150L600,150L375,600",
                  "M600,150L375,600L700,700"),
         false},
        // Just over a pixel wide: drawn as one outline.
        {"lines a pixel and a bit",
         twoPaths("fill=\"none\" stroke=\"#000\" stroke-width=\"15.1\"", "M150,300L750,300",
                  "M450,30L457,750"),
         false},
        {"fills touching", twoPaths(kFill, "M150,150L600,150L375,600", "M600,150L375,600L700,100"),
         false},
        {"fills apart", twoPaths(kFill, "M150,150L300,150L225,300", "M500,500L700,500L600,700"),
         true},
        // What cannot be measured keeps the paths apart.
        {"arc", twoPaths(kRoundStroke, "M150,150A50,50 0 0 1 250,150", "M600,600L700,700"), false},
        {"unread transform",
         "<svg><g transform=\"warp(2)\"><path fill=\"#000\" d=\"M0,0L1,0L0,1\"/><path "
         "fill=\"#000\" d=\"M50,50L51,50L50,51\"/></g></svg>",
         false},
        {"width in millimetres",
         twoPaths(kFill, "M150,150L300,150L225,300", "M500,500L700,500L600,700",
                  "width=\"60mm\" height=\"60mm\" viewBox=\"0 0 60 60\""),
         false},
        // Twice the size on the device: a pixel is shorter, and what was within one is apart.
        {"view box enlarged",
         twoPaths(kRoundStroke, "M150,150L300,150", "M150,220L300,220",
                  "width=\"120\" height=\"120\" viewBox=\"0 0 60 60\""),
         true},
        {"view box kept", twoPaths(kRoundStroke, "M150,150L300,150", "M150,220L300,220"), false},
    };
}

} // namespace

TEST(SvgPathJoining, JoinsOnlyWherePaintCannotMeet)
{
    for (const JoinCase& c : joinCases())
        EXPECT_EQ(pathCount(joined(c.svg)), c.joins ? 1 : 2) << c.what << "\n" << c.svg.constData();
}

// Rendered before and after, every case looks the same; joining the touching ones regardless
// shows the difference this guards against.
TEST(SvgPathJoining, RenderedPixelsStay)
{
    for (const JoinCase& c : joinCases()) {
        if (c.svg.contains("warp") || c.svg.contains("mm"))
            continue;
        EXPECT_LE(largestDifference(rendered(c.svg), rendered(joined(c.svg))), 1) << c.what;
    }
    const QByteArray corner = twoPaths(kRoundStroke, "M150,150L600,150", "M600,150L375,600");
    const QByteArray forced = onePath(kRoundStroke, "M150,150L600,150M600,150L375,600");
    EXPECT_GT(largestDifference(rendered(corner), rendered(forced)), 20);
}

TEST(SvgPathJoining, DataBox)
{
    const struct
    {
        const char* d;
        bool read;
        QRectF box;
        bool joins;
        bool curves;
    } cases[] = {
        {"M1,2L5,-3", true, QRectF(QPointF(1, -3), QPointF(5, 2)), false, false},
        {"M1,2H5V-3", true, QRectF(QPointF(1, -3), QPointF(5, 2)), true, false},
        // Relative commands from the current point; repeated pairs after a move are lines.
        {"m1,2 3,4l-10-1", true, QRectF(QPointF(-6, 2), QPointF(4, 6)), true, false},
        {"M0,0h5M10,10v5", true, QRectF(QPointF(0, 0), QPointF(10, 15)), false, false},
        // A curve stays within its control points; numbers as the compact writer leaves them.
        {"M0,0C-2,8 .5.5 4e1,1", true, QRectF(QPointF(-2, 0), QPointF(40, 8)), false, true},
        {"M0,0q5,-7 10,0", true, QRectF(QPointF(0, -7), QPointF(10, 0)), false, true},
        // A close returns to the start and joins there.
        {"M2,2L4,2zl1,1", true, QRectF(QPointF(2, 2), QPointF(4, 3)), true, false},
        {"M0,0A1,1 0 0 1 2,0", false, {}, false, false},
        {"M0,0S1,1 2,2", false, {}, false, false},
        {"M0,0T2,2", false, {}, false, false},
        {"M0,0L1", false, {}, false, false},
        {"5,5", false, {}, false, false},
        {"", false, {}, false, false},
        {"M0,0L1,x", false, {}, false, false},
    };
    for (const auto& c : cases) {
        QRectF box;
        MSvgPaintExtent::Shape shape;
        ASSERT_EQ(MSvgPaintExtent::dataBox(c.d, box, &shape), c.read) << c.d;
        if (!c.read)
            continue;
        EXPECT_EQ(box, c.box) << c.d;
        EXPECT_EQ(shape.joins, c.joins) << c.d;
        EXPECT_EQ(shape.curves, c.curves) << c.d;
    }
}

TEST(SvgPathJoining, TransformStretch)
{
    const struct
    {
        const char* transform;
        bool read;
        double smallest;
        double largest;
    } cases[] = {
        {"", true, 1, 1},
        {"scale(.0666667,-.0666667)", true, 0.0666667, 0.0666667},
        {"translate(10,0) scale(2)", true, 2, 2},
        {"scale(2,3) rotate(30)", true, 2, 3},
        {"matrix(0,2,-5,0,7,7)", true, 2, 5},
        {"skewX(45)", true, 0.618034, 1.618034},
        {"scale(2", false, 0, 0},
        {"warp(2)", false, 0, 0},
        {"scale(1,2,3)", false, 0, 0},
    };
    for (const auto& c : cases) {
        MSvgPaintExtent::Linear linear;
        ASSERT_EQ(MSvgPaintExtent::transformLinear(c.transform, linear), c.read) << c.transform;
        if (!c.read)
            continue;
        EXPECT_NEAR(linear.smallestStretch(), c.smallest, 1e-6) << c.transform;
        EXPECT_NEAR(linear.largestStretch(), c.largest, 1e-6) << c.transform;
    }
}
