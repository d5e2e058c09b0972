// Expression nodes: construction states, deep copies and moves, in-place rewrites, display
// codes, the child list, and the structural arithmetic builders.
#include "MExpression.h"
#include "MNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

MExpression letter(char c)
{
    // Exponent 1 and no explicit coefficient, the same form that isLetter compares against.
    return MExpression(MTerm(c, 1));
}

// A node of the kind over copies of the operands, as the rewrites build them.
MExpression node(int kind, const MExpression& a, const MExpression& b)
{
    // The operands are copied to the heap because the new node owns the pointers it is given and
    // deletes them. Passing the address of a caller's object would end in a delete of stack
    // memory.
    return MExpression(kind, new MExpression(a), new MExpression(b));
}

MExpression unary(int kind, const MExpression& a)
{
    // The null stands for the absent second operand.
    return MExpression(kind, new MExpression(a), nullptr);
}

// A null pointer is simply no match, so the result of an out-of-range at() can be passed in and
// fails the expectation instead of crashing.
bool isLetter(const MExpression* e, char c)
{
    return e && e->kind == MExpression::TermLeaf && e->term == MTerm(c, 1);
}

bool isNumber(const MExpression* e, int n)
{
    return e && e->equalsInteger(n);
}

} // namespace

// ---- Construction ----

TEST(ExpressionNodesTest, ConstructorsSetKindAndState)
{
    struct Case
    {
        const char* what;
        MExpression e;
        int kind;
        int state;
    };
    // Plain numbers start in state 851, while terms and MNumber values start in 850. Infinity and
    // NaN turn into the Invalid kind. 10^400 is beyond the largest double, about 1.8 * 10^308, so
    // pow already returns infinity for that row.
    const Case cases[] = {
        {"default", MExpression(), MExpression::TermLeaf, 851},
        {"int", MExpression(7), MExpression::TermLeaf, 851},
        {"long", MExpression(7L), MExpression::TermLeaf, 851},
        {"double", MExpression(2.5), MExpression::TermLeaf, 851},
        {"term", MExpression(MTerm('x', 2)), MExpression::TermLeaf, 850},
        {"number", MExpression(MNumber(3, 4, false, false)), MExpression::TermLeaf, 850},
        {"infinite double", MExpression(std::numeric_limits<double>::infinity()),
         MExpression::Invalid, 850},
        {"NaN", MExpression(std::nan("")), MExpression::Invalid, 850},
        {"overflowed double", MExpression(std::pow(10.0, 400)), MExpression::Invalid, 850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.e.kind, c.kind);
        EXPECT_EQ(c.e.state, c.state);
        EXPECT_EQ(c.e.quotientStyle, 101);
        EXPECT_EQ(c.e.productSignStyle, 201);
        EXPECT_EQ(c.e.negativeNumberStyle, 302);
        EXPECT_EQ(c.e.imaginaryStyle, 402);
        EXPECT_EQ(c.e.angleUnit, 90);
        EXPECT_EQ(c.e.extentValid, 0);
        EXPECT_EQ(c.e.children.count(), 0);
    }
    // A default node is the number zero, not an Invalid one.
    EXPECT_TRUE(MExpression().equalsInteger(0));
    EXPECT_TRUE(MExpression(-99).equalsInteger(-99)); // just an integer, not the invalid kind
    EXPECT_TRUE(MExpression(4.0).equalsInteger(4));
    EXPECT_TRUE(MExpression(2.5).isDecimalLeaf());
}

TEST(ExpressionNodesTest, LongBeyondInt32KeepsItsMagnitude)
{
    // 5000000000 is above the int limit of 2147483647. Cut to 32 bits it would become 705032704,
    // which still looks like a plausible number, so the magnitude is compared.
    const MExpression big(5000000000L);
    EXPECT_EQ(big.kind, MExpression::TermLeaf);
    EXPECT_DOUBLE_EQ(big.term.coefficient().toDouble(), 5e9);
    EXPECT_TRUE(MExpression(-7L).equalsInteger(-7));
}

TEST(ExpressionNodesTest, KindConstructorTakesOwnershipInOrder)
{
    // A quotient is used because its operands cannot be swapped without changing the value.
    const MExpression q = node(MExpression::Quotient, letter('a'), letter('b'));
    EXPECT_EQ(q.kind, MExpression::Quotient);
    EXPECT_EQ(q.state, 850);
    ASSERT_EQ(q.children.count(), 2);
    EXPECT_TRUE(isLetter(q.children.at(0), 'a'));
    EXPECT_TRUE(isLetter(q.children.at(1), 'b'));
}

