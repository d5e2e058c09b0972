// One page of the open assignment in the assignment view, kept as a rendered picture with the
// paper, its shadow, punch holes and what the view marks on it.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QRect>
#include <QVector>
#include <QWidget>

class MDocument;
class MScreenPageView;

// A child of the view, which creates one per laid-out page and does all hit-testing: the page
// takes no input and only shows what the view tells it (hover outline, drop marker) and what the
// view and document hold (zoom, selection, paper). Painting copies the cached picture; the page
// is rendered again only when something it shows changed. Neither the document nor the view is
// owned.
//
// Page units are the document's: 1440 an inch, y up, the paper's top-left corner at (0, 0). The
// widget is 12 pixels larger than the paper on every side for the shadow.
class MScreenPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kShadowMargin = 12;

    // One punch hole: centre in page units and radius.
    struct PunchHole
    {
        QPoint centre;
        int radius = 0;
    };

    // view is the parent widget; when it implements MScreenPageView the page reads its zoom and
    // selection (else zoom 100, nothing selected), and when it has a changed() signal the page
    // follows it like the document's paperChanged().
    MScreenPage(int pageNumber, MDocument* document, QWidget* view);
    ~MScreenPage() override;

    int pageNumber() const { return m_pageNumber; }
    QRect outlineRect() const { return m_outlineRect; }
    QRect dropRect() const { return m_dropRect; }
    int pixelRatio() const { return m_pixelRatio; }
    // The page picture, rendered first when something changed since it was last rendered.
    const QPixmap& pageImage();
    // Whether the picture shows the page as it stands now (false until it is first needed).
    bool imageIsCurrent() const { return !m_imageStale; }

    QSize sizeHint() const override;

    // Widget pixels (device-independent) to page units and back, through the shadow margin.
    QPoint widgetToPagePoint(QPoint p);
    QPoint pageToWidgetPoint(QPoint p);

    // The selection highlight rectangles on this page, in page units, normalised.
    QVector<QRect> selectionRects() const;

    // Hole centres and radius for a paper code; L is the paper's portrait height in page units.
    // A4 and A5 four holes 80 mm apart, A3 two, Letter three 4.25 in apart, any other none; in
    // landscape (x, y) -> (-y, -x), along the top edge.
    static QVector<PunchHole> punchHoles(int pageSizeCode, int orientation, int portraitHeight);
    // The drop marker's bracket: the top-left corner when the dragged question moves up in front
    // of the target (drop number < drag number), else the bottom-right corner; legs of 500 units
    // across and min(height, 500) along.
    static QPolygon dropMarkerPath(const QRect& rect, int dropQuestionNumber,
                                   int dragQuestionNumber);

public slots:
    // Renders the page picture again; does not repaint.
    void renderPage();
    // Marks the page picture out of date and schedules a repaint, which renders it: a page never
    // shown (hidden, scrolled away, or before the window first appears) is never rendered.
    void invalidateImage();
    void setOutlineRect(const QRect& rect);
    void clearOutlineRect(bool refresh = true);
    void setDragDropIndicator(const QRect& rect, int dropQuestionNumber, int dragQuestionNumber);
    void clearDragDropIndicatorRect(bool refresh = true);
    // The zoom or the paper changed.
    void pixelSizeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int viewZoom() const;
    void setUpScratch();
    void paintPageFrame(QPainter* painter);
    void paintSelection(QPainter* painter);
    void paintPunchHoles(QPainter* painter);
    void paintOutline(QPainter* painter);
    void paintDragDropIndicator(QPainter* painter);

    qint32 m_pageNumber;
    MDocument* m_document;
    MScreenPageView* m_view;
    QRect m_outlineRect;
    QRect m_dropRect;
    qint32 m_pixelRatio = 1;
    qint32 m_dragQuestionNumber = 0;
    qint32 m_dropQuestionNumber = 0;
    QPixmap m_pageImage;
    bool m_imageStale = true;
    // Kept open for the page's life so that converting a mouse position needs no new painter.
    QPixmap m_scratch;
    QPainter m_scratchPainter;
};
