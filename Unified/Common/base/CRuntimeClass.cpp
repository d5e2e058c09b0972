#include "CRuntimeClass.h"

#include "CArchive.h"
#include "MException.h"

#include <QHash>

#include <cstring>

namespace {

// Stored names of 64 bytes or more are refused before any of their bytes is read.
constexpr int kNameBufferSize = 64;

// Built by the first registration during static initialisation, whatever the order of the
// translation units; only read after main starts, so readers on any thread need no lock.
QHash<CString, CRuntimeClass*>& classTable()
{
    static QHash<CString, CRuntimeClass*> table;
    return table;
}

} // namespace

CRuntimeClass::CRuntimeClass(const char* className, const char* baseClassName, Factory factory,
                             qint32 schema)
    : m_className(className), m_baseClassName(baseClassName), m_schema(schema), m_factory(factory)
{
    registerRuntimeClass(m_className, this);
}

CRuntimeClass::~CRuntimeClass() = default;

CString CRuntimeClass::className() const
{
    return m_className;
}

CString CRuntimeClass::baseClassName() const
{
    return m_baseClassName;
}

CObject* CRuntimeClass::createObject() const
{
    return m_factory ? m_factory() : nullptr;
}

void CRuntimeClass::store(CArchive& ar) const
{
    ar << static_cast<quint16>(m_schema & 0xFFFF);
    ar << static_cast<quint16>(m_className.length());
    ar.writeRaw(m_className.text(), m_className.length());
}

CRuntimeClass* CRuntimeClass::load(CArchive& ar, int& schema)
{
    quint16 storedSchema = 0;
    quint16 nameLength = 0;
    ar >> storedSchema;
    schema = storedSchema;
    ar >> nameLength;
    if (nameLength >= kNameBufferSize)
        return nullptr;
    if (nameLength > ar.bytesLeft())
        MArchiveEndOfStream().raise();

    char name[kNameBufferSize];
    if (ar.readRaw(name, nameLength) != nameLength)
        return nullptr;
    name[nameLength] = '\0';
    // Registered names hold no NUL; a stored name with one must not match its own prefix.
    if (std::memchr(name, '\0', nameLength) != nullptr)
        return nullptr;
    return findRuntimeClass(CString(name, nameLength));
}

void registerRuntimeClass(const CString& name, CRuntimeClass* record)
{
    classTable().insert(name, record);
}

CRuntimeClass* findRuntimeClass(const CString& name)
{
    const QHash<CString, CRuntimeClass*>& table = classTable();
    return table.value(name, nullptr);
}
