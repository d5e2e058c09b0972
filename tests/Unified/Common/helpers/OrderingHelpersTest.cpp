// Ordering of two to four values, sorted order with ties, shuffles and the thinning of flags.
#include "OrderingHelpers.h"
#include "CPtrList.h"
#include "CString.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::string str(const CString& s)
{
    return std::string(s.text());
}

} // namespace

TEST(OrderingHelpers, TriplesOfEveryArrangement)
{
    struct Case
    {
        int a, b, c;
    };
    const Case cases[] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2},  {3, 2, 1},
                          {2, 2, 1}, {1, 2, 2}, {2, 1, 2}, {5, 5, 5}, {-1, 7, -4}};
    for (const Case& c : cases) {
        int a = c.a, b = c.b, x = c.c;
        orderTriple(a, b, x);
        std::vector<int> expected{c.a, c.b, c.c};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ((std::vector<int>{a, b, x}), expected) << c.a << c.b << c.c;
        double da = c.a, db = c.b, dc = c.c;
        orderTriple(da, db, dc);
        EXPECT_EQ((std::vector<double>{da, db, dc}),
                  (std::vector<double>(expected.begin(), expected.end())));
    }
}

TEST(OrderingHelpers, StringsCompareAsUnsignedBytes)
{
    struct Case
    {
        const char *a, *b, *firstAfter, *secondAfter;
    };
    const Case pairs[] = {
        {"B", "a", "B", "a"},               // 0x42 < 0x61: left
        {"abc", "ab", "ab", "abc"},         // the shorter prefix first
        {"\xC3\xA9", "z", "z", "\xC3\xA9"}, // a byte above 0x7F is large, not negative
    };
    for (const Case& c : pairs) {
        CString a(c.a), b(c.b);
        orderPair(a, b);
        EXPECT_EQ(str(a), c.firstAfter);
        EXPECT_EQ(str(b), c.secondAfter);
    }

    struct Quad
    {
        const char *a, *b, *c, *d;
    };
    const Quad quads[] = {{"d", "c", "b", "a"},
                          {"a", "c", "d", "b"},
                          {"b", "c", "d", "a"},
                          {"a", "b", "c", "d"},
                          {"c", "a", "d", "b"}};
    for (const Quad& q : quads) {
        CString a(q.a), b(q.b), c(q.c), d(q.d);
        orderQuad(a, b, c, d);
        EXPECT_EQ(str(a) + str(b) + str(c) + str(d), "abcd") << q.a << q.b << q.c << q.d;
    }
    CString x("b"), y("a"), z("a");
    orderTriple(x, y, z);
    EXPECT_EQ(str(x) + str(y) + str(z), "aab");
}

TEST(OrderingHelpers, QuadOfDoublesKeepsEqualFourthBehind)
{
    const double cases[][4] = {
        {4, 3, 2, 1}, {1, 3, 4, 2}, {2, 3, 4, 1}, {1, 2, 3, 2}, {1, 1, 1, 1}};
    for (const auto& c : cases) {
        double a = c[0], b = c[1], x = c[2], d = c[3];
        orderQuad(a, b, x, d);
        EXPECT_TRUE(a <= b && b <= x && x <= d) << a << b << x << d;
    }
}

TEST(OrderingHelpers, ExpressionsOrderByValueOrNotAtAll)
{
    MExpression a(3), b("1/2"), c(-2);
    ASSERT_TRUE(orderTriple(a, b, c));
    double va = 0, vb = 0, vc = 0;
    ASSERT_TRUE(a.evaluate(va) && b.evaluate(vb) && c.evaluate(vc));
    EXPECT_EQ(va, -2);
    EXPECT_EQ(vb, 0.5);
    EXPECT_EQ(vc, 3);

    MExpression p(5), q("x+1"), r(1);
    const MExpression q0(q);
    EXPECT_FALSE(orderTriple(p, q, r));
    double vp = 0, vr = 0;
    ASSERT_TRUE(p.evaluate(vp) && r.evaluate(vr));
    EXPECT_EQ(vp, 5);
    EXPECT_EQ(vr, 1);
    EXPECT_TRUE(q.isIdentical(q0));
}

