// The preferences in force for the whole run, read by the generator framework and the document.
#pragma once

class MPreferences;

// The one record of preferences in force, defaulted on first use, when it is also installed as the
// values the generators and the document read (MPreferenceValues) together with the keeper that
// saves it. Changed only on the GUI thread from modal dialogs (and by tests between runs).
MPreferences& applicationPreferences();
