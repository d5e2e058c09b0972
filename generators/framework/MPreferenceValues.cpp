/*
 * Chooses which preferences record a caller reads. A copy set for the calling thread comes first,
 * then the installed record, then defaults held here; writing goes through inForce, which passes
 * over the thread's copy.
 */
#include "MPreferenceValues.h"

#include <QCoreApplication>

namespace {

MPreferenceValues* installedRecord = nullptr;
MPreferenceValues::Keeper installedKeeper = nullptr;
thread_local const MPreferenceValues* threadCopy = nullptr;

// Built on the first call rather than at program start, so its heading texts are translated with
// whatever translators are loaded by then.
MPreferenceValues& heldDefaults()
{
    static MPreferenceValues defaults;
    return defaults;
}

QString translated(const char* text, const char* disambiguation = nullptr)
{
    // The application's preferences translate the same texts in their own context.
    return QCoreApplication::translate("MPreferences", text, disambiguation);
}

} // namespace

MPreferenceValues::MPreferenceValues()
    : subtitle(translated("Geometry")), title(translated("Assignment")),
      nameLineLabel(translated("Name", "Name of student")), dateLineLabel(translated("Date")),
      periodLineLabel(translated("Period", "Period of school, ie period 2"))
{
}

MPreferenceValues::Installation MPreferenceValues::install(MPreferenceValues* record, Keeper keeper)
{
    const Installation previous{installedRecord, installedKeeper};
    installedRecord = record;
    // A keeper never stays without a record, so keep does nothing while the defaults are in force.
    installedKeeper = record ? keeper : nullptr;
    return previous;
}

MPreferenceValues& MPreferenceValues::inForce()
{
    return installedRecord ? *installedRecord : heldDefaults();
}

const MPreferenceValues& MPreferenceValues::current()
{
    if (threadCopy)
        return *threadCopy;
    return inForce();
}

void MPreferenceValues::keep()
{
    if (installedKeeper)
        installedKeeper();
}

QSize MPreferenceValues::toolbarIconSize(double devicePixelRatio) const
{
    // Only a ratio of exactly 2 takes this branch; 1.5 or 3 gets the sizes below.
    if (devicePixelRatio == 2.0)
        return largeToolbarIcons ? QSize(40, 40) : QSize(15, 15);
    return largeToolbarIcons ? QSize(30, 30) : QSize(16, 16);
}

MPreferenceValues::ThreadCopyScope::ThreadCopyScope(const MPreferenceValues* copy)
    : m_previous(threadCopy)
{
    threadCopy = copy;
}

MPreferenceValues::ThreadCopyScope::~ThreadCopyScope()
{
    // Scopes may nest, and each must end on the thread that began it, in reverse order.
    threadCopy = m_previous;
}
