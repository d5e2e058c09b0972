/*
 * Holds the size, ranges, units, names and flags of a coordinate plane, keeps them in step with a
 * dialog's widgets, stores and loads them, and builds the graph from them. After attachControls, a
 * user's edit runs a slot that writes the members first and emits changedByUser last, so a
 * directly connected listener reads the new values. In the other direction loadControls pushes the
 * members into the widgets with signals blocked, so filling the form does not count as an edit.
 * assign, the setters and a load through serialize touch no widget, so an attached form shows
 * their result after a call to loadControls. Sizes are kept in drawing units whatever unit is
 * shown.
 */
#include "MGraphSettings.h"

#include "CArchive.h"
#include "MException.h"
#include "MGeometryGraph.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace {

// Written first in every record; a stream carrying a higher number is refused before any setting
// is read from it.
constexpr qint32 kVersion = 1;
// Agrees with the two drawing-unit constants, 1440 / 2.54 = 566.929, so a displayed size converted
// with it still stands for the same stored length.
constexpr double kCentimetresPerInch = 2.54;
constexpr double kStepFactor = 1.1;
// Index of the size units combo that shows centimetres.
constexpr int kCentimetreIndex = 1;

// Limits a size read from a stream to about 113.4 (0.2 cm) up to 129600 (90 inches) drawing units.
// The fallback is the value the record already holds.
double loadedSize(double stored, double fallback)
{
    // NaN and infinity have to be caught before qBound: comparisons with NaN are false, so
    // clamping would give no meaningful size.
    if (!std::isfinite(stored))
        return fallback;
    return qBound(MGraphSettings::kMinPhysicalSize, stored, MGraphSettings::kMaxPhysicalSize);
}

// Clamps one end of a range on its own, so 2000000 becomes 1000000 and -2000000 becomes -1000000.
int loadedRangeEnd(qint32 stored)
{
    return qBound(-MGraphSettings::kRangeLimit, int(stored), MGraphSettings::kRangeLimit);
}

// An unknown code becomes decimal instead of the nearest valid one: 7 gives 1, not 3.
int loadedUnits(qint32 stored)
{
    return stored >= MGraphSettings::kDecimalUnits && stored <= MGraphSettings::kRadianUnits
               ? int(stored)
               : MGraphSettings::kDecimalUnits;
}

// Reduces any non-zero number to 1, so flags that came from a stream are exactly 0 or 1.
int loadedFlag(qint32 stored)
{
    return stored != 0 ? 1 : 0;
}

// Combo index 0, 1, 2 <-> unit code 1, 2, 3.
int unitsFromIndex(int index)
{
    // A combo with nothing selected has index -1 and would give the invalid code 0, so
    // syncRangesFromControls checks the index before calling this.
    return index + 1;
}

