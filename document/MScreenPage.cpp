/*
 * Draws one page into a cached pixmap and copies that pixmap to the screen on each paint. Setters
 * and change signals mark the picture stale through invalidateImage(), and the next paint or
 * pageImage() call renders it. Rendering goes from back to front: shadow and white paper in raw
 * pixels, then in page units the selection, punch holes, outline and drop marker, and last the
 * document's own content. Point conversions run through a separate scratch painter set up with the
 * same zoom, so hit tests agree with what is drawn. The zoom and the selection are read from the
 * view each time they are needed.
 */
#include "MScreenPage.h"

#include "CPtrList.h"
#include "Fonts.h"
#include "MDocument.h"
#include "MPreferenceValues.h"
#include "MQuestion.h"
#include "MScreenPageView.h"
#include "MSize.h"
#include "PainterSetup.h"
#include "ViewportHelpers.h"

#include <QMetaMethod>
#include <QPainterPath>

#include <cmath>

namespace {
// Paper codes (QPageSize::PageSizeId) that get holes.
constexpr int kA4 = 0;
constexpr int kLetter = 2;
constexpr int kA3 = 8;
constexpr int kA5 = 9;

const QColor kHighlight(255, 242, 0);
const QColor kHoleFill(180, 180, 180);
// Shadows of the paper and of the holes: this grey, fading with the distance from the edge.
constexpr int kShadowGrey = 100;
// Peak opacity, reached at the edge of the paper and at the rim of a hole.
constexpr int kShadowAlpha = 150;
// The highlight stops this far above a question's bottom edge.
constexpr int kHighlightLift = 30;
// These widths and the leg length are in page units, because the painter is already scaled when
// they are used; the marks therefore grow and shrink with the zoom.
constexpr int kOutlineWidth = 5;
constexpr int kDropMarkerWidth = 35;
constexpr int kDropMarkerLeg = 500;

int millimetresToTwips(double mm)
{
    // Rounds to the nearest unit instead of cutting off: 12 mm is 680.3 and gives 680, 40 mm is
    // 2267.7 and gives 2268.
    return int(std::lround(mm * 1440.0 / 25.4));
}
int inchesToTwips(double inches)
{
    return int(std::lround(inches * 1440.0));
}
} // namespace

MScreenPage::MScreenPage(int pageNumber, MDocument* document, QWidget* view)
    : QWidget(view), m_pageNumber(pageNumber), m_document(document),
      m_view(dynamic_cast<MScreenPageView*>(view)), m_pageImage(1, 1), m_scratch(5, 5)
{
    m_scratchPainter.begin(&m_scratch);
    setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed, QSizePolicy::DefaultType));
    setAttribute(Qt::WA_MouseTracking);
    // A fractional ratio is cut to a whole number, so 1.5 becomes 1. The minimum of 1 matters
    // because paintEvent() divides by this value.
    m_pixelRatio = qMax(1, int(devicePixelRatioF()));
    // A connection made by signal name is checked only at run time and warns when the signal is
    // missing, so the view's meta-object is asked first.
    if (view && view->metaObject()->indexOfSignal("changed()") >= 0)
        connect(view, SIGNAL(changed()), this, SLOT(pixelSizeChanged()));
    if (document)
        connect(document, &MDocument::paperChanged, this, &MScreenPage::pixelSizeChanged);
}

MScreenPage::~MScreenPage()
{
    // A painter must stop painting before its pixmap goes away.
    m_scratchPainter.end();
}

int MScreenPage::viewZoom() const
{
    return m_view ? m_view->zoom() : 100;
}

QSize MScreenPage::sizeHint() const
{
    if (!m_document)
        return QSize(0, 0);
    // Being const, this method can't set up m_scratchPainter and uses a painter of its own. A
    // paper of 816 by 1056 device pixels gives a widget of 840 by 1080.
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    setUpPainter(&painter, 0, viewZoom() / 100.0);
    MSize paper = m_document->paperSize();
    logicalToDeviceSize(&painter, paper);
    return QSize(paper.width + 2 * kShadowMargin, paper.height + 2 * kShadowMargin);
}

