// The compiled-in English translation that gives "%n" messages their singular and plural forms.
#pragma once

class QTranslator;

// Registers the compiled-in resources, loads "common_en" from ":/Lang/" into the one application
// translator and installs it in the running Qt application (once; later calls return the same
// translator). Null when there is no application yet or the catalogue does not load; the source
// texts then show as written. The program calls it right after creating the application; the
// translator lives until the process ends.
QTranslator* installApplicationTranslator();
