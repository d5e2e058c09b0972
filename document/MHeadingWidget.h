// The live preview of a worksheet heading on a strip of paper, as the heading dialog shows it.
#pragma once

#include <QFrame>

class MHeading;

// Does not own its heading: the dialog keeps it and calls update() after changing its texts.
// Paints the whole widget (the view's grey background, the paper strip with its shadow, the
// heading) and no frame of its own, so a frame shape set on it shows nothing.
class MHeadingWidget : public QFrame
{
    Q_OBJECT

public:
    // The paper's left and right margin in the widget, and its top.
    static constexpr int kPaperMargin = 24;
    // The strip of paper shown: 2.5 inches.
    static constexpr int kStripHeight = 3600;

    explicit MHeadingWidget(QWidget* parent = nullptr);

    MHeading* heading() const { return m_heading; }

    // The open document's paper width and the strip's height at zoom 1, plus the side margins.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where the paper lies in the widget.
    QRect paperRect() const;

public slots:
    void setHeading(MHeading* pHeading);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MHeading* m_heading = nullptr;
};
