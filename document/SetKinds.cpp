#include "SetKinds.h"

#include "CObject.h"
#include "MGenerator.h"

MGenerator* asQuestionSet(void* item)
{
    return dynamic_cast<MGenerator*>(static_cast<CObject*>(item));
}

// By class name: the two classes register themselves under these names, and a test of the name
// needs neither class's header.
bool isCustomQuestionSet(const MGenerator* set)
{
    return set && set->className() == "MCustomQuestionGenerator";
}

bool isReadOnlySet(const MGenerator* set)
{
    return set && set->className() == "MReadOnlyGenerator";
}
