/*
 * Finds out whether question sets can be copied by writing each one to a throwaway buffer in
 * memory before a command changes anything. The CPtrList form picks out the question sets and
 * passes them to the other form, which stops at the first failure, so the teacher sees one message
 * however many sets fail.
 */
#include "StorableSets.h"

#include "CArchive.h"
#include "CPtrList.h"
#include "DocumentLog.h"
#include "MException.h"
#include "MGenerator.h"
#include "MLogFile.h"
#include "MPrompter.h"
#include "SetKinds.h"

#include <QBuffer>
#include <QCoreApplication>

bool setCanBeStored(const MGenerator* set)
{
    // A null set has nothing to write, so it does not hold up a command.
    if (!set)
        return true;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::Store);
    bool ok = true;
    try {
        ar.writeObject(set);
    } catch (const MException& error) {
        documentLog(MLogFile::Error, "Set cannot be stored: %s", error.what());
        ok = false;
    }
    // Reached after a failed write too, because the exception is caught above.
    ar.detachDevice();
    return ok;
}

bool refuseUnstorableSets(const QList<MGenerator*>& sets, QWidget* parent, MPrompter* prompter)
{
    for (const MGenerator* set : sets) {
        if (setCanBeStored(set))
            continue;
        (prompter ? prompter : MPrompter::current())
            ->message(parent, QMessageBox::Warning,
                      QCoreApplication::translate("MDocument", "Question Sets"),
                      QCoreApplication::translate("MDocument",
                                                  "The command was not carried out: a question "
                                                  "set could not be stored."),
                      QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    return true;
}

bool refuseUnstorableSets(const CPtrList& sets, QWidget* parent)
{
    QList<MGenerator*> list;
    for (CPtrList::Position position = sets.headPosition(); position;) {
        if (MGenerator* set = asQuestionSet(sets.next(position)))
            list.append(set);
    }
    return refuseUnstorableSets(list, parent);
}
