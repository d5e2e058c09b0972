// Guards around the expression engine: kinds and exponents from damaged archives, labels built
// from expressions, and rewriting that stays finite on deep trees.
#include "ArchiveTestSupport.h"
#include "MException.h"
#include "MExpression.h"
#include "MLabel.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using E = MExpression;

// Makes a well-formed sum x + 2 and overwrites only its kind, so two results differ in nothing but
// that number and equal hashes must come from the body.
E withKind(int kind)
{
    E e(E::Sum, new E(MTerm('x', 1)), new E(2));
    e.kind = kind;
    return e;
}

} // namespace

// Regression: a kind read from a damaged record was subtracted from before its range test.
TEST(ExpressionFingerprintKindRangeTest, KindsOutsideTheTableHashByTheirBody)
{
    const int reference = withKind(9).hashValue();
    // INT_MIN and the values near INT_MAX sit where a subtraction or addition on the kind would
    // leave the int range. 77, 0 and -100 are plain misses.
    for (int kind : {INT_MIN, INT_MIN + 1, -100, 0, 77, INT_MAX - 5, INT_MAX})
        EXPECT_EQ(withKind(kind).hashValue(), reference) << kind;
}

// Regression: a stored exponent near 2^31 overflowed the term algebra after loading.
TEST(ExpressionStoredExponentBoundTest, ExponentsBeyondTheBoundAreDamage)
{
    // Both signs are tried right at the bound and one past it. INT_MIN needs its own row because
    // it has no positive counterpart in int, so a check that negates first would overflow.
    const struct
    {
        int exponent;
        bool loads;
    } cases[] = {
        {1, true},
        {kMaxStoredExponent, true},
        {-kMaxStoredExponent, true},
        {kMaxStoredExponent + 1, false},
        {-kMaxStoredExponent - 1, false},
        {INT_MAX, false},
        {INT_MIN, false},
    };
    for (const auto& c : cases) {
        const E stored(MTerm('x', c.exponent));
        // Writing has to accept every row, including the exponents that are too large, because the
        // bound is enforced on reading.
        const QByteArray bytes = storedBytes([&](CArchive& ar) { writeExpression(ar, stored); });
        LoadingArchive in(bytes);
        E loaded;
        if (c.loads) {
            readExpression(in.archive, loaded);
            EXPECT_TRUE(loaded.isIdentical(stored)) << c.exponent;
        } else {
            EXPECT_THROW(readExpression(in.archive, loaded), MArchiveException) << c.exponent;
        }
    }
}

TEST(ExpressionLabelTest, ExpressionWithDegreesOrUnit)
{
    const E e("3x");
    const struct
    {
        const char* unit;
        int items;
        const char* unitText;
    } cases[] = {
        {"cm", 2, " cm"},
        {"\xC2\xB0", 2, "\xC2\xB0"},
        {"", 1, nullptr},
    };
    // A unit is put after a space, a degree sign directly behind the expression, and an empty unit
    // adds no item at all. Font sizes come out as 20 times the points given: 12 gives 240 and,
    // below, 10 gives 200.
    for (const auto& c : cases) {
        MLabel label;
        e.makeUnitLabel(label, CString(c.unit), 12);
        const MMathList& list = label.content();
        ASSERT_EQ(list.count(), c.items) << c.unit;
        ASSERT_NE(list.itemAt(0)->expression(), nullptr);
        EXPECT_TRUE(list.itemAt(0)->expression()->isIdentical(e));
        EXPECT_EQ(list.itemAt(0)->fontSize(), 240);
        EXPECT_EQ(label.placement(), 0x44);
        if (c.unitText) {
            ASSERT_NE(list.itemAt(1)->plainText(), nullptr);
            EXPECT_STREQ(list.itemAt(1)->plainText()->text(), c.unitText);
        }
    }
    // The second argument decides the degree sign: 1 appends it as a second item, 0 leaves the
    // expression alone.
    MLabel degrees;
    e.makeLabel(degrees, 1, 10);
    ASSERT_EQ(degrees.content().count(), 2);
    EXPECT_STREQ(degrees.content().itemAt(1)->plainText()->text(), "\xC2\xB0");
    EXPECT_EQ(degrees.content().itemAt(0)->fontSize(), 200);
    MLabel plain;
    e.makeLabel(plain, 0, 10);
    EXPECT_EQ(plain.content().count(), 1);
}

// Deep chains of the kinds whose workers re-enter the simplifier finish with their value.
TEST(ExpressionRewriteBoundTest, DeepChainsFinish)
{
    const struct
    {
        const char* open;
        const char* close;
        double value; // at x = 2
    } cases[] = {
        {"abs(", ")", 2}, {"abs(-", ")", 2},   {"int(", ")", 2},
        {"1/(", ")", 2},  {"sqrt(", ")^2", 2}, {"lim(x,2,", ")", 2},
    };
    for (const auto& c : cases) {
        // Wraps x forty times. The count must stay even for the "1/(" row, since an odd number of
        // reciprocals would give 0.5 at x = 2 instead of 2.
        std::string text = "x";
        for (int i = 0; i < 40; ++i)
            text = c.open + text + c.close;
        E e(text.c_str());
        ASSERT_TRUE(e.isValid()) << c.open;
        for (int operation : {kSimplifyExpand, kSimplifyFactor, kSimplifySimplest}) {
            E result(e);
            result.simplify(operation);
            double v = 0;
            // A form that cannot be evaluated passes, as finishing is the main demand. When a
            // value does come out it must be the right one.
            if (result.evaluate(v, 'x', 2)) {
                EXPECT_NEAR(v, c.value, 1e-9) << c.open << " under " << operation;
            }
        }
    }
}
