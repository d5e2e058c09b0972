#include "MOpenAssignmentLink.h"

#include "ApplicationDocument.h"
#include "MApplicationRecord.h"
#include "MDocument.h"
#include "MHeading.h"
#include "MPlenartInterface.h"

namespace {

MOpenAssignmentLink* installedLink = nullptr;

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
    applicationRecord().plenartInterface().applyPreferences();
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
