// The graph settings driven through the eighteen widgets of a graph dialog, as a teacher uses
// them: sizes in inches or centimetres, bigger, smaller, reset, ranges, presets and the checks.
#include "MGraphSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The settings widgets with the ranges and items of the question graph dialog's form.
struct SettingsForm
{
    // Runs before any settings object is attached, so these calls reach no record and emit no
    // changedByUser.
    SettingsForm()
    {
        // The limits are bare numbers that apply in whichever unit is shown: 7 inches would be
        // 17.78 cm, but the box stops at 12.0. The default two decimals also matter, because the
        // tests expect sizes rounded to hundredths.
        for (QDoubleSpinBox* box : {&width, &height}) {
            box->setRange(0.2, 12.0);
            box->setSingleStep(0.1);
            box->setValue(2.0);
        }
        units.addItems({"inches", "cm"});
        // A minimum cannot rise above 0 and a maximum cannot fall below 0, so no typed pair can
        // cross.
        for (QSpinBox* box : {&xMin, &yMin})
            box->setRange(-1000000, 0);
        for (QSpinBox* box : {&xMax, &yMax})
            box->setRange(0, 1000000);
        // The item order carries meaning: the record's unit code is the item index plus one, so
        // Decimal is 1, Degrees 2 and Radians 3.
        for (QComboBox* combo : {&xUnits, &yUnits})
            combo->addItems({"Decimal", "Degrees", "Radians"});
        for (QCheckBox* box : {&labelAxes, &labelScale, &drawGrid, &fractional, &square})
            box->setCheckable(true);
    }

    // The list is filled by position, so its order has to match the members of
    // MGraphSettingsControls. Swapping two neighbours of the same type, such as xMin and xMax,
    // would still compile. The pointers refer to members of this form, which has to outlive their
    // use.
    MGraphSettingsControls controls()
    {
        return {&width,   &height,    &units,      &bigger,   &smaller,    &reset,
                &xMin,    &xMax,      &xUnits,     &yMin,     &yMax,       &yUnits,
                &presets, &labelAxes, &labelScale, &drawGrid, &fractional, &square};
    }

    // Has to be declared before the widgets. Members are destroyed in reverse order, so each child
    // leaves the parent's list before the parent goes; a parent destroyed first would try to
    // delete members that are not on the heap.
    QWidget parent;
    QDoubleSpinBox width{&parent}, height{&parent};
    QComboBox units{&parent};
    QToolButton bigger{&parent}, smaller{&parent}, reset{&parent};
    QSpinBox xMin{&parent}, xMax{&parent}, yMin{&parent}, yMax{&parent};
    QComboBox xUnits{&parent}, yUnits{&parent};
    QPushButton presets{&parent};
    QCheckBox labelAxes{&parent}, labelScale{&parent}, drawGrid{&parent}, fractional{&parent},
        square{&parent};
};

// A settings record attached to a form the way a dialog does it.
struct AttachedSettings
{
    // Leaves the form showing the given size in the chosen unit. The combo is set before
    // attaching, so the choice of unit is starting state and not a switch made by the user.
    explicit AttachedSettings(double standardInches, int unitsIndex = 0)
    {
        form.units.setCurrentIndex(unitsIndex);
        // The physical size is in drawing units while the standard size, which Reset returns to,
        // is in inches: 2.0 gives 2880 here and stays 2.0 on the next line.
        settings.setPhysicalSize(standardInches * 1440, standardInches * 1440);
        settings.setStandardSize(standardInches, standardInches);
        // Attaching comes before loading, because loadControls writes into the attached widgets.
        settings.attachControls(form.controls());
        settings.loadControls();
    }
    // Declared before the settings so that it is destroyed after them, and the widget pointers
    // they hold stay valid for their whole life.
    SettingsForm form;
    MGraphSettings settings;
};

} // namespace

