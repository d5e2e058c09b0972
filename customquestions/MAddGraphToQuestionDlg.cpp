/*
 * Builds the dialog that edits one question graph and shows two live previews, one of the question
 * and one of the answer. Three radio button pairs set the mode, its sub-choice and the placement;
 * checking one writes its flag in m_graph and redraws both previews. The element editors hold
 * their own lists: the redraw methods read them directly, and graph() copies them into m_graph.
 * setGraph goes the other way, filling the editors and then the buttons. The form has to be
 * complete before the slots are connected, because a toggled button redraws at once from the
 * editors.
 */
#include "MAddGraphToQuestionDlg.h"

#include "CString.h"
#include "GraphDialogForm.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPrintableWidget.h"
#include "MUserGraphElement.h"
#include "MUserGraphElementListWidget.h"
#include "SmallTextHelpers.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kHelpTopic = 2;
constexpr int kIndent = 20;
constexpr double kStandardInches = 2.0;

template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QRadioButton* radio(QWidget* parent, const char* name, const char* text)
{
    return named(new QRadioButton(QString::fromLatin1(text), parent), name);
}

// A frameless, resizable scroll area around a new preview.
MPrintableWidget* addPreview(QVBoxLayout* column, QWidget* parent, const char* areaName,
                             const char* previewName)
{
    // The area takes ownership of the preview through setWidget; the returned pointer is for
    // drawing into it, not for deleting. Stretch 1 gives the area the column's spare height.
    auto* area = named(new QScrollArea(parent), areaName);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* preview = named(new MPrintableWidget(area), previewName);
    area->setWidget(preview);
    column->addWidget(area, 1);
    return preview;
}

// The elements of a record handed out: their drawn figures belong to the dialog's previews.
void forgetDrawnFigures(MUserGraphElementList& list)
{
    for (int i = 0; i < list.count(); ++i)
        list.elementAt(i)->result = nullptr;
}

} // namespace

MAddGraphToQuestionDlg::MAddGraphToQuestionDlg(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setupForm();

    // The answer widgets are usable only while workShape is checked, the placement buttons only
    // while partOfQuestion is. These connections react to changes alone, so setupForm sets
    // matching starting states itself.
    for (QWidget* follower :
         {static_cast<QWidget*>(m_freeResponseOnly), static_cast<QWidget*>(m_always),
          static_cast<QWidget*>(m_answerElements), static_cast<QWidget*>(m_answerElementsLabel)})
        connect(m_workShape, &QAbstractButton::toggled, follower, &QWidget::setEnabled);
    for (QWidget* follower : {m_above, m_below})
        connect(m_partOfQuestion, &QAbstractButton::toggled, follower, &QWidget::setEnabled);

    // Before the widgets are attached, so sizes show in that unit from the start.
    m_controls.physicalUnits->setCurrentIndex(rememberedSizeUnits());
    m_graph.settings.setStandardSize(kStandardInches, kStandardInches);
    attachGraphOptions(m_graph.settings, m_controls);

    m_questionElements->newElementColor = MUserQuestionGraph::kQuestionElementColour;
    m_questionElements->setAllElementColors(MUserQuestionGraph::kQuestionElementColour);
    m_answerElements->newElementColor = MUserQuestionGraph::kAnswerElementColour;
    m_answerElements->setAllElementColors(MUserQuestionGraph::kAnswerElementColour);

    // The answer preview draws the question elements too, so an edit to them redraws both. An edit
    // to the answer elements leaves the question preview as it is.
    connect(&m_graph.settings, &MGraphSettings::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawBothPreviews);
    connect(m_questionElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawBothPreviews);
    connect(m_answerElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawAnswerPreview);

    updateControls();
    m_questionElements->setFocus(Qt::OtherFocusReason);
    redrawBothPreviews();
}

MAddGraphToQuestionDlg::~MAddGraphToQuestionDlg()
{
    // The combo still exists here, since child widgets go in the base class destructor. The unit
    // is stored whether the dialog was accepted or cancelled.
    rememberSizeUnits(m_controls.physicalUnits->currentIndex());
}

