// Solution sets: adding and removing by mode, the set operations, equality and fingerprint,
// restriction to an interval, text forms, drawing and the archive form.
#include "ArchiveTestSupport.h"
#include "RecordingPaintDevice.h"

#include "CArchive.h"
#include "Fonts.h"
#include "MException.h"
#include "MExpression.h"
#include "MNumber.h"
#include "MSolutionSet.h"
#include "PainterSetup.h"
#include "RandomNumbers.h"

#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

namespace {

using E = MExpression;

constexpr double kPi = 3.141592653589793;

// A set of the mode holding the integers, in order, each added once.
MSolutionSet setOf(int mode, std::initializer_list<int> values, bool counting = false)
{
    MSolutionSet set;
    // Counting has to be chosen before the first value goes in, because a set that already holds
    // values refuses the switch.
    set.setCountMultiplicities(counting);
    for (int v : values)
        set.addSolution(E(v), 1);
    // The mode is set last. On a set of all reals with exceptions, addSolution takes exceptions
    // away, so the values must go in while the set is still listed; the switch then turns them
    // into exceptions. Switching to AllReals drops them.
    if (mode == MSolutionSet::AllReals)
        set.setMode(mode);
    else if (mode == MSolutionSet::AllRealsExcept)
        set.setMode(mode);
    return set;
}

// The integer values of the set in order, as "1 2 3".
std::string valuesOf(const MSolutionSet& set)
{
    // An empty set gives an empty string. Values keep their stored order, so comparing these
    // strings is stricter than isEqual, which ignores order.
    std::string out;
    for (int i = 0; i < set.count(); ++i) {
        E value;
        set.getSolution(i, value);
        double v = 0;
        EXPECT_TRUE(value.evaluate(v));
        // Rounding absorbs small errors of evaluation but would also hide a fraction, so this
        // helper suits sets of integers only.
        out += (i ? " " : "") + std::to_string(int(std::lround(v)));
    }
    return out;
}

QByteArray storedSet(const MSolutionSet& set)
{
    return storedBytes([&](CArchive& ar) { ar << set; });
}

void loadSet(MSolutionSet& set, const QByteArray& bytes)
{
    // The target may already hold a set; reading is expected to replace its content, and
    // exceptions pass through to the caller.
    LoadingArchive in(bytes);
    in.archive >> set;
}

// These are the bytes of one expression as the set's own stream contains them, which lets the
// tests assemble whole streams by hand.
QByteArray expressionRecord(const E& value)
{
    return storedBytes([&](CArchive& ar) { writeExpression(ar, value); });
}

// Version 2 bytes of a set with the mode and integer values, counting off.
QByteArray storedWithMode(qint32 mode, std::initializer_list<int> values)
{
    // The layout is version, mode, counting flag, the text for an empty set, the number of values,
    // and then the values. Building it by hand allows a mode that no set made through setOf would
    // have.
    QByteArray bytes = le32(2) + le32(quint32(mode)) + le32(0) +
                       storedBytes([](CArchive& ar) { ar << CString("None"); }) +
                       le32(quint32(values.size()));
    // Each value is followed by its multiplicity, which is -1 in a set that does not count.
    for (int v : values)
        bytes += expressionRecord(E(v)) + le32(quint32(-1));
    return bytes;
}

QStringList textsDrawn(const MPrintable& item)
{
    // The painter is declared after the device and so is destroyed before it, as Qt requires.
    RecordingPaintDevice device;
    QPainter painter(&device);
    setUpPainter(&painter, 0, 1.0);
    QPoint pen(0, -1000);
    MExtent drawn;
    item.draw(drawn, &painter, pen, false);
    QStringList texts;
    for (const RecordingPaintDevice::TextRecord& record : device.texts())
        texts << record.text;
    return texts;
}

} // namespace

// ---- content ----