// Shows a value without running the valueChanged slots. The box still applies its own bounds, so
// it may end up holding something other than the value passed in. A null box is skipped, which
// lets callers pass widgets a dialog does not have.
void setBlocked(QSpinBox* box, int value)
{
    if (!box)
        return;
    // The blocker restores the earlier signal state when it goes out of scope, so later edits by
    // the user are reported again.
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

void setBlocked(QDoubleSpinBox* box, double value)
{
    if (!box)
        return;
    // Without this, setting the width would run physicalWidth_valueChanged, which would overwrite
    // the stored size with the box's rounded number.
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

// Takes a unit code from 1 to 3, not a combo index: code 2 selects index 1. Callers keep to that
// range, since code 0 would clear the selection.
void setUnitsBlocked(QComboBox* combo, int units)
{
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(units - 1);
}

// setChecked emits toggled, never clicked, so the slots do not run.
void setChecked(QAbstractButton* button, int on)
{
    if (button)
        button->setChecked(on != 0);
}

// One preset of the range menu: its text, the ranges and the unit codes it sets.
struct RangePreset
{
    const char* text;
    // The units are codes from 1 to 3. The ±180° entry, for instance, sets x to -180..180 in
    // degrees (2) while y runs -2..2 in decimal (1).
    int xMin, xMax, xUnits, yMin, yMax, yUnits;
};

// The radian presets use whole ranges that just cover pi (4) and 2 pi (7).
const RangePreset kRangePresets[] = {
    {"\u00b15", -5, 5, 1, -5, 5, 1},
    {"\u00b18", -8, 8, 1, -8, 8, 1},
    {"\u00b1180\u00b0", -180, 180, 2, -2, 2, 1},
    {"\u00b1360\u00b0", -360, 360, 2, -2, 2, 1},
    {"\u00b1\u03c0", -4, 4, 3, -2, 2, 1},
    {"\u00b12\u03c0", -7, 7, 3, -2, 2, 1},
};
// Taken from the table itself, so an added row reaches both the menu and the bounds check in
// LogicalPresetSize_clicked.
constexpr int kPresetCount = int(sizeof(kRangePresets) / sizeof(kRangePresets[0]));
// What a preset with any other data stands for ("±8").
constexpr int kFallbackPreset = 1;

} // namespace

MGraphSettings::MGraphSettings() = default;

// QObject cannot be copied, so the base starts fresh: the copy has no parent and no connections,
// and only the saved fields are taken over.
MGraphSettings::MGraphSettings(const MGraphSettings& other) : QObject()
{
    assign(other);
}

MGraphSettings::~MGraphSettings() = default;

// Emits nothing and leaves this record's own controls attached. It is also the body of operator=,
// so a new saved field has to be added here or copies will silently lose it.
MGraphSettings& MGraphSettings::assign(const MGraphSettings& other)
{
    if (this == &other)
        return *this;
    m_physicalWidth = other.m_physicalWidth;
    m_physicalHeight = other.m_physicalHeight;
    m_xMin = other.m_xMin;
    m_xMax = other.m_xMax;
    m_yMin = other.m_yMin;
    m_yMax = other.m_yMax;
    m_xUnits = other.m_xUnits;
    m_yUnits = other.m_yUnits;
    m_xAxisName = other.m_xAxisName;
    m_yAxisName = other.m_yAxisName;
    m_graphName = other.m_graphName;
    m_labelAxes = other.m_labelAxes;
    m_drawGrid = other.m_drawGrid;
    m_squareAspectRatio = other.m_squareAspectRatio;
    m_labelScale = other.m_labelScale;
    m_noFractionalGridlines = other.m_noFractionalGridlines;
    return *this;
}

void MGraphSettings::serialize(CArchive& ar)
{
    // The order of the fields is the format. Storing and loading must list the same fields in the
    // same order and with the same widths, which is why each int is written as qint32.
    if (ar.isStoring()) {
        ar << kVersion << m_physicalWidth << m_physicalHeight;
        ar << qint32(m_xMin) << qint32(m_xMax) << qint32(m_yMin) << qint32(m_yMax);
        ar << qint32(m_xUnits) << qint32(m_yUnits);
        ar << m_xAxisName << m_yAxisName << m_graphName;
        ar << qint32(m_labelAxes) << qint32(m_drawGrid) << qint32(m_squareAspectRatio);
        ar << qint32(m_labelScale) << qint32(m_noFractionalGridlines);
        return;
    }
    qint32 version = 0;
    ar >> version;
    if (version > kVersion)
        throwLoadingFutureVersion();
    // Read whole before anything changes, so a damaged stream leaves the record as it was.
    double width = 0, height = 0;
    // Read as qint32 to match the stored width; the loaded... helpers turn them into the int
    // members.
    qint32 xMin = 0, xMax = 0, yMin = 0, yMax = 0, xUnits = 0, yUnits = 0;
    CString xName, yName, graphName;
    qint32 labelAxes = 0, drawGrid = 0, square = 0, labelScale = 0, noFractional = 0;
    ar >> width >> height >> xMin >> xMax >> yMin >> yMax >> xUnits >> yUnits;
    ar >> xName >> yName >> graphName;
    ar >> labelAxes >> drawGrid >> square >> labelScale >> noFractional;
    // On a non-finite width the current member is passed back, so a freshly made record keeps its
    // default of 2880.
    m_physicalWidth = loadedSize(width, m_physicalWidth);
    m_physicalHeight = loadedSize(height, m_physicalHeight);
    m_xMin = loadedRangeEnd(xMin);
    m_xMax = loadedRangeEnd(xMax);
    m_yMin = loadedRangeEnd(yMin);
    m_yMax = loadedRangeEnd(yMax);
    m_xUnits = loadedUnits(xUnits);
    m_yUnits = loadedUnits(yUnits);
    m_xAxisName = xName;
    m_yAxisName = yName;
    m_graphName = graphName;
    m_labelAxes = loadedFlag(labelAxes);
    m_drawGrid = loadedFlag(drawGrid);
    m_squareAspectRatio = loadedFlag(square);
    m_labelScale = loadedFlag(labelScale);
    m_noFractionalGridlines = loadedFlag(noFractional);
}

// Reads members only and no widget, which is what lets it run away from the GUI thread. The caller
// must delete the result or hand it on.
MGeometryGraph* MGraphSettings::makeGraph() const
{
    auto* graph = new MGeometryGraph(m_graphName);
    // The height is passed before the width here, the reverse of setPhysicalSize; both are
    // doubles, so the compiler would not notice a swap.
    graph->setExtents(m_xMin, m_xMax, m_yMin, m_yMax, m_physicalHeight, m_physicalWidth);
    graph->setXAxisName(m_xAxisName);
    graph->setYAxisName(m_yAxisName);
    graph->buildAxes(m_labelAxes != 0, m_drawGrid != 0, m_squareAspectRatio != 0, m_labelScale != 0,
                     m_xUnits, m_yUnits, m_noFractionalGridlines != 0);
    return graph;
}

// Takes drawing units, unlike setStandardSize, which takes inches: a 2 by 3 inch plane is 2880,
// 4320. The values are stored as given, without the bounds applied on loading.
void MGraphSettings::setPhysicalSize(double width, double height)
{
    m_physicalWidth = width;
    m_physicalHeight = height;
}

void MGraphSettings::setRanges(int xMin, int xMax, int yMin, int yMax)
{
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
}

// Codes are not checked here; loadControls leaves a combo alone when its code is outside 1 to 3.
void MGraphSettings::setUnits(int xUnits, int yUnits)
{
    m_xUnits = xUnits;
    m_yUnits = yUnits;
}

// Any non-zero value counts as on, both in makeGraph and in loadControls. The last flag is
// negative: 1 turns fractional grid lines off.
void MGraphSettings::setFlags(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                              int noFractionalGridlines)
{
    m_labelAxes = labelAxes;
    m_drawGrid = drawGrid;
    m_squareAspectRatio = squareAspectRatio;
    m_labelScale = labelScale;
    m_noFractionalGridlines = noFractionalGridlines;
}

// Not saved and not copied by assign, so each record attached to a dialog needs its own call
// unless the default of 2 by 2 inches is wanted.
void MGraphSettings::setStandardSize(double width, double height)
{
    m_standardWidth = width;
    m_standardHeight = height;
}

// ---- Controls ----

void MGraphSettings::attachControls(const MGraphSettingsControls& controls)
{
    // The pointers are kept because the slots read neighbouring widgets later. A second call would
    // connect every widget again, and one edit would then run its slot twice. Nothing is displayed
    // yet; loadControls does that.
    m_controls = controls;
    const MGraphSettingsControls& c = m_controls;
    using DoubleBox = QDoubleSpinBox;
    if (c.physicalWidth)
        connect(c.physicalWidth, QOverload<double>::of(&DoubleBox::valueChanged), this,
                &MGraphSettings::physicalWidth_valueChanged);
    if (c.physicalHeight)
        connect(c.physicalHeight, QOverload<double>::of(&DoubleBox::valueChanged), this,
                &MGraphSettings::physicalHeight_valueChanged);
    if (c.physicalUnits)
        connect(c.physicalUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MGraphSettings::physicalUnits_currentIndexChanged);
    if (c.bigger)
        connect(c.bigger, &QAbstractButton::clicked, this, &MGraphSettings::bigger_clicked);
    if (c.smaller)
        connect(c.smaller, &QAbstractButton::clicked, this, &MGraphSettings::smaller_clicked);
    if (c.resetPhysicalSize)
        connect(c.resetPhysicalSize, &QAbstractButton::clicked, this,
                &MGraphSettings::resetPhysicalSize_clicked);
    // Takes the slot as a member pointer so that the four range boxes share one null check and one
    // overload choice.
    const auto connectRange = [this](QSpinBox* box, void (MGraphSettings::*slot)(int)) {
        if (box)
            connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, slot);
    };
    connectRange(c.xMin, &MGraphSettings::xMin_valueChanged);
    connectRange(c.xMax, &MGraphSettings::xMax_valueChanged);
    connectRange(c.yMin, &MGraphSettings::yMin_valueChanged);
    connectRange(c.yMax, &MGraphSettings::yMax_valueChanged);
    if (c.xUnits)
        connect(c.xUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MGraphSettings::xUnits_currentIndexChanged);
    if (c.yUnits)
        connect(c.yUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MGraphSettings::yUnits_currentIndexChanged);
    // Connects clicked, which a user's action emits but setChecked does not, so loadControls can
    // set these buttons without blocking their signals.
    const auto connectCheck = [this](QAbstractButton* button, void (MGraphSettings::*slot)(bool)) {
        if (button)
            connect(button, &QAbstractButton::clicked, this, slot);
    };
    connectCheck(c.labelAxes, &MGraphSettings::labelAxes_clicked);
    connectCheck(c.labelScale, &MGraphSettings::labelScale_clicked);
    connectCheck(c.drawGrid, &MGraphSettings::drawGrid_clicked);
    connectCheck(c.fractionalGridlines, &MGraphSettings::fractionalGridlines_clicked);
    connectCheck(c.squareAspectRatio, &MGraphSettings::squareAspectRatio_clicked);
    if (c.presetRanges) {
        // Parented to the button, so the menu goes with the dialog's form.
        auto* menu = new QMenu(c.presetRanges);
        // Each entry carries its table index as data; LogicalPresetSize_clicked finds the preset
        // by that number, not by the text.
        for (int i = 0; i < kPresetCount; ++i)
            menu->addAction(QString::fromUtf8(kRangePresets[i].text))->setData(i);
        // QPushButton does not take ownership of a menu set this way, so the parent given above is
        // what deletes it.
        c.presetRanges->setMenu(menu);
        connect(menu, &QMenu::triggered, this, &MGraphSettings::LogicalPresetSize_clicked);
    }
}

