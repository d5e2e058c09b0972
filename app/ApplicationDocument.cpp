#include "ApplicationDocument.h"

#include "MDocument.h"

MDocument& applicationDocument()
{
    // Never destroyed: at exit its sets would be deleted after the static math constants their
    // questions refer to are gone.
    static MDocument* const document = [] {
        auto* made = new MDocument;
        made->resetFromPreferences();
        return made;
    }();
    return *document;
}
