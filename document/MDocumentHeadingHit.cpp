#include "MDocument.h"
#include "MPlacedBox.h"
#include "PainterSetup.h"

#include <QImage>
#include <QPainter>

bool MDocument::headingAtPosition(const MPlacedBox& position, MRect& rect) const
{
    if (position.page != 1)
        return false;
    // The heading spans the printable width from the top margin down by its measured height,
    // which is what the page layout reserves for it.
    MExtent extent;
    {
        QImage scratch(5, 5, QImage::Format_ARGB32);
        QPainter painter(&scratch);
        setUpPainter(&painter, 0, 1.0);
        QPoint origin(0, 0);
        m_heading.draw(extent, &painter, origin, true);
    }
    const MRect printable = printableRect();
    const MRect found(printable.left, printable.top, printable.right,
                      printable.top - extent.height());
    if (extent.height() <= 0 || position.x < found.left || position.x > found.right ||
        position.y > found.top || position.y < found.bottom)
        return false;
    rect = found;
    return true;
}
