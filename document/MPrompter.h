// Every question the document and its commands put to the teacher: message boxes and the length,
// question-count and merge-method dialogs. Tests install their own prompter, so nothing modal
// ever runs headless.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// The default prompter runs the real boxes and dialogs modally. Callers ask MPrompter::current();
// a prompter installed with install stays the caller's and is used until it is replaced or
// MPrompter::install(nullptr) restores the default.
class MPrompter
{
public:
    virtual ~MPrompter() = default;

    // A message box with the icon, title, text and buttons; returns the button chosen, or
    // QMessageBox::NoButton / the escape button as QMessageBox itself does.
    virtual QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon,
                                                const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);

    // MQueryLengthDlg: 911 round up to roundedPages, 910 shortest length, 0 leave it.
    virtual int queryLength(QWidget* parent, double shortestPages, int roundedPages);

    // MQueryNumQuestionsDlg: true after OK with the number in *chosen; false (chosen untouched)
    // after Cancel.
    virtual bool queryNumQuestions(QWidget* parent, int minimum, int value, int maximum,
                                   int* chosen);

    // MQueryMergeBehaviorDlg: true after OK with the placement and the "MergeMethod" value to
    // keep; false (outputs untouched) after Cancel.
    virtual bool queryMergeMethod(QWidget* parent, bool* placeEndToEnd, int* mergeMethodSetting);

    // ---- The main window's topic and set lists ----
    // MJustAHeadingDlg, modal over parent.
    virtual void notATopic(QWidget* parent);
    // The directions dialog of one set: true after OK with the new text in *chosen.
    virtual bool changeDirections(QWidget* parent, const QString& current, QString* chosen);
    // ---- end of the main window's prompts ----

    // ---- The main window's file dialogs and modal dialogs ----
    // One existing file; empty when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter);
    // Existing files; empty when cancelled.
    virtual QStringList openFileNames(QWidget* parent, const QString& caption,
                                      const QString& folder, const QString& filter);
    // A save dialog starting at folder/proposed, without Qt's own overwrite question: the caller
    // asks about the name it finally writes. Empty unless exactly one file was chosen.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& proposed, const QString& filter);
    // Runs a dialog modally; true when accepted.
    virtual bool runDialog(QDialog* dialog);
    // ---- end of the file dialogs ----

    // ---- The assignment commands ----
    // QInputDialog::getInt: true after OK with the number in *chosen.
    virtual bool queryInt(QWidget* parent, const QString& title, const QString& label, int value,
                          int minimum, int maximum, int* chosen);
    // ---- end of the assignment commands ----

    static MPrompter* current();
    // Returns the prompter installed before.
    static MPrompter* install(MPrompter* prompter);
};

// Installs a prompter for one scope and puts the previous one back.
class MPrompterScope
{
public:
    explicit MPrompterScope(MPrompter* prompter) : m_previous(MPrompter::install(prompter)) {}
    ~MPrompterScope() { MPrompter::install(m_previous); }
    MPrompterScope(const MPrompterScope&) = delete;
    MPrompterScope& operator=(const MPrompterScope&) = delete;

private:
    MPrompter* m_previous;
};