TEST(SolutionSetContent, AddAndRemoveByMode)
{
    // addSolution answers with a code: 3 when a listed set gains a value, 0 when the value is
    // already there, 1 on all reals and 2 on all reals with exceptions.
    MSolutionSet listed;
    EXPECT_TRUE(listed.isEmpty());
    EXPECT_EQ(listed.addSolution(E(2), 1), 3);
    EXPECT_EQ(listed.addSolution(E(2), 1), 0);
    EXPECT_EQ(listed.count(), 1);
    EXPECT_TRUE(listed.removeSolution(E(2)));
    EXPECT_FALSE(listed.removeSolution(E(2)));

    MSolutionSet counted;
    EXPECT_TRUE(counted.setCountMultiplicities(1));
    EXPECT_EQ(counted.addSolution(E(2), 1), 3);
    // The answer is 0 as for a plain duplicate, yet the call has an effect: the stored
    // multiplicity grows from 1 to 2.
    EXPECT_EQ(counted.addSolution(E(2), 1), 0);
    int multiplicity = 0;
    ASSERT_TRUE(counted.multiplicityOf(E(2), multiplicity));
    EXPECT_EQ(multiplicity, 2);
    EXPECT_STREQ(counted.toString().text(), "{2 mult. 2}");
    // Counting switches only on an empty listed set.
    EXPECT_FALSE(counted.setCountMultiplicities(0));

    MSolutionSet all = setOf(MSolutionSet::AllReals, {});
    // 5 is already a real number, so nothing changes.
    EXPECT_EQ(all.addSolution(E(5), 1), 1);
    EXPECT_STREQ(all.toString().text(), "{ All real numbers. }");
    // Taking a number out of all reals changes the mode and records the number as an exception.
    EXPECT_TRUE(all.removeSolution(E(3)));
    EXPECT_EQ(all.mode(), MSolutionSet::AllRealsExcept);
    EXPECT_STREQ(all.toString().text(), "All reals except {3}");
    // Removing 3 again succeeds without storing it twice. A listed set differs: there, removing a
    // value it does not hold returns false.
    EXPECT_TRUE(all.removeSolution(E(3)));
    EXPECT_EQ(all.count(), 1);
    // 4 is not an exception, so the set stays as it is. Adding 3 then removes the last exception,
    // and the mode goes back to AllReals.
    EXPECT_EQ(all.addSolution(E(4), 1), 2);
    EXPECT_EQ(all.addSolution(E(3), 1), 2);
    EXPECT_EQ(all.mode(), MSolutionSet::AllReals);

    EXPECT_FALSE(listed.setMode(0));
    MSolutionSet index = setOf(MSolutionSet::Listed, {7, 8});
    // 99 and 5 are marks: an index past the end or below zero must leave both arguments untouched.
    E out(99);
    int stored = 5;
    EXPECT_FALSE(index.getSolution(2, out));
    EXPECT_FALSE(index.getSolutionWithMultiplicity(-1, out, stored));
    EXPECT_TRUE(out.isIdentical(E(99)));
    EXPECT_TRUE(index.getSolutionWithMultiplicity(1, out, stored));
    // In a set that does not count, the stored multiplicity is -1, whatever was passed to
    // addSolution.
    EXPECT_EQ(stored, -1);
    // Going from listed to exceptions keeps the values and reverses their meaning; going on to all
    // reals clears them.
    EXPECT_TRUE(index.setMode(MSolutionSet::AllRealsExcept));
    EXPECT_STREQ(index.toString().text(), "All reals except {7, 8}");
    EXPECT_TRUE(index.setMode(MSolutionSet::AllReals));
    EXPECT_EQ(index.count(), 0);
}

TEST(SolutionSetContent, DecimalValuesImaginaryValuesAndMagnitude)
{
    MSolutionSet set;
    set.addSolution(E("1/4"), 1);
    set.addSolution(E("sqrt(2)"), 1);
    double largest = 0;
    ASSERT_TRUE(set.maxMagnitude(largest));
    // The values are replaced in place and keep their positions, so index 1 is still the former
    // sqrt(2).
    EXPECT_TRUE(set.replaceByDecimalValues());
    E value;
    set.getSolution(1, value);
    EXPECT_TRUE(value.isDecimalLeaf());
    // The decimal is read back from its text, so the check covers the digits that are really
    // written.
    EXPECT_NEAR(std::stod(value.toString().text()), std::sqrt(2.0), 1e-6);

    // y has no numeric value: the call reports false and leaves the expression as it was.
    set.addSolution(E("y"), 1);
    EXPECT_FALSE(set.replaceByDecimalValues());
    set.getSolution(2, value);
    EXPECT_TRUE(value.isIdentical(E("y")));

    MSolutionSet complex;
    complex.addSolution(E("2i"), 1);
    complex.addSolution(E(3), 1);
    // A value with a real part is removed too if it has an imaginary one, so 3 alone remains.
    complex.addSolution(E("1 - i"), 1);
    complex.removeImaginarySolutions();
    EXPECT_EQ(valuesOf(complex), "3");
    // An empty set has no largest magnitude and says so by returning false.
    EXPECT_FALSE(MSolutionSet().maxMagnitude(largest));
}

