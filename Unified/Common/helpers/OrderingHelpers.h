// Small in-place helpers that put two to four values in ascending order, give the sorted order of
// an array, shuffle lists of items and thin out optional question features at random.
#pragma once

class CPtrList;
class CString;
class MExpression;
class MMathList;

// Strings compare byte by byte as unsigned bytes ("B" < "a" < "ab" < "abc"). Expressions compare
// by their numeric value. Nothing here owns anything: the helpers move the caller's values.
//
// Ordering of three, shared by every form (non-strict tests in this order, one move at most):
//   a <= b <= c  nothing          a <= c <= b  swap b, c       b <= a <= c  swap a, b
//   b <= c <= a  rotate (b,c,a)   c <= b <= a  swap a, c       c <= a <= b  rotate (c,a,b)

void orderPair(int& a, int& b);
void orderPair(double& a, double& b);
void orderPair(CString& a, CString& b);

void orderTriple(int& a, int& b, int& c);
void orderTriple(double& a, double& b, double& c);
void orderTriple(CString& a, CString& b, CString& c);
// False, nothing moved, when one of the three has no numeric value (or a value such as NaN that
// compares with nothing).
bool orderTriple(MExpression& a, MExpression& b, MExpression& c);

// The first three ordered, then d inserted before the first value it is strictly smaller than.
void orderQuad(double& a, double& b, double& c, double& d);
void orderQuad(CString& a, CString& b, CString& c, CString& d);

// order[k] = index of the k-th smallest value; equal values keep the order of their indices
// (doubles count as equal under almostEqual with factor 4). Nothing for count <= 0.
void sortedOrder(int* order, const int* values, int count);
void sortedOrder(int* order, const double* values, int count);

// The list's items in a random order (the thread's generator); the items themselves untouched.
void shufflePointerList(CPtrList& list);
// One of the six (twenty-four) orders of the lists with equal chance, from the thread's
// generator. Exchanges move whole lists; rotations copy.
void shuffleThree(MMathList& a, MMathList& b, MMathList& c);
void shuffleFour(MMathList& a, MMathList& b, MMathList& c, MMathList& d);

// Clears randomly chosen set flags (non-zero) until at most maxSet remain set; unset flags are
// never touched, and each set flag has the same chance of being cleared.
void dropRandomFlags(int maxSet, int& f1, int& f2, int& f3, int& f4);
void dropRandomFlags(int maxSet, int& f1, int& f2, int& f3, int& f4, int& f5);
void dropRandomFlags(int maxSet, int& f1, int& f2, int& f3, int& f4, int& f5, int& f6, int& f7);
void dropRandomFlags(int maxSet, int& f1, int& f2, int& f3, int& f4, int& f5, int& f6, int& f7,
                     int& f8);
