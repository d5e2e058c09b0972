// Shows one question at a zoom, sized exactly to its ink, in the options dialogs' previews.
#pragma once

#include <QRect>
#include <QWidget>

class MQuestion;

// Does not own its question: the options dialog keeps its samples and clears the widget before it
// deletes them. The ink rectangle is measured once per question or zoom and only drawn in
// paintEvent. Nothing is painted without a question; the white behind comes from the preview.
class MQuestionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MQuestionWidget(QWidget* parent = nullptr);

    MQuestion* question() const { return m_question; }
    int zoom() const { return m_zoom; }
    // Left, top, right and bottom (inclusive) in pixels at the zoom, relative to the question's
    // drawing position; (0, 0, -1, -1) without a question.
    QRect inkRect() const { return m_inkRect; }

    QSize sizeHint() const override;

public slots:
    // Does not repaint: the caller updates the preview after all its changes.
    void setQuestion(MQuestion* pQuestion);
    void setZoom(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void measureInk();

    qint32 m_zoom = 100;
    QRect m_inkRect;
    MQuestion* m_question = nullptr;
};
