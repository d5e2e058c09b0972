/*
 * Lets the teacher set default paper, orientation and margins, with margins held in the record as
 * whole twips and converted to the chosen unit for display. updateControls carries the record to
 * the widgets; slots wired by object name carry edits back. Conversions read the unit from
 * unitsCombo at that moment, so the combo must be right before a margin is shown or stored.
 * updateControls blocks the signals of the margin boxes and the orientation combo, whose slots
 * would otherwise change margins that are merely being shown.
 */
#include "MPreferencePageMargins.h"

#include "MPreferences.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Gives a widget the object name by which connectSlotsByName finds its slot: leftMargin goes with
// on_leftMargin_valueChanged. Rename one without the other and the connection is lost.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Shares the "Defaults" group with the preferences but is in none of their key tables, so loading,
// saving and restoring defaults leave it alone.
const char* const kMarginUnitsKey = "Defaults/MarginUnits";

// Paper item -> Qt page-size identifier: Letter, A4, Legal.
const qint32 kPaperIds[3] = {2, 0, 3};

} // namespace

MPreferencePageMargins::MPreferencePageMargins(MPreferences* working, QWidget* parent)
    : MPreferencePage(working, parent), m_ui(new Form)
{
    setupForm();
    const int units =
        MPreferences::openNamedStore()->value(QLatin1String(kMarginUnitsKey), 0).toInt();
    // The slots are already connected here. A stored 1 changes the index, so the units slot runs
    // and sets the centimetre maxima; a stored 0 is the index the combo already has, so no signal
    // comes and the call below has to fill the boxes.
    m_ui->unitsCombo->setCurrentIndex(units);
    updateControls();
}

MPreferencePageMargins::~MPreferencePageMargins()
{
    // The combo is a child widget that the base destructor deletes later, so its index can still
    // be read here.
    MPreferences::openNamedStore()->setValue(QLatin1String(kMarginUnitsKey),
                                             m_ui->unitsCombo->currentIndex());
    delete m_ui;
}

void MPreferencePageMargins::setupForm()
{
    setObjectName(QStringLiteral("MPreferencePageMargins"));
    setWindowTitle(tr("Default Page Settings"));
    auto* layout = new QVBoxLayout(this);

    auto* paperBox = new QGroupBox(this);
    auto* paper = new QFormLayout(paperBox);
    m_ui->paperSize = named(new QComboBox(paperBox), "paperSize");
    m_ui->paperSize->setMinimumWidth(125);
    m_ui->paperSize->addItems({tr("Letter (8.5\" - 11\")"), tr("A4 (210mm - 297mm)"), tr("Legal")});
    paper->addRow(tr("Paper Size:"), m_ui->paperSize);
    m_ui->pageOrientation = named(new QComboBox(paperBox), "pageOrientation");
    m_ui->pageOrientation->setMinimumWidth(125);
    m_ui->pageOrientation->addItems({tr("Portrait"), tr("Landscape")});
    paper->addRow(tr("Page Orientation:"), m_ui->pageOrientation);
    layout->addWidget(paperBox);

    auto* units = new QFormLayout;
    m_ui->unitsCombo = named(new QComboBox(this), "unitsCombo");
    m_ui->unitsCombo->addItems({tr("Inches"), tr("Centimeters")});
    units->addRow(tr("Units:"), m_ui->unitsCombo);
    layout->addLayout(units);

    auto* marginBox = new QGroupBox(tr("Margins"), this);
    auto* margins = new QGridLayout(marginBox);
    const auto box = [&](const char* name) {
        auto* spin = named(new QDoubleSpinBox(marginBox), name);
        spin->setDecimals(3);
        spin->setSingleStep(0.1);
        spin->setMinimum(0);
        spin->setMaximum(10);
        return spin;
    };
    m_ui->leftMargin = box("leftMargin");
    m_ui->topMargin = box("topMargin");
    m_ui->rightMargin = box("rightMargin");
    m_ui->bottomMargin = box("bottomMargin");
    // Laid out like a page: left, top over bottom in the middle, right.
    margins->addWidget(new QLabel(tr("Left"), marginBox), 2, 0, Qt::AlignRight);
    margins->addWidget(m_ui->leftMargin, 2, 1);
    margins->addWidget(new QLabel(tr("Top"), marginBox), 0, 2, Qt::AlignHCenter);
    margins->addWidget(m_ui->topMargin, 1, 2);
    margins->setRowMinimumHeight(2, 20);
    margins->addWidget(m_ui->bottomMargin, 3, 2);
    margins->addWidget(new QLabel(tr("Bottom"), marginBox), 4, 2, Qt::AlignHCenter);
    margins->addWidget(m_ui->rightMargin, 2, 3);
    margins->addWidget(new QLabel(tr("Right"), marginBox), 2, 4, Qt::AlignLeft);
    layout->addWidget(marginBox);

    auto* noteBox = new QGroupBox(tr("Note"), this);
    auto* note = new QVBoxLayout(noteBox);
    m_ui->note = new QLabel(tr("This changes the default margins.  To change the current margins "
                               "click File > Page Setup on the main menu."),
                            noteBox);
    m_ui->note->setWordWrap(true);
    note->addWidget(m_ui->note);
    layout->addWidget(noteBox);
    layout->addStretch(1);
    // Comes last because it connects only children that exist by now, and because filling the
    // combos with live slots would overwrite the preferences with the first items.
    QMetaObject::connectSlotsByName(this);
}

