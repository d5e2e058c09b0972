/*
 * Runs the part that the options dialogs share: it finds the form's controls by object name, wires
 * them up and keeps a column of sample questions in step with the choices. A change goes through
 * optionsChanged, which reads the form into the dialog's fields with updateData(true) and then has
 * updateExamples ask the generator for new samples. updateData(false) goes the other way, when the
 * dialog is shown and after a preset. The dialog owns the sample questions and the preview only
 * shows them, so the preview must drop a question before it is deleted. Making samples processes
 * events, so a remake can be asked for while one is running.
 */
#include "MQueryOptions.h"

#include "MGenerator.h"
#include "MLogFile.h"
#include "MPreviewWidget.h"
#include "MQuestion.h"
#include "MQuestionWidget.h"
#include "MScreenArea.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSlider>
#include <QSpacerItem>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Highlight of a directions field holding the teacher's own text.
const QColor kCustomDirectionsColour(255, 250, 224);
// The most questions one set may ask for; the quantity field refuses more.
constexpr int kLargestQuantity = 99;

QString quantityRangeText()
{
    return MQueryOptions::tr("From 1 to %1.").arg(kLargestQuantity);
}

// Puts back the cursor and the guard flag however the remake ends.
class RemakeScope
{
public:
    explicit RemakeScope(bool& busy) : m_busy(busy)
    {
        m_busy = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~RemakeScope()
    {
        QApplication::restoreOverrideCursor();
        m_busy = false;
    }
    RemakeScope(const RemakeScope&) = delete;
    RemakeScope& operator=(const RemakeScope&) = delete;

private:
    bool& m_busy;
};

} // namespace

MQueryOptions::MQueryOptions(QWidget* parent)
    : MMFCDialog(parent), addContinueCaption(tr("Add && Continue"))
{
}

MQueryOptions::~MQueryOptions()
{
    // This runs before the base class deletes the child widgets, so a preview that still exists is
    // told to drop the questions first.
    clearSamples();
}

namespace {
// A count rather than a flag, so scopes can nest and the form is wanted again only when the
// outermost one ends. Each thread has its own count.
thread_local int formlessScopes = 0;
} // namespace

MQueryOptions::FormlessScope::FormlessScope()
{
    ++formlessScopes;
}

MQueryOptions::FormlessScope::~FormlessScope()
{
    --formlessScopes;
}

bool MQueryOptions::formWanted()
{
    return formlessScopes == 0;
}

MQuestion* MQueryOptions::previewQuestion(int index) const
{
    // Null can also mean that the place is in range but holds no sample, because none was asked
    // for or making it failed.
    return (index >= 0 && index < kPreviewPlaces) ? previewQuestions[index] : nullptr;
}

MPreviewWidget* MQueryOptions::previewWidget() const
{
    return preview.data();
}

void MQueryOptions::setExampleCount(unsigned n)
{
    // The comparison is made unsigned, before the conversion to int: a caller's -1 arrives as a
    // huge number and is cut to kPreviewPlaces instead of becoming a negative count.
    exampleCount = n > unsigned(kPreviewPlaces) ? kPreviewPlaces : int(n);
}

// ---- Building the common part of the form ----

