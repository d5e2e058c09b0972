/*
 * Exercises a list of variable factors from its arithmetic to its text, drawing and stored form.
 * Small builders make lists by appending, which leaves non-empty ones uncombined, and describe()
 * turns a list into text so that factors and their order are compared together. Drawing is checked
 * against a device that records each text run, and storage against bytes put together by hand.
 * Whether a list is marked as combined matters throughout, because some operations combine it
 * first and others work on the factors as they stand.
 */
#include "ArchiveTestSupport.h"
#include "CArchive.h"
#include "Fonts.h"
#include "LineHeight.h"
#include "MException.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MVariableList.h"
#include "PainterSetup.h"
#include "RecordingPaintDevice.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// Each call allocates an object of its own, which the callers pass directly to a new factor. The
// tests do not delete it afterwards.
MMathObject* expressionSubscript(const char* text)
{
    return new MMathObject(MExpression(text));
}

// Takes the characters as plain text instead of parsing them. The debug text shows both kinds
// alike, as in "e_1" and "x_1", so describe() alone cannot tell a text subscript from an
// expression.
MMathObject* textSubscript(const char* text)
{
    return new MMathObject(CString(text));
}

// Appends the factors in order, leaving the list uncombined as appending does.
MVariableList listOf(std::initializer_list<MVariable> factors)
{
    MVariableList list;
    for (const MVariable& factor : factors)
        list.append(factor);
    return list;
}

// The symbol is a char, so a named symbol is passed as its small code and a letter as itself.
MVariable f(char symbol, int exponent = 1, MMathObject* subscript = nullptr)
{
    return MVariable(symbol, exponent, subscript);
}

// The factors' debug texts in list order, separated by blanks.
std::string describe(const MVariableList& list)
{
    std::string text;
    for (int i = 0; i < list.count(); ++i) {
        if (i > 0)
            text += ' ';
        text += list.factorAt(i).debugText().text();
    }
    return text;
}

std::string str(const CString& text)
{
    return std::string(text.text());
}

} // namespace

// ---- combining ----

TEST(VariableListTest, CombineLikeFactors)
{
    // A merged factor keeps the place of its first occurrence, and one whose exponents add up to 0
    // disappears. For x y x^2 y^-1 z, x gets 1+2=3 and y gets 1-1=0, which leaves "x^3 z". Factors
    // merge only when symbol and subscript both agree.
    const struct
    {
        MVariableList list;
        const char* combined;
    } rows[] = {
        {listOf({f('x'), f('y'), f('x', 2)}), "x^3 y"},
        {listOf({f('x'), f('x', -1)}), ""},
        {listOf({f('x'), f('y'), f('x', 2), f('y', -1), f('z')}), "x^3 z"},
        {listOf({f('x', 0), f('y')}), "y"},
        {listOf({f('b'), f('a'), f('b')}), "b^2 a"},
        {listOf({f('x', 1, expressionSubscript("1")), f('x', 1, expressionSubscript("2"))}),
         "x_1 x_2"},
        {listOf({f('x', 1, expressionSubscript("1")), f('x', 2, expressionSubscript("1"))}),
         "x_1^3"},
        // Subscripts are simplified first, so equal values merge.
        {listOf({f('x', 1, expressionSubscript("2")), f('x', 1, expressionSubscript("1+1"))}),
         "x_2^2"},
        {listOf({f('x'), f('x', 1, textSubscript("a")), f('x', 1, textSubscript("a"))}), "x x_a^2"},
        {listOf({f(SymbolPi), f('p'), f(SymbolPi)}), "PI^2 p"},
    };
    for (const auto& row : rows) {
        // The rows are const and combining changes the list, so the work is done on a copy. The
        // trace is taken before combining and therefore shows the input.
        MVariableList list(row.list);
        SCOPED_TRACE(describe(list));
        EXPECT_FALSE(list.isCombined());
        list.combineLikeFactors(kSimplifySimplest);
        EXPECT_TRUE(list.isCombined());
        EXPECT_EQ(describe(list), row.combined);
    }
}

// An empty list counts as combined and appending clears the mark, whatever is appended. Clearing
// the list sets it again, since nothing is left to merge, and keeps room for at least two factors.
TEST(VariableListTest, CombinedFlag)
{
    MVariableList list;
    EXPECT_TRUE(list.isCombined());
    list.append(f('x'));
    EXPECT_FALSE(list.isCombined());
    list.combineLikeFactors(kSimplifySimplest);
    // A combined list is left alone, even when a factor changed behind its back is not checked.
    list.append(f('x', 0));
    list.clear();
    EXPECT_TRUE(list.isCombined());
    EXPECT_EQ(list.count(), 0);
    EXPECT_GE(list.capacity(), 2);

    // Copying and assigning carry the mark over together with the factors. They do not merge
    // anything, so x x stays two factors.
    MVariableList copied(listOf({f('x'), f('x')}));
    EXPECT_FALSE(MVariableList(copied).isCombined());
    MVariableList assigned;
    assigned = copied;
    EXPECT_FALSE(assigned.isCombined());
    EXPECT_EQ(describe(assigned), "x x");
}

TEST(VariableListTest, CopiesAndMoves)
{
    MVariableList original = listOf({f('x', 2, textSubscript("a")), f('y')});
    // Reserving more than the two factors need makes the capacity tell a copy from a move: the
    // copy has room for exactly 2, while the move takes over the room for 10.
    original.reserve(10);
    const MVariableList copy(original);
    EXPECT_EQ(copy.capacity(), 2);
    EXPECT_EQ(describe(copy), "x_a^2 y");

    MVariableList assigned = listOf({f('p'), f('q'), f('r')});
    assigned = original;
    EXPECT_EQ(describe(assigned), "x_a^2 y");
    // Self-assignment must not release the factors, or their subscripts, before reading them.
    assigned = assigned;
    EXPECT_EQ(describe(assigned), "x_a^2 y");

    MVariableList moved(std::move(original));
    EXPECT_EQ(describe(moved), "x_a^2 y");
    EXPECT_EQ(moved.capacity(), 10);
    // The moved-from list is read on purpose. It is expected to be empty with no capacity, which
    // shows that the storage changed hands and is not shared by two lists.
    EXPECT_EQ(original.count(), 0);
    EXPECT_EQ(original.capacity(), 0);

    MVariableList target = listOf({f('z')});
    target = std::move(moved);
    EXPECT_EQ(describe(target), "x_a^2 y");
    EXPECT_EQ(moved.capacity(), 0);

    // A list appended to from its own factor grows without losing it.
    MVariableList self = listOf({f('x', 3, textSubscript("s"))});
    self.append(self.factorAt(0));
    // Asking for no more room, or for a negative amount, must leave the factors untouched.
    self.reserveMore(0);
    self.reserveMore(-5);
    EXPECT_EQ(describe(self), "x_s^3 x_s^3");
}

