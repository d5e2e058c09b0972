/*
 * Holds index keywords with their sub-entries and orders titles by US English collation. The
 * pointer overloads of indexTitleLess pass their titles to the QString one, so keywords and
 * sub-entries sort by the same rule.
 */
#include "MIndexKeyword.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

MIndexSubEntry::MIndexSubEntry(const QString& title, const CString& className)
    : title(title), className(className)
{
}

MIndexKeyword::MIndexKeyword(const QString& title, const CString& className)
    : title(title), className(className)
{
}

MIndexKeyword::~MIndexKeyword()
{
    deleteSubEntries();
}

// The keyword owns the new entry until deleteSubEntries frees it.
void MIndexKeyword::addSubEntry(const QString& title, const CString& className)
{
    subEntries.append(new MIndexSubEntry(title, className));
}

void MIndexKeyword::sortSubEntries()
{
    // A stable sort keeps entries with equal titles in the order they were added.
    std::stable_sort(
        subEntries.begin(), subEntries.end(),
        [](const MIndexSubEntry* a, const MIndexSubEntry* b) { return indexTitleLess(a, b); });
}

void MIndexKeyword::deleteSubEntries()
{
    qDeleteAll(subEntries);
    // Clearing drops the dangling pointers, so a later call, such as the destructor's, deletes
    // nothing twice.
    subEntries.clear();
}

bool indexTitleLess(const QString& a, const QString& b)
{
    // Built once; the index is sorted on the GUI thread only.
    static const QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
    return collator.compare(a, b) < 0;
}

bool indexTitleLess(const MIndexKeyword* a, const MIndexKeyword* b)
{
    return indexTitleLess(a->title, b->title);
}

bool indexTitleLess(const MIndexSubEntry* a, const MIndexSubEntry* b)
{
    return indexTitleLess(a->title, b->title);
}
