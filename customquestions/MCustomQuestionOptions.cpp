/*
 * Runs the dialog in which the teacher types the question, its answer and its choices, and
 * attaches graphs to them. exchangeData moves texts, flags and selections between widgets and
 * fields, while the graphs go straight into their fields when a graph dialog is accepted. The
 * constructor prepares the widgets with the text edits disconnected; the first showEvent connects
 * them, and refreshAfterShow then records the starting work and asks for the samples. reject
 * compares that record with the present work to decide whether to ask before closing.
 */
#include "MCustomQuestionOptions.h"

#include "CArchive.h"
#include "MAddGraphToChoiceDlg.h"
#include "MAddGraphToQuestionDlg.h"
#include "MCustomQuestionForm.h"
#include "MDataExchange.h"
#include "MMathTextSyntaxHighlighter.h"
#include "MPrompter.h"
#include "MResizingPlainTextEdit.h"
#include "SmallTextHelpers.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>

namespace {

constexpr int kInitialWidth = 800;
constexpr int kInitialHeight = 700;
constexpr int kQuestionMinLines = 5;
constexpr int kQuestionMaxLines = 8;
// At twice the pixel density the 16-pixel icons scale badly; 15 scales to whole pixels.
constexpr int kGraphIconSizeAtRatio2 = 15;
constexpr int kCustomQuestionHelpTopic = 1;

} // namespace

// Without a form the dialog serves only as a holder of its fields: m_form stays null, and the
// other methods test it before touching a widget.
MCustomQuestionOptions::MCustomQuestionOptions(QWidget* parent) : MQueryOptions(parent)
{
    setObjectName(QStringLiteral("MCustomQuestionOptions"));
    if (!formWanted())
        return;

    m_form = new MCustomQuestionForm;
    m_form->setupUi(this);
    setExampleCount(1);

    const int ratio = devicePixelRatio();
    // Never less than 1. Only a ratio of exactly 2 changes the icon size below.
    m_devicePixelRatio = ratio > 0 ? ratio : 1;
    QToolButton* graphButtons[] = {m_form->addGraph,          m_form->configGraph,
                                   m_form->answerHasGraph,    m_form->answerConfigGraph,
                                   m_form->choiceHasGraph[0], m_form->choiceConfigGraph[0],
                                   m_form->choiceHasGraph[1], m_form->choiceConfigGraph[1],
                                   m_form->choiceHasGraph[2], m_form->choiceConfigGraph[2],
                                   m_form->choiceHasGraph[3], m_form->choiceConfigGraph[3]};
    if (m_devicePixelRatio == 2) {
        for (QToolButton* button : graphButtons)
            button->setIconSize(QSize(kGraphIconSizeAtRatio2, kGraphIconSizeAtRatio2));
    }

    m_form->questionText->setMinLines(kQuestionMinLines);
    m_form->questionText->setMaxLines(kQuestionMaxLines);

    fillInsertEntries();

    // The order matters, since m_highlighters uses the same index: the question, the answer, then
    // choices A to D.
    MResizingPlainTextEdit* edits[] = {m_form->questionText,  m_form->answerText,
                                       m_form->choiceText[0], m_form->choiceText[1],
                                       m_form->choiceText[2], m_form->choiceText[3]};
    for (MResizingPlainTextEdit* edit : edits)
        edit->installEventFilter(this);
    m_form->directions->installEventFilter(this);

    // Runs in step with configure below: entry i of one array belongs to entry i of the other, and
    // both need six entries for the loop.
    QToolButton* hasGraph[] = {m_form->addGraph,          m_form->answerHasGraph,
                               m_form->choiceHasGraph[0], m_form->choiceHasGraph[1],
                               m_form->choiceHasGraph[2], m_form->choiceHasGraph[3]};
    QToolButton* configure[] = {m_form->configGraph,          m_form->answerConfigGraph,
                                m_form->choiceConfigGraph[0], m_form->choiceConfigGraph[1],
                                m_form->choiceConfigGraph[2], m_form->choiceConfigGraph[3]};
    // toggled also fires when code changes the button, so the configure button follows when
    // exchangeData loads a flag.
    for (int i = 0; i < 6; ++i)
        connect(hasGraph[i], &QToolButton::toggled, configure[i], &QWidget::setEnabled);

    m_form->questionText->setPlaceholderText(tr("Question"));
    m_form->answerText->setPlaceholderText(tr("Answer"));
    m_form->choiceText[0]->setPlaceholderText(tr("Choices"));

    for (int i = 0; i < 6; ++i)
        m_highlighters[i] = new MMathTextSyntaxHighlighter(edits[i]->document());

    // The set copies its values into the edits before the first show; none of that may remake
    // the preview, so the edits are connected only when the dialog first shows.
    setupCommonControls();
    disconnectPlainTextEdits();

    // clicked fires for the user's own clicks but not for setChecked, so loading the flags does
    // not remake the samples.
    for (QToolButton* button : hasGraph)
        connect(button, &QToolButton::clicked, this, &MQueryOptions::optionsChanged);

    resize(kInitialWidth, kInitialHeight);
    m_form->questionText->setFocus();
}