// ---- set operations ----

TEST(SolutionSetOperations, UnionAndDifferenceTable)
{
    const int L = MSolutionSet::Listed;
    const int X = MSolutionSet::AllRealsExcept;
    const int R = MSolutionSet::AllReals;
    const struct
    {
        int modeA;
        std::initializer_list<int> a;
        int modeB;
        std::initializer_list<int> b;
        // A union leaves out only what both operands lack. Reals except {1, 2} with {2, 5} regains
        // 2 and still lacks 1; reals except {1, 2} with reals except {2, 3} lack only 2. When no
        // exception is left, the mode becomes all reals.
        int unionMode;
        const char* unionValues;
        // Subtracting a set with exceptions keeps just those exceptions that the first set holds.
        // {2, 5} minus reals except {1, 2} is {2}, and reals except {1, 2} minus reals except {2,
        // 3} is the listed set {3}.
        int differenceMode;
        const char* differenceValues;
    } cases[] = {
        {L, {1, 2}, L, {2, 3}, L, "1 2 3", L, "1"},
        {L, {1, 2}, R, {}, R, "", L, ""},
        {R, {}, L, {1, 2}, R, "", X, "1 2"},
        {X, {1, 2}, L, {2, 5}, X, "1", X, "1 2 5"},
        {L, {2, 5}, X, {1, 2}, X, "1", L, "2"},
        {X, {1, 2}, X, {2, 3}, X, "2", L, "3"},
        {X, {1}, L, {1}, R, "", X, "1"},
        {L, {}, L, {}, L, "", L, ""},
    };
    for (const auto& c : cases) {
        const MSolutionSet a = setOf(c.modeA, c.a);
        const MSolutionSet b = setOf(c.modeB, c.b);
        const MSolutionSet u = a.unionWith(b);
        const MSolutionSet d = a.difference(b);
        const std::string label = a.toString().text() + std::string(" with ") + b.toString().text();
        EXPECT_EQ(u.mode(), c.unionMode) << label;
        // The string fixes the order as well: the values of the first operand come first, then the
        // new ones of the second.
        EXPECT_EQ(valuesOf(u), c.unionValues) << label;
        EXPECT_EQ(d.mode(), c.differenceMode) << label;
        EXPECT_EQ(valuesOf(d), c.differenceValues) << label;
        // The operands stay; the in-place forms give the same sets.
        EXPECT_TRUE(a.isEqual(setOf(c.modeA, c.a)));
        // uniteWith and subtract change their object, so they work on copies and leave a and b
        // intact for the other checks.
        MSolutionSet united(a);
        united.uniteWith(b);
        EXPECT_TRUE(united.isEqual(u)) << label;
        MSolutionSet subtracted(a);
        subtracted.subtract(b);
        EXPECT_TRUE(subtracted.isEqual(d)) << label;
    }
}

TEST(SolutionSetOperations, IntersectionKeepsWhatBothHold)
{
    const int L = MSolutionSet::Listed;
    const int X = MSolutionSet::AllRealsExcept;
    // Membership of 1..6 checked against the two sets directly.
    const MSolutionSet sets[] = {setOf(L, {1, 2, 3}), setOf(L, {2, 3, 4}), setOf(X, {3, 6}),
                                 setOf(MSolutionSet::AllReals, {}), setOf(L, {})};
    // contains() looks at the stored values. In a set with exceptions those are the numbers left
    // out, so the answer has to be reversed: reals except {3, 6} store 3 and therefore do not hold
    // it.
    const auto holds = [](const MSolutionSet& s, int v) {
        if (s.mode() == MSolutionSet::AllReals)
            return true;
        return s.mode() == MSolutionSet::AllRealsExcept ? !s.contains(E(v)) : s.contains(E(v));
    };
    // The loops cover the 25 ordered pairs, so both operand orders and a set with itself are
    // tried.
    for (const MSolutionSet& a : sets) {
        for (const MSolutionSet& b : sets) {
            const MSolutionSet both = intersectSolutionSets(a, b);
            // 1 to 6 includes each number named in the sets and also 5, which none of them names
            // and only the sets of reals hold.
            for (int v = 1; v <= 6; ++v)
                EXPECT_EQ(holds(both, v), holds(a, v) && holds(b, v))
                    << a.toString().text() << " and " << b.toString().text() << " at " << v;
        }
    }
}

