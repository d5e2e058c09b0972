// The class record of a saved class, and the process-wide class table that finds it by name.
#pragma once

#include "CString.h"

class CArchive;
class CObject;

// One static record per saved class (and per generator the topic list creates by name): the
// class name written into archives, a base-class name kept as data only, the schema and a
// factory for a default-constructed instance. Each record enters the class table from its own
// constructor, so every record is known before main; records live until the process ends and
// the table does not own them. The archive writes a record in front of the first object of its
// class and turns stored names back into records on load.
//
// Schema word: exactly 0xFFFF means not serialisable; bit 31 set means versionable (a different
// stored schema is accepted and handed to serialize); the low 16 bits are what archives store.
class CRuntimeClass
{
public:
    using Factory = CObject* (*)();

    CRuntimeClass(const char* className, const char* baseClassName, Factory factory, qint32 schema);
    virtual ~CRuntimeClass();

    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    virtual CString className() const;
    virtual CString baseClassName() const;
    // A new instance owned by the caller, or null for a record without factory.
    virtual CObject* createObject() const;

    qint32 schema() const { return m_schema; }

    // Stored class record: uint16 schema (low 16 bits), uint16 name length, name bytes.
    void store(CArchive& ar) const;
    // Reads a stored class record; schema receives the stored 16-bit schema. Null for a name
    // of 64 bytes or more (nothing of it is read), a short read, or a name not registered.
    static CRuntimeClass* load(CArchive& ar, int& schema);

private:
    CString m_className;
    CString m_baseClassName;
    qint32 m_schema;
    Factory m_factory;
};

// Enters the record under the name; a name already present takes the new record. Creates the
// table on first use, so records may register in any order during static initialisation.
void registerRuntimeClass(const CString& name, CRuntimeClass* record);

// The record registered under exactly these bytes (case-sensitive), or null.
CRuntimeClass* findRuntimeClass(const CString& name);
