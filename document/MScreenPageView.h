// What a screen page reads from the view that holds it: the zoom and the selected questions.
#pragma once

#include <QList>

class MQuestion;

// Implemented by the assignment view next to its QWidget base; the view also has a changed()
// signal that its pages follow for a new zoom.
class MScreenPageView
{
public:
    virtual ~MScreenPageView() = default;
    // Percent, 100 = actual size.
    virtual int zoom() const = 0;
    // In the order they were selected; not owned.
    virtual QList<MQuestion*> selectedQuestions() const = 0;
};
