// The General page of the Preferences dialog: page numbers, update checks, notifications, how
// assignments merge, and how thick and dark diagram lines are drawn, with a live preview.
#pragma once

#include "MPreferencePage.h"

class MGeometryGraph;
class MPrintableWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;

// Edits "PageNum", "Auto check for updates", "ShowNotifications", "MergeMethod" and
// "LineThickness" in the dialog's working copy. The notification switch stays hidden but keeps,
// shows and resets its value. The proxy link opens the proxy dialog. The preview is a small
// coordinate plane with a curve, scaled by the ratio of the thickness being edited to the one in
// force (painting applies the one in force).
class MPreferencePageGeneral : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageGeneral(MPreferences* working, QWidget* parent);
    ~MPreferencePageGeneral() override;

    // The thickness factors the three line choices stand for.
    static const double kLineThickness[3];

    // The preview figure with every line width scaled by factor; the caller owns it.
    static MGeometryGraph* makePreviewFigure(double factor);

    struct Form
    {
        QCheckBox* printPageNumbers;
        QCheckBox* checkForUpdates;
        QCheckBox* showNotifications;
        QFrame* line;
        QFrame* line_2;
        QLabel* label;
        QComboBox* mergeMethodCombo;
        QFrame* line_4;
        QLabel* lineBoldnessLabel;
        QComboBox* lineBoldness;
        MPrintableWidget* diagramPreview;
        QFrame* line_3;
        QLabel* networkSettingsLabel;
        QLabel* proxySettings;
    };
    const Form& form() const { return *m_ui; }

public slots:
    void restoreDefaults() override;
    void updateControls();
    void updateDiagramPreview();

    void on_printPageNumbers_clicked(bool checked);
    void on_checkForUpdates_clicked(bool checked);
    void on_showNotifications_clicked(bool checked);
    void on_mergeMethodCombo_currentIndexChanged(int index);
    void on_lineBoldness_currentIndexChanged(int index);
    void on_proxySettings_linkActivated(const QString& link);

private:
    void setupForm();

    Form* m_ui;
};