TEST(OrderingHelpers, SortedOrderKeepsIndexOrderAmongEquals)
{
    int order[4] = {-1, -1, -1, -1};
    const int ints[] = {5, 3, 5, 1};
    sortedOrder(order, ints, 4);
    EXPECT_EQ((std::vector<int>(order, order + 4)), (std::vector<int>{3, 1, 0, 2}));

    const double doubles[] = {0.1 + 0.2, 0.3, 0.0};
    sortedOrder(order, doubles, 3);
    EXPECT_EQ((std::vector<int>(order, order + 3)), (std::vector<int>{2, 0, 1}));

    const int many[] = {2, 2, 2, 1, 1, 2, 0, 2};
    int manyOrder[8];
    sortedOrder(manyOrder, many, 8);
    EXPECT_EQ((std::vector<int>(manyOrder, manyOrder + 8)),
              (std::vector<int>{6, 3, 4, 0, 1, 2, 5, 7}));

    int untouched[2] = {7, 7};
    sortedOrder(untouched, ints, 0);
    EXPECT_EQ(untouched[0], 7);
}

TEST(OrderingHelpers, ShufflePointerListKeepsItemsAndOneItemLists)
{
    int items[6] = {0, 1, 2, 3, 4, 5};
    CPtrList one;
    one.append(&items[0]);
    shufflePointerList(one);
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.first(), &items[0]);

    std::map<std::vector<int>, int> seen;
    for (int round = 0; round < 200; ++round) {
        CPtrList list;
        for (int& i : items)
            list.append(&i);
        shufflePointerList(list);
        std::vector<int> got;
        for (CPtrList::Position p = list.headPosition(); p;)
            got.push_back(*static_cast<int*>(list.next(p)));
        std::vector<int> sorted = got;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        ++seen[got];
    }
    EXPECT_GT(seen.size(), 50u);
}

TEST(OrderingHelpers, ShuffleThreeAndFourReachEveryPlaceEvenly)
{
    threadSrand(20261216);
    const auto label = [](const MMathList& list) { return str(list.plainText()); };
    std::map<std::string, int> orders;
    std::map<int, int> placeOfFirst;
    const int rounds = 2400;
    for (int round = 0; round < rounds; ++round) {
        MMathList a(MMathObject("a")), b(MMathObject("b")), c(MMathObject("c"));
        shuffleThree(a, b, c);
        ++orders[label(a) + label(b) + label(c)];
        MMathList w(MMathObject("w")), x(MMathObject("x")), y(MMathObject("y")),
            z(MMathObject("z"));
        shuffleFour(w, x, y, z);
        const std::string all = label(w) + label(x) + label(y) + label(z);
        ASSERT_EQ(all.size(), 4u);
        ++placeOfFirst[static_cast<int>(all.find('w'))];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& entry : orders)
        EXPECT_NEAR(entry.second, rounds / 6, rounds / 6 / 4) << entry.first;
    EXPECT_EQ(placeOfFirst.size(), 4u);
    for (const auto& entry : placeOfFirst)
        EXPECT_NEAR(entry.second, rounds / 4, rounds / 4 / 4) << entry.first;
}

TEST(OrderingHelpers, DropRandomFlagsRepeatsForTheSameSeed)
{
    std::vector<int> first, again;
    for (std::vector<int>* kept : {&first, &again}) {
        threadSrand(77);
        for (int round = 0; round < 20; ++round) {
            int f[8] = {1, 1, 1, 1, 1, 1, 1, 1};
            dropRandomFlags(3, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
            kept->insert(kept->end(), f, f + 8);
        }
    }
    EXPECT_EQ(first, again);
}

TEST(OrderingHelpers, DropRandomFlagsClearsOnlySetFlags)
{
    for (int round = 0; round < 50; ++round) {
        int f[8] = {1, 0, 1, 1, 0, 1, 1, 0};
        dropRandomFlags(2, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
        EXPECT_EQ(f[0] + f[2] + f[3] + f[5] + f[6], 2);
        EXPECT_EQ(f[1] + f[4] + f[7], 0);

        int g[5] = {1, 1, 0, 1, 0};
        dropRandomFlags(5, g[0], g[1], g[2], g[3], g[4]);
        EXPECT_EQ((std::vector<int>(g, g + 5)), (std::vector<int>{1, 1, 0, 1, 0}));

        int h[4] = {1, 1, 1, 1};
        dropRandomFlags(0, h[0], h[1], h[2], h[3]);
        EXPECT_EQ(h[0] + h[1] + h[2] + h[3], 0);

        int k[7] = {1, 1, 1, 1, 1, 0, 2};
        dropRandomFlags(2, k[0], k[1], k[2], k[3], k[4], k[5], k[6]);
        EXPECT_EQ((k[0] != 0) + (k[1] != 0) + (k[2] != 0) + (k[3] != 0) + (k[4] != 0) + (k[6] != 0),
                  2);
        EXPECT_EQ(k[5], 0);
    }
}