// A list of one factor keeps it in itself; copies and moves between lists of either shape keep
// the factors and their subscripts, and a one-factor list grows into an array of its own.
TEST(VariableListTest, OneFactorListsCopyMoveAndGrow)
{
    // The lists are made anew on each call because the loop moves from them, and a moved-from list
    // could not serve the next combination.
    const auto one = [] { return listOf({f('x', 2, textSubscript("a"))}); };
    const auto three = [] { return listOf({f('p'), f('q', 3, textSubscript("b")), f('r')}); };
    struct Case
    {
        bool sourceOne;
        bool targetOne;
    };
    // The four combinations cover each change of storage: a factor kept inside the list replacing
    // an array, an array replacing a factor kept inside, and both cases where the shape stays the
    // same.
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::string(c.sourceOne ? "one" : "three") + " into " +
                     (c.targetOne ? "one" : "three"));
        const std::string expected = c.sourceOne ? "x_a^2" : "p q_b^3 r";
        MVariableList source = c.sourceOne ? one() : three();
        const MVariableList copy(source);
        EXPECT_EQ(describe(copy), expected);

        MVariableList constructed(std::move(source));
        EXPECT_EQ(describe(constructed), expected);
        EXPECT_EQ(source.count(), 0);
        MVariableList target = c.targetOne ? one() : three();
        target = std::move(constructed);
        EXPECT_EQ(describe(target), expected);
        EXPECT_EQ(constructed.count(), 0);
        // A moved-from list must remain usable. Only z may appear, so nothing of the old content
        // is left behind.
        constructed.append(f('z'));
        EXPECT_EQ(describe(constructed), "z");

        MVariableList assigned = c.targetOne ? one() : three();
        // The copy was taken before its source was moved away, so it still holds its factors only
        // if they and their subscripts were really duplicated.
        assigned = copy;
        EXPECT_EQ(describe(assigned), expected);
    }

    MVariableList grown = one();
    // This append takes the list from its single inner place to an array, and the factor already
    // there has to survive the change. The two x_a^2 then combine to x_a^4.
    grown.append(grown.factorAt(0));
    grown.append(f('y'));
    EXPECT_EQ(describe(grown), "x_a^2 x_a^2 y");
    grown.combineLikeFactors(kSimplifySimplest);
    EXPECT_EQ(describe(grown), "x_a^4 y");
}

// The left list's factors keep their places and new ones from the right follow, so x y times y^-1
// z gives "x z". The result is combined even though both inputs were only appended.
TEST(VariableListTest, MultiplyBy)
{
    const struct
    {
        MVariableList a;
        MVariableList b;
        const char* product;
    } rows[] = {
        {listOf({f('x', 2)}), listOf({f('x', -2)}), ""},
        {listOf({f('x', 2)}), listOf({f('x', 3)}), "x^5"},
        {listOf({f('x')}), listOf({f('y')}), "x y"},
        {listOf({f('x'), f('y')}), listOf({f('x')}), "x^2 y"},
        {listOf({f('x'), f('y')}), listOf({f('y', -1), f('z')}), "x z"},
        {listOf({}), listOf({f('z')}), "z"},
        {listOf({f('x', 1, expressionSubscript("1"))}),
         listOf({f('x', 1, expressionSubscript("2"))}), "x_1 x_2"},
    };
    for (const auto& row : rows) {
        MVariableList a(row.a);
        SCOPED_TRACE(describe(a) + " * " + describe(row.b));
        a.multiplyBy(row.b);
        EXPECT_TRUE(a.isCombined());
        EXPECT_EQ(describe(a), row.product);
    }

    MVariableList square = listOf({f('x'), f('y', 2)});
    // The argument is the list being changed. Each exponent must be doubled once, from 1 to 2 and
    // from 2 to 4, so the product may not read factors it has already updated.
    square.multiplyBy(square);
    EXPECT_EQ(describe(square), "x^2 y^4");
}

