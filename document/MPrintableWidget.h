// A framed white box that shows one printable item (math list, number, term or figure element)
// centred at a zoom, with optional panning, wheel zoom, bounding box, measuring grid and copy.
#pragma once

#include "MMathList.h"
#include "MNumber.h"
#include "MTerm.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class MGeometryElement;
class MPrintable;
class QPainter;

// The preferences page and the graph dialogs leave the three user switches off, so mouse and
// wheel events pass on to the parent. Owns its number, term and math list copies and the figure
// element given to setGeometryElement; an object given to setObject stays the caller's. Switching
// to another kind of content keeps the earlier copies; only the shown pointer moves. A null
// element or object shows nothing (an empty extent).
class MPrintableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MPrintableWidget(QWidget* parent = nullptr);
    ~MPrintableWidget() override;

    QSize sizeHint() const override;

    int zoom() const { return m_zoom; }
    QPoint offset() const { return QPoint(m_offsetX, m_offsetY); }
    bool drawsBoundingBox() const { return m_drawBoundingBox; }
    bool drawsGrid() const { return m_drawGrid; }
    const MPrintable* shownObject() const { return m_shown; }

    // Draws the shown item centred on the painter's device; returns the content size in pixels.
    QSize drawContent(QPainter* painter, bool applyOffset);

signals:
    void sizeChanged(QString str);
    void zoomChanged(int zoom);
    void drawBoundingBoxChanged(bool draw);
    void drawGridChanged(bool draw);

public slots:
    void setNumber(MNumber num);
    void setTerm(MTerm term);
    void setZoom(int zoom = 100);
    void setDrawBoundingBox(bool bDraw = true);
    void setDrawGrid(bool bDraw = true);
    void setMathList(MMathList list);
    void setGeometryElement(MGeometryElement* pElement);
    void setObject(MPrintable* pPrintable);
    bool isUserDragEnabled() const { return m_userDrag; }
    bool isUserDragZoom() const { return m_userZoom; }
    bool isUserBoundingBox() const { return m_userBoundingBox; }
    void enableUserDrag(bool b = true) { m_userDrag = b; }
    void enableUserZoom(bool b = true) { m_userZoom = b; }
    void enableUserBoundingBox(bool b = true) { m_userBoundingBox = b; }
    void copyToClipboard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void measure();
    void dragTo(const QPoint& at);

    const MPrintable* m_shown;
    qint32 m_logicalDpi = 96;
    MNumber m_number;
    MTerm m_term;
    MGeometryElement* m_geometryElement = nullptr;
    MMathList m_mathList;
    bool m_userDrag = false;
    bool m_userZoom = false;
    bool m_userBoundingBox = false;
    qint32 m_contentWidth = 50;
    qint32 m_contentHeight = 50;
    const qint32 m_padding = 50;
    qint32 m_offsetX = 0;
    qint32 m_offsetY = 0;
    qint32 m_zoom = 100;
    bool m_drawBoundingBox = false;
    bool m_drawGrid = false;
    QPoint m_dragStartMouse;
    QPoint m_dragStartOffset;
    bool m_dragging = false;
    QString m_lastDescription;
};