// ---- Copying and moving ----

TEST(ExpressionNodesTest, CopyIsDeepAndKeepsCacheStateAndCodes)
{
    // The bare 2 becomes a number leaf through the int constructor. The power gives the tree a
    // second level, which the depth checks below need.
    MExpression source =
        node(MExpression::Sum, letter('x'), node(MExpression::Power, letter('y'), 2));
    // The cache, the state and the codes are set to values a new node does not have, so a copy
    // that rebuilt the node instead of carrying them over would be noticed.
    source.extentValid = 1;
    source.cachedExtent = MExtent(120, 240, 60);
    source.state = 852;
    source.quotientStyle = 102;
    source.angleUnit = 91;

    MExpression copy(source);
    EXPECT_TRUE(copy.isIdentical(source));
    EXPECT_EQ(copy.extentValid, 1);
    EXPECT_EQ(copy.cachedExtent.width(), 120);
    EXPECT_EQ(copy.cachedExtent.descent(), 60);
    EXPECT_EQ(copy.state, 852);
    EXPECT_EQ(copy.quotientStyle, 102);
    EXPECT_EQ(copy.angleUnit, 91);
    // Different addresses on both levels show that the copy shares no child with its source.
    EXPECT_NE(copy.children.at(0), source.children.at(0));
    EXPECT_NE(copy.children.at(1)->children.at(0), source.children.at(1)->children.at(0));

    // Turns the exponent of the copy from 2 into -2. A shared node would change in the source as
    // well, and the two would still be identical.
    copy.children.at(1)->children.at(1)->term.negate();
    EXPECT_FALSE(copy.isIdentical(source));
}

TEST(ExpressionNodesTest, CopyAssignmentReplacesChildrenButCopyToAppends)
{
    const MExpression ab = node(MExpression::Product, letter('a'), letter('b'));
    MExpression target = node(MExpression::Sum, letter('x'), letter('y'));
    target = ab;
    ASSERT_EQ(target.children.count(), 2);
    EXPECT_TRUE(target.isIdentical(ab));

    // copyTo sets the kind but does not empty the target first: x, y gain a, b and make four
    // children under Product. A caller that wants a plain replacement has to use assignment or
    // start from an empty node.
    MExpression appended = node(MExpression::Sum, letter('x'), letter('y'));
    ab.copyTo(appended);
    EXPECT_EQ(appended.kind, MExpression::Product);
    ASSERT_EQ(appended.children.count(), 4);
    EXPECT_TRUE(isLetter(appended.children.at(0), 'x'));
    EXPECT_TRUE(isLetter(appended.children.at(3), 'b'));
}

TEST(ExpressionNodesTest, MoveLeavesSourceEmpty)
{
    MExpression source = node(MExpression::Sum, letter('x'), letter('y'));
    // The list has inline room for two entries, so the third child forces a heap block. Moving
    // then has to hand over that block, and both nodes would delete the same children if the
    // source kept its entries.
    source.children.append(new MExpression(3)); // a heap block, not the inline room
    MExpression moved(std::move(source));
    EXPECT_EQ(moved.children.count(), 3);
    EXPECT_EQ(source.children.count(), 0);

    MExpression assigned;
    // The target is a default leaf with no children, and the three entries pass on a second time.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.kind, MExpression::Sum);
    EXPECT_EQ(assigned.children.count(), 3);
    EXPECT_EQ(moved.children.count(), 0);
    // The moved-from nodes are destroyed at scope end; a double delete would show under ASan.
}

