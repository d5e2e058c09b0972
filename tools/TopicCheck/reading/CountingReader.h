// Reading what the counting topics show and counting it again with exact integer arithmetic:
// the items of a listing and how many are taken at a time, the lines a listing answer holds, a
// count expression built from permutation and combination nodes, a word's letters, and whole
// numbers written with thousands commas.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class MExpression;
class MMathList;

namespace CountingReader {

// n (n - 1) ... (n - r + 1); -1 for r outside 0..n. Exact beyond 31 bits (up to 2^62).
qint64 permutations(int n, int r);
// n choose r as a product of fractions that stay whole; -1 for r outside 0..n.
qint64 combinations(int n, int r);
// The distinct orders of the letters: the product over the letters of the ways to place each
// letter's occurrences among the places still free.
qint64 wordArrangements(const QString& word);

// "5,040", "-12", "479,001,600": digits grouped by three with commas (the first group 1..3
// digits), an optional minus; false for anything else, a missing or misplaced comma included.
bool readCount(const QString& text, qint64& value);
// A choice that is one plain-text count: its value; false otherwise.
bool readCountChoice(const MMathList& choice, qint64& value);
// Empty when the answer is one plain-text count written with its commas.
QString countFormFault(const MMathList& answer);

// The value of a shown count expression: whole numbers, permutation and combination nodes of
// whole numbers, sums, products and exact quotients of those. False with the fault for anything
// else (a quotient that leaves a remainder included). countKind is the one counting node kind
// the expression must hold exactly once.
bool evaluateCount(const MExpression& e, int countKind, qint64& value, QString& fault);

// "1, 2, 3, taken two at a time" or the items alone: the items and r (the item count when the
// statement names none).
bool readListingStatement(const MMathList& statement, QStringList& items, int& r, bool& takenShown,
                          QString& fault);

// A listing: columns (vertical lists) with the four-space gap between them. columns receives the
// lines of each column, each line its items in order.
using Line = QStringList;
bool readListing(const MMathList& choice, std::vector<std::vector<Line>>& columns);

// Every ordered choice of r of the items, or (ordered false) every selection of r of them in
// the items' order.
std::vector<Line> expectedLines(const QStringList& items, int r, bool ordered);

// The English word of 1..20; 0 for any other text.
int numberFromWord(const QString& word);

} // namespace CountingReader
