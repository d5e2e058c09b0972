// The plain-text edit of a custom question's text, answer and choices, whose height follows its
// number of lines between a least and a greatest number.
#pragma once

#include <QPlainTextEdit>

// Grows a line at a time from minimum to maximum lines as the text is laid out (wrapped lines
// count), then scrolls. The height is a size hint the layout honours: the vertical size policy is
// fixed and updateGeometry runs only when the wanted height changes.
class MResizingPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MResizingPlainTextEdit(QWidget* parent = nullptr);

    // A changed limit takes effect at once; the same value does nothing.
    void setMinLines(int lines);
    void setMaxLines(int lines);
    int minLines() const { return m_minLines; }
    int maxLines() const { return m_maxLines; }
    // The number of lines the height is made for.
    int shownLines() const { return m_shownLines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void docSizeChanged();

private:
    int m_lineHeight = 0;
    // The widget's height less its viewport's: frame and margins around the text area.
    int m_frameOverhead = 0;
    int m_minLines = 1;
    int m_maxLines = 4;
    int m_shownLines = 0;
    int m_preferredHeight = -1;
};
