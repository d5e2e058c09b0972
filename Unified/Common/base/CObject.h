// The root of every class that is saved in archives or created by class name.
#pragma once

#include "CRuntimeClass.h"

class CArchive;

// Holds no data. A saved class overrides serialize and runtimeClass, usually through the two
// macros below; a class that does not reports the record "CObject", which has no factory.
class CObject
{
public:
    CObject() = default;
    virtual ~CObject();

    // Loads or stores the object's data according to the archive's mode.
    virtual void serialize(CArchive& ar);
    virtual CRuntimeClass* runtimeClass() const;
    virtual void emptyHook();

    // Record "CObject": schema -1, no base-class name, no factory.
    static CRuntimeClass classRecord;
};

// In the class body of a saved class: its static record, the runtimeClass override and the
// static factory. Leaves the access at public.
#define M_DECLARE_SERIAL(ClassName)                                                                \
public:                                                                                            \
    static CRuntimeClass classRecord;                                                              \
    CRuntimeClass* runtimeClass() const override;                                                  \
    static CObject* createObject();

// In the class's .cpp: defines the record, which registers itself during static initialisation,
// under the class's own name with the given base-class name and schema.
#define M_IMPLEMENT_SERIAL(ClassName, baseClassName, schema)                                       \
    CRuntimeClass ClassName::classRecord(#ClassName, baseClassName, &ClassName::createObject,      \
                                         schema);                                                  \
    CRuntimeClass* ClassName::runtimeClass() const                                                 \
    {                                                                                              \
        return &ClassName::classRecord;                                                            \
    }                                                                                              \
    CObject* ClassName::createObject()                                                             \
    {                                                                                              \
        return new ClassName;                                                                      \
    }
