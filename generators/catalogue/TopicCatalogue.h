// The topic list's two fixed catalogues: the chapter tree in teaching order and the alphabetical
// keyword index, as rows the main window moves in and out of its list widget.
#pragma once

#include "CString.h"

#include <QList>
#include <QString>

class MIndexKeyword;
class QListWidgetItem;

// A catalogue row: text, tool tip = trimmed text, the class record registered under the class
// name in Qt::UserRole as a void* (null for an empty or unregistered name), and italics when
// the record is null. So headings, blank rows and topics whose class is not built all show in
// italics and create nothing. The caller owns the row.
QListWidgetItem* makeTopicRow(const QString& text, const CString& className);
// Three blanks before the title: the main window's filter tells a member from its heading by
// that leading blank.
QListWidgetItem* makeIndentedTopicRow(const QString& title, const CString& className);

// Appends the 112 rows of the chapter tree: for each of the 14 chapters a blank row (none before
// the first), its heading, then its topic rows. classNames, when given, receives each row's
// class name in the same order.
void buildChapterTree(QList<QListWidgetItem*>& chapterRows, QList<CString>* classNames = nullptr);

// Creates the 62 keywords with their sub-entries, in an order of creation that is not the order
// shown. The caller owns them.
void buildKeywordIndex(QList<MIndexKeyword*>& indexKeywords);
// Sorts the keywords, and each keyword's sub-entries, in index order (stable).
void sortKeywordIndex(QList<MIndexKeyword*>& indexKeywords);
// Appends the 300 index rows: each keyword's row (a heading when it has no class), then its
// sub-entries indented. No blank rows. The keywords are deleted as they are used.
void buildIndexRows(QList<QListWidgetItem*>& indexRows, QList<CString>* classNames = nullptr);
