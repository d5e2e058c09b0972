/*
 * Connects the general preferences to their controls and keeps a sample figure in step with the
 * line thickness being edited. Clicks and list choices go straight to the working copy;
 * updateControls carries the stored values to the controls and ends by redrawing the sample. The
 * slots are connected before updateControls first runs, so a list box it moves calls its slot,
 * which stores that item's value again. The proxy link stands apart and opens a dialog of its own.
 */
#include "MPreferencePageGeneral.h"

#include "ApplicationPreferences.h"
#include "FormLines.h"
#include "MConfigureProxy.h"
#include "MExpression.h"
#include "MFigureColours.h"
#include "MFigurePreferences.h"
#include "MGeometryGraph.h"
#include "MPreferences.h"
#include "MPrintableWidget.h"
#include "NumericHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Figure colours are 0x00BBGGRR.
constexpr int kGreen = 0x00AA00;

} // namespace

// Indexed by the items of lineBoldness: Normal, Bolder, Boldest. updateControls searches it and
// the list's slot reads from it, so both orders must change together.
const double MPreferencePageGeneral::kLineThickness[3] = {1.0, 1.4,
                                                          MFigurePreferences::kThickestLineFactor};

MPreferencePageGeneral::MPreferencePageGeneral(MPreferences* working, QWidget* parent)
    : MPreferencePage(working, parent), m_ui(new Form)
{
    setupForm();
    m_ui->diagramPreview->setContentsMargins(10, 10, 10, 10);
    m_ui->diagramPreview->updateGeometry();
    updateControls();
}

MPreferencePageGeneral::~MPreferencePageGeneral()
{
    delete m_ui;
}

void MPreferencePageGeneral::setupForm()
{
    setObjectName(QStringLiteral("MPreferencePageGeneral"));
    resize(458, 408);
    auto* layout = new QVBoxLayout(this);

    m_ui->printPageNumbers = new QCheckBox(tr("Print page numbers"), this);
    m_ui->printPageNumbers->setObjectName(QStringLiteral("printPageNumbers"));
    m_ui->checkForUpdates = new QCheckBox(tr("Automatically check for updates"), this);
    m_ui->checkForUpdates->setObjectName(QStringLiteral("checkForUpdates"));
    m_ui->showNotifications = new QCheckBox(tr("Show notifications from Quenby Software"), this);
    m_ui->showNotifications->setObjectName(QStringLiteral("showNotifications"));
    layout->addWidget(m_ui->printPageNumbers);
    layout->addWidget(m_ui->checkForUpdates);
    layout->addWidget(m_ui->showNotifications);

    m_ui->line = horizontalLine(this, "line");
    m_ui->line_2 = horizontalLine(this, "line_2");
    layout->addWidget(m_ui->line);
    layout->addWidget(m_ui->line_2);

    m_ui->label = new QLabel(tr("When merging two assignments together"), this);
    m_ui->label->setObjectName(QStringLiteral("label"));
    layout->addWidget(m_ui->label);
    m_ui->mergeMethodCombo = new QComboBox(this);
    m_ui->mergeMethodCombo->setObjectName(QStringLiteral("mergeMethodCombo"));
    // The item order is the stored number: indexes 0, 1 and 2 go into mergeMethod as they are.
    m_ui->mergeMethodCombo->addItems({tr("Put similar questions together"),
                                      tr("Just put one assignment after the other"),
                                      tr("Ask me what to do")});
    auto* mergeRow = new QHBoxLayout;
    mergeRow->addSpacing(15);
    mergeRow->addWidget(m_ui->mergeMethodCombo);
    mergeRow->addStretch(1);
    layout->addLayout(mergeRow);

    m_ui->line_4 = horizontalLine(this, "line_4");
    layout->addWidget(m_ui->line_4);
    m_ui->lineBoldnessLabel =
        new QLabel(tr("Thickness and darkness of lines in diagrams and graphs:"), this);
    m_ui->lineBoldnessLabel->setObjectName(QStringLiteral("lineBoldnessLabel"));
    layout->addWidget(m_ui->lineBoldnessLabel);
    m_ui->lineBoldness = new QComboBox(this);
    m_ui->lineBoldness->setObjectName(QStringLiteral("lineBoldness"));
    m_ui->lineBoldness->addItems({tr("Normal"), tr("Bolder"), tr("Boldest")});
    m_ui->diagramPreview = new MPrintableWidget(this);
    m_ui->diagramPreview->setObjectName(QStringLiteral("diagramPreview"));
    m_ui->diagramPreview->setMinimumSize(50, 50);
    auto* boldnessRow = new QHBoxLayout;
    boldnessRow->addWidget(m_ui->lineBoldness, 0, Qt::AlignTop);
    boldnessRow->addSpacing(13);
    boldnessRow->addWidget(m_ui->diagramPreview, 1);
    layout->addLayout(boldnessRow);

    m_ui->line_3 = horizontalLine(this, "line_3");
    layout->addWidget(m_ui->line_3);
    m_ui->networkSettingsLabel = new QLabel(tr("Network settings:"), this);
    m_ui->networkSettingsLabel->setObjectName(QStringLiteral("networkSettingsLabel"));
    m_ui->networkSettingsLabel->setWordWrap(true);
    // The "1" is not read: the href is there so that a click emits linkActivated, whose slot
    // ignores its argument.
    m_ui->proxySettings = new QLabel(tr("<a href=\"1\">Configure proxy</a>"), this);
    m_ui->proxySettings->setObjectName(QStringLiteral("proxySettings"));
    layout->addWidget(m_ui->networkSettingsLabel);
    layout->addWidget(m_ui->proxySettings);

    layout->addStretch(1);
    // Last, because filling an empty list box selects its first item; with the slots already
    // connected, that would store merge method 0 and thickness 1.0 over the user's values.
    QMetaObject::connectSlotsByName(this);
}

