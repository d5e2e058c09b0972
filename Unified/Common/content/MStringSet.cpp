/*
 * Keeps a set of texts by wrapping each in a math object before handing it to the base set.
 */
#include "MStringSet.h"

#include "CString.h"
#include "MMathObject.h"

M_IMPLEMENT_SERIAL(MStringSet, "CObject", 1)

MStringSet::MStringSet() = default;

MStringSet::~MStringSet() = default;

int MStringSet::addString(const CString& text)
{
    return insert(MMathObject(text)) ? 1 : 0;
}

bool MStringSet::containsString(const CString& text) const
{
    return contains(MMathObject(text));
}
