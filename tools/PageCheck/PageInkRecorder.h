// Records what the program paints on each printed page, text apart from lines and fills, so that
// the page check can judge where ink lands. The device is a PDF writer whose painting is recorded
// instead of written: the program prints to it exactly as to a PDF file (what it prints only into
// files, it prints here too), at the writer's resolution and metrics, so the pages are the same.
#pragma once

#include <QColor>
#include <QPageLayout>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>

// One thing painted, in points from the page's top-left corner (y down). Glyphs are the outlines
// of a run of text as the font draws it (fallback fonts included); a line or curve is its stroke
// outline with the pen's width; a fill is the filled area; an image its target rectangle. White
// ink prints nothing: it only hides what was painted before it under the same area.
struct PageInk
{
    enum Kind
    {
        Glyphs,
        Stroke,
        Fill,
        Image
    };
    Kind kind = Fill;
    QPainterPath area;
    QRectF box;   // area's bounding rectangle
    QString text; // a run's characters, for Glyphs
    QColor colour;
    bool white = false;
    // Where the painter's clip stood when this was painted (in the same points); isNull when no
    // clip was set. What lies outside it never reaches the page.
    QPainterPath clip;
    bool clipped = false;
};

struct RecordedPage
{
    QSizeF size;           // points
    QVector<PageInk> inks; // in painting order
};

// A paged device the print routine paints on: its pages are recorded, and no file is written.
class PageInkRecorder : public QPdfWriter
{
public:
    // The PDF writer's own resolution, dots an inch.
    static constexpr int kResolution = 1200;

    explicit PageInkRecorder(const QPageLayout& layout);
    ~PageInkRecorder() override;

    bool newPage() override;

    // Every page painted so far, the first one included even when nothing was painted on it.
    const QVector<RecordedPage>& pages() const;

protected:
    QPaintEngine* paintEngine() const override;

private:
    class Engine;
    QSizeF m_pagePoints;
    std::unique_ptr<Engine> m_engine;
};
