#include "MQuestionWidget.h"

#include "MQuestion.h"
#include "MSize.h"
#include "PainterSetup.h"

#include <QPainter>

MQuestionWidget::MQuestionWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize MQuestionWidget::sizeHint() const
{
    return QSize(m_inkRect.right() - m_inkRect.left() + 1,
                 m_inkRect.bottom() - m_inkRect.top() + 1);
}

void MQuestionWidget::setQuestion(MQuestion* pQuestion)
{
    if (pQuestion == m_question)
        return;
    m_question = pQuestion;
    measureInk();
    updateGeometry();
}

void MQuestionWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    measureInk();
    updateGeometry();
}

void MQuestionWidget::measureInk()
{
    // A question too large to picture, or a zoom of 0 or below, leaves the widget empty rather
    // than giving it a negative size.
    QRect ink = m_question ? m_question->imageBounds(m_zoom, false) : QRect();
    if (!ink.isValid())
        ink = QRect(0, 0, 0, 0);
    m_inkRect = ink;
}

void MQuestionWidget::paintEvent(QPaintEvent*)
{
    if (!m_question || m_inkRect.isEmpty())
        return;
    QPainter painter(this);
    setUpPainter(&painter, 0, m_zoom / 100.0);
    // The ink's top-left pixel lands on the widget's top-left pixel.
    const QPoint position =
        painter.combinedTransform().inverted().map(QPoint(-m_inkRect.left(), -m_inkRect.top()));
    MSize drawn;
    m_question->drawQuestion(drawn, &painter, position, 0, 1, 0);
}