// A node without children or object takes the source over directly, a node with children the
// general way: both leave the same node, and a source emptied the same way.
TEST(ExpressionNodesTest, MoveAssignmentGivesTheSameResultIntoAnyTarget)
{
    const MExpression leafTarget(7);
    // The two targets select the two ways of moving: the leaf has nothing to release, the product
    // has children that must go first.
    const MExpression treeTarget = node(MExpression::Product, letter('a'), letter('b'));
    // The rows cover a heap child list, a leaf whose content is its term, and a node whose two
    // children fit the inline room. The last one is a Product node in spite of its label, because
    // operator* does not merge terms.
    const struct
    {
        const char* name;
        MExpression source;
    } sources[] = {
        {"sum with a heap child list",
         [] {
             // Built in a lambda called on the spot, since appending the third child needs a
             // variable that can be changed.
             MExpression sum = node(MExpression::Sum, letter('x'), letter('y'));
             sum.children.append(new MExpression(3));
             return sum;
         }()},
        {"letter leaf", letter('z')},
        {"product leaf", MExpression(MTerm('x', 2)) * MExpression(MTerm('y', 1))},
    };
    for (const auto& c : sources) {
        for (const MExpression* start : {&leafTarget, &treeTarget}) {
            MExpression target(*start);
            // Moves from a copy, so that c.source stays whole for the second target and as the
            // reference in the checks.
            MExpression source(c.source);
            // The codes are set after copying, so their arrival in the target shows that the move
            // carries them and does not keep those of the target.
            source.quotientStyle = MExpression::QuotientInline;
            source.state = MExpression::Factored;
            target = std::move(source);
            EXPECT_TRUE(target.isIdentical(c.source)) << c.name;
            EXPECT_EQ(target.quotientStyle, MExpression::QuotientInline) << c.name;
            EXPECT_EQ(target.state, MExpression::Factored) << c.name;
            EXPECT_EQ(target.children.count(), c.source.children.count()) << c.name;
            // The emptied source keeps its kind and codes and owns nothing.
            EXPECT_EQ(source.kind, c.source.kind) << c.name;
            EXPECT_EQ(source.children.count(), 0) << c.name;
            // The term has to be emptied too. For the letter leaf it is the only content, and the
            // child count alone would not show it.
            EXPECT_EQ(source.term.variables().count(), 0) << c.name;
            EXPECT_EQ(source.quotientStyle, MExpression::QuotientInline) << c.name;
        }
    }
}

// Rewrites assign a node one of its own descendants; the source must not be deleted before it
// is read.
TEST(ExpressionNodesTest, AssigningOwnDescendantDoesNotUseFreedNodes)
{
    // Builds (a * b) + c. The source of the assignment is a child of the target, so deleting the
    // old children first would destroy a * b before it is copied.
    MExpression tree =
        node(MExpression::Sum, node(MExpression::Product, letter('a'), letter('b')), letter('c'));
    tree = *tree.children.at(0);
    EXPECT_EQ(tree.kind, MExpression::Product);
    EXPECT_TRUE(isLetter(tree.children.at(1), 'b'));

    MExpression other = node(MExpression::Sum, node(MExpression::Power, letter('x'), 2), 1);
    // The same hazard for a move: the power must be detached from the old child list before that
    // list is deleted.
    other = std::move(*other.children.at(0));
    EXPECT_EQ(other.kind, MExpression::Power);
    EXPECT_TRUE(isLetter(other.children.at(0), 'x'));

    MExpression deep = node(MExpression::Sum, unary(MExpression::AbsoluteValue, letter('z')), 1);
    // Here the source is two levels down, below the absolute value. Both the sum and the absolute
    // value go away, while z has to survive them.
    deep.takeOver(*deep.children.at(0)->children.at(0));
    EXPECT_TRUE(isLetter(&deep, 'z'));
}

TEST(ExpressionNodesTest, TakeOverAndHoistChild)
{
    MExpression target = node(MExpression::Sum, letter('a'), letter('b'));
    MExpression source = node(MExpression::Quotient, letter('p'), letter('q'));
    source.quotientStyle = 102;
    // Marks the cached extent of the source as valid. takeOver carries that mark along, so the
    // target needs no new measurement for content that has not changed.
    source.extentValid = 1;
    target.takeOver(source);
    EXPECT_EQ(target.kind, MExpression::Quotient);
    EXPECT_EQ(target.quotientStyle, 102);
    EXPECT_EQ(target.extentValid, 1);
    EXPECT_TRUE(isLetter(target.children.at(1), 'q'));
    // The source belongs to the caller and can live on the stack, so takeOver may take its content
    // but never the node itself.
    EXPECT_EQ(source.children.count(), 0); // emptied, not deleted

    MExpression abs = unary(MExpression::AbsoluteValue, node(MExpression::Power, letter('x'), 3));
    // Replaces the node by its child: |x^3| becomes x^3. This suits rewrites where the wrapper has
    // been found needless.
    abs.hoistChild(0);
    EXPECT_EQ(abs.kind, MExpression::Power);
    EXPECT_TRUE(isNumber(abs.children.at(1), 3));
    // The power has only two children, so index 5 must leave it untouched and not reset it.
    abs.hoistChild(5); // out of range: nothing
    EXPECT_EQ(abs.kind, MExpression::Power);
}

