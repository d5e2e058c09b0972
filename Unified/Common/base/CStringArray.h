// An ordered array of owned CStrings, convertible to a QStringList.
#pragma once

#include "CObject.h"
#include "CString.h"

#include <QList>
#include <QStringList>

// Holds copies of the strings it is given. Not a saved class: its serialize is CObject's empty
// one.
class CStringArray : public CObject
{
public:
    CStringArray() = default;
    ~CStringArray() override;

    int size() const { return m_strings.size(); }
    bool isEmpty() const { return m_strings.isEmpty(); }
    const CString& at(int index) const { return m_strings.at(index); }
    CString& operator[](int index) { return m_strings[index]; }
    const CString& operator[](int index) const { return m_strings.at(index); }

    // Both return the index of the first new element (the old size).
    int add(const CString& text);
    int append(const CStringArray& other);
    // An index out of range does nothing.
    void removeAt(int index);
    // Keeps the first of equal elements and the order of the rest. Case-insensitive equality is
    // qstricmp's; case-sensitive equality compares bytes.
    void removeDuplicates(bool caseSensitive);

    QStringList toQStringList(const char* codecName) const;
    QStringList toQStringList() const;

private:
    QList<CString> m_strings;
};
