/*
 * Builds the widgets for a graph's size, axis ranges and drawing options, ties them to a settings
 * object, and keeps the chosen size unit between sessions. The form is laid out first, inside a
 * group box that owns the widgets; the returned struct of pointers is then attached to the
 * settings. From then on the size boxes are filled from the size the settings store, converted to
 * the unit shown. A separate helper stacks a placeholder text and a graph for a preview.
 */
#include "GraphDialogForm.h"

#include "CString.h"
#include "MGraphSettings.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MShape.h"
#include "MVerticalList.h"
#include "ProgramInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <memory>

namespace {

// Read and written under the same key, so a change here makes earlier choices fall back to inches.
const char* const kSizeUnitsKey = "Defaults/MarginUnits";
// These indices must match the order in which buildGraphOptions adds "inches" and "cm" to the
// combo box; they are also the numbers saved in the settings.
constexpr int kInchIndex = 0;
constexpr int kCentimetreIndex = 1;
constexpr double kCentimetresPerInch = 2.54;
// The size spin boxes' limits in inches; in centimetres they show the same lengths.
constexpr double kLeastInches = 0.2;
constexpr double kGreatestInches = 12.0;
// In inches, like the limits; attachGraphOptions replaces it with the stored size when there is a
// units box.
constexpr double kStartingSize = 2.0;
constexpr int kStartingRange = 8;

// Hands back the pointer with its own type, so a widget can be created, named and assigned in one
// expression.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* label(QGroupBox* box, const char* name, const QString& text)
{
    return named(new QLabel(text, box), name);
}

QDoubleSpinBox* sizeBox(QGroupBox* box, const char* name, const QString& tip)
{
    auto* spin = named(new QDoubleSpinBox(box), name);
    spin->setRange(kLeastInches, kGreatestInches);
    spin->setSingleStep(0.1);
    spin->setValue(kStartingSize);
    spin->setToolTip(tip);
    return spin;
}

// A low end runs from minus the limit to 0 and a high end from 0 to the limit, so the low end
// can't pass the high one. The range is set before the value: a new QSpinBox starts at 0 to 99,
// and -8 set first would be cut to 0.
QSpinBox* rangeBox(QGroupBox* box, const char* name, bool low, const QString& tip)
{
    auto* spin = named(new QSpinBox(box), name);
    spin->setRange(low ? -MGraphSettings::kRangeLimit : 0, low ? 0 : MGraphSettings::kRangeLimit);
    spin->setValue(low ? -kStartingRange : kStartingRange);
    spin->setToolTip(tip);
    return spin;
}

QComboBox* axisUnits(QGroupBox* box, const char* name, const QString& tip)
{
    auto* combo = named(new QComboBox(box), name);
    combo->addItems(
        {QStringLiteral("Decimal"), QStringLiteral("Degrees"), QStringLiteral("Radians")});
    combo->setToolTip(tip);
    return combo;
}

QToolButton* toolButton(QGroupBox* box, const char* name, const QString& text, const QString& tip)
{
    auto* button = named(new QToolButton(box), name);
    button->setText(text);
    button->setToolTip(tip);
    return button;
}

QCheckBox* checkBox(QGroupBox* box, const char* name, const QString& text)
{
    return named(new QCheckBox(text, box), name);
}

// One axis row: "X", the low end, "to", the high end, the units.
void addAxisRow(QGridLayout* grid, int row, QGroupBox* box, const char* axis, const char* nameLabel,
                const char* toLabel, QSpinBox* low, QSpinBox* high, QComboBox* units)
{
    grid->addWidget(label(box, nameLabel, QString::fromLatin1(axis).toUpper()), row, 0);
    grid->addWidget(low, row, 1);
    grid->addWidget(label(box, toLabel, QStringLiteral("to")), row, 2);
    grid->addWidget(high, row, 3);
    // Spans columns 4 to 7, so the row ends level with the eight columns of the size row.
    grid->addWidget(units, row, 4, 1, 4);
}

// The spin boxes' limits for the unit shown, and the stored size shown in it.
void showSizeIn(const MGraphSettings& settings, QDoubleSpinBox* box, double stored)
{
    if (!box || !settings.controls().physicalUnits)
        return;
    const bool centimetres = settings.controls().physicalUnits->currentIndex() == kCentimetreIndex;
    const double perInch = centimetres ? kCentimetresPerInch : 1.0;
    // The stored size is in twips, so dividing by the twips in one unit gives the number to show.
    const double perUnit =
        centimetres ? MGraphSettings::kTwipsPerCentimetre : MGraphSettings::kTwipsPerInch;
    // Without the blocker, the rounding and cutting done for display would be signalled as if the
    // user had edited the size.
    const QSignalBlocker blocker(box);
    // The range must change before the value, or a length valid in the new unit could be cut to
    // the old limits. For example, 10 inches is 25.4 cm, which passes the inch limit of 12 but
    // fits the centimetre limit of 30.48.
    box->setRange(kLeastInches * perInch, kGreatestInches * perInch);
    box->setValue(stored / perUnit);
}

} // namespace

