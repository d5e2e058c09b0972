/*
 * Content setters point m_shown at the item, measure it and request a repaint. Measuring and
 * painting both go through drawContent(), so the size hint and the picture come from the same
 * layout. Zoom is part of the measured size, while panning only shifts the offset and needs a
 * repaint alone. The mouse and wheel handlers change that same state, each behind its own user
 * switch.
 */
#include "MPrintableWidget.h"

#include "Fonts.h"
#include "MGeometryElement.h"
#include "MPrintable.h"
#include "MSize.h"
#include "PainterSetup.h"
#include "ViewportHelpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

MPrintableWidget::MPrintableWidget(QWidget* parent) : QWidget(parent), m_shown(&m_mathList)
{
    // Runs in the body because drawing reads m_mathList, which is declared after m_shown and must
    // be constructed first.
    measure();
}

MPrintableWidget::~MPrintableWidget()
{
    // A widget destroyed in mid-drag still holds the mouse grab.
    if (m_dragging)
        releaseMouse();
    delete m_geometryElement;
}

QSize MPrintableWidget::sizeHint() const
{
    // Padding counts on both sides: content of 200 x 80 pixels asks for 300 x 180.
    return QSize(m_contentWidth + 2 * m_padding, m_contentHeight + 2 * m_padding);
}

// Two passes: the first fills the extent without drawing, because centring needs the size before
// the pen can be placed. The result depends on the content and zoom, not on how large the device
// is.
QSize MPrintableWidget::drawContent(QPainter* painter, bool applyOffset)
{
    setUpPainter(painter, 0, m_zoom / 100.0);
    MExtent extent;
    QPoint origin(0, 0);
    if (m_shown)
        m_shown->draw(extent, painter, origin, true);
    MSize content(extent.width(), extent.height());
    logicalToDeviceSize(painter, content);

    const QPaintDevice* device = painter->device();
    MSize page(device ? device->width() : 0, device ? device->height() : 0);
    deviceToLogicalSize(painter, page);
    // y is the baseline, negative because y points up.
    int x = (page.width - extent.width()) / 2;
    // With a page height of 3000, a content height of 1000 and an ascent of 700, y is -1000 - 700
    // = -1700. The content then spans -1000 to -2000, leaving 1000 units above and below.
    int y = (extent.height() - page.height) / 2 - extent.ascent();
    // Offsets are page units added after centring, so a pan is relative to the centre and its
    // distance in pixels grows with the zoom.
    if (applyOffset) {
        x += m_offsetX;
        y += m_offsetY;
    }
    if (m_drawBoundingBox)
        drawExtentBoxes(painter, QPoint(x, y), extent, qRgb(150, 150, 255));
    if (m_drawGrid)
        drawDebugGrid(painter);
    if (m_shown) {
        QPoint pen(x, y);
        MExtent drawn;
        m_shown->draw(drawn, painter, pen, false);
    }
    m_lastDescription = QString::asprintf("H:%i (%i/%i)  W:%i", extent.height(), extent.ascent(),
                                          extent.descent(), extent.width());
    return QSize(content.width, content.height);
}

// A tiny pixmap is enough here, as only the returned size is used. The inner block ends the
// painter before sizeChanged is emitted, so slots run with no painter open.
void MPrintableWidget::measure()
{
    QPixmap scratch(5, 5);
    QSize size;
    {
        QPainter painter(&scratch);
        size = drawContent(&painter, true);
    }
    // Layout and listeners hear only of a changed pixel size; new content of equal size just needs
    // the caller's update().
    if (size.width() != m_contentWidth || size.height() != m_contentHeight) {
        m_contentWidth = size.width();
        m_contentHeight = size.height();
        updateGeometry();
        emit sizeChanged(m_lastDescription);
    }
}

void MPrintableWidget::setNumber(MNumber num)
{
    m_number = num;
    m_shown = &m_number;
    measure();
    update();
}

void MPrintableWidget::setTerm(MTerm term)
{
    m_term = term;
    m_shown = &m_term;
    measure();
    update();
}