// Deletes only the record of pointers; the widgets are children of the dialog and go with it.
MCustomQuestionOptions::~MCustomQuestionOptions()
{
    delete m_form;
    // The submenus are children of the dialog; the two top-level menus have no parent.
    delete m_symbolMenu;
    delete m_mathMenu;
}

// dx carries the direction, so the same calls load and store. The graphs are left out because no
// widget here holds them.
void MCustomQuestionOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    if (!m_form)
        return;
    // The index counts from freeResponse, giving 0 for free response and 1 for multiple choice, as
    // multipleChoice expects.
    exchangeRadioIndex(dx, m_form->freeResponse, multipleChoice);
    exchangeComboIndex(dx, m_form->wrapping, wrapMode);
    exchangePlainText(dx, m_form->questionText, questionText);
    exchangePlainText(dx, m_form->answerText, answerText);
    for (int i = 0; i < kChoiceCount; ++i)
        exchangePlainText(dx, m_form->choiceText[i], choiceText[i]);
    exchangeCheckBox(dx, m_form->addGraph, questionHasGraph);
    exchangeCheckBox(dx, m_form->answerHasGraph, answerHasGraph);
    for (int i = 0; i < kChoiceCount; ++i)
        exchangeCheckBox(dx, m_form->choiceHasGraph[i], choiceHasGraph[i]);
}

// Remembers the text field that lost the focus last, because pressing an insert button can take
// the focus from the field the symbol is meant for. Returning false lets the field handle the
// event as usual.
bool MCustomQuestionOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (m_form && event->type() == QEvent::FocusOut) {
        QWidget* fields[] = {m_form->questionText,  m_form->answerText,    m_form->choiceText[0],
                             m_form->choiceText[1], m_form->choiceText[2], m_form->choiceText[3],
                             m_form->directions};
        for (QWidget* field : fields) {
            if (watched == field)
                m_insertTarget = field;
        }
    }
    return false;
}

void MCustomQuestionOptions::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and need no preparation.
    if (m_form && !event->spontaneous()) {
        // The menus are built on the first show, so a dialog that is not shown does not pay for
        // them; later shows find m_mathMenu set.
        if (!m_mathMenu)
            buildMenus();
        if (!lastModified.isNull())
            setWindowTitle(tr("%1 (Modified)").arg(QApplication::applicationDisplayName()));
        // Connecting on every show would join the same signals again and run their slots several
        // times for one change.
        if (!m_shown) {
            m_shown = true;
            connectPlainTextEdits();
        }
    }
    MQueryOptions::showEvent(event);
}

// Packs the teacher's work into bytes that serve for comparison only. updateData comes first so
// that the fields hold what the widgets show. A new option has to be written here too, or changing
// it alone would not make reject ask.
QByteArray MCustomQuestionOptions::workSnapshot()
{
    updateData(true);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::Store);
    ar << qint32(multipleChoice) << qint32(wrapMode) << questionText << answerText;
    for (const CString& text : choiceText)
        ar << text;
    ar << CString(m_form ? m_form->directions->text() : QString());
    ar << qint32(questionHasGraph) << qint32(answerHasGraph);
    for (int shown : choiceHasGraph)
        ar << qint32(shown);
    questionGraph.serialize(ar);
    answerGraph.serialize(ar);
    for (MUserChoiceGraph& graph : choiceGraph)
        graph.serialize(ar);
    ar.detachDevice();
    return bytes;
}

