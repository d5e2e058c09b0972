// A paint device for tests that records the text items, lines and shapes drawn on it.
#pragma once

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <QVector>
#include <QtMath>

// Lets tests check where and how text lands (position, mirroring, stretching, rotation) and which
// shape was drawn with which geometry, exactly and without reading pixels. Reports a fixed logical
// DPI like a screen or printer would.
class RecordingPaintDevice : public QPaintDevice
{
public:
    struct TextRecord
    {
        QPointF position;     // as handed to the engine, in the painter's local coordinates
        QTransform transform; // local coordinates -> device pixels
        QString text;
        QFont font;

        // The run's box in layout units (y up): from its baseline down by the descent and up by
        // the ascent that drawTextRun gives every font of its pixel size. Half-open, so runs
        // that only touch do not intersect.
        QRect layoutBox() const
        {
            const int size = font.pixelSize();
            const int x = qRound(position.x());
            const int baseline = -qRound(position.y());
            const int width = qCeil(QFontMetricsF(font).horizontalAdvance(text));
            const int descent = size * 29 / 120;
            return QRect(x, baseline - descent, width, descent + size * 9 / 10);
        }
    };
    struct Polygon
    {
        QVector<QPointF> points;
        QPaintEngine::PolygonDrawMode mode;
    };

    // The engine answers the type given, so that code telling devices apart (an SVG generator)
    // can be recorded too.
    explicit RecordingPaintDevice(int dpi = 96, QPaintEngine::Type type = QPaintEngine::User)
        : m_dpi(dpi), m_engine(this, type)
    {
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QVector<TextRecord>& texts() const { return m_engine.texts; }
    const QVector<QLineF>& lines() const { return m_engine.lines; }
    const QVector<QRectF>& ellipses() const { return m_engine.ellipses; }
    const QVector<Polygon>& polygons() const { return m_engine.polygons; }
    int paths() const { return m_engine.paths; }
    void clear()
    {
        m_engine.texts.clear();
        m_engine.lines.clear();
        m_engine.ellipses.clear();
        m_engine.polygons.clear();
        m_engine.paths = 0;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 1000 * 254 / (m_dpi * 10);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7FFFFFFF;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine(RecordingPaintDevice*, Type type)
            : QPaintEngine(QPaintEngine::AllFeatures), m_type(type)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // The base class answers these by calling one another, so each is taken here.
        void drawEllipse(const QRectF& rect) override { ellipses.append(rect); }
        void drawPath(const QPainterPath&) override { ++paths; }
        void drawLines(const QLineF* drawn, int count) override
        {
            for (int i = 0; i < count; ++i)
                lines.append(drawn[i]);
        }
        void drawLines(const QLine* drawn, int count) override
        {
            for (int i = 0; i < count; ++i)
                lines.append(QLineF(drawn[i]));
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
        {
            polygons.append({QVector<QPointF>(points, points + count), mode});
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            texts.append({p, painter()->combinedTransform(), item.text(), item.font()});
        }
        Type type() const override { return m_type; }

        QVector<TextRecord> texts;
        QVector<QLineF> lines;
        QVector<QRectF> ellipses;
        QVector<Polygon> polygons;
        int paths = 0;
        Type m_type;
    };

    int m_dpi;
    mutable Engine m_engine;
};
