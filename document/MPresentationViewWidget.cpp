#include "MPresentationViewWidget.h"

#include "MExpQuestion.h"
#include "MExtent.h"
#include "MMathList.h"
#include "MQuestion.h"
#include "MSize.h"
#include "PainterSetup.h"
#include "ViewportHelpers.h"

#include <QPainter>
#include <QPalette>

namespace {
// Answer choices in their compact grid are used when narrower than this.
constexpr int kCompactChoicesWidth = 8000;
// Side lines are offered beside a question taller than this, in a panel at least this much
// wider than the question.
constexpr int kSideLinesThreshold = 1950;
// Below the question's extent (which includes its trailing space T) the first line lies 360 + 50
// further down: L0 = T - h - 360 - D - 50.
constexpr int kBelowQuestion = 360;
constexpr int kFirstLineGap = 50;
// A question is never made smaller than this (percent) to fit: below it nobody could read it.
constexpr int kSmallestZoom = 10;
// Measurements of smaller zooms before the last one is taken as it is.
constexpr int kFitPasses = 8;
// Pixels kept clear between the ink and the panel's right and bottom edges.
constexpr int kInkClearance = 2;
} // namespace

MPresentationViewWidget::MPresentationViewWidget(QWidget* parent) : QWidget(parent)
{
    QPalette white = palette();
    white.setColor(QPalette::All, backgroundRole(), Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

void MPresentationViewWidget::setQuestion(MQuestion* pQuestion)
{
    if (pQuestion == m_question)
        return;
    m_question = pQuestion;
    update();
}

void MPresentationViewWidget::setPrintNumber(int printNumber)
{
    if (printNumber == m_printNumber)
        return;
    m_printNumber = printNumber;
    update();
}

void MPresentationViewWidget::setDirections(CString directions)
{
    if (directions == m_directions)
        return;
    m_directions = directions;
    update();
}

void MPresentationViewWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    update();
}

void MPresentationViewWidget::showLines(int show)
{
    if (bool(show) == bool(m_showLines))
        return;
    m_showLines = show;
    update();
}

void MPresentationViewWidget::showAnswers(int show)
{
    if (bool(show) == bool(m_showAnswers))
        return;
    m_showAnswers = show;
    update();
}

// The directions' height at the painter's zoom, the gap below them included; 0 without them.
int MPresentationViewWidget::directionsHeight(QPainter* painter, int width, bool draw) const
{
    if (m_directions.isEmpty())
        return 0;
    MMathList list;
    list.setText(m_directions, width, nullptr);
    MExtent extent = list.measure(painter);
    if (draw) {
        QPoint pen(0, -extent.ascent());
        list.draw(extent, painter, pen, false);
    }
    return extent.height() + kDirectionsGap;
}

// The asked-for zoom, or the largest below it at which the directions and the question's ink
// with its answers shown stand inside the panel: a figure or an answer that ran past the panel's
// edge would be cut off where the class cannot see it. Text does not scale quite in proportion
// with the zoom, so each smaller zoom is measured again.
int MPresentationViewWidget::fittedZoom(QPainter* painter, bool compact)
{
    const int revealed = m_question->answersRevealed();
    m_question->setAnswersRevealed(1);
    int zoom = m_zoom;
    for (int pass = 0; pass < kFitPasses && zoom > kSmallestZoom; ++pass) {
        setUpPainter(painter, 0, zoom / 100.0);
        MSize panel(width(), height());
        deviceToLogicalSize(painter, panel);
        MSize directions(0, directionsHeight(painter, panel.width, false));
        QPoint indent(kQuestionIndent, 0);
        logicalToDeviceSize(painter, directions);
        logicalToDevicePoint(painter, indent);
        const QRect ink = m_question->imageBounds(zoom, compact, true);
        if (!ink.isValid())
            break;
        // The question is moved down by ink above its origin and stays put for ink to its left.
        const qint64 needW = qint64(indent.x()) + ink.right() + 1 + kInkClearance;
        const qint64 needH =
            qint64(directions.height) + ink.bottom() + 1 - qMin(ink.top(), 0) + kInkClearance;
        if (needW <= width() && needH <= height())
            break;
        const double scale =
            qMin(double(width()) / double(needW), double(height()) / double(needH));
        zoom = qBound(kSmallestZoom, int(zoom * scale), zoom - 1);
    }
    m_question->setAnswersRevealed(revealed);
    return zoom;
}

void MPresentationViewWidget::paintEvent(QPaintEvent*)
{
    if (!m_question)
        return;
    QPainter painter(this);
    m_question->setAnswersRevealed(m_showAnswers ? 1 : 0);
    m_question->invalidateLayout();
    auto* expQuestion = dynamic_cast<MExpQuestion*>(m_question);
    const bool compact = expQuestion ? expQuestion->prefersGridChoices(kCompactChoicesWidth) : true;
    const int zoom = fittedZoom(&painter, compact);
    m_question->invalidateLayout();

    setUpPainter(&painter, 0, zoom / 100.0);
    MSize panel(width(), height());
    deviceToLogicalSize(&painter, panel);
    const int W = panel.width;
    const int H = panel.height;

    // The directions' top touches the panel's top edge; the question starts 500 below them.
    const int D = directionsHeight(&painter, W, true);

    // Measured with the answers shown, so revealing them never moves the question; ink reaching
    // above the drawing origin moves the question down until it starts at y = -D.
    const int revealed = m_question->answersRevealed();
    m_question->setAnswersRevealed(1);
    const QRect ink = m_question->imageBounds(zoom, compact);
    m_question->setAnswersRevealed(revealed);
    int y0 = 0;
    if (ink.isValid()) {
        QPoint lift(-ink.left(), -ink.top());
        deviceToLogicalPoint(&painter, lift);
        y0 = qMin(lift.y(), 0);
    }

    MSize extent;
    m_question->drawQuestion(extent, &painter, QPoint(kQuestionIndent, y0 - D), 0, m_printNumber,
                             compact ? 1 : 0);
    if (!m_showLines)
        return;

    const int w = extent.width;
    const int h = extent.height;
    const QPen previous = painter.pen();
    painter.setPen(QPen(Qt::blue, kLineWidth));
    const int L0 = m_question->spaceTrailing() - h - kBelowQuestion - D - kFirstLineGap;
    for (qint64 y = L0; y >= -qint64(H); y -= kLineSpacing)
        painter.drawLine(0, int(y), W, int(y));
    if (h + kBelowQuestion > kSideLinesThreshold && W - w > kSideLinesThreshold) {
        // Lines beside a tall question climb from the first full-width line and stop at least
        // 650 below y = -D; the test steps by 660, so the last line keeps a little more room.
        for (qint64 k = 0; L0 + 660 * (k + 1) < -kLineSpacing - D; ++k) {
            const int y = int(L0 + kLineSpacing * (k + 1));
            painter.drawLine(w, y, W, y);
        }
    }
    painter.setPen(previous);
}