TEST(SolutionSetOperations, CountedUnionAddsMultiplicities)
{
    MSolutionSet a = setOf(MSolutionSet::Listed, {2}, true);
    MSolutionSet b = setOf(MSolutionSet::Listed, {2, 3}, true);
    const MSolutionSet u = a.unionWith(b);
    int multiplicity = 0;
    // The shared value 2 has multiplicity 1 in both operands and so gets 1 + 1 = 2. The 3 occurs
    // once and is shown without a multiplicity.
    ASSERT_TRUE(u.multiplicityOf(E(2), multiplicity));
    EXPECT_EQ(multiplicity, 2);
    EXPECT_STREQ(u.toString().text(), "{2 mult. 2, 3}");
    EXPECT_TRUE(u.countsMultiplicities());
}

TEST(SolutionSetOperations, EqualityAndFingerprint)
{
    const MSolutionSet oneTwo = setOf(MSolutionSet::Listed, {1, 2});
    const MSolutionSet twoOne = setOf(MSolutionSet::Listed, {2, 1});
    const MSolutionSet three = setOf(MSolutionSet::Listed, {1, 2, 3});
    EXPECT_TRUE(oneTwo.isEqual(twoOne));
    EXPECT_EQ(oneTwo.hashValue(), twoOne.hashValue());
    // One set is part of the other, so the comparison is made both ways; a test of containment in
    // one direction would wrongly accept one of them.
    EXPECT_FALSE(oneTwo.isEqual(three));
    EXPECT_FALSE(three.isEqual(oneTwo));
    EXPECT_TRUE(setOf(MSolutionSet::AllReals, {}).isEqual(setOf(MSolutionSet::AllReals, {})));
    // The stored values are the same, but the mode gives them the opposite meaning.
    EXPECT_FALSE(setOf(MSolutionSet::AllRealsExcept, {1, 2}).isEqual(oneTwo));

    EXPECT_EQ(MSolutionSet().hashValue(), 99);
    EXPECT_EQ(setOf(MSolutionSet::AllReals, {}).hashValue(), 314159);
    // Sorted descending, folded r = 3r + h, wrapping; the exceptions give -3r.
    const quint32 h1 = quint32(E(1).hashValue());
    const quint32 h2 = quint32(E(2).hashValue());
    // The larger fingerprint is chosen by signed comparison, while the sums use unsigned numbers
    // because these wrap by definition and signed overflow is undefined. With fingerprints 5 and 2
    // the fold gives 3 * 0 + 5 = 5, then 3 * 5 + 2 = 17; as exceptions they give -51.
    const quint32 high = qint32(h1) > qint32(h2) ? h1 : h2;
    const quint32 low = qint32(h1) > qint32(h2) ? h2 : h1;
    EXPECT_EQ(quint32(oneTwo.hashValue()), 3u * high + low);
    EXPECT_EQ(quint32(setOf(MSolutionSet::AllRealsExcept, {1, 2}).hashValue()),
              0u - 3u * (3u * high + low));
    const MSolutionSet counted = setOf(MSolutionSet::Listed, {1}, true);
    // With counting on and multiplicity 1, the fingerprint is one more than the value's own.
    EXPECT_EQ(quint32(counted.hashValue()), h1 + 1u);
}

// ---- restriction to an interval ----

