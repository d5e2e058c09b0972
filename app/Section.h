// A collapsible panel: a flat toggle button with an arrow and a title, a line beside it, and a
// content area that opens and closes with an animation.
#pragma once

#include <QWidget>

class QFrame;
class QGridLayout;
class QLayout;
class QParallelAnimationGroup;
class QPlainTextEdit;
class QScrollArea;
class QToolButton;

// Starts collapsed. The caller fills a layout and hands it over once with setContentLayout; the
// section owns it from then on. Used for the "Details" of the online services' messages.
class Section : public QWidget
{
    Q_OBJECT

public:
    Section(const QString& title, int animationDuration, QWidget* parent);

    // The "Details" section of a message: a frameless plain text that cannot be edited or
    // selected, returned through text for the caller to fill.
    static Section* makeDetails(QWidget* parent, QPlainTextEdit*& text);

    // Replaces the content (the old layout and its items are deleted) and sets the heights the
    // animation runs between.
    void setContentLayout(QLayout* layout);

private:
    void toggle(bool checked);

    int animationDuration;
    QGridLayout* mainLayout;
    QToolButton* toggleButton;
    QFrame* headerLine;
    QParallelAnimationGroup* toggleAnimation;
    QScrollArea* contentArea;
};
