// Answers a modal dialog of one class from inside its own run, as the teacher would, for tests
// that open it through the program's commands.
#pragma once

#include "MQueryOptions.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>

#include <functional>
#include <type_traits>

// Watches the application for the first show of each dialog of the class and runs the action
// from the event loop the dialog's run started, once the dialog waits for input: an options
// dialog makes its first samples while it shows, processing events, so the action waits until
// they are made and the dialog is fitted. The action answers the dialog (OK, Cancel or close).
template <class Dialog> class ShownDialogAnswerer : public QObject
{
public:
    explicit ShownDialogAnswerer(std::function<void(Dialog*)> action) : m_action(std::move(action))
    {
        qApp->installEventFilter(this);
    }
    ~ShownDialogAnswerer() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<Dialog*>(watched);
        if (dialog && event->type() == QEvent::Show && !event->spontaneous()) {
            ++shown;
            actWhenRunning(dialog);
        }
        return false;
    }
    int shown = 0;

private:
    static bool waitsForInput(Dialog* dialog)
    {
        if (!dialog->isVisible())
            return false;
        if constexpr (std::is_base_of<MQueryOptions, Dialog>::value)
            return !dialog->isMakingSamples() && dialog->isFitted();
        return true;
    }
    void actWhenRunning(Dialog* dialog)
    {
        QMetaObject::invokeMethod(
            dialog,
            [this, dialog] {
                if (waitsForInput(dialog))
                    m_action(dialog);
                else
                    actWhenRunning(dialog);
            },
            Qt::QueuedConnection);
    }

    std::function<void(Dialog*)> m_action;
};