// Displayed size <-> stored drawing units, 1440 per inch and 566.9291338582677 per centimetre.
TEST(GraphSettingsControlsTest, SizesConvertBetweenInchesCentimetresAndDrawingUnits)
{
    // For example 1.3 inches is 1.3 * 1440 = 1872, and 2.54 cm is one inch, so 1440.
    const struct
    {
        int unitsIndex;
        double shown;
        double stored;
    } cases[] = {
        {0, 2.0, 2880.0},
        {0, 1.3, 1872.0},
        {0, 12.0, 17280.0},
        {1, 2.54, 1440.0},
        {1, 5.0, 5.0 * 566.9291338582677},
        {1, 0.2, 0.2 * 566.9291338582677},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Starts at 7 inches (12 cm, the most the form shows), unlike every case.
        AttachedSettings a(7.0, c.unitsIndex);
        // Created after the constructor has loaded the form, so it counts just the edits below.
        QSignalSpy changed(&a.settings, &MGraphSettings::changedByUser);
        // A spin box is silent when given the value it already has, so the two expected signals,
        // one per box, depend on a different starting size.
        a.form.width.setValue(c.shown);
        a.form.height.setValue(c.shown);
        EXPECT_NEAR(a.settings.physicalWidth(), c.stored, 1e-9);
        EXPECT_NEAR(a.settings.physicalHeight(), c.stored, 1e-9);
        EXPECT_EQ(changed.count(), 2);
        // And back: a stored size shows as the same number.
        a.form.width.setValue(7.0);
        a.settings.setPhysicalSize(c.stored, c.stored);
        a.settings.loadControls();
        EXPECT_NEAR(a.form.width.value(), c.shown, 0.005);
    }
}

TEST(GraphSettingsControlsTest, SwitchingToCentimetresChangesTheNumbersNotTheSize)
{
    AttachedSettings a(2.0);
    QSignalSpy changed(&a.settings, &MGraphSettings::changedByUser);
    // 2 inches * 2.54 = 5.08 cm. The stored width has to stay exactly 2880, and a mere change of
    // display must not count as an edit.
    a.form.units.setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(a.form.width.value(), 5.08);
    EXPECT_DOUBLE_EQ(a.form.height.value(), 5.08);
    EXPECT_EQ(a.settings.physicalWidth(), 2880.0);
    EXPECT_EQ(changed.count(), 0);

    // Bigger multiplies the shown centimetres by 1.1 (the spin box keeps two decimals) and
    // stores them converted back.
    a.form.bigger.click();
    // 5.08 * 1.1 = 5.588, which the box rounds to 5.59. The stored size follows the rounded
    // number, and one click gives one signal although width and height both change.
    EXPECT_DOUBLE_EQ(a.form.width.value(), 5.59);
    EXPECT_NEAR(a.settings.physicalWidth(), 5.59 * 566.9291338582677, 1e-9);
    EXPECT_EQ(changed.count(), 1);

    a.form.units.setCurrentIndex(0);
    // 5.59 / 2.54 = 2.2008, shown as 2.20.
    EXPECT_NEAR(a.form.width.value(), 2.2, 1e-9);
    EXPECT_EQ(changed.count(), 1);
}

