// Compound inequalities: reading "or", "and" and chained text, the chained test, comparison and
// fingerprints, the numeric test, input text and the text forms, drawing, saving, and their place
// in the content holder (kind 808).
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MCompoundInequality.h"
#include "MException.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using E = MExpression;

MCompoundInequality parsed(const char* text)
{
    return MCompoundInequality(CString(text));
}

// Takes any CObject and returns just what its serialize writes, with no class record in front.
QByteArray body(CObject& object)
{
    return storedBytes([&](CArchive& ar) { object.serialize(ar); });
}

// Counterpart of body. A throwing load leaves through here, so callers can check for the
// exception.
template <class T> void loadBody(T& object, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    object.serialize(in.archive);
}

} // namespace

// Checks how typed text is split into two inequalities and a joiner: 56 for "or", 55 for "and" and
// for chains, 0 when the text is refused.
TEST(CompoundInequalityTest, ReadsTypedText)
{
    struct Case
    {
        const char* typed;
        int joiner;
        const char* first; // MInequality::toString of the parts
        const char* second;
        bool chained;
    };
    // A chain repeats its middle expression, so "-3 < x <= 4" becomes "-3 < x" and "x <= 4" with
    // the joiner 55. The spelled-out "and" has the same joiner, and isChained tells the two apart.
    // Blanks around the relation signs are optional, and the words are read in either letter case.
    const Case cases[] = {
        {"x < -2 or x > 3", 56, "x < -2", "x > 3", false},
        {"x<-2 or x>3", 56, "x < -2", "x > 3", false},
        {"x < -2 OR x > 3", 56, "x < -2", "x > 3", false},
        {"-3 < x <= 4", 55, "-3 < x", "x <= 4", true},
        {"1 <= x < 5", 55, "1 <= x", "x < 5", true},
        {"5 > x >= -1", 55, "5 > x", "x >= -1", true},
        {"x > 1 and x < 5", 55, "x > 1", "x < 5", false},
        {"x > 1 And x < 5", 55, "x > 1", "x < 5", false},
        {"x < 1 and x < 1", 55, "x < 1", "x < 1", false},
    };
    for (const Case& c : cases) {
        const MCompoundInequality compound = parsed(c.typed);
        EXPECT_EQ(compound.joiner(), c.joiner) << c.typed;
        EXPECT_EQ(compound.first().toString(), CString(c.first)) << c.typed;
        EXPECT_EQ(compound.second().toString(), CString(c.second)) << c.typed;
        EXPECT_EQ(compound.isChained(), c.chained) << c.typed;
        EXPECT_TRUE(compound.isValid()) << c.typed;
    }

    // No blank before the word: no "or", the chained search runs instead.
    EXPECT_NE(parsed("x < -2or x > 3").joiner(), 56);

    // One relation alone, a missing side, no relation at all and a joiner with a part missing on
    // either side are all refused. Construction does not throw; the joiner 0 marks the object as
    // invalid, and each query then gives a fixed answer.
    const char* refused[] = {"x < 3", "<3", "x + 1", "or x < 3", "x < 3 or", ""};
    for (const char* typed : refused) {
        const MCompoundInequality compound = parsed(typed);
        EXPECT_EQ(compound.joiner(), 0) << typed;
        EXPECT_FALSE(compound.isValid()) << typed;
        EXPECT_EQ(compound.inputText(), CString("ERROR 197.7")) << typed;
        EXPECT_FALSE(compound.hasText(MPrintable::FormatLatex)) << typed;
        EXPECT_EQ(compound.text(MPrintable::FormatLatex), CString()) << typed;
        // An invalid object reports the fixed fingerprint -1, whatever text was refused.
        EXPECT_EQ(compound.hashValue(), -1) << typed;
        EXPECT_EQ(compound.measure(nullptr).width(), 0) << typed;
    }
}

