// The one-time sizing of an options dialog around its first sample questions.
#include "MPreviewWidget.h"
#include "MQueryOptions.h"
#include "MScreenArea.h"

#include <QScrollArea>
#include <QScrollBar>

// All sizes in pixels. The dialog grows to show as many whole samples as fit within 90 % of the
// screen and 130 % of its present height, is centred on its parent and keeps its frame on the
// available area. A dialog whose samples already fit keeps its size and place.
void MQueryOptions::fitToPreview()
{
    auto* scrollArea = findChild<QScrollArea*>("preview");
    const QRect available = availableScreenArea(this);
    if (!scrollArea || !preview || available.isEmpty())
        return;

    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    const int W = inner.width();
    const int H = inner.height();
    const int mL = inner.left() - outer.left();
    const int mT = inner.top() - outer.top();
    const int mR = outer.right() - inner.right();
    const int mB = outer.bottom() - inner.bottom();
    const int vpW = scrollArea->viewport()->width();
    const int vpH = scrollArea->viewport()->height();
    QSize S[kPreviewPlaces + 1];
    for (int k = 1; k <= kPreviewPlaces; ++k)
        S[k] = preview->sizeForCount(k);
    const QSize hint = sizeHint();

    const int maxW = 9 * available.width() / 10 - mL - mR;
    const int maxH = qMin(9 * available.height() / 10 - mT - mB, 13 * H / 10);
    const int roomW = qMax(maxW - W, 0);
    const int roomH = qMax(maxH - H, 0);
    const int needW = qMax(hint.width() - W, 0);
    const int needH = qMax(hint.height() - H, 0);

    // The first count of samples that fills the viewport, less one when it does not fit whole.
    int n = kPreviewPlaces;
    for (int k = 1; k <= kPreviewPlaces; ++k) {
        if (S[k].height() < vpH)
            continue;
        n = (k == 1 || S[k].height() - vpH <= roomH) ? k : k - 1;
        break;
    }

    int dW = qMax(S[n].width() - vpW, 0);
    const int dH = qMax(S[n].height() - vpH, 0);
    int extraW = needW + dW;
    int extraH = qMax(needH, dH);

    // Wide enough for all four samples when that costs at most 25 pixels more.
    const QSize all = S[kPreviewPlaces];
    if (all.width() > vpW + dW && all.width() - vpW - dW <= 25 &&
        needW + all.width() - vpW <= roomW) {
        dW = all.width() - vpW;
        extraW = needW + dW;
    }

    // A horizontal scroll bar that the new width makes unnecessary gives its height back.
    QScrollBar* bar = scrollArea->horizontalScrollBar();
    if (extraW < roomW && bar && bar->isVisible() && all.width() <= vpW + dW)
        extraH = qMax(needH, qMax(dH - bar->height(), 0));

    if (extraW <= 0 && extraH <= 0)
        return;
    const int newW = qMax(W, qMin(W + extraW, maxW));
    const int newH = qMax(H, qMin(H + extraH, maxH));
    if (newW <= W && newH <= H)
        return;

    QWidget* parent = parentWidget();
    const QRect centre =
        parent ? QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size()) : available;
    int x = centre.left() + (centre.width() - newW) / 2;
    int y = centre.top() + (centre.height() - newH) / 2;

    // The frame stays on the available area, its top-left corner first.
    if (y < available.top() + mT)
        y = available.top() + mT;
    if (x < available.left() + mL)
        x = available.left() + mL;
    if (y + newH - 1 + mB > available.bottom())
        y = available.bottom() - mB - newH + 1;
    if (x + newW - 1 + mR > available.right())
        x = available.right() - mR - newW + 1;

    setGeometry(x, y, newW, newH);
}
