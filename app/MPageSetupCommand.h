// Page setup of the open assignment through Qt's standard page-setup dialog: paper size,
// orientation and margins.
#pragma once

#include "MRect.h"

#include <QMarginsF>

#include <functional>

class MDocument;
class QPrinter;
class QWidget;

// The main window's File > Page Setup runs this on its document. Margins travel in inches between
// the dialog and the document's 1/1440 inch (twips), rounded half away from zero on the way back;
// the Default Page Settings page truncates instead, and the two are not interchangeable.
class MPageSetupCommand
{
public:
    // Runs the dialog on the printer, modal over parent; true after OK. Tests hand in their own.
    using DialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;

    // The document's page-size identifier (its millimetre size for a paper Qt has no identifier
    // for), orientation and margins / 1440 as inches.
    static void preparePrinter(QPrinter& printer, const MDocument& document);
    // Inches x 1440, each rounded half away from zero: 0.3333 gives 480.
    static MRect twipsFromInches(const QMarginsF& inches);

    // On OK the document takes the printer's page size, orientation and margins and is marked
    // modified and notified (a paper change only when size or orientation differ); on Cancel
    // nothing changes. True after OK. Without an installed printer the dialog offers Qt's own
    // paper list; when no printer can be prepared at all the teacher is told so.
    static bool run(QWidget* parent, MDocument& document, const DialogRunner& runDialog = {});
};