void MAddGraphToQuestionDlg::setupForm()
{
    setObjectName(QStringLiteral("MAddGraphToQuestionDlg"));
    setWindowTitle(QStringLiteral("Insert Graph"));
    resize(795, 690);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout();
    auto* modeBox = named(new QGroupBox(QStringLiteral("Mode"), this), "groupBox");
    auto* modes = new QGridLayout(modeBox);
    // Column 0 serves as the indent: the two main buttons start in it and span both columns, while
    // their sub-choices start in column 1, at least 20 pixels further right.
    modes->setColumnMinimumWidth(0, kIndent);
    m_workShape = radio(modeBox, "workShape", "The answer to the question goes on the graph");
    m_freeResponseOnly =
        radio(modeBox, "freeResponseOnly", "Only show the graph in free response mode");
    m_always = radio(modeBox, "always", "Always show the graph");
    m_partOfQuestion = radio(modeBox, "partOfQuestion", "The graph is just part of the question");
    m_above = radio(modeBox, "above", "Place it above the question text");
    m_below = radio(modeBox, "below", "Place it below the question text");
    modes->addWidget(m_workShape, 0, 0, 1, 2);
    modes->addWidget(m_freeResponseOnly, 1, 1);
    modes->addWidget(m_always, 2, 1);
    modes->addWidget(m_partOfQuestion, 3, 0, 1, 2);
    modes->addWidget(m_above, 4, 1);
    modes->addWidget(m_below, 5, 1);
    modes->setRowStretch(6, 1);
    // "above" and "below" stay out of both groups and exclude each other as siblings.
    auto* primaryMode = named(new QButtonGroup(this), "primaryMode");
    // Radio buttons with one parent exclude each other by default. Without the groups, checking
    // "always" would uncheck "workShape".
    primaryMode->addButton(m_workShape);
    primaryMode->addButton(m_partOfQuestion);
    auto* workShapeMode = named(new QButtonGroup(this), "workShapeMode");
    workShapeMode->addButton(m_freeResponseOnly);
    workShapeMode->addButton(m_always);
    // The starting mode is partOfQuestion, so the workShape sub-choices and, further down, the
    // answer editor are disabled to match it.
    m_partOfQuestion->setChecked(true);
    m_freeResponseOnly->setChecked(true);
    m_freeResponseOnly->setEnabled(false);
    m_always->setEnabled(false);
    m_below->setChecked(true);
    top->addWidget(modeBox);

    auto* optionsBox = named(new QGroupBox(QStringLiteral("Graph options"), this), "groupBox_2");
    m_controls = buildGraphOptions(optionsBox);
    top->addWidget(optionsBox);
    layout->addLayout(top);

    auto* columns = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    left->addWidget(
        named(new QLabel(QStringLiteral("Add to graph as part of the question:"), this), "label"));
    m_questionElements = named(new MUserGraphElementListWidget(this), "questionElements");
    left->addWidget(m_questionElements);
    m_questionPartPreview = addPreview(left, this, "scrollArea", "questionPartPreview");
    columns->addLayout(left);
    auto* right = new QVBoxLayout();
    m_answerElementsLabel = named(new QLabel(QStringLiteral("Add to graph as the answer:"), this),
                                  "answerElementsLabel");
    m_answerElementsLabel->setEnabled(false);
    right->addWidget(m_answerElementsLabel);
    m_answerElements = named(new MUserGraphElementListWidget(this), "answerElements");
    m_answerElements->setEnabled(false);
    right->addWidget(m_answerElements);
    m_answerPartPreview = addPreview(right, this, "scrollArea_2", "answerPartPreview");
    columns->addLayout(right);
    layout->addLayout(columns, 1);

    m_buttonBox = named(new QDialogButtonBox(this), "buttonBox");
    m_buttonBox->setOrientation(Qt::Horizontal);
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                    QDialogButtonBox::Help);
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Kept last: the setChecked calls above would otherwise run the toggled slots, which redraw
    // through editors and previews that are still null at that point. The slots are matched by
    // object name, so a renamed button loses its slot.
    QMetaObject::connectSlotsByName(this);
}