// The box must have no layout yet, as the grid becomes its layout. Every widget has the box as
// parent, so the returned pointers are valid only while the box and its children live. Creation
// order is also Qt's default tab order.
MGraphSettingsControls buildGraphOptions(QGroupBox* box)
{
    MGraphSettingsControls c;
    auto* grid = new QGridLayout(box);
    grid->setObjectName(QStringLiteral("gridLayout"));

    grid->addWidget(label(box, "sizeLabel", QStringLiteral("W")), 0, 0);
    c.physicalWidth = sizeBox(box, "physicalWidth", QStringLiteral("The width of the graph"));
    grid->addWidget(c.physicalWidth, 0, 1);
    grid->addWidget(label(box, "label", QStringLiteral("\u00d7 H")), 0, 2);
    c.physicalHeight = sizeBox(box, "physicalHeight", QStringLiteral("The height of the graph"));
    grid->addWidget(c.physicalHeight, 0, 3);
    c.physicalUnits = named(new QComboBox(box), "physicalUnits");
    c.physicalUnits->addItems({QStringLiteral("inches"), QStringLiteral("cm")});
    grid->addWidget(c.physicalUnits, 0, 4);
    c.bigger = toolButton(box, "bigger", QStringLiteral("+"), QStringLiteral("Enlarge by 10%"));
    grid->addWidget(c.bigger, 0, 5);
    c.smaller =
        toolButton(box, "smaller", QStringLiteral("\u2212"), QStringLiteral("Shrink by 10%"));
    grid->addWidget(c.smaller, 0, 6);
    c.resetPhysicalSize = toolButton(box, "resetPhysicalSize", QStringLiteral("Reset"),
                                     QStringLiteral("Reset to the standard size"));
    grid->addWidget(c.resetPhysicalSize, 0, 7);

    auto* line = named(new QFrame(box), "frame");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0, 1, 8);

    c.xMin = rangeBox(box, "xMin", true, QStringLiteral("The minimum value of x"));
    c.xMax = rangeBox(box, "xMax", false, QStringLiteral("The maximum value of x"));
    c.xUnits = axisUnits(box, "xUnits", QStringLiteral("The units of the x-axis"));
    addAxisRow(grid, 2, box, "x", "label_2", "label_3", c.xMin, c.xMax, c.xUnits);
    c.yMin = rangeBox(box, "yMin", true, QStringLiteral("The minimum value of y"));
    c.yMax = rangeBox(box, "yMax", false, QStringLiteral("The maximum value of y"));
    c.yUnits = axisUnits(box, "yUnits", QStringLiteral("The units of the y-axis"));
    addAxisRow(grid, 3, box, "y", "label_4", "label_5", c.yMin, c.yMax, c.yUnits);

    // The object name differs from the field name, so a lookup by name must use this string.
    c.presetRanges =
        named(new QPushButton(QStringLiteral("Preset ranges"), box), "logicalSizePresets");
    c.presetRanges->setToolTip(QStringLiteral("Common settings for the x-axis and y-axis"));
    grid->addWidget(c.presetRanges, 4, 0, 1, 4);

    // Qt takes a single ampersand as a shortcut marker; the doubled one shows as "x & y".
    c.labelAxes = checkBox(box, "labelAxes", QStringLiteral("Label axes x && y"));
    c.labelScale = checkBox(box, "labelScale", QStringLiteral("Label scales on axes"));
    c.drawGrid = checkBox(box, "drawGrid", QStringLiteral("Draw grid"));
    c.fractionalGridlines =
        checkBox(box, "fractionalGridlines", QStringLiteral("Fractional gridlines"));
    c.squareAspectRatio =
        checkBox(box, "squareAspectRatio", QStringLiteral("Force 1:1 aspect ratio"));
    int row = 5;
    for (QAbstractButton* check :
         {c.labelAxes, c.labelScale, c.drawGrid, c.fractionalGridlines, c.squareAspectRatio})
        grid->addWidget(check, row++, 0, 1, 8);
    return c;
}

