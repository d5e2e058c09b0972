#include "MOpenAssignmentLink.h"

#include "ApplicationDocument.h"
#include "ApplicationPreferences.h"
#include "MDocument.h"
#include "MHeading.h"
#include "MPreferences.h"

#include <QSettings>
#include <QString>

namespace {

MOpenAssignmentLink* installedLink = nullptr;

// Overwrites the stored value with filler and then with nothing before removing it, syncing each
// time, so the old value does not linger in the settings file's free space.
void eraseSignInKey(QSettings& store, const char* key)
{
    const QString name = QStringLiteral("Plenart/") + QLatin1String(key);
    store.setValue(name, QString(256, QLatin1Char('x')));
    store.sync();
    store.setValue(name, QString());
    store.sync();
    store.remove(name);
    store.sync();
}

} // namespace

bool MOpenAssignmentLink::headingEquals(const MHeading& heading) const
{
    return applicationDocument().heading().isEqual(heading);
}

void MOpenAssignmentLink::setHeading(const MHeading& heading)
{
    applicationDocument().setHeading(heading);
}

void MOpenAssignmentLink::setTightLayout(int on)
{
    applicationDocument().setTightLayout(on);
}

void MOpenAssignmentLink::emitChanged()
{
    emit applicationDocument().changed();
}

void MOpenAssignmentLink::setNumChoicesForAll(int n)
{
    applicationDocument().setNumChoicesForAll(n);
}

void MOpenAssignmentLink::renumberQuestions()
{
    applicationDocument().renumberQuestions();
}

void MOpenAssignmentLink::notifyChanged(bool modified)
{
    applicationDocument().notifyChanged(modified);
}

void MOpenAssignmentLink::applySignInPreferences()
{
    const MPreferences& inForce = applicationPreferences();
    auto store = MPreferences::openNamedStore();
    if (inForce.plenartRememberEmail == 0)
        eraseSignInKey(*store, "email");
    if (inForce.plenartAutoSignOut != 0)
        eraseSignInKey(*store, "token");
}

MOpenAssignmentLink* MOpenAssignmentLink::current()
{
    static MOpenAssignmentLink defaultLink;
    return installedLink ? installedLink : &defaultLink;
}

MOpenAssignmentLink* MOpenAssignmentLink::install(MOpenAssignmentLink* link)
{
    MOpenAssignmentLink* previous = installedLink;
    installedLink = link;
    return previous;
}