// Two combined lists without subscripts multiply in place; appended (uncombined) lists of the
// same factors append and combine. Both must give the same list in the same order.
TEST(VariableListTest, MultiplyingCombinedListsMatchesCombiningAfterwards)
{
    // The rows mix factors that vanish, grow and are new. In the second, x y^2 times y^-2 z x^3
    // gives x^4 z: y drops out and z comes after x on both routes.
    const struct
    {
        MVariableList a;
        MVariableList b;
    } rows[] = {
        {listOf({f('x', 2)}), listOf({f('x', -2)})},
        {listOf({f('x'), f('y', 2)}), listOf({f('y', -2), f('z'), f('x', 3)})},
        {listOf({f('x'), f('y')}), listOf({f('x', -1), f('y', -1)})},
        {listOf({f('a', -3), f('b')}), listOf({f('c', 2), f('d'), f('a', 3)})},
        {listOf({f(char(SymbolPi)), f('e', 2)}), listOf({f('e', -1), f(char(SymbolTheta))})},
        {listOf({}), listOf({f('x'), f('y')})},
        {listOf({f('x'), f('y')}), listOf({})},
        {listOf({f('x', 2), f('y'), f('z')}), listOf({f('w'), f('v', -1)})},
        {listOf({f('x', 2)}), listOf({f('x', 1, expressionSubscript("1")), f('x')})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(describe(row.a) + " * " + describe(row.b));
        // Copying keeps the uncombined mark, which sends this product down the route of appending
        // and combining.
        MVariableList appended(row.a);
        appended.multiplyBy(row.b);

        MVariableList combined(row.a);
        MVariableList other(row.b);
        // Combining both sides first is what makes the direct route possible. The last row holds a
        // subscript, so it covers lists that do not qualify for that route.
        combined.combineLikeFactors(kSimplifySimplest);
        other.combineLikeFactors(kSimplifySimplest);
        combined.multiplyBy(other);

        EXPECT_TRUE(combined.isCombined());
        EXPECT_EQ(describe(combined), describe(appended));
        EXPECT_EQ(combined.count(), appended.count());
    }
}

// The lists are the numerator and denominator of a fraction, and both are changed. The smaller
// exponent is taken from both sides: x^3 y over x^2 z leaves x y over z. A negative exponent moves
// across, so x^-1 over x^2 becomes 1 over x^3. Repeated factors are merged first, which is why x x
// over x leaves a single x.
TEST(VariableListTest, CancelCommonFactors)
{
    const struct
    {
        MVariableList a;
        MVariableList b;
        const char* numerator;
        const char* denominator;
    } rows[] = {
        {listOf({f('x', 3), f('y')}), listOf({f('x', 2), f('z')}), "x y", "z"},
        {listOf({f('x', 2)}), listOf({f('x', 2)}), "", ""},
        {listOf({f('x')}), listOf({f('x', 4)}), "", "x^3"},
        {listOf({f('x', -1)}), listOf({f('x', 2)}), "", "x^3"},
        {listOf({f('x'), f('x')}), listOf({f('x')}), "x", ""},
        {listOf({f('a'), f('b')}), listOf({f('c')}), "a b", "c"},
        {listOf({f('a')}), listOf({}), "a", ""},
        {listOf({f('x', 2, expressionSubscript("1"))}),
         listOf({f('x', 1, expressionSubscript("1"))}), "x_1", ""},
    };
    for (const auto& row : rows) {
        MVariableList a(row.a);
        MVariableList b(row.b);
        SCOPED_TRACE(describe(a) + " / " + describe(b));
        cancelCommonFactors(a, b);
        EXPECT_EQ(describe(a), row.numerator);
        EXPECT_EQ(describe(b), row.denominator);
        EXPECT_TRUE(a.isCombined());
        EXPECT_TRUE(b.isCombined());
    }
}

// Setting an exponent replaces the total of all like factors, so the list is combined first and x
// y^2 x z becomes x^2 y^5 z. An exponent of 0 removes the factor.
TEST(VariableListTest, SetFactorAndExponent)
{
    MVariableList list = listOf({f('x'), f('y', 2), f('x'), f('z')});
    EXPECT_TRUE(list.setExponent('y', 5));
    EXPECT_EQ(describe(list), "x^2 y^5 z");
    EXPECT_TRUE(list.setExponent('x', 0));
    EXPECT_EQ(describe(list), "y^5 z");
    EXPECT_TRUE(list.isCombined());
    // There is no w to remove, so the call reports false and adds nothing. With a nonzero
    // exponent, as in the next call, the missing factor is appended at the end and the list no
    // longer counts as combined.
    EXPECT_FALSE(list.setExponent('w', 0));
    EXPECT_EQ(describe(list), "y^5 z");
    EXPECT_TRUE(list.setExponent('w', -1));
    EXPECT_EQ(describe(list), "y^5 z w^-1");
    EXPECT_FALSE(list.isCombined());

    // The subscript must match as well.
    EXPECT_TRUE(list.setFactor(f('z', 4, textSubscript("a"))));
    EXPECT_EQ(describe(list), "y^5 z w^-1 z_a^4");
    // Only z_a is removed; the plain z stays, because the subscript is part of what identifies a
    // factor.
    EXPECT_TRUE(list.setFactor(f('z', 0, textSubscript("a"))));
    EXPECT_EQ(describe(list), "y^5 z w^-1");
}

// Each exponent becomes the larger of the two: x gets max(2, 3)=3, y keeps max(1, -4)=1, and z is
// added because the list has none. Adding a factor clears the combined mark.
TEST(VariableListTest, MergeMaxExponents)
{
    MVariableList list = listOf({f('x', 2), f('y')});
    list.combineLikeFactors(kSimplifySimplest);
    list.mergeMaxExponents(listOf({f('x', 3), f('z'), f('y', -4)}));
    EXPECT_EQ(describe(list), "x^3 y z");
    EXPECT_FALSE(list.isCombined());

    // Not combined first: only the first like factor takes part.
    MVariableList repeated = listOf({f('x'), f('x')});
    repeated.mergeMaxExponents(listOf({f('x', 2)}));
    EXPECT_EQ(describe(repeated), "x^2 x");
}

// Each exponent of the combined list is divided by n, so x x^5 becomes x^6 and its cube root x^2.
// The work stops at the first exponent that does not divide: for x^2 y^3 z^2 and n=2 the output
// holds x, but not z. A caller must therefore check the result before using the output. An n of 0
// or below gives false and an empty list.
TEST(VariableListTest, Roots)
{
    const struct
    {
        MVariableList list;
        int n;
        bool exact;
        const char* root;
    } rows[] = {
        {listOf({f('x', 4), f('y', 2)}), 2, true, "x^2 y"},
        {listOf({f('x', 3)}), 2, false, ""},
        {listOf({f('x', 2), f('y', 3), f('z', 2)}), 2, false, "x"},
        {listOf({f('x'), f('x', 5)}), 3, true, "x^2"},
        {listOf({}), 2, true, ""},
        {listOf({f('x', 2)}), 0, false, ""},
        {listOf({f('x', 2)}), -2, false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(describe(row.list) + " root " + std::to_string(row.n));
        // The output starts with a factor of its own to show that it is replaced, also when no
        // exact root exists.
        MVariableList out = listOf({f('q')});
        EXPECT_EQ(row.list.rootOf(row.n, out), row.exact);
        EXPECT_EQ(describe(out), row.root);
    }

    // The output may be the list itself.
    MVariableList inPlace = listOf({f('x', 6)});
    // Output and source are the same list here, so the exponents must be read before the output is
    // cleared.
    EXPECT_TRUE(inPlace.rootOf(3, inPlace));
    EXPECT_EQ(describe(inPlace), "x^2");
}

// For a positive n the result holds n - (e mod n) for each exponent e. With n=3, x y^2 gives x^2
// y, and the product of the two is x^3 y^3. An exponent that is already a multiple gets the full
// n, so x^3 gives x^3. With n=0 the list comes back as it was.
TEST(VariableListTest, RootCompletion)
{
    const struct
    {
        MVariableList list;
        int n;
        const char* completion;
    } rows[] = {
        {listOf({f('x'), f('y', 2)}), 3, "x^2 y"},
        {listOf({f('x', 3)}), 3, "x^3"},
        {listOf({f('x'), f('x'), f('y', 5)}), 2, "x^2 y"},
        {listOf({f('x', 2)}), 0, "x^2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(describe(row.list));
        const MVariableList completion = row.list.rootCompletion(row.n);
        EXPECT_EQ(describe(completion), row.completion);
        EXPECT_TRUE(completion.isCombined());
    }
}

// ---- queries ----

TEST(VariableListTest, CountsLeaveOutConstantsWithoutSubscript)
{
    // The constants appear with and without a subscript, because only the plain ones can be left
    // out. Each flag of variableCount() drops one factor, from 6 to 5, and both together leave 4.
    // The degree is 2+3+1+1+1+0=8, and its flag takes away only the 2 of e^2.
    const MVariableList list =
        listOf({f('e', 2), f('x', 3), f(SymbolPi), f('e', 1, textSubscript("1")),
                f(SymbolPi, 1, expressionSubscript("2")), f('y', 0)});
    EXPECT_EQ(list.variableCount(0, 0), 6);
    EXPECT_EQ(list.variableCount(1, 0), 5);
    EXPECT_EQ(list.variableCount(0, 1), 5);
    EXPECT_EQ(list.variableCount(1, 1), 4);
    EXPECT_EQ(list.degree(0), 8);
    EXPECT_EQ(list.degree(1), 6);

    int count = -1;
    // The array is allocated for the caller, who must release it with delete[].
    MVariable* all = list.factorArray(count, 0, 0, 0);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(count, 6);
    delete[] all;

    // The third flag also drops factors with exponent 0, so y^0 is missing here although
    // variableCount(1, 1) counted it.
    MVariable* some = list.factorArray(count, 1, 1, 1);
    ASSERT_NE(some, nullptr);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(str(some[0].debugText()), "x^3");
    EXPECT_EQ(str(some[1].debugText()), "e_1");
    EXPECT_EQ(str(some[2].debugText()), "PI_2");
    delete[] some;

    // When no factor passes the flags, the result is null and the count is set to 0, so a caller
    // can loop over the count without a special case.
    const MVariableList constants = listOf({f('e'), f(SymbolPi), f('x', 0)});
    count = -1;
    EXPECT_EQ(constants.factorArray(count, 1, 1, 1), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(MVariableList().factorArray(count, 0, 0, 0), nullptr);
}

// An index outside the list yields an empty factor with symbol 0, exponent 0 and no subscript. It
// does not fail, so callers can recognise the case by the symbol.
TEST(VariableListTest, FactorAt)
{
    const MVariableList list = listOf({f('x', 2, textSubscript("a"))});
    EXPECT_EQ(str(list.factorAt(0).debugText()), "x_a^2");
    for (int index : {-1, 1, 100}) {
        const MVariable outside = list.factorAt(index);
        EXPECT_EQ(outside.symbol, 0);
        EXPECT_EQ(outside.exponent, 0);
        EXPECT_EQ(outside.subscript(), nullptr);
    }
}

TEST(VariableListTest, ExponentQueries)
{
    MVariableList list = listOf({f('x'), f('y', 2), f('x')});
    // The argument is both question and answer: its symbol says what to look for and its exponent
    // is overwritten with the total. The 99 shows that the value is replaced, also by 0 when the
    // factor is absent. The query combines the list as well, so a caller's list can change.
    MVariable asked = f('x', 99);
    EXPECT_EQ(list.exponentOf(asked), 2);
    EXPECT_EQ(asked.exponent, 2);
    EXPECT_TRUE(list.isCombined());
    MVariable absent = f('z', 99);
    EXPECT_EQ(list.exponentOf(absent), 0);
    EXPECT_EQ(absent.exponent, 0);

    // The query above has left x^2 y^2, so both exponents divide by 2 and neither by 3.
    EXPECT_TRUE(list.canExtractRoot(2));
    EXPECT_FALSE(list.canExtractRoot(3));

    int index = -7;
    // The exponent takes no part in the search, so y^5 finds y^2. On a miss the index keeps its
    // old value and must not be used.
    EXPECT_TRUE(list.indexOf(f('y', 5), index));
    EXPECT_EQ(index, 1);
    index = -7;
    EXPECT_FALSE(list.indexOf(f('y', 1, textSubscript("1")), index));
    EXPECT_EQ(index, -7);

    // Looking for a symbol finds only a factor without subscript. The single-factor check below
    // differs: it accepts a subscripted symbol, as long as the exponent agrees and no other factor
    // is present.
    EXPECT_TRUE(listOf({f('x'), f('x', 1, textSubscript("a"))}).containsSymbol('x'));
    EXPECT_FALSE(listOf({f('x', 1, textSubscript("a"))}).containsSymbol('x'));

    EXPECT_TRUE(listOf({f(SymbolDegrees)}).isSingleFactor(SymbolDegrees, 1));
    EXPECT_TRUE(listOf({f(SymbolDegrees, 1, textSubscript("a"))}).isSingleFactor(SymbolDegrees, 1));
    EXPECT_FALSE(listOf({f(SymbolDegrees, 2)}).isSingleFactor(SymbolDegrees, 1));
    EXPECT_FALSE(listOf({f(SymbolDegrees), f('x')}).isSingleFactor(SymbolDegrees, 1));

    // An empty list counts as even because no exponent is odd. Negative even exponents and 0 count
    // as even too.
    EXPECT_TRUE(MVariableList().allExponentsEven());
    EXPECT_TRUE(listOf({f('x', 2), f('y', -4), f('z', 0)}).allExponentsEven());
    EXPECT_FALSE(listOf({f('x', 2), f('y', -3)}).allExponentsEven());
}

// The largest positive exponent wins and the earlier factor wins a tie, so y^3 is chosen over z^3.
// The flag passes over a plain e but not over e with a subscript.
TEST(VariableListTest, LeadingFactor)
{
    const struct
    {
        MVariableList list;
        int excludeE;
        const char* leading;
    } rows[] = {
        {listOf({f('x', 2), f('y', 3), f('z', 3)}), 0, "y^3"},
        {listOf({f('e', 5), f('x', 2)}), 0, "e^5"},
        {listOf({f('e', 5), f('x', 2)}), 1, "x^2"},
        {listOf({f('e', 5, textSubscript("1")), f('x', 2)}), 1, "e_1^5"},
        {listOf({f('x', -2), f('y', 0)}), 0, ""},
        {listOf({}), 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(describe(row.list));
        // The output starts filled, subscript included, to show that it is emptied when no factor
        // has a positive exponent.
        MVariable out('q', 4, textSubscript("old"));
        // The function returns a reference to its own output argument, and comparing addresses
        // proves that it is not a reference to a copy.
        EXPECT_EQ(&row.list.leadingFactor(out, row.excludeE), &out);
        if (row.leading[0]) {
            EXPECT_EQ(str(out.debugText()), row.leading);
        } else {
            EXPECT_EQ(out.symbol, 0);
            EXPECT_EQ(out.exponent, 0);
            EXPECT_EQ(out.subscript(), nullptr);
        }
    }
}

// A symbol is listed once for each distinct subscript: x x gives one x, but e and e_a give two
// entries. With both flags set the plain e and PI go, and the e in "xe" comes from e_a.
TEST(VariableListTest, Symbols)
{
    MVariableList list =
        listOf({f('x'), f('e'), f(SymbolPi), f('x'), f('e', 1, textSubscript("a"))});
    // The caller supplies the buffer, with room for one character per listed symbol and the
    // closing zero. Here that is at most 5 of the 8.
    char buffer[8];
    int count = -1;
    list.symbols(count, buffer, 1, 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(std::string(buffer), "xe");
    list.symbols(count, buffer, 0, 0);
    EXPECT_EQ(count, 4);
    // The literal is split because a hex escape takes every hex digit that follows: "\x01e" would
    // be one character, not code 1 followed by e.
    EXPECT_EQ(std::string(buffer, 4), std::string("xe\x01"
                                                  "e"));
    EXPECT_EQ(buffer[4], '\0');
}

// A text subscript counts as a subscript but has no expression tree, so a search for a kind of
// node finds nothing in it. Only the parsed "n+1" contains such a node.
TEST(VariableListTest, SubscriptQueries)
{
    const MVariableList plain = listOf({f('x'), f('y')});
    EXPECT_FALSE(plain.hasSubscripts());
    EXPECT_FALSE(plain.subscriptsContainKind(MExpression::TermLeaf));
    EXPECT_FALSE(plain.hasTallOperator());

    const MVariableList text = listOf({f('x', 1, textSubscript("n"))});
    EXPECT_TRUE(text.hasSubscripts());
    EXPECT_FALSE(text.subscriptsContainKind(MExpression::TermLeaf));
    EXPECT_FALSE(text.hasTallOperator());

    const MVariableList expression = listOf({f('x'), f('a', 1, expressionSubscript("n+1"))});
    EXPECT_TRUE(expression.subscriptsContainKind(MExpression::TermLeaf));
    EXPECT_FALSE(expression.hasTallOperator());
}

// Equality is that of the products, not of the stored factors. Order does not matter, like factors
// are added up and those that cancel are ignored: x^3 y^-3 y^3 equals x^2 x, since both come to
// x^3. Subscripts must agree as part of the factor.
TEST(VariableListTest, Equality)
{
    const struct
    {
        MVariableList a;
        MVariableList b;
        bool equal;
    } rows[] = {
        {listOf({f('x', 2), f('y')}), listOf({f('y'), f('x', 2)}), true},
        {listOf({f('x'), f('y')}), listOf({f('x'), f('y', 2)}), false},
        {listOf({f('x'), f('x')}), listOf({f('x', 2)}), true},
        {listOf({f('x'), f('y')}), listOf({f('x')}), false},
        {listOf({f('x')}), listOf({f('x'), f('y'), f('y', -1)}), true},
        {listOf({}), listOf({}), true},
        {listOf({f('x', 0)}), listOf({}), true},
        {listOf({f('x'), f('x', -1), f('x')}), listOf({f('x')}), true},
        {listOf({f('x'), f('y'), f('x', -1), f('z')}), listOf({f('z'), f('y')}), true},
        {listOf({f('x', 3), f('y', -3), f('y', 3)}), listOf({f('x', 2), f('x')}), true},
        // Longer lists than the short plain comparison takes.
        {listOf({f('a'), f('b'), f('c'), f('d'), f('e'), f('g'), f('h'), f('k'), f('m')}),
         listOf({f('m'), f('k'), f('h'), f('g'), f('e'), f('d'), f('c'), f('b'), f('a')}), true},
        {listOf({f('a'), f('b'), f('c'), f('d'), f('e'), f('g'), f('h'), f('k'), f('m')}),
         listOf({f('m'), f('k'), f('h'), f('g'), f('e'), f('d'), f('c'), f('b'), f('a', 2)}),
         false},
        {listOf({f('x', 1, expressionSubscript("1")), f('x', 1, expressionSubscript("2"))}),
         listOf({f('x', 1, expressionSubscript("2")), f('x', 1, expressionSubscript("1"))}), true},
        {listOf({f('x', 1, expressionSubscript("1")), f('x')}),
         listOf({f('x', 1, expressionSubscript("2")), f('x')}), false},
        {listOf({f('x', 1, expressionSubscript("1"))}), listOf({f('x')}), false},
        {listOf({f('x', 2, expressionSubscript("1"))}),
         listOf({f('x', 1, expressionSubscript("1")), f('x', 1, expressionSubscript("1"))}), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(describe(row.a) + " vs " + describe(row.b));
        // The answer may depend neither on which side a list stands nor on whether it was combined
        // beforehand, so each row is asked three ways.
        EXPECT_EQ(row.a.isEqual(row.b), row.equal);
        EXPECT_EQ(row.b.isEqual(row.a), row.equal);
        MVariableList combinedA(row.a);
        combinedA.combineLikeFactors(kSimplifySimplest);
        EXPECT_EQ(combinedA.isEqual(row.b), row.equal);
    }
    // Comparing leaves both lists as they were.
    const MVariableList twice = listOf({f('x'), f('x')});
    EXPECT_TRUE(twice.isEqual(listOf({f('x', 2)})));
    EXPECT_EQ(describe(twice), "x x");
    EXPECT_FALSE(twice.isCombined());
}

TEST(VariableListTest, HashValue)
{
    // The hash starts at 1 and is multiplied by 2e+51 for each exponent e. For x^2 y that is
    // (4+51)*(2+51) = 55*53, and for x^-30 it is -60+51 = -9. Equal hashes therefore do not mean
    // equal lists.
    EXPECT_EQ(MVariableList().hashValue(), 1);
    EXPECT_EQ(listOf({f('x', 2), f('y')}).hashValue(), 55 * 53);
    // Symbols and order do not enter.
    EXPECT_EQ(listOf({f('a'), f('b', 2)}).hashValue(), listOf({f('y', 2), f('x')}).hashValue());
    EXPECT_EQ(listOf({f('x', -30)}).hashValue(), -9);
    // Wraps in 32 bits.
    const quint32 big = 2u * 1000000u + 51u;
    // Each factor contributes 2000051, whose square does not fit in 32 bits. The expected value is
    // computed unsigned, where overflow wraps by definition, and only then converted to signed.
    EXPECT_EQ(listOf({f('x', 1000000), f('y', 1000000)}).hashValue(), qint32(big * big));
}

TEST(VariableListTest, PrintableQueries)
{
    // A power other than 1 makes the list not flat. With a text subscript it depends on the
    // characters: "ab" is flat and "q" is not.
    const MVariableList flat = listOf({f('x'), f('y', 1, textSubscript("ab"))});
    EXPECT_TRUE(flat.isFlat());
    EXPECT_FALSE(listOf({f('x'), f('y', 2)}).isFlat());
    EXPECT_FALSE(listOf({f('x', 1, textSubscript("q"))}).isFlat());
    EXPECT_TRUE(MVariableList().isFlat());

    const MVariableList parenthesised = listOf({f('x'), f('y', 1, textSubscript("(a)"))});
    EXPECT_TRUE(parenthesised.hasText(0));
    EXPECT_FALSE(parenthesised.hasText(1));
    EXPECT_TRUE(MVariableList().hasText(1));

    const MVariableList digits = listOf({f('x', 12), f('y', 1, expressionSubscript("345"))});
    // The longest number counts, not the sum: the exponent 12 has two digits and the subscript 345
    // has three, which gives 3.
    EXPECT_EQ(digits.maxDigits(), 3);
    EXPECT_EQ(listOf({f('x', 1000)}).maxDigits(), 4);
    EXPECT_EQ(MVariableList().maxDigits(), 0);
    EXPECT_EQ(listOf({f('x', 1, expressionSubscript("0.25"))}).maxDecimalPlaces(), 2);

    // The subscripts' parts, in factor order; text subscripts have none.
    const MVariableList parts =
        listOf({f('a', 1, expressionSubscript("1")), f('b', 1, textSubscript("t")),
                f('c', 1, expressionSubscript("2"))});
    const MPrintableList children = parts.children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], parts.factorAt(0).subscript() ? children[0] : nullptr);
    EXPECT_TRUE(MVariableList().children().empty());
}

// ---- text ----

TEST(VariableListTest, FormatText)
{
    // An argument of 1 asks for AsciiMath and 0 for LaTeX. A blank goes in where letters would run
    // together into another name: LaTeX needs it in "\theta x", because "\thetax" would be a
    // different command, but not in "x\pi". AsciiMath would read s i n as the sine, hence "si n".
    // LaTeX also needs braces round a subscript of more than one character.
    const struct
    {
        MVariableList list;
        const char* asciiMath;
        const char* latex;
    } rows[] = {
        {listOf({}), "", ""},
        {listOf({f('x', 2), f('y')}), "x^2y", "x^2y"},
        {listOf({f(SymbolTheta), f('x')}), "thetax", "\\theta x"},
        {listOf({f('x'), f(SymbolPi)}), "xpi", "x\\pi"},
        // dx stays one AsciiMath symbol; a power or subscript is joined normally.
        {listOf({f('d'), f('x')}), "dx", "dx"},
        {listOf({f('d'), f('t')}), "dt", "dt"},
        {listOf({f('d'), f('x', 2)}), "d x^2", "dx^2"},
        {listOf({f('d', 2), f('x')}), "d^2x", "d^2x"},
        {listOf({f('s'), f('i'), f('n')}), "si n", "sin"},
        {listOf({f('a', 1, expressionSubscript("1")), f('b', 1, expressionSubscript("10"))}),
         "a_1b_10", "a_1b_{10}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.latex);
        EXPECT_EQ(str(row.list.formatText(1)), row.asciiMath);
        EXPECT_EQ(str(row.list.formatText(0)), row.latex);
    }
}

TEST(VariableListTest, InputText)
{
    // A power is written as repetition, so exponents of 0 and below cannot be expressed and those
    // factors are left out. A skipped factor leaves no separator behind: x^0 PI gives "PI", not
    // "*PI". The "*" keeps a symbol word apart from its neighbours on both sides.
    const struct
    {
        MVariableList list;
        const char* input;
    } rows[] = {
        {listOf({}), ""},
        {listOf({f('x', 2), f('y')}), "xxy"},
        {listOf({f(SymbolPi), f('x')}), "PI*x"},
        {listOf({f('x'), f(SymbolPi)}), "x*PI"},
        {listOf({f(SymbolPi, 2)}), "PI*PI"},
        {listOf({f(SymbolPi), f(SymbolTheta)}), "PI*THETA"},
        {listOf({f('x', 1, expressionSubscript("1")), f('y')}), "x1*y"},
        {listOf({f('x'), f('y', 1, textSubscript("a"))}), "xy_\"a\""},
        {listOf({f('x', -1), f('y', 0), f('z')}), "z"},
        {listOf({f('x', 0), f(SymbolPi)}), "PI"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(str(row.list.inputText()), row.input);
    }
}

// The reader takes everything after "_n" as the subscript, so a repeated subscripted factor needs a
// "*" between its copies; a subscript also belongs right after its named symbol.
TEST(VariableListTest, InputTextSeparatesSubscriptedRepetitions)
{
    // Written without the "*", "x_nx_n" would be read as one x whose subscript is everything after
    // the first "_".
    EXPECT_EQ(str(listOf({f('x', 2, expressionSubscript("n"))}).inputText()), "x_n*x_n");
    EXPECT_EQ(str(listOf({f('x', 2, expressionSubscript("1"))}).inputText()), "x1*x1");
    EXPECT_EQ(str(listOf({f(SymbolPi, 1, expressionSubscript("1")), f('x')}).inputText()), "PI1*x");
    EXPECT_EQ(str(listOf({f('y'), f(SymbolPi, 2, expressionSubscript("n"))}).inputText()),
              "y*PI_n*PI_n");
}

// ---- typesetting ----

namespace {

// Bundles a recording device with a painter already set up for layout units, so that a test can
// draw and then look up font, text and position of each run.
struct RecordingCanvas
{
    RecordingCanvas() : device(96), painter(&device) { setUpPainter(&painter, 0, 1.0); }

    // The pen position (layout units, y up) at which a run was drawn.
    static QPoint penOf(const RecordingPaintDevice::TextRecord& record)
    {
        // The device's y grows downwards and the layout's grows upwards, so the sign is turned.
        // Expected positions can then be written in the same units as the pen.
        return QPoint(qRound(record.position.x()), -qRound(record.position.y()));
    }

    // The device has to be declared before the painter: members are built in this order and
    // destroyed in reverse, and the painter holds a pointer to the device for its whole life.
    RecordingPaintDevice device;
    QPainter painter;
};

QFont fontOfSize(int pixelSize)
{
    // The shared base font is copied first, so changing the size here does not affect other users
    // of it.
    QFont font(*baseFont());
    font.setPixelSize(pixelSize);
    return font;
}

MExtent plusExtent(QPainter* painter, const QFont& font)
{
    QPoint origin(0, 0);
    // The last argument asks for measuring only, so nothing is recorded and the canvas can still
    // be checked for being empty afterwards.
    return drawTextRun(painter, toSymbolFont(font, false), QStringLiteral("+"), origin, true);
}

} // namespace

// The extent starts filled to show that it is reset to zero and not merely left alone. The font
// may be null here, since there is no factor to draw with it.
TEST(VariableListTest, TypesetEmptyList)
{
    RecordingCanvas canvas;
    QPoint pen(100, -200);
    MExtent out(5, 5, 5);
    MVariableList().typeset(out, &canvas.painter, pen, nullptr, 0);
    EXPECT_EQ(out.width(), 0);
    EXPECT_EQ(out.height(), 0);
    EXPECT_EQ(out.descent(), 0);
    EXPECT_EQ(pen, QPoint(100, -200));
    EXPECT_TRUE(canvas.device.texts().isEmpty());
}

// Every factor is as tall as a plus sign of the symbol font, and a raised exponent does not add to
// the height; measuring gives the drawn extent without moving the pen.
TEST(VariableListTest, TypesetHeightIsThatOfPlus)
{
    const QFont font = fontOfSize(240);
    const MVariableList lists[] = {
        listOf({f('x')}),
        listOf({f('x', 2), f('y')}),
        listOf({f(SymbolPi), f(SymbolTheta, 12)}),
        listOf({f(SymbolRaisedEllipsis), f('n')}),
    };
    for (const MVariableList& list : lists) {
        SCOPED_TRACE(describe(list));
        RecordingCanvas canvas;
        const MExtent plus = plusExtent(&canvas.painter, font);
        // "Symbol" runs: ascent = size, descent = size * 53 / 240.
        EXPECT_EQ(plus.descent(), 53);
        EXPECT_EQ(plus.ascent(), 240);

        QPoint pen(300, -400);
        MExtent measured;
        // The last argument chooses the mode: 1 measures, leaving pen and canvas alone, and 0
        // draws. Both must give the same extent, because a caller that reserves space by measuring
        // would otherwise place the next item wrongly.
        list.typeset(measured, &canvas.painter, pen, &font, 1);
        EXPECT_EQ(pen, QPoint(300, -400));
        EXPECT_TRUE(canvas.device.texts().isEmpty());
        EXPECT_EQ(measured.height(), plus.height());
        EXPECT_EQ(measured.descent(), plus.descent());
        EXPECT_GT(measured.width(), 0);

        MExtent drawn;
        list.typeset(drawn, &canvas.painter, pen, &font, 0);
        EXPECT_EQ(drawn.width(), measured.width());
        EXPECT_EQ(drawn.height(), measured.height());
        EXPECT_EQ(drawn.descent(), measured.descent());
        // Drawing advances the pen by exactly the reported width and keeps it on the baseline,
        // which lets items be drawn one after another.
        EXPECT_EQ(pen, QPoint(300 + drawn.width(), -400));
    }
}

TEST(VariableListTest, TypesetFontsAndExponent)
{
    const QFont font = fontOfSize(240);
    RecordingCanvas canvas;
    QPoint pen(0, 0);
    MExtent out;
    listOf({f(SymbolTheta, 2), f(SymbolPi), f('x')}).typeset(out, &canvas.painter, pen, &font, 0);

    const QVector<RecordingPaintDevice::TextRecord>& texts = canvas.device.texts();
    // The three factors give four runs, since the power of theta is a run of its own and exponents
    // of 1 are not drawn. The count is asserted because the lines below index into the list.
    ASSERT_EQ(texts.size(), 4);
    // theta and phi use the italic symbol font, other named symbols the upright one.
    EXPECT_EQ(texts[0].text, textForDrawing(toSymbolFont(font, true), symbolText(50)));
    EXPECT_TRUE(texts[0].font.italic());
    EXPECT_EQ(texts[0].font.pixelSize(), 240);
    // The exponent in script size, raised by exponentRaise.
    EXPECT_EQ(texts[1].text, QStringLiteral("2"));
    EXPECT_FALSE(texts[1].font.italic());
    EXPECT_EQ(texts[1].font.pixelSize(), scriptFont(toSymbolFont(font, false)).pixelSize());
    EXPECT_EQ(RecordingCanvas::penOf(texts[1]).y(), exponentRaise(font));
    EXPECT_EQ(texts[2].text, textForDrawing(toSymbolFont(font, false), symbolText(48)));
    EXPECT_FALSE(texts[2].font.italic());
    EXPECT_EQ(RecordingCanvas::penOf(texts[2]).y(), 0);
    EXPECT_EQ(texts[3].text, QStringLiteral("x"));
    EXPECT_TRUE(texts[3].font.italic());
    // After theta's italic correction, the gap s/3 before the exponent, and again after it.
    const int s = spaceWidth(&canvas.painter, scriptFont(toSymbolFont(font, false)));
    const int k = spaceWidth(&canvas.painter, italicFont(font));
    const int correction = trailingItalicCorrection(k, SymbolTheta);
    EXPECT_GT(correction, 0);
    QPoint origin(0, 0);
    // The widths are measured with the same painter and fonts as the drawing, so the expected
    // positions do not depend on the fonts installed.
    const int thetaWidth =
        drawTextRun(&canvas.painter, toSymbolFont(font, true), symbolText(50), origin, true)
            .width();
    const int twoWidth = drawTextRun(&canvas.painter, scriptFont(toSymbolFont(font, false)),
                                     QStringLiteral("2"), origin, true)
                             .width();
    EXPECT_EQ(RecordingCanvas::penOf(texts[1]).x(), thetaWidth + correction + s / 3);
    // The gap is divided separately on each side of the exponent. With s=11 that is 3+3=6 units,
    // whereas dividing 2*11 by 3 at once would give 7.
    EXPECT_EQ(RecordingCanvas::penOf(texts[2]).x(),
              thetaWidth + correction + s / 3 + twoWidth + s / 3);
}

TEST(VariableListTest, TypesetRaisedEllipsis)
{
    const QFont font = fontOfSize(240);
    RecordingCanvas canvas;
    QPoint pen(50, -70);
    MExtent out;
    listOf({f(SymbolRaisedEllipsis), f(SymbolEllipsis)})
        .typeset(out, &canvas.painter, pen, &font, 0);
    const QVector<RecordingPaintDevice::TextRecord>& texts = canvas.device.texts();
    ASSERT_EQ(texts.size(), 2);
    // The "Symbol" ascent is the pixel size: raised by 240 * 21 / 100.
    EXPECT_EQ(RecordingCanvas::penOf(texts[0]), QPoint(50, -70 + 50));
    EXPECT_EQ(RecordingCanvas::penOf(texts[1]).y(), -70);
    // Both symbols draw the same characters, so the height is the only thing that sets them apart.
    EXPECT_EQ(texts[0].text, texts[1].text);
}

TEST(VariableListTest, TypesetSubscript)
{
    const QFont font = fontOfSize(240);
    const MVariableList list = listOf({f('x', 1, expressionSubscript("1"))});

    RecordingCanvas canvas;
    const int s = spaceWidth(&canvas.painter, scriptFont(toSymbolFont(font, false)));
    QPoint pen(0, 0);
    MExtent out;
    list.typeset(out, &canvas.painter, pen, &font, 0);

    const QVector<RecordingPaintDevice::TextRecord>& texts = canvas.device.texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, QStringLiteral("x"));
    EXPECT_EQ(texts[1].text, QStringLiteral("1"));
    // 7/12 of the font: 140 units.
    EXPECT_EQ(texts[1].font.pixelSize(), 140);
    // Its top lies s above the baseline; below, it reaches its own depth less s.
    MMathObject probe(MExpression("1"));
    probe.setFontSize(140);
    const MExtent S = probe.measure();
    EXPECT_EQ(RecordingCanvas::penOf(texts[1]).y(), s - S.ascent());
    // The bottom of the subscript lies S.height() - s below the baseline. A shallow subscript does
    // not reduce the depth, because 53, the descent of the plus sign, remains the least.
    EXPECT_EQ(out.descent(), std::max(53, S.height() - s));
    EXPECT_EQ(out.height(), 240 + out.descent());
    EXPECT_EQ(pen.x(), out.width());
    // The subscript closes the factor.
    const int subscriptWidth = S.width();
    EXPECT_EQ(RecordingCanvas::penOf(texts[1]).x() + subscriptWidth, out.width());
}

// ---- archive ----

namespace {

// Writes the list through the archive's own operator and returns the raw bytes, which the tests
// compare directly or feed to a loading archive.
QByteArray storedList(const MVariableList& list)
{
    return storedBytes([&](CArchive& ar) { ar << list; });
}

// The old record takes 5 bytes: one for the symbol and four, lowest first, for the exponent. It
// has no place for a subscript.
QByteArray oldFactor(char symbol, qint32 exponent)
{
    return QByteArray(1, symbol) + le32(quint32(exponent));
}

// The record takes 13 bytes: version 4, symbol 1, exponent 4, and a last 4 that are zero for a
// factor without subscript.
QByteArray factorRecord(qint32 version, char symbol, qint32 exponent)
{
    return le32(quint32(version)) + QByteArray(1, symbol) + le32(quint32(exponent)) + le32(0);
}

} // namespace

// A list starts with the marker -100, then the version 2, then the count. A count cannot be
// negative, so the marker tells this form from the oldest one, which begins with the count. Two
// plain factors take 12+2*13=38 bytes and an empty list takes 12.
TEST(VariableListTest, ArchiveLayout)
{
    EXPECT_EQ(hexOf(storedList(listOf({f('x', 2), f(SymbolPi)}))),
              hexOf(le32(quint32(-100)) + le32(2) + le32(2) + factorRecord(1, 'x', 2) +
                    factorRecord(1, SymbolPi, 1)));
    EXPECT_EQ(hexOf(storedList(MVariableList())), hexOf(le32(quint32(-100)) + le32(2) + le32(0)));
}

TEST(VariableListTest, ArchiveRoundTrip)
{
    const MVariableList lists[] = {
        listOf({}),
        listOf({f('x', 2), f('y', -1)}),
        listOf({f('a', 1, expressionSubscript("n+1")), f('b', 3, textSubscript("max")),
                f(SymbolDegrees)}),
    };
    for (const MVariableList& list : lists) {
        SCOPED_TRACE(describe(list));
        LoadingArchive loading(storedList(list));
        // The target already holds factors, one with a subscript, to show that loading replaces
        // the content and does not append to it.
        MVariableList read = listOf({f('q', 5, textSubscript("old")), f('r')});
        loading.archive >> read;
        EXPECT_EQ(describe(read), describe(list));
        EXPECT_TRUE(read.isEqual(list));
        // Read factors count as appended.
        EXPECT_EQ(read.isCombined(), list.count() == 0);
        // Exactly the list's own bytes must be consumed, or whatever is stored after it would be
        // read from the wrong place.
        EXPECT_EQ(loading.archive.bytesLeft(), 0);
    }
}

// The first release stored the count first and each factor as its symbol and exponent.
TEST(VariableListTest, ArchiveReadsOldForms)
{
    // The rows cover the bare count as well as the marker with version 1, which still uses the
    // 5-byte factors. The repeated x shows that loading does not merge factors.
    const struct
    {
        QByteArray bytes;
        const char* list;
    } rows[] = {
        {le32(2) + oldFactor('x', 3) + oldFactor('y', 1), "x^3 y"},
        {le32(0), ""},
        {le32(quint32(-100)) + le32(1) + le32(1) + oldFactor(SymbolTheta, 2), "THETA^2"},
        {le32(2) + oldFactor('x', 1) + oldFactor('x', 1), "x x"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.list);
        LoadingArchive loading(row.bytes);
        MVariableList read;
        loading.archive >> read;
        EXPECT_EQ(describe(read), row.list);
        EXPECT_FALSE(read.hasSubscripts());
        EXPECT_EQ(loading.archive.bytesLeft(), 0);
    }
}

TEST(VariableListTest, ArchiveRefusesNewerVersions)
{
    {
        // Version 3 is one above the version that is written, and the list is refused although it
        // claims to be empty.
        LoadingArchive loading(le32(quint32(-100)) + le32(3) + le32(0));
        MVariableList read;
        EXPECT_THROW(loading.archive >> read, MLoadingFutureVersionException);
    }
    {
        // A newer factor record: the factors before it stay.
        LoadingArchive loading(le32(quint32(-100)) + le32(2) + le32(2) + factorRecord(1, 'x', 4) +
                               factorRecord(2, 'y', 1));
        // The q is gone after the failure, so the old content is dropped before the first record
        // is read. A caller that catches the exception holds a partly loaded list.
        MVariableList read = listOf({f('q')});
        EXPECT_THROW(loading.archive >> read, MLoadingFutureVersionException);
        EXPECT_EQ(describe(read), "x^4");
    }
}

// Counts come from the file: one larger than the bytes left, or negative, is damage and must not
// drive an allocation.
TEST(VariableListTest, ArchiveHugeCount)
{
    // The counts fail in different ways. Two factors need 26 bytes, but the second row has
    // 13+12=25, one short; three old factors need 15 and only 10 follow. The value -5 is not the
    // marker, so it is taken as a negative count. The last two rows end before a count could be
    // read in full.
    const QByteArray damaged[] = {
        le32(quint32(-100)) + le32(2) + le32(0x7FFFFFFF),
        le32(quint32(-100)) + le32(2) + le32(2) + factorRecord(1, 'x', 1) + QByteArray(12, '\0'),
        le32(quint32(-100)) + le32(2) + le32(quint32(-1)),
        le32(0x7FFFFFFF) + oldFactor('x', 1),
        le32(3) + oldFactor('x', 1) + oldFactor('y', 1),
        le32(quint32(-5)),
        le32(quint32(-100)) + le32(2),
        QByteArray(3, '\0'),
    };
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(hexOf(bytes));
        LoadingArchive loading(bytes);
        MVariableList read;
        EXPECT_THROW(loading.archive >> read, MArchiveEndOfStream);
        // The capacity shows that no room was reserved for the claimed count, even where that
        // count is 0x7FFFFFFF.
        EXPECT_LE(read.capacity(), 2);
    }
}
