// A paint device for tests that records every text item drawn on it with its full transform.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <QVector>

// Lets tests check where and how text lands (position, mirroring, stretching, rotation) exactly,
// without reading glyph pixels. Reports a fixed logical DPI like a screen or printer would.
class RecordingPaintDevice : public QPaintDevice
{
public:
    struct TextRecord
    {
        QPointF position;     // as handed to the engine, in the painter's local coordinates
        QTransform transform; // local coordinates -> device pixels
        QString text;
        QFont font;
    };

    explicit RecordingPaintDevice(int dpi = 96) : m_dpi(dpi), m_engine(this) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QVector<TextRecord>& texts() const { return m_engine.texts; }
    void clear() { m_engine.texts.clear(); }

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
        explicit Engine(RecordingPaintDevice*) : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // The base class answers these by calling one another; lines and outlines are not
        // recorded, only ended here.
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            texts.append({p, painter()->combinedTransform(), item.text(), item.font()});
        }
        Type type() const override { return QPaintEngine::User; }

        QVector<TextRecord> texts;
    };

    int m_dpi;
    mutable Engine m_engine;
};
