// The preferences in force for the whole run, read by the generator framework and the document.
#pragma once

class MPreferences;

// The one record of preferences in force, defaulted on first use. Changed only on the GUI thread
// from modal dialogs (and by tests between runs), so worker threads may read it while they run.
MPreferences& applicationPreferences();
