// The about box: the program's banner, its name and version, the maker's copyright and the notice
// that the program uses Qt, with a link to Qt's own about box.
#pragma once

#include "MFixedSizeDialog.h"

#include <QPixmap>

class MScalingPixmapWidget;
class MVersion;
class QLabel;
class QPushButton;

// Shown modally by the main window's About command and destroyed when it closes; stores nothing.
class MAboutBox : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MAboutBox(QWidget* parent);

    // The banner for a device pixel ratio: the double-resolution artwork (marked as such, so it
    // takes the same room) at exactly 2, the normal one otherwise.
    static QPixmap bannerFor(double devicePixelRatio);
    // "Version %1", the version with at least two parts.
    static QString versionText(const MVersion& version);

    struct Form
    {
        MScalingPixmapWidget* banner;
        QLabel* name;
        QLabel* label;
        QLabel* version;
        QLabel* wyCopyright;
        QLabel* qtLabel;
        QLabel* digiaCopyright;
        QPushButton* pushButton;
    };
    const Form& form() const { return m_ui; }

public slots:
    void on_qtLabel_linkActivated(QString link);

private:
    void setupForm();

    Form m_ui;
};