// Run this after the members were changed in code. The boxes may round what they show, but the
// members keep their exact values because no slot runs.
void MGraphSettings::loadControls()
{
    const MGraphSettingsControls& c = m_controls;
    // With 2880 stored, the width box gets 2880 / 1440 = 2 in inches, or 2880 / 566.929 = 5.08 in
    // centimetres.
    const double perUnit = showsCentimetres() ? kTwipsPerCentimetre : kTwipsPerInch;
    setBlocked(c.physicalWidth, m_physicalWidth / perUnit);
    setBlocked(c.physicalHeight, m_physicalHeight / perUnit);
    setBlocked(c.xMin, m_xMin);
    setBlocked(c.xMax, m_xMax);
    setBlocked(c.yMin, m_yMin);
    setBlocked(c.yMax, m_yMax);
    // A code outside 1 to 3 leaves its combo where it was.
    if (m_xUnits >= kDecimalUnits && m_xUnits <= kRadianUnits)
        setUnitsBlocked(c.xUnits, m_xUnits);
    if (m_yUnits >= kDecimalUnits && m_yUnits <= kRadianUnits)
        setUnitsBlocked(c.yUnits, m_yUnits);
    setChecked(c.labelAxes, m_labelAxes);
    setChecked(c.labelScale, m_labelScale);
    setChecked(c.drawGrid, m_drawGrid);
    setChecked(c.squareAspectRatio, m_squareAspectRatio);
    // The box says "draw them" and the member says "leave them out", hence the test for 0.
    setChecked(c.fractionalGridlines, m_noFractionalGridlines == 0);
}

