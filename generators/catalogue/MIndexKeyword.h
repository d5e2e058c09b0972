// A keyword of the topic list's alphabetical index, with the sub-entries it groups.
#pragma once

#include "CString.h"

#include <QList>
#include <QString>

// One sub-entry: its title (already translated) and the generator class its row creates.
class MIndexSubEntry
{
public:
    MIndexSubEntry(const QString& title, const CString& className);

    QString title;
    CString className;
};

// A keyword owns its sub-entries. It lives only while the index rows are built: created, sorted,
// turned into rows and deleted in one pass.
class MIndexKeyword
{
public:
    // className is empty for a keyword that only groups sub-entries.
    MIndexKeyword(const QString& title, const CString& className);
    ~MIndexKeyword();
    MIndexKeyword(const MIndexKeyword&) = delete;
    MIndexKeyword& operator=(const MIndexKeyword&) = delete;

    void addSubEntry(const QString& title, const CString& className);
    // Stable, under indexTitleLess.
    void sortSubEntries();
    void deleteSubEntries();

    QString title;
    CString className;
    QList<MIndexSubEntry*> subEntries;
};

// The index order of two titles: an English collation whatever the machine's locale, so the
// index reads the same everywhere (case folded, digits before letters, a blank before a letter).
bool indexTitleLess(const QString& a, const QString& b);
bool indexTitleLess(const MIndexKeyword* a, const MIndexKeyword* b);
bool indexTitleLess(const MIndexSubEntry* a, const MIndexSubEntry* b);
