#include "SetKinds.h"

#include "CObject.h"
#include "MGenerator.h"

MGenerator* asQuestionSet(void* item)
{
    return dynamic_cast<MGenerator*>(static_cast<CObject*>(item));
}

namespace {

// By name, so that a test of the kind needs neither class's header: the class record's name,
// since a read-only set answers className() with the class it was made from, or the name a set
// reports for itself, which lets a stand-in pose as either kind.
bool isOfClass(const MGenerator* set, const char* name)
{
    return set && (set->runtimeClass()->className() == name || set->className() == name);
}

} // namespace

bool isCustomQuestionSet(const MGenerator* set)
{
    return isOfClass(set, "MCustomQuestionGenerator");
}

bool isReadOnlySet(const MGenerator* set)
{
    return isOfClass(set, "MReadOnlyGenerator");
}