TEST(SolutionSetInterval, PeriodicValuesGiveTheirInstancesInside)
{
    MSolutionSet set;
    set.addSolution(E("pi/6 + 2*pi*n"), 1);
    // The arguments are the lower end, whether it belongs to the interval, the upper end, and the
    // same for that. Here n = 0 gives pi/6, and n = 1 already gives 13 pi/6, beyond the upper end.
    ASSERT_TRUE(set.restrictToInterval(0, 1, 2 * kPi, 0));
    ASSERT_EQ(set.count(), 1);
    E value;
    set.getSolution(0, value);
    double v = 0;
    ASSERT_TRUE(value.evaluate(v));
    EXPECT_NEAR(v, kPi / 6, 1e-12);

    // Both halves of pi/2 + pi*n in [0, 2 pi], and constants by their closed or open ends.
    MSolutionSet mixed;
    mixed.addSolution(E("pi/2 + pi*n"), 1);
    // 0 lies on the lower end, which is open this time, and is dropped; 7 is beyond 2 pi, about
    // 6.28. The x in "x + n" leaves that value without a number, so it gives no instance.
    mixed.addSolution(E(0), 1);
    mixed.addSolution(E(7), 1);
    mixed.addSolution(E("x + n"), 1);
    ASSERT_TRUE(mixed.restrictToInterval(0, 0, 2 * kPi, 1));
    std::vector<double> values;
    for (int i = 0; i < mixed.count(); ++i) {
        mixed.getSolution(i, value);
        ASSERT_TRUE(value.evaluate(v));
        values.push_back(v);
    }
    // The size is checked fatally before the two elements are read. n = 0 and n = 1 give pi/2 and
    // 3 pi/2, while n = 2 would give 5 pi/2, outside the interval.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], kPi / 2, 1e-12);
    EXPECT_NEAR(values[1], 3 * kPi / 2, 1e-12);
    EXPECT_STREQ(mixed.emptySetText().text(), "No solution.");
}

TEST(SolutionSetInterval, RefusalsAndTheInstanceBound)
{
    MSolutionSet set = setOf(MSolutionSet::Listed, {1});
    // An interval whose ends coincide is refused even when both are closed, and so is one with its
    // ends reversed; the set keeps its value in both cases.
    EXPECT_FALSE(set.restrictToInterval(2, 1, 2, 1));
    EXPECT_FALSE(set.restrictToInterval(3, 1, 1, 1));
    EXPECT_EQ(valuesOf(set), "1");
    MSolutionSet all = setOf(MSolutionSet::AllReals, {});
    // All reals are accepted but not narrowed: the mode stays as it was. A set with exceptions is
    // refused instead.
    EXPECT_TRUE(all.restrictToInterval(0, 1, 1, 1));
    EXPECT_EQ(all.mode(), MSolutionSet::AllReals);
    MSolutionSet except = setOf(MSolutionSet::AllRealsExcept, {1});
    EXPECT_FALSE(except.restrictToInterval(0, 1, 2, 1));

    // A period this small would need about 10^12 instances: the value contributes nothing.
    MSolutionSet dense;
    dense.addSolution(E("0.000000000001 * n"), 1);
    dense.addSolution(E(1), 1);
    // Skipping one value is not a failure of the whole call: it returns true, and the constant 1
    // is kept.
    ASSERT_TRUE(dense.restrictToInterval(0, 1, 2, 1));
    EXPECT_EQ(valuesOf(dense), "1");
}

// ---- text forms ----

