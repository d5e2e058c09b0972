#include "MScratchPainter.h"

#include "PainterSetup.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace {

constexpr int kScratchSize = 5;

// Everything a borrower could leave changed on the painter. Fonts, pens and brushes compare by
// their shared data first, so a borrower that set none of them costs a few pointer comparisons.
struct PainterSnapshot
{
    explicit PainterSnapshot(const QPainter& painter)
        : font(painter.font()), pen(painter.pen()), brush(painter.brush()),
          background(painter.background()), brushOrigin(painter.brushOrigin()),
          transform(painter.worldTransform()), window(painter.window()),
          viewport(painter.viewport()), opacity(painter.opacity()), hints(painter.renderHints()),
          backgroundMode(painter.backgroundMode()), composition(painter.compositionMode()),
          direction(painter.layoutDirection()), worldMatrixEnabled(painter.worldMatrixEnabled()),
          viewTransformEnabled(painter.viewTransformEnabled()), clipping(painter.hasClipping())
    {
    }

    bool matches(const QPainter& painter) const
    {
        return painter.font() == font && painter.pen() == pen && painter.brush() == brush &&
               painter.background() == background && painter.brushOrigin() == brushOrigin &&
               painter.worldTransform() == transform && painter.window() == window &&
               painter.viewport() == viewport && painter.opacity() == opacity &&
               painter.renderHints() == hints && painter.backgroundMode() == backgroundMode &&
               painter.compositionMode() == composition && painter.layoutDirection() == direction &&
               painter.worldMatrixEnabled() == worldMatrixEnabled &&
               painter.viewTransformEnabled() == viewTransformEnabled &&
               painter.hasClipping() == clipping;
    }

    QFont font;
    QPen pen;
    QBrush brush;
    QBrush background;
    QPoint brushOrigin;
    QTransform transform;
    QRect window;
    QRect viewport;
    qreal opacity;
    QPainter::RenderHints hints;
    Qt::BGMode backgroundMode;
    QPainter::CompositionMode composition;
    Qt::LayoutDirection direction;
    bool worldMatrixEnabled;
    bool viewTransformEnabled;
    bool clipping;
};

// The set-up state stays saved underneath what borrowers see. Saving a raster painter's state
// allocates a copy of it, which cost more than most measurements, so an outermost borrower that
// left the painter as set up gives it back as it is, and only one that changed something pays for
// going back. The painter ends before the image it paints on goes, at the end of its thread.
struct ThreadScratch
{
    ThreadScratch() : image(kScratchSize, kScratchSize, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
        painter.begin(&image);
        setUpPainter(&painter, 0, 1.0);
        painter.save();
        setUp.emplace(painter);
    }
    ~ThreadScratch()
    {
        painter.restore();
        painter.end();
    }
    QImage image;
    QPainter painter;
    std::optional<PainterSnapshot> setUp;
    int borrowers = 0;
};

ThreadScratch& threadScratch()
{
    thread_local ThreadScratch scratch;
    return scratch;
}

} // namespace

MScratchPainter::MScratchPainter()
{
    ThreadScratch& scratch = threadScratch();
    m_painter = &scratch.painter;
    // A nested borrower gets the state the one around it left and gives it back as it found it.
    if (scratch.borrowers++ > 0)
        m_painter->save();
}

MScratchPainter::~MScratchPainter()
{
    ThreadScratch& scratch = threadScratch();
    if (--scratch.borrowers > 0) {
        m_painter->restore();
    } else if (!scratch.setUp->matches(*m_painter)) {
        m_painter->restore();
        m_painter->save();
    }
}