void MQueryOptions::setupCommonControls()
{
    // The form's widgets must exist by now, since they are looked up by object name. A form may
    // leave any of them out: the pointer is then null and later code tests it before use. Run this
    // once per dialog, as a second run would connect the signals twice and build another preview.
    quantityEdit = findChild<QLineEdit*>("quantity");
    okButton = findChild<QPushButton*>("ok");
    addContinueButton = findChild<QPushButton*>("addContinue");
    cancelButton = findChild<QPushButton*>("cancel");
    moreExamplesLabel = findChild<QLabel*>("moreExamples");
    directionsEdit = findChild<QLineEdit*>("directions");

    if (quantityEdit) {
        const int width = QFontMetrics(quantityEdit->font()).horizontalAdvance("xxxxxx");
        quantityEdit->setFixedSize(width, quantityEdit->sizeHint().height());
    }

    if (okButton)
        connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    if (cancelButton)
        connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (addContinueButton)
        connect(addContinueButton, &QPushButton::clicked, this, &MQueryOptions::addAndContinue);
    if (directionsEdit)
        connect(directionsEdit, &QLineEdit::textChanged, this, &MQueryOptions::onDirectionsChanged);
    if (quantityEdit)
        connect(quantityEdit, &QLineEdit::textChanged, this, &MQueryOptions::onQuantityChanged);
    if (moreExamplesLabel)
        connect(moreExamplesLabel, &QLabel::linkActivated, this, &MQueryOptions::updateExamples);

    if (quantityEdit) {
        // The validator lets 0 through, but onQuantityChanged keeps the confirming buttons
        // disabled until the number is above 0.
        quantityEdit->setValidator(new QIntValidator(0, kLargestQuantity, this));
        quantityEdit->setToolTip(quantityRangeText());
        // A refused key (a third digit, a sign) is answered with the range, not silence.
        QLineEdit* edit = quantityEdit;
        connect(edit, &QLineEdit::inputRejected, this, [edit] {
            QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), quantityRangeText(),
                               edit);
        });
    }

    // The label keeps room for its widest range text.
    if (auto* rangeLabel = findChild<QLabel*>("rangeLabel")) {
        const QString text = rangeLabel->text();
        rangeLabel->setText(QString::fromUtf8("(\u00b1100)"));
        rangeLabel->setMinimumSize(rangeLabel->sizeHint());
        rangeLabel->setText(text);
    }

    if (auto* easy = findChild<QPushButton*>("easy"))
        connect(easy, &QPushButton::clicked, this, &MQueryOptions::onEasyClicked);
    if (auto* medium = findChild<QPushButton*>("medium"))
        connect(medium, &QPushButton::clicked, this, &MQueryOptions::onMediumClicked);
    if (auto* hard = findChild<QPushButton*>("hard"))
        connect(hard, &QPushButton::clicked, this, &MQueryOptions::onHardClicked);

    preview = new MPreviewWidget(nullptr);
    // There is one widget for each possible sample, made in advance, so the index of a sample is
    // also the index of its place in the preview.
    for (int i = 0; i < kPreviewPlaces; ++i)
        preview->addWidget(new MQuestionWidget(nullptr));
    // The samples stack at the top.
    preview->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    if (auto* scrollArea = findChild<QScrollArea*>("preview")) {
        // The scroll area becomes the owner of the preview here; in the other branch the dialog
        // does.
        scrollArea->setWidget(preview);
        scrollArea->setWidgetResizable(true);
    } else {
        // A form without its scroll area still gets samples made; the dialog keeps them unseen.
        preview->setParent(this);
        preview->hide();
    }

    // The texts go in before adjustSize, so that the dialog is sized for the words it will show.
    retranslateCommonControls();
    adjustSize();

    for (QSlider* slider : findChildren<QSlider*>()) {
        slider->setPageStep(2);
        connect(slider, &QAbstractSlider::actionTriggered, this, &MQueryOptions::onSliderAction);
    }
    // The clicked signal comes from the user and not from setChecked, so filling the form from the
    // fields does not remake the samples through check boxes and radio buttons.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::clicked, this, &MQueryOptions::optionsChanged);
    for (QRadioButton* radio : findChildren<QRadioButton*>())
        connect(radio, &QRadioButton::clicked, this, &MQueryOptions::optionsChanged);
    // A drag remakes the samples once, on release.
    for (QSlider* slider : findChildren<QSlider*>())
        connect(slider, &QSlider::sliderReleased, this, &MQueryOptions::optionsChanged);
    for (QComboBox* combo : findChildren<QComboBox*>())
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MQueryOptions::optionsChanged);
    // Unlike clicked, textChanged is also emitted when code sets the text. The disconnect and
    // connect pair below switches just this connection off and on.
    for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::retranslateCommonControls()
{
    // These helpers pass over a name that the form does not have, so one list of texts serves
    // forms with different controls.
    auto label = [this](const char* name, const QString& text) {
        if (auto* widget = findChild<QLabel*>(name))
            widget->setText(text);
    };
    auto group = [this](const char* name, const QString& title) {
        if (auto* widget = findChild<QGroupBox*>(name))
            widget->setTitle(title);
    };
    auto button = [this](const char* name, const QString& text) {
        if (auto* widget = findChild<QPushButton*>(name))
            widget->setText(text);
    };
    auto radio = [this](const char* name, const QString& text) {
        if (auto* widget = findChild<QRadioButton*>(name))
            widget->setText(text);
    };

    label("numQuestionsLabel", tr("Number of questions:"));
    // The text has to stay a link: clicking it emits linkActivated, which is what runs
    // updateExamples.
    label("moreExamples",
          QStringLiteral("<a href=\"More\">") + tr("More samples") + QStringLiteral("</a>"));
    group("presetsGroup", tr("Preset choices"));
    group("typeGroup", tr("Question type"));
    button("ok", tr("OK"));
    // This is a starting text; showEvent replaces it with addContinueCaption whenever the button
    // is to be shown.
    button("addContinue", tr("Add && Continue"));
    button("cancel", tr("Cancel"));
    button("easy", tr("Easy", "Difficulty"));
    button("medium", tr("Medium", "Difficulty"));
    button("hard", tr("Hard", "Difficulty"));
    radio("freeResponse", tr("Free response"));
    radio("multipleChoice", tr("Multiple choice"));
}

