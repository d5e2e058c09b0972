// The white column of question widgets in which every options dialog shows its sample questions.
#pragma once

#include <QList>
#include <QSize>
#include <QWidget>

class MQuestion;
class MQuestionWidget;
class QVBoxLayout;

// Holds its question widgets in a vertical layout (spacing 10, margins 10); the widgets become its
// children when added. It never owns the questions they show. The options dialog adds four widgets
// once and replaces their questions for every new set of samples.
class MPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MPreviewWidget(QWidget* parent = nullptr);

    int widgetCount() const { return m_widgets.size(); }
    MQuestionWidget* widgetAt(int index) const { return m_widgets.value(index, nullptr); }

    // The size needed to show the first count widgets whole: the widest size hint and the margins
    // across; the top margin, their heights and the spacing between them down, and the bottom
    // margin only when count reaches the number of widgets. count is held to 0 .. the number of
    // widgets.
    QSize sizeForCount(int count) const;

public slots:
    // A widget already held is not added again.
    void addWidget(MQuestionWidget* pWidget);
    // Ignored for an index outside the widgets; null shows nothing there.
    void setQuestion(int index, MQuestion* pQuestion);

private:
    QVBoxLayout* m_layout;
    QList<MQuestionWidget*> m_widgets;
};
