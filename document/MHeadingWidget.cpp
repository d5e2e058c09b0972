/*
 * Shows a heading on a painted sheet by letting the heading draw itself. Painting runs in two
 * stages: background, paper and shadow in device pixels, then the heading in logical units with
 * the origin moved to the paper's corner. The size hint converts the document's paper width to
 * pixels, and the paper rectangle is derived from that hint, so the sheet keeps its size whatever
 * size the widget gets.
 */
#include "MHeadingWidget.h"

#include "ApplicationDocument.h"
#include "MDocument.h"
#include "MExtent.h"
#include "MHeading.h"
#include "MSize.h"
#include "PainterSetup.h"
#include "ViewportHelpers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {
constexpr int kShadowRings = 12;
constexpr int kShadowGrey = 100;
constexpr int kShadowAlpha = 150;
} // namespace

MHeadingWidget::MHeadingWidget(QWidget* parent) : QFrame(parent) {}

void MHeadingWidget::setHeading(MHeading* pHeading)
{
    if (pHeading == m_heading)
        return;
    m_heading = pHeading;
    update();
}

QSize MHeadingWidget::sizeHint() const
{
    // No paint event is running here, so a small pixmap lends a painter for the conversion, which
    // changes strip in place.
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    setUpPainter(&painter, 0, 1.0);
    MSize strip(applicationDocument().paperSize().width, kStripHeight);
    logicalToDeviceSize(&painter, strip);
    return QSize(strip.width + 2 * kPaperMargin, strip.height);
}

QSize MHeadingWidget::minimumSizeHint() const
{
    return sizeHint();
}

// The strip runs on below the widget's bottom edge: only the top of a page is shown.
QRect MHeadingWidget::paperRect() const
{
    const QSize hint = sizeHint();
    // For a hint 900 wide, a widget of 1000 puts the paper at 50 + 24 = 74, and one of 800 at -50
    // + 24 = -26.
    const int x0 = (width() - hint.width()) / 2 + kPaperMargin;
    return QRect(x0, kPaperMargin, hint.width() - 2 * kPaperMargin, hint.height());
}

void MHeadingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    QLinearGradient gradient(QPointF(all.left() + all.width() / 10, all.top()),
                             QPointF(all.right() - all.width() / 10, all.top()));
    gradient.setColorAt(0, QColor(200, 200, 200));
    gradient.setColorAt(1, QColor(160, 160, 160));
    painter.fillRect(all, gradient);

    QRect paper = paperRect();
    painter.fillRect(paper, Qt::white);
    // Taken before the loop, which enlarges paper with every ring.
    const QPoint origin = paper.topLeft();
    // Ring i: alpha (i - 12)^2 * 150 / 144, corner radius i * 20 / 12.
    painter.setBrush(Qt::NoBrush);
    // The rings fade outwards: alpha is 150 at ring 0, 37 at ring 6 and 1 at ring 11.
    for (int i = 0; i < kShadowRings; ++i) {
        paper.adjust(-1, -1, 1, 1);
        const int c = i - kShadowRings;
        painter.setPen(QPen(QColor(kShadowGrey, kShadowGrey, kShadowGrey,
                                   c * c * kShadowAlpha / (kShadowRings * kShadowRings)),
                            1));
        const qreal radius = i * 20.0 / 12.0;
        painter.drawRoundedRect(paper, radius, radius, Qt::AbsoluteSize);
    }

    if (!m_heading)
        return;
    setUpPainter(&painter, 0, 1.0);
    // As a point rather than a size: a widget narrower than its hint puts the paper left of 0.
    QPoint shift = origin;
    // The conversion relies on the transform set just above, so the order matters.
    deviceToLogicalPoint(&painter, shift);
    painter.translate(shift.x(), shift.y());
    MExtent extent;
    QPoint pen(0, 0);
    m_heading->draw(extent, &painter, pen, false);
}
