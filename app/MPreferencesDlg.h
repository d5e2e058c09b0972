// The Preferences dialog: a list of page titles beside the pages that edit the application-wide
// preferences, with OK, Cancel and Restore Defaults.
#pragma once

#include "MPreferences.h"

#include <QDialog>

class QDialogButtonBox;
class QHBoxLayout;
class QListWidget;
class QStackedWidget;
class QVBoxLayout;

// Owns a working copy of the preferences in force, taken when the dialog is built; every page
// edits that copy directly. OK lets each page refuse, then makes the copy the preferences in
// force, applies what concerns the open assignment (through MOpenAssignmentLink) and saves to the
// settings store. Cancel drops the copy. Built on the stack of the main window's command, run
// modally once; its pages are its children.
class MPreferencesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MPreferencesDlg(QWidget* parent);
    ~MPreferencesDlg() override;

    MPreferences& workingCopy() { return m_working; }
    QListWidget* listWidget() const { return m_listWidget; }
    QStackedWidget* stackedWidget() const { return m_stackedWidget; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

    // List titles in row order; row n shows page n of the stack.
    static const char* const kPageTitles[7];

public slots:
    // Every page may refuse; the first that does is shown and the dialog stays open.
    void accept() override;
    // Resets only the page shown.
    void onRestoreDefaults_clicked();
    // Makes the working copy the preferences in force and applies it.
    void wasAccepted();

private:
    void setupForm();

    MPreferences m_working;
    QVBoxLayout* m_verticalLayout = nullptr;
    QHBoxLayout* m_horizontalLayout = nullptr;
    QListWidget* m_listWidget = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
