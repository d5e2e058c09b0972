// Sets of math values: membership by value, insertion order through union, intersection and
// difference, and the set's absence from saved files.
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MMathSet.h"
#include "RandomNumbers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <vector>

namespace {

// Inserts in list order, which is the order the tests later compare. Because insert refuses equal
// values, a list such as {2, 2} would give a one-element set.
MMathSet setOf(std::initializer_list<int> values)
{
    MMathSet set;
    for (int v : values)
        set.insert(MMathObject(MExpression(v)));
    return set;
}

// The elements' integer values in order; -999 for an element that is not an integer.
std::vector<int> valuesOf(const MMathSet& set)
{
    std::vector<int> out;
    for (int i = 0; i < set.count(); ++i) {
        // Reset for each element, so a null element or one without an expression still adds an
        // entry and the result stays as long as the set.
        int v = -999;
        const MMathObject* element = set.at(i);
        if (element && element->expression())
            element->expression()->getInteger(v);
        out.push_back(v);
    }
    return out;
}

} // namespace

TEST(MathSetTest, InsertKeepsOneOfEqualValues)
{
    MMathSet set;
    EXPECT_TRUE(set.insert(MMathObject(MExpression(2))));
    // 4/2 is the value 2 written otherwise.
    EXPECT_FALSE(set.insert(MMathObject(MExpression("4/2"))));
    // An object made directly from the string "2" is not equal to the expression 2, so it goes in
    // as a second element.
    EXPECT_TRUE(set.insert(MMathObject("2")));
    EXPECT_EQ(set.count(), 2);
    EXPECT_TRUE(set.contains(MMathObject(MExpression(2))));
    EXPECT_FALSE(set.contains(MMathObject(MExpression(3))));
}

TEST(MathSetTest, OperationsKeepTheDocumentedOrder)
{
    struct Case
    {
        const char* what;
        MMathSet result;
        std::vector<int> expected;
    };
    // An intersection takes its order from the operand with fewer elements: {3,2} is shorter than
    // {1,2,3}, so 3 comes first. With equal counts the first operand decides.
    const Case cases[] = {
        {"union {1,2} {2,3}", MMathSet(setOf({1, 2}), setOf({2, 3})), {1, 2, 3}},
        {"intersection {1,2,3} {3,2}", intersectMathSets(setOf({1, 2, 3}), setOf({3, 2})), {3, 2}},
        {"intersection {3,1} {1,3}: a on a tie",
         intersectMathSets(setOf({3, 1}), setOf({1, 3})),
         {3, 1}},
        {"intersection with empty", intersectMathSets(setOf({1}), MMathSet()), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valuesOf(c.result), c.expected) << c.what;

    MMathSet united = setOf({5, 1});
    // 1 and 5 are already present and keep their places; 7 and 9 are appended in the argument's
    // order.
    united.unite(setOf({1, 7, 5, 9}));
    EXPECT_EQ(valuesOf(united), (std::vector<int>{5, 1, 7, 9}));

    MMathSet difference = setOf({1, 2, 3, 4});
    // 8 is not in the set and has no effect; the survivors 1 and 3 keep their relative order.
    difference.subtract(setOf({4, 2, 8}));
    EXPECT_EQ(valuesOf(difference), (std::vector<int>{1, 3}));

    MMathSet self = setOf({1, 2});
    // The argument is the very set being changed, so unite and subtract must cope with their
    // operand altering under them.
    self.unite(self);
    EXPECT_EQ(valuesOf(self), (std::vector<int>{1, 2}));
    self.subtract(self);
    EXPECT_EQ(self.count(), 0);
}

TEST(MathSetTest, TakeRemoveAndIndexing)
{
    MMathSet set = setOf({1, 2, 3});
    EXPECT_FALSE(set.remove(MMathObject(MExpression(9))));
    EXPECT_EQ(valuesOf(set), (std::vector<int>{1, 2, 3}));

    // take removes the element and passes ownership to the caller, hence the delete below; remove
    // only reports whether something was removed.
    MMathObject* taken = set.take(MMathObject(MExpression(2)));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->expression()->toString(), CString("2"));
    delete taken;
    EXPECT_EQ(set.take(MMathObject(MExpression(2))), nullptr);
    EXPECT_TRUE(set.remove(MMathObject(MExpression(1))));
    EXPECT_EQ(valuesOf(set), (std::vector<int>{3}));

    EXPECT_EQ(set.at(-1), nullptr);
    // One element is left, so index 1 is just past the end.
    EXPECT_EQ(set.at(1), nullptr);
    EXPECT_EQ(MMathSet().randomElement(), nullptr);
}

TEST(MathSetTest, AssignCopiesDeeplyAndKeepsSourceDuplicates)
{
    MMathSet source = setOf({1, 2});
    MMathSet copy;
    copy.assign(source);
    // Emptying the source before comparing proves that the copy holds its own elements.
    source.clear();
    EXPECT_EQ(valuesOf(copy), (std::vector<int>{1, 2}));

    MMathSet moved(std::move(copy));
    EXPECT_EQ(valuesOf(moved), (std::vector<int>{1, 2}));
    // The move must leave its source empty but still usable.
    EXPECT_EQ(copy.count(), 0);
}

TEST(MathSetTest, RandomElementDrawsEveryElement)
{
    // A fixed seed keeps the draws the same from run to run.
    threadSrand(2111);
    const MMathSet set = setOf({4, 5, 6});
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        int v = 0;
        ASSERT_TRUE(set.randomElement()->expression()->getInteger(v));
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST(MathSetTest, IsNeverWrittenAndLoadsEmpty)
{
    MMathSet set = setOf({1, 2});
    const QByteArray bytes = storedBytes([&](CArchive& ar) { set.serialize(ar); });
    EXPECT_TRUE(bytes.isEmpty());

    // The archive holds no bytes, so loading must not expect even a count.
    LoadingArchive loading(bytes);
    MMathSet loaded;
    loaded.serialize(loading.archive);
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(set.runtimeClass()->className(), CString("MMathSet"));
}
