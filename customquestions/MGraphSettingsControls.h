// The settings widgets of a graph dialog, as one record handed to the graph settings they edit.
#pragma once

class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

// Eighteen pointers, in the order a dialog attaches them; any may be null. The widgets belong to
// the owning dialog's form: MGraphSettings only connects to them and never deletes them.
struct MGraphSettingsControls
{
    QDoubleSpinBox* physicalWidth = nullptr;
    QDoubleSpinBox* physicalHeight = nullptr;
    // Index 0 inches, 1 centimetres.
    QComboBox* physicalUnits = nullptr;
    QAbstractButton* bigger = nullptr;
    QAbstractButton* smaller = nullptr;
    QAbstractButton* resetPhysicalSize = nullptr;
    QSpinBox* xMin = nullptr;
    QSpinBox* xMax = nullptr;
    // Index 0 decimal, 1 degrees, 2 radians.
    QComboBox* xUnits = nullptr;
    QSpinBox* yMin = nullptr;
    QSpinBox* yMax = nullptr;
    QComboBox* yUnits = nullptr;
    // Carries the menu of preset ranges.
    QPushButton* presetRanges = nullptr;
    QAbstractButton* labelAxes = nullptr;
    QAbstractButton* labelScale = nullptr;
    QAbstractButton* drawGrid = nullptr;
    // Checked when fractional grid lines are drawn, the inverse of the stored flag.
    QAbstractButton* fractionalGridlines = nullptr;
    QAbstractButton* squareAspectRatio = nullptr;
};