void MQueryOptions::disconnectPlainTextEdits()
{
    const QList<QPlainTextEdit*> edits = findChildren<QPlainTextEdit*>();
    int failures = 0;
    for (QPlainTextEdit* edit : edits) {
        // disconnect returns false when there was no such connection, so calling this twice in a
        // row counts every edit as a failure and logs a warning.
        if (!disconnect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged))
            ++failures;
    }
    if (failures > 0) {
        if (MLogFile* log = MLogFile::applicationLog())
            log->addFormatted(MLogFile::Warning,
                              "Failed to disconnect signal for %i out of %i plain text edits",
                              failures, int(edits.size()));
    }
}

void MQueryOptions::connectPlainTextEdits()
{
    // With UniqueConnection an edit that is still connected is left as it is, so one change of
    // text never runs optionsChanged twice through this connection.
    for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged,
                Qt::UniqueConnection);
}

// ---- Showing ----

void MQueryOptions::showEvent(QShowEvent* event)
{
    MMFCDialog::showEvent(event);
    // The window system's own show events (a restore from minimised) are not a new run.
    if (event->spontaneous())
        return;

    keepWindowOnScreen(this);
    // The fields go into the form before anything reads the form back; refreshAfterShow at the end
    // does read it, and would otherwise overwrite the caller's values with old ones.
    updateData(false);
    // Called directly because a quantity equal to the text already in the field emits no
    // textChanged, and the buttons would keep their earlier state.
    onQuantityChanged();
    if (addContinueButton) {
        if (showAddContinue)
            addContinueButton->setText(addContinueCaption.toQString());
        addContinueButton->setVisible(showAddContinue != 0);
    }
    if (quantityEdit) {
        // A positive quantity is selected so that the first digit typed replaces it. Zero or less
        // shows as an empty field, which leaves the confirming buttons disabled until a number is
        // typed.
        if (quantity > 0)
            quantityEdit->selectAll();
        else
            quantityEdit->clear();
        quantityEdit->setFocus();
    }
    refreshAfterShow();
}

void MQueryOptions::refreshAfterShow()
{
    optionsChanged();
}

// ---- Samples ----

void MQueryOptions::optionsChanged()
{
    // The fields must hold the new choices before samples are made, or the preview would lag one
    // change behind the form.
    updateData(true);
    updateExamples();
}

void MQueryOptions::updateExamples()
{
    // The events processed while samples are made can ask for another remake (a slider's timer,
    // the "More samples" link); it runs after this one instead of inside it, where it would
    // delete the samples this remake is still showing.
    if (makingSamples) {
        remakeRequested = true;
        return;
    }

    // Without a generator no samples are made, but the fitting and the directions below still run.
    if (generator) {
        RemakeScope scope(makingSamples);
        // The first pass is not counted as a queued one. If kMaxQueuedRemakes were 3, the test
        // would compare 0, 1, 2 and then 3 with 3, so at most four passes run before the rest is
        // left to the event loop.
        int remakes = 0;
        do {
            // Cleared before the pass, so that a request arriving during it is seen by the loop's
            // test.
            remakeRequested = false;
            makeSamples();
        } while (remakeRequested && remakes++ < kMaxQueuedRemakes);
        // Still asked for: remake once control is back in the event loop.
        if (remakeRequested) {
            // The timer now carries the request. With the dialog as its context, the call is
            // dropped if the dialog is destroyed first.
            remakeRequested = false;
            QTimer::singleShot(0, this, &MQueryOptions::updateExamples);
        }
    }

    // Done once per dialog and only after the first samples were made, so later remakes do not
    // change a size the teacher has chosen.
    if (!fitted) {
        fitToPreview();
        fitted = true;
    }

    if (directionsEdit) {
        // Not silent: a changed text runs onDirectionsChanged.
        if (useCustomDirections)
            directionsEdit->setText(customDirections.toQString());
        else if (generator)
            directionsEdit->setText(generator->topicDirections().toQString());
        // Setting the text leaves the cursor at its end; moving it to 0 shows long directions from
        // their first word.
        directionsEdit->deselect();
        directionsEdit->setCursorPosition(0);
    }
}

void MQueryOptions::clearSamples()
{
    for (int i = 0; i < kPreviewPlaces; ++i) {
        // The preview drops its pointer before the question is deleted, so a repaint in between
        // cannot reach a deleted question.
        if (preview)
            preview->setQuestion(i, nullptr);
        delete previewQuestions[i];
        // Nulled so that a second call, or the destructor after it, deletes nothing twice.
        previewQuestions[i] = nullptr;
    }
}

