/*
 * Turns a painter's calls into lists of painted areas, one list per page. State changes arrive in
 * updateState, and the drawing calls that follow read that saved state, map their shapes to page
 * points and hand them to record. Ink goes to the last page in the list, so newPage redirects
 * later painting just by adding an entry. The constructor sets the page size before a painter can
 * begin, because the first page is made from it.
 */
#include "PageInkRecorder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QTextItem>

namespace {

// Device dots to points.
constexpr double kPointsPerDot = 72.0 / PageInkRecorder::kResolution;

// Paper is white: ink this light prints nothing, and ink this transparent is not seen.
constexpr int kWhiteLevel = 250;
constexpr int kInvisibleAlpha = 16;

bool isWhite(const QColor& colour)
{
    // All three channels must reach the level: 250, 250, 250 counts as white, 255, 255, 249 does
    // not. Alpha plays no part here.
    return colour.red() >= kWhiteLevel && colour.green() >= kWhiteLevel &&
           colour.blue() >= kWhiteLevel;
}

} // namespace

// The engine keeps the painter's state as it changes (pen, brush, transform, clip) and turns every
// drawing call into the area it covers on the page. Text reaches it as text items; the base class
// draws those by filling the glyph outlines through drawPath, which is where they are recorded as
// glyphs, so a run's ink is the font's own outlines, fallback glyphs and kerning included.
class PageInkRecorder::Engine : public QPaintEngine
{
public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override
    {
        // A second painter on the same recorder carries on with the last page instead of adding
        // one.
        if (pages.isEmpty())
            pages.append(RecordedPage{pageSize, {}});
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& s) override
    {
        const QPaintEngine::DirtyFlags flags = s.state();
        if (flags & DirtyPen)
            pen = s.pen();
        if (flags & DirtyBrush)
            brush = s.brush();
        // Taken before the clip branches below, since setClip maps the new clip through it; the
        // other way round, a clip arriving together with a transform would be placed by the old
        // one.
        if (flags & DirtyTransform)
            transform = s.transform();
        if (flags & DirtyClipEnabled)
            clipEnabled = s.isClipEnabled();
        if (flags & DirtyClipPath)
            setClip(s.clipPath(), s.clipOperation());
        if (flags & DirtyClipRegion) {
            QPainterPath region;
            region.addRegion(s.clipRegion());
            setClip(region, s.clipOperation());
        }
    }

