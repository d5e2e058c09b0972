/*
 * Adapts the read-only set class and its warning dialog to the three plain function pointers that
 * SavedSetForms keeps.
 */
#include "ReadOnlySetForms.h"

#include "MGenerator.h"
#include "MReadOnlyGenerator.h"
#include "MReadOnlyGeneratorWarningDlg.h"
#include "SavedSetForms.h"

#include <QApplication>

namespace {

MGenerator* toSavedForm(MGenerator& set)
{
    return set.makeReadOnlyCopy();
}

MGenerator* toOriginal(MGenerator& set)
{
    // A set of any other class fails the cast and yields null.
    auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(&set);
    return readOnly ? readOnly->restoreOriginal() : nullptr;
}

void showNotice()
{
    MReadOnlyGeneratorWarningDlg notice(QApplication::activeWindow());
    notice.exec();
}

} // namespace

void installReadOnlySetForms()
{
    SavedSetForms::install(&toSavedForm, &toOriginal, &showNotice);
}
