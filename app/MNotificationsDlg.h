// The small window that shows one of the maker's announcements: its picture, which opens the
// announcement's page when clicked, and a Close button.
#pragma once

#include "MFixedSizeDialog.h"

#include <QPixmap>
#include <QUrl>

class MClickableLabel;
class QDialogButtonBox;

// The click address comes from the notifications file; only an http or https address is ever
// opened, through MainWindow::openUrl (the default browser unless a test replaced it).
class MNotificationsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MNotificationsDlg(QPixmap pixmap, QUrl clickUrl, QWidget* parent);

    MClickableLabel* imageLabel() const { return m_imageLabel; }
    const QUrl& clickTarget() const { return clickUrl; }

public slots:
    void imageLabel_clicked();

private:
    void setupForm();
    bool opensClickUrl() const;

    MClickableLabel* m_imageLabel = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QUrl clickUrl;
};
