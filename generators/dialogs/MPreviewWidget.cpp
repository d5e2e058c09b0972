/*
 * Keeps the layout and m_widgets in the same order, so an index into the list is also a place in
 * the column. sizeForCount repeats the layout's arithmetic by hand because the layout's own hint
 * covers the whole column, not its first few widgets.
 */
#include "MPreviewWidget.h"

#include "MQuestionWidget.h"

#include <QPalette>
#include <QVBoxLayout>

namespace {
constexpr int kSpacing = 10;
constexpr int kMargin = 10;
} // namespace

MPreviewWidget::MPreviewWidget(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setSpacing(kSpacing);
    m_layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    QPalette white = palette();
    white.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::white, Qt::SolidPattern));
    setPalette(white);
    // Without this, Qt would not fill a plain child widget with the palette's white brush.
    setAutoFillBackground(true);
}

void MPreviewWidget::addWidget(MQuestionWidget* pWidget)
{
    if (!pWidget || m_widgets.contains(pWidget))
        return;
    m_widgets.append(pWidget);
    m_layout->addWidget(pWidget);
}

void MPreviewWidget::setQuestion(int index, MQuestion* pQuestion)
{
    if (index < 0 || index >= m_widgets.size())
        return;
    m_widgets[index]->setQuestion(pQuestion);
}

QSize MPreviewWidget::sizeForCount(int count) const
{
    // With four widgets 40 high, a count of 2 gives 10 + 40 + 10 + 40 = 100, and a count of 4
    // gives 10 + 160 + 30 + 10 = 210.
    count = qBound(0, count, m_widgets.size());
    const QMargins margins = m_layout->contentsMargins();
    int width = 0;
    int height = margins.top();
    for (int i = 0; i < count; ++i) {
        const QSize hint = m_widgets[i]->sizeHint();
        width = qMax(width, hint.width());
        height += hint.height();
        if (i > 0)
            height += m_layout->spacing();
    }
    if (count == m_widgets.size())
        height += margins.bottom();
    return QSize(width + margins.left() + margins.right(), height);
}