void MQueryOptions::repaintPreview()
{
    if (preview)
        preview->repaint();
    // User input is held back and delivered later, but timers and other events do run here, and
    // they may call updateExamples again.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The caller must have checked that generator is not null and must have set makingSamples. The
// events processed between samples can then only queue a remake, never delete the questions this
// loop has just made.
void MQueryOptions::makeSamples()
{
    clearSamples();
    repaintPreview();
    for (int i = 0; i < exampleCount && i < kPreviewPlaces; ++i) {
        // Stays null when generateQuestion throws, and the place is then left empty. Numbers
        // follow the place: if the second of three samples fails, the others are still numbered 1
        // and 3.
        MQuestion* question = nullptr;
        // generateQuestion gives up after a bounded number of attempts; what a topic throws
        // must not cross the event loop.
        try {
            question = generator->generateQuestion();
        } catch (...) {
            if (MLogFile* log = MLogFile::applicationLog())
                log->addFormatted(MLogFile::Warning, "Sample question %i could not be made", i + 1);
        }
        previewQuestions[i] = question;
        if (question) {
            question->setNumber(i + 1);
            question->setAnswersRevealed(1);
        }
        if (preview)
            preview->setQuestion(i, question);
        // Repainting after each sample shows it at once, instead of leaving the preview blank
        // until the slowest is done.
        repaintPreview();
    }
}

// ---- Fields and buttons ----

void MQueryOptions::onDirectionsChanged(const QString& str)
{
    const CString typed(str);
    const CString own = generator ? generator->topicDirections() : CString();
    // Whether the directions are custom is decided by comparing texts, not by who changed them.
    // Setting the topic's own words from code, or typing them back, gives 0. Emptying the field
    // when the topic has directions gives 1 with an empty custom text.
    useCustomDirections = typed != own ? 1 : 0;
    if (useCustomDirections) {
        customDirections = typed;
        if (directionsEdit)
            directionsEdit->setStyleSheet(QStringLiteral("QLineEdit{background:") +
                                          kCustomDirectionsColour.name() + QStringLiteral(";}"));
    } else {
        if (directionsEdit)
            directionsEdit->setStyleSheet(QString());
        // No stale text is left behind: when the flag is 0, customDirections is empty.
        customDirections = CString();
    }
}

void MQueryOptions::onQuantityChanged()
{
    // A form without a quantity field keeps its buttons enabled.
    bool enable = true;
    if (quantityEdit) {
        bool ok = false;
        const int value = quantityEdit->text().toInt(&ok, 10);
        // Empty text fails the conversion and "0" converts to 0, so both disable the buttons; "7"
        // enables them.
        enable = ok && value > 0;
    }
    if (okButton)
        okButton->setEnabled(enable);
    if (addContinueButton)
        addContinueButton->setEnabled(enable);
}

void MQueryOptions::addAndContinue()
{
    // done() does not emit accepted(), so onAccepted's exchange is made here.
    updateData(true);
    // exec returns this value, which lets the caller tell this button from OK.
    done(kAddAndContinueResult);
}

// The zero timer fires after the slider has stored its new value, so optionsChanged reads the new
// position and not the one before the key press.
void MQueryOptions::onSliderAction(int action)
{
    // Keyboard and click actions arrive before the slider takes its new value; the moves of a
    // drag are left to sliderReleased.
    if (action >= QAbstractSlider::SliderSingleStepAdd &&
        action <= QAbstractSlider::SliderToMaximum)
        QTimer::singleShot(0, this, [this] { optionsChanged(); });
}

void MQueryOptions::debugSignals()
{
    optionsChanged();
}

// ---- Presets ----

void MQueryOptions::setEasyOptions() {}

// With an empty body a preset changes no field, though runPreset still exchanges the form and
// remakes the samples.
void MQueryOptions::setMediumOptions() {}

void MQueryOptions::setHardOptions() {}

// A setter only has to change the dialog's fields; this routine moves them between form and fields
// and then refreshes the samples.
void MQueryOptions::runPreset(void (MQueryOptions::*setter)())
{
    // The first exchange keeps what the teacher typed that the preset does not set. An empty
    // quantity field reads as 0 and would come back as "0": it stays empty instead.
    const bool noQuantity = quantityEdit && quantityEdit->text().isEmpty();
    updateData(true);
    (this->*setter)();
    // The new values must reach the form here, because optionsChanged reads the form back and
    // would otherwise undo the preset.
    updateData(false);
    // noQuantity is true only if the field exists, so no further null test is needed. A preset
    // that sets a quantity above 0 keeps it on show.
    if (noQuantity && quantity <= 0)
        quantityEdit->clear();
    optionsChanged();
}

void MQueryOptions::onEasyClicked()
{
    runPreset(&MQueryOptions::setEasyOptions);
}

void MQueryOptions::onMediumClicked()
{
    runPreset(&MQueryOptions::setMediumOptions);
}

void MQueryOptions::onHardClicked()
{
    runPreset(&MQueryOptions::setHardOptions);
}
