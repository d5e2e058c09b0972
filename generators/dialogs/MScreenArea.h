// The part of the screen a window may take, and the fitting of a dialog into it.
#pragma once

#include <QRect>
#include <QScrollArea>

#include <functional>

class QWidget;

// The available area (without task bars) of the screen the widget's window shows on, else of the
// primary screen; the source set by setScreenAreaSource when there is one. Pixels, global.
QRect availableScreenArea(const QWidget* widget);

// Replaces the screens' own areas, for a run whose screen is not the one it lays out for (the
// headless platform's screen is far smaller than a teacher's). An empty function gives them back.
// GUI thread only.
void setScreenAreaSource(std::function<QRect(const QWidget*)> source);

// Keeps a window's frame on its available area: a window taller or wider than the area is made
// as small as the area (never below its minimum size) and one that stands off it is moved on,
// its top-left corner first.
void keepWindowOnScreen(QWidget* window);

// A scroll area that asks for the whole of its widget, so a dialog that has the room shows it
// without scrolling, and that may be made as short as a few lines, so a dialog that has not the
// room scrolls it instead of running off the screen. Never scrolls sideways: it is as wide as
// its widget and its vertical bar.
class MFitScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit MFitScrollArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