TEST(CompoundInequalityTest, TextForms)
{
    struct Case
    {
        const char* typed;
        const char* input;
        const char* latex;
        const char* ascii;
    };
    // A chain writes its middle expression once. The LaTeX and AsciiMath forms spell "<" as \lt
    // and lt but keep ">" as it is. In the last row both parts are equal, so the joiner and the
    // second part are dropped from all three forms.
    const Case cases[] = {
        {"-3 < x <= 4", "-3 < x <= 4", "-3\\lt x\\le4", "-3ltxlt=4"},
        {"x < -2 or x > 3", "x < -2 or x > 3", "x\\lt-2\\text{ or }x>3", "xlt-2orx>3"},
        {"x > 1 and x < 5", "x > 1 and x < 5", "x>1\\text{ and }x\\lt5", "x>1and xlt5"},
        {"x < 1 and x < 1", "x < 1", "x\\lt1", "xlt1"},
    };
    for (const Case& c : cases) {
        const MCompoundInequality compound = parsed(c.typed);
        EXPECT_EQ(compound.inputText(), CString(c.input)) << c.typed;
        EXPECT_EQ(compound.bracketText(), "[" + CString(c.input) + "]") << c.typed;
        EXPECT_EQ(compound.text(MPrintable::FormatLatex), CString(c.latex)) << c.typed;
        EXPECT_EQ(compound.text(MPrintable::FormatAsciiMath), CString(c.ascii)) << c.typed;
        // The input text reads back to the same compound inequality; equal parts write one.
        if (compound.first().isEqual(compound.second()))
            EXPECT_EQ(MInequality(compound.inputText().text()).toString(), CString(c.input));
        else
            EXPECT_EQ(parsed(compound.inputText().text()), compound) << c.typed;
    }

    // Building from three expressions and two relations puts the middle one into both parts, so
    // the result counts as chained just like typed text.
    const MCompoundInequality chained(E(1), MInequality::AtMost, E("x"), MInequality::LessThan,
                                      E(5));
    EXPECT_TRUE(chained.isChained());
    EXPECT_EQ(chained.inputText(), CString("1 <= x < 5"));
    // A default-constructed object is not empty: it holds two placeholder inequalities joined by
    // "and".
    EXPECT_EQ(MCompoundInequality().inputText(), CString("1 < 1 and 1 > 1"));
}

TEST(CompoundInequalityTest, ComparisonAndFingerprints)
{
    const MCompoundInequality a = parsed("x < -2 or x > 3");
    // The parts are matched crosswise as well, so swapping them keeps the two objects equal.
    const MCompoundInequality crosswise = parsed("x > 3 or x < -2");
    EXPECT_EQ(a, crosswise);
    EXPECT_EQ(a, parsed("x > 3 and x < -2")); // the joiner is not compared
    EXPECT_NE(a, parsed("x < -2 or x > 4"));

    const quint32 h1 = quint32(a.first().hashValue());
    const quint32 h2 = quint32(a.second().hashValue());
    // The expected value is built in quint32, so the products and the difference wrap modulo 2^32,
    // where signed arithmetic could overflow.
    EXPECT_EQ(quint32(a.hashValue()), 7u * h1 - 7u * h2);
    const MCompoundInequality b = parsed("x > 1 and x < 5");
    EXPECT_EQ(quint32(b.hashValue()),
              quint32(b.first().hashValue()) + quint32(b.second().hashValue()));
    // 3 is neither 55 nor 56, so the constructor stores 0, the mark of an invalid object.
    EXPECT_EQ(MCompoundInequality(MInequality("x<1"), 3, MInequality("x>0")).joiner(), 0);
}