void MScreenPage::setUpScratch()
{
    setUpPainter(&m_scratchPainter, 0, viewZoom() / 100.0);
}

QPoint MScreenPage::widgetToPagePoint(QPoint p)
{
    // Set up anew for each conversion, since the view's zoom may have changed since the last one.
    // The margin is in pixels and must come off before the conversion: widget point (12, 12) is
    // the paper's corner (0, 0).
    setUpScratch();
    QPoint point(p.x() - kShadowMargin, p.y() - kShadowMargin);
    deviceToLogicalPoint(&m_scratchPainter, point);
    return point;
}

QPoint MScreenPage::pageToWidgetPoint(QPoint p)
{
    setUpScratch();
    logicalToDevicePoint(&m_scratchPainter, p);
    return QPoint(p.x() + kShadowMargin, p.y() + kShadowMargin);
}

const QPixmap& MScreenPage::pageImage()
{
    // Unlike paintEvent(), this renders a stale picture even while an online export is running.
    if (m_imageStale)
        renderPage();
    return m_pageImage;
}

void MScreenPage::invalidateImage()
{
    m_imageStale = true;
    update();
}

// While an assignment is exported for the online service the symbol fonts draw Unicode text:
// the page keeps showing its last picture and renders when it is next painted after the export.
void MScreenPage::paintEvent(QPaintEvent*)
{
    if (m_imageStale && !onlineExportFlag.load())
        renderPage();
    QPainter painter(this);
    // The pixmap holds m_pixelRatio device pixels per widget pixel, so the target is scaled down:
    // at ratio 2, a picture 1680 wide covers 840.
    painter.drawPixmap(
        QRect(0, 0, m_pageImage.width() / m_pixelRatio, m_pageImage.height() / m_pixelRatio),
        m_pageImage);
}

void MScreenPage::renderPage()
{
    m_imageStale = false;
    const QSize target = sizeHint() * qreal(m_pixelRatio);
    // Without a document sizeHint() is empty, and this return is what protects the uses of
    // m_document further down.
    if (target.isEmpty())
        return;
    if (m_pageImage.size() != target)
        m_pageImage = QPixmap(target);
    // The pixmap may be new, with undefined content, or reused with the last picture still in it.
    // Transparent pixels also let the shadow blend with whatever is behind the widget.
    m_pageImage.fill(QColor(0, 0, 0, 0));
    QPainter painter(&m_pageImage);
    // Has to come before setUpPainter(), because the frame is laid out in raw device pixels.
    paintPageFrame(&painter);

    setUpPainter(&painter, 0, viewZoom() / 100.0 * m_pixelRatio);
    const int m = kShadowMargin * m_pixelRatio;
    MSize margin(m, m);
    deviceToLogicalSize(&painter, margin);
    // Moves the origin to the paper's corner inside the shadow. The vertical shift is negative
    // because y points up in page units.
    painter.translate(margin.width, -margin.height);

    // Everything of the screen's own goes under the page's text and figures.
    paintSelection(&painter);
    if (MPreferenceValues::current().showPunchHoles)
        paintPunchHoles(&painter);
    if (!m_outlineRect.isNull())
        paintOutline(&painter);
    if (!m_dropRect.isNull())
        paintDragDropIndicator(&painter);
    m_document->paintScreenPage(&painter, m_pageNumber);
    painter.end();
}