TEST(SolutionSetText, FormsByMode)
{
    MSolutionSet half;
    half.addSolution(E("1/2"), 1);
    half.addSolution(E(3), 1);
    MSolutionSet counted = setOf(MSolutionSet::Listed, {}, true);
    counted.addSolution(E(2), 1);
    counted.addSolution(E(2), 1);
    counted.addSolution(E(-1), 1);
    MSolutionSet none;
    // The angle brackets and backticks show the escaping. inputText() returns them unchanged,
    // while the delimited forms write &lt; and &gt; and turn a backtick into an apostrophe, since
    // a backtick would open AsciiMath.
    none.setEmptySetText("None <so> `far`");
    // A fraction makes the LaTeX braces growing ones with \left and \right; plain integers do
    // without. For reals with exceptions the words stay outside the math delimiters, and only the
    // braces and their values are inside.
    const struct
    {
        MSolutionSet set;
        const char* debug;
        const char* input;
        const char* latex;
        const char* ascii;
        const char* delimitedLatex;
        // For the sets written as math this is the AsciiMath form, the shorter of the two in these
        // rows.
        const char* delimitedShorter;
    } cases[] = {
        {setOf(MSolutionSet::Listed, {1, -2}), "{1, -2}", "{1, -2}", "\\{1,-2\\}", "{1,-2}",
         "\\(\\{1,-2\\}\\)", "`{1,-2}`"},
        {half, "{1 / 2, 3}", "{1 / 2, 3}", "\\left\\{\\frac12,3\\right\\}", "{1/2,3}",
         "\\(\\left\\{\\frac12,3\\right\\}\\)", "`{1/2,3}`"},
        {counted, "{2 mult. 2, -1}", "{2 mult. 2, -1}", "\\{2\\text{ mult. 2},-1\\}",
         "{2\\ text(mult. 2),-1}", "\\(\\{2\\text{ mult. 2},-1\\}\\)", "`{2\\ text(mult. 2),-1}`"},
        {MSolutionSet(), "NO SOLUTIONS", "No solution.", "", "", "No solution.", "No solution."},
        {none, "NO SOLUTIONS", "None <so> `far`", "", "", "None &lt;so&gt; 'far'",
         "None &lt;so&gt; 'far'"},
        {setOf(MSolutionSet::AllReals, {}), "{ All real numbers. }", "{ All real numbers. }", "",
         "", "{ All real numbers. }", "{ All real numbers. }"},
        {setOf(MSolutionSet::AllRealsExcept, {3}), "All reals except {3}", "All reals except {3}",
         "", "", "All reals except \\(\\{3\\}\\)", "All reals except `{3}`"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.set.toString().text(), c.debug);
        EXPECT_STREQ(c.set.inputText().text(), c.input) << c.debug;
        EXPECT_STREQ(c.set.text(0).text(), c.latex) << c.debug;
        EXPECT_STREQ(c.set.text(1).text(), c.ascii) << c.debug;
        EXPECT_STREQ(c.set.delimitedText(0).text(), c.delimitedLatex) << c.debug;
        EXPECT_STREQ(c.set.delimitedText(2).text(), c.delimitedShorter) << c.debug;
        // hasText() is true for the rows whose text is empty as well; it reports that the set can
        // be shown, not that text() returns characters.
        EXPECT_TRUE(c.set.hasText(0)) << c.debug;
    }
    MSolutionSet invalid;
    // "x=" does not parse, yet it is stored; one such value is enough to leave the set without
    // text.
    invalid.addSolution(E("x="), 1);
    EXPECT_FALSE(invalid.hasText(0));
    EXPECT_TRUE(invalid.hasInvalidSolution());
}

TEST(SolutionSetText, InvalidModeFromAFileShowsItsErrors)
{
    MSolutionSet set;
    // Loading keeps the unknown mode 7 instead of throwing, so the methods below each need an
    // answer for it.
    loadSet(set, storedWithMode(7, {1, 2}));
    EXPECT_EQ(set.mode(), 7);
    EXPECT_STREQ(set.toString().text(), "ERROR 33.112");
    EXPECT_STREQ(set.inputText().text(), "# Illegal meaning-Error 87 #");
    EXPECT_FALSE(set.hasText(0));
    EXPECT_STREQ(set.delimitedText(2).text(), "");
    EXPECT_TRUE(textsDrawn(set).isEmpty());
    EXPECT_EQ(set.hashValue(), 0);
    // With an invalid mode the operations do nothing visible: the union comes out empty, and
    // addSolution answers 0.
    EXPECT_EQ(set.unionWith(setOf(MSolutionSet::Listed, {1})).count(), 0);
    EXPECT_EQ(set.addSolution(E(1), 1), 0);
}

// ---- drawing ----

TEST(SolutionSetDraw, PiecesAndTheCachedExtent)
{
    // Only the braces are drawn in the symbol font and need the mapping of textForDrawing; the
    // values, commas and words are compared as they stand.
    const QFont symbolFont = toSymbolFont(*baseFont(), false);
    const QString open = textForDrawing(symbolFont, "{");
    const QString close = textForDrawing(symbolFont, "}");
    MSolutionSet counted = setOf(MSolutionSet::Listed, {}, true);
    // The second argument is the multiplicity. 3 is drawn as a run of its own after the value,
    // while a multiplicity of 1 is not drawn.
    counted.addSolution(E(2), 3);
    counted.addSolution(E(5), 1);
    EXPECT_EQ(textsDrawn(counted), (QStringList{open, "2", " mult. 3", ", ", "5", close}));
    EXPECT_EQ(textsDrawn(setOf(MSolutionSet::AllRealsExcept, {3})),
              (QStringList{"All reals except ", open, "3", close}));
    EXPECT_EQ(textsDrawn(setOf(MSolutionSet::AllReals, {})),
              (QStringList{"{ All real numbers. }"}));
    EXPECT_EQ(textsDrawn(MSolutionSet()), (QStringList{"No solution."}));

    // A measure after a change reflects the change; a larger font gives a wider set.
    MSolutionSet set = setOf(MSolutionSet::Listed, {1});
    const int narrow = set.measure().width();
    // Adding a value must discard the extent remembered from the first measuring, or the old width
    // would be returned.
    set.addSolution(E(22), 1);
    const int wide = set.measure().width();
    EXPECT_GT(wide, narrow);
    EXPECT_EQ(set.measure().width(), wide);
    // The font is copied, so the shared base font keeps its size for the other tests.
    QFont large = *baseFont();
    large.setPixelSize(480);
    MExtent bigger;
    QPoint pen(0, 0);
    // No painter is passed, as just the extent is wanted. The set was last measured in the base
    // font, so an extent remembered without regard to the font would give the old width here.
    set.typeset(bigger, nullptr, pen, large, true);
    EXPECT_GT(bigger.width(), wide);
}