TEST(ExpressionNodesTest, ResetKeepsDisplayCodes)
{
    MExpression e = node(MExpression::Product, letter('a'), letter('b'));
    e.productSignStyle = 202;
    e.extentValid = 1;
    e.state = 851;
    // Reset drops the content together with what was derived from it, the state and the cached
    // extent. The display codes are settings and stay, so a node refilled afterwards is still
    // shown the same way.
    e.reset();
    EXPECT_EQ(e.kind, MExpression::Invalid);
    EXPECT_EQ(e.state, 850);
    EXPECT_EQ(e.extentValid, 0);
    EXPECT_EQ(e.children.count(), 0);
    EXPECT_EQ(e.productSignStyle, 202);
}

TEST(ExpressionNodesTest, SetKindAndSetState)
{
    MExpression e = node(MExpression::Sum, letter('a'), letter('b'));
    e.state = 851;
    // setKind reports whether the kind changed. Setting the present kind keeps the state, so
    // repeated calls do not throw away a finished simplification.
    EXPECT_FALSE(e.setKind(MExpression::Sum));
    EXPECT_EQ(e.state, 851);
    // A real change puts the state back to 850, because what was established for a sum does not
    // hold for a product.
    EXPECT_TRUE(e.setKind(MExpression::Product));
    EXPECT_EQ(e.state, 850);

    // With 1 as second argument the state goes down to the children and into their terms as well.
    // 852 leaves the terms simplified, and 850 below puts them back to state 45.
    e.setState(852, 1);
    EXPECT_EQ(e.state, 852);
    EXPECT_EQ(e.children.at(1)->state, 852);
    EXPECT_TRUE(e.children.at(1)->term.isSimplified());
    e.setState(850, 1);
    EXPECT_EQ(e.children.at(0)->term.state(), 45);
    // With 0 only the top node changes, so the term of the child still reads 45.
    e.setState(851, 0);
    EXPECT_EQ(e.children.at(0)->term.state(), 45);
}

