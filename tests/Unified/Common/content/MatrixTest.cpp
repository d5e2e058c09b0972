// Matrices: reading their text, the texts they write, comparison, layout, the archive form and
// the matrix node inside expressions.
#include "ArchiveTestSupport.h"

#include "CArchive.h"
#include "Fonts.h"
#include "LineHeight.h"
#include "MException.h"
#include "MExpression.h"
#include "MMatrix.h"
#include "RandomNumbers.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using E = MExpression;

// Runs serialize directly on the bytes, so they must start at the schema number with no class
// record before it. The object keeps whatever state it had on entry, which lets tests pass a
// filled matrix and see what a load replaces. Exceptions pass through to the caller, and the
// EXPECT_THROW checks depend on that.
template <class T> void loadBody(T& object, const QByteArray& bytes)
{
    LoadingArchive in(bytes);
    object.serialize(in.archive);
}

// Gives EXPECT_EQ a std::string to compare by characters; two plain char pointers would be
// compared by address.
std::string str(const CString& s)
{
    return s.text();
}

// The flag is set by hand after parsing, as none of the typed forms used here carries it.
MMatrix augmented(const char* text)
{
    MMatrix m(text);
    m.printAsAugmentedMatrix = 1;
    return m;
}

TEST(MatrixText, ReadsAndWritesTheForms)
{
    // The three expected texts belong to three different calls: ascii to text(1), latex to text(0)
    // and typed to inputText(), which puts a space after each comma whatever the spacing of the
    // input.
    struct Case
    {
        const char* input;
        int rows, columns;
        const char* ascii;
        const char* latex;
        const char* typed;
    } cases[] = {
        {"[[1, 2], [3, 4]]", 2, 2, "[[1,2],[3,4]]", "\\begin{bmatrix}1&2\\\\3&4\\end{bmatrix}",
         "[[1, 2], [3, 4]]"},
        {"[[x]]", 1, 1, "[[x]]", "\\begin{bmatrix}x\\end{bmatrix}", "[[x]]"},
        {"[[5]]", 1, 1, "[[5]]", "\\begin{bmatrix}5\\end{bmatrix}", "[[5]]"},
        {"[ [1,2,3] , [4,5,6] ]", 2, 3, "[[1,2,3],[4,5,6]]",
         "\\begin{bmatrix}1&2&3\\\\4&5&6\\end{bmatrix}", "[[1, 2, 3], [4, 5, 6]]"},
        {"[[a],[b],[c]]", 3, 1, "[[a],[b],[c]]", "\\begin{bmatrix}a\\\\b\\\\c\\end{bmatrix}",
         "[[a], [b], [c]]"},
    };
    for (const Case& c : cases) {
        MMatrix m(c.input);
        // An assertion rather than an expectation: for a refused text the size and text checks
        // below would only repeat the same failure.
        ASSERT_TRUE(m.hasEntries()) << c.input;
        EXPECT_EQ(m.rows(), c.rows) << c.input;
        EXPECT_EQ(m.columns(), c.columns) << c.input;
        EXPECT_EQ(str(m.text(1)), c.ascii) << c.input;
        EXPECT_EQ(str(m.text(0)), c.latex) << c.input;
        EXPECT_EQ(str(m.inputText()), c.typed) << c.input;
        // The typed text reads back to the same matrix.
        EXPECT_TRUE(MMatrix(m.inputText().text()) == m) << c.input;
    }
}

