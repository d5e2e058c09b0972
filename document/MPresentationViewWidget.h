// One panel of the presentation view: a question painted large on white, with its set's
// directions above it and ruled lines for working below and beside it.
#pragma once

#include "CString.h"

#include <QWidget>

class MQuestion;
class QPainter;

// The presentation view chooses the question and every setting through the slots; the panel
// neither owns its question nor keeps a picture of it: every paint lays the question out again
// at the zoom, in the printed page's units (1440 a inch at zoom 100, y up, origin top-left).
// A question whose directions, figure or answers would run past the panel at the zoom is drawn
// at the largest smaller zoom that holds them. Painting leaves the question's answers-revealed flag
// as the panel set it; the view restores the document's flags.
class MPresentationViewWidget : public QWidget
{
    Q_OBJECT

public:
    // Pen of the ruled lines, and their spacing and the gaps around them, in page units.
    static constexpr int kLineWidth = 4;
    static constexpr int kLineSpacing = 650;
    static constexpr int kDirectionsGap = 500;
    static constexpr int kQuestionIndent = 25;

    explicit MPresentationViewWidget(QWidget* parent = nullptr);

    MQuestion* question() const { return m_question; }
    int zoom() const { return m_zoom; }
    int printNumber() const { return m_printNumber; }
    const CString& directions() const { return m_directions; }
    int linesShown() const { return m_showLines; }
    int answersShown() const { return m_showAnswers; }

public slots:
    // Each slot repaints only when the value changes (switches compared as truth values).
    void setQuestion(MQuestion* pQuestion);
    void setPrintNumber(int printNumber);
    void setDirections(CString directions);
    void setZoom(int zoom);
    void showLines(int show);
    void showAnswers(int show);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int directionsHeight(QPainter* painter, int width, bool draw) const;
    int fittedZoom(QPainter* painter, bool compact);

    MQuestion* m_question = nullptr;
    qint32 m_zoom = 100;
    qint32 m_printNumber = 1;
    CString m_directions;
    qint32 m_showLines = 0;
    qint32 m_showAnswers = 0;
};