TEST(ExpressionNodesTest, DisplayOptionsReachEveryNodeUnlessAskedNot)
{
    struct Case
    {
        int code;
        // A pointer to member lets one loop check a different field for each code. The code alone
        // selects the field, as the groups of numbers do not overlap.
        int MExpression::*field;
    };
    const Case cases[] = {
        {102, &MExpression::quotientStyle},
        {203, &MExpression::productSignStyle},
        {301, &MExpression::negativeNumberStyle},
        {401, &MExpression::imaginaryStyle},
        {91, &MExpression::angleUnit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The node checked below is the 2 inside the product, two levels down, so reaching just
        // the direct children would not be enough.
        MExpression e = node(MExpression::Sum, node(MExpression::Product, letter('a'), 2), 1);
        e.setDisplayOption(c.code);
        EXPECT_EQ(e.*c.field, c.code);
        EXPECT_EQ(e.children.at(0)->children.at(1)->*c.field, c.code);

        MExpression only = node(MExpression::Sum, letter('a'), 1);
        // A second argument of 1 limits the option to the top node.
        only.setDisplayOption(c.code, 1);
        EXPECT_EQ(only.*c.field, c.code);
        EXPECT_NE(only.children.at(0)->*c.field, c.code);
    }

    MExpression e = node(MExpression::Quotient, letter('a'), 2);
    const MExpression before(e);
    // Most of these lie next to an accepted code: 89 and 92 around the angle units, 303 just past
    // 302, 403 just past 402. An unknown code must change no field rather than be stored in the
    // nearest one.
    for (int ignored : {95, 100, 104, 204, 303, 403, 89, 92, 0, -1})
        e.setDisplayOption(ignored);
    EXPECT_EQ(e.quotientStyle, before.quotientStyle);
    EXPECT_EQ(e.productSignStyle, before.productSignStyle);
    EXPECT_EQ(e.negativeNumberStyle, before.negativeNumberStyle);
    EXPECT_EQ(e.imaginaryStyle, before.imaginaryStyle);
    EXPECT_EQ(e.angleUnit, before.angleUnit);
}

TEST(ExpressionNodesTest, InvalidateCacheClearsEveryNode)
{
    MExpression e = node(MExpression::Sum, letter('a'), 1);
    e.extentValid = 1;
    e.children.at(0)->extentValid = 1;
    // A width other than zero lets the last check tell that the extent itself is wiped, not just
    // its valid flag.
    e.children.at(0)->cachedExtent = MExtent(5, 6, 1);
    e.invalidateCache();
    EXPECT_EQ(e.extentValid, 0);
    EXPECT_EQ(e.children.at(0)->extentValid, 0);
    EXPECT_EQ(e.children.at(0)->cachedExtent.width(), 0);
}

// ---- The child list ----

TEST(ExpressionNodesTest, NodeListGrowsFromInlineRoomByFour)
{
    MNodeList list;
    EXPECT_EQ(list.capacity(), 2);
    // The entries are stack objects, which works because this list stores pointers and does not
    // delete them when it is cleared.
    MExpression items[7];
    for (MExpression& item : items)
        list.append(&item);
    EXPECT_EQ(list.count(), 7);
    EXPECT_EQ(list.capacity(), 10); // 2, then 6, then 10
    EXPECT_EQ(list.at(6), &items[6]);
    // One past the end and a negative index both give null, which the helpers above rely on.
    EXPECT_EQ(list.at(7), nullptr);
    EXPECT_EQ(list.at(-1), nullptr);

    list.reserve(20);
    EXPECT_EQ(list.capacity(), 20);
    // Asking for less than the present capacity does nothing. Reserve never shrinks the list.
    list.reserve(3);
    EXPECT_EQ(list.capacity(), 20);

    MNodeList copy(list);
    EXPECT_EQ(copy.count(), 7);
    EXPECT_EQ(copy.at(3), &items[3]);
    MNodeList assigned;
    // assign makes room for exactly the seven entries, not for the ten that growth by four had
    // reached.
    assigned.assign(list);
    EXPECT_EQ(assigned.capacity(), 7);

    MNodeList moved(std::move(copy));
    EXPECT_EQ(moved.count(), 7);
    // After losing its heap block the source falls back to its inline room of two, so it is a
    // usable empty list again.
    EXPECT_EQ(copy.count(), 0);
    EXPECT_EQ(copy.capacity(), 2);

    // One entry still sits in the inline room, which is part of the list object. Such a move must
    // copy the entry, since a pointer to that room would refer to the old object.
    MNodeList small;
    small.append(&items[0]);
    MNodeList movedSmall(std::move(small));
    EXPECT_EQ(movedSmall.at(0), &items[0]);
    EXPECT_EQ(small.count(), 0);

    list.clear(); // the list never owns stack items
    assigned.clear();
    moved.clear();
    movedSmall.clear();
}

// Lists outgrow the pooled block sizes (past 34 entries) and keep every entry on the way; a
// node with such a list copies and deletes whole.
TEST(ExpressionNodesTest, LongChildListsKeepTheirEntries)
{
    const int n = 50;
    MExpression sum;
    sum.kind = MExpression::Sum;
    for (int i = 0; i < n; ++i) {
        sum.children.append(new MExpression(i));
        ASSERT_EQ(sum.children.count(), i + 1);
        // Looks at all entries again after each append, so a block change that loses or shifts one
        // is reported at the size where it happens.
        for (int k = 0; k <= i; ++k)
            ASSERT_TRUE(sum.children.at(k)->equalsInteger(k)) << i << " " << k;
    }
    MExpression copy(sum);
    ASSERT_EQ(copy.children.count(), n);
    for (int k = 0; k < n; ++k) {
        EXPECT_NE(copy.children.at(k), sum.children.at(k));
        EXPECT_TRUE(copy.children.at(k)->equalsInteger(k)) << k;
    }
    EXPECT_TRUE(copy.isIdentical(sum));
    // removeAt detaches the entry without deleting it, so the pointer is fetched first and deleted
    // here. deleteAt does both.
    MExpression* first = copy.children.at(0);
    ASSERT_TRUE(copy.children.removeAt(0));
    delete first; // no longer owned by the copy
    // With 0 gone, 49 entries hold 1 to 49, and index n - 2 = 48 is the last. Deleting it leaves 1
    // to 48, so the last value is n - 2 again.
    ASSERT_TRUE(copy.children.deleteAt(n - 2));
    ASSERT_EQ(copy.children.count(), n - 2);
    EXPECT_TRUE(copy.children.at(0)->equalsInteger(1));
    EXPECT_TRUE(copy.children.last()->equalsInteger(n - 2));
}

TEST(ExpressionNodesTest, NodeListEditsKeepOrder)
{
    MExpression a(1), b(2), c(3), d(4);
    MNodeList list;
    for (MExpression* e : {&a, &b, &c, &d})
        list.append(e);

    // The entries that were passed over keep their own order. Swapping the first and third would
    // give c b a d instead.
    list.moveToFront(2); // c a b d
    EXPECT_EQ(list.at(0), &c);
    EXPECT_EQ(list.at(1), &a);
    EXPECT_EQ(list.at(3), &d);
    list.moveToFront(9);
    EXPECT_EQ(list.at(0), &c);

    // Entries are found by address, so the second call finds nothing and returns false.
    EXPECT_TRUE(list.removeValue(&a)); // c b d
    EXPECT_FALSE(list.removeValue(&a));
    EXPECT_EQ(list.at(1), &b);
    // Returns the entry it displaced, so that a caller who owns it can still delete it. Index 3 is
    // past the end of three entries and gives null.
    EXPECT_EQ(list.replaceAt(1, &a), &b); // c a d
    EXPECT_EQ(list.replaceAt(3, &b), nullptr);
    // clearAt leaves an empty place and does not shift the rest, which is why index 2 still means
    // d in the next call. compact then closes both gaps.
    list.clearAt(0);
    list.clearAt(2);
    list.compact();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0), &a);
    EXPECT_TRUE(list.removeAt(0));
    EXPECT_FALSE(list.removeAt(0));
}