    void drawPath(const QPainterPath& path) override
    {
        if (inText) {
            // The base class fills the outlines with the text pen's brush, so the letters' colour
            // is in brush, not in pen.
            record(PageInk::Glyphs, toPage(path), brush.color());
            return;
        }
        // Fill comes before outline, as the painter lays them down, so a white-filled box does not
        // seem to hide its own border.
        if (brush.style() != Qt::NoBrush)
            record(PageInk::Fill, toPage(path), brush.color());
        if (pen.style() != Qt::NoPen)
            record(PageInk::Stroke, strokeOf(path), pen.color());
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (count <= 0)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        // A polyline stays open and takes no fill, even with a brush set.
        if (mode == PolylineMode) {
            if (pen.style() != Qt::NoPen)
                record(PageInk::Stroke, strokeOf(path), pen.color());
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        drawPath(path);
    }

    void drawPoints(const QPointF* points, int count) override
    {
        for (int i = 0; i < count; ++i) {
            QPainterPath dot(points[i]);
            // A path of no length gives no stroke outline, hence the tiny step; the pen's width
            // and cap give the dot its size.
            dot.lineTo(points[i] + QPointF(1e-3, 0));
            if (pen.style() != Qt::NoPen)
                record(PageInk::Stroke, strokeOf(dot), pen.color());
        }
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // Set before the base call, because record copies it into the glyph ink made during that
        // call.
        text = item.text();
        inText = true;
        QPaintEngine::drawTextItem(p, item);
        inText = false;
    }

    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { drawPicture(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        drawPicture(r);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override
    {
        drawPicture(r);
    }

    QVector<RecordedPage> pages;
    QSizeF pageSize;

private:
    QPainterPath toPage(const QPainterPath& devicePathOrLogical) const
    {
        // The left factor applies first: the painter's transform gives dots, then the scale gives
        // points, so 1200 dots become 72.
        return (transform * QTransform::fromScale(kPointsPerDot, kPointsPerDot))
            .map(devicePathOrLogical);
    }

    // The stroke outline in page points. A cosmetic pen (width 0 included) is as wide on the
    // device whatever the transform; any other pen scales with it.
    QPainterPath strokeOf(const QPainterPath& path) const
    {
        QPainterPathStroker stroker(pen);
        if (pen.isCosmetic()) {
            // Stroked after mapping, so the transform cannot widen it. Width 0 counts as one dot:
            // 72 / 1200 = 0.06 points.
            stroker.setWidth(qMax(1.0, pen.widthF()) * kPointsPerDot);
            QPainterPath onPage = toPage(path);
            return stroker.createStroke(onPage);
        }
        return toPage(stroker.createStroke(path));
    }

    void drawPicture(const QRectF& r)
    {
        QPainterPath path;
        path.addRect(r);
        // Opaque black keeps a picture from being dropped as faint or marked white, whatever its
        // pixels hold.
        record(PageInk::Image, toPage(path), Qt::black);
    }

    void setClip(const QPainterPath& logical, Qt::ClipOperation operation)
    {
        // Mapped once, with the transform now in force; later transforms leave the stored clip
        // where it is.
        const QPainterPath onPage = toPage(logical);
        switch (operation) {
        case Qt::NoClip:
            clip = QPainterPath();
            clipSet = false;
            break;
        case Qt::ReplaceClip:
            clip = onPage;
            clipSet = true;
            break;
        case Qt::IntersectClip:
            clip = clipSet ? clip.intersected(onPage) : onPage;
            clipSet = true;
            break;
        }
        clipEnabled = clipSet;
    }

    void record(PageInk::Kind kind, const QPainterPath& area, const QColor& colour)
    {
        if (colour.alpha() < kInvisibleAlpha || area.isEmpty())
            return;
        PageInk ink;
        ink.kind = kind;
        // The area is stored uncut, with the clip beside it, so that a check can tell what was cut
        // off.
        ink.area = area;
        ink.box = area.boundingRect();
        ink.colour = colour;
        ink.white = isWhite(colour);
        if (kind == PageInk::Glyphs)
            ink.text = text;
        QPainterPath limit;
        bool limited = false;
        if (clipEnabled && clipSet) {
            limit = clip;
            limited = true;
        }
        const QRegion system = systemClip();
        if (!system.isEmpty()) {
            QPainterPath systemPath;
            systemPath.addRegion(system);
            // The system clip is already in device dots, so it takes the scale but not the
            // painter's transform.
            systemPath = QTransform::fromScale(kPointsPerDot, kPointsPerDot).map(systemPath);
            limit = limited ? limit.intersected(systemPath) : systemPath;
            limited = true;
        }
        // Tells an empty limit, which lets nothing through, from no limit at all.
        ink.clipped = limited;
        ink.clip = limit;
        if (pages.isEmpty())
            pages.append(RecordedPage{pageSize, {}});
        pages.last().inks.append(ink);
    }

    QPen pen;
    QBrush brush;
    QTransform transform;
    QPainterPath clip;
    bool clipSet = false;
    bool clipEnabled = false;
    bool inText = false;
    QString text;
};

// The writer's own engine never starts, so it opens no file.
PageInkRecorder::PageInkRecorder(const QPageLayout& layout)
    : QPdfWriter(QString()), m_engine(std::make_unique<Engine>())
{
    setResolution(kResolution);
    setPageLayout(layout);
    // The full rectangle takes in the margins: 612 by 792 for upright Letter.
    m_pagePoints = layout.fullRect(QPageLayout::Point).size();
    m_engine->pageSize = m_pagePoints;
}

// Defined here because the unique_ptr needs the complete Engine to delete it.
PageInkRecorder::~PageInkRecorder() = default;

bool PageInkRecorder::newPage()
{
    // The engine's pen, brush, transform and clip are left alone, so they carry over to the new
    // page.
    m_engine->pages.append(RecordedPage{m_pagePoints, {}});
    return true;
}

QPaintEngine* PageInkRecorder::paintEngine() const
{
    return m_engine.get();
}

const QVector<RecordedPage>& PageInkRecorder::pages() const
{
    // This is the live list: further painting changes it, and references to its elements may then
    // dangle.
    return m_engine->pages;
}