// Ring i of m around the paper: alpha c^2 * 150 / m^2 with c = i - m, corner radius i * 20 / 12.
void MScreenPage::paintPageFrame(QPainter* painter)
{
    const int m = kShadowMargin * m_pixelRatio;
    const int W = m_pageImage.width();
    const int H = m_pageImage.height();
    QRect paper(QPoint(m, m), QPoint(W - m - 1, H - m - 1));
    painter->fillRect(paper, Qt::white);
    painter->setBrush(Qt::NoBrush);
    for (int i = 0; i < m; ++i) {
        // At ratio 1, m is 12: the first ring gets 144 * 150 / 144 = 150 and the last 150 / 144 =
        // 1. Multiplying before the integer division keeps the values in between from collapsing
        // to 0.
        const int c = i - m;
        paper.adjust(-1, -1, 1, 1);
        painter->setPen(
            QPen(QColor(kShadowGrey, kShadowGrey, kShadowGrey, c * c * kShadowAlpha / (m * m)), 1));
        const qreal radius = i * 20.0 / 12.0;
        painter->drawRoundedRect(paper, radius, radius, Qt::AbsoluteSize);
    }
}

QVector<QRect> MScreenPage::selectionRects() const
{
    QVector<QRect> rects;
    if (!m_view)
        return rects;
    const QList<MQuestion*> selected = m_view->selectedQuestions();
    for (MQuestion* question : selected) {
        // A question is matched by the page recorded in its box, so selected questions on other
        // pages add nothing here.
        if (!question || question->box().page != m_pageNumber)
            continue;
        QRect r = question->box().rect().toQRect();
        // y points up: the bottom edge rises by adding.
        r.setBottom(r.bottom() + kHighlightLift);
        rects.append(r.normalized());
    }
    return rects;
}

void MScreenPage::paintSelection(QPainter* painter)
{
    for (const QRect& r : selectionRects())
        painter->fillRect(r, kHighlight);
}

QVector<MScreenPage::PunchHole> MScreenPage::punchHoles(int pageSizeCode, int orientation,
                                                        int portraitHeight)
{
    QVector<PunchHole> holes;
    // Positions are measured from the middle of the portrait height and are negative, since y runs
    // down from 0 at the top. For Letter, 15840 high, the holes lie at -1800, -7920 and -14040. An
    // unlisted paper code leaves ys empty, and the result is an empty list.
    const int half = portraitHeight / 2;
    int x = 0;
    int radius = 0;
    QVector<int> ys;
    if (pageSizeCode == kA4 || pageSizeCode == kA5) {
        x = millimetresToTwips(12);
        radius = millimetresToTwips(3);
        const int near = millimetresToTwips(40);
        const int far = millimetresToTwips(120);
        ys = {-half + far, -half + near, -half - near, -half - far};
    } else if (pageSizeCode == kA3) {
        x = millimetresToTwips(12);
        radius = millimetresToTwips(3);
        const int near = millimetresToTwips(40);
        ys = {-half + near, -half - near};
    } else if (pageSizeCode == kLetter) {
        x = inchesToTwips(0.5);
        radius = inchesToTwips(0.15625);
        const int apart = inchesToTwips(4.25);
        ys = {-half, -half + apart, -half - apart};
    }
    for (int y : ys) {
        PunchHole hole;
        // Turning the paper swaps the axes: the portrait hole (720, -1800) becomes (1800, -720),
        // near the top edge.
        hole.centre = orientation == 1 ? QPoint(-y, -x) : QPoint(x, y);
        hole.radius = radius;
        holes.append(hole);
    }
    return holes;
}