TEST(MatrixText, RefusedTextsLeaveAnEmptyMatrix)
{
    // Refusal is all or nothing. A single bad entry, a short row such as [3] under [1,2], or text
    // after the closing bracket discards the entries already read too, so rows and columns both
    // report 0.
    for (const char* text :
         {"[1, 2]", "[[1,2],[3]]", "[[1,2],[3,4]]x", "[[f(1,2), 3]]", "[[1,2],[3,4]", "[[1,2],3]",
          "[[]]", "", "[[1,2],[3,1.2.3]]", "[[1.2.3, 2], [3, 4]]", "[[1,2],[3,sin()]]",
          "[[1, 2], [3, 4!]]", "[[1, 2], [3, |x|]]", "[[1; 2]]", "[[1,2]][[3,4]]"}) {
        MMatrix m(text);
        EXPECT_FALSE(m.hasEntries()) << text;
        EXPECT_EQ(m.rows(), 0) << text;
        EXPECT_EQ(m.columns(), 0) << text;
        EXPECT_FALSE(m.hasText(0)) << text;
        EXPECT_EQ(str(m.inputText()), "[Empty Matrix]") << text;
    }
    MMatrix det;
    // The determinant flag is independent of the entries: it wraps even the placeholder text of an
    // empty matrix.
    det.determinant = 1;
    EXPECT_EQ(str(det.inputText()), "det([Empty Matrix])");
}

TEST(MatrixText, DeterminantAndAugmentedForms)
{
    MMatrix five("[[5]]");
    five.determinant = 1;
    // As a determinant, text(1) loses the outer pair of brackets, so [[5]] becomes abs([5]) and a
    // 2 by 2 matrix becomes abs([1,2],[3,4]). The typed form keeps both pairs, because det([[5]])
    // has to read back.
    EXPECT_EQ(str(five.text(1)), "abs([5])");
    EXPECT_EQ(str(five.text(0)), "\\begin{vmatrix}5\\end{vmatrix}");
    EXPECT_EQ(str(five.inputText()), "det([[5]])");

    MMatrix square("[[1, 2], [3, 4]]");
    square.determinant = 1;
    EXPECT_EQ(str(square.text(1)), "abs([1,2],[3,4])");

    const MMatrix wide = augmented("[[a, b, c], [d, e, f]]");
    // The colon in the column specification sets off the last column: three columns give two r
    // before it and one after.
    EXPECT_EQ(str(wide.text(0)), "\\left[\\begin{array}{rr:r}a&b&c\\\\d&e&f\\end{array}\\right]");
    // An augmented matrix of several columns has no text(1) form, so callers must ask hasText
    // before relying on that text. Format 2 is available exactly when format 0 is.
    EXPECT_FALSE(wide.hasText(1));
    EXPECT_EQ(wide.hasText(2), wide.hasText(0));
    EXPECT_TRUE(wide.hasText(0));
    MMatrix wideDet = wide;
    // With both flags set the array and its dividing line stay, and only the delimiters change
    // from brackets to bars.
    wideDet.determinant = 1;
    EXPECT_EQ(str(wideDet.text(0)),
              "\\left|\\begin{array}{rr:r}a&b&c\\\\d&e&f\\end{array}\\right|");

    // A single column leaves nothing to divide, so the flag has no effect on the output: the plain
    // bmatrix is written and text(1) is available again.
    const MMatrix column = augmented("[[a], [b]]");
    EXPECT_EQ(str(column.text(0)), "\\begin{bmatrix}a\\\\b\\end{bmatrix}");
    EXPECT_TRUE(column.hasText(1));
    EXPECT_EQ(str(column.text(1)), "[[a],[b]]");
}