void MAddGraphToQuestionDlg::setGraph(const MUserQuestionGraph& graph)
{
    m_graph.assign(graph);
    m_questionElements->setElements(m_graph.questionElements);
    m_answerElements->setElements(m_graph.answerElements);
    // The editors are filled first, because checking a button here can run its toggled slot and
    // redraw from their lists.
    updateControls();
    redrawQuestionPreview();
    redrawAnswerPreview();
}

MUserQuestionGraph MAddGraphToQuestionDlg::graph()
{
    m_graph.questionElements = m_questionElements->elementList();
    m_graph.answerElements = m_answerElements->elementList();
    forgetDrawnFigures(m_graph.questionElements);
    forgetDrawnFigures(m_graph.answerElements);
    return m_graph;
}

void MAddGraphToQuestionDlg::redrawQuestionPreview()
{
    std::unique_ptr<MGeometryGraph> plane(m_graph.settings.makeGraph());
    m_questionElements->elementList().applyToPlane(*plane);
    // The student's answer goes on the graph below the question, whatever "above" says.
    const bool graphBelow = m_workShape->isChecked() || m_below->isChecked();
    // With workShape checked and the below flag at 0, graphBelow is still true, and the stored 0
    // stays for a later return to partOfQuestion.
    m_questionPartPreview->setMathList(
        previewStack(CString("<Question Text>"), plane.release(), graphBelow));
    m_questionElements->updateControls();
}

void MAddGraphToQuestionDlg::redrawAnswerPreview()
{
    MMathList shown;
    if (m_workShape->isChecked()) {
        std::unique_ptr<MGeometryGraph> plane(m_graph.settings.makeGraph());
        m_questionElements->elementList().applyToPlane(*plane);
        // Both lists go on one new plane, question elements first, so the answer appears together
        // with the graph it is added to.
        m_answerElements->elementList().applyToPlane(*plane);
        shown.appendShape(plane.release());
    } else {
        // With partOfQuestion there is no answer graph, and a single blank replaces the plane
        // drawn before.
        shown.append(MMathObject(CString(" ")));
    }
    m_answerPartPreview->setMathList(std::move(shown));
    // Skipped in the other mode, where the answer elements were not applied to a plane in this
    // pass.
    if (m_workShape->isChecked())
        m_answerElements->updateControls();
}

void MAddGraphToQuestionDlg::redrawBothPreviews()
{
    redrawQuestionPreview();
    redrawAnswerPreview();
}

void MAddGraphToQuestionDlg::updateControls()
{
    // The buttons checked below may run their slots, but such a slot writes back only the flag
    // just read. With partOfQuestion at 0, workShape is checked, 0 is stored again, and below and
    // alwaysShow still hold the record's values for the next two lines.
    m_graph.settings.loadControls();
    (m_graph.partOfQuestion == 1 ? m_partOfQuestion : m_workShape)->setChecked(true);
    (m_graph.below == 1 ? m_below : m_above)->setChecked(true);
    (m_graph.alwaysShow == 1 ? m_always : m_freeResponseOnly)->setChecked(true);
}

// Only the button that becomes checked writes its flag.

void MAddGraphToQuestionDlg::on_workShape_toggled(bool checked)
{
    // A switch within a pair emits toggled twice, once for each button; this test lets the change
    // redraw once.
    if (!checked)
        return;
    m_graph.partOfQuestion = 0;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_partOfQuestion_toggled(bool checked)
{
    if (!checked)
        return;
    // alwaysShow is left alone, so switching back to workShape finds the earlier sub-choice.
    m_graph.partOfQuestion = 1;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_freeResponseOnly_toggled(bool checked)
{
    if (!checked)
        return;
    m_graph.alwaysShow = 0;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_always_toggled(bool checked)
{
    if (!checked)
        return;
    m_graph.alwaysShow = 1;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_above_toggled(bool checked)
{
    if (!checked)
        return;
    m_graph.below = 0;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_below_toggled(bool checked)
{
    if (!checked)
        return;
    m_graph.below = 1;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_buttonBox_helpRequested()
{
    openHelpPage(kHelpTopic);
}
