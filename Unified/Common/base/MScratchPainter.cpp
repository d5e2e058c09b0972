#include "MScratchPainter.h"

#include "PainterSetup.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int kScratchSize = 5;

// The painter ends before the image it paints on goes, at the end of its thread.
struct ThreadScratch
{
    ThreadScratch() : image(kScratchSize, kScratchSize, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
        painter.begin(&image);
        setUpPainter(&painter, 0, 1.0);
    }
    QImage image;
    QPainter painter;
};

QPainter* threadScratchPainter()
{
    thread_local ThreadScratch scratch;
    return &scratch.painter;
}

} // namespace

MScratchPainter::MScratchPainter() : m_painter(threadScratchPainter())
{
    m_painter->save();
}

MScratchPainter::~MScratchPainter()
{
    m_painter->restore();
}