TEST(ExpressionNodesTest, SpliceChildrenReplacesEntryByGrandchildren)
{
    MExpression sum =
        node(MExpression::Sum, letter('a'), node(MExpression::Sum, letter('b'), letter('c')));
    sum.children.append(new MExpression(letter('d')));
    // The pointer is saved before the splice, because afterwards the list no longer refers to the
    // inner sum and it could not be deleted.
    MExpression* inner = sum.children.at(1);
    sum.children.spliceChildren(1);
    ASSERT_EQ(sum.children.count(), 4);
    EXPECT_TRUE(isLetter(sum.children.at(1), 'b'));
    EXPECT_TRUE(isLetter(sum.children.at(2), 'c'));
    EXPECT_TRUE(isLetter(sum.children.at(3), 'd'));
    // The inner sum still lists its children; the caller clears and deletes the shell.
    EXPECT_EQ(inner->children.count(), 2);
    // b and c now belong to the outer sum. Deleting the shell while it still lists them would
    // delete them there too, so its list is emptied first. clear only forgets pointers.
    inner->children.clear();
    delete inner;

    MExpression* leaf = sum.children.at(0);
    sum.children.spliceChildren(0); // no children: the entry just goes
    EXPECT_EQ(sum.children.count(), 3);
    // The spliced entry is detached, not deleted, so it has to be freed here.
    delete leaf;
}

TEST(ExpressionNodesTest, ToProductNegateAndUnitFactors)
{
    // The product of no factors is 1, made as a new node that the caller owns.
    MNodeList empty;
    MExpression* one = empty.toProduct();
    EXPECT_TRUE(isNumber(one, 1));
    delete one;

    MNodeList single;
    MExpression x = letter('x');
    single.append(&x);
    // A single factor is returned as it is, without a Product around it. The result is then the
    // entry itself and must not be deleted as a separate node.
    EXPECT_EQ(single.toProduct(), &x);
    single.clear();

    MNodeList factors;
    factors.append(new MExpression(letter('a')));
    factors.append(new MExpression(letter('b')));
    MExpression* product = factors.toProduct();
    EXPECT_EQ(product->kind, MExpression::Product);
    EXPECT_EQ(product->children.at(1), factors.at(1));
    // The product holds the same pointers as the list, so the list has to let go of them before
    // the product deletes them.
    factors.clear();
    delete product;

    // The sign goes into a term leaf where there is one: x^2 * 3 becomes x^2 * -3 with no extra
    // factor, although the leaf is not first.
    MExpression withTerm = node(MExpression::Product, node(MExpression::Power, letter('x'), 2), 3);
    withTerm.children.negate();
    EXPECT_TRUE(isNumber(withTerm.children.at(1), -3));
    MExpression withoutTerm = node(MExpression::Product, unary(MExpression::Sine, letter('x')),
                                   unary(MExpression::Cosine, letter('x')));
    // Neither sine nor cosine is a term leaf that could take the sign, so a factor -1 is put in
    // front and the count rises from two to three.
    withoutTerm.children.negate();
    ASSERT_EQ(withoutTerm.children.count(), 3);
    EXPECT_TRUE(isNumber(withoutTerm.children.at(0), -1));

    // The factors are 1, x^0, 0^0 and y. The first two go as units, and 0^0 and y remain.
    MExpression units = node(MExpression::Product, 1, node(MExpression::Power, letter('x'), 0));
    units.children.append(new MExpression(node(MExpression::Power, 0, 0)));
    units.children.append(new MExpression(letter('y')));
    EXPECT_TRUE(units.children.removeUnitFactors());
    ASSERT_EQ(units.children.count(), 2); // 0^0 is not judged here
    EXPECT_EQ(units.children.at(0)->kind, MExpression::Power);
    EXPECT_TRUE(isLetter(units.children.at(1), 'y'));
    // The result tells whether something was removed, so a second pass over the same list returns
    // false.
    EXPECT_FALSE(units.children.removeUnitFactors());

    // x^1 becomes x, while y^2 keeps its node because its exponent is not 1.
    MExpression powers = node(MExpression::Product, node(MExpression::Power, letter('x'), 1),
                              node(MExpression::Power, letter('y'), 2));
    EXPECT_TRUE(powers.children.unwrapFirstPowers());
    EXPECT_TRUE(isLetter(powers.children.at(0), 'x'));
    EXPECT_EQ(powers.children.at(1)->kind, MExpression::Power);
    EXPECT_FALSE(powers.children.unwrapFirstPowers());
}