TEST(GraphSettingsControlsTest, BiggerSmallerAndReset)
{
    const struct
    {
        const char* what;
        double standardInches;
        int unitsIndex;
        // Lambdas without captures convert to a plain function pointer. They receive the form as
        // an argument because each case builds its own.
        void (*press)(SettingsForm&);
        double shown;
        double stored;
    } cases[] = {
        {"bigger in inches", 2.0, 0, [](SettingsForm& f) { f.bigger.click(); }, 2.2, 2.2 * 1440},
        {"smaller in inches", 2.0, 0, [](SettingsForm& f) { f.smaller.click(); }, 1.82,
         1.82 * 1440},
        {"reset of a choice graph", 1.3, 0,
         [](SettingsForm& f) {
             // Moves the width alone, so Reset has to bring back a width that differs from the
             // height; both are checked afterwards.
             f.width.setValue(3.0);
             f.reset.click();
         },
         1.3, 1872.0},
        {"reset of a choice graph in centimetres", 1.3, 1,
         [](SettingsForm& f) {
             // The standard 1.3 inches is 3.302 cm, shown as 3.3. What is stored comes from the
             // shown 3.3, about 1870.9 units, and not the exact 1872 of the inch case.
             f.width.setValue(3.0);
             f.reset.click();
         },
         3.3, 3.3 * 566.9291338582677},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AttachedSettings a(c.standardInches, c.unitsIndex);
        QSignalSpy changed(&a.settings, &MGraphSettings::changedByUser);
        c.press(a.form);
        EXPECT_NEAR(a.form.width.value(), c.shown, 1e-9);
        EXPECT_NEAR(a.form.height.value(), c.shown, 1e-9);
        EXPECT_NEAR(a.settings.physicalWidth(), c.stored, 1e-9);
        EXPECT_NEAR(a.settings.physicalHeight(), c.stored, 1e-9);
        // Just a lower bound, because the reset cases also type a width, which emits a signal of
        // its own.
        EXPECT_GE(changed.count(), 1);
    }
}

TEST(GraphSettingsControlsTest, PresetRangesSetRangesAndUnits)
{
    // Bounds are whole numbers, so the π presets round outwards: 4 covers 3.14 and 7 covers 6.28.
    // The units are record codes from 1 to 3, not combo indexes.
    const struct
    {
        const char* text;
        int xMin, xMax, xUnits, yMin, yMax, yUnits;
    } cases[] = {
        {"\u00b15", -5, 5, 1, -5, 5, 1},
        {"\u00b18", -8, 8, 1, -8, 8, 1},
        {"\u00b1180\u00b0", -180, 180, 2, -2, 2, 1},
        {"\u00b1360\u00b0", -360, 360, 2, -2, 2, 1},
        {"\u00b1\u03c0", -4, 4, 3, -2, 2, 1},
        {"\u00b12\u03c0", -7, 7, 3, -2, 2, 1},
    };
    // One record serves all the cases, so each preset has to overwrite what the one before it
    // left, units included.
    AttachedSettings a(2.0);
    QMenu* menu = a.form.presets.menu();
    ASSERT_NE(menu, nullptr);
    // As a child of the button, the menu is deleted together with it.
    EXPECT_EQ(menu->parent(), &a.form.presets);
    ASSERT_EQ(menu->actions().size(), 6);
    QSignalSpy changed(&a.settings, &MGraphSettings::changedByUser);
    for (int i = 0; i < 6; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.text);
        QAction* action = menu->actions().at(i);
        EXPECT_EQ(action->text(), QString::fromUtf8(c.text));
        // The data is the preset's index, which is what the slot reads to choose the ranges.
        EXPECT_EQ(action->data().toInt(), i);
        action->trigger();
        EXPECT_EQ(a.settings.xMin(), c.xMin);
        EXPECT_EQ(a.settings.xMax(), c.xMax);
        EXPECT_EQ(a.settings.xUnits(), c.xUnits);
        EXPECT_EQ(a.settings.yMin(), c.yMin);
        EXPECT_EQ(a.settings.yMax(), c.yMax);
        EXPECT_EQ(a.settings.yUnits(), c.yUnits);
        EXPECT_EQ(a.form.xMax.value(), c.xMax);
        EXPECT_EQ(a.form.xUnits.currentIndex(), c.xUnits - 1);
        // A running total: a preset writes several widgets but has to emit a single signal.
        EXPECT_EQ(changed.count(), i + 1);
    }
    // Any other data stands for "±8".
    QAction stray("stray");
    stray.setData(42);
    // Calls the slot directly, since no menu entry carries 42. The record still holds -7 to 7 in
    // radians from the last preset, so the values below show that it was really changed.
    a.settings.LogicalPresetSize_clicked(&stray);
    EXPECT_EQ(a.settings.xMin(), -8);
    EXPECT_EQ(a.settings.yMax(), 8);
    EXPECT_EQ(a.settings.xUnits(), 1);
}

