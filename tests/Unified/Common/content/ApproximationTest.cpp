// Approximations: reading "~=" and "=~", equality and fingerprint, the text forms, drawing, and
// their place in the content holder (kind 1408): typed text, copies and the saved form.
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "MApproximation.h"
#include "MException.h"
#include "MExpression.h"
#include "MMathList.h"
#include "MMathObject.h"

#include <gtest/gtest.h>

namespace {

using E = MExpression;

// Returns the bytes the holder writes for itself, without a class record around them.
QByteArray stored(MMathObject& holder)
{
    return storedBytes([&](CArchive& ar) { holder.serialize(ar); });
}

// Reads into an existing holder and lets exceptions through, which the damage tests rely on.
void loadInto(MMathObject& holder, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    holder.serialize(in.archive);
}

} // namespace

TEST(ApproximationTest, ReadsEitherSpellingOfTheSign)
{
    struct Case
    {
        const char* typed;
        const char* plain; // toString; "0 ~= 0" when the text is refused
    };
    // Both spellings are written back as "~=", with blanks around the sign whether or not they
    // were typed. A missing left side or a plain "=" refuses the whole text, which leaves the
    // value 0 on both sides.
    const Case cases[] = {
        {"x ~= 3.14", "x ~= 3.14"}, {"x =~ 3.14", "x ~= 3.14"}, {"2*pi~=6.28", "2 * PI ~= 6.28"},
        {"~= 5", "0 ~= 0"},         {"=~ 5", "0 ~= 0"},         {"x = 5", "0 ~= 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MApproximation(c.typed).toString(), CString(c.plain)) << c.typed;
}

TEST(ApproximationTest, EqualityKeepsTheOrderButTheFingerprintDoesNot)
{
    const MApproximation a(E("x"), E(3.14));
    const MApproximation swapped(E(3.14), E("x"));
    EXPECT_EQ(a, MApproximation("x =~ 3.14"));
    // "x + 0" equals "x" here, so a side is not compared by the way it was typed.
    EXPECT_EQ(a, MApproximation(E("x + 0"), E(3.14)));
    EXPECT_NE(a, swapped);
    EXPECT_EQ(a.hashValue(), swapped.hashValue());
    const int hl = E("x").hashValue();
    const int hr = E(3.14).hashValue();
    // The smaller hash is multiplied by 91 and the larger one added, which makes the order of the
    // sides irrelevant. The smaller is chosen while the values are still signed; the arithmetic is
    // then done unsigned, so it wraps instead of overflowing.
    EXPECT_EQ(quint32(a.hashValue()), quint32(std::min(hl, hr)) * 91u + quint32(std::max(hl, hr)));
}

TEST(ApproximationTest, TextForms)
{
    // Only the input text carries the square brackets and blanks; the LaTeX and AsciiMath forms
    // have neither.
    const MApproximation a("x ~= 3.14");
    EXPECT_EQ(a.inputText(), CString("[x ~= 3.14]"));
    EXPECT_EQ(a.text(MPrintable::FormatLatex), CString("x\\approx3.14"));
    EXPECT_EQ(a.text(MPrintable::FormatAsciiMath), CString("x~~3.14"));
    EXPECT_EQ(MApproximation("1/3 ~= 0.33").inputText(), CString("[1 / 3 ~= 0.33]"));

    // Drawn with the sign of the symbol font: wider than its two sides.
    const MExtent whole = a.measure(nullptr);
    EXPECT_GT(whole.width(), E("x").measure(nullptr).width() + E(3.14).measure(nullptr).width());
}

TEST(ApproximationTest, HolderReadsWritesCopiesAndSaves)
{
    const char* typed[] = {"[x ~= 3.14]", "[r^2 =~ 2.25]", "[1/3 ~= 0.33]"};
    for (const char* text : typed) {
        MMathObject holder;
        holder.parseText(text);
        ASSERT_EQ(holder.kind(), MMathObject::KindApproximation) << text;
        // Guards the pointer comparison with the copy below: two null pointers would otherwise
        // look like a shared object.
        ASSERT_NE(holder.approximation(), nullptr);
        EXPECT_TRUE(holder.hasInputText());
        EXPECT_TRUE(holder.isMathContent());
        EXPECT_FALSE(holder.isInvalid());

        // What a holder writes as input text must read back to an equal holder with the same
        // fingerprint.
        MMathObject reread;
        reread.parseText(holder.inputText());
        EXPECT_TRUE(reread.isEqual(holder)) << text << " -> " << holder.inputText().text();
        EXPECT_EQ(reread.hashValue(), holder.hashValue());

        const MMathObject copy(holder);
        // A copy must hold its own approximation object, so the pointers differ while the contents
        // are equal.
        EXPECT_NE(copy.approximation(), holder.approximation());
        EXPECT_TRUE(copy.isEqual(holder));

        MMathObject loaded;
        loadInto(loaded, stored(holder));
        EXPECT_TRUE(loaded.isEqual(holder)) << text;
        EXPECT_EQ(loaded.text(MPrintable::FormatLatex), holder.text(MPrintable::FormatLatex));
    }

    // Refused approximations fall back like any other text that does not parse.
    for (const char* bad : {"[x ~= ]", "[x ~= 1 = 2]"}) {
        // A missing right side and a second relation are both refused, and the holder must then
        // end up with some other kind.
        MMathObject holder;
        holder.parseText(bad);
        EXPECT_NE(holder.kind(), MMathObject::KindApproximation) << bad;
    }

    MMathObject holder(MApproximation("x ~= 2"));
    EXPECT_EQ(holder.debugText(), CString("x ~= 2"));
    EXPECT_EQ(holder.text(MPrintable::FormatAsciiMath), CString("x~~2"));
    // The two children are the left and the right side.
    EXPECT_EQ(holder.children().size(), 2u);
    EXPECT_TRUE(holder.containsKind(MExpression::TermLeaf));
    double magnitude = 0;
    EXPECT_TRUE(holder.maxMagnitude(magnitude));
    // The largest number in the content is 2; the variable x adds nothing to it.
    EXPECT_EQ(magnitude, 2);
    MMathObject other(MApproximation("2 ~= x"));
    // The same sides in the other order are a different approximation, as order counts for
    // equality.
    EXPECT_FALSE(holder.isEqual(other));
    EXPECT_FALSE(holder.isEqual(MMathObject(MEquation("x = 2"))));
    EXPECT_EQ(MMathList(holder).inputText(), CString("[x ~= 2]"));
}

TEST(ApproximationTest, SavedFormAndDamagedStreams)
{
    MMathObject holder(MApproximation(E("x"), E(2)));
    const QByteArray bytes = stored(holder);
    // The sides are stored exactly as an equation with the same sides would be, so those bytes are
    // produced here and not spelled out.
    const QByteArray equation = storedBytes([&](CArchive& ar) { ar << MEquation(E("x"), E(2)); });
    // schema 3, kind 1408, own schema 1, the equation block, then the five attributes.
    EXPECT_EQ(hexOf(bytes), hexOf(le32(3) + le32(1408) + le32(1) + equation + le32(0) + le32(0) +
                                  le32(400) + le32(0) + le32(0)));

    // Each proper prefix, the empty one included, must throw. The full length is left out because
    // it loads.
    for (int cut = 0; cut < bytes.size(); ++cut) {
        MMathObject loaded;
        EXPECT_THROW(loadInto(loaded, bytes.left(cut)), MArchiveException) << "cut " << cut;
    }
    QByteArray future = bytes;
    // The two leading integers take bytes 0 to 7, so byte 8 is the low byte of the approximation's
    // own schema. Turning its 1 into 2 makes it look like a newer format, which must be reported
    // as such and not as plain damage.
    future[8] = 2;
    MMathObject loaded;
    EXPECT_THROW(loadInto(loaded, future), MLoadingFutureVersionException);
}