// The tests run from left to right, so the snapshot is taken only for a visible dialog with a
// form, and the prompt appears only if the bytes differ. Typing a letter and deleting it again
// gives equal bytes and closes without asking. No is the default, so the work is kept unless the
// teacher chooses Yes.
void MCustomQuestionOptions::reject()
{
    if (m_form && isVisible() && workSnapshot() != m_shownWork &&
        MPrompter::current()->message(
            this, QMessageBox::Question, QApplication::applicationDisplayName(),
            tr("This question has been changed.  Do you want to discard your changes?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    MQueryOptions::reject();
}

// Sets the dialog up for a new question or for editing an existing one, takes the snapshot, then
// has the samples made. The order keeps the changes made here from counting as the teacher's.
void MCustomQuestionOptions::refreshAfterShow()
{
    quantity = 1;
    if (m_form) {
        m_form->questionText->setFocus();
        // Editing works on the texts alone, so the graph buttons, the directions and the example
        // button are hidden when editing is not 0.
        const bool visible = editing == 0;
        QWidget* hidden[] = {m_form->example,           m_form->directions,
                             m_form->addGraph,          m_form->configGraph,
                             m_form->answerHasGraph,    m_form->answerConfigGraph,
                             m_form->choiceHasGraph[0], m_form->choiceConfigGraph[0],
                             m_form->choiceHasGraph[1], m_form->choiceConfigGraph[1],
                             m_form->choiceHasGraph[2], m_form->choiceConfigGraph[2],
                             m_form->choiceHasGraph[3], m_form->choiceConfigGraph[3]};
        for (QWidget* widget : hidden)
            widget->setVisible(visible);
        // Done before the snapshot, so the forced whole-page wrap is part of the starting state
        // and closing an untouched edit does not ask about changes.
        if (!visible)
            setComboIndexSilently(m_form->wrapping, kWrapWholePage);
        m_form->wrapping->setVisible(visible);
        // Taken before the samples are made, since making them lets the teacher type already.
        m_shownWork = workSnapshot();
    }
    optionsChanged();
}

// ---- Graphs ----

bool MCustomQuestionOptions::editQuestionGraph(MUserQuestionGraph& graph)
{
    // graph is both input and result; it is replaced only when the dialog is accepted, and false
    // means it still holds its old value.
    MAddGraphToQuestionDlg dialog(this);
    dialog.setGraph(graph);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    graph = dialog.graph();
    return true;
}

bool MCustomQuestionOptions::editChoiceGraph(MUserChoiceGraph& graph)
{
    MAddGraphToChoiceDlg dialog(this);
    dialog.setGraph(graph);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    graph = dialog.graph();
    return true;
}

// Edits a copy, so cancelling leaves both the field and the samples as they were.
void MCustomQuestionOptions::on_configGraph_clicked()
{
    MUserQuestionGraph edited(questionGraph);
    if (!editQuestionGraph(edited))
        return;
    questionGraph = edited;
    updateExamples();
}

// Shared by the answer and the four choices; graph is a reference to the field itself, so
// assigning to it stores the result.
void MCustomQuestionOptions::configureChoiceGraph(MUserChoiceGraph& graph)
{
    MUserChoiceGraph edited(graph);
    if (!editChoiceGraph(edited))
        return;
    graph = edited;
    updateExamples();
}

void MCustomQuestionOptions::on_answerConfigGraph_clicked()
{
    configureChoiceGraph(answerGraph);
}

// Letters A to D stand for indexes 0 to 3. These slots are connected by object name, so renaming a
// slot or its button alone breaks the connection without a compile error.
void MCustomQuestionOptions::on_choiceAConfigGraph_clicked()
{
    configureChoiceGraph(choiceGraph[0]);
}

void MCustomQuestionOptions::on_choiceBConfigGraph_clicked()
{
    configureChoiceGraph(choiceGraph[1]);
}

void MCustomQuestionOptions::on_choiceCConfigGraph_clicked()
{
    configureChoiceGraph(choiceGraph[2]);
}

void MCustomQuestionOptions::on_choiceDConfigGraph_clicked()
{
    configureChoiceGraph(choiceGraph[3]);
}

// Shows a message only when the help page could not be opened.
void MCustomQuestionOptions::on_help_clicked()
{
    if (!openHelpPage(kCustomQuestionHelpTopic))
        MPrompter::current()->message(this, QMessageBox::Information,
                                      QApplication::applicationDisplayName(), helpSiteMissingText(),
                                      QMessageBox::Ok, QMessageBox::Ok);
}
