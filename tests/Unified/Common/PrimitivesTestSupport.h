// Shared fixtures of the primitive tests: a paint device that records shapes, an online-export
// guard, one sample of every saved primitive class, and offscreen rendering with ink measuring.
#pragma once

#include "RecordingPaintDevice.h"

#include "ArchiveTestSupport.h"
#include "CArchive.h"
#include "CObList.h"
#include "Fonts.h"
#include "LineCalculations.h"
#include "MException.h"
#include "MFigurePreferences.h"
#include "MPointElement.h"
#include "MSimpleArc.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleCircle.h"
#include "MSimpleEllipse.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "PainterSetup.h"
#include "PointPrimitives.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace PrimitivesTesting {

// The default tolerance is absolute. Doubles near 1000 lie about 1e-13 apart, so 1e-12 leaves room
// for a few rounding steps there.
inline void expectPoint(const MPoint& actual, double x, double y, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

struct Extent
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
};

// A failed bounds call is reported but does not stop the test, as GoogleTest's ASSERT macros
// cannot be used in a function that returns a value. The edges start at 0.
inline Extent boundsOf(const MGeometryElement& element, bool withPen, int x = 0, int y = 0)
{
    Extent e;
    EXPECT_TRUE(element.bounds(x, y, e.minX, e.maxX, e.minY, e.maxY, withPen));
    return e;
}

inline void expectExtent(const Extent& e, int minX, int maxX, int minY, int maxY)
{
    EXPECT_EQ(e.minX, minX);
    EXPECT_EQ(e.maxX, maxX);
    EXPECT_EQ(e.minY, minY);
    EXPECT_EQ(e.maxY, maxY);
}

// Primitive tests see which shape was drawn with which geometry on the shared recording device.
using ShapeRecordingDevice = RecordingPaintDevice;

// Sets the online-export flag for one test and clears it again.
class OnlineExport
{
public:
    OnlineExport() { onlineExportFlag.store(true); }
    // The flag becomes false whatever it was before, so guards must not be nested: the end of the
    // inner one would switch the flag off for the outer one.
    ~OnlineExport() { onlineExportFlag.store(false); }
};

// One sample of each saved class, in a form that draws visibly inside x 0..2000, y -2000..0.
struct Sample
{
    const char* label;
    // Each call makes a fresh object with new, which the caller has to delete.
    std::function<MGeometryElement*()> make;
    // Whether bounds with the pen already include the pen's width.
    bool boundsHonourPen;
};

inline MSimpleBezierFigure* makeArch()
{
    // The control points at y -200 only pull the curve: halfway along, the first piece reaches y =
    // (2 * -1800 + 6 * -200) / 8 = -600.
    auto* curve = new MSimpleBezierFigure(CString("Arch"));
    curve->appendCurve(MPoint(200, -1800), MPoint(400, -200), MPoint(1600, -200),
                       MPoint(1800, -1800));
    // Three points are enough here, because the piece starts where the last one ended, at (1800,
    // -1800).
    curve->continueCurve(MPoint(1800, -1900), MPoint(1000, -1900), MPoint(900, -1700));
    return curve;
}

inline std::vector<Sample> samples()
{
    return {
        {"segment",
         [] {
             auto* s = new MSimpleLineSegment(200, -300, 1700, -1600, CString("AB"));
             s->style().setWidth(20);
             return s;
         },
         false},
        {"dot", [] { return new MPointElement(1000, -1000, CString("P")); }, true},
        {"circle",
         [] {
             auto* c = new MSimpleCircle(1000, -1000, 600, CString("C"));
             c->style().setWidth(20);
             return c;
         },
         true},
        {"arc",
         [] {
             auto* a = new MSimpleArc(MPoint(1000, -1000), 600, 30, 200, CString("Arc"), false);
             a->style().setWidth(20);
             return a;
         },
         false},
        {"ellipse",
         [] {
             auto* e = new MSimpleEllipse(MPoint(1000, -1000), 800, 1400, CString("E"));
             // The pivot is the same point as the constructor was given, so the ellipse tilts in
             // place and its box no longer follows from its two axes alone.
             e->rotate(MPoint(1000, -1000), 30);
             e->style().setWidth(20);
             return e;
         },
         true},
        {"bezier", [] { return makeArch(); }, false},
        {"filled polygon",
         [] {
             auto* p = new MSimplePolygon(true, CString("T"));
             p->addPointXY(300, -1700);
             p->addPointXY(1700, -1500);
             p->addPointXY(900, -300);
             p->style().setColor(0xFF0000, 255);
             return p;
         },
         false},
        {"polyline",
         [] {
             auto* p = new MSimplePolyLine(CString("Z"));
             p->addPointXY(200, -200);
             p->addPointXY(800, -1800);
             p->addPointXY(1200, -400);
             p->addPointXY(1800, -1600);
             p->style().setWidth(30);
             return p;
         },
         false},
    };
}

// 144 dots per inch at zoom 5: 2 layout units per pixel, the page's visible quarter x >= 0, y <= 0.
constexpr int kCanvasPixels = 1000;
// Must agree with the resolution and zoom set in render, since inkExtent turns pixels into layout
// units with it. 1000 pixels cover 2000 units, the whole range of the samples.
constexpr int kUnitsPerPixel = 2;

inline QImage render(const MGeometryElement& element, const QPoint& origin)
{
    QImage image(kCanvasPixels, kCanvasPixels, QImage::Format_ARGB32_Premultiplied);
    // QImage keeps its resolution in dots per metre: 144 / 0.0254 is about 5669.
    image.setDotsPerMeterX(5669);
    image.setDotsPerMeterY(5669);
    // A new QImage has undefined pixels, and inkExtent would count any leftover with alpha as ink.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    setUpPainter(&painter, 0, 5.0);
    element.paint(&painter, origin, false);
    // The painter has to let go of the image before it is handed to the caller.
    painter.end();
    return image;
}

// The inked pixels' box, in layout units (y up); false when nothing was drawn.
inline bool inkExtent(const QImage& image, Extent& ink)
{
    // The box starts inside out, so the first inked pixel sets all four edges, and right stays -1
    // when there is none.
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Any coverage counts, so a faint antialiased edge pixel widens the box as much as a
            // solid one.
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // The caller's extent is left as it was when there is no ink.
    if (right < 0)
        return false;
    ink.minX = left * kUnitsPerPixel;
    // Adding 1 takes the far edge of the last pixel: ink in columns 100 to 899 gives x 200 to
    // 1800.
    ink.maxX = (right + 1) * kUnitsPerPixel;
    // Rows count downwards while layout y points up, so the top row gives the maximum: rows 100 to
    // 899 give y -1800 to -200.
    ink.maxY = -top * kUnitsPerPixel;
    ink.minY = -(bottom + 1) * kUnitsPerPixel;
    return true;
}

inline QByteArray storeTagged(MGeometryElement& element)
{
    // Going through the base class pointer writes the element as an object with its class, which
    // loadTagged needs to create it again without knowing its type.
    return storedBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(&element); });
}

inline std::unique_ptr<CObject> loadTagged(const QByteArray& data)
{
    LoadingArchive loading(data);
    CObject* object = nullptr;
    loading.archive >> object;
    // The caller owns the loaded object; the pointer is empty if the archive gave null.
    return std::unique_ptr<CObject>(object);
}

template <typename Element> inline void loadInto(Element& element, const QByteArray& data)
{
    LoadingArchive loading(data);
    // Reads the bare form that serialize writes, with no class in front, so bytes from storeTagged
    // do not fit here. An archive fault passes through to the test.
    element.serialize(loading.archive);
}

} // namespace PrimitivesTesting
