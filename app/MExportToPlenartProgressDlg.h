// The modal progress dialog shown while a long export of an assignment for the online class
// service runs on worker threads.
#pragma once

#include <QDialog>
#include <QPointer>

class MExportToPlenartThreadController;
class QLabel;
class QProgressBar;
class QTimer;
class QVBoxLayout;

// Shown by the posting flow over the main window when the export takes long; it closes itself
// when the controller has finished: on its finished signal, or, for an export that ended before
// the dialog was connected, at the next tick of its own 100 ms timer. Nothing else closes it:
// there is no title-bar button and Escape does nothing. The controller is not owned; the
// signals it sends after the dialog is gone are dropped with the connections.
class MExportToPlenartProgressDlg : public QDialog
{
    Q_OBJECT

public:
    MExportToPlenartProgressDlg(MExportToPlenartThreadController* controller, QWidget* parent);

    QLabel* label() const { return m_ui.label; }
    QProgressBar* progressBar() const { return m_ui.progressBar; }
    QTimer* finishTimer() const { return m_timer; }

public slots:
    void progress(int done, int total);
    void finished(int done, int total);
    void checkFinished();
    // Does nothing: the dialog ends only with the export.
    void reject() override;

private:
    void setupForm();

    QPointer<MExportToPlenartThreadController> m_controller;
    QTimer* m_timer = nullptr;
    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QLabel* label = nullptr;
        QProgressBar* progressBar = nullptr;
    } m_ui;
};