// Inner shadow: n rings shrinking by one device pixel p each, alpha |g^3| * 150 / n^3 for
// g = -n .. -1, darkest at the rim.
void MScreenPage::paintPunchHoles(QPainter* painter)
{
    const MSize paper = m_document->paperSize();
    // In landscape the paper's width is the long side, which is the height the hole positions are
    // based on.
    const int portraitHeight = m_document->orientation() == 1 ? paper.width : paper.height;
    const QVector<PunchHole> holes =
        punchHoles(m_document->pageSize(), m_document->orientation(), portraitHeight);
    if (holes.isEmpty())
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(kHoleFill);
    for (const PunchHole& hole : holes)
        painter->drawEllipse(hole.centre, hole.radius, hole.radius);

    painter->setBrush(Qt::NoBrush);
    // One device pixel in page units, at least 1; if it rounded to 0 at a high zoom, the rings
    // would all fall on the same circle.
    const int p = qMax(1, deviceToLogicalLength(painter, 1));
    const qint64 n = kShadowMargin * m_pixelRatio;
    int shrink = 0;
    for (qint64 g = -n; g <= -1; ++g) {
        shrink += p;
        const int alpha = int(std::llabs(g * g * g) * kShadowAlpha / (n * n * n));
        painter->setPen(QPen(QColor(kShadowGrey, kShadowGrey, kShadowGrey, alpha), p, Qt::SolidLine,
                             Qt::SquareCap, Qt::BevelJoin));
        for (const PunchHole& hole : holes) {
            // With radius 225, p = 15 and n = 12, the rings run from 210 down to 45. When the
            // steps use up the radius, the remaining rings are left out.
            const int r = hole.radius - shrink;
            if (r > 0)
                painter->drawEllipse(hole.centre, r, r);
        }
    }
    // Brings back the pen and brush, so the hole settings don't carry over into what is painted
    // next.
    painter->restore();
}

void MScreenPage::paintOutline(QPainter* painter)
{
    painter->save();
    painter->setPen(QPen(Qt::blue, kOutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_outlineRect);
    painter->restore();
}

QPolygon MScreenPage::dropMarkerPath(const QRect& rect, int dropQuestionNumber,
                                     int dragQuestionNumber)
{
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    const int c = qMin(y1 - y2, kDropMarkerLeg);
    QPolygon path;
    if (dropQuestionNumber < dragQuestionNumber)
        path << QPoint(x1 + kDropMarkerLeg, y1) << QPoint(x1, y1) << QPoint(x1, y1 - c);
    else
        path << QPoint(x2 - kDropMarkerLeg, y2) << QPoint(x2, y2) << QPoint(x2, y2 + c);
    return path;
}

void MScreenPage::paintDragDropIndicator(QPainter* painter)
{
    painter->save();
    painter->setPen(QPen(Qt::blue, kDropMarkerWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(dropMarkerPath(m_dropRect, m_dropQuestionNumber, m_dragQuestionNumber));
    painter->restore();
}

void MScreenPage::setOutlineRect(const QRect& rect)
{
    // Hovering calls this on every mouse move; returning early for the same rectangle avoids
    // rendering the page each time.
    if (rect == m_outlineRect)
        return;
    m_outlineRect = rect;
    invalidateImage();
}

void MScreenPage::clearOutlineRect(bool refresh)
{
    if (m_outlineRect.isNull())
        return;
    m_outlineRect = QRect();
    // Without refresh the rectangle is forgotten, but the cached picture keeps showing it until
    // something else makes the page stale.
    if (refresh) {
        invalidateImage();
    }
}

void MScreenPage::setDragDropIndicator(const QRect& rect, int dropQuestionNumber,
                                       int dragQuestionNumber)
{
    // Only the rectangle decides whether anything changed; the question numbers are stored along
    // with a new one.
    if (rect == m_dropRect)
        return;
    m_dropQuestionNumber = dropQuestionNumber;
    m_dragQuestionNumber = dragQuestionNumber;
    m_dropRect = rect;
    invalidateImage();
}

void MScreenPage::clearDragDropIndicatorRect(bool refresh)
{
    if (m_dropRect.isNull())
        return;
    m_dropRect = QRect();
    if (refresh) {
        invalidateImage();
    }
}

void MScreenPage::pixelSizeChanged()
{
    // The hover outline is dropped when the zoom or paper changes, and the next mouse move sets it
    // again.
    if (!m_outlineRect.isNull()) {
        m_outlineRect = QRect();
        invalidateImage();
    }
    invalidateImage();
    // The size hint depends on zoom and paper, so the layout has to be told to ask for it again.
    updateGeometry();
}