// A missing widget, or a combo with no selection, leaves its member as it was. Nothing is emitted;
// the calling slots do that once everything is read.
void MGraphSettings::syncRangesFromControls()
{
    const MGraphSettingsControls& c = m_controls;
    if (c.xMin)
        m_xMin = c.xMin->value();
    if (c.xMax)
        m_xMax = c.xMax->value();
    if (c.yMin)
        m_yMin = c.yMin->value();
    if (c.yMax)
        m_yMax = c.yMax->value();
    if (c.xUnits && c.xUnits->currentIndex() >= 0)
        m_xUnits = unitsFromIndex(c.xUnits->currentIndex());
    if (c.yUnits && c.yUnits->currentIndex() >= 0)
        m_yUnits = unitsFromIndex(c.yUnits->currentIndex());
}

bool MGraphSettings::showsCentimetres() const
{
    return m_controls.physicalUnits && m_controls.physicalUnits->currentIndex() == kCentimetreIndex;
}

// Multiplying a displayed number by this gives the stored size: 5.08 shown in centimetres comes
// back as about 2880.
double MGraphSettings::unitFactor() const
{
    if (!m_controls.physicalUnits)
        return 1.0;
    return m_controls.physicalUnits->currentIndex() == 0 ? kTwipsPerInch : kTwipsPerCentimetre;
}