TEST(MatrixShape, SizeEntriesAndColumns)
{
    // The arguments are rows, then columns, and new entries are 0. Indices start at 1, so row 0,
    // row 4 of 3 and column 3 of 2 each give a null pointer that callers have to check.
    MMatrix m(3, 2);
    ASSERT_TRUE(m.hasEntries());
    EXPECT_EQ(str(m.text(1)), "[[0,0],[0,0],[0,0]]");
    EXPECT_EQ(m.entry(0, 1), nullptr);
    EXPECT_EQ(m.entry(4, 1), nullptr);
    EXPECT_EQ(m.entry(1, 3), nullptr);
    m.setColumn(2, E("x"), E("y"), E("z"));
    // Column 3 does not exist in a matrix of two columns; the call is ignored and does not widen
    // the matrix.
    m.setColumn(3, E("9"), E("9"));
    EXPECT_EQ(str(m.text(1)), "[[0,x],[0,y],[0,z]]");
    MMatrix two(2, 1);
    two.setColumn(1, E("1"), E("2"), E("3")); // needs three rows: nothing happens
    EXPECT_EQ(str(two.text(1)), "[[0],[0]]");

    m.determinant = 1;
    m.printAsAugmentedMatrix = 1;
    // A size with a zero dimension leaves no entries. Resizing also resets the augmented flag but
    // keeps the determinant flag, which only clear() below puts back to 0.
    m.resize(0, 4);
    EXPECT_FALSE(m.hasEntries());
    EXPECT_EQ(m.determinant, 1);
    EXPECT_EQ(m.printAsAugmentedMatrix, 0);
    m.clear();
    EXPECT_EQ(m.determinant, 0);
}

TEST(MatrixComparison, EqualityAndFingerprint)
{
    const MMatrix a("[[1, 2], [3, 4]]");
    // The augmented flag takes no part in equality, so tests that care about it must check it
    // separately. Entries are compared by value, which is why 1+2 matches 3 and 2*2 matches 4 in
    // the next check.
    EXPECT_TRUE(a == augmented("[[1, 2], [3, 4]]"));
    EXPECT_TRUE(a == MMatrix("[[1, 2], [1+2, 2*2]]"));
    EXPECT_TRUE(MMatrix() == MMatrix());
    EXPECT_FALSE(a == MMatrix("[[1, 2], [3, 5]]"));
    EXPECT_FALSE(a == MMatrix("[[1, 2, 3], [3, 4, 5]]"));
    MMatrix det = a;
    det.determinant = 1;
    EXPECT_FALSE(det == a);
    // The determinant flag counts in a comparison even when neither side has entries.
    MMatrix emptyDet;
    emptyDet.determinant = 1;
    EXPECT_FALSE(emptyDet == MMatrix());

    EXPECT_EQ(MMatrix().hashValue(), 0);
    // The expected fingerprint is the sum of the entry fingerprints, plus 4 for this 2 by 2 matrix
    // and 1 more for a determinant. The sum is taken unsigned so that it wraps, where signed
    // overflow would be undefined.
    const quint32 entries = quint32(E("1").hashValue()) + quint32(E("2").hashValue()) +
                            quint32(E("3").hashValue()) + quint32(E("4").hashValue());
    EXPECT_EQ(a.hashValue(), int(entries + 4u));
    EXPECT_EQ(det.hashValue(), int(entries + 5u));
}

TEST(MatrixArithmetic, SumsAndProducts)
{
    const MMatrix a("[[1, 2], [3, 4]]");
    const MMatrix b("[[5, 6], [7, 8]]");
    MMatrix out;
    ASSERT_TRUE(addMatrices(a, b, out));
    // The results are simplified with expansion before they are compared with plain numbers. For
    // the product below, the first row is 1*5+2*7 = 19 and 1*6+2*8 = 22, the second 3*5+4*7 = 43
    // and 3*6+4*8 = 50.
    out.simplifyEntries(kSimplifyExpand);
    EXPECT_TRUE(out == MMatrix("[[6, 8], [10, 12]]"));
    ASSERT_TRUE(multiplyMatrices(a, b, out));
    out.simplifyEntries(kSimplifyExpand);
    EXPECT_TRUE(out == MMatrix("[[19, 22], [43, 50]]"));
    // A refused operation must leave the output argument as it was. Here the sum has unequal
    // sizes, and the product would need two rows on the right where there is one.
    MMatrix untouched("[[9]]");
    EXPECT_FALSE(addMatrices(a, MMatrix("[[1]]"), untouched));
    EXPECT_FALSE(multiplyMatrices(a, MMatrix("[[1, 2, 3]]"), untouched));
    EXPECT_TRUE(untouched == MMatrix("[[9]]"));
    EXPECT_TRUE(canMultiplyMatrices(MMatrix("[[1, 2, 3]]"), MMatrix("[[1], [2], [3]]")));
    EXPECT_FALSE(canAddMatrices(MMatrix(), MMatrix()));
}

