/*
 * Gives the root class its factory-less record and do-nothing defaults that derived classes
 * override.
 */
#include "CObject.h"

CRuntimeClass CObject::classRecord("CObject", nullptr, nullptr, -1);

CObject::~CObject() = default;

void CObject::serialize(CArchive&) {}

CRuntimeClass* CObject::runtimeClass() const
{
    return &CObject::classRecord;
}

void CObject::emptyHook() {}
