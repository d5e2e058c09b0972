/*
 * Draws whole side lengths by rejection and by table lookup. Triangles and rectangles take their
 * sides from one helper that draws a multiple of a step, and a triangle is redrawn until its sides
 * close and its angles pass. Right triangles come from a constant table: one function picks a
 * fitting row, and the scaled variant calls it with a reduced limit, then multiplies the row up.
 */
#include "RandomTriangles.h"

#include "MRectangle.h"
#include "MTriangle.h"
#include "RandomNumbers.h"

#include <QtGlobal>

#include <algorithm>

const int kPythagoreanTriples[kPythagoreanTripleCount][3] = {
    {3, 4, 5},      {5, 12, 13},    {7, 24, 25},    {8, 15, 17},    {9, 40, 41},    {11, 60, 61},
    {12, 35, 37},   {13, 84, 85},   {15, 112, 113}, {16, 63, 65},   {17, 144, 145}, {19, 180, 181},
    {20, 21, 29},   {20, 99, 101},  {21, 220, 221}, {23, 264, 265}, {24, 143, 145}, {25, 312, 313},
    {27, 364, 365}, {28, 45, 53},   {28, 195, 197}, {29, 420, 421}, {31, 480, 481}, {32, 255, 257},
    {33, 56, 65},   {33, 544, 545}, {35, 612, 613}, {36, 77, 85},   {36, 323, 325}, {37, 684, 685},
    {39, 80, 89},   {39, 760, 761}, {40, 399, 401}, {41, 840, 841}, {43, 924, 925}, {44, 117, 125},
    {44, 483, 485}, {48, 55, 73},   {48, 575, 577}, {51, 140, 149}, {52, 165, 173}, {52, 675, 677},
    {56, 783, 785}, {57, 176, 185}, {60, 91, 109},  {60, 221, 229}, {60, 899, 901}, {65, 72, 97}};

namespace {

// Whole triangles drawn before randomTriangle gives up; with a range that admits a triangle of
// the wanted shape the chance of getting this far is nil.
const int kMaxTriangleDraws = 10000;
// Redraws of a zero multiple; a range lo < hi always holds a non-zero value.
const int kMaxZeroRedraws = 1000;

bool strictTriangle(int s1, int s2, int s3)
{
    // The sums are taken in 64 bits, since two large int sides could overflow. Equality is refused
    // too: 50, 50, 100 would be flat.
    const qint64 a = s1, b = s2, c = s3;
    return a + b > c && a < b + c && b < a + c;
}

} // namespace

int randomSideMultiple(int step, int lo, int hi)
{
    // This path can return 0, as with lo = hi = 0; only a real range redraws zero.
    if (lo >= hi)
        return step * lo;
    const qint64 span = qint64(hi) - lo + 1;
    qint64 m = 0;
    for (int draw = 0; m == 0 && draw < kMaxZeroRedraws; ++draw)
        m = lo + threadRand() % span;
    if (m == 0)
        m = hi != 0 ? hi : lo; // lo < hi: not both 0
    return int(step * m);
}

void randomPythagoreanTriple(int* a, int* b, int* c, int maxSide)
{
    // The rows are not sorted by c, so the fitting ones need not be adjacent: they are counted
    // first, then the k-th is found. For maxSide 20 three rows fit, and k = 3 passes over 7, 24,
    // 25 to reach 8, 15, 17.
    int fitting = 0;
    for (const auto& row : kPythagoreanTriples) {
        if (row[2] <= maxSide) // c is the largest side
            ++fitting;
    }
    if (fitting == 0)
        return;
    const int k = fitting > 1 ? threadRand() % fitting + 1 : 1;
    int seen = 0;
    for (const auto& row : kPythagoreanTriples) {
        if (row[2] <= maxSide && ++seen == k) {
            if (a)
                *a = row[0];
            if (b)
                *b = row[1];
            if (c)
                *c = row[2];
            return;
        }
    }
}

void randomScaledPythagoreanTriple(int* a, int* b, int* c, int maxSide)
{
    maxSide = std::max(maxSide, 5);
    int factor = 1;
    if (threadRand() % 100 < 50 && maxSide / 5 >= 2)
        factor = threadRand() % (maxSide / 5) + 1;
    // factor is at most maxSide / 5, so limit stays at least 5.
    const int limit = maxSide / factor;
    int x = 3, y = 4, z = 5; // the row that always fits the limit of at least 5
    randomPythagoreanTriple(&x, &y, &z, limit);
    // The room left under limit allows a second factor: maxSide 100 and factor 4 give limit 25;
    // row 3, 4, 5 has q = 5, and a draw of 3 yields 36, 48, 60.
    const int q = limit / z;
    if (q > 1)
        factor *= threadRand() % q + 1;
    if (a)
        *a = x * factor;
    if (b)
        *b = y * factor;
    if (c)
        *c = z * factor;
}

MPolygon* randomTriangle(int minSide, int maxSide, int step, CString name, double minAngle)
{
    step = std::max(step, 1);
    const int lo = minSide / step;
    const int hi = maxSide / step;
    for (int draw = 0; draw < kMaxTriangleDraws; ++draw) {
        const int s1 = randomSideMultiple(step, lo, hi);
        const int s2 = randomSideMultiple(step, lo, hi);
        const int s3 = randomSideMultiple(step, lo, hi);
        if (!strictTriangle(s1, s2, s3))
            continue;
        // The third length drawn lies along the x axis.
        auto* triangle = new MTriangle(s3, s1, s2, 0, name);
        if (!triangle->hasExtremeAngle(minAngle, minAngle))
            return triangle;
        // A rejected triangle is still owned here, so it is freed before the next draw.
        delete triangle;
    }
    return nullptr;
}

MRectangle* randomRectangle(int minSide, int maxSide, int step, CString name)
{
    step = std::max(step, 1);
    const int lo = minSide / step;
    const int hi = maxSide / step;
    const int height = randomSideMultiple(step, lo, hi);
    const int width = randomSideMultiple(step, lo, hi);
    return new MRectangle(height, width, name);
}
