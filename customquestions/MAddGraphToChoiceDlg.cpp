/*
 * Builds the dialog that edits one choice graph and keeps a live preview of it. The constructor
 * lays out the widgets, attaches the graph settings to them, connects the change signals and draws
 * once. From then on a change in the settings or the element list, or a click on a placement
 * button, leads to redrawPreview, which builds a new plane from m_graph and the editor's elements.
 * setGraph loads a record into this state; edits made in the element list reach m_graph when
 * graph() is called.
 */
#include "MAddGraphToChoiceDlg.h"

#include "CString.h"
#include "GraphDialogForm.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MPrintableWidget.h"
#include "MUserGraphElement.h"
#include "MUserGraphElementListWidget.h"
#include "SmallTextHelpers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kHelpTopic = 3;
constexpr double kStandardInches = 1.3;

// Returns the widget so that creating, naming and storing it fit in one expression;
// connectSlotsByName later finds widgets by these names.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

MAddGraphToChoiceDlg::MAddGraphToChoiceDlg(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Must come before the lines below: the widget pointers they use are null, and m_controls is
    // unfilled, until the form is built.
    setupForm();

    // Before the widgets are attached, so sizes show in that unit from the start.
    m_controls.physicalUnits->setCurrentIndex(rememberedSizeUnits());
    m_graph.settings.setStandardSize(kStandardInches, kStandardInches);
    attachGraphOptions(m_graph.settings, m_controls);

    m_graphElements->newElementColor = MUserGraphElement::kDefaultColour;
    m_graphElements->setAllElementColors(MUserGraphElement::kDefaultColour);

    connect(&m_graph.settings, &MGraphSettings::changedByUser, this,
            &MAddGraphToChoiceDlg::redrawPreview);
    connect(m_graphElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToChoiceDlg::redrawPreview);

    updateControls();
    m_graphElements->setFocus(Qt::OtherFocusReason);
    redrawPreview();
}

MAddGraphToChoiceDlg::~MAddGraphToChoiceDlg()
{
    // The child widgets are deleted by the base class destructor, which runs after this body, so
    // the combo can still be read. This also happens after Cancel.
    rememberSizeUnits(m_controls.physicalUnits->currentIndex());
}

void MAddGraphToChoiceDlg::setupForm()
{
    setObjectName(QStringLiteral("MAddGraphToChoiceDlg"));
    setWindowTitle(QStringLiteral("Insert Graph"));
    resize(915, 385);
    auto* layout = new QHBoxLayout(this);

    auto* settingsColumn = new QVBoxLayout();
    auto* modeBox = named(new QGroupBox(QStringLiteral("Mode"), this), "groupBox");
    auto* modes = new QVBoxLayout(modeBox);
    m_above = named(
        new QRadioButton(QStringLiteral("Place the graph above the text for the choice"), modeBox),
        "above");
    m_below = named(
        new QRadioButton(QStringLiteral("Place the graph below the text for the choice"), modeBox),
        "below");
    m_below->setChecked(true);
    modes->addWidget(m_above);
    modes->addWidget(m_below);
    settingsColumn->addWidget(modeBox);
    auto* optionsBox = named(new QGroupBox(QStringLiteral("Graph options"), this), "groupBox_2");
    m_controls = buildGraphOptions(optionsBox);
    settingsColumn->addWidget(optionsBox);
    settingsColumn->addStretch(1);
    layout->addLayout(settingsColumn);

    auto* editColumn = new QVBoxLayout();
    editColumn->addWidget(named(new QLabel(QStringLiteral("Add to the graph"), this), "label_7"));
    m_graphElements = named(new MUserGraphElementListWidget(this), "graphElements");
    editColumn->addWidget(m_graphElements);
    m_buttonBox = named(new QDialogButtonBox(this), "buttonBox");
    m_buttonBox->setOrientation(Qt::Horizontal);
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                    QDialogButtonBox::Help);
    editColumn->addStretch(1);
    editColumn->addWidget(m_buttonBox);
    layout->addLayout(editColumn, 1);

    auto* area = named(new QScrollArea(this), "scrollArea");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    m_preview = named(new MPrintableWidget(area), "preview");
    area->setWidget(m_preview);
    layout->addWidget(area, 1);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connects the slots by object name, so renaming "above", "below" or "buttonBox" cuts the link
    // without a compile error.
    QMetaObject::connectSlotsByName(this);
}

void MAddGraphToChoiceDlg::setGraph(const MUserChoiceGraph& graph)
{
    // The values go into the existing m_graph, because its settings object is the one attached to
    // the widgets and connected to redrawPreview.
    m_graph.assign(graph);
    m_graphElements->setElements(m_graph.elements);
    updateControls();
    redrawPreview();
}

MUserChoiceGraph MAddGraphToChoiceDlg::graph()
{
    m_graph.elements = m_graphElements->elementList();
    // Their drawn figures belong to the preview.
    for (int i = 0; i < m_graph.elements.count(); ++i)
        m_graph.elements.elementAt(i)->result = nullptr;
    return m_graph;
}

void MAddGraphToChoiceDlg::redrawPreview()
{
    // The unique_ptr holds the plane while the elements are drawn on it; release() then hands it
    // to the list that previewStack returns, after which this dialog must not delete it.
    std::unique_ptr<MGeometryGraph> plane(m_graph.settings.makeGraph());
    m_graphElements->elementList().applyToPlane(*plane);
    m_preview->setMathList(
        previewStack(CString("<Choice Text>"), plane.release(), m_graph.below == 1));
    m_graphElements->updateControls();
}

void MAddGraphToChoiceDlg::updateControls()
{
    m_graph.settings.loadControls();
    // Checking from code emits no clicked signal, so the flag is left as it is.
    (m_graph.below == 1 ? m_below : m_above)->setChecked(true);
}

void MAddGraphToChoiceDlg::on_above_clicked(bool checked)
{
    // A click on the button already chosen also arrives with checked true; it stores the same flag
    // again and redraws.
    if (!checked)
        return;
    m_graph.below = 0;
    redrawPreview();
}

void MAddGraphToChoiceDlg::on_below_clicked(bool checked)
{
    if (!checked)
        return;
    m_graph.below = 1;
    redrawPreview();
}

void MAddGraphToChoiceDlg::on_buttonBox_helpRequested()
{
    openHelpPage(kHelpTopic);
}