void MPreferencePageGeneral::updateControls()
{
    m_ui->printPageNumbers->setChecked(m_prefs->pageNum != 0);
    m_ui->checkForUpdates->setChecked(m_prefs->autoCheckForUpdates != 0);
    m_ui->showNotifications->setChecked(m_prefs->showNotifications != 0);
    // A value that is none of the three (stored by hand or by an older edition) keeps the item
    // shown and its own value.
    for (int i = 0; i < 3; ++i) {
        // When the item changes, the slot of lineBoldness stores the table's exact factor, so a
        // nearly equal value is replaced by it.
        if (almostEqual(m_prefs->lineThickness, kLineThickness[i], 4)) {
            m_ui->lineBoldness->setCurrentIndex(i);
            break;
        }
    }
    // A stored number outside 0 to 2 leaves both the list and the number alone.
    if (m_prefs->mergeMethod >= 0 && m_prefs->mergeMethod <= 2)
        m_ui->mergeMethodCombo->setCurrentIndex(m_prefs->mergeMethod);
    // Needed even after setCurrentIndex, which calls the slot, and so redraws, only when the index
    // changes.
    updateDiagramPreview();
}

// With xx as x times x, the curve peaks at e^2, about 7.39, at x = 0 and falls to about 1.03 at x
// = 8 or -8, so it stays inside the 0 to 8 range. The 16 by 8 units fill 5760 by 2880, which is
// 360 to a unit both ways.
MGeometryGraph* MPreferencePageGeneral::makePreviewFigure(double factor)
{
    // x -8..8, y 0..8 on 4 by 2 inches; a grid with equal units, no axis names or numbers.
    auto* plane = new MGeometryGraph(-8, 8, 0, 8, 2880, 5760, false, true, true, false, CString(),
                                     1, 1, false);
    plane->plotFunction(MExpression("e^(2/(1+xx))"), kGreen, MFigureColours::Blue, 1, 1, 1, 1, 0.01,
                        nullptr);
    plane->alignCorner(4);
    plane->scaleLineWidths(factor);
    return plane;
}

void MPreferencePageGeneral::updateDiagramPreview()
{
    // Painting multiplies pen widths by the factor in force, so the preview is scaled by the
    // ratio to show the factor being edited.
    const double inForce = applicationPreferences().lineThickness;
    // With 1.4 in force and 1.0 being edited the factor is about 0.714, and painting multiplies
    // that by 1.4, back to 1.0. A thickness in force of 0 cannot be divided by, so for 0 or less
    // the figure is left unscaled.
    const double factor = inForce > 0 ? m_prefs->lineThickness / inForce : 1.0;
    m_ui->diagramPreview->setGeometryElement(makePreviewFigure(factor));
}

// The fields are set before updateControls, which reads them and may set off slots that write to
// them.
void MPreferencePageGeneral::restoreDefaults()
{
    const MPreferences defaults = defaulted();
    m_prefs->pageNum = defaults.pageNum;
    m_prefs->autoCheckForUpdates = defaults.autoCheckForUpdates;
    m_prefs->showNotifications = defaults.showNotifications;
    m_prefs->lineThickness = defaults.lineThickness;
    m_prefs->mergeMethod = defaults.mergeMethod;
    updateControls();
}

void MPreferencePageGeneral::on_printPageNumbers_clicked(bool checked)
{
    m_prefs->pageNum = checked;
}

void MPreferencePageGeneral::on_checkForUpdates_clicked(bool checked)
{
    m_prefs->autoCheckForUpdates = checked;
}

void MPreferencePageGeneral::on_showNotifications_clicked(bool checked)
{
    m_prefs->showNotifications = checked;
}

// An index of -1 means that no item is chosen, and stores nothing.
void MPreferencePageGeneral::on_mergeMethodCombo_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 2)
        m_prefs->mergeMethod = index;
}

void MPreferencePageGeneral::on_lineBoldness_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 2)
        m_prefs->lineThickness = kLineThickness[index];
    updateDiagramPreview();
}

// exec returns once the dialog is closed; its result is ignored, as no field of the working copy
// depends on it.
void MPreferencePageGeneral::on_proxySettings_linkActivated(const QString&)
{
    // The dialog stores and applies its own settings, outside the working copy.
    MConfigureProxy dialog(this);
    dialog.exec();
}