// The settings are attached first for two reasons: showSizeIn reads the boxes back through
// settings.controls(), and Qt runs slots in the order they were connected.
void attachGraphOptions(MGraphSettings& settings, const MGraphSettingsControls& controls)
{
    settings.attachControls(controls);
    if (!controls.physicalUnits)
        return;
    // After the settings' own slot, which converts the numbers shown: a value past the limits
    // of the unit left behind was cut there, so the stored size is shown again.
    const auto showStoredSize = [&settings]() {
        showSizeIn(settings, settings.controls().physicalWidth, settings.physicalWidth());
        showSizeIn(settings, settings.controls().physicalHeight, settings.physicalHeight());
    };
    // Passing the settings as context drops the connection when they are destroyed, which the
    // reference captured in the lambda relies on.
    QObject::connect(controls.physicalUnits, QOverload<int>::of(&QComboBox::currentIndexChanged),
                     &settings, showStoredSize);
    // The signal comes only with a change of index, so the first display needs this direct call.
    showStoredSize();
}

// A missing key, text that is no number, or an index other than 1 all give inches; a saved 7, for
// instance, reads as 0.
int rememberedSizeUnits()
{
    const QSettings store(ProgramInfo::organisationName(), QCoreApplication::applicationName());
    bool ok = false;
    const int index = store.value(QLatin1String(kSizeUnitsKey), kInchIndex).toInt(&ok);
    return ok && index == kCentimetreIndex ? kCentimetreIndex : kInchIndex;
}

// Anything but the centimetre index is saved as inches, including the -1 of a combo box with no
// selection.
void rememberSizeUnits(int index)
{
    QSettings store(ProgramInfo::organisationName(), QCoreApplication::applicationName());
    store.setValue(QLatin1String(kSizeUnitsKey),
                   index == kCentimetreIndex ? kCentimetreIndex : kInchIndex);
}

// Takes ownership of the graph at once, so it is freed if building the stack throws before the
// handover.
MMathList previewStack(const CString& placeholder, MShape* graph, bool graphBelow)
{
    std::unique_ptr<MShape> owned(graph);
    auto stack = std::make_unique<MVerticalList>();
    stack->ensureLineCount(3);
    const int textLine = graphBelow ? 0 : 2;
    stack->line(textLine, true)->append(MMathObject(placeholder));
    stack->line(1, true)->append(MMathObject(CString(" ")));
    stack->line(2 - textLine, true)->appendShape(owned.release());
    MMathList out;
    out.appendOwned(new MMathObject(stack.release()));
    return out;
}