// Depends on the boxes and the units combo agreeing, so it must not run between a change of unit
// and the conversion of the shown numbers.
void MGraphSettings::storeDisplayedSize()
{
    const double factor = unitFactor();
    if (m_controls.physicalWidth)
        m_physicalWidth = m_controls.physicalWidth->value() * factor;
    if (m_controls.physicalHeight)
        m_physicalHeight = m_controls.physicalHeight->value() * factor;
}

// Both sizes are in the displayed unit. With signals blocked, the two boxes lead to a single
// changedByUser, not one each.
void MGraphSettings::showAndStoreSize(double width, double height)
{
    setBlocked(m_controls.physicalWidth, width);
    setBlocked(m_controls.physicalHeight, height);
    // What the spin boxes show after their own rounding and bounds is what is stored.
    storeDisplayedSize();
    emit changedByUser();
}

// ---- Slots ----

void MGraphSettings::physicalWidth_valueChanged(double value)
{
    // The number is in whichever unit the combo shows: 3 in centimetres is stored as about 1700.8,
    // 3 in inches as 4320.
    m_physicalWidth = value * unitFactor();
    emit changedByUser();
}

void MGraphSettings::physicalHeight_valueChanged(double value)
{
    m_physicalHeight = value * unitFactor();
    emit changedByUser();
}

// Only the shown numbers change: the stored size is the same length in the other unit.
void MGraphSettings::physicalUnits_currentIndexChanged(int index)
{
    // Going to centimetres turns a shown 2 into 5.08, and going back divides again. Signals stay
    // blocked so the rounded figure never replaces the stored length, and since the graph is the
    // same no changedByUser is emitted.
    const double factor = index != 0 ? kCentimetresPerInch : 1.0 / kCentimetresPerInch;
    if (m_controls.physicalWidth)
        setBlocked(m_controls.physicalWidth, m_controls.physicalWidth->value() * factor);
    if (m_controls.physicalHeight)
        setBlocked(m_controls.physicalHeight, m_controls.physicalHeight->value() * factor);
}

// Grows both sides by a tenth, so 2 inches become 2.2 and 3168 is stored. The 0 used for a missing
// box goes nowhere: setBlocked and storeDisplayedSize both skip that box, and its stored side is
// kept. At a box's maximum that side stops growing while the other may go on.
void MGraphSettings::bigger_clicked()
{
    const MGraphSettingsControls& c = m_controls;
    showAndStoreSize(c.physicalWidth ? c.physicalWidth->value() * kStepFactor : 0,
                     c.physicalHeight ? c.physicalHeight->value() * kStepFactor : 0);
}

