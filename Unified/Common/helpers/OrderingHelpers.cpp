/*
 * Orders two to four values in place, gives index orders of arrays, permutes lists and clears
 * flags at random. The public overloads mostly choose a comparison or fill a fixed array and hand
 * over to the shared templates and dropFlags in the unnamed namespace. The four-value forms run
 * the three-value one first, because the insertion step needs a, b, c already ascending. The
 * random helpers use the calling thread's generator, so the number and order of their draws decide
 * what a seed produces.
 */
#include "OrderingHelpers.h"

#include "CPtrList.h"
#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "ThreadShuffle.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The one three-value ordering behind every form; less(x, y) is "x <= y" of the form.
template <typename T, typename LessEq> void orderThree(T& a, T& b, T& c, LessEq le)
{
    // Every pattern tests all three values, so a single NaN matches none of them and nothing
    // moves; orderTriple for expressions relies on that to detect it. Ties settle at the first
    // pattern that fits: (2, 2, 1) reaches c <= b <= a and becomes (1, 2, 2).
    if (le(a, b) && le(b, c))
        return;
    if (le(a, c) && le(c, b)) {
        std::swap(b, c);
    } else if (le(b, a) && le(a, c)) {
        std::swap(a, b);
    } else if (le(b, c) && le(c, a)) {
        // (3, 1, 2) lands here: 3 is set aside, 1 and 2 move down one place, and 3 goes last.
        T first = std::move(a);
        a = std::move(b);
        b = std::move(c);
        c = std::move(first);
    } else if (le(c, b) && le(b, a)) {
        std::swap(a, c);
    } else if (le(c, a) && le(a, b)) {
        // The opposite rotation: (2, 3, 1) sets 1 aside, moves 3 and then 2 up, and puts 1 first.
        T last = std::move(c);
        c = std::move(b);
        b = std::move(a);
        a = std::move(last);
    }
}

bool stringLessEq(const CString& x, const CString& y)
{
    return x.compare(y.text()) <= 0;
}

// Requires a <= b <= c. The strict comparison places d behind its equals: d = 3 against (1, 3, 5)
// passes the first two tests and gives (1, 3, 3, 5).
template <typename T, typename Less> void insertFourth(T& a, T& b, T& c, T& d, Less less)
{
    if (less(d, a)) {
        T x = std::move(d);
        d = std::move(c);
        c = std::move(b);
        b = std::move(a);
        a = std::move(x);
    } else if (less(d, b)) {
        T x = std::move(d);
        d = std::move(c);
        c = std::move(b);
        b = std::move(x);
    } else if (less(d, c)) {
        std::swap(c, d);
    }
}

// Exchanges neighbouring equal values whose indices stand in descending order until none do.
// Every exchange removes one inversion of indices, so at most count * count exchanges happen.
template <typename V, typename Equal>
void repairTies(std::vector<std::pair<int, V>>& pairs, Equal equal)
{
    const int count = static_cast<int>(pairs.size());
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int k = 0; k + 1 < count; ++k) {
            if (equal(pairs[k].second, pairs[k + 1].second) &&
                pairs[k].first > pairs[k + 1].first) {
                // Only the indices trade places; the values keep the sequence the sort gave them.
                // Indices 2, 0, 1 over three equal values become 0, 2, 1 and then, after a restart
                // from the front, 0, 1, 2.
                std::swap(pairs[k].first, pairs[k + 1].first);
                exchanged = true;
                break;
            }
        }
    }
}

// A merge sort stays well-defined with the tolerant comparison of doubles, which is not
// transitive; the tie repair afterwards restores index order among equal values.
template <typename V, typename Less, typename Equal>
void sortedOrderOf(int* order, const V* values, int count, Less less, Equal equal)
{
    // With nothing to sort, order is left as it was, not filled with a default.
    if (count <= 0 || !order || !values)
        return;
    std::vector<std::pair<int, V>> pairs;
    pairs.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        pairs.emplace_back(i, values[i]);
    std::stable_sort(pairs.begin(), pairs.end(),
                     [&less](const std::pair<int, V>& x, const std::pair<int, V>& y) {
                         return less(x.second, y.second);
                     });
    repairTies(pairs, equal);
    for (int k = 0; k < count; ++k)
        order[k] = pairs[k].first;
}

bool doublesEqual(double x, double y)
{
    return almostEqual(x, y, 4);
}

// flags[0..7]; placeholders of the shorter forms are 0 and so never cleared.
void dropFlags(int maxSet, int* flags[8])
{
    int set = 0;
    for (int i = 0; i < 8; ++i)
        set += (*flags[i] != 0) ? 1 : 0;
    // Returning before the shuffle means that a call with few enough flags takes no draws from the
    // generator.
    if (set <= maxSet)
        return;
    int numbers[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The calling thread's generator: a seeded question keeps the same flags when made again.
    shuffleIntsOnThread(numbers, 8);
    // Walks the flags in shuffled order and counts only real clearings. With f1, f3 and f4 set,
    // maxSet 1 and the order 4, 2, 3, ..., it clears f4, skips the unset f2, clears f3 and stops
    // with f1 left.
    for (int n : numbers) {
        int& flag = *flags[n - 1];
        if (flag == 0)
            continue;
        flag = 0;
        if (--set <= maxSet)
            return;
    }
}

} // namespace

void orderPair(int& a, int& b)
{
    if (b < a)
        std::swap(a, b);
}

void orderPair(double& a, double& b)
{
    if (b < a)
        std::swap(a, b);
}

void orderPair(CString& a, CString& b)
{
    if (a.compare(b.text()) > 0)
        std::swap(a, b);
}

