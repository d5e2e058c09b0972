// The one open assignment of the program, reached by the views and the commands.
#pragma once

class MDocument;

// The document in force, reset from the preferences on first use. Lives for the whole run and is
// used on the GUI thread only. Installs the reader through which questions learn the page
// settings (printable height and column count) of the assignment, and the context through which
// question sets lay out on its pages (MAssignmentContext).
MDocument& applicationDocument();