TEST(CompoundInequalityTest, SatisfiedValues)
{
    struct Case
    {
        const char* typed;
        int value;
        bool holds;
    };
    // The ends of the range show which relations are strict: -3 fails "-3 < x", while 4 passes "x
    // <= 4". For "or", 0 fails both parts, while -5 and 4 each pass one of them.
    const Case cases[] = {
        {"-3 < x <= 4", -3, false},   {"-3 < x <= 4", -2, true},     {"-3 < x <= 4", 4, true},
        {"-3 < x <= 4", 5, false},    {"x < -2 or x > 3", -5, true}, {"x < -2 or x > 3", 0, false},
        {"x < -2 or x > 3", 4, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsed(c.typed).isSatisfiedAt(E(c.value), E("x")), c.holds)
            << c.typed << " at " << c.value;
    // Refused text holds for no value, even though 0 < 3 would be true for the single inequality.
    EXPECT_FALSE(parsed("x < 3").isSatisfiedAt(E(0), E("x")));
}

TEST(CompoundInequalityTest, DrawsOnePartWhenBothAreEqual)
{
    const MCompoundInequality doubled = parsed("x < 1 and x < 1");
    // Equal parts are drawn once and without a joiner, so the width is exactly that of one part.
    EXPECT_EQ(doubled.measure(nullptr).width(), MInequality("x<1").measure(nullptr).width());
    const MCompoundInequality joined = parsed("x > 1 and x < 5");
    // The word between the parts takes room of its own, so the whole is wider than the two
    // together.
    EXPECT_GT(joined.measure(nullptr).width(), MInequality("x>1").measure(nullptr).width() +
                                                   MInequality("x<5").measure(nullptr).width());
    const MCompoundInequality chained = parsed("-3 < x <= 4");
    // The shared x is drawn once, which makes a chain narrower than its two parts drawn
    // separately.
    EXPECT_LT(chained.measure(nullptr).width(), MInequality("-3<x").measure(nullptr).width() +
                                                    MInequality("x<=4").measure(nullptr).width());
}

TEST(CompoundInequalityTest, SavedFormAndHolder)
{
    MCompoundInequality compound = parsed("x < -2 or x > 3");
    const QByteArray bytes = body(compound);
    const QByteArray parts =
        storedBytes([&](CArchive& ar) { ar << compound.first() << compound.second(); });
    // The layout is the schema 1, the first part, the second part, and the joiner last. Changing
    // this order would make lists that are already saved unreadable.
    EXPECT_EQ(hexOf(bytes), hexOf(le32(1) + parts + le32(56)));
    MCompoundInequality loaded;
    loadBody(loaded, bytes);
    EXPECT_EQ(loaded, compound);
    EXPECT_EQ(loaded.joiner(), 56);
    // The joiner comes last, so even a cut that leaves both parts whole must throw.
    for (int cut = 0; cut < bytes.size(); ++cut)
        EXPECT_THROW(loadBody(loaded, bytes.left(cut)), MArchiveException) << cut;
    QByteArray future = bytes;
    // Byte 0 is the low byte of the schema, so this turns version 1 into version 2.
    future[0] = 2;
    EXPECT_THROW(loadBody(loaded, future), MLoadingFutureVersionException);
    // Looking up the class by its name must give this very record, hence the comparison of
    // addresses.
    EXPECT_EQ(findRuntimeClass("MCompoundInequality"), &MCompoundInequality::classRecord);

    // A chain, an "or" and an "and" each pass through the holder's input text, saved form and copy
    // constructor.
    for (const char* typed : {"[-3 < x <= 4]", "[x < -2 or x > 3]", "[x>1 and x<5]"}) {
        MMathObject holder;
        holder.parseText(typed);
        ASSERT_EQ(holder.kind(), MMathObject::KindCompoundInequality) << typed;
        EXPECT_TRUE(holder.hasInputText());
        EXPECT_FALSE(holder.isInvalid());
        MMathObject reread;
        reread.parseText(holder.inputText());
        EXPECT_TRUE(reread.isEqual(holder)) << holder.inputText().text();

        MMathObject stored;
        LoadingArchive in(storedBytes([&](CArchive& ar) { holder.serialize(ar); }));
        stored.serialize(in.archive);
        EXPECT_TRUE(stored.isEqual(holder)) << typed;
        EXPECT_EQ(stored.text(MPrintable::FormatAsciiMath),
                  holder.text(MPrintable::FormatAsciiMath));
        const MMathObject copy(holder);
        // The copy owns a separate object with the same content, so the addresses differ and the
        // fingerprints agree.
        EXPECT_NE(copy.compoundInequality(), holder.compoundInequality());
        EXPECT_EQ(copy.hashValue(), holder.hashValue());
    }

    // A single inequality stays one.
    MMathObject single;
    // "<>" contains both "<" and ">", so a careless chain search could split it into two
    // relations. It has to stay one inequality.
    single.parseText("[x <> 3]");
    EXPECT_EQ(single.kind(), MMathObject::KindInequality);
    single.parseText("[x < 3]");
    EXPECT_EQ(single.kind(), MMathObject::KindInequality);
    EXPECT_EQ(MMathList(MMathObject(parsed("1 <= x < 5"))).inputText(), CString("[1 <= x < 5]"));
}