void orderTriple(int& a, int& b, int& c)
{
    orderThree(a, b, c, [](int x, int y) { return x <= y; });
}

void orderTriple(double& a, double& b, double& c)
{
    orderThree(a, b, c, [](double x, double y) { return x <= y; });
}

void orderTriple(CString& a, CString& b, CString& c)
{
    orderThree(a, b, c, stringLessEq);
}

bool orderTriple(MExpression& a, MExpression& b, MExpression& c)
{
    double va = 0;
    double vb = 0;
    double vc = 0;
    // All three are evaluated before anything moves, so a failure leaves the expressions in place.
    if (!a.evaluate(va) || !b.evaluate(vb) || !c.evaluate(vc))
        return false;
    // Order the values with their slots, then move the expressions the same way.
    std::pair<double, MExpression*> x(va, &a), y(vb, &b), z(vc, &c);
    const auto le = [](const std::pair<double, MExpression*>& p,
                       const std::pair<double, MExpression*>& q) { return p.first <= q.first; };
    // Must be taken before orderThree changes x, y and z. Unchanged slots afterwards mean either
    // that the values were already in order or that no pattern matched, and only this flag tells
    // the two apart.
    const bool ordered = le(x, y) && le(y, z);
    orderThree(x, y, z, le);
    if (!ordered && x.second == &a && y.second == &b && z.second == &c)
        return false; // some value compares with nothing
    // The slots point at a, b and c themselves, so all three are copied before the first
    // assignment; otherwise writing a could destroy an expression still to be read.
    const MExpression first = *x.second;
    const MExpression second = *y.second;
    const MExpression third = *z.second;
    a = first;
    b = second;
    c = third;
    return true;
}

void orderQuad(double& a, double& b, double& c, double& d)
{
    orderTriple(a, b, c);
    insertFourth(a, b, c, d, [](double x, double y) { return x < y; });
}

void orderQuad(CString& a, CString& b, CString& c, CString& d)
{
    orderTriple(a, b, c);
    insertFourth(a, b, c, d,
                 [](const CString& x, const CString& y) { return x.compare(y.text()) < 0; });
}

void sortedOrder(int* order, const int* values, int count)
{
    sortedOrderOf(
        order, values, count, [](int x, int y) { return x < y; },
        [](int x, int y) { return x == y; });
}

void sortedOrder(int* order, const double* values, int count)
{
    // Values within the tolerance are not less than each other, so the sort and the tie repair
    // agree on what a tie is.
    sortedOrderOf(
        order, values, count, [](double x, double y) { return !doublesEqual(x, y) && x < y; },
        doublesEqual);
}

void shufflePointerList(CPtrList& list)
{
    const int count = list.count();
    if (count < 2)
        return;
    // The pointers are collected here because the list is emptied before it is refilled in the new
    // order.
    std::vector<void*> items;
    items.reserve(static_cast<size_t>(count));
    for (CPtrList::Position p = list.headPosition(); p;)
        items.push_back(list.next(p));
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<size_t>(i)] = i;
    shuffleIntsOnThread(order.data(), count);
    list.clear();
    for (int i : order)
        list.append(items[static_cast<size_t>(i)]);
}

void shuffleThree(MMathList& a, MMathList& b, MMathList& c)
{
    switch (threadRand() % 6) {
    case 1:
        std::swap(b, c);
        break;
    case 2:
        std::swap(a, b);
        break;
    case 3: { // (b, c, a)
        // The rotation overwrites a first, so its content is kept for the last assignment.
        const MMathList first(a);
        a = b;
        b = c;
        c = first;
        break;
    }
    case 4: { // (c, a, b)
        const MMathList last(c);
        c = b;
        b = a;
        a = last;
        break;
    }
    case 5:
        std::swap(a, c);
        break;
    default:
        break;
    }
}

void shuffleFour(MMathList& a, MMathList& b, MMathList& c, MMathList& d)
{
    // Picks which of the four lists comes first; shuffleThree then arranges the other three, which
    // gives 4 * 6 = 24 outcomes from two draws.
    switch (threadRand() % 4) {
    case 1:
        std::swap(a, b);
        break;
    case 2:
        std::swap(a, c);
        break;
    case 3:
        std::swap(a, d);
        break;
    default:
        break;
    }
    shuffleThree(b, c, d);
}

// The shuffle covers eight slots in every overload, so a flag's position in the array affects
// which flags a given seed clears.
void dropRandomFlags(int maxSet, int& f1, int& f2, int& f3, int& f4)
{
    int u5 = 0, u6 = 0, u7 = 0, u8 = 0;
    int* flags[8] = {&f1, &f2, &f3, &f4, &u5, &u6, &u7, &u8};
    dropFlags(maxSet, flags);
}

void dropRandomFlags(int maxSet, int& f1, int& f2, int& f3, int& f4, int& f5)
{
    int u6 = 0, u7 = 0, u8 = 0;
    int* flags[8] = {&f1, &f2, &f3, &f4, &f5, &u6, &u7, &u8};
    dropFlags(maxSet, flags);
}

void dropRandomFlags(int maxSet, int& f1, int& f2, int& f3, int& f4, int& f5, int& f6, int& f7)
{
    int u8 = 0;
    int* flags[8] = {&f1, &f2, &f3, &f4, &f5, &f6, &f7, &u8};
    dropFlags(maxSet, flags);
}

void dropRandomFlags(int maxSet, int& f1, int& f2, int& f3, int& f4, int& f5, int& f6, int& f7,
                     int& f8)
{
    int* flags[8] = {&f1, &f2, &f3, &f4, &f5, &f6, &f7, &f8};
    dropFlags(maxSet, flags);
}
