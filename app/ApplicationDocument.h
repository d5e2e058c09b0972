// The one open assignment of the program, reached by the views, the commands and the question sets.
#pragma once

class MDocument;

// The document in force, reset from the preferences on first use. Lives for the whole run and is
// used on the GUI thread only. Installs the reader through which questions learn the page
// settings (printable height and column count) of the assignment.
MDocument& applicationDocument();