TEST(MatrixLayout, BaselineFollowsTheMiddleRowOrTheCentre)
{
    // Works on a copy, so the shared base font keeps its own size.
    QFont font(*baseFont());
    font.setPixelSize(240);
    // Expected spacing at this font size: gC between columns, gR between rows, and a border of mH
    // + p at each side and mV + p above and below. For three rows and two columns that adds 260 +
    // 2*122 = 504 to the column widths and 2*30 + 2*32 = 124 to the row heights.
    const int p = 12, mH = 110, mV = 20, gR = 30, gC = 260;
    for (const char* text : {"[[1, 22], [3, 4], [5, 6]]", "[[1, 2], [3, 44]]"}) {
        const MMatrix m(text);
        // Entry extents measured on their own.
        int heights = 0;
        int widths = 0;
        std::vector<MExtent> rowExtents;
        std::vector<int> columnWidths(size_t(m.columns()), 0);
        for (int r = 1; r <= m.rows(); ++r) {
            // The largest ascent and the largest descent of a row may come from different entries,
            // so a row can be taller than its tallest entry.
            int ascent = 0, descent = 0;
            for (int c = 1; c <= m.columns(); ++c) {
                MExtent e;
                QPoint at(0, 0);
                m.entry(r, c)->typeset(e, nullptr, at, font, 0, 0, 0, 1, 0);
                ascent = std::max(ascent, e.ascent());
                descent = std::max(descent, e.descent());
                columnWidths[size_t(c - 1)] = std::max(columnWidths[size_t(c - 1)], e.width());
            }
            rowExtents.emplace_back(0, ascent + descent, descent);
            heights += ascent + descent;
        }
        for (int w : columnWidths)
            widths += w;
        MExtent out;
        QPoint pen(100, 200);
        m.typeset(out, nullptr, pen, font, true);
        // Measuring, with a null painter and true as the last argument, must leave the pen where
        // it was.
        EXPECT_EQ(pen, QPoint(100, 200)) << text;
        EXPECT_EQ(out.width(), widths + (m.columns() - 1) * gC + 2 * (mH + p)) << text;
        const int height = heights + (m.rows() - 1) * gR + 2 * (p + mV);
        EXPECT_EQ(out.height(), height) << text;
        // With three rows the baseline is that of the middle one, so the descent adds up
        // everything below it: the bottom border, the third row (index 2), one gap and the middle
        // row's own descent. With two rows there is no middle row, and the baseline is placed
        // relative to half the height. The integer divisions must stay in this order for the
        // result to match exactly.
        if (m.rows() == 3)
            EXPECT_EQ(out.descent(),
                      p + mV + rowExtents[2].height() + gR + rowExtents[1].descent());
        else
            EXPECT_EQ(out.descent(), height / 2 - 3 * threeFifthsLineHeight(font) / 5);
    }
    // Drawing moves the pen by the width and gives the measured extent, the node the same.
    QImage image(4000, 4000, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Bit 0 is the determinant flag and bit 1 the augmented flag, so the values 0 to 3 cover each
    // combination.
    for (int flags = 0; flags < 4; ++flags) {
        MMatrix m("[[1, 2, 3], [4, 5, 6]]");
        m.determinant = flags & 1;
        m.printAsAugmentedMatrix = flags >> 1;
        MExtent measured, drawn;
        QPoint pen(0, 0);
        m.typeset(measured, nullptr, pen, font, true);
        pen = QPoint(10, 20);
        m.typeset(drawn, &painter, pen, font, false);
        EXPECT_EQ(pen, QPoint(10 + measured.width(), 20)) << flags;
        EXPECT_EQ(drawn.height(), measured.height()) << flags;
        // The typed text only creates a node that has a matrix; assigning through the pointer then
        // brings in both flags, so the node is measured with the same settings as m.
        E node("[[1, 2, 3], [4, 5, 6]]");
        *node.matrix = m;
        MExtent nodeExtent;
        QPoint nodePen(0, 0);
        node.typeset(nodeExtent, nullptr, nodePen, font, 0, 0, 0, 1, 0);
        EXPECT_EQ(nodeExtent.width(), measured.width()) << flags;
        EXPECT_EQ(nodeExtent.descent(), measured.descent()) << flags;
    }
    painter.end();

    // Without entries the two-row placeholder is laid out.
    MExtent empty, placeholder;
    QPoint pen(0, 0);
    MMatrix().typeset(empty, nullptr, pen, font, true);
    MMatrix("[[Invalid], [Matrix]]").typeset(placeholder, nullptr, pen, font, true);
    EXPECT_EQ(empty.width(), placeholder.width());
    EXPECT_EQ(empty.height(), placeholder.height());
    EXPECT_GT(empty.height(), 0);
}

TEST(MatrixStorage, RoundTripsAndOlderSchema)
{
    MMatrix source = augmented("[[1, x], [3, y^2]]");
    source.determinant = 1;
    const QByteArray bytes = storedBytes([&](CArchive& ar) { source.serialize(ar); });
    // The record opens with four 32-bit little-endian words: schema 2, the two dimensions and the
    // determinant flag. The entries and the keyed block with the augmented flag come after these
    // 16 bytes.
    EXPECT_EQ(bytes.left(16), le32(2) + le32(2) + le32(2) + le32(1));
    MMatrix loaded;
    loadBody(loaded, bytes);
    EXPECT_TRUE(loaded == source);
    // Checked on its own because the equality above would hold even if this flag were lost.
    EXPECT_EQ(loaded.printAsAugmentedMatrix, 1);
    EXPECT_EQ(loaded.determinant, 1);
    EXPECT_EQ(str(loaded.text(0)), str(source.text(0)));

    // Schema 1: the same fields without the keyed block; the augmented flag stays 0.
    const QByteArray entry = storedBytes([](CArchive& ar) { writeExpression(ar, E("7")); });
    // Starts with the flag set and another entry, so the checks below show that loading an old
    // record resets the flag instead of leaving the earlier value.
    MMatrix old = augmented("[[1]]");
    loadBody(old, le32(1) + le32(1) + le32(1) + le32(0) + entry);
    EXPECT_TRUE(old == MMatrix("[[7]]"));
    EXPECT_EQ(old.printAsAugmentedMatrix, 0);

    // A block without the key leaves the flag 0.
    MMatrix noKey;
    loadBody(noKey, le32(2) + le32(1) + le32(1) + le32(0) + entry + le32(1) + le32(0));
    EXPECT_TRUE(noKey == MMatrix("[[7]]"));
    EXPECT_EQ(noKey.printAsAugmentedMatrix, 0);

    MMatrix future;
    EXPECT_THROW(loadBody(future, le32(3) + le32(0) + le32(0) + le32(0)), MException);
}

TEST(MatrixStorage, DamagedRecordsThrow)
{
    const MMatrix source = augmented("[[1, 2], [3, 4]]");
    // A temporary copy is stored because serialize serves both loading and saving and cannot be
    // called on a const matrix.
    const QByteArray bytes = storedBytes([&](CArchive& ar) { MMatrix(source).serialize(ar); });
    // Every proper prefix of the record has to fail, and the target must still hold [[9]]
    // afterwards: nothing may be assigned until the whole record has been read.
    for (int cut = 0; cut < bytes.size(); ++cut) {
        MMatrix loaded("[[9]]");
        EXPECT_THROW(loadBody(loaded, bytes.left(cut)), MArchiveException) << cut;
        EXPECT_TRUE(loaded == MMatrix("[[9]]")) << cut;
    }
    // No entry bytes follow these headers. The size 0x10000 is there because its square is 2^32,
    // which becomes 0 in 32-bit arithmetic and could slip past a check on the product; 3 is a
    // believable size whose nine entries are simply absent.
    for (quint32 size : {0x7FFFFFFFu, 0x10000u, 3u}) {
        MMatrix loaded;
        EXPECT_THROW(loadBody(loaded, le32(2) + le32(size) + le32(size) + le32(0)),
                     MArchiveEndOfStream)
            << size;
    }
    // A block count beyond the bytes left.
    const QByteArray entry = storedBytes([](CArchive& ar) { writeExpression(ar, E("7")); });
    MMatrix loaded;
    EXPECT_THROW(loadBody(loaded, le32(2) + le32(1) + le32(1) + le32(0) + entry + le32(1) +
                                      le32(0x7FFFFFFFu)),
                 MArchiveEndOfStream);
}

TEST(MatrixNode, TypedTextTextsAndArchive)
{
    // A null ascii or input means that this text is not compared; the round trips still run for
    // that case.
    struct Case
    {
        const char* typed;
        const char* ascii;
        const char* input;
    } cases[] = {
        {"[[1, 2], [3, 4]]", "[[1,2],[3,4]]", "[[1, 2], [3, 4]]"},
        {"det([[1, 2], [3, 4]])", "abs([1,2],[3,4])", "det([[1, 2], [3, 4]])"},
        {"[[x+1, 2x], [y^2, 4]]", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const E node(c.typed);
        ASSERT_EQ(node.kind, E::MatrixNode) << c.typed;
        ASSERT_NE(node.matrix, nullptr) << c.typed;
        if (c.ascii) {
            EXPECT_EQ(str(node.text(1)), c.ascii) << c.typed;
        }
        if (c.input) {
            EXPECT_EQ(str(node.toString()), c.input) << c.typed;
        }
        EXPECT_TRUE(node.isEqual(E(node.toString().text()))) << c.typed;

        // Copies own their own matrix.
        E copy(node);
        // The pointers must differ before the entry is changed, otherwise the write through the
        // copy would alter node as well.
        ASSERT_NE(copy.matrix, node.matrix);
        *copy.matrix->entry(1, 1) = E("99");
        EXPECT_FALSE(copy.isEqual(node)) << c.typed;
        E moved(std::move(copy));
        // Moving leaves the source without a matrix, so it must not be dereferenced through that
        // pointer afterwards.
        EXPECT_EQ(copy.matrix, nullptr);
        EXPECT_EQ(moved.hashValue(), E(moved).hashValue());
        // The entry changed to 99 has to show in the fingerprint, so the node's hash must take in
        // its matrix.
        EXPECT_NE(moved.hashValue(), node.hashValue()) << c.typed;

        const QByteArray bytes = storedBytes([&](CArchive& ar) { writeExpression(ar, node); });
        E loaded;
        {
            LoadingArchive in(bytes);
            readExpression(in.archive, loaded);
        }
        EXPECT_EQ(loaded.kind, E::MatrixNode);
        EXPECT_TRUE(loaded.isEqual(node)) << c.typed;
        for (int cut = 0; cut < bytes.size(); ++cut) {
            E damaged;
            LoadingArchive in(bytes.left(cut));
            EXPECT_THROW(readExpression(in.archive, damaged), MArchiveException) << cut;
        }
    }
    // Minus signs, differences and sums of matrices read and write back.
    for (const char* typed : {"[[1, -2], [x - 1, 3]]", "[[1, 2]] + [[3, 4]]", "-[[1, 2]]",
                              "[[1, 2]]*[[3], [4]]", "det([[a, b], [c, d]]) - 1"}) {
        const E e(typed);
        ASSERT_TRUE(e.isLegal()) << typed;
        EXPECT_TRUE(e.containsKind(E::MatrixNode)) << typed;
        EXPECT_TRUE(e.isEqual(E(e.toString().text()))) << typed << " " << e.toString().text();
    }
    EXPECT_EQ(str(E("[[1, -2], [x - 1, 3]]").text(1)), "[[1,-2],[x-1,3]]");
    // Inside a larger expression the matrix node survives typed text and the archive.
    const E product("2*[[1, x], [0, 1]]");
    ASSERT_TRUE(product.containsKind(E::MatrixNode)) << product.toString().text();
    EXPECT_TRUE(product.isEqual(E(product.toString().text()))) << product.toString().text();
    const E det("det([[1, 2], [3, 4]])");
    EXPECT_FALSE(det.isEqual(E("[[1, 2], [3, 4]]")));
    // A short row is refused by the matrix reader, and that makes the whole expression illegal.
    EXPECT_FALSE(E("[[1, 2], [3]]").isLegal());
}

TEST(MatrixNode, QueriesAndSimplifyingReachTheEntries)
{
    E node("[[1+1, 2x+x], [-7, 4]]");
    ASSERT_EQ(node.kind, E::MatrixNode);
    EXPECT_TRUE(node.isValid());
    // The node itself is no sum; the search finds 1+1 and 2x+x inside the entries. Simplifying
    // turns them into 2 and 3x, after which the same query fails.
    EXPECT_TRUE(node.containsKind(E::Sum));
    EXPECT_FALSE(node.containsKind(E::Quotient));
    node.simplify();
    EXPECT_EQ(str(node.text(1)), "[[2,3x],[-7,4]]");
    EXPECT_FALSE(node.containsKind(E::Sum));
    double largest = 0;
    // Magnitudes are absolute values, so -9 outweighs 4 and the result is 9.
    EXPECT_TRUE(E("[[1, -9], [3, 4]]").maxMagnitude(largest));
    EXPECT_EQ(largest, 9);
    // Digits and decimal places are counted over the entries.
    EXPECT_EQ(E("[[1, 2.25], [-31415, x]]").maxDigits(), E("-31415").maxDigits());
    EXPECT_EQ(E("[[1, 2.25], [-31415, x]]").maxDecimalPlaces(), 2);
    EXPECT_EQ(MMatrix("[[1, 2.25], [-31415, x]]").maxDigits(), E("-31415").maxDigits());
    // Structural sameness uses the matrix comparison as well.
    EXPECT_TRUE(E("[[1, 2]]").isIdentical(E("[[1, 2]]")));
    EXPECT_FALSE(E("[[1, 2]]").isIdentical(E("[[1, 3]]")));
    EXPECT_FALSE(E("det([[1]])").isIdentical(E("[[1]]")));
    // Sign changes and perturbed numbers reach every entry: with certainty each entry changes.
    E signs("[[1, 2], [3, x]]");
    signs.randomlyNegateTerms(100);
    EXPECT_TRUE(signs.isEqual(E("[[-1, -2], [-3, -x]]"))) << signs.toString().text();
    // A fixed seed makes the draws below repeatable.
    threadSrand(7);
    E moved("[[1, 2], [3, 4]]");
    moved.perturbNumbers(3, 100, 1, 0);
    ASSERT_EQ(moved.kind, E::MatrixNode);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            double value = 0;
            ASSERT_TRUE(moved.matrix->entry(r, c)->evaluate(value, 'x', 0));
            // Recomputes the entry from its position, reading along the rows: row 2, column 1
            // gives 2*1 + 1 = 3. Each perturbed value must stay whole, not negative and within 3
            // of it.
            const double original = 2 * (r - 1) + c;
            EXPECT_GE(value, 0) << r << c;
            EXPECT_LE(std::abs(value - original), 3) << r << c;
            EXPECT_EQ(value, std::round(value)) << r << c;
        }
    // Only the kind is set, with no matrix supplied, so the queries must answer false instead of
    // reaching for entries.
    E orphan;
    orphan.kind = E::MatrixNode;
    EXPECT_FALSE(orphan.isValid());
    EXPECT_FALSE(orphan.hasText(1));
}

} // namespace