// ---- archive form ----

TEST(SolutionSetStorage, RoundTripAndOlderVersion)
{
    MSolutionSet counted = setOf(MSolutionSet::Listed, {}, true);
    counted.addSolution(E("1/2"), 2);
    counted.addSolution(E(-4), 1);
    counted.setEmptySetText("None");
    const QByteArray bytes = storedSet(counted);
    // The stream begins with version 2, the mode -3 of a listed set and the counting flag 1; the
    // bytes from 12 on are not pinned here.
    EXPECT_EQ(bytes.left(16), le32(2) + le32(quint32(-3)) + le32(1) + bytes.mid(12, 4));
    // The target starts as all reals, so mode, values, counting flag and text must all come from
    // the stream.
    MSolutionSet loaded = setOf(MSolutionSet::AllReals, {});
    loadSet(loaded, bytes);
    EXPECT_TRUE(loaded.isEqual(counted));
    EXPECT_TRUE(loaded.countsMultiplicities());
    EXPECT_STREQ(loaded.emptySetText().text(), "None");
    EXPECT_STREQ(loaded.toString().text(), counted.toString().text());

    for (const MSolutionSet& set :
         {setOf(MSolutionSet::AllReals, {}), setOf(MSolutionSet::AllRealsExcept, {3, 4})}) {
        MSolutionSet reread;
        loadSet(reread, storedSet(set));
        EXPECT_TRUE(reread.isEqual(set)) << set.toString().text();
    }

    // Version 1: mode, count and values only; duplicates are kept as stored.
    MSolutionSet old;
    // This older layout has no counting flag, no text for the empty set and no multiplicities, so
    // these take the defaults checked below. Reading cannot go through the usual adding, which
    // would drop the second 5.
    loadSet(old, le32(1) + le32(quint32(-3)) + le32(3) + expressionRecord(E(5)) +
                     expressionRecord(E(6)) + expressionRecord(E(5)));
    EXPECT_EQ(valuesOf(old), "5 6 5");
    EXPECT_FALSE(old.countsMultiplicities());
    EXPECT_STREQ(old.emptySetText().text(), "No solution.");
    int multiplicity = 0;
    old.multiplicityOf(E(6), multiplicity);
    EXPECT_EQ(multiplicity, -1);
}

TEST(SolutionSetStorage, NewerVersionsAndDamagedStreamsThrow)
{
    MSolutionSet set;
    // The rest of the stream is a complete set, so the version number 3 is the only reason to
    // refuse it.
    EXPECT_THROW(loadSet(set, le32(3) + storedSet(MSolutionSet()).mid(4)),
                 MLoadingFutureVersionException);
    // A count far beyond the bytes left.
    EXPECT_THROW(loadSet(set, le32(1) + le32(quint32(-3)) + le32(0x7FFFFFFF)), MArchiveException);
    // A negative count must be refused too, and not be taken for an empty set.
    EXPECT_THROW(loadSet(set, le32(1) + le32(quint32(-3)) + le32(quint32(-1))), MArchiveException);

    MSolutionSet source = setOf(MSolutionSet::Listed, {}, true);
    source.addSolution(E("sqrt(3)/2"), 1);
    source.addSolution(E("-x^2"), 2);
    const QByteArray bytes = storedSet(source);
    // Each proper prefix, the empty one included, must throw; a new set is used every time so that
    // no cut depends on an earlier one.
    for (int cut = 0; cut < bytes.size(); ++cut) {
        MSolutionSet loaded;
        EXPECT_THROW(loadSet(loaded, bytes.left(cut)), MArchiveException) << cut;
    }
}