qint32 MPreferencePageMargins::toTwips(double value, double twipsPerUnit)
{
    const double twips = value * twipsPerUnit;
    const double nearest = std::round(twips);
    // One centimetre is 566.929... twips, too far from 567 to count as noise, so it is cut to 566.
    return static_cast<qint32>(std::fabs(twips - nearest) < 1e-6 ? nearest : std::trunc(twips));
}

// Index 0 means inches; any other index, even -1 for no selection, counts as centimetres.
double MPreferencePageMargins::twipsPerUnit() const
{
    return m_ui->unitsCombo->currentIndex() == 0 ? kTwipsPerInch : kTwipsPerCentimetre;
}

void MPreferencePageMargins::updateControls()
{
    const double factor = twipsPerUnit();
    const std::pair<QDoubleSpinBox*, qint32> shown[] = {
        {m_ui->leftMargin, m_prefs->margins.left},
        {m_ui->topMargin, m_prefs->margins.top},
        {m_ui->rightMargin, m_prefs->margins.right},
        {m_ui->bottomMargin, m_prefs->margins.bottom},
    };
    for (const auto& [spin, twips] : shown) {
        // The box rounds to three decimals, so storing what it shows would lose twips: 1000 twips
        // shows as 0.694 inch, which converts back to 999.
        const QSignalBlocker quiet(spin);
        spin->setValue(twips / factor);
    }
    // An id outside the table matches no item, so the combo keeps its selection and the record its
    // id. Signals may stay on here, since the slot would just store the same id again.
    for (int item = 0; item < 3; ++item) {
        if (kPaperIds[item] == m_prefs->defaultPageSize) {
            m_ui->paperSize->setCurrentIndex(item);
            break;
        }
    }
    // Unblocked, a change of index would run the orientation slot and rotate the margins just
    // shown.
    const QSignalBlocker quiet(m_ui->pageOrientation);
    m_ui->pageOrientation->setCurrentIndex(m_prefs->defaultPageOrientation != 0 ? 1 : 0);
}

void MPreferencePageMargins::restoreDefaults()
{
    // Only this page's fields are copied, so edits to other preferences in the working copy
    // survive. The unit stays as chosen.
    const MPreferences defaults = defaulted();
    m_prefs->margins = defaults.margins;
    m_prefs->defaultPageSize = defaults.defaultPageSize;
    m_prefs->defaultPageOrientation = defaults.defaultPageOrientation;
    updateControls();
}

void MPreferencePageMargins::on_leftMargin_valueChanged(double leftMargin)
{
    m_prefs->margins.left = toTwips(leftMargin, twipsPerUnit());
}

void MPreferencePageMargins::on_topMargin_valueChanged(double topMargin)
{
    m_prefs->margins.top = toTwips(topMargin, twipsPerUnit());
}

void MPreferencePageMargins::on_rightMargin_valueChanged(double rightMargin)
{
    m_prefs->margins.right = toTwips(rightMargin, twipsPerUnit());
}

void MPreferencePageMargins::on_bottomMargin_valueChanged(double bottomMargin)
{
    m_prefs->margins.bottom = toTwips(bottomMargin, twipsPerUnit());
}

// The combo already holds the new index when this runs, so updateControls divides the twips by the
// new factor: 720 shows as 0.5 inch or 1.27 centimetres.
void MPreferencePageMargins::on_unitsCombo_currentIndexChanged(QString)
{
    const bool inches = m_ui->unitsCombo->currentIndex() == 0;
    const double across = inches ? 8 : 20;
    const double down = inches ? 10 : 25;
    m_ui->leftMargin->setMaximum(across);
    m_ui->rightMargin->setMaximum(across);
    m_ui->topMargin->setMaximum(down);
    m_ui->bottomMargin->setMaximum(down);
    updateControls();
}

void MPreferencePageMargins::on_paperSize_currentIndexChanged(int index)
{
    // A combo without a selection reports -1, which must not index the table.
    if (index >= 0 && index < 3)
        m_prefs->defaultPageSize = kPaperIds[index];
}

// The two branches are inverse quarter turns. From left 0.675, top 0.4, right 0.5, bottom 0.3,
// landscape gives left 0.3, top 0.675, right 0.4, bottom 0.5, and portrait leads back. All four
// values are read first because each setValue overwrites a box that a later line still needs.
void MPreferencePageMargins::on_pageOrientation_currentIndexChanged(int index)
{
    // The margins turn with the page; each box that receives a new value stores it through its
    // own slot, clamped to its maximum.
    const double left = m_ui->leftMargin->value();
    const double top = m_ui->topMargin->value();
    const double right = m_ui->rightMargin->value();
    const double bottom = m_ui->bottomMargin->value();
    if (index == 1) {
        m_ui->leftMargin->setValue(bottom);
        m_ui->bottomMargin->setValue(right);
        m_ui->rightMargin->setValue(top);
        m_ui->topMargin->setValue(left);
        m_prefs->defaultPageOrientation = 1;
    } else if (index == 0) {
        m_ui->leftMargin->setValue(top);
        m_ui->topMargin->setValue(right);
        m_ui->rightMargin->setValue(bottom);
        m_ui->bottomMargin->setValue(left);
        m_prefs->defaultPageOrientation = 0;
    }
}