// ---- Arithmetic builders ----

TEST(ExpressionNodesTest, BinaryBuildersMakeRawNodesOverCopies)
{
    const MExpression a = letter('a');
    const MExpression b = letter('b');
    struct Case
    {
        const char* what;
        MExpression result;
        int kind;
    };
    const Case cases[] = {
        {"a+b", a + b, MExpression::Sum},
        {"a*b", a * b, MExpression::Product},
        {"a/b", a / b, MExpression::Quotient},
        {"a^b", a ^ b, MExpression::Power},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result.kind, c.kind);
        EXPECT_EQ(c.result.state, 850);
        ASSERT_EQ(c.result.children.count(), 2);
        EXPECT_TRUE(isLetter(c.result.children.at(0), 'a'));
        EXPECT_TRUE(isLetter(c.result.children.at(1), 'b'));
    }

    // There is no node kind for a difference: a - b is the sum of a and the product -1 * b. Code
    // that looks for subtraction has to look for that factor.
    const MExpression diff = a - b;
    EXPECT_EQ(diff.kind, MExpression::Sum);
    const MExpression* negated = diff.children.at(1);
    ASSERT_EQ(negated->kind, MExpression::Product);
    EXPECT_TRUE(isNumber(negated->children.at(0), -1));
    EXPECT_EQ(negated->children.at(0)->state, 851);
    EXPECT_TRUE(isLetter(negated->children.at(1), 'b'));

    // The builders do no arithmetic. x + 0 keeps its zero, and in (a + b) + 3 the inner sum stays
    // a child of its own until the simplifier runs.
    const MExpression xPlusZero = letter('x') + MExpression(0);
    EXPECT_TRUE(isNumber(xPlusZero.children.at(1), 0));
    const MExpression nested = (a + b) + MExpression(3);
    EXPECT_EQ(nested.children.at(0)->kind, MExpression::Sum);
}

TEST(ExpressionNodesTest, BuildersUseDefaultDisplayCodes)
{
    MExpression a = letter('a');
    // The operand gets unusual codes to show that a builder does not pass them up to the node it
    // makes.
    a.quotientStyle = 102;
    a.productSignStyle = 203;
    const MExpression q = a / letter('b');
    EXPECT_EQ(q.quotientStyle, 101);
    EXPECT_EQ(q.productSignStyle, 201);
    EXPECT_EQ(q.children.at(0)->quotientStyle, 102); // the operand copy keeps its own

    MExpression r;
    // The index is the first child and the radicand the second.
    makeRoot(r, 3, letter('x'));
    EXPECT_EQ(r.kind, MExpression::Root);
    EXPECT_TRUE(isNumber(r.children.at(0), 3));
    EXPECT_EQ(r.state, 850);
    // The output is used again while it still holds the cube root. Its old children have to be
    // replaced, or the index read next would still be 3.
    makeSquareRoot(r, letter('y'));
    EXPECT_TRUE(isNumber(r.children.at(0), 2));
    EXPECT_TRUE(isLetter(r.children.at(1), 'y'));
    // Output and operand are the same node here, so the operand must be copied before the output
    // is emptied.
    makeAbsoluteValue(r, r); // the operand may be the output itself
    EXPECT_EQ(r.kind, MExpression::AbsoluteValue);
    EXPECT_EQ(r.children.at(0)->kind, MExpression::Root);
    makeFunctionNode(r, MExpression::Tangent, letter('t'));
    EXPECT_EQ(r.kind, MExpression::Tangent);
    EXPECT_EQ(r.children.count(), 1);
}