TEST(GraphSettingsControlsTest, RangesUnitsAndChecksWriteIntoTheSettings)
{
    AttachedSettings a(2.0);
    QSignalSpy changed(&a.settings, &MGraphSettings::changedByUser);
    a.form.xMin.setValue(-3);
    a.form.yMax.setValue(12);
    // Index 2 is stored as code 3.
    a.form.yUnits.setCurrentIndex(2);
    EXPECT_EQ(a.settings.xMin(), -3);
    EXPECT_EQ(a.settings.yMax(), 12);
    EXPECT_EQ(a.settings.yUnits(), 3);
    EXPECT_EQ(changed.count(), 3);

    // Defaults show as: axes labelled, scale labelled, grid on, fractional grid lines shown,
    // no forced square aspect ratio.
    EXPECT_TRUE(a.form.labelAxes.isChecked());
    EXPECT_TRUE(a.form.labelScale.isChecked());
    EXPECT_TRUE(a.form.drawGrid.isChecked());
    EXPECT_TRUE(a.form.fractional.isChecked());
    EXPECT_FALSE(a.form.square.isChecked());

    // This box works the other way round from its flag: unchecking it sets noFractionalGridlines
    // to 1. The other four boxes write their state directly.
    a.form.fractional.click();
    EXPECT_EQ(a.settings.noFractionalGridlines(), 1);
    a.form.square.click();
    EXPECT_EQ(a.settings.squareAspectRatio(), 1);
    a.form.labelAxes.click();
    EXPECT_EQ(a.settings.labelAxes(), 0);
    a.form.drawGrid.click();
    EXPECT_EQ(a.settings.drawGrid(), 0);
    a.form.labelScale.click();
    EXPECT_EQ(a.settings.labelScale(), 0);
    // Three range and unit edits plus five clicks.
    EXPECT_EQ(changed.count(), 8);

    // Loading those values back shows them without a signal.
    a.form.fractional.setChecked(true);
    a.settings.loadControls();
    EXPECT_FALSE(a.form.fractional.isChecked());
    EXPECT_TRUE(a.form.square.isChecked());
    EXPECT_EQ(changed.count(), 8);
}

TEST(GraphSettingsControlsTest, LoadingShowsTheRecordAndEmitsNothing)
{
    AttachedSettings a(2.0);
    QSignalSpy changed(&a.settings, &MGraphSettings::changedByUser);
    // The setters change the record alone; the widgets follow at loadControls. The sizes are 4320
    // / 1440 = 3 and 1440 / 1440 = 1 inches.
    a.settings.setRanges(-180, 180, -2, 2);
    a.settings.setUnits(2, 1);
    a.settings.setPhysicalSize(4320, 1440);
    a.settings.loadControls();
    EXPECT_EQ(a.form.xMin.value(), -180);
    EXPECT_EQ(a.form.xMax.value(), 180);
    EXPECT_EQ(a.form.xUnits.currentIndex(), 1);
    EXPECT_DOUBLE_EQ(a.form.width.value(), 3.0);
    EXPECT_DOUBLE_EQ(a.form.height.value(), 1.0);
    // A unit code outside 1 to 3 leaves its combo where it was.
    a.settings.setUnits(9, 0);
    a.settings.loadControls();
    EXPECT_EQ(a.form.xUnits.currentIndex(), 1);
    EXPECT_EQ(a.form.yUnits.currentIndex(), 0);
    EXPECT_EQ(changed.count(), 0);
    // A copy takes no controls.
    MGraphSettings copy(a.settings);
    EXPECT_EQ(copy.controls().physicalWidth, nullptr);
    EXPECT_EQ(copy.controls().presetRanges, nullptr);
}