void MPrintableWidget::setZoom(int zoom)
{
    // Stopping on an equal value keeps a control connected both ways from echoing the signal back
    // endlessly.
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    measure();
    update();
    emit zoomChanged(m_zoom);
}

void MPrintableWidget::setDrawBoundingBox(bool bDraw)
{
    if (bDraw == m_drawBoundingBox)
        return;
    m_drawBoundingBox = bDraw;
    update();
    emit drawBoundingBoxChanged(bDraw);
}

void MPrintableWidget::setDrawGrid(bool bDraw)
{
    if (bDraw == m_drawGrid)
        return;
    m_drawGrid = bDraw;
    update();
    emit drawGridChanged(bDraw);
}

void MPrintableWidget::setMathList(MMathList list)
{
    m_mathList = std::move(list);
    m_shown = &m_mathList;
    measure();
    update();
}

void MPrintableWidget::setGeometryElement(MGeometryElement* pElement)
{
    // Passing the same element again keeps it and measures it afresh, which suits one edited in
    // place. After a delete, m_shown may still hold the old address, so it must be reassigned
    // before measure() draws.
    if (pElement != m_geometryElement)
        delete m_geometryElement;
    m_geometryElement = pElement;
    m_shown = pElement;
    measure();
    update();
}

void MPrintableWidget::setObject(MPrintable* pPrintable)
{
    // Only the pointer is kept and every repaint reads through it, so the object must outlive its
    // display or be replaced first, for instance with null.
    m_shown = pPrintable;
    measure();
    update();
}

void MPrintableWidget::copyToClipboard()
{
    if (m_shown)
        m_shown->copyToClipboard(m_zoom, 0.05);
}

void MPrintableWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Kept for dragTo(), which has no painter to ask for the resolution.
    m_logicalDpi = painter.device()->logicalDpiX();
    painter.fillRect(painter.viewport(), Qt::white);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::StyledPanel;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    drawContent(&painter, true);
}

void MPrintableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_userBoundingBox) {
        m_drawBoundingBox = !m_drawBoundingBox;
        update();
        emit drawBoundingBoxChanged(m_drawBoundingBox);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && m_userDrag) {
        m_dragging = true;
        // The grab keeps moves and the release coming here when the pointer leaves the widget.
        grabMouse();
        m_dragStartMouse = event->pos();
        // Each move is computed from this starting offset, so rounding does not add up over a long
        // drag.
        m_dragStartOffset = QPoint(m_offsetX, m_offsetY);
        event->accept();
        return;
    }
    event->ignore();
}

// k = 1440 * 100 / (zoom * dpi) page units per pixel; y flips because page units point up.
void MPrintableWidget::dragTo(const QPoint& at)
{
    if (m_zoom <= 0 || m_logicalDpi <= 0)
        return;
    // At zoom 100 and 96 dpi k is 15, so dragging 10 pixels right and down adds 150 to x and takes
    // 150 from y; at zoom 200 both are 75.
    const double k = 1440.0 * 100.0 / (double(m_zoom) * double(m_logicalDpi));
    m_offsetX = m_dragStartOffset.x() + int((at.x() - m_dragStartMouse.x()) * k);
    m_offsetY = m_dragStartOffset.y() - int((at.y() - m_dragStartMouse.y()) * k);
    update();
}

void MPrintableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    dragTo(event->pos());
}

void MPrintableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    dragTo(event->pos());
    m_dragging = false;
    releaseMouse();
}

void MPrintableWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_userZoom) {
        event->ignore();
        return;
    }
    // A standard wheel notch reports 120. From zoom 100, two notches up give 150, or 300 with
    // Ctrl; one Ctrl notch down would give 0 and is held at 25.
    const int notches = event->angleDelta().y() / 120;
    const int step = (event->modifiers() & Qt::ControlModifier) ? 100 : 25;
    m_zoom = std::clamp(m_zoom + notches * step, 25, 1000);
    event->accept();
    measure();
    update();
    emit zoomChanged(m_zoom);
}