TEST(ExpressionNodesTest, CompoundAssignmentsWorkInPlace)
{
    MExpression x = letter('x');
    const MExpression* address = &x;
    // The first *= wraps x in a product and the second appends to it. The result is one product of
    // x, y and z, not a product inside a product.
    x *= letter('y');
    x *= letter('z');
    EXPECT_EQ(&x, address);
    ASSERT_EQ(x.kind, MExpression::Product);
    ASSERT_EQ(x.children.count(), 3);
    EXPECT_TRUE(isLetter(x.children.at(0), 'x'));
    EXPECT_TRUE(isLetter(x.children.at(2), 'z'));
    EXPECT_EQ(x.state, 850);

    MExpression xy = letter('x') * letter('y');
    // Only the left side is extended. A product on the right is added as one factor, giving x, y
    // and (u * v).
    xy *= letter('u') * letter('v');
    ASSERT_EQ(xy.children.count(), 3);
    EXPECT_EQ(xy.children.at(2)->kind, MExpression::Product);

    MExpression self = letter('s');
    self.quotientStyle = 102;
    // The right side is the node being changed, so its copy has to be taken before the node turns
    // into a product. The node keeps its own display code 102 here.
    self *= self;
    ASSERT_EQ(self.children.count(), 2);
    EXPECT_TRUE(isLetter(self.children.at(1), 's'));
    EXPECT_EQ(self.quotientStyle, 102);

    MExpression sum = letter('x');
    sum.quotientStyle = 102;
    // Unlike *=, this leaves the sum with the default code 101 in place of the 102 set before.
    sum += letter('y');
    EXPECT_EQ(sum.kind, MExpression::Sum);
    EXPECT_TRUE(isLetter(sum.children.at(0), 'x'));
    EXPECT_EQ(sum.quotientStyle, 101);

    MExpression diff = letter('x');
    diff -= letter('y');
    EXPECT_EQ(diff.children.at(1)->kind, MExpression::Product);
    MExpression quotient = letter('x');
    // The operand is again the target itself, and both children must still come out as x.
    quotient /= quotient;
    EXPECT_EQ(quotient.kind, MExpression::Quotient);
    EXPECT_TRUE(isLetter(quotient.children.at(1), 'x'));
}

// ---- Options of the algebra ----

TEST(ExpressionNodesTest, SimplifyOptionsDefaultsAndOperationAdjustments)
{
    using Values = std::vector<int>;
    // Reads the options into a vector by index, so one comparison covers all ten and a failure
    // prints them together.
    const auto values = [](const MSimplifyOptions& o) {
        Values out;
        for (int i = 0; i < MSimplifyOptions::Count; ++i)
            out.push_back(o.option(i));
        return out;
    };
    EXPECT_EQ(values(MSimplifyOptions()), (Values{1, 0, 0, 1, 0, -1, 0, 1, 1, 1}));
    struct Case
    {
        int operation;
        Values expected;
    };
    // Compared with the defaults, 600 and 640 change nothing, and 607 changes options 0, 1, 2, 4
    // and 6. 641, 647 and 670 clear options 7 and 8, 671 clears 9 as well, and 672 clears 3 on top
    // of that.
    const Case cases[] = {
        {607, {0, 1, 1, 1, 600, -1, 1, 1, 1, 1}}, {641, {1, 0, 0, 1, 0, -1, 0, 0, 0, 1}},
        {647, {1, 0, 0, 1, 0, -1, 0, 0, 0, 1}},   {670, {1, 0, 0, 1, 0, -1, 0, 0, 0, 1}},
        {671, {1, 0, 0, 1, 0, -1, 0, 0, 0, 0}},   {672, {1, 0, 0, 0, 0, -1, 0, 0, 0, 0}},
        {600, {1, 0, 0, 1, 0, -1, 0, 1, 1, 1}},   {640, {1, 0, 0, 1, 0, -1, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        MSimplifyOptions options;
        options.adjustForOperation(c.operation);
        EXPECT_EQ(values(options), c.expected) << c.operation;
    }
    MSimplifyOptions changed;
    changed.setOption(8, 0);
    // The valid indices are 0 to 9. Writing index 10 must not touch memory behind the options, and
    // reading outside the range gives 0.
    changed.setOption(10, 5); // out of range: ignored
    const MSimplifyOptions copy = changed;
    EXPECT_EQ(copy.option(8), 0);
    EXPECT_EQ(copy.option(10), 0);
    EXPECT_EQ(copy.option(-1), 0);
}
