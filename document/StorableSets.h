// Commands that copy a question set (regenerating, scaling, scrambling across sets, merging sets
// with equal options, "Add && Continue") make the copy by writing the set to an archive. A set
// whose writing faults would stop such a command half-way, with the assignment half-changed and,
// from a menu command, the program ended. These commands ask first and refuse as a whole.
#pragma once

#include <QList>

class CPtrList;
class MGenerator;
class MPrompter;
class QWidget;

// True when the set can be written whole, as every copy of it is made.
bool setCanBeStored(const MGenerator* set);

// True when every one of the sets can be written. Otherwise the teacher is told that the command
// was not carried out, through the prompter (the current one when null) over parent, and the
// answer is false.
bool refuseUnstorableSets(const QList<MGenerator*>& sets, QWidget* parent,
                          MPrompter* prompter = nullptr);
// The same for every question set of the list.
bool refuseUnstorableSets(const CPtrList& sets, QWidget* parent);
