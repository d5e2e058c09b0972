// What the question graph and choice graph dialogs share: the "Graph options" box of settings
// widgets, the size unit remembered between dialogs, and the preview's stack of placeholder text
// and graph.
#pragma once

#include "MGraphSettingsControls.h"

class CString;
class MGraphSettings;
class MMathList;
class MShape;
class QGroupBox;

// The eighteen settings widgets with their labels and the separating line "frame", laid out in
// the box and named as the dialogs' forms name them; the size spin boxes start at 2.0, the ranges
// at -8 to 8.
MGraphSettingsControls buildGraphOptions(QGroupBox* box);

// Attaches the widgets to the settings (MGraphSettings::attachControls) and keeps the size spin
// boxes' limits the same lengths in either unit: 0.2 to 12 inches, shown as 0.51 to 30.48 in
// centimetres. On a unit switch the shown size is worked out again from the stored size, so a
// limit of the unit left behind never cuts it.
void attachGraphOptions(MGraphSettings& settings, const MGraphSettingsControls& controls);

// The size unit of the last graph dialog, the index of the units combo (0 inches, 1 cm) kept
// under "Defaults/MarginUnits" with the default page margins' unit; 0 when absent or unreadable.
int rememberedSizeUnits();
void rememberSizeUnits(int index);

// A list holding one vertical list of three lines: the placeholder text, one blank, and the graph
// (which the list owns from then on); the graph first unless graphBelow is set.
MMathList previewStack(const CString& placeholder, MShape* graph, bool graphBelow);