// Divides by the same factor instead of taking a tenth off, so one step down undoes one step up
// apart from rounding: 2.2 returns to 2, where 2.2 less a tenth would give 1.98.
void MGraphSettings::smaller_clicked()
{
    const MGraphSettingsControls& c = m_controls;
    showAndStoreSize(c.physicalWidth ? c.physicalWidth->value() / kStepFactor : 0,
                     c.physicalHeight ? c.physicalHeight->value() / kStepFactor : 0);
}

void MGraphSettings::resetPhysicalSize_clicked()
{
    // The standard size is in inches and the boxes may show centimetres, so a standard 2 is put in
    // as 5.08.
    const double factor = showsCentimetres() ? kCentimetresPerInch : 1.0;
    showAndStoreSize(m_standardWidth * factor, m_standardHeight * factor);
}

// Runs for typing and stepping as well as for setValue calls in code, except those made through
// setBlocked.
void MGraphSettings::xMin_valueChanged(int value)
{
    m_xMin = value;
    emit changedByUser();
}

void MGraphSettings::xMax_valueChanged(int value)
{
    m_xMax = value;
    emit changedByUser();
}

void MGraphSettings::yMin_valueChanged(int value)
{
    m_yMin = value;
    emit changedByUser();
}

void MGraphSettings::yMax_valueChanged(int value)
{
    m_yMax = value;
    emit changedByUser();
}

void MGraphSettings::xUnits_currentIndexChanged(int)
{
    // Reads the whole set back instead of using the index passed in, so the conversion to a unit
    // code and the check for an empty selection stay in one place.
    syncRangesFromControls();
    emit changedByUser();
}

void MGraphSettings::yUnits_currentIndexChanged(int)
{
    syncRangesFromControls();
    emit changedByUser();
}

// Sets up to six widgets with signals blocked, then reads them back once, so listeners redraw a
// finished plane and not a mix of old and new ranges.
void MGraphSettings::LogicalPresetSize_clicked(QAction* action)
{
    bool ok = false;
    // A null action gives -1 with ok still false, and data that is no number also leaves ok false;
    // both end at the fallback preset.
    int index = action ? action->data().toInt(&ok) : -1;
    if (!ok || index < 0 || index >= kPresetCount)
        index = kFallbackPreset;
    const RangePreset& preset = kRangePresets[index];
    const MGraphSettingsControls& c = m_controls;
    setBlocked(c.xMin, preset.xMin);
    setBlocked(c.xMax, preset.xMax);
    setBlocked(c.yMin, preset.yMin);
    setBlocked(c.yMax, preset.yMax);
    setUnitsBlocked(c.xUnits, preset.xUnits);
    setUnitsBlocked(c.yUnits, preset.yUnits);
    // Reading back from the widgets stores what they accepted after their own bounds, so form and
    // record agree.
    syncRangesFromControls();
    emit changedByUser();
}

void MGraphSettings::labelAxes_clicked(bool checked)
{
    m_labelAxes = checked ? 1 : 0;
    emit changedByUser();
}

void MGraphSettings::labelScale_clicked(bool checked)
{
    m_labelScale = checked ? 1 : 0;
    emit changedByUser();
}

void MGraphSettings::drawGrid_clicked(bool checked)
{
    m_drawGrid = checked ? 1 : 0;
    emit changedByUser();
}

void MGraphSettings::fractionalGridlines_clicked(bool checked)
{
    // Inverted on the way in, as loadControls inverts it on the way out: ticking the box stores 0.
    m_noFractionalGridlines = checked ? 0 : 1;
    emit changedByUser();
}

void MGraphSettings::squareAspectRatio_clicked(bool checked)
{
    m_squareAspectRatio = checked ? 1 : 0;
    emit changedByUser();
}
