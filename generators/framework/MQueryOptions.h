// The base of every topic's options dialog: quantity, directions, presets, live samples.
#pragma once

#include "CString.h"
#include "MMFCDialog.h"

#include <QPointer>

class MGenerator;
class MPreviewWidget;
class MQuestion;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

// A topic wraps its designer form in a subclass: the constructor builds the form, sets the option
// members to their defaults and calls setupCommonControls, which finds the standard children by
// object name ("quantity", "ok", "addContinue", "cancel", "moreExamples", "directions", "preview",
// "easy", "medium", "hard", ...) and wires every control so that any change remakes the samples.
// The subclass's exchangeData exchanges the quantity field and then each option control.
//
// Owned by its generator (set in `generator`, not owned here), which reads the option members
// while it makes questions, so every remake first reads the widgets into the members. Owns the
// sample questions; the preview belongs to the form's scroll area. GUI thread only.
class MQueryOptions : public MMFCDialog
{
    Q_OBJECT

public:
    static constexpr int kPreviewPlaces = 4;
    // The result of a run ended by "Add && Continue".
    static constexpr int kAddAndContinueResult = 909;
    // A remake asked for while samples are being made (by an event the remake processes) runs
    // after it, at most this many times in a row.
    static constexpr int kMaxQueuedRemakes = 2;

    explicit MQueryOptions(QWidget* parent = nullptr);
    ~MQueryOptions() override;

    // While a scope lives on this thread, the dialogs whose constructors ask formWanted() are
    // made without their form and carry the options alone. A generation run makes one copy of
    // the set per worker and never shows their dialogs; building a form for each cost more than
    // a worker's share of the questions.
    class FormlessScope
    {
    public:
        FormlessScope();
        ~FormlessScope();
        FormlessScope(const FormlessScope&) = delete;
        FormlessScope& operator=(const FormlessScope&) = delete;
    };
    static bool formWanted();

    // Called once by each subclass constructor after its form is built.
    void setupCommonControls();
    void retranslateCommonControls();
    // n above 4 makes four.
    void setExampleCount(unsigned n);
    // For forms whose plain text edits must not remake the samples; after setupCommonControls.
    void disconnectPlainTextEdits();
    // Connects them again, as setupCommonControls did.
    void connectPlainTextEdits();

    // The sample shown in place index, or null.
    MQuestion* previewQuestion(int index) const;
    MPreviewWidget* previewWidget() const;
    bool isFitted() const { return fitted; }
    // True while updateExamples is making samples (and processing events between them).
    bool isMakingSamples() const { return makingSamples; }

    // Sizes the dialog once around its first samples.
    virtual void fitToPreview();
    // The last step of every show; the base's remakes the samples.
    virtual void refreshAfterShow();
    // Overwrite only the option members the preset names; empty here.
    virtual void setEasyOptions();
    virtual void setMediumOptions();
    virtual void setHardOptions();

public slots:
    void updateExamples();
    void addAndContinue();
    void onQuantityChanged();
    void onDirectionsChanged(const QString& str);
    // Reads the widgets into the members and remakes the samples. An override also brings the
    // widgets that depend on others up to date before it remakes.
    virtual void optionsChanged();
    void onSliderAction(int action);
    void debugSignals();
    virtual void onEasyClicked();
    virtual void onMediumClicked();
    virtual void onHardClicked();

protected:
    MQuestion* previewQuestions[kPreviewPlaces] = {nullptr, nullptr, nullptr, nullptr};

public:
    // Exchanged with the generator around each run of the dialog.
    int exampleCount = kPreviewPlaces;
    int showAddContinue = 0;
    CString addContinueCaption;
    MGenerator* generator = nullptr;
    int quantity = 0;
    CString customDirections;
    int useCustomDirections = 0;

protected:
    QLineEdit* quantityEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* addContinueButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* moreExamplesLabel = nullptr;
    QLineEdit* directionsEdit = nullptr;
    // Guarded: the form's scroll area owns it and may go first.
    QPointer<MPreviewWidget> preview;

    void showEvent(QShowEvent* event) override;

private:
    void runPreset(void (MQueryOptions::*setter)());
    void clearSamples();
    void makeSamples();
    void repaintPreview();

    bool fitted = false;
    // Guards updateExamples against running again inside the events it processes.
    bool makingSamples = false;
    bool remakeRequested = false;
};
